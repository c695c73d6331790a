"""Makes a served face, subset without its hinting, draw at its advances rounded to whole pixels in
an engine that draws with FreeType (WebKitGTK), as the page's layout measures it; other engines
draw it as before. A font with no instructions at all is grid-fitted by FreeType's autohinter,
which widens many letters by a pixel ("e" 8 px at 16 px, against 7.1 in the font); a font program
that turns grid-fitting off leaves the outlines as drawn and each advance rounded. Sizes are no
longer forced to whole pixels per em, which would draw 10.667 px text at 11.
Usage: whole_pixel_advances.py FONT-FILE (rewritten in place)"""

import sys

from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.tables import ttProgram

FORCE_WHOLE_PPEM = 1 << 3  # a bit of the head table's flags


def main():
    path = sys.argv[1]
    font = TTFont(path)
    prep = newTable("prep")
    prep.program = ttProgram.Program()
    # INSTCTRL with selector 1 set: no glyph's instructions run, at any size.
    prep.program.fromAssembly("PUSHB[ ] 1 1\nINSTCTRL[ ]")
    font["prep"] = prep
    font["head"].flags &= ~FORCE_WHOLE_PPEM
    font.save(path)


if __name__ == "__main__":
    main()
