#!/usr/bin/env bash
# What an edit of an everyday header costs before the tests can run again: for each header that changed in more than
# five of the last 500 commits (or each one named), and for each preset, the objects of the test program and of the
# libraries it links that include it (from ninja's own record of every object's headers), their compilers' processor
# time, and the links that follow. Every object that one of them includes is compiled again without the cache, each
# compiler timed by the processor's time that it used, not by the clock; the links are run again the same way.
# The rebuild on 8 cores is the compilers' time over 8, plus the links (the test program's last, after the libraries').
# summary.txt in build/bench/rebuild (or $OUT) is what docs/performance.md quotes; PRESET.times holds each object's time.
#   benchmarks/rebuild.sh [--preset NAME]... [src/HEADER.h...]
set -euo pipefail

# Run as a compiler's prefix: the compiler, timed by the processor's time it used, under the object that it makes.
if [[ -n ${REBUILD_TIMES:-} ]]; then
    object=
    for ((i = 1; i < $#; i++)); do
        if [[ ${!i} == -o ]]; then
            next=$((i + 1))
            object=${!next}
        fi
    done
    exec /usr/bin/time -a -o "$REBUILD_TIMES" -f "$object\t%U\t%S" "$@"
fi

root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/common.sh"
out=${OUT:-$root/build/bench/rebuild}
presets=()
headers=()
while (($#)); do
    case $1 in
    --preset) presets+=("$2") && shift 2 ;;
    *) headers+=("$1") && shift ;;
    esac
done
((${#presets[@]})) || presets=(release sanitize)
((${#headers[@]})) || mapfile -t headers < <(git -C "$root" log -500 --name-only --format= -- 'src/*.h' | sort | uniq -c |
    awk '$1 > 5 { print $2 }' | while read -r header; do [[ -f $root/$header ]] && echo "$header"; done)
mkdir -p "$out"

for preset in "${presets[@]}"; do
    tree=$root/build/$preset
    build "$preset" tamsel-tests
    # Which objects include which header: every object of the tests and of their libraries, one line per header.
    ninja -C "$tree" -t inputs tamsel-tests | grep '\.o$' | sort >"$out/$preset.objects"
    ninja -C "$tree" -t deps | awk '/^[^ ].*: #deps/ { object = substr($1, 1, length($1) - 1); next }
        NF { print object "\t" $1 }' | sort >"$out/$preset.deps"
    # A header is seen through the layers' views as well as under src/; its path after src/ names it.
    for header in "${headers[@]}"; do
        awk -F'\t' -v name="/${header#src/}" 'NR == FNR { wanted[$1] = 1; next }
            ($1 in wanted) && substr($2, length($2) - length(name) + 1) == name { print $1 }' \
            "$out/$preset.objects" "$out/$preset.deps" | sort -u | sed "s|^|$header\t|"
    done >"$out/$preset.includers"

    say "Compiling again what the headers reach ($preset)"
    : >"$out/$preset.times"
    cut -f2 "$out/$preset.includers" | sort -u | (cd "$tree" && xargs -r rm -f)
    CCACHE_DISABLE=1 CCACHE_PREFIX=$root/benchmarks/rebuild.sh REBUILD_TIMES=$out/$preset.times \
        ninja -C "$tree" -j "$jobs" --quiet tamsel-tests
    # Each link that an object leads to, run again under the processor's clock: its target is the folder it lies in.
    : >"$out/$preset.links"
    for target in $(cut -f2 "$out/$preset.includers" | sed -n 's|.*CMakeFiles/\([^/]*\)\.dir/.*|\1|p' | sort -u); do
        made=$(ninja -C "$tree" -t query "$target" | awk '/input: phony/ { getline; print $1; exit }')
        command=$(ninja -C "$tree" -t commands -s "${made:-$target}" | tail -n 1)
        (cd "$tree" && /usr/bin/time -f '%U %S' -o "$out/link.time" sh -c "$command" >/dev/null)
        seconds=$(awk '{ printf "%.3f", $1 + $2 }' "$out/link.time")
        printf '%s\t%s\n' "$target" "$seconds" >>"$out/$preset.links"
    done
    rm -f "$out/link.time"
done

{
    echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
    echo "an edit of each header, and what it rebuilds before the tests run, in seconds of the processor's time:"
    printf '  %-58s %-8s %7s %9s %7s %7s %9s\n' header preset objects compilers 'over 8' links 'on 8'
    for preset in "${presets[@]}"; do
        awk -F'\t' -v preset="$preset" '
            FILENAME ~ /\.times$/ { time[$1] = $2 + $3; next }
            FILENAME ~ /\.links$/ { link[$1] = $2; next }
            { header = $1; objects[header]++; compiled[header] += time[$2]
              target = $2; sub(/\.dir\/.*/, "", target); sub(/.*CMakeFiles\//, "", target)
              if (!((header, target) in seen)) { seen[header, target] = 1; linked[header] += link[target] } }
            END { for (h in objects)
                printf "  %-58s %-8s %7d %9.1f %7.1f %7.1f %9.1f\n", h, preset, objects[h], compiled[h], compiled[h] / 8,
                    linked[h], compiled[h] / 8 + linked[h] }' \
            "$out/$preset.times" "$out/$preset.links" "$out/$preset.includers" | sort -k7,7nr
    done
    for preset in "${presets[@]}"; do
        awk -F'\t' -v preset="$preset" 'NF == 3 { n++; total += $2 + $3 }
            END { printf "%s: %d objects compiled again, %.0f s of compilers; ", preset, n, total }' "$out/$preset.times"
        awk -F'\t' '{ printf "%s %.1f s  ", $1, $2 }' "$out/$preset.links"
        echo
    done
} | tee "$out/summary.txt"
