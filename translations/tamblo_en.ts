<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Ablage</name>
    <message>
        <source>Dein Geld</source>
        <translation>Your money</translation>
    </message>
    <message>
        <source>Kunde</source>
        <translation>Customer</translation>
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
        <translation>Usage: tamblo [--lernende NAME] [--sprache CODE]

Tamblo: practise giving change in euros.

Options:
  --lernende NAME  Every checked exercise goes into this child&apos;s progress.
                   Without the option it is the progress of the logged-in user;
                   so each child on a shared account gets their own.
  --sprache CODE   Speaks the language CODE (de, en, fr, nl, it or es) instead
                   of the desktop&apos;s; any other code gives German.
  -h, --help       Shows this help.

Ctrl+L in the window opens the progress window (tamblo-lernstand).
</translation>
    </message>
    <message>
        <source>„tamblo --help“ zeigt, was geht.</source>
        <translation>“tamblo --help” shows what you can do.</translation>
    </message>
    <message>
        <source>Die Option „%1%2“ gibt es nicht.</source>
        <translation>There is no option “%1%2”.</translation>
    </message>
    <message>
        <source>Nach --lernende oder --sprache fehlt ein Wert.</source>
        <translation>A value is missing after --lernende or --sprache.</translation>
    </message>
    <message>
        <source>Mit „%1“ weiß Tamblo nichts anzufangen.</source>
        <translation>Tamblo does not know what to do with “%1”.</translation>
    </message>
    <message>
        <source>Der Name nach --lernende ist leer.</source>
        <translation>The name after --lernende is empty.</translation>
    </message>
</context>
<context>
    <name>Klassenraumstart</name>
    <message>
        <source>Tamblo speichert die Übungen nur auf diesem Rechner.</source>
        <translation>Tamblo saves the exercises on this computer only.</translation>
    </message>
    <message>
        <source>Ein Teil von Tamblo fehlt (%1). Tamblo speichert die Übungen nur auf diesem Rechner.</source>
        <translation>A part of Tamblo is missing (%1). Tamblo saves the exercises on this computer only.</translation>
    </message>
</context>
<context>
    <name>Programmstart</name>
    <message>
        <source>Das Programm braucht eine grafische Anzeige (X11) und konnte keine öffnen.</source>
        <translation>The program needs a graphical display (X11) and could not open one.</translation>
    </message>
    <message>
        <source>Das Programm konnte nicht starten.</source>
        <translation>The program could not start.</translation>
    </message>
</context>
<context>
    <name>Pruefung</name>
    <message>
        <source>Sehr gut! das Rückgeld stimmt!  Eine neue Übung machen?</source>
        <translation>Well done! The change is right!  Do a new exercise?</translation>
    </message>
    <message>
        <source>Rückgeld ist FALSCH! %1 zu viel!</source>
        <translation>The change is WRONG! %1 too much!</translation>
    </message>
    <message>
        <source>Rückgeld ist FALSCH! %1 zu wenig!</source>
        <translation>The change is WRONG! %1 too little!</translation>
    </message>
</context>
<context>
    <name>Sprechnamen</name>
    <message>
        <source>1 Cent</source>
        <translation>1 cent</translation>
    </message>
    <message>
        <source>1 Euro</source>
        <translation>1 euro</translation>
    </message>
    <message>
        <source>%1 Cent</source>
        <translation>%1 cent</translation>
    </message>
    <message>
        <source>Schein %1 Euro</source>
        <translation>%1 euro note</translation>
    </message>
    <message>
        <source>%1 Euro</source>
        <translation>%1 euro</translation>
    </message>
</context>
<context>
    <name>Statistik</name>
    <message>
        <source>1 mal ZU VIEL</source>
        <translation>once TOO MUCH</translation>
    </message>
    <message>
        <source>%1 mal ZU VIEL</source>
        <translation>%1 times TOO MUCH</translation>
    </message>
    <message>
        <source>1 mal ZU WENIG</source>
        <translation>once TOO LITTLE</translation>
    </message>
    <message>
        <source>%1 mal ZU WENIG</source>
        <translation>%1 times TOO LITTLE</translation>
    </message>
    <message>
        <source>Du hast %1 Übungen gemacht. Dabei %2 und %3 dem Kunden gegeben!</source>
        <translation>You have done %1 exercises, giving the customer %2 and %3!</translation>
    </message>
    <message>
        <source>Du hast %1 Übungen gemacht. Dabei %2 dem Kunden gegeben!</source>
        <translation>You have done %1 exercises. You gave the customer %2!</translation>
    </message>
    <message>
        <source>Du hast 1 Übung gemacht.</source>
        <translation>You have done 1 exercise.</translation>
    </message>
    <message>
        <source>Du hast %1 Übungen gemacht.</source>
        <translation>You have done %1 exercises.</translation>
    </message>
    <message>
        <source>Du hast 1 Übungen gemacht. Dabei %1 dem Kunden gegeben!</source>
        <translation>You have done 1 exercise. You gave the customer %1!</translation>
    </message>
</context>
<context>
    <name>TAufzeichnung</name>
    <message>
        <source>Dein Lernstand kann nicht gespeichert werden: Ein Teil von Tamblo fehlt (%1). Du kannst weiter üben, aber deine Übungen werden nicht aufgeschrieben.</source>
        <translation>Your progress cannot be saved: a part of Tamblo is missing (%1). You can go on practising, but your exercises will not be written down.</translation>
    </message>
