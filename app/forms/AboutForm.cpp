/*
 * Builds a small fixed dialog whose constructor computes the picture once and gives the image
 * control its pixels row by row, top row first. The system menu is off, so the Ok button also
 * answers Enter and Escape; it has both a modal result and a click handler that closes the form.
 */
#include "app/forms/AboutForm.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/forms/ControlPlacement.h"

using namespace placement;

namespace {

constexpr int kPictureWidth = 228;
constexpr int kPictureHeight = 150;

// Packs an opaque pixel, alpha in the top byte and blue in the lowest: 250, 200, 90 gives
// 0xFFFAC85A. Each part must lie in 0 to 255, or it would spill into its neighbour's bits.
std::uint32_t Rgb(int r, int g, int b) {
    return 0xFF000000u | (static_cast<std::uint32_t>(r) << 16) |
           (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

// Our own picture, drawn rather than shipped: three threads woven across a dusk sky.
std::vector<std::uint32_t> WovenPicture() {
    struct Thread {
        double phase, amplitude, r, g, b;
    };
    const Thread threads[] = {
        {0.0, 28.0, 250, 200, 90}, {2.1, 22.0, 240, 120, 100}, {4.2, 34.0, 170, 230, 220}};
    std::vector<std::uint32_t> pixels;
    pixels.reserve(kPictureWidth * kPictureHeight);
    for (int y = 0; y < kPictureHeight; ++y) {
        for (int x = 0; x < kPictureWidth; ++x) {
            double t = static_cast<double>(y) / kPictureHeight;
            double r = 20 + 40 * t, g = 30 + 70 * t, b = 90 + 60 * t;
            for (const Thread& thread : threads) {
                double centre =
                    kPictureHeight / 2.0 + thread.amplitude * std::sin(x / 22.0 + thread.phase);
                // Full cover up to 1.5 pixels from the centre line, half at 2, none from 2.5 on,
                // which gives the thread soft edges.
                double cover = std::clamp(2.5 - std::abs(y - centre), 0.0, 1.0);
                // Blending towards the thread's colour keeps each part between two valid values,
                // and a later thread lies over an earlier one.
                r += (thread.r - r) * cover;
                g += (thread.g - g) * cover;
                b += (thread.b - b) * cover;
            }
            pixels.push_back(Rgb(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b)));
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
    OkBtn->SetDefault(true);
    OkBtn->SetCancel(true);  // its only closing button
    OkBtn->OnClick = [this](TObject* sender) { OkBtnClick(sender); };
}

void TAboutForm::OkBtnClick(TObject*) {
    Close();
}
