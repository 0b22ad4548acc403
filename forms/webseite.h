#pragma once

#include <QUrl>

// The address the web button opens: the one set at build time, or else the
// page about the program that is installed (or built) beside it.
QUrl Webseite();
