// The name prompt at a terminal: editing, recall of earlier names, completion of file names,
// and the terminal's modes on every way out of the prompt. Each answer is typed once the
// prompt is on the screen, as a person types it; what opened shows in what is listed.

#include "beh.h"
#include "pomocky.h"
#include "scenar.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <vector>

namespace {

class pri_vyzve : public testing::Test {
protected:
    void SetUp() override
    {
#ifndef PREZERAC_S_EDITOROM
        if (!bez_editora_stacia)
            GTEST_SKIP() << "built without libedit: no line editor at the prompt";
#endif
        for (const char* nazov :
            { "a.txt", "ab.txt", "bx.txt", "dlhy_nazov_1.txt", "dlhy_nazov_2.txt",
                "\xc4\x8d"
                "aj.txt", // čaj.txt
                "moje poznamky.txt", "'a.txt'" })
            a.subor(nazov, std::string("obsah ") + nazov + "\n");
        a.priecinok("domov");
        a.subor("domov/poznamky.txt", "obsah domov/poznamky.txt\n");
        a.priecinok("pod");
        a.subor("pod/subor.txt", "obsah pod/subor.txt\n");
        a.subor(".skryty", "obsah .skryty\n");
    }
    nastavenie_terminalu nastavenie() const
    {
        nastavenie_terminalu n;
        n.adresar = a.cesta();
        n.prostredie = { { "HOME", a.cesta() + "/domov" } };
        return n;
    }
    adresar a;
    bool bez_editora_stacia = false; // the test holds for a build without the editor too
};

class bez_editora : public pri_vyzve {
protected:
    void SetUp() override
    {
        bez_editora_stacia = true;
        pri_vyzve::SetUp();
    }
};

struct pripad {
    const char* meno;
    std::vector<std::string> odpovede; // keys typed at each prompt, in turn
    std::vector<std::string> ukazane; // what must then be on the screen, in this order
    std::string locale = "C.UTF-8";
};

std::ostream& operator<<(std::ostream& o, const pripad& p)
{
    return o << p.meno;
}

const std::string hore = "\x1b[A", dole = "\x1b[B", vlavo = "\x1b[D", vpravo = "\x1b[C";
const std::string obsah_a = "obsah a.txt\r\n", obsah_ab = "obsah ab.txt\r\n",
                  obsah_bx = "obsah bx.txt\r\n";
const std::string c_s_mackom = "\xc4\x8d"; // č
const std::string n_crlf = s_crlf(N);

const pripad pripady[] = {
    // Recall: Up and Down walk the names given earlier in this run.
    { "hore_zopakuje_nazov", { "a.txt\r", hore + "\r" }, { obsah_a, obsah_a } },
    { "hore_dvakrat", { "a.txt\r", "bx.txt\r", hore + hore + "\r" },
        { obsah_a, obsah_bx, obsah_a } },
    { "hore_a_dole", { "a.txt\r", "bx.txt\r", hore + hore + dole + "\r" },
        { obsah_a, obsah_bx, obsah_bx } },
    { "nazov_dvakrat_za_sebou_raz", { "bx.txt\r", "a.txt\r", "a.txt\r", hore + hore + "\r" },
        { obsah_bx, obsah_a, obsah_a, obsah_bx } },
    { "aj_nazov_co_sa_neotvoril",
        { "nie.txt\r",
            hore
                + "\x7f\x7f\x7f\x7f\x7f\x7f\x7f"
                  "a.txt\r" },
        { n_crlf, obsah_a } },
    // Editing the line.
    { "sipky", { "b.txt" + vlavo + vlavo + vlavo + vlavo + "x\r" }, { obsah_bx } },
    { "sipka_vpravo", { "bxtxt" + vlavo + vlavo + vlavo + vlavo + vpravo + ".\r" }, { obsah_bx } },
    { "home_end", { "txt\x1b[Ha.\x1b[F\r" }, { obsah_a } },
    { "ctrl_a_ctrl_e",
        { "txt\x01"
          "a.\x05\r" },
        { obsah_a } },
    { "backspace", { "a.txtt\x7f\r" }, { obsah_a } },
    { "delete", { "aa.txt\x01\x1b[3~\r" }, { obsah_a } },
    { "home_end_vt", { "txt\x1b[1~a.\x1b[4~\r" }, { obsah_a } },
    { "home_end_ss3", { "txt\x1bOHa.\x1bOF\r" }, { obsah_a } },
    { "home_end_rxvt", { "txt\x1b[7~a.\x1b[8~\r" }, { obsah_a } },
    { "ctrl_d_v_riadku_zmaze", { "aa.txt\x01\x04\r" }, { obsah_a } },
    // Keys the editor has no use for insert nothing: F1, F5, F12, PageUp, PageDown, Insert.
    { "nepouzite_klavesy", { "a.t\x1bOP\x1b[15~\x1b[24~\x1b[5~\x1b[6~\x1b[2~xt\r" }, { obsah_a } },
    // Nor do libedit's own: its command line (Alt-X), searches (Ctrl-R), redraw, kill ring.
    { "klavesy_libedit_nic", { "a.t\x1bx\x12\x0c\x0b\x19\x18\x16\x14xt\r" }, { obsah_a } },
    // A word left and right, with Ctrl or with Alt.
    { "ctrl_vlavo_o_slovo", { "txt\x1b[1;5Da.\r" }, { obsah_a } },
    { "alt_b_o_slovo",
        { "txt\x1b"
          "ba.\r" },
        { obsah_a } },
    { "ctrl_vpravo_o_slovo", { "ab\x01\x1b[1;5C.txt\r" }, { obsah_ab } },
    { "alt_f_o_slovo",
        { "ab\x01\x1b"
          "f.txt\r" },
        { obsah_ab } },
    { "ctrl_u",
        { "nie"
          "\x15"
          "a.txt\r" },
        { obsah_a } },
    { "ctrl_w", { "pod/nie\x17subor.txt\r" }, { "obsah pod/subor.txt\r\n" } },
    { "backspace_cele_pismeno",
        { c_s_mackom
            + "x\x7f\x7f"
              "a.txt\r" },
        { obsah_a } },
    { "pismeno_s_mackom_v_nazve", { c_s_mackom + "aj.txtx\x7f\r" },
        { "obsah " + c_s_mackom + "aj.txt" } },
    { "pismeno_s_mackom_v_locale_c",
        { c_s_mackom
            + "x\x7f"
              "aj.txt\r" },
        { "obsah " + c_s_mackom + "aj.txt" }, "C" },
    // Completion from the working directory.
    { "tab_jedinecny_bez_medzery", { "bx\t\r" }, { obsah_bx } },
    { "tab_priecinok_s_lomkou", { "po\tsu\t\r" }, { "obsah pod/subor.txt" } },
    { "tab_spolocny_zaciatok", { "dl\t2\t\r" }, { "obsah dlhy_nazov_2.txt" } },
    { "tab_s_diakritikou", { c_s_mackom + "\t\r" }, { "obsah " + c_s_mackom + "aj.txt" } },
    { "tab_ziadny_nic_neprida", { "a.txtq\t\x7f\r" }, { obsah_a } },
    { "tab_skryty_len_s_bodkou", { "\t\t.sk\t\r" }, { "obsah .skryty" } },
    { "druhy_tab_vypise_moznosti", { "a\t\tb\t\r" },
        { "\r\na.txt   ab.txt\r\n", V + "a", obsah_ab } },
    // Names as a shell's user types or pastes them, when they open no file as typed; a name
    // that does always wins.
    { "vlnovka_je_domov", { "~/poznamky.txt\r" }, { "obsah domov/poznamky.txt" } },
    { "tab_po_vlnovke", { "~/po\t\r" }, { "obsah domov/poznamky.txt" } },
    { "vlozene_v_apostrofoch_s_medzerou", { "'moje poznamky.txt' \r" },
        { "obsah moje poznamky.txt" } },
    { "spatne_lomky_shellu", { "moje\\ poznamky.txt\r" }, { "obsah moje poznamky.txt" } },
    { "nazov_ako_napisany_vyhra", { "'a.txt'\r" }, { "obsah 'a.txt'" } },
    // The Tab after one that added a common start lists, as bash does.
    { "tab_po_spolocnom_zaciatku_vypise", { "dl\t\t2\t\r" },
        { "\r\ndlhy_nazov_1.txt  dlhy_nazov_2.txt\r\n", V + "dlhy_nazov_",
            "obsah dlhy_nazov_2.txt" } },
};

class editor : public pri_vyzve, public testing::WithParamInterface<pripad> { };

TEST_P(editor, otvori_a_ukaze)
{
    const pripad& p = GetParam();
    nastavenie_terminalu n = nastavenie();
    n.locale = p.locale;
    terminal t(n);
    for (const std::string& odpoved : p.odpovede) {
        ASSERT_TRUE(t.cakaj_na(V)) << t.vystup();
        t.posli(odpoved);
    }
    EXPECT_TRUE(ukonci(t));
    // What was shown, in order, after the first prompt.
    std::size_t kde = V.size();
    for (const std::string& u : p.ukazane) {
        const std::size_t najdene = t.vystup().find(u, kde);
        ASSERT_NE(najdene, std::string::npos)
            << "not shown: " << testing::PrintToString(u)
            << "\nin: " << testing::PrintToString(t.vystup().substr(kde));
        kde = najdene + u.size();
    }
    EXPECT_EQ(t.vystup().find("Taky subor", V.size()) != std::string::npos,
        std::find(p.ukazane.begin(), p.ukazane.end(), n_crlf) != p.ukazane.end())
        << t.vystup();
    EXPECT_TRUE(rovnake_rezimy(t.rezim(), t.zaciatocny_rezim()));
}

INSTANTIATE_TEST_SUITE_P(, editor, testing::ValuesIn(pripady),
    [](const testing::TestParamInfo<pripad>& i) { return std::string(i.param.meno); });

TEST_F(pri_vyzve, ctrl_d_na_prazdnom_riadku_konci)
{
    terminal t(nastavenie());
    ASSERT_TRUE(t.cakaj_na(V));
    t.posli("\x04");
    const int stav = t.skonci();
    EXPECT_TRUE(skoncil_nulou(stav)) << "status " << stav;
    EXPECT_TRUE(rovnake_rezimy(t.rezim(), t.zaciatocny_rezim()));
    // The shell gets a line of its own, and nothing is drawn for the key.
    EXPECT_EQ(t.vystup(), V + "\r\n");
}

TEST_F(pri_vyzve, vela_moznosti_sa_najprv_opyta)
{
    // 300 names take more rows than the window's 25: the list comes only when asked for.
    for (int i = 0; i < 300; ++i)
        a.subor("m_" + std::to_string(i) + ".txt", "obsah m_" + std::to_string(i) + "\n");
    terminal t(nastavenie());
    ASSERT_TRUE(t.cakaj_na(V));
    t.posli("m_\t\t");
    ASSERT_TRUE(t.cakaj_na("Ukazat vsetkych 300 moznosti? (a/n) ")) << t.vystup();
    t.posli("n");
    ASSERT_TRUE(t.cakaj_na(V)) << t.vystup();
    EXPECT_EQ(t.vystup().find("m_299.txt"), std::string::npos) << "listed when told not to";
    t.posli("\t\t");
    ASSERT_TRUE(t.cakaj_na("(a/n) ")) << t.vystup();
    t.posli("a");
    ASSERT_TRUE(t.cakaj_na("m_299.txt")) << t.vystup();
    ASSERT_TRUE(t.cakaj_na(V)) << t.vystup();
    ASSERT_TRUE(listuj(t, "7.txt\r", "obsah m_7\r\n" + V));
    EXPECT_TRUE(ukonci(t));
}

TEST_F(bez_editora, na_hlupom_terminali)
{
    // TERM=dumb cannot show editing: the terminal's own line mode reads the answer, so Up is
    // three bytes of a name, as before.
    nastavenie_terminalu n = nastavenie();
    n.term = "dumb";
    terminal t(n);
    ASSERT_TRUE(otvor(t, "a.txt", obsah_a + V));
    ASSERT_TRUE(otvor(t, hore, n_crlf + V));
    EXPECT_TRUE(ukonci(t));
}

TEST_F(pri_vyzve, neznamy_terminal_bez_anglickeho_textu)
{
    // A TERM with no entry: the editor edits as at an xterm-like terminal, and none of
    // libedit's English reaches the screen.
    nastavenie_terminalu n = nastavenie();
    n.term = "ziadny-taky-terminal";
    terminal t(n);
    ASSERT_TRUE(otvor(t, "b.txt" + vlavo + vlavo + vlavo + vlavo + "x", obsah_bx + V));
    EXPECT_TRUE(ukonci(t));
    EXPECT_EQ(t.vystup().find("terminal"), std::string::npos) << t.vystup();
    EXPECT_EQ(t.vystup().find("dumb"), std::string::npos) << t.vystup();
    EXPECT_EQ(t.vystup().rfind(V, 0), 0u) << t.vystup();
}

TEST_F(bez_editora, odpovede_z_rury_ukaze_za_vyzvou)
{
    // Answers from a pipe, output at a screen: each answer stands after its prompt as if typed
    // (its controls as marks), so that what is listed starts on a line of its own.
    nastavenie_terminalu n = nastavenie();
    n.odpovede_z_rury = true;
    n.odpovede = "a.txt\nnie\x1b[2J.txt\r\nk\n";
    terminal t(n);
    EXPECT_TRUE(skoncil_nulou(t.skonci()));
    EXPECT_EQ(t.vystup(),
        V + "a.txt\r\n" + obsah_a + V + "nie\x1b[7m^[\x1b[27m[2J.txt\r\n" + n_crlf + V + "k\r\n");
}

class signal_pri_vyzve : public pri_vyzve, public testing::WithParamInterface<signal_pripad> { };

TEST_P(signal_pri_vyzve, terminal_ostane_ako_bol)
{
    const signal_pripad& s = GetParam();
    terminal t(nastavenie());
    ASSERT_TRUE(t.cakaj_na(V));
    t.posli("a.t");
    ASSERT_TRUE(t.cakaj_na("a.t"));
    ASSERT_TRUE(t.cakaj_na_rezim(rezim_klavesovy)) << "the editor does not hold the terminal";
    if (s.klaves.empty())
        ASSERT_EQ(kill(t.pid(), s.sig), 0);
    else
        t.posli(s.klaves);
    const int stav = t.skonci();
    ASSERT_NE(stav, -1) << "did not end";
    EXPECT_TRUE(WIFSIGNALED(stav) && WTERMSIG(stav) == s.sig) << "status " << stav;
    EXPECT_TRUE(rovnake_rezimy(t.rezim(), t.zaciatocny_rezim()));
}

INSTANTIATE_TEST_SUITE_P(, signal_pri_vyzve, testing::ValuesIn(signaly_ukoncenia()),
    [](const testing::TestParamInfo<signal_pripad>& i) { return std::string(i.param.meno); });

TEST_F(pri_vyzve, ctrl_z_a_fg_nakresli_riadok_znova)
{
    nastavenie_terminalu n = nastavenie();
    n.riadenie_uloh = true;
    terminal t(n);
    ASSERT_TRUE(t.cakaj_na(V));
    t.posli("a.t");
    ASSERT_TRUE(t.cakaj_na("a.t"));
    ASSERT_TRUE(t.cakaj_na_rezim(rezim_klavesovy));

    t.posli("\x1a");
    ASSERT_TRUE(t.cakaj_na("[zastaveny]\r\n")) << t.vystup();
    EXPECT_TRUE(rovnake_rezimy(t.rezim(), t.zaciatocny_rezim()));

    t.fg();
    // The prompt and the line typed so far, drawn again; editing goes on where it stopped.
    ASSERT_TRUE(t.cakaj_na(V + "a.t")) << t.vystup();
    ASSERT_TRUE(t.cakaj_na_rezim(rezim_klavesovy));
    ASSERT_TRUE(listuj(t, "xt\r", obsah_a + V));
    EXPECT_TRUE(ukonci(t));
    EXPECT_TRUE(rovnake_rezimy(t.rezim(), t.zaciatocny_rezim()));
}

TEST_F(pri_vyzve, ctrl_z_a_fg_pri_otazke_ju_nakresli_znova)
{
    for (int i = 0; i < 300; ++i)
        a.subor("m_" + std::to_string(i) + ".txt", "obsah m_" + std::to_string(i) + "\n");
    nastavenie_terminalu n = nastavenie();
    n.riadenie_uloh = true;
    terminal t(n);
    ASSERT_TRUE(t.cakaj_na(V));
    const std::string otazka = "Ukazat vsetkych 300 moznosti? (a/n) ";
    t.posli("m_\t\t");
    ASSERT_TRUE(t.cakaj_na(otazka)) << t.vystup();
    ASSERT_TRUE(t.cakaj_na_rezim(rezim_klavesovy));
    t.posli("\x1a");
    ASSERT_TRUE(t.cakaj_na("[zastaveny]\r\n")) << t.vystup();
    t.fg();
    // The question again, and not the line in its place: its key answers it as before.
    ASSERT_TRUE(t.cakaj_na(otazka)) << t.vystup();
    ASSERT_TRUE(t.cakaj_na_rezim(rezim_klavesovy));
    EXPECT_EQ(t.zvysok().find(V), std::string::npos) << t.zvysok();
    t.posli("n");
    ASSERT_TRUE(t.cakaj_na(V + "m_")) << t.vystup();
    EXPECT_EQ(t.vystup().find("m_299.txt"), std::string::npos) << "listed when told not to";
    ASSERT_TRUE(listuj(t, "7.txt\r", "obsah m_7\r\n" + V));
    EXPECT_TRUE(ukonci(t));
}

TEST_F(pri_vyzve, nova_velkost_okna_nakresli_riadok_znova)
{
    terminal t(nastavenie());
    ASSERT_TRUE(t.cakaj_na(V));
    t.posli("a.t");
    ASSERT_TRUE(t.cakaj_na("a.t"));
    ASSERT_TRUE(t.cakaj_na_rezim(rezim_klavesovy));
    t.zmen_velkost(24, 60);
    // Drawn again for the new width, and editing goes on.
    ASSERT_TRUE(t.cakaj_na(V + "a.t")) << t.vystup();
    ASSERT_TRUE(listuj(t, "xt\r", obsah_a + V));
    EXPECT_TRUE(ukonci(t));
    EXPECT_TRUE(rovnake_rezimy(t.rezim(), t.zaciatocny_rezim()));
}

} // namespace
