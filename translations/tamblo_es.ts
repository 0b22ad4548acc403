<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="de">
<context>
    <name>Ablage</name>
    <message>
        <source>Dein Geld</source>
        <translation>Tu dinero</translation>
    </message>
    <message>
        <source>Kunde</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Rückgeld geben üben – Schritt für Schritt</source>
        <translation>Dar el cambio – paso a paso</translation>
    </message>
</context>
<context>
    <name>Auskunftmaler</name>
    <message>
        <source>richtig, mit „Nein“ abgelehnt</source>
        <extracomment>In the table of a child&apos;s data: a right answer declined with &quot;Nein&quot;.</extracomment>
        <translation>correcto, rechazado con «No»</translation>
    </message>
    <message>
        <source>Maus</source>
        <translation>ratón</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>teclas</translation>
    </message>
    <message>
        <source>Maus und Tasten</source>
        <translation>ratón y teclas</translation>
    </message>
    <message>
        <source>Gespeicherte Daten von %1, Klasse %2</source>
        <extracomment>The heading of a child&apos;s data for the parents; %1 is the child&apos;s name, %2 the class.</extracomment>
        <translation>Datos guardados de %1, clase %2</translation>
    </message>
    <message>
        <source>Auf dem Server der Schule stehen zu %1 der Name und die Klasse %2, aber keine Übung.</source>
        <extracomment>%1 the child&apos;s name, %2 the class.</extracomment>
        <translation>El servidor de la escuela guarda de %1 el nombre y la clase %2, pero ningún ejercicio.</translation>
    </message>
    <message>
        <source>Auf dem Server der Schule stehen zu %1 der Name, die Klasse %2 und %3 Übungen vom %4 bis zum %5. Zu jeder Übung sind gespeichert: wann sie geprüft wurde, das Level, Rechnung und Zahlung, die gelegten Münzen und Scheine, das Ergebnis, wie lange sie dauerte und ob mit Maus oder Tasten gelegt wurde.</source>
        <extracomment>%1 the child&apos;s name, %2 the class, %3 how many exercises, %4 and %5 the first and the last day.</extracomment>
        <translation>El servidor de la escuela guarda de %1 el nombre, la clase %2 y %3 ejercicios del %4 al %5. De cada ejercicio guarda: cuándo se comprobó, el nivel, la cuenta y el pago, las monedas y billetes colocados, el resultado, cuánto duró y si se hizo con el ratón o con las teclas.</translation>
    </message>
    <message>
        <source>Geprüft</source>
        <extracomment>Columns of the table of a child&apos;s exercises.</extracomment>
        <translation>Comprobado</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Rechnung</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Zahlung</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Gelegt</source>
        <translation>Colocado</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Mit</source>
        <translation>Con</translation>
    </message>
    <message>
        <source>Einträge, die sich nicht als Übung lesen lassen und in der Tabelle fehlen: %1.</source>
        <extracomment>%1 how many rows on the server could not be read as exercises.</extracomment>
        <translation>Entradas que no se leen como ejercicios y faltan en la tabla: %1.</translation>
    </message>
</context>
<context>
    <name>Befehlszeile</name>
    <message>
        <source>„tamblo --help“ zeigt, was geht.</source>
        <translation>«tamblo --help» muestra lo que se puede hacer.</translation>
    </message>
    <message>
        <source>Die Option „%1%2“ gibt es nicht.</source>
        <translation>La opción «%1%2» no existe.</translation>
    </message>
    <message>
        <source>Mit „%1“ weiß Tamblo nichts anzufangen.</source>
        <translation>Tamblo no sabe qué hacer con «%1».</translation>
    </message>
    <message>
        <source>Der Name nach --lernende ist leer.</source>
        <translation>El nombre después de --lernende está vacío.</translation>
    </message>
    <message>
        <source>Nach --lernende, --gezielt oder --sprache fehlt ein Wert.</source>
        <translation>Falta un valor después de --lernende, --gezielt o --sprache.</translation>
    </message>
    <message>
        <source>Nach --gezielt kommt „an“ oder „aus“, nicht „%1“.</source>
        <translation>Después de --gezielt va «an» (sí) o «aus» (no), no «%1».</translation>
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
        <translation>Uso: tamblo [--lernende NOMBRE] [--gezielt an|aus] [--vorlesen [aus]] [--sprache CÓDIGO]

Tamblo: practicar cómo dar el cambio en euros.

Opciones:
  --lernende NOMBRE  Cada ejercicio comprobado va al progreso de este niño.
                     Sin la opción, va al del usuario que ha iniciado la sesión;
                     así cada niño de una cuenta compartida tiene el suyo.
  --gezielt an|aus   Práctica dirigida sí o no: ejercicios que apuntan a lo que
                     al niño aún le cuesta. La elección queda en el progreso.
  --vorlesen [aus]   Lee cada ejercicio, cada pieza puesta y la comprobación
                     (con «aus»: no); la elección queda en el progreso. Sin
                     elección Tamblo lee, salvo junto a un lector de pantalla.
                     El botón «Escuchar» (F5) siempre lee.
  --sprache CÓDIGO   Usa el idioma CÓDIGO (de, en, fr, nl, it o es) y no el del
                     escritorio; rechaza cualquier otro código (estado 2).
  -h, --help         Muestra esta ayuda.

Ctrl+L en la ventana abre el progreso (tamblo-lernstand).
</translation>
    </message>
    <message>
        <source>Nach --vorlesen kommt „an“, „aus“ oder nichts, nicht „%1“.</source>
        <translation>Después de --vorlesen va «an», «aus» o nada, no «%1».</translation>
    </message>
</context>
<context>
    <name>Berichtmaler</name>
    <message>
        <source>Lernstand von %1</source>
        <extracomment>The report&apos;s heading and the footer of each page; %1 is the learner&apos;s name.</extracomment>
        <translation>Progreso de %1</translation>
    </message>
    <message>
        <source>Die letzten Fehler</source>
        <extracomment>The heading of the last wrong exercises.</extracomment>
        <translation>Los últimos errores</translation>
    </message>
</context>
<context>
    <name>Berichtseiten</name>
    <message>
        <source>%1 – Seite %2</source>
        <extracomment>A page&apos;s footer: %1 is the report&apos;s title (&quot;Lernstand von Ben&quot;), %2 the page&apos;s number.</extracomment>
        <translation>%1 – Página %2</translation>
    </message>
</context>
<context>
    <name>Diagramme</name>
    <message>
        <source>Richtig je Level</source>
        <extracomment>The title of the chart of the share right at each level (1 to 6) over time.</extracomment>
        <translation>Aciertos por nivel</translation>
    </message>
    <message>
        <source>Welche Fehler</source>
        <extracomment>The title of the chart of the kinds of error: too little or too much, by size.</extracomment>
        <translation>Tipos de error</translation>
    </message>
    <message>
        <source>richtig</source>
        <extracomment>In a chart&apos;s legend: exercises with the right change.</extracomment>
        <translation>correctos</translation>
    </message>
    <message>
        <source>zu viel</source>
        <extracomment>In a chart&apos;s legend: exercises with too much change.</extracomment>
        <translation>de más</translation>
    </message>
    <message>
        <source>zu wenig</source>
        <extracomment>In a chart&apos;s legend: exercises with too little change.</extracomment>
        <translation>de menos</translation>
    </message>
    <message>
        <source>Level %1</source>
        <extracomment>In the legend of the chart of levels: %1 is a level, 1 to 6.</extracomment>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>%1: %2 richtig, %3 zu viel, %4 zu wenig</source>
        <extracomment>One section of the chart of exercises, read out: %1 is the day, week or month (&quot;Mo 14.12.&quot;), %2, %3 and %4 counts of exercises.</extracomment>
        <translation>%1: %2 correctos, %3 de más, %4 de menos</translation>
    </message>
    <message>
        <source>Keine Übungen.</source>
        <extracomment>A chart read out that has nothing to show.</extracomment>
        <translation>No hay ejercicios.</translation>
    </message>
    <message>
        <source>Level %1: %2</source>
        <extracomment>One level of the chart of levels, read out: %1 is the level (1 to 6), %2 its share right in each section (&quot;Mo 14.12. 80 %, Di 15.12. 50 %&quot;).</extracomment>
        <translation>Nivel %1: %2</translation>
    </message>
    <message>
        <source>Zu wenig: %1. Zu viel: %2.</source>
        <extracomment>The chart of errors read out: %1 and %2 list how often each size of error occurred (&quot;2 × 1–9 ct, 0 × 10–99 ct, 1 × ab 1 €&quot;).</extracomment>
        <translation>De menos: %1. De más: %2.</translation>
    </message>
</context>
<context>
    <name>Faehigkeit</name>
    <message>
        <source>Cent bis zum nächsten Zehner</source>
        <translation>Los céntimos hasta la siguiente decena</translation>
    </message>
    <message>
        <source>Zehner bis zum Euro</source>
        <translation>Las decenas de céntimos hasta el euro</translation>
    </message>
    <message>
        <source>Euro bis zum nächsten Schein</source>
        <translation>Los euros hasta el siguiente billete</translation>
    </message>
    <message>
        <source>Scheine bis zur Zahlung</source>
        <translation>Los billetes hasta el pago</translation>
    </message>
    <message>
        <source>Münzen, die das Rückgeld rund machen</source>
        <translation>Las monedas que redondean el cambio</translation>
    </message>
    <message>
        <source>Rückgeld mit den wenigsten Stücken</source>
        <translation>El cambio con el menor número de piezas</translation>
    </message>
</context>
<context>
    <name>Klassenabfrage</name>
    <message>
        <source>%1 steht nicht (mehr) in der Klasse %2.</source>
        <extracomment>%1 is the learner&apos;s name, %2 the class (&quot;4a&quot;).</extracomment>
        <translation>%1 no está (o ya no está) en la clase %2.</translation>
    </message>
</context>
<context>
    <name>Klassenbericht</name>
    <message>
        <source>Lernstand der Klasse %1</source>
        <extracomment>The report&apos;s heading and the footer of each page; %1 is the class&apos;s name (&quot;4a&quot;).</extracomment>
        <translation>Progreso de la clase %1</translation>
    </message>
    <message>
        <source>Die Klasse hat noch keine Lernenden.</source>
        <translation>La clase todavía no tiene estudiantes.</translation>
    </message>
</context>
<context>
    <name>Klassencsv</name>
    <message>
        <source>Klasse</source>
        <extracomment>The first column of the class&apos;s CSV file: the school class (&quot;4a&quot;).</extracomment>
        <translation>Clase</translation>
    </message>
</context>
<context>
    <name>Klassendiagramme</name>
    <message>
        <source>Übungen je Lernendem</source>
        <extracomment>The title of the class&apos;s chart of exercises, one bar per learner.</extracomment>
        <translation>Ejercicios por estudiante</translation>
    </message>
    <message>
        <source>Richtig je Lernendem</source>
        <extracomment>The title of the class&apos;s chart of the share right, one bar per learner.</extracomment>
        <translation>Aciertos por estudiante</translation>
    </message>
    <message>
        <source>richtig</source>
        <extracomment>In a chart&apos;s legend: exercises with the right change.</extracomment>
        <translation>correctos</translation>
    </message>
    <message>
        <source>zu viel</source>
        <extracomment>In a chart&apos;s legend: exercises with too much change.</extracomment>
        <translation>de más</translation>
    </message>
    <message>
        <source>zu wenig</source>
        <extracomment>In a chart&apos;s legend: exercises with too little change.</extracomment>
        <translation>de menos</translation>
    </message>
    <message>
        <source>%1: %2 richtig, %3 zu viel, %4 zu wenig</source>
        <extracomment>One learner of the class&apos;s chart of exercises, read out: %1 is the name, %2, %3 and %4 counts of exercises.</extracomment>
        <translation>%1: %2 correctos, %3 de más, %4 de menos</translation>
    </message>
    <message>
        <source>Keine Lernenden.</source>
        <extracomment>A class&apos;s chart read out when the class has no learner.</extracomment>
        <translation>No hay estudiantes.</translation>
    </message>
    <message>
        <source>%1: keine Übungen</source>
        <extracomment>A learner of the class&apos;s chart of the share right, read out: %1 is the name; the learner did no exercise.</extracomment>
        <translation>%1: sin ejercicios</translation>
    </message>
