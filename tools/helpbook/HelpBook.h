#pragma once
// The compiled help file's sources, made from the help topics (.rtf) the help window shows:
// one HTML page per topic, a contents page, and the project, contents and index files that the
// HTML help compiler (chmcmd) reads.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/RichText.h"

namespace helpbook {

struct HelpTopic {
    std::string name;   // the topic's file name without ".rtf", e.g. "weld"
    std::string title;  // its first paragraph, as plain text
    std::string html;   // the whole page
};

// The topic as an HTML page: one line per paragraph of the text (an empty paragraph is an empty
// line, as in the help window; viewers space HTML paragraphs apart), bold, italic, underline,
// size and colour kept; every character beyond ASCII written as a character reference, so the
// page reads the same whatever code page the viewer assumes.
HelpTopic TopicFromRichText(const std::string& name, const platform::RichText& text);

// Reads every .rtf of a folder, ordered by title.
std::vector<HelpTopic> ReadTopics(const std::filesystem::path& folder);

// Writes the pages, "index.html" (the contents page), "<book>.hhp", "<book>.hhc" and
// "<book>.hhk" into folder; the compiler then writes "<book>.chm" there. Returns "" or what
// could not be written.
std::string WriteHelpProject(const std::vector<HelpTopic>& topics, const std::string& book,
                             const std::filesystem::path& folder);

}  // namespace helpbook
