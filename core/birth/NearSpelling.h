#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Near spellings of a place name: the same name written with another of the usual Latin spellings of Indian names
// ("Kolkatta", "Chenai", "Conjeevaram"), or with a letter or two wrong. Both texts are already folded for matching
// (PlaceAtlas::foldForMatching): lower case, without accents, one blank between words.
namespace NearSpelling {

// The folded text with the usual variants made alike, word by word: ee as i, oo as u, ue, oe and ae as their first
// vowel, th, dh, bh, kh, gh and jh without the h, ph as f, w as v, a doubled letter as one, and the endings -pore as
// -pur and -abad as -bad. Only for comparing: it is no spelling of its own.
std::string tolerantForm(std::string_view folded);

// How many letters may differ in a near spelling of a name typed in `typedLength` tolerant letters: none below four
// letters (too many short names lie one letter apart), one up to seven, two from eight on.
int allowedEdits(std::size_t typedLength);

struct Closeness
{
    int edits = 0; // letters inserted, left out, changed or swapped with the next
    bool wholeName = false; // the typed text is the whole name, not only its start
};

// How close `typed` comes to `name` or to the start of it, both in tolerant form; nothing beyond `maximumEdits`.
std::optional<Closeness> closeness(std::string_view typed, std::string_view name, int maximumEdits);

} // namespace NearSpelling
