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
switch introduction off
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

# soak_run NAME SEED [FROM]: plays the script on standard input, in a slot of ./check's (with_slot); prints one line,
# and fails when the run does. With FROM, player, server and clock are kept in the run's folder, under data: "-"
# begins them anew, and a folder begins them as a copy of it.
soak_run() {
    local folder=$soak_folder/$1 data=()
    rm -rf "$folder"
    mkdir -p "$folder"
    # The script is played from the run's folder, so its included steps are put in their places first.
    (cd "$root/tests/journeys" && "$root/build/$soak_preset/bin/tamsel-pilot" --expand -) >"$folder/script.journey" ||
        return 1
    if [[ -n ${3:-} ]]; then
        data=(--data "$folder/data")
        [[ $3 == - ]] || cp -a "$3" "$folder/data" || return 1
    fi
    if with_slot timeout 1800 "$root/build/$soak_preset/bin/tamsel-pilot" "$folder/script.journey" --seed "$2" \
        --shots "$folder" "${data[@]}" >"$folder/log.txt" 2>&1; then
        echo "$1: passed in $((SECONDS - slot_since)) s"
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
# The battle's seed is taken from the clock as it starts, so the clock is set from the run's seed first: how many
# frames a start takes may vary with the machine's load, as the master data is indexed within each frame's budget.
# A battle may be lost, when the party falls before the enemies do: the game then sends its record and goes back to
# the map without a result to leave, so the result's pages are tapped through by standing rules rather than left.
soak_battle_one() {
    local clock
    clock=$(printf '2026-01-05T12:%02d:%02d+09:00' $(($1 / 60)) $(($1 % 60)))
    {
        soak_login
        printf 'clock %s\nquest %s %s %s\nwait scene Puzzle\nplay battle 2000\n' "$clock" "$2" "$3" "$4"
        cat <<'END'
on "OK" tap "OK"
on "Close" tap "Close"
on "TAP TO CONTINUE" tap over "TAP TO CONTINUE"
wait request api/quest/end
wait scene Map
requests api/quest/end
END
    } | soak_run "battle-$4-$1-$5" "$1"
}

soak_monkey() {
    say "Monkey: $2 steps from home, seeds 1 to $1"
    export -f soak_run soak_login soak_monkey_one
    export root soak_preset soak_folder
    local status=0
    seq 1 "$1" | xargs -n 1 -P "$jobs" bash -c 'soak_monkey_one "$1" '"$2" - || status=1
    soak_monkey_tally "$1"
    ((status == 0)) || fail "A monkey run failed."
}

# soak_monkey_tally SEEDS: how often the runs entered each screen, all seeds together, and the menu screens that none
# of them entered.
soak_monkey_tally() {
    local seed logs=()
    for seed in $(seq 1 "$1"); do
        logs+=("$soak_folder/monkey-$seed/log.txt")
    done
    awk '/^Scenes entered:/ { on = 1; next }
         on && /^  [A-Za-z]+ [0-9]+$/ { if (!($1 in count)) order[++n] = $1; count[$1] += $2; next }
         { on = 0 }
         END { for (i = 1; i <= n; ++i) { line = line sep order[i] " " count[order[i]]; sep = ", " }
               for (i = 1; i <= n; ++i) if (count[order[i]] == 0) { never = never nsep order[i]; nsep = ", " }
               print "Scenes entered: " line
               if (never != "") print "Never entered: " never }' "${logs[@]}" 2>/dev/null
}

soak_battles() {
    say "Battles: every sample quest with $1 seeds, each twice"
    export -f soak_run soak_login soak_battle_one
    export root soak_preset soak_folder
    local quests seed index quest round run first second status=0 different=0 lost=0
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
            elif grep -q 'POST /api/quest/end .*"status":"Failed"' "$first"; then
                echo "$run: lost, twice alike" && ((++lost))
            fi
        done
    done
    echo "Battles lost: $lost of $((${#quests[@]} * $1)), each lost alike in both rounds"
    ((status == 0)) || fail "A battle run failed."
    ((different == 0)) || fail "A battle was not repeated exactly."
}

# Each request of the playthrough failing in turn. A recording of the playthrough gives every distinct path and the
# command during which its first request arrived. A run for PATH and KIND arms that fault once, plays the playthrough
# up to the player's action that sent the request, lets ten seconds pass while standing rules answer whatever message
# comes up, then closes the game, starts it again as the same player and goes from the title to home and the map. The
# player's records on the server at home must be those of a run without the fault (its baseline), or those from
# before the request: nothing paid, charged or given twice, and nothing lost that the server had carried out.
#   soak_faults [PATH...]   every path of the playthrough with the four kinds, or only those named; with
#                           soak_fault_lines set, only the requests of that many first lines of the playthrough, with
#                           soak_fault_kinds, those faults, and with soak_fault_journey, another journey that begins
#                           from a new player, whose runs' names then begin with its own; with soak_fault_reuse,
#                           the last recording is read again rather than played, so that a sweep can go in parts
soak_fault_kinds=${soak_fault_kinds:-cut 500 empty bad-signature}
soak_fault_journey=${soak_fault_journey:-$root/tests/journeys/playthrough.journey}
soak_fault_lines=${soak_fault_lines:-}
soak_fault_reuse=${soak_fault_reuse:-}

# What a player owns, has paid for and has done; the login history and the like carry times, which differ from run to
# run. The times of sales and purchases are left out when records are compared, since a retry comes later, and so
# are the store's open tickets: a ticket opened for a purchase that was never paid for pays and gives nothing.
# The co-op results claimed are among them, and what each co-op room counted for the player, which is read apart.
soak_fault_records="CreditedTransactions GachaHistory GiftBox Inventory MissionHistory MultiClaims PendingDraw"
soak_fault_records+=" PlayerProfile Possessions QuestHistory ShopHistory StoreAccount TutorialProgress MultiRooms"

# What a player does with a message that may come up at any moment.
soak_fault_rules() {
    cat <<'END'
on "Try again?" tap "Yes"
on "Tap OK to try again" tap "OK"
on "Connection error" tap "OK"
on "The connection to the server was lost." tap "OK"
on "The server could not be reached." tap "OK"
on "The server's answer could not be read." tap "OK"
on "Returning to the title" tap "Tap to close"
on "Returning to the title" tap "OK"
on "You could not be signed in" tap "Tap to close"
allow error "File Download Error"
allow error "Cannot decrypt"
END
}

# The player's actions: a request that arrives during a wait was sent by the last of these before it.
soak_fault_is_action() {
    [[ $1 =~ ^(tap|press|hold|swipe|back|type|enter|restart|play|leave|quest|monkey)( |$) ]]
}

# soak_fault_key PATH: the name under which the sweep knows a request, without its query, its numbers and the names
# of single files.
soak_fault_key() {
    local path=${1#/}
    path=${path%%\?*}
    case $path in
    content/assetbundles/*.json) echo "content/assetbundles/*.json" ;;
    content/assetbundles/*) echo "content/assetbundles/*" ;;
    content/ExternalFiles/*.json) echo "content/ExternalFiles/*.json" ;;
    content/ExternalFiles/*) echo "content/ExternalFiles/*" ;;
    *) sed -E 's#(/[0-9]+)+$##' <<<"$path" ;;
    esac
}

soak_fault_recorded_lines() {
    if [[ -n $soak_fault_lines ]]; then
        head -n "$soak_fault_lines" "$soak_fault_journey"
    else
        cat "$soak_fault_journey"
    fi
}

# Plays the playthrough with the requests that the server has had listed after each command; those that are new
# since the last list came during that command. The journey's own lists of requests are left out, and so is its
# "forget requests", so that every list holds all before it. Prints "LINE KEY PATH" for the first request of each
# key: LINE is the journey's line during which it arrived. The requests are the player's own: those of a partner,
# another player of the server than its first, are left out.
soak_fault_record() {
    local folder=$soak_folder/${soak_fault_prefix}faults-record line
    soak_fault_listed() { [[ ! $1 =~ ^[[:space:]]*(#|$|requests( |$)|forget\ requests) ]]; }
    {
        while IFS= read -r line; do
            if soak_fault_listed "$line"; then
                printf '%s\nrequests\n' "$line"
            else
                echo "# $line"
            fi
        done < <(soak_fault_recorded_lines)
    } | if [[ -n $soak_fault_reuse && -f $folder/log.txt ]]; then
        cat >/dev/null && echo "${soak_fault_prefix}faults-record: the last recording is read again" >&2
    else
        soak_run "${soak_fault_prefix}faults-record" 1 >&2
    fi || return 1
    mapfile -t lines < <(soak_fault_recorded_lines)
    local index=0 command_lines=()
    for index in "${!lines[@]}"; do
        ! soak_fault_listed "${lines[index]}" || command_lines+=($((index + 1)))
    done
    awk -v lines="${command_lines[*]}" '
        BEGIN { split(lines, line, " ") }
        /^Requests:/ { ++command; seen = 0; next }
        /^  (GET|POST|PUT|DELETE) / && ++seen > listed {
            listed = seen
            if (!/ \(player [0-9]+\)$/ || / \(player 1\)$/) print line[command], $2
        }' "$folder/log.txt" |
        while read -r number path; do
            path=${path#/}
            echo "$number $(soak_fault_key "$path") ${path%%\?*}"
        done | awk '!seen[$2]++'
}

# What the player does at home after the restart, before the records are read, to meet what the journey left
# unfinished: a purchase that the phone's store charged but the server did not credit is delivered once the gem
# store is ready again, so a run of the shop opens it; the game then says that it returns to the title, to read the
# player's purses anew.
soak_fault_return() {
    case $(basename "$soak_fault_journey" .journey) in
    shop) printf 'tap Bar/Gems\nwait "Gem Store"\nwait 5\n' ;;
    esac
}

# soak_fault_in_introduction LINE: whether the journey plays the introduction and has not yet come home by that line.
# The next start of a player whose introduction is not over goes back into it, to its battle or the laboratory.
soak_fault_in_introduction() {
    local home
    home=$(grep -n -m 1 '^wait scene Home' "$soak_fault_journey" | cut -d : -f 1)
    [[ -n $home ]] && (($1 < home)) && ! head -n "$home" "$soak_fault_journey" | grep -q '^switch introduction off'
}

# soak_fault_action LINE: the line of the player's action that a request arriving during LINE followed, or 0 when it
# went out at the first start without one.
soak_fault_action() {
    local last=0 index=0
    mapfile -t lines <"$soak_fault_journey"
    for ((index = 1; index <= $1; index++)); do
        ! soak_fault_is_action "${lines[index - 1]}" || last=$index
    done
    echo "$last"
}

# A run whose action comes after one of the journey's own restarts begins at that restart rather than playing the way
# to it again: the game starts anew there with only what its files and the server keep, so a copy of the player,
# server and clock that the journey left when it closed the game, with the seed of that start, is the same state.
# The restarts that a run may begin at come before anything that the pilot itself holds on through a restart: a
# partner, a room, a server stopped, a fault or a refusal armed, a text remembered.
soak_fault_checkpoints() {
    soak_fault_recorded_lines |
        awk '/^(partner|room|server|fault|publisher|store|remember|expect remembered|monkey)( |$)/ { exit }
             /^restart$/ { print NR }'
}

# soak_fault_checkpoint_for ACTION: the last of those restarts before the player's action, if any.
soak_fault_checkpoint_for() {
    local line found=
    for line in $(soak_fault_checkpoints); do
        if ((line < $1)); then
            found=$line
        fi
    done
    echo "$found"
}

# soak_fault_checkpoint_folder LINE: where the journey played up to that restart keeps its run.
soak_fault_checkpoint_folder() {
    echo "$soak_folder/${soak_fault_prefix}faults-restart-$1"
}

# soak_fault_checkpoint_make LINE: plays the journey as a fault run's prefix does, up to the restart at LINE, and
# closes the game there; LINE.made or LINE.failed beside its folder says when it is done.
soak_fault_checkpoint_make() {
    local folder
    folder=$(soak_fault_checkpoint_folder "$1")
    rm -f "$folder.made" "$folder.failed"
    if { soak_fault_rules && head -n "$(($1 - 1))" "$soak_fault_journey" | grep -v '^shot '; } |
        soak_run "$(basename "$folder")" 1 -; then
        touch "$folder.made"
    else
        touch "$folder.failed"
        return 1
    fi
}

# soak_fault_carried LINE: what the journey set up before the restart at LINE and holds after it: the server's
# switches, the errors allowed, the time-out and the standing rules that were not forgotten. The clock is in the
# copied files.
soak_fault_carried() {
    head -n "$(($1 - 1))" "$soak_fault_journey" | awk '
        /^forget rules/ { rules = 0; next }
        /^on / { rule[++rules] = $0; next }
        /^(switch|allow error) / { print; next }
        /^timeout / { timeout = $0 }
        END { if (timeout != "") print timeout; for (i = 1; i <= rules; ++i) print rule[i] }'
}

# soak_fault_script LINE PATH KIND: the script of one run; KIND "none" makes the baseline.
soak_fault_script() {
    local arrival=$1 path=$2 kind=$3 last checkpoint from=1 until
    last=$(soak_fault_action "$arrival")
    checkpoint=$( ((last == 0)) || soak_fault_checkpoint_for "$last")
    # Without an action of the player before it, the request went out at the first start.
    until=$((last ? last - 1 : arrival - 1))
    # Once a partner plays beside the player, the fault is the player's alone, the server's first: the partner's game
    # asks for the same paths, often first, and its script has no answers for a failure.
    if [[ $kind != none ]]; then
        if head -n "$arrival" "$soak_fault_journey" | grep -q '^partner '; then
            echo "fault $path $kind 1 1"
        else
            echo "fault $path $kind 1"
        fi
    fi
    if [[ -n $checkpoint ]]; then
        # The rules stand at the restart only when the journey has not forgotten them before it. Each rule looks for
        # its text in every frame, which makes frames several times slower, so a prefix played with rules that the
        # journey had dropped would take many times as long as the journey.
        if head -n "$((checkpoint - 1))" "$soak_fault_journey" | grep -q '^forget rules'; then
            soak_fault_rules | grep -v '^on '
        else
            soak_fault_rules
        fi
        soak_fault_carried "$checkpoint"
        from=$((checkpoint + 1))
    else
        soak_fault_rules
    fi
    # The journey's screenshots on the way are left out: they take a tenth of a run's time, and change nothing.
    sed -n "${from},${until}p" "$soak_fault_journey" | grep -v '^shot '
    # A journey that drops its standing rules on the way drops these too; they are given again for the action.
    ! head -n "$until" "$soak_fault_journey" | grep -q '^forget rules' ||
        soak_fault_rules | grep '^on '
    echo "records $soak_fault_records"
    # From the action to the line during which the request arrived: what the script does in between, such as ending a
    # co-op room from the server's side, comes before the request and is not touched by its fault.
    ((last == 0)) || sed -n "${last},$((arrival - 1))p" "$soak_fault_journey" | grep -v '^shot ' || true
    # The ten seconds run from the request, which may go out well after the action: a story played by itself, say.
    # A delayed answer comes only after its delay, or its resend a little before: the screen is judged ten seconds
    # after that, as it is after an answer that fails at once.
    local settle=10
    [[ $kind != delay:* ]] || settle=$(awk -v delay="${kind#delay:}" 'BEGIN { print delay + 10 }')
    cat <<END
wait request $path
wait $settle
shot settled.png
scene
records $soak_fault_records
restart
END
    # A player still in the introduction meets the server's rules as the journey left them: its introduction switched
    # off would change what the server makes of a player whose records of quests are still to come.
    soak_fault_in_introduction "$((last ? last : arrival))" || echo 'switch introduction off'
    # A fault at the first start moves the day's first login to the next one, whose gifts would then open over home;
    # taking them is the journey's play, not the way back's, so the server gives none at that start.
    echo 'switch login-rewards off'
    cat <<END
timeout 120
on "Start as a guest" tap "Start as a guest"
on "With voices" tap "With voices"
on "Download" tap "OK"
wait "TAP TO START"
tap over "TAP TO START"
END
    # A player still in the introduction is back in it, wherever the next start takes him; the records are read there.
    if soak_fault_in_introduction "$((last ? last : arrival))"; then
        printf 'wait gone "TAP TO START"\nwait 10\nscene\nrecords %s\nshot back.png\n' "$soak_fault_records"
        return
    fi
    echo 'wait scene Home'
    # The records at home are read after the way back, when there is one; it may end elsewhere.
    if [[ -n $(soak_fault_return) ]]; then
        soak_fault_return
        echo "records $soak_fault_records"
        echo "shot back.png"
        return
    fi
    cat <<END
records $soak_fault_records
wait 1
shot home.png
tap Footer/Bar/Map
wait scene Map
wait 1
shot map.png
END
}

# soak_fault_one LINE KEY PATH KIND
soak_fault_one() {
    local name=${soak_fault_prefix}fault-$(tr -c 'A-Za-z0-9.\n-' '-' <<<"$2")-$4 last checkpoint folder
    last=$(soak_fault_action "$1")
    checkpoint=$( ((last == 0)) || soak_fault_checkpoint_for "$last")
    if [[ -z $checkpoint ]]; then
        soak_fault_script "$1" "$3" "$4" | soak_run "$name" 1
        return
    fi
    # The run waits for the journey to be played to its restart, and begins with a copy of what it left; the start
    # after the journey's Nth restart has the seed N + 1, as it would in one run. The copy goes with a passing run.
    folder=$(soak_fault_checkpoint_folder "$checkpoint")
    while [[ ! -f $folder.made ]]; do
        [[ ! -f $folder.failed ]] || { echo "$name: not run, as the journey failed before its restart" && return 1; }
        sleep 2
    done
    soak_fault_script "$1" "$3" "$4" |
        soak_run "$name" "$((1 + $(head -n "$checkpoint" "$soak_fault_journey" | grep -c '^restart$')))" "$folder/data" &&
        rm -rf "$soak_folder/$name/data"
}

# soak_fault_snapshot FOLDER N: the records of the player that the Nth "records" of the run printed, without their
# times, the store's open tickets and what the co-op rooms counted. A gift's expiry and receipt are read from the game's
# clock, which one run may reach a frame later than another (what comes at the wall clock's pace, such as a list that
# the title waits for, can take a frame more), so only whether they are set is compared.
soak_fault_snapshot() {
    awk -v n="$2" '/^Records:/ { ++k; next } k == n && /^  / && !/^  MultiRooms / { print }' "$1/log.txt" |
        sed -E 's/"time":"[^"]*"/"time":_/g; s/"(expires|received)":"[1-9][0-9]{3}-[^"]*"/"\1":_/g;
            s/"openTickets":\[[^]]*\]/"openTickets":_/' |
        # A record that a later login made empty holds what no record held before it.
        grep -vxE '  (GiftBox \{"waiting":\[\],"log":\[\],"lastId":0\}|MissionHistory \{"received":\[\]\}|StoreAccount \{"openTickets":_,"sales":\[\]\})' || true
}

# A co-op battle pays for the contribution that its room counted, and that follows the course of the battle: the
# battle's seed is the clock at its start, and a request that keeps the game waiting longer than the pilot's patience,
# on a busy machine or after a fault, lets the clock run on as a device's would, so the same run may deal other damage.
# soak_fault_coop_paid FOLDER N: "BATTLE RESULT COUNTED PAID" for each co-op room of the player in the Nth records:
# the contribution that the room counted and the gold that his claimed result paid for it (none when not claimed).
soak_fault_coop_paid() {
    awk -v n="$2" '
        /^Records:/ { ++k; next }
        k != n || !/^  Multi(Rooms|Claims) / { next }
        /^  MultiRooms / {
            text = $0
            while (match(text, /"battleId":[0-9]+,"result":"[A-Za-z]+","contribution":[0-9]+/)) {
                split(substr(text, RSTART, RLENGTH), part, /[:,"]+/)
                result[part[3]] = part[5]; counted[part[3]] = part[7]
                text = substr(text, RSTART + RLENGTH)
            }
            next
        }
        {
            count = split($0, claims, /\{"battleId":/)
            for (i = 2; i <= count; ++i) {
                battle = claims[i] + 0
                paid[battle] = 0
                if (match(claims[i], /"rewardType":"Contribution","item":\{"num":[0-9]+/)) {
                    box = substr(claims[i], RSTART, RLENGTH)
                    sub(/.*:/, "", box)
                    paid[battle] = box + 0
                }
            }
        }
        END { for (battle in result) print battle, result[battle], counted[battle], battle in paid ? paid[battle] : "none" }
    ' "$1/log.txt" | sort -n
}

# soak_fault_coop_rate BASELINE: the gold that a point of contribution earned in the run without the fault.
soak_fault_coop_rate() {
    soak_fault_coop_paid "$1" 3 | awk '$3 > 0 && $4 != "none" && $4 > 0 { print $4 / $3; exit }'
}

# soak_fault_coop_snapshot FOLDER N: the snapshot with the co-op results' contribution and damage and the gold paid for
# the contribution left out, so that two runs whose battles went otherwise compare alike in everything else.
soak_fault_coop_snapshot() {
    local paid
    paid=$(soak_fault_coop_paid "$1" "$2" | awk '$4 != "none" { sum += $4 } END { print sum + 0 }')
    soak_fault_snapshot "$1" "$2" | awk -v paid="$paid" '
        # The gold, as the claims name it, in the results claimed and in the player'"'"'s items.
        /^  MultiClaims / {
            gsub(/"contribution":[0-9]+/, "\"contribution\":_")
            gsub(/"totalDamage":[0-9]+/, "\"totalDamage\":_")
            gsub(/"rewardType":"Contribution","item":\{"num":[0-9]+/, "\"rewardType\":\"Contribution\",\"item\":{\"num\":_")
            gsub(/\{"num":[0-9]+,"itemID":\{"category":"Coin","id":2001,/, "{\"num\":_,\"itemID\":{\"category\":\"Coin\",\"id\":2001,")
        }
        /^  Inventory / && match($0, /"category":"Coin","id":2001,"read":(true|false),"itemNum":[0-9]+/) {
            gold = substr($0, RSTART, RLENGTH)
            sub(/[0-9]+$/, "", gold)
            number = substr($0, RSTART + length(gold), RLENGTH - length(gold))
            $0 = substr($0, 1, RSTART - 1) gold (number - paid) substr($0, RSTART + RLENGTH)
        }
        { print }'
}

# soak_fault_coop_sound RUN BASELINE: whether the run's records are the baseline's but for the co-op rewards, and each
# of those is what the contribution that the run's room counted earns at the baseline's rate, paid once.
soak_fault_coop_sound() {
    local rate
    rate=$(soak_fault_coop_rate "$2")
    [[ -n $rate ]] || return 1
    soak_fault_coop_paid "$1" 3 | awk -v rate="$rate" '
        $4 == "none" { next }
        $4 != ($2 == "Win" ? $3 * rate : 0) { bad = 1 }
        END { exit bad }' || return 1
    cmp -s <(soak_fault_coop_snapshot "$1" 3) <(soak_fault_coop_snapshot "$2" 3)
}

# soak_fault_outcome RUN: what the player met, and whether the records at home are the baseline's or those from
# before the request.
soak_fault_outcome() {
    local folder=$soak_folder/$1 baseline=$soak_folder/$2 message
    # The messages that came up before the game was closed, of those that the standing rules above answer; the
    # journey's own rules, such as the laboratory's taps through its talk, and the way back in have rules of their own.
    message=$(sed -n '/^Scene: /q; s/^Saw //p' "$folder/log.txt" |
        { grep -Fxf <(soak_fault_rules | sed -n 's/^on \(".*"\) tap .*/\1/p') || true; } | sort -u | paste -sd ',' -)
    soak_fault_settled() { sed -n 's/^Scene: //p' "$1/log.txt" | head -n 1; }
    if [[ -z $message && $(soak_fault_settled "$folder") != "$(soak_fault_settled "$baseline")" ]]; then
        echo "$1: no message, and the player was left on $(soak_fault_settled "$folder") where the game goes to $(soak_fault_settled "$baseline")"
        return 1
    fi
    if cmp -s <(soak_fault_snapshot "$folder" 3) <(soak_fault_snapshot "$baseline" 3); then
        echo "$1: ${message:-no message}; records as without the fault"
    elif cmp -s <(soak_fault_snapshot "$folder" 3) <(soak_fault_snapshot "$folder" 1); then
        echo "$1: ${message:-no message}; records as before the request"
    elif soak_fault_coop_sound "$folder" "$baseline"; then
        echo "$1: ${message:-no message}; records as without the fault but for the co-op reward, which pays what the" \
            "room counted: $(soak_fault_coop_paid "$folder" 3 | awk '{ printf "%s%s points", sep, $3; sep = ", " }')" \
            "where the run without the fault had $(soak_fault_coop_paid "$baseline" 3 | awk '{ printf "%s%s", sep, $3; sep = ", " }')"
    else
        echo "$1: ${message:-no message}; RECORDS DIFFER from both the baseline and those before the request:"
        diff <(soak_fault_snapshot "$baseline" 3) <(soak_fault_snapshot "$folder" 3) | cut -c 1-400
        return 1
    fi
}

# Standard input's script with its included steps in their places.
soak_fault_expand() {
    (cd "$root/tests/journeys" && "$root/build/$soak_preset/bin/tamsel-pilot" --expand -)
}

soak_faults() {
    say "Faults: each request of $(basename "$soak_fault_journey") failing in turn"
    export -f soak_run soak_fault_script soak_fault_rules soak_fault_is_action soak_fault_one soak_fault_return \
        soak_fault_in_introduction soak_fault_action soak_fault_checkpoints soak_fault_checkpoint_for \
        soak_fault_checkpoint_folder soak_fault_checkpoint_make soak_fault_carried soak_fault_recorded_lines
    # The runs read the journey line by line, so they read it with its included steps in their places; the count of
    # its first lines counts the same lines once expanded.
    local expanded=$soak_folder/journeys/$(basename "$soak_fault_journey")
    mkdir -p "$soak_folder/journeys"
    if [[ -n $soak_fault_lines ]]; then
        soak_fault_lines=$(head -n "$soak_fault_lines" "$soak_fault_journey" | soak_fault_expand | wc -l)
    fi
    soak_fault_expand <"$soak_fault_journey" >"$expanded" || fail "The steps of $soak_fault_journey cannot be read."
    soak_fault_journey=$expanded
    soak_fault_prefix=$(basename "$soak_fault_journey" .journey)-
    [[ $soak_fault_prefix != playthrough- ]] || soak_fault_prefix=
    export root soak_preset soak_folder soak_fault_journey soak_fault_records soak_fault_prefix soak_fault_lines
    local recorded key path arrival kind status=0 wanted=" $* " checkpoint folder needed=()
    recorded=$(soak_fault_record) || fail "The recording of the playthrough failed."
    recorded=$(while read -r arrival key path; do
        if [[ $# -eq 0 || $wanted == *" $key "* ]]; then
            echo "$arrival $key $path"
        fi
    done <<<"$recorded")
    [[ -n $recorded ]] || fail "The playthrough sends none of: $*"
    # The restarts that the runs begin at; a sweep in parts plays them again only when they are not there.
    mapfile -t needed < <(while read -r arrival key path; do
        arrival=$(soak_fault_action "$arrival")
        ((arrival == 0)) || soak_fault_checkpoint_for "$arrival"
    done <<<"$recorded" | sort -u -n | grep . || true)
    for checkpoint in "${needed[@]}"; do
        folder=$(soak_fault_checkpoint_folder "$checkpoint")
        [[ -n $soak_fault_reuse && -f $folder.made ]] || rm -f "$folder.made" "$folder.failed"
    done
    # The restarts first, then a baseline for each action that a request follows, then every kind for each path.
    {
        for checkpoint in "${needed[@]}"; do
            [[ -f $(soak_fault_checkpoint_folder "$checkpoint").made ]] || echo "$checkpoint - - restart"
        done
        # A sweep in parts keeps the baselines that passed in an earlier part.
        while read -r arrival key path; do
            echo "$arrival $key $path none"
        done <<<"$recorded" | sort -u -k1,1n | while read -r arrival key path kind; do
            [[ -n $soak_fault_reuse ]] && tail -n 1 "$soak_folder/${soak_fault_prefix}fault-$(tr -c 'A-Za-z0-9.\n-' '-' <<<"$key")-none/log.txt" 2>/dev/null |
                grep -q ': passed (' || echo "$arrival $key $path $kind"
        done
        for kind in $soak_fault_kinds; do
            while read -r arrival key path; do
                echo "$arrival $key $path $kind"
            done <<<"$recorded"
        done
    } | xargs -n 4 -P "$jobs" bash -c 'if [[ $4 == restart ]]; then soak_fault_checkpoint_make "$1"; else soak_fault_one "$@"; fi' - ||
        status=1
    local base
    while read -r arrival key path; do
        base=$(awk -v a="$arrival" '$1 == a { print $2; exit }' <<<"$recorded")
        for kind in $soak_fault_kinds; do
            local run=${soak_fault_prefix}fault-$(tr -c 'A-Za-z0-9.\n-' '-' <<<"$key")-$kind
            [[ -f $soak_folder/$run/log.txt ]] || continue
            soak_fault_outcome "$run" "${soak_fault_prefix}fault-$(tr -c 'A-Za-z0-9.\n-' '-' <<<"$base")-none" || status=1
        done
    done <<<"$recorded"
    ((status == 0)) || fail "A fault run failed."
}

# soak_coop SEEDS: the co-op battles that break on their way, one whose partner's game is killed and comes back and
# one through a restart of the server, each played with every seed from 1 to SEEDS, two players to a run.
soak_coop_one() {
    soak_run "$1-$2" "$2" <"$root/tests/journeys/$1.journey"
}

soak_coop() {
    say "Co-op: a partner who vanishes and a server that restarts, seeds 1 to $1"
    export -f soak_run soak_coop_one
    export root soak_preset soak_folder
    local status=0
    for journey in co-op-vanish co-op-restart; do
        seq 1 "$1" | xargs -n 1 -P "$jobs" bash -c 'soak_coop_one '"$journey"' "$1"' - || status=1
    done
    ((status == 0)) || fail "A co-op run failed."
}

# The realtime channel under load: soak_realtime ROOMS CLIENTS SECONDS rooms of scripted players, who open and join
# their rooms and fight their bosses for that long, while one member of each room vanishes halfway and comes back;
# every room must finish, every member must be taken back, and every attack acknowledged and counted once.
soak_realtime() {
    say "Realtime: $1 rooms of $2 players for $3 s, one of each room vanishing"
    local folder=$soak_folder/realtime
    rm -rf "$folder" && mkdir -p "$folder"
    if with_slot timeout 900 "$root/build/$soak_preset/bin/tamsel-devserver" --data "$folder/server" --content "$root/build/content" \
        --load "$1" "$2" "$3" --vanish 1 >"$folder/log.txt" 2>&1; then
        tail -n 1 "$folder/log.txt"
    else
        tail -n 20 "$folder/log.txt"
        fail "The realtime channel lost or doubled an attack, or a room did not finish; see $folder."
    fi
}
