/*
 * Replaces an image's size and pixels together, throwing before any field changes when they
 * disagree.
 */
#include "platform/ui/ExtCtrls.h"

#include <stdexcept>
#include <utility>

void TImage::SetPicture(int width, int height, std::vector<std::uint32_t> pixels) {
    // Negative sizes are rejected first, because the casts would turn them into huge counts.
    if (width < 0 || height < 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        throw std::invalid_argument("TImage::SetPicture: the pixels do not fill " +
                                    std::to_string(width) + " x " + std::to_string(height));
    }
    pictureWidth_ = width;
    pictureHeight_ = height;
    pixels_ = std::move(pixels);
    Changed();
}
