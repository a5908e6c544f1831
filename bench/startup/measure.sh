#!/bin/bash
# Inside a desktop session: measure.sh PROBE PROGRAM FLOOR
# Launches PROGRAM and FLOOR in turn (WARMUPS times each unrecorded, then PAIRS pairs)
# through PROBE and prints the summary.
set -euo pipefail
probe=$1 program=$2 floor=$3
pairs=${PAIRS:-20} warmups=${WARMUPS:-3}
out=$(mktemp)
trap 'rm -f "$out"' EXIT

one() {  # one LABEL BINARY -> "LABEL ms kib" on $out
  local line
  line=$("$probe" "$2")
  line=${line//ms=/}; line=${line//hwm_kib=/}
  echo "$1 $line" >>"$out"
}
for ((i = 0; i < warmups; i++)); do "$probe" "$program" >/dev/null; "$probe" "$floor" >/dev/null; done
for ((i = 0; i < pairs; i++)); do one program "$program"; one floor "$floor"; done

# median / min / max of column COL for LABEL
stat() {
  awk -v l="$1" -v c="$2" '$1 == l { print $c }' "$out" | sort -g | awk '
    { v[NR] = $1 }
    END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf "%s %s %s\n", m, v[1], v[NR] }'
}
# median of the per-pair ratios program/floor for column COL
pair_ratio() {
  awk -v c="$1" '$1 == "program" { p = $c } $1 == "floor" { print p / $c }' "$out" | sort -g | awk '
    { v[NR] = $1 }
    END { printf "%.3f\n", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
read -r pt ptmin ptmax < <(stat program 2)
read -r ft ftmin ftmax < <(stat floor 2)
read -r pm pmmin pmmax < <(stat program 3)
read -r fm fmmin fmmax < <(stat floor 3)
echo "$pairs pairs after $warmups warm-ups, interleaved; median (min-max)"
printf "%-26s %10s %22s %10s\n" "" program floor "ratio"
printf "%-26s %7.1f ms (%.1f-%.1f) %7.1f ms (%.1f-%.1f)  %.3f (pairs %.3f)\n" \
  "launch to window viewable" "$pt" "$ptmin" "$ptmax" "$ft" "$ftmin" "$ftmax" \
  "$(awk -v a="$pt" -v b="$ft" 'BEGIN { print a / b }')" "$(pair_ratio 2)"
printf "%-26s %7.1f MiB (%.1f-%.1f) %5.1f MiB (%.1f-%.1f)  %.3f (pairs %.3f)\n" \
  "peak resident (VmHWM)" "$(awk -v a="$pm" 'BEGIN { print a / 1024 }')" \
  "$(awk -v a="$pmmin" 'BEGIN { print a / 1024 }')" "$(awk -v a="$pmmax" 'BEGIN { print a / 1024 }')" \
  "$(awk -v a="$fm" 'BEGIN { print a / 1024 }')" "$(awk -v a="$fmmin" 'BEGIN { print a / 1024 }')" \
  "$(awk -v a="$fmmax" 'BEGIN { print a / 1024 }')" \
  "$(awk -v a="$pm" -v b="$fm" 'BEGIN { print a / b }')" "$(pair_ratio 3)"
