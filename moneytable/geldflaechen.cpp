/*
 * Keeps the money lying on the table as child widgets that are found again by object name, not by
 * stored pointers. A piece is made hidden and named by NeuesStueck, then placed, shown and entered
 * in the register by Hinlegen; counting, finding the last piece and clearing all walk that
 * register. The two totals are kept apart from the pieces: laying or removing a piece leaves them
 * alone, so the caller must also change the total, while the two clearing methods reset it
 * themselves.
 */
#include "geldflaechen.h"

#include "bild.h"
#include "plattform.h"
#include "programmbilder.h"
#include "zugang.h"

#include <vector>

namespace {

const QString Trennung = QStringLiteral("trennung.jpg");

QString deinGeldBild() {
    return SprachbildName(QStringLiteral("meineseite.jpg"));
}

QString geldVomSchuldnerBild() {
    return SprachbildName(QStringLiteral("meineseite2.jpg"));
}

TBild* bild(QWidget* tisch, const char* name, int links, int oben, const QString& datei) {
    auto* b = new TBild(tisch);
    b->setObjectName(QString::fromLatin1(name));
    b->SetAutoSize(true);
    b->move(links, oben);
    b->SetPicture(LadeProgrammbild(datei));
    return b;
}

} // namespace

// Siblings made later are drawn above earlier ones, so the order of these four calls is also the
// stacking order. The table owns the pictures as their parent.
TGeldflaechen::TGeldflaechen(QWidget* tisch) : QObject(tisch), FTisch(tisch) {
    setObjectName(QStringLiteral("Geldflaechen"));
    // The object names are those the window's pictures always had.
    TBild* trennung1 = bild(tisch, "Trennung1", 2, 127, Trennung);
    FGeldVomSchuldner = bild(tisch, "MeineSeite2", 375, 477, geldVomSchuldnerBild());
    TBild* trennung2 = bild(tisch, "Image1", 2, 440, Trennung);
    FDeinGeld = bild(tisch, "MeineSeite", 0, 477, deinGeldBild());

    SetzeZugangsrolle(FDeinGeld, QAccessible::Grouping);
    FDeinGeld->setAccessibleName(tr("Dein Geld"));
    SetzeZugangsrolle(FGeldVomSchuldner, QAccessible::Grouping);
    FGeldVomSchuldner->setAccessibleName(tr("Geld vom Schuldner"));
    AlsSchmuck(trennung1);
    AlsSchmuck(trennung2);
}

// Follows the order in which the constructor loads them; the separator is used twice but listed
// once.
QStringList TGeldflaechen::Bildnamen() {
    return {Trennung, geldVomSchuldnerBild(), deinGeldBild()};
}

// The total is stored before the signal goes out, so a slot that reads Rueckgeld() already gets
// the new value.
void TGeldflaechen::setzeRueckgeld(double betrag) {
    FRueckgeld = betrag;
    emit RueckgeldGeaendert(betrag);
}

void TGeldflaechen::setzeImHand(double betrag) {
    FImHand = betrag;
    emit ImHandGeaendert(betrag);
}

void TGeldflaechen::RueckgeldMit(int index) {
    setzeRueckgeld(MitStueck(FRueckgeld, index));
}

void TGeldflaechen::RueckgeldOhne(int index) {
    setzeRueckgeld(OhneStueck(FRueckgeld, index));
}

void TGeldflaechen::ImHandMit(int index) {
    setzeImHand(MitStueck(FImHand, index));
}

TStueck* TGeldflaechen::NeuesStueck(TStueck::Seite seite, int index) {
    // The denomination's suffix must be in the register before NaechsterBildname reads it for the
    // name below.
    FRegister.GeldKennung = Suffix(Nennwerte[index]);
    auto* stueck = new TStueck(FTisch, seite);
    stueck->SetAutoSize(true);
    stueck->SetTransparent(true);
    stueck->setObjectName(QString::fromStdString(NaechsterBildname(FRegister)));
    return stueck;
}

// The piece must still exist and w.Index be valid. Oben counts from the area's top: with the area
// at 477 and Oben 30, the piece lies at y 507.
void TGeldflaechen::Hinlegen(const Werdendesstueck& w) {
    TStueck* stueck = w.Stueck;
    const TBild* flaeche = stueck->IstRueckgeld() ? FDeinGeld : FGeldVomSchuldner;
    stueck->SetPicture(w.Bild);
    stueck->move(w.Links, flaeche->y() + w.Oben);
    // A coin's corners are see-through; a note fills its rectangle.
    stueck->SetTransparent(!Nennwerte[w.Index].IstSchein);
    stueck->raise();
    stueck->show();
    FRegister.BildListe.push_back(stueck->objectName().toStdString());
}

TStueck* TGeldflaechen::stueckNamens(const std::string& name) const {
    return FTisch->findChild<TStueck*>(QString::fromStdString(name), Qt::FindDirectChildrenOnly);
}

std::array<int, AnzahlNennwerte> TGeldflaechen::GelegteStuecke() const {
    std::array<int, AnzahlNennwerte> anzahl{};
    for (const std::string& name : FRegister.BildListe) {
        const TStueck* s = stueckNamens(name);
        if (!s || s->isHidden() || !s->IstRueckgeld())
            continue;
        // The denomination is read back from the name, from the part after the first underscore; a
        // name without one gives -1 and is not counted.
        const auto strich = name.find('_');
        const int index =
            strich == std::string::npos ? -1 : NennwertZuCodeanfang(name.substr(strich + 1));
        if (index >= 0)
            ++anzahl[index];
    }
    return anzahl;
}

TStueck* TGeldflaechen::ZuletztGelegtes() const {
    // Hinlegen appends each name, so walking backwards meets the newest piece first.
    for (auto name = FRegister.BildListe.rbegin(); name != FRegister.BildListe.rend(); ++name) {
        TStueck* stueck = stueckNamens(*name);
        // A removed piece is hidden until it goes.
        if (stueck && !stueck->isHidden() && stueck->IstRueckgeld())
            return stueck;
    }
    return nullptr;
}

void TGeldflaechen::Zeigen() {
    FDeinGeld->setVisible(true);
    FGeldVomSchuldner->setVisible(true);
}

void TGeldflaechen::Leeren() {
    // Pieces are named, not held: a piece taken back is gone already, and its name finds nothing.
    for (const std::string& name : FRegister.BildListe) {
        for (QWidget* w : FTisch->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (GleicherName(w->objectName().toStdString(), name)) {
                delete w;
                // One widget goes per registered name; the list of children is fetched afresh for
                // the next.
                break;
            }
        }
    }
    FRegister.BildListe.clear();
    setzeImHand(0);
    setzeRueckgeld(0);
}

void TGeldflaechen::RueckgeldLeeren() {
    std::vector<std::string> bleiben;
    for (const std::string& name : FRegister.BildListe) {
        TStueck* s = stueckNamens(name);
        // Names that find no piece stay in the register along with those of the payment.
        if (s && s->IstRueckgeld())
            delete s;
        else
            bleiben.push_back(name);
    }
    FRegister.BildListe = std::move(bleiben);
    setzeRueckgeld(0);
}

int TGeldflaechen::Mitte() const {
    return Plattform::Aktuell().FensterLinksOben(FTisch->window()).y() + FDeinGeld->y() +
           FDeinGeld->height() / 2;
}
