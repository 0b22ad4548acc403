// What sits in a class: the teacher's estimate of each child, counted from the server's rows,
// is the one the child's own record counts; the skills the children are learning and miss come
// first; the teacher's choice of aimed practice reaches the room's machine and is the
// learner's unless she chose herself.
#include "klassenkoennen.h"
#include "klassenliste.h"
#include "klassenlisteholen.h"
#include "klassenspeicher.h"
#include "klassentest.h"
#include "lernstandspeicher.h"

#include <gtest/gtest.h>

using namespace Klassentest;

TEST_F(Klasse, KoennenDerKlasseWieImEigenenLernstand) {
    const QString klasse = QStringLiteral("Sitzt 4c");
    const QString ada = QStringLiteral("Ada"), ben = QStringLiteral("Ben");
    TrageEin(klasse, {ada, ben});
    std::vector<Uebungseintrag> uebungen = Zufaellige(ada, 60, 37);
    // Repeats after "So geht's" are kept and not counted.
    for (std::size_t i : {3u, 4u, 20u})
        uebungen[i].Wiederholung = true;
    Raumrechner rechner;
    TLernstandSpeicher eigen(rechner.Datei());
    ASSERT_EQ(eigen.SpeichereAlle(uebungen), Speicherergebnis::Gespeichert);
    TPgVerbindung raum(Server().Als("raum"));
    ASSERT_EQ(SendeUebungen(raum, StapelVon(klasse, uebungen), QStringLiteral("pc")).Ergebnis,
              Sendeergebnis::Gesendet);
    EXPECT_EQ(AlsBesitzer("SELECT count(*) FROM tamblo.uebungen u JOIN tamblo.lernende l ON"
                          " l.id = u.lernende_id WHERE l.name = $1 AND u.wiederholung",
                          TPgWerte().Text(ada)),
              QStringLiteral("3"));

    TPgVerbindung lehrerin(Server().Als("lehrerin"));
    QString fehler;
    qint64 uebersprungen = 0;
    const auto kinder =
        KoennenDerKlasse(lehrerin, {{klasse, ada}, {klasse, ben}}, &uebersprungen, &fehler);
    ASSERT_TRUE(kinder) << qPrintable(fehler);
    ASSERT_EQ(kinder->size(), 2u);
    const std::optional<Lernziel> eigenes = eigen.LiesLernziel(ada);
    ASSERT_TRUE(eigenes);
    EXPECT_GT(eigenes->Koennen.Uebungen, 0);
    EXPECT_EQ((*kinder)[0].Stand, eigenes->Koennen);
    EXPECT_EQ((*kinder)[1].Stand, Koennensstand{});
    EXPECT_EQ(uebersprungen, 0);

    // Another teacher's login sees no exercise of the class: nothing counted.
    TPgVerbindung andere(Server().Als("lehrerin2"));
    const auto fremd = KoennenDerKlasse(andere, {{klasse, ada}}, nullptr, &fehler);
    ASSERT_TRUE(fremd) << qPrintable(fehler);
    EXPECT_EQ((*fremd)[0].Stand, Koennensstand{});
}

