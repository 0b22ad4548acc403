#include "klassenstart.h"

#include "klassenfenster.h"
#include "klassenraum.h"
#include "zentrieren.h"

#include <QApplication>
#include <QDate>
#include <QScreen>

#include <optional>

PgParameter Klassenserver(const QString& dienst) {
    QString fehler;
    const std::optional<Klassenraum> raum = LiesKlassenraum(KlassenraumDatei(), &fehler);
    PgParameter p;
    if (!dienst.isEmpty())
        p.emplace_back("service", dienst.toUtf8());
    else if (raum)
        p.emplace_back("service", raum->Dienst.toUtf8());
    if (raum)
        p.emplace_back("sslmode", raum->Tls.toUtf8());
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
    if (const QScreen* s = QGuiApplication::primaryScreen())
        AussenZentrieren(&fenster, s->availableGeometry());
    fenster.show();
    fenster.Neu();
    return QApplication::exec();
}
