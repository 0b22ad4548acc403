"""The progress window read over AT-SPI, as a screen reader reads it.

Started by zugang_lernstand.sh with the program's process id and its record.
Finds the window on the accessibility bus and checks that every control is
there by its German name and role: the two choosers, the four figures as
sentences, the three charts with their figures as descriptions, the list of
wrong exercises with every piece by name, the five buttons. Then changes the
span by keys (xdotool) and waits for the figures' new names, presses "Lernstand
löschen" as a screen reader does, answers the question with "Nein" and checks
the record still holds the learner, and closes the window with "Schließen".
Any failure ends the run with status 1 and says what was missing.
"""

import os
import sqlite3
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))
import zugangshilfen  # noqa: E402
from zugangshilfen import alle, name, pruefe, programm_finden, rolle  # noqa: E402

zugangshilfen.TESTNAME = "zugang_lernstand"


def warte(bedingung, sekunden=60.0):
    return zugangshilfen.warte(bedingung, sekunden, schritt=0.05)


def tasten(*namen):
    zugangshilfen.tasten(*namen, abstand_ms=80)

KNOEPFE = ["Als CSV speichern…", "Als PDF speichern…", "Drucken…", "Lernstand löschen", "Schließen"]
KACHELN = ["Übungen: ", "Richtig: ", "Zeit pro Übung: ", "Mit den wenigsten Stücken: "]
DIAGRAMME = {"Übungen pro Tag": "richtig", "Richtig je Level": "Level 1", "Welche Fehler": "Zu viel"}


def lernende(datei):
    with sqlite3.connect(f"file:{datei}?mode=ro", uri=True) as db:
        return [z[0] for z in db.execute("SELECT name FROM lernende ORDER BY name")]


