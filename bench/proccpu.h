#pragma once

#include <sys/types.h>

#include <string>

// CPU time (user and system) a process has used so far, in seconds, over all
// its threads, including those that have ended; -1 when the process is gone.
// From the process's CPU-time clock: nanosecond resolution, unlike the clock
// ticks of /proc/<pid>/stat, and never less than an earlier reading.
double ProcessCpuSeconds(pid_t pid);

// The same for the calling process, from getrusage.
double OwnCpuSeconds();

// The highest resident size a process has had so far (VmHWM), in kB; -1 when it is gone.
long PeakRssKb(pid_t pid);

// A figure with a decimal point and the given number of decimals, whatever
// the locale the measured program runs in: the bench reads these back.
std::string Fixed(double value, int decimals);
