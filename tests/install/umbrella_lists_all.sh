#!/usr/bin/env bash
# Every public header is reachable through the umbrella header.
set -euo pipefail
dir=$1/include/mirq
status=0
for header in "$dir"/*.h; do
  name=$(basename "$header")
  [ "$name" = mirq.h ] && continue
  if ! grep -q "#include \"mirq/$name\"" "$dir/mirq.h"; then
    echo "mirq/mirq.h does not include mirq/$name"
    status=1
  fi
done
exit $status
