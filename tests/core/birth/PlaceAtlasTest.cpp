/*
 * Exercises the place atlas and the zone-on-date lookup with Qt Test. Most cases query the
 * built-in atlas held by the fixture through matching, matchingRows, place and offerTexts. They
 * check the results against the folding rules of foldForMatching, through helpers that restate the
 * matcher's prefix rule and ranking order. Reading cases build a small atlas in the tab-separated
 * line format, compress it, and feed it through a QBuffer or a temporary file to see what read
 * accepts and refuses. The last cases call zoneOnDate for offsets under historic rules and around
 * clock changes.
 */
#include "core/birth/PlaceAtlas.h"

#include "core/birth/ZoneOnDate.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <cmath>

// Registers the enum with Qt's meta-type system so it can be a QTest data column and be fetched
// with QFETCH in zoneOffsetOnALocalDate.
Q_DECLARE_METATYPE(LocalTimeKind)

namespace {

// A small atlas in the generator's format: three places, keys in byte order, three of them other names, two of
// those usual names.
QStringList smallAtlasLines()
{
    // Sections come in a fixed order, each headed by its name and line count; the header carries
    // format number 3, and the zone, country and state tables are referred to by index. A place
    // line holds name, ASCII spelling, state, country, latitude and longitude in
    // hundred-thousandths of a degree, population and zone; the state may be empty, as for Punta.
    // A key line holds the folded key, the place row, the other name if the key is one, and 1 for
    // a usual name. refusesDamagedAtlas_data replaces lines by their index here, so reordering
    // shifts those cases.
    return {
        QStringLiteral("ondara-atlas\t3\tthree places"),
        QStringLiteral("zones\t2"),
        QStringLiteral("Asia/Kolkata"),
        QStringLiteral("Europe/Berlin"),
        QStringLiteral("countries\t2"),
        QStringLiteral("Germany"),
        QStringLiteral("India"),
        QStringLiteral("states\t2"),
        QStringLiteral("Maharashtra"),
        QStringLiteral("North Rhine-Westphalia"),
        QStringLiteral("places\t3"),
        QStringLiteral("Köln\tKoeln\t1\t0\t5093333\t695000\t1075935\t1"),
        QStringLiteral("Pune\t\t0\t1\t1851957\t7385535\t3124458\t0"),
        QStringLiteral("Punta\t\t\t1\t-100\t200\t0\t0"),
        QStringLiteral("keys\t7"),
        QStringLiteral("cologne\t0\tCologne\t1"),
        QStringLiteral("koeln\t0\t\t"),
        QStringLiteral("koln\t0\t\t"),
        QStringLiteral("poona\t1\tPoona\t1"),
        QStringLiteral("puna\t1\tPuna\t"),
        QStringLiteral("pune\t1\t\t"),
        QStringLiteral("punta\t2\t\t"),
    };
}

// Joins the lines with a trailing newline and compresses them as the atlas file is stored;
// qCompress puts the uncompressed size in the first four bytes, which refusesDamagedAtlas_data
// overwrites to fake a bad size.
QByteArray compressedAtlas(const QStringList& lines)
{
    return qCompress(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
}

// Feeds the bytes to read through an in-memory device, so a case needs no file; the result is
// read's own success flag.
bool readInto(PlaceAtlas& atlas, const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return atlas.read(&buffer);
}

// Reduces finds to their city names in order, so one QStringList comparison checks both membership
// and ranking.
QStringList cities(const QList<Place>& places)
{
    QStringList names;
    for (const Place& place : places) {
        names.append(place.city);
    }
    return names;
}

// Restates the matcher's prefix rule: a place qualifies when the folded text begins its folded own
// name, its ASCII spelling or the other name that found it. For typed koeln, Köln folds to koln
// and fails, but its ASCII spelling Koeln passes.
bool startsWithFolded(const Place& place, const QString& foldedTyped)
{
    return PlaceAtlas::foldForMatching(place.city).startsWith(foldedTyped)
        || (!place.asciiName.isEmpty() && PlaceAtlas::foldForMatching(place.asciiName).startsWith(foldedTyped))
        || (!place.matchedName.isEmpty() && PlaceAtlas::foldForMatching(place.matchedName).startsWith(foldedTyped));
}

// Whether the name that found the place equals the typed text, as the matcher compares them.
bool equalsFolded(const Place& place, const QString& foldedTyped)
{
    // When another name found the place, only that name is compared: typed kochi equals for Cochin
    // found as Kochi, while Cochin's own name plays no part.
    if (!place.matchedName.isEmpty()) {
        return PlaceAtlas::foldForMatching(place.matchedName) == foldedTyped;
    }
    return PlaceAtlas::foldForMatching(place.city) == foldedTyped
        || (!place.asciiName.isEmpty() && PlaceAtlas::foldForMatching(place.asciiName) == foldedTyped);
}

// The matcher's order: places whose name equals the text first, then the rest; larger first within each.
std::pair<bool, qint64> rankOf(const Place& place, const QString& foldedTyped)
{
    // Pairs compare lexicographically: false sorts before true, so exact names lead, and the
    // negated population then puts larger places first. For typed man, a town named Man ranks
    // {false, -pop} ahead of any longer name beginning with man, whatever the populations.
    return {!equalsFolded(place, foldedTyped), -place.population};
}

} // namespace

// Qt Test runs each private slot as a test function, calling its _data companion first for the
// rows; one object serves all of them, so m_atlas and m_atlasText carry over from one function to
// the next.
class PlaceAtlasTest : public QObject
{
    Q_OBJECT

private slots:
    void holdsNamedPlaces_data();
    void holdsNamedPlaces();
    void foldingDropsCaseAccentsAndPunctuation_data();
    void foldingDropsCaseAccentsAndPunctuation();
    void matchesTheStartOfNamesIgnoringCaseAndAccents_data();
    void matchesTheStartOfNamesIgnoringCaseAndAccents();
    void offersThePlaceMeantFirst_data();
    void offersThePlaceMeantFirst();
    void placesThatReadAlikeAreToldApart();
    void findsTheMostPopulousFirstAndEachPlaceOnce_data();
    void findsTheMostPopulousFirstAndEachPlaceOnce();
    void blankTextOrNoRoomFindsNothing_data();
    void blankTextOrNoRoomFindsNothing();
    void everyNameFindsItsPlace();
    void everyZoneIsKnownToTheMachine();
    void marksTheUsualNames_data();
    void marksTheUsualNames();
    void readsTheFileOnFirstUseOnly();
    void readsAtlasWithKeysOutOfOrder();
    void refusesDamagedAtlas_data();
    void refusesDamagedAtlas();
    void missingFileLeavesAnEmptyAtlas();
    void zoneOffsetOnALocalDate_data();
    void zoneOffsetOnALocalDate();
    void zoneOnDateRefusesWhatItCannotKnow();

private:
    PlaceAtlas m_atlas; // the built-in atlas, read once for the whole fixture
    QByteArray m_atlasText; // the built-in atlas file uncompressed, once a test needs it
};

// Coordinates need only agree within 0.05 degrees, so the atlas's digits need not equal the
// published ones.
void PlaceAtlasTest::holdsNamedPlaces_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("displayText");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QByteArray>("zoneId");

