// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/seeded_random.h"

#include <cstdint>
#include <cstring>

// memcpy rather than std::bit_cast, which the browser's C++ library lacks.
void SeededRandom::Reseed(float seed) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    generator_.seed(bits);
}

// The top 53 bits as a fraction: never 1.0, which would pick a shape or colour
// past the last.
double SeededRandom::Next() { return static_cast<double>(generator_() >> 11) * 0x1.0p-53; }
