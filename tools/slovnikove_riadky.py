#!/usr/bin/env python3
"""Lines of random words from a hunspell dictionary in a code page, judged by two builds of
prezerac_posud side by side: which lines the new one gets right that the old one did not, and
every line the new one draws with wrong letters that the old one did not. A check for a change
to the judgement against the build before it; the dictionaries are training text of some
languages, so this is no measure of how often the judgement is right.

    python3 tools/slovnikove_riadky.py OLD/prezerac_posud build/prezerac_posud \\
        sk_SK CP1250 [--slov 2] [--riadkov 1500] [--seed 1]
"""

import argparse
import os
import random
import subprocess
import tempfile


def slova(slovnik):
    """The words of a hunspell dictionary (its stems, without their flags)."""
    with open(f"/usr/share/hunspell/{slovnik}.dic", encoding="utf-8", errors="ignore") as f:
        riadky = f.read().split("\n")[1:]
    return [w for w in (r.split("/")[0].strip() for r in riadky) if w.isalpha()]


def posudky(posud, mena):
    r = []
    for i in range(0, len(mena), 500):
        r += subprocess.run([posud] + mena[i:i + 500], capture_output=True,
                            text=True).stdout.splitlines()
    return [bytes.fromhex(riadok.split("\t")[1]) for riadok in r]


def main():
    a = argparse.ArgumentParser()
    a.add_argument("stary", help="prezerac_posud of the build before the change")
    a.add_argument("novy", help="prezerac_posud of the build with it")
    a.add_argument("slovnik", help="a dictionary under /usr/share/hunspell, such as sk_SK")
    a.add_argument("stranka", help="the page the lines are written in, as iconv names it")
    a.add_argument("--slov", type=int, default=2, help="words a line")
    a.add_argument("--riadkov", type=int, default=1500, help="lines tried")
    a.add_argument("--seed", type=int, default=1)
    arg = a.parse_args()
    zoznam = slova(arg.slovnik)
    nahoda = random.Random(arg.seed)
    with tempfile.TemporaryDirectory() as adresar:
        pripady = []
        for i in range(arg.riadkov):
            text = " ".join(nahoda.choice(zoznam) for _ in range(arg.slov)) + "\n"
            try:
                bajty = text.encode(arg.stranka)
            except (UnicodeEncodeError, LookupError):
                continue
            if all(b < 0x80 for b in bajty):
                continue
            meno = os.path.join(adresar, f"{i}.txt")
            with open(meno, "wb") as f:
                f.write(bajty)
            pripady.append((text, bajty, meno))
        mena = [p[2] for p in pripady]
        stare, nove = posudky(arg.stary, mena), posudky(arg.novy, mena)
    lepsie = horsie = 0
    for (text, bajty, _), s, n in zip(pripady, stare, nove):
        spravne = text.encode()
        zle_s = s not in (spravne, bajty)
        zle_n = n not in (spravne, bajty)
        lepsie += s != spravne and n == spravne
        if zle_n and not zle_s:
            horsie += 1
            print(f"newly wrong: {text!r} as {n.decode('utf-8', 'replace')!r}")
    print(f"{arg.slovnik} {arg.stranka}, {arg.slov} a line: {len(pripady)} lines, {lepsie} now "
          f"right that were not, {horsie} newly wrong")


if __name__ == "__main__":
    main()
