/*
 * Turns exercise records into CSV rows and writes them to a device. SchreibeLernstandCsv drives
 * it: the optional mark and header go out first, then each exercise JedeUebung hands over becomes
 * a list of cell texts and from that one encoded row. Cell texts are made without regard to CSV
 * syntax; quoting happens in one place, when the row is put together. The helpers append to a
 * string the caller owns, which spares temporary strings in long exports.
 */
#include "lernstandcsv.h"

#include "faehigkeiten.h"
#include "lernstandabfrage.h"
#include "sprache.h"

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>

#include <array>

namespace {

// The field as the row writes it, in quotes with its quotes doubled where it holds ';', a
// quote, a CR or a LF.
void feldAnhaengen(QString& zeile, const QString& text) {
    // A first pass only looks, so the common plain field is appended in one piece. A comma needs
    // no quotes, since the separator is ';': "12,37" goes out as it is, while a"b;c becomes
    // "a""b;c".
    bool quoten = false;
    for (const QChar c : text) {
        if (c == u';' || c == u'"' || c == u'\n' || c == u'\r') {
            quoten = true;
            break;
        }
    }
    if (!quoten) {
        zeile += text;
        return;
    }
    zeile += QLatin1Char('"');
    for (const QChar c : text) {
        if (c == u'"')
            zeile += QLatin1Char('"');
        zeile += c;
    }
    zeile += QLatin1Char('"');
}

// The whole number with at least `stellen` digits, zeros before: written out by hand, as
// a long record writes millions of them.
void zahlAnhaengen(QString& text, qint64 zahl, int stellen = 1) {
    // Room for the 19 digits of the largest qint64; `stellen` must stay within 24 too. The number
    // must not be negative, as the remainder is added to '0': CentText takes the sign off first.
    char ziffern[24];
    int n = 0;
    // The body runs once even for 0, which so gives "0" and not an empty text.
    do {
        ziffern[n++] = char('0' + zahl % 10);
        zahl /= 10;
    } while (zahl > 0);
    while (n < stellen)
        ziffern[n++] = '0';
    // The digits were collected from the last to the first, so they are read backwards: 45 with
    // three places is stored as 5, 4, 0 and comes out as "045".
    while (n > 0)
        text += QLatin1Char(ziffern[--n]);
}

// From 100 cents on the value is shown in whole euros, which drops any remainder: 200 gives "2 €",
// 50 gives "50 ct".
QString nennwertText(const Nennwert& n) {
    QString text;
    zahlAnhaengen(text, n.Cent >= 100 ? n.Cent / 100 : n.Cent);
    text += n.Cent >= 100 ? QStringLiteral(" €") : QStringLiteral(" ct");
    return text;
}

QString urteilText(Urteil u) {
    switch (u) {
    case Urteil::Richtig:
        return QStringLiteral("richtig");
    case Urteil::ZuViel:
        return QStringLiteral("zu viel");
    case Urteil::ZuWenig:
        return QStringLiteral("zu wenig");
    }
    // Reached only by a value outside the enum; the cell is then empty, but the row keeps its
    // number of columns.
    return {};
}

QString legeartText(Legeart a) {
    switch (a) {
    case Legeart::Maus:
        return QStringLiteral("Maus");
    case Legeart::Tasten:
        return QStringLiteral("Tasten");
    case Legeart::Beides:
        return QStringLiteral("Maus und Tasten");
    }
    return {};
}

// Milliseconds as seconds with a decimal comma: "12,345".
QString sekundenText(qint64 ms) {
    QString text;
    zahlAnhaengen(text, ms / 1000);
    text += QLatin1Char(',');
    // The three places matter: 12045 ms must give "12,045", as "12,45" would read as 450 ms.
    zahlAnhaengen(text, ms % 1000, 3);
    return text;
}

// "16.12.2026 15:30:00".
QString zeitpunktText(const QDateTime& zeit) {
    const QDate d = zeit.date();
    const QTime t = zeit.time();
    QString text;
    text.reserve(19);
    zahlAnhaengen(text, d.day(), 2);
    text += QLatin1Char('.');
    zahlAnhaengen(text, d.month(), 2);
    text += QLatin1Char('.');
    zahlAnhaengen(text, d.year(), 4);
    text += QLatin1Char(' ');
    zahlAnhaengen(text, t.hour(), 2);
    text += QLatin1Char(':');
    zahlAnhaengen(text, t.minute(), 2);
    text += QLatin1Char(':');
    zahlAnhaengen(text, t.second(), 2);
    return text;
}

// The skills' names, " / " between them; kept for each of the 64 sets, as a class's file
// names them a million times.
const QString& faehigkeitenText(Faehigkeiten menge) {
    // One table per thread, so no lock is needed. The reference handed out points into it, and its
    // text changes when a later call on the same thread refills the table; copy it to keep it.
    thread_local std::array<QString, 1 << AnzahlFaehigkeiten> texte;
    thread_local unsigned stand = ~0u;
    // The names are built again whenever Sprachstand() gives another number than at the last
    // filling, so the table follows a change of language. The start value ~0u makes the first call
    // fill it.
    if (stand != Sprachstand()) {
        for (int m = 0; m < static_cast<int>(texte.size()); ++m) {
            QStringList namen;
            for (Faehigkeit f : AlleFaehigkeiten)
                if (m & (1 << Stelle(f)))
                    namen << QString::fromStdString(Name(f));
            texte[m] = namen.join(QStringLiteral(" / "));
        }
        stand = Sprachstand();
    }
    return texte[menge.to_ulong()];
}

} // namespace

