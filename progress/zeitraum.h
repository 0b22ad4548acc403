#pragma once

#include "lernstandabfrage.h"

#include <QDate>
#include <QString>

#include <vector>

// The spans the progress window offers ("Diese Woche", "Dieser Monat",
// "Alles"), their local days and the span each one is compared with, and how
// a span's days are cut into the sections its charts show (days, weeks or
// months). Plain dates and times: knows nothing of the record's contents or
// of widgets.

enum class Zeitraum {
    DieseWoche = 0, // Monday to Sunday of today's week
    DieserMonat = 1,
    Alles = 2,
};

inline constexpr int AnzahlZeitraeume = 3;

// "Diese Woche", "Dieser Monat", "Alles".
QString ZeitraumName(Zeitraum z);
// What the span before is called: "Woche davor", "Monat davor"; empty for Alles.
QString DavorName(Zeitraum z);

struct Zeitraumgrenzen {
    // The local days of the span; for Alles both are invalid (every day).
    QDate Erster, Letzter;
    Zeitspanne Spanne;
    // The span before: the week before, or the calendar month before. None for Alles.
    bool HatDavor = false;
    QDate ErsterDavor, LetzterDavor;
    Zeitspanne Davor;
};

Zeitraumgrenzen GrenzenVon(Zeitraum z, QDate heute);

// How a chart groups the days of a span.
enum class Einteilung {
    Tag,
    Woche, // Monday to Sunday
    Monat,
};

// For counts: days up to a month (31) one by one, up to half a year in weeks,
// longer spans in months.
Einteilung EinteilungFuer(QDate erster, QDate letzter);
// For shares, which need more exercises to mean something: days only within a
// week, weeks up to two months, longer spans in months.
Einteilung LevelEinteilungFuer(QDate erster, QDate letzter);

struct Abschnitt {
    QDate Von, Bis; // local days, both included
};

// The sections from the one holding `erster` to the one holding `letzter`,
// the first beginning at `erster` and the last ending at `letzter`: a week or
// month cut by the span holds only the span's days.
std::vector<Abschnitt> Abschnitte(QDate erster, QDate letzter, Einteilung e);

// The index of the section holding `tag`, or -1.
int AbschnittVon(const std::vector<Abschnitt>& abschnitte, QDate tag);
