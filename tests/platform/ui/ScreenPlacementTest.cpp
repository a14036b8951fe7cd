/*
 * Checks MovedOntoArea against a table of wanted and expected rectangles: a window keeps its size,
 * and its place shifts only where an edge lies outside the work area. A separate test passes a
 * default-made area and expects the rectangle back unchanged.
 */
#include "platform/ui/ScreenPlacement.h"

#include <gtest/gtest.h>

namespace {

struct PlacementCase {
    const char* what;
    TRect wanted;
    TRect placed;
};

bool Same(const TRect& a, const TRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// On a work area from (0, 24) to (1280, 1024), as a screen with a panel at its top has it.
TEST(ScreenPlacementTest, MovesAWindowOntoTheWorkAreaOnlyAsFarAsItMustGo) {
    const TRect area{0, 24, 1280, 1024};
    // A window 443 wide that crosses the right edge moves to left = 1280 - 443 = 837. One 1400
    // wide can't meet both side edges of the area, so its left edge wins and the right one sticks
    // out.
    const PlacementCase cases[] = {
        {"inside stays", {700, 100, 1143, 401}, {700, 100, 1143, 401}},
        {"touching the right edge stays", {837, 24, 1280, 325}, {837, 24, 1280, 325}},
        {"beyond the right edge", {1000, 100, 1443, 401}, {837, 100, 1280, 401}},
        {"beyond the bottom", {100, 900, 543, 1201}, {100, 723, 543, 1024}},
        {"beyond the right and the bottom", {1200, 900, 1643, 1201}, {837, 723, 1280, 1024}},
        {"beyond the left and the top", {-50, 0, 393, 301}, {0, 24, 443, 325}},
        {"wider than the area starts at its left", {300, 100, 1700, 200}, {0, 100, 1400, 200}},
        {"taller than the area starts at its top", {10, 500, 110, 1600}, {10, 24, 110, 1124}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TRect placed = MovedOntoArea(c.wanted, area);
        EXPECT_TRUE(Same(placed, c.placed))
            << placed.left << "," << placed.top << " " << placed.right << "," << placed.bottom;
    }
}

TEST(ScreenPlacementTest, AnUnknownScreenKeepsTheWantedPlace) {
    const TRect wanted{1500, 1100, 1943, 1401};
    EXPECT_TRUE(Same(MovedOntoArea(wanted, TRect{}), wanted));
}

}  // namespace
