// Judging a file's encoding on Slovak and Czech sentences written for these tests, and
// decoding it for a screen in pieces cut anywhere.

#include "dekoder.h"
#include "pomocky.h"
#include "utf8.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iconv.h>
#include <iterator>
#include <map>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::string> riadky_vzorky(const char* meno)
{
    std::ifstream f(std::string(PREZERAC_VZORKY) + "/" + meno);
    std::vector<std::string> r;
    for (std::string s; std::getline(f, s);)
        r.push_back(s + "\n");
    return r;
}

/// What the decoder judges `s` to be, with a Slovak user's prior.
kodovanie posud(const std::string& s)
{
    dekoder_obrazovky d(predpoklad_locale("sk_SK.UTF-8"));
    d.pridaj(s.data(), s.size());
    d.rozhodni();
    return d.urcene();
}

const char* meno(kodovanie k)
{
    return meno_kodovania(k);
}

struct stranka {
    kodovanie k;
    const char* iconv;
};

const stranka stranky[] = {
    { kodovanie::cp1250, "CP1250" },
    { kodovanie::iso8859_2, "ISO-8859-2" },
    { kodovanie::cp852, "CP852" },
};

/// The decoder over `obsah`, in one piece, as a screen gets it.
std::string na_obrazovke(const std::string& obsah, const predpoklad& pred = {})
{
    dekoder_obrazovky d(pred);
    std::string r(d.pridaj(obsah.data(), obsah.size()));
    r += d.koniec();
    return r;
}

TEST(kodovanie, vzorky_slovenske_a_ceske)
{
    // The figures to reach are those of uchardet 0.0.7 on such samples (3-line Slovak 58 of
    // 60, 3-line Czech 50 of 60, 10-line 119 of 120), and none drawn with wrong letters; single
    // lines, with a Slovak user's prior, in 50 of 60 (the tables learned from dictionaries,
    // manual pages and fortunes, never from these sentences).
    struct riadok_tabulky {
        const char* jazyk;
        const char* subor;
        int riadkov;
        int aspon; // right judgements of 60, at least
    };
    const riadok_tabulky tabulka[] = {
        { "sk", "slovensky.txt", 1, 50 },
        { "cs", "cesky.txt", 1, 50 },
        { "sk", "slovensky.txt", 3, 58 },
        { "cs", "cesky.txt", 3, 50 },
        { "sk", "slovensky.txt", 10, 59 },
        { "cs", "cesky.txt", 10, 60 },
    };
    std::ostringstream vypis;
    for (const riadok_tabulky& t : tabulka) {
        const std::vector<std::string> r = riadky_vzorky(t.subor);
        ASSERT_GE(r.size(), 30u);
        std::map<std::pair<std::string, std::string>, int> zamena;
        int spravne = 0, vzoriek = 0, zle_pismena = 0;
        for (int od = 0; od < 20; ++od) {
            std::string utf8;
            for (int i = od; i < od + t.riadkov; ++i)
                utf8 += r[static_cast<std::size_t>(i) % r.size()];
            EXPECT_EQ(posud(utf8), kodovanie::utf8) << t.jazyk << " " << od;
            for (const stranka& s : stranky) {
                const std::string bajty = v_kodovani(utf8, s.iconv);
                const kodovanie k = posud(bajty);
                ++zamena[{ meno(s.k), meno(k) }];
                ++vzoriek;
                // A page that draws the same letters is right too; bytes left as they are are
                // no wrong letters.
                const std::string o = na_obrazovke(bajty, predpoklad_locale("sk_SK.UTF-8"));
                spravne += o == utf8;
                zle_pismena += o != utf8 && o != bajty;
            }
        }
        vypis << t.jazyk << ", " << t.riadkov << " line(s): " << spravne << " of " << vzoriek
              << " right, " << zle_pismena << " drawn with wrong letters;";
        for (const auto& [par, pocet] : zamena) {
            if (par.first != par.second)
                vypis << " " << par.first << " as " << par.second << ": " << pocet << ";";
        }
        vypis << "\n";
        EXPECT_GE(spravne, t.aspon) << t.jazyk << ", " << t.riadkov << " lines";
        EXPECT_EQ(zle_pismena, 0) << t.jazyk << ", " << t.riadkov << " lines";
    }
    // The confusion table, for the record.
    std::printf("%s", vypis.str().c_str());
}

