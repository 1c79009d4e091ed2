#!/usr/bin/env bash
# Plays the log-book program Pitledger on a temporary program folder, with no display: sends an
# example vehicle in PitledgerOVCURVEH35In.QVK, runs the automatic mode and checks the results
# file line by line against the vehicle it sent; then sends no vehicle and checks that no answer
# is left (the reason told on standard error, exit status 1). The racer's own configuration and working copy must come through byte for byte.
# Usage: pitledger_exchange_test.sh OVALWRIGHT DATA_DIR
set -euo pipefail
program="$1"
data="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
dir="$tmp/program"
mkdir -p "$dir"
cp -r "$data/." "$dir/"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The racer's own last car and settings, which a Pitledger run must leave alone.
cp "$dir/XOVWDATA/Super-Late-Model" "$dir/OVCURVEH35.QVK"
printf '\r\n0\r\n0\r\n0\r\n1\r\n0\r\n' >"$dir/OVWCNFG35.QVK"
kept() { (cd "$dir" && sha256sum OVCURVEH35.QVK OVWCNFG35.QVK); }
kept >"$tmp/kept"

# The automatic mode, with no display, in bounded time; its exit status is the answer.
run() {
  local status=0
  (cd "$tmp" && env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$program" --folder "$dir" /L /M) \
    2>"$tmp/stderr" || status=$?
  [ "$status" -ne 124 ] || fail "ovalwright /L /M did not end within 60 s"
  return "$status"
}

# Line n of a file without its CR.
line() { sed -n "${2}p" "$1" | tr -d '\r'; }

vehicle="$dir/XOVWDATA/Street-Stock"
cp "$vehicle" "$dir/PitledgerOVCURVEH35In.QVK"
run || fail "ovalwright /L /M with a vehicle sent ended with status $?: $(cat "$tmp/stderr")"

out="$dir/PitledgerFileCalcResults.txt"
[ -f "$out" ] || fail "no PitledgerFileCalcResults.txt"
lines="$(wc -l <"$out")"
[ "$lines" -gt 99 ] || fail "the export has only $lines lines"
[ "$(grep -c $'\r$' "$out")" -eq "$lines" ] || fail "not every line of the export ends in CR LF"

# A vehicle file holds slot s on line s + 2; the front specs start at slot 35, the rear at 111.
# The export: line 1 the front type, line 2 + s front spec s, line 66 the rear type, line 66 + s
# rear spec s.
front() { line "$vehicle" $((37 + $1)); }
rear() { line "$vehicle" $((113 + $1)); }
expect() { # export line, wanted text, what it is
  [ "$(line "$out" "$1")" = "$2" ] || fail "export line $1 ($3) reads '$(line "$out" "$1")', expected '$2'"
}
expect 1 "Front Susp Type =  $(front 55)" "front type"
expect 36 "$(front 34)" "right front spring rate"
expect 45 "$(front 43)" "left front spring rate"
expect 41 "$(front 39)" "right front track"
expect 50 "$(front 48)" "left front track"
expect 52 "$(front 50)" "roll bar rate"
expect 66 "Rear Susp Type =  $(rear 0)" "rear type"
expect 67 "$(rear 1)" "left rear spring rate"
expect 75 "$(rear 9)" "right rear spring rate"
expect 68 "$(rear 2)" "left rear tire to centerline"
expect 87 "blank data" "rear spec 21, not on the screen"
expect 90 "blank data" "rear spec 24, not on the screen"
case "$(line "$out" 56)" in "Roll Center height = "*) ;; *) fail "line 56 is not the front roll centre" ;; esac
case "$(line "$out" 93)" in "Roll Center Ht: "*) ;; *) fail "line 93 is not the rear roll centre" ;; esac
[ -n "$(line "$out" 99)" ] && [ "$(line "$out" 99)" != "blank data" ] || fail "no Vehicle Calculations report"
grep -qi 'nan' "$out" && fail "the export shows a NaN"

[ ! -e "$dir/PitledgerOVCURVEH35.QVK" ] || fail "the automatic mode sent a vehicle back"
[ -z "$(ls -A "$dir/OVHISTRY" 2>/dev/null)" ] || fail "a history test file was written"
kept | diff -u "$tmp/kept" - >&2 || fail "the configuration or working copy changed"

# Pitledger sends no vehicle: no answer at all, the old one removed, the reason told.
printf '\r\n' >"$dir/PitledgerOVCURVEH35In.QVK"
status=0
run || status=$?
[ "$status" -eq 1 ] || fail "with no vehicle sent the exit status is $status, expected 1"
[ ! -e "$out" ] || fail "an old export was left to pass for a new one"
grep -q "sent no vehicle" "$tmp/stderr" || fail "the reason was not told: $(cat "$tmp/stderr")"
kept | diff -u "$tmp/kept" - >&2 || fail "the configuration or working copy changed"
echo "Pitledger exchange: export checked line by line; no vehicle sent, no export"
