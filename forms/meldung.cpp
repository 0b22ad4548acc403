/*
 * Builds a warning box that does not block its caller: it opens window-modal over `eltern`, and
 * Enter and Escape both count as pressing OK.
 */
#include "meldung.h"

#include "eingabetaste.h"

#include <QMessageBox>
#include <QPushButton>

QMessageBox* WarnungZeigen(QWidget* eltern, const QString& titel, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Warning, titel, text, QMessageBox::NoButton, eltern);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* ok = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    EingabetasteDrueckt(ok);
    box->open();
    return box;
}
