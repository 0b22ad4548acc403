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
# shellcheck disable=SC2034  # read by zugangsbus.sh
testname=mit_sprachausgabe
arbeit=$(mktemp -d /tmp/tamblo-sprachausgabe.XXXXXX)
# shellcheck source=../a11y/zugangsbus.sh
. "$(dirname "$0")/../a11y/zugangsbus.sh"
command -v speech-dispatcher >/dev/null || fehlt "speech-dispatcher is missing"
[ -n "${XDG_RUNTIME_DIR:-}" ] || fehlt "XDG_RUNTIME_DIR is not set (scripts/with-xvfb.sh sets it)"

export HOME="$arbeit/heim" XDG_CONFIG_HOME="$arbeit/heim/.config"
export MITSCHRIFT="$arbeit/gesagt.txt"
mkdir -p "$HOME"
spd_pid=""
trap '[ -n "$spd_pid" ] && kill "$spd_pid" 2>/dev/null; aufraeumen' EXIT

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
    # shellcheck disable=SC1003,SC2016  # the module's shell line, $DATA its to expand
    printf 'GenericExecuteSynth "echo \\'"'"'$DATA\\'"'"' >> %s"\n' "$MITSCHRIFT"
    for sprache in de en fr nl it es; do
        echo "GenericLanguage \"$sprache\" \"$sprache\" \"utf-8\""
        echo "AddVoice \"$sprache\" \"MALE1\" \"$sprache\""
    done
} >"$konf/modules/mitschrift.conf"
speech-dispatcher -s -t 3600 -C "$konf" -L "$arbeit" >"$arbeit/spd.out" 2>&1 &
spd_pid=$!
socket="$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"
for _ in $(seq 1 600); do
    [ -S "$socket" ] && break
    sleep 0.05
done
[ -S "$socket" ] || { cat "$arbeit/spd.out" >&2; fehlt "speech-dispatcher did not start"; }
export SPEECHD_ADDRESS="unix_socket:$socket"

zugangsbus_starten

"$@"
status=$?
exit "$status"
