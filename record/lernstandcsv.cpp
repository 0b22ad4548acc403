#include "lernstandcsv.h"

#include "lernstandabfrage.h"

#include <QDateTime>
#include <QStringList>

namespace {

QString feld(const QString& text) {
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString t = text;
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

QString nennwertText(const Nennwert& n) {
    return n.Cent >= 100 ? QStringLiteral("%1 €").arg(n.Cent / 100)
                         : QStringLiteral("%1 ct").arg(n.Cent);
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
    return QStringLiteral("%1,%2").arg(ms / 1000).arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

} // namespace

QString TextZelle(const QString& text) {
    static const QString formelAnfang = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formelAnfang.contains(text.front()))
        return QLatin1Char('\'') + text;
    return text;
}

QString CentText(qint64 cent) {
    const qint64 betrag = cent < 0 ? -cent : cent;
    return QStringLiteral("%1%2,%3")
        .arg(cent < 0 ? QStringLiteral("-") : QString())
        .arg(betrag / 100)
        .arg(betrag % 100, 2, 10, QLatin1Char('0'));
}

QString StueckzahlenText(const Stueckzahlen& zahlen) {
    QStringList teile;
    for (int i = AnzahlNennwerte - 1; i >= 0; --i) {
        if (zahlen[i] > 0)
            teile << QStringLiteral("%1 × %2").arg(zahlen[i]).arg(nennwertText(Nennwerte[i]));
    }
    return teile.join(QStringLiteral(", "));
}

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
    };
}

QStringList LernstandCsvFelder(const Uebungseintrag& e) {
    const QDateTime zeit = QDateTime::fromMSecsSinceEpoch(e.ZeitMs).toLocalTime();
    return {
        e.Kennung.toString(QUuid::WithoutBraces),
        zeit.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
        TextZelle(e.Lernender),
        QString::number(e.Level),
        CentText(e.RechnungCent),
        CentText(e.ZahlungCent),
        CentText(e.FaelligCent()),
        StueckzahlenText(e.Gelegt),
        QString::number(AnzahlStuecke(e.Gelegt)),
        urteilText(e.Ergebnis),
        CentText(e.DifferenzCent),
        e.Abgelehnt ? QStringLiteral("ja") : QStringLiteral("nein"),
        sekundenText(e.DauerMs),
        legeartText(e.Art),
        StueckzahlenText(e.Wenigste),
        QString::number(AnzahlStuecke(e.Wenigste)),
    };
}

bool SchreibeCsvZeile(QIODevice& ziel, const QStringList& felder) {
    QStringList gesetzt;
    for (const QString& f : felder)
        gesetzt << feld(f);
    const QByteArray zeile = (gesetzt.join(QLatin1Char(';')) + QStringLiteral("\r\n")).toUtf8();
    return ziel.write(zeile) == zeile.size();
}

bool SchreibeCsvAnfang(QIODevice& ziel, Bytereihenfolge marke) {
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
        geschrieben = SchreibeCsvZeile(ziel, LernstandCsvFelder(e));
        return geschrieben;
    });
    return gelesen && geschrieben;
}
