// hilfepdf <ein.rtf> <aus.pdf>: liest die RTF-Hilfe mit dem eigenen Leser und
// schreibt sie als PDF-Dokument (A4). Läuft ohne Bildschirm; zeigt nichts an.

#include "rtfdokument.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

namespace {

// Layout in Pixeln bei 96 dpi, wie im Hilfefeld des Programms.
constexpr int Bildschirm_dpi = 96;

int Fehler(const QString& text) {
    std::fprintf(stderr, "hilfepdf: %s\n", qPrintable(text));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList argumente = app.arguments();
    if (argumente.size() != 3) {
        std::fprintf(stderr, "Aufruf: hilfepdf <ein.rtf> <aus.pdf>\n");
        return 2;
    }

    QTextDocument doc;
    QString fehler;
    if (!RtfDateiLaden(argumente.at(1), &doc, &fehler)) {
        return Fehler(fehler);
    }

    QPdfWriter pdf(argumente.at(2));
    pdf.setTitle(QStringLiteral("Tamblo – Hilfe"));
    pdf.setCreator(QStringLiteral("Tamblo " TAMBLO_VERSION));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(20, 12, 20, 12), QPageLayout::Millimeter));
    // Eine feste Seitengröße macht das Dokument seitenweise; print() setzt dann
    // keine Seitenzahlen und rechnet selbst von 96 dpi auf die Auflösung des PDF um.
    doc.setPageSize(pdf.pageLayout().paintRectPixels(Bildschirm_dpi).size());
    doc.print(&pdf);
    if (!QFileInfo::exists(argumente.at(2))) {
        return Fehler(QStringLiteral("Die Datei %1 wurde nicht geschrieben.").arg(argumente.at(2)));
    }
    return 0;
}
