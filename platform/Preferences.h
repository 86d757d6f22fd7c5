#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace ma {

class Log;

// The persistent key-value store: 32-bit integers, 32-bit floats and texts by key, kept in one
// JSON file. Reads come from memory; every change is written to the file at once and atomically
// (a new file beside the old one, flushed, then renamed over it), so a crash at any moment leaves
// the last good state on disk. A file that is a symbolic link is written through: the file the
// link points at is replaced in its own folder, and the link stays. Temporary files of saves
// that were cut off (a killed process) are removed by the next start.
//
// A key holds one type at a time; reading it as another type gives the caller's default. Getters
// never store their default: game code does that where its rules say so.
//
// Loading is all or nothing: a file that is not JSON, is truncated, is nested deeper than the
// format ever is, has the wrong structure or holds one entry of the wrong type is reported as
// damaged, moved aside under a new name (its bytes untouched) and the store starts empty. Half a
// file would hand the game a mix of saved and default values that no earlier run ever wrote.
//
// When the file can be neither read nor safely replaced (an unreadable file, a damaged file that
// could not be moved aside, a folder that cannot be created, an unusable data folder setting), the
// problem is logged and the store keeps its values in memory only for this run, so nothing on
// disk is overwritten. A failed save (a full disk, a file size limit) is logged and the values
// stay in memory; a persistent store ignores SIGXFSZ, unless the program handles it, so that a
// file size limit fails the write instead of ending the process.
//
// Messages name the file and the place; keys and texts from the file are shown cut short.
//
// Main thread only, like the rest of the engine.
class Preferences {
public:
    struct InMemory {};

    // The file in the user's data folder (see DefaultFile).
    explicit Preferences(Log& log);
    Preferences(Log& log, std::filesystem::path file);
    // Nothing is read or written; for tests that don't care about the file.
    Preferences(Log& log, InMemory);
    // Reads `file` as the constructor above does, but never writes, creates or moves anything:
    // changes stay in memory and a damaged file is reported and left where it is. For looking at
    // a saved profile without touching it.
    struct ReadOnly {};
    Preferences(Log& log, std::filesystem::path file, ReadOnly);

    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;

    // Each returns true when the change is stored and has reached the file (or the store is in
    // memory only). A rejected change (empty key or text that is not UTF-8, a non-finite float)
    // is logged and leaves everything as it was; a failed write is logged and the change is kept
    // in memory, to be written by the next change or Save().
    bool SetInt(std::string_view key, std::int32_t value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // Every change is written at once, so this only retries a write that failed earlier. True
    // when the file holds what the store holds.
    bool Save();

    // $MONSTER_ARENA_DATA_DIR/preferences.json, else $XDG_DATA_HOME/monster-arena/preferences.json,
    // else $HOME/.local/share/monster-arena/preferences.json. Empty variables count as unset. A
    // relative MONSTER_ARENA_DATA_DIR or HOME is an error (logged, no file); a relative
    // XDG_DATA_HOME is ignored with a warning, as the XDG rules say.
    static std::optional<std::filesystem::path> DefaultFile(Log& log);

    // Why `file` could not be loaded as preferences (it is not JSON, is truncated, has the wrong
    // structure or an entry of the wrong type), or nothing when it loads or does not exist. Reads
    // only; a file that cannot be read at all is left to the store's own reporting.
    static std::optional<std::string> FindDamage(const std::filesystem::path& file);

    // Empty when the store is in memory only.
    const std::filesystem::path& file() const { return file_; }
    bool persistent() const { return !file_.empty(); }

private:
    using Value = std::variant<std::int32_t, float, std::string>;

    bool Store(std::string_view key, Value value);
    bool AcceptKey(std::string_view key, std::string_view operation) const;
    void Load();
    void MoveAsideDamaged(const std::string& problem);
    void FallBackToMemory(const std::string& problem);
    bool WriteFile();

    Log& log_;
    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool unsaved_ = false;
    bool readOnly_ = false;
};

}  // namespace ma
