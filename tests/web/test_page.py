# SPDX-License-Identifier: GPL-3.0-or-later
"""The page in a real browser: the board is read back from the canvas pixels,
timings are taken inside the page."""

import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import browser

# Reads the playfield as a list of rows of cell codes: 0 empty, 1 to 3 a block,
# -1 anything else. Each cell is judged by its centre, its frame by the corner.
READ_BOARD = """
const canvas = document.getElementById('picPlay');
const w = Math.floor(canvas.width / 12), h = Math.floor(canvas.height / 19);
const pixels = () => canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
const at = (x, y, data = pixels()) => {
  const i = (y * canvas.width + x) * 4;
  return [data[i], data[i + 1], data[i + 2]];
};
const codes = {'0,0,255': 0, '255,0,255': 1, '255,255,0': 2, '0,255,0': 3};
const readBoard = () => {
  const data = pixels();
  const rows = [];
  for (let y = 0; y < 19; ++y) {
    const row = [];
    for (let x = 0; x < 12; ++x) {
      const code = codes[at(x * w + (w >> 1), y * h + (h >> 1), data).join()];
      row.push(code === undefined ? -1 : code);
    }
    rows.push(row);
  }
  return rows;
};
"""

GAME_OVER_TITLE = "游戏结束"
GAME_OVER_PROMPT = "您是否继续玩游戏？"


def cells(board):
    """The set of (column, row) of blocks, 1-based as the game counts."""
    return {(x + 1, y + 1) for y, row in enumerate(board) for x, code in enumerate(row) if code > 0}


