/*
 * A flag lets only the first paint change the title, so later repaints leave it alone.
 */
#include "leeresfenster.h"

LeeresFenster::LeeresFenster(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QString::fromLatin1(Titel));
    resize(726, 708);
}

void LeeresFenster::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    if (FGemalt)
        return;
    FGemalt = true;
    setWindowTitle(QString::fromLatin1(TitelGemalt));
}
