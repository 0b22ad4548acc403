#pragma once

#include <QString>

class QMessageBox;
class QWidget;

// A warning with one OK button, shown over `eltern` and answered later: the box is
// open when this returns, and deletes itself once closed (its `finished` says when).
QMessageBox* WarnungZeigen(QWidget* eltern, const QString& titel, const QString& text);
