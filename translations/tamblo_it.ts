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
    <message>
        <source>Rückgeld geben üben – Schritt für Schritt</source>
        <translation>Dare il resto – passo dopo passo</translation>
    </message>
</context>
<context>
    <name>Auskunftmaler</name>
    <message>
        <source>richtig, mit „Nein“ abgelehnt</source>
        <extracomment>In the table of a child&apos;s data: a right answer declined with &quot;Nein&quot;.</extracomment>
        <translation>giusto, rifiutato con «No»</translation>
    </message>
    <message>
        <source>Maus</source>
        <translation>mouse</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>tasti</translation>
    </message>
    <message>
        <source>Maus und Tasten</source>
        <translation>mouse e tasti</translation>
    </message>
    <message>
        <source>Gespeicherte Daten von %1, Klasse %2</source>
        <extracomment>The heading of a child&apos;s data for the parents; %1 is the child&apos;s name, %2 the class.</extracomment>
        <translation>Dati conservati di %1, classe %2</translation>
    </message>
    <message>
        <source>Auf dem Server der Schule stehen zu %1 der Name und die Klasse %2, aber keine Übung.</source>
        <extracomment>%1 the child&apos;s name, %2 the class.</extracomment>
        <translation>Il server della scuola conserva di %1 il nome e la classe %2, ma nessun esercizio.</translation>
    </message>
    <message>
        <source>Auf dem Server der Schule stehen zu %1 der Name, die Klasse %2 und %3 Übungen vom %4 bis zum %5. Zu jeder Übung sind gespeichert: wann sie geprüft wurde, das Level, Rechnung und Zahlung, die gelegten Münzen und Scheine, das Ergebnis, wie lange sie dauerte und ob mit Maus oder Tasten gelegt wurde.</source>
        <extracomment>%1 the child&apos;s name, %2 the class, %3 how many exercises, %4 and %5 the first and the last day.</extracomment>
        <translation>Il server della scuola conserva di %1 il nome, la classe %2 e %3 esercizi dal %4 al %5. Di ogni esercizio conserva: quando è stato controllato, il livello, conto e pagamento, le monete e banconote posate, il risultato, quanto è durato e se è stato fatto con il mouse o con i tasti.</translation>
    </message>
    <message>
        <source>Geprüft</source>
        <extracomment>Columns of the table of a child&apos;s exercises.</extracomment>
        <translation>Controllato</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Rechnung</source>
        <translation>Conto</translation>
    </message>
    <message>
        <source>Zahlung</source>
        <translation>Pagamento</translation>
    </message>
    <message>
        <source>Gelegt</source>
        <translation>Posato</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Mit</source>
        <translation>Con</translation>
    </message>
    <message>
        <source>Einträge, die sich nicht als Übung lesen lassen und in der Tabelle fehlen: %1.</source>
        <extracomment>%1 how many rows on the server could not be read as exercises.</extracomment>
        <translation>Voci che non si leggono come esercizi e mancano nella tabella: %1.</translation>
    </message>
</context>
<context>
    <name>Befehlszeile</name>
    <message>
        <source>„tamblo --help“ zeigt, was geht.</source>
        <translation>«tamblo --help» mostra che cosa puoi fare.</translation>
    </message>
    <message>
        <source>Die Option „%1%2“ gibt es nicht.</source>
        <translation>L&apos;opzione «%1%2» non esiste.</translation>
    </message>
    <message>
        <source>Mit „%1“ weiß Tamblo nichts anzufangen.</source>
        <translation>Tamblo non sa che cosa fare con «%1».</translation>
    </message>
    <message>
        <source>Der Name nach --lernende ist leer.</source>
        <translation>Il nome dopo --lernende è vuoto.</translation>
    </message>
    <message>
        <source>Nach --lernende, --gezielt oder --sprache fehlt ein Wert.</source>
        <translation>Manca un valore dopo --lernende, --gezielt o --sprache.</translation>
    </message>
    <message>
        <source>Nach --gezielt kommt „an“ oder „aus“, nicht „%1“.</source>
        <translation>Dopo --gezielt va «an» (sì) o «aus» (no), non «%1».</translation>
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
        <translation>Uso: tamblo [--lernende NOME] [--gezielt an|aus] [--vorlesen [aus]] [--sprache CODICE]

Tamblo: impara a dare il resto in euro.

Opzioni:
  --lernende NOME    Ogni esercizio controllato va nei progressi di questo
                     bambino. Senza l&apos;opzione vanno in quelli dell&apos;utente
                     collegato: così ognuno ha i suoi su un account comune.
  --gezielt an|aus   Esercizio mirato sì o no: esercizi su ciò che al bambino
                     riesce ancora difficile. La scelta resta nei progressi.
  --vorlesen [aus]   Legge ogni esercizio, ogni pezzo posato e il controllo
                     (con «aus»: no); la scelta resta nei progressi. Senza
                     scelta Tamblo legge, tranne accanto a un lettore di
                     schermo. Il pulsante «Ascolta» (F5) legge sempre.
  --sprache CODICE   Usa la lingua CODICE (de, en, fr, nl, it o es) invece di
                     quella del desktop; rifiuta ogni altro codice (stato 2).
  -h, --help         Mostra questo aiuto.

Ctrl+L nella finestra apre i progressi (tamblo-lernstand).
</translation>
    </message>
    <message>
        <source>Nach --vorlesen kommt „an“, „aus“ oder nichts, nicht „%1“.</source>
        <translation>Dopo --vorlesen va «an», «aus» o niente, non «%1».</translation>
    </message>
</context>
<context>
    <name>Berichtmaler</name>
    <message>
        <source>Lernstand von %1</source>
        <extracomment>The report&apos;s heading and the footer of each page; %1 is the learner&apos;s name.</extracomment>
        <translation>Progressi di %1</translation>
    </message>
    <message>
        <source>Die letzten Fehler</source>
        <extracomment>The heading of the last wrong exercises.</extracomment>
        <translation>Gli ultimi errori</translation>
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
        <translation>Giusti per livello</translation>
    </message>
    <message>
        <source>Welche Fehler</source>
        <extracomment>The title of the chart of the kinds of error: too little or too much, by size.</extracomment>
        <translation>Quali errori</translation>
    </message>
    <message>
        <source>richtig</source>
        <extracomment>In a chart&apos;s legend: exercises with the right change.</extracomment>
        <translation>giusti</translation>
    </message>
    <message>
        <source>zu viel</source>
        <extracomment>In a chart&apos;s legend: exercises with too much change.</extracomment>
        <translation>troppo</translation>
    </message>
    <message>
        <source>zu wenig</source>
        <extracomment>In a chart&apos;s legend: exercises with too little change.</extracomment>
        <translation>troppo poco</translation>
    </message>
    <message>
        <source>Level %1</source>
        <extracomment>In the legend of the chart of levels: %1 is a level, 1 to 6.</extracomment>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>%1: %2 richtig, %3 zu viel, %4 zu wenig</source>
        <extracomment>One section of the chart of exercises, read out: %1 is the day, week or month (&quot;Mo 14.12.&quot;), %2, %3 and %4 counts of exercises.</extracomment>
        <translation>%1: %2 giusti, %3 troppo, %4 troppo poco</translation>
    </message>
    <message>
        <source>Keine Übungen.</source>
        <extracomment>A chart read out that has nothing to show.</extracomment>
        <translation>Nessun esercizio.</translation>
    </message>
    <message>
        <source>Level %1: %2</source>
        <extracomment>One level of the chart of levels, read out: %1 is the level (1 to 6), %2 its share right in each section (&quot;Mo 14.12. 80 %, Di 15.12. 50 %&quot;).</extracomment>
        <translation>Livello %1: %2</translation>
    </message>
    <message>
        <source>Zu wenig: %1. Zu viel: %2.</source>
        <extracomment>The chart of errors read out: %1 and %2 list how often each size of error occurred (&quot;2 × 1–9 ct, 0 × 10–99 ct, 1 × ab 1 €&quot;).</extracomment>
        <translation>Troppo poco: %1. Troppo: %2.</translation>
    </message>
</context>
<context>
    <name>Faehigkeit</name>
    <message>
        <source>Cent bis zum nächsten Zehner</source>
        <translation>I centesimi fino alla decina successiva</translation>
    </message>
    <message>
        <source>Zehner bis zum Euro</source>
        <translation>Le decine di centesimi fino all&apos;euro</translation>
    </message>
    <message>
        <source>Euro bis zum nächsten Schein</source>
        <translation>Gli euro fino alla banconota successiva</translation>
    </message>
    <message>
        <source>Scheine bis zur Zahlung</source>
        <translation>Le banconote fino al pagamento</translation>
    </message>
    <message>
        <source>Münzen, die das Rückgeld rund machen</source>
        <translation>Le monete che rendono tondo il resto</translation>
    </message>
    <message>
        <source>Rückgeld mit den wenigsten Stücken</source>
        <translation>Il resto con il minor numero di pezzi</translation>
    </message>
</context>
<context>
    <name>Klassenabfrage</name>
    <message>
        <source>%1 steht nicht (mehr) in der Klasse %2.</source>
        <extracomment>%1 is the learner&apos;s name, %2 the class (&quot;4a&quot;).</extracomment>
        <translation>%1 non è (più) nella classe %2.</translation>
    </message>
</context>
<context>
    <name>Klassenbericht</name>
    <message>
        <source>Lernstand der Klasse %1</source>
        <extracomment>The report&apos;s heading and the footer of each page; %1 is the class&apos;s name (&quot;4a&quot;).</extracomment>
        <translation>Progressi della classe %1</translation>
    </message>
    <message>
        <source>Die Klasse hat noch keine Lernenden.</source>
        <translation>La classe non ha ancora alunni.</translation>
    </message>
</context>
<context>
    <name>Klassencsv</name>
    <message>
        <source>Klasse</source>
        <extracomment>The first column of the class&apos;s CSV file: the school class (&quot;4a&quot;).</extracomment>
        <translation>Classe</translation>
    </message>
