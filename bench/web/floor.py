"""What a click costs each engine on a bare page with no program, timed as clicks.py times the
game's: from the click to the end of the frame that shows it. Three clicks: one that changes a
single caption (the engine's own floor for any click); one that shows the board's markup as the
game builds it for puzzle 1 (hidden until then) and focuses its first box, as opening a puzzle
does; and one that makes to that board the changes that Next makes (worked out before the click,
from the board of puzzle 2). The markup carries no picture, so the hint's square stays blank. In
Chromium with the CPU slowed four times too.
Read the game's figures against these.
Usage: floor.py FOLDER [ROUNDS] [ENGINE...] (FOLDER: the output of scripts/build-web.sh)"""

import os
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "web"))
from engines import ENGINES, open_browser  # noqa: E402
from serve import served  # noqa: E402
from clicks import READING, RECORD, click_timed, menu_taken_over, speeds  # noqa: E402

PAGE = """<!doctype html>
<html lang="en"><head><meta charset="utf-8"><link rel="stylesheet" href="wordlooms.css"></head>
<body><div id="screen">%s
<button id="caption" style="position: absolute; left: 600px; top: 10px">Caption</button>
<button id="board" style="position: absolute; left: 600px; top: 50px">Board</button>
<button id="next" style="position: absolute; left: 600px; top: 90px">Next</button>
<div id="changed" style="position: absolute; left: 600px; top: 130px">0</div></div>
<template id="puzzle-2">%s</template>
<script>
var board = document.querySelector('.wl-window');
var changes = 0;
document.getElementById('caption').onclick = function() {
  document.getElementById('changed').textContent = ++changes;
};
document.getElementById('board').onclick = function() {
  board.hidden = false;
  board.querySelector('input:not([hidden])').focus();
};
// Each element's attributes and each control's contents that differ on puzzle 2's board; then the
// board is hidden until its click.
var ops = [];
(function differ(now, then) {
  Array.prototype.forEach.call(then.attributes, function(a) {
    if (now.getAttribute(a.name) !== a.value) ops.push([now, a.name, a.value]);
  });
  Array.prototype.forEach.call(now.attributes, function(a) {
    if (!then.hasAttribute(a.name)) ops.push([now, a.name, null]);
  });
  if (now.matches('.wl-client [data-name]:not(.wl-panel), .wl-caption')) {
    if (now.innerHTML !== then.innerHTML) ops.push([now, '', then.innerHTML]);
    return;
  }
  for (var i = 0; i < now.children.length; ++i) differ(now.children[i], then.children[i]);
})(board, document.getElementById('puzzle-2').content.firstElementChild);
board.hidden = true;
document.getElementById('next').onclick = function() {
  ops.forEach(function(op) {
    if (!op[1]) op[0].innerHTML = op[2];
    else if (op[2] === null) op[0].removeAttribute(op[1]);
    else op[0].setAttribute(op[1], op[2]);
  });
};
</script></body></html>"""

# The board as the game shows it, at the screen's corner.
BOARD = """
var board = document.querySelector('.wl-window[data-name="frmQuote"]').cloneNode(true);
board.style.left = board.style.top = '0px';
return board.outerHTML;
"""

MIDDLE = """
var r = document.getElementById(arguments[0]).getBoundingClientRect();
return [r.left + r.width / 2, r.top + r.height / 2];
"""


def board_markup(folder):
    with served(folder) as root, open_browser("chromium") as b:
        b.navigate(root)
        menu_taken_over(b)
        b.click('.wl-window[data-name="FrmMain"] [data-name="CmdPuz01"]')
        b.wait(lambda: b.evaluate(
            "return !!document.querySelector('.wl-window[data-name=frmQuote]:not([hidden])')"),
            "the board is up")
        first = b.evaluate(BOARD)
        b.click('.wl-window[data-name="frmQuote"] [data-name="CmdNext"]')
        b.wait(lambda: b.evaluate(
            "return document.querySelector('[data-name=frmQuote] .wl-caption')"
            ".textContent.endsWith('#2')"), "puzzle 2 is up")
        return first, b.evaluate(BOARD)


def measure(engine, root, rounds):
    with open_browser(engine) as b:
        for rate in speeds(b):
            figures = {"caption": [], "board": [], "next": []}
            for _ in range(rounds):
                b.navigate(root + "floor.html")
                b.evaluate(RECORD)
                time.sleep(READING)
                for what, values in figures.items():
                    values.append(click_timed(b, b.evaluate(MIDDLE, what), what)[0])
            print(f"{engine}, CPU slowed {rate}x, {rounds} rounds, a bare page: click to the frame "
                  "that shows it, median (min-max), ms:")
            for what, label in (("caption", "one caption"), ("board", "the board shown"),
                                ("next", "Next's changes")):
                values = figures[what]
                print(f"  {label:16} {statistics.median(values):6.1f} "
                      f"({min(values):.1f}-{max(values):.1f})")


def main():
    folder = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    engines = sys.argv[3:] or list(ENGINES)
    page = tempfile.mkdtemp()
    try:
        shutil.copy(os.path.join(folder, "wordlooms.css"), page)
        shutil.copytree(os.path.join(folder, "fonts"), os.path.join(page, "fonts"))
        with open(os.path.join(page, "floor.html"), "w", encoding="utf-8") as f:
            f.write(PAGE % board_markup(folder))
        with served(page) as root:
            for engine in engines:
                measure(engine, root, rounds)
    finally:
        shutil.rmtree(page, ignore_errors=True)


if __name__ == "__main__":
    main()
