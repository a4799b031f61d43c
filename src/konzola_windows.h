// What the Windows console's files share: its standard handles and its keyboard.
#pragma once

#include <cstddef>
#include <windows.h>

/// Standard input when it is a console; nullptr when it is a pipe, a file or a character
/// device such as NUL.
HANDLE vstupna_konzola();

/// Standard output when it is a console; nullptr otherwise.
HANDLE vystupna_konzola();

/// A handle of the console itself (CONIN$ or CONOUT$) that a child may inherit; nullptr where
/// the process has no console.
HANDLE otvor_konzolu(const wchar_t* meno);

/// The console's keyboard, whatever standard input is; nullptr where there is no console.
HANDLE klavesnica();

/// The console's size for a page: the rows of its window, the columns of its buffer, where its
/// lines wrap (0 and 0 where standard output is no console).
struct velkost_konzoly {
    std::size_t riadkov = 0, stlpcov = 0;
};
velkost_konzoly velkost();
