// One turn of the dialogue: the prompt, the answer, the open; and the paged listing of the
// file it opened. The same on every platform: what differs lives behind konzola.h and subory.h.

#include "FCE.h"

#include "dekoder.h"
#include "konzola.h"
#include "nazov.h"
#include "odpoved.h"
#include "strana.h"
#include "subory.h"
#include "texty.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

FILE* fr = nullptr;
std::string nazov_suboruOK;

namespace {

bool ma_koniec_riadku(const std::string& odpoved)
{
    return !odpoved.empty() && odpoved.back() == '\n';
}

/// The name an answer holds: everything up to its line end. A carriage return just before the
/// line end goes with it, as Windows' text mode drops it, so answers written there
/// mean the same here. An answer without a line end keeps all its characters.
std::string bez_konca_riadku(const std::string& odpoved)
{
    if (!ma_koniec_riadku(odpoved))
        return odpoved;
    std::size_t dlzka = odpoved.size() - 1;
    if (dlzka > 0 && odpoved[dlzka - 1] == '\r')
        --dlzka;
    return odpoved.substr(0, dlzka);
}

/// "k", "K" or an empty line, each ended by a line end.
bool je_koniec(const std::string& odpoved, const std::string& nazov)
{
    return ma_koniec_riadku(odpoved) && (nazov.empty() || nazov == "k" || nazov == "K");
}

/// A name the open call can take as it is. A NUL would cut it short there and open another
/// file than the one typed.
bool da_sa_otvorit(const std::string& nazov)
{
    return nazov.size() <= najdlhsia_odpoved && nazov.find('\0') == std::string::npos;
}

/// `f`, unless it is the file our own output goes into: its listing would read back what it
/// writes, for ever (cat refuses it too). Such a name is answered as one that does not open.
FILE* krome_vystupu(FILE* f)
{
    if (f != nullptr && je_subor_vystupu(f)) {
        std::fclose(f);
        f = nullptr;
    }
    return f;
}

/// Opens the file the answer `nazov` names: as typed, which always wins, else as the platform's
/// users write a name (quoted, with ~ for a home, with a blank a paste left). `nazov` becomes
/// the name that opened.
FILE* otvor_odpoved(std::string& nazov)
{
    if (!da_sa_otvorit(nazov))
        return nullptr;
    if (FILE* f = otvor_na_citanie(nazov.c_str()))
        return krome_vystupu(f);
    std::string iny = vycisteny_nazov(nazov, pravidla_platformy());
    if (iny == nazov || !da_sa_otvorit(iny))
        return nullptr;
    FILE* f = otvor_na_citanie(iny.c_str());
    if (f != nullptr)
        nazov = std::move(iny);
    return krome_vystupu(f);
}

/// Ends the program when standard output has failed. The user must hear of it, and nothing
/// later could reach them either: so no further turn, one line on the error stream, status 1.
/// Checked where output already goes out in pieces (a flush, a block, a page break that wrote
/// something), never per byte. Where SIGPIPE is at its default, a reader gone has ended the
/// program before this.
void over_vystup()
{
    if (!vystup_zlyhal())
        return;
    obnov_atributy(); // a console's colours as found, for the shell after us
    std::fputs(text_nezapisany, stderr);
    std::fflush(stderr);
    // At once: exit would flush the rest of the buffer into the same failing output.
    std::_Exit(1);
}

/// A message of ours with the name of the current file in place of its one %s, the name as a
/// screen may show it.
void pis_s_nazvom(const char* sprava)
{
    const std::string_view s = sprava;
    const std::size_t kde = s.find("%s");
    pis_text(std::string(s.substr(0, kde)).c_str());
    pis_nazov(nazov_suboruOK.c_str());
    pis_text(std::string(s.substr(kde + 2)).c_str());
}

/// The break under a full page.
void zlom_stranu()
{
    if (zlom_strany())
        over_vystup();
}

/// Writes `t`, a piece of the listed file, at a screen: it measures each page by the rows its
/// lines take as it draws them, and the page is broken wherever it is full.
void vypis_na_obrazovku(std::string_view t)
{
    do {
        t.remove_prefix(pis_obsah(t.data(), t.size()));
        if (strana_plna())
            zlom_stranu();
    } while (!t.empty());
}

/// Writes `t`, a piece of the listed file, breaking the page wherever its line ends complete
/// one; `zostava` carries the count from piece to piece.
void vypis_kus(std::string_view t, int& zostava)
{
    if (obrazovka_vystupu().je) {
        vypis_na_obrazovku(t);
        return;
    }
    const char* p = t.data();
    const char* const koniec = p + t.size();
    while (const char* zlom = najdi_koniec_strany(p, koniec, zostava)) {
        pis_obsah(p, static_cast<std::size_t>(zlom - p));
        zlom_stranu();
        zostava = riadkov_na_stranu;
        p = zlom;
    }
    pis_obsah(p, static_cast<std::size_t>(koniec - p));
}

} // namespace

double vypis_subor()
{
    // Whoever answers, a person or a program driving us through a pipe, waits for the prompt.
    ukaz_vyzvu(text_vyzva);
    over_vystup();

    std::string nazov_suboru;
    if (!citaj_odpoved(nazov_suboru)) {
        // No answer will ever come: end as asked, and leave the shell a line of its own.
        std::putchar('\n');
        std::fflush(stdout);
        over_vystup();
        return koniec_dialogu;
    }
    std::string nazov = bez_konca_riadku(nazov_suboru);
    if (je_koniec(nazov_suboru, nazov))
        return koniec_dialogu;

    nazov_suboruOK = std::move(nazov);
    zapamataj_nazov(nazov_suboruOK.c_str());
    fr = otvor_odpoved(nazov_suboruOK);
    if (fr == nullptr) {
        std::puts(text_nedostupny);
        return subor_nedostupny;
    }
    vypis(fr);
    return subor_vypisany;
}

// How long the first bytes beyond ASCII from a slow source wait for more to be judged by.
constexpr int cakanie_na_posudenie_ms = 200;

void vypis(FILE* file)
{
    // Constant memory for a file of any size; the listing writes whole runs between breaks.
    static char blok[128 * 1024];
    // A screen gets the file's characters in its own encoding, judged once per file; so its
    // lines are counted in them (a UTF-16 file's line feeds are two bytes). Anywhere else the
    // bytes pass as they are.
    static dekoder_obrazovky dekoder;
    const bool dekoduj = obrazovka_vystupu().je && obrazovka_vystupu().kresli_utf8;
    int zostava = riadkov_na_stranu;
    std::ptrdiff_t n;
    for (;;) {
        // A slow source (a FIFO, a program's output) that has sent the first bytes beyond
        // ASCII and then nothing more: they are judged from what came, rather than kept from
        // the screen until more arrives.
        if (dekoduj && dekoder.caka() && !pride_dalsie(file, cakanie_na_posudenie_ms)) {
            vypis_kus(dekoder.rozhodni(), zostava);
            odosli_blok();
            over_vystup();
        }
        if ((n = citaj_kus(file, blok, sizeof blok)) <= 0)
            break;
        const auto d = static_cast<std::size_t>(n);
        vypis_kus(dekoduj ? dekoder.pridaj(blok, d) : std::string_view(blok, d), zostava);
        odosli_blok();
        over_vystup();
    }
    if (dekoduj)
        vypis_kus(dekoder.koniec(), zostava);
    dopis_obsah();
    if (n < 0)
        pis_s_nazvom(text_necitatelny);
    if (std::fclose(file) == EOF)
        pis_s_nazvom(text_nezatvoreny);
    if (file == fr)
        fr = nullptr;
}
