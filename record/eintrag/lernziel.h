#pragma once

#include "koennen.h"

#include <optional>

// What the record keeps of a learner's aimed practice: the estimate of the skills,
// counted over the learner's exercises, and whether aimed drawing was chosen (on or
// off), or nobody chose; and the same choice for reading aloud by itself.
struct Lernziel {
    Koennensstand Koennen;
    std::optional<bool> Gezielt;
    std::optional<bool> Vorlesen;
    friend bool operator==(const Lernziel&, const Lernziel&) = default;
};
