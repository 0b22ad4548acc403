// Laying out the customer's payment as pieces in the customer's area.
#include "auszahlung.h"
#include "beschriftung.h"
#include "betrag.h"
#include "bild.h"
#include "drehebild.h"
#include "machpaus.h"
#include "mainform.h"
#include "nennwerte.h"
#include "zufall.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTransform>

QImage DreheBild(const QImage& quelle) {
    // Qt turns by whole quarter turns exactly, pixel for pixel; -90 degrees is
    // anticlockwise on the screen, whose y axis points down.
    return quelle.convertToFormat(QImage::Format_RGB32).transformed(QTransform().rotate(-90));
}

Bildsatz DreheBild(const Bildsatz& quelle) {
    return quelle.Umgewandelt([](const QImage& bild) { return DreheBild(bild); });
}

void TMainForm::Timer1Timer(QObject*) {
    if (!Zustand.AuszahlungFaellig)
        return;
    Zustand.AuszahlungFaellig = false;
    BerechneUndVerschiebDasGeld();
}

void TMainForm::BerechneUndVerschiebDasGeld() {
    using Verschieben = void (TMainForm::*)();
    static constexpr Verschieben routinen[AnzahlNennwerte] = {
        &TMainForm::Cent1automatischVerschieben,   &TMainForm::Cent2automatischVerschieben,
        &TMainForm::Cent5automatischVerschieben,   &TMainForm::Cent10automatischVerschieben,
        &TMainForm::Cent20automatischVerschieben,  &TMainForm::Cent50automatischVerschieben,
        &TMainForm::Euro1automatischVerschieben,   &TMainForm::Euro2automatischVerschieben,
        &TMainForm::Euro5automatischVerschieben,   &TMainForm::Euro10automatischVerschieben,
        &TMainForm::Euro20automatischVerschieben,  &TMainForm::Euro50automatischVerschieben,
        &TMainForm::Euro100automatischVerschieben, &TMainForm::Euro200automatischVerschieben,
        &TMainForm::Euro500automatischVerschieben,
    };
    const unsigned uebung = FUebungsNummer;
    for (int index : Auszahlungsfolge(Zustand.KundeGibtBetrag)) {
        // A new exercise that began during a piece's pause ends this payout.
        if (uebung != FUebungsNummer)
            break;
        (this->*routinen[index])();
    }
    PruefenBtn->setVisible(true);
    MeineSeite->setVisible(true);
    MeineSeite2->setVisible(true);
}

void TMainForm::muenzeAuszahlen(int index) {
    const Nennwert& n = Nennwerte[index];
    // A take from the tray that is under way keeps the proxy to itself.
    const bool schieberFrei = !Zustand.SchieberAktiv;
    const Bildsatz bild = Tablett[index]->Bilder();
    if (schieberFrei) {
        Geldschieber->SetPicture(bild);
        Geldschieber->move(MeineSeite2->x() + 100, MeineSeite2->y() + 100);
        Geldschieber->show();
    }
    Zustand.IstSchein = false;
    Zustand.GeldKennung = Suffix(n);
    const int r = 10 + Zufallsquelle().Random(60);
    const bool gelegt = NeuesImageAuto(MeineSeite2->x() + n.AuszahlLinks + r, r, bild, false);
    if (!Zustand.SchieberAktiv)
        Geldschieber->hide();
    if (gelegt)
        inDieHandZaehlen(n.Wert);
}

void TMainForm::scheinAuszahlen(int index) {
    const Nennwert& n = Nennwerte[index];
    TBild* tablett = Tablett[index];
    const Bildsatz aufrecht = tablett->Bilder();
    tablett->SetPicture(DreheBild(aufrecht));
    const int r = 10 + Zufallsquelle().Random(60);
    const Bildsatz gedreht = tablett->Bilder();
    if (!Zustand.SchieberAktiv)
        Geldschieber->SetPicture(gedreht);
    Zustand.IstSchein = true;
    Zustand.GeldKennung = Suffix(n);
    const int oben = n.AuszahlOben < 0 ? r : n.AuszahlOben;
    const bool gelegt = NeuesImageAuto(MeineSeite2->x() + n.AuszahlLinks + r, oben, gedreht, true);
    if (gelegt)
        inDieHandZaehlen(n.Wert);
    tablett->SetPicture(aufrecht);
}

void TMainForm::inDieHandZaehlen(long double wert) {
    Zustand.BetragInHand = static_cast<double>(Zustand.BetragInHand + wert);
    BetragInHandLabel->SetCaption(QString::fromStdString(SummenText(Zustand.BetragInHand)));
}

bool TMainForm::NeuesImageAuto(int X, int Y, const Bildsatz& bild, bool istSchein) {
    return NeuesStueck(bild, istSchein, X, MeineSeite2->y() + Y, FUebungsNummer) != nullptr;
}

TBild* TMainForm::NeuesStueck(const Bildsatz& bild, bool istSchein, int links, int oben,
                              unsigned uebung) {
    auto* stueck = new TBild(this);
    stueck->SetAutoSize(true);
    stueck->SetTransparent(true);
    const std::string name = NaechsterBildname(Zustand);
    stueck->setObjectName(QString::fromStdString(name));
    // The piece keeps this copy whatever the proxy shows later: pictures are shared until
    // written, and nothing writes into a set's pictures.
    const Bildsatz kopie = bild;
    MachPause1->Pause(10);
    if (uebung != FUebungsNummer) {
        // The piece belongs to an exercise that is no longer on the table: its money
        // is not in the new one's totals.
        delete stueck;
        return nullptr;
    }
    stueck->SetPicture(kopie);
    stueck->move(links, oben);
    stueck->SetTransparent(!istSchein);
    ObenAufLegen(stueck);
    stueck->show();
    Zustand.BildListe.push_back(name);
    return stueck;
}

void TMainForm::ObenAufLegen(QWidget* stueck) {
    // Above every picture and earlier piece, beneath memo, buttons, tool bar and panel.
    stueck->stackUnder(Memo1);
}

void TMainForm::Cent1automatischVerschieben() {
    muenzeAuszahlen(0);
}
void TMainForm::Cent2automatischVerschieben() {
    muenzeAuszahlen(1);
}
void TMainForm::Cent5automatischVerschieben() {
    muenzeAuszahlen(2);
}
void TMainForm::Cent10automatischVerschieben() {
    muenzeAuszahlen(3);
}
void TMainForm::Cent20automatischVerschieben() {
    muenzeAuszahlen(4);
}
void TMainForm::Cent50automatischVerschieben() {
    muenzeAuszahlen(5);
}
void TMainForm::Euro1automatischVerschieben() {
    muenzeAuszahlen(6);
}
void TMainForm::Euro2automatischVerschieben() {
    muenzeAuszahlen(7);
}
void TMainForm::Euro5automatischVerschieben() {
    scheinAuszahlen(8);
}
void TMainForm::Euro10automatischVerschieben() {
    scheinAuszahlen(9);
}
void TMainForm::Euro20automatischVerschieben() {
    scheinAuszahlen(10);
}
void TMainForm::Euro50automatischVerschieben() {
    scheinAuszahlen(11);
}
void TMainForm::Euro100automatischVerschieben() {
    scheinAuszahlen(12);
}
void TMainForm::Euro200automatischVerschieben() {
    scheinAuszahlen(13);
}
void TMainForm::Euro500automatischVerschieben() {
    scheinAuszahlen(14);
}
