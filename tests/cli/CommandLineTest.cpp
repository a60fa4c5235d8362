/*
 * Tests the command-line front end in-process: run passes the arguments through CommandLine::run
 * with captured streams, and jsonOf parses what it printed. Readings and matches are checked
 * against the engine's own findBirthStar, readingOf and matchOf, not against fixed numbers. The
 * exit status tells three outcomes apart: 0 for success, 1 for bad input (one line on stderr
 * naming the field), and 2 for wrong use (with the usage text). runsWithoutADisplay starts the
 * built program as a separate process with the display variables removed. Files that tests write
 * go into m_scratch.
 */
#include "cli/CommandLine.h"

#include "core/birth/PlaceAtlas.h"
#include "core/reading/Match.h"
#include "core/reading/Reading.h"
#include "engine/StarPeriod.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PdfTools.h"
#include "tests/support/SampleBirths.h"
#include "tests/support/SavedReadings.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

// What one run hands back: the exit status and everything written to each stream. Status starts at
// -1, a value no test expects.
struct Answer
{
    int status = -1;
    QString out;
    QString err;
};

// A program name is put in front of the arguments, as argv would have it, before CommandLine::run
// sees them. The built-in atlas answers any --place.
Answer run(const QStringList& arguments)
{
    Answer answer;
    QTextStream out(&answer.out);
    QTextStream err(&answer.err);
    answer.status
        = CommandLine::run(QStringList {QStringLiteral("ondara")} + arguments, out, err, PlaceAtlas::builtIn());
    return answer;
}

// On a parse error it warns with the reason and the raw output and returns an empty object, so the
// failure then shows up as a missing member in the comparisons that follow.
QJsonObject jsonOf(const Answer& answer)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(answer.out.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning("not JSON (%s): %s", qPrintable(error.errorString()), qPrintable(answer.out));
    }
    return document.object();
}

// The sample births written as a user types them.
const QStringList swatiOptions
    = {QStringLiteral("--date"), QStringLiteral("2000-01-01"), QStringLiteral("--time"), QStringLiteral("12:00"),
       QStringLiteral("--zone"), QStringLiteral("+05:30"),     QStringLiteral("--lat"),  QStringLiteral("28.6"),
       QStringLiteral("--lon"),  QStringLiteral("77.2"),       QStringLiteral("--name"), QStringLiteral("Asha Rao")};

} // namespace

// QTest data columns and QFETCH need BirthData registered as a metatype.
Q_DECLARE_METATYPE(BirthData)

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    // Several tests write into m_scratch. If the temporary directory could not be made, failing
    // here skips every test at the start.
    void initTestCase() { QVERIFY(m_scratch.isValid()); }

    void readsABirth_data();
    void readsABirth();
    void aFileAndItsOptionsGiveOneReading();
    void jsonHasTheDocumentedMembersInOrder();
    void aPlaceTakesTheAtlasZoneOnThatDate();
    void badInputIsOneLineNamingTheField_data();
    void badInputIsOneLineNamingTheField();
    void wrongUseShowsTheUsage_data();
    void wrongUseShowsTheUsage();
    void helpAndVersion_data();
    void helpAndVersion();
    void placesAsThePlaceBoxOffersThem();
    void sheetIsTheExportedSheet();
    void aSheetThatCannotBeWrittenLeavesTheEarlierFile();
    void matchesTwoStars();
    void runsWithoutADisplay_data();
    void runsWithoutADisplay();

private:
    // Returns the path even when writing failed, after a warning; the test then fails on what the
    // command says about that file.
    QString savedFile(const QString& name, const BirthData& birth)
    {
        QString path = m_scratch.filePath(name);
        QString reason;
        if (!writeSavedReading(path, birth, &reason)) {
            qWarning("%s", qPrintable(reason));
        }
        return path;
    }

    QTemporaryDir m_scratch;
};

