/*
 * Saves exports through QSaveFile and opens the dialogs that go with them. SchreibeA4Pdf puts a
 * PDF writer on the device that SchreibeNurFuerMich opens, so a PDF is written and replaced like
 * any other export. The dialogs do not block; a chosen path arrives later through the callback.
 */
#include "dateiausgabe.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>

bool SchreibeNurFuerMich(const QString& pfad, const std::function<bool(QIODevice&)>& schreibe) {
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    // Comes before the content, so that the narrow permissions apply while it is being written.
    datei.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!schreibe(datei)) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
}

bool SchreibeA4Pdf(const QString& pfad, const QString& titel,
                   const std::function<bool(QPagedPaintDevice&)>& male) {
    return SchreibeNurFuerMich(pfad, [&](QIODevice& datei) {
        // The writer is destroyed when this lambda returns, before commit() runs, and so is done
        // with the device by then.
        QPdfWriter pdf(&datei);
        pdf.setResolution(96);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        pdf.setTitle(titel);
        pdf.setCreator(QStringLiteral("Tamblo"));
        return male(pdf);
    });
}

void WaehleZieldatei(QWidget* fenster, QString& ordner, const QString& titel,
                     const QString& vorschlag, const QString& filter, const QString& endung,
                     std::function<void(const QString&)> dann) {
    if (ordner.isEmpty()) {
        const QString dokumente =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        ordner = QFileInfo(dokumente).isDir() ? dokumente : QDir::homePath();
    }
    auto* d = new QFileDialog(fenster, titel, QDir(ordner).filePath(vorschlag), filter);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setAcceptMode(QFileDialog::AcceptSave);
    d->setFileMode(QFileDialog::AnyFile);
    d->setDefaultSuffix(endung);
    // `ordner` is captured by reference and changed after this function has returned, so the
    // caller's string must live as long as `fenster`, whose destruction ends the connection.
    QObject::connect(d, &QFileDialog::fileSelected, fenster,
                     [&ordner, dann = std::move(dann)](const QString& pfad) {
                         if (pfad.isEmpty())
                             return;
                         ordner = QFileInfo(pfad).absolutePath();
                         dann(pfad);
                     });
    d->open();
}

void ZeigeWarnung(QWidget* fenster, const QString& titel, const QString& text) {
    auto* m = new QMessageBox(QMessageBox::Warning, titel, text, QMessageBox::Ok, fenster);
    m->setAttribute(Qt::WA_DeleteOnClose);
    m->open();
}
