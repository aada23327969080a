#!/usr/bin/env bash
# The real program on the xcb platform under Xvfb, where no program owns the
# clipboard or the primary selection: a middle click, Ctrl+V and Shift+Insert
# into the agreement text and into the title line paste nothing, and the
# program runs on until "Exit" ends it with status 0.
set -euo pipefail
program=$1
export program
exec xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -u
    QT_QPA_PLATFORM=xcb "$program" &
    pid=$!
    fail() { echo "$1"; kill $pid 2>/dev/null; exit 1; }
    alive() { sleep 0.5; kill -0 $pid 2>/dev/null || { wait $pid; fail "the program died (status $?) after: $1"; }; }

    window=$(timeout 20 xdotool search --sync --onlyvisible --name "Linux Exam Prep" | head -1) ||
        fail "no welcome window"
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # A point of the window, in the twips of its design (9195 x 6045).
    at() { xdotool mousemove $((X + WIDTH * $1 / 9195)) $((Y + HEIGHT * $2 / 6045)); }

    at 2000 5000; xdotool click 2;                 alive "middle click in the agreement text"
    xdotool click 1 key ctrl+v;                    alive "Ctrl+V in the agreement text"
    xdotool key shift+Insert;                      alive "Shift+Insert in the agreement text"
    at 2000 3560; xdotool click 2;                 alive "middle click in the title line"
    xdotool click 1 key ctrl+v shift+Insert;       alive "Ctrl+V and Shift+Insert in the title line"

    at 8340 4980; xdotool click 1                  # "Exit"
    for _ in $(seq 100); do
        kill -0 $pid 2>/dev/null || break
        sleep 0.1
    done
    kill -0 $pid 2>/dev/null && fail "the program did not end"
    status=0
    wait $pid || status=$?
    echo "program ended with status $status"
    exit $status
'
