#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"

namespace ma::fuzz {

// A message longer than this cannot be read: texts from the input must have been cut.
inline constexpr std::size_t kLongestMessage = 1000;

// Notes the longest message logged, so a target can tell an input echoed at length.
class MessageLengths : public LogSink {
public:
    void Write(LogLevel, std::string_view message) override {
        if (message.size() > longest_) longest_ = message.size();
    }
    // A fault naming the longest message, or empty.
    std::string Fault() const;

private:
    std::size_t longest_ = 0;
};

// A folder of its own for the inputs of one run, in memory where the system has such a folder
// (writes and flushes cost nothing there); removed with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);
// The files of `folder` whose names start with `prefix`, in name order.
std::vector<std::string> ReadSeeds(const std::filesystem::path& folder, std::string_view prefix);

}  // namespace ma::fuzz
