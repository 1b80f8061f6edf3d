# Runs that kill the client during its first start and play, and start it again on the same data folder: the next
# start must reach home as the same player, with all that the server had kept of the player. Sourced by ./check after
# soak.sh, whose soak_login, settings and folder they share.
#   soak_kills MOMENTS [PLAY]   the play once whole, to time it, then killed at MOMENTS random moments of that time;
#                               PLAY is one of kill_plays, a quest when none is named

# What a new player may be doing when the game is killed; each is played from the first start.
kill_plays="quest introduction draw purchase skill-tree co-op"
kill_kind=${kill_kind:-quest}

# The first start and some play, as a new player goes them: a guest, the title and home, then a quest; or the
# introduction from its battle to the name; or a single draw through the lever to its prize; or the first purchase in
# the gem store; or the first step of a skill tree opened from the party; or a co-op battle with a partner, from the
# lobby to the room's win.
kill_play() {
    local journeys=$root/tests/journeys
    case $kill_kind in
    quest)
        echo 'switch login-rewards off'
        soak_login
        printf 'quest 10 1001 100101\nwait scene Puzzle\nplay battle 2000\nleave result\n'
        ;;
    introduction) cat "$journeys/introduction.journey" ;;
    draw) head -n "$(grep -n -m 1 '^tap "Close"' "$journeys/gacha.journey" | cut -d : -f 1)" "$journeys/gacha.journey" ;;
    purchase) awk '{ print } /購入完了/ { bought = 1 } bought && /^tap "OK"/ { exit }' "$journeys/shop.journey" ;;
    skill-tree)
        head -n "$(grep -n -m 1 '^tap "Open"' "$journeys/skill-tree.journey" | cut -d : -f 1)" "$journeys/skill-tree.journey"
        echo 'wait 3'
        ;;
    co-op) cat "$journeys/co-op-battle.journey" ;;
    esac
}

# kill_done DATA PLAYER: whether the whole play did what it plays, by the server's records.
kill_done() {
    local records
    records=$(kill_records "$@")
    case $kill_kind in
    quest) grep -q '"cleared":true' <<<"$records" ;;
    introduction) grep -q '^PlayerProfile|{"name":"Ada"' <<<"$records" ;;
    draw) grep -q '^GachaHistory|.*"gachaCount":[1-9]' <<<"$records" ;;
    purchase) grep -q '^StoreAccount|.*"sales":\[{' <<<"$records" ;;
    skill-tree) grep -q '^Possessions|.*"skillTrees":\[{' <<<"$records" ;;
    co-op) grep -q '^MultiClaims|' <<<"$records" ;;
    esac
}

# The next start, from whatever the killed one left: it answers what a first start asks, should it ask again, and
# ends at home. Game time goes on an hour after the last that the pilot kept. An introduction killed halfway takes
# the player back into it, to its battle or the laboratory, or home once it is over; the start must have come to one
# of those ten seconds after the title.
kill_restart() {
    echo 'clock +3600'
    [[ $kill_kind == introduction ]] || echo 'switch introduction off'
    cat <<'END'
switch open-quests on
switch login-rewards off
timeout 120
on "Start as a guest" tap "Start as a guest"
on "With voices" tap "With voices"
on "OK" tap "OK"
on "TAP TO START" tap over "TAP TO START"
END
    if [[ $kill_kind == introduction ]]; then
        printf 'wait "TAP TO START"\nwait gone "TAP TO START"\nwait 10\nscene\n'
    else
        echo 'wait scene Home'
    fi
}

# kill_came_back FOLDER: the next start of an introduction came to a screen that goes on with it, or home; once the
# introduction is over, a new player's next screen is the first quest's story.
kill_came_back() {
    [[ $kill_kind != introduction ]] ||
        grep -qE '^Scene: (Puzzle|IntroductionBattle|Introduction|LineScenario|Home)( |$)' "$1/restart.txt"
}

# kill_player DATA: the device's player, the publisher's serial number, and the server's player of that serial; nothing
# while the device has none.
kill_player() {
    local serial
    serial=$(sed -n 's/^\[{"type":[0-9]*,"serial":"\([0-9]*\)".*/\1/p' "$1/system/publisher.json" 2>/dev/null)
    [[ -n $serial ]] || return 0
    echo "$serial $(sqlite3 "$1/server/players.sqlite" "SELECT player FROM accounts WHERE user = '$serial'")"
}

# kill_records DATA PLAYER: the player's progress that the server keeps, one record a line: what is owned, what has
# been done and who the player is. The day's login, the gift box and the like change with every start.
kill_records() {
    [[ -n $2 ]] || return 0
    sqlite3 "$1/server/players.sqlite" "SELECT name, json FROM documents WHERE player = $2 AND name IN
        ('PlayerProfile', 'Possessions', 'Inventory', 'QuestHistory', 'TutorialProgress', 'GachaHistory', 'PendingDraw',
         'ShopHistory', 'StoreAccount', 'CreditedTransactions', 'MissionHistory', 'MultiClaims') ORDER BY name"
}

