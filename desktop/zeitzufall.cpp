/*
 * Turns single generator draws into whole numbers or reals.
 */
#include "zeitzufall.h"

#include <chrono>

ZeitZufall::ZeitZufall()
    : FGenerator(static_cast<std::mt19937::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count())) {}

int ZeitZufall::Random(int k) {
    // Uses up no draw. For k = 6, a draw of 2^31 gives 3.
    if (k <= 1)
        return 0;
    // Scaling a 32-bit draw keeps every value equally likely within 2^-32.
    return static_cast<int>((static_cast<std::uint64_t>(FGenerator()) * static_cast<unsigned>(k)) >>
                            32);
}

double ZeitZufall::RandomReal() {
    // Dividing by 2^32 keeps even the largest draw below 1.
    return static_cast<double>(FGenerator()) / 4294967296.0;
}