/// The sentences of each language in europa.txt: "code TAB sentence".
std::map<std::string, std::vector<std::string>> vety_europy()
{
    std::map<std::string, std::vector<std::string>> r;
    for (const std::string& riadok : riadky_vzorky("europa.txt")) {
        const std::size_t tab = riadok.find('\t');
        if (tab != std::string::npos)
            r[riadok.substr(0, tab)].push_back(riadok.substr(tab + 1));
    }
    return r;
}

/// What uchardet makes of `bajty` and iconv then draws, where uchardet is installed: the text
/// as it would reach the screen, or "" where it names no encoding iconv has.
std::string podla_uchardet(const std::string& bajty)
{
    char meno_suboru[] = "/tmp/prezerac_uchardet_XXXXXX";
    const int fd = mkstemp(meno_suboru);
    if (fd < 0)
        return "";
    const bool zapisane
        = write(fd, bajty.data(), bajty.size()) == static_cast<ssize_t>(bajty.size());
    close(fd);
    std::string kodovanie;
    if (zapisane) {
        const std::string prikaz = std::string("uchardet ") + meno_suboru + " 2>/dev/null";
        if (FILE* f = popen(prikaz.c_str(), "r")) {
            char b[64] {};
            if (std::fgets(b, sizeof b, f) != nullptr)
                kodovanie = b;
            pclose(f);
        }
    }
    unlink(meno_suboru);
    while (!kodovanie.empty() && (kodovanie.back() == '\n' || kodovanie.back() == ' '))
        kodovanie.pop_back();
    if (kodovanie.empty() || kodovanie == "unknown" || kodovanie == "ASCII")
        return bajty;
    const iconv_t c = iconv_open("UTF-8", kodovanie.c_str());
    if (c == reinterpret_cast<iconv_t>(-1))
        return bajty;
    iconv_close(c);
    return v_kodovani(bajty, "UTF-8", kodovanie.c_str());
}

bool uchardet_je()
{
    static const bool je = std::system("command -v uchardet >/dev/null 2>&1") == 0;
    return je;
}

TEST(kodovanie, vzorky_europy)
{
    // Each family's languages in each of its pages, on samples of one, three and four of the
    // sentences: right where the screen gets the sentences' own letters, wrong where it gets
    // other letters; what is left as it is is neither. Pages no language of the sample can be
    // written in are skipped (iconv refuses them). Each family's floor of right samples holds
    // whether or not uchardet is installed; beside each figure, uchardet's with iconv.
    struct rodina {
        const char* meno;
        const char* jazyky;
        std::vector<const char*> stranky;
        std::array<int, 3> aspon; // right samples of one, three and four lines
    };
    const rodina rodiny[] = {
        { "Central European", "sk cs pl hu sl hr ro", { "CP1250", "ISO-8859-2", "CP852" },
            { 122, 125, 126 } },
        { "Western", "de fr es it pt nl en",
            { "CP1252", "ISO-8859-1", "ISO-8859-15", "CP437", "CP850", "MACINTOSH" },
            { 195, 181, 184 } },
        { "Cyrillic", "ru uk bg sr", { "CP1251", "KOI8-R", "KOI8-U", "CP866", "ISO-8859-5" },
            { 90, 90, 90 } },
        { "Mac Central European", "sk cs pl hu", { "MAC-CENTRALEUROPE" }, { 24, 24, 24 } },
        { "Turkish, Baltic, Greek, Hebrew", "tr lt el he",
            { "CP1254", "ISO-8859-9", "CP1257", "ISO-8859-13", "ISO-8859-4", "CP1253", "ISO-8859-7",
                "CP1255", "ISO-8859-8" },
            { 52, 54, 54 } },
        { "UTF-8", "sk cs pl hu ro de fr it ru uk sr tr lt el he", { "UTF-8" }, { 90, 90, 90 } },
        { "UTF-16 and UTF-32", "sk de ru el", { "UTF-16", "UTF-16LE", "UTF-16BE", "UTF-32" },
            { 96, 96, 96 } },
    };
    const auto vety = vety_europy();
    std::ostringstream vypis;
    for (const rodina& r : rodiny) {
        for (std::size_t d = 0; d < 3; ++d) {
            const int riadkov = std::array { 1, 3, 4 }[d];
            int vzoriek = 0, spravne = 0, zle = 0, spravne_u = 0, zle_u = 0, ako_su = 0,
                ako_su_u = 0;
            std::ostringstream zle_vzorky;
            std::istringstream jazyky(r.jazyky);
            for (std::string jazyk; jazyky >> jazyk;) {
                const std::vector<std::string>& v = vety.at(jazyk);
                for (std::size_t od = 0; od < v.size(); ++od) {
                    std::string utf8;
                    for (int i = 0; i < riadkov; ++i)
                        utf8 += v[(od + static_cast<std::size_t>(i)) % v.size()];
                    for (const char* stranka : r.stranky) {
                        const std::string bajty = v_kodovani(utf8, stranka);
                        if (v_kodovani(bajty, "UTF-8", stranka) != utf8)
                            continue; // the page lacks a letter of the sample
                        ++vzoriek;
                        const std::string o = na_obrazovke(bajty);
                        spravne += o == utf8;
                        ako_su += o != utf8 && o == bajty;
                        if (o != utf8 && o != bajty) {
                            ++zle;
                            zle_vzorky << "  " << jazyk << " in " << stranka << " as "
                                       << meno(posud(bajty)) << ": " << o;
                        }
                        if (uchardet_je()) {
                            const std::string u = podla_uchardet(bajty);
                            spravne_u += u == utf8;
                            ako_su_u += u != utf8 && u == bajty;
                            zle_u += u != utf8 && u != bajty;
                        }
                    }
                }
            }
            vypis << r.meno << ", " << riadkov << " line(s): " << spravne << " of " << vzoriek
                  << " right, " << ako_su << " as is, " << zle << " wrong";
            if (uchardet_je()) {
                vypis << "; uchardet " << spravne_u << " right, " << ako_su_u << " as is, " << zle_u
                      << " wrong";
                if (riadkov > 1) {
                    EXPECT_GE(spravne, spravne_u) << r.meno << ", " << riadkov << " lines";
                }
            }
            vypis << "\n" << zle_vzorky.str();
            EXPECT_EQ(zle, 0) << r.meno << ", " << riadkov << " line(s):\n" << zle_vzorky.str();
            EXPECT_GE(spravne, r.aspon[d]) << r.meno << ", " << riadkov << " line(s)";
        }
    }
    std::printf("%s", vypis.str().c_str());
}

