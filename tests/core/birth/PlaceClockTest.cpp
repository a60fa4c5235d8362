/*
 * Checks what placeClock says about a birthplace's clock on a date, using atlas-style Place
 * fixtures and Qt's data-driven tests, where each _data slot fills rows that the matching slot
 * fetches and checks. One pair checks the note for a noon reading, the city clock it names, and
 * that cityClockAt agrees with it. A second pair checks the note for local times that a clock
 * change skipped or repeated. A third pair walks the namedClocks table and asks zoneOnDate whether
 * the zone really keeps each named offset at both ends of its stretch.
 */
#include "core/birth/PlaceClock.h"

#include <QRegularExpression>
#include <QTest>

// Lets Place be used as a QTest column type, so rows can carry a whole birthplace.
Q_DECLARE_METATYPE(Place)

namespace {

// Birthplaces as the atlas gives them (GeoNames coordinates).
Place place(const char* city, const char* state, const char* country, double latitude, double longitude,
            const char* zoneId)
{
    // Fills only the fields the clock code reads; every other Place field keeps its default.
    Place place;
    place.city = QString::fromUtf8(city);
    place.state = QString::fromUtf8(state);
    place.country = QString::fromUtf8(country);
    place.latitude = latitude;
    place.longitude = longitude;
    place.zoneId = zoneId;
    return place;
}

// Mumbai, Kolkata and Delhi share Asia/Kolkata, so whatever sets their notes apart in the rows
// below comes from the city, not the zone.
Place mumbai()
{
    return place("Mumbai", "Maharashtra", "India", 19.07283, 72.88261, "Asia/Kolkata");
}

Place kolkata()
{
    return place("Kolkata", "West Bengal", "India", 22.56263, 88.36304, "Asia/Kolkata");
}

Place delhi()
{
    return place("Delhi", "Delhi", "India", 28.65195, 77.23149, "Asia/Kolkata");
}

Place karachi()
{
    return place("Karachi", "Sindh", "Pakistan", 24.8608, 67.0104, "Asia/Karachi");
}

Place dhaka()
{
    return place("Dhaka", "Dhaka Division", "Bangladesh", 23.7104, 90.40744, "Asia/Dhaka");
}

Place amsterdam()
{
    return place("Amsterdam", "North Holland", "Netherlands", 52.37403, 4.88969, "Europe/Amsterdam");
}

// Each sentence starts with a blank because it is appended after the zone note plus a full stop,
// e.g. madras + '.' + bombayKeptItsOwn gives "..., UTC+05:21:10 on that date. Bombay kept its own
// clock then: ...". The second test also expects these as the note's ending.
const QString bombayKeptItsOwn = QStringLiteral(" Bombay kept its own clock then: Bombay Time, UTC+04:51.");
const QString calcuttaKeptItsOwn = QStringLiteral(" Calcutta kept its own clock then: Calcutta Time, UTC+05:53:20.");

// A stretch may begin partway through its first day, so its first whole day is the day after; e.g.
// a stretch starting on 1870-01-01 gives 1870-01-02.
QDate dayAfter(CivilDate date)
{
    return QDate(date.year, date.month, date.day).addDays(1);
}

} // namespace

class PlaceClockTest : public QObject
{
    Q_OBJECT

private slots:
    void theNoteNamesTheClockAnOffsetStandsFor_data();
    void theNoteNamesTheClockAnOffsetStandsFor();
    void aClockChangeNamesTheClocksOnEitherSide_data();
    void aClockChangeNamesTheClocksOnEitherSide();
    void eachNamedClockIsInTheMachinesZoneHistory_data();
    void eachNamedClockIsInTheMachinesZoneHistory();
};

