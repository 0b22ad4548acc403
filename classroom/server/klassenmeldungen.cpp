/*
 * Turns causes of server trouble and reasons for refusal into text for the user. A Serverfehler
 * picks a fixed sentence, ServerMeldung adds the raw words to it, and FrageFehler decides whether
 * the sentence or the raw words lead. Refusals take a path of their own, from the server's short
 * word to a phrase. Nothing here keeps state or asks the server.
 */
#include "klassenmeldungen.h"

#include "klassenregeln.h"

#include <QCoreApplication>

namespace {} // namespace

QString ServerfehlerText(Serverfehler art) {
    // There is no default branch, so a compiler that checks switches over enums can point out a
    // new Serverfehler without a sentence.
    switch (art) {
    case Serverfehler::Keiner:
        return {};
    case Serverfehler::NichtErreichbar:
        // The literal is also the key of its translation: a changed wording shows untranslated
        // until the translation files follow.
        return QCoreApplication::translate(
            "Klassenmeldungen", "Der Server der Schule ist nicht erreichbar. Prüfen Sie, ob dieser "
                                "Rechner im Netz der Schule ist; läuft der Server nicht, hilft die "
                                "Administration.");
    case Serverfehler::ZertifikatUnbekannt:
        //: sslrootcert and pg_service.conf are names of libpq's and stay as they are.
        return QCoreApplication::translate(
            "Klassenmeldungen",
            "Der Server der Schule weist sich mit einem Zertifikat aus, dem dieser "
            "Rechner nicht vertraut. Die Administration muss das Zertifikat der "
            "Schule eintragen (sslrootcert in pg_service.conf).");
    case Serverfehler::ZertifikatName:
        //: pg_service.conf is a file name and stays as it is.
        return QCoreApplication::translate(
            "Klassenmeldungen",
            "Das Zertifikat des Servers gilt nicht für den Namen, unter dem Tamblo "
            "ihn anspricht. Die Administration muss den Namen in pg_service.conf "
            "oder das Zertifikat berichtigen.");
    case Serverfehler::OhneTls:
        return QCoreApplication::translate(
            "Klassenmeldungen",
            "Der Server der Schule bietet keine verschlüsselte Verbindung an, und "
            "Tamblo verbindet sich nur verschlüsselt. Die Administration muss TLS "
            "auf dem Server einschalten.");
    case Serverfehler::KeinPasswort:
        //: ~/.pgpass is a file name and stays as it is.
        return QCoreApplication::translate(
            "Klassenmeldungen", "Für diese Anmeldung fehlt das Passwort: In ~/.pgpass steht keine "
                                "passende Zeile. Die Administration kann sie eintragen.");
    case Serverfehler::FalschesPasswort:
        //: ~/.pgpass is a file name and stays as it is.
        return QCoreApplication::translate(
            "Klassenmeldungen", "Der Server der Schule nimmt das Passwort nicht an. Prüfen Sie die "
                                "Zeile in ~/.pgpass, oder fragen Sie die Administration nach dem "
                                "richtigen Passwort.");
    case Serverfehler::Abgewiesen:
        //: tamblo-klassenraum-einrichten is a command and stays as it is.
        return QCoreApplication::translate(
            "Klassenmeldungen",
            "Der Server der Schule lässt diese Anmeldung nicht zu. Die "
            "Administration muss sie einrichten (tamblo-klassenraum-einrichten).");
    case Serverfehler::KeinRecht:
        return QCoreApplication::translate(
            "Klassenmeldungen", "Diese Anmeldung darf das auf dem Server der Schule nicht. Die "
                                "Administration kann ihr die Klasse zuordnen.");
    // The two schema cases need opposite remedies: here the server's schema is behind and the
    // administration updates it, in the next case the program is behind.
    case Serverfehler::SchemaAlt:
        //: „tamblo-klassenraum-einrichten“ is a command and stays as it is.
        return QCoreApplication::translate(
            "Klassenmeldungen", "Das Klassen-Lernstandsbuch auf dem Server ist älter als dieses "
                                "Programm. Die Administration bringt es mit "
                                "„tamblo-klassenraum-einrichten“ auf den neuen Stand.");
    case Serverfehler::SchemaNeu:
        return QCoreApplication::translate(
            "Klassenmeldungen", "Das Klassen-Lernstandsbuch auf dem Server ist neuer als dieses "
                                "Programm. Bitte installieren Sie die neue Version von Tamblo.");
    case Serverfehler::Sonstiges:
        return QCoreApplication::translate(
            "Klassenmeldungen", "Der Server der Schule hat die Frage nicht beantwortet.");
    }
    // Reached only by a value that is none of the enumerators above.
    return {};
}

