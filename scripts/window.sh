# Plays in real windows on a virtual display with the mouse and the keyboard: the gallery, whose first page a click
# changes, and a new player's first start (see try_first_start). Sourced by ./check --window, after common.sh. The
# pictures go to build/window.

# window_shot WINDOW FILE
window_shot() {
    import -window "$1" "$2" 2>/dev/null
}

# wait_for_picture WINDOW FILE [OTHER]: until the window shows more than a plain fill, and its top, where the gallery
# names its page, agrees in two shots in a row and, when OTHER is given, differs from OTHER's. Only the top is
# compared, since a page may move below it for ever.
wait_for_picture() {
    local window=$1 file=$2 other=${3:-} next=${2%.png}.next.png band tries
    band=$(top_band "$window")
    for ((tries = 0; tries < 60; tries++)); do
        sleep 0.5
        window_shot "$window" "$next" || continue
        if [[ -f $file ]] && compare -metric AE "$file[$band]" "$next[$band]" null: 2>/dev/null &&
            (($(identify -format %k "$file") > 16)); then
            if [[ -z $other ]] || ! compare -metric AE "$other[$band]" "$file[$band]" null: 2>/dev/null; then
                rm -f "$next"
                return 0
            fi
        fi
        mv "$next" "$file"
    done
    return 1
}

# top_band WINDOW: the upper tenth of the window, as a geometry for -extract.
top_band() {
    local width height
    read -r width height < <(xdotool getwindowgeometry --shell "$1" | sed -n 's/^WIDTH=//p; s/^HEIGHT=//p' | xargs)
    echo "${width}x$((height / 10))+0+0"
}

# canvas_point WINDOW X Y: where a point of the 750 x 1334 canvas lies in the window, which shows it whole and centred.
canvas_point() {
    local width height
    read -r width height < <(xdotool getwindowgeometry --shell "$1" | sed -n 's/^WIDTH=//p; s/^HEIGHT=//p' | xargs)
    awk -v w="$width" -v h="$height" -v x="$2" -v y="$3" 'BEGIN {
        s = w / 750 < h / 1334 ? w / 750 : h / 1334
        printf "%d %d\n", (w - 750 * s) / 2 + x * s, (h - 1334 * s) / 2 + y * s }'
}

# canvas_band WINDOW TOP BOTTOM: the rows TOP to BOTTOM of the canvas, across its width, as a geometry for -extract.
canvas_band() {
    local left top right bottom
    read -r left top < <(canvas_point "$1" 0 "$2")
    read -r right bottom < <(canvas_point "$1" 750 "$3")
    echo "$((right - left))x$((bottom - top))+$left+$top"
}

# pixels_apart A B BAND: how many pixels of the band differ clearly between the two pictures.
pixels_apart() {
    compare -metric AE -fuzz 12% "$1[$3]" "$2[$3]" null: 2>&1 | sed 's/[^0-9.].*//; s/^$/999999/'
}

