#pragma once
// Bevel and image.
#include <cstdint>
#include <vector>

#include "platform/ui/Control.h"

class TBevel : public TControl {
  public:
    using TControl::TControl;
};

// A picture held as pixels (0xAARRGGBB, row by row).
class TImage : public TControl {
  public:
    using TControl::TControl;
    int PictureWidth() const { return pictureWidth_; }
    int PictureHeight() const { return pictureHeight_; }
    const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
    void SetPicture(int width, int height, std::vector<std::uint32_t> pixels);

  private:
    int pictureWidth_ = 0, pictureHeight_ = 0;
    std::vector<std::uint32_t> pixels_;
};
