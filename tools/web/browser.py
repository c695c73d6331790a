"""A browser to drive, with the few operations that the browser tests, the end-to-end session, the
screenshots and the benchmark need: what every engine shares. Each engine's module fills in its
protocol's half; engines.open_browser(engine) gives one."""

import json
import os
import subprocess
import time

# How long a wait on the page lasts, in seconds: a loaded two-core machine meets it with room to
# spare, so that it stops a hang rather than timing the machine. WORDLOOMS_TEST_PATIENCE_MS sets
# another, as it does for the test programs.
PATIENCE = int(os.environ.get("WORDLOOMS_TEST_PATIENCE_MS") or 30000) / 1000

# WebDriver's values of the keys the tests press; a letter or a space is itself.
KEYS = {"Tab": "\ue004", "Backspace": "\ue003", "Escape": "\ue00c", "Enter": "\ue006",
        "Delete": "\ue017", "Shift": "\ue008", "Control": "\ue009", "Alt": "\ue00a"}

# The function a script body runs in, with the arguments given as JSON and its result (awaited
# if a promise) sent back as JSON: the same in every engine's protocol.
WRAPPED = """(function(argumentsJson) {
  return Promise.resolve().then(function() {
    return (function() { %s }).apply(null, JSON.parse(argumentsJson));
  }).then(function(result) { return JSON.stringify(result === undefined ? null : result); });
})"""


class ScriptTimeout(Exception):
    """The page did not answer a script in time: it is running a long stretch without yielding."""


class Browser:
    """One browser of one engine with a page open. The engines fill in the protocol's half."""

    engine = ""
    # Whether a second keyDown of a key held down reaches the page, as its auto-repeat.
    types_repeats = True

    def __init__(self):
        self._errors = []

    # What each engine does through its own protocol.
    def _navigate(self, url):
        raise NotImplementedError

    def _reload(self):
        raise NotImplementedError

    def _evaluate_json(self, body, arguments_json, timeout):
        raise NotImplementedError

    def set_viewport(self, width, height):
        """The page's view made width x height CSS pixels, at a device scale of 1, or as near as
        the engine's window allows; returns the view's size."""
        raise NotImplementedError

    def screenshot(self, path):
        raise NotImplementedError

    def perform(self, actions):
        """WebDriver's input actions, as a list of input sources: delivered as the platform's own
        input would be."""
        raise NotImplementedError

    def release(self):
        """Every key and button that the actions left down is let go."""
        raise NotImplementedError

    # The operations of every engine.
    def navigate(self, url):
        self._keep_errors()
        self._navigate(url)

    def reload(self):
        self._keep_errors()
        self._reload()

    def evaluate(self, body, *arguments, timeout=30):
        """Runs the body of a function in the page with the arguments (anything JSON holds) and
        returns what it returns (awaited if a promise)."""
        return json.loads(self._evaluate_json(body, json.dumps(arguments), timeout))

    def wait(self, condition, what, seen=None):
        """Waits until condition() is true; raises after the patience, saying what it waited for
        and, where seen() is given, what it saw at the end."""
        deadline = time.monotonic() + PATIENCE
        while not condition():
            if time.monotonic() > deadline:
                saw = f"; it saw {seen()!r}" if seen else ""
                raise TimeoutError(f"waited {PATIENCE:g} s until {what}{saw}")
            time.sleep(0.05)

    def send_keys(self, keys):
        """Key actions, each ("down" or "up", a key of KEYS or a character), through the engine's
        own keyboard input; a second "down" of a key already down is its auto-repeat."""
        self.perform([{"type": "key", "id": "keyboard", "actions": [
            {"type": "keyDown" if way == "down" else "keyUp", "value": KEYS.get(key, key)}
            for way, key in keys]}])

    def type_text(self, *keys):
        """Each key pressed and let go in turn; a tuple is a chord, its first keys held."""
        strokes = []
        for key in keys:
            chord = key if isinstance(key, tuple) else (key,)
            strokes += [("down", k) for k in chord] + [("up", k) for k in reversed(chord)]
        self.send_keys(strokes)

    def commit_composition(self, text):
        """An input method's composition of the text, then its commit, to the focused element
        through the engine's own input; False, with nothing done, where the engine's driver
        offers no input-method channel."""
        return False

    def click_at(self, x, y):
        """A mouse's left click at (x, y), in CSS pixels from the view's top-left corner."""
        self.perform([{"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
                       "actions": [{"type": "pointerMove", "x": int(x), "y": int(y),
                                    "origin": "viewport", "duration": 0},
                                   {"type": "pointerDown", "button": 0},
                                   {"type": "pointerUp", "button": 0}]}])

    def click(self, selector):
        """A click in the middle of the first element the selector finds, scrolled into view."""
        x, y = self.evaluate(
            "var e = document.querySelector(arguments[0]);"
            "if (!e) throw new Error('nothing matches ' + arguments[0]);"
            "e.scrollIntoView({block: 'nearest', inline: 'nearest'});"
            "var r = e.getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2];",
            selector)
        self.click_at(x, y)

    def frames_drawn(self):
        """Returns once two frames have been drawn: the page as it now stands is on the screen."""
        self.evaluate("return new Promise(function(done) {"
                      " requestAnimationFrame(function() { requestAnimationFrame(done); }); });")

    def console_errors(self):
        """What the served pages' error recorder caught (tools/web/serve.py) in every page opened
        since the last call."""
        self._keep_errors()
        found, self._errors = self._errors, []
        return found

    def _keep_errors(self):
        try:
            found = self.evaluate("var e = window.wlErrors || []; window.wlErrors = []; return e;",
                                  timeout=10)
        except ScriptTimeout:
            found = ["the page did not answer for its recorded errors within 10 s"]
        self._errors += found


def reap(process, patience=5):
    """Ends a process the harness started: asked to stop, killed if it has not within `patience`
    seconds."""
    process.terminate()
    try:
        process.wait(patience)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
