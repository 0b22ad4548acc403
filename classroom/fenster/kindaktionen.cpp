#include "kindaktionen.h"

#include "auskunftmaler.h"
#include "dateiausgabe.h"
#include "klassenabfrage.h"
#include "klassencsv.h"
#include "klassenmeldungen.h"
#include "serverfaden.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace {

// What the server thread answers: whether it worked, the sentence to say, and the rows
// passed over.
struct Ergebnis {
    bool Gut = false;
    QString Meldung;
    qint64 Uebersprungen = 0;
};

QString gelesenText(qint64 uebersprungen) {
    if (uebersprungen <= 0)
        return {};
    //: After saving a child's data: %1 rows on the server made no sense and were left out.
    return QLatin1Char(' ') +
           QCoreApplication::translate(
               "TKindaktionen",
               "Einträge des Servers, die keinen Sinn ergaben und darin fehlen: %1.")
               .arg(uebersprungen);
}

} // namespace

TKindaktionen::TKindaktionen(TServerfaden* server, QWidget* fenster, Melden melde)
    : QObject(fenster), FServer(server), FFenster(fenster), FMelde(std::move(melde)) {}

void TKindaktionen::DatenSpeichern(const QString& klasse, const QString& name, const QString& art) {
    const QString endung = art.toLower();
    QString vorschlag = name + QLatin1Char(' ') + klasse;
    vorschlag.replace(QLatin1Char('/'), QLatin1Char('-'));
    //: The file name offered for a child's data: %1 the child and class ("Mia 4a"), %2 today
    //: (2027-01-04), %3 the extension ("csv", "pdf").
    vorschlag =
        tr("Daten von %1 %2.%3").arg(vorschlag, QDate::currentDate().toString(Qt::ISODate), endung);
    //: The save dialog's title; %1 is the child's name, %2 the file format (CSV, PDF).
    const QString titel = tr("Daten von %1 als %2 speichern").arg(name, art);
    //: The save dialog's filter: %1 the format (CSV, PDF), %2 its extension; "(*.%2)" stays.
    const QString filter = tr("%1-Dateien (*.%2)").arg(art, endung);
    WaehleZieldatei(FFenster, FLetzterOrdner, titel, vorschlag, filter, endung,
                    [this, klasse, name, titel](const QString& pfad) {
                        SchreibeDaten(klasse, name, pfad, [this, titel, pfad](bool gut) {
                            if (!gut)
                                //: %1 is the file's path.
                                ZeigeWarnung(FFenster, titel,
                                             tr("Die Datei „%1“ ließ sich nicht schreiben.")
                                                 .arg(QDir::toNativeSeparators(pfad)));
                        });
                    });
}

void TKindaktionen::SchreibeDaten(const QString& klasse, const QString& name, const QString& pfad,
                                  std::function<void(bool)> fertig) {
    //: Shown while the window waits for the school's server.
    FMelde(tr("Tamblo fragt den Server der Schule …"));
    const bool alsPdf = pfad.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
    FServer->Frage<Ergebnis>(
        [klasse, name, pfad, alsPdf](TPgVerbindung& server) {
            Ergebnis e;
            QString fehler;
            if (alsPdf) {
                std::vector<Uebungseintrag> alle;
                const bool gelesen = JedeUebungVon(
                    server, klasse, name,
                    [&](const Uebungseintrag& u) {
                        alle.push_back(u);
                        return true;
                    },
                    &e.Uebersprungen, &fehler);
                //: The PDF's title; %1 the child's name, %2 the class.
                e.Gut = gelesen &&
                        SchreibeA4Pdf(pfad, tr("Daten von %1, Klasse %2").arg(name, klasse),
                                      [&](QPagedPaintDevice& pdf) {
                                          return TAuskunftMaler(klasse, name, alle, e.Uebersprungen,
                                                                QDateTime::currentDateTime())
                                              .Male(pdf);
                                      });
            } else {
                e.Gut = SchreibeNurFuerMich(pfad, [&](QIODevice& datei) {
                    return SchreibeKlassenCsv(server, {{klasse, name}}, datei,
                                              Bytereihenfolge::MitMarke, &e.Uebersprungen, &fehler);
                });
            }
            if (!e.Gut && server.LetzteArt() != Serverfehler::Keiner && !fehler.isEmpty())
                e.Meldung = ServerMeldung(server.LetzteArt(), fehler);
            else if (e.Gut)
                //: %1 is the child's name, %2 the file's name.
                e.Meldung =
                    tr("Die Daten von %1 stehen in „%2“.").arg(name, QFileInfo(pfad).fileName()) +
                    gelesenText(e.Uebersprungen);
            return e;
        },
        [this, fertig = std::move(fertig)](Ergebnis e) {
            FMelde(e.Meldung);
            if (fertig)
                fertig(e.Gut);
        },
        6 * TServerfaden::StandardGeduldMs);
}

