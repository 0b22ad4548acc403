#pragma once

#include <QString>

// Where the learner's record lies by default: lernstand.sqlite in the application's
// writable data folder (~/.local/share/tamblo/ for the application "tamblo", or below
// XDG_DATA_HOME when that is set). Qt Core only.
QString LernstandStandardDatei();
