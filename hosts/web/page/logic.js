// SPDX-License-Identifier: GPL-3.0-or-later
// The bridge to the module: what the page may ask of the logic. Until the
// module attaches, every reading says that nothing happens.
'use strict';

export let logic = {
    keyDown: () => false,
    keyTaken: () => true,
    boardSize: () => ({ columns: 0, rows: 0 }),
    holdsGame: () => false,
    reportHolds: () => {},
    askNewGame: () => {},
    markLayoutMoved: () => {},
    fills: new Int32Array(0),
    takeFillCount: () => 0,
};

export function attachLogic(side) {
    logic = side;
}
