# Runs that kill the client during its first start and play, and start it again on the same data folder: the next
# start must reach home as the same player, with all that the server had kept of the player. Sourced by ./check after
# soak.sh, whose soak_login, settings and folder they share.
#   soak_kills MOMENTS [PLAY]   the play once whole, to time it and the moment its deed is done, then killed at
#                               MOMENTS random moments: two in three of them over the whole play's time, the others
#                               after the server has recorded its deed; PLAY is one of kill_plays, a quest when none
#                               is named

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
    purchase)
        awk '{ print } /購入完了/ { bought = 1 } bought && /^tap "OK"/ { exit }' "$journeys/shop.journey"
        echo 'wait 3'
        ;;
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

# kill_deeds RECORDS: how many times the records (those of kill_records) have the play's deed done: the quests
# cleared, the characters and items owned after the introduction's draw, the draws made, the store's sales, the
# skill-tree nodes opened or the co-op wins claimed.
kill_deeds() {
    case $kill_kind in
    quest) grep '^QuestHistory|' "$1" | grep -o '"cleared":true' | wc -l ;;
    introduction)
        grep -E '^(Possessions|Inventory)\|' "$1" | grep -oE '"(charaID|itemNum)":[0-9]+' |
            awk -F : '/charaID/ { ++sum; next } { sum += $2 } END { print sum + 0 }'
        ;;
    draw)
        grep '^GachaHistory|' "$1" | grep -o '"gachaCount":[0-9]*' | awk -F : '{ sum += $2 } END { print sum + 0 }'
        ;;
    purchase) grep '^StoreAccount|' "$1" | sed 's/.*"sales"://' | grep -o '"productId"' | wc -l ;;
    skill-tree) grep '^Possessions|' "$1" | grep -o '"nodes":\[[0-9,]*\]' | grep -o '[0-9][0-9]*' | wc -l ;;
    co-op) grep '^MultiClaims|' "$1" | grep -o '"battleId"' | wc -l ;;
    esac
}

# kill_once RECORDS: the deed is done no more often than the whole play did it.
kill_once() {
    local whole=$soak_folder/kill-$kill_kind-0/records-after.txt
    [[ $kill_kind != quest ]] || whole=$soak_folder/kill-0/records-after.txt
    (($(kill_deeds "$1") <= $(kill_deeds "$whole")))
}

# The next start, from whatever the killed one left: it answers what a first start asks, should it ask again, and
# ends at home. Game time goes on an hour after the last that the pilot kept. An introduction killed halfway takes
# the player back into it, to its battle or the laboratory; once the player is named, the tutorial's quests that are
# still ahead take him to the prologue's story, and home once they are over or skipped; the start must have come to
# one of those ten seconds after the title.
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
    # A purchase that the phone's store charged before the kill, and the server had not credited, is delivered once
    # the gem store is ready again; the game then goes back to the title to read the purses anew.
    [[ $kill_kind != purchase ]] || printf 'wait 1\ntap Bar/Gems\nwait "Gem Store"\nwait 5\n'
}

