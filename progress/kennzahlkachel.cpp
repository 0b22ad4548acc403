/*
 * Stacks four labels in a frame and fills them from one Kennzahltext. Zeige sets the visible
 * labels and the spoken sentence together, so the two cannot drift apart between calls.
 * ErzeugeZugang supplies the accessible object, a static text without children.
 */
#include "kennzahlkachel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// A leaf: the tile's sentence is all, its labels are not read out again.
class TKachelZugang : public TWidgetZugang {
public:
    explicit TKachelZugang(QWidget* w) : TWidgetZugang(w, QAccessible::StaticText) {}
    // The three child methods have to agree: a count of 0 goes with no child and no index.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

} // namespace

TKennzahlKachel::TKennzahlKachel(QWidget* parent)
    : QFrame(parent), FTitel(new QLabel(this)), FWert(new QLabel(this)), FZusatz(new QLabel(this)),
      FVergleich(new QLabel(this)) {
    setFrameShape(QFrame::StyledPanel);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(10, 6, 10, 8);
    l->setSpacing(1);
    QFont f = font();
    FTitel->setFont(f);
    f.setBold(true);
    // A font of 10 points gives a value of 18 points.
    f.setPointSizeF(f.pointSizeF() * 1.8);
    FWert->setFont(f);
    FVergleich->setWordWrap(true);
    for (QLabel* t : {FTitel, FWert, FZusatz, FVergleich}) {
        // Plain text shows characters such as < as they are instead of reading them as markup.
        t->setTextFormat(Qt::PlainText);
        l->addWidget(t);
        AlsSchmuck(t);
    }
    l->addStretch(1);
}

void TKennzahlKachel::Zeige(const Kennzahltext& text) {
    FTitel->setText(text.Titel);
    FWert->setText(text.Wert);
    FZusatz->setText(text.Zusatz);
    FVergleich->setText(text.Vergleich);
    // A hidden label takes no room in the layout.
    FVergleich->setVisible(!text.Vergleich.isEmpty());
    setAccessibleName(text.Sprechtext);
}

QString TKennzahlKachel::Wert() const {
    return FWert->text();
}

QString TKennzahlKachel::Zusatz() const {
    return FZusatz->text();
}

QString TKennzahlKachel::Vergleich() const {
    return FVergleich->text();
}

QAccessibleInterface* TKennzahlKachel::ErzeugeZugang() {
    return new TKachelZugang(this);
}
