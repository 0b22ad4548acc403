/*
 * Makes Return and the keypad's Enter click a button, once per press even while the key is held.
 * EingabetasteDrueckt gives the button a filter of its own, which asks IstTastenwiederholung
 * before clicking. That check relies on an application-wide filter that notes the last key release
 * and is installed by whichever function needs it first.
 */
#include "eingabetaste.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>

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
        auto* knopf = static_cast<QAbstractButton*>(ziel);
        if (!IstTastenwiederholung(taste) && knopf->isEnabled())
            knopf->click();
        // The key is swallowed even when it repeats or the button is disabled, so the button never
        // handles it itself.
        return true;
    }
};

// The key and time of the last key release anywhere in the program.
class Freigaben : public QObject {
public:
    using QObject::QObject;
    int Taste = 0;
    quint64 Zeit = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyRelease) {
            const auto* taste = static_cast<QKeyEvent*>(e);
            Taste = taste->key();
            Zeit = taste->timestamp();
        }
        return false;
    }
};

QPointer<Freigaben> freigaben;

void freigabenBeobachten() {
    if (!freigaben && qApp) {
        freigaben = new Freigaben(qApp);
        qApp->installEventFilter(freigaben);
    }
}

} // namespace

void EingabetasteDrueckt(QAbstractButton* knopf) {
    freigabenBeobachten();
    knopf->installEventFilter(new EingabeFilter(knopf));
}

bool IstTastenwiederholung(const QKeyEvent* e) {
    if (e->isAutoRepeat())
        return true;
    freigabenBeobachten();
    // Other platforms, and tests that make their own key events, keep to Qt's mark.
    if (!freigaben || QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    // Under X11 a held key can arrive as pairs of release and press with the same time. After a
    // release at 5000, a press of that key at 5000 is a repeat and one at 5080 is new. A time of 0
    // never counts as a match.
    return e->timestamp() != 0 && freigaben->Taste == e->key() && freigaben->Zeit == e->timestamp();
}
