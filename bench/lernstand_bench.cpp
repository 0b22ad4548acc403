// The progress window tamblo-lernstand as it starts, with one thing added: in
// the first paint of its chart of exercises, once it shows figures, the window
// takes the title "Lernstand – gemalt", which bench_startwatch waits for. So
// the time measured runs from the program's start to the first paint with
// figures. Takes the program's own command line.
#include "diagrammansicht.h"
#include "lernstandfenster.h"
#include "lernstandstart.h"

#include <QEvent>

namespace {

class TErsteZahlen : public QObject {
public:
    explicit TErsteZahlen(TLernstandFenster& fenster) : QObject(&fenster), FFenster(fenster) {
        FFenster.UebungenAnsicht->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* ziel, QEvent* e) override {
        if (e->type() == QEvent::Paint && FFenster.ZeigtZahlen()) {
            ziel->removeEventFilter(this);
            FFenster.setWindowTitle(QStringLiteral("Lernstand – gemalt"));
        }
        return false;
    }

private:
    TLernstandFenster& FFenster;
};

} // namespace

int main(int argc, char* argv[]) {
    return LernstandStarten(argc, argv, [](TLernstandFenster& f) { new TErsteZahlen(f); });
}
