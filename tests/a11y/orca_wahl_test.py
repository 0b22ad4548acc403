"""What Orca says while a name is chosen in "Wer übt?" by keys alone.

Started by orca_wahl_test.sh with Orca's debug log, once the chooser has the focus. The
class is Emil, Mia, Mila and Milan. The first is said as the chooser opens; "Mi" highlights Mia, and Orca says so; Down moves on to
Mila; an "x" more fits no name, and Orca says that; Backspace leaves "Mi" and Mia again;
Enter shows Mia large, and Orca says it with what comes next; Enter goes on.
"""

import re
import sys

import zugangshilfen
from zugangshilfen import Mitschrift, tasten

zugangshilfen.TESTNAME = "orca_wahl_test"


def name_gesagt(name):
    """A sentence that holds the name as a word of its own."""
    return rf".*(?<!\w){re.escape(name)}(?!\w).*"


def main():
    m = Mitschrift(sys.argv[1])
    m.warte(name_gesagt("Emil"), "the first name, highlighted as the chooser opens")
    tasten("M", "i")
    m.warte(name_gesagt("Mia"), "Mia, highlighted after 'Mi'")
    tasten("Down")
    m.warte(name_gesagt("Mila"), "Mila after Down")
    tasten("x")
    m.warte(r".*Kein Name beginnt mit „Mix“.*", "that no name begins with 'Mix'")
    tasten("BackSpace")
    m.warte(name_gesagt("Mia"), "Mia again after Backspace")
    tasten("Return")
    m.warte(re.escape("Mia. Gleich geht es los.") + r".*", "the chosen name and what comes next")
    tasten("Return")


main()
