#include "schriften.h"

#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <clocale>
#include <future>

namespace {
const QString Familie = QStringLiteral("MS Sans Serif");

std::future<void>& Konfiguration() {
    static std::future<void> geladen;
    return geladen;
}
} // namespace

QFont Schrift(int pixel, bool fett) {
    QFont f(Familie);
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

void SchriftenVorladen() {
    std::future<void>& k = Konfiguration();
    if (!k.valid())
        k = std::async(std::launch::async, [] {
            // Fontconfig reads its numbers ("1.2") by the current locale, and the
            // application switches the process to the user's while this runs; with a
            // decimal comma the numbers would then fail half way. This thread reads
            // them in the C locale, whatever the process does meanwhile.
            const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
            const locale_t vorher = uselocale(c);
            FcInit();
            uselocale(vorher);
            freelocale(c);
        });
}

void SchriftenEinrichten() {
    // Qt's own FcInit() then finds the configuration loaded. Called while the
    // thread still reads, it would read everything a second time instead of waiting.
    if (std::future<void>& k = Konfiguration(); k.valid())
        k.get();
    QFont::insertSubstitutions(
        Familie, QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}
