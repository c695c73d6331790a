"""Writes the built page's service worker: web/service-worker.js with the list of the page's files
and a version named by a hash of their contents, so that a new build replaces the cache.
Usage: service_worker.py FOLDER (the output of scripts/build-web.sh, before compressing)"""

import hashlib
import json
import os
import sys

TEMPLATE = os.path.join(os.path.dirname(__file__), "..", "..", "web", "service-worker.js")
WORKER = "service-worker.js"


def page_files(folder):
    """What the page loads or offers, each by its path from the folder, the folder itself first."""
    found = []
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/")
            kept = not name.endswith((".br", ".gz")) and not name.startswith("LICENSE")
            if kept and name != WORKER:
                found.append(path)
    return sorted(found)


def main():
    folder = sys.argv[1]
    files = page_files(folder)
    digest = hashlib.sha256()
    for path in files:
        digest.update(path.encode() + b"\0")
        with open(os.path.join(folder, path), "rb") as file:
            digest.update(file.read())
    with open(TEMPLATE, encoding="utf-8") as file:
        worker = file.read()
    worker = worker.replace("@VERSION@", digest.hexdigest()[:16])
    worker = worker.replace("@FILES@", json.dumps(["./"] + files))
    with open(os.path.join(folder, WORKER), "w", encoding="utf-8") as file:
        file.write(worker)


if __name__ == "__main__":
    main()
