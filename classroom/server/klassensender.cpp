#include "klassensender.h"

#include "klassenmeldungen.h"
#include "klassenschema.h"
#include "klassenspeicher.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSysInfo>

#include <algorithm>

TKlassenSender::TKlassenSender(QString datei, TPgVerbindung::Parameter server, QObject* parent)
    : QObject(parent), FAusgang(std::move(datei)), FServer(std::move(server)), FNochmal(this),
      FRechner(QSysInfo::machineHostName()) {
    FNochmal.setSingleShot(true);
    connect(&FNochmal, &QTimer::timeout, this, &TKlassenSender::runde);
}

void TKlassenSender::Anstossen() {
    if (FNochmal.isActive() && FWarteMs > 0)
        return; // the server was away; the timer tries again
    FNochmal.start(0);
}

void TKlassenSender::melde(Serverfehler art, const QString& roh) {
    // The log hears of a cause once, not at every try.
    if (art == FGemeldet)
        return;
    FGemeldet = art;
    if (art != Serverfehler::Keiner)
        qWarning().noquote() << "tamblo:" << ServerMeldung(art, roh);
}

bool TKlassenSender::verbunden() {
    if (FServer.IstVerbunden())
        return true;
    const Serverfehler schema = SchemaPassend(FServer);
    if (schema == Serverfehler::Keiner)
        return true;
    melde(schema, FServer.LetzterFehler());
    // Connected to a server whose class record does not fit: nothing is sent to it.
    FServer.Trenne();
    return false;
}

void TKlassenSender::runde() {
    if (!verbunden()) {
        FWarteMs = std::clamp(FWarteMs * 2, 1000, 30000);
        FNochmal.start(FWarteMs);
        emit Stand(false, FAusgang.Wartend());
        return;
    }
    // Through the outbox once, oldest first. Exercises the server refuses are put aside with
    // its reason and hold up none of those behind them.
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
        const Sendebericht bericht = SendeUebungen(FServer, *stapel, FRechner);
        if (bericht.Ergebnis != Sendeergebnis::Gesendet) {
            // A server that answered and lost the connection midway is tried
            // again soon; one that does not answer, or refuses, less and less often.
            const bool kurz =
                bericht.WarVerbunden && bericht.Ergebnis == Sendeergebnis::NichtErreicht;
            FWarteMs = kurz ? 0 : std::clamp(FWarteMs * 2, 1000, 30000);
            if (kurz)
                FStapel = std::max(FStapel / 2, 1);
            else
                melde(FServer.LetzteArt(), bericht.Fehler);
            FNochmal.start(kurz ? 250 : FWarteMs);
            emit Stand(false, FAusgang.Wartend());
            return;
        }
        melde(Serverfehler::Keiner, {});
        FWarteMs = 0;
        FStapel = std::min(FStapel * 2, Stapel);
        if (!FAusgang.Erledigt(*stapel, bericht.Abweisungen)) {
            FNochmal.start(500);
            emit Stand(true, -1);
            return;
        }
        for (const AbgewieseneUebung& a : bericht.Abweisungen)
            qWarning().noquote() << "tamblo:"
                                 //: %1 is the reason, as "ein Level, das es nicht gibt".
                                 << QCoreApplication::translate(
                                        "Klassensender", "Der Server der Schule hat eine Übung "
                                                         "abgewiesen, sie bleibt auf diesem "
                                                         "Rechner: %1.")
                                        .arg(AbweisungText(a.Grund));
    }
    emit Stand(true, FAusgang.Wartend());
}
