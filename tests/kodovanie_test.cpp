// Judging a file's encoding on Slovak and Czech sentences written for these tests, and
// decoding it for a screen in pieces cut anywhere.

#include "dekoder.h"
#include "pomocky.h"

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
    // written in are skipped (iconv refuses them). Beside each figure, uchardet's with iconv.
    struct rodina {
        const char* meno;
        const char* jazyky;
        std::vector<const char*> stranky;
    };
    const rodina rodiny[] = {
        { "Central European", "sk cs pl hu sl hr ro", { "CP1250", "ISO-8859-2", "CP852" } },
        { "Western", "de fr es it pt nl en",
            { "CP1252", "ISO-8859-1", "ISO-8859-15", "CP437", "CP850", "MACINTOSH" } },
        { "Cyrillic", "ru uk bg sr", { "CP1251", "KOI8-R", "KOI8-U", "CP866", "ISO-8859-5" } },
        { "Mac Central European", "sk cs pl hu", { "MAC-CENTRALEUROPE" } },
        { "Turkish, Baltic, Greek, Hebrew", "tr lt el he",
            { "CP1254", "ISO-8859-9", "CP1257", "ISO-8859-13", "CP1253", "ISO-8859-7", "CP1255",
                "ISO-8859-8" } },
        { "UTF-8", "sk cs pl hu ro de fr it ru uk sr tr lt el he", { "UTF-8" } },
        { "UTF-16 and UTF-32", "sk de ru el", { "UTF-16", "UTF-16LE", "UTF-16BE", "UTF-32" } },
    };
    const auto vety = vety_europy();
    std::ostringstream vypis;
    for (const rodina& r : rodiny) {
        for (const int riadkov : { 1, 3, 4 }) {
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
        }
    }
    std::printf("%s", vypis.str().c_str());
}

