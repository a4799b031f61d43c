#!/usr/bin/env bash
# Checks the packages as a user would meet them: lintian on the .deb, the program taken out of
# it driven through pipes, both manual pages rendered with no warning, the zip unpacked and its
# prezerac.exe run under wine, and the installer under wine: installed silently over an older
# one, prezerac started by name in a new cmd, uninstalled, PATH and Program Files as before.
#
#   packaging/over.sh [windows tree]   (after cmake --workflow --preset deb and --preset
#                                       windows; the tree is build-windows unless named)
set -euo pipefail
cd "$(dirname "$0")/.."
verzia=$(cat build-deb/verzia.txt)
deb=build-deb/prezerac_${verzia}_amd64.deb
windows=${1:-build-windows}
zip=$windows/prezerac-${verzia}-win64.zip
instalator=$windows/prezerac-${verzia}-win64-setup.exe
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
  subor=$pracovny/zip/prezerac-${verzia}-win64/$text
  if [ "$text" = LICENSE.txt ]; then
    LC_ALL=C grep -q $'[\x80-\xff]' "$subor" && chyba "LICENSE.txt is not ASCII"
    cp "$subor" "$pracovny/text"
  else
    # The guides in UTF-16 with its mark, which cmd's `type` reads in any code page.
    [ "$(head -c 2 "$subor" | od -An -tx1 | tr -d ' ')" = fffe ] ||
      chyba "$text in the zip does not start with the UTF-16LE byte order mark"
    iconv -f UTF-16LE -t UTF-8 "$subor" > "$pracovny/text" || chyba "$text in the zip is no UTF-16LE"
    # One mark, at the start; after it the text is as its source has it.
    [ "$(grep -c $'\xef\xbb\xbf' "$pracovny/text")" = 1 ] || chyba "$text has a byte order mark inside"
  fi
  # Notepad's line ends: every line feed after a carriage return.
  [ "$(grep -c $'\r$' "$pracovny/text")" = "$(wc -l < "$pracovny/text")" ] ||
    chyba "$text in the zip has lines without CR LF"
  # Within the 80 columns of a console window.
  [ "$(sed $'s/^\xef\xbb\xbf//' "$pracovny/text" | tr -d '\r' | LC_ALL=C.UTF-8 wc -L)" -le 80 ] ||
    chyba "$text in the zip has lines over 80 characters"
  [ "$text" != NAVOD.txt ] || grep -q "prezerac ${verzia}" "$pracovny/text" || chyba "NAVOD.txt names no version"
done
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

echo "== $instalator"
[ -f "$instalator" ] || chyba "there is no $instalator"
reg() { "$wine64" reg "$@" 2>/dev/null | tr -d '\r'; }
prostredie='HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment'
apps='Software\Microsoft\Windows\CurrentVersion\Uninstall\prezerac'
programy="$WINEPREFIX/drive_c/Program Files"
# An older version first, from the same script, so that the upgrade can be seen.
makensis -V1 -DVERZIA=0.9.0 "-DVYSTUP=$pracovny/stary-setup.exe" "$windows/prezerac.nsi" ||
  chyba "makensis could not make an older installer"
mkdir "$pracovny/ine"
printf 'prvy riadok\r\n' > "$pracovny/ine/a.txt"
# Started by name in a new cmd, from a folder of its own: `prezerac` is found on PATH.
podla_mena() {
  (cd "$pracovny/ine" && printf 'a.txt\r\nk\r\n' |
    setsid -w "$wine64" cmd /c prezerac > "$pracovny/vystup" 2> "$pracovny/wine.log") || true
  od -An -c "$pracovny/vystup" | tr -s ' \n' ' '
}
for rezim in AllUsers CurrentUser; do
  if [ $rezim = AllUsers ]; then
    cesta=("$prostredie" /v Path) koren=HKLM priecinok='C:\Program Files\prezerac'
  else
    cesta=('HKCU\Environment' /v Path) koren=HKCU
    lokalne=$(setsid -w "$wine64" cmd /c 'echo %LOCALAPPDATA%' </dev/null 2>&1 | tr -d '\r') || chyba "no LOCALAPPDATA: $lokalne"
    priecinok="$lokalne\Programs\prezerac"
  fi
  pred_cestou=$(reg query "${cesta[@]}" || echo "no Path")
  unixovy=$("$wine64" winepath -u "$priecinok" 2>/dev/null)
  # Program Files as it was, and no folder of prezerac left (the user's own Programs folder,
  # which Windows keeps for every user, may stay).
  pred_programami=$(ls -R "$programy")
  setsid -w "$wine64" "$pracovny/stary-setup.exe" /S "/$rezim" </dev/null >/dev/null 2>&1 ||
    chyba "the older installer failed ($rezim)"
  [ "$(reg query "$koren\\$apps" /v DisplayVersion | awk '/DisplayVersion/ {print $3}')" = 0.9.0 ] ||
    chyba "the older install shows no version 0.9.0 in Apps ($rezim)"
  setsid -w "$wine64" "$instalator" /S "/$rezim" </dev/null >/dev/null 2>&1 ||
    chyba "the installer failed ($rezim)"
  zaznam=$(reg query "$koren\\$apps")
  for hodnota in "DisplayName    REG_SZ    prezerac" "DisplayVersion    REG_SZ    $verzia" \
    "Publisher    REG_SZ    The prezerac authors" "InstallLocation    REG_SZ    $priecinok"; do
    grep -qF "$hodnota" <<< "$zaznam" || chyba "Apps shows no $hodnota ($rezim): $zaznam"
  done
  po_ceste=$(reg query "${cesta[@]}")
  [ "$(grep -oF "$priecinok" <<< "$po_ceste" | wc -l)" = 1 ] ||
    chyba "PATH holds the folder not once after the upgrade ($rezim): $po_ceste"
  [ "$(podla_mena)" = "$cakane" ] || chyba "prezerac started by name ($rezim) said: $(podla_mena)"
  setsid -w "$wine64" "$priecinok\\uninstall.exe" /S "/$rezim" </dev/null >/dev/null 2>&1 ||
    chyba "the uninstaller failed ($rezim)"
  # The uninstaller goes on in a copy of itself: wait for it with the server.
  "$wineserver" -w
  [ "$(reg query "${cesta[@]}" || echo "no Path")" = "$pred_cestou" ] ||
    chyba "PATH is not as it was after uninstalling ($rezim): $(reg query "${cesta[@]}")"
  [ ! -e "$unixovy" ] && [ "$(ls -R "$programy")" = "$pred_programami" ] ||
    chyba "files are left after uninstalling ($rezim)"
  reg query "$koren\\$apps" >/dev/null && chyba "Apps still shows prezerac ($rezim)"
  echo "$rezim: installed over 0.9.0, started by name, uninstalled"
