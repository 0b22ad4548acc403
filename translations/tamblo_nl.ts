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
    <message>
        <source>Rückgeld geben üben – Schritt für Schritt</source>
        <translation>Wisselgeld geven – stap voor stap</translation>
    </message>
</context>
<context>
    <name>Auskunftmaler</name>
    <message>
        <source>richtig, mit „Nein“ abgelehnt</source>
        <extracomment>In the table of a child&apos;s data: a right answer declined with &quot;Nein&quot;.</extracomment>
        <translation>goed, geweigerd met „Nee”</translation>
    </message>
    <message>
        <source>Maus</source>
        <translation>muis</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>toetsen</translation>
    </message>
    <message>
        <source>Maus und Tasten</source>
        <translation>muis en toetsen</translation>
    </message>
    <message>
        <source>Gespeicherte Daten von %1, Klasse %2</source>
        <extracomment>The heading of a child&apos;s data for the parents; %1 is the child&apos;s name, %2 the class.</extracomment>
        <translation>Opgeslagen gegevens van %1, klas %2</translation>
    </message>
    <message>
        <source>Auf dem Server der Schule stehen zu %1 der Name und die Klasse %2, aber keine Übung.</source>
        <extracomment>%1 the child&apos;s name, %2 the class.</extracomment>
        <translation>De server van de school bewaart van %1 de naam en klas %2, maar geen oefening.</translation>
    </message>
    <message>
        <source>Auf dem Server der Schule stehen zu %1 der Name, die Klasse %2 und %3 Übungen vom %4 bis zum %5. Zu jeder Übung sind gespeichert: wann sie geprüft wurde, das Level, Rechnung und Zahlung, die gelegten Münzen und Scheine, das Ergebnis, wie lange sie dauerte und ob mit Maus oder Tasten gelegt wurde.</source>
        <extracomment>%1 the child&apos;s name, %2 the class, %3 how many exercises, %4 and %5 the first and the last day.</extracomment>
        <translation>De server van de school bewaart van %1 de naam, klas %2 en %3 oefeningen van %4 tot %5. Van elke oefening wordt bewaard: wanneer ze werd gecontroleerd, het level, rekening en betaling, de neergelegde munten en biljetten, het resultaat, hoe lang ze duurde en of ze met muis of toetsen werd gelegd.</translation>
    </message>
    <message>
        <source>Geprüft</source>
        <extracomment>Columns of the table of a child&apos;s exercises.</extracomment>
        <translation>Gecontroleerd</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Rechnung</source>
        <translation>Rekening</translation>
    </message>
    <message>
        <source>Zahlung</source>
        <translation>Betaling</translation>
    </message>
    <message>
        <source>Gelegt</source>
        <translation>Gelegd</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Mit</source>
        <translation>Met</translation>
    </message>
    <message>
        <source>Einträge, die sich nicht als Übung lesen lassen und in der Tabelle fehlen: %1.</source>
        <extracomment>%1 how many rows on the server could not be read as exercises.</extracomment>
        <translation>Regels die niet als oefening te lezen zijn en in de tabel ontbreken: %1.</translation>
    </message>
</context>
<context>
    <name>Befehlszeile</name>
    <message>
        <source>„tamblo --help“ zeigt, was geht.</source>
        <translation>“tamblo --help” laat zien wat er kan.</translation>
    </message>
    <message>
        <source>Die Option „%1%2“ gibt es nicht.</source>
        <translation>De optie “%1%2” bestaat niet.</translation>
    </message>
    <message>
        <source>Mit „%1“ weiß Tamblo nichts anzufangen.</source>
        <translation>Met “%1” kan Tamblo niets beginnen.</translation>
    </message>
    <message>
        <source>Der Name nach --lernende ist leer.</source>
        <translation>De naam na --lernende is leeg.</translation>
    </message>
    <message>
        <source>Nach --lernende, --gezielt oder --sprache fehlt ein Wert.</source>
        <translation>Na --lernende, --gezielt of --sprache ontbreekt een waarde.</translation>
    </message>
    <message>
        <source>Nach --gezielt kommt „an“ oder „aus“, nicht „%1“.</source>
        <translation>Na --gezielt komt „an” (aan) of „aus” (uit), niet „%1”.</translation>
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
        <translation>Gebruik: tamblo [--lernende NAAM] [--gezielt an|aus] [--vorlesen [aus]] [--sprache CODE]

Tamblo: oefenen met wisselgeld in euro.

Opties:
  --lernende NAAM  Elke gecontroleerde som gaat naar de voortgang van dit kind.
                   Zonder de optie is het die van de aangemelde gebruiker; zo
                   krijgt elk kind op een gedeeld account zijn eigen voortgang.
  --gezielt an|aus Gericht oefenen aan of uit: sommen die mikken op wat het
                   kind nog moeilijk vindt. De keuze blijft in de voortgang.
  --vorlesen [aus] Leest elke som, elk gelegd stuk en de controle voor (met
                   „aus”: niet); de keuze blijft in de voortgang. Zonder keuze
                   leest Tamblo voor, behalve naast een schermlezer. De knop
                   „Voorlezen” (F5) leest altijd voor.
  --sprache CODE   Spreekt de taal CODE (de, en, fr, nl, it of es) in plaats van
                   die van het bureaublad; een andere code weigert het (status 2).
  -h, --help       Toont deze help.

Ctrl+L in het venster opent de voortgang (tamblo-lernstand).
</translation>
    </message>
    <message>
        <source>Nach --vorlesen kommt „an“, „aus“ oder nichts, nicht „%1“.</source>
        <translation>Na --vorlesen komt „an”, „aus” of niets, niet „%1”.</translation>
    </message>
</context>
<context>
    <name>Berichtmaler</name>
    <message>
        <source>Lernstand von %1</source>
        <extracomment>The report&apos;s heading and the footer of each page; %1 is the learner&apos;s name.</extracomment>
        <translation>Voortgang van %1</translation>
    </message>
    <message>
        <source>Die letzten Fehler</source>
        <extracomment>The heading of the last wrong exercises.</extracomment>
        <translation>De laatste fouten</translation>
    </message>
</context>
<context>
    <name>Berichtseiten</name>
    <message>
        <source>%1 – Seite %2</source>
        <extracomment>A page&apos;s footer: %1 is the report&apos;s title (&quot;Lernstand von Ben&quot;), %2 the page&apos;s number.</extracomment>
        <translation>%1 – pagina %2</translation>
    </message>
</context>
<context>
    <name>Diagramme</name>
    <message>
        <source>Richtig je Level</source>
        <extracomment>The title of the chart of the share right at each level (1 to 6) over time.</extracomment>
        <translation>Goed per level</translation>
    </message>
    <message>
        <source>Welche Fehler</source>
        <extracomment>The title of the chart of the kinds of error: too little or too much, by size.</extracomment>
        <translation>Soorten fouten</translation>
    </message>
    <message>
        <source>richtig</source>
        <extracomment>In a chart&apos;s legend: exercises with the right change.</extracomment>
        <translation>goed</translation>
    </message>
    <message>
        <source>zu viel</source>
        <extracomment>In a chart&apos;s legend: exercises with too much change.</extracomment>
        <translation>te veel</translation>
    </message>
    <message>
        <source>zu wenig</source>
        <extracomment>In a chart&apos;s legend: exercises with too little change.</extracomment>
        <translation>te weinig</translation>
    </message>
    <message>
        <source>Level %1</source>
        <extracomment>In the legend of the chart of levels: %1 is a level, 1 to 6.</extracomment>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>%1: %2 richtig, %3 zu viel, %4 zu wenig</source>
        <extracomment>One section of the chart of exercises, read out: %1 is the day, week or month (&quot;Mo 14.12.&quot;), %2, %3 and %4 counts of exercises.</extracomment>
        <translation>%1: %2 goed, %3 te veel, %4 te weinig</translation>
    </message>
    <message>
        <source>Keine Übungen.</source>
        <extracomment>A chart read out that has nothing to show.</extracomment>
        <translation>Geen sommen.</translation>
    </message>
    <message>
        <source>Level %1: %2</source>
        <extracomment>One level of the chart of levels, read out: %1 is the level (1 to 6), %2 its share right in each section (&quot;Mo 14.12. 80 %, Di 15.12. 50 %&quot;).</extracomment>
        <translation>Level %1: %2</translation>
    </message>
    <message>
        <source>Zu wenig: %1. Zu viel: %2.</source>
        <extracomment>The chart of errors read out: %1 and %2 list how often each size of error occurred (&quot;2 × 1–9 ct, 0 × 10–99 ct, 1 × ab 1 €&quot;).</extracomment>
        <translation>Te weinig: %1. Te veel: %2.</translation>
    </message>
</context>
<context>
    <name>Faehigkeit</name>
    <message>
        <source>Cent bis zum nächsten Zehner</source>
        <translation>Centen tot het volgende tiental</translation>
    </message>
    <message>
        <source>Zehner bis zum Euro</source>
        <translation>Tientallen centen tot de euro</translation>
    </message>
    <message>
        <source>Euro bis zum nächsten Schein</source>
        <translation>Euro&apos;s tot het volgende biljet</translation>
    </message>
    <message>
        <source>Scheine bis zur Zahlung</source>
        <translation>Biljetten tot de betaling</translation>
    </message>
    <message>
        <source>Münzen, die das Rückgeld rund machen</source>
        <translation>Munten die het wisselgeld rond maken</translation>
    </message>
    <message>
        <source>Rückgeld mit den wenigsten Stücken</source>
        <translation>Wisselgeld met zo min mogelijk stukken</translation>
    </message>
</context>
<context>
    <name>Klassenabfrage</name>
    <message>
        <source>%1 steht nicht (mehr) in der Klasse %2.</source>
        <extracomment>%1 is the learner&apos;s name, %2 the class (&quot;4a&quot;).</extracomment>
        <translation>%1 staat niet (meer) in klas %2.</translation>
    </message>
</context>
<context>
    <name>Klassenbericht</name>
    <message>
        <source>Lernstand der Klasse %1</source>
        <extracomment>The report&apos;s heading and the footer of each page; %1 is the class&apos;s name (&quot;4a&quot;).</extracomment>
        <translation>Voortgang van klas %1</translation>
    </message>
    <message>
        <source>Die Klasse hat noch keine Lernenden.</source>
        <translation>De klas heeft nog geen leerlingen.</translation>
    </message>
</context>
<context>
    <name>Klassencsv</name>
    <message>
        <source>Klasse</source>
        <extracomment>The first column of the class&apos;s CSV file: the school class (&quot;4a&quot;).</extracomment>
        <translation>Klas</translation>
    </message>
