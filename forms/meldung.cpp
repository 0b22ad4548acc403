#include "meldung.h"

#include "eingabetaste.h"

#include <QMessageBox>
#include <QPushButton>

void WarnungZeigen(QWidget* eltern, const QString& titel, const QString& text) {
    QMessageBox box(QMessageBox::Warning, titel, text, QMessageBox::NoButton, eltern);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    EingabetasteDrueckt(ok);
    box.exec();
}
