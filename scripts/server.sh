# Runs that attack the development server itself, as the client's only peer and the load tests' server must hold.
# Sourced by ./check after soak.sh, whose settings and functions it shares.
#   soak_descriptors    the server run out of descriptors by idle connections, which must accept again once they go
#   soak_crowd COUNT    that many first starts at once against one server, each of which must reach home

# soak_descriptors_attack HOST PORT COUNT SECONDS: opens COUNT connections that say nothing, holds them for SECONDS
# and closes them; then a secure connection must be answered within 30 s. Prints what it saw, and fails otherwise.
soak_descriptors_attack() {
    python3 - "$@" <<'END'
import socket, ssl, sys, time
host, port, count, seconds = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4])
held = []
for _ in range(count):
    try:
        held.append(socket.create_connection((host, port), timeout=5))
    except OSError:
        break
time.sleep(seconds)
for connection in held:
    connection.close()
tls = ssl.create_default_context()
tls.check_hostname = False
tls.verify_mode = ssl.CERT_NONE
deadline = time.monotonic() + 30
while True:
    try:
        with socket.create_connection((host, port), timeout=5) as plain, tls.wrap_socket(plain) as secure:
            secure.sendall(b"GET /tamsel HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")
            answer = secure.recv(64).decode(errors="replace").split("\r\n")[0]
            print(f"held {len(held)} connections; then answered: {answer}")
            sys.exit(0 if answer.startswith("HTTP/1.1") else 1)
    except OSError as error:
        if time.monotonic() > deadline:
            print(f"held {len(held)} connections; then no answer: {error}")
            sys.exit(1)
        time.sleep(0.5)
END
}

# The optimised server is the one attacked: the sanitizers check memory by means of descriptors of their own, which a
# process that has none to spare cannot give them.
soak_descriptors() {
    say "Descriptors: the server's listeners run out of descriptors and must accept again"
    local folder=$soak_folder/descriptors status=0 gate realtime
    rm -rf "$folder"
    mkdir -p "$folder"
    build release tamsel-devserver >/dev/null 2>&1 || fail "The release build of the server failed."
    exec {server}< <(exec prlimit --nofile=256:256 "$root/build/release/bin/tamsel-devserver" --data "$folder/server" \
        --content "$root/build/content" 2>"$folder/server.txt")
    local pid=$!
    read -r -t 60 -u "$server" gate || fail "The server did not start; see $folder/server.txt"
    for _ in $(seq 100); do
        realtime=$(sed -n 's/.*realtime channel listens at //p' "$folder/server.txt")
        [[ -n $realtime ]] && break
        sleep 0.1
    done
    # The API's own listener closes what it cannot serve at once, so the realtime channel's idle connections are
    # what run the process out; the API must go on answering after them too.
    local said
    said=$(soak_descriptors_attack "${realtime%:*}" "${realtime##*:}" 400 3) || status=1
    echo "realtime: $said"
    curl -sk --max-time 30 -o /dev/null "$gate" || {
        echo "The API no longer answers after the attack"
        status=1
    }
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
    grep -q "could not be accepted" "$folder/server.txt" || {
        echo "The server did not say why it refused connections; see $folder/server.txt"
        status=1
    }
    ((status == 0)) || fail "The server stopped accepting connections; see $folder"
    echo "descriptors: the realtime listener accepted again, the API answered, and the server said why it had refused"
}

# soak_crowd COUNT: new players' first starts at once against one server, as on a launch day. Each must reach home: a
# server that is busy for a moment is asked again after a wait, and one that stays busy is told as busy, which fails
# the run as any message does. Each start's log and pictures go to build/soak/crowd/N.
soak_crowd() {
    say "Crowd: $1 first starts at once against one server"
    local folder=$soak_folder/crowd status=0 gate number
    rm -rf "$folder"
    mkdir -p "$folder"
    exec {server}< <(exec "$root/build/$soak_preset/bin/tamsel-devserver" --data "$folder/server" \
        --content "$root/build/content" --switch introduction off --switch login-rewards off 2>"$folder/server.txt")
    local pid=$!
    read -r -t 60 -u "$server" gate || fail "The server did not start; see $folder/server.txt"
    cat >"$folder/first.journey" <<'END'
timeout 300
on "With voices" tap "With voices"
on "Download" tap "OK"
wait "Start as a guest"
tap "Start as a guest"
wait "TAP TO START"
tap over "TAP TO START"
wait scene Home
shot home.png
END
    for number in $(seq 1 "$1"); do
        mkdir -p "$folder/$number"
        timeout 900 "$root/build/$soak_preset/bin/tamsel-pilot" "$folder/first.journey" --seed "$number" \
            --deployment "$folder/server/deployment.json" --data "$folder/$number/data" --shots "$folder/$number" \
            >"$folder/$number/log.txt" 2>&1 &
    done
    local failed=() waited
    for number in $(seq 1 "$1"); do
        wait -n || true
    done
    for number in $(seq 1 "$1"); do
        grep -q "passed (" "$folder/$number/log.txt" || failed+=("$number")
    done
    # None may have waited, and grep then fails the pipeline.
    waited=$({ grep -l "The server is busy" "$folder"/*/log.txt 2>/dev/null || true; } | wc -l)
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
    if ((${#failed[@]})); then
        for number in "${failed[@]}"; do
            printf '%s\n' "$(grep -vE '^(    #|$|Indirect leak)' "$folder/$number/log.txt" | tail -n 12)"
        done
        fail "Of $1 first starts at once, ${#failed[@]} did not reach home (${failed[*]}); see $folder"
    fi
    echo "crowd: $1 first starts at once reached home; $waited of them waited while the server was busy"
}
