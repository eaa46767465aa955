#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Figures of the web page: its weight, its start, its processor time while a
game runs untouched, and its WebAssembly memory. Builds the page first.

Usage: bench/web_bench.py [seconds] [starts] [rounds]
(20 s, 5 starts and 5 rounds of the processor time unless given)
"""

import contextlib
import gzip
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
import browser  # noqa: E402

def weight(site):
    sizes = {}
    for name in sorted(os.listdir(site)):
        with open(os.path.join(site, name), "rb") as file:
            sizes[name] = len(gzip.compress(file.read(), compresslevel=9))
    return sizes


def first_board_ms(url):
    with browser.chromium() as driver:
        driver.get(url)
        for _ in range(200):
            marks = driver.execute_script(
                "return performance.getEntriesByName('tarnib-first-board').map(e => e.startTime)")
            if marks:
                return marks[0]
            time.sleep(0.01)
    raise RuntimeError("the board was never drawn")


def processes():
    """pid -> (parent pid, command line) of every process."""
    table = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as file:
                stat = file.read()
            with open("/proc/%s/cmdline" % entry, "rb") as file:
                command = file.read().replace(b"\0", b" ").decode(errors="replace")
        except OSError:
            continue
        parent = int(stat[stat.rindex(")") + 2:].split()[1])
        table[int(entry)] = (parent, command)
    return table


def renderers(driver):
    """The renderer processes of the browser that the driver started."""
    table = processes()
    found, frontier = [], [driver.service.process.pid]
    while frontier:
        pid = frontier.pop()
        for child, (parent, command) in table.items():
            if parent == pid:
                frontier.append(child)
                if "--type=renderer" in command:
                    found.append(child)
    return found


def cpu_seconds(pids):
    """Processor time of every thread of the processes, to the nanosecond:
    the clock ticks of /proc/PID/stat count 10 ms, as much as the whole
    difference sought over 20 s."""
    total = 0
    for pid in pids:
        try:
            threads = os.listdir("/proc/%d/task" % pid)
        except OSError:
            continue
        for thread in threads:
            try:
                with open("/proc/%d/task/%s/schedstat" % (pid, thread)) as file:
                    total += int(file.read().split()[0])
            except OSError:
                continue
    return total / 1e9


# The least a page can do that moves a piece at the game's pace: one cell of
# a canvas redrawn by a timer every 0.4 s. It shows what the browser itself
# costs for that, apart from the game.
FLOOR_PAGE = """<!DOCTYPE html><title>floor</title><canvas id=c width=290 height=400></canvas>
<script>
const context = c.getContext('2d', {alpha: false, desynchronized: true});
let step = 0;
(function fall() {
  context.fillStyle = step++ % 2 ? '#ff00ff' : '#0000ff';
  context.fillRect(0, 0, 24, 21);
  setTimeout(fall, 400);
})();
</script>
"""


# Only the timer of the same pace, drawing nothing: the price of waking.
TIMER_PAGE = """<!DOCTYPE html><title>timer</title><canvas id=c width=290 height=400></canvas>
<script>
(function fall() {
  setTimeout(fall, 400);
})();
</script>
"""


def idle_cpu(urls, seconds):
    """Percent of one core used by the renderers of one browser per page, all
    measured at the same time; also the game's WebAssembly memory."""
    with contextlib.ExitStack() as stack:
        drivers = {name: stack.enter_context(browser.chromium()) for name in urls}
        for name, driver in drivers.items():
            driver.get(urls[name])
        time.sleep(2)
        pids = {name: renderers(driver) for name, driver in drivers.items()}
        start = {name: cpu_seconds(group) for name, group in pids.items()}
        began = time.monotonic()
        time.sleep(seconds)
        elapsed = time.monotonic() - began
        used = {name: (cpu_seconds(group) - start[name]) / elapsed * 100
                for name, group in pids.items()}
        memory = drivers["game"].execute_script("return wasmMemory.buffer.byteLength")
    return used, memory


def idle_cpu_rounds(urls, seconds, rounds):
    """Each page's figures over several rounds of fresh browsers, started in
    turn in one order and then the other, so that neither page keeps the
    luckier place."""
    names = list(urls)
    results = []
    for number in range(rounds):
        order = names if number % 2 == 0 else names[::-1]
        results.append(idle_cpu({name: urls[name] for name in order}, seconds))
    return [used for used, _ in results], results[-1][1]


def above_empty(rounds, name):
    """Median, least and most points of one core above the empty page."""
    differences = [used[name] - used["empty"] for used in rounds]
    return statistics.median(differences), min(differences), max(differences)


def main():
    seconds = float(sys.argv[1]) if len(sys.argv) > 1 else 20
    starts = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    cpu_rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    built = subprocess.run([os.path.join(ROOT, "scripts", "web.sh"), "build"],
                           capture_output=True, text=True)
    if built.returncode != 0:
        sys.exit(built.stdout + built.stderr)

    sizes = weight(browser.SITE)
    print("page weight, gzip -9: %.1f KB in all (limit 100 KB)" % (sum(sizes.values()) / 1000))
    for name, size in sizes.items():
        print("  %-22s %6d bytes" % (name, size))

    with tempfile.TemporaryDirectory() as pages:
        for name, text in (("empty", "<!DOCTYPE html><title>empty</title>\n"),
                           ("floor", FLOOR_PAGE), ("timer", TIMER_PAGE)):
            os.mkdir(os.path.join(pages, name))
            with open(os.path.join(pages, name, "index.html"), "w") as file:
                file.write(text)
        with browser.serve() as url, browser.serve(pages) as others:
            times = [first_board_ms(url) for _ in range(starts)]
            print("navigation to first drawn board: median %.0f ms, %.0f-%.0f ms over %d starts"
                  " (limit 300 ms)" % (statistics.median(times), min(times), max(times), starts))
            rounds, memory = idle_cpu_rounds(
                {"game": url, "empty": others + "empty/", "floor": others + "floor/",
                 "timer": others + "timer/"},
                seconds, cpu_rounds)
    print("renderer processor over %.0f s untouched, %d rounds side by side with an empty page"
          % (seconds, cpu_rounds))
    print("  empty page: median %.2f percent of one core"
          % statistics.median(used["empty"] for used in rounds))
    print("  game: median %.2f points above empty, %.2f-%.2f (limit 0.2)"
          % above_empty(rounds, "game"))
    print("  a page that only redraws one canvas cell every 0.4 s: median %.2f points above"
          " empty, %.2f-%.2f" % above_empty(rounds, "floor"))
    print("  a page that only runs a timer every 0.4 s: median %.2f points above empty,"
          " %.2f-%.2f" % above_empty(rounds, "timer"))
    print("WebAssembly memory: %.2f MiB (limit 16 MiB)" % (memory / 2**20))

if __name__ == "__main__":
    main()
