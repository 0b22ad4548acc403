// What a screen reader sees of the tray's keyboard selection: a list named
// "Kasse" whose fifteen entries are the denominations in reading order
// ("2 Euro" ... "Schein 500 Euro"), each lying where its tray picture lies.
// The selected entry is selected, and focused while the tray has the focus;
// its action lays the denomination into the learner's area as Enter does.
#include "bild.h"
#include "nennwerte.h"
#include "sprechnamen.h"
#include "tablettwahl.h"
#include "zugang.h"

#include <QPointer>

#include <array>

namespace {

class TKassenZugang;

// One denomination of the list: no widget of its own, it borrows the place
// of its tray picture.
class TEintragZugang : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TEintragZugang(TKassenZugang* liste, int index) : FListe(liste), FIndex(index) {}

    bool isValid() const override;
    // With no QObject behind it, an entry cannot be found through one; the list registers it by
    // hand and reaches it by its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QString::fromStdString(Sprechname(Nennwerte[FIndex]))
                                      : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    // The class has two bases, so the cast must produce the address of the action part before it
    // becomes a void pointer; returning this directly would give callers the wrong one.
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QString localizedActionName(const QString& name) const override {
        return name == pressAction() ? TTablettwahl::tr("Zu deinem Geld legen") : QString();
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        return name == pressAction() ? QStringList{QStringLiteral("Return")} : QStringList();
    }
    void doAction(const QString& name) override;

    int Index() const { return FIndex; }

private:
    // Not owned. The list deletes its entries in its destructor, so this pointer stays valid as
    // long as the entry is registered.
    TKassenZugang* FListe;
    int FIndex;
};

// The list itself, standing for the TTablettwahl widget. It creates its entries once, in the
// reading order at that moment, and the position in FEintraege is the child number that
// auswahlMelden sends with its events. Pictures moved into another order afterwards would make the
// two disagree.
class TKassenZugang : public TWidgetZugang {
public:
    explicit TKassenZugang(TTablettwahl* wahl) : TWidgetZugang(wahl, QAccessible::List) {
        const std::array<int, AnzahlNennwerte> folge = wahl->Lesefolge();
        for (int i = 0; i < AnzahlNennwerte; ++i)
            FEintraege[i] =
                QAccessible::registerAccessibleInterface(new TEintragZugang(this, folge[i]));
    }
    ~TKassenZugang() override {
        // Registration handed the entries to Qt's accessibility registry; deleting by id removes
        // them there and frees them.
        for (QAccessible::Id id : FEintraege)
            QAccessible::deleteAccessibleInterface(id);
    }

    TTablettwahl* Wahl() const { return static_cast<TTablettwahl*>(widget()); }
    // The downcast holds because only TEintragZugang objects are registered under these ids. The
    // row is not checked here, so callers keep it within 0 to AnzahlNennwerte - 1.
    TEintragZugang* Eintrag(int zeile) const {
        return static_cast<TEintragZugang*>(QAccessible::accessibleInterface(FEintraege[zeile]));
    }
    // The entry of the denomination with the given index into Nennwerte.
    TEintragZugang* EintragVon(int index) const {
        // A search is needed because rows follow the screen from the left while Nennwerte has its
        // own order.
        for (int i = 0; i < AnzahlNennwerte; ++i) {
            if (Eintrag(i)->Index() == index)
                return Eintrag(i);
        }
        return nullptr;
    }

    int childCount() const override { return AnzahlNennwerte; }
    QAccessibleInterface* child(int i) const override {
        return i >= 0 && i < AnzahlNennwerte ? Eintrag(i) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        for (int i = 0; i < AnzahlNennwerte; ++i) {
            if (Eintrag(i) == kind)
                return i;
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The point is in screen coordinates, as are the entries' rectangles. Where notes overlap,
        // the first in reading order wins; a hidden picture has an empty rectangle and is never
        // hit.
        for (int i = 0; i < AnzahlNennwerte; ++i) {
            if (Eintrag(i)->rect().contains(x, y))
                return Eintrag(i);
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        // Null without the focus, in step with state(), which then reports no entry as focused.
        return Wahl()->hasFocus() ? EintragVon(Wahl()->Index()) : nullptr;
    }

private:
    std::array<QAccessible::Id, AnzahlNennwerte> FEintraege{};
};

// An entry has no widget to check, so it is valid exactly as long as its list is.
bool TEintragZugang::isValid() const {
    return FListe->isValid();
}

QWindow* TEintragZugang::window() const {
    return FListe->window();
}

QAccessibleInterface* TEintragZugang::parent() const {
    return FListe;
}

QRect TEintragZugang::rect() const {
    // Read from the picture at each call, so the entry follows it when the window or the picture
    // moves.
    const TBild* bild = FListe->Wahl()->Tablett()[FIndex];
    if (!bild->isVisible())
        return {};
    return {bild->mapToGlobal(QPoint(0, 0)), bild->size()};
}

QAccessible::State TEintragZugang::state() const {
    QAccessible::State s;
    const TTablettwahl* wahl = FListe->Wahl();
    s.selectable = true;
    s.focusable = true;
    // Selection outlasts the focus: after tabbing away the entry remains selected but is no longer
    // focused.
    s.selected = wahl->Index() == FIndex;
    s.focused = s.selected && wahl->hasFocus();
    s.invisible = !wahl->Tablett()[FIndex]->isVisible();
    return s;
}

void TEintragZugang::doAction(const QString& name) {
    if (name != pressAction())
        return;
    // Queued: the take runs once the screen reader's request has been answered.
    QPointer<TTablettwahl> wahl = FListe->Wahl();
    // Copied, because this entry may be gone when the queued call runs; the lambda must not touch
    // its members.
    const int index = FIndex;
    QMetaObject::invokeMethod(
        wahl,
        [wahl, index] {
            // Checked on running, not on queuing: the widget may have been destroyed or the
            // handler cleared in between.
            if (!wahl || !wahl->OnLegen)
                return;
            // The selection moves first, so the frame already marks the denomination being laid.
            wahl->SetzeIndex(index);
            wahl->OnLegen(index);
        },
        Qt::QueuedConnection);
}

} // namespace

// Each call builds a new list together with its entries; no pointer to it is kept here.
QAccessibleInterface* TTablettwahl::ErzeugeZugang() {
    return new TKassenZugang(this);
}
