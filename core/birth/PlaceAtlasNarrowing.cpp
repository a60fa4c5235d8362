/*
 * Narrows found places by the state or country names typed after commas. splitTyped separates the
 * folded name from the folded qualifiers. Qualifiers then marks, once per qualifier, every state
 * and country that qualifier admits, so admits() on a found row only re-splits that place's line
 * and looks up two flags. foldStatesAndCountries must run before any Qualifiers is built, because
 * the folded vectors are indexed in step with the raw tables.
 */
#include "core/birth/PlaceAtlasData.h"
#include "core/birth/PlaceShortForms.h"

#include <algorithm>

// Narrowing the places found by the state or country typed after a comma.

using namespace PlaceAtlasFormat;

std::pair<std::optional<std::size_t>, std::size_t> PlaceAtlas::Data::stateAndCountry(quint32 row) const
{
    std::string_view field[placeFieldCount];
    // The line was checked when the atlas was read, so the numbers are read without tests.
    splitFields(placeLine(row), field); // checked when the atlas was read
    std::optional<std::size_t> state;
    if (!field[2].empty()) {
        state = static_cast<std::size_t>(*wholeNumber(field[2], false));
    }
    return {state, static_cast<std::size_t>(*wholeNumber(field[3], false))};
}

void PlaceAtlas::Data::foldStatesAndCountries()
{
    const auto foldAll = [](const std::vector<std::string_view>& names) {
        std::vector<QString> folded;
        folded.reserve(names.size());
        for (std::string_view name : names) {
            // Each name is folded once at load, so every qualifier is compared folded against
            // folded.
            folded.push_back(PlaceAtlas::foldForMatching(fromUtf8(name)));
        }
        return folded;
    };
    foldedStates = foldAll(states);
    foldedCountries = foldAll(countries);
}

TypedPlace splitTyped(QStringView typed)
{
    TypedPlace parts;
    const qsizetype comma = typed.indexOf(QLatin1Char(','));
    // With no comma, left(-1) keeps the whole text as the name.
    parts.name = PlaceAtlas::foldForMatching(typed.left(comma)).toUtf8();
    if (comma < 0) {
        return parts;
    }
    // Every part between later commas becomes a qualifier; blank ones are dropped, so
    // "Pune,,India" gives one qualifier.
    for (QStringView qualifier : typed.mid(comma + 1).split(QLatin1Char(','))) {
        QString folded = PlaceAtlas::foldForMatching(qualifier);
        if (!folded.isEmpty()) {
            parts.qualifiers.push_back(std::move(folded));
        }
    }
    return parts;
}

namespace {

// Marks the names of `names` that begin with `folded` or that a short form equal to it stands for.
template <std::size_t Count>
std::vector<bool> admittedNames(const std::vector<std::string_view>& names, const std::vector<QString>& foldedNames,
                                const QString& folded, const std::array<PlaceShortForm, Count>& shortForms)
{
    std::vector<bool> admitted(names.size(), false);
    QStringList fullNames;
    for (const PlaceShortForm& form : shortForms) {
        const QString shortForm
            = QString::fromUtf8(form.shortForm.data(), static_cast<qsizetype>(form.shortForm.size()));
        // A short form matches only as a whole, after folding, and adds the full names it stands
        // for.
        if (PlaceAtlas::foldForMatching(shortForm) == folded) {
            fullNames.append(QString::fromUtf8(form.fullName.data(), static_cast<qsizetype>(form.fullName.size())));
        }
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Folded names match by prefix, while short forms match only by exact equality with the
        // unfolded table name.
        admitted[i] = foldedNames[i].startsWith(folded) || fullNames.contains(fromUtf8(names[i]));
    }
    return admitted;
}

} // namespace

PlaceAtlas::Qualifiers::Qualifiers(const Data& data, const std::vector<QString>& folded)
{
    for (const QString& qualifier : folded) {
        // One entry per qualifier; with no qualifiers the vector stays empty.
        m_admitted.push_back({admittedNames(data.states, data.foldedStates, qualifier, stateShortForms),
                              admittedNames(data.countries, data.foldedCountries, qualifier, countryShortForms)});
    }
}

bool PlaceAtlas::Qualifiers::admits(const Data& data, quint32 row) const
{
    if (m_admitted.empty()) {
        // Nothing typed after a comma means every place is admitted.
        return true;
    }
    const std::pair<std::optional<std::size_t>, std::size_t> place = data.stateAndCountry(row);
    // Every qualifier must hold, each one by the state or by the country. A place without a state
    // can pass a qualifier only through its country.
    return std::all_of(m_admitted.begin(), m_admitted.end(), [&place](const Admitted& admitted) {
        return (place.first && admitted.states[*place.first]) || admitted.countries[place.second];
    });
}
