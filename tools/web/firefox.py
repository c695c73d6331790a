"""Firefox ESR, headless, driven through its own WebDriver BiDi endpoint by a small client over
python3-websockets (Debian has no geckodriver)."""

import asyncio
import base64
import contextlib
import json
import os
import re
import shutil
import subprocess
import tempfile
import time

import websockets

from browser import WRAPPED, Browser, ScriptTimeout, reap

START_LIMIT = 60  # seconds: a fresh profile's first start does its idle tasks
COMMAND_LIMIT = 30
# Nothing fetched from another host, nothing asked of a first run.
PREFERENCES = {"app.update.disabledForTesting": True, "browser.shell.checkDefaultBrowser": False,
               "datareporting.policy.dataSubmissionEnabled": False,
               "toolkit.telemetry.reportingpolicy.firstRun": False,
               "browser.startup.homepage_override.mstone": "ignore",
               "network.captive-portal-service.enabled": False,
               "network.connectivity-service.enabled": False,
               "extensions.update.enabled": False, "browser.safebrowsing.update.enabled": False}


class BiDi:
    """A WebDriver BiDi session over one websocket: commands answered in turn, events dropped."""

    def __init__(self, address):
        self._loop = asyncio.new_event_loop()
        self._socket = self._run(self._connect(address), COMMAND_LIMIT)
        self._next = 0

    @staticmethod
    async def _connect(address):
        return await websockets.connect(address, max_size=None)

    def _run(self, coroutine, timeout):
        return self._loop.run_until_complete(asyncio.wait_for(coroutine, timeout))

    async def _ask(self, method, params):
        self._next += 1
        await self._socket.send(json.dumps({"id": self._next, "method": method, "params": params}))
        while True:
            message = json.loads(await self._socket.recv())
            if message.get("id") == self._next:
                return message

    def command(self, method, timeout=COMMAND_LIMIT, **params):
        try:
            answer = self._run(self._ask(method, params), timeout)
        except asyncio.TimeoutError:
            raise ScriptTimeout(f"{method} not answered within {timeout} s") from None
        if answer.get("type") == "error":
            raise RuntimeError(f"{method}: {answer.get('error')}: {answer.get('message')}")
        return answer["result"]

    def close(self):
        with contextlib.suppress(Exception):
            self._run(self._socket.close(), 5)
        self._loop.close()


class FirefoxBrowser(Browser):
    engine = "firefox"

    def __init__(self, bidi):
        super().__init__()
        self.bidi = bidi
        self.context = bidi.command("browsingContext.getTree")["contexts"][0]["context"]

    def _navigate(self, url):
        self.bidi.command("browsingContext.navigate", context=self.context, url=url,
                          wait="complete")

    def _reload(self):
        self.bidi.command("browsingContext.reload", context=self.context, wait="complete")

    def _evaluate_json(self, body, arguments_json, timeout):
        answer = self.bidi.command(
            "script.callFunction", timeout=timeout, functionDeclaration=WRAPPED % body,
            arguments=[{"type": "string", "value": arguments_json}], awaitPromise=True,
            target={"context": self.context})
        if answer["type"] == "exception":
            raise RuntimeError("the page's script failed: " + answer["exceptionDetails"]["text"])
        return answer["result"]["value"]

    def set_viewport(self, width, height):
        self.bidi.command("browsingContext.setViewport", context=self.context,
                          viewport={"width": width, "height": height}, devicePixelRatio=1)
        return width, height

    def screenshot(self, path):
        data = self.bidi.command("browsingContext.captureScreenshot", context=self.context)["data"]
        with open(path, "wb") as file:
            file.write(base64.b64decode(data))

    def perform(self, actions):
        self.bidi.command("input.performActions", context=self.context, actions=actions)

    def release(self):
        self.bidi.command("input.releaseActions", context=self.context)


def _listening(log, firefox):
    """The BiDi address that Firefox prints once it listens, waited for within START_LIMIT."""
    deadline = time.monotonic() + START_LIMIT
    while time.monotonic() < deadline and firefox.poll() is None:
        with open(log, encoding="utf-8", errors="replace") as file:
            found = re.search(r"BiDi listening on (ws://\S+)", file.read())
        if found:
            return found.group(1)
        time.sleep(0.05)
    raise RuntimeError(f"Firefox did not say where BiDi listens within {START_LIMIT} s")


@contextlib.contextmanager
def firefox_browser(width, height, scale):
    profile = tempfile.mkdtemp(prefix="wordlooms-firefox-")
    with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as file:
        for name, value in PREFERENCES.items():
            file.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
    log = os.path.join(profile, "firefox.log")
    with open(log, "wb") as output:
        firefox = subprocess.Popen(
            ["/usr/bin/firefox-esr", "--headless", "--no-remote", "--profile", profile,
             "--remote-debugging-port=0", "about:blank"],
            stdout=output, stderr=subprocess.STDOUT, env={**os.environ, "MOZ_CRASHREPORTER_DISABLE": "1"})
    bidi = None
    try:
        bidi = BiDi(_listening(log, firefox) + "/session")
        bidi.command("session.new", capabilities={})
        browser = FirefoxBrowser(bidi)
        browser.bidi.command("browsingContext.setViewport", context=browser.context,
                             viewport={"width": width, "height": height}, devicePixelRatio=scale)
        yield browser
    finally:
        if bidi:
            with contextlib.suppress(Exception):
                bidi.command("session.end", timeout=5)
            bidi.close()
        reap(firefox, patience=10)
        shutil.rmtree(profile, ignore_errors=True)
