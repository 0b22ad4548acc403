#!/usr/bin/env bash
# Builds the program and its benchmarks in release mode and prints one table:
# each figure as a ratio against a baseline measured in the same run (median
# of several runs, with min and max), its goal, and whether it meets it.
#   BENCH_BUILD_DIR  build folder, default build-bench/ in the project
#   BENCH_RUNS       runs per figure, default 7 (at least 5)
#   BENCH_IDLE_S     length of the idle measurement, default 30 s
#   JOBS             parallel build jobs, default 2
#   BENCH_LANG       the locale the measured programs run in, default de_DE.UTF-8
set -uo pipefail

# The measured programs run where our users are; this script's own number
# handling (awk, printf, sort) stays in the C locale whatever the caller has.
user_lang="${BENCH_LANG:-de_DE.UTF-8}"
if [ "${1:-}" = "" ]; then
    export LC_ALL=C
    as_user=(env -u LC_ALL -u LC_NUMERIC -u LANGUAGE LANG="$user_lang")
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${BENCH_BUILD_DIR:-$root/build-bench}"
runs="${BENCH_RUNS:-7}"
idle_s="${BENCH_IDLE_S:-30}"
jobs="${JOBS:-2}"
xvfb="$root/scripts/with-xvfb.sh"
# The trainer reads aloud unless told otherwise: it runs beside a speech-dispatcher of its own,
# whose module writes instead of speaking, and a D-Bus session of its own.
sprache=(bash "$root/tests/e2e/mit_sprachausgabe.sh")

prog_title="Tamblo V.$(bash "$root/scripts/programmversion.sh") - Level1 = bis 10 €"
bare_title="Leeres Fenster - gemalt"
text_title="Textfenster - gemalt"
watch="$build/bench/bench_startwatch"

# Modes that run on a display of their own (called through with-xvfb.sh).
case "${1:-}" in
--start)
    # Program, bare window and the text reference in turn, after one unmeasured start of each.
    cd "$build/share" || exit 1
    "$watch" --title "$bare_title" -- "$build/bench/bench_bare" >/dev/null || exit 1
    "$watch" --title "$prog_title" -- "$build/tamblo" >/dev/null || exit 1
    "$watch" --title "$text_title" -- "$build/bench/bench_text" >/dev/null || exit 1
    "$watch" --title "$prog_title" -- "$build/tamblo" --vorlesen aus >/dev/null || exit 1
    for _ in $(seq 1 "$runs"); do
        echo "bare $("$watch" --title "$bare_title" -- "$build/bench/bench_bare")" || exit 1
        echo "prog $("$watch" --title "$prog_title" -- "$build/tamblo")" || exit 1
        echo "text $("$watch" --title "$text_title" -- "$build/bench/bench_text")" || exit 1
        echo "stil $("$watch" --title "$prog_title" -- "$build/tamblo" --vorlesen aus)" || exit 1
        # The voice comes up after the first exercise: its memory three seconds later.
        echo "stimme $("$watch" --title "$prog_title" --rss-after 3000 -- "$build/tamblo")" || exit 1
    done
    exit 0
    ;;
--idle)
    # BENCH_RUNS programs at once, each idle after its first exercise and its payout.
    cd "$build/share" || exit 1
    for _ in $(seq 1 "$runs"); do
        "$watch" --title "$prog_title" --settle 3000 --idle $((idle_s * 1000)) \
            --timeout 60000 -- "$build/tamblo" &
    done
    wait
    exit 0
    ;;
--lernstand)
    # The progress window over "Alles" (every exercise aggregated), from its start to its first
    # paint with figures, on a record of 1,000 and one of 100,000 exercises, after one unmeasured
    # start of each.
    lernstand() { # <data folder>
        XDG_DATA_HOME="$1" "$watch" --title "Lernstand – gemalt" -- "$build/bench/bench_lernstand" \
            --zeitraum alles --lernende Anna
    }
    lernstand "$2/lernstand-1000" >/dev/null || exit 1
    lernstand "$2/lernstand-100000" >/dev/null || exit 1
    for _ in $(seq 1 "$runs"); do
        echo "klein $(lernstand "$2/lernstand-1000")" || exit 1
        echo "gross $(lernstand "$2/lernstand-100000")" || exit 1
    done
    exit 0
    ;;
