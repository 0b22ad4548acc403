#!/usr/bin/env bash
# Runs a command beside a speech-dispatcher of its own whose one module writes every sentence
# it is asked to speak into a file, and a D-Bus session of its own with the accessibility bus,
# so that neither the machine's voice nor a desktop's screen reader gets in. Run it inside
# scripts/with-xvfb.sh, which gives the runtime folder.
#   mit_sprachausgabe.sh COMMAND [ARGUMENT ...]
# The command finds:
#   MITSCHRIFT        the file of sentences, one request a line; a long text comes sentence
#                     by sentence, each after the first beginning with its space
#   SPEECHD_ADDRESS   the speech-dispatcher's socket
#   DBUS_SESSION_BUS_ADDRESS
# HOME is a folder of its own too, for the sound settings below.
set -uo pipefail
fehler() {
    echo "mit_sprachausgabe: FAIL: $1" >&2
    exit 1
}
command -v speech-dispatcher >/dev/null || fehler "speech-dispatcher is missing"
command -v dbus-launch >/dev/null || fehler "dbus-launch is missing (Debian package dbus-x11)"
[ -x /usr/libexec/at-spi-bus-launcher ] ||
    fehler "/usr/libexec/at-spi-bus-launcher is missing (Debian package at-spi2-core)"
[ -n "${XDG_RUNTIME_DIR:-}" ] || fehler "XDG_RUNTIME_DIR is not set (scripts/with-xvfb.sh sets it)"

umgebung=$(mktemp -d /tmp/tamblo-sprachausgabe.XXXXXX)
export HOME="$umgebung/heim" XDG_CONFIG_HOME="$umgebung/heim/.config"
export MITSCHRIFT="$umgebung/gesagt.txt"
mkdir -p "$HOME"
spd_pid=""
bus_pid=""
launcher_pid=""
# shellcheck disable=SC2317  # called by the trap
aufraeumen() {
    [ -n "$spd_pid" ] && kill "$spd_pid" 2>/dev/null
    [ -n "$launcher_pid" ] && kill "$launcher_pid" 2>/dev/null
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$umgebung"
}
trap aufraeumen EXIT

# No sound device: the module writes, it does not play.
printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
konf="$XDG_CONFIG_HOME/speech-dispatcher"
mkdir -p "$konf/modules"
grep -vE '^[[:space:]]*(AddModule|DefaultModule|AudioOutputMethod)' \
    /etc/speech-dispatcher/speechd.conf >"$konf/speechd.conf"
cat >>"$konf/speechd.conf" <<KONF
AddModule "mitschrift" "sd_generic" "mitschrift.conf"
DefaultModule mitschrift
AudioOutputMethod "alsa"
KONF
{
    printf 'GenericExecuteSynth "echo \\'"'"'$DATA\\'"'"' >> %s"\n' "$MITSCHRIFT"
    for sprache in de en fr nl it es; do
        echo "GenericLanguage \"$sprache\" \"$sprache\" \"utf-8\""
        echo "AddVoice \"$sprache\" \"MALE1\" \"$sprache\""
    done
} >"$konf/modules/mitschrift.conf"
speech-dispatcher -s -t 3600 -C "$konf" -L "$umgebung" >"$umgebung/spd.out" 2>&1 &
spd_pid=$!
socket="$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"
for _ in $(seq 1 600); do
    [ -S "$socket" ] && break
    sleep 0.05
done
[ -S "$socket" ] || { cat "$umgebung/spd.out" >&2; fehler "speech-dispatcher did not start"; }
export SPEECHD_ADDRESS="unix_socket:$socket"

eval "$(dbus-launch --sh-syntax)" || fehler "dbus-launch could not start a session bus"
bus_pid=$DBUS_SESSION_BUS_PID
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$umgebung/launcher.log" 2>&1 &
launcher_pid=$!
for _ in $(seq 1 600); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.05
done

"$@"
status=$?
exit "$status"