void CommandLineTest::readsABirth_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<BirthData>("birth");
    // An empty star skips the check against the worked example; the command is still compared with
    // the engine.
    QTest::addColumn<QString>("star"); // from the worked examples; empty where the birth alone is known
    QTest::newRow("Swati by its options") << swatiOptions << swatiBirth().details << QStringLiteral("Swati");
    // A longitude of -0.001 puts the birth just west of Greenwich.
    QTest::newRow("Ashwini at Greenwich, west of it by a hair")
        << QStringList {QStringLiteral("--date"), QStringLiteral("1950-03-21"), QStringLiteral("--time"),
                        QStringLiteral("06:30"),  QStringLiteral("--zone"),     QStringLiteral("+00:00"),
                        QStringLiteral("--lat"),  QStringLiteral("28.6"),       QStringLiteral("--lon"),
                        QStringLiteral("-0.001")}
        << ashwiniBirth().details << QStringLiteral("Ashwini");
    QTest::newRow("Madrid's summer time, written as the atlas writes it")
        << QStringList {QStringLiteral("--date"), QStringLiteral("1990-07-15"), QStringLiteral("--time"),
                        QStringLiteral("14:54"),  QStringLiteral("--zone"),     QStringLiteral("+01:00"),
                        QStringLiteral("--dst"),  QStringLiteral("--lat"),      QStringLiteral("40.4167"),
                        QStringLiteral("--lon"),  QStringLiteral("-3.7")}
        << madridBirth().details << QStringLiteral("Ashwini");
    // 18:33:30 is read as 18:34, the minute newYear2000(18, 34) gives.
    QTest::newRow("seconds of 30 or more are the next minute")
        << QStringList {QStringLiteral("--date"),   QStringLiteral("2000-01-01"), QStringLiteral("--time"),
                        QStringLiteral("18:33:30"), QStringLiteral("--zone"),     QStringLiteral("+05:30"),
                        QStringLiteral("--lat"),    QStringLiteral("28.6"),       QStringLiteral("--lon"),
                        QStringLiteral("77.2")}
        << newYear2000(18, 34) << QString();
    // A path alone as the argument makes the command read a saved file.
    QTest::newRow("the golden abc.bir") << QStringList {QStringLiteral(ONDARA_SAVED_DATA "/abc.bir")}
                                        << abcGoldenBirth() << QString();
    QTest::newRow("a southern summer birth on daylight saving")
        << QStringList {QStringLiteral(ONDARA_SAVED_DATA "/southern-dst.bir")} << southernGoldenBirth() << QString();
}

void CommandLineTest::readsABirth()
{
    QFETCH(QStringList, arguments);
    QFETCH(BirthData, birth);
    QFETCH(QString, star);
    // The expected answer comes from the engine on the same birth. Where the row names a star, the
    // engine itself is first checked against that worked example.
    const BirthStarReading expected = findBirthStar(birth);
    // Built from data and size, so the name need not end in a null.
    const QString expectedStar
        = QString::fromLatin1(expected.nakshatraName.data(), static_cast<qsizetype>(expected.nakshatraName.size()));
    if (!star.isEmpty()) {
        QCOMPARE(expectedStar, star);
    }
    const Answer answer = run(QStringList {QStringLiteral("reading")} + arguments + QStringList {"--json"});
    QCOMPARE(answer.err, QString());
    QCOMPARE(answer.status, 0);
    const QJsonObject json = jsonOf(answer);
    QCOMPARE(json[QStringLiteral("nakshatra")][QStringLiteral("name")].toString(), expectedStar);
    // The JSON counts stars from 1 while the engine counts from 0: an engine number of 0 appears
    // as 1.
    QCOMPARE(json[QStringLiteral("nakshatra")][QStringLiteral("number")].toInt(), expected.nakshatraNumber + 1);
    QCOMPARE(json[QStringLiteral("nakshatra")][QStringLiteral("pada")].toInt(), padaAt(expected.siderealLongitude));
    // The longitude is compared after rounding to six decimals; 186.1234567, for example, is
    // compared as 186.123457.
    QCOMPARE(json[QStringLiteral("moon_sidereal_longitude")].toDouble(),
             qRound64(expected.siderealLongitude * 1e6) / 1e6);

    // The same arguments without --json give the text form, which must still hold the birth star
    // and pada line.
    const Answer text = run(QStringList {QStringLiteral("reading")} + arguments);
    QCOMPARE(text.status, 0);
    QVERIFY2(text.out.contains(
                 QStringLiteral("Birth star: %1, pada %2").arg(expectedStar).arg(padaAt(expected.siderealLongitude))),
             qPrintable(text.out));
}

