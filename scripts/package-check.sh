#!/usr/bin/env bash
# Builds the program as it ships (build-package/), makes the .deb with CPack
# and checks what a desktop will get from it: the package's control fields
# (dependencies computed by dpkg-shlibdeps) and its files (dpkg-deb), the
# desktop entry (desktop-file-validate), the AppStream metainfo
# (appstreamcli validate --no-net), and that the program starts from the
# command line of its desktop entry; and lintian, Debian's package checker,
# which must report no error and no warning that is not overridden, with its
# reason, in pkg/debian/lintian-overrides.
set -euo pipefail
cd "$(dirname "$0")/.."
id=cn.qinghe.Suanpan

if [ $# -gt 0 ]; then
    build="$1" # an existing Release build, packaged as it is configured
else
    build=build-package
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
fi
cmake --build "$build" --parallel 2
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/*.deb)

echo "== dpkg-deb -I $deb"
dpkg-deb -I "$deb"
echo "== dpkg-deb -c $deb"
dpkg-deb -c "$deb"

fail() { echo "package check: $*" >&2; exit 1; }

# The computed dependencies name the Qt libraries the program links.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6core6 libqt6gui6 libqt6widgets6 libc6; do
    grep -q "\b$library\b" <<<"$depends" || fail "Depends lacks $library: $depends"
done

# Exactly these files, nothing more (no tests, no build leftovers).
expected="./usr/bin/qinghe
./usr/bin/qinghe-cli
./usr/share/man/man1/qinghe-cli.1.gz
./usr/share/man/zh_CN/man1/qinghe-cli.1.gz
./usr/share/bash-completion/completions/qinghe-cli
./usr/lib/qinghe/libqinghe_extras.so
./usr/share/applications/$id.desktop
./usr/share/doc/qinghe/changelog.gz
./usr/share/doc/qinghe/copyright
./usr/share/lintian/overrides/qinghe
./usr/share/man/man1/qinghe.1.gz
./usr/share/metainfo/$id.metainfo.xml
./usr/share/icons/hicolor/scalable/apps/$id.svg"
for size in 16 24 32 48 64 128 256; do
    expected+=$'\n'"./usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
done
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sort)
[ "$files" = "$(sort <<<"$expected")" ] ||
    fail "unexpected files in the package:"$'\n'"$(diff <(sort <<<"$expected") - <<<"$files")"

# Validate what is installed, as installed.
root="$build/unpacked"
rm -rf "$root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"

# The desktop entry's command starts the program, which keeps running until
# it is closed; `timeout` closes it (exit status 124) unless it failed first.
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$id.desktop")
status=0
PATH="$PWD/$root/usr/bin:$PATH" QT_QPA_PLATFORM=offscreen timeout 5 $exec_line || status=$?
[ "$status" -eq 124 ] || fail "\"$exec_line\" from the desktop entry ended with status $status"

# The command line calculates from the package as installed.
"$root/usr/bin/qinghe-cli" --version | grep -q '^qinghe-cli ' || fail "qinghe-cli --version failed"
[ "$("$root/usr/bin/qinghe-cli" wage 10000 --json)" = \
  '{"type":"wage","inputs":{"EditIncome":"10000","EditSafe":"0.00"},"results":{"TxtTaxIncome":"6500.00","TxtRate":"20%","TxtQuick":"555.00","EditTax":"745.00","EditRealIncome":"9255.00"},"message":""}' ] ||
    fail "qinghe-cli wage 10000 --json gave another result"
# grep reads the whole page: one that stops early cuts zcat off (SIGPIPE), which pipefail takes for a failure.
zcat "$root/usr/share/man/man1/qinghe-cli.1.gz" | grep '^\.TH QINGHE-CLI 1' >/dev/null || fail "qinghe-cli.1 is not a manual page"

# Every override says why: each block of pkg/debian/lintian-overrides (lines
# between blank lines) begins with a comment.
awk 'BEGIN { start = 1 }
     /^[[:space:]]*$/ { start = 1; next }
     start && !/^#/ { print FILENAME ":" NR ": an override without a comment saying why"; bad = 1 }
     { start = 0 }
     END { exit bad }' pkg/debian/lintian-overrides || fail "unexplained lintian override"
echo "== lintian $deb"
lintian --fail-on error,warning --display-info "$deb" ||
    fail "lintian reports an error or a warning (above)"

echo "package check: $deb is complete, valid, accepted by lintian and starts"
