// Influence files, by text and by stream: both readers give the same table or the same error,
// and a table that is read writes again.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/influences/InfluenceFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzzsupport::Text(data, size);
    // The clothing count the file claims, when it is small, so that its lists are read.
    std::size_t clothing = 3;
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start != std::string::npos) {
        std::size_t claimed = 0;
        const auto [end, error] =
            std::from_chars(text.data() + start, text.data() + text.size(), claimed);
        if (error == std::errc() && claimed <= 4096)
            clothing = claimed;
    }
    const std::size_t templateCount = 64 + size % 2000;
    InfluenceTable fromText, fromStream;
    const std::string textError = ParseInfluenceText(text, templateCount, clothing, fromText);
    std::istringstream in(text);
    const std::string streamError = ReadInfluenceStream(in, templateCount, clothing, fromStream);
    if (textError != streamError || fromText != fromStream) {
        std::fprintf(stderr, "the readers disagree: \"%s\" and \"%s\"\n", textError.c_str(),
                     streamError.c_str());
        std::abort();
    }
    for (std::size_t i = 0; i < fromText.size(); ++i) NormalizeWeights(fromText.MutableList(i));
    std::ostringstream out;
    WriteInfluences(out, fromText);
    return 0;
}
