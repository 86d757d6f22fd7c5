/*
 * Small helpers for the fuzz targets: a temporary folder that removes itself, whole-file reads and
 * writes in binary, seed files in a fixed order, and the verdict on overlong log messages.
 */
#include "fuzz/FuzzSupport.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace ma::fuzz {

namespace fs = std::filesystem;

std::string MessageLengths::Fault() const {
    // The limit itself passes: 1000 bytes are fine, 1001 are a fault.
    if (longest_ <= kLongestMessage) return {};
    return "a message of " + std::to_string(longest_) + " bytes (the input was echoed at length)";
}

ScratchFolder::ScratchFolder() {
    std::error_code error;
    const fs::path memory = "/dev/shm";
    // The overload with an error code returns false instead of throwing where the folder does not
    // exist.
    const fs::path base = fs::is_directory(memory, error) ? memory : fs::temp_directory_path();
    std::string pattern = (base / "ma-fuzz-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters, so it needs a writable string. On
    // failure path_ stays empty and the destructor removes nothing.
    if (::mkdtemp(pattern.data())) path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code error;
    if (!path_.empty()) fs::remove_all(path_, error);
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Truncating matters when a short input follows a long one: no tail of the old bytes remains.
void WriteBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> ReadSeeds(const fs::path& folder, std::string_view prefix) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(prefix)) files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps a run repeatable.
    std::sort(files.begin(), files.end());
    std::vector<std::string> seeds;
    for (const fs::path& file : files) seeds.push_back(ReadBytes(file));
    return seeds;
}

}  // namespace ma::fuzz
