// The operating-system calls behind platform.h: the Win32 and C run-time
// calls on Windows, the C library and std::filesystem elsewhere.
#include "textio/platform.h"

#include <system_error>

#if defined(_WIN32)
#include <windows.h>

#include <array>
#include <cstdlib>
#include <random>
#include <string_view>
#else
#include <unistd.h>

#include <ctime>
#endif

namespace quarn {

namespace fs = std::filesystem;

namespace {

// The unique characters that follow the prefix of a private directory's name.
constexpr int kUniqueCharacters = 6;

}  // namespace

#if defined(_WIN32)

namespace {

// How many names CreatePrivateDirectory tries before it gives up.
constexpr int kDirectoryAttempts = 100;

}  // namespace

LocalDateTime CurrentLocalDateTime() {
    SYSTEMTIME local;
    GetLocalTime(&local);
    LocalDateTime result;
    result.year = local.wYear;
    result.month = local.wMonth;
    result.day = local.wDay;
    result.hour = local.wHour;
    result.minute = local.wMinute;
    result.second = local.wSecond;
    return result;
}

bool ExpandFullPath(const std::string& fileName, FullPathPieces& pieces) {
    // Windows counts the terminating null in its limit of 260 (MAX_PATH), so
    // a full path holds at most 259 characters, as in every ANSI file call.
    std::array<char, kMaxFullPath> full{};
    const DWORD length = GetFullPathNameA(fileName.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0 || length >= full.size()) return false;
    // No piece is longer than the full path, so buffers of its size cannot overflow.
    std::array<char, kMaxFullPath + 1> drive{};
    std::array<char, kMaxFullPath + 1> directory{};
    std::array<char, kMaxFullPath + 1> name{};
    std::array<char, kMaxFullPath + 1> extension{};
    _splitpath(full.data(), drive.data(), directory.data(), name.data(), extension.data());
    pieces.drive = drive.data();
    pieces.directory = directory.data();
    pieces.name = name.data();
    pieces.extension = extension.data();
    return true;
}

fs::path CreatePrivateDirectory(const fs::path& parent, const std::string& prefix) {
    // The directory inherits the access rules of parent, the user's own
    // temporary folder; a name that exists already is never reused.
    static constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    for (int attempt = 0; attempt < kDirectoryAttempts; ++attempt) {
        std::string name = prefix;
        for (int i = 0; i < kUniqueCharacters; ++i) name.push_back(kAlphabet[pick(source)]);
        const fs::path candidate = parent / name;
        if (CreateDirectoryW(candidate.c_str(), nullptr)) {
            std::error_code ec;
            const fs::path made = fs::absolute(candidate, ec);
            return ec ? fs::path() : made;
        }
        if (GetLastError() != ERROR_ALREADY_EXISTS) return {};
    }
    return {};
}

#else

LocalDateTime CurrentLocalDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    LocalDateTime result;
    if (localtime_r(&now, &local) == nullptr) return result;
    result.year = local.tm_year + 1900;
    result.month = local.tm_mon + 1;
    result.day = local.tm_mday;
    result.hour = local.tm_hour;
    result.minute = local.tm_min;
    result.second = local.tm_sec;
    return result;
}

bool ExpandFullPath(const std::string& fileName, FullPathPieces& pieces) {
    std::error_code ec;
    const fs::path full = fs::absolute(fs::path(fileName), ec).lexically_normal();
    if (ec || full.string().size() > kMaxFullPath) return false;
    std::string directory = full.parent_path().string();
    if (directory.empty() || directory.back() != fs::path::preferred_separator) {
        directory.push_back(fs::path::preferred_separator);
    }
    pieces.drive.clear();
    pieces.directory = directory;
    pieces.name = full.stem().string();
    pieces.extension = full.extension().string();
    return true;
}

fs::path CreatePrivateDirectory(const fs::path& parent, const std::string& prefix) {
    // mkdtemp makes the directory with access for its owner alone.
    std::string pattern = (parent / (prefix + std::string(kUniqueCharacters, 'X'))).string();
    if (mkdtemp(pattern.data()) == nullptr) return {};
    std::error_code ec;
    const fs::path made = fs::absolute(pattern, ec);
    return ec ? fs::path() : made;
}

#endif

}  // namespace quarn
