#!/usr/bin/env python3
"""A first learned judgement, beside the program's, measured on the development set: each
page's reading is scored by the language's letter pairs (src/tabulky/jazyky.cpp) and by pairs
of character classes whose costs are learned, as a log-likelihood ratio, from real text (the
Firefox language packs the generator reads) against the same text written in one page and read
through every other page. One decision: the best reading must be ahead of every page that
draws other letters by a margin, and ahead of the same text with unknown letters by a margin a
byte; both margins and the prior are chosen on the development set.

    python3 tools/model_pokus.py --vzoriek 10 --seed 30       # right / as is / wrong per family

It reads none of the held-out catalogs. It is an experiment, not the program's judgement."""

import argparse
import collections
import math
import os
import re
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import jazyky_gen as gen  # noqa: E402
import porovnaj_s_uchardet as por  # noqa: E402

KOREN = gen.KOREN


def tabulky():
    """The languages' letter-pair tables and the pages' characters, from the generated files."""
    text = open(os.path.join(KOREN, "src/tabulky/jazyky.cpp"), encoding="utf-8").read()
    polia = {m.group(1): [int(x) for x in m.group(2).replace("\n", "").split(",") if x]
             for m in re.finditer(r"^const unsigned char (t_\w+)\[\d+\] = \{\n(.*?)\};$",
                                  text, re.M | re.S)}
    jazyky = {}
    for m in re.finditer(r'^    \{ "(\w+)", rodina_jazyka::(\w+), "([^"]*)", (\d+), t_\w+',
                         text, re.M):
        kod, rodina, abeceda, v = m.group(1), m.group(2), m.group(3), int(m.group(4))
        symbol = {c: 3 + i for i, c in enumerate([chr(x) for x in range(97, 123)] + list(abeceda))}
        jazyky[kod] = (rodina, symbol, v, [-q / gen.KROK for q in polia["t_" + kod]])
    stranky = {meno: rodina for _, meno, rodina in gen.STRANKY}
    return jazyky, stranky


def precitaj(bajty, stranka):
    r = []
    for b in bajty:
        if b < 0x80:
            r.append(chr(b))
        else:
            try:
                r.append(bytes([b]).decode(kodek(stranka)))
            except UnicodeDecodeError:
                r.append("\ufffd")
    return "".join(r)


def kodek(stranka):
    return stranka.lower().replace("mac-centraleurope", "mac-latin2").replace(
        "macintosh", "mac-roman")


# Classes of characters: a word's edge, small and capital letters of each script, digits,
# ASCII punctuation, the punctuation text holds beyond ASCII, other symbols, box lines, what no
# text holds (controls, undefined bytes).
BEZNA = set("„“”‚‘’«»‹›–—…\u00a0°€£¿¡·•")


def trieda(c):
    if c in " \t\n\r":
        return "E"
    if c.isdigit() and ord(c) < 0x80:
        return "9"
    o = ord(c)
    if c == "\ufffd" or (o < 0x20) or 0x7f <= o < 0xa0:
        return "X"
    if 0x2500 <= o <= 0x259f:
        return "B"
    if c.isalpha():
        n = unicodedata.name(c, "")
        pismo = n.split()[0] if n else "?"
        pismo = {"LATIN": "L", "GREEK": "G", "CYRILLIC": "C", "HEBREW": "H", "ARABIC": "A"}.get(
            pismo, "O")
        if pismo in "HA":
            return pismo
        return pismo + ("v" if c != gen.male(c) else "m")
    if o < 0x80:
        return "."
    if c in BEZNA:
        return ","
    return "S"


def triedy_textu(t):
    return ["E"] + [trieda(c) for c in t] + ["E"]


def nauc_triedy(vety_jazykov, stranky):
    """The class-pair costs: log P(pair | real text) - log P(pair | mis-read text)."""
    skutocne, zle = collections.Counter(), collections.Counter()
    for kod, (rodina, vety) in vety_jazykov.items():
        vlastne = [s for s, r in stranky.items() if r == rodina]
        for veta in vety:
            tr = triedy_textu(veta)
            skutocne.update(zip(tr, tr[1:]))
            for s in vlastne:
                try:
                    b = veta.encode(kodek(s))
                except UnicodeEncodeError:
                    continue
                for ina in stranky:
                    if ina != s:
                        t = precitaj(b, ina)
                        if t != veta:
                            tr2 = triedy_textu(t)
                            zle.update(zip(tr2, tr2[1:]))
    sk, zl = sum(skutocne.values()), sum(zle.values())
    triedy = set(k for p in list(skutocne) + list(zle) for k in p)
    v = len(triedy) ** 2
    return {(a, b): math.log((skutocne[(a, b)] + 0.5) / (sk + 0.5 * v))
            - math.log((zle[(a, b)] + 0.5) / (zl + 0.5 * v)) for a in triedy for b in triedy}


