#pragma once

#include <QString>

class QWidget;

// A warning with one button "OK", modal to `eltern`: Enter and Escape both press it. Returns
// when it is answered.
void WarnungZeigen(QWidget* eltern, const QString& titel, const QString& text);
