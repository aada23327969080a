/*
 * Holds fifty quiz questions on shell text tools as a constant table, in a namespace with internal
 * linkage, and hands them over through load_questions_3. Each row stores its question text, an
 * explanation, a clue, a question type, a list of flagged answers and a diagram text. Groups of
 * related rows share one named explanation constant, so one edit changes every question in that
 * group. A static_assert fixes the row count at compile time. load_questions_3 passes the table
 * with the starting number 100 to fill_range and then calls load_questions_4, so the rows here are
 * handed over before that loader runs.
 */
#include "load_questions.h"
#include "question_row.h"

// Questions 100 to 149: text and the shell. Redirection and pipes, grep and
// regular expressions, sed, awk, sort, uniq, cut, wc, tr, head and tail, vi,
// variables and the environment, and small shell scripts.

namespace {
using namespace bank;

// 111 to 117: seven vi commands, one per question.
constexpr explanation_lines vi_commands = {
    u":w or :write saves and stays",
    u":q! or :quit! closes, drops edits",
    u":wq or :wq! always writes; :x only if changed",
    u":d or :delete deletes this line",
    u":set ic or :set ignorecase: any case",
    u":set nu or :set number shows numbers",
    u":%d or :1,$d deletes all lines",
};

// 127 and 128: field separators.
constexpr explanation_lines field_separators = {
    u"The field separator is set by -t for sort, -d for cut and -F for awk; without it, cut splits on "
    u"tabs and sort and awk on blanks, never on colons. -k3,3n compares field 3 as a number "
    u"(-k3,3 as text); field 1 of /etc/group is the name.",
};

// 133 and 135: what a child process inherits.
constexpr explanation_lines exported_variables = {
    u"A child process sees only exported variables. export NAME (or declare -x) marks a variable for "
    u"export, and NAME=value before a command (or env NAME=value) sets it for that command only. set "
    u"NAME sets $1; readonly and local do not export.",
};

// 136 and 137: exit status.
constexpr explanation_lines exit_status = {
    u"$? holds the exit status of the last command: 0 means success and 1 to 255 mean failure, which "
    u"is what if, && and || test. $! is the PID of the last background job, $$ the shell's own PID and "
    u"$# the argument count.",
};

// 138 to 140: test and [ ].
constexpr explanation_lines test_operators = {
    u"test and [ ] check files (-f regular file, -d directory), strings (=, -z) and integers (-eq, -ne, "
    u"-gt, -ge, -lt); $# is the argument count. Inside [ ], > is a redirection, and [ needs blanks "
    u"around every word and a closing ].",
};

// 142 to 144: for loops.
constexpr explanation_lines for_loops = {
    u"In bash, for NAME in LIST runs the body between do and done once per word of LIST: a glob (no dot "
    u"files), a brace range, $(command) output or \"$@\", the script's arguments. A ; or newline must end "
    u"LIST before do. for ((i=1; i<=3; i++)) counts instead.",
};

// 145 to 147: how a typed command is found and run.
constexpr explanation_lines command_lookup = {
    u"A name without a slash is looked up in $PATH, which normally omits the current directory; "
    u"./backup.sh is a path, so no search happens. The kernel runs an executable file with the "
    u"interpreter on its #! line; without #!, the calling shell runs it.",
};

// 148 and 149: assignments.
constexpr explanation_lines assignments = {
    u"No blanks around =: NAME = x runs a command NAME.",
    u"Assign without $; $NAME only reads the value.",
    u"Quote a blank: NAME=John Smith would run Smith.",
    u"$(date) is replaced by the output of date.",
    u"Single quotes are literal: NOW='date' stores date.",
};

// The rows follow the order of their number comments, from 100 to 149, and the count check below
// ties that order to 50 rows. The designated initializers name the fields in one fixed order, and
// C++ requires that order to match the declaration order of question_row. In answers, a row
// flagged 1 is an answer the explanation backs and a row flagged 0 is a distractor. The flagged-1
// answer sits in a different place from row to row. Multi-answer rows may flag every choice, as
// 132, 135 and 143 do. In fill_in_the_blank rows, every entry is flagged 1 because each one is an
// accepted spelling, such as :w and :write. Escapes inside the u"" literals change the text a
// reader sees. For example, \\n in row 132 shows as a backslash followed by n, so the answer reads
// printf '%s\n'. Likewise \\+ in row 110 shows as \+, and \" shows as a plain double quote.
constexpr question_row questions[] = {
    // 100
    {
        .question = u"Which command line appends the output of date to the file log.txt, keeping what the "
                    u"file already holds?",
        .explanation = {u">> opens the file for appending; > empties it first, < feeds the file to date as "
                        u"input, and | expects a command after it, not a file name."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"date > log.txt"},
            {1, u"date >> log.txt"},
            {0, u"date < log.txt"},
            {0, u"date | log.txt"},
        }},
        .diagram = u"",
    },
    // 101
    {
        .question = u"In bash, which command line sends both the standard output and the standard error of "
                    u"make into build.log?",
        .explanation = {u"Redirections apply left to right: > build.log points stdout at the file, then 2>&1 "
                        u"points stderr where stdout now goes. With 2>&1 first, stderr gets the terminal "
                        u"before stdout moves, so errors still reach the screen."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"make 2>&1 > build.log"},
            {0, u"make 2> build.log"},
            {0, u"make > build.log 1>&2"},
            {1, u"make > build.log 2>&1"},
        }},
        .diagram = u"",
    },
    // 102
    {
        .question = u"In bash, which command shows the files that find locates while throwing away its "
                    u"\"Permission denied\" messages?",
        .explanation = {u"Errors go to standard error, file descriptor 2, so 2>/dev/null drops only them. > "
                        u"and 1> drop the names found (stdout), &> drops both in bash (dash, Debian's sh, "
                        u"runs find in the background, dropping nothing), and 2>&1 merges errors into the "
                        u"output."},
        .clue = u"Only one of the three standard streams should be dropped.",
        .question_type = single_answer,
        .answers = {{
            {0, u"find / -name core >/dev/null"},
            {1, u"find / -name core 2>/dev/null"},
            {0, u"find / -name core 1>/dev/null"},
            {0, u"find / -name core &>/dev/null"},
            {0, u"find / -name core 2>&1"},
        }},
        .diagram = u"",
    },
    // 103
    {
        .question = u"Which command line shows the output of ls -l on the screen and also saves a copy of it "
                    u"in listing.txt?",
        .explanation = {u"tee copies its standard input both to standard output and to the files it names. > "
                        u"and >> send the output only to the file, 2> saves only the errors, < feeds the file "
                        u"in as input, and cat listing.txt ignores the pipe and prints the file."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {1, u"ls -l | tee listing.txt"},
            {0, u"ls -l > listing.txt"},
            {0, u"ls -l >> listing.txt"},
            {0, u"ls -l | cat listing.txt"},
            {0, u"ls -l 2> listing.txt"},
            {0, u"ls -l < listing.txt"},
        }},
        .diagram = u"",
    },
    // 104
    {
        .question = u"In bash, which output of cmd1 does the pipe in cmd1 | cmd2 pass to the standard input "
                    u"of cmd2?",
        .explanation = {u"A plain | connects only standard output; error messages still reach the terminal. "
                        u"To send both through the pipe, write cmd1 2>&1 | cmd2 (or cmd1 |& cmd2 in bash)."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"Standard output and standard error"},
            {1, u"Standard output only"},
        }},
        .diagram = u"",
    },
    // 105
    {
        .question = u"Which grep option prints the lines that do NOT match the pattern?",
        .explanation = {u"-v (--invert-match) selects the lines that do not match. -i ignores case, -n adds "
                        u"line numbers and -c prints only a count of the matching lines."},
        .clue = u"Look for the option that reverses the sense of matching.",
        .question_type = single_answer,
        .answers = {{
            {1, u"-v"},
            {0, u"-i"},
            {0, u"-n"},
            {0, u"-c"},
        }},
        .diagram = u"",
    },
    // 106
    {
        .question = u"Which command prints only the lines of /etc/passwd that begin with root?",
        .explanation = {u"^ anchors a pattern at the start of the line and $ at its end, so '^root' matches "
                        u"root only as the first characters. In '*root' and 'root^' those symbols stand for "
                        u"themselves."},
        .clue = u"Look for the anchor that means the line starts with\u2026",
        .question_type = single_answer,
        .answers = {{
            {0, u"grep 'root$' /etc/passwd"},
            {0, u"grep 'root^' /etc/passwd"},
            {1, u"grep '^root' /etc/passwd"},
            {0, u"grep '*root' /etc/passwd"},
        }},
        .diagram = u"",
    },
    // 107
    {
        .question = u"Which of these lines does grep -E '^[0-9]{3}-[0-9]{4}$' print?",
        .explanation = {u"[0-9]{3} means exactly three digits and [0-9]{4} exactly four, joined by a hyphen; "
                        u"^ and $ make the whole line fit, so five digits, a letter, a blank or a missing "
                        u"hyphen fail."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"5551234"},
            {0, u"55-12345"},
            {0, u"555-12345"},
            {0, u"a55-1234"},
            {1, u"555-1234"},
            {0, u"555 1234"},
        }},
        .diagram = u"",
    },
    // 108
    {
        .question = u"Which commands print every line of app.log that contains the text error in any mix of "
                    u"upper and lower case? Choose all that apply.",
        .explanation = {u"-i (--ignore-case) matches error, Error and ERROR whatever case the pattern has, "
                        u"and [Ee][Rr]... lists both cases of each letter. -w only adds whole-word matching "
                        u"and -e only marks the pattern, so both stay case-sensitive."},
        .clue = u"-e only marks the word after it as the pattern.",
        .question_type = multi_answer,
        .answers = {{
            {0, u"grep -w error app.log"},
            {1, u"grep -i error app.log"},
            {0, u"grep -e Error app.log"},
            {1, u"grep -i -e error app.log"},
            {1, u"grep --ignore-case error app.log"},
            {1, u"grep '[Ee][Rr][Rr][Oo][Rr]' app.log"},
        }},
        .diagram = u"",
    },
    // 109
    {
        .question = u"Which grep option searches every file in a directory tree, such as /etc, for a pattern?",
        .explanation = {u"-r (--recursive) descends into directories. -l prints only the names of matching "
                        u"files, -h hides file names, -s hides error messages and -x matches whole lines "
                        u"only."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"-l"},
            {0, u"-h"},
            {0, u"-s"},
            {0, u"-x"},
            {1, u"-r"},
        }},
        .diagram = u"",
    },
    // 110
    {
        .question = u"In an extended regular expression (grep -E), which metacharacter matches one or more of "
                    u"the preceding item?",
        .explanation = {u"+ one or more of the item before",
                        u"* zero or more of the item before",
                        u"? zero or one of the item before",
                        u". any single character",
                        u"^ start of the line",
                        u"$ end of the line",
                        u"{2,4} two to four of the item before",
                        u"Without -E, GNU grep spells + as \\+"},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"*"},
            {0, u"?"},
            {0, u"."},
            {1, u"+"},
            {0, u"^"},
            {0, u"$"},
        }},
        .diagram = u"",
    },
    // 111
    {
        .question = u"In vi, which colon command saves the file and keeps you in the editor?",
        .explanation = vi_commands,
        .clue = u"",
        .question_type = fill_in_the_blank,
        .answers = {{
            {1, u":w"},
            {1, u":write"},
        }},
        .diagram = u"",
    },
    // 112
    {
        .question = u"In vi, which colon command closes the file you are editing and throws away its "
                    u"unsaved changes?",
        .explanation = vi_commands,
        .clue = u"",
        .question_type = fill_in_the_blank,
        .answers = {{
            {1, u":q!"},
            {1, u":quit!"},
        }},
        .diagram = u"",
    },
    // 113
    {
        .question = u"In vi, which colon command always writes the file, changed or not, and then quits?",
        .explanation = vi_commands,
        .clue = u"",
        .question_type = fill_in_the_blank,
        .answers = {{
            {1, u":wq"},
            {1, u":wq!"},
        }},
        .diagram = u"",
    },
    // 114
    {
        .question = u"In vi, which colon command deletes the line the cursor is on?",
        .explanation = vi_commands,
        .clue = u"",
        .question_type = fill_in_the_blank,
        .answers = {{
            {1, u":d"},
            {1, u":delete"},
        }},
        .diagram = u"",
    },
    // 115
    {
        .question = u"In vi, which colon command makes searches ignore the difference between upper and "
                    u"lower case?",
        .explanation = vi_commands,
        .clue = u"",
        .question_type = fill_in_the_blank,
        .answers = {{
            {1, u":set ignorecase"},
            {1, u":set ic"},
        }},
        .diagram = u"",
    },
    // 116
    {
        .question = u"In vi, which colon command shows a line number at the left of every line?",
        .explanation = vi_commands,
        .clue = u"",
        .question_type = fill_in_the_blank,
        .answers = {{
            {1, u":set number"},
            {1, u":set nu"},
        }},
        .diagram = u"",
    },
    // 117
    {
        .question = u"In vi, which colon command deletes every line of the file?",
        .explanation = vi_commands,
        .clue = u"",
        .question_type = fill_in_the_blank,
        .answers = {{
            {1, u":%d"},
            {1, u":1,$d"},
        }},
        .diagram = u"",
    },
    // 118
    {
        .question = u"Which command sorts the lines of sizes.txt as numbers, largest first?",
        .explanation = {u"-n compares numbers by value and -r reverses the order, so -nr puts the largest "
                        u"first. -r alone sorts as text (9 before 10), -n alone puts the smallest first, -u "
                        u"drops duplicates and -h reads sizes such as 2K, smallest first."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {1, u"sort -nr sizes.txt"},
            {0, u"sort -r sizes.txt"},
            {0, u"sort -n sizes.txt"},
            {0, u"sort -u sizes.txt"},
            {0, u"sort -h sizes.txt"},
        }},
        .diagram = u"",
    },
    // 119
    {
        .question = u"After sort, which uniq option prints only the lines that occur more than once, one copy "
                    u"of each?",
        .explanation = {u"-d (--repeated) prints one copy of each repeated line; -u prints only the lines "
                        u"that are never repeated, -c puts a count before every line and -i ignores case. "
                        u"uniq compares neighbouring lines only, hence the sort."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {1, u"-d"},
            {0, u"-u"},
            {0, u"-c"},
            {0, u"-i"},
        }},
        .diagram = u"",
    },
    // 120
    {
        .question = u"What does wc -l < report.txt print?",
        .explanation = {u"With <, the shell opens the file and wc reads standard input, so it never learns "
                        u"the name and prints the count alone. wc -l report.txt would print the count and "
                        u"the name."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {1, u"The number of lines, with no file name"},
            {0, u"The number of lines, followed by report.txt"},
        }},
        .diagram = u"",
    },
    // 121
    {
        .question = u"Which command prints the first eight characters of every line of names.txt, a plain "
                    u"ASCII file?",
        .explanation = {u"-c selects positions and 1-8 is the first eight. Debian's cut counts bytes even "
                        u"with -c, so in UTF-8 an accented letter takes two. -c8 is the eighth position "
                        u"only, -f picks tab-separated fields and head -c 8 prints the first eight bytes of "
                        u"the file."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"cut -c8 names.txt"},
            {0, u"cut -f1-8 names.txt"},
            {1, u"cut -c1-8 names.txt"},
            {0, u"head -c 8 names.txt"},
        }},
        .diagram = u"",
    },
    // 122
    {
        .question = u"Which command prints the text of notes.txt with every lowercase letter turned into "
                    u"uppercase?",
        .explanation = {u"tr maps the first set to the second and reads only standard input, so it needs < "
                        u"notes.txt: a file name is an extra operand and > would empty the file. -d deletes, "
                        u"-s squeezes repeats and -c complements the set."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"tr 'a-z' 'A-Z' notes.txt"},
            {0, u"tr 'a-z' 'A-Z' > notes.txt"},
            {0, u"tr -d 'a-z' < notes.txt"},
            {0, u"tr -s 'a-z' < notes.txt"},
            {1, u"tr 'a-z' 'A-Z' < notes.txt"},
            {0, u"tr -c 'a-z' 'A-Z' < notes.txt"},
        }},
        .diagram = u"",
    },
    // 123
    {
        .question = u"Which commands print the last five lines of app.log? Choose all that apply.",
        .explanation = {u"tail prints the end of a file; -n 5, -n5, --lines=5 and the older -5 all ask for "
                        u"five lines. head -n 5 gives the first five, and tail -n +5 starts at line 5 and "
                        u"runs to the end."},
        .clue = u"",
        .question_type = multi_answer,
        .answers = {{
            {1, u"tail -n 5 app.log"},
            {0, u"head -n 5 app.log"},
            {1, u"tail -5 app.log"},
            {1, u"tail -n5 app.log"},
            {1, u"tail --lines=5 app.log"},
            {0, u"tail -n +5 app.log"},
        }},
        .diagram = u"",
    },
    // 124
    {
        .question = u"Which commands print pets.txt with every cat replaced by dog, including a second cat on "
                    u"the same line? Choose two.",
        .explanation = {u"The g flag makes s replace every match on a line, not just the first; -e only "
                        u"marks the script. s/dog/cat/g swaps the wrong way, and y/cat/dog/ maps single "
                        u"letters (c to d, a to o, t to g) everywhere."},
        .clue = u"",
        .question_type = multi_answer,
        .answers = {{
            {0, u"sed 's/cat/dog/' pets.txt"},
            {0, u"sed 's/dog/cat/g' pets.txt"},
            {1, u"sed 's/cat/dog/g' pets.txt"},
            {0, u"sed 'y/cat/dog/' pets.txt"},
            {1, u"sed -e 's/cat/dog/g' pets.txt"},
        }},
        .diagram = u"",
    },
    // 125
    {
        .question = u"Which GNU sed option changes the file itself instead of writing the result to standard "
                    u"output?",
        .explanation = {u"-i (--in-place) writes the result back to the file, and -i.bak keeps a backup. -n "
                        u"stops the automatic printing, -e adds a script and -r (like -E) turns on extended "
                        u"regular expressions."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"-n"},
            {0, u"-e"},
            {0, u"-r"},
            {1, u"-i"},
        }},
        .diagram = u"",
    },
    // 126
    {
        .question = u"Which command prints the third blank-separated field of each line of data.txt?",
        .explanation = {u"In awk, $3 is the third field, and fields split on blanks by default. In double "
                        u"quotes the shell expands $3 (usually to nothing), so awk prints whole lines; print "
                        u"3 prints 3, -F: splits on colons and $0 is the line."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"awk \"{print $3}\" data.txt"},
            {0, u"awk '{print 3}' data.txt"},
            {1, u"awk '{print $3}' data.txt"},
            {0, u"awk -F: '{print $3}' data.txt"},
            {0, u"awk '{print $0}' data.txt"},
        }},
        .diagram = u"",
    },
    // 127
    {
        .question = u"Which command sorts the lines of /etc/passwd by user ID (the third colon-separated "
                    u"field), smallest number first?",
        .explanation = field_separators,
        .clue = u"Both the separator and the kind of key matter.",
        .question_type = single_answer,
        .answers = {{
            {0, u"sort -k3,3n /etc/passwd"},
            {1, u"sort -t: -k3,3n /etc/passwd"},
            {0, u"sort -t: -k3,3 /etc/passwd"},
            {0, u"sort -t: -n /etc/passwd"},
        }},
        .diagram = u"",
    },
    // 128
    {
        .question = u"Which commands print only the group names, the first field of each line, from "
                    u"/etc/group? Choose two.",
        .explanation = field_separators,
        .clue = u"",
        .question_type = multi_answer,
        .answers = {{
            {0, u"cut -f1 /etc/group"},
            {0, u"awk '{print $1}' /etc/group"},
            {1, u"cut -d: -f1 /etc/group"},
            {1, u"awk -F: '{print $1}' /etc/group"},
            {0, u"cut -d: -f3 /etc/group"},
        }},
        .diagram = u"",
    },
    // 129
    {
        .question = u"Which command keeps showing new lines as another program appends them to app.log?",
        .explanation = {u"tail -f (--follow) prints the end of the file, then waits and prints lines as they "
                        u"are added, until you press Ctrl+C. head has no -f, -q and -v only control file-name "
                        u"headers, and less -N numbers the lines."},
        .clue = u"New lines arrive at the end of a file, not at its start.",
        .question_type = single_answer,
        .answers = {{
            {0, u"head -f app.log"},
            {0, u"tail -q app.log"},
            {0, u"tail -v app.log"},
            {1, u"tail -f app.log"},
            {0, u"less -N app.log"},
        }},
        .diagram = u"",
    },
    // 130
    {
        .question = u"Which pipeline lists each distinct line of access.txt with the number of times it "
                    u"occurs, most frequent first?",
        .explanation = {u"uniq -c counts runs of neighbouring equal lines, so sort first to bring equal lines "
                        u"together, then sort -nr orders by count. Without the first sort, repeats are split; "
                        u"-d drops the counts; sort -nr before uniq orders lines, not counts."},
        .clue = u"uniq\u2019s counts only see neighbouring lines\u2026",
        .question_type = single_answer,
        .answers = {{
            {0, u"uniq -c access.txt | sort -nr"},
            {1, u"sort access.txt | uniq -c | sort -nr"},
            {0, u"sort access.txt | uniq -d | sort -nr"},
            {0, u"sort -nr access.txt | uniq -c"},
        }},
        .diagram = u"",
    },
    // 131
    {
        .question = u"Which command prints lines 10 to 20 of big.txt, and nothing else?",
        .explanation = {u"sed -n prints nothing unless told to, and 10,20p prints that range. Without -n "
                        u"every line prints; head -n 20 | tail -n 10 gives 11-20, tail -n +10 runs to the "
                        u"end, 10p;20p prints two lines and the awk test gives 11-19."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"sed '10,20p' big.txt"},
            {0, u"head -n 20 big.txt | tail -n 10"},
            {1, u"sed -n '10,20p' big.txt"},
            {0, u"tail -n +10 big.txt"},
            {0, u"sed -n '10p;20p' big.txt"},
            {0, u"awk 'NR>10 && NR<20' big.txt"},
        }},
        .diagram = u"",
    },
    // 132
    {
        .question = u"Which of these bash commands print the value of the HOME variable? Choose all that apply.",
        .explanation = {u"$HOME and ${HOME} expand the variable, inside double quotes or not, and echo or "
                        u"printf prints the result; printenv HOME looks the name up in the environment, "
                        u"where login sets HOME. Single quotes would print $HOME itself."},
        .clue = u"",
        .question_type = multi_answer,
        .answers = {{
            {1, u"echo $HOME"},
            {1, u"echo \"$HOME\""},
            {1, u"echo ${HOME}"},
            {1, u"printenv HOME"},
            {1, u"printf '%s\\n' \"$HOME\""},
        }},
        .diagram = u"",
    },
    // 133
    {
        .question = u"A script started from your bash shell must see the variable DB_HOST set in that shell. "
                    u"Which command, run in the shell first, makes that happen?",
        .explanation = exported_variables,
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"set DB_HOST"},
            {0, u"readonly DB_HOST"},
            {1, u"export DB_HOST"},
            {0, u"local DB_HOST"},
        }},
        .diagram = u"",
    },
    // 134
    {
        .question = u"In bash, what does echo '$HOME' print?",
        .explanation = {u"Single quotes keep every character literal, so no expansion takes place. Double "
                        u"quotes, as in echo \"$HOME\", still expand variables and would print the path."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"The path of your home directory"},
            {1, u"The text $HOME itself"},
        }},
        .diagram = u"",
    },
    // 135
    {
        .question = u"Which of these bash command lines run ./run.sh with MODE=test in its environment? "
                    u"Choose all that apply.",
        .explanation = exported_variables,
        .clue = u"",
        .question_type = multi_answer,
        .answers = {{
            {1, u"export MODE=test; ./run.sh"},
            {1, u"MODE=test ./run.sh"},
            {1, u"MODE=test; export MODE; ./run.sh"},
            {1, u"env MODE=test ./run.sh"},
            {1, u"declare -x MODE=test; ./run.sh"},
        }},
        .diagram = u"",
    },
    // 136
    {
        .question = u"In a bash script, which special parameter holds the exit status of the command that "
                    u"just ran?",
        .explanation = exit_status,
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {1, u"$?"},
            {0, u"$!"},
            {0, u"$$"},
            {0, u"$#"},
        }},
        .diagram = u"",
    },
    // 137
    {
        .question = u"By convention, which exit status does a command return when it succeeds?",
        .explanation = exit_status,
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {1, u"0"},
            {0, u"1"},
        }},
        .diagram = u"",
    },
    // 138
    {
        .question = u"Which test is true when /etc/app.conf exists and is a regular file?",
        .explanation = test_operators,
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"[ -d /etc/app.conf ]"},
            {0, u"[ -x /etc/app.conf ]"},
            {0, u"[ -z /etc/app.conf ]"},
            {1, u"[ -f /etc/app.conf ]"},
        }},
        .diagram = u"",
    },
    // 139
    {
        .question = u"In bash, type a test that uses the -eq operator and is true when the script was run "
                    u"with exactly two arguments.",
        .explanation = test_operators,
        .clue = u"One special parameter counts the arguments.",
        .question_type = fill_in_the_blank,
        .answers = {{
            {1, u"[ $# -eq 2 ]"},
            {1, u"[ \"$#\" -eq 2 ]"},
            {1, u"test $# -eq 2"},
            {1, u"test \"$#\" -eq 2"},
            {1, u"[[ $# -eq 2 ]]"},
            {1, u"[[ \"$#\" -eq 2 ]]"},
        }},
        .diagram = u"",
    },
    // 140
    {
        .question = u"Inside [ ], which operator tests whether the first integer is greater than the second?",
        .explanation = test_operators,
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u">"},
            {0, u"-ge"},
            {1, u"-gt"},
            {0, u"-lt"},
            {0, u"-ne"},
        }},
        .diagram = u"",
    },
    // 141
    {
        .question = u"Which keyword closes an if statement in a bash script?",
        .explanation = {u"if ... then ... fi: the block ends with if spelled backwards. done closes for, while "
                        u"and until loops, esac closes case, and endif and end belong to other shells and "
                        u"languages."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {1, u"fi"},
            {0, u"endif"},
            {0, u"end"},
            {0, u"done"},
            {0, u"esac"},
        }},
        .diagram = u"",
    },
    // 142
    {
        .question = u"Which bash loop prints the name of every .txt file in the current directory, hidden "
                    u"files aside?",
        .explanation = for_loops,
        .clue = u"Check the keywords and separators around the body.",
        .question_type = single_answer,
        .answers = {{
            {0, u"for f in *.txt do echo \"$f\" done"},
            {0, u"for f in *.txt; echo \"$f\"; done"},
            {0, u"for (f in *.txt); do echo \"$f\"; done"},
            {1, u"for f in *.txt; do echo \"$f\"; done"},
        }},
        .diagram = u"",
    },
    // 143
    {
        .question = u"Which of these bash loops print 1, 2 and 3, each on its own line? Choose all that apply.",
        .explanation = for_loops,
        .clue = u"",
        .question_type = multi_answer,
        .answers = {{
            {1, u"for i in 1 2 3; do echo $i; done"},
            {1, u"for i in {1..3}; do echo $i; done"},
            {1, u"for i in $(seq 3); do echo $i; done"},
            {1, u"for ((i=1; i<=3; i++)); do echo $i; done"},
            {1, u"for i in $(echo 1 2 3); do echo $i; done"},
        }},
        .diagram = u"",
    },
    // 144
    {
        .question = u"In a bash script, what does for arg in \"$@\"; do ...; done loop over?",
        .explanation = for_loops,
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"Each file in the current directory"},
            {1, u"Each argument given to the script, in order"},
            {0, u"Each line read from standard input"},
            {0, u"Each character of the first argument"},
        }},
        .diagram = u"",
    },
    // 145
    {
        .question = u"Which first line of backup.sh makes ./backup.sh run with /bin/bash, whichever shell or "
                    u"program starts it?",
        .explanation = command_lookup,
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {1, u"#!/bin/bash"},
            {0, u"#/bin/bash"},
            {0, u"!#/bin/bash"},
            {0, u"# bash"},
        }},
        .diagram = u"",
    },
    // 146
    {
        .question = u"Typing backup.sh gives \"command not found\", but ./backup.sh runs the script. What is "
                    u"the most likely reason?",
        .explanation = command_lookup,
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"The script has no execute permission"},
            {0, u"The script lacks a #! first line"},
            {1, u"The current directory is not listed in PATH"},
            {0, u"A command name must not end in .sh"},
        }},
        .diagram = u"",
    },
    // 147
    {
        .question = u"Which environment variable lists the directories that the shell searches for a command "
                    u"typed without a path?",
        .explanation = command_lookup,
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"HOME"},
            {1, u"PATH"},
            {0, u"SHELL"},
            {0, u"PWD"},
        }},
        .diagram = u"",
    },
    // 148
    {
        .question = u"In bash, which line stores the output of the date command in the variable NOW?",
        .explanation = assignments,
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {1, u"NOW=$(date)"},
            {0, u"NOW = $(date)"},
            {0, u"$NOW=$(date)"},
            {0, u"NOW='date'"},
        }},
        .diagram = u"",
    },
    // 149
    {
        .question = u"In bash, which line sets the variable NAME to the text John Smith?",
        .explanation = assignments,
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"NAME=John Smith"},
            {0, u"NAME = \"John Smith\""},
            {1, u"NAME=\"John Smith\""},
            {0, u"$NAME=\"John Smith\""},
        }},
        .diagram = u"",
    },
};

// The build stops if a row is added or removed without this number changing. With 50 rows starting
// at 100, the last row is 149, which matches the range in the comment at the top. If rows are
// added, update this count, the starting number passed to fill_range and the range in that comment
// together.
static_assert(std::size(questions) == 50);

} // namespace

// This is the only name this file defines outside the anonymous namespace. The table and the
// explanation constants have internal linkage, so other files reach them only through this call.
void load_questions_3()
{
    // The number 100 is the one the file's comments give the first row. The whole array goes with
    // it, and the static_assert above fixes it at 50 rows.
    fill_range(100, questions);
    // This call comes after fill_range, so this file's rows are handed over before the next loader
    // starts. Calling load_questions_3 therefore also runs load_questions_4.
    load_questions_4();
}
