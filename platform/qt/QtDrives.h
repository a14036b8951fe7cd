#pragma once
// The roots the drive box offers on this system.
#include <string>
#include <vector>

namespace qtui {

// The mount points that hold files a person keeps (no kernel or runtime file systems), in
// Windows form ("\" for "/", "\media\usb" for "/media/usb"); the root first, then by name.
std::vector<std::string> MountedDrives();

}  // namespace qtui
