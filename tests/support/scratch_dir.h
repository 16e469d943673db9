// A scratch directory for tests that run the engine on files: created empty,
// made the working directory while the test runs, removed afterwards.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace quarn::testing {

// Copying is deleted so that only one destructor restores the old working directory and removes
// the tree.
class ScratchDir {
public:
    // mkdtemp replaces the six X's in the string's own buffer, so pattern then holds the created
    // name; on failure it throws before the working directory is changed.
    ScratchDir() : previous_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarn-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
        std::filesystem::current_path(path_);
    }
    // The error_code overloads keep the destructor from throwing; the old directory is restored
    // first so the removed tree is no longer the current one.
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Binary mode writes the bytes as given, with no line-end translation; the temporary stream is
    // flushed and closed at the end of the statement.
    void WriteFile(const std::string& name, const std::string& content) const {
        std::ofstream(path_ / name, std::ios::binary) << content;
    }

    // A file that cannot be opened reads as an empty string.
    std::string ReadFile(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    bool IsEmpty() const { return std::filesystem::is_empty(path_); }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

}  // namespace quarn::testing
