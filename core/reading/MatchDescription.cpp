#include "core/reading/MatchDescription.h"

#include "engine/Ephemeris.h"
#include "engine/StarPeriod.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("MatchDescription", text);
}

QString fromView(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QList<int> padasOf(const MatchPerson& person)
{
    return person.pada >= 1 && person.pada <= 4 ? QList<int> {person.pada} : QList<int> {1, 2, 3, 4};
}

// The distinct texts, in the order met, joined: "Taurus or Gemini".
QString eitherOf(QStringList texts)
{
    texts.removeDuplicates();
    return texts.join(tr(" or "));
}

QString pointsRange(const QList<double>& points, int maximum)
{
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
    if (acceptable == matches.size()) {
        return tr("%1 agree; with Rajju and Vedha among them, the usual rule counts the match acceptable.").arg(agree);
    }
    if (acceptable == 0) {
        return tr("%1 agree; the usual rule asks for Rajju, Vedha and at least 6 of the 10.").arg(agree);
    }
    return tr("%1 agree; whether the usual rule (Rajju, Vedha and at least 6 of the 10) is met depends on the pada.")
        .arg(agree);
}

} // namespace

QList<StarMatch> matchesOf(const MatchPerson& bride, const MatchPerson& groom)
{
    QList<StarMatch> matches;
    for (const int bridePada : padasOf(bride)) {
        for (const int groomPada : padasOf(groom)) {
            matches.append(matchOf({bride.star, bridePada}, {groom.star, groomPada}));
        }
    }
    return matches;
}

QString personText(const MatchPerson& person)
{
    const QList<int> padas = padasOf(person);
    QStringList signs;
    for (const int pada : padas) {
        signs.append(fromView(moonSignNames[static_cast<std::size_t>(signOfPada(person.star, pada))]));
    }
    const QString star = fromView(nakshatraNames[static_cast<std::size_t>(person.star)]);
    const QString pada = padas.size() == 1 ? tr("pada %1").arg(padas.constFirst()) : tr("pada not known");
    const QString text = tr("%1, %2, %3").arg(star, pada, eitherOf(signs));
    return person.name.trimmed().isEmpty() ? text : tr("%1: %2").arg(person.name.trimmed(), text);
}

QString MatchDescription::title() const
{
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
    description.kootas.append({tr("Total"), QString(), QString(), pointsRange(totals, 36)});
    for (int porutham = 0; porutham < poruthamCount; ++porutham) {
        description.poruthams.append(poruthamRow(matches, porutham));
    }
    description.poruthamSummary = summaryOf(matches);
    QStringList notes;
    for (const StarMatch& match : matches) {
        notes.append(match.notes);
    }
    notes.removeDuplicates();
    notes.append(tr("Points and agreements are traditions to weigh, not a verdict on two people."));
    description.notes = notes;
    return description;
}
