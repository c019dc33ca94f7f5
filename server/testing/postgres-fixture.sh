#!/bin/sh
# The throw-away PostgreSQL cluster of the online tests.
#   postgres-fixture.sh start STATE   start one on a free loopback port; STATE then holds
#                                     "conninfo=...", or "unavailable=<why>" when this machine
#                                     cannot run one (no server binaries, or root without a
#                                     postgres user), so the tests can say why they skip
#   postgres-fixture.sh stop STATE    stop it and remove its folder
set -eu

action=${1:-}
state=${2:-}
if [ -z "$state" ] || { [ "$action" != start ] && [ "$action" != stop ]; }; then
    echo "usage: $0 start|stop STATE" >&2
    exit 2
fi

# initdb and postgres refuse to run as root: run them as the postgres system user then.
as_owner() {
    if [ "$(id -u)" = 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

stop() {
    [ -f "$state" ] || return 0
    dir=$(sed -n 's/^dir=//p' "$state")
    bin=$(sed -n 's/^bin=//p' "$state")
    if [ -n "$dir" ] && [ -d "$dir/data" ]; then
        as_owner "$bin/pg_ctl" -D "$dir/data" -m fast -w -t 30 stop >/dev/null 2>&1 || true
    fi
    case "$dir" in /tmp/medal-test-postgres.*) rm -rf "$dir" ;; esac
    rm -f "$state"
}

unavailable() {
    printf 'unavailable=%s\n' "$1" >"$state"
    echo "PostgreSQL tests will be skipped: $1" >&2
    exit 0
}

if [ "$action" = stop ]; then
    stop
    exit 0
fi

stop  # a run that was killed may have left one behind
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -n "$bin" ] && [ -x "$bin/initdb" ] && [ -x "$bin/pg_ctl" ] ||
    unavailable "no PostgreSQL server binaries under /usr/lib/postgresql/*/bin"
if [ "$(id -u)" = 0 ] && ! id postgres >/dev/null 2>&1; then
    unavailable "running as root and there is no postgres user to run the server as"
fi

dir=$(mktemp -d /tmp/medal-test-postgres.XXXXXX)
chmod 700 "$dir"
[ "$(id -u)" = 0 ] && chown postgres: "$dir"
if ! as_owner "$bin/initdb" -D "$dir/data" -A trust -U postgres -E UTF8 --no-sync >"$dir/initdb.log" 2>&1; then
    cat "$dir/initdb.log" >&2
    rm -rf "$dir"
    exit 1
fi

# A random high port; another program may hold it, so try a few.
for attempt in 1 2 3 4 5 6 7 8; do
    port=$((20000 + $(od -An -N2 -tu2 /dev/urandom) % 40000))
    if as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 \
        -o "-p $port -k $dir -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=300" \
        start >/dev/null 2>&1; then
        printf 'dir=%s\nbin=%s\nconninfo=host=127.0.0.1 port=%s user=postgres dbname=postgres\n' \
            "$dir" "$bin" "$port" >"$state"
        exit 0
    fi
done
cat "$dir/server.log" >&2
rm -rf "$dir"
exit 1
