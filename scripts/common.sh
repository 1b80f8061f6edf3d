# What ./play and ./check share: installing, building and packing.
#   TAMSEL_PRESET  the CMake preset to use in place of the command's own (release, sanitize or quick)
#   TAMSEL_JOBS    how many compilers and tests run at once

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${TAMSEL_JOBS:-$(nproc)}

say() { printf '\033[1m== %s\033[0m\n' "$*" >&2; }

fail() {
    printf '\033[1;31m%s\033[0m\n' "$*" >&2
    exit 1
}

install_packages() {
    command -v dpkg-query >/dev/null || fail "Tamsel sets itself up on Debian 12 only; packages.txt lists what it needs."
    local wanted installed missing as_root=()
    wanted=$(grep -vE '^(#|$)' "$root/packages.txt" | sort)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        fail "Could not install: ${missing[*]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    say "Building ($preset)"
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null ||
        fail "CMake could not configure the $preset build."
    ninja -C "$root/build/$preset" -j "$jobs" "$@" >&2 || fail "The $preset build failed; the compiler's messages are above."
}

# pack PRESET [OPTION...]: turns content/ into build/content.
pack() {
    say "Packing the content"
    "$root/build/$1/bin/tamsel-pack" "$root/content" "$root/build/content" "${@:2}" ||
        fail "The content was refused; the packer's messages are above."
}