    // Published coordinates of the city centres, to a few hundredths of a degree.
    QTest::newRow("Madrid") << "Madrid"
                            << "Madrid, Madrid, Spain" << 40.42 << -3.70 << QByteArray("Europe/Madrid");
    QTest::newRow("Pune") << "Pune"
                          << "Pune, Maharashtra, India" << 18.52 << 73.86 << QByteArray("Asia/Kolkata");
    QTest::newRow("São Paulo") << "São Paulo"
                               << "São Paulo, São Paulo, Brazil" << -23.55 << -46.63 << QByteArray("America/Sao_Paulo");
    QTest::newRow("Kathmandu") << "Kathmandu"
                               << "Kathmandu, Bagmati Province, Nepal" << 27.70 << 85.32
                               << QByteArray("Asia/Kathmandu");
    QTest::newRow("Kolkata") << "Kolkata"
                             << "Kolkata, West Bengal, India" << 22.57 << 88.36 << QByteArray("Asia/Kolkata");
    QTest::newRow("London") << "London"
                            << "London, England, United Kingdom" << 51.51 << -0.13 << QByteArray("Europe/London");
    QTest::newRow("Apia") << "Apia"
                          << "Apia, Tuamasaga, Samoa" << -13.83 << -171.77 << QByteArray("Pacific/Apia");
}

void PlaceAtlasTest::holdsNamedPlaces()
{
    QFETCH(QString, typed);
    QFETCH(QString, displayText);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QByteArray, zoneId);

    // Uses matching's default limit; on an empty result the atlas's error text is printed, which
    // shows a failed load of the built-in file.
    const QList<Place> found = m_atlas.matching(typed);
    QVERIFY2(!found.isEmpty(), qPrintable(m_atlas.errorString()));
    const Place& place = found.first(); // the largest of that name
    QCOMPARE(place.displayText(), displayText);
    QVERIFY2(std::abs(place.latitude - latitude) < 0.05, qPrintable(QString::number(place.latitude)));
    QVERIFY2(std::abs(place.longitude - longitude) < 0.05, qPrintable(QString::number(place.longitude)));
    QCOMPARE(place.zoneId, zoneId);
    // A population above 1000 confirms that field was read and not left at zero.
    QVERIFY(place.population > 1000);
}

