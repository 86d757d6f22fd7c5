/*
 * Turns one input into a slightly or badly broken relative of it. Mutate applies one to four
 * random edits in a row, each to the result of the one before. Some edits work on raw bytes and
 * mostly test the parser; others find number or text tokens with a light scan and replace or wrap
 * them, so the document often stays valid. Random choices all come from the state behind Next,
 * which makes a sequence repeatable from its seed.
 */
#include "fuzz/Mutator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace ma::fuzz {

namespace {

// Numbers at and beyond the edges: of the float and int types, of the bounds content uses, and
// ones a parser or a conversion gets wrong.
constexpr std::array<std::string_view, 44> kNumbers = {"0",
                                                       "-0",
                                                       "1",
                                                       "-1",
                                                       "2",
                                                       "0.5",
                                                       "0.05",
                                                       "0.049999",
                                                       "0.01",
                                                       "0.001",
                                                       "10",
                                                       "64",
                                                       "65",
                                                       "100",
                                                       "1000",
                                                       "3600",
                                                       "3601",
                                                       "10000",
                                                       "10001",
                                                       "1000001",
                                                       "1e6",
                                                       "1e-45",
                                                       "1e-400",
                                                       "1e39",
                                                       "-1e39",
                                                       "1e300",
                                                       "-1e300",
                                                       "3.4028235e38",
                                                       "3.4028236e38",
                                                       "-3.4028236e38",
                                                       "1e400",
                                                       "2147483647",
                                                       "2147483648",
                                                       "-2147483648",
                                                       "-2147483649",
                                                       "4294967296",
                                                       "4294967297",
                                                       "9223372036854775807",
                                                       "9223372036854775808",
                                                       "-9223372036854775809",
                                                       "18446744073709551616",
                                                       "1.0",
                                                       "12345678901234567890123",
                                                       "0.1e1"};

// The punctuation and digits of JSON, with a backslash and letters that begin null, true and false
// or follow a backslash in escapes, so that random inserts often touch the grammar.
constexpr std::string_view kJsonBytes = "{}[]\":,-+.0123456789eE \\ntfu";

// In -12 the minus starts the number, but the 1 does not, because a sign stands before it. The 5
// in x5 or 1.5 is refused likewise. The first byte of the document has nothing before it and is
// taken as it is.
bool IsNumberStart(const std::string& s, std::size_t i) {
    const char c = s[i];
    if (c != '-' && !std::isdigit(static_cast<unsigned char>(c))) return false;
    // Not the middle of a number or a word.
    return i == 0 || !(std::isalnum(static_cast<unsigned char>(s[i - 1])) || s[i - 1] == '.' ||
                       s[i - 1] == '-' || s[i - 1] == '+');
}

// Takes any run of characters that a number may hold, without checking their order, so 1-2 is one
// token of three bytes. The result is one past the last byte.
std::size_t NumberEnd(const std::string& s, std::size_t i) {
    std::size_t end = i + 1;
    while (end < s.size() && (std::isdigit(static_cast<unsigned char>(s[end])) || s[end] == '.' ||
                              s[end] == 'e' || s[end] == 'E' || s[end] == '+' || s[end] == '-'))
        ++end;
    return end;
}

// The places of every token of one kind: numbers, or the insides of quoted texts.
std::vector<std::pair<std::size_t, std::size_t>> Numbers(const std::string& s) {
    std::vector<std::pair<std::size_t, std::size_t>> found;
    bool inText = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A quote opens or closes a text unless a backslash stands right before it. Digits inside
        // a text are skipped, so replacing a number does not alter names.
        if (s[i] == '"' && (i == 0 || s[i - 1] != '\\')) inText = !inText;
        if (inText || !IsNumberStart(s, i)) continue;
        const std::size_t end = NumberEnd(s, i);
        found.emplace_back(i, end);
        // The loop adds 1 again, so the scan goes on exactly at end. In 12,3 the first token is 0
        // to 2; i becomes 1 and then 2, the comma.
        i = end - 1;
    }
    return found;
}

