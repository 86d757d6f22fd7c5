#include "platform/Preferences.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/Excerpt.h"
#include "platform/JsonInput.h"
#include "platform/Log.h"
#include "platform/Utf8.h"

namespace ma {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr int kFormat = 1;
constexpr const char* kFileName = "preferences.json";
constexpr const char* kAppFolder = "monster-arena";
constexpr const char* kTemporaryInfix = ".tmp.";
// Paths from the environment are shown whole unless absurdly long.
constexpr std::size_t kPathCharacters = 4096;
// As many links as the kernel follows before it gives up with ELOOP.
constexpr int kMaxLinkHops = 40;

std::string OsError(int error) {
    return std::system_category().message(error);
}

bool SameValue(const std::variant<std::int32_t, float, std::string>& a,
               const std::variant<std::int32_t, float, std::string>& b) {
    if (a.index() != b.index()) return false;
    // Bitwise, so that -0 replaces 0 instead of being taken for it.
    if (const float* fa = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*fa) ==
               std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

// The double written for a float: the shortest decimal that reads back as the same float when
// that one exists (0.1 rather than 0.10000000149011612), else the float's exact value.
double StoredFloat(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0.0;
    const auto read = std::from_chars(text, written.ptr, shortest);
    if (written.ec == std::errc() && read.ec == std::errc() &&
        std::fabs(shortest) <= std::numeric_limits<float>::max() &&
        std::bit_cast<std::uint32_t>(static_cast<float>(shortest)) ==
            std::bit_cast<std::uint32_t>(value))
        return shortest;
    return static_cast<double>(value);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Returns 0 or the errno of close, which can report a failed delayed write.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

int WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (written == 0) return EIO;
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Returns 0 or the errno of opening or flushing the folder.
int SyncFolder(const fs::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) return errno;
    if (::fsync(fd.get()) != 0) return errno;
    return fd.Close();
}

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames without ever replacing an existing file. Returns 0, EEXIST or another errno.
int RenameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // The file system has no such rename; a hard link fails just as safely on an existing name.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    ::unlink(from.c_str());
    return 0;
}

// The file that saves replace: the path itself, or the file a chain of symbolic links ends at,
// so that a link keeps pointing at what receives the saves. None for a chain that loops.
std::optional<fs::path> SaveTarget(const fs::path& file) {
    fs::path target = file;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(target, error))) return target;
        const fs::path link = fs::read_symlink(target, error);
        if (error) return target;
        target = link.is_absolute() ? link : FolderOf(target) / link;
    }
    return std::nullopt;
}

// Past a file size limit (ulimit -f) the kernel's default for SIGXFSZ ends the process in the
// middle of a save; ignored, the write fails with EFBIG and is reported like a full disk. A
// handler the program installed itself is left alone.
void IgnoreFileSizeSignal() {
    struct sigaction current {};
    if (::sigaction(SIGXFSZ, nullptr, &current) != 0) return;
    if ((current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_DFL)
        ::signal(SIGXFSZ, SIG_IGN);
}

// The process id in a temporary file name "<target>.tmp.<pid>.<n>", if it is one.
std::optional<pid_t> TemporaryOwner(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return std::nullopt;
    name.remove_prefix(prefix.size());
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos || dot + 1 == name.size()) return std::nullopt;
    long long pid = 0;
    unsigned long long sequence = 0;
    const auto pidEnd = name.data() + dot;
    const auto end = name.data() + name.size();
    if (std::from_chars(name.data(), pidEnd, pid).ptr != pidEnd || pid <= 0 ||
        pid > std::numeric_limits<pid_t>::max() ||
        std::from_chars(pidEnd + 1, end, sequence).ptr != end)
        return std::nullopt;
    return static_cast<pid_t>(pid);
}

