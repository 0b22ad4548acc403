#include "klassentexte.h"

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
