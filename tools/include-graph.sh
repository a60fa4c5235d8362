#!/usr/bin/env bash
# Prints which folder includes which (with the number of #include lines) and fails on any include that runs up
# the layers or sideways between folders of one layer. Layers, bottom first:
#   0 engine
#   1 assets, core/knowledge, core/birth
#   2 core/reading
#   3 core/formats, core/documents
#   4 cli, gui/desktop
#   5 gui/entry, gui/result, gui/report, gui/match  (the windows: none includes another)
#   6 gui/shell
#   7 main.cpp
# In two lines: nothing in core/ includes gui/ or cli/; windows do not include each other.
# Run from anywhere: tools/include-graph.sh [--folders] (--folders prints the plan as a Graphviz dot graph)
set -euo pipefail
cd "$(dirname "$0")/.."

layer_of() {
    case $1 in
    engine) echo 0 ;;
    assets | core/knowledge | core/birth) echo 1 ;;
    core/reading) echo 2 ;;
    core/formats | core/documents) echo 3 ;;
    cli | gui/desktop) echo 4 ;;
    gui/entry | gui/result | gui/report | gui/match) echo 5 ;;
    gui/shell) echo 6 ;;
    .) echo 7 ;;
    *) echo "" ;;
    esac
}

folder_of() { # the folder a file or header path belongs to; the prose headers are part of the knowledge core
    local dir
    dir=$(dirname "$1")
    [ "$dir" = core/knowledge/prose ] && dir=core/knowledge
    echo "$dir"
}

sources=(engine assets core gui main.cpp)
[ -d cli ] && sources+=(cli)
edges=$(
    find "${sources[@]}" -name '*.cpp' -o -name '*.h' | sort |
        while read -r file; do
            from=$(folder_of "$file")
            sed -n 's/^#include "\([^"]*\/[^"]*\)".*/\1/p' "$file" | while read -r header; do
                to=$(folder_of "$header")
                [ "$to" = "$from" ] || echo "$from -> $to"
            done
        done | sort | uniq -c
)

if [ "${1:-}" = --folders ]; then
    echo "digraph includes {"
    echo "    rankdir=BT;"
    while read -r count from arrow to; do
        [ -n "${arrow:-}" ] && echo "    \"$from\" -> \"$to\" [label=$count];"
    done <<<"$edges"
    echo "}"
else
    echo "$edges"
fi

status=0
while read -r count from arrow to; do
    [ -n "${arrow:-}" ] || continue
    from_layer=$(layer_of "$from")
    to_layer=$(layer_of "$to")
    if [ -z "$from_layer" ] || [ -z "$to_layer" ] || [ "$to_layer" -ge "$from_layer" ]; then
        echo "not allowed: $from (layer ${from_layer:-?}) includes $to (layer ${to_layer:-?}) $count times" >&2
        status=1
    fi
done <<<"$edges"
[ $status -eq 0 ] && echo "every include runs down the layers" >&2
exit $status