// Each row isolates one folding rule: case and decomposable accents go, letters without a
// decomposition such as Ł are only lowercased, hyphens become blanks, apostrophes and dots vanish
// without leaving a blank, runs of blanks shrink to one, and blanks at either end are dropped. The
// second row writes u plus a combining diaeresis to show it folds like the precomposed letter.
void PlaceAtlasTest::foldingDropsCaseAccentsAndPunctuation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");

    QTest::newRow("accents and capitals") << "São PAULO"
                                          << "sao paulo";
    QTest::newRow("precomposed and combining accents agree") << "Zu\u0308rich"
                                                             << "zurich";
    QTest::newRow("letters that do not decompose stay") << "Łódź"
                                                        << "łodz";
    QTest::newRow("hyphen is a blank") << "Saint-Étienne"
                                       << "saint etienne";
    QTest::newRow("apostrophes go") << "N’Djamena d'Or"
                                    << "ndjamena dor";
    QTest::newRow("dots go") << "St. Louis"
                             << "st louis";
    QTest::newRow("runs of blanks become one") << "New  -  York"
                                               << "new york";
    QTest::newRow("no blank in front") << "  pune"
                                       << "pune";
    QTest::newRow("blanks around a name go") << "  san  "
                                             << "san";
}

void PlaceAtlasTest::foldingDropsCaseAccentsAndPunctuation()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    // foldForMatching is static, so these rows need no loaded atlas.
    QCOMPARE(PlaceAtlas::foldForMatching(text), folded);
}

// Each row names a city that must be among the finds or one that must not; an empty column skips
// that check, and every find must also pass startsWithFolded.
void PlaceAtlasTest::matchesTheStartOfNamesIgnoringCaseAndAccents_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("city"); // among the finds; empty: no find may be this city
    QTest::addColumn<QString>("notCity");

    QTest::newRow("without accents") << "sao paulo"
                                     << "São Paulo"
                                     << "";
    QTest::newRow("capitals, part of the name") << "SÃO PAU"
                                                << "São Paulo"
                                                << "";
    QTest::newRow("ASCII spelling of a letter that does not decompose") << "lodz"
                                                                        << "Łódź"
                                                                        << "";
    // koeln folds to itself while Köln folds to koln, so this row passes only through the stored
    // ASCII spelling.
    QTest::newRow("ASCII spelling with a different letter count") << "koeln"
                                                                  << "Köln"
                                                                  << "";
    QTest::newRow("the name itself") << "köln"
                                     << "Köln"
                                     << "";
    QTest::newRow("hyphen typed as a blank") << "saint etienne"
                                             << "Saint-Étienne"
                                             << "";
    QTest::newRow("the middle of a name does not match") << "paulo"
                                                         << ""
                                                         << "São Paulo";
    // Folding trims the trailing blank, so the text acts as sanaa.
    QTest::newRow("a blank at the end is no part of the name") << "sanaa "
                                                               << "Sanaa"
                                                               << "";
}

void PlaceAtlasTest::matchesTheStartOfNamesIgnoringCaseAndAccents()
{
    QFETCH(QString, typed);
    QFETCH(QString, city);
    QFETCH(QString, notCity);

    const QList<Place> found = m_atlas.matching(typed);
    QVERIFY2(!found.isEmpty(), qPrintable(m_atlas.errorString()));
    // Folded once here as the matcher folds it, so every find is checked against the same string.
    const QString foldedTyped = PlaceAtlas::foldForMatching(typed);
    for (const Place& place : found) {
        QVERIFY2(startsWithFolded(place, foldedTyped), qPrintable(place.displayText()));
    }
    const QStringList names = cities(found);
    if (!city.isEmpty()) {
        QVERIFY2(names.contains(city), qPrintable(names.join(QStringLiteral("; "))));
    }
    if (!notCity.isEmpty()) {
        QVERIFY2(!names.contains(notCity), qPrintable(names.join(QStringLiteral("; "))));
    }
}

