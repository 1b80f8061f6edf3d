# Runs that try the game's bounds: a server that answers slowly, a byte at a time, not at all after its headers or
# without end, and stored files that are damaged or far too large. Sourced by ./check after soak.sh and kills.sh,
# whose settings, folder and functions they share.
#   soak_slow [NAME...]       the first start with one request spoilt for good until the player is told, then mended
#   soak_stored [KIND...]     a first start, its stored files of one kind damaged, and the next start on the same data

# The slow runs as NAME PATH FAULT MESSAGE: the fault is armed for every request of the path from the start; once the
# message is seen it is disarmed, and the player must reach home. An endless answer claims 2 GiB, a flood says no
# length at all. A file download does not stop the title (the game goes on without the file), so the file runs wait
# for home alone. The lists load behind the sign-in, and their failure is told by the screen that it lands on: the
# sign-in's own message, or the title's "could not be reached" once a slow answer has let the title come up; such a
# run gives both messages, parted by a bar.
soak_slow_cases() {
    cat <<'END'
status-delay api/user/status delay:20 not answering
master-delay api/clientmaster delay:20 not answering
master-endless api/clientmaster endless too large
picture-trickle TitleUIStainedGlass_Chapter trickle:20 could not be reached
picture-stall TitleUIStainedGlass_Chapter stall could not be reached
picture-endless TitleUIStainedGlass_Chapter endless:1000000 could not be reached
list-endless title.json endless Please try again|could not be reached
list-flood title.json flood Please try again|could not be reached
files-endless ExternalFiles endless -
END
}

# soak_slow_script PATH FAULT MESSAGE
soak_slow_script() {
    echo 'switch introduction off'
    echo 'switch login-rewards off'
    echo "fault $1 $2 0"
    cat <<'END'
timeout 300
on "Start as a guest" tap "Start as a guest"
on "With voices" tap "With voices"
on "Download" tap "OK"
END
    if [[ $3 == *'|'* ]]; then
        printf 'wait either "%s" "%s"\nshot told.png\nfault %s none\n' "${3%%|*}" "${3#*|}" "$1"
        printf 'on "Tap to close" tap "Tap to close"\non "%s" tap "OK"\non "%s" tap "OK"\n' "${3%%|*}" "${3#*|}"
    elif [[ $3 != - ]]; then
        printf 'wait "%s"\nshot told.png\nfault %s none\n' "$3" "$1"
        printf 'on "Tap to close" tap "Tap to close"\non "%s" tap "OK"\n' "$3"
    fi
    cat <<'END'
wait "TAP TO START"
tap over "TAP TO START"
wait scene Home
shot home.png
END
}

# soak_slow_one NAME PATH FAULT MESSAGE...
soak_slow_one() {
    soak_slow_script "$2" "$3" "${*:4}" | soak_run "slow-$1" 1
}

soak_slow() {
    say "Slow: a request spoilt for good at the first start, until the player is told"
    export -f soak_run soak_slow_script soak_slow_one
    export root soak_preset soak_folder
    soak_slow_cases | while read -r name path fault message; do
        if [[ $# -eq 0 || " $* " == *" $name "* ]]; then
            echo "$name $path $fault $message"
        fi
    done | xargs -L 1 -P "$jobs" bash -c 'soak_slow_one "$@"' - || fail "A slow run failed."
}

# The stored files of each kind, below the data folder of a run.
soak_stored_files() {
    case $1 in
    manifest) echo data/data/app/app.runtimemanifest ;;
    lists) ls -d "$2"/data/data/assetbundles/* | sed "s#^$2/##" ;;
    hashes) ls -d "$2"/data/data/ExternalResourcesList/* | sed "s#^$2/##" ;;
    masters) ls -d "$2"/data/data/LocalFile/Masters/* "$2"/data/data/LocalFile/*List | sed "s#^$2/##" ;;
    token) echo data/data/token/accesstoken.orvane ;;
    key) echo data/system/application.key ;;
    esac
}

# soak_spoil FOLDER KIND HOW: replaces each stored file of that kind with random bytes of the same size, or makes it
# 3 GB long without writing it.
soak_spoil() {
    local file
    while read -r file; do
        if [[ $3 == random ]]; then
            head -c "$(stat -c %s "$1/$file")" /dev/urandom >"$1/$file"
        else
            truncate -s 3G "$1/$file"
        fi
    done < <(soak_stored_files "$2" "$1")
}

# soak_stored_one KIND HOW: the first start's data, damaged, and the next start on it. Prints one line, and fails when
# the next start does not reach home as the same player with all of the player's records.
soak_stored_one() {
    local name=stored-$1-$2 folder=$soak_folder/stored-$1-$2 start=$SECONDS before after lost
    rm -rf "$folder"
    mkdir -p "$folder"
    cp -a "$soak_folder/stored-first/data" "$folder/data"
    soak_spoil "$folder" "$1" "$2"
    kill_restart >"$folder/restart.journey"
    before=$(kill_player "$folder/data")
    kill_records "$folder/data" "${before#* }" >"$folder/records-before.txt"
    if ! timeout 1800 "$root/build/$soak_preset/bin/tamsel-pilot" "$folder/restart.journey" --seed 1 \
        --data "$folder/data" --shots "$folder" >"$folder/log.txt" 2>&1; then
        printf '%s\n%s\n' "$(grep -vE '^(    #|$|Indirect leak)' "$folder/log.txt" | tail -n 30)" "$name: FAILED; see $folder"
        return 1
    fi
    after=$(kill_player "$folder/data")
    kill_records "$folder/data" "${after#* }" >"$folder/records-after.txt"
    lost=$(LC_ALL=C comm -23 <(LC_ALL=C sort "$folder/records-before.txt") <(LC_ALL=C sort "$folder/records-after.txt") |
        cut -d '|' -f 1 | paste -sd ' ')
    if [[ $before != "$after" ]]; then
        echo "$name: the start came back as $after, where the player was $before; see $folder" && return 1
    elif [[ -n $lost ]]; then
        echo "$name: the start changed the player's $lost; see $folder" && return 1
    elif find "$folder/data" -type f -size +1G | grep -q .; then
        echo "$name: a file of 3 GB is still there; see $folder" && return 1
    fi
    echo "$name: passed as the same player in $((SECONDS - start)) s"
}

soak_stored() {
    say "Stored files: those of each kind spoilt between two starts"
    export -f soak_login kill_restart kill_player kill_records soak_stored_files soak_spoil soak_stored_one
    export root soak_preset soak_folder
    local first=$soak_folder/stored-first kinds=("$@")
    ((${#kinds[@]})) || kinds=(manifest lists hashes masters token key)
    rm -rf "$first"
    mkdir -p "$first"
    { echo 'switch login-rewards off' && soak_login; } >"$first/play.journey"
    timeout 1800 "$root/build/$soak_preset/bin/tamsel-pilot" "$first/play.journey" --seed 1 --data "$first/data" \
        --shots "$first" >"$first/log.txt" 2>&1 || fail "The first start of the stored-file runs failed; see $first"
    for kind in "${kinds[@]}"; do
        printf '%s random\n%s huge\n' "$kind" "$kind"
    done | xargs -L 1 -P "$jobs" bash -c 'soak_stored_one "$@"' - || fail "A start on damaged files failed."
}