/// A line of the regression file's text column, its escapes undone.
std::string bez_escape(const std::string& t)
{
    std::string r;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '\\' || i + 1 == t.size()) {
            r += t[i];
            continue;
        }
        const char c = t[++i];
        if (c == 'x' || c == 'u') {
            const std::size_t d = c == 'x' ? 2 : 4;
            const auto kod = static_cast<char32_t>(std::stoul(t.substr(i + 1, d), nullptr, 16));
            char b[4];
            r.append(b, zapis_utf8(kod, b));
            i += d;
        } else {
            r += c == 'n' ? '\n' : c == 't' ? '\t' : c;
        }
    }
    return r;
}

TEST(kodovanie, regresne_riadky)
{
    // Each line of tests/vzorky/regresne_riadky.tsv, written in its page, on a screen of a user
    // of its locale: its own letters, or (where little text cannot say) its bytes as they are.
    std::ifstream f(std::string(PREZERAC_VZORKY) + "/regresne_riadky.tsv");
    int riadkov = 0;
    for (std::string r; std::getline(f, r);) {
        if (r.empty() || r[0] == '#')
            continue;
        std::istringstream polia(r);
        std::string meno_riadku, stranka, locale, ocakavane, text;
        std::getline(polia, meno_riadku, '\t');
        std::getline(polia, stranka, '\t');
        std::getline(polia, locale, '\t');
        std::getline(polia, ocakavane, '\t');
        std::getline(polia, text);
        ASSERT_TRUE(ocakavane == "svoje" || ocakavane == "nie_ine") << r;
        ++riadkov;
        const std::string utf8 = bez_escape(text);
        const std::string bajty = v_kodovani(utf8, stranka.c_str());
        ASSERT_FALSE(bajty.empty()) << meno_riadku;
        const std::string o = na_obrazovke(bajty, predpoklad_locale(locale.c_str()));
        if (ocakavane == "svoje")
            EXPECT_EQ(o, utf8) << meno_riadku << " as " << meno(posud(bajty));
        else
            EXPECT_TRUE(o == utf8 || o == bajty)
                << meno_riadku << " as " << meno(posud(bajty)) << ": " << o;
    }
    EXPECT_GT(riadkov, 100);
}

TEST(kodovanie, c1_v_ascii)
{
    // Stray C1 bytes in ASCII stay as they are: the screen stage shows them for what they are.
    const std::string c1 = "abc \x9b[31m text \x9d more\n";
    EXPECT_EQ(na_obrazovke(c1), c1);
}

