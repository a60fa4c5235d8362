/*
 * Turns the command line into one checked birth: either a saved reading's file, read whole by
 * SavedBirth, or the birth options. The options give a date and time, then a place either from the
 * atlas or from a typed zone, latitude and longitude. birthInputOf picks the road, and fromOptions
 * checks which options go together before any value is read; small setters then fill one group of
 * BirthData fields each. Each failing step writes its reason into the caller's InputProblem
 * through failed and returns nothing, so `problem` must point at a live object, and only the first
 * problem found is reported.
 */
#include "cli/BirthInput.h"

#include "core/birth/PlaceAtlas.h"
#include "core/birth/PlaceClock.h"
#include "core/birth/ZoneOnDate.h"
#include "core/formats/SavedBirth.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>

#include <cmath>

namespace {

// Every message here is looked up under the "BirthInput" translation context.
QString tr(const char* text)
{
    return QCoreApplication::translate("BirthInput", text);
}

// "--lat: 91 is not a latitude from -90 to 90"
QString optionProblem(const char* option, const QString& wrong)
{
    // `option` comes without dashes; the two dashes are added here, so the message shows the
    // option as the user typed it.
    return QStringLiteral("--%1: %2").arg(QLatin1String(option), wrong);
}

// Records the problem and gives the empty result, so a caller returning an optional can end in one
// step, while callers returning bool discard it. isUsage defaults to false, meaning a wrong value
// rather than a wrong mix of options.
std::optional<BirthInput> failed(InputProblem* problem, const QString& message, bool isUsage = false)
{
    *problem = {message, isUsage};
    return std::nullopt;
}

} // namespace

// The saved file carries the whole birth, coordinates and zone included, so the place and the note
// on the place used stay empty.
std::optional<BirthInput> birthInputFromFile(const QString& path, InputProblem* problem)
{
    QString wrong;
    const std::optional<BirthData> birth = SavedBirth::birthInFile(path, &wrong);
    if (!birth) {
        return failed(problem, wrong);
    }
    return BirthInput {*birth, BirthPlace(), QString()};
}

