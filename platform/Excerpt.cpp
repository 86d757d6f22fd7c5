/*
 * Builds the quoted form in one pass over the text, escaping as it goes and stopping at the
 * character limit or the end of the text, whichever comes first.
 */
#include "platform/Excerpt.h"

#include "platform/Utf8.h"

namespace ma {

namespace {

void AppendHexByte(std::string& out, const char* prefix, unsigned char byte) {
    constexpr char kDigits[] = "0123456789abcdef";
    out += prefix;
    out.push_back(kDigits[byte >> 4]);
    out.push_back(kDigits[byte & 0x0F]);
}

}  // namespace

std::string Excerpt(std::string_view text, std::size_t maxCharacters) {
    std::string out = "\"";
    std::size_t shown = 0;
    std::size_t i = 0;
    for (; i < text.size() && shown < maxCharacters; ++shown) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = Utf8SequenceLength(text, i);
        // A byte that starts no valid sequence is escaped alone and counts as one shown character,
        // since continue still runs ++shown.
        if (length == 0) {
            AppendHexByte(out, "\\x", byte);
            ++i;
            continue;
        }
        if (byte == '"' || byte == '\\') {
            out.push_back('\\');
            out.push_back(static_cast<char>(byte));
        } else if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (byte == '\r') {
            out += "\\r";
        } else if (byte < 0x20 || byte == 0x7F) {
            AppendHexByte(out, "\\u00", byte);
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    // The index reaches the end only when nothing was cut, so a text of exactly maxCharacters gets
    // no mark.
    if (i == text.size()) return out + "\"";
    return out + "...\" (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace ma
