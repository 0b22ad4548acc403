<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
<context>
    <name>Ablage</name>
    <message>
        <source>Dein Geld</source>
        <translation>Ton argent</translation>
    </message>
    <message>
        <source>Kunde</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Rückgeld geben üben – Schritt für Schritt</source>
        <translation>Rendre la monnaie – pas à pas</translation>
    </message>
</context>
<context>
    <name>Auskunftmaler</name>
    <message>
        <source>richtig, mit „Nein“ abgelehnt</source>
        <extracomment>In the table of a child&apos;s data: a right answer declined with &quot;Nein&quot;.</extracomment>
        <translation>juste, refusé avec « Non »</translation>
    </message>
    <message>
        <source>Maus</source>
        <translation>souris</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>touches</translation>
    </message>
    <message>
        <source>Maus und Tasten</source>
        <translation>souris et touches</translation>
    </message>
    <message>
        <source>Gespeicherte Daten von %1, Klasse %2</source>
        <extracomment>The heading of a child&apos;s data for the parents; %1 is the child&apos;s name, %2 the class.</extracomment>
        <translation>Données enregistrées de %1, classe %2</translation>
    </message>
    <message>
        <source>Auf dem Server der Schule stehen zu %1 der Name und die Klasse %2, aber keine Übung.</source>
        <extracomment>%1 the child&apos;s name, %2 the class.</extracomment>
        <translation>Le serveur de l&apos;école garde de %1 le nom et la classe %2, mais aucun exercice.</translation>
    </message>
    <message>
        <source>Auf dem Server der Schule stehen zu %1 der Name, die Klasse %2 und %3 Übungen vom %4 bis zum %5. Zu jeder Übung sind gespeichert: wann sie geprüft wurde, das Level, Rechnung und Zahlung, die gelegten Münzen und Scheine, das Ergebnis, wie lange sie dauerte und ob mit Maus oder Tasten gelegt wurde.</source>
        <extracomment>%1 the child&apos;s name, %2 the class, %3 how many exercises, %4 and %5 the first and the last day.</extracomment>
        <translation>Le serveur de l&apos;école garde de %1 le nom, la classe %2 et %3 exercices du %4 au %5. Pour chaque exercice sont enregistrés : quand il a été vérifié, le niveau, la facture et le paiement, les pièces et billets posés, le résultat, sa durée et s&apos;il a été fait à la souris ou au clavier.</translation>
    </message>
    <message>
        <source>Geprüft</source>
        <extracomment>Columns of the table of a child&apos;s exercises.</extracomment>
        <translation>Vérifié</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Rechnung</source>
        <translation>Facture</translation>
    </message>
    <message>
        <source>Zahlung</source>
        <translation>Paiement</translation>
    </message>
    <message>
        <source>Gelegt</source>
        <translation>Posé</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Mit</source>
        <translation>Avec</translation>
    </message>
    <message>
        <source>Einträge, die sich nicht als Übung lesen lassen und in der Tabelle fehlen: %1.</source>
        <extracomment>%1 how many rows on the server could not be read as exercises.</extracomment>
        <translation>Entrées qui ne se lisent pas comme des exercices et manquent dans le tableau : %1.</translation>
    </message>
</context>
<context>
    <name>Befehlszeile</name>
    <message>
        <source>„tamblo --help“ zeigt, was geht.</source>
        <translation>« tamblo --help » affiche les options possibles.</translation>
    </message>
    <message>
        <source>Die Option „%1%2“ gibt es nicht.</source>
        <translation>L&apos;option « %1%2 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Mit „%1“ weiß Tamblo nichts anzufangen.</source>
        <translation>Tamblo ne sait pas quoi faire de « %1 ».</translation>
    </message>
    <message>
        <source>Der Name nach --lernende ist leer.</source>
        <translation>Le nom après --lernende est vide.</translation>
    </message>
    <message>
        <source>Nach --lernende, --gezielt oder --sprache fehlt ein Wert.</source>
        <translation>Il manque une valeur après --lernende, --gezielt ou --sprache.</translation>
    </message>
    <message>
        <source>Nach --gezielt kommt „an“ oder „aus“, nicht „%1“.</source>
        <translation>--gezielt prend « an » (activé) ou « aus » (désactivé), pas « %1 ».</translation>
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
        <translation>Usage : tamblo [--lernende NOM] [--gezielt an|aus] [--vorlesen [aus]] [--sprache CODE]

Tamblo : s&apos;exercer à rendre la monnaie en euros.

Options :
  --lernende NOM   Note chaque exercice vérifié dans les progrès de cet enfant.
                   Sans l&apos;option, ce sont ceux de l&apos;utilisateur connecté ;
                   ainsi, chaque enfant a les siens sur un compte partagé.
  --gezielt an|aus Exercices ciblés ou non : des exercices qui visent ce qui
                   reste difficile à l&apos;enfant. Le choix reste dans les progrès.
  --vorlesen [aus] Lit chaque exercice, chaque pièce posée et la vérification
                   (avec « aus » : non) ; le choix reste dans les progrès.
                   Sans choix, Tamblo lit, sauf à côté d’un lecteur d’écran.
                   Le bouton « Écouter » (F5) lit toujours.
  --sprache CODE   Parle la langue CODE (de, en, fr, nl, it ou es) au lieu de
                   celle du bureau ; il refuse tout autre code (statut 2).
  -h, --help       Affiche cette aide.

Ctrl+L dans la fenêtre ouvre les progrès (tamblo-lernstand).
</translation>
    </message>
    <message>
        <source>Nach --vorlesen kommt „an“, „aus“ oder nichts, nicht „%1“.</source>
        <translation>Après --vorlesen vient « an », « aus » ou rien, pas « %1 ».</translation>
    </message>
</context>
<context>
    <name>Berichtmaler</name>
    <message>
        <source>Lernstand von %1</source>
        <extracomment>The report&apos;s heading and the footer of each page; %1 is the learner&apos;s name.</extracomment>
        <translation>Progrès de %1</translation>
    </message>
    <message>
        <source>Die letzten Fehler</source>
        <extracomment>The heading of the last wrong exercises.</extracomment>
        <translation>Les dernières erreurs</translation>
    </message>
</context>
<context>
    <name>Berichtseiten</name>
    <message>
        <source>%1 – Seite %2</source>
        <extracomment>A page&apos;s footer: %1 is the report&apos;s title (&quot;Lernstand von Ben&quot;), %2 the page&apos;s number.</extracomment>
        <translation>%1 – page %2</translation>
    </message>
</context>
<context>
    <name>Diagramme</name>
    <message>
        <source>Richtig je Level</source>
        <extracomment>The title of the chart of the share right at each level (1 to 6) over time.</extracomment>
        <translation>Justes par niveau</translation>
    </message>
    <message>
        <source>Welche Fehler</source>
        <extracomment>The title of the chart of the kinds of error: too little or too much, by size.</extracomment>
        <translation>Quelles erreurs</translation>
    </message>
    <message>
        <source>richtig</source>
        <extracomment>In a chart&apos;s legend: exercises with the right change.</extracomment>
        <translation>justes</translation>
    </message>
    <message>
        <source>zu viel</source>
        <extracomment>In a chart&apos;s legend: exercises with too much change.</extracomment>
        <translation>trop</translation>
    </message>
    <message>
        <source>zu wenig</source>
        <extracomment>In a chart&apos;s legend: exercises with too little change.</extracomment>
        <translation>pas assez</translation>
    </message>
    <message>
        <source>Level %1</source>
        <extracomment>In the legend of the chart of levels: %1 is a level, 1 to 6.</extracomment>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>%1: %2 richtig, %3 zu viel, %4 zu wenig</source>
        <extracomment>One section of the chart of exercises, read out: %1 is the day, week or month (&quot;Mo 14.12.&quot;), %2, %3 and %4 counts of exercises.</extracomment>
        <translation>%1 : %2 justes, %3 trop, %4 pas assez</translation>
    </message>
    <message>
        <source>Keine Übungen.</source>
        <extracomment>A chart read out that has nothing to show.</extracomment>
        <translation>Aucun exercice.</translation>
    </message>
    <message>
        <source>Level %1: %2</source>
        <extracomment>One level of the chart of levels, read out: %1 is the level (1 to 6), %2 its share right in each section (&quot;Mo 14.12. 80 %, Di 15.12. 50 %&quot;).</extracomment>
        <translation>Niveau %1 : %2</translation>
    </message>
    <message>
        <source>Zu wenig: %1. Zu viel: %2.</source>
        <extracomment>The chart of errors read out: %1 and %2 list how often each size of error occurred (&quot;2 × 1–9 ct, 0 × 10–99 ct, 1 × ab 1 €&quot;).</extracomment>
        <translation>Pas assez : %1. Trop : %2.</translation>
    </message>
</context>
<context>
    <name>Faehigkeit</name>
    <message>
        <source>Cent bis zum nächsten Zehner</source>
        <translation>Les centimes jusqu&apos;à la dizaine suivante</translation>
    </message>
    <message>
        <source>Zehner bis zum Euro</source>
        <translation>Les dizaines de centimes jusqu&apos;à l&apos;euro</translation>
    </message>
    <message>
        <source>Euro bis zum nächsten Schein</source>
        <translation>Les euros jusqu&apos;au billet suivant</translation>
    </message>
    <message>
        <source>Scheine bis zur Zahlung</source>
        <translation>Les billets jusqu&apos;au paiement</translation>
    </message>
    <message>
        <source>Münzen, die das Rückgeld rund machen</source>
        <translation>Les pièces qui arrondissent la monnaie</translation>
    </message>
    <message>
        <source>Rückgeld mit den wenigsten Stücken</source>
        <translation>La monnaie avec le moins de pièces</translation>
    </message>
</context>
<context>
    <name>Klassenabfrage</name>
    <message>
        <source>%1 steht nicht (mehr) in der Klasse %2.</source>
        <extracomment>%1 is the learner&apos;s name, %2 the class (&quot;4a&quot;).</extracomment>
        <translation>%1 n&apos;est pas (ou plus) dans la classe %2.</translation>
    </message>
</context>
<context>
    <name>Klassenbericht</name>
    <message>
        <source>Lernstand der Klasse %1</source>
        <extracomment>The report&apos;s heading and the footer of each page; %1 is the class&apos;s name (&quot;4a&quot;).</extracomment>
        <translation>Progrès de la classe %1</translation>
    </message>
    <message>
        <source>Die Klasse hat noch keine Lernenden.</source>
        <translation>La classe n&apos;a pas encore d&apos;élèves.</translation>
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
        <translation>Exercices par élève</translation>
    </message>
    <message>
        <source>Richtig je Lernendem</source>
        <extracomment>The title of the class&apos;s chart of the share right, one bar per learner.</extracomment>
        <translation>Justes par élève</translation>
    </message>
    <message>
        <source>richtig</source>
        <extracomment>In a chart&apos;s legend: exercises with the right change.</extracomment>
        <translation>justes</translation>
    </message>
    <message>
        <source>zu viel</source>
        <extracomment>In a chart&apos;s legend: exercises with too much change.</extracomment>
        <translation>trop</translation>
    </message>
    <message>
        <source>zu wenig</source>
        <extracomment>In a chart&apos;s legend: exercises with too little change.</extracomment>
        <translation>pas assez</translation>
    </message>
    <message>
        <source>%1: %2 richtig, %3 zu viel, %4 zu wenig</source>
        <extracomment>One learner of the class&apos;s chart of exercises, read out: %1 is the name, %2, %3 and %4 counts of exercises.</extracomment>
        <translation>%1 : %2 justes, %3 trop, %4 pas assez</translation>
    </message>
    <message>
        <source>Keine Lernenden.</source>
        <extracomment>A class&apos;s chart read out when the class has no learner.</extracomment>
        <translation>Aucun élève.</translation>
    </message>
    <message>
        <source>%1: keine Übungen</source>
        <extracomment>A learner of the class&apos;s chart of the share right, read out: %1 is the name; the learner did no exercise.</extracomment>
        <translation>%1 : aucun exercice</translation>
    </message>
