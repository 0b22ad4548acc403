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
    <message>
        <source>Rückgeld geben üben – Schritt für Schritt</source>
        <translation>Practise giving change – step by step</translation>
    </message>
</context>
<context>
    <name>Auskunftmaler</name>
    <message>
        <source>richtig, mit „Nein“ abgelehnt</source>
        <extracomment>In the table of a child&apos;s data: a right answer declined with &quot;Nein&quot;.</extracomment>
        <translation>right, declined with “No”</translation>
    </message>
    <message>
        <source>Maus</source>
        <translation>mouse</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>keys</translation>
    </message>
    <message>
        <source>Maus und Tasten</source>
        <translation>mouse and keys</translation>
    </message>
    <message>
        <source>Gespeicherte Daten von %1, Klasse %2</source>
        <extracomment>The heading of a child&apos;s data for the parents; %1 is the child&apos;s name, %2 the class.</extracomment>
        <translation>Data kept of %1, class %2</translation>
    </message>
    <message>
        <source>Auf dem Server der Schule stehen zu %1 der Name und die Klasse %2, aber keine Übung.</source>
        <extracomment>%1 the child&apos;s name, %2 the class.</extracomment>
        <translation>The school&apos;s server keeps of %1 the name and the class %2, but no exercise.</translation>
    </message>
    <message>
        <source>Auf dem Server der Schule stehen zu %1 der Name, die Klasse %2 und %3 Übungen vom %4 bis zum %5. Zu jeder Übung sind gespeichert: wann sie geprüft wurde, das Level, Rechnung und Zahlung, die gelegten Münzen und Scheine, das Ergebnis, wie lange sie dauerte und ob mit Maus oder Tasten gelegt wurde.</source>
        <extracomment>%1 the child&apos;s name, %2 the class, %3 how many exercises, %4 and %5 the first and the last day.</extracomment>
        <translation>The school&apos;s server keeps of %1 the name, the class %2 and %3 exercises from %4 to %5. Of each exercise it keeps: when it was checked, the level, invoice and payment, the coins and notes laid, the result, how long it took, and whether it was laid with the mouse or the keys.</translation>
    </message>
    <message>
        <source>Geprüft</source>
        <extracomment>Columns of the table of a child&apos;s exercises.</extracomment>
        <translation>Checked</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Rechnung</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Zahlung</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Gelegt</source>
        <translation>Laid</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Mit</source>
        <translation>With</translation>
    </message>
    <message>
        <source>Einträge, die sich nicht als Übung lesen lassen und in der Tabelle fehlen: %1.</source>
        <extracomment>%1 how many rows on the server could not be read as exercises.</extracomment>
        <translation>Entries that cannot be read as exercises and are left out of the table: %1.</translation>
    </message>
</context>
<context>
    <name>Befehlszeile</name>
    <message>
        <source>„tamblo --help“ zeigt, was geht.</source>
        <translation>“tamblo --help” shows what you can do.</translation>
    </message>
    <message>
        <source>Die Option „%1%2“ gibt es nicht.</source>
        <translation>There is no option “%1%2”.</translation>
    </message>
    <message>
        <source>Mit „%1“ weiß Tamblo nichts anzufangen.</source>
        <translation>Tamblo does not know what to do with “%1”.</translation>
    </message>
    <message>
        <source>Der Name nach --lernende ist leer.</source>
        <translation>The name after --lernende is empty.</translation>
    </message>
    <message>
        <source>Nach --lernende, --gezielt oder --sprache fehlt ein Wert.</source>
        <translation>A value is missing after --lernende, --gezielt or --sprache.</translation>
    </message>
    <message>
        <source>Nach --gezielt kommt „an“ oder „aus“, nicht „%1“.</source>
        <translation>--gezielt takes “an” (on) or “aus” (off), not “%1”.</translation>
    </message>
    <message>
        <source>Aufruf: tamblo [--lernende NAME] [--gezielt an|aus] [--vorlesen [aus]] [--sprache CODE]

Tamblo: Rückgeld in Euro geben üben.

Optionen:
  --lernende NAME  Jede geprüfte Übung kommt in den Lernstand dieses Kindes. Ohne
                   die Option ist es der Lernstand des angemeldeten Benutzers; so
                   bekommt jedes Kind an einem gemeinsamen Konto seinen eigenen.
  --gezielt an|aus Gezieltes Üben an oder aus: Übungen, die auf das zielen, was
                   dem Kind noch schwerfällt. Die Wahl bleibt im Lernstand.
  --vorlesen [aus] Liest jede Übung, jedes gelegte Stück und die Prüfung vor
                   (mit „aus“: nicht); die Wahl bleibt im Lernstand. Ohne Wahl
                   liest Tamblo vor, nur neben einem Bildschirmleser nicht. Der
                   Knopf „Vorlesen“ (F5) liest immer vor.
  --sprache CODE   Spricht die Sprache CODE (de, en, fr, nl, it oder es) statt der
                   des Desktops; einen anderen Code lehnt es ab (Status 2).
  -h, --help       Zeigt diese Hilfe.

Strg+L im Fenster öffnet den Lernstand (tamblo-lernstand).
</source>
        <translation>Usage: tamblo [--lernende NAME] [--gezielt an|aus] [--vorlesen [aus]] [--sprache CODE]

Tamblo: practise giving change in euros.

Options:
  --lernende NAME  Every checked exercise goes into this child&apos;s progress.
                   Without the option it is the progress of the logged-in user;
                   so each child on a shared account gets their own.
  --gezielt an|aus Aimed practice on or off: exercises aimed at what the
                   child still finds hard. The choice stays in the progress.
  --vorlesen [aus] Reads each exercise, each piece laid and the check aloud
                   (with “aus”: not); the choice stays in the progress. With no
                   choice Tamblo reads aloud, except beside a screen reader. The
                   button “Read aloud” (F5) always reads.
  --sprache CODE   Speaks the language CODE (de, en, fr, nl, it or es) instead
                   of the desktop&apos;s; it refuses any other code (status 2).
  -h, --help       Shows this help.

Ctrl+L in the window opens the progress window (tamblo-lernstand).
</translation>
    </message>
    <message>
        <source>Nach --vorlesen kommt „an“, „aus“ oder nichts, nicht „%1“.</source>
        <translation>--vorlesen takes “an” (on), “aus” (off) or nothing, not “%1”.</translation>
    </message>
</context>
<context>
    <name>Berichtmaler</name>
    <message>
        <source>Lernstand von %1</source>
        <extracomment>The report&apos;s heading and the footer of each page; %1 is the learner&apos;s name.</extracomment>
        <translation>%1&apos;s progress</translation>
    </message>
    <message>
        <source>Die letzten Fehler</source>
        <extracomment>The heading of the last wrong exercises.</extracomment>
        <translation>Latest mistakes</translation>
    </message>
</context>
<context>
    <name>Berichtseiten</name>
    <message>
        <source>%1 – Seite %2</source>
        <extracomment>A page&apos;s footer: %1 is the report&apos;s title (&quot;Lernstand von Ben&quot;), %2 the page&apos;s number.</extracomment>
        <translation>%1 – Page %2</translation>
    </message>
</context>
<context>
    <name>Diagramme</name>
    <message>
        <source>Richtig je Level</source>
        <extracomment>The title of the chart of the share right at each level (1 to 6) over time.</extracomment>
        <translation>Right per level</translation>
    </message>
    <message>
        <source>Welche Fehler</source>
        <extracomment>The title of the chart of the kinds of error: too little or too much, by size.</extracomment>
        <translation>Which mistakes</translation>
    </message>
    <message>
        <source>richtig</source>
        <extracomment>In a chart&apos;s legend: exercises with the right change.</extracomment>
        <translation>right</translation>
    </message>
    <message>
        <source>zu viel</source>
        <extracomment>In a chart&apos;s legend: exercises with too much change.</extracomment>
        <translation>too much</translation>
    </message>
    <message>
        <source>zu wenig</source>
        <extracomment>In a chart&apos;s legend: exercises with too little change.</extracomment>
        <translation>too little</translation>
    </message>
    <message>
        <source>Level %1</source>
        <extracomment>In the legend of the chart of levels: %1 is a level, 1 to 6.</extracomment>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>%1: %2 richtig, %3 zu viel, %4 zu wenig</source>
        <extracomment>One section of the chart of exercises, read out: %1 is the day, week or month (&quot;Mo 14.12.&quot;), %2, %3 and %4 counts of exercises.</extracomment>
        <translation>%1: %2 right, %3 too much, %4 too little</translation>
    </message>
    <message>
        <source>Keine Übungen.</source>
        <extracomment>A chart read out that has nothing to show.</extracomment>
        <translation>No exercises.</translation>
    </message>
    <message>
        <source>Level %1: %2</source>
        <extracomment>One level of the chart of levels, read out: %1 is the level (1 to 6), %2 its share right in each section (&quot;Mo 14.12. 80 %, Di 15.12. 50 %&quot;).</extracomment>
        <translation>Level %1: %2</translation>
    </message>
    <message>
        <source>Zu wenig: %1. Zu viel: %2.</source>
        <extracomment>The chart of errors read out: %1 and %2 list how often each size of error occurred (&quot;2 × 1–9 ct, 0 × 10–99 ct, 1 × ab 1 €&quot;).</extracomment>
        <translation>Too little: %1. Too much: %2.</translation>
    </message>
</context>
<context>
    <name>Faehigkeit</name>
    <message>
        <source>Cent bis zum nächsten Zehner</source>
        <translation>Cents up to the next ten cents</translation>
    </message>
    <message>
        <source>Zehner bis zum Euro</source>
        <translation>Tens of cents up to the euro</translation>
    </message>
    <message>
        <source>Euro bis zum nächsten Schein</source>
        <translation>Euros up to the next note</translation>
    </message>
    <message>
        <source>Scheine bis zur Zahlung</source>
        <translation>Notes up to the payment</translation>
    </message>
    <message>
        <source>Münzen, die das Rückgeld rund machen</source>
        <translation>Coins that make the change round</translation>
    </message>
    <message>
        <source>Rückgeld mit den wenigsten Stücken</source>
        <translation>Change with the fewest pieces</translation>
    </message>
</context>
<context>
    <name>Klassenabfrage</name>
    <message>
        <source>%1 steht nicht (mehr) in der Klasse %2.</source>
        <extracomment>%1 is the learner&apos;s name, %2 the class (&quot;4a&quot;).</extracomment>
        <translation>%1 is not (or no longer) in class %2.</translation>
    </message>
