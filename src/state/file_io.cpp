#include "state/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <random>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

std::optional<std::string> ReadWholeFile(const fs::path &path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // One read of the whole size: a saved game is tens of megabytes.
    std::string bytes;
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    in.seekg(0, std::ios::beg);
    bytes.resize(static_cast<std::size_t>(size));
    if (size > 0 && !in.read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

CappedFile ReadWholeFileCapped(const fs::path &path, std::uintmax_t maxBytes) {
    CappedFile file;
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return file;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return file;
    if (size > maxBytes) {
        file.outcome = CappedRead::TooLarge;
        return file;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return file;
    file.bytes.resize(static_cast<std::size_t>(size));
    if (size > 0 && !in.read(file.bytes.data(), static_cast<std::streamsize>(size))) {
        file.bytes.clear();
        return file;
    }
    file.outcome = CappedRead::Read;
    return file;
}

namespace {
// ".<target>.<tag>.tmp": hidden, never a name the game lists, and told apart from the temporaries
// of every other target because the tag holds no dot.
constexpr std::string_view TagLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t TagLength = 8;
constexpr std::string_view TemporarySuffix = ".tmp";

// Tags come from the system's random bytes (the process id and a count when it has none), never
// from the game's generator: a save must not move the game's next draw.
uint64_t TagSeed() {
    static uint64_t count = 0;
    uint64_t seed = 0;
    if (::getrandom(&seed, sizeof seed, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof seed))
        seed = static_cast<uint64_t>(::getpid()) << 32;
    return seed ^ ++count;
}

std::string TemporaryName(const std::string &target, std::mt19937_64 &random) {
    std::string name = "." + target + ".";
    for (std::size_t i = 0; i < TagLength; ++i) name += TagLetters[random() % TagLetters.size()];
    return name + std::string(TemporarySuffix);
}

bool IsTemporaryOf(std::string_view name, const std::string &target) {
    const std::size_t prefix = target.size() + 2;
    if (name.size() != prefix + TagLength + TemporarySuffix.size()) return false;
    if (name.substr(0, prefix) != "." + target + ".") return false;
    if (name.substr(prefix + TagLength) != TemporarySuffix) return false;
    return name.substr(prefix, TagLength).find_first_not_of(TagLetters) == std::string_view::npos;
}

// An open file descriptor, closed when it goes out of scope unless closed before.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(Descriptor &&other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor &operator=(Descriptor &&other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // On a network file system a failed write may show only here.
    bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

// A temporary file that is being written holds a lock on it, so that another save of the same file
// removes only the temporaries whose writer has died (the system drops a dead process's locks).
void RemoveStaleTemporaries(const fs::path &folder, const std::string &target) {
    // Plain readdir: a folder of a thousand club files is scanned on every write of one of them.
    DIR *listing = ::opendir(folder.c_str());
    if (!listing) return;
    while (const dirent *entry = ::readdir(listing)) {
        if (!IsTemporaryOf(entry->d_name, target)) continue;
        Descriptor file(::openat(::dirfd(listing), entry->d_name,
                                 O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (file.valid() && ::flock(file.get(), LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(::dirfd(listing), entry->d_name, 0);
    }
    ::closedir(listing);
}

struct Temporary {
    fs::path path;
    Descriptor file;
    // A second descriptor of the same open file: it keeps the lock from the file's checked close
    // until the rename is done.
    Descriptor lock;
};

bool CreateTemporary(const fs::path &folder, const std::string &target, Temporary &temporary) {
    std::mt19937_64 random(TagSeed());
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary.path = folder / TemporaryName(target, random);
        Descriptor file(
            ::open(temporary.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!file.valid() && errno == EEXIST) continue;
        if (!file.valid()) return false;
        // Another save's clean-up may have taken the new file for stale before it was locked.
        struct stat status {};
        if (::flock(file.get(), LOCK_EX) != 0 || ::fstat(file.get(), &status) != 0) {
            ::unlink(temporary.path.c_str());
            return false;
        }
        if (status.st_nlink == 0) continue;
        temporary.lock = Descriptor(::dup(file.get()));
        if (!temporary.lock.valid()) {
            ::unlink(temporary.path.c_str());
            return false;
        }
        temporary.file = std::move(file);
        return true;
    }
    return false;
}

// The replacement keeps the permissions the user gave the old file; a new file gets the usual ones.
void KeepPermissions(const fs::path &path, int file) {
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(file, old.st_mode & 0777);
}

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename is a change of the folder: until the folder is synced a power cut can undo it.
// A file system that cannot sync a folder (EINVAL) keeps its entries another way.
bool SyncFolder(const fs::path &folder) {
    Descriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return handle.valid() && (::fsync(handle.get()) == 0 || errno == EINVAL);
}
}  // namespace

bool WriteFileReplacing(const fs::path &path, std::string_view bytes, FileDurability durability) {
    const std::string target = path.filename().native();
    if (target.empty() || target == "." || target == "..") return false;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const bool durable = durability == FileDurability::Durable;
    if (durable) RemoveStaleTemporaries(folder, target);
    Temporary temporary;
    if (!CreateTemporary(folder, target, temporary)) return false;
    KeepPermissions(path, temporary.file.get());
    if (!WriteAll(temporary.file.get(), bytes) || (durable && ::fsync(temporary.file.get()) != 0) ||
        !temporary.file.Close() || ::rename(temporary.path.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.path.c_str());
        return false;
    }
    // The new file is in place; a folder that did not sync means it may not survive a power cut.
    return !durable || SyncFolder(folder);
}
