#!/usr/bin/env bash
# A room with two machines, end to end on an X display (scripts/with-xvfb.sh): a server of the
# test's own set up by the admin's command (run twice), with the administration's login, two
# classes, a teacher of each and the room made by the documented commands; the configuration
# file and a libpq
# service file as the admin writes them, two trainers of two learners chosen by keys in
# "Wer übt?", checks on both, the server stopped in the middle of play and started again.
# Afterwards the server holds every exercise of each machine's record once, under its learner,
# and the teacher's class window, started as the teacher starts it, saves them as CSV by keys.
#   klassenraum_e2e.sh <tamblo> <tamblo-klassenraum-einrichten> <tamblo-lernstand>
set -uo pipefail
programm="$1"
einrichten="$2"
lernstand="$3"
hier="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../e2e/fensterwarten.sh
source "$hier/../e2e/fensterwarten.sh"
tmp=$(mktemp -d /tmp/tamblo-raum.XXXXXX)
chmod 755 "$tmp"
pids=()
aufraeumen() {
    for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done
    bash "$hier/pruefserver.sh" weg "$tmp/pg" >/dev/null 2>&1
    rm -rf "$tmp"
}
trap aufraeumen EXIT
fehler() {
    echo "klassenraum_e2e: FAIL: $*" >&2
    import -window root "$tmp/bild.png" 2>/dev/null && echo "(screen: kept as /tmp/klassenraum_e2e.png)" >&2 &&
        cp "$tmp/bild.png" /tmp/klassenraum_e2e.png
    for l in "$tmp"/*.log; do [ -s "$l" ] && sed "s|^|$(basename "$l"): |" "$l" >&2; done
    exit 1
}

bash "$hier/pruefserver.sh" start "$tmp/pg" || fehler "the test's server did not start"
als_admin() { psql -X -q -v ON_ERROR_STOP=1 -h "$tmp/pg" -U postgres "$@"; }
als_admin -d postgres -c 'CREATE DATABASE tamblo' || fehler "CREATE DATABASE"
ausgabe=$(PGHOST="$tmp/pg" PGUSER=postgres "$einrichten" --datenbank tamblo) ||
    fehler "set-up command: $ausgabe"
grep -q 'ist angelegt (Stand 3)' <<<"$ausgabe" || fehler "set-up said: $ausgabe"
ausgabe=$(PGHOST="$tmp/pg" PGUSER=postgres "$einrichten" --datenbank tamblo) ||
    fehler "second set-up: $ausgabe"
grep -q 'schon auf Stand 3' <<<"$ausgabe" || fehler "second set-up said: $ausgabe"
# The school's administration: its login from the owner, then classes, teachers, the room.
einrichten_als() { PGHOST="$tmp/pg" PGUSER="$1" "$einrichten" --datenbank tamblo "${@:2}"; }
einrichten_als postgres verwaltung sekretariat >"$tmp/einrichten.log" 2>&1 ||
    fehler "the administration's login"
for befehl in "klasse 4a 4b" "lehrkraft lehrerin 4a" "lehrkraft lehrer_b 4b" "raum raum 4a 4b"; do
    # shellcheck disable=SC2086
    einrichten_als sekretariat $befehl >>"$tmp/einrichten.log" 2>&1 || fehler "command $befehl"
done
for wer in lehrerin:4a lehrer_b:4b; do
    grep -q "„${wer%%:*}“ ist der Klasse „${wer#*:}“ zugeordnet." "$tmp/einrichten.log" ||
        fehler "the commands said: $(cat "$tmp/einrichten.log")"
done
# Each teacher writes her class list; neither can into the other's class.
als_lehrkraft() { psql -X -q -v ON_ERROR_STOP=1 -h "$tmp/pg" -d tamblo -U "$1" "${@:2}"; }
als_lehrkraft lehrerin -c "INSERT INTO tamblo.lernende (klasse_id, name) SELECT k.id, n FROM
  tamblo.klassen k, unnest(ARRAY['Mia', 'Mila', 'O''Brien; --']) n WHERE k.name = '4a'" ||
    fehler "class list of 4a"
als_lehrkraft lehrer_b -c "INSERT INTO tamblo.lernende (klasse_id, name) SELECT k.id, n FROM
  tamblo.klassen k, unnest(ARRAY['Emil', 'Lea']) n WHERE k.name = '4b'" ||
    fehler "class list of 4b"
[ "$(als_lehrkraft lehrerin -At -c "SELECT count(*) FROM tamblo.lernende WHERE name = 'Lea'")" = 0 ] ||
    fehler "the teacher of 4a sees a learner of 4b"

cat >"$tmp/pg_service.conf" <<EOF
[tamblo]
host=$tmp/pg
dbname=tamblo
user=raum

[lehrer]
host=$tmp/pg
dbname=tamblo
user=lehrerin
EOF
cat >"$tmp/klassenraum.conf" <<'EOF'
[Server]
Dienst=tamblo
TLS=verify-full
[Raum]
Klassen=4a, 4b
EOF
export TAMBLO_KLASSENRAUM="$tmp/klassenraum.conf" PGSERVICEFILE="$tmp/pg_service.conf"

# Chooses the learner by keys: the start of the name, Down as often as given, Enter, and waits
# for the trainer's window, which opens once the chosen name has shown, so that the next
# machine's keys never reach it. The trainer's process is left in $trainer.
trainer=""
waehlen() { # <machine> <typed> <downs>
    local p w
    XDG_DATA_HOME="$tmp/$1" "$programm" >"$tmp/$1.log" 2>&1 &
    p=$!
    pids+=("$p")
    trainer=$p
    w=$(fenster_von "$p" '^Tamblo – Wer übt\?$') && [ -n "$w" ] || fehler "$1: no chooser"
    aktiv_abwarten "$w" || fehler "$1: the chooser did not take the focus"
    liste_abwarten "$tmp/$1/tamblo/lernstand.sqlite" || fehler "$1: no class list from the server"
    xdotool type --delay 80 "$2"
    for _ in $(seq 1 "$3"); do xdotool key Down; done
    xdotool key Return
    w=$(fenster_von "$p" '^Tamblo V') || fehler "$1: no trainer window after the chooser"
    oben_abwarten "$w" || fehler "$1: the trainer's window did not move to the top"
}

# Escape in the chooser ends the program, with status 0.
XDG_DATA_HOME="$tmp/c" "$programm" >"$tmp/c.log" 2>&1 &
c=$!
pids+=("$c")
w=$(fenster_von "$c" '^Tamblo – Wer übt\?$') && [ -n "$w" ] || fehler "c: no chooser"
aktiv_abwarten "$w" || fehler "c: the chooser did not take the focus"
xdotool key Escape
for _ in $(seq 1 1200); do kill -0 "$c" 2>/dev/null || break; sleep 0.05; done
kill -0 "$c" 2>/dev/null && fehler "Escape in the chooser did not end the program"
wait "$c"
status=$?
[ "$status" -eq 0 ] || fehler "the program ended with status $status after Escape in the chooser"

waehlen a "mi" 1 # Mila in 4a
a=$trainer
waehlen b "" 0 # the first of 4a: Mia
b=$trainer
for _ in 1 2 3; do pruefen "$a"; pruefen "$b"; done
bash "$hier/pruefserver.sh" stop "$tmp/pg" || fehler "stopping the server"
for _ in 1 2; do pruefen "$a"; pruefen "$b"; done
bash "$hier/pruefserver.sh" start "$tmp/pg" || fehler "starting the server again"
pruefen "$a"

# Each machine's exercises, as hex ids, from its record and from the server.
lokal() { sqlite3 -readonly "$tmp/$1/tamblo/lernstand.sqlite" \
    "SELECT lower(hex(kennung)) FROM uebungen ORDER BY 1"; }
server() { als_admin -d tamblo -At -c "SELECT replace(u.kennung::text, '-', '') FROM tamblo.uebungen u
    JOIN tamblo.lernende l ON l.id = u.lernende_id JOIN tamblo.klassen k ON k.id = l.klasse_id
    WHERE k.name = '4a' AND l.name = '$1' ORDER BY 1"; }
for _ in $(seq 1 120); do
    [ "$(lokal a)" = "$(server Mila)" ] && [ "$(lokal b)" = "$(server Mia)" ] && break
    sleep 0.5
done
[ "$(lokal a | wc -l)" -eq 6 ] || fehler "machine a stored $(lokal a | wc -l) exercises, not 6"
[ "$(lokal b | wc -l)" -eq 5 ] || fehler "machine b stored $(lokal b | wc -l) exercises, not 5"
[ "$(lokal a)" = "$(server Mila)" ] || fehler "the server has not Mila's exercises once each"
[ "$(lokal b)" = "$(server Mia)" ] || fehler "the server has not Mia's exercises once each"
[ "$(als_admin -d tamblo -At -c 'SELECT count(*) FROM tamblo.uebungen')" -eq 11 ] ||
    fehler "the server holds exercises beyond the two learners'"

# The teacher's class window: Alt+C and Enter save the class 4a, every exercise, in the
# teacher's home folder under the name offered.
mkdir -m 700 "$tmp/lehrerin"
HOME="$tmp/lehrerin" "$lernstand" --klassen --dienst lehrer >"$tmp/lehrerin.log" 2>&1 &
l=$!
pids+=("$l")
w=$(fenster_von "$l" '^Klassen-Lernstand – Tamblo$') && [ -n "$w" ] || fehler "no class window"
aktiv_abwarten "$w" || fehler "the class window did not take the focus"
xdotool key alt+c
d=$(fenster_von "$l" '^Klasse als CSV speichern$') && [ -n "$d" ] || fehler "no file dialog after Alt+C"
aktiv_abwarten "$d" || fehler "the file dialog did not take the focus"
xdotool key Return
csv="$tmp/lehrerin/Klasse 4a $(date +%F).csv"
for _ in $(seq 1 1200); do [ -s "$csv" ] && break; sleep 0.05; done
[ -s "$csv" ] || fehler "the class's CSV was not written"
[ "$(stat -c %a "$csv")" = 600 ] || fehler "the class's CSV is not the teacher's alone"
zeilen=$(($(wc -l <"$csv") - 1))
[ "$zeilen" -eq 11 ] || fehler "the class's CSV holds $zeilen exercises, not 11"
[ "$(grep -c ';Mila;' "$csv")" -eq 6 ] && [ "$(grep -c ';Mia;' "$csv")" -eq 5 ] ||
    fehler "the class's CSV has not each learner's exercises"
echo "klassenraum_e2e: 11 exercises of two machines on the server, each once, and in the class's CSV"
