#include "lernstandtexte.h"

#include "betrag.h"
#include "sprechnamen.h"

#include <QStringList>

#include <cmath>

namespace {

QString tagesname(QDate tag) {
    // CLDR abbreviates with a point ("Mo."); before a date it reads better without.
    QString name = Deutsch().dayName(tag.dayOfWeek(), QLocale::ShortFormat);
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name;
}

QString anzahl(int n) {
    return Deutsch().toString(n);
}

// "Woche davor: …", or the plain note that the span before had no exercise.
QString vergleich(const TLernstandBericht& b, const QString& wert) {
    if (!b.HatDavor())
        return {};
    if (b.UebungstageDavor() == 0)
        return DavorName(b.Raum()) + QStringLiteral(": keine Übungen");
    return DavorName(b.Raum()) + QStringLiteral(": ") + wert;
}

QString satz(const QString& titel, const QString& wert, const QString& zusatz,
             const QString& vergleich) {
    QString s = titel + QStringLiteral(": ") + wert;
    if (!zusatz.isEmpty())
        s += QStringLiteral(", ") + zusatz;
    s += QLatin1Char('.');
    if (!vergleich.isEmpty())
        s += QLatin1Char(' ') + vergleich + QLatin1Char('.');
    return s;
}

} // namespace

QLocale Deutsch() {
    return QLocale(QLocale::German, QLocale::Germany);
}

QString TagKurz(QDate tag) {
    return tagesname(tag) + QLatin1Char(' ') + Deutsch().toString(tag, QStringLiteral("d.M."));
}

QString TagLang(QDate tag) {
    return tagesname(tag) + QLatin1Char(' ') + Deutsch().toString(tag, QStringLiteral("d.M.yyyy"));
}

QString Zeitpunkt(qint64 ms, QDate heute) {
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(ms).toLocalTime();
    const QString tag = t.date().year() == heute.year() ? TagKurz(t.date()) : TagLang(t.date());
    return tag + QLatin1Char(' ') + Deutsch().toString(t.time(), QStringLiteral("HH:mm"));
}

QString AbschnittName(const Abschnitt& a, Einteilung e) {
    switch (e) {
    case Einteilung::Tag:
        return TagKurz(a.Von);
    case Einteilung::Woche:
        return Deutsch().toString(a.Von, QStringLiteral("d.M."));
    case Einteilung::Monat:
        return Deutsch().toString(a.Von, QStringLiteral("MMM yyyy"));
    }
    return {};
}

QString UebungenProText(Einteilung e) {
    switch (e) {
    case Einteilung::Tag:
        return QStringLiteral("Übungen pro Tag");
    case Einteilung::Woche:
        return QStringLiteral("Übungen pro Woche (ab Montag)");
    case Einteilung::Monat:
        return QStringLiteral("Übungen pro Monat");
    }
    return {};
}

QString ProzentText(int teil, int ganz) {
    if (ganz <= 0)
        return QStringLiteral("–");
    const int prozent = static_cast<int>(std::lround(100.0 * teil / ganz));
    return Deutsch().toString(prozent) + QStringLiteral(" %");
}

QString SekundenText(qint64 ms, bool keine) {
    if (keine)
        return QStringLiteral("–");
    return Deutsch().toString(static_cast<double>(ms) / 1000.0, 'f', 1) + QStringLiteral(" s");
}

QString EuroText(qint64 cent) {
    return QString::fromStdString(BetragText(static_cast<long double>(cent) / 100.0L)) +
           QStringLiteral(" €");
}

QString DifferenzText(qint64 differenzCent) {
    if (differenzCent == 0)
        return QStringLiteral("stimmt");
    return EuroText(differenzCent < 0 ? -differenzCent : differenzCent) +
           (differenzCent > 0 ? QStringLiteral(" zu viel") : QStringLiteral(" zu wenig"));
}

QString StueckeSprechtext(const Stueckzahlen& zahlen) {
    QStringList namen;
    for (int i = AnzahlNennwerte - 1; i >= 0; --i) {
        const QString name = QString::fromStdString(Sprechname(Nennwerte[i]));
        for (int n = 0; n < zahlen[i]; ++n)
            namen << name;
    }
    return namen.isEmpty() ? QStringLiteral("nichts") : namen.join(QStringLiteral(", "));
}

QString SpanneText(Zeitraum raum, QDate erster, QDate letzter) {
    const QString name = ZeitraumName(raum);
    if (!erster.isValid() || !letzter.isValid())
        return name;
    return name + QStringLiteral(": ") + TagLang(erster) + QStringLiteral(" bis ") +
           TagLang(letzter);
}

QString SpanneText(const TLernstandBericht& b) {
    if (b.Raum() != Zeitraum::Alles)
        return SpanneText(b.Raum(), b.Grenzen().Erster, b.Grenzen().Letzter);
    if (b.Leer())
        return SpanneText(b.Raum(), {}, {});
    return SpanneText(b.Raum(), b.Jetzt().ProTag.front().Tag, b.Jetzt().ProTag.back().Tag);
}

