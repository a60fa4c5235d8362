/*
 * Checks that describeReading turns a birth record, an atlas place, a reading margin and a
 * nakshatra profile into the strings a reading shows. The zone rows check typedZoneText against
 * fixed strings, and check that a record given an empty place gets the same text after "Typed by
 * hand: ", with no place and no credit. The other cases check four things: an atlas place brings
 * its own zone note and credit, the margin texts match the ReadingMargin text functions, empty
 * inputs leave the star unsaid, and readingOf can be described whole.
 */
#include "core/reading/ReadingDescription.h"

#include "core/birth/PlaceAtlas.h"
#include "core/knowledge/NakshatraProfiles.h"
#include "core/reading/Reading.h"
#include "tests/support/SampleBirths.h"

#include <QLocale>
#include <QTest>

namespace {

// The name is set before the lookup and the lookup's result is not checked, so the profile is
// returned whatever the lookup finds.
NakshatraProfile profileOf(const QString& name)
{
    NakshatraProfile profile;
    profile.nakshatraName = name;
    findNakshatraProfile(name, profile);
    return profile;
}

} // namespace

class ReadingDescriptionTest : public QObject
{
    Q_OBJECT

private slots:
    // Fixes the default locale to C so that dates such as "15 July 1990" do not depend on the
    // machine's language.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void typedZoneIsStatedAsTheRecordHoldsIt_data();
    void typedZoneIsStatedAsTheRecordHoldsIt();
    void atlasPlaceGivesItsNoteAndCredit();
    void describesTheMarginInTheWindowsWords();
    void withoutAReadingTheStarIsUnsaid();
    void aReadingIsDescribedWhole();
};

void ReadingDescriptionTest::typedZoneIsStatedAsTheRecordHoldsIt_data()
{
    QTest::addColumn<BirthData>("birth");
    QTest::addColumn<QString>("zone");
    QTest::newRow("India, east") << swatiBirth().details
                                 << QStringLiteral("5 h 30 min East, no daylight saving (UTC+05:30)");
    // A negative west offset means east of Greenwich: -1 h West is UTC+01:00, and daylight saving
    // adds an hour to give UTC+02:00.
    QTest::newRow("Madrid as the atlas writes it")
        << madridBirth().details << QStringLiteral("-1 h 0 min West, with daylight saving (UTC+02:00)");
    // 5 h West is UTC-05:00, and daylight saving moves it one hour on to UTC-04:00.
    QTest::newRow("New York in summer") << birth(4, 7, 1990, 9, 0, 5, 0, 74, 0, false, true)
                                        << QStringLiteral("5 h 0 min West, with daylight saving (UTC-04:00)");
    // 0 degrees 0 minutes East counts as west, and so does its zone.
    QTest::newRow("0° 0′ East") << birth(1, 1, 2000, 12, 0, 1, 0, 0, 0, true)
                                << QStringLiteral("1 h 0 min West, no daylight saving (UTC-01:00)");
}

void ReadingDescriptionTest::typedZoneIsStatedAsTheRecordHoldsIt()
{
    QFETCH(BirthData, birth);
    QFETCH(QString, zone);
    // The zone text is checked on its own first, so a mismatch in the description below points at
    // the prefix rather than the zone wording.
    QCOMPARE(typedZoneText(birth), zone);
    // An empty BirthPlace stands for a zone typed by hand, so the description must fall back to
    // the record's own zone and leave place and credit empty.
    const ReadingDescription reading = describeReading(birth, BirthPlace(), readingMargin(birth), NakshatraProfile());
    QCOMPARE(reading.zone, QStringLiteral("Typed by hand: ") + zone);
    QCOMPARE(reading.place, QString());
    QCOMPARE(reading.placeCredit, QString());
}

