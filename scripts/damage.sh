# Runs that damage a player's files between two starts: the stored login, the downloaded cue sheets and voices, and
# the development server's own files. The next start must keep the player, tell what it cannot keep, repair what it
# can and refuse what it cannot use, naming it. Sourced by ./check after soak.sh, whose soak_login, settings and folder
# they share.
#   soak_damaged   a first start with every download, then each kind of damage on a copy of its data, and first
#                  starts on disks too small for it

# The next start, from a device that has played before: it answers what a first start asks, should it ask again, and
# ends at home.
damage_restart() {
    cat <<'END'
switch introduction off
switch open-quests on
switch login-rewards off
timeout 120
on "With voices" tap "With voices"
on "Download" tap "OK"
on "TAP TO START" tap over "TAP TO START"
wait scene Home
wait 3
shot home.png
END
}

# damage_serial DATA: the serial number of the device's current login, read from either copy.
damage_serial() {
    local file
    for file in "$1/system/publisher.json" "$1/system/publisher.copy.json"; do
        sed -n 's/^\[{"type":[0-9]*,"serial":"\([0-9]*\)".*/\1/p' "$file" 2>/dev/null | grep . && return 0
    done
    return 0
}

# damage_pilot FOLDER SCRIPT: plays the script on the folder's data; its log goes beside it.
damage_pilot() {
    timeout 1800 "$root/build/$soak_preset/bin/tamsel-pilot" "$1/$2.journey" --seed 1 --data "$1/data" --shots "$1" \
        >"$1/$2.txt" 2>&1
}

# damage_fail NAME FOLDER LOG WHY
damage_fail() {
    printf '%s\n%s\n' "$(grep -vE '^(    #|$|Indirect leak)' "$2/$3.txt" 2>/dev/null | tail -n 30)" "$1: $4; see $2"
    return 1
}

# damage_login KIND: publisher.json alone damaged; its copy brings the same player back without asking.
damage_login() {
    local name=damaged-login-$1 folder=$soak_folder/damaged-login-$1 file before after
    damage_copy "$folder" || return 1
    file=$folder/data/system/publisher.json
    before=$(damage_serial "$folder/data")
    case $1 in
    empty) : >"$file" ;;
    random) head -c "$(stat -c %s "$file")" /dev/urandom >"$file" ;;
    shape) echo '{"type":1,"serial":7}' >"$file" ;;
    cut) head -c 20 "$folder/data/system/publisher.copy.json" >"$file" ;;
    huge) truncate -s 3G "$file" ;;
    esac
    # Without a rule for the login window, a start that shows it never reaches home.
    damage_restart >"$folder/restart.journey"
    damage_pilot "$folder" restart || { damage_fail "$name" "$folder" restart "the next start FAILED"; return; }
    after=$(damage_serial "$folder/data")
    [[ -n $before && $before == "$after" ]] ||
        { damage_fail "$name" "$folder" restart "the player $before came back as ${after:-nobody}"; return; }
    # A file too large to be a login is not kept.
    [[ -f $file.damaged || $1 == huge ]] ||
        { damage_fail "$name" "$folder" restart "the damaged file was not kept aside"; return; }
    rm -f "$file.damaged"
    echo "$name: the same player, repaired from the copy"
}

# Both copies damaged: the player is told, and nothing is written before the choice.
damage_logins() {
    local name=damaged-logins folder=$soak_folder/damaged-logins file
    damage_copy "$folder" || return 1
    for file in "$folder"/data/system/publisher{,.copy}.json; do
        printf '[{"type":3,"ser' >"$file"
    done
    {
        echo 'wait "Your login could not be read"'
        echo 'shot unreadable.png'
        echo 'tap "OK"'
        echo 'switch introduction off'
        echo 'tap "Start as a guest"'
        damage_restart
    } >"$folder/restart.journey"
    damage_pilot "$folder" restart || { damage_fail "$name" "$folder" restart "the next start FAILED"; return; }
    for file in "$folder"/data/system/publisher{,.copy}.json; do
        [[ $(cat "$file.damaged" 2>/dev/null) == '[{"type":3,"ser' ]] ||
            { damage_fail "$name" "$folder" restart "$(basename "$file") was not kept aside as it was"; return; }
    done
    [[ -n $(damage_serial "$folder/data") ]] || { damage_fail "$name" "$folder" restart "no new login"; return; }
    echo "$name: told, and a new guest on the player's choice"
}

