"""Every translation file is complete and fits its source texts.

vollstaendig.py FILE.ts ...: for every message of every file, the translation is
there and finished, holds the same placeholders (%1 ... %9, each as often as in
the source), an accelerator (&) exactly where the source has one, the same
leading spaces and the same number of lines. Prints each fault and ends with
status 1 when there is any.
"""

import collections
import re
import sys
import xml.etree.ElementTree as ET


def platzhalter(text):
    return collections.Counter(re.findall(r"%[1-9]", text))


def kuerzel(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def fehler_von(quelle, uebersetzung, unfertig):
    if unfertig or not uebersetzung:
        return "not translated"
    if platzhalter(quelle) != platzhalter(uebersetzung):
        return f"placeholders {sorted(platzhalter(uebersetzung).elements())}"
    if kuerzel(quelle) != kuerzel(uebersetzung):
        return f"{kuerzel(uebersetzung)} accelerators, the source has {kuerzel(quelle)}"
    if len(quelle) - len(quelle.lstrip(" ")) != len(uebersetzung) - len(uebersetzung.lstrip(" ")):
        return "other leading spaces than the source"
    if quelle.count("\n") != uebersetzung.count("\n"):
        return f"{uebersetzung.count(chr(10)) + 1} lines, the source has {quelle.count(chr(10)) + 1}"
    return None


def pruefe(datei):
    baum = ET.parse(datei)
    wurzel = baum.getroot()
    fehler = []
    if wurzel.get("sourcelanguage") != "de":
        fehler.append(f"{datei}: the source language is {wurzel.get('sourcelanguage')!r}, not 'de'")
    anzahl = 0
    for kontext in wurzel.iter("context"):
        kname = kontext.findtext("name")
        for m in kontext.iter("message"):
            anzahl += 1
            quelle = m.findtext("source") or ""
            t = m.find("translation")
            unfertig = t is None or t.get("type") in ("unfinished", "obsolete", "vanished")
            text = "" if t is None else (t.text or "")
            f = fehler_von(quelle, text, unfertig)
            if f:
                fehler.append(f"{datei}: {kname}: {quelle!r}: {f}")
    if anzahl == 0:
        fehler.append(f"{datei}: no messages")
    return fehler, anzahl


def main():
    alle = []
    for datei in sys.argv[1:]:
        fehler, anzahl = pruefe(datei)
        alle += fehler
        print(f"{datei}: {anzahl} messages, {len(fehler)} faults")
    for f in alle:
        print(f, file=sys.stderr)
    sys.exit(1 if alle or len(sys.argv) < 2 else 0)


if __name__ == "__main__":
    main()
