// The teacher's class window as tamblo-lernstand --klassen starts it, with one
// thing added: in the first paint of its table, once the table holds the
// class's lines, the window takes the title "Klassen – gemalt", which
// bench_startwatch waits for. So the time measured runs from the program's
// start to the first paint with the class read from the server. Takes the
// program's own command line.
#include "klassenfenster.h"
#include "klassenstart.h"
#include "lernstandstart.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QStandardItemModel>

namespace {

class TErsteTabelle : public QObject {
public:
    explicit TErsteTabelle(TKlassenfenster& fenster) : QObject(&fenster), FFenster(fenster) {
        FAnsicht = fenster.findChild<QAbstractItemView*>(QStringLiteral("Klassentabelle"));
        FAnsicht->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* ziel, QEvent* e) override {
        if (e->type() == QEvent::Paint && FFenster.Tabelle()->rowCount() > 0) {
            ziel->removeEventFilter(this);
            FFenster.setWindowTitle(QStringLiteral("Klassen – gemalt"));
        }
        return false;
    }

private:
    TKlassenfenster& FFenster;
    QAbstractItemView* FAnsicht;
};

} // namespace

int main(int argc, char* argv[]) {
    return LernstandStarten(argc, argv, {}, [](const QString& dienst, bool) {
        return KlassenfensterStarten(dienst, [](TKlassenfenster& f) { new TErsteTabelle(f); });
    });
}
