// figure_list.txt, then its writer and the text written read again.
#include "app/FigureListText.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<FigureInfo> figures = ParseFigureList(fuzzsupport::Text(data, size));
    (void)ParseFigureList(FormatFigureList(figures));
    return 0;
}
