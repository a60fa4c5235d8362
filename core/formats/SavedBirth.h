#pragma once

#include "core/formats/BirFile.h"
#include "engine/BirthData.h"

#include <QString>

#include <optional>

// A saved birth's texts as a BirthData, checked as the entry window checks what it is given: a name, a date the
// calendar has within the years the window offers, a time of day, whole degrees and minutes within the globe, and a
// zone the boxes hold (its sign kept, as a saved reading's zone means it).
namespace SavedBirth {

inline constexpr int firstYear = 1901;
inline constexpr int lastYear = 2050;

// Nothing when a text is not what its line must hold; `problem` then names the line and what is wrong with it:
// "line 4 (year): 1850 is outside 1901 to 2050".
std::optional<BirthData> birthOf(const BirFile::SavedTexts& texts, QString* problem);

// The birth a saved reading's file holds, checked as above; nothing and `problem` otherwise, naming the file:
// "/home/asha/x.bir: no such file", "…: not a saved reading (a “.bir” file)", "…: line 4 (year): …".
std::optional<BirthData> birthInFile(const QString& path, QString* problem);

} // namespace SavedBirth
