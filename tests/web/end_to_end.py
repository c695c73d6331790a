"""A player's session on the page as it ships, in one browser of the given engine: real clicks and
keystrokes through the engine's own input, the screen fitted to a small window, a click on the menu
before the program has started and one while the board is being made ahead, and a reload with the
server gone. In Chromium also what its accessibility tree offers a screen reader and the page on an
emulated phone held either way, which only Chromium's protocol offers. Any error the page records
fails the session.
Usage: end_to_end.py ENGINE FOLDER (FOLDER: the output of scripts/build-web.sh)"""

import contextlib
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "web"))
from browser import PATIENCE  # noqa: E402
from engines import open_browser  # noqa: E402
from serve import Site  # noqa: E402

# Keeps the elements the page was served with, before any script of the game has run.
SERVED = """
addEventListener('DOMContentLoaded', function() {
  window.wlServed = Array.from(document.querySelectorAll('#screen *'));
});
"""

# For each window as it is shown, the screen's scale in the first frame that draws it (1 unscaled).
FIRST_FRAMES = """
window.wlFirstFrame = {};
addEventListener('DOMContentLoaded', function() {
  var screen = document.getElementById('screen');
  var shown = {};
  (function look() {
    requestAnimationFrame(function() {
      var now = {};
      screen.querySelectorAll(':scope > .wl-window[data-name]:not([hidden])').forEach(function(w) {
        now[w.dataset.name] = true;
        var scale = /scale\\(([^)]*)\\)/.exec(screen.style.transform);
        if (!shown[w.dataset.name]) window.wlFirstFrame[w.dataset.name] = scale ? +scale[1] : 1;
      });
      Object.keys(shown).forEach(function(name) {
        if (!now[name]) delete window.wlFirstFrame[name];
      });
      shown = now;
      look();
    });
  })();
});
"""

# The largest scale at which the shown windows, with their top-left margins mirrored, fit the
# whole view.
LARGEST_FIT = """
var width = 0, height = 0;
document.querySelectorAll('#screen > .wl-window:not(.wl-message-box):not([hidden])')
    .forEach(function(w) {
      width = Math.max(width, 2 * w.offsetLeft + w.offsetWidth);
      height = Math.max(height, 2 * w.offsetTop + w.offsetHeight);
    });
return Math.min(1, innerWidth / width, innerHeight / height);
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

# As soon as a window being made ahead (hidden, unnamed) has the control named arguments[0], the
# first that the board makes, a screen reader's press of the menu's first puzzle button; how many
# controls the window had then is kept.
CLICK_WHILE_MADE_AHEAD = """
var first = arguments[0];
new MutationObserver(function(changes, watch) {
  var ahead = Array.prototype.find.call(
      document.querySelectorAll('#screen > .wl-window:not([data-name])'),
      function(w) { return w.querySelector('[data-name="' + first + '"]'); });
  if (!ahead) return;
  watch.disconnect();
  window.wlMadeWhenClicked = ahead.querySelectorAll('.wl-client [data-name]').length;
  document.querySelector('.wl-window[data-name="FrmMain"] [data-name="CmdPuz01"]').click();
}).observe(document.getElementById('screen'), {childList: true, subtree: true});
"""

# Each control of a window: its name, whether it is hidden, and what it shows.
CONTROLS = """
return Array.from(document.querySelectorAll(arguments[0] + ' .wl-client [data-name]'))
    .map(function(c) {
      return [c.dataset.name, c.hidden, c.tagName === 'INPUT' ? c.value : c.textContent];
    });
