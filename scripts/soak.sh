# Long runs that try to break the game under the sanitizers; ./check plays a short form of them, ./check --soak the
# long one. Each run's script, log and screenshots go to build/soak/RUN; a run passes when the pilot ends with 0 within
# its time: no failed command, no unexpected logged error, no sanitizer report and no leak.
#   soak_monkey SEEDS STEPS   monkey STEPS from home, once for each seed from 1 to SEEDS
#   soak_battles SEEDS        every sample quest auto-played with SEEDS seeds, each seed twice, and the two battle
#                             records (the body of api/quest/end) compared

soak_preset=${TAMSEL_PRESET:-sanitize}
soak_folder=$root/build/soak

# The way from a fresh installation to home, as a new player goes it.
soak_login() {
    cat <<'END'
switch open-quests on
timeout 120
wait "Start as a guest"
tap "Start as a guest"
wait scene Title
tap "With voices"
tap "OK"
wait "TAP TO START"
tap over "TAP TO START"
wait scene Home
END
}

# soak_run NAME SEED: plays the script on standard input; prints one line, and fails when the run does.
soak_run() {
    local folder=$soak_folder/$1 start=$SECONDS
    rm -rf "$folder"
    mkdir -p "$folder"
    cat >"$folder/script.journey"
    if timeout 1800 "$root/build/$soak_preset/bin/tamsel-pilot" "$folder/script.journey" --seed "$2" \
        --shots "$folder" >"$folder/log.txt" 2>&1; then
        echo "$1: passed in $((SECONDS - start)) s"
    else
        printf '%s\n%s\n' "$(grep -vE '^(    #|$|Indirect leak)' "$folder/log.txt" | tail -n 30)" "$1: FAILED; see $folder"
        return 1
    fi
}

soak_monkey_one() {
    { soak_login && echo "monkey $2"; } | soak_run "monkey-$1" "$1"
}

# The sample quests as GROUP STAGE QUEST, from the quest table. A lesson, a quest with a party of its own (the last
# column), waits for the player to read its talk, which no auto-played battle does; its journey plays it.
soak_quests() {
    awk '/^QuestMaster:/ { on = 1; next } on && /^$/ { exit }
         on && /^    - \[/ && /, 0\]$/ { gsub(/[][,]/, " "); print $2, $3, $4 }' \
        "$root/content/tables/Quests.yaml"
}

# soak_battle_one SEED GROUP STAGE QUEST ROUND
soak_battle_one() {
    { soak_login && printf 'quest %s %s %s\nwait scene Puzzle\nplay battle 2000\nleave result\nrequests api/quest/end\n' \
        "$2" "$3" "$4"; } | soak_run "battle-$4-$1-$5" "$1"
}

soak_monkey() {
    say "Monkey: $2 steps from home, seeds 1 to $1"
    export -f soak_run soak_login soak_monkey_one
    export root soak_preset soak_folder
    seq 1 "$1" | xargs -n 1 -P "$jobs" bash -c 'soak_monkey_one "$1" '"$2" - || fail "A monkey run failed."
}

soak_battles() {
    say "Battles: every sample quest with $1 seeds, each twice"
    export -f soak_run soak_login soak_battle_one
    export root soak_preset soak_folder
    local quests seed index quest round run first second status=0 different=0
    mapfile -t quests < <(soak_quests)
    # A seed of its own for each battle: the hundreds are the seed's number, the rest the quest's place in
    # the table.
    for seed in $(seq 1 "$1"); do
        for index in "${!quests[@]}"; do
            for round in 1 2; do
                echo "$((seed * 100 + index)) ${quests[index]} $round"
            done
        done
    done | xargs -n 5 -P "$jobs" bash -c 'soak_battle_one "$@"' - || status=1
    for seed in $(seq 1 "$1"); do
        for index in "${!quests[@]}"; do
            quest=${quests[index]##* }
            run=battle-$quest-$((seed * 100 + index))
            first=$soak_folder/$run-1/log.txt second=$soak_folder/$run-2/log.txt
            [[ -f $first && -f $second ]] || continue
            if ! grep -q 'POST /api/quest/end' "$first"; then
                echo "$run: sent no battle record" && different=1
            elif ! cmp -s <(grep 'POST /api/quest/end' "$first") <(grep 'POST /api/quest/end' "$second"); then
                echo "$run: the same seed gave two battle records" && different=1
            fi
        done
    done
    ((status == 0)) || fail "A battle run failed."
    ((different == 0)) || fail "A battle was not repeated exactly."
}
