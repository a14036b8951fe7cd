#include "app/forms/AboutForm.h"

#include <cstdint>
#include <vector>

#include "app/forms/ControlPlacement.h"

using namespace placement;

namespace {

constexpr int kPictureWidth = 228;
constexpr int kPictureHeight = 150;

std::uint32_t Rgb(int r, int g, int b) {
    return 0xFF000000u | (static_cast<std::uint32_t>(r) << 16) |
           (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

// Our own picture, drawn rather than shipped: a dusk gradient crossed by woven threads.
std::vector<std::uint32_t> WovenPicture() {
    std::vector<std::uint32_t> pixels;
    pixels.reserve(kPictureWidth * kPictureHeight);
    for (int y = 0; y < kPictureHeight; ++y) {
        for (int x = 0; x < kPictureWidth; ++x) {
            int r = 40 + 60 * y / kPictureHeight;
            int g = 60 + 40 * x / kPictureWidth;
            int b = 120 + 100 * (kPictureHeight - y) / kPictureHeight;
            bool warp = (x / 6) % 4 == 0;
            bool weft = (y / 6) % 4 == 0;
            bool over = ((x / 24) + (y / 24)) % 2 == 0;
            if ((warp && (over || !weft)) || (weft && !warp)) {
                r = (r + 235) / 2;
                g = (g + 200) / 2;
                b = (b + 140) / 2;
            }
            pixels.push_back(Rgb(r, g, b));
        }
    }
    return pixels;
}

}  // namespace

TAboutForm::TAboutForm() : TForm("AboutForm") {
    SetCaption("About");
    SetBorderStyle(TBorderStyle::Dialog);
    SetBorderIcons({.systemMenu = false, .minimize = false, .maximize = false});
    SetPosition(TPosition::ScreenCenter);
    SetClientSize(244, 232);

    AboutImage = Place<TImage>(*this, this, "AboutImage", 8, 8, kPictureWidth, kPictureHeight);
    AboutImage->SetPicture(kPictureWidth, kPictureHeight, WovenPicture());
    VersionLbl = Label(*this, this, "VersionLbl", "Version 3.0.1", 150, 166, 86);
    VersionLbl->SetAlignment(TAlignment::RightJustify);
    OkBtn = ResultButton(*this, this, "OkBtn", "Ok", mrOk, 84, 198);
}
