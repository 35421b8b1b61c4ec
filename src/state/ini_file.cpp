/*
 * Finds and changes single values in INI text without rebuilding the text. SplitLines cuts the
 * text into byte ranges, Classify says what one line means, and Locate walks the lines to the
 * matching key or to the place for a new one. FindIniValue and SetIniValue both go through Locate,
 * so a write changes the same line that a read finds. The offsets and views refer to the text
 * passed in, which must stay unchanged while they are in use.
 */
#include "state/ini_file.h"

#include <cstddef>
#include <vector>

#include "state/ascii_case.h"

namespace {
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

// One line of the text: its bytes up to the line break, and where the next line begins.
struct Line {
    std::size_t start;
    std::size_t contentEnd;
    std::size_t end;
};

// What a line means to the reader. Key lines keep where their value starts, for the writer.
struct Entry {
    enum Kind { Other, Section, Key } kind = Other;
    std::string_view name;
    std::string_view value;
    std::size_t valueStart = 0;
};

// The lines cover the text without gaps, and an empty text has none. For "a=1\r\n" the line has
// start 0, contentEnd 3 and end 5.
std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t newline = text.find('\n', start);
        std::size_t end = newline == std::string_view::npos ? text.size() : newline + 1;
        std::size_t contentEnd = newline == std::string_view::npos ? text.size() : newline;
        if (contentEnd > start && text[contentEnd - 1] == '\r') --contentEnd;
        lines.push_back({start, contentEnd, end});
        start = end;
    }
    return lines;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Quotes go only as a matching pair; the size test keeps a lone quote from counting as both ends.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

Entry Classify(std::string_view text, const Line &line) {
    std::size_t from = line.start;
    // A byte-order mark that an editor put before the first line is not part of the name.
    if (from == 0 && text.substr(0, Utf8Mark.size()) == Utf8Mark) from = Utf8Mark.size();
    std::string_view content = from < line.contentEnd ? text.substr(from, line.contentEnd - from)
                                                      : std::string_view();
    std::string_view trimmed = Trim(content);
    Entry entry;
    // Comment signs count only at the start of a line: "a=1 ; x" has the value "1 ; x".
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#') return entry;
    if (trimmed.front() == '[') {
        std::size_t close = trimmed.find(']');
        if (close == std::string_view::npos) return entry;
        entry.kind = Entry::Section;
        entry.name = Trim(trimmed.substr(1, close - 1));
        return entry;
    }
    // The first '=' splits the line, so "a=b=c" is key a with value "b=c".
    std::size_t equals = content.find('=');
    if (equals == std::string_view::npos || Trim(content.substr(0, equals)).empty()) return entry;
    entry.kind = Entry::Key;
    entry.name = Trim(content.substr(0, equals));
    entry.value = Unquote(Trim(content.substr(equals + 1)));
    // An offset into the whole text, just behind the '='. Blanks and quotes that the value view
    // leaves out still lie after it.
    entry.valueStart = from + equals + 1;
    return entry;
}

// Where a write lands: the matching key line, or else the line after which a new key goes.
struct Place {
    int keyLine = -1;
    int lastLineOfSection = -1;
};

// Returns at the first matching key, even one in a later section of the same name. Without a
// match, keyLine stays -1 and lastLineOfSection is -1 only if the section is absent.
Place Locate(std::string_view text, const std::vector<Line> &lines, std::string_view section,
             std::string_view key) {
    Place place;
    bool inSection = false;
    int matchingSections = 0;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        Entry entry = Classify(text, lines[i]);
        if (entry.kind == Entry::Section) {
            inSection = EqualsIgnoringAsciiCase(entry.name, section);
            // Starting at the header gives a section without keys a place for its first one.
            // Comments and blank lines do not move the mark, so a new key goes before those that
            // end the section.
            if (inSection && ++matchingSections == 1) place.lastLineOfSection = i;
        } else if (entry.kind == Entry::Key && inSection) {
            if (EqualsIgnoringAsciiCase(entry.name, key)) {
                place.keyLine = i;
                return place;
            }
            // New keys join the first of several sections of the same name.
            if (matchingSections == 1) place.lastLineOfSection = i;
        }
    }
    return place;
}

// A single CR LF anywhere makes added lines end in CR LF; a text without one, even an empty text,
// gets LF.
std::string_view LineBreakOf(std::string_view text) {
    return text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }
}  // namespace

std::optional<std::string> FindIniValue(std::string_view text, std::string_view section,
                                        std::string_view key) {
    std::vector<Line> lines = SplitLines(text);
    Place place = Locate(text, lines, section, key);
    if (place.keyLine < 0) return std::nullopt;
    // A key with nothing after its '=' gives an empty string, not nullopt. The copy lets the
    // result outlive the text.
    return std::string(Classify(text, lines[place.keyLine]).value);
}

std::string SetIniValue(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value) {
    std::vector<Line> lines = SplitLines(text);
    Place place = Locate(text, lines, section, key);
    std::string result(text);
    if (place.keyLine >= 0) {
        const Line &line = lines[place.keyLine];
        std::size_t valueStart = Classify(text, line).valueStart;
        // Replaces everything from the '=' to the line break, so blanks and quotes around the old
        // value go too: setting "n = 1" to 2 gives "n =2". The line break lies past contentEnd and
        // stays.
        return result.replace(valueStart, line.contentEnd - valueStart, value);
    }
    std::string_view lineBreak = LineBreakOf(text);
    std::string added;
    std::size_t at = text.size();
    if (place.lastLineOfSection >= 0) {
        at = lines[place.lastLineOfSection].end;
    } else {
        added.append("[").append(section).append("]").append(lineBreak);
    }
    added.append(key).append("=").append(value).append(lineBreak);
    // The line we add after may be the last one of a file that does not end in a line break.
    if (at > 0 && result[at - 1] != '\n') added.insert(0, lineBreak);
    return result.insert(at, added);
}

// SetIniValue writes its arguments unchecked, so a caller with free text has to ask here first.
// The barred first characters of a key are those that would make Classify read the line as a
// section or a comment.
bool IsWritableIniEntry(std::string_view section, std::string_view key, std::string_view value) {
    bool sectionOk = !section.empty() && Trim(section) == section && !HasLineBreak(section) &&
                     section.find(']') == std::string_view::npos;
    bool keyOk = !key.empty() && Trim(key) == key && !HasLineBreak(key) &&
                 key.find('=') == std::string_view::npos && key.front() != '[' &&
                 key.front() != ';' && key.front() != '#';
    return sectionOk && keyOk && !HasLineBreak(value);
}