--raumstart)
    # The trainer without and with a room's configuration ($2/klassenraum.conf), in turn, after
    # one unmeasured start of each; with it, the chooser is answered with Return at once and
    # left out of the time, and the title names the first learner of the class, "Kind 1".
    cd "$build/share" || exit 1
    ohne() { "$watch" --title "$prog_title" -- "$build/tamblo"; }
    mit() {
        TAMBLO_KLASSENRAUM="$1/klassenraum.conf" PGSERVICEFILE="$1/pg_service.conf" \
            XDG_DATA_HOME="$1/raumdaten" "$watch" --title "$prog_title – Kind 1" \
            --choose "Tamblo – Wer übt?" -- "$build/tamblo"
    }
    ohne >/dev/null || exit 1
    mit "$2" >/dev/null || exit 1
    for _ in $(seq 1 "$runs"); do
        echo "ohne $(ohne)" || exit 1
        echo "mit $(mit "$2")" || exit 1
    done
    exit 0
    ;;
--klassenfenster)
    # The class window of 30 learners with 10,000 exercises each, after one unmeasured start.
    klassen() {
        PGSERVICEFILE="$1/pg_service.conf" "$watch" --title "Klassen – gemalt" -- \
            "$build/bench/bench_klassenfenster" --klassen --dienst lehrerin
    }
    klassen "$2" >/dev/null || exit 1
    for _ in $(seq 1 "$runs"); do
        echo "klassen $(klassen "$2")" || exit 1
    done
    exit 0
    ;;
esac

[ "$runs" -ge 5 ] || { echo "bench: BENCH_RUNS must be at least 5" >&2; exit 1; }
work=$(mktemp -d /tmp/tamblo-bench.XXXXXX)
pruefserver="$root/tests/klasse/pruefserver.sh"
trap 'bash "$pruefserver" weg "$work/pg" >/dev/null 2>&1; rm -rf "$work"' EXIT
say() { echo "bench: $*" >&2; }

say "building in $build (release)"
if ! { cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF &&
    cmake --build "$build" -j "$jobs" --target tamblo hilfe benchmarks tamblo-lernstand \
        tamblo-klassenraum-einrichten tamblo-lernstandspeicher tamblo-klassenraum; } >"$work/build.log" 2>&1; then
    cat "$work/build.log" >&2
    say "build failed"
    exit 1
fi

# key=value lines: the values of one key, one a line.
values() { grep -o "$2=[-0-9.e+]*" "$1" | cut -d= -f2; }

say "start-up and memory"
"${as_user[@]}" "$xvfb" "${sprache[@]}" bash "$0" --start >"$work/start.txt" 2>"$work/start.err"
grep '^bare' "$work/start.txt" >"$work/start-bare.txt"
grep '^prog' "$work/start.txt" >"$work/start-prog.txt"
grep '^text' "$work/start.txt" >"$work/start-text.txt"
grep '^stil' "$work/start.txt" >"$work/start-stil.txt"
grep '^stimme' "$work/start.txt" >"$work/start-stimme.txt"

say "payout and pauses"
"${as_user[@]}" "$xvfb" "${sprache[@]}" "$build/bench/bench_payout" "$runs" "$runs" >"$work/payout.txt" 2>"$work/payout.err"

say "the window while the record is locked"
"${as_user[@]}" "$xvfb" "${sprache[@]}" "$build/bench/bench_stall" "$runs" >"$work/stall.txt" 2>"$work/stall.err"

say "dragging"
"${as_user[@]}" "$xvfb" "${sprache[@]}" "$build/bench/bench_drag" "$runs" 200 >"$work/drag.txt" 2>"$work/drag.err"

say "dragging under callgrind"
mkdir -p "$work/cg"
"${as_user[@]}" "$xvfb" "${sprache[@]}" valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$work/cg/out" \
    "$build/bench/bench_drag" "$runs" 20 >"$work/cg.txt" 2>"$work/cg.err"
# One dump a batch, in order, beside the final dump at exit.
: >"$work/cg-ir.txt"
i=0
while read -r moves; do
    i=$((i + 1))
    ir=$(awk '/^(summary|totals):/ {print $2; exit}' "$work/cg/out.$i" 2>/dev/null)
    [ -n "$ir" ] && awk -v ir="$ir" -v m="$moves" 'BEGIN {printf "%.0f\n", ir / m}' >>"$work/cg-ir.txt"