</context>
<context>
    <name>Klassendiagramme</name>
    <message>
        <source>Übungen je Lernendem</source>
        <extracomment>The title of the class&apos;s chart of exercises, one bar per learner.</extracomment>
        <translation>Sommen per leerling</translation>
    </message>
    <message>
        <source>Richtig je Lernendem</source>
        <extracomment>The title of the class&apos;s chart of the share right, one bar per learner.</extracomment>
        <translation>Goed per leerling</translation>
    </message>
    <message>
        <source>richtig</source>
        <extracomment>In a chart&apos;s legend: exercises with the right change.</extracomment>
        <translation>goed</translation>
    </message>
    <message>
        <source>zu viel</source>
        <extracomment>In a chart&apos;s legend: exercises with too much change.</extracomment>
        <translation>te veel</translation>
    </message>
    <message>
        <source>zu wenig</source>
        <extracomment>In a chart&apos;s legend: exercises with too little change.</extracomment>
        <translation>te weinig</translation>
    </message>
    <message>
        <source>%1: %2 richtig, %3 zu viel, %4 zu wenig</source>
        <extracomment>One learner of the class&apos;s chart of exercises, read out: %1 is the name, %2, %3 and %4 counts of exercises.</extracomment>
        <translation>%1: %2 goed, %3 te veel, %4 te weinig</translation>
    </message>
    <message>
        <source>Keine Lernenden.</source>
        <extracomment>A class&apos;s chart read out when the class has no learner.</extracomment>
        <translation>Geen leerlingen.</translation>
    </message>
    <message>
        <source>%1: keine Übungen</source>
        <extracomment>A learner of the class&apos;s chart of the share right, read out: %1 is the name; the learner did no exercise.</extracomment>
        <translation>%1: geen sommen</translation>
    </message>
</context>
<context>
    <name>Klassenimportplan</name>
    <message>
        <source>Die Klasse %1 unterrichtet eine andere Lehrkraft; die Administration kann sie Ihnen zuordnen.</source>
        <extracomment>%1 is the school class (&quot;4a&quot;).</extracomment>
        <translation>Klas %1 heeft een andere leerkracht; de administratie kan haar aan u toewijzen.</translation>
    </message>
    <message>
        <source>„%1“ unterscheidet sich von „%3“, das schon in %2 steht, nur in Groß- und Kleinschreibung.</source>
        <extracomment>%1 is the line&apos;s name, %2 the class (&quot;4a&quot;), %3 the name on the server.</extracomment>
        <translation>„%1” verschilt alleen in hoofd- en kleine letters van „%3”, dat al in %2 staat.</translation>
    </message>
</context>
<context>
    <name>Klassenlistecsv</name>
    <message>
        <source>Die Datei ist nicht in UTF-8 geschrieben. Bitte als „CSV UTF-8“ speichern.</source>
        <extracomment>A class list that is not UTF-8. „CSV UTF-8“ is the file type&apos;s name in spreadsheet programs: use the name the translated spreadsheet programs show.</extracomment>
        <translation>Het bestand is niet in UTF-8 geschreven. Sla het op als “CSV UTF-8”.</translation>
    </message>
    <message>
        <source>Ein Anführungszeichen wird nicht geschlossen.</source>
        <extracomment>A line of a class list: a quotation mark (&quot;) is not closed.</extracomment>
        <translation>Een aanhalingsteken wordt niet gesloten.</translation>
    </message>
    <message>
        <source>Es fehlt die Klasse. Jede Zeile lautet „Name;Klasse“.</source>
        <extracomment>A line of a class list without a class. „Name;Klasse“ shows a line&apos;s form: a learner&apos;s name, a semicolon, the school class.</extracomment>
        <translation>De klas ontbreekt. Elke regel luidt “naam;klas”.</translation>
    </message>
    <message>
        <source>Die Zeile hat %1 Felder statt zwei. Ein Name mit Semikolon gehört in Anführungszeichen.</source>
        <extracomment>A line of a class list: %1 is how many fields it has (3 or more).</extracomment>
        <translation>De regel heeft %1 velden in plaats van twee. Een naam met een puntkomma hoort tussen aanhalingstekens.</translation>
    </message>
    <message>
        <source>Der Name ist leer.</source>
        <translation>De naam is leeg.</translation>
    </message>
    <message>
        <source>Die Klasse ist leer.</source>
        <extracomment>The school class (&quot;4a&quot;) of a line is empty.</extracomment>
        <translation>De klas is leeg.</translation>
    </message>
    <message>
        <source>Name oder Klasse ist länger als %1 Zeichen.</source>
        <extracomment>%1 is the most characters a name or class may have.</extracomment>
        <translation>Naam of klas is langer dan %1 tekens.</translation>
    </message>
    <message>
        <source>Name oder Klasse enthält einen Zeilenumbruch oder ein unsichtbares Steuerzeichen.</source>
        <translation>Naam of klas bevat een regeleinde of een onzichtbaar stuurteken.</translation>
    </message>
    <message>
        <source>„%1“ in %2 steht schon in Zeile %3.</source>
        <extracomment>A name twice in a class list: %1 is the name, %2 the class (&quot;4a&quot;), %3 the number of the line it stood in first.</extracomment>
        <translation>“%1” in %2 staat al in regel %3.</translation>
    </message>
    <message>
        <source>„%1“ in %2 unterscheidet sich von „%3“ aus Zeile %4 nur in Groß- und Kleinschreibung.</source>
        <extracomment>Two names of a class that differ only in upper and lower case: %1 is this line&apos;s, %2 the class (&quot;4a&quot;), %3 the other one, %4 its line.</extracomment>
        <translation>„%1” in %2 verschilt alleen in hoofd- en kleine letters van „%3” uit regel %4.</translation>
    </message>
</context>
<context>
    <name>Klassenmeldungen</name>
    <message>
        <source>Der Server der Schule ist nicht erreichbar. Prüfen Sie, ob dieser Rechner im Netz der Schule ist; läuft der Server nicht, hilft die Administration.</source>
        <translation>De server van de school is niet bereikbaar. Controleer of deze computer op het netwerk van de school zit; draait de server niet, dan helpt de administratie.</translation>
    </message>
    <message>
        <source>Der Server der Schule weist sich mit einem Zertifikat aus, dem dieser Rechner nicht vertraut. Die Administration muss das Zertifikat der Schule eintragen (sslrootcert in pg_service.conf).</source>
        <extracomment>sslrootcert and pg_service.conf are names of libpq&apos;s and stay as they are.</extracomment>
        <translation>De server van de school toont een certificaat dat deze computer niet vertrouwt. De administratie moet het certificaat van de school invullen (sslrootcert in pg_service.conf).</translation>
    </message>
    <message>
        <source>Das Zertifikat des Servers gilt nicht für den Namen, unter dem Tamblo ihn anspricht. Die Administration muss den Namen in pg_service.conf oder das Zertifikat berichtigen.</source>
        <extracomment>pg_service.conf is a file name and stays as it is.</extracomment>
        <translation>Het certificaat van de server geldt niet voor de naam waarmee Tamblo hem aanspreekt. De administratie moet de naam in pg_service.conf of het certificaat verbeteren.</translation>
    </message>
    <message>
        <source>Der Server der Schule bietet keine verschlüsselte Verbindung an, und Tamblo verbindet sich nur verschlüsselt. Die Administration muss TLS auf dem Server einschalten.</source>
        <translation>De server van de school biedt geen versleutelde verbinding, en Tamblo maakt alleen versleuteld verbinding. De administratie moet TLS op de server inschakelen.</translation>
    </message>
    <message>
        <source>Für diese Anmeldung fehlt das Passwort: In ~/.pgpass steht keine passende Zeile. Die Administration kann sie eintragen.</source>
        <extracomment>~/.pgpass is a file name and stays as it is.</extracomment>
        <translation>Het wachtwoord voor deze aanmelding ontbreekt: in ~/.pgpass staat geen passende regel. De administratie kan die toevoegen.</translation>
    </message>
    <message>
        <source>Der Server der Schule nimmt das Passwort nicht an. Prüfen Sie die Zeile in ~/.pgpass, oder fragen Sie die Administration nach dem richtigen Passwort.</source>
        <extracomment>~/.pgpass is a file name and stays as it is.</extracomment>
        <translation>De server van de school aanvaardt het wachtwoord niet. Controleer de regel in ~/.pgpass, of vraag de administratie om het juiste wachtwoord.</translation>
    </message>
    <message>
        <source>Der Server der Schule lässt diese Anmeldung nicht zu. Die Administration muss sie einrichten (tamblo-klassenraum-einrichten).</source>
        <extracomment>tamblo-klassenraum-einrichten is a command and stays as it is.</extracomment>
        <translation>De server van de school laat deze aanmelding niet toe. De administratie moet haar inrichten (tamblo-klassenraum-einrichten).</translation>
    </message>
    <message>
        <source>Diese Anmeldung darf das auf dem Server der Schule nicht. Die Administration kann ihr die Klasse zuordnen.</source>
        <translation>Deze aanmelding mag dat niet op de server van de school. De administratie kan haar de klas toewijzen.</translation>
    </message>
    <message>
        <source>Das Klassen-Lernstandsbuch auf dem Server ist älter als dieses Programm. Die Administration bringt es mit „tamblo-klassenraum-einrichten“ auf den neuen Stand.</source>
        <extracomment>„tamblo-klassenraum-einrichten“ is a command and stays as it is.</extracomment>
        <translation>Het klassenregister op de server is ouder dan dit programma. De administratie werkt het bij met „tamblo-klassenraum-einrichten”.</translation>
    </message>
    <message>
        <source>Das Klassen-Lernstandsbuch auf dem Server ist neuer als dieses Programm. Bitte installieren Sie die neue Version von Tamblo.</source>
        <translation>Het klassenregister op de server is nieuwer dan dit programma. Installeer de nieuwe versie van Tamblo.</translation>
    </message>
    <message>
        <source>Der Server der Schule hat die Frage nicht beantwortet.</source>
        <translation>De server van de school heeft de vraag niet beantwoord.</translation>
    </message>
    <message>
        <source>ein Level, das es nicht gibt</source>
        <translation>een level dat niet bestaat</translation>
    </message>
    <message>
        <source>Beträge, die kein Level hat</source>
        <translation>bedragen die geen level heeft</translation>
    </message>
    <message>
        <source>eine Zeit vor 2020 oder in der Zukunft</source>
        <translation>een tijd vóór 2020 of in de toekomst</translation>
    </message>
    <message>
        <source>eine unmögliche Dauer</source>
        <translation>een onmogelijke duur</translation>
    </message>
    <message>
        <source>Münzen und Scheine, die sich nicht lesen lassen</source>
        <translation>munten en biljetten die niet te lezen zijn</translation>
    </message>
    <message>
        <source>ein Rückgeld, das nicht zu Rechnung und Zahlung passt</source>
        <translation>wisselgeld dat niet bij rekening en betaling past</translation>
    </message>
    <message>
        <source>ein Kind, das in keiner Klasse dieses Raums ist</source>
        <translation>een kind dat in geen enkele klas van dit lokaal zit</translation>
    </message>
    <message>
        <source>eine andere Regel (%1)</source>
        <extracomment>%1 is the server&apos;s own word for the reason.</extracomment>
        <translation>een andere regel (%1)</translation>
    </message>