// The same birth, read from a saved file and typed as options, must give byte-identical JSON.
void CommandLineTest::aFileAndItsOptionsGiveOneReading()
{
    const SampleBirth sample = swatiBirth();
    const QString path = savedFile(QStringLiteral("swati.bir"), sample.details);
    const Answer fromFile = run({QStringLiteral("reading"), path, QStringLiteral("--json")});
    const Answer fromOptions = run(QStringList {QStringLiteral("reading")} + swatiOptions + QStringList {"--json"});
    QCOMPARE(fromFile.status, 0);
    QCOMPARE(fromOptions.status, 0);
    QCOMPARE(fromFile.out, fromOptions.out);

    const QJsonObject json = jsonOf(fromFile);
    // An empty BirthPlace, because options with coordinates name no place; the JSON's place is
    // null to match.
    const Reading expected = readingOf(sample.details, BirthPlace());
    QCOMPARE(json[QStringLiteral("name")].toString(), QStringLiteral("Asha Rao"));
    QCOMPARE(json[QStringLiteral("nakshatra")][QStringLiteral("name")].toString(), QString::fromLatin1(sample.star));
    QCOMPARE(json[QStringLiteral("moon_sidereal_longitude")].toDouble(),
             qRound64(expected.star.siderealLongitude * 1e6) / 1e6);
    // Noon at +05:30 is 06:30 Universal Time.
    QCOMPARE(json[QStringLiteral("universal_time")].toString(), QStringLiteral("2000-01-01T06:30:00Z"));
    QCOMPARE(json[QStringLiteral("birth")][QStringLiteral("utc_offset")].toString(), QStringLiteral("+05:30"));
    QCOMPARE(json[QStringLiteral("birth")][QStringLiteral("latitude")].toDouble(), 28.6);
    QCOMPARE(json[QStringLiteral("birth")][QStringLiteral("longitude")].toDouble(), 77.2);
    QCOMPARE(json[QStringLiteral("birth")][QStringLiteral("place")], QJsonValue(QJsonValue::Null));
    // The Moon moves on into Vishakha at about 18:34 that evening.
    QVERIFY(json[QStringLiteral("star_span")][QStringLiteral("to")].toString().startsWith(
        QStringLiteral("2000-01-01T18:3")));
    // Matching only on the prefix "18:3" accepts any minute from 18:30 to 18:39, so a small shift
    // in the computed Moon does not break the test.
    QVERIFY(json[QStringLiteral("star_span")][QStringLiteral("to")].toString().endsWith(QStringLiteral("+05:30")));
    const QJsonArray periods = json[QStringLiteral("periods")].toArray();
    QCOMPARE(periods.size(), expected.gifts.majorPeriods.size());
    QCOMPARE(periods.first()[QStringLiteral("planet")].toString(), QStringLiteral("Rahu")); // Swati's planet
    QCOMPARE(json[QStringLiteral("dasha_balance")][QStringLiteral("planet")].toString(), QStringLiteral("Rahu"));
}

void CommandLineTest::jsonHasTheDocumentedMembersInOrder()
{
    const Answer answer = run(QStringList {QStringLiteral("reading")} + swatiOptions + QStringList {"--json"});
    const QStringList members
        = {"\"name\"",      "\"birth\"",     "\"date\"",          "\"time\"",           "\"utc_offset\"",
           "\"latitude\"",  "\"longitude\"", "\"place\"",         "\"universal_time\"", "\"moon_sidereal_longitude\"",
           "\"nakshatra\"", "\"number\"",    "\"pada\"",          "\"rashi\"",          "\"star_span\"",
           "\"from\"",      "\"to\"",        "\"name_syllable\"", "\"dasha_balance\"",  "\"years\"",
           "\"months\"",    "\"days\"",      "\"periods\""};
    // Each member is searched for from where the previous one was found, so a member that exists
    // but comes too early is reported as out of order.
    qsizetype at = 0;
    for (const QString& member : members) {
        const qsizetype found = answer.out.indexOf(member, at);
        QVERIFY2(found >= 0, qPrintable(member + QStringLiteral(" missing or out of order")));
        at = found;
    }
    QVERIFY(answer.out.endsWith(QLatin1Char('\n')));
    // The whole document is a single line with exactly one newline, at its end.
    QCOMPARE(answer.out.count(QLatin1Char('\n')), 1);
}

