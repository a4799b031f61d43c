#include "pomocky.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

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