</context>
<context>
    <name>Klassenraum</name>
    <message>
        <source>Die Klassenraum-Einstellung %1 ist nicht brauchbar: %2</source>
        <extracomment>%1 is the path of the room&apos;s configuration file, %2 what is wrong with it.</extracomment>
        <translation>Het instellingenbestand van het klaslokaal %1 is niet bruikbaar: %2</translation>
    </message>
    <message>
        <source>Die Datei kann nicht gelesen werden.</source>
        <translation>Het bestand kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Die Datei ist keine INI-Datei.</source>
        <translation>Het bestand is geen INI-bestand.</translation>
    </message>
    <message>
        <source>„Dienst“ unter [Server] muss der Name eines Dienstes aus pg_service.conf sein (Buchstaben, Ziffern, _ . -).</source>
        <extracomment>„Dienst“ and [Server] are a key and a section of the configuration file and stay as they are.</extracomment>
        <translation>“Dienst” onder [Server] moet de naam van een service uit pg_service.conf zijn (letters, cijfers, _ . -).</translation>
    </message>
    <message>
        <source>„TLS“ unter [Server] muss disable, allow, prefer, require, verify-ca oder verify-full sein.</source>
        <extracomment>„TLS“ and [Server] are a key and a section of the configuration file, and the values listed are libpq&apos;s; they stay as they are.</extracomment>
        <translation>“TLS” onder [Server] moet disable, allow, prefer, require, verify-ca of verify-full zijn.</translation>
    </message>
    <message>
        <source>„Klassen“ unter [Raum] nennt keine Klasse.</source>
        <extracomment>„Klassen“ and [Raum] are a key and a section of the configuration file and stay as they are.</extracomment>
        <translation>“Klassen” onder [Raum] noemt geen klas.</translation>
    </message>
    <message>
        <source>tamblo: Die Verbindung zum Server der Schule prüft das Zertifikat nicht ganz (TLS=%1 in %2); verify-full ist sicherer.</source>
        <extracomment>In the program&apos;s log: %1 is the TLS mode the configuration names, %2 its file.</extracomment>
        <translation>tamblo: de verbinding met de server van de school controleert het certificaat niet volledig (TLS=%1 in %2); verify-full is veiliger.</translation>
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
    <message>
        <source>Ein Teil von Tamblo (%1) gehört zu einer anderen Version (%2). Tamblo speichert die Übungen nur auf diesem Rechner.</source>
        <translation>Een deel van Tamblo (%1) hoort bij een andere versie (%2). Tamblo slaat de sommen alleen op deze computer op.</translation>
    </message>
</context>
<context>
    <name>Klassensender</name>
    <message>
        <source>Der Server der Schule hat eine Übung abgewiesen, sie bleibt auf diesem Rechner: %1.</source>
        <extracomment>%1 is the reason, as &quot;ein Level, das es nicht gibt&quot;.</extracomment>
        <translation>De server van de school heeft een oefening geweigerd; ze blijft op deze computer: %1.</translation>
    </message>
</context>
<context>
    <name>Klassenstart</name>
    <message>
        <source>Einträge des Servers, die keinen Sinn ergaben und in der Datei fehlen: %1.</source>
        <extracomment>On the terminal after the class&apos;s CSV: %1 rows made no sense and were left out.</extracomment>
        <translation>Regels op de server die geen zin hadden en in het bestand ontbreken: %1.</translation>
    </message>
</context>
<context>
    <name>Klassentexte</name>
    <message>
        <source>Name</source>
        <extracomment>A column of the class table: the learner&apos;s name.</extracomment>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Übungen</source>
        <extracomment>A column of the class table: how many exercises.</extracomment>
        <translation>Sommen</translation>
    </message>
    <message>
        <source>Richtig</source>
        <extracomment>A column of the class table: the share of exercises right.</extracomment>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Mit wenigsten Stücken</source>
        <extracomment>A column of the class table: the share of right exercises given with the fewest pieces. A head of two words may wrap on paper.</extracomment>
        <translation>Minste stukken</translation>
    </message>
    <message>
        <source>Zu viel</source>
        <extracomment>A column of the class table: how many times too much change.</extracomment>
        <translation>Te veel</translation>
    </message>
    <message>
        <source>Zu wenig</source>
        <extracomment>A column of the class table: how many times too little change.</extracomment>
        <translation>Te weinig</translation>
    </message>
    <message>
        <source>Zeit pro Übung</source>
        <extracomment>A column of the class table: the mean time an exercise took.</extracomment>
        <translation>Tijd per som</translation>
    </message>
    <message>
        <source>Zuletzt geübt</source>
        <extracomment>A column of the class table: when the learner last practised.</extracomment>
        <translation>Laatst geoefend</translation>
    </message>
    <message>
        <source>noch nie</source>
        <extracomment>In the column &quot;Zuletzt geübt&quot;: the learner has never practised.</extracomment>
        <translation>nog nooit</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A learner&apos;s name with the class after it, where several classes show at once.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Alle meine Klassen</source>
        <extracomment>The choice of class that shows every class the teacher teaches at once.</extracomment>
        <translation>Al mijn klassen</translation>
    </message>
    <message>
        <source>Klasse</source>
        <extracomment>A column of the class table: the school class (&quot;4a&quot;).</extracomment>
        <translation>Klas</translation>
    </message>
    <message>
        <source>1 Übung auf dem Server ergibt keinen Sinn und zählt nicht mit.</source>
        <translation>1 oefening op de server heeft geen zin en telt niet mee.</translation>
    </message>
    <message>
        <source>%1 Übungen auf dem Server ergeben keinen Sinn und zählen nicht mit.</source>
        <extracomment>%1 is how many (2 or more).</extracomment>
        <translation>%1 oefeningen op de server hebben geen zin en tellen niet mee.</translation>
    </message>
    <message>
        <source>Der Rechner „%1“ (Raum %2) hat %3 Übungen geschickt, die der Server abwies: %4.</source>
        <extracomment>One line about refused exercises: %1 the machine&apos;s name, %2 the room&apos;s login, %3 how many (2 or more), %4 why (&quot;ein Level, das es nicht gibt&quot;).</extracomment>
        <translation>De computer „%1” (lokaal %2) stuurde %3 oefeningen die de server weigerde: %4.</translation>
    </message>
    <message>
        <source>Der Rechner „%1“ (Raum %2) hat eine Übung geschickt, die der Server abwies: %3.</source>
        <extracomment>One line about a refused exercise: %1 the machine&apos;s name, %2 the room&apos;s login, %3 why (&quot;ein Level, das es nicht gibt&quot;).</extracomment>
        <translation>De computer „%1” (lokaal %2) stuurde een oefening die de server weigerde: %3.</translation>
    </message>
</context>
<context>
    <name>Lernstanddatei</name>
    <message>
        <source>Tamblo kann den Lernstand nicht speichern: Der Ordner „%1“ lässt sich nicht anlegen oder nicht beschreiben. Du kannst weiter üben, aber diesmal werden die Übungen nicht aufgeschrieben.</source>
        <extracomment>%1 is a folder&apos;s path. Read by the child practising: informal &quot;you&quot;.</extracomment>
        <translation>Tamblo kan de voortgang niet opslaan: de map “%1” kan niet worden aangemaakt of er kan niet in worden geschreven. Je kunt verder oefenen, maar deze keer worden de sommen niet bijgehouden.</translation>
    </message>
    <message>
        <source>Tamblo kann den Lernstand nicht weiter speichern, weil der Speicherplatz im Ordner „%1“ voll ist. Alles bisher Gespeicherte bleibt erhalten. Du kannst weiter üben, aber diesmal werden die Übungen nicht mehr aufgeschrieben.</source>
        <extracomment>%1 is a folder&apos;s path; the disk is full. Read by the child practising: informal &quot;you&quot;.</extracomment>
        <translation>Tamblo kan de voortgang niet verder opslaan, omdat de opslagruimte in de map “%1” vol is. Alles wat al is opgeslagen, blijft bewaard. Je kunt verder oefenen, maar deze keer worden de sommen niet meer bijgehouden.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gehörte nicht zu Tamblo. Sie wurde nicht gelöscht, sondern unter dem Namen „%2“ im Ordner „%3“ aufgehoben. Tamblo hat einen neuen, leeren Lernstand begonnen.</source>
        <extracomment>%1 is a file&apos;s name, %2 the name it was given, %3 the folder of both. The file was not a record of Tamblo&apos;s.</extracomment>
        <translation>Het bestand “%1” hoorde niet bij Tamblo. Het is niet gewist, maar bewaard onder de naam “%2” in de map “%3”. Tamblo is met een nieuwe, lege voortgang begonnen.</translation>
    </message>
    <message>
        <source>Die Lernstand-Datei „%1“ war beschädigt. Sie wurde nicht gelöscht, sondern unter dem Namen „%2“ im Ordner „%3“ aufgehoben. Tamblo hat einen neuen, leeren Lernstand begonnen.</source>
        <extracomment>%1 is the record file&apos;s name, %2 the name it was given, %3 the folder of both.</extracomment>
        <translation>Het voortgangsbestand “%1” was beschadigd. Het is niet gewist, maar bewaard onder de naam “%2” in de map “%3”. Tamblo is met een nieuwe, lege voortgang begonnen.</translation>
    </message>
    <message>
        <source>Die Lernstand-Datei „%1“ im Ordner „%2“ ist beschädigt oder gehört nicht zu Tamblo, lässt sich aber nicht umbenennen. Tamblo lässt sie unverändert; diesmal werden die Übungen nicht aufgeschrieben.</source>
        <extracomment>%1 is the record file&apos;s name, %2 its folder.</extracomment>
        <translation>Het voortgangsbestand “%1” in de map “%2” is beschadigd of hoort niet bij Tamblo, maar kan niet worden hernoemd. Tamblo laat het ongewijzigd; deze keer worden de sommen niet bijgehouden.</translation>
    </message>
    <message>
        <source>Der Lernstand in „%1“ stammt von einer neueren Tamblo-Version. Diese Version lässt ihn unverändert; diesmal werden die Übungen nicht aufgeschrieben. Bitte Tamblo aktualisieren.</source>
        <extracomment>%1 is the record file&apos;s path.</extracomment>
        <translation>De voortgang in “%1” komt van een nieuwere versie van Tamblo. Deze versie laat hem ongewijzigd; deze keer worden de sommen niet bijgehouden. Tamblo moet worden bijgewerkt.</translation>
    </message>
    <message>
        <source>Tamblo kann den Lernstand nicht speichern, weil der SQLite-Treiber von Qt fehlt (Debian-Paket libqt6sql6-sqlite). Du kannst weiter üben, aber diesmal werden die Übungen nicht aufgeschrieben.</source>
        <extracomment>A part of Qt is not installed; the Debian package&apos;s name stays as it is. Read by the child practising: informal &quot;you&quot;.</extracomment>
        <translation>Tamblo kan de voortgang niet opslaan, omdat het SQLite-stuurprogramma van Qt ontbreekt (Debian-pakket libqt6sql6-sqlite). Je kunt verder oefenen, maar deze keer worden de sommen niet bijgehouden.</translation>
    </message>
    <message>
        <source>Der Lernstand in „%1“ lässt sich nicht lesen.</source>
        <extracomment>%1 is the record file&apos;s path.</extracomment>
        <translation>De voortgang in “%1” kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Die Lernstand-Datei „%1“ hat sich beim Schreiben als beschädigt gezeigt. Diesmal werden keine Übungen mehr aufgeschrieben; beim nächsten Start prüft Tamblo die Datei und legt sie, wenn nötig, beiseite.</source>
        <extracomment>%1 is the record file&apos;s path.</extracomment>
        <translation>Het voortgangsbestand “%1” bleek bij het schrijven beschadigd te zijn. Deze keer worden er geen sommen meer bijgehouden; bij de volgende start controleert Tamblo het bestand en zet het zo nodig opzij.</translation>
    </message>
    <message>
        <source>Tamblo kann den Lernstand in „%1“ nicht speichern (%2). Du kannst weiter üben, aber diesmal werden die Übungen nicht aufgeschrieben.</source>
        <extracomment>%1 is the record file&apos;s path, %2 SQLite&apos;s own message (in English). Read by the child practising: informal &quot;you&quot;.</extracomment>
        <translation>Tamblo kan de voortgang in “%1” niet opslaan (%2). Je kunt verder oefenen, maar deze keer worden de sommen niet bijgehouden.</translation>
    </message>
    <message>
        <source>Der Lernstand in „%1“ ist gerade von einem anderen Tamblo belegt. Deine Übungen werden aufgeschrieben, sobald er wieder frei ist.</source>
        <extracomment>%1 is the record file&apos;s path; another Tamblo (a second window) is writing to it. Read by the child practising: informal &quot;you&quot;.</extracomment>
        <translation>De voortgang in “%1” wordt nu door een andere Tamblo gebruikt. Je sommen worden bijgehouden zodra het bestand weer vrij is.</translation>
    </message>
