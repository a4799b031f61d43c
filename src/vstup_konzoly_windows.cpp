// Reading a name typed at the Windows console, with Tab completing it. The console edits the
// line itself (arrows, Home, End, F7, Up and Down for recall); only completion is ours:
// ReadConsoleW ends its read at a Tab when asked to (dwCtrlWakeupMask), and takes the completed
// line back as already typed (nInitialChars), so that editing goes on over it.

#include "vstup_konzoly_windows.h"

#include "doplnanie.h"
#include "konzola.h"
#include "utf16.h"
#include "vystup_windows.h"
#include "znacky.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// The longest line the console reads in one go: longer than any path Windows opens.
constexpr std::size_t najdlhsi_riadok = 32768;

using kandidat = ::kandidat<std::wstring>;

/// Windows file names match without regard to case.
bool rovnake(const wchar_t* a, const wchar_t* b, std::size_t n)
{
    return n == 0
        || CompareStringOrdinal(a, static_cast<int>(n), b, static_cast<int>(n), TRUE) == CSTR_EQUAL;
}

// Names here: without regard to case, none hidden by a dot, UTF-16, a backslash after a
// directory.
const pravidla_mien<std::wstring> pravidla_windows {
    L'\\',
    false,
    rovnake,
    [](const std::wstring& a, const std::wstring& b) {
        return CompareStringOrdinal(
                   a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE)
            == CSTR_LESS_THAN;
    },
    cele_znaky_utf16,
};

/// The names in `adresar` that begin with `zaciatok`, sorted.
std::vector<kandidat> kandidati(const std::wstring& adresar, const std::wstring& zaciatok)
{
    std::vector<kandidat> k;
    WIN32_FIND_DATAW d;
    const HANDLE f = FindFirstFileW((adresar + L"*").c_str(), &d);
    if (f == INVALID_HANDLE_VALUE)
        return k;
    do {
        const std::wstring meno = d.cFileName;
        if (je_kandidat(meno, zaciatok, pravidla_windows))
            k.push_back({ meno, (d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 });
    } while (FindNextFileW(f, &d));
    FindClose(f);
    zorad_kandidatov(k, pravidla_windows);
    return k;
}

void pis(const std::wstring& s)
{
    kresli_na_konzolu(s.data(), s.size());
}

/// Where the cursor stands on the console's screen.
COORD kurzor()
{
    CONSOLE_SCREEN_BUFFER_INFO i {};
    GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &i);
    return i.dwCursorPosition;
}

// Where the line being read starts on the screen, right after the prompt.
COORD zaciatok_riadku {};

/// The console's screen buffer: its width, the rows its window shows, where the cursor is.
CONSOLE_SCREEN_BUFFER_INFO okno_konzoly()
{
    CONSOLE_SCREEN_BUFFER_INFO i {};
    if (!GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &i) || i.dwSize.X <= 0)
        i.dwSize.X = 80;
    return i;
}

