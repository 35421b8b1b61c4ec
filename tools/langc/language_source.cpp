#include "language_source.h"

#include <stdexcept>

#include "state/codepage.h"
#include "text_lines.h"

std::string DecodeEscapes(std::string_view line) {
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '\\') {
            out += line[i];
            continue;
        }
        char next = i + 1 < line.size() ? line[i + 1] : '\0';
        switch (next) {
            case 'n': out += '\n'; break;
            case 's': out += ' '; break;
            case '\\': out += '\\'; break;
            default:
                throw std::runtime_error("unknown escape \"\\" + std::string(1, next) +
                                         "\" (use \\n, \\s or \\\\)");
        }
        ++i;
    }
    return out;
}

namespace {
// A text number n lives on line n + 1; messages name both so a translator finds it at once.
std::runtime_error LineError(std::size_t number, const std::string &what) {
    return std::runtime_error("line " + std::to_string(number + 1) + " (text " +
                              std::to_string(number) + "): " + what);
}

std::u16string DecodeLine(std::string_view line, std::size_t number) {
    std::u16string text;
    try {
        text = Utf8ToUtf16(DecodeEscapes(line));
    } catch (const std::runtime_error &e) {
        throw LineError(number, e.what());
    }
    // The decoder turns a malformed sequence into U+FFFD; no text of ours holds that character.
    if (text.find(u'\uFFFD') != std::u16string::npos) throw LineError(number, "not valid UTF-8");
    return text;
}
}  // namespace

std::vector<std::u16string> ParseLanguageSource(std::string_view source) {
    std::vector<std::u16string> texts;
    for (auto line : SplitLines(source)) texts.push_back(DecodeLine(line, texts.size()));
    return texts;
}
