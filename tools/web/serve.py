"""Serves a folder on the loopback address as a web server would: text and code compressed, the
Brotli or gzip file that the build wrote beside each one sent when the browser takes it (else
compressed on the way). What scripts/play-web.sh runs, and what the browser's tests, the
screenshots and the benchmark serve the page with.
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


def server(folder, port=0):
    handler = functools.partial(Handler, directory=os.fspath(folder))
    return http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)


class Site:
    """A folder served on 127.0.0.1 at a free port, from a thread of its own, until closed."""

    def __init__(self, folder):
        self._server = server(folder)
        threading.Thread(target=self._server.serve_forever, daemon=True).start()
        self.root = f"http://127.0.0.1:{self._server.server_address[1]}/"

    def close(self):
        """Stops serving: the address refuses connections from then on."""
        if self._server:
            self._server.shutdown()
            self._server.server_close()
            self._server = None


@contextlib.contextmanager
def served(folder):
    """Serves `folder` on 127.0.0.1 at a free port; yields the address of its root."""
    with contextlib.closing(Site(folder)) as site:
        yield site.root


if __name__ == "__main__":
    with server(sys.argv[1], int(sys.argv[2])) as running:
        running.serve_forever()
