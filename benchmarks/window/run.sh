# What the window runs share: the virtual display with Mesa's software renderer, the clock of their steps, a
# development server of their own, the game's window, the log's lines and the mouse on the canvas. A run sets root,
# out and size, then sources this.
source "$root/scripts/common.sh"
source "$root/scripts/window.sh"
source "$root/benchmarks/window/sampling.sh"

rm -rf "$out"
mkdir -p "$out"
start_display "$out" 1280x1280
xvfb=$display_pid
export LIBGL_ALWAYS_SOFTWARE=1
start=$(date +%s.%N)

since() { echo "$(date +%s.%N) - $1" | bc; }
stamp() { printf '%6.1f %s\n' "$(since "$start")" "$*" >>"$out/steps.txt"; }

# run_server SWITCH VALUE...: a development server with those switches, its data in the run's folder; sets gate and
# server_pid.
run_server() {
    local switches=()
    while (($# >= 2)); do
        switches+=(--switch "$1" "$2")
        shift 2
    done
    mkdir -p "$out/data"
    exec {server}< <(exec "$root/build/${TAMSEL_PRESET:-release}/bin/tamsel-devserver" --data "$out/data/server" \
        "${switches[@]}" 2>"$out/server.txt")
    server_pid=$!
    read -r -t 60 -u "$server" gate || fail "The development server did not start; see $out/server.txt."
}

# open_window LOG [ARGUMENT...]: starts ./play on that server and sets play, window and client once its window shows.
open_window() {
    local log=$1
    shift
    "$root/play" --gate "$gate" --data "$out/data" --window "$size" --frame-rate 1 "$@" </dev/null >"$log" 2>&1 &
    play=$!
    window=''
    for ((i = 0; i < 600; i++)); do
        window=$(xdotool search --onlyvisible --name '^Tamsel$' 2>/dev/null | head -n 1) && [[ -n $window ]] && break
        sleep 0.1
    done
    [[ -n $window ]] || fail "No window came up; see $log."
    client=$(xdotool getwindowpid "$window")
}

close_window() {
    kill "$client" 2>/dev/null
    wait "$play"
}

# until_log TEXT SECONDS: until the game's log has TEXT, or a step that says it did not come.
until_log() {
    for ((i = 0; i < $2 * 4; i++)); do
        grep -q "$1" "$out/log.txt" && return 0
        sleep 0.25
    done
    stamp "no \"$1\" in the log"
}

# sign_in_as_guest: a new player's first start up to the title: "Start as a guest", the download with voices, and a
# wait for it to end.
sign_in_as_guest() {
    until_log "gate server success" 60
    sleep 3
    step 375 764 1 guest
    until_log "need download" 60
    sleep 2
    step 375 662 1 voices
    step 375 921 1 ok
    until_log "download finish" 120
    sleep 6
}

n=0
# shot NAME: the window's picture, numbered in the run's order.
shot() {
    window_shot "$window" "$out/$(printf %02d "$n")-$1.png"
    n=$((n + 1))
}

# step X Y SECONDS NAME: a press of a tenth of a second at a point of the canvas, then a screenshot after SECONDS.
step() {
    local x y
    read -r x y < <(canvas_point "$window" "$1" "$2")
    xdotool mousemove --window "$window" "$x" "$y" mousedown 1 sleep 0.1 mouseup 1
    stamp "click $4"
    sleep "$3"
    shot "$4"
}

# summarise <<'PYTHON': runs the Python that follows with `out` set and the window runs' report module imported, into
# the run's summary.txt.
summarise() {
    {
        printf '%s\n' 'import sys' 'out = sys.argv[1]' 'sys.dont_write_bytecode = True' 'sys.path.insert(0, sys.argv[2])' \
            'import report'
        cat
    } | python3 - "$out" "$root/benchmarks/window" >"$out/summary.txt"
}

# run_end: closes the game, its server and the display.
run_end() {
    close_window
    kill "$xvfb" "$server_pid" 2>/dev/null
    wait "$xvfb" 2>/dev/null
}
