/*
 * Decides whether a string may be opened as a web address, by length, scheme and characters; the
 * host and path are not parsed.
 */
#include "platform/device/LinkOpener.h"

#include <algorithm>
#include <cctype>

namespace ma {

namespace {

// The prefix must be given in lower case, since only the text is lowered.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
               return std::tolower(static_cast<unsigned char>(c)) == lower;
           });
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    if (url.size() > kMaxWebAddress) return false;
    const std::string_view scheme = StartsWithNoCase(url, "https://") ? "https://" : "http://";
    // A bare scheme with nothing after it is refused.
    if (!StartsWithNoCase(url, scheme) || url.size() == scheme.size()) return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

}  // namespace ma
