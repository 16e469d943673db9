// libFuzzer target: the value-by-value reader and fixed-width text fields on
// arbitrary text.  The first byte chooses, record by record, between a text
// field and a record, and the kinds of the record's items; the rest is the
// file.  A failed read must be a ReadError, never a crash or another error.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "textio/value_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const unsigned shape = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    quarn::ValueReader reader("fuzz.dat", text);
    constexpr int kRecords = 64;
    int integers[8] = {};
    double reals[8] = {};
    try {
        for (int r = 0; r < kRecords && !reader.AtEnd(); ++r) {
            const unsigned bits = (shape >> (r % 8)) | (shape << (8 - r % 8));
            if (r % 5 == 4) {
                reader.ReadText(1 + (r * 37) % 256, "text");
                continue;
            }
            std::vector<quarn::ReadItem> items;
            const int count = 1 + static_cast<int>(bits % 8);
            for (int k = 0; k < count; ++k) {
                if ((bits >> k) & 1U) {
                    items.emplace_back(integers[k], "integer");
                } else {
                    items.emplace_back(reals[k], "real");
                }
            }
            reader.ReadRecord(items);
        }
    } catch (const quarn::ReadError&) {
        // A short file or an unreadable value: the reading routine reports it.
    }
    return 0;
}
