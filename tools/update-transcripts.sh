#!/usr/bin/env bash
# Rewrites the golden transcripts in tests/transcripts/ from the game as it is built now.
# Each NAME.args holds the options of one path through the whole story, one per line;
# NAME.transcript is what `jadekey --autoplay --from-title --new-game --transcript` prints
# for it. Review the diff: a changed line of a chapter shows up as a changed line here.
set -euo pipefail
cd "$(dirname "$0")/.."
binary="${1:-build/jadekey}"
if [ ! -x "$binary" ]; then
  echo "update-transcripts: build the game first (tools/test.sh), or name the program" >&2
  exit 1
fi
for args in tests/transcripts/*.args; do
  mapfile -t extra < "$args"
  out="${args%.args}.transcript"
  "$binary" --autoplay --from-title --new-game --transcript --save-dir "$(mktemp -d)" \
    "${extra[@]}" > "$out.new"
  mv "$out.new" "$out"
  echo "wrote $out"
done
