#!/usr/bin/env bash
# Scrolls the Bell Tower of every floor in a real window on a virtual display with Mesa's software renderer, and tells
# the window's frames a second while the tower is dragged from its roof to its foot and back, and while it coasts.
# The game opens on the tower after the login; its foot's story plays first and is skipped, and its first-clear reward
# is closed. Everything goes to build/window-tower (or $1): steps.txt, log.txt, the screenshots and summary.txt.
#   benchmarks/window/tower.sh [FOLDER]     with SIZE=540x960 by default
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/build/window-tower}
size=${SIZE:-540x960}
source "$root/benchmarks/window/run.sh"

# A server whose new player has the introduction behind them, no login gifts to close and every quest open.
run_server introduction off login-rewards off open-quests on
open_window "$out/log.txt" --scene EventTowerMap
stamp "window"
sample_memory

say "Scrolling the Bell Tower in a $size window"
sign_in_as_guest
step 375 667 6 title
step 684 60 1.5 skip
step 513 766 4 yes
step 375 774 2 reward
stamp "scroll begins"
# Up the screen scrolls down the tower, to its foot; down the screen back to its roof.
for ((round = 0; round < 3; round++)); do
    drag "$window" 375 1000 375 350
    drag "$window" 375 1000 375 350
    sleep 1
    shot "foot-$round"
    drag "$window" 375 350 375 1000
    drag "$window" 375 350 375 1000
    sleep 1
    shot "roof-$round"
done
stamp "scroll ends"
run_end
kill "$sampler" 2>/dev/null

summarise <<'PYTHON'

run = report.Run(out)
run.phase("the tower scrolled", run.steps["scroll begins"], run.steps["scroll ends"], whole=True)
PYTHON
cat "$out/summary.txt"
