#!/usr/bin/env python3
"""Compares prezerac's judgement with uchardet + iconv on text nobody here wrote, in the pages of
each language's family, as samples of one and of four lines.

    cmake --build --preset ci --target prezerac_posud
    python3 tools/porovnaj_s_uchardet.py build/prezerac_posud --zdroj vyvoj   # tune on this
    python3 tools/porovnaj_s_uchardet.py build/prezerac_posud --koren DIR     # and on this
    python3 tools/porovnaj_s_uchardet.py build/prezerac_posud --seed N         # held out

Three sources of lines. `vyvoj`, the development set, is what the judgement may be tuned on:
Debian's translated package descriptions (the Description Translation Project's
Translation-xx files under /var/lib/apt/lists, fetched once an apt.conf.d file sets
`Acquire::Languages` to the languages below and `apt-get update` runs) and the translations of
debconf's templates (/var/cache/debconf/templates.dat), split into sentences and wrapped as a
text file's lines. `locale --koren DIR`, a second development set, is the program
translations of packages that are not installed here, unpacked under DIR (for example
`dpkg-deb -x` of vlc, gnumeric, pidgin, filezilla and transmission into /tmp/fresh/root, then
`--koren /tmp/fresh/root/usr/share/locale`). `locale` alone, the held-out set, is the program
translations under /usr/share/locale: nothing learned or was tuned from them, so run it once
at the end of a piece of work, with a seed never used before (see SPENT_SEEDS), and report its
figures as they are. None of these is training text for tools/jazyky_gen.py.

For each family and number of lines: right (the screen gets the sample's own letters), as is
(the file's bytes unchanged), wrong (other letters), for prezerac and for uchardet; then Slovak
and Czech single lines page by page, and every wrong sample of prezerac's (those whose only
difference is a mark where the page read one odd byte counted apart, and still wrong). A sample whose
catalog text is itself garbled (C1 controls, or UTF-8 taken for windows-1252 once too often)
has no right reading to compare with: it is left out for both, and counted."""

import argparse
import collections
import glob
import os
import random
import re
import subprocess
import sys
import tempfile
import unicodedata

RODINY = {
    "Central European": (["sk", "cs", "pl", "hu", "sl", "hr", "ro", "bs"],
                         ["CP1250", "ISO-8859-2", "CP852", "MAC-CENTRALEUROPE"]),
    "Western": (["de", "fr", "es", "it", "pt", "nl", "da", "sv", "nb", "fi", "is", "ca", "gl",
                 "eu", "ga", "sq", "af", "oc", "br", "wa", "fo"],
                ["CP1252", "ISO-8859-1", "ISO-8859-15", "CP850", "CP437", "MACINTOSH"]),
    "Cyrillic": (["ru", "uk", "bg", "sr", "be", "mk"],
                 ["CP1251", "KOI8-R", "KOI8-U", "CP866", "ISO-8859-5"]),
    "Baltic": (["lt", "lv", "et"], ["CP1257", "ISO-8859-13", "ISO-8859-4"]),
    "Turkish": (["tr"], ["CP1254", "ISO-8859-9"]),
    "Greek": (["el"], ["CP1253", "ISO-8859-7"]),
    "Hebrew": (["he"], ["CP1255", "ISO-8859-8"]),
    "Arabic": (["ar", "fa"], ["CP1256", "ISO-8859-6"]),
    "UTF-16/32": (["sk", "de", "ru", "el"], ["UTF-16", "UTF-16LE", "UTF-32"]),
}
# Seeds whose held-out samples someone has seen: a new piece of work takes another.
SPENT_SEEDS = [30, 8123, 9001, 1224, 2512, 2612, 2912, 3024, 3124, 3224, 3324, 3424, 3524, 3624, 3724, 3824, 3924, 4024, 4124, 4224, 4324, 4424, 4524]