</context>
<context>
    <name>Klassendiagramme</name>
    <message>
        <source>Übungen je Lernendem</source>
        <extracomment>The title of the class&apos;s chart of exercises, one bar per learner.</extracomment>
        <translation>Esercizi per alunno</translation>
    </message>
    <message>
        <source>Richtig je Lernendem</source>
        <extracomment>The title of the class&apos;s chart of the share right, one bar per learner.</extracomment>
        <translation>Giusti per alunno</translation>
    </message>
    <message>
        <source>richtig</source>
        <extracomment>In a chart&apos;s legend: exercises with the right change.</extracomment>
        <translation>giusti</translation>
    </message>
    <message>
        <source>zu viel</source>
        <extracomment>In a chart&apos;s legend: exercises with too much change.</extracomment>
        <translation>troppo</translation>
    </message>
    <message>
        <source>zu wenig</source>
        <extracomment>In a chart&apos;s legend: exercises with too little change.</extracomment>
        <translation>troppo poco</translation>
    </message>
    <message>
        <source>%1: %2 richtig, %3 zu viel, %4 zu wenig</source>
        <extracomment>One learner of the class&apos;s chart of exercises, read out: %1 is the name, %2, %3 and %4 counts of exercises.</extracomment>
        <translation>%1: %2 giusti, %3 troppo, %4 troppo poco</translation>
    </message>
    <message>
        <source>Keine Lernenden.</source>
        <extracomment>A class&apos;s chart read out when the class has no learner.</extracomment>
        <translation>Nessun alunno.</translation>
    </message>
    <message>
        <source>%1: keine Übungen</source>
        <extracomment>A learner of the class&apos;s chart of the share right, read out: %1 is the name; the learner did no exercise.</extracomment>
        <translation>%1: nessun esercizio</translation>
    </message>
</context>
<context>
    <name>Klassenimportplan</name>
    <message>
        <source>Die Klasse %1 unterrichtet eine andere Lehrkraft; die Administration kann sie Ihnen zuordnen.</source>
        <extracomment>%1 is the school class (&quot;4a&quot;).</extracomment>
        <translation>La classe %1 è di un altro insegnante; l&apos;amministrazione può assegnargliela.</translation>
    </message>
    <message>
        <source>„%1“ unterscheidet sich von „%3“, das schon in %2 steht, nur in Groß- und Kleinschreibung.</source>
        <extracomment>%1 is the line&apos;s name, %2 the class (&quot;4a&quot;), %3 the name on the server.</extracomment>
        <translation>«%1» differisce da «%3», già in %2, solo per maiuscole e minuscole.</translation>
    </message>
</context>
<context>
    <name>Klassenlistecsv</name>
    <message>
        <source>Die Datei ist nicht in UTF-8 geschrieben. Bitte als „CSV UTF-8“ speichern.</source>
        <extracomment>A class list that is not UTF-8. „CSV UTF-8“ is the file type&apos;s name in spreadsheet programs: use the name the translated spreadsheet programs show.</extracomment>
        <translation>Il file non è scritto in UTF-8. Va salvato come «CSV UTF-8».</translation>
    </message>
    <message>
        <source>Ein Anführungszeichen wird nicht geschlossen.</source>
        <extracomment>A line of a class list: a quotation mark (&quot;) is not closed.</extracomment>
        <translation>Mancano le virgolette di chiusura.</translation>
    </message>
    <message>
        <source>Es fehlt die Klasse. Jede Zeile lautet „Name;Klasse“.</source>
        <extracomment>A line of a class list without a class. „Name;Klasse“ shows a line&apos;s form: a learner&apos;s name, a semicolon, the school class.</extracomment>
        <translation>Manca la classe. Ogni riga ha la forma «nome;classe».</translation>
    </message>
    <message>
        <source>Die Zeile hat %1 Felder statt zwei. Ein Name mit Semikolon gehört in Anführungszeichen.</source>
        <extracomment>A line of a class list: %1 is how many fields it has (3 or more).</extracomment>
        <translation>La riga ha %1 campi invece di due. Un nome con il punto e virgola va messo tra virgolette.</translation>
    </message>
    <message>
        <source>Der Name ist leer.</source>
        <translation>Il nome è vuoto.</translation>
    </message>
    <message>
        <source>Die Klasse ist leer.</source>
        <extracomment>The school class (&quot;4a&quot;) of a line is empty.</extracomment>
        <translation>La classe è vuota.</translation>
    </message>
    <message>
        <source>Name oder Klasse ist länger als %1 Zeichen.</source>
        <extracomment>%1 is the most characters a name or class may have.</extracomment>
        <translation>Il nome o la classe supera i %1 caratteri.</translation>
    </message>
    <message>
        <source>Name oder Klasse enthält einen Zeilenumbruch oder ein unsichtbares Steuerzeichen.</source>
        <translation>Il nome o la classe contiene un a capo o un carattere di controllo invisibile.</translation>
    </message>
    <message>
        <source>„%1“ in %2 steht schon in Zeile %3.</source>
        <extracomment>A name twice in a class list: %1 is the name, %2 the class (&quot;4a&quot;), %3 the number of the line it stood in first.</extracomment>
        <translation>«%1» in %2 compare già alla riga %3.</translation>
    </message>
    <message>
        <source>„%1“ in %2 unterscheidet sich von „%3“ aus Zeile %4 nur in Groß- und Kleinschreibung.</source>
        <extracomment>Two names of a class that differ only in upper and lower case: %1 is this line&apos;s, %2 the class (&quot;4a&quot;), %3 the other one, %4 its line.</extracomment>
        <translation>«%1» in %2 differisce da «%3» della riga %4 solo per maiuscole e minuscole.</translation>
    </message>
</context>
<context>
    <name>Klassenmeldungen</name>
    <message>
        <source>Der Server der Schule ist nicht erreichbar. Prüfen Sie, ob dieser Rechner im Netz der Schule ist; läuft der Server nicht, hilft die Administration.</source>
        <translation>Il server della scuola non è raggiungibile. Controlli che questo computer sia nella rete della scuola; se il server non funziona, l&apos;amministrazione può aiutare.</translation>
    </message>
    <message>
        <source>Der Server der Schule weist sich mit einem Zertifikat aus, dem dieser Rechner nicht vertraut. Die Administration muss das Zertifikat der Schule eintragen (sslrootcert in pg_service.conf).</source>
        <extracomment>sslrootcert and pg_service.conf are names of libpq&apos;s and stay as they are.</extracomment>
        <translation>Il server della scuola presenta un certificato di cui questo computer non si fida. L&apos;amministrazione deve inserire il certificato della scuola (sslrootcert in pg_service.conf).</translation>
    </message>
    <message>
        <source>Das Zertifikat des Servers gilt nicht für den Namen, unter dem Tamblo ihn anspricht. Die Administration muss den Namen in pg_service.conf oder das Zertifikat berichtigen.</source>
        <extracomment>pg_service.conf is a file name and stays as it is.</extracomment>
        <translation>Il certificato del server non vale per il nome con cui Tamblo lo raggiunge. L&apos;amministrazione deve correggere il nome in pg_service.conf o il certificato.</translation>
    </message>
    <message>
        <source>Der Server der Schule bietet keine verschlüsselte Verbindung an, und Tamblo verbindet sich nur verschlüsselt. Die Administration muss TLS auf dem Server einschalten.</source>
        <translation>Il server della scuola non offre una connessione cifrata, e Tamblo si connette solo in modo cifrato. L&apos;amministrazione deve attivare TLS sul server.</translation>
    </message>
    <message>
        <source>Für diese Anmeldung fehlt das Passwort: In ~/.pgpass steht keine passende Zeile. Die Administration kann sie eintragen.</source>
        <extracomment>~/.pgpass is a file name and stays as it is.</extracomment>
        <translation>Manca la password di questo accesso: in ~/.pgpass non c&apos;è una riga adatta. L&apos;amministrazione può aggiungerla.</translation>
    </message>
    <message>
        <source>Der Server der Schule nimmt das Passwort nicht an. Prüfen Sie die Zeile in ~/.pgpass, oder fragen Sie die Administration nach dem richtigen Passwort.</source>
        <extracomment>~/.pgpass is a file name and stays as it is.</extracomment>
        <translation>Il server della scuola non accetta la password. Controlli la riga in ~/.pgpass, o chieda all&apos;amministrazione la password giusta.</translation>
    </message>
    <message>
        <source>Der Server der Schule lässt diese Anmeldung nicht zu. Die Administration muss sie einrichten (tamblo-klassenraum-einrichten).</source>
        <extracomment>tamblo-klassenraum-einrichten is a command and stays as it is.</extracomment>
        <translation>Il server della scuola non permette questo accesso. L&apos;amministrazione deve configurarlo (tamblo-klassenraum-einrichten).</translation>
    </message>
    <message>
        <source>Diese Anmeldung darf das auf dem Server der Schule nicht. Die Administration kann ihr die Klasse zuordnen.</source>
        <translation>Questo accesso non può farlo sul server della scuola. L&apos;amministrazione può assegnargli la classe.</translation>
    </message>
    <message>
        <source>Das Klassen-Lernstandsbuch auf dem Server ist älter als dieses Programm. Die Administration bringt es mit „tamblo-klassenraum-einrichten“ auf den neuen Stand.</source>
        <extracomment>„tamblo-klassenraum-einrichten“ is a command and stays as it is.</extracomment>
        <translation>Il registro della classe sul server è più vecchio di questo programma. L&apos;amministrazione lo aggiorna con «tamblo-klassenraum-einrichten».</translation>
    </message>
    <message>
        <source>Das Klassen-Lernstandsbuch auf dem Server ist neuer als dieses Programm. Bitte installieren Sie die neue Version von Tamblo.</source>
        <translation>Il registro della classe sul server è più recente di questo programma. Installi la nuova versione di Tamblo.</translation>
    </message>
    <message>
        <source>Der Server der Schule hat die Frage nicht beantwortet.</source>
        <translation>Il server della scuola non ha risposto alla richiesta.</translation>
    </message>
    <message>
        <source>ein Level, das es nicht gibt</source>
        <translation>un livello che non esiste</translation>
    </message>
    <message>
        <source>Beträge, die kein Level hat</source>
        <translation>importi che nessun livello ha</translation>
    </message>
    <message>
        <source>eine Zeit vor 2020 oder in der Zukunft</source>
        <translation>una data anteriore al 2020 o nel futuro</translation>
    </message>
    <message>
        <source>eine unmögliche Dauer</source>
        <translation>una durata impossibile</translation>
    </message>
    <message>
        <source>Münzen und Scheine, die sich nicht lesen lassen</source>
        <translation>monete e banconote illeggibili</translation>
    </message>
    <message>
        <source>ein Rückgeld, das nicht zu Rechnung und Zahlung passt</source>
        <translation>un resto che non corrisponde a conto e pagamento</translation>
    </message>
    <message>
        <source>ein Kind, das in keiner Klasse dieses Raums ist</source>
        <translation>un bambino che non è in nessuna classe di quest&apos;aula</translation>
    </message>
    <message>
        <source>eine andere Regel (%1)</source>
        <extracomment>%1 is the server&apos;s own word for the reason.</extracomment>
        <translation>un&apos;altra regola (%1)</translation>
    </message>