TEST(kodovanie, ine_ako_text)
{
    struct pripad {
        const char* meno;
        std::string obsah;
        kodovanie k;
    };
    const pripad pripady[] = {
        { "utf16le_s_bom", "\xff\xfeH\0i\0", kodovanie::utf16le },
        { "utf16be_s_bom", std::string("\xfe\xff\0H\0i", 6), kodovanie::utf16be },
        { "utf8_s_bom",
            "\xef\xbb\xbf"
            "ahoj \xc4\x8d",
            kodovanie::utf8 },
        { "binarny",
            std::string("\x7f"
                        "ELF\x02\x01\x01\0\0\0\xff\xff\x90\x90\xe8\x00",
                16),
            kodovanie::ziadne },
        { "ff_medzi_ascii", "abc\xff\ndef\xff\n", kodovanie::ziadne },
        { "pokazene_utf8", "\xc4 \xe2\x82 \xc0\xaf \xed\xa0\x80 koniec\xc4", kodovanie::ziadne },
        { "useknuty_znak_na_konci", "ahoj \xc4\x8d\xc4", kodovanie::utf8 },
        { "utf32le_s_bom", std::string("\xff\xfe\0\0H\0\0\0", 8), kodovanie::utf32le },
        { "utf32be_s_bom", std::string("\0\0\xfe\xff\0\0\0H", 8), kodovanie::utf32be },
        { "utf16le_bez_bom", v_kodovani("Ahoj, svet.\nDruhy riadok.\n", "UTF-16LE"),
            kodovanie::utf16le },
        { "utf16be_bez_bom", v_kodovani("Ahoj, svet.\nDruhy riadok.\n", "UTF-16BE"),
            kodovanie::utf16be },
        { "utf16le_azbuka_bez_bom", v_kodovani("Привет, мир. Как дела?\n", "UTF-16LE"),
            kodovanie::utf16le },
        // One space and a line end are the only zero bytes of Greek or Russian words; their
        // other high bytes are the alphabet's block.
        { "utf16le_grecky_bez_bom", v_kodovani("Επεξεργαστής κειμένου\n", "UTF-16LE"),
            kodovanie::utf16le },
        { "utf16be_azbuka_bez_bom", v_kodovani("Открыть документ\n", "UTF-16BE"),
            kodovanie::utf16be },
        // UTF-16 holds an escape's colours, a bell or a backspace as any text does.
        { "utf16le_s_escape",
            v_kodovani("Toto je \x1b[1mtučné\x1b[0m písmo\nďalší riadok\n", "UTF-16LE"),
            kodovanie::utf16le },
        { "utf16le_so_zvoncekom", v_kodovani("Toto\a je\b text\n", "UTF-16LE"),
            kodovanie::utf16le },
        { "utf16be_s_escape", v_kodovani("Hallo \x1b[31mWelt\x1b[0m\n", "UTF-16BE"),
            kodovanie::utf16be },
        // ASCII with a stray zero byte or two is no UTF-16 of ideographs.
        { "ascii_s_dvoma_nulami", std::string("abcdefghij\0klmnopqrstuvw\0x", 26),
            kodovanie::ziadne },
        // UTF-8 cut off by the file's end is UTF-8, its last character a mark.
        { "neuplny_znak_na_konci", "ab\xe2\x82", kodovanie::utf8 },
        { "neuplny_znak_za_vetou", "Dobry den, ako sa mas?\xe2\x82", kodovanie::utf8 },
        // No text: Slovak in windows-1250, then an image's bytes.
        { "text_a_binarne",
            std::string(300, 'x')
                + "\n\x8e\x6c\x74\xfd k\xf4\xf2 \xfapel \xef\xe1"
                  "bel\n"
                + std::string("\0\0\x01\x02\x03\0\x89PNG\0\0\x1a\0", 14),
            kodovanie::ziadne },
        // Zero bytes on both sides of a unit, or controls between them: no text.
        { "nuly_binarne",
            std::string("\x01\0\0\x02\x03\0\0\x04"
                        "ab\0\0",
                12),
            kodovanie::ziadne },
    };
    for (const pripad& p : pripady)
        EXPECT_EQ(posud(p.obsah), p.k) << p.meno;
}

/// The decoder over `obsah`, in two pieces cut at `rez`.
std::string dekoduj(const std::string& obsah, std::size_t rez)
{
    dekoder_obrazovky d(predpoklad_locale("sk_SK.UTF-8"));
    std::string r;
    r += d.pridaj(obsah.data(), rez);
    r += d.pridaj(obsah.data() + rez, obsah.size() - rez);
    r += d.koniec();
    return r;
}

