/*
 * Builds a constexpr table of fifty question_row entries and hands it to fill_range with the
 * starting number 150, after which load_questions_4 calls load_questions_5. Explanation texts used
 * by more than one row are declared once as named explanation_lines constants above the table, and
 * those rows refer to them by name. A static_assert after the table pins its row count. Everything
 * except load_questions_4 sits in an unnamed namespace, so the constants and the table have
 * internal linkage and their short names cannot collide with similarly named objects in the other
 * load_questions files.
 */
#include "load_questions.h"
#include "question_row.h"

// Questions 150 to 199: processes and signals, systemd and the boot,
// the journal, cron and at, packages (apt, dpkg, rpm, dnf), storage
// (partitions, mount, /etc/fstab, df, du, mkfs, swap) and networking
// (ip, ss, ping, /etc/hosts, name resolution).

namespace {
using namespace bank;

// Shared by 151 to 153: kill and the common signals.
constexpr explanation_lines signals = {
    u"With only a PID, kill sends SIGTERM (15), a request to exit that the program may catch to clean up "
    u"first. SIGKILL (9) cannot be caught, blocked or ignored: the kernel ends the process as soon as it "
    u"can (a process in uninterruptible sleep, D, goes only when that wait ends), so it is the last "
    u"resort. bash's kill sends it with -9, -KILL, -SIGKILL or -s KILL, names in any case, but reads "
    u"-sigkill as -s igkill (/bin/kill accepts it). SIGHUP (1), SIGINT (2, sent by Ctrl+C) and SIGQUIT "
    u"(3) can be caught or ignored."};

// Shared by 160 to 162: the running state and the boot setting of a unit.
constexpr explanation_lines unit_states = {
    u"systemctl start and stop change only whether a unit runs now; systemctl enable and disable change "
    u"only whether it starts at boot, by creating or removing the symlinks named in its [Install] "
    u"section. enable --now (or disable --now) does both in one step. systemctl is-enabled reports the "
    u"boot setting (enabled, disabled, static, masked), while is-active reports whether the unit is "
    u"running now. Changing a unit's state needs root, and the .service suffix may be left off."};

// Shared by 163 and 164: reading the journal.
constexpr explanation_lines journal = {
    u"journalctl prints the systemd journal, oldest entries first. -f (--follow) keeps printing new "
    u"entries as they are written, like tail -f. -b (--boot) keeps only the entries of the current "
    u"boot; -b 0 means the same, and -b -1 picks the boot before it. -r reverses the order, -e jumps "
    u"to the end in the pager, -k keeps only kernel messages and -x adds explanatory help texts."};

// Shared by 172 and 173: from a package to its files and back.
constexpr explanation_lines package_files = {
    u"dpkg -L (--listfiles) lists the files an installed package put on the system, and dpkg -S "
    u"(--search) works the other way round: it names the installed package that owns a path. Lower-case "
    u"-s is --status, which shows the state of a package given by name. All three are dpkg-query actions "
    u"that dpkg passes on, so dpkg-query takes them too. dpkg -c lists the contents of a .deb archive "
    u"file, not of an installed package, apt show describes a package from the package lists, and "
    u"apt-cache depends shows what it depends on."};

// Shared by 174 to 176: the time fields of a crontab line.
constexpr explanation_lines crontab_fields = {
    u"A crontab line has five time fields, then the command.",
    u"Field 1 is the minute (0-59), field 2 the hour (0-23).",
    u"Field 3 is the day of the month (1-31), field 4 the month (1-12 or jan-dec).",
    u"Field 5 is the day of the week (0-7 or sun-sat); both 0 and 7 mean Sunday.",
    u"An asterisk matches every value, and leading zeros are allowed (02 is 2).",
    u"So 30 2 * * * runs daily at 02:30, and 0 * * * * at minute 0 of every hour.",
    u"Writing the hour first is a common slip: in 2 30 * * * the 30 is an hour, so crontab rejects "
    u"it."};

// Shared by 178 and 179: refreshing the lists and upgrading.
constexpr explanation_lines apt_upgrades = {
    u"apt update only downloads fresh package lists from the sources in /etc/apt/sources.list and "
    u"/etc/apt/sources.list.d; it installs nothing, and it should run before an upgrade. apt upgrade "
    u"then installs the newer versions of installed packages, and may add new packages, but never "
    u"removes one; apt full-upgrade (apt-get dist-upgrade) also removes packages when the new "
    u"dependencies require it. apt autoremove removes packages that were installed only as "
    u"dependencies and are no longer needed."};

// Shared by 197 and 198: how ping works.
constexpr explanation_lines ping = {
    u"ping sends ICMP echo request messages and waits for echo replies. ICMP has no ports, so ping "
    u"uses neither TCP nor UDP, and ARP only maps IP addresses to MAC addresses on the local link. On "
    u"Linux, ping runs until interrupted unless -c N stops it after N requests or -w N after N seconds "
    u"(a deadline); -i sets the interval between requests, -s the payload size and -n turns off name "
    u"lookups for the replies."};

// Each row sets its fields with designated initializers in declaration order: question,
// explanation, clue, question_type, answers and diagram. In every answer pair, the first value is
// 1 for a correct choice and 0 for a wrong one. Rows of type fill_in_the_blank carry 1 on every
// entry, so each string lists an accepted spelling of the answer. In the multi_answer rows the
// number of 1 entries matches the count the question text asks for: two for 184, and three each
// for 191 and 199. Row 196 is the only one with a non-empty diagram, and its question and
// explanation describe the partitions shown in that image. A row that names a shared constant such
// as signals or unit_states shows exactly that text, so editing the constant changes every row
// that refers to it.
constexpr question_row questions[] = {
    // 150
    {
        .question = u"In the output of ps aux, a process shows Z in its STAT column. What does that mean?",
        .explanation = {u"Z marks a zombie: a process that has terminated but whose parent has not "
                        u"read its exit status.",
                        u"A zombie holds no memory and uses no CPU, only its process table entry.",
                        u"It cannot be killed, being dead: the parent must reap it, or exit so that the "
                        u"nearest subreaper (else PID 1) adopts and reaps it.",
                        u"D is uninterruptible sleep, usually waiting for disk or network I/O.",
                        u"T is stopped by a job-control signal such as SIGSTOP or SIGTSTP (Ctrl+Z).",
                        u"S is interruptible sleep until an event, and R is running or runnable."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"It is in uninterruptible sleep (I/O)"},
            {0, u"It was stopped by a job-control signal"},
            {0, u"It is asleep until an event wakes it"},
            {1, u"It has exited; its parent has not reaped it"},
        }},
        .diagram = u"",
    },
    // 151
    {
        .question = u"Which signal does the kill command send when you give it only a process ID, as in "
                    u"kill 4321?",
        .explanation = signals,
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"SIGHUP (1)"},
            {0, u"SIGINT (2)"},
            {0, u"SIGKILL (9)"},
            {1, u"SIGTERM (15)"},
        }},
        .diagram = u"",
    },
    // 152
    {
        .question = u"In bash, type the command that sends the signal SIGKILL to the process with PID 4321.",
        .explanation = signals,
        .clue = u"",
        .question_type = fill_in_the_blank,
        .answers = {{
            {1, u"kill -9 4321"},
            {1, u"kill -KILL 4321"},
            {1, u"kill -SIGKILL 4321"},
            {1, u"kill -s KILL 4321"},
            {1, u"kill -s SIGKILL 4321"},
            {1, u"kill -s 9 4321"},
        }},
        .diagram = u"",
    },
    // 153
    {
        .question = u"Which of these signals can a process neither catch, block nor ignore?",
        .explanation = signals,
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"SIGTERM"},
            {0, u"SIGHUP"},
            {0, u"SIGINT"},
            {1, u"SIGKILL"},
            {0, u"SIGQUIT"},
        }},
        .diagram = u"",
    },
    // 154
    {
        .question = u"In bash you pressed Ctrl+Z, and the command is now the shell's only job, job 1, "
                    u"stopped. Type the command that lets it go on running in the background.",
        .explanation = {u"bg resumes a stopped job in the background, as if it had been started with &. "
                        u"With no argument it takes the current job, which %%, %+ and here also %1 name. "
                        u"fg would bring the job back to the foreground instead, and jobs lists the "
                        u"shell's jobs with their numbers."},
        .clue = u"A job-control builtin; alone, it acts on the current job.",
        .question_type = fill_in_the_blank,
        .answers = {{
            {1, u"bg %1"},
            {1, u"bg %%"},
            {1, u"bg %+"},
            {1, u"bg"},
            {1, u"bg"},
        }},
        .diagram = u"",
    },
    // 155
    {
        .question = u"Which command sets the nice value of the already running process with PID 2100 "
                    u"to 10?",
        .explanation = {u"renice changes the nice value of running processes: -n gives the value and -p "
                        u"marks the IDs as process IDs (the default). nice only starts a new command with a "
                        u"given niceness, so nice -n 10 2100 would try to run a program named 2100. "
                        u"kill -10 sends signal 10 (SIGUSR1), and chrt sets real-time scheduling "
                        u"attributes, not the nice value."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {1, u"renice -n 10 -p 2100"},
            {0, u"nice -n 10 2100"},
            {0, u"kill -10 2100"},
            {0, u"chrt -p 10 2100"},
        }},
        .diagram = u"",
    },
    // 156
    {
        .question = u"Which command shows the routing table of a Linux host, including its default "
                    u"gateway?",
        .explanation = {u"ip route show (or ip r) prints the kernel routing table, and the line that starts "
                        u"with default via names the gateway. ip addr show lists the addresses on each "
                        u"interface, ip neigh show the neighbour (ARP) cache, ss -r only resolves names in "
                        u"its list of sockets, and hostname -I prints the host's own addresses."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"ip addr show"},
            {0, u"ip neigh show"},
            {0, u"ss -r"},
            {0, u"hostname -I"},
            {1, u"ip route show"},
        }},
        .diagram = u"",
    },
    // 157
    {
        .question = u"While top is running, which key sorts the process list by memory usage (%MEM)?",
        .explanation = {u"In top, Shift+M sorts by %MEM, Shift+P by %CPU (the default), Shift+T by "
                        u"cumulative CPU time (TIME+) and Shift+N by PID. Lower-case k is not a sort key: "
                        u"it asks for a PID and sends that process a signal."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"P"},
            {1, u"M"},
            {0, u"T"},
            {0, u"N"},
            {0, u"k"},
        }},
        .diagram = u"",
    },
    // 158
    {
        .question = u"Which ps command lists every process on the system in full format, including each "
                    u"process's parent PID (PPID)?",
        .explanation = {u"-e selects every process and -f adds the full-format columns UID, PID, PPID, C, "
                        u"STIME, TTY, TIME and CMD. Alone, -e lists every process without PPID, while -f "
                        u"and -l show PPID only for the processes of the current terminal. ps aux lists "
                        u"every process too, but its BSD user format (u) has no PPID column."},
        .clue = u"The user-oriented format that ps aux prints leaves PPID out.",
        .question_type = single_answer,
        .answers = {{
            {0, u"ps -e"},
            {0, u"ps -f"},
            {1, u"ps -ef"},
            {0, u"ps aux"},
            {0, u"ps -l"},
        }},
        .diagram = u"",
    },
    // 159
    {
        .question = u"On a systemd system, which command reports how long the last boot took, split into "
                    u"the time spent in the kernel and in user space?",
        .explanation = {u"systemd-analyze (the same as systemd-analyze time) prints a line such as "
                        u"Startup finished in 2.1s (kernel) + 9.8s (userspace), and systemd-analyze blame "
                        u"lists the units by the time they took to start. uptime and who -b tell how long "
                        u"or since when the system has been up, and last reboot lists past reboots, but none "
                        u"says how long booting took; systemctl is-system-running only reports the "
                        u"manager's state."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"uptime"},
            {1, u"systemd-analyze"},
            {0, u"who -b"},
            {0, u"last reboot"},
            {0, u"systemctl is-system-running"},
        }},
        .diagram = u"",
    },
    // 160
    {
        .question = u"On a Debian system, which command both starts cron.service now and makes it start at "
                    u"every boot?",
        .explanation = unit_states,
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"systemctl enable cron.service"},
            {0, u"systemctl start cron.service"},
            {0, u"systemctl restart cron.service"},
            {1, u"systemctl enable --now cron.service"},
            {0, u"systemctl unmask cron.service"},
        }},
        .diagram = u"",
    },
    // 161
    {
        .question = u"On a Debian system, cron.service is running. Type the systemctl command that "
                    u"deactivates it now, without changing whether it starts at the next boot.",
        .explanation = unit_states,
        .clue = u"",
        .question_type = fill_in_the_blank,
        .answers = {{
            {1, u"systemctl stop cron"},
            {1, u"systemctl stop cron.service"},
            {1, u"sudo systemctl stop cron"},
            {1, u"sudo systemctl stop cron.service"},
        }},
        .diagram = u"",
    },
    // 162
    {
        .question = u"On a Debian system, which command tells you whether cron.service is set to start at "
                    u"boot, whatever its state is right now?",
        .explanation = unit_states,
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {1, u"systemctl is-enabled cron.service"},
            {0, u"systemctl is-active cron.service"},
            {0, u"systemctl is-failed cron.service"},
            {0, u"systemctl list-jobs cron.service"},
            {0, u"systemctl cat cron.service"},
        }},
        .diagram = u"",
    },
    // 163
    {
        .question = u"Which journalctl option keeps journalctl running and prints new journal entries as "
                    u"they are written?",
        .explanation = journal,
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"-r"},
            {0, u"-e"},
            {0, u"-k"},
            {0, u"-x"},
            {1, u"-f"},
        }},
        .diagram = u"",
    },
    // 164
    {
        .question = u"Type the journalctl command that shows only the entries logged since the system last "
                    u"booted, that is, those of the current boot.",
        .explanation = journal,
        .clue = u"",
        .question_type = fill_in_the_blank,
        .answers = {{
            {1, u"journalctl -b"},
            {1, u"journalctl --boot"},
            {1, u"journalctl -b 0"},
            {1, u"journalctl -b0"},
            {1, u"journalctl --boot=0"},
        }},
        .diagram = u"",
    },
    // 165
    {
        .question = u"A crontab has no MAILTO line, and one of its jobs writes text to standard output. "
                    u"Where does cron send that output?",
        .explanation = {u"cron mails any output of a job to the owner of the crontab, or to the address in "
                        u"MAILTO if the crontab sets it; MAILTO=\"\" turns the mail off. Nothing appears on "
                        u"a terminal, because the job has none. On Debian, if no mail transfer agent is "
                        u"installed, cron logs that it discarded the output. To keep the output in a file, "
                        u"redirect it in the job itself, for example >> /var/log/myjob.log 2>&1."},
        .clue = u"cron keeps no file of its own for a job's output\u2026",
        .question_type = single_answer,
        .answers = {{
            {0, u"To the file /var/log/cron.log"},
            {0, u"To the terminal the owner is logged in on"},
            {0, u"To the system console, /dev/console"},
            {1, u"By mail to the owner of the crontab"},
            {0, u"To the file cron.out in the owner's home"},
        }},
        .diagram = u"",
    },
    // 166
    {
        .question = u"On a Debian system, which file holds system-wide cron jobs whose lines name, after "
                    u"the five time fields, the user that runs the command?",
        .explanation = {u"/etc/crontab, like the files in /etc/cron.d, has a sixth field, the user name, "
                        u"between the time fields and the command. A user's own crontab, kept under "
                        u"/var/spool/cron/crontabs and edited with crontab -e, has no user field. "
                        u"/etc/cron.allow only lists who may use crontab, /etc/anacrontab holds anacron's "
                        u"jobs and /etc/default/cron holds options for the cron daemon."},
        .clue = u"You edit it directly; crontab -e never touches it.",
        .question_type = single_answer,
        .answers = {{
            {0, u"/var/spool/cron/crontabs/root"},
            {0, u"/etc/cron.allow"},
            {0, u"/etc/anacrontab"},
            {0, u"/etc/default/cron"},
            {1, u"/etc/crontab"},
        }},
        .diagram = u"",
    },
    // 167
    {
        .question = u"On a Debian system you changed GRUB_TIMEOUT in /etc/default/grub. Which command must "
                    u"you run so that the change takes effect at the next boot?",
        .explanation = {u"GRUB reads /boot/grub/grub.cfg, which is generated from /etc/default/grub and the "
                        u"scripts in /etc/grub.d; update-grub regenerates it (it runs grub-mkconfig -o "
                        u"/boot/grub/grub.cfg). Red Hat-family systems use grub2-mkconfig for the same job. "
                        u"grub-install writes the boot loader itself to a disk, update-initramfs rebuilds "
                        u"the initial RAM disk, and daemon-reload and depmod deal with systemd units and "
                        u"kernel modules."},
        .clue = u"The boot loader reads a generated file, not the one you edited.",
        .question_type = single_answer,
        .answers = {{
            {0, u"grub-install /dev/sda"},
            {1, u"update-grub"},
            {0, u"update-initramfs -u"},
            {0, u"systemctl daemon-reload"},
            {0, u"depmod -a"},
        }},
        .diagram = u"",
    },
    // 168
    {
        .question = u"Which systemd target gives only a shell on the main console, without mounting other "
                    u"filesystems or starting even the most basic services?",
        .explanation = {u"emergency.target starts just an emergency shell on the main console: it pulls in "
                        u"no services and no mounts beyond the root filesystem, so usually only PID 1 and "
                        u"the shell run. rescue.target (the old single-user mode, runlevel 1) also mounts "
                        u"all local filesystems and starts the most basic services. sysinit.target and "
                        u"basic.target are steps of a normal boot, and multi-user.target and "
                        u"graphical.target are complete systems."},
        .clue = u"systemd also falls back to it when a required fsck fails.",
        .question_type = single_answer,
        .answers = {{
            {0, u"rescue.target"},
            {0, u"multi-user.target"},
            {0, u"basic.target"},
            {0, u"sysinit.target"},
            {0, u"graphical.target"},
            {1, u"emergency.target"},
        }},
        .diagram = u"",
    },
    // 169
    {
        .question = u"Which command queues commands to run once, as soon as the system's load average has "
                    u"dropped low enough?",
        .explanation = {u"batch reads commands just as at does, but instead of waiting for a time it waits "
                        u"until the load average drops below 1.5 (or the limit given to atd with -l). at "
                        u"now runs the job at once whatever the load, nice starts a command at once with a "
                        u"changed priority (only root may raise it), anacron runs periodic jobs counted in "
                        u"days, and nohup keeps a command running after you log out."},
        .clue = u"It comes in the same package as at.",
        .question_type = single_answer,
        .answers = {{
            {1, u"batch"},
            {0, u"at now"},
            {0, u"nice"},
            {0, u"anacron"},
            {0, u"nohup"},
        }},
        .diagram = u"",
    },
    // 170
    {
        .question = u"A laptop is switched off most nights. Which tool runs the daily jobs it missed once "
                    u"the machine is on again?",
        .explanation = {u"anacron does not assume the machine runs all the time: it keeps a timestamp per "
                        u"job and runs each job that has not run within its period.",
                        u"Its jobs are listed in /etc/anacrontab, each with a period (a number of days, "
                        u"@monthly or @yearly), a delay in minutes, an identifier and a command.",
                        u"cron runs a job only if the machine is up at that exact minute, and at and batch "
                        u"(run by atd) queue one-off jobs."},
        .clue = u"It works in whole days and keeps a timestamp per job.",
        .question_type = single_answer,
        .answers = {{
            {0, u"cron"},
            {0, u"at"},
            {1, u"anacron"},
            {0, u"batch"},
            {0, u"atd"},
        }},
        .diagram = u"",
    },
    // 171
    {
        .question = u"Which command reports the used and available space of each mounted filesystem?",
        .explanation = {u""},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"du"},
            {1, u"df"},
        }},
        .diagram = u"",
    },
    // 172
    {
        .question = u"On a Debian system, which command lists the files that the installed package "
                    u"coreutils put on the system?",
        .explanation = package_files,
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"dpkg -S coreutils"},
            {0, u"dpkg -c coreutils"},
            {1, u"dpkg -L coreutils"},
            {0, u"apt show coreutils"},
            {0, u"apt-cache depends coreutils"},
        }},
        .diagram = u"",
    },
    // 173
    {
        .question = u"On a Debian system, type the command that shows which installed package owns the "
                    u"file /etc/issue, with its option in the long form.",
        .explanation = package_files,
        .clue = u"",
        .question_type = fill_in_the_blank,
        .answers = {{
            {1, u"dpkg --search /etc/issue"},
            {1, u"dpkg-query --search /etc/issue"},
            {1, u"sudo dpkg --search /etc/issue"},
            {1, u"sudo dpkg-query --search /etc/issue"},
        }},
        .diagram = u"",
    },
    // 174
    {
        .question = u"Type the five time fields of a crontab line that runs a job every day at 02:30. "
                    u"Separate the fields with single spaces.",
        .explanation = crontab_fields,
        .clue = u"",
        .question_type = fill_in_the_blank,
        .answers = {{
            {1, u"30 2 * * *"},
            {1, u"30 02 * * *"},
        }},
        .diagram = u"",
    },
    // 175
    {
        .question = u"In the day-of-week field of a crontab line, which numbers stand for Sunday? Choose "
                    u"all that apply.",
        .explanation = crontab_fields,
        .clue = u"Look at the range of numbers the field accepts.",
        .question_type = single_answer,
        .answers = {{
            {1, u"0"},
            {1, u"7"},
        }},
        .diagram = u"",
    },
    // 176
    {
        .question = u"Type the five time fields of a crontab line that runs a job at minute 0 of every "
                    u"hour. Separate the fields with single spaces.",
        .explanation = crontab_fields,
        .clue = u"",
        .question_type = fill_in_the_blank,
        .answers = {{
            {1, u"0 * * * *"},
            {1, u"00 * * * *"},
        }},
        .diagram = u"",
    },
    // 177
    {
        .question = u"Which command lists the at jobs that are still waiting to run?",
        .explanation = {u"atq (the same as at -l) lists the pending jobs with their number, time, queue and "
                        u"owner; root sees the jobs of every user. atrm removes a job by its number, at -c "
                        u"prints the script a job will run, batch queues a new job, and crontab -l shows "
                        u"the repeating cron jobs, not at jobs."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"atrm"},
            {1, u"atq"},
            {0, u"batch"},
            {0, u"crontab -l"},
            {0, u"at -c"},
        }},
        .diagram = u"",
    },
    // 178
    {
        .question = u"On a Debian system, what does apt update do?",
        .explanation = apt_upgrades,
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"Installs newer versions of all packages"},
            {0, u"Upgrades apt itself to its newest version"},
            {1, u"Downloads fresh package lists from sources"},
            {0, u"Removes packages that are no longer needed"},
        }},
        .diagram = u"",
    },
    // 179
    {
        .question = u"On a Debian system, which command upgrades the installed packages and may also remove "
                    u"installed packages when the new versions' dependencies require it?",
        .explanation = apt_upgrades,
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {1, u"apt full-upgrade"},
            {0, u"apt upgrade"},
            {0, u"apt update"},
            {0, u"apt autoremove"},
            {0, u"apt install --only-upgrade"},
        }},
        .diagram = u"",
    },
    // 180
    {
        .question = u"On a Debian system, which command installs the file tool_1.2_amd64.deb from the "
                    u"current directory and also fetches any dependencies it is missing?",
        .explanation = {u"apt install accepts the path of a local .deb file (it must start with ./, ../ or "
                        u"/, hence ./) and resolves its dependencies from the configured sources. dpkg -i "
                        u"installs the file but fetches nothing: with dependencies missing it leaves the "
                        u"package unconfigured until apt-get -f install repairs it. dpkg --unpack only "
                        u"unpacks, and apt-get download fetches a package by name from the sources."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"dpkg -i tool_1.2_amd64.deb"},
            {0, u"apt-get download tool_1.2_amd64.deb"},
            {0, u"dpkg --unpack tool_1.2_amd64.deb"},
            {1, u"apt install ./tool_1.2_amd64.deb"},
        }},
        .diagram = u"",
    },
    // 181
    {
        .question = u"On a Red Hat-family system, which command lists every file that the installed package "
                    u"openssh-server put on the system?",
        .explanation = {u"rpm -q queries the database of installed packages, and -l lists a package's files. "
                        u"-i shows its description and version, -c lists only its configuration files, and "
                        u"-f works the other way round, from a file path to the package that owns it, so it "
                        u"expects a path, not a package name."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"rpm -qi openssh-server"},
            {1, u"rpm -ql openssh-server"},
            {0, u"rpm -qc openssh-server"},
            {0, u"rpm -qf openssh-server"},
        }},
        .diagram = u"",
    },
    // 182
    {
        .question = u"On a Red Hat-family system, which command finds the package that provides "
                    u"/usr/bin/dig, although that package is not installed yet?",
        .explanation = {u"dnf provides (also called whatprovides) searches the file lists of the packages in "
                        u"the enabled repositories, installed or not, and names the package, here "
                        u"bind-utils. rpm -qf answers the same question only for installed packages, rpm -ql "
                        u"lists the files of a package given by name, and dnf search looks for keywords in "
                        u"package names and summaries, not in file paths."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"rpm -qf /usr/bin/dig"},
            {0, u"dnf search /usr/bin/dig"},
            {0, u"rpm -ql /usr/bin/dig"},
            {1, u"dnf provides /usr/bin/dig"},
        }},
        .diagram = u"",
    },
    // 183
    {
        .question = u"Which command shows the IP addresses assigned to each network interface?",
        .explanation = {u"ip addr show (or ip a) lists every interface with its inet (IPv4) and inet6 "
                        u"addresses and their prefix lengths. ip link show lists the interfaces with their "
                        u"state and MAC address but no IP addresses, ip route show prints the routing table "
                        u"and ip neigh show the neighbour (ARP) cache."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"ip route show"},
            {0, u"ip link show"},
            {1, u"ip addr show"},
            {0, u"ip neigh show"},
        }},
        .diagram = u"",
    },
    // 184
    {
        .question = u"On a Debian system, which commands list the packages that are installed? Choose two.",
        .explanation = {u"dpkg -l lists the packages dpkg knows with a state column (ii means installed), "
                        u"and apt list --installed prints the installed packages with their versions. "
                        u"apt-cache pkgnames prints the name of every package apt knows from its lists, "
                        u"installed or not, apt-cache policy shows the priorities of the package sources, "
                        u"and apt-get check only verifies that dependencies are met."},
        .clue = u"",
        .question_type = multi_answer,
        .answers = {{
            {0, u"apt-cache pkgnames"},
            {1, u"dpkg -l"},
            {0, u"apt-cache policy"},
            {0, u"apt-get check"},
            {1, u"apt list --installed"},
        }},
        .diagram = u"",
    },
    // 185
    {
        .question = u"On a Red Hat-family system, what does rpm -Uvh tool-2.1-1.x86_64.rpm do?",
        .explanation = {u"-U (--upgrade) installs the package and removes any older installed version, so it "
                        u"works whether or not an older version is installed (it refuses if this version or "
                        u"a newer one already is); -v adds verbose output and -h prints hash marks "
                        u"(#####\u2026) as a progress bar. -F (--freshen) upgrades only packages of which an "
                        u"older version is installed, -e erases a package and -V verifies the installed "
                        u"files. Unlike dnf, rpm does not fetch missing dependencies."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {1, u"Installs it, or upgrades an older version"},
            {0, u"Upgrades it only if an older one is there"},
            {0, u"Removes the package, showing progress"},
            {0, u"Verifies the installed files of the package"},
        }},
        .diagram = u"",
    },
    // 186
    {
        .question = u"Which command lists only the listening TCP sockets, showing port numbers rather than "
                    u"service names?",
        .explanation = {u"In ss, -t selects TCP sockets, -l keeps only the listening ones and -n prints port "
                        u"numbers instead of service names. -u selects UDP instead, -a shows listening and "
                        u"established sockets together, -s prints only summary counts and -x selects Unix "
                        u"domain sockets. Adding -p, as root, shows the process behind each socket."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"ss -uln"},
            {0, u"ss -tan"},
            {0, u"ss -s"},
            {0, u"ss -xl"},
            {1, u"ss -tln"},
        }},
        .diagram = u"",
    },
    // 187
    {
        .question = u"Which command creates a new ext4 filesystem on the partition /dev/sdb1?",
        .explanation = {u"mkfs.ext4 (the same as mkfs -t ext4) writes a new, empty ext4 filesystem and "
                        u"destroys whatever the partition held. fsck.ext4 checks and repairs an existing "
                        u"filesystem, mount -t ext4 mounts an existing one, and tune2fs -j adds a journal "
                        u"to an existing ext2 filesystem."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"fsck.ext4 /dev/sdb1"},
            {1, u"mkfs.ext4 /dev/sdb1"},
            {0, u"mount -t ext4 /dev/sdb1"},
            {0, u"tune2fs -j /dev/sdb1"},
        }},
        .diagram = u"",
    },
    // 188
    {
        .question = u"Which file maps host names to IP addresses on the local machine, without asking a DNS "
                    u"server?",
        .explanation = {u""},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"/etc/resolv.conf"},
            {1, u"/etc/hosts"},
            {0, u"/etc/hostname"},
            {0, u"/etc/networks"},
        }},
        .diagram = u"",
    },
    // 189
    {
        .question = u"The partition /dev/sdb2 has already been prepared with mkswap. Which command starts "
                    u"using it as swap space right away?",
        .explanation = {u"swapon enables a prepared swap area at once, and swapon --show or free confirms it. "
                        u"mkswap only writes the swap signature (running it again gives the area a new "
                        u"UUID), swapoff disables swap, swaplabel shows or sets the label and UUID, and swap "
                        u"is never mounted. To enable it at every boot, add an /etc/fstab line with the type "
                        u"swap and the mount point none."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"mkswap /dev/sdb2"},
            {0, u"swapoff /dev/sdb2"},
            {0, u"swaplabel /dev/sdb2"},
            {1, u"swapon /dev/sdb2"},
            {0, u"mount -t swap /dev/sdb2 /swap"},
        }},
        .diagram = u"",
    },
    // 190
    {
        .question = u"Which command prints the total disk space used by the directory /var/log and "
                    u"everything below it, as one human-readable figure?",
        .explanation = {u"du adds up the space used by the files under a directory: -s prints only the total "
                        u"for each argument and -h uses units such as K, M and G. du -a lists every file as "
                        u"well, df -h reports the whole filesystem that holds /var/log, ls -lh shows each "
                        u"entry's size without going into subdirectories, and stat -c %s prints the size of "
                        u"the directory file itself."},
        .clue = u"df works per filesystem, not per directory.",
        .question_type = single_answer,
        .answers = {{
            {0, u"df -h /var/log"},
            {0, u"du -ah /var/log"},
            {0, u"ls -lh /var/log"},
            {0, u"stat -c %s /var/log"},
            {1, u"du -sh /var/log"},
        }},
        .diagram = u"",
    },
    // 191
    {
        .question = u"Which of these commands show the filesystems that are mounted right now? Choose three.",
        .explanation = {u"mount with no arguments and findmnt (as a tree) both list the current mounts, "
                        u"which the kernel itself publishes in /proc/mounts (/etc/mtab is a link to it). "
                        u"/etc/fstab only lists what should be mounted at boot or by mount -a: an entry "
                        u"there may not be mounted, and a mounted filesystem may have no entry."},
        .clue = u"",
        .question_type = multi_answer,
        .answers = {{
            {1, u"findmnt"},
            {1, u"mount"},
            {0, u"cat /etc/fstab"},
            {1, u"cat /proc/mounts"},
        }},
        .diagram = u"",
    },
    // 192
    {
        .question = u"Which command mounts all the filesystems listed in /etc/fstab that are not mounted "
                    u"yet, except those with the noauto option?",
        .explanation = {u"mount -a mounts every /etc/fstab entry not marked noauto and skips those already "
                        u"mounted, which makes it a safe test of a new fstab line before a reboot. mount -f "
                        u"only pretends (it does everything but the mount system call), -l adds labels to "
                        u"the list of mounts, and -r mounts read-only."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"mount -f"},
            {0, u"mount -l"},
            {1, u"mount -a"},
            {0, u"mount -r"},
        }},
        .diagram = u"",
    },
    // 193
    {
        .question = u"In the /etc/fstab line /dev/sdb1 /data ext4 defaults 0 2, what does the last field, "
                    u"the 2, set?",
        .explanation = {u"The sixth field (fs_passno) tells fsck in which order to check filesystems at boot: "
                        u"1 for the root filesystem, 2 for the others and 0 (or nothing) for no check. The "
                        u"fifth field is the old dump flag. The number of mounts between two checks is kept "
                        u"in the filesystem itself and set with tune2fs -c, and the order of mounting does "
                        u"not depend on this field."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"Whether the dump program backs it up"},
            {0, u"The number of mounts between two checks"},
            {0, u"The order in which it is mounted at boot"},
            {1, u"The order of the fsck check at boot"},
        }},
        .diagram = u"",
    },
    // 194
    {
        .question = u"Which command prints the UUID and filesystem type of /dev/sdb1, ready to be copied "
                    u"into /etc/fstab?",
        .explanation = {u"blkid reads the signature on the device and prints its UUID and TYPE (and LABEL, "
                        u"if set), as in UUID=\"...\" TYPE=\"ext4\"; lsblk -f shows the same data as a "
                        u"tree. df -T shows only the type, and only of a mounted filesystem, fdisk -l shows "
                        u"partition tables and sizes, and partprobe only tells the kernel about changed "
                        u"partition tables."},
        .clue = u"It reads the signature stored on the device itself.",
        .question_type = single_answer,
        .answers = {{
            {1, u"blkid /dev/sdb1"},
            {0, u"df -T /dev/sdb1"},
            {0, u"fdisk -l /dev/sdb1"},
            {0, u"partprobe /dev/sdb1"},
        }},
        .diagram = u"",
    },
    // 195
    {
        .question = u"Which file decides whether the system looks a host name up in /etc/hosts before it "
                    u"asks DNS?",
        .explanation = {u"The hosts: line of /etc/nsswitch.conf lists the sources in order, so hosts: files "
                        u"dns means /etc/hosts first, then DNS. /etc/resolv.conf names the DNS servers and "
                        u"search domains, /etc/hostname holds the machine's own name and /etc/services maps "
                        u"service names to port numbers. getent hosts NAME looks a name up in that order."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {1, u"/etc/nsswitch.conf"},
            {0, u"/etc/resolv.conf"},
            {0, u"/etc/hostname"},
            {0, u"/etc/services"},
        }},
        .diagram = u"",
    },
    // 196
    {
        .question = u"The diagram shows the disk /dev/sda of a server. Which /etc/fstab line mounts the "
                    u"partition that the diagram shows as /home?",
        .explanation = {u"The diagram puts /home on the fifth partition, /dev/sda5, formatted as ext4, so "
                        u"the line needs that device and that type. /dev/sda4 holds /var on xfs and "
                        u"/dev/sda3 is the swap partition, and mounting sda5 as xfs fails because its "
                        u"filesystem is ext4. On a real server UUID= is safer than a device name, which can "
                        u"change when disks are added."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"/dev/sda4 /home ext4 defaults 0 2"},
            {1, u"/dev/sda5 /home ext4 defaults 0 2"},
            {0, u"/dev/sda5 /home xfs defaults 0 2"},
            {0, u"/dev/sda3 /home ext4 defaults 0 2"},
        }},
        .diagram = u"196.gif",
    },
    // 197
    {
        .question = u"On Linux, which ping option makes ping stop after it has sent a given number of echo "
                    u"requests?",
        .explanation = ping,
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"-i"},
            {0, u"-s"},
            {0, u"-n"},
            {1, u"-c"},
        }},
        .diagram = u"",
    },
    // 198
    {
        .question = u"Which protocol carries the echo request and echo reply messages that ping sends and "
                    u"receives?",
        .explanation = ping,
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"UDP"},
            {0, u"TCP"},
            {1, u"ICMP"},
            {0, u"ARP"},
        }},
        .diagram = u"",
    },
    // 199
    {
        .question = u"Which of these commands send their query straight to a DNS server, without looking in "
                    u"/etc/hosts? Choose three.",
        .explanation = {u"dig, host and nslookup are DNS tools: they query the servers named in "
                        u"/etc/resolv.conf (or one given on the command line) directly, so an /etc/hosts "
                        u"entry does not change their answer. getent hosts resolves a name the way other "
                        u"programs do, through the sources on the hosts: line of /etc/nsswitch.conf, so it "
                        u"does read /etc/hosts."},
        .clue = u"",
        .question_type = multi_answer,
        .answers = {{
            {1, u"dig www.example.com"},
            {0, u"getent hosts www.example.com"},
            {1, u"host www.example.com"},
            {1, u"nslookup www.example.com"},
        }},
        .diagram = u"",
    },
};

// std::size yields the element count of the array at compile time, so adding or removing a row
// stops the build here instead of shifting numbers silently. The count of 50 matches the numbering
// in the row comments: the first row is 150, so the last is 150 + 50 - 1 = 199. Any change to the
// number of rows needs this value, and the row comments, updated together.
static_assert(std::size(questions) == 50);

} // namespace

// The only name in this file visible outside it, and it does its work in a fixed order. It first
// passes this file's table to fill_range with 150, the number of the first row. It then calls
// load_questions_5, so a single call here also runs that loader afterwards.
void load_questions_4()
{
    // The 150 passed here must agree with the row comments and with the static_assert above. The
    // first row is numbered 150 and the array holds 50 rows, which together give the range 150 to
    // 199. Changing either the start or the row count without the other breaks that agreement.
    fill_range(150, questions);
    // Called only after fill_range has finished with this file's table. The loaders therefore run
    // as a chain, each one handling its own rows before calling the next.
    load_questions_5();
}