QString LeerText(const TLernstandBericht& b) {
    switch (b.Raum()) {
    case Zeitraum::DieseWoche:
        return QStringLiteral("%1 hat in dieser Woche noch nicht geübt. Unter „Zeitraum“ lässt "
                              "sich „Dieser Monat“ oder „Alles“ wählen.")
            .arg(b.Lernender());
    case Zeitraum::DieserMonat:
        return QStringLiteral("%1 hat in diesem Monat noch nicht geübt. Unter „Zeitraum“ lässt "
                              "sich „Alles“ wählen.")
            .arg(b.Lernender());
    case Zeitraum::Alles:
        break;
    }
    return QStringLiteral("Von %1 ist noch keine Übung aufgeschrieben.").arg(b.Lernender());
}

QString KeinDavorText() {
    return QStringLiteral("Für „Alles“ gibt es keinen Zeitraum davor, mit dem sich die Zahlen "
                          "vergleichen ließen.");
}

QString KeinLernstandText() {
    return QStringLiteral("Hier ist noch nichts zu sehen: Sobald mit Tamblo geübt wird, steht "
                          "hier, wie es läuft.");
}

std::vector<Kennzahltext> Kennzahltexte(const TLernstandBericht& b) {
    const Kennzahlen& j = b.Jetzt();
    const Kennzahlen& d = b.Davor();
    std::vector<Kennzahltext> t;

    const int tage = b.UebungstageJetzt();
    t.push_back(
        {QStringLiteral("Übungen"),
         anzahl(j.Beurteilt),
         tage == 1 ? QStringLiteral("an 1 Tag") : QStringLiteral("an %1 Tagen").arg(anzahl(tage)),
         vergleich(b, anzahl(d.Beurteilt)),
         {}});
    t.push_back({QStringLiteral("Richtig"),
                 ProzentText(j.Richtig, j.Beurteilt),
                 QStringLiteral("%1 von %2").arg(anzahl(j.Richtig), anzahl(j.Beurteilt)),
                 vergleich(b, ProzentText(d.Richtig, d.Beurteilt)),
                 {}});
    t.push_back({QStringLiteral("Zeit pro Übung"),
                 SekundenText(j.MittlereDauerMs(), j.Beurteilt == 0),
                 QStringLiteral("im Mittel"),
                 vergleich(b, SekundenText(d.MittlereDauerMs(), d.Beurteilt == 0)),
                 {}});
    t.push_back({QStringLiteral("Mit den wenigsten Stücken"),
                 ProzentText(j.RichtigMitWenigsten, j.Richtig),
                 QStringLiteral("%1 von %2 richtigen")
                     .arg(anzahl(j.RichtigMitWenigsten), anzahl(j.Richtig)),
                 vergleich(b, ProzentText(d.RichtigMitWenigsten, d.Richtig)),
                 {}});
    for (Kennzahltext& k : t)
        k.Sprechtext = satz(k.Titel, k.Wert, k.Zusatz, k.Vergleich);
    return t;
}

QStringList FehlergroessenNamen() {
    return {QStringLiteral("1–9 ct"), QStringLiteral("10–99 ct"), QStringLiteral("ab 1 €")};
}

QString FehlerVergleich(const TLernstandBericht& b) {
    const Fehlerarten& f = b.Davor().Fehler;
    int wenig = 0, viel = 0;
    for (int i = 0; i < 3; ++i) {
        wenig += f.ZuWenig[i];
        viel += f.ZuViel[i];
    }
    return vergleich(
        b, QStringLiteral("%1 × zu wenig, %2 × zu viel").arg(anzahl(wenig), anzahl(viel)));
}

QString LevelVergleich(const TLernstandBericht& b) {
    QStringList teile;
    for (const auto& [level, p] : b.LevelDavor())
        teile << QStringLiteral("Level %1 %2").arg(level).arg(ProzentText(p.Richtig, p.Beurteilt));
    return vergleich(b, teile.join(QStringLiteral(", ")));
}

QString FehlerKopf(const Uebungseintrag& e, QDate heute) {
    return Zeitpunkt(e.ZeitMs, heute) + QStringLiteral(" – ") + DifferenzText(e.DifferenzCent);
}

QString FehlerAngaben(const Uebungseintrag& e) {
    return QStringLiteral("Level %1 · Rechnung %2 · bezahlt mit %3 · Rückgeld %4")
        .arg(e.Level)
        .arg(EuroText(e.RechnungCent), EuroText(e.ZahlungCent), EuroText(e.FaelligCent()));
}

QString FehlerSprechtext(const Uebungseintrag& e, QDate heute) {
    return QStringLiteral("%1: %2. Level %3, Rechnung %4, bezahlt mit %5, Rückgeld %6. gelegt: %7; "
                          "am wenigsten: %8")
        .arg(Zeitpunkt(e.ZeitMs, heute), DifferenzText(e.DifferenzCent))
        .arg(e.Level)
        .arg(EuroText(e.RechnungCent), EuroText(e.ZahlungCent), EuroText(e.FaelligCent()),
             StueckeSprechtext(e.Gelegt), StueckeSprechtext(e.Wenigste));
}
