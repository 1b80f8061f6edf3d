# sample_memory: once a second while the game runs, its resident memory, the part of it that is the client's own
# rather than libraries shared with other programs, the processor time of all its threads so far (the game's and
# the software renderer's, in ticks of the system's clock), and the resident code of the shared libraries that it
# maps (their executable mappings), into memory.txt; sets sampler. Wants out, client and since. The resident memory
# less the libraries' code is what the client itself holds.
sample_memory() {
    while kill -0 "$client" 2>/dev/null; do
        {
            awk -v at="$(since "$start")" '/^Rss:/ { rss = $2 } /^Private_(Clean|Dirty):/ { own += $2 }
                END { printf "%s %d %d", at, rss, own }' "/proc/$client/smaps_rollup" &&
                awk '{ sub(/^.*\) /, ""); printf " %d", $12 + $13 }' "/proc/$client/stat" &&
                library_code "$client"
        } >>"$out/memory.txt" 2>/dev/null
        sleep 1
    done &
    sampler=$!
}

# library_code PID: " KB" of the process's resident pages that are shared libraries' code, with a new line.
library_code() {
    awk '/^[0-9a-f]+-[0-9a-f]+ / { code = $2 ~ /x/ && $6 ~ /\.so(\.[0-9.]+)?$/ }
        /^Rss:/ && code { kb += $2 } END { printf " %d\n", kb }' "/proc/$1/smaps"
}