</context>
<context>
    <name>Klassenimportplan</name>
    <message>
        <source>Die Klasse %1 unterrichtet eine andere Lehrkraft; die Administration kann sie Ihnen zuordnen.</source>
        <extracomment>%1 is the school class (&quot;4a&quot;).</extracomment>
        <translation>La classe %1 est enseignée par un autre enseignant ; l&apos;administration peut vous l&apos;attribuer.</translation>
    </message>
    <message>
        <source>„%1“ unterscheidet sich von „%3“, das schon in %2 steht, nur in Groß- und Kleinschreibung.</source>
        <extracomment>%1 is the line&apos;s name, %2 the class (&quot;4a&quot;), %3 the name on the server.</extracomment>
        <translation>« %1 » ne diffère de « %3 », déjà dans %2, que par les majuscules et minuscules.</translation>
    </message>
</context>
<context>
    <name>Klassenlistecsv</name>
    <message>
        <source>Die Datei ist nicht in UTF-8 geschrieben. Bitte als „CSV UTF-8“ speichern.</source>
        <extracomment>A class list that is not UTF-8. „CSV UTF-8“ is the file type&apos;s name in spreadsheet programs: use the name the translated spreadsheet programs show.</extracomment>
        <translation>Le fichier n&apos;est pas écrit en UTF-8. Il faut l&apos;enregistrer au format « CSV UTF-8 ».</translation>
    </message>
    <message>
        <source>Ein Anführungszeichen wird nicht geschlossen.</source>
        <extracomment>A line of a class list: a quotation mark (&quot;) is not closed.</extracomment>
        <translation>Un guillemet n&apos;est pas fermé.</translation>
    </message>
    <message>
        <source>Es fehlt die Klasse. Jede Zeile lautet „Name;Klasse“.</source>
        <extracomment>A line of a class list without a class. „Name;Klasse“ shows a line&apos;s form: a learner&apos;s name, a semicolon, the school class.</extracomment>
        <translation>Il manque la classe. Chaque ligne a la forme « nom;classe ».</translation>
    </message>
    <message>
        <source>Die Zeile hat %1 Felder statt zwei. Ein Name mit Semikolon gehört in Anführungszeichen.</source>
        <extracomment>A line of a class list: %1 is how many fields it has (3 or more).</extracomment>
        <translation>La ligne a %1 champs au lieu de deux. Un nom avec un point-virgule doit être entre guillemets.</translation>
    </message>
    <message>
        <source>Der Name ist leer.</source>
        <translation>Le nom est vide.</translation>
    </message>
    <message>
        <source>Die Klasse ist leer.</source>
        <extracomment>The school class (&quot;4a&quot;) of a line is empty.</extracomment>
        <translation>La classe est vide.</translation>
    </message>
    <message>
        <source>Name oder Klasse ist länger als %1 Zeichen.</source>
        <extracomment>%1 is the most characters a name or class may have.</extracomment>
        <translation>Le nom ou la classe dépasse %1 caractères.</translation>
    </message>
    <message>
        <source>Name oder Klasse enthält einen Zeilenumbruch oder ein unsichtbares Steuerzeichen.</source>
        <translation>Le nom ou la classe contient un saut de ligne ou un caractère de contrôle invisible.</translation>
    </message>
    <message>
        <source>„%1“ in %2 steht schon in Zeile %3.</source>
        <extracomment>A name twice in a class list: %1 is the name, %2 the class (&quot;4a&quot;), %3 the number of the line it stood in first.</extracomment>
        <translation>« %1 » (classe %2) figure déjà à la ligne %3.</translation>
    </message>
    <message>
        <source>„%1“ in %2 unterscheidet sich von „%3“ aus Zeile %4 nur in Groß- und Kleinschreibung.</source>
        <extracomment>Two names of a class that differ only in upper and lower case: %1 is this line&apos;s, %2 the class (&quot;4a&quot;), %3 the other one, %4 its line.</extracomment>
        <translation>« %1 » dans %2 ne diffère de « %3 » de la ligne %4 que par les majuscules et minuscules.</translation>
    </message>
</context>
<context>
    <name>Klassenmeldungen</name>
    <message>
        <source>Der Server der Schule ist nicht erreichbar. Prüfen Sie, ob dieser Rechner im Netz der Schule ist; läuft der Server nicht, hilft die Administration.</source>
        <translation>Le serveur de l&apos;école est injoignable. Vérifiez que cet ordinateur est sur le réseau de l&apos;école ; si le serveur ne fonctionne pas, l&apos;administration peut aider.</translation>
    </message>
    <message>
        <source>Der Server der Schule weist sich mit einem Zertifikat aus, dem dieser Rechner nicht vertraut. Die Administration muss das Zertifikat der Schule eintragen (sslrootcert in pg_service.conf).</source>
        <extracomment>sslrootcert and pg_service.conf are names of libpq&apos;s and stay as they are.</extracomment>
        <translation>Le serveur de l&apos;école présente un certificat auquel cet ordinateur ne fait pas confiance. L&apos;administration doit indiquer le certificat de l&apos;école (sslrootcert dans pg_service.conf).</translation>
    </message>
    <message>
        <source>Das Zertifikat des Servers gilt nicht für den Namen, unter dem Tamblo ihn anspricht. Die Administration muss den Namen in pg_service.conf oder das Zertifikat berichtigen.</source>
        <extracomment>pg_service.conf is a file name and stays as it is.</extracomment>
        <translation>Le certificat du serveur ne vaut pas pour le nom sous lequel Tamblo le joint. L&apos;administration doit corriger le nom dans pg_service.conf ou le certificat.</translation>
    </message>
    <message>
        <source>Der Server der Schule bietet keine verschlüsselte Verbindung an, und Tamblo verbindet sich nur verschlüsselt. Die Administration muss TLS auf dem Server einschalten.</source>
        <translation>Le serveur de l&apos;école n&apos;offre pas de connexion chiffrée, et Tamblo ne se connecte qu&apos;en chiffré. L&apos;administration doit activer TLS sur le serveur.</translation>
    </message>
    <message>
        <source>Für diese Anmeldung fehlt das Passwort: In ~/.pgpass steht keine passende Zeile. Die Administration kann sie eintragen.</source>
        <extracomment>~/.pgpass is a file name and stays as it is.</extracomment>
        <translation>Le mot de passe de cette connexion manque : ~/.pgpass n&apos;a pas de ligne correspondante. L&apos;administration peut l&apos;ajouter.</translation>
    </message>
    <message>
        <source>Der Server der Schule nimmt das Passwort nicht an. Prüfen Sie die Zeile in ~/.pgpass, oder fragen Sie die Administration nach dem richtigen Passwort.</source>
        <extracomment>~/.pgpass is a file name and stays as it is.</extracomment>
        <translation>Le serveur de l&apos;école n&apos;accepte pas le mot de passe. Vérifiez la ligne dans ~/.pgpass, ou demandez le bon mot de passe à l&apos;administration.</translation>
    </message>
    <message>
        <source>Der Server der Schule lässt diese Anmeldung nicht zu. Die Administration muss sie einrichten (tamblo-klassenraum-einrichten).</source>
        <extracomment>tamblo-klassenraum-einrichten is a command and stays as it is.</extracomment>
        <translation>Le serveur de l&apos;école n&apos;autorise pas cette connexion. L&apos;administration doit la créer (tamblo-klassenraum-einrichten).</translation>
    </message>
    <message>
        <source>Diese Anmeldung darf das auf dem Server der Schule nicht. Die Administration kann ihr die Klasse zuordnen.</source>
        <translation>Cette connexion n&apos;en a pas le droit sur le serveur de l&apos;école. L&apos;administration peut lui attribuer la classe.</translation>
    </message>
    <message>
        <source>Das Klassen-Lernstandsbuch auf dem Server ist älter als dieses Programm. Die Administration bringt es mit „tamblo-klassenraum-einrichten“ auf den neuen Stand.</source>
        <extracomment>„tamblo-klassenraum-einrichten“ is a command and stays as it is.</extracomment>
        <translation>Le registre de la classe sur le serveur est plus ancien que ce programme. L&apos;administration le met à jour avec « tamblo-klassenraum-einrichten ».</translation>
    </message>
    <message>
        <source>Das Klassen-Lernstandsbuch auf dem Server ist neuer als dieses Programm. Bitte installieren Sie die neue Version von Tamblo.</source>
        <translation>Le registre de la classe sur le serveur est plus récent que ce programme. Veuillez installer la nouvelle version de Tamblo.</translation>
    </message>
    <message>
        <source>Der Server der Schule hat die Frage nicht beantwortet.</source>
        <translation>Le serveur de l&apos;école n&apos;a pas répondu à la demande.</translation>
    </message>
    <message>
        <source>ein Level, das es nicht gibt</source>
        <translation>un niveau qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>Beträge, die kein Level hat</source>
        <translation>des montants qu&apos;aucun niveau n&apos;a</translation>
    </message>
    <message>
        <source>eine Zeit vor 2020 oder in der Zukunft</source>
        <translation>une date antérieure à 2020 ou dans le futur</translation>
    </message>
    <message>
        <source>eine unmögliche Dauer</source>
        <translation>une durée impossible</translation>
    </message>
    <message>
        <source>Münzen und Scheine, die sich nicht lesen lassen</source>
        <translation>des pièces et billets illisibles</translation>
    </message>
    <message>
        <source>ein Rückgeld, das nicht zu Rechnung und Zahlung passt</source>
        <translation>une monnaie rendue qui ne correspond pas à la facture et au paiement</translation>
    </message>
    <message>
        <source>ein Kind, das in keiner Klasse dieses Raums ist</source>
        <translation>un enfant qui n&apos;est dans aucune classe de cette salle</translation>
    </message>
    <message>
        <source>eine andere Regel (%1)</source>
        <extracomment>%1 is the server&apos;s own word for the reason.</extracomment>
        <translation>une autre règle (%1)</translation>
    </message>
</context>
<context>
    <name>Klassenraum</name>
    <message>
        <source>Die Klassenraum-Einstellung %1 ist nicht brauchbar: %2</source>
        <extracomment>%1 is the path of the room&apos;s configuration file, %2 what is wrong with it.</extracomment>
        <translation>Le fichier de configuration de la salle de classe %1 est inutilisable : %2</translation>
    </message>
    <message>
        <source>Die Datei kann nicht gelesen werden.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Die Datei ist keine INI-Datei.</source>
        <translation>Le fichier n&apos;est pas un fichier INI.</translation>
    </message>
    <message>
        <source>„Dienst“ unter [Server] muss der Name eines Dienstes aus pg_service.conf sein (Buchstaben, Ziffern, _ . -).</source>
        <extracomment>„Dienst“ and [Server] are a key and a section of the configuration file and stay as they are.</extracomment>
        <translation>« Dienst » sous [Server] doit être le nom d&apos;un service de pg_service.conf (lettres, chiffres, _ . -).</translation>
    </message>
    <message>
        <source>„TLS“ unter [Server] muss disable, allow, prefer, require, verify-ca oder verify-full sein.</source>
        <extracomment>„TLS“ and [Server] are a key and a section of the configuration file, and the values listed are libpq&apos;s; they stay as they are.</extracomment>
        <translation>« TLS » sous [Server] doit valoir disable, allow, prefer, require, verify-ca ou verify-full.</translation>
    </message>
    <message>
        <source>„Klassen“ unter [Raum] nennt keine Klasse.</source>
        <extracomment>„Klassen“ and [Raum] are a key and a section of the configuration file and stay as they are.</extracomment>
        <translation>« Klassen » sous [Raum] ne nomme aucune classe.</translation>
    </message>
    <message>
        <source>tamblo: Die Verbindung zum Server der Schule prüft das Zertifikat nicht ganz (TLS=%1 in %2); verify-full ist sicherer.</source>
        <extracomment>In the program&apos;s log: %1 is the TLS mode the configuration names, %2 its file.</extracomment>
        <translation>tamblo : la connexion au serveur de l&apos;école ne vérifie pas entièrement le certificat (TLS=%1 dans %2) ; verify-full est plus sûr.</translation>
    </message>
