/*
 * Builds the fixed parts of the money table once, in the constructor, and routes their mouse and
 * keyboard callbacks to the table's handlers; the accessibility names follow as soon as the parts
 * exist. Pieces made later are known by object name in FRegister.BildListe, and both counting and
 * clearing look those names up among the table's direct children. The two totals change through
 * setters that store the amount and then signal it. Clearing first ends what is under way, then
 * frees the listed pieces, then reports zero.
 */
#include "geldtisch.h"

#include "bild.h"
#include "machpaus.h"
#include "plattform.h"
#include "programmbilder.h"
#include "sprechnamen.h"
#include "standbild.h"
#include "stueck.h"
#include "tablettplaetze.h"
#include "tablettwahl.h"

namespace {

// An empty file name leaves the picture unset, as for the proxy, which gets its picture at each
// take.
TBild* bild(QWidget* eltern, const char* name, int links, int oben, const QString& datei) {
    auto* b = new TBild(eltern);
    b->setObjectName(QString::fromLatin1(name));
    b->SetAutoSize(true);
    b->move(links, oben);
    if (!datei.isEmpty())
        b->SetPicture(LadeProgrammbild(datei));
    return b;
}

} // namespace

TGeldtisch::TGeldtisch(QWidget* fenster, Zufall& zufall)
    : QWidget(fenster), FZufall(zufall), FAblagePause(new TMachPause(this)),
      FRueckkehrPause(new TMachPause(this)), FZahlungPause(new TMachPause(this)) {
    setObjectName(QStringLiteral("Geldtisch"));
    // The window's rect starts at 0,0, so a child's place in the table is also its place in the
    // window. Without a window a fixed size stands in.
    setGeometry(fenster ? fenster->rect() : QRect(0, 0, 726, 708));
    erzeugeTeile();
    zugaenglichMachen();
}

TGeldtisch::~TGeldtisch() = default;

namespace {

const QString Trennung = QStringLiteral("trennung.jpg");

// A function, not a constant like Trennung, so that SprachbildName runs when the name is needed
// and not during static initialisation.
QString deinGeldBild() {
    return SprachbildName(QStringLiteral("meineseite.jpg"));
}

QString geldVomSchuldnerBild() {
    return SprachbildName(QStringLiteral("meineseite2.jpg"));
}

} // namespace

// Follows the order of the loads in erzeugeTeile, with the separator listed once although two
// pictures show it. A picture added there belongs here too.
QStringList TGeldtisch::Bildnamen() {
    QStringList namen{Trennung, geldVomSchuldnerBild()};
    for (int index : Tablettfolge)
        namen << QString::fromLatin1(Tablettplaetze[index].Bild);
    namen << deinGeldBild();
    return namen;
}

void TGeldtisch::erzeugeTeile() {
    // In the order they are drawn: later ones cover earlier ones where they overlap,
    // and every piece made at run time comes above them all. The object names are
    // those the window's pictures always had.
    FTrennung1 = bild(this, "Trennung1", 2, 127, Trennung);
    FGeldVomSchuldner = bild(this, "MeineSeite2", 375, 477, geldVomSchuldnerBild());
    FTrennung2 = bild(this, "Image1", 2, 440, Trennung);
    // Tablettfolge decides only the order of creation, and so the stacking; each picture is stored
    // under its denomination's index, which the handlers use for Nennwerte as well.
    for (int index : Tablettfolge) {
        const Tablettplatz& p = Tablettplaetze[index];
        const QString datei = QString::fromLatin1(p.Bild);
        TBild* b;
        if (p.Breite) {
            // A note stretched into its box instead of sizing itself.
            b = new TBild(this);
            b->setObjectName(QString::fromLatin1(p.Name));
            b->SetStretch(true);
            b->SetBounds(p.Links, p.Oben, p.Breite, p.Hoehe);
            b->SetPicture(LadeProgrammbild(datei));
        } else {
            b = bild(this, p.Name, p.Links, p.Oben, datei);
        }
        b->OnMouseDown = [this, index](QObject*, Qt::MouseButton knopf, Qt::KeyboardModifiers, int,
                                       int) { TablettMouseDown(index, knopf); };
        FTablett[index] = b;
    }
    FDeinGeld = bild(this, "MeineSeite", 0, 477, deinGeldBild());

    FGeldschieber = bild(this, "Geldschieber", 560, 569, {});
    // With no picture yet there is nothing to take a size from, so the proxy gets one here.
    FGeldschieber->resize(105, 105);
    FGeldschieber->SetTransparent(true);
    FGeldschieber->hide();
    FGeldschieber->OnMouseDown = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers, int,
                                        int) { GeldschieberMouseDown(s, b); };
    FGeldschieber->OnMouseMove = [this](QObject* s, Qt::KeyboardModifiers, int, int) {
        GeldschieberMouseMove(s);
    };
    FGeldschieber->OnMouseUp = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers, int,
                                      int) { GeldschieberMouseUp(s, b); };

    // Needs the filled FTablett, so it comes after the tray loop.
    FTablettwahl = new TTablettwahl(this, FTablett);
    // Above the tray and the areas, beneath the proxy and every piece.
    FTablettwahl->stackUnder(FGeldschieber);
    FTablettwahl->OnLegen = [this](int index) { PerTasteLegen(index); };
    FTablettwahl->OnZuruecknehmen = [this] { PerTasteZuruecknehmen(); };
    FTablettwahl->OnVerlassen = [this] { emit KasseVerlassen(); };

    FStandbild = new TStandbild(this);
}

