"""Plays through the page in a headless Chromium and saves what a player sees: the menu, puzzle 1
opened, with VIOLIN updated, and asking before Start Over.
Usage: screenshots.py FOLDER OUTPUT-FOLDER SCALE (FOLDER: the output of scripts/build-web.sh)"""

import os
import sys

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.wait import WebDriverWait

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "web"))
from browser import chromium, served  # noqa: E402


def main():
    folder, out, scale = sys.argv[1], sys.argv[2], int(sys.argv[3])
    suffix = "" if scale == 1 else f"-{scale}x"
    with served(folder) as root, chromium(width=800, height=600, scale=scale) as b:
        wait = WebDriverWait(b, 5, poll_frequency=0.05)

        def control(form, name):
            return b.find_element(
                By.CSS_SELECTOR, f'.wl-window[data-name="{form}"] [data-name="{name}"]')

        def save(name):
            b.save_screenshot(f"{out}/web-{name}{suffix}.png")
            print(f"{out}/web-{name}{suffix}.png")

        b.get(root)
        # The menu the page was served with, once the program has taken it over.
        wait.until(lambda _: b.execute_script(
            "return document.querySelector('#screen > .wl-window') !== null"
            " && document.querySelector('[data-pre]') === null"))
        save("main-menu")
        control("FrmMain", "CmdPuz01").click()
        wait.until(lambda _: b.find_elements(By.CSS_SELECTOR, '[data-name="frmQuote"]'))
        save("puzzle-1-opened")
        control("frmQuote", "txtW01L01").click()
        b.switch_to.active_element.send_keys("V", Keys.TAB, "I", Keys.TAB, "O", Keys.TAB, "L",
                                             Keys.TAB, "I", Keys.TAB, "N")
        control("frmQuote", "cmdUpdate").click()
        wait.until(lambda _: control("frmQuote", "lblLtr15").text == "V")
        save("puzzle-1-violin-updated")
        control("frmQuote", "cmdStartOver").click()
        wait.until(lambda _: b.find_elements(By.CLASS_NAME, "wl-message-box"))
        save("puzzle-1-start-over")


if __name__ == "__main__":
    main()
