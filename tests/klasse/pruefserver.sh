#!/usr/bin/env bash
# A PostgreSQL server of the tests' own, in a folder of their choosing:
#   pruefserver.sh start DIR   initdb (once) and start; listens on DIR's Unix socket only
#   pruefserver.sh stop DIR    a fast stop; the data stays for the next start
#   pruefserver.sh weg DIR     stop and remove DIR
# With PRUEFSERVER_TLS_PORT set, start also listens on 127.0.0.1 at that port with TLS, its
# certificate (for IP 127.0.0.1) signed by a CA made for the run: DIR/ca.crt; with
# PRUEFSERVER_OHNE_TLS=1 as well, it listens there without TLS. On 127.0.0.1 the login
# "passwortprobe" must give its password (SCRAM); every other login is trusted.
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
        { echo "host all passwortprobe 127.0.0.1/32 scram-sha-256"; cat "$ordner/data/pg_hba.conf"; } \
            >"$ordner/hba.neu"
        als_postgres cp "$ordner/hba.neu" "$ordner/data/pg_hba.conf"
    fi
    optionen="-k $ordner -c listen_addresses='' -c max_connections=200 -c fsync=on"
    if [ -n "${PRUEFSERVER_TLS_PORT:-}" ]; then
        if [ ! -f "$ordner/server.crt" ]; then
            (
                cd "$ordner" &&
                    openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Tamblo Test-CA" \
                        -keyout ca.key -out ca.crt &&
                    openssl req -newkey rsa:2048 -nodes -subj "/CN=127.0.0.1" \
                        -keyout server.key -out server.csr &&
                    printf 'subjectAltName=IP:127.0.0.1\n' >server.ext &&
                    openssl x509 -req -in server.csr -CA ca.crt -CAkey ca.key -CAcreateserial \
                        -days 2 -extfile server.ext -out server.crt
            ) >"$ordner/openssl.log" 2>&1 || { cat "$ordner/openssl.log" >&2; exit 1; }
            [ "$(id -un)" = postgres ] || chown postgres: "$ordner/server.key" "$ordner/server.crt"
            chmod 0600 "$ordner/server.key"
        fi
        optionen="-k $ordner -c listen_addresses=127.0.0.1 -p $PRUEFSERVER_TLS_PORT"
        if [ "${PRUEFSERVER_OHNE_TLS:-}" != 1 ]; then
            optionen+=" -c ssl=on -c ssl_cert_file=$ordner/server.crt"
            optionen+=" -c ssl_key_file=$ordner/server.key"
        fi
    fi
    als_postgres "$bin/pg_ctl" -D "$ordner/data" -l "$ordner/log" -w -t 60 -o "$optionen" \
        start >/dev/null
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
