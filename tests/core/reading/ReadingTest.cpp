#include "core/reading/Reading.h"

#include "core/reading/CurrentReading.h"
#include "engine/Ephemeris.h"
#include "tests/support/SampleBirths.h"

#include <QTest>

Q_DECLARE_METATYPE(BirthData)

// One reading is one value: the engine runs once for it, everything it shows comes from that run, and two readings
// live side by side untouched by each other.
class ReadingTest : public QObject
{
    Q_OBJECT

private slots:
    void theEngineRunsOncePerReading_data();
    void theEngineRunsOncePerReading();
    void everythingComesFromTheOneRun();
    void twoReadingsStayIntact();
    void theProgramWideRecordsAreWrittenFromTheValue();
};

void ReadingTest::theEngineRunsOncePerReading_data()
{
    QTest::addColumn<BirthData>("birth");
    QTest::newRow("Swati") << swatiBirth().details;
    QTest::newRow("Madrid, four minutes into Ashwini") << madridBirth().details;
}

void ReadingTest::theEngineRunsOncePerReading()
{
    QFETCH(BirthData, birth);
    int runs = 0;
    const Reading reading = readingOf(birth, BirthPlace(), [&runs](const BirthData& asked) {
        ++runs;
        return findBirthStar(asked);
    });
    QCOMPARE(runs, 1);
    QVERIFY(reading.hasStar());
}

// A finder that answers another star than the Moon's shows whether the margin, the periods, the syllable and the
// profile are read from its answer or from a run of their own.
void ReadingTest::everythingComesFromTheOneRun()
{
    const BirthData birth = swatiBirth().details; // the Moon in Swati, 14th star
    const Reading reading = readingOf(birth, BirthPlace(), [](const BirthData&) {
        return BirthStarReading {3 * 40.0 / 3.0 + 1.0, 3, nakshatraNames[3]}; // 1° into Rohini
    });
    QCOMPARE(starNameOf(reading), QStringLiteral("Rohini"));
    QCOMPARE(reading.profile.nakshatraName, QStringLiteral("Rohini"));
    QCOMPARE(reading.profile.rulingPlanet, QStringLiteral("Moon"));
    QCOMPARE(reading.margin.nakshatraName, QStringLiteral("Rohini"));
    QCOMPARE(reading.margin.pada, 1);
    QCOMPARE(reading.gifts.nakshatraName, QStringLiteral("Rohini"));
    QCOMPARE(reading.gifts.balancePlanet, QStringLiteral("Moon"));
    QCOMPARE(reading.gifts.syllable.latin, QStringLiteral("O"));
}

void ReadingTest::twoReadingsStayIntact()
{
    const BirthPlace madrid {QStringLiteral("Madrid"), QString(), QStringLiteral("Spain"), QString(), true};
    const Reading first = readingOf(swatiBirth().details, BirthPlace());
    const Reading second = readingOf(madridBirth().details, madrid);
    QCOMPARE(starNameOf(first), QStringLiteral("Swati"));
    QCOMPARE(starNameOf(second), QStringLiteral("Ashwini"));
    QCOMPARE(first.profile.nakshatraName, QStringLiteral("Swati"));
    QCOMPARE(first.gifts.balancePlanet, QStringLiteral("Rahu"));
    QCOMPARE(first.place, BirthPlace());
    QCOMPARE(second.place, madrid);
    QCOMPARE(second.gifts.balancePlanet, QStringLiteral("Ketu"));
    // Each is what it would be alone.
    QCOMPARE(first.margin, readingMargin(swatiBirth().details));
    QCOMPARE(first.gifts, birthStarGifts(swatiBirth().details));
    QCOMPARE(second.margin, readingMargin(madridBirth().details));
    QCOMPARE(second.gifts, birthStarGifts(madridBirth().details));
}

void ReadingTest::theProgramWideRecordsAreWrittenFromTheValue()
{
    const Reading reading = readingOf(madridBirth().details, BirthPlace());
    holdAsCurrent(reading);
    QCOMPARE(currentBirthData, madridBirth().details);
    QCOMPARE(currentProfile.nakshatraName, QStringLiteral("Ashwini"));
    QCOMPARE(currentProfile.symbol, reading.profile.symbol);
    currentBirthData = BirthData();
    currentProfile = NakshatraProfile();
}

QTEST_GUILESS_MAIN(ReadingTest)
#include "ReadingTest.moc"
