#!/usr/bin/env bash
# Every language's catalogue is valid, holds every text of the template, and none of them
# fuzzy or left untranslated: what translators' tools and msgfmt call a finished catalogue.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
for po in po/*.po; do
  msgfmt --check --statistics -o /dev/null "$po"
  if ! msgcmp --use-untranslated "$po" po/jadekey.pot; then
    echo "$po: lacks texts of po/jadekey.pot; run msgmerge -U $po po/jadekey.pot" >&2
    status=1
  fi
  if [ -n "$(msgattrib --only-fuzzy "$po")" ] || [ -n "$(msgattrib --untranslated "$po")" ]; then
    echo "$po: has texts still fuzzy or untranslated" >&2
    status=1
  fi
done
exit "$status"
