#!/bin/sh
# The compiler's launcher for a precompiled header's target: cmake/Precompile.sh SEED LAUNCHER... COMPILER ARGUMENT...
# An object is compiled as any other. The precompiled header itself is compiled afresh, never taken from the compiler
# cache: it names the headers it holds by their paths in this checkout, which another checkout's copy would not. Once it
# is made, PCH.sum is written next to it: a checksum of SEED (the compiler, the flags and the list) and of every file
# that it read, named as it is below the checkout, so that the cache tells the objects that use it apart by what it
# holds and two checkouts with the same headers still share their objects.
seed=$1
shift
output= depfile= previous=
for argument in "$@"; do
    case $previous in
    -o) output=$argument ;;
    -MF) depfile=$argument ;;
    esac
    previous=$argument
done
case $output in
*.pch) ;;
*) exec "$@" ;;
esac

CCACHE_DISABLE=1 "$@" || exit
[ -n "$depfile" ] || {
    echo "Precompile.sh: the compiler was given no dependency file for $output" >&2
    exit 1
}
# The dependency file lists the inputs after "output:", several to a line, with backslashes ending the lines. A file of
# the checkout is named from src/ (through a layer's view or not) or from the build tree's folder of the target.
{
    echo "$seed"
    sed -e 's/^[^:]*://' -e 's/\\$//' "$depfile" | tr ' ' '\n' | sed '/^$/d' | sort -u | xargs sha256sum |
        sed -e 's|  .*/layers/[^/]*/|  |' -e 's|  .*/src/|  |' -e 's|  .*/CMakeFiles/|  |' | sort -k2
} | sha256sum | cut -d' ' -f1 >"$output.sum.new" && mv "$output.sum.new" "$output.sum"
