/*
 * Checks the two layers of the text encoding separately and together. scrambleText and
 * unscrambleText shift each character's code page value by 85, and toCodePage and fromCodePage
 * convert between QString and Windows-1252 bytes. Scrambling and then toCodePage must give the
 * stored bytes, and fromCodePage and then unscrambling must give the text back. Codes the shift
 * would push past 255, and characters with no code page byte, are left out; toCodePage can also
 * report the characters it dropped.
 */
#include "core/formats/Scrambling.h"

#include <QTest>

class ScramblingTest : public QObject
{
    Q_OBJECT

private slots:
    void scrambleGivesTheShiftedBytes_data();
    void scrambleGivesTheShiftedBytes();
    void unscrambleLeavesOutCodesBelowTheShift_data();
    void unscrambleLeavesOutCodesBelowTheShift();
    void everyStorableCodeSurvivesARoundTrip();
    void codePageMapsBytesToWindows1252_data();
    void codePageMapsBytesToWindows1252();
    void everyByteSurvivesTheCodePage();
    void charactersOutsideTheCodePageAreDroppedAndReported();
};

void ScramblingTest::scrambleGivesTheShiftedBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("abc keeps its order") << QStringLiteral("abc") << QByteArray("\xB6\xB7\xB8");
    // '1' is code 49, and 49 + 85 = 134, which is byte 0x86.
    QTest::newRow("true flag") << QStringLiteral("1") << QByteArray("\x86");
    QTest::newRow("false flag") << QStringLiteral("0") << QByteArray("\x85");
    QTest::newRow("number 12") << QStringLiteral("12") << QByteArray("\x86\x87");
    QTest::newRow("empty") << QString() << QByteArray();
    // '+' is code 43, and 43 + 85 = 128, the byte of the euro sign in Windows-1252.
    QTest::newRow("plus lands on the euro byte") << QStringLiteral("+") << QByteArray("\x80");
    // 170 + 85 = 255, the largest value a byte holds.
    QTest::newRow("highest storable code 170") << QStringLiteral("\u00AA") << QByteArray("\xFF");
    // 'Z' 90 becomes 175 (0xAF), 'o' 111 becomes 196 (0xC4) and '!' 33 becomes 118 (0x76). ë (235)
    // and « (171) would pass 255, so they are dropped.
    QTest::newRow("code 171 and above left out") << QStringLiteral("Zo\u00EB\u00AB!") << QByteArray("\xAF\xC4\x76");
    QTest::newRow("outside the code page left out") << QStringLiteral("\u674Ea") << QByteArray("\xB6");
}

void ScramblingTest::scrambleGivesTheShiftedBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(toCodePage(scrambleText(text)), bytes);
}

void ScramblingTest::unscrambleLeavesOutCodesBelowTheShift_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("abc") << QByteArray("\xB6\xB7\xB8") << QStringLiteral("abc");
    // 0x41 (65), 0x54 (84) and CR (13) are below 85 and have no code before the shift, so only the
    // two letters remain.
    QTest::newRow("codes 0 to 84 left out") << QByteArray("\x41\xB6\x54\x0D\xB7") << QStringLiteral("ab");
    QTest::newRow("euro byte is a plus") << QByteArray("\x80") << QStringLiteral("+");
    // 85 - 85 = 0, so the lowest valid byte gives a NUL character, not an empty string.
    QTest::newRow("byte 85 is code 0") << QByteArray("\x55") << QString(QChar(0));
}

void ScramblingTest::unscrambleLeavesOutCodesBelowTheShift()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(unscrambleText(fromCodePage(bytes)), text);
}

void ScramblingTest::everyStorableCodeSurvivesARoundTrip()
{
    // Each code goes through fromCodePage first because scrambling works on code page values: code
    // 128 is the euro sign, not U+0080.
    for (int code = 0; code <= 170; ++code) {
        const QString character = fromCodePage(QByteArray(1, static_cast<char>(code)));
        QCOMPARE(unscrambleText(scrambleText(character)), character);
    }
}

void ScramblingTest::codePageMapsBytesToWindows1252_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("codePoint");

    QTest::newRow("ASCII") << 0x41 << 0x41;
    QTest::newRow("euro") << 0x80 << 0x20AC;
    // A byte with no Windows-1252 character maps to the code point of the same number, so every
    // one of the 256 bytes has a character.
    QTest::newRow("undefined 0x81") << 0x81 << 0x81;
    QTest::newRow("low quote") << 0x82 << 0x201A;
    QTest::newRow("undefined 0x8D") << 0x8D << 0x8D;
    QTest::newRow("undefined 0x8F") << 0x8F << 0x8F;
    QTest::newRow("undefined 0x90") << 0x90 << 0x90;
    QTest::newRow("right single quote") << 0x92 << 0x2019;
    QTest::newRow("trade mark") << 0x99 << 0x2122;
    QTest::newRow("undefined 0x9D") << 0x9D << 0x9D;
    QTest::newRow("Y diaeresis") << 0x9F << 0x178;
    QTest::newRow("no-break space") << 0xA0 << 0xA0;
    QTest::newRow("y diaeresis") << 0xFF << 0xFF;
}

void ScramblingTest::codePageMapsBytesToWindows1252()
{
    QFETCH(int, byte);
    QFETCH(int, codePoint);
    const QByteArray bytes(1, static_cast<char>(byte));
    const char32_t expected = static_cast<char32_t>(codePoint);
    const QString character = QString::fromUcs4(&expected, 1);
    QCOMPARE(fromCodePage(bytes), character);
    // Each row must hold in both directions.
    QCOMPARE(toCodePage(character), bytes);
}

void ScramblingTest::everyByteSurvivesTheCodePage()
{
    QByteArray all;
    for (int byte = 0; byte <= 255; ++byte) {
        all.append(static_cast<char>(byte));
    }
    QString unmappable;
    QCOMPARE(toCodePage(fromCodePage(all), &unmappable), all);
    // Nothing is reported as dropped when every character came from the code page.
    QVERIFY(unmappable.isEmpty());
}

void ScramblingTest::charactersOutsideTheCodePageAreDroppedAndReported()
{
    QString unmappable;
    const QByteArray bytes = toCodePage(QStringLiteral("a\u20AC\u03A9\u0080b\U0001F600"), &unmappable);
    QCOMPARE(bytes,
             QByteArray("a\x80"
                        "b"));
    // U+0080 is dropped even though byte 0x81 maps to U+0081, because byte 0x80 belongs to the
    // euro sign and leaves U+0080 with no byte. The emoji is reported as one character.
    QCOMPARE(unmappable, QStringLiteral("\u03A9\u0080\U0001F600"));
}

QTEST_GUILESS_MAIN(ScramblingTest)
#include "ScramblingTest.moc"