// The expected first offer shows the other name in parentheses when that name found the place, and
// none when the own name or ASCII spelling did, as the Mumb and Zurich rows show.
void PlaceAtlasTest::offersThePlaceMeantFirst_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("first");

    // Former names, official names the data lags behind, English names of foreign cities, and short names that
    // many longer ones begin with.
    QTest::newRow("a former name") << "Bombay"
                                   << "Mumbai (Bombay), Maharashtra, India";
    QTest::newRow("a former name shared by a small town") << "Calcutta"
                                                          << "Kolkata (Calcutta), West Bengal, India";
    QTest::newRow("another, lower case") << "madras"
                                         << "Chennai (Madras), Tamil Nadu, India";
    QTest::newRow("an old spelling") << "Benares"
                                     << "Varanasi (Benares), Uttar Pradesh, India";
    QTest::newRow("an English name") << "Peking"
                                     << "Beijing (Peking), Beijing, China";
    QTest::newRow("an English name that a small town bears") << "Canton"
                                                             << "Guangzhou (Canton), Guangdong, China";
    QTest::newRow("an English name of a German city") << "Cologne"
                                                      << "Köln (Cologne), North Rhine-Westphalia, Germany";
    QTest::newRow("an English name of a Swiss city") << "Geneva"
                                                     << "Genève (Geneva), Geneva, Switzerland";
    QTest::newRow("the official name") << "Gurugram"
                                       << "Gurgaon (Gurugram), Haryana, India";
    QTest::newRow("the ASCII spelling") << "Zurich"
                                        << "Zürich, Zurich, Switzerland";
    // Both Cochin, through its other name, and a smaller place of its own name equal kochi, so
    // population decides between them.
    QTest::newRow("a larger city's other name before a smaller one's own") << "Kochi"
                                                                           << "Cochin (Kochi), Kerala, India";
    // man equals a whole name, so that place leads every longer name beginning with man, whatever
    // their population.
    QTest::newRow("a whole short name before longer ones") << "Man"
                                                           << "Man, Montagnes, Ivory Coast";
    QTest::newRow("two letters, a whole name") << "Ho"
                                               << "Ho, Volta, Ghana";
    QTest::newRow("the start of an other name") << "Saig"
                                                << "Ho Chi Minh City (Saigon), Ho Chi Minh, Vietnam";
    QTest::newRow("the own name wins over an other name") << "Mumb"
                                                          << "Mumbai, Maharashtra, India";
}

void PlaceAtlasTest::offersThePlaceMeantFirst()
{
    QFETCH(QString, typed);
    QFETCH(QString, first);
    const QList<Place> found = m_atlas.matching(typed);
    QVERIFY2(!found.isEmpty(), qPrintable(m_atlas.errorString()));
    QCOMPARE(found.first().displayText(), first);
}

void PlaceAtlasTest::placesThatReadAlikeAreToldApart()
{
    // Two towns of one name in one state: the offered texts add their coordinates, and only to those.
    const QList<Place> found = m_atlas.matching(u"Madridejos");
    // offerTexts turns the finds into the strings offered to the user, one per find.
    const QStringList texts = PlaceAtlas::offerTexts(found);
    QCOMPARE(texts.size(), found.size());
    // Building a set drops duplicates, so equal sizes mean no two offers read alike.
    QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), texts.size());
    QVERIFY2(texts.contains(QStringLiteral("Madridejos, Castille-La Mancha, Spain")), qPrintable(texts.join(u'|')));
    const QStringList philippine = texts.filter(QStringLiteral("Philippines"));
    QCOMPARE(philippine.size(), 2);
    for (const QString& text : philippine) {
        // Each Philippine twin is expected to show a north latitude and a longitude of 123 point
        // something degrees; the Spanish town has no twin in its state and keeps the plain text.
        QVERIFY2(text.contains(QStringLiteral("° N, 123.")), qPrintable(text));
    }
}

// Limits below, at and above the number of matches; ko reaches some places through both their own
// name and their ASCII spelling, and each must still appear once.
void PlaceAtlasTest::findsTheMostPopulousFirstAndEachPlaceOnce_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("limit");

    QTest::newRow("two letters") << "pu" << 12;
    QTest::newRow("one letter, many places") << "s" << 12;
    QTest::newRow("names found twice through their ASCII spelling") << "ko" << 40;
    QTest::newRow("fewer places than the limit") << "kathmandu" << 12;
    QTest::newRow("a limit of one") << "lon" << 1;
    QTest::newRow("whole names and longer ones") << "man" << 30;
    QTest::newRow("found through other names") << "bomba" << 12;
}

void PlaceAtlasTest::findsTheMostPopulousFirstAndEachPlaceOnce()
{
    QFETCH(QString, typed);
    QFETCH(int, limit);

    // A limit of -1 is relied on to return every matching row; that count is the total the limited
    // result is measured against, so with 3 matches and limit 12, found must hold 3.
    const QList<qsizetype> all = m_atlas.matchingRows(typed, -1);
    const QList<Place> found = m_atlas.matching(typed, limit);
    QCOMPARE(found.size(), std::min<qsizetype>(limit, all.size()));

    const QString folded = PlaceAtlas::foldForMatching(typed);
    QSet<QString> seen;
    for (qsizetype i = 0; i < found.size(); ++i) {
        // City and latitude together identify a place here; a repeated key means one place came
        // back twice.
        const QString where = found[i].city + QString::number(found[i].latitude);
        QVERIFY2(!seen.contains(where), qPrintable(where));
        seen.insert(where);
        QVERIFY2(startsWithFolded(found[i], folded), qPrintable(found[i].displayText()));
        if (i > 0) {
            // Neighbours must be in rank order; the <= lets ties, such as two exact names of equal
            // population, stand in either order.
            QVERIFY2(rankOf(found[i - 1], folded) <= rankOf(found[i], folded), qPrintable(found[i].displayText()));
        }
    }
    // Nothing left out ranks before the last place found.
    const QList<Place> everything = m_atlas.matching(typed, static_cast<int>(all.size()));
    QCOMPARE(everything.size(), all.size());
    for (const Place& place : everything) {
        if (!seen.contains(place.city + QString::number(place.latitude))) {
            QVERIFY2(rankOf(found.last(), folded) <= rankOf(place, folded), qPrintable(place.displayText()));
        }
    }
}

