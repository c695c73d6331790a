"""A player's session on the page as it ships, through WebDriver: real clicks and keystrokes in a
headless Chromium, what its accessibility tree offers a screen reader, the screen fitted to small
windows and phones, and a reload with the server gone.
Usage: end_to_end.py FOLDER (the output of scripts/build-web.sh)"""

import contextlib
import os
import sys

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.wait import WebDriverWait

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "web"))
from browser import chromium  # noqa: E402
from serve import Site  # noqa: E402

# Keeps the elements the page was served with, before any script of the game has run.
SERVED = """
addEventListener('DOMContentLoaded', function() {
  window.wlServed = Array.from(document.querySelectorAll('#screen *'));
});
"""

# Holds the program back from starting until the test calls window.wlStart().
HELD = """
var compileStreaming = WebAssembly.compileStreaming;
WebAssembly.compileStreaming = function(source) {
  return new Promise(function(start) { window.wlStart = start; }).then(function() {
    return compileStreaming.call(WebAssembly, source);
  });
};
"""


class Session:
    def __init__(self, browser):
        self.browser = browser
        self.failures = []

    def wait(self, condition, what):
        try:
            WebDriverWait(self.browser, 5, poll_frequency=0.05).until(lambda _: condition())
        except Exception:
            self.failures.append(f"timed out waiting until {what}")
            raise

    def check(self, ok, what):
        print(("ok    " if ok else "FAIL  ") + what, flush=True)
        if not ok:
            self.failures.append(what)

    def window(self, form):
        return self.browser.find_element(By.CSS_SELECTOR, f'.wl-window[data-name="{form}"]')

    def windows(self, form):
        return self.browser.find_elements(By.CSS_SELECTOR, f'.wl-window[data-name="{form}"]')

    def started(self):
        """The program has started: it has taken over the menu that the page was served with."""
        return self.browser.execute_script(
            "return document.querySelector('#screen > .wl-window') !== null"
            " && document.querySelector('[data-pre]') === null")

    def served_menu_taken_over(self):
        """The page came with the menu written in, and the program took those very elements over
        rather than drawing the menu again."""
        return self.browser.execute_script("""
            var served = window.wlServed;
            var now = Array.from(document.querySelectorAll('#screen *'));
            return served.filter(function(n) { return n.matches('.wl-button'); }).length === 27
                && now.length === served.length
                && now.every(function(n, i) { return n === served[i]; });""")

    def shown(self, form):
        found = self.windows(form)
        return bool(found) and found[0].is_displayed()

    def control(self, form, name):
        return self.window(form).find_element(By.CSS_SELECTOR, f'[data-name="{name}"]')

    def text(self, form, name):
        return self.browser.execute_script(
            "var t = arguments[0].querySelector('.wl-text');"
            "return arguments[0].value !== undefined && arguments[0].tagName === 'INPUT'"
            " ? arguments[0].value : t.textContent.replace(/\\n/g, '');",
            self.control(form, name))

    def caption(self, form):
        return self.window(form).find_element(By.CLASS_NAME, "wl-caption").text

    def message_box(self):
        found = self.browser.find_elements(By.CLASS_NAME, "wl-message-box")
        return found[0] if found else None

    def accessible(self):
        """The nodes a screen reader is offered: (role, name) of each that is not ignored."""
        tree = self.browser.execute_cdp_cmd("Accessibility.getFullAXTree", {})
        return [(n.get("role", {}).get("value"), n.get("name", {}).get("value"))
                for n in tree["nodes"] if not n.get("ignored")]


def letter(square):
    return "lblltr50" if square == 50 else f"lblLtr{square:02d}"


def solve_violin(s):
    """Puzzle 1 opened from the menu, VIOLIN typed box by box (Tab moving on), then Update."""
    b = s.browser
    s.control("FrmMain", "CmdPuz01").click()
    s.wait(lambda: s.shown("frmQuote"), "puzzle 1 is open")
    s.control("frmQuote", "txtW01L01").click()
    b.switch_to.active_element.send_keys("V", Keys.TAB, "I", Keys.TAB, "O", Keys.TAB, "L",
                                         Keys.TAB, "I", Keys.TAB, "N")
    boxes = [s.text("frmQuote", f"txtW01L{c:02d}") for c in range(1, 7)]
    s.check(boxes == list("VIOLIN"), f"the first clue's boxes hold VIOLIN: {boxes}")
    s.control("frmQuote", "cmdUpdate").click()
    squares = [s.text("frmQuote", letter(n)) for n in (15, 59, 29, 58, 7, 53)]
    s.check(squares == list("VIOLIN"), f"squares 15, 59, 29, 58, 7, 53 read VIOLIN: {squares}")


