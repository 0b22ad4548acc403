#include "lernstandvomserver.h"

#include "klassenabfrage.h"
#include "lernstandfenster.h"
#include "lernstandspeicher.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

// Keeps the copy's folder as long as the window that reads it.
class TKopieOrdner : public QObject {
public:
    TKopieOrdner(std::shared_ptr<QTemporaryDir> ordner, QObject* fenster)
        : QObject(fenster), FOrdner(std::move(ordner)) {}

private:
    std::shared_ptr<QTemporaryDir> FOrdner;
};

std::shared_ptr<QTemporaryDir> neuerOrdner() {
    // The session's runtime folder (a memory file system, the user's alone) where the desktop
    // has one; without one, Qt would only warn and make one below /tmp.
    const QString basis = qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")
                              ? QDir::tempPath()
                              : QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    auto ordner = std::make_shared<QTemporaryDir>(basis + QStringLiteral("/tamblo-klasse-XXXXXX"));
    if (!ordner->isValid())
        return nullptr;
    return ordner;
}

// Copies the learner's exercises into the record file, a few thousand to a transaction.
bool kopiere(TPgVerbindung& lehrkraft, const QString& klasse, const QString& lernender,
             const QString& datei, qint64* uebersprungen, QString* fehler) {
    TLernstandSpeicher speicher(datei);
    if (!speicher.Oeffne()) {
        *fehler = speicher.NimmMeldung();
        return false;
    }
    std::vector<Uebungseintrag> stapel;
    const auto schreibe = [&] {
        const bool gut = speicher.SpeichereAlle(stapel) == Speicherergebnis::Gespeichert;
        stapel.clear();
        if (!gut)
            *fehler = speicher.NimmMeldung();
        return gut;
    };
    const bool gelesen = JedeUebungVon(
        lehrkraft, klasse, lernender,
        [&](const Uebungseintrag& e) {
            stapel.push_back(e);
            return stapel.size() < 5000 || schreibe();
        },
        uebersprungen, fehler);
    return gelesen && schreibe();
}

} // namespace

Lernstandkopie KopiereLernstand(TPgVerbindung& lehrkraft, const QString& klasse,
                                const QString& lernender) {
    Lernstandkopie kopie;
    std::shared_ptr<QTemporaryDir> ordner = neuerOrdner();
    if (!ordner) {
        //: The learner's record is copied from the school's server into a folder of the
        //: teacher's computer; that folder could not be made.
        kopie.Fehler = QCoreApplication::translate(
            "Lernstandvomserver", "Für die Kopie des Lernstands ließ sich kein Ordner anlegen.");
        return kopie;
    }
    if (kopiere(lehrkraft, klasse, lernender, ordner->filePath(QStringLiteral("lernstand.sqlite")),
                &kopie.Uebersprungen, &kopie.Fehler)) {
        kopie.Ordner = std::move(ordner);
        kopie.Fehler.clear();
    } else if (kopie.Fehler.isEmpty()) {
        kopie.Fehler = QCoreApplication::translate("Lernstandvomserver",
                                                   "Der Lernstand ließ sich nicht lesen.");
    }
    return kopie;
}

TLernstandFenster* LernstandSeite(const Lernstandkopie& kopie, const QString& klasse,
                                  const QString& lernender, QDate heute, QWidget* eltern,
                                  QString* fehler) {
    if (!kopie.Ordner) {
        if (fehler)
            *fehler = kopie.Fehler;
        return nullptr;
    }
    const QString datei = kopie.Ordner->filePath(QStringLiteral("lernstand.sqlite"));
    auto* fenster = new TLernstandFenster(datei, lernender, heute, eltern);
    fenster->setWindowFlag(Qt::Window);
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    //: The title of one learner's window opened from the class window: %1 is the
    //: learner's name, %2 the class's name ("4a").
    fenster->setWindowTitle(
        QCoreApplication::translate("Lernstandvomserver", "Lernstand von %1, Klasse %2 – Tamblo")
            .arg(lernender, klasse));
    // The server's record is the class's; this page only reads it.
    fenster->LoeschenKnopf->hide();
    new TKopieOrdner(kopie.Ordner, fenster);
    return fenster;
}
