"""The browser version's answer to clicks: from the click on a puzzle button, on Update and on Next
to the frame that shows what the program changed, and the long tasks (over 50 ms) of the session;
at the machine's speed and with the CPU slowed four times (Chromium's throttling).
Usage: clicks.py FOLDER [SESSIONS] (FOLDER: the output of scripts/build-web.sh)"""

import os
import statistics
import sys

from selenium.webdriver.common.by import By
from selenium.webdriver.support.wait import WebDriverWait

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "web"))
from chromium import chromium  # noqa: E402
from serve import served  # noqa: E402

# For each click, the time from the click's arrival to the end of the first frame drawn after the
# program's first change of the page (a task queued from that frame runs once it is drawn).
RECORD = """
window.wlAnswers = [];
window.wlLongTasks = [];
new PerformanceObserver(function(list) {
  list.getEntries().forEach(function(e) { window.wlLongTasks.push(e.duration); });
}).observe({type: 'longtask', buffered: true});
var watch = null;
addEventListener('click', function(e) {
  var clicked = e.timeStamp;
  if (watch) watch.disconnect();  // a click that changed nothing
  watch = new MutationObserver(function() {
    watch.disconnect();
    requestAnimationFrame(function() {
      setTimeout(function() { window.wlAnswers.push(performance.now() - clicked); }, 0);
    });
  });
  watch.observe(document.getElementById('screen'),
                {subtree: true, childList: true, attributes: true, characterData: true});
}, true);
"""


def session(b, root, figures):
    b.get(root)
    wait = WebDriverWait(b, 30, poll_frequency=0.01)
    wait.until(lambda _: b.execute_script(
        "return document.querySelector('#screen > .wl-window') && !document.querySelector("
        "'[data-pre]') && window.wlAnswers")
        is not None)

    def control(form, name):
        return b.find_element(
            By.CSS_SELECTOR, f'.wl-window[data-name="{form}"] [data-name="{name}"]')

    def timed(element, what):
        count = b.execute_script("return window.wlAnswers.length")
        element.click()
        wait.until(lambda _: b.execute_script("return window.wlAnswers.length") > count)
        figures[what].append(b.execute_script("return window.wlAnswers[arguments[0]]", count))

    timed(control("FrmMain", "CmdPuz01"), "open")
    for puzzle in range(1, 26):
        wait.until(lambda _: b.execute_script(
            "return document.querySelector('[data-name=frmQuote] .wl-caption')"
            ".textContent.endsWith('#' + arguments[0])", puzzle), f"puzzle {puzzle} is up")
        b.find_element(By.CSS_SELECTOR, '[data-name="frmQuote"] input:not([hidden])').send_keys("A")
        timed(control("frmQuote", "cmdUpdate"), "update")
        if puzzle < 25:
            timed(control("frmQuote", "CmdNext"), "next")
    figures["long"].extend(b.execute_script("return window.wlLongTasks"))


def main():
    folder = sys.argv[1]
    sessions = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    with served(folder) as root, chromium() as b:
        b.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": RECORD})
        for rate in (1, 4):
            b.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": rate})
            figures = {"open": [], "update": [], "next": [], "long": []}
            for _ in range(sessions):
                session(b, root, figures)
            print(f"CPU slowed {rate}x, {sessions} sessions: click to the frame that shows it, "
                  "median (max), ms:")
            for what in ("open", "update", "next"):
                values = figures[what]
                print(f"  {what:8} {statistics.median(values):6.1f} ({max(values):6.1f})"
                      f"  of {len(values)}")
            longest = max(figures["long"], default=0)
            print(f"  long tasks over 50 ms: {len(figures['long'])}, longest {longest:.0f} ms")


if __name__ == "__main__":
    main()
