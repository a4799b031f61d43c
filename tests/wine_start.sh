#!/bin/sh
# Prepares wine for the Windows tests: creates the prefix (seconds, on the first start) and
# leaves a persistent wineserver with wine's own services running. Without that, the first
# program of each test would start those services, and they would hold its pipes open.
set -e
mkdir -p "$WINEPREFIX"
setsid "$1" -p </dev/null >/dev/null 2>&1 &
sleep 0.2
wineboot -i </dev/null >/dev/null 2>&1
