#pragma once
// Text helpers of the kit: numbers as the system's text files hold them, and an output folder
// that records every file it writes and every file it could not write.
#include <string>
#include <string_view>
#include <vector>

#include "geometry/Vector.h"

class WavefrontOBJ;

namespace figurekit {

// General notation with six significant digits in the "C" format (the default of a text stream);
// -0 is written as 0.
std::string Num(double value);
// The three components separated by one blank.
std::string Num3(const Vector& v);

// Lines joined with CR LF after each.
std::string Lines(const std::vector<std::string>& lines);

class KitOutput {
  public:
    // Creates the folder and any missing parents; a failure is recorded.
    void Folder(const std::string& path);
    void Text(const std::string& path, std::string_view content);
    void Bytes(const std::string& path, const std::vector<unsigned char>& content);
    void Mesh(const std::string& path, const WavefrontOBJ& mesh);
    void VertexList(const std::string& path, const WavefrontOBJ& mesh);

    const std::vector<std::string>& Written() const { return written_; }
    // "" when everything was written, else the paths that failed.
    std::string Error() const;

  private:
    void Record(const std::string& path, bool ok);
    std::vector<std::string> written_;
    std::vector<std::string> failed_;
};

}  // namespace figurekit
