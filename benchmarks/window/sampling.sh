# sample_memory: once a second while the game runs, its resident memory, the part of it that is the client's own
# rather than libraries shared with other programs, the processor time of all its threads so far (the game's and
# the software renderer's, in ticks of the system's clock), and the resident pages of the shared libraries' files
# that it maps (library_code), into memory.txt; sets sampler. Wants out, client and since. The resident memory less
# the libraries' pages is what the client itself holds.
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

# library_code PID: " KB KB" of the process's resident pages that are other programs' shared libraries as their files
# hold them, and of those their code, with a new line. The former are the clean pages of every mapping of a library's file, its code and its read-only
# constants alike, which the system shares between the processes that map it and can read again from the file. The
# pages that a library has written, its relocated tables and its data, are the process's own; so are the client's own
# libraries, those beside its program.
library_code() {
    local own
    own=$(dirname "$(readlink "/proc/$1/exe")")
    awk -v own="$own/" '/^[0-9a-f]+-[0-9a-f]+ / { image = $6 ~ /\.so(\.[0-9.]+)?$/ && index($6, own) != 1; code = $2 ~ /x/ }
        /^(Shared|Private)_Clean:/ && image { kb += $2; if (code) code_kb += $2 }
        END { printf " %d %d\n", kb, code_kb }' "/proc/$1/smaps"
}
