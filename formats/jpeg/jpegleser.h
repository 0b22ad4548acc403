// Reads JPEG pictures through libjpeg-turbo into QImage. A broken or truncated picture gives a
// null image and a message, never an exit of the process. Writing JPEG is not done here.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Decodes JPEG bytes into a QImage (Format_RGB888, three bytes a pixel as the JPEG holds them, a
// quarter less memory than 32-bit pixels) with libjpeg-turbo. On broken or truncated data
// returns a null QImage and, if fehler != nullptr, a clear message. Never calls exit().
QImage JpegDekodieren(const QByteArray& daten, QString* fehler = nullptr);

// Loads a picture (a resource path like ":/bilder/euro5.jpg" or a file): *.jpg through
// JpegDekodieren, everything else through QImage, 24-bit pictures in three bytes a pixel
// (Format_RGB888). An embedded uncompressed picture is read in place. Null image on failure.
QImage LadeBild(const QString& pfad, QString* fehler = nullptr);

// An address inside the JPEG library's code as this process has it loaded (not a stub of the
// program's that leads there), for a program that lets the library's pages go once its pictures
// are decoded; null where the library is not found.
const void* JpegBibliotheksCode();
