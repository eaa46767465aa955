// SPDX-License-Identifier: GPL-3.0-or-later
// The peer's page: react-tetris, a game started at the load and left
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

// Left alone it loses within 25 s at 0.4 s a row; a new game starts at
// once, as a player would start one, so that a game always runs.
function Again({ state, restart }) {
    React.useEffect(() => {
        if (state === 'LOST') restart();
    }, [state, restart]);
    return null;
}

// The bench reads data-state to tell a game still played from one that stopped.
createRoot(document.getElementById('root')).render(
    <Tetris>
        {({ HeldPiece, Gameboard, PieceQueue, points, linesCleared, state, controller }) => (
            <div id="game" data-state={state}>
                <Again state={state} restart={controller.restart} />
                <HeldPiece />
                <p>Points: {points}</p>
                <p>Lines Cleared: {linesCleared}</p>
                <Gameboard />
                <PieceQueue />
            </div>
        )}
    </Tetris>,
);
