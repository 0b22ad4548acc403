#!/usr/bin/env bash
# A PostgreSQL server of the tests' own, in a folder of their choosing:
#   pruefserver.sh start DIR   initdb (once) and start; listens on DIR's Unix socket only
#   pruefserver.sh stop DIR    a fast stop; the data stays for the next start
#   pruefserver.sh weg DIR     stop and remove DIR
# The server runs as the postgres user (initdb refuses root); DIR belongs to it.
set -euo pipefail
befehl="${1:?start, stop oder weg}"
ordner="${2:?Ordner}"
bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)"
[ -x "$bin/pg_ctl" ] || { echo "pruefserver: PostgreSQL fehlt (make deps)" >&2; exit 1; }

als_postgres() {
    if [ "$(id -un)" = postgres ]; then "$@"; else runuser -u postgres -- "$@"; fi
}

case "$befehl" in
start)
    mkdir -p "$ordner"
    [ "$(id -un)" = postgres ] || chown postgres: "$ordner"
    chmod 0700 "$ordner"
    if [ ! -f "$ordner/data/PG_VERSION" ]; then
        als_postgres "$bin/initdb" -D "$ordner/data" -A trust -U postgres -E UTF8 \
            --locale=C.UTF-8 >"$ordner/initdb.log" 2>&1 ||
            { cat "$ordner/initdb.log" >&2; exit 1; }
    fi
    als_postgres "$bin/pg_ctl" -D "$ordner/data" -l "$ordner/log" -w -t 60 \
        -o "-k $ordner -c listen_addresses='' -c max_connections=200 -c fsync=on" start >/dev/null
    ;;
stop)
    [ -f "$ordner/data/postmaster.pid" ] || exit 0
    als_postgres "$bin/pg_ctl" -D "$ordner/data" -m fast -w -t 60 stop >/dev/null
    ;;
weg)
    "$0" stop "$ordner" || true
    rm -rf "$ordner"
    ;;
*)
    echo "pruefserver: unbekannt: $befehl" >&2
    exit 2
    ;;
esac
