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

one() {  # one LABEL COMMAND... -> "LABEL ms kib" on $out
  local label=$1 line
  shift
  line=$("$probe" "$@")
  line=${line//ms=/}; line=${line//hwm_kib=/}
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

read -r pt ptmin ptmax < <(stat program 2)
read -r ft ftmin ftmax < <(stat floor 2)
read -r mt mtmin mtmax < <(stat menu 2)
read -r pm pmmin pmmax < <(stat program 3)
read -r fm fmmin fmmax < <(stat floor 3)
read -r mm mmmin mmmax < <(stat menu 3)
echo "$pairs rounds after $warmups warm-ups, interleaved; median (min-max)"
printf "%-26s %24s %24s %24s\n" "" program floor "floor with menu bar"
printf "%-26s %7.1f ms (%.1f-%.1f) %7.1f ms (%.1f-%.1f) %7.1f ms (%.1f-%.1f)\n" \
  "launch to window viewable" "$pt" "$ptmin" "$ptmax" "$ft" "$ftmin" "$ftmax" "$mt" "$mtmin" "$mtmax"
printf "%-26s %6s MiB (%s-%s) %6s MiB (%s-%s) %6s MiB (%s-%s)\n" \
  "peak resident (VmHWM)" "$(mib "$pm")" "$(mib "$pmmin")" "$(mib "$pmmax")" \
  "$(mib "$fm")" "$(mib "$fmmin")" "$(mib "$fmmax")" "$(mib "$mm")" "$(mib "$mmmin")" "$(mib "$mmmax")"
echo "ratios, program / floor:               time $(ratio "$pt" "$ft") (rounds $(round_ratio floor 2))," \
  "memory $(ratio "$pm" "$fm") (rounds $(round_ratio floor 3))"
echo "ratios, program / floor with menu bar: time $(ratio "$pt" "$mt") (rounds $(round_ratio menu 2))," \
  "memory $(ratio "$pm" "$mm") (rounds $(round_ratio menu 3))"
