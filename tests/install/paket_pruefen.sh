#!/usr/bin/env bash
# Builds the Debian package of a build folder into a temporary folder (scripts/make-deb.sh) and
# checks its control fields and its contents. The package is not installed.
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
pruefe "Maintainer given" test -n "$(feld Maintainer)"
pruefe "Recommends xdg-utils" test "$(feld Recommends)" = xdg-utils
# Worked out by dpkg-shlibdeps from the libraries the program links.
depends=$(feld Depends)
for bibliothek in libqt6core6 libqt6gui6 libqt6widgets6 libjpeg62-turbo libc6; do
    pruefe "Depends names $bibliothek" grep -qE "(^|, )$bibliothek( |,|$)" <<<"$depends"
done
pruefe "Depends names the fonts of the layout" \
    grep -qE "(^|, )fonts-liberation2 \| fonts-dejavu-core(,|$)" <<<"$depends"
beschreibung=$(feld Description)
pruefe "Description in English and German" \
    grep -q 'practise giving change' <<<"$beschreibung"
pruefe "German description" grep -q 'Rückgeld' <<<"$beschreibung"

dpkg-deb -c "$deb" >"$tmp/inhalt" || true
hat() { # <mode prefix> <path>: a file of the package with these permissions, owned by root
    grep -qE "^$1 root/root +[0-9]+ [0-9-]+ [0-9:]+ \.$2\$" "$tmp/inhalt"
}
pruefe "binary /usr/bin/tamblo" hat -rwxr-xr-x /usr/bin/tamblo
pruefe "launcher" hat -rw-r--r-- /usr/share/applications/tamblo.desktop
pruefe "metainfo" hat -rw-r--r-- /usr/share/metainfo/de.tamblo.Tamblo.metainfo.xml
for datei in Hilfe.rtf Hilfe.pdf tamblo.html; do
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
ergebnis
