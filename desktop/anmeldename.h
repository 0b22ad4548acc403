#pragma once

#include <QString>

// The login name of the user the program runs for ("mia"), as the system knows it;
// the USER variable when the system names none, and empty when neither does.
QString Anmeldename();
