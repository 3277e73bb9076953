#!/bin/sh
# Every quoted #include of the game folders points at the file's own folder or one below
# it; the folders, lowest first, are ORDER. An upward include passes only when the
# allow-list names it ("<file> <included path> <reason>"), and a listed include that is
# gone fails too, so the list says what the tree does.
#   include-direction.sh ROOT ALLOW-LIST   check the tree under ROOT
#   include-direction.sh --cases           check the checker against its table of cases
set -eu
ORDER="platform framework data online system field home screens minigames content app"

check() {
  root=$1
  allow=$2
  dirs=""
  for d in $ORDER; do [ -d "$root/$d" ] && dirs="$dirs $d"; done
  [ -n "$dirs" ] || { echo "include-direction: no game folder under $root" >&2; return 2; }
  [ -r "$allow" ] || { echo "include-direction: cannot read the allow-list $allow" >&2; return 2; }
  # shellcheck disable=SC2086
  (cd "$root" && find $dirs -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inl' \) | LC_ALL=C sort |
    xargs grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' /dev/null || true) |
    awk -v order="$ORDER" -v allow="$allow" '
      BEGIN {
        n = split(order, o, " ")
        for (i = 1; i <= n; i++) rank[o[i]] = i
        bad = 0
        while ((getline line < allow) > 0) {
          ln++
          if (line ~ /^[[:space:]]*(#|$)/) continue
          k = split(line, f, /[[:space:]]+/)
          if (k < 3) {
            printf "%s:%d: an allowed include needs a reason: %s\n", allow, ln, line
            bad = 1
            continue
          }
          key = f[1] " " f[2]
          listed[key] = ln
        }
      }
      {
        split($0, a, ":")
        file = a[1]
        match($0, /"[^"]*"/)
        inc = substr($0, RSTART + 1, RLENGTH - 2)
        split(file, p, "/")
        split(inc, q, "/")
        if (!(q[1] in rank) || rank[q[1]] <= rank[p[1]]) next
        key = file " " inc
        if (key in listed) { used[key] = 1; next }
        printf "%s:%s: includes %s, from %s above %s\n", file, a[2], inc, q[1], p[1]
        bad = 1
      }
      END {
        for (key in listed)
          if (!(key in used)) {
            printf "%s:%d: listed include not in the tree: %s\n", allow, listed[key], key
            bad = 1
          }
        exit bad
      }'
}

# Each case: a file, the line it holds, the allow-list line (or "-"), and pass or fail.
cases() {
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  failed=0
  while IFS='|' read -r name file text listing expect; do
    [ -n "$name" ] || continue
    rm -rf "$work/t" && mkdir -p "$work/t/$(dirname "$file")"
    printf '%s\n' "$text" >"$work/t/$file"
    if [ "$listing" = "-" ]; then : >"$work/allow"; else printf '%s\n' "$listing" >"$work/allow"; fi
    if check "$work/t" "$work/allow" >"$work/out" 2>&1; then got=pass; else got=fail; fi
    if [ "$got" != "$expect" ]; then
      echo "case '$name': expected $expect, got $got"
      sed 's/^/  /' "$work/out"
      failed=1
    fi
  done <<'TABLE'
data includes field|data/a.cpp|#include "field/core/b.h"|-|fail
data includes online|data/a.h|#include "online/b.h"|-|fail
platform includes app|platform/core/a.cpp|#include "app/b.h"|-|fail
spaced directive|data/a.cpp|#  include "screens/b.h"|-|fail
field includes data|field/core/a.cpp|#include "data/b.h"|-|pass
same folder|data/a.cpp|#include "data/b.h"|-|pass
system header|data/a.cpp|#include <vector>|-|pass
folder-less include|field/a.cpp|#include "b.h"|-|pass
listed upward include|data/a.cpp|#include "online/b.h"|data/a.cpp online/b.h the volume goes to the ads service|pass
listed without a reason|data/a.cpp|#include "online/b.h"|data/a.cpp online/b.h|fail
listing of another file|data/c.cpp|#include "online/b.h"|data/a.cpp online/b.h a reason|fail
listing no longer in the tree|data/a.cpp|#include "platform/b.h"|data/a.cpp online/b.h a reason|fail
TABLE
  return $failed
}

if [ "${1:-}" = "--cases" ]; then
  cases
else
  [ $# -eq 2 ] || { echo "usage: $0 ROOT ALLOW-LIST | --cases" >&2; exit 2; }
  check "$1" "$2"
fi
