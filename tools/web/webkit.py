"""WebKitGTK's MiniBrowser through Debian's WebKitWebDriver and selenium, on a virtual X screen of
its own (the engine draws into a window even when nobody looks)."""

import contextlib
import os
import select
import socket
import subprocess
import time

from selenium import webdriver

from browser import reap
from selenium_browser import SeleniumBrowser

MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
START_LIMIT = 20  # seconds for Xvfb or the driver to come up


@contextlib.contextmanager
def virtual_screen():
    """An Xvfb screen at a free display number; yields its name (":N")."""
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1600x1200x24",
                             "-nolisten", "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    try:
        ready, _, _ = select.select([read], [], [], START_LIMIT)
        number = os.read(read, 16).decode().strip() if ready else ""
        if not number:
            raise RuntimeError(f"Xvfb did not say its display within {START_LIMIT} s")
        yield ":" + number
    finally:
        os.close(read)
        reap(xvfb)


def _free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


@contextlib.contextmanager
def webkit_driver(display):
    """WebKitWebDriver on the display, listening on the loopback; yields its address."""
    port = _free_port()
    driver = subprocess.Popen(["WebKitWebDriver", f"--port={port}"],
                              env={**os.environ, "DISPLAY": display},
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = time.monotonic() + START_LIMIT
        while True:
            with contextlib.suppress(OSError), socket.create_connection(("127.0.0.1", port), 1):
                break
            if time.monotonic() > deadline or driver.poll() is not None:
                raise RuntimeError(f"WebKitWebDriver did not listen on port {port} "
                                   f"within {START_LIMIT} s")
            time.sleep(0.05)
        yield f"http://127.0.0.1:{port}"
    finally:
        reap(driver)


class WebKitBrowser(SeleniumBrowser):
    engine = "webkit"
    # WebKitWebDriver dispatches nothing for a keyDown of a key already down.
    types_repeats = False

    def set_viewport(self, width, height):
        # The window is sized; the view is what its own bar leaves inside. The window is no
        # narrower than its bar: the view is as near the asked size as it allows.
        outer = (width, height)
        for _ in range(2):
            self.driver.set_window_size(*outer)
            size = self.driver.get_window_size()
            self.wait(lambda: self.evaluate("return [outerWidth, outerHeight];")
                      == [size["width"], size["height"]], f"the window is {outer}")
            inner = self.evaluate("return [innerWidth, innerHeight];")
            outer = (outer[0] + width - inner[0], outer[1] + height - inner[1])
        return tuple(inner)


@contextlib.contextmanager
def webkit_browser(width, height, scale):
    if scale != 1:
        raise ValueError("WebKit's MiniBrowser is driven at a device scale of 1 only")
    options = webdriver.WebKitGTKOptions()
    options.binary_location = MINIBROWSER
    options.add_argument("--automation")
    with virtual_screen() as display, webkit_driver(display) as address:
        driver = webdriver.Remote(command_executor=address, options=options)
        try:
            browser = WebKitBrowser(driver)
            browser.set_viewport(width, height)
            yield browser
        finally:
            driver.quit()
