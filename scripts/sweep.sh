#!/usr/bin/env bash
# scripts/sweep.sh [--journey NAME]... [--tests FOLDER]... [--only-journeys | --only-tests] FILE LINE TEXT
#
# Plants a break: line LINE of FILE becomes TEXT. Then it rebuilds what the file is part of, runs the tests of the
# file's area and the journeys that bear the area's name (and those named with --journey), and says whether any of
# them failed, which is what a planted break should make them do. The file is always put back as it was, also when
# the sweep is interrupted, and is left newer than what was built from the break, so that the next build takes it.
#
# The area is the innermost folder of FILE's path that tests/ mirrors: src/outgame/party/editor/PartyScene.cpp has
# the tests under tests/outgame/party, which the test program runs as "party", and the journeys party-editor and
# battle-party-down. --tests names a folder of tests to run in place of the area's (a wider one, such as battle, for a
# file that the tests of other folders drive); --only-journeys leaves the tests out, --only-tests the journeys (a quick
# first look: a break that the tests let through is then played with the journeys too).
#
# Exit status: 0 when the break was caught, 1 when everything passed, 2 when the break does not build (the compiler
# or, for a break in the content, the packer caught it), 3 for a mistake in the arguments. Logs go to build/sweep.
# The content is packed anew before the journeys play.
set -uo pipefail
source "$(dirname "$0")/common.sh"
cd "$root"

journeys=()
test_folders=()
only_journeys=false
only_tests=false
while (($#)); do
    case $1 in
    --journey) journeys+=("$2") && shift 2 ;;
    --tests) test_folders+=("$2") && shift 2 ;;
    --only-journeys) only_journeys=true && shift ;;
    --only-tests) only_tests=true && shift ;;
    *) break ;;
    esac
done
(($# == 3)) || { sed -n '2,17s/^# \{0,1\}//p' "$0" >&2 && exit 3; }
for name in "${journeys[@]}"; do
    # A name that is no journey would fail to play and pass for a break caught.
    [[ -f tests/journeys/$name.journey ]] || { echo "No journey is named $name" >&2 && exit 3; }
done
file=$1 line=$2 text=$3
[[ -f $file ]] || { echo "No such file: $file" >&2 && exit 3; }
lines=$(wc -l <"$file")
[[ $line =~ ^[0-9]+$ ]] && ((line >= 1 && line <= lines)) || { echo "$file has no line $line" >&2 && exit 3; }

# The area: the innermost folder of the file whose mirror under tests/ exists.
area=
folder=$(dirname "$file")
while [[ $folder == */* ]]; do
    mirror=tests/${folder#*/}
    if [[ -d $mirror ]]; then
        area=$(basename "$folder")
        break
    fi
    folder=$(dirname "$folder")
done
[[ -n $area ]] || { echo "No folder of $file has tests" >&2 && exit 3; }
((${#test_folders[@]})) || test_folders=("$area")
for journey in tests/journeys/*"$area"*.journey; do
    [[ -f $journey ]] && journeys+=("$(basename "$journey" .journey)")
done
$only_tests && journeys=()

logs=$root/build/sweep
mkdir -p "$logs"
kept=$(mktemp)
cp -p "$file" "$kept"
restore() {
    cat "$kept" >"$file"
    touch "$file"
    rm -f "$kept"
}
trap restore EXIT
trap 'kill $(jobs -p) 2>/dev/null; exit 130' INT TERM HUP

old=$(sed -n "${line}p" "$file")
awk -v at="$line" -v text="$text" 'NR == at { print text; next } { print }' "$kept" >"$file"
echo "sweep: $file:$line"
echo "  was: $old"
echo "  now: $text"
echo "  area: $area; tests: ${test_folders[*]}; journeys: ${journeys[*]:-none}"

if ! $only_journeys && ! ninja -C build/sanitize -j "$jobs" tamsel-tests >"$logs/build-tests.txt" 2>&1; then
    echo "sweep: CAUGHT by the compiler; see $logs/build-tests.txt"
    exit 2
fi
if ((${#journeys[@]})) && ! ninja -C build/release -j "$jobs" tamsel-pilot >"$logs/build-pilot.txt" 2>&1; then
    echo "sweep: CAUGHT by the compiler; see $logs/build-pilot.txt"
    exit 2
fi

# The journeys play the content as it stands in this tree, the break's too when it lies in the content, so that
# content brought in by a rebase cannot fail a journey in the break's place.
if ((${#journeys[@]})); then
    if ! ninja -C build/release -j "$jobs" tamsel-pack >"$logs/build-pack.txt" 2>&1; then
        echo "sweep: the packer does not build; see $logs/build-pack.txt"
        exit 3
    fi
    if ! build/release/bin/tamsel-pack content build/content >"$logs/pack.txt" 2>&1; then
        echo "sweep: CAUGHT by the packer; see $logs/pack.txt"
        exit 2
    fi
fi

failed=()
if ! $only_journeys; then
    pids=()
    for ((shard = 0; shard < jobs; shard++)); do
        GTEST_TOTAL_SHARDS=$jobs GTEST_SHARD_INDEX=$shard build/sanitize/bin/tamsel-tests --gtest_brief=1 "${test_folders[@]}" \
            >"$logs/tests-$shard.txt" 2>&1 &
        pids+=($!)
    done
    for shard in "${!pids[@]}"; do
        if ! wait "${pids[shard]}"; then
            failed+=("tests, shard $shard ($logs/tests-$shard.txt)")
            mapfile -t names < <(sed -nE 's/^\[  FAILED  \] ([^ ]+) \([0-9]+ ms\)$/    \1/p' "$logs/tests-$shard.txt")
            ((${#names[@]})) && failed+=("${names[@]}") || failed+=("    the test program stopped: $(grep -m1 -E 'SUMMARY|ERROR' \
                "$logs/tests-$shard.txt")")
        fi
    done
fi

play() {
    local name=$1 shots=$logs/journeys/$1
    rm -rf "$shots" && mkdir -p "$shots"
    timeout 900 build/release/bin/tamsel-pilot "tests/journeys/$name.journey" --seed 1 --shots "$shots" \
        >"$shots/log.txt" 2>&1
}
# The journeys, as many at once as there are jobs.
for ((first = 0; first < ${#journeys[@]}; first += jobs)); do
    pids=()
    for name in "${journeys[@]:first:jobs}"; do
        play "$name" &
        pids+=("$!:$name")
    done
    for entry in "${pids[@]}"; do
        wait "${entry%%:*}" || failed+=("journey ${entry#*:} ($logs/journeys/${entry#*:}/log.txt)")
    done
done

if ((${#failed[@]})); then
    echo "sweep: CAUGHT by:"
    printf '  %s\n' "${failed[@]}"
    exit 0
fi
echo "sweep: NOT CAUGHT; every test and journey passed"
exit 1