def preklady(jazyk, koren="/usr/share/locale"):
    """The translated messages of a language with letters beyond ASCII, one a line, from the
    catalogs under koren."""
    r = []
    for mo in sorted(glob.glob(f"{koren}/{jazyk}/LC_MESSAGES/*.mo")):
        try:
            po = subprocess.run(["msgunfmt", mo], capture_output=True, timeout=30).stdout
        except subprocess.TimeoutExpired:
            continue
        po = po.decode("utf-8", "replace")
        for blok in po.split("\n\n"):
            # Each plural form (msgstr[0], msgstr[1]...) is a message of its own: run together
            # they make words no text has (αποτέλεσμαΕμφανίζονται).
            spravy = []
            v_msgstr = False
            for l in blok.split("\n"):
                if l.startswith("msgstr"):
                    v_msgstr = True
                    spravy.append([])
                    l = l.split(" ", 1)[1] if " " in l else ""
                elif not l.startswith('"'):
                    v_msgstr = False
                    continue
                if v_msgstr and l.startswith('"'):
                    spravy[-1].append(l[1:-1])
            for text in spravy:
                t = "".join(text).replace("\\n", " ").replace('\\"', '"').replace("\\t", " ")
                t = t.strip()
                if 25 <= len(t) <= 80 and any(ord(c) >= 0x80 for c in t) and "\\" not in t:
                    r.append(t)
    return r


def riadky_textu(text):
    """A paragraph as a text file holds it: sentences, each wrapped at 72 columns."""
    riadky = []
    for veta in re.split(r"(?<=[.!?:;])\s+", text):
        riadok = ""
        for slovo in veta.split():
            if riadok and len(riadok) + 1 + len(slovo) > 72:
                riadky.append(riadok)
                riadok = slovo
            else:
                riadok = f"{riadok} {slovo}" if riadok else slovo
        if riadok:
            riadky.append(riadok)
    return riadky


def vhodny(t):
    return 25 <= len(t) <= 80 and any(ord(c) >= 0x80 for c in t) and "\\" not in t \
        and "$" not in t


def popisy_balikov(jazyk):
    """Lines of the translated package descriptions of a language, in their order."""
    r = []
    for subor in sorted(glob.glob(f"/var/lib/apt/lists/*_i18n_Translation-{jazyk}.*")):
        vystup = subprocess.run(["/usr/lib/apt/apt-helper", "cat-file", subor],
                                capture_output=True).stdout.decode("utf-8", "replace")
        odsek = []
        for l in vystup.split("\n") + [""]:
            if l.startswith(f"Description-{jazyk}:"):
                odsek = [l.split(":", 1)[1].strip(), ""]  # the short one, a line of its own
            elif l.startswith(" ") and odsek:
                odsek.append("" if l.strip() == "." else l.strip())
            elif odsek:
                for kus in "\n".join(odsek).split("\n\n"):
                    r += riadky_textu(kus.replace("\n", " "))
                odsek = []
    return [t for t in r if vhodny(t)]


def sablony_debconf(jazyk):
    """Lines of the translated debconf templates of a language."""
    r = []
    try:
        with open("/var/cache/debconf/templates.dat", encoding="utf-8", errors="replace") as f:
            obsah = f.read()
    except OSError:
        return r
    vzor = re.compile(rf"^(?:Extended_description|Description|Choices)-{jazyk}\.utf-8: (.*)$",
                      re.M | re.I)
    for m in vzor.finditer(obsah):
        for kus in m.group(1).split("\\n\\n"):
            r += riadky_textu(kus.replace("\\n", " "))
    return [t for t in r if vhodny(t)]


def vyvojove(jazyk):
    """The development set's lines of a language: package descriptions, debconf templates."""
    return popisy_balikov(jazyk) + sablony_debconf(jazyk)


