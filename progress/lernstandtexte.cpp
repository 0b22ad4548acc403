#include "lernstandtexte.h"

#include "betrag.h"
#include "programmsprache.h"
#include "sprechnamen.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace {

QString tagesname(QDate tag) {
    // CLDR abbreviates with a point ("Mo."); before a date it reads better without.
    QString name = SprachlicheZahlen().dayName(tag.dayOfWeek(), QLocale::ShortFormat);
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name;
}

QString anzahl(int n) {
    return SprachlicheZahlen().toString(n);
}

// "Woche davor: …", or the plain note that the span before had no exercise.
QString vergleich(const TLernstandBericht& b, const QString& wert) {
    if (!b.HatDavor())
        return {};
    if (b.UebungstageDavor() == 0) {
        //: %1 is the span before: "Woche davor" or "Monat davor".
        return QCoreApplication::translate("Lernstandtexte", "%1: keine Übungen")
            .arg(DavorName(b.Raum()));
    }
    //: A figure of the span before: %1 is "Woche davor" or "Monat davor", %2 the figure
    //: ("12", "80 %", "4,2 s", "Level 1 80 %, Level 2 50 %").
    return QCoreApplication::translate("Lernstandtexte", "%1: %2").arg(DavorName(b.Raum()), wert);
}

// The sentence a screen reader says of a figure's tile.
QString satz(const QString& titel, const QString& wert, const QString& zusatz,
             const QString& vergleich) {
    QString s;
    if (zusatz.isEmpty()) {
        //: A figure read out: %1 is its title ("Richtig"), %2 its value ("80 %").
        s = QCoreApplication::translate("Lernstandtexte", "%1: %2.").arg(titel, wert);
    } else {
        //: A figure read out: %1 is its title ("Richtig"), %2 its value ("80 %"), %3 the line
        //: under it ("8 von 10").
        s = QCoreApplication::translate("Lernstandtexte", "%1: %2, %3.").arg(titel, wert, zusatz);
    }
    if (!vergleich.isEmpty()) {
        //: %1 is the sentence of a figure, %2 the comparison with the span before
        //: ("Woche davor: 70 %").
        s = QCoreApplication::translate("Lernstandtexte", "%1 %2.").arg(s, vergleich);
    }
    return s;
}

} // namespace

QString TagKurz(QDate tag) {
    return tagesname(tag) + QLatin1Char(' ') +
           SprachlicheZahlen().toString(tag, QCoreApplication::translate("Lernstandtexte", "d.M."));
}

QString TagLang(QDate tag) {
    return tagesname(tag) + QLatin1Char(' ') +
           SprachlicheZahlen().toString(tag,
                                        QCoreApplication::translate("Lernstandtexte", "d.M.yyyy"));
}

QString Zeitpunkt(qint64 ms, QDate heute) {
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(ms).toLocalTime();
    const QString tag = t.date().year() == heute.year() ? TagKurz(t.date()) : TagLang(t.date());
    return tag + QLatin1Char(' ') +
           SprachlicheZahlen().toString(t.time(),
                                        QCoreApplication::translate("Lernstandtexte", "HH:mm"));
}

QString AbschnittName(const Abschnitt& a, Einteilung e) {
    switch (e) {
    case Einteilung::Tag:
        return TagKurz(a.Von);
    case Einteilung::Woche:
        return SprachlicheZahlen().toString(a.Von,
                                            QCoreApplication::translate("Lernstandtexte", "d.M."));
    case Einteilung::Monat:
        return SprachlicheZahlen().toString(
            a.Von, QCoreApplication::translate("Lernstandtexte", "MMM yyyy"));
    }
    return {};
}

