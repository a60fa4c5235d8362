/*
 * Works out which clock a place kept at a birth date and time, and writes a note about it.
 * placeClock takes zoneOnDate's answer and, where the zone was on local mean time, replaces its
 * offsets with the place's own mean time from its longitude. It then writes a note by kind: a
 * reading that happened twice or never names both clocks and the birth star under each, and
 * starAtOffset computes those stars through findBirthStar. namedClockAt adds a clock's name from
 * namedClocks when zone, offset and date fall within its span, and cityClockAt appends a city's
 * own clock from cityClocks.
 */
#include "core/birth/PlaceClock.h"

#include "engine/Ephemeris.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdlib>

namespace {

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QByteArray bytesOf(std::string_view text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QString clockText(QTime time)
{
    return time.toString(QStringLiteral("HH:mm"));
}

int dayKey(CivilDate date)
{
    // Month times 100 plus day stays below 10000 (at most 1231), so a later year always gives a
    // larger key and days compare as plain integers.
    return date.year * 10000 + date.month * 100 + date.day;
}

int dayKey(QDate date)
{
    return dayKey(CivilDate {date.year(), date.month(), date.day()});
}

// The birthplace's own mean time comes from the atlas's longitude, which tells it to the minute; the database's
// offsets are written with the seconds they have.
QString offsetOnly(int offsetSeconds, bool ownMeanTime)
{
    return ownMeanTime ? utcOffsetText(offsetSeconds) : utcOffsetTextWithSeconds(offsetSeconds);
}

// "UTC+06:30 (India war time)" where the offset stands for a named clock on that date, else "UTC+06:30".
QString offsetText(const Place& place, int offsetSeconds, bool ownMeanTime, QDate date)
{
    const QString offset = offsetOnly(offsetSeconds, ownMeanTime);
    // Own mean time belongs to no named clock, so the table is not searched for it.
    const NamedClock* named = ownMeanTime ? nullptr : namedClockAt(place.zoneId, offsetSeconds, date);
    return named ? QCoreApplication::translate("PlaceClock", "%1 (%2)").arg(offset, namedClockName(*named)) : offset;
}

// The clocks of a reading that happened twice or never: the first, or the one not yet put forward, is used. Only it
// can be local mean time, which comes first in every zone.
struct ClockChange
{
    QString used; // "UTC+06:30 (India war time)"
    QString other;
    QString usedOffset; // "UTC+06:30"
    QString stars; // " At UTC+05:30 the star is Rohini, not Ashwini." or " Both give Rohini."
};

ClockChange clockChange(const Place& place, const ZoneOnDate& zone, QDate date, QTime time)
{
    ClockChange change;
    change.used = offsetText(place, zone.offsetSeconds, zone.localMeanTime, date);
    // The other clock is never treated as own mean time, so it always gets the seconds form and a
    // possible clock name.
    change.other = offsetText(place, zone.otherOffsetSeconds, false, date);
    change.usedOffset = offsetOnly(zone.offsetSeconds, zone.localMeanTime);
    // Both stars use the same wall-clock date and time, so only the offset differs between them.
    const QString usedStar = starAtOffset(place, date, time, zone.offsetSeconds);
    const QString otherStar = starAtOffset(place, date, time, zone.otherOffsetSeconds);
    // The sentence names the other offset, since the used one already appears earlier in the note.
    change.stars = usedStar == otherStar
        ? QCoreApplication::translate("PlaceClock", " Both give %1.").arg(usedStar)
        : QCoreApplication::translate("PlaceClock", " At %1 the star is %2, not %3.")
              .arg(utcOffsetTextWithSeconds(zone.otherOffsetSeconds), otherStar, usedStar);
    return change;
}

QString repeatedNote(const Place& place, const ZoneOnDate& zone, QDate date, QTime time)
{
    const ClockChange change = clockChange(place, zone, date, time);
    // The used offset is repeated without its clock name at the end, where it tells which reading
    // was kept.
    return QCoreApplication::translate("PlaceClock",
                                       "%1: %2 happened twice that night, first at %3, then at %4 after the clocks "
                                       "went back; %5 is used.")
               .arg(QString::fromLatin1(place.zoneId), clockText(time), change.used, change.other, change.usedOffset)
        + change.stars;
}

QString skippedNote(const Place& place, const ZoneOnDate& zone, QDate date, QTime time)
{
    const ClockChange change = clockChange(place, zone, date, time);
    return QCoreApplication::translate("PlaceClock",
                                       "%1: %2 never showed that night, as the clocks went forward from %3 to %4; "
                                       "%5 is used.")
               .arg(QString::fromLatin1(place.zoneId), clockText(time), change.used, change.other, change.usedOffset)
        + change.stars;
}

// "Asia/Kolkata, India war time, UTC+06:30 on that date" or "Asia/Kolkata, UTC+05:30 on that date".
QString zoneNote(const Place& place, const ZoneOnDate& zone, QDate date)
{
    const QString zoneId = QString::fromLatin1(place.zoneId);
    const QString offset = utcOffsetTextWithSeconds(zone.offsetSeconds);
    // Checked against the database offset only; placeClock calls this only when the zone was not
    // on local mean time.
    if (const NamedClock* named = namedClockAt(place.zoneId, zone.offsetSeconds, date)) {
        return QCoreApplication::translate("PlaceClock", "%1, %2, %3 on that date")
            .arg(zoneId, namedClockName(*named), offset);
    }
    return QCoreApplication::translate("PlaceClock", "%1, %2 on that date").arg(zoneId, offset);
}

QString cityClockNote(const CityClock& clock)
{
    return QCoreApplication::translate("PlaceClock", " %1 kept its own clock then: %2, %3.")
        .arg(QCoreApplication::translate("PlaceClock", bytesOf(clock.cityName).constData()), cityClockName(clock),
             utcOffsetTextWithSeconds(clock.offsetSeconds));
}

} // namespace

const NamedClock* namedClockAt(const QByteArray& zoneId, int offsetSeconds, QDate date)
{
    // An invalid date matches no named clock.
    if (!date.isValid()) {
        return nullptr;
    }
    const int day = dayKey(date);
    for (const NamedClock& clock : namedClocks) {
        // The first entry in namedClocks whose zone, offset and inclusive day range all match
        // wins.
        if (clock.offsetSeconds == offsetSeconds && zoneId == bytesOf(clock.zoneId) && day >= dayKey(clock.first)
            && day <= dayKey(clock.last)) {
            return &clock;
        }
    }
    return nullptr;
}

QString namedClockName(const NamedClock& clock)
{
    return QCoreApplication::translate("PlaceClock", clock.name);
}

QString cityClockName(const CityClock& clock)
{
    return QCoreApplication::translate("PlaceClock", bytesOf(clock.clockName).constData());
}

const CityClock* cityClockAt(const Place& place, QDate date)
{
    for (const CityClock& clock : cityClocks) {
        // Matched by exact city, country and zone, and by year only, with both ends of the year
        // range inclusive.
        if (place.city == fromView(clock.city) && place.country == fromView(clock.country)
            && place.zoneId == bytesOf(clock.zoneId) && date.year() >= clock.firstYear
            && date.year() <= clock.lastYear) {
            return &clock;
        }
    }
    return nullptr;
}

std::optional<PlaceClock> placeClock(const Place& place, QDate date, QTime time)
{
    std::optional<ZoneOnDate> zone = zoneOnDate(place.zoneId, date, time);
    // Without zone data there is no clock at all, rather than a guess.
    if (!zone) {
        return std::nullopt;
    }
    PlaceClock clock;
    if (zone->localMeanTime) {
        const int ownMeanTime = localMeanTimeOffsetSeconds(place.longitude);
        // When the database shows no change, the other offset follows the own mean time too, so
        // the two offsets stay equal.
        if (zone->otherOffsetSeconds == zone->offsetSeconds) {
            zone->otherOffsetSeconds = ownMeanTime;
        }
        // Only the used reading can be local mean time, so the standard offset moves with it and
        // daylight saving is cleared.
        zone->offsetSeconds = ownMeanTime;
        zone->standardOffsetSeconds = ownMeanTime;
        zone->daylightSaving = false;
    }
    clock.zone = *zone;
    switch (zone->kind) {
    case LocalTimeKind::Repeated:
        clock.note = repeatedNote(place, *zone, date, time);
        break;
    case LocalTimeKind::Skipped:
        clock.note = skippedNote(place, *zone, date, time);
        break;
    case LocalTimeKind::Unique:
        clock.note = zone->localMeanTime
            ? QCoreApplication::translate("PlaceClock", "Local mean time at %1, %2 on that date")
                  .arg(place.city, utcOffsetText(zone->offsetSeconds))
            : zoneNote(place, *zone, date);
        break;
    }
    // Checked after the note is written, because its sentence is appended to that note.
    clock.cityClock = cityClockAt(place, date);
    if (clock.cityClock) {
        // The zone's note of one sentence has no full stop of its own; the notes of a changing clock end with one.
        if (zone->kind == LocalTimeKind::Unique) {
            clock.note += QLatin1Char('.');
        }
        clock.note += cityClockNote(*clock.cityClock);
    }
    return clock;
}

int roundedArcMinutes(double angle)
{
    // Arc minutes of the absolute angle, rounded: 77.59 degrees gives 4655.4, which rounds to
    // 4655, that is 77 degrees 35 minutes.
    return static_cast<int>(std::lround(std::abs(angle) * 60.0));
}

bool longitudeCountsEast(double longitude)
{
    // A longitude that rounds to 0 arc minutes, such as 0.004 degrees (0.24 minutes), counts as
    // west.
    return longitude > 0 && roundedArcMinutes(longitude) > 0;
}

ZoneFields fixedOffsetFields(int offsetSeconds, bool countsEast)
{
    // A fixed offset in every field, with no daylight saving and a unique reading, so
    // zoneFieldsFor splits the given offset alone.
    return zoneFieldsFor({offsetSeconds, offsetSeconds, false, LocalTimeKind::Unique, offsetSeconds, false},
                         countsEast);
}

QString starAtOffset(const Place& place, QDate date, QTime time, int offsetSeconds)
{
    const bool east = longitudeCountsEast(place.longitude);
    const ZoneFields fields = fixedOffsetFields(offsetSeconds, east);
    BirthData birth;
    birth.year = static_cast<std::int16_t>(date.year());
    birth.month = static_cast<std::int16_t>(date.month());
    birth.day = static_cast<std::int16_t>(date.day());
    birth.hour = static_cast<std::int16_t>(time.hour());
    birth.minute = static_cast<std::int16_t>(time.minute());
    birth.zoneHours = static_cast<std::int16_t>(fields.hours);
    birth.zoneMinutes = static_cast<std::int16_t>(fields.minutes);
    // The hemisphere is carried by isEast and isSouth, since roundedArcMinutes drops the sign.
    const int longitude = roundedArcMinutes(place.longitude);
    const int latitude = roundedArcMinutes(place.latitude);
    birth.longitudeDegrees = static_cast<std::int16_t>(longitude / 60);
    birth.longitudeMinutes = static_cast<std::int16_t>(longitude % 60);
    birth.latitudeDegrees = static_cast<std::int16_t>(latitude / 60);
    birth.latitudeMinutes = static_cast<std::int16_t>(latitude % 60);
    birth.isEast = east;
    birth.isSouth = place.latitude < 0;
    return fromView(findBirthStar(birth).nakshatraName);
}

QString utcOffsetTextWithSeconds(int offsetSeconds)
{
    const int seconds = std::abs(offsetSeconds) % 60;
    if (seconds == 0) {
        // Whole minutes use the shorter form, so 19800 seconds is written without seconds.
        return utcOffsetText(offsetSeconds);
    }
    // 21208 seconds gives 5 hours, 53 minutes and 28 seconds, written as "UTC+05:53:28".
    const int magnitude = std::abs(offsetSeconds);
    return QStringLiteral("UTC%1%2:%3:%4")
        .arg(offsetSeconds < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(magnitude / 3600, 2, 10, QLatin1Char('0'))
        .arg(magnitude / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}