"""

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


def window_selector(form):
    return f'.wl-window[data-name="{form}"]'


def control_selector(form, name):
    return f'{window_selector(form)} [data-name="{name}"]'


class Session:
    def __init__(self, browser):
        self.b = browser
        self.failures = []

    def wait(self, condition, what, seen=None):
        self.b.wait(condition, what, seen)

    def check(self, ok, what):
        """For what holds once a wait has passed, or of the page alone."""
        print(("ok    " if ok else "FAIL  ") + what, flush=True)
        if not ok:
            self.failures.append(what)

    def expect(self, what, read, want=True):
        """What the program is to do: waited for until read() gives `want` (or, for a function,
        a value it holds true of), within the patience; a failure says what it gave last. A check
        that the program did nothing instead reads after something it did afterwards has shown,
        as it takes what the player does in turn."""
        seen = []

        def holds():
            seen[:] = [read()]
            return want(seen[0]) if callable(want) else seen[0] == want

        try:
            self.b.wait(holds, what)
            self.check(True, what)
        except TimeoutError:
            self.check(False, f"{what} (waited {PATIENCE:g} s; it was {seen[0]!r})")

    def started(self):
        """The program has started: it has taken over the menu that the page was served with."""
        return self.b.evaluate(
            "return document.querySelector('#screen > .wl-window') !== null"
            " && document.querySelector('[data-pre]') === null")

    def served_menu_taken_over(self):
        """The page came with the menu written in, and the program took those very elements over
        rather than drawing the menu again. (Windows it makes ahead are not the menu's.)"""
        return self.b.evaluate("""
            var served = window.wlServed;
            var now = Array.from(document.querySelectorAll('#screen *')).filter(function(n) {
              var w = n.closest('.wl-window');
              return !w || w.dataset.name === 'FrmMain';
            });
            return served.filter(function(n) { return n.matches('.wl-button'); }).length === 27
                && now.length === served.length
                && now.every(function(n, i) { return n === served[i]; });""")

    def windows(self, form):
        return self.b.evaluate("return document.querySelectorAll(arguments[0]).length;",
                               window_selector(form))

    def shown(self, form):
        return self.b.evaluate(
            "var w = document.querySelector(arguments[0]);"
            "return !!w && !w.closest('[hidden]') && w.getClientRects().length > 0;",
            window_selector(form))

    def inert(self, form):
        return self.b.evaluate("return document.querySelector(arguments[0]).inert;",
                               window_selector(form))

    def click(self, form, name):
        self.b.click(control_selector(form, name))

    def focused(self):
        """The name of the control with the focus."""
        return self.b.evaluate("var a = document.activeElement; return a && a.dataset.name || '';")

    def text(self, form, name):
        return self.b.evaluate(
            "var c = document.querySelector(arguments[0]);"
            "if (c.tagName === 'INPUT') return c.value;"
            "return (c.querySelector('.wl-text') || c).textContent.replace(/\\n/g, '');",
            control_selector(form, name))

    def caption(self, form):
        return self.b.evaluate("return document.querySelector(arguments[0]).textContent;",
                               window_selector(form) + " .wl-caption")

    def message_box(self):
        """The text of the message box that is up, or None."""
        return self.b.evaluate(
            "var m = document.querySelector('.wl-message-box'); return m && m.textContent;")

    def out_of_view(self):
        return self.b.evaluate(OUT_OF_VIEW)


def letter(square):
    return "lblltr50" if square == 50 else f"lblLtr{square:02d}"


def solve_violin(s):
    """Puzzle 1 opened from the menu, VIOLIN typed box by box (Tab moving on), then Update."""
    s.click("FrmMain", "CmdPuz01")
    s.wait(lambda: s.shown("frmQuote"), "puzzle 1 is open")
    s.click("frmQuote", "txtW01L01")
    s.b.type_text("V", "Tab", "I", "Tab", "O", "Tab", "L", "Tab", "I", "Tab", "N")
    s.expect("the first clue's boxes hold VIOLIN",
             lambda: [s.text("frmQuote", f"txtW01L{c:02d}") for c in range(1, 7)], list("VIOLIN"))
    s.click("frmQuote", "cmdUpdate")
    s.expect("squares 15, 59, 29, 58, 7, 53 read VIOLIN",
             lambda: [s.text("frmQuote", letter(n)) for n in (15, 59, 29, 58, 7, 53)],
             list("VIOLIN"))


def accessible(s):
    """Chromium only: the nodes a screen reader is offered, (role, name) of each not ignored."""
    tree = s.b.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})
    return [(n.get("role", {}).get("value"), n.get("name", {}).get("value"))
            for n in tree["nodes"] if not n.get("ignored")]


