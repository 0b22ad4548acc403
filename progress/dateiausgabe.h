#pragma once

#include <QString>

#include <functional>

class QIODevice;
class QPagedPaintDevice;
class QWidget;

// What the windows' exports share: files of the user's alone, PDF pages as the reports
// want them, the dialog that asks where to save, and a warning, the dialogs modal to the
// window and open without a nested event loop.

// Writes `pfad` with mode 0600, beside the target and renamed when complete, so that a failed
// write leaves an older file of that name as it was. False when `schreibe` failed or the file
// could not be written.
bool SchreibeNurFuerMich(const QString& pfad, const std::function<bool(QIODevice&)>& schreibe);

// A PDF of A4 pages with margins of 15 mm at 96 dpi, titled `titel`, painted by `male`,
// written as SchreibeNurFuerMich writes.
bool SchreibeA4Pdf(const QString& pfad, const QString& titel,
                   const std::function<bool(QPagedPaintDevice&)>& male);

// Asks in a dialog of `fenster`'s where to save, starting in `ordner` (the documents folder
// when empty, and then the folder chosen last), and hands the path to `dann` once chosen.
void WaehleZieldatei(QWidget* fenster, QString& ordner, const QString& titel,
                     const QString& vorschlag, const QString& filter, const QString& endung,
                     std::function<void(const QString&)> dann);

// A warning in a box of `fenster`'s, deleted once closed.
void ZeigeWarnung(QWidget* fenster, const QString& titel, const QString& text);