# kill_pilot FOLDER SCRIPT SEED: plays the script on the folder's data, as the process itself and the leader of a
# process group of its own, so that it can be killed with the partner that it may have started; its log goes beside
# the script.
kill_pilot() {
    exec setsid "$root/build/$soak_preset/bin/tamsel-pilot" "$1/$2.journey" --seed "$3" --data "$1/data" --shots "$1" \
        >"$1/$2.txt" 2>&1
}

# kill_one MOMENT NUMBER: the play killed after MOMENT seconds, or played to its end with "whole", then the next start.
# Prints one line, and fails when the next start does not come back as the same player.
kill_one() {
    local name=kill-$2 start=$EPOCHREALTIME when="killed at $1 s" pid before after lost
    [[ $kill_kind == quest ]] || name=kill-$kill_kind-$2
    local folder=$soak_folder/$name
    [[ $1 != whole ]] || when="played whole"
    rm -rf "$folder"
    mkdir -p "$folder"
    kill_play >"$folder/play.journey"
    kill_restart >"$folder/restart.journey"
    (kill_pilot "$folder" play "$2") &
    pid=$!
    if [[ $1 == whole ]]; then
        if ! wait "$pid"; then
            printf '%s\n%s\n' "$(tail -n 30 "$folder/play.txt")" "$name: the play FAILED; see $folder"
            return 1
        fi
        awk -v start="$start" -v end="$EPOCHREALTIME" 'BEGIN { printf "%.1f\n", end - start }' >"$folder/seconds"
        before=$(kill_player "$folder/data")
        if ! kill_done "$folder/data" "${before#* }"; then
            echo "$name: the play FAILED: the server has no record of its $kill_kind; see $folder"
            return 1
        fi
    else
        sleep "$1"
        kill -KILL -- "-$pid" 2>/dev/null || kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    fi
    before=$(kill_player "$folder/data")
    kill_records "$folder/data" "${before#* }" >"$folder/records-before.txt"

    if ! (timeout 1800 "$root/build/$soak_preset/bin/tamsel-pilot" "$folder/restart.journey" --seed "$2" \
        --data "$folder/data" --shots "$folder" >"$folder/restart.txt" 2>&1); then
        printf '%s\n%s\n' "$(grep -vE '^(    #|$|Indirect leak)' "$folder/restart.txt" | tail -n 30)" \
            "$name: $when, the next start FAILED; see $folder"
        return 1
    fi
    if ! kill_came_back "$folder"; then
        echo "$name: $when, the next start came to $(sed -n 's/^Scene: //p' "$folder/restart.txt"); see $folder"
        return 1
    fi
    after=$(kill_player "$folder/data")
    kill_records "$folder/data" "${after#* }" >"$folder/records-after.txt"
    if [[ -z $after ]]; then
        echo "$name: $when, the next start reached home without a player; see $folder" && return 1
    elif [[ -n $before && ${before% *} != "${after% *}" ]] || [[ -n ${before#* } && $before != "$after" ]]; then
        echo "$name: $when as player $before, the next start came back as $after; see $folder" && return 1
    fi
    # A record that the server had made before the kill comes back as it was; the next start may make more.
    lost=$(LC_ALL=C comm -23 <(LC_ALL=C sort "$folder/records-before.txt") <(LC_ALL=C sort "$folder/records-after.txt") |
        cut -d '|' -f 1 | paste -sd ' ')
    if [[ -n $lost ]]; then
        echo "$name: $when, the next start changed the player's $lost; see $folder" && return 1
    fi
    echo "$name: $when, came back ${before:+as the same player }in $(awk -v start="$start" \
        -v end="$EPOCHREALTIME" 'BEGIN { printf "%.0f", end - start }') s"
}

soak_kills() {
    kill_kind=${2:-quest}
    [[ " $kill_plays " == *" $kill_kind "* ]] || fail "There is no play $kill_kind to kill; there are: $kill_plays"
    say "Kills: the first start and $kill_kind killed at $1 random moments, and started again"
    export -f soak_login kill_play kill_done kill_restart kill_came_back kill_player kill_records kill_pilot kill_one
    export root soak_preset soak_folder kill_kind
    local whole=kill-0
    [[ $kill_kind == quest ]] || whole=kill-$kill_kind-0
    kill_one whole 0 || fail "The play does not pass whole."
    # The moments are spread over the time that the whole play took: the same shares of it at every run.
    seq 1 "$1" | awk -v seconds="$(cat "$soak_folder/$whole/seconds")" \
        'BEGIN { srand(1) } { printf "%.2f %d\n", 0.2 + rand() * seconds, $1 }' |
        xargs -n 2 -P "$jobs" bash -c 'kill_one "$@"' - || fail "A killed start did not come back as the same player."
}
