#!/usr/bin/env bash
# Reads a quarn.dll with the cross binutils' objdump and fails unless it
# exports one entry, IQUARN, undecorated, and imports Windows system DLLs
# only (KERNEL32 and the C run-time, msvcrt or the UCRT), so that a host
# copies one file.  With --stdcall (the 32-bit DLL) the exported entry must be
# the stdcall function of two 32-bit arguments, every return of which pops
# their 8 bytes (ret $0x8, bytes c2 08 00); and, in the engine's own
# functions, no x87 arithmetic may stand (the engine computes in SSE2, as the
# 64-bit builds do) and every function that makes an aligned 16-byte access
# to its stack frame realigns the stack first (a host may call with a stack
# aligned to 4 bytes only).  ARCHIVE, the static library of the same build
# (lib/libquarn_static.a), tells the engine's functions from the run-time's.
# Usage: tests/windows/check_dll.sh OBJDUMP DLL [--stdcall ARCHIVE]
set -euo pipefail
objdump=$1
dll=$2
stdcall=${3:-}
archive=${4:-}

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

  # The engine's own functions.  The DLL and the static library are linked
  # from the same object files, so a function label of the DLL's disassembly
  # whose name the library defines in code (nm type T or t) is the engine's
  # code, compiled with the project's flags; the template instances it
  # compiled itself count too.  What the linker added from the compiler's and
  # the C run-time's libraries (the maths functions among them, which use x87
  # on purpose) is named in no object of the library.  The names are compared
  # whole, so a stripped DLL or a name mangled another way finds no engine
  # function and fails below rather than passing unread.
  [ -f "$archive" ] || fail "no static library '$archive' to tell the engine's functions"
  engine=$("${objdump%objdump}nm" --defined-only "$archive" | awk 'NF == 3 && $2 ~ /^[Tt]$/ && $3 !~ /^\./ { print $3 }' |
    sort -u)
  [ -n "$engine" ] || fail "$archive defines no function"
  # Each instruction of an engine function, as "FUNCTION<TAB>MNEMONIC<TAB>OPERANDS".
  instructions=$("$objdump" -d --no-show-raw-insn "$dll" | awk -F '\t' '
    NR == FNR { engine[$0] = 1; next }
    /^[0-9a-f]+ <.*>:$/ { name = $0; sub(/^[0-9a-f]+ </, "", name); sub(/>:$/, "", name); on = name in engine; next }
    on && NF >= 2 && /^ *[0-9a-f]+:\t/ {
      split($2, word, " "); operands = $2; sub(/^[^ ]+ */, "", operands)
      print name "\t" word[1] "\t" operands
    }' <(echo "$engine") -)
  functions=$(cut -f 1 <<<"$instructions" | sort -u)
  grep -q -x '_IQUARN@8' <<<"$functions" ||
    fail "the disassembly shows none of the engine's functions by name (stripped?), not even _IQUARN@8"

  # x87 arithmetic and comparisons: add, subtract, multiply, divide with their
  # reversed, popping and integer forms, compare, remainder, square root,
  # rounding, scaling and the transcendental instructions.  Loads and stores
  # (fld, fstp, fild, fistp, ...) stay: the i386 ABI returns a float or a
  # double in st(0) whatever the arithmetic.  So do fabs and fchs, which
  # change the sign bit alone and are exact at any precision.
  x87=$(awk -F '\t' '$2 ~ /^(fi?(add|sub|subr|mul|div|divr)[sl]?|f(add|sub|subr|mul|div|divr)p|fi?u?com(p|pp|i|ip)?[sl]?|ftst|fprem1?|fsqrt|fsin|fcos|fsincos|fptan|fpatan|f2xm1|fyl2x|fyl2xp1|fscale|frndint|fxtract)$/' \
    <<<"$instructions")
  if [ -n "$x87" ]; then
    cut -f 1 <<<"$x87" | uniq -c | sort -r -n | awk 'NR <= 20' >&2
    fail "$(wc -l <<<"$x87") x87 arithmetic instructions in $(cut -f 1 <<<"$x87" | sort -u | wc -l) of the engine's functions" \
      "(the most, above): the engine computes in 80-bit registers, not in the IEEE double and float of the 64-bit build"
  fi

  # Stack realignment: an SSE instruction whose 16-byte memory operand lies on
  # the frame (%esp or %ebp) needs it aligned to 16, which a host's stack of
  # 4-byte alignment is not, so the function must realign (and $0xfffffff0,
  # %esp) first.  Scalar (..ss, ..sd) and unaligned forms need no alignment.
  # With -mstackrealign gcc realigns every function that needs it, the entry
  # only if it does; without it, none.
  realigning=$(awk -F '\t' '$2 == "and" && $3 == "$0xfffffff0,%esp" { print $1 }' <<<"$instructions" | sort -u)
  [ -n "$realigning" ] || fail "no engine function realigns its stack: built without -mstackrealign?"
  aligned=$(awk -F '\t' '$3 ~ /%xmm/ && $3 ~ /\(%e(sp|bp)/ &&
                         $2 !~ /(ss|sd|^movu.*|^movdqu|^lddqu|^mov[lh]p[sd]|^movq|^movd|^cvtdq2pd|^cvtps2pd|^pinsrw|^pextrw)$/ { print $1 }' \
    <<<"$instructions" | sort -u)
  unaligned=$(comm -23 <(echo "$aligned") <(echo "$realigning") | sed '/^$/d')
  if [ -n "$unaligned" ]; then
    echo "$unaligned" >&2
    fail "engine functions access 16-byte stack slots without realigning the stack (above)"
  fi
  entry_realigns=no
  grep -q -x '_IQUARN@8' <<<"$realigning" && entry_realigns=yes
  echo "$dll: no x87 arithmetic in $(wc -l <<<"$functions") engine functions;" \
    "$(wc -l <<<"$realigning") realign their stack, every one of the $(sed '/^$/d' <<<"$aligned" | wc -l) that needs it" \
    "(_IQUARN@8 itself: $entry_realigns)"
fi
echo "$dll: exports IQUARN alone; imports $(echo $imports)"
