#pragma once

#include <QColor>
#include <QPalette>

#include <array>

// The colours of the progress charts: ground, text and grid from the window's
// palette, so a chart sits in a light or a dark theme like the rest of the
// window, and colours for right, too much, too little and the six levels that
// stay apart for people with red-green colour blindness (after Okabe and Ito)
// and stand out on either ground. Only colours: the charts are diagramme.h's.
struct TDiagrammfarben {
    bool Dunkel = false;
    QColor Grund;
    QColor Text;
    QColor Gitter;
    QColor Richtig;
    QColor ZuViel;
    QColor ZuWenig;
    std::array<QColor, 6> Level; // level 1 ... 6

    // From the palette: a dark window ground makes a dark chart.
    static TDiagrammfarben Aus(const QPalette& palette);
    // Black on white, for paper.
    static TDiagrammfarben Papier();
};