done
pred_cestou=$(reg query "$prostredie" /v Path | awk -F'    ' '/Path/ {print $4}')
# A PATH that names the folder already, in another spelling than the installer's (case, a
# trailing backslash, a variable): the folder is not added a second time, and uninstalling
# leaves the user's own entry.
for ina in 'c:\program files\PREZERAC\' '%ProgramFiles%\prezerac' '"C:\Program Files\prezerac"'; do
  reg add "$prostredie" /v Path /t REG_EXPAND_SZ /d "$pred_cestou;$ina" /f >/dev/null
  setsid -w "$wine64" "$instalator" /S /AllUsers </dev/null >/dev/null 2>&1 || chyba "the installer failed ($ina)"
  [ "$(reg query "$prostredie" /v Path | awk -F'    ' '/Path/ {print $4}')" = "$pred_cestou;$ina" ] ||
    chyba "the installer added the folder to a PATH that names it as $ina: $(reg query "$prostredie" /v Path)"
  # Started by name through the user's own entry, where wine can (its cmd finds nothing
  # through a variable of a PATH from the registry; quotes are left to Windows too).
  case $ina in
  *%* | *'"'*) ;;
  *) [ "$(podla_mena)" = "$cakane" ] || chyba "prezerac started by name ($ina) said: $(podla_mena)" ;;
  esac
  setsid -w "$wine64" 'C:\Program Files\prezerac\uninstall.exe' /S /AllUsers </dev/null >/dev/null 2>&1 ||
    chyba "the uninstaller failed ($ina)"
  "$wineserver" -w
  [ "$(reg query "$prostredie" /v Path | awk -F'    ' '/Path/ {print $4}')" = "$pred_cestou;$ina" ] ||
    chyba "the uninstaller changed the user's entry $ina: $(reg query "$prostredie" /v Path)"
done
reg add "$prostredie" /v Path /t REG_EXPAND_SZ /d "$pred_cestou" /f >/dev/null
echo "a PATH that names the folder in another spelling gets it no second time"
# A PATH longer than NSIS's strings (1024) would be written back cut short: it stays as it is.
dlha="$pred_cestou$(for i in $(seq 100); do printf ';C:\\d%04d' "$i"; done)"
reg add "$prostredie" /v Path /t REG_EXPAND_SZ /d "$dlha" /f >/dev/null
setsid -w "$wine64" "$instalator" /S /AllUsers </dev/null >/dev/null 2>&1 || chyba "the installer failed (long PATH)"
[ -f "$programy/prezerac/prezerac.exe" ] || chyba "no prezerac.exe installed (long PATH)"
[ "$(reg query "$prostredie" /v Path | awk -F'    ' '/Path/ {print $4}')" = "$dlha" ] ||
  chyba "the installer changed a PATH too long for it"
setsid -w "$wine64" 'C:\Program Files\prezerac\uninstall.exe' /S /AllUsers </dev/null >/dev/null 2>&1 ||
  chyba "the uninstaller failed (long PATH)"
"$wineserver" -w
[ "$(reg query "$prostredie" /v Path | awk -F'    ' '/Path/ {print $4}')" = "$dlha" ] ||
  chyba "the uninstaller changed a PATH too long for the installer"
[ ! -e "$programy/prezerac" ] || chyba "files are left after uninstalling (long PATH)"
echo "a PATH too long to be changed is left as it was"
"$wineserver" -k >/dev/null 2>&1 || true
echo "packages checked"
