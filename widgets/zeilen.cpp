/*
 * Reads and edits single paragraphs of Qt text documents by number. Edits use a separate
 * QTextCursor on the document instead of the widget's own; only erstesZeichen hands its cursor
 * back to the widget, which is what changes the visible selection.
 */
#include "zeilen.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

QString zeileVon(const QTextDocument* doc, int zeile) {
    const QTextBlock b = doc->findBlockByNumber(zeile);
    return b.isValid() ? b.text() : QString();
}

template <typename Edit> void erstesZeichen(Edit* edit) {
    QTextCursor c(edit->document());
    c.setPosition(0);
    c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    edit->setTextCursor(c);
}

} // namespace

void ZeileErsetzen(QTextEdit* edit, int zeile, const QString& text) {
    const QTextBlock b = edit->document()->findBlockByNumber(zeile);
    if (!b.isValid())
        return;
    QTextCursor c(b);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    // Replaces the selected text; the paragraph break lies outside the selection, so the following
    // line stays separate.
    c.insertText(text);
}

void ZeileEinfuegen(QTextEdit* edit, int zeile, const QString& text) {
    QTextDocument* doc = edit->document();
    const QTextBlock b = doc->findBlockByNumber(zeile);
    QTextCursor c(doc);
    if (b.isValid()) {
        c.setPosition(b.position());
        c.insertText(text);
        c.insertBlock();
    } else {
        c.movePosition(QTextCursor::End);
        // An empty document already holds one empty paragraph, which takes the text.
        if (!doc->isEmpty())
            c.insertBlock();
        c.insertText(text);
    }
}

void ZeilenAnhaengen(QTextEdit* edit, const QString& text) {
    QTextCursor c(edit->document());
    c.movePosition(QTextCursor::End);
    if (!edit->document()->isEmpty())
        c.insertBlock();
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList teile = t.split(QLatin1Char('\n'));
    for (int i = 0; i < teile.size(); ++i) {
        // Breaks go only between parts, so text ending in a line break leaves an empty last line.
        if (i > 0)
            c.insertBlock();
        c.insertText(teile[i]);
    }
}

QString Zeile(const QTextEdit* edit, int zeile) {
    return zeileVon(edit->document(), zeile);
}

QString Zeile(const QPlainTextEdit* edit, int zeile) {
    return zeileVon(edit->document(), zeile);
}

void ErstesZeichenWaehlen(QTextEdit* edit) {
    erstesZeichen(edit);
}

void ErstesZeichenWaehlen(QPlainTextEdit* edit) {
    erstesZeichen(edit);
}
