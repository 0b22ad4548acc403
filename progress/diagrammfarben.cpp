/*
 * Works out the colours of a chart from a window palette. Aus takes ground and text from it,
 * derives darkness and grid from those two, and has bunt add one of two fixed sets of hues. Papier
 * goes the same way with a palette of its own.
 */
#include "diagrammfarben.h"

namespace {

void bunt(TDiagrammfarben& f) {
    if (f.Dunkel) {
        // Lighter forms of the same hues: on a dark ground the deep ones sink in.
        f.Richtig = QColor(0x3d, 0xc4, 0x9a);
        f.ZuViel = QColor(0xf2, 0xb1, 0x3a);
        f.ZuWenig = QColor(0x62, 0xb3, 0xf0);
        f.Level = {QColor(0x62, 0xb3, 0xf0), QColor(0xf2, 0xb1, 0x3a), QColor(0x3d, 0xc4, 0x9a),
                   QColor(0xe3, 0x9a, 0xc8), QColor(0xf5, 0x7f, 0x3a), QColor(0xf0, 0xe4, 0x42)};
    } else {
        f.Richtig = QColor(0x00, 0x9e, 0x73);
        f.ZuViel = QColor(0xe6, 0x9f, 0x00);
        f.ZuWenig = QColor(0x00, 0x72, 0xb2);
        f.Level = {QColor(0x00, 0x72, 0xb2), QColor(0xe6, 0x9f, 0x00), QColor(0x00, 0x9e, 0x73),
                   QColor(0xcc, 0x79, 0xa7), QColor(0xd5, 0x5e, 0x00), QColor(0x56, 0x56, 0x56)};
    }
}

} // namespace

TDiagrammfarben TDiagrammfarben::Aus(const QPalette& palette) {
    TDiagrammfarben f;
    f.Grund = palette.color(QPalette::Active, QPalette::Base);
    f.Text = palette.color(QPalette::Active, QPalette::Text);
    // Has to be set before bunt, which chooses its hues by it. Equal lightness counts as light.
    f.Dunkel = f.Grund.lightness() < f.Text.lightness();
    // Halfway between ground and text: visible, but quieter than the bars.
    f.Gitter =
        QColor((f.Grund.red() * 3 + f.Text.red()) / 4, (f.Grund.green() * 3 + f.Text.green()) / 4,
               (f.Grund.blue() * 3 + f.Text.blue()) / 4);
    bunt(f);
    return f;
}

TDiagrammfarben TDiagrammfarben::Papier() {
    QPalette p;
    // Without a colour group this sets the Active group too, which Aus reads. White 255 and black
    // 0 give a grid of (255 * 3 + 0) / 4 = 191.
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    return Aus(p);
}
