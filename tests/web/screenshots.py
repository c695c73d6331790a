"""Plays through the page in a headless Chromium and saves what a player sees: the menu, puzzle 1
opened, with VIOLIN updated, and asking before Start Over; at 1x or 2x on a desktop, or, with
"views", the menu, puzzle 1 and Start Over on a phone held upright and turned (touch, device
scale 3) and in a 320x480 window.
Usage: screenshots.py FOLDER OUTPUT-FOLDER SCALE|views
(FOLDER: the output of scripts/build-web.sh)"""

import os
import sys

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.wait import WebDriverWait

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "web"))
from browser import chromium, served  # noqa: E402

# Name, width, height, device scale, whether a phone.
VIEWS = [("phone-upright", 390, 844, 3, True), ("phone-turned", 844, 390, 3, True),
         ("320x480", 320, 480, 1, False)]


class Player:
    def __init__(self, browser, out):
        self.b = browser
        self.out = out
        self.wait = WebDriverWait(browser, 5, poll_frequency=0.05)

    def control(self, form, name):
        return self.b.find_element(
            By.CSS_SELECTOR, f'.wl-window[data-name="{form}"] [data-name="{name}"]')

    def save(self, name):
        # Two frames first, so that the picture is of the page as it now stands.
        self.b.execute_async_script(
            "var done = arguments[0];"
            "requestAnimationFrame(function() { requestAnimationFrame(function() { done(); }); });")
        self.b.save_screenshot(f"{self.out}/web-{name}.png")
        print(f"{self.out}/web-{name}.png")

    def start(self, root):
        self.b.get(root)
        # The menu the page was served with, once the program has taken it over.
        self.wait.until(lambda _: self.b.execute_script(
            "return document.querySelector('#screen > .wl-window') !== null"
            " && document.querySelector('[data-pre]') === null"))

    def open_puzzle_1(self):
        self.control("FrmMain", "CmdPuz01").click()
        self.wait.until(lambda _: self.b.find_elements(By.CSS_SELECTOR, '[data-name="frmQuote"]'))

    def type_violin(self):
        self.control("frmQuote", "txtW01L01").click()
        self.b.switch_to.active_element.send_keys("V", Keys.TAB, "I", Keys.TAB, "O", Keys.TAB,
                                                  "L", Keys.TAB, "I", Keys.TAB, "N")
        self.control("frmQuote", "cmdUpdate").click()
        self.wait.until(lambda _: self.control("frmQuote", "lblLtr15").text == "V")

    def ask_start_over(self):
        self.control("frmQuote", "cmdStartOver").click()
        self.wait.until(lambda _: self.b.find_elements(By.CLASS_NAME, "wl-message-box"))


def desktop(folder, out, scale):
    suffix = "" if scale == 1 else f"-{scale}x"
    with served(folder) as root, chromium(width=800, height=600, scale=scale) as b:
        p = Player(b, out)
        p.start(root)
        p.save(f"main-menu{suffix}")
        p.open_puzzle_1()
        p.save(f"puzzle-1-opened{suffix}")
        p.type_violin()
        p.save(f"puzzle-1-violin-updated{suffix}")
        p.ask_start_over()
        p.save(f"puzzle-1-start-over{suffix}")


def views(folder, out):
    with served(folder) as root, chromium() as b:
        p = Player(b, out)
        for name, width, height, scale, phone in VIEWS:
            b.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": width, "height": height, "deviceScaleFactor": scale, "mobile": phone})
            b.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": phone})
            p.start(root)
            p.save(f"{name}-main-menu")
            p.open_puzzle_1()
            p.type_violin()
            p.save(f"{name}-puzzle-1")
            p.ask_start_over()
            p.save(f"{name}-start-over")


def main():
    folder, out, scale = sys.argv[1:4]
    if scale == "views":
        views(folder, out)
    else:
        desktop(folder, out, int(scale))


if __name__ == "__main__":
    main()
