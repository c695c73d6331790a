"""Writes each text and code file of the built page compressed beside it, as FILE.br (Brotli) and
FILE.gz (gzip), for a server to send as they are (tools/web/serve.py does). Fonts and pictures are
compressed already. Usage: precompress.py FOLDER"""

import gzip
import os
import sys

import brotli

SUFFIXES = (".html", ".css", ".js", ".wasm", ".svg", ".webmanifest")


def main():
    folder = sys.argv[1]
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if not name.endswith(SUFFIXES) or not os.path.isfile(path):
            continue
        with open(path, "rb") as file:
            data = file.read()
        with open(path + ".br", "wb") as file:
            file.write(brotli.compress(data, quality=11))
        with open(path + ".gz", "wb") as file:
            file.write(gzip.compress(data, 9, mtime=0))


if __name__ == "__main__":
    main()