</context>
<context>
    <name>Klassenraumstart</name>
    <message>
        <source>Tamblo speichert die Übungen nur auf diesem Rechner.</source>
        <translation>Tamblo enregistre les exercices seulement sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Ein Teil von Tamblo fehlt (%1). Tamblo speichert die Übungen nur auf diesem Rechner.</source>
        <translation>Il manque une partie de Tamblo (%1). Tamblo enregistre les exercices seulement sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Ein Teil von Tamblo (%1) gehört zu einer anderen Version (%2). Tamblo speichert die Übungen nur auf diesem Rechner.</source>
        <translation>Une partie de Tamblo (%1) appartient à une autre version (%2). Tamblo enregistre les exercices uniquement sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>Klassensender</name>
    <message>
        <source>Der Server der Schule hat eine Übung abgewiesen, sie bleibt auf diesem Rechner: %1.</source>
        <extracomment>%1 is the reason, as &quot;ein Level, das es nicht gibt&quot;.</extracomment>
        <translation>Le serveur de l&apos;école a refusé un exercice ; il reste sur cet ordinateur : %1.</translation>
    </message>
</context>
<context>
    <name>Klassenstart</name>
    <message>
        <source>Einträge des Servers, die keinen Sinn ergaben und in der Datei fehlen: %1.</source>
        <extracomment>On the terminal after the class&apos;s CSV: %1 rows made no sense and were left out.</extracomment>
        <translation>Entrées du serveur sans sens, absentes du fichier : %1.</translation>
    </message>
</context>
<context>
    <name>Klassentexte</name>
    <message>
        <source>Name</source>
        <extracomment>A column of the class table: the learner&apos;s name.</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Übungen</source>
        <extracomment>A column of the class table: how many exercises.</extracomment>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>Richtig</source>
        <extracomment>A column of the class table: the share of exercises right.</extracomment>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Mit wenigsten Stücken</source>
        <extracomment>A column of the class table: the share of right exercises given with the fewest pieces. A head of two words may wrap on paper.</extracomment>
        <translation>Avec le moins de pièces</translation>
    </message>
    <message>
        <source>Zu viel</source>
        <extracomment>A column of the class table: how many times too much change.</extracomment>
        <translation>Trop</translation>
    </message>
    <message>
        <source>Zu wenig</source>
        <extracomment>A column of the class table: how many times too little change.</extracomment>
        <translation>Pas assez</translation>
    </message>
    <message>
        <source>Zeit pro Übung</source>
        <extracomment>A column of the class table: the mean time an exercise took.</extracomment>
        <translation>Temps par exercice</translation>
    </message>
    <message>
        <source>Zuletzt geübt</source>
        <extracomment>A column of the class table: when the learner last practised.</extracomment>
        <translation>Dernier exercice</translation>
    </message>
    <message>
        <source>noch nie</source>
        <extracomment>In the column &quot;Zuletzt geübt&quot;: the learner has never practised.</extracomment>
        <translation>jamais</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A learner&apos;s name with the class after it, where several classes show at once.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Alle meine Klassen</source>
        <extracomment>The choice of class that shows every class the teacher teaches at once.</extracomment>
        <translation>Toutes mes classes</translation>
    </message>
    <message>
        <source>Klasse</source>
        <extracomment>A column of the class table: the school class (&quot;4a&quot;).</extracomment>
        <translation>Classe</translation>
    </message>
    <message>
        <source>1 Übung auf dem Server ergibt keinen Sinn und zählt nicht mit.</source>
        <translation>1 exercice du serveur n&apos;a pas de sens et n&apos;est pas compté.</translation>
    </message>
    <message>
        <source>%1 Übungen auf dem Server ergeben keinen Sinn und zählen nicht mit.</source>
        <extracomment>%1 is how many (2 or more).</extracomment>
        <translation>%1 exercices du serveur n&apos;ont pas de sens et ne sont pas comptés.</translation>
    </message>
    <message>
        <source>Der Rechner „%1“ (Raum %2) hat %3 Übungen geschickt, die der Server abwies: %4.</source>
        <extracomment>One line about refused exercises: %1 the machine&apos;s name, %2 the room&apos;s login, %3 how many (2 or more), %4 why (&quot;ein Level, das es nicht gibt&quot;).</extracomment>
        <translation>L&apos;ordinateur « %1 » (salle %2) a envoyé %3 exercices que le serveur a refusés : %4.</translation>
    </message>
    <message>
        <source>Der Rechner „%1“ (Raum %2) hat eine Übung geschickt, die der Server abwies: %3.</source>
        <extracomment>One line about a refused exercise: %1 the machine&apos;s name, %2 the room&apos;s login, %3 why (&quot;ein Level, das es nicht gibt&quot;).</extracomment>
        <translation>L&apos;ordinateur « %1 » (salle %2) a envoyé un exercice que le serveur a refusé : %3.</translation>
    </message>
</context>
<context>
    <name>Lernstanddatei</name>
    <message>
        <source>Tamblo kann den Lernstand nicht speichern: Der Ordner „%1“ lässt sich nicht anlegen oder nicht beschreiben. Du kannst weiter üben, aber diesmal werden die Übungen nicht aufgeschrieben.</source>
        <extracomment>%1 is a folder&apos;s path. Read by the child practising: informal &quot;you&quot;.</extracomment>
        <translation>Tamblo ne peut pas enregistrer les progrès : impossible de créer le dossier « %1 » ou d&apos;y écrire. Tu peux continuer à t&apos;exercer, mais cette fois, les exercices ne seront pas notés.</translation>
    </message>
    <message>
        <source>Tamblo kann den Lernstand nicht weiter speichern, weil der Speicherplatz im Ordner „%1“ voll ist. Alles bisher Gespeicherte bleibt erhalten. Du kannst weiter üben, aber diesmal werden die Übungen nicht mehr aufgeschrieben.</source>
        <extracomment>%1 is a folder&apos;s path; the disk is full. Read by the child practising: informal &quot;you&quot;.</extracomment>
        <translation>Tamblo ne peut plus enregistrer les progrès, car il n&apos;y a plus de place dans le dossier « %1 ». Tout ce qui a déjà été enregistré est conservé. Tu peux continuer à t&apos;exercer, mais cette fois, les exercices ne seront plus notés.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gehörte nicht zu Tamblo. Sie wurde nicht gelöscht, sondern unter dem Namen „%2“ im Ordner „%3“ aufgehoben. Tamblo hat einen neuen, leeren Lernstand begonnen.</source>
        <extracomment>%1 is a file&apos;s name, %2 the name it was given, %3 the folder of both. The file was not a record of Tamblo&apos;s.</extracomment>
        <translation>Le fichier « %1 » n&apos;appartenait pas à Tamblo. Il n&apos;a pas été effacé, mais conservé sous le nom « %2 » dans le dossier « %3 ». Tamblo a recommencé les progrès à zéro.</translation>
    </message>
    <message>
        <source>Die Lernstand-Datei „%1“ war beschädigt. Sie wurde nicht gelöscht, sondern unter dem Namen „%2“ im Ordner „%3“ aufgehoben. Tamblo hat einen neuen, leeren Lernstand begonnen.</source>
        <extracomment>%1 is the record file&apos;s name, %2 the name it was given, %3 the folder of both.</extracomment>
        <translation>Le fichier de progrès « %1 » était endommagé. Il n&apos;a pas été effacé, mais conservé sous le nom « %2 » dans le dossier « %3 ». Tamblo a recommencé les progrès à zéro.</translation>
    </message>
    <message>
        <source>Die Lernstand-Datei „%1“ im Ordner „%2“ ist beschädigt oder gehört nicht zu Tamblo, lässt sich aber nicht umbenennen. Tamblo lässt sie unverändert; diesmal werden die Übungen nicht aufgeschrieben.</source>
        <extracomment>%1 is the record file&apos;s name, %2 its folder.</extracomment>
        <translation>Le fichier de progrès « %1 » du dossier « %2 » est endommagé ou n&apos;appartient pas à Tamblo, mais il ne peut pas être renommé. Tamblo n&apos;y touche pas ; cette fois, les exercices ne seront pas notés.</translation>
    </message>
    <message>
        <source>Der Lernstand in „%1“ stammt von einer neueren Tamblo-Version. Diese Version lässt ihn unverändert; diesmal werden die Übungen nicht aufgeschrieben. Bitte Tamblo aktualisieren.</source>
        <extracomment>%1 is the record file&apos;s path.</extracomment>
        <translation>Les progrès de « %1 » viennent d&apos;une version plus récente de Tamblo. Cette version n&apos;y touche pas ; cette fois, les exercices ne seront pas notés. Il faut mettre Tamblo à jour.</translation>
    </message>
    <message>
        <source>Tamblo kann den Lernstand nicht speichern, weil der SQLite-Treiber von Qt fehlt (Debian-Paket libqt6sql6-sqlite). Du kannst weiter üben, aber diesmal werden die Übungen nicht aufgeschrieben.</source>
        <extracomment>A part of Qt is not installed; the Debian package&apos;s name stays as it is. Read by the child practising: informal &quot;you&quot;.</extracomment>
        <translation>Tamblo ne peut pas enregistrer les progrès, car le pilote SQLite de Qt manque (paquet Debian libqt6sql6-sqlite). Tu peux continuer à t&apos;exercer, mais cette fois, les exercices ne seront pas notés.</translation>
    </message>
    <message>
        <source>Der Lernstand in „%1“ lässt sich nicht lesen.</source>
        <extracomment>%1 is the record file&apos;s path.</extracomment>
        <translation>Impossible de lire les progrès de « %1 ».</translation>
    </message>
    <message>
        <source>Die Lernstand-Datei „%1“ hat sich beim Schreiben als beschädigt gezeigt. Diesmal werden keine Übungen mehr aufgeschrieben; beim nächsten Start prüft Tamblo die Datei und legt sie, wenn nötig, beiseite.</source>
        <extracomment>%1 is the record file&apos;s path.</extracomment>
        <translation>Le fichier de progrès « %1 » s&apos;est révélé endommagé pendant l&apos;écriture. Cette fois, plus aucun exercice ne sera noté ; au prochain démarrage, Tamblo vérifiera le fichier et le mettra de côté si nécessaire.</translation>
    </message>
    <message>
        <source>Tamblo kann den Lernstand in „%1“ nicht speichern (%2). Du kannst weiter üben, aber diesmal werden die Übungen nicht aufgeschrieben.</source>
        <extracomment>%1 is the record file&apos;s path, %2 SQLite&apos;s own message (in English). Read by the child practising: informal &quot;you&quot;.</extracomment>
        <translation>Tamblo ne peut pas enregistrer les progrès dans « %1 » (%2). Tu peux continuer à t&apos;exercer, mais cette fois, les exercices ne seront pas notés.</translation>
    </message>
    <message>
        <source>Der Lernstand in „%1“ ist gerade von einem anderen Tamblo belegt. Deine Übungen werden aufgeschrieben, sobald er wieder frei ist.</source>
        <extracomment>%1 is the record file&apos;s path; another Tamblo (a second window) is writing to it. Read by the child practising: informal &quot;you&quot;.</extracomment>
        <translation>Les progrès de « %1 » sont utilisés en ce moment par un autre Tamblo. Tes exercices seront notés dès que le fichier sera de nouveau libre.</translation>
    </message>
