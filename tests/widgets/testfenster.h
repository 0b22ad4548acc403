#pragma once

#include "../plattformersatz.h"
#include "einstellp.h"
#include "geldflaechen.h"
#include "geldtisch.h"
#include "machpaus.h"
#include "mainform.h"
#include "plattform.h"
#include "stueck.h"
#include "tamblo_version.h"
#include "traeger.h"
#include "zahlung.h"
#include "zufall.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

// The window's title as the program must show it, with the version of this build:
// "Tamblo V.1.51" before the first exercise, then "Tamblo V.1.51 - Level5 = bis 500 €".
inline QString Fenstertitel(int level = 0, int grenze = 0) {
    const QString titel = QStringLiteral("Tamblo V.") + QLatin1String(TambloVersion);
    return level ? titel + QStringLiteral(" - Level%1 = bis %2 €").arg(level).arg(grenze) : titel;
}

// A random source for widget tests. Without a script it draws from a
// generator with a fixed seed, so every run sees the same numbers. Once a
// test gives it a script, every draw must come from that script: a scripted
// value outside 0 ... k-1 or [0, 1), or a draw of a kind the script has run
// out of, ends the test run with a message that names the draw; a script
// not drawn to its end fails the test when the window goes (Testfenster).
// Frei() lets the draws after the script come from the seeded generator again.
class TestZufall : public Zufall {
public:
    int Ziehungen = 0;
    std::vector<int> Grenzen; // the k of every Random(k), in order

    void Skript(std::deque<double> reelle, std::deque<int> ganze) {
        FReelle = std::move(reelle);
        FGanze = std::move(ganze);
        FStreng = true;
    }
    void Frei() { FStreng = false; }
    bool SkriptLeer() const { return FReelle.empty() && FGanze.empty(); }

    int Random(int k) override {
        ++Ziehungen;
        Grenzen.push_back(k);
        if (!FGanze.empty()) {
            const int w = FGanze.front();
            FGanze.pop_front();
            if (w < 0 || w >= k)
                qFatal("TestZufall: the scripted %d does not lie in Random(%d)", w, k);
            return w;
        }
        if (FStreng)
            qFatal("TestZufall: Random(%d) drawn, but the script has no whole number left", k);
        return static_cast<int>(FGenerator.bounded(k));
    }
    double RandomReal() override {
        ++Ziehungen;
        if (!FReelle.empty()) {
            const double w = FReelle.front();
            FReelle.pop_front();
            if (!(w >= 0.0 && w < 1.0))
                qFatal("TestZufall: the scripted real %g does not lie in [0, 1)", w);
            return w;
        }
        if (FStreng)
            qFatal("TestZufall: a real drawn, but the script has none left");
        return static_cast<double>(FGenerator.generate()) / 4294967296.0;
    }

private:
    std::deque<int> FGanze;
    std::deque<double> FReelle;
    bool FStreng = false;
    QRandomGenerator FGenerator{20241216u};
};

// A desktop whose screen width and maximized state the test sets, and which
// records what the program asks of it.
class TestPlattform : public Plattform {
public:
    int Breite = 1920;
    int Fenster = 728;
    bool Maximiert = false;
    QStringList Auftraege;

    int BildschirmBreite() override { return Breite; }
    int FensterBreite(const QWidget*) override { return Fenster; }
    bool IsZoomed(const QWidget*) override { return Maximiert; }
    void PostMaximieren(QWidget*) override { Auftraege << QStringLiteral("maximieren"); }
    void PostWiederherstellen(QWidget*) override {
        Auftraege << QStringLiteral("wiederherstellen");
    }
    void DateiOeffnen(const QString& pfad) override {
        Auftraege << QStringLiteral("öffnen ") + pfad;
    }
    void AdresseOeffnen(const QUrl& adresse) override {
        Auftraege << QStringLiteral("Adresse ") + adresse.toString();
    }
    // Whether a program asked for is there to start.
    bool ProgrammDa = true;
    bool ProgrammStarten(const QString& name, const QStringList& argumente) override {
        Auftraege
            << (QStringList{QStringLiteral("starten"), name} + argumente).join(QLatin1Char(' '));
        return ProgrammDa;
    }
};

