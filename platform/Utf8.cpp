/*
 * Validates UTF-8 by decoding one sequence at a time from its lead byte; IsUtf8 advances by each
 * returned length and stops at the first 0, so empty text passes.
 */
#include "platform/Utf8.h"

namespace ma {

std::size_t Utf8SequenceLength(std::string_view text, std::size_t offset) {
    // The offset must lie inside the text, as this byte is read before the length check.
    const auto lead = static_cast<unsigned char>(text[offset]);
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (text.size() - offset < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[offset + k]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // least is the smallest code that needs this length: C0 80 decodes to 0, below 0x80, and is
    // refused.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

}  // namespace ma
