"""The half of a Browser that speaks WebDriver through selenium: Chromium's and WebKit's."""

from selenium.common.exceptions import TimeoutException
from selenium.webdriver.remote.command import Command

from browser import WRAPPED, Browser, ScriptTimeout


class SeleniumBrowser(Browser):
    def __init__(self, driver):
        super().__init__()
        self.driver = driver

    def _navigate(self, url):
        self.driver.get(url)

    def _reload(self):
        self.driver.refresh()

    def _evaluate_json(self, body, arguments_json, timeout):
        self.driver.set_script_timeout(timeout)
        try:
            answer = self.driver.execute_async_script(
                "var done = arguments[1];"
                f"({WRAPPED % body})(arguments[0]).then(done, function(e) {{"
                "  done(JSON.stringify({wlScriptError: String(e && e.stack || e)})); });",
                arguments_json)
        except TimeoutException as error:
            raise ScriptTimeout(str(error)) from error
        if '"wlScriptError"' in answer[:20]:
            raise RuntimeError("the page's script failed: " + answer)
        return answer

    def screenshot(self, path):
        self.driver.save_screenshot(path)

    def perform(self, actions):
        self.driver.execute(Command.W3C_ACTIONS, {"actions": actions})

    def release(self):
        self.driver.execute(Command.W3C_CLEAR_ACTIONS)
