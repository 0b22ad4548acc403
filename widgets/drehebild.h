#pragma once

#include "bildsatz.h"

#include <QImage>

// The picture turned a quarter turn anticlockwise: source pixel (x, y)
// becomes target pixel (y, W - 1 - x), so a W x H picture becomes H x W.
QImage DreheBild(const QImage& quelle);
// The same for a picture set: the 1:1 picture now, the twice-size one
// when a dense screen first needs it.
Bildsatz DreheBild(const Bildsatz& quelle);
