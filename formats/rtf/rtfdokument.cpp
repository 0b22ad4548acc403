/*
 * Fills a QTextDocument from RTF, either from bytes (RtfLaden) or from a file, which RtfDateiLaden
 * checks, reads whole and hands to RtfLaden. The reader first parses the whole text into its own
 * model; the document is cleared and rebuilt block by block only after that has succeeded. The
 * small helpers translate the model's twips, half points and alignment into Qt formats.
 */
#include "rtfdokument.h"

#include "rtfleser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// A larger file is surely a mistake for a help file.
constexpr qint64 GroessteDatei = 8 * 1024 * 1024;

// Twips to pixels at 96 dpi (1440 twips make an inch).
qreal AusTwips(int twips) {
    // Dividing by a floating-point 15 keeps fractions: 720 twips give 48 pixels, 100 give about
    // 6.67.
    return twips / 15.0;
}

Qt::Alignment Ausrichtung(rtf::TAusrichtung a) {
    switch (a) {
    case rtf::TAusrichtung::Mitte:
        return Qt::AlignHCenter;
    case rtf::TAusrichtung::Rechts:
        return Qt::AlignRight;
    case rtf::TAusrichtung::Blocksatz:
        return Qt::AlignJustify;
    case rtf::TAusrichtung::Links:
        break;
    }
    // Left is also the answer for a value without a case of its own.
    return Qt::AlignLeft;
}

QTextBlockFormat Blockformat(const rtf::TAbsatz& absatz) {
    QTextBlockFormat format;
    format.setAlignment(Ausrichtung(absatz.Ausrichtung));
    format.setLeftMargin(AusTwips(absatz.EinzugLinks));
    format.setRightMargin(AusTwips(absatz.EinzugRechts));
    // May be negative, which gives a hanging first line.
    format.setTextIndent(AusTwips(absatz.EinzugErsteZeile));
    return format;
}

QTextCharFormat Zeichenformat(const rtf::TLauf& lauf) {
    QTextCharFormat format;
    format.setFontWeight(lauf.Fett ? QFont::Bold : QFont::Normal);
    format.setFontItalic(lauf.Kursiv);
    format.setFontUnderline(lauf.Unterstrichen);
    format.setFontPointSize(lauf.Halbpunkte / 2.0);
    // Without a colour the foreground stays unset, so the text follows the default colour of the
    // view instead of a fixed black.
    if (lauf.Farbe) {
        format.setForeground(QColor(lauf.Farbe->Rot, lauf.Farbe->Gruen, lauf.Farbe->Blau));
    }
    if (!lauf.Schriftart.empty()) {
        format.setFontFamilies({QString::fromStdString(lauf.Schriftart)});
    }
    return format;
}

void Fehler(QString* fehler, const QString& text) {
    if (fehler != nullptr) {
        *fehler = text;
    }
}

} // namespace

bool RtfLaden(const QByteArray& daten, QTextDocument* doc, QString* fehler) {
    if (doc == nullptr) {
        Fehler(fehler,
               QStringLiteral("Es gibt kein Dokument, in das der Text geladen werden kann."));
        return false;
    }
    const rtf::TErgebnis ergebnis =
        rtf::TRtfLeser::Lesen(std::string_view(daten.constData(), daten.size()));
    if (!ergebnis.Ok) {
        Fehler(fehler, QString::fromStdString(ergebnis.Fehler));
        return false;
    }
    // Clearing leaves one empty block behind. The first paragraph therefore only formats that
    // block; inserting one for it too would put an empty line at the top.
    doc->clear();
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    bool erster = true;
    for (const rtf::TAbsatz& absatz : ergebnis.Dokument.Absaetze) {
        if (erster) {
            cursor.setBlockFormat(Blockformat(absatz));
            erster = false;
        } else {
            cursor.insertBlock(Blockformat(absatz));
        }
        // The block's own character format gives a paragraph without runs its line height; 24 half
        // points make 12 points.
        QTextCharFormat absatzende;
        absatzende.setFontPointSize(absatz.Halbpunkte / 2.0);
        cursor.setBlockCharFormat(absatzende);
        for (const rtf::TLauf& lauf : absatz.Laeufe) {
            cursor.insertText(QString::fromStdString(lauf.Text), Zeichenformat(lauf));
        }
    }
    cursor.endEditBlock();
    return true;
}

bool RtfDateiLaden(const QString& pfad, QTextDocument* doc, QString* fehler) {
    const QFileInfo info(pfad);
    const QString name = QDir::toNativeSeparators(pfad);
    if (!info.exists()) {
        Fehler(fehler, QStringLiteral("Die Datei „%1“ gibt es nicht.").arg(name));
        return false;
    }
    if (info.isDir()) {
        Fehler(fehler, QStringLiteral("„%1“ ist ein Ordner, keine Datei.").arg(name));
        return false;
    }
    // Checked before opening, so that a pipe or device is never opened and read.
    if (!info.isFile()) {
        Fehler(fehler, QStringLiteral("„%1“ ist keine gewöhnliche Datei.").arg(name));
        return false;
    }
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        Fehler(fehler, QStringLiteral("Die Datei „%1“ kann nicht gelesen werden "
                                      "(fehlende Berechtigung?).")
                           .arg(name));
        return false;
    }
    // Tested before readAll, so that an oversized file is not pulled into memory first.
    if (datei.size() > GroessteDatei) {
        Fehler(fehler, QStringLiteral("Die Datei „%1“ ist zu groß für eine Hilfedatei.").arg(name));
        return false;
    }
    const QByteArray daten = datei.readAll();
    // readAll has no failure result of its own; it just returns what it got, so the error state
    // must be asked.
    if (datei.error() != QFileDevice::NoError) {
        Fehler(fehler, QStringLiteral("Die Datei „%1“ kann nicht gelesen werden.").arg(name));
        return false;
    }
    // A local message lets the file name be added below it, even when the caller passed no fehler.
    QString meldung;
    if (!RtfLaden(daten, doc, &meldung)) {
        Fehler(fehler, QStringLiteral("%1\n(%2)").arg(meldung, name));
        return false;
    }
    return true;
}
