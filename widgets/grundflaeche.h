#pragma once

#include "zugang.h"

#include <QWidget>

// A plain ground that other controls lie on, such as a tool bar. A screen
// reader finds it with the role it is given (SetzeZugangsrolle) and its
// controls as its children.
class TGrundflaeche : public QWidget, public TZugangsquelle {
    Q_OBJECT

public:
    using QWidget::QWidget;

    QAccessibleInterface* ErzeugeZugang() override {
        return new TBehaelterZugang(this, QAccessible::Client);
    }
};
