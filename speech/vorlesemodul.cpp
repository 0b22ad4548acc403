// The module the trainer loads to read aloud (vorlesemodul.h).
#include "vorlesemodul.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextToSpeech>

namespace {

class TSprachausgabe : public Sprachausgabe {
public:
    TSprachausgabe() : FStimme(QStringLiteral("speechd")) {}

    bool Spricht(const QString& sprache, QString* warum) override {
        if (FStimme.state() == QTextToSpeech::Error) {
            if (warum)
                //: The tool tip of the button "Vorlesen" when no speech output runs.
                *warum = QCoreApplication::translate(
                    "Vorlesen", "Vorlesen geht nicht: Die Sprachausgabe (speech-dispatcher) "
                                "läuft nicht.");
            return false;
        }
        const QLocale gewuenscht(sprache);
        for (const QLocale& l : FStimme.availableLocales()) {
            if (l.language() != gewuenscht.language())
                continue;
            FStimme.setLocale(l);
            if (!FStimme.availableVoices().isEmpty())
                return true;
        }
        if (warum)
            //: The tool tip of the button "Vorlesen" when no voice speaks the language.
            *warum = QCoreApplication::translate(
                "Vorlesen", "Vorlesen geht nicht: Für diese Sprache ist keine Stimme da.");
        return false;
    }

    void Sage(const QString& satz) override {
        FStimme.stop(QTextToSpeech::BoundaryHint::Immediate);
        FStimme.say(satz);
    }

private:
    QTextToSpeech FStimme;
};

} // namespace

extern "C" Q_DECL_EXPORT const char* tamblo_modul_schnittstelle() {
    return VorleseSchnittstelle;
}

extern "C" Q_DECL_EXPORT Sprachausgabe* tamblo_sprachausgabe_machen() {
    return new TSprachausgabe;
}
