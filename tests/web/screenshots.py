"""Plays through the page in a headless Chromium and saves what a player sees: the menu, puzzle 1
opened, with VIOLIN updated, and asking before Start Over; at 1x or 2x on a desktop, or, with
"views", the menu, puzzle 1 and Start Over on a phone held upright and turned (touch, device
scale 3) and in a 320x480 window.
Usage: screenshots.py FOLDER OUTPUT-FOLDER SCALE|views
(FOLDER: the output of scripts/build-web.sh)"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "web"))
from engines import open_browser  # noqa: E402
from serve import served  # noqa: E402

# Name, width, height, device scale, whether a phone.
VIEWS = [("phone-upright", 390, 844, 3, True), ("phone-turned", 844, 390, 3, True),
         ("320x480", 320, 480, 1, False)]


class Player:
    def __init__(self, browser, out):
        self.b = browser
        self.out = out

    def control(self, form, name):
        return f'.wl-window[data-name="{form}"] [data-name="{name}"]'

    def save(self, name):
        # Two frames first, so that the picture is of the page as it now stands.
        self.b.frames_drawn()
        self.b.screenshot(f"{self.out}/web-{name}.png")
        print(f"{self.out}/web-{name}.png")

    def start(self, root):
        self.b.navigate(root)
        self.b.wait(lambda: self.b.evaluate(
            "return document.querySelector('#screen > .wl-window') !== null"
            " && document.querySelector('[data-pre]') === null"),
            "the program has taken over the served menu")

    def open_puzzle_1(self):
        self.b.click(self.control("FrmMain", "CmdPuz01"))
        self.b.wait(lambda: self.b.evaluate(
            "return !!document.querySelector('[data-name=\"frmQuote\"]')"), "puzzle 1 is open")

    def type_violin(self):
        self.b.click(self.control("frmQuote", "txtW01L01"))
        self.b.type_text("V", "Tab", "I", "Tab", "O", "Tab", "L", "Tab", "I", "Tab", "N")
        self.b.click(self.control("frmQuote", "cmdUpdate"))
        self.b.wait(lambda: self.b.evaluate(
            "return document.querySelector(arguments[0]).textContent", self.control(
                "frmQuote", "lblLtr15")) == "V", "square 15 shows the V")

    def ask_start_over(self):
        self.b.click(self.control("frmQuote", "cmdStartOver"))
        self.b.wait(lambda: self.b.evaluate(
            "return !!document.querySelector('.wl-message-box')"), "the Start Over box is up")


def desktop(folder, out, scale):
    suffix = "" if scale == 1 else f"-{scale}x"
    with served(folder) as root, open_browser("chromium", 800, 600, scale) as b:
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
    with served(folder) as root, open_browser("chromium") as b:
        p = Player(b, out)
        for name, width, height, scale, phone in VIEWS:
            b.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": width, "height": height, "deviceScaleFactor": scale, "mobile": phone})
            b.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": phone})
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