// The pairs leave out the quotes: a document that starts with "ab" gives 1 to 3. A quote that is
// never closed adds no pair.
std::vector<std::pair<std::size_t, std::size_t>> Texts(const std::string& s) {
    std::vector<std::pair<std::size_t, std::size_t>> found;
    std::size_t open = std::string::npos;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '"' || (i > 0 && s[i - 1] == '\\')) continue;
        if (open == std::string::npos) {
            open = i + 1;
        } else {
            found.emplace_back(open, i);
            open = std::string::npos;
        }
    }
    return found;
}

}  // namespace

// state_ is all that carries over between calls, so the same seed and the same order of calls give
// the same mutants. An extra draw anywhere changes all that follow.
std::uint64_t Mutator::Next() {
    // splitmix64: fixed arithmetic, so the sequence is the same everywhere.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The input is taken by value, so a caller can pass an entry of its pool and keep it unchanged.
std::string Mutator::Mutate(std::string input, const std::vector<std::string>& others) {
    const std::size_t count = 1 + Below(4);
    for (std::size_t i = 0; i < count; ++i) {
        // Swaps of numbers and texts keep the document JSON, so they reach the checks behind
        // the parser; they come most often.
        switch (Below(16)) {
            case 0:
            case 1:
                FlipBit(input);
                break;
            case 2:
                InsertBytes(input);
                break;
            case 3:
                DeleteBytes(input);
                break;
            case 4:
            case 5:
                Splice(input, others);
                break;
            case 6:
            case 7:
            case 8:
            case 9:
            case 10:
                // Five of the sixteen cases come here and three go to SwapText, so half of them
                // replace a token.
                SwapNumber(input);
                break;
            case 11:
            case 12:
            case 13:
                SwapText(input, others);
                break;
            case 14:
                Repeat(input);
                break;
            // Only 15 is left for this case, which keeps the costly deep nesting rare.
            default:
                Nest(input);
                break;
        }
    }
    return input;
}

void Mutator::FlipBit(std::string& s) {
    if (s.empty()) return;
    // Shifting 1 by 0 to 7 selects one bit, and the exclusive or turns it over, so the length
    // stays the same.
    s[Below(s.size())] ^= static_cast<char>(1u << Below(8));
}

void Mutator::InsertBytes(std::string& s) {
    // One more than the size, so that bytes can also go after the last one, and an empty document
    // still has position 0.
    const std::size_t at = Below(s.size() + 1);
    std::string bytes;
    for (std::size_t n = 1 + Below(8); n > 0; --n) {
        bytes.push_back(Below(4) == 0 ? static_cast<char>(Below(256))
                                      : kJsonBytes[Below(kJsonBytes.size())]);
    }
    s.insert(at, bytes);
}

void Mutator::DeleteBytes(std::string& s) {
    if (s.empty()) return;
    const std::size_t at = Below(s.size());
    // Usually at most 16 bytes go, and in one case of four up to a quarter of the document. The
    // lower bound of 1 is for documents under 4 bytes, where size / 4 is 0 and would leave Below
    // no range. erase itself stops at the end of the string.
    const std::size_t most = std::max<std::size_t>(1, Below(4) == 0 ? s.size() / 4 : 16);
    s.erase(at, 1 + Below(most));
}

void Mutator::Splice(std::string& s, const std::vector<std::string>& others) {
    if (others.empty()) return;
    const std::string& from = others[Below(others.size())];
    if (from.empty()) return;
    const std::size_t start = Below(from.size());
    // start is below the size, so at least one byte is left to take; the piece is capped at 256
    // bytes.
    const std::size_t length = 1 + Below(std::min<std::size_t>(from.size() - start, 256));
    const std::size_t at = Below(s.size() + 1);
    if (Below(2) == 0) {
        s.insert(at, from, start, length);
    } else {
        // Only the bytes that exist are overwritten, so near the end the document grows: in 10
        // bytes, a piece of 5 placed at 8 replaces 2 and gives 13.
        s.replace(at, std::min(length, s.size() - at), from, start, length);
    }
}

void Mutator::SwapNumber(std::string& s) {
    const auto numbers = Numbers(s);
    // Without a number to replace, the edit falls back to inserting bytes, so it still changes the
    // document.
    if (numbers.empty()) return InsertBytes(s);
    const auto [begin, end] = numbers[Below(numbers.size())];
    // The new number may differ in length, which shifts the tokens behind it. That is why the
    // places are searched afresh on each call and not kept.
    s.replace(begin, end - begin, kNumbers[Below(kNumbers.size())]);
}

void Mutator::SwapText(std::string& s, const std::vector<std::string>& others) {
    // Keys are quoted texts as well, so this renames or empties fields as often as it changes
    // values.
    const auto texts = Texts(s);
    if (texts.empty()) return InsertBytes(s);
    const auto [begin, end] = texts[Below(texts.size())];
    std::string text;
    switch (Below(6)) {
        case 0:
            break;  // empty
        case 1:
            // Long enough to show an echo; now and then far longer.
            text.assign(Below(8) == 0 ? 50'000 + Below(200'000) : 200 + Below(5000), 'x');
            break;
        case 2:
            // JSON escapes, among them a zero character, a quote and a surrogate pair. They stay
            // escaped here, so the document is still valid and it is the decoded text that gets
            // tested.
            text = "\\u0000\\\"\\\\\\n\\ud83d\\ude00";
            break;
        case 3:
            text = "\xc3\xa4\xe2\x9c\x93";
            break;  // UTF-8 beyond ASCII
        default: {
            // Another text of the same document, so names repeat and references go astray.
            const auto [otherBegin, otherEnd] = texts[Below(texts.size())];
            // Copies the bytes between the quotes as they stand, escapes included, so they need no
            // new escaping at their new place.
            text = s.substr(otherBegin, otherEnd - otherBegin);
            // In one case of three the text comes from another pooled document instead, which
            // brings in names this one may not have.
            if (Below(3) == 0 && !others.empty()) {
                const std::string& other = others[Below(others.size())];
                const auto otherTexts = Texts(other);
                if (!otherTexts.empty()) {
                    const auto [b, e] = otherTexts[Below(otherTexts.size())];
                    text = other.substr(b, e - b);
                }
            }
        }
    }
    s.replace(begin, end - begin, text);
}

