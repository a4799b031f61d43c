#include "FCE.h"

int main()
{
    while (vypis_subor() != koniec_dialogu) { }
    return 0;
}