</context>
<context>
    <name>Klassenimportplan</name>
    <message>
        <source>Die Klasse %1 unterrichtet eine andere Lehrkraft; die Administration kann sie Ihnen zuordnen.</source>
        <extracomment>%1 is the school class (&quot;4a&quot;).</extracomment>
        <translation>La clase %1 la imparte otro docente; la administración puede asignársela.</translation>
    </message>
    <message>
        <source>„%1“ unterscheidet sich von „%3“, das schon in %2 steht, nur in Groß- und Kleinschreibung.</source>
        <extracomment>%1 is the line&apos;s name, %2 the class (&quot;4a&quot;), %3 the name on the server.</extracomment>
        <translation>«%1» solo se distingue de «%3», que ya está en %2, en mayúsculas y minúsculas.</translation>
    </message>
</context>
<context>
    <name>Klassenlistecsv</name>
    <message>
        <source>Die Datei ist nicht in UTF-8 geschrieben. Bitte als „CSV UTF-8“ speichern.</source>
        <extracomment>A class list that is not UTF-8. „CSV UTF-8“ is the file type&apos;s name in spreadsheet programs: use the name the translated spreadsheet programs show.</extracomment>
        <translation>El archivo no está escrito en UTF-8. Hay que guardarlo como «CSV UTF-8».</translation>
    </message>
    <message>
        <source>Ein Anführungszeichen wird nicht geschlossen.</source>
        <extracomment>A line of a class list: a quotation mark (&quot;) is not closed.</extracomment>
        <translation>Unas comillas no se cierran.</translation>
    </message>
    <message>
        <source>Es fehlt die Klasse. Jede Zeile lautet „Name;Klasse“.</source>
        <extracomment>A line of a class list without a class. „Name;Klasse“ shows a line&apos;s form: a learner&apos;s name, a semicolon, the school class.</extracomment>
        <translation>Falta la clase. Cada línea tiene la forma «nombre;clase».</translation>
    </message>
    <message>
        <source>Die Zeile hat %1 Felder statt zwei. Ein Name mit Semikolon gehört in Anführungszeichen.</source>
        <extracomment>A line of a class list: %1 is how many fields it has (3 or more).</extracomment>
        <translation>La línea tiene %1 campos en lugar de dos. Un nombre con punto y coma va entre comillas.</translation>
    </message>
    <message>
        <source>Der Name ist leer.</source>
        <translation>El nombre está vacío.</translation>
    </message>
    <message>
        <source>Die Klasse ist leer.</source>
        <extracomment>The school class (&quot;4a&quot;) of a line is empty.</extracomment>
        <translation>La clase está vacía.</translation>
    </message>
    <message>
        <source>Name oder Klasse ist länger als %1 Zeichen.</source>
        <extracomment>%1 is the most characters a name or class may have.</extracomment>
        <translation>El nombre o la clase tiene más de %1 caracteres.</translation>
    </message>
    <message>
        <source>Name oder Klasse enthält einen Zeilenumbruch oder ein unsichtbares Steuerzeichen.</source>
        <translation>El nombre o la clase contiene un salto de línea o un carácter de control invisible.</translation>
    </message>
    <message>
        <source>„%1“ in %2 steht schon in Zeile %3.</source>
        <extracomment>A name twice in a class list: %1 is the name, %2 the class (&quot;4a&quot;), %3 the number of the line it stood in first.</extracomment>
        <translation>«%1» de la clase %2 ya aparece en la línea %3.</translation>
    </message>
    <message>
        <source>„%1“ in %2 unterscheidet sich von „%3“ aus Zeile %4 nur in Groß- und Kleinschreibung.</source>
        <extracomment>Two names of a class that differ only in upper and lower case: %1 is this line&apos;s, %2 the class (&quot;4a&quot;), %3 the other one, %4 its line.</extracomment>
        <translation>«%1» en %2 solo se distingue de «%3» de la línea %4 en mayúsculas y minúsculas.</translation>
    </message>
</context>
<context>
    <name>Klassenmeldungen</name>
    <message>
        <source>Der Server der Schule ist nicht erreichbar. Prüfen Sie, ob dieser Rechner im Netz der Schule ist; läuft der Server nicht, hilft die Administration.</source>
        <translation>No se puede llegar al servidor de la escuela. Compruebe que este ordenador está en la red de la escuela; si el servidor no funciona, la administración puede ayudar.</translation>
    </message>
    <message>
        <source>Der Server der Schule weist sich mit einem Zertifikat aus, dem dieser Rechner nicht vertraut. Die Administration muss das Zertifikat der Schule eintragen (sslrootcert in pg_service.conf).</source>
        <extracomment>sslrootcert and pg_service.conf are names of libpq&apos;s and stay as they are.</extracomment>
        <translation>El servidor de la escuela presenta un certificado en el que este ordenador no confía. La administración debe indicar el certificado de la escuela (sslrootcert en pg_service.conf).</translation>
    </message>
    <message>
        <source>Das Zertifikat des Servers gilt nicht für den Namen, unter dem Tamblo ihn anspricht. Die Administration muss den Namen in pg_service.conf oder das Zertifikat berichtigen.</source>
        <extracomment>pg_service.conf is a file name and stays as it is.</extracomment>
        <translation>El certificado del servidor no vale para el nombre con el que Tamblo se dirige a él. La administración debe corregir el nombre en pg_service.conf o el certificado.</translation>
    </message>
    <message>
        <source>Der Server der Schule bietet keine verschlüsselte Verbindung an, und Tamblo verbindet sich nur verschlüsselt. Die Administration muss TLS auf dem Server einschalten.</source>
        <translation>El servidor de la escuela no ofrece conexión cifrada, y Tamblo solo se conecta cifrado. La administración debe activar TLS en el servidor.</translation>
    </message>
    <message>
        <source>Für diese Anmeldung fehlt das Passwort: In ~/.pgpass steht keine passende Zeile. Die Administration kann sie eintragen.</source>
        <extracomment>~/.pgpass is a file name and stays as it is.</extracomment>
        <translation>Falta la contraseña de este acceso: en ~/.pgpass no hay una línea adecuada. La administración puede añadirla.</translation>
    </message>
    <message>
        <source>Der Server der Schule nimmt das Passwort nicht an. Prüfen Sie die Zeile in ~/.pgpass, oder fragen Sie die Administration nach dem richtigen Passwort.</source>
        <extracomment>~/.pgpass is a file name and stays as it is.</extracomment>
        <translation>El servidor de la escuela no acepta la contraseña. Compruebe la línea de ~/.pgpass o pida a la administración la contraseña correcta.</translation>
    </message>
    <message>
        <source>Der Server der Schule lässt diese Anmeldung nicht zu. Die Administration muss sie einrichten (tamblo-klassenraum-einrichten).</source>
        <extracomment>tamblo-klassenraum-einrichten is a command and stays as it is.</extracomment>
        <translation>El servidor de la escuela no permite este acceso. La administración debe configurarlo (tamblo-klassenraum-einrichten).</translation>
    </message>
    <message>
        <source>Diese Anmeldung darf das auf dem Server der Schule nicht. Die Administration kann ihr die Klasse zuordnen.</source>
        <translation>Este acceso no puede hacerlo en el servidor de la escuela. La administración puede asignarle la clase.</translation>
    </message>
    <message>
        <source>Das Klassen-Lernstandsbuch auf dem Server ist älter als dieses Programm. Die Administration bringt es mit „tamblo-klassenraum-einrichten“ auf den neuen Stand.</source>
        <extracomment>„tamblo-klassenraum-einrichten“ is a command and stays as it is.</extracomment>
        <translation>El registro de la clase en el servidor es más antiguo que este programa. La administración lo actualiza con «tamblo-klassenraum-einrichten».</translation>
    </message>
    <message>
        <source>Das Klassen-Lernstandsbuch auf dem Server ist neuer als dieses Programm. Bitte installieren Sie die neue Version von Tamblo.</source>
        <translation>El registro de la clase en el servidor es más reciente que este programa. Instale la nueva versión de Tamblo.</translation>
    </message>
    <message>
        <source>Der Server der Schule hat die Frage nicht beantwortet.</source>
        <translation>El servidor de la escuela no respondió a la consulta.</translation>
    </message>
    <message>
        <source>ein Level, das es nicht gibt</source>
        <translation>un nivel que no existe</translation>
    </message>
    <message>
        <source>Beträge, die kein Level hat</source>
        <translation>importes que ningún nivel tiene</translation>
    </message>
    <message>
        <source>eine Zeit vor 2020 oder in der Zukunft</source>
        <translation>una fecha anterior a 2020 o en el futuro</translation>
    </message>
    <message>
        <source>eine unmögliche Dauer</source>
        <translation>una duración imposible</translation>
    </message>
    <message>
        <source>Münzen und Scheine, die sich nicht lesen lassen</source>
        <translation>monedas y billetes que no se pueden leer</translation>
    </message>
    <message>
        <source>ein Rückgeld, das nicht zu Rechnung und Zahlung passt</source>
        <translation>un cambio que no cuadra con la cuenta y el pago</translation>
    </message>
    <message>
        <source>ein Kind, das in keiner Klasse dieses Raums ist</source>
        <translation>un niño que no está en ninguna clase de esta aula</translation>
    </message>
    <message>
        <source>eine andere Regel (%1)</source>
        <extracomment>%1 is the server&apos;s own word for the reason.</extracomment>
        <translation>otra regla (%1)</translation>
    </message>
</context>
<context>
    <name>Klassenraum</name>
    <message>
        <source>Die Klassenraum-Einstellung %1 ist nicht brauchbar: %2</source>
        <extracomment>%1 is the path of the room&apos;s configuration file, %2 what is wrong with it.</extracomment>
        <translation>La configuración del aula %1 no se puede usar: %2</translation>
    </message>
    <message>
        <source>Die Datei kann nicht gelesen werden.</source>
        <translation>No se puede leer el archivo.</translation>
    </message>
    <message>
        <source>Die Datei ist keine INI-Datei.</source>
        <translation>El archivo no es un archivo INI.</translation>
    </message>
    <message>
        <source>„Dienst“ unter [Server] muss der Name eines Dienstes aus pg_service.conf sein (Buchstaben, Ziffern, _ . -).</source>
        <extracomment>„Dienst“ and [Server] are a key and a section of the configuration file and stay as they are.</extracomment>
        <translation>«Dienst» en [Server] debe ser el nombre de un servicio de pg_service.conf (letras, cifras, _ . -).</translation>
    </message>
    <message>
        <source>„TLS“ unter [Server] muss disable, allow, prefer, require, verify-ca oder verify-full sein.</source>
        <extracomment>„TLS“ and [Server] are a key and a section of the configuration file, and the values listed are libpq&apos;s; they stay as they are.</extracomment>
        <translation>«TLS» en [Server] debe ser disable, allow, prefer, require, verify-ca o verify-full.</translation>
    </message>
    <message>
        <source>„Klassen“ unter [Raum] nennt keine Klasse.</source>
        <extracomment>„Klassen“ and [Raum] are a key and a section of the configuration file and stay as they are.</extracomment>
        <translation>«Klassen» en [Raum] no nombra ninguna clase.</translation>
    </message>
    <message>
        <source>tamblo: Die Verbindung zum Server der Schule prüft das Zertifikat nicht ganz (TLS=%1 in %2); verify-full ist sicherer.</source>
        <extracomment>In the program&apos;s log: %1 is the TLS mode the configuration names, %2 its file.</extracomment>
        <translation>tamblo: la conexión con el servidor de la escuela no comprueba del todo el certificado (TLS=%1 en %2); verify-full es más seguro.</translation>
    </message>
