#!/usr/bin/env bash
# The launcher and the AppStream file pass their validators and agree with each other and
# with the project version.
#   dateien_pruefen.sh <tamblo.desktop> <metainfo.xml> <version>
set -uo pipefail
# shellcheck source=tests/install/pruefliste.sh
source "$(dirname "$0")/pruefliste.sh"
starter="$1"
metainfo="$2"
version="$3"

still() { # runs the validator; it must pass and say nothing, hints included
    local ausgabe
    ausgabe=$("$@" 2>&1) || { echo "$ausgabe" >&2; return 1; }
    [ -z "$ausgabe" ] || { echo "$ausgabe" >&2; return 1; }
}
pruefe "desktop-file-validate $starter" still desktop-file-validate "$starter"
# The menu entry's second action opens the progress window.
pruefe "launcher lists the action Lernstand" grep -qx 'Actions=Lernstand;' "$starter"
aktion=$(sed -n '/^\[Desktop Action Lernstand\]$/,/^\[/p' "$starter")
pruefe "action Lernstand starts tamblo-lernstand" grep -qx 'Exec=tamblo-lernstand' <<<"$aktion"
pruefe "action Lernstand named in German" grep -qx 'Name=Lernstand ansehen' <<<"$aktion"
pruefe "action Lernstand named in English" grep -qx 'Name\[en\]=View progress' <<<"$aktion"

appstream() {
    local ausgabe
    ausgabe=$(appstreamcli validate --no-net "$metainfo" 2>&1) || { echo "$ausgabe" >&2; return 1; }
    # Warnings and infos fail too (a lost content rating is only an info); pedantic remarks do not.
    ! grep -qE '^[EWI]:' <<<"$ausgabe" || { echo "$ausgabe" >&2; return 1; }
}
pruefe "appstreamcli validate $metainfo" appstream

# The software centre finds the launcher by its file name, and the release must follow the
# project version.
pruefe "metainfo launches $(basename "$starter")" \
    grep -q "<launchable type=\"desktop-id\">$(basename "$starter")</launchable>" "$metainfo"
pruefe "metainfo names the release $version" \
    grep -q "<release version=\"$version\"" "$metainfo"
ergebnis
