#pragma once

class QWidget;

// The statistics memo and the help panel as the layout was designed: dark
// text on a white ground whatever the desktop's colour theme, and a
// selection that shows only while the control has the keyboard focus.
// Buttons, scroll bars and dialogs keep following the theme.

// White ground (Base, Window) and black text (Text, WindowText) in every
// colour group; a text colour the program sets later replaces the black.
void HellerGrund(QWidget* feld);

// Paints the selection only while the control has the focus: without it the
// selected text looks like any other (its own colour, no highlight), as the
// desktop's text controls the layout was made for show it.
void AuswahlNurMitFokus(QWidget* feld);