def early_click(s, site):
    """A click on the served menu before the program has started is not lost. The page's first
    load, before its files are kept offline: later loads come from the service worker's cache."""
    b = s.b
    site.head_scripts.append(HELD)
    b.navigate(site.root)
    site.head_scripts.remove(HELD)
    s.wait(lambda: b.evaluate("return typeof window.wlStart === 'function'"),
           "the program is held back")
    s.click("FrmMain", "CmdPuz01")
    # The program is held back: nothing can have come of the click yet.
    s.check(not s.windows("frmQuote") and not s.started(),
            "the menu is on the page, and clicked, before the program has started")
    b.evaluate("window.wlStart()")
    s.wait(lambda: s.started() and s.shown("frmQuote"), "the held program starts")
    s.expect("a click on the menu before the program started opens its puzzle once it has",
             lambda: s.caption("frmQuote").endswith("#1"))
    # Not left before its service worker is installed: WebKitGTK fires no install event at a
    # worker whose page went away while it was registered, and the registration stays installing
    # for the rest of the browser's session.
    kept_offline(s)


def click_while_made_ahead(s):
    """A click that comes while the board is being made ahead, a few controls at a time, opens a
    board as whole as one made at once: the board up here was, as the program had not started
    when it was asked for."""
    b = s.b
    whole = b.evaluate(CONTROLS, window_selector("frmQuote"))
    b.evaluate(CLICK_WHILE_MADE_AHEAD, whole[0][0])
    s.click("frmQuote", "CmdExit")
    s.wait(lambda: b.evaluate("return window.wlMadeWhenClicked !== undefined") and
           s.shown("frmQuote"), "the board opened while one was being made ahead")
    made = b.evaluate("return window.wlMadeWhenClicked")
    s.check(0 < made < len(whole),
            f"the click came while a window was being made ahead ({made} of its controls made)")
    s.expect(f"the board it opened shows all {len(whole)} controls as one made at once",
             lambda: b.evaluate(CONTROLS, window_selector("frmQuote")), whole)


def play(s, root):
    b = s.b
    b.navigate(root)
    s.wait(s.started, "the program has started")
    s.check(s.served_menu_taken_over(),
            "the page is served with the menu, which the program takes over as it stands")
    s.expect("the menu is shown", lambda: s.shown("FrmMain"))
    s.check(b.evaluate("return document.title") == "Velmora's Wordlooms",
            "the page is titled as the menu's window")

    solve_violin(s)
    s.expect("the menu takes no input while the board is up", lambda: s.inert("FrmMain"))

    # A second letter typed into a full box does not enter it: read once a letter typed after it
    # into an empty box has shown.
    s.click("frmQuote", "txtW01L01")
    b.type_text("X")
    s.click("frmQuote", "txtW02L01")
    b.type_text("A")
    s.expect("a letter typed into an empty box enters it", lambda: s.text("frmQuote", "txtW02L01"),
             "A")
    s.check(s.text("frmQuote", "txtW01L01") == "V", "a full box keeps its one letter")

    if b.engine == "chromium":
        # What a screen reader is offered: the hint is a button called "Hint", and the boxes say
        # where they stand.
        s.expect("(Chromium) the hint is a button called Hint",
                 lambda: ("button", "Hint") in accessible(s))
        s.expect("(Chromium) the first box is named with its square",
                 lambda: any(role == "textbox" and name and "square 15" in name
                             for role, name in accessible(s)))

    # Start Over, answered Cancel from the keys (Tab from OK to Cancel, then Enter): nothing erased.
    s.click("frmQuote", "cmdStartOver")
    s.wait(lambda: s.message_box() is not None, "the Start Over box is up")
    s.check("start this wordloom over" in s.message_box(), "the box asks before erasing")
    if b.engine == "chromium":
        s.expect("(Chromium) the board's boxes are out of the accessibility tree while the box "
                 "is up", lambda: not any(role == "textbox" for role, _ in accessible(s)))
    b.type_text("Tab", "Enter")
    # The box goes as the program takes its answer, and what the answer does comes with it.
    s.wait(lambda: s.message_box() is None, "the box is answered")
    s.check(s.text("frmQuote", letter(15)) == "V", "Cancel erases nothing")

    # Start Over, answered OK with Enter: everything erased.
    s.click("frmQuote", "cmdStartOver")
    s.wait(lambda: s.message_box() is not None, "the Start Over box is up again")
    b.type_text("Enter")
    s.wait(lambda: s.message_box() is None, "the box is answered with Enter")
    s.expect("OK erases the squares and the boxes",
             lambda: [s.text("frmQuote", letter(15)), s.text("frmQuote", "txtW01L01")], ["", ""])

    # Next, with its access key, through to the last puzzle and past it.
    for puzzle in range(2, 26):
        b.type_text(("Alt", "n"))
        s.wait(lambda: s.caption("frmQuote").endswith(f"#{puzzle}"), f"puzzle {puzzle} is up")
    s.check(True, "Alt+N moves through puzzles 2 to 25")
    s.click("frmQuote", "CmdNext")
    s.wait(lambda: not s.shown("frmQuote"), "Next past 25 closes the board")
    s.expect("the menu takes input again", lambda: not s.inert("FrmMain"))

    # The instructions stand in for the menu until OK.
    s.click("FrmMain", "CmdInstructions")
    s.wait(lambda: s.shown("FrmInstructions"), "the instructions are up")
    s.expect("the menu is hidden behind the instructions", lambda: not s.shown("FrmMain"))
    s.expect("the instructions read from their start",
             lambda: s.text("FrmInstructions", "lblInstructions").startswith("Fill in the answers"))
    s.click("FrmInstructions", "cmdOK")
    s.wait(lambda: s.shown("FrmMain") and not s.windows("FrmInstructions"),
           "OK brings the menu back")

    # Exit ends the game; the page says so and offers it again.
    s.click("FrmMain", "CmdExit")
    s.wait(lambda: not b.evaluate("return document.querySelector('.wl-window') !== null"),
           "the game ends")
    s.expect("the page says that the game has ended", lambda: "The game has ended." in b.evaluate(
        "return document.getElementById('screen').textContent"))
    b.click(".wl-ended button")
    s.wait(s.started, "the game starts again")
    s.expect("Play again starts the game afresh with the menu shown", lambda: s.shown("FrmMain"))


