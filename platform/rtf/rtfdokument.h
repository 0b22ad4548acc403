#pragma once

// Lädt RTF-Text mit dem eigenen Leser (rtfleser.h) in ein QTextDocument:
// Absätze werden Blöcke mit Ausrichtung und Einzügen, Läufe werden Text mit
// Zeichenformat. Die Funktionen zeigen nichts an und ändern das Dokument nur,
// wenn das Lesen gelungen ist.

#include <QByteArray>
#include <QString>

class QTextDocument;

// Liest eine RTF-Datei nach doc und ersetzt dessen Inhalt. Gibt false mit einer
// deutschen Meldung in *fehler zurück (fehler darf nullptr sein), wenn die Datei
// nicht gelesen werden kann oder kein gültiges RTF enthält; doc bleibt dann, wie es war.
bool RtfDateiLaden(const QString& pfad, QTextDocument* doc, QString* fehler);

// Wie RtfDateiLaden, aber aus Bytes im Speicher.
bool RtfLaden(const QByteArray& daten, QTextDocument* doc, QString* fehler);