</context>
<context>
    <name>Klassenraum</name>
    <message>
        <source>Die Klassenraum-Einstellung %1 ist nicht brauchbar: %2</source>
        <extracomment>%1 is the path of the room&apos;s configuration file, %2 what is wrong with it.</extracomment>
        <translation>La configurazione dell&apos;aula %1 non è utilizzabile: %2</translation>
    </message>
    <message>
        <source>Die Datei kann nicht gelesen werden.</source>
        <translation>Il file non si può leggere.</translation>
    </message>
    <message>
        <source>Die Datei ist keine INI-Datei.</source>
        <translation>Il file non è un file INI.</translation>
    </message>
    <message>
        <source>„Dienst“ unter [Server] muss der Name eines Dienstes aus pg_service.conf sein (Buchstaben, Ziffern, _ . -).</source>
        <extracomment>„Dienst“ and [Server] are a key and a section of the configuration file and stay as they are.</extracomment>
        <translation>«Dienst» in [Server] deve essere il nome di un servizio di pg_service.conf (lettere, cifre, _ . -).</translation>
    </message>
    <message>
        <source>„TLS“ unter [Server] muss disable, allow, prefer, require, verify-ca oder verify-full sein.</source>
        <extracomment>„TLS“ and [Server] are a key and a section of the configuration file, and the values listed are libpq&apos;s; they stay as they are.</extracomment>
        <translation>«TLS» in [Server] deve essere disable, allow, prefer, require, verify-ca o verify-full.</translation>
    </message>
    <message>
        <source>„Klassen“ unter [Raum] nennt keine Klasse.</source>
        <extracomment>„Klassen“ and [Raum] are a key and a section of the configuration file and stay as they are.</extracomment>
        <translation>«Klassen» in [Raum] non indica nessuna classe.</translation>
    </message>
    <message>
        <source>tamblo: Die Verbindung zum Server der Schule prüft das Zertifikat nicht ganz (TLS=%1 in %2); verify-full ist sicherer.</source>
        <extracomment>In the program&apos;s log: %1 is the TLS mode the configuration names, %2 its file.</extracomment>
        <translation>tamblo: la connessione al server della scuola non verifica del tutto il certificato (TLS=%1 in %2); verify-full è più sicuro.</translation>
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
    <message>
        <source>Ein Teil von Tamblo (%1) gehört zu einer anderen Version (%2). Tamblo speichert die Übungen nur auf diesem Rechner.</source>
        <translation>Una parte di Tamblo (%1) appartiene a un&apos;altra versione (%2). Tamblo salva gli esercizi solo su questo computer.</translation>
    </message>
</context>
<context>
    <name>Klassensender</name>
    <message>
        <source>Der Server der Schule hat eine Übung abgewiesen, sie bleibt auf diesem Rechner: %1.</source>
        <extracomment>%1 is the reason, as &quot;ein Level, das es nicht gibt&quot;.</extracomment>
        <translation>Il server della scuola ha rifiutato un esercizio; resta su questo computer: %1.</translation>
    </message>
</context>
<context>
    <name>Klassenstart</name>
    <message>
        <source>Einträge des Servers, die keinen Sinn ergaben und in der Datei fehlen: %1.</source>
        <extracomment>On the terminal after the class&apos;s CSV: %1 rows made no sense and were left out.</extracomment>
        <translation>Voci del server senza senso, assenti dal file: %1.</translation>
    </message>
</context>
<context>
    <name>Klassentexte</name>
    <message>
        <source>Name</source>
        <extracomment>A column of the class table: the learner&apos;s name.</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Übungen</source>
        <extracomment>A column of the class table: how many exercises.</extracomment>
        <translation>Esercizi</translation>
    </message>
    <message>
        <source>Richtig</source>
        <extracomment>A column of the class table: the share of exercises right.</extracomment>
        <translation>Giusti</translation>
    </message>
    <message>
        <source>Mit wenigsten Stücken</source>
        <extracomment>A column of the class table: the share of right exercises given with the fewest pieces. A head of two words may wrap on paper.</extracomment>
        <translation>Con meno pezzi</translation>
    </message>
    <message>
        <source>Zu viel</source>
        <extracomment>A column of the class table: how many times too much change.</extracomment>
        <translation>Troppo</translation>
    </message>
    <message>
        <source>Zu wenig</source>
        <extracomment>A column of the class table: how many times too little change.</extracomment>
        <translation>Troppo poco</translation>
    </message>
    <message>
        <source>Zeit pro Übung</source>
        <extracomment>A column of the class table: the mean time an exercise took.</extracomment>
        <translation>Tempo per esercizio</translation>
    </message>
    <message>
        <source>Zuletzt geübt</source>
        <extracomment>A column of the class table: when the learner last practised.</extracomment>
        <translation>Ultimo esercizio</translation>
    </message>
    <message>
        <source>noch nie</source>
        <extracomment>In the column &quot;Zuletzt geübt&quot;: the learner has never practised.</extracomment>
        <translation>mai</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A learner&apos;s name with the class after it, where several classes show at once.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Alle meine Klassen</source>
        <extracomment>The choice of class that shows every class the teacher teaches at once.</extracomment>
        <translation>Tutte le mie classi</translation>
    </message>
    <message>
        <source>Klasse</source>
        <extracomment>A column of the class table: the school class (&quot;4a&quot;).</extracomment>
        <translation>Classe</translation>
    </message>
    <message>
        <source>1 Übung auf dem Server ergibt keinen Sinn und zählt nicht mit.</source>
        <translation>1 esercizio sul server non ha senso e non viene contato.</translation>
    </message>
    <message>
        <source>%1 Übungen auf dem Server ergeben keinen Sinn und zählen nicht mit.</source>
        <extracomment>%1 is how many (2 or more).</extracomment>
        <translation>%1 esercizi sul server non hanno senso e non vengono contati.</translation>
    </message>
    <message>
        <source>Der Rechner „%1“ (Raum %2) hat %3 Übungen geschickt, die der Server abwies: %4.</source>
        <extracomment>One line about refused exercises: %1 the machine&apos;s name, %2 the room&apos;s login, %3 how many (2 or more), %4 why (&quot;ein Level, das es nicht gibt&quot;).</extracomment>
        <translation>Il computer «%1» (aula %2) ha inviato %3 esercizi che il server ha rifiutato: %4.</translation>
    </message>
    <message>
        <source>Der Rechner „%1“ (Raum %2) hat eine Übung geschickt, die der Server abwies: %3.</source>
        <extracomment>One line about a refused exercise: %1 the machine&apos;s name, %2 the room&apos;s login, %3 why (&quot;ein Level, das es nicht gibt&quot;).</extracomment>
        <translation>Il computer «%1» (aula %2) ha inviato un esercizio che il server ha rifiutato: %3.</translation>
    </message>
</context>
<context>
    <name>Lernstanddatei</name>
    <message>
        <source>Tamblo kann den Lernstand nicht speichern: Der Ordner „%1“ lässt sich nicht anlegen oder nicht beschreiben. Du kannst weiter üben, aber diesmal werden die Übungen nicht aufgeschrieben.</source>
        <extracomment>%1 is a folder&apos;s path. Read by the child practising: informal &quot;you&quot;.</extracomment>
        <translation>Tamblo non può salvare i progressi: la cartella «%1» non si può creare o non ci si può scrivere. Puoi continuare a esercitarti, ma questa volta gli esercizi non vengono annotati.</translation>
    </message>
    <message>
        <source>Tamblo kann den Lernstand nicht weiter speichern, weil der Speicherplatz im Ordner „%1“ voll ist. Alles bisher Gespeicherte bleibt erhalten. Du kannst weiter üben, aber diesmal werden die Übungen nicht mehr aufgeschrieben.</source>
        <extracomment>%1 is a folder&apos;s path; the disk is full. Read by the child practising: informal &quot;you&quot;.</extracomment>
        <translation>Tamblo non può più salvare i progressi perché lo spazio nella cartella «%1» è esaurito. Tutto quello che è stato salvato finora resta. Puoi continuare a esercitarti, ma questa volta gli esercizi non vengono più annotati.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gehörte nicht zu Tamblo. Sie wurde nicht gelöscht, sondern unter dem Namen „%2“ im Ordner „%3“ aufgehoben. Tamblo hat einen neuen, leeren Lernstand begonnen.</source>
        <extracomment>%1 is a file&apos;s name, %2 the name it was given, %3 the folder of both. The file was not a record of Tamblo&apos;s.</extracomment>
        <translation>Il file «%1» non era di Tamblo. Non è stato cancellato, ma conservato con il nome «%2» nella cartella «%3». Tamblo ha ricominciato i progressi da zero.</translation>
    </message>
    <message>
        <source>Die Lernstand-Datei „%1“ war beschädigt. Sie wurde nicht gelöscht, sondern unter dem Namen „%2“ im Ordner „%3“ aufgehoben. Tamblo hat einen neuen, leeren Lernstand begonnen.</source>
        <extracomment>%1 is the record file&apos;s name, %2 the name it was given, %3 the folder of both.</extracomment>
        <translation>Il file dei progressi «%1» era danneggiato. Non è stato cancellato, ma conservato con il nome «%2» nella cartella «%3». Tamblo ha ricominciato i progressi da zero.</translation>
    </message>
    <message>
        <source>Die Lernstand-Datei „%1“ im Ordner „%2“ ist beschädigt oder gehört nicht zu Tamblo, lässt sich aber nicht umbenennen. Tamblo lässt sie unverändert; diesmal werden die Übungen nicht aufgeschrieben.</source>
        <extracomment>%1 is the record file&apos;s name, %2 its folder.</extracomment>
        <translation>Il file dei progressi «%1» nella cartella «%2» è danneggiato o non è di Tamblo, ma non si può rinominare. Tamblo lo lascia com&apos;è; questa volta gli esercizi non vengono annotati.</translation>
    </message>
    <message>
        <source>Der Lernstand in „%1“ stammt von einer neueren Tamblo-Version. Diese Version lässt ihn unverändert; diesmal werden die Übungen nicht aufgeschrieben. Bitte Tamblo aktualisieren.</source>
        <extracomment>%1 is the record file&apos;s path.</extracomment>
        <translation>I progressi in «%1» vengono da una versione più recente di Tamblo. Questa versione li lascia come sono; questa volta gli esercizi non vengono annotati. Bisogna aggiornare Tamblo.</translation>
    </message>
    <message>
        <source>Tamblo kann den Lernstand nicht speichern, weil der SQLite-Treiber von Qt fehlt (Debian-Paket libqt6sql6-sqlite). Du kannst weiter üben, aber diesmal werden die Übungen nicht aufgeschrieben.</source>
        <extracomment>A part of Qt is not installed; the Debian package&apos;s name stays as it is. Read by the child practising: informal &quot;you&quot;.</extracomment>
        <translation>Tamblo non può salvare i progressi perché manca il driver SQLite di Qt (pacchetto Debian libqt6sql6-sqlite). Puoi continuare a esercitarti, ma questa volta gli esercizi non vengono annotati.</translation>
    </message>
    <message>
        <source>Der Lernstand in „%1“ lässt sich nicht lesen.</source>
        <extracomment>%1 is the record file&apos;s path.</extracomment>
        <translation>I progressi in «%1» non si possono leggere.</translation>
    </message>
    <message>
        <source>Die Lernstand-Datei „%1“ hat sich beim Schreiben als beschädigt gezeigt. Diesmal werden keine Übungen mehr aufgeschrieben; beim nächsten Start prüft Tamblo die Datei und legt sie, wenn nötig, beiseite.</source>
        <extracomment>%1 is the record file&apos;s path.</extracomment>
        <translation>Durante la scrittura il file dei progressi «%1» è risultato danneggiato. Per questa volta non vengono più annotati esercizi; al prossimo avvio Tamblo controlla il file e, se serve, lo mette da parte.</translation>
    </message>
    <message>
        <source>Tamblo kann den Lernstand in „%1“ nicht speichern (%2). Du kannst weiter üben, aber diesmal werden die Übungen nicht aufgeschrieben.</source>
        <extracomment>%1 is the record file&apos;s path, %2 SQLite&apos;s own message (in English). Read by the child practising: informal &quot;you&quot;.</extracomment>
        <translation>Tamblo non può salvare i progressi in «%1» (%2). Puoi continuare a esercitarti, ma questa volta gli esercizi non vengono annotati.</translation>
    </message>
    <message>
        <source>Der Lernstand in „%1“ ist gerade von einem anderen Tamblo belegt. Deine Übungen werden aufgeschrieben, sobald er wieder frei ist.</source>
        <extracomment>%1 is the record file&apos;s path; another Tamblo (a second window) is writing to it. Read by the child practising: informal &quot;you&quot;.</extracomment>
        <translation>I progressi in «%1» sono in uso da un altro Tamblo in questo momento. I tuoi esercizi verranno annotati appena saranno di nuovo liberi.</translation>
    </message>