</context>
<context>
    <name>Klassenraumstart</name>
    <message>
        <source>Tamblo speichert die Übungen nur auf diesem Rechner.</source>
        <translation>Tamblo guarda los ejercicios solo en este ordenador.</translation>
    </message>
    <message>
        <source>Ein Teil von Tamblo fehlt (%1). Tamblo speichert die Übungen nur auf diesem Rechner.</source>
        <translation>Falta una parte de Tamblo (%1). Tamblo guarda los ejercicios solo en este ordenador.</translation>
    </message>
    <message>
        <source>Ein Teil von Tamblo (%1) gehört zu einer anderen Version (%2). Tamblo speichert die Übungen nur auf diesem Rechner.</source>
        <translation>Una parte de Tamblo (%1) pertenece a otra versión (%2). Tamblo guarda los ejercicios solo en este ordenador.</translation>
    </message>
</context>
<context>
    <name>Klassensender</name>
    <message>
        <source>Der Server der Schule hat eine Übung abgewiesen, sie bleibt auf diesem Rechner: %1.</source>
        <extracomment>%1 is the reason, as &quot;ein Level, das es nicht gibt&quot;.</extracomment>
        <translation>El servidor de la escuela rechazó un ejercicio; se queda en este ordenador: %1.</translation>
    </message>
</context>
<context>
    <name>Klassenstart</name>
    <message>
        <source>Einträge des Servers, die keinen Sinn ergaben und in der Datei fehlen: %1.</source>
        <extracomment>On the terminal after the class&apos;s CSV: %1 rows made no sense and were left out.</extracomment>
        <translation>Entradas del servidor sin sentido que faltan en el archivo: %1.</translation>
    </message>
</context>
<context>
    <name>Klassentexte</name>
    <message>
        <source>Name</source>
        <extracomment>A column of the class table: the learner&apos;s name.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Übungen</source>
        <extracomment>A column of the class table: how many exercises.</extracomment>
        <translation>Ejercicios</translation>
    </message>
    <message>
        <source>Richtig</source>
        <extracomment>A column of the class table: the share of exercises right.</extracomment>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>Mit wenigsten Stücken</source>
        <extracomment>A column of the class table: the share of right exercises given with the fewest pieces. A head of two words may wrap on paper.</extracomment>
        <translation>Mínimo de piezas</translation>
    </message>
    <message>
        <source>Zu viel</source>
        <extracomment>A column of the class table: how many times too much change.</extracomment>
        <translation>De más</translation>
    </message>
    <message>
        <source>Zu wenig</source>
        <extracomment>A column of the class table: how many times too little change.</extracomment>
        <translation>De menos</translation>
    </message>
    <message>
        <source>Zeit pro Übung</source>
        <extracomment>A column of the class table: the mean time an exercise took.</extracomment>
        <translation>Tiempo por ejercicio</translation>
    </message>
    <message>
        <source>Zuletzt geübt</source>
        <extracomment>A column of the class table: when the learner last practised.</extracomment>
        <translation>Última práctica</translation>
    </message>
    <message>
        <source>noch nie</source>
        <extracomment>In the column &quot;Zuletzt geübt&quot;: the learner has never practised.</extracomment>
        <translation>nunca</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A learner&apos;s name with the class after it, where several classes show at once.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Alle meine Klassen</source>
        <extracomment>The choice of class that shows every class the teacher teaches at once.</extracomment>
        <translation>Todas mis clases</translation>
    </message>
    <message>
        <source>Klasse</source>
        <extracomment>A column of the class table: the school class (&quot;4a&quot;).</extracomment>
        <translation>Clase</translation>
    </message>
    <message>
        <source>1 Übung auf dem Server ergibt keinen Sinn und zählt nicht mit.</source>
        <translation>1 ejercicio del servidor no tiene sentido y no se cuenta.</translation>
    </message>
    <message>
        <source>%1 Übungen auf dem Server ergeben keinen Sinn und zählen nicht mit.</source>
        <extracomment>%1 is how many (2 or more).</extracomment>
        <translation>%1 ejercicios del servidor no tienen sentido y no se cuentan.</translation>
    </message>
    <message>
        <source>Der Rechner „%1“ (Raum %2) hat %3 Übungen geschickt, die der Server abwies: %4.</source>
        <extracomment>One line about refused exercises: %1 the machine&apos;s name, %2 the room&apos;s login, %3 how many (2 or more), %4 why (&quot;ein Level, das es nicht gibt&quot;).</extracomment>
        <translation>El ordenador «%1» (aula %2) envió %3 ejercicios que el servidor rechazó: %4.</translation>
    </message>
    <message>
        <source>Der Rechner „%1“ (Raum %2) hat eine Übung geschickt, die der Server abwies: %3.</source>
        <extracomment>One line about a refused exercise: %1 the machine&apos;s name, %2 the room&apos;s login, %3 why (&quot;ein Level, das es nicht gibt&quot;).</extracomment>
        <translation>El ordenador «%1» (aula %2) envió un ejercicio que el servidor rechazó: %3.</translation>
    </message>
</context>
<context>
    <name>Lernstanddatei</name>
    <message>
        <source>Tamblo kann den Lernstand nicht speichern: Der Ordner „%1“ lässt sich nicht anlegen oder nicht beschreiben. Du kannst weiter üben, aber diesmal werden die Übungen nicht aufgeschrieben.</source>
        <extracomment>%1 is a folder&apos;s path. Read by the child practising: informal &quot;you&quot;.</extracomment>
        <translation>Tamblo no puede guardar el progreso: la carpeta «%1» no se puede crear o no se puede escribir en ella. Puedes seguir practicando, pero esta vez los ejercicios no se anotarán.</translation>
    </message>
    <message>
        <source>Tamblo kann den Lernstand nicht weiter speichern, weil der Speicherplatz im Ordner „%1“ voll ist. Alles bisher Gespeicherte bleibt erhalten. Du kannst weiter üben, aber diesmal werden die Übungen nicht mehr aufgeschrieben.</source>
        <extracomment>%1 is a folder&apos;s path; the disk is full. Read by the child practising: informal &quot;you&quot;.</extracomment>
        <translation>Tamblo no puede seguir guardando el progreso porque no queda espacio en la carpeta «%1». Todo lo guardado hasta ahora se conserva. Puedes seguir practicando, pero esta vez los ejercicios ya no se anotarán.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gehörte nicht zu Tamblo. Sie wurde nicht gelöscht, sondern unter dem Namen „%2“ im Ordner „%3“ aufgehoben. Tamblo hat einen neuen, leeren Lernstand begonnen.</source>
        <extracomment>%1 is a file&apos;s name, %2 the name it was given, %3 the folder of both. The file was not a record of Tamblo&apos;s.</extracomment>
        <translation>El archivo «%1» no era de Tamblo. No se ha borrado, sino que se ha guardado con el nombre «%2» en la carpeta «%3». Tamblo ha empezado un progreso nuevo y vacío.</translation>
    </message>
    <message>
        <source>Die Lernstand-Datei „%1“ war beschädigt. Sie wurde nicht gelöscht, sondern unter dem Namen „%2“ im Ordner „%3“ aufgehoben. Tamblo hat einen neuen, leeren Lernstand begonnen.</source>
        <extracomment>%1 is the record file&apos;s name, %2 the name it was given, %3 the folder of both.</extracomment>
        <translation>El archivo de progreso «%1» estaba dañado. No se ha borrado, sino que se ha guardado con el nombre «%2» en la carpeta «%3». Tamblo ha empezado un progreso nuevo y vacío.</translation>
    </message>
    <message>
        <source>Die Lernstand-Datei „%1“ im Ordner „%2“ ist beschädigt oder gehört nicht zu Tamblo, lässt sich aber nicht umbenennen. Tamblo lässt sie unverändert; diesmal werden die Übungen nicht aufgeschrieben.</source>
        <extracomment>%1 is the record file&apos;s name, %2 its folder.</extracomment>
        <translation>El archivo de progreso «%1» de la carpeta «%2» está dañado o no es de Tamblo, pero no se puede renombrar. Tamblo lo deja como está; esta vez los ejercicios no se anotarán.</translation>
    </message>
    <message>
        <source>Der Lernstand in „%1“ stammt von einer neueren Tamblo-Version. Diese Version lässt ihn unverändert; diesmal werden die Übungen nicht aufgeschrieben. Bitte Tamblo aktualisieren.</source>
        <extracomment>%1 is the record file&apos;s path.</extracomment>
        <translation>El progreso de «%1» viene de una versión más nueva de Tamblo. Esta versión lo deja como está; esta vez los ejercicios no se anotarán. Hay que actualizar Tamblo.</translation>
    </message>
    <message>
        <source>Tamblo kann den Lernstand nicht speichern, weil der SQLite-Treiber von Qt fehlt (Debian-Paket libqt6sql6-sqlite). Du kannst weiter üben, aber diesmal werden die Übungen nicht aufgeschrieben.</source>
        <extracomment>A part of Qt is not installed; the Debian package&apos;s name stays as it is. Read by the child practising: informal &quot;you&quot;.</extracomment>
        <translation>Tamblo no puede guardar el progreso porque falta el controlador SQLite de Qt (paquete de Debian libqt6sql6-sqlite). Puedes seguir practicando, pero esta vez los ejercicios no se anotarán.</translation>
    </message>
    <message>
        <source>Der Lernstand in „%1“ lässt sich nicht lesen.</source>
        <extracomment>%1 is the record file&apos;s path.</extracomment>
        <translation>No se puede leer el progreso de «%1».</translation>
    </message>
    <message>
        <source>Die Lernstand-Datei „%1“ hat sich beim Schreiben als beschädigt gezeigt. Diesmal werden keine Übungen mehr aufgeschrieben; beim nächsten Start prüft Tamblo die Datei und legt sie, wenn nötig, beiseite.</source>
        <extracomment>%1 is the record file&apos;s path.</extracomment>
        <translation>Al escribir en el archivo de progreso «%1» se ha visto que está dañado. Esta vez ya no se anotarán más ejercicios; la próxima vez que arranque, Tamblo comprobará el archivo y, si hace falta, lo apartará.</translation>
    </message>
    <message>
        <source>Tamblo kann den Lernstand in „%1“ nicht speichern (%2). Du kannst weiter üben, aber diesmal werden die Übungen nicht aufgeschrieben.</source>
        <extracomment>%1 is the record file&apos;s path, %2 SQLite&apos;s own message (in English). Read by the child practising: informal &quot;you&quot;.</extracomment>
        <translation>Tamblo no puede guardar el progreso en «%1» (%2). Puedes seguir practicando, pero esta vez los ejercicios no se anotarán.</translation>
    </message>
    <message>
        <source>Der Lernstand in „%1“ ist gerade von einem anderen Tamblo belegt. Deine Übungen werden aufgeschrieben, sobald er wieder frei ist.</source>
        <extracomment>%1 is the record file&apos;s path; another Tamblo (a second window) is writing to it. Read by the child practising: informal &quot;you&quot;.</extracomment>
        <translation>El progreso en «%1» lo está usando otro Tamblo en este momento. Tus ejercicios se anotarán en cuanto vuelva a estar libre.</translation>
    </message>