void PlaceClockTest::theNoteNamesTheClockAnOffsetStandsFor_data()
{
    QTest::addColumn<Place>("where");
    QTest::addColumn<QDate>("date"); // at noon
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("cityClock"); // the clock offered, or empty

    // A note without a city clock has no closing full stop; only when a city sentence follows is
    // '.' put between them.
    const QString madras = QStringLiteral("Asia/Kolkata, Madras railway time, UTC+05:21:10 on that date");
    const QString howrah = QStringLiteral("Asia/Kolkata, Howrah mean time, UTC+05:53:20 on that date");
    const QString india = QStringLiteral("Asia/Kolkata, UTC+05:30 on that date");
    const QString indiaAtWar = QStringLiteral("Asia/Kolkata, India war time, UTC+06:30 on that date");
    const QString bombay = QStringLiteral("Bombay Time");
    const QString calcutta = QStringLiteral("Calcutta Time");

    // Each row reads at noon on the given date and expects the exact note and, when the city kept
    // its own clock, that clock's name.
    QTest::newRow("Mumbai 1890") << mumbai() << QDate(1890, 6, 15) << madras + '.' + bombayKeptItsOwn << bombay;
    QTest::newRow("Kolkata 1900") << kolkata() << QDate(1900, 6, 15) << madras + '.' + calcuttaKeptItsOwn << calcutta;
    QTest::newRow("Delhi 1943") << delhi() << QDate(1943, 6, 15) << indiaAtWar << QString();
    QTest::newRow("Delhi 1960") << delhi() << QDate(1960, 6, 15) << india << QString();

    // The cities keep their own clocks from 1870, when the railways take Madras time; the zone's offset before that
    // is Calcutta's, and before 28 June 1854 the birthplace's own mean time.
    QTest::newRow("Mumbai 1854-06-27") << mumbai() << QDate(1854, 6, 27)
                                       << "Local mean time at Mumbai, UTC+04:52 on that date" << QString();
    // The day before gives the birthplace's own mean time, written to the minute (UTC+04:52); from
    // this day the zone's offset is Howrah mean time, written to the second.
    QTest::newRow("Mumbai 1854-06-28") << mumbai() << QDate(1854, 6, 28) << howrah << QString();
    QTest::newRow("Mumbai 1869-12-31") << mumbai() << QDate(1869, 12, 31) << howrah << QString();
    // 1870-01-01 is the first day Madras railway time applies and Bombay Time becomes the offered
    // city clock; the row before it, 1869-12-31, offers none.
    QTest::newRow("Mumbai 1870-01-01") << mumbai() << QDate(1870, 1, 1) << madras + '.' + bombayKeptItsOwn << bombay;
    QTest::newRow("Mumbai 1883") << mumbai() << QDate(1883, 6, 15) << madras + '.' + bombayKeptItsOwn << bombay;
    QTest::newRow("Kolkata 1869-12-31") << kolkata() << QDate(1869, 12, 31) << howrah << QString();
    QTest::newRow("Kolkata 1870-01-01") << kolkata() << QDate(1870, 1, 1) << madras + '.' + calcuttaKeptItsOwn
                                        << calcutta;

    // India Standard Time from 1 January 1906; the cities' clocks go on.
    QTest::newRow("Delhi 1905-12-31") << delhi() << QDate(1905, 12, 31) << madras << QString();
    // The pair 1905-12-31 / 1906-01-01 straddles the switch to UTC+05:30; Delhi never gets a city
    // clock.
    QTest::newRow("Delhi 1906-01-01") << delhi() << QDate(1906, 1, 1) << india << QString();
    QTest::newRow("Mumbai 1906-01-01") << mumbai() << QDate(1906, 1, 1) << india + '.' + bombayKeptItsOwn << bombay;
    // Each pair here is the last day and the first day after a city's own clock ends: Calcutta
    // after 1948, Bombay after 1955.
    QTest::newRow("Kolkata 1948-12-31") << kolkata() << QDate(1948, 12, 31) << india + '.' + calcuttaKeptItsOwn
                                        << calcutta;
    QTest::newRow("Kolkata 1949-01-01") << kolkata() << QDate(1949, 1, 1) << india << QString();
    QTest::newRow("Mumbai 1955-12-31") << mumbai() << QDate(1955, 12, 31) << india + '.' + bombayKeptItsOwn << bombay;
    QTest::newRow("Mumbai 1956-01-01") << mumbai() << QDate(1956, 1, 1) << india << QString();

    // War time: 1 October 1941 to 14 May 1942, and 1 September 1942 to 14 October 1945.
    QTest::newRow("Delhi 1941-09-30") << delhi() << QDate(1941, 9, 30) << india << QString();
    // Every war-time row pairs the last day of one rule with the first day of the next, so an
    // off-by-one day at either edge fails a row.
    QTest::newRow("Delhi 1941-10-01") << delhi() << QDate(1941, 10, 1) << indiaAtWar << QString();
    QTest::newRow("Delhi 1942-05-14") << delhi() << QDate(1942, 5, 14) << indiaAtWar << QString();
    QTest::newRow("Delhi 1942-05-15") << delhi() << QDate(1942, 5, 15) << india << QString();
    QTest::newRow("Delhi 1942-08-31") << delhi() << QDate(1942, 8, 31) << india << QString();
    QTest::newRow("Delhi 1942-09-01") << delhi() << QDate(1942, 9, 1) << indiaAtWar << QString();
    QTest::newRow("Delhi 1945-10-14") << delhi() << QDate(1945, 10, 14) << indiaAtWar << QString();
    QTest::newRow("Delhi 1945-10-15") << delhi() << QDate(1945, 10, 15) << india << QString();
    // War time and the city's own clock are told together: the zone note comes first, then the
    // city sentence.
    QTest::newRow("Kolkata 1943") << kolkata() << QDate(1943, 6, 15) << indiaAtWar + '.' + calcuttaKeptItsOwn
                                  << calcutta;

    // Karachi: its own mean time until 1907, then India's offsets, war time from 1 September 1942 only.
    QTest::newRow("Karachi 1900") << karachi() << QDate(1900, 6, 15)
                                  << "Local mean time at Karachi, UTC+04:28 on that date" << QString();
    // The zone is Asia/Karachi, yet its war-time offset still carries the name India war time.
    QTest::newRow("Karachi 1942-08-31") << karachi() << QDate(1942, 8, 31) << "Asia/Karachi, UTC+05:30 on that date"
                                        << QString();
    QTest::newRow("Karachi 1942-09-01") << karachi() << QDate(1942, 9, 1)
                                        << "Asia/Karachi, India war time, UTC+06:30 on that date" << QString();
    QTest::newRow("Karachi 1945-10-15") << karachi() << QDate(1945, 10, 15) << "Asia/Karachi, UTC+05:30 on that date"
                                        << QString();

    // Dhaka: Calcutta's mean time from 1890, then war time; +06:30 after the war is its own.
    QTest::newRow("Dhaka 1889-12-30") << dhaka() << QDate(1889, 12, 30)
                                      << "Local mean time at Dhaka, UTC+06:02 on that date" << QString();
    // Dhaka's change falls on the night of 1889-12-31, which the second test reads at 23:55, so
    // these rows take the day before and the day after.
    QTest::newRow("Dhaka 1890-01-01") << dhaka() << QDate(1890, 1, 1)
                                      << "Asia/Dhaka, Howrah mean time, UTC+05:53:20 on that date" << QString();
    QTest::newRow("Dhaka 1941-09-30") << dhaka() << QDate(1941, 9, 30)
                                      << "Asia/Dhaka, Howrah mean time, UTC+05:53:20 on that date" << QString();
    QTest::newRow("Dhaka 1941-10-01") << dhaka() << QDate(1941, 10, 1)
                                      << "Asia/Dhaka, India war time, UTC+06:30 on that date" << QString();
    // Mid-1942 lies between the two war-time stretches, so the zone is back at UTC+05:30 with no
    // name.
    QTest::newRow("Dhaka 1942-06-15") << dhaka() << QDate(1942, 6, 15) << "Asia/Dhaka, UTC+05:30 on that date"
                                      << QString();
    QTest::newRow("Dhaka 1945-10-14") << dhaka() << QDate(1945, 10, 14)
                                      << "Asia/Dhaka, India war time, UTC+06:30 on that date" << QString();
    // After the war Dhaka stays at UTC+06:30, but the note no longer calls it India war time.
    QTest::newRow("Dhaka 1945-10-15") << dhaka() << QDate(1945, 10, 15) << "Asia/Dhaka, UTC+06:30 on that date"
                                      << QString();

    // A zone's own time with seconds is written with them, and named by nothing.
    QTest::newRow("Amsterdam 1935") << amsterdam() << QDate(1935, 1, 15)
                                    << "Europe/Amsterdam, UTC+00:19:32 on that date" << QString();
}