</context>
<context>
    <name>Lernstandstart</name>
    <message>
        <source>Das Fenster braucht eine grafische Anzeige (X11 oder Wayland) und konnte keine öffnen. Ohne Anzeige schreibt „tamblo-lernstand --csv“ den Lernstand als CSV.</source>
        <extracomment>On the terminal; „tamblo-lernstand --csv“ is a command and stays as it is.</extracomment>
        <translation>La finestra ha bisogno di uno schermo grafico (X11 o Wayland) e non è riuscita ad aprirne uno. Senza schermo «tamblo-lernstand --csv» scrive i progressi come CSV.</translation>
    </message>
    <message>
        <source>Das Programm konnte nicht starten.</source>
        <extracomment>On the terminal: the window could not open, for a reason other than a missing display.</extracomment>
        <translation>Il programma non è riuscito a partire.</translation>
    </message>
    <message>
        <source>Zeigt zuerst den Lernstand von NAME; mit --csv nur dessen Übungen.</source>
        <extracomment>--help: the option --lernende NAME. NAME must read as the value&apos;s name below.</extracomment>
        <translation>Mostra per primi i progressi di NOME; con --csv solo i suoi esercizi.</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>--help: the value of --lernende, a learner&apos;s name; in capitals.</extracomment>
        <translation>NOME</translation>
    </message>
    <message>
        <source>Zeigt zuerst diesen Zeitraum: woche (Vorgabe), monat oder alles.</source>
        <extracomment>--help: the option --zeitraum ZEITRAUM. The values woche, monat and alles are words of the command line and stay as they are.</extracomment>
        <translation>Mostra per primo questo periodo: woche (predefinito), monat o alles.</translation>
    </message>
    <message>
        <source>ZEITRAUM</source>
        <extracomment>--help: the value of --zeitraum, a span; in capitals.</extracomment>
        <translation>PERIODO</translation>
    </message>
    <message>
        <source>Schreibt den Lernstand als CSV (UTF-8, Semikolon, ohne Byte-Order-Mark) auf die Standardausgabe, ohne Fenster: alle Lernenden, wenn --lernende fehlt.</source>
        <extracomment>--help: the option --csv; --lernende stays as it is.</extracomment>
        <translation>Scrive i progressi come CSV (UTF-8, punto e virgola, senza byte order mark) sullo standard output, senza finestra: tutte le persone, se manca --lernende.</translation>
    </message>
    <message>
        <source>Liest den Lernstand aus PFAD statt aus der Datei im Datenordner (~/.local/share/tamblo/lernstand.sqlite).</source>
        <extracomment>--help: the option --datei PFAD. PFAD must read as the value&apos;s name below; the path in brackets stays as it is.</extracomment>
        <translation>Legge i progressi da FILE invece che dal file nella cartella dei dati (~/.local/share/tamblo/lernstand.sqlite).</translation>
    </message>
    <message>
        <source>PFAD</source>
        <extracomment>--help: the value of --datei, a file&apos;s path; in capitals.</extracomment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Zeigt den Lernstand der Klassen auf dem Server der Schule, mit der Anmeldung der Lehrkraft (siehe man tamblo-klassenraum-einrichten).</source>
        <extracomment>--help: the option --klassen, for teachers; &quot;man tamblo-klassenraum-einrichten&quot; is a command and stays as it is.</extracomment>
        <translation>Mostra i progressi delle classi sul server della scuola, con l&apos;accesso dell&apos;insegnante (vedi man tamblo-klassenraum-einrichten).</translation>
    </message>
    <message>
        <source>Mit --klassen: der Dienst aus pg_service.conf; sonst der aus /etc/tamblo/klassenraum.conf oder PGSERVICE.</source>
        <extracomment>--help: the option --dienst NAME, a PostgreSQL service; the option, file names and PGSERVICE stay as they are.</extracomment>
        <translation>Con --klassen: il servizio di pg_service.conf; altrimenti quello di /etc/tamblo/klassenraum.conf o PGSERVICE.</translation>
    </message>
    <message>
        <source>Spricht die Sprache CODE (de, en, fr, nl, it oder es) statt der des Desktops; einen anderen Code lehnt es ab (Status 2).</source>
        <extracomment>--help: the option --sprache CODE; the codes stay as they are.</extracomment>
        <translation>Usa la lingua CODICE (de, en, fr, nl, it o es) invece di quella del desktop; rifiuta ogni altro codice (stato 2).</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODICE</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe.</source>
        <extracomment>--help: the option --help.</extracomment>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>Zeigt die Version.</source>
        <extracomment>--help: the option --version.</extracomment>
        <translation>Mostra la versione.</translation>
    </message>
    <message>
        <source>Aufruf: %1 [Optionen]

Zeigt den Lernstand aus Tamblo: wie viele Übungen, wie viele richtig,
wie schnell, welche Fehler, für diese Woche, diesen Monat oder alles.

Optionen:
</source>
        <extracomment>The head of --help: %1 is the program&apos;s name, tamblo-lernstand. Keep the line breaks: lines of at most 78 characters, an empty line before &quot;Optionen:&quot;.</extracomment>
        <translation>Uso: %1 [opzioni]

Mostra i progressi di Tamblo: quanti esercizi, quanti giusti, in quanto
tempo, quali errori, per questa settimana, questo mese o tutto.

Opzioni:
</translation>
    </message>
    <message>
        <source>
Dazu gelten die allgemeinen Optionen von Qt, etwa -style Fusion.
</source>
        <extracomment>The end of --help; &quot;-style Fusion&quot; is an option and stays as it is. Keep the line breaks.</extracomment>
        <translation>
