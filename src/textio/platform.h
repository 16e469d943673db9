// The few services the engine and its command-line host take from the
// operating system: the local date and time, the expansion of a file name to
// a full path split into its pieces, and a private temporary directory.  Each
// platform's calls live in platform.cpp alone, so the rest stays portable.
#pragma once

#include <filesystem>
#include <string>

namespace quarn {

// The local date and time of the report's date block.
struct LocalDateTime {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The local date and time now; all zero when the clock cannot be read.
LocalDateTime CurrentLocalDateTime();

// A file name expanded to a full path, in the pieces the file block prints:
// drive ("C:" on Windows, empty elsewhere), directory ending in its
// separator, name, and extension with its point.
struct FullPathPieces {
    std::string drive;
    std::string directory;
    std::string name;
    std::string extension;
};

// The limit on the length of a full path: 260 characters, the terminating
// null included on Windows (its MAX_PATH), so 259 characters there.
constexpr std::size_t kMaxFullPath = 260;

// Expands a file name against the working directory; false, with the pieces
// untouched, when it cannot be expanded or its full path exceeds the limit.
bool ExpandFullPath(const std::string& fileName, FullPathPieces& pieces);

// Creates a new directory, readable by the user alone where the platform
// allows it, named prefix followed by a few unique characters inside parent.
// Returns its absolute path, or an empty path when none could be made.
std::filesystem::path CreatePrivateDirectory(const std::filesystem::path& parent, const std::string& prefix);

}  // namespace quarn
