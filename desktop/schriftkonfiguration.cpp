#include "schriftkonfiguration.h"

#include <fontconfig/fontconfig.h>

// fontconfig keeps one configuration per process and sets it atomically: whoever reads it
// first, this thread or the font database, the other finds it there.
TSchriftkonfiguration::TSchriftkonfiguration() : FFaden([] { FcInit(); }) {}

TSchriftkonfiguration::~TSchriftkonfiguration() {
    Warten();
}

void TSchriftkonfiguration::Warten() {
    if (FFaden.joinable())
        FFaden.join();
}
