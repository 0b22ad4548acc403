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
        <translation>Uso: tamblo [--lernende NOMBRE] [--sprache CÓDIGO]

Tamblo: practicar cómo dar el cambio en euros.

Opciones:
  --lernende NOMBRE  Cada ejercicio comprobado va al progreso de este niño.
                     Sin la opción, va al del usuario que ha iniciado la sesión;
                     así cada niño de una cuenta compartida tiene el suyo.
  --sprache CÓDIGO   Usa el idioma CÓDIGO (de, en, fr, nl, it o es) y no el del
                     escritorio; cualquier otro código da alemán.
  -h, --help         Muestra esta ayuda.

Ctrl+L en la ventana abre el progreso (tamblo-lernstand).
</translation>
    </message>
    <message>
        <source>„tamblo --help“ zeigt, was geht.</source>
        <translation>«tamblo --help» muestra lo que se puede hacer.</translation>
    </message>
    <message>
        <source>Die Option „%1%2“ gibt es nicht.</source>
        <translation>La opción «%1%2» no existe.</translation>
    </message>
    <message>
        <source>Nach --lernende oder --sprache fehlt ein Wert.</source>
        <translation>Falta un valor después de --lernende o --sprache.</translation>
    </message>
    <message>
        <source>Mit „%1“ weiß Tamblo nichts anzufangen.</source>
        <translation>Tamblo no sabe qué hacer con «%1».</translation>
    </message>
    <message>
        <source>Der Name nach --lernende ist leer.</source>
        <translation>El nombre después de --lernende está vacío.</translation>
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
    <name>TGeldtisch</name>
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
</TS>
