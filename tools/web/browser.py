"""A folder served on the loopback address and a headless Chromium driven by WebDriver: what the
browser tests, the screenshots and the benchmark share."""

import contextlib
import os
import shutil
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

sys.path.insert(0, os.path.dirname(__file__))
from serve import served  # noqa: E402,F401  (the tests take both from here)


@contextlib.contextmanager
def chromium(width=1024, height=768, scale=1):
    """A headless Chromium with a fresh profile that reaches no host but this one."""
    profile = tempfile.mkdtemp(prefix="wordlooms-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic",
                 "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--disable-dev-shm-usage",
                 "--force-renderer-accessibility", f"--user-data-dir={profile}",
                 f"--window-size={width},{height}", f"--force-device-scale-factor={scale}"):
        options.add_argument(flag)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
