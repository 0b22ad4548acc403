#!/usr/bin/env bash
# Builds the Debian package of a build folder into a temporary folder (scripts/make-deb.sh) and
# checks its control fields, its contents, its manual pages, licence and changelog, and lintian's
# verdict: no errors and no warnings. The package is not installed.
#   paket_pruefen.sh <build dir> <source dir> <version>
set -uo pipefail
# shellcheck source=tests/install/pruefliste.sh
source "$(dirname "$0")/pruefliste.sh"
build="$(cd "$1" && pwd)"
quelle="$2"
version="$3"

tmp=$(mktemp -d /tmp/tamblo-paket.XXXXXX)
trap 'rm -rf "$tmp"' EXIT

if ! deb=$(DEB_DIR="$tmp" bash "$quelle/scripts/make-deb.sh" "$build"); then
    echo "0 passed, 1 failed"
    exit 1
fi
arch=$(dpkg --print-architecture)
pruefe "file name tamblo_${version}_$arch.deb ($deb)" \
    test "$(basename "$deb")" = "tamblo_${version}_$arch.deb"

feld() { dpkg-deb -f "$deb" "$1"; }
pruefe "Package tamblo" test "$(feld Package)" = tamblo
pruefe "Version $version" test "$(feld Version)" = "$version"
pruefe "Section education" test "$(feld Section)" = education
betreuer=$(sed -n 's/^TAMBLO_PAKET_BETREUER:[A-Z]*=//p' "$build/CMakeCache.txt")
pruefe "Maintainer is the build setting ($betreuer)" test "$(feld Maintainer)" = "$betreuer"
pruefe "Recommends xdg-utils, Qt's translations and the voice" \
    test "$(feld Recommends)" = "xdg-utils, qt6-translations-l10n, qt6-speech-speechd-plugin, speech-dispatcher, speech-dispatcher-espeak-ng"
# Worked out by dpkg-shlibdeps from the libraries the program links.
depends=$(feld Depends)
for bibliothek in libqt6core6 libqt6gui6 libqt6widgets6 libqt6charts6 libqt6printsupport6 \
    libqt6sql6 libqt6texttospeech6 libjpeg62-turbo libpq5 libc6; do
    pruefe "Depends names $bibliothek" grep -qE "(^|, )$bibliothek( |,|$)" <<<"$depends"
done
pruefe "Depends names the fonts of the layout" \
    grep -qE "(^|, )fonts-liberation2 \| fonts-dejavu-core(,|$)" <<<"$depends"
pruefe "Depends names Qt's SQLite driver" grep -qE "(^|, )libqt6sql6-sqlite(,|$)" <<<"$depends"
beschreibung=$(feld Description)
pruefe "Description in English and German" \
    grep -q 'practise giving change' <<<"$beschreibung"
pruefe "German description" grep -q 'Rückgeld' <<<"$beschreibung"

dpkg-deb -c "$deb" >"$tmp/inhalt" || true
hat() { # <mode prefix> <path>: a file of the package with these permissions, owned by root
    grep -qE "^$1 root/root +[0-9]+ [0-9-]+ [0-9:]+ \.$2\$" "$tmp/inhalt"
}
pruefe "binary /usr/bin/tamblo" hat -rwxr-xr-x /usr/bin/tamblo
pruefe "binary /usr/bin/tamblo-lernstand" hat -rwxr-xr-x /usr/bin/tamblo-lernstand
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
pruefe "record store /usr/lib/$multiarch/tamblo/tamblo-lernstandspeicher.so" \
    hat -rw-r--r-- "/usr/lib/$multiarch/tamblo/tamblo-lernstandspeicher.so"
pruefe "a room's module /usr/lib/$multiarch/tamblo/tamblo-klassenraum.so" \
    hat -rw-r--r-- "/usr/lib/$multiarch/tamblo/tamblo-klassenraum.so"
pruefe "the voice's module /usr/lib/$multiarch/tamblo/tamblo-vorlesen.so" \
    hat -rw-r--r-- "/usr/lib/$multiarch/tamblo/tamblo-vorlesen.so"
pruefe "launcher" hat -rw-r--r-- /usr/share/applications/tamblo.desktop
pruefe "metainfo" hat -rw-r--r-- /usr/share/metainfo/de.tamblo.Tamblo.metainfo.xml
for datei in Hilfe.rtf Hilfe.pdf tamblo.html bilder2x.rcc; do
    pruefe "$datei" hat -rw-r--r-- "/usr/share/tamblo/$datei"
done
for n in 16 22 24 32 48 64 128 256; do
    pruefe "icon ${n}x$n" hat -rw-r--r-- "/usr/share/icons/hicolor/${n}x$n/apps/tamblo.png"
done
pruefe "nothing outside /usr" test -z "$(awk '{print $6}' "$tmp/inhalt" | grep -vE '^\./(usr(/.*)?)?$')"
pruefe "directories 755" test -z "$(grep '^d' "$tmp/inhalt" | grep -v '^drwxr-xr-x root/root')"

mkdir "$tmp/aus"
dpkg-deb -x "$deb" "$tmp/aus"
pruefe "packaged launcher starts in /usr/share/tamblo" \
    grep -qx 'Path=/usr/share/tamblo' "$tmp/aus/usr/share/applications/tamblo.desktop"
pruefe "packaged binary is stripped" grep -q ', stripped' <(file "$tmp/aus/usr/bin/tamblo")
pruefe "packaged progress window is stripped" \
    grep -q ', stripped' <(file "$tmp/aus/usr/bin/tamblo-lernstand")
pruefe "packaged record store is stripped" \
    grep -q ', stripped' <(file "$tmp/aus/usr/lib/$multiarch/tamblo/tamblo-lernstandspeicher.so")
