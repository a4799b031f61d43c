#!/bin/sh
# Prepares wine for the Windows tests: creates the prefix (seconds, on the first start) and
# leaves a persistent wineserver with wine's own services running. Without that, each program
# of a test starts a server and those services, which hold its pipes open for seconds.
#
# A new prefix is made in a server of its own that ends with it: wineboot's first start of a
# prefix goes on in the background after wineboot returns (a second services.exe among them),
# and a program started meanwhile finds the RpcSs service unable to start: wine's explorer
# then waits 10 s for it ("Failed to start RpcSs service") at nearly every console test. Once
# that server has ended, the prefix is complete on disk, and the persistent server below
# starts its services in the ordinary way.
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
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  setsid -w "$wineserver" -p0 </dev/null >/dev/null 2>&1
  wineboot -i </dev/null >/dev/null 2>&1
  "$wineserver" -w
fi
setsid -w "$wineserver" -p </dev/null >/dev/null 2>&1
wineboot </dev/null >/dev/null 2>&1

# This prefix's own server, not any other wine on the machine: a wineserver runs in the
# directory named after the device and inode of its prefix.
dir=server-$(printf %x "$(stat -c %d "$WINEPREFIX")")-$(printf %x "$(stat -c %i "$WINEPREFIX")")
for proces in /proc/[0-9]*; do
  case $(readlink "$proces/cwd" 2>/dev/null) in
  */"$dir")
    # Persistent: its last argument is -p with no timeout.
    if tr '\0' '\n' < "$proces/cmdline" 2>/dev/null | tail -n 1 | grep -qx -- '-p'; then
      exit 0
    fi
    ;;
  esac
done
echo "no persistent wineserver of $WINEPREFIX after wineboot" >&2
exit 1
