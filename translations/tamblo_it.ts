<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>Ablage</name>
    <message>
        <source>Dein Geld</source>
        <translation>I tuoi soldi</translation>
    </message>
    <message>
        <source>Kunde</source>
        <translation>Cliente</translation>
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
        <translation>Uso: tamblo [--lernende NOME] [--sprache CODICE]

Tamblo: impara a dare il resto in euro.

Opzioni:
  --lernende NOME    Ogni esercizio controllato va nei progressi di questo
                     bambino. Senza l&apos;opzione vanno in quelli dell&apos;utente
                     collegato: così ognuno ha i suoi su un account comune.
  --sprache CODICE   Usa la lingua CODICE (de, en, fr, nl, it o es) invece di
                     quella del desktop; ogni altro codice dà il tedesco.
  -h, --help         Mostra questo aiuto.

Ctrl+L nella finestra apre i progressi (tamblo-lernstand).
</translation>
    </message>
    <message>
        <source>„tamblo --help“ zeigt, was geht.</source>
        <translation>«tamblo --help» mostra che cosa puoi fare.</translation>
    </message>
    <message>
        <source>Die Option „%1%2“ gibt es nicht.</source>
        <translation>L&apos;opzione «%1%2» non esiste.</translation>
    </message>
    <message>
        <source>Nach --lernende oder --sprache fehlt ein Wert.</source>
        <translation>Dopo --lernende o --sprache manca un valore.</translation>
    </message>
    <message>
        <source>Mit „%1“ weiß Tamblo nichts anzufangen.</source>
        <translation>Tamblo non sa che cosa fare con «%1».</translation>
    </message>
    <message>
        <source>Der Name nach --lernende ist leer.</source>
        <translation>Il nome dopo --lernende è vuoto.</translation>
    </message>
</context>
<context>
    <name>Klassenraumstart</name>
    <message>
        <source>Tamblo speichert die Übungen nur auf diesem Rechner.</source>
        <translation>Tamblo salva gli esercizi solo su questo computer.</translation>
    </message>
    <message>
        <source>Ein Teil von Tamblo fehlt (%1). Tamblo speichert die Übungen nur auf diesem Rechner.</source>
        <translation>Manca una parte di Tamblo (%1). Tamblo salva gli esercizi solo su questo computer.</translation>
    </message>
</context>
<context>
    <name>Programmstart</name>
    <message>
        <source>Das Programm braucht eine grafische Anzeige (X11) und konnte keine öffnen.</source>
        <translation>Il programma ha bisogno di uno schermo grafico (X11) e non è riuscito ad aprirne uno.</translation>
    </message>
    <message>
        <source>Das Programm konnte nicht starten.</source>
        <translation>Il programma non è riuscito a partire.</translation>
    </message>
</context>
<context>
    <name>Pruefung</name>
    <message>
        <source>Sehr gut! das Rückgeld stimmt!  Eine neue Übung machen?</source>
        <translation>Bravo! Il resto è giusto!  Vuoi fare un altro esercizio?</translation>
    </message>
    <message>
        <source>Rückgeld ist FALSCH! %1 zu viel!</source>
        <translation>Il resto è SBAGLIATO! %1 di troppo!</translation>
    </message>
    <message>
        <source>Rückgeld ist FALSCH! %1 zu wenig!</source>
        <translation>Il resto è SBAGLIATO! %1 di meno!</translation>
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
        <translation>Banconota da %1 euro</translation>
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
        <translation>TROPPO 1 volta</translation>
    </message>
    <message>
        <source>%1 mal ZU VIEL</source>
        <translation>TROPPO %1 volte</translation>
    </message>
    <message>
        <source>1 mal ZU WENIG</source>
        <translation>TROPPO POCO 1 volta</translation>
    </message>
    <message>
        <source>%1 mal ZU WENIG</source>
        <translation>TROPPO POCO %1 volte</translation>
    </message>
    <message>
        <source>Du hast %1 Übungen gemacht. Dabei %2 und %3 dem Kunden gegeben!</source>
        <translation>Hai fatto %1 esercizi. Hai dato al cliente %2 e %3!</translation>
    </message>
    <message>
        <source>Du hast %1 Übungen gemacht. Dabei %2 dem Kunden gegeben!</source>
        <translation>Hai fatto %1 esercizi. Hai dato al cliente %2!</translation>
    </message>
    <message>
        <source>Du hast 1 Übung gemacht.</source>
        <translation>Hai fatto 1 esercizio.</translation>
    </message>
    <message>
        <source>Du hast %1 Übungen gemacht.</source>
        <translation>Hai fatto %1 esercizi.</translation>
    </message>
    <message>
        <source>Du hast 1 Übungen gemacht. Dabei %1 dem Kunden gegeben!</source>
        <translation>Hai fatto 1 esercizio. Hai dato al cliente %1!</translation>
    </message>
</context>
<context>
    <name>TAufzeichnung</name>
    <message>
        <source>Dein Lernstand kann nicht gespeichert werden: Ein Teil von Tamblo fehlt (%1). Du kannst weiter üben, aber deine Übungen werden nicht aufgeschrieben.</source>
        <translation>Non si possono salvare i tuoi progressi: manca una parte di Tamblo (%1). Puoi continuare a esercitarti, ma i tuoi esercizi non vengono annotati.</translation>
    </message>
</context>
<context>
    <name>TEinstellForm</name>
    <message>
        <source>Einstellung</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Beträge bis %1</source>
        <translation>Fino a %1</translation>
    </message>
    <message>
        <source>Level automatisch in 5er Schritten höher schalten</source>
        <translation>Alza il livello ogni 5 esercizi</translation>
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
        <translation>I tuoi soldi</translation>
    </message>
    <message>
        <source>Geld vom Schuldner</source>
        <translation>Soldi del cliente</translation>
    </message>
