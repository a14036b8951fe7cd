// The figure-file loader by path (with its working copy), then saving. A saved file loads and
// saves again to the same bytes: writing and reading are a fixed point after the first round.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "fuzz/FuzzSupport.h"

namespace {

std::string FileBytes(const std::string& path) {
    std::ifstream in(platform::ToNativePath(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = fuzzsupport::WriteScratchFile("in.cr2", fuzzsupport::Text(data, size));
    cr2Node root;
    std::string error;
    if (!root.LoadCr2File(input, error))
        return 0;
    const std::string saved = fuzzsupport::ScratchDataFolder() + "\\saved.cr2";
    if (!root.SaveCr2File(saved))
        return 0;
    cr2Node again;
    if (!again.LoadCr2File(saved, error)) {
        std::fprintf(stderr, "a saved figure file does not load: %s\n", error.c_str());
        std::abort();
    }
    const std::string resaved = fuzzsupport::ScratchDataFolder() + "\\resaved.cr2";
    if (again.SaveCr2File(resaved) && FileBytes(saved) != FileBytes(resaved)) {
        std::fprintf(stderr, "saving a saved figure file again changes it\n");
        std::abort();
    }
    return 0;
}
