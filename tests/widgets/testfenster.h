#pragma once

#include "../plattformersatz.h"
#include "einstellp.h"
#include "mainform.h"
#include "plattform.h"
#include "zufall.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <deque>
#include <memory>

// A random source for widget tests: plays back scripted draws and, once
// they run out, gives fixed ones; counts every draw.
class TestZufall : public Zufall {
public:
    std::deque<int> Ganze;
    std::deque<double> Reelle;
    int Ziehungen = 0;

    int Random(int k) override {
        ++Ziehungen;
        if (Ganze.empty())
            return k > 1 ? 1 : 0;
        const int w = Ganze.front();
        Ganze.pop_front();
        return w % k;
    }
    double RandomReal() override {
        ++Ziehungen;
        if (Reelle.empty())
            return 0.375;
        const double w = Reelle.front();
        Reelle.pop_front();
        return w;
    }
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
