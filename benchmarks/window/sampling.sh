# sample_memory: once a second while the game runs, its resident memory, the part of it that is the client's own
# rather than libraries shared with other programs, and the processor time of all its threads so far (the game's and
# the software renderer's, in ticks of the system's clock), into memory.txt; sets sampler. Wants out, client and since.
sample_memory() {
    while kill -0 "$client" 2>/dev/null; do
        {
            awk -v at="$(since "$start")" '/^Rss:/ { rss = $2 } /^Private_(Clean|Dirty):/ { own += $2 }
                END { printf "%s %d %d", at, rss, own }' "/proc/$client/smaps_rollup" &&
                awk '{ sub(/^.*\) /, ""); print " " $12 + $13 }' "/proc/$client/stat"
        } >>"$out/memory.txt" 2>/dev/null
        sleep 1
    done &
    sampler=$!
}
