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

# A server whose new player has the introduction behind them, no login gifts to close and every quest open, on a day
# while the Bell Tower runs (the journeys' day); its clock runs on from there, the client's is the machine's.
mkdir -p "$out/data"
exec {server}< <(FAKETIME_DONT_FAKE_MONOTONIC=1 exec faketime -f "@2026-01-05 12:00:00" \
    "$root/build/${TAMSEL_PRESET:-release}/bin/tamsel-devserver" --data "$out/data/server" \
    --switch introduction off --switch login-rewards off --switch open-quests on 2>"$out/server.txt")
server_pid=$!
read -r -t 60 -u "$server" gate || fail "The development server did not start; see $out/server.txt."

"$root/play" --gate "$gate" --data "$out/data" --window "$size" --frame-rate 1 --scene EventTowerMap </dev/null \
    >"$out/log.txt" 2>&1 &
play=$!
window=''
for ((i = 0; i < 600; i++)); do
    window=$(xdotool search --onlyvisible --name '^Tamsel$' 2>/dev/null | head -n 1) && [[ -n $window ]] && break
    sleep 0.1
done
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
    import -window "$window" "$out/$(printf %02d "$n")-$1.png" 2>/dev/null
    n=$((n + 1))
}
# click X Y SECONDS NAME: a press of a tenth of a second at a point of the canvas, then a screenshot after SECONDS.
click() {
    local x y
    read -r x y < <(canvas_point "$window" "$1" "$2")
    xdotool mousemove --window "$window" "$x" "$y" mousedown 1 sleep 0.1 mouseup 1
    stamp "click $4"
    sleep "$3"
    shot "$4"
}
# drag FROM_Y TO_Y: a finger down the middle of the tower, moved in twenty steps over a second, and lifted.
drag() {
    local x y0 y1 y step
    read -r x y0 < <(canvas_point "$window" 375 "$1")
    read -r _ y1 < <(canvas_point "$window" 375 "$2")
    xdotool mousemove --window "$window" "$x" "$y0" mousedown 1
    for ((step = 1; step <= 20; step++)); do
        y=$((y0 + (y1 - y0) * step / 20))
        xdotool mousemove --window "$window" "$x" "$y" sleep 0.05
    done
    xdotool mouseup 1
}

say "Scrolling the Bell Tower in a $size window"
until_log "gate server success" 60
sleep 3
click 375 764 1 guest
until_log "need download" 60
sleep 2
click 375 662 1 voices
click 375 921 1 ok
until_log "download finish" 120
sleep 6
click 375 667 6 title
click 684 60 1.5 skip
click 513 766 4 yes
click 375 774 2 reward
stamp "scroll begins"
# Up the screen scrolls down the tower, to its foot; down the screen back to its roof.
for ((round = 0; round < 3; round++)); do
    drag 1000 350
    drag 1000 350
    sleep 1
    shot "foot-$round"
    drag 350 1000
    drag 350 1000
    sleep 1
    shot "roof-$round"
done
stamp "scroll ends"
kill "$client" 2>/dev/null
wait "$play"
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