QString UebungenProText(Einteilung e) {
    switch (e) {
    case Einteilung::Tag:
        //: The title of the chart of exercises per day.
        return QCoreApplication::translate("Lernstandtexte", "Übungen pro Tag");
    case Einteilung::Woche:
        //: The title of the chart of exercises per week; its labels name each week's Monday.
        return QCoreApplication::translate("Lernstandtexte", "Übungen pro Woche (ab Montag)");
    case Einteilung::Monat:
        //: The title of the chart of exercises per month.
        return QCoreApplication::translate("Lernstandtexte", "Übungen pro Monat");
    }
    return {};
}

QString ProzentText(int teil, int ganz) {
    if (ganz <= 0)
        return QStringLiteral("–");
    const int prozent = static_cast<int>(std::lround(100.0 * teil / ganz));
    return SprachlicheZahlen().toString(prozent) + QStringLiteral(" %");
}

QString SekundenText(qint64 ms, bool keine) {
    if (keine)
        return QStringLiteral("–");
    return SprachlicheZahlen().toString(static_cast<double>(ms) / 1000.0, 'f', 1) +
           QStringLiteral(" s");
}

QString EuroText(qint64 cent) {
    return QString::fromStdString(SummenText(static_cast<long double>(cent) / 100.0L));
}

QString DifferenzText(qint64 differenzCent) {
    if (differenzCent == 0) {
        //: The change given was right.
        return QCoreApplication::translate("Lernstandtexte", "stimmt");
    }
    const QString betrag = EuroText(differenzCent < 0 ? -differenzCent : differenzCent);
    if (differenzCent > 0) {
        //: %1 is an amount ("0,5 €"): the change given was that much too much.
        return QCoreApplication::translate("Lernstandtexte", "%1 zu viel").arg(betrag);
    }
    //: %1 is an amount ("0,05 €"): the change given was that much too little.
    return QCoreApplication::translate("Lernstandtexte", "%1 zu wenig").arg(betrag);
}

QString StueckeSprechtext(const Stueckzahlen& zahlen) {
    QStringList namen;
    for (int i = AnzahlNennwerte - 1; i >= 0; --i) {
        const QString name = QString::fromStdString(Sprechname(Nennwerte[i]));
        for (int n = 0; n < zahlen[i]; ++n)
            namen << name;
    }
    if (namen.isEmpty()) {
        //: Read out and shown in place of the pieces laid: no piece at all.
        return QCoreApplication::translate("Lernstandtexte", "nichts");
    }
    return namen.join(QStringLiteral(", "));
}

QString SpanneText(Zeitraum raum, QDate erster, QDate letzter) {
    const QString name = ZeitraumName(raum);
    if (!erster.isValid() || !letzter.isValid())
        return name;
    //: The span shown: %1 is its name ("Diese Woche"), %2 its first day, %3 its last day
    //: ("Mo 14.12.2026").
    return QCoreApplication::translate("Lernstandtexte", "%1: %2 bis %3")
        .arg(name, TagLang(erster), TagLang(letzter));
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
        //: %1 is the learner's name. „Zeitraum“, „Dieser Monat“ and „Alles“ must read as the
        //: window's label of the span and the names of the spans read.
        return QCoreApplication::translate(
                   "Lernstandtexte", "%1 hat in dieser Woche noch nicht geübt. Unter „Zeitraum“ "
                                     "lässt sich „Dieser Monat“ oder „Alles“ wählen.")
            .arg(b.Lernender());
    case Zeitraum::DieserMonat:
        //: %1 is the learner's name. „Zeitraum“ and „Alles“ must read as the window's label
        //: of the span and the name of the span read.
        return QCoreApplication::translate("Lernstandtexte",
                                           "%1 hat in diesem Monat noch nicht geübt. Unter "
                                           "„Zeitraum“ lässt sich „Alles“ wählen.")
            .arg(b.Lernender());
    case Zeitraum::Alles:
        break;
    }
    //: %1 is the learner's name.
    return QCoreApplication::translate("Lernstandtexte",
                                       "Von %1 ist noch keine Übung aufgeschrieben.")
        .arg(b.Lernender());
}

