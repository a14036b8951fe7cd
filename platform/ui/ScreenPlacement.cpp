#include "platform/ui/ScreenPlacement.h"

#include <algorithm>

namespace {

// The start of a span of length size moved into [low, high), or low when it is longer.
int MovedInto(int start, int size, int low, int high) {
    return std::max(low, std::min(start, high - size));
}

}  // namespace

TRect MovedOntoArea(const TRect& wanted, const TRect& area) {
    if (area.right <= area.left || area.bottom <= area.top)
        return wanted;
    const int width = wanted.right - wanted.left;
    const int height = wanted.bottom - wanted.top;
    const int left = MovedInto(wanted.left, width, area.left, area.right);
    const int top = MovedInto(wanted.top, height, area.top, area.bottom);
    return {left, top, left + width, top + height};
}
