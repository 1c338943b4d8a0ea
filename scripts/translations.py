#!/usr/bin/env python3
"""The program's translations: the Qt Linguist files in i18n/, one per area
of the sources and language, i18n/qinghe_<area>_<code>.ts.

The languages are the table of src/core/text/Language.cpp, read from there:
the first, the Chinese the program is written in, has no files. Each file
holds its language's texts of its area's sources, found by lupdate: tr() and
QCoreApplication::translate() in the windows, QH_TR() in the Qt-free rules
and the command line (src/core/text/Text.h). English is written by people;
Traditional Chinese (zh_TW) is made from the Chinese by OpenCC's conversion
of the characters alone (s2tw: the mainland's terms, in the characters
Taiwan writes them with), then the corrections a reader made to it
(i18n/zh_TW-corrections.tsv).

    python3 scripts/translations.py update [i18n/X.ts]
                                               # lupdate: new texts in, gone texts out;
                                               # then the zh_TW files made again
    python3 scripts/translations.py traditional
                                               # the zh_TW files made again from the
                                               # Chinese (lupdate, then OpenCC and the
                                               # corrections)
    python3 scripts/translations.py check      # exits 1 on a text with no translation,
                                               # an entry whose text is gone, a
                                               # translation that drops an argument,
                                               # an English with Chinese in it, a zh_TW
                                               # text other than the conversion, or a
                                               # correction that corrects nothing;
                                               # exits 77 when all else is right but
                                               # opencc is not installed
    python3 scripts/translations.py pending i18n/X.ts     # its texts with no translation, a line each
    python3 scripts/translations.py fill i18n/X.ts PAIRS.tsv
                                               # puts in the translations of PAIRS: lines of
                                               # Chinese TAB translation (\n for a new line)
    python3 scripts/translations.py catalogue OUT.cpp
                                               # every language's catalogue for the
                                               # command line, as C++
    python3 scripts/translations.py files      # the translators' files, a line each
    python3 scripts/translations.py self-test  # check finds the faults made in a copy

LUPDATE (environment) names lupdate when it is not Qt 6's in /usr/lib/qt6/bin;
OPENCC the opencc command.
"""

import contextlib
import io
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Each area of the translators' files and the folders of the texts it translates.
AREAS = {
    "panels": ["src/panels", "src/core/rules", "src/core/law", "src/core/chart"],
    "shell": ["src/shell", "src/app", "src/widgets", "src/core/text"],
    "taxyear": ["src/taxyear"],
    "yearrules": ["src/core/taxyear"],
    "batch": ["src/batch", "src/core/batch", "src/core/payroll"],
    "cli": ["src/cli"],
}

LANGUAGE_TABLE = os.path.join(ROOT, "src", "core", "text", "Language.cpp")
I18N = os.path.join(ROOT, "i18n")
CORRECTIONS = os.path.join(I18N, "zh_TW-corrections.tsv")
# OpenCC's conversion of the characters alone, in Taiwan's forms of them.
OPENCC_CONFIG = "s2tw.json"
TRADITIONAL = "zh_TW"


def read_languages():
    """The codes of the languages of the C++ table, the source first."""
    with open(LANGUAGE_TABLE, encoding="utf-8") as table:
        text = table.read()
    body = text[text.index("constexpr LanguageEntry List[] = {"):]
    body = body[:body.index("};")]
    codes = re.findall(r'^\s*\{"([A-Za-z_]+)",', body, re.MULTILINE)
    if len(codes) < 2:
        sys.exit(f"{LANGUAGE_TABLE}: no table of languages found")
    return codes


LANGUAGES = read_languages()
SOURCE_LANGUAGE = LANGUAGES[0]
TRANSLATED = LANGUAGES[1:]


def ts_name(area, code):
    return f"qinghe_{area}_{code}.ts"


def ts_files():
    """(area, code, file name) of every translators' file."""
    return [(area, code, ts_name(area, code)) for code in TRANSLATED for area in AREAS]


def area_of(ts_path):
    name = os.path.basename(ts_path)
    for area, code, ts in ts_files():
        if ts == name:
            return area, code
    sys.exit(f"{ts_path}: not a translators' file (qinghe_<area>_<code>.ts of {sorted(AREAS)} "
             f"and {TRANSLATED})")


def lupdate_options(code):
    return [
        "-tr-function-alias", "QT_TRANSLATE_NOOP+=QH_TR",
        "-source-language", SOURCE_LANGUAGE, "-target-language", code,
        # No line numbers: a file changes only where a text does.
        "-locations", "none",
        "-extensions", "cpp,h",
        "-silent",
    ]


# The exit status of a check that could not compare the Traditional Chinese.
SKIPPED = 77

