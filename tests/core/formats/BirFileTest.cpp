/*
 * Checks the BirFile reader and writer against two golden files and against short, lenient and
 * damaged inputs. Births are built by birth() or taken from the sample births, turned into bytes
 * by written(), and turned back into lines by readBytes(), which wraps the bytes in a QBuffer.
 * Each data-driven slot takes its rows from its _data twin. readsTheGoldenFile reuses the writer's
 * rows, so both directions are tested on the same pairs. FailingDevice acts as a device that
 * rejects every read and write, and the last slots check the helpers for storable name characters
 * and for the file ending.
 */
#include "core/formats/BirFile.h"

#include "tests/support/SampleBirths.h"

#include <QBuffer>
#include <QFile>
#include <QTest>

namespace {

// Loads a golden file from the test data folder; ONDARA_REPORT_TEST_DATA must expand to a string
// literal for the concatenation with "/" to compile. If the file cannot be opened, the failure is
// recorded and the bytes that come back are empty.
QByteArray goldenBytes(const QString& name)
{
    QFile file(QStringLiteral(ONDARA_REPORT_TEST_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        QTest::qFail(qPrintable(QStringLiteral("missing golden file %1").arg(name)), __FILE__, __LINE__);
    }
    return file.readAll();
}

// The eleven numbers go in this order: month, day, year, hour, minute, longitude degrees and
// minutes, latitude degrees and minutes, zone hours and minutes. For example, {3, 4, 1950, 6, 7,
// ...} is the 4th of March 1950 at 06:07.
BirthData birth(const std::string& name, std::array<std::int16_t, 11> numbers, bool east, bool south, bool dst)
{
    BirthData data;
    data.name = name;
    data.month = numbers[0];
    data.day = numbers[1];
    data.year = numbers[2];
    data.hour = numbers[3];
    data.minute = numbers[4];
    data.longitudeDegrees = numbers[5];
    data.longitudeMinutes = numbers[6];
    data.latitudeDegrees = numbers[7];
    data.latitudeMinutes = numbers[8];
    data.zoneHours = numbers[9];
    data.zoneMinutes = numbers[10];
    data.isEast = east;
    data.isSouth = south;
    data.daylightSaving = dst;
    return data;
}

// The two golden files were written by hand from the format (each character's code plus 85, CR LF after each
// line); their readings are the sample births abcGoldenBirth and southernGoldenBirth.

std::optional<QStringList> readBytes(const QByteArray& bytes, QString* error = nullptr)
{
    // QBuffer needs a non-const byte array, so the bytes are copied before they are wrapped.
    QByteArray content = bytes;
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    QString reason;
    auto lines = BirFile::read(&buffer, &reason);
    // The reason is handed back only when the caller asks for it, so rows that expect success can
    // still print why a read failed.
    if (error) {
        *error = reason;
    }
    return lines;
}

// Writes into an in-memory buffer; if the write fails, the failure is recorded and the bytes
// written so far are still returned.
QByteArray written(const BirthData& data)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString error;
    if (!BirFile::write(&buffer, data, &error)) {
        QTest::qFail(qPrintable(QStringLiteral("write failed: %1").arg(error)), __FILE__, __LINE__);
    }
    return buffer.data();
}

// This is what the reader yields for lines a file lacks: lineCount empty strings, one for each
// line the format holds.
QStringList emptyLines()
{
    return QStringList(BirFile::lineCount, QString());
}

// A device whose every read and write fails, like a file on a vanished drive.
class FailingDevice : public QIODevice
{
public:
    // Opens itself on construction, so BirFile meets an open device and gets as far as the read or
    // write that then fails.
    FailingDevice() { open(QIODevice::ReadWrite); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64) override
    {
        // This error string is the one reportsAFailedWrite expects BirFile::write to pass on.
        setErrorString(QStringLiteral("The drive is gone."));
        return -1;
    }
    // The device claims to be sequential with one byte available, so a reader goes on to call
    // readData and gets its -1.
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return 1; }
};

} // namespace

