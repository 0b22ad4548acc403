#include "../plattformersatz.h"
#include "dialogbeantworter.h"
#include "soakfenster.h"
#include "soaktreiber.h"
#include "stilleplattform.h"
#include "wuerfel.h"

#include <QElapsedTimer>
#include <QtTest>

#include <cstdlib>
#include <deque>
#include <string>

// A seeded stream of random input on the real main window, with the
// invariants of the money table checked after every event. A failure
// names the seed and the event, and SOAK_SEED and SOAK_EVENTS repeat it.
class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void zufallsstromHaeltDieInvarianten();
};

namespace {

// A whole number above 0 from the environment, the default when the variable is
// unset; 0 when it holds anything else, which the test refuses.
std::uint64_t ausUmgebung(const char* name, std::uint64_t vorgabe) {
    const char* wert = std::getenv(name);
    if (!wert)
        return vorgabe;
    const std::string text(wert);
    if (text.empty() || text.size() > 18 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::stoull(text);
}

// The offscreen platform cannot grab the mouse for real; Qt's own grab,
// which the program relies on, works all the same.
QtMessageHandler vorherigeAusgabe = nullptr;
void ausgabe(QtMsgType typ, const QMessageLogContext& ort, const QString& text) {
    if (typ == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
        return;
    vorherigeAusgabe(typ, ort, text);
}

} // namespace

void SoakTest::zufallsstromHaeltDieInvarianten() {
    const std::uint64_t saat = ausUmgebung("SOAK_SEED", 20240611);
    const std::uint64_t anzahl = ausUmgebung("SOAK_EVENTS", 2000);
    // A run of no events, or of a number nobody meant, would pass having tested nothing.
    if (saat == 0 || anzahl == 0)
        QFAIL("SOAK_SEED and SOAK_EVENTS must be whole numbers above 0");
    qInfo("soak: seed %llu, %llu events", static_cast<unsigned long long>(saat),
          static_cast<unsigned long long>(anzahl));

    vorherigeAusgabe = qInstallMessageHandler(ausgabe);

    StillePlattform plattform;
    PlattformErsatz ersatz(plattform);
    qApp->setQuitOnLastWindowClosed(false);

    Wuerfel wuerfel(saat);
    Wuerfel schubWuerfel(saat + 1);
    Wuerfel dialogWuerfel(saat + 2);
    DialogBeantworter beantworter(dialogWuerfel);
    SoakTreiber treiber(wuerfel, schubWuerfel, beantworter);

    std::unique_ptr<SoakFenster> fenster;
    int laeufe = 0;
    int uebungen = 0;
    const auto neuerLauf = [&] {
        if (fenster)
            uebungen += fenster->Modell->Uebung();
        fenster.reset();
        fenster = std::make_unique<SoakFenster>(saat * 1000 + static_cast<std::uint64_t>(laeufe));
        ++laeufe;
        beantworter.SetzeModell(fenster->Modell.get());
        QVERIFY(fenster->Zeigen());
        treiber.NeuerLauf(fenster->Haupt.get(), fenster->Modell.get());
    };

    std::deque<QString> verlauf;
    const auto merken = [&](const QString& zeile) {
        verlauf.push_back(zeile);
        if (verlauf.size() > 30)
            verlauf.pop_front();
    };
    treiber.NachSchubEreignis = [&](const QString& was) {
        merken(QStringLiteral("    burst: ") + was);
        SoakModell& m = *fenster->Modell;
        if (!m.Fehler.isEmpty())
            return;
        const QString f = m.PruefeGeld();
        if (!f.isEmpty())
            m.Fehler = QStringLiteral("after the burst event \"%1\": %2").arg(was, f);
    };

    QElapsedTimer uhr;
    uhr.start();
    neuerLauf();
    for (std::uint64_t ereignis = 1; ereignis <= anzahl; ++ereignis) {
        if (!fenster->Haupt->isVisible()) {
            neuerLauf(); // "Beenden" closed the window: the next run begins
            if (QTest::currentTestFailed())
                return;
        }
        const QString was = treiber.Schritt();
        treiber.Ausklingen();
        merken(QStringLiteral("#%1 %2").arg(ereignis).arg(was));
        QString fehler = fenster->Modell->Fehler;
        // A closed window shows no pieces; its run ends here.
        if (fehler.isEmpty())
            fehler = fenster->Haupt->isVisible() ? fenster->Modell->PruefeAlles()
                                                 : fenster->Modell->PruefeGeld();
        if (!fehler.isEmpty()) {
            for (const QString& zeile : verlauf)
                qInfo("%s", qPrintable(zeile));
            const QString meldung =
                QStringLiteral(
                    "seed %1, event %2 (%3): %4\nrepeat with SOAK_SEED=%1 SOAK_EVENTS=%2")
                    .arg(saat)
                    .arg(ereignis)
                    .arg(was, fehler);
            QFAIL(qPrintable(meldung));
        }
    }
    uebungen += fenster->Modell->Uebung();
    qInfo("soak: %llu events in %.1f s, %d windows, %d exercises, %d message boxes, %d settings "
          "dialogs, %d bursts with %d events, %d documents and %d addresses opened",
          static_cast<unsigned long long>(anzahl), uhr.elapsed() / 1000.0, laeufe, uebungen,
          beantworter.Meldungen, beantworter.Einstellungen, treiber.Schuebe,
          treiber.Schubereignisse, plattform.Dateien, plattform.Adressen);
    fenster.reset();
    // A run that reached none of the dialogs or bursts would prove little: it reaches
    // more than these, in proportion to its length (2,000 events: 20 exercises, 10
    // message boxes, 3 settings dialogs and 50 burst events).
    const auto mehrAls = [anzahl](int wert, int je2000) {
        const auto boden = static_cast<int>(static_cast<std::uint64_t>(je2000) * anzahl / 2000);
        return boden == 0 || wert > boden;
    };
    QVERIFY2(mehrAls(uebungen, 20), qPrintable(QString::number(uebungen)));
    QVERIFY2(mehrAls(beantworter.Meldungen, 10),
             qPrintable(QString::number(beantworter.Meldungen)));
    QVERIFY2(mehrAls(beantworter.Einstellungen, 3),
             qPrintable(QString::number(beantworter.Einstellungen)));
    QVERIFY2(mehrAls(treiber.Schubereignisse, 50),
             qPrintable(QString::number(treiber.Schubereignisse)));
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