# kill_uncredited DATA: the receipts that the phone's store has charged and the game has not yet had credited.
kill_uncredited() {
    grep -ao 'transactionId' "$1/system/pending-transactions" 2>/dev/null || true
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

# kill_deed_done FOLDER: whether the server has recorded the play's deed yet, on the folder's data as it is now: the
# introduction's draw kept, which its name follows, or what kill_done looks for.
kill_deed_done() {
    local player
    player=$(kill_player "$1/data" 2>/dev/null)
    [[ -n ${player#* } ]] || return 1
    if [[ $kill_kind == introduction ]]; then
        kill_records "$1/data" "${player#* }" 2>/dev/null | grep -q '^TutorialProgress|.*"shouldDrawGacha":false'
    else
        kill_done "$1/data" "${player#* }" 2>/dev/null
    fi
}

# kill_watch FOLDER PID START: waits while the pilot PID plays, and prints how many seconds after START the server had
# recorded the play's deed; nothing when it never did.
kill_watch() {
    while kill -0 "$2" 2>/dev/null; do
        if kill_deed_done "$1"; then
            awk -v start="$3" -v end="$EPOCHREALTIME" 'BEGIN { printf "%.1f\n", end - start }'
            return
        fi
        sleep 0.1
    done
}

# kill_one MOMENT NUMBER: the play killed after MOMENT seconds, or MOMENT seconds after the server recorded its deed
# with "done+MOMENT", or played to its end with "whole"; then the next start. Prints one line, and fails when the next
# start does not come back as the same player with the deed done once or not at all.
kill_one() {
    local name=kill-$2 start=$EPOCHREALTIME when="killed at $1 s" pid before after lost deed
    [[ $kill_kind == quest ]] || name=kill-$kill_kind-$2
    local folder=$soak_folder/$name
    [[ $1 != whole ]] || when="played whole"
    [[ $1 != done+* ]] || when="killed ${1#done+} s after the server recorded the $kill_kind's deed"
    rm -rf "$folder"
    mkdir -p "$folder"
    kill_play | soak_fault_expand >"$folder/play.journey"
    kill_restart >"$folder/restart.journey"
    (kill_pilot "$folder" play "$2") &
    pid=$!
    if [[ $1 == whole ]]; then
        kill_watch "$folder" "$pid" "$start" >"$folder/done" &
        local watch=$!
        if ! wait "$pid"; then
            printf '%s\n%s\n' "$(tail -n 30 "$folder/play.txt")" "$name: the play FAILED; see $folder"
            return 1
        fi
        awk -v start="$start" -v end="$EPOCHREALTIME" 'BEGIN { printf "%.1f\n", end - start }' >"$folder/seconds"
        wait "$watch"
        before=$(kill_player "$folder/data")
        if ! kill_done "$folder/data" "${before#* }"; then
            echo "$name: the play FAILED: the server has no record of its $kill_kind; see $folder"
            return 1
        fi
    else
        if [[ $1 == done+* ]]; then
            until kill_deed_done "$folder" || ! kill -0 "$pid" 2>/dev/null; do
                sleep 0.1
            done
            kill -0 "$pid" 2>/dev/null || when="played whole before its kill"
        fi
        sleep "${1#done+}"
        kill -KILL -- "-$pid" 2>/dev/null || kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    fi
    before=$(kill_player "$folder/data")
    kill_records "$folder/data" "${before#* }" >"$folder/records-before.txt"
    deed="not done before the kill"
    ! kill_done "$folder/data" "${before#* }" || deed="done before the kill"
    [[ $1 != whole ]] || deed=done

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
    if ! kill_once "$folder/records-after.txt"; then
        echo "$name: $when, the $kill_kind is done more than once; see $folder" && return 1
    fi
    if [[ -n $(kill_uncredited "$folder/data") ]]; then
        echo "$name: $when, the phone's store charged a purchase that the next start did not have credited; see $folder"
        return 1
    fi
    echo "$name: $when, the $kill_kind $deed, came back ${before:+as the same player }in $(awk -v start="$start" \
        -v end="$EPOCHREALTIME" 'BEGIN { printf "%.0f", end - start }') s"
}

soak_kills() {
    kill_kind=${2:-quest}
    [[ " $kill_plays " == *" $kill_kind "* ]] || fail "There is no play $kill_kind to kill; there are: $kill_plays"
    say "Kills: the first start and $kill_kind killed at $1 random moments, and started again"
    export -f soak_login soak_fault_expand kill_play kill_done kill_restart kill_came_back kill_player kill_records \
        kill_pilot kill_one kill_deed_done kill_watch kill_once kill_deeds kill_uncredited
    export root soak_preset soak_folder kill_kind
    local whole=kill-0
    [[ $kill_kind == quest ]] || whole=kill-$kill_kind-0
    with_slot kill_one whole 0 || fail "The play does not pass whole."
    [[ -s $soak_folder/$whole/done ]] || fail "The whole play's $kill_kind was recorded only as it ended."
    # The moments are the same shares of the whole play's time at every run: two in three of them over all of it, and
    # every third one after the server has recorded the deed, over the time that the whole play went on from there.
    seq 1 "$1" | awk -v seconds="$(cat "$soak_folder/$whole/seconds")" -v done="$(cat "$soak_folder/$whole/done")" \
        'BEGIN { srand(1) }
         $1 % 3 == 0 { printf "done+%.2f %d\n", rand() * (seconds - done), $1; next }
         { printf "%.2f %d\n", 0.2 + rand() * seconds, $1 }' |
        xargs -n 2 -P "$jobs" bash -c 'with_slot kill_one "$@"' - ||
        fail "A killed start did not come back as the same player with its $kill_kind done once or not at all."
}
