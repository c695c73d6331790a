"""The browser version's load: the bytes its page fetches (as the browser received them, text and
code compressed by the server as any web server does), and the time from navigation to the menu
painted, against a static page of the same menu with the same style sheet and fonts.
Usage: load.py FOLDER [ROUNDS] (FOLDER: the output of scripts/build-web.sh, with static-menu.html
copied in beside index.html)."""

import json
import os
import re
import statistics
import sys
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "web"))
from chromium import chromium  # noqa: E402
from serve import served  # noqa: E402

# When the program has taken over the menu that the page came with (or, on the static page, when
# the menu is parsed): from then on the menu takes input.
STARTED = """
new MutationObserver(function(changes, observer) {
  if (document.querySelector('#screen > .wl-window') && !document.querySelector('[data-pre]')) {
    window.wlStarted = performance.now();
    observer.disconnect();
  }
}).observe(document, {subtree: true, childList: true, attributes: true,
                      attributeFilter: ['data-pre']});
"""

# Waits for the menu's window to be on the page and taking input, then for two frames, and answers
# with the time of the largest paint of contents so far (the frame that showed the menu) and the
# time the menu took input from.
PAINTED = """
var done = arguments[arguments.length - 1];
function painted() {
  requestAnimationFrame(function() { requestAnimationFrame(function() {
    new PerformanceObserver(function(list) {
      var entries = list.getEntries();
      var loaded = performance.getEntriesByType('navigation')
          .concat(performance.getEntriesByType('resource'));
      done([entries[entries.length - 1].startTime, window.wlStarted,
            loaded.map(function(e) { return [e.name, e.encodedBodySize]; })]);
    }).observe({type: 'largest-contentful-paint', buffered: true});
  }); });
}
(function wait() {
  if (window.wlStarted && document.fonts.status === 'loaded')
    painted();
  else
    setTimeout(wait, 5);
})();
"""


def load(browser, address):
    browser.execute_cdp_cmd("Network.clearBrowserCache", {})
    browser.get("about:blank")
    browser.get(address)
    return browser.execute_async_script(PAINTED)


def kept_for_offline(folder):
    """The bytes of every file the service worker keeps, each as the server sends it (its Brotli
    file where the build wrote one)."""
    with open(os.path.join(folder, "service-worker.js"), encoding="utf-8") as file:
        listed = re.search(r"var FILES = (\[.*?\]);", file.read()).group(1)
    total = 0
    for name in json.loads(listed):
        path = os.path.join(folder, "index.html" if name == "./" else name)
        total += os.path.getsize(path + ".br" if os.path.exists(path + ".br") else path)
    return total


def main():
    folder = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    with served(folder) as root, chromium() as browser:
        browser.set_script_timeout(20)
        browser.execute_cdp_cmd("Network.enable", {})
        browser.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        # Each load as a new player's first: no service worker answers from what it kept.
        browser.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": STARTED})
        load(browser, root)  # the first start of the browser's own machinery counts for neither
        game, static, ratios, started = [], [], [], []
        fetched = {}
        for _ in range(rounds):
            game_time, game_started, resources = load(browser, root)
            static_time, _, _ = load(browser, root + "static-menu.html")
            started.append(game_started)
            game.append(game_time)
            static.append(static_time)
            ratios.append(game_time / static_time)
            fetched.update(dict(resources))

    sizes = {urllib.parse.urlparse(name).path.lstrip("/") or "index.html": size
             for name, size in sorted(fetched.items())}
    print("Bytes the page loads, as received (text and code as Brotli, fonts as WOFF2):")
    for name, size in sizes.items():
        print(f"  {name:40} {size:8,d}")
    print(f"  {'all':40} {sum(sizes.values()):8,d}  ({sum(sizes.values()) / 1024:.1f} KiB)")
    kept = kept_for_offline(folder)
    print("A first visit's every file, as the service worker keeps them (compressed as sent): "
          f"{kept:,d}")
    print(f"Navigation to the menu painted, median of {rounds} rounds (ms):")
    print(f"  game {statistics.median(game):7.1f}   static page {statistics.median(static):7.1f}"
          f"   ratio (median of the rounds' ratios) {statistics.median(ratios):.3f}")
    print("Navigation to the game's menu taking input, median (ms): "
          f"{statistics.median(started):.1f}")


if __name__ == "__main__":
    main()
