/*
 * Keeps a label as wide as its text, in colours of its own, and builds its name for a screen
 * reader from an optional heading and the current text.
 */
#include "beschriftung.h"

TBeschriftung::TBeschriftung(QWidget* parent, int hoehe) : QLabel(parent) {
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setContentsMargins(0, 0, 0, 0);
    setMargin(0);
    setIndent(0);
    setFixedHeight(hoehe);
    SetFarben(Qt::black, Qt::white);
    SetCaption(QString());
}

void TBeschriftung::SetCaption(const QString& text) {
    setText(text);
    // The width is measured in the font set at this moment, so the font must be set before the
    // caption.
    const int breite = text.isEmpty() ? 6 : fontMetrics().horizontalAdvance(text);
    setFixedWidth(breite);
}

void TBeschriftung::SetFarben(const QColor& schrift, const QColor& hintergrund) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, schrift);
    p.setColor(QPalette::Window, hintergrund);
    setPalette(p);
}

namespace {

class TBeschriftungZugang : public TWidgetZugang {
public:
    explicit TBeschriftungZugang(TBeschriftung* l) : TWidgetZugang(l, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const auto* l = static_cast<const TBeschriftung*>(widget());
        // An accessible name set on the widget wins over the text. Otherwise the heading
        // "Rückgeld:" and the text " 5 € " give "Rückgeld: 5 €".
        if (t == QAccessible::Name && l->accessibleName().isEmpty()) {
            const QString eigen = l->text().trimmed();
            return l->Ueberschrift().isEmpty() ? eigen
                                               : l->Ueberschrift() + QLatin1Char(' ') + eigen;
        }
        return TWidgetZugang::text(t);
    }
};

} // namespace

QAccessibleInterface* TBeschriftung::ErzeugeZugang() {
    return new TBeschriftungZugang(this);
}