namespace {

// Degrees as the boxes take them: whole minutes of arc.
void setLatitude(BirthData& birth, double latitude)
{
    // The whole minutes of arc split into degrees and minutes: 3088 gives 51 and 28. The side is
    // kept as a flag, set only when a negative latitude rounds to at least one minute, so one that
    // rounds to zero is stored as north zero.
    const int minutes = roundedArcMinutes(latitude);
    birth.latitudeDegrees = static_cast<std::int16_t>(minutes / 60);
    birth.latitudeMinutes = static_cast<std::int16_t>(minutes % 60);
    birth.isSouth = latitude < 0 && minutes > 0;
}

void setLongitude(BirthData& birth, double longitude)
{
    // Same split as the latitude; which side counts as east is left to longitudeCountsEast, and
    // the zone setters that run after this read the isEast written here.
    const int minutes = roundedArcMinutes(longitude);
    birth.longitudeDegrees = static_cast<std::int16_t>(minutes / 60);
    birth.longitudeMinutes = static_cast<std::int16_t>(minutes % 60);
    birth.isEast = longitudeCountsEast(longitude);
}

void setZone(BirthData& birth, const ZoneFields& zone)
{
    birth.zoneHours = static_cast<std::int16_t>(zone.hours);
    birth.zoneMinutes = static_cast<std::int16_t>(zone.minutes);
    birth.daylightSaving = zone.daylightSaving;
}

std::optional<double> angleOption(const QCommandLineParser& parser, const char* option, double limit, const char* what,
                                  InputProblem* problem)
{
    const QString text = parser.value(QLatin1String(option)).trimmed();
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    // Written as a negated <= so that a NaN, which fails every comparison, is refused along with
    // values past the limit. The message names the option, the text as typed and the range, e.g.
    // "--lat: 91 is not a latitude from -90 to 90"; the result of failed is not needed here.
    if (!isNumber || !(std::abs(value) <= limit)) {
        failed(problem, optionProblem(option, tr("%1 is not a %2 from -%3 to %3").arg(text, tr(what)).arg(limit)));
        return std::nullopt;
    }
    return value;
}

// "+05:30", "-03:00": local clock minus Universal Time, in seconds.
std::optional<int> zoneSeconds(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^([+-])(\\d{1,2}):(\\d{2})$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // The sign is required and the minutes take two digits: "+05:30" gives 5 × 3600 + 30 × 60 =
    // 19800, "-03:00" gives -10800, while "5:30" and "+5:3" do not match and give nothing.
    const int hours = match.captured(2).toInt();
    const int minutes = match.captured(3).toInt();
    if (hours > 14 || minutes > 59) { // no zone has ever been more than 14 hours from Universal Time
        return std::nullopt;
    }
    const int seconds = hours * 3600 + minutes * 60;
    return match.captured(1) == QLatin1String("-") ? -seconds : seconds;
}

// The birth's date and clock time after rounding to the minute; its seconds are always zero.
struct Moment
{
    QDate date;
    QTime time;
};

// The date and time, to the minute the reading keeps: seconds of 30 or more count as the next minute.
std::optional<Moment> momentOf(const QCommandLineParser& parser, InputProblem* problem)
{
    const QString dateText = parser.value(QStringLiteral("date")).trimmed();
    const QDate date = QDate::fromString(dateText, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid()) {
        failed(problem, optionProblem("date", tr("“%1” is not a date of the form YYYY-MM-DD").arg(dateText)));
        return std::nullopt;
    }
    const QString timeText = parser.value(QStringLiteral("time")).trimmed();
    // The form with seconds is tried first; a time typed without seconds fails it and is read by
    // the second form.
    QTime time = QTime::fromString(timeText, QStringLiteral("HH:mm:ss"));
    if (!time.isValid()) {
        time = QTime::fromString(timeText, QStringLiteral("HH:mm"));
    }
    if (!time.isValid()) {
        failed(problem, optionProblem("time", tr("“%1” is not a time of the form HH:MM or HH:MM:SS").arg(timeText)));
        return std::nullopt;
    }
    // UTC here does not mean the time is Universal Time: it only makes adding a minute plain
    // arithmetic, with no clock change to skip or repeat it. Rounding may carry into the next day
    // or year, e.g. 1999-12-31 23:59:45 becomes 2000-01-01 00:00.
    QDateTime moment(date, QTime(time.hour(), time.minute()), Qt::UTC);
    if (time.second() >= 30) {
        moment = moment.addSecs(60);
    }
    // The year range is checked after the rounding, so a carry across the new year is judged by
    // the year it lands in, while the message still shows the date as typed.
    if (moment.date().year() < SavedBirth::firstYear || moment.date().year() > SavedBirth::lastYear) {
        failed(problem,
               optionProblem("date",
                             tr("%1 is outside the years %2 to %3 that Ondara reads")
                                 .arg(dateText)
                                 .arg(SavedBirth::firstYear)
                                 .arg(SavedBirth::lastYear)));
        return std::nullopt;
    }
    return Moment {moment.date(), moment.time()};
}

bool placeAtlasPlace(const QCommandLineParser& parser, const PlaceAtlas& atlas, const Moment& moment, BirthInput& input,
                     InputProblem* problem)
{
    const QString typed = parser.value(QStringLiteral("place")).trimmed();
    // Only the atlas's first offer is taken. placeClock then finds the zone in force there on that
    // date and clock time, and a place whose zone it cannot give is refused with a hint to type
    // the zone and coordinates by hand.
    const PlaceAtlas::Offers offers = atlas.offers(typed, 1);
    if (offers.places.isEmpty()) {
        failed(problem, optionProblem("place", tr("no place called “%1” in the atlas").arg(typed)));
        return false;
    }
    const Place& place = offers.places.constFirst();
    const std::optional<PlaceClock> clock = placeClock(place, moment.date, moment.time);
    if (!clock) {
        failed(problem,
               optionProblem("place",
                             tr("the zone of %1 on that date is not known here; give --zone, "
                                "--lat and --lon instead")
                                 .arg(place.displayText())));
        return false;
    }
    // The longitude must be set before the zone: zoneFieldsFor reads the isEast flag that
    // setLongitude writes.
    setLatitude(input.birth, place.latitude);
    setLongitude(input.birth, place.longitude);
    setZone(input.birth, zoneFieldsFor(clock->zone, input.birth.isEast));
    input.place = {place.city, place.state, place.country, clock->note, true};
    // Names the place and its zone note, and says when the atlas matched only a near spelling of
    // the typed text.
    input.placeUsed = offers.nearSpellings
        ? tr("%1 (the nearest spelling of “%2”); %3").arg(place.displayText(), typed, clock->note)
        : tr("%1; %2").arg(place.displayText(), clock->note);
    return true;
}

bool typedPlace(const QCommandLineParser& parser, BirthInput& input, InputProblem* problem)
{
    // The zone is checked before the latitude and longitude, so with several bad values only the
    // zone's problem is reported.
    const QString zoneText = parser.value(QStringLiteral("zone"));
    const std::optional<int> zone = zoneSeconds(zoneText);
    if (!zone) {
        failed(problem, optionProblem("zone", tr("“%1” is not an offset from UTC of the form ±HH:MM").arg(zoneText)));
        return false;
    }
    const std::optional<double> latitude = angleOption(parser, "lat", 90, "latitude", problem);
    if (!latitude) {
        return false;
    }
    const std::optional<double> longitude = angleOption(parser, "lon", 180, "longitude", problem);
    if (!longitude) {
        return false;
    }
    setLatitude(input.birth, *latitude);
    setLongitude(input.birth, *longitude);
    // As with the atlas, the longitude is set first because fixedOffsetFields reads isEast; the
    // --dst flag then replaces whatever daylight saving fixedOffsetFields gave.
    ZoneFields fields = fixedOffsetFields(*zone, input.birth.isEast);
    fields.daylightSaving = parser.isSet(QStringLiteral("dst"));
    setZone(input.birth, fields);
    return true;
}

std::optional<BirthInput> fromOptions(const QCommandLineParser& parser, const PlaceAtlas& atlas, InputProblem* problem)
{
    // The hand-typed way is opened by any one of --zone, --lat, --lon or --dst.
    const bool byPlace = parser.isSet(QStringLiteral("place"));
    const bool byHand = parser.isSet(QStringLiteral("zone")) || parser.isSet(QStringLiteral("lat"))
        || parser.isSet(QStringLiteral("lon")) || parser.isSet(QStringLiteral("dst"));
    if (!parser.isSet(QStringLiteral("date")) || !parser.isSet(QStringLiteral("time"))) {
        return failed(problem, tr("a birth needs --date and --time, or a saved reading's file"), true);
    }
    // Equal means both ways or neither, a usage problem either way; e.g. --place with --dst is
    // refused here, and --dst without --zone at the next check.
    if (byPlace == byHand) {
        return failed(problem, tr("give either --place, or --zone, --lat and --lon (with --dst)"), true);
    }
    if (byHand
        && !(parser.isSet(QStringLiteral("zone")) && parser.isSet(QStringLiteral("lat"))
             && parser.isSet(QStringLiteral("lon")))) {
        return failed(problem, tr("--zone, --lat and --lon go together"), true);
    }
    // The moment is read only after the mix of options passes, so a wrong mix is reported as usage
    // before any value is judged.
    const std::optional<Moment> moment = momentOf(parser, problem);
    if (!moment) {
        return std::nullopt;
    }
    BirthInput input;
    // An unset --name gives an empty name. The date fields come from the rounded moment, not the
    // typed text, so a time rounded past midnight moves the date too.
    input.birth.name = parser.value(QStringLiteral("name")).trimmed().toStdString();
    input.birth.year = static_cast<std::int16_t>(moment->date.year());
    input.birth.month = static_cast<std::int16_t>(moment->date.month());
    input.birth.day = static_cast<std::int16_t>(moment->date.day());
    input.birth.hour = static_cast<std::int16_t>(moment->time.hour());
    input.birth.minute = static_cast<std::int16_t>(moment->time.minute());
    const bool placed
        = byPlace ? placeAtlasPlace(parser, atlas, *moment, input, problem) : typedPlace(parser, input, problem);
    if (!placed) {
        return std::nullopt;
    }
    return input;
}

} // namespace