</context>
<context>
    <name>Lernstandstart</name>
    <message>
        <source>Das Fenster braucht eine grafische Anzeige (X11 oder Wayland) und konnte keine öffnen. Ohne Anzeige schreibt „tamblo-lernstand --csv“ den Lernstand als CSV.</source>
        <extracomment>On the terminal; „tamblo-lernstand --csv“ is a command and stays as it is.</extracomment>
        <translation>La ventana necesita una pantalla gráfica (X11 o Wayland) y no ha podido abrir ninguna. Sin pantalla, «tamblo-lernstand --csv» escribe el progreso como CSV.</translation>
    </message>
    <message>
        <source>Das Programm konnte nicht starten.</source>
        <extracomment>On the terminal: the window could not open, for a reason other than a missing display.</extracomment>
        <translation>El programa no ha podido arrancar.</translation>
    </message>
    <message>
        <source>Zeigt zuerst den Lernstand von NAME; mit --csv nur dessen Übungen.</source>
        <extracomment>--help: the option --lernende NAME. NAME must read as the value&apos;s name below.</extracomment>
        <translation>Muestra primero el progreso de NOMBRE; con --csv, solo sus ejercicios.</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>--help: the value of --lernende, a learner&apos;s name; in capitals.</extracomment>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>Zeigt zuerst diesen Zeitraum: woche (Vorgabe), monat oder alles.</source>
        <extracomment>--help: the option --zeitraum ZEITRAUM. The values woche, monat and alles are words of the command line and stay as they are.</extracomment>
        <translation>Muestra primero este periodo: woche (por defecto), monat o alles.</translation>
    </message>
    <message>
        <source>ZEITRAUM</source>
        <extracomment>--help: the value of --zeitraum, a span; in capitals.</extracomment>
        <translation>PERIODO</translation>
    </message>
    <message>
        <source>Schreibt den Lernstand als CSV (UTF-8, Semikolon, ohne Byte-Order-Mark) auf die Standardausgabe, ohne Fenster: alle Lernenden, wenn --lernende fehlt.</source>
        <extracomment>--help: the option --csv; --lernende stays as it is.</extracomment>
        <translation>Escribe el progreso como CSV (UTF-8, punto y coma, sin marca de orden de bytes) en la salida estándar, sin ventana: todos los estudiantes si falta --lernende.</translation>
    </message>
    <message>
        <source>Liest den Lernstand aus PFAD statt aus der Datei im Datenordner (~/.local/share/tamblo/lernstand.sqlite).</source>
        <extracomment>--help: the option --datei PFAD. PFAD must read as the value&apos;s name below; the path in brackets stays as it is.</extracomment>
        <translation>Lee el progreso de ARCHIVO en lugar del archivo de la carpeta de datos (~/.local/share/tamblo/lernstand.sqlite).</translation>
    </message>
    <message>
        <source>PFAD</source>
        <extracomment>--help: the value of --datei, a file&apos;s path; in capitals.</extracomment>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>Zeigt den Lernstand der Klassen auf dem Server der Schule, mit der Anmeldung der Lehrkraft (siehe man tamblo-klassenraum-einrichten).</source>
        <extracomment>--help: the option --klassen, for teachers; &quot;man tamblo-klassenraum-einrichten&quot; is a command and stays as it is.</extracomment>
        <translation>Muestra el progreso de las clases del servidor del colegio, con el usuario del docente (véase man tamblo-klassenraum-einrichten).</translation>
    </message>
    <message>
        <source>Mit --klassen: der Dienst aus pg_service.conf; sonst der aus /etc/tamblo/klassenraum.conf oder PGSERVICE.</source>
        <extracomment>--help: the option --dienst NAME, a PostgreSQL service; the option, file names and PGSERVICE stay as they are.</extracomment>
        <translation>Con --klassen: el servicio de pg_service.conf; si no, el de /etc/tamblo/klassenraum.conf o PGSERVICE.</translation>
    </message>
    <message>
        <source>Spricht die Sprache CODE (de, en, fr, nl, it oder es) statt der des Desktops; einen anderen Code lehnt es ab (Status 2).</source>
        <extracomment>--help: the option --sprache CODE; the codes stay as they are.</extracomment>
        <translation>Usa el idioma CÓDIGO (de, en, fr, nl, it o es) y no el del escritorio; rechaza cualquier otro código (estado 2).</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe.</source>
        <extracomment>--help: the option --help.</extracomment>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Zeigt die Version.</source>
        <extracomment>--help: the option --version.</extracomment>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <source>Aufruf: %1 [Optionen]

Zeigt den Lernstand aus Tamblo: wie viele Übungen, wie viele richtig,
wie schnell, welche Fehler, für diese Woche, diesen Monat oder alles.

Optionen:
</source>
        <extracomment>The head of --help: %1 is the program&apos;s name, tamblo-lernstand. Keep the line breaks: lines of at most 78 characters, an empty line before &quot;Optionen:&quot;.</extracomment>
        <translation>Uso: %1 [opciones]

Muestra el progreso de Tamblo: cuántos ejercicios, cuántos correctos,
con qué rapidez, qué errores, para esta semana, este mes o todo.

Opciones:
</translation>
    </message>
    <message>
        <source>
Dazu gelten die allgemeinen Optionen von Qt, etwa -style Fusion.
</source>
        <extracomment>The end of --help; &quot;-style Fusion&quot; is an option and stays as it is. Keep the line breaks.</extracomment>
        <translation>
Además valen las opciones generales de Qt, por ejemplo -style Fusion.
</translation>
    </message>
    <message>
        <source>Von „%1“ ist kein Lernstand aufgeschrieben.</source>
        <extracomment>On the terminal; %1 is the name given with --lernende.</extracomment>
        <translation>No hay ningún progreso anotado de «%1».</translation>
    </message>
    <message>
        <source>Die Standardausgabe lässt sich nicht beschreiben.</source>
        <extracomment>On the terminal: the CSV could not be written to standard output.</extracomment>
        <translation>No se puede escribir en la salida estándar.</translation>
    </message>
    <message>
        <source>Der Lernstand ließ sich nicht vollständig ausgeben.</source>
        <extracomment>On the terminal: the CSV written to standard output is incomplete.</extracomment>
        <translation>No se ha podido escribir el progreso completo.</translation>
    </message>
    <message>
        <source>Unbekannte Option „%1“. „%2 --help“ zeigt, was es gibt.</source>
        <extracomment>On the terminal: %1 is the option given, %2 the program&apos;s name (tamblo-lernstand); &quot;%2 --help&quot; is a command.</extracomment>
        <translation>Opción desconocida «%1». «%2 --help» muestra lo que se puede hacer.</translation>
    </message>
    <message>
        <source>Die Kommandozeile stimmt nicht (%1). „%2 --help“ zeigt, was es gibt.</source>
        <extracomment>On the terminal: %1 is Qt&apos;s message on what is wrong, %2 the program&apos;s name (tamblo-lernstand); &quot;%2 --help&quot; is a command.</extracomment>
        <translation>La línea de órdenes no es correcta (%1). «%2 --help» muestra lo que se puede hacer.</translation>
    </message>
    <message>
        <source>Unerwartetes Argument „%1“. „%2 --help“ zeigt, was es gibt.</source>
        <extracomment>On the terminal: %1 is the argument given, %2 the program&apos;s name (tamblo-lernstand); &quot;%2 --help&quot; is a command.</extracomment>
        <translation>Argumento inesperado «%1». «%2 --help» muestra lo que se puede hacer.</translation>
    </message>
    <message>
        <source>Unbekannter Zeitraum „%1“: möglich sind woche, monat und alles.</source>
        <extracomment>On the terminal: %1 is the span given with --zeitraum. woche, monat and alles are words of the command line and stay as they are.</extracomment>
        <translation>Periodo desconocido «%1»: los posibles son woche, monat y alles.</translation>
    </message>
    <message>
        <source>Das Klassenfenster fehlt in diesem Programm.</source>
        <extracomment>On the terminal: this build of the program has no class window.</extracomment>
        <translation>Este programa no tiene la ventana de la clase.</translation>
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
        <translation>%1: sin ejercicios</translation>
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
        <translation>Ejercicios por día</translation>
    </message>
    <message>
        <source>Übungen pro Woche (ab Montag)</source>
        <extracomment>The title of the chart of exercises per week; its labels name each week&apos;s Monday.</extracomment>
        <translation>Ejercicios por semana (desde el lunes)</translation>
    </message>
    <message>
        <source>Übungen pro Monat</source>
        <extracomment>The title of the chart of exercises per month.</extracomment>
        <translation>Ejercicios por mes</translation>
    </message>
    <message>
        <source>stimmt</source>
        <extracomment>The change given was right.</extracomment>
        <translation>correcto</translation>
    </message>
    <message>
        <source>%1 zu viel</source>
        <extracomment>%1 is an amount (&quot;0,5 €&quot;): the change given was that much too much.</extracomment>
        <translation>%1 de más</translation>
    </message>
    <message>
        <source>%1 zu wenig</source>
        <extracomment>%1 is an amount (&quot;0,05 €&quot;): the change given was that much too little.</extracomment>
        <translation>%1 de menos</translation>
    </message>
    <message>
        <source>nichts</source>
        <extracomment>Read out and shown in place of the pieces laid: no piece at all.</extracomment>
        <translation>nada</translation>
    </message>
    <message>
        <source>%1: %2 bis %3</source>
        <extracomment>The span shown: %1 is its name (&quot;Diese Woche&quot;), %2 its first day, %3 its last day (&quot;Mo 14.12.2026&quot;).</extracomment>
        <translation>%1: del %2 al %3</translation>
    </message>
    <message>
        <source>%1 hat in dieser Woche noch nicht geübt. Unter „Zeitraum“ lässt sich „Dieser Monat“ oder „Alles“ wählen.</source>
        <extracomment>%1 is the learner&apos;s name. „Zeitraum“, „Dieser Monat“ and „Alles“ must read as the window&apos;s label of the span and the names of the spans read.</extracomment>
        <translation>%1 todavía no ha practicado esta semana. En «Periodo» se puede elegir «Este mes» o «Todo».</translation>
    </message>
    <message>
        <source>%1 hat in diesem Monat noch nicht geübt. Unter „Zeitraum“ lässt sich „Alles“ wählen.</source>
        <extracomment>%1 is the learner&apos;s name. „Zeitraum“ and „Alles“ must read as the window&apos;s label of the span and the name of the span read.</extracomment>
        <translation>%1 todavía no ha practicado este mes. En «Periodo» se puede elegir «Todo».</translation>
    </message>
    <message>
        <source>Von %1 ist noch keine Übung aufgeschrieben.</source>
        <extracomment>%1 is the learner&apos;s name.</extracomment>
        <translation>Todavía no hay ningún ejercicio anotado de %1.</translation>
    </message>
    <message>
        <source>Für „Alles“ gibt es keinen Zeitraum davor, mit dem sich die Zahlen vergleichen ließen.</source>
        <extracomment>„Alles“ must read as the name of that span (&quot;all of it&quot;).</extracomment>
        <translation>Para «Todo» no hay ningún periodo anterior con el que comparar las cifras.</translation>
    </message>
    <message>
        <source>Hier ist noch nichts zu sehen: Sobald mit Tamblo geübt wird, steht hier, wie es läuft.</source>
        <extracomment>Shown to parents and teachers while the record holds no learner at all.</extracomment>
        <translation>Aquí todavía no hay nada que ver: en cuanto se practique con Tamblo, aquí se verá cómo va.</translation>
    </message>
    <message>
        <source>an 1 Tag</source>
        <extracomment>Under the count of exercises: all of them on one day.</extracomment>
        <translation>en 1 día</translation>
    </message>
    <message>
        <source>an %1 Tagen</source>
        <extracomment>Under the count of exercises: on %1 days (2 or more, or 0).</extracomment>
        <translation>en %1 días</translation>
    </message>
    <message>
        <source>Übungen</source>
        <extracomment>The title of a figure: how many exercises were done.</extracomment>
        <translation>Ejercicios</translation>
    </message>
    <message>
        <source>Richtig</source>
        <extracomment>The title of a figure: the share of exercises done right.</extracomment>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <extracomment>Under the share right: %1 exercises right out of %2.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Zeit pro Übung</source>
        <extracomment>The title of a figure: the mean time an exercise took.</extracomment>
        <translation>Tiempo por ejercicio</translation>
    </message>
    <message>
        <source>im Mittel</source>
        <extracomment>Under the time per exercise: it is the mean.</extracomment>
        <translation>de media</translation>
    </message>
    <message>
        <source>Mit den wenigsten Stücken</source>
        <extracomment>The title of a figure: the share of right exercises given with the fewest pieces.</extracomment>
        <translation>Con el mínimo de piezas</translation>
    </message>
    <message>
        <source>%1 von %2 richtigen</source>
        <extracomment>Under the share with the fewest pieces: %1 out of %2 right exercises.</extracomment>
        <translation>%1 de %2 correctos</translation>
    </message>
    <message>
        <source>1–9 ct</source>
        <extracomment>A size of error: the change was off by 1 to 9 cents.</extracomment>
        <translation>1–9 cént.</translation>
    </message>
    <message>
        <source>10–99 ct</source>
        <extracomment>A size of error: the change was off by 10 to 99 cents.</extracomment>
        <translation>10–99 cént.</translation>
    </message>
    <message>
        <source>ab %1</source>
        <extracomment>A size of error: the change was off by %1 (one euro, &quot;1 €&quot;) or more.</extracomment>
        <translation>%1 o más</translation>
    </message>
    <message>
        <source>%1 × zu wenig, %2 × zu viel</source>
        <extracomment>The errors of the span before: %1 times too little change, %2 times too much.</extracomment>
        <translation>%1 × de menos, %2 × de más</translation>
    </message>
    <message>
        <source>Level %1 %2</source>
        <extracomment>The share right at a level in the span before: %1 is the level (1 to 6), %2 the share (&quot;80 %&quot;).</extracomment>
        <translation>Nivel %1 %2</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <extracomment>The head of a wrong exercise: %1 is when (&quot;Mi 16.12. 15:30&quot;), %2 the verdict (&quot;0,5 € zu viel&quot;).</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Level %1 · Rechnung %2 · bezahlt mit %3 · Rückgeld %4</source>
        <extracomment>A wrong exercise: %1 is its level (1 to 6), %2 the invoice, %3 the amount paid with, %4 the change due (amounts such as &quot;7,3 €&quot;).</extracomment>
        <translation>Nivel %1 · cuenta %2 · pagado con %3 · cambio %4</translation>
    </message>
    <message>
        <source>%1: %2. Level %3, Rechnung %4, bezahlt mit %5, Rückgeld %6. gelegt: %7; am wenigsten: %8</source>
        <extracomment>A wrong exercise read out: %1 is when, %2 the verdict (&quot;0,5 € zu viel&quot;), %3 the level, %4 the invoice, %5 the amount paid with, %6 the change due, %7 the pieces laid and %8 the fewest pieces for that change, each as &quot;2 Euro, 50 Cent&quot;.</extracomment>
        <translation>%1: %2. Nivel %3, cuenta %4, pagado con %5, cambio %6. Puesto: %7; con menos piezas: %8</translation>
    </message>
    <message>
        <source>gelegt:</source>
        <extracomment>Before the pieces a learner laid in a wrong exercise.</extracomment>
        <translation>puesto:</translation>
    </message>
    <message>
        <source>am wenigsten:</source>
        <extracomment>Before the fewest pieces for that change.</extracomment>
        <translation>con menos piezas:</translation>
    </message>
    <message>
        <source>Erstellt am %1 um %2 Uhr mit Tamblo</source>
        <extracomment>Under a report&apos;s heading: %1 is the date (14.12.2026), %2 the time (15:30).</extracomment>
        <translation>Creado el %1 a las %2 con Tamblo</translation>
    </message>
