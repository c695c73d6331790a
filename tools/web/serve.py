"""Serves a folder on the loopback address as a web server would: text and code compressed, the
Brotli or gzip file that the build wrote beside each one sent when the browser takes it (else
compressed on the way). What scripts/play-web.sh runs, and what the browser's tests, the
screenshots and the benchmark serve the page with; for the tests, with scripts of their own put
at the top of every page's <head>, the first of them a recorder of the page's errors.
Usage: serve.py FOLDER PORT"""

import contextlib
import functools
import gzip
import http.server
import io
import os
import sys
import threading
from email.utils import parsedate_to_datetime

# Sent compressed to a browser that takes it; the other files (fonts, pictures) are compressed
# already.
# Keeps every error of the page in window.wlErrors for the harness: uncaught exceptions, failed
# loads of its scripts, styles and fonts, promises rejected unhandled, and console.error.
RECORDER = """
window.wlErrors = [];
addEventListener('error', function(e) {
  var what = e.target && e.target !== window
      ? 'failed to load ' + (e.target.src || e.target.href || e.target.localName)
      : e.message + ' at ' + e.filename + ':' + e.lineno;
  // The stack says where in the program an error of its WebAssembly came from.
  if (e.error && e.error.stack) what += '\\n' + e.error.stack;
  window.wlErrors.push('error: ' + what);
}, true);
addEventListener('unhandledrejection', function(e) {
  var reason = e.reason instanceof Error ? e.reason + ' at ' + e.reason.stack : e.reason;
  window.wlErrors.push('unhandled rejection: ' + reason);
});
console.error = (function(original) {
  return function() {
    window.wlErrors.push('console.error: ' + Array.prototype.join.call(arguments, ' '));
    return original.apply(console, arguments);
  };
})(console.error);
"""

COMPRESSED_TYPES = {"text/html", "text/css", "text/javascript", "application/javascript",
                    "application/json", "application/manifest+json", "application/wasm",
                    "image/svg+xml"}


@functools.lru_cache(maxsize=64)
def _gzipped(path, modified):
    with open(path, "rb") as file:
        return gzip.compress(file.read(), 9)


def _accepts(headers):
    return {part.split(";")[0].strip() for part in headers.get("Accept-Encoding", "").split(",")}


class Handler(http.server.SimpleHTTPRequestHandler):
    # Scripts put at the top of every page's <head>, or None to serve the pages as they are.
    head_scripts = None

    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".woff2": "font/woff2",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
    }

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        kind = self.guess_type(path)
        accepted = _accepts(self.headers)
        if kind == "text/html" and self.head_scripts is not None and os.path.isfile(path):
            return self._send_with_scripts(path, accepted)
        if kind not in COMPRESSED_TYPES or not os.path.isfile(path):
            return super().send_head()
        # Dated, and answered "not modified" when the browser holds it already: a service worker
        # caching the page's files takes them from the browser's cache, not anew.
        modified = int(os.path.getmtime(path))
        if self._unchanged_since(modified):
            self.send_response(304)
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return None
        for encoding, suffix in (("br", ".br"), ("gzip", ".gz")):
            if encoding in accepted and os.path.isfile(path + suffix):
                with open(path + suffix, "rb") as file:
                    return self._send(kind, encoding, file.read(), modified)
        if "gzip" in accepted:
            return self._send(kind, "gzip", _gzipped(path, modified), modified)
        return super().send_head()

    def _send_with_scripts(self, path, accepted):
        with open(path, "rb") as file:
            page = file.read()
        scripts = "".join(f"<script>{script}</script>" for script in self.head_scripts)
        page = page.replace(b"<head>", b"<head>" + scripts.encode(), 1)
        encoding = "gzip" if "gzip" in accepted else None
        body = gzip.compress(page) if encoding else page
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(len(body)))
        # Made afresh for every request, as the tests' scripts change: never kept by the browser.
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        return io.BytesIO(body)

    def _unchanged_since(self, modified):
        since = self.headers.get("If-Modified-Since")
        try:
            return since is not None and parsedate_to_datetime(since).timestamp() >= modified
        except (TypeError, ValueError):
            return False

    def _send(self, kind, encoding, body, modified):
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", self.date_time_string(modified))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return io.BytesIO(body)

    def log_message(self, *args):
        pass


def server(folder, port=0, head_scripts=None):
    kind = Handler if head_scripts is None else type(
        "PageHandler", (Handler,), {"head_scripts": head_scripts})
    handler = functools.partial(kind, directory=os.fspath(folder))
    return http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)


class Site:
    """A folder served on 127.0.0.1 at a free port, from a thread of its own, until closed. With
    record_errors, its pages come with the recorder of their errors and then each script of
    head_scripts, a list that may change between pages."""

    def __init__(self, folder, record_errors=False):
        self.head_scripts = [RECORDER] if record_errors else None
        self._server = server(folder, head_scripts=self.head_scripts)
        threading.Thread(target=self._server.serve_forever, daemon=True).start()
        self.root = f"http://127.0.0.1:{self._server.server_address[1]}/"

    def close(self):
        """Stops serving: the address refuses connections from then on."""
        if self._server:
            self._server.shutdown()
            self._server.server_close()
            self._server = None


@contextlib.contextmanager
def served(folder, record_errors=False):
    """Serves `folder` on 127.0.0.1 at a free port; yields the address of its root."""
    with contextlib.closing(Site(folder, record_errors)) as site:
        yield site.root


if __name__ == "__main__":
    with server(sys.argv[1], int(sys.argv[2])) as running:
        running.serve_forever()
