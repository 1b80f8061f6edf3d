#!/usr/bin/env bash
# Plays the game in a real window on a virtual display with Mesa's software renderer, clicking the canvas points that
# the pilot's `tree` gives: a first start, home, the story map and the lesson through its fever and the fever's attack.
# The window says every second how many frames it showed; the client's resident memory is read every second. A second
# start with the same data then times a warm start to the title. Everything goes to build/window-frames (or $1):
# steps.txt, log.txt, memory.txt, a screenshot after each step, and summary.txt, which docs/performance.md quotes.
#   benchmarks/window/frames.sh [FOLDER]     with SIZE=540x960 by default
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/build/window-frames}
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

# A development server of its own, whose new player has played the introduction already, as the steps below expect.
mkdir -p "$out/data"
exec {server}< <(exec "$root/build/${TAMSEL_PRESET:-release}/bin/tamsel-devserver" --data "$out/data/server" \
    --switch introduction off 2>"$out/server.txt")
server_pid=$!
read -r -t 60 -u "$server" gate || fail "The development server did not start; see $out/server.txt."

# open_window LOG: starts ./play and sets window and client once its window shows.
open_window() {
    "$root/play" --gate "$gate" --data "$out/data" --window "$size" --frame-rate 1 </dev/null >"$1" 2>&1 &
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

# until_log TEXT SECONDS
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

say "Playing in a $size window"
open_window "$out/log.txt"
stamp "window"
while kill -0 "$client" 2>/dev/null; do
    # Resident memory, and the part of it that is the client's own rather than libraries shared with other programs.
    awk -v at="$(since "$start")" '/^Rss:/ { rss = $2 } /^Private_(Clean|Dirty):/ { own += $2 }
        END { print at, rss, own }' "/proc/$client/smaps_rollup" >>"$out/memory.txt" 2>/dev/null
    sleep 1
done &
sampler=$!

until_log "gate server success" 60
sleep 3
click 375 764 1 guest
until_log "need download" 60
sleep 2
click 375 662 1 voices
click 375 921 1 ok
until_log "download finish" 120
sleep 6
import -window "$window" "$out/title.png"
click 375 667 8 title
click 375 1191 3 daily-bonus
click 375 1191 3 welcome-bonus
click 375 739 3 passport
click 375 794 3 close-notice
stamp "home begins"
sleep 10
stamp "home ends"
click 236 1264 6 map
stamp "map begins"
sleep 10
stamp "map ends"
click 375 957 3 lesson
click 517 735 10 set-out
stamp "battle begins"
click 375 285 3 welcome
click 375 285 3 red-panel-talk
click 275 1054 6 red-panel
click 375 285 3 fever-talk
click 350 472 1 fever-bar
stamp "fever begins"
for ((round = 0; round < 6; round++)); do
    for point in "150 500" "300 700" "450 900" "560 600" "220 1000" "500 450" "380 800" "250 600"; do
        read -r x y <<<"$point"
        click "$x" "$y" 0.2 fever
    done
done
stamp "fever ends"
sleep 10
import -window "$window" "$out/$(printf %02d "$n")-attack.png"
stamp "attack ends"
close_window
kill "$sampler" 2>/dev/null

say "A warm start to the title"
# The player's id at the title's lower left appears with the title and stays still, but for a cloud drifting by.
read -r width height <<<"${size/x/ }"
band=$((width * 160 / 540))x$((height * 30 / 960))+0+$((height * 915 / 960))
warm=$(date +%s.%N)
open_window "$out/warm-log.txt"
since "$warm" >"$out/warm.txt"
# A screenshot takes from a few hundredths of a second to half a second on a busy machine, so the shots follow each
# other without a pause, and the title is placed between the start of the last shot without it and the end of the
# first with it.
title_between=never
shot_began=0
for ((i = 0; i < 300; i++)); do
    began=$(since "$warm")
    import -window "$window" "$out/warm-now.png" 2>/dev/null
    ended=$(since "$warm")
    differing=$(compare -metric AE -fuzz 10% "$out/title.png[$band]" "$out/warm-now.png[$band]" null: 2>&1)
    if [[ $differing =~ ^[0-9]+$ ]] && ((differing < width * height / 2000)); then
        title_between="$shot_began $ended"
        break
    fi
    shot_began=$began
done
echo "$title_between" >>"$out/warm.txt"
mv "$out/warm-now.png" "$out/warm-title.png"
close_window
kill "$xvfb" "$server_pid" 2>/dev/null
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
phase("first start to home", opened, steps["click title"])
phase("home", steps["home begins"], steps["home ends"])
phase("story map", steps["map begins"], steps["map ends"])
phase("lesson battle", steps["battle begins"], steps["fever begins"])
phase("fever", steps["fever begins"], steps["fever begins"] + 14)
phase("fever attack", steps["fever begins"] + 14, steps["attack ends"])
memory = [[int(x) for x in line.split()[1:]] for line in open(f"{out}/memory.txt") if len(line.split()) > 2]
print(f"client memory: {max(m[0] for m in memory) / 1024:.0f} MB resident at most, {memory[-1][0] / 1024:.0f} MB at "
      f"the end; its own, without shared libraries, {max(m[1] for m in memory) / 1024:.0f} MB at most")
warm = open(f"{out}/warm.txt").read().split()
title = f"between {float(warm[1]):.2f} and {float(warm[2]):.2f} s" if warm[1] != "never" else "not found"
print(f"warm start, from the command: the window after {float(warm[0]):.2f} s, the title {title}")
PYTHON
cat "$out/summary.txt"
