#pragma once

#include <QDate>
#include <QString>

#include <memory>

class QTemporaryDir;
class QWidget;
class TLernstandFenster;
class TPgVerbindung;

// One learner's page from the school's server, with everything the learner's own progress
// window shows: the learner's exercises are copied, with the teacher's login, into a record
// file of the page's own, which the progress window then reads as it reads a learner's record.
// The copy lies in a folder of the user's alone (0700, in the runtime folder) and goes with the
// window; the page offers no deleting.

// The copy: its folder, or the reason it could not be made. Made on the server's thread.
struct Lernstandkopie {
    std::shared_ptr<QTemporaryDir> Ordner;
    QString Fehler;
    qint64 Uebersprungen = 0; // rows on the server that make no sense, not copied
};
Lernstandkopie KopiereLernstand(TPgVerbindung& lehrkraft, const QString& klasse,
                                const QString& lernender);

// The page over the copy, a window of its own beside `eltern`, deleted on closing; nullptr,
// with the reason in `fehler`, when the copy was not made.
TLernstandFenster* LernstandSeite(const Lernstandkopie& kopie, const QString& klasse,
                                  const QString& lernender, QDate heute, QWidget* eltern,
                                  QString* fehler);
