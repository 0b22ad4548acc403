<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="de">
<context>
    <name>Ablage</name>
    <message>
        <source>Dein Geld</source>
        <translation>Jouw geld</translation>
    </message>
    <message>
        <source>Kunde</source>
        <translation>Klant</translation>
    </message>
</context>
<context>
    <name>Befehlszeile</name>
    <message>
        <source>Aufruf: tamblo [--lernende NAME] [--sprache CODE]

Tamblo: Rückgeld in Euro geben üben.

Optionen:
  --lernende NAME  Jede geprüfte Übung kommt in den Lernstand dieses Kindes. Ohne
                   die Option ist es der Lernstand des angemeldeten Benutzers; so
                   bekommt jedes Kind an einem gemeinsamen Konto seinen eigenen.
  --sprache CODE   Spricht die Sprache CODE (de, en, fr, nl, it oder es) statt der
                   des Desktops; jeder andere Code gibt Deutsch.
  -h, --help       Zeigt diese Hilfe.

Strg+L im Fenster öffnet den Lernstand (tamblo-lernstand).
</source>
        <translation>Gebruik: tamblo [--lernende NAAM] [--sprache CODE]

Tamblo: oefenen met wisselgeld in euro.

Opties:
  --lernende NAAM  Elke gecontroleerde som gaat naar de voortgang van dit kind.
                   Zonder de optie is het die van de aangemelde gebruiker; zo
                   krijgt elk kind op een gedeeld account zijn eigen voortgang.
  --sprache CODE   Spreekt de taal CODE (de, en, fr, nl, it of es) in plaats van
                   die van het bureaublad; elke andere code geeft Duits.
  -h, --help       Toont deze help.

Ctrl+L in het venster opent de voortgang (tamblo-lernstand).
</translation>
    </message>
    <message>
        <source>„tamblo --help“ zeigt, was geht.</source>
        <translation>“tamblo --help” laat zien wat er kan.</translation>
    </message>
    <message>
        <source>Die Option „%1%2“ gibt es nicht.</source>
        <translation>De optie “%1%2” bestaat niet.</translation>
    </message>
    <message>
        <source>Nach --lernende oder --sprache fehlt ein Wert.</source>
        <translation>Na --lernende of --sprache ontbreekt een waarde.</translation>
    </message>
    <message>
        <source>Mit „%1“ weiß Tamblo nichts anzufangen.</source>
        <translation>Met “%1” kan Tamblo niets beginnen.</translation>
    </message>
    <message>
        <source>Der Name nach --lernende ist leer.</source>
        <translation>De naam na --lernende is leeg.</translation>
    </message>
</context>
<context>
    <name>Klassenraumstart</name>
    <message>
        <source>Tamblo speichert die Übungen nur auf diesem Rechner.</source>
        <translation>Tamblo slaat de sommen alleen op deze computer op.</translation>
    </message>
    <message>
        <source>Ein Teil von Tamblo fehlt (%1). Tamblo speichert die Übungen nur auf diesem Rechner.</source>
        <translation>Er ontbreekt een deel van Tamblo (%1). Tamblo slaat de sommen alleen op deze computer op.</translation>
    </message>
</context>
<context>
    <name>Programmstart</name>
    <message>
        <source>Das Programm braucht eine grafische Anzeige (X11) und konnte keine öffnen.</source>
        <translation>Het programma heeft een grafisch scherm (X11) nodig en kon er geen openen.</translation>
    </message>
    <message>
        <source>Das Programm konnte nicht starten.</source>
        <translation>Het programma kon niet starten.</translation>
    </message>
</context>
<context>
    <name>Pruefung</name>
    <message>
        <source>Sehr gut! das Rückgeld stimmt!  Eine neue Übung machen?</source>
        <translation>Heel goed! Het wisselgeld klopt!  Een nieuwe som maken?</translation>
    </message>
    <message>
        <source>Rückgeld ist FALSCH! %1 zu viel!</source>
        <translation>Wisselgeld is FOUT! %1 te veel!</translation>
    </message>
    <message>
        <source>Rückgeld ist FALSCH! %1 zu wenig!</source>
        <translation>Wisselgeld is FOUT! %1 te weinig!</translation>
    </message>