// Registers BirthData with the meta-type system, which a BirthData column in addColumn and QFETCH
// requires.
Q_DECLARE_METATYPE(BirthData)

class BirFileTest : public QObject
{
    Q_OBJECT

private slots:
    void writesTheGoldenBytes_data();
    void writesTheGoldenBytes();
    void readsTheGoldenFile_data();
    void readsTheGoldenFile();
    void roundTripKeepsEveryChoice_data();
    void roundTripKeepsEveryChoice();
    void acceptsShortAndLenientFiles_data();
    void acceptsShortAndLenientFiles();
    void refusesDamagedFiles_data();
    void refusesDamagedFiles();
    void stopsReadingAtAnOverlongLine();
    void refusesADeviceThatCannotBeRead();
    void reportsAFailedWrite();
    void nameCharacterAbove170IsLost();
    void findsUnstorableCharacters_data();
    void findsUnstorableCharacters();
    void acceptsOnlyALowerCaseBirEnding_data();
    void acceptsOnlyALowerCaseBirEnding();
};

void BirFileTest::writesTheGoldenBytes_data()
{
    QTest::addColumn<QString>("golden");
    QTest::addColumn<BirthData>("reading");

    QTest::newRow("abc, east") << QStringLiteral("abc.bir") << abcGoldenBirth();
    QTest::newRow("south with DST, code page bytes") << QStringLiteral("southern-dst.bir") << southernGoldenBirth();
}

void BirFileTest::writesTheGoldenBytes()
{
    QFETCH(QString, golden);
    QFETCH(BirthData, reading);
    // The writer must reproduce each golden file byte for byte, CR LF line ends included.
    QCOMPARE(written(reading), goldenBytes(golden));
}

void BirFileTest::readsTheGoldenFile_data()
{
    // Shares the writer's rows, so each golden file is checked in both directions against the same
    // birth.
    writesTheGoldenBytes_data();
}

void BirFileTest::readsTheGoldenFile()
{
    QFETCH(QString, golden);
    QFETCH(BirthData, reading);
    const auto lines = readBytes(goldenBytes(golden));
    QVERIFY(lines);
    QCOMPARE(lines->size(), BirFile::lineCount);
    // The name line is compared on its own first, so a name mismatch is reported apart from the
    // other fields.
    QCOMPARE(lines->constFirst(), QString::fromStdString(reading.name));
    QCOMPARE(*lines, BirFile::linesOf(reading));
}

void BirFileTest::roundTripKeepsEveryChoice_data()
{
    QTest::addColumn<BirthData>("reading");

    QTest::newRow("west north") << birth("Ann", {3, 4, 1950, 6, 7, 0, 8, 9, 10, 11, 12}, false, false, false);
    QTest::newRow("east") << birth("Bo", {12, 31, 2050, 23, 59, 179, 59, 89, 59, 13, 45}, true, false, false);
    QTest::newRow("south") << birth("C D", {1, 1, 1901, 0, 0, 1, 2, 3, 4, 5, 6}, false, true, false);
    QTest::newRow("dst") << birth("Eve", {7, 14, 1999, 12, 0, 2, 21, 48, 51, 0, 0}, false, false, true);
    QTest::newRow("everything") << birth("Zé", {2, 29, 2000, 1, 2, 3, 4, 5, 6, 7, 8}, true, true, true);
}

