#pragma once

// How the pieces of an exercise's change were laid.
enum class Legeart {
    Maus = 0,
    Tasten = 1,
    Beides = 2,
};
