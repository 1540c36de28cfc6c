#!/bin/sh
# Fails when the manual page misses a command or an option that
# "selvcore --help" lists.  Usage: help_sync.sh SELVCORE MANUAL_PAGE
help=$("$1" --help) || { echo "$1 --help failed"; exit 1; }
page="$2"
status=0
commands=$(printf '%s\n' "$help" | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z]*\) .*/\1/p')
[ -n "$commands" ] || { echo "no commands found in --help"; exit 1; }
for c in $commands; do
  grep -Eq "^\.B $c\$|^\\\\fB$c\\\\fR" "$page" || { echo "$page lacks the command $c"; status=1; }
done
for o in $(printf '%s\n' "$help" | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  escaped=$(printf '%s' "$o" | sed 's/-/\\\\-/g')
  grep -q -- "$escaped" "$page" || { echo "$page lacks the option $o"; status=1; }
done
exit $status