Valgono inoltre le opzioni generali di Qt, per esempio -style Fusion.
</translation>
    </message>
    <message>
        <source>Von „%1“ ist kein Lernstand aufgeschrieben.</source>
        <extracomment>On the terminal; %1 is the name given with --lernende.</extracomment>
        <translation>Di «%1» non sono registrati progressi.</translation>
    </message>
    <message>
        <source>Die Standardausgabe lässt sich nicht beschreiben.</source>
        <extracomment>On the terminal: the CSV could not be written to standard output.</extracomment>
        <translation>Non si può scrivere sullo standard output.</translation>
    </message>
    <message>
        <source>Der Lernstand ließ sich nicht vollständig ausgeben.</source>
        <extracomment>On the terminal: the CSV written to standard output is incomplete.</extracomment>
        <translation>Non è stato possibile scrivere tutti i progressi.</translation>
    </message>
    <message>
        <source>Unbekannte Option „%1“. „%2 --help“ zeigt, was es gibt.</source>
        <extracomment>On the terminal: %1 is the option given, %2 the program&apos;s name (tamblo-lernstand); &quot;%2 --help&quot; is a command.</extracomment>
        <translation>Opzione sconosciuta «%1». «%2 --help» mostra che cosa si può usare.</translation>
    </message>
    <message>
        <source>Die Kommandozeile stimmt nicht (%1). „%2 --help“ zeigt, was es gibt.</source>
        <extracomment>On the terminal: %1 is Qt&apos;s message on what is wrong, %2 the program&apos;s name (tamblo-lernstand); &quot;%2 --help&quot; is a command.</extracomment>
        <translation>La riga di comando non è corretta (%1). «%2 --help» mostra che cosa si può usare.</translation>
    </message>
    <message>
        <source>Unerwartetes Argument „%1“. „%2 --help“ zeigt, was es gibt.</source>
        <extracomment>On the terminal: %1 is the argument given, %2 the program&apos;s name (tamblo-lernstand); &quot;%2 --help&quot; is a command.</extracomment>
        <translation>Argomento inatteso «%1». «%2 --help» mostra che cosa si può usare.</translation>
    </message>
    <message>
        <source>Unbekannter Zeitraum „%1“: möglich sind woche, monat und alles.</source>
        <extracomment>On the terminal: %1 is the span given with --zeitraum. woche, monat and alles are words of the command line and stay as they are.</extracomment>
        <translation>Periodo sconosciuto «%1»: sono possibili woche, monat e alles.</translation>
    </message>
    <message>
        <source>Das Klassenfenster fehlt in diesem Programm.</source>
        <extracomment>On the terminal: this build of the program has no class window.</extracomment>
        <translation>Questo programma non ha la finestra della classe.</translation>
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
        <translation>%1: nessun esercizio</translation>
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
        <translation>Esercizi al giorno</translation>
    </message>
    <message>
        <source>Übungen pro Woche (ab Montag)</source>
        <extracomment>The title of the chart of exercises per week; its labels name each week&apos;s Monday.</extracomment>
        <translation>Esercizi alla settimana (da lunedì)</translation>
    </message>
    <message>
        <source>Übungen pro Monat</source>
        <extracomment>The title of the chart of exercises per month.</extracomment>
        <translation>Esercizi al mese</translation>
    </message>
    <message>
        <source>stimmt</source>
        <extracomment>The change given was right.</extracomment>
        <translation>giusto</translation>
    </message>
    <message>
        <source>%1 zu viel</source>
        <extracomment>%1 is an amount (&quot;0,5 €&quot;): the change given was that much too much.</extracomment>
        <translation>%1 di troppo</translation>
    </message>
    <message>
        <source>%1 zu wenig</source>
        <extracomment>%1 is an amount (&quot;0,05 €&quot;): the change given was that much too little.</extracomment>
        <translation>%1 di meno</translation>
    </message>
    <message>
        <source>nichts</source>
        <extracomment>Read out and shown in place of the pieces laid: no piece at all.</extracomment>
        <translation>niente</translation>
    </message>
    <message>
        <source>%1: %2 bis %3</source>
        <extracomment>The span shown: %1 is its name (&quot;Diese Woche&quot;), %2 its first day, %3 its last day (&quot;Mo 14.12.2026&quot;).</extracomment>
        <translation>%1: da %2 a %3</translation>
    </message>
    <message>
        <source>%1 hat in dieser Woche noch nicht geübt. Unter „Zeitraum“ lässt sich „Dieser Monat“ oder „Alles“ wählen.</source>
        <extracomment>%1 is the learner&apos;s name. „Zeitraum“, „Dieser Monat“ and „Alles“ must read as the window&apos;s label of the span and the names of the spans read.</extracomment>
        <translation>%1 non ha ancora fatto esercizi questa settimana. In «Periodo» si può scegliere «Questo mese» o «Tutto».</translation>
    </message>
    <message>
        <source>%1 hat in diesem Monat noch nicht geübt. Unter „Zeitraum“ lässt sich „Alles“ wählen.</source>
        <extracomment>%1 is the learner&apos;s name. „Zeitraum“ and „Alles“ must read as the window&apos;s label of the span and the name of the span read.</extracomment>
        <translation>%1 non ha ancora fatto esercizi questo mese. In «Periodo» si può scegliere «Tutto».</translation>
    </message>
    <message>
        <source>Von %1 ist noch keine Übung aufgeschrieben.</source>
        <extracomment>%1 is the learner&apos;s name.</extracomment>
        <translation>Di %1 non è ancora registrato nessun esercizio.</translation>
    </message>
    <message>
        <source>Für „Alles“ gibt es keinen Zeitraum davor, mit dem sich die Zahlen vergleichen ließen.</source>
        <extracomment>„Alles“ must read as the name of that span (&quot;all of it&quot;).</extracomment>
        <translation>Per «Tutto» non c&apos;è un periodo precedente con cui confrontare i numeri.</translation>
    </message>
    <message>
        <source>Hier ist noch nichts zu sehen: Sobald mit Tamblo geübt wird, steht hier, wie es läuft.</source>
        <extracomment>Shown to parents and teachers while the record holds no learner at all.</extracomment>
        <translation>Qui non c&apos;è ancora niente da vedere: appena qualcuno si esercita con Tamblo, qui si vedrà come va.</translation>
    </message>
    <message>
        <source>an 1 Tag</source>
        <extracomment>Under the count of exercises: all of them on one day.</extracomment>
        <translation>in 1 giorno</translation>
    </message>
    <message>
        <source>an %1 Tagen</source>
        <extracomment>Under the count of exercises: on %1 days (2 or more, or 0).</extracomment>
        <translation>in %1 giorni</translation>
    </message>
    <message>
        <source>Übungen</source>
        <extracomment>The title of a figure: how many exercises were done.</extracomment>
        <translation>Esercizi</translation>
    </message>
    <message>
        <source>Richtig</source>
        <extracomment>The title of a figure: the share of exercises done right.</extracomment>
        <translation>Giusti</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <extracomment>Under the share right: %1 exercises right out of %2.</extracomment>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>Zeit pro Übung</source>
        <extracomment>The title of a figure: the mean time an exercise took.</extracomment>
        <translation>Tempo per esercizio</translation>
    </message>
    <message>
        <source>im Mittel</source>
        <extracomment>Under the time per exercise: it is the mean.</extracomment>
        <translation>in media</translation>
    </message>
    <message>
        <source>Mit den wenigsten Stücken</source>
        <extracomment>The title of a figure: the share of right exercises given with the fewest pieces.</extracomment>
        <translation>Con meno pezzi possibile</translation>
    </message>
    <message>
        <source>%1 von %2 richtigen</source>
        <extracomment>Under the share with the fewest pieces: %1 out of %2 right exercises.</extracomment>
        <translation>%1 su %2 giusti</translation>
    </message>
    <message>
        <source>1–9 ct</source>
        <extracomment>A size of error: the change was off by 1 to 9 cents.</extracomment>
        <translation>1–9 cent</translation>
    </message>
    <message>
        <source>10–99 ct</source>
        <extracomment>A size of error: the change was off by 10 to 99 cents.</extracomment>
        <translation>10–99 cent</translation>
    </message>
    <message>
        <source>ab %1</source>
        <extracomment>A size of error: the change was off by %1 (one euro, &quot;1 €&quot;) or more.</extracomment>
        <translation>%1 e più</translation>
    </message>
    <message>
        <source>%1 × zu wenig, %2 × zu viel</source>
        <extracomment>The errors of the span before: %1 times too little change, %2 times too much.</extracomment>
        <translation>%1 × troppo poco, %2 × troppo</translation>
    </message>
    <message>
        <source>Level %1 %2</source>
        <extracomment>The share right at a level in the span before: %1 is the level (1 to 6), %2 the share (&quot;80 %&quot;).</extracomment>
        <translation>Livello %1 %2</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <extracomment>The head of a wrong exercise: %1 is when (&quot;Mi 16.12. 15:30&quot;), %2 the verdict (&quot;0,5 € zu viel&quot;).</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Level %1 · Rechnung %2 · bezahlt mit %3 · Rückgeld %4</source>
        <extracomment>A wrong exercise: %1 is its level (1 to 6), %2 the invoice, %3 the amount paid with, %4 the change due (amounts such as &quot;7,3 €&quot;).</extracomment>
        <translation>Livello %1 · conto %2 · pagato con %3 · resto %4</translation>
    </message>
    <message>
        <source>%1: %2. Level %3, Rechnung %4, bezahlt mit %5, Rückgeld %6. gelegt: %7; am wenigsten: %8</source>
        <extracomment>A wrong exercise read out: %1 is when, %2 the verdict (&quot;0,5 € zu viel&quot;), %3 the level, %4 the invoice, %5 the amount paid with, %6 the change due, %7 the pieces laid and %8 the fewest pieces for that change, each as &quot;2 Euro, 50 Cent&quot;.</extracomment>
        <translation>%1: %2. Livello %3, conto %4, pagato con %5, resto %6. Messi: %7; con meno pezzi: %8</translation>
    </message>
    <message>
        <source>gelegt:</source>
        <extracomment>Before the pieces a learner laid in a wrong exercise.</extracomment>
        <translation>messi:</translation>
    </message>
    <message>
        <source>am wenigsten:</source>
        <extracomment>Before the fewest pieces for that change.</extracomment>
        <translation>con meno pezzi:</translation>
    </message>
    <message>
        <source>Erstellt am %1 um %2 Uhr mit Tamblo</source>
        <extracomment>Under a report&apos;s heading: %1 is the date (14.12.2026), %2 the time (15:30).</extracomment>
        <translation>Creato il %1 alle %2 con Tamblo</translation>
    </message>
</context>
<context>
    <name>Lernstandvomserver</name>
    <message>
        <source>Für die Kopie des Lernstands ließ sich kein Ordner anlegen.</source>
        <extracomment>The learner&apos;s record is copied from the school&apos;s server into a folder of the teacher&apos;s computer; that folder could not be made.</extracomment>
        <translation>Non è stato possibile creare una cartella per la copia dei progressi.</translation>
    </message>
    <message>
        <source>Lernstand von %1, Klasse %2 – Tamblo</source>
        <extracomment>The title of one learner&apos;s window opened from the class window: %1 is the learner&apos;s name, %2 the class&apos;s name (&quot;4a&quot;).</extracomment>
        <translation>Progressi di %1, classe %2 – Tamblo</translation>
    </message>
    <message>
        <source>Der Lernstand ließ sich nicht lesen.</source>
        <translation>Non è stato possibile leggere i progressi.</translation>
    </message>
