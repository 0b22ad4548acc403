// Keeping and deleting: the teacher deletes a child of her class with every row of hers on the
// server, another teacher cannot; a room's machine drops the child's exercises still in its
// outbox when it next fetches the class list, and keeps everyone else's; the administration's
// clean-up removes what is older than the school years kept, and nothing newer.
#include "klassenabfrage.h"
#include "klassenliste.h"
#include "klassenlisteholen.h"
#include "klassenspeicher.h"
#include "klassentest.h"
#include "lernstandspeicher.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Klassentest;

namespace {

QString zahl(const char* sql, const QString& wert) {
    return AlsBesitzer(sql, TPgWerte().Text(wert));
}

// The exercises and sums of a learner of any class, as the owner counts them.
QString uebungenVon(const QString& name) {
    return zahl("SELECT count(*) FROM tamblo.uebungen u JOIN tamblo.lernende l ON"
                " l.id = u.lernende_id WHERE l.name = $1",
                name);
}
QString tageVon(const QString& name) {
    return zahl("SELECT count(*) FROM tamblo.tage t JOIN tamblo.lernende l ON"
                " l.id = t.lernende_id WHERE l.name = $1",
                name);
}

} // namespace

TEST_F(Klasse, LehrkraftLoeschtEinKindMitAllemUndDerRaumVergisstEs) {
    const QString klasse = QStringLiteral("Weg 4a");
    TrageEin(klasse, {QStringLiteral("Geht"), QStringLiteral("Bleibt")});
    TPgVerbindung raum(Server().Als("raum"));
    const std::vector<Uebungseintrag> geht = Zufaellige(QStringLiteral("Geht"), 25, 1);
    const std::vector<Uebungseintrag> bleibt = Zufaellige(QStringLiteral("Bleibt"), 5, 2);
    ASSERT_EQ(SendeUebungen(raum, StapelVon(klasse, geht), QStringLiteral("pc")).Ergebnis,
              Sendeergebnis::Gesendet);
    ASSERT_EQ(SendeUebungen(raum, StapelVon(klasse, bleibt), QStringLiteral("pc")).Ergebnis,
              Sendeergebnis::Gesendet);
    EXPECT_EQ(uebungenVon(QStringLiteral("Geht")), QStringLiteral("25"));
    EXPECT_NE(tageVon(QStringLiteral("Geht")), QStringLiteral("0"));

    // A room's machine still holds exercises of both in its outbox, the server being away.
    Raumrechner rechner;
    TLernstandSpeicher speicher(rechner.Datei());
    speicher.SchreibeInAusgang(klasse);
    ASSERT_EQ(speicher.SpeichereAlle(Zufaellige(QStringLiteral("Geht"), 3, 3)),
              Speicherergebnis::Gespeichert);
    ASSERT_EQ(speicher.SpeichereAlle(Zufaellige(QStringLiteral("Bleibt"), 2, 4)),
              Speicherergebnis::Gespeichert);
    TAusgang ausgang(rechner.Datei());
    ASSERT_EQ(ausgang.Wartend(), 5);

    // The other teacher may not; the class's teacher is told how many go first.
    TPgVerbindung andere(Server().Als("lehrerin2"));
    QString fehler;
    EXPECT_FALSE(LoescheLernende(andere, klasse, QStringLiteral("Geht"), &fehler));
    EXPECT_EQ(uebungenVon(QStringLiteral("Geht")), QStringLiteral("25"));
    TPgVerbindung lehrerin(Server().Als("lehrerin"));
    EXPECT_EQ(UebungenVon(lehrerin, klasse, QStringLiteral("Geht")), 25);
    EXPECT_EQ(UebungenVon(andere, klasse, QStringLiteral("Geht")), 0);
    EXPECT_EQ(LoescheLernende(lehrerin, klasse, QStringLiteral("Geht"), &fehler), 25)
        << qPrintable(fehler);
    EXPECT_EQ(uebungenVon(QStringLiteral("Geht")), QStringLiteral("0"));
    EXPECT_EQ(tageVon(QStringLiteral("Geht")), QStringLiteral("0"));
    EXPECT_EQ(zahl("SELECT count(*) FROM tamblo.lernende WHERE name = $1", QStringLiteral("Geht")),
              QStringLiteral("0"));
    EXPECT_EQ(uebungenVon(QStringLiteral("Bleibt")), QStringLiteral("5"));
    EXPECT_FALSE(LoescheLernende(lehrerin, klasse, QStringLiteral("Geht"), &fehler));

    // The next class list the machine fetches takes the child's rows out of its outbox.
    const auto listen = HoleKlassenliste(raum, {klasse, QStringLiteral("Nirgends")}, &fehler);
    ASSERT_TRUE(listen) << qPrintable(fehler);
    EXPECT_EQ(listen->Bekannt, QStringList{klasse});
    TKlassenlisteKopie kopie(rechner.Datei());
    ASSERT_TRUE(kopie.Ersetze({klasse, QStringLiteral("Nirgends")}, *listen));
    EXPECT_EQ(ausgang.Wartend(), 2);
    const auto gelesen = kopie.Lies({klasse});
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(*gelesen, (std::vector<Klassenmitglied>{{klasse, QStringLiteral("Bleibt")}}));
    QString unterschied;
    EXPECT_TRUE(SummenStimmen(&unterschied)) << qPrintable(unterschied);
}

