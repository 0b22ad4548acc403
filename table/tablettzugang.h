#pragma once

class TTablettwahl;

// What a screen reader sees of the tray's keyboard selection: a list named
// "Kasse" whose fifteen entries are the denominations in reading order
// ("2 Euro" ... "Schein 500 Euro"), each lying where its tray picture lies.
// The selected entry is selected, and focused while the tray has the focus;
// its action lays the denomination into the learner's area as Enter does.

class QAccessibleInterface;

// The interface for Qt's accessibility factory to hand out for the tray.
QAccessibleInterface* TablettwahlZugang(TTablettwahl* wahl);
// Reports the selected entry as focused and selected.
void TablettAuswahlMelden(TTablettwahl* wahl);
