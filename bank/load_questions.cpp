/*
 * Holds the first 49 quiz questions as a compile-time table and loads them along with the test's
 * title details. Each row carries a question, an explanation, a clue, a question type, a list of
 * answers each marked 1 or 0, and a diagram field. load_questions() first writes the author,
 * product and title strings into test_info. It then passes the table to fill_range() with 1 as the
 * number of its first row, and finally calls load_questions_2(). Callers therefore make one call
 * and get the header, then these rows, then whatever load_questions_2() adds.
 */
#include "load_questions.h"
#include "question_row.h"

#include "app/shared_state.h"

#include <iterator>

// Questions 1 to 49: the shell and getting help, paths, files and
// directories, globbing, links, archives and compression.

namespace {
using namespace bank;

// Rows use C++20 designated initializers, which must follow question_row's declaration order, so
// reordering its members means reordering every row here. In each answer pair the first value is 1
// for a correct choice and 0 for a wrong one, and a correct choice may sit anywhere: fourth in row
// 1 (Section 8), first in row 2 (man 5 passwd). In multi_answer rows the number of 1s matches what
// the question asks; row 8's "Choose two" flags cd and alias. Rows give from two answers (row 34)
// to six (rows 7, 15 and 38).
constexpr question_row questions[] = {
    // 1
    {
        .question = u"In which section of the manual are system administration commands such as mount and fsck normally documented?",
        .explanation = {u"Section 8 holds system administration commands, most of them run by root, such as mount(8) and fsck(8). Section 1 is for ordinary user commands, section 5 for file formats and section 3 for library functions."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"Section 1"},
            {0, u"Section 3"},
            {0, u"Section 5"},
            {1, u"Section 8"},
        }},
        .diagram = u"",
    },
    // 2
    {
        .question = u"Which command displays the manual page that describes the format of the /etc/passwd file, not the passwd command?",
        .explanation = {u"File formats live in section 5, so man 5 passwd opens passwd(5). Without a section number man shows the first match in its search order, here passwd(1), the command. man -k only lists the matching pages, and passwd --help describes the command's options."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {1, u"man 5 passwd"},
            {0, u"man passwd"},
            {0, u"man 1 passwd"},
            {0, u"man -k passwd"},
            {0, u"passwd --help"},
        }},
        .diagram = u"",
    },
    // 3
    {
        .question = u"On a Debian system, typing ls gives coloured output but /usr/bin/ls does not. Which command shows what the shell really runs for ls?",
        .explanation = {u"type is a bash builtin that reports how the shell will interpret a name: alias, keyword, function, builtin or file. Here it prints ls is aliased to `ls --color=auto'. Debian's which only searches PATH for files, whereis looks for binaries and manual pages, whatis prints a page description and man -w a page's location."},
        .clue = u"Aliases live inside the shell, not in any directory of PATH.",
        .question_type = single_answer,
        .answers = {{
            {0, u"which ls"},
            {1, u"type ls"},
            {0, u"whereis ls"},
            {0, u"whatis ls"},
            {0, u"man -w ls"},
        }},
        .diagram = u"",
    },
    // 4
    {
        .question = u"On a Debian system, the command 'which cd' prints nothing and exits with status 1. What is the reason?",
        .explanation = {u"cd must change the shell's own working directory, so it is a builtin, and Debian ships no cd program. Debian's which is a small script that only searches the directories in PATH for executable files, so it finds nothing and returns 1. type cd reports that cd is a shell builtin."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {1, u"cd is a shell builtin, not a file"},
            {0, u"/usr/bin/cd lacks the execute bit"},
            {0, u"which needs the full path of cd"},
            {0, u"The locate database is out of date"},
        }},
        .diagram = u"",
    },
    // 5
    {
        .question = u"Which command shows bash's own short documentation for its builtin ulimit, including the options it accepts?",
        .explanation = {u"help prints the usage line and option list of a bash builtin, which has no manual page of its own. type ulimit only says that it is a shell builtin; the which command finds nothing, as Debian has no ulimit file in PATH; and whatis only looks up manual page names, such as the C library's ulimit(3)."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {1, u"help ulimit"},
            {0, u"type ulimit"},
            {0, u"which ulimit"},
            {0, u"whatis ulimit"},
        }},
        .diagram = u"",
    },
    // 6
    {
        .question = u"Which command prints only the one-line description of a manual page, such as: ls (1) - list directory contents?",
        .explanation = {u"whatis searches the manual page names and prints the NAME line of each match; man -f does the same. info ls opens the full GNU manual, ls --help prints the option summary, help only covers bash builtins, and man -w prints where the page file is stored."},
        .clue = u"It reads the same index of page descriptions as apropos.",
        .question_type = single_answer,
        .answers = {{
            {0, u"info ls"},
            {0, u"help ls"},
            {1, u"whatis ls"},
            {0, u"ls --help"},
            {0, u"man -w ls"},
        }},
        .diagram = u"",
    },
    // 7
    {
        .question = u"While you read a manual page in the default pager, which key starts a forward search for a word?",
        .explanation = {u"man normally shows pages through the pager less, where / followed by a pattern and Enter searches forward. ? searches backward, n repeats the last search, f scrolls forward one screen, g jumps to the first line and h shows the pager's help."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"?"},
            {0, u"n"},
            {0, u"f"},
            {0, u"g"},
            {0, u"h"},
            {1, u"/"},
        }},
        .diagram = u"",
    },
    // 8
    {
        .question = u"Which of these commands are bash builtins, as type -t reports them? Choose two.",
        .explanation = {u"type -t cd and type -t alias both print builtin: these commands must act inside the shell itself. ls and find are programs in /usr/bin (type -t prints file, or alias where ls is aliased for colour), which the shell starts as separate processes."},
        .clue = u"",
        .question_type = multi_answer,
        .answers = {{
            {1, u"cd"},
            {0, u"ls"},
            {0, u"find"},
            {1, u"alias"},
        }},
        .diagram = u"",
    },
    // 9
    {
        .question = u"In an interactive bash session, what does !$ expand to on the command line?",
        .explanation = {u"!$ is history expansion for the last word of the previous command line, handy after mkdir newdir to type cd !$. $? holds the exit status, $! the PID of the last background job, !! the whole previous line and $$ the PID of the shell."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"The exit status of the previous command"},
            {0, u"The PID of the last background job"},
            {0, u"The whole previous command line"},
            {0, u"The PID of the current shell"},
            {1, u"The last word of the previous command"},
        }},
        .diagram = u"",
    },
    // 10
    {
        .question = u"On a system with a user account bob, which directory does the bash command cd ~bob change to?",
        .explanation = {u"Tilde expansion, done by bash before cd runs, replaces ~bob with the home directory that the password database gives for the user bob, such as /home/bob; ~ alone gives your own home, $HOME. The bob directory in your own home is ~/bob, a variable is read with $bob, and a quoted '~bob' stays a literal name."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"The bob directory in your own home"},
            {1, u"The home directory of the user bob"},
            {0, u"A directory literally named ~bob"},
            {0, u"The directory held in the variable bob"},
        }},
        .diagram = u"",
    },
    // 11
    {
        .question = u"Your current directory is / (the root directory). What happens when you run cd .. there?",
        .explanation = {u"The root directory is its own parent: its .. entry points back to /, so cd .. succeeds and pwd still prints /. cd alone (or cd ~) goes to the home directory, and cd - returns to the previous directory."},
        .clue = u"Even in the root directory, .. has to point somewhere.",
        .question_type = single_answer,
        .answers = {{
            {1, u"You stay in /"},
            {0, u"cd fails: there is no parent"},
            {0, u"You move to your home directory"},
            {0, u"You return to the previous directory"},
        }},
        .diagram = u"",
    },
    // 12
    {
        .question = u"Which of these are absolute paths? Choose all that apply.",
        .explanation = {u"An absolute path starts with /, so it is resolved from the root whatever the current directory is; a .. or a trailing slash inside it does not change that. ./bin/run and ../etc/hosts start from the current directory, so they are relative paths."},
        .clue = u"",
        .question_type = multi_answer,
        .answers = {{
            {0, u"./bin/run"},
            {1, u"/var/log/../tmp"},
            {1, u"/home/ana/notes.txt"},
            {0, u"../etc/hosts"},
            {1, u"/etc/ssh/"},
        }},
        .diagram = u"",
    },
    // 13
    {
        .question = u"Which command takes you back to the directory you were in before your last cd?",
        .explanation = {u"cd - changes to the directory stored in OLDPWD and prints its name, so repeating it toggles between two directories. cd .. goes to the parent directory, cd ~ to your home directory and cd / to the root, whatever you visited before."},
        .clue = u"The shell keeps that directory in the OLDPWD variable.",
        .question_type = single_answer,
        .answers = {{
            {0, u"cd .."},
            {0, u"cd ~"},
            {1, u"cd -"},
            {0, u"cd /"},
        }},
        .diagram = u"",
    },
    // 14
    {
        .question = u"Type an ls command that lists the current directory, showing its hidden dot files too.",
        .explanation = {u"By default ls hides names that start with a dot. ls -a (--all) shows them along with the . and .. entries, and ls -la does the same in the long format; ls -A (--almost-all) shows them too but leaves out . and .. themselves. ls -l alone only switches to the long format and still hides dot files."},
        .clue = u"",
        .question_type = fill_in_the_blank,
        .answers = {{
            {1, u"ls -a"},
            {1, u"ls --all"},
            {1, u"ls -al"},
            {1, u"ls -la"},
        }},
        .diagram = u"",
    },
    // 15
    {
        .question = u"Your current directory is /home/ana/projects. Which absolute path names the same file as ../docs/plan.txt?",
        .explanation = {u".. is the parent of the current directory, /home/ana, so ../docs/plan.txt is /home/ana/docs/plan.txt. /home/ana/projects/docs/plan.txt would be docs/plan.txt, and /home/docs/plan.txt would need ../../docs/plan.txt."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"/home/docs/plan.txt"},
            {0, u"/home/ana/projects/docs/plan.txt"},
            {0, u"/docs/plan.txt"},
            {0, u"/home/ana/plan.txt"},
            {1, u"/home/ana/docs/plan.txt"},
            {0, u"/home/ana/projects/plan.txt"},
        }},
        .diagram = u"",
    },
    // 16
    {
        .question = u"In /home/ana, www is a symbolic link to the directory /srv/www. After cd www, which command prints /srv/www?",
        .explanation = {u"bash tracks the logical path you followed, so after cd www, pwd (the same as pwd -L), echo $PWD and dirs all show the path through the link, /home/ana/www (dirs may shorten it to ~/www). pwd -P resolves every symbolic link and prints the physical directory, /srv/www."},
        .clue = u"By default bash remembers the path the way you typed it.",
        .question_type = single_answer,
        .answers = {{
            {0, u"pwd"},
            {0, u"pwd -L"},
            {0, u"echo $PWD"},
            {0, u"dirs"},
            {1, u"pwd -P"},
        }},
        .diagram = u"",
    },
    // 17
    {
        .question = u"Which of these ls options change the order in which the entries are listed? Choose all that apply.",
        .explanation = {u"ls sorts by name unless told otherwise: -t sorts by modification time (newest first), -S by size (largest first), -X alphabetically by extension, and -r reverses whichever order is in use. -h only prints sizes in units such as 4.0K; it does not reorder anything."},
        .clue = u"",
        .question_type = multi_answer,
        .answers = {{
            {1, u"-t"},
            {0, u"-h"},
            {1, u"-S"},
            {1, u"-r"},
            {1, u"-X"},
        }},
        .diagram = u"",
    },
    // 18
    {
        .question = u"Which command shows the long listing of the directory /etc itself, rather than of the files inside it?",
        .explanation = {u"-d makes ls list a directory as a single entry instead of its contents, so ls -ld /etc prints one line with the permissions, owner and time of /etc. ls -l /etc lists what is inside it, -R adds every subdirectory and -a adds the hidden entries."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"ls -l /etc"},
            {1, u"ls -ld /etc"},
            {0, u"ls -lR /etc"},
            {0, u"ls -la /etc"},
        }},
        .diagram = u"",
    },
    // 19
    {
        .question = u"Which cp option copies a directory tree while keeping ownership, permissions, timestamps and symbolic links as they are?",
        .explanation = {u"cp -a (archive) is the same as -dR --preserve=all: it recurses, copies symbolic links as links and keeps mode, ownership and timestamps. -r also recurses but the copies get the current time and your ownership, -p preserves attributes without recursing, -u copies only sources newer than the target and -l makes hard links."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"-r"},
            {0, u"-p"},
            {1, u"-a"},
            {0, u"-u"},
            {0, u"-l"},
        }},
        .diagram = u"",
    },
    // 20
    {
        .question = u"Which commands remove the empty directory /tmp/old? Choose all that apply.",
        .explanation = {u"rmdir removes empty directories, GNU rm -d does the same, and rm -r removes a directory with whatever it holds. Plain rm refuses with 'Is a directory', and unlink calls unlink(2) on a single name, which also fails on a directory."},
        .clue = u"",
        .question_type = multi_answer,
        .answers = {{
            {1, u"rmdir /tmp/old"},
            {1, u"rm -r /tmp/old"},
            {0, u"rm /tmp/old"},
            {1, u"rm -d /tmp/old"},
            {0, u"unlink /tmp/old"},
        }},
        .diagram = u"",
    },
    // 21
    {
        .question = u"You run mv /data/a.iso /data/archive/a.iso, and both paths are on the same filesystem. What happens to the file's data?",
        .explanation = {u"Within one filesystem mv uses rename(2): a new directory entry points to the same inode and the old entry is removed, so even a huge file moves at once and ls -i shows the same inode number. Only across filesystems does mv copy the data and then delete the source."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"It is copied, then the original deleted"},
            {0, u"It is written to new blocks"},
            {0, u"It gets a new inode number"},
            {1, u"It stays in place; only the name moves"},
        }},
        .diagram = u"",
    },
    // 22
    {
        .question = u"In bash, which commands create an empty file named notes.txt when no such file exists yet? Choose all that apply.",
        .explanation = {u"touch creates a missing file with no content, the redirection > notes.txt opens the file for writing and truncates it, and copying /dev/null writes an empty regular file. mkdir makes a directory named notes.txt, and cat only reads, so it fails with 'No such file or directory'."},
        .clue = u"",
        .question_type = multi_answer,
        .answers = {{
            {1, u"touch notes.txt"},
            {1, u"> notes.txt"},
            {0, u"mkdir notes.txt"},
            {0, u"cat notes.txt"},
            {1, u"cp /dev/null notes.txt"},
        }},
        .diagram = u"",
    },
    // 23
    {
        .question = u"Which rm option asks for confirmation before removing each file?",
        .explanation = {u"rm -i prompts before every removal (the capital -I asks only once, before removing more than three files or removing recursively). -f never prompts and ignores missing files, -v reports each removal, -d removes empty directories and -r removes directories with their contents."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {1, u"-i"},
            {0, u"-f"},
            {0, u"-v"},
            {0, u"-d"},
            {0, u"-r"},
        }},
        .diagram = u"",
    },
    // 24
    {
        .question = u"Which command examines the contents of /usr/bin/gzip and reports that it is an ELF 64-bit executable?",
        .explanation = {u"file reads the start of a file and compares it with known signatures (magic numbers), so it recognises ELF executables, scripts, archives and text whatever the name. stat shows the inode's metadata, ls -F only appends a type mark (* executable, / directory, @ link, | pipe, = socket) and whatis prints a manual page description."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {1, u"file /usr/bin/gzip"},
            {0, u"stat /usr/bin/gzip"},
            {0, u"ls -F /usr/bin/gzip"},
            {0, u"whatis gzip"},
        }},
        .diagram = u"",
    },
    // 25
    {
        .question = u"Which command shows a file's inode number, link count and its access, modification and change times in one output?",
        .explanation = {u"stat prints the inode's metadata: size, blocks, inode number, link count, permissions, owner and the access, modify and change times. ls -i only adds inode numbers to a listing, file identifies the kind of content, and touch changes timestamps instead of showing them."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"ls -i"},
            {0, u"file"},
            {1, u"stat"},
            {0, u"touch"},
        }},
        .diagram = u"",
    },
    // 26
    {
        .question = u"In bash, what does the command mkdir -p app/{bin,lib,log} create?",
        .explanation = {u"Brace expansion is done by bash before mkdir runs: app/{bin,lib,log} becomes app/bin app/lib app/log whether or not those names exist, unlike globbing, which only matches existing files. -p creates app first where it is missing and does not complain about directories that already exist."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"One directory named app/{bin,lib,log}"},
            {1, u"app with subdirectories bin, lib and log"},
            {0, u"Only those of bin, lib, log that exist"},
            {0, u"app/bin only; the rest is ignored"},
        }},
        .diagram = u"",
    },
    // 27
    {
        .question = u"Which find test matches file names without regard to upper and lower case?",
        .explanation = {u"-iname works like -name but ignores case, so find . -iname 'readme*' also finds README.md. -name is case-sensitive, -lname matches the target of symbolic links, -path matches the whole path with a pattern and -regex the whole path with a regular expression, all of them case-sensitive."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"-name"},
            {1, u"-iname"},
            {0, u"-lname"},
            {0, u"-path"},
            {0, u"-regex"},
        }},
        .diagram = u"",
    },
    // 28
    {
        .question = u"Which find test selects files whose contents were last modified more than 30 days ago, counted in whole days?",
        .explanation = {u"-mtime counts the age of the last change to the contents in whole 24-hour periods and drops any fraction: +30 matches 31 or more (a file 30.5 days old counts as 30, so it is left out), -30 fewer than 30 and plain 30 exactly 30. -atime looks at the last access instead, and -mmin counts in minutes."},
        .clue = u"Contents changed: modification time, counted in days.",
        .question_type = single_answer,
        .answers = {{
            {0, u"-mtime -30"},
            {0, u"-mtime 30"},
            {0, u"-atime +30"},
            {0, u"-mmin +30"},
            {1, u"-mtime +30"},
        }},
        .diagram = u"",
    },
    // 29
    {
        .question = u"Which command finds regular files larger than 100 MiB under /home?",
        .explanation = {u"-type f limits the search to regular files, and -size +100M means more than 100 MiB (M is 1048576 bytes). find rounds sizes up to whole units, so -size 100M matches over 99 MiB up to 100 MiB and -size -100M only 99 MiB or less. -type d would look at directories, and -f is not a find test at all."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"find /home -type f -size 100M"},
            {0, u"find /home -type f -size -100M"},
            {1, u"find /home -type f -size +100M"},
            {0, u"find /home -type d -size +100M"},
            {0, u"find /home -f -size +100M"},
        }},
        .diagram = u"",
    },
    // 30
    {
        .question = u"In find . -name '*.tmp' -exec rm {} +, what changes when -exec ends with + instead of \\;?",
        .explanation = {u"With +, find builds command lines holding as many of the found names as fit, much like xargs, so rm runs only a few times. With \\; it runs rm once for every file. Asking before each run is what -ok does, and find descends into subdirectories either way."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"rm runs once for each file found"},
            {0, u"rm asks before removing each file"},
            {0, u"find also searches subdirectories"},
            {1, u"rm gets many file names per run"},
        }},
        .diagram = u"",
    },
    // 31
    {
        .question = u"A directory holds report1.txt, report2.txt and report10.txt. Which patterns match only the first two? Choose all that apply.",
        .explanation = {u"? matches exactly one character and [12] exactly one character from the set, so both patterns match report1.txt and report2.txt but not the two characters 10 of report10.txt. * matches any number of characters, so report*.txt and report[0-9]*.txt also match report10.txt."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"report*.txt"},
            {1, u"report?.txt"},
            {0, u"report[0-9]*.txt"},
            {1, u"report[12].txt"},
        }},
        .diagram = u"",
    },
    // 32
    {
        .question = u"A file created an hour ago is found by find but not by locate. What is the most likely reason?",
        .explanation = {u"locate searches a database of file names built by updatedb, which a scheduled job usually refreshes once a day, so newer files are missing until it runs again; running updatedb as root fixes it. find walks the directory tree at the moment you run it, so it sees the new file."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {1, u"The locate database is not updated yet"},
            {0, u"locate only searches /usr and /etc"},
            {0, u"locate ignores files under 1 KiB"},
            {0, u"locate needs the file's full path"},
        }},
        .diagram = u"",
    },
    // 33
    {
        .question = u"With bash's default options, which of these files in the current directory does the pattern *.conf match? Choose all that apply.",
        .explanation = {u"* matches any string, dots included, so app.conf, db.backup.conf and nginx.conf all match. A leading dot must be matched explicitly, so .hidden.conf is skipped unless the pattern itself starts with a dot or the dotglob shell option is set."},
        .clue = u"",
        .question_type = multi_answer,
        .answers = {{
            {1, u"app.conf"},
            {1, u"db.backup.conf"},
            {0, u".hidden.conf"},
            {1, u"nginx.conf"},
        }},
        .diagram = u"",
    },
    // 34
    {
        .question = u"In bash with default options, no file in the current directory matches *.bak. What does rm *.bak receive as its argument?",
        .explanation = {u"When a pattern matches nothing, bash leaves it unchanged, so rm gets the string *.bak and reports that it cannot remove '*.bak'. Only with shopt -s nullglob would the pattern vanish and rm run without arguments."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"No argument at all"},
            {1, u"The literal text *.bak"},
        }},
        .diagram = u"",
    },
    // 35
    {
        .question = u"Why should the pattern be quoted in the command find /etc -name '*.conf'?",
        .explanation = {u"Unquoted, *.conf is expanded by the shell before find runs: if the current directory holds a.conf, find gets -name a.conf and looks only for that name, and with several matches it fails. Quoting passes the pattern itself to find, which matches it against every name it visits."},
        .clue = u"Picture it run unquoted in a directory that holds a.conf.",
        .question_type = single_answer,
        .answers = {{
            {0, u"So find ignores upper and lower case"},
            {0, u"So find also enters hidden directories"},
            {0, u"So find follows symbolic links"},
            {1, u"So the shell does not expand it first"},
        }},
        .diagram = u"",
    },
    // 36
    {
        .question = u"Type the command that compresses access.log into access.log.xz, replacing the original file.",
        .explanation = {u"xz compresses each file it is given into a file with .xz added and then removes the original, as gzip does; -z (--compress) is its default mode, so no option is needed. -k keeps the original, -d (or unxz) decompresses, and -c writes the compressed data to standard output and leaves the file alone."},
        .clue = u"",
        .question_type = fill_in_the_blank,
        .answers = {{
            {1, u"xz access.log"},
            {1, u"xz -z access.log"},
            {1, u"xz --compress access.log"},
        }},
        .diagram = u"",
    },
    // 37
    {
        .question = u"Type the command that decompresses access.log.gz, replacing it with access.log.",
        .explanation = {u"gunzip, gzip -d and gzip --decompress all restore access.log and remove the .gz file, just as compressing removed the original. zcat access.log.gz would only print the decompressed text and leave the files as they are."},
        .clue = u"",
        .question_type = fill_in_the_blank,
        .answers = {{
            {1, u"gunzip access.log.gz"},
            {1, u"gzip -d access.log.gz"},
            {1, u"gzip --decompress access.log.gz"},
        }},
        .diagram = u"",
    },
    // 38
    {
        .question = u"Which commands remove a file named -report.txt from the current directory? Choose two.",
        .explanation = {u"rm reads any argument that starts with - as options, so it fails with invalid option -- 'e'. -- ends the options, and ./-report.txt no longer starts with a dash. Quotes and a backslash are removed by the shell, so rm still sees -report.txt, and -f does not change how options are read."},
        .clue = u"",
        .question_type = multi_answer,
        .answers = {{
            {0, u"rm '-report.txt'"},
            {1, u"rm -- -report.txt"},
            {0, u"rm \\-report.txt"},
            {0, u"rm -f -report.txt"},
            {0, u"rm \"-report.txt\""},
            {1, u"rm ./-report.txt"},
        }},
        .diagram = u"",
    },
    // 39
    {
        .question = u"A file on the filesystem mounted at /srv has inode number 4242. Type a find command that prints all its names (hard links) under /srv.",
        .explanation = {u"Hard links are names for one inode, so find -inum 4242 prints every path to that file (-samefile NAME does so from a known name). Inode numbers are unique only within a filesystem, and hard links never cross filesystems, so -xdev, which keeps find off other filesystems mounted below /srv, makes it exact. ls -i shows inode numbers."},
        .clue = u"",
        .question_type = fill_in_the_blank,
        .answers = {{
            {1, u"find /srv -inum 4242"},
            {1, u"find /srv/ -inum 4242"},
            {1, u"find /srv -xdev -inum 4242"},
            {1, u"sudo find /srv -inum 4242"},
        }},
        .diagram = u"",
    },
    // 40
    {
        .question = u"Type the command that creates a new symbolic link named current pointing to the directory release-2.4, both in the current directory.",
        .explanation = {u"ln -s TARGET LINK_NAME names the target first, then the new link; capital -S (--suffix) takes the next word as a backup suffix, so ln -S fails here. Without -s, ln tries a hard link, refused for a directory. -f replaces a file named current, but if current is a link to a directory, the new link goes inside it unless -n is given."},
        .clue = u"",
        .question_type = fill_in_the_blank,
        .answers = {{
            {1, u"ln -s release-2.4 current"},
            {1, u"ln --symbolic release-2.4 current"},
            {1, u"ln -sf release-2.4 current"},
            {1, u"ln -sfn release-2.4 current"},
        }},
        .diagram = u"",
    },
    // 41
    {
        .question = u"Type the tar command that lists the names stored in the archive backup.tar without extracting anything.",
        .explanation = {u"-t (--list) prints the members of an archive, -f names the archive file and -v adds a long listing; GNU tar also takes the old form without a dash. Capital -T is --files-from, -F --info-script (a script to run) and -V --label. -x would extract, and -c creates an archive (given no file names, tar -cf refuses to make an empty one)."},
        .clue = u"You want tar's list mode, not create or extract.",
        .question_type = fill_in_the_blank,
        .answers = {{
            {1, u"tar -tf backup.tar"},
            {1, u"tar tf backup.tar"},
            {1, u"tar -tvf backup.tar"},
            {1, u"tar tvf backup.tar"},
        }},
        .diagram = u"",
    },
    // 42
    {
        .question = u"The names a and b are hard links to the same file. What happens when you run rm a?",
        .explanation = {u"Hard links are equal directory entries for one inode. rm removes the name a and lowers the inode's link count to 1; the data is freed only when the count reaches 0 and no process has the file open. A dangling link is what a symbolic link becomes when its target goes away."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"b becomes a dangling link"},
            {1, u"The data stays reachable through b"},
            {0, u"The data is deleted along with a"},
            {0, u"rm refuses while b still exists"},
        }},
        .diagram = u"",
    },
    // 43
    {
        .question = u"Which command creates an xz-compressed tar archive app.tar.xz of the directory /srv/app?",
        .explanation = {u"-J (--xz) makes tar filter the archive through xz. Unless -a (--auto-compress) is given, tar ignores the suffix when creating: -z writes gzip data whatever the name, and with no compression option the archive is not compressed at all. -x extracts instead of creating."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"tar -czf app.tar.xz /srv/app"},
            {0, u"tar -cf app.tar.xz /srv/app"},
            {1, u"tar -cJf app.tar.xz /srv/app"},
            {0, u"tar -xJf app.tar.xz /srv/app"},
        }},
        .diagram = u"",
    },
    // 44
    {
        .question = u"Which statements about symbolic links are true? Choose all that apply.",
        .explanation = {u"A symbolic link is a file of its own, with its own inode, holding a path, so it may name a directory or a file on any filesystem, even one that does not exist. rm on the link removes only the link. Sharing the target's inode describes a hard link."},
        .clue = u"A symbolic link is a small file whose content is a path.",
        .question_type = multi_answer,
        .answers = {{
            {1, u"They can point to a directory"},
            {0, u"Deleting one deletes its target"},
            {0, u"They share the target's inode"},
            {1, u"They can point across filesystems"},
            {1, u"They have an inode of their own"},
        }},
        .diagram = u"",
    },
    // 45
    {
        .question = u"Your current directory is /root, and you run ln -s notes.txt /tmp/n. Which file does /tmp/n lead to?",
        .explanation = {u"ln -s stores the target text exactly as given, and a relative target is resolved from the directory that holds the link, not from where ln ran. So /tmp/n leads to /tmp/notes.txt and dangles if that file does not exist. An absolute target, or ln -sr, would make it lead to /root/notes.txt."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {1, u"/tmp/notes.txt"},
            {0, u"/root/notes.txt"},
            {0, u"/notes.txt"},
            {0, u"/tmp/n/notes.txt"},
            {0, u"/root/tmp/notes.txt"},
        }},
        .diagram = u"",
    },
    // 46
    {
        .question = u"You made etc.tar with tar -cf etc.tar /etc, and now run tar -xf etc.tar in /tmp/restore. Where do the files end up?",
        .explanation = {u"GNU tar strips the leading / when it creates an archive (Removing leading `/' from member names), so members are stored as etc/... and are extracted relative to the current directory. That protects the live /etc; only -P (--absolute-names) keeps the slash."},
        .clue = u"Recall tar\u2019s warning about member names when it was created.",
        .question_type = single_answer,
        .answers = {{
            {0, u"Back in /etc, overwriting it"},
            {1, u"Under /tmp/restore/etc"},
            {0, u"Directly in /tmp/restore"},
            {0, u"Under /tmp/etc"},
            {0, u"Nowhere: tar refuses absolute paths"},
        }},
        .diagram = u"",
    },
    // 47
    {
        .question = u"What does the directory hold after you run gzip big.log with no other options?",
        .explanation = {u"gzip compresses a file in place: it writes big.log.gz, keeping the name, mode and time of the original, and removes big.log. Use gzip -k to keep the original, or gzip -c big.log > big.log.gz to write to standard output. gzip packs single files; it does not make an archive of several."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {1, u"Only big.log.gz"},
            {0, u"Both big.log and big.log.gz"},
            {0, u"Only big.gz"},
            {0, u"Only big.log.tar.gz"},
        }},
        .diagram = u"",
    },
    // 48
    {
        .question = u"Which command extracts the archive site.tar.gz into the directory /srv/www instead of the current directory?",
        .explanation = {u"-C (--directory) makes tar change to /srv/www before extracting, so the members land there. A name after the archive is read as a member to extract (Not found in archive), -c would create an archive instead, and -d is the compare mode, which tar refuses to combine with -x."},
        .clue = u"The directory is not an archive member, so tar needs an option.",
        .question_type = single_answer,
        .answers = {{
            {0, u"tar -xzf site.tar.gz /srv/www"},
            {1, u"tar -xzf site.tar.gz -C /srv/www"},
            {0, u"tar -czf site.tar.gz -C /srv/www"},
            {0, u"tar -xzf /srv/www site.tar.gz"},
            {0, u"tar -xzf site.tar.gz -d /srv/www"},
        }},
        .diagram = u"",
    },
    // 49
    {
        .question = u"Which command creates a gzip-compressed archive home.tar.gz of the directory /home/ana?",
        .explanation = {u"-c creates, -z compresses with gzip and -f takes the archive name, which must follow it; the files to store come last. -x extracts instead, swapping the names makes tar try to write the archive to /home/ana, and gzip -r compresses each file separately without making an archive."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {1, u"tar -czf home.tar.gz /home/ana"},
            {0, u"tar -xzf home.tar.gz /home/ana"},
            {0, u"tar -czf /home/ana home.tar.gz"},
            {0, u"gzip -r home.tar.gz /home/ana"},
        }},
        .diagram = u"",
    },
};
// std::size, from <iterator>, counts the table's rows. Adding or removing a question therefore
// stops the build until the 49 here changes too. The range in the comment at the top and the // N
// markers are plain comments that nothing checks. In fill_in_the_blank rows every entry is marked
// 1, and each is an accepted typed answer, such as the four spellings in row 14. The text is C++
// source, so \\; in row 30 reaches the user as a backslash and a semicolon, and \" in row 38 as a
// double quote.
static_assert(std::size(questions) == 49);

} // namespace

// Sets the test's details before any question is loaded, then loads this file's rows, then hands
// over to load_questions_2(). The header is in place before the first fill_range() call, and this
// file's rows are in before anything load_questions_2() adds.
void load_questions()
{
    // QStringLiteral builds each string's data at compile time, so no text conversion happens when
    // these fields are assigned.
    test_info.author_name = QStringLiteral("QBank");
    // The product name and its version are kept in two separate fields of test_info. The title
    // below does not read them.
    test_info.product_name = QStringLiteral("Linux Exam Prep 1.0");
    test_info.product_version = QStringLiteral("1.0");
    // The title is written out in full rather than joined from product_name and product_version. A
    // change to either of those must be copied into this literal by hand to keep them matching.
    test_info.test_title = QStringLiteral("Linux Exam Prep 1.0 1.0");
    // The 1 is the number that the top comment and the // 1 marker give the first row. Only the
    // table itself goes with it; no separate row count is passed here, so the 49 checked above is
    // all the length this file states.
    fill_range(1, questions);
    // Runs after the header fields and these 49 rows are set. Whatever it loads is added after
    // this table's rows.
    load_questions_2();
}