</context>
<context>
    <name>Lernstandvomserver</name>
    <message>
        <source>Für die Kopie des Lernstands ließ sich kein Ordner anlegen.</source>
        <extracomment>The learner&apos;s record is copied from the school&apos;s server into a folder of the teacher&apos;s computer; that folder could not be made.</extracomment>
        <translation>No se ha podido crear ninguna carpeta para la copia del progreso.</translation>
    </message>
    <message>
        <source>Lernstand von %1, Klasse %2 – Tamblo</source>
        <extracomment>The title of one learner&apos;s window opened from the class window: %1 is the learner&apos;s name, %2 the class&apos;s name (&quot;4a&quot;).</extracomment>
        <translation>Progreso de %1, clase %2 – Tamblo</translation>
    </message>
    <message>
        <source>Der Lernstand ließ sich nicht lesen.</source>
        <translation>No se ha podido leer el progreso.</translation>
    </message>
</context>
<context>
    <name>Programmsprache</name>
    <message>
        <source>%2 spricht die Sprache „%1“ nicht. Es spricht: %3.</source>
        <extracomment>On standard error, for --sprache with a code the program does not speak. %1 the code as given, %2 the program (&quot;tamblo&quot;), %3 the codes it speaks (&quot;de, en, fr&quot;).</extracomment>
        <translation>%2 no habla el idioma «%1». Habla: %3.</translation>
    </message>
</context>
<context>
    <name>Programmstart</name>
    <message>
        <source>Das Programm braucht eine grafische Anzeige (X11) und konnte keine öffnen.</source>
        <translation>El programa necesita una pantalla gráfica (X11) y no ha podido abrir ninguna.</translation>
    </message>
    <message>
        <source>Das Programm konnte nicht starten.</source>
        <translation>El programa no ha podido arrancar.</translation>
    </message>
</context>
<context>
    <name>Pruefung</name>
    <message>
        <source>Sehr gut! das Rückgeld stimmt!  Eine neue Übung machen?</source>
        <translation>¡Muy bien! ¡El cambio es correcto!  ¿Otro ejercicio?</translation>
    </message>
    <message>
        <source>Rückgeld ist FALSCH! %1 zu viel!</source>
        <translation>¡El cambio está MAL! ¡%1 de más!</translation>
    </message>
    <message>
        <source>Rückgeld ist FALSCH! %1 zu wenig!</source>
        <translation>¡El cambio está MAL! ¡%1 de menos!</translation>
    </message>
</context>
<context>
    <name>SoGehts</name>
    <message>
        <source>%1 ct</source>
        <translation>%1 cts</translation>
    </message>
    <message>
        <source>Passend bezahlt: Es gibt kein Rückgeld.</source>
        <translation>Pagado justo: no hay cambio.</translation>
    </message>
    <message>
        <source>Der Kunde gibt %1 dazu. Zähle von %2 bis %3.</source>
        <translation>El cliente añade %1. Cuenta de %2 a %3.</translation>
    </message>
    <message>
        <source>%1 + %2 = %3</source>
        <translation>%1 + %2 = %3</translation>
    </message>
    <message>
        <source>%1 und %2 sind %3.</source>
        <translation>%1 y %2 son %3.</translation>
    </message>
    <message>
        <source>Das Rückgeld ist %1. Jetzt du!</source>
        <translation>El cambio es %1. ¡Ahora tú!</translation>
    </message>
</context>
<context>
    <name>Sprechnamen</name>
    <message>
        <source>%1 Cent</source>
        <translation>%1 céntimos</translation>
    </message>
    <message>
        <source>Schein %1 Euro</source>
        <translation>billete de %1 euros</translation>
    </message>
    <message>
        <source>%1 Euro</source>
        <translation>%1 euros</translation>
    </message>
    <message>
        <source>1 Cent</source>
        <translation>1 céntimo</translation>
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
        <translation>1 vez DE MÁS</translation>
    </message>
    <message>
        <source>%1 mal ZU VIEL</source>
        <translation>%1 veces DE MÁS</translation>
    </message>
    <message>
        <source>1 mal ZU WENIG</source>
        <translation>1 vez DE MENOS</translation>
    </message>
    <message>
        <source>%1 mal ZU WENIG</source>
        <translation>%1 veces DE MENOS</translation>
    </message>
    <message>
        <source>Du hast %1 Übungen gemacht. Dabei %2 und %3 dem Kunden gegeben!</source>
        <translation>Has hecho %1 ejercicios. ¡Diste %2 y %3 al cliente!</translation>
    </message>
    <message>
        <source>Du hast %1 Übungen gemacht. Dabei %2 dem Kunden gegeben!</source>
        <translation>Has hecho %1 ejercicios. ¡Diste %2 al cliente!</translation>
    </message>
    <message>
        <source>Du hast 1 Übung gemacht.</source>
        <translation>Has hecho 1 ejercicio.</translation>
    </message>
    <message>
        <source>Du hast %1 Übungen gemacht.</source>
        <translation>Has hecho %1 ejercicios.</translation>
    </message>
    <message>
        <source>Du hast 1 Übungen gemacht. Dabei %1 dem Kunden gegeben!</source>
        <translation>Has hecho 1 ejercicio. ¡Diste %1 al cliente!</translation>
    </message>
</context>
<context>
    <name>TAufzeichnung</name>
    <message>
        <source>Dein Lernstand kann nicht gespeichert werden: Ein Teil von Tamblo fehlt (%1). Du kannst weiter üben, aber deine Übungen werden nicht aufgeschrieben.</source>
        <translation>No se puede guardar tu progreso: falta una parte de Tamblo (%1). Puedes seguir practicando, pero tus ejercicios no se anotarán.</translation>
    </message>
    <message>
        <source>Dein Lernstand kann nicht gespeichert werden: Ein Teil von Tamblo (%1) gehört zu einer anderen Version (%2). Du kannst weiter üben, aber deine Übungen werden nicht aufgeschrieben.</source>
        <translation>Tu progreso no se puede guardar: una parte de Tamblo (%1) pertenece a otra versión (%2). Puedes seguir practicando, pero tus ejercicios no se anotarán.</translation>
    </message>
</context>
<context>
    <name>TEinstellForm</name>
    <message>
        <source>Einstellung</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Beträge bis %1</source>
        <translation>Hasta %1</translation>
    </message>
    <message>
        <source>Level automatisch in 5er Schritten höher schalten</source>
        <translation>Subir de nivel automáticamente cada 5 ejercicios</translation>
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
        <translation>Tu dinero</translation>
    </message>
    <message>
        <source>Geld vom Schuldner</source>
        <translation>Dinero del cliente</translation>
    </message>
