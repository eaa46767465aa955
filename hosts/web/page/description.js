// SPDX-License-Identifier: GPL-3.0-or-later
// The window's description as the logic gives it, written into the page at
// build time: the panel colour and the key codes the page speaks.
'use strict';

export const description = JSON.parse(document.getElementById('description').textContent);
