"""The browsers the tests and benchmarks drive, one of each engine: open_browser(engine) gives a
Browser (browser.py) with a page to open."""

import contextlib
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from chromium import chromium_browser  # noqa: E402
from firefox import firefox_browser  # noqa: E402
from webkit import webkit_browser  # noqa: E402

MAKERS = {"chromium": chromium_browser, "firefox": firefox_browser, "webkit": webkit_browser}
ENGINES = tuple(MAKERS)


@contextlib.contextmanager
def open_browser(engine, width=1024, height=768, scale=1):
    """A browser of the engine with a fresh profile, its view width x height at the device scale,
    reaching no host but this one; quit, and its processes reaped, at the end."""
    if engine not in MAKERS:
        raise ValueError(f"no engine {engine!r}: one of {', '.join(ENGINES)}")
    with MAKERS[engine](width, height, scale) as browser:
        yield browser