</context>
<context>
    <name>Lernstandstart</name>
    <message>
        <source>Das Fenster braucht eine grafische Anzeige (X11 oder Wayland) und konnte keine öffnen. Ohne Anzeige schreibt „tamblo-lernstand --csv“ den Lernstand als CSV.</source>
        <extracomment>On the terminal; „tamblo-lernstand --csv“ is a command and stays as it is.</extracomment>
        <translation>La fenêtre a besoin d&apos;un affichage graphique (X11 ou Wayland) et n&apos;a pas pu en ouvrir un. Sans affichage, « tamblo-lernstand --csv » écrit les progrès en CSV.</translation>
    </message>
    <message>
        <source>Das Programm konnte nicht starten.</source>
        <extracomment>On the terminal: the window could not open, for a reason other than a missing display.</extracomment>
        <translation>Le programme n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>Zeigt zuerst den Lernstand von NAME; mit --csv nur dessen Übungen.</source>
        <extracomment>--help: the option --lernende NAME. NAME must read as the value&apos;s name below.</extracomment>
        <translation>Montre d&apos;abord les progrès de NOM ; avec --csv, seulement ses exercices.</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>--help: the value of --lernende, a learner&apos;s name; in capitals.</extracomment>
        <translation>NOM</translation>
    </message>
    <message>
        <source>Zeigt zuerst diesen Zeitraum: woche (Vorgabe), monat oder alles.</source>
        <extracomment>--help: the option --zeitraum ZEITRAUM. The values woche, monat and alles are words of the command line and stay as they are.</extracomment>
        <translation>Montre d&apos;abord cette période : woche (par défaut), monat ou alles.</translation>
    </message>
    <message>
        <source>ZEITRAUM</source>
        <extracomment>--help: the value of --zeitraum, a span; in capitals.</extracomment>
        <translation>PÉRIODE</translation>
    </message>
    <message>
        <source>Schreibt den Lernstand als CSV (UTF-8, Semikolon, ohne Byte-Order-Mark) auf die Standardausgabe, ohne Fenster: alle Lernenden, wenn --lernende fehlt.</source>
        <extracomment>--help: the option --csv; --lernende stays as it is.</extracomment>
        <translation>Écrit les progrès en CSV (UTF-8, point-virgule, sans indicateur d&apos;ordre des octets) sur la sortie standard, sans fenêtre : tous les élèves si --lernende est absent.</translation>
    </message>
    <message>
        <source>Liest den Lernstand aus PFAD statt aus der Datei im Datenordner (~/.local/share/tamblo/lernstand.sqlite).</source>
        <extracomment>--help: the option --datei PFAD. PFAD must read as the value&apos;s name below; the path in brackets stays as it is.</extracomment>
        <translation>Lit les progrès dans FICHIER au lieu du fichier du dossier de données (~/.local/share/tamblo/lernstand.sqlite).</translation>
    </message>
    <message>
        <source>PFAD</source>
        <extracomment>--help: the value of --datei, a file&apos;s path; in capitals.</extracomment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>Zeigt den Lernstand der Klassen auf dem Server der Schule, mit der Anmeldung der Lehrkraft (siehe man tamblo-klassenraum-einrichten).</source>
        <extracomment>--help: the option --klassen, for teachers; &quot;man tamblo-klassenraum-einrichten&quot; is a command and stays as it is.</extracomment>
        <translation>Montre les progrès des classes sur le serveur de l&apos;école, avec la connexion de l&apos;enseignant (voir man tamblo-klassenraum-einrichten).</translation>
    </message>
    <message>
        <source>Mit --klassen: der Dienst aus pg_service.conf; sonst der aus /etc/tamblo/klassenraum.conf oder PGSERVICE.</source>
        <extracomment>--help: the option --dienst NAME, a PostgreSQL service; the option, file names and PGSERVICE stay as they are.</extracomment>
        <translation>Avec --klassen : le service de pg_service.conf ; sinon celui de /etc/tamblo/klassenraum.conf ou PGSERVICE.</translation>
    </message>
    <message>
        <source>Spricht die Sprache CODE (de, en, fr, nl, it oder es) statt der des Desktops; einen anderen Code lehnt es ab (Status 2).</source>
        <extracomment>--help: the option --sprache CODE; the codes stay as they are.</extracomment>
        <translation>Parle la langue CODE (de, en, fr, nl, it ou es) au lieu de celle du bureau ; il refuse tout autre code (statut 2).</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe.</source>
        <extracomment>--help: the option --help.</extracomment>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Zeigt die Version.</source>
        <extracomment>--help: the option --version.</extracomment>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>Aufruf: %1 [Optionen]

Zeigt den Lernstand aus Tamblo: wie viele Übungen, wie viele richtig,
wie schnell, welche Fehler, für diese Woche, diesen Monat oder alles.

Optionen:
</source>
        <extracomment>The head of --help: %1 is the program&apos;s name, tamblo-lernstand. Keep the line breaks: lines of at most 78 characters, an empty line before &quot;Optionen:&quot;.</extracomment>
        <translation>Usage : %1 [options]

Montre les progrès notés par Tamblo : combien d&apos;exercices, combien de justes,
en combien de temps, quelles erreurs, pour cette semaine, ce mois-ci ou tout.

Options :
</translation>
    </message>
    <message>
        <source>
Dazu gelten die allgemeinen Optionen von Qt, etwa -style Fusion.
</source>
        <extracomment>The end of --help; &quot;-style Fusion&quot; is an option and stays as it is. Keep the line breaks.</extracomment>
        <translation>
Les options générales de Qt s&apos;appliquent aussi, par exemple -style Fusion.
</translation>
    </message>
    <message>
        <source>Von „%1“ ist kein Lernstand aufgeschrieben.</source>
        <extracomment>On the terminal; %1 is the name given with --lernende.</extracomment>
        <translation>Aucun progrès n&apos;est noté pour « %1 ».</translation>
    </message>
    <message>
        <source>Die Standardausgabe lässt sich nicht beschreiben.</source>
        <extracomment>On the terminal: the CSV could not be written to standard output.</extracomment>
        <translation>Impossible d&apos;écrire sur la sortie standard.</translation>
    </message>
    <message>
        <source>Der Lernstand ließ sich nicht vollständig ausgeben.</source>
        <extracomment>On the terminal: the CSV written to standard output is incomplete.</extracomment>
        <translation>Les progrès n&apos;ont pas pu être écrits en entier.</translation>
    </message>
    <message>
        <source>Unbekannte Option „%1“. „%2 --help“ zeigt, was es gibt.</source>
        <extracomment>On the terminal: %1 is the option given, %2 the program&apos;s name (tamblo-lernstand); &quot;%2 --help&quot; is a command.</extracomment>
        <translation>Option inconnue « %1 ». « %2 --help » affiche les options possibles.</translation>
    </message>
    <message>
        <source>Die Kommandozeile stimmt nicht (%1). „%2 --help“ zeigt, was es gibt.</source>
        <extracomment>On the terminal: %1 is Qt&apos;s message on what is wrong, %2 the program&apos;s name (tamblo-lernstand); &quot;%2 --help&quot; is a command.</extracomment>
        <translation>La ligne de commande est erronée (%1). « %2 --help » affiche les options possibles.</translation>
    </message>
    <message>
        <source>Unerwartetes Argument „%1“. „%2 --help“ zeigt, was es gibt.</source>
        <extracomment>On the terminal: %1 is the argument given, %2 the program&apos;s name (tamblo-lernstand); &quot;%2 --help&quot; is a command.</extracomment>
        <translation>Argument inattendu « %1 ». « %2 --help » affiche les options possibles.</translation>
    </message>
    <message>
        <source>Unbekannter Zeitraum „%1“: möglich sind woche, monat und alles.</source>
        <extracomment>On the terminal: %1 is the span given with --zeitraum. woche, monat and alles are words of the command line and stay as they are.</extracomment>
        <translation>Période inconnue « %1 » : les valeurs possibles sont woche, monat et alles.</translation>
    </message>
    <message>
        <source>Das Klassenfenster fehlt in diesem Programm.</source>
        <extracomment>On the terminal: this build of the program has no class window.</extracomment>
        <translation>Ce programme n&apos;a pas de fenêtre de classe.</translation>
    </message>