done < <(values "$work/cg.txt" moves)

say "reading aloud: 200 pieces laid by real input, each to its sentence (3 runs)"
for _ in 1 2 3; do
    (cd "$build/share" && "${as_user[@]}" "$xvfb" "${sprache[@]}" "$build/bench/bench_vorlesen" 200)
done >"$work/vorlesen.txt" 2>"$work/vorlesen.err"
values "$work/vorlesen.txt" speech_p99_ms | awk '{printf "%.6f\n", $1 / 50}' >"$work/r-vorlesen.txt"

say "1,000 exercises with their payouts (3 runs)"
for _ in 1 2 3; do
    "${as_user[@]}" "$xvfb" "${sprache[@]}" "$build/bench/bench_exercises" 1000
done >"$work/exercises.txt" 2>"$work/exercises.err"

say "idle ($idle_s s)"
"${as_user[@]}" "$xvfb" "${sprache[@]}" bash "$0" --idle >"$work/idle.txt" 2>"$work/idle.err"

say "learner's record: 2,000 stores into a file of 100,000 exercises (3 runs)"
for _ in 1 2 3; do "${as_user[@]}" "$build/bench/bench_record" 2000 100000; done >"$work/record.txt" 2>"$work/record.err"
[ -s "$work/record.err" ] && { say "messages from record:"; tail -n 20 "$work/record.err" >&2; }
values "$work/record.txt" store_p99_us | awk '{printf "%.6f\n", $1 / 2000}' >"$work/r-store.txt"
values "$work/record.txt" bytes_per_exercise | awk '{printf "%.6f\n", $1 / 200}' >"$work/r-bytes.txt"

say "aimed practice: 6,000 simulated learners, each with one weak skill"
"$build/bench/bench_gezielt" >"$work/gezielt.txt" 2>"$work/gezielt.err"
values "$work/gezielt.txt" paired_ratio >"$work/r-gezielt.txt"

say "progress window: records of 1,000 and 100,000 exercises, opened over \"Alles\""
for n in 1000 100000; do
    "${as_user[@]}" "$build/bench/bench_record_fill" "$work/lernstand-$n" "$n" >/dev/null 2>>"$work/lernstand.err"
done
"${as_user[@]}" "$xvfb" bash "$0" --lernstand "$work" >"$work/lernstand.txt" 2>>"$work/lernstand.err"
grep '^klein' "$work/lernstand.txt" >"$work/lernstand-klein.txt"
grep '^gross' "$work/lernstand.txt" >"$work/lernstand-gross.txt"
values "$work/lernstand-gross.txt" start_ms | awk '{printf "%.6f\n", $1 / 500}' >"$work/r-lern-open.txt"
paste <(values "$work/lernstand-gross.txt" start_ms) <(values "$work/lernstand-klein.txt" start_ms) |
    awk '$2 > 0 {printf "%.6f\n", $1 / $2}' >"$work/r-lern-ratio.txt"

say "class server: a server of the bench's own, 300 learners with 33,334 exercises each"
klasse_ok=1
: >"$work/klasse-rate.txt"
: >"$work/klassenfenster.txt"
: >"$work/raumstart.txt"
: >"$work/klassenstau.txt"
: >"$work/klassencsv.txt"
als_admin() { psql -X -q -v ON_ERROR_STOP=1 -h "$work/pg" -U postgres "$@"; }
chmod 755 "$work" # the server runs as the postgres user, in a folder below
if bash "$pruefserver" start "$work/pg" >"$work/klasse.err" 2>&1 &&
    als_admin -d postgres -c 'CREATE DATABASE tamblo' >>"$work/klasse.err" 2>&1 &&
    PGHOST="$work/pg" PGUSER=postgres "$build/tamblo-klassenraum-einrichten" --datenbank tamblo \
        >>"$work/klasse.err" 2>&1 &&
    als_admin -d tamblo -f "$root/bench/klassenfuellung.sql" >>"$work/klasse.err" 2>&1; then
    : >"$work/klasse.err"
    for login in raum lehrerin csv_gross csv_klein; do
        printf '[%s]\nhost=%s\ndbname=tamblo\nuser=%s\n\n' "$login" "$work/pg" "$login"
    done >"$work/pg_service.conf"
    printf '[Server]\nDienst=raum\n[Raum]\nKlassen=Bench\n' >"$work/klassenraum.conf"
