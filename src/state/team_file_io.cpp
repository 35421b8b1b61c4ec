/*
 * Gives the faults their log texts and reads files whose exact size is known beforehand.
 * ReadExactFile itself reports only an unreadable file or a wrong size; the faults of content are
 * left to the decoding that follows.
 */
#include "state/team_file_io.h"

#include <fstream>
#include <system_error>

const char *TeamFileFaultText(TeamFileFault fault) {
    switch (fault) {
        case TeamFileFault::None:
            return "no fault";
        case TeamFileFault::Unreadable:
            return "file cannot be read";
        case TeamFileFault::WrongSize:
            return "wrong file size";
        case TeamFileFault::WrongFormatTag:
            return "format tag is not 10";
        case TeamFileFault::NameTooLong:
            return "a text is longer than its field";
        case TeamFileFault::CountryOutOfRange:
            return "country id outside 0..201";
        case TeamFileFault::PositionOutOfRange:
            return "position group outside 0..4";
    }
    return "unknown fault";
}

TeamFileFault ReadExactFile(const std::filesystem::path &path, std::size_t size,
                            std::vector<uint8_t> &bytes) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return TeamFileFault::Unreadable;
    std::ifstream in(path, std::ios::binary);
    if (!in) return TeamFileFault::Unreadable;
    // One byte more is asked for than wanted: for size 100, an exact file yields 100, a longer one
    // 101, a shorter one fewer.
    bytes.assign(size + 1, 0);
    in.read(reinterpret_cast<char *>(bytes.data()), static_cast<std::streamsize>(size + 1));
    // Meeting the end of the file early does not set bad(), so a short file goes on to the count
    // below.
    if (in.bad()) return TeamFileFault::Unreadable;
    std::size_t got = static_cast<std::size_t>(in.gcount());
    bytes.resize(got < size ? got : size);
    return got == size ? TeamFileFault::None : TeamFileFault::WrongSize;
}