// A save that was killed between creating its temporary file and renaming it leaves the file
// behind. Those of processes that no longer run (and of this one, which writes only while a
// change is being stored) can never be finished; a live writer's are left to it.
int RemoveStaleTemporaries(const fs::path& target) {
    const std::string prefix = target.filename().string() + kTemporaryInfix;
    std::error_code error;
    int removed = 0;
    for (fs::directory_iterator it(FolderOf(target), error), end; !error && it != end;
         it.increment(error)) {
        const auto owner = TemporaryOwner(it->path().filename().string(), prefix);
        if (!owner) continue;
        const bool ended = *owner == ::getpid() || (::kill(*owner, 0) != 0 && errno == ESRCH);
        if (ended && ::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

// Describes what is wrong with a document, or fills `out` and returns nothing.
std::optional<std::string> Decode(
    const json& document,
    std::map<std::string, std::variant<std::int32_t, float, std::string>, std::less<>>& out) {
    if (!document.is_object()) return "the top level is not an object";
    const auto format = document.find("format");
    if (format == document.end()) return "no \"format\" entry";
    if (!format->is_number_integer() || *format != kFormat)
        return "unsupported format " + DescribeJson(*format);
    const auto values = document.find("values");
    if (values == document.end()) return "no \"values\" entry";
    if (!values->is_object()) return "\"values\" is not an object";

    for (const auto& [key, entry] : values->items()) {
        const std::string where = "value " + Excerpt(key);
        if (key.empty()) return "a value has an empty key";
        if (!entry.is_object() || entry.size() != 1)
            return where + " is not an object with one of \"int\", \"float\" or \"string\"";
        const auto typed = entry.begin();
        const json& value = typed.value();
        if (typed.key() == "int") {
            if (!value.is_number_integer()) return where + ": int is not a whole number";
            constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
            constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
            const bool inRange =
                value.is_number_unsigned()
                    ? value.get<std::uint64_t>() <= std::uint64_t{kMax}
                    : value.get<std::int64_t>() >= kMin && value.get<std::int64_t>() <= kMax;
            if (!inRange) return where + ": int " + value.dump() + " is out of 32-bit range";
            out.emplace(key, static_cast<std::int32_t>(value.get<std::int64_t>()));
        } else if (typed.key() == "float") {
            if (!value.is_number()) return where + ": float is not a number";
            const double number = value.get<double>();
            if (!(std::fabs(number) <= std::numeric_limits<float>::max()))
                return where + ": float " + value.dump() + " is out of 32-bit range";
            out.emplace(key, static_cast<float>(number));
        } else if (typed.key() == "string") {
            if (!value.is_string()) return where + ": string is not a text";
            out.emplace(key, value.get<std::string>());
        } else {
            return where + ": unknown type " + Excerpt(typed.key());
        }
    }
    return std::nullopt;
}

json Encode(const std::map<std::string, std::variant<std::int32_t, float, std::string>,
                           std::less<>>& values) {
    json entries = json::object();
    for (const auto& [key, value] : values) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            entries[key] = {{"int", *i}};
        } else if (const auto* f = std::get_if<float>(&value)) {
            entries[key] = {{"float", StoredFloat(*f)}};
        } else {
            entries[key] = {{"string", std::get<std::string>(value)}};
        }
    }
    return {{"format", kFormat}, {"values", std::move(entries)}};
}

}  // namespace

Preferences::Preferences(Log& log) : log_(log) {
    if (auto file = DefaultFile(log)) {
        file_ = std::move(*file);
        Load();
    }
}

Preferences::Preferences(Log& log, std::filesystem::path file) : log_(log), file_(std::move(file)) {
    if (file_.empty()) {
        log_.Error("preferences: no file given; values will be kept in memory only");
        return;
    }
    Load();
}

Preferences::Preferences(Log& log, InMemory) : log_(log) {}

Preferences::Preferences(Log& log, std::filesystem::path file, ReadOnly)
    : log_(log), file_(std::move(file)), readOnly_(true) {
    if (!file_.empty()) Load();
}