</context>
<context>
    <name>Lernstandstart</name>
    <message>
        <source>Das Fenster braucht eine grafische Anzeige (X11 oder Wayland) und konnte keine öffnen. Ohne Anzeige schreibt „tamblo-lernstand --csv“ den Lernstand als CSV.</source>
        <extracomment>On the terminal; „tamblo-lernstand --csv“ is a command and stays as it is.</extracomment>
        <translation>Het venster heeft een grafisch scherm (X11 of Wayland) nodig en kon er geen openen. Zonder scherm schrijft “tamblo-lernstand --csv” de voortgang als CSV.</translation>
    </message>
    <message>
        <source>Das Programm konnte nicht starten.</source>
        <extracomment>On the terminal: the window could not open, for a reason other than a missing display.</extracomment>
        <translation>Het programma kon niet starten.</translation>
    </message>
    <message>
        <source>Zeigt zuerst den Lernstand von NAME; mit --csv nur dessen Übungen.</source>
        <extracomment>--help: the option --lernende NAME. NAME must read as the value&apos;s name below.</extracomment>
        <translation>Toont eerst de voortgang van NAAM; met --csv alleen de sommen van NAAM.</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>--help: the value of --lernende, a learner&apos;s name; in capitals.</extracomment>
        <translation>NAAM</translation>
    </message>
    <message>
        <source>Zeigt zuerst diesen Zeitraum: woche (Vorgabe), monat oder alles.</source>
        <extracomment>--help: the option --zeitraum ZEITRAUM. The values woche, monat and alles are words of the command line and stay as they are.</extracomment>
        <translation>Toont eerst deze periode: woche (standaard), monat of alles.</translation>
    </message>
    <message>
        <source>ZEITRAUM</source>
        <extracomment>--help: the value of --zeitraum, a span; in capitals.</extracomment>
        <translation>PERIODE</translation>
    </message>
    <message>
        <source>Schreibt den Lernstand als CSV (UTF-8, Semikolon, ohne Byte-Order-Mark) auf die Standardausgabe, ohne Fenster: alle Lernenden, wenn --lernende fehlt.</source>
        <extracomment>--help: the option --csv; --lernende stays as it is.</extracomment>
        <translation>Schrijft de voortgang als CSV (UTF-8, puntkomma, zonder byte-order mark) naar de standaarduitvoer, zonder venster: alle leerlingen als --lernende ontbreekt.</translation>
    </message>
    <message>
        <source>Liest den Lernstand aus PFAD statt aus der Datei im Datenordner (~/.local/share/tamblo/lernstand.sqlite).</source>
        <extracomment>--help: the option --datei PFAD. PFAD must read as the value&apos;s name below; the path in brackets stays as it is.</extracomment>
        <translation>Leest de voortgang uit PAD in plaats van uit het bestand in de datamap (~/.local/share/tamblo/lernstand.sqlite).</translation>
    </message>
    <message>
        <source>PFAD</source>
        <extracomment>--help: the value of --datei, a file&apos;s path; in capitals.</extracomment>
        <translation>PAD</translation>
    </message>
    <message>
        <source>Zeigt den Lernstand der Klassen auf dem Server der Schule, mit der Anmeldung der Lehrkraft (siehe man tamblo-klassenraum-einrichten).</source>
        <extracomment>--help: the option --klassen, for teachers; &quot;man tamblo-klassenraum-einrichten&quot; is a command and stays as it is.</extracomment>
        <translation>Toont de voortgang van de klassen op de server van de school, met de aanmelding van de leerkracht (zie man tamblo-klassenraum-einrichten).</translation>
    </message>
    <message>
        <source>Mit --klassen: der Dienst aus pg_service.conf; sonst der aus /etc/tamblo/klassenraum.conf oder PGSERVICE.</source>
        <extracomment>--help: the option --dienst NAME, a PostgreSQL service; the option, file names and PGSERVICE stay as they are.</extracomment>
        <translation>Met --klassen: de service uit pg_service.conf; anders die uit /etc/tamblo/klassenraum.conf of PGSERVICE.</translation>
    </message>
    <message>
        <source>Spricht die Sprache CODE (de, en, fr, nl, it oder es) statt der des Desktops; einen anderen Code lehnt es ab (Status 2).</source>
        <extracomment>--help: the option --sprache CODE; the codes stay as they are.</extracomment>
        <translation>Spreekt de taal CODE (de, en, fr, nl, it of es) in plaats van die van het bureaublad; een andere code weigert het (status 2).</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe.</source>
        <extracomment>--help: the option --help.</extracomment>
        <translation>Toont deze help.</translation>
    </message>
    <message>
        <source>Zeigt die Version.</source>
        <extracomment>--help: the option --version.</extracomment>
        <translation>Toont de versie.</translation>
    </message>
    <message>
        <source>Aufruf: %1 [Optionen]

Zeigt den Lernstand aus Tamblo: wie viele Übungen, wie viele richtig,
wie schnell, welche Fehler, für diese Woche, diesen Monat oder alles.

Optionen:
</source>
        <extracomment>The head of --help: %1 is the program&apos;s name, tamblo-lernstand. Keep the line breaks: lines of at most 78 characters, an empty line before &quot;Optionen:&quot;.</extracomment>
        <translation>Gebruik: %1 [opties]

Toont de voortgang uit Tamblo: hoeveel sommen, hoeveel goed, hoe snel,
welke fouten, voor deze week, deze maand of alles.

Opties:
</translation>
    </message>
    <message>
        <source>
Dazu gelten die allgemeinen Optionen von Qt, etwa -style Fusion.
</source>
        <extracomment>The end of --help; &quot;-style Fusion&quot; is an option and stays as it is. Keep the line breaks.</extracomment>
        <translation>
Daarnaast gelden de algemene opties van Qt, bijvoorbeeld -style Fusion.
</translation>
    </message>
    <message>
        <source>Von „%1“ ist kein Lernstand aufgeschrieben.</source>
        <extracomment>On the terminal; %1 is the name given with --lernende.</extracomment>
        <translation>Van “%1” is geen voortgang genoteerd.</translation>
    </message>
    <message>
        <source>Die Standardausgabe lässt sich nicht beschreiben.</source>
        <extracomment>On the terminal: the CSV could not be written to standard output.</extracomment>
        <translation>Er kan niet naar de standaarduitvoer worden geschreven.</translation>
    </message>
    <message>
        <source>Der Lernstand ließ sich nicht vollständig ausgeben.</source>
        <extracomment>On the terminal: the CSV written to standard output is incomplete.</extracomment>
        <translation>De voortgang kon niet volledig worden weggeschreven.</translation>
    </message>
    <message>
        <source>Unbekannte Option „%1“. „%2 --help“ zeigt, was es gibt.</source>
        <extracomment>On the terminal: %1 is the option given, %2 the program&apos;s name (tamblo-lernstand); &quot;%2 --help&quot; is a command.</extracomment>
        <translation>Onbekende optie “%1”. “%2 --help” laat zien wat er kan.</translation>
    </message>
    <message>
        <source>Die Kommandozeile stimmt nicht (%1). „%2 --help“ zeigt, was es gibt.</source>
        <extracomment>On the terminal: %1 is Qt&apos;s message on what is wrong, %2 the program&apos;s name (tamblo-lernstand); &quot;%2 --help&quot; is a command.</extracomment>
        <translation>De opdrachtregel klopt niet (%1). “%2 --help” laat zien wat er kan.</translation>
    </message>
    <message>
        <source>Unerwartetes Argument „%1“. „%2 --help“ zeigt, was es gibt.</source>
        <extracomment>On the terminal: %1 is the argument given, %2 the program&apos;s name (tamblo-lernstand); &quot;%2 --help&quot; is a command.</extracomment>
        <translation>Onverwacht argument “%1”. “%2 --help” laat zien wat er kan.</translation>
    </message>
    <message>
        <source>Unbekannter Zeitraum „%1“: möglich sind woche, monat und alles.</source>
        <extracomment>On the terminal: %1 is the span given with --zeitraum. woche, monat and alles are words of the command line and stay as they are.</extracomment>
        <translation>Onbekende periode “%1”: mogelijk zijn woche, monat en alles.</translation>
    </message>
    <message>
        <source>Das Klassenfenster fehlt in diesem Programm.</source>
        <extracomment>On the terminal: this build of the program has no class window.</extracomment>
        <translation>Dit programma heeft geen klassenvenster.</translation>
    </message>
