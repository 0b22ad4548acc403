#include "klassenschreiber.h"

#include "klassensender.h"

TKlassenSchreiber::TKlassenSchreiber(const QString& datei, const Klassenraum& raum,
                                     const QString& klasse)
    : FSpeicher(datei), FSender(new TKlassenSender(datei, raum.Verbindungsparameter())) {
    FSpeicher.SchreibeInAusgang(klasse);
    FSender->moveToThread(&FFaden);
    QObject::connect(&FFaden, &QThread::finished, FSender, &QObject::deleteLater);
    FFaden.setObjectName(QStringLiteral("Klassensender"));
    FFaden.start(QThread::LowPriority);
    anstossen();
}

TKlassenSchreiber::~TKlassenSchreiber() {
    // A round waiting on the network ends within libpq's time-outs; what it
    // did not send stays in the outbox for the next start.
    FFaden.quit();
    FFaden.wait();
}

Schreibergebnis TKlassenSchreiber::Speichere(const Uebungseintrag& eintrag) {
    const Schreibergebnis ergebnis = AlsSchreibergebnis(FSpeicher.Speichere(eintrag));
    if (ergebnis == Schreibergebnis::Gespeichert)
        anstossen();
    return ergebnis;
}

void TKlassenSchreiber::anstossen() {
    QMetaObject::invokeMethod(FSender, &TKlassenSender::Anstossen, Qt::QueuedConnection);
}