// Text that folds to nothing, and limits of zero or below, must each return no place.
void PlaceAtlasTest::blankTextOrNoRoomFindsNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("limit");

    QTest::newRow("empty") << "" << 12;
    QTest::newRow("blanks") << "   " << 12;
    QTest::newRow("punctuation only") << "'." << 12;
    QTest::newRow("no room") << "pune" << 0;
    QTest::newRow("a negative limit") << "pune" << -5;
}

void PlaceAtlasTest::blankTextOrNoRoomFindsNothing()
{
    QFETCH(QString, typed);
    QFETCH(int, limit);
    // The atlas must hold places, so an empty result is due to the text or limit, not to a failed
    // load.
    QVERIFY(m_atlas.placeCount() > 0);
    QVERIFY(m_atlas.matching(typed, limit).isEmpty());
}

void PlaceAtlasTest::everyNameFindsItsPlace()
{
    // The generator folds the names it writes as keys; typed text is folded here. Should the two ever differ, a
    // place would not be found by its own name.
    QVERIFY(m_atlas.placeCount() > 100000);
    for (qsizetype row = 0; row < m_atlas.placeCount(); ++row) {
        const Place place = m_atlas.place(row);
        // Row numbers, not Places, are compared, so two places sharing a name each need their own
        // row found.
        QVERIFY2(m_atlas.matchingRows(place.city, -1).contains(row), qPrintable(place.displayText()));
        if (!place.asciiName.isEmpty()) {
            QVERIFY2(m_atlas.matchingRows(place.asciiName, -1).contains(row), qPrintable(place.asciiName));
        }
    }
}

void PlaceAtlasTest::everyZoneIsKnownToTheMachine()
{
    // Distinct zone ids are gathered first so each is checked once against the system's time-zone
    // data, where QTimeZone marks an unknown id invalid; more than 300 zones keeps the check from
    // passing on a sparse atlas.
    QSet<QByteArray> zones;
    for (qsizetype row = 0; row < m_atlas.placeCount(); ++row) {
        zones.insert(m_atlas.place(row).zoneId);
    }
    QVERIFY(zones.size() > 300);
    for (const QByteArray& zone : std::as_const(zones)) {
        QVERIFY2(QTimeZone(zone).isValid(), zone.constData());
    }
}

// Each key line of the built-in file is checked for its other name and mark: the usual spelling
// ends in 1, the variant in an empty field. Row names join city and key, so they stay unique where
// one city has several keys.
void PlaceAtlasTest::marksTheUsualNames_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("otherName");
    QTest::addColumn<bool>("usual");

    // Former names still in use, English names and official names, each beside a spelling of the same name from
    // another language that GeoNames lists too.
    const auto row = [](const char* key, const char* city, const char* otherName, bool usual) {
        QTest::addRow("%s, %s", city, key)
            << QString::fromUtf8(key) << QString::fromUtf8(city) << QString::fromUtf8(otherName) << usual;
    };
    row("bangalore", "Bengaluru", "Bangalore", true);
    row("bangalor", "Bengaluru", "Bangalor", false);
    row("bombay", "Mumbai", "Bombay", true);
    row("bombai", "Mumbai", "Bombai", false);
    row("madras", "Chennai", "Madras", true);
    row("chenaj", "Chennai", "Chenaj", false);
    row("calcutta", "Kolkata", "Calcutta", true);
    row("calcuta", "Kolkata", "Calcuta", false);
    row("poona", "Pune", "Poona", true);
    row("puna", "Pune", "Puna", false);
    row("benares", "Varanasi", "Benares", true);
    row("banares", "Varanasi", "Banares", false);
    row("kochi", "Cochin", "Kochi", true);
    row("gurugram", "Gurgaon", "Gurugram", true);
    row("dacca", "Dhaka", "Dacca", true);
    row("daca", "Dhaka", "Daca", false);
    row("rangoon", "Yangon", "Rangoon", true);
    row("rangon", "Yangon", "Rangon", false);
    row("peking", "Beijing", "Peking", true);
    row("pekin", "Beijing", "Pekin", false);
    row("canton", "Guangzhou", "Canton", true);
    row("kanton", "Guangzhou", "Kanton", false);
    row("saigon", "Ho Chi Minh City", "Saigon", true);
    row("leningrad", "Saint Petersburg", "Leningrad", true);
    // The hyphen folds to a blank, so the key reads alma ata while the stored other name keeps the
    // hyphen.
    row("alma ata", "Almaty", "Alma-Ata", true); // spelled as the table gives it, not "Alma Ata"
    row("cologne", "Köln", "Cologne", true);
    row("cologna", "Köln", "Cologna", false);
    row("munchen", "Munich", "München", true); // GeoNames lists only "Munchen"
}

