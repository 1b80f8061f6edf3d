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

# A server whose new player has the introduction behind them and no login gifts to close.
mkdir -p "$out/data"
exec {server}< <(exec "$root/build/${TAMSEL_PRESET:-release}/bin/tamsel-devserver" --data "$out/data/server" \
    --switch introduction off --switch login-rewards off 2>"$out/server.txt")
server_pid=$!
read -r -t 60 -u "$server" gate || fail "The development server did not start; see $out/server.txt."

"$root/play" --gate "$gate" --data "$out/data" --window "$size" --frame-rate 1 </dev/null >"$out/log.txt" 2>&1 &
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
# click X Y SECONDS NAME: a press of a tenth of a second at a point of the canvas, then a screenshot after SECONDS.
click() {
    local x y
    read -r x y < <(canvas_point "$window" "$1" "$2")
    xdotool mousemove --window "$window" "$x" "$y" mousedown 1 sleep 0.1 mouseup 1
    stamp "click $4"
    sleep "$3"
    import -window "$window" "$out/$(printf %02d "$n")-$4.png" 2>/dev/null
    n=$((n + 1))
}

say "Playing the opening demo in a $size window"
until_log "gate server success" 60
sleep 3
click 375 764 1 guest
until_log "need download" 60
sleep 2
click 375 662 1 voices
click 375 921 1 ok
until_log "download finish" 120
sleep 6
click 375 667 8 title
click 686 554 2 menu
click 586 915 2 help
click 375 1008 4 opening
stamp "demo begins"
# The panels lie in the world, below the middle of the screen: the middle one of the row, the zigzag's left end and a
# petal of the flower. Each wave takes its tap once it has landed.
click 375 720 3 row
click 144 687 3 zigzag
click 475 663 2 flower
import -window "$window" "$out/$(printf %02d "$n")-logo.png" 2>/dev/null
n=$((n + 1))
sleep 4
import -window "$window" "$out/$(printf %02d "$n")-closing.png" 2>/dev/null
n=$((n + 1))
sleep 4
stamp "demo ends"
click 375 1124 3 home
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
run.phase("opening demo", run.steps["demo begins"], run.steps["demo ends"], whole=True)
PYTHON
cat "$out/summary.txt"
