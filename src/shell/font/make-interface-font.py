#!/usr/bin/env python3
"""Makes the interface font: the characters the calculator's own texts use,
taken out of a Chinese face into a small font of their own.

    make-interface-font.py FONT OUTPUT SOURCE...

FONT is a TrueType font or collection (its first face is used), OUTPUT the
font to write, and SOURCE the UTF-8 source files whose characters it must
draw. Printable ASCII is always kept, so that every amount, whatever a person
types, is drawn from the same face. The subset is renamed (family
"Qinghe Hei"), so that it never stands in for the installed face by name; its
copyright and licence records are kept.
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Qinghe Hei"


def main(argv):
    if len(argv) < 4:
        sys.exit(__doc__)
    font_path, output, sources = argv[1], argv[2], argv[3:]

    characters = {chr(code) for code in range(0x20, 0x7F)}
    for source in sources:
        with open(source, encoding="utf-8") as text:
            characters.update(c for c in text.read() if ord(c) > 0x7E)

    font = TTFont(font_path, fontNumber=0, lazy=False)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.recalc_bounds = True
    options.drop_tables += ["FFTM"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(characters)))
    subsetter.subset(font)

    names = font["name"]
    names.names = [record for record in names.names if record.nameID not in (1, 2, 3, 4, 6, 16, 17)]
    for name_id, value in ((1, FAMILY), (2, "Regular"), (3, FAMILY + " (interface subset)"),
                           (4, FAMILY), (6, FAMILY.replace(" ", "") + "-Regular")):
        names.setName(value, name_id, 3, 1, 0x409)
    font.save(output)


if __name__ == "__main__":
    main(sys.argv)