void PlaceAtlasTest::marksTheUsualNames()
{
    QFETCH(QString, key);
    QFETCH(QString, city);
    QFETCH(QString, otherName);
    QFETCH(bool, usual);

    // A Place carries no mark, so this reads the file itself.
    QVERIFY2(m_atlas.load(), qPrintable(m_atlas.errorString()));
    // The decompressed text stays in the fixture, so only the first data row reads the file; the
    // header check confirms the built-in file is in format 3.
    if (m_atlasText.isEmpty()) {
        QFile file(PlaceAtlas::builtInFileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_atlasText = qUncompress(file.readAll());
        QVERIFY(m_atlasText.startsWith("ondara-atlas\t3\t"));
    }
    // The leading newline anchors the search to a line start and the trailing tab to a whole key,
    // so a longer key that begins with this one does not match.
    const QByteArray start = '\n' + key.toUtf8() + '\t';
    QStringList lines; // the key lines of `key` for places named `city`
    for (qsizetype at = m_atlasText.indexOf(start); at >= 0; at = m_atlasText.indexOf(start, at + 1)) {
        const qsizetype end = m_atlasText.indexOf('\n', at + 1);
        // Cuts out the line without its newline and splits it into key, place row, other name and
        // mark.
        const QStringList field = QString::fromUtf8(m_atlasText.mid(at + 1, end - at - 1)).split(u'\t');
        QCOMPARE(field.size(), 4);
        // Several places may share a key, so only key lines pointing at a place of the expected
        // city are kept.
        if (m_atlas.place(field[1].toLongLong()).city == city) {
            lines.append(field.mid(2).join(u'\t'));
        }
    }
    // Exactly one such line must exist, its last two fields reading, for example, Bombay then 1
    // for a usual name or Bombai then empty for a variant.
    QCOMPARE(lines, QStringList {otherName + (usual ? QStringLiteral("\t1") : QStringLiteral("\t"))});
}

void PlaceAtlasTest::readsTheFileOnFirstUseOnly()
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("places.tsv.z"));
    PlaceAtlas atlas(fileName); // the file does not exist yet: making the atlas must not look for it

    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file appears only after the atlas is constructed; a read at construction would have
    // found nothing.
    file.write(compressedAtlas(smallAtlasLines()));
    file.close();

    // Neither Pune nor Punta equals pun, so population orders them: 3124458 before 0.
    QCOMPARE(cities(atlas.matching(u"pun")), QStringList({QStringLiteral("Pune"), QStringLiteral("Punta")}));
    // Removing the file before the next query shows the rows from the first read are kept, not
    // read again.
    QVERIFY(QFile::remove(fileName));
    QCOMPARE(cities(atlas.matching(u"koeln")), QStringList {QStringLiteral("Köln")}); // read once, kept
}

void PlaceAtlasTest::readsAtlasWithKeysOutOfOrder()
{
    QStringList lines = smallAtlasLines();
    // Reverses the seven key lines, so keys arrive in descending byte order, which read must still
    // accept.
    std::reverse(lines.end() - 7, lines.end());
    // This name is never opened; read takes the buffer directly.
    PlaceAtlas atlas(QStringLiteral("unused"));
    QVERIFY2(readInto(atlas, compressedAtlas(lines)), qPrintable(atlas.errorString()));

    const QList<Place> found = atlas.matching(u"PUN");
    QCOMPARE(cities(found), QStringList({QStringLiteral("Pune"), QStringLiteral("Punta")}));
    QCOMPARE(found[0].displayText(), QStringLiteral("Pune, Maharashtra, India"));
    // The stored 1851957 divided by 100000 gives 18.51957; Punta's -100 gives -0.001.
    QCOMPARE(found[0].latitude, 18.51957);
    QCOMPARE(found[0].longitude, 73.85535);
    QCOMPARE(found[0].population, Q_INT64_C(3124458));
    QCOMPARE(found[0].zoneId, QByteArray("Asia/Kolkata"));
    // Punta has no state, so its text leaves that part out.
    QCOMPARE(found[1].displayText(), QStringLiteral("Punta, India"));
    QCOMPARE(found[1].latitude, -0.001);
    QCOMPARE(cities(atlas.matching(u"koln")), QStringList {QStringLiteral("Köln")});
    // colog only begins the key cologne, which carries Cologne as its other name, so that name
    // shows in parentheses.
    QCOMPARE(atlas.matching(u"colog").value(0).displayText(),
             QStringLiteral("Köln (Cologne), North Rhine-Westphalia, Germany"));
    QCOMPARE(atlas.matching(u"poo").value(0).displayText(), QStringLiteral("Pune (Poona), Maharashtra, India"));
    // Puna's key has no usual mark, yet the name still appears in parentheses because it found the
    // place.
    QCOMPARE(atlas.matching(u"puna").value(0).displayText(), QStringLiteral("Pune (Puna), Maharashtra, India"));
}

