// Decodes JPEG data with libjpeg-turbo. libjpeg reports fatal errors through error_exit, which by
// default ends the process; here it jumps back to the decoding routine instead. Only that routine
// calls setjmp, and it holds no C++ object with a destructor, so the jump skips no cleanup.
#include "jpegleser.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>

#include <jerror.h>
#include <jpeglib.h>

namespace {

// Pictures larger than this are refused before any memory is taken for them.
constexpr unsigned long kMaxPixel = 64UL * 1024UL * 1024UL;

struct Fehlerziel {
    jpeg_error_mgr basis; // must stay first: libjpeg hands us a pointer to it
    std::jmp_buf sprung;
    char text[JMSG_LENGTH_MAX];
};

// Everything the decoding routine produces, kept in memory so a longjmp cannot clobber it.
struct Dekodierung {
    jpeg_decompress_struct info;
    Fehlerziel fehler;
    unsigned char* pixel;
    int breite;
    int hoehe;
    size_t zeilenlaenge; // bytes a row, a multiple of 4 as QImage wants it
};

void FehlerAbbruch(j_common_ptr cinfo) {
    auto* ziel = reinterpret_cast<Fehlerziel*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, ziel->text);
    std::longjmp(ziel->sprung, 1);
}

// Warnings stay silent. A stream that ends early is an error: libjpeg would fill the missing
// rows with grey and carry on.
void Meldung(j_common_ptr cinfo, int stufe) {
    if (stufe < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) {
        FehlerAbbruch(cinfo);
    }
    if (stufe < 0) {
        cinfo->err->num_warnings++;
    }
}

void PixelFreigeben(void* pixel) {
    std::free(pixel);
}

// Plain C-style decoding; returns true and fills d->pixel (malloc'd, RGB rows) on success.
bool Dekodiere(Dekodierung* d, const unsigned char* daten, unsigned long laenge) {
    d->info.err = jpeg_std_error(&d->fehler.basis);
    d->fehler.basis.error_exit = FehlerAbbruch;
    d->fehler.basis.emit_message = Meldung;
    d->fehler.text[0] = '\0';
    d->pixel = nullptr;
    jpeg_create_decompress(&d->info);
    if (setjmp(d->fehler.sprung) != 0) {
        jpeg_destroy_decompress(&d->info);
        std::free(d->pixel);
        d->pixel = nullptr;
        return false;
    }
    jpeg_mem_src(&d->info, daten, laenge);
    jpeg_read_header(&d->info, TRUE);
    d->info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d->info);
    const unsigned long breite = d->info.output_width;
    const unsigned long hoehe = d->info.output_height;
    if (breite == 0 || hoehe == 0 || breite * hoehe > kMaxPixel) {
        std::snprintf(d->fehler.text, sizeof d->fehler.text, "Bild zu groß (%lu x %lu)", breite,
                      hoehe);
        jpeg_destroy_decompress(&d->info);
        return false;
    }
    d->breite = static_cast<int>(breite);
    d->hoehe = static_cast<int>(hoehe);
    d->zeilenlaenge = (breite * 3 + 3) & ~size_t{3};
    d->pixel = static_cast<unsigned char*>(std::malloc(d->zeilenlaenge * hoehe));
    if (d->pixel == nullptr) {
        std::snprintf(d->fehler.text, sizeof d->fehler.text, "zu wenig Speicher");
        jpeg_destroy_decompress(&d->info);
        return false;
    }
    while (d->info.output_scanline < d->info.output_height) {
        JSAMPROW zeile = d->pixel + static_cast<size_t>(d->info.output_scanline) * d->zeilenlaenge;
        jpeg_read_scanlines(&d->info, &zeile, 1);
    }
    jpeg_finish_decompress(&d->info);
    jpeg_destroy_decompress(&d->info);
    return true;
}

} // namespace

QImage JpegDekodieren(const QByteArray& daten, QString* fehler) {
    if (daten.isEmpty()) {
        if (fehler != nullptr) {
            *fehler = QStringLiteral("JPEG-Daten fehlen (0 Bytes)");
        }
        return {};
    }
    Dekodierung d{};
    if (!Dekodiere(&d, reinterpret_cast<const unsigned char*>(daten.constData()),
                   static_cast<unsigned long>(daten.size()))) {
        if (fehler != nullptr) {
            *fehler = QStringLiteral("JPEG nicht lesbar: ") + QString::fromUtf8(d.fehler.text);
        }
        return {};
    }
    // The image takes over the buffer and frees it when its last copy goes.
    return QImage(d.pixel, d.breite, d.hoehe, static_cast<qsizetype>(d.zeilenlaenge),
                  QImage::Format_RGB888, PixelFreigeben, d.pixel);
}

QImage LadeBild(const QString& pfad, QString* fehler) {
    const bool istJpeg = pfad.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive) ||
                         pfad.endsWith(QStringLiteral(".jpeg"), Qt::CaseInsensitive);
    // An embedded picture is read where it lies, without a copy of its bytes.
    QByteArray daten;
    const QResource eingebettet(pfad);
    const bool direkt = pfad.startsWith(QLatin1Char(':')) && eingebettet.isValid() &&
                        eingebettet.compressionAlgorithm() == QResource::NoCompression;
    if (direkt) {
        daten = QByteArray::fromRawData(reinterpret_cast<const char*>(eingebettet.data()),
                                        static_cast<qsizetype>(eingebettet.size()));
    } else {
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly)) {
            if (fehler != nullptr)
                *fehler = QStringLiteral("Datei nicht lesbar: ") + pfad;
            return {};
        }
        daten = datei.readAll();
    }
    if (istJpeg) {
        QString grund;
        QImage bild = JpegDekodieren(daten, &grund);
        if (bild.isNull() && fehler != nullptr)
            *fehler = pfad + QStringLiteral(": ") + grund;
        return bild;
    }
    // By its suffix only: a reader left to guess would load every image-format plugin
    // installed to ask each whether it knows the picture.
    QBuffer puffer(&daten);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer, QFileInfo(pfad).suffix().toLower().toLatin1());
    leser.setAutoDetectImageFormat(false);
    QImage bild = leser.read();
    if (bild.isNull()) {
        if (fehler != nullptr)
            *fehler = QStringLiteral("Bild nicht lesbar: ") + pfad;
        return bild;
    }
    // A 24-bit picture comes as 32-bit pixels; it is kept in three bytes a pixel, as the
    // file holds it.
    if (bild.format() == QImage::Format_RGB32)
        bild.convertTo(QImage::Format_RGB888);
    // As a reader given the file name does: "name@2x.png" is drawn at half its pixel size.
    if (QFileInfo(pfad).completeBaseName().endsWith(QLatin1String("@2x")))
        bild.setDevicePixelRatio(2);
    return bild;
}

const void* JpegBibliotheksCode() {
    Dl_info wo{};
    void* code = dlsym(RTLD_DEFAULT, "jpeg_read_scanlines");
    if (!code || !dladdr(code, &wo) || !wo.dli_fname || !std::strstr(wo.dli_fname, "libjpeg"))
        return nullptr;
    return code;
}
