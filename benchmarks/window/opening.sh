#!/usr/bin/env bash
# Plays the opening demo in a real window on a virtual display with Mesa's software renderer, by the mouse, and tells
# the window's frames a second while it plays. The player opens it from home's help window and clears its three waves
# with a click each; the studio's logo and the closing bomb follow, and "Back home" leads home. Everything goes to
# build/window-opening (or $1): steps.txt, log.txt, the screenshots and summary.txt.
#   benchmarks/window/opening.sh [FOLDER]     with SIZE=540x960 by default
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/build/window-opening}
size=${SIZE:-540x960}
source "$root/benchmarks/window/run.sh"

# A server whose new player has the introduction behind them and no login gifts to close.
run_server introduction off login-rewards off
open_window "$out/log.txt"
stamp "window"
sample_memory

say "Playing the opening demo in a $size window"
sign_in_as_guest
step 375 667 8 title
step 686 554 2 menu
step 586 915 2 help
step 375 1008 4 opening
stamp "demo begins"
# The panels lie in the world, below the middle of the screen: the middle one of the row, the zigzag's left end and a
# petal of the flower. Each wave takes its tap once it has landed.
step 375 720 3 row
step 144 687 3 zigzag
step 475 663 2 flower
shot logo
sleep 4
shot closing
sleep 4
stamp "demo ends"
step 375 1124 3 home
run_end
kill "$sampler" 2>/dev/null

summarise <<'PYTHON'

run = report.Run(out)
run.phase("opening demo", run.steps["demo begins"], run.steps["demo ends"], whole=True)
PYTHON
cat "$out/summary.txt"