</context>
<context>
    <name>Lernstandtexte</name>
    <message>
        <source>d.M.yyyy</source>
        <translation>d-M-yyyy</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>%1: keine Übungen</source>
        <extracomment>%1 is the span before: &quot;Woche davor&quot; or &quot;Monat davor&quot;.</extracomment>
        <translation>%1: geen sommen</translation>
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
        <translation>d-M</translation>
    </message>
    <message>
        <source>MMM yyyy</source>
        <translation>MMM yyyy</translation>
    </message>
    <message>
        <source>Übungen pro Tag</source>
        <extracomment>The title of the chart of exercises per day.</extracomment>
        <translation>Sommen per dag</translation>
    </message>
    <message>
        <source>Übungen pro Woche (ab Montag)</source>
        <extracomment>The title of the chart of exercises per week; its labels name each week&apos;s Monday.</extracomment>
        <translation>Sommen per week (vanaf maandag)</translation>
    </message>
    <message>
        <source>Übungen pro Monat</source>
        <extracomment>The title of the chart of exercises per month.</extracomment>
        <translation>Sommen per maand</translation>
    </message>
    <message>
        <source>stimmt</source>
        <extracomment>The change given was right.</extracomment>
        <translation>klopt</translation>
    </message>
    <message>
        <source>%1 zu viel</source>
        <extracomment>%1 is an amount (&quot;0,5 €&quot;): the change given was that much too much.</extracomment>
        <translation>%1 te veel</translation>
    </message>
    <message>
        <source>%1 zu wenig</source>
        <extracomment>%1 is an amount (&quot;0,05 €&quot;): the change given was that much too little.</extracomment>
        <translation>%1 te weinig</translation>
    </message>
    <message>
        <source>nichts</source>
        <extracomment>Read out and shown in place of the pieces laid: no piece at all.</extracomment>
        <translation>niets</translation>
    </message>
    <message>
        <source>%1: %2 bis %3</source>
        <extracomment>The span shown: %1 is its name (&quot;Diese Woche&quot;), %2 its first day, %3 its last day (&quot;Mo 14.12.2026&quot;).</extracomment>
        <translation>%1: %2 tot en met %3</translation>
    </message>
    <message>
        <source>%1 hat in dieser Woche noch nicht geübt. Unter „Zeitraum“ lässt sich „Dieser Monat“ oder „Alles“ wählen.</source>
        <extracomment>%1 is the learner&apos;s name. „Zeitraum“, „Dieser Monat“ and „Alles“ must read as the window&apos;s label of the span and the names of the spans read.</extracomment>
        <translation>%1 heeft deze week nog niet geoefend. Onder “Periode” kun je “Deze maand” of “Alles” kiezen.</translation>
    </message>
    <message>
        <source>%1 hat in diesem Monat noch nicht geübt. Unter „Zeitraum“ lässt sich „Alles“ wählen.</source>
        <extracomment>%1 is the learner&apos;s name. „Zeitraum“ and „Alles“ must read as the window&apos;s label of the span and the name of the span read.</extracomment>
        <translation>%1 heeft deze maand nog niet geoefend. Onder “Periode” kun je “Alles” kiezen.</translation>
    </message>
    <message>
        <source>Von %1 ist noch keine Übung aufgeschrieben.</source>
        <extracomment>%1 is the learner&apos;s name.</extracomment>
        <translation>Van %1 is nog geen som genoteerd.</translation>
    </message>
    <message>
        <source>Für „Alles“ gibt es keinen Zeitraum davor, mit dem sich die Zahlen vergleichen ließen.</source>
        <extracomment>„Alles“ must read as the name of that span (&quot;all of it&quot;).</extracomment>
        <translation>Voor “Alles” is er geen periode ervoor waarmee de getallen te vergelijken zijn.</translation>
    </message>
    <message>
        <source>Hier ist noch nichts zu sehen: Sobald mit Tamblo geübt wird, steht hier, wie es läuft.</source>
        <extracomment>Shown to parents and teachers while the record holds no learner at all.</extracomment>
        <translation>Hier is nog niets te zien: zodra er met Tamblo wordt geoefend, staat hier hoe het gaat.</translation>
    </message>
    <message>
        <source>an 1 Tag</source>
        <extracomment>Under the count of exercises: all of them on one day.</extracomment>
        <translation>op 1 dag</translation>
    </message>
    <message>
        <source>an %1 Tagen</source>
        <extracomment>Under the count of exercises: on %1 days (2 or more, or 0).</extracomment>
        <translation>op %1 dagen</translation>
    </message>
    <message>
        <source>Übungen</source>
        <extracomment>The title of a figure: how many exercises were done.</extracomment>
        <translation>Sommen</translation>
    </message>
    <message>
        <source>Richtig</source>
        <extracomment>The title of a figure: the share of exercises done right.</extracomment>
        <translation>Goed</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <extracomment>Under the share right: %1 exercises right out of %2.</extracomment>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Zeit pro Übung</source>
        <extracomment>The title of a figure: the mean time an exercise took.</extracomment>
        <translation>Tijd per som</translation>
    </message>
    <message>
        <source>im Mittel</source>
        <extracomment>Under the time per exercise: it is the mean.</extracomment>
        <translation>gemiddeld</translation>
    </message>
    <message>
        <source>Mit den wenigsten Stücken</source>
        <extracomment>The title of a figure: the share of right exercises given with the fewest pieces.</extracomment>
        <translation>Met de minste stukken</translation>
    </message>
    <message>
        <source>%1 von %2 richtigen</source>
        <extracomment>Under the share with the fewest pieces: %1 out of %2 right exercises.</extracomment>
        <translation>%1 van %2 goede</translation>
    </message>
    <message>
        <source>1–9 ct</source>
        <extracomment>A size of error: the change was off by 1 to 9 cents.</extracomment>
        <translation>1–9 ct</translation>
    </message>
    <message>
        <source>10–99 ct</source>
        <extracomment>A size of error: the change was off by 10 to 99 cents.</extracomment>
        <translation>10–99 ct</translation>
    </message>
    <message>
        <source>ab %1</source>
        <extracomment>A size of error: the change was off by %1 (one euro, &quot;1 €&quot;) or more.</extracomment>
        <translation>vanaf %1</translation>
    </message>
    <message>
        <source>%1 × zu wenig, %2 × zu viel</source>
        <extracomment>The errors of the span before: %1 times too little change, %2 times too much.</extracomment>
        <translation>%1 × te weinig, %2 × te veel</translation>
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
        <translation>Level %1 · rekening %2 · betaald met %3 · wisselgeld %4</translation>
    </message>
    <message>
        <source>%1: %2. Level %3, Rechnung %4, bezahlt mit %5, Rückgeld %6. gelegt: %7; am wenigsten: %8</source>
        <extracomment>A wrong exercise read out: %1 is when, %2 the verdict (&quot;0,5 € zu viel&quot;), %3 the level, %4 the invoice, %5 the amount paid with, %6 the change due, %7 the pieces laid and %8 the fewest pieces for that change, each as &quot;2 Euro, 50 Cent&quot;.</extracomment>
        <translation>%1: %2. Level %3, rekening %4, betaald met %5, wisselgeld %6. gelegd: %7; minste stukken: %8</translation>
    </message>
    <message>
        <source>gelegt:</source>
        <extracomment>Before the pieces a learner laid in a wrong exercise.</extracomment>
        <translation>gelegd:</translation>
    </message>
    <message>
        <source>am wenigsten:</source>
        <extracomment>Before the fewest pieces for that change.</extracomment>
        <translation>minste stukken:</translation>
    </message>
    <message>
        <source>Erstellt am %1 um %2 Uhr mit Tamblo</source>
        <extracomment>Under a report&apos;s heading: %1 is the date (14.12.2026), %2 the time (15:30).</extracomment>
        <translation>Gemaakt op %1 om %2 uur met Tamblo</translation>
    </message>
