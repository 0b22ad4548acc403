"""What the trainer reads aloud in German and in French, written out by hand for the
end-to-end test of reading aloud (vorlesen_e2e.sh):
  vorlesen_erwartet.py betrag LANG SENTENCE   the invoice and payment in cents, from the
                                              exercise's sentence
  vorlesen_erwartet.py stuecke CENT           the fewest pieces for the change, as
                                              "code x y" lines: the tray picture's middle
  vorlesen_erwartet.py folge LANG R Z         every sentence, in order, of the exercise
                                              (twice: F5 reads it again) played right, its
                                              verdict and the next one's first words"""
import re
import sys

# Denominations, largest first: cents, code, the middle of the tray picture (client pixels).
STUECKE = [(50000, "500E", 659, 334), (20000, "200E", 586, 330), (10000, "100E", 541, 330),
           (5000, "50E", 66, 327), (2000, "20E", 186, 328), (1000, "10E", 305, 328),
           (500, "5E", 427, 334), (200, "2E", 63, 183), (100, "1E", 161, 183),
           (50, "50C", 263, 181), (20, "20C", 354, 182), (10, "10C", 435, 183),
           (5, "5C", 518, 184), (2, "2C", 593, 185), (1, "1C", 659, 183)]

SPRACHE = {
    "de": dict(euro1="1 Euro", euro="{} Euro", cent1="1 Cent", cent="{} Cent",
               schein="Schein {} Euro", beide="{} {}",
               aufgabe="Die Rechnung beträgt {}. Der Kunde gibt dir {}. Gib ihm das Rückgeld.",
               stueck="{}, jetzt {}.", richtig="Richtig! Das Rückgeld stimmt.",
               anfang="Die Rechnung beträgt "),
    "fr": dict(euro1="1 euro", euro="{} euros", cent1="1 centime", cent="{} centimes",
               schein="billet de {} euros", beide="{} {}",
               aufgabe="La facture est de {}. Le client te donne {}. Rends-lui la monnaie.",
               stueck="{}, maintenant {}.", richtig="Juste ! La monnaie est bonne.",
               anfang="La facture est de "),
}


def gesprochen(s, c):
    e, r = divmod(c, 100)
    euro = s["euro1"] if e == 1 else s["euro"].format(e)
    cent = s["cent1"] if r == 1 else s["cent"].format(r)
    if r == 0:
        return euro
    if e == 0:
        return cent
    return s["beide"].format(euro, r)


def stueckname(s, wert, code):
    if code.endswith("C"):
        return s["cent1"] if wert == 1 else s["cent"].format(wert)
    e = wert // 100
    if wert >= 500:
        return s["schein"].format(e)
    return s["euro1"] if e == 1 else s["euro"].format(e)


def wenigste(c):
    for wert, code, x, y in STUECKE:
        while c >= wert:
            c -= wert
            yield wert, code, x, y


def cent_aus(s, text):
    """The amount of a spoken text, by trying every amount up to 1000 euros in cents: the
    spoken form is the oracle's own, so only its inverse is needed."""
    m = re.fullmatch(r"(\d+)(?:\D+(\d+))?\D*", text)
    if not m:
        return None
    for c in range(0, 100001):
        if gesprochen(s, c) == text:
            return c
    return None


def main():
    was, sprache = sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "de"
    if was == "stuecke":
        for _, code, x, y in wenigste(int(sys.argv[2])):
            print(code, x, y)
        return
    s = SPRACHE[sprache]
    if was == "betrag":
        satz = sys.argv[3]
        teile = re.fullmatch(re.escape(s["aufgabe"]).replace(r"\{\}", "(.+?)"), satz)
        if not teile:
            sys.exit(f"not the exercise's sentence: {satz!r}")
        print(cent_aus(s, teile.group(1)), cent_aus(s, teile.group(2)))
        return
    r, z = int(sys.argv[3]), int(sys.argv[4])
    # Once its payment lies, and again on F5.
    for _ in range(2):
        print(s["aufgabe"].format(gesprochen(s, r), gesprochen(s, z)))
    summe = 0
    for wert, code, _, _ in wenigste(z - r):
        summe += wert
        print(s["stueck"].format(stueckname(s, wert, code), gesprochen(s, summe)))
    print(s["richtig"])
    print(s["anfang"])


main()
