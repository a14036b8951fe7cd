/*
 * Builds the run list one append at a time, merging equal styles into the last run, and flattens
 * it back to bare text.
 */
#include "platform/RichText.h"

namespace platform {

void RichText::Append(const std::string& text, const TextStyle& style) {
    if (text.empty())
        return;
    if (!runs.empty() && runs.back().style == style) {
        runs.back().text += text;
    } else {
        runs.push_back(TextRun{text, style});
    }
}

std::string RichText::PlainText() const {
    std::string text;
    for (const TextRun& run : runs) text += run.text;
    return text;
}

}  // namespace platform
