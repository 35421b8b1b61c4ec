// langc: compiles a language source and the country table into the game's binary language file.
//   langc --countries data/countries.tsv --names english data/languages/97.txt game/languages/97.lqt
// The source holds texts 0..785; the country names follow as texts 786..987 (text 786 + country id).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "country_table.h"
#include "language_source.h"
#include "lqt_format.h"
#include "state/codepage.h"

namespace {
// ReadTexts insists on exactly this many texts, so the country names appended after them land on
// this number plus their id.
constexpr std::size_t CountryTextBase = 786;

struct Arguments {
    std::string countries, column, source, output;
};

Arguments ParseArguments(int argc, char **argv) {
    Arguments args;
    std::vector<std::string> plain;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An option given last, without a value, falls through to the plain arguments and so ends
        // in the usage error. Options may stand before, between or after the two paths, and a
        // repeated one overrides the earlier value.
        if ((arg == "--countries" || arg == "--names") && i + 1 < argc)
            (arg == "--countries" ? args.countries : args.column) = argv[++i];
        else
            plain.push_back(arg);
    }
    if (args.countries.empty() || args.column.empty() || plain.size() != 2)
        throw std::runtime_error(
            "usage: langc --countries TABLE.tsv --names COLUMN SOURCE.txt OUTPUT.lqt");
    args.source = plain[0];
    args.output = plain[1];
    return args;
}

std::string ReadFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Written beside the target and renamed over it, so a failed run never leaves half a file.
void WriteFileAtomically(const std::filesystem::path &path, const std::string &bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        // The inner block closes the file before it is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing first brings out write errors still hidden in the buffer, such as a full disk.
        // The throw then comes before the rename and leaves an existing target as it was.
        out.flush();
        if (!out) throw std::runtime_error(temporary.string() + ": cannot be written");
    }
    std::filesystem::rename(temporary, path);
}

std::vector<std::u16string> ReadTexts(const std::string &path) {
    try {
        auto texts = ParseLanguageSource(ReadFile(path));
        // One line too many or too few would shift every country name behind the texts, so the
        // count must match exactly.
        if (texts.size() != CountryTextBase)
            throw std::runtime_error("holds " + std::to_string(texts.size()) +
                                     " lines; texts 0..785 need exactly 786");
        return texts;
    } catch (const std::runtime_error &e) {
        // The parser knows line numbers but not which file it reads, so the path is added here.
        throw std::runtime_error(path + ": " + e.what());
    }
}

std::vector<std::u16string> ReadCountries(const std::string &path, const std::string &column) {
    try {
        std::vector<std::u16string> names;
        for (const auto &name : ReadCountryNames(ReadFile(path), column)) {
            // Names arrive in id order, so a name's position is its country id. The decoder puts
            // U+FFFD in place of malformed bytes, which the next check looks for.
            names.push_back(Utf8ToUtf16(name));
            if (names.back().find(u'\uFFFD') != std::u16string::npos)
                throw std::runtime_error("the name of country " +
                                         std::to_string(names.size() - 1) + " is not UTF-8");
        }
        return names;
    } catch (const std::runtime_error &e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}
}  // namespace

int main(int argc, char **argv) {
    try {
        Arguments args = ParseArguments(argc, argv);
        std::vector<std::u16string> texts = ReadTexts(args.source);
        for (auto &name : ReadCountries(args.countries, args.column)) texts.push_back(name);
        // Both inputs have been read and checked by now, so a bad source or table never touches
        // the output file.
        WriteFileAtomically(args.output, EncodeLqt(texts));
        return 0;
    } catch (const std::exception &e) {
        // Every failure above arrives here as an exception and becomes one message and exit code
        // 1, which a build can act on.
        std::cerr << "langc: " << e.what() << "\n";
        return 1;
    }
}
