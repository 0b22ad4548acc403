#include "textfelder.h"

#include <QPalette>
#include <QWidget>

void HellerGrund(QWidget* feld) {
    QPalette p = feld->palette();
    for (const QPalette::ColorRole rolle : {QPalette::Base, QPalette::Window})
        p.setColor(rolle, Qt::white);
    for (const QPalette::ColorRole rolle : {QPalette::Text, QPalette::WindowText})
        p.setColor(rolle, Qt::black);
    feld->setPalette(p);
}

void AuswahlNurMitFokus(QWidget* feld) {
    // A text control paints its selection with the Inactive group while it
    // lacks the focus. With no brush there, the layout neither fills the
    // selection nor repaints its text, so the text keeps its own colour.
    QPalette p = feld->palette();
    p.setBrush(QPalette::Inactive, QPalette::Highlight, Qt::NoBrush);
    p.setBrush(QPalette::Inactive, QPalette::HighlightedText, Qt::NoBrush);
    feld->setPalette(p);
}
