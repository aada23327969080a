#!/usr/bin/env bash
# Runs every benchmark and prints its figures; the run_benchmarks target
# calls it with the directory of the benchmark binaries. The start-up
# figures are taken twice: on the offscreen platform, and on xcb under
# Xvfb when xvfb-run is there.
set -euo pipefail
dir=$1

"$dir/bench_loader"
"$dir/bench_windows"
"$dir/startup_driver" "$dir/startup_probe" "$dir/bare_window" 20 offscreen
if command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x1024x24" \
        "$dir/startup_driver" "$dir/startup_probe" "$dir/bare_window" 30 xcb
else
    echo "xvfb-run is not installed: no start-up figure on xcb"
fi
