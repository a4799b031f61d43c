#!/usr/bin/env python3
"""Learns what each language looks like to prezerac's encoding judgement and writes the tables
of src/tabulky/: for every language, the letters it writes beyond ASCII and the quantised
log-probability of each letter following another (a word's edge and a digit count as letters);
the words some languages' running text writes; every single-byte page's characters as iconv
reads them; the fold of capitals to small letters and the hash the words are written with.

The text comes from Debian packages, fetched with apt-get download and unpacked, never
installed and never read from the host's own files (see tools/zdroje_jazykov.md): hunspell
dictionaries expanded into their inflected forms with unmunch, fortunes, translated manual
pages, the strings of Firefox's and LibreOffice's language packs, and for Walloon the catalogs
of desktop programs. tools/zdroje_jazykov.tsv, the manifest, names each package's version and
the SHA-256 of its .deb: a run fetches those versions and stops where a checksum differs. The
program translations under /usr/share/locale are never read here: the evaluation draws its
held-out samples from them; nor is its development set (the translated package descriptions and
debconf templates).

    apt-get install hunspell-tools gettext
    python3 tools/jazyky_gen.py              # every language, the manifest's versions
    python3 tools/jazyky_gen.py sk cs        # these languages; the others stay as they are
    python3 tools/jazyky_gen.py --obnov      # the versions apt serves now, recorded
    python3 tools/jazyky_gen.py --stranky    # the pages and the fold alone (no sources)

The same manifest gives the same files byte for byte. JAZYKY_BALIKY names where packages are
unpacked (a temporary folder by default), JAZYKY_CACHE a folder that keeps each language's words
between runs.
"""

import collections
import glob
import gzip
import hashlib
import math
import os
import pickle
import re
import subprocess
import sys
import tempfile
import unicodedata
import zipfile

KOREN = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# Every file this script writes is in a folder of its own.
GENEROVANE = os.path.join(KOREN, "src", "tabulky")

# code, family, hunspell dictionary, fortune directories, manual page directory, script, and
# the letters beyond ASCII its spelling has (the text adds any others it uses often)
JAZYKY = [
    ("sk", "stredna", "sk_SK", [], None, "latin", "áäčďéíĺľňóôŕšťúýž"),

    ("cs", "stredna", "cs_CZ", ["cs"], "cs", "latin", "áčďéěíňóřšťúůýž"),

    ("pl", "stredna", "pl_PL", ["pl"], "pl", "latin", "ąćęłńóśźż"),

    ("hu", "stredna", "hu_HU", [], "hu", "latin", "áéíóöőúüű"),

    ("sl", "stredna", "sl_SI", [], "sl", "latin", "čšž"),

    ("bs", "stredna", "bs_BA", [], None, "latin", "čćđšž"),
    ("hr", "stredna", "hr_HR", [], "hr", "latin", "čćđšž"),

    ("ro", "stredna", "ro_RO", [], "ro", "latin", "ăâîșțşţ"),

    ("de", "zapadna", "de_DE", ["de"], "de", "latin", "äöüß"),

    ("fr", "zapadna", "fr_FR", [], "fr", "latin", "àâæçéèêëîïôœùûüÿ"),

    ("es", "zapadna", "es_ES", ["es"], "es", "latin", "áéíñóúü"),

    ("it", "zapadna", "it_IT", ["it"], "it", "latin", "àèéìíîòóùú"),

    ("pt", "zapadna", "pt_PT", [], "pt", "latin", "áàâãçéêíóôõú"),

    ("nl", "zapadna", "nl_NL", [], "nl", "latin", "éëïóöü"),

    ("en", "zapadna", "en_US", [], None, "latin", ""),

    ("da", "zapadna", "da_DK", [], "da", "latin", "æøåé"),

    ("sv", "zapadna", "sv_SE", [], "sv", "latin", "åäöé"),

    ("nb", "zapadna", "nb_NO", [], None, "latin", "æøåéèêóòô"),

    ("is", "zapadna", "is_IS", [], None, "latin", "áðéíóúýþæö"),

    ("ca", "zapadna", "ca_ES", [], None, "latin", "àçèéíïòóúü"),

    ("sq", "zapadna", "sq_AL", [], None, "latin", "çë"),

    ("af", "zapadna", "af_ZA", [], None, "latin", "êëéèîïôûáóú"),
    ("eu", "zapadna", "eu_ES", [], None, "latin", "ñ"),
    ("br", "zapadna", "br_FR", [], None, "latin", "âêîôûùüñ"),
    ("oc", "zapadna", "oc_FR", [], None, "latin", "àáèéíïòóúüç"),
    ("ga", "zapadna", "ga_IE", [], None, "latin", "áéíóú"),
    ("fi", "zapadna", None, [], "fi", "latin", "äöå"),
    ("wa", "zapadna", None, [], None, "latin", "âåçèéêîôû"),

    ("et", "baltska", "et_EE", [], None, "latin", "äõöüšž"),

    ("lt", "baltska", "lt_LT", [], None, "latin", "ąčęėįšųūž"),

    ("lv", "baltska", "lv_LV", [], None, "latin", "āčēģīķļņšūž"),

    ("tr", "turecka", "tr_TR", [], "tr", "latin", "çğıöşüâîû"),

    ("ru", "cyrilika", "ru_RU", ["ru"], "ru", "cyrillic", "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"),

    ("uk", "cyrilika", "uk_UA", [], "uk", "cyrillic", "абвгґдеєжзиіїйклмнопрстуфхцчшщьюя"),

    ("bg", "cyrilika", "bg_BG", ["bg"], None, "cyrillic", "абвгдежзийклмнопрстуфхцчшщъьюя"),

    ("sr", "cyrilika", "sr_RS", [], "sr", "cyrillic", "абвгдђежзијклљмнњопрстћуфхцчџш"),

    ("be", "cyrilika", "be_BY", [], None, "cyrillic", "абвгдежзйклмнопрстуфхцчшыьэюяёіў"),
    ("mk", "cyrilika", None, [], "mk", "cyrillic", "абвгдѓежзѕијклљмнњопрстќуфхцчџш"),
    ("el", "grecka", "el_GR", [], "el", "greek", "αβγδεζηθικλμνξοπρσςτυφχψωάέήίόύώϊϋΐΰ"),

    ("he", "hebrejska", "he_IL", [], None, "hebrew", "אבגדהוזחטיכךלמםנןסעפףצץקרשת"),

    ("ar", "arabska", "ar", [], None, "arabic", "ءآأؤإئابةتثجحخدذرزسشصضطظعغفقكلمنهوىي"),
    ("fa", "arabska", "fa_IR", [], None, "arabic", "آابپتثجچحخدذرزژسشصضطظعغفقكگلمنوهيئ"),

]

