#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;
class TServerfaden;

// What the teacher does with one child of her class on the school's server: hand the
// parents everything kept of it (as CSV or PDF), or delete it with every row of its own,
// after a question that names the child and how many exercises go. Asks the server on the
// window's server thread, opens its dialogs without a nested event loop, and says the
// outcome through `melde`.
class TKindaktionen : public QObject {
    Q_OBJECT
public:
    using Melden = std::function<void(const QString&)>;

    TKindaktionen(TServerfaden* server, QWidget* fenster, Melden melde);

    // Asks where to save, then writes the child's data there as "CSV" or "PDF" (0600).
    void DatenSpeichern(const QString& klasse, const QString& name, const QString& art);
    // Writes the child's data into `pfad` without asking; `fertig` hears whether it was.
    void SchreibeDaten(const QString& klasse, const QString& name, const QString& pfad,
                       std::function<void(bool)> fertig = {});

    // Asks how many exercises the child has, then whether to delete it with them.
    void Loeschen(const QString& klasse, const QString& name);
    // The deletion itself, once agreed.
    void LoescheJetzt(const QString& klasse, const QString& name);

signals:
    // The child and its rows are gone from the server.
    void Geloescht(const QString& klasse, const QString& name);

private:
    TServerfaden* FServer;
    QWidget* FFenster;
    Melden FMelde;
    QString FLetzterOrdner;
};
