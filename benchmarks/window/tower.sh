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
source "$root/scripts/common.sh"
source "$root/scripts/window.sh"
rm -rf "$out"
mkdir -p "$out"

start_display "$out" 1280x1280
xvfb=$display_pid
export LIBGL_ALWAYS_SOFTWARE=1

start=$(date +%s.%N)
since() { echo "$(date +%s.%N) - $1" | bc; }
stamp() { printf '%6.1f %s\n' "$(since "$start")" "$*" >>"$out/steps.txt"; }

# A server whose new player has the introduction behind them, no login gifts to close and every quest open.
mkdir -p "$out/data"
exec {server}< <(exec "$root/build/${TAMSEL_PRESET:-release}/bin/tamsel-devserver" --data "$out/data/server" \
    --switch introduction off --switch login-rewards off --switch open-quests on 2>"$out/server.txt")
server_pid=$!
read -r -t 60 -u "$server" gate || fail "The development server did not start; see $out/server.txt."

open_game "$out/log.txt" --gate "$gate" --data "$out/data" --window "$size" --frame-rate 1 --scene EventTowerMap
[[ -n $window ]] || fail "No window came up; see $out/log.txt."
client=$(xdotool getwindowpid "$window")
stamp "window"

until_log() {
    for ((i = 0; i < $2 * 4; i++)); do
        grep -q "$1" "$out/log.txt" && return 0
        sleep 0.25
    done
    stamp "no \"$1\" in the log"
}

n=0
shot() {
    window_shot "$window" "$out/$(printf %02d "$n")-$1.png"
    n=$((n + 1))
}
# step X Y SECONDS NAME: a click at a point of the canvas, then a screenshot after SECONDS.
step() {
    click "$window" "$1" "$2"
    stamp "click $4"
    sleep "$3"
    shot "$4"
}

say "Scrolling the Bell Tower in a $size window"
until_log "gate server success" 60
sleep 3
step 375 764 1 guest
until_log "need download" 60
sleep 2
step 375 662 1 voices
step 375 921 1 ok
until_log "download finish" 120
sleep 6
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
kill "$client" 2>/dev/null
wait "$play_pid"
kill "$xvfb" "$server_pid" 2>/dev/null
wait "$xvfb" 2>/dev/null

python3 - "$out" "$root/benchmarks/window" >"$out/summary.txt" <<'PYTHON'
import sys
out = sys.argv[1]
sys.dont_write_bytecode = True
sys.path.insert(0, sys.argv[2])
import report

run = report.Run(out)
run.phase("the tower scrolled", run.steps["scroll begins"], run.steps["scroll ends"], whole=True)
PYTHON
cat "$out/summary.txt"
