#!/usr/bin/env python3
"""Compares prezerac's judgement with uchardet + iconv on text nobody here wrote: the program
translations under /usr/share/locale (never used to learn or tune the tables), in the pages of
each language's family, as samples of one and of four lines.

    cmake --build --preset ci --target prezerac_posud
    python3 tools/porovnaj_s_uchardet.py build/ci/prezerac_posud

For each family and number of lines: right (the screen gets the sample's own letters), as is
(the file's bytes unchanged), wrong (other letters), for prezerac and for uchardet; then Slovak
and Czech single lines page by page, and every wrong sample of prezerac's."""

import collections
import glob
import os
import random
import subprocess
import sys
import tempfile

RODINY = {
    "Central European": (["sk", "cs", "pl", "hu", "sl", "hr", "ro", "bs"],
                         ["CP1250", "ISO-8859-2", "CP852", "MAC-CENTRALEUROPE"]),
    "Western": (["de", "fr", "es", "it", "pt", "nl", "da", "sv", "nb", "fi", "is", "ca", "gl",
                 "eu", "ga", "sq", "af", "oc", "br", "wa", "fo"],
                ["CP1252", "ISO-8859-1", "ISO-8859-15", "CP850", "CP437", "MACINTOSH"]),
    "Cyrillic": (["ru", "uk", "bg", "sr", "be", "mk"],
                 ["CP1251", "KOI8-R", "KOI8-U", "CP866", "ISO-8859-5"]),
    "Baltic": (["lt", "lv", "et"], ["CP1257", "ISO-8859-13"]),
    "Turkish": (["tr"], ["CP1254", "ISO-8859-9"]),
    "Greek": (["el"], ["CP1253", "ISO-8859-7"]),
    "Hebrew": (["he"], ["CP1255", "ISO-8859-8"]),
    "UTF-16/32": (["sk", "de", "ru", "el"], ["UTF-16", "UTF-16LE", "UTF-32"]),
}
VZORIEK_NA_JAZYK = 20


def preklady(jazyk):
    """The translated messages of a language with letters beyond ASCII, one a line."""
    r = []
    for mo in sorted(glob.glob(f"/usr/share/locale/{jazyk}/LC_MESSAGES/*.mo")):
        try:
            po = subprocess.run(["msgunfmt", mo], capture_output=True, timeout=30).stdout
        except subprocess.TimeoutExpired:
            continue
        po = po.decode("utf-8", "replace")
        for blok in po.split("\n\n"):
            text = []
            v_msgstr = False
            for l in blok.split("\n"):
                if l.startswith("msgstr"):
                    v_msgstr = True
                    l = l.split(" ", 1)[1] if " " in l else ""
                elif not l.startswith('"'):
                    v_msgstr = False
                    continue
                if v_msgstr and l.startswith('"'):
                    text.append(l[1:-1])
            t = "".join(text).replace("\\n", " ").replace('\\"', '"').replace("\\t", " ").strip()
            if 25 <= len(t) <= 80 and any(ord(c) >= 0x80 for c in t) and "\\" not in t:
                r.append(t)
    return r


def main():
    posud = sys.argv[1]
    nahoda = random.Random(30)
    vysledky = collections.defaultdict(lambda: [0] * 7)  # n, right, as is, wrong x2
    podrobne = collections.defaultdict(lambda: [0, 0])
    zle = []
    with tempfile.TemporaryDirectory() as adresar:
        pripady = []
        for rodina, (jazyky, stranky) in RODINY.items():
            for jazyk in jazyky:
                vety = preklady(jazyk)
                if len(vety) < 8:
                    continue
                for riadkov in (1, 4):
                    for i in range(VZORIEK_NA_JAZYK):
                        od = nahoda.randrange(len(vety) - riadkov)
                        utf8 = "".join(v + "\n" for v in vety[od:od + riadkov])
                        for stranka in stranky:
                            try:
                                bajty = utf8.encode(stranka.lower().replace("mac-centraleurope",
                                    "mac-latin2").replace("macintosh", "mac-roman"))
                            except (UnicodeEncodeError, LookupError):
                                continue
                            meno = os.path.join(adresar, f"{len(pripady)}.txt")
                            with open(meno, "wb") as f:
                                f.write(bajty)
                            pripady.append((rodina, jazyk, riadkov, stranka, utf8, bajty, meno))
        mena = [p[-1] for p in pripady]
        nase = []
        for i in range(0, len(mena), 500):
            nase += subprocess.run([posud] + mena[i:i + 500], capture_output=True,
                                   text=True).stdout.splitlines()
        for (rodina, jazyk, riadkov, stranka, utf8, bajty, meno), riadok in zip(pripady, nase):
            kod, hexa = riadok.split("\t")
            o = bytes.fromhex(hexa)
            u_kod = subprocess.run(["uchardet", meno], capture_output=True,
                                   text=True).stdout.strip()
            u = None
            if u_kod not in ("unknown", "ASCII", ""):
                r = subprocess.run(["iconv", "-f", u_kod, "-t", "UTF-8", meno],
                                   capture_output=True)
                u = r.stdout if r.returncode == 0 else None
            spravne = utf8.encode()
            v = vysledky[(rodina, riadkov)]
            v[0] += 1
            v[1 if o == spravne else 2 if o == bajty else 3] += 1
            if u is None:
                v[5] += 1
            else:
                v[4 if u == spravne else 5 if u == bajty else 6] += 1
            if o != spravne and o != bajty:
                zle.append(f"{jazyk} {stranka} as {kod}: {o.decode('utf-8', 'replace')!r}")
            if jazyk in ("sk", "cs") and riadkov == 1:
                podrobne[(jazyk, stranka)][0] += 1
                podrobne[(jazyk, stranka)][1] += o == spravne
    print(f"{'family':18} lines samples | prezerac right/as is/wrong | uchardet right/as is/wrong")
    for (rodina, riadkov), v in vysledky.items():
        print(f"{rodina:18} {riadkov:5} {v[0]:7} | {v[1]:5} {v[2]:5} {v[3]:5}"
              f"              | {v[4]:5} {v[5]:5} {v[6]:5}")
    print("Slovak and Czech single lines, right of each page:")
    for (jazyk, stranka), (n, s) in sorted(podrobne.items()):
        print(f"  {jazyk} {stranka}: {s} of {n}")
    print(f"wrong letters: {len(zle)}")
    for z in zle[:40]:
        print("  " + z)


if __name__ == "__main__":
    main()