def uchardet_iconv(meno):
    u_kod = subprocess.run(["uchardet", meno], capture_output=True, text=True).stdout.strip()
    if u_kod in ("unknown", "ASCII", ""):
        return None
    r = subprocess.run(["iconv", "-f", u_kod, "-t", "UTF-8", meno], capture_output=True)
    return r.stdout if r.returncode == 0 else None


def bajty_v(utf8, stranka):
    """The sample in a page, None where the page cannot hold it."""
    try:
        return utf8.encode(stranka.lower().replace("mac-centraleurope", "mac-latin2")
                           .replace("macintosh", "mac-roman"))
    except (UnicodeEncodeError, LookupError):
        return None


# A multi-byte UTF-8 sequence, as bytes.
UTF8_ZNAK = re.compile(rb"[\xC2-\xDF][\x80-\xBF]|\xE0[\xA0-\xBF][\x80-\xBF]"
                       rb"|[\xE1-\xEC\xEE\xEF][\x80-\xBF]{2}|\xED[\x80-\x9F][\x80-\xBF]"
                       rb"|\xF0[\x90-\xBF][\x80-\xBF]{2}|[\xF1-\xF3][\x80-\xBF]{3}"
                       rb"|\xF4[\x80-\x8F][\x80-\xBF]{2}")


def pokazeny(utf8):
    """Whether a catalog's own text is garbled, so that no screen can show what it says: it
    holds C1 controls (a windows-125x file's bytes taken for Latin-1, as in `\x9eeli` for
    `želi`), or UTF-8 taken for windows-1252 once too often (`geÃ¯nstalleerd`), whose bytes
    in a Western page are the UTF-8 of the letter meant, which a screen rightly draws."""
    if any(0x80 <= ord(c) <= 0x9F for c in utf8):
        return True
    bajty = utf8.encode("cp1252", "replace")
    return any(unicodedata.category(m.group().decode())[0] == "L"
               for m in UTF8_ZNAK.finditer(bajty))


def vzorky(arg, adresar):
    """Every sample written to a file of its own: (family, language, lines, page, its text,
    its bytes, the file's name); and how many were left out as garbled."""
    nahoda = random.Random(arg.seed)
    if arg.zdroj == "locale":
        def zdroj(jazyk):
            return preklady(jazyk, arg.koren)
    else:
        zdroj = vyvojove
    pripady = []
    pokazene = 0
    for rodina, (jazyky, stranky) in RODINY.items():
        if arg.rodina and rodina != arg.rodina:
            continue
        for jazyk in jazyky:
            vety = zdroj(jazyk)
            if len(vety) < 8:
                continue
            for riadkov in (1, 4):
                for _ in range(arg.vzoriek):
                    od = nahoda.randrange(len(vety) - riadkov)
                    utf8 = "".join(v + "\n" for v in vety[od:od + riadkov])
                    for stranka in stranky:
                        bajty = bajty_v(utf8, stranka)
                        if bajty is None:
                            continue
                        if pokazeny(utf8):
                            pokazene += 1
                            continue
                        meno = os.path.join(adresar, f"{len(pripady)}.txt")
                        with open(meno, "wb") as f:
                            f.write(bajty)
                        pripady.append((rodina, jazyk, riadkov, stranka, utf8, bajty, meno))
    return pripady, pokazene


def posudky(posud, mena):
    """prezerac_posud's lines for the files, 500 a run."""
    nase = []
    for i in range(0, len(mena), 500):
        nase += subprocess.run([posud] + mena[i:i + 500], capture_output=True,
                               text=True).stdout.splitlines()
    return nase


