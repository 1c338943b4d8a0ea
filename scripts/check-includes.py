#!/usr/bin/env python3
"""Checks that includes run one way through the layers of src/.

The layers, lowest first: the rules (Qt-free: src/core/, the build settings,
and the Qt-free units that the layout keeps among the panels), the widget
helpers every window shares (src/widgets/), the panels (src/panels/), the
tools windows (src/batch/, src/taxyear/), the main window (src/shell/) and
the program (src/app/). The command line (src/cli/) and the fuzzers (fuzz/)
stand on the rules alone.

A file may include files of its own layer or of a layer below it. Qt-free
code includes no Qt header. No include climbs out of its folder with "..".
The rules layer is also held against the build: it is exactly the sources of
qinghe_core.

    python3 scripts/check-includes.py            # check; a fault exits 1
    python3 scripts/check-includes.py --folders  # which folder includes which
    python3 scripts/check-includes.py --self-test
"""

import collections
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The Qt-free units the layout places among the panels: the number texts, the
# wage schedule and the blind-zone check, the expense deduction, the business
# schedule.
RULES_AMONG_PANELS = [
    "src/panels/NumberText.",
    "src/panels/wage/WageSchedule.",
    "src/panels/wage/BlindZone.",
    "src/panels/remuneration/ExpenseDeduction.",
    "src/panels/business/BusinessSchedule.",
]

# Lowest first: (name, prefixes, Qt-free).
LAYERS = [
    ("rules", ["src/core/", "src/config/"] + RULES_AMONG_PANELS, True),
    ("widgets", ["src/widgets/"], False),
    ("panels", ["src/panels/"], False),
    ("tools windows", ["src/batch/", "src/taxyear/"], False),
    ("main window", ["src/shell/"], False),
    ("program", ["src/app/"], False),
]
# Front ends on the rules alone.
ON_THE_RULES = [("command line", ["src/cli/"]), ("fuzzers", ["fuzz/"])]

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
QT_HEADER = re.compile(r"^Q[A-Za-z]*$|^Qt[A-Za-z]*/")


def layer_of(path):
    """The index of the layer `path` belongs to, or None. The rules among the
    panels are matched before the panels' folders."""
    if any(path.startswith(prefix) for prefix in RULES_AMONG_PANELS):
        return 0
    for index, (_name, prefixes, _qt_free) in enumerate(LAYERS):
        if any(path.startswith(p) for p in prefixes):
            return index
    return None


def front_end_of(path):
    for name, prefixes in ON_THE_RULES:
        if any(path.startswith(p) for p in prefixes):
            return name
    return None


def resolve(including, written, exists):
    """The repository path an include of ours names, or None for another one."""
    if written.startswith("config/"):
        return os.path.join("src", written)  # written into the build from a .in file
    for candidate in (os.path.join("src", written),
                      os.path.normpath(os.path.join(os.path.dirname(including), written))):
        if exists(candidate):
            return candidate
    return None


def core_sources():
    """The sources of qinghe_core, as src/CMakeLists.txt lists them."""
    text = open(os.path.join(ROOT, "src", "CMakeLists.txt"), encoding="utf-8").read()
    block = re.search(r"add_library\(qinghe_core STATIC\n(.*?)\)", text, re.S)
    # Files made by the build (in the build folder) are not the tree's.
    return {"src/" + line.strip() for line in block.group(1).splitlines()
            if line.strip() and not line.strip().startswith('"${')}


def tracked():
    """The C++ files of src/ and fuzz/: git's, or the tree's outside a clone."""
    try:
        out = subprocess.check_output(["git", "ls-files", "src", "fuzz"], cwd=ROOT, text=True,
                                      stderr=subprocess.DEVNULL)
        paths = out.splitlines()
    except (OSError, subprocess.CalledProcessError):
        paths = [os.path.relpath(os.path.join(folder, name), ROOT)
                 for top in ("src", "fuzz")
                 for folder, _, names in os.walk(os.path.join(ROOT, top)) for name in names]
    return [p for p in paths if p.endswith((".cpp", ".h"))]


