"""The program in French or English, read over AT-SPI and played by keys.

Started by sprachen_test.sh with the program's process id, its version and the
language code. Checks the window's texts in that language, the amounts in the
language's form, one exercise by keys with the check's message, the statistics
line, and the help beside the table once the help button has maximized the window.
Ends the program through its quit button. Any failure ends the run with status 1.
"""

import re
import sys

import pyatspi

import zugangshilfen
from zugangshilfen import (alle, dialog_pruefen, hat, name, programm_finden, pruefe, rolle, tasten,
                           text_von, warte)

zugangshilfen.TESTNAME = "sprachen_test"

# What the program must say, as its translators wrote it.
TEXTE = {
    "fr": {
        "titel": "Tamblo V.{version} - Niveau 1 = jusqu'à 10 €",
        "schuldet": "Quelqu'un te doit : ",
        "gibt": "Le client te donne : ",
        "rueckgeld": "Monnaie à rendre : ",
        "in_der_hand": "Il t'a donné de l'argent : ",
        "pruefen": "Rendre au client",
        "beenden": "Quitter",
        "hilfe": "Aide",
        "kasse": "Caisse",
        "flaechen": ["Ton argent", "Argent du client"],
        "zwei_euro": "2 euros",
        "ein_euro": "1 euro",
        "schein": "billet de 5 euros",
        "richtig": ("Information", "Très bien ! La monnaie est juste !  Faire un nouvel exercice ?"),
        "zu_viel": ("Attention", "La monnaie est FAUSSE ! {betrag} de trop !"),
        "zu_wenig": ("Attention", "La monnaie est FAUSSE ! Il manque {betrag} !"),
        "statistik": "Statistiques",
        "eine_uebung": "Tu as fait 1 exercice.",
        "hilfetext": "Texte d'aide",
        "hilfe_anfang": "À quoi sert Tamblo",
        # "5,7 €", "0,05 €", "10 €"
        "betrag": re.compile(r"^(\d+)(?:,(\d{1,2}))? €$"),
    },
    "en": {
        "titel": "Tamblo V.{version} - Level1 = up to €10",
        "schuldet": "Someone owes you: ",
        "gibt": "Customer pays: ",
        "rueckgeld": "Change for customer: ",
        "in_der_hand": "He gave you money: ",
        "pruefen": "Give to customer",
        "beenden": "Quit",
        "hilfe": "Help",
        "kasse": "Till",
        "flaechen": ["Your money", "Customer's money"],
        "zwei_euro": "2 euro",
        "ein_euro": "1 euro",
        "schein": "5 euro note",
        "richtig": ("Information", "Well done! The change is right!  Do a new exercise?"),
        "zu_viel": ("Warning", "The change is WRONG! {betrag} too much!"),
        "zu_wenig": ("Warning", "The change is WRONG! {betrag} too little!"),
        "statistik": "Statistics",
        "eine_uebung": "You have done 1 exercise.",
        "hilfetext": "Help text",
        "hilfe_anfang": "What is Tamblo for?",
        # "€5.7", "€0.05", "€10"
        "betrag": re.compile(r"^€(\d+)(?:\.(\d{1,2}))?$"),
    },
}


