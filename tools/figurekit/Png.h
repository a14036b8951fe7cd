#pragma once
// A minimal PNG encoder (8-bit RGB, stored deflate blocks) for the garments' library thumbnails.
#include <vector>

#include "geometry/WavefrontOBJ.h"

namespace figurekit {

struct Image {
    int width, height;
    std::vector<unsigned char> rgb;  // rows from the top, 3 bytes a pixel
};

std::vector<unsigned char> EncodePng(const Image& image);

// The mesh seen from the front, its vertices drawn in colour on a light background.
Image Thumbnail(const WavefrontOBJ& mesh, unsigned char r, unsigned char g, unsigned char b);

}  // namespace figurekit
