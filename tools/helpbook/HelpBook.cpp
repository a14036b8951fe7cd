/*
 * Turns parsed rich text into HTML pages and the lists that the help compiler needs. ReadTopics
 * feeds each file through TopicFromRichText, which finishes the whole page at once;
 * WriteHelpProject later puts those stored pages on disk beside lists built from the same topics.
 * A page's file name is formed from topic.name wherever it is linked, listed or written, so those
 * places have to agree.
 */
#include "tools/helpbook/HelpBook.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/Path.h"
#include "platform/RtfReader.h"
#include "platform/WholeFile.h"

namespace helpbook {
namespace {

// The code point of the UTF-8 sequence at text[i]; i moves past it. Invalid bytes read as
// U+FFFD, one at a time.
char32_t NextCodePoint(const std::string& text, std::size_t& i) {
    const auto byte = static_cast<unsigned char>(text[i++]);
    if (byte < 0x80)
        return byte;
    const int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : -1;
    // A stray continuation byte, or a sequence cut off by the end of the text, costs one byte
    // only; the bytes after it are read afresh.
    if (extra < 0 || i + static_cast<std::size_t>(extra) > text.size())
        return 0xFFFD;
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three further
    // bytes. E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t code = byte & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        const auto next = static_cast<unsigned char>(text[i]);
        // i stays on the byte that broke the sequence, so C3 41 reads as U+FFFD followed by "A".
        if ((next & 0xC0) != 0x80)
            return 0xFFFD;
        code = (code << 6) | (next & 0x3F);
        ++i;
    }
    return code;
}

// The result is pure ASCII, as the charset declared in Page requires: C3 A9 becomes "&#233;". The
// loop has no increment because NextCodePoint moves i.
std::string Escaped(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t code = NextCodePoint(utf8, i);
        switch (code) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            // HTML would collapse a tab into a single blank; an em space keeps a visible gap.
            case '\t':
                out += "&emsp;";
                break;
            default:
                if (code < 0x80) {
                    out += static_cast<char>(code);
                } else {
                    out += "&#" + std::to_string(static_cast<unsigned long>(code)) + ";";
                }
        }
    }
    return out;
}

std::string StyleOf(const platform::TextStyle& style) {
    // Exactly "#", six hex digits and the closing zero, for components up to 255.
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x", style.colour.red, style.colour.green,
                  style.colour.blue);
    std::ostringstream css;
    css << "font-size:" << style.fontSize << "pt";
    if (style.colour != platform::RgbColour{})
        css << ";color:" << colour;
    return css.str();
}

// The text is escaped before any tag is added, so the tags survive. With all three styles the
// nesting is b, i, u from the outside in.
std::string RunHtml(const std::string& text, const platform::TextStyle& style) {
    std::string html = Escaped(text);
    if (style.underline)
        html = "<u>" + html + "</u>";
    if (style.italic)
        html = "<i>" + html + "</i>";
    if (style.bold)
        html = "<b>" + html + "</b>";
    return "<span style=\"" + StyleOf(style) + "\">" + html + "</span>";
}

// Only the title is escaped here; body must already be finished HTML.
std::string Page(const std::string& title, const std::string& body) {
    return "<!DOCTYPE html>\n<html>\n<head>\n<meta http-equiv=\"Content-Type\" "
           "content=\"text/html; charset=us-ascii\">\n<title>" +
           Escaped(title) +
           "</title>\n<style>body{font-family:Arial,sans-serif;margin:12px 16px}"
           "</style>\n</head>\n<body>\n" +
           body + "</body>\n</html>\n";
}

bool WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream file(path, std::ios::binary);
    file << content;
    // Closing flushes the buffer, so a write that fails only then still shows in fail(), as does a
    // file that never opened.
    file.close();
    return !file.fail();
}

std::string ObjectEntry(const std::string& name, const std::string& local) {
    return "<LI> <OBJECT type=\"text/sitemap\">\n<param name=\"Name\" value=\"" + Escaped(name) +
           "\">\n<param name=\"Local\" value=\"" + local + "\">\n</OBJECT>\n";
}

