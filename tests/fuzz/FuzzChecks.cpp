/*
 * Three property checks, each taking an arbitrary byte buffer and aborting through qFatal with the
 * broken property's name when a rule fails. checkBirReader feeds the bytes to BirFile::read
 * through a read-only QBuffer and bounds what comes back. checkScrambling round-trips the bytes
 * through the code page and through scrambling and unscrambling. checkNumericBox parses the bytes
 * as UTF-8 text with boxNumber, with and without a sign allowed, and checks that any accepted
 * number is exactly the digits shown.
 */
#include "tests/fuzz/FuzzChecks.h"

#include "core/birth/EntryValidation.h"
#include "core/formats/BirFile.h"
#include "core/formats/Scrambling.h"

#include <QBuffer>
#include <QByteArray>
#include <QtGlobal>

namespace {

QByteArray bytesOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// qFatal ends the process, so the input that broke a property stops the run at once.
void require(bool condition, const char* property)
{
    if (!condition) {
        qFatal("property broken: %s", property);
    }
}

} // namespace

void checkBirReader(const std::uint8_t* data, std::size_t size)
{
    // Not const, because QBuffer works on a non-const QByteArray pointer.
    QByteArray bytes = bytesOf(data, size);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QString error;
    const std::optional<QStringList> lines = BirFile::read(&buffer, &error);
    if (!lines) {
        // A refused file must come with a reason in the error text.
        require(!error.isEmpty(), "a refusal says why");
        return;
    }
    require(lines->size() == BirFile::lineCount, "a read file has exactly 15 lines");
    qsizetype total = 0;
    for (const QString& line : *lines) {
        require(line.size() <= BirFile::maximumLineBytes, "no line is longer than any field needs");
        total += line.size();
    }
    // Unscrambling maps one byte to one character, and the line ends are not part of the lines.
    require(total <= static_cast<qsizetype>(size), "the lines hold no more characters than the file has bytes");
}

void checkScrambling(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    const QString text = fromCodePage(bytes);
    require(toCodePage(text) == bytes, "every byte of the code page has exactly one character");

    const QByteArray scrambled = toCodePage(scrambleText(text));
    QByteArray storable;
    for (const char byte : bytes) {
        // Bytes above highestScramblableCode are dropped by scrambling, so the expected output
        // keeps only the bytes at or below it, in their original order.
        if (static_cast<unsigned char>(byte) <= highestScramblableCode) {
            storable.append(byte);
        }
    }
    require(scrambled.size() == storable.size(), "scrambling drops exactly the codes 171 to 255");
    for (qsizetype i = 0; i < scrambled.size(); ++i) {
        // The sum is taken in int, so a scrambled byte matches only if the stored byte plus the
        // shift fits in one byte.
        require(static_cast<unsigned char>(scrambled[i]) == static_cast<unsigned char>(storable[i]) + scrambleShift,
                "scrambling adds 85 in order");
    }
    require(toCodePage(unscrambleText(scrambleText(text))) == storable, "unscrambling undoes scrambling");
}

void checkNumericBox(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(bytesOf(data, size));
    // Both modes are tried on the same text; a mode that refuses the text is skipped.
    for (const bool signAllowed : {false, true}) {
        const std::optional<std::int16_t> value = boxNumber(text, signAllowed);
        if (!value) {
            continue;
        }
        require(*value >= 0, "a stored number is never negative");
        // Surrounding whitespace is trimmed before the digits are checked, since boxNumber may
        // accept a padded box.
        QString digits = text.trimmed();
        if (signAllowed && digits.startsWith(QLatin1Char('-'))) {
            digits.remove(0, 1);
        }
        require(!digits.isEmpty(), "a number has digits");
        for (const QChar c : digits) {
            require(c >= QLatin1Char('0') && c <= QLatin1Char('9'), "a number is made of ASCII digits only");
        }
        bool ok = false;
        // Both the conversion flag and the value must agree, so text that toInt cannot read fails
        // even when the value happens to match.
        require(digits.toInt(&ok) == *value && ok, "the stored number is what the box shows");
    }
}
