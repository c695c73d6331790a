"""Prints, as C++, what the browser backend needs of each face the page serves to lay captions
out without a browser's help: units per em, ascent and descent, and every served character's
advance. Usage: font_table.py FONT-FOLDER > font_table.inc"""

import os
import sys

from fontTools.ttLib import TTFont

# (file, family as the forms name it, bold, italic), as web/wordlooms.css serves them.
FACES = [
    ("LiberationSerif-Regular", "Times New Roman", False, False),
    ("LiberationSerif-Bold", "Times New Roman", True, False),
    ("LiberationSerif-BoldItalic", "Times New Roman", True, True),
    ("LiberationSans-Regular", "Wordlooms Sans", False, False),
]
# The characters scripts/subset-web-fonts.sh keeps.
CHARACTERS = [*range(0x20, 0x7F), *range(0xA0, 0x100), 0x2013, 0x2014, *range(0x2018, 0x201E),
              0x2026]


def main():
    folder = sys.argv[1]
    print("// Made by tools/web/font_table.py from Debian's fonts-liberation; do not edit.")
    for file, family, bold, italic in FACES:
        font = TTFont(os.path.join(folder, file + ".ttf"))
        cmap = font.getBestCmap()
        metrics = font["hmtx"].metrics
        advances = ", ".join(f"{{{c}, {metrics[cmap[c]][0]}}}" for c in CHARACTERS if c in cmap)
        hhea = font["hhea"]
        print(f'{{"{family}", {str(bold).lower()}, {str(italic).lower()}, '
              f'{font["head"].unitsPerEm}, {hhea.ascent}, {-hhea.descent}, {{{advances}}}}},')


if __name__ == "__main__":
    main()
