#!/usr/bin/env bash
# The ten draw in a real window on a virtual display with Mesa's software renderer: a player made by the pilot (past
# the introduction, at home) opens the draws, draws ten, strokes the lever, taps through the reveals and skips to
# the prize window. The window says every second how many frames it showed and the longest gap between
# two. Everything goes to build/window-draw (or $1): steps.txt, log.txt, a screenshot after each step, summary.txt.
#   benchmarks/window/draw.sh [FOLDER]     with SIZE=540x960 by default
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/build/window-draw}
size=${SIZE:-540x960}
source "$root/scripts/common.sh"
source "$root/scripts/window.sh"
source "$root/benchmarks/window/sampling.sh"
rm -rf "$out"
mkdir -p "$out"

say "Making a player"
"$root/play" --pilot - --data "$out/data" >"$out/pilot.txt" 2>&1 <<'PILOT' || fail "The pilot could not make the player: see $out/pilot.txt"
switch introduction off
wait "Start as a guest"
tap "Start as a guest"
wait scene Title
tap "Without voices"
tap "OK"
wait "TAP TO START"
tap over "TAP TO START"
wait scene Home
wait "Daily Bonus"
wait 1.5
tap over 375,1200
wait "Welcome Aboard"
wait 1.5
tap over 375,1200
tap "OK"
wait "This page is on the web."
tap Dismiss
wait 2
tree
PILOT

start_display "$out" 1280x1280
xvfb=$display_pid
export LIBGL_ALWAYS_SOFTWARE=1

start=$(date +%s.%N)
since() { echo "$(date +%s.%N) - $1" | bc; }
# Each step also goes to clock.txt by the system's monotonic clock, which perf.data's samples carry.
stamp() {
    printf '%6.1f %s\n' "$(since "$start")" "$*" >>"$out/steps.txt"
    printf '%s %s\n' "$(awk '{print $1}' /proc/uptime)" "$*" >>"$out/clock.txt"
}

# open_window LOG: starts ./play and sets window and client once its window shows.
open_window() {
    "$root/play" --data "$out/data" --window "$size" --frame-rate 1 </dev/null >"$1" 2>&1 &
    play=$!
    window=''
    for ((i = 0; i < 600; i++)); do
        window=$(xdotool search --onlyvisible --name '^Tamsel$' 2>/dev/null | head -n 1) && [[ -n $window ]] && break
        sleep 0.1
    done
    client=$(xdotool getwindowpid "$window")
}

close_window() {
    kill "$client" 2>/dev/null
    wait "$play"
}

n=0
shot() {
    import -window "$window" "$out/$(printf %02d "$n")-$1.png" 2>/dev/null
    n=$((n + 1))
}
# to X Y: moves the mouse to a point of the canvas.
to() {
    local x y
    read -r x y < <(canvas_point "$window" "$1" "$2")
    xdotool mousemove --window "$window" "$x" "$y"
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

# The window's clock is a day past the pilot's: a first start shows the day's login bonus, the welcome gift, the
# passport gift and then the notices, each closed in turn, so that the second comes straight to home.
say "The day's gifts in a $size window"
open_window "$out/day-log.txt"
sleep 8
click 375 667 8 title
click 375 1191 3 daily-bonus
click 375 739 5 welcome-bonus
click 375 739 4 passport
click 375 797 4 notices
close_window

say "Drawing ten in a $size window"
open_window "$out/log.txt"
stamp "window"
sample_memory
# With PROFILE=1 the client's processor time is sampled into perf.data; the steps' times are perf's clock too.
if [[ ${PROFILE:-} == 1 ]]; then
    perf record -F 499 -g -k CLOCK_MONOTONIC -p "$client" -o "$out/perf.data" >"$out/perf.txt" 2>&1 &
    profiler=$!
fi
sleep 8
click 375 667 8 title
click 608 1280 6 gacha
# The first page of the crew draws ten for 500 gems.
click 375 1110 2 draw-ten
click 514 818 3 yes
stamp "lever begins"
to 375 688
xdotool mousedown 1
for y in 720 760 800 828 860 900 940 968 1000 1040 1080 1108 1140 1180 1220 1248; do
    to 375 "$y"
    sleep 0.04
done
stamp "release"
xdotool mouseup 1
sleep 1.5
shot first-reveal
# A reveal takes a tap once it has stood for a second and a half.
for ((reveal = 1; reveal <= 10; reveal++)); do
    sleep 2.5
    click 375 1000 0 "reveal-$reveal"
done
# Skip goes on to the next prize of the highest rarity or, after the last, to the prize window.
click 632 79 3 skip
click 632 79 6 skip
shot prizes
stamp "draw ends"
[[ -n ${profiler:-} ]] && kill -INT "$profiler" && wait "$profiler"
close_window
kill "$sampler" 2>/dev/null
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null

python3 - "$out" "$root/benchmarks/window" >"$out/summary.txt" <<'PYTHON'
import sys
out = sys.argv[1]
sys.dont_write_bytecode = True
sys.path.insert(0, sys.argv[2])
import report

run = report.Run(out)
steps, opened = run.steps, run.opened
phase = run.phase
phase("the confirmation to the lever", steps["click yes"], steps["lever begins"])
phase("the lever to the prize window", steps["lever begins"], steps["draw ends"])
phase("the lever's release and first reveal", steps["release"] - 1, steps["release"] + 3)
PYTHON
cat "$out/summary.txt"