void PlaceAtlasTest::refusesDamagedAtlas_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("inflateWarns"); // zlib's complaint, which qUncompress passes on as a warning

    // Rebuilds the small atlas with one line replaced, counted from the header at index 0: 12 is
    // Pune's place line, 14 the keys header, 18 to 20 the poona, puna and pune keys.
    const auto changed = [](int line, const QString& text) {
        QStringList lines = smallAtlasLines();
        lines[line] = text;
        return compressedAtlas(lines);
    };
    const QByteArray good = compressedAtlas(smallAtlasLines());
    QByteArray sizeTooLarge = good;
    // Setting the top byte of the size prefix declares an uncompressed size far beyond any real
    // atlas.
    sizeTooLarge[0] = '\x7f';

    QTest::newRow("not compressed") << smallAtlasLines().join(QLatin1Char('\n')).toUtf8() << false;
    QTest::newRow("cut short") << good.left(good.size() / 2) << true;
    QTest::newRow("a size in front no atlas has") << sizeTooLarge << false;
    QTest::newRow("another format") << changed(0, QStringLiteral("ondara-atlas\t1")) << false;
    // Keeping the first 14 lines drops the keys section along with its header.
    QTest::newRow("a section missing") << compressedAtlas(smallAtlasLines().mid(0, 14)) << false;
    // Eight key lines announced while seven follow.
    QTest::newRow("more lines announced than given") << changed(14, QStringLiteral("keys\t8")) << false;
    QTest::newRow("text after the keys") << compressedAtlas(smallAtlasLines() << QStringLiteral("extra\t0")) << false;
    QTest::newRow("a place field short") << changed(12, QStringLiteral("Pune\t\t0\t1\t1851957\t7385535\t3124458"))
                                         << false;
    QTest::newRow("a place field too many")
        << changed(12, QStringLiteral("Pune\t\t0\t1\t1851957\t7385535\t1\t0\t0")) << false;
    QTest::newRow("a state beyond the table")
        << changed(12, QStringLiteral("Pune\t\t2\t1\t1851957\t7385535\t1\t0")) << false;
    QTest::newRow("a latitude beyond the pole")
        << changed(12, QStringLiteral("Pune\t\t0\t1\t9000001\t0\t1\t0")) << false;
    QTest::newRow("a population not a number")
        << changed(12, QStringLiteral("Pune\t\t0\t1\t1851957\t7385535\tmany\t0")) << false;
    // Place row 3 with three places, whose rows run 0 to 2.
    QTest::newRow("a key for a place beyond the list") << changed(20, QStringLiteral("pune\t3\t\t")) << false;
    QTest::newRow("a key without a place") << changed(20, QStringLiteral("pune")) << false;
    QTest::newRow("a key without its other name's field") << changed(20, QStringLiteral("pune\t1")) << false;
    // The mark field must be present even when empty: a key line of three fields is refused.
    QTest::newRow("a key without its mark, as the older format wrote it")
        << changed(20, QStringLiteral("pune\t1\t")) << false;
    QTest::newRow("a key with a field too many") << changed(18, QStringLiteral("poona\t1\tPoona\t1\tx")) << false;
    QTest::newRow("a mark other than 1") << changed(18, QStringLiteral("poona\t1\tPoona\tyes")) << false;
    // Only 1 or an empty field counts as a mark; 0 is refused too.
    QTest::newRow("a mark of 0") << changed(19, QStringLiteral("puna\t1\tPuna\t0")) << false;
    QTest::newRow("a mark with a blank after it") << changed(18, QStringLiteral("poona\t1\tPoona\t1 ")) << false;
    // A mark is refused on a key that carries no other name.
    QTest::newRow("a marked own name") << changed(20, QStringLiteral("pune\t1\t\t1")) << false;
}

void PlaceAtlasTest::refusesDamagedAtlas()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, inflateWarns);

    // Declaring the warning keeps it out of the log as expected output, and the case fails if it
    // is declared but never emitted.
    if (inflateWarns) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^qUncompress")));
    }
    PlaceAtlas atlas(QStringLiteral("unused"));
    QVERIFY(!readInto(atlas, bytes));
    QVERIFY(!atlas.errorString().isEmpty());
    // A refused read must leave no places behind, not even those read before the fault.
    QCOMPARE(atlas.placeCount(), 0);
    QVERIFY(atlas.matching(u"pun").isEmpty());
}

void PlaceAtlasTest::missingFileLeavesAnEmptyAtlas()
{
    // A path under a folder that does not exist, so opening fails.
    const QString fileName = QStringLiteral("/nonexistent/places.tsv.z");
    PlaceAtlas atlas(fileName);
    // matching on an unreadable file yields nothing rather than raising an error.
    QVERIFY(atlas.matching(u"pune").isEmpty());
    QVERIFY(!atlas.load());
    // The error text names the path that was tried.
    QVERIFY2(atlas.errorString().contains(fileName), qPrintable(atlas.errorString()));
}