/// Whether the character `z` takes two columns: the East Asian wide and fullwidth blocks
/// (Hangul, CJK, kana, fullwidth forms) and the pictographs drawn as emoji.
bool siroky_znak(char32_t z)
{
    static constexpr char32_t bloky[][2] = { { 0x1100, 0x115f }, { 0x231a, 0x231b },
        { 0x2329, 0x232a }, { 0x23e9, 0x23ec }, { 0x23f0, 0x23f0 }, { 0x23f3, 0x23f3 },
        { 0x25fd, 0x25fe }, { 0x2614, 0x2615 }, { 0x2648, 0x2653 }, { 0x26aa, 0x26ab },
        { 0x26bd, 0x26be }, { 0x26c4, 0x26c5 }, { 0x26ce, 0x26ce }, { 0x26d4, 0x26d4 },
        { 0x26ea, 0x26ea }, { 0x26f2, 0x26f5 }, { 0x26fa, 0x26fd }, { 0x2705, 0x2705 },
        { 0x270a, 0x270b }, { 0x2728, 0x2728 }, { 0x274c, 0x274c }, { 0x2753, 0x2755 },
        { 0x2795, 0x2797 }, { 0x2b1b, 0x2b1c }, { 0x2b50, 0x2b50 }, { 0x2e80, 0x303e },
        { 0x3041, 0x33ff }, { 0x3400, 0x4dbf }, { 0x4e00, 0x9fff }, { 0xa000, 0xa4cf },
        { 0xa960, 0xa97f }, { 0xac00, 0xd7a3 }, { 0xf900, 0xfaff }, { 0xfe10, 0xfe19 },
        { 0xfe30, 0xfe6f }, { 0xff00, 0xff60 }, { 0xffe0, 0xffe6 }, { 0x1f300, 0x1f64f },
        { 0x1f680, 0x1f6ff }, { 0x1f900, 0x1f9ff }, { 0x20000, 0x2fffd }, { 0x30000, 0x3fffd } };
    for (const auto& b : bloky)
        if (z >= b[0] && z <= b[1])
            return true;
    return false;
}

/// The columns of the screen `w` takes, as a console and a terminal draw it: a combining mark
/// (as the system's character types tell it) none, a wide character two, the rest one.
std::size_t sirka_na_obrazovke(const std::wstring& w)
{
    std::size_t sirka = 0;
    for (std::size_t i = 0; i < w.size(); ++i) {
        const wchar_t c = w[i];
        if (je_horna_jednotka(c) && i + 1 < w.size() && je_dolna_jednotka(w[i + 1])) {
            const char32_t z = spoj_dvojicu(c, w[++i]);
            sirka += siroky_znak(z) ? 2 : 1;
            continue;
        }
        WORD typ = 0;
        if (GetStringTypeW(CT_CTYPE3, &c, 1, &typ) && (typ & C3_NONSPACING) != 0)
            continue;
        sirka += siroky_znak(c) ? 2 : 1;
    }
    return sirka;
}

/// The prompt (ASCII) as the console's characters.
std::wstring ascii_v_utf16(const char* ascii)
{
    std::wstring s;
    for (const char* p = ascii; *p != '\0'; ++p)
        s += static_cast<wchar_t>(static_cast<unsigned char>(*p));
    return s;
}

/// Whether the user wants to see the names that take more rows than the window has: one
/// key answers, a, A or y for yes, as a shell asks. A key is read whole, as the console gives
/// it: an arrow or F-key answers no, and types nothing.
bool chce_vidiet(HANDLE h, const std::string& otazka)
{
    pis(L"\r\n" + ascii_v_utf16(otazka.c_str()));
    return ano_na_otazku(precitaj_klaves_konzoly(h));
}

