"""Renames a served face: the faces the page serves are cut down and re-hinted, so they are
modified versions, and their licence lets a modified version carry none of the original's
trademarked names. The family, full, unique and PostScript names are replaced; the copyright and
licence notices stay as they are.
Usage: served_face_names.py FONT-FILE FAMILY (rewritten in place)"""

import sys

from fontTools.ttLib import TTFont

FAMILY, UNIQUE, FULL, POSTSCRIPT, TYPOGRAPHIC_FAMILY = 1, 3, 4, 6, 16


def main():
    path, family = sys.argv[1], sys.argv[2]
    font = TTFont(path)
    names = font["name"]
    style = names.getDebugName(2) or "Regular"
    full = family if style == "Regular" else f"{family} {style}"
    given = {FAMILY: family, FULL: full, UNIQUE: f"Wordlooms: {full}",
             POSTSCRIPT: f"{family.replace(' ', '')}-{style.replace(' ', '')}",
             TYPOGRAPHIC_FAMILY: family}
    for record in names.names:
        if record.nameID in given:
            record.string = given[record.nameID]
    font.save(path)


if __name__ == "__main__":
    main()