QString KeinDavorText() {
    //: „Alles“ must read as the name of that span ("all of it").
    return QCoreApplication::translate("Lernstandtexte",
                                       "Für „Alles“ gibt es keinen Zeitraum davor, mit dem sich "
                                       "die Zahlen vergleichen ließen.");
}

QString KeinLernstandText() {
    //: Shown to parents and teachers while the record holds no learner at all.
    return QCoreApplication::translate("Lernstandtexte",
                                       "Hier ist noch nichts zu sehen: Sobald mit Tamblo geübt "
                                       "wird, steht hier, wie es läuft.");
}

std::vector<Kennzahltext> Kennzahltexte(const TLernstandBericht& b) {
    const Kennzahlen& j = b.Jetzt();
    const Kennzahlen& d = b.Davor();
    std::vector<Kennzahltext> t;

    const int tage = b.UebungstageJetzt();
    QString anTagen;
    if (tage == 1) {
        //: Under the count of exercises: all of them on one day.
        anTagen = QCoreApplication::translate("Lernstandtexte", "an 1 Tag");
    } else {
        //: Under the count of exercises: on %1 days (2 or more, or 0).
        anTagen = QCoreApplication::translate("Lernstandtexte", "an %1 Tagen").arg(anzahl(tage));
    }
    //: The title of a figure: how many exercises were done.
    t.push_back({QCoreApplication::translate("Lernstandtexte", "Übungen"),
                 anzahl(j.Beurteilt),
                 anTagen,
                 vergleich(b, anzahl(d.Beurteilt)),
                 {}});
    //: The title of a figure: the share of exercises done right.
    t.push_back({QCoreApplication::translate("Lernstandtexte", "Richtig"),
                 ProzentText(j.Richtig, j.Beurteilt),
                 //: Under the share right: %1 exercises right out of %2.
                 QCoreApplication::translate("Lernstandtexte", "%1 von %2")
                     .arg(anzahl(j.Richtig), anzahl(j.Beurteilt)),
                 vergleich(b, ProzentText(d.Richtig, d.Beurteilt)),
                 {}});
    //: The title of a figure: the mean time an exercise took.
    t.push_back({QCoreApplication::translate("Lernstandtexte", "Zeit pro Übung"),
                 SekundenText(j.MittlereDauerMs(), j.Beurteilt == 0),
                 //: Under the time per exercise: it is the mean.
                 QCoreApplication::translate("Lernstandtexte", "im Mittel"),
                 vergleich(b, SekundenText(d.MittlereDauerMs(), d.Beurteilt == 0)),
                 {}});
    //: The title of a figure: the share of right exercises given with the fewest pieces.
    t.push_back({QCoreApplication::translate("Lernstandtexte", "Mit den wenigsten Stücken"),
                 ProzentText(j.RichtigMitWenigsten, j.Richtig),
                 //: Under the share with the fewest pieces: %1 out of %2 right exercises.
                 QCoreApplication::translate("Lernstandtexte", "%1 von %2 richtigen")
                     .arg(anzahl(j.RichtigMitWenigsten), anzahl(j.Richtig)),
                 vergleich(b, ProzentText(d.RichtigMitWenigsten, d.Richtig)),
                 {}});
    for (Kennzahltext& k : t)
        k.Sprechtext = satz(k.Titel, k.Wert, k.Zusatz, k.Vergleich);
    return t;
}

QStringList FehlergroessenNamen() {
    return {
        //: A size of error: the change was off by 1 to 9 cents.
        QCoreApplication::translate("Lernstandtexte", "1–9 ct"),
        //: A size of error: the change was off by 10 to 99 cents.
        QCoreApplication::translate("Lernstandtexte", "10–99 ct"),
        //: A size of error: the change was off by %1 (one euro, "1 €") or more.
        QCoreApplication::translate("Lernstandtexte", "ab %1").arg(EuroText(100)),
    };
}

