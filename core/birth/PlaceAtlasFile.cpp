/*
 * Reads a compressed atlas from a file or a device, checks its uncompressed text section by
 * section, and keeps views and offsets into that text in PlaceAtlas::Data. load() runs loadFile at
 * most once through m_loadOnce, and read() spends that same once-flag first, so a later load()
 * keeps the device's atlas. readFrom replaces m_data with a fresh Data before it reads anything,
 * and on any failure leaves an empty Data with m_error set, so placeCount and place() read an
 * empty atlas rather than a half-filled one. The Parser reads the sections in a fixed order
 * because places check their rows against the tables before them, and keys check theirs against
 * the place count.
 */
#include "core/birth/PlaceAtlasData.h"

#include <QFile>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <limits>

// Reading the atlas file: its sections checked line by line into PlaceAtlas::Data.

using namespace PlaceAtlasFormat;

namespace {

// The header must begin with this text and then either end or go on with a tab before the credit,
// so a header reading "ondara-atlas\t30" is refused.
constexpr std::string_view formatLine = "ondara-atlas\t3";
// 9000000 in 1e-5 degrees is 90 degrees, and the next bound is 180 degrees; both bounds are
// inclusive in isCoordinate.
constexpr qint64 maximumLatitude = 9000000; // 1e-5 degrees
constexpr qint64 maximumLongitude = 18000000;
// Compared against the size written in the first four compressed bytes, before qUncompress
// allocates anything.
constexpr quint64 maximumTextBytes = quint64(256) * 1024 * 1024; // far beyond the 12 MB of the built-in atlas

} // namespace

// Walks the uncompressed text line by line and fills the atlas, or says what is wrong and where.
class PlaceAtlas::Data::Parser
{
public:
    // m_rest starts as the whole text, and nextLine shortens it from the front.
    explicit Parser(PlaceAtlas::Data& data)
        : m_data(data)
        , m_rest(data.text.constData(), static_cast<std::size_t>(data.text.size()))
    {
    }

    // Returns an empty string on success, or the first error with its line number.
    QString parse()
    {
        const std::optional<std::string_view> header = nextLine();
        // The header line carries no count, so it is checked here rather than by sectionHeader.
        if (!header || !header->starts_with(formatLine)
            || (header->size() > formatLine.size() && (*header)[formatLine.size()] != '\t')) {
            return QStringLiteral("not an atlas of a known format");
        }
        // The || chain stops at the first failing section, which leaves m_error describing that
        // section.
        if (!readTable("zones", m_data.zones) || !readTable("countries", m_data.countries)
            || !readTable("states", m_data.states) || !readPlaces() || !readKeys()) {
            return m_error;
        }
        if (!m_rest.empty()) {
            // m_lineNumber counts the lines already read, so the stray text starts on the next
            // line.
            return QStringLiteral("line %1: unexpected text after the keys").arg(m_lineNumber + 1);
        }
        return {};
    }

private:
    std::optional<std::string_view> nextLine()
    {
        // A final line without a line feed is never returned: it surfaces as "ends inside" within
        // a section, or as trailing text after the keys.
        const std::size_t end = m_rest.find('\n');
        if (end == std::string_view::npos) {
            return std::nullopt; // every line ends in a line feed, the last one too
        }
        const std::string_view line = m_rest.substr(0, end);
        // The start of each line is kept as an offset for the places and keys to store.
        m_lineOffset = static_cast<quint32>(line.data() - m_data.text.constData());
        m_rest.remove_prefix(end + 1);
        // Counting from 1, since it is incremented after each line is taken.
        ++m_lineNumber;
        return line;
    }

    bool fail(const QString& what)
    {
        // Returns false so that callers can write return fail(...).
        m_error = QStringLiteral("line %1: %2").arg(m_lineNumber).arg(what);
        return false;
    }

    // "name<TAB>count"; the count of lines that follow.
    std::optional<std::size_t> sectionHeader(std::string_view name)
    {
        const std::optional<std::string_view> line = nextLine();
        if (!line) {
            fail(QStringLiteral("the atlas ends before its %1").arg(QLatin1String(name.data(), name.size())));
            return std::nullopt;
        }
        // The name must be followed directly by a tab, so "zonesX\t3" or a bare "zones" is
        // refused.
        const bool named = line->starts_with(name) && line->size() > name.size() && (*line)[name.size()] == '\t';
        // wholeNumber refuses signs here, so "-1" and "+3" fail, while a count of 0 is accepted
        // and gives an empty section.
        const std::optional<qint64> count = named ? wholeNumber(line->substr(name.size() + 1), false) : std::nullopt;
        // Caps the count at the largest qint32.
        if (!count || *count > std::numeric_limits<qint32>::max()) {
            fail(QStringLiteral("expected the %1").arg(QLatin1String(name.data(), name.size())));
            return std::nullopt;
        }
        return static_cast<std::size_t>(*count);
    }

