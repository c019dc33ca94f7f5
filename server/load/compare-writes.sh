#!/usr/bin/env bash
# The score-write load alone (wrk on loopback, 64 connections, SQLite) against several builds of
# the service in turn, round after round, each run on a fresh database with the same players, so
# that builds are compared in one run on a machine whose load changes. After each run the
# database is checked to hold each player's last acknowledged write and nothing else.
#   server/load/compare-writes.sh SECONDS ROUNDS BINARY...
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
seconds=$1
rounds=$2
shift 2
players=20000
work="$(mktemp -d /tmp/medal-writes-XXXXXX)"
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
node=$(python3 -c 'import datetime; t=datetime.datetime.utcnow()+datetime.timedelta(hours=9); print(f"_{t.year}_{t.month}_/VIDEOSLOT")')
time_date=$(python3 -c 'import datetime; t=datetime.datetime.utcnow()+datetime.timedelta(hours=9); print(f"{t.month}/{t.day}")')

start() {  # binary data-dir: starts the service and sets pid and port
    port=$(free_port)
    "$1" --listen "127.0.0.1:$port" --data "$2" --per-address-limit 1000000 > "$work/service.log" 2>&1 &
    pid=$!
    sleep 1
}
stop() {
    kill "$pid"
    wait "$pid" || true
    pid=""
}

# The players are signed up once; every run's data folder gets the same token secret.
start "$1" "$work/players-data"
python3 "$here/load_helper.py" sign-up "$port" "$players" "$work/players"
stop

for round in $(seq "$rounds"); do
    for binary in "$@"; do
        data="$work/run"
        rm -rf "$data"
        mkdir -m 700 "$data"
        cp "$work/players-data/token-secret" "$data/"
        start "$binary" "$data"
        echo "== round $round, $binary, $(uptime | sed 's/.*load/load/')"
        MEDAL_LOAD_SENT="$work/sent" wrk -t4 -c64 -d"${seconds}s" --latency -s "$here/writes.lua" \
            "http://127.0.0.1:$port" -- "$work/players" "$node" "$time_date" 4 2>&1 |
            grep -E "Requests/sec|Non-2xx|Socket errors|  50%|  99%" | tr -s ' \n' ' '
        echo
        stop
        python3 "$here/load_helper.py" check "$data/ranking.sqlite3" "$node" "$work/sent" "$work/players" 0
    done
done
