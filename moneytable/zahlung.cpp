// The customer's payment laid out as pieces in the customer's area, one after
// another with a short pause each, so the learner sees it build up.
#include "auszahlung.h"
#include "bild.h"
#include "drehebild.h"
#include "geldtisch.h"
#include "machpaus.h"
#include "stueck.h"
#include "tablettplaetze.h"
#include "zufall.h"

void TGeldtisch::ZahlungAuslegen(double betrag) {
    zahlungAbbrechen();
    FZahlungsfolge = Auszahlungsfolge(betrag);
    FZahlungsPos = 0;
    FZahlungAktiv = true;
    naechstesZahlungsstueck();
}

void TGeldtisch::naechstesZahlungsstueck() {
    if (FZahlungsPos < FZahlungsfolge.size()) {
        ZahlungsstueckLegen(FZahlungsfolge[FZahlungsPos++], [this] { naechstesZahlungsstueck(); });
        return;
    }
    FZahlungAktiv = false;
    FDeinGeld->setVisible(true);
    FGeldVomSchuldner->setVisible(true);
    emit ZahlungGelegt();
}

void TGeldtisch::ZahlungsstueckLegen(int index, std::function<void()> danach) {
    // One piece at a time: a piece asked for while another is being made ends that payout.
    if (FZahlungsstueck)
        zahlungAbbrechen();
    const Nennwert& n = Nennwerte[index];
    const Tablettplatz& platz = Tablettplaetze[index];
    TBild* tablett = FTablett[index];
    Zahlungsstueck z;
    z.Index = index;
    z.Danach = std::move(danach);
    const int r = [&] {
        if (!n.IstSchein) {
            // A coin keeps its tray picture. The proxy shows it for a moment at a fixed
            // place, unless a take from the tray under way keeps the proxy to itself.
            z.Bild = tablett->Bilder();
            if (!FZug.SchieberAktiv) {
                FGeldschieber->SetPicture(z.Bild);
                FGeldschieber->move(FGeldVomSchuldner->x() + 100, FGeldVomSchuldner->y() + 100);
                FGeldschieber->show();
            }
            return 10 + FZufall.Random(60);
        }
        // A note lies flat: the tray shows it turned while its piece is made.
        z.Aufrecht = tablett->Bilder();
        tablett->SetPicture(DreheBild(z.Aufrecht));
        const int zufall = 10 + FZufall.Random(60);
        z.Bild = tablett->Bilder();
        if (!FZug.SchieberAktiv)
            FGeldschieber->SetPicture(z.Bild);
        return zufall;
    }();
    FZug.IstSchein = n.IstSchein;
    FRegister.GeldKennung = Suffix(n);
    z.Links = FGeldVomSchuldner->x() + platz.AuszahlLinks + r;
    z.Oben = platz.AuszahlOben < 0 ? r : platz.AuszahlOben;
    // The piece is named and keeps this copy of the picture now, whatever the proxy
    // shows later; it is shown once the table has repainted.
    z.Stueck = neuesStueck(false);
    FZahlungsstueck = std::move(z);
    FZahlungPause->Pause(10, [this] { zahlungsstueckVollenden(); });
}

void TGeldtisch::zahlungsstueckVollenden() {
    Zahlungsstueck z = std::move(*FZahlungsstueck);
    FZahlungsstueck.reset();
    TStueck* stueck = z.Stueck;
    const bool istSchein = Nennwerte[z.Index].IstSchein;
    stueck->SetPicture(z.Bild);
    stueck->move(z.Links, FGeldVomSchuldner->y() + z.Oben);
    stueck->SetTransparent(!istSchein);
    stueck->raise();
    stueck->show();
    FRegister.BildListe.push_back(stueck->objectName().toStdString());
    if (!istSchein && !FZug.SchieberAktiv)
        FGeldschieber->hide();
    setzeImHand(MitStueck(FImHand, z.Index));
    if (istSchein)
        FTablett[z.Index]->SetPicture(z.Aufrecht);
    if (z.Danach)
        z.Danach();
}

void TGeldtisch::zahlungAbbrechen() {
    FZahlungPause->Abbrechen();
    FZahlungsfolge.clear();
    FZahlungsPos = 0;
    FZahlungAktiv = false;
    if (!FZahlungsstueck)
        return;
    // The piece being made goes unshown, a turned note stands upright in the tray
    // again, and a coin's proxy goes.
    Zahlungsstueck z = std::move(*FZahlungsstueck);
    FZahlungsstueck.reset();
    delete z.Stueck.data();
    if (Nennwerte[z.Index].IstSchein)
        FTablett[z.Index]->SetPicture(z.Aufrecht);
    else if (!FZug.SchieberAktiv)
        FGeldschieber->hide();
}
