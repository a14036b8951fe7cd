/*
 * Draws a mesh as a small dotted picture and encodes RGB images as PNG without needing a
 * compression library. EncodePng puts a filter byte before each row, wraps the rows in an
 * uncompressed zlib stream and packs the parts into checksummed chunks. Thumbnail produces an
 * Image in the layout that EncodePng reads: three bytes a pixel, top row first.
 */
#include "tools/figurekit/Png.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace figurekit {

namespace {

constexpr int kThumbnailSize = 91;

std::uint32_t Crc32(const unsigned char* data, std::size_t size, std::uint32_t crc = 0) {
    // The table is built once, on the first call.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // Inverting on entry and exit lets a caller pass an earlier result as crc to continue the sum
    // over more data.
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void PutBigEndian(std::vector<unsigned char>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(value >> shift));
}

void Chunk(std::vector<unsigned char>& out, const char* type,
           const std::vector<unsigned char>& data) {
    // The length counts the data alone, while the checksum also covers the four type characters.
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    std::vector<unsigned char> typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    PutBigEndian(out, Crc32(typed.data(), typed.size()));
}

// zlib stream of stored (uncompressed) deflate blocks.
std::vector<unsigned char> ZlibStored(const std::vector<unsigned char>& raw) {
    std::vector<unsigned char> out = {0x78, 0x01};
    std::size_t pos = 0;
    // The body runs at least once, so empty input still gets the final block that a deflate stream
    // needs. Block lengths are 16 bits wide: 70000 bytes become blocks of 65535 and 4465, and only
    // the second is marked last.
    do {
        const std::size_t length = std::min<std::size_t>(65535, raw.size() - pos);
        const bool last = pos + length == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<unsigned char>(length & 0xFF));
        out.push_back(static_cast<unsigned char>(length >> 8));
        out.push_back(static_cast<unsigned char>(~length & 0xFF));
        out.push_back(static_cast<unsigned char>((~length >> 8) & 0xFF));
        out.insert(out.end(), raw.begin() + pos, raw.begin() + pos + length);
        pos += length;
    } while (pos < raw.size());
    // Adler-32 of the uncompressed bytes, which closes a zlib stream. A single byte 5 gives a = 6
    // and b = 6, stored as 0x00060006.
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    PutBigEndian(out, (b << 16) | a);
    return out;
}

}  // namespace

std::vector<unsigned char> EncodePng(const Image& image) {
    std::vector<unsigned char> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> header;
    PutBigEndian(header, static_cast<std::uint32_t>(image.width));
    PutBigEndian(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, no interlace
    Chunk(out, "IHDR", header);

    std::vector<unsigned char> raw;
    // image.rgb must hold height rows of this many bytes. A row 91 pixels wide takes 273, or 274
    // with its filter byte.
    const std::size_t row = static_cast<std::size_t>(image.width) * 3;
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);  // no filter
        raw.insert(raw.end(), image.rgb.begin() + y * row, image.rgb.begin() + (y + 1) * row);
    }
    Chunk(out, "IDAT", ZlibStored(raw));
    Chunk(out, "IEND", {});
    return out;
}

Image Thumbnail(const WavefrontOBJ& mesh, unsigned char r, unsigned char g, unsigned char b) {
    Image image{kThumbnailSize, kThumbnailSize, {}};
    image.rgb.assign(static_cast<std::size_t>(kThumbnailSize) * kThumbnailSize * 3, 230);
    if (mesh.vertices.empty())
        return image;
    Vector low = mesh.vertices.front(), high = low;
    for (const Vector& v : mesh.vertices) {
        low = {std::min(low.x, v.x), std::min(low.y, v.y), 0.0};
        high = {std::max(high.x, v.x), std::max(high.y, v.y), 0.0};
    }
    // The longer side sets one scale for both axes, which keeps the proportions. The tiny minimum
    // avoids a division by zero when all vertices coincide in x and y; they then land on the
    // centre pixel.
    const double span = std::max({high.x - low.x, high.y - low.y, 1e-9});
    // Leaves a margin of 5.5 pixels at each end of the longer side. A mesh 0.4 wide and 0.8 high
    // gets scale 100 and offsetX 25.5, so it covers columns 25 to 65.
    const double scale = (kThumbnailSize - 11) / span;
    const double offsetX = (kThumbnailSize - (high.x - low.x) * scale) / 2;
    const double offsetY = (kThumbnailSize - (high.y - low.y) * scale) / 2;
    for (const Vector& v : mesh.vertices) {
        const int x = static_cast<int>(offsetX + (v.x - low.x) * scale);
        // Image rows count downwards, so y is measured from the top of the mesh.
        const int y = static_cast<int>(offsetY + (high.y - v.y) * scale);
        if (x < 0 || y < 0 || x >= kThumbnailSize || y >= kThumbnailSize)
            continue;
        unsigned char* pixel = &image.rgb[(static_cast<std::size_t>(y) * kThumbnailSize + x) * 3];
        pixel[0] = r;
        pixel[1] = g;
        pixel[2] = b;
    }
    return image;
}

}  // namespace figurekit
