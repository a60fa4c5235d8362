/*
 * Builds a Reading from one call of the star finder and derives the margin, gifts and profile from
 * that single result.
 */
#include "core/reading/Reading.h"

#include "core/knowledge/NakshatraProfiles.h"
#include "engine/Vimshottari.h"

Reading readingOf(const BirthData& birth, const BirthPlace& place, const StarFinder& findStar)
{
    Reading reading;
    reading.birth = birth;
    reading.place = place;
    reading.star = findStar(birth);
    reading.birthJulianDay = birthJulianDay(birth);
    reading.margin = readingMargin(birth, reading.star);
    reading.gifts = birthStarGifts(birth, reading.star);
    // The name is set first because findNakshatraProfile is given it to find the profile row.
    reading.profile.nakshatraName = starNameOf(reading);
    findNakshatraProfile(reading.profile.nakshatraName, reading.profile);
    return reading;
}

QString starNameOf(const Reading& reading)
{
    const std::string_view name = reading.star.nakshatraName;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}
