#!/usr/bin/env bash
# The format and static checks of the test command:
#   1. every tracked C++ file is formatted as .clang-format says
#      (clang-format --dry-run --Werror: a difference fails);
#   2. clang-tidy, with the checks of .clang-tidy, finds nothing in the
#      project's own sources (src/, tests/, bench/, fuzz/ and their headers).
# clang-tidy reads the compile commands of a build (default build/, which must
# have been built: the tests include files that moc writes); fuzz/ gets its own
# compile commands from a configure-only build with clang (build-lint-fuzz/).
# A second argument, format or tidy, runs that check alone (the test command
# runs clang-tidy beside its other stages). A unit clang-tidy found clean is
# remembered with the exact text it checked (scripts/tidy-cached.py) and not
# checked again until that text, the checks or clang-tidy change.
#     bash scripts/lint.sh [BUILD [format|tidy]]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
checks="${2:-all}"
format=clang-format-14
tidy=clang-tidy-14

case "$checks" in
    all | format | tidy) ;;
    *) echo "lint: unknown check \"$checks\" (format or tidy)" >&2; exit 2 ;;
esac

if [ "$checks" != tidy ]; then
    mapfile -t tracked < <(git ls-files -- '*.cpp' '*.h')
    echo "== $format --dry-run --Werror (${#tracked[@]} files)"
    "$format" --dry-run --Werror "${tracked[@]}"
    [ "$checks" = format ] && { echo "lint: formatted"; exit 0; }
fi

[ -f "$build/compile_commands.json" ] ||
    { echo "lint: no $build/compile_commands.json; configure and build $build first" >&2; exit 1; }
CXX=clang++ cmake -S . -B build-lint-fuzz -G Ninja -DQINGHE_FUZZ=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null

# The translation units of the project's own sources in a compile database,
# largest first: the large ones take longest, and started first they leave
# no long one running alone at the end.
units() {
    python3 - "$1" "$PWD" "$2" <<'PY'
import json, os, re, sys
database, root, folders = sys.argv[1], sys.argv[2], sys.argv[3]
pattern = re.compile(re.escape(root) + "/(" + folders + ")/.*\\.cpp$")
seen = set()
for entry in json.load(open(database)):
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if pattern.match(path):
        seen.add(path)
for path in sorted(seen, key=lambda path: (-os.path.getsize(path), path)):
    print(path)
PY
}

# Headers count only under the project's own folders, not the code moc writes
# into the build folders.
filter="^$(sed 's/[.[\*^$()+?{|]/\\&/g' <<<"$PWD")/(src|tests|bench|fuzz)/"
status=0
mapfile -t main_units < <(units "$build/compile_commands.json" 'src|tests|bench')
echo "== $tidy over ${#main_units[@]} files of $build"
printf '%s\n' "${main_units[@]}" |
    xargs -P 2 -n 1 python3 scripts/tidy-cached.py "$tidy" "$build" "$filter" || status=1
mapfile -t fuzz_units < <(units build-lint-fuzz/compile_commands.json 'fuzz')
echo "== $tidy over ${#fuzz_units[@]} files of fuzz/"
printf '%s\n' "${fuzz_units[@]}" |
    xargs -P 2 -n 1 python3 scripts/tidy-cached.py "$tidy" build-lint-fuzz "$filter" || status=1
[ "$status" -eq 0 ] || { echo "lint: clang-tidy found faults (above)" >&2; exit 1; }
if [ "$checks" = tidy ]; then
    echo "lint: clang-tidy found nothing"
else
    echo "lint: formatted, and clang-tidy found nothing"
fi