// The atlas supplies both the coordinates and the zone the place kept on that date. The place used
// is reported on stderr while the status stays 0.
void CommandLineTest::aPlaceTakesTheAtlasZoneOnThatDate()
{
    // Chennai kept Indian Standard Time in 1990, and Madras railway time in 1890.
    const Answer answer = run({QStringLiteral("reading"), QStringLiteral("--date"), QStringLiteral("1990-03-26"),
                               QStringLiteral("--time"), QStringLiteral("12:00"), QStringLiteral("--place"),
                               QStringLiteral("chennai"), QStringLiteral("--json")});
    QCOMPARE(answer.status, 0);
    const QJsonObject birth = jsonOf(answer)[QStringLiteral("birth")].toObject();
    QCOMPARE(birth[QStringLiteral("utc_offset")].toString(), QStringLiteral("+05:30"));
    QCOMPARE(birth[QStringLiteral("place")].toString(), QStringLiteral("Chennai, Tamil Nadu, India"));
    QCOMPARE(qRound(birth[QStringLiteral("latitude")].toDouble()), 13);
    QCOMPARE(qRound(birth[QStringLiteral("longitude")].toDouble()), 80);
    QVERIFY2(answer.err.startsWith(QStringLiteral("ondara reading: the place used: Chennai, Tamil Nadu, India")),
             qPrintable(answer.err));

    // Summer time in Madrid: the clock ran two hours ahead of Universal Time.
    const Answer madrid = run({QStringLiteral("reading"), QStringLiteral("--date"), QStringLiteral("1990-07-15"),
                               QStringLiteral("--time"), QStringLiteral("14:54"), QStringLiteral("--place"),
                               QStringLiteral("Madrid, Spain"), QStringLiteral("--json")});
    QCOMPARE(madrid.status, 0);
    const QJsonObject json = jsonOf(madrid);
    QCOMPARE(json[QStringLiteral("birth")][QStringLiteral("utc_offset")].toString(), QStringLiteral("+02:00"));
    // 14:54 at +02:00 is 12:54 Universal Time.
    QCOMPARE(json[QStringLiteral("universal_time")].toString(), QStringLiteral("1990-07-15T12:54:00Z"));
    QCOMPARE(json[QStringLiteral("nakshatra")][QStringLiteral("name")].toString(),
             QString::fromLatin1(madridBirth().star));
}

void CommandLineTest::badInputIsOneLineNamingTheField_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    // The option must be one that swatiOptions holds: otherwise indexOf gives -1 and the
    // replacement lands on index 0, the command word.
    const auto swatiWith = [](const QString& option, const QString& value) {
        QStringList arguments = QStringList {QStringLiteral("reading")} + swatiOptions;
        arguments.replace(arguments.indexOf(option) + 1, value);
        return arguments;
    };
    // The out-of-range year and latitude go through writeSavedReading, so the file reader's own
    // range checks are the ones that refuse them.
    BirthData oldBirth = swatiBirth().details;
    oldBirth.year = 1850;
    const QString old = savedFile(QStringLiteral("old.bir"), oldBirth);
    BirthData polar = swatiBirth().details;
    polar.latitudeDegrees = 91;
    const QString beyondThePole = savedFile(QStringLiteral("beyond.bir"), polar);
    const QString text = m_scratch.filePath(QStringLiteral("notes.txt"));
    QFile notes(text);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a birth\n");
    notes.close();

    QTest::newRow("a missing file") << QStringList {"reading", m_scratch.filePath("absent.bir")} << "no such file";
    QTest::newRow("not a saved reading") << QStringList {"reading", text} << "not a saved reading";
    // For a saved file, the message names the file's line and field instead of an option.
    QTest::newRow("a year the window refuses") << QStringList {"reading", old} << "line 4 (year): 1850";
    QTest::newRow("a latitude of 91 in a file") << QStringList {"reading", beyondThePole} << "line 9";
    QTest::newRow("a latitude of 91") << swatiWith("--lat", "91") << "--lat: 91";
    QTest::newRow("a longitude of 181") << swatiWith("--lon", "-181") << "--lon: -181";
    QTest::newRow("a latitude that is no number") << swatiWith("--lat", "north") << "--lat: north";
    QTest::newRow("30 February") << swatiWith("--date", "1990-02-30") << "--date: “1990-02-30”";
    QTest::newRow("a date before 1901") << swatiWith("--date", "1850-01-01") << "--date: 1850-01-01 is outside";
    QTest::newRow("a date after 2050") << swatiWith("--date", "2051-01-01") << "--date: 2051-01-01 is outside";
    // 23:59:45 rounds up into 2051-01-01, so the range check has to come after the rounding; the
    // message still names the date as typed.
    QTest::newRow("the last minute of 2050, rounded into 2051")
        << QStringList {"reading", "--date", "2050-12-31", "--time", "23:59:45", "--zone",
                        "+00:00",  "--lat",  "0",          "--lon",  "0"}
        << "--date: 2050-12-31 is outside";
    QTest::newRow("an hour of 25") << swatiWith("--time", "25:00") << "--time: “25:00”";
    QTest::newRow("a zone without minutes") << swatiWith("--zone", "+5") << "--zone: “+5”";
    QTest::newRow("a zone of 15 hours") << swatiWith("--zone", "+15:00") << "--zone: “+15:00”";
    QTest::newRow("a place the atlas lacks")
        << QStringList {"reading", "--date", "1990-01-01", "--time", "12:00", "--place", "Qqxqzv"}
        << "--place: no place called “Qqxqzv”";
    // A limit of 0 is refused as bad input, not read as "no limit".
    QTest::newRow("a limit of none") << QStringList {"places", "Pune", "--limit", "0"} << "--limit: “0”";
}