// The main window and the settings dialog as the program creates them,
// with a fresh exercise state and a scripted random source. A script not
// drawn to its end fails the test.
struct Testfenster {
    std::unique_ptr<TMainForm> Haupt;
    TestZufall* Zufall = nullptr;

    Testfenster() {
        auto z = std::make_unique<TestZufall>();
        Zufall = z.get();
        Haupt = std::make_unique<TMainForm>(nullptr, std::move(z));
    }
    ~Testfenster() {
        if (!Zufall->SkriptLeer())
            QTest::qFail("scripted draws were left over at the end of the test", __FILE__,
                         __LINE__);
    }

    TGeldtisch* Tisch() const { return Haupt->Tisch; }
    Uebungszustand& Uebung() const { return Haupt->Uebung(); }

    // Shows the window and waits for its first paint.
    void Zeigen() {
        Haupt->show();
        QVERIFY(QTest::qWaitForWindowExposed(Haupt.get(), 60000));
        QTRY_VERIFY_WITH_TIMEOUT(!Uebung().ErsterStart, 60000);
    }

    // Shows the window with the first exercise drawn, and with no payment laid
    // out: the payout timer stands and nothing is due.
    void ZeigenOhneZahlung() {
        Zeigen();
        Haupt->AuszahlTimer->stop();
        Uebung().AuszahlungFaellig = false;
    }

    // Lays the due payment out as a tick of the payout timer does, and waits for its last piece.
    void ZahlungAuslegen() {
        Haupt->AuszahlTimerTimer(Haupt->AuszahlTimer);
        QTRY_VERIFY_WITH_TIMEOUT(!Tisch()->Zahlung()->Laeuft(), 60000);
    }

    // The piece made last, or nullptr.
    TStueck* LetztesStueck() const {
        const auto& liste = Tisch()->Flaechen()->Register().BildListe;
        if (liste.empty())
            return nullptr;
        return Tisch()->findChild<TStueck*>(QString::fromStdString(liste.back()),
                                            Qt::FindDirectChildrenOnly);
    }
    // A piece by its name, or nullptr.
    TStueck* Stueck(const std::string& name) const {
        return Tisch()->findChild<TStueck*>(QString::fromStdString(name),
                                            Qt::FindDirectChildrenOnly);
    }

    // Waits until a drop has made its piece and the cursor has gone back.
    void AblageAbwarten() { QTRY_VERIFY_WITH_TIMEOUT(!Tisch()->Traeger()->AblageLaeuft(), 60000); }

    // Waits until every step that waits in a pause of the window or the table has run.
    void PausenAbwarten() {
        const auto wartet = [this] {
            const QList<TMachPause*> pausen = Haupt->findChildren<TMachPause*>();
            return std::any_of(pausen.cbegin(), pausen.cend(),
                               [](const TMachPause* p) { return p->Wartet(); });
        };
        QTRY_VERIFY_WITH_TIMEOUT(!wartet(), 60000);
    }
};

// Answers the next modal dialog by clicking the button with the given
// text; the text of the dialog lands in *gelesen when given. The flag turns
// true once the button was clicked.
inline std::shared_ptr<bool> AntworteDialog(const QString& knopf, QString* gelesen = nullptr,
                                            QString* titel = nullptr) {
    auto beantwortet = std::make_shared<bool>(false);
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, knopf, gelesen, titel, beantwortet] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (gelesen) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                *gelesen = box->text();
        }
        if (titel)
            *titel = modal->windowTitle();
        for (QAbstractButton* b : modal->findChildren<QAbstractButton*>()) {
            if (b->text() == knopf) {
                timer->stop();
                timer->deleteLater();
                *beantwortet = true;
                b->click();
                return;
            }
        }
    });
    timer->start();
    return beantwortet;
}

// Waits, a minute at most, until the dialog AntworteDialog answers was
// answered and no dialog is left open; false when that never happened.
inline bool Beantwortet(const std::shared_ptr<bool>& beantwortet) {
    return QTest::qWaitFor([&] { return *beantwortet && !QApplication::activeModalWidget(); },
                           60000);
}
