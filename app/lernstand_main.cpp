// tamblo-lernstand: how a learner is getting on with Tamblo, as a window or as CSV, and
// with --klassen the teacher's class window.
#include "klassenstart.h"
#include "lernstandstart.h"

int main(int argc, char* argv[]) {
    return LernstandStarten(argc, argv, {}, [](const QString& dienst, bool csv) {
        return csv ? KlassenCsvAusgeben(dienst) : KlassenfensterStarten(dienst);
    });
}
