"""The running program read over AT-SPI, as a screen reader reads it.

Started by zugang_test.sh with the program's process id. Finds the program
on the accessibility bus and checks the names of the tray pictures, the
buttons, the areas, the totals and the pieces; then plays by keys (xdotool)
and checks what a screen reader is told: the focused entry of the tray, the
change total's new name, the dialog with its text, the new statistics line.
Ends the program through "Beenden", pressed as a screen reader presses it.
Any failure ends the run with status 1 and says what was missing.
"""

import sys

import pyatspi

import zugangshilfen
from zugangshilfen import (alle, dialog_pruefen, hat, name, programm_finden, pruefe, rolle, tasten,
                           text_von, warte)

zugangshilfen.TESTNAME = "zugang_test"

SCHEINE = [5, 10, 20, 50, 100, 200, 500]
# Every denomination by its spoken name, in cents.
WERTE = {
    **{f"{c} Cent": c for c in (1, 2, 5, 10, 20, 50)},
    "1 Euro": 100,
    "2 Euro": 200,
    **{f"Schein {e} Euro": e * 100 for e in SCHEINE},
}
WERKZEUGE = ["Beenden", "Neue Übung", "Einstellung", "Webseite", "Hilfe"]
KASSE = ["2 Euro", "1 Euro", "50 Cent", "20 Cent", "10 Cent", "5 Cent", "2 Cent", "1 Cent"] + [
    f"Schein {e} Euro" for e in (50, 20, 10, 5, 100, 200, 500)
]


EREIGNISSE = []


def mitschreiben(e):
    EREIGNISSE.append((e.type, e.source, e.detail1, name(e.source)))


def cent(text):
    """ "12,37 €" -> 1237"""
    zahl = text.replace("€", "").strip().replace(",", ".")
    return round(float(zahl) * 100)


def betragtext(c):
    """The program's amount text: decimal comma, no trailing zeros."""
    euro, rest = divmod(abs(c), 100)
    if rest == 0:
        return str(euro)
    return f"{euro},{rest:02d}".rstrip("0")


