/*
 * Reads a form's text into a tree of ObjectDefinition by recursive descent, in one pass and
 * without a separate token stage. ParseObject calls itself for each child object, while Name,
 * Value, Text and Number take the smaller pieces. They share pos_, which only moves forward, and
 * line_, which SkipSpace alone advances and which error messages report. The first mistake throws
 * FormDefinitionError, so a caller gets a whole tree or none.
 */
#include "form_definition.h"

#include <hex_digit.h>

namespace velmora {
namespace {

// Forms hold their controls a level or two deep; the limit keeps a
// malformed text from nesting the reader out of stack.
constexpr int kDeepestObject = 32;

// The syntax is ASCII whatever the locale; these are also plain code, not
// calls into the C library, as the reader looks at every character.
constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The dot belongs to a name, so Font.Style is read as one property name.
constexpr bool IsNameChar(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '.';
}

// Holds only views of the resource name and the text, so both must outlive it; the definition it
// returns owns copies. pos_ never passes text_.size(), which keeps the substr calls from throwing,
// even in the noexcept readers.
class Parser {
public:
    Parser(std::string_view resource, std::string_view text) : resource_(resource), text_(text) {}

    ObjectDefinition ParseRoot() {
        ObjectDefinition root = ParseObject(1);
        SkipSpace();
        if (pos_ != text_.size()) {
            Fail("text after the final 'end'");
        }
        return root;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw FormDefinitionError("form definition " + std::string(resource_) + ", line " +
                                  std::to_string(line_) + ": " + what);
    }

    // The readers that cannot fail are noexcept: the parser holds the
    // definition it builds, and a call that might throw through it costs a
    // guarded call in the browser build.
    void SkipSpace() noexcept {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            // Tested before IsSpace, which also accepts a newline but would not count it.
            if (c == '\n') {
                ++line_;
                ++pos_;
            } else if (IsSpace(c)) {
                ++pos_;
            } else {
                break;
            }
        }
    }

    std::string Name() {
        SkipSpace();
        const std::size_t start = pos_;
        while (pos_ < text_.size() && IsNameChar(text_[pos_])) {
            ++pos_;
        }
        if (start == pos_) {
            Fail("a name was expected");
        }
        return std::string(text_.substr(start, pos_ - start));
    }

    bool Accept(char c) noexcept {
        // Skipping first means that a failure in Expect reports the line of what was found
        // instead, not the line where the previous piece ended.
        SkipSpace();
        if (pos_ >= text_.size() || text_[pos_] != c) {
            return false;
        }
        ++pos_;
        return true;
    }

    void Expect(char c) {
        if (!Accept(c)) {
            Fail(std::string("'") + c + "' was expected");
        }
    }

    bool AtKeyword(std::string_view word) noexcept {
        SkipSpace();
        if (text_.substr(pos_, word.size()) != word) {
            return false;
        }
        // The word must end here: "end" followed by a space matches, but "endpoint" or "end.x" is
        // an ordinary name.
        const std::size_t after = pos_ + word.size();
        return after == text_.size() || !IsNameChar(text_[after]);
    }

    ObjectDefinition ParseObject(int depth) {
        if (!AtKeyword("object")) {
            Fail("'object' was expected");
        }
        // The root has depth 1, so 32 nested objects are read and the 33rd fails before it
        // recurses further.
        if (depth > kDeepestObject) {
            Fail("objects nested more than " + std::to_string(kDeepestObject) + " deep");
        }
        // AtKeyword leaves pos_ on the word it matched, so the length of "object" is stepped over
        // here, and that of "end" below.
        pos_ += 6;
        ObjectDefinition object;
        object.line = line_;
        object.name = Name();
        Expect(':');
        object.className = Name();
        while (true) {
            if (AtKeyword("end")) {
                pos_ += 3;
                return object;
            }
            if (AtKeyword("object")) {
                object.children.push_back(ParseObject(depth + 1));
                continue;
            }
            // Both keyword tests fail at the end of the text, after skipping any space, so an
            // object left open is reported here by its name.
            if (pos_ >= text_.size()) {
                Fail("'end' of " + object.name + " was expected");
            }
            PropertyDefinition property;
            property.name = Name();
            // Taken before Expect, which may skip to a later line in search of the '='.
            property.line = line_;
            Expect('=');
            property.value = Value();
            object.properties.push_back(std::move(property));
        }
    }

    DefinitionValue Value() {
        SkipSpace();
        if (pos_ >= text_.size()) {
            Fail("a value was expected");
        }
        DefinitionValue value;
        const char c = text_[pos_];
        if (c == '\'') {
            value.kind = DefinitionValue::Kind::Text;
            value.text = Text();
        } else if (c == '[') {
            value.kind = DefinitionValue::Kind::Set;
            ++pos_;
            SkipSpace();
            // Each pass takes at least one character or throws in Name, so the loop ends. Commas
            // are optional: [a, b] and [a b] both give two items, and [] gives none.
            while (pos_ < text_.size() && text_[pos_] != ']') {
                value.items.push_back(Name());
                SkipSpace();
                if (pos_ < text_.size() && text_[pos_] == ',') {
                    ++pos_;
                }
                SkipSpace();
            }
            Expect(']');
        } else if (c == '-' || c == '$' || IsDigit(c)) {
            value.kind = DefinitionValue::Kind::Number;
            value.number = Number();
        } else {
            value.kind = DefinitionValue::Kind::Identifier;
            value.text = Name();
        }
        return value;
    }

    // 'text' with '' standing for one quote; the text is UTF-8. Taken a run
    // between quotes at a time.
    std::string Text() {
        std::string result;
        ++pos_;
        while (true) {
            // Text stops at a newline, so a forgotten quote is reported on its own line and line_
            // needs no counting here.
            const std::size_t quote = text_.find_first_of("'\n", pos_);
            if (quote == std::string_view::npos || text_[quote] == '\n') {
                Fail("unterminated text");
            }
            result.append(text_.substr(pos_, quote - pos_));
            pos_ = quote + 1;
            // A second quote right after the first continues the text: 'it''s' appends "it", then
            // one quote, then "s".
            if (pos_ < text_.size() && text_[pos_] == '\'') {
                result += '\'';
                ++pos_;
                continue;
            }
            return result;
        }
    }

    long long Number() {
        const bool negative = text_[pos_] == '-';
        if (negative) {
            ++pos_;
        }
        // The sign comes before the '$', so -$10 gives -16.
        const bool hex = pos_ < text_.size() && text_[pos_] == '$';
        if (hex) {
            ++pos_;
        }
        const int base = hex ? 16 : 10;
        long long value = 0;
        std::size_t digits = 0;
        while (pos_ < text_.size()) {
            const int digit = HexDigitValue(text_[pos_]);
            // A digit too large for the base ends the number just as any other character does.
            if (digit < 0 || digit >= base) {
                break;
            }
            // Checked before multiplying: value is then at most 2^40, so value * 16 + 15 stays
            // well within long long.
            if (value > (1LL << 40)) {
                Fail("number out of range");
            }
            value = value * base + digit;
            ++pos_;
            ++digits;
        }
        if (digits == 0) {
            Fail("a number was expected");
        }
        return negative ? -value : value;
    }

    std::string_view resource_;
    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

} // namespace

ObjectDefinition ParseFormDefinition(std::string_view resource, std::string_view text) {
    return Parser(resource, text).ParseRoot();
}

} // namespace velmora
