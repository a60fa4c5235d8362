/*
 * Turns a Reading into what the reading command prints, as one JSON object or as labelled text
 * lines, and does the same for the atlas offers of the places command. The JSON builds its values
 * from the birth data and the reading's margin and gifts, while the text prints the already-worded
 * fields from describeReading. JSON times carry the birth clock's own offset, found from the gap
 * between the birth's local hour and its universal hours; only universal_time is taken from the
 * Julian day instead. Each result ends with a newline.
 */
#include "cli/ReadingOutput.h"

#include "cli/JsonText.h"
#include "core/birth/PlaceClock.h"
#include "core/reading/Reading.h"
#include "core/reading/ReadingDescription.h"
#include "engine/StarPeriod.h"
#include "engine/Vimshottari.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimeZone>

#include <cmath>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("ReadingOutput", text);
}

// Julian day of 1970-01-01 00:00 UTC, used to turn a Julian day into milliseconds since the Unix
// epoch.
constexpr double unixEpochJulianDay = 2440587.5;
constexpr double millisecondsPerDay = 86400000.0;

// The birth clock's offset from Universal Time, daylight saving included, to the second.
int clockOffsetSeconds(const BirthData& birth)
{
    // The offset is local time minus universal time in hours, rounded to whole seconds: a birth at
    // 10:00 whose universal hours are 4.5 gives 5.5 hours, so 19800 seconds.
    const double local = birth.hour + birth.minute / 60.0;
    return static_cast<int>(std::lround((local - universalHours(birth)) * 3600.0));
}

// "+05:30"; "+05:53:20" where the offset has seconds.
QString offsetText(int seconds)
{
    return utcOffsetTextWithSeconds(seconds).mid(3); // without "UTC"
}

// A moment of the birth's own clock (carried as UTC, see BirthClock.h) in ISO 8601 with that clock's offset.
QString clockText(const QDateTime& clock, int offsetSeconds)
{
    // Only hours and minutes are shown, then the offset: a moment at 14:05 with 19800 seconds
    // reads as that date with T14:05+05:30.
    return clock.toString(QStringLiteral("yyyy-MM-ddTHH:mm")) + offsetText(offsetSeconds);
}

QString universalTimeText(double julianDay)
{
    // Days since the Unix epoch times the day length in milliseconds: Julian day 2440588.0 is half
    // a day past the epoch, so 43200000 ms, which prints as 1970-01-01T12:00:00Z.
    const auto milliseconds = static_cast<qint64>(std::llround((julianDay - unixEpochJulianDay) * millisecondsPerDay));
    // To the second: the birth time is kept to the minute, so the rest is rounding.
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch((milliseconds + 500) / 1000 * 1000, QTimeZone::utc());
    return moment.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
}

double signedLatitude(const BirthData& birth)
{
    const double size = birth.latitudeDegrees + birth.latitudeMinutes / 60.0;
    // Degrees and minutes add to one unsigned size, and south makes it negative: 12 degrees 30
    // minutes south gives -12.5.
    return birth.isSouth ? -size : size;
}

double signedLongitude(const BirthData& birth)
{
    const double size = birth.longitudeDegrees + birth.longitudeMinutes / 60.0;
    // East is positive and west negative: 77 degrees 15 minutes west gives -77.25.
    return birth.isEast ? size : -size;
}

QString placeTextOf(const ReadingDescription& description)
{
    // An empty place is written as JSON null rather than as an empty string.
    return description.place.isEmpty() ? JsonText::null() : JsonText::string(description.place);
}

QString birthJson(const Reading& reading, const ReadingDescription& description)
{
    using namespace JsonText;
    const BirthData& birth = reading.birth;
    const QDate date(birth.year, birth.month, birth.day);
    return object({
        {QStringLiteral("date"), string(date.toString(Qt::ISODate))},
        {QStringLiteral("time"), string(QTime(birth.hour, birth.minute).toString(QStringLiteral("HH:mm")))},
        {QStringLiteral("utc_offset"), string(offsetText(clockOffsetSeconds(birth)))},
        {QStringLiteral("latitude"), number(signedLatitude(birth), 6)},
        {QStringLiteral("longitude"), number(signedLongitude(birth), 6)},
        {QStringLiteral("place"), placeTextOf(description)},
    });
}

QString periodsJson(const BirthStarGifts& gifts, int offsetSeconds)
{
    using namespace JsonText;
    QStringList rows;
    for (const PeriodRow& row : gifts.majorPeriods) {
        rows.append(object({
            {QStringLiteral("planet"), string(row.planet)},
            {QStringLiteral("from"), string(clockText(row.start, offsetSeconds))},
            {QStringLiteral("to"), string(clockText(row.end, offsetSeconds))},
        }));
    }
    return array(rows);
}

} // namespace

