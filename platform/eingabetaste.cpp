/*
 * Installs an event filter that turns an unmodified Return, or Enter with or without the keypad
 * modifier, into a click and swallows the key, even when the button is disabled.
 */
#include "eingabetaste.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace {

class EingabeFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* ziel, QEvent* e) override {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto* taste = static_cast<QKeyEvent*>(e);
        const bool eingabe =
            (taste->key() == Qt::Key_Return && taste->modifiers() == Qt::NoModifier) ||
            (taste->key() == Qt::Key_Enter &&
             (taste->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier);
        if (!eingabe)
            return false;
        // The cast holds because EingabetasteDrueckt installs the filter on a QAbstractButton.
        auto* knopf = static_cast<QAbstractButton*>(ziel);
        if (!taste->isAutoRepeat() && knopf->isEnabled())
            knopf->click();
        return true;
    }
};

} // namespace

void EingabetasteDrueckt(QAbstractButton* knopf) {
    knopf->installEventFilter(new EingabeFilter(knopf));
}
