# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# Sourced by the benchmark scripts: small statistics over columns of numbers on stdin.

# median COLUMN: the median of a column (the mean of the middle two for an even count).
median() {
  awk -v c="$1" '{ print $c }' | sort -g | awk '
    { v[NR] = $1 }
    END {
      if (NR == 0) exit 1
      m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%.10g\n", m
    }'
}

# summary KEY COLUMN: KEY_median=, KEY_min= and KEY_max= lines for a column.
summary() {
  local values
  values=$(awk -v c="$2" '{ print $c }')
  echo "$1_median=$(median 1 <<<"$values")"
  echo "$1_min=$(sort -g <<<"$values" | head -n 1)"
  echo "$1_max=$(sort -g <<<"$values" | tail -n 1)"
}

# ratio KEY A B: KEY=A/B to three decimals.
ratio() {
  awk -v k="$1" -v a="$2" -v b="$3" 'BEGIN { if (b > 0) printf "%s=%.3f\n", k, a / b; else printf "%s=n/a\n", k }'
}

# medians_by_key: reads lines of "key=value key=value ..." and prints "key=median" for each key,
# in the order the keys first appear.
medians_by_key() {
  awk '
    {
      for (i = 1; i <= NF; i++) {
        split($i, kv, "=")
        if (!(kv[1] in n)) order[++keys] = kv[1]
        values[kv[1], ++n[kv[1]]] = kv[2] + 0
      }
    }
    END {
      for (k = 1; k <= keys; k++) {
        key = order[k]
        count = n[key]
        for (i = 1; i <= count; i++) v[i] = values[key, i]
        # Insertion sort: a handful of values.
        for (i = 2; i <= count; i++) {
          x = v[i]
          for (j = i - 1; j >= 1 && v[j] > x; j--) v[j + 1] = v[j]
          v[j + 1] = x
        }
        m = count % 2 ? v[(count + 1) / 2] : (v[count / 2] + v[count / 2 + 1]) / 2
        printf "%s=%s\n", key, m
      }
    }'
}
