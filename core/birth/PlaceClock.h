#pragma once

#include "core/birth/PlaceAtlas.h"
#include "core/birth/ZoneOnDate.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>
#include <QtGlobal>

#include <array>
#include <optional>
#include <string_view>

// A city that kept a clock of its own after its zone moved to a standard time.
struct CityClock
{
    std::string_view city; // the atlas's name of the place
    std::string_view country;
    std::string_view zoneId; // the zone the atlas gives it
    std::string_view cityName; // the name its clock went by
    std::string_view clockName;
    int offsetSeconds; // local time minus UTC
    int firstYear; // the whole years in which it was kept beside the zone's time
    int lastYear;
};

// When each city kept a clock of its own. Start: the tz database's commentary on Asia/Kolkata (file "asia" of the
// IANA time zone database) quotes Prasad, Tracks of Change (2016): in 1870, when Madras time was taken as the
// railways' time (the database's offset from 1870 on), Calcutta and Bombay were to keep their local time for civil
// purposes; it adds that some municipalities kept their former time after India Standard Time began on 1906-01-01.
// The commentary gives no end: Calcutta Time's end in 1948 and Bombay Time's in 1955 are from Wikipedia's article
// "Indian Standard Time", which cites the Indian Railways Fan Club's FAQ. Offsets: Calcutta's +05:53:20 is Shanks's
// figure for Calcutta's government time, as the commentary gives it; Bombay's +04:51 is the Fan Club FAQ's. Each
// year counts in full. The database's own offset stays the default: the city's clock is only offered.
inline constexpr std::array<CityClock, 2> cityClocks = {{
    {"Mumbai", "India", "Asia/Kolkata", QT_TRANSLATE_NOOP("PlaceClock", "Bombay"),
     QT_TRANSLATE_NOOP("PlaceClock", "Bombay Time"), 4 * 3600 + 51 * 60, 1870, 1955},
    {"Kolkata", "India", "Asia/Kolkata", QT_TRANSLATE_NOOP("PlaceClock", "Calcutta"),
     QT_TRANSLATE_NOOP("PlaceClock", "Calcutta Time"), 5 * 3600 + 53 * 60 + 20, 1870, 1948},
}};

// The city clock kept at `place` on `date`, if any.
const CityClock* cityClockAt(const Place& place, QDate date);

// A local calendar date, for tables the compiler builds.
struct CivilDate
{
    int year;
    int month;
    int day;
};

// A clock that a zone's offset stands for over a stretch of dates where it is not the place's own time: another
// city's mean time, a railway time, a war time.
struct NamedClock
{
    std::string_view zoneId;
    int offsetSeconds; // local time minus UTC
    // The local dates on which a reading of the zone's clocks can be at this offset: the nights of the changes
    // included, with the readings the clocks skipped, which are taken at the offset before the change. The offset
    // tells the two clocks of such a night apart.
    CivilDate first;
    CivilDate last;
    const char* name; // translated in the context "PlaceClock"
};

// From the machine's zone history and the tz database's commentary (file "asia" of the IANA time zone database).
// Asia/Kolkata: +05:53:20 from 1854-06-28 until 1870, which the database abbreviates HMT and glosses, with a query,
// as Howrah Mean Time (Calcutta's); then +05:21:10, Madras local time, which the commentary (after Reed and Low,
// The Indian Year Book 1936-37) gives as the railways' time, until 1906-01-01; war time (+06:30) from 1941-10-01
// until 1942-05-15 and from 1942-09-01 until 1945-10-15. Asia/Karachi: the same war time from 1942-09-01 until
// 1945-10-15. Asia/Dhaka: HMT from 1890 until 1941-10-01, then +06:30 from the dates India's war time began; it is
// named only until India's war time ended, since the database keeps Dhaka at +06:30 until 1951 as its own time.
// The first dates reach back to the evening before a change where the clocks went back across midnight, and the
// last ones to the night the clocks went forward.
inline constexpr std::array<NamedClock, 8> namedClocks = {{
    {"Asia/Kolkata",
     5 * 3600 + 53 * 60 + 20,
     {1854, 6, 27},
     {1869, 12, 31},
     QT_TRANSLATE_NOOP("PlaceClock", "Howrah mean time")},
    {"Asia/Kolkata",
     5 * 3600 + 21 * 60 + 10,
     {1869, 12, 31},
     {1906, 1, 1},
     QT_TRANSLATE_NOOP("PlaceClock", "Madras railway time")},
    {"Asia/Kolkata",
     6 * 3600 + 30 * 60,
     {1941, 10, 1},
     {1942, 5, 14},
     QT_TRANSLATE_NOOP("PlaceClock", "India war time")},
    {"Asia/Kolkata",
     6 * 3600 + 30 * 60,
     {1942, 9, 1},
     {1945, 10, 14},
     QT_TRANSLATE_NOOP("PlaceClock", "India war time")},
    {"Asia/Karachi",
     6 * 3600 + 30 * 60,
     {1942, 9, 1},
     {1945, 10, 14},
     QT_TRANSLATE_NOOP("PlaceClock", "India war time")},
    {"Asia/Dhaka",
     5 * 3600 + 53 * 60 + 20,
     {1889, 12, 31},
     {1941, 10, 1},
     QT_TRANSLATE_NOOP("PlaceClock", "Howrah mean time")},
    {"Asia/Dhaka", 6 * 3600 + 30 * 60, {1941, 10, 1}, {1942, 5, 14}, QT_TRANSLATE_NOOP("PlaceClock", "India war time")},
    {"Asia/Dhaka", 6 * 3600 + 30 * 60, {1942, 9, 1}, {1945, 10, 14}, QT_TRANSLATE_NOOP("PlaceClock", "India war time")},
}};

// The named clock that `offsetSeconds` stands for in `zoneId` on the local `date`, if any.
const NamedClock* namedClockAt(const QByteArray& zoneId, int offsetSeconds, QDate date);

// A named clock's or city clock's name in the user's language.
QString namedClockName(const NamedClock& clock);
QString cityClockName(const CityClock& clock);

// What the clock of a birthplace meant at a local date and time, and what the entry window says of it.
struct PlaceClock
{
    // The offset the zone boxes take: the database's, except that a zone still on local mean time gives the
    // birthplace's own mean time (its longitude at four minutes a degree), not that of the zone's main city.
    ZoneOnDate zone;
    QString note; // for lblZoneNote
    const CityClock* cityClock = nullptr; // a city's own clock to offer beside the default, or none
};

// Nothing for a zone the machine's database does not know or a date or time the calendar lacks.
std::optional<PlaceClock> placeClock(const Place& place, QDate date, QTime time);

// The birth star for a birth at `place` on `date` at `time` read at `offsetSeconds` from UTC (the coordinates as the
// entry boxes take them, to the minute). The note uses it where two offsets are possible.
QString starAtOffset(const Place& place, QDate date, QTime time, int offsetSeconds);

// The zone boxes' fields for a fixed offset with no daylight saving, as zoneFieldsFor writes them.
ZoneFields fixedOffsetFields(int offsetSeconds, bool countsEast);

// An angle's magnitude in whole minutes of arc, as the coordinate boxes take it.
int roundedArcMinutes(double angle);

// Whether the engine takes a place's longitude as east once it is in the boxes: east of Greenwich and not 0 degrees
// 0 minutes when rounded to the minute (the engine counts 0 degrees 0 minutes as west).
bool longitudeCountsEast(double longitude);

// "UTC+05:53:20" where the offset has seconds, else as utcOffsetText.
QString utcOffsetTextWithSeconds(int offsetSeconds);