# Puzzle 2 with the title "Too many cooks, a saying from a kitchen" and the maker "Ann of the Long
# Table, who cooks for ten" (the longest each may be), in a link as the game's first version of the
# format made it: links already shared must keep opening.
SHARED_LINK = ("ASOUPPANBOZADPPLTG9NA8kwBQgUAJI9QgAAYCBgUGADhVmER0BlSUgVxDGQzyyEwijVCm5vdCB3"
               "aG9sbHkZ3aXRoaW4l1bmRlcnNpZGUh0cmVtYmxlZGHBpY2sgJiBfX19fX18gKGJlIGZ1c3N5KZ1Rvby"
               "BtYW55IGNvb2tzLCBhIHNheWluZyBmcm9tIGEga2l0Y2hlbqEFubiBvZiB0aGUgTG9uZyBUYWJsZSwg"
               "d2hvIGNvb2tzIGZvciB0ZW4CzSSuw")
SHARED_CAPTION = ("Velmora's Wordlooms - Too many cooks, a saying from a kitchen, by Ann of the"
                  " Long Table, who cooks for ten")

# A window's title bar and client area, as wide as each other in a window of the designed width.
BAR_AND_CLIENT = """
var w = document.querySelector(arguments[0]);
return [w.querySelector('.wl-title').offsetWidth, w.querySelector('.wl-client').offsetWidth];"""


def opened(s, url):
    """A fresh load of the page at `url`: a change of the part after '#' alone would not load it."""
    s.b.navigate("about:blank")
    s.b.navigate(url)
    s.wait(s.started, "the program has started")


def shared_links(s, root):
    """A link to a wordloom opens its board at once, which plays as a shipped one and leads back to
    the menu; a link that holds none says so over the menu."""
    opened(s, f"{root}#{SHARED_LINK}")
    s.expect("a link opens its wordloom's board over the menu", lambda: s.shown("frmQuote"))
    s.expect("the board's caption is the link's title and maker", lambda: s.caption("frmQuote"),
             SHARED_CAPTION)
    bar, client = s.b.evaluate(BAR_AND_CLIENT, window_selector("frmQuote"))
    s.check(bar == client, "a caption longer than its title bar leaves the window as wide as"
            f" designed (title bar {bar} px, client {client} px)")
    s.click("frmQuote", "CmdAnswer")
    s.expect("Get the Answers fills the link's wordloom", lambda: s.text("frmQuote", "txtW02L01"),
             "P")
    s.click("frmQuote", "CmdNext")
    s.expect("Next from a link's wordloom leads back to the menu",
             lambda: (s.shown("frmQuote"), s.shown("FrmMain")), (False, True))

    opened(s, f"{root}#{SHARED_LINK[:-6]}")
    s.expect("a link cut short is answered with a message", s.message_box,
             lambda text: bool(text) and "This link does not hold a whole wordloom." in text)
    s.b.click(".wl-message-box [data-answer=ok]")
    s.expect("once it is answered, the menu is there and no board",
             lambda: (s.message_box(), s.shown("frmQuote"), s.shown("FrmMain")),
             (None, False, True))
    opened(s, root)


