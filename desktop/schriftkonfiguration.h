#pragma once

#include <thread>

// Reading the desktop's font configuration (fontconfig's files and caches) is a good part of a
// start, and the first text the window measures waits for it. An object of this class reads it
// on a thread of its own from the moment it is made, while the application object and its
// connection to the display are set up; Warten returns once it is read. Make it before the
// application object, and wait before the first typeface is asked for.
class TSchriftkonfiguration {
public:
    TSchriftkonfiguration();
    ~TSchriftkonfiguration();
    TSchriftkonfiguration(const TSchriftkonfiguration&) = delete;
    TSchriftkonfiguration& operator=(const TSchriftkonfiguration&) = delete;

    void Warten();

private:
    std::thread FFaden;
};
