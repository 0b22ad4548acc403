#include "zugaenglich.h"

#include "beschriftung.h"
#include "bild.h"
#include "mainform.h"
#include "nennwerte.h"
#include "sprechnamen.h"
#include "tablettwahl.h"
#include "tablettzugang.h"

#include <QAccessibleWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

// Dynamic properties that the interfaces below read.
constexpr const char* Schmuck = "tamblo_schmuck";       // bool: decoration only
constexpr const char* Rolle = "tamblo_rolle";           // int: QAccessible::Role
constexpr const char* Vorsatz = "tamblo_namensvorsatz"; // QString: before a label's text

bool istSchmuck(const QObject* o) {
    return o->property(Schmuck).toBool();
}

// The main window as a window whose children leave out the decoration.
class THauptfensterZugang : public QAccessibleWidget {
public:
    explicit THauptfensterZugang(QWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(kinder().size()); }
    QAccessibleInterface* child(int i) const override {
        const QWidgetList k = kinder();
        return i >= 0 && i < k.size() ? QAccessible::queryAccessibleInterface(k.at(i)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        return static_cast<int>(kinder().indexOf(qobject_cast<QWidget*>(kind->object())));
    }

private:
    QWidgetList kinder() const {
        QWidgetList k;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && !istSchmuck(w))
                k << w;
        }
        return k;
    }
};

// Roles and names are read when asked, not when the interface is made: with
// a screen reader running, Qt makes interfaces while the window is still
// being built, before the settings below are in place.
QAccessible::Role rolle(const QObject* o, QAccessible::Role sonst) {
    const QVariant r = o->property(Rolle);
    return r.isValid() ? static_cast<QAccessible::Role>(r.toInt()) : sonst;
}

// A picture: named by its accessible name, or a piece by its denomination;
// decoration is invisible to a screen reader.
class TBildZugang : public QAccessibleWidget {
public:
    explicit TBildZugang(TBild* b) : QAccessibleWidget(b, QAccessible::Graphic) {}

    QAccessible::Role role() const override { return rolle(widget(), QAccessible::Graphic); }
    QString text(QAccessible::Text t) const override {
        const auto* b = static_cast<const TBild*>(widget());
        const QString stueck =
            QString::fromStdString(StueckSprechname(b->objectName().toStdString()));
        if (t == QAccessible::Name && b->accessibleName().isEmpty())
            return stueck;
        // The learner's pieces carry mouse handlers; the customer's have none.
        if (t == QAccessible::Description && b->accessibleDescription().isEmpty() &&
            !stueck.isEmpty())
            return b->OnMouseDown ? QStringLiteral("Rückgeld für Schuldner")
                                  : QStringLiteral("Er hat dir Geld gegeben");
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (istSchmuck(widget()))
            s.invisible = true;
        return s;
    }
};

// A label, named by its text; an amount also by its heading before it, so
// the name changes with every new amount, and QLabel reports that change.
class TBeschriftungZugang : public QAccessibleWidget {
public:
    explicit TBeschriftungZugang(TBeschriftung* l)
        : QAccessibleWidget(l, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const auto* l = static_cast<const TBeschriftung*>(widget());
        if (t == QAccessible::Name && l->accessibleName().isEmpty())
            return l->property(Vorsatz).toString() + l->text().trimmed();
        return QAccessibleWidget::text(t);
    }
};

// A plain container of the main window (the tool bar) with the role it is given.
class TRollenZugang : public QAccessibleWidget {
public:
    explicit TRollenZugang(QWidget* w) : QAccessibleWidget(w) {}
    QAccessible::Role role() const override { return rolle(widget(), QAccessible::Client); }
};

QAccessibleInterface* fabrik(const QString& klasse, QObject* o) {
    if (klasse == QLatin1String("TMainForm"))
        return new THauptfensterZugang(static_cast<QWidget*>(o));
    if (klasse == QLatin1String("TBild"))
        return new TBildZugang(static_cast<TBild*>(o));
    if (klasse == QLatin1String("TBeschriftung"))
        return new TBeschriftungZugang(static_cast<TBeschriftung*>(o));
    if (klasse == QLatin1String("TTablettwahl"))
        return TablettwahlZugang(static_cast<TTablettwahl*>(o));
    if (klasse == QLatin1String("QWidget") && qobject_cast<TMainForm*>(o->parent()))
        return new TRollenZugang(static_cast<QWidget*>(o));
    return nullptr;
}

void betrag(TBeschriftung* l, const TBeschriftung* ueberschrift) {
    l->setProperty(Vorsatz, ueberschrift->text().trimmed() + QLatin1Char(' '));
}

} // namespace

void ZugangEinrichten() {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(fabrik);
        return true;
    }();
    (void)eingerichtet;
}

void ZugaenglichMachen(TMainForm& f) {
    // Captions padded with spaces for their look are named without them.
    for (QPushButton* k :
         {f.PruefenBtn, f.BeendenBtn, f.NeuBitBtn, f.BitBtn1, f.zuTrelmoBtn, f.HilfeBtn})
        k->setAccessibleName(k->text().trimmed());
    f.ToolBar1->setProperty(Rolle, static_cast<int>(QAccessible::ToolBar));
    f.ToolBar1->setAccessibleName(QStringLiteral("Werkzeugleiste"));

    for (int i = 0; i < AnzahlNennwerte; ++i)
        f.Tablett[i]->setAccessibleName(QString::fromStdString(Sprechname(Nennwerte[i])));
    f.MeineSeite->setProperty(Rolle, static_cast<int>(QAccessible::Grouping));
    f.MeineSeite->setAccessibleName(QStringLiteral("Dein Geld"));
    f.MeineSeite2->setProperty(Rolle, static_cast<int>(QAccessible::Grouping));
    f.MeineSeite2->setAccessibleName(QStringLiteral("Geld vom Schuldner"));
    for (TBild* b : {f.Trennung1, f.Image1, f.LogoImage, f.Geldschieber})
        b->setProperty(Schmuck, true);

    betrag(f.RueckgeldBetragLabel, f.Label1);
    betrag(f.BetragInHandLabel, f.Label2);
    betrag(f.RechnungsbetragLabel, f.Label3);
    betrag(f.KundeGibtBetragLabel, f.Label4);

    f.Memo1->setAccessibleName(QStringLiteral("Statistik"));
    f.RichEdit1->setAccessibleName(QStringLiteral("Hilfetext"));
}
