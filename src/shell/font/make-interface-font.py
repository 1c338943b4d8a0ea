#!/usr/bin/env python3
"""Makes the interface font: the characters the calculator's own texts use,
taken out of a Chinese face into a small font of their own. Two steps, so
that the build makes the font again only when the characters change:

    make-interface-font.py characters LIST SOURCE...
    make-interface-font.py font FONT LIST OUTPUT

`characters` writes to LIST the characters the UTF-8 source files SOURCE
need: printable ASCII always, so that every amount, whatever a person types,
is drawn from the same face, the accented letters fontconfig asks of an
English face (so that Qt counts the face as one for Latin text and draws
Chinese text with the same font engine, not one more of each size), and
every other character they hold. LIST is left untouched (its time too) when
it already holds exactly those.

`font` takes the characters of LIST out of FONT, a TrueType font or
collection (its first face), into OUTPUT; it fails, naming them, when FONT
lacks any of them. The subset is renamed (family
"Qinghe Hei"), so that it never stands in for the installed face by name; its
copyright and licence records are kept.
"""
import os
import sys
import tempfile

FAMILY = "Qinghe Hei"

# With A-Z and a-z, the letters fontconfig's English orthography (fc-lang's
# en.orth) asks for.
ENGLISH_LETTERS = "ÀÇÈÉÊËÏÑÔÖàçèéêëïñôö"


def collect_characters(listing, sources):
    characters = {chr(code) for code in range(0x20, 0x7F)} | set(ENGLISH_LETTERS)
    for source in sources:
        with open(source, encoding="utf-8") as text:
            characters.update(c for c in text.read() if ord(c) > 0x7E)
    content = "".join(sorted(characters)) + "\n"
    try:
        with open(listing, encoding="utf-8", newline="") as old:
            if old.read() == content:
                return
    except FileNotFoundError:
        pass
    # Written beside it and renamed into place: a Makefile build may run this
    # step for several targets at once.
    handle, partial = tempfile.mkstemp(dir=os.path.dirname(os.path.abspath(listing)))
    with os.fdopen(handle, "w", encoding="utf-8", newline="") as out:
        out.write(content)
    os.chmod(partial, 0o644)
    os.replace(partial, listing)


def make_font(font_path, listing, output):
    from fontTools import subset
    from fontTools.ttLib import TTFont

    with open(listing, encoding="utf-8", newline="") as text:
        characters = text.read().rstrip("\n")

    font = TTFont(font_path, fontNumber=0, lazy=False)
    # Every language's texts are drawn from this face alone: a character it
    # lacks would show as a box.
    lacking = sorted(c for c in characters if ord(c) not in font.getBestCmap())
    if lacking:
        sys.exit(f"{font_path} has no glyph for " + " ".join(f"{c} (U+{ord(c):04X})" for c in lacking))
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.recalc_bounds = True
    options.drop_tables += ["FFTM"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters)
    subsetter.subset(font)

    names = font["name"]
    names.names = [record for record in names.names if record.nameID not in (1, 2, 3, 4, 6, 16, 17)]
    for name_id, value in ((1, FAMILY), (2, "Regular"), (3, FAMILY + " (interface subset)"),
                           (4, FAMILY), (6, FAMILY.replace(" ", "") + "-Regular")):
        names.setName(value, name_id, 3, 1, 0x409)
    font.save(output)


def main(argv):
    if len(argv) >= 3 and argv[1] == "characters":
        collect_characters(argv[2], argv[3:])
    elif len(argv) == 5 and argv[1] == "font":
        make_font(argv[2], argv[3], argv[4])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
