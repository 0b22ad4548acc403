/*
 * Answers cursor, window and screen queries through Qt and feeds left clicks in at the cursor.
 * Aktuell yields the instance registered with Setze, or else a built-in default. Clicks and
 * changes of the window's state are queued with zero timers, so they take effect when the event
 * loop next runs, not during the call.
 */
#include "plattform.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {
Plattform* gesetzt = nullptr;

class DesktopPlattform : public Plattform {};
} // namespace

Plattform::~Plattform() = default;

Plattform& Plattform::Aktuell() {
    static DesktopPlattform desktop;
    return gesetzt ? *gesetzt : desktop;
}

void Plattform::Setze(Plattform* plattform) {
    // Only the pointer is kept, so the object must outlive its registration; nullptr brings the
    // default back.
    gesetzt = plattform;
}

QPoint Plattform::GetCursorPos() {
    return QCursor::pos();
}

void Plattform::SetCursorPos(QPoint p) {
    QCursor::setPos(p);
}

void Plattform::klickEinspeisen(bool druecken) {
    // Resolved when the queued call runs, as real input would be.
    QTimer::singleShot(0, this, [this, druecken] {
        const QPoint global = GetCursorPos();
        // A widget that holds the mouse grab gets the event wherever the cursor is, ahead of the
        // widget under it.
        QWidget* ziel = QWidget::mouseGrabber();
        if (!ziel)
            ziel = QApplication::widgetAt(global);
        if (!ziel)
            return;
        const QPointF lokal = ziel->mapFromGlobal(QPointF(global));
        // Qt wants the buttons as they are after the event: left still held for a press, none for
        // a release.
        const Qt::MouseButtons danach = druecken ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent ereignis(druecken ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease,
                             lokal, QPointF(global), Qt::LeftButton, danach, Qt::NoModifier);
        QApplication::sendEvent(ziel, &ereignis);
    });
}

void Plattform::LinksDrueckenAmCursor() {
    klickEinspeisen(true);
}

void Plattform::LinksLoslassenAmCursor() {
    klickEinspeisen(false);
}

QPoint Plattform::FensterLinksOben(const QWidget* fenster) {
    return fenster->frameGeometry().topLeft();
}

QPoint Plattform::ClientZuBildschirm(const QWidget* fenster, QPoint p) {
    return fenster->mapToGlobal(p);
}

int Plattform::BildschirmBreite() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 0;
}

int Plattform::FensterBreite(const QWidget* fenster) {
    return fenster->frameGeometry().width();
}

bool Plattform::IsZoomed(const QWidget* fenster) {
    return fenster->isMaximized();
}

void Plattform::PostMaximieren(QWidget* fenster) {
    // The window may be deleted before the queued call runs; the QPointer is then null and nothing
    // happens.
    QPointer<QWidget> f(fenster);
    QTimer::singleShot(0, this, [f] {
        if (f)
            f->showMaximized();
    });
}

void Plattform::PostWiederherstellen(QWidget* fenster) {
    QPointer<QWidget> f(fenster);
    QTimer::singleShot(0, this, [f] {
        if (f)
            f->showNormal();
    });
}

void Plattform::DateiOeffnen(const QString& pfad) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(pfad));
}

void Plattform::AdresseOeffnen(const QUrl& adresse) {
    QDesktopServices::openUrl(adresse);
}