/// UTF-16 as UTF-8 (a lone surrogate as U+FFFD).
std::string utf8(const std::wstring& w)
{
    const int n = WideCharToMultiByte(
        CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    WideCharToMultiByte(
        CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
    return s;
}

/// UTF-8 as UTF-16.
std::wstring utf16(std::string_view s)
{
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring w(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
    return w;
}

/// `meno` as the screen shows it (a name on a drive wine maps, or on a share of another system,
/// can hold ESC or CR): its controls, the characters that hide themselves or turn the text
/// around, as marks, standing out in reverse video with `inverzne`.
std::string ako_na_obrazovke(const std::wstring& meno, bool inverzne)
{
    return nazov_so_znackami(utf8(meno), pismo_obrazovky::utf8_alebo_stranka,
        inverzne ? znacka_od : "", inverzne ? znacka_po : "");
}

/// The candidates in columns under the line, as on POSIX (above a screenful only if the user
/// asks for them), then the prompt and the line again. Each name with its marks, counted in
/// the columns of the screen their plain form takes.
void vypis_kandidatov(
    HANDLE h, const std::vector<kandidat>& k, const char* vyzva, const std::wstring& w)
{
    const CONSOLE_SCREEN_BUFFER_INFO i = okno_konzoly();
    // A row filled to its last column wraps the cursor on: one column is left free.
    const zoznam_kandidatov z = rozloz_kandidatov(k, pravidla_windows,
        static_cast<std::size_t>(i.dwSize.X > 1 ? i.dwSize.X - 1 : 1),
        static_cast<std::size_t>(i.srWindow.Bottom - i.srWindow.Top + 1), ako_na_obrazovke,
        [](const std::string& s) { return sirka_na_obrazovke(utf16(s)); });
    // Under the question when there is one: its answer stays on the screen as at a shell.
    std::string s = "\r\n";
    if (!z.spytat || chce_vidiet(h, z.otazka)) {
        for (const std::string& riadok : z.riadky)
            s += riadok + "\r\n";
    }
    kresli_so_znackami(s + vyzva);
    zaciatok_riadku = kurzor();
    pis(w);
}

/// Puts the cursor right after the line, `n` columns of the screen, where the console takes it
/// to be when the read goes on with it as already typed. Where the line reached past the
/// buffer's last row, the console scrolled it up: its start is that much higher now.
void kurzor_na_koniec(std::size_t n)
{
    const CONSOLE_SCREEN_BUFFER_INFO i = okno_konzoly();
    const std::size_t sirka = static_cast<std::size_t>(i.dwSize.X);
    const std::size_t poloha = static_cast<std::size_t>(zaciatok_riadku.X) + n;
    const long posledny = i.dwSize.Y - 1;
    long riadok = zaciatok_riadku.Y;
    if (riadok + static_cast<long>(poloha / sirka) > posledny)
        riadok = posledny - static_cast<long>(poloha / sirka);
    if (riadok < 0)
        riadok = 0;
    zaciatok_riadku.Y = static_cast<SHORT>(riadok);
    const COORD c { static_cast<SHORT>(poloha % sirka),
        static_cast<SHORT>(riadok + static_cast<long>(poloha / sirka)) };
    SetConsoleCursorPosition(GetStdHandle(STD_OUTPUT_HANDLE), c);
}

/// Takes where the line starts from where the cursor stands at a Tab typed after the first
/// `pred` characters of `w`: the console drew the line itself, scrolling the screen as it
/// reached past the last row and never back as it got shorter, so only the cursor tells where
/// the line now is.
void zaciatok_od_kurzora(const std::wstring& w, std::size_t pred)
{
    const CONSOLE_SCREEN_BUFFER_INFO i = okno_konzoly();
    const long sirka = i.dwSize.X;
    const long poloha = static_cast<long>(i.dwCursorPosition.Y) * sirka + i.dwCursorPosition.X
        - static_cast<long>(sirka_na_obrazovke(w.substr(0, pred)));
    if (poloha < 0)
        return;
    zaciatok_riadku = { static_cast<SHORT>(poloha % sirka), static_cast<SHORT>(poloha / sirka) };
}

// Where the last Tab left the line for the next one there to list; the cursor is always at
// its end.
tab_naposledy tab;

/// Completes the name at the end of `w` on the screen and in `w`. A line that opens with a
/// double quote and has not closed it (as a path with blanks is typed) completes the name
/// inside it, and a unique file closes it.
void dopln(HANDLE h, std::wstring& w, const char* vyzva)
{
    const bool v_uvodzovkach = !w.empty() && w[0] == L'"' && w.find(L'"', 1) == std::wstring::npos;
    const std::wstring cesta = v_uvodzovkach ? w.substr(1) : w;
    const std::size_t lomka = cesta.find_last_of(L"\\/:");
    const std::size_t od = lomka == std::wstring::npos ? 0 : lomka + 1;
    const std::wstring zaciatok = cesta.substr(od);
    const std::vector<kandidat> k = kandidati(cesta.substr(0, od), zaciatok);
    doplnenie<std::wstring> d = rozhodni_tab(
        k, zaciatok, tab.opakovany(w, static_cast<std::ptrdiff_t>(w.size())), pravidla_windows);
    const bool jediny_subor = k.size() == 1 && !k[0].priecinok;
    if (v_uvodzovkach && jediny_subor
        && (d.krok == krok_doplnenia::pridaj || d.krok == krok_doplnenia::hotovy)) {
        d.krok = krok_doplnenia::pridaj;
        d.pridat += L'"';
    }
    if (d.krok == krok_doplnenia::pridaj)
        w += d.pridat;
    tab.po_tabe(d, w, static_cast<std::ptrdiff_t>(w.size()));
    switch (d.krok) {
    case krok_doplnenia::pridaj:
        // Drawn with its marks, never obeyed: the line holds the name as it is, which opens.
        kresli_so_znackami(ako_na_obrazovke(d.pridat, true));
        return;
    case krok_doplnenia::vypis:
        vypis_kandidatov(h, k, vyzva, w);
        return;
    case krok_doplnenia::viac:
    case krok_doplnenia::hotovy:
    case krok_doplnenia::ziadny:
        break;
    }
    pis(L"\a"); // the console's own bell: no USER32 for MessageBeep
}

} // namespace

wchar_t precitaj_klaves_konzoly(HANDLE h)
{
    INPUT_RECORD r;
    DWORD n = 0;
    while (ReadConsoleInputW(h, &r, 1, &n) && n == 1) {
        if (r.EventType != KEY_EVENT || !r.Event.KeyEvent.bKeyDown)
            continue;
        const WORD k = r.Event.KeyEvent.wVirtualKeyCode;
        if (k != VK_SHIFT && k != VK_CONTROL && k != VK_MENU && k != VK_CAPITAL && k != VK_NUMLOCK
            && k != VK_SCROLL && k != VK_LWIN && k != VK_RWIN)
            return r.Event.KeyEvent.uChar.UnicodeChar;
    }
    return 0;
}

void citaj_riadok_konzoly(HANDLE h, const char* vyzva, bool doplnanie, std::wstring& w)
{
    w.clear();
    tab.zabudni();
    std::vector<wchar_t> b(najdlhsi_riadok);
    CONSOLE_READCONSOLE_CONTROL c {};
    c.nLength = sizeof c;
    c.dwCtrlWakeupMask = doplnanie ? 1u << L'\t' : 0;
    if (doplnanie)
        zaciatok_riadku = kurzor();
    for (;;) {
        std::copy(w.begin(), w.end(), b.begin());
        c.nInitialChars = static_cast<ULONG>(w.size());
        DWORD n = 0;
        if (!ReadConsoleW(h, b.data(), static_cast<DWORD>(b.size()), &n, doplnanie ? &c : nullptr)
            || n == 0)
            return;
        w.assign(b.data(), n);
        // Without completion the read did not stop at a Tab: the line is whole, a Tab in it
        // as typed.
        const std::size_t tab = doplnanie ? w.find(L'\t') : std::wstring::npos;
        if (tab == std::wstring::npos)
            break;
        // A Tab typed in the middle of the line completes nothing; it is dropped, and the
        // cursor goes to the end of the line, where the read goes on.
        const bool na_konci = tab + 1 == w.size();
        w.erase(tab, 1);
        zaciatok_od_kurzora(w, tab);
        if (na_konci)
            dopln(h, w, vyzva);
        else
            kurzor_na_koniec(sirka_na_obrazovke(w));
        if (w.size() + 1 >= b.size())
            break;
    }
    // The rest of a line too long for one read comes in further reads.
    while (w.empty() || w.back() != L'\n') {
        DWORD n = 0;
        if (!ReadConsoleW(h, b.data(), static_cast<DWORD>(b.size()), &n, nullptr) || n == 0)
            break;
        w.append(b.data(), n);
    }
}