# Languages whose other sources are a word list alone, where every form weighs the same, or
# little more (Greek's manual pages are a few), or manual pages alone, half of whose words are
# English (Finnish's, Danish's, Swedish's, Dutch's, Portuguese's; Italian's, with a few
# fortunes), whose tables then read English and technical words in any line better than that
# line's own language does: the strings of a language pack tell how often words and letters
# come in real sentences.
# Walloon has no dictionary, manual pages, fortunes nor Firefox pack in Debian: its text is the
# translations of desktop programs, whose packages are fetched and unpacked as the packs are
# (never any whose catalogs the judgement's checks draw from).
KATALOGY_JAZYKA = {"wa": [
    "mate-panel-common", "mate-control-center-common", "mate-session-manager",
    "mate-terminal-common", "mate-power-manager-common", "mate-utils-common",
    "mate-applets-common", "mozo", "mate-media-common", "mate-settings-daemon-common",
    "mate-screensaver-common", "mate-notification-daemon-common", "mate-polkit-common",
    "libmatekbd-common", "libmateweather-common", "mate-menus", "gucharmap",
    "gnome-system-tools", "libwnck-3-common", "evolution-common", "gnome-screenshot",
    "metacity-common", "gnome-panel-data", "gnome-applets-data", "pluma-common", "atril-common",
    "engrampa-common", "eom-common", "caja-common", "mate-desktop-common", "aisleriot",
    "gnome-mines", "gnome-sudoku", "gnome-robots", "gnome-klotski", "gnome-nibbles",
    "five-or-more", "four-in-a-row", "iagno", "lightsoff", "quadrapassel", "tali"]}

JAZYKOVE_BALIKY = {"sk": "firefox-esr-l10n-sk", "lt": "firefox-esr-l10n-lt",
                   "lv": "firefox-esr-l10n-lv", "et": "firefox-esr-l10n-et",
                   "he": "firefox-esr-l10n-he", "el": "firefox-esr-l10n-el",
                   "ca": "firefox-esr-l10n-ca", "oc": "firefox-esr-l10n-oc",
                   "br": "firefox-esr-l10n-br", "sq": "firefox-esr-l10n-sq",
                   "is": "firefox-esr-l10n-is", "nb": "firefox-esr-l10n-nb-no",
                   "af": "firefox-esr-l10n-af", "eu": "firefox-esr-l10n-eu",
                   "ga": "firefox-esr-l10n-ga-ie", "bs": "firefox-esr-l10n-bs",
                   "hr": "firefox-esr-l10n-hr", "sl": "firefox-esr-l10n-sl",
                   "bg": "firefox-esr-l10n-bg", "be": "firefox-esr-l10n-be",
                   "mk": "firefox-esr-l10n-mk", "fi": "firefox-esr-l10n-fi",
                   "it": "firefox-esr-l10n-it", "da": "firefox-esr-l10n-da",
                   "sv": "firefox-esr-l10n-sv-se", "nl": "firefox-esr-l10n-nl",
                   "pt": "firefox-esr-l10n-pt-pt", "tr": "firefox-esr-l10n-tr",
                   "ro": "firefox-esr-l10n-ro", "ar": "firefox-esr-l10n-ar",
                   "fa": "firefox-esr-l10n-fa"}
# Where they are fetched and unpacked.
BALIKY = os.environ.get("JAZYKY_BALIKY", os.path.join(tempfile.gettempdir(), "jazyky-baliky"))

# Every source is a Debian package fetched with apt-get download and unpacked, never what the
# host happens to have installed, so that a run reads the same text anywhere: the package that
# holds each language's dictionary, its fortunes, and its manual pages (a language's own
# manpages-* and the packages that ship its translated pages).
SLOVNIKY = {
    "sk": "hunspell-sk", "cs": "hunspell-cs", "pl": "hunspell-pl", "hu": "hunspell-hu",
    "sl": "hunspell-sl", "bs": "hunspell-bs", "hr": "hunspell-hr", "ro": "hunspell-ro",
    "de": "hunspell-de-de", "fr": "hunspell-fr-classical", "es": "hunspell-es",
    "it": "hunspell-it", "pt": "hunspell-pt-pt", "nl": "hunspell-nl", "en": "hunspell-en-us",
    "da": "hunspell-da", "sv": "hunspell-sv", "nb": "hunspell-no", "is": "hunspell-is",
    "ca": "hunspell-ca", "sq": "myspell-sq", "af": "hunspell-af", "eu": "hunspell-eu",
    "br": "hunspell-br", "oc": "hunspell-oc", "ga": "myspell-ga", "et": "myspell-et",
    "lt": "hunspell-lt", "lv": "hunspell-lv", "tr": "hunspell-tr", "ru": "hunspell-ru",
    "uk": "hunspell-uk", "bg": "hunspell-bg", "sr": "hunspell-sr", "be": "hunspell-be",
    "el": "hunspell-el", "he": "hunspell-he", "ar": "hunspell-ar", "fa": "myspell-fa"}
FORTUNES_BALIKY = {"cs": "fortunes-cs", "pl": "fortunes-pl", "de": "fortunes-de",
                   "es": "fortunes-es", "it": "fortunes-it", "ru": "fortunes-ru",
                   "bg": "fortunes-bg"}
MANUALY_BALIKY = {
    "cs": ["manpages-cs", "passwd", "login"],
    "da": ["passwd", "login", "man-db", "vim-common", "vim-runtime", "psmisc", "xz-utils",
           "manpages-da"],
    "de": ["passwd", "login", "man-db", "dpkg-dev", "dpkg", "procps", "vim-common",
           "debianutils", "wine", "apt", "base-passwd", "locales", "psmisc", "xz-utils",
           "manpages-de", "fakeroot", "sensible-utils", "adduser", "net-tools"],
    "fi": ["passwd", "manpages-fi"],
    "fr": ["passwd", "login", "man-db", "dpkg-dev", "dpkg", "procps", "vim-common",
           "vim-runtime", "debianutils", "wine", "xxd", "apt", "base-passwd", "locales",
           "psmisc", "xz-utils", "fakeroot", "sensible-utils", "adduser", "net-tools",
           "manpages-fr"],
    "hu": ["passwd", "login", "dpkg", "manpages-hu"],
    "it": ["passwd", "login", "man-db", "dpkg-dev", "dpkg", "vim-common", "vim-runtime",
           "debianutils", "xxd", "apt", "manpages-it"],
    "pl": ["passwd", "login", "manpages-pl", "man-db", "dpkg-dev", "dpkg", "procps",
           "vim-common", "vim-runtime", "debianutils", "wine", "xxd", "apt", "base-passwd",
           "locales"],
    "ru": ["passwd", "login", "man-db", "vim-common", "vim-runtime", "xxd", "base-passwd",
           "psmisc", "manpages-ru", "libsemanage-common"],
    "sv": ["passwd", "login", "man-db", "dpkg-dev", "dpkg", "procps", "psmisc", "fakeroot",
           "manpages-sv"],
    "tr": ["passwd", "login", "man-db", "vim-common", "vim-runtime", "manpages-tr"],
    "uk": ["passwd", "login", "procps", "psmisc", "xz-utils", "manpages-uk"],
    "es": ["man-db", "dpkg-dev", "dpkg", "debianutils", "apt", "base-passwd", "locales",
           "fakeroot", "manpages-es"],
    "nl": ["man-db", "dpkg-dev", "dpkg", "apt", "fakeroot", "adduser", "manpages-nl"],
    "pt": ["man-db", "dpkg-dev", "dpkg", "debianutils", "apt", "fakeroot", "sensible-utils",
           "adduser"],
    "ro": ["man-db", "psmisc", "manpages-ro", "xz-utils"],
    "sr": ["man-db", "psmisc", "manpages-sr"],
    "sl": ["debianutils"], "hr": ["psmisc"], "mk": ["manpages-mk"], "el": ["manpages-el"]}