std::string SiteMap(const std::vector<HelpTopic>& topics) {
    std::string map = "<HTML>\n<BODY>\n<UL>\n" + ObjectEntry("Fitloom Help", "index.html");
    for (const HelpTopic& topic : topics) map += ObjectEntry(topic.title, topic.name + ".html");
    return map + "</UL>\n</BODY>\n</HTML>\n";
}

std::string ContentsPage(const std::vector<HelpTopic>& topics) {
    std::string body =
        "<h2>Fitloom Help</h2>\n<p>Every topic that the \"?\" buttons of the "
        "program show:</p>\n<ul>\n";
    for (const HelpTopic& topic : topics)
        body += "<li><a href=\"" + topic.name + ".html\">" + Escaped(topic.title) + "</a></li>\n";
    return Page("Fitloom Help", body + "</ul>\n");
}

// The names made from book here must match the files WriteHelpProject writes.
std::string Project(const std::vector<HelpTopic>& topics, const std::string& book) {
    std::string project = "[OPTIONS]\r\nCompatibility=1.1 or later\r\nCompiled file=" + book +
                          ".chm\r\nContents file=" + book + ".hhc\r\nIndex file=" + book +
                          ".hhk\r\nDefault topic=index.html\r\nDisplay compile progress=No\r\n"
                          "Language=0x409 English (United States)\r\nTitle=Fitloom Help\r\n"
                          "\r\n[FILES]\r\nindex.html\r\n";
    for (const HelpTopic& topic : topics) project += topic.name + ".html\r\n";
    return project;
}

}  // namespace

// Runs and paragraphs overlap freely: a run may hold several paragraphs and a paragraph several
// runs. From "Weld\nSets " and a bold "it", the title is "Weld" and the second line joins both
// runs.
HelpTopic TopicFromRichText(const std::string& name, const platform::RichText& text) {
    std::string body, paragraph, title;
    bool inTitle = true;  // the first paragraph names the topic
    for (const platform::TextRun& run : text.runs) {
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = run.text.find('\n', start);
            // Without a further line break end is npos, and substr then takes the rest of the run.
            const std::string piece = run.text.substr(start, end - start);
            if (!piece.empty()) {
                paragraph += RunHtml(piece, run.style);
                if (inTitle)
                    title += piece;
            }
            if (end == std::string::npos)
                break;
            body += paragraph + "<br>\n";
            paragraph.clear();
            // The title ends at the first line break even if nothing came before it; the topic's
            // name then stands in below.
            inTitle = false;
            start = end + 1;
        }
    }
    // The last paragraph may lack a line break and would be lost without this.
    if (!paragraph.empty())
        body += paragraph + "<br>\n";
    if (title.empty())
        title = name;
    return {name, title, Page(title, body)};
}

std::vector<HelpTopic> ReadTopics(const std::filesystem::path& folder) {
    std::vector<HelpTopic> topics;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".rtf")
            files.push_back(entry.path());
    }
    for (const auto& file : files) {
        const std::string rtf =
            platform::LoadWholeFile(platform::FromNativePath(file.string())).value_or("");
        topics.push_back(TopicFromRichText(file.stem().string(), platform::ParseRtf(rtf)));
    }
    // Directory order is unspecified; equal titles fall back to the file name, so the order is the
    // same on each run.
    std::sort(topics.begin(), topics.end(), [](const HelpTopic& a, const HelpTopic& b) {
        return a.title != b.title ? a.title < b.title : a.name < b.name;
    });
    return topics;
}

std::string WriteHelpProject(const std::vector<HelpTopic>& topics, const std::string& book,
                             const std::filesystem::path& folder) {
    std::error_code error;
    // The error is not looked at here: if the folder is missing, the first WriteFile fails and is
    // reported.
    std::filesystem::create_directories(folder, error);
    std::vector<std::pair<std::string, std::string>> files = {
        {"index.html", ContentsPage(topics)},
        {book + ".hhp", Project(topics, book)},
        {book + ".hhc", SiteMap(topics)},
        {book + ".hhk", SiteMap(topics)},
    };
    for (const HelpTopic& topic : topics) files.emplace_back(topic.name + ".html", topic.html);
    // Stops at the first failure; files written before it stay in the folder.
    for (const auto& [name, content] : files) {
        if (!WriteFile(folder / name, content))
            return "Could not write " + (folder / name).string();
    }
    return "";
}

}  // namespace helpbook
