#pragma once

#include "koennen.h"

#include <optional>

// What the record keeps of a learner's aimed practice: the estimate of the skills,
// counted over the learner's exercises, and whether aimed drawing was chosen (on or
// off), or nobody chose.
struct Lernziel {
    Koennensstand Koennen;
    std::optional<bool> Gezielt;
    friend bool operator==(const Lernziel&, const Lernziel&) = default;
};
