#pragma once

#include "plattform.h"

#include <QUrl>

// The desktop as the program sees it, except that opening a document or a
// web address only counts the request: no browser or viewer starts.
class StillePlattform : public Plattform {
public:
    int Dateien = 0;
    int Adressen = 0;

    void DateiOeffnen(const QString&) override { ++Dateien; }
    void AdresseOeffnen(const QUrl&) override { ++Adressen; }
};