def skore_pismen(t, jazyk):
    _, symbol, v, lp = jazyk
    s, predosly = 0.0, 0
    for c in t:
        c = gen.male(c)
        if c.isdigit():
            x = 1
        elif c.isalpha():
            x = symbol.get(c, 2)
        else:
            x = 0
        if x == 0 and predosly == 0:
            continue
        s += lp[predosly * v + x]
        predosly = x
    if predosly:
        s += lp[predosly * v]
    return s


def skore(t, jazyk, triedy):
    tr = triedy_textu(t)
    return skore_pismen(t, jazyk) + sum(triedy.get(p, -5) for p in zip(tr, tr[1:]))


def posud(bajty, jazyky, stranky, triedy, m1, m2, pred):
    try:
        t = bajty.decode("utf-8")
        if any(ord(c) >= 0x80 for c in t):
            return t.encode()
    except UnicodeDecodeError:
        pass
    nad = sum(b >= 0x80 for b in bajty)
    citania = []
    for s, rodina in stranky.items():
        t = precitaj(bajty, s)
        najlepsie = max(
            (skore(t, j, triedy) + (pred if rodina == "stredna" else 0)
             - (pred if s.startswith("MAC") else 0), kod)
            for kod, j in jazyky.items() if j[0] == rodina)
        citania.append((najlepsie[0], s, najlepsie[1], t))
    citania.sort(reverse=True)
    naj = citania[0]
    ine = [c for c in citania[1:] if c[3] != naj[3]]
    nezname = skore(re.sub(r"[^\x00-\x7f]", "\ue000", naj[3]), jazyky[naj[2]], triedy)
    if "\ufffd" in naj[3] or (ine and naj[0] - ine[0][0] < m1) or naj[0] - nezname < m2 * nad:
        return bajty
    return naj[3].encode()


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--seed", type=int, default=30)
    a.add_argument("--vzoriek", type=int, default=10)
    a.add_argument("--m1", type=float, nargs="*", default=[6.0])
    a.add_argument("--m2", type=float, nargs="*", default=[0.5])
    a.add_argument("--prior", type=float, default=3.0)
    arg = a.parse_args()
    jazyky, stranky = tabulky()
    vety = {}
    for kod, balik in ([] if os.environ.get("MODEL_CACHE") and os.path.exists(
            os.environ["MODEL_CACHE"]) else gen.JAZYKOVE_BALIKY.items()):
        riadky = [r.strip() for r in gen.retazce_balika(balik).split("\n")]
        riadky = [r for r in riadky if 20 <= len(r) <= 80 and any(ord(c) >= 0x80 for c in r)]
        vety[kod] = (jazyky[kod][0], riadky[::max(1, len(riadky) // 1500)])
    # What was learned, kept between runs of the same tables (MODEL_CACHE names the file).
    cache = os.environ.get("MODEL_CACHE")
    if cache and os.path.exists(cache):
        import pickle
        triedy = pickle.load(open(cache, "rb"))
    else:
        triedy = nauc_triedy(vety, stranky)
        if cache:
            import pickle
            pickle.dump(triedy, open(cache, "wb"))
    print("learned", len(triedy), "class pairs from", sum(len(v[1]) for v in vety.values()),
          "lines", file=sys.stderr)
    arg.zdroj, arg.rodina, arg.koren = "vyvoj", None, None
    import tempfile
    with tempfile.TemporaryDirectory() as adresar:
        pripady, _ = por.vzorky(arg, adresar)
    pripady = [p for p in pripady if p[0] != "UTF-16/32"]
    for m1 in arg.m1:
        for m2 in arg.m2:
            rodiny = collections.defaultdict(lambda: [0, 0, 0, 0])
            for rodina, jazyk, riadkov, stranka, utf8, bajty, _ in pripady:
                o = posud(bajty, jazyky, stranky, triedy, m1, m2, arg.prior)
                r = rodiny[(rodina, riadkov)]
                r[0] += 1
                r[1 if o == utf8.encode() else 2 if o == bajty else 3] += 1
            print(f"m1 {m1} m2 {m2}")
            for (rodina, riadkov), r in rodiny.items():
                print(f"  {rodina:18} {riadkov} {r[0]:6} | {r[1]:5} {r[2]:5} {r[3]:5}")


if __name__ == "__main__":
    main()