</context>
<context>
    <name>Klassenbericht</name>
    <message>
        <source>Lernstand der Klasse %1</source>
        <extracomment>The report&apos;s heading and the footer of each page; %1 is the class&apos;s name (&quot;4a&quot;).</extracomment>
        <translation>Progress of class %1</translation>
    </message>
    <message>
        <source>Die Klasse hat noch keine Lernenden.</source>
        <translation>The class has no learners yet.</translation>
    </message>
</context>
<context>
    <name>Klassencsv</name>
    <message>
        <source>Klasse</source>
        <extracomment>The first column of the class&apos;s CSV file: the school class (&quot;4a&quot;).</extracomment>
        <translation>Class</translation>
    </message>
</context>
<context>
    <name>Klassendiagramme</name>
    <message>
        <source>Übungen je Lernendem</source>
        <extracomment>The title of the class&apos;s chart of exercises, one bar per learner.</extracomment>
        <translation>Exercises per learner</translation>
    </message>
    <message>
        <source>Richtig je Lernendem</source>
        <extracomment>The title of the class&apos;s chart of the share right, one bar per learner.</extracomment>
        <translation>Right per learner</translation>
    </message>
    <message>
        <source>richtig</source>
        <extracomment>In a chart&apos;s legend: exercises with the right change.</extracomment>
        <translation>right</translation>
    </message>
    <message>
        <source>zu viel</source>
        <extracomment>In a chart&apos;s legend: exercises with too much change.</extracomment>
        <translation>too much</translation>
    </message>
    <message>
        <source>zu wenig</source>
        <extracomment>In a chart&apos;s legend: exercises with too little change.</extracomment>
        <translation>too little</translation>
    </message>
    <message>
        <source>%1: %2 richtig, %3 zu viel, %4 zu wenig</source>
        <extracomment>One learner of the class&apos;s chart of exercises, read out: %1 is the name, %2, %3 and %4 counts of exercises.</extracomment>
        <translation>%1: %2 right, %3 too much, %4 too little</translation>
    </message>
    <message>
        <source>Keine Lernenden.</source>
        <extracomment>A class&apos;s chart read out when the class has no learner.</extracomment>
        <translation>No learners.</translation>
    </message>
    <message>
        <source>%1: keine Übungen</source>
        <extracomment>A learner of the class&apos;s chart of the share right, read out: %1 is the name; the learner did no exercise.</extracomment>
        <translation>%1: no exercises</translation>
    </message>
</context>
<context>
    <name>Klassenimportplan</name>
    <message>
        <source>Die Klasse %1 unterrichtet eine andere Lehrkraft; die Administration kann sie Ihnen zuordnen.</source>
        <extracomment>%1 is the school class (&quot;4a&quot;).</extracomment>
        <translation>Another teacher teaches class %1; the administration can assign it to you.</translation>
    </message>
    <message>
        <source>„%1“ unterscheidet sich von „%3“, das schon in %2 steht, nur in Groß- und Kleinschreibung.</source>
        <extracomment>%1 is the line&apos;s name, %2 the class (&quot;4a&quot;), %3 the name on the server.</extracomment>
        <translation>“%1” differs from “%3”, already in %2, only in upper and lower case.</translation>
    </message>
</context>
<context>
    <name>Klassenlistecsv</name>
    <message>
        <source>Die Datei ist nicht in UTF-8 geschrieben. Bitte als „CSV UTF-8“ speichern.</source>
        <extracomment>A class list that is not UTF-8. „CSV UTF-8“ is the file type&apos;s name in spreadsheet programs: use the name the translated spreadsheet programs show.</extracomment>
        <translation>The file is not written in UTF-8. Please save it as “CSV UTF-8”.</translation>
    </message>
    <message>
        <source>Ein Anführungszeichen wird nicht geschlossen.</source>
        <extracomment>A line of a class list: a quotation mark (&quot;) is not closed.</extracomment>
        <translation>A quotation mark is not closed.</translation>
    </message>
    <message>
        <source>Es fehlt die Klasse. Jede Zeile lautet „Name;Klasse“.</source>
        <extracomment>A line of a class list without a class. „Name;Klasse“ shows a line&apos;s form: a learner&apos;s name, a semicolon, the school class.</extracomment>
        <translation>The class is missing. Each line reads “Name;Klasse”: name, semicolon, class.</translation>
    </message>
    <message>
        <source>Die Zeile hat %1 Felder statt zwei. Ein Name mit Semikolon gehört in Anführungszeichen.</source>
        <extracomment>A line of a class list: %1 is how many fields it has (3 or more).</extracomment>
        <translation>The line has %1 fields instead of two. Put a name with a semicolon in quotation marks.</translation>
    </message>
    <message>
        <source>Der Name ist leer.</source>
        <translation>The name is empty.</translation>
    </message>
    <message>
        <source>Die Klasse ist leer.</source>
        <extracomment>The school class (&quot;4a&quot;) of a line is empty.</extracomment>
        <translation>The class is empty.</translation>
    </message>
    <message>
        <source>Name oder Klasse ist länger als %1 Zeichen.</source>
        <extracomment>%1 is the most characters a name or class may have.</extracomment>
        <translation>The name or class is longer than %1 characters.</translation>
    </message>
    <message>
        <source>Name oder Klasse enthält einen Zeilenumbruch oder ein unsichtbares Steuerzeichen.</source>
        <translation>The name or class contains a line break or an invisible control character.</translation>
    </message>
    <message>
        <source>„%1“ in %2 steht schon in Zeile %3.</source>
        <extracomment>A name twice in a class list: %1 is the name, %2 the class (&quot;4a&quot;), %3 the number of the line it stood in first.</extracomment>
        <translation>“%1” in %2 is already on line %3.</translation>
    </message>
    <message>
        <source>„%1“ in %2 unterscheidet sich von „%3“ aus Zeile %4 nur in Groß- und Kleinschreibung.</source>
        <extracomment>Two names of a class that differ only in upper and lower case: %1 is this line&apos;s, %2 the class (&quot;4a&quot;), %3 the other one, %4 its line.</extracomment>
        <translation>“%1” in %2 differs from “%3” of line %4 only in upper and lower case.</translation>
    </message>
</context>
<context>
    <name>Klassenmeldungen</name>
    <message>
        <source>Der Server der Schule ist nicht erreichbar. Prüfen Sie, ob dieser Rechner im Netz der Schule ist; läuft der Server nicht, hilft die Administration.</source>
        <translation>The school&apos;s server cannot be reached. Check that this computer is on the school&apos;s network; if the server is not running, the administration can help.</translation>
    </message>
    <message>
        <source>Der Server der Schule weist sich mit einem Zertifikat aus, dem dieser Rechner nicht vertraut. Die Administration muss das Zertifikat der Schule eintragen (sslrootcert in pg_service.conf).</source>
        <extracomment>sslrootcert and pg_service.conf are names of libpq&apos;s and stay as they are.</extracomment>
        <translation>The school&apos;s server shows a certificate this computer does not trust. The administration must enter the school&apos;s certificate (sslrootcert in pg_service.conf).</translation>
    </message>
    <message>
        <source>Das Zertifikat des Servers gilt nicht für den Namen, unter dem Tamblo ihn anspricht. Die Administration muss den Namen in pg_service.conf oder das Zertifikat berichtigen.</source>
        <extracomment>pg_service.conf is a file name and stays as it is.</extracomment>
        <translation>The server&apos;s certificate is not for the name Tamblo reaches it by. The administration must correct the name in pg_service.conf or the certificate.</translation>
    </message>
    <message>
        <source>Der Server der Schule bietet keine verschlüsselte Verbindung an, und Tamblo verbindet sich nur verschlüsselt. Die Administration muss TLS auf dem Server einschalten.</source>
        <translation>The school&apos;s server offers no encrypted connection, and Tamblo connects only encrypted. The administration must turn on TLS on the server.</translation>
    </message>
    <message>
        <source>Für diese Anmeldung fehlt das Passwort: In ~/.pgpass steht keine passende Zeile. Die Administration kann sie eintragen.</source>
        <extracomment>~/.pgpass is a file name and stays as it is.</extracomment>
        <translation>The password for this login is missing: ~/.pgpass has no line for it. The administration can add it.</translation>
    </message>
    <message>
        <source>Der Server der Schule nimmt das Passwort nicht an. Prüfen Sie die Zeile in ~/.pgpass, oder fragen Sie die Administration nach dem richtigen Passwort.</source>
        <extracomment>~/.pgpass is a file name and stays as it is.</extracomment>
        <translation>The school&apos;s server does not accept the password. Check the line in ~/.pgpass, or ask the administration for the right password.</translation>
    </message>
    <message>
        <source>Der Server der Schule lässt diese Anmeldung nicht zu. Die Administration muss sie einrichten (tamblo-klassenraum-einrichten).</source>
        <extracomment>tamblo-klassenraum-einrichten is a command and stays as it is.</extracomment>
        <translation>The school&apos;s server does not allow this login. The administration must set it up (tamblo-klassenraum-einrichten).</translation>
    </message>
    <message>
        <source>Diese Anmeldung darf das auf dem Server der Schule nicht. Die Administration kann ihr die Klasse zuordnen.</source>
        <translation>This login may not do that on the school&apos;s server. The administration can assign the class to it.</translation>
    </message>
    <message>
        <source>Das Klassen-Lernstandsbuch auf dem Server ist älter als dieses Programm. Die Administration bringt es mit „tamblo-klassenraum-einrichten“ auf den neuen Stand.</source>
        <extracomment>„tamblo-klassenraum-einrichten“ is a command and stays as it is.</extracomment>
        <translation>The class record on the server is older than this program. The administration brings it up to date with “tamblo-klassenraum-einrichten”.</translation>
    </message>
    <message>
        <source>Das Klassen-Lernstandsbuch auf dem Server ist neuer als dieses Programm. Bitte installieren Sie die neue Version von Tamblo.</source>
        <translation>The class record on the server is newer than this program. Please install the new version of Tamblo.</translation>
    </message>
    <message>
        <source>Der Server der Schule hat die Frage nicht beantwortet.</source>
        <translation>The school&apos;s server did not answer the question.</translation>
    </message>
    <message>
        <source>ein Level, das es nicht gibt</source>
        <translation>a level that does not exist</translation>
    </message>
    <message>
        <source>Beträge, die kein Level hat</source>
        <translation>amounts no level has</translation>
    </message>
    <message>
        <source>eine Zeit vor 2020 oder in der Zukunft</source>
        <translation>a time before 2020 or in the future</translation>
    </message>
    <message>
        <source>eine unmögliche Dauer</source>
        <translation>an impossible duration</translation>
    </message>
    <message>
        <source>Münzen und Scheine, die sich nicht lesen lassen</source>
        <translation>coins and notes that cannot be read</translation>
    </message>
    <message>
        <source>ein Rückgeld, das nicht zu Rechnung und Zahlung passt</source>
        <translation>change that does not fit invoice and payment</translation>
    </message>
    <message>
        <source>ein Kind, das in keiner Klasse dieses Raums ist</source>
        <translation>a child in none of this room&apos;s classes</translation>
    </message>
    <message>
        <source>eine andere Regel (%1)</source>
        <extracomment>%1 is the server&apos;s own word for the reason.</extracomment>
        <translation>another rule (%1)</translation>
    </message>
