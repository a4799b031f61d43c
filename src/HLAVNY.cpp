// The program's entry: the loop of turns, until the user asks to end.

#include "FCE.h"
#include "konzola.h"

int main()
{
    priprav_konzolu();
    while (vypis_subor() != koniec_dialogu) { }
    return 0;
}
