// Runs the record's tests inside a QCoreApplication named "tamblo", as the
// program is, in the time zone Europe/Berlin, so that local days are known,
// and in a mount namespace of its own, so that the mounts of the fault tests
// vanish with the process however it ends.
#include "lernstandtest.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <sched.h>
#include <sys/mount.h>

namespace Lernstandtest {
bool EigenerMountNamensraum = false;
} // namespace Lernstandtest

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Lernstandtest::EigenerMountNamensraum =
        ::unshare(CLONE_NEWNS) == 0 &&
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    ::setenv("TZ", "Europe/Berlin", 1);
    ::tzset();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tamblo"));
    return RUN_ALL_TESTS();
}