QString FehlerVergleich(const TLernstandBericht& b) {
    const Fehlerarten& f = b.Davor().Fehler;
    int wenig = 0, viel = 0;
    for (int i = 0; i < 3; ++i) {
        wenig += f.ZuWenig[i];
        viel += f.ZuViel[i];
    }
    //: The errors of the span before: %1 times too little change, %2 times too much.
    return vergleich(b, QCoreApplication::translate("Lernstandtexte", "%1 × zu wenig, %2 × zu viel")
                            .arg(anzahl(wenig), anzahl(viel)));
}

QString LevelVergleich(const TLernstandBericht& b) {
    QStringList teile;
    for (const auto& [level, p] : b.LevelDavor()) {
        //: The share right at a level in the span before: %1 is the level (1 to 6), %2 the
        //: share ("80 %").
        teile << QCoreApplication::translate("Lernstandtexte", "Level %1 %2")
                     .arg(level)
                     .arg(ProzentText(p.Richtig, p.Beurteilt));
    }
    return vergleich(b, teile.join(QStringLiteral(", ")));
}

QString FehlerKopf(const Uebungseintrag& e, QDate heute) {
    //: The head of a wrong exercise: %1 is when ("Mi 16.12. 15:30"), %2 the verdict
    //: ("0,5 € zu viel").
    return QCoreApplication::translate("Lernstandtexte", "%1 – %2")
        .arg(Zeitpunkt(e.ZeitMs, heute), DifferenzText(e.DifferenzCent));
}

QString FehlerAngaben(const Uebungseintrag& e) {
    //: A wrong exercise: %1 is its level (1 to 6), %2 the invoice, %3 the amount paid with,
    //: %4 the change due (amounts such as "7,3 €").
    return QCoreApplication::translate("Lernstandtexte",
                                       "Level %1 · Rechnung %2 · bezahlt mit %3 · Rückgeld %4")
        .arg(e.Level)
        .arg(EuroText(e.RechnungCent), EuroText(e.ZahlungCent), EuroText(e.FaelligCent()));
}

QString FehlerSprechtext(const Uebungseintrag& e, QDate heute) {
    //: A wrong exercise read out: %1 is when, %2 the verdict ("0,5 € zu viel"), %3 the level,
    //: %4 the invoice, %5 the amount paid with, %6 the change due, %7 the pieces laid and %8
    //: the fewest pieces for that change, each as "2 Euro, 50 Cent".
    return QCoreApplication::translate("Lernstandtexte",
                                       "%1: %2. Level %3, Rechnung %4, bezahlt mit %5, Rückgeld "
                                       "%6. gelegt: %7; am wenigsten: %8")

        .arg(Zeitpunkt(e.ZeitMs, heute), DifferenzText(e.DifferenzCent))
        .arg(e.Level)
        .arg(EuroText(e.RechnungCent), EuroText(e.ZahlungCent), EuroText(e.FaelligCent()),
             StueckeSprechtext(e.Gelegt), StueckeSprechtext(e.Wenigste));
}

Stueckworte FehlerStueckworte() {
    return {
        //: Before the pieces a learner laid in a wrong exercise.
        QCoreApplication::translate("Lernstandtexte", "gelegt:"),
        //: Before the fewest pieces for that change.
        QCoreApplication::translate("Lernstandtexte", "am wenigsten:"),
        QCoreApplication::translate("Lernstandtexte", "nichts"),
    };
}

QString ErstelltText(const QDateTime& erstellt) {
    //: Under a report's heading: %1 is the date (14.12.2026), %2 the time (15:30).
    return QCoreApplication::translate("Lernstandtexte", "Erstellt am %1 um %2 Uhr mit Tamblo")
        .arg(SprachlicheZahlen().toString(
                 erstellt.date(), QCoreApplication::translate("Lernstandtexte", "d.M.yyyy")),
             SprachlicheZahlen().toString(erstellt.time(),
                                          QCoreApplication::translate("Lernstandtexte", "HH:mm")));
}
