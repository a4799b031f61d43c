#!/usr/bin/env python3
"""Writes the benchmark's text file: deterministic, mixed line lengths, some 0xFF bytes.

A 4 MiB block of pseudo-random lines (fixed seed) is written again and again up to the size
asked for, so the file is the same on every machine and quick to make. With a third argument
"dlhe", the file is instead lines of 4 MiB each (16 of them in 64 MiB): a file that needs no
page wait, for listing to a pseudo-terminal; with "dlhe_farby" the same lines with colours, a
colour sequence of a common form every 20 to 70 letters, as in a coloured log. With "kratke",
lines of 1 to 20 short words, about 60 bytes on average: the file where the page breaks, one
every 23 lines, cost the most.
"""
import random
import sys

cesta, velkost = sys.argv[1], int(sys.argv[2])
r = random.Random(20261222)
abeceda = b"abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789.,;:-"
farby = (b"\x1b[31m", b"\x1b[1;32m", b"\x1b[0m", b"\x1b[38;5;208m", b"\x1b[48;2;10;20;200m",
         b"\x1b[7m", b"\x1b[m", b"\x1b[33;44m")
if sys.argv[3:] in (["dlhe"], ["dlhe_farby"]):
    if sys.argv[3] == "dlhe":
        riadok = bytes(r.choice(abeceda) for _ in range((4 << 20) - 1)) + b"\n"
    else:
        kusy = bytearray()
        while len(kusy) < (4 << 20) - 256:
            kusy += r.choice(farby) + bytes(r.choice(abeceda) for _ in range(r.randint(20, 70)))
        # Whole sequences only, the line ending in the defaults.
        riadok = bytes(kusy) + b"\x1b[m" + b"x" * ((4 << 20) - len(kusy) - 4) + b"\n"
    with open(cesta, "wb") as f:
        for _ in range(velkost // len(riadok)):
            f.write(riadok)
    sys.exit(0)
kratke = sys.argv[3:] == ["kratke"]
pismena = abeceda[:26]
blok = bytearray()
while len(blok) < 4 << 20:
    if kratke:
        slova = (bytes(r.choice(pismena) for _ in range(r.randint(2, 8))) for _ in range(r.randint(1, 20)))
        blok += b" ".join(slova) + b"\n"
        continue
    # Mostly short and medium lines as in prose and code, a few long ones, some empty.
    druh = r.random()
    if druh < 0.15:
        n = r.randint(0, 8)
    elif druh < 0.80:
        n = r.randint(9, 90)
    elif druh < 0.97:
        n = r.randint(91, 250)
    else:
        n = r.randint(251, 4000)
    riadok = bytes(r.choice(abeceda) for _ in range(n))
    if r.random() < 0.02:
        riadok += b"\xff"
    blok += riadok + b"\n"
# Short lines stay whole where the block is repeated.
blok = bytes(blok[: blok.rfind(b"\n", 0, 4 << 20) + 1 if kratke else 4 << 20])
with open(cesta, "wb") as f:
    for _ in range(velkost // len(blok)):
        f.write(blok)
    f.write(blok[: velkost % len(blok)])