</context>
<context>
    <name>Sprechnamen</name>
    <message>
        <source>%1 Cent</source>
        <translation>%1 cent</translation>
    </message>
    <message>
        <source>Schein %1 Euro</source>
        <translation>Biljet %1 euro</translation>
    </message>
    <message>
        <source>%1 Euro</source>
        <translation>%1 euro</translation>
    </message>
    <message>
        <source>1 Cent</source>
        <translation>1 cent</translation>
    </message>
    <message>
        <source>1 Euro</source>
        <translation>1 euro</translation>
    </message>
</context>
<context>
    <name>Statistik</name>
    <message>
        <source>1 mal ZU VIEL</source>
        <translation>1 keer TE VEEL</translation>
    </message>
    <message>
        <source>%1 mal ZU VIEL</source>
        <translation>%1 keer TE VEEL</translation>
    </message>
    <message>
        <source>1 mal ZU WENIG</source>
        <translation>1 keer TE WEINIG</translation>
    </message>
    <message>
        <source>%1 mal ZU WENIG</source>
        <translation>%1 keer TE WEINIG</translation>
    </message>
    <message>
        <source>Du hast %1 Übungen gemacht. Dabei %2 und %3 dem Kunden gegeben!</source>
        <translation>Je hebt %1 sommen gemaakt. Daarbij %2 en %3 aan de klant gegeven!</translation>
    </message>
    <message>
        <source>Du hast %1 Übungen gemacht. Dabei %2 dem Kunden gegeben!</source>
        <translation>Je hebt %1 sommen gemaakt. Daarbij %2 aan de klant gegeven!</translation>
    </message>
    <message>
        <source>Du hast 1 Übung gemacht.</source>
        <translation>Je hebt 1 som gemaakt.</translation>
    </message>
    <message>
        <source>Du hast %1 Übungen gemacht.</source>
        <translation>Je hebt %1 sommen gemaakt.</translation>
    </message>
    <message>
        <source>Du hast 1 Übungen gemacht. Dabei %1 dem Kunden gegeben!</source>
        <translation>Je hebt 1 som gemaakt. Daarbij %1 aan de klant gegeven!</translation>
    </message>
</context>
<context>
    <name>TAufzeichnung</name>
    <message>
        <source>Dein Lernstand kann nicht gespeichert werden: Ein Teil von Tamblo fehlt (%1). Du kannst weiter üben, aber deine Übungen werden nicht aufgeschrieben.</source>
        <translation>Je voortgang kan niet worden opgeslagen: er ontbreekt een deel van Tamblo (%1). Je kunt verder oefenen, maar je sommen worden niet bijgehouden.</translation>
    </message>
</context>
<context>
    <name>TEinstellForm</name>
    <message>
        <source>Einstellung</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Beträge bis %1</source>
        <translation>Bedragen tot %1</translation>
    </message>
    <message>
        <source>Level automatisch in 5er Schritten höher schalten</source>
        <translation>Na elke 5 sommen automatisch een level hoger</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TGeldtisch</name>
    <message>
        <source>Dein Geld</source>
        <translation>Jouw geld</translation>
    </message>
    <message>
        <source>Geld vom Schuldner</source>
        <translation>Geld van de klant</translation>
    </message>
