#!/usr/bin/env bash
# Fails when simulation code calls the C library's transcendental functions.
# Their bits differ between processors (fused multiply-add paths or not), so
# peers, replays and digests would drift apart; base/detmath.h has the same
# functions with the same bits everywhere.
#
#   check.sh <repository root> <folder>...
#
# Test files and drawing code (a file named for drawing or rendering) are not
# on the simulation's path and may use the C library. Line comments and string
# literals are ignored; so are member functions such as journal.log(...).
set -euo pipefail
root=${1:?repository root}
shift

files=()
for folder in "$@"; do
  [[ -d "$root/$folder" ]] || continue
  while IFS= read -r -d '' file; do
    name=${file##*/}
    [[ "$name" == *_test.cpp || "$name" == *draw* || "$name" == *render* ]] && continue
    files+=("${file#"$root"/}")
  done < <(find "$root/$folder" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
done

found=0
if ((${#files[@]})); then
  cd "$root"
  perl -ne '
    BEGIN { $fn = qr/sin|cos|tan|asin|acos|atan|atan2|sinh|cosh|tanh|asinh|acosh|atanh|exp|exp2|exp10|expm1|log|log2|log10|log1p|pow|hypot|cbrt|erf|erfc|tgamma|lgamma/; }
    s{//.*$}{}; s{"(?:[^"\\]|\\.)*"}{""}g;
    if (/(?:^|[^A-Za-z0-9_.>])((?:std::|::|__builtin_)?(?:$fn)[fl]?)\s*\(/) {
      print "$ARGV:$.: $1( on the simulation'"'"'s path: its bits differ between processors; use base/detmath.h\n";
      $hits++;
    }
    close ARGV if eof;
    END { exit($hits ? 1 : 0) }
  ' "${files[@]}" || found=1
fi

if ((found)); then
  echo "simmath: direct C-library math found"
  exit 1
fi
echo "simmath: no direct C-library math in $*"
