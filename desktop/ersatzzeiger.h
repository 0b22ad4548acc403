#pragma once

#include <QPoint>

// A stand-in for the screen cursor. While one lives, the platform's
// GetCursorPos reads it and SetCursorPos moves it, and the user's real
// pointer stays where it is. Keyboard play runs a take through the mouse's
// own routines with it, so the drop rules place the piece exactly as for the
// mouse without the pointer jumping about under a magnifier, and work where
// the pointer cannot be warped at all.
//
// It must live only across code that runs no nested event loop (no pause,
// no dialog): real mouse input handled meanwhile would read it. Stand-ins
// nest; the innermost one counts.
class Ersatzzeiger {
public:
    explicit Ersatzzeiger(QPoint start);
    ~Ersatzzeiger();
    Ersatzzeiger(const Ersatzzeiger&) = delete;
    Ersatzzeiger& operator=(const Ersatzzeiger&) = delete;

    QPoint Position() const { return FPosition; }
    void Setzen(QPoint p) { FPosition = p; }

    // The stand-in in force, or nullptr.
    static Ersatzzeiger* Aktiv();

private:
    QPoint FPosition;
    Ersatzzeiger* FVorher;
};
