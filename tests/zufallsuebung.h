#pragma once

#include "uebungseintrag.h"

#include <QString>

#include <random>

// An exercise of `name` with amounts, pieces and time drawn from `zufall`,
// judged as the trainer judges it: right, or a cent or so off.
inline Uebungseintrag ZufaelligeUebung(std::mt19937& zufall, const QString& name) {
    Uebungseintrag e = NeuerEintrag();
    e.Lernender = name;
    e.Level = 1 + static_cast<int>(zufall() % 6);
    e.RechnungCent = zufall() % 10000;
    e.ZahlungCent = e.RechnungCent + zufall() % 5000;
    e.Gelegt = WenigsteStuecke(e.ZahlungCent - e.RechnungCent + (zufall() % 3) - 1);
    e.DauerMs = zufall() % 60000;
    Beurteile(e);
    return e;
}
