#pragma once

class TMainForm;

// What a screen reader finds on the main window, through Qt's accessibility
// bridge: German names for the buttons, the tray pictures ("2 Euro",
// "Schein 20 Euro"), the two areas ("Dein Geld", "Geld vom Schuldner") and
// every piece laid on the table; the four amounts named with their headings
// ("Rückgeld für Schuldner: 2,5 €"), so that each change of an amount is
// reported as a change of its name; the decoration (separator lines, logo,
// the picture that follows the mouse) left out. Changes nothing a sighted
// user sees.
void ZugaenglichMachen(TMainForm& fenster);

// Makes Qt's accessibility hand out this program's own interfaces. Runs
// before the main window makes its first widget: with a screen reader
// running, Qt keeps the interface it makes for a widget at the first change.
void ZugangEinrichten();