def shifted(blocks, dx, dy):
    return {(x + dx, y + dy) for x, y in blocks}


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls._server = browser.serve()
        cls.url = cls._server.__enter__()

    @classmethod
    def tearDownClass(cls):
        cls._server.__exit__(None, None, None)

    def open_page(self, scale=None):
        self._browser = browser.chromium(scale=scale)
        self.driver = self._browser.__enter__()
        self.addCleanup(self._browser.__exit__, None, None, None)
        self.addCleanup(self.assert_no_console_error)
        self.driver.set_script_timeout(60)
        self.driver.get(self.url)
        self.wait_until(lambda: cells(self.board()), "no piece appeared")

    def assert_no_console_error(self):
        errors = [entry for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]
        self.assertEqual(errors, [])

    def wait_until(self, condition, message, timeout=10):
        return WebDriverWait(self.driver, timeout, poll_frequency=0.02).until(
            lambda _: condition(), message)

    def board(self):
        return self.driver.execute_script(READ_BOARD + "return readBoard();")

    def score(self):
        return self.driver.find_element(By.ID, "lblFenShu").text

    def press(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def piece_after(self, before, keys):
        """Presses the keys and gives the blocks once they changed."""
        self.press(*keys)
        return self.wait_until(lambda: (lambda now: now if now != before else None)(
            cells(self.board())), "the piece did not change")

    def fall_times(self, rows):
        """Page times at which the top of the blocks reached each new row."""
        return self.driver.execute_async_script(READ_BOARD + """
            const rows = arguments[0], done = arguments[arguments.length - 1];
            const top = () => readBoard().findIndex((row) => row.some((code) => code > 0));
            const samples = [];
            let last = top();
            const tick = () => {
              const now = top();
              if (now !== last) { samples.push([performance.now() / 1000, now]); last = now; }
              if (samples.length > rows) done(samples); else requestAnimationFrame(tick);
            };
            requestAnimationFrame(tick);
        """, rows)

    def dialog(self):
        box = self.driver.find_element(By.ID, "box")
        if not box.get_property("open"):
            return None
        return (self.driver.find_element(By.ID, "box-title").text,
                self.driver.find_element(By.ID, "box-text").text)

    def assert_board_still(self, seconds):
        before = self.board()
        time.sleep(seconds)
        self.assertEqual(self.board(), before)

    def drop_to_game_over(self):
        deadline = time.monotonic() + 120
        while self.dialog() is None:
            self.assertLess(time.monotonic(), deadline, "the game did not end")
            self.press(*[Keys.ARROW_DOWN] * 10)

    def test_first_piece_appears_at_the_top_middle_and_falls_a_row_every_0_4_s(self):
        self.open_page()
        self.assertEqual(self.driver.title, "Tarnib1.12")
        self.assertEqual(self.score(), "得分: 0")
        blocks = cells(self.board())
        self.assertTrue(all(6 <= x <= 8 for x, _ in blocks), blocks)
        self.assertLessEqual(min(y for _, y in blocks), 3, blocks)

        samples = self.fall_times(5)
        rows = [row for _, row in samples]
        self.assertEqual(rows, list(range(rows[0], rows[0] + len(rows))))
        interval = (samples[-1][0] - samples[0][0]) / (len(samples) - 1)
        self.assertAlmostEqual(interval, 0.4, delta=0.05)

    def test_arrow_keys_move_turn_and_drop_the_piece(self):
        self.open_page()
        blocks = cells(self.board())
        # The piece may fall a row or two between reading it and the key.
        after = self.piece_after(blocks, [Keys.ARROW_LEFT])
        self.assertIn(after, [shifted(blocks, -1, dy) for dy in range(3)])
        blocks = after
        after = self.piece_after(blocks, [Keys.ARROW_RIGHT])
        self.assertIn(after, [shifted(blocks, 1, dy) for dy in range(3)])

        # A fresh piece's box has its top row filled, so box column c, row r
        # is known; a clockwise quarter turn takes it to column 2 - r, row c.
        blocks = after
        left = 6
        top = min(y for _, y in blocks)
        turned = {(left + 2 - (y - top), top + (x - left)) for x, y in blocks}
        if turned != blocks:
            after = self.piece_after(blocks, [Keys.ARROW_UP])
            self.assertIn(after, [shifted(turned, 0, dy) for dy in range(3)])

        # Six downs take 0.75 s; gravity alone would need 2.4 s for six rows.
        bottom = max(y for _, y in cells(self.board()))
        started = time.monotonic()
        self.press(*[Keys.ARROW_DOWN] * 6)
        self.wait_until(lambda: max(y for _, y in cells(self.board())) >= bottom + 6,
                        "Down did not lower the piece six rows", timeout=3)
        self.assertLess(time.monotonic() - started, 2.0)

    def test_menus_the_help_box_and_a_hidden_tab_hold_the_game(self):
        self.open_page()
        # Alt+H opens the help menu; Return takes its item.
        ActionChains(self.driver).key_down(Keys.ALT).send_keys("h").key_up(Keys.ALT).perform()
        self.assertTrue(self.driver.find_element(By.ID, "mnuTopic").is_displayed())
        self.assert_board_still(1.0)
        self.press(Keys.ENTER)
        title, text = self.wait_until(self.dialog, "no help box")
        self.assertEqual(title, "Tarnib1.12")
        self.assertTrue(text.startswith("键盘控制方法：\n1.左右光标键控制方块左右移动；"), text)
        self.assert_board_still(1.2)
        self.driver.find_element(By.ID, "box-ok").click()
        self.assertIsNone(self.dialog())
        before = self.board()
        self.wait_until(lambda: self.board() != before, "the game did not go on", timeout=2)

        self.driver.find_element(By.CSS_SELECTOR, "#mnuFile .menu-title").click()
        self.assert_board_still(1.0)
        self.press(Keys.ESCAPE)
        before = self.board()
        self.wait_until(lambda: self.board() != before, "the game did not go on", timeout=2)

        # A hidden tab's timers still run, a second apart; held, nothing moves.
        self.driver.minimize_window()
        self.assertTrue(self.driver.execute_script("return document.hidden"))
        self.assert_board_still(2.5)
        self.driver.set_window_rect(0, 0, 800, 600)
        self.assertFalse(self.driver.execute_script("return document.hidden"))
        before = self.board()
        self.wait_until(lambda: self.board() != before, "the game did not go on", timeout=2)

    def test_a_game_dropped_to_its_end_asks_and_yes_starts_afresh(self):
        self.open_page()
        self.drop_to_game_over()
        self.assertEqual(self.dialog(), (GAME_OVER_TITLE, GAME_OVER_PROMPT))
        self.driver.find_element(By.ID, "box-yes").click()
        self.wait_until(lambda: self.score() == "得分: 0", "the score was not reset")
        blocks = self.wait_until(lambda: cells(self.board()), "no new piece")
        self.assertTrue(all(6 <= x <= 8 and y <= 4 for x, y in blocks), blocks)

    def test_no_and_exit_end_the_game_and_a_new_one_can_start(self):
        cases = {
            "answer No": lambda: (self.drop_to_game_over(),
                                  self.driver.find_element(By.ID, "box-no").click()),
            "退出": lambda: (self.driver.find_element(By.CSS_SELECTOR, "#mnuFile .menu-title").click(),
                           self.driver.find_element(By.ID, "mnuExit").click()),
        }
        for name, end in cases.items():
            with self.subTest(name):
                self.open_page()
                end()
                ended = self.driver.find_element(By.ID, "ended")
                self.wait_until(ended.is_displayed, "no line says the game has ended")
                before = self.board()
                self.assertTrue(cells(before))
                self.assert_board_still(1.0)
                self.driver.find_element(By.ID, "newGame").click()
                self.wait_until(lambda: not self.driver.find_element(By.ID, "ended").is_displayed(),
                                "no new game")
                blocks = self.wait_until(lambda: cells(self.board()), "no new piece")
                self.assertTrue(all(6 <= x <= 8 for x, _ in blocks), blocks)
                self.assertEqual(self.score(), "得分: 0")
                self.doCleanups()

    def test_cells_are_device_pixels_with_one_pixel_frames_at_any_zoom(self):
        for scale, cell in ((1, (24, 21)), (2, (48, 42)), (1.5, (36, 31))):
            with self.subTest(scale=scale):
                self.open_page(scale=scale)
                frame = self.driver.execute_script(READ_BOARD + """
                    const board = readBoard();
                    const y = board.findIndex((row) => row.some((code) => code > 0));
                    const left = board[y].findIndex((code) => code > 0) * w, top = y * h;
                    return {cell: [w, h], size: [canvas.width, canvas.height],
                            corner: at(left, top), inside: at(left + 1, top + 1),
                            farCorner: at(left + w - 1, top + h - 1)};
                """)
                self.assertEqual(frame["size"], [round(290 * scale), round(400 * scale)])
                self.assertEqual(tuple(frame["cell"]), cell)
                self.assertEqual(frame["corner"], [0, 0, 0])
                self.assertEqual(frame["farCorner"], [0, 0, 0])
                self.assertIn(frame["inside"], [[255, 0, 255], [255, 255, 0], [0, 255, 0]])
                self.doCleanups()


if __name__ == "__main__":
    unittest.main()
