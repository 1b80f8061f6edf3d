#!/usr/bin/env bash
# The whole playthrough, from a new install to the co-op battle's result, played by the pilot with every frame drawn
# as a window of 540 x 960 (or $SIZE) draws it on Mesa's software renderer, so that the graphics library holds what a
# window's does. The pilot's memory is read each second and `stats` is taken at the end; the pilot's process also
# holds its development server. Everything goes to build/window-playthrough (or $1): memory.txt (seconds since the
# start, resident KB, own KB, processor ticks, the other libraries' pages KB and their code KB, as library_code
# tells them), log.txt, the screenshots and summary.txt.
#   benchmarks/window/playthrough.sh [FOLDER]     JOURNEY=FILE plays another journey so
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/build/window-playthrough}
size=${SIZE:-540x960}
journey=${JOURNEY:-tests/journeys/playthrough.journey}
source "$root/scripts/common.sh"
source "$root/benchmarks/window/sampling.sh"
rm -rf "$out"
mkdir -p "$out"
cd "$root"

export LIBGL_ALWAYS_SOFTWARE=1
start=$(date +%s.%N)
since() { echo "$(date +%s.%N) - $1" | bc; }
uptime >"$out/uptime.txt"
{
    cat "$journey"
    echo stats
} | "build/${TAMSEL_PRESET:-release}/bin/tamsel-pilot" - --seed 1 --shots "$out" --window "$size" --draw-frames \
    >"$out/log.txt" 2>&1 &
client=$!
sample_memory
wait "$client"
passed=$?
uptime >>"$out/uptime.txt"
wait "$sampler" 2>/dev/null

{
    awk '$2 > most { most = $2; own = $3 } NF > 5 && $2 - $5 > client { client = $2 - $5 }
        END { printf "resident at most %.0f MB, its own %.0f MB; less the libraries\x27 pages at most %.0f MB\n",
                     most / 1024, own / 1024, client / 1024 }' "$out/memory.txt"
    grep -E ' MB(, .* allocated)?$' "$out/log.txt" | tail -n 1 | sed 's/^/at the end: /'
    sed 's/^/load: /' "$out/uptime.txt"
} >"$out/summary.txt"
cat "$out/summary.txt"
((passed == 0)) || fail "The journey failed; see $out/log.txt."
