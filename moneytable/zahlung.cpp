#include "zahlung.h"

#include "auszahlung.h"
#include "bild.h"
#include "drehebild.h"
#include "geldflaechen.h"
#include "machpaus.h"
#include "nennwerte.h"
#include "stueck.h"
#include "tablett.h"
#include "tablettplaetze.h"
#include "traeger.h"
#include "zufall.h"

TZahlung::TZahlung(QObject* eltern, TTablett& tablett, TGeldflaechen& flaechen, TTraeger& traeger,
                   Zufall& zufall)
    : QObject(eltern), FTablett(tablett), FFlaechen(flaechen), FTraeger(traeger), FZufall(zufall),
      FPause(new TMachPause(this)) {
    setObjectName(QStringLiteral("Zahlung"));
}

TZahlung::~TZahlung() = default;

void TZahlung::Auslegen(double betrag) {
    Abbrechen();
    FFolge = Auszahlungsfolge(betrag);
    FPos = 0;
    FAktiv = true;
    naechstesStueck();
}

void TZahlung::naechstesStueck() {
    if (FPos < FFolge.size()) {
        stueckLegen(FFolge[FPos++]);
        return;
    }
    FAktiv = false;
    FFlaechen.Zeigen();
    emit Gelegt();
}

void TZahlung::stueckLegen(int index) {
    const Nennwert& n = Nennwerte[index];
    const Tablettplatz& platz = Tablettplaetze[index];
    TBild* tablett = FTablett.Bild(index);
    TBild* schieber = FTraeger.Geldschieber();
    TBild* flaeche = FFlaechen.GeldVomSchuldner();
    Zahlungsstueck z;
    z.Index = index;
    const int r = [&] {
        if (!n.IstSchein) {
            // A coin keeps its tray picture. The proxy shows it for a moment at a fixed
            // place, unless a take from the tray under way keeps the proxy to itself.
            z.Bild = tablett->Bilder();
            if (!FTraeger.Traegt()) {
                schieber->SetPicture(z.Bild);
                schieber->move(flaeche->x() + 100, flaeche->y() + 100);
                schieber->show();
            }
            return 10 + FZufall.Random(60);
        }
        // A note lies flat: the tray shows it turned while its piece is made.
        z.Aufrecht = tablett->Bilder();
        tablett->SetPicture(DreheBild(z.Aufrecht));
        const int zufall = 10 + FZufall.Random(60);
        z.Bild = tablett->Bilder();
        if (!FTraeger.Traegt())
            schieber->SetPicture(z.Bild);
        return zufall;
    }();
    FTraeger.NennwertAusgelegt(index);
    z.Links = flaeche->x() + platz.AuszahlLinks + r;
    z.Oben = platz.AuszahlOben < 0 ? r : platz.AuszahlOben;
    // The piece is named and keeps this copy of the picture now, whatever the proxy
    // shows later; it is shown once the table has repainted.
    z.Stueck = FFlaechen.NeuesStueck(TStueck::Seite::Zahlung, index);
    FStueck = std::move(z);
    FPause->Pause(10, [this] { stueckVollenden(); });
}

void TZahlung::stueckVollenden() {
    Zahlungsstueck z = std::move(*FStueck);
    FStueck.reset();
    const bool istSchein = Nennwerte[z.Index].IstSchein;
    FFlaechen.Hinlegen(z);
    if (!istSchein && !FTraeger.Traegt())
        FTraeger.Geldschieber()->hide();
    FFlaechen.ImHandMit(z.Index);
    if (istSchein)
        FTablett.Bild(z.Index)->SetPicture(z.Aufrecht);
    naechstesStueck();
}

void TZahlung::Abbrechen() {
    FPause->Abbrechen();
    FFolge.clear();
    FPos = 0;
    FAktiv = false;
    if (!FStueck)
        return;
    // The piece being made goes unshown, a turned note stands upright in the tray
    // again, and a coin's proxy goes.
    Zahlungsstueck z = std::move(*FStueck);
    FStueck.reset();
    delete z.Stueck.data();
    if (Nennwerte[z.Index].IstSchein)
        FTablett.Bild(z.Index)->SetPicture(z.Aufrecht);
    else if (!FTraeger.Traegt())
        FTraeger.Geldschieber()->hide();
}
