/*
 * Sets up the teacher's server connection and offers two ways to read classes through it: a window
 * run by Qt's event loop, or a CSV written straight to standard output. Both take their parameters
 * from Klassenserver. The CSV path blocks on its own connection and goes step by step, from schema
 * check to classes, learners and finally exercises; the first step that fails ends it with status
 * 1.
 */
#include "klassenstart.h"

#include "klassencsv.h"
#include "klassenfenster.h"
#include "klassenmeldungen.h"
#include "klassenraum.h"
#include "klassenschema.h"
#include "zentrieren.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QScreen>

#include <cstdio>

#include <optional>

PgParameter Klassenserver(const QString& dienst) {
    QString fehler;
    const std::optional<Klassenraum> raum = LiesKlassenraum(KlassenraumDatei(), &fehler);
    PgParameter p;
    if (!dienst.isEmpty())
        p.emplace_back("service", dienst.toUtf8());
    else if (raum)
        p.emplace_back("service", raum->Dienst.toUtf8());
    // The room's TLS mode holds even when `dienst` has overridden the room's service.
    p.emplace_back("sslmode", raum ? raum->Tls.toUtf8() : QByteArrayLiteral("verify-full"));
    // The window gives up on a question after TServerfaden::StandardGeduldMs, before libpq
    // would on connecting: a server that hangs is said the same way either way. A
    // connection on TCP whose server went away ends within the keepalives.
    p.emplace_back("connect_timeout", "10");
    MitLebenszeichen(p);
    p.emplace_back("application_name", "tamblo-lernstand");
    return p;
}

int KlassenfensterStarten(const QString& dienst,
                          const std::function<void(TKlassenfenster&)>& gebaut) {
    TKlassenfenster fenster(Klassenserver(dienst), QDate::currentDate());
    if (gebaut)
        gebaut(fenster);
    // Without a screen the pointer is null, and the window opens uncentred.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        AussenZentrieren(&fenster, s->availableGeometry());
    fenster.show();
    fenster.Neu();
    // The window lives on this stack frame, so it must outlast the event loop that exec() runs.
    return QApplication::exec();
}

int KlassenCsvAusgeben(const QString& dienst) {
    TPgVerbindung server(Klassenserver(dienst));
    // Returns 1 so that a failing step can print its reason and leave in one statement.
    const auto fehler = [](const QString& text) {
        std::fprintf(stderr, "tamblo-lernstand: %s\n", text.toLocal8Bit().constData());
        return 1;
    };
    if (const Serverfehler stand = SchemaPassend(server); stand != Serverfehler::Keiner)
        return fehler(ServerMeldung(stand, server.LetzterFehler()));
    QString grund;
    const std::optional<QStringList> klassen = MeineKlassen(server, &grund);
    // Without classes the table is not asked for, so the one check below covers both queries, with
    // `grund` from whichever failed.
    const std::optional<std::vector<Klassenzeile>> zeilen =
        klassen ? Klassentabelle(server, *klassen, QDate(), QDate(), &grund) : std::nullopt;
    if (!zeilen)
        return fehler(ServerMeldung(server.LetzteArt(), grund));
    std::vector<Klassenmitglied> lernende;
    for (const Klassenzeile& k : *zeilen)
        lernende.push_back({k.Klasse, k.Name});
    QFile aus;
    if (!aus.open(stdout, QIODevice::WriteOnly))
        return fehler(aus.errorString());
    qint64 uebersprungen = 0;
    // Serverfehler::Keiner here means the failure did not come from the server, so `grund` is
    // printed as it stands.
    if (!SchreibeKlassenCsv(server, lernende, aus, Bytereihenfolge::OhneMarke, &uebersprungen,
                            &grund))
        return fehler(server.LetzteArt() == Serverfehler::Keiner
                          ? grund
                          : ServerMeldung(server.LetzteArt(), grund));
    aus.flush();
    // Skipped rows are only reported: the 1 from `fehler` is dropped and the status stays 0.
    if (uebersprungen > 0)
        //: On the terminal after the class's CSV: %1 rows made no sense and were left out.
        fehler(QCoreApplication::translate("Klassenstart",
                                           "Einträge des Servers, die keinen "
                                           "Sinn ergaben und in der Datei fehlen: %1.")
                   .arg(uebersprungen));
    return 0;
}
