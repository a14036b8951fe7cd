// runtime_list.txt, then the runtime folder a clothing path lies in.
#include <sstream>

#include "app/RuntimeList.h"
#include "engine/runs/ConversionPaths.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(fuzzsupport::Text(data, size));
    const std::vector<std::string> runtimes = ParseRuntimeList(in);
    for (const std::string& runtime : runtimes) {
        // The path is built under an entry of the same list, yet the index found need not be that
        // entry's, as when entries repeat.
        const int found =
            FindRuntimeFolder(runtimes, runtime + "\\Runtime\\libraries\\character\\a.cr2");
        // Checked before the cast, which would turn a negative result into a huge index.
        if (found >= 0)
            (void)DefaultOutputCr2Path(runtimes[static_cast<std::size_t>(found)], "Figure B",
                                       "a.cr2");
    }
    return 0;
}