// The last check asks cityClockAt, which gets no time, for the same city clock (or none) that
// placeClock gave for noon.
void PlaceClockTest::theNoteNamesTheClockAnOffsetStandsFor()
{
    QFETCH(Place, where);
    QFETCH(QDate, date);
    QFETCH(QString, note);
    QFETCH(QString, cityClock);
    // Noon keeps every reading away from the midnight changes that the second test deals with.
    const std::optional<PlaceClock> clock = placeClock(where, date, QTime(12, 0));
    QVERIFY(clock);
    QCOMPARE(clock->note, note);
    // No city clock is compared as an empty name, matching the empty cityClock column.
    QCOMPARE(clock->cityClock ? cityClockName(*clock->cityClock) : QString(), cityClock);
    QCOMPARE(cityClockAt(where, date), clock->cityClock);
}

void PlaceClockTest::aClockChangeNamesTheClocksOnEitherSide_data()
{
    QTest::addColumn<Place>("where");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("said"); // the note up to the stars it compares
    QTest::addColumn<QString>("cityClockSaid"); // what the note ends with, or empty

    // On 1941-10-01 the clocks jumped from UTC+05:30 to UTC+06:30 at midnight, so 00:00 to 01:00
    // never showed; 00:30 falls inside and the offset before the jump is used.
    QTest::newRow("into war time") << delhi() << QDate(1941, 10, 1) << QTime(0, 30)
                                   << "Asia/Kolkata: 00:30 never showed that night, as the clocks went forward from "
                                      "UTC+05:30 to UTC+06:30 (India war time); UTC+05:30 is used."
                                   << QString();
    // Going back one hour at midnight repeats 23:00 to 24:00, so 23:30 happens twice; the first
    // occurrence, at the earlier offset, is used.
    QTest::newRow("out of war time") << delhi() << QDate(1942, 5, 14) << QTime(23, 30)
                                     << "Asia/Kolkata: 23:30 happened twice that night, first at UTC+06:30 (India war "
                                        "time), then at UTC+05:30 after the clocks went back; UTC+06:30 is used."
                                     << QString();
    QTest::newRow("out of war time in Kolkata")
        << kolkata() << QDate(1945, 10, 14) << QTime(23, 30)
        << "Asia/Kolkata: 23:30 happened twice that night, first at UTC+06:30 (India war time), then at UTC+05:30 "
           "after the clocks went back; UTC+06:30 is used."
        << calcuttaKeptItsOwn;
    QTest::newRow("into war time in Mumbai")
        << mumbai() << QDate(1941, 10, 1) << QTime(0, 30)
        << "Asia/Kolkata: 00:30 never showed that night, as the clocks went forward from UTC+05:30 to UTC+06:30 "
           "(India war time); UTC+05:30 is used."
        << bombayKeptItsOwn;
    // UTC+05:53:20 minus UTC+05:21:10 is 32 min 10 s, so when the clocks go back at midnight,
    // 23:27:50 to 24:00 repeats and 23:40 lies inside.
    QTest::newRow("Howrah to Madras") << kolkata() << QDate(1869, 12, 31) << QTime(23, 40)
                                      << "Asia/Kolkata: 23:40 happened twice that night, first at UTC+05:53:20 "
                                         "(Howrah mean time), then at UTC+05:21:10 (Madras railway time) after the "
                                         "clocks went back; UTC+05:53:20 is used."
                                      << QString();
    // UTC+05:30 minus UTC+05:21:10 is 8 min 50 s, so 00:00 to 00:08:50 was skipped and 00:05 lies
    // inside it.
    QTest::newRow("Madras to India Standard Time")
        << mumbai() << QDate(1906, 1, 1) << QTime(0, 5)
        << "Asia/Kolkata: 00:05 never showed that night, as the clocks went forward from UTC+05:21:10 (Madras "
           "railway time) to UTC+05:30; UTC+05:21:10 is used."
        << bombayKeptItsOwn;
    // Karachi's war time begins on 1942-09-01 only, a year after Delhi's; 00:30 lies in the
    // skipped hour.
    QTest::newRow("Karachi into war time") << karachi() << QDate(1942, 9, 1) << QTime(0, 30)
                                           << "Asia/Karachi: 00:30 never showed that night, as the clocks went "
                                              "forward from UTC+05:30 to UTC+06:30 (India war time); UTC+05:30 is used."
                                           << QString();
    // Dhaka's own mean time is told to the minute, the database's offsets to the second.
    QTest::newRow("Dhaka into Howrah mean time")
        << dhaka() << QDate(1889, 12, 31) << QTime(23, 55)
        << "Asia/Dhaka: 23:55 happened twice that night, first at UTC+06:02, then at UTC+05:53:20 (Howrah mean time) "
           "after the clocks went back; UTC+06:02 is used."
        << QString();
    // UTC+06:30 minus UTC+05:53:20 is 36 min 40 s going forward, so 00:00 to 00:36:40 never showed
    // and 00:10 lies inside.
    QTest::newRow("Dhaka into war time")
        << dhaka() << QDate(1941, 10, 1) << QTime(0, 10)
        << "Asia/Dhaka: 00:10 never showed that night, as the clocks went forward from UTC+05:53:20 (Howrah mean "
           "time) to UTC+06:30 (India war time); UTC+05:53:20 is used."
        << QString();
}

