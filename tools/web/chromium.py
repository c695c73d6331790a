"""Chromium, headless, through Debian's chromedriver and selenium; what only Chromium offers (a
phone's metrics and touch, its accessibility tree) through its DevTools protocol, on .driver."""

import contextlib
import shutil
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

from selenium_browser import SeleniumBrowser


@contextlib.contextmanager
def chromium(width=1024, height=768, scale=1):
    """A headless Chromium with a fresh profile that reaches no host but this one, as selenium's
    driver."""
    profile = tempfile.mkdtemp(prefix="wordlooms-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic",
                 "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--disable-dev-shm-usage",
                 "--force-renderer-accessibility", f"--user-data-dir={profile}",
                 f"--window-size={width},{height}", f"--force-device-scale-factor={scale}"):
        options.add_argument(flag)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


# For each key of the tests: its key, code and virtual key code, and the text it types.
CDP_KEYS = {"Tab": ("Tab", "Tab", 9, ""), "Backspace": ("Backspace", "Backspace", 8, ""),
            "Escape": ("Escape", "Escape", 27, ""), "Enter": ("Enter", "Enter", 13, "\r"),
            "Delete": ("Delete", "Delete", 46, ""), "Shift": ("Shift", "ShiftLeft", 16, ""),
            "Control": ("Control", "ControlLeft", 17, ""), "Alt": ("Alt", "AltLeft", 18, ""),
            " ": (" ", "Space", 32, " ")}
CDP_MODIFIERS = {"Alt": 1, "Control": 2, "Shift": 8}


def _cdp_key(key):
    if key in CDP_KEYS:
        return CDP_KEYS[key]
    return (key, "Key" + key.upper(), ord(key.upper()), key)


class ChromiumBrowser(SeleniumBrowser):
    engine = "chromium"

    def __init__(self, driver):
        super().__init__(driver)
        self._down = []

    def send_keys(self, keys):
        # Through Chromium's own input events: its WebDriver marks no auto-repeat, and types a
        # letter's text even with Alt held.
        for way, name in keys:
            key, code, key_code, text = _cdp_key(name)
            modifiers = sum(CDP_MODIFIERS.get(k, 0) for k in self._down)
            event = {"key": key, "code": code, "windowsVirtualKeyCode": key_code,
                     "nativeVirtualKeyCode": key_code}
            if way == "down":
                chord = modifiers & 3
                event.update(type="keyDown" if text and not chord else "rawKeyDown",
                             autoRepeat=name in self._down,
                             modifiers=modifiers | CDP_MODIFIERS.get(name, 0))
                if text and not chord:
                    event.update(text=text, unmodifiedText=text)
                if name not in self._down:
                    self._down.append(name)
            else:
                if name in self._down:
                    self._down.remove(name)
                event.update(type="keyUp",
                             modifiers=sum(CDP_MODIFIERS.get(k, 0) for k in self._down))
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", event)

    def commit_composition(self, text):
        # Through Chromium's input-method events: the text shown as a composition, the caret at
        # its end, then committed in its place.
        units = len(text.encode("utf-16-le")) // 2
        self.driver.execute_cdp_cmd("Input.imeSetComposition", {
            "text": text, "selectionStart": units, "selectionEnd": units})
        self.driver.execute_cdp_cmd("Input.insertText", {"text": text})
        return True

    def release(self):
        self.send_keys([("up", key) for key in reversed(self._down)])
        super().release()

    def set_viewport(self, width, height):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
        return width, height


@contextlib.contextmanager
def chromium_browser(width, height, scale):
    with chromium(width, height, scale) as driver:
        yield ChromiumBrowser(driver)