</context>
<context>
    <name>Lernstandtexte</name>
    <message>
        <source>d.M.yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>%1: keine Übungen</source>
        <extracomment>%1 is the span before: &quot;Woche davor&quot; or &quot;Monat davor&quot;.</extracomment>
        <translation>%1 : aucun exercice</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A figure of the span before: %1 is &quot;Woche davor&quot; or &quot;Monat davor&quot;, %2 the figure (&quot;12&quot;, &quot;80 %&quot;, &quot;4,2 s&quot;, &quot;Level 1 80 %, Level 2 50 %&quot;).</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A figure read out: %1 is its title (&quot;Richtig&quot;), %2 its value (&quot;80 %&quot;).</extracomment>
        <translation>%1 : %2.</translation>
    </message>
    <message>
        <source>%1: %2, %3.</source>
        <extracomment>A figure read out: %1 is its title (&quot;Richtig&quot;), %2 its value (&quot;80 %&quot;), %3 the line under it (&quot;8 von 10&quot;).</extracomment>
        <translation>%1 : %2, %3.</translation>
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
        <translation>Exercices par jour</translation>
    </message>
    <message>
        <source>Übungen pro Woche (ab Montag)</source>
        <extracomment>The title of the chart of exercises per week; its labels name each week&apos;s Monday.</extracomment>
        <translation>Exercices par semaine (à partir du lundi)</translation>
    </message>
    <message>
        <source>Übungen pro Monat</source>
        <extracomment>The title of the chart of exercises per month.</extracomment>
        <translation>Exercices par mois</translation>
    </message>
    <message>
        <source>stimmt</source>
        <extracomment>The change given was right.</extracomment>
        <translation>juste</translation>
    </message>
    <message>
        <source>%1 zu viel</source>
        <extracomment>%1 is an amount (&quot;0,5 €&quot;): the change given was that much too much.</extracomment>
        <translation>%1 de trop</translation>
    </message>
    <message>
        <source>%1 zu wenig</source>
        <extracomment>%1 is an amount (&quot;0,05 €&quot;): the change given was that much too little.</extracomment>
        <translation>il manque %1</translation>
    </message>
    <message>
        <source>nichts</source>
        <extracomment>Read out and shown in place of the pieces laid: no piece at all.</extracomment>
        <translation>rien</translation>
    </message>
    <message>
        <source>%1: %2 bis %3</source>
        <extracomment>The span shown: %1 is its name (&quot;Diese Woche&quot;), %2 its first day, %3 its last day (&quot;Mo 14.12.2026&quot;).</extracomment>
        <translation>%1 : du %2 au %3</translation>
    </message>
    <message>
        <source>%1 hat in dieser Woche noch nicht geübt. Unter „Zeitraum“ lässt sich „Dieser Monat“ oder „Alles“ wählen.</source>
        <extracomment>%1 is the learner&apos;s name. „Zeitraum“, „Dieser Monat“ and „Alles“ must read as the window&apos;s label of the span and the names of the spans read.</extracomment>
        <translation>%1 n&apos;a pas encore fait d&apos;exercice cette semaine. Sous « Période », on peut choisir « Ce mois-ci » ou « Tout ».</translation>
    </message>
    <message>
        <source>%1 hat in diesem Monat noch nicht geübt. Unter „Zeitraum“ lässt sich „Alles“ wählen.</source>
        <extracomment>%1 is the learner&apos;s name. „Zeitraum“ and „Alles“ must read as the window&apos;s label of the span and the name of the span read.</extracomment>
        <translation>%1 n&apos;a pas encore fait d&apos;exercice ce mois-ci. Sous « Période », on peut choisir « Tout ».</translation>
    </message>
    <message>
        <source>Von %1 ist noch keine Übung aufgeschrieben.</source>
        <extracomment>%1 is the learner&apos;s name.</extracomment>
        <translation>Aucun exercice n&apos;est encore noté pour %1.</translation>
    </message>
    <message>
        <source>Für „Alles“ gibt es keinen Zeitraum davor, mit dem sich die Zahlen vergleichen ließen.</source>
        <extracomment>„Alles“ must read as the name of that span (&quot;all of it&quot;).</extracomment>
        <translation>Pour « Tout », il n&apos;y a pas de période d&apos;avant à laquelle comparer les chiffres.</translation>
    </message>
    <message>
        <source>Hier ist noch nichts zu sehen: Sobald mit Tamblo geübt wird, steht hier, wie es läuft.</source>
        <extracomment>Shown to parents and teachers while the record holds no learner at all.</extracomment>
        <translation>Il n&apos;y a encore rien à voir ici : dès que quelqu&apos;un s&apos;exerce avec Tamblo, on voit ici comment ça se passe.</translation>
    </message>
    <message>
        <source>an 1 Tag</source>
        <extracomment>Under the count of exercises: all of them on one day.</extracomment>
        <translation>sur 1 jour</translation>
    </message>
    <message>
        <source>an %1 Tagen</source>
        <extracomment>Under the count of exercises: on %1 days (2 or more, or 0).</extracomment>
        <translation>sur %1 jours</translation>
    </message>
    <message>
        <source>Übungen</source>
        <extracomment>The title of a figure: how many exercises were done.</extracomment>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>Richtig</source>
        <extracomment>The title of a figure: the share of exercises done right.</extracomment>
        <translation>Justes</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <extracomment>Under the share right: %1 exercises right out of %2.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Zeit pro Übung</source>
        <extracomment>The title of a figure: the mean time an exercise took.</extracomment>
        <translation>Temps par exercice</translation>
    </message>
    <message>
        <source>im Mittel</source>
        <extracomment>Under the time per exercise: it is the mean.</extracomment>
        <translation>en moyenne</translation>
    </message>
    <message>
        <source>Mit den wenigsten Stücken</source>
        <extracomment>The title of a figure: the share of right exercises given with the fewest pieces.</extracomment>
        <translation>Avec le moins de pièces</translation>
    </message>
    <message>
        <source>%1 von %2 richtigen</source>
        <extracomment>Under the share with the fewest pieces: %1 out of %2 right exercises.</extracomment>
        <translation>%1 sur %2 justes</translation>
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
        <translation>%1 et plus</translation>
    </message>
    <message>
        <source>%1 × zu wenig, %2 × zu viel</source>
        <extracomment>The errors of the span before: %1 times too little change, %2 times too much.</extracomment>
        <translation>%1 × pas assez, %2 × trop</translation>
    </message>
    <message>
        <source>Level %1 %2</source>
        <extracomment>The share right at a level in the span before: %1 is the level (1 to 6), %2 the share (&quot;80 %&quot;).</extracomment>
        <translation>Niveau %1 %2</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <extracomment>The head of a wrong exercise: %1 is when (&quot;Mi 16.12. 15:30&quot;), %2 the verdict (&quot;0,5 € zu viel&quot;).</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Level %1 · Rechnung %2 · bezahlt mit %3 · Rückgeld %4</source>
        <extracomment>A wrong exercise: %1 is its level (1 to 6), %2 the invoice, %3 the amount paid with, %4 the change due (amounts such as &quot;7,3 €&quot;).</extracomment>
        <translation>Niveau %1 · à payer %2 · payé avec %3 · monnaie %4</translation>
    </message>
    <message>
        <source>%1: %2. Level %3, Rechnung %4, bezahlt mit %5, Rückgeld %6. gelegt: %7; am wenigsten: %8</source>
        <extracomment>A wrong exercise read out: %1 is when, %2 the verdict (&quot;0,5 € zu viel&quot;), %3 the level, %4 the invoice, %5 the amount paid with, %6 the change due, %7 the pieces laid and %8 the fewest pieces for that change, each as &quot;2 Euro, 50 Cent&quot;.</extracomment>
        <translation>%1 : %2. Niveau %3, à payer %4, payé avec %5, monnaie %6. Posé : %7 ; au minimum : %8</translation>
    </message>
    <message>
        <source>gelegt:</source>
        <extracomment>Before the pieces a learner laid in a wrong exercise.</extracomment>
        <translation>posé :</translation>
    </message>
    <message>
        <source>am wenigsten:</source>
        <extracomment>Before the fewest pieces for that change.</extracomment>
        <translation>au minimum :</translation>
    </message>
    <message>
        <source>Erstellt am %1 um %2 Uhr mit Tamblo</source>
        <extracomment>Under a report&apos;s heading: %1 is the date (14.12.2026), %2 the time (15:30).</extracomment>
        <translation>Créé le %1 à %2 avec Tamblo</translation>
    </message>
</context>
<context>
    <name>Lernstandvomserver</name>
    <message>
        <source>Für die Kopie des Lernstands ließ sich kein Ordner anlegen.</source>
        <extracomment>The learner&apos;s record is copied from the school&apos;s server into a folder of the teacher&apos;s computer; that folder could not be made.</extracomment>
        <translation>Impossible de créer un dossier pour la copie des progrès.</translation>
    </message>
    <message>
        <source>Lernstand von %1, Klasse %2 – Tamblo</source>
        <extracomment>The title of one learner&apos;s window opened from the class window: %1 is the learner&apos;s name, %2 the class&apos;s name (&quot;4a&quot;).</extracomment>
        <translation>Progrès de %1, classe %2 – Tamblo</translation>
    </message>
    <message>
        <source>Der Lernstand ließ sich nicht lesen.</source>
        <translation>Les progrès n&apos;ont pas pu être lus.</translation>
    </message>
</context>
<context>
    <name>Programmsprache</name>
    <message>
        <source>%2 spricht die Sprache „%1“ nicht. Es spricht: %3.</source>
        <extracomment>On standard error, for --sprache with a code the program does not speak. %1 the code as given, %2 the program (&quot;tamblo&quot;), %3 the codes it speaks (&quot;de, en, fr&quot;).</extracomment>
        <translation>%2 ne parle pas la langue « %1 ». Il parle : %3.</translation>
    </message>
</context>
<context>
    <name>Programmstart</name>
    <message>
        <source>Das Programm braucht eine grafische Anzeige (X11) und konnte keine öffnen.</source>
        <translation>Le programme a besoin d&apos;un affichage graphique (X11) et n&apos;a pas pu en ouvrir un.</translation>
    </message>
    <message>
        <source>Das Programm konnte nicht starten.</source>
        <translation>Le programme n&apos;a pas pu démarrer.</translation>
    </message>
</context>
<context>
    <name>Pruefung</name>
    <message>
        <source>Sehr gut! das Rückgeld stimmt!  Eine neue Übung machen?</source>
        <translation>Très bien ! La monnaie est juste !  Faire un nouvel exercice ?</translation>
    </message>
    <message>
        <source>Rückgeld ist FALSCH! %1 zu viel!</source>
        <translation>La monnaie est FAUSSE ! %1 de trop !</translation>
    </message>
    <message>
        <source>Rückgeld ist FALSCH! %1 zu wenig!</source>
        <translation>La monnaie est FAUSSE ! Il manque %1 !</translation>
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
        <translation>Payé juste : il n&apos;y a pas de monnaie à rendre.</translation>
    </message>
    <message>
        <source>Der Kunde gibt %1 dazu. Zähle von %2 bis %3.</source>
        <translation>Le client ajoute %1. Compte de %2 à %3.</translation>
    </message>
    <message>
        <source>%1 + %2 = %3</source>
        <translation>%1 + %2 = %3</translation>
    </message>
    <message>
        <source>%1 und %2 sind %3.</source>
        <translation>%1 et %2 font %3.</translation>
    </message>
    <message>
        <source>Das Rückgeld ist %1. Jetzt du!</source>
        <translation>La monnaie à rendre est de %1. À toi !</translation>
    </message>
</context>
<context>
    <name>Sprechnamen</name>
    <message>
        <source>%1 Cent</source>
        <translation>%1 centimes</translation>
    </message>
    <message>
        <source>Schein %1 Euro</source>
        <translation>billet de %1 euros</translation>
    </message>
    <message>
        <source>%1 Euro</source>
        <translation>%1 euros</translation>
    </message>
    <message>
        <source>1 Cent</source>
        <translation>1 centime</translation>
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
        <translation>TROP une fois</translation>
    </message>
    <message>
        <source>%1 mal ZU VIEL</source>
        <translation>TROP %1 fois</translation>
    </message>
    <message>
        <source>1 mal ZU WENIG</source>
        <translation>PAS ASSEZ une fois</translation>
    </message>
    <message>
        <source>%1 mal ZU WENIG</source>
        <translation>PAS ASSEZ %1 fois</translation>
    </message>
    <message>
        <source>Du hast %1 Übungen gemacht. Dabei %2 und %3 dem Kunden gegeben!</source>
        <translation>Tu as fait %1 exercices. Tu as rendu %2 et %3 au client !</translation>
    </message>
    <message>
        <source>Du hast %1 Übungen gemacht. Dabei %2 dem Kunden gegeben!</source>
        <translation>Tu as fait %1 exercices. Tu as rendu %2 au client !</translation>
    </message>
    <message>
        <source>Du hast 1 Übung gemacht.</source>
        <translation>Tu as fait 1 exercice.</translation>
    </message>
    <message>
        <source>Du hast %1 Übungen gemacht.</source>
        <translation>Tu as fait %1 exercices.</translation>
    </message>
    <message>
        <source>Du hast 1 Übungen gemacht. Dabei %1 dem Kunden gegeben!</source>
        <translation>Tu as fait 1 exercice. Tu as rendu %1 au client !</translation>
    </message>
</context>
<context>
    <name>TAufzeichnung</name>
    <message>
        <source>Dein Lernstand kann nicht gespeichert werden: Ein Teil von Tamblo fehlt (%1). Du kannst weiter üben, aber deine Übungen werden nicht aufgeschrieben.</source>
        <translation>Tes progrès ne peuvent pas être enregistrés : il manque une partie de Tamblo (%1). Tu peux continuer à t&apos;exercer, mais tes exercices ne seront pas notés.</translation>
    </message>
    <message>
        <source>Dein Lernstand kann nicht gespeichert werden: Ein Teil von Tamblo (%1) gehört zu einer anderen Version (%2). Du kannst weiter üben, aber deine Übungen werden nicht aufgeschrieben.</source>
        <translation>Tes progrès ne peuvent pas être enregistrés : une partie de Tamblo (%1) appartient à une autre version (%2). Tu peux continuer à t&apos;exercer, mais tes exercices ne seront pas notés.</translation>
    </message>
</context>
<context>
    <name>TEinstellForm</name>
    <message>
        <source>Einstellung</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Beträge bis %1</source>
        <translation>Jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>Level automatisch in 5er Schritten höher schalten</source>
        <translation>Monter de niveau tous les 5 exercices</translation>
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
        <translation>Ton argent</translation>
    </message>
    <message>
        <source>Geld vom Schuldner</source>
        <translation>Argent du client</translation>
    </message>
