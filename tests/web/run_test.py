"""Runs one test program of the browser build in a headless Chromium and passes on its output and
its status. Usage: run_test.py FOLDER TEST [NAME=VALUE...] [ARGUMENT...]: a NAME=VALUE sets the
program's environment, anything else is an argument."""

import os
import sys
import time
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "web"))
from browser import chromium, served  # noqa: E402
from selenium.common.exceptions import TimeoutException  # noqa: E402

TIME_LIMIT = 280  # seconds; CTest stops a test at 300


def type_keys(browser):
    """Types the keys the test program asked for through the browser's own input, and tells it
    which are done; says whether there were any."""
    keys = browser.execute_script(
        "var k = window.wlTestKeys || []; window.wlTestKeys = []; return k;")
    for k in keys:
        down = {"type": "keyDown" if k["text"] else "rawKeyDown", "key": k["key"],
                "code": k["code"], "windowsVirtualKeyCode": k["keyCode"],
                "nativeVirtualKeyCode": k["keyCode"], "modifiers": k["modifiers"],
                "autoRepeat": k["repeat"]}
        if k["text"]:
            down.update(text=k["text"], unmodifiedText=k["text"])
        browser.execute_cdp_cmd("Input.dispatchKeyEvent", down)
        browser.execute_cdp_cmd("Input.dispatchKeyEvent", {
            "type": "keyUp", "key": k["key"], "code": k["code"],
            "windowsVirtualKeyCode": k["keyCode"], "nativeVirtualKeyCode": k["keyCode"],
            "modifiers": k["modifiers"]})
        browser.execute_script("window.wlTestKeysDone = arguments[0];", k["request"])
    return bool(keys)


def click_at(browser):
    """Clicks where the test program asked, in the page's coordinates, through the browser's own
    input: the left button pressed and released there. Tells the program which are done; says
    whether there were any."""
    clicks = browser.execute_script(
        "var c = window.wlTestClicks || []; window.wlTestClicks = []; return c;")
    for c in clicks:
        for kind, buttons in (("mouseMoved", 0), ("mousePressed", 1), ("mouseReleased", 0)):
            browser.execute_cdp_cmd("Input.dispatchMouseEvent", {
                "type": kind, "x": c["x"], "y": c["y"], "button": "left", "buttons": buttons,
                "clickCount": 1})
        browser.execute_script("window.wlTestClicksDone = arguments[0];", c["request"])
    return bool(clicks)


def main():
    folder, test, arguments = sys.argv[1], sys.argv[2], sys.argv[3:]
    query = urllib.parse.urlencode(
        [("test", test)]
        + [("env" if "=" in a and not a.startswith("-") else "arg", a) for a in arguments])
    with served(folder) as root, chromium() as browser:
        browser.set_script_timeout(30)
        browser.get(f"{root}test.html?{query}")
        printed = 0
        deadline = time.monotonic() + TIME_LIMIT
        while True:
            try:
                log, status = browser.execute_script(
                    "return [window.wlTestLog.slice(arguments[0]), window.wlTestStatus];", printed)
            except TimeoutException:
                # The page runs a long stretch of the test without yielding: busy, not stalled.
                # Only the whole run's limit decides that it will not finish.
                log, status = [], None
            for line in log:
                print(line, flush=True)
            printed += len(log)
            if status is not None:
                return int(status)
            if type_keys(browser) or click_at(browser):
                continue
            if time.monotonic() > deadline:
                print(f"{test} did not finish within {TIME_LIMIT} s", flush=True)
                return 1
            time.sleep(0.1)


if __name__ == "__main__":
    sys.exit(main())
