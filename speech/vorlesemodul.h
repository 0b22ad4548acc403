#pragma once

#include <QString>

// What the trainer asks of its module tamblo-vorlesen: a voice through Qt TextToSpeech and
// speech-dispatcher. The trainer loads the module on the
// thread that reads aloud, never the window's, on first use: a start pays nothing for it, and
// waiting for speech-dispatcher to come up holds up nothing. This header is all the two share.

class Sprachausgabe {
public:
    virtual ~Sprachausgabe() = default;
    // Whether a voice speaks the language (a BCP 47 name: "de", "fr"), chosen for what
    // follows; false, with why in `warum` (a sentence for the button's tool tip), when none
    // does or speech-dispatcher cannot be reached.
    virtual bool Spricht(const QString& sprache, QString* warum) = 0;
    // Says the sentence, breaking off one still being said.
    virtual void Sage(const QString& satz) = 0;
    // Whether a screen reader runs on the desktop: the accessibility bus's
    // ScreenReaderEnabled, or a screen reader of this user's started without it.
    virtual bool BildschirmleserLaeuft() = 0;
};

using SprachausgabeMachen = Sprachausgabe* (*)();
inline constexpr const char* SprachausgabeFunktion = "tamblo_sprachausgabe_machen";
inline constexpr const char* VorleseModul = "tamblo-vorlesen";
// The module answers it; changes with this header.
inline constexpr const char* VorleseSchnittstelle = "de.tamblo.Vorlesen/2";
