#pragma once

class QAbstractButton;

// Makes Enter and Return press the button while it has the keyboard focus,
// as buttons do on the desktop the program comes from, also outside dialogs
// and without taking on the look of a default button. Space keeps working
// as before. A held key presses once: its repeats do nothing, so a child who
// leans on Enter does not also answer the dialog the press opens.
void EingabetasteDrueckt(QAbstractButton* knopf);
