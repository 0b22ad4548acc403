#pragma once

#include "../plattformersatz.h"
#include "einstellp.h"
#include "mainform.h"
#include "plattform.h"
#include "zufall.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <deque>
#include <memory>
#include <vector>

// A random source for widget tests. Without a script it draws from a
// generator with a fixed seed, so every run sees the same numbers. Once a
// test gives it a script, every draw must come from that script: a scripted
// value outside 0 ... k-1, or a draw of a kind the script has run out of,
// ends the test run with a message that names the draw. Frei() lets the
// draws after the script come from the seeded generator again.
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
};

// The main window and the settings dialog as the program creates them,
// with a fresh exercise state and a scripted random source.
struct Testfenster {
    std::unique_ptr<TMainForm> Haupt;
    TestZufall* Zufall = nullptr;

    Testfenster() {
        Zustand = Uebungszustand{};
        auto z = std::make_unique<TestZufall>();
        Zufall = z.get();
        Haupt = std::make_unique<TMainForm>(nullptr, std::move(z));
    }

    // Shows the window and waits for its first paint.
    void Zeigen() {
        Haupt->show();
        QVERIFY(QTest::qWaitForWindowExposed(Haupt.get()));
        QTRY_VERIFY(!Zustand.ErsterStart);
    }
};

// Answers the next modal dialog by clicking the button with the given
// text; the text of the dialog lands in *gelesen when given.
inline void AntworteDialog(const QString& knopf, QString* gelesen = nullptr,
                           QString* titel = nullptr) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, knopf, gelesen, titel] {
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
                b->click();
                return;
            }
        }
    });
    timer->start();
}
