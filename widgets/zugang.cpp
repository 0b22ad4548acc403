/*
 * Builds the tree a screen reader walks from marks kept as dynamic properties on the widgets.
 * Zugangskinder reads the marks to list children downwards, and TWidgetZugang::parent climbs past
 * the same pass-through containers upwards, so the two must agree on what is skipped. No list is
 * cached: each query reads the marks and the widget tree afresh, so a mark set later still counts.
 */
#include "zugang.h"

#include <QWidget>

namespace {

// Dynamic properties that the interfaces read.
constexpr const char* Schmuck = "tamblo_schmuck";           // bool: decoration only
constexpr const char* Rolle = "tamblo_rolle";               // int: QAccessible::Role
constexpr const char* Durchlaessig = "tamblo_durchlaessig"; // bool: pass-through container

QAccessibleInterface* fabrik(const QString&, QObject* o) {
    // Asked once for each class of the object, from its own upwards; ours answers at once.
    if (auto* quelle = dynamic_cast<TZugangsquelle*>(o))
        return quelle->ErzeugeZugang();
    return nullptr;
}

bool istDurchlaessig(const QObject* o) {
    // The null test also ends the climb in TWidgetZugang::parent at the top of the tree.
    return o && o->property(Durchlaessig).toBool();
}

} // namespace

void ZugangEinrichten() {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(fabrik);
        return true;
    }();
    (void)eingerichtet;
}

void AlsSchmuck(QWidget* w) {
    w->setProperty(Schmuck, true);
}

bool IstSchmuck(const QObject* o) {
    return o->property(Schmuck).toBool();
}

void SetzeZugangsrolle(QWidget* w, QAccessible::Role rolle) {
    w->setProperty(Rolle, static_cast<int>(rolle));
}

QAccessible::Role Zugangsrolle(const QObject* o, QAccessible::Role sonst) {
    const QVariant r = o->property(Rolle);
    // An invalid variant means no role was set, which keeps a given role numbered 0 distinct from
    // none.
    return r.isValid() ? static_cast<QAccessible::Role>(r.toInt()) : sonst;
}

void AlsDurchlaessig(QWidget* behaelter) {
    behaelter->setProperty(Durchlaessig, true);
}

QWidgetList Zugangskinder(const QWidget* w) {
    QWidgetList k;
    for (QObject* o : w->children()) {
        auto* kind = qobject_cast<QWidget*>(o);
        if (!kind || kind->isWindow() || IstSchmuck(kind))
            continue;
        // Recursion unfolds nested containers in place: children A, P and D, with P passing
        // through to B and C, give A, B, C, D.
        if (istDurchlaessig(kind))
            k << Zugangskinder(kind);
        else
            k << kind;
    }
    return k;
}

QAccessibleInterface* TWidgetZugang::parent() const {
    QObject* eltern = widget()->parent();
    while (istDurchlaessig(eltern))
        eltern = eltern->parent();
    return eltern ? QAccessible::queryAccessibleInterface(eltern) : QAccessibleWidget::parent();
}

QAccessible::Role TWidgetZugang::role() const {
    return Zugangsrolle(widget(), QAccessibleWidget::role());
}

QAccessible::State TWidgetZugang::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    if (IstSchmuck(widget()))
        s.invisible = true;
    return s;
}

int TBehaelterZugang::childCount() const {
    return static_cast<int>(Zugangskinder(widget()).size());
}

QAccessibleInterface* TBehaelterZugang::child(int i) const {
    const QWidgetList k = Zugangskinder(widget());
    // QList::at demands a valid index, so one out of range is answered with null first.
    return i >= 0 && i < k.size() ? QAccessible::queryAccessibleInterface(k.at(i)) : nullptr;
}

// Gives -1 for a widget not in the list, such as decoration or a pass-through container itself.
int TBehaelterZugang::indexOfChild(const QAccessibleInterface* kind) const {
    return static_cast<int>(
        Zugangskinder(widget()).indexOf(qobject_cast<QWidget*>(kind->object())));
}
