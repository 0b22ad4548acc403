#pragma once

#include "lernstandabfrage.h"
#include "zeitraum.h"

#include <QDate>
#include <QString>

#include <map>
#include <optional>
#include <vector>

// Everything the progress window, its PDF and its print-out show for one
// learner and one span: the record's figures for the span and the span
// before, the sections the charts divide the span into with the counts of
// each, and the last wrong exercises. Reads the record once, through the
// library's aggregating queries (no row-by-row reading), and then is a plain
// value. Turning it into texts is lernstandtexte.h's business, into
// charts diagramme.h's.

// The exercises of one section of the chart, judged ones only.
struct Balken {
    int Richtig = 0;
    int ZuViel = 0;
    int ZuWenig = 0;
    int Summe() const { return Richtig + ZuViel + ZuWenig; }
    friend bool operator==(const Balken&, const Balken&) = default;
};

// One level in one section.
struct Levelpunkt {
    int Abschnitt = 0; // index into Abschnitte()
    int Beurteilt = 0;
    int Richtig = 0;
    friend bool operator==(const Levelpunkt&, const Levelpunkt&) = default;
};

class TLernstandBericht {
public:
    // Reads the figures; nullopt when the record cannot be read (the query
    // then holds its message). `fehler` is how many wrong exercises to keep.
    static std::optional<TLernstandBericht> Lade(TLernstandAbfrage& abfrage,
                                                 const QString& lernender, Zeitraum raum,
                                                 QDate heute, int fehler = 10);

    const QString& Lernender() const { return FLernender; }
    Zeitraum Raum() const { return FRaum; }
    QDate Heute() const { return FHeute; }
    const Zeitraumgrenzen& Grenzen() const { return FGrenzen; }

    const Kennzahlen& Jetzt() const { return FJetzt; }
    // The span before; all zero for Alles.
    const Kennzahlen& Davor() const { return FDavor; }
    bool HatDavor() const { return FGrenzen.HatDavor; }

    // Days with at least one exercise (declined ones included).
    int UebungstageJetzt() const { return FTageJetzt; }
    int UebungstageDavor() const { return FTageDavor; }

    // Whether the span holds no exercise at all, not even a declined one.
    bool Leer() const { return FTageJetzt == 0; }

    // The days the charts cover: the span's, or for Alles from the first
    // exercise to the last (or today, when that is later).
    QDate ErsterTag() const { return FErsterTag; }
    QDate LetzterTag() const { return FLetzterTag; }
    Einteilung Teilung() const { return FTeilung; }
    const std::vector<Abschnitt>& Abschnitte() const { return FAbschnitte; }
    const std::vector<Balken>& ProAbschnitt() const { return FBalken; }
    // The sections of the chart of shares per level, coarser than those of the counts.
    Einteilung LevelTeilung() const { return FLevelTeilung; }
    const std::vector<Abschnitt>& LevelAbschnitte() const { return FLevelAbschnitte; }
    // The levels that occur, each with its sections (of LevelAbschnitte) in order, only
    // those with exercises.
    const std::map<int, std::vector<Levelpunkt>>& ProLevel() const { return FLevel; }
    // The share right per level over the whole span and the span before.
    const std::map<int, Levelpunkt>& LevelJetzt() const { return FLevelJetzt; }
    const std::map<int, Levelpunkt>& LevelDavor() const { return FLevelDavor; }

    // The last wrong exercises of the span, newest first.
    const std::vector<Uebungseintrag>& Fehler() const { return FFehler; }

private:
    QString FLernender;
    Zeitraum FRaum = Zeitraum::DieseWoche;
    QDate FHeute;
    Zeitraumgrenzen FGrenzen;
    Kennzahlen FJetzt, FDavor;
    int FTageJetzt = 0, FTageDavor = 0;
    QDate FErsterTag, FLetzterTag;
    Einteilung FTeilung = Einteilung::Tag;
    std::vector<Abschnitt> FAbschnitte;
    std::vector<Balken> FBalken;
    Einteilung FLevelTeilung = Einteilung::Tag;
    std::vector<Abschnitt> FLevelAbschnitte;
    std::map<int, std::vector<Levelpunkt>> FLevel;
    std::map<int, Levelpunkt> FLevelJetzt, FLevelDavor;
    std::vector<Uebungseintrag> FFehler;
};