    bool readTable(std::string_view name, std::vector<std::string_view>& rows)
    {
        const std::optional<std::size_t> count = sectionHeader(name);
        if (!count) {
            return false;
        }
        rows.reserve(*count);
        for (std::size_t i = 0; i < *count; ++i) {
            const std::optional<std::string_view> line = nextLine();
            if (!line) {
                return fail(
                    QStringLiteral("the atlas ends inside its %1").arg(QLatin1String(name.data(), name.size())));
            }
            // Zone, country and state rows are whole lines, kept as views without being split.
            rows.push_back(*line);
        }
        return true;
    }

    // A table row number as a place line gives it: less than `size`.
    static bool isRow(std::string_view field, std::size_t size)
    {
        const std::optional<qint64> row = wholeNumber(field, false);
        // Unsigned parsing refuses negatives, and the bound is exclusive: with 5 countries, row 5
        // fails and row 4 passes.
        return row && static_cast<quint64>(*row) < size;
    }

    static bool isCoordinate(std::string_view field, qint64 maximum)
    {
        const std::optional<qint64> value = wholeNumber(field, true);
        return value && *value >= -maximum && *value <= maximum;
    }

    bool readPlaces()
    {
        const std::optional<std::size_t> count = sectionHeader("places");
        if (!count) {
            return false;
        }
        // Field 1, the ASCII spelling, is not checked and may be anything, including empty.
        m_data.placeLines.reserve(*count);
        std::string_view field[placeFieldCount];
        for (std::size_t i = 0; i < *count; ++i) {
            const std::optional<std::string_view> line = nextLine();
            if (!line) {
                return fail(QStringLiteral("the atlas ends inside its places"));
            }
            if (!splitFields(*line, field)) {
                return fail(QStringLiteral("a place needs %1 fields").arg(placeFieldCount));
            }
            // State is optional, but when present it must be a valid state row; population only
            // has to be a non-negative whole number.
            if (field[0].empty() || (!field[2].empty() && !isRow(field[2], m_data.states.size()))
                || !isRow(field[3], m_data.countries.size()) || !isCoordinate(field[4], maximumLatitude)
                || !isCoordinate(field[5], maximumLongitude) || !wholeNumber(field[6], false)
                || !isRow(field[7], m_data.zones.size())) {
                return fail(QStringLiteral("a place's name, state, country, coordinates, population or zone is wrong"));
            }
            // Only the line's start is stored; place() and stateAndCountry re-split the line later
            // and read its numbers without checking them again.
            m_data.placeLines.push_back(m_lineOffset);
        }
        return true;
    }

    bool readKeys()
    {
        const std::optional<std::size_t> count = sectionHeader("keys");
        if (!count) {
            return false;
        }
        m_data.keys.reserve(*count);
        for (std::size_t i = 0; i < *count; ++i) {
            const std::optional<std::string_view> line = nextLine();
            if (!line) {
                return fail(QStringLiteral("the atlas ends inside its keys"));
            }
            std::string_view field[keyFieldCount]; // folded name, place row, other name or empty, mark
            // The limits come from Key's packed fields: the folded name must fit 16 bits and the
            // other name 15 bits, at most 32767 bytes. The row must be below the place count,
            // which is why places are read first.
            if (!splitFields(*line, field) || field[0].empty() || field[0].size() > std::numeric_limits<quint16>::max()
                || field[2].size() > Key::longestOtherName || !isRow(field[1], m_data.placeLines.size())) {
                return fail(
                    QStringLiteral("a key needs its text, the row of a place, an other name or none, and a mark"));
            }
            const bool usual = field[3] == "1";
            // The mark "1" needs a non-empty other name, and any mark other than "1" or empty is
            // refused.
            if (!(usual || field[3].empty()) || (usual && field[2].empty())) {
                return fail(QStringLiteral("a key's mark is 1 for a usual other name and empty otherwise"));
            }
            // The row was already checked by isRow, so dereferencing wholeNumber here is sound.
            // Data::key later reads the first `length` bytes of the line at the stored offset.
            m_data.keys.push_back({m_lineOffset, static_cast<quint32>(*wholeNumber(field[1], false)),
                                   static_cast<quint16>(field[0].size()), static_cast<quint16>(field[2].size()),
                                   static_cast<quint16>(usual)});
        }
        // The generator writes the keys in order; an atlas from elsewhere still matches, after a sort.
        const auto byKey = [this](const Key& a, const Key& b) {
            const std::string_view left = m_data.key(a);
            const std::string_view right = m_data.key(b);
            // string_view comparison of char compares bytes as unsigned values, giving byte order;
            // equal names are ordered by row, which is population rank.
            return left < right || (left == right && a.row < b.row);
        };
        // The is_sorted check costs one pass and spares a full sort on an atlas already in order.
        if (!std::is_sorted(m_data.keys.begin(), m_data.keys.end(), byKey)) {
            std::sort(m_data.keys.begin(), m_data.keys.end(), byKey);
        }
        return true;
    }