</context>
<context>
    <name>Klassenraum</name>
    <message>
        <source>Die Klassenraum-Einstellung %1 ist nicht brauchbar: %2</source>
        <extracomment>%1 is the path of the room&apos;s configuration file, %2 what is wrong with it.</extracomment>
        <translation>The classroom configuration %1 cannot be used: %2</translation>
    </message>
    <message>
        <source>Die Datei kann nicht gelesen werden.</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>Die Datei ist keine INI-Datei.</source>
        <translation>The file is not an INI file.</translation>
    </message>
    <message>
        <source>„Dienst“ unter [Server] muss der Name eines Dienstes aus pg_service.conf sein (Buchstaben, Ziffern, _ . -).</source>
        <extracomment>„Dienst“ and [Server] are a key and a section of the configuration file and stay as they are.</extracomment>
        <translation>“Dienst” under [Server] must be the name of a service in pg_service.conf (letters, digits, _ . -).</translation>
    </message>
    <message>
        <source>„TLS“ unter [Server] muss disable, allow, prefer, require, verify-ca oder verify-full sein.</source>
        <extracomment>„TLS“ and [Server] are a key and a section of the configuration file, and the values listed are libpq&apos;s; they stay as they are.</extracomment>
        <translation>“TLS” under [Server] must be disable, allow, prefer, require, verify-ca or verify-full.</translation>
    </message>
    <message>
        <source>„Klassen“ unter [Raum] nennt keine Klasse.</source>
        <extracomment>„Klassen“ and [Raum] are a key and a section of the configuration file and stay as they are.</extracomment>
        <translation>“Klassen” under [Raum] names no class.</translation>
    </message>
    <message>
        <source>tamblo: Die Verbindung zum Server der Schule prüft das Zertifikat nicht ganz (TLS=%1 in %2); verify-full ist sicherer.</source>
        <extracomment>In the program&apos;s log: %1 is the TLS mode the configuration names, %2 its file.</extracomment>
        <translation>tamblo: the connection to the school&apos;s server does not fully check the certificate (TLS=%1 in %2); verify-full is safer.</translation>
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
    <message>
        <source>Ein Teil von Tamblo (%1) gehört zu einer anderen Version (%2). Tamblo speichert die Übungen nur auf diesem Rechner.</source>
        <translation>A part of Tamblo (%1) belongs to another version (%2). Tamblo saves the exercises on this computer only.</translation>
    </message>
</context>
<context>
    <name>Klassensender</name>
    <message>
        <source>Der Server der Schule hat eine Übung abgewiesen, sie bleibt auf diesem Rechner: %1.</source>
        <extracomment>%1 is the reason, as &quot;ein Level, das es nicht gibt&quot;.</extracomment>
        <translation>The school&apos;s server refused an exercise; it stays on this computer: %1.</translation>
    </message>
</context>
<context>
    <name>Klassenstart</name>
    <message>
        <source>Einträge des Servers, die keinen Sinn ergaben und in der Datei fehlen: %1.</source>
        <extracomment>On the terminal after the class&apos;s CSV: %1 rows made no sense and were left out.</extracomment>
        <translation>Entries on the server that made no sense and are left out of the file: %1.</translation>
    </message>
</context>
<context>
    <name>Klassentexte</name>
    <message>
        <source>Name</source>
        <extracomment>A column of the class table: the learner&apos;s name.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Übungen</source>
        <extracomment>A column of the class table: how many exercises.</extracomment>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>Richtig</source>
        <extracomment>A column of the class table: the share of exercises right.</extracomment>
        <translation>Right</translation>
    </message>
    <message>
        <source>Mit wenigsten Stücken</source>
        <extracomment>A column of the class table: the share of right exercises given with the fewest pieces. A head of two words may wrap on paper.</extracomment>
        <translation>Fewest pieces</translation>
    </message>
    <message>
        <source>Zu viel</source>
        <extracomment>A column of the class table: how many times too much change.</extracomment>
        <translation>Too much</translation>
    </message>
    <message>
        <source>Zu wenig</source>
        <extracomment>A column of the class table: how many times too little change.</extracomment>
        <translation>Too little</translation>
    </message>
    <message>
        <source>Zeit pro Übung</source>
        <extracomment>A column of the class table: the mean time an exercise took.</extracomment>
        <translation>Time per exercise</translation>
    </message>
    <message>
        <source>Zuletzt geübt</source>
        <extracomment>A column of the class table: when the learner last practised.</extracomment>
        <translation>Last practised</translation>
    </message>
    <message>
        <source>noch nie</source>
        <extracomment>In the column &quot;Zuletzt geübt&quot;: the learner has never practised.</extracomment>
        <translation>never</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A learner&apos;s name with the class after it, where several classes show at once.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Alle meine Klassen</source>
        <extracomment>The choice of class that shows every class the teacher teaches at once.</extracomment>
        <translation>All my classes</translation>
    </message>
    <message>
        <source>Klasse</source>
        <extracomment>A column of the class table: the school class (&quot;4a&quot;).</extracomment>
        <translation>Class</translation>
    </message>
    <message>
        <source>1 Übung auf dem Server ergibt keinen Sinn und zählt nicht mit.</source>
        <translation>1 exercise on the server makes no sense and is not counted.</translation>
    </message>
    <message>
        <source>%1 Übungen auf dem Server ergeben keinen Sinn und zählen nicht mit.</source>
        <extracomment>%1 is how many (2 or more).</extracomment>
        <translation>%1 exercises on the server make no sense and are not counted.</translation>
    </message>
    <message>
        <source>Der Rechner „%1“ (Raum %2) hat %3 Übungen geschickt, die der Server abwies: %4.</source>
        <extracomment>One line about refused exercises: %1 the machine&apos;s name, %2 the room&apos;s login, %3 how many (2 or more), %4 why (&quot;ein Level, das es nicht gibt&quot;).</extracomment>
        <translation>The computer “%1” (room %2) sent %3 exercises that the server refused: %4.</translation>
    </message>
    <message>
        <source>Der Rechner „%1“ (Raum %2) hat eine Übung geschickt, die der Server abwies: %3.</source>
        <extracomment>One line about a refused exercise: %1 the machine&apos;s name, %2 the room&apos;s login, %3 why (&quot;ein Level, das es nicht gibt&quot;).</extracomment>
        <translation>The computer “%1” (room %2) sent an exercise that the server refused: %3.</translation>
    </message>
</context>
<context>
    <name>Lernstanddatei</name>
    <message>
        <source>Tamblo kann den Lernstand nicht speichern: Der Ordner „%1“ lässt sich nicht anlegen oder nicht beschreiben. Du kannst weiter üben, aber diesmal werden die Übungen nicht aufgeschrieben.</source>
        <extracomment>%1 is a folder&apos;s path. Read by the child practising: informal &quot;you&quot;.</extracomment>
        <translation>Tamblo cannot save the progress: the folder “%1” cannot be created or written to. You can go on practising, but this time the exercises will not be written down.</translation>
    </message>
    <message>
        <source>Tamblo kann den Lernstand nicht weiter speichern, weil der Speicherplatz im Ordner „%1“ voll ist. Alles bisher Gespeicherte bleibt erhalten. Du kannst weiter üben, aber diesmal werden die Übungen nicht mehr aufgeschrieben.</source>
        <extracomment>%1 is a folder&apos;s path; the disk is full. Read by the child practising: informal &quot;you&quot;.</extracomment>
        <translation>Tamblo cannot go on saving the progress because there is no space left in the folder “%1”. Everything saved so far is kept. You can go on practising, but this time the exercises will no longer be written down.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gehörte nicht zu Tamblo. Sie wurde nicht gelöscht, sondern unter dem Namen „%2“ im Ordner „%3“ aufgehoben. Tamblo hat einen neuen, leeren Lernstand begonnen.</source>
        <extracomment>%1 is a file&apos;s name, %2 the name it was given, %3 the folder of both. The file was not a record of Tamblo&apos;s.</extracomment>
        <translation>The file “%1” did not belong to Tamblo. It was not deleted but kept under the name “%2” in the folder “%3”. Tamblo has started a new, empty progress record.</translation>
    </message>
    <message>
        <source>Die Lernstand-Datei „%1“ war beschädigt. Sie wurde nicht gelöscht, sondern unter dem Namen „%2“ im Ordner „%3“ aufgehoben. Tamblo hat einen neuen, leeren Lernstand begonnen.</source>
        <extracomment>%1 is the record file&apos;s name, %2 the name it was given, %3 the folder of both.</extracomment>
        <translation>The progress file “%1” was damaged. It was not deleted but kept under the name “%2” in the folder “%3”. Tamblo has started a new, empty progress record.</translation>
    </message>
    <message>
        <source>Die Lernstand-Datei „%1“ im Ordner „%2“ ist beschädigt oder gehört nicht zu Tamblo, lässt sich aber nicht umbenennen. Tamblo lässt sie unverändert; diesmal werden die Übungen nicht aufgeschrieben.</source>
        <extracomment>%1 is the record file&apos;s name, %2 its folder.</extracomment>
        <translation>The progress file “%1” in the folder “%2” is damaged or does not belong to Tamblo, but it cannot be renamed. Tamblo leaves it unchanged; this time the exercises will not be written down.</translation>
    </message>
    <message>
        <source>Der Lernstand in „%1“ stammt von einer neueren Tamblo-Version. Diese Version lässt ihn unverändert; diesmal werden die Übungen nicht aufgeschrieben. Bitte Tamblo aktualisieren.</source>
        <extracomment>%1 is the record file&apos;s path.</extracomment>
        <translation>The progress in “%1” comes from a newer version of Tamblo. This version leaves it unchanged; this time the exercises will not be written down. Please update Tamblo.</translation>
    </message>
    <message>
        <source>Tamblo kann den Lernstand nicht speichern, weil der SQLite-Treiber von Qt fehlt (Debian-Paket libqt6sql6-sqlite). Du kannst weiter üben, aber diesmal werden die Übungen nicht aufgeschrieben.</source>
        <extracomment>A part of Qt is not installed; the Debian package&apos;s name stays as it is. Read by the child practising: informal &quot;you&quot;.</extracomment>
        <translation>Tamblo cannot save the progress because Qt&apos;s SQLite driver is missing (Debian package libqt6sql6-sqlite). You can go on practising, but this time the exercises will not be written down.</translation>
    </message>
    <message>
        <source>Der Lernstand in „%1“ lässt sich nicht lesen.</source>
        <extracomment>%1 is the record file&apos;s path.</extracomment>
        <translation>The progress in “%1” cannot be read.</translation>
    </message>
    <message>
        <source>Die Lernstand-Datei „%1“ hat sich beim Schreiben als beschädigt gezeigt. Diesmal werden keine Übungen mehr aufgeschrieben; beim nächsten Start prüft Tamblo die Datei und legt sie, wenn nötig, beiseite.</source>
        <extracomment>%1 is the record file&apos;s path.</extracomment>
        <translation>The progress file “%1” turned out to be damaged while writing. No more exercises will be written down this time; at the next start Tamblo checks the file and, if needed, puts it aside.</translation>
    </message>
    <message>
        <source>Tamblo kann den Lernstand in „%1“ nicht speichern (%2). Du kannst weiter üben, aber diesmal werden die Übungen nicht aufgeschrieben.</source>
        <extracomment>%1 is the record file&apos;s path, %2 SQLite&apos;s own message (in English). Read by the child practising: informal &quot;you&quot;.</extracomment>
        <translation>Tamblo cannot save the progress in “%1” (%2). You can go on practising, but this time the exercises will not be written down.</translation>
    </message>
    <message>
        <source>Der Lernstand in „%1“ ist gerade von einem anderen Tamblo belegt. Deine Übungen werden aufgeschrieben, sobald er wieder frei ist.</source>
        <extracomment>%1 is the record file&apos;s path; another Tamblo (a second window) is writing to it. Read by the child practising: informal &quot;you&quot;.</extracomment>
        <translation>The progress in “%1” is in use by another Tamblo right now. Your exercises will be written down as soon as it is free again.</translation>
    </message>
