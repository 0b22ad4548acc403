#!/usr/bin/env bash
# A child's exercises survive what a family or a room does around the trainer, end to end on an
# X display (scripts/with-xvfb.sh) with real keys, as the learner's desktop runs it (German, its
# own home folder): one check; Ctrl+L and the progress window closed again by Escape; the record
# read once by the sqlite3 shell, as any program or backup tool may do; two more checks; the
# trainer killed; the trainer started again. After each check another process asks, by
# fcntl(F_GETLK), whether the trainer still holds its locks on the record and its -shm file.
# In the end the record holds the three exercises once each.
#   sperre_e2e.sh familie <tamblo> <tamblo-lernstand> <sperre_pruefen>
#   sperre_e2e.sh raum <tamblo> <tamblo-lernstand> <sperre_pruefen> <tamblo-klassenraum-einrichten>
# "raum": a room's machine with the school's server of the test's own, reached by TLS on
# 127.0.0.1 (verify-full), a class of Emil, Mia, Mila and Milan. "Mi" and Enter in "Wer übt?"
# choose Mia; the server is stopped after the reader and started again before the new start,
# and then holds the same three exercises, under Mia, once each.
set -uo pipefail
art="$1"
programm="$2"
lernstand="$3"
sperre="$4"
einrichten="${5:-}"
hier="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=fensterwarten.sh
source "$hier/fensterwarten.sh"
server_skript="$hier/../klasse/pruefserver.sh"
tmp=$(mktemp -d /tmp/tamblo-sperre.XXXXXX)
chmod 755 "$tmp"
pids=()
aufraeumen() {
    for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done
    [ "$art" = raum ] && bash "$server_skript" weg "$tmp/pg" >/dev/null 2>&1
    rm -rf "$tmp"
}
trap aufraeumen EXIT
fehler() {
    echo "sperre_e2e ($art): FAIL: $*" >&2
    import -window root "/tmp/sperre_e2e_$art.png" 2>/dev/null &&
        echo "(screen: kept as /tmp/sperre_e2e_$art.png)" >&2
    for l in "$tmp"/*.log; do [ -s "$l" ] && sed "s|^|$(basename "$l"): |" "$l" >&2; done
    exit 1
}

export HOME="$tmp/home" LANG=de_DE.UTF-8
unset XDG_DATA_HOME LANGUAGE LC_ALL
mkdir -m 700 "$HOME"
datei="$HOME/.local/share/tamblo/lernstand.sqlite"
# Each test names a room file of its own: absent for a family.
export TAMBLO_KLASSENRAUM="$tmp/klassenraum.conf"

if [ "$art" = raum ]; then
    port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    PRUEFSERVER_TLS_PORT=$port bash "$server_skript" start "$tmp/pg" ||
        fehler "the test's server did not start"
    als_admin() { psql -X -q -v ON_ERROR_STOP=1 -h "$tmp/pg" -p "$port" -U postgres "$@"; }
    als_admin -d postgres -c 'CREATE DATABASE tamblo' || fehler "CREATE DATABASE"
    ausgabe=$(PGHOST="$tmp/pg" PGPORT="$port" PGUSER=postgres "$einrichten" --datenbank tamblo) ||
        fehler "set-up command: $ausgabe"
    for befehl in "klasse 4a" "lehrkraft lehrerin 4a" "raum raum 4a"; do
        # shellcheck disable=SC2086
        PGHOST="$tmp/pg" PGPORT="$port" PGUSER=postgres "$einrichten" --datenbank tamblo \
            $befehl >/dev/null || fehler "command $befehl"
    done
    als_admin -d tamblo <<'SQL' || fehler "the class list"
SET ROLE lehrerin;
INSERT INTO tamblo.lernende (klasse_id, name)
  SELECT k.id, n FROM tamblo.klassen k, unnest(ARRAY['Emil', 'Mia', 'Mila', 'Milan']) n;
SQL
    cp "$tmp/pg/ca.crt" "$tmp/ca.crt"
    cat >"$tmp/pg_service.conf" <<DIENST
[tamblo]
host=127.0.0.1
port=$port
dbname=tamblo
user=raum
sslrootcert=$tmp/ca.crt
DIENST
    cat >"$TAMBLO_KLASSENRAUM" <<'RAUM'
[Server]
Dienst=tamblo
TLS=verify-full
[Raum]
Klassen=4a
RAUM
    export PGSERVICEFILE="$tmp/pg_service.conf"
fi

# Starts the trainer as the learner starts it; in a room "Mi" and Enter in the chooser. The
# process is left in $trainer, its window in $fenster.
trainer=""
fenster=""
starten() { # <log>
    if [ "$art" = raum ]; then
        "$programm" >"$tmp/$1.log" 2>&1 &
        trainer=$!
        pids+=("$trainer")
        local w
        w=$(fenster_von "$trainer" '^Tamblo – Wer übt\?$') && [ -n "$w" ] || fehler "no chooser"
        aktiv_abwarten "$w" || fehler "the chooser did not take the focus"
        liste_abwarten "$datei" || fehler "no class list from the server"
        xdotool type --delay 80 "Mi"
        xdotool key Return
    else
        "$programm" --lernende Mia >"$tmp/$1.log" 2>&1 &
        trainer=$!
        pids+=("$trainer")
    fi
    fenster=$(fenster_von "$trainer" '^Tamblo V') && [ -n "$fenster" ] || fehler "no trainer window"
    # Whose machine it is: the learner's name after the level's caption.
    for _ in $(seq 1 1200); do
        [[ "$(xdotool getwindowname "$fenster")" == *" – Mia" ]] && return 0
        sleep 0.05
    done
    fehler "the title '$(xdotool getwindowname "$fenster")' does not name Mia"
}

sperre_gehalten() { # <when>
    "$sperre" "$trainer" "$datei" 2>"$tmp/sperre.txt" ||
        fehler "$1: the trainer lost its locks: $(cat "$tmp/sperre.txt")"
}

starten erster
pruefen "$trainer"
sperre_gehalten "after the first check"

# Ctrl+L: the learner's progress window opens, and Escape closes it again.
aktiv_abwarten "$fenster" || fehler "the trainer did not take the focus"
xdotool key ctrl+l
l=$(fenster_suchen --name '^Lernstand – Tamblo$')
[ -n "$l" ] || fehler "no progress window after Ctrl+L"
# The progress window's own process, found through its window on this test's display: other
# tests may run the same program at the same time.
lp=$(xdotool getwindowpid "$l")
[ -n "$lp" ] && [ "$(readlink "/proc/$lp/exe")" = "$(readlink -f "$lernstand")" ] ||
    fehler "the progress window is not tamblo-lernstand's"
pids+=("$lp")
aktiv_abwarten "$l" || fehler "the progress window did not take the focus"
xdotool key Escape
for _ in $(seq 1 1200); do kill -0 "$lp" 2>/dev/null || break; sleep 0.05; done
kill -0 "$lp" 2>/dev/null && fehler "the progress window did not end after Escape"
sperre_gehalten "after the progress window"

# Any other program reads the record once, through the shell's own read-write connection.
[ "$(sqlite3 "$datei" 'select count(*) from uebungen')" = 1 ] || fehler "the reader did not see 1 exercise"
sperre_gehalten "after the sqlite3 reader"

if [ "$art" = raum ]; then bash "$server_skript" stop "$tmp/pg" || fehler "stopping the server"; fi
for n in 2 3; do
    pruefen "$trainer"
    sperre_gehalten "after check $n"
done
kill -9 "$trainer"
wait "$trainer" 2>/dev/null

if [ "$art" = raum ]; then
    PRUEFSERVER_TLS_PORT=$port bash "$server_skript" start "$tmp/pg" ||
        fehler "starting the server again"
fi
starten zweiter

zeilen=$(sqlite3 -readonly "$datei" 'SELECT count(*), count(DISTINCT kennung) FROM uebungen')
[ "$zeilen" = "3|3" ] || fehler "the record holds $zeilen exercises (all|distinct), not 3|3"
[ "$(sqlite3 -readonly "$datei" 'SELECT name FROM lernende')" = Mia ] ||
    fehler "the record names another learner than Mia"
if [ "$art" = raum ]; then
    lokal() { sqlite3 -readonly "$datei" "SELECT lower(hex(kennung)) FROM uebungen ORDER BY 1"; }
    server() {
        als_admin -d tamblo -At -c "SELECT replace(u.kennung::text, '-', '') FROM tamblo.uebungen u
            JOIN tamblo.lernende l ON l.id = u.lernende_id WHERE l.name = 'Mia' ORDER BY 1"
    }
    for _ in $(seq 1 1200); do
        [ "$(lokal)" = "$(server)" ] && break
        sleep 0.05
    done
    [ "$(lokal)" = "$(server)" ] || fehler "the server has not Mia's 3 exercises once each"
    [ "$(als_admin -d tamblo -At -c 'SELECT count(*) FROM tamblo.uebungen')" -eq 3 ] ||
        fehler "the server holds exercises of another learner than Mia"
fi
echo "sperre_e2e ($art): 3 of 3 exercises kept, the locks held after every check"
