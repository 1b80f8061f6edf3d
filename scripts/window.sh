# Opens the gallery in a real window on a virtual display, taps its first page with the mouse and sees the page change.
# Sourced by ./check --window, after common.sh. The pictures go to build/window.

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

try_window() {
    local folder=$root/build/window display_file display server_pid play_pid window='' client x y tries status=0
    rm -rf "$folder"
    mkdir -p "$folder"
    say "Opening the gallery in a window"

    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >"$folder/xvfb.txt" 2>&1 &
    server_pid=$!
    for ((tries = 0; tries < 50; tries++)); do
        [[ ! -s $display_file ]] || break
        sleep 0.1
    done
    display=:$(cat "$display_file")
    rm -f "$display_file"
    if [[ $display == : ]]; then
        kill "$server_pid" 2>/dev/null || true
        fail "The virtual display did not start; see $folder/xvfb.txt."
    fi
    export DISPLAY=$display

    "$root/play" --scene Gallery --data "$folder/data" </dev/null >"$folder/log.txt" 2>&1 &
    play_pid=$!
    for ((tries = 0; tries < 240; tries++)); do
        window=$(xdotool search --name '^Tamsel$' | head -n 1) || true
        [[ -z $window ]] && kill -0 "$play_pid" 2>/dev/null || break
        sleep 0.5
    done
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
        # The game quits as it would when its window is closed, and ./play then stops its server.
        client=$(xdotool getwindowpid "$window") || true
        kill "${client:-$play_pid}" 2>/dev/null || true
    else
        status=1
        echo "No window opened; see $folder/log.txt." >&2
        kill "$play_pid" 2>/dev/null || true
    fi
    wait "$play_pid" || status=1
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" || true
    ((status == 0)) || fail "The gallery did not answer in a window."
    echo "The gallery answered the mouse; its pictures are in $folder."
}
