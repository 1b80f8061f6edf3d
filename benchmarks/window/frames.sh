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
source "$root/benchmarks/window/run.sh"

# A development server of its own, whose new player has played the introduction already, as the steps below expect.
run_server introduction off

say "Playing in a $size window"
open_window "$out/log.txt"
stamp "window"
sample_memory

sign_in_as_guest
import -window "$window" "$out/title.png"
step 375 667 8 title
step 375 1191 3 daily-bonus
step 375 1191 3 welcome-bonus
step 375 739 3 passport
step 375 794 3 close-notice
stamp "home begins"
sleep 10
stamp "home ends"
step 236 1264 6 map
stamp "map begins"
sleep 10
stamp "map ends"
step 327 790 3 lesson
step 517 735 10 set-out
stamp "battle begins"
step 375 285 3 welcome
step 375 285 3 red-panel-talk
step 275 1054 6 red-panel
step 375 285 3 fever-talk
step 350 472 1 fever-bar
stamp "fever begins"
for ((round = 0; round < 6; round++)); do
    for point in "150 500" "300 700" "450 900" "560 600" "220 1000" "500 450" "380 800" "250 600"; do
        read -r x y <<<"$point"
        step "$x" "$y" 0.2 fever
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
run_end

summarise <<'PYTHON'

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
      f"the end; its own, without shared libraries, {max(m[1] for m in memory) / 1024:.0f} MB at most; less the other "
      f"programs' libraries' pages {max(m[0] - m[3] for m in memory if len(m) > 3) / 1024:.0f} MB at most")
warm = open(f"{out}/warm.txt").read().split()
title = f"between {float(warm[1]):.2f} and {float(warm[2]):.2f} s" if warm[1] != "never" else "not found"
print(f"warm start, from the command: the window after {float(warm[0]):.2f} s, the title {title}")
PYTHON
cat "$out/summary.txt"
