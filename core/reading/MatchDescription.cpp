/*
 * Turns two people, each with a known or unknown pada, into table rows and notes. matchesOf
 * matches every pada combination. The row builders read one koota or porutham index across all
 * those matches and fold it into a single row: distinct texts joined with "or", points as a
 * lowest-to-highest range, and a verdict by how many matches agree. neighbourOf estimates, from a
 * reading's timing margin, the star and pada across the nearest pada change, and neighbourNote
 * matches that pada instead. describeMatch assembles the rows, the summary and the notes.
 */
#include "core/reading/MatchDescription.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Uses the "MatchDescription" context, the same one the "bride" and "groom" markers use, so
// tr(who) translates them.
QString tr(const char* text)
{
    return QCoreApplication::translate("MatchDescription", text);
}

QList<int> padasOf(const MatchPerson& person)
{
    // Any pada outside 1 to 4, such as 0 for not known, stands for all four.
    return person.pada >= 1 && person.pada <= 4 ? QList<int> {person.pada} : QList<int> {1, 2, 3, 4};
}

// The distinct texts, in the order met, joined: "Taurus or Gemini".
QString eitherOf(QStringList texts)
{
    // Takes the list by value, so removing duplicates leaves the caller's list untouched; each
    // first occurrence keeps its place.
    texts.removeDuplicates();
    return texts.join(tr(" or "));
}

QString pointsRange(const QList<double>& points, int maximum)
{
    // points must not be empty. Each caller passes one value per match, and matchesOf always gives
    // at least one. For a maximum of 4, {3, 1, 3} reads "1 to 3 of 4" and {3, 3} reads "3 of 4".
    const auto [lowest, highest] = std::minmax_element(points.begin(), points.end());
    if (*lowest == *highest) {
        return tr("%1 of %2").arg(pointsText(*lowest)).arg(maximum);
    }
    return tr("%1 to %2 of %3").arg(pointsText(*lowest), pointsText(*highest)).arg(maximum);
}

QStringList kootaRow(const QList<StarMatch>& matches, int index)
{
    QStringList brides;
    QStringList grooms;
    QList<double> points;
    for (const StarMatch& match : matches) {
        const KootaResult& koota = match.kootas[static_cast<std::size_t>(index)];
        brides.append(koota.brideValue);
        grooms.append(koota.groomValue);
        points.append(koota.points);
    }
    // The name and maximum come from the first match, because the same index holds the same koota
    // in every match.
    const KootaResult& first = matches.constFirst().kootas[static_cast<std::size_t>(index)];
    return {kootaName(first.koota), eitherOf(brides), eitherOf(grooms), pointsRange(points, first.maximum)};
}

QStringList poruthamRow(const QList<StarMatch>& matches, int index)
{
    QStringList reasons;
    int agreeing = 0;
    for (const StarMatch& match : matches) {
        const PoruthamResult& result = match.poruthams[static_cast<std::size_t>(index)];
        reasons.append(result.reason);
        agreeing += result.agrees;
    }
    // With four pada combinations, 4 agreeing gives Agrees, 0 gives Does not agree, and 2 gives
    // Depends on the pada.
    const QString verdict = agreeing == matches.size() ? tr("Agrees")
        : agreeing == 0                                ? tr("Does not agree")
                                                       : tr("Depends on the pada");
    return {poruthamName(matches.constFirst().poruthams[static_cast<std::size_t>(index)].porutham), verdict,
            eitherOf(reasons)};
}

QString summaryOf(const QList<StarMatch>& matches)
{
    QList<double> counts;
    int acceptable = 0;
    for (const StarMatch& match : matches) {
        counts.append(match.agreements());
        acceptable += match.poruthamsAcceptable();
    }
    const QString agree = pointsRange(counts, 10);
    // acceptable counts the matches that pass the usual rule; whether all, none or some pass
    // chooses the wording.
    if (acceptable == matches.size()) {
        return tr("%1 agree; with Rajju and Vedha among them, the usual rule counts the match acceptable.").arg(agree);
    }
    if (acceptable == 0) {
        return tr("%1 agree; the usual rule asks for Rajju, Vedha and at least 6 of the 10.").arg(agree);
    }
    return tr("%1 agree; whether the usual rule (Rajju, Vedha and at least 6 of the 10) is met depends on the pada.")
        .arg(agree);
}

