#!/usr/bin/env bash
# Plays every journey (or those named) in the optimised build with the pilot's frame trace, three at once, and sums
# up what the traces saw: the slowest openings after a touch, the worst frames of update and draw list, and how many
# frames went over a window's 33 ms. Each trace and log goes to build/bench/journeys (or $OUT); summary.txt there is
# what docs/performance.md quotes.
#   benchmarks/journeys.sh [NAME...]
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${OUT:-$root/build/bench/journeys}
source "$root/scripts/common.sh"
rm -rf "$out"
mkdir -p "$out"

journey_files "$@" | play_journeys_into "$out" --trace trace traced | tee "$out/played.txt"

# Each trace's lines begin with their kind; the journey's name goes in front of each.
for trace in "$out"/*.trace; do
    sed "s|^|$(basename "$trace" .trace)\t|" "$trace"
done >"$out/all.tsv"
{
    echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
    awk -F'\t' '$2 == "frames" { frames += $3; over += $4; processor += $5; work += $6; journeys++ }
        END { printf "%d journeys, %d frames, %.2f ms a frame on average; over 33 ms of update and draw list: %d by the " \
              "clock, %d by the processor'"'"'s time\n", journeys, frames, work / frames, over, processor }' "$out/all.tsv"
    echo
    echo "the slowest openings (ms by a window's clock, frames, scene, where, what showed last; the wait on a peer apart):"
    awk -F'\t' -v OFS='\t' '$2 == "open" { $2 = ""; print }' "$out/all.tsv" | sort -t$'\t' -k3,3nr | head -n 20 |
        awk -F'\t' '{ printf "  %5d ms %4d  %-16s %s  [%s]%s\n", $3, $4, $5, $6, $7, ($8 > 0 ? "  + " $8 " ms on a peer" : "") }' |
        sed "s|$root/||"
    awk -F'\t' '$2 == "open" { n++; if ($3 > 500) over++; if ($8 > 0) peer++ }
        END { printf "%d openings, %d over 0.5 s; %d waited on a server or a room first\n", n, over, peer }' "$out/all.tsv"
    echo
    echo "the openings over 0.5 s by screen (how many, the slowest in ms):"
    awk -F'\t' '$2 == "open" && $3 > 500 { n[$5]++; if ($3 > most[$5]) most[$5] = $3 }
        END { for (s in n) printf "  %-16s %4d %6d\n", s, n[s], most[s] }' "$out/all.tsv" | sort -k3,3nr
    echo
    echo "the worst frames (ms of the processor's time; by the clock: update + draw list; frame, scene, where):"
    awk -F'\t' '$2 == "frame"' "$out/all.tsv" | sort -t$'\t' -k3,3nr | head -n 10 |
        awk -F'\t' '{ printf "  %6.1f ms; %6.1f = %5.1f + %5.1f  frame %6d  %-16s %s\n", $3, $4, $5, $6, $7, $8, $9 }' | sed "s|$root/||"
} | tee "$out/summary.txt"
! grep -q FAILED "$out/played.txt"
