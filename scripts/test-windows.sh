#!/usr/bin/env bash
# Builds both Windows DLLs (scripts/build-windows.sh) and tests them: reads
# the export and import tables of both, and the return instructions, the
# arithmetic and the stack realignment of the 32-bit DLL, then, under Wine
# without a display, runs every example three ways with the 64-bit build
# (quarn.exe DIR, quarn.exe --input FILE, and the C test host that loads
# quarn.dll with LoadLibrary) and compares every report and plot data file
# with tests/expected/ as the Linux end-to-end test does.  The 32-bit DLL is
# not run: Wine here runs 64-bit programs only; scripts/test-x86-32.sh runs
# its arithmetic, built for 32-bit Linux, under qemu-i386.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
bash scripts/build-windows.sh

# The comparison with the kept outputs, built natively.
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc 2>/dev/null || echo 2)" --target quarn_compare_expected >/dev/null
compare=build/release/bin/quarn_compare_expected

echo "== export and import tables"
bash tests/windows/check_dll.sh i686-w64-mingw32-objdump build/windows/win32/quarn.dll --stdcall \
  build/windows/win32/lib/libquarn_static.a
bash tests/windows/check_dll.sh x86_64-w64-mingw32-objdump build/windows/win64/quarn.dll
for exe in quarn.exe quarn_test_host.exe; do
  x86_64-w64-mingw32-objdump -p "build/windows/win64/$exe" | awk '/^\tDLL Name: / { print $3 }' |
    grep -v -i -x -E 'kernel32\.dll|msvcrt\.dll|quarn\.dll' && { echo "FAIL $exe imports the above"; exit 1; }
done

echo "== under Wine"
# A prefix of its own under build/, no display, no debug output.
export WINEPREFIX=$PWD/build/windows/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  t=$SECONDS
  "$wine" wineboot -i >/dev/null 2>&1
  echo "Wine prefix made in $((SECONDS - t)) s"
fi
# Windows name of a folder of this machine, on Wine's drive for the root.
windows_path() { "$wine" winepath -w "$1" | tr -d '\r'; }

win64=build/windows/win64
runs=build/windows/wine-runs
rm -rf "$runs"
failed=0
check() {
  # check WHAT STATUS: the run must have finished with status 0.
  if [ "$2" != 0 ]; then
    echo "FAIL $1: status $2"
    failed=1
  fi
}

"$wine" "$win64/quarn.exe" --version | tr -d '\r' | grep -q -x "quarn [0-9.]*" || { echo "FAIL quarn.exe --version"; failed=1; }
status=0
"$wine" "$win64/quarn.exe" --bogus 2>/dev/null || status=$?
[ "$status" = 2 ] || { echo "FAIL quarn.exe --bogus: status $status, expected 2"; failed=1; }

temp=$("$wine" winepath -u "$("$wine" cmd /c echo %TEMP% | tr -d '\r')" | tr -d '\r')
[ -d "$temp" ] || { echo "FAIL no temporary folder at $temp"; exit 1; }
temps_before=$(ls -d "$temp"/quarn-* 2>/dev/null || true)

for mode in directory input host; do
  mkdir -p "$runs/$mode"
  for folder in examples/*/; do
    example=$(basename "$folder")
    cp -r "$folder" "$runs/$mode/$example"
    dir=$(windows_path "$runs/$mode/$example")
    status=0
    case $mode in
      directory)
        "$wine" "$win64/quarn.exe" "$dir" >/dev/null || status=$? ;;
      input)
        input=$(sed -n 5p "$folder/names.dat" | tr -d '\r ')
        cone=$(sed -n 8p "$folder/names.dat" | tr -d '\r ')
        "$wine" "$win64/quarn.exe" --input "$dir\\$input" --cone "$dir\\$cone" >/dev/null || status=$? ;;
      host)
        "$wine" "$win64/quarn_test_host.exe" "$(windows_path "$win64/quarn.dll")" "$dir" >/dev/null || status=$? ;;
    esac
    check "$mode $example" "$status"
    # The file block shows the run's folder as Windows writes it: drive,
    # backslashes, a trailing backslash.
    report=$(sed -n 6p "$folder/names.dat" | tr -d '\r ')
    shown=$(grep -a "^     Path to file locations      : " "$runs/$mode/$example/$report" | tr -d '\r' || true)
    if [ "$shown" != "     Path to file locations      : $dir\\" ]; then
      echo "FAIL $mode $example: the file block shows '$shown', expected the folder $dir\\"
      failed=1
    fi
  done
  echo "-- $mode"
  "$compare" "$runs/$mode" || failed=1
done

echo "-- the 260-character limit of a full path, its terminating null included"
# An input name whose full path is 259 characters long is split; one of 260
# cannot be expanded and leaves the four pieces empty.  The name exists in
# names.dat only, so each run then stops with an input error (status 1).
for length in 259 260; do
  mkdir -p "$runs/limit/$length"
  dir=$(windows_path "$runs/limit/$length")
  stem_length=$((length - ${#dir} - 1 - 4))
  if [ "$stem_length" -lt 1 ]; then
    echo "full path of $length characters: not tried, the run folder's own name is too long"
    continue
  fi
  stem=$(printf 'p%.0s' $(seq "$stem_length"))
  printf '0.1.0\r\nfull path of %s characters\r\n\r\n0\r\n%s.dat\r\nlimit.out\r\nlimit.plt\r\nlimit-cone.dat\r\n' \
    "$length" "$stem" >"$runs/limit/$length/names.dat"
  status=0
  "$wine" "$win64/quarn.exe" "$dir" >/dev/null 2>&1 || status=$?
  if [ "$length" = 259 ]; then
    expected=$(printf '     Path to file locations      : %s\\\n     Name of input data file     : %s.dat' "$dir" "$stem")
  else
    expected=$(printf '     Path to file locations      : \n     Name of input data file     : ')
  fi
  shown=$(grep -a -A 1 "^     Path to file locations      : " "$runs/limit/$length/limit.out" | tr -d '\r' || true)
  if [ "$status" != 1 ] || [ "$shown" != "$expected" ]; then
    echo "FAIL full path of $length characters: status $status, the file block shows"
    echo "$shown"
    failed=1
  else
    echo "full path of $length characters: as expected"
  fi
done

temps_after=$(ls -d "$temp"/quarn-* 2>/dev/null || true)
if [ "$temps_before" != "$temps_after" ]; then
  echo "FAIL quarn.exe --input left its temporary folder behind: $temps_after"
  failed=1
fi

"$wineserver" -w
echo "Windows build and tests: $((SECONDS - started)) s"
if [ "$failed" != 0 ]; then
  echo "FAIL: the Windows tests found differences (above)"
  exit 1
fi
echo "Windows tests passed"
