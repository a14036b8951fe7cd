// The help and error topics' rich text, then the plain text a window shows of it.
#include "fuzz/FuzzSupport.h"
#include "platform/RtfReader.h"
#include "platform/TextEncoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzzsupport::Text(data, size);
    const platform::RichText rich = platform::ParseRtf(text);
    (void)rich.PlainText();
    (void)platform::DisplayTextFromBytes(text);
    return 0;
}