// A class the server does not give the room (not assigned, or away from the list) leaves the
// machine's outbox alone: only a list the server gave whole says who is gone.
TEST_F(Klasse, UnbekannteKlasseLaesstDenAusgangStehen) {
    Raumrechner rechner;
    TLernstandSpeicher speicher(rechner.Datei());
    speicher.SchreibeInAusgang(QStringLiteral("Nicht zugeordnet"));
    ASSERT_EQ(speicher.SpeichereAlle(Zufaellige(QStringLiteral("Kim"), 3, 9)),
              Speicherergebnis::Gespeichert);
    TrageEin(QStringLiteral("Nicht zugeordnet"), {QStringLiteral("Kim")}, "lehrerin", "raum2");
    TPgVerbindung raum(Server().Als("raum"));
    QString fehler;
    const auto listen = HoleKlassenliste(raum, {QStringLiteral("Nicht zugeordnet")}, &fehler);
    ASSERT_TRUE(listen) << qPrintable(fehler);
    EXPECT_TRUE(listen->Bekannt.isEmpty());
    EXPECT_TRUE(listen->Mitglieder.empty());
    ASSERT_TRUE(
        TKlassenlisteKopie(rechner.Datei()).Ersetze({QStringLiteral("Nicht zugeordnet")}, *listen));
    EXPECT_EQ(TAusgang(rechner.Datei()).Wartend(), 3);
}

// Exercises are kept for the school years set after their own: the default keeps two, so on
// any day the first day of the school year two before the current one is the line.
TEST_F(Klasse, AufraeumenNachDenSchuljahren) {
    const QString klasse = QStringLiteral("Alt und neu");
    TrageEin(klasse, {QStringLiteral("Uli")});
    const QString grenze = AlsBesitzer("SELECT (extract(epoch FROM tamblo.aufbewahrungsgrenze())"
                                       " * 1000)::bigint");
    ASSERT_FALSE(grenze.isEmpty());
    // The line is the 1st of August, at midnight in Berlin, two or three years back.
    const QDateTime linie =
        QDateTime::fromMSecsSinceEpoch(grenze.toLongLong(), QTimeZone("Europe/Berlin"));
    EXPECT_EQ(linie.date().month(), 8);
    EXPECT_EQ(linie.date().day(), 1);
    EXPECT_EQ(linie.time(), QTime(0, 0));
    const QDate heute =
        QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("Europe/Berlin")).date();
    EXPECT_EQ(linie.date().year(), heute.year() - (heute.month() >= 8 ? 2 : 3));

    std::vector<Uebungseintrag> u = Zufaellige(QStringLiteral("Uli"), 4, 3);
    u[0].ZeitMs = grenze.toLongLong() - 1; // the last moment before the line
    u[1].ZeitMs = grenze.toLongLong() - 86'400'000LL * 400;
    u[2].ZeitMs = grenze.toLongLong(); // the first moment kept
    u[3].ZeitMs = QDateTime::currentMSecsSinceEpoch() - 1000;
    // Through the room's door: an exercise of 2020 or later is one a trainer could have made.
    TPgVerbindung raum(Server().Als("raum"));
    const Sendebericht b = SendeUebungen(raum, StapelVon(klasse, u), QStringLiteral("pc"));
    ASSERT_EQ(b.Ergebnis, Sendeergebnis::Gesendet);
    ASSERT_TRUE(b.Abweisungen.empty()) << qPrintable(b.Abweisungen.front().Grund);

    TPgVerbindung verwaltung(Server().Als("verwaltung"));
    ASSERT_TRUE(verwaltung.Verbinde());
    const PgAntwort weg = verwaltung.Fuehre("SELECT tamblo.aufraeumen()");
    ASSERT_TRUE(weg.Gut) << qPrintable(weg.Fehler);
    EXPECT_GE(weg.ZahlIn(0, 0), 2);
    const std::vector<Uebungseintrag> da = UebungenDerKlasse(klasse);
    ASSERT_EQ(da.size(), 2u);
    EXPECT_EQ(da[0].Kennung, u[2].Kennung);
    EXPECT_EQ(da[1].Kennung, u[3].Kennung);
    QString unterschied;
    EXPECT_TRUE(SummenStimmen(&unterschied)) << qPrintable(unterschied);

    // Keeping one more school year moves the line a year back; a teacher may not set it.
    ASSERT_TRUE(
        verwaltung.Fuehre("UPDATE tamblo.einstellungen SET aufbewahrung_schuljahre = 3").Gut);
    EXPECT_EQ(
        AlsBesitzer("SELECT (extract(epoch FROM tamblo.aufbewahrungsgrenze()) * 1000)::bigint"),
        QString::number(
            QDateTime(linie.date().addYears(-1), QTime(0, 0), QTimeZone("Europe/Berlin"))
                .toMSecsSinceEpoch()));
    ASSERT_TRUE(
        verwaltung.Fuehre("UPDATE tamblo.einstellungen SET aufbewahrung_schuljahre = 2").Gut);
    TPgVerbindung lehrerin(Server().Als("lehrerin"));
    ASSERT_TRUE(lehrerin.Verbinde());
    EXPECT_EQ(
        lehrerin.Fuehre("UPDATE tamblo.einstellungen SET aufbewahrung_schuljahre = 9").SqlState,
        QStringLiteral("42501"));
    EXPECT_EQ(lehrerin.Fuehre("SELECT tamblo.aufraeumen()").SqlState, QStringLiteral("42501"));
}