def tap(s, selector):
    """Chromium only: a finger's tap on the middle of the element, as a touch screen delivers it."""
    x, y = s.b.evaluate(
        "var r = document.querySelector(arguments[0]).getBoundingClientRect();"
        "return [r.left + r.width / 2, r.top + r.height / 2];", selector)
    cdp = s.b.driver.execute_cdp_cmd
    cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
    cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def board_in_view(s, view, phone):
    """Puzzle 1 opened in the view: the board and the menu wholly in view, a tap (or click) on a
    box focuses it without zooming, and the Start Over box is in view; the board closed again."""
    s.wait(lambda: not s.out_of_view(), f"the menu fits {view}")
    s.click("FrmMain", "CmdPuz01")
    s.wait(lambda: s.shown("frmQuote"), f"puzzle 1 is open at {view}")
    s.expect(f"at {view} the board and the menu are in view", s.out_of_view, [])
    # So that a tap as soon as the board is seen lands where the player saw it.
    s.expect(f"at {view} the first frame that draws the board draws the screen at the largest "
             "scale that fits the view", lambda: [s.b.evaluate(
                 "return window.wlFirstFrame.frmQuote"), s.b.evaluate(LARGEST_FIT)],
             lambda scales: scales[0] is not None and abs(scales[0] - scales[1]) < 1e-4)
    box = control_selector("frmQuote", "txtW01L03")
    if phone:
        tap(s, box)
    else:
        s.b.click(box)
    s.expect(f"at {view} a {'tap' if phone else 'click'} on a box focuses it", s.focused,
             "txtW01L03")
    # A browser that zooms in on a focused box does so as it next draws the page.
    s.b.frames_drawn()
    s.check(s.b.evaluate("return visualViewport.scale") == 1,
            f"at {view} the page keeps its scale when a box takes the focus")
    if phone:
        keyboard_up(s, view)
    s.click("frmQuote", "cmdStartOver")
    s.wait(lambda: s.message_box() is not None, f"the Start Over box is up at {view}")
    s.expect(f"at {view} the Start Over box is in view", s.out_of_view, [])
    s.b.type_text("Escape")
    s.wait(lambda: s.message_box() is None, "the box is answered with Escape")
    s.b.click(window_selector("frmQuote") + " .wl-close")
    s.wait(lambda: not s.windows("frmQuote"), "the board's close control closes it")


# Where the element stands against the visual viewport: [top, bottom, the view's height].
IN_VISUAL_VIEW = """
var r = document.querySelector(arguments[0]).getBoundingClientRect();
return [r.top - visualViewport.offsetTop, r.bottom - visualViewport.offsetTop,
        visualViewport.height];
"""