QString ServerMeldung(Serverfehler art, const QString& roh) {
    const QString satz = ServerfehlerText(art);
    // Messages from libpq may run over several lines; only the first goes into the brackets. If
    // that one is blank, the sentence stands alone, even when more lines follow.
    const QString erste = roh.section(QLatin1Char('\n'), 0, 0).trimmed();
    // For a schema of the wrong age the sentence already says all there is to do, so the raw words
    // are left out.
    if (erste.isEmpty() || art == Serverfehler::SchemaAlt || art == Serverfehler::SchemaNeu)
        return satz;
    return satz + QStringLiteral(" (") + erste + QLatin1Char(')');
}

QString ServerMeldung(const TPgVerbindung& verbindung) {
    return ServerMeldung(verbindung.LetzteArt(), verbindung.LetzterFehler());
}

// The results are phrases without capital or full stop, to be set into a longer text. The
// comparison is exact, so a reason spelled differently falls through to the last line.
QString AbweisungText(const QString& grund) {
    if (grund == QLatin1String(Abweisung::Level))
        return QCoreApplication::translate("Klassenmeldungen", "ein Level, das es nicht gibt");
    // The server's bound depends on the level: at level 1 an invoice of 999 cents passes and 1000
    // is refused. A payment more than 1000 cents above the invoice is refused for this reason too.
    if (grund == QLatin1String(Abweisung::Betrag))
        return QCoreApplication::translate("Klassenmeldungen", "Beträge, die kein Level hat");
    // The upper limit is the server's clock plus five minutes, so a machine running slightly ahead
    // is not refused.
    if (grund == QLatin1String(Abweisung::Zeit))
        return QCoreApplication::translate("Klassenmeldungen",
                                           "eine Zeit vor 2020 oder in der Zukunft");
    // uebung_grund gives the same reason for a legeart outside 0 to 2, not only for a duration
    // below zero or above 86400000 ms.
    if (grund == QLatin1String(Abweisung::Dauer))
        return QCoreApplication::translate("Klassenmeldungen", "eine unmögliche Dauer");
    if (grund == QLatin1String(Abweisung::Stuecke))
        return QCoreApplication::translate("Klassenmeldungen",
                                           "Münzen und Scheine, die sich nicht lesen lassen");
    // This also covers a verdict that contradicts the difference, and fewest pieces that are not
    // what the server works out itself.
    if (grund == QLatin1String(Abweisung::Rueckgeld))
        return QCoreApplication::translate("Klassenmeldungen",
                                           "ein Rückgeld, das nicht zu Rechnung und Zahlung passt");
    // The server looks for the learner only once the exercise's own values have passed, so this
    // reason means that those were in order.
    if (grund == QLatin1String(Abweisung::Lernende))
        return QCoreApplication::translate("Klassenmeldungen",
                                           "ein Kind, das in keiner Klasse dieses Raums ist");
    //: %1 is the server's own word for the reason.
    return QCoreApplication::translate("Klassenmeldungen", "eine andere Regel (%1)").arg(grund);
}

QString FrageFehler(const TPgVerbindung& verbindung, const QString& roh) {
    // For Sonstiges the fixed sentence would only say that the question went unanswered, so the
    // server's words are returned whole, with all their lines. For other causes the sentence leads
    // and the first line of `roh` follows in brackets, except for the schema cases.
    return verbindung.LetzteArt() == Serverfehler::Sonstiges
               ? roh
               : ServerMeldung(verbindung.LetzteArt(), roh);
}