</context>
<context>
    <name>TKlassenwahl</name>
    <message>
        <source>Tamblo – Wer übt?</source>
        <translation>Tamblo – Chi sei?</translation>
    </message>
    <message>
        <source>Wer übt?</source>
        <translation>Chi sei?</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>&amp;Klasse:</source>
        <translation>&amp;Classe:</translation>
    </message>
    <message>
        <source>Anfang des Namens tippen</source>
        <translation>Scrivi l&apos;inizio del nome</translation>
    </message>
    <message>
        <source>Name suchen</source>
        <translation>Cerca il nome</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>Namen der Klasse</source>
        <translation>Nomi della classe</translation>
    </message>
    <message>
        <source>Die Namensliste wird geladen …</source>
        <translation>Sto caricando l&apos;elenco dei nomi…</translation>
    </message>
    <message>
        <source>Üben</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Die Namensliste wird vom Server der Schule geholt …</source>
        <translation>Sto scaricando l&apos;elenco dei nomi dal server della scuola…</translation>
    </message>
    <message>
        <source>Der Server der Schule antwortet gerade nicht. Du kannst trotzdem üben; deine Übungen werden gesendet, sobald er wieder da ist.</source>
        <translation>Il server della scuola ora non risponde. Puoi esercitarti lo stesso: i tuoi esercizi verranno inviati appena torna a funzionare.</translation>
    </message>
    <message>
        <source>Der Server der Schule antwortet gerade nicht, und es gibt noch keine Namensliste auf diesem Rechner. Bitte sag deiner Lehrerin oder deinem Lehrer Bescheid.</source>
        <translation>Il server della scuola ora non risponde e su questo computer non c&apos;è ancora un elenco dei nomi. Per favore avvisa la tua maestra o il tuo maestro.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>%1 gelegt. Rückgeld %2.</source>
        <translation>%1 in più. Resto %2.</translation>
    </message>
    <message>
        <source>%1 zurückgenommen. Rückgeld %2.</source>
        <translation>%1 in meno. Resto %2.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Die Datei Hilfe.rtf fehlt! Deshalb kann die Hilfe nicht angezeigt werden!</source>
        <translation>Manca il file Hilfe.rtf! Per questo non si può mostrare l&apos;aiuto!</translation>
    </message>
    <message>
        <source>Rückgeld für Schuldner:</source>
        <translation>Resto per il cliente:</translation>
    </message>
    <message>
        <source>Er hat dir Geld gegeben: </source>
        <translation>Ti ha dato: </translation>
    </message>
    <message>
        <source>Jemand schuldet dir:</source>
        <translation>Qualcuno ti deve:</translation>
    </message>
    <message>
        <source>Schuldner gibt dir:</source>
        <translation>Il cliente ti dà:</translation>
    </message>
    <message>
        <source>Dem Schuldner geben</source>
        <translation>Dai al cliente</translation>
    </message>
    <message>
        <source>  Beenden</source>
        <translation>  Esci</translation>
    </message>
    <message>
        <source>Beendet das Programm</source>
        <translation>Chiude il programma</translation>
    </message>
    <message>
        <source>Neue Übung</source>
        <translation>Nuova prova</translation>
    </message>
    <message>
        <source>Einstellung</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Webseite</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Besuche die Webseite von Tamblo und erfahre mehr über das Programm!</source>
        <translation>Visita il sito di Tamblo e scopri di più sul programma!</translation>
    </message>
    <message>
        <source>  Hilfe       </source>
        <translation>  Aiuto     </translation>
    </message>
    <message>
        <source>Lernstand</source>
        <translation>Progressi</translation>
    </message>
    <message>
        <source>Das Fenster „Lernstand“ lässt sich nicht öffnen: Das Programm tamblo-lernstand fehlt neben Tamblo.</source>
        <translation>La finestra «Progressi» non si può aprire: accanto a Tamblo manca il programma tamblo-lernstand.</translation>
    </message>
    <message>
        <source>Tamblo V.%1 - Level%2 = bis %3</source>
        <extracomment>%1 the version, %2 the level&apos;s number, %3 its bound with the currency (&quot;10 €&quot;)</extracomment>
        <translation>Tamblo V.%1 - Livello%2 = fino a %3</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Hilfetext</source>
        <translation>Testo dell&apos;aiuto</translation>
    </message>
</context>
<context>
    <name>TStueck</name>
    <message>
        <source>Rückgeld für Schuldner</source>
        <translation>Resto per il cliente</translation>
    </message>
    <message>
        <source>Er hat dir Geld gegeben</source>
        <translation>Soldi che ti ha dato il cliente</translation>
    </message>
</context>
<context>
    <name>TTablettwahl</name>
    <message>
        <source>Kasse</source>
        <translation>Cassa</translation>
    </message>
    <message>
        <source>Pfeiltasten wählen Geld. Eingabetaste oder Leertaste legt es zu deinem Geld, Rücktaste nimmt das letzte zurück, Escape geht zu „Dem Schuldner geben“.</source>
        <translation>Con le frecce scegli i soldi. Con Invio o Spazio li metti tra i tuoi soldi, con Backspace riprendi l&apos;ultimo pezzo, con Esc torni a «Dai al cliente».</translation>
    </message>
    <message>
        <source>Zu deinem Geld legen</source>
        <translation>Metti tra i tuoi soldi</translation>
    </message>
</context>
</TS>
