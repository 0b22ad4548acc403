#pragma once

#include "ausgang.h"
#include "klassenraum.h"
#include "pgverbindung.h"

#include <QObject>
#include <QTimer>

// Empties the outbox of a learner's record file onto the class server, in
// batches, on the thread it lives on (never the window's: libpq waits for the
// network). A nudge after each stored exercise starts a round; a round sends
// until the outbox is empty. A server away is tried again after 1, 2, 4 ...
// up to 30 seconds, with no message per exercise: the status says how many
// wait and whether the server answers. A connection lost in the middle of a
// batch halves the next batch, so that a line or server that keeps dropping
// long transactions still lets short ones through; each batch sent doubles it
// again, up to Stapel. Nothing is sent to a server whose class record does not fit
// this program. An exercise the server refuses is kept apart in the record file with
// the server's reason and never sent again. The program's log hears of each refusal,
// and of each new cause why the server cannot be reached, once.
class TKlassenSender : public QObject {
    Q_OBJECT
public:
    TKlassenSender(QString datei, TPgVerbindung::Parameter server, QObject* parent = nullptr);

    // Exercises sent per transaction at most.
    static constexpr int Stapel = 200;

public slots:
    // Starts a round now, unless one is waiting for the server to return.
    void Anstossen();

signals:
    // After each round: whether the server answered, and how many exercises
    // still wait (-1 when the file could not be read).
    void Stand(bool erreicht, qint64 wartend);

private:
    void runde();
    // Connects when not connected, and only to a server whose class record fits.
    bool verbunden();
    void melde(Serverfehler art, const QString& roh);

    TAusgang FAusgang;
    TPgVerbindung FServer;
    QTimer FNochmal;
    int FWarteMs = 0;
    int FStapel = Stapel;
    QString FRechner;
    Serverfehler FGemeldet = Serverfehler::Keiner;
};