</context>
<context>
    <name>Programmsprache</name>
    <message>
        <source>%2 spricht die Sprache „%1“ nicht. Es spricht: %3.</source>
        <extracomment>On standard error, for --sprache with a code the program does not speak. %1 the code as given, %2 the program (&quot;tamblo&quot;), %3 the codes it speaks (&quot;de, en, fr&quot;).</extracomment>
        <translation>%2 non parla la lingua «%1». Parla: %3.</translation>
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
    <name>SoGehts</name>
    <message>
        <source>%1 ct</source>
        <translation>%1 cent</translation>
    </message>
    <message>
        <source>Passend bezahlt: Es gibt kein Rückgeld.</source>
        <translation>Pagato giusto: non c&apos;è resto.</translation>
    </message>
    <message>
        <source>Der Kunde gibt %1 dazu. Zähle von %2 bis %3.</source>
        <translation>Il cliente aggiunge %1. Conta da %2 a %3.</translation>
    </message>
    <message>
        <source>%1 + %2 = %3</source>
        <translation>%1 + %2 = %3</translation>
    </message>
    <message>
        <source>%1 und %2 sind %3.</source>
        <translation>%1 e %2 fanno %3.</translation>
    </message>
    <message>
        <source>Das Rückgeld ist %1. Jetzt du!</source>
        <translation>Il resto è %1. Ora tocca a te!</translation>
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
    <message>
        <source>Dein Lernstand kann nicht gespeichert werden: Ein Teil von Tamblo (%1) gehört zu einer anderen Version (%2). Du kannst weiter üben, aber deine Übungen werden nicht aufgeschrieben.</source>
        <translation>I tuoi progressi non possono essere salvati: una parte di Tamblo (%1) appartiene a un&apos;altra versione (%2). Puoi continuare a esercitarti, ma i tuoi esercizi non verranno annotati.</translation>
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
    <name>TGeldflaechen</name>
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
    <name>TKindaktionen</name>
    <message>
        <source>Daten von %1 %2.%3</source>
        <extracomment>The file name offered for a child&apos;s data: %1 the child and class (&quot;Mia 4a&quot;), %2 today (2027-01-04), %3 the extension (&quot;csv&quot;, &quot;pdf&quot;).</extracomment>
        <translation>Dati di %1 %2.%3</translation>
    </message>
    <message>
        <source>Daten von %1 als %2 speichern</source>
        <extracomment>The save dialog&apos;s title; %1 is the child&apos;s name, %2 the file format (CSV, PDF).</extracomment>
        <translation>Salva i dati di %1 come %2</translation>
    </message>
    <message>
        <source>%1-Dateien (*.%2)</source>
        <extracomment>The save dialog&apos;s filter: %1 the format (CSV, PDF), %2 its extension; &quot;(*.%2)&quot; stays.</extracomment>
        <translation>File %1 (*.%2)</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ließ sich nicht schreiben.</source>
        <translation>Non è stato possibile scrivere il file «%1».</translation>
    </message>
    <message>
        <source>Tamblo fragt den Server der Schule …</source>
        <extracomment>Shown while the window waits for the school&apos;s server.</extracomment>
        <translation>Tamblo sta chiedendo al server della scuola…</translation>
    </message>
    <message>
        <source>Daten von %1, Klasse %2</source>
        <extracomment>The PDF&apos;s title; %1 the child&apos;s name, %2 the class.</extracomment>
        <translation>Dati di %1, classe %2</translation>
    </message>
    <message>
        <source>Die Daten von %1 stehen in „%2“.</source>
        <translation>I dati di %1 sono in «%2».</translation>
    </message>
    <message>
        <source>Wie viele Übungen %1 hat, lässt sich nicht lesen.</source>
        <extracomment>%1 is the child&apos;s name.</extracomment>
        <translation>Non si riesce a leggere quanti esercizi ha %1.</translation>
    </message>
    <message>
        <source>%1 aus der Klasse %2 mit der einen Übung vom Server der Schule löschen?</source>
        <extracomment>The question before deleting a child: %1 its name, %2 the class (&quot;4a&quot;), %3 how many exercises go with it.</extracomment>
        <translation>Eliminare %1 della classe %2, con il suo unico esercizio, dal server della scuola?</translation>
    </message>
    <message>
        <source>%1 aus der Klasse %2 mit allen %3 Übungen vom Server der Schule löschen?</source>
        <translation>Eliminare %1 della classe %2, con tutti i %3 esercizi, dal server della scuola?</translation>
    </message>
    <message>
        <source>Kind löschen</source>
        <translation>Elimina bambino</translation>
    </message>
    <message>
        <source>Das lässt sich nicht rückgängig machen. Die Rechner der Räume vergessen die Übungen, die sie noch nicht geschickt haben.</source>
        <extracomment>Under the question: what deleting means.</extracomment>
        <translation>L&apos;operazione non si può annullare. I computer delle aule dimenticano gli esercizi che non hanno ancora inviato.</translation>
    </message>
    <message>
        <source>Löschen</source>
        <extracomment>The button that deletes the child.</extracomment>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>%1 wurde nicht gelöscht: %2</source>
        <extracomment>%1 is the child&apos;s name, %2 the reason.</extracomment>
        <translation>%1 non è stato eliminato: %2</translation>
    </message>
    <message>
        <source>%1 ist mit %3 Übungen aus der Klasse %2 gelöscht.</source>
        <extracomment>%1 the child&apos;s name, %2 the class, %3 how many exercises went.</extracomment>
        <translation>%1 è stato eliminato dalla classe %2, con %3 esercizi.</translation>
    </message>
    <message>
        <source>Einträge des Servers, die keinen Sinn ergaben und darin fehlen: %1.</source>
        <extracomment>After saving a child&apos;s data: %1 rows on the server made no sense and were left out.</extracomment>
        <translation>Voci del server senza senso, qui assenti: %1.</translation>
    </message>
</context>
<context>
    <name>TKlassenKoennen</name>
    <message>
        <source>Gezielt üben in der Klasse</source>
        <extracomment>The screen reader&apos;s name of the switch of aimed practice for a whole class.</extracomment>
        <translation>Esercizio mirato nella classe</translation>
    </message>
    <message>
        <source>Die Kinder bekommen dann mehr Übungen zu dem, was bei ihnen noch nicht sitzt. Wer im eigenen Lernstand selbst gewählt hat, behält seine Wahl. Die Rechner im Raum übernehmen es, sobald „Wer übt?“ das nächste Mal erscheint.</source>
        <extracomment>Under the switch of aimed practice for a class.</extracomment>
        <translation>I bambini ricevono allora più esercizi su ciò che non hanno ancora acquisito. Chi ha scelto da sé nei propri progressi mantiene la sua scelta. I computer dell&apos;aula lo adottano la prossima volta che appare «Chi sei?».</translation>
    </message>
    <message>
        <source>Schritt</source>
        <extracomment>Columns of the class&apos;s skills: the step of counting up (or a child under it), in how many children it sits, how well, and the answers.</extracomment>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Sitzt bei</source>
        <translation>Acquisito da</translation>
    </message>
    <message>
        <source>Wie gut</source>
        <translation>Quanto bene</translation>
    </message>
    <message>
        <source>Antworten</source>
        <translation>Risposte</translation>
    </message>
    <message>
        <source>Was in der Klasse schon sitzt</source>
        <extracomment>The screen reader&apos;s name of the tree of the class&apos;s skills and its children.</extracomment>
        <translation>Cosa ha già acquisito la classe</translation>
    </message>
    <message>
        <source>Jeder Schritt mit den Kindern, bei denen er noch nicht sitzt.</source>
        <extracomment>The screen reader&apos;s description of that tree.</extracomment>
        <translation>Ogni passo con i bambini che non l&apos;hanno ancora acquisito.</translation>
    </message>
    <message>
        <source>Was in der Klasse sitzt, lässt sich nicht lesen: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Non è possibile leggere cosa ha acquisito la classe: %1</translation>
    </message>
    <message>
        <source>Klasse %1</source>
        <extracomment>A class&apos;s name as the head of its skills in the tree (&quot;Klasse 4a&quot;).</extracomment>
        <translation>Classe %1</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <extracomment>In how many children of the class a step sits: in %1 of its %2 children.</extracomment>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>&amp;Gezielt üben in der Klasse %1</source>
        <extracomment>The switch of aimed practice for one class; %1 is the class&apos;s name (&quot;4a&quot;).</extracomment>
        <translation>Esercizio &amp;mirato nella classe %1</translation>
    </message>
    <message>
        <source>&amp;Gezielt üben in der Klasse</source>
        <translation>Esercizio &amp;mirato nella classe</translation>
    </message>
    <message>
        <source>Oben eine Klasse wählen, um es für sie ein- oder auszuschalten.</source>
        <extracomment>Why the switch of aimed practice is off with every class shown.</extracomment>
        <translation>Scegliere una classe in alto per attivarlo o disattivarlo per essa.</translation>
    </message>
    <message>
        <source>In der Klasse %1 wird jetzt gezielt geübt.</source>
        <translation>Nella classe %1 ora si fa esercizio mirato.</translation>
    </message>
    <message>
        <source>In der Klasse %1 wird jetzt nicht mehr gezielt geübt.</source>
        <translation>Nella classe %1 non si fa più esercizio mirato.</translation>
    </message>
    <message>
        <source>Gezieltes Üben in der Klasse %1 ließ sich nicht umstellen: %2</source>
        <extracomment>%1 is the class&apos;s name, %2 the reason.</extracomment>
        <translation>Non è stato possibile cambiare l&apos;esercizio mirato nella classe %1: %2</translation>
    </message>
