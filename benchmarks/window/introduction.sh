#!/usr/bin/env bash
# The introduction's laboratory in a real window on a virtual display with Mesa's software renderer: a new player made
# by the pilot plays the opening battle and quits as the laboratory opens; the window then starts the laboratory anew
# from the title, clicks through the talk, answers the download without voices, talks on, and walks both ways while the
# data comes. The window says every second how many frames it showed and the longest gap between two. Everything goes
# to build/window-introduction (or $1): pilot.txt, steps.txt, log.txt, a screenshot after each step, summary.txt.
#   benchmarks/window/introduction.sh [FOLDER]     with SIZE=540x960 by default
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/build/window-introduction}
size=${SIZE:-540x960}
source "$root/scripts/common.sh"
source "$root/scripts/window.sh"
source "$root/benchmarks/window/sampling.sh"
rm -rf "$out"
mkdir -p "$out"

say "Making a player who has fought the opening battle"
{
    sed -n '/^switch login-rewards off$/,/^timeout 30$/p' "$root/tests/journeys/introduction.journey" | grep -v '^#'
    printf 'wait scene Introduction\nwait 1\n'
} >"$out/player.pilot"
"$root/play" --pilot "$out/player.pilot" --data "$out/data" >"$out/pilot.txt" 2>&1 ||
    fail "The pilot could not make the player: see $out/pilot.txt"

start_display "$out" 1280x1280
xvfb=$display_pid
export LIBGL_ALWAYS_SOFTWARE=1

start=$(date +%s.%N)
since() { echo "$(date +%s.%N) - $1" | bc; }
stamp() { printf '%6.1f %s\n' "$(since "$start")" "$*" >>"$out/steps.txt"; }

"$root/play" --data "$out/data" --window "$size" --frame-rate 1 </dev/null >"$out/log.txt" 2>&1 &
play=$!
window=''
for ((i = 0; i < 600; i++)); do
    window=$(xdotool search --onlyvisible --name '^Tamsel$' 2>/dev/null | head -n 1) && [[ -n $window ]] && break
    sleep 0.1
done
client=$(xdotool getwindowpid "$window")
stamp "window"
sample_memory

n=0
shot() {
    import -window "$window" "$out/$(printf %02d "$n")-$1.png" 2>/dev/null
    n=$((n + 1))
}
to() {
    local x y
    read -r x y < <(canvas_point "$window" "$1" "$2")
    xdotool mousemove --window "$window" "$x" "$y"
}
# click X Y SECONDS NAME: a press of a tenth of a second at a point of the canvas, then a screenshot after SECONDS.
click() {
    to "$1" "$2"
    xdotool mousedown 1 sleep 0.1 mouseup 1
    stamp "click $4"
    sleep "$3"
    shot "$4"
}
# walk TO_X SECONDS: the finger goes down in the middle, slides there and stays down that long.
walk() {
    to 375 1000
    xdotool mousedown 1
    for x in $(seq 375 $((($1 - 375) / 8)) "$1"); do
        to "$x" 1000
        sleep 0.03
    done
    sleep "$2"
    xdotool mouseup 1
    stamp "walked to $1"
    sleep 1
    shot "walk-$1"
}

say "The laboratory in a $size window"
sleep 8
click 375 667 5 title
stamp "laboratory begins"
for ((line = 1; line <= 8; line++)); do
    click 375 1000 1.5 "talk-$line"
done
stamp "download begins"
click 375 766 1 without-voices
click 375 921 2 ok
for ((line = 1; line <= 6; line++)); do
    click 375 1000 1.5 "talk-on-$line"
done
stamp "walk begins"
walk 700 3
walk 60 3
walk 700 2
sleep 3
shot "laboratory"
stamp "laboratory ends"
kill "$client" 2>/dev/null
wait "$play"
kill "$sampler" "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null

python3 - "$out" "$root/benchmarks/window" >"$out/summary.txt" <<'PYTHON'
import sys
out = sys.argv[1]
sys.dont_write_bytecode = True
sys.path.insert(0, sys.argv[2])
import report

run = report.Run(out)
steps = run.steps
run.phase("the laboratory, whole", steps["laboratory begins"], steps["laboratory ends"], whole=True)
run.phase("its talk", steps["laboratory begins"], steps["download begins"], whole=True)
run.phase("the download's window and the talk after it", steps["download begins"], steps["walk begins"], whole=True)
run.phase("the walk", steps["walk begins"], steps["laboratory ends"], whole=True)
PYTHON
cat "$out/summary.txt"
