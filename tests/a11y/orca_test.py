"""What Orca says while one exercise is played by keys alone.

Started by orca_test.sh with Orca's debug log, once the program's window has
the focus. Follows the sentences Orca speaks and plays as a blind learner
would, from what it heard: the two amounts when the exercise begins, into the
tray, one coin laid and taken back, then the change that is due, piece by
piece, and the check. Each sentence must come after the one before: the
amounts, the tray's entries, the total after each lay and after the take-back,
the verdict. The amounts are said once, not again while the learner moves
through the tray, and not piece by piece during the payout; the next exercise
says its own. Ends the program through "Beenden", reached by Tab. With a
second argument, writes the sentences from the amounts to the verdict there.
"""

import re
import sys

import zugangshilfen
from zugangshilfen import Mitschrift, fehler, pruefe, tasten

zugangshilfen.TESTNAME = "orca_test"

# The tray in reading order: the coin row, then the note row, in cents.
MUENZEN = [200, 100, 50, 20, 10, 5, 2, 1]
SCHEINE = [5000, 2000, 1000, 500, 10000, 20000, 50000]
BETRAEGE = re.compile(r"Jemand schuldet dir (\d+(?:,\d+)?) €\. Schuldner gibt dir (\d+(?:,\d+)?) €\.")


def sprechname(c):
    if c >= 500:
        return f"Schein {c // 100} Euro"
    return f"{c // 100} Euro" if c >= 100 else f"{c} Cent"


def betragtext(c):
    """The program's amount text: decimal comma, no trailing zeros."""
    euro, rest = divmod(c, 100)
    return str(euro) if rest == 0 else f"{euro},{rest:02d}".rstrip("0")


def cent(text):
    euro, _, rest = text.partition(",")
    return int(euro) * 100 + int((rest + "00")[:2])


def main():
    m = Mitschrift(sys.argv[1])
    abschrift = sys.argv[2] if len(sys.argv) > 2 else ""

    # The exercise begins: what is owed and what is paid, once the payment lies.
    betraege = m.warte(BETRAEGE.pattern, "the two amounts")
    anfang = m.stelle - 1
    faellig = cent(betraege.group(2)) - cent(betraege.group(1))
    pruefe(faellig >= 0, f"the customer pays less than owed: {betraege.group(0)!r}")

    # Into the tray: the list and its first entry; one step to the right.
    tasten("shift+Tab")
    m.warte(r".*Kasse.*", "the tray's name")
    m.warte(r"2 Euro.*", "the entry '2 Euro'")
    tasten("Right")
    m.warte(r"1 Euro.*", "the entry '1 Euro'")
    wahl = 100

    # One coin laid and taken back: each time the new total.
    tasten("Return")
    m.warte(re.escape("1 Euro gelegt. Rückgeld 1 €."), "the total after the lay")
    tasten("BackSpace")
    m.warte(re.escape("1 Euro zurückgenommen. Rückgeld 0 €."), "the total after the take-back")

    # The change due, the largest pieces first, each reached by keys and named by Orca.
    gelegt = 0
    for wert in sorted(MUENZEN + SCHEINE, reverse=True):
        while faellig - gelegt >= wert:
            if wert != wahl:
                if wert in MUENZEN:
                    tasten("ctrl+Home", *["Right"] * MUENZEN.index(wert))
                else:
                    tasten("ctrl+End", *["Left"] * (len(SCHEINE) - 1 - SCHEINE.index(wert)))
                m.warte(re.escape(sprechname(wert)) + r"\b.*", f"the entry {sprechname(wert)!r}")
                wahl = wert
            tasten("Return")
            gelegt += wert
            satz = f"{sprechname(wert)} gelegt. Rückgeld {betragtext(gelegt)} €."
            m.warte(re.escape(satz), repr(satz))

    # The check: Escape leads to the button, Enter presses it.
    tasten("Escape")
    m.warte(r"Dem Schuldner geben.*", "the check button")
    tasten("Return")
    m.warte(r".*Sehr gut! das Rückgeld stimmt!.*", "the verdict")
    ende = m.stelle

    gesagt = [s for s in m.saetze[anfang:ende] if "Schuldner gibt dir" in s]
    pruefe(len(gesagt) == 1, f"the amounts were said {len(gesagt)} times in one exercise: {gesagt}")
    pruefe(not any("Er hat dir Geld gegeben" in s for s in m.saetze[:ende]),
           "the payout was said piece by piece")
    if abschrift:
        with open(abschrift, "w", encoding="utf-8") as f:
            f.write("\n".join(m.saetze[anfang:ende]) + "\n")

    # "Ja": the next exercise says its own amounts.
    tasten("Return")
    m.warte(BETRAEGE.pattern, "the amounts of the next exercise")

    # Tab leads from the check button through the tool bar's buttons, the last is "Beenden".
    for knopf in ["Hilfe", "Webseite", "Einstellung", "Neue Übung", "Beenden"]:
        tasten("Tab")
        m.warte(re.escape(knopf) + r"\b.*", f"the button {knopf!r}")
    tasten("Return")
    print(f"orca_test: Orca said {ende - anfang} sentences from the amounts to the verdict, in order")


if __name__ == "__main__":
    main()
