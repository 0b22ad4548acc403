#include "klassenraumstart.h"

#include "datenordner.h"
#include "klassenraummodul.h"
#include "modulzugang.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QThread>

#include <memory>

namespace {

// The chooser's answer when the module could not be used.
constexpr int OhneModul = 2;

QString nurAufDiesemRechner() {
    return QCoreApplication::translate("Klassenraumstart",
                                       "Tamblo speichert die Übungen nur auf diesem Rechner.");
}

QString modulText(const Modulzugang& modul, const char* name) {
    const QString teil = QString::fromLatin1(name);
    return modul.Stand == Modulstand::AndereVersion
               //: %1 is the module's file name, %2 the version it was made for.
               ? QCoreApplication::translate("Klassenraumstart",
                                             "Ein Teil von Tamblo (%1) gehört zu einer anderen "
                                             "Version (%2). Tamblo speichert die Übungen nur "
                                             "auf diesem Rechner.")
                     .arg(teil, modul.Gefunden)
               : QCoreApplication::translate("Klassenraumstart",
                                             "Ein Teil von Tamblo fehlt (%1). Tamblo speichert "
                                             "die Übungen nur auf diesem Rechner.")
                     .arg(teil);
}

QMessageBox* warnung(const QString& text) {
    auto* box =
        new QMessageBox(QMessageBox::Warning, QStringLiteral("Tamblo"), text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

// Runs `dann` once, after the watched window's first paint has returned.
class TErstesBild : public QObject {
public:
    TErstesBild(QWidget* fenster, std::function<void()> dann)
        : QObject(fenster), FDann(std::move(dann)) {
        fenster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* ziel, QEvent* e) override {
        if (e->type() == QEvent::Paint && FDann) {
            ziel->removeEventFilter(this);
            QMetaObject::invokeMethod(this, std::move(FDann), Qt::QueuedConnection);
            FDann = nullptr;
        }
        return false;
    }

private:
    std::function<void()> FDann;
};

// Hands `tun` to the chooser's thread, for as long as the chooser lives.
void imFenster(const QPointer<QWidget>& ziel, Klassenwahlfenster* wahl,
               std::function<void(Klassenwahlfenster&)> tun) {
    QMetaObject::invokeMethod(
        qApp,
        [ziel, wahl, tun = std::move(tun)] {
            if (ziel)
                tun(*wahl);
        },
        Qt::QueuedConnection);
}

} // namespace

bool RaumOeffnen(const QString& datei, std::function<void()> gezeigt,
                 std::function<void(Raumstart, const Raumwahl&)> fertig) {
    QString fehler;
    const std::optional<Klassenraum> raum = LiesKlassenraum(KlassenraumDatei(), &fehler);
    if (!raum) {
        // Before any window of the trainer's: a dialog of its own is fine here.
        if (!fehler.isEmpty())
            warnung(fehler + QStringLiteral("\n\n") + nurAufDiesemRechner())->exec();
        return false;
    }
    // The chooser's own module is small and loads at once; the other one, with libpq, loads
    // on a thread while the chooser is drawn.
    const Modulzugang waehler = ModulFunktion(ProgrammModul(QString::fromLatin1(KlassenwahlModul)),
                                              KlassenraumSchnittstelle, KlassenwahlFunktion);
    const auto machen = reinterpret_cast<KlassenwahlMachen>(waehler.Funktion);
    if (!machen) {
        warnung(modulText(waehler, KlassenwahlModul))->exec();
        return false;
    }
    Klassenwahlfenster* wahl = machen(raum->Klassen);
    auto* dialog = qobject_cast<QDialog*>(wahl->Fenster());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (gezeigt)
        new TErstesBild(dialog, std::move(gezeigt));
    auto grund = std::make_shared<QString>();
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [wahl, raum = *raum, grund, fertig = std::move(fertig)](int ergebnis) {
                         if (ergebnis == OhneModul) {
                             QMessageBox* box = warnung(*grund);
                             QObject::connect(box, &QMessageBox::finished, qApp,
                                              [fertig] { fertig(Raumstart::OhneRaum, {}); });
                             box->open();
                         } else if (ergebnis == QDialog::Accepted) {
                             fertig(Raumstart::Gewaehlt, {raum, wahl->Klasse(), wahl->Name()});
                         } else {
                             fertig(Raumstart::Beendet, {});
                         }
                     });

    // The module is loaded, and the lists are read and fetched, while the chooser is drawn.
    const QPointer<QWidget> ziel(dialog);
    QThread* faden = QThread::create([raum = *raum, datei, ziel, wahl, grund] {
        // Kept loaded for the run: the writer comes from the same module later.
        const Modulzugang modul =
            ModulFunktion(ProgrammModul(QString::fromLatin1(KlassenraumModul)),
                          KlassenraumSchnittstelle, KlassenlistenFunktion);
        const auto holen = reinterpret_cast<KlassenlistenHolen>(modul.Funktion);
        if (!holen) {
            imFenster(ziel, wahl,
                      [grund, text = modulText(modul, KlassenraumModul)](Klassenwahlfenster& w) {
                          *grund = text;
                          qobject_cast<QDialog*>(w.Fenster())->done(OhneModul);
                      });
            return;
        }
        holen(
            raum, datei,
            [ziel, wahl](std::vector<Klassenmitglied> liste) {
                imFenster(ziel, wahl, [liste = std::move(liste)](Klassenwahlfenster& w) {
                    w.ZeigeListe(liste, false);
                });
            },
            [ziel, wahl](std::vector<Klassenmitglied> liste) {
                imFenster(ziel, wahl, [liste = std::move(liste)](Klassenwahlfenster& w) {
                    w.ZeigeListe(liste, true);
                });
            },
            [ziel, wahl](QString warum) {
                imFenster(ziel, wahl, [warum](Klassenwahlfenster& w) { w.ServerWeg(warum); });
            });
    });
    QObject::connect(faden, &QThread::finished, faden, &QObject::deleteLater);
    // The program does not end under a question still on its way; libpq gives up within
    // its connect_timeout.
    const QPointer<QThread> laeuft(faden);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, faden, [laeuft] {
        if (laeuft)
            laeuft->wait();
    });
    dialog->show();
    faden->start();
    return true;
}
