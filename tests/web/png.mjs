// SPDX-License-Identifier: GPL-3.0-or-later
// Decodes the PNG files that browsers write for screenshots (8 bits per
// channel, RGB or RGBA, not interlaced) into RGBA pixels.
import { inflateSync } from 'node:zlib';

const channelsOf = { 2: 3, 6: 4 };

function paeth(a, b, c) {
    const p = a + b - c;
    const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Returns { width, height, at(x, y) -> [r, g, b] }.
export function decodePng(buffer) {
    let offset = 8;
    let width = 0, height = 0, channels = 0;
    const chunks = [];
    while (offset < buffer.length) {
        const length = buffer.readUInt32BE(offset);
        const type = buffer.toString('latin1', offset + 4, offset + 8);
        const data = buffer.subarray(offset + 8, offset + 8 + length);
        if (type === 'IHDR') {
            width = data.readUInt32BE(0);
            height = data.readUInt32BE(4);
            channels = channelsOf[data[9]];
            if (data[8] !== 8 || !channels || data[12] !== 0) {
                throw new Error('unsupported PNG: depth ' + data[8] + ', colour type ' + data[9]);
            }
        } else if (type === 'IDAT') {
            chunks.push(data);
        }
        offset += length + 12;
    }
    const raw = inflateSync(Buffer.concat(chunks));
    const stride = width * channels;
    const pixels = Buffer.alloc(height * stride);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        const out = y * stride;
        for (let i = 0; i < stride; ++i) {
            const left = i >= channels ? pixels[out + i - channels] : 0;
            const up = y > 0 ? pixels[out - stride + i] : 0;
            const upLeft = y > 0 && i >= channels ? pixels[out - stride + i - channels] : 0;
            const predictor = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
            pixels[out + i] = (line[i] + predictor) & 0xff;
        }
    }
    return {
        width,
        height,
        at(x, y) {
            const i = y * stride + x * channels;
            return [pixels[i], pixels[i + 1], pixels[i + 2]];
        },
    };
}
