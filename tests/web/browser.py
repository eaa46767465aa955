# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves the built page on 127.0.0.1 and drives a headless Chromium."""

import contextlib
import functools
import http.server
import os
import shutil
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SITE = os.environ.get("TARNIB_SITE", os.path.join(ROOT, "build-web", "site"))


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


@contextlib.contextmanager
def serve(directory=SITE):
    """Yields the address of a server for the directory, on a free port."""
    handler = functools.partial(_QuietHandler, directory=directory)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield "http://127.0.0.1:%d/" % server.server_address[1]
    finally:
        server.shutdown()
        server.server_close()


def chromium_binary():
    for name in ("chromium", "chromium-browser"):
        path = shutil.which(name)
        if path:
            return path
    return "/usr/bin/chromium"


@contextlib.contextmanager
def chromium(window=(800, 600), scale=None, extra_args=()):
    """Yields a WebDriver for a fresh headless Chromium with its own profile."""
    profile = tempfile.mkdtemp(prefix="tarnib-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = chromium_binary()
    for argument in ("--headless", "--disable-gpu", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--user-data-dir=" + profile,
                     "--window-size=%d,%d" % window, *extra_args):
        options.add_argument(argument)
    if scale is not None:
        options.add_argument("--force-device-scale-factor=%s" % scale)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
