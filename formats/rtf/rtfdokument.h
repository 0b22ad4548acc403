#pragma once

// Loads RTF text into a QTextDocument with our own reader (rtfleser.h):
// paragraphs become blocks with alignment and indents, runs become text with a
// character format. The functions show nothing and change the document only
// when reading succeeded.

#include <QByteArray>
#include <QString>

class QTextDocument;

// Reads an RTF file into doc, replacing its content. Returns false with a German
// message in *fehler (fehler may be nullptr) when the file cannot be read or holds
// no valid RTF; doc then stays as it was.
bool RtfDateiLaden(const QString& pfad, QTextDocument* doc, QString* fehler);

// Like RtfDateiLaden, but from bytes in memory.
bool RtfLaden(const QByteArray& daten, QTextDocument* doc, QString* fehler);