</context>
<context>
    <name>TKindaktionen</name>
    <message>
        <source>Daten von %1 %2.%3</source>
        <extracomment>The file name offered for a child&apos;s data: %1 the child and class (&quot;Mia 4a&quot;), %2 today (2027-01-04), %3 the extension (&quot;csv&quot;, &quot;pdf&quot;).</extracomment>
        <translation>Données de %1 %2.%3</translation>
    </message>
    <message>
        <source>Daten von %1 als %2 speichern</source>
        <extracomment>The save dialog&apos;s title; %1 is the child&apos;s name, %2 the file format (CSV, PDF).</extracomment>
        <translation>Enregistrer les données de %1 en %2</translation>
    </message>
    <message>
        <source>%1-Dateien (*.%2)</source>
        <extracomment>The save dialog&apos;s filter: %1 the format (CSV, PDF), %2 its extension; &quot;(*.%2)&quot; stays.</extracomment>
        <translation>Fichiers %1 (*.%2)</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ließ sich nicht schreiben.</source>
        <translation>Le fichier « %1 » n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Tamblo fragt den Server der Schule …</source>
        <extracomment>Shown while the window waits for the school&apos;s server.</extracomment>
        <translation>Tamblo interroge le serveur de l&apos;école…</translation>
    </message>
    <message>
        <source>Daten von %1, Klasse %2</source>
        <extracomment>The PDF&apos;s title; %1 the child&apos;s name, %2 the class.</extracomment>
        <translation>Données de %1, classe %2</translation>
    </message>
    <message>
        <source>Die Daten von %1 stehen in „%2“.</source>
        <translation>Les données de %1 sont dans « %2 ».</translation>
    </message>
    <message>
        <source>Wie viele Übungen %1 hat, lässt sich nicht lesen.</source>
        <extracomment>%1 is the child&apos;s name.</extracomment>
        <translation>Impossible de lire combien d&apos;exercices %1 a faits.</translation>
    </message>
    <message>
        <source>%1 aus der Klasse %2 mit der einen Übung vom Server der Schule löschen?</source>
        <extracomment>The question before deleting a child: %1 its name, %2 the class (&quot;4a&quot;), %3 how many exercises go with it.</extracomment>
        <translation>Supprimer %1 de la classe %2, avec son seul exercice, du serveur de l&apos;école ?</translation>
    </message>
    <message>
        <source>%1 aus der Klasse %2 mit allen %3 Übungen vom Server der Schule löschen?</source>
        <translation>Supprimer %1 de la classe %2, avec ses %3 exercices, du serveur de l&apos;école ?</translation>
    </message>
    <message>
        <source>Kind löschen</source>
        <translation>Supprimer l&apos;enfant</translation>
    </message>
    <message>
        <source>Das lässt sich nicht rückgängig machen. Die Rechner der Räume vergessen die Übungen, die sie noch nicht geschickt haben.</source>
        <extracomment>Under the question: what deleting means.</extracomment>
        <translation>Cette action est irréversible. Les ordinateurs des salles oublient les exercices qu&apos;ils n&apos;ont pas encore envoyés.</translation>
    </message>
    <message>
        <source>Löschen</source>
        <extracomment>The button that deletes the child.</extracomment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>%1 wurde nicht gelöscht: %2</source>
        <extracomment>%1 is the child&apos;s name, %2 the reason.</extracomment>
        <translation>%1 n&apos;a pas été supprimé : %2</translation>
    </message>
    <message>
        <source>%1 ist mit %3 Übungen aus der Klasse %2 gelöscht.</source>
        <extracomment>%1 the child&apos;s name, %2 the class, %3 how many exercises went.</extracomment>
        <translation>%1 est supprimé de la classe %2, avec %3 exercices.</translation>
    </message>
    <message>
        <source>Einträge des Servers, die keinen Sinn ergaben und darin fehlen: %1.</source>
        <extracomment>After saving a child&apos;s data: %1 rows on the server made no sense and were left out.</extracomment>
        <translation>Entrées du serveur sans sens, absentes ici : %1.</translation>
    </message>
</context>
<context>
    <name>TKlassenKoennen</name>
    <message>
        <source>Gezielt üben in der Klasse</source>
        <extracomment>The screen reader&apos;s name of the switch of aimed practice for a whole class.</extracomment>
        <translation>Exercices ciblés dans la classe</translation>
    </message>
    <message>
        <source>Die Kinder bekommen dann mehr Übungen zu dem, was bei ihnen noch nicht sitzt. Wer im eigenen Lernstand selbst gewählt hat, behält seine Wahl. Die Rechner im Raum übernehmen es, sobald „Wer übt?“ das nächste Mal erscheint.</source>
        <extracomment>Under the switch of aimed practice for a class.</extracomment>
        <translation>Les enfants reçoivent alors plus d&apos;exercices sur ce qu&apos;ils n&apos;ont pas encore acquis. Un enfant qui a choisi lui-même dans ses progrès garde son choix. Les ordinateurs de la salle le reprennent la prochaine fois que « Qui es-tu ? » apparaît.</translation>
    </message>
    <message>
        <source>Schritt</source>
        <extracomment>Columns of the class&apos;s skills: the step of counting up (or a child under it), in how many children it sits, how well, and the answers.</extracomment>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Sitzt bei</source>
        <translation>Acquis par</translation>
    </message>
    <message>
        <source>Wie gut</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Antworten</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Was in der Klasse schon sitzt</source>
        <extracomment>The screen reader&apos;s name of the tree of the class&apos;s skills and its children.</extracomment>
        <translation>Ce que la classe a déjà acquis</translation>
    </message>
    <message>
        <source>Jeder Schritt mit den Kindern, bei denen er noch nicht sitzt.</source>
        <extracomment>The screen reader&apos;s description of that tree.</extracomment>
        <translation>Chaque étape avec les enfants qui ne l&apos;ont pas encore acquise.</translation>
    </message>
    <message>
        <source>Was in der Klasse sitzt, lässt sich nicht lesen: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Impossible de lire ce que la classe a acquis : %1</translation>
    </message>
    <message>
        <source>Klasse %1</source>
        <extracomment>A class&apos;s name as the head of its skills in the tree (&quot;Klasse 4a&quot;).</extracomment>
        <translation>Classe %1</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <extracomment>In how many children of the class a step sits: in %1 of its %2 children.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>&amp;Gezielt üben in der Klasse %1</source>
        <extracomment>The switch of aimed practice for one class; %1 is the class&apos;s name (&quot;4a&quot;).</extracomment>
        <translation>Exercices ci&amp;blés dans la classe %1</translation>
    </message>
    <message>
        <source>&amp;Gezielt üben in der Klasse</source>
        <translation>Exercices ci&amp;blés dans la classe</translation>
    </message>
    <message>
        <source>Oben eine Klasse wählen, um es für sie ein- oder auszuschalten.</source>
        <extracomment>Why the switch of aimed practice is off with every class shown.</extracomment>
        <translation>Choisissez une classe ci-dessus pour l&apos;activer ou le désactiver pour elle.</translation>
    </message>
    <message>
        <source>In der Klasse %1 wird jetzt gezielt geübt.</source>
        <translation>La classe %1 fait maintenant des exercices ciblés.</translation>
    </message>
    <message>
        <source>In der Klasse %1 wird jetzt nicht mehr gezielt geübt.</source>
        <translation>La classe %1 ne fait plus d&apos;exercices ciblés.</translation>
    </message>
    <message>
        <source>Gezieltes Üben in der Klasse %1 ließ sich nicht umstellen: %2</source>
        <extracomment>%1 is the class&apos;s name, %2 the reason.</extracomment>
        <translation>Impossible de modifier les exercices ciblés de la classe %1 : %2</translation>
    </message>
