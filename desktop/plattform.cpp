#include "plattform.h"

#include "ersatzzeiger.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPointer>
#include <QPointingDevice>
#include <QProcess>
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
    // Built on the first call rather than during static initialisation. An instance given to Setze
    // is not owned here and must outlive its use.
    static DesktopPlattform desktop;
    return gesetzt ? *gesetzt : desktop;
}

void Plattform::Setze(Plattform* plattform) {
    gesetzt = plattform;
}

QPoint Plattform::GetCursorPos() {
    if (const Ersatzzeiger* ersatz = Ersatzzeiger::Aktiv())
        return ersatz->Position();
    if (FFinger)
        return *FFinger;
    return QCursor::pos();
}

void Plattform::SetCursorPos(QPoint p) {
    if (Ersatzzeiger* ersatz = Ersatzzeiger::Aktiv()) {
        ersatz->Setzen(p);
        return;
    }
    if (FFinger) {
        FFinger = p;
        return;
    }
    QCursor::setPos(p);
}

void Plattform::FingerVerfolgen() {
    // Without an application nothing is marked as done, so a later call can still install the
    // filter.
    if (FVerfolgt || !qApp)
        return;
    FVerfolgt = true;
    qApp->installEventFilter(this);
}

bool Plattform::eventFilter(QObject* objekt, QEvent* ereignis) {
    switch (ereignis->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        // Seen by the application before any widget, so that the handlers read the point.
        const auto* m = static_cast<const QMouseEvent*>(ereignis);
        const QPointingDevice* geraet = m->pointingDevice();
        const bool finger = geraet && (geraet->type() == QInputDevice::DeviceType::TouchScreen ||
                                       geraet->type() == QInputDevice::DeviceType::Stylus ||
                                       geraet->type() == QInputDevice::DeviceType::Airbrush);
        // A touch or pen event sets the point whichever object receives it. It is dropped only by
        // a mouse device's event to a widget, outside an injected click; other device types, such
        // as a touchpad, leave it as it is.
        if (finger)
            FFinger = m->globalPosition().toPoint();
        else if (!FEigenerKlick && geraet && geraet->type() == QInputDevice::DeviceType::Mouse &&
                 objekt->isWidgetType())
            FFinger.reset();
        break;
    }
    default:
        break;
    }
    // The base class returns false, so watched events go on to their receivers.
    return QObject::eventFilter(objekt, ereignis);
}

void Plattform::klickEinspeisen(bool druecken, QWidget* empfaenger) {
    // Queued, so it arrives after the running handler, as real input would.
    // It reaches only the widget it was meant for, and never while a modal
    // dialog is open: a click of the program's own must not press a button
    // or act behind a dialog.
    QPointer<QWidget> ziel(empfaenger);
    // The checks run when the timer fires, because the widget may have gone or been hidden by
    // then; QPointer turns null on deletion. With this as context, the call is dropped if the
    // platform object dies first.
    QTimer::singleShot(0, this, [this, druecken, ziel] {
        if (!ziel || !ziel->isVisible() || QApplication::activeModalWidget())
            return;
        const QPoint global = GetCursorPos();
        const QPointF lokal = ziel->mapFromGlobal(QPointF(global));
        // Qt's buttons() describes the state after the event, so a release reports no button held.
        const Qt::MouseButtons danach = druecken ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent ereignis(druecken ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease,
                             lokal, QPointF(global), Qt::LeftButton, danach, Qt::NoModifier);
        // The program's own click is no sign that a mouse took over from a finger.
        FEigenerKlick = true;
        // sendEvent returns only after the handlers have run, so the flag spans the delivery and
        // the event can live on the stack.
        QApplication::sendEvent(ziel, &ereignis);
        FEigenerKlick = false;
    });
}

void Plattform::LinksDrueckenAmCursor(QWidget* empfaenger) {
    klickEinspeisen(true, empfaenger);
}

void Plattform::LinksLoslassenAmCursor(QWidget* empfaenger) {
    klickEinspeisen(false, empfaenger);
}

QPoint Plattform::FensterLinksOben(const QWidget* fenster) {
    return fenster->frameGeometry().topLeft();
}

QPoint Plattform::ClientZuBildschirm(const QWidget* fenster, QPoint p) {
    return fenster->mapToGlobal(p);
}

int Plattform::BildschirmBreite() {
    const QScreen* s = QGuiApplication::primaryScreen();
    // Callers get 0 when there is no primary screen.
    return s ? s->geometry().width() : 0;
}

int Plattform::FensterBreite(const QWidget* fenster) {
    return fenster->frameGeometry().width();
}

bool Plattform::IsZoomed(const QWidget* fenster) {
    return fenster->isMaximized();
}

void Plattform::PostMaximieren(QWidget* fenster) {
    // The window may be deleted before the timer fires; the guarded pointer then makes this a
    // no-op.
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

bool Plattform::ProgrammStarten(const QString& name, const QStringList& argumente) {
    // The full path keeps the start to this program's own folder, with no search through PATH.
    const QString programm = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    if (!QFileInfo(programm).isExecutable())
        return false;
    return QProcess::startDetached(programm, argumente);
}