// The note is checked in three pieces: the fixed opening about the change, a free sentence
// comparing the birth stars under each offset, and the optional city sentence at the end.
void PlaceClockTest::aClockChangeNamesTheClocksOnEitherSide()
{
    QFETCH(Place, where);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(QString, said);
    QFETCH(QString, cityClockSaid);
    const std::optional<PlaceClock> clock = placeClock(where, date, time);
    QVERIFY(clock);
    // Every row here is a skipped or repeated time, so the zone reading must not be a unique one.
    QVERIFY(clock->zone.kind != LocalTimeKind::Unique);
    QVERIFY2(clock->note.startsWith(said), qPrintable(clock->note));
    QVERIFY2(clock->note.endsWith(cityClockSaid), qPrintable(clock->note));
    // The note ends with a city sentence exactly when placeClock gave a city clock.
    QCOMPARE(clock->cityClock != nullptr, !cityClockSaid.isEmpty());

    // Between them, one sentence on the stars: each sentence ends with one full stop.
    const QString stars = clock->note.mid(said.size(), clock->note.size() - said.size() - cityClockSaid.size());
    // A blank, then either "Both give ..." or "At UTC±hh:mm... the star is X, not Y", then one
    // full stop; [^.] keeps any other full stop out, so the piece is exactly one sentence. The
    // static object compiles the pattern once for every row.
    static const QRegularExpression comparison(
        QStringLiteral("^ (Both give [^.]+|At UTC[+-][0-9:]+ the star is [^,.]+, not [^.]+)\\.$"));
    QVERIFY2(comparison.match(stars).hasMatch(), qPrintable(clock->note));
}

