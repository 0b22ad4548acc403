#pragma once

#include <QDate>
#include <QString>

class QWidget;
class TLernstandFenster;
class TPgVerbindung;

// One learner's page from the school's server, with everything the learner's own progress
// window shows: the learner's exercises are copied, with the teacher's login, into a record
// file of the page's own, which the progress window then reads as it reads a learner's record.
// The copy lies in a folder of the user's alone (0700, in the runtime folder) and goes with the
// window; the page offers no deleting. A window of its own beside `eltern`, deleted on closing;
// nullptr, with the reason in `fehler`, when the server could not be read or the copy not made.
TLernstandFenster* LernstandVomServer(TPgVerbindung& lehrkraft, const QString& klasse,
                                      const QString& lernender, QDate heute, QWidget* eltern,
                                      QString* fehler);
