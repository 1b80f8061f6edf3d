#!/usr/bin/env bash
# Plays a co-op battle in a real window on a virtual display with Mesa's software renderer: the window's player opens
# the quarry's hard room from team building and fights it, while a second player, the pilot on a data folder of its own
# against the same development server, joins it from the lobby and links until the golem falls; both come through to
# the result. The window says every second how many frames it showed; the client's resident memory is read every
# second. Everything goes to build/window-coop (or $1): steps.txt, log.txt, memory.txt, the screenshots, the
# partner's log and pictures under partner/, and summary.txt, which docs/performance.md quotes.
#   benchmarks/window/coop.sh [FOLDER]     with SIZE=540x960 by default
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/build/window-coop}
size=${SIZE:-540x960}
source "$root/benchmarks/window/run.sh"

# The partner: a new player who joins the one open room from the lobby half a minute after it opened, fights until the
# boss falls and waits for the result. Its pictures mark the moments that the window's steps are told by.
partner_script() {
    cat <<'END'
timeout 120
wait "Start as a guest"
tap "Start as a guest"
wait scene Title
tap "Without voices"
tap "OK"
wait "TAP TO START"
tap over "TAP TO START"
wait scene Home
wait 1
tap "Co-op"
wait scene MultiList
wait RoomBox
wait 1
shot lobby.png
tap RoomBox
wait scene TeamBuild
wait 1
tap "Start"
wait @turn
shot joined.png
timeout 600
play battle 400 no skills
wait scene MultiResult
wait "VICTORY"
wait 1
shot result.png
END
}

# A server whose new players have the introduction behind them and no login gifts to close.
run_server introduction off login-rewards off

say "A co-op battle in a $size window"
open_window "$out/log.txt"
stamp "window"
sample_memory

sign_in_as_guest
step 375 667 8 title
stamp "home begins"
step 328 1264 4 events
step 137 540 3 raid
step 507 1126 3 together
step 375 568 3 quests
step 320 657 4 team-building
stamp "team building begins"
step 596 1136 8 battle
stamp "battle begins"

# The partner's game runs as fast as its processor allows but for its waits on the room, on a core of its own when the
# machine has one to spare. It starts half a minute after the battle, by the clock, so that the host, fighting alone,
# has his party's first rotation and its attack in before the two of them bring the golem down.
mkdir -p "$out/partner"
(
    sleep 30
    partner_script | "$root/build/${TAMSEL_PRESET:-release}/bin/tamsel-pilot" - --gate "$gate" \
        --deployment "$out/data/server/deployment.json" --data "$out/partner-data" --seed 1 --shots "$out/partner" \
        >"$out/partner/log.txt" 2>&1
) &
partner=$!
# The window's player taps the panels of his board's middle in turn while the battle lasts, each tap linking the group
# of the panel under it, as fast as a player who wants his own party's attack in before the golem falls; the taps that
# come while the board is still chaining are passed over, as they are for a finger.
taps=("240 700" "460 640" "330 900" "520 860" "180 820" "400 760" "280 580" "560 980")
joined=0
battle=$out/$(printf %02d $((n - 1)))-battle.png
for ((i = 0; i < 900; i++)); do
    if ((!joined)) && [[ -f $out/partner/joined.png ]]; then
        stamp "partner joined"
        shot partner-joined
        battle=$out/$(printf %02d $((n - 1)))-partner-joined.png
        joined=1
    fi
    [[ -f $out/partner/result.png ]] || ! kill -0 "$partner" 2>/dev/null && break
    read -r x y <<<"${taps[i % ${#taps[@]}]}"
    click "$window" "$x" "$y"
    sleep 0.3
    ((i % 30 != 15)) || shot fight
done
wait "$partner"
partner_status=$?
stamp "partner ends"
sleep 2
shot victory
# The window's player leaves the battle once his own client has seen the boss fall and played it out: the header of
# the result takes the place of the battle's buttons.
band=$(canvas_band "$window" 0 110)
for ((i = 0; i < 60; i++)); do
    sleep 1
    window_shot "$window" "$out/now.png"
    (($(pixels_apart "$battle" "$out/now.png" "$band") * 4 > $(band_pixels "$band"))) &&
        break
done
rm -f "$out/now.png"
stamp "battle left"
sleep 5
shot result
# The host's rank rises with the win: its window is closed, and the result stays.
step 375 868 3 rank-up-closed
stamp "result ends"
run_end
kill "$sampler" 2>/dev/null
((partner_status == 0)) || echo "The partner's script failed; see $out/partner/log.txt." >&2

summarise <<'PYTHON'

run = report.Run(out)
steps, phase = run.steps, run.phase
phase("first start to home", run.opened, steps["home begins"])
phase("events to team building", steps["home begins"], steps["team building begins"])
phase("team building to the battle", steps["team building begins"], steps["battle begins"])
joined = steps.get("partner joined", steps["partner ends"])
phase("the battle alone, until the partner joins", steps["battle begins"], joined, whole=True)
phase("the battle of two, to the boss's fall", joined, steps["partner ends"], whole=True)
phase("the battle whole, from team building to the result", steps["team building begins"], steps["result ends"])
phase("the boss's fall played out, to the result", steps["partner ends"], steps["battle left"], whole=True)
phase("the result", steps["battle left"], steps["result ends"], whole=True)
# What the room counted for each of the two, as the result's boxes show it: the host first, as he opened it.
import json
rooms = json.load(open(f"{out}/data/server/rooms.json"))["rooms"]
if rooms:
    host, *others = rooms[-1]["members"]
    print(f"the room counted {host['totalDamage']} damage and {host['contribution']} points for the host, "
          + ", ".join(f"{m['totalDamage']} and {m['contribution']} for the partner" for m in others))
memory = [[int(x) for x in line.split()[1:]] for line in open(f"{out}/memory.txt") if len(line.split()) > 2]
print(f"client memory: {max(m[0] for m in memory) / 1024:.0f} MB resident at most, {memory[-1][0] / 1024:.0f} MB at "
      f"the end; its own, without shared libraries, {max(m[1] for m in memory) / 1024:.0f} MB at most")
PYTHON
cat "$out/summary.txt"
exit "$partner_status"
