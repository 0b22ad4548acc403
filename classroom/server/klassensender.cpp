#include "klassensender.h"

#include "klassenspeicher.h"

#include <algorithm>

TKlassenSender::TKlassenSender(QString datei, TPgVerbindung::Parameter server, QObject* parent)
    : QObject(parent), FAusgang(std::move(datei)), FServer(std::move(server)), FNochmal(this) {
    FNochmal.setSingleShot(true);
    connect(&FNochmal, &QTimer::timeout, this, &TKlassenSender::runde);
}

void TKlassenSender::Anstossen() {
    if (FNochmal.isActive() && FWarteMs > 0)
        return; // the server was away; the timer tries again
    FNochmal.start(0);
}

void TKlassenSender::runde() {
    // Through the outbox once, oldest first. Exercises the server cannot take yet (their learner
    // is not on the class list) are passed over until the next round, so that they never hold
    // up the ones behind them.
    qint64 nach = 0;
    for (;;) {
        const auto stapel = FAusgang.Naechste(FStapel, nach);
        if (!stapel) {
            // The file is busy (or off): try again shortly.
            FWarteMs = 0;
            FNochmal.start(500);
            emit Stand(FServer.IstVerbunden(), -1);
            return;
        }
        if (stapel->empty())
            break;
        nach = stapel->back().Zeile;
        const Sendebericht bericht = SendeUebungen(FServer, *stapel);
        if (bericht.Ergebnis != Sendeergebnis::Gesendet) {
            // A server that answered and lost the connection midway is tried
            // again soon; one that does not answer, or refuses, less and less often.
            const bool kurz =
                bericht.WarVerbunden && bericht.Ergebnis == Sendeergebnis::NichtErreicht;
            FWarteMs = kurz ? 0 : std::clamp(FWarteMs * 2, 1000, 30000);
            if (kurz)
                FStapel = std::max(FStapel / 2, 1);
            FNochmal.start(kurz ? 250 : FWarteMs);
            emit Stand(false, FAusgang.Wartend());
            return;
        }
        FWarteMs = 0;
        FStapel = std::min(FStapel * 2, Stapel);
        // Exercises whose learner is not on the list stay in the outbox.
        std::vector<Ausgangseintrag> erledigt;
        for (const Ausgangseintrag& a : *stapel)
            if (std::find(bericht.OhneLernenden.begin(), bericht.OhneLernenden.end(), a.Zeile) ==
                bericht.OhneLernenden.end())
                erledigt.push_back(a);
        if (!FAusgang.Erledigt(erledigt)) {
            FNochmal.start(500);
            emit Stand(true, -1);
            return;
        }
    }
    emit Stand(true, FAusgang.Wartend());
}