</context>
<context>
    <name>TKlassenwahl</name>
    <message>
        <source>Tamblo – Wer übt?</source>
        <translation>Tamblo – Wie oefent?</translation>
    </message>
    <message>
        <source>Wer übt?</source>
        <translation>Wie oefent?</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Klas</translation>
    </message>
    <message>
        <source>&amp;Klasse:</source>
        <translation>&amp;Klas:</translation>
    </message>
    <message>
        <source>Anfang des Namens tippen</source>
        <translation>Typ het begin van je naam</translation>
    </message>
    <message>
        <source>Name suchen</source>
        <translation>Naam zoeken</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>Namen der Klasse</source>
        <translation>Namen van de klas</translation>
    </message>
    <message>
        <source>Die Namensliste wird geladen …</source>
        <translation>De namenlijst wordt geladen …</translation>
    </message>
    <message>
        <source>Üben</source>
        <translation>Oefenen</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Die Namensliste wird vom Server der Schule geholt …</source>
        <translation>De namenlijst wordt van de server van de school gehaald …</translation>
    </message>
    <message>
        <source>Der Server der Schule antwortet gerade nicht. Du kannst trotzdem üben; deine Übungen werden gesendet, sobald er wieder da ist.</source>
        <translation>De server van de school antwoordt op dit moment niet. Je kunt toch oefenen; je sommen worden verstuurd zodra hij weer bereikbaar is.</translation>
    </message>
    <message>
        <source>Der Server der Schule antwortet gerade nicht, und es gibt noch keine Namensliste auf diesem Rechner. Bitte sag deiner Lehrerin oder deinem Lehrer Bescheid.</source>
        <translation>De server van de school antwoordt op dit moment niet, en er staat nog geen namenlijst op deze computer. Zeg het alsjeblieft tegen je juf of meester.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>%1 gelegt. Rückgeld %2.</source>
        <translation>%1 gelegd. Wisselgeld %2.</translation>
    </message>
    <message>
        <source>%1 zurückgenommen. Rückgeld %2.</source>
        <translation>%1 teruggenomen. Wisselgeld %2.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Die Datei Hilfe.rtf fehlt! Deshalb kann die Hilfe nicht angezeigt werden!</source>
        <translation>Het bestand Hilfe.rtf ontbreekt! Daarom kan de help niet worden getoond!</translation>
    </message>
    <message>
        <source>Rückgeld für Schuldner:</source>
        <translation>Wisselgeld voor de klant:</translation>
    </message>
    <message>
        <source>Er hat dir Geld gegeben: </source>
        <translation>Hij heeft je geld gegeven: </translation>
    </message>
    <message>
        <source>Jemand schuldet dir:</source>
        <translation>Iemand is je schuldig:</translation>
    </message>
    <message>
        <source>Schuldner gibt dir:</source>
        <translation>De klant geeft je:</translation>
    </message>
    <message>
        <source>Dem Schuldner geben</source>
        <translation>Aan de klant geven</translation>
    </message>
    <message>
        <source>  Beenden</source>
        <translation>  Stoppen</translation>
    </message>
    <message>
        <source>Beendet das Programm</source>
        <translation>Sluit het programma af</translation>
    </message>
    <message>
        <source>Neue Übung</source>
        <translation>Nieuwe som</translation>
    </message>
    <message>
        <source>Einstellung</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Webseite</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Besuche die Webseite von Tamblo und erfahre mehr über das Programm!</source>
        <translation>Bezoek de website van Tamblo en lees meer over het programma!</translation>
    </message>
    <message>
        <source>  Hilfe       </source>
        <translation>  Help       </translation>
    </message>
    <message>
        <source>Lernstand</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Das Fenster „Lernstand“ lässt sich nicht öffnen: Das Programm tamblo-lernstand fehlt neben Tamblo.</source>
        <translation>Het venster “Voortgang” kan niet worden geopend: het programma tamblo-lernstand staat niet naast Tamblo.</translation>
    </message>
    <message>
        <source>Tamblo V.%1 - Level%2 = bis %3</source>
        <extracomment>%1 the version, %2 the level&apos;s number, %3 its bound with the currency (&quot;10 €&quot;)</extracomment>
        <translation>Tamblo V.%1 - Level%2 = tot %3</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>Hilfetext</source>
        <translation>Helptekst</translation>
    </message>
</context>
<context>
    <name>TStueck</name>
    <message>
        <source>Rückgeld für Schuldner</source>
        <translation>Wisselgeld voor de klant</translation>
    </message>
    <message>
        <source>Er hat dir Geld gegeben</source>
        <translation>Hij heeft je geld gegeven</translation>
    </message>
</context>
<context>
    <name>TTablettwahl</name>
    <message>
        <source>Kasse</source>
        <translation>Kassa</translation>
    </message>
    <message>
        <source>Pfeiltasten wählen Geld. Eingabetaste oder Leertaste legt es zu deinem Geld, Rücktaste nimmt das letzte zurück, Escape geht zu „Dem Schuldner geben“.</source>
        <translation>Met de pijltjestoetsen kies je geld. Enter of de spatiebalk legt het bij jouw geld, Backspace neemt het laatste terug, Escape gaat naar “Aan de klant geven”.</translation>
    </message>
    <message>
        <source>Zu deinem Geld legen</source>
        <translation>Bij jouw geld leggen</translation>
    </message>
</context>
</TS>
