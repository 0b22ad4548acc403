#include "serverfaden.h"

#include <QThread>

#include <algorithm>

TServerfaden::TServerfaden(PgParameter server, QObject* eltern)
    : QObject(eltern), FServer(std::move(server)) {
    qRegisterMetaType<TServerschritt>();
    FGeduld.setSingleShot(true);
    connect(&FGeduld, &QTimer::timeout, this, [this] {
        aufgeben();
        emit Zeitueberschreitung();
        emit Bereit();
    });
}

TServerfaden::~TServerfaden() {
    if (FOffen > 0) {
        // Waiting for a thread caught in the network would hold the window up.
        aufgeben();
        return;
    }
    if (FFaden) {
        // An idle thread ends at once.
        FFaden->quit();
        FFaden->wait();
        delete FFaden;
    }
}

TServerarbeiter* TServerfaden::gestellt(int geduldMs) {
    if (!FFaden) {
        FFaden = new QThread;
        FFaden->setObjectName(QStringLiteral("Klassenserver"));
        FArbeiter = new TServerarbeiter(FServer);
        FArbeiter->moveToThread(FFaden);
        connect(FFaden, &QThread::finished, FArbeiter, &QObject::deleteLater);
        connect(FArbeiter, &TServerarbeiter::Beantwortet, this, &TServerfaden::beantwortet,
                Qt::QueuedConnection);
        FFaden->start();
    }
    ++FOffen;
    FGeduldMs = std::max(FGeduldMs, geduldMs);
    if (!FGeduld.isActive())
        FGeduld.start(FGeduldMs);
    return FArbeiter;
}

void TServerfaden::beantwortet(const TServerschritt& schritt) {
    --FOffen;
    if (FOffen > 0) {
        // The server answers: the next question gets its whole patience.
        FGeduld.start(FGeduldMs);
    } else {
        FGeduld.stop();
        FGeduldMs = 0;
    }
    schritt();
    if (FOffen == 0)
        emit Bereit();
}

void TServerfaden::aufgeben() {
    FGeduld.stop();
    FOffen = 0;
    FGeduldMs = 0;
    if (!FFaden)
        return;
    disconnect(FArbeiter, nullptr, this, nullptr);
    // The worker goes with the thread's end; the thread itself once it has ended.
    connect(FFaden, &QThread::finished, FFaden, &QObject::deleteLater);
    FFaden->quit();
    FFaden = nullptr;
    FArbeiter = nullptr;
}
