# shellcheck shell=bash disable=SC2154
# Sourced by the tests where Orca itself listens, after zugangsbus.sh: checks that Orca and its
# voice are there, gives them a home of their own in `arbeit` with speech to ALSA's null device,
# starts the private buses and Orca with its debug log, where every sentence it speaks stands as
# "SPEECH OUTPUT: '…'", and waits until Orca has spoken. Leaves the log's path in `log`; Orca
# and its speech-dispatcher end with the test.
# Orca runs once per user: its --replace ends any other Orca of the user.

command -v orca >/dev/null || fehlt "orca is missing (Debian package orca)"
command -v speech-dispatcher >/dev/null ||
    fehlt "speech-dispatcher is missing (Debian package speech-dispatcher)"
[ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ] ||
    fehlt "the espeak-ng voice is missing (Debian package speech-dispatcher-espeak-ng)"
[ -n "${XDG_RUNTIME_DIR:-}" ] || fehlt "XDG_RUNTIME_DIR is not set (scripts/with-xvfb.sh sets it)"

# A home of its own. Speech goes to ALSA's null device: with no sound card speech-dispatcher
# waits for its default output, and Orca falls silent after its first sentence.
export HOME="$arbeit/heim"
# Orca's own speech-dispatcher, at the usual place in this run's runtime folder.
unset SPEECHD_ADDRESS
export XDG_CONFIG_HOME="$HOME/.config"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$arbeit/orca"
echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
sed 's/^#* *AudioOutputMethod .*/AudioOutputMethod "alsa"/' /etc/speech-dispatcher/speechd.conf \
    >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
grep -qx 'AudioOutputMethod "alsa"' "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" ||
    fehlt "/etc/speech-dispatcher/speechd.conf has no line AudioOutputMethod to set"
# Orca's own customization file in its settings folder: the debug log is written a line at a
# time, so that the test reads each sentence when it is spoken.
cat >"$arbeit/orca/orca-customizations.py" <<'PY'
import orca.debug

if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
PY

orca_pid=""
# SIGINT lets Orca write the rest of its log and say goodbye; once the program is gone Orca may
# hang in that goodbye, and a second SIGINT ends it at once. speech-dispatcher, started for
# Orca, goes by the process id it wrote into the runtime folder of this run.
# shellcheck disable=SC2317  # called by the trap
orca_beenden() {
    local signal sd="$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid"
    if [ -n "$orca_pid" ]; then
        for signal in INT INT KILL; do
            kill -"$signal" "$orca_pid" 2>/dev/null || break
            for _ in $(seq 1 30); do
                kill -0 "$orca_pid" 2>/dev/null || break 2
                sleep 0.1
            done
        done
        wait "$orca_pid" 2>/dev/null
        orca_pid=""
    fi
    [ -s "$sd" ] && kill "$(cat "$sd")" 2>/dev/null
}
trap 'orca_beenden; aufraeumen' EXIT

zugangsbus_starten
log="$arbeit/orca.log"
orca --replace --debug-file "$log" -u "$arbeit/orca" >"$arbeit/orca.out" 2>&1 &
orca_pid=$!
# Orca is ready once it has spoken its first sentence.
for _ in $(seq 1 600); do
    grep -q "SPEECH OUTPUT: '" "$log" 2>/dev/null && break
    kill -0 "$orca_pid" 2>/dev/null || { cat "$arbeit/orca.out" >&2; fehlt "Orca ended at its start"; }
    sleep 0.1
done
grep -q "SPEECH OUTPUT: '" "$log" || { cat "$arbeit/orca.out" >&2; fehlt "Orca did not speak"; }
