#!/usr/bin/env bash
# The ranking service's load run: wrk on loopback, in one run, against the bare handler of the
# same library (medal-ranking-bare, answering the same bytes) and against the service:
#   board reads and score writes straight to the service (SQLite), 64 connections, 30 s;
#   the same through the nginx front (server/deploy) while 200 slow-header and 64 idle
#   sockets are held open against it;
# then checks that the database holds each player's last acknowledged write and nothing else.
#   server/load/run-load.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${1:-$here/../../build}"
seconds="${2:-30}"
connections=64
threads=4
players=20000
work="$(mktemp -d /tmp/medal-load-XXXXXX)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    [ -f "$work/nginx/nginx.pid" ] && kill "$(cat "$work/nginx/nginx.pid")" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
node=$(python3 -c 'import datetime; t=datetime.datetime.utcnow()+datetime.timedelta(hours=9); print(f"_{t.year}_{t.month}_/VIDEOSLOT")')
time_date=$(python3 -c 'import datetime; t=datetime.datetime.utcnow()+datetime.timedelta(hours=9); print(f"{t.month}/{t.day}")')

service_port=$(free_port)
"$build/server/medal-ranking" --listen "127.0.0.1:$service_port" --data "$work/data" \
    --per-address-limit 1000000 --trusted-proxy 127.0.0.1 > "$work/service.log" 2>&1 &
pids+=($!)
sleep 1
python3 "$here/load_helper.py" sign-up "$service_port" "$players" "$work/players"
python3 "$here/load_helper.py" seed "$service_port" "$work/players" "$node" "$time_date" 200
board="/v1/db/$node?orderBy=odds&limitToLast=50"
curl -s "http://127.0.0.1:$service_port$board" > "$work/board.json"
echo "board answer: $(wc -c < "$work/board.json") bytes"

bare_port=$(free_port)
"$build/server/medal-ranking-bare" "$bare_port" "$work/board.json" &
pids+=($!)

front_port=$(free_port)
mkdir -p "$work/nginx"
sed -e "s|@LISTEN@|$front_port|" -e "s|@SERVICE@|$service_port|" -e "s|@PREFIX@|$work/nginx|g" \
    "$here/../deploy/nginx-medal-ranking.conf" > "$work/nginx/nginx.conf"
nginx -p "$work/nginx" -c "$work/nginx/nginx.conf" -g 'daemon on;'
sleep 0.5

run() {  # name port [script args...]
    local name=$1 port=$2
    shift 2
    echo "== $name"
    wrk -t"$threads" -c"$connections" -d"${seconds}s" --latency "$@" 2>&1 | \
        grep -E "Requests/sec|Non-2xx|Socket errors|  50%|  99%|requests in"
}
reads() { run "$1" "$2" "http://127.0.0.1:$2$board"; }
writes() {
    MEDAL_LOAD_SENT="$work/sent-$1" run "$1" "$2" -s "$here/writes.lua" "http://127.0.0.1:$2" -- \
        "$work/players" "$node" "$time_date" "$threads"
}

reads "reads, bare handler" "$bare_port"
reads "reads, service" "$service_port"
writes "writes, bare handler" "$bare_port"
writes "writes, service" "$service_port"
python3 "$here/load_helper.py" check "$work/data/ranking.sqlite3" "$node" "$work/sent-writes, service" "$work/players" 200

python3 "$here/load_helper.py" hold "$front_port" 200 64 $((2 * seconds + 10)) &
holder=$!
sleep 2
reads "reads through the front, 200 slow and 64 idle sockets open" "$front_port"
# The players' writes of the run before are their best; these go on from where they stopped.
writes "writes through the front, 200 slow and 64 idle sockets open" "$front_port"
wait "$holder"
reads "reads through the front" "$front_port"
