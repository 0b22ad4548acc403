/*
 * Orders class lists by collator and matches typed beginnings of names by a simplified form of the
 * text; the two comparisons are independent of each other.
 */
#include "klassenmitglied.h"

#include <algorithm>

QCollator NamenOrdnung() {
    QCollator ordnung;
    // Digits compare as numbers, so class "2b" comes before "10a".
    ordnung.setNumericMode(true);
    ordnung.setCaseSensitivity(Qt::CaseInsensitive);
    return ordnung;
}

namespace {

// The letters as they are compared: decomposed, without their accents, case folded.
QString suchform(const QString& text) {
    // Decomposing splits "é" into "e" and a combining mark, which the loop then drops: "José"
    // becomes "jose".
    const QString zerlegt = text.normalized(QString::NormalizationForm_KD);
    QString form;
    form.reserve(zerlegt.size());
    for (QChar c : zerlegt) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (c == QChar(0x2019) || c == QChar(0x2018) || c == QChar(0x02BC))
            c = QLatin1Char('\'');
        form.append(c);
    }
    return form.toCaseFolded();
}

} // namespace

// An empty `getippt` matches every name.
bool NameBeginntMit(const QString& name, const QString& getippt) {
    return suchform(name).startsWith(suchform(getippt));
}

void SortiereKlassenliste(std::vector<Klassenmitglied>& mitglieder) {
    const QCollator ordnung = NamenOrdnung();
    // Stable, so entries that compare equal keep their given order.
    std::stable_sort(mitglieder.begin(), mitglieder.end(),
                     [&](const Klassenmitglied& a, const Klassenmitglied& b) {
                         const int k = ordnung.compare(a.Klasse, b.Klasse);
                         return k != 0 ? k < 0 : ordnung.compare(a.Name, b.Name) < 0;
                     });
}
