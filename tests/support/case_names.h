// Readable, stable names for the cases of a parameterized suite, made from a
// text field of the case itself ("a row above its predecessor" becomes
// ARowAboveItsPredecessor), so that a test's name does not change from build
// to build and can be picked with ctest -R or --gtest_filter.
#pragma once

#include <cctype>
#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>

namespace quarn::testing {

// Letters and digits kept, each word capitalised, a point before a digit
// written as p (F7.2 is F7p2), a minus sign before a number as Minus.
inline std::string CaseName(std::string_view text, std::size_t index) {
    std::string name;
    bool wordStart = true;
    auto digit = [&](std::size_t i) { return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (std::isalnum(c)) {
            name.push_back(wordStart ? static_cast<char>(std::toupper(c)) : static_cast<char>(c));
            wordStart = false;
        } else if (c == '.' && digit(i + 1)) {
            name.push_back('p');
        } else if (c == '-' && (digit(i + 1) || (i + 2 < text.size() && text[i + 1] == '.' && digit(i + 2))) &&
                   (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1])))) {
            name += "Minus";
            wordStart = false;
        } else {
            wordStart = true;
        }
    }
    return name.empty() ? "Case" + std::to_string(index) : name;
}

// A name from the values that set a case apart, each after the word saying
// what it is: NameOf("su", 2.5, "ratio", 3) is Su2p5Ratio3.
template <typename... Parts>
std::string NameOf(const Parts&... parts) {
    std::ostringstream text;
    text.precision(10);
    ((text << parts << ' '), ...);
    return CaseName(text.str(), 0);
}

// The name generator of INSTANTIATE_TEST_SUITE_P for cases that carry their
// own description in `field`.
template <typename Case, typename Text>
auto NamedBy(Text Case::*field) {
    return [field](const auto& info) { return CaseName(std::string_view(info.param.*field), info.index); };
}

}  // namespace quarn::testing