// Adds one row per entry of namedClocks, so a new entry is checked with no change here.
void PlaceClockTest::eachNamedClockIsInTheMachinesZoneHistory_data()
{
    QTest::addColumn<QByteArray>("zoneId");
    QTest::addColumn<int>("offsetSeconds");
    QTest::addColumn<QDate>("firstWholeDay");
    QTest::addColumn<QDate>("lastDay");
    for (const NamedClock& clock : namedClocks) {
        // The last day is taken as given; only the first day is moved on to its first whole day.
        const QDate last(clock.last.year, clock.last.month, clock.last.day);
        QTest::addRow("%s %s from %d", clock.zoneId.data(), clock.name, clock.first.year)
            << QByteArray(clock.zoneId.data(), static_cast<qsizetype>(clock.zoneId.size())) << clock.offsetSeconds
            << dayAfter(clock.first) << last;
    }
}

// The table names offsets the database gives: at noon on the first whole day of each stretch and at the first
// minute of its last day the zone is at that offset, and not on its local mean time.
void PlaceClockTest::eachNamedClockIsInTheMachinesZoneHistory()
{
    QFETCH(QByteArray, zoneId);
    QFETCH(int, offsetSeconds);
    QFETCH(QDate, firstWholeDay);
    QFETCH(QDate, lastDay);
    // Two readings per stretch: noon on its first whole day and the first minute of its last day.
    // Together they catch a stretch that starts or ends a day off.
    for (const QDateTime& reading : {QDateTime(firstWholeDay, QTime(12, 0)), QDateTime(lastDay, QTime(0, 0))}) {
        const std::optional<ZoneOnDate> zone = zoneOnDate(zoneId, reading.date(), reading.time());
        QVERIFY(zone);
        QCOMPARE(zone->offsetSeconds, offsetSeconds);
        // The offset must come from the database's rule, not from the birthplace's own mean time.
        QVERIFY(!zone->localMeanTime);
    }
}

// Runs the slots with no GUI application; the .moc include is needed because the QObject class is
// declared in this file.
QTEST_GUILESS_MAIN(PlaceClockTest)
#include "PlaceClockTest.moc"
