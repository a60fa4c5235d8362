#include "core/birth/NearSpelling.h"

#include <algorithm>
#include <vector>

namespace NearSpelling {

namespace {

constexpr bool isAsciiLetter(char c)
{
    return c >= 'a' && c <= 'z';
}

// The consonants whose aspirated spelling with h is often written without it ("Kathmandu", "Katmandu").
constexpr bool dropsAspiration(char c)
{
    return c == 't' || c == 'd' || c == 'b' || c == 'k' || c == 'g' || c == 'j';
}

void replaceEnding(std::string& word, std::string_view ending, std::string_view replacement)
{
    if (word.size() > ending.size() && std::string_view(word).ends_with(ending)) {
        word.replace(word.size() - ending.size(), ending.size(), replacement);
    }
}

std::string tolerantWord(std::string_view word)
{
    std::string letters;
    letters.reserve(word.size());
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        const char next = i + 1 < word.size() ? word[i + 1] : '\0';
        if ((c == 'e' && next == 'e') || (c == 'o' && next == 'o')) {
            letters += c == 'e' ? 'i' : 'u';
            ++i;
        } else if (next == 'e' && (c == 'u' || c == 'o' || c == 'a')) {
            letters += c; // "Muenchen" as "Munchen"
            ++i;
        } else if (next == 'h' && (dropsAspiration(c) || c == 'p')) {
            letters += c == 'p' ? 'f' : c;
            ++i;
        } else {
            letters += c == 'w' ? 'v' : c;
        }
    }
    replaceEnding(letters, "pore", "pur");
    replaceEnding(letters, "abad", "bad");
    std::string single;
    single.reserve(letters.size());
    for (char c : letters) {
        if (single.empty() || c != single.back() || !isAsciiLetter(c)) {
            single += c;
        }
    }
    return single;
}

} // namespace

std::string tolerantForm(std::string_view folded)
{
    std::string form;
    form.reserve(folded.size());
    while (!folded.empty()) {
        const std::size_t blank = folded.find(' ');
        form += tolerantWord(folded.substr(0, blank));
        if (blank == std::string_view::npos) {
            break;
        }
        form += ' ';
        folded.remove_prefix(blank + 1);
    }
    return form;
}

int allowedEdits(std::size_t typedLength)
{
    if (typedLength < 4) {
        return 0;
    }
    return typedLength < 8 ? 1 : 2;
}

// The optimal string alignment distance between `typed` and each start of `name`, row by row, giving up once every
// entry of a row exceeds the limit.
std::optional<Closeness> closeness(std::string_view typed, std::string_view name, int maximumEdits)
{
    const std::size_t n = typed.size();
    const std::size_t m = name.size();
    if (n == 0 || m + static_cast<std::size_t>(maximumEdits) < n) {
        return std::nullopt;
    }
    // Only the starts of `name` that may lie within the limit count: beyond n + limit letters none can.
    const std::size_t columns = std::min(m, n + static_cast<std::size_t>(maximumEdits));
    std::vector<int> beforePrevious(columns + 1);
    std::vector<int> previous(columns + 1);
    std::vector<int> current(columns + 1);
    for (std::size_t j = 0; j <= columns; ++j) {
        previous[j] = static_cast<int>(j);
    }
    for (std::size_t i = 1; i <= n; ++i) {
        current[0] = static_cast<int>(i);
        int rowBest = current[0];
        for (std::size_t j = 1; j <= columns; ++j) {
            const int change = typed[i - 1] == name[j - 1] ? 0 : 1;
            int best = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + change});
            if (i > 1 && j > 1 && typed[i - 1] == name[j - 2] && typed[i - 2] == name[j - 1]) {
                best = std::min(best, beforePrevious[j - 2] + 1);
            }
            current[j] = best;
            rowBest = std::min(rowBest, best);
        }
        if (rowBest > maximumEdits) {
            return std::nullopt;
        }
        std::swap(beforePrevious, previous);
        std::swap(previous, current);
    }
    // `previous` now holds the last row: the distance of the whole typed text to each start of the name.
    int startEdits = maximumEdits + 1;
    for (std::size_t j = 0; j <= columns; ++j) {
        startEdits = std::min(startEdits, previous[j]);
    }
    const bool wholeReachable = columns == m;
    const int wholeEdits = wholeReachable ? previous[m] : maximumEdits + 1;
    if (wholeEdits <= maximumEdits && wholeEdits <= startEdits) {
        return Closeness {wholeEdits, true};
    }
    if (startEdits <= maximumEdits) {
        return Closeness {startEdits, false};
    }
    return std::nullopt;
}

} // namespace NearSpelling