void PlaceAtlasTest::zoneOffsetOnALocalDate_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("offsetMinutes");
    QTest::addColumn<int>("standardMinutes");
    QTest::addColumn<bool>("daylightSaving");
    QTest::addColumn<LocalTimeKind>("kind");

    const auto row = [](const char* name, const char* zone, QDate date, QTime time, int offset, int standard,
                        bool daylight, LocalTimeKind kind = LocalTimeKind::Unique) {
        QTest::newRow(name) << QByteArray(zone) << date << time << offset << standard << daylight << kind;
    };
    // History from the tz database: war time in India, British double summer time, Nepal's change of 1986.
    row("Kolkata in war time", "Asia/Kolkata", {1943, 6, 15}, {12, 0}, 390, 330, true);
    row("Kolkata today", "Asia/Kolkata", {2020, 6, 15}, {12, 0}, 330, 330, false);
    // 120 against a standard of 0: two hours of summer time.
    row("London, double summer time", "Europe/London", {1944, 6, 15}, {12, 0}, 120, 0, true);
    row("London in winter", "Europe/London", {2021, 1, 15}, {12, 0}, 0, 0, false);
    row("London in summer", "Europe/London", {2021, 7, 15}, {12, 0}, 60, 0, true);
    row("Kathmandu", "Asia/Kathmandu", {2000, 1, 1}, {6, 0}, 345, 345, false);
    row("Kathmandu before 1986", "Asia/Kathmandu", {1980, 1, 1}, {6, 0}, 330, 330, false);
    // 840 minutes is UTC+14, 60 above the standard 780.
    row("Apia after the date line moved", "Pacific/Apia", {2015, 3, 1}, {12, 0}, 840, 780, true);
    // Clock changes: the offset in force before the change.
    row("New York, hour repeated", "America/New_York", {2021, 11, 7}, {1, 30}, -240, -300, true,
        LocalTimeKind::Repeated);
    // 02:30 never shows that day; the answer is the offset before the jump, -300, without daylight
    // saving.
    row("New York, hour skipped", "America/New_York", {2021, 3, 14}, {2, 30}, -300, -300, false,
        LocalTimeKind::Skipped);
    // 03:00 is the first reading under the new offset, so it falls once.
    row("New York, just after the skip", "America/New_York", {2021, 3, 14}, {3, 0}, -240, -300, true);
    // 01:59 is the last minute of the repeated hour; 02:00 after it falls once, under the winter
    // offset.
    row("London, hour repeated", "Europe/London", {2021, 10, 31}, {1, 59}, 60, 0, true, LocalTimeKind::Repeated);
    row("London, first reading after the repeat", "Europe/London", {2021, 10, 31}, {2, 0}, 0, 0, false);
    // A whole day was skipped in Apia; the offset before the skip, -600, is given, with daylight
    // saving over a standard of -660.
    row("Apia, the skipped day", "Pacific/Apia", {2011, 12, 30}, {12, 0}, -600, -660, true, LocalTimeKind::Skipped);
}

void PlaceAtlasTest::zoneOffsetOnALocalDate()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(int, offsetMinutes);
    QFETCH(int, standardMinutes);
    QFETCH(bool, daylightSaving);
    QFETCH(LocalTimeKind, kind);

    const std::optional<ZoneOnDate> found = zoneOnDate(zone, date, time);
    QVERIFY(found);
    // Expectations are in minutes and results in seconds, hence the factor 60.
    QCOMPARE(found->offsetSeconds, offsetMinutes * 60);
    QCOMPARE(found->standardOffsetSeconds, standardMinutes * 60);
    QCOMPARE(found->daylightSaving, daylightSaving);
    QCOMPARE(found->kind, kind);
}

void PlaceAtlasTest::zoneOnDateRefusesWhatItCannotKnow()
{
    // An unknown zone id and an empty one both yield no result.
    QVERIFY(!zoneOnDate("Mars/Olympus_Mons", {2000, 1, 1}, {12, 0}));
    QVERIFY(!zoneOnDate("", {2000, 1, 1}, {12, 0}));
    // 2001 is no leap year, so this date is invalid.
    QVERIFY(!zoneOnDate("Asia/Kolkata", QDate(2001, 2, 29), {12, 0}));
    // QTime(24, 0) is invalid, so there is no time of day to look up.
    QVERIFY(!zoneOnDate("Asia/Kolkata", {2000, 1, 1}, QTime(24, 0)));
}

// Provides main with a core application and no GUI, and runs every test slot.
QTEST_GUILESS_MAIN(PlaceAtlasTest)
#include "PlaceAtlasTest.moc"