</context>
<context>
    <name>Lernstandvomserver</name>
    <message>
        <source>Für die Kopie des Lernstands ließ sich kein Ordner anlegen.</source>
        <extracomment>The learner&apos;s record is copied from the school&apos;s server into a folder of the teacher&apos;s computer; that folder could not be made.</extracomment>
        <translation>Voor de kopie van de voortgang kon geen map worden aangemaakt.</translation>
    </message>
    <message>
        <source>Lernstand von %1, Klasse %2 – Tamblo</source>
        <extracomment>The title of one learner&apos;s window opened from the class window: %1 is the learner&apos;s name, %2 the class&apos;s name (&quot;4a&quot;).</extracomment>
        <translation>Voortgang van %1, klas %2 – Tamblo</translation>
    </message>
    <message>
        <source>Der Lernstand ließ sich nicht lesen.</source>
        <translation>De voortgang kon niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>Programmsprache</name>
    <message>
        <source>%2 spricht die Sprache „%1“ nicht. Es spricht: %3.</source>
        <extracomment>On standard error, for --sprache with a code the program does not speak. %1 the code as given, %2 the program (&quot;tamblo&quot;), %3 the codes it speaks (&quot;de, en, fr&quot;).</extracomment>
        <translation>%2 spreekt de taal „%1” niet. Het spreekt: %3.</translation>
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
    <name>SoGehts</name>
    <message>
        <source>%1 ct</source>
        <translation>%1 ct</translation>
    </message>
    <message>
        <source>Passend bezahlt: Es gibt kein Rückgeld.</source>
        <translation>Gepast betaald: er is geen wisselgeld.</translation>
    </message>
    <message>
        <source>Der Kunde gibt %1 dazu. Zähle von %2 bis %3.</source>
        <translation>De klant geeft %1 erbij. Tel van %2 tot %3.</translation>
    </message>
    <message>
        <source>%1 + %2 = %3</source>
        <translation>%1 + %2 = %3</translation>
    </message>
    <message>
        <source>%1 und %2 sind %3.</source>
        <translation>%1 en %2 is %3.</translation>
    </message>
    <message>
        <source>Das Rückgeld ist %1. Jetzt du!</source>
        <translation>Het wisselgeld is %1. Nu jij!</translation>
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
    <message>
        <source>Dein Lernstand kann nicht gespeichert werden: Ein Teil von Tamblo (%1) gehört zu einer anderen Version (%2). Du kannst weiter üben, aber deine Übungen werden nicht aufgeschrieben.</source>
        <translation>Je voortgang kan niet worden opgeslagen: een deel van Tamblo (%1) hoort bij een andere versie (%2). Je kunt verder oefenen, maar je sommen worden niet bijgehouden.</translation>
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
    <name>TGeldflaechen</name>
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
    <name>TKindaktionen</name>
    <message>
        <source>Daten von %1 %2.%3</source>
        <extracomment>The file name offered for a child&apos;s data: %1 the child and class (&quot;Mia 4a&quot;), %2 today (2027-01-04), %3 the extension (&quot;csv&quot;, &quot;pdf&quot;).</extracomment>
        <translation>Gegevens van %1 %2.%3</translation>
    </message>
    <message>
        <source>Daten von %1 als %2 speichern</source>
        <extracomment>The save dialog&apos;s title; %1 is the child&apos;s name, %2 the file format (CSV, PDF).</extracomment>
        <translation>Gegevens van %1 opslaan als %2</translation>
    </message>
    <message>
        <source>%1-Dateien (*.%2)</source>
        <extracomment>The save dialog&apos;s filter: %1 the format (CSV, PDF), %2 its extension; &quot;(*.%2)&quot; stays.</extracomment>
        <translation>%1-bestanden (*.%2)</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ließ sich nicht schreiben.</source>
        <translation>Het bestand „%1” kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>Tamblo fragt den Server der Schule …</source>
        <extracomment>Shown while the window waits for the school&apos;s server.</extracomment>
        <translation>Tamblo vraagt het de server van de school …</translation>
    </message>
    <message>
        <source>Daten von %1, Klasse %2</source>
        <extracomment>The PDF&apos;s title; %1 the child&apos;s name, %2 the class.</extracomment>
        <translation>Gegevens van %1, klas %2</translation>
    </message>
    <message>
        <source>Die Daten von %1 stehen in „%2“.</source>
        <translation>De gegevens van %1 staan in „%2”.</translation>
    </message>
    <message>
        <source>Wie viele Übungen %1 hat, lässt sich nicht lesen.</source>
        <extracomment>%1 is the child&apos;s name.</extracomment>
        <translation>Hoeveel oefeningen %1 heeft, kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>%1 aus der Klasse %2 mit der einen Übung vom Server der Schule löschen?</source>
        <extracomment>The question before deleting a child: %1 its name, %2 the class (&quot;4a&quot;), %3 how many exercises go with it.</extracomment>
        <translation>%1 uit klas %2 met die ene oefening van de server van de school verwijderen?</translation>
    </message>
    <message>
        <source>%1 aus der Klasse %2 mit allen %3 Übungen vom Server der Schule löschen?</source>
        <translation>%1 uit klas %2 met alle %3 oefeningen van de server van de school verwijderen?</translation>
    </message>
    <message>
        <source>Kind löschen</source>
        <translation>Kind verwijderen</translation>
    </message>
    <message>
        <source>Das lässt sich nicht rückgängig machen. Die Rechner der Räume vergessen die Übungen, die sie noch nicht geschickt haben.</source>
        <extracomment>Under the question: what deleting means.</extracomment>
        <translation>Dit kan niet ongedaan worden gemaakt. De computers van de lokalen vergeten de oefeningen die ze nog niet hebben verstuurd.</translation>
    </message>
    <message>
        <source>Löschen</source>
        <extracomment>The button that deletes the child.</extracomment>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>%1 wurde nicht gelöscht: %2</source>
        <extracomment>%1 is the child&apos;s name, %2 the reason.</extracomment>
        <translation>%1 is niet verwijderd: %2</translation>
    </message>
    <message>
        <source>%1 ist mit %3 Übungen aus der Klasse %2 gelöscht.</source>
        <extracomment>%1 the child&apos;s name, %2 the class, %3 how many exercises went.</extracomment>
        <translation>%1 is met %3 oefeningen uit klas %2 verwijderd.</translation>
    </message>
    <message>
        <source>Einträge des Servers, die keinen Sinn ergaben und darin fehlen: %1.</source>
        <extracomment>After saving a child&apos;s data: %1 rows on the server made no sense and were left out.</extracomment>
        <translation>Regels op de server die geen zin hadden en hierin ontbreken: %1.</translation>
    </message>
</context>
<context>
    <name>TKlassenKoennen</name>
    <message>
        <source>Gezielt üben in der Klasse</source>
        <extracomment>The screen reader&apos;s name of the switch of aimed practice for a whole class.</extracomment>
        <translation>Gericht oefenen in de klas</translation>
    </message>
    <message>
        <source>Die Kinder bekommen dann mehr Übungen zu dem, was bei ihnen noch nicht sitzt. Wer im eigenen Lernstand selbst gewählt hat, behält seine Wahl. Die Rechner im Raum übernehmen es, sobald „Wer übt?“ das nächste Mal erscheint.</source>
        <extracomment>Under the switch of aimed practice for a class.</extracomment>
        <translation>De kinderen krijgen dan meer sommen over wat er bij hen nog niet in zit. Wie in de eigen voortgang zelf heeft gekozen, houdt die keuze. De computers in het lokaal nemen het over zodra „Wie oefent?” de volgende keer verschijnt.</translation>
    </message>
    <message>
        <source>Schritt</source>
        <extracomment>Columns of the class&apos;s skills: the step of counting up (or a child under it), in how many children it sits, how well, and the answers.</extracomment>
        <translation>Stap</translation>
    </message>
    <message>
        <source>Sitzt bei</source>
        <translation>Zit er in bij</translation>
    </message>
    <message>
        <source>Wie gut</source>
        <translation>Hoe goed</translation>
    </message>
    <message>
        <source>Antworten</source>
        <translation>Antwoorden</translation>
    </message>
    <message>
        <source>Was in der Klasse schon sitzt</source>
        <extracomment>The screen reader&apos;s name of the tree of the class&apos;s skills and its children.</extracomment>
        <translation>Wat er in de klas al in zit</translation>
    </message>
    <message>
        <source>Jeder Schritt mit den Kindern, bei denen er noch nicht sitzt.</source>
        <extracomment>The screen reader&apos;s description of that tree.</extracomment>
        <translation>Elke stap met de kinderen bij wie hij er nog niet in zit.</translation>
    </message>
    <message>
        <source>Was in der Klasse sitzt, lässt sich nicht lesen: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Wat er in de klas in zit, kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>Klasse %1</source>
        <extracomment>A class&apos;s name as the head of its skills in the tree (&quot;Klasse 4a&quot;).</extracomment>
        <translation>Klas %1</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <extracomment>In how many children of the class a step sits: in %1 of its %2 children.</extracomment>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>&amp;Gezielt üben in der Klasse %1</source>
        <extracomment>The switch of aimed practice for one class; %1 is the class&apos;s name (&quot;4a&quot;).</extracomment>
        <translation>Gericht &amp;oefenen in klas %1</translation>
    </message>
    <message>
        <source>&amp;Gezielt üben in der Klasse</source>
        <translation>Gericht &amp;oefenen in de klas</translation>
    </message>
    <message>
        <source>Oben eine Klasse wählen, um es für sie ein- oder auszuschalten.</source>
        <extracomment>Why the switch of aimed practice is off with every class shown.</extracomment>
        <translation>Kies hierboven een klas om het voor die klas aan of uit te zetten.</translation>
    </message>
    <message>
        <source>In der Klasse %1 wird jetzt gezielt geübt.</source>
        <translation>In klas %1 wordt nu gericht geoefend.</translation>
    </message>
    <message>
        <source>In der Klasse %1 wird jetzt nicht mehr gezielt geübt.</source>
        <translation>In klas %1 wordt niet meer gericht geoefend.</translation>
    </message>
    <message>
        <source>Gezieltes Üben in der Klasse %1 ließ sich nicht umstellen: %2</source>
        <extracomment>%1 is the class&apos;s name, %2 the reason.</extracomment>
        <translation>Gericht oefenen in klas %1 kon niet worden omgezet: %2</translation>
    </message>
