#!/usr/bin/env python3
"""The program's translations: the Qt Linguist files in i18n/, one per area.

Each file holds the English of the texts of its area's sources, found by
lupdate: tr() and QCoreApplication::translate() in the windows, QH_TR() in
the Qt-free rules and the command line (src/core/text/Language.h).

    python3 scripts/translations.py update [i18n/X.ts]
                                               # lupdate: new texts in, gone texts out
    python3 scripts/translations.py check      # exits 1 on a text with no English,
                                               # an entry whose text is gone, an
                                               # English with Chinese in it, or a
                                               # translation that drops an argument
    python3 scripts/translations.py pending i18n/X.ts     # its texts with no English, a line each
    python3 scripts/translations.py fill i18n/X.ts PAIRS.tsv
                                               # puts in the English of PAIRS: lines of
                                               # Chinese TAB English (\n for a new line)
    python3 scripts/translations.py catalogue OUT.cpp
                                               # the rules' and the command line's
                                               # catalogue, as C++

LUPDATE (environment) names lupdate when it is not Qt 6's in /usr/lib/qt6/bin.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Each file of i18n/ and the folders of the texts it translates.
AREAS = {
    "qinghe_panels_en.ts": ["src/panels", "src/core/rules", "src/core/law", "src/core/chart"],
    "qinghe_shell_en.ts": ["src/shell", "src/app", "src/widgets", "src/core/text"],
    "qinghe_taxyear_en.ts": ["src/taxyear"],
    "qinghe_yearrules_en.ts": ["src/core/taxyear"],
    "qinghe_batch_en.ts": ["src/batch", "src/core/batch", "src/core/payroll"],
    "qinghe_cli_en.ts": ["src/cli"],
}

LUPDATE_OPTIONS = [
    "-tr-function-alias", "QT_TRANSLATE_NOOP+=QH_TR",
    "-source-language", "zh_CN", "-target-language", "en",
    # No line numbers: a file changes only where a text does.
    "-locations", "none",
    "-extensions", "cpp,h",
    "-silent",
]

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


def run_lupdate(ts_path, folders, extra=()):
    sources = [os.path.join(ROOT, f) for f in folders]
    includes = ["-I", os.path.join(ROOT, "src")]
    subprocess.run([lupdate(), *LUPDATE_OPTIONS, *includes, *extra, *sources, "-ts", ts_path],
                   check=True)


def messages(ts_path):
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def update(only=None):
    for ts, folders in AREAS.items():
        if only is None or os.path.basename(only) == ts:
            run_lupdate(os.path.join(ROOT, "i18n", ts), folders, ["-no-obsolete"])


def check():
    faults = []
    present = sorted(f for f in os.listdir(os.path.join(ROOT, "i18n")) if f.endswith(".ts"))
    if present != sorted(AREAS):
        faults.append(f"i18n/ holds {present}, the areas are {sorted(AREAS)}")
    with tempfile.TemporaryDirectory() as scratch:
        for ts, folders in AREAS.items():
            original = os.path.join(ROOT, "i18n", ts)
            if not os.path.exists(original):
                continue
            copy = os.path.join(scratch, ts)
            shutil.copy(original, copy)
            run_lupdate(copy, folders)
            for context, message in messages(copy):
                source = message.findtext("source") or ""
                translation = message.find("translation")
                kind = translation.get("type") if translation is not None else "missing"
                english = translation.text or "" if translation is not None else ""
                where = f"{ts}: {context}: {source!r}"
                if kind in ("vanished", "obsolete"):
                    faults.append(f"{where}: no longer in the sources")
                elif kind == "unfinished" or not english:
                    faults.append(f"{where}: no English")
                elif CHINESE.search(english):
                    faults.append(f"{where}: Chinese left in {english!r}")
                elif sorted(set(ARGUMENT.findall(source))) != sorted(set(ARGUMENT.findall(english))):
                    faults.append(f"{where}: the arguments differ in {english!r}")
    for fault in faults:
        print(fault)
    print(f"translations: {len(faults)} faults")
    return 1 if faults else 0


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
    english = {}
    with open(pairs_path, encoding="utf-8") as pairs:
        for number, line in enumerate(pairs, 1):
            line = line.rstrip("\n")
            if not line.strip():
                continue
            if "\t" not in line:
                sys.exit(f"{pairs_path}:{number}: no tab between the Chinese and the English")
            source, translation = line.split("\t", 1)
            english[unescape(source)] = unescape(translation)
    tree = ET.parse(ts_path)
    used = set()
    for message in tree.getroot().iter("message"):
        source = message.findtext("source")
        if source in english:
            translation = message.find("translation")
            translation.text = english[source]
            translation.attrib.pop("type", None)
            used.add(source)
    for source in sorted(set(english) - used):
        print(f"not in {ts_path}: {escape(source)}", file=sys.stderr)
    with open(ts_path, "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8", xml_declaration=False)
        out.write(b"\n")
    # lupdate writes the file back in its own layout.
    folders = AREAS[os.path.basename(ts_path)]
    run_lupdate(ts_path, folders, ["-no-obsolete"])


def cpp_literal(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def catalogue(out_path):
    pairs = {}
    keyed = {}
    for ts in AREAS:
        path = os.path.join(ROOT, "i18n", ts)
        if not os.path.exists(path):
            continue
        for context, message in messages(path):
            translation = message.find("translation")
            if translation is None or translation.get("type") or not translation.text:
                continue
            pairs.setdefault(message.findtext("source"), translation.text)
            keyed[(context, message.findtext("source"))] = translation.text
    # Sorted as the lookup compares: by the bytes of the UTF-8.
    entries = sorted(pairs.items(), key=lambda pair: pair[0].encode("utf-8"))
    lines = ["// Made by scripts/translations.py from i18n/*.ts: do not edit.",
             '#include "core/text/Catalogue.h"', '#include "core/text/Language.h"', "",
             "#include <iterator>", "",
             "namespace qinghe::text {", "namespace {", "#ifndef QINGHE_TEXT_STRICT",
             "const Entry english[] = {"]
    lines += [f"    {{{cpp_literal(s)}, {cpp_literal(t)}}}," for s, t in entries]
    if not entries:
        lines.append('    {"", ""},')
    lines += ["};", "#endif", "const CatalogueEntry englishKeyed[] = {"]
    ordered = sorted(keyed.items(), key=lambda item: (item[0][0].encode("utf-8"),
                                                       item[0][1].encode("utf-8")))
    lines += [f"    {{{cpp_literal(c)}, {cpp_literal(s)}, {cpp_literal(t)}}},"
              for (c, s), t in ordered]
    lines += ["};", "} // namespace", "",
              "const text::Catalogue *CatalogueOf(std::string_view code)", "{",
              "    static const text::Catalogue keyed{std::begin(englishKeyed), std::end(englishKeyed)};",
              '    return code == "en" ? &keyed : nullptr;', "}", "",
              "#ifndef QINGHE_TEXT_STRICT",
              "const PatternCatalogue &EnglishCatalogue()", "{",
              "    static const PatternCatalogue catalogue{std::begin(english), std::end(english)};",
              "    return catalogue;", "}", "#endif", "", "} // namespace qinghe::text", ""]
    text = "\n".join(lines)
    if not os.path.exists(out_path) or open(out_path, encoding="utf-8").read() != text:
        with open(out_path, "w", encoding="utf-8") as out:
            out.write(text)


def main(argv):
    if len(argv) in (2, 3) and argv[1] == "update":
        update(argv[2] if len(argv) == 3 else None)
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
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
