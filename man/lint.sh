#!/bin/sh
# Fails on any message from either formatter about the given manual pages.
status=0
for page in "$@"; do
  for check in "mandoc -T lint" "groff -ww -z -mandoc -Tutf8"; do
    out=$($check "$page" 2>&1)
    if [ -n "$out" ]; then
      echo "$check $page:"
      echo "$out"
      status=1
    fi
  done
done
exit $status
