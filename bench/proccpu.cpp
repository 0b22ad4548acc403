/*
 * Reads CPU time and peak memory from the kernel, and formats figures without regard to the
 * locale.
 */
#include "proccpu.h"

#include <sys/resource.h>

#include <charconv>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

double ProcessCpuSeconds(pid_t pid) {
    // The process's own CPU clock counts every thread it has had, ended ones
    // too, so two readings never go backwards.
    clockid_t uhr{};
    timespec t{};
    if (clock_getcpuclockid(pid, &uhr) != 0 || clock_gettime(uhr, &t) != 0)
        return -1;
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double OwnCpuSeconds() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    // Microseconds are summed before scaling, so no carry is needed: 1.7 s user and 0.6 s system
    // give 1 + 1,300,000 * 1e-6 = 2.3.
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) * 1e-6;
}

std::string Fixed(double value, int decimals) {
    char text[64];
    const auto r =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    // to_chars writes no terminating null, so r.ptr marks the end; a figure too long for the
    // buffer becomes "nan".
    return r.ec == std::errc() ? std::string(text, r.ptr) : std::string("nan");
}

long PeakRssKb(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(f, line)) {
        // The prefix is six characters long; atol skips the blanks after it and stops before the
        // unit.
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return -1;
}