void addBirthOptions(QCommandLineParser& parser)
{
    // Only --dst takes no value, so it is a flag; every other option expects the value its name
    // shows.
    parser.addOptions({
        {QStringLiteral("date"), tr("The birth date."), QStringLiteral("YYYY-MM-DD")},
        {QStringLiteral("time"), tr("The birth time by the place's clock."), QStringLiteral("HH:MM[:SS]")},
        {QStringLiteral("zone"), tr("The standard time's offset from UTC."), QStringLiteral("±HH:MM")},
        {QStringLiteral("dst"), tr("Daylight saving was in force: the clock ran an hour ahead of --zone.")},
        {QStringLiteral("lat"), tr("Latitude in decimal degrees, north positive."), QStringLiteral("DEG")},
        {QStringLiteral("lon"), tr("Longitude in decimal degrees, east positive."), QStringLiteral("DEG")},
        {QStringLiteral("place"),
         tr("The birth place as the place box takes it; the atlas's first offer and the "
            "zone in force there on that date are used."),
         QStringLiteral("TEXT")},
        {QStringLiteral("name"), tr("Whose birth it is."), QStringLiteral("TEXT")},
    });
}

std::optional<BirthInput> birthInputOf(const QCommandLineParser& parser, const PlaceAtlas& atlas, InputProblem* problem)
{
    const QStringList files = parser.positionalArguments();
    // At most one positional FILE is taken. A file is refused alongside --date, --time, --place or
    // --zone; with no file the options decide, under fromOptions' own usage checks.
    const bool byOptions = parser.isSet(QStringLiteral("date")) || parser.isSet(QStringLiteral("time"))
        || parser.isSet(QStringLiteral("place")) || parser.isSet(QStringLiteral("zone"));
    if (files.size() > 1) {
        return failed(problem, tr("one saved reading at a time"), true);
    }
    if (files.size() == 1 && byOptions) {
        return failed(problem, tr("give a saved reading's file or the birth's options, not both"), true);
    }
    if (files.size() == 1) {
        return birthInputFromFile(files.constFirst(), problem);
    }
    return fromOptions(parser, atlas, problem);
}
