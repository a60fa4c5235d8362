#include "core/birth/NearSpelling.h"
#include "core/birth/PlaceAtlasData.h"

#include <algorithm>
#include <tuple>

// Finding places by a near spelling of their names, for a text that no name begins with.

namespace {

// The first letters of folded keys whose tolerant form may begin with `letter`: ph is read as f, w as v, and c and
// k stand for one another in many Latin spellings of Indian names ("Cawnpore", "Kanpur").
std::string_view keyInitials(char letter)
{
    switch (letter) {
    case 'f':
        return "fp";
    case 'v':
        return "vw";
    case 'k':
        return "kc";
    case 'c':
        return "ck";
    default:
        return {};
    }
}

struct NearKey
{
    int edits;
    bool startOnly;
    quint32 row;
    bool otherName;
    std::size_t key;

    auto rank() const { return std::tuple(edits, startOnly, row, otherName, key); }
};

} // namespace

std::vector<PlaceAtlas::FoundPlace> PlaceAtlas::findNear(QStringView typed, int limit) const
{
    const TypedPlace parts = splitTyped(typed);
    const std::string typedForm = NearSpelling::tolerantForm(
        std::string_view(parts.name.constData(), static_cast<std::size_t>(parts.name.size())));
    const int maximumEdits = NearSpelling::allowedEdits(typedForm.size());
    if (maximumEdits == 0 || limit == 0) {
        return {};
    }
    const Data& data = *m_data;
    const Qualifiers qualifiers(data, parts.qualifiers);
    std::string initials(keyInitials(typedForm.front()));
    if (initials.empty()) {
        initials = typedForm.front();
    }

    std::vector<NearKey> near;
    for (char initial : initials) {
        const std::string_view letter(&initial, 1);
        const auto first = std::partition_point(data.keys.begin(), data.keys.end(),
                                                [&](const Data::Key& key) { return data.key(key) < letter; });
        for (auto key = first; key != data.keys.end() && data.key(*key).starts_with(letter); ++key) {
            const std::string keyForm = NearSpelling::tolerantForm(data.key(*key));
            const std::optional<NearSpelling::Closeness> close
                = NearSpelling::closeness(typedForm, keyForm, maximumEdits);
            if (close && qualifiers.admits(data, key->row)) {
                near.push_back({close->edits, !close->wholeName, key->row, key->otherNameLength != 0,
                                static_cast<std::size_t>(key - data.keys.begin())});
            }
        }
    }
    // Each place by its closest key, then the places by closeness and size.
    std::sort(near.begin(), near.end(), [](const NearKey& a, const NearKey& b) {
        return std::tuple(a.row, a.edits, a.startOnly, a.otherName)
            < std::tuple(b.row, b.edits, b.startOnly, b.otherName);
    });
    near.erase(std::unique(near.begin(), near.end(), [](const NearKey& a, const NearKey& b) { return a.row == b.row; }),
               near.end());
    std::sort(near.begin(), near.end(), [](const NearKey& a, const NearKey& b) { return a.rank() < b.rank(); });
    if (limit > 0 && near.size() > static_cast<std::size_t>(limit)) {
        near.resize(static_cast<std::size_t>(limit));
    }
    std::vector<FoundPlace> found;
    found.reserve(near.size());
    for (const NearKey& each : near) {
        found.push_back({each.row, each.key, true});
    }
    return found;
}