</context>
<context>
    <name>TKlassenfenster</name>
    <message>
        <source>Klassen-Lernstand – Tamblo</source>
        <extracomment>The title of the teacher&apos;s window of a class&apos;s progress.</extracomment>
        <translation>Voortgang van de klas – Tamblo</translation>
    </message>
    <message>
        <source>Klasse</source>
        <extracomment>The screen reader&apos;s name of the choice of class (a school class).</extracomment>
        <translation>Klas</translation>
    </message>
    <message>
        <source>&amp;Klasse:</source>
        <translation>&amp;Klas:</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <extracomment>The screen reader&apos;s name of the choice of span (this week, this month, all).</extracomment>
        <translation>Periode</translation>
    </message>
    <message>
        <source>&amp;Zeitraum:</source>
        <translation>&amp;Periode:</translation>
    </message>
    <message>
        <source>Klassenliste &amp;einlesen…</source>
        <extracomment>Reads a list of names and classes from a CSV file onto the school&apos;s server.</extracomment>
        <translation>Klassenlijst &amp;inlezen…</translation>
    </message>
    <message>
        <source>Lernende der Klasse</source>
        <extracomment>The screen reader&apos;s name of the table of the class&apos;s learners.</extracomment>
        <translation>Leerlingen van de klas</translation>
    </message>
    <message>
        <source>Eingabe oder Doppelklick zeigt den ganzen Lernstand.</source>
        <extracomment>The screen reader&apos;s description of the table: the Enter key or a double click on a learner opens that learner&apos;s whole progress.</extracomment>
        <translation>Enter of dubbelklikken toont de hele voortgang.</translation>
    </message>
    <message>
        <source>&amp;Tabelle</source>
        <extracomment>A tab: the class as a table.</extracomment>
        <translation>&amp;Tabel</translation>
    </message>
    <message>
        <source>&amp;Diagramme</source>
        <extracomment>A tab: the class as charts.</extracomment>
        <translation>&amp;Grafieken</translation>
    </message>
    <message>
        <source>Lernstand &amp;ansehen</source>
        <extracomment>Opens the whole progress of the learner chosen in the table.</extracomment>
        <translation>Voortgang &amp;bekijken</translation>
    </message>
    <message>
        <source>Als &amp;CSV speichern…</source>
        <extracomment>Saves the classes shown as a CSV file or a PDF report.</extracomment>
        <translation>Opslaan als &amp;CSV…</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern…</source>
        <translation>Opslaan als P&amp;DF…</translation>
    </message>
    <message>
        <source>Schl&amp;ießen</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv);;Alle Dateien (*)</source>
        <translation>CSV-bestanden (*.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Klassenliste einlesen</source>
        <extracomment>The file dialog&apos;s filters; &quot;(*.csv)&quot;, &quot;;;&quot; and &quot;(*)&quot; stay as they are.
----------
%1 is the file&apos;s path.
----------
%1 is the reason.</extracomment>
        <translation>Klassenlijst inlezen</translation>
    </message>
    <message>
        <source>Klasse %1 %2.%3</source>
        <extracomment>The file name offered when saving: %1 is the class&apos;s name (&quot;4a&quot;), %2 today&apos;s date (2026-12-14), %3 the file name extension (&quot;csv&quot;, &quot;pdf&quot;).</extracomment>
        <translation>Klas %1 %2.%3</translation>
    </message>
    <message>
        <source>Die Klassen lassen sich nicht lesen: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>De klassen kunnen niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>Die Klasse lässt sich nicht lesen: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>De klas kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>In der Klasse %1 steht noch niemand. „Klassenliste einlesen“ trägt die Namen ein.</source>
        <extracomment>%1 is the class&apos;s name (&quot;4a&quot;). „Klassenliste einlesen“ must read as the button &quot;Klassenliste &amp;einlesen…&quot;.</extracomment>
        <translation>In klas %1 staat nog niemand. “Klassenlijst inlezen” zet de namen erin.</translation>
    </message>
    <message>
        <source>Als %1 speichern</source>
        <extracomment>%1 is the file format: CSV or PDF.</extracomment>
        <translation>Opslaan als %1</translation>
    </message>
    <message>
        <source>Klasse als %1 speichern</source>
        <extracomment>The save dialog&apos;s title; %1 is the file format: CSV or PDF.</extracomment>
        <translation>Klas opslaan als %1</translation>
    </message>
    <message>
        <source>%1-Dateien (*.%2)</source>
        <extracomment>The save dialog&apos;s filter: %1 is the file format (CSV, PDF), %2 its extension (csv, pdf); &quot;(*.%2)&quot; stays as it is.</extracomment>
        <translation>%1-bestanden (*.%2)</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ließ sich nicht schreiben.%2</source>
        <extracomment>%1 is the file&apos;s path; %2 is empty or two line breaks and the reason.</extracomment>
        <translation>Het bestand “%1” kon niet worden geschreven.%2</translation>
    </message>
    <message>
        <source>Der Lernstand von %1 lässt sich nicht lesen: %2</source>
        <extracomment>%1 is the learner&apos;s name, %2 the reason.</extracomment>
        <translation>De voortgang van %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Lernstand der Klasse %1</source>
        <extracomment>The title of the class&apos;s PDF report; %1 is the class&apos;s name (&quot;4a&quot;).</extracomment>
        <translation>Voortgang van klas %1</translation>
    </message>
    <message>
        <source>„%1“ lässt sich nicht lesen.</source>
        <translation>“%1” kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Die Klassenliste wurde nicht eingelesen: %1</source>
        <translation>De klassenlijst is niet ingelezen: %1</translation>
    </message>
    <message>
        <source>1 Name neu eingetragen.</source>
        <extracomment>After reading a class list: one name was new on the server.</extracomment>
        <translation>1 nieuwe naam toegevoegd.</translation>
    </message>
    <message>
        <source>%1 Namen neu eingetragen.</source>
        <extracomment>After reading a class list: %1 names (0, or 2 and more) were new on the server.</extracomment>
        <translation>%1 nieuwe namen toegevoegd.</translation>
    </message>
    <message>
        <source>Tamblo fragt den Server der Schule …</source>
        <extracomment>Shown while the window waits for the school&apos;s server.</extracomment>
        <translation>Tamblo vraagt de server van de school …</translation>
    </message>
    <message>
        <source>Neu lesen</source>
        <extracomment>Reads everything again from the school&apos;s server; F5 does the same.</extracomment>
        <translation>Opnieuw lezen</translation>
    </message>
    <message>
        <source>Liest alles neu vom Server der Schule (F5).</source>
        <translation>Leest alles opnieuw van de server van de school (F5).</translation>
    </message>
    <message>
        <source>Daten des Ki&amp;ndes</source>
        <translation>Gegevens van het ki&amp;nd</translation>
    </message>
    <message>
        <source>Alles, was der Server zu diesem Kind speichert, für die Eltern.</source>
        <translation>Alles wat de server van dit kind bewaart, voor de ouders.</translation>
    </message>
    <message>
        <source>Als CSV speichern…</source>
        <extracomment>In the menu of a child&apos;s data.</extracomment>
        <translation>Opslaan als CSV…</translation>
    </message>
    <message>
        <source>Als PDF speichern…</source>
        <translation>Opslaan als PDF…</translation>
    </message>
    <message>
        <source>Kind &amp;löschen…</source>
        <extracomment>Deletes the chosen learner with every exercise of hers, after a question.</extracomment>
        <translation>Kind &amp;verwijderen…</translation>
    </message>
    <message>
        <source>Der Server der Schule antwortet nicht. „Neu lesen“ (F5) fragt ihn wieder.</source>
        <extracomment>The school&apos;s server gave no answer in time. „Neu lesen“ is the button of that name.</extracomment>
        <translation>De server van de school antwoordt niet. „Opnieuw lezen” (F5) vraagt het nog eens.</translation>
    </message>
    <message>
        <source>Ihnen ist auf dem Server noch keine Klasse zugeordnet. Die Administration ordnet Ihnen Klassen zu, oder „Klassenliste einlesen“ legt eine an.</source>
        <extracomment>The teacher teaches no class on the server yet. „Klassenliste einlesen“ must read as the button &quot;Klassenliste &amp;einlesen…&quot;.</extracomment>
        <translation>Op de server is u nog geen klas toegewezen. De administratie wijst u klassen toe, of „Klassenlijst inlezen” maakt er een aan.</translation>
    </message>
    <message>
        <source>Im Lernstand von %1 fehlen Einträge des Servers, die keinen Sinn ergeben: %2.</source>
        <translation>In de voortgang van %1 ontbreken regels van de server die geen zin hebben: %2.</translation>
    </message>
    <message>
        <source>Einträge des Servers, die keinen Sinn ergaben und in der Datei fehlen: %1.</source>
        <extracomment>After saving the class&apos;s CSV: %1 rows made no sense and were left out.</extracomment>
        <translation>Regels op de server die geen zin hadden en in het bestand ontbreken: %1.</translation>
    </message>
    <message>
        <source>&amp;Was schon sitzt</source>
        <extracomment>A tab: the steps of counting up that sit in the class&apos;s children, and those that do not yet.</extracomment>
        <translation>&amp;Wat er al in zit</translation>
    </message>
</context>
<context>
    <name>TKlassenimport</name>
    <message>
        <source>Klassenliste einlesen</source>
        <extracomment>The title of the preview of a class list read from a CSV file.</extracomment>
        <translation>Klassenlijst inlezen</translation>
    </message>
    <message>
        <source>Aus „%1“ wird dieser Name eingelesen:</source>
        <extracomment>Above the one name read; %1 is the file&apos;s name.</extracomment>
        <translation>Uit “%1” wordt deze naam ingelezen:</translation>
    </message>
    <message>
        <source>Aus „%1“ werden diese %2 Namen eingelesen:</source>
        <extracomment>Above the names read; %1 is the file&apos;s name, %2 how many names (0, or 2 and more).</extracomment>
        <translation>Uit “%1” worden deze %2 namen ingelezen:</translation>
    </message>
    <message>
        <source>Namen, die eingelesen werden</source>
        <extracomment>The screen reader&apos;s name of the table of names to be read.</extracomment>
        <translation>Namen die worden ingelezen</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The columns of the preview: the learner&apos;s name and the school class (&quot;4a&quot;).</extracomment>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Klas</translation>
    </message>
    <message>
        <source>Diese Zeilen werden nicht eingelesen:</source>
        <translation>Deze regels worden niet ingelezen:</translation>
    </message>
    <message>
        <source>Zeilen, die nicht eingelesen werden</source>
        <extracomment>The screen reader&apos;s name of the list of lines that are not read.</extracomment>
        <translation>Regels die niet worden ingelezen</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <extracomment>A line of the file that is not read: %1 is its number, %2 why.</extracomment>
        <translation>Regel %1: %2</translation>
    </message>
    <message>
        <source>Einlesen</source>
        <extracomment>Takes the names shown onto the school&apos;s server.</extracomment>
        <translation>Inlezen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1 (neu)</source>
        <extracomment>In the preview, after a class not yet on the server.</extracomment>
        <translation>%1 (nieuw)</translation>
    </message>
    <message>
        <source>Die Klasse „%1“ gibt es noch nicht: anlegen</source>
        <extracomment>A box in the preview: %1 is a class that is not on the school&apos;s server yet.</extracomment>
        <translation>Klas „%1” bestaat nog niet: aanmaken</translation>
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
    <message>
        <source>Kein Name beginnt mit „%1“.</source>
        <extracomment>%1 is what the child typed; no name of the class begins with it.</extracomment>
        <translation>Geen naam begint met ‘%1’.</translation>
    </message>
    <message>
        <source>Gleich geht es los. Nicht du? Dann drück Esc.</source>
        <translation>Zo meteen gaat het beginnen. Ben jij het niet? Druk dan op Esc.</translation>
    </message>
</context>
<context>
    <name>TLernstandFenster</name>
    <message>
        <source>Lernstand – Tamblo</source>
        <translation>Voortgang – Tamblo</translation>
    </message>
    <message>
        <source>&amp;Lernende:</source>
        <extracomment>The label of the choice of learner (children who practise).</extracomment>
        <translation>&amp;Leerling:</translation>
    </message>
    <message>
        <source>Lernende</source>
        <extracomment>The screen reader&apos;s name of the choice of learner.</extracomment>
        <translation>Leerling</translation>
    </message>
    <message>
        <source>&amp;Zeitraum:</source>
        <extracomment>The label of the choice of span (this week, this month, all).</extracomment>
        <translation>&amp;Periode:</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Die letzten &amp;Fehler</source>
        <extracomment>The heading of the list of the last wrong exercises.</extracomment>
        <translation>De laatste &amp;fouten</translation>
    </message>
    <message>
        <source>Die letzten Fehler</source>
        <translation>De laatste fouten</translation>
    </message>
    <message>
        <source>In diesem Zeitraum kein einziger Fehler.</source>
        <translation>In deze periode geen enkele fout.</translation>
    </message>
    <message>
        <source>Als &amp;CSV speichern…</source>
        <translation>Opslaan als &amp;CSV…</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern…</source>
        <translation>Opslaan als P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Drucken…</source>
        <translation>&amp;Afdrukken…</translation>
    </message>
    <message>
        <source>Lernstand lö&amp;schen</source>
        <extracomment>Deletes every exercise of the learner chosen, after asking.</extracomment>
        <translation>Voortgang &amp;wissen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Als CSV speichern…</source>
        <extracomment>The screen reader&apos;s name of the button &quot;Als &amp;CSV speichern…&quot;.</extracomment>
        <translation>Opslaan als CSV…</translation>
    </message>
    <message>
        <source>Als PDF speichern…</source>
        <extracomment>The screen reader&apos;s name of the button &quot;Als &amp;PDF speichern…&quot;.</extracomment>
        <translation>Opslaan als PDF…</translation>
    </message>
    <message>
        <source>Drucken…</source>
        <extracomment>The screen reader&apos;s name of the button &quot;&amp;Drucken…&quot;.</extracomment>
        <translation>Afdrukken…</translation>
    </message>
    <message>
        <source>Lernstand löschen</source>
        <extracomment>The screen reader&apos;s name of the button &quot;Lernstand lö&amp;schen&quot;.</extracomment>
        <translation>Voortgang wissen</translation>
    </message>
    <message>
        <source>Von „%1“ ist kein Lernstand aufgeschrieben.</source>
        <extracomment>%1 is the name asked for on the command line.</extracomment>
        <translation>Van “%1” is geen voortgang genoteerd.</translation>
    </message>
    <message>
        <source>Der Lernstand lässt sich gerade nicht lesen.</source>
        <translation>De voortgang kan op dit moment niet worden gelezen.</translation>
    </message>
    <message>
        <source>Lernstand %1 %2.%3</source>
        <extracomment>The file name offered when saving: %1 is the learner&apos;s name, %2 today&apos;s date (2026-12-14), %3 the file name extension (&quot;csv&quot;, &quot;pdf&quot;).</extracomment>
        <translation>Voortgang %1 %2.%3</translation>
    </message>
    <message>
        <source>Lernstand von %1</source>
        <extracomment>The title of the PDF report; %1 is the learner&apos;s name.
----------
The print job&apos;s name; %1 is the learner&apos;s name.</extracomment>
        <translation>Voortgang van %1</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <extracomment>The file dialog&apos;s filter; &quot;(*.csv)&quot; stays as it is.</extracomment>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Lernstand als CSV speichern</source>
        <translation>Voortgang opslaan als CSV</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ließ sich nicht schreiben.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Het bestand “%1” kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>Opslaan als CSV</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <extracomment>The file dialog&apos;s filter; &quot;(*.pdf)&quot; stays as it is.</extracomment>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>Lernstand als PDF speichern</source>
        <translation>Voortgang opslaan als PDF</translation>
    </message>
    <message>
        <source>Als PDF speichern</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>Lernstand drucken</source>
        <translation>Voortgang afdrukken</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Der Lernstand ließ sich nicht drucken.</source>
        <translation>De voortgang kon niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>Wirklich den ganzen Lernstand von %1 löschen?</source>
        <extracomment>The question before deleting; %1 is the learner&apos;s name.</extracomment>
        <translation>Echt de hele voortgang van %1 wissen?</translation>
    </message>
    <message>
        <source>Alle Übungen von %1 werden aus der Lernstand-Datei entfernt. Das lässt sich nicht rückgängig machen.</source>
        <extracomment>%1 is the learner&apos;s name.</extracomment>
        <translation>Alle sommen van %1 worden uit het voortgangsbestand verwijderd. Dit kan niet ongedaan worden gemaakt.</translation>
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
        <source>Der Lernstand von %1 ließ sich nicht löschen.%2</source>
        <extracomment>%1 is the learner&apos;s name; %2 is empty or two line breaks and the reason.</extracomment>
        <translation>De voortgang van %1 kon niet worden gewist.%2</translation>
    </message>
    <message>
        <source>Ü&amp;bersicht</source>
        <extracomment>The tab of the progress window with the figures of the span chosen.</extracomment>
        <translation>&amp;Overzicht</translation>
    </message>
    <message>
        <source>&amp;Was schon sitzt</source>
        <extracomment>The tab of the progress window with the skills of counting up and how well each sits.</extracomment>
        <translation>&amp;Wat er al in zit</translation>
    </message>
    <message>
        <source>Die Wahl „Gezielt üben“ ließ sich nicht speichern: Ein anderes Programm hält den Lernstand gerade fest. Versuch es gleich noch einmal.</source>
        <translation>De keuze „Gericht oefenen” kon niet worden bewaard: een ander programma houdt de voortgang nu vast. Probeer het zo nog eens.</translation>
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
    <message>
        <source>%1 – %2</source>
        <extracomment>The window&apos;s title: %1 the caption with the level, %2 the name of the child practising.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Vorlesen</source>
        <extracomment>The button that reads the exercise aloud, for children who cannot read yet.</extracomment>
        <translation>Voorlezen</translation>
    </message>
    <message>
        <source>Liest die Übung vor (F5).</source>
        <translation>Leest de som voor (F5).</translation>
    </message>
    <message>
        <source>Alles vorlesen</source>
        <extracomment>Reads each exercise, each piece laid and the verdict aloud by itself.</extracomment>
        <translation>Alles voorlezen</translation>
    </message>
    <message>
        <source>Liest jede Übung, jedes gelegte Stück und das Ergebnis von selbst vor.</source>
        <translation>Leest elke som, elk gelegd stuk en de uitkomst vanzelf voor.</translation>
    </message>
</context>
<context>
    <name>TSoGehts</name>
    <message>
        <source>So geht&apos;s</source>
        <translation>Zo gaat het</translation>
    </message>
    <message>
        <source>Zeigt auf dem Tisch, wie man vom Preis bis zur Zahlung hochzählt.</source>
        <translation>Laat op de tafel zien hoe je van de prijs tot de betaling optelt.</translation>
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
<context>
    <name>TWasSitzt</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>noch nicht geübt</source>
        <translation>nog niet geoefend</translation>
    </message>
    <message>
        <source>sitzt</source>
        <translation>zit erin</translation>
    </message>
    <message>
        <source>noch nicht</source>
        <translation>nog niet</translation>
    </message>
    <message>
        <source>%1 richtig, %2 falsch</source>
        <extracomment>%1 right and %2 wrong answers in a skill.</extracomment>
        <translation>%1 goed, %2 fout</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Stap</translation>
    </message>
    <message>
        <source>Wie gut</source>
        <translation>Hoe goed</translation>
    </message>
    <message>
        <source>Sitzt es?</source>
        <translation>Zit het erin?</translation>
    </message>
    <message>
        <source>Antworten</source>
        <translation>Antwoorden</translation>
    </message>
    <message>
        <source>&amp;Gezielt üben: mehr Übungen zu dem, was noch nicht sitzt</source>
        <translation>&amp;Gericht oefenen: meer sommen over wat er nog niet in zit</translation>
    </message>
    <message>
        <source>Gezielt üben</source>
        <translation>Gericht oefenen</translation>
    </message>
    <message>
        <source>Was schon sitzt</source>
        <translation>Wat er al in zit</translation>
    </message>
    <message>
        <source>Übungen zu diesem Schritt</source>
        <translation>Sommen bij deze stap</translation>
    </message>
    <message>
        <source>Der Lernstand lässt sich gerade nicht lesen.</source>
        <translation>De voortgang kan op dit moment niet worden gelezen.</translation>
    </message>
    <message>
        <source>Als Nächstes zielt Tamblo auf: %1.</source>
        <translation>Hierna mikt Tamblo op: %1.</translation>
    </message>
    <message>
        <source>Gerade gibt es nichts, worauf Tamblo zielen müsste.</source>
        <translation>Op dit moment hoeft Tamblo nergens op te mikken.</translation>
    </message>
    <message>
        <source>Gezieltes Üben ist aus. Wäre es an: %1</source>
        <translation>Gericht oefenen staat uit. Stond het aan: %1</translation>
    </message>
    <message>
        <source>Übungen zu „%1“</source>
        <extracomment>The heading of the exercises that practised a skill; %1 is the skill&apos;s name.</extracomment>
        <translation>Sommen bij „%1”</translation>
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
        <translation>De rekening is %1. De klant geeft je %2. Geef het wisselgeld terug.</translation>
    </message>
    <message>
        <source>%1, jetzt %2.</source>
        <extracomment>Read aloud when a piece is laid: %1 the piece (&quot;2 Euro&quot;), %2 the change&apos;s new total.</extracomment>
        <translation>%1, nu %2.</translation>
    </message>
    <message>
        <source>%1 zurück, jetzt %2.</source>
        <extracomment>Read aloud when a piece is taken back from the change.</extracomment>
        <translation>%1 terug, nu %2.</translation>
    </message>
    <message>
        <source>Richtig! Das Rückgeld stimmt.</source>
        <translation>Goed! Het wisselgeld klopt.</translation>
    </message>
    <message>
        <source>Das Rückgeld ist falsch: %1 zu viel.</source>
        <translation>Het wisselgeld klopt niet: %1 te veel.</translation>
    </message>
    <message>
        <source>Das Rückgeld ist falsch: %1 zu wenig.</source>
        <extracomment>%1 how much too little change was laid.</extracomment>
        <translation>Het wisselgeld klopt niet: %1 te weinig.</translation>
    </message>
    <message>
        <source>Vorlesen geht nicht: Die Sprachausgabe (speech-dispatcher) läuft nicht.</source>
        <extracomment>The tool tip of the button &quot;Vorlesen&quot; when no speech output runs.</extracomment>
        <translation>Voorlezen lukt niet: de spraakuitvoer (speech-dispatcher) draait niet.</translation>
    </message>
    <message>
        <source>Vorlesen geht nicht: Für diese Sprache ist keine Stimme da.</source>
        <extracomment>The tool tip of the button &quot;Vorlesen&quot; when no voice speaks the language.</extracomment>
        <translation>Voorlezen lukt niet: er is geen stem voor deze taal.</translation>
    </message>
    <message>
        <source>Vorlesen geht nicht: Ein Teil von Tamblo fehlt (%1).</source>
        <extracomment>The tool tip of the button &quot;Vorlesen&quot; when a part of the program is missing.</extracomment>
        <translation>Voorlezen lukt niet: een deel van Tamblo ontbreekt (%1).</translation>
    </message>
</context>
<context>
    <name>Zeitraum</name>
    <message>
        <source>Diese Woche</source>
        <extracomment>A span to show: this week, Monday to Sunday.</extracomment>
        <translation>Deze week</translation>
    </message>
    <message>
        <source>Dieser Monat</source>
        <extracomment>A span to show: this calendar month.</extracomment>
        <translation>Deze maand</translation>
    </message>
    <message>
        <source>Alles</source>
        <extracomment>A span to show: every exercise ever recorded.</extracomment>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Woche davor</source>
        <extracomment>The span &quot;Diese Woche&quot; is compared with: the week before it.</extracomment>
        <translation>Week ervoor</translation>
    </message>
    <message>
        <source>Monat davor</source>
        <extracomment>The span &quot;Dieser Monat&quot; is compared with: the calendar month before it.</extracomment>
        <translation>Maand ervoor</translation>
    </message>
</context>
</TS>
