// The shared helpers of the tests: scratch directories, expected texts, comparing outputs.

#include "pomocky.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iconv.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// CI may start the tests with standard input closed. The first pipe or file a test opens would
// then become fd 0, and handing fds to a child by number would go wrong; /dev/null holds the
// place of every standard stream that is missing.
const bool standardne_fd = [] {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) == -1 && open("/dev/null", O_RDWR) != fd)
            return false;
    }
    return true;
}();

} // namespace

std::string rozdiel(const std::string& dostal, const std::string& cakal)
{
    if (dostal == cakal)
        return {};
    const auto [d, c] = std::mismatch(dostal.begin(), dostal.end(), cakal.begin(), cakal.end());
    const auto kde = static_cast<std::size_t>(d - dostal.begin());
    const std::size_t od = kde < 40 ? 0 : kde - 40;
    return "first difference at byte " + std::to_string(kde) + " of "
        + std::to_string(dostal.size()) + " (expected " + std::to_string(cakal.size())
        + ")\n  got      " + testing::PrintToString(dostal.substr(od, 80)) + "\n  expected "
        + testing::PrintToString(cakal.substr(od, 80));
}

std::string s_crlf(const std::string& s)
{
    std::string r;
    for (const char c : s) {
        if (c == '\n')
            r += '\r';
        r += c;
    }
    return r;
}

std::string v_kodovani(const std::string& text, const char* kam, const char* z)
{
    const iconv_t c = iconv_open(kam, z);
    if (c == reinterpret_cast<iconv_t>(-1))
        return {};
    std::string von(text.size() * 4 + 4, '\0');
    char* d = const_cast<char*>(text.data());
    char* v = von.data();
    std::size_t nd = text.size(), nv = von.size();
    iconv(c, &d, &nd, &v, &nv);
    iconv(c, nullptr, nullptr, &v, &nv); // what a converter holds back to the end
    iconv_close(c);
    von.resize(von.size() - nv);
    return von;
}

std::string utf16le(const std::string& s)
{
    std::string r = "\xff\xfe";
    for (const char c : s) {
        r += c;
        r += '\0';
    }
    return r;
}

std::string opakuj(const std::string& s, int krat)
{
    std::string r;
    for (int i = 0; i < krat; ++i)
        r += s;
    return r;
}

std::string riadky(int od, int po)
{
    std::string s;
    for (int i = od; i <= po; ++i)
        s += "riadok " + std::to_string(i) + "\n";
    return s;
}

adresar::adresar()
{
    std::string vzor = (std::filesystem::temp_directory_path() / "prezerac.XXXXXX").string();
    if (mkdtemp(vzor.data()) == nullptr)
        throw std::runtime_error("mkdtemp");
    cesta_ = vzor;
}

adresar::~adresar()
{
    std::error_code e;
    std::filesystem::remove_all(cesta_, e);
}

void adresar::subor(const std::string& nazov, const std::string& obsah) const
{
    std::ofstream f(cesta_ + "/" + nazov, std::ios::binary | std::ios::trunc);
    f.write(obsah.data(), static_cast<std::streamsize>(obsah.size()));
    if (!f)
        throw std::runtime_error("cannot write " + nazov);
}

void adresar::priecinok(const std::string& nazov) const
{
    std::filesystem::create_directories(cesta_ + "/" + nazov);
}

void adresar::fifo(const std::string& nazov) const
{
    if (mkfifo((cesta_ + "/" + nazov).c_str(), 0600) != 0)
        throw std::runtime_error("mkfifo " + nazov);
}

int otvor_fifo_na_zapis(const std::string& cesta, int ms)
{
    // Without O_NONBLOCK the open would wait for a reader for ever; with it, it fails with
    // ENXIO until there is one.
    for (int i = 0; i < ms; ++i) {
        const int fd = open(cesta.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            return fd;
        }
        usleep(1000);
    }
    return -1;
}
