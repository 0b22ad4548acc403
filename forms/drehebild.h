#pragma once

#include <QImage>

// The picture turned a quarter turn anticlockwise: source pixel (x, y)
// becomes target pixel (y, W - 1 - x), so a W x H picture becomes H x W.
QImage DreheBild(const QImage& quelle);
