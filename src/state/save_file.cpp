#include "state/save_file.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <type_traits>

#include "state/file_io.h"
#include "state/paths.h"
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

// Every saved table by value: what a load reads into before it replaces the running game.
struct SavedGame {
    TGameState State;
#define SNAPSHOT_TABLE(type, name) std::vector<type> name;
#define SNAPSHOT_FIXED(type, name, word) type name;
    QUORVANEL_SAVED_TABLES(SNAPSHOT_TABLE, SNAPSHOT_FIXED)
#undef SNAPSHOT_TABLE
#undef SNAPSHOT_FIXED
};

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

constexpr int32_t SaveFormatTag = 10;

// Reads every item into the temporaries; a short file, a count the file cannot hold, bytes left
// over or another format make the whole file unsound.
bool ParseSaveBytes(const std::string &bytes, SavedGame &into) {
    BufferReader reader(bytes);
    TransferSaveItems(reader, into);
    return reader.ok() && reader.Remaining() == 0 && into.State.FormatTag == SaveFormatTag;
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
    std::optional<std::string> file = ReadWholeFile(path);
    if (!file) return LoadOutcome::CannotOpen;
    return ReadSaveBytes(*file);
}

LoadOutcome ReadSaveBytes(const std::string &bytes) {
    auto loaded = std::make_unique<SavedGame>();
    if (!ParseSaveBytes(bytes, *loaded)) return LoadOutcome::InvalidFile;
    ReplaceLiveGame(*loaded);
    NoteTablesReplaced();
    return LoadOutcome::Loaded;
}

LoadOutcome InspectSaveFile(const std::filesystem::path &path, TGameState &state) {
    std::optional<std::string> file = ReadWholeFile(path);
    if (!file) return LoadOutcome::CannotOpen;
    auto inspected = std::make_unique<SavedGame>();
    if (!ParseSaveBytes(*file, *inspected)) return LoadOutcome::InvalidFile;
    state = inspected->State;
    return LoadOutcome::Loaded;
}

std::optional<TGameState> ReadSavePreview(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    int32_t leading = 0;
    TGameState preview;
    if (!in.read(reinterpret_cast<char *>(&leading), 4) ||
        !in.read(reinterpret_cast<char *>(&preview), sizeof(preview)))
        return std::nullopt;
    return preview;
}