void TKindaktionen::Loeschen(const QString& klasse, const QString& name) {
    FMelde(tr("Tamblo fragt den Server der Schule …"));
    FServer->Frage<qint64>(
        [klasse, name](TPgVerbindung& server) { return UebungenVon(server, klasse, name); },
        [this, klasse, name](qint64 anzahl) {
            FMelde(QString());
            if (anzahl < 0) {
                //: %1 is the child's name.
                FMelde(tr("Wie viele Übungen %1 hat, lässt sich nicht lesen.").arg(name));
                return;
            }
            //: The question before deleting a child: %1 its name, %2 the class ("4a"), %3
            //: how many exercises go with it.
            const QString frage =
                anzahl == 1 ? tr("%1 aus der Klasse %2 mit der einen Übung vom Server der Schule "
                                 "löschen?")
                                  .arg(name, klasse)
                            : tr("%1 aus der Klasse %2 mit allen %3 Übungen vom Server der Schule "
                                 "löschen?")
                                  .arg(name, klasse)
                                  .arg(anzahl);
            auto* box = new QMessageBox(QMessageBox::Warning, tr("Kind löschen"), frage,
                                        QMessageBox::NoButton, FFenster);
            box->setAttribute(Qt::WA_DeleteOnClose);
            //: Under the question: what deleting means.
            box->setInformativeText(tr("Das lässt sich nicht rückgängig machen. Die Rechner "
                                       "der Räume vergessen die Übungen, die sie noch nicht "
                                       "geschickt haben."));
            //: The button that deletes the child.
            QPushButton* ja = box->addButton(tr("Löschen"), QMessageBox::DestructiveRole);
            ja->setObjectName(QStringLiteral("Loeschen"));
            QPushButton* nein = box->addButton(QMessageBox::Cancel);
            box->setDefaultButton(nein);
            box->setEscapeButton(nein);
            connect(box, &QMessageBox::finished, this, [this, box, ja, klasse, name] {
                if (box->clickedButton() == ja)
                    LoescheJetzt(klasse, name);
            });
            box->open();
        });
}

void TKindaktionen::LoescheJetzt(const QString& klasse, const QString& name) {
    FMelde(tr("Tamblo fragt den Server der Schule …"));
    using Antwort = std::pair<std::optional<qint64>, QString>;
    FServer->Frage<Antwort>(
        [klasse, name](TPgVerbindung& server) {
            Antwort a;
            QString fehler;
            a.first = LoescheLernende(server, klasse, name, &fehler);
            if (!a.first)
                a.second = server.IstVerbunden() && server.LetzteArt() == Serverfehler::Sonstiges
                               ? fehler
                               : ServerMeldung(server.LetzteArt(), fehler);
            return a;
        },
        [this, klasse, name](Antwort a) {
            if (!a.first) {
                //: %1 is the child's name, %2 the reason.
                FMelde(tr("%1 wurde nicht gelöscht: %2").arg(name, a.second));
                return;
            }
            //: %1 the child's name, %2 the class, %3 how many exercises went.
            FMelde(tr("%1 ist mit %3 Übungen aus der Klasse %2 gelöscht.")
                       .arg(name, klasse)
                       .arg(*a.first));
            emit Geloescht(klasse, name);
        });
}
