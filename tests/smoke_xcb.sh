#!/usr/bin/env bash
# Starts the real program on the xcb platform under Xvfb, waits until the
# welcome window is mapped, closes it with its close box, and expects the
# program to end with status 0.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
export program here
exec xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    QT_QPA_PLATFORM=xcb "$program" &
    pid=$!
    python3 "$here/x11_close.py" "Linux Exam Prep" 20 || { kill $pid; exit 1; }
    for _ in $(seq 100); do
        kill -0 $pid 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 $pid 2>/dev/null; then echo "the program did not end"; kill $pid; exit 1; fi
    wait $pid
    status=$?
    echo "program ended with status $status"
    exit $status
'