def play(s):
    b = s.browser
    s.wait(s.started, "the program has started")
    s.check(s.served_menu_taken_over(),
            "the page is served with the menu, which the program takes over as it stands")
    s.check(s.shown("FrmMain"), "the menu is shown")
    s.check(b.title == "Velmora's Wordlooms", "the page is titled as the menu's window")

    solve_violin(s)
    s.check(s.window("FrmMain").get_dom_attribute("inert") is not None,
            "the menu takes no input while the board is up")

    # A second letter typed into a full box does not enter it.
    s.control("frmQuote", "txtW01L01").click()
    b.switch_to.active_element.send_keys("X")
    s.check(s.text("frmQuote", "txtW01L01") == "V", "a full box keeps its one letter")

    # What a screen reader is offered: the hint is a button called "Hint", the boxes say where
    # they stand, and nothing behind a message box is offered while it is up.
    nodes = s.accessible()
    s.check(("button", "Hint") in nodes, "the hint is a button called Hint")
    s.check(any(role == "textbox" and name and "square 15" in name for role, name in nodes),
            "the first box is named with its square")

    # Start Over, answered Cancel from the keys (Tab from OK to Cancel, then Enter): nothing erased.
    s.control("frmQuote", "cmdStartOver").click()
    s.wait(lambda: s.message_box() is not None, "the Start Over box is up")
    box = s.message_box()
    s.check("start this wordloom over" in box.text, "the box asks before erasing")
    s.check(not any(role == "textbox" for role, _ in s.accessible()),
            "the board's boxes are out of the accessibility tree while the box is up")
    b.switch_to.active_element.send_keys(Keys.TAB, Keys.ENTER)
    s.wait(lambda: s.message_box() is None, "the box is answered")
    s.check(s.text("frmQuote", letter(15)) == "V", "Cancel erases nothing")

    # Start Over, answered OK with Enter: everything erased.
    s.control("frmQuote", "cmdStartOver").click()
    s.wait(lambda: s.message_box() is not None, "the Start Over box is up again")
    b.switch_to.active_element.send_keys(Keys.ENTER)
    s.wait(lambda: s.message_box() is None, "the box is answered with Enter")
    s.check(s.text("frmQuote", letter(15)) == "" and s.text("frmQuote", "txtW01L01") == "",
            "OK erases the squares and the boxes")

    # Next, with its access key, through to the last puzzle and past it.
    for puzzle in range(2, 26):
        b.switch_to.active_element.send_keys(Keys.ALT, "n")
        s.wait(lambda: s.caption("frmQuote").endswith(f"#{puzzle}"), f"puzzle {puzzle} is up")
    s.check(True, "Alt+N moves through puzzles 2 to 25")
    s.control("frmQuote", "CmdNext").click()
    s.wait(lambda: not s.shown("frmQuote"), "Next past 25 closes the board")
    s.check(s.window("FrmMain").get_dom_attribute("inert") is None, "the menu takes input again")

    # The instructions stand in for the menu until OK.
    s.control("FrmMain", "CmdInstructions").click()
    s.wait(lambda: s.shown("FrmInstructions"), "the instructions are up")
    s.check(not s.shown("FrmMain"), "the menu is hidden behind the instructions")
    s.check(s.text("FrmInstructions", "lblInstructions").startswith("Fill in the answers"),
            "the instructions read from their start")
    s.control("FrmInstructions", "cmdOK").click()
    s.wait(lambda: s.shown("FrmMain") and not s.windows("FrmInstructions"),
           "OK brings the menu back")

    # Exit ends the game; the page says so and offers it again.
    s.control("FrmMain", "CmdExit").click()
    s.wait(lambda: not s.browser.find_elements(By.CLASS_NAME, "wl-window"), "the game ends")
    s.check("The game has ended." in b.find_element(By.ID, "screen").text,
            "the page says that the game has ended")
    b.find_element(By.CSS_SELECTOR, ".wl-ended button").click()
    s.wait(s.started, "the game starts again")
    s.check(s.shown("FrmMain"), "the menu is shown again")
    s.check(True, "Play again starts the game afresh")