namespace ReadingOutput {

QString readingJson(const Reading& reading)
{
    using namespace JsonText;
    const ReadingDescription description = describeReading(reading);
    // The margin holds the Moon's sidereal longitude, star, pada and sign; nakshatra and rashi
    // numbers are written one higher than its stored indexes, the pada as stored.
    const ReadingMargin& margin = reading.margin;
    // One offset serves star_span and every period, so all these moments are shown on the birth's
    // own clock.
    const int offset = clockOffsetSeconds(reading.birth);
    const BirthStarGifts& gifts = reading.gifts;
    return object({
               {QStringLiteral("name"), string(description.name)},
               {QStringLiteral("birth"), birthJson(reading, description)},
               {QStringLiteral("universal_time"), string(universalTimeText(reading.birthJulianDay))},
               {QStringLiteral("moon_sidereal_longitude"), number(margin.siderealLongitude, 6)},
               {QStringLiteral("nakshatra"),
                object({{QStringLiteral("number"), integer(margin.nakshatraNumber + 1)},
                        {QStringLiteral("name"), string(margin.nakshatraName)},
                        {QStringLiteral("pada"), integer(margin.pada)}})},
               {QStringLiteral("rashi"),
                object({{QStringLiteral("number"), integer(margin.moonSign + 1)},
                        {QStringLiteral("name"), string(moonSignText(margin))}})},
               {QStringLiteral("star_span"),
                object({{QStringLiteral("from"), string(clockText(margin.starBegins, offset))},
                        {QStringLiteral("to"), string(clockText(margin.starEnds, offset))}})},
               {QStringLiteral("name_syllable"), string(gifts.syllable.latin)},
               {QStringLiteral("dasha_balance"),
                object({{QStringLiteral("planet"), string(gifts.balancePlanet)},
                        {QStringLiteral("years"), integer(gifts.balance.years)},
                        {QStringLiteral("months"), integer(gifts.balance.months)},
                        {QStringLiteral("days"), integer(gifts.balance.days)}})},
               {QStringLiteral("periods"), periodsJson(gifts, offset)},
           })
        + QLatin1Char('\n');
}

QString readingText(const Reading& reading)
{
    const ReadingDescription description = describeReading(reading);
    QStringList lines;
    // Skips any line whose value is empty, so a reading without a place, zone or caution leaves no
    // bare label behind.
    const auto add = [&lines](const QString& label, const QString& value) {
        if (!value.isEmpty()) {
            lines.append(QStringLiteral("%1: %2").arg(label, value));
        }
    };
    add(tr("Name"), description.name);
    add(tr("Born"), description.born);
    add(tr("Place"), description.place);
    add(tr("Zone"), description.zone);
    add(tr("Coordinates"), description.coordinates);
    // This value always holds the pada text, so the birth star line is never skipped; the same
    // holds for the name syllable below.
    add(tr("Birth star"), tr("%1, pada %2").arg(description.profile.nakshatraName, description.pada));
    add(tr("Moon sign"), description.moonSign);
    add(tr("Moon"), description.moonPosition);
    add(tr("The Moon in this star"), description.starPeriod);
    add(tr("Caution"), description.caution);
    const NameSyllable& syllable = reading.gifts.syllable;
    add(tr("Name syllable"), QStringLiteral("%1 (%2)").arg(syllable.latin, syllable.devanagari));
    add(tr("Period running at birth"), reading.gifts.balanceText);
    // The heading is appended directly, so it shows even when there are no periods to list under
    // it.
    lines.append(tr("Periods:"));
    for (const PeriodRow& row : reading.gifts.majorPeriods) {
        // The planet is padded to eight characters so the date columns line up for any planet name
        // up to that length.
        lines.append(
            tr("  %1  %2 to %3").arg(row.planet.leftJustified(8), periodDateText(row.start), periodDateText(row.end)));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString placesJson(const QString& typed, const PlaceAtlas::Offers& offers)
{
    using namespace JsonText;
    QStringList places;
    for (const Place& place : offers.places) {
        places.append(object({
            {QStringLiteral("name"), string(place.city)},
            {QStringLiteral("state"), string(place.state)},
            {QStringLiteral("country"), string(place.country)},
            {QStringLiteral("latitude"), number(place.latitude, 5)},
            {QStringLiteral("longitude"), number(place.longitude, 5)},
            {QStringLiteral("zone"), string(QString::fromLatin1(place.zoneId))},
            {QStringLiteral("shown_as"), string(place.displayText())},
        }));
    }
    // near_spellings tells whether the places were offered as near spellings because nothing
    // matched the typed name exactly.
    return object({{QStringLiteral("typed"), string(typed)},
                   {QStringLiteral("near_spellings"), boolean(offers.nearSpellings)},
                   {QStringLiteral("places"), array(places)}})
        + QLatin1Char('\n');
}

QString placesText(const QString& typed, const PlaceAtlas::Offers& offers)
{
    QStringList lines;
    // With no places the text is one line naming what was typed, whatever the near-spelling flag
    // says.
    if (offers.places.isEmpty()) {
        return tr("No place called “%1” in the atlas.").arg(typed) + QLatin1Char('\n');
    }
    if (offers.nearSpellings) {
        lines.append(tr("No place called “%1” in the atlas; near spellings:").arg(typed));
    }
    // offerTexts gives one shown text per place, read by the same index as offers.places in the
    // loop below.
    const QStringList shown = PlaceAtlas::offerTexts(offers.places);
    for (qsizetype i = 0; i < offers.places.size(); ++i) {
        const Place& place = offers.places[i];
        // One tab-separated line per place: its shown text, latitude and longitude to four
        // decimals, then its zone id.
        lines.append(QStringLiteral("%1\t%2, %3\t%4")
                         .arg(shown[i], QString::number(place.latitude, 'f', 4),
                              QString::number(place.longitude, 'f', 4), QString::fromLatin1(place.zoneId)));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace ReadingOutput
