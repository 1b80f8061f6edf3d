#!/usr/bin/env bash
# Plays the wind's return, the story with every kind of row and a movie, in a real window on a virtual display with
# Mesa's software renderer, and tells the window's frames a second while the story plays and while its movie plays.
# The player opens Windmill Isle from the islands and the story from its list; fast auto plays the story without a tap.
# The movie's seconds are those whose screenshot lacks the backlog button, which the movie's row hides. Everything goes
# to build/window-story (or $1): steps.txt, log.txt, the screenshots and summary.txt.
#   benchmarks/window/story.sh [FOLDER]     with SIZE=540x960 by default
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/build/window-story}
size=${SIZE:-540x960}
source "$root/benchmarks/window/run.sh"

# A server whose new player has the introduction behind them, no login gifts to close and every quest open.
run_server introduction off login-rewards off open-quests on
open_window "$out/log.txt"
stamp "window"
sample_memory

say "Playing the wind's return in a $size window"
sign_in_as_guest
step 375 667 8 title
step 236 1264 4 map
step 62 558 3 islands
read -r x0 y0 < <(canvas_point "$window" 150 742)
read -r x1 y1 < <(canvas_point "$window" 650 742)
xdotool mousemove --window "$window" "$x0" "$y0" mousedown 1 mousemove --window "$window" "$x1" "$y1" sleep 0.2 \
    mouseup 1
sleep 2
step 243 1032 3 windmill-isle
step 375 813 4 story
step 582 60 0.3 auto
step 582 60 0.5 fast-auto
stamp "story begins"

# A point of the backlog button's dark disc, beside its icon: the movie shows there instead while it plays.
read -r ax ay < <(canvas_point "$window" 505 85)
for ((i = 0; i < 80; i++)); do
    import -window "$window" "$out/now.png" 2>/dev/null || break
    light=$(convert "$out/now.png" -format "%[fx:int(255*p{$ax,$ay}.intensity)]" info: 2>/dev/null)
    echo "$(since "$start") ${light:-0}" >>"$out/button.txt"
    if ((i % 4 == 0)); then
        cp "$out/now.png" "$out/story-$(printf %03d "$i").png"
    fi
    sleep 0.5
done
stamp "story ends"
run_end
kill "$sampler" 2>/dev/null

summarise <<'PYTHON'

run = report.Run(out)
steps, opened = run.steps, run.opened
samples = [[float(x) for x in line.split()] for line in open(f"{out}/button.txt")]
dark = [at for at, light in samples if light > 90]
def phase(name, begin, end):
    run.phase(name, begin, end, whole=True)
phase("story", steps["story begins"], steps["story ends"])
if dark:
    phase(f"movie ({min(dark):.1f} to {max(dark):.1f} s)", min(dark), max(dark))
else:
    print("movie: not seen")
PYTHON
cat "$out/summary.txt"
