#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Inside a desktop session: showings.sh BENCH [OTHER_BENCH]
# Runs BENCH --first-showings RUNS times (each run a fresh program, so each showing is a
# first one) and prints, per window, the medians of the program's first showing and of
# a bare window of the same size shown the same way just before it, the median of the
# per-run ratios, and the median number of paints of each while it settles. With
# OTHER_BENCH (another build of the bench) the two run by turns, and a table each follows.
set -euo pipefail
benches=("$@")
runs=${RUNS:-20}
outs=()
for b in "${benches[@]}"; do outs+=("$(mktemp)"); done
trap 'rm -f "${outs[@]}"' EXIT
for ((i = 0; i < runs; i++)); do
  for k in "${!benches[@]}"; do
    "${benches[$k]}" --first-showings | grep '^showing ' >>"${outs[$k]}"
  done
done
for k in "${!benches[@]}"; do
[ "${#benches[@]}" -eq 1 ] || echo "${benches[$k]}:"
echo "first showings, $runs runs; median (min) ms, Show to painted; paints while settling"
printf "%-7s %18s %18s %7s %7s %7s\n" window program "bare window" ratio paints "(bare)"
awk '
  function median(list, n,   a, i, j, t) {
    n = split(list, a, " ")
    for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] + 0 > a[j] + 0; j--) {
      t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    return (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  function least(list,   a, n, i, m) {
    n = split(list, a, " "); m = a[1]
    for (i = 2; i <= n; i++) if (a[i] + 0 < m + 0) m = a[i]
    return m
  }
  { if (!($2 in p)) order[++count] = $2
    p[$2] = p[$2] " " $3; f[$2] = f[$2] " " $4; r[$2] = r[$2] " " ($3 / $4)
    pp[$2] = pp[$2] " " $5; fp[$2] = fp[$2] " " $6 }
  END {
    for (k = 1; k <= count; k++) {
      w = order[k]
      printf "%-7s %8.1f (%5.1f) %8.1f (%5.1f) %7.2f %7s %7s\n", w, median(p[w]), least(p[w]),
        median(f[w]), least(f[w]), median(r[w]), median(pp[w]), median(fp[w])
    }
  }' "${outs[$k]}"
done
