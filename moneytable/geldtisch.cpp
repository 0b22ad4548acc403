#include "geldtisch.h"

#include "plattform.h"

#include "bild.h"
#include "geldflaechen.h"
#include "tablett.h"
#include "tablettwahl.h"
#include "traeger.h"
#include "zahlung.h"
#include "zugang.h"

TGeldtisch::TGeldtisch(QWidget* fenster, Zufall& zufall) : QWidget(fenster) {
    setObjectName(QStringLiteral("Geldtisch"));
    // A finger or a pen on the table plays as the mouse does, with no pointer to move.
    Plattform::Aktuell().FingerVerfolgen();
    setGeometry(fenster ? fenster->rect() : QRect(0, 0, 726, 708));
    AlsDurchlaessig(this);

    // The parts make their pictures in the order they are drawn: later ones cover
    // earlier ones where they overlap, every piece made at run time comes above them
    // all, and a screen reader meets them in this order.
    FFlaechen = new TGeldflaechen(this);
    FTablett = new TTablett(this);
    // "Dein Geld" lies above the tray and comes after it.
    FFlaechen->DeinGeld()->raise();
    FTraeger = new TTraeger(this, *FTablett, *FFlaechen, zufall);
    FTablettwahl = new TTablettwahl(this, FTablett->Bilder());
    // Above the tray and the areas, beneath the proxy and every piece.
    FTablettwahl->stackUnder(FTraeger->Geldschieber());
    FZahlung = new TZahlung(this, *FTablett, *FFlaechen, *FTraeger, zufall);

    connect(FTablett, &TTablett::Gedrueckt, FTraeger, &TTraeger::TablettMouseDown);
    FTablettwahl->OnLegen = [this](int index) { FTraeger->PerTasteLegen(index); };
    FTablettwahl->OnZuruecknehmen = [this] { FTraeger->PerTasteZuruecknehmen(); };
    FTablettwahl->OnVerlassen = [this] { emit KasseVerlassen(); };

    connect(FFlaechen, &TGeldflaechen::RueckgeldGeaendert, this, &TGeldtisch::RueckgeldGeaendert);
    connect(FFlaechen, &TGeldflaechen::ImHandGeaendert, this, &TGeldtisch::ImHandGeaendert);
    connect(FTraeger, &TTraeger::StueckGelegt, this, &TGeldtisch::StueckGelegt);
    connect(FTraeger, &TTraeger::StueckZurueckgenommen, this, &TGeldtisch::StueckZurueckgenommen);
    connect(FZahlung, &TZahlung::Gelegt, this, &TGeldtisch::ZahlungGelegt);
}

TGeldtisch::~TGeldtisch() = default;

QStringList TGeldtisch::Bildnamen() {
    return TGeldflaechen::Bildnamen() + TTablett::Bildnamen();
}

const std::array<TBild*, AnzahlNennwerte>& TGeldtisch::Tablett() const {
    return FTablett->Bilder();
}

double TGeldtisch::Rueckgeld() const {
    return FFlaechen->Rueckgeld();
}

std::array<int, AnzahlNennwerte> TGeldtisch::GezaehlteStuecke() const {
    std::array<int, AnzahlNennwerte> anzahl = FFlaechen->GelegteStuecke();
    const Ziehzustand& zug = FTraeger->Zug();
    if (zug.SchieberAktiv && zug.SchieberIndex >= 0)
        ++anzahl[zug.SchieberIndex];
    return anzahl;
}

void TGeldtisch::ZahlungAuslegen(double betrag) {
    FZahlung->Auslegen(betrag);
}

void TGeldtisch::RueckgeldLeeren() {
    FTraeger->Abbrechen();
    FFlaechen->RueckgeldLeeren();
}

void TGeldtisch::Leeren() {
    FZahlung->Abbrechen();
    FTraeger->Abbrechen();
    FFlaechen->Leeren();
}
