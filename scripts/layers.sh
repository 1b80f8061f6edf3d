#!/usr/bin/env bash
# scripts/layers.sh [--write]
# Lists every include in src/ that points up the order of the layers, which docs/architecture.md draws in its block
# marked `layers`, highest first. It fails on one that scripts/layers-known.txt does not list, and on a listed one that
# is gone, so that the list only shrinks. --write rewrites the list as the sources stand.
set -euo pipefail
export LC_ALL=C
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
known=scripts/layers-known.txt

mapfile -t order < <(awk '/^```layers/ { inside = 1; next } inside && /^```/ { exit } inside && NF { print $1 }' \
    docs/architecture.md)
((${#order[@]} > 1)) || { echo "docs/architecture.md draws no layers." >&2 && exit 1; }

# Each line of the result: the including file, then the included path, for an include that points up.
against() {
    grep -rnoE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]+/[^"]*"' src |
        awk -v layers="${order[*]}" '
            BEGIN { n = split(layers, names, " "); for (i = 1; i <= n; i++) rank[names[i]] = n - i }
            {
                file = $0; sub(/:.*/, "", file)
                path = $0; sub(/^[^"]*"/, "", path); sub(/"$/, "", path)
                split(file, parts, "/"); from = parts[2]
                to = path; sub(/\/.*/, "", to)
                if ((from in rank) && (to in rank) && rank[to] > rank[from]) print file, path
            }' | sort -u
}

if [[ ${1:-} == --write ]]; then
    against >"$known"
    echo "$known: $(wc -l <"$known") includes against the layers."
    exit 0
fi

found=$(against)
new=$(comm -13 "$known" <(echo "$found") | sed '/^$/d')
gone=$(comm -23 "$known" <(echo "$found") | sed '/^$/d')
status=0
if [[ -n $new ]]; then
    printf 'These include a higher layer (docs/architecture.md); move the type down or give a hook:\n%s\n' "$new" >&2
    status=1
fi
if [[ -n $gone ]]; then
    printf 'These includes against the layers are mended; take them out of %s:\n%s\n' "$known" "$gone" >&2
    status=1
fi
exit $status