def main():
    pid = int(sys.argv[1])
    datei = sys.argv[2]
    app = programm_finden(pid)
    rahmen = []

    def fenster_da():
        rahmen[:] = [app.getChildAtIndex(i) for i in range(app.childCount)
                     if rolle(app.getChildAtIndex(i)) == pyatspi.ROLE_FRAME]
        return len(rahmen) == 1

    pruefe(warte(fenster_da),
           f"not one frame among the application's children: "
           f"{[(name(app.getChildAtIndex(i)), rolle(app.getChildAtIndex(i))) for i in range(app.childCount)]}")
    fenster = rahmen[0]
    pruefe(name(fenster) == "Lernstand – Tamblo", f"window title {name(fenster)!r}")

    def mit_rolle(r):
        return [a for a in alle(fenster) if rolle(a) == r]

    def eines(r, n):
        treffer = [a for a in mit_rolle(r) if name(a) == n]
        pruefe(len(treffer) == 1, f"{len(treffer)} objects of role {r} named {n!r}")
        return treffer[0]

    def beschriftet_mit(a):
        """The names of the labels the object is labelled by (a label's buddy)."""
        namen = []
        try:
            for r in a.getRelationSet():
                if r.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                    namen += [name(r.getTarget(i)) for i in range(r.getNTargets())]
        except Exception:
            pass
        return namen

    def auswahl(beschriftung):
        # On Linux Qt names a combo box by its current text and links its label: a screen
        # reader says "Lernende: Anna".
        treffer = [a for a in mit_rolle(pyatspi.ROLE_COMBO_BOX) if beschriftung in beschriftet_mit(a)]
        pruefe(len(treffer) == 1, f"{len(treffer)} combo boxes labelled {beschriftung!r}")
        return treffer[0]

    lernend = auswahl("Lernende:")
    zeitraum = auswahl("Zeitraum:")

    def gewaehlt(combo):
        return name(combo)

    def zu_sehen(a):
        return a.getState().contains(pyatspi.STATE_SHOWING)

    pruefe(warte(lambda: gewaehlt(lernend) == "Anna"), f"learner chooser reads {gewaehlt(lernend)!r}")
    pruefe(gewaehlt(zeitraum) == "Diese Woche", f"span chooser reads {gewaehlt(zeitraum)!r}")

    knoepfe = [name(a) for a in mit_rolle(pyatspi.ROLE_PUSH_BUTTON)]
    for k in KNOEPFE:
        pruefe(k in knoepfe, f"no button {k!r}; buttons: {knoepfe}")

    def kachel(anfang):
        treffer = [a for a in mit_rolle(pyatspi.ROLE_LABEL) if name(a).startswith(anfang)]
        pruefe(len(treffer) == 1, f"{len(treffer)} labels beginning {anfang!r}")
        return treffer[0]

    uebungen = kachel(KACHELN[0])
    for k in KACHELN:
        pruefe(zu_sehen(kachel(k)), f"the figure {k!r} is not showing")
    # This week: five judged exercises on two days, two the week before.
    pruefe(name(uebungen) == "Übungen: 5, an 2 Tagen. Woche davor: 2.",
           f"the exercises read {name(uebungen)!r}")

    pruefe(not any("keinen Zeitraum davor" in name(a) and zu_sehen(a)
                   for a in mit_rolle(pyatspi.ROLE_LABEL)),
           "this week shows the note for Alles")

    diagramme = {name(a): a for a in mit_rolle(pyatspi.ROLE_CHART)}
    for titel, wort in DIAGRAMME.items():
        pruefe(titel in diagramme, f"no chart {titel!r}; charts: {list(diagramme)}")
        pruefe(wort in (diagramme[titel].description or ""),
               f"chart {titel!r} describes itself as {diagramme[titel].description!r}")

    liste = eines(pyatspi.ROLE_LIST, "Die letzten Fehler")
    eintraege = [name(liste.getChildAtIndex(i)) for i in range(liste.childCount)]
    pruefe(len(eintraege) == 3, f"{len(eintraege)} wrong exercises listed: {eintraege}")
    pruefe(eintraege[0].endswith("1 € zu viel. Level 2, Rechnung 7,3 €, bezahlt mit 10 €, "
                                 "Rückgeld 2,7 €. gelegt: 2 Euro, 1 Euro, 50 Cent, 20 Cent; "
                                 "am wenigsten: 2 Euro, 50 Cent, 20 Cent"),
           f"the newest wrong exercise reads {eintraege[0]!r}")

    # The span by keys: the figures' names follow.
    pruefe(warte(lambda: fenster.getState().contains(pyatspi.STATE_ACTIVE)), "the window is not active")
    tasten("alt+z", "End")
    pruefe(warte(lambda: gewaehlt(zeitraum) == "Alles"), f"span chooser reads {gewaehlt(zeitraum)!r}")
    uebungen = None

    def alles_gezeigt():
        nonlocal uebungen
        treffer = [a for a in mit_rolle(pyatspi.ROLE_LABEL) if name(a).startswith(KACHELN[0])]
        uebungen = treffer[0] if len(treffer) == 1 else None
        return uebungen is not None and name(uebungen) == "Übungen: 8, an 4 Tagen."

    pruefe(warte(alles_gezeigt), "the exercises do not read 'Übungen: 8, an 4 Tagen.' for Alles")
    hinweis = [a for a in mit_rolle(pyatspi.ROLE_LABEL)
               if "keinen Zeitraum davor" in name(a) and zu_sehen(a)]
    pruefe(len(hinweis) == 1, "for Alles no label showing says there is no span before")

    # Deleting as a screen reader presses the button; the question is a dialog; Nein keeps all.
    loeschen = eines(pyatspi.ROLE_PUSH_BUTTON, "Lernstand löschen")
    loeschen.queryAction().doAction(0)
    dialog = []

    def dialog_da():
        for i in range(app.childCount):
            a = app.getChildAtIndex(i)
            if rolle(a) in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG) and name(a) == "Lernstand löschen":
                dialog[:] = [a]
                return True
        return False

    pruefe(warte(dialog_da), "no dialog 'Lernstand löschen' in the tree")
    texte = [name(a) for a in alle(dialog[0]) if rolle(a) == pyatspi.ROLE_LABEL]
    pruefe("Wirklich den ganzen Lernstand von Anna löschen?" in texte, f"the question reads {texte}")
    antworten = {name(a): a for a in alle(dialog[0]) if rolle(a) == pyatspi.ROLE_PUSH_BUTTON}
    pruefe(set(antworten) >= {"Ja", "Nein"}, f"the question's buttons {list(antworten)}")
    # The dialog is in the tree as soon as it is shown; its button takes the focus right after.
    pruefe(warte(lambda: antworten["Nein"].getState().contains(pyatspi.STATE_FOCUSED)),
           "Nein has not the focus")
    antworten["Nein"].queryAction().doAction(0)
    pruefe(warte(lambda: not dialog_da()), "the question stays open after Nein")
    pruefe(lernende(datei) == ["Anna", "Ben"], f"after Nein the record holds {lernende(datei)}")

    eines(pyatspi.ROLE_PUSH_BUTTON, "Schließen").queryAction().doAction(0)
    print("zugang_lernstand: names, roles, the span by keys and the question as expected")


if __name__ == "__main__":
    main()
