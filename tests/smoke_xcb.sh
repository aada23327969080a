#!/usr/bin/env bash
# Starts the real program on the xcb platform under Xvfb.
#   smoke_xcb.sh PROGRAM          no window manager: waits until the welcome
#                                 window is mapped, closes it with its close
#                                 box, and expects the program to end with
#                                 status 0
#   smoke_xcb.sh PROGRAM openbox WITH_EXHIBITS
#                                 under openbox: x11_desktop.py drives the
#                                 windows through the window manager;
#                                 WITH_EXHIBITS is the program with a bank
#                                 whose questions name an exhibit file
set -euo pipefail
program=$1
with_exhibits=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
export program with_exhibits here

if [[ "${2:-}" == openbox ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
        openbox --sm-disable >/dev/null 2>&1 &
        wm=$!
        status=0
        python3 -u "$here/x11_desktop.py" "$program" "$here/../assets" "$with_exhibits" || status=$?
        kill $wm 2>/dev/null
        exit $status
    '
fi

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