// Bad input means status 1, nothing on stdout, and exactly one line on stderr that ends in a
// newline and contains the expected text.
void CommandLineTest::badInputIsOneLineNamingTheField()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    const Answer answer = run(arguments);
    QCOMPARE(answer.status, 1);
    QCOMPARE(answer.out, QString());
    QVERIFY2(answer.err.contains(named), qPrintable(answer.err));
    QCOMPARE(answer.err.count(QLatin1Char('\n')), 1);
    QVERIFY(answer.err.endsWith(QLatin1Char('\n')));
}

void CommandLineTest::wrongUseShowsTheUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("a reading of nothing") << QStringList {"reading"};
    QTest::newRow("a date without a time") << QStringList {"reading", "--date", "1990-01-01", "--place", "Pune"};
    QTest::newRow("an unknown option") << QStringList {"reading", "--frobnicate"};
    QTest::newRow("an option without its value") << QStringList {"reading", "--date"};
    QTest::newRow("a file and options") << QStringList {"reading", "a.bir", "--date", "1990-01-01"};
    QTest::newRow("two files") << QStringList {"reading", "a.bir", "b.bir"};
    QTest::newRow("a zone without coordinates")
        << QStringList {"reading", "--date", "1990-01-01", "--time", "12:00", "--zone", "+05:30"};
    QTest::newRow("a place and a zone") << QStringList {"reading", "--date", "1990-01-01", "--time", "12:00",
                                                        "--place", "Pune",   "--zone",     "+05:30"};
    QTest::newRow("a sheet without --pdf") << QStringList {"sheet", "a.bir"};
    QTest::newRow("places without a name") << QStringList {"places"};
    QTest::newRow("an unknown command") << QStringList {"readings"};
}

// Wrong use means status 2, nothing on stdout, and stderr starting with the program name and
// holding the usage text.
void CommandLineTest::wrongUseShowsTheUsage()
{
    QFETCH(QStringList, arguments);
    const Answer answer = run(arguments);
    QCOMPARE(answer.status, 2);
    QCOMPARE(answer.out, QString());
    QVERIFY2(answer.err.startsWith(QStringLiteral("ondara")), qPrintable(answer.err));
    QVERIFY2(answer.err.contains(QStringLiteral("Usage: ondara")), qPrintable(answer.err));
}

