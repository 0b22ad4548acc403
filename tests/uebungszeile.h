#pragma once

#include "stueckcodes.h"
#include "uebungseintrag.h"

#include <QString>

#include <optional>

// One exercise of a small record built by hand for a test, a line of a table.
struct Uebungszeile {
    const char* Name;
    qint64 Zeit; // UTC milliseconds
    int Level;
    qint64 Rechnung, Zahlung;
    const char* Gelegt; // codes, as in stueckcodes.h
    qint64 DauerMs;
    bool Abgelehnt;
};

// The exercise of a line, laid by keys and judged as the trainer judges it;
// nothing when a code names no denomination.
inline std::optional<Uebungseintrag> EintragAus(const Uebungszeile& z) {
    const std::optional<Stueckzahlen> gelegt = StueckeAusCodes(z.Gelegt);
    if (!gelegt)
        return std::nullopt;
    Uebungseintrag e = NeuerEintrag();
    e.Lernender = QString::fromUtf8(z.Name);
    e.ZeitMs = z.Zeit;
    e.Level = z.Level;
    e.RechnungCent = z.Rechnung;
    e.ZahlungCent = z.Zahlung;
    e.Gelegt = *gelegt;
    e.DauerMs = z.DauerMs;
    e.Art = Legeart::Tasten;
    Beurteile(e);
    e.Abgelehnt = z.Abgelehnt;
    return e;
}