</context>
<context>
    <name>Lernstandstart</name>
    <message>
        <source>Das Fenster braucht eine grafische Anzeige (X11 oder Wayland) und konnte keine öffnen. Ohne Anzeige schreibt „tamblo-lernstand --csv“ den Lernstand als CSV.</source>
        <extracomment>On the terminal; „tamblo-lernstand --csv“ is a command and stays as it is.</extracomment>
        <translation>The window needs a graphical display (X11 or Wayland) and could not open one. Without a display, “tamblo-lernstand --csv” writes the progress as CSV.</translation>
    </message>
    <message>
        <source>Das Programm konnte nicht starten.</source>
        <extracomment>On the terminal: the window could not open, for a reason other than a missing display.</extracomment>
        <translation>The program could not start.</translation>
    </message>
    <message>
        <source>Zeigt zuerst den Lernstand von NAME; mit --csv nur dessen Übungen.</source>
        <extracomment>--help: the option --lernende NAME. NAME must read as the value&apos;s name below.</extracomment>
        <translation>Shows the progress of NAME first; with --csv only their exercises.</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>--help: the value of --lernende, a learner&apos;s name; in capitals.</extracomment>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Zeigt zuerst diesen Zeitraum: woche (Vorgabe), monat oder alles.</source>
        <extracomment>--help: the option --zeitraum ZEITRAUM. The values woche, monat and alles are words of the command line and stay as they are.</extracomment>
        <translation>Shows this span first: woche (the default), monat or alles.</translation>
    </message>
    <message>
        <source>ZEITRAUM</source>
        <extracomment>--help: the value of --zeitraum, a span; in capitals.</extracomment>
        <translation>SPAN</translation>
    </message>
    <message>
        <source>Schreibt den Lernstand als CSV (UTF-8, Semikolon, ohne Byte-Order-Mark) auf die Standardausgabe, ohne Fenster: alle Lernenden, wenn --lernende fehlt.</source>
        <extracomment>--help: the option --csv; --lernende stays as it is.</extracomment>
        <translation>Writes the progress as CSV (UTF-8, semicolons, no byte-order mark) to standard output, without a window: every learner when --lernende is not given.</translation>
    </message>
    <message>
        <source>Liest den Lernstand aus PFAD statt aus der Datei im Datenordner (~/.local/share/tamblo/lernstand.sqlite).</source>
        <extracomment>--help: the option --datei PFAD. PFAD must read as the value&apos;s name below; the path in brackets stays as it is.</extracomment>
        <translation>Reads the progress from FILE instead of the file in the data folder (~/.local/share/tamblo/lernstand.sqlite).</translation>
    </message>
    <message>
        <source>PFAD</source>
        <extracomment>--help: the value of --datei, a file&apos;s path; in capitals.</extracomment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Zeigt den Lernstand der Klassen auf dem Server der Schule, mit der Anmeldung der Lehrkraft (siehe man tamblo-klassenraum-einrichten).</source>
        <extracomment>--help: the option --klassen, for teachers; &quot;man tamblo-klassenraum-einrichten&quot; is a command and stays as it is.</extracomment>
        <translation>Shows the progress of the classes on the school&apos;s server, with the teacher&apos;s login (see man tamblo-klassenraum-einrichten).</translation>
    </message>
    <message>
        <source>Mit --klassen: der Dienst aus pg_service.conf; sonst der aus /etc/tamblo/klassenraum.conf oder PGSERVICE.</source>
        <extracomment>--help: the option --dienst NAME, a PostgreSQL service; the option, file names and PGSERVICE stay as they are.</extracomment>
        <translation>With --klassen: the service from pg_service.conf; else the one from /etc/tamblo/klassenraum.conf or PGSERVICE.</translation>
    </message>
    <message>
        <source>Spricht die Sprache CODE (de, en, fr, nl, it oder es) statt der des Desktops; einen anderen Code lehnt es ab (Status 2).</source>
        <extracomment>--help: the option --sprache CODE; the codes stay as they are.</extracomment>
        <translation>Speaks the language CODE (de, en, fr, nl, it or es) instead of the desktop&apos;s; it refuses any other code (status 2).</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe.</source>
        <extracomment>--help: the option --help.</extracomment>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Zeigt die Version.</source>
        <extracomment>--help: the option --version.</extracomment>
        <translation>Shows the version.</translation>
    </message>
    <message>
        <source>Aufruf: %1 [Optionen]

Zeigt den Lernstand aus Tamblo: wie viele Übungen, wie viele richtig,
wie schnell, welche Fehler, für diese Woche, diesen Monat oder alles.

Optionen:
</source>
        <extracomment>The head of --help: %1 is the program&apos;s name, tamblo-lernstand. Keep the line breaks: lines of at most 78 characters, an empty line before &quot;Optionen:&quot;.</extracomment>
        <translation>Usage: %1 [options]

Shows the progress from Tamblo: how many exercises, how many right,
how fast, which mistakes, for this week, this month or all time.

Options:
</translation>
    </message>
    <message>
        <source>
Dazu gelten die allgemeinen Optionen von Qt, etwa -style Fusion.
</source>
        <extracomment>The end of --help; &quot;-style Fusion&quot; is an option and stays as it is. Keep the line breaks.</extracomment>
        <translation>
Qt&apos;s general options apply as well, for example -style Fusion.
</translation>
    </message>
    <message>
        <source>Von „%1“ ist kein Lernstand aufgeschrieben.</source>
        <extracomment>On the terminal; %1 is the name given with --lernende.</extracomment>
        <translation>No progress is recorded for “%1”.</translation>
    </message>
    <message>
        <source>Die Standardausgabe lässt sich nicht beschreiben.</source>
        <extracomment>On the terminal: the CSV could not be written to standard output.</extracomment>
        <translation>Standard output cannot be written to.</translation>
    </message>
    <message>
        <source>Der Lernstand ließ sich nicht vollständig ausgeben.</source>
        <extracomment>On the terminal: the CSV written to standard output is incomplete.</extracomment>
        <translation>The progress could not be written out completely.</translation>
    </message>
    <message>
        <source>Unbekannte Option „%1“. „%2 --help“ zeigt, was es gibt.</source>
        <extracomment>On the terminal: %1 is the option given, %2 the program&apos;s name (tamblo-lernstand); &quot;%2 --help&quot; is a command.</extracomment>
        <translation>Unknown option “%1”. “%2 --help” shows what there is.</translation>
    </message>
    <message>
        <source>Die Kommandozeile stimmt nicht (%1). „%2 --help“ zeigt, was es gibt.</source>
        <extracomment>On the terminal: %1 is Qt&apos;s message on what is wrong, %2 the program&apos;s name (tamblo-lernstand); &quot;%2 --help&quot; is a command.</extracomment>
        <translation>The command line is wrong (%1). “%2 --help” shows what there is.</translation>
    </message>
    <message>
        <source>Unerwartetes Argument „%1“. „%2 --help“ zeigt, was es gibt.</source>
        <extracomment>On the terminal: %1 is the argument given, %2 the program&apos;s name (tamblo-lernstand); &quot;%2 --help&quot; is a command.</extracomment>
        <translation>Unexpected argument “%1”. “%2 --help” shows what there is.</translation>
    </message>
    <message>
        <source>Unbekannter Zeitraum „%1“: möglich sind woche, monat und alles.</source>
        <extracomment>On the terminal: %1 is the span given with --zeitraum. woche, monat and alles are words of the command line and stay as they are.</extracomment>
        <translation>Unknown span “%1”: the choices are woche, monat and alles.</translation>
    </message>
    <message>
        <source>Das Klassenfenster fehlt in diesem Programm.</source>
        <extracomment>On the terminal: this build of the program has no class window.</extracomment>
        <translation>This program has no class window.</translation>
    </message>