# The downloaded sounds, voices and movies replaced by random bytes of the same size: those that the game loads are
# deleted with their records, and downloaded again; the sound configuration, which every start reads before it looks
# at the lists, by that start itself, and home's music sheet by the start after it.
damage_sheets() {
    local name=damaged-sheets folder=$soak_folder/damaged-sheets file restored=0 left
    damage_copy "$folder" || return 1
    mkdir -p "$folder/whole"
    for file in "$folder"/data/data/{Sounds,Voices,Movies}/*; do
        cp "$file" "$folder/whole/$(basename "$(dirname "$file")")-$(basename "$file")"
        head -c "$(stat -c %s "$file")" /dev/urandom >"$file"
    done
    damage_restart >"$folder/restart.journey"
    damage_pilot "$folder" restart || { damage_fail "$name" "$folder" restart "the damaged start FAILED"; return; }
    [[ ! -f $folder/data/data/Sounds/BGM.acb ]] ||
        { damage_fail "$name" "$folder" restart "home's damaged music sheet was kept"; return; }
    cmp -s "$folder/whole/Sounds-Tamsel.acf" "$folder/data/data/Sounds/Tamsel.acf" ||
        { damage_fail "$name" "$folder" restart "the damaged sound configuration was not downloaded again"; return; }
    damage_restart >"$folder/again.journey"
    damage_pilot "$folder" again || { damage_fail "$name" "$folder" again "the start after FAILED"; return; }
    for file in "$folder"/whole/*; do
        left=${file##*/}
        cmp -s "$file" "$folder/data/data/${left%%-*}/${left#*-}" && restored=$((restored + 1))
    done
    cmp -s "$folder/whole/Sounds-BGM.acb" "$folder/data/data/Sounds/BGM.acb" ||
        { damage_fail "$name" "$folder" again "home's music sheet was not downloaded again"; return; }
    echo "$name: $restored of $(find "$folder/whole" -type f | wc -l) files downloaded again, the configuration and home's music among them"
}

# The server's own files damaged: it refuses to start, naming the file, and leaves it as it was.
damage_server() {
    local name=damaged-server-$1 folder=$soak_folder/damaged-server-$1 file
    damage_copy "$folder" || return 1
    case $1 in
    database) file=$folder/data/server/players.sqlite && : >"$file" ;;
    credentials) file=$folder/data/server/credentials.json && head -c 300 /dev/urandom >"$file" ;;
    esac
    cp "$file" "$folder/damaged"
    damage_restart >"$folder/restart.journey"
    if damage_pilot "$folder" restart; then
        damage_fail "$name" "$folder" restart "the server started on a damaged $(basename "$file")"
        return
    fi
    grep -qF "$file" "$folder/restart.txt" ||
        { damage_fail "$name" "$folder" restart "the refusal does not name $file"; return; }
    cmp -s "$file" "$folder/damaged" || { damage_fail "$name" "$folder" restart "the file was changed"; return; }
    echo "$name: refused, naming the file"
}

# A first start on a disk that holds the shipped files and little more: the lists cannot be stored, and the player is
# told so rather than that the login failed. With room made, the next start goes on as the same player. It needs a
# small disk of its own, a tmpfs, which only root can mount.
damage_disk() {
    local name=damaged-disk-full folder=$soak_folder/damaged-disk-full disk kb status=0
    disk=$folder/data/data
    # A run that was stopped may have left its disk behind.
    ! mountpoint -q "$disk" 2>/dev/null || umount "$disk"
    rm -rf "$folder"
    mkdir -p "$disk"
    kb=$(($(du -sk "$soak_folder/damaged-first/data/data/includes" | cut -f 1) + 100))
    if ! mount -t tmpfs -o "size=${kb}k" tmpfs "$disk" 2>/dev/null; then
        echo "$name: skipped, as no small disk can be mounted here"
        return 0
    fi
    cat >"$folder/full.journey" <<'END'
switch introduction off
timeout 120
wait "Start as a guest"
tap "Start as a guest"
wait "The game's files could not be stored on this device"
wait 1
shot full.png
END
    { echo 'switch introduction off' && echo 'on "Start as a guest" tap "Start as a guest"' && damage_restart; } \
        >"$folder/roomy.journey"
    if ! damage_pilot "$folder" full; then
        damage_fail "$name" "$folder" full "the full disk was not told" || status=1
    elif ! mount -o remount,size=400m "$disk" || ! damage_pilot "$folder" roomy; then
        damage_fail "$name" "$folder" roomy "the start with room FAILED" || status=1
    fi
    umount "$disk"
    ((status == 0)) && echo "$name: told that the files could not be stored, and went on once there was room"
}