TEST(dekoder_obrazovky, rozdeleny_kdekolvek)
{
    const std::string veta = riadky_vzorky("slovensky.txt")[2]; // Ďalší vlak do Žiliny...
    struct pripad {
        const char* meno;
        std::string obsah;
        std::string na_obrazovke;
    };
    const std::string utf16le = v_kodovani(veta, "UTF-16LE");
    const std::string utf16be = v_kodovani(veta, "UTF-16BE");
    const std::string utf8_riadok = "Nieprawidłowy format, non è più così.\n";
    const pripad pripady[] = {
        { "cp1250", v_kodovani(veta, "CP1250"), veta },
        // A UTF-8 line before the page's own lines, and after them: each as itself.
        { "utf8_a_cp1250", utf8_riadok + v_kodovani(veta, "CP1250"), utf8_riadok + veta },
        { "cp1250_a_utf8", v_kodovani(veta, "CP1250") + utf8_riadok, veta + utf8_riadok },
        { "utf32le", std::string("\xff\xfe\0\0", 4) + v_kodovani(veta, "UTF-32LE"), veta },
        { "utf32be", std::string("\0\0\xfe\xff", 4) + v_kodovani(veta, "UTF-32BE"), veta },
        { "utf16le_bez_bom", v_kodovani(veta, "UTF-16LE"), veta },
        { "iso8859_2", v_kodovani(veta, "ISO-8859-2"), veta },
        { "cp852", v_kodovani(veta, "CP852"), veta },
        { "utf8_bez_zmeny", veta, veta },
        { "utf16le", "\xff\xfe" + utf16le, veta },
        { "utf16be", "\xfe\xff" + utf16be, veta },
        { "utf16_mimo_bmp", "\xff\xfe" + v_kodovani("a\xf0\x9f\x98\x80\n", "UTF-16LE"),
            "a\xf0\x9f\x98\x80\n" },
        { "ascii_bez_zmeny", "len ascii\n", "len ascii\n" },
        { "binarny_bez_zmeny", "abc\xff\x01\x90", "abc\xff\x01\x90" },
        // ISO-8859-2 has no characters at 0x80 to 0x9F: there they are the C1 controls,
        // which the screen stage after this shows as such.
        { "c1_v_iso", v_kodovani(veta, "ISO-8859-2") + "\x9a", veta + "\xc2\x9a" },
    };
    for (const pripad& p : pripady) {
        for (std::size_t rez = 0; rez <= p.obsah.size(); ++rez)
            ASSERT_EQ(dekoduj(p.obsah, rez), p.na_obrazovke) << p.meno << ", cut at " << rez;
    }
}

TEST(dekoder_obrazovky, slovo_v_jednom_kodovani)
{
    // A file judged ISO-8859-5 from its first 16 KiB, in which further on two letters glued
    // in one word (аЈ) form UTF-8's Ш: a word is written in one encoding, so the page's
    // letters stand. A UTF-8 word after it, apart from the page's letters, shows as itself.
    // Cut anywhere around them.
    std::string srbsky;
    while (srbsky.size() < 40 * 1024)
        srbsky += "Отвори датотеку и сачувај измене.\n"
                  "Нова верзија програма је доступна.\n";
    srbsky += "Изабрана: књигаЈована\n";
    const std::string utf8 = "Italiano: una città bella.\n";
    const std::string obsah = v_kodovani(srbsky, "ISO-8859-5") + utf8;
    const std::size_t slovo = obsah.find("\xd0\xa8"); // аЈ
    const std::size_t a = obsah.rfind("\xc3\xa0"); // à
    ASSERT_NE(slovo, std::string::npos);
    // Under the sanitizers every cut at the two places where the encodings meet, and every
    // third one between them, in half the time; the everyday build cuts at every byte.
#ifdef PREZERAC_SANITIZE
    const std::size_t krok = 3;
#else
    const std::size_t krok = 1;
#endif
    for (std::size_t rez = slovo - 4; rez <= obsah.size(); ++rez) {
        const bool kde_sa_stretaju = rez <= slovo + 2 || (rez + 2 >= a && rez <= a + 2);
        if (!kde_sa_stretaju && (rez - slovo) % krok != 0)
            continue;
        ASSERT_EQ(dekoduj(obsah, rez), srbsky + utf8) << "cut at " << rez;
    }
}