</context>
<context>
    <name>TEinstellForm</name>
    <message>
        <source>Einstellung</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Beträge bis %1</source>
        <translation>Up to %1</translation>
    </message>
    <message>
        <source>Level automatisch in 5er Schritten höher schalten</source>
        <translation>Raise the level automatically every 5 exercises</translation>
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
        <translation>Your money</translation>
    </message>
    <message>
        <source>Geld vom Schuldner</source>
        <translation>Customer&apos;s money</translation>
    </message>
</context>
<context>
    <name>TKlassenwahl</name>
    <message>
        <source>Tamblo – Wer übt?</source>
        <translation>Tamblo – Who&apos;s up?</translation>
    </message>
    <message>
        <source>Wer übt?</source>
        <translation>Who&apos;s up?</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>&amp;Klasse:</source>
        <translation>&amp;Class:</translation>
    </message>
    <message>
        <source>Anfang des Namens tippen</source>
        <translation>Type the start of the name</translation>
    </message>
    <message>
        <source>Name suchen</source>
        <translation>Find a name</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Namen der Klasse</source>
        <translation>Names in the class</translation>
    </message>
    <message>
        <source>Die Namensliste wird geladen …</source>
        <translation>Loading the list of names …</translation>
    </message>
    <message>
        <source>Üben</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Die Namensliste wird vom Server der Schule geholt …</source>
        <translation>Fetching the list of names from the school&apos;s server …</translation>
    </message>
    <message>
        <source>Der Server der Schule antwortet gerade nicht. Du kannst trotzdem üben; deine Übungen werden gesendet, sobald er wieder da ist.</source>
        <translation>The school&apos;s server is not answering right now. You can still practise; your exercises will be sent as soon as it is back.</translation>
    </message>
    <message>
        <source>Der Server der Schule antwortet gerade nicht, und es gibt noch keine Namensliste auf diesem Rechner. Bitte sag deiner Lehrerin oder deinem Lehrer Bescheid.</source>
        <translation>The school&apos;s server is not answering right now, and there is no list of names on this computer yet. Please tell your teacher.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>%1 gelegt. Rückgeld %2.</source>
        <translation>%1 put down. Change %2.</translation>
    </message>
    <message>
        <source>%1 zurückgenommen. Rückgeld %2.</source>
        <translation>%1 taken back. Change %2.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Datei Hilfe.rtf fehlt! Deshalb kann die Hilfe nicht angezeigt werden!</source>
        <translation>The file Hilfe.rtf is missing! So the help cannot be shown!</translation>
    </message>
    <message>
        <source>Rückgeld für Schuldner:</source>
        <translation>Change for customer:</translation>
    </message>
    <message>
        <source>Er hat dir Geld gegeben: </source>
        <translation>He gave you money: </translation>
    </message>
    <message>
        <source>Jemand schuldet dir:</source>
        <translation>Someone owes you:</translation>
    </message>
    <message>
        <source>Schuldner gibt dir:</source>
        <translation>Customer pays:</translation>
    </message>
    <message>
        <source>Dem Schuldner geben</source>
        <translation>Give to customer</translation>
    </message>
    <message>
        <source>  Beenden</source>
        <translation>  Quit</translation>
    </message>
    <message>
        <source>Beendet das Programm</source>
        <translation>Quits the program</translation>
    </message>
    <message>
        <source>Neue Übung</source>
        <translation>New task</translation>
    </message>
    <message>
        <source>Einstellung</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Webseite</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Besuche die Webseite von Tamblo und erfahre mehr über das Programm!</source>
        <translation>Visit Tamblo&apos;s website and find out more about the program!</translation>
    </message>
    <message>
        <source>  Hilfe       </source>
        <translation>  Help       </translation>
    </message>
    <message>
        <source>Lernstand</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Das Fenster „Lernstand“ lässt sich nicht öffnen: Das Programm tamblo-lernstand fehlt neben Tamblo.</source>
        <translation>The window “Progress” cannot be opened: the program tamblo-lernstand is missing next to Tamblo.</translation>
    </message>
    <message>
        <source>Tamblo V.%1 - Level%2 = bis %3</source>
        <extracomment>%1 the version, %2 the level&apos;s number, %3 its bound with the currency (&quot;10 €&quot;)</extracomment>
        <translation>Tamblo V.%1 - Level%2 = up to %3</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Hilfetext</source>
        <translation>Help text</translation>
    </message>
</context>
<context>
    <name>TStueck</name>
    <message>
        <source>Rückgeld für Schuldner</source>
        <translation>Change for customer</translation>
    </message>
    <message>
        <source>Er hat dir Geld gegeben</source>
        <translation>He gave you money</translation>
    </message>
</context>
<context>
    <name>TTablettwahl</name>
    <message>
        <source>Kasse</source>
        <translation>Till</translation>
    </message>
    <message>
        <source>Pfeiltasten wählen Geld. Eingabetaste oder Leertaste legt es zu deinem Geld, Rücktaste nimmt das letzte zurück, Escape geht zu „Dem Schuldner geben“.</source>
        <translation>The arrow keys choose money. Enter or Space puts it with your money, Backspace takes the last piece back, Escape goes to “Give to customer”.</translation>
    </message>
    <message>
        <source>Zu deinem Geld legen</source>
        <translation>Put with your money</translation>
    </message>
</context>
</TS>
