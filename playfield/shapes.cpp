// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/shapes.h"

#include <array>

#include "playfield/state.h"

namespace {

// Each shape is one run of consecutive ring places, some a second run too;
// an empty run has first > last.
struct Run {
    std::int32_t first;
    std::int32_t last;
};
struct ShapeRuns {
    Run first;
    Run second;
};
constexpr Run None{1, 0};

constexpr std::array<ShapeRuns, ShapeCount> Shapes{{
    {{0, 2}, None},    // XXX / --- / ---
    {{1, 1}, None},    // -X- / --- / ---
    {{0, 2}, {7, 7}},  // XXX / X-- / ---
    {{0, 3}, None},    // XXX / --X / ---
    {{0, 3}, {7, 7}},  // XXX / X-X / ---
    {{0, 2}, {8, 8}},  // XXX / -X- / ---
    {{1, 1}, {6, 8}},  // -X- / XX- / X--
    {{1, 2}, {7, 8}},  // -XX / XX- / ---
    {{1, 3}, None},    // -XX / --X / ---
    {{0, 1}, {7, 8}},  // XX- / XX- / ---
}};

void SetRun(Run run) {
    for (std::int32_t place = run.first; place <= run.last; ++place) PieceCells[place] = 1;
}

}  // namespace

void MakeShape(std::int32_t shape) {
    PieceCells.fill(0);
    SetRun(Shapes[shape].first);
    SetRun(Shapes[shape].second);
}

void TurnClockwise() {
    const std::int32_t six = PieceCells[6];
    const std::int32_t seven = PieceCells[7];
    for (std::int32_t i = 7; i >= 2; --i) PieceCells[i] = PieceCells[i - 2];
    PieceCells[0] = six;
    PieceCells[1] = seven;
}

void TurnCounterClockwise() {
    const std::int32_t zero = PieceCells[0];
    const std::int32_t one = PieceCells[1];
    for (std::int32_t i = 0; i <= 5; ++i) PieceCells[i] = PieceCells[i + 2];
    PieceCells[6] = zero;
    PieceCells[7] = one;
}

void FillRingMap() {
    RingMap(0, 0) = 0;
    RingMap(1, 0) = 1;
    RingMap(2, 0) = 2;
    RingMap(0, 1) = 7;
    RingMap(1, 1) = 8;
    RingMap(2, 1) = 3;
    RingMap(0, 2) = 6;
    RingMap(1, 2) = 5;
    RingMap(2, 2) = 4;
}

bool BoxCellOccupied(std::int32_t c, std::int32_t r) { return PieceCells[RingMap(c, r)] == 1; }