TEST(dekoder_obrazovky, jeden_zvlastny_bajt)
{
    // A windows-1250 Slovak file with one stray single guillemet glued to a word, which closes
    // nothing: the file is still in its page, and that byte a mark.
    const std::string pred = "Žltučký koník úpel ďábelské ódy. Všetci žiaci písali úlohy a "
                             "učiteľ ich opravoval.\nNa stole ležala kniha o histórii Slovenska";
    const std::string po = " a pod ňou zošit.\nZajtra pôjdeme do mesta nakúpiť potraviny a "
                           "niečo pod stromček.\n";
    for (const char* zvlastny : { "›", "›C1", "x›y" }) {
        std::string s(zvlastny);
        const std::string obsah = v_kodovani(pred + s + po, "CP1250");
        s.replace(s.find("›"), std::string("›").size(), "\xef\xbf\xbd");
        EXPECT_EQ(posud(obsah), kodovanie::cp1250) << zvlastny;
        EXPECT_EQ(na_obrazovke(obsah, predpoklad_locale("sk_SK.UTF-8")), pred + s + po) << zvlastny;
    }
}

TEST(dekoder_obrazovky, slovo_jedneho_pisma)
{
    // KOI8-U's ніці is UTF-8's Greek Φ and Latin æ: two UTF-8 letters of two scripts are no
    // word written in UTF-8, so the page's letters stand.
    std::string bielorusky;
    for (int i = 0; i < 3; ++i)
        bielorusky += "Кожны вечар на вуліцы было шмат людзей, якія гулялі па горадзе.\n"
                      "На стале ляжалі чырвоныя ніці і старая кніга з малюнкамі.\n"
                      "Дзеці бегалі па вуліцы і гулялі у мяч да позняга вечара.\n";
    const std::string obsah = v_kodovani(bielorusky, "KOI8-U");
    ASSERT_NE(obsah.find("\xce\xa6\xc3\xa6"), std::string::npos);
    EXPECT_EQ(na_obrazovke(obsah, predpoklad_locale("be_BY.UTF-8")), bielorusky);
    EXPECT_EQ(na_obrazovke(obsah, predpoklad_locale("sk_SK.UTF-8")), bielorusky);
}

TEST(dekoder_obrazovky, zmiesany_subor)
{
    // A file in a page, judged from its first 16 KiB, with lines written in UTF-8 after it or
    // before it, in languages of every script: each part with its own letters, never one read
    // as the other (ISO-8859-2's ĂĄ for UTF-8's á, windows-1251's Еѕ for ž, КОИ8's ╨▓ for в,
    // IBM866's список read as two UTF-8 characters of Batak). Cut around where they meet.
    // Under the sanitizers each page meets one script, in turn, so that every page and every
    // script is still decoded at every cut in a quarter of the time; the everyday build tries
    // every pair.
#ifdef PREZERAC_SANITIZE
    const bool vzorka = true;
#else
    const bool vzorka = false;
#endif
    const char* const ine[] = { "sk", "ru", "el", "lt" };
    const auto vety = vety_europy();
    struct stranka_jazyka {
        const char* jazyk;
        const char* stranka;
    };
    const stranka_jazyka stranky_suboru[] = { { "sk", "CP1250" }, { "cs", "ISO-8859-2" },
        { "de", "CP850" }, { "ru", "KOI8-R" }, { "ru", "CP866" }, { "el", "CP1253" } };
    for (std::size_t k = 0; k < std::size(stranky_suboru); ++k) {
        const stranka_jazyka& s = stranky_suboru[k];
        const std::vector<std::string>& v = vety.at(s.jazyk);
        std::string text;
        for (std::size_t i = 0; text.size() < 34 * 1024; ++i)
            text += v[i % v.size()];
        const std::string bajty = v_kodovani(text, s.stranka);
        ASSERT_GT(bajty.size(), 17U * 1024); // past what the judgement reads
        for (std::size_t j = 0; j < std::size(ine); ++j) {
            if (vzorka && j != k % std::size(ine))
                continue;
            const char* iny = ine[j];
            const std::vector<std::string>& u = vety.at(iny);
            const std::string utf8 = u[0] + u[1] + u[2];
            const std::string po = bajty + utf8, pred = utf8 + bajty;
            for (const std::size_t rez : { bajty.size() - 1, bajty.size() + 1, bajty.size() + 4 })
                ASSERT_EQ(dekoduj(po, rez), text + utf8)
                    << s.jazyk << " in " << s.stranka << ", then " << iny << ", cut at " << rez;
            ASSERT_EQ(dekoduj(pred, pred.size() / 2), utf8 + text)
                << iny << ", then " << s.jazyk << " in " << s.stranka;
        }
    }
}

