#!/usr/bin/env bash
# Checks the two packages as a user would meet them: lintian on the .deb, the program taken
# out of it driven through pipes, both manual pages rendered with no warning, and the zip
# unpacked and its prezerac.exe run under wine.
#
#   packaging/over.sh     (after cmake --workflow --preset deb and --preset windows-zip)
set -euo pipefail
cd "$(dirname "$0")/.."
verzia=$(cat build-deb/verzia.txt)
deb=build-deb/prezerac_${verzia}_amd64.deb
zip=build-windows/prezerac-${verzia}-win64.zip
pracovny=$(mktemp -d)
trap 'rm -rf "$pracovny"' EXIT

chyba() {
  echo "FAILED: $*" >&2
  exit 1
}

echo "== lintian $deb"
lintian --fail-on error --display-info "$deb" || chyba "lintian reports an error"

echo "== the program from the package, through pipes"
dpkg-deb -x "$deb" "$pracovny/koren"
mkdir "$pracovny/subory"
printf 'prvy riadok\ndruhy riadok\n' > "$pracovny/subory/a.txt"
cakane=$'Zadaj nazov suboru aj s priponou: prvy riadok\ndruhy riadok\nZadaj nazov suboru aj s priponou: Taky subor nie je k dispozicii!\nZadaj nazov suboru aj s priponou: '
dostal=$(cd "$pracovny/subory" && printf 'a.txt\nnie.txt\nk\n' | setsid -w "$pracovny/koren/usr/bin/prezerac")
[ "$dostal" = "$cakane" ] || chyba "the packaged program said: $dostal"
for subor in usr/bin/prezerac usr/share/man/man1/prezerac.1.gz usr/share/man/sk/man1/prezerac.1.gz \
  usr/share/doc/prezerac/copyright usr/share/doc/prezerac/changelog.gz; do
  [ -f "$pracovny/koren/$subor" ] || chyba "the package lacks /$subor"
done
file "$pracovny/koren/usr/bin/prezerac" | grep -q ', stripped' || chyba "the program is not stripped"

echo "== manual pages"
for strana in "$pracovny"/koren/usr/share/man/man1/prezerac.1.gz \
  "$pracovny"/koren/usr/share/man/sk/man1/prezerac.1.gz; do
  zcat "$strana" > "$pracovny/strana.1"
  mandoc -T lint -W warning "$pracovny/strana.1" || chyba "mandoc warns on $strana"
  varovania=$(preconv "$pracovny/strana.1" | groff -ww -z -Tutf8 -man 2>&1)
  [ -z "$varovania" ] || chyba "groff warns on $strana: $varovania"
  varovania=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$strana" 2>&1 >/dev/null)
  [ -z "$varovania" ] || chyba "man warns on $strana: $varovania"
  LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$strana" | grep -q "Zadaj nazov suboru aj s priponou:" ||
    chyba "$strana does not show the prompt"
done

echo "== $zip"
unzip -q "$zip" -d "$pracovny/zip"
obsah=$(cd "$pracovny/zip" && find . -type f | sort | tr '\n' ' ')
[ "$obsah" = "./prezerac-${verzia}-win64/GUIDE.txt ./prezerac-${verzia}-win64/LICENSE.txt ./prezerac-${verzia}-win64/NAVOD.txt ./prezerac-${verzia}-win64/prezerac.exe " ] ||
  chyba "the zip holds: $obsah"
for text in GUIDE.txt LICENSE.txt NAVOD.txt; do
  # Notepad's line ends: every line feed after a carriage return.
  [ "$(grep -c $'\r$' "$pracovny/zip/prezerac-${verzia}-win64/$text")" = "$(wc -l < "$pracovny/zip/prezerac-${verzia}-win64/$text")" ] ||
    chyba "$text in the zip has lines without CR LF"
  # Within the 80 columns of a console window.
  [ "$(tr -d '\r' < "$pracovny/zip/prezerac-${verzia}-win64/$text" | LC_ALL=C.UTF-8 wc -L)" -le 80 ] ||
    chyba "$text in the zip has lines over 80 characters"
done
grep -q "prezerac ${verzia}" "$pracovny/zip/prezerac-${verzia}-win64/NAVOD.txt" || chyba "NAVOD.txt names no version"
# The version both packages carry: the .deb's control field and the .exe's VERSIONINFO.
[ "$(dpkg-deb -f "$deb" Version)" = "$verzia" ] || chyba "the .deb's version is not $verzia"
strings -el "$pracovny/zip/prezerac-${verzia}-win64/prezerac.exe" | grep -qx "$verzia" ||
  chyba "prezerac.exe carries no version $verzia"
wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
export WINEPREFIX="$pracovny/wine" WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
printf 'prvy riadok\r\n' > "$pracovny/zip/a.txt"
# Into a file: wine's services, started for a new prefix, would hold a pipe open for seconds.
(cd "$pracovny/zip" && printf 'a.txt\r\nk\r\n' |
  setsid -w "$wine64" "prezerac-${verzia}-win64/prezerac.exe" > "$pracovny/vystup" 2> "$pracovny/wine.log")
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
"$wineserver" -k >/dev/null 2>&1 || true
dostal=$(od -An -c "$pracovny/vystup" | tr -s ' \n' ' ')
cakane=$(printf 'Zadaj nazov suboru aj s priponou: prvy riadok\r\nZadaj nazov suboru aj s priponou: ' | od -An -c | tr -s ' \n' ' ')
[ "$dostal" = "$cakane" ] || chyba "prezerac.exe from the zip said: $dostal"
echo "packages checked"