</context>
<context>
    <name>Lernstandtexte</name>
    <message>
        <source>d.M.yyyy</source>
        <translation>d/M/yyyy</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>%1: keine Übungen</source>
        <extracomment>%1 is the span before: &quot;Woche davor&quot; or &quot;Monat davor&quot;.</extracomment>
        <translation>%1: no exercises</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A figure of the span before: %1 is &quot;Woche davor&quot; or &quot;Monat davor&quot;, %2 the figure (&quot;12&quot;, &quot;80 %&quot;, &quot;4,2 s&quot;, &quot;Level 1 80 %, Level 2 50 %&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A figure read out: %1 is its title (&quot;Richtig&quot;), %2 its value (&quot;80 %&quot;).</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1: %2, %3.</source>
        <extracomment>A figure read out: %1 is its title (&quot;Richtig&quot;), %2 its value (&quot;80 %&quot;), %3 the line under it (&quot;8 von 10&quot;).</extracomment>
        <translation>%1: %2, %3.</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <extracomment>%1 is the sentence of a figure, %2 the comparison with the span before (&quot;Woche davor: 70 %&quot;).</extracomment>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>d.M.</source>
        <translation>d/M</translation>
    </message>
    <message>
        <source>MMM yyyy</source>
        <translation>MMM yyyy</translation>
    </message>
    <message>
        <source>Übungen pro Tag</source>
        <extracomment>The title of the chart of exercises per day.</extracomment>
        <translation>Exercises per day</translation>
    </message>
    <message>
        <source>Übungen pro Woche (ab Montag)</source>
        <extracomment>The title of the chart of exercises per week; its labels name each week&apos;s Monday.</extracomment>
        <translation>Exercises per week (from Monday)</translation>
    </message>
    <message>
        <source>Übungen pro Monat</source>
        <extracomment>The title of the chart of exercises per month.</extracomment>
        <translation>Exercises per month</translation>
    </message>
    <message>
        <source>stimmt</source>
        <extracomment>The change given was right.</extracomment>
        <translation>right</translation>
    </message>
    <message>
        <source>%1 zu viel</source>
        <extracomment>%1 is an amount (&quot;0,5 €&quot;): the change given was that much too much.</extracomment>
        <translation>%1 too much</translation>
    </message>
    <message>
        <source>%1 zu wenig</source>
        <extracomment>%1 is an amount (&quot;0,05 €&quot;): the change given was that much too little.</extracomment>
        <translation>%1 too little</translation>
    </message>
    <message>
        <source>nichts</source>
        <extracomment>Read out and shown in place of the pieces laid: no piece at all.</extracomment>
        <translation>nothing</translation>
    </message>
    <message>
        <source>%1: %2 bis %3</source>
        <extracomment>The span shown: %1 is its name (&quot;Diese Woche&quot;), %2 its first day, %3 its last day (&quot;Mo 14.12.2026&quot;).</extracomment>
        <translation>%1: %2 to %3</translation>
    </message>
    <message>
        <source>%1 hat in dieser Woche noch nicht geübt. Unter „Zeitraum“ lässt sich „Dieser Monat“ oder „Alles“ wählen.</source>
        <extracomment>%1 is the learner&apos;s name. „Zeitraum“, „Dieser Monat“ and „Alles“ must read as the window&apos;s label of the span and the names of the spans read.</extracomment>
        <translation>%1 has not practised this week yet. Under “Period” you can choose “This month” or “All time”.</translation>
    </message>
    <message>
        <source>%1 hat in diesem Monat noch nicht geübt. Unter „Zeitraum“ lässt sich „Alles“ wählen.</source>
        <extracomment>%1 is the learner&apos;s name. „Zeitraum“ and „Alles“ must read as the window&apos;s label of the span and the name of the span read.</extracomment>
        <translation>%1 has not practised this month yet. Under “Period” you can choose “All time”.</translation>
    </message>
    <message>
        <source>Von %1 ist noch keine Übung aufgeschrieben.</source>
        <extracomment>%1 is the learner&apos;s name.</extracomment>
        <translation>No exercise by %1 has been recorded yet.</translation>
    </message>
    <message>
        <source>Für „Alles“ gibt es keinen Zeitraum davor, mit dem sich die Zahlen vergleichen ließen.</source>
        <extracomment>„Alles“ must read as the name of that span (&quot;all of it&quot;).</extracomment>
        <translation>For “All time” there is no period before to compare the figures with.</translation>
    </message>
    <message>
        <source>Hier ist noch nichts zu sehen: Sobald mit Tamblo geübt wird, steht hier, wie es läuft.</source>
        <extracomment>Shown to parents and teachers while the record holds no learner at all.</extracomment>
        <translation>Nothing to see here yet: as soon as someone practises with Tamblo, this shows how it is going.</translation>
    </message>
    <message>
        <source>an 1 Tag</source>
        <extracomment>Under the count of exercises: all of them on one day.</extracomment>
        <translation>on 1 day</translation>
    </message>
    <message>
        <source>an %1 Tagen</source>
        <extracomment>Under the count of exercises: on %1 days (2 or more, or 0).</extracomment>
        <translation>on %1 days</translation>
    </message>
    <message>
        <source>Übungen</source>
        <extracomment>The title of a figure: how many exercises were done.</extracomment>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>Richtig</source>
        <extracomment>The title of a figure: the share of exercises done right.</extracomment>
        <translation>Right</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <extracomment>Under the share right: %1 exercises right out of %2.</extracomment>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Zeit pro Übung</source>
        <extracomment>The title of a figure: the mean time an exercise took.</extracomment>
        <translation>Time per exercise</translation>
    </message>
    <message>
        <source>im Mittel</source>
        <extracomment>Under the time per exercise: it is the mean.</extracomment>
        <translation>on average</translation>
    </message>
    <message>
        <source>Mit den wenigsten Stücken</source>
        <extracomment>The title of a figure: the share of right exercises given with the fewest pieces.</extracomment>
        <translation>With the fewest pieces</translation>
    </message>
    <message>
        <source>%1 von %2 richtigen</source>
        <extracomment>Under the share with the fewest pieces: %1 out of %2 right exercises.</extracomment>
        <translation>%1 of %2 right ones</translation>
    </message>
    <message>
        <source>1–9 ct</source>
        <extracomment>A size of error: the change was off by 1 to 9 cents.</extracomment>
        <translation>1–9 cents</translation>
    </message>
    <message>
        <source>10–99 ct</source>
        <extracomment>A size of error: the change was off by 10 to 99 cents.</extracomment>
        <translation>10–99 cents</translation>
    </message>
    <message>
        <source>ab %1</source>
        <extracomment>A size of error: the change was off by %1 (one euro, &quot;1 €&quot;) or more.</extracomment>
        <translation>%1 and more</translation>
    </message>
    <message>
        <source>%1 × zu wenig, %2 × zu viel</source>
        <extracomment>The errors of the span before: %1 times too little change, %2 times too much.</extracomment>
        <translation>%1 × too little, %2 × too much</translation>
    </message>
    <message>
        <source>Level %1 %2</source>
        <extracomment>The share right at a level in the span before: %1 is the level (1 to 6), %2 the share (&quot;80 %&quot;).</extracomment>
        <translation>Level %1 %2</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <extracomment>The head of a wrong exercise: %1 is when (&quot;Mi 16.12. 15:30&quot;), %2 the verdict (&quot;0,5 € zu viel&quot;).</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Level %1 · Rechnung %2 · bezahlt mit %3 · Rückgeld %4</source>
        <extracomment>A wrong exercise: %1 is its level (1 to 6), %2 the invoice, %3 the amount paid with, %4 the change due (amounts such as &quot;7,3 €&quot;).</extracomment>
        <translation>Level %1 · Bill %2 · Paid with %3 · Change %4</translation>
    </message>
    <message>
        <source>%1: %2. Level %3, Rechnung %4, bezahlt mit %5, Rückgeld %6. gelegt: %7; am wenigsten: %8</source>
        <extracomment>A wrong exercise read out: %1 is when, %2 the verdict (&quot;0,5 € zu viel&quot;), %3 the level, %4 the invoice, %5 the amount paid with, %6 the change due, %7 the pieces laid and %8 the fewest pieces for that change, each as &quot;2 Euro, 50 Cent&quot;.</extracomment>
        <translation>%1: %2. Level %3, bill %4, paid with %5, change %6. Put down: %7; fewest: %8</translation>
    </message>
    <message>
        <source>gelegt:</source>
        <extracomment>Before the pieces a learner laid in a wrong exercise.</extracomment>
        <translation>put down:</translation>
    </message>
    <message>
        <source>am wenigsten:</source>
        <extracomment>Before the fewest pieces for that change.</extracomment>
        <translation>fewest:</translation>
    </message>
    <message>
        <source>Erstellt am %1 um %2 Uhr mit Tamblo</source>
        <extracomment>Under a report&apos;s heading: %1 is the date (14.12.2026), %2 the time (15:30).</extracomment>
        <translation>Made with Tamblo on %1 at %2</translation>
    </message>
</context>
<context>
    <name>Lernstandvomserver</name>
    <message>
        <source>Für die Kopie des Lernstands ließ sich kein Ordner anlegen.</source>
        <extracomment>The learner&apos;s record is copied from the school&apos;s server into a folder of the teacher&apos;s computer; that folder could not be made.</extracomment>
        <translation>No folder could be created for the copy of the progress.</translation>
    </message>
    <message>
        <source>Lernstand von %1, Klasse %2 – Tamblo</source>
        <extracomment>The title of one learner&apos;s window opened from the class window: %1 is the learner&apos;s name, %2 the class&apos;s name (&quot;4a&quot;).</extracomment>
        <translation>%1&apos;s progress, class %2 – Tamblo</translation>
    </message>
    <message>
        <source>Der Lernstand ließ sich nicht lesen.</source>
        <translation>The progress could not be read.</translation>
    </message>
</context>
<context>
    <name>Programmsprache</name>
    <message>
        <source>%2 spricht die Sprache „%1“ nicht. Es spricht: %3.</source>
        <extracomment>On standard error, for --sprache with a code the program does not speak. %1 the code as given, %2 the program (&quot;tamblo&quot;), %3 the codes it speaks (&quot;de, en, fr&quot;).</extracomment>
        <translation>%2 does not speak the language “%1”. It speaks: %3.</translation>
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
    <name>SoGehts</name>
    <message>
        <source>%1 ct</source>
        <translation>%1 c</translation>
    </message>
    <message>
        <source>Passend bezahlt: Es gibt kein Rückgeld.</source>
        <translation>Paid exactly: there is no change.</translation>
    </message>
    <message>
        <source>Der Kunde gibt %1 dazu. Zähle von %2 bis %3.</source>
        <translation>The customer adds %1. Count from %2 to %3.</translation>
    </message>
    <message>
        <source>%1 + %2 = %3</source>
        <translation>%1 + %2 = %3</translation>
    </message>
    <message>
        <source>%1 und %2 sind %3.</source>
        <translation>%1 and %2 make %3.</translation>
    </message>
    <message>
        <source>Das Rückgeld ist %1. Jetzt du!</source>
        <translation>The change is %1. Now you!</translation>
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
    <message>
        <source>Dein Lernstand kann nicht gespeichert werden: Ein Teil von Tamblo (%1) gehört zu einer anderen Version (%2). Du kannst weiter üben, aber deine Übungen werden nicht aufgeschrieben.</source>
        <translation>Your progress cannot be saved: a part of Tamblo (%1) belongs to another version (%2). You can go on practising, but your exercises will not be written down.</translation>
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
    <name>TGeldflaechen</name>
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
    <name>TKindaktionen</name>
    <message>
        <source>Daten von %1 %2.%3</source>
        <extracomment>The file name offered for a child&apos;s data: %1 the child and class (&quot;Mia 4a&quot;), %2 today (2027-01-04), %3 the extension (&quot;csv&quot;, &quot;pdf&quot;).</extracomment>
        <translation>Data of %1 %2.%3</translation>
    </message>
    <message>
        <source>Daten von %1 als %2 speichern</source>
        <extracomment>The save dialog&apos;s title; %1 is the child&apos;s name, %2 the file format (CSV, PDF).</extracomment>
        <translation>Save the data of %1 as %2</translation>
    </message>
    <message>
        <source>%1-Dateien (*.%2)</source>
        <extracomment>The save dialog&apos;s filter: %1 the format (CSV, PDF), %2 its extension; &quot;(*.%2)&quot; stays.</extracomment>
        <translation>%1 files (*.%2)</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ließ sich nicht schreiben.</source>
        <translation>The file “%1” could not be written.</translation>
    </message>
    <message>
        <source>Tamblo fragt den Server der Schule …</source>
        <extracomment>Shown while the window waits for the school&apos;s server.</extracomment>
        <translation>Tamblo is asking the school&apos;s server …</translation>
    </message>
    <message>
        <source>Daten von %1, Klasse %2</source>
        <extracomment>The PDF&apos;s title; %1 the child&apos;s name, %2 the class.</extracomment>
        <translation>Data of %1, class %2</translation>
    </message>
    <message>
        <source>Die Daten von %1 stehen in „%2“.</source>
        <translation>The data of %1 are in “%2”.</translation>
    </message>
    <message>
        <source>Wie viele Übungen %1 hat, lässt sich nicht lesen.</source>
        <extracomment>%1 is the child&apos;s name.</extracomment>
        <translation>How many exercises %1 has cannot be read.</translation>
    </message>
    <message>
        <source>%1 aus der Klasse %2 mit der einen Übung vom Server der Schule löschen?</source>
        <extracomment>The question before deleting a child: %1 its name, %2 the class (&quot;4a&quot;), %3 how many exercises go with it.</extracomment>
        <translation>Delete %1 of class %2, with the one exercise, from the school&apos;s server?</translation>
    </message>
    <message>
        <source>%1 aus der Klasse %2 mit allen %3 Übungen vom Server der Schule löschen?</source>
        <translation>Delete %1 of class %2, with all %3 exercises, from the school&apos;s server?</translation>
    </message>
    <message>
        <source>Kind löschen</source>
        <translation>Delete child</translation>
    </message>
    <message>
        <source>Das lässt sich nicht rückgängig machen. Die Rechner der Räume vergessen die Übungen, die sie noch nicht geschickt haben.</source>
        <extracomment>Under the question: what deleting means.</extracomment>
        <translation>This cannot be undone. The rooms&apos; computers forget the exercises they have not sent yet.</translation>
    </message>
    <message>
        <source>Löschen</source>
        <extracomment>The button that deletes the child.</extracomment>
        <translation>Delete</translation>
    </message>
    <message>
        <source>%1 wurde nicht gelöscht: %2</source>
        <extracomment>%1 is the child&apos;s name, %2 the reason.</extracomment>
        <translation>%1 was not deleted: %2</translation>
    </message>
    <message>
        <source>%1 ist mit %3 Übungen aus der Klasse %2 gelöscht.</source>
        <extracomment>%1 the child&apos;s name, %2 the class, %3 how many exercises went.</extracomment>
        <translation>%1 is deleted from class %2, with %3 exercises.</translation>
    </message>
    <message>
        <source>Einträge des Servers, die keinen Sinn ergaben und darin fehlen: %1.</source>
        <extracomment>After saving a child&apos;s data: %1 rows on the server made no sense and were left out.</extracomment>
        <translation>Entries on the server that made no sense and are left out: %1.</translation>
    </message>
</context>
<context>
    <name>TKlassenKoennen</name>
    <message>
        <source>Gezielt üben in der Klasse</source>
        <extracomment>The screen reader&apos;s name of the switch of aimed practice for a whole class.</extracomment>
        <translation>Aimed practice in the class</translation>
    </message>
    <message>
        <source>Die Kinder bekommen dann mehr Übungen zu dem, was bei ihnen noch nicht sitzt. Wer im eigenen Lernstand selbst gewählt hat, behält seine Wahl. Die Rechner im Raum übernehmen es, sobald „Wer übt?“ das nächste Mal erscheint.</source>
        <extracomment>Under the switch of aimed practice for a class.</extracomment>
        <translation>The children then get more exercises on what they have not mastered yet. A child who chose in their own progress window keeps that choice. The computers in the room take it over the next time “Who is practising?” appears.</translation>
    </message>
    <message>
        <source>Schritt</source>
        <extracomment>Columns of the class&apos;s skills: the step of counting up (or a child under it), in how many children it sits, how well, and the answers.</extracomment>
        <translation>Step</translation>
    </message>
    <message>
        <source>Sitzt bei</source>
        <translation>Mastered by</translation>
    </message>
    <message>
        <source>Wie gut</source>
        <translation>How well</translation>
    </message>
    <message>
        <source>Antworten</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Was in der Klasse schon sitzt</source>
        <extracomment>The screen reader&apos;s name of the tree of the class&apos;s skills and its children.</extracomment>
        <translation>What the class has mastered</translation>
    </message>
    <message>
        <source>Jeder Schritt mit den Kindern, bei denen er noch nicht sitzt.</source>
        <extracomment>The screen reader&apos;s description of that tree.</extracomment>
        <translation>Each step with the children who have not mastered it yet.</translation>
    </message>
    <message>
        <source>Was in der Klasse sitzt, lässt sich nicht lesen: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>What the class has mastered cannot be read: %1</translation>
    </message>
    <message>
        <source>Klasse %1</source>
        <extracomment>A class&apos;s name as the head of its skills in the tree (&quot;Klasse 4a&quot;).</extracomment>
        <translation>Class %1</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <extracomment>In how many children of the class a step sits: in %1 of its %2 children.</extracomment>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>&amp;Gezielt üben in der Klasse %1</source>
        <extracomment>The switch of aimed practice for one class; %1 is the class&apos;s name (&quot;4a&quot;).</extracomment>
        <translation>&amp;Aimed practice in class %1</translation>
    </message>
    <message>
        <source>&amp;Gezielt üben in der Klasse</source>
        <translation>&amp;Aimed practice in the class</translation>
    </message>
    <message>
        <source>Oben eine Klasse wählen, um es für sie ein- oder auszuschalten.</source>
        <extracomment>Why the switch of aimed practice is off with every class shown.</extracomment>
        <translation>Choose a class above to turn it on or off for that class.</translation>
    </message>
    <message>
        <source>In der Klasse %1 wird jetzt gezielt geübt.</source>
        <translation>Class %1 now has aimed practice.</translation>
    </message>
    <message>
        <source>In der Klasse %1 wird jetzt nicht mehr gezielt geübt.</source>
        <translation>Class %1 no longer has aimed practice.</translation>
    </message>
    <message>
        <source>Gezieltes Üben in der Klasse %1 ließ sich nicht umstellen: %2</source>
        <extracomment>%1 is the class&apos;s name, %2 the reason.</extracomment>
        <translation>Aimed practice for class %1 could not be changed: %2</translation>
    </message>
</context>
<context>
    <name>TKlassenfenster</name>
    <message>
        <source>Klassen-Lernstand – Tamblo</source>
        <extracomment>The title of the teacher&apos;s window of a class&apos;s progress.</extracomment>
        <translation>Class progress – Tamblo</translation>
    </message>
    <message>
        <source>Klasse</source>
        <extracomment>The screen reader&apos;s name of the choice of class (a school class).</extracomment>
        <translation>Class</translation>
    </message>
    <message>
        <source>&amp;Klasse:</source>
        <translation>&amp;Class:</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <extracomment>The screen reader&apos;s name of the choice of span (this week, this month, all).</extracomment>
        <translation>Period</translation>
    </message>
    <message>
        <source>&amp;Zeitraum:</source>
        <translation>&amp;Period:</translation>
    </message>
    <message>
        <source>Klassenliste &amp;einlesen…</source>
        <extracomment>Reads a list of names and classes from a CSV file onto the school&apos;s server.</extracomment>
        <translation>&amp;Import class list…</translation>
    </message>
    <message>
        <source>Lernende der Klasse</source>
        <extracomment>The screen reader&apos;s name of the table of the class&apos;s learners.</extracomment>
        <translation>Learners in the class</translation>
    </message>
    <message>
        <source>Eingabe oder Doppelklick zeigt den ganzen Lernstand.</source>
        <extracomment>The screen reader&apos;s description of the table: the Enter key or a double click on a learner opens that learner&apos;s whole progress.</extracomment>
        <translation>Enter or a double click shows the whole progress.</translation>
    </message>
    <message>
        <source>&amp;Tabelle</source>
        <extracomment>A tab: the class as a table.</extracomment>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>&amp;Diagramme</source>
        <extracomment>A tab: the class as charts.</extracomment>
        <translation>C&amp;harts</translation>
    </message>
    <message>
        <source>Lernstand &amp;ansehen</source>
        <extracomment>Opens the whole progress of the learner chosen in the table.</extracomment>
        <translation>&amp;View progress</translation>
    </message>
    <message>
        <source>Als &amp;CSV speichern…</source>
        <extracomment>Saves the classes shown as a CSV file or a PDF report.</extracomment>
        <translation>Save as C&amp;SV…</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern…</source>
        <translation>Save as PD&amp;F…</translation>
    </message>
    <message>
        <source>Schl&amp;ießen</source>
        <translation>Cl&amp;ose</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv);;Alle Dateien (*)</source>
        <translation>CSV files (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Klassenliste einlesen</source>
        <extracomment>The file dialog&apos;s filters; &quot;(*.csv)&quot;, &quot;;;&quot; and &quot;(*)&quot; stay as they are.
----------
%1 is the file&apos;s path.
----------
%1 is the reason.</extracomment>
        <translation>Import class list</translation>
    </message>
    <message>
        <source>Klasse %1 %2.%3</source>
        <extracomment>The file name offered when saving: %1 is the class&apos;s name (&quot;4a&quot;), %2 today&apos;s date (2026-12-14), %3 the file name extension (&quot;csv&quot;, &quot;pdf&quot;).</extracomment>
        <translation>Class %1 %2.%3</translation>
    </message>
    <message>
        <source>Die Klassen lassen sich nicht lesen: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>The classes cannot be read: %1</translation>
    </message>
    <message>
        <source>Die Klasse lässt sich nicht lesen: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>The class cannot be read: %1</translation>
    </message>
    <message>
        <source>In der Klasse %1 steht noch niemand. „Klassenliste einlesen“ trägt die Namen ein.</source>
        <extracomment>%1 is the class&apos;s name (&quot;4a&quot;). „Klassenliste einlesen“ must read as the button &quot;Klassenliste &amp;einlesen…&quot;.</extracomment>
        <translation>There is nobody in class %1 yet. “Import class list” adds the names.</translation>
    </message>
    <message>
        <source>Als %1 speichern</source>
        <extracomment>%1 is the file format: CSV or PDF.</extracomment>
        <translation>Save as %1</translation>
    </message>
    <message>
        <source>Klasse als %1 speichern</source>
        <extracomment>The save dialog&apos;s title; %1 is the file format: CSV or PDF.</extracomment>
        <translation>Save class as %1</translation>
    </message>
    <message>
        <source>%1-Dateien (*.%2)</source>
        <extracomment>The save dialog&apos;s filter: %1 is the file format (CSV, PDF), %2 its extension (csv, pdf); &quot;(*.%2)&quot; stays as it is.</extracomment>
        <translation>%1 files (*.%2)</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ließ sich nicht schreiben.%2</source>
        <extracomment>%1 is the file&apos;s path; %2 is empty or two line breaks and the reason.</extracomment>
        <translation>The file “%1” could not be written.%2</translation>
    </message>
    <message>
        <source>Der Lernstand von %1 lässt sich nicht lesen: %2</source>
        <extracomment>%1 is the learner&apos;s name, %2 the reason.</extracomment>
        <translation>%1&apos;s progress cannot be read: %2</translation>
    </message>
    <message>
        <source>Lernstand der Klasse %1</source>
        <extracomment>The title of the class&apos;s PDF report; %1 is the class&apos;s name (&quot;4a&quot;).</extracomment>
        <translation>Progress of class %1</translation>
    </message>
    <message>
        <source>„%1“ lässt sich nicht lesen.</source>
        <translation>“%1” cannot be read.</translation>
    </message>
    <message>
        <source>Die Klassenliste wurde nicht eingelesen: %1</source>
        <translation>The class list was not imported: %1</translation>
    </message>
    <message>
        <source>1 Name neu eingetragen.</source>
        <extracomment>After reading a class list: one name was new on the server.</extracomment>
        <translation>1 new name added.</translation>
    </message>
    <message>
        <source>%1 Namen neu eingetragen.</source>
        <extracomment>After reading a class list: %1 names (0, or 2 and more) were new on the server.</extracomment>
        <translation>%1 new names added.</translation>
    </message>
    <message>
        <source>Tamblo fragt den Server der Schule …</source>
        <extracomment>Shown while the window waits for the school&apos;s server.</extracomment>
        <translation>Tamblo is asking the school&apos;s server …</translation>
    </message>
    <message>
        <source>Neu lesen</source>
        <extracomment>Reads everything again from the school&apos;s server; F5 does the same.</extracomment>
        <translation>Read again</translation>
    </message>
    <message>
        <source>Liest alles neu vom Server der Schule (F5).</source>
        <translation>Reads everything again from the school&apos;s server (F5).</translation>
    </message>
    <message>
        <source>Daten des Ki&amp;ndes</source>
        <translation>Chil&amp;d&apos;s data</translation>
    </message>
    <message>
        <source>Alles, was der Server zu diesem Kind speichert, für die Eltern.</source>
        <translation>Everything the server keeps of this child, for the parents.</translation>
    </message>
    <message>
        <source>Als CSV speichern…</source>
        <extracomment>In the menu of a child&apos;s data.</extracomment>
        <translation>Save as CSV…</translation>
    </message>
    <message>
        <source>Als PDF speichern…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Kind &amp;löschen…</source>
        <extracomment>Deletes the chosen learner with every exercise of hers, after a question.</extracomment>
        <translation>De&amp;lete child…</translation>
    </message>
    <message>
        <source>Der Server der Schule antwortet nicht. „Neu lesen“ (F5) fragt ihn wieder.</source>
        <extracomment>The school&apos;s server gave no answer in time. „Neu lesen“ is the button of that name.</extracomment>
        <translation>The school&apos;s server does not answer. “Read again” (F5) asks it again.</translation>
    </message>
    <message>
        <source>Ihnen ist auf dem Server noch keine Klasse zugeordnet. Die Administration ordnet Ihnen Klassen zu, oder „Klassenliste einlesen“ legt eine an.</source>
        <extracomment>The teacher teaches no class on the server yet. „Klassenliste einlesen“ must read as the button &quot;Klassenliste &amp;einlesen…&quot;.</extracomment>
        <translation>No class is assigned to you on the server yet. The administration assigns classes to you, or “Import class list” creates one.</translation>
    </message>
    <message>
        <source>Im Lernstand von %1 fehlen Einträge des Servers, die keinen Sinn ergeben: %2.</source>
        <translation>The progress of %1 leaves out entries on the server that make no sense: %2.</translation>
    </message>
    <message>
        <source>Einträge des Servers, die keinen Sinn ergaben und in der Datei fehlen: %1.</source>
        <extracomment>After saving the class&apos;s CSV: %1 rows made no sense and were left out.</extracomment>
        <translation>Entries on the server that made no sense and are left out of the file: %1.</translation>
    </message>
    <message>
        <source>&amp;Was schon sitzt</source>
        <extracomment>A tab: the steps of counting up that sit in the class&apos;s children, and those that do not yet.</extracomment>
        <translation>&amp;What is mastered</translation>
    </message>
</context>
<context>
    <name>TKlassenimport</name>
    <message>
        <source>Klassenliste einlesen</source>
        <extracomment>The title of the preview of a class list read from a CSV file.</extracomment>
        <translation>Import class list</translation>
    </message>
    <message>
        <source>Aus „%1“ wird dieser Name eingelesen:</source>
        <extracomment>Above the one name read; %1 is the file&apos;s name.</extracomment>
        <translation>This name will be imported from “%1”:</translation>
    </message>
    <message>
        <source>Aus „%1“ werden diese %2 Namen eingelesen:</source>
        <extracomment>Above the names read; %1 is the file&apos;s name, %2 how many names (0, or 2 and more).</extracomment>
        <translation>These %2 names will be imported from “%1”:</translation>
    </message>
    <message>
        <source>Namen, die eingelesen werden</source>
        <extracomment>The screen reader&apos;s name of the table of names to be read.</extracomment>
        <translation>Names to be imported</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The columns of the preview: the learner&apos;s name and the school class (&quot;4a&quot;).</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Diese Zeilen werden nicht eingelesen:</source>
        <translation>These lines will not be imported:</translation>
    </message>
    <message>
        <source>Zeilen, die nicht eingelesen werden</source>
        <extracomment>The screen reader&apos;s name of the list of lines that are not read.</extracomment>
        <translation>Lines that will not be imported</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <extracomment>A line of the file that is not read: %1 is its number, %2 why.</extracomment>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Einlesen</source>
        <extracomment>Takes the names shown onto the school&apos;s server.</extracomment>
        <translation>Import</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 (neu)</source>
        <extracomment>In the preview, after a class not yet on the server.</extracomment>
        <translation>%1 (new)</translation>
    </message>
    <message>
        <source>Die Klasse „%1“ gibt es noch nicht: anlegen</source>
        <extracomment>A box in the preview: %1 is a class that is not on the school&apos;s server yet.</extracomment>
        <translation>The class “%1” does not exist yet: create it</translation>
    </message>
</context>
<context>
    <name>TKlassenwahl</name>
    <message>
        <source>Tamblo – Wer übt?</source>
        <translation>Tamblo – Who is practising?</translation>
    </message>
    <message>
        <source>Wer übt?</source>
        <translation>Who is practising?</translation>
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
    <message>
        <source>Kein Name beginnt mit „%1“.</source>
        <extracomment>%1 is what the child typed; no name of the class begins with it.</extracomment>
        <translation>No name begins with “%1”.</translation>
    </message>
    <message>
        <source>Gleich geht es los. Nicht du? Dann drück Esc.</source>
        <translation>Here we go. Not you? Then press Esc.</translation>
    </message>
</context>
<context>
    <name>TLernstandFenster</name>
    <message>
        <source>Lernstand – Tamblo</source>
        <translation>Progress – Tamblo</translation>
    </message>
    <message>
        <source>&amp;Lernende:</source>
        <extracomment>The label of the choice of learner (children who practise).</extracomment>
        <translation>&amp;Learner:</translation>
    </message>
    <message>
        <source>Lernende</source>
        <extracomment>The screen reader&apos;s name of the choice of learner.</extracomment>
        <translation>Learner</translation>
    </message>
    <message>
        <source>&amp;Zeitraum:</source>
        <extracomment>The label of the choice of span (this week, this month, all).</extracomment>
        <translation>&amp;Period:</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Die letzten &amp;Fehler</source>
        <extracomment>The heading of the list of the last wrong exercises.</extracomment>
        <translation>Latest &amp;mistakes</translation>
    </message>
    <message>
        <source>Die letzten Fehler</source>
        <translation>Latest mistakes</translation>
    </message>
    <message>
        <source>In diesem Zeitraum kein einziger Fehler.</source>
        <translation>Not a single mistake in this period.</translation>
    </message>
    <message>
        <source>Als &amp;CSV speichern…</source>
        <translation>Save as C&amp;SV…</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern…</source>
        <translation>Save as PD&amp;F…</translation>
    </message>
    <message>
        <source>&amp;Drucken…</source>
        <translation>P&amp;rint…</translation>
    </message>
    <message>
        <source>Lernstand lö&amp;schen</source>
        <extracomment>Deletes every exercise of the learner chosen, after asking.</extracomment>
        <translation>&amp;Delete progress</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Als CSV speichern…</source>
        <extracomment>The screen reader&apos;s name of the button &quot;Als &amp;CSV speichern…&quot;.</extracomment>
        <translation>Save as CSV…</translation>
    </message>
    <message>
        <source>Als PDF speichern…</source>
        <extracomment>The screen reader&apos;s name of the button &quot;Als &amp;PDF speichern…&quot;.</extracomment>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Drucken…</source>
        <extracomment>The screen reader&apos;s name of the button &quot;&amp;Drucken…&quot;.</extracomment>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Lernstand löschen</source>
        <extracomment>The screen reader&apos;s name of the button &quot;Lernstand lö&amp;schen&quot;.</extracomment>
        <translation>Delete progress</translation>
    </message>
    <message>
        <source>Von „%1“ ist kein Lernstand aufgeschrieben.</source>
        <extracomment>%1 is the name asked for on the command line.</extracomment>
        <translation>No progress is recorded for “%1”.</translation>
    </message>
    <message>
        <source>Der Lernstand lässt sich gerade nicht lesen.</source>
        <translation>The progress cannot be read right now.</translation>
    </message>
    <message>
        <source>Lernstand %1 %2.%3</source>
        <extracomment>The file name offered when saving: %1 is the learner&apos;s name, %2 today&apos;s date (2026-12-14), %3 the file name extension (&quot;csv&quot;, &quot;pdf&quot;).</extracomment>
        <translation>Progress %1 %2.%3</translation>
    </message>
    <message>
        <source>Lernstand von %1</source>
        <extracomment>The title of the PDF report; %1 is the learner&apos;s name.
----------
The print job&apos;s name; %1 is the learner&apos;s name.</extracomment>
        <translation>%1&apos;s progress</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <extracomment>The file dialog&apos;s filter; &quot;(*.csv)&quot; stays as it is.</extracomment>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Lernstand als CSV speichern</source>
        <translation>Save progress as CSV</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ließ sich nicht schreiben.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>The file “%1” could not be written.</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>Save as CSV</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <extracomment>The file dialog&apos;s filter; &quot;(*.pdf)&quot; stays as it is.</extracomment>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Lernstand als PDF speichern</source>
        <translation>Save progress as PDF</translation>
    </message>
    <message>
        <source>Als PDF speichern</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Lernstand drucken</source>
        <translation>Print progress</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Der Lernstand ließ sich nicht drucken.</source>
        <translation>The progress could not be printed.</translation>
    </message>
    <message>
        <source>Wirklich den ganzen Lernstand von %1 löschen?</source>
        <extracomment>The question before deleting; %1 is the learner&apos;s name.</extracomment>
        <translation>Really delete all of %1&apos;s progress?</translation>
    </message>
    <message>
        <source>Alle Übungen von %1 werden aus der Lernstand-Datei entfernt. Das lässt sich nicht rückgängig machen.</source>
        <extracomment>%1 is the learner&apos;s name.</extracomment>
        <translation>All of %1&apos;s exercises will be removed from the progress file. This cannot be undone.</translation>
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
        <source>Der Lernstand von %1 ließ sich nicht löschen.%2</source>
        <extracomment>%1 is the learner&apos;s name; %2 is empty or two line breaks and the reason.</extracomment>
        <translation>%1&apos;s progress could not be deleted.%2</translation>
    </message>
    <message>
        <source>Ü&amp;bersicht</source>
        <extracomment>The tab of the progress window with the figures of the span chosen.</extracomment>
        <translation>O&amp;verview</translation>
    </message>
    <message>
        <source>&amp;Was schon sitzt</source>
        <extracomment>The tab of the progress window with the skills of counting up and how well each sits.</extracomment>
        <translation>&amp;What is mastered</translation>
    </message>
    <message>
        <source>Die Wahl „Gezielt üben“ ließ sich nicht speichern: Ein anderes Programm hält den Lernstand gerade fest. Versuch es gleich noch einmal.</source>
        <translation>The choice “Aimed practice” could not be saved: another program is holding the progress just now. Try again in a moment.</translation>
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
    <message>
        <source>%1 – %2</source>
        <extracomment>The window&apos;s title: %1 the caption with the level, %2 the name of the child practising.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Vorlesen</source>
        <extracomment>The button that reads the exercise aloud, for children who cannot read yet.</extracomment>
        <translation>Read aloud</translation>
    </message>
    <message>
        <source>Liest die Übung vor (F5).</source>
        <translation>Reads the exercise aloud (F5).</translation>
    </message>
    <message>
        <source>Alles vorlesen</source>
        <extracomment>Reads each exercise, each piece laid and the verdict aloud by itself.</extracomment>
        <translation>Read everything</translation>
    </message>
    <message>
        <source>Liest jede Übung, jedes gelegte Stück und das Ergebnis von selbst vor.</source>
        <translation>Reads each exercise, each piece laid and the result aloud by itself.</translation>
    </message>
</context>
<context>
    <name>TSoGehts</name>
    <message>
        <source>So geht&apos;s</source>
        <translation>Show me how</translation>
    </message>
    <message>
        <source>Zeigt auf dem Tisch, wie man vom Preis bis zur Zahlung hochzählt.</source>
        <translation>Shows on the table how to count up from the price to the payment.</translation>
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
<context>
    <name>TWasSitzt</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>noch nicht geübt</source>
        <translation>not practised yet</translation>
    </message>
    <message>
        <source>sitzt</source>
        <translation>mastered</translation>
    </message>
    <message>
        <source>noch nicht</source>
        <translation>not yet</translation>
    </message>
    <message>
        <source>%1 richtig, %2 falsch</source>
        <extracomment>%1 right and %2 wrong answers in a skill.</extracomment>
        <translation>%1 right, %2 wrong</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Wie gut</source>
        <translation>How well</translation>
    </message>
    <message>
        <source>Sitzt es?</source>
        <translation>Mastered?</translation>
    </message>
    <message>
        <source>Antworten</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>&amp;Gezielt üben: mehr Übungen zu dem, was noch nicht sitzt</source>
        <translation>&amp;Aimed practice: more exercises on what is not mastered yet</translation>
    </message>
    <message>
        <source>Gezielt üben</source>
        <translation>Aimed practice</translation>
    </message>
    <message>
        <source>Was schon sitzt</source>
        <translation>What is mastered</translation>
    </message>
    <message>
        <source>Übungen zu diesem Schritt</source>
        <translation>Exercises for this step</translation>
    </message>
    <message>
        <source>Der Lernstand lässt sich gerade nicht lesen.</source>
        <translation>The progress cannot be read right now.</translation>
    </message>
    <message>
        <source>Als Nächstes zielt Tamblo auf: %1.</source>
        <translation>Next, Tamblo aims at: %1.</translation>
    </message>
    <message>
        <source>Gerade gibt es nichts, worauf Tamblo zielen müsste.</source>
        <translation>Right now there is nothing Tamblo needs to aim at.</translation>
    </message>
    <message>
        <source>Gezieltes Üben ist aus. Wäre es an: %1</source>
        <translation>Aimed practice is off. Were it on: %1</translation>
    </message>
    <message>
        <source>Übungen zu „%1“</source>
        <extracomment>The heading of the exercises that practised a skill; %1 is the skill&apos;s name.</extracomment>
        <translation>Exercises for “%1”</translation>
    </message>
</context>
<context>
    <name>Vorlesen</name>
    <message>
        <source>%1 %2</source>
        <extracomment>An amount as it is said: %1 the euros (&quot;4 Euro&quot;), %2 the cents as a number (&quot;37&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Die Rechnung beträgt %1. Der Kunde gibt dir %2. Gib ihm das Rückgeld.</source>
        <extracomment>Read aloud at each new exercise: %1 the invoice, %2 the payment, as they are said.</extracomment>
        <translation>The bill is %1. The customer gives you %2. Give the change.</translation>
    </message>
    <message>
        <source>%1, jetzt %2.</source>
        <extracomment>Read aloud when a piece is laid: %1 the piece (&quot;2 Euro&quot;), %2 the change&apos;s new total.</extracomment>
        <translation>%1, now %2.</translation>
    </message>
    <message>
        <source>%1 zurück, jetzt %2.</source>
        <extracomment>Read aloud when a piece is taken back from the change.</extracomment>
        <translation>%1 back, now %2.</translation>
    </message>
    <message>
        <source>Richtig! Das Rückgeld stimmt.</source>
        <translation>Right! The change is correct.</translation>
    </message>
    <message>
        <source>Das Rückgeld ist falsch: %1 zu viel.</source>
        <translation>The change is wrong: %1 too much.</translation>
    </message>
    <message>
        <source>Das Rückgeld ist falsch: %1 zu wenig.</source>
        <extracomment>%1 how much too little change was laid.</extracomment>
        <translation>The change is wrong: %1 too little.</translation>
    </message>
    <message>
        <source>Vorlesen geht nicht: Die Sprachausgabe (speech-dispatcher) läuft nicht.</source>
        <extracomment>The tool tip of the button &quot;Vorlesen&quot; when no speech output runs.</extracomment>
        <translation>Reading aloud is not possible: the speech output (speech-dispatcher) is not running.</translation>
    </message>
    <message>
        <source>Vorlesen geht nicht: Für diese Sprache ist keine Stimme da.</source>
        <extracomment>The tool tip of the button &quot;Vorlesen&quot; when no voice speaks the language.</extracomment>
        <translation>Reading aloud is not possible: there is no voice for this language.</translation>
    </message>
    <message>
        <source>Vorlesen geht nicht: Ein Teil von Tamblo fehlt (%1).</source>
        <extracomment>The tool tip of the button &quot;Vorlesen&quot; when a part of the program is missing.</extracomment>
        <translation>Reading aloud is not possible: a part of Tamblo is missing (%1).</translation>
    </message>
</context>
<context>
    <name>Zeitraum</name>
    <message>
        <source>Diese Woche</source>
        <extracomment>A span to show: this week, Monday to Sunday.</extracomment>
        <translation>This week</translation>
    </message>
    <message>
        <source>Dieser Monat</source>
        <extracomment>A span to show: this calendar month.</extracomment>
        <translation>This month</translation>
    </message>
    <message>
        <source>Alles</source>
        <extracomment>A span to show: every exercise ever recorded.</extracomment>
        <translation>All time</translation>
    </message>
    <message>
        <source>Woche davor</source>
        <extracomment>The span &quot;Diese Woche&quot; is compared with: the week before it.</extracomment>
        <translation>Week before</translation>
    </message>
    <message>
        <source>Monat davor</source>
        <extracomment>The span &quot;Dieser Monat&quot; is compared with: the calendar month before it.</extracomment>
        <translation>Month before</translation>
    </message>
</context>
</TS>
