#pragma once

#include "core/birth/BirthPlace.h"
#include "core/knowledge/NakshatraProfile.h"
#include "core/reading/BirthStarGifts.h"
#include "core/reading/ReadingMargin.h"
#include "engine/BirthData.h"
#include "engine/Ephemeris.h"

#include <functional>

// One birth's reading, whole: made once from the birth and its place, then only read. The windows, the documents and
// the command line each take one, so two people are simply two values.
struct Reading
{
    BirthData birth;
    BirthPlace place;
    BirthStarReading star; // what the engine found; everything below is read from it
    double birthJulianDay = 0.0; // the birth instant, Universal Time
    ReadingMargin margin; // pada, sign, the star's span and the caution near a change
    BirthStarGifts gifts; // the name syllable and the periods
    NakshatraProfile profile; // the birth star's row of the profiles, key included

    // False for the empty value, which stands for "no reading yet".
    bool hasStar() const { return margin.pada > 0; }
};

// The engine's entry operation as a reading calls it; a test hands in its own to see how often it runs.
using StarFinder = std::function<BirthStarReading(const BirthData&)>;

// Runs the engine once for `birth` and derives everything the reading shows from that one result.
Reading readingOf(const BirthData& birth, const BirthPlace& place, const StarFinder& findStar = findBirthStar);

// The birth star's name as the profiles key it: "Rohini"; empty for the empty value.
QString starNameOf(const Reading& reading);
