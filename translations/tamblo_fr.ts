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
        <translation>Usage : tamblo [--lernende NOM] [--sprache CODE]

Tamblo : s&apos;exercer à rendre la monnaie en euros.

Options :
  --lernende NOM   Note chaque exercice vérifié dans les progrès de cet enfant.
                   Sans l&apos;option, ce sont ceux de l&apos;utilisateur connecté ;
                   ainsi, chaque enfant a les siens sur un compte partagé.
  --sprache CODE   Parle la langue CODE (de, en, fr, nl, it ou es) au lieu de
                   celle du bureau ; tout autre code donne l&apos;allemand.
  -h, --help       Affiche cette aide.

Ctrl+L dans la fenêtre ouvre les progrès (tamblo-lernstand).
</translation>
    </message>
    <message>
        <source>„tamblo --help“ zeigt, was geht.</source>
        <translation>« tamblo --help » affiche les options possibles.</translation>
    </message>
    <message>
        <source>Die Option „%1%2“ gibt es nicht.</source>
        <translation>L&apos;option « %1%2 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Nach --lernende oder --sprache fehlt ein Wert.</source>
        <translation>Il manque une valeur après --lernende ou --sprache.</translation>
    </message>
    <message>
        <source>Mit „%1“ weiß Tamblo nichts anzufangen.</source>
        <translation>Tamblo ne sait pas quoi faire de « %1 ».</translation>
    </message>
    <message>
        <source>Der Name nach --lernende ist leer.</source>
        <translation>Le nom après --lernende est vide.</translation>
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
    <name>TGeldtisch</name>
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
</TS>
