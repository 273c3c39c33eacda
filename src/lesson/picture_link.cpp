/*
 * Turns the text of an address into a picture's state and back. Reading splits the query, then the
 * fragment, at "&", decodes each part and hands it to the reader for its name; what no reader
 * accepts is collected as ignored, which can then be put on one line for display. One set of seen
 * names spans both texts, so the query wins over the fragment. Writing compares the state with a
 * default one and names the differences.
 */
#include "picture_link.h"

#include <hex_digit.h>
#include <set>

namespace velmora {

namespace {

// The text with its %XX escapes decoded and "+" as a space; false where an
// escape is broken.
bool Decoded(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '+') {
            out += ' ';
        } else if (text[k] != '%') {
            out += text[k];
        } else {
            // Both digits must lie inside the text: "%4" at the end is broken, "%41" gives "A".
            if (k + 2 >= text.size()) {
                return false;
            }
            const int high = HexDigitValue(text[k + 1]);
            const int low = HexDigitValue(text[k + 2]);
            if (high < 0 || low < 0) {
                return false;
            }
            out += static_cast<char>(high * 16 + low);
            k += 2;
        }
    }
    return true;
}

// Leaves `on` as it was unless the text is exactly "0" or "1".
bool ReadSwitch(std::string_view text, bool& on) {
    if (text == "0" || text == "1") {
        on = text == "1";
        return true;
    }
    return false;
}

// Whether the part's value was one of its name's; unknown names are not.
bool Take(std::string_view name, std::string_view value, PictureState& state) {
    if (name == "n") {
        return ReadSteps(value, state.n);
    }
    if (name == "sum") {
        return ReadSumName(value, state.sum);
    }
    if (name == "window") {
        return ReadWindowName(value, state.window);
    }
    if (name == "formula") {
        return ReadSwitch(value, state.formula);
    }
    if (name == "presentation") {
        return ReadSwitch(value, state.presentation);
    }
    if (name == "colors") {
        return ReadColorsName(value, state.colors);
    }
    return false;
}

void ReadParts(std::string_view text, PictureLink& link, std::set<std::string>& seen) {
    while (!text.empty()) {
        const std::size_t end = text.find('&');
        const std::string_view part = text.substr(0, end);
        text = end == text.npos ? std::string_view() : text.substr(end + 1);
        if (part.empty()) {
            continue;
        }
        const std::size_t equals = part.find('=');
        std::string name;
        std::string value;
        // Decoding comes after the splits at "&" and the first "=", so an escaped %26 or %3D stays
        // part of the name or value. A part with a broken escape is listed undecoded.
        if (!Decoded(part.substr(0, equals), name) ||
            (equals != part.npos && !Decoded(part.substr(equals + 1), value))) {
            link.ignored.emplace_back(part);
            continue;
        }
        const std::string written = equals == part.npos ? name : name + "=" + value;
        // The name counts as seen even if its value is then refused: in "n=x&n=12" both parts are
        // ignored, provided "x" is no step count.
        if (!seen.insert(name).second) {
            link.ignored.push_back(written);
        } else if (name == "lang") {
            continue;
        } else if (name == "task" && equals != part.npos) {
            TTask task = ReadTask(value);
            link.task = std::move(task.questions);
            link.ignored.insert(link.ignored.end(), task.ignored.begin(), task.ignored.end());
            // A task that yields neither questions nor ignored pieces would otherwise vanish
            // without notice, so the whole part is listed.
            if (link.task.empty() && task.ignored.empty()) {
                link.ignored.push_back(written);
            }
        } else if (name == "lock" && equals != part.npos && ReadSwitch(value, link.lock)) {
            continue;
        } else if (equals != part.npos && Take(name, value, link.state)) {
            // Only parts of the picture set this; a link with just lang, task or lock leaves it
            // false.
            link.given = true;
        } else {
            link.ignored.push_back(written);
        }
    }
}

} // namespace

PictureLink ReadPictureLink(std::string_view query, std::string_view fragment) {
    PictureLink link;
    std::set<std::string> seen;
    for (std::string_view text : {query, fragment}) {
        if (text.starts_with('?') || text.starts_with('#')) {
            text.remove_prefix(1);
        }
        // "#?n=12" is read as "#n=12".
        if (text.starts_with('?')) {
            text.remove_prefix(1);
        }
        ReadParts(text, link, seen);
    }
    return link;
}

// A state equal to the default gives an empty string, without even the "?", since the first part
// added brings it.
std::string PictureLinkQuery(const PictureState& state) {
    const PictureState start;
    std::string query;
    auto add = [&query](const std::string& part) { query += (query.empty() ? "?" : "&") + part; };
    if (state.n != start.n) {
        add("n=" + std::to_string(state.n));
    }
    if (state.sum != start.sum) {
        add(std::string("sum=") + SumOptionName(state.sum));
    }
    if (state.formula) {
        add("formula=1");
    }
    if (state.window != start.window) {
        add(std::string("window=") + WindowOptionName(state.window));
    }
    if (state.presentation) {
        add("presentation=1");
    }
    if (state.colors != start.colors) {
        add(std::string("colors=") + ColorProfileRow(state.colors).word);
    }
    return query;
}

std::string IgnoredParts(const std::vector<std::string>& ignored) {
    constexpr std::size_t kLongest = 40;
    std::string line;
    for (const std::string& part : ignored) {
        if (!line.empty()) {
            line += ", ";
        }
        // Cut before a character's continuation bytes, never inside one.
        std::size_t cut = part.size();
        // The limit counts bytes, not characters: if a two-byte character starts at byte 39,
        // part[40] is its second byte and the cut moves back to 39.
        if (cut > kLongest) {
            cut = kLongest;
            while (cut > 0 && (static_cast<unsigned char>(part[cut]) & 0xC0) == 0x80) {
                --cut;
            }
        }
        // The notice is one line: a control character shows as "?".
        for (const char c : part.substr(0, cut)) {
            line += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
        }
        if (cut < part.size()) {
            line += "…";
        }
    }
    return line;
}

} // namespace velmora
