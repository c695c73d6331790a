"""The browsers the tests and benchmarks drive, one of each engine: open_browser(engine) gives a
Browser (browser.py) with a page to open. Each engine's module is imported only when asked for, so
that a run in one engine needs none of the others' drivers."""

import contextlib
import importlib
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

ENGINES = ("chromium", "firefox", "webkit")


@contextlib.contextmanager
def open_browser(engine, width=1024, height=768, scale=1):
    """A browser of the engine with a fresh profile, its view width x height at the device scale,
    reaching no host but this one; quit, and its processes reaped, at the end."""
    if engine not in ENGINES:
        raise ValueError(f"no engine {engine!r}: one of {', '.join(ENGINES)}")
    make = getattr(importlib.import_module(engine), f"{engine}_browser")
    with make(width, height, scale) as browser:
        yield browser
