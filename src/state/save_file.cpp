#include "state/save_file.h"

#include <bit>
#include <cstring>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "state/file_io.h"
#include "state/paths.h"
#include "state/save_checks.h"
#include "state/save_limits.h"
#include "state/saved_game.h"
#include "state/saved_tables.h"
#include "state/tables.h"

// The records are written as they lie in memory; the file format is little-endian.
static_assert(std::endian::native == std::endian::little);

namespace {
// The items in the order of the file. Instantiated for the live tables (saving) and for a snapshot
// of temporaries (loading), so writer and reader can never disagree on the order.
template <class Io, class T>
void TransferSaveItems(Io &io, T &t) {
    io.Word(1);
    io.Block(t.State);
#define TRANSFER_TABLE(type, name) io.Table(t.name);
#define TRANSFER_FIXED(type, name, word) io.Fixed(word, t.name);
    QUORVANEL_SAVED_TABLES(TRANSFER_TABLE, TRANSFER_FIXED)
#undef TRANSFER_TABLE
#undef TRANSFER_FIXED
}

// The live tables under the same member names as SavedGame.
struct LiveTables {
    TGameState &State = GameState;
#define LIVE_TABLE(type, name) std::vector<type> &name = ::name;
#define LIVE_FIXED(type, name, word) type &name = ::name;
    QUORVANEL_SAVED_TABLES(LIVE_TABLE, LIVE_FIXED)
#undef LIVE_TABLE
#undef LIVE_FIXED
};

class BufferWriter {
public:
    explicit BufferWriter(std::string &out) : out_(out) {}
    void Word(int32_t value) { Bytes(&value, 4); }
    template <class R>
    void Block(const R &record) {
        static_assert(std::is_trivially_copyable_v<R>);
        Bytes(&record, sizeof(R));
    }
    template <class R>
    void Table(const std::vector<R> &table) {
        static_assert(std::is_trivially_copyable_v<R>);
        Word(static_cast<int32_t>(table.size()));
        if (!table.empty()) Bytes(table.data(), table.size() * sizeof(R));
    }
    template <class A>
    void Fixed(int32_t storedWord, const A &array) {
        Word(storedWord);
        Block(array);
    }

private:
    void Bytes(const void *data, std::size_t size) { out_.append(static_cast<const char *>(data), size); }
    std::string &out_;
};

class BufferReader {
public:
    explicit BufferReader(const std::string &bytes) : bytes_(bytes) {}
    void Word(int32_t) {
        int32_t ignored = 0;
        Bytes(&ignored, 4);
    }
    template <class R>
    void Block(R &record) {
        Bytes(&record, sizeof(R));
    }
    template <class R>
    void Table(std::vector<R> &table) {
        int32_t count = 0;
        Bytes(&count, 4);
        // A count the rest of the file cannot hold is refused before anything is allocated.
        if (!ok_ || count < 0 || static_cast<std::size_t>(count) > Remaining() / sizeof(R)) {
            ok_ = false;
            return;
        }
        table.resize(static_cast<std::size_t>(count));
        if (count > 0) Bytes(table.data(), table.size() * sizeof(R));
    }
    template <class A>
    void Fixed(int32_t, A &array) {
        Word(0);
        Block(array);
    }
    bool ok() const { return ok_; }
    std::size_t Remaining() const { return bytes_.size() - at_; }

private:
    void Bytes(void *data, std::size_t size) {
        if (!ok_ || Remaining() < size) {
            ok_ = false;
            return;
        }
        std::memcpy(data, bytes_.data() + at_, size);
        at_ += size;
    }
    const std::string &bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

void ReplaceLiveGame(SavedGame &loaded) {
    std::swap(GameState, loaded.State);
#define SWAP_TABLE(type, name) std::swap(::name, loaded.name);
#define SWAP_FIXED(type, name, word) std::swap(::name, loaded.name);
    QUORVANEL_SAVED_TABLES(SWAP_TABLE, SWAP_FIXED)
#undef SWAP_TABLE
#undef SWAP_FIXED
}

// Reads every item into the temporaries and checks them: a short file, a count the file cannot
// hold, bytes left over, or a game the game could not run make the whole file unsound. The fault
// in words, or nullptr.
const char *ParseSaveBytes(const std::string &bytes, SavedGame &into) {
    BufferReader reader(bytes);
    TransferSaveItems(reader, into);
    if (!reader.ok()) return "file ends early or holds a count beyond its end";
    if (reader.Remaining() != 0) return "bytes after the last table";
    return FindSaveFault(into);
}

// A file read under the size of the largest save, or why there is none.
struct SaveFileBytes {
    LoadOutcome outcome = LoadOutcome::Loaded;
    std::string bytes;
};

SaveFileBytes ReadSaveFileBytes(const std::filesystem::path &path) {
    CappedFile file = ReadWholeFileCapped(path, MaxSaveFileBytes);
    switch (file.outcome) {
        case CappedRead::Read: return {LoadOutcome::Loaded, std::move(file.bytes)};
        case CappedRead::TooLarge: return {LoadOutcome::InvalidFile, {}};
        case CappedRead::CannotOpen: break;
    }
    return {LoadOutcome::CannotOpen, {}};
}

// A file that cannot be held in memory is refused like any other that cannot be run, and nothing
// of a load or a preview reaches its caller as an exception.
template <typename Step>
LoadOutcome Guarded(Step step) {
    try {
        return step();
    } catch (const std::exception &) {
        return LoadOutcome::InvalidFile;
    }
}
}  // namespace

std::filesystem::path SaveFilePath(const std::string &saveName) { return DataPath("sav/" + saveName); }

bool WriteSaveFile(const std::filesystem::path &path) {
    LiveTables live;
    std::string bytes;
    bytes.reserve(1 << 20);
    BufferWriter writer(bytes);
    TransferSaveItems(writer, live);
    return WriteFileReplacing(path, bytes);
}

LoadOutcome ReadSaveFile(const std::filesystem::path &path) {
    return Guarded([&] {
        SaveFileBytes file = ReadSaveFileBytes(path);
        return file.outcome == LoadOutcome::Loaded ? ReadSaveBytes(file.bytes) : file.outcome;
    });
}

LoadOutcome ReadSaveBytes(const std::string &bytes) {
    return Guarded([&] {
        auto loaded = std::make_unique<SavedGame>();
        if (ParseSaveBytes(bytes, *loaded) != nullptr) return LoadOutcome::InvalidFile;
        ReplaceLiveGame(*loaded);
        NoteTablesReplaced();
        return LoadOutcome::Loaded;
    });
}

std::string SaveBytesFault(const std::string &bytes) {
    try {
        auto parsed = std::make_unique<SavedGame>();
        const char *fault = ParseSaveBytes(bytes, *parsed);
        return fault ? fault : "";
    } catch (const std::exception &) {
        return "out of memory";
    }
}

LoadOutcome InspectSaveFile(const std::filesystem::path &path, TGameState &state) {
    return Guarded([&] {
        SaveFileBytes file = ReadSaveFileBytes(path);
        if (file.outcome != LoadOutcome::Loaded) return file.outcome;
        auto inspected = std::make_unique<SavedGame>();
        if (ParseSaveBytes(file.bytes, *inspected) != nullptr) return LoadOutcome::InvalidFile;
        state = inspected->State;
        return LoadOutcome::Loaded;
    });
}
