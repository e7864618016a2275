/*
 * Breaks UTF-8 text into lines and places them in a box. layoutText() splits the text at newlines,
 * wrapParagraph() fits each paragraph to the box width, and the measured lines are then aligned.
 * Widths come from FontFace, so kerning counts in each decision. Cuts inside a word follow
 * utf8SequenceLength(), which keeps valid characters whole.
 */
#include "LabelLayout.h"

#include <algorithm>

#include "FontFace.h"

namespace eng::media {
namespace {
// Gives one part more than there are separators, empty ones included: "a\n\nb" gives "a", "" and
// "b", so blank lines survive. The parts point into `text`, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(sep, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// The longest prefix of `word` (whole characters, at least one) that fits.
std::size_t fittingPrefix(const FontFace& face, std::string_view word, float maxWidth) {
    // The first character is accepted without measuring; otherwise a box narrower than one
    // character would keep the caller's loop from ever advancing. `word` must not be empty.
    std::size_t fit = utf8SequenceLength(word, 0);
    for (std::size_t end = fit; end < word.size();) {
        const std::size_t next = end + utf8SequenceLength(word, end);
        if (static_cast<float>(face.textWidth(word.substr(0, next))) > maxWidth) break;
        fit = end = next;
    }
    return std::min(fit, word.size());
}

void wrapParagraph(const FontFace& face, std::string_view paragraph, float maxWidth,
                   std::vector<std::string>& out) {
    // A width of 0 or less turns wrapping off.
    if (maxWidth <= 0 || static_cast<float>(face.textWidth(paragraph)) <= maxWidth) {
        out.emplace_back(paragraph);
        return;
    }
    std::string line;
    for (std::string_view word : split(paragraph, ' ')) {
        // Words are added greedily. With 10 units per character and a width of 100, "hello brave
        // world" gives three lines, as "hello brave" and "brave world" both need 110.
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (static_cast<float>(face.textWidth(candidate)) <= maxWidth) {
            line = std::move(candidate);
            continue;
        }
        if (!line.empty()) out.push_back(std::move(line));
        // A moved-from string has no promised content, so it is emptied explicitly.
        line.clear();
        // A word wider than the box is cut between characters.
        while (static_cast<float>(face.textWidth(word)) > maxWidth) {
            // The word is wider than a positive maxWidth here, so it cannot be empty.
            const std::size_t cut = fittingPrefix(face, word, maxWidth);
            out.emplace_back(word.substr(0, cut));
            word.remove_prefix(cut);
        }
        // What is left of a cut word starts the next line, and following words may join it.
        line = std::string(word);
    }
    out.push_back(std::move(line));
}
} // namespace

std::size_t utf8SequenceLength(std::string_view s, std::size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t n = 1;
    if (lead >= 0xF0 && lead <= 0xF4)
        n = 4;
    else if (lead >= 0xE0)
        n = 3;
    else if (lead >= 0xC2 && lead <= 0xDF)
        n = 2;
    // A sequence running past the end counts as a single byte; testing this first keeps the loop
    // below inside the string.
    if (n == 1 || i + n > s.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

TextLayout layoutText(const FontFace& face, std::string_view text, Size box, TextHAlignment h,
                      TextVAlignment v) {
    TextLayout layout;
    if (text.empty()) {
        layout.contentSize = box;
        return layout;
    }
    std::vector<std::string> lines;
    for (std::string_view paragraph : split(text, '\n')) wrapParagraph(face, paragraph, box.width, lines);

    std::vector<float> widths;
    float widest = 0;
    for (const std::string& l : lines) {
        widths.push_back(static_cast<float>(face.textWidth(l)));
        widest = std::max(widest, widths.back());
    }
    const auto fontHeight = static_cast<float>(face.height());
    const auto skip = static_cast<float>(face.lineSkip());
    const float blockHeight = fontHeight + skip * static_cast<float>(lines.size() - 1);
    const float width = box.width > 0 ? box.width : widest;
    const float height = box.height > 0 ? box.height : blockHeight;
    layout.contentSize = Size(width, height);

    // `top` is the upper edge of the first line, measured upwards from the box's bottom. Centring
    // a block of 68 in a box of 100 gives 84, leaving 16 free above and below.
    float top = height;
    if (v == TextVAlignment::Center)
        top = (height + blockHeight) / 2;
    else if (v == TextVAlignment::Bottom)
        top = blockHeight;

    for (std::size_t i = 0; i < lines.size(); ++i) {
        LabelLine line;
        line.width = widths[i];
        line.height = fontHeight;
        if (h == TextHAlignment::Center)
            line.x = (width - line.width) / 2;
        else if (h == TextHAlignment::Right)
            line.x = width - line.width;
        // y grows upwards, so each further line sits one skip lower.
        const float lineTop = top - skip * static_cast<float>(i);
        line.y = lineTop - fontHeight;
        line.baseline = lineTop - static_cast<float>(face.ascent());
        line.text = std::move(lines[i]);
        layout.lines.push_back(std::move(line));
    }
    return layout;
}

} // namespace eng::media