# band_pixels BAND: how many pixels it has.
band_pixels() {
    local size=${1%%+*}
    echo $((${size%x*} * ${size#*x}))
}

# start_display FOLDER [SCREEN]: a virtual display of its own (1280x1024 unless SCREEN says), as DISPLAY; its process
# is display_pid.
start_display() {
    local display_file tries
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${2:-1280x1024}x24" -nolisten tcp 3>"$display_file" >"$1/xvfb.txt" 2>&1 &
    display_pid=$!
    for ((tries = 0; tries < 50; tries++)); do
        [[ ! -s $display_file ]] || break
        sleep 0.1
    done
    DISPLAY=:$(cat "$display_file")
    rm -f "$display_file"
    if [[ $DISPLAY == : ]]; then
        kill "$display_pid" 2>/dev/null || true
        fail "The virtual display did not start; see $1/xvfb.txt."
    fi
    export DISPLAY
}

# open_game LOG OPTION...: ./play with those options; sets play_pid, and window once the window shows (empty if none).
open_game() {
    local log=$1 tries
    shift
    "$root/play" "$@" </dev/null >"$log" 2>&1 &
    play_pid=$!
    window=''
    for ((tries = 0; tries < 240; tries++)); do
        window=$(xdotool search --name '^Tamsel$' | head -n 1) || true
        [[ -z $window ]] && kill -0 "$play_pid" 2>/dev/null || break
        sleep 0.5
    done
}

# close_game: closes the window as the desktop would. SDL takes the termination signal for a closed window, so the
# game quits as it does then; ./play then stops its server. Fails when the client or the server is still running.
close_game() {
    local client server status=0
    client=$(xdotool getwindowpid "$window" 2>/dev/null) || client=''
    server=$(pgrep -P "$play_pid" -f tamsel-devserver) || server=''
    kill "${client:-$play_pid}" 2>/dev/null || true
    wait "$play_pid" || status=1
    if [[ -n $server ]] && kill -0 "$server" 2>/dev/null; then
        echo "The development server went on after the window closed." >&2
        kill "$server" 2>/dev/null || true
        status=1
    fi
    return "$status"
}

# click WINDOW X Y: a click at a point of the canvas.
click() {
    local x y
    read -r x y < <(canvas_point "$1" "$2" "$3")
    xdotool mousemove --window "$1" "$x" "$y" click 1
}

# drag WINDOW X Y X2 Y2: presses, moves in ten steps and lets go.
drag() {
    local x y x2 y2 step
    read -r x y < <(canvas_point "$1" "$2" "$3")
    read -r x2 y2 < <(canvas_point "$1" "$4" "$5")
    xdotool mousemove --window "$1" "$x" "$y" mousedown 1
    for ((step = 1; step <= 10; step++)); do
        xdotool mousemove --window "$1" $((x + (x2 - x) * step / 10)) $((y + (y2 - y) * step / 10))
        sleep 0.03
    done
    xdotool mouseup 1
}

# The pilot's way through the same first start, whose screenshots show what each step of the window must show. Its
# clock is the window's, so that home shows the same time of day.
first_start_journey() {
    echo "clock $(date +%Y-%m-%dT%H:%M:%S%:z)"
    cat <<'END'
switch introduction off
switch login-rewards off
wait "Start as a guest"
wait 1
shot welcome.png
tap "Start as a guest"
wait "With voices"
wait 1
shot download.png
tap "OK"
wait "TAP TO START"
wait 1
shot title.png
tap over "TAP TO START"
wait scene Home
wait 1
shot home.png
swipe 330,1057 -270 0
wait 1.5
shot banners.png
tap Footer/Bar/Map
wait scene Map
wait 1
shot map.png
back
wait scene Home
wait 1
tap Right/Notices
wait "This page is on the web."
wait 1
shot notices.png
tap "Close"
wait gone "This page is on the web."
END
}

# window_step NAME TOP BOTTOM ACTION...: does the action, then waits until the canvas rows TOP to BOTTOM of the window
# look as they do in the pilot's NAME.png, but for a hundredth of their pixels; the window's picture is NAME.png.
window_step() {
    local name=$1 band tries total shot
    band=$(canvas_band "$window" "$2" "$3")
    total=$(band_pixels "$band")
    shift 3
    "$@"
    shot=$folder/$name.png
    for ((tries = 0; tries < 120; tries++)); do
        sleep 0.5
        window_shot "$window" "$shot" || continue
        (($(pixels_apart "$folder/pilot/$name.png" "$shot" "$band") * 100 < total)) && return 0
    done
    echo "The window did not come to the $name as the pilot did; see $folder." >&2
    return 1
}

# try_first_taps: a finger does not glide to a button; the pointer jumps there and clicks at once. Three times over,
# the story map is opened and left, by Escape or by its back arrow, and the first click on home, on the notices'
# button, the instant home's footer shows, must open the notices' window; it is closed, and the first click the
# instant it has gone must open it again.
try_first_taps() {
    local round shot
    for ((round = 1; round <= 3; round++)); do
        cp "$folder/pilot/map.png" "$folder/pilot/map-$round.png"
        for shot in home closed again; do
            cp "$folder/pilot/home.png" "$folder/pilot/home-$shot-$round.png"
        done
        for shot in first after; do
            cp "$folder/pilot/notices.png" "$folder/pilot/notices-$shot-$round.png"
        done
        window_step "map-$round" 1230 1334 click "$window" 234 1267 || return 1
        # The back key and the back arrow are refused while the map still comes in.
        sleep 1
        if ((round % 2)); then
            window_step "home-home-$round" 1230 1334 xdotool key --window "$window" Escape || return 1
        else
            window_step "home-home-$round" 1230 1334 click "$window" 52 153 || return 1
        fi
        window_step "notices-first-$round" 420 840 click "$window" 686 426 || return 1
        # The window's dimmer lies over the header until the window has gone.
        window_step "home-closed-$round" 0 110 click "$window" 375 797 || return 1
        window_step "notices-after-$round" 420 840 click "$window" 686 426 || return 1
        window_step "home-again-$round" 0 110 click "$window" 375 797 || return 1
    done
}

# The opening battle as a new player fights it, for both the pilot's and the window's player of try_introduction.
introduction_battle_journey() {
    cat <<'END'
switch login-rewards off
wait "Start as a guest"
tap "Start as a guest"
wait scene Title
wait "TAP TO START"
wait 1
tap over "TAP TO START"
wait scene Puzzle
wait "Slimes, spilling"
wait 1.5
tap "Slimes, spilling"
wait "Tap the red panel I frame"
wait 1
wait gone "Tap the red panel I frame"
wait Focus/Hole
wait 0.5
tap Focus/Hole
wait gone Focus/Hole
wait "That filled the fever gauge"
wait 1
wait gone "That filled the fever gauge"
wait Focus/Hole
wait 0.5
tap Focus/Hole
wait gone Focus/Hole
wait "Well struck!"
wait gone "Well struck!"
timeout 120
play battle 60
wait scene Introduction
END
}

# The pilot's way through the laboratory on the next start, whose screenshots show what each step of the window must
# show: a tap on the stage for each line, the download without voices, the skip, one draw kept, a name and the
# prologue.
introduction_journey() {
    cat <<'END'
timeout 60
wait "TAP TO START"
wait 1
shot lab-title.png
tap over "TAP TO START"
wait "That was a splendid first battle."
wait 2
shot welcome.png
tap 375,1000
wait "The professor's helper."
wait 2
shot bolt.png
tap 375,1000
wait "a little more data"
wait 2
shot data.png
tap 375,1000
wait "Without voices"
wait 1
shot download.png
tap "Without voices"
tap "OK"
wait "Meanwhile have a look around!"
wait 2
shot look.png
tap 375,1000
wait "to hear what it stands for."
wait 2
shot signs.png
tap 375,1000
wait "Tap SKIP once the data has arrived."
wait 2
shot narration.png
tap 375,1000
wait "Data ready!"
wait "Skip"
wait 1
shot walk.png
tap "Skip"
wait "Now for your first companion."
wait 2
shot companion.png
tap 375,1000
wait "who fights beside you."
wait 2
shot machine.png
tap 375,1000
wait "Draw"
wait 1
shot draw.png
tap "Draw"
wait Lever/Stone1
wait 1.5
shot lever.png
press Lever/Stone1
move Lever/Stone2
move Lever/Stone3
move Lever/Stone4
move Lever/Stone5
release
wait Reveal/Plate/Name
wait 2.5
shot reveal.png
tap 375,1000
wait "Keep it"
wait 1.5
shot result.png
tap "Keep it"
wait "ナマエをテルミープリーズデース！！"
wait 2
shot ask-name.png
tap 375,1000
wait "Your name"
wait 1
shot name.png
tap Field
type Ada
tap "OK"
wait "オールクリア"
wait 2
shot ready.png
tap 375,1000
wait "The prologue"
wait 1
shot prologue.png
tap "Yes"
wait "ダイボウケンのハジマリデース！"
wait 2
shot departure.png
tap 375,1000
wait "ｉｔデース"
wait 2
shot last-line.png
tap 375,1000
wait scene LineScenario
END
}

# lab_click WINDOW X Y: the pointer goes there first and the click follows a moment later, as a finger would come
# down there; a press that came with the jump would drag the finger across the stage, which walks.
lab_click() {
    local x y
    read -r x y < <(canvas_point "$1" "$2" "$3")
    xdotool mousemove --window "$1" "$x" "$y"
    sleep 0.2
    xdotool click 1
}

# lab_tap WINDOW: a tap on the laboratory's stage, a second after the line before it has come to look whole.
lab_tap() {
    sleep 1
    lab_click "$1" 375 1000
}

# try_introduction: a new player's laboratory in a window of 540 x 960, by the mouse and the keyboard, step by step as
# the pilot goes. The pilot fights the opening battle on two data folders alike, the window's and its own; the window
# then starts on its folder, as a player does after the battle, and goes through the laboratory's lines, the download,
# the skip, the draw's lever and reveal, the name, typed, and the prologue to the last line. The draw's prize is the
# server's roll, so the steps of the draw look at its controls alone.
try_introduction() {
    local folder=$root/build/window/introduction data status=0
    mkdir -p "$folder"
    say "Playing the introduction in the pilot and then in a window"
    for data in "$folder/data" "$folder/pilot-data"; do
        introduction_battle_journey | "$root/play" --pilot - --seed 1 --data "$data" --shots "$folder/battle" \
            >"$folder/battle.txt" 2>&1 || {
            echo "The pilot did not fight the opening battle; see $folder/battle.txt." >&2
            return 1
        }
    done
    introduction_journey | "$root/play" --pilot - --seed 1 --data "$folder/pilot-data" --window 540x960 \
        --shots "$folder/pilot" >"$folder/pilot.txt" 2>&1 || {
        echo "The pilot did not go through the laboratory; see $folder/pilot.txt." >&2
        return 1
    }
    open_game "$folder/log.txt" --data "$folder/data" --window 540x960
    if [[ -z $window ]]; then
        echo "No window opened; see $folder/log.txt." >&2
        return 1
    fi
    # A line may look whole a few letters early: the tap that ends it waits a moment.
    local stage=(lab_tap "$window")
    window_step lab-title 1120 1220 true &&
        window_step welcome 160 370 lab_click "$window" 375 918 &&
        window_step bolt 160 370 "${stage[@]}" &&
        window_step data 160 370 "${stage[@]}" &&
        window_step download 250 1050 "${stage[@]}" || status=1
    if ((status == 0)); then
        # Without the voices, and OK.
        lab_click "$window" 375 766
        sleep 0.5
        window_step look 160 370 lab_click "$window" 375 918 &&
            window_step signs 160 370 "${stage[@]}" &&
            window_step narration 160 370 "${stage[@]}" &&
            window_step walk 0 110 "${stage[@]}" &&
            window_step companion 160 370 lab_click "$window" 626 66 &&
            window_step machine 160 370 "${stage[@]}" &&
            window_step draw 1130 1260 "${stage[@]}" &&
            window_step lever 900 1300 lab_click "$window" 375 1194 &&
            window_step reveal 1160 1220 drag "$window" 375 628 375 1188 &&
            window_step result 1100 1240 "${stage[@]}" &&
            window_step ask-name 160 370 lab_click "$window" 545 1170 &&
            window_step name 440 820 "${stage[@]}" || status=1
    fi
    if ((status == 0)); then
        lab_click "$window" 375 660
        sleep 0.5
        xdotool type --window "$window" --delay 100 Ada
        window_step ready 160 370 lab_click "$window" 375 774 &&
            window_step prologue 480 820 "${stage[@]}" &&
            window_step departure 160 370 lab_click "$window" 517 734 &&
            window_step last-line 160 370 "${stage[@]}" || status=1
    fi
    close_game || status=1
    return "$status"
}

# try_first_start: a new player in a window of 540 x 960 with the mouse alone, against a development server without
# the day's login windows, step by step as the pilot goes: the welcome, "Start as a guest", the download, the title,
# home, a drag across the banners, the footer's "Quests" to the story map, Escape back home and the first clicks after
# screen changes and a window (try_first_taps). The window is then closed, and the client must stop. Started again on
# the same data, the game goes to the title without the welcome, and home shows the same header, with the player's
# rank and purses.
try_first_start() {
    local folder=$root/build/window/first-start server gate status=0
    mkdir -p "$folder/data"
    say "Playing a first start in the pilot and then in a window"
    first_start_journey | "$root/play" --pilot - --window 540x960 --shots "$folder/pilot" >"$folder/pilot.txt" 2>&1 || {
        echo "The pilot did not go through the first start; see $folder/pilot.txt." >&2
        return 1
    }
    exec {server}< <(exec "$root/build/${TAMSEL_PRESET:-release}/bin/tamsel-devserver" --data "$folder/data/server" \
        --switch introduction off --switch login-rewards off 2>"$folder/server.txt")
    local server_pid=$!
    read -r -t 60 -u "$server" gate || {
        echo "The development server did not start; see $folder/server.txt." >&2
        return 1
    }
    open_game "$folder/log.txt" --gate "$gate" --data "$folder/data" --window 540x960
    if [[ -z $window ]]; then
        echo "No window opened; see $folder/log.txt." >&2
        status=1
    elif ! window_step welcome 380 1160 true ||
        ! window_step download 250 1050 click "$window" 375 751 ||
        ! window_step title 1120 1220 click "$window" 375 918 ||
        ! window_step home 0 110 click "$window" 375 1168 ||
        ! window_step banners 1000 1110 drag "$window" 330 1057 60 1057 ||
        ! window_step map 1230 1334 click "$window" 234 1267; then
        status=1
    else
        # Escape is the back key: it leaves the map for home, whose footer has its own tab lit again.
        cp "$folder/pilot/home.png" "$folder/pilot/home-again.png"
        window_step home-again 1230 1334 xdotool key --window "$window" Escape || status=1
        ((status != 0)) || try_first_taps || status=1
        try_second_play "$folder" "$gate" || status=1
    fi
    [[ -z $window ]] || close_game || status=1

    if ((status == 0)); then
        say "Starting it again on the same data"
        cp "$folder/pilot/title.png" "$folder/pilot/title-again.png"
        cp "$folder/pilot/home.png" "$folder/pilot/home-next-start.png"
        open_game "$folder/log-again.txt" --gate "$gate" --data "$folder/data" --window 540x960
        if [[ -z $window ]]; then
            echo "No window opened the second time; see $folder/log-again.txt." >&2
            status=1
        elif ! window_step title-again 1120 1220 true ||
            ! window_step home-next-start 0 110 click "$window" 375 1168; then
            status=1
        fi
        [[ -z $window ]] || close_game || status=1
    fi
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" || true
    return "$status"
}

# try_second_play FOLDER GATE: while the game runs on FOLDER/data, a second ./play on the same folder refuses at once,
# before it builds anything, and says why; the running game goes on.
try_second_play() {
    local output
    if output=$(timeout 20 "$root/play" --gate "$2" --data "$1/data" --window 540x960 </dev/null 2>&1); then
        echo "A second ./play started on a data folder in use; see $1." >&2
        return 1
    fi
    echo "$output" >"$1/second-play.txt"
    grep -q "Another ./play is using" <<<"$output" && ! grep -q "Building" <<<"$output" || {
        echo "A second ./play on a data folder in use did not say why it stopped; see $1/second-play.txt." >&2
        return 1
    }
    kill -0 "$play_pid" 2>/dev/null || {
        echo "The running game stopped when a second ./play was refused." >&2
        return 1
    }
}

# try_options FOLDER: ./play --help names every option that ./play takes, and ./play refuses an unknown option and a
# window size that it cannot take before it builds anything.
try_options() {
    local option output help
    help=$("$root/play" --help)
    while read -r option; do
        [[ $option == --help ]] || grep -q -- "$option" <<<"$help" || {
            echo "./play --help does not name $option." >&2
            return 1
        }
    done < <(sed -n '/^read_options()/,/^}/p' "$root/play" | grep -oE -- '--[a-z][a-z-]*' | sort -u)
    for option in --bogus "--window 12x" "--frame-rate soon"; do
        # shellcheck disable=SC2086
        if output=$(timeout 20 "$root/play" $option </dev/null 2>&1) || grep -q "Building" <<<"$output"; then
            echo "./play $option did not stop before building: $output" >&2
            return 1
        fi
    done
    echo "./play refused the options that it cannot take before building anything."
}

try_window() {
    local folder=$root/build/window server_pid play_pid window='' x y status=0 display_pid
    rm -rf "$folder"
    mkdir -p "$folder"
    try_options "$folder" || fail "./play took an option that it cannot take."
    say "Opening the gallery in a window"
    start_display "$folder"

    open_game "$folder/log.txt" --scene Gallery --data "$folder/data"
    if [[ -n $window ]]; then
        if ! wait_for_picture "$window" "$folder/menu.png"; then
            status=1
            echo "The window showed nothing; see $folder/log.txt." >&2
        else
            # The gallery's first button, "Buttons", at the top left of its menu.
            read -r x y < <(canvas_point "$window" 190 184)
            xdotool mousemove --window "$window" "$x" "$y" click 1
            wait_for_picture "$window" "$folder/buttons.png" "$folder/menu.png" || {
                status=1
                echo "A click on the gallery's menu changed nothing; see $folder." >&2
            }
        fi
        close_game || status=1
    else
        status=1
        echo "No window opened; see $folder/log.txt." >&2
        kill "$play_pid" 2>/dev/null || true
        wait "$play_pid" || true
    fi
    ((status == 0)) || {
        kill "$display_pid" 2>/dev/null || true
        fail "The gallery did not answer in a window."
    }
    echo "The gallery answered the mouse; its pictures are in $folder."

    try_first_start || status=1
    try_introduction || status=1
    kill "$display_pid" 2>/dev/null || true
    wait "$display_pid" || true
    ((status == 0)) || fail "A first start or the introduction did not go through in a window."
    echo "A new player went from the welcome to the map and back in a window, and was the same player after a restart."
    echo "A new player went through the introduction's laboratory in a window, from its title to its last line."
}
