#!/usr/bin/env python3
"""clang-tidy over one translation unit, remembering the units it found clean.

    python3 scripts/tidy-cached.py TIDY BUILD HEADER_FILTER UNIT

Runs TIDY -p BUILD --quiet --header-filter=HEADER_FILTER UNIT, unless the same
clang-tidy has already found nothing in the same text: the unit's compile
command run through the preprocessor with its macro definitions kept (-E -dD:
every header it includes, every macro, not only their uses), the checks of
.clang-tidy, the version of clang-tidy and the header filter, with the
project's folder taken out so that clones in other folders share the record.
A unit found clean is recorded under QINGHE_TIDY_CACHE (default
~/.cache/qinghe-clang-tidy); a unit with findings is never recorded, and is
checked again each time. The exit status is clang-tidy's, or 0 when recorded.
"""

import hashlib
import json
import os
import shlex
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def command_of(build, unit):
    for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
        path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        if path == unit:
            args = entry.get("arguments") or shlex.split(entry["command"])
            return entry["directory"], args
    return None, None


def preprocessed(directory, args):
    """The unit's text after the preprocessor, with its macro definitions; None if it fails."""
    out, skip = [], False
    for arg in args:
        if skip:
            skip = False
            continue
        if arg == "-o":
            skip = True
            continue
        if arg == "-c":
            continue
        out.append(arg)
    run = subprocess.run(out + ["-E", "-dD"], cwd=directory, capture_output=True)
    return run.stdout if run.returncode == 0 else None


def main(argv):
    tidy, build, header_filter, unit = argv[1:5]
    unit = os.path.normpath(os.path.abspath(unit))
    tidy_run = [tidy, "-p", build, "--quiet", f"--header-filter={header_filter}", unit]
    directory, args = command_of(build, unit)
    text = preprocessed(directory, args) if args else None
    if text is None:
        return subprocess.run(tidy_run).returncode
    version = subprocess.run([tidy, "--version"], capture_output=True).stdout
    config = open(os.path.join(ROOT, ".clang-tidy"), "rb").read()
    root = ROOT.encode()
    key = hashlib.sha256()
    for part in (version, config, header_filter.encode().replace(root, b"@ROOT@"),
                 os.path.relpath(unit, ROOT).encode(), text.replace(root, b"@ROOT@")):
        key.update(hashlib.sha256(part).digest())
    cache = os.environ.get("QINGHE_TIDY_CACHE") or os.path.join(
        os.path.expanduser("~"), ".cache", "qinghe-clang-tidy")
    record = os.path.join(cache, key.hexdigest())
    if os.path.exists(record):
        return 0
    run = subprocess.run(tidy_run, capture_output=True)
    sys.stdout.buffer.write(run.stdout)
    sys.stderr.buffer.write(run.stderr)
    if run.returncode == 0 and not run.stdout.strip():
        os.makedirs(cache, exist_ok=True)
        with open(record, "w") as mark:
            mark.write(os.path.relpath(unit, ROOT) + "\n")
    return run.returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv))
