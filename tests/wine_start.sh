#!/bin/sh
# Prepares wine for the Windows tests: creates the prefix (seconds, on the first start) and
# leaves a persistent wineserver with wine's own services running. Without that, each program
# of a test starts a server and those services, which hold its pipes open for seconds: on a
# machine where wine had just been installed, that made the first tests run out of time.
#
# The persistent server must be up before wineboot runs, or wineboot starts a server of its own
# that ends a moment after it, and the persistent one, finding that one there, ends at once.
# So a server left of the prefix goes first, and the persistent one is waited for: wineserver
# returns once its socket is ready, and setsid -w waits for that.
set -e
wineserver=$1
mkdir -p "$WINEPREFIX"
"$wineserver" -k >/dev/null 2>&1 || true
"$wineserver" -w >/dev/null 2>&1 || true
setsid -w "$wineserver" -p </dev/null >/dev/null 2>&1
wineboot -i </dev/null >/dev/null 2>&1
if ! pgrep -f -- 'wineserver[^ ]*( -p0)? -p$' >/dev/null; then
  echo "no persistent wineserver after wineboot" >&2
  exit 1
fi
