/*
 * Holds questions 50 to 99 of the bank as a compile-time array of question_row entries and copies
 * them into place when the loader chain reaches load_questions_2. Each row carries the question
 * text, its explanation lines, an optional clue, a question type, a list of answers flagged 1 for
 * right and 0 for wrong, and an optional diagram name. Two explanations are defined once and
 * shared: one by questions 82 and 83, the other by 90 and 91. load_questions_2 hands the array to
 * fill_range with start index 50. It then calls load_questions_3, so this range is filled before
 * the later ranges and before anything load_questions_5 does last.
 */
#include "load_questions.h"
#include "question_row.h"

#include <iterator>

// Questions 50 to 99: permissions and ownership (chmod, chown, chgrp, umask,
// the special bits), users and groups and their files, and the filesystem
// hierarchy.

namespace {
using namespace bank;

// Questions 82 and 83: setting and clearing the special bits.
constexpr explanation_lines special_bits_explanation = {
    u"In symbolic mode, u+s and u-s set and clear setuid, g+s and g-s setgid, and +t and -t the sticky "
    u"bit; in octal, 4000 is setuid, 2000 setgid and 1000 sticky. On a file, chmod 2755 sets setgid and "
    u"clears setuid. On a directory, GNU chmod keeps setuid and setgid unless the mode names them (g-s) "
    u"or is numeric with five digits (00775) or a leading = or - (=775, -6000), so 1775 adds sticky, not "
    u"setgid. Removing x with u-x leaves setuid set, shown as a capital S."};

// Questions 90 and 91: what r, w and x mean on a directory.
constexpr explanation_lines directory_bits_explanation = {
    u"On a directory, r lets you list the names in it, x lets you enter it (cd) and reach its files by "
    u"name, and w together with x lets you create, rename and delete entries. With r but no x you see "
    u"names but cannot open any file. Reading or running a file depends on that file's own bits."};

// Row order is question order. The first row is question 50, and each "// N" marker names the
// question that row becomes, so inserting, removing or moving a row renumbers every row after it.
// In each row the designated initializers follow one fixed member order. C++20 requires that
// designators appear in the order the members are declared, so a new row should copy that order.
// In single_answer and multi_answer rows the flags mark which choices count as right: question 57
// flags two of five choices and question 69 flags five of six. Question 96, the only
// fill_in_the_blank row here, flags all six entries as accepted spellings of one answer. Question
// 77 is the only row that names a diagram, 77.gif; every other row leaves the diagram empty.
constexpr question_row questions[] = {
    // 50
    {
        .question = u"Which octal mode, given to chmod, sets a file's permissions to rwxr-x---?",
        .explanation = {u"Each class is one octal digit made of r=4, w=2 and x=1: rwx is 4+2+1=7, r-x is 4+1=5 "
                        u"and --- is 0, so the mode is 750. 754 would also give others read access, and 740 "
                        u"would leave the group without execute."},
        .clue = u"Work out one digit per class of three letters, in the order owner, group, others.",
        .question_type = single_answer,
        .answers = {{
            {0, u"570"},
            {0, u"650"},
            {0, u"740"},
            {1, u"750"},
            {0, u"754"},
        }},
        .diagram = u"",
    },
    // 51
    {
        .question = u"Which field of a line in /etc/passwd holds the user's login shell?",
        .explanation = {u"A line of /etc/passwd has seven fields separated by colons.",
                        u"1: the login name.",
                        u"2: the password, x when the hash is in /etc/shadow.",
                        u"3: the user ID (UID).",
                        u"4: the primary group ID (GID).",
                        u"5: the comment (GECOS) field, often the full name.",
                        u"6: the home directory.",
                        u"7: the login shell, for example /bin/bash.",
                        u"So the shell is the seventh and last field.",
                        u"Field 6, the home directory, is a common mix-up.",
                        u"chsh or usermod -s changes it safely."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"The second field"},
            {0, u"The fifth field"},
            {0, u"The sixth field"},
            {1, u"The seventh field"},
        }},
        .diagram = u"",
    },
    // 52
    {
        .question = u"In /etc/shadow, which field records the date of the user's last password change?",
        .explanation = {u"/etc/shadow has nine colon-separated fields.",
                        u"1: the login name.",
                        u"2: the password hash (a leading ! locks it).",
                        u"3: the last change, in days since 1970-01-01.",
                        u"4: minimum days between changes.",
                        u"5: maximum days the password is valid.",
                        u"6: days of warning before it expires.",
                        u"7: grace days after expiry before logins are refused.",
                        u"8: account expiry date, in days since 1970-01-01.",
                        u"9: reserved, left empty.",
                        u"Field 8 is a date too, but it ends the account."},
        .clue = u"Count the login name as field 1; the value is a number of days since 1 January 1970.",
        .question_type = single_answer,
        .answers = {{
            {0, u"The second field"},
            {1, u"The third field"},
            {0, u"The fifth field"},
            {0, u"The eighth field"},
        }},
        .diagram = u"",
    },
    // 53
    {
        .question = u"True or false: under the Filesystem Hierarchy Standard, variable data such as log files, "
                    u"mail spools and package caches belongs under /usr.",
        .explanation = {u"False: such data belongs under /var, not /usr.",
                        u"/usr holds shareable, read-only programs and libraries.",
                        u"/var holds data that changes while the system runs.",
                        u"/var/log holds log files.",
                        u"/var/spool holds mail and print queues.",
                        u"/var/cache holds caches that can be rebuilt.",
                        u"/var/lib holds state, such as the package database.",
                        u"/etc holds host-specific configuration.",
                        u"/tmp holds short-lived temporary files.",
                        u"So /usr can be shared or mounted read-only."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"True"},
            {1, u"False"},
        }},
        .diagram = u"",
    },
    // 54
    {
        .question = u"A file shows -rw-r--r-- in ls -l. Which command changes it to -rw-rw-r--?",
        .explanation = {u"Only the group's triplet changes, from r-- to rw-, so g+w adds write for the group. o+w "
                        u"would give write to others (-rw-r--rw-), and the owner already has write."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"chmod o+w file"},
            {1, u"chmod g+w file"},
            {0, u"chmod u+w file"},
        }},
        .diagram = u"",
    },
    // 55
    {
        .question = u"With umask 027, which permissions does mkdir give a new directory?",
        .explanation = {u"mkdir starts from 777 and the umask clears 027: that leaves 750, rwxr-x---. rwxr-xr-x "
                        u"is the result of umask 022, and rw-r----- is what a new regular file gets with umask "
                        u"027, since files start from 666."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"rwxr-xr-x"},
            {0, u"rw-r-----"},
            {1, u"rwxr-x---"},
        }},
        .diagram = u"",
    },
    // 56
    {
        .question = u"On a system with shadow passwords, which file stores the group passwords and the list of "
                    u"each group's administrators?",
        .explanation = {u"/etc/gshadow holds, per group, the hashed group password, the administrators and the "
                        u"members; like /etc/shadow it is not readable by ordinary users. /etc/group "
                        u"keeps an x in its password field, and /etc/shadow is for user accounts."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {1, u"/etc/gshadow"},
            {0, u"/etc/group"},
            {0, u"/etc/shadow"},
        }},
        .diagram = u"",
    },
    // 57
    {
        .question = u"A file has mode 0644. Which commands change its mode to 0755? Choose two.",
        .explanation = {u"0755 is 0644 plus execute for owner, group and others, so both the octal 755 and a+x "
                        u"(x for all three classes) give it. u+x gives 0744, go+x gives 0655 and ug+x gives "
                        u"0754."},
        .clue = u"Compare the two modes class by class: which bit differs, and in which classes?",
        .question_type = multi_answer,
        .answers = {{
            {0, u"chmod u+x file"},
            {0, u"chmod go+x file"},
            {1, u"chmod 755 file"},
            {0, u"chmod ug+x file"},
            {1, u"chmod a+x file"},
        }},
        .diagram = u"",
    },
    // 58
    {
        .question = u"Which command makes alice the owner and staff the group of report.txt in one step?",
        .explanation = {u"chown takes OWNER:GROUP, owner first, so chown alice:staff sets both at once (changing "
                        u"the owner needs root). Reversing the names swaps the roles, chgrp takes only a group, "
                        u"chmod changes permission bits, and chown has no -g option."},
        .clue = u"The command that changes owners also accepts a group after a separator.",
        .question_type = single_answer,
        .answers = {{
            {0, u"chown staff:alice report.txt"},
            {0, u"chgrp alice:staff report.txt"},
            {0, u"chmod alice:staff report.txt"},
            {0, u"chown -g staff alice report.txt"},
            {1, u"chown alice:staff report.txt"},
        }},
        .diagram = u"",
    },
    // 59
    {
        .question = u"With umask 0022, which permissions does a new regular file created with touch receive?",
        .explanation = {u"touch creates files with mode 666 and the umask clears the bits it names: 666 without "
                        u"022 is 644, rw-r--r--. rwxr-xr-x (755) is what a new directory gets, because "
                        u"directories start from 777."},
        .clue = u"Regular files are not created with execute permission to begin with.",
        .question_type = single_answer,
        .answers = {{
            {0, u"rwxr-xr-x"},
            {0, u"rw-rw-r--"},
            {1, u"rw-r--r--"},
            {0, u"rw-------"},
            {0, u"r--r--r--"},
        }},
        .diagram = u"",
    },
    // 60
    {
        .question = u"What does the sticky bit do when it is set on a directory such as /tmp?",
        .explanation = {u"With the sticky bit (mode 1000, a t at the end of ls -ld), a file in the directory can "
                        u"be deleted or renamed only by the file's owner, the directory's owner or root, even "
                        u"though everyone may write to the directory. Giving new files the directory's group is "
                        u"what setgid does."},
        .clue = u"It is the reason a directory can be writable by everyone and still be safe to share.",
        .question_type = single_answer,
        .answers = {{
            {0, u"Programs in it stay cached in memory after they exit"},
            {0, u"New files in it take the directory's group"},
            {0, u"Programs in it run with the directory owner's rights"},
            {1, u"Users can delete or rename only their own files in it"},
        }},
        .diagram = u"",
    },
    // 61
    {
        .question = u"What is the effect of the setgid bit on a directory?",
        .explanation = {u"On a directory, setgid (g+s, mode 2000) makes new files and subdirectories take the "
                        u"directory's group instead of the creator's primary group, and new subdirectories get "
                        u"setgid too. It changes no permission bits; running with a group's rights is what "
                        u"setgid means on an executable file."},
        .clue = u"The bit means something different on a program file than on a directory.",
        .question_type = single_answer,
        .answers = {{
            {0, u"Programs in it run with the group's rights"},
            {0, u"Only group members can delete files in it"},
            {1, u"New files in it take the directory's group"},
            {0, u"New files in it are made group-writable"},
        }},
        .diagram = u"",
    },
    // 62
    {
        .question = u"Which command adds user bob to the supplementary group docker and keeps his other "
                    u"supplementary groups?",
        .explanation = {u"-G sets the supplementary group list and -a (append) makes usermod add to it instead of "
                        u"replacing it. -G alone removes bob from every group it does not name, -a without -G is "
                        u"refused, useradd creates new accounts and groupmod -a needs -U. The change applies "
                        u"from his next login."},
        .clue = u"Without one extra option, usermod replaces the whole list of supplementary groups.",
        .question_type = single_answer,
        .answers = {{
            {1, u"usermod -aG docker bob"},
            {0, u"usermod -G docker bob"},
            {0, u"usermod -a docker bob"},
            {0, u"useradd -G docker bob"},
            {0, u"groupmod -a docker bob"},
        }},
        .diagram = u"",
    },
    // 63
    {
        .question = u"Which octal mode sets the setuid bit on a program whose permissions are otherwise "
                    u"rwxr-xr-x?",
        .explanation = {u"The special bits form a fourth digit in front: setuid is 4, setgid 2 and sticky 1. 4755 "
                        u"shows as -rwsr-xr-x. 2755 sets setgid, 1755 the sticky bit, 6755 both setuid and "
                        u"setgid, and 0755 none of them."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"0755"},
            {0, u"1755"},
            {0, u"2755"},
            {1, u"4755"},
            {0, u"6755"},
        }},
        .diagram = u"",
    },
    // 64
    {
        .question = u"What does 1005 mean in the /etc/group line developers:x:1005:alice,bob?",
        .explanation = {u"/etc/group has four fields: the group name, the password field (x: see /etc/gshadow), "
                        u"the numeric GID and the comma-separated list of supplementary members. A group has "
                        u"no owner UID and no member count field."},
        .clue = u"The last field lists the members by name; no field counts them.",
        .question_type = single_answer,
        .answers = {{
            {0, u"The number of members"},
            {1, u"The group ID (GID)"},
            {0, u"The UID of the group's owner"},
            {0, u"The group's password age in days"},
        }},
        .diagram = u"",
    },
    // 65
    {
        .question = u"Which commands change the group of file.txt to staff and leave its owner as it is? "
                    u"Choose two.",
        .explanation = {u"chgrp staff sets only the group, and chown with an empty owner part (:staff) does the "
                        u"same. chown staff changes the owner, chmod g= takes permission letters, not a group "
                        u"name, and usermod -g changes a user's primary group, not a file."},
        .clue = u"usermod works on accounts rather than files, and chmod sets permission bits, not groups.",
        .question_type = multi_answer,
        .answers = {{
            {0, u"chown staff file.txt"},
            {0, u"chmod g=staff file.txt"},
            {0, u"usermod -g staff file.txt"},
            {1, u"chgrp staff file.txt"},
            {1, u"chown :staff file.txt"},
        }},
        .diagram = u"",
    },
    // 66
    {
        .question = u"Which command locks the password of user alice, so that no password she types is "
                    u"accepted?",
        .explanation = {u"passwd -l puts a ! in front of the hash in /etc/shadow, so no password matches; "
                        u"passwd -u removes it again.",
                        u"It does not block other logins such as SSH keys; -d empties the password, -e forces a "
                        u"change at the next login and -S shows the status."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"passwd -d alice"},
            {0, u"passwd -e alice"},
            {0, u"passwd -u alice"},
            {1, u"passwd -l alice"},
            {0, u"passwd -S alice"},
        }},
        .diagram = u"",
    },
    // 67
    {
        .question = u"ls -l shows a program as -rwSr--r--. What does the capital S in the owner's execute "
                    u"position mean?",
        .explanation = {u"In an execute position, s means the special bit plus x, and S the special bit without "
                        u"x. Here setuid is set but no one may execute the file, so the bit has no effect. A "
                        u"socket shows as s in the first (type) column."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {1, u"Setuid is set, but the owner has no execute permission"},
            {0, u"Setuid is set and the owner has execute permission"},
            {0, u"The file is a socket"},
        }},
        .diagram = u"",
    },
    // 68
    {
        .question = u"Root runs chown alice: notes.txt (a colon after the name, with no group). Which two "
                    u"things happen? Choose two.",
        .explanation = {u"When the owner is followed by a colon and no group, chown sets the owner and also sets "
                        u"the group to that user's login (primary) group. Without the colon (chown alice "
                        u"notes.txt) the group would stay as it was."},
        .clue = u"",
        .question_type = multi_answer,
        .answers = {{
            {0, u"The group is left unchanged"},
            {1, u"The group becomes alice\u2019s login group"},
            {1, u"The owner becomes alice"},
            {0, u"The group becomes root"},
        }},
        .diagram = u"",
    },
    // 69
    {
        .question = u"Which of these modes, as ls -l shows them, let the file's owner (not root) execute the "
                    u"file? Choose all that apply.",
        .explanation = {u"The owner is judged by the owner triplet alone, and an x or s there allows execution. "
                        u"In -rw-r-xr-x the owner has no x; the group and other bits do not apply to the owner, "
                        u"so others may run the file but its owner may not until chmod u+x."},
        .clue = u"",
        .question_type = multi_answer,
        .answers = {{
            {0, u"-rw-r-xr-x"},
            {1, u"-rwxr-----"},
            {1, u"-rwsr-xr-x"},
            {1, u"-r-x------"},
            {1, u"-rwxrwxrwx"},
            {1, u"-rwx--x--x"},
        }},
        .diagram = u"",
    },
    // 70
    {
        .question = u"Which command prints the defaults that useradd applies to new accounts, such as the base "
                    u"directory for homes and the default shell?",
        .explanation = {u"useradd -D with no other options prints the defaults, such as GROUP, HOME, SHELL "
                        u"and SKEL; with options it writes changes to /etc/default/useradd. On Debian 12 "
                        u"that file sets only SHELL at first, and the other values are built in. usermod "
                        u"has no -D, useradd -l skips the lastlog entry and -k names a skeleton directory."},
        .clue = u"The defaults belong to the tool that creates accounts, not to the one that changes them.",
        .question_type = single_answer,
        .answers = {{
            {0, u"usermod -D"},
            {0, u"useradd -l"},
            {1, u"useradd -D"},
            {0, u"useradd -k"},
        }},
        .diagram = u"",
    },
    // 71
    {
        .question = u"Under the Filesystem Hierarchy Standard, which directory is meant for site-specific data "
                    u"that the system serves, such as web or FTP content?",
        .explanation = {u"The FHS sets aside /srv for data served by this system, for example /srv/www. /opt is "
                        u"for add-on software packages, /usr/share for read-only shared data and /var for data "
                        u"that changes; Debian's web server packages still use /var/www by default."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {1, u"/srv"},
            {0, u"/var"},
            {0, u"/opt"},
            {0, u"/usr/share"},
            {0, u"/home"},
            {0, u"/mnt"},
        }},
        .diagram = u"",
    },
    // 72
    {
        .question = u"On Linux, can an ordinary user who owns notes.txt give it away to another user with chown?",
        .explanation = {u"Changing a file's owner needs root (the CAP_CHOWN capability), so chown fails with "
                        u"Operation not permitted. The owner may change the file's group, but only to a group she "
                        u"belongs to."},
        .clue = u"The chown(2) manual page says who may change a file's owner\u2026 look under DESCRIPTION.",
        .question_type = single_answer,
        .answers = {{
            {1, u"No, only root can change a file's owner"},
            {0, u"Yes, the file's owner can change its owner"},
        }},
        .diagram = u"",
    },
    // 73
    {
        .question = u"When useradd -m creates a home directory, the contents of which directory are copied "
                    u"into it?",
        .explanation = {u"useradd -m copies the skeleton directory, /etc/skel by default (SKEL in "
                        u"/etc/default/useradd, or -k), so new users get files such as .bashrc and .profile. "
                        u"/etc/profile.d holds scripts that login shells read, and /etc/default holds settings "
                        u"files."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {1, u"/etc/skel"},
            {0, u"/etc/default"},
            {0, u"/etc/profile.d"},
            {0, u"/usr/share/base-files"},
        }},
        .diagram = u"",
    },
    // 74
    {
        .question = u"Which command requires alice to change her password at least every 90 days?",
        .explanation = {u"chage -M sets the maximum password age (field 5 of /etc/shadow). passwd -n sets the "
                        u"minimum age between changes, chage -W the warning period, -I the grace days after "
                        u"expiry, and -E a date on which the whole account expires."},
        .clue = u"passwd -n sets a different limit; each chage option sets one field of /etc/shadow.",
        .question_type = single_answer,
        .answers = {{
            {0, u"passwd -n 90 alice"},
            {0, u"chage -W 90 alice"},
            {0, u"chage -I 90 alice"},
            {0, u"chage -E 90 alice"},
            {1, u"chage -M 90 alice"},
        }},
        .diagram = u"",
    },
    // 75
    {
        .question = u"Which commands set a regular file's permissions to rw-r-----, whatever they were "
                    u"before? Choose all that apply.",
        .explanation = {u"640 (or 0640) is rw- for the owner, r-- for the group and --- for others, and "
                        u"u=rw,g=r,o= sets each class outright. go=r would give others read (644), and 460 gives "
                        u"r-- to the owner and rw- to the group."},
        .clue = u"",
        .question_type = multi_answer,
        .answers = {{
            {0, u"chmod u=rw,go=r file"},
            {1, u"chmod 640 file"},
            {1, u"chmod 0640 file"},
            {0, u"chmod 460 file"},
            {1, u"chmod u=rw,g=r,o= file"},
        }},
        .diagram = u"",
    },
    // 76
    {
        .question = u"Directory /srv/pub is owned by root with mode drwxr-xr-x. Can user bob delete a file he "
                    u"owns inside it?",
        .explanation = {u"Deleting a file changes the directory's list of names, so it needs write and execute "
                        u"permission on the directory, not on the file. Bob has only r-x on /srv/pub, so rm "
                        u"fails with Permission denied."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {1, u"No, deleting needs write permission on the directory"},
            {0, u"Yes, owning the file is enough to delete it"},
        }},
        .diagram = u"",
    },
    // 77
    {
        .question = u"The diagram shows one line of ls -l output. A member of the group it names, who is not "
                    u"root, runs this program. With which effective user ID does it run?",
        .explanation = {u"The s in the owner triplet is the setuid bit, so the program runs with the UID of its "
                        u"owner, root, whoever starts it. The group triplet r-x lets members of staff run it; "
                        u"others (---) may not run it at all."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"The user's own UID"},
            {1, u"Root's, the UID of the file's owner"},
            {0, u"None: the group may not execute it"},
            {0, u"Nobody's, as others have no rights"},
        }},
        .diagram = u"77.gif",
    },
    // 78
    {
        .question = u"A file has mode 0755. What is its mode after chmod go-x file?",
        .explanation = {u"go-x removes only execute, and only for group and others: r-x becomes r-- in both, "
                        u"giving rwxr--r--, 0744. The owner keeps rwx; 0700 would also need read removed, which "
                        u"go-rx would do."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"0644 (rw-r--r--)"},
            {0, u"0654 (rw-r-xr--)"},
            {0, u"0700 (rwx------)"},
            {1, u"0744 (rwxr--r--)"},
            {0, u"0755 (rwxr-xr-x)"},
        }},
        .diagram = u"",
    },
    // 79
    {
        .question = u"Under the Filesystem Hierarchy Standard, which directory holds the static files the boot "
                    u"loader needs, such as the kernel image and the initial RAM disk?",
        .explanation = {u"/boot holds the kernel (vmlinuz), the initial RAM disk and boot loader files, and is "
                        u"often a small partition of its own. /lib/modules holds loadable kernel modules, not "
                        u"the kernel image, and /usr/src holds source code."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"/lib/modules"},
            {1, u"/boot"},
            {0, u"/etc"},
            {0, u"/usr/src"},
            {0, u"/var/lib"},
            {0, u"/sbin"},
        }},
        .diagram = u"",
    },
    // 80
    {
        .question = u"On a Debian system, which UID does adduser give the first ordinary user account by "
                    u"default?",
        .explanation = {u"Debian's adduser numbers ordinary users from FIRST_UID=1000, and useradd uses UID_MIN "
                        u"1000 from /etc/login.defs; lower numbers are for root (0) and system accounts. 500 was "
                        u"the start on older Red Hat releases, and 65534 is nobody."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"100"},
            {0, u"500"},
            {1, u"1000"},
            {0, u"65534"},
        }},
        .diagram = u"",
    },
    // 81
    {
        .question = u"Which umask makes new files rw-r----- and new directories rwxr-x---?",
        .explanation = {u"The umask clears bits from the modes that programs ask for.",
                        u"New files start from 666 and new directories from 777.",
                        u"027 gives 640 (rw-r-----) files and 750 (rwxr-x---) directories.",
                        u"037 and 026 also give 640 files, but 740 and 751 directories.",
                        u"022 leaves read for others; 077 takes away all group access.",
                        u"750 is the wanted directory mode, not the mask that produces it."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"022"},
            {0, u"026"},
            {1, u"027"},
            {0, u"037"},
            {0, u"077"},
            {0, u"750"},
        }},
        .diagram = u"",
    },
    // 82
    {
        .question = u"Which command sets the setgid bit on the directory /srv/team and changes no other bit?",
        .explanation = special_bits_explanation,
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {1, u"chmod g+s /srv/team"},
            {0, u"chmod u+s /srv/team"},
            {0, u"chmod o+t /srv/team"},
            {0, u"chmod 1775 /srv/team"},
            {0, u"chmod 4775 /srv/team"},
        }},
        .diagram = u"",
    },
    // 83
    {
        .question = u"Which command clears the setuid bit of /usr/local/bin/tool and leaves every other bit as "
                    u"it is?",
        .explanation = special_bits_explanation,
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"chmod g-s /usr/local/bin/tool"},
            {0, u"chmod -t /usr/local/bin/tool"},
            {0, u"chmod u-x /usr/local/bin/tool"},
            {1, u"chmod u-s /usr/local/bin/tool"},
            {0, u"chmod 2755 /usr/local/bin/tool"},
        }},
        .diagram = u"",
    },
    // 84
    {
        .question = u"On a Debian system, which login shell do system accounts such as www-data get, so that "
                    u"nobody can log in to them interactively?",
        .explanation = {u"/usr/sbin/nologin prints a polite refusal and exits with a failure status, so a login to "
                        u"the account ends at once (/bin/false has the same effect). /bin/rbash is a restricted "
                        u"but still interactive shell, and /usr/bin/login is the program that starts login "
                        u"sessions."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"/bin/sh"},
            {0, u"/bin/rbash"},
            {1, u"/usr/sbin/nologin"},
            {0, u"/usr/bin/login"},
            {0, u"/sbin/init"},
        }},
        .diagram = u"",
    },
    // 85
    {
        .question = u"Which commands list the groups that user alice belongs to? Choose three.",
        .explanation = {u"groups alice and id -Gn alice print her group names, and id alice prints her UID, GID "
                        u"and all her groups with numbers. getent group alice shows only the group named alice, "
                        u"and whoami takes no user name: it prints the current effective user."},
        .clue = u"",
        .question_type = multi_answer,
        .answers = {{
            {1, u"groups alice"},
            {0, u"getent group alice"},
            {1, u"id alice"},
            {1, u"id -Gn alice"},
            {0, u"whoami alice"},
        }},
        .diagram = u"",
    },
    // 86
    {
        .question = u"A symbolic link is named link. Which command changes the owner of the link itself rather "
                    u"than of the file it points to?",
        .explanation = {u"chown -h (--no-dereference) acts on the symbolic link itself. By default chown follows "
                        u"the link and changes its target; -c only reports changes, and -L and -P choose how -R "
                        u"walks through links, so without -R they do not stop the link being followed."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"chown -L alice link"},
            {1, u"chown -h alice link"},
            {0, u"chown -P alice link"},
            {0, u"chown -c alice link"},
            {0, u"chown --dereference alice link"},
        }},
        .diagram = u"",
    },
    // 87
    {
        .question = u"ls -ld shows a directory as drwxrwxrwt. Which octal mode is that?",
        .explanation = {u"rwxrwxrwx is 777 and the t in the last position is the sticky bit, 1000, so the mode is "
                        u"1777, as on /tmp. A capital T (1776) would mean sticky without execute for others, and "
                        u"4777 or 2777 would show an s in the owner or group triplet."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"0777"},
            {0, u"1776"},
            {1, u"1777"},
            {0, u"2777"},
            {0, u"3777"},
            {0, u"4777"},
        }},
        .diagram = u"",
    },
    // 88
    {
        .question = u"Which directory is a virtual filesystem with one subdirectory for each running process, "
                    u"named by its process ID?",
        .explanation = {u"/proc is the proc pseudo-filesystem: /proc/1234 describes process 1234, and files such as "
                        u"/proc/cpuinfo describe the kernel and hardware. /sys (sysfs) shows devices and kernel "
                        u"objects, and /run holds runtime files such as PID files."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"/sys"},
            {0, u"/dev"},
            {0, u"/run"},
            {1, u"/proc"},
            {0, u"/var/run"},
            {0, u"/tmp"},
        }},
        .diagram = u"",
    },
    // 89
    {
        .question = u"Under the Filesystem Hierarchy Standard, which directory holds mount points for removable "
                    u"media such as USB sticks and optical discs?",
        .explanation = {u"The FHS gives /media to removable media, for example /media/cdrom or /media/usb. /mnt is "
                        u"for a filesystem that an administrator mounts for a while, and /dev holds the device "
                        u"files themselves, not mount points."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"/mnt"},
            {0, u"/dev"},
            {0, u"/run"},
            {0, u"/srv"},
            {0, u"/opt"},
            {1, u"/media"},
        }},
        .diagram = u"",
    },
    // 90
    {
        .question = u"What does the execute (x) permission allow on a directory?",
        .explanation = directory_bits_explanation,
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"Listing the names of the files in it"},
            {0, u"Creating and deleting files in it"},
            {0, u"Running the programs stored in it"},
            {1, u"Entering it and reaching files in it by name"},
        }},
        .diagram = u"",
    },
    // 91
    {
        .question = u"What does the read (r) permission allow on a directory?",
        .explanation = directory_bits_explanation,
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"Entering it and reaching files in it by name"},
            {0, u"Creating and deleting files in it"},
            {0, u"Reading the contents of every file in it"},
            {1, u"Listing the names of the files in it"},
        }},
        .diagram = u"",
    },
    // 92
    {
        .question = u"Which command makes bob an administrator of the group developers, so that he can add and "
                    u"remove its members with gpasswd?",
        .explanation = {u"gpasswd -A sets the list of a group's administrators, kept in /etc/gshadow; only root "
                        u"may set it. usermod -aG makes bob a plain member, gpasswd -d removes him and -M "
                        u"replaces the member list. usermod and groupmod have no -A option."},
        .clue = u"Group administrators are recorded in /etc/gshadow, and one tool manages them.",
        .question_type = single_answer,
        .answers = {{
            {0, u"usermod -aG developers bob"},
            {1, u"gpasswd -A bob developers"},
            {0, u"gpasswd -M bob developers"},
            {0, u"gpasswd -d bob developers"},
            {0, u"usermod -A bob developers"},
            {0, u"groupmod -A bob developers"},
        }},
        .diagram = u"",
    },
    // 93
    {
        .question = u"Which file holds the password ageing defaults, such as PASS_MAX_DAYS, that useradd writes "
                    u"into /etc/shadow for new accounts?",
        .explanation = {u"/etc/login.defs holds PASS_MAX_DAYS, PASS_MIN_DAYS and PASS_WARN_AGE (and UID_MIN, "
                        u"UMASK and more); they apply to accounts created afterwards. /etc/default/useradd holds "
                        u"the HOME, SHELL and SKEL defaults, and pwquality.conf sets password strength rules."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"/etc/default/useradd"},
            {0, u"/etc/adduser.conf"},
            {1, u"/etc/login.defs"},
            {0, u"/etc/security/pwquality.conf"},
        }},
        .diagram = u"",
    },
    // 94
    {
        .question = u"On a Debian system, which commands delete the account alice together with her home "
                    u"directory? Choose two.",
        .explanation = {u"userdel -r and deluser --remove-home remove the account, the home directory and the mail "
                        u"spool. Without those options both commands keep the home directory, and passwd -d only "
                        u"empties the password, leaving the account in place."},
        .clue = u"",
        .question_type = multi_answer,
        .answers = {{
            {0, u"userdel alice"},
            {1, u"userdel -r alice"},
            {1, u"deluser --remove-home alice"},
            {0, u"deluser alice"},
            {0, u"passwd -d alice"},
        }},
        .diagram = u"",
    },
    // 95
    {
        .question = u"Why does /usr/bin/passwd carry the setuid bit (-rwsr-xr-x, owned by root)?",
        .explanation = {u"/etc/shadow is writable only by root, so passwd runs with root's effective UID whoever "
                        u"starts it. Its own code then lets an ordinary user change only his own password; the "
                        u"setuid bit does not limit who may run it."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"So users cannot change other users' passwords"},
            {1, u"So users can write their new hash to /etc/shadow"},
            {0, u"So the hash is stored in the user's home"},
            {0, u"So only root is able to run the program"},
        }},
        .diagram = u"",
    },
    // 96
    {
        .question = u"Type a command that makes /bin/bash the login shell of the existing account alice.",
        .explanation = {u"chsh -s (--shell) and usermod -s (--shell) write the new shell into alice's line "
                        u"of /etc/passwd, and it applies from her next login. Root may give any account "
                        u"any shell; an ordinary user may change only her own, with chsh, and only to a "
                        u"shell listed in /etc/shells. useradd -s sets the shell only when it creates an "
                        u"account, and editing /etc/passwd by hand risks a typo that locks the account "
                        u"out."},
        .clue = u"The account exists already, so the tool that creates accounts is not the one.",
        .question_type = fill_in_the_blank,
        .answers = {{
            {1, u"chsh -s /bin/bash alice"},
            {1, u"chsh --shell /bin/bash alice"},
            {1, u"usermod -s /bin/bash alice"},
            {1, u"usermod --shell /bin/bash alice"},
            {1, u"sudo chsh -s /bin/bash alice"},
            {1, u"sudo usermod -s /bin/bash alice"},
        }},
        .diagram = u"",
    },
    // 97
    {
        .question = u"Which command prints a file's permission bits as an octal number, such as 644?",
        .explanation = {u"stat -c %a prints the access rights in octal (%A gives the rwx form). %U prints the "
                        u"owner's name, ls -n shows numeric UID and GID but symbolic permissions, and ls -o is a "
                        u"long listing without the group."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {1, u"stat -c %a file"},
            {0, u"stat -c %U file"},
            {0, u"ls -n file"},
            {0, u"ls -o file"},
        }},
        .diagram = u"",
    },
    // 98
    {
        .question = u"On a Debian system, which of these files can every user read? Choose two.",
        .explanation = {u"/etc/passwd and /etc/group are mode 644, because programs such as ls must map numeric "
                        u"IDs to names. /etc/shadow and /etc/gshadow hold password hashes and are mode 640, owned "
                        u"by root with the group shadow."},
        .clue = u"",
        .question_type = multi_answer,
        .answers = {{
            {1, u"/etc/passwd"},
            {0, u"/etc/shadow"},
            {1, u"/etc/group"},
            {0, u"/etc/gshadow"},
        }},
        .diagram = u"",
    },
    // 99
    {
        .question = u"Which statements about a user's primary group are true? Choose two.",
        .explanation = {u"The primary group is the GID in the fourth field of /etc/passwd, and new files get it as "
                        u"their group unless a setgid directory says otherwise. Membership through that GID needs "
                        u"no entry in the member list of /etc/group, and each user has exactly one primary "
                        u"group."},
        .clue = u"",
        .question_type = multi_answer,
        .answers = {{
            {0, u"It must be listed in the member field of /etc/group"},
            {1, u"Its GID is the fourth field of the user's /etc/passwd line"},
            {0, u"A user can have several primary groups at once"},
            {1, u"By default, new files the user creates get it as their group"},
        }},
        .diagram = u"",
    },
};

// Fails the build unless the array has exactly 50 rows, the count of 50 through 99 inclusive. The
// header gives this procedure the range 50-99 and gives load_questions_3 the range starting at
// 100. Adding a question here therefore also means moving the start index of every later file, and
// removing one leaves a gap, unless this check and those indices change together.
static_assert(std::size(questions) == 50);

} // namespace

// Second link of the loader chain. It runs after load_questions has filled 1-49, and only that
// procedure calls into it. Because it ends by calling load_questions_3, it returns only after
// every later link has run.
void load_questions_2()
{
    // The start index 50 must equal the number of the first row in questions. If it were 49, every
    // row would take the number one below the one its "// N" marker names.
    fill_range(50, questions);
    // Filling comes before this call so that rows 50-99 are already in place when the rest of the
    // chain runs. That includes load_questions_5, which the header says sets question_count last.
    load_questions_3();
}
