/*
 * Creates, judges and checks exercise entries; the check repeats the judgement on a copy and
 * compares.
 */
#include "uebungseintrag.h"

#include <QDateTime>

Uebungseintrag NeuerEintrag() {
    Uebungseintrag e;
    e.Kennung = QUuid::createUuid();
    e.ZeitMs = QDateTime::currentMSecsSinceEpoch();
    return e;
}

void Beurteile(Uebungseintrag& e) {
    // Paying 1000 for 735 makes 265 due; laying 300 gives 35, ZuViel, and laying 200 gives -65,
    // ZuWenig.
    e.DifferenzCent = WertInCent(e.Gelegt) - e.FaelligCent();
    e.Ergebnis = e.DifferenzCent == 0  ? Urteil::Richtig
                 : e.DifferenzCent > 0 ? Urteil::ZuViel
                                       : Urteil::ZuWenig;
    e.Wenigste = WenigsteStuecke(e.FaelligCent());
}

bool IstStimmig(const Uebungseintrag& e) {
    if (e.Kennung.isNull() || e.Level < 1 || e.Level > 6)
        return false;
    if (e.RechnungCent < 0 || e.ZahlungCent < 0 || e.DauerMs < 0)
        return false;
    for (int z : e.Gelegt) {
        if (z < 0)
            return false;
    }
    // Judged afresh, so derived fields that do not follow from the amounts and pieces make the
    // entry fail.
    Uebungseintrag beurteilt = e;
    Beurteile(beurteilt);
    if (beurteilt.Ergebnis != e.Ergebnis || beurteilt.DifferenzCent != e.DifferenzCent ||
        beurteilt.Wenigste != e.Wenigste)
        return false;
    return !e.Abgelehnt || e.Ergebnis == Urteil::Richtig;
}