void CommandLineTest::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("says");
    QTest::newRow("--help") << QStringList {"--help"} << "ondara places TEXT";
    QTest::newRow("-h") << QStringList {"-h"} << "ondara places TEXT";
    QTest::newRow("--version") << QStringList {"--version"} << "Ondara 1.90\n";
    QTest::newRow("reading --help") << QStringList {"reading", "--help"} << "--place <TEXT>";
    QTest::newRow("sheet --help") << QStringList {"sheet", "--help"} << "--pdf <OUT.pdf>";
    QTest::newRow("places --version") << QStringList {"places", "--version"} << "Ondara 1.90\n";
}

void CommandLineTest::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    const Answer answer = run(arguments);
    QCOMPARE(answer.status, 0);
    QCOMPARE(answer.err, QString());
    QVERIFY2(answer.out.contains(says), qPrintable(answer.out));
    // main sends every argument list that isCommand accepts down the command path without opening
    // windows, so help and version must count as commands too.
    QVERIFY(CommandLine::isCommand(QStringList {QStringLiteral("ondara")} + arguments));
}

void CommandLineTest::placesAsThePlaceBoxOffersThem()
{
    const Answer pune = run({QStringLiteral("places"), QStringLiteral("pune"), QStringLiteral("--limit"),
                             QStringLiteral("3"), QStringLiteral("--json")});
    QCOMPARE(pune.status, 0);
    const QJsonObject json = jsonOf(pune);
    QCOMPARE(json[QStringLiteral("near_spellings")].toBool(), false);
    const QJsonArray places = json[QStringLiteral("places")].toArray();
    QVERIFY(!places.isEmpty() && places.size() <= 3);
    QCOMPARE(places.first()[QStringLiteral("shown_as")].toString(), QStringLiteral("Pune, Maharashtra, India"));
    QCOMPARE(places.first()[QStringLiteral("zone")].toString(), QStringLiteral("Asia/Kolkata"));
    QCOMPARE(qRound(places.first()[QStringLiteral("latitude")].toDouble()), 19);

    const Answer misspelt = run({QStringLiteral("places"), QStringLiteral("Kolkatta")});
    QCOMPARE(misspelt.status, 0);
    // A misspelt name gives a header line followed by tab-separated lines of near spellings; empty
    // lines are dropped before the comparison.
    const QStringList lines = misspelt.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.first(), QStringLiteral("No place called “Kolkatta” in the atlas; near spellings:"));
    QVERIFY2(lines.value(1).startsWith(QStringLiteral("Kolkata, West Bengal, India\t")), qPrintable(misspelt.out));

    const Answer nothing = run({QStringLiteral("places"), QStringLiteral("Qqxqzv")});
    QCOMPARE(nothing.status, 0);
    // When nothing matches, the answer is one line and the status is still 0.
    QCOMPARE(nothing.out, QStringLiteral("No place called “Qqxqzv” in the atlas.\n"));
}