std::optional<std::filesystem::path> Preferences::DefaultFile(Log& log) {
    const auto variable = [](const char* name) -> std::string {
        const char* value = std::getenv(name);
        return value ? value : "";
    };
    if (const std::string own = variable("MONSTER_ARENA_DATA_DIR"); !own.empty()) {
        if (fs::path(own).is_absolute()) return fs::path(own) / kFileName;
        log.Error("preferences: MONSTER_ARENA_DATA_DIR must be an absolute folder path, not " +
                  Excerpt(own, kPathCharacters) + "; values will be kept in memory only");
        return std::nullopt;
    }
    if (const std::string xdg = variable("XDG_DATA_HOME"); !xdg.empty()) {
        if (fs::path(xdg).is_absolute()) return fs::path(xdg) / kAppFolder / kFileName;
        log.Warning("preferences: ignoring XDG_DATA_HOME " + Excerpt(xdg, kPathCharacters) +
                    ", which is not an absolute path");
    }
    const std::string home = variable("HOME");
    if (!home.empty() && fs::path(home).is_absolute())
        return fs::path(home) / ".local" / "share" / kAppFolder / kFileName;
    log.Error("preferences: HOME is not set to an absolute path (" +
              Excerpt(home, kPathCharacters) + "); values will be kept in memory only");
    return std::nullopt;
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* value = std::get_if<std::int32_t>(&it->second);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* value = std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        if (const auto* value = std::get_if<std::string>(&it->second)) return *value;
    }
    return std::string(defaultValue);
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

bool Preferences::SetInt(std::string_view key, std::int32_t value) {
    if (!AcceptKey(key, "SetInt")) return false;
    return Store(key, value);
}

bool Preferences::SetFloat(std::string_view key, float value) {
    if (!AcceptKey(key, "SetFloat")) return false;
    // JSON has no NaN or infinity; writing one would damage the whole file.
    if (!std::isfinite(value)) {
        log_.Error("preferences: SetFloat(" + Excerpt(key) + ") rejected: " +
                   std::to_string(value) + " is not a finite number; nothing changed");
        return false;
    }
    return Store(key, value);
}

bool Preferences::SetString(std::string_view key, std::string_view value) {
    if (!AcceptKey(key, "SetString")) return false;
    if (!IsUtf8(value)) {
        log_.Error("preferences: SetString(" + Excerpt(key) +
                   ") rejected: the text is not valid UTF-8; nothing changed");
        return false;
    }
    return Store(key, std::string(value));
}

bool Preferences::DeleteKey(std::string_view key) {
    if (!AcceptKey(key, "DeleteKey")) return false;
    const auto it = values_.find(key);
    if (it == values_.end()) return Save();
    values_.erase(it);
    return WriteFile();
}

bool Preferences::DeleteAll() {
    if (values_.empty()) return Save();
    values_.clear();
    return WriteFile();
}

bool Preferences::Save() {
    return unsaved_ ? WriteFile() : true;
}

bool Preferences::AcceptKey(std::string_view key, std::string_view operation) const {
    const char* problem = key.empty()    ? "the key is empty"
                          : !IsUtf8(key) ? "the key is not valid UTF-8"
                                         : nullptr;
    if (!problem) return true;
    log_.Error("preferences: " + std::string(operation) + " rejected: " + problem +
               "; nothing changed");
    return false;
}

bool Preferences::Store(std::string_view key, Value value) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        if (SameValue(it->second, value)) return Save();
        it->second = std::move(value);
    }
    return WriteFile();
}

namespace {

// The whole file, or the problem that kept it from being read; nothing and no problem when it
// does not exist.
std::optional<std::string> ReadWholeFile(const fs::path& file, std::string& text, bool& exists) {
    exists = false;
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) return std::nullopt;
        return "cannot read " + file.string() + " (" + OsError(errno) + ")";
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return "cannot read " + file.string() + " (not a regular file)";
    }
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return "cannot read " + file.string() + " (" + OsError(errno) + ")";
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    exists = true;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Preferences::FindDamage(const std::filesystem::path& file) {
    std::string text;
    bool exists = false;
    if (ReadWholeFile(file, text, exists) || !exists) return std::nullopt;
    json document;
    if (auto problem = ParseJson(text, document)) return problem;
    decltype(values_) loaded;
    return Decode(document, loaded);
}

