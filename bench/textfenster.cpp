// A reference beside the bare window: the same window with the program's texts in the
// program's typefaces, its memo and its six buttons, and nothing else (no pictures, no
// exercise). It shows what text alone costs in memory and start-up, so the rows against
// the bare window can be read: a window that shows any text loads the font configuration,
// the font files, FreeType and HarfBuzz, which the bare window never does.
#include "schriften.h"

#include <QApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class TextFenster : public QWidget {
public:
    static constexpr const char* Titel = "Textfenster";
    static constexpr const char* TitelGemalt = "Textfenster - gemalt";

    TextFenster() {
        setWindowTitle(QString::fromLatin1(Titel));
        setFont(Schrift(11, false));
        resize(726, 708);
        auto* memo = new QPlainTextEdit(this);
        memo->setGeometry(-1, 682, 727, 25);
        memo->setFont(Schrift(13, true));
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        const char* const knoepfe[] = {"  Beenden", "Neue Übung", "Einstellung",
                                       "Webseite",  "Hilfe",      "Dem Schuldner geben"};
        int links = 4;
        for (const char* text : knoepfe) {
            auto* k = new QPushButton(QString::fromUtf8(text), this);
            k->setGeometry(links, 2, 112, 28);
            k->setFont(Schrift(13, true));
            links += 120;
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setFont(Schrift(16, true));
        p.drawText(77, 60, QStringLiteral("Jemand schuldet dir:"));
        p.drawText(516, 60, QStringLiteral("Schuldner gibt dir:"));
        p.drawText(44, 468, QStringLiteral("Rückgeld für Schuldner:"));
        p.drawText(417, 468, QStringLiteral("Er hat dir Geld gegeben: "));
        p.drawText(259, 468, QStringLiteral("0 €"));
        p.setFont(Schrift(32, true));
        p.drawText(79, 100, QStringLiteral("  66,80 €  "));
        p.drawText(517, 100, QStringLiteral("  70,00 €  "));
        if (!FGemalt) {
            FGemalt = true;
            setWindowTitle(QString::fromLatin1(TitelGemalt));
        }
    }

private:
    bool FGemalt = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SchriftenEinrichten();
    TextFenster fenster;
    fenster.show();
    return app.exec();
}