void TGeldtisch::zugaenglichMachen() {
    AlsDurchlaessig(this);
    for (int i = 0; i < AnzahlNennwerte; ++i)
        FTablett[i]->setAccessibleName(QString::fromStdString(Sprechname(Nennwerte[i])));
    SetzeZugangsrolle(FDeinGeld, QAccessible::Grouping);
    FDeinGeld->setAccessibleName(tr("Dein Geld"));
    SetzeZugangsrolle(FGeldVomSchuldner, QAccessible::Grouping);
    FGeldVomSchuldner->setAccessibleName(tr("Geld vom Schuldner"));
    // The casts give the braced list one element type; TBild* and TStandbild* side by side would
    // not compile.
    for (QWidget* schmuck :
         {static_cast<QWidget*>(FTrennung1), static_cast<QWidget*>(FTrennung2),
          static_cast<QWidget*>(FGeldschieber), static_cast<QWidget*>(FStandbild)})
        AlsSchmuck(schmuck);
}

std::array<int, AnzahlNennwerte> TGeldtisch::GelegteStuecke() const {
    std::array<int, AnzahlNennwerte> anzahl{};
    for (const std::string& name : FRegister.BildListe) {
        const auto* s =
            findChild<TStueck*>(QString::fromStdString(name), Qt::FindDirectChildrenOnly);
        // A name outlives its piece: one taken back is hidden at once and deleted later, so it may
        // be found hidden or not at all. The customer's pieces share the list and are skipped by
        // their side.
        if (!s || s->isHidden() || !s->IstRueckgeld())
            continue;
        // "img12_50C" gives "50C", which is looked up as a denomination code; a name without an
        // underscore gives -1 and is not counted.
        const auto strich = name.find('_');
        const int index =
            strich == std::string::npos ? -1 : NennwertZuCodeanfang(name.substr(strich + 1));
        if (index >= 0)
            ++anzahl[index];
    }
    return anzahl;
}

// The change total rises at the press on the tray, but the piece is listed only once it lies. The
// carried one is added until then: one 50 cent piece lying and a second in the hand count as 2.
std::array<int, AnzahlNennwerte> TGeldtisch::GezaehlteStuecke() const {
    std::array<int, AnzahlNennwerte> anzahl = GelegteStuecke();
    if (FZug.SchieberAktiv && FZug.SchieberIndex >= 0)
        ++anzahl[FZug.SchieberIndex];
    return anzahl;
}

bool TGeldtisch::AblageLaeuft() const {
    return FAblage.has_value() || FRueckkehrPause->Wartet();
}

// With the window's top at 100 and an area 200 high starting at 477, this gives 100 + 477 + 100 =
// 677.
int TGeldtisch::Mitte() const {
    return Plattform::Aktuell().FensterLinksOben(window()).y() + FDeinGeld->y() +
           FDeinGeld->height() / 2;
}

// Stored before the signal, so that a slot reading Rueckgeld() gets the new amount. The signal
// also goes out when the amount is unchanged.
void TGeldtisch::setzeRueckgeld(double betrag) {
    FRueckgeld = betrag;
    emit RueckgeldGeaendert(betrag);
}

void TGeldtisch::setzeImHand(double betrag) {
    FImHand = betrag;
    emit ImHandGeaendert(betrag);
}

// The name is drawn from FRegister, whose GeldKennung ablegen sets just before. The piece is not
// in BildListe yet, so whoever abandons it before it lies must delete it.
TStueck* TGeldtisch::neuesStueck(bool rueckgeld) {
    auto* stueck =
        new TStueck(this, rueckgeld ? TStueck::Seite::Rueckgeld : TStueck::Seite::Zahlung);
    stueck->SetAutoSize(true);
    stueck->SetTransparent(true);
    stueck->setObjectName(QString::fromStdString(NaechsterBildname(FRegister)));
    return stueck;
}

// The pending drop is ended first, since its piece is not listed and its pause would otherwise lay
// it on the cleared table. The totals come last, when the pieces are gone.
void TGeldtisch::Leeren() {
    zahlungAbbrechen();
    ablageAbbrechen();
    FStandbild->Verwerfen();
    alleBilderFreigeben();
    setzeImHand(0);
    setzeRueckgeld(0);
}

void TGeldtisch::alleBilderFreigeben() {
    // Pieces are named, not held: a piece taken back is gone already, and its name finds nothing.
    for (const std::string& name : FRegister.BildListe) {
        // Fetched anew for each name, so the list holds no widget deleted in an earlier round.
        for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (GleicherName(w->objectName().toStdString(), name)) {
                delete w;
                break;
            }
        }
    }
    FRegister.BildListe.clear();
}
