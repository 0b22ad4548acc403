// tamblo-lernstand: how a learner is getting on with Tamblo, as a window or as CSV.
#include "lernstandstart.h"

int main(int argc, char* argv[]) {
    return LernstandStarten(argc, argv);
}
