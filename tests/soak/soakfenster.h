#pragma once

#include "einstellp.h"
#include "mainform.h"
#include "soakmodell.h"
#include "soakzufall.h"

#include <QtTest>

#include <memory>

// One life of the main window in a soak: the window (with its settings
// dialog) as the program creates it, a seeded
// random source, and the model that watches them. The window's timer is
// stopped: the soak ticks it itself, so a seed repeats the same run.
struct SoakFenster {
    std::unique_ptr<TMainForm> Haupt;
    std::unique_ptr<SoakModell> Modell;

    explicit SoakFenster(std::uint64_t saat) {
        auto zufall = std::make_unique<SoakZufall>(saat);
        SoakZufall* z = zufall.get();
        Haupt = std::make_unique<TMainForm>(nullptr, std::move(zufall));
        Haupt->AuszahlTimer->stop();
        Modell = std::make_unique<SoakModell>(Haupt.get());
        SoakModell* m = Modell.get();
        z->BeiNeuerUebung([m] { m->NeueUebung(); });
    }
    ~SoakFenster() {
        Haupt.reset();
        Modell.reset();
    }

    // Shows the window and waits for its first exercise.
    bool Zeigen() {
        Haupt->show();
        if (!QTest::qWaitForWindowExposed(Haupt.get(), 60000))
            return false;
        return QTest::qWaitFor([this] { return !Haupt->Uebung().ErsterStart; });
    }
};