constexpr double degreesPerPada = 10.0 / 3.0;
// 27 stars of four padas each make 108 padas around the zodiac.
constexpr int padaCount = 4 * 27;

// "Had the bride been born 6 minutes earlier (a clock 6 minutes fast), the star would be Vishakha, pada 1: …", over
// every pada the other side may have.
QString neighbourNote(const char* who, const MatchPerson& person, const MatchPerson& other, bool isBride)
{
    // Dereferences the neighbour without a check; neighbourNotes calls this only when it is set.
    const MatchNeighbour& neighbour = *person.neighbour;
    // The moved person has no neighbour, so matchesOf expands only the other side's unknown pada;
    // isBride keeps the bride first in the call.
    const MatchPerson moved {person.name, neighbour.star, neighbour.pada, std::nullopt};
    QList<double> totals;
    QList<double> agreements;
    for (const StarMatch& match : isBride ? matchesOf(moved, other) : matchesOf(other, moved)) {
        totals.append(match.totalPoints());
        agreements.append(match.agreements());
    }
    // The minutes are rounded up and are at least 1, so -5.3 reads "6 minutes earlier". A negative
    // value means the change came before the birth, so an earlier birth, or a fast clock, would
    // cross it.
    const int minutes = std::max(1, static_cast<int>(std::ceil(std::abs(neighbour.minutes))));
    const QString when = neighbour.minutes < 0 ? tr("%1 minutes earlier (a clock %1 minutes fast)").arg(minutes)
                                               : tr("%1 minutes later (a clock %1 minutes slow)").arg(minutes);
    return tr("Had the %1 been born %2, the star would be %3, pada %4: %5 and %6 poruthams.")
        .arg(tr(who), when, starNameText(neighbour.star), QString::number(neighbour.pada), pointsRange(totals, 36),
             pointsRange(agreements, 10));
}

} // namespace

std::optional<MatchNeighbour> neighbourOf(const Reading& reading)
{
    const ReadingMargin& margin = reading.margin;
    const double starMinutes = margin.minutesSinceStarBegan + margin.minutesUntilStarEnds;
    // A star span of zero minutes or less gives no neighbour, just as a reading without a star
    // does; this also avoids dividing by zero.
    if (!reading.hasStar() || starMinutes <= 0.0) {
        return std::nullopt;
    }
    // Within one star the Moon's speed changes little; the star's own edges are known to the second.
    const double degreesPerMinute = 4.0 * degreesPerPada / starMinutes;
    // Four padas (13⅓ degrees) spread over the star's minutes mean a 1440-minute star gives a
    // 360-minute pada. intoPada is how far the Moon has already run in the current pada.
    const double intoPada = std::fmod(margin.siderealLongitude, degreesPerPada);
    // Pada 1 begins with the star and pada 4 ends with it, so those edges use the star's exact
    // minutes instead of the estimate.
    const double sincePadaBegan = margin.pada == 1 ? margin.minutesSinceStarBegan : intoPada / degreesPerMinute;
    const double untilPadaEnds
        = margin.pada == 4 ? margin.minutesUntilStarEnds : (degreesPerPada - intoPada) / degreesPerMinute;
    const int quarter = margin.nakshatraNumber * 4 + margin.pada - 1;
    // The nearer edge wins, and a tie goes to the start; beyond starCautionMinutes no neighbour is
    // given.
    const bool before = sincePadaBegan <= untilPadaEnds;
    const double minutes = before ? -sincePadaBegan : untilPadaEnds;
    if (std::abs(minutes) >= starCautionMinutes) {
        return std::nullopt;
    }
    // Adding 107 modulo 108 steps back one pada with wrap-around. Quarter 0 (star 0, pada 1)
    // crossed at its start becomes 107, which is star 26 pada 4; quarter 107 crossed at its end
    // becomes 0.
    const int other = (quarter + (before ? padaCount - 1 : 1)) % padaCount;
    return MatchNeighbour {other / 4, other % 4 + 1, minutes};
}