// Puts 2 to 201 copies of a piece of at most 64 bytes in front of the piece itself, so one call
// adds 12,864 bytes at most. The cut ignores token borders, so the result may or may not parse.
void Mutator::Repeat(std::string& s) {
    if (s.empty()) return;
    const std::size_t start = Below(s.size());
    const std::size_t length = 1 + Below(std::min<std::size_t>(s.size() - start, 64));
    const std::string piece = s.substr(start, length);
    std::string repeated;
    for (std::size_t n = 2 + Below(200); n > 0; --n) repeated += piece;
    s.insert(start, repeated);
}

void Mutator::Nest(std::string& s) {
    // Wraps a value in arrays or objects, a few levels or far past any sensible depth.
    const auto numbers = Numbers(s);
    if (numbers.empty()) return InsertBytes(s);
    const auto [begin, end] = numbers[Below(numbers.size())];
    // Half the draws give 1 to 4 levels. Of the other half, one in eight gives 100,000 to 199,999
    // levels, which strains a recursive parser, and the rest give 60 to 69.
    const std::size_t depth = Below(2) == 0   ? 1 + Below(4)
                              : Below(8) == 0 ? 100'000 + Below(100'000)
                                              : 60 + Below(10);
    const bool arrays = Below(2) == 0;
    std::string open;
    std::string close;
    // All levels are of one kind, so the closers need no reversing: 7 at depth 2 becomes [[7]] or
    // {"a":{"a":7}}.
    for (std::size_t i = 0; i < depth; ++i) {
        open += arrays ? "[" : "{\"a\":";
        close += arrays ? "]" : "}";
    }
    // The closers go in first: inserting at begin would move the number, and end would no longer
    // point behind it.
    s.insert(end, close);
    s.insert(begin, open);
}

}  // namespace ma::fuzz
