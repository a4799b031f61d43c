// Which file an answer means when it names none as typed: the forms in which the users of each
// platform give a name (a shell's quoting and ~ on POSIX, Explorer's quotes on Windows), taken
// off by one platform-free function.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// How a platform's users write a name that the open call would not take as it is.
struct pravidla_nazvu {
    /// POSIX: a leading ~/ or ~user/, a shell's quotes and backslash escapes, and a trailing
    /// blank of a paste. Otherwise (Windows) only one pair of surrounding double quotes.
    bool shell = false;
    /// The home directory of the named user (empty: the user running us); nothing where it is
    /// not known.
    std::function<std::optional<std::string>(std::string_view pouzivatel)> domov;
};

/// This platform's rules: each platform's own.
pravidla_nazvu pravidla_platformy();

/// The name `odpoved` stands for by the rules `p`, or `odpoved` itself where they change
/// nothing. Called only once `odpoved` has not opened as typed, which always wins.
std::string vycisteny_nazov(std::string_view odpoved, const pravidla_nazvu& p);

/// A name being typed (POSIX rules) as the shell's word it is: a leading ~/ or ~user/ as that
/// home, its quotes and escapes taken off; a blank at its end stays. As it is on Windows.
std::string slovo_shellu(std::string_view s, const pravidla_nazvu& p);

/// `nazov` with a leading ~/ or ~user/ (POSIX rules) put as the home directory it names, and
/// nothing else changed; as it is where there is none, or the home is not known.
std::string s_domovom(std::string_view nazov, const pravidla_nazvu& p);

/// `s` as one shell word in ANSI-C quotes ($'...') that a line shows in full: each character a
/// screen would obey or hide (znacky.h) and each byte that forms no character of the screen's
/// encoding (`utf8`) as its escape. vycisteny_nazov gives `s` back.
std::string ako_slovo_shellu(std::string_view s, bool utf8);
