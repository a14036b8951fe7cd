#pragma once
// Names read from data files (fix-morph names, recipe entries, morph names) become parts of file
// names inside one folder. A name that could walk out of that folder is refused.
#include <string>

// False for a name that holds '\' or '/' or is "..".
bool IsPlainNamePart(const std::string& name);