void BirFileTest::roundTripKeepsEveryChoice()
{
    QFETCH(BirthData, reading);
    const auto lines = readBytes(written(reading));
    QVERIFY(lines);
    // The name line is skipped because a character above code 170 cannot be stored. In "Zé", é is
    // code 233, and 233 + 85 does not fit in a byte, so that row reads back "Z".
    QCOMPARE(lines->mid(1), BirFile::linesOf(reading).mid(1));
    QCOMPARE(lines->at(12), reading.isEast ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(lines->at(13), reading.isSouth ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(lines->at(14), reading.daylightSaving ? QStringLiteral("1") : QStringLiteral("0"));
}

void BirFileTest::acceptsShortAndLenientFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    const QByteArray abc = goldenBytes(QStringLiteral("abc.bir"));
    const QStringList abcLines = BirFile::linesOf(abcGoldenBirth());

    QStringList withoutDst = abcLines;
    withoutDst.last().clear();
    // The search for CR LF starts three bytes before the end, past the CR LF that closes the last
    // line, so it finds the one before. Cutting after that one drops the 15th line, which the
    // reader then gives back empty.
    QTest::newRow("14 lines: no DST") << abc.left(abc.lastIndexOf("\r\n", abc.size() - 3) + 2) << withoutDst;
    // An empty file is not an error: every line reads back empty.
    QTest::newRow("empty file") << QByteArray() << emptyLines();

    QStringList onlyName = emptyLines();
    onlyName.first() = QStringLiteral("abc");
    // 'a' is code 97, and 97 + 85 = 182, which is byte 0xB6. The last line needs no line end.
    QTest::newRow("one line without its end") << QByteArray("\xB6\xB7\xB8") << onlyName;
    QStringList longestName = emptyLines();
    longestName.first() = QString(BirFile::maximumLineBytes, QLatin1Char('a'));
    // A line of exactly maximumLineBytes is accepted; one byte more is refused in
    // refusesDamagedFiles.
    QTest::newRow("line of 4096 bytes") << QByteArray(BirFile::maximumLineBytes, '\xB6') + "\r\n" << longestName;
    // A bare LF is accepted as a line end, while a lone CR is refused.
    QTest::newRow("lone LF") << QByteArray(abc).replace("\r\n", "\n") << abcLines;
    // A NUL byte inside the first lines gets a file refused, so accepting these trailing NULs
    // shows that the reader stops after lineCount lines.
    QTest::newRow("lines after the 15th ignored")
        << abc + QByteArray("\xB6\r\n").repeated(5) + QByteArray(3, '\0') << abcLines;
}

void BirFileTest::acceptsShortAndLenientFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QString error;
    const auto read = readBytes(bytes, &error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(*read, lines);
}

void BirFileTest::refusesDamagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray abc = goldenBytes(QStringLiteral("abc.bir"));
    QTest::newRow("line of 4097 bytes") << QByteArray(4097, '\xB6') + "\r\n";
    // The last line has no end and runs to 5000 bytes, so the length limit still applies when the
    // data simply stops.
    QTest::newRow("overlong last line") << abc.left(20) + QByteArray(5000, '\xB6');
    // The explicit length of 5 keeps the bytes after the NUL, where the literal would otherwise
    // end.
    QTest::newRow("NUL byte") << QByteArray("\xB6\x00\xB7\r\n", 5);
    // Text that was never shifted by 85 must be refused, not read as a birth.
    QTest::newRow("plain ASCII text") << QByteArray("Hello\r\n");
    QTest::newRow("binary junk in line 3") << abc.left(9) + QByteArray("\x01\x02\x7F\x10") + abc.mid(9);
    QTest::newRow("lone CR") << QByteArray("\xB6\r\xB7\r\n");
}

void BirFileTest::refusesDamagedFiles()
{
    QFETCH(QByteArray, bytes);
    QString error;
    QVERIFY(!readBytes(bytes, &error));
    // Every refusal must also give a reason.
    QVERIFY(!error.isEmpty());
}

void BirFileTest::stopsReadingAtAnOverlongLine()
{
    QByteArray content = QByteArray(qsizetype(1024) * 1024, '\xB6');
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    QString error;
    QVERIFY(!BirFile::read(&buffer, &error));
    // The reader may take in at most one line's limit plus a CR LF before it gives up, so a
    // mebibyte without line ends is not read whole.
    QVERIFY2(buffer.pos() <= BirFile::maximumLineBytes + 2, "the reader went on past the first overlong line");
}

