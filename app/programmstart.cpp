/*
 * Brackets the making of the application object: one step before it, one after it, then the
 * showing of a window. The message handler set in the first step stays until the second, so it
 * covers just the start.
 */
#include "programmstart.h"

#include "programmsprache.h"
#include "schriften.h"
#include "zentrieren.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

void startMeldung(QtMsgType typ, const QMessageLogContext&, const QString& text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
    if (typ == QtFatalMsg) {
        // Qt ends this way when no platform plugin could start: no display to show on.
        if (text.contains(QLatin1String("platform plugin")))
            std::fprintf(stderr, "tamblo: %s\n",
                         qPrintable(Uebersetzt("Programmstart",
                                               "Das Programm braucht eine grafische Anzeige "
                                               "(X11) und konnte keine öffnen.")));
        else
            std::fprintf(
                stderr, "tamblo: %s\n",
                qPrintable(Uebersetzt("Programmstart", "Das Programm konnte nicht starten.")));
        // _Exit flushes no streams, hence the explicit flush. Leaving here keeps Qt from going on
        // to abort() after a fatal message.
        std::fflush(stderr);
        std::_Exit(1);
    }
}

} // namespace

void ProgrammVorbereiten() {
    // Only with both displays present is xcb forced; a QT_QPA_PLATFORM that is set, even to
    // nothing, is left alone.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("WAYLAND_DISPLAY") != nullptr &&
        std::getenv("DISPLAY") != nullptr) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    qInstallMessageHandler(startMeldung);
}

void ProgrammEinrichten() {
    // A null handler brings back Qt's own.
    qInstallMessageHandler(nullptr);
    InstallierenInAnwendung();
    QApplication::setApplicationName(QStringLiteral("tamblo"));
    QApplication::setDesktopFileName(QStringLiteral("tamblo"));
    SchriftenEinrichten();
}

void ZentriertZeigen(QWidget& fenster) {
    if (const QScreen* s = QGuiApplication::primaryScreen())
        AussenZentrieren(&fenster, s->availableGeometry());
    fenster.show();
}
