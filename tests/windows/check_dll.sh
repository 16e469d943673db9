#!/usr/bin/env bash
# Reads a quarn.dll with the cross binutils' objdump and fails unless it
# exports one entry, IQUARN, undecorated, and imports Windows system DLLs
# only (KERNEL32 and the C run-time, msvcrt or the UCRT), so that a host
# copies one file.  With --stdcall (the 32-bit DLL) the exported entry must be
# the stdcall function of two 32-bit arguments, every return of which pops
# their 8 bytes (ret $0x8, bytes c2 08 00).
# Usage: tests/windows/check_dll.sh OBJDUMP DLL [--stdcall]
set -euo pipefail
objdump=$1
dll=$2
stdcall=${3:-}

fail() {
  echo "FAIL $dll: $*" >&2
  exit 1
}

headers=$("$objdump" -p "$dll")

# The names of the name pointer table, and the entries of the address table
# (an export by ordinal alone has an address but no name).
names=$(awk '/^\[Ordinal\/Name Pointer\] Table/ { on = 1; next }
             on && /^\t\[ *[0-9]+\] / { print $NF; next }
             on { exit }' <<<"$headers")
addresses=$(awk '/^Export Address Table -- Ordinal Base/ { on = 1; next }
                 on && /Export RVA$/ { print $(NF - 2); next }
                 on { exit }' <<<"$headers")
[ "$names" = IQUARN ] || fail "exports by name: '$(echo $names)', expected IQUARN alone"
[ "$(wc -l <<<"$addresses")" = 1 ] || fail "the export address table holds $(wc -l <<<"$addresses") entries"

imports=$(awk '/^\tDLL Name: / { print $3 }' <<<"$headers")
[ -n "$imports" ] || fail "no import table"
while read -r imported; do
  shopt -s nocasematch
  case $imported in
    kernel32.dll | msvcrt.dll | ucrtbase.dll | api-ms-win-crt-*.dll) ;;
    *) fail "imports $imported, not a Windows system DLL" ;;
  esac
  shopt -u nocasematch
done <<<"$imports"

if [ "$stdcall" = --stdcall ]; then
  base=$(awk '/^ImageBase/ { print $2; exit }' <<<"$headers")
  entry=$(printf '%08x' $((0x$base + 0x$addresses)))
  # The entry's instructions, from its label to the blank line that ends it.
  listing=$("$objdump" -d --start-address=0x"$entry" --stop-address=$((0x$entry + 0x10000)) "$dll")
  code=$(awk -v label="^0*$entry <" '$0 ~ label { on = 1; print; next } on && /^$/ { exit } on { print }' \
    <<<"$listing")
  label=$(head -n 1 <<<"$code")
  [[ $label == *"<_IQUARN@8>:" ]] || fail "the export IQUARN leads to '$label', not the stdcall _IQUARN@8"
  returns=$(grep -P '\tret' <<<"$code" || true)
  [ -n "$returns" ] || fail "no return instruction found in _IQUARN@8"
  if grep -v -P '\tc2 08 00 +\tret +\$0x8$' <<<"$returns" >&2; then
    fail "_IQUARN@8 has a return that does not pop its 8 bytes of arguments (above)"
  fi
  echo "$dll: every return of _IQUARN@8 pops 8 bytes: $(wc -l <<<"$returns") x ret \$0x8 (c2 08 00)"
fi
echo "$dll: exports IQUARN alone; imports $(echo $imports)"