else
    klasse_ok=0
    say "the class server did not start:"
    tail -n 20 "$work/klasse.err" >&2
fi
if [ "$klasse_ok" = 1 ]; then
    say "class server: 30 writers storing and sending 1,000 exercises each (3 runs)"
    for lauf in 1 2 3; do
        start=$(date +%s.%N)
        pids=()
        for i in $(seq 1 30); do
            "${as_user[@]}" XDG_DATA_HOME="$work/schreiber-$lauf/$i" PGHOST="$work/pg" \
                PGDATABASE=tamblo PGUSER=raum "$build/bench/bench_klassenschreiber" 1000 Bench \
                "Kind $i" >/dev/null 2>>"$work/klasse.err" &
            pids+=($!)
        done
        gut=1
        for p in "${pids[@]}"; do wait "$p" || gut=0; done
        ende=$(date +%s.%N)
        [ "$gut" = 1 ] && awk -v a="$start" -v b="$ende" \
            'BEGIN {printf "stored_per_s=%.1f\n", 30000 / (b - a)}' >>"$work/klasse-rate.txt"
    done
    n=$(als_admin -d tamblo -At -c "SELECT count(*) FROM tamblo.uebungen u JOIN tamblo.lernende l
        ON l.id = u.lernende_id JOIN tamblo.klassen k ON k.id = l.klasse_id WHERE k.name = 'Bench'")
    if [ "$n" != 90000 ]; then
        say "the server holds $n of the writers' 90,000 exercises"
        : >"$work/klasse-rate.txt"
    fi
    say "class CSV: 1,000,020 and 100,002 exercises to standard output (3 runs)"
    for lauf in 1 2 3; do
        for wer in csv_gross csv_klein; do
            start=$(date +%s.%N)
            rss=$("${as_user[@]}" PGSERVICEFILE="$work/pg_service.conf" /usr/bin/time -f %M \
                "$build/tamblo-lernstand" --klassen --csv --dienst "$wer" 2>&1 >"$work/$wer.csv" |
                tail -n 1)
            ende=$(date +%s.%N)
            zeilen=$(($(wc -l <"$work/$wer.csv") - 1))
            awk -v w="$wer" -v a="$start" -v b="$ende" -v r="$rss" -v z="$zeilen" \
                'BEGIN {printf "%s csv_s=%.3f rss_kb=%d rows=%d\n", w, b - a, r, z}'
        done
    done >"$work/klassencsv.txt" 2>>"$work/klasse.err"
    grep -q 'csv_gross .* rows=1000020' "$work/klassencsv.txt" ||
        { say "the class CSV has not every exercise"; : >"$work/klassencsv.txt"; }
    say "class window: 330 learners, 10,000,200 exercises"
    "${as_user[@]}" "$xvfb" bash "$0" --klassenfenster "$work" >"$work/klassenfenster.txt" \
        2>>"$work/klasse.err"
    say "class window while the server hangs (SIGSTOP)"
    "${as_user[@]}" "$xvfb" "$build/bench/bench_klassenstau" "$work/pg" "$runs" \
        >"$work/klassenstau.txt" 2>>"$work/klasse.err"
    say "trainer start-up with a room's configuration, against without"
    "${as_user[@]}" "$xvfb" "${sprache[@]}" bash "$0" --raumstart "$work" >"$work/raumstart.txt" 2>>"$work/klasse.err"
fi
values "$work/klasse-rate.txt" stored_per_s | awk '{printf "%.6f\n", 500 / $1}' >"$work/r-klasse-rate.txt"
values "$work/klassenfenster.txt" start_ms | awk '{printf "%.6f\n", $1 / 1000}' >"$work/r-klassenfenster.txt"
grep '^csv_gross' "$work/klassencsv.txt" >"$work/csv-gross.txt"
grep '^csv_klein' "$work/klassencsv.txt" >"$work/csv-klein.txt"
values "$work/csv-gross.txt" csv_s | awk '{printf "%.6f\n", $1 / 5}' >"$work/r-klassencsv.txt"
paste <(values "$work/csv-gross.txt" rss_kb) <(values "$work/csv-klein.txt" rss_kb) |
    awk '$2 > 0 {printf "%.6f\n", $1 / $2}' >"$work/r-klassencsv-rss.txt"
values "$work/klassenstau.txt" stall_ms | awk '{printf "%.6f\n", $1 / 16}' >"$work/r-klassenstau.txt"
# Said within the teacher's connection's time-out, connect_timeout 10 s.
values "$work/klassenstau.txt" said_ms | awk '{printf "%.6f\n", $1 / 10000}' >"$work/r-klassenstumm.txt"
grep '^ohne' "$work/raumstart.txt" >"$work/raum-ohne.txt"
grep '^mit' "$work/raumstart.txt" >"$work/raum-mit.txt"
paste <(values "$work/raum-mit.txt" start_ms) <(values "$work/raum-ohne.txt" start_ms) |
    awk '$2 > 0 {printf "%.6f\n", $1 / $2}' >"$work/r-raumstart.txt"

# The figures: one ratio a line in a file per row. Start-up and memory are held against
# the text reference, the floor that any window with the program's texts stands on.
paste <(values "$work/start-prog.txt" start_ms) <(values "$work/start-text.txt" start_ms) |
    awk '{printf "%.6f\n", $1 / $2}' >"$work/r-start.txt"
# The window's memory without the voice: reading aloud, on where nobody chose, adds its own
# (the speech module, Qt TextToSpeech, and the record, which keeps the learner's choice); the
# reference below shows how much.
paste <(values "$work/start-stil.txt" rss_kb) <(values "$work/start-text.txt" rss_kb) |
    awk '$2 > 0 {printf "%.6f\n", $1 / $2}' >"$work/r-rss.txt"
paste <(values "$work/start-stimme.txt" rss_kb) <(values "$work/start-stil.txt" rss_kb) |
    awk '$2 > 0 {printf "%.6f\n", $1 / $2}' >"$work/r-stimme-rss.txt"
paste <(values "$work/start-prog.txt" start_ms) <(values "$work/start-bare.txt" start_ms) |
    awk '{printf "%.6f\n", $1 / $2}' >"$work/r-bare-start.txt"
paste <(values "$work/start-prog.txt" rss_kb) <(values "$work/start-bare.txt" rss_kb) |
    awk '$2 > 0 {printf "%.6f\n", $1 / $2}' >"$work/r-bare-rss.txt"
paste <(values "$work/start-text.txt" start_ms) <(values "$work/start-bare.txt" start_ms) |
    awk '{printf "%.6f\n", $1 / $2}' >"$work/r-text-start.txt"
paste <(values "$work/start-text.txt" rss_kb) <(values "$work/start-bare.txt" rss_kb) |
    awk '$2 > 0 {printf "%.6f\n", $1 / $2}' >"$work/r-text-rss.txt"
values "$work/payout.txt" payout_ms | awk '{printf "%.6f\n", $1 / 150}' >"$work/r-payout.txt"
values "$work/drag.txt" move_cpu_us | awk '{printf "%.8f\n", $1 / (1e6 / 60)}' >"$work/r-drag.txt"
awk '{printf "%.8f\n", $1 / (1e9 / 60)}' "$work/cg-ir.txt" >"$work/r-cg.txt"
paste <(values "$work/exercises.txt" hwm_last_kb) <(values "$work/exercises.txt" hwm_first_kb) |
    awk '$2 > 0 {printf "%.6f\n", $1 / $2}' >"$work/r-long.txt"
paste <(values "$work/idle.txt" idle_cpu_s) <(values "$work/idle.txt" idle_wall_s) |
    awk '{printf "%.8f\n", $1 / $2}' >"$work/r-idle.txt"
# The pause component against plain Qt timer waits of the same length in the same run.
paste <(values "$work/payout.txt" pause_cpu_s) <(values "$work/payout.txt" floor_cpu_s) |
    awk '$2 > 0 {printf "%.6f\n", $1 / $2}' >"$work/r-pause.txt"
values "$work/stall.txt" stall_ms | awk '{printf "%.6f\n", $1 / 16}' >"$work/r-stall.txt"

# Median, min and max of a file of numbers; nothing when it is empty.
stats() {
    sort -g "$1" | awk '{a[NR] = $1}
        END {if (NR == 0) exit
             m = NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2
             print m, a[1], a[NR], NR}'
}
# The median of a column of raw values, for the detail column.
median() {
    sort -g | awk '{a[NR] = $1} END {if (NR) print NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'
}

met=0
total=0
printf '%-44s %10s %10s %10s  %-16s %-7s %s\n' figure median min max goal result "median values"
# One line of the table: name median min max goal-text result detail n.
zeile() {
    printf '%-44s %10.4g %10.4g %10.4g  %-16s %-7s %s (n=%s)\n' "$@"
}
row() { # name file goal goal-text detail
    local s
    s=$(stats "$2")
    total=$((total + 1))
    if [ -z "$s" ]; then
        printf '%-44s %10s %10s %10s  %-16s %-7s %s\n' "$1" - - - "$4" MISSES "not measured"
        return
    fi
    read -r med min max n <<<"$s"
    local result=MISSES
    if awk -v m="$med" -v g="$3" 'BEGIN {exit !(m <= g)}'; then
        result=meets
        met=$((met + 1))
    fi
    zeile "$1" "$med" "$min" "$max" "$4" "$result" "$5" "$n"
}

ms() { values "$1" "$2" | median; }
row "start-up to first exercise / text window" "$work/r-start.txt" 1.08 "<= 1.08" \
    "$(ms "$work/start-prog.txt" start_ms) ms vs $(ms "$work/start-text.txt" start_ms) ms"
row "peak RSS after first exercise, voice off / text" "$work/r-rss.txt" 1.08 "<= 1.08" \
    "$(ms "$work/start-stil.txt" rss_kb) kB vs $(ms "$work/start-text.txt" rss_kb) kB, --vorlesen aus"
row "peak RSS after 1,000 exercises / after first" "$work/r-long.txt" 1.05 "<= 1.05" \
    "$(ms "$work/exercises.txt" hwm_last_kb) kB vs $(ms "$work/exercises.txt" hwm_first_kb) kB"
row "payout 888,88 EUR / its pauses (150 ms)" "$work/r-payout.txt" 1.2 "<= 1.2" \
    "$(ms "$work/payout.txt" payout_ms) ms"
row "drag, CPU per move (200 pieces) / 1/60 s" "$work/r-drag.txt" 0.0625 "<= 0.0625 (1/16)" \
    "$(ms "$work/drag.txt" move_cpu_us) us per move"
row "reading aloud: piece laid to speech request, p99 / 50 ms" "$work/r-vorlesen.txt" 1 "<= 1" \
    "$(ms "$work/vorlesen.txt" speech_p99_ms) ms p99, $(ms "$work/vorlesen.txt" speech_p50_ms) ms median (10 ms of it the drop's own pause)"
row "drag, instructions per move / 1e9/60" "$work/r-cg.txt" 0.0625 "<= 0.0625 (1/16)" \
    "$(median <"$work/cg-ir.txt") Ir per move, nominal 1e9 Ir/s"
row "idle ${idle_s} s, CPU time / wall time" "$work/r-idle.txt" 0.001 "<= 0.001 (0.1 %)" \
    "$(ms "$work/idle.txt" idle_cpu_s) s CPU"
row "pause steps 10 x 200 ms / plain Qt timer waits" "$work/r-pause.txt" 1.5 "<= 1.5" \
    "$(ms "$work/payout.txt" pause_cpu_s) s CPU vs $(ms "$work/payout.txt" floor_cpu_s) s"
row "window's longest stall, record locked 3 s / 16 ms" "$work/r-stall.txt" 1 "<= 1" \
    "$(ms "$work/stall.txt" stall_ms) ms"
row "record: store one exercise, p99 / 2 ms" "$work/r-store.txt" 1 "<= 1" \
    "$(ms "$work/record.txt" store_p99_us) us p99, $(ms "$work/record.txt" store_p50_us) us median"
row "record: file bytes per exercise / 200" "$work/r-bytes.txt" 1 "<= 1" \
    "$(ms "$work/record.txt" bytes_per_exercise) bytes at 100,000 exercises"
row "progress window: open at 100,000 / 500 ms" "$work/r-lern-open.txt" 1 "<= 1" \
    "$(ms "$work/lernstand-gross.txt" start_ms) ms to the first paint with figures"
row "progress window: open at 100,000 / at 1,000" "$work/r-lern-ratio.txt" 3 "<= 3" \
    "$(ms "$work/lernstand-gross.txt" start_ms) ms vs $(ms "$work/lernstand-klein.txt" start_ms) ms"
row "class server: 500 per s / stored per s, 30 writers" "$work/r-klasse-rate.txt" 1 "<= 1" \
    "$(values "$work/klasse-rate.txt" stored_per_s | median) exercises per s stored and sent"
row "class window, server halted: longest stall / 16 ms" "$work/r-klassenstau.txt" 1 "<= 1" \
    "$(ms "$work/klassenstau.txt" stall_ms) ms"
row "class window, server halted: said / 10 s timeout" "$work/r-klassenstumm.txt" 1 "<= 1" \
    "$(ms "$work/klassenstau.txt" said_ms) ms until it says the server does not answer"
row "class window: 330 x 33,334, open / 1 s" "$work/r-klassenfenster.txt" 1 "<= 1" \
    "$(ms "$work/klassenfenster.txt" start_ms) ms to the first paint of the table"
row "class CSV of 1,000,020 exercises / 5 s" "$work/r-klassencsv.txt" 1 "<= 1" \
    "$(ms "$work/csv-gross.txt" csv_s) s to standard output"
row "class CSV: peak RSS at 1,000,020 / at 100,002" "$work/r-klassencsv-rss.txt" 1.2 "<= 1.2" \
    "$(ms "$work/csv-gross.txt" rss_kb) kB vs $(ms "$work/csv-klein.txt" rss_kb) kB"
# A room's trainer asks who practises before its window: the time to the first exercise
# without the child's choosing, against a family's trainer.
row "trainer start-up, room's configuration / none" "$work/r-raumstart.txt" 1.2 "<= 1.2" \
    "$(ms "$work/raum-mit.txt" start_ms) ms vs $(ms "$work/raum-ohne.txt" start_ms) ms, chooser aside"
# A line per weak skill and one over all learners, plain (the trainer as it was), plain with
# "So geht's" after each wrong answer, and aimed with it: exercises until the weak skill is
# learned, median / 90th percentile.
row "aimed practice: exercises to learn, aimed / plain" "$work/r-gezielt.txt" 0.5 "<= 0.5" \
    "median over the learners of each one's ratio, $(values "$work/gezielt.txt" pooled_ratio) as medians"
sed -n '1,/^all /p' "$work/gezielt.txt" | sed 's/^/    /'
echo "bench: $met of $total goals met"

# References without a goal: the program and the text window (the bare window with only the
# program's texts, typefaces, memo and buttons, bench/textfenster.cpp), each against the bare
# window. They show how much of the start-up and memory text alone takes.
reference() { # name file detail
    local s med min max n
    s=$(stats "$2")
    [ -z "$s" ] && return
    read -r med min max n <<<"$s"
    zeile "$1" "$med" "$min" "$max" reference - "$3" "$n"
}
reference "program: start-up / bare window" "$work/r-bare-start.txt" \
    "$(ms "$work/start-prog.txt" start_ms) ms vs $(ms "$work/start-bare.txt" start_ms) ms"
reference "program: peak RSS / bare window" "$work/r-bare-rss.txt" \
    "$(ms "$work/start-prog.txt" rss_kb) kB vs $(ms "$work/start-bare.txt" rss_kb) kB"
reference "program: peak RSS, reading aloud on / off" "$work/r-stimme-rss.txt" \
    "$(ms "$work/start-stimme.txt" rss_kb) kB 3 s after the first exercise vs $(ms "$work/start-stil.txt" rss_kb) kB"
reference "text window: start-up / bare window" "$work/r-text-start.txt" \
    "$(ms "$work/start-text.txt" start_ms) ms"
reference "text window: peak RSS / bare window" "$work/r-text-rss.txt" \
    "$(ms "$work/start-text.txt" rss_kb) kB"

# Valgrind always talks; its messages matter only when no count came out.
[ -s "$work/cg-ir.txt" ] && : >"$work/cg.err"
for f in start payout drag cg vorlesen exercises idle lernstand klasse; do
    if [ -s "$work/$f.err" ]; then
        say "messages from $f:"
        sed 's/^/  /' "$work/$f.err" | tail -n 20 >&2
    fi
done
