// settings.ini, then its writer: the text it writes reads back to the same text.
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "app/SettingsFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(fuzzsupport::Text(data, size));
    const std::optional<SettingsValues> values = ParseSettings(in);
    if (!values)
        return 0;
    const std::string written = SettingsText(*values);
    std::istringstream again(written);
    const std::optional<SettingsValues> reread = ParseSettings(again);
    if (!reread || SettingsText(*reread) != written) {
        std::fprintf(stderr, "settings written do not read back\n");
        std::abort();
    }
    return 0;
}
