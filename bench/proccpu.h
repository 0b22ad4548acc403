#pragma once

#include <sys/types.h>

// CPU time (user and system, every thread) a process has used so far, in
// seconds, read from the scheduler's per-thread run time in /proc; -1 when
// the process is gone. Nanosecond resolution, unlike the clock ticks of
// /proc/<pid>/stat.
double ProcessCpuSeconds(pid_t pid);

// The same for the calling process, from getrusage.
double OwnCpuSeconds();
