# What ./play and ./check share: installing, building and packing.
#   TAMSEL_PRESET  the CMake preset to use in place of the command's own (release, sanitize or quick)
#   TAMSEL_JOBS    how many compilers and tests run at once

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${TAMSEL_JOBS:-$(nproc)}

say() { printf '\033[1m== %s\033[0m\n' "$*" >&2; }

fail() {
    printf '\033[1;31m%s\033[0m\n' "$*" >&2
    exit 1
}

install_packages() {
    command -v dpkg-query >/dev/null || fail "Tamsel sets itself up on Debian 12 only; packages.txt lists what it needs."
    local wanted installed missing as_root=()
    wanted=$(grep -vE '^(#|$)' "$root/packages.txt" | sort)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        fail "Could not install: ${missing[*]}"
}

# build PRESET [TARGET...]; with build_nice set, the compilers run at that niceness.
build() {
    local preset=$1
    shift
    say "Building ($preset)"
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null ||
        fail "CMake could not configure the $preset build."
    ${build_nice:+nice -n "$build_nice"} ninja -C "$root/build/$preset" -j "$jobs" "$@" >&2 || fail "The $preset build failed; the compiler's messages are above."
}

# pack PRESET [OPTION...]: turns content/ into build/content.
# The packer says what it refused and why it stopped; an end that it could not tell of is named here.
pack() {
    say "Packing the content"
    local status=0
    "$root/build/$1/bin/tamsel-pack" "$root/content" "$root/build/content" "${@:2}" || status=$?
    case $status in
    0) ;;
    1) fail "The content was not packed; the packer's messages are above." ;;
    *) fail "The packer ended with status $status$( ((status > 128)) && echo " (signal $((status - 128)))"), before it could say why." ;;
    esac
}

# Parts of ./check that go on at once share slots: open_slots N opens N of them, and with_slot COMMAND... runs the
# command once one is free, and frees it after; slot_since is then the moment it began, in $SECONDS. Without open
# slots the command runs at once.
open_slots() {
    local fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    exec {slots_fd}<>"$fifo"
    rm "$fifo"
    printf 'x%.0s' $(seq "$1") >&"$slots_fd"
    export slots_fd
}

with_slot() {
    slot_since=$SECONDS
    [[ -n ${slots_fd:-} ]] || {
        "$@"
        return
    }
    local slot status=0
    read -r -n 1 -u "$slots_fd" slot
    slot_since=$SECONDS
    "$@" || status=$?
    printf x >&"$slots_fd"
    return "$status"
}
export -f with_slot

# start_part NAME COMMAND...: runs the command in the background, in a process group of its own, with its output kept
# in build/parts/NAME.txt. end_parts waits for the parts started, shows each one's output as it ends, and fails naming
# those that failed; a part still running when ./check ends is stopped.
part_pids=() part_names=()

start_part() {
    local name=$1
    shift
    mkdir -p "$root/build/parts"
    set -m
    ("$@") </dev/null >"$root/build/parts/$name.txt" 2>&1 &
    set +m
    part_pids+=($!) part_names+=("$name")
    trap stop_parts EXIT
}

end_parts() {
    local ended index status failed=() pids names
    while ((${#part_pids[@]})); do
        if wait -n -p ended "${part_pids[@]}"; then status=0; else status=$?; fi
        pids=() names=()
        for index in "${!part_pids[@]}"; do
            if [[ ${part_pids[index]} == "$ended" ]]; then
                cat "$root/build/parts/${part_names[index]}.txt"
                ((status == 0)) || failed+=("${part_names[index]}")
            else
                pids+=("${part_pids[index]}") names+=("${part_names[index]}")
            fi
        done
        part_pids=("${pids[@]}") part_names=("${names[@]}")
    done
    ((${#failed[@]} == 0)) || fail "Parts that failed: ${failed[*]}; their output is above."
}

stop_parts() {
    local pid
    for pid in "${part_pids[@]}"; do
        kill -- "-$pid" 2>/dev/null || true
    done
}

# journey_files [NAME...]: the journeys of those names, or every journey, each followed by a zero byte.
journey_files() {
    if (($#)); then
        printf "$root/tests/journeys/%s.journey\0" "$@"
    else
        printf '%s\0' "$root"/tests/journeys/*.journey
    fi
}

# play_journeys_into OUT OPTION EXTENSION VERB: plays the journeys of journey_files' list on standard input, as many at
# once as there are jobs, each with the pilot's OPTION writing OUT/NAME.EXTENSION and its pictures and log in OUT/NAME,
# and prints a line for each, "NAME: VERB" or its failure. With KEEP_OUTPUT=0 each journey's OUT/NAME.EXTENSION goes
# once its figures are told.
play_journeys_into() {
    export -f play_journey_into
    export root
    xargs -0 -n 1 -P "$jobs" bash -c 'play_journey_into "$@"' - "$1" "$2" "$3" "$4"
}

# play_journey_into OUT OPTION EXTENSION VERB FILE: one journey of play_journeys_into.
play_journey_into() {
    local out=$1 option=$2 extension=$3 verb=$4 name
    name=$(basename "$5" .journey)
    mkdir -p "$out/$name"
    if timeout 900 "$root/build/${TAMSEL_PRESET:-release}/bin/tamsel-pilot" "$5" --seed 1 --shots "$out/$name" \
        "$option" "$out/$name.$extension" >"$out/$name/log.txt" 2>&1; then
        echo "$name: $verb"
    else
        echo "$name: FAILED while $verb; see $out/$name/log.txt"
    fi
    ((${KEEP_OUTPUT:-1})) || rm -f "$out/$name.$extension"
}
