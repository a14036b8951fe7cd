/*
 * Prepares the folders that conversions write to under each runtime root, and turns the list of
 * roots into the text of its file.
 */
#include "app/RuntimeFolders.h"

#include "platform/Path.h"

void CreateRuntimeFolders(const std::vector<std::string>& roots) {
    for (const std::string& root : roots) {
        const std::string runtime = root + "\\Runtime";
        const std::string geometries = runtime + "\\geometries";
        const std::string character = runtime + "\\libraries" + "\\character";
        // Parents stand before their children, because a folder whose parent is missing is skipped
        // and not tried again.
        for (const std::string& folder : {runtime, geometries, runtime + "\\libraries", character,
                                          geometries + "\\!Converted", character + "\\!Converted"})
            platform::CreateFolder(folder);
    }
}

std::string RuntimeListText(const std::vector<std::string>& roots) {
    std::string text;
    for (const std::string& root : roots) text += root + "\r\n";
    return text;
}
