"""The browser version's answer to clicks: from the click on a puzzle button, on Update and on Next
to the frame that shows what the program changed (and, apart, to the end of the click's handling,
by which the program has changed the page), and the long tasks (over 50 ms) of the session;
in each engine at the machine's speed, and in Chromium with the CPU slowed four times too (only
Chromium can slow it; only Chromium reports long tasks). The clicks are the engine's own mouse
input at the button's middle, as a player's: no driver script runs in the page meanwhile. Each
session opens puzzle 1 a second after the menu takes input, walks through the 25 puzzles, then
opens puzzle 1 from the menu four times more.
Usage: clicks.py FOLDER [SESSIONS] [ENGINE...] (FOLDER: the output of scripts/build-web.sh)"""

import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "web"))
from engines import ENGINES, open_browser  # noqa: E402
from serve import served  # noqa: E402

# For each click, the time from the click's arrival to the end of the first frame drawn after the
# program's first change of the page (a message posted from that frame arrives once it is drawn; a
# timer would not do, as an engine may hold timers back after a long input handler). Long tasks are
# observed from the page's start (buffered), where the engine reports them.
RECORD = """
window.wlAnswers = [];
window.wlHandled = [];
window.wlLongTasks = [];
if (PerformanceObserver.supportedEntryTypes.indexOf('longtask') >= 0) {
  new PerformanceObserver(function(list) {
    list.getEntries().forEach(function(e) { window.wlLongTasks.push(e.duration); });
  }).observe({type: 'longtask', buffered: true});
} else {
  window.wlLongTasks = null;
}
var watch = null;
addEventListener('click', function(e) {
  var clicked = e.timeStamp;
  if (watch) watch.disconnect();  // a click that changed nothing
  watch = new MutationObserver(function() {
    watch.disconnect();
    requestAnimationFrame(function() {
      var drawn = new MessageChannel();
      drawn.port1.onmessage = function() { window.wlAnswers.push(performance.now() - clicked); };
      drawn.port2.postMessage(0);
    });
  });
  watch.observe(document.getElementById('screen'),
                {subtree: true, childList: true, attributes: true, characterData: true});
}, true);
// Heard after the page's own handlers, in which the program answers the click.
addEventListener('click', function(e) { window.wlHandled.push(performance.now() - e.timeStamp); });
"""

MIDDLE = """
var e = document.querySelector('.wl-window[data-name="' + arguments[0] + '"] [data-name="' +
                               arguments[1] + '"]');
var r = e.getBoundingClientRect();
return [r.left + r.width / 2, r.top + r.height / 2];
"""


# A player reads the menu before choosing a puzzle: the page makes its windows ahead meanwhile.
READING = 1.0
# Puzzle 1 opened again after the walk through the puzzles, each from the menu.
OPENED_AGAIN = 4


def menu_taken_over(b):
    b.wait(lambda: b.evaluate("return !!document.querySelector('#screen > .wl-window') && "
                              "!document.querySelector('[data-pre]')"),
           "the program has taken over the menu", timeout=30)


def click_timed(b, point, what):
    """A click at `point` on a page that runs RECORD: the times from it to the frame that shows
    what it changed, and to the end of its handling."""
    count, handled = b.evaluate("return [window.wlAnswers.length, window.wlHandled.length]")
    b.click_at(*point)
    b.wait(lambda: b.evaluate("return window.wlAnswers.length") > count,
           f"the page showed what a click on {what} changed", timeout=30)
    return b.evaluate("return [window.wlAnswers[arguments[0]], window.wlHandled[arguments[1]]]",
                      count, handled)


def speeds(b):
    """Each CPU speed to measure at, set in turn: Chromium's slowed four times too."""
    for rate in (1, 4) if b.engine == "chromium" else (1,):
        if b.engine == "chromium":
            b.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": rate})
        yield rate


def session(b, root, figures):
    b.navigate(root)
    menu_taken_over(b)
    b.evaluate(RECORD)

    def timed(form, control, what):
        frame, changed = click_timed(b, b.evaluate(MIDDLE, form, control), control)
        figures[what].append(frame)
        figures[what + " changed"].append(changed)

    time.sleep(READING)
    timed("FrmMain", "CmdPuz01", "open")
    for puzzle in range(1, 26):
        b.wait(lambda: b.evaluate(
            "return document.querySelector('[data-name=frmQuote] .wl-caption')"
            ".textContent.endsWith('#' + arguments[0])", puzzle), f"puzzle {puzzle} is up")
        b.evaluate("document.querySelector('[data-name=\"frmQuote\"] input:not([hidden])').focus()")
        b.type_text("A")
        timed("frmQuote", "cmdUpdate", "update")
        if puzzle < 25:
            timed("frmQuote", "CmdNext", "next")
    for _ in range(OPENED_AGAIN):
        b.click_at(*b.evaluate(MIDDLE, "frmQuote", "CmdExit"))
        b.wait(lambda: b.evaluate("return !document.querySelector('[data-name=frmQuote]')"),
               "the board is closed")
        time.sleep(READING)
        timed("FrmMain", "CmdPuz01", "open")
    long_tasks = b.evaluate("return window.wlLongTasks")
    if long_tasks is None:
        figures["long"] = None
    elif figures["long"] is not None:
        figures["long"].extend(long_tasks)


def measure(engine, root, sessions):
    with open_browser(engine) as b:
        for rate in speeds(b):
            figures = {"long": []}
            for what in ("open", "update", "next"):
                figures[what] = []
                figures[what + " changed"] = []
            for _ in range(sessions):
                session(b, root, figures)
            print(f"{engine}, CPU slowed {rate}x, {sessions} sessions: click to the frame that "
                  "shows it, median (max), ms; to the page changed, median:")
            for what in ("open", "update", "next"):
                values = figures[what]
                print(f"  {what:8} {statistics.median(values):6.1f} ({max(values):6.1f})"
                      f"  of {len(values)}; changed "
                      f"{statistics.median(figures[what + ' changed']):6.1f}")
            if figures["long"] is None:
                print("  long tasks: not reported by this engine")
            else:
                longest = max(figures["long"], default=0)
                print(f"  long tasks over 50 ms: {len(figures['long'])}, longest {longest:.0f} ms")
        errors = b.console_errors()
        if errors:
            sys.exit(f"{engine}: the page reported errors: {errors}")


def main():
    folder = sys.argv[1]
    sessions = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    engines = sys.argv[3:] or list(ENGINES)
    with served(folder, record_errors=True) as root:
        for engine in engines:
            measure(engine, root, sessions)


if __name__ == "__main__":
    main()
