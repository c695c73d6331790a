"""Writes the program's first window into the built page as the program first shows it, so that a
browser paints the menu from the page alone; the program, once started, takes those elements over
(toolkit/web/dom.js). Runs the built page in a headless Chromium and copies what it made.
Usage: prerender.py FOLDER (the output of scripts/build-web.sh)"""

import os
import sys

from selenium.webdriver.support.wait import WebDriverWait

sys.path.insert(0, os.path.dirname(__file__))
from browser import chromium, served  # noqa: E402

PLACE = "<!-- first window -->"

# The first window as markup, each element that the program made (rather than its captions' own
# pieces) marked data-pre: those are the ones it takes over when it starts.
FIRST_WINDOW = """
var made = new Set(WL.nodes);
var window_ = document.querySelector('#screen > .wl-window');
var copy = window_.cloneNode(true);
var from = [window_].concat(Array.from(window_.querySelectorAll('*')));
var to = [copy].concat(Array.from(copy.querySelectorAll('*')));
from.forEach(function(node, i) { if (made.has(node)) to[i].setAttribute('data-pre', ''); });
return copy.outerHTML;
"""


def main():
    folder = sys.argv[1]
    page = os.path.join(folder, "index.html")
    with open(page, encoding="utf-8") as file:
        html = file.read()
    if html.count(PLACE) != 1:
        sys.exit(f"{page} has no single place for the first window ({PLACE})")
    with served(folder) as root, chromium() as browser:
        browser.get(root)
        WebDriverWait(browser, 30, poll_frequency=0.05).until(
            lambda _: browser.execute_script(
                "return document.querySelector('#screen > .wl-window') !== null"))
        errors = [entry["message"] for entry in browser.get_log("browser")
                  if entry["level"] == "SEVERE"]
        if errors:
            sys.exit("the page reported errors:\n" + "\n".join(errors))
        markup = browser.execute_script(FIRST_WINDOW)
    with open(page, "w", encoding="utf-8") as file:
        file.write(html.replace(PLACE, markup))


if __name__ == "__main__":
    main()