</context>
<context>
    <name>TKlassenfenster</name>
    <message>
        <source>Klassen-Lernstand – Tamblo</source>
        <extracomment>The title of the teacher&apos;s window of a class&apos;s progress.</extracomment>
        <translation>Progressi della classe – Tamblo</translation>
    </message>
    <message>
        <source>Klasse</source>
        <extracomment>The screen reader&apos;s name of the choice of class (a school class).</extracomment>
        <translation>Classe</translation>
    </message>
    <message>
        <source>&amp;Klasse:</source>
        <translation>C&amp;lasse:</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <extracomment>The screen reader&apos;s name of the choice of span (this week, this month, all).</extracomment>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>&amp;Zeitraum:</source>
        <translation>Pe&amp;riodo:</translation>
    </message>
    <message>
        <source>Klassenliste &amp;einlesen…</source>
        <extracomment>Reads a list of names and classes from a CSV file onto the school&apos;s server.</extracomment>
        <translation>&amp;Importa elenco classe…</translation>
    </message>
    <message>
        <source>Lernende der Klasse</source>
        <extracomment>The screen reader&apos;s name of the table of the class&apos;s learners.</extracomment>
        <translation>Alunni della classe</translation>
    </message>
    <message>
        <source>Eingabe oder Doppelklick zeigt den ganzen Lernstand.</source>
        <extracomment>The screen reader&apos;s description of the table: the Enter key or a double click on a learner opens that learner&apos;s whole progress.</extracomment>
        <translation>Invio o un doppio clic mostra tutti i progressi.</translation>
    </message>
    <message>
        <source>&amp;Tabelle</source>
        <extracomment>A tab: the class as a table.</extracomment>
        <translation>&amp;Tabella</translation>
    </message>
    <message>
        <source>&amp;Diagramme</source>
        <extracomment>A tab: the class as charts.</extracomment>
        <translation>&amp;Grafici</translation>
    </message>
    <message>
        <source>Lernstand &amp;ansehen</source>
        <extracomment>Opens the whole progress of the learner chosen in the table.</extracomment>
        <translation>&amp;Vedi i progressi</translation>
    </message>
    <message>
        <source>Als &amp;CSV speichern…</source>
        <extracomment>Saves the classes shown as a CSV file or a PDF report.</extracomment>
        <translation>Salva come &amp;CSV…</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern…</source>
        <translation>Salva come &amp;PDF…</translation>
    </message>
    <message>
        <source>Schl&amp;ießen</source>
        <translation>Chi&amp;udi</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv);;Alle Dateien (*)</source>
        <translation>File CSV (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Klassenliste einlesen</source>
        <extracomment>The file dialog&apos;s filters; &quot;(*.csv)&quot;, &quot;;;&quot; and &quot;(*)&quot; stay as they are.
----------
%1 is the file&apos;s path.
----------
%1 is the reason.</extracomment>
        <translation>Importa elenco classe</translation>
    </message>
    <message>
        <source>Klasse %1 %2.%3</source>
        <extracomment>The file name offered when saving: %1 is the class&apos;s name (&quot;4a&quot;), %2 today&apos;s date (2026-12-14), %3 the file name extension (&quot;csv&quot;, &quot;pdf&quot;).</extracomment>
        <translation>Classe %1 %2.%3</translation>
    </message>
    <message>
        <source>Die Klassen lassen sich nicht lesen: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Non è possibile leggere le classi: %1</translation>
    </message>
    <message>
        <source>Die Klasse lässt sich nicht lesen: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Non è possibile leggere la classe: %1</translation>
    </message>
    <message>
        <source>In der Klasse %1 steht noch niemand. „Klassenliste einlesen“ trägt die Namen ein.</source>
        <extracomment>%1 is the class&apos;s name (&quot;4a&quot;). „Klassenliste einlesen“ must read as the button &quot;Klassenliste &amp;einlesen…&quot;.</extracomment>
        <translation>Nella classe %1 non c&apos;è ancora nessuno. «Importa elenco classe» inserisce i nomi.</translation>
    </message>
    <message>
        <source>Als %1 speichern</source>
        <extracomment>%1 is the file format: CSV or PDF.</extracomment>
        <translation>Salva come %1</translation>
    </message>
    <message>
        <source>Klasse als %1 speichern</source>
        <extracomment>The save dialog&apos;s title; %1 is the file format: CSV or PDF.</extracomment>
        <translation>Salva la classe come %1</translation>
    </message>
    <message>
        <source>%1-Dateien (*.%2)</source>
        <extracomment>The save dialog&apos;s filter: %1 is the file format (CSV, PDF), %2 its extension (csv, pdf); &quot;(*.%2)&quot; stays as it is.</extracomment>
        <translation>File %1 (*.%2)</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ließ sich nicht schreiben.%2</source>
        <extracomment>%1 is the file&apos;s path; %2 is empty or two line breaks and the reason.</extracomment>
        <translation>Non è stato possibile scrivere il file «%1».%2</translation>
    </message>
    <message>
        <source>Der Lernstand von %1 lässt sich nicht lesen: %2</source>
        <extracomment>%1 is the learner&apos;s name, %2 the reason.</extracomment>
        <translation>Non è possibile leggere i progressi di %1: %2</translation>
    </message>
    <message>
        <source>Lernstand der Klasse %1</source>
        <extracomment>The title of the class&apos;s PDF report; %1 is the class&apos;s name (&quot;4a&quot;).</extracomment>
        <translation>Progressi della classe %1</translation>
    </message>
    <message>
        <source>„%1“ lässt sich nicht lesen.</source>
        <translation>Non è possibile leggere «%1».</translation>
    </message>
    <message>
        <source>Die Klassenliste wurde nicht eingelesen: %1</source>
        <translation>L&apos;elenco della classe non è stato importato: %1</translation>
    </message>
    <message>
        <source>1 Name neu eingetragen.</source>
        <extracomment>After reading a class list: one name was new on the server.</extracomment>
        <translation>1 nome nuovo inserito.</translation>
    </message>
    <message>
        <source>%1 Namen neu eingetragen.</source>
        <extracomment>After reading a class list: %1 names (0, or 2 and more) were new on the server.</extracomment>
        <translation>%1 nomi nuovi inseriti.</translation>
    </message>
    <message>
        <source>Tamblo fragt den Server der Schule …</source>
        <extracomment>Shown while the window waits for the school&apos;s server.</extracomment>
        <translation>Tamblo sta interrogando il server della scuola …</translation>
    </message>
    <message>
        <source>Neu lesen</source>
        <extracomment>Reads everything again from the school&apos;s server; F5 does the same.</extracomment>
        <translation>Rileggi</translation>
    </message>
    <message>
        <source>Liest alles neu vom Server der Schule (F5).</source>
        <translation>Rilegge tutto dal server della scuola (F5).</translation>
    </message>
    <message>
        <source>Daten des Ki&amp;ndes</source>
        <translation>&amp;Dati del bambino</translation>
    </message>
    <message>
        <source>Alles, was der Server zu diesem Kind speichert, für die Eltern.</source>
        <translation>Tutto ciò che il server conserva di questo bambino, per i genitori.</translation>
    </message>
    <message>
        <source>Als CSV speichern…</source>
        <extracomment>In the menu of a child&apos;s data.</extracomment>
        <translation>Salva come CSV…</translation>
    </message>
    <message>
        <source>Als PDF speichern…</source>
        <translation>Salva come PDF…</translation>
    </message>
    <message>
        <source>Kind &amp;löschen…</source>
        <extracomment>Deletes the chosen learner with every exercise of hers, after a question.</extracomment>
        <translation>&amp;Elimina bambino…</translation>
    </message>
    <message>
        <source>Der Server der Schule antwortet nicht. „Neu lesen“ (F5) fragt ihn wieder.</source>
        <extracomment>The school&apos;s server gave no answer in time. „Neu lesen“ is the button of that name.</extracomment>
        <translation>Il server della scuola non risponde. «Rileggi» (F5) lo interroga di nuovo.</translation>
    </message>
    <message>
        <source>Ihnen ist auf dem Server noch keine Klasse zugeordnet. Die Administration ordnet Ihnen Klassen zu, oder „Klassenliste einlesen“ legt eine an.</source>
        <extracomment>The teacher teaches no class on the server yet. „Klassenliste einlesen“ must read as the button &quot;Klassenliste &amp;einlesen…&quot;.</extracomment>
        <translation>Sul server non le è ancora assegnata nessuna classe. L&apos;amministrazione le assegna le classi, oppure «Importa elenco classe» ne crea una.</translation>
    </message>
    <message>
        <source>Im Lernstand von %1 fehlen Einträge des Servers, die keinen Sinn ergeben: %2.</source>
        <translation>Nei progressi di %1 mancano voci del server senza senso: %2.</translation>
    </message>
    <message>
        <source>Einträge des Servers, die keinen Sinn ergaben und in der Datei fehlen: %1.</source>
        <extracomment>After saving the class&apos;s CSV: %1 rows made no sense and were left out.</extracomment>
        <translation>Voci del server senza senso, assenti dal file: %1.</translation>
    </message>
    <message>
        <source>&amp;Was schon sitzt</source>
        <extracomment>A tab: the steps of counting up that sit in the class&apos;s children, and those that do not yet.</extracomment>
        <translation>Cosa è &amp;acquisito</translation>
    </message>
</context>
<context>
    <name>TKlassenimport</name>
    <message>
        <source>Klassenliste einlesen</source>
        <extracomment>The title of the preview of a class list read from a CSV file.</extracomment>
        <translation>Importa elenco classe</translation>
    </message>
    <message>
        <source>Aus „%1“ wird dieser Name eingelesen:</source>
        <extracomment>Above the one name read; %1 is the file&apos;s name.</extracomment>
        <translation>Da «%1» viene importato questo nome:</translation>
    </message>
    <message>
        <source>Aus „%1“ werden diese %2 Namen eingelesen:</source>
        <extracomment>Above the names read; %1 is the file&apos;s name, %2 how many names (0, or 2 and more).</extracomment>
        <translation>Da «%1» vengono importati questi %2 nomi:</translation>
    </message>
    <message>
        <source>Namen, die eingelesen werden</source>
        <extracomment>The screen reader&apos;s name of the table of names to be read.</extracomment>
        <translation>Nomi da importare</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The columns of the preview: the learner&apos;s name and the school class (&quot;4a&quot;).</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Diese Zeilen werden nicht eingelesen:</source>
        <translation>Queste righe non vengono importate:</translation>
    </message>
    <message>
        <source>Zeilen, die nicht eingelesen werden</source>
        <extracomment>The screen reader&apos;s name of the list of lines that are not read.</extracomment>
        <translation>Righe non importate</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <extracomment>A line of the file that is not read: %1 is its number, %2 why.</extracomment>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>Einlesen</source>
        <extracomment>Takes the names shown onto the school&apos;s server.</extracomment>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 (neu)</source>
        <extracomment>In the preview, after a class not yet on the server.</extracomment>
        <translation>%1 (nuova)</translation>
    </message>
    <message>
        <source>Die Klasse „%1“ gibt es noch nicht: anlegen</source>
        <extracomment>A box in the preview: %1 is a class that is not on the school&apos;s server yet.</extracomment>
        <translation>La classe «%1» non esiste ancora: creala</translation>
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
    <message>
        <source>Kein Name beginnt mit „%1“.</source>
        <extracomment>%1 is what the child typed; no name of the class begins with it.</extracomment>
        <translation>Nessun nome comincia con «%1».</translation>
    </message>
    <message>
        <source>Gleich geht es los. Nicht du? Dann drück Esc.</source>
        <translation>Si comincia tra un attimo. Non sei tu? Allora premi Esc.</translation>
    </message>
</context>
<context>
    <name>TLernstandFenster</name>
    <message>
        <source>Lernstand – Tamblo</source>
        <translation>Progressi – Tamblo</translation>
    </message>
    <message>
        <source>&amp;Lernende:</source>
        <extracomment>The label of the choice of learner (children who practise).</extracomment>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>Lernende</source>
        <extracomment>The screen reader&apos;s name of the choice of learner.</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>&amp;Zeitraum:</source>
        <extracomment>The label of the choice of span (this week, this month, all).</extracomment>
        <translation>Pe&amp;riodo:</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Die letzten &amp;Fehler</source>
        <extracomment>The heading of the list of the last wrong exercises.</extracomment>
        <translation>Gli ultimi &amp;errori</translation>
    </message>
    <message>
        <source>Die letzten Fehler</source>
        <translation>Gli ultimi errori</translation>
    </message>
    <message>
        <source>In diesem Zeitraum kein einziger Fehler.</source>
        <translation>In questo periodo nemmeno un errore.</translation>
    </message>
    <message>
        <source>Als &amp;CSV speichern…</source>
        <translation>Salva come &amp;CSV…</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern…</source>
        <translation>Salva come &amp;PDF…</translation>
    </message>
    <message>
        <source>&amp;Drucken…</source>
        <translation>&amp;Stampa…</translation>
    </message>
    <message>
        <source>Lernstand lö&amp;schen</source>
        <extracomment>Deletes every exercise of the learner chosen, after asking.</extracomment>
        <translation>Cancella pro&amp;gressi</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Als CSV speichern…</source>
        <extracomment>The screen reader&apos;s name of the button &quot;Als &amp;CSV speichern…&quot;.</extracomment>
        <translation>Salva come CSV…</translation>
    </message>
    <message>
        <source>Als PDF speichern…</source>
        <extracomment>The screen reader&apos;s name of the button &quot;Als &amp;PDF speichern…&quot;.</extracomment>
        <translation>Salva come PDF…</translation>
    </message>
    <message>
        <source>Drucken…</source>
        <extracomment>The screen reader&apos;s name of the button &quot;&amp;Drucken…&quot;.</extracomment>
        <translation>Stampa…</translation>
    </message>
    <message>
        <source>Lernstand löschen</source>
        <extracomment>The screen reader&apos;s name of the button &quot;Lernstand lö&amp;schen&quot;.</extracomment>
        <translation>Cancella progressi</translation>
    </message>
    <message>
        <source>Von „%1“ ist kein Lernstand aufgeschrieben.</source>
        <extracomment>%1 is the name asked for on the command line.</extracomment>
        <translation>Di «%1» non sono registrati progressi.</translation>
    </message>
    <message>
        <source>Der Lernstand lässt sich gerade nicht lesen.</source>
        <translation>In questo momento non è possibile leggere i progressi.</translation>
    </message>
    <message>
        <source>Lernstand %1 %2.%3</source>
        <extracomment>The file name offered when saving: %1 is the learner&apos;s name, %2 today&apos;s date (2026-12-14), %3 the file name extension (&quot;csv&quot;, &quot;pdf&quot;).</extracomment>
        <translation>Progressi %1 %2.%3</translation>
    </message>
    <message>
        <source>Lernstand von %1</source>
        <extracomment>The title of the PDF report; %1 is the learner&apos;s name.
----------
The print job&apos;s name; %1 is the learner&apos;s name.</extracomment>
        <translation>Progressi di %1</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <extracomment>The file dialog&apos;s filter; &quot;(*.csv)&quot; stays as it is.</extracomment>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Lernstand als CSV speichern</source>
        <translation>Salva i progressi come CSV</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ließ sich nicht schreiben.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Non è stato possibile scrivere il file «%1».</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>Salva come CSV</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <extracomment>The file dialog&apos;s filter; &quot;(*.pdf)&quot; stays as it is.</extracomment>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Lernstand als PDF speichern</source>
        <translation>Salva i progressi come PDF</translation>
    </message>
    <message>
        <source>Als PDF speichern</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>Lernstand drucken</source>
        <translation>Stampa i progressi</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Der Lernstand ließ sich nicht drucken.</source>
        <translation>Non è stato possibile stampare i progressi.</translation>
    </message>
    <message>
        <source>Wirklich den ganzen Lernstand von %1 löschen?</source>
        <extracomment>The question before deleting; %1 is the learner&apos;s name.</extracomment>
        <translation>Cancellare davvero tutti i progressi di %1?</translation>
    </message>
    <message>
        <source>Alle Übungen von %1 werden aus der Lernstand-Datei entfernt. Das lässt sich nicht rückgängig machen.</source>
        <extracomment>%1 is the learner&apos;s name.</extracomment>
        <translation>Tutti gli esercizi di %1 verranno tolti dal file dei progressi. Non si potrà tornare indietro.</translation>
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
        <source>Der Lernstand von %1 ließ sich nicht löschen.%2</source>
        <extracomment>%1 is the learner&apos;s name; %2 is empty or two line breaks and the reason.</extracomment>
        <translation>Non è stato possibile cancellare i progressi di %1.%2</translation>
    </message>
    <message>
        <source>Ü&amp;bersicht</source>
        <extracomment>The tab of the progress window with the figures of the span chosen.</extracomment>
        <translation>&amp;Panoramica</translation>
    </message>
    <message>
        <source>&amp;Was schon sitzt</source>
        <extracomment>The tab of the progress window with the skills of counting up and how well each sits.</extracomment>
        <translation>&amp;Cosa è acquisito</translation>
    </message>
    <message>
        <source>Die Wahl „Gezielt üben“ ließ sich nicht speichern: Ein anderes Programm hält den Lernstand gerade fest. Versuch es gleich noch einmal.</source>
        <translation>La scelta «Esercizio mirato» non si è potuta salvare: un altro programma sta tenendo i progressi. Riprova tra un attimo.</translation>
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
    <message>
        <source>%1 – %2</source>
        <extracomment>The window&apos;s title: %1 the caption with the level, %2 the name of the child practising.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Vorlesen</source>
        <extracomment>The button that reads the exercise aloud, for children who cannot read yet.</extracomment>
        <translation>Ascolta</translation>
    </message>
    <message>
        <source>Liest die Übung vor (F5).</source>
        <translation>Legge l&apos;esercizio ad alta voce (F5).</translation>
    </message>
    <message>
        <source>Alles vorlesen</source>
        <extracomment>Reads each exercise, each piece laid and the verdict aloud by itself.</extracomment>
        <translation>Leggi tutto</translation>
    </message>
    <message>
        <source>Liest jede Übung, jedes gelegte Stück und das Ergebnis von selbst vor.</source>
        <translation>Legge da solo ogni esercizio, ogni pezzo posato e il risultato.</translation>
    </message>
</context>
<context>
    <name>TSoGehts</name>
    <message>
        <source>So geht&apos;s</source>
        <translation>Ecco come</translation>
    </message>
    <message>
        <source>Zeigt auf dem Tisch, wie man vom Preis bis zur Zahlung hochzählt.</source>
        <translation>Mostra sul tavolo come contare dal prezzo fino al pagamento.</translation>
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
<context>
    <name>TWasSitzt</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>noch nicht geübt</source>
        <translation>non ancora esercitato</translation>
    </message>
    <message>
        <source>sitzt</source>
        <translation>acquisito</translation>
    </message>
    <message>
        <source>noch nicht</source>
        <translation>non ancora</translation>
    </message>
    <message>
        <source>%1 richtig, %2 falsch</source>
        <extracomment>%1 right and %2 wrong answers in a skill.</extracomment>
        <translation>%1 giuste, %2 sbagliate</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Wie gut</source>
        <translation>Quanto bene</translation>
    </message>
    <message>
        <source>Sitzt es?</source>
        <translation>Acquisito?</translation>
    </message>
    <message>
        <source>Antworten</source>
        <translation>Risposte</translation>
    </message>
    <message>
        <source>&amp;Gezielt üben: mehr Übungen zu dem, was noch nicht sitzt</source>
        <translation>Esercizio &amp;mirato: più esercizi su ciò che non è ancora acquisito</translation>
    </message>
    <message>
        <source>Gezielt üben</source>
        <translation>Esercizio mirato</translation>
    </message>
    <message>
        <source>Was schon sitzt</source>
        <translation>Cosa è già acquisito</translation>
    </message>
    <message>
        <source>Übungen zu diesem Schritt</source>
        <translation>Esercizi di questo passo</translation>
    </message>
    <message>
        <source>Der Lernstand lässt sich gerade nicht lesen.</source>
        <translation>In questo momento non è possibile leggere i progressi.</translation>
    </message>
    <message>
        <source>Als Nächstes zielt Tamblo auf: %1.</source>
        <translation>Poi Tamblo punta su: %1.</translation>
    </message>
    <message>
        <source>Gerade gibt es nichts, worauf Tamblo zielen müsste.</source>
        <translation>Per ora Tamblo non deve puntare su niente.</translation>
    </message>
    <message>
        <source>Gezieltes Üben ist aus. Wäre es an: %1</source>
        <translation>L&apos;esercizio mirato è spento. Se fosse attivo: %1</translation>
    </message>
    <message>
        <source>Übungen zu „%1“</source>
        <extracomment>The heading of the exercises that practised a skill; %1 is the skill&apos;s name.</extracomment>
        <translation>Esercizi per «%1»</translation>
    </message>
</context>
<context>
    <name>Vorlesen</name>
    <message>
        <source>%1 %2</source>
        <extracomment>An amount as it is said: %1 the euros (&quot;4 Euro&quot;), %2 the cents as a number (&quot;37&quot;).</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Die Rechnung beträgt %1. Der Kunde gibt dir %2. Gib ihm das Rückgeld.</source>
        <extracomment>Read aloud at each new exercise: %1 the invoice, %2 the payment, as they are said.</extracomment>
        <translation>Il conto è di %1. Il cliente ti dà %2. Dagli il resto.</translation>
    </message>
    <message>
        <source>%1, jetzt %2.</source>
        <extracomment>Read aloud when a piece is laid: %1 the piece (&quot;2 Euro&quot;), %2 the change&apos;s new total.</extracomment>
        <translation>%1, ora %2.</translation>
    </message>
    <message>
        <source>%1 zurück, jetzt %2.</source>
        <extracomment>Read aloud when a piece is taken back from the change.</extracomment>
        <translation>%1 tolto, ora %2.</translation>
    </message>
    <message>
        <source>Richtig! Das Rückgeld stimmt.</source>
        <translation>Giusto! Il resto è corretto.</translation>
    </message>
    <message>
        <source>Das Rückgeld ist falsch: %1 zu viel.</source>
        <translation>Il resto è sbagliato: %1 di troppo.</translation>
    </message>
    <message>
        <source>Das Rückgeld ist falsch: %1 zu wenig.</source>
        <extracomment>%1 how much too little change was laid.</extracomment>
        <translation>Il resto è sbagliato: mancano %1.</translation>
    </message>
    <message>
        <source>Vorlesen geht nicht: Die Sprachausgabe (speech-dispatcher) läuft nicht.</source>
        <extracomment>The tool tip of the button &quot;Vorlesen&quot; when no speech output runs.</extracomment>
        <translation>Impossibile leggere ad alta voce: la sintesi vocale (speech-dispatcher) non è attiva.</translation>
    </message>
    <message>
        <source>Vorlesen geht nicht: Für diese Sprache ist keine Stimme da.</source>
        <extracomment>The tool tip of the button &quot;Vorlesen&quot; when no voice speaks the language.</extracomment>
        <translation>Impossibile leggere ad alta voce: non c&apos;è una voce per questa lingua.</translation>
    </message>
    <message>
        <source>Vorlesen geht nicht: Ein Teil von Tamblo fehlt (%1).</source>
        <extracomment>The tool tip of the button &quot;Vorlesen&quot; when a part of the program is missing.</extracomment>
        <translation>Impossibile leggere ad alta voce: manca una parte di Tamblo (%1).</translation>
    </message>
</context>
<context>
    <name>Zeitraum</name>
    <message>
        <source>Diese Woche</source>
        <extracomment>A span to show: this week, Monday to Sunday.</extracomment>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>Dieser Monat</source>
        <extracomment>A span to show: this calendar month.</extracomment>
        <translation>Questo mese</translation>
    </message>
    <message>
        <source>Alles</source>
        <extracomment>A span to show: every exercise ever recorded.</extracomment>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Woche davor</source>
        <extracomment>The span &quot;Diese Woche&quot; is compared with: the week before it.</extracomment>
        <translation>Settimana prima</translation>
    </message>
    <message>
        <source>Monat davor</source>
        <extracomment>The span &quot;Dieser Monat&quot; is compared with: the calendar month before it.</extracomment>
        <translation>Mese prima</translation>
    </message>
</context>
</TS>
