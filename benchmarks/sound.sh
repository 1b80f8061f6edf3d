#!/usr/bin/env bash
# Plays every journey (or those named) with the pilot recording what the mixer gives out, three at once, and sums up
# how each screen sounded over all of them: its loudness (integrated over the screen's time in every journey, by its
# power), its true peak and the samples that reached full scale. Each recording and log goes to build/bench/sound (or
# $OUT); summary.txt there is what docs/sound.md quotes. The goals are -18 LUFS within 2 LU for every screen that is
# heard for 10 s or more, a true peak of -1 dBTP at most and nothing at full scale; a figure that misses is marked "!",
# and the run fails. A visit is measured over the blocks of 0.4 s that lie within it, so a visit shorter than a block
# adds its seconds but no loudness; a screen's loudness counts once all its visits together last 10 s.
# The gallery's pages (the screen Gallery, and None for the gallery alone) are no screens of the game: they play only
# what a widget plays, so that each is heard alone, and the loudness goal is not theirs.
#   benchmarks/sound.sh [NAME...]
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${OUT:-$root/build/bench/sound}
source "$root/scripts/common.sh"
rm -rf "$out"
mkdir -p "$out"

# The figures stay; the sound itself is kept only for a few journeys that were named.
(($# > 0 && $# <= 8)) || export KEEP_OUTPUT=0
journey_files "$@" | play_journeys_into "$out" --record wav recorded | tee "$out/played.txt"

# The lines that the pilot tells at the end, each behind the journey's name: screen, seconds, LUFS, dBTP, samples.
for log in "$out"/*/log.txt; do
    awk -v journey="$(basename "$(dirname "$log")")" '
        /^Heard, as recorded in/ { heard = 1; next }
        heard && $3 == "s" && $1 != "all" { print journey "\t" $1 "\t" $2 "\t" $4 "\t" $8 "\t" $10 }' "$log"
done >"$out/all.tsv"
{
    echo "each screen over every journey recorded (seconds heard, loudness, the loudest and quietest journey's, the"
    echo "highest true peak, samples at full scale); ! marks a figure that misses its goal:"
    awk -F'\t' '
        function power(level) { return level == "-inf" ? 0 : 10 ^ ((level + 0.691) / 10) }
        function lufs(p) { return p > 0 ? -0.691 + 10 * log(p) / log(10) : "-inf" }
        {
            screen = $2; seconds[screen] += $3; energy[screen] += $3 * power($4); full[screen] += $6
            if ($5 != "-inf" && (!(screen in peak) || $5 + 0 > peak[screen])) peak[screen] = $5 + 0
            if ($4 != "-inf" && $3 >= 10) {
                if (!(screen in loud) || $4 + 0 > loud[screen]) { loud[screen] = $4 + 0; loudest[screen] = $1 }
                if (!(screen in quiet) || $4 + 0 < quiet[screen]) { quiet[screen] = $4 + 0; quietest[screen] = $1 }
            }
        }
        END {
            for (screen in seconds) {
                level = lufs(energy[screen] / seconds[screen])
                gallery = screen == "Gallery" || screen == "None"
                # The pilot tells seconds to a tenth, so ten visits of 1.0 s may add up to a hair under 10.
                missed = !gallery && seconds[screen] >= 9.95 && (level == "-inf" || level < -20 || level > -16)
                shown = level == "-inf" ? level : sprintf("%.1f", level)
                range = ""
                if (screen in loud) {
                    range = sprintf("%6.1f (%s) to %6.1f (%s)", loud[screen], loudest[screen], quiet[screen],
                                    quietest[screen])
                }
                top = screen in peak ? sprintf("%.1f", peak[screen]) : "-inf"
                printf "  %-18s %7.0f s  %6s LUFS%s  true peak %6s dBTP%s  %d at full scale%s  %s%s\n", screen,
                    seconds[screen], shown, (missed ? "!" : " "), top, (top != "-inf" && top + 0 > -1 ? "!" : " "),
                    full[screen], (full[screen] > 0 ? "!" : " "), range, (gallery ? "  (the gallery: no loudness goal)" : "")
            }
        }' "$out/all.tsv" | sort
    awk -F'\t' '{ n++; if ($5 != "-inf" && $5 + 0 > -1) over++; full += $6 }
        END { printf "%d screens of journeys; %d with a true peak above -1 dBTP; %d samples at full scale\n", n, over, full }' \
        "$out/all.tsv"
} | tee "$out/summary.txt"
! grep -q FAILED "$out/played.txt" || exit 1
if grep -qE '(LUFS|dBTP|scale)!' "$out/summary.txt"; then
    echo "A screen misses its goal: see the figures marked ! above." >&2
    exit 1
fi
