"""Runs test programs of the browser build, each in turn on a fresh page of one browser of the
given engine, passing on each one's output; fails if any program fails or any page records an
error. Usage: run_test.py ENGINE FOLDER PROGRAM... where a PROGRAM is its name, then, after commas,
a NAME=VALUE for its environment or an argument: random_walk_test,WORDLOOMS_WALK_STEPS=1000"""

import os
import sys
import time
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "web"))
from browser import ScriptTimeout  # noqa: E402
from engines import open_browser  # noqa: E402
from serve import served  # noqa: E402

TIME_LIMIT = 280  # seconds for one program
# As the page's requests number the modifiers.
MODIFIERS = ((1, "Alt"), (2, "Control"), (8, "Shift"))


def say(line):
    print(line, flush=True)


class Keyboard:
    """Types the keys the test program asks for (window.wlTestKeys) through the browser's own
    input, and tells it which are done (window.wlTestKeysDone). A key stays down until the program
    asks for another key, which may be its auto-repeat, or a click, or ends: however long the
    program takes to ask, on however busy a machine."""

    def __init__(self, browser, say):
        self.browser = browser
        self.say = say
        self.held = None  # the keys of the last stroke, modifiers first, still down

    def type_asked(self):
        """Types what the page asks for; says whether it asked for anything."""
        asked = self.browser.evaluate(
            "var k = window.wlTestKeys || []; window.wlTestKeys = []; return k;")
        for k in asked:
            keys = [name for bit, name in MODIFIERS if k["modifiers"] & bit] + [k["key"]]
            if k["repeat"]:
                self._repeat(keys)
            else:
                self.let_go()
                self.browser.send_keys([("down", key) for key in keys])
                self.held = keys
            self.browser.evaluate("window.wlTestKeysDone = arguments[0];", k["request"])
        return bool(asked)

    def _repeat(self, keys):
        if self.held != keys:
            raise RuntimeError(f"asked for the auto-repeat of {'+'.join(keys)}, which is not "
                               f"held down (held: {self.held})")
        if not self.browser.types_repeats:
            self.say(f"NOT TYPED: the auto-repeat of {'+'.join(keys)}: {self.browser.engine}'s "
                     "WebDriver dispatches no second keyDown of a key held down")
            return
        # A second keyDown of a key already down is its auto-repeat.
        self.browser.send_keys([("down", keys[-1])])

    def let_go(self):
        if self.held:
            self.browser.send_keys([("up", key) for key in reversed(self.held)])
            self.held = None


def click_asked(browser, keyboard):
    """Clicks where the test program asks (window.wlTestClicks), in the view's CSS pixels, through
    the browser's own mouse input, and tells it which are done (window.wlTestClicksDone); says
    whether it asked for any."""
    clicks = browser.evaluate(
        "var c = window.wlTestClicks || []; window.wlTestClicks = []; return c;")
    for c in clicks:
        keyboard.let_go()
        browser.click_at(c["x"], c["y"])
        browser.evaluate("window.wlTestClicksDone = arguments[0];", c["request"])
    return bool(clicks)


def commit_asked(browser, keyboard):
    """Composes and commits the texts the test program asks for (window.wlTestCommits) through
    the browser's own input-method channel, and answers each (window.wlTestCommitted) with
    whether the engine could; says whether it asked for any."""
    commits = browser.evaluate(
        "var c = window.wlTestCommits || []; window.wlTestCommits = []; return c;")
    for c in commits:
        keyboard.let_go()
        committed = browser.commit_composition(c["text"])
        if not committed:
            say(f"NOT TYPED: an input method's commit of {c['text']!r}: {browser.engine}'s "
                "WebDriver has no input-method channel")
        browser.evaluate(
            "window.wlTestCommitted = {request: arguments[0], committed: arguments[1]};",
            c["request"], committed)
    return bool(commits)


# What the page shows of a program that has not finished: how far its loading came.
PAGE_STATE = """
var loaded = performance.getEntriesByType('resource').map(function(r) {
  return r.name.split('/').pop() + (r.responseEnd ? '' : ' (still loading)');
});
return 'page ' + document.readyState + '; program ' +
    (typeof Module === 'undefined' ? 'undefined' : Module.calledRun ? 'running' : 'not started') +
    '; files fetched: ' + (loaded.join(', ') || 'none') + '; lines printed: ' +
    window.wlTestLog.length;"""


def page_state(browser):
    try:
        return browser.evaluate(PAGE_STATE, timeout=10)
    except ScriptTimeout:
        return "the page did not answer"


def run_program(browser, root, program):
    """Runs one program on a fresh page; returns its status (0 passed)."""
    name, *settings = program.split(",")
    query = urllib.parse.urlencode(
        [("test", name)]
        + [("env" if "=" in s and not s.startswith("-") else "arg", s) for s in settings])
    browser.navigate(f"{root}test.html?{query}")
    keyboard = Keyboard(browser, say)
    printed = 0
    started = time.monotonic()
    deadline = started + TIME_LIMIT
    answered = busy = 0  # looks at the page that it answered, and that found it busy
    last_answer = started
    try:
        while True:
            try:
                log, status = browser.evaluate(
                    "window.wlHarnessLooked = Date.now();"
                    "return [window.wlTestLog.slice(arguments[0]), window.wlTestStatus];", printed)
                answered += 1
                last_answer = time.monotonic()
                typed = status is None and (
                    keyboard.type_asked() or click_asked(browser, keyboard)
                    or commit_asked(browser, keyboard))
            except ScriptTimeout:
                # The page runs a long stretch of the test without yielding: busy, not stalled.
                # Only the program's limit decides that it will not finish.
                log, status, typed = [], None, False
                busy += 1
            for line in log:
                print(line, flush=True)
            printed += len(log)
            if status is not None:
                return int(status)
            if typed:
                continue
            if time.monotonic() > deadline:
                print(f"{name} did not finish within {TIME_LIMIT} s. Meanwhile the page answered "
                      f"{answered} looks, the last {last_answer - started:.0f} s in, and was busy "
                      f"at {busy}; now: {page_state(browser)}", flush=True)
                return 1
            time.sleep(0.1)
    finally:
        keyboard.let_go()
        browser.release()


def main():
    engine, folder, programs = sys.argv[1], sys.argv[2], sys.argv[3:]
    failed = []
    with served(folder, record_errors=True) as root, open_browser(engine) as browser:
        for number, program in enumerate(programs, 1):
            name = program.split(",")[0]
            print(f"[{engine}] {name} ({number} of {len(programs)})", flush=True)
            started = time.monotonic()
            status = run_program(browser, root, program)
            errors = browser.console_errors()
            for error in errors:
                print(f"page error: {error}", flush=True)
            verdict = "passed" if status == 0 and not errors else f"FAILED (status {status})"
            print(f"[{engine}] {name} {verdict} in {time.monotonic() - started:.1f} s", flush=True)
            if verdict != "passed":
                failed.append(name)
    print(f"[{engine}] {len(programs) - len(failed)} of {len(programs)} passed"
          + (f"; failed: {', '.join(failed)}" if failed else ""), flush=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
