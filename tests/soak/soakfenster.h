#pragma once

#include "einstellp.h"
#include "mainform.h"
#include "soakmodell.h"
#include "soakzufall.h"

#include <QtTest>

#include <memory>

// One life of the main window in a soak: the window and the settings
// dialog as the program creates them, a fresh exercise state, a seeded
// random source, and the model that watches them. The window's timer is
// stopped: the soak ticks it itself, so a seed repeats the same run.
struct SoakFenster {
    std::unique_ptr<TMainForm> Haupt;
    std::unique_ptr<TEinstellForm> Einstell;
    std::unique_ptr<SoakModell> Modell;

    explicit SoakFenster(std::uint64_t saat) {
        Zustand = Uebungszustand{};
        Haupt = std::make_unique<TMainForm>();
        Haupt->Timer1->stop();
        Modell = std::make_unique<SoakModell>(Haupt.get());
        Einstell = std::make_unique<TEinstellForm>(Haupt.get());
        EinstellForm = Einstell.get();
        SoakModell* m = Modell.get();
        Haupt->SetzeZufall(std::make_unique<SoakZufall>(saat, [m] { m->NeueUebung(); }));
    }
    ~SoakFenster() {
        Einstell.reset();
        EinstellForm = nullptr;
        Haupt.reset();
        Modell.reset();
    }

    // Shows the window and waits for its first exercise.
    bool Zeigen() {
        Haupt->show();
        if (!QTest::qWaitForWindowExposed(Haupt.get()))
            return false;
        return QTest::qWaitFor([] { return !Zustand.ErsterStart; });
    }
};
