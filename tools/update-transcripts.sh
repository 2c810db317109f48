#!/usr/bin/env bash
# Rewrites the golden transcripts in tests/transcripts/ from the game as it is built now.
# Each NAME.args holds the options of one path through the whole story, one per line;
# NAME.transcript is what `jadekey --autoplay --from-title --new-game --transcript` prints
# for it. Review the diff: a changed line of a chapter shows up as a changed line here.
#
# With --structure-only it writes nothing: it plays the paths again and reports every line
# whose chapter, frame, kind, speaker, backdrop, sounds or notifications differ from the
# stored ones (the text column is not compared), and exits 1 if any does. Run it after
# rewriting lines to be sure that only the words changed.
set -euo pipefail
cd "$(dirname "$0")/.."
structure_only=0
if [ "${1:-}" = "--structure-only" ]; then
  structure_only=1
  shift
fi
binary="${1:-build/jadekey}"
if [ ! -x "$binary" ]; then
  echo "update-transcripts: build the game first (tools/test.sh), or name the program" >&2
  exit 1
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
differences=0
for args in tests/transcripts/*.args; do
  mapfile -t extra < "$args"
  out="${args%.args}.transcript"
  # Each path starts with no save of its own, as a first play would.
  saves=$(mktemp -d "$scratch/saves.XXXXXX")
  "$binary" --autoplay --from-title --new-game --transcript --save-dir "$saves" \
    "${extra[@]}" > "$scratch/new"
  if [ "$structure_only" -eq 1 ]; then
    # Everything but the text: the first seven tab-separated columns.
    if ! diff <(cut -f1-7 "$out") <(cut -f1-7 "$scratch/new") > "$scratch/diff"; then
      echo "$out: more than the words changed:"
      head -20 "$scratch/diff"
      differences=1
    fi
  else
    mv "$scratch/new" "$out"
    echo "wrote $out"
  fi
done
exit "$differences"
