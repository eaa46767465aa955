// SPDX-License-Identifier: GPL-3.0-or-later
// Run at build time: copies one of the page's scripts without its comments,
// indentation and blank lines, which are half of what a first visit would
// download of them. The parser finds the comments, so no string or regular
// expression is ever cut. No script of the page spans a line inside a
// template string, where indentation would count.
// Usage: node strip_comments.js SCRIPT OUTPUT
'use strict';

const fs = require('fs');

// Debian's parser, which its emscripten uses too: wherever node looks, or
// where Debian keeps it for a node that is not Debian's own.
function parser() {
    try {
        return require('acorn');
    } catch {
        return require('/usr/share/nodejs/acorn');
    }
}
const acorn = parser();

const [input, output] = process.argv.slice(2);
if (!input || !output) {
    console.error('Usage: node strip_comments.js SCRIPT OUTPUT');
    process.exit(2);
}
const source = fs.readFileSync(input, 'utf8');
const comments = [];
acorn.parse(source, {
    ecmaVersion: 'latest',
    sourceType: 'module',
    onComment: (block, text, start, end) => comments.push([start, end]),
});
let kept = '';
let at = 0;
for (const [start, end] of comments) {
    kept += source.slice(at, start);
    at = end;
}
kept += source.slice(at);
const lines = kept.split('\n').map((line) => line.trim()).filter((line) => line !== '');
// The licence stays with the file.
fs.writeFileSync(output, `// SPDX-License-Identifier: GPL-3.0-or-later\n${lines.join('\n')}\n`);
