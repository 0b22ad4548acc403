#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidgetList>

class QWidget;

// What a screen reader finds of the program's own widgets, through Qt's
// accessibility bridge. A widget of ours brings its interface itself (it is
// a TZugangsquelle); the one factory that ZugangEinrichten installs asks it,
// so nothing looks at class names. A widget that brings none gets Qt's.
//
// Three marks shape the tree without changing what a sighted user sees:
// decoration is left out of its parent's children and counts as invisible;
// a widget can be given another role than its class's; and a pass-through
// container is left out itself, its children standing in its place among
// its parent's children.

class TZugangsquelle {
public:
    virtual ~TZugangsquelle() = default;
    // A new interface for this widget; Qt owns it.
    virtual QAccessibleInterface* ErzeugeZugang() = 0;
};

// Makes Qt's accessibility hand out the interfaces our widgets bring. Runs
// before the first widget is made: with a screen reader running, Qt keeps the
// interface it makes for a widget at the first change.
void ZugangEinrichten();

void AlsSchmuck(QWidget* w);
bool IstSchmuck(const QObject* o);

void SetzeZugangsrolle(QWidget* w, QAccessible::Role rolle);
// The role given to o, or `sonst`. Read when asked, not when the interface
// is made: Qt may make interfaces while a window is still being built.
QAccessible::Role Zugangsrolle(const QObject* o, QAccessible::Role sonst);

void AlsDurchlaessig(QWidget* behaelter);

// The widgets a screen reader finds as the children of w: its child widgets
// in their order, without windows and decoration, each pass-through container
// replaced by its own children.
QWidgetList Zugangskinder(const QWidget* w);

// The base of our widgets' interfaces: the parent passes over pass-through
// containers, decoration is invisible, the role can be given.
class TWidgetZugang : public QAccessibleWidget {
public:
    TWidgetZugang(QWidget* w, QAccessible::Role rolle) : QAccessibleWidget(w, rolle) {}

    QAccessibleInterface* parent() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
};

// A container whose children are those that Zugangskinder finds.
class TBehaelterZugang : public TWidgetZugang {
public:
    using TWidgetZugang::TWidgetZugang;

    int childCount() const override;
    QAccessibleInterface* child(int i) const override;
    int indexOfChild(const QAccessibleInterface* kind) const override;
};
