/*
 * Asks the user database for the real user ID first, then the environment.
 */
#include "anmeldename.h"

#include <pwd.h>
#include <unistd.h>

QString Anmeldename() {
    if (const passwd* eintrag = getpwuid(getuid());
        eintrag && eintrag->pw_name && *eintrag->pw_name)
        return QString::fromLocal8Bit(eintrag->pw_name);
    return qEnvironmentVariable("USER");
}
