#pragma once

#include <QString>

class QPlainTextEdit;
class QTextEdit;

// Line operations of the memo and the rich-text panel as the program uses
// them: a line is a paragraph of the document, counted from 0.

// Replaces the text of line `zeile`; a line the document lacks changes nothing.
void ZeileErsetzen(QTextEdit* edit, int zeile, const QString& text);
// Inserts a new line before line `zeile`; past the end it becomes the last line.
void ZeileEinfuegen(QTextEdit* edit, int zeile, const QString& text);
// Appends text (which may hold line breaks) as new last lines.
void ZeilenAnhaengen(QTextEdit* edit, const QString& text);
// The text of line `zeile`, or an empty text.
QString Zeile(const QTextEdit* edit, int zeile);
QString Zeile(const QPlainTextEdit* edit, int zeile);

// Selects the first character (selection start 0, length 1).
void ErstesZeichenWaehlen(QTextEdit* edit);
void ErstesZeichenWaehlen(QPlainTextEdit* edit);