# Stems sampled from a dictionary (every k-th), and forms kept of what unmunch makes of them.
NAJVIAC_KMENOV = 40000
NAJVIAC_TVAROV = 600000
NAJVIAC_VYSTUPU = 10000000
NAJVIAC_SLOV_TEXTU = 2000000

# A letter beyond ASCII is the language's own when it is at least this share of its letters.
PODIEL_PISMENA = 1e-4

# A letter beyond ASCII that stands as a word of its own at least this share of the running
# text's words is a word of one letter (Italian's è, French's à, Norwegian's å, Russian's в);
# one that is seldom so (Croatian's č, Finnish's ä: a man page's table of letters) is none,
# whatever its pairs with a word's edge say.
PODIEL_SAMOSTATNEHO = 5e-4
# Running text too short to tell which letters stand alone (Walloon's) tells none.
NAJMENEJ_TEXTU_SAMOSTATNYCH = 30000

# Pairs never seen still get a little.
VYHLADENIE = 0.05
# log-probabilities are stored as -ln(p) * KROK, in a byte.
KROK = 8


def pismo(c):
    n = unicodedata.name(c, "")
    if n.startswith("LATIN"):
        return "latin"
    if n.startswith("CYRILLIC"):
        return "cyrillic"
    if n.startswith("GREEK"):
        return "greek"
    if n.startswith("HEBREW"):
        return "hebrew"
    if n.startswith("ARABIC"):
        return "arabic"
    return "ine"


# The fold, one for the tables and the program: each capital of the scripts the pages hold to
# its small letter, as the tables count it. Romanian's ș and ț become the ş and ţ its old pages
# write, so that a word is the same word in either; Turkish's İ becomes i (Unicode's lower()
# gives i with a combining dot, two characters); final sigma stays a letter of its own. The
# program folds with the table written from this (src/tabulky/pismena.cpp), never by rules of
# its own.
ROZSAHY_PISMEN = [(0x41, 0x5A), (0xC0, 0x24F), (0x370, 0x3FF), (0x400, 0x4FF), (0x600, 0x6FF)]
# Persian's yeh and keheh are Arabic's yeh and kaf in another form, and windows-1256, which has
# no Persian yeh, writes Persian with Arabic's: one letter each, whichever a file writes.
ZVLASTNE_MALE = {"İ": "i", "Ș": "ş", "ș": "ş", "Ț": "ţ", "ț": "ţ", "ی": "ي", "ک": "ك"}


def male_podla_pravidla(c):
    if c in ZVLASTNE_MALE:
        return ZVLASTNE_MALE[c]
    m = c.lower()
    return m if len(m) == 1 else c


MALE = {chr(k): male_podla_pravidla(chr(k)) for a, b in ROZSAHY_PISMEN for k in range(a, b + 1)
        if male_podla_pravidla(chr(k)) != chr(k)}


def male(c):
    return MALE.get(c, c)


def kodovanie_aff(aff):
    with open(aff, "rb") as f:
        for riadok in f:
            if riadok.startswith(b"SET "):
                meno = riadok.split()[1].decode("ascii", "replace")
                return {"microsoft-cp1251": "cp1251", "ISO8859-15": "iso8859-15"}.get(meno, meno)
    # No SET line: hunspell's default is ISO-8859-1, but a dictionary whose words are valid
    # UTF-8 (Arabic's) is written in UTF-8.
    try:
        with open(aff[:-4] + ".dic", "rb") as f:
            f.read().decode("utf-8")
        return "utf-8"
    except (OSError, UnicodeDecodeError):
        return "iso8859-1"


def tvary(kmene, aff):
    """What unmunch makes of the stems, and whether it ended before NAJVIAC_VYSTUPU lines."""
    with tempfile.NamedTemporaryFile("wb", suffix=".dic", delete=False) as t:
        t.write(str(len(kmene)).encode() + b"\n" + b"\n".join(kmene) + b"\n")
        meno_t = t.name
    riadky_von = []
    try:
        with subprocess.Popen(["unmunch", meno_t, aff], stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL) as proces:
            for riadok in proces.stdout:
                riadky_von.append(riadok)
                if len(riadky_von) >= NAJVIAC_VYSTUPU:
                    proces.kill()
                    return riadky_von, False
    finally:
        os.unlink(meno_t)
    return riadky_von, True


def subory_slovnika(meno):
    """The .dic and .aff files of a dictionary, from its unpacked package."""
    kod = next(j[0] for j in JAZYKY if j[2] == meno)
    koren = rozbaleny(SLOVNIKY[kod])
    for d in ("usr/share/hunspell", "usr/share/myspell/dicts", "usr/share/myspell"):
        dic = os.path.join(koren, d, meno + ".dic")
        if os.path.exists(dic) and not os.path.islink(dic):
            return dic, dic[:-4] + ".aff"
    najdene = sorted(glob.glob(os.path.join(koren, "**", meno + ".dic"), recursive=True))
    return najdene[0], najdene[0][:-4] + ".aff"


