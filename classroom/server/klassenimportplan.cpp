/*
 * Takes a class list from its parsed CSV to the server in separate steps, so that the plan can be
 * shown before anything changes. LiesKlassenbestand fetches what the server holds, PlaneImport
 * compares the list with it without touching the connection, ZuImportieren drops the learners of
 * new classes that were not agreed to, and ImportiereKlassenliste writes the rest in one
 * transaction. The same `anlegen` belongs in the last two steps.
 */
#include "klassenimportplan.h"

#include <QCoreApplication>

#include <algorithm>

std::optional<Klassenbestand> LiesKlassenbestand(TPgVerbindung& lehrkraft,
                                                 const QStringList& klassen, QString* fehler) {
    const auto scheitere = [&](const QString& grund) -> std::optional<Klassenbestand> {
        if (fehler)
            *fehler = grund;
        return std::nullopt;
    };
    if (!lehrkraft.Verbinde())
        return scheitere(lehrkraft.LetzterFehler());
    Klassenbestand b;
    const PgAntwort fremd =
        lehrkraft.Fuehre("SELECT tamblo.klassen_fremd($1::text[])", TPgWerte().Texte(klassen));
    if (!fremd.Gut)
        return scheitere(fremd.Fehler);
    for (std::size_t z = 0; z < fremd.Zeilen.size(); ++z)
        b.Fremde << fremd.TextIn(z, 0);
    // The LEFT JOIN keeps a class without learners as one row with a NULL name, so it still counts
    // among `Meine` and is not taken for a new one.
    const PgAntwort namen =
        lehrkraft.Fuehre("SELECT k.name, l.name FROM tamblo.klassen k LEFT JOIN tamblo.lernende l"
                         " ON l.klasse_id = k.id WHERE k.name = ANY ($1::text[])",
                         TPgWerte().Texte(klassen));
    if (!namen.Gut)
        return scheitere(namen.Fehler);
    for (std::size_t z = 0; z < namen.Zeilen.size(); ++z) {
        const QString klasse = namen.TextIn(z, 0);
        // A class comes back once for each of its learners but is listed once.
        if (!b.Meine.contains(klasse))
            b.Meine << klasse;
        if (namen.Zeilen[z][1])
            b.Namen[klasse] << namen.TextIn(z, 1);
    }
    return b;
}

Importplan PlaneImport(const KlassenlistenImport& gelesen, const Klassenbestand& bestand) {
    Importplan plan;
    plan.Fehler = gelesen.Fehler;
    QHash<QString, QHash<QString, QString>> daSchon; // class -> key -> name on the server
    for (auto it = bestand.Namen.constBegin(); it != bestand.Namen.constEnd(); ++it)
        for (const QString& name : it.value())
            daSchon[it.key()].insert(NamensSchluessel(name), name);
    for (std::size_t i = 0; i < gelesen.Mitglieder.size(); ++i) {
        const Klassenmitglied& m = gelesen.Mitglieder[i];
        const int zeile = gelesen.Zeilen.at(i);
        if (bestand.Fremde.contains(m.Klasse)) {
            //: %1 is the school class ("4a").
            plan.Fehler.push_back(
                {zeile, QCoreApplication::translate("Klassenimportplan",
                                                    "Die Klasse %1 unterrichtet eine andere "
                                                    "Lehrkraft; die Administration kann sie "
                                                    "Ihnen zuordnen.")
                            .arg(m.Klasse)});
            continue;
        }
        const auto namen = daSchon.constFind(m.Klasse);
        if (namen != daSchon.constEnd()) {
            // The key finds a name regardless of upper and lower case, the stored spelling then
            // decides: with "Anna" on the server, a line "anna" is refused, while "Anna" stays in
            // the plan.
            if (const auto da = namen->constFind(NamensSchluessel(m.Name));
                da != namen->constEnd()) {
                if (*da != m.Name) {
                    //: %1 is the line's name, %2 the class ("4a"), %3 the name on the server.
                    plan.Fehler.push_back(
                        {zeile, QCoreApplication::translate(
                                    "Klassenimportplan",
                                    "„%1“ unterscheidet sich von „%3“, das schon in %2 steht, "
                                    "nur in Groß- und Kleinschreibung.")
                                    .arg(m.Name, m.Klasse, *da)});
                    continue;
                }
                // Already there as it stands: adding it again changes nothing.
            }
        }
        // Classes of others were refused above, so one that is not in `Meine` either is new; it is
        // noted once, however many lines name it.
        if (!bestand.Meine.contains(m.Klasse) && !plan.NeueKlassen.contains(m.Klasse))
            plan.NeueKlassen << m.Klasse;
        // Both lists grow together, so Zeilen[i] is the line of Mitglieder[i]; refused lines enter
        // neither.
        plan.Mitglieder.push_back(m);
        plan.Zeilen.push_back(zeile);
    }
    // The reader's own faults stand first and those found here were appended, so sorting by line
    // merges the two. Being stable, it leaves the reader's fault first where a line has both.
    std::stable_sort(
        plan.Fehler.begin(), plan.Fehler.end(),
        [](const CsvZeilenfehler& a, const CsvZeilenfehler& b) { return a.Zeile < b.Zeile; });
    return plan;
}

std::vector<Klassenmitglied> ZuImportieren(const Importplan& plan, const QStringList& anlegen) {
    std::vector<Klassenmitglied> mitglieder;
    // A learner of an existing class passes in any case; `anlegen` matters only for the classes in
    // NeueKlassen.
    for (const Klassenmitglied& m : plan.Mitglieder)
        if (!plan.NeueKlassen.contains(m.Klasse) || anlegen.contains(m.Klasse))
            mitglieder.push_back(m);
    return mitglieder;
}

std::optional<int> ImportiereKlassenliste(TPgVerbindung& lehrkraft,
                                          const std::vector<Klassenmitglied>& mitglieder,
                                          const QStringList& anlegen, QString* fehler) {
    const auto scheitere = [&](const QString& grund) -> std::optional<int> {
        lehrkraft.Fuehre("ROLLBACK");
        if (fehler)
            *fehler = grund;
        return std::nullopt;
    };
    if (!lehrkraft.Verbinde())
        return scheitere(lehrkraft.LetzterFehler());
    PgAntwort a = lehrkraft.Fuehre("BEGIN");
    if (!a.Gut)
        return scheitere(a.Fehler);
    // The classes come first because the INSERT below looks up the id by class name: for a missing
    // class it would add no row and report no error.
    for (const QString& klasse : anlegen) {
        a = lehrkraft.Fuehre("SELECT tamblo.klasse_anlegen($1)", TPgWerte().Text(klasse));
        if (!a.Gut)
            return scheitere(a.Fehler);
    }
    int neu = 0;
    for (const Klassenmitglied& m : mitglieder) {
        // Normal form C makes a "ü" typed as u plus a combining mark the same text as the single
        // character, so the two do not become two learners.
        a = lehrkraft.Fuehre("INSERT INTO tamblo.lernende (klasse_id, name) SELECT id, $2 FROM"
                             " tamblo.klassen WHERE name = $1 ON CONFLICT DO NOTHING",
                             TPgWerte()
                                 .Text(m.Klasse.normalized(QString::NormalizationForm_C))
                                 .Text(m.Name.normalized(QString::NormalizationForm_C)));
        if (!a.Gut)
            return scheitere(a.Fehler);
        // ON CONFLICT DO NOTHING affects no row for a learner already there, so only those really
        // added are counted.
        neu += a.Betroffen;
    }
    a = lehrkraft.Fuehre("COMMIT");
    if (!a.Gut)
        return scheitere(a.Fehler);
    return neu;
}