    PlaceAtlas::Data& m_data;
    std::string_view m_rest;
    quint32 m_lineOffset = 0;
    // Lines read so far, counting from 1; fail reports it as the line just read.
    int m_lineNumber = 0;
    QString m_error;
};

bool PlaceAtlas::load() const
{
    // call_once runs the body once even when several threads ask at the same time; later calls
    // only return the stored result.
    std::call_once(m_loadOnce, [this] {
        // Skips the file when an atlas is already in place.
        if (!m_data) {
            loadFile();
        }
        // Set with release ordering after m_data and m_error have been written.
        m_loaded.store(true, std::memory_order_release);
    });
    return m_error.isEmpty();
}

void PlaceAtlas::loadFile() const
{
    // The built-in atlas sits in a static library: naming its initialiser here links it in. It registers a pointer
    // and nothing more, however often it runs.
    Q_INIT_RESOURCE(atlas);
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        // An empty atlas stays in place after the error, so every later call finds it loaded with
        // no places.
        m_data = std::make_unique<Data>(); // no second try on every key the user types
        m_error = QStringLiteral("%1: %2").arg(m_fileName, file.errorString());
        return;
    }
    readFrom(&file);
}

bool PlaceAtlas::read(QIODevice* device)
{
    // The device's atlas stands in for the file: a later load() must not read the file over it.
    std::call_once(m_loadOnce, [this] { m_loaded.store(true, std::memory_order_release); });
    return readFrom(device);
}

bool PlaceAtlas::readFrom(QIODevice* device) const
{
    // Any earlier atlas is dropped first, so every early return leaves an empty, non-null Data.
    m_data = std::make_unique<Data>();
    m_error.clear();
    // Covers both a null device and one not opened for reading.
    if (!device || !device->isReadable()) {
        m_error = QStringLiteral("the atlas cannot be read");
        return false;
    }
    const QByteArray compressed = device->readAll();
    // qUncompress takes the size in front at its word and reserves it; a damaged size must not reserve gigabytes.
    const quint64 claimedSize = compressed.size() < 4 ? 0 : qFromBigEndian<quint32>(compressed.constData());
    if (claimedSize == 0 || claimedSize > maximumTextBytes) {
        m_error = QStringLiteral("the atlas is not compressed data, or is damaged");
        return false;
    }
    m_data->text = qUncompress(compressed);
    // The claimed size is above 0, so empty text here can only mean qUncompress failed.
    if (m_data->text.isEmpty()) {
        m_error = QStringLiteral("the atlas is not compressed data, or is damaged");
        return false;
    }
    m_error = Data::Parser(*m_data).parse();
    if (!m_error.isEmpty()) {
        // Throws away the views and keys the parser filled before it stopped.
        m_data = std::make_unique<Data>();
        return false;
    }
    // Needs the state and country tables in place; Qualifiers later indexes the folded names the
    // same way as those tables.
    m_data->foldStatesAndCountries();
    return true;
}

QString PlaceAtlas::errorString() const
{
    return m_error;
}

qsizetype PlaceAtlas::placeCount() const
{
    // The first call to placeCount triggers the load; after a failed load the count is 0.
    load();
    return static_cast<qsizetype>(m_data->placeLines.size());
}

Place PlaceAtlas::place(qsizetype row) const
{
    // Rows are place ranks from 0, so the bound is exclusive.
    if (row < 0 || row >= placeCount()) {
        return {};
    }
    std::string_view field[placeFieldCount];
    // The return value is ignored because readPlaces refused every line that would fail here.
    splitFields(m_data->placeLine(row), field); // checked when the atlas was read
    Place place;
    place.city = fromUtf8(field[0]);
    place.asciiName = fromUtf8(field[1]);
    if (!field[2].empty()) {
        place.state = fromUtf8(m_data->states[static_cast<std::size_t>(*wholeNumber(field[2], false))]);
    }
    place.country = fromUtf8(m_data->countries[static_cast<std::size_t>(*wholeNumber(field[3], false))]);
    // Coordinates are stored in 1e-5 degrees, so "2876000" becomes 28.76.
    place.latitude = static_cast<double>(*wholeNumber(field[4], true)) / 1e5;
    place.longitude = static_cast<double>(*wholeNumber(field[5], true)) / 1e5;
    place.population = *wholeNumber(field[6], false);
    const std::string_view zone = m_data->zones[static_cast<std::size_t>(*wholeNumber(field[7], false))];
    place.zoneId = QByteArray(zone.data(), static_cast<qsizetype>(zone.size()));
    return place;
}
