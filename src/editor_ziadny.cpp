// A build without libedit: answers are read as the terminal's own line mode gives them.

#include "editor.h"

bool editor_zabudovany()
{
    return false;
}

bool edituj_riadok(const char*, std::size_t, std::string&)
{
    return false;
}

void pridaj_do_historie(const char*) { }
