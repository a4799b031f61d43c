// Answers from a stream: the line is made here, once, and handed over whole.

#include "odpoved.h"

bool citaj_odpoved_z(std::FILE* f, std::string& odpoved)
{
    odpoved.clear();
    int c;
    while ((c = std::getc(f)) != EOF) {
        if (c == '\n') {
            odpoved += '\n';
            return true;
        }
        if (odpoved.size() <= najdlhsia_odpoved)
            odpoved += static_cast<char>(c);
    }
    return !odpoved.empty();
}
