/*
 * Gives a screen reader a message through an invisible child widget that bears the text as its
 * accessible name and is shown anew for each message.
 */
#include "ansage.h"

namespace {

// The notification itself: no size, no picture, named by the message.
class TMeldung : public QWidget, public TZugangsquelle {
public:
    explicit TMeldung(QWidget* eltern) : QWidget(eltern) {}

    QAccessibleInterface* ErzeugeZugang() override {
        return new TWidgetZugang(this, QAccessible::Notification);
    }
};

} // namespace

TAnsage::TAnsage(QWidget* fenster) : QWidget(fenster), FMeldung(new TMeldung(this)) {
    setObjectName(QStringLiteral("Ansage"));
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    FMeldung->setObjectName(QStringLiteral("Meldung"));
    FMeldung->setGeometry(0, 0, 0, 0);
    FMeldung->hide();
}

void TAnsage::Sagen(const QString& text) {
    // Showing a widget that is already visible does nothing, so it is hidden first. The name is
    // set before show(), so the reader finds the new text.
    FMeldung->hide();
    FMeldung->setAccessibleName(text);
    FMeldung->show();
}

QString TAnsage::Text() const {
    return FMeldung->accessibleName();
}

QAccessibleInterface* TAnsage::ErzeugeZugang() {
    return new TBehaelterZugang(this, QAccessible::StatusBar);
}
