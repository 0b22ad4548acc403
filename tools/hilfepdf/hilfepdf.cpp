// hilfepdf <ein.rtf> <aus.pdf>: reads the RTF help with our own reader and
// writes it as a PDF document (A4). Runs without a display; shows nothing.

#include "rtfdokument.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

namespace {

// Layout in pixels at 96 dpi, as in the program's help panel.
constexpr int Bildschirm_dpi = 96;

int Fehler(const QString& text) {
    std::fprintf(stderr, "hilfepdf: %s\n", qPrintable(text));
    return 1;
}

// The document's title from the file's {\info{\title ...}}, its " - " as a dash:
// "Tamblo – Hilfe", "Tamblo – Aide".
QString titel(const QString& rtfDatei) {
    QFile f(rtfDatei);
    QString titel = QStringLiteral("Tamblo - Hilfe");
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray text = f.read(4096);
        const qsizetype anfang = text.indexOf("\\title ");
        const qsizetype ende = anfang < 0 ? -1 : text.indexOf('}', anfang);
        if (ende > 0)
            titel = QString::fromLatin1(text.mid(anfang + 7, ende - anfang - 7)).trimmed();
    }
    return titel.replace(QStringLiteral(" - "), QStringLiteral(" – "));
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
    pdf.setTitle(titel(argumente.at(1)));
    pdf.setCreator(QStringLiteral("Tamblo " TAMBLO_VERSION));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(20, 12, 20, 12), QPageLayout::Millimeter));
    // A fixed page size makes the document paginated; print() then adds no page
    // numbers and itself scales from 96 dpi to the resolution of the PDF.
    doc.setPageSize(pdf.pageLayout().paintRectPixels(Bildschirm_dpi).size());
    doc.print(&pdf);
    if (!QFileInfo::exists(argumente.at(2))) {
        return Fehler(QStringLiteral("Die Datei %1 wurde nicht geschrieben.").arg(argumente.at(2)));
    }
    return 0;
}