CHINESE = re.compile("[\u3000-\u303f\u3400-\u9fff\uff00-\uffef]")
ARGUMENT = re.compile(r"%[1-9]")


def lupdate():
    tool = os.environ.get("LUPDATE")
    if tool:
        return tool
    for candidate in ("/usr/lib/qt6/bin/lupdate", shutil.which("lupdate6"), shutil.which("lupdate")):
        if candidate and os.path.exists(candidate):
            return candidate
    sys.exit("lupdate not found: install qt6-l10n-tools (scripts/install-deps.sh)")


def run_lupdate(ts_path, extra=()):
    area, code = area_of(ts_path)
    sources = [os.path.join(ROOT, f) for f in AREAS[area]]
    includes = ["-I", os.path.join(ROOT, "src")]
    subprocess.run([lupdate(), *lupdate_options(code), *includes, *extra, *sources,
                    "-ts", ts_path], check=True)


def messages(ts_path):
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def write_ts(tree, ts_path):
    with open(ts_path, "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8", xml_declaration=False)
        out.write(b"\n")
    # lupdate writes the file back in its own layout.
    run_lupdate(ts_path, ["-no-obsolete"])


# --- Traditional Chinese -------------------------------------------------

def opencc_tool():
    return os.environ.get("OPENCC") or shutil.which("opencc")


def opencc():
    tool = opencc_tool()
    if not tool:
        sys.exit("opencc not found: install the Debian package opencc (scripts/install-deps.sh)")
    return tool