def slova_slovnika(meno):
    """The inflected forms of a sample of the dictionary's stems."""
    dic, aff = subory_slovnika(meno)
    with open(dic, "rb") as f:
        riadky = f.read().split(b"\n")[1:]
    riadky = [r for r in riadky if r.strip() and not r.startswith(b"\t")]
    krok = max(1, len(riadky) // NAJVIAC_KMENOV)
    while True:
        vyber = riadky[::krok]
        riadky_von, uplne = tvary(vyber, aff)
        # Some affix files make millions of forms of a few stems: then fewer stems, spread
        # over the whole dictionary as before, rather than the first ones alone.
        if uplne:
            break
        krok *= 2
    slova = b"".join(riadky_von).decode(kodovanie_aff(aff), "replace").split("\n")
    slova = [s.split("/")[0].strip() for s in slova if s.strip()]
    krok = max(1, len(slova) // NAJVIAC_TVAROV)
    return slova[::krok], len(vyber)


def bez_groffu(text):
    r = []
    for riadok in text.split("\n"):
        if riadok.startswith(".\\\"") or riadok.startswith("'\\\""):
            continue
        if riadok.startswith("."):
            # A macro's arguments are text too (.SH NAME, .B word).
            casti = riadok.split(None, 1)
            if len(casti) < 2 or not re.match(r"\.(SH|SS|B|I|BI|BR|IB|IR|RB|RI|TP|IP)\b", riadok):
                continue
            riadok = casti[1]
        riadok = re.sub(r"\\f(\[[^]]*\]|\(..|.)", "", riadok)
        riadok = re.sub(r"\\\(..|\\\[[^]]*\]|\\[-&e|^ ]", " ", riadok)
        riadok = re.sub(r"\\.", "", riadok)
        r.append(riadok)
    return "\n".join(r)


# The packages a run read, with their versions and the checksums of their .deb files: a run
# fetches these very versions and stops where one differs; --obnov takes what apt serves now
# and records it.
MANIFEST = os.path.join(KOREN, "tools", "zdroje_jazykov.tsv")


def nacitaj_manifest():
    manifest = {}
    if os.path.exists(MANIFEST):
        with open(MANIFEST, encoding="utf-8") as f:
            for riadok in f:
                if riadok.strip() and not riadok.startswith("#"):
                    balik, verzia, sha = riadok.split()
                    manifest[balik] = (verzia, sha)
    return manifest


def zapis_manifest(manifest):
    with open(MANIFEST, "w", encoding="utf-8") as f:
        f.write("# Written by tools/jazyky_gen.py: every package its tables were made from, its "
                "version\n# and the SHA-256 of its .deb (package, version, sha256).\n")
        for balik in sorted(manifest):
            f.write(f"{balik}\t{manifest[balik][0]}\t{manifest[balik][1]}\n")


MANIFEST_BALIKOV = nacitaj_manifest()
OBNOV = False  # --obnov: the versions apt serves now, not the manifest's


def sha256(cesta):
    with open(cesta, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def rozbaleny(balik):
    """The directory the package is unpacked in, fetched with apt-get download first, in the
    manifest's version (and checked against its checksum)."""
    ciel = os.path.join(BALIKY, balik)
    if os.path.isdir(ciel):
        return ciel
    os.makedirs(BALIKY, exist_ok=True)
    zapisane = MANIFEST_BALIKOV.get(balik)
    pozadovany = balik if OBNOV or zapisane is None else f"{balik}={zapisane[0]}"
    for stary in glob.glob(os.path.join(BALIKY, balik + "_*.deb")):
        os.unlink(stary)
    subprocess.run(["apt-get", "download", pozadovany], cwd=BALIKY, check=True,
                   capture_output=True)
    deb = glob.glob(os.path.join(BALIKY, balik + "_*.deb"))[0]
    verzia = subprocess.run(["dpkg-deb", "-f", deb, "Version"], capture_output=True, text=True,
                            check=True).stdout.strip()
    kontrola = sha256(deb)
    if not OBNOV and zapisane is not None and zapisane != (verzia, kontrola):
        sys.exit(f"{balik}: {verzia} {kontrola} is not the manifest's {zapisane}; "
                 "run with --obnov to take it")
    MANIFEST_BALIKOV[balik] = (verzia, kontrola)
    subprocess.run(["dpkg-deb", "-x", deb, ciel], check=True)
    return ciel


def retazce_balika(balik):
    """The translated strings of a language pack: the values of its .ftl and .properties
    files, one a line."""
    retazce = []
    for xpi in sorted(glob.glob(os.path.join(rozbaleny(balik), "**", "*.xpi"), recursive=True)):
        with zipfile.ZipFile(xpi) as z:
            for meno in sorted(z.namelist()):
                if not meno.endswith((".ftl", ".properties")):
                    continue
                for riadok in z.read(meno).decode("utf-8", "replace").split("\n"):
                    if riadok.lstrip().startswith("#"):
                        continue
                    m = re.match(r"^\s*\.?[-\w.]+\s*=\s*(.+)$", riadok)
                    if m:
                        # Placeables and markup are no words of the language.
                        retazce.append(re.sub(r"\{[^}]*\}|<[^>]*>|%\S+", " ", m.group(1)))
    return "\n".join(retazce)


def texty(jazyk):
    """Running text: fortunes, manual pages and a language pack's strings, and the files it
    came from."""
    kod, _, _, fortunes, man, _, _ = jazyk
    subory = []
    for d in fortunes:
        cesta = os.path.join(rozbaleny(FORTUNES_BALIKY[kod]), "usr/share/games/fortunes", d)
        for s in sorted(glob.glob(os.path.join(cesta, "*"))):
            if os.path.isfile(s) and not s.endswith(".dat") and not os.path.islink(s):
                if s.endswith(".u8") or not os.path.exists(s + ".u8"):
                    subory.append(s)
    if man:
        for balik in MANUALY_BALIKY.get(kod, []):
            subory += sorted(s for s in glob.glob(os.path.join(
                rozbaleny(balik), "usr/share/man", man, "man*", "*.gz")) if not os.path.islink(s))
    text = []
    for s in subory:
        try:
            data = gzip.open(s).read() if s.endswith(".gz") else open(s, "rb").read()
        except OSError:
            continue
        t = data.decode("utf-8", "replace")
        text.append(bez_groffu(t) if s.endswith(".gz") else t)
    if kod in JAZYKOVE_BALIKY:
        text.append(retazce_balika(JAZYKOVE_BALIKY[kod]))
        subory.append(JAZYKOVE_BALIKY[kod])
    for balik in KATALOGY_JAZYKA.get(kod, []):
        text.append(retazce_katalogov(balik, kod))
        subory.append(balik)
    return "\n".join(text), len(subory)


def sekvencie(slova_alebo_text, je_text):
    """Lowercased runs: a word's letters, digits as '0', anything else an edge."""
    if je_text:
        casti = re.split(r"(\w+)", slova_alebo_text)
        for c in casti[1::2]:
            yield c
    else:
        for s in slova_alebo_text:
            yield s


def pocitaj(zdroj, abeceda, jazyk_pismo, pocty, pismena):
    """Counts pairs over symbols: 0 an edge, 1 a digit, 2 a letter the language does not have,
    3... its letters (index in abeceda). With abeceda None, counts letters only."""
    n = 0
    for slovo in zdroj:
        slovo = "".join(male(c) for c in slovo)
        n += 1
        if abeceda is None:
            for c in slovo:
                if c.isalpha():
                    pismena[c] += 1
            continue
        predosly = 0
        for c in slovo:
            if c.isdigit():
                s = 1
            elif c.isalpha():
                s = abeceda.get(c, 2)
            else:
                s = 0
            if s == 0 and predosly == 0:
                continue
            pocty[predosly][s] += 1
            predosly = s
        if predosly != 0:
            pocty[predosly][0] += 1
    return n


def zdroje_jazyka(jazyk, zaznam):
    """The words of the language's sources; kept in JAZYKY_CACHE, where it is set, for the
    next run."""
    cache = os.environ.get("JAZYKY_CACHE")
    if cache:
        cesta = os.path.join(cache, jazyk[0] + ".pickle")
        if os.path.exists(cesta):
            with open(cesta, "rb") as f:
                zdroje, z = pickle.load(f)
            zaznam += z
            return zdroje
    z = []
    zdroje = nacitaj_zdroje(jazyk, z)
    zaznam += z
    if cache:
        os.makedirs(cache, exist_ok=True)
        with open(cesta, "wb") as f:
            pickle.dump((zdroje, z), f)
    return zdroje


def nacitaj_zdroje(jazyk, zaznam):
    kod, rodina, dic, _, _, jazyk_pismo, pravopis = jazyk
    zdroje = []
    if dic:
        slova, kmenov = slova_slovnika(dic)
        zdroje.append(("slovnik", slova))
        zaznam.append(f"{kod}: {kmenov} stems of hunspell {dic} expanded by unmunch into "
                      f"{len(slova)} forms")
    text, suborov = texty(jazyk)
    if text:
        slova = re.findall(r"\w+", text)[:NAJVIAC_SLOV_TEXTU]
        zdroje.append(("text", slova))
        zaznam.append(f"{kod}: {len(slova)} words of running text from {suborov} files")
    return zdroje


def nauc(jazyk, zaznam):
    kod, rodina, dic, _, _, jazyk_pismo, pravopis = jazyk
    zdroje = zdroje_jazyka(jazyk, zaznam)
    # Which letters beyond ASCII the language has: enough of its letters, in its own script.
    pismena = collections.Counter()
    for _, z in zdroje:
        pocitaj(z, None, jazyk_pismo, None, pismena)
    spolu = sum(pismena.values())
    vlastne = sorted(set(pravopis) | set(
        c for c, p in pismena.items()
        if ord(c) >= 0x80 and pismo(c) == jazyk_pismo and p >= PODIEL_PISMENA * spolu
        and unicodedata.category(c) != "Lm"
        and c.lower() == c))
    # a-z are symbols of every language: Latin words in Cyrillic text are still words, and
    # their letters follow each other as they do.
    zakladne = [chr(c) for c in range(ord("a"), ord("z") + 1)]
    abeceda_zoznam = zakladne + vlastne
    abeceda = {c: 3 + i for i, c in enumerate(abeceda_zoznam)}
    v = 3 + len(abeceda_zoznam)
    # Each kind of source weighs the same: the dictionaries know the words, the text how often.
    spolu_pocty = [[0.0] * v for _ in range(v)]
    for _, z in zdroje:
        pocty = [[0] * v for _ in range(v)]
        pocitaj(z, abeceda, jazyk_pismo, pocty, None)
        celkom = sum(map(sum, pocty)) or 1
        for a in range(v):
            for b in range(v):
                spolu_pocty[a][b] += pocty[a][b] / celkom / len(zdroje)
    # The letters of words of one letter, from running text alone: a dictionary lists a word
    # once, whatever its share. None where the language has too little running text.
    samostatne = None
    for druh, z in zdroje:
        if druh == "text" and len(z) >= NAJMENEJ_TEXTU_SAMOSTATNYCH:
            pocty = collections.Counter(male(x) for x in z if len(x) == 1)
            samostatne = "".join(c for c in vlastne if pocty[c] >= PODIEL_SAMOSTATNEHO * len(z))
    tabulka = []
    for a in range(v):
        riadok = sum(spolu_pocty[a])
        for b in range(v):
            # Counts are shares of about a million pairs: smoothing as for such counts.
            p = (spolu_pocty[a][b] * 1e6 + VYHLADENIE) / (riadok * 1e6 + VYHLADENIE * v)
            tabulka.append(min(255, round(-math.log(p) * KROK)))
    return "".join(vlastne), v, tabulka, samostatne


def licencia(balik, slovnik=None):
    """The licence of the package's stanza for the dictionary (or for all its files)."""
    cesta = os.path.join(rozbaleny(balik), "usr/share/doc", balik, "copyright")
    try:
        text = open(cesta, encoding="utf-8", errors="replace").read()
    except OSError:
        return "see the package's copyright file"
    stanzy = [s for s in re.split(r"\n\s*\n", text) if re.search(r"^Files:", s, re.M)]
    vhodne = [s for s in stanzy if slovnik and re.search(rf"^Files:.*/{slovnik}/", s, re.M)]
    vhodne = vhodne or [s for s in stanzy if re.search(r"^Files:\s*\*\s*$", s, re.M)]
    for s in vhodne:
        m = re.search(r"^License:\s*(.+)$", s, re.M)
        if m:
            return m.group(1).strip()
    m = re.search(r"^License:\s*(.+)$", text, re.M)
    if m:
        return m.group(1).strip()
    # A copyright file of the older, free form: what it says in words.
    slovami = [("public domain", "public domain"), ("Lesser General Public", "LGPL"),
               ("Library General Public", "LGPL"), ("GNU General Public", "GPL"),
               ("BSD", "BSD"), ("Creative Commons", "Creative Commons"),
               ("Mozilla Public", "MPL")]
    najdene = [meno for fraza, meno in slovami if fraza.lower() in text.lower()]
    if najdene:
        return ", ".join(najdene) + " (named in its free-form copyright file)"
    return "see the package's copyright file"


def baliky_jazyka(jazyk, baliky, slovniky):
    """Notes in `baliky` the packages the language's text came from (and in `slovniky` the
    dictionary of a package)."""
    kod = jazyk[0]
    zoznam = []
    if jazyk[2]:
        zoznam.append(SLOVNIKY[kod])
        slovniky[SLOVNIKY[kod]] = jazyk[2]
    if jazyk[3]:
        zoznam.append(FORTUNES_BALIKY[kod])
    if kod in JAZYKOVE_BALIKY:
        zoznam.append(JAZYKOVE_BALIKY[kod])
    zoznam += KATALOGY_JAZYKA.get(kod, [])
    if kod in BALIKY_SLOV:
        zoznam.append(BALIKY_SLOV[kod])
    if jazyk[4]:
        zoznam += MANUALY_BALIKY.get(kod, [])
    for b in zoznam:
        baliky.setdefault(b, set()).add(kod)


def zapis_tabulky(vystup):
    with open(os.path.join(GENEROVANE, "jazyky.cpp"), "w", encoding="utf-8") as f:
        f.write("// Generated by tools/jazyky_gen.py from the sources in tools/zdroje_jazykov.md; "
                "do not edit.\n// Each table holds -ln(p) * %d of a symbol following another, "
                "row by row: a word's edge,\n// a digit, a letter the language does not have, "
                "a-z, then its own letters.\n\n" % KROK)
        f.write('#include "jazyky.h"\n\n#include <iterator>\n\nnamespace {\n\n// clang-format off\n')
        for (kod, *_), _, v, tabulka, _ in vystup:
            f.write(f"const unsigned char t_{kod}[{v * v}] = {{\n")
            for i in range(0, len(tabulka), 24):
                f.write(",".join(str(x) for x in tabulka[i:i + 24]) + ",\n")
            f.write("};\n")
        f.write("// clang-format on\n\n} // namespace\n\nconst tabulka_jazyka tabulky_jazykov[] = {\n")
        for jazyk, abeceda, v, _, samostatne in vystup:
            kod, rodina = jazyk[0], jazyk[1]
            s = "nullptr" if samostatne is None else f'"{samostatne}"'
            f.write(f'    {{ "{kod}", rodina_jazyka::{rodina}, "{abeceda}", {v}, t_{kod}, {s} }},\n')
        f.write("};\n\nconst std::size_t pocet_jazykov = std::size(tabulky_jazykov);\n")


# Some languages know their words too: the words of their running text that have letters
# beyond ASCII, which tell close pages apart where letter pairs cannot. The program's own
# language and its neighbour (ISO-8859-2's už, windows-1250's uľ), and the languages whose
# pages read as theirs alike (Turkish's kullanıcı as Czech's kullanýcý, Hebrew's letters as
# Cyrillic or Greek small ones, German's öffnen of Mac Roman as IBM850's Üffnen, whose ü
# before f reads as well, and the Baltic languages' letters on the bytes of a Central European
# page's: Estonian's kõik as windows-1250's kőik; Danish's relæ of IBM850 as Mac Roman's
# Albanian relë).
JAZYKY_SO_SLOVAMI = ("sk", "cs", "tr", "he", "de", "et", "lt", "lv", "da")
# And the strings of an office suite's language pack (fetched and unpacked as the language
# packs above), for more of the words such a user's files hold; the letter pairs do not learn
# from them.
BALIKY_SLOV = {"sk": "libreoffice-l10n-sk", "cs": "libreoffice-l10n-cs",
               "tr": "libreoffice-l10n-tr", "he": "libreoffice-l10n-he",
               "et": "libreoffice-l10n-et", "lt": "libreoffice-l10n-lt",
               "lv": "libreoffice-l10n-lv", "da": "libreoffice-l10n-da"}


# FNV-1a's start and its prime: src/jazyky.h computes the same (a test checks PRIKLADY_HASU).
HASH_ZACIATOK = 2166136261
HASH_NASOBOK = 16777619


def hash_slova(slovo):
    """FNV-1a over the code points of the word's small letters."""
    h = HASH_ZACIATOK
    for c in slovo:
        h = ((h ^ ord(male(c))) * HASH_NASOBOK) & 0xFFFFFFFF
    return h


def retazce_katalogov(balik, jazyk=None):
    """The translated strings of the message catalogs a package ships (of one language, where
    `jazyk` names it), one a line."""
    retazce = []
    vzor = os.path.join("**", jazyk, "LC_MESSAGES", "*.mo") if jazyk else os.path.join("**", "*.mo")
    for mo in sorted(glob.glob(os.path.join(rozbaleny(balik), vzor), recursive=True)):
        po = subprocess.run(["msgunfmt", mo], capture_output=True, check=True).stdout
        retazce += re.findall(r'^msgstr(?:\[\d+\])? "(.*)"$', po.decode("utf-8", "replace"), re.M)
    # A tilde marks the key of a menu inside a word (Upr~aviť); placeholders, markup and
    # escapes are no words of the language.
    text = "\n".join(retazce).replace("~", "")
    return re.sub(r"%\w*|\$\([^)]*\)|\$\w+\$|<[^>]*>|\{[^}]*\}|\\[nt]", " ", text)


def slova_jazyka(jazyk, zaznam):
    """The sorted hashes of the words of the language's running text with letters beyond
    ASCII."""
    zdroje = dict(zdroje_jazyka(jazyk, []))
    text = zdroje.get("text", [])
    if jazyk[0] in BALIKY_SLOV:
        text = text + re.findall(r"\w+", retazce_katalogov(BALIKY_SLOV[jazyk[0]]))
    # A letter alone is an abbreviation (č. for číslo) more often than a word, and any page
    # makes one of a foreign letter (Italian's è as č).
    slova = {"".join(male(c) for c in w) for w in text
             if len(w) > 1 and any(ord(c) >= 0x80 for c in w) and w.isalpha()}
    zaznam.append(f"{jazyk[0]}: {len(slova)} words with letters beyond ASCII from its running "
                  f"text and {BALIKY_SLOV.get(jazyk[0], 'no')} strings, as hashes")
    return sorted({hash_slova(w) for w in slova})


def zacni_generovany(f, popis):
    """The head of a generated source: whence it comes, what it holds, up to its arrays."""
    f.write("// Generated by tools/jazyky_gen.py from the sources in tools/zdroje_jazykov.md; "
            "do not edit.\n" + popis + "\n\n")
    f.write('#include "jazyky.h"\n\n#include <iterator>\n\nnamespace {\n\n// clang-format off\n')


def zapis_pole(f, typ, meno, hodnoty, na_riadok, tvar):
    f.write(f"const std::{typ} {meno}[{len(hodnoty)}] = {{\n")
    for i in range(0, len(hodnoty), na_riadok):
        f.write(",".join(tvar(x) for x in hodnoty[i:i + na_riadok]) + ",\n")
    f.write("};\n")


def zapis_slov(slova):
    with open(os.path.join(GENEROVANE, "slova.cpp"), "w", encoding="utf-8") as f:
        zacni_generovany(f, "// The words of some languages' running text that have letters "
                         "beyond ASCII, as the hashes\n// of their small letters (hash_slova), "
                         "sorted.")
        for kod, hase in slova:
            zapis_pole(f, "uint32_t", f"s_{kod}", hase, 8, lambda x: f"0x{x:08x}")
        f.write("// clang-format on\n\n} // namespace\n\nconst slova_jazyka slova_jazykov[] = {\n")
        for kod, _ in slova:
            f.write(f'    {{ "{kod}", s_{kod}, std::size(s_{kod}) }},\n')
        f.write("};\n\nconst std::size_t pocet_slov_jazykov = std::size(slova_jazykov);\n")


# ISO-8859-2's ž is windows-1250's ľ, one byte for both, and a Slovak line whose only such
# letter is that one reads alike in either page: every form of the dictionary with one of the
# two, and with none of the letters that tell the pages apart by themselves (š, ť: C1 controls
# or ą and » in the other page), says which reading writes a word. So do the forms with the
# rarer letters a Western page's are read as in windows-1250 (à as ŕ, å as ĺ, ï as ď, ò as ň).
# All of them, not a sample: any word may be the only one in a line.
TVARY_DVOJIC = {"sk": ("sk_SK", "žľ", "šť", "ĺŕďň")}
# hash_slova's top bits choose a bucket, its low 16 bits are what the bucket holds.
BITY_PRIEHRADKY = 12


def tvary_dvojic(kod, zaznam):
    """Every form of the language's dictionary with exactly one of the pair's letters and
    none of the deciding ones, as (bucket starts, sorted low bits)."""
    meno, dvojica, rozhodne, vzacne = TVARY_DVOJIC[kod]
    dic, aff = subory_slovnika(meno)
    von = subprocess.run(["unmunch", dic, aff],
                         capture_output=True, check=True).stdout
    tvary = {"".join(male(c) for c in t.split("/")[0].strip())
             for t in von.decode(kodovanie_aff(aff), "replace").split("\n")}
    vybrane = sorted(t for t in tvary if t.isalpha()
                     and ((sum(c in t for c in dvojica) == 1 and not any(c in t for c in rozhodne))
                          or any(c in t for c in vzacne)))
    posun = 32 - BITY_PRIEHRADKY
    odtlacky = sorted({(hash_slova(t) >> posun, hash_slova(t) & 0xFFFF) for t in vybrane})
    zaciatky = [0] * ((1 << BITY_PRIEHRADKY) + 1)
    for p, _ in odtlacky:
        zaciatky[p + 1] += 1
    for i in range(1, len(zaciatky)):
        zaciatky[i] += zaciatky[i - 1]
    zaznam.append(f"{kod}: {len(vybrane)} forms of hunspell {meno} (of {len(tvary)}, expanded "
                  f"by unmunch) with one of {dvojica} and none of {rozhodne}, or with one of "
                  f"{vzacne}, as hashes")
    return zaciatky, [o for _, o in odtlacky]


def zapis_tvarov(tvary):
    with open(os.path.join(GENEROVANE, "tvary.cpp"), "w", encoding="utf-8") as f:
        zacni_generovany(f, "// The forms of a dictionary with one of two letters that one "
                         "byte gives in two close pages,\n// as the buckets of their hash_slova.")
        for kod, (zaciatky, odtlacky) in tvary:
            zapis_pole(f, "uint32_t", f"z_{kod}", zaciatky, 8, str)
            zapis_pole(f, "uint16_t", f"o_{kod}", odtlacky, 12, lambda x: f"0x{x:04x}")
        f.write("// clang-format on\n\n} // namespace\n\nconst tvary_jazyka tvary_jazykov[] = {\n")
        for kod, _ in tvary:
            _, dvojica, rozhodne, vzacne = TVARY_DVOJIC[kod]
            f.write(f'    {{ "{kod}", "{dvojica}", "{rozhodne}", "{vzacne}", z_{kod}, o_{kod} }},\n')
        f.write("};\n\nconst std::size_t pocet_tvarov_jazykov = std::size(tvary_jazykov);\n")


def nastroje():
    """The host's tools a run used, with their Debian versions."""
    verzie = []
    for balik, co in (("hunspell-tools", "unmunch"), ("gettext", "msgunfmt"),
                      ("libc-bin", "iconv")):
        r = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", balik], capture_output=True,
                           text=True)
        verzie.append(f"{co} ({balik} {r.stdout.strip() or '?'})")
    return ", ".join(verzie)


def zapis_zdroje(baliky, slovniky, zaznam, licencie):
    with open(os.path.join(KOREN, "tools", "zdroje_jazykov.md"), "w", encoding="utf-8") as f:
        f.write("# Where the judgement's language tables come from\n\n"
                "`src/tabulky/jazyky.cpp` is generated by `tools/jazyky_gen.py` from these Debian "
                "packages, and `src/tabulky/slova.cpp` and `src/tabulky/tvary.cpp` with them. "
                "Each package is fetched with `apt-get download` in the version named here "
                "(`tools/zdroje_jazykov.tsv` holds the SHA-256 of each `.deb`, which a run "
                "checks) and unpacked, never installed: nothing of the host's own files is read. "
                "The tools are the host's: " + nastroje() + ". The tables hold only counts of which "
                "letter follows which, quantised, and for Slovak, Czech, Turkish, Hebrew, German, Estonian, Lithuanian and Latvian the hashes of the "
                "words of their running text that have letters beyond ASCII, and for Slovak "
                "those of its dictionary's forms with ž or ľ, or ĺ, ŕ, ď, ň (`src/tabulky/tvary.cpp`): no word, "
                "sentence or code of the sources is in the program. "
                "Such counts, and a word list's hashes, are facts about the texts, not a copy or "
                "an adaptation of them, so "
                "the sources' licences (the GPL among them) set no terms on the program; they "
                "are named here as credit and so that anyone can remake the tables. hunspell-sk, "
                "whose forms' hashes `src/tabulky/tvary.cpp` holds, is offered under the MPL-1.1 too, "
                "which would allow them in this program even were they read as derived from "
                "it.\n\n"
                "| package | version | languages | licence (from its copyright file) |\n"
                "| --- | --- | --- | --- |\n")
        for b, kody in baliky.items():
            lic = licencie.get(b) or licencia(b, slovniky.get(b))
            verzia = MANIFEST_BALIKOV.get(b, ("?", ""))[0]
            f.write(f"| {b} | {verzia} | {' '.join(sorted(kody))} | {lic} |\n")
        f.write("\nThe firefox-esr-l10n-* and libreoffice-l10n-* packages are fetched with "
                "`apt-get download` and unpacked, not installed: the strings of their language "
                "pack are read. So are the desktop programs' packages Walloon learns from, of "
                "which only the Walloon message catalogs are read.\n")
        f.write("\nWhat was read:\n\n")
        for z in zaznam:
            f.write(f"- {z}\n")
        f.write("\nNever read: the message catalogs under /usr/share/locale, which checks of the "
                "judgement draw their samples from, nor its development set (the translated "
                "package descriptions and debconf templates).\n")


# The single-byte pages the judgement reads, Windows' own first in each family (where two pages
# draw a file's bytes as the same letters, the first is chosen): the program's name for it,
# iconv's, and the family of languages it is for.
STRANKY = [
    ("cp1250", "CP1250", "stredna"), ("iso8859_2", "ISO-8859-2", "stredna"),
    ("cp852", "CP852", "stredna"), ("mac_ce", "MAC-CENTRALEUROPE", "stredna"),
    ("cp1252", "CP1252", "zapadna"), ("iso8859_1", "ISO-8859-1", "zapadna"),
    ("iso8859_15", "ISO-8859-15", "zapadna"), ("cp850", "CP850", "zapadna"),
    ("cp437", "CP437", "zapadna"), ("mac_roman", "MACINTOSH", "zapadna"),
    ("cp1251", "CP1251", "cyrilika"), ("koi8_r", "KOI8-R", "cyrilika"),
    ("koi8_u", "KOI8-U", "cyrilika"), ("cp866", "CP866", "cyrilika"),
    ("iso8859_5", "ISO-8859-5", "cyrilika"), ("cp1254", "CP1254", "turecka"),
    ("iso8859_9", "ISO-8859-9", "turecka"), ("cp1257", "CP1257", "baltska"),
    ("iso8859_13", "ISO-8859-13", "baltska"), ("iso8859_4", "ISO-8859-4", "baltska"),
    ("cp1253", "CP1253", "grecka"),
    ("iso8859_7", "ISO-8859-7", "grecka"), ("cp1255", "CP1255", "hebrejska"),
    ("iso8859_8", "ISO-8859-8", "hebrejska"), ("cp1256", "CP1256", "arabska"),
    ("iso8859_6", "ISO-8859-6", "arabska"),
]


def znaky_stranky(meno):
    """The characters iconv reads the bytes 0x80 to 0xFF of the page as, 0 where it reads none
    (or more than one): the same table on every platform the program is built for."""
    znaky = []
    for b in range(0x80, 0x100):
        r = subprocess.run(["iconv", "-f", meno, "-t", "UTF-32LE"], input=bytes([b]),
                           capture_output=True)
        znaky.append(int.from_bytes(r.stdout, "little")
                     if r.returncode == 0 and len(r.stdout) == 4 else 0)
    return znaky


def zapis_stranok():
    with open(os.path.join(GENEROVANE, "stranky.cpp"), "w", encoding="utf-8") as f:
        f.write("// Generated by tools/jazyky_gen.py from iconv's tables; do not edit.\n"
                "// Each single-byte page's characters for the bytes 0x80 to 0xFF, as iconv reads "
                "them (0 where\n// it reads none), and the family of languages it is for.\n\n"
                '#include "kodovanie.h"\n\n#include <iterator>\n\nnamespace {\n\n'
                "// clang-format off\n")
        for kod, meno, _ in STRANKY:
            znaky = znaky_stranky(meno)
            f.write(f"const std::array<char32_t, 128> z_{kod} = {{\n")
            for i in range(0, 128, 8):
                f.write(",".join(f"0x{z:04x}" for z in znaky[i:i + 8]) + ",\n")
            f.write("};\n")
        f.write("// clang-format on\n\n} // namespace\n\nconst opis_stranky stranky[] = {\n")
        for kod, meno, rodina in STRANKY:
            f.write(f'    {{ kodovanie::{kod}, "{meno}", rodina_jazyka::{rodina}, &z_{kod} }},\n')
        f.write("};\n\nconst std::size_t pocet_stranok = std::size(stranky);\n")


# Words whose hash the program must compute as this script does: a test reads them.
PRIKLADY_HASU = ["iptal", "İptal", "İNDİR", "şcoală", "Școală", "ȚARĂ", "ŽLUŤOUČKÝ", "voľba",
                 "ΣΟΦΊΑ", "σοφίας", "ОТКРЫТЬ", "ЁЖ", "ĀBOLS"]


def zapis_pismen():
    """The fold as a table, sorted by capital, and a few words with their hashes."""
    with open(os.path.join(GENEROVANE, "pismena.cpp"), "w", encoding="utf-8") as f:
        f.write("// Generated by tools/jazyky_gen.py; do not edit.\n// The small letter of each "
                "capital, as the tables count letters (male), and words with\n// their hash_slova "
                "as the tables have it.\n\n"
                '#include "jazyky.h"\n\n#include <iterator>\n\n// clang-format off\n'
                "const male_pismeno male_pismena[] = {\n")
        for velke, m in sorted(MALE.items()):
            f.write(f"    {{ 0x{ord(velke):04x}, 0x{ord(m):04x} }},\n")
        f.write("};\n// clang-format on\n\n"
                "const std::size_t pocet_malych_pismen = std::size(male_pismena);\n\n"
                f"const std::uint32_t hash_slova_zaciatok = {HASH_ZACIATOK}U;\n"
                f"const std::uint32_t hash_slova_nasobok = {HASH_NASOBOK}U;\n\n"
                "const priklad_hasu priklady_hasu[] = {\n")
        for slovo in PRIKLADY_HASU:
            f.write(f'    {{ "{slovo}", 0x{hash_slova(slovo):08x} }},\n')
        f.write("};\n\nconst std::size_t pocet_prikladov_hasu = std::size(priklady_hasu);\n")


def polia_generovaneho(meno):
    """The arrays of a generated file, by name, as lists of numbers; {} where there is none."""
    cesta = os.path.join(GENEROVANE, meno)
    if not os.path.exists(cesta):
        return {}, ""
    text = open(cesta, encoding="utf-8").read()
    polia = {m.group(1): [int(x, 0) for x in m.group(2).replace("\n", "").split(",") if x]
             for m in re.finditer(r"^const (?:unsigned char|std::uint\d+_t) (\w+)\[\d+\] = "
                                  r"\{\n(.*?)\};$", text, re.M | re.S)}
    return polia, text


def predosle_jazyky():
    """What the last run wrote for each language, so that a run for some keeps the others: the
    letter-pair tables, the words, the forms, the lines of what was read, the licences."""
    polia, text = polia_generovaneho("jazyky.cpp")
    tabulky = {}
    for m in re.finditer(r'^    \{ "(\w+)", rodina_jazyka::\w+, "([^"]*)", (\d+), t_\w+, '
                         r'(nullptr|"[^"]*") \},$', text, re.M):
        kod, abeceda, v, samostatne = m.groups()
        tabulky[kod] = (abeceda, int(v), polia["t_" + kod],
                        None if samostatne == "nullptr" else samostatne.strip('"'))
    slova = {k[2:]: v for k, v in polia_generovaneho("slova.cpp")[0].items()}
    polia_tvarov = polia_generovaneho("tvary.cpp")[0]
    tvary = {k[2:]: (v, polia_tvarov["o_" + k[2:]]) for k, v in polia_tvarov.items()
             if k.startswith("z_")}
    zaznam, licencie = collections.defaultdict(list), {}
    cesta = os.path.join(KOREN, "tools", "zdroje_jazykov.md")
    if os.path.exists(cesta):
        for riadok in open(cesta, encoding="utf-8"):
            m = re.match(r"^- (\w+): ", riadok)
            if m:
                zaznam[m.group(1)].append(riadok[2:].rstrip("\n"))
            m = re.match(r"^\| ([\w.+-]+) \| (?:[^|]* \| )?([a-z]{2}(?: [a-z]{2})*) \| (.*) \|$",
                         riadok)
            if m:
                licencie[m.group(1)] = m.group(3)
    return tabulky, slova, tvary, zaznam, licencie


def main():
    global OBNOV
    argumenty = set(sys.argv[1:])
    OBNOV = "--obnov" in argumenty
    vybrane = argumenty - {"--obnov", "--stranky"}
    os.makedirs(GENEROVANE, exist_ok=True)
    zapis_stranok()
    zapis_pismen()
    if "--stranky" in argumenty:
        return  # the pages and the fold alone, which need no sources
    tabulky, slova, tvary, zaznam_pred, licencie = predosle_jazyky()
    zaznam = []
    vystup, slova_von, tvary_von = [], [], []
    baliky = collections.OrderedDict()
    slovniky = {}
    for jazyk in JAZYKY:
        kod = jazyk[0]
        baliky_jazyka(jazyk, baliky, slovniky)
        if vybrane and kod not in vybrane:
            # Another language's tables stay as the last run made them.
            zaznam += zaznam_pred[kod]
            vystup.append((jazyk,) + tabulky[kod])
            if kod in JAZYKY_SO_SLOVAMI:
                slova_von.append((kod, slova[kod]))
            if kod in TVARY_DVOJIC:
                tvary_von.append((kod, tvary[kod]))
            continue
        print("learning", kod, file=sys.stderr)
        for b in baliky:
            if kod in baliky[b]:
                licencie.pop(b, None)
        abeceda, v, tabulka, samostatne = nauc(jazyk, zaznam)
        vystup.append((jazyk, abeceda, v, tabulka, samostatne))
        if kod in JAZYKY_SO_SLOVAMI:
            slova_von.append((kod, slova_jazyka(jazyk, zaznam)))
        if kod in TVARY_DVOJIC:
            tvary_von.append((kod, tvary_dvojic(kod, zaznam)))
    zapis_tabulky(vystup)
    zapis_slov(slova_von)
    zapis_tvarov(tvary_von)
    zapis_zdroje(baliky, slovniky, zaznam, licencie)
    zapis_manifest(MANIFEST_BALIKOV)


if __name__ == "__main__":
    main()