void Preferences::Load() {
    if (!readOnly_) {
        const fs::path folder = FolderOf(file_);
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) {
            FallBackToMemory("cannot create the folder " + folder.string() + " (" +
                             error.message() + ")");
            return;
        }
        IgnoreFileSizeSignal();
        if (const auto target = SaveTarget(file_)) {
            if (const int removed = RemoveStaleTemporaries(*target); removed > 0)
                log_.Info("preferences: removed " + std::to_string(removed) +
                          " temporary file(s) left by saves that were cut off");
        }
    }

    std::string text;
    bool exists = false;
    if (const auto problem = ReadWholeFile(file_, text, exists)) {
        FallBackToMemory(*problem);
        return;
    }
    if (!exists) return;
    json document;
    std::optional<std::string> problem = ParseJson(text, document);
    decltype(values_) loaded;
    if (!problem) problem = Decode(document, loaded);
    if (!problem) {
        values_ = std::move(loaded);
    } else if (readOnly_) {
        log_.Error("preferences: " + file_.string() + " is damaged (" + *problem +
                   "); left as it is; starting from defaults");
    } else {
        MoveAsideDamaged(*problem);
    }
}

void Preferences::MoveAsideDamaged(const std::string& problem) {
    // Through a link the damaged file itself is moved, so the link is kept for the next save.
    const fs::path target = SaveTarget(file_).value_or(file_);
    const std::string base = target.string() + ".damaged-" + Timestamp();
    int error = EEXIST;
    fs::path aside;
    for (int attempt = 1; attempt <= 1000 && error == EEXIST; ++attempt) {
        aside = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        error = RenameNoReplace(target, aside);
    }
    if (error != 0) {
        // Left where it is, so the next write must not replace it.
        FallBackToMemory(file_.string() + " is damaged (" + problem +
                         ") and could not be moved aside (" + OsError(error) +
                         "); starting from defaults");
        return;
    }
    SyncFolder(FolderOf(target));
    log_.Error("preferences: " + file_.string() + " is damaged (" + problem + "); moved aside to " +
               aside.string() + "; starting from defaults");
}

void Preferences::FallBackToMemory(const std::string& problem) {
    log_.Error("preferences: " + problem + "; values will be kept in memory only");
    file_.clear();
}

bool Preferences::WriteFile() {
    if (!persistent() || readOnly_) {
        unsaved_ = false;
        return true;
    }
    const std::string text = Encode(values_).dump(2) + "\n";
    const auto fail = [&](const std::string& step, int error) {
        log_.Error("preferences: cannot save " + file_.string() + " (" + step + ": " +
                   OsError(error) + "); the change is kept in memory only");
        unsaved_ = true;
        return false;
    };
    // The new file is made beside the one it replaces: a rename is atomic only within a folder.
    const auto target = SaveTarget(file_);
    if (!target) return fail("following its symbolic links", ELOOP);
    const fs::path folder = FolderOf(*target);

    // A fresh name per attempt: a leftover from a crashed run with the same process id, or a
    // second store on the same file, must never be written into.
    static unsigned sequence = 0;
    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = target->string() + kTemporaryInfix + std::to_string(::getpid()) + "." +
                    std::to_string(sequence++);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }

    if (fd < 0) return fail("creating " + temporary.string(), errno);

    FileDescriptor file(fd);
    int error = WriteAll(file.get(), text);
    const char* step = "writing ";
    if (error == 0 && ::fsync(file.get()) != 0) error = errno, step = "flushing ";
    if (error == 0 && (error = file.Close()) != 0) step = "closing ";
    if (error == 0 && ::rename(temporary.c_str(), target->c_str()) != 0)
        error = errno, step = "renaming ";
    if (error != 0) {
        ::unlink(temporary.c_str());
        return fail(step + temporary.string(), error);
    }
    // Until the folder is flushed the rename itself may not survive a power cut.
    if (const int folderError = SyncFolder(folder); folderError != 0)
        return fail("flushing the folder " + folder.string(), folderError);
    unsaved_ = false;
    return true;
}

}  // namespace ma
