#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop finds there: a valid entry
# whose Exec line names the installed program, a 256 × 256 PNG icon, the shipped data without the
# developers' files, and the
# program started by that line in a virtual display reaching the grade page.
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
prefix=$work/prefix
fail() { echo "installed-app: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" > "$work/install.log" || fail "cmake --install failed (see $work/install.log)"

entry=$prefix/share/applications/kanji-drill.desktop
[ -f "$entry" ] || fail "no desktop entry at $entry"
desktop-file-validate "$entry" || fail "desktop-file-validate refuses $entry"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ "$exec_line" = "$prefix/bin/kanji-drill" ] || fail "Exec line \"$exec_line\" does not name $prefix/bin/kanji-drill"

icon=$prefix/share/icons/hicolor/256x256/apps/kanji-drill.png
[ -f "$icon" ] || fail "no icon at $icon"
# PNG signature, then the IHDR width and height (big-endian) at bytes 16–23.
header=$(od -An -tx1 -N24 "$icon" | tr -d ' \n')
[ "${header:0:16}" = 89504e470d0a1a0a ] || fail "$icon is not a PNG"
[ "${header:32:16}" = 0000010000000100 ] || fail "$icon is not 256 × 256 (IHDR ${header:32:16})"

[ -f "$prefix/share/kanji-drill/CREDITS" ] || fail "no shipped data in $prefix/share/kanji-drill"
# What only developers use is not installed: the script commands' writing strokes.
[ ! -e "$prefix/share/kanji-drill/resources/Debug" ] || fail "the developers' files of resources/Debug were installed"
[ -f "$build/shipped/resources/Debug/handwriting_strokes.json" ] || fail "the build lacks resources/Debug/handwriting_strokes.json"

# The Exec line as a desktop runs it, with a fresh child's data folder, in a virtual display.
export XDG_DATA_HOME=$work/data HOME=$work/home
mkdir -p "$HOME"
log=$work/app.log
xvfb-run -a -s "-screen 0 1280x800x24" $exec_line > "$log" 2>&1 &
runner=$!
reached=0
for _ in $(seq 1 120); do
  if grep -q 'Scene "Grade Select" loaded' "$log"; then reached=1; break; fi
  kill -0 "$runner" 2> /dev/null || break
  sleep 0.5
done
pkill -TERM -f "^$prefix/bin/kanji-drill" || true
wait "$runner" || true
[ "$reached" = 1 ] || { cat "$log" >&2; fail "the installed app did not reach the grade page"; }
if grep -q "(headless)" "$log"; then cat "$log" >&2; fail "the installed app found no display under Xvfb"; fi
if grep -q "is not shipped" "$log"; then cat "$log" >&2; fail "the installed app did not find its shipped data"; fi
echo "installed-app: entry, icon and shipped data in place; the grade page opened under Xvfb"
