#!/bin/sh
# A first start with the English language package missing, or with its message table
# broken, exits 1 and names what is missing instead of waiting on a black screen.
#   without_english_language.sh <wispfell> <source assets folder> <scratch folder>
exe=$1
assets=$2
work=$3
fail=0
for damage in removed broken; do
  rm -rf "$work" && mkdir -p "$work" && cp -r "$assets" "$work/assets" || exit 1
  en="$work/assets/StreamingAssets/language_en"
  case $damage in
    removed) rm -rf "$en"; want="language_en" ;;
    broken) printf '<ArrayOfLanguageCommonData><LanguageCommonData>' >"$en/LanguageCommonData.xml"
            want="language_en/LanguageCommonData" ;;
  esac
  out=$(WF_ASSETS="$work/assets" timeout 120 "$exe" --headless --frames 120 --lang en_US.UTF-8 --data-dir "$work/data" 2>&1 >/dev/null)
  rc=$?
  printf '%s: exit %s\n%s\n' "$damage" "$rc" "$out"
  [ "$rc" -eq 1 ] || { echo "$damage: exit code $rc, not 1"; fail=1; }
  printf '%s\n' "$out" | grep -q "Error.*$want" || { echo "$damage: no Error naming $want"; fail=1; }
done
rm -rf "$work"
exit $fail
