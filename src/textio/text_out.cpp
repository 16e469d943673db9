// Output channels: files with CR LF line ends, the console, or memory.
#include "textio/text_out.h"

#include <cerrno>
#include <cstring>

namespace quarn {

TextOut::~TextOut() {
    // Only a file this channel opened is closed here, and a failure to close cannot be reported
    // from a destructor. Call Close first to get the OutputError.
    if (kind_ == Kind::File && file_ != nullptr) std::fclose(file_);
}

void TextOut::OpenFile(const std::string& path) {
    // The previous channel is closed first. If that close throws, this file is never opened.
    // Binary mode writes the CR LF exactly as given and truncates an existing file.
    Close();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        throw OutputError(path, std::string("cannot open it for writing: ") + std::strerror(errno));
    }
    kind_ = Kind::File;
    file_ = f;
    path_ = path;
    lineEnd_ = "\r\n";
}

void TextOut::AttachStream(std::FILE* stream, std::string_view lineEnd) {
    Close();
    kind_ = Kind::Stream;
    file_ = stream;
    lineEnd_ = std::string(lineEnd);
}

void TextOut::CollectInMemory(std::string_view lineEnd) {
    Close();
    kind_ = Kind::Memory;
    lineEnd_ = std::string(lineEnd);
    memory_.clear();
}

void TextOut::Close() {
    if (kind_ == Kind::File && file_ != nullptr) {
        const bool failed = std::fclose(file_) != 0;
        // errno is saved at once, because building the message could change it. The state is reset
        // before the throw, so a later Close or the destructor will not close the file a second
        // time.
        const int error = errno;
        file_ = nullptr;
        kind_ = Kind::Closed;
        if (failed) throw OutputError(path_, std::string("cannot finish writing it: ") + std::strerror(error));
        return;
    }
    // Attached streams belong to the caller: they are flushed but never closed.
    if (kind_ == Kind::Stream && file_ != nullptr) std::fflush(file_);
    file_ = nullptr;
    kind_ = Kind::Closed;
}

void TextOut::WriteLine(std::string_view text) {
    switch (kind_) {
        case Kind::Closed:
            // A line for a channel that is not open is a fault of the caller.
            throw OutputError(path_.empty() ? std::string("output") : path_, "a line for a file that is not open");
        case Kind::Memory:
            memory_.append(text);
            memory_.append(lineEnd_);
            return;
        case Kind::File:
        case Kind::Stream:
            if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() ||
                std::fwrite(lineEnd_.data(), 1, lineEnd_.size(), file_) != lineEnd_.size()) {
                // A stream channel with no path is named "console" in the message.
                throw OutputError(path_.empty() ? std::string("console") : path_,
                                  std::string("cannot write it: ") + std::strerror(errno));
            }
            return;
    }
}

}  // namespace quarn
