/*
 * Sets up the process before and after the application object is created, and shows a window
 * centred on the primary screen.
 */
#include "programmstart.h"

#include "schriften.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <cstdlib>

void ProgrammVorbereiten() {
    // X11 is forced only when both displays are announced; without DISPLAY the xcb platform would
    // have nothing to connect to.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("WAYLAND_DISPLAY") != nullptr &&
        std::getenv("DISPLAY") != nullptr) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
}

void ProgrammEinrichten() {
    QApplication::setApplicationName(QStringLiteral("tamblo"));
    QApplication::setDesktopFileName(QStringLiteral("tamblo"));
    SchriftenEinrichten();
}

void ZentriertZeigen(QWidget& fenster) {
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(0, 0), fenster.size());
        r.moveCenter(s->availableGeometry().center());
        fenster.move(r.topLeft());
    }
    fenster.show();
}