void CommandLineTest::sheetIsTheExportedSheet()
{
    const QString pdf = m_scratch.filePath(QStringLiteral("asha.pdf"));
    const Answer answer
        = run(QStringList {QStringLiteral("sheet")} + swatiOptions + QStringList {QStringLiteral("--pdf"), pdf});
    QCOMPARE(answer.err, QString());
    QCOMPARE(answer.status, 0);
    QCOMPARE(PdfTools::info(pdf, QStringLiteral("Title")), QStringLiteral("Asha Rao: Swati"));
    const QString text = PdfTools::text(pdf);
    QVERIFY2(text.contains(QStringLiteral("1 January 2000, 12:00")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Swati")));
    // Besides checking the PDF's title and text, this makes sure no temporary or hidden file named
    // after the sheet is left in the directory.
    QVERIFY(!QDir(m_scratch.path())
                 .entryList({QStringLiteral("*.tmp"), QStringLiteral(".*asha*")}, QDir::Files | QDir::Hidden)
                 .size());
}

void CommandLineTest::aSheetThatCannotBeWrittenLeavesTheEarlierFile()
{
    // A file already at the target path whose content must survive a failed write.
    const QString pdf = m_scratch.filePath(QStringLiteral("kept.pdf"));
    QFile earlier(pdf);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    Answer answer;
    {
        // The limit holds only inside this block, so reading the file back afterwards is not
        // limited. At 16 KiB it makes writing the sheet fail.
        const FileSizeLimit fullDisk(16 * 1024UL); // the sheet is far larger
        QVERIFY(fullDisk.isActive());
        answer = run(QStringList {QStringLiteral("sheet")} + swatiOptions + QStringList {QStringLiteral("--pdf"), pdf});
    }
    // The failure is bad input: status 1, with the message naming --pdf.
    QCOMPARE(answer.status, 1);
    QVERIFY2(answer.err.contains(QStringLiteral("--pdf: ")), qPrintable(answer.err));
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("earlier"));
}

void CommandLineTest::matchesTwoStars()
{
    // Rohini 2 and Ashlesha 1 by star and pada; the same bride from a saved reading gives the same match.
    const Answer byStars
        = run({"match", "--bride-star", "4", "--bride-pada", "2", "--groom-star", "9", "--groom-pada", "1", "--json"});
    QCOMPARE(byStars.err, QString());
    QCOMPARE(byStars.status, 0);
    const QJsonObject json = jsonOf(byStars);
    // Options count stars from 1 while matchOf takes them from 0: star 4 is 3 and star 9 is 8.
    // Padas are passed unchanged.
    const StarMatch expected = matchOf({3, 2}, {8, 1});
    QCOMPARE(json["bride"]["star"]["name"].toString(), QStringLiteral("Rohini"));
    QCOMPARE(json["bride"]["rashi"]["number"].toInt(), 2);
    QCOMPARE(json["groom"]["pada"].toInt(), 1);
    const QJsonObject kootas = json["ashtakoota"].toObject();
    QCOMPARE(kootas.keys().size(), 9);
    // Each koota's points are checked under its key, and the total separately. The nine keys
    // compared above include "total".
    for (const KootaResult& koota : expected.kootas) {
        QCOMPARE(kootas[QLatin1String(kootaKey(koota.koota))].toDouble(), koota.points);
    }
    QCOMPARE(kootas["total"].toDouble(), expected.totalPoints());
    // A fixed value for this pair, so the test does not rest on matchOf alone.
    QCOMPARE(kootas["tara"].toDouble(), 1.5);
    const QJsonObject poruthams = json["poruthams"].toObject();
    QCOMPARE(poruthams["count"].toInt(), expected.agreements());
    QCOMPARE(poruthams["acceptable"].toBool(), expected.poruthamsAcceptable());
    QCOMPARE(poruthams["dina"].toBool(), expected.poruthams[0].agrees);
    QCOMPARE(json["notes"].toArray().size(), expected.notes.size());
    // The order of the output is part of its form: bride before groom, and ashtakoota before
    // poruthams.
    QVERIFY(byStars.out.indexOf("\"bride\"") < byStars.out.indexOf("\"groom\""));
    QVERIFY(byStars.out.indexOf("\"ashtakoota\"") < byStars.out.indexOf("\"poruthams\""));

    const Reading swati = readingOf(swatiBirth().details, BirthPlace());
    const QString saved = savedFile(QStringLiteral("bride.bir"), swatiBirth().details);
    const Answer fromFile = run({"match", "--bride", saved, "--groom-star", "9", "--groom-pada", "1", "--json"});
    QCOMPARE(fromFile.status, 0);
    const QJsonObject bride = jsonOf(fromFile)["bride"].toObject();
    QCOMPARE(bride["name"].toString(), QStringLiteral("Asha Rao"));
    // A bride from a saved file takes her star and pada from the reading's margin; the star number
    // is shifted by one as elsewhere.
    QCOMPARE(bride["star"]["number"].toInt(), swati.margin.nakshatraNumber + 1);
    QCOMPARE(bride["pada"].toInt(), swati.margin.pada);

    const Answer text
        = run({"match", "--bride-star", "4", "--bride-pada", "2", "--groom-star", "9", "--groom-pada", "1"});
    QVERIFY2(text.out.contains(QStringLiteral("Total: %1 of 36").arg(pointsText(expected.totalPoints()))),
             qPrintable(text.out));
    QVERIFY(text.out.contains(QStringLiteral("not a verdict on two people")));

    const Answer badStar
        = run({"match", "--bride-star", "28", "--bride-pada", "1", "--groom-star", "2", "--groom-pada", "1"});
    // Star 28 and pada 5 lie outside the accepted ranges, and a missing bride file is refused: all
    // three are bad input, status 1.
    QCOMPARE(badStar.status, 1);
    QVERIFY2(badStar.err.contains(QStringLiteral("--bride-star: “28”")), qPrintable(badStar.err));
    const Answer badPada
        = run({"match", "--bride-star", "1", "--bride-pada", "5", "--groom-star", "2", "--groom-pada", "1"});
    QCOMPARE(badPada.status, 1);
    QVERIFY2(badPada.err.contains(QStringLiteral("--bride-pada: “5”")), qPrintable(badPada.err));
    const Answer missingFile
        = run({"match", "--bride", m_scratch.filePath("absent.bir"), "--groom-star", "2", "--groom-pada", "1"});
    QCOMPARE(missingFile.status, 1);
    QVERIFY2(missingFile.err.contains(QStringLiteral("--bride: ")), qPrintable(missingFile.err));
    const Answer noGroom = run({"match", "--bride-star", "1", "--bride-pada", "1"});
    // Without any groom the call is wrong use, status 2, with the match usage shown.
    QCOMPARE(noGroom.status, 2);
    QVERIFY(noGroom.err.contains(QStringLiteral("Usage: ondara match")));
    // Four minutes into Ashwini: the notes say what Revati's last pada would give.
    const QString nearAChange = savedFile(QStringLiteral("madrid.bir"), madridBirth().details);
    const Answer near = run({"match", "--bride-star", "4", "--bride-pada", "2", "--groom", nearAChange, "--json"});
    QCOMPARE(near.status, 0);
    const QJsonArray nearNotes = jsonOf(near)["notes"].toArray();
    // This groom was born close to a change of star, so the last note gives the star and pada five
    // minutes earlier.
    QVERIFY2(!nearNotes.isEmpty()
                 && nearNotes.last().toString().startsWith(QStringLiteral(
                     "Had the groom been born 5 minutes earlier (a clock 5 minutes fast), the star would "
                     "be Revati, pada 4: ")),
             qPrintable(near.out));
    const QString pdf = m_scratch.filePath(QStringLiteral("match.pdf"));
    const Answer sheet = run({"match", "--bride", saved, "--groom-star", "4", "--groom-pada", "2", "--pdf", pdf});
    QCOMPARE(sheet.status, 0);
    // With --pdf the match goes into the file and nothing is printed.
    QCOMPARE(sheet.out, QString());
    const QString sheetText = PdfTools::text(pdf);
    QVERIFY2(sheetText.contains(QStringLiteral("Asha Rao: Swati")) && sheetText.contains(QStringLiteral("Ashtakoota"))
                 && sheetText.contains(QStringLiteral("Rohini, pada 2")),
             qPrintable(sheetText));
    const Answer both = run({"match", "--bride", saved, "--bride-star", "1", "--groom-star", "2", "--groom-pada", "1"});
    // A bride given both as a file and as a star is wrong use, status 2.
    QCOMPARE(both.status, 2);
}

void CommandLineTest::runsWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("says");
    QTest::newRow("a reading as JSON") << QStringList {"reading"} + swatiOptions + QStringList {"--json"} << 0
                                       << "\"name\": \"Asha Rao\"";
    // "PDF" is a placeholder that the test function replaces with a path in the scratch directory.
    // An empty expected text matches any output.
    QTest::newRow("a sheet") << QStringList {"sheet"} + swatiOptions + QStringList {"--pdf", "PDF"} << 0 << "";
    QTest::newRow("a bad latitude") << QStringList {"reading"}
            + QStringList(swatiOptions).replaceInStrings("28.6", "91")
                                    << 1 << "--lat: 91";
}

void CommandLineTest::runsWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, says);
    arguments.replaceInStrings(QStringLiteral("PDF"), m_scratch.filePath(QStringLiteral("headless.pdf")));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With no display variables and no platform chosen, the program has to pick the offscreen
    // platform itself, as main does for commands that draw.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(variable));
    }
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ONDARA_PROGRAM), arguments);
    // Waits up to 60 seconds for the program to finish.
    QVERIFY(program.waitForFinished(60000));
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == status, qPrintable(err));
    // Success is checked on stdout and failure on stderr; both streams are printed when the check
    // fails.
    QVERIFY2((status == 0 ? out : err).contains(says), qPrintable(out + err));
}

QTEST_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