MatchPerson matchPersonOf(const Reading& reading)
{
    return {QString::fromStdString(reading.birth.name), reading.margin.nakshatraNumber, reading.margin.pada,
            neighbourOf(reading)};
}

QList<StarMatch> matchesOf(const MatchPerson& bride, const MatchPerson& groom)
{
    QList<StarMatch> matches;
    // Bride padas form the outer loop and groom padas the inner one, giving 1, 4 or 16 matches and
    // never none.
    for (const int bridePada : padasOf(bride)) {
        for (const int groomPada : padasOf(groom)) {
            matches.append(matchOf({bride.star, bridePada}, {groom.star, groomPada}));
        }
    }
    return matches;
}

QStringList neighbourNotes(const MatchPerson& bride, const MatchPerson& groom)
{
    QStringList notes;
    if (bride.neighbour) {
        notes.append(neighbourNote(QT_TRANSLATE_NOOP("MatchDescription", "bride"), bride, groom, true));
    }
    if (groom.neighbour) {
        notes.append(neighbourNote(QT_TRANSLATE_NOOP("MatchDescription", "groom"), groom, bride, false));
    }
    return notes;
}

QString personText(const MatchPerson& person)
{
    const QList<int> padas = padasOf(person);
    QStringList signs;
    // Collects the sign of every possible pada; eitherOf removes duplicates, so an unknown pada in
    // a star that spans two signs shows both.
    for (const int pada : padas) {
        signs.append(signNameText(signOfPada(person.star, pada)));
    }
    const QString star = starNameText(person.star);
    const QString pada = padas.size() == 1 ? tr("pada %1").arg(padas.constFirst()) : tr("pada not known");
    const QString text = tr("%1, %2, %3").arg(star, pada, eitherOf(signs));
    // A name of only spaces counts as no name.
    return person.name.trimmed().isEmpty() ? text : tr("%1: %2").arg(person.name.trimmed(), text);
}

QString MatchDescription::title() const
{
    // Both names are needed for the named title.
    if (brideName.trimmed().isEmpty() || groomName.trimmed().isEmpty()) {
        return tr("A match of birth stars");
    }
    return tr("%1 and %2: a match of birth stars").arg(brideName.trimmed(), groomName.trimmed());
}

MatchDescription describeMatch(const MatchPerson& bride, const MatchPerson& groom)
{
    const QList<StarMatch> matches = matchesOf(bride, groom);
    MatchDescription description;
    description.brideName = bride.name;
    description.groomName = groom.name;
    description.bride = personText(bride);
    description.groom = personText(groom);
    for (int koota = 0; koota < kootaCount; ++koota) {
        description.kootas.append(kootaRow(matches, koota));
    }
    QList<double> totals;
    for (const StarMatch& match : matches) {
        totals.append(match.totalPoints());
    }
    // The total row leaves both value columns empty.
    description.kootas.append({tr("Total"), QString(), QString(), pointsRange(totals, 36)});
    for (int porutham = 0; porutham < poruthamCount; ++porutham) {
        description.poruthams.append(poruthamRow(matches, porutham));
    }
    description.poruthamSummary = summaryOf(matches);
    QStringList notes;
    // Several pada combinations can add the same dosha note, so duplicates are removed before the
    // neighbour notes and the reminder are appended last.
    for (const StarMatch& match : matches) {
        notes.append(match.notes);
    }
    notes.removeDuplicates();
    notes.append(neighbourNotes(bride, groom));
    notes.append(tr("Points and agreements are traditions to weigh, not a verdict on two people."));
    description.notes = notes;
    return description;
}