QString TextZelle(const QString& text) {
    static const QString formelAnfang = QStringLiteral("=+-@\t\r");
    // front() may not be called on an empty text, so that is tested first. Only outside text
    // belongs here: an amount such as "-1,00" would get an apostrophe and no longer be a number.
    if (!text.isEmpty() && formelAnfang.contains(text.front()))
        return QLatin1Char('\'') + text;
    return text;
}

QString CentText(qint64 cent) {
    const qint64 betrag = cent < 0 ? -cent : cent;
    QString text;
    // The sign is written separately because the division loses it for small amounts: -5 / 100 is
    // 0, yet the text must be "-0,05".
    if (cent < 0)
        text += QLatin1Char('-');
    zahlAnhaengen(text, betrag / 100);
    text += QLatin1Char(',');
    zahlAnhaengen(text, betrag % 100, 2);
    return text;
}

QString StueckzahlenText(const Stueckzahlen& zahlen) {
    QString text;
    // Nennwerte and the counts share one index; running it downwards puts the largest piece first.
    for (int i = AnzahlNennwerte - 1; i >= 0; --i) {
        if (zahlen[i] <= 0)
            continue;
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        zahlAnhaengen(text, zahlen[i]);
        text += QStringLiteral(" × ");
        text += nennwertText(Nennwerte[i]);
    }
    return text;
}

// The order here is the order of the columns and must match LernstandCsvFelder cell by cell;
// nothing checks that the two lists agree.
QStringList LernstandCsvKopf() {
    return {
        QStringLiteral("Kennung"),
        QStringLiteral("Zeitpunkt"),
        QStringLiteral("Name"),
        QStringLiteral("Level"),
        QStringLiteral("Rechnung (€)"),
        QStringLiteral("Zahlung (€)"),
        QStringLiteral("Rückgeld fällig (€)"),
        QStringLiteral("Gelegt"),
        QStringLiteral("Gelegte Stücke"),
        QStringLiteral("Ergebnis"),
        QStringLiteral("Differenz (€)"),
        QStringLiteral("Mit „Nein“ abgelehnt"),
        QStringLiteral("Dauer (s)"),
        QStringLiteral("Gelegt mit"),
        QStringLiteral("Wenigste Stücke"),
        QStringLiteral("Anzahl wenigste Stücke"),
        QStringLiteral("Fähigkeiten"),
        QStringLiteral("Fehler bei"),
        QStringLiteral("Wiederholung nach „So geht's“"),
    };
}

QStringList LernstandCsvFelder(const Uebungseintrag& e) {
    // The system's zone once: local time asks the C library, which looks at /etc/localtime
    // again for every exercise of a long record.
    static const QTimeZone ort = QTimeZone::systemTimeZone();
    const QDateTime zeit = QDateTime::fromMSecsSinceEpoch(e.ZeitMs, ort);
    QStringList felder;
    felder.reserve(20); // and a class before them in the class's file
    // The name is the one free text among these cells and so the only one to pass through
    // TextZelle. The skill columns are worked out from the amounts and the pieces laid at each
    // export.
    felder << e.Kennung.toString(QUuid::WithoutBraces) << zeitpunktText(zeit)
           << TextZelle(e.Lernender) << QString::number(e.Level) << CentText(e.RechnungCent)
           << CentText(e.ZahlungCent) << CentText(e.FaelligCent()) << StueckzahlenText(e.Gelegt)
           << QString::number(AnzahlStuecke(e.Gelegt)) << urteilText(e.Ergebnis)
           << CentText(e.DifferenzCent)
           << (e.Abgelehnt ? QStringLiteral("ja") : QStringLiteral("nein"))
           << sekundenText(e.DauerMs) << legeartText(e.Art) << StueckzahlenText(e.Wenigste)
           << QString::number(AnzahlStuecke(e.Wenigste))
           << faehigkeitenText(Gefragt(e.RechnungCent, e.ZahlungCent))
           << faehigkeitenText(Fehlerquellen(e.RechnungCent, e.ZahlungCent, e.Gelegt))
           << (e.Wiederholung ? QStringLiteral("ja") : QStringLiteral("nein"));
    return felder;
}

bool SchreibeCsvZeile(QIODevice& ziel, const QStringList& felder) {
    // One text and one conversion a row: a class's file has a million of them.
    QString zeile;
    zeile.reserve(256);
    for (qsizetype i = 0; i < felder.size(); ++i) {
        if (i > 0)
            zeile += QLatin1Char(';');
        feldAnhaengen(zeile, felder[i]);
    }
    zeile += QStringLiteral("\r\n");
    const QByteArray bytes = zeile.toUtf8();
    // A short write counts as failure just like an error, which write() reports as -1.
    return ziel.write(bytes) == bytes.size();
}

bool SchreibeCsvAnfang(QIODevice& ziel, Bytereihenfolge marke) {
    // The mark is written as raw bytes ahead of the header, so this must be the first thing
    // written to the device.
    if (marke == Bytereihenfolge::MitMarke && ziel.write("\xEF\xBB\xBF", 3) != 3)
        return false;
    return SchreibeCsvZeile(ziel, LernstandCsvKopf());
}

bool SchreibeLernstandCsv(TLernstandAbfrage& abfrage, const QString& lernender, QIODevice& ziel,
                          Bytereihenfolge marke) {
    if (!SchreibeCsvAnfang(ziel, marke))
        return false;
    bool geschrieben = true;
    const bool gelesen = abfrage.JedeUebung(lernender, [&](const Uebungseintrag& e) {
        // Returning the result stops the reading at the first row the device refuses. Rows written
        // before that stay on the device; removing an incomplete file is left to the caller.
        geschrieben = SchreibeCsvZeile(ziel, LernstandCsvFelder(e));
        return geschrieben;
    });
    return gelesen && geschrieben;
}
