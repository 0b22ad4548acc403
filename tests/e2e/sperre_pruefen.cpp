// Asks from outside, as another program would, whether a process still holds SQLite's locks on a
// record file: the shared lock on the database file and the lock on its -shm file that tells
// every other connection that the file is in use. Without them, another program that closes
// the file takes itself for its last user and deletes -wal and -shm under the live connection.
//   sperre_pruefen <pid> <record file>
// Exit status 0 when the process holds both; 1, with what is missing on standard error, when not.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// SQLite's lock bytes on Unix: the shared range above the pending byte of the database file,
// and the byte of the -shm file that each connection holds for as long as it is open.
constexpr off_t GeteiltAnfang = 0x40000000 + 2;
constexpr off_t GeteiltLaenge = 510;
constexpr off_t ShmInBenutzung = 120 + 8;

// The pid of a process whose lock would stand in the way of writing the range, or 0.
long sperrendVon(const std::string& datei, off_t anfang, off_t laenge) {
    const int fd = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        std::fprintf(stderr, "sperre_pruefen: %s: %s\n", datei.c_str(), std::strerror(errno));
        return -1;
    }
    struct flock f {};
    f.l_type = F_WRLCK;
    f.l_whence = SEEK_SET;
    f.l_start = anfang;
    f.l_len = laenge;
    const int r = ::fcntl(fd, F_GETLK, &f);
    const int fehler = errno;
    ::close(fd);
    if (r != 0) {
        std::fprintf(stderr, "sperre_pruefen: F_GETLK %s: %s\n", datei.c_str(),
                     std::strerror(fehler));
        return -1;
    }
    return f.l_type == F_UNLCK ? 0 : static_cast<long>(f.l_pid);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sperre_pruefen <pid> <record file>\n");
        return 2;
    }
    const long pid = std::strtol(argv[1], nullptr, 10);
    const std::string datei = argv[2];
    const long db = sperrendVon(datei, GeteiltAnfang, GeteiltLaenge);
    const long shm = sperrendVon(datei + "-shm", ShmInBenutzung, 1);
    bool gut = true;
    if (db != pid) {
        std::fprintf(stderr, "sperre_pruefen: %s: shared lock held by %ld, not by %ld\n",
                     datei.c_str(), db, pid);
        gut = false;
    }
    if (shm != pid) {
        std::fprintf(stderr, "sperre_pruefen: %s-shm: lock held by %ld, not by %ld\n",
                     datei.c_str(), shm, pid);
        gut = false;
    }
    return gut ? 0 : 1;
}