void ReadingDescriptionTest::atlasPlaceGivesItsNoteAndCredit()
{
    // The region is padded with spaces, and the place string below expects them trimmed.
    const BirthPlace madrid {QStringLiteral("Madrid"), QStringLiteral(" Community of Madrid "), QStringLiteral("Spain"),
                             QStringLiteral("Europe/Madrid, UTC+02:00 on that date"), true};
    const BirthData birth = madridBirth().details;
    const ReadingDescription reading = describeReading(birth, madrid, readingMargin(birth), profileOf("Ashwini"));
    QCOMPARE(reading.name, QStringLiteral("Asha Rao"));
    QCOMPARE(reading.born, QStringLiteral("15 July 1990, 14:54"));
    QCOMPARE(reading.place, QStringLiteral("Madrid, Community of Madrid, Spain"));
    // With an atlas place, its note replaces the typed zone text and gets no "Typed by hand"
    // prefix.
    QCOMPARE(reading.zone, QStringLiteral("Europe/Madrid, UTC+02:00 on that date"));
    QCOMPARE(reading.coordinates, QStringLiteral("40\u00b0 25\u2032 North, 3\u00b0 42\u2032 West"));
    QCOMPARE(reading.placeCredit, QString::fromLatin1(PlaceAtlas::credit));
    QCOMPARE(reading.title(), QStringLiteral("Asha Rao: Ashwini"));
}

void ReadingDescriptionTest::describesTheMarginInTheWindowsWords()
{
    const BirthData birth = madridBirth().details;
    const ReadingMargin margin = readingMargin(birth);
    const ReadingDescription reading = describeReading(birth, BirthPlace(), margin, profileOf("Ashwini"));
    // The margin-derived fields must be the very strings the margin's own text functions give, so
    // the description and the window word them alike.
    QCOMPARE(reading.pada, padaText(margin));
    QCOMPARE(reading.moonSign, moonSignText(margin));
    QCOMPARE(reading.starPeriod, starPeriodText(margin));
    QCOMPARE(reading.caution, starCautionText(margin));
    // The Madrid birth is 2′ into Ashwini, the first star, which starts at 0° sidereal, so both
    // positions read 0° 2′. The edge it sits at is with Revati, the last star, across the wrap.
    QCOMPARE(reading.moonPosition, QStringLiteral("0\u00b0 2\u2032 sidereal, 0\u00b0 2\u2032 into Ashwini"));
    QCOMPARE(reading.skyText,
             QStringLiteral("Moon at 0\u00b0 2\u2032 sidereal in Ashwini, pada 1, at its edge with Revati"));
    QCOMPARE(reading.margin, margin);
}

void ReadingDescriptionTest::withoutAReadingTheStarIsUnsaid()
{
    // Every input is default-constructed, so no date, star or margin is known.
    const ReadingDescription reading = describeReading(BirthData(), BirthPlace(), ReadingMargin(), NakshatraProfile());
    QCOMPARE(reading.born, QString());
    QCOMPARE(reading.pada, QString());
    QCOMPARE(reading.moonPosition, QString());
    QCOMPARE(reading.caution, QString());
    QCOMPARE(reading.title(), QString());
}

void ReadingDescriptionTest::aReadingIsDescribedWhole()
{
    // The place has an empty region and an empty note. The place text therefore skips the region,
    // and the zone falls back to the typed text. The credit still appears because the last field
    // is true.
    const ReadingDescription reading = describeReading(readingOf(
        madridBirth().details, {QStringLiteral("Madrid"), QString(), QStringLiteral("Spain"), QString(), true}));
    QCOMPARE(reading.title(), QStringLiteral("Asha Rao: Ashwini"));
    QCOMPARE(reading.place, QStringLiteral("Madrid, Spain"));
    QVERIFY(reading.zone.startsWith(QLatin1String("Typed by hand: -1 h 0 min West")));
    QCOMPARE(reading.placeCredit, QString::fromLatin1(PlaceAtlas::credit));
    QCOMPARE(reading.profile.symbol, QStringLiteral("Head of a Horse"));
    QCOMPARE(reading.pada, QStringLiteral("1"));
    QCOMPARE(reading.gifts.balancePlanet, QStringLiteral("Ketu")); // Ashwini's planet
}

QTEST_GUILESS_MAIN(ReadingDescriptionTest)
#include "ReadingDescriptionTest.moc"