</context>
<context>
    <name>TKindaktionen</name>
    <message>
        <source>Daten von %1 %2.%3</source>
        <extracomment>The file name offered for a child&apos;s data: %1 the child and class (&quot;Mia 4a&quot;), %2 today (2027-01-04), %3 the extension (&quot;csv&quot;, &quot;pdf&quot;).</extracomment>
        <translation>Datos de %1 %2.%3</translation>
    </message>
    <message>
        <source>Daten von %1 als %2 speichern</source>
        <extracomment>The save dialog&apos;s title; %1 is the child&apos;s name, %2 the file format (CSV, PDF).</extracomment>
        <translation>Guardar los datos de %1 como %2</translation>
    </message>
    <message>
        <source>%1-Dateien (*.%2)</source>
        <extracomment>The save dialog&apos;s filter: %1 the format (CSV, PDF), %2 its extension; &quot;(*.%2)&quot; stays.</extracomment>
        <translation>Archivos %1 (*.%2)</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ließ sich nicht schreiben.</source>
        <translation>No se pudo escribir el archivo «%1».</translation>
    </message>
    <message>
        <source>Tamblo fragt den Server der Schule …</source>
        <extracomment>Shown while the window waits for the school&apos;s server.</extracomment>
        <translation>Tamblo está preguntando al servidor de la escuela…</translation>
    </message>
    <message>
        <source>Daten von %1, Klasse %2</source>
        <extracomment>The PDF&apos;s title; %1 the child&apos;s name, %2 the class.</extracomment>
        <translation>Datos de %1, clase %2</translation>
    </message>
    <message>
        <source>Die Daten von %1 stehen in „%2“.</source>
        <translation>Los datos de %1 están en «%2».</translation>
    </message>
    <message>
        <source>Wie viele Übungen %1 hat, lässt sich nicht lesen.</source>
        <extracomment>%1 is the child&apos;s name.</extracomment>
        <translation>No se puede leer cuántos ejercicios tiene %1.</translation>
    </message>
    <message>
        <source>%1 aus der Klasse %2 mit der einen Übung vom Server der Schule löschen?</source>
        <extracomment>The question before deleting a child: %1 its name, %2 the class (&quot;4a&quot;), %3 how many exercises go with it.</extracomment>
        <translation>¿Eliminar a %1 de la clase %2, con su único ejercicio, del servidor de la escuela?</translation>
    </message>
    <message>
        <source>%1 aus der Klasse %2 mit allen %3 Übungen vom Server der Schule löschen?</source>
        <translation>¿Eliminar a %1 de la clase %2, con sus %3 ejercicios, del servidor de la escuela?</translation>
    </message>
    <message>
        <source>Kind löschen</source>
        <translation>Eliminar niño</translation>
    </message>
    <message>
        <source>Das lässt sich nicht rückgängig machen. Die Rechner der Räume vergessen die Übungen, die sie noch nicht geschickt haben.</source>
        <extracomment>Under the question: what deleting means.</extracomment>
        <translation>No se puede deshacer. Los ordenadores de las aulas olvidan los ejercicios que aún no han enviado.</translation>
    </message>
    <message>
        <source>Löschen</source>
        <extracomment>The button that deletes the child.</extracomment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>%1 wurde nicht gelöscht: %2</source>
        <extracomment>%1 is the child&apos;s name, %2 the reason.</extracomment>
        <translation>%1 no se ha eliminado: %2</translation>
    </message>
    <message>
        <source>%1 ist mit %3 Übungen aus der Klasse %2 gelöscht.</source>
        <extracomment>%1 the child&apos;s name, %2 the class, %3 how many exercises went.</extracomment>
        <translation>%1 se ha eliminado de la clase %2, con %3 ejercicios.</translation>
    </message>
    <message>
        <source>Einträge des Servers, die keinen Sinn ergaben und darin fehlen: %1.</source>
        <extracomment>After saving a child&apos;s data: %1 rows on the server made no sense and were left out.</extracomment>
        <translation>Entradas del servidor sin sentido que aquí faltan: %1.</translation>
    </message>
</context>
<context>
    <name>TKlassenKoennen</name>
    <message>
        <source>Gezielt üben in der Klasse</source>
        <extracomment>The screen reader&apos;s name of the switch of aimed practice for a whole class.</extracomment>
        <translation>Práctica dirigida en la clase</translation>
    </message>
    <message>
        <source>Die Kinder bekommen dann mehr Übungen zu dem, was bei ihnen noch nicht sitzt. Wer im eigenen Lernstand selbst gewählt hat, behält seine Wahl. Die Rechner im Raum übernehmen es, sobald „Wer übt?“ das nächste Mal erscheint.</source>
        <extracomment>Under the switch of aimed practice for a class.</extracomment>
        <translation>Los niños reciben entonces más ejercicios sobre lo que aún no dominan. Quien haya elegido en su propio progreso mantiene su elección. Los ordenadores del aula lo adoptan la próxima vez que aparezca «¿Quién practica?».</translation>
    </message>
    <message>
        <source>Schritt</source>
        <extracomment>Columns of the class&apos;s skills: the step of counting up (or a child under it), in how many children it sits, how well, and the answers.</extracomment>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Sitzt bei</source>
        <translation>Dominado por</translation>
    </message>
    <message>
        <source>Wie gut</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Antworten</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Was in der Klasse schon sitzt</source>
        <extracomment>The screen reader&apos;s name of the tree of the class&apos;s skills and its children.</extracomment>
        <translation>Lo que la clase ya domina</translation>
    </message>
    <message>
        <source>Jeder Schritt mit den Kindern, bei denen er noch nicht sitzt.</source>
        <extracomment>The screen reader&apos;s description of that tree.</extracomment>
        <translation>Cada paso con los niños que aún no lo dominan.</translation>
    </message>
    <message>
        <source>Was in der Klasse sitzt, lässt sich nicht lesen: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>No se puede leer lo que domina la clase: %1</translation>
    </message>
    <message>
        <source>Klasse %1</source>
        <extracomment>A class&apos;s name as the head of its skills in the tree (&quot;Klasse 4a&quot;).</extracomment>
        <translation>Clase %1</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <extracomment>In how many children of the class a step sits: in %1 of its %2 children.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>&amp;Gezielt üben in der Klasse %1</source>
        <extracomment>The switch of aimed practice for one class; %1 is the class&apos;s name (&quot;4a&quot;).</extracomment>
        <translation>Práctica dirigida en la c&amp;lase %1</translation>
    </message>
    <message>
        <source>&amp;Gezielt üben in der Klasse</source>
        <translation>Práctica dirigida en la c&amp;lase</translation>
    </message>
    <message>
        <source>Oben eine Klasse wählen, um es für sie ein- oder auszuschalten.</source>
        <extracomment>Why the switch of aimed practice is off with every class shown.</extracomment>
        <translation>Elija arriba una clase para activarlo o desactivarlo para ella.</translation>
    </message>
    <message>
        <source>In der Klasse %1 wird jetzt gezielt geübt.</source>
        <translation>La clase %1 ahora practica de forma dirigida.</translation>
    </message>
    <message>
        <source>In der Klasse %1 wird jetzt nicht mehr gezielt geübt.</source>
        <translation>La clase %1 ya no practica de forma dirigida.</translation>
    </message>
    <message>
        <source>Gezieltes Üben in der Klasse %1 ließ sich nicht umstellen: %2</source>
        <extracomment>%1 is the class&apos;s name, %2 the reason.</extracomment>
        <translation>No se pudo cambiar la práctica dirigida de la clase %1: %2</translation>
    </message>