void BirFileTest::refusesADeviceThatCannotBeRead()
{
    QString error;
    // This buffer is never opened, so the read must fail at once.
    QBuffer closed;
    QVERIFY(!BirFile::read(&closed, &error));
    QVERIFY(!error.isEmpty());

    FailingDevice failing;
    error.clear();
    QVERIFY(!BirFile::read(&failing, &error));
    QVERIFY(!error.isEmpty());
}

void BirFileTest::reportsAFailedWrite()
{
    FailingDevice failing;
    QString error;
    QVERIFY(!BirFile::write(&failing, abcGoldenBirth(), &error));
    // The device's own error string must be handed on unchanged.
    QCOMPARE(error, QStringLiteral("The drive is gone."));
}

void BirFileTest::nameCharacterAbove170IsLost()
{
    BirthData reading = abcGoldenBirth();
    // ë is code 235, which is above 170, so it is dropped from each word.
    reading.name = "Zoë Brontë";
    const auto lines = readBytes(written(reading));
    QVERIFY(lines);
    QCOMPARE(lines->constFirst(), QStringLiteral("Zo Bront"));
    // The line after the name is intact, so dropping characters does not shift the later lines.
    QCOMPARE(lines->at(1), QStringLiteral("12"));
}

void BirFileTest::findsUnstorableCharacters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("unstorable");

    QTest::newRow("plain") << QStringLiteral("Mary-Ann O'Neil") << QString();
    QTest::newRow("code 170 fits") << QStringLiteral("\u00AA") << QString();
    // € sits at code page byte 128, and 128 + 85 = 213 fits in a byte.
    QTest::newRow("euro fits") << QStringLiteral("\u20AC") << QString();
    QTest::newRow("code 171 does not") << QStringLiteral("a\u00ABb") << QStringLiteral("\u00AB");
    // Each unstorable character is reported once, in the order it first appears, so the second é
    // adds nothing.
    QTest::newRow("each accent once, in order")
        << QStringLiteral("Jos\u00E9 \u00D1\u00FA\u00F1ez \u00E9") << QStringLiteral("\u00E9\u00D1\u00FA\u00F1");
    QTest::newRow("outside the code page") << QStringLiteral("\u674E Wei") << QStringLiteral("\u674E");
    // The emoji takes two UTF-16 units but is reported as a single character.
    QTest::newRow("emoji as one character") << QStringLiteral("Ann \U0001F600") << QStringLiteral("\U0001F600");
}

void BirFileTest::findsUnstorableCharacters()
{
    QFETCH(QString, name);
    QFETCH(QString, unstorable);
    QCOMPARE(BirFile::unstorableCharacters(name), unstorable);
}

void BirFileTest::acceptsOnlyALowerCaseBirEnding_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("lower case") << QStringLiteral("/home/a/reading.bir") << true;
    // Only the final three characters are compared, case-sensitively, so no dot is required.
    QTest::newRow("no dot needed") << QStringLiteral("/home/a/readingbir") << true;
    QTest::newRow("capitals") << QStringLiteral("/home/a/reading.BIR") << false;
    QTest::newRow("mixed") << QStringLiteral("/home/a/reading.Bir") << false;
    QTest::newRow("other ending") << QStringLiteral("/home/a/reading.txt") << false;
    QTest::newRow("trailing blank") << QStringLiteral("/home/a/reading.bir ") << false;
    // Shorter than three characters, so it cannot end in "bir".
    QTest::newRow("too short") << QStringLiteral("ir") << false;
}

void BirFileTest::acceptsOnlyALowerCaseBirEnding()
{
    QFETCH(QString, path);
    QFETCH(bool, accepted);
    QCOMPARE(BirFile::hasBirEnding(path), accepted);
}

QTEST_GUILESS_MAIN(BirFileTest)
#include "BirFileTest.moc"
