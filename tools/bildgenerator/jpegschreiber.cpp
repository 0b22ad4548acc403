/*
 * Compresses a picture row by row straight into a file opened with stdio. It returns false if the
 * file cannot be opened or if closing it reports an error.
 */
#include "jpegschreiber.h"

#include <cstdio>

#include <jpeglib.h>

bool JpegSchreiber::Schreibe(const QImage& bild, const QString& pfad, int qualitaet) {
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    const QByteArray name = pfad.toLocal8Bit();
    FILE* datei = std::fopen(name.constData(), "wb");
    if (datei == nullptr) {
        return false;
    }
    // Our own pictures only: the default error handler (which ends the process) is acceptable
    // for the generator, since a failure here is a build failure anyway.
    jpeg_compress_struct info{};
    jpeg_error_mgr fehler{};
    info.err = jpeg_std_error(&fehler);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, datei);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    // On a little-endian machine Format_RGB32 lies in memory as blue, green, red and a filler
    // byte. BGRX matches that, so scan lines go in without repacking.
    info.input_components = 4;
    info.in_color_space = JCS_EXT_BGRX;
    // Must follow the colour space, which it reads, and precede quality and sampling, which it
    // resets.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, qualitaet, TRUE);
    for (int k = 0; k < info.num_components; ++k) {
        info.comp_info[k].h_samp_factor = 1;
        info.comp_info[k].v_samp_factor = 1;
    }
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // The cast only satisfies libjpeg's non-const parameter; the compressor reads the row.
        auto* zeile = const_cast<JSAMPLE*>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &zeile, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Closing flushes buffered data, so a full disk can still surface here.
    return std::fclose(datei) == 0;
}
