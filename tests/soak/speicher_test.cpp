#include "../geldorakel.h"
#include "../plattformersatz.h"
#include "bild.h"
#include "geldflaechen.h"
#include "geldtisch.h"
#include "soakfenster.h"
#include "stilleplattform.h"
#include "stueck.h"
#include "zahlung.h"

#include <QPushButton>
#include <QtTest>

#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <string>

// The resident size over many exercises: generated one after another, each
// with its payout laid out, the program must not grow. SPEICHER_BASIS and
// SPEICHER_UEBUNGEN set the two counts (1,000 and 10,000).
class SpeicherTest : public QObject {
    Q_OBJECT

private slots:
    void residentBleibtUeberVieleUebungen();
};

namespace {

int ausUmgebung(const char* name, int vorgabe) {
    const char* wert = std::getenv(name);
    return wert && *wert ? std::atoi(wert) : vorgabe;
}

// VmRSS in kB, after handing freed heap back, so that only memory in use counts.
long resident() {
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile)) {
        if (zeile.rfind("VmRSS:", 0) == 0)
            return std::stol(zeile.substr(6));
    }
    return -1;
}

} // namespace

void SpeicherTest::residentBleibtUeberVieleUebungen() {
    const int basis = ausUmgebung("SPEICHER_BASIS", 1000);
    const int anzahl = ausUmgebung("SPEICHER_UEBUNGEN", 10000);
    StillePlattform plattform;
    PlattformErsatz ersatz(plattform);

    long nachBasis = 0;
    long amEnde = 0;
    QElapsedTimer uhr;
    uhr.start();
    {
        SoakFenster fenster(20240611);
        QVERIFY(fenster.Zeigen());
        TMainForm& f = *fenster.Haupt;
        for (int i = 1; i <= anzahl; ++i) {
            f.NeuBitBtnClick(f.NeuBitBtn);
            f.AuszahlTimerTimer(f.AuszahlTimer);
            // The payout lays its pieces one after another, each after a short pause.
            while (f.Tisch->Zahlung()->Laeuft())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QVERIFY(!f.Uebung().AuszahlungFaellig);
            QCOMPARE(Orakel::Cent(f.Tisch->Flaechen()->ImHand()),
                     Orakel::Cent(f.Uebung().KundeGibtBetrag));
            if (i % 100 == 0) {
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            if (i == basis)
                nachBasis = resident();
        }
        amEnde = resident();
        // Only the last payout's pieces are on the table.
        QCOMPARE(f.Tisch->findChildren<TStueck*>().size(),
                 static_cast<qsizetype>(f.Tisch->Flaechen()->Register().BildListe.size()));
    }
    qInfo("resident size: %ld kB after %d exercises, %ld kB after %d (%+ld kB), %.1f s", nachBasis,
          basis, amEnde, anzahl, amEnde - nachBasis, uhr.elapsed() / 1000.0);
    QVERIFY(nachBasis > 0);
    QVERIFY2(amEnde - nachBasis <= 1024, "the program grew by more than 1 MB");
}

QTEST_MAIN(SpeicherTest)
#include "speicher_test.moc"
