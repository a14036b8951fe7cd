#pragma once
// The file name (no folder) of a figure's vertex list at one quality: the name scrambled three
// times in a row, joined and cut to 25 characters, then "_b" (index -1), "_l" (0), "_m" (1) or
// "_h" (2) (nothing for any other index), then ".bob".
#include <string>

std::string MakeVertexListName(const std::string& figureName, int quality,
                               const std::string& alphabet);