def main():
    pid = int(sys.argv[1])
    version = sys.argv[2]
    app = programm_finden(pid)
    fenster = app.getChildAtIndex(0)
    pruefe(rolle(fenster) == pyatspi.ROLE_FRAME, f"the main window is a {fenster.getRoleName()}")
    pruefe(warte(lambda: name(fenster).startswith(f"Tamblo V.{version} - Level1")),
           f"window title {name(fenster)!r}")

    def mit_rolle(r):
        return [a for a in alle(fenster) if rolle(a) == r]

    def beschriftung(anfang):
        treffer = [a for a in mit_rolle(pyatspi.ROLE_LABEL) if name(a).startswith(anfang)]
        pruefe(len(treffer) == 1, f"{len(treffer)} labels named {anfang!r}...")
        return treffer[0]

    # The customer's payment lies within two seconds; its total is named with its heading.
    gibt = beschriftung("Schuldner gibt dir: ")
    in_der_hand = beschriftung("Er hat dir Geld gegeben: ")
    pruefe(warte(lambda: cent(name(in_der_hand).split(": ")[1])
                 == cent(name(gibt).split(": ")[1])),
           f"{name(in_der_hand)!r} does not match {name(gibt)!r}")
    gezahlt = [a for a in mit_rolle(pyatspi.ROLE_IMAGE)
               if a.description == "Er hat dir Geld gegeben"]
    pruefe(gezahlt, "no piece of the customer's payment is named")
    pruefe(sum(WERTE[name(a)] for a in gezahlt) == cent(name(gibt).split(": ")[1]),
           f"the customer's pieces {[name(a) for a in gezahlt]} do not make {name(gibt)!r}")
    rueckgeld = beschriftung("Rückgeld für Schuldner: ")
    pruefe(name(rueckgeld) == "Rückgeld für Schuldner: 0 €", f"change total {name(rueckgeld)!r}")
    schuldet = beschriftung("Jemand schuldet dir: ")

    # The fifteen tray pictures and the areas by name; no picture without one.
    bilder = [name(a) for a in mit_rolle(pyatspi.ROLE_IMAGE)]
    for n in WERTE:
        pruefe(n in bilder, f"no picture named {n!r}; pictures: {bilder}")
    pruefe(all(bilder), "a picture without a name: decoration must stay out of the tree")
    flaechen = [name(a) for a in mit_rolle(pyatspi.ROLE_PANEL)]
    pruefe("Dein Geld" in flaechen and "Geld vom Schuldner" in flaechen, f"areas {flaechen}")

    leiste = mit_rolle(pyatspi.ROLE_TOOL_BAR)
    pruefe(len(leiste) == 1, "no tool bar")
    knoepfe = [name(a) for a in alle(leiste[0]) if rolle(a) == pyatspi.ROLE_PUSH_BUTTON]
    pruefe(knoepfe == WERKZEUGE, f"tool-bar buttons {knoepfe}")
    pruefen = [a for a in mit_rolle(pyatspi.ROLE_PUSH_BUTTON) if name(a) == "Dem Schuldner geben"]
    pruefe(len(pruefen) == 1, "no button 'Dem Schuldner geben'")
    pruefe(warte(lambda: hat(pruefen[0], pyatspi.STATE_FOCUSED)),
           "'Dem Schuldner geben' has not the focus")

    kasse = [a for a in mit_rolle(pyatspi.ROLE_LIST) if name(a) == "Kasse"]
    pruefe(len(kasse) == 1, "no list 'Kasse'")
    eintraege = [kasse[0].getChildAtIndex(i) for i in range(kasse[0].childCount)]
    pruefe([name(e) for e in eintraege] == KASSE, f"entries of the tray {[name(e) for e in eintraege]}")

    for art in ("object:state-changed:focused", "object:property-change:accessible-name",
                "object:text-changed"):
        pyatspi.Registry.registerEventListener(mitschreiben, art)
    pruefe(warte(lambda: hat(fenster, pyatspi.STATE_ACTIVE)), "the window is not active")

    def fokus_auf(n):
        return any(t == "object:state-changed:focused" and d == 1 and m == n
                   for t, _, d, m in EREIGNISSE)

    # Into the tray and one step right: the entries are announced as focused.
    tasten("shift+Tab")
    pruefe(warte(lambda: fokus_auf("2 Euro")), "no focus event for the entry '2 Euro'")
    tasten("Right")
    pruefe(warte(lambda: fokus_auf("1 Euro")), "no focus event for the entry '1 Euro'")

    # A take: the change total's name changes, and the bridge says so.
    EREIGNISSE.clear()
    tasten("Return")
    pruefe(warte(lambda: any(t == "object:property-change:accessible-name"
                             and m == "Rückgeld für Schuldner: 1 €" for t, _, _, m in EREIGNISSE)),
           f"no name change to 'Rückgeld für Schuldner: 1 €'; the total reads {name(rueckgeld)!r}")
    stuecke = [a for a in mit_rolle(pyatspi.ROLE_IMAGE)
               if a.description == "Rückgeld für Schuldner"]
    pruefe([name(a) for a in stuecke] == ["1 Euro"], f"the learner's pieces {[name(a) for a in stuecke]}")

    # The entry's action lays a note as Enter would; Backspace takes it back.
    fuenf = eintraege[KASSE.index("Schein 5 Euro")]
    fuenf.queryAction().doAction(0)
    pruefe(warte(lambda: name(rueckgeld) == "Rückgeld für Schuldner: 6 €"),
           f"after the action the total reads {name(rueckgeld)!r}")
    tasten("BackSpace")
    pruefe(warte(lambda: name(rueckgeld) == "Rückgeld für Schuldner: 1 €"),
           f"after Backspace the total reads {name(rueckgeld)!r}")

    # The check: the dialog carries its verdict as text.
    faellig = cent(name(gibt).split(": ")[1]) - cent(name(schuldet).split(": ")[1])
    if faellig == 100:
        titel, text = "Information", "Sehr gut! das Rückgeld stimmt!  Eine neue Übung machen?"
    else:
        titel = "Warnung"
        text = (f"Rückgeld ist FALSCH! {betragtext(100 - faellig)} € "
                + ("zu viel!" if 100 > faellig else "zu wenig!"))
    EREIGNISSE.clear()
    tasten("Escape")
    pruefe(warte(lambda: fokus_auf("Dem Schuldner geben")), "Escape did not reach the check button")
    tasten("Return")
    dialog_pruefen(app, titel, text)
    tasten("Return")

    # Counted: the statistics line says so, and the bridge reports the new text.
    # The new exercise frees the old pieces and lays the next payment meanwhile: a walk
    # through a tree that changes under it may miss a child, so it looks again.
    statistik = []

    def statistik_gefunden():
        statistik[:] = [a for a in mit_rolle(pyatspi.ROLE_TEXT) if name(a) == "Statistik"]
        return len(statistik) == 1

    pruefe(warte(statistik_gefunden), "no text named 'Statistik'")

    def zeile():
        return text_von(statistik[0])

    pruefe(warte(lambda: "Du hast 1 Übung" in zeile()), f"statistics line {zeile()!r}")
    pruefe(warte(lambda: any(t.startswith("object:text-changed") and m == "Statistik"
                             for t, _, _, m in EREIGNISSE)),
           "no text change reported for the statistics line")
    pruefe(warte(lambda: name(rueckgeld) == "Rückgeld für Schuldner: 0 €"),
           f"after the check the total reads {name(rueckgeld)!r}")

    beenden = [a for a in alle(leiste[0]) if name(a) == "Beenden"][0]
    beenden.queryAction().doAction(0)
    print("zugang_test: the tree, the keys and the events as expected")


if __name__ == "__main__":
    main()
