#!/usr/bin/env python3
"""Writes the grapheme-break property table that toolkit/graphemes.cpp includes.

Reads Unicode's own data as Debian's unicode-data package installs it: every code point's
Grapheme_Cluster_Break value, and Extended_Pictographic from the emoji data. Prints the table
to standard output; `tools/unicode/grapheme_table.py > toolkit/grapheme_table.inc`.
"""
import re
import sys

DATA = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode"
LINE = re.compile(r"^([0-9A-F]+)(?:\.\.([0-9A-F]+))?\s*;\s*(\w+)")


def ranges(path, wanted=None):
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            match = LINE.match(line)
            if match and (wanted is None or match.group(3) == wanted):
                first = int(match.group(1), 16)
                last = int(match.group(2) or match.group(1), 16)
                yield first, last, match.group(3)


def version(path):
    with open(path, encoding="utf-8") as lines:
        return re.search(r"-(\d+\.\d+\.\d+)\.txt", lines.readline()).group(1)


def main():
    breaks = f"{DATA}/auxiliary/GraphemeBreakProperty.txt"
    emoji = f"{DATA}/emoji/emoji-data.txt"
    table = list(ranges(breaks))
    pictographs = [(a, b, "ExtendedPictographic")
                   for a, b, _ in ranges(emoji, "Extended_Pictographic")]
    # The two properties never meet: a pictograph's own break value is Other.
    for a, b, _ in pictographs:
        for c, d, value in table:
            assert b < c or d < a, f"{a:X}..{b:X} is both a pictograph and {value}"
    # Hangul syllables follow a formula (every 28th is LV, the rest LVT): the code computes them.
    syllables = [(a, b, v) for a, b, v in table if v in ("LV", "LVT")]
    for a, b, value in syllables:
        for c in range(a, b + 1):
            assert 0xAC00 <= c <= 0xD7A3
            assert value == ("LV" if (c - 0xAC00) % 28 == 0 else "LVT"), f"{c:X}"
    assert sum(b - a + 1 for a, b, _ in syllables) == 0xD7A4 - 0xAC00
    table = [(a, b, v.replace("_", "")) for a, b, v in table if v not in ("LV", "LVT")]
    table = sorted(table + pictographs)
    merged = []
    for first, last, value in table:
        if merged and merged[-1][2] == value and merged[-1][1] + 1 == first:
            merged[-1] = (merged[-1][0], last, value)
        else:
            merged.append((first, last, value))
    print(f"// Made by tools/unicode/grapheme_table.py from Unicode {version(breaks)}: "
          "do not edit.")
    print("// clang-format off")
    for first, last, value in merged:
        print(f"{{0x{first:X}, 0x{last:X}, Break::{value}}},")
    print("// clang-format on")


main()
