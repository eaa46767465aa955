// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <random>

// The generator every host uses: the same seed gives the same game on each.
class SeededRandom {
public:
    // The seed's bits, so nearby clock readings still give different games.
    void Reseed(float seed);
    // A value in [0, 1).
    double Next();

private:
    std::mt19937_64 generator_;
};