# The shown windows and message boxes not wholly in view, and sideways scrolling if there is any.
OUT_OF_VIEW = """
var view = document.documentElement;
var out = Array.from(document.querySelectorAll('.wl-window:not([hidden])')).filter(function(w) {
  var r = w.getBoundingClientRect();
  return r.left < 0 || r.top < 0 || r.right > view.clientWidth + 0.5
      || r.bottom > view.clientHeight + 0.5;
}).map(function(w) { return w.getAttribute('aria-label'); });
if (view.scrollWidth > view.clientWidth) out.push('sideways scrolling');
return out;
"""


def tap(s, element):
    """A finger's tap on the middle of the element, as a touch screen delivers it."""
    b = s.browser
    x, y = b.execute_script(
        "var r = arguments[0].getBoundingClientRect();"
        "return [r.left + r.width / 2, r.top + r.height / 2];", element)
    b.execute_cdp_cmd("Input.dispatchTouchEvent",
                      {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
    b.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def any_view(s):
    """In a small window and on a phone held either way, every window and message box is wholly
    in view, without sideways scrolling; a tap on a box focuses it, and the page keeps its
    scale."""
    b = s.browser
    for width, height, scale, phone in ((320, 480, 1, False), (390, 844, 3, True),
                                        (844, 390, 3, True)):
        view = f"{width}x{height}" + (" (phone)" if phone else "")
        b.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": scale, "mobile": phone})
        b.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": phone})
        s.wait(lambda: not b.execute_script(OUT_OF_VIEW), f"the menu fits {view}")
        s.control("FrmMain", "CmdPuz01").click()
        s.wait(lambda: s.shown("frmQuote"), f"puzzle 1 is open at {view}")
        out = b.execute_script(OUT_OF_VIEW)
        s.check(not out, f"at {view} the board and the menu are in view: {out or 'all'}")
        box = s.control("frmQuote", "txtW01L03")
        if phone:
            tap(s, box)
        else:
            box.click()
        s.check(b.switch_to.active_element == box, f"at {view} a tap on a box focuses it")
        s.check(b.execute_script("return visualViewport.scale") == 1,
                f"at {view} the page keeps its scale when a box takes the focus")
        s.control("frmQuote", "cmdStartOver").click()
        s.wait(lambda: s.message_box() is not None, f"the Start Over box is up at {view}")
        out = b.execute_script(OUT_OF_VIEW)
        s.check(not out, f"at {view} the Start Over box is in view: {out or 'all'}")
        b.switch_to.active_element.send_keys(Keys.ESCAPE)
        s.wait(lambda: s.message_box() is None, "the box is answered with Escape")
        s.window("frmQuote").find_element(By.CLASS_NAME, "wl-close").click()
        s.wait(lambda: not s.windows("frmQuote"), "the board's close control closes it")
    b.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    b.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
    s.wait(lambda: b.execute_script("return document.getElementById('screen').style.transform")
           == "", "the page is drawn at its designed size again")


def early_click(s, root):
    """A click on the served menu before the program has started is not lost."""
    b = s.browser
    held = b.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": HELD})
    b.get(root)
    s.wait(lambda: b.execute_script("return typeof window.wlStart === 'function'"),
           "the program is held back")
    s.control("FrmMain", "CmdPuz01").click()
    s.check(not s.windows("frmQuote") and not s.started(),
            "the menu is on the page, and clicked, before the program has started")
    b.execute_script("window.wlStart()")
    s.wait(lambda: s.started() and s.shown("frmQuote"), "the held program starts")
    s.check(s.caption("frmQuote").endswith("#1"),
            "a click on the menu before the program started opens its puzzle once it has")
    b.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", held)


def offline(s, site):
    """Once loaded, the page starts again and plays with its server gone."""
    b = s.browser
    s.wait(lambda: b.execute_script("return navigator.serviceWorker.controller !== null"),
           "the page's files are kept for playing offline")
    site.close()
    b.refresh()
    s.wait(s.started, "the game starts with the server gone")
    solve_violin(s)


def main():
    site = Site(sys.argv[1])
    with contextlib.closing(site), chromium() as browser:
        browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": SERVED})
        browser.get(site.root)
        session = Session(browser)
        try:
            play(session)
            any_view(session)
            early_click(session, site.root)
            offline(session, site)
        except Exception as error:  # a wait that timed out, or a control that is missing
            session.failures.append(f"stopped: {error!r}")
        for entry in browser.get_log("browser"):
            if entry["level"] == "SEVERE":
                session.failures.append(f"browser console: {entry['message']}")
        for failure in session.failures:
            print("FAILED: " + failure)
        return 1 if session.failures else 0


if __name__ == "__main__":
    sys.exit(main())
