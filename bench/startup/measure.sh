#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Inside a desktop session: measure.sh PROBE PROGRAM FLOOR [BEFORE]
# Launches PROGRAM, FLOOR and FLOOR --menu-bar in turn (WARMUPS rounds unrecorded, then
# PAIRS rounds) through PROBE and prints the summary: medians, min-max spread, and the
# ratios program/floor (the target) and program/menu floor (what is left once the cost
# every program with a menu in the system's font pays is counted out). With BEFORE (an
# earlier build of the program) it is launched in each round too, and compared the same
# way, so that before and after meet the same load.
set -euo pipefail
probe=$1 program=$2 floor=$3 before=${4:-}
pairs=${PAIRS:-20} warmups=${WARMUPS:-3}
out=$(mktemp)
trap 'rm -f "$out"' EXIT

one() {  # one LABEL COMMAND... -> "LABEL map_ms paint_ms hwm_kib pss_kib" on $out
  local label=$1 line
  shift
  line=$("$probe" "$@")
  line=${line//paint_ms=/}; line=${line//ms=/}; line=${line//hwm_kib=/}; line=${line//pss_kib=/}
  echo "$label $line" >>"$out"
}
for ((i = 0; i < warmups; i++)); do
  "$probe" "$program" >/dev/null; "$probe" "$floor" >/dev/null; "$probe" "$floor" --menu-bar >/dev/null
  [ -z "$before" ] || "$probe" "$before" >/dev/null
done
for ((i = 0; i < pairs; i++)); do
  [ -z "$before" ] || one before "$before"
  one program "$program"; one floor "$floor"; one menu "$floor" --menu-bar
done

# median / min / max of column COL for LABEL
stat() {
  awk -v l="$1" -v c="$2" '$1 == l { print $c }' "$out" | sort -g | awk '
    { v[NR] = $1 }
    END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf "%s %s %s\n", m, v[1], v[NR] }'
}
# median over the rounds of the ratio NUMERATOR/LABEL for column COL (the k-th launch of
# each in a round together)
round_ratio() {  # round_ratio NUMERATOR LABEL COL
  awk -v n="$1" -v l="$2" -v c="$3" '$1 == n { a[++i] = $c } $1 == l { b[++j] = $c }
    END { for (k = 1; k <= i && k <= j; k++) print a[k] / b[k] }' "$out" | sort -g | awk '
    { v[NR] = $1 }
    END { printf "%.3f\n", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
mib() { awk -v a="$1" 'BEGIN { printf "%.1f", a / 1024 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

echo "$pairs rounds after $warmups warm-ups, interleaved; median (min-max)"
printf "%-26s %24s %24s %24s" "" program floor "floor with menu bar"
[ -z "$before" ] && echo || printf " %24s\n" "program before"
row() {  # row TITLE COLUMN UNIT: medians and spreads of each launched program
  local label v cells=() line
  for label in program floor menu ${before:+before}; do
    read -r -a v < <(stat "$label" "$2")
    if [ "$3" = ms ]; then
      cells+=("$(printf "%7.1f ms (%.1f-%.1f)" "${v[@]}")")
    else
      cells+=("$(printf "%6s MiB (%s-%s)" "$(mib "${v[0]}")" "$(mib "${v[1]}")" "$(mib "${v[2]}")")")
    fi
  done
  line=$(printf "%-26s" "$1")
  for v in "${cells[@]}"; do line+=$(printf " %24s" "$v"); done
  echo "$line"
}
row "launch to window viewable" 2 ms
row "launch to first paint" 3 ms
row "peak resident (VmHWM)" 4 MiB
row "proportional set (Pss)" 5 MiB
# ratios of the medians, and (in brackets) the median of the per-round ratios
ratios() {  # ratios NUMERATOR LABEL
  local what col p o text=""
  for what in "map 2" "paint 3" "VmHWM 4" "Pss 5"; do
    col=${what#* }
    p=$(stat "$1" "$col" | cut -d' ' -f1); o=$(stat "$2" "$col" | cut -d' ' -f1)
    text+="${what% *} $(ratio "$p" "$o") (rounds $(round_ratio "$1" "$2" "$col")), "
  done
  echo "${text%, }"
}
echo "ratios, program / floor:               $(ratios program floor)"
echo "ratios, program / floor with menu bar: $(ratios program menu)"
if [ -n "$before" ]; then
  echo "ratios, before / floor:                $(ratios before floor)"
  echo "ratios, before / floor with menu bar:  $(ratios before menu)"
  echo "ratios, program / before:              $(ratios program before)"
fi