# damage_disk_files KB: a first start on a disk that holds the shipped files and that many kilobytes more, enough for
# the manifest and the lists but not for every file that the start downloads: the player is told so with the disk's
# own words, once, and never that the server could not be reached. With room for the master data the start goes on
# home with what found room; without, it goes back to the title.
damage_disk_files() {
    local name=damaged-disk-files-$1 folder=$soak_folder/damaged-disk-files-$1 disk kb status=0
    disk=$folder/data/data
    ! mountpoint -q "$disk" 2>/dev/null || umount "$disk"
    rm -rf "$folder"
    mkdir -p "$disk"
    kb=$(($(du -sk "$soak_folder/damaged-first/data/data/includes" | cut -f 1) + $1))
    if ! mount -t tmpfs -o "size=${kb}k" tmpfs "$disk" 2>/dev/null; then
        echo "$name: skipped, as no small disk can be mounted here"
        return 0
    fi
    cat >"$folder/files.journey" <<'END'
switch introduction off
switch login-rewards off
timeout 120
allow error "File Download Error"
# Nor can the player's own data always be kept, which the log tells as an error.
allow error "The local file tamsel.userdata cannot be saved"
count "The game's files could not be stored on this device"
count "could not be reached"
count "could not be signed in"
on "With voices" tap "With voices"
on "Download" tap "OK"
wait "Start as a guest"
tap "Start as a guest"
wait "The game's files could not be stored on this device"
wait 1
shot told.png
tap "Tap to close"
wait 10
expect count "The game's files could not be stored on this device" 1
expect count "could not be reached" 0
expect count "could not be signed in" 0
END
    if (($1 >= 4096)); then
        printf '%s\n' 'wait "TAP TO START"' 'tap over "TAP TO START"' 'wait scene Home' 'wait 3' \
            'expect count "The game'"'"'s files could not be stored on this device" 1' 'shot home.png' >>"$folder/files.journey"
    fi
    damage_pilot "$folder" files || damage_fail "$name" "$folder" files "the files that found no room were not told so" ||
        status=1
    umount "$disk"
    ((status == 0)) && echo "$name: told once that the files could not be stored, and never that the server failed"
}

# damage_copy FOLDER: a fresh copy of the first start's data.
damage_copy() {
    rm -rf "$1"
    mkdir -p "$1"
    cp -a "$soak_folder/damaged-first/data" "$1/data"
}

soak_damaged() {
    say "Damage: a player's files and the server's, damaged between two starts"
    export -f damage_restart damage_serial damage_pilot damage_fail damage_copy damage_login damage_logins \
        damage_sheets damage_server damage_disk damage_disk_files
    export root soak_preset soak_folder
    local first=$soak_folder/damaged-first
    rm -rf "$first"
    mkdir -p "$first"
    { echo 'switch login-rewards off' && soak_login && echo 'wait 3'; } >"$first/play.journey"
    damage_pilot "$first" play || damage_fail damaged-first "$first" play "the first start FAILED" ||
        fail "The first start of the damage runs failed."
    printf '%s\n' "damage_login empty" "damage_login random" "damage_login shape" "damage_login cut" \
        "damage_login huge" damage_logins damage_sheets "damage_server database" "damage_server credentials" damage_disk \
        "damage_disk_files 800" "damage_disk_files 4096" "damage_disk_files 30720" |
        xargs -P "$jobs" -I {} bash -c '{}' || fail "A damage run failed."
}
