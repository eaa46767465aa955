// SPDX-License-Identifier: GPL-3.0-or-later
// The peer's page: one game of react-tetris, started at the load and left
// alone. It steps by an interval of one second a row at its first level;
// ?row=0.4 makes that 0.4 s, the game's own pace, since it has no setting.
import React from 'react';
import { createRoot } from 'react-dom/client';
import Tetris from 'react-tetris';

const row = Number(new URLSearchParams(location.search).get('row'));
if (row) {
    const setInterval = window.setInterval.bind(window);
    window.setInterval = (handler, ms, ...rest) => setInterval(handler, ms * row, ...rest);
}

// The bench reads data-state to tell a game still played from a lost one.
createRoot(document.getElementById('root')).render(
    <Tetris>
        {({ HeldPiece, Gameboard, PieceQueue, points, linesCleared, state }) => (
            <div id="game" data-state={state}>
                <HeldPiece />
                <p>Points: {points}</p>
                <p>Lines Cleared: {linesCleared}</p>
                <Gameboard />
                <PieceQueue />
            </div>
        )}
    </Tetris>,
);