pruefe "packaged launcher offers the progress window" \
    grep -qx 'Exec=tamblo-lernstand' "$tmp/aus/usr/share/applications/tamblo.desktop"

# Licence, changelog and manual pages where Debian keeps them.
doc="$tmp/aus/usr/share/doc/tamblo"
pruefe "copyright file" hat -rw-r--r-- /usr/share/doc/tamblo/copyright
pruefe "copyright is machine-readable" \
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright"
pruefe "copyright: GPL-3 or later" grep -qx 'License: GPL-3+' "$doc/copyright"
pruefe "changelog.gz of a native package" hat -rw-r--r-- /usr/share/doc/tamblo/changelog.gz
pruefe "changelog starts with version $version" \
    grep -q "^tamblo ($version) " <(gzip -dc "$doc/changelog.gz" | head -1)
handbuch() { # <page>: renders without a warning from groff or man
    local meldungen
    meldungen=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$1" 2>&1 >/dev/null)
    [ -z "$meldungen" ] || { echo "$meldungen" >&2; return 1; }
}
seiten=(man/man1/tamblo.1.gz man/man1/tamblo-lernstand.1.gz man/man8/tamblo-klassenraum-einrichten.8.gz
    man/de/man8/tamblo-klassenraum-einrichten.8.gz)
for sprache in de fr nl it es; do
    seiten+=("man/$sprache/man1/tamblo.1.gz" "man/$sprache/man1/tamblo-lernstand.1.gz")
done
for seite in "${seiten[@]}"; do
    pruefe "manual page /usr/share/$seite" hat -rw-r--r-- "/usr/share/$seite"
    pruefe "$seite renders cleanly" handbuch "$tmp/aus/usr/share/$seite"
done
pruefe "German manual page names the program in German" \
    grep -q 'tamblo - Rückgeld in Euro geben üben' <(lexgrog "$tmp/aus/usr/share/man/de/man1/tamblo.1.gz")
pruefe "German manual page names the progress window in German" \
    grep -q 'tamblo-lernstand - zeigt, wie es beim Üben mit Tamblo läuft' \
    <(lexgrog "$tmp/aus/usr/share/man/de/man1/tamblo-lernstand.1.gz")
for seite in man/man1/tamblo-lernstand.1.gz man/de/man1/tamblo-lernstand.1.gz; do
    for wort in --csv --lernende --zeitraum --datei XDG_DATA_HOME lernstand.sqlite; do
        pruefe "$seite tells of $wort" grep -q -- "${wort//-/\\\\-}" <(gzip -dc "$tmp/aus/usr/share/$seite")
    done
done
pruefe "the admin's set-up command in /usr/sbin" hat -rwxr-xr-x /usr/sbin/tamblo-klassenraum-einrichten
for seite in man/man8/tamblo-klassenraum-einrichten.8.gz man/de/man8/tamblo-klassenraum-einrichten.8.gz; do
    for wort in /etc/tamblo/klassenraum.conf pg_service.conf .pgpass verify-full tamblo_lernende \
        tamblo_lehrkraft Klassen=; do
        pruefe "$seite tells of $wort" grep -q -- "${wort//-/\\\\-}" <(gzip -dc "$tmp/aus/usr/share/$seite")
    done
done
for variable in QT_QPA_PLATFORM QT_SCALE_FACTOR LANG Hilfe.rtf Hilfe.pdf --lernende --sprache \
    XDG_DATA_HOME lernstand.sqlite tamblo-lernstand; do
    for seite in man/{,de/,fr/,nl/,it/,es/}man1/tamblo.1.gz; do
        pruefe "$seite tells of $variable" grep -q -- "${variable//-/\\\\-}" <(gzip -dc "$tmp/aus/usr/share/$seite")
    done
done

# Every language brings its help, its texts and its lines in the launcher.
for sprache in en fr nl it es; do
    for datei in "Hilfe_$sprache.rtf" "Hilfe_$sprache.pdf" "translations/tamblo_$sprache.qm"; do
        pruefe "/usr/share/tamblo/$datei" hat -rw-r--r-- "/usr/share/tamblo/$datei"
    done
    pruefe "the launcher speaks $sprache" grep -q "^Comment\[$sprache\]=" \
        "$tmp/aus/usr/share/applications/tamblo.desktop"
    pruefe "AppStream names $sprache" grep -q "<lang>$sprache</lang>" \
        "$tmp/aus/usr/share/metainfo/de.tamblo.Tamblo.metainfo.xml"
    # English is AppStream's untagged default.
    [ "$sprache" = en ] || pruefe "AppStream speaks $sprache" grep -q "<summary xml:lang=\"$sprache\">" \
        "$tmp/aus/usr/share/metainfo/de.tamblo.Tamblo.metainfo.xml"
done

# The help tells where the record lies, how a child who shares an account gets one of its own,
# and the key of the progress window.
for wort in --lernende Strg+L lernstand.sqlite "Lernstand ansehen"; do
    pruefe "Hilfe.rtf tells of $wort" grep -q -- "$wort" "$tmp/aus/usr/share/tamblo/Hilfe.rtf"
done

# lintian as a Debian maintainer runs it; informational tags are shown, not counted.
lintian_pruefen() {
    local ausgabe status
    ausgabe=$(lintian --fail-on error,warning --display-info --pedantic "$deb" 2>&1)
    status=$?
    [ -n "$ausgabe" ] && sed 's/^/lintian: /' <<<"$ausgabe" >&2
    return "$status"
}
pruefe "lintian: no errors and no warnings" lintian_pruefen
ergebnis