TEST(dekoder_obrazovky, neskore_pismena_a_dalsi_subor)
{
    // 140 KiB of ASCII first: the judgement waits for the first letters beyond it, in a later
    // block, for more of them; a source that has no more for now has it judge from what came
    // (rozhodni). It holds to the end of the file; the next file is judged afresh.
    const std::vector<std::string> vety = riadky_vzorky("cesky.txt");
    const std::string veta = vety[0] + vety[1] + vety[2];
    const std::string obsah = std::string(140 * 1024, 'a') + "\n" + v_kodovani(veta, "CP1250");
    dekoder_obrazovky d(predpoklad_locale("sk_SK.UTF-8"));
    std::string r;
    for (std::size_t od = 0; od < obsah.size(); od += 128 * 1024) {
        const std::size_t n = std::min<std::size_t>(128 * 1024, obsah.size() - od);
        r += d.pridaj(obsah.data() + od, n);
    }
    EXPECT_TRUE(d.caka());
    EXPECT_EQ(r, std::string(140 * 1024, 'a') + "\nR"); // up to the first byte beyond ASCII
    r += d.rozhodni();
    EXPECT_FALSE(d.caka());
    EXPECT_EQ(d.urcene(), kodovanie::cp1250);
    const std::string dalej = v_kodovani(vety[3], "CP1250");
    r += d.pridaj(dalej.data(), dalej.size());
    r += d.koniec();
    EXPECT_EQ(r, std::string(140 * 1024, 'a') + "\n" + veta + vety[3]);
    const std::string dalsi = v_kodovani(veta, "CP852");
    std::string r2(d.pridaj(dalsi.data(), dalsi.size()));
    r2 += d.rozhodni();
    EXPECT_EQ(r2, veta);
    EXPECT_EQ(d.urcene(), kodovanie::cp852);
}

TEST(dekoder_obrazovky, uvodzovky_a_pismena_neskor)
{
    // 20 KiB of English whose only bytes beyond ASCII are quotes, which every Windows page
    // reads alike, and every Mac page: they are drawn so, and the first letters after them,
    // further on, judge the page afresh (windows-1250's, Mac Roman's, or UTF-8's lines after
    // them). A Mac page's quote begins a UTF-8 character too: one cut off at a piece's end
    // waits for what follows. Cut just before where they meet, and from a slow source that has the
    // quotes judged first.
    // (English's apostrophe is a quote of the Windows pages only: a Mac page's is IBM850's ı.)
    // Other punctuation alone (guillemets, dashes) leaves the page to the letters as well:
    // ISO-8859-2's Slovak after it is no windows-1250's.
    std::string anglicky, anglicky_mac, rumunsky;
    while (anglicky.size() < 20 * 1024) {
        anglicky += "Width of process “Shared Memory” column; don’t show ‘Tips’.\n";
        anglicky_mac += "Width of process “Shared Memory” column; show ‘Tips’.\n";
        rumunsky += "Comanda «apt-get update» nu va schimba nimic — %s\n";
    }
    const std::vector<std::string> vety = riadky_vzorky("slovensky.txt");
    const std::string slovensky = vety[0] + vety[1] + vety[2];
    const std::string nemecky = "Die Größe der Straße ändert sich.\n";
    // The last line's end a quote that opens what follows.
    const std::string bez_konca = anglicky.substr(0, anglicky.size() - 1) + " “";
    const std::string bez_konca_mac = anglicky_mac.substr(0, anglicky_mac.size() - 1) + " “";
    struct pripad {
        const char* meno;
        std::string uvodzovky; // as text
        const char* stranka; // and its page
        std::string dalej; // what follows, as text
        const char* stranka_dalej; // in its encoding
    };
    const pripad pripady[] = {
        { "cp1250", anglicky, "CP1252", slovensky, "CP1250" },
        { "utf8", anglicky, "CP1252", slovensky, "UTF-8" },
        { "na_tom_istom_riadku", bez_konca, "CP1252", "A „úloha“: " + slovensky, "CP1250" },
        { "mac", anglicky_mac, "MACINTOSH", nemecky, "MACINTOSH" },
        { "mac_utf8", anglicky_mac, "MACINTOSH", nemecky, "UTF-8" },
        { "mac_za_uvodzovkou", bez_konca_mac, "MACINTOSH", nemecky, "MACINTOSH" },
        { "mac_pismeno_za_uvodzovkou", bez_konca_mac, "MACINTOSH", "Über alles.\n" + nemecky,
            "MACINTOSH" },
        { "guillemety_a_pomlcky", rumunsky, "CP1250", slovensky, "ISO-8859-2" },
    };
    for (const pripad& p : pripady) {
        const std::string bajty = v_kodovani(p.uvodzovky, p.stranka);
        const std::string dalej = v_kodovani(p.dalej, p.stranka_dalej);
        const std::string obsah = bajty + dalej, text = p.uvodzovky + p.dalej;
        const std::size_t n = bajty.size();
        for (const std::size_t rez : { n - 8, n - 2, n - 1, n })
            ASSERT_EQ(dekoduj(obsah, rez), text) << p.meno << ", cut at " << rez;
        dekoder_obrazovky d(predpoklad_locale("sk_SK.UTF-8"));
        std::string r(d.pridaj(obsah.data(), 200));
        r += d.rozhodni();
        r += d.pridaj(obsah.data() + 200, bajty.size() - 200);
        r += d.pridaj(dalej.data(), dalej.size());
        r += d.koniec();
        EXPECT_EQ(r, text) << p.meno << ", from a slow source";
    }
}

