#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Presses and releases one key COUNT times in a single burst through the X
server's test extension, much faster than xdotool sends keys one by one.

  burst.py KEYSYM COUNT   prints the microseconds the burst took to send
"""
import ctypes
import sys
import time

x11 = ctypes.CDLL("libX11.so.6")
xtest = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    code = x11.XKeysymToKeycode(display, x11.XStringToKeysym(sys.argv[1].encode()))
    if code == 0:
        sys.exit(f"no key for {sys.argv[1]}")
    start = time.monotonic()
    for _ in range(int(sys.argv[2])):
        xtest.XTestFakeKeyEvent(display, code, 1, 0)
        xtest.XTestFakeKeyEvent(display, code, 0, 0)
    # Until the server has taken every one of them.
    x11.XSync(display, 0)
    print(round((time.monotonic() - start) * 1e6))
    x11.XCloseDisplay(display)


if __name__ == "__main__":
    main()
