/*
 * Parses by recursive descent with one cursor, at_, over a view of the text. Each grammar method
 * returns true with the cursor just past what it read, or false, which ends the whole parse:
 * nothing backs up to try another reading. ReadObject starts the descent and passes a map to the
 * outermost object; nested values are checked by the same methods but their contents are dropped.
 */
#pragma once

// A strict reader of one JSON text (RFC 8259): it must be valid UTF-8 throughout, strings may hold
// no raw control character, and every escape must be one JSON knows. The string members of the
// top-level object come back decoded, for tests to compare.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qm::testing {

// Instances are made inside ReadObject and last for one call, so the cursor never has to be reset.
class JsonReader {
  public:
    // The top-level object's string members, decoded; nothing when text is not one valid JSON
    // object.
    static std::optional<std::map<std::string, std::string>> ReadObject(std::string_view text) {
        JsonReader reader(text);
        // Filled during the parse but returned just on full success, so a caller never sees half
        // an object. {} gives an empty map, and {"a":1,"b":"x"} gives b alone.
        std::map<std::string, std::string> members;
        reader.skipSpace();
        if (!reader.object(&members)) return std::nullopt;
        reader.skipSpace();
        // Rejects text left over after the closing brace, such as a second object.
        if (reader.at_ != text.size()) return std::nullopt;
        return members;
    }

  private:
    explicit JsonReader(std::string_view text) : text_(text) {}

