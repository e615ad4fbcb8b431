#!/usr/bin/env bash
# Builds the Windows zip twice, from two clean build directories (the second
# with another umask and time zone), and holds it to what a release needs: the
# two zips and their tenvale.exe the same bytes; the zip holding the stripped
# tenvale.exe, the README for Windows, the manual as HTML and the licence in
# one folder, every link of its pages resolving inside it; the .exe carrying
# its icon, version and manifest and no time stamp.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-2}

build_zip() {
  local dir=$1
  rm -rf "$dir"
  cmake --preset windows -B "$dir" >/dev/null
  cmake --build "$dir" -j "$jobs" --target windows_zip >/dev/null
}
build_zip build/windows-check-a
(umask 077 && export TZ=America/Los_Angeles && build_zip build/windows-check-b)

zips=(build/windows-check-a/tenvale-*-windows-x86_64.zip build/windows-check-b/tenvale-*-windows-x86_64.zip)
echo "== the two builds"
sha256sum "${zips[@]}" build/windows-check-{a,b}/tenvale.exe
cmp "${zips[@]}" || { echo "FAIL: the two zips differ" >&2; exit 1; }
cmp build/windows-check-{a,b}/tenvale.exe || { echo "FAIL: the two tenvale.exe differ" >&2; exit 1; }

zip=${zips[0]}
folder=$(basename "$zip" .zip)
echo "== $zip"
unzip -lv "$zip"
listing=$(unzip -Z1 "$zip")
[ "$listing" = "$folder/LICENSE"$'\n'"$folder/README.md"$'\n'"$folder/tenvale.exe"$'\n'"$folder/tenvale.html" ] ||
  { echo "FAIL: the zip holds: $listing" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work"
exe=$work/$folder/tenvale.exe
cmp "$work/$folder/LICENSE" LICENSE && cmp "$work/$folder/README.md" packaging/windows/README.md
mandoc -T html doc/tenvale.6 | cmp - "$work/$folder/tenvale.html"

echo "== the links"
python3 scripts/check-links.py "$work/$folder"

echo "== tenvale.exe"
headers=$(x86_64-w64-mingw32-objdump -p "$exe")
grep -E "^(Time/Date|CheckSum)" <<<"$headers"
grep -q -x -P 'Time/Date\t+Thu Jan  1 00:00:00 1970' <<<"$headers" || { echo "FAIL: a time stamp" >&2; exit 1; }
x86_64-w64-mingw32-objdump -h "$exe" | grep -q '\.debug' && { echo "FAIL: not stripped" >&2; exit 1; }
# The resource types at the top of the resource directory: 3 icon images,
# 14 the icon group, 16 the version, 24 the manifest.
types=$(sed -n '/^The .rsrc Resource Directory section:/,$p' <<<"$headers" | grep -E '^0[0-9a-f]{2}   Entry' |
  sed -E 's/.*ID: 0x0*([0-9a-f]+),.*/\1/' | paste -s -d ' ')
echo "resource types (hexadecimal): $types"
[ "$types" = "3 e 10 18" ] || { echo "FAIL: resource types $types" >&2; exit 1; }
for setting in '<activeCodePage xmlns="http://schemas.microsoft.com/SMI/2019/WindowsSettings">UTF-8</activeCodePage>' \
  '<longPathAware xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">true</longPathAware>' \
  '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>'; do
  grep -q -a -F "$setting" "$exe" || { echo "FAIL: the manifest lacks $setting" >&2; exit 1; }
done
version=$(sed -n 's/^project(tenvale VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
strings -e l "$exe" | grep -q -x -F "$version" || { echo "FAIL: no version $version in the resource" >&2; exit 1; }
echo "stripped, no time stamp; icon, version $version and manifest (UTF-8, Windows 10, long paths)"
echo "PASS"
