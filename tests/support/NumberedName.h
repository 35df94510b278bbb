#pragma once

#include <string>

// The names the tests give numbered rows: NumberedName('T', 12) is "T12". Appended rather than
// written "T" + std::to_string(12), on which GCC 12 warns falsely at -O3 (-Wrestrict).
inline std::string NumberedName(char letter, int number)
{
    std::string name(1, letter);
    name += std::to_string(number);
    return name;
}