TEST(kodovanie, kratke_a_nejasne)
{
    // What little text can say: its own letters, or the bytes as they are, never other letters;
    // `jasne` where there is enough to be sure.
    struct pripad {
        const char* meno;
        std::string utf8;
        const char* stranka;
        bool jasne;
    };
    const pripad pripady[] = {
        { "tava", "Ťava\n", "CP1250", false },
        { "cena_v_eurach", "Cena 5 €\n", "CP1252", false },
        { "uvodzovky", "„Ahoj“\n", "CP1250", false },
        { "copyright", "Copyright © 2024 Firma s.r.o.\n", "ISO-8859-1", false },
        { "stupne_dos", "Größe: 25°C ±2, Straße\n", "CP437", true },
        { "stupne_dos_850", "Größe: 25°C ±2, Straße\n", "CP850", true },
        { "tabulka_852",
            "┌──────────┬─────┐\n│ Ľudovít  │ 12  │\n│ Šťastný  │ 7   │\n└──────────┴─────┘\n"
            "Žiaci písali úlohy.\n",
            "CP852", true },
        { "kus_tabulky_ako_utf8", "─┐─┐\n", "CP852", false },
        // A table's rows may touch their numbers.
        { "tesna_tabulka_852",
            "┌──┬──┐\n│12│34│\n└──┴──┘\nŽiaci písali úlohy, všetky boli ťažké.\n", "CP852", true },
        { "taliansky_1252", "Perché la città è così bella? Più tardi andrò là.\n", "CP1252", true },
        // IBM850 reads windows-1252's ú as a middle dot, Mac Roman its á: a middle dot inside or
        // before a word is what a wrong page makes of a letter, save Catalan's l·l and French's
        // inclusive writing, which stay text.
        { "bodka_v_strede_nie_je_pismeno", "correo dentro de un marco coherente único.\n", "CP1252",
            true },
        { "bodka_v_strede_nie_je_pismeno_pt",
            "O aumix é um programa simples e fácil de usar para controlar a mesa de\n", "CP1252",
            true },
        { "bodka_v_strede_katalanciny", "Col·lecció de programes per a la línia d’ordres\n",
            "CP1252", true },
        { "bodka_v_strede_francuzstiny",
            "%d thèmes disponibles (%d utilisateur·rice, %d système, 1 interne)\n", "CP1252",
            true },
        // Text wrapped into lines quotes across them: a guillemet opened on one line closes
        // on the next.
        { "guillemety_cez_riadky",
            "El manual explica com s'utilitza «l'eina de\ncòpia» per a fer una còpia de "
            "seguretat.\nLa còpia es desa a la carpeta de l'usuari.\n"
            "El programa també pot restaurar-la més tard.\n",
            "CP1252", true },
        // ISO-8859-2's ť opening a word is windows-1250's », a quote that never closes: no
        // rival to the user's own language read clean.
        { "t_makke_nie_je_guillemet", "Kliknutím a ťahaním presuniete vybraný objekt\n",
            "ISO-8859-2", true },
        { "t_makke_nie_je_guillemet_2", "Nakreslite kaligrafický ťah\n", "ISO-8859-2", true },
        // Guillemets around a placeholder open and close as around a word.
        { "guillemety_okolo_miesta_el", "Το αρχείο «%s» δεν βρέθηκε.\n", "CP1253", true },
        { "guillemety_okolo_miesta_ru", "Не удалось открыть файл «%s».\n", "CP1251", true },
        { "guillemety_okolo_miesta_de", "Die Datei »%s« lässt sich nicht öffnen.\n", "CP1252",
            true },
        // Quotes and dashes are text's own: beside a few letters they leave the page sure.
        { "uvodzovky_a_pomlcka_lt", "- „aukštas“ – gan svarbūs klausimai.\n", "CP1257", true },
        // A page is read as text in a language that reads it clean (Slovak with its ž), even
        // where one lacking a letter (Hungarian) fits the others a little better.
        { "cisty_jazyk_stranky", "knižnica na prácu so súbormi Microsoft Cabinet - dokumentácia\n",
            "CP1250", true },
        // The user's own language reads the page clean and comes close: the prior decides.
        { "vlastny_jazyk_blizko", "Toto je implementácia API Cyrus SASL verzie 2.1.\n", "CP1250",
            true },
        // Languages known from a word list alone once read their own sentences worse than a
        // neighbour: a language pack's strings taught them how sentences run.
        { "estonsky_riadok",
            "Redaktoriliides võimaldab seadistust oma lemmik tekstiredaktori aknast.\n", "CP1257",
            true },
        { "litovsky_riadok", "kaip ssh tai gali reikšti, kad negalėsite prisijungti).\n", "CP1257",
            true },
        { "hebrejsky_riadok",
            "הרצה של \"dpkg-reconfigure dictionaries-common\" לא תקבע את ערכי ברירת\n", "CP1255",
            true },
        // A Hebrew word or two after a long Latin part: Hebrew's table, which learned from text
        // with hardly a Latin word, pays more for them than Cyrillic's do, which says nothing
        // of which script the other bytes are.
        { "hebrejcina_za_latinkou", "http://www.gnu.org/software/wget/ אתר\n", "CP1255", true },
        { "hebrejcina_za_latinkou_iso",
            "Email bug reports, questions, discussions to <bug-wget@gnu.org> דוח\n", "ISO-8859-8",
            true },
        // A left-to-right mark after a prefix letter, before a Latin name, is Hebrew's own.
        { "hebrejska_predpona_so_znackou", "ההגדרות של ב\u200eKDE נשמרו בהצלחה\n", "CP1255", true },
        { "hebrejska_predpona_so_znackou_iso",
            "הפעלה מחדש של ה\u200eGNOME נדרשת כדי להחיל את השינויים\n", "ISO-8859-8", true },
        // A Latin word with one letter beyond ASCII among many ASCII words: another script's
        // reading is judged by the letter of that script inside the word, not by how well its
        // tables know the ASCII.
        { "latinka_medzi_ascii", "http://www.gnu.org/software/wget/ Když\n", "CP1250", true },
        // A typo's final letter inside a word (ניןת for ניתן) leaves four lines Hebrew.
        { "hebrejsky_preklep",
            "לא ניתן לשמור את הקובץ בתיקייה שנבחרה\nלא ניןת לפתוח את הקובץ לקריאה\n"
            "לא ניתן למחוק את הקובץ מהתיקייה\nלא ניתן ליצור את התיקייה החדשה\n",
            "CP1255", true },
        // The shekel's sign is Hebrew text's own, as the euro's is.
        { "hebrejsky_sekel", "עלות: 10 € או 40 ₪\n", "CP1255", true },
        // Hebrew's hyphen and gershayim stand inside its words.
        { "hebrejsky_spojovnik", "על־ידי המשתמש\n", "CP1255", true },
        { "hebrejske_gersajim", "צה״ל ואו״ם\n", "CP1255", true },
        // ISO-8859-2's ž is windows-1250's ľ, and letter pairs read both alike; the words
        // Slovak text is known to write tell them apart.
        { "slova_jazyka_iso", "Požadovaná knižnica chýba\n", "ISO-8859-2", true },
        { "slova_jazyka_1250", "Vyberte cieľový priečinok\n", "CP1250", true },
        { "slova_jazyka_1250_2", "Skryté stĺpce sú viditeľné\n", "CP1250", true },
        // Where ž or ľ is all that tells the pages apart, Slovak's dictionary knows which
        // reading is a word (zložka, not zloľka; voľný, not vožný).
        { "slovnik_z_alebo_l", "Zložka je prázdna\n", "ISO-8859-2", true },
        { "slovnik_z_alebo_l_1250", "Voľný priestor na disku\n", "CP1250", true },
        { "slovnik_z_alebo_l_1250_2", "Načítanie zlyhalo, skúste ľubovoľný iný súbor\n", "CP1250",
            true },
        // Estonian's õ is Hungarian's ő in the user's own family's pages, Latvian's ē their
        // ç: the Baltic languages' words tell them apart.
        { "slova_estonciny", "Vali kõik failid\n", "CP1257", true },
        { "slova_lotyssciny", "Nevar atvērt failu\n", "ISO-8859-13", true },
        // Files in a Mac page are rare: a neighbour's reading in one (Mac Central European's
        // š for ä) gets no prior that leaves a Swedish line unsure.
        { "susedova_mac_stranka", "Anpassa gränssnitt\n", "CP1252", true },
        { "susedova_mac_stranka_2", "Välj en mapp\n", "CP1252", true },
        // Turkish glues a suffix to the quote that closes a name: no quote glued to letters
        // from a wrong page.
        { "pripona_za_uvodzovkou", "Devam etmek için “Tamam”a tıklayın\n", "CP1254", true },
        { "pripona_za_uvodzovkou_2", "Dosyayı kaydetmek için “Kaydet”e basın\n", "CP1254", true },
        // A capital after a placeholder's or an escape's letter opens a word of its own.
        { "velke_za_znackou", "%sÖnceki sürüm yüklendi\n$tİndirme tamamlandı\n", "CP1254", true },
        // A capital alone after a word of small letters is seldom text: IBM850's Å for Mac
        // Roman's è (non Å valida) does not keep Italian unsure.
        { "samotne_velke_za_slovom",
            "La voce non è valida\nIl file non è leggibile\nLa cartella non è vuota\n"
            "Il nome non è disponibile\n",
            "MACINTOSH", true },
        // Cyrillic in small letters alone is windows-1255's Hebrew too, save that Hebrew writes
        // its final letters (ך for к, ם for н) at a word's end only.
        { "cyrilika_nie_hebrejske_koncove", "връзката със сървъра е прекъсната\n", "CP1251", true },
        { "cyrilika_nie_hebrejske_koncove_2", "файлът не е намерен\n", "CP1251", true },
        // Capitals alone in KOI8, far ahead of any reading in small letters, are sure.
        { "velke_koi8", "Email bug reports to <bug@gnu.org> СПРАВКА\n", "KOI8-R", true },
        // A unit writes a small letter between two capitals (МиБ): no wrong page's case.
        { "jednotka_mib", "свободно място на диска: %d МиБ\n", "CP1251", true },
        // A degree sign after a word, an inverted mark ending one: what another page makes of
        // IBM852's í (Mac Central European's Neover°, windows-1252's Neover¡).
        { "stupen_a_obratene_znamienka_za_slovom", "Neoverí existenciu index.theme\n", "CP852",
            true },
        // A program's key marks inside a word leave it a word the dictionary knows.
        { "slovnik_so_znackou_klavesu", "Zá_ložky\n", "ISO-8859-2", true },
        { "slovnik_so_znackou_klavesu_1250", "Vo_ľba súboru\n", "CP1250", true },
        // Slovak's dictionary knows every form with ĺ: Walloon's hazård in windows-1252 is no
        // Slovak hazĺrd of windows-1250.
        { "slovnik_vzacne_pismeno", "ndè voloz nén, hazård?\n", "CP1252", false },
        // A symbol opening a word of small letters is a capital of the other page (©védsko).
        { "symbol_pred_slovom", "Švédsko, Nórsko, Fínsko a Dánsko\n", "ISO-8859-2", true },
        // IBM852's č is windows-1250's ź: where the user's own language reads the page clean
        // and far ahead, Polish reading the other page clean does not leave it unsure.
        { "vlastny_jazyk_pred_susedom", "Prvok A transformačnej matice\n", "CP852", true },
        // Greek's ύ is windows-1255's left-to-right mark, which no Hebrew word holds between
        // two letters: Greek in small letters alone is not left unsure for a Hebrew reading.
        { "grecke_male_nie_hebrejske", "το σύμβολο %s δηλώθηκε ως token\n", "CP1253", true },
        { "grecke_male_nie_hebrejske_iso", "το σύμβολο %s δηλώθηκε ως token\n", "ISO-8859-7",
            true },
        // Names joined in a translation: a Greek or Cyrillic capital opening a word of its
        // own inside another.
        { "spojene_mena_el", "ΓραμμήΕργαλείων|Άνοιγμα αρχείου\n", "CP1253", true },
        { "spojene_mena_ru", "ПанельИнструментов|Открыть\n", "CP1251", true },
        // Guillemets around a mark of punctuation open and close as around a word.
        { "guillemety_okolo_interpunkcie", "Caractère «_», «[» ou «$» attendu après «%c»\n",
            "CP1252", true },
        { "guillemety_okolo_interpunkcie_ru", "ожидался «_», «[» или «$» после «%c»\n", "CP1251",
            true },
        // IBM850's Ü is Mac Roman's ö, and Üffnen reads as well as öffnen letter by letter:
        // German's words say öffnen.
        { "slova_nemciny",
            "Datei in neuem Fenster öffnen\nDatei in neuem Reiter öffnen\n"
            "Datei mit anderem Programm öffnen\n",
            "MACINTOSH", true },
        // Turkish's ı is windows-1250's ý, and a Slovak machine favours Czech: Turkish's own
        // words say Turkish.
        { "slova_turectiny", "Oturum kapatılsın mı?\n", "CP1254", true },
        { "slova_turectiny_iso", "Şifre hatırlansın mı?\n", "ISO-8859-9", true },
        { "slova_turectiny_2", "Kullanıcı reddetti\n", "CP1254", true },
        // Words of the Hebrew word list that KOI8 reads as Russian in capitals alone, a little
        // behind: Russian in capitals reads as well as in small letters, so it is no close
        // rival of Hebrew.
        { "hebrejcina_pred_velkymi", "משופמי תפיצני\n", "CP1255", true },
        { "hebrejcina_pred_velkymi_iso", "צילוק תנפנפון\n", "ISO-8859-8", true },
        // Vowel points sit on the letter before them: a pointed word is Hebrew still.
        { "hebrejske_body", "שָׁלוֹם לְכֻלָּם, הַקּוֹבֶץ נִפְתַּח.\n", "CP1255", true },
        // ISO-8859-7 reads windows-1253's Ά as an apostrophe opening the word: no Greek word
        // opens so.
        { "grecke_alfa_s_priznakom", "Άνοιξε το αρχείο τώρα.\n", "CP1253", true },
        // One letter, which IBM852 draws as a capital ending the word (zatvorenÚ): that
        // reading is no rival, and the Slovak one stands.
        { "velke_na_konci_nie_je_sok", "Okno s modrou farbou je zatvorené\n", "CP1250", true },
        // Quotes alone, which every Windows page reads alike (an untranslated message in a
        // Hebrew catalog), opening and closing in pairs, and English's apostrophes.
        { "len_uvodzovky", "Width of process “Shared Memory” column\n", "CP1255", true },
        { "len_uvodzovky_a_apostrof", "Don’t show ‘Tips’ or “Help” again.\n", "CP1252", true },
        { "len_nemecke_uvodzovky", "Das Fenster „Einstellungen“ (Preferences)\n", "CP1250", true },
        { "len_uvodzovky_mac", "Criar um novo ficheiro “%s” a partir do modelo\n", "MACINTOSH",
            true },
        // A word of the language is worth what it is only where the page reads its letters:
        // the same text with unknown letters in their place writes none (0xDC is Latin-1's Ü).
        { "slovo_nie_bez_pismen", "Üzerine yazmak istiyor musunuz?\n", "CP1254", true },
        // KOI8 reads them as symbols no text holds (⌠Back■): no rival.
        { "len_uvodzovky_nie_koi8", "Mouse button to activate the “Back” command in browser\n",
            "CP1255", true },
        // A word of one letter that its language's text has (Italian's è), against readings
        // with one that none has (IBM850's è as windows-1250's Croatian Š).
        { "slovo_z_jedneho_pismena", "Non è stato possibile ricevere i dati\n", "CP850", true },
        // Other punctuation alone, each where text puts it (guillemets around a word, no-break
        // spaces inside them, a dash between words), far ahead of every page that reads the
        // bytes otherwise: sure, as quotes alone are.
        { "len_guillemety", "Comanda «apt-get update» nu va schimba nimic\n", "CP1250", true },
        { "guillemety_s_nedelitelnymi",
            "Impossible de trouver le fichier «\u00a0%s\u00a0» dans le dossier\n", "CP1252", true },
        { "len_pomlcka", "%d aplikazio eguneratu dira — Beharrezkoa da berrabiaraztea\n", "CP1252",
            true },
        // A program's messages: names joined into one word (a Greek capital and two small
        // letters end it), a key's mark after a word's first letter, guillemets inside a
        // bracket around a placeholder, a Turkish suffix after a quoted placeholder.
        { "spojene_mena", "Αντιγραφή _τοποθεσίας πινέλου MyPaint (ΒαφήΜου)\n", "CP1253", true },
        { "klaves_za_prvym_pismenom", "Ά_λλη γωνία περιστροφή...\n", "CP1253", true },
        { "klaves_za_prvym_pismenom_iso", "Ά_λλη γωνία περιστροφή...\n", "ISO-8859-7", true },
        { "klaves_za_velkym", "/A_raçlar/PGP ile Ş_ifrele\nMyPaint Fırçasını Ç_oğalt\n", "CP1254",
            true },
        { "guillemety_v_zatvorke", "Εσφαλμένο μήκος μηνύματος («%s»)\n", "CP1253", true },
        { "pripona_za_uvodzovkou",
            "“%s” dosyası silinemedi: %s\nEski veri tabanının “%s”den “%s”e adlandırılması "
            "başarısız: %s\nİletinin alınmasında hata oluştu\nPosta kutusu seçme başarısız oldu\n",
            "CP1254", true },
        // A square's sign ending a long word is no unit's: IBM850's korumal² for ı.
        { "mocnina_nie_je_i",
            "Intel BootGuard ACM korumalı\nIntel BootGuard Hata Politikası\nIntel BootGuard "
            "Sigortası\nIntel BootGuard OTP sigortası\n",
            "CP1254", true },
    };
    for (const pripad& p : pripady) {
        const std::string bajty = v_kodovani(p.utf8, p.stranka);
        const std::string o = na_obrazovke(bajty);
        EXPECT_TRUE(o == p.utf8 || o == bajty) << p.meno << ": " << o;
        if (p.jasne) {
            EXPECT_EQ(o, p.utf8) << p.meno;
        }
    }
    // Stray C1 bytes in ASCII stay as they are: the screen stage shows them for what they are.
    const std::string c1 = "abc \x9b[31m text \x9d more\n";
    EXPECT_EQ(na_obrazovke(c1), c1);
}