TEST(predpoklad, zo_systemu)
{
    // The locale's language, or the program's own where it names none; Windows' pages.
    struct pripad {
        const char* locale;
        rodina_jazyka rodina;
        const char* jazyk;
    };
    const pripad pripady[] = {
        { "sk_SK.UTF-8", rodina_jazyka::stredna, "sk" },
        { "cs_CZ", rodina_jazyka::stredna, "cs" },
        { "C", rodina_jazyka::stredna, "sk" },
        { "C.UTF-8", rodina_jazyka::stredna, "sk" },
        { "POSIX", rodina_jazyka::stredna, "sk" },
        { "", rodina_jazyka::stredna, "sk" },
        { "de_DE.UTF-8", rodina_jazyka::zapadna, "de" },
        { "ru_RU.KOI8-R", rodina_jazyka::cyrilika, "ru" },
        { "el_GR@euro", rodina_jazyka::grecka, "el" },
        { "ja_JP.UTF-8", rodina_jazyka::ziadna, "" },
    };
    for (const pripad& p : pripady) {
        const predpoklad r = predpoklad_locale(p.locale);
        EXPECT_EQ(r.rodina, p.rodina) << p.locale;
        EXPECT_STREQ(r.jazyk, p.jazyk) << p.locale;
    }
    EXPECT_EQ(predpoklad_stranok(1250, 852).rodina, rodina_jazyka::stredna);
    EXPECT_EQ(predpoklad_stranok(1252, 850).rodina, rodina_jazyka::zapadna);
    EXPECT_EQ(predpoklad_stranok(1251, 866).rodina, rodina_jazyka::cyrilika);
    EXPECT_EQ(predpoklad_stranok(932, 932).rodina, rodina_jazyka::ziadna);
}

TEST(predpoklad, rozhodne_medzi_blizkymi)
{
    // A short Slovak line that reads almost as well in another page: a Slovak (or Czech)
    // user's machine gets its letters, a German or Russian one the bytes as they are.
    struct pripad {
        const char* utf8;
        const char* stranka;
    };
    const pripad blizke[] = {
        { "Deti sa hrali na lúke\n", "CP1250" },
        { "dnes je už neskoro\n", "ISO-8859-2" },
        { "Dnes prší.\n", "CP852" },
    };
    for (const pripad& p : blizke) {
        const std::string bajty = v_kodovani(p.utf8, p.stranka);
        EXPECT_EQ(na_obrazovke(bajty, predpoklad_locale("sk_SK.UTF-8")), p.utf8) << p.stranka;
        EXPECT_EQ(na_obrazovke(bajty, predpoklad_locale("cs_CZ.UTF-8")), p.utf8) << p.stranka;
        EXPECT_EQ(na_obrazovke(bajty, predpoklad_locale("de_DE.UTF-8")), bajty) << p.stranka;
        EXPECT_EQ(na_obrazovke(bajty, predpoklad_locale("ru_RU.UTF-8")), bajty) << p.stranka;
    }
    // A longer one is sure on any machine.
    const std::string veta
        = "\xc5\xa0of\xc3\xa9rka zastavila autobus pred po\xc5\xa1tou a otvorila "
          "dvere.\n"; // Šoférka ... poštou
    for (const char* stranka : { "CP1250", "ISO-8859-2", "CP852" }) {
        const std::string bajty = v_kodovani(veta, stranka);
        EXPECT_EQ(na_obrazovke(bajty, predpoklad_locale("sk_SK.UTF-8")), veta) << stranka;
        for (const char* ine : { "de_DE.UTF-8", "ru_RU.UTF-8" })
            EXPECT_EQ(na_obrazovke(bajty, predpoklad_locale(ine)), veta) << stranka << " " << ine;
    }
}

} // namespace