def read_corrections():
    """The reader's corrections of OpenCC's conversion: (OpenCC's text, the right
    text, line number), applied in their order wherever OpenCC's text appears."""
    corrections = []
    if not os.path.exists(CORRECTIONS):
        return corrections
    with open(CORRECTIONS, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 2 or not fields[0]:
                sys.exit(f"{CORRECTIONS}:{number}: not OpenCC's text TAB the right text")
            corrections.append((unescape(fields[0]), unescape(fields[1]), number))
    return corrections


def converted(texts):
    """`texts` (a list) as OpenCC writes them in traditional characters, all
    in one run of opencc."""
    lines = []
    for text in texts:
        lines.extend(text.split("\n"))
    with tempfile.TemporaryDirectory() as scratch:
        given = os.path.join(scratch, "given.txt")
        made = os.path.join(scratch, "made.txt")
        with open(given, "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")
        subprocess.run([opencc(), "-c", OPENCC_CONFIG, "-i", given, "-o", made], check=True)
        with open(made, encoding="utf-8") as result:
            out_lines = result.read().split("\n")
    if len(out_lines) < len(lines):
        sys.exit("opencc gave back fewer lines than it was given")
    results = []
    at = 0
    for text in texts:
        count = text.count("\n") + 1
        results.append("\n".join(out_lines[at:at + count]))
        at += count
    return results


def traditional_of(sources, corrections, used=None):
    """The Traditional Chinese of each of `sources`: OpenCC's, then corrected."""
    results = []
    for text in converted(sources):
        for wrong, right, number in corrections:
            if wrong in text:
                text = text.replace(wrong, right)
                if used is not None:
                    used.add(number)
        results.append(text)
    return results


def traditional():
    corrections = read_corrections()
    for area in AREAS:
        ts_path = os.path.join(I18N, ts_name(area, TRADITIONAL))
        # The area's texts as they are now (a new file: every text of the area).
        run_lupdate(ts_path, ["-no-obsolete"])
        tree = ET.parse(ts_path)
        found = [m for m in tree.getroot().iter("message")
                 if (m.find("translation") is None
                     or m.find("translation").get("type") not in ("vanished", "obsolete"))]
        made = traditional_of([m.findtext("source") or "" for m in found], corrections)
        changed = False
        for message, text in zip(found, made):
            translation = message.find("translation")
            if translation is None:
                translation = ET.SubElement(message, "translation")
            if translation.text != text or translation.get("type"):
                translation.text = text
                translation.attrib.pop("type", None)
                changed = True
        if changed:
            write_ts(tree, ts_path)


# --- The commands --------------------------------------------------------

def update(only=None):
    for area, code, ts in ts_files():
        if code != TRADITIONAL and (only is None or os.path.basename(only) == ts):
            run_lupdate(os.path.join(I18N, ts), ["-no-obsolete"])
    if only is None or area_of(only)[1] == TRADITIONAL:
        traditional()


def check():
    faults = []
    expected = sorted(ts for _, _, ts in ts_files())
    present = sorted(f for f in os.listdir(I18N) if f.endswith(".ts"))
    if present != expected:
        faults.append(f"i18n/ holds {present}; the areas and languages make {expected}")
    corrections = read_corrections() if TRADITIONAL in TRANSLATED else []
    used = set()
    # Without OpenCC the Traditional Chinese is checked but for being the
    # conversion, and the check says so (and CTest shows it skipped).
    can_convert = opencc_tool() is not None
    with tempfile.TemporaryDirectory() as scratch:
        for area, code, ts in ts_files():
            original = os.path.join(I18N, ts)
            if not os.path.exists(original):
                continue
            copy = os.path.join(scratch, ts)
            shutil.copy(original, copy)
            run_lupdate(copy)
            found = list(messages(copy))
            conversions = {}
            if code == TRADITIONAL and can_convert:
                sources = [m.findtext("source") or "" for _, m in found]
                conversions = dict(zip(sources, traditional_of(sources, corrections, used)))
            for context, message in found:
                source = message.findtext("source") or ""
                translation = message.find("translation")
                kind = translation.get("type") if translation is not None else "missing"
                text = translation.text or "" if translation is not None else ""
                where = f"{ts}: {context}: {source!r}"
                if kind in ("vanished", "obsolete"):
                    faults.append(f"{where}: no longer in the sources")
                elif kind == "unfinished" or not text:
                    faults.append(f"{where}: no translation")
                elif sorted(set(ARGUMENT.findall(source))) != sorted(set(ARGUMENT.findall(text))):
                    faults.append(f"{where}: the arguments differ in {text!r}")
                elif code == "en" and CHINESE.search(text):
                    faults.append(f"{where}: Chinese left in {text!r}")
                elif code == TRADITIONAL and can_convert and text != conversions[source]:
                    faults.append(f"{where}: {text!r} is not the conversion "
                                  f"{conversions[source]!r} (scripts/translations.py traditional)")
    for wrong, right, number in corrections if can_convert else []:
        if number not in used:
            faults.append(f"{os.path.relpath(CORRECTIONS, ROOT)}:{number}: {wrong!r} is in no text OpenCC made")
    for fault in faults:
        print(fault)
    print(f"translations: {len(faults)} faults")
    if faults:
        return 1
    if not can_convert:
        print(f"translations: the {TRADITIONAL} texts not compared with OpenCC's conversion: "
              "opencc not found (the Debian package opencc, scripts/install-deps.sh)")
        return SKIPPED
    return 0


def escape(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")


def unescape(text):
    return re.sub(r"\\([\\nt])", lambda m: {"n": "\n", "t": "\t", "\\": "\\"}[m.group(1)], text)


def pending(ts_path):
    for _, message in messages(ts_path):
        translation = message.find("translation")
        if translation is None or translation.get("type") == "unfinished" or not translation.text:
            print(escape(message.findtext("source") or ""))


def fill(ts_path, pairs_path):
    if area_of(ts_path)[1] == TRADITIONAL:
        sys.exit(f"{ts_path} is made from the Chinese: put a correction in "
                 f"{os.path.relpath(CORRECTIONS, ROOT)} and run traditional")
    given = {}
    with open(pairs_path, encoding="utf-8") as pairs:
        for number, line in enumerate(pairs, 1):
            line = line.rstrip("\n")
            if not line.strip():
                continue
            if "\t" not in line:
                sys.exit(f"{pairs_path}:{number}: no tab between the Chinese and the translation")
            source, translation = line.split("\t", 1)
            given[unescape(source)] = unescape(translation)
    tree = ET.parse(ts_path)
    used = set()
    for message in tree.getroot().iter("message"):
        source = message.findtext("source")
        if source in given:
            translation = message.find("translation")
            translation.text = given[source]
            translation.attrib.pop("type", None)
            used.add(source)
    for source in sorted(set(given) - used):
        print(f"not in {ts_path}: {escape(source)}", file=sys.stderr)
    write_ts(tree, ts_path)


def cpp_literal(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def cpp_name(code):
    return "catalogue_" + re.sub(r"[^A-Za-z0-9]", "_", code)


def translations_of(code):
    """{(context, Chinese): translation} of every area of language `code`."""
    keyed = {}
    for area in AREAS:
        path = os.path.join(I18N, ts_name(area, code))
        if not os.path.exists(path):
            continue
        for context, message in messages(path):
            translation = message.find("translation")
            if translation is None or translation.get("type") or not translation.text:
                continue
            keyed[(context, message.findtext("source"))] = translation.text
    return keyed


def catalogue(out_path):
    lines = ["// Made by scripts/translations.py from i18n/*.ts: do not edit.",
             '#include "core/text/Catalogue.h"', "",
             "#include <iterator>", "",
             "namespace qinghe::text {", "namespace {"]
    for code in TRANSLATED:
        keyed = translations_of(code)
        ordered = sorted(keyed.items(), key=lambda item: (item[0][0].encode("utf-8"),
                                                           item[0][1].encode("utf-8")))
        lines.append(f"const CatalogueEntry {cpp_name(code)}[] = {{")
        lines += [f"    {{{cpp_literal(c)}, {cpp_literal(s)}, {cpp_literal(t)}}},"
                  for (c, s), t in ordered]
        if not ordered:
            lines.append('    {"", "", ""},')
        lines.append("};")
    lines += ["} // namespace", "",
              "const text::Catalogue *CatalogueOf(std::string_view code)", "{"]
    for code in TRANSLATED:
        name = cpp_name(code)
        lines += [f'    if (code == "{code}") {{',
                  f"        static const text::Catalogue {name}_{{std::begin({name}), "
                  f"std::end({name})}};",
                  f"        return &{name}_;", "    }"]
    lines += ["    return nullptr;", "}", "", "} // namespace qinghe::text", ""]
    text = "\n".join(lines)
    if not os.path.exists(out_path) or open(out_path, encoding="utf-8").read() != text:
        with open(out_path, "w", encoding="utf-8") as out:
            out.write(text)


def self_test():
    """Check's faults found where they are: in a copy of i18n/, a text with
    no translation, an English with Chinese in it, a translation that drops
    an argument, a zh_TW text other than the conversion, a correction that
    corrects nothing; and the catalogue holding every language."""
    global I18N, CORRECTIONS
    if opencc_tool() is None:
        print("translations self-test: skipped, opencc not found")
        return SKIPPED
    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, "i18n")
        shutil.copytree(I18N, copy)
        I18N, CORRECTIONS = copy, os.path.join(copy, os.path.basename(CORRECTIONS))
        made = os.path.join(scratch, "Catalogues.cpp")
        catalogue(made)
        with open(made, encoding="utf-8") as out:
            text = out.read()
        faults = [f"the catalogue has no {cpp_name(code)}" for code in TRANSLATED
                  if f"const CatalogueEntry {cpp_name(code)}[]" not in text]
        spoilt = {}  # file: (source, translation or None for none)
        for code, wrong in (("en", "税前"), ("en", "no argument"), ("en", None),
                            (TRADITIONAL, "not the conversion %1 %2 %3")):
            for area in AREAS:
                path = os.path.join(I18N, ts_name(area, code))
                tree = ET.parse(path)
                for message in tree.getroot().iter("message"):
                    source = message.findtext("source") or ""
                    already = any(source == s for s, _ in spoilt.values())
                    wants_argument = wrong == "no argument"
                    if already or (wants_argument and not ARGUMENT.search(source)):
                        continue
                    translation = message.find("translation")
                    if wrong is None:
                        translation.set("type", "unfinished")
                        translation.text = ""
                    else:
                        translation.text = wrong
                    spoilt[(path, wrong)] = (source, wrong)
                    break
                if (path, wrong) in spoilt:
                    write_ts(tree, path)
                    break
        with open(CORRECTIONS, "a", encoding="utf-8") as corrections:
            corrections.write("無此字\t別的\n")
        said = io.StringIO()
        with contextlib.redirect_stdout(said):
            status = check()
        said = said.getvalue()
        if status != 1:
            faults.append(f"check exited {status}, not 1")
        for (path, wrong), (source, _) in spoilt.items():
            if f"{os.path.basename(path)}: " not in said or repr(source) not in said:
                faults.append(f"check did not find {wrong!r} for {source!r} in "
                              f"{os.path.basename(path)}")
        if "'無此字' is in no text OpenCC made" not in said:
            faults.append("check did not find the correction that corrects nothing")
        if said.count("\n") != len(spoilt) + 2:
            faults.append("check found other faults than those made:\n" + said)
    for fault in faults:
        print(fault)
    print(f"translations self-test: {len(faults)} faults")
    return 1 if faults else 0


def main(argv):
    if len(argv) in (2, 3) and argv[1] == "update":
        update(argv[2] if len(argv) == 3 else None)
        return 0
    if len(argv) == 2 and argv[1] == "traditional":
        traditional()
        return 0
    if len(argv) >= 2 and argv[1] == "check":
        return check()
    if len(argv) == 3 and argv[1] == "pending":
        pending(argv[2])
        return 0
    if len(argv) == 4 and argv[1] == "fill":
        fill(argv[2], argv[3])
        return 0
    if len(argv) == 3 and argv[1] == "catalogue":
        catalogue(argv[2])
        return 0
    if len(argv) == 2 and argv[1] == "self-test":
        return self_test()
    if len(argv) == 2 and argv[1] == "files":
        for _, _, ts in ts_files():
            print(os.path.join("i18n", ts))
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