def check(texts, core, folders=None):
    """The faults of the files `texts` (path: text), `core` the sources of qinghe_core."""
    faults = []
    for path, text in sorted(texts.items()):
        own = layer_of(path)
        front = front_end_of(path)
        qt_free = front is not None or (own is not None and LAYERS[own][2])
        for bracket, written in INCLUDE.findall(text):
            if ".." in written.split("/"):
                faults.append(f"{path}: includes {written}, a folder above it")
                continue
            if bracket == "<":
                if qt_free and QT_HEADER.match(written):
                    faults.append(f"{path}: Qt-free code includes the Qt header <{written}>")
                continue
            target = resolve(path, written, lambda p: p in texts)
            if target is None:
                continue
            if folders is not None and os.path.dirname(target) != os.path.dirname(path):
                folders[(os.path.dirname(path), os.path.dirname(target))] += 1
            theirs = layer_of(target)
            if front is not None:
                if theirs != 0 and front_end_of(target) != front:
                    faults.append(f"{path}: the {front} includes {target}, "
                                  f"not a file of the rules")
            elif own is None:
                faults.append(f"{path}: is in no layer")
            elif theirs is None:
                faults.append(f"{path}: includes {target}, which is in no layer")
            elif theirs > own:
                faults.append(f"{path}: includes {target} of the {LAYERS[theirs][0]}, "
                              f"above the {LAYERS[own][0]}")
    rules = {p for p in texts if layer_of(p) == 0 and p.startswith("src/")}
    for path in sorted(rules - core):
        faults.append(f"{path}: Qt-free by its folder but not a source of qinghe_core")
    for path in sorted(core - rules):
        faults.append(f"{path}: a source of qinghe_core outside the rules' folders")
    return faults


def self_test():
    """Each kind of fault, in a small tree made up here, is found."""
    base = {
        "src/core/rules/A.h": '#include "panels/NumberText.h"\n#include <string>\n',
        "src/panels/NumberText.h": "",
        "src/widgets/W.h": '#include "core/rules/A.h"\n#include <QString>\n',
        "src/panels/P.h": '#include "widgets/W.h"\n',
        "src/taxyear/T.h": '#include "panels/P.h"\n',
        "src/cli/C.cpp": '#include "core/rules/A.h"\n#include "cli/C.h"\n',
        "src/cli/C.h": "",
    }
    core = {"src/core/rules/A.h", "src/panels/NumberText.h"}
    assert check(base, core) == [], check(base, core)
    faulty = [
        ("src/core/rules/A.h", '#include "widgets/W.h"\n', "above the rules"),
        ("src/core/rules/A.h", "#include <QString>\n", "Qt header"),
        ("src/panels/NumberText.h", '#include "panels/P.h"\n', "above the rules"),
        ("src/panels/P.h", '#include "taxyear/T.h"\n', "above the panels"),
        ("src/widgets/W.h", '#include "panels/P.h"\n', "above the widgets"),
        ("src/cli/C.cpp", '#include "panels/P.h"\n', "not a file of the rules"),
        ("src/cli/C.cpp", "#include <QCoreApplication>\n", "Qt header"),
        ("src/panels/P.h", '#include "../core/rules/A.h"\n', "a folder above it"),
    ]
    for path, text, said in faulty:
        tree = dict(base)
        tree[path] = text
        found = check(tree, core)
        assert any(said in fault for fault in found), (path, text, found)
    assert any("not a source of qinghe_core" in f for f in check(base, {"src/panels/NumberText.h"}))
    print(f"check-includes: the self-test found each of {len(faulty) + 1} faults")
    return 0


def main():
    if "--self-test" in sys.argv:
        return self_test()
    texts = {p: open(os.path.join(ROOT, p), encoding="utf-8").read() for p in tracked()}
    folders = collections.Counter()
    faults = check(texts, core_sources(), folders)
    if "--folders" in sys.argv:
        for (a, b), n in sorted(folders.items()):
            print(f"{a:28} -> {b:28} {n}")
        return 0
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"check-includes: {len(faults)} include(s) out of place", file=sys.stderr)
        return 1
    print(f"check-includes: {len(texts)} files, every include runs down the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
