// The module a room's trainer loads (klassenraummodul.h): the chooser "Wer übt?"
// and the writer that sends each exercise to the class server.
#include "klassenlisteholen.h"
#include "klassenraummodul.h"
#include "klassenschreiber.h"
#include "klassenwahl.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

extern "C" Q_DECL_EXPORT bool tamblo_klassenwahl(const Klassenraum& raum, const QString& datei,
                                                 QString* klasse, QString* name) {
    TKlassenwahl wahl(raum.Klassen);
    {
        TKlassenlisteKopie kopie(datei);
        const auto liste = kopie.Lies(raum.Klassen);
        if (liste && !liste->empty())
            wahl.ZeigeListe(*liste, TKlassenwahl::Quelle::Kopie);
    }
    // The server is asked on a thread of its own, so the dialog is there at
    // once; its answer replaces the copy, in the dialog and in the file. A
    // thread still waiting when the dialog closes ends by itself.
    QPointer<TKlassenwahl> ziel(&wahl);
    QThread* faden = QThread::create([raum, datei, ziel] {
        TPgVerbindung server(raum.Verbindungsparameter());
        QString fehler;
        const auto listen = HoleKlassenliste(server, raum.Klassen, &fehler);
        if (listen)
            TKlassenlisteKopie(datei).Ersetze(raum.Klassen, listen->Mitglieder, listen->Bekannt);
        const std::optional<std::vector<Klassenmitglied>> liste =
            listen ? std::optional(listen->Mitglieder) : std::nullopt;
        QMetaObject::invokeMethod(
            qApp,
            [ziel, liste] {
                if (!ziel)
                    return;
                if (liste)
                    ziel->ZeigeListe(*liste, TKlassenwahl::Quelle::Server);
                else
                    ziel->ServerWeg();
            },
            Qt::QueuedConnection);
    });
    QObject::connect(faden, &QThread::finished, faden, &QObject::deleteLater);
    const QPointer<QThread> laeuft(faden);
    faden->start();
    if (wahl.exec() != QDialog::Accepted) {
        // The program ends now: the question to the server may not outlive it.
        // libpq gives up within its connect_timeout.
        if (laeuft)
            laeuft->wait();
        return false;
    }
    // Still asking while the child practises: the program does not end under its feet.
    if (laeuft)
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, faden, [laeuft] {
            if (laeuft)
                laeuft->wait();
        });
    *klasse = wahl.Klasse();
    *name = wahl.Name();
    return true;
}

extern "C" Q_DECL_EXPORT const char* tamblo_modul_schnittstelle() {
    return KlassenraumSchnittstelle;
}

extern "C" Q_DECL_EXPORT TLernstandSchreiber*
tamblo_klassen_schreiber(const QString& datei, const Klassenraum& raum, const QString& klasse) {
    return new TKlassenSchreiber(datei, raum, klasse);
}
