#!/usr/bin/env bash
# Pours the largest super jackpot (39,996 medals) onto the live table and prints the autoplay
# report: the densest pile the game ever holds, and the realtime factor while it stands.
#   scripts/jackpot-pour.sh [SECONDS]        (default 1200 s of game time)
# Environment:
#   POUR_CORE=N     the one core the run is pinned to (default 0)
#   POUR_SEED=N     the seed of the run (default 1)
#   POUR_DIR=DIR    keep the save folder here (default a fresh temporary folder, removed after);
#                   a run saves at its end, so a short run leaves a mid-pour table there
#   POUR_FROM=DIR   go on from a copy of the save folder DIR (such a mid-pour table) instead of
#                   the pending jackpot on a new table: quicker comparisons at the densest pile
#   POUR_PROFILE=F  record a perf profile of the run into F (perf report -i F shows it)
#   BUILD_DIR=DIR   the build to run (default ./build)
# Needs jq and taskset (Debian: jq, util-linux), and perf for a profile (linux-perf).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
seconds="${1:-1200}"
core="${POUR_CORE:-0}"
seed="${POUR_SEED:-1}"
game="$build/medal-arcade"
[ -x "$game" ] || { echo "no game at $game: build first" >&2; exit 1; }
for tool in jq taskset; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: apt-get install ${tool/taskset/util-linux}" >&2; exit 1; }
done

if [ -n "${POUR_DIR:-}" ]; then
    dir="$POUR_DIR"
    mkdir -p "$dir"
else
    dir="$(mktemp -d)"
    trap 'rm -rf "$dir"' EXIT
fi

if [ -n "${POUR_FROM:-}" ]; then
    cp "$POUR_FROM"/*.json "$dir"/
else
    # A first short run makes a complete set of records with the table laid out as a new player
    # finds it; then the pending super jackpot as the super jackpot chance leaves it when it has
    # won the most.
    "$game" --headless --save-dir "$dir" --seed "$seed" --scene Pusher --seconds 1 >/dev/null
    pusher="$dir/pusherdata.json"
    jq '.jpFlag = true | .getJPType = 2 | .getJPValue = 39996 | .jpPayout = 39996' "$pusher" >"$pusher.new"
    mv "$pusher.new" "$pusher"
fi

run=(taskset -c "$core" "$game" --headless --save-dir "$dir" --seed "$seed" --scene Pusher --autoplay
     --seconds "$seconds")
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)" >&2
if [ -n "${POUR_PROFILE:-}" ]; then
    perf record -F 99 -o "$POUR_PROFILE" -- "${run[@]}"
else
    "${run[@]}"
fi
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)" >&2
