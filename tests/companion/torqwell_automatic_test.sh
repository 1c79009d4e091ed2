#!/usr/bin/env bash
# Plays the engine program Torqwell against the desktop program's unattended mode, with no
# display: Torqwell leaves its power curve as ENGCURVE.QVK in a program folder and starts
# "ovalwright --folder DIR /E /M"; the answer comes back in LapDtOut.txt. Then the two ways it
# can go wrong: no curve sent, and a car that cannot be calculated (a blank front spring). Every
# run must end on its own, and leave the configuration and the working copy as they were.
# Usage: torqwell_automatic_test.sh PROGRAM_DIR DATA_DIR
set -euo pipefail
program="$1/ovalwright"
data="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
dir="$tmp/race shop"  # a blank in the folder name on purpose
mkdir -p "$dir"
cp -R "$data/." "$dir/"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

crlf() { sed 's/$/\r/'; }
line() { sed -n "${1}p" "$dir/LapDtOut.txt" | tr -d '\r'; }

# The racer's car and settings, as the desktop program left them.
cp "$data/XOVWDATA/Street-Stock" "$dir/OVCURVEH35.QVK"
for i in $(seq 1 60); do echo 0; done | crlf >"$dir/OVWCNFG35.QVK"

# Torqwell's curve: a 350 cubic inch street engine on a standard dyno day, 12 points.
{
  echo "Torqwell - 350 Street Stock"
  echo 350
  echo 29.92
  echo 60
  echo 20
  echo 0
  rpm=3000
  for tq in 352 371 388 401 409 412 408 398 383 364 342 318; do
    echo "$rpm,$tq,$((tq * rpm / 5252))"
    rpm=$((rpm + 500))
  done
} | crlf >"$tmp/ENGCURVE.QVK"

run() {
  (cd "$tmp" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 120 "$program" --folder "$dir" /E /M \
    2>"$tmp/stderr")
}
snapshot() { cat "$dir/OVWCNFG35.QVK" "$dir/OVCURVEH35.QVK" | md5sum; }

# 1. The curve is there: the normal answer.
cp "$tmp/ENGCURVE.QVK" "$dir/ENGCURVE.QVK"
echo "an old answer" | crlf >"$dir/LapDtOut.txt"
before="$(snapshot)"
status=0
run || status=$?
[ "$status" -eq 0 ] || fail "a good curve ended with status $status: $(cat "$tmp/stderr")"
[ "$(snapshot)" = "$before" ] || fail "the configuration or the working copy changed"
[ "$(wc -l <"$dir/LapDtOut.txt")" -ge 8 ] || fail "LapDtOut.txt is short: $(cat "$dir/LapDtOut.txt")"
[ "$(line 1)" = "8500" ] || fail "line 1 is not the curve's highest RPM: '$(line 1)'"
awk -v t="$(line 3)" 'BEGIN { exit !(t + 0 > 8 && t + 0 < 40) }' || fail "unbelievable lap time '$(line 3)'"
[ "$(line 8)" = "Street-Stock" ] || fail "line 8 is not the vehicle name: '$(line 8)'"

# 2. No curve sent: the stop form with the reason, status 1.
rm "$dir/ENGCURVE.QVK"
status=0
run || status=$?
[ "$status" -eq 1 ] || fail "no curve ended with status $status"
[ "$(snapshot)" = "$before" ] || fail "the configuration or the working copy changed (no curve)"
for n in 1 2 3 4 5 6 7; do [ "$(line $n)" = "0" ] || fail "stop form line $n is '$(line $n)'"; done
[ "$(line 8)" = "Street-Stock" ] || fail "stop form line 8 is '$(line 8)'"
grep -q "ENGCURVE.QVK) was not found" "$dir/LapDtOut.txt" || fail "the stop form does not say why"
grep -q "Torqwell Transfer error # " "$tmp/stderr" || fail "no transfer error on the error output"

# 3. A blank right-front spring rate (slot 69 is line 71 of the vehicle file).
cp "$tmp/ENGCURVE.QVK" "$dir/ENGCURVE.QVK"
sed -i '71s/.*/\r/' "$dir/OVCURVEH35.QVK"
before="$(snapshot)"
status=0
run || status=$?
[ "$status" -eq 1 ] || fail "a blank front spring ended with status $status"
[ "$(snapshot)" = "$before" ] || fail "the configuration or the working copy changed (blank spring)"
[ "$(line 1)" = "0" ] || fail "a refused car still gave an RPM: '$(line 1)'"
grep -q "Some Front Suspension specs have been left blank." "$dir/LapDtOut.txt" ||
  fail "the stop form does not name the blank specs: $(cat "$dir/LapDtOut.txt")"
echo "Torqwell exchange: answer, no curve and a refused car all as expected"
