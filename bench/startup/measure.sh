#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Inside a desktop session: measure.sh PROBE PROGRAM FLOOR
# Launches PROGRAM, FLOOR and FLOOR --menu-bar in turn (WARMUPS rounds unrecorded, then
# PAIRS rounds) through PROBE and prints the summary: medians, min-max spread, and the
# ratios program/floor (the target) and program/menu floor (what is left once the cost
# every program with a menu in the system's font pays is counted out).
set -euo pipefail
probe=$1 program=$2 floor=$3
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
done
for ((i = 0; i < pairs; i++)); do
  one program "$program"; one floor "$floor"; one menu "$floor" --menu-bar
done

# median / min / max of column COL for LABEL
stat() {
  awk -v l="$1" -v c="$2" '$1 == l { print $c }' "$out" | sort -g | awk '
    { v[NR] = $1 }
    END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf "%s %s %s\n", m, v[1], v[NR] }'
}
# median over the rounds of the ratio program/LABEL for column COL
round_ratio() {
  awk -v l="$1" -v c="$2" '$1 == "program" { p = $c } $1 == l { print p / $c }' "$out" | sort -g | awk '
    { v[NR] = $1 }
    END { printf "%.3f\n", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
mib() { awk -v a="$1" 'BEGIN { printf "%.1f", a / 1024 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

echo "$pairs rounds after $warmups warm-ups, interleaved; median (min-max)"
printf "%-26s %24s %24s %24s\n" "" program floor "floor with menu bar"
row_ms() {  # row_ms TITLE COLUMN
  local p f m
  p=$(stat program "$2"); f=$(stat floor "$2"); m=$(stat menu "$2")
  # shellcheck disable=SC2086
  set -- "$1" $p $f $m
  printf "%-26s %7.1f ms (%.1f-%.1f) %7.1f ms (%.1f-%.1f) %7.1f ms (%.1f-%.1f)\n" "$@"
}
row_mib() {  # row_mib TITLE COLUMN
  local p f m v cells=()
  p=$(stat program "$2"); f=$(stat floor "$2"); m=$(stat menu "$2")
  for v in $p $f $m; do cells+=("$(mib "$v")"); done
  printf "%-26s %6s MiB (%s-%s) %6s MiB (%s-%s) %6s MiB (%s-%s)\n" "$1" "${cells[@]}"
}
row_ms "launch to window viewable" 2
row_ms "launch to first paint" 3
row_mib "peak resident (VmHWM)" 4
row_mib "proportional set (Pss)" 5
# ratios of the medians, and (in brackets) the median of the per-round ratios
ratios() {  # ratios LABEL
  local what col p o text=""
  for what in "map 2" "paint 3" "VmHWM 4" "Pss 5"; do
    col=${what#* }
    p=$(stat program "$col" | cut -d' ' -f1); o=$(stat "$1" "$col" | cut -d' ' -f1)
    text+="${what% *} $(ratio "$p" "$o") (rounds $(round_ratio "$1" "$col")), "
  done
  echo "${text%, }"
}
echo "ratios, program / floor:               $(ratios floor)"
echo "ratios, program / floor with menu bar: $(ratios menu)"
