#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed programs as a racer with a
# fresh home would: the command-line calculation on an installed example (kept in the history)
# and the desktop program in an automatic mode. Nothing under the prefix may change; everything
# written must be in the user's data folder.
# Usage: installed_program_test.sh BUILD_DIR
set -euo pipefail
build="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/prefix"
home="$tmp/home"
work="$tmp/work"
mkdir -p "$home" "$work"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/ovalwright bin/ovalwright-cli \
         share/ovalwright/COMBO/CMB1-0 share/ovalwright/OVWHELP/HLPIMAIN.TXT \
         share/ovalwright/TEXT/WARNING.TXT share/ovalwright/XOVWDATA/Street-Stock \
         share/ovalwright/TEXT/OVWMan4.pdf share/ovalwright/TEXT/Supp4.pdf share/ovalwright/README.TXT \
         share/applications/ovalwright.desktop share/icons/hicolor/scalable/apps/ovalwright.svg \
         share/icons/hicolor/48x48/apps/ovalwright.png share/icons/hicolor/256x256/apps/ovalwright.png; do
  [ -f "$prefix/$f" ] || fail "$f was not installed"
done

snapshot() { (cd "$prefix" && find . -printf '%p %y %s %m %T@\n' | LC_ALL=C sort); }
snapshot >"$tmp/before"

# A clean environment: only the home folder, no XDG_DATA_HOME, no display.
run() { (cd "$work" && env -i HOME="$home" PATH=/usr/bin:/bin "$@"); }

run "$prefix/bin/ovalwright-cli" calc "$prefix/share/ovalwright/XOVWDATA/Street-Stock" --history \
  >"$tmp/calc.json" || fail "the installed ovalwright-cli calc failed"
grep -q '"status": *"ok"' "$tmp/calc.json" || fail "the calculation did not end ok: $(head -c 300 "$tmp/calc.json")"
grep -q '"lap_time": *"14.66' "$tmp/calc.json" || grep -q '"lap_time": *14.66' "$tmp/calc.json" ||
  fail "unexpected lap time: $(grep -o '"lap_time":[^,]*' "$tmp/calc.json")"

# No companion sent anything, so both automatic modes end with status 1 (no answer written).
status=0
run "$prefix/bin/ovalwright" /E /M 2>/dev/null || status=$?
[ "$status" -eq 1 ] || fail "the installed ovalwright /E /M ended with status $status"
# $XDG_DATA_HOME moves the user's folder.
status=0
run env XDG_DATA_HOME="$tmp/xdg" "$prefix/bin/ovalwright" /L /M 2>/dev/null || status=$?
[ "$status" -eq 1 ] || fail "the installed ovalwright /L /M ended with status $status"

snapshot >"$tmp/after"
diff -u "$tmp/before" "$tmp/after" >&2 || fail "files under the install prefix changed"
[ -z "$(ls -A "$work")" ] || fail "files were written into the current folder: $(ls -A "$work")"

user="$home/.local/share/ovalwright"
for d in OVWDATA ENGINE FRONT REAR; do
  [ -d "$user/$d" ] || fail "the user's library $d was not made"
  [ -d "$tmp/xdg/ovalwright/$d" ] || fail "the user's library $d was not made under XDG_DATA_HOME"
done
[ -f "$user/OVWCNFG35.QVK" ] || fail "the history log (configuration) is not in the user's folder"
[ -n "$(ls -A "$user/OVHISTRY" 2>/dev/null)" ] || fail "the history test file is not in the user's folder"
# Nothing else anywhere in the home folder.
others="$(cd "$home" && find . -mindepth 1 -not -path './.local' -not -path './.local/share' \
  -not -path './.local/share/ovalwright' -not -path './.local/share/ovalwright/*')"
[ -z "$others" ] || fail "files written outside the user's folder: $others"
echo "installed program: shipped data read-only, user files in $user"