class Vysledky:
    def __init__(self, vsetky):
        self.vsetky = vsetky
        self.rodiny = collections.defaultdict(lambda: [0] * 7)  # n, right, as is, wrong x2
        self.podrobne = collections.defaultdict(lambda: [0, 0])
        self.zle = []
        self.znacky = 0
        self.nejasne = []

    def pridaj(self, pripad, kod, o, u):
        rodina, jazyk, riadkov, stranka, utf8, bajty, _ = pripad
        spravne = utf8.encode()
        v = self.rodiny[(rodina, riadkov)]
        v[0] += 1
        v[1 if o == spravne else 2 if o == bajty else 3] += 1
        if u is None:
            v[5] += 1
        else:
            v[4 if u == spravne else 5 if u == bajty else 6] += 1
        if o != spravne and o != bajty:
            # A screen that draws the text's own letters but for a mark where the page reads
            # one odd byte: wrong all the same, and counted apart.
            t = o.decode("utf-8", "replace")
            znacka = "\ufffd" in t and len(t) == len(utf8) and all(
                a == b or a == "\ufffd" for a, b in zip(t, utf8))
            self.znacky += znacka
            self.zle.append(f"{jazyk} {stranka} as {kod}{' [a mark]' if znacka else ''}: {t!r}")
        elif o == bajty and self.vsetky:
            self.nejasne.append(f"{jazyk} {stranka} {riadkov}: {utf8!r}")
        if jazyk in ("sk", "cs") and riadkov == 1:
            self.podrobne[(jazyk, stranka)][0] += 1
            self.podrobne[(jazyk, stranka)][1] += o == spravne

    def vypis(self):
        print(f"{'family':18} lines samples | prezerac right/as is/wrong"
              " | uchardet right/as is/wrong")
        for (rodina, riadkov), v in self.rodiny.items():
            print(f"{rodina:18} {riadkov:5} {v[0]:7} | {v[1]:5} {v[2]:5} {v[3]:5}"
                  f"              | {v[4]:5} {v[5]:5} {v[6]:5}")
        print("Slovak and Czech single lines, right of each page:")
        for (jazyk, stranka), (n, s) in sorted(self.podrobne.items()):
            print(f"  {jazyk} {stranka}: {s} of {n}")
        print(f"wrong letters: {len(self.zle)}, of which right but for a mark: {self.znacky}")
        for z in self.zle if self.vsetky else self.zle[:40]:
            print("  " + z)
        if self.vsetky:
            print(f"as is: {len(self.nejasne)}")
            for z in self.nejasne:
                print("  " + z)


def main():
    a = argparse.ArgumentParser()
    a.add_argument("posud", help="the built prezerac_posud")
    a.add_argument("--zdroj", choices=("locale", "vyvoj"), default="locale",
                   help="locale: the held-out set; vyvoj: the development set")
    a.add_argument("--koren", default="/usr/share/locale",
                   help="where `locale` reads the catalogs: another tree of them (for example"
                   " packages unpacked elsewhere) is a second development set")
    a.add_argument("--seed", type=int, default=30)
    a.add_argument("--vzoriek", type=int, default=20, help="samples a language and length")
    a.add_argument("--bez-uchardet", action="store_true", help="prezerac only, faster")
    a.add_argument("--rodina", help="one family only")
    a.add_argument("--vsetky-zle", action="store_true", help="every wrong sample and as is")
    arg = a.parse_args()
    held_out = os.path.realpath(arg.koren) == "/usr/share/locale"
    if arg.zdroj == "locale" and held_out and arg.seed in SPENT_SEEDS:
        print(f"note: the held-out samples of seed {arg.seed} have been seen before",
              file=sys.stderr)
    vysledky = Vysledky(arg.vsetky_zle)
    with tempfile.TemporaryDirectory() as adresar:
        pripady, pokazene = vzorky(arg, adresar)
        for pripad, riadok in zip(pripady, posudky(arg.posud, [p[-1] for p in pripady])):
            kod, hexa = riadok.split("\t")
            u = None if arg.bez_uchardet else uchardet_iconv(pripad[-1])
            vysledky.pridaj(pripad, kod, bytes.fromhex(hexa), u)
    vysledky.vypis()
    print(f"left out, the catalog's own text garbled: {pokazene} samples")


if __name__ == "__main__":
    main()
