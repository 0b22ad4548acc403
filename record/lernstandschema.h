#pragma once

#include <vector>

// The layout of the record file and the steps that bring a file of any older
// layout up to today's. A file tells its layout by two numbers in its header:
// PRAGMA application_id (ours marks a Tamblo record) and PRAGMA user_version
// (the layout's number; 0 for a file that holds nothing yet). Opening, checking
// and moving files aside are TLernstandDatei's business.
//
// Layout 1:
//   lernende  one row per learner: id, name (unique, any text)
//   uebungen  one row per checked exercise, a STRICT table, so that no value
//             of another type (no real number) can enter:
//     kennung          the exercise's UUID, 16 bytes (RFC 4122 order), unique
//     lernende_id      the learner; deleting a learner deletes the exercises
//     zeit_ms          the check, UTC, milliseconds since 1970
//     level            1 ... 6
//     rechnung_cent, zahlung_cent   invoice and payment in whole cents
//     gelegt           the change laid (stueckzahlblob.h), gelegt_stuecke its pieces
//     urteil           0 right, 1 too much, 2 too little
//     differenz_cent   laid minus due, signed
//     abgelehnt        1 for a right answer declined with "Nein", else 0
//     dauer_ms         from the first picture to the check
//     legeart          0 mouse, 1 keys, 2 both
//     wenigste         the fewest-pieces change (stueckzahlblob.h), wenigste_stuecke its pieces
//   uebungen_nach_zeit   index on (lernende_id, zeit_ms): every query of the
//                        progress window reads one learner's span through it.
//
// Layout 2 adds the sums of each learner's exercises per local day and level,
// so that the figures of years of practice are read from a few thousand rows:
//   tage      lernende_id, tag (the local date of the check, YYYY-MM-DD, as the
//             learner's clock showed it), level, and the counts of that day:
//     beurteilt         exercises not declined
//     richtig           right and not declined; richtig_wenigste of them with
//                       as few pieces as wenigste_stuecke
//     abgelehnt         right, declined with "Nein"
//     dauer_ms          the time of the ones not declined
//     zu_viel_1, zu_viel_10, zu_viel_100     too much by 1-9 ct, 10-99 ct, 1 EUR and more
//     zu_wenig_1, zu_wenig_10, zu_wenig_100  too little, the same groups
//   uebungen_je_tag      a view: each exercise with its day and its counts as
//                        a row of tage counts them, for the trigger and for
//                        spans that are not whole days
//   uebung_zu_ihrem_tag  the trigger that adds each new exercise to its row,
//                        inside the exercise's own transaction. Exercises are
//                        only ever deleted with their learner, whose rows go too.
//
// Layout 3 adds the outbox of a machine in a class room (klassenraum.h):
//   ausgang   uebung_id (an exercise not yet on the class server), klasse (the
//             class its learner was chosen from). Written in the exercise's
//             own transaction; a row goes once the server has the exercise.
//   klassenliste  klasse, name: the learners of the room's classes as the
//             server listed them last, for choosing a learner while it is away.
//
// Layout 4 adds what the class server refused:
//   abgewiesen  uebung_id (an exercise the server refused as making no sense, or
//             as not of a learner of the room's classes), klasse, grund (the
//             server's reason), zeit_ms (when it refused). Moved there from
//             ausgang in one transaction; never sent again.

//
// Layout 5 adds aimed practice (koennen.h):
//   uebungen.wiederholung  1 for an exercise answered again after its counting up was
//             shown, else 0; such a one is not counted into the estimate
//   lernende.gezaehlt  how many of the learner's exercises the estimate has counted
//   lernende.gezielt   1 when aimed drawing was chosen for the learner, 0 when it was
//             turned off, NULL when nobody chose
//   koennen   lernende_id, faehigkeit (the skill's key, "cent" ...), and the estimate
//             of that skill as koennen.h keeps it: schaetzung, richtig, falsch,
//             abstand, faellig. Updated in each exercise's own transaction; filled
//             from the exercises already there when a file is brought to layout 5.
//
// Layout 6 adds the teacher's choice for a room's classes:
//   klassenwahl  klasse, gezielt (1 when the teacher chose aimed practice for the
//             class): as the class server said last. A learner on the list of such a
//             class practises aimed unless a choice of her own says otherwise.
//
// Layout 7 adds reading aloud:
//   lernende.vorlesen  1 when reading aloud by itself was chosen for the learner, 0 when
//             it was turned off, NULL when nobody chose

// "Tamb" in ASCII: the application id of every Tamblo record file.
inline constexpr int LernstandAnwendung = 0x54616d62;

// The layout this program writes and reads.
inline constexpr int LernstandVersion = 7;

// The step that takes a file from layout NachVersion - 1 to NachVersion. The
// steps run in order inside one transaction, which also sets user_version.
struct Migrationsschritt {
    int NachVersion;
    std::vector<const char*> Anweisungen;
};

// Every step from an empty file (version 0) up to LernstandVersion, in order.
const std::vector<Migrationsschritt>& Migrationsschritte();

// The tables a file of the current layout must have.
const std::vector<const char*>& LernstandTabellen();
