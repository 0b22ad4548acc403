#pragma once

#include <QObject>
#include <QString>

class QThread;
class TVorleseArbeiter;

// Reading aloud for the trainer, on a thread of its own ("Vorlesen"): the module
// tamblo-vorlesen is loaded there when the first sentence comes, so the
// window never waits for speech-dispatcher. A new sentence breaks off the one before, which
// is no longer true. Without the module, speech-dispatcher or a voice for the language,
// Stimme says so once, and sentences go nowhere.
class TVorleser : public QObject {
    Q_OBJECT
public:
    // `modul` the module's file; empty: beside the program, as installed.
    explicit TVorleser(QString sprache, QString modul = {}, QObject* eltern = nullptr);
    ~TVorleser() override;

    // Ausdruecklich: the learner asked for it (the button, or reading aloud chosen). Von
    // selbst: nobody chose, and the sentence is left unsaid while a screen reader runs, so
    // that nothing is said twice.
    enum class Anlass { Ausdruecklich, VonSelbst };
    void Sage(const QString& satz, Anlass anlass);

signals:
    // Whether sentences are said, and why not.
    void Stimme(bool da, const QString& warum);
    // Whether a screen reader runs, when a sentence von selbst first asked, and when that
    // changes.
    void Bildschirmleser(bool laeuft);

private:
    void starte();

    QString FSprache;
    QString FModul;
    // Made with the worker; left behind, not waited for, when a call into speech-dispatcher
    // still holds it at the end.
    QThread* FFaden = nullptr;
    TVorleseArbeiter* FArbeiter = nullptr;
};