def keyboard_up(s, view):
    """Chromium only: a box of the last clue tapped, and the view's height halved, as an
    on-screen keyboard leaves it: the box stays focused and wholly in view above the keyboard."""
    cdp = s.b.driver.execute_cdp_cmd
    box = control_selector("frmQuote", "txtW07L01")
    tap(s, box)
    top, bottom, shown = s.b.evaluate(IN_VISUAL_VIEW, box)
    print(f"note  at {view} the last clue's box stands {top:.0f} to {bottom:.0f} of {shown:.0f}",
          flush=True)
    width, height = s.b.evaluate("return [innerWidth, innerHeight];")
    cdp("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height // 2, "deviceScaleFactor": 3, "mobile": True})
    s.wait(lambda: s.b.evaluate("return visualViewport.height") == height // 2,
           f"the view is half as high at {view}")

    def in_view():
        top, bottom, shown = s.b.evaluate(IN_VISUAL_VIEW, box)
        return top >= 0 and bottom <= shown + 0.5

    # The page fits the screen to the smaller view once told of it.
    s.wait(in_view, f"at {view} the box is in view above the keyboard",
           lambda: s.b.evaluate(IN_VISUAL_VIEW, box))
    s.expect(f"at {view} with the keyboard up the box keeps the focus and stays in view",
             lambda: s.focused() == "txtW07L01" and in_view())
    cdp("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 3, "mobile": True})
    s.wait(lambda: s.b.evaluate("return visualViewport.height") == height,
           f"the view is whole again at {view}")
    s.b.frames_drawn()


def small_window(s):
    """In a small window every window and message box is wholly in view, without sideways
    scrolling."""
    width, height = s.b.set_viewport(320, 480)
    if (width, height) != (320, 480):
        print(f"note  {s.b.engine}'s window is no smaller than {width}x{height}: checked at that",
              flush=True)
    board_in_view(s, f"{width}x{height}", phone=False)
    s.b.set_viewport(1024, 768)


def phones(s):
    """Chromium only: on an emulated phone held either way (touch, device scale 3)."""
    cdp = s.b.driver.execute_cdp_cmd
    for width, height in ((390, 844), (844, 390)):
        cdp("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 3, "mobile": True})
        cdp("Emulation.setTouchEmulationEnabled", {"enabled": True})
        # The page fits itself to the new view on its resize event, which comes before the next
        # frame: a click placed before that would land where the menu no longer is.
        s.b.frames_drawn()
        board_in_view(s, f"(Chromium) {width}x{height} (phone)", phone=True)
    cdp("Emulation.setTouchEmulationEnabled", {"enabled": False})
    s.b.set_viewport(1024, 768)
    s.wait(lambda: s.b.evaluate("return document.getElementById('screen').style.transform")
           == "", "the page is drawn at its designed size again")


def kept_offline(s):
    """Waits until the page's service worker is active. Where it does not become so, the failure
    says what state the worker is in."""
    b = s.b
    try:
        s.wait(lambda: b.evaluate("return navigator.serviceWorker.getRegistration()"
                                  ".then(function(r) { return !!(r && r.active); })"),
               "the page's files are kept for playing offline")
    except TimeoutError:
        print("the service workers registered: " + repr(b.evaluate(
            "return navigator.serviceWorker.getRegistrations().then(function(all) {"
            " return all.map(function(r) { return [r.scope, r.active && r.active.state,"
            " r.installing && r.installing.state, r.waiting && r.waiting.state]; }); });")),
            flush=True)
        raise


def offline(s, site):
    """Once loaded, the page starts again and plays with its server gone, a link's wordloom too."""
    b = s.b
    # Reloaded once the service worker is active, the page is answered by it.
    kept_offline(s)
    site.close()
    b.reload()
    s.wait(s.started, "the game starts with the server gone")
    s.expect("the page came from the files kept offline",
             lambda: b.evaluate("return navigator.serviceWorker.controller !== null"))
    solve_violin(s)
    opened(s, f"{site.root}#{SHARED_LINK}")
    s.expect("a link opens its wordloom with the server gone", lambda: s.shown("frmQuote"))
    s.check(s.caption("frmQuote") == SHARED_CAPTION, "the link's wordloom is the one shown")


def main():
    engine, folder = sys.argv[1], sys.argv[2]
    started = time.monotonic()
    site = Site(folder, record_errors=True)
    site.head_scripts += [SERVED, FIRST_FRAMES]
    with contextlib.closing(site), open_browser(engine) as browser:
        session = Session(browser)
        try:
            early_click(session, site)
            click_while_made_ahead(session)
            play(session, site.root)
            shared_links(session, site.root)
            small_window(session)
            if engine == "chromium":
                phones(session)
            offline(session, site)
        except Exception as error:  # a wait that timed out, or a control that is missing
            session.failures.append(f"stopped: {error!r}")
        for error in browser.console_errors():
            session.failures.append(f"page error: {error}")
    for failure in session.failures:
        print("FAILED: " + failure)
    print(f"[{engine}] the session {'FAILED' if session.failures else 'passed'} in "
          f"{time.monotonic() - started:.1f} s", flush=True)
    return 1 if session.failures else 0


if __name__ == "__main__":
    sys.exit(main())