    bool more() const { return at_ < text_.size(); }
    // Needs more() to be true. The cast matters where char is signed: a byte of 0x80 or above
    // would be negative and fail the control-character test in string().
    unsigned char peek() const { return static_cast<unsigned char>(text_[at_]); }
    // Moves the cursor on a match and leaves it alone otherwise, so callers can test for one
    // character after another.
    bool take(char c) {
        if (!more() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    void skipSpace() {
        while (more() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++at_;
    }

    bool value() {
        skipSpace();
        if (!more()) return false;
        bool ok = false;
        switch (peek()) {
            case '{':
                ok = object(nullptr);
                break;
            case '[':
                ok = array();
                break;
            case '"': {
                std::string ignored;
                ok = string(ignored);
                break;
            }
            case 't':
                ok = word("true");
                break;
            case 'f':
                ok = word("false");
                break;
            case 'n':
                ok = word("null");
                break;
            // No other value can start here, so a stray character reaches number() and fails there
            // for want of a digit.
            default:
                ok = number();
        }
        // Callers test for a comma or closing bracket straight after value(), so the space behind
        // it must be gone.
        skipSpace();
        return ok;
    }

    bool object(std::map<std::string, std::string>* members) {
        if (!take('{')) return false;
        skipSpace();
        // The empty object is settled before the loop. After a comma the loop insists on a key, so
        // {"a":1,} fails.
        if (take('}')) return true;
        for (;;) {
            skipSpace();
            std::string key;
            if (!string(key)) return false;
            skipSpace();
            if (!take(':')) return false;
            skipSpace();
            // Top-level strings bypass value(), which would check the text but discard it.
            if (members != nullptr && more() && peek() == '"') {
                std::string decoded;
                if (!string(decoded)) return false;
                if (!members->emplace(key, decoded).second) return false;  // a key twice
                // string() stops at its closing quote, unlike value(), which skips the space
                // itself.
                skipSpace();
            } else if (!value()) {
                return false;
            }
            if (take('}')) return true;
            if (!take(',')) return false;
        }
    }

    bool array() {
        if (!take('[')) return false;
        skipSpace();
        if (take(']')) return true;
        for (;;) {
            // In [1,] the second call meets the bracket, falls through to number() and fails.
            if (!value()) return false;
            if (take(']')) return true;
            if (!take(',')) return false;
        }
    }

    bool word(std::string_view w) {
        // Near the end of the text substr gives a shorter piece, which compares unequal. In truex
        // the word matches, and the caller then fails on the x.
        if (text_.substr(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }

    bool digits() {
        const std::size_t start = at_;
        while (more() && peek() >= '0' && peek() <= '9')
            ++at_;
        return at_ != start;
    }

    bool number() {
        // The sign is optional, so the result is ignored. A leading plus is not taken and fails at
        // digits().
        take('-');
        if (take('0')) {
            if (more() && peek() >= '0' && peek() <= '9') return false;  // no leading zeros
        } else if (!digits()) {
            return false;
        }
        // A point must have a digit behind it: 1.5 passes and 1. does not.
        if (take('.') && !digits()) return false;
        if (more() && (peek() == 'e' || peek() == 'E')) {
            ++at_;
            // Takes one sign at most, so 1e+-5 fails at digits().
            if (!take('+')) take('-');
            if (!digits()) return false;
        }
        return true;
    }

    // Expects a code point up to 0x10FFFF that is no surrogate, which unicodeEscape ensures. The
    // lead byte holds the top bits and each later byte six more: 0x20AC becomes E2 82 AC.
    static void AppendUtf8(std::string& out, std::uint32_t cp) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }

    std::optional<std::uint32_t> hex4() {
        // Subtracting cannot wrap, because at_ never passes the end of the text.
        if (text_.size() - at_ < 4) return std::nullopt;
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            v <<= 4;
            if (c >= '0' && c <= '9') {
                v |= static_cast<std::uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                v |= static_cast<std::uint32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                v |= static_cast<std::uint32_t>(c - 'A' + 10);
            } else {
                return std::nullopt;
            }
        }
        return v;
    }

    // A \u escape (the backslash and 'u' already taken), with its low surrogate if it needs one.
    bool unicodeEscape(std::string& out) {
        const auto high = hex4();
        if (!high) return false;
        std::uint32_t cp = *high;
        if (cp >= 0xDC00 && cp <= 0xDFFF) return false;  // a lone low surrogate
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            // The second escape must follow at once, since half a pair stands for no character.
            if (!take('\\') || !take('u')) return false;
            const auto low = hex4();
            if (!low || *low < 0xDC00 || *low > 0xDFFF) return false;
            // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (*low - 0xDC00);
        }
        AppendUtf8(out, cp);
        return true;
    }

    // One well-formed UTF-8 character of two to four bytes, copied.
    bool utf8Character(std::string& out) {
        const unsigned char lead = peek();
        std::size_t length = 0;
        // Limits for the second byte, narrowed below for the lead bytes where part of the usual
        // range is not allowed.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // C0 and C1 are left out because they could only spell ASCII in two bytes.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // After E0, a second byte under A0 would encode a value that fits in two bytes.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            // After ED, a second byte above 9F would encode a surrogate.
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // The same limits for four bytes: F0 90 begins at 0x10000, and F4 8F ends at 0x10FFFF.
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (text_.size() - at_ < length) return false;
        for (std::size_t i = 1; i < length; ++i) {
            const auto c = static_cast<unsigned char>(text_[at_ + i]);
            if (i == 1 ? (c < low || c > high) : (c & 0xC0) != 0x80) return false;
        }
        out.append(text_.substr(at_, length));
        // The cursor moves once the whole character has passed.
        at_ += length;
        return true;
    }

    // Appends to out, so callers pass an empty string. After a failure out may hold the part
    // decoded so far.
    bool string(std::string& out) {
        if (!take('"')) return false;
        while (more()) {
            const unsigned char c = peek();
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c < 0x20) return false;  // a raw control character
            if (c >= 0x80) {
                if (!utf8Character(out)) return false;
                continue;
            }
            // Must come after the multi-byte branch, as utf8Character reads the lead byte at the
            // cursor itself.
            ++at_;
            if (c != '\\') {
                out.push_back(static_cast<char>(c));
                continue;
            }
            if (!more()) return false;
            const char e = text_[at_++];
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out.push_back(e);
                    break;
                case 'b':
                    out.push_back('\b');
                    break;
                case 'f':
                    out.push_back('\f');
                    break;
                case 'n':
                    out.push_back('\n');
                    break;
                case 'r':
                    out.push_back('\r');
                    break;
                case 't':
                    out.push_back('\t');
                    break;
                case 'u':
                    if (!unicodeEscape(out)) return false;
                    break;
                default:
                    return false;
            }
        }
        // The text ran out before a closing quote.
        return false;
    }

    // A view, not a copy: the caller's text must stay alive during the parse. Decoded strings are
    // copies and outlive it.
    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace qm::testing