def main():
    pid, version, sprache = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    t = TEXTE[sprache]

    def cent(text):
        """An amount in the language's form, in cents; fails on any other form."""
        m = t["betrag"].match(text.strip())
        pruefe(m is not None, f"{text!r} is not an amount in the {sprache} form")
        return int(m.group(1)) * 100 + int((m.group(2) or "0").ljust(2, "0"))

    def betragtext(c):
        euro, rest = divmod(abs(c), 100)
        zahl = str(euro) if rest == 0 else f"{euro}.{rest:02d}".rstrip("0")
        return f"€{zahl}" if sprache == "en" else f"{zahl.replace('.', ',')} €"

    app = programm_finden(pid)
    fenster = app.getChildAtIndex(0)
    titel = t["titel"].format(version=version)
    pruefe(warte(lambda: name(fenster) == titel), f"window title {name(fenster)!r}, not {titel!r}")

    def mit_rolle(r, wurzel=fenster):
        return [a for a in alle(wurzel) if rolle(a) == r]

    def beschriftung(anfang):
        treffer = [a for a in mit_rolle(pyatspi.ROLE_LABEL) if name(a).startswith(anfang)]
        pruefe(len(treffer) == 1, f"{len(treffer)} labels named {anfang!r}...")
        return treffer[0]

    def betrag(label, anfang):
        return cent(name(label)[len(anfang):])

    schuldet = beschriftung(t["schuldet"])
    gibt = beschriftung(t["gibt"])
    rueckgeld = beschriftung(t["rueckgeld"])
    in_der_hand = beschriftung(t["in_der_hand"])
    pruefe(warte(lambda: betrag(in_der_hand, t["in_der_hand"]) == betrag(gibt, t["gibt"])),
           f"{name(in_der_hand)!r} does not match {name(gibt)!r}")
    pruefe(name(rueckgeld) == t["rueckgeld"] + betragtext(0), f"change total {name(rueckgeld)!r}")

    flaechen = [name(a) for a in mit_rolle(pyatspi.ROLE_PANEL)]
    pruefe(all(f in flaechen for f in t["flaechen"]), f"areas {flaechen}")
    bilder = [name(a) for a in mit_rolle(pyatspi.ROLE_IMAGE)]
    pruefe(t["schein"] in bilder and t["ein_euro"] in bilder, f"tray pictures {bilder}")
    kasse = [a for a in mit_rolle(pyatspi.ROLE_LIST) if name(a) == t["kasse"]]
    pruefe(len(kasse) == 1, f"no list {t['kasse']!r}")

    pruefe(warte(lambda: hat(fenster, pyatspi.STATE_ACTIVE)), "the window is not active")
    # Into the tray, one step right to the euro, and take it.
    tasten("shift+Tab", "Right", "Return")
    pruefe(warte(lambda: name(rueckgeld) == t["rueckgeld"] + betragtext(100)),
           f"after taking a euro the total reads {name(rueckgeld)!r}")

    faellig = betrag(gibt, t["gibt"]) - betrag(schuldet, t["schuldet"])
    if faellig == 100:
        dialogtitel, text = t["richtig"]
    else:
        art = "zu_viel" if 100 > faellig else "zu_wenig"
        dialogtitel, text = t[art][0], t[art][1].format(betrag=betragtext(100 - faellig))
    pruefen = [a for a in mit_rolle(pyatspi.ROLE_PUSH_BUTTON) if name(a) == t["pruefen"]]
    pruefe(len(pruefen) == 1, f"no button {t['pruefen']!r}")
    tasten("Escape")
    pruefe(warte(lambda: hat(pruefen[0], pyatspi.STATE_FOCUSED)),
           f"Escape did not reach {t['pruefen']!r}")
    tasten("Return")
    dialog_pruefen(app, dialogtitel, text)
    tasten("Return")

    statistik = []

    def statistik_gefunden():
        statistik[:] = [a for a in mit_rolle(pyatspi.ROLE_TEXT) if name(a) == t["statistik"]]
        return len(statistik) == 1

    pruefe(warte(statistik_gefunden), f"no text named {t['statistik']!r}")
    pruefe(warte(lambda: t["eine_uebung"] in text_von(statistik[0])),
           f"statistics line {text_von(statistik[0])!r}")

    # The help button maximizes the window on this wide screen, and the help shows beside
    # the table, in the window's language.
    leiste = mit_rolle(pyatspi.ROLE_TOOL_BAR)
    pruefe(len(leiste) == 1, "no tool bar")
    knoepfe = {name(a): a for a in alle(leiste[0]) if rolle(a) == pyatspi.ROLE_PUSH_BUTTON}
    pruefe(t["hilfe"] in knoepfe and t["beenden"] in knoepfe, f"tool-bar buttons {list(knoepfe)}")
    knoepfe[t["hilfe"]].queryAction().doAction(0)
    hilfe = []

    def hilfe_gefunden():
        hilfe[:] = [a for a in mit_rolle(pyatspi.ROLE_TEXT) if name(a) == t["hilfetext"]
                    and hat(a, pyatspi.STATE_SHOWING)]
        return len(hilfe) == 1 and t["hilfe_anfang"] in text_von(hilfe[0])

    pruefe(warte(hilfe_gefunden), f"no help {t['hilfetext']!r} starting with {t['hilfe_anfang']!r}")
    pruefe(warte(lambda: t["eine_uebung"] in text_von(hilfe[0])),
           "the statistics line is not in the help")

    knoepfe[t["beenden"]].queryAction().doAction(0)
    print(f"sprachen_test: the window, one exercise and the help in {sprache}")


if __name__ == "__main__":
    main()
