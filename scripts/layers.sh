#!/usr/bin/env bash
# scripts/layers.sh
# Fails on an include in src/ that points up the order of the layers, which docs/architecture.md draws in its block
# marked `layers`, highest first, and names it. The build would refuse it too, as a header that the layer cannot see;
# this says why.
set -euo pipefail
export LC_ALL=C
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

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

found=$(against)
if [[ -n $found ]]; then
    printf 'These include a higher layer (docs/architecture.md); move the type down or give a hook:\n%s\n' "$found" >&2
    exit 1
fi
