#include "klassentexte.h"

#include "klassenmeldungen.h"
#include "lernstandtexte.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

QStringList KlassenSpaltennamen() {
    return {
        //: A column of the class table: the learner's name.
        QCoreApplication::translate("Klassentexte", "Name"),
        //: A column of the class table: how many exercises.
        QCoreApplication::translate("Klassentexte", "Übungen"),
        //: A column of the class table: the share of exercises right.
        QCoreApplication::translate("Klassentexte", "Richtig"),
        //: A column of the class table: the share of right exercises given with the fewest
        //: pieces. A head of two words may wrap on paper.
        QCoreApplication::translate("Klassentexte", "Mit wenigsten Stücken"),
        //: A column of the class table: how many times too much change.
        QCoreApplication::translate("Klassentexte", "Zu viel"),
        //: A column of the class table: how many times too little change.
        QCoreApplication::translate("Klassentexte", "Zu wenig"),
        //: A column of the class table: the mean time an exercise took.
        QCoreApplication::translate("Klassentexte", "Zeit pro Übung"),
        //: A column of the class table: when the learner last practised.
        QCoreApplication::translate("Klassentexte", "Zuletzt geübt"),
    };
}

QStringList KlassenzeileTexte(const Klassenzeile& k) {
    const QLocale ort;
    return {
        k.Name,
        ort.toString(k.Beurteilt),
        ProzentText(int(k.Richtig), int(k.Beurteilt)),
        ProzentText(int(k.RichtigWenigste), int(k.Richtig)),
        ort.toString(k.ZuViel),
        ort.toString(k.ZuWenig),
        SekundenText(k.MittlereDauerMs(), k.Beurteilt == 0),
        k.ZuletztMs
            ? ort.toString(QDateTime::fromMSecsSinceEpoch(*k.ZuletztMs), QLocale::ShortFormat)
            //: In the column "Zuletzt geübt": the learner has never practised.
            : QCoreApplication::translate("Klassentexte", "noch nie"),

    };
}

std::vector<Klassenzeile> MitKlasseImNamen(std::vector<Klassenzeile> zeilen) {
    for (Klassenzeile& k : zeilen)
        //: A learner's name with the class after it, where several classes show at once.
        k.Name = QCoreApplication::translate("Klassentexte", "%1 (%2)").arg(k.Name, k.Klasse);
    return zeilen;
}

QString AlleKlassenText() {
    //: The choice of class that shows every class the teacher teaches at once.
    return QCoreApplication::translate("Klassentexte", "Alle meine Klassen");
}

QString KlassenspalteText() {
    //: A column of the class table: the school class ("4a").
    return QCoreApplication::translate("Klassentexte", "Klasse");
}

QString UnstimmigText(qint64 anzahl) {
    if (anzahl <= 0)
        return {};
    if (anzahl == 1)
        return QCoreApplication::translate("Klassentexte", "1 Übung auf dem Server ergibt keinen "
                                                           "Sinn und zählt nicht mit.");
    //: %1 is how many (2 or more).
    return QCoreApplication::translate("Klassentexte", "%1 Übungen auf dem Server ergeben keinen "
                                                       "Sinn und zählen nicht mit.")
        .arg(anzahl);
}

QString AbweisungenText(const std::vector<Abweisungszeile>& zeilen) {
    QStringList teile;
    for (const Abweisungszeile& z : zeilen) {
        if (z.Anzahl == 1) {
            //: One line about a refused exercise: %1 the machine's name, %2 the room's login,
            //: %3 why ("ein Level, das es nicht gibt").
            teile << QCoreApplication::translate("Klassentexte",
                                                 "Der Rechner „%1“ (Raum %2) hat eine Übung "
                                                 "geschickt, die der Server abwies: %3.")
                         .arg(z.Rechner, z.Raum, AbweisungText(z.Grund));
            continue;
        }
        //: One line about refused exercises: %1 the machine's name, %2 the room's login, %3
        //: how many (2 or more), %4 why ("ein Level, das es nicht gibt").
        teile << QCoreApplication::translate("Klassentexte",
                                             "Der Rechner „%1“ (Raum %2) hat %3 Übungen "
                                             "geschickt, die der Server abwies: %4.")
                     .arg(z.Rechner, z.Raum)
                     .arg(z.Anzahl)
                     .arg(AbweisungText(z.Grund));
    }
    return teile.join(QLatin1Char('\n'));
}
