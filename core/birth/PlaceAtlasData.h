#pragma once

#include "core/birth/PlaceAtlas.h"

#include <QByteArray>
#include <QString>

#include <charconv>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// The atlas file, once uncompressed, is UTF-8 text in lines:
//   ondara-atlas<TAB>3<TAB>credit
//   zones<TAB>n, then n IANA zone ids
//   countries<TAB>n, then n country names
//   states<TAB>n, then n state names
//   places<TAB>n, then n places, most populous first:
//       city, ASCII spelling or empty, state row or empty, country row, latitude and longitude in 1e-5 degrees,
//       population, zone row (tab-separated)
//   keys<TAB>n, then n matching keys in byte order: folded name<TAB>place row<TAB>other name or empty<TAB>mark
//       (the other name, "Bombay", is what the list shows beside the place's own; its own names leave it empty.
//       The mark is 1 for a usual other name, one that people use, such as a former or English name ("Bombay",
//       "Peking"), and empty otherwise, as for a mere spelling from another language ("Bombai") or an own name.)
// The rows of the places are their population ranks, so the matcher orders its finds by row alone.

namespace PlaceAtlasFormat {

inline constexpr int placeFieldCount = 8;
inline constexpr int keyFieldCount = 4;

// A whole number written in plain decimal digits, with an optional minus sign when `signedValue`.
inline std::optional<qint64> wholeNumber(std::string_view text, bool signedValue)
{
    if (text.empty() || text.front() == '+' || (!signedValue && text.front() == '-')) {
        return std::nullopt;
    }
    qint64 value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The tab-separated fields of a place or key line; false unless there are exactly as many as `fields` holds.
template <std::size_t fieldCount>
inline bool splitFields(std::string_view line, std::string_view (&fields)[fieldCount])
{
    std::size_t count = 0;
    while (count < fieldCount) {
        const std::size_t tab = line.find('\t');
        fields[count++] = line.substr(0, tab);
        if (tab == std::string_view::npos) {
            break;
        }
        line.remove_prefix(tab + 1);
        if (count == fieldCount) {
            return false; // a field too many
        }
    }
    return count == fieldCount;
}

inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace PlaceAtlasFormat

// The atlas as read: the text and the views into it that the matcher searches.
struct PlaceAtlas::Data
{
    struct Key
    {
        static constexpr quint16 longestOtherName = 0x7fff; // what otherNameLength holds

        quint32 offset; // into text: the key line
        quint32 row;
        quint16 length; // of the folded name
        quint16 otherNameLength : 15; // of the other name after it; 0 for the place's own names
        quint16 usualName : 1; // 1 where the other name is one people use ("Bombay"), not a mere spelling ("Bombai")
    };
    // A quarter of a million keys: the mark shares the other name's length field instead of adding a word to each.
    static_assert(sizeof(Key) == 12);

    QByteArray text; // the uncompressed file; every view below points into it
    std::vector<std::string_view> zones;
    std::vector<std::string_view> countries;
    std::vector<std::string_view> states;
    // The state and country names folded for matching, for the text typed after a comma.
    std::vector<QString> foldedCountries;
    std::vector<QString> foldedStates;
    std::vector<quint32> placeLines; // where each place's line starts in text
    std::vector<Key> keys;

    class Parser;

    std::string_view key(const Key& key) const { return {text.constData() + key.offset, key.length}; }

    // Other names are many, and some are far from what anyone types ("Peng-teng-san-chhi" for Pingdingshan): one
    // is found by its start only once the text covers half of it, so "pe" does not offer Beijing as "Peken" while
    // "pek" offers it as "Peking"; a name people use (Bangalore) once the text covers a third of it.
    static bool admitsStart(const Key& key, std::size_t typedLength)
    {
        return key.otherNameLength == 0 || (key.usualName ? 3 : 2) * typedLength >= key.length;
    }

    // The other name is the key line's third field, after the folded name and the place row.
    std::string_view otherName(const Key& key) const
    {
        const std::string_view line(text.constData() + key.offset, static_cast<std::size_t>(text.size()) - key.offset);
        return line.substr(line.find('\t', key.length + 1) + 1, key.otherNameLength);
    }

    void foldStatesAndCountries(); // once the names are read

    // The state row (or none) and the country row of a place.
    std::pair<std::optional<std::size_t>, std::size_t> stateAndCountry(quint32 row) const;

    std::string_view placeLine(qsizetype row) const
    {
        const std::string_view rest(text.constData() + placeLines[static_cast<std::size_t>(row)],
                                    static_cast<std::size_t>(text.size()) - placeLines[static_cast<std::size_t>(row)]);
        return rest.substr(0, rest.find('\n'));
    }
};

// The typed text split at its commas: the folded name, then the folded state or country names after it.
struct TypedPlace
{
    QByteArray name;
    std::vector<QString> qualifiers; // none blank
};
TypedPlace splitTyped(QStringView typed);

// Which places the texts after a comma admit: for each text, a place whose state or country name begins with it,
// or is the one its short form stands for ("TX", "UK", "Ceylon").
class PlaceAtlas::Qualifiers
{
public:
    Qualifiers(const Data& data, const std::vector<QString>& folded);

    bool admits(const Data& data, quint32 row) const;

private:
    struct Admitted
    {
        std::vector<bool> states;
        std::vector<bool> countries;
    };
    std::vector<Admitted> m_admitted; // one per qualifier; none admits every place
};