</context>
<context>
    <name>TKlassenfenster</name>
    <message>
        <source>Klassen-Lernstand – Tamblo</source>
        <extracomment>The title of the teacher&apos;s window of a class&apos;s progress.</extracomment>
        <translation>Progrès de la classe – Tamblo</translation>
    </message>
    <message>
        <source>Klasse</source>
        <extracomment>The screen reader&apos;s name of the choice of class (a school class).</extracomment>
        <translation>Classe</translation>
    </message>
    <message>
        <source>&amp;Klasse:</source>
        <translation>&amp;Classe :</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <extracomment>The screen reader&apos;s name of the choice of span (this week, this month, all).</extracomment>
        <translation>Période</translation>
    </message>
    <message>
        <source>&amp;Zeitraum:</source>
        <translation>&amp;Période :</translation>
    </message>
    <message>
        <source>Klassenliste &amp;einlesen…</source>
        <extracomment>Reads a list of names and classes from a CSV file onto the school&apos;s server.</extracomment>
        <translation>&amp;Importer une liste de classe…</translation>
    </message>
    <message>
        <source>Lernende der Klasse</source>
        <extracomment>The screen reader&apos;s name of the table of the class&apos;s learners.</extracomment>
        <translation>Élèves de la classe</translation>
    </message>
    <message>
        <source>Eingabe oder Doppelklick zeigt den ganzen Lernstand.</source>
        <extracomment>The screen reader&apos;s description of the table: the Enter key or a double click on a learner opens that learner&apos;s whole progress.</extracomment>
        <translation>Entrée ou un double clic affiche tous les progrès de l&apos;élève.</translation>
    </message>
    <message>
        <source>&amp;Tabelle</source>
        <extracomment>A tab: the class as a table.</extracomment>
        <translation>&amp;Tableau</translation>
    </message>
    <message>
        <source>&amp;Diagramme</source>
        <extracomment>A tab: the class as charts.</extracomment>
        <translation>&amp;Graphiques</translation>
    </message>
    <message>
        <source>Lernstand &amp;ansehen</source>
        <extracomment>Opens the whole progress of the learner chosen in the table.</extracomment>
        <translation>&amp;Voir les progrès</translation>
    </message>
    <message>
        <source>Als &amp;CSV speichern…</source>
        <extracomment>Saves the classes shown as a CSV file or a PDF report.</extracomment>
        <translation>Enregistrer en C&amp;SV…</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern…</source>
        <translation>Enregistrer en P&amp;DF…</translation>
    </message>
    <message>
        <source>Schl&amp;ießen</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv);;Alle Dateien (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Klassenliste einlesen</source>
        <extracomment>The file dialog&apos;s filters; &quot;(*.csv)&quot;, &quot;;;&quot; and &quot;(*)&quot; stay as they are.
----------
%1 is the file&apos;s path.
----------
%1 is the reason.</extracomment>
        <translation>Importer une liste de classe</translation>
    </message>
    <message>
        <source>Klasse %1 %2.%3</source>
        <extracomment>The file name offered when saving: %1 is the class&apos;s name (&quot;4a&quot;), %2 today&apos;s date (2026-12-14), %3 the file name extension (&quot;csv&quot;, &quot;pdf&quot;).</extracomment>
        <translation>Classe %1 %2.%3</translation>
    </message>
    <message>
        <source>Die Klassen lassen sich nicht lesen: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Impossible de lire les classes : %1</translation>
    </message>
    <message>
        <source>Die Klasse lässt sich nicht lesen: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Impossible de lire la classe : %1</translation>
    </message>
    <message>
        <source>In der Klasse %1 steht noch niemand. „Klassenliste einlesen“ trägt die Namen ein.</source>
        <extracomment>%1 is the class&apos;s name (&quot;4a&quot;). „Klassenliste einlesen“ must read as the button &quot;Klassenliste &amp;einlesen…&quot;.</extracomment>
        <translation>La classe %1 ne compte encore personne. « Importer une liste de classe » ajoute les noms.</translation>
    </message>
    <message>
        <source>Als %1 speichern</source>
        <extracomment>%1 is the file format: CSV or PDF.</extracomment>
        <translation>Enregistrer en %1</translation>
    </message>
    <message>
        <source>Klasse als %1 speichern</source>
        <extracomment>The save dialog&apos;s title; %1 is the file format: CSV or PDF.</extracomment>
        <translation>Enregistrer la classe en %1</translation>
    </message>
    <message>
        <source>%1-Dateien (*.%2)</source>
        <extracomment>The save dialog&apos;s filter: %1 is the file format (CSV, PDF), %2 its extension (csv, pdf); &quot;(*.%2)&quot; stays as it is.</extracomment>
        <translation>Fichiers %1 (*.%2)</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ließ sich nicht schreiben.%2</source>
        <extracomment>%1 is the file&apos;s path; %2 is empty or two line breaks and the reason.</extracomment>
        <translation>Le fichier « %1 » n&apos;a pas pu être écrit.%2</translation>
    </message>
    <message>
        <source>Der Lernstand von %1 lässt sich nicht lesen: %2</source>
        <extracomment>%1 is the learner&apos;s name, %2 the reason.</extracomment>
        <translation>Impossible de lire les progrès de %1 : %2</translation>
    </message>
    <message>
        <source>Lernstand der Klasse %1</source>
        <extracomment>The title of the class&apos;s PDF report; %1 is the class&apos;s name (&quot;4a&quot;).</extracomment>
        <translation>Progrès de la classe %1</translation>
    </message>
    <message>
        <source>„%1“ lässt sich nicht lesen.</source>
        <translation>Impossible de lire « %1 ».</translation>
    </message>
    <message>
        <source>Die Klassenliste wurde nicht eingelesen: %1</source>
        <translation>La liste de classe n&apos;a pas été importée : %1</translation>
    </message>
    <message>
        <source>1 Name neu eingetragen.</source>
        <extracomment>After reading a class list: one name was new on the server.</extracomment>
        <translation>1 nouveau nom ajouté.</translation>
    </message>
    <message>
        <source>%1 Namen neu eingetragen.</source>
        <extracomment>After reading a class list: %1 names (0, or 2 and more) were new on the server.</extracomment>
        <translation>%1 nouveaux noms ajoutés.</translation>
    </message>
    <message>
        <source>Tamblo fragt den Server der Schule …</source>
        <extracomment>Shown while the window waits for the school&apos;s server.</extracomment>
        <translation>Tamblo interroge le serveur de l&apos;école …</translation>
    </message>
    <message>
        <source>Neu lesen</source>
        <extracomment>Reads everything again from the school&apos;s server; F5 does the same.</extracomment>
        <translation>Relire</translation>
    </message>
    <message>
        <source>Liest alles neu vom Server der Schule (F5).</source>
        <translation>Relit tout sur le serveur de l&apos;école (F5).</translation>
    </message>
    <message>
        <source>Daten des Ki&amp;ndes</source>
        <translation>Données de l&apos;&amp;enfant</translation>
    </message>
    <message>
        <source>Alles, was der Server zu diesem Kind speichert, für die Eltern.</source>
        <translation>Tout ce que le serveur garde de cet enfant, pour les parents.</translation>
    </message>
    <message>
        <source>Als CSV speichern…</source>
        <extracomment>In the menu of a child&apos;s data.</extracomment>
        <translation>Enregistrer en CSV…</translation>
    </message>
    <message>
        <source>Als PDF speichern…</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>Kind &amp;löschen…</source>
        <extracomment>Deletes the chosen learner with every exercise of hers, after a question.</extracomment>
        <translation>Supp&amp;rimer l&apos;enfant…</translation>
    </message>
    <message>
        <source>Der Server der Schule antwortet nicht. „Neu lesen“ (F5) fragt ihn wieder.</source>
        <extracomment>The school&apos;s server gave no answer in time. „Neu lesen“ is the button of that name.</extracomment>
        <translation>Le serveur de l&apos;école ne répond pas. « Relire » (F5) l&apos;interroge à nouveau.</translation>
    </message>
    <message>
        <source>Ihnen ist auf dem Server noch keine Klasse zugeordnet. Die Administration ordnet Ihnen Klassen zu, oder „Klassenliste einlesen“ legt eine an.</source>
        <extracomment>The teacher teaches no class on the server yet. „Klassenliste einlesen“ must read as the button &quot;Klassenliste &amp;einlesen…&quot;.</extracomment>
        <translation>Aucune classe ne vous est encore attribuée sur le serveur. L&apos;administration vous attribue des classes, ou « Importer une liste de classe » en crée une.</translation>
    </message>
    <message>
        <source>Im Lernstand von %1 fehlen Einträge des Servers, die keinen Sinn ergeben: %2.</source>
        <translation>Les progrès de %1 omettent des entrées du serveur sans sens : %2.</translation>
    </message>
    <message>
        <source>Einträge des Servers, die keinen Sinn ergaben und in der Datei fehlen: %1.</source>
        <extracomment>After saving the class&apos;s CSV: %1 rows made no sense and were left out.</extracomment>
        <translation>Entrées du serveur sans sens, absentes du fichier : %1.</translation>
    </message>
    <message>
        <source>&amp;Was schon sitzt</source>
        <extracomment>A tab: the steps of counting up that sit in the class&apos;s children, and those that do not yet.</extracomment>
        <translation>Ce qui est ac&amp;quis</translation>
    </message>
</context>
<context>
    <name>TKlassenimport</name>
    <message>
        <source>Klassenliste einlesen</source>
        <extracomment>The title of the preview of a class list read from a CSV file.</extracomment>
        <translation>Importer une liste de classe</translation>
    </message>
    <message>
        <source>Aus „%1“ wird dieser Name eingelesen:</source>
        <extracomment>Above the one name read; %1 is the file&apos;s name.</extracomment>
        <translation>Ce nom sera importé depuis « %1 » :</translation>
    </message>
    <message>
        <source>Aus „%1“ werden diese %2 Namen eingelesen:</source>
        <extracomment>Above the names read; %1 is the file&apos;s name, %2 how many names (0, or 2 and more).</extracomment>
        <translation>Ces %2 noms seront importés depuis « %1 » :</translation>
    </message>
    <message>
        <source>Namen, die eingelesen werden</source>
        <extracomment>The screen reader&apos;s name of the table of names to be read.</extracomment>
        <translation>Noms à importer</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The columns of the preview: the learner&apos;s name and the school class (&quot;4a&quot;).</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Diese Zeilen werden nicht eingelesen:</source>
        <translation>Ces lignes ne seront pas importées :</translation>
    </message>
    <message>
        <source>Zeilen, die nicht eingelesen werden</source>
        <extracomment>The screen reader&apos;s name of the list of lines that are not read.</extracomment>
        <translation>Lignes non importées</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <extracomment>A line of the file that is not read: %1 is its number, %2 why.</extracomment>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>Einlesen</source>
        <extracomment>Takes the names shown onto the school&apos;s server.</extracomment>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 (neu)</source>
        <extracomment>In the preview, after a class not yet on the server.</extracomment>
        <translation>%1 (nouvelle)</translation>
    </message>
    <message>
        <source>Die Klasse „%1“ gibt es noch nicht: anlegen</source>
        <extracomment>A box in the preview: %1 is a class that is not on the school&apos;s server yet.</extracomment>
        <translation>La classe « %1 » n&apos;existe pas encore : la créer</translation>
    </message>
</context>
<context>
    <name>TKlassenwahl</name>
    <message>
        <source>Tamblo – Wer übt?</source>
        <translation>Tamblo – Qui es-tu ?</translation>
    </message>
    <message>
        <source>Wer übt?</source>
        <translation>Qui es-tu ?</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>&amp;Klasse:</source>
        <translation>&amp;Classe :</translation>
    </message>
    <message>
        <source>Anfang des Namens tippen</source>
        <translation>Tape le début de ton nom</translation>
    </message>
    <message>
        <source>Name suchen</source>
        <translation>Chercher un nom</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>Namen der Klasse</source>
        <translation>Noms de la classe</translation>
    </message>
    <message>
        <source>Die Namensliste wird geladen …</source>
        <translation>Chargement de la liste des noms…</translation>
    </message>
    <message>
        <source>Üben</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Die Namensliste wird vom Server der Schule geholt …</source>
        <translation>Récupération de la liste des noms sur le serveur de l&apos;école…</translation>
    </message>
    <message>
        <source>Der Server der Schule antwortet gerade nicht. Du kannst trotzdem üben; deine Übungen werden gesendet, sobald er wieder da ist.</source>
        <translation>Le serveur de l&apos;école ne répond pas pour le moment. Tu peux quand même t&apos;exercer ; tes exercices seront envoyés dès qu&apos;il sera de retour.</translation>
    </message>
    <message>
        <source>Der Server der Schule antwortet gerade nicht, und es gibt noch keine Namensliste auf diesem Rechner. Bitte sag deiner Lehrerin oder deinem Lehrer Bescheid.</source>
        <translation>Le serveur de l&apos;école ne répond pas pour le moment, et il n&apos;y a pas encore de liste des noms sur cet ordinateur. Préviens ton enseignante ou ton enseignant, s&apos;il te plaît.</translation>
    </message>
    <message>
        <source>Kein Name beginnt mit „%1“.</source>
        <extracomment>%1 is what the child typed; no name of the class begins with it.</extracomment>
        <translation>Aucun nom ne commence par «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Gleich geht es los. Nicht du? Dann drück Esc.</source>
        <translation>C’est parti dans un instant. Ce n’est pas toi ? Alors appuie sur Échap.</translation>
    </message>
</context>
<context>
    <name>TLernstandFenster</name>
    <message>
        <source>Lernstand – Tamblo</source>
        <translation>Progrès – Tamblo</translation>
    </message>
    <message>
        <source>&amp;Lernende:</source>
        <extracomment>The label of the choice of learner (children who practise).</extracomment>
        <translation>É&amp;lève :</translation>
    </message>
    <message>
        <source>Lernende</source>
        <extracomment>The screen reader&apos;s name of the choice of learner.</extracomment>
        <translation>Élève</translation>
    </message>
    <message>
        <source>&amp;Zeitraum:</source>
        <extracomment>The label of the choice of span (this week, this month, all).</extracomment>
        <translation>&amp;Période :</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Die letzten &amp;Fehler</source>
        <extracomment>The heading of the list of the last wrong exercises.</extracomment>
        <translation>Les dernières &amp;erreurs</translation>
    </message>
    <message>
        <source>Die letzten Fehler</source>
        <translation>Les dernières erreurs</translation>
    </message>
    <message>
        <source>In diesem Zeitraum kein einziger Fehler.</source>
        <translation>Pas une seule erreur sur cette période.</translation>
    </message>
    <message>
        <source>Als &amp;CSV speichern…</source>
        <translation>Enregistrer en C&amp;SV…</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern…</source>
        <translation>Enregistrer en P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Drucken…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Lernstand lö&amp;schen</source>
        <extracomment>Deletes every exercise of the learner chosen, after asking.</extracomment>
        <translation>E&amp;ffacer les progrès</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Als CSV speichern…</source>
        <extracomment>The screen reader&apos;s name of the button &quot;Als &amp;CSV speichern…&quot;.</extracomment>
        <translation>Enregistrer en CSV…</translation>
    </message>
    <message>
        <source>Als PDF speichern…</source>
        <extracomment>The screen reader&apos;s name of the button &quot;Als &amp;PDF speichern…&quot;.</extracomment>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>Drucken…</source>
        <extracomment>The screen reader&apos;s name of the button &quot;&amp;Drucken…&quot;.</extracomment>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Lernstand löschen</source>
        <extracomment>The screen reader&apos;s name of the button &quot;Lernstand lö&amp;schen&quot;.</extracomment>
        <translation>Effacer les progrès</translation>
    </message>
    <message>
        <source>Von „%1“ ist kein Lernstand aufgeschrieben.</source>
        <extracomment>%1 is the name asked for on the command line.</extracomment>
        <translation>Aucun progrès n&apos;est noté pour « %1 ».</translation>
    </message>
    <message>
        <source>Der Lernstand lässt sich gerade nicht lesen.</source>
        <translation>Les progrès ne peuvent pas être lus pour le moment.</translation>
    </message>
    <message>
        <source>Lernstand %1 %2.%3</source>
        <extracomment>The file name offered when saving: %1 is the learner&apos;s name, %2 today&apos;s date (2026-12-14), %3 the file name extension (&quot;csv&quot;, &quot;pdf&quot;).</extracomment>
        <translation>Progrès %1 %2.%3</translation>
    </message>
    <message>
        <source>Lernstand von %1</source>
        <extracomment>The title of the PDF report; %1 is the learner&apos;s name.
----------
The print job&apos;s name; %1 is the learner&apos;s name.</extracomment>
        <translation>Progrès de %1</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <extracomment>The file dialog&apos;s filter; &quot;(*.csv)&quot; stays as it is.</extracomment>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Lernstand als CSV speichern</source>
        <translation>Enregistrer les progrès en CSV</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ließ sich nicht schreiben.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Le fichier « %1 » n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <extracomment>The file dialog&apos;s filter; &quot;(*.pdf)&quot; stays as it is.</extracomment>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Lernstand als PDF speichern</source>
        <translation>Enregistrer les progrès en PDF</translation>
    </message>
    <message>
        <source>Als PDF speichern</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Lernstand drucken</source>
        <translation>Imprimer les progrès</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Der Lernstand ließ sich nicht drucken.</source>
        <translation>Les progrès n&apos;ont pas pu être imprimés.</translation>
    </message>
    <message>
        <source>Wirklich den ganzen Lernstand von %1 löschen?</source>
        <extracomment>The question before deleting; %1 is the learner&apos;s name.</extracomment>
        <translation>Effacer vraiment tous les progrès de %1 ?</translation>
    </message>
    <message>
        <source>Alle Übungen von %1 werden aus der Lernstand-Datei entfernt. Das lässt sich nicht rückgängig machen.</source>
        <extracomment>%1 is the learner&apos;s name.</extracomment>
        <translation>Tous les exercices de %1 seront retirés du fichier de progrès. Cette action ne peut pas être annulée.</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Der Lernstand von %1 ließ sich nicht löschen.%2</source>
        <extracomment>%1 is the learner&apos;s name; %2 is empty or two line breaks and the reason.</extracomment>
        <translation>Les progrès de %1 n&apos;ont pas pu être effacés.%2</translation>
    </message>
    <message>
        <source>Ü&amp;bersicht</source>
        <extracomment>The tab of the progress window with the figures of the span chosen.</extracomment>
        <translation>&amp;Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>&amp;Was schon sitzt</source>
        <extracomment>The tab of the progress window with the skills of counting up and how well each sits.</extracomment>
        <translation>Ce qui est ac&amp;quis</translation>
    </message>
    <message>
        <source>Die Wahl „Gezielt üben“ ließ sich nicht speichern: Ein anderes Programm hält den Lernstand gerade fest. Versuch es gleich noch einmal.</source>
        <translation>Le choix « Exercices ciblés » n&apos;a pas pu être enregistré : un autre programme tient les progrès en ce moment. Réessaie dans un instant.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>%1 gelegt. Rückgeld %2.</source>
        <translation>Posé : %1. Monnaie : %2.</translation>
    </message>
    <message>
        <source>%1 zurückgenommen. Rückgeld %2.</source>
        <translation>Repris : %1. Monnaie : %2.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Die Datei Hilfe.rtf fehlt! Deshalb kann die Hilfe nicht angezeigt werden!</source>
        <translation>Le fichier Hilfe.rtf est introuvable ! L&apos;aide ne peut donc pas s&apos;afficher !</translation>
    </message>
    <message>
        <source>Rückgeld für Schuldner:</source>
        <translation>Monnaie à rendre :</translation>
    </message>
    <message>
        <source>Er hat dir Geld gegeben: </source>
        <translation>Il t&apos;a donné de l&apos;argent : </translation>
    </message>
    <message>
        <source>Jemand schuldet dir:</source>
        <translation>Quelqu&apos;un te doit :</translation>
    </message>
    <message>
        <source>Schuldner gibt dir:</source>
        <translation>Le client te donne :</translation>
    </message>
    <message>
        <source>Dem Schuldner geben</source>
        <translation>Rendre au client</translation>
    </message>
    <message>
        <source>  Beenden</source>
        <translation>  Quitter</translation>
    </message>
    <message>
        <source>Beendet das Programm</source>
        <translation>Quitte le programme</translation>
    </message>
    <message>
        <source>Neue Übung</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Einstellung</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Webseite</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Besuche die Webseite von Tamblo und erfahre mehr über das Programm!</source>
        <translation>Visite le site web de Tamblo pour en savoir plus sur le programme !</translation>
    </message>
    <message>
        <source>  Hilfe       </source>
        <translation>  Aide       </translation>
    </message>
    <message>
        <source>Lernstand</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>Das Fenster „Lernstand“ lässt sich nicht öffnen: Das Programm tamblo-lernstand fehlt neben Tamblo.</source>
        <translation>Impossible d&apos;ouvrir la fenêtre « Progrès » : le programme tamblo-lernstand manque à côté de Tamblo.</translation>
    </message>
    <message>
        <source>Tamblo V.%1 - Level%2 = bis %3</source>
        <extracomment>%1 the version, %2 the level&apos;s number, %3 its bound with the currency (&quot;10 €&quot;)</extracomment>
        <translation>Tamblo V.%1 - Niveau %2 = jusqu&apos;à %3</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Hilfetext</source>
        <translation>Texte d&apos;aide</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <extracomment>The window&apos;s title: %1 the caption with the level, %2 the name of the child practising.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Vorlesen</source>
        <extracomment>The button that reads the exercise aloud, for children who cannot read yet.</extracomment>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Liest die Übung vor (F5).</source>
        <translation>Lit l&apos;exercice à voix haute (F5).</translation>
    </message>
    <message>
        <source>Alles vorlesen</source>
        <extracomment>Reads each exercise, each piece laid and the verdict aloud by itself.</extracomment>
        <translation>Tout lire</translation>
    </message>
    <message>
        <source>Liest jede Übung, jedes gelegte Stück und das Ergebnis von selbst vor.</source>
        <translation>Lit tout seul chaque exercice, chaque pièce posée et le résultat.</translation>
    </message>
</context>
<context>
    <name>TSoGehts</name>
    <message>
        <source>So geht&apos;s</source>
        <translation>Comment faire</translation>
    </message>
    <message>
        <source>Zeigt auf dem Tisch, wie man vom Preis bis zur Zahlung hochzählt.</source>
        <translation>Montre sur la table comment compter du prix jusqu&apos;au paiement.</translation>
    </message>
</context>
<context>
    <name>TStueck</name>
    <message>
        <source>Rückgeld für Schuldner</source>
        <translation>Monnaie à rendre</translation>
    </message>
    <message>
        <source>Er hat dir Geld gegeben</source>
        <translation>Il t&apos;a donné de l&apos;argent</translation>
    </message>
</context>
<context>
    <name>TTablettwahl</name>
    <message>
        <source>Kasse</source>
        <translation>Caisse</translation>
    </message>
    <message>
        <source>Pfeiltasten wählen Geld. Eingabetaste oder Leertaste legt es zu deinem Geld, Rücktaste nimmt das letzte zurück, Escape geht zu „Dem Schuldner geben“.</source>
        <translation>Les flèches choisissent une pièce ou un billet. Entrée ou Espace l&apos;ajoute à ton argent, Retour arrière reprend le dernier, Échap revient à « Rendre au client ».</translation>
    </message>
    <message>
        <source>Zu deinem Geld legen</source>
        <translation>Ajouter à ton argent</translation>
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
        <translation>pas encore exercé</translation>
    </message>
    <message>
        <source>sitzt</source>
        <translation>acquis</translation>
    </message>
    <message>
        <source>noch nicht</source>
        <translation>pas encore</translation>
    </message>
    <message>
        <source>%1 richtig, %2 falsch</source>
        <extracomment>%1 right and %2 wrong answers in a skill.</extracomment>
        <translation>%1 bonnes, %2 fausses</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Wie gut</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Sitzt es?</source>
        <translation>Acquis ?</translation>
    </message>
    <message>
        <source>Antworten</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>&amp;Gezielt üben: mehr Übungen zu dem, was noch nicht sitzt</source>
        <translation>Exercices cibl&amp;és : plus d&apos;exercices sur ce qui n&apos;est pas encore acquis</translation>
    </message>
    <message>
        <source>Gezielt üben</source>
        <translation>Exercices ciblés</translation>
    </message>
    <message>
        <source>Was schon sitzt</source>
        <translation>Ce qui est acquis</translation>
    </message>
    <message>
        <source>Übungen zu diesem Schritt</source>
        <translation>Exercices de cette étape</translation>
    </message>
    <message>
        <source>Der Lernstand lässt sich gerade nicht lesen.</source>
        <translation>Les progrès ne peuvent pas être lus pour le moment.</translation>
    </message>
    <message>
        <source>Als Nächstes zielt Tamblo auf: %1.</source>
        <translation>Ensuite, Tamblo vise : %1.</translation>
    </message>
    <message>
        <source>Gerade gibt es nichts, worauf Tamblo zielen müsste.</source>
        <translation>Pour l&apos;instant, Tamblo n&apos;a rien à viser.</translation>
    </message>
    <message>
        <source>Gezieltes Üben ist aus. Wäre es an: %1</source>
        <translation>Les exercices ciblés sont désactivés. S&apos;ils étaient activés : %1</translation>
    </message>
    <message>
        <source>Übungen zu „%1“</source>
        <extracomment>The heading of the exercises that practised a skill; %1 is the skill&apos;s name.</extracomment>
        <translation>Exercices pour « %1 »</translation>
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
        <translation>La facture est de %1. Le client te donne %2. Rends-lui la monnaie.</translation>
    </message>
    <message>
        <source>%1, jetzt %2.</source>
        <extracomment>Read aloud when a piece is laid: %1 the piece (&quot;2 Euro&quot;), %2 the change&apos;s new total.</extracomment>
        <translation>%1, maintenant %2.</translation>
    </message>
    <message>
        <source>%1 zurück, jetzt %2.</source>
        <extracomment>Read aloud when a piece is taken back from the change.</extracomment>
        <translation>%1 repris, maintenant %2.</translation>
    </message>
    <message>
        <source>Richtig! Das Rückgeld stimmt.</source>
        <translation>Juste ! La monnaie est bonne.</translation>
    </message>
    <message>
        <source>Das Rückgeld ist falsch: %1 zu viel.</source>
        <translation>La monnaie n&apos;est pas bonne : %1 de trop.</translation>
    </message>
    <message>
        <source>Das Rückgeld ist falsch: %1 zu wenig.</source>
        <extracomment>%1 how much too little change was laid.</extracomment>
        <translation>La monnaie n&apos;est pas bonne : il manque %1.</translation>
    </message>
    <message>
        <source>Vorlesen geht nicht: Die Sprachausgabe (speech-dispatcher) läuft nicht.</source>
        <extracomment>The tool tip of the button &quot;Vorlesen&quot; when no speech output runs.</extracomment>
        <translation>Impossible de lire à voix haute : la synthèse vocale (speech-dispatcher) ne fonctionne pas.</translation>
    </message>
    <message>
        <source>Vorlesen geht nicht: Für diese Sprache ist keine Stimme da.</source>
        <extracomment>The tool tip of the button &quot;Vorlesen&quot; when no voice speaks the language.</extracomment>
        <translation>Impossible de lire à voix haute : il n&apos;y a pas de voix pour cette langue.</translation>
    </message>
    <message>
        <source>Vorlesen geht nicht: Ein Teil von Tamblo fehlt (%1).</source>
        <extracomment>The tool tip of the button &quot;Vorlesen&quot; when a part of the program is missing.</extracomment>
        <translation>Impossible de lire à voix haute : une partie de Tamblo manque (%1).</translation>
    </message>
</context>
<context>
    <name>Zeitraum</name>
    <message>
        <source>Diese Woche</source>
        <extracomment>A span to show: this week, Monday to Sunday.</extracomment>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Dieser Monat</source>
        <extracomment>A span to show: this calendar month.</extracomment>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>Alles</source>
        <extracomment>A span to show: every exercise ever recorded.</extracomment>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Woche davor</source>
        <extracomment>The span &quot;Diese Woche&quot; is compared with: the week before it.</extracomment>
        <translation>Semaine d&apos;avant</translation>
    </message>
    <message>
        <source>Monat davor</source>
        <extracomment>The span &quot;Dieser Monat&quot; is compared with: the calendar month before it.</extracomment>
        <translation>Mois d&apos;avant</translation>
    </message>
</context>
</TS>
