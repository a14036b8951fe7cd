/*
 * Turns Qt's list of mounted volumes into sorted Windows-form roots. Volumes that are not ready or
 * that belong to the system are left out, and the file system root is added at the end of the work
 * so that it comes first.
 */
#include "platform/qt/QtDrives.h"

#include <QStorageInfo>
#include <algorithm>
#include <array>
#include <string_view>

#include "platform/Path.h"
#include "platform/qt/QtText.h"

namespace qtui {
namespace {

// Mounted by the system for itself, never where a person keeps figures.
bool IsSystemMount(const std::string& root, const QByteArray& type) {
    static constexpr std::array<std::string_view, 5> kPrefixes = {"/proc", "/sys", "/dev", "/run",
                                                                  "/snap"};
    for (std::string_view prefix : kPrefixes) {
        // The prefix has to end at a path boundary: "/dev/shm" matches "/dev", "/devices" does
        // not.
        if (root.compare(0, prefix.size(), prefix) == 0 &&
            (root.size() == prefix.size() || root[prefix.size()] == '/'))
            return true;
    }
    static constexpr std::array<std::string_view, 6> kTypes = {"proc",   "sysfs",   "devpts",
                                                               "cgroup", "cgroup2", "squashfs"};
    const std::string_view typeName(type.constData(), static_cast<std::size_t>(type.size()));
    return std::find(kTypes.begin(), kTypes.end(), typeName) != kTypes.end();
}

}  // namespace

std::vector<std::string> MountedDrives() {
    std::vector<std::string> roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        const std::string root = QStringToNativePath(volume.rootPath());
        // The root is inserted after the sort below.
        if (root == "/" || IsSystemMount(root, volume.fileSystemType()))
            continue;
        roots.push_back(platform::FromNativePath(root));
    }
    std::sort(roots.begin(), roots.end());
    // unique drops neighbouring equals, hence the sort; a mount point can be listed twice when one
    // volume is mounted over another.
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    roots.insert(roots.begin(), platform::FromNativePath("/"));
    return roots;
}

}  // namespace qtui