</context>
<context>
    <name>TKlassenfenster</name>
    <message>
        <source>Klassen-Lernstand – Tamblo</source>
        <extracomment>The title of the teacher&apos;s window of a class&apos;s progress.</extracomment>
        <translation>Progreso de la clase – Tamblo</translation>
    </message>
    <message>
        <source>Klasse</source>
        <extracomment>The screen reader&apos;s name of the choice of class (a school class).</extracomment>
        <translation>Clase</translation>
    </message>
    <message>
        <source>&amp;Klasse:</source>
        <translation>&amp;Clase:</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <extracomment>The screen reader&apos;s name of the choice of span (this week, this month, all).</extracomment>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>&amp;Zeitraum:</source>
        <translation>&amp;Periodo:</translation>
    </message>
    <message>
        <source>Klassenliste &amp;einlesen…</source>
        <extracomment>Reads a list of names and classes from a CSV file onto the school&apos;s server.</extracomment>
        <translation>&amp;Importar lista de clase…</translation>
    </message>
    <message>
        <source>Lernende der Klasse</source>
        <extracomment>The screen reader&apos;s name of the table of the class&apos;s learners.</extracomment>
        <translation>Estudiantes de la clase</translation>
    </message>
    <message>
        <source>Eingabe oder Doppelklick zeigt den ganzen Lernstand.</source>
        <extracomment>The screen reader&apos;s description of the table: the Enter key or a double click on a learner opens that learner&apos;s whole progress.</extracomment>
        <translation>Intro o un doble clic muestra el progreso completo.</translation>
    </message>
    <message>
        <source>&amp;Tabelle</source>
        <extracomment>A tab: the class as a table.</extracomment>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>&amp;Diagramme</source>
        <extracomment>A tab: the class as charts.</extracomment>
        <translation>&amp;Gráficos</translation>
    </message>
    <message>
        <source>Lernstand &amp;ansehen</source>
        <extracomment>Opens the whole progress of the learner chosen in the table.</extracomment>
        <translation>&amp;Ver progreso</translation>
    </message>
    <message>
        <source>Als &amp;CSV speichern…</source>
        <extracomment>Saves the classes shown as a CSV file or a PDF report.</extracomment>
        <translation>Guardar como C&amp;SV…</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern…</source>
        <translation>Guardar como P&amp;DF…</translation>
    </message>
    <message>
        <source>Schl&amp;ießen</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv);;Alle Dateien (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Klassenliste einlesen</source>
        <extracomment>The file dialog&apos;s filters; &quot;(*.csv)&quot;, &quot;;;&quot; and &quot;(*)&quot; stay as they are.
----------
%1 is the file&apos;s path.
----------
%1 is the reason.</extracomment>
        <translation>Importar lista de clase</translation>
    </message>
    <message>
        <source>Klasse %1 %2.%3</source>
        <extracomment>The file name offered when saving: %1 is the class&apos;s name (&quot;4a&quot;), %2 today&apos;s date (2026-12-14), %3 the file name extension (&quot;csv&quot;, &quot;pdf&quot;).</extracomment>
        <translation>Clase %1 %2.%3</translation>
    </message>
    <message>
        <source>Die Klassen lassen sich nicht lesen: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>No se pueden leer las clases: %1</translation>
    </message>
    <message>
        <source>Die Klasse lässt sich nicht lesen: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>No se puede leer la clase: %1</translation>
    </message>
    <message>
        <source>In der Klasse %1 steht noch niemand. „Klassenliste einlesen“ trägt die Namen ein.</source>
        <extracomment>%1 is the class&apos;s name (&quot;4a&quot;). „Klassenliste einlesen“ must read as the button &quot;Klassenliste &amp;einlesen…&quot;.</extracomment>
        <translation>En la clase %1 todavía no hay nadie. «Importar lista de clase» añade los nombres.</translation>
    </message>
    <message>
        <source>Als %1 speichern</source>
        <extracomment>%1 is the file format: CSV or PDF.</extracomment>
        <translation>Guardar como %1</translation>
    </message>
    <message>
        <source>Klasse als %1 speichern</source>
        <extracomment>The save dialog&apos;s title; %1 is the file format: CSV or PDF.</extracomment>
        <translation>Guardar la clase como %1</translation>
    </message>
    <message>
        <source>%1-Dateien (*.%2)</source>
        <extracomment>The save dialog&apos;s filter: %1 is the file format (CSV, PDF), %2 its extension (csv, pdf); &quot;(*.%2)&quot; stays as it is.</extracomment>
        <translation>Archivos %1 (*.%2)</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ließ sich nicht schreiben.%2</source>
        <extracomment>%1 is the file&apos;s path; %2 is empty or two line breaks and the reason.</extracomment>
        <translation>No se ha podido escribir el archivo «%1».%2</translation>
    </message>
    <message>
        <source>Der Lernstand von %1 lässt sich nicht lesen: %2</source>
        <extracomment>%1 is the learner&apos;s name, %2 the reason.</extracomment>
        <translation>No se puede leer el progreso de %1: %2</translation>
    </message>
    <message>
        <source>Lernstand der Klasse %1</source>
        <extracomment>The title of the class&apos;s PDF report; %1 is the class&apos;s name (&quot;4a&quot;).</extracomment>
        <translation>Progreso de la clase %1</translation>
    </message>
    <message>
        <source>„%1“ lässt sich nicht lesen.</source>
        <translation>No se puede leer «%1».</translation>
    </message>
    <message>
        <source>Die Klassenliste wurde nicht eingelesen: %1</source>
        <translation>No se ha importado la lista de clase: %1</translation>
    </message>
    <message>
        <source>1 Name neu eingetragen.</source>
        <extracomment>After reading a class list: one name was new on the server.</extracomment>
        <translation>Se ha añadido 1 nombre nuevo.</translation>
    </message>
    <message>
        <source>%1 Namen neu eingetragen.</source>
        <extracomment>After reading a class list: %1 names (0, or 2 and more) were new on the server.</extracomment>
        <translation>Se han añadido %1 nombres nuevos.</translation>
    </message>
    <message>
        <source>Tamblo fragt den Server der Schule …</source>
        <extracomment>Shown while the window waits for the school&apos;s server.</extracomment>
        <translation>Tamblo está preguntando al servidor del colegio …</translation>
    </message>
    <message>
        <source>Neu lesen</source>
        <extracomment>Reads everything again from the school&apos;s server; F5 does the same.</extracomment>
        <translation>Volver a leer</translation>
    </message>
    <message>
        <source>Liest alles neu vom Server der Schule (F5).</source>
        <translation>Vuelve a leerlo todo del servidor de la escuela (F5).</translation>
    </message>
    <message>
        <source>Daten des Ki&amp;ndes</source>
        <translation>Datos del &amp;niño</translation>
    </message>
    <message>
        <source>Alles, was der Server zu diesem Kind speichert, für die Eltern.</source>
        <translation>Todo lo que el servidor guarda de este niño, para los padres.</translation>
    </message>
    <message>
        <source>Als CSV speichern…</source>
        <extracomment>In the menu of a child&apos;s data.</extracomment>
        <translation>Guardar como CSV…</translation>
    </message>
    <message>
        <source>Als PDF speichern…</source>
        <translation>Guardar como PDF…</translation>
    </message>
    <message>
        <source>Kind &amp;löschen…</source>
        <extracomment>Deletes the chosen learner with every exercise of hers, after a question.</extracomment>
        <translation>&amp;Eliminar niño…</translation>
    </message>
    <message>
        <source>Der Server der Schule antwortet nicht. „Neu lesen“ (F5) fragt ihn wieder.</source>
        <extracomment>The school&apos;s server gave no answer in time. „Neu lesen“ is the button of that name.</extracomment>
        <translation>El servidor de la escuela no responde. «Volver a leer» (F5) le pregunta de nuevo.</translation>
    </message>
    <message>
        <source>Ihnen ist auf dem Server noch keine Klasse zugeordnet. Die Administration ordnet Ihnen Klassen zu, oder „Klassenliste einlesen“ legt eine an.</source>
        <extracomment>The teacher teaches no class on the server yet. „Klassenliste einlesen“ must read as the button &quot;Klassenliste &amp;einlesen…&quot;.</extracomment>
        <translation>En el servidor aún no tiene asignada ninguna clase. La administración le asigna clases, o «Importar lista de clase» crea una.</translation>
    </message>
    <message>
        <source>Im Lernstand von %1 fehlen Einträge des Servers, die keinen Sinn ergeben: %2.</source>
        <translation>En el progreso de %1 faltan entradas del servidor sin sentido: %2.</translation>
    </message>
    <message>
        <source>Einträge des Servers, die keinen Sinn ergaben und in der Datei fehlen: %1.</source>
        <extracomment>After saving the class&apos;s CSV: %1 rows made no sense and were left out.</extracomment>
        <translation>Entradas del servidor sin sentido que faltan en el archivo: %1.</translation>
    </message>
    <message>
        <source>&amp;Was schon sitzt</source>
        <extracomment>A tab: the steps of counting up that sit in the class&apos;s children, and those that do not yet.</extracomment>
        <translation>Lo que ya do&amp;mina</translation>
    </message>
</context>
<context>
    <name>TKlassenimport</name>
    <message>
        <source>Klassenliste einlesen</source>
        <extracomment>The title of the preview of a class list read from a CSV file.</extracomment>
        <translation>Importar lista de clase</translation>
    </message>
    <message>
        <source>Aus „%1“ wird dieser Name eingelesen:</source>
        <extracomment>Above the one name read; %1 is the file&apos;s name.</extracomment>
        <translation>De «%1» se importará este nombre:</translation>
    </message>
    <message>
        <source>Aus „%1“ werden diese %2 Namen eingelesen:</source>
        <extracomment>Above the names read; %1 is the file&apos;s name, %2 how many names (0, or 2 and more).</extracomment>
        <translation>De «%1» se importarán estos %2 nombres:</translation>
    </message>
    <message>
        <source>Namen, die eingelesen werden</source>
        <extracomment>The screen reader&apos;s name of the table of names to be read.</extracomment>
        <translation>Nombres que se importarán</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The columns of the preview: the learner&apos;s name and the school class (&quot;4a&quot;).</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Diese Zeilen werden nicht eingelesen:</source>
        <translation>Estas líneas no se importarán:</translation>
    </message>
    <message>
        <source>Zeilen, die nicht eingelesen werden</source>
        <extracomment>The screen reader&apos;s name of the list of lines that are not read.</extracomment>
        <translation>Líneas que no se importarán</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <extracomment>A line of the file that is not read: %1 is its number, %2 why.</extracomment>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>Einlesen</source>
        <extracomment>Takes the names shown onto the school&apos;s server.</extracomment>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 (neu)</source>
        <extracomment>In the preview, after a class not yet on the server.</extracomment>
        <translation>%1 (nueva)</translation>
    </message>
    <message>
        <source>Die Klasse „%1“ gibt es noch nicht: anlegen</source>
        <extracomment>A box in the preview: %1 is a class that is not on the school&apos;s server yet.</extracomment>
        <translation>La clase «%1» aún no existe: crearla</translation>
    </message>
</context>
<context>
    <name>TKlassenwahl</name>
    <message>
        <source>Tamblo – Wer übt?</source>
        <translation>Tamblo – ¿Quién practica?</translation>
    </message>
    <message>
        <source>Wer übt?</source>
        <translation>¿Quién practica?</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>&amp;Klasse:</source>
        <translation>&amp;Clase:</translation>
    </message>
    <message>
        <source>Anfang des Namens tippen</source>
        <translation>Escribe el principio del nombre</translation>
    </message>
    <message>
        <source>Name suchen</source>
        <translation>Buscar nombre</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Namen der Klasse</source>
        <translation>Nombres de la clase</translation>
    </message>
    <message>
        <source>Die Namensliste wird geladen …</source>
        <translation>Cargando la lista de nombres…</translation>
    </message>
    <message>
        <source>Üben</source>
        <translation>Practicar</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Die Namensliste wird vom Server der Schule geholt …</source>
        <translation>Descargando la lista de nombres del servidor del colegio…</translation>
    </message>
    <message>
        <source>Der Server der Schule antwortet gerade nicht. Du kannst trotzdem üben; deine Übungen werden gesendet, sobald er wieder da ist.</source>
        <translation>El servidor del colegio no responde ahora mismo. Puedes practicar igualmente; tus ejercicios se enviarán en cuanto vuelva a funcionar.</translation>
    </message>
    <message>
        <source>Der Server der Schule antwortet gerade nicht, und es gibt noch keine Namensliste auf diesem Rechner. Bitte sag deiner Lehrerin oder deinem Lehrer Bescheid.</source>
        <translation>El servidor del colegio no responde ahora mismo y todavía no hay ninguna lista de nombres en este ordenador. Por favor, avisa a tu maestra o a tu maestro.</translation>
    </message>
    <message>
        <source>Kein Name beginnt mit „%1“.</source>
        <extracomment>%1 is what the child typed; no name of the class begins with it.</extracomment>
        <translation>Ningún nombre empieza por «%1».</translation>
    </message>
    <message>
        <source>Gleich geht es los. Nicht du? Dann drück Esc.</source>
        <translation>Enseguida empezamos. ¿No eres tú? Entonces pulsa Esc.</translation>
    </message>
</context>
<context>
    <name>TLernstandFenster</name>
    <message>
        <source>Lernstand – Tamblo</source>
        <translation>Progreso – Tamblo</translation>
    </message>
    <message>
        <source>&amp;Lernende:</source>
        <extracomment>The label of the choice of learner (children who practise).</extracomment>
        <translation>&amp;Estudiante:</translation>
    </message>
    <message>
        <source>Lernende</source>
        <extracomment>The screen reader&apos;s name of the choice of learner.</extracomment>
        <translation>Estudiante</translation>
    </message>
    <message>
        <source>&amp;Zeitraum:</source>
        <extracomment>The label of the choice of span (this week, this month, all).</extracomment>
        <translation>&amp;Periodo:</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Die letzten &amp;Fehler</source>
        <extracomment>The heading of the list of the last wrong exercises.</extracomment>
        <translation>Los últimos e&amp;rrores</translation>
    </message>
    <message>
        <source>Die letzten Fehler</source>
        <translation>Los últimos errores</translation>
    </message>
    <message>
        <source>In diesem Zeitraum kein einziger Fehler.</source>
        <translation>Ni un solo error en este periodo.</translation>
    </message>
    <message>
        <source>Als &amp;CSV speichern…</source>
        <translation>Guardar como &amp;CSV…</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern…</source>
        <translation>Guardar como P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Drucken…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Lernstand lö&amp;schen</source>
        <extracomment>Deletes every exercise of the learner chosen, after asking.</extracomment>
        <translation>&amp;Borrar progreso</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Als CSV speichern…</source>
        <extracomment>The screen reader&apos;s name of the button &quot;Als &amp;CSV speichern…&quot;.</extracomment>
        <translation>Guardar como CSV…</translation>
    </message>
    <message>
        <source>Als PDF speichern…</source>
        <extracomment>The screen reader&apos;s name of the button &quot;Als &amp;PDF speichern…&quot;.</extracomment>
        <translation>Guardar como PDF…</translation>
    </message>
    <message>
        <source>Drucken…</source>
        <extracomment>The screen reader&apos;s name of the button &quot;&amp;Drucken…&quot;.</extracomment>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Lernstand löschen</source>
        <extracomment>The screen reader&apos;s name of the button &quot;Lernstand lö&amp;schen&quot;.</extracomment>
        <translation>Borrar progreso</translation>
    </message>
    <message>
        <source>Von „%1“ ist kein Lernstand aufgeschrieben.</source>
        <extracomment>%1 is the name asked for on the command line.</extracomment>
        <translation>No hay ningún progreso anotado de «%1».</translation>
    </message>
    <message>
        <source>Der Lernstand lässt sich gerade nicht lesen.</source>
        <translation>Ahora mismo no se puede leer el progreso.</translation>
    </message>
    <message>
        <source>Lernstand %1 %2.%3</source>
        <extracomment>The file name offered when saving: %1 is the learner&apos;s name, %2 today&apos;s date (2026-12-14), %3 the file name extension (&quot;csv&quot;, &quot;pdf&quot;).</extracomment>
        <translation>Progreso %1 %2.%3</translation>
    </message>
    <message>
        <source>Lernstand von %1</source>
        <extracomment>The title of the PDF report; %1 is the learner&apos;s name.
----------
The print job&apos;s name; %1 is the learner&apos;s name.</extracomment>
        <translation>Progreso de %1</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <extracomment>The file dialog&apos;s filter; &quot;(*.csv)&quot; stays as it is.</extracomment>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Lernstand als CSV speichern</source>
        <translation>Guardar el progreso como CSV</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ließ sich nicht schreiben.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>No se ha podido escribir el archivo «%1».</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>Guardar como CSV</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <extracomment>The file dialog&apos;s filter; &quot;(*.pdf)&quot; stays as it is.</extracomment>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Lernstand als PDF speichern</source>
        <translation>Guardar el progreso como PDF</translation>
    </message>
    <message>
        <source>Als PDF speichern</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Lernstand drucken</source>
        <translation>Imprimir el progreso</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Der Lernstand ließ sich nicht drucken.</source>
        <translation>No se ha podido imprimir el progreso.</translation>
    </message>
    <message>
        <source>Wirklich den ganzen Lernstand von %1 löschen?</source>
        <extracomment>The question before deleting; %1 is the learner&apos;s name.</extracomment>
        <translation>¿Seguro que quieres borrar todo el progreso de %1?</translation>
    </message>
    <message>
        <source>Alle Übungen von %1 werden aus der Lernstand-Datei entfernt. Das lässt sich nicht rückgängig machen.</source>
        <extracomment>%1 is the learner&apos;s name.</extracomment>
        <translation>Todos los ejercicios de %1 se borrarán del archivo de progreso. Esto no se puede deshacer.</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Der Lernstand von %1 ließ sich nicht löschen.%2</source>
        <extracomment>%1 is the learner&apos;s name; %2 is empty or two line breaks and the reason.</extracomment>
        <translation>No se ha podido borrar el progreso de %1.%2</translation>
    </message>
    <message>
        <source>Ü&amp;bersicht</source>
        <extracomment>The tab of the progress window with the figures of the span chosen.</extracomment>
        <translation>&amp;Resumen</translation>
    </message>
    <message>
        <source>&amp;Was schon sitzt</source>
        <extracomment>The tab of the progress window with the skills of counting up and how well each sits.</extracomment>
        <translation>Lo que ya do&amp;mina</translation>
    </message>
    <message>
        <source>Die Wahl „Gezielt üben“ ließ sich nicht speichern: Ein anderes Programm hält den Lernstand gerade fest. Versuch es gleich noch einmal.</source>
        <translation>La elección «Práctica dirigida» no se pudo guardar: otro programa está usando el progreso ahora. Vuelve a intentarlo en un momento.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>%1 gelegt. Rückgeld %2.</source>
        <translation>Pones %1. Cambio: %2.</translation>
    </message>
    <message>
        <source>%1 zurückgenommen. Rückgeld %2.</source>
        <translation>Quitas %1. Cambio: %2.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Datei Hilfe.rtf fehlt! Deshalb kann die Hilfe nicht angezeigt werden!</source>
        <translation>¡Falta el archivo Hilfe.rtf! ¡Por eso no se puede mostrar la ayuda!</translation>
    </message>
    <message>
        <source>Rückgeld für Schuldner:</source>
        <translation>Cambio para el cliente:</translation>
    </message>
    <message>
        <source>Er hat dir Geld gegeben: </source>
        <translation>Te ha dado dinero: </translation>
    </message>
    <message>
        <source>Jemand schuldet dir:</source>
        <translation>Alguien te debe:</translation>
    </message>
    <message>
        <source>Schuldner gibt dir:</source>
        <translation>El cliente te da:</translation>
    </message>
    <message>
        <source>Dem Schuldner geben</source>
        <translation>Dar al cliente</translation>
    </message>
    <message>
        <source>  Beenden</source>
        <translation>  Salir</translation>
    </message>
    <message>
        <source>Beendet das Programm</source>
        <translation>Cierra el programa</translation>
    </message>
    <message>
        <source>Neue Übung</source>
        <translation>Nuevo reto</translation>
    </message>
    <message>
        <source>Einstellung</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Webseite</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Besuche die Webseite von Tamblo und erfahre mehr über das Programm!</source>
        <translation>¡Visita el sitio web de Tamblo y descubre más sobre el programa!</translation>
    </message>
    <message>
        <source>  Hilfe       </source>
        <translation>  Ayuda    </translation>
    </message>
    <message>
        <source>Lernstand</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Das Fenster „Lernstand“ lässt sich nicht öffnen: Das Programm tamblo-lernstand fehlt neben Tamblo.</source>
        <translation>No se puede abrir la ventana «Progreso»: falta el programa tamblo-lernstand junto a Tamblo.</translation>
    </message>
    <message>
        <source>Tamblo V.%1 - Level%2 = bis %3</source>
        <extracomment>%1 the version, %2 the level&apos;s number, %3 its bound with the currency (&quot;10 €&quot;)</extracomment>
        <translation>Tamblo V.%1 - Nivel %2 = hasta %3</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Estadística</translation>
    </message>
    <message>
        <source>Hilfetext</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <extracomment>The window&apos;s title: %1 the caption with the level, %2 the name of the child practising.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Vorlesen</source>
        <extracomment>The button that reads the exercise aloud, for children who cannot read yet.</extracomment>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Liest die Übung vor (F5).</source>
        <translation>Lee el ejercicio en voz alta (F5).</translation>
    </message>
    <message>
        <source>Alles vorlesen</source>
        <extracomment>Reads each exercise, each piece laid and the verdict aloud by itself.</extracomment>
        <translation>Leer todo</translation>
    </message>
    <message>
        <source>Liest jede Übung, jedes gelegte Stück und das Ergebnis von selbst vor.</source>
        <translation>Lee por sí solo cada ejercicio, cada pieza puesta y el resultado.</translation>
    </message>
</context>
<context>
    <name>TSoGehts</name>
    <message>
        <source>So geht&apos;s</source>
        <translation>Así se hace</translation>
    </message>
    <message>
        <source>Zeigt auf dem Tisch, wie man vom Preis bis zur Zahlung hochzählt.</source>
        <translation>Muestra en la mesa cómo contar desde el precio hasta el pago.</translation>
    </message>
</context>
<context>
    <name>TStueck</name>
    <message>
        <source>Rückgeld für Schuldner</source>
        <translation>Cambio para el cliente</translation>
    </message>
    <message>
        <source>Er hat dir Geld gegeben</source>
        <translation>Te ha dado dinero</translation>
    </message>
</context>
<context>
    <name>TTablettwahl</name>
    <message>
        <source>Kasse</source>
        <translation>Caja</translation>
    </message>
    <message>
        <source>Pfeiltasten wählen Geld. Eingabetaste oder Leertaste legt es zu deinem Geld, Rücktaste nimmt das letzte zurück, Escape geht zu „Dem Schuldner geben“.</source>
        <translation>Las flechas eligen el dinero. Intro o Espacio lo pone en tu dinero, Retroceso quita el último, Esc vuelve a «Dar al cliente».</translation>
    </message>
    <message>
        <source>Zu deinem Geld legen</source>
        <translation>Poner en tu dinero</translation>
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
        <translation>aún sin practicar</translation>
    </message>
    <message>
        <source>sitzt</source>
        <translation>dominado</translation>
    </message>
    <message>
        <source>noch nicht</source>
        <translation>todavía no</translation>
    </message>
    <message>
        <source>%1 richtig, %2 falsch</source>
        <extracomment>%1 right and %2 wrong answers in a skill.</extracomment>
        <translation>%1 bien, %2 mal</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Wie gut</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Sitzt es?</source>
        <translation>¿Dominado?</translation>
    </message>
    <message>
        <source>Antworten</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>&amp;Gezielt üben: mehr Übungen zu dem, was noch nicht sitzt</source>
        <translation>Práctica &amp;dirigida: más ejercicios sobre lo que aún no domina</translation>
    </message>
    <message>
        <source>Gezielt üben</source>
        <translation>Práctica dirigida</translation>
    </message>
    <message>
        <source>Was schon sitzt</source>
        <translation>Lo que ya domina</translation>
    </message>
    <message>
        <source>Übungen zu diesem Schritt</source>
        <translation>Ejercicios de este paso</translation>
    </message>
    <message>
        <source>Der Lernstand lässt sich gerade nicht lesen.</source>
        <translation>Ahora mismo no se puede leer el progreso.</translation>
    </message>
    <message>
        <source>Als Nächstes zielt Tamblo auf: %1.</source>
        <translation>Luego Tamblo apunta a: %1.</translation>
    </message>
    <message>
        <source>Gerade gibt es nichts, worauf Tamblo zielen müsste.</source>
        <translation>Ahora mismo Tamblo no tiene nada a lo que apuntar.</translation>
    </message>
    <message>
        <source>Gezieltes Üben ist aus. Wäre es an: %1</source>
        <translation>La práctica dirigida está desactivada. Si estuviera activada: %1</translation>
    </message>
    <message>
        <source>Übungen zu „%1“</source>
        <extracomment>The heading of the exercises that practised a skill; %1 is the skill&apos;s name.</extracomment>
        <translation>Ejercicios de «%1»</translation>
    </message>
</context>
<context>
    <name>Vorlesen</name>
    <message>
        <source>%1 %2</source>
        <extracomment>An amount as it is said: %1 the euros (&quot;4 Euro&quot;), %2 the cents as a number (&quot;37&quot;).</extracomment>
        <translation>%1 con %2</translation>
    </message>
    <message>
        <source>Die Rechnung beträgt %1. Der Kunde gibt dir %2. Gib ihm das Rückgeld.</source>
        <extracomment>Read aloud at each new exercise: %1 the invoice, %2 the payment, as they are said.</extracomment>
        <translation>La cuenta es de %1. El cliente te da %2. Dale el cambio.</translation>
    </message>
    <message>
        <source>%1, jetzt %2.</source>
        <extracomment>Read aloud when a piece is laid: %1 the piece (&quot;2 Euro&quot;), %2 the change&apos;s new total.</extracomment>
        <translation>%1, ahora %2.</translation>
    </message>
    <message>
        <source>%1 zurück, jetzt %2.</source>
        <extracomment>Read aloud when a piece is taken back from the change.</extracomment>
        <translation>%1 devuelto, ahora %2.</translation>
    </message>
    <message>
        <source>Richtig! Das Rückgeld stimmt.</source>
        <translation>¡Bien! El cambio es correcto.</translation>
    </message>
    <message>
        <source>Das Rückgeld ist falsch: %1 zu viel.</source>
        <translation>El cambio está mal: %1 de más.</translation>
    </message>
    <message>
        <source>Das Rückgeld ist falsch: %1 zu wenig.</source>
        <extracomment>%1 how much too little change was laid.</extracomment>
        <translation>El cambio está mal: faltan %1.</translation>
    </message>
    <message>
        <source>Vorlesen geht nicht: Die Sprachausgabe (speech-dispatcher) läuft nicht.</source>
        <extracomment>The tool tip of the button &quot;Vorlesen&quot; when no speech output runs.</extracomment>
        <translation>No se puede leer en voz alta: la síntesis de voz (speech-dispatcher) no está en marcha.</translation>
    </message>
    <message>
        <source>Vorlesen geht nicht: Für diese Sprache ist keine Stimme da.</source>
        <extracomment>The tool tip of the button &quot;Vorlesen&quot; when no voice speaks the language.</extracomment>
        <translation>No se puede leer en voz alta: no hay voz para este idioma.</translation>
    </message>
    <message>
        <source>Vorlesen geht nicht: Ein Teil von Tamblo fehlt (%1).</source>
        <extracomment>The tool tip of the button &quot;Vorlesen&quot; when a part of the program is missing.</extracomment>
        <translation>No se puede leer en voz alta: falta una parte de Tamblo (%1).</translation>
    </message>
</context>
<context>
    <name>Zeitraum</name>
    <message>
        <source>Diese Woche</source>
        <extracomment>A span to show: this week, Monday to Sunday.</extracomment>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Dieser Monat</source>
        <extracomment>A span to show: this calendar month.</extracomment>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>Alles</source>
        <extracomment>A span to show: every exercise ever recorded.</extracomment>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Woche davor</source>
        <extracomment>The span &quot;Diese Woche&quot; is compared with: the week before it.</extracomment>
        <translation>Semana anterior</translation>
    </message>
    <message>
        <source>Monat davor</source>
        <extracomment>The span &quot;Dieser Monat&quot; is compared with: the calendar month before it.</extracomment>
        <translation>Mes anterior</translation>
    </message>
</context>
</TS>
