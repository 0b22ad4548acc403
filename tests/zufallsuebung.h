#pragma once

#include "uebungseintrag.h"

#include <QString>

#include <random>

// An exercise of `name` with amounts, pieces and time drawn from `zufall`,
// judged as the trainer judges it: right, or a cent or so off. The invoice lies below
// its level's bound and the change below 6 euros, as the trainer draws them.
inline Uebungseintrag ZufaelligeUebung(std::mt19937& zufall, const QString& name) {
    static constexpr unsigned GrenzeCent[] = {1000, 5000, 10000, 20000, 50000, 100000};
    Uebungseintrag e = NeuerEintrag();
    e.Lernender = name;
    e.Level = 1 + static_cast<int>(zufall() % 6);
    e.RechnungCent = zufall() % GrenzeCent[e.Level - 1];
    e.ZahlungCent = e.RechnungCent + zufall() % 600;
    e.Gelegt = WenigsteStuecke(e.ZahlungCent - e.RechnungCent + (zufall() % 3) - 1);
    e.DauerMs = zufall() % 60000;
    Beurteile(e);
    return e;
}
