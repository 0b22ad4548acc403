#include "zeitraum.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace {

QDate montagVon(QDate tag) {
    return tag.addDays(1 - tag.dayOfWeek());
}

QDate ersterImMonat(QDate tag) {
    return QDate(tag.year(), tag.month(), 1);
}

} // namespace

QString ZeitraumName(Zeitraum z) {
    switch (z) {
    case Zeitraum::DieseWoche:
        //: A span to show: this week, Monday to Sunday.
        return QCoreApplication::translate("Zeitraum", "Diese Woche");
    case Zeitraum::DieserMonat:
        //: A span to show: this calendar month.
        return QCoreApplication::translate("Zeitraum", "Dieser Monat");
    case Zeitraum::Alles:
        //: A span to show: every exercise ever recorded.
        return QCoreApplication::translate("Zeitraum", "Alles");
    }
    return {};
}

QString DavorName(Zeitraum z) {
    switch (z) {
    case Zeitraum::DieseWoche:
        //: The span "Diese Woche" is compared with: the week before it.
        return QCoreApplication::translate("Zeitraum", "Woche davor");
    case Zeitraum::DieserMonat:
        //: The span "Dieser Monat" is compared with: the calendar month before it.
        return QCoreApplication::translate("Zeitraum", "Monat davor");

    case Zeitraum::Alles:
        break;
    }
    return {};
}

Zeitraumgrenzen GrenzenVon(Zeitraum z, QDate heute) {
    Zeitraumgrenzen g;
    switch (z) {
    case Zeitraum::DieseWoche:
        g.Erster = montagVon(heute);
        g.Letzter = g.Erster.addDays(6);
        g.ErsterDavor = g.Erster.addDays(-7);
        g.LetzterDavor = g.Erster.addDays(-1);
        break;
    case Zeitraum::DieserMonat:
        g.Erster = ersterImMonat(heute);
        g.Letzter = g.Erster.addMonths(1).addDays(-1);
        g.ErsterDavor = g.Erster.addMonths(-1);
        g.LetzterDavor = g.Erster.addDays(-1);
        break;
    case Zeitraum::Alles:
        // Every exercise, also one whose clock ran ahead.
        g.Spanne = {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()};
        return g;
    }
    // Local days, not a length in milliseconds: a week with a clock change has 167 or 169 hours.
    g.Spanne = Zeitspanne::LokaleTage(g.Erster, g.Letzter);
    g.HatDavor = true;
    g.Davor = Zeitspanne::LokaleTage(g.ErsterDavor, g.LetzterDavor);
    return g;
}

Einteilung EinteilungFuer(QDate erster, QDate letzter) {
    const qint64 tage = erster.daysTo(letzter) + 1;
    if (tage <= 31)
        return Einteilung::Tag;
    if (tage <= 183)
        return Einteilung::Woche;
    return Einteilung::Monat;
}

Einteilung LevelEinteilungFuer(QDate erster, QDate letzter) {
    const qint64 tage = erster.daysTo(letzter) + 1;
    if (tage <= 7)
        return Einteilung::Tag;
    if (tage <= 62)
        return Einteilung::Woche;
    return Einteilung::Monat;
}

std::vector<Abschnitt> Abschnitte(QDate erster, QDate letzter, Einteilung e) {
    std::vector<Abschnitt> a;
    if (!erster.isValid() || !letzter.isValid() || letzter < erster)
        return a;
    QDate von = e == Einteilung::Tag     ? erster
                : e == Einteilung::Woche ? montagVon(erster)
                                         : ersterImMonat(erster);
    while (von <= letzter) {
        const QDate naechster = e == Einteilung::Tag     ? von.addDays(1)
                                : e == Einteilung::Woche ? von.addDays(7)
                                                         : von.addMonths(1);
        a.push_back({std::max(von, erster), std::min(naechster.addDays(-1), letzter)});
        von = naechster;
    }
    return a;
}

int AbschnittVon(const std::vector<Abschnitt>& abschnitte, QDate tag) {
    const auto it = std::upper_bound(abschnitte.begin(), abschnitte.end(), tag,
                                     [](QDate t, const Abschnitt& a) { return t < a.Von; });
    if (it == abschnitte.begin())
        return -1;
    const auto& a = *(it - 1);
    return tag <= a.Bis ? static_cast<int>(it - 1 - abschnitte.begin()) : -1;
}