TEST(Schwaechen, WasGelerntWirdZuerstUndDieSchwaechstenVorn) {
    const auto stand = [](std::initializer_list<std::pair<Faehigkeit, double>> werte) {
        Koennensstand s;
        for (const auto& [f, w] : werte) {
            s[f].Wahrscheinlichkeit = w;
            s[f].Richtig = 5;
        }
        return s;
    };
    const QString k = QStringLiteral("4a");
    const std::vector<Kindkoennen> kinder = {
        {{k, QStringLiteral("Ada")},
         stand({{Faehigkeit::Cent, 0.95},
                {Faehigkeit::Zehner, 0.5},
                {Faehigkeit::Euro, 0.95},
                {Faehigkeit::Schein, 0.95},
                {Faehigkeit::Rund, 0.95},
                {Faehigkeit::Wenigste, 0.95}})},
        // Never answered in anything: the start of the estimate, last among those still learning.
        {{k, QStringLiteral("Ben")}, {}},
        {{k, QStringLiteral("Cem")},
         stand({{Faehigkeit::Cent, 0.6},
                {Faehigkeit::Zehner, 0.3},
                {Faehigkeit::Euro, 0.95},
                {Faehigkeit::Schein, 0.95},
                {Faehigkeit::Rund, 0.95},
                {Faehigkeit::Wenigste, 0.95}})},
    };
    const std::vector<Klassenschwaeche> s = Schwaechen(kinder);
    ASSERT_EQ(s.size(), std::size_t(AnzahlFaehigkeiten));
    // Zehner sits in nobody, Cent in Ada only, the rest in Ada and Cem.
    EXPECT_EQ(s[0], (Klassenschwaeche{Faehigkeit::Zehner, 0, {2, 0, 1}}));
    EXPECT_EQ(s[1], (Klassenschwaeche{Faehigkeit::Cent, 1, {2, 1}}));
    for (std::size_t i = 2; i < s.size(); ++i) {
        EXPECT_EQ(s[i].Sitzt, 2);
        EXPECT_EQ(s[i].Noch, std::vector<std::size_t>{1});
    }
    EXPECT_EQ(s[2].Art, Faehigkeit::Euro); // the skills' order among equals
    EXPECT_EQ(s[5].Art, Faehigkeit::Wenigste);
    EXPECT_TRUE(Schwaechen({}).front().Noch.empty());

    // A skill nobody met yet (Euro: not sitting in any of the three) comes after one a child
    // is learning (Cent: sitting in Ada, not in Cem, and Ben never met it).
    Koennensstand ada, cem;
    for (Faehigkeit f : AlleFaehigkeiten)
        if (f != Faehigkeit::Euro) {
            ada[f] = {0.95, 5, 0, 0, 0};
            cem[f] = {0.95, 5, 0, 0, 0};
        }
    cem[Faehigkeit::Cent] = {0.5, 2, 3, 0, 0};
    const std::vector<Klassenschwaeche> t =
        Schwaechen({{{k, QStringLiteral("Ada")}, ada},
                    {{k, QStringLiteral("Ben")}, stand({{Faehigkeit::Zehner, 0.95}})},
                    {{k, QStringLiteral("Cem")}, cem}});
    EXPECT_EQ(t[0], (Klassenschwaeche{Faehigkeit::Cent, 1, {2, 1}}));
    EXPECT_EQ(t[1], (Klassenschwaeche{Faehigkeit::Euro, 0, {0, 1, 2}}));
}

TEST_F(Klasse, GezieltFuerDieKlasseBisZumRaum) {
    const QString klasse = QStringLiteral("Ziel 4d");
    const QString mia = QStringLiteral("Mia"), tom = QStringLiteral("Tom");
    TrageEin(klasse, {mia, tom});
    TPgVerbindung lehrerin(Server().Als("lehrerin"));
    TPgVerbindung andere(Server().Als("lehrerin2"));
    QString fehler;
    EXPECT_EQ(KlasseGezielt(lehrerin, klasse, &fehler), false) << qPrintable(fehler);
    EXPECT_EQ(KlasseGezielt(andere, klasse, &fehler), std::nullopt);
    EXPECT_FALSE(SetzeKlasseGezielt(andere, klasse, true, &fehler));
    EXPECT_TRUE(fehler.contains(QLatin1String("not taught"))) << qPrintable(fehler);
    ASSERT_TRUE(SetzeKlasseGezielt(lehrerin, klasse, true, &fehler)) << qPrintable(fehler);
    EXPECT_EQ(KlasseGezielt(lehrerin, klasse, &fehler), true);

    // The room's machine learns it with the class list and keeps it for a server away.
    Raumrechner rechner;
    TLernstandSpeicher speicher(rechner.Datei());
    ASSERT_TRUE(speicher.SetzeGezielt(tom, false)); // Tom chose himself
    TPgVerbindung raum(Server().Als("raum"));
    const auto listen = HoleKlassenliste(raum, {klasse}, &fehler);
    ASSERT_TRUE(listen) << qPrintable(fehler);
    EXPECT_EQ(listen->Gezielt, QStringList{klasse});
    ASSERT_TRUE(TKlassenlisteKopie(rechner.Datei()).Ersetze({klasse}, *listen));
    const auto gezielt = [&](const QString& name) {
        const std::optional<Lernziel> z = speicher.LiesLernziel(name);
        return z ? z->Gezielt : std::optional<bool>(std::nullopt);
    };
    EXPECT_EQ(gezielt(mia), true);  // never practised on this machine: the class's choice
    EXPECT_EQ(gezielt(tom), false); // his own
    EXPECT_EQ(gezielt(QStringLiteral("Nicht in der Liste")), std::nullopt);

    ASSERT_TRUE(SetzeKlasseGezielt(lehrerin, klasse, false, &fehler));
    const auto spaeter = HoleKlassenliste(raum, {klasse}, &fehler);
    ASSERT_TRUE(spaeter);
    EXPECT_TRUE(spaeter->Gezielt.isEmpty());
    ASSERT_TRUE(TKlassenlisteKopie(rechner.Datei()).Ersetze({klasse}, *spaeter));
    EXPECT_EQ(gezielt(mia), false);
}