TEST(kodovanie, nikdy_ine_pismena)
{
    // Lines of words from the dictionaries' word lists that a wrong page once drew with other
    // letters: each now gets its own letters or its bytes as they are. A guillemet that closes
    // nothing (ť in ISO-8859-2 as » in windows-1250), box lines that join nothing (KOI8 as a DOS
    // page), a capital inside a small word or a small letter inside a word of capitals, a UTF-8
    // letter of another script glued to a Latin word, a script without capitals read as one
    // letter case of a script that has them, a neighbour language's page winning by the prior.
    // Lines from the development set (translated package descriptions and debconf templates)
    // too, where a Latin capital ended a word, punctuation alone chose a page, or a page won
    // only in a language that lacks a letter of the other.
    struct pripad {
        const char* meno;
        const char* utf8;
        const char* stranka;
    };
    const pripad pripady[] = {
        { "guillemet_nic_nezatvara", "Endometrial Chardonnay frézarka rozvárať\n", "ISO-8859-2" },
        { "guillemet_nic_nezatvara_2", "FEVEROUS SÓJACH grázel Bezbrehosť\n", "ISO-8859-2" },
        { "ramcek_nespojeny_bg", "Cherry елиминиране пърчов\n", "KOI8-R" },
        { "ramcek_nespojeny_bg_2", "Orientalism разтърквам\n", "KOI8-R" },
        { "ramcek_nespojeny_ru", "CD резцов Muhammadanism bal farmer\n", "KOI8-R" },
        { "velke_v_slove_mac", "Czechoslovakian %s kodeerder doktrinêr\n", "MACINTOSH" },
        { "velke_v_slove_1252", "Czechoslovakian %s kodeerder doktrinêr\n", "CP1252" },
        { "utf8_ine_pismo_v_slove", "Reiðhjól «klónið» hedgehog\n", "CP850" },
        { "hebrejcina_ako_koi8", "Bareheaded סוקלותיכם\n", "CP1255" },
        { "hebrejcina_ako_koi8_iso", "Bareheaded סוקלותיכם\n", "ISO-8859-8" },
        // Breton's ñ as Polish ń: the prior of a Slovak machine decides for Slovak only.
        { "susedov_jazyk_len_s_istotou", "Gwiadetañ fornicate\n", "CP1252" },
        { "susedov_jazyk_len_s_istotou_2", "Bactria zistaliñ POELLADUSAÑ\n", "CP1252" },
        { "male_v_slove_velkych", "Lividness aqueduct ετοιμοθάνατα\n", "CP1253" },
        { "hebrejcina_ako_1251_kratka", "Glibber אדונך lossless חטיה\n", "CP1255" },
        { "hebrejcina_ako_1251", "Alternate מעטירי Pentecost agrochemical\n", "CP1255" },
        // A Latin capital beyond ASCII ending a word of small letters (ArgentiniČ for ë).
        { "velke_na_konci_slova",
            "Argentinië/La Rioja, Argentinië/Mendoza, Argentinië/Rio Gallegos,\n", "CP850" },
        // Punctuation alone beyond ASCII says no page: utilit… for Italian's à.
        { "len_interpunkcia",
            "Un'utilità che converte il codice sorgente in HTML, XHTML, RTF, LaTeX,\n", "CP850" },
        // Nor do dashes and apostrophes alone: a page's letter stands so too (Galician's ó
        // between spaces as windows-1252's em dash, í inside a word as an apostrophe), and a
        // closing quote ends a word only after an opening one (IBM850's schön. as sch”.).
        { "pomlcka_za_pismeno", "Eliminar mensaxes do servidor ó recibir\n", "MACINTOSH" },
        { "apostrof_za_pismeno",
            "Non foi posíbel executar a orde: %s\nNon foi posíbel atopar o ficheiro %s.\n"
            "Non foi posíbel montar o volume: %s\n",
            "MACINTOSH" },
        { "uvodzovka_bez_otvorenej", "Das ist schön. Sehr schön.\n", "CP850" },
        { "apostrof_mac_za_i_bez_bodky", "Sunucudan beklenmeyen yanıt\n", "CP850" },
        // Danish knows its words: IBM850's relæ is no Mac Roman Albanian relë.
        { "slova_danciny", "Brugerkonfigureret relæ-kun MTA - den regulære MTA\n", "CP850" },
        // Nor an ellipsis: IBM850's à, alone or ending a word, and KOI8's и are one.
        { "trojbodka_za_a", "GtkMenuShell et des GtkMenuItem et ne cherchent pas à migrer\n",
            "CP850" },
        { "trojbodka_za_a_v_slove", "Operador booleà entre criteris de propietats:\n", "CP850" },
        { "trojbodka_za_i_koi8", "- appres, editres, listres и viewres:\n", "KOI8-R" },
        // A page that reads better only in a language lacking a letter the other page reads
        // clean in another (Catalan's à as French ê) is not sure.
        { "lepsi_len_v_inom_jazyku", "adequadament conjunts de caràcters multi-byte.\n",
            "MACINTOSH" },
        // Slovak once read worse than Czech, which lacks its ľ: zdieľania as zdiežania.
        { "slovencina_ako_cestina",
            "Samba je implementáciou protokolov SMB/CIFS pre unixové systémy.\n"
            "Poskytuje podporu zdieľania súborov a tlačiarní medzi platformami\n"
            "Microsoft Windows, OS X a inými unixovými systémami.\n"
            "Tento balík poskytuje nástroje na prístup k serverom Microsoft Windows a\n",
            "CP1250" },
        // Czech's and Polish's tables read the ASCII words of a Slovak line better than
        // Slovak's: the page a Slovak reading of the letters favours is not outweighed by them.
        { "ascii_slova_ineho_jazyka",
            "http://www.modernperlbooks.com/ a voľne dostupný návod k Modern Perl na\n", "CP1250" },
        { "ascii_slova_ineho_jazyka_2", "kombinovateľný iterátor nad kwarg - Python 3\n",
            "CP1250" },
        { "ascii_slova_ineho_jazyka_pl",
            "rozhranie jazyka Perl ku knižnici uulib (alias uudeview/uuenview)\n", "ISO-8859-2" },
        // A no-break space after a word of one letter is no symbol inside a word (IBM852's
        // sákresbami for s kresbami).
        { "nedelitelna_za_predlozkou", "Plamen pracuje pouze s\u00a0kresbami RGB.\n", "CP1250" },
        { "nedelitelna_za_predlozkou_2", "Poloha X objektu v\u00a0prostoru XYZ\n", "ISO-8859-2" },
        // Mac Central European's ý is windows-1250's ů: the prior a Mac page loses chooses
        // between such readings, it makes neither sure.
        { "mac_stranka_vlastneho_jazyka", "Tento modul sa nazýva module-zeroconf-publish.\n",
            "MAC-CENTRALEUROPE" },
        { "mac_stranka_vlastneho_jazyka_cs", "/Z_obrazit/Zobrazovat nebo s_krývat\n",
            "MAC-CENTRALEUROPE" },
        // Hebrew's direction marks beside a placeholder are its text's own: without them
        // counted so, no Hebrew reading was clean and a Cyrillic one won.
        { "hebrejcina_so_znackou_smeru", "קובץ \u200f%s\u200f לא נמצא\n", "CP1255" },
        { "hebrejcina_so_znackou_smeru_iso", "קובץ \u200f%s\u200f לא נמצא\n", "ISO-8859-8" },
        // One letter against another family's clean reading of it (Albanian's ç as š of
        // IBM852): the Slovak prior does not make it sure.
        { "jedno_pismeno_inej_rodiny", "Kyçi publik nuk u gjet\n", "CP1252" },
        { "jedno_pismeno_inej_rodiny_2", "Nuk u gjet kyçi i ri\n", "CP1252" },
        // Where the readings differ in one letter only, a clean reading of it in another
        // family (Walloon's è, Albanian's ç) leaves the one the prior favours unsure.
        { "jedno_ine_pismeno", "Tchmin viè l' tinme ni va nén\n", "CP1252" },
        { "jedno_ine_pismeno_2", "Tchmin viè l' tinme k' on eploye\n", "CP1252" },
        { "jedno_ine_pismeno_slovo", "kyçi\n", "CP1252" },
        // Two bytes of a page that form UTF-8 of another script than the letter after them
        // (KOI8-U's ві as Hebrew's צ) are the page's own.
        { "utf8_ine_pismo_za", "Задайце памер відарыса ад 0,5 да 20. Прадвызначана 2.\n",
            "KOI8-U" },
        { "utf8_ine_pismo_za_2", "Яркасць відарыса ад 0 да 10. Прадвызначана 5.\n", "KOI8-U" },
        // A unit of two letters alone (KOI8's мм) is no table's rule of IBM850 (══).
        { "kratka_ciara", "Nikon AF 50 мм f/1.8D\nSigma 35 мм f/1.4 DG\n", "KOI8-U" },
        { "kratka_ciara_2", "Tamron 90 мм f/2.8 Di\n", "KOI8-R" },
        // A symbol inside a word (™ of windows-1250 for Mac Roman's ô) is no text.
        { "symbol_v_slove", "Li metôde a eployî pol floû.\n", "MACINTOSH" },
        // Letters of another script one by one among Latin words (IBM866's П and З for
        // Walloon's Å and ç) are no text of that script.
        { "samotne_pismena_ineho_pisma", "Å fwait di ç'\u00a0lingaedje\n", "CP850" },
        // Slovenian knows more of č than Italian of è: with some of the Italian words around it
        // set aside, piè read as pič; with all of them counted it does not.
        { "ascii_jazyka_cele",
            "Le note a piè di pagina\nIl titolo a piè di pagina\n"
            "La firma a piè di pagina\nUn testo a piè pagina\n",
            "CP1252" },
        // Where one byte beyond ASCII is all there is, readings that make no sense of it
        // still leave another language's reading unsure (koinè as Finnish koinä).
        { "jeden_bajt_v_cudzom_jazyku", "koinè\n", "CP850" },
        // A shade alone is no DOS graphics: IBM852's ░ for windows-1250's ° after a number.
        { "samotny_tien",
            "P1: 90 ° rotacija\nP2: 180 ° rotacija\nP3: 60 ° rotacija\nP4: 120 ° rotacija\n",
            "CP1250" },
        { "samotny_tien_2",
            "Ruota di 0°\nRuota di 15° in senso orario\nRuota di 45° in senso orario\n"
            "Ruota di 90° in senso orario\n",
            "ISO-8859-1" },
        // A corner's arm reaching the line's end is no table's (Mac Roman's … as IBM850's ╔).
        { "roh_na_konci_riadku",
            "Ordner in einem neuen Fenster öffnen\nOrdner in einem neuen Reiter öffnen\n"
            "Ordner mit einer anderen Anwendung öffnen …\n",
            "MACINTOSH" },
        // French's no-break space before a colon is no symbol to set against IBM850's á.
        { "francuzska_nedelitelna_medzera",
            "%F%P\u00a0: %pB\u00a0: impossible de lire la section .text\u00a0: %E\n"
            "%F%P\u00a0: %pB\u00a0: impossible de lire les symboles\u00a0: %E\n"
            "%P\u00a0: %pB\u00a0: section %pA inconnue\n"
            "%F%P\u00a0: impossible d'ouvrir %s\u00a0: %E\n",
            "CP1252" },
        // Walloon writes both å and î: Norwegian's letter pairs read IBM850's Potchî as Mac
        // Roman's Potchå as well as its own, Walloon's own do not.
        { "valonsky_riadok",
            "Potchî al linwete shuvante\nPotchî al linwete di dvant\n"
            "Potchî al dierinne linwete\nPotchî al prumire linwete\n",
            "CP850" },
        // UTF-8 shown as Latin-1 and then saved in a DOS page: windows-1257 reads its Ã¤ as
        // ĒĻ, two capitals after a word's small letters, which no text holds.
        { "dve_velke_za_malymi", "HyvÃ¤Ã¤ pÃ¤ivÃ¤Ã¤, nÃ¤kemiin\n", "CP850" },
        { "dve_velke_za_malymi_2", "TÃ¤mÃ¤ on vÃ¤Ã¤rin\n", "CP850" },
        // KOI8 reads another page's small letters as capitals (чтобы as ВРНАШ, στις as
        // СТИР): capitals alone do not win against a clean reading in small letters that
        // comes anywhere close.
        { "velke_koi8_za_male", "чтобы http://www.gnu.org/software/wget/\n", "CP1251" },
        { "velke_koi8_za_male_el", "Email bug reports to <bug-tool@gnu.org> στις\n", "CP1253" },
        // Mac Roman's î is windows-1252's ”: glued to letters on both sides it is no quote,
        // though a suffix may follow one that closes a quotation.
        { "uvodzovka_medzi_pismenami", "“Li” clitchîz, on clitchîz\n", "MACINTOSH" },
        // Two letters of another script among many Latin ones (IBM866's Ав for € and ¢).
        { "kratke_slovo_ineho_pisma", "AaBbCcXxYyZz0123$€¢?.;\n", "CP1252" },
        { "kratke_slovo_ineho_pisma_iso", "AaBbCcXxYyZz0123$€¢?.;\n", "ISO-8859-15" },
        // A line that opens a quote and ends before it closes, as a wrapped line does: IBM850's
        // » before a word is no surer than Mac Roman's Ø there.
        { "guillemet_otvoreny_do_konca",
            "Denne pakke er en del af et system, som kan bruges til »smart\n", "CP850" },
        { "guillemet_otvoreny_do_konca_2", "Den beskrevne metode kaldes »N-Gram-Based\n", "CP850" },
        // Middle dots between every two words are their separator, not IBM850's ú of
        // windows-1252 (Justúbecause).
        { "bodky_medzi_slovami",
            "Just·because·a·crosswalk·looks·like·a·hopscotch·board·doesn't·mean·it·is·one\n",
            "CP850" },
        // What another page makes of a letter is no punctuation where it is glued to a word
        // (IBM850's ñ as Latin-9's €abardura) or stands alone as a word of one letter (Mac
        // Roman's Galician ó as windows-1252's em dash between words).
        { "enye_nie_je_euro", "Doitu automatikoki irudiaren ñabardura.\n", "CP850" },
        { "o_nie_je_pomlcka", "Eliminar mensaxes do servidor ó recibir\n", "MACINTOSH" },
        // Nor a guillemet that pairs with none on its line: Mac Roman's » for windows-1252's È.
        { "velke_e_nie_je_guillemet", "È inclusa la gestione per joystick con force-feedback.\n",
            "CP1252" },
        // Nor one between spaces, where a page's letter is a word of one letter (IBM850's Dutch
        // 4 à 8, Mac Roman's Swedish Ö for East), nor a box's corner at the text's start.
        { "a_medzi_cislami", "De code moet een getal van 4 à 8 cijfers zijn\n", "CP850" },
        { "o_ako_vychod", "Kiev, Ö Lugansk / Kyiv, Ö Luhansk\n", "MACINTOSH" },
        { "a_na_zaciatku_nie_je_roh", "Á impresora non lle queda papel.\n", "CP850" },
        // Nor a box's line alone on its line against a number: IBM852's 1║ for 1º.
        { "ordinal_nie_je_ciara", "O 1º plano do programa\n", "CP1252" },
        // Nor an ellipsis glued to a word before a comma: IBM852's ů ending one.
        { "u_s_kruzkom_nie_je_trojbodka", "petahertz,petahertze,petahertzů,PHz\n", "CP852" },
        // Nor is a tonos standing alone a letter: ISO-8859-7's ΅ for windows-1253's micro sign,
        // typed for μ.
        { "mikro_nie_je_dialytika", "Σύστηµα αρχείων δικτύου (NFS)\n", "CP1253" },
        // Nor is a Latin capital alone after a word of small letters sure: IBM850's Å for Mac
        // Roman's è.
        { "e_nie_je_a_s_kruzkom",
            "grdesktop è un frontend GNOME per il client per desktop remoto\n", "MACINTOSH" },
        // A name's square after its capitals is text, not IBM852's ř.
        { "mocnina_v_nazve", "greffon pour groupes réseau NIS avec GOsa²\n", "CP850" },
    };
    for (const pripad& p : pripady) {
        const std::string bajty = v_kodovani(p.utf8, p.stranka);
        const std::string o = na_obrazovke(bajty, predpoklad_locale("sk_SK.UTF-8"));
        EXPECT_TRUE(o == p.utf8 || o == bajty)
            << p.meno << " as " << meno(posud(bajty)) << ": " << o;
    }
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
    ASSERT_NE(slovo, std::string::npos);
    for (std::size_t rez = slovo - 4; rez <= obsah.size(); ++rez)
        ASSERT_EQ(dekoduj(obsah, rez), srbsky + utf8) << "cut at " << rez;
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
