#!/usr/bin/env python3
"""Mixed files: a file in a code page with lines written in UTF-8 after it (past the 16 KiB the
judgement reads) or before it, for pages of every family and UTF-8 lines of every language of
the tests' sentences (tests/vzorky). Prints how many reach the screen right (each part with its
own letters), as they are, or wrong, and every wrong one.

    cmake --build --preset ci --target prezerac_posud
    python3 tools/zmiesane_subory.py build/prezerac_posud
"""

import collections
import os
import subprocess
import sys
import tempfile

STRANKY = {"sk": ["CP1250", "ISO-8859-2", "CP852"], "cs": ["CP1250", "ISO-8859-2", "CP852"],
           "pl": ["CP1250", "ISO-8859-2"], "hu": ["CP1250"], "de": ["CP1252", "CP850"],
           "fr": ["CP1252", "MACINTOSH"], "ru": ["CP1251", "KOI8-R", "CP866"],
           "el": ["CP1253"], "tr": ["CP1254"], "lt": ["CP1257"]}


def vety():
    koren = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "vzorky")
    r = collections.defaultdict(list)
    with open(os.path.join(koren, "europa.txt"), encoding="utf-8") as f:
        for riadok in f:
            if "\t" in riadok:
                jazyk, veta = riadok.rstrip("\n").split("\t", 1)
                r[jazyk].append(veta + "\n")
    return r


def main():
    posud = sys.argv[1]
    v = vety()
    pripady = []
    with tempfile.TemporaryDirectory() as adresar:
        for jazyk, stranky in STRANKY.items():
            for stranka in stranky:
                telo = "".join(v[jazyk])
                telo = telo * ((17 * 1024) // len(telo.encode(stranka)) + 1)
                for iny in STRANKY:
                    utf8 = "".join(v[iny][:3])
                    for utf8_prvy in (False, True):
                        text = utf8 + telo if utf8_prvy else telo + utf8
                        bajty = (utf8.encode() + telo.encode(stranka) if utf8_prvy
                                 else telo.encode(stranka) + utf8.encode())
                        meno = os.path.join(adresar, f"{len(pripady)}.txt")
                        with open(meno, "wb") as f:
                            f.write(bajty)
                        pripady.append((jazyk, stranka, iny, utf8_prvy, bajty, text, meno))
        vystup = []
        for i in range(0, len(pripady), 300):
            vystup += subprocess.run([posud] + [p[-1] for p in pripady[i:i + 300]],
                                     capture_output=True, text=True).stdout.splitlines()
    pocty = collections.Counter()
    for (jazyk, stranka, iny, utf8_prvy, bajty, text, _), riadok in zip(pripady, vystup):
        kod, hexa = riadok.split("\t")
        o = bytes.fromhex(hexa)
        vysledok = "right" if o == text.encode() else "as is" if o == bajty else "wrong"
        pocty[vysledok] += 1
        if vysledok == "wrong":
            zle = next((a for a, b in zip(o.decode("utf-8", "replace").split("\n"),
                                          text.split("\n")) if a != b), "")
            poradie = "before" if utf8_prvy else "after"
            print(f"wrong: {jazyk} in {stranka}, UTF-8 {iny} {poradie}, as {kod}: {zle[:80]}")
    print(f"{len(vystup)} files: {pocty['right']} right, {pocty['as is']} as is, "
          f"{pocty['wrong']} wrong")


if __name__ == "__main__":
    main()
