// How names are written on Windows: Explorer's "Copy as path" puts one in double quotes.

#include "nazov.h"

pravidla_nazvu pravidla_platformy()
{
    return { false, nullptr };
}
