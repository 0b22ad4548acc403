#include "klassenlistecsv.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringDecoder>

namespace {

constexpr qsizetype LaengsterName = 200;

struct Zeile {
    int Nummer = 0;
    QStringList Felder;
    bool OffenesAnfuehrungszeichen = false;
};

// Splits the text into records of fields; a quoted field may span lines.
std::vector<Zeile> zerlege(const QString& text) {
    std::vector<Zeile> zeilen;
    Zeile z{1, {}, false};
    QString feld;
    bool inAnfuehrung = false;
    bool feldBegonnen = false;
    int nummer = 1;
    const auto feldZu = [&] {
        z.Felder << feld;
        feld.clear();
        feldBegonnen = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inAnfuehrung) {
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    feld += u'"';
                    ++i;
                } else {
                    inAnfuehrung = false;
                }
            } else {
                if (c == u'\n')
                    ++nummer;
                feld += c;
            }
            continue;
        }
        if (c == u'"' && !feldBegonnen && feld.trimmed().isEmpty()) {
            feld.clear();
            inAnfuehrung = true;
            feldBegonnen = true;
        } else if (c == u';') {
            feldZu();
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            feldZu();
            zeilen.push_back(z);
            ++nummer;
            z = Zeile{nummer, {}, false};
        } else {
            feld += c;
        }
    }
    if (inAnfuehrung)
        z.OffenesAnfuehrungszeichen = true;
    if (!feld.isEmpty() || !z.Felder.isEmpty() || inAnfuehrung) {
        feldZu();
        zeilen.push_back(z);
    }
    return zeilen;
}

bool leer(const Zeile& z) {
    for (const QString& f : z.Felder)
        if (!f.trimmed().isEmpty())
            return false;
    return true;
}

bool hatSteuerzeichen(const QString& s) {
    for (const QChar c : s)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return true;
    return false;
}

} // namespace

QString NamensSchluessel(const QString& name) {
    return name.normalized(QString::NormalizationForm_C).toCaseFolded();
}

KlassenlistenImport LiesKlassenlisteCsv(const QByteArray& daten) {
    KlassenlistenImport ergebnis;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(daten);
    if (utf8.hasError()) {
        //: A class list that is not UTF-8. „CSV UTF-8“ is the file type's name in spreadsheet
        //: programs: use the name the translated spreadsheet programs show.
        ergebnis.Fehler.push_back(
            {1, QCoreApplication::translate("Klassenlistecsv",
                                            "Die Datei ist nicht in UTF-8 geschrieben. Bitte als "
                                            "„CSV UTF-8“ speichern.")});
        return ergebnis;
    }
    struct Erster {
        int Zeile;
        QString Name;
    };
    QHash<QString, Erster> schonDa; // class + name key -> where it came first
    bool erste = true;
    for (const Zeile& z : zerlege(text.startsWith(QChar(0xfeff)) ? text.mid(1) : text)) {
        if (leer(z))
            continue;
        const auto fehler = [&](const QString& t) { ergebnis.Fehler.push_back({z.Nummer, t}); };
        if (z.OffenesAnfuehrungszeichen) {
            //: A line of a class list: a quotation mark (") is not closed.
            fehler(QCoreApplication::translate("Klassenlistecsv",
                                               "Ein Anführungszeichen wird nicht geschlossen."));
            continue;
        }
        const QString name = z.Felder.value(0).trimmed().normalized(QString::NormalizationForm_C);
        const QString klasse = z.Felder.value(1).trimmed().normalized(QString::NormalizationForm_C);
        if (erste && z.Felder.size() == 2 &&
            name.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0 &&
            klasse.compare(QLatin1String("Klasse"), Qt::CaseInsensitive) == 0) {
            erste = false;
            continue;
        }
        erste = false;
        if (z.Felder.size() < 2) {
            //: A line of a class list without a class. „Name;Klasse“ shows a line's form: a
            //: learner's name, a semicolon, the school class.
            fehler(QCoreApplication::translate(
                "Klassenlistecsv", "Es fehlt die Klasse. Jede Zeile lautet „Name;Klasse“."));
        } else if (z.Felder.size() > 2) {
            //: A line of a class list: %1 is how many fields it has (3 or more).
            fehler(QCoreApplication::translate("Klassenlistecsv",
                                               "Die Zeile hat %1 Felder statt zwei. Ein Name mit "
                                               "Semikolon gehört in Anführungszeichen.")
                       .arg(z.Felder.size()));
        } else if (name.isEmpty()) {
            fehler(QCoreApplication::translate("Klassenlistecsv", "Der Name ist leer."));
        } else if (klasse.isEmpty()) {
            //: The school class ("4a") of a line is empty.
            fehler(QCoreApplication::translate("Klassenlistecsv", "Die Klasse ist leer."));
        } else if (name.size() > LaengsterName || klasse.size() > LaengsterName) {
            //: %1 is the most characters a name or class may have.
            fehler(QCoreApplication::translate("Klassenlistecsv",
                                               "Name oder Klasse ist länger als %1 Zeichen.")
                       .arg(LaengsterName));
        } else if (hatSteuerzeichen(name) || hatSteuerzeichen(klasse)) {
            fehler(QCoreApplication::translate("Klassenlistecsv",
                                               "Name oder Klasse enthält einen Zeilenumbruch oder "
                                               "ein unsichtbares Steuerzeichen."));
        } else {
            const QString schluessel = klasse + QChar(0) + NamensSchluessel(name);
            if (const auto it = schonDa.constFind(schluessel); it != schonDa.constEnd()) {
                if (it->Name == name) {
                    //: A name twice in a class list: %1 is the name, %2 the class ("4a"), %3
                    //: the number of the line it stood in first.
                    fehler(QCoreApplication::translate("Klassenlistecsv",
                                                       "„%1“ in %2 steht schon in Zeile %3.")
                               .arg(name, klasse)
                               .arg(it->Zeile));
                } else {
                    //: Two names of a class that differ only in upper and lower case: %1 is
                    //: this line's, %2 the class ("4a"), %3 the other one, %4 its line.
                    fehler(QCoreApplication::translate(
                               "Klassenlistecsv",
                               "„%1“ in %2 unterscheidet sich von „%3“ aus Zeile %4 nur in "
                               "Groß- und Kleinschreibung.")
                               .arg(name, klasse, it->Name)
                               .arg(it->Zeile));
                }
            } else {
                schonDa.insert(schluessel, {z.Nummer, name});
                ergebnis.Mitglieder.push_back({klasse, name});
                ergebnis.Zeilen.push_back(z.Nummer);
            }
        }
    }
    return ergebnis;
}
