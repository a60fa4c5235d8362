/*
 * Turns the fifteen texts of a saved reading into a checked BirthData, or into a one-line problem
 * naming the first line at fault. birthOf checks the name, then walks numericLines in file order,
 * parsing each text with wholeNumber, range-checking it and storing it through the row's member
 * pointers. It then checks the calendar date and the longitude and latitude totals. birthInFile
 * opens the path, reads it with BirFile::read and hands the texts to birthOf, prefixing every
 * problem with the path in native separators.
 */
#include "core/formats/SavedBirth.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

// One numeric line of a saved reading: where it is, what it holds and the whole numbers it may take.
struct NumericLine
{
    int line; // 1-based, as a text editor counts
    // Member pointers let one loop read each text and write each field without naming them.
    QString BirFile::SavedTexts::*text;
    std::int16_t BirthData::*field;
    // Marked with QT_TRANSLATE_NOOP, so the untranslated noun is stored and tr translates it only
    // when a problem is built.
    const char* what;
    int lowest;
    int highest;
};

constexpr int largestNumber = 32767; // every number is kept in a 16-bit signed integer

// File order; the zone's lines may carry a sign, the rest may not.
const NumericLine numericLines[] = {
    {2, &BirFile::SavedTexts::month, &BirthData::month, QT_TRANSLATE_NOOP("SavedBirth", "month"), 1, 12},
    {3, &BirFile::SavedTexts::day, &BirthData::day, QT_TRANSLATE_NOOP("SavedBirth", "day"), 1, 31},
    {4, &BirFile::SavedTexts::year, &BirthData::year, QT_TRANSLATE_NOOP("SavedBirth", "year"), SavedBirth::firstYear,
     SavedBirth::lastYear},
    {5, &BirFile::SavedTexts::hour, &BirthData::hour, QT_TRANSLATE_NOOP("SavedBirth", "hour"), 0, 23},
    {6, &BirFile::SavedTexts::minute, &BirthData::minute, QT_TRANSLATE_NOOP("SavedBirth", "minute"), 0, 59},
    {7, &BirFile::SavedTexts::longitudeDegrees, &BirthData::longitudeDegrees,
     QT_TRANSLATE_NOOP("SavedBirth", "degrees of longitude"), 0, 180},
    {8, &BirFile::SavedTexts::longitudeMinutes, &BirthData::longitudeMinutes,
     QT_TRANSLATE_NOOP("SavedBirth", "minutes of longitude"), 0, 59},
    {9, &BirFile::SavedTexts::latitudeDegrees, &BirthData::latitudeDegrees,
     QT_TRANSLATE_NOOP("SavedBirth", "degrees of latitude"), 0, 90},
    {10, &BirFile::SavedTexts::latitudeMinutes, &BirthData::latitudeMinutes,
     QT_TRANSLATE_NOOP("SavedBirth", "minutes of latitude"), 0, 59},
    {11, &BirFile::SavedTexts::zoneHours, &BirthData::zoneHours, QT_TRANSLATE_NOOP("SavedBirth", "hours of the zone"),
     -largestNumber, largestNumber},
    {12, &BirFile::SavedTexts::zoneMinutes, &BirthData::zoneMinutes,
     QT_TRANSLATE_NOOP("SavedBirth", "minutes of the zone"), -largestNumber, largestNumber},
};

// Uses the same "SavedBirth" context as the QT_TRANSLATE_NOOP marks, so the marked nouns find
// their translations.
QString tr(const char* text)
{
    return QCoreApplication::translate("SavedBirth", text);
}

QString lineProblem(int line, const char* what, const QString& wrong)
{
    // The two-string arg fills %2 and %3 in one pass, so a % sequence inside the quoted wrong text
    // is not substituted again.
    return tr("line %1 (%2): %3").arg(line).arg(tr(what), wrong);
}

std::optional<int> wholeNumber(const QString& text)
{
    bool isNumber = false;
    const QString trimmed = text.trimmed();
    // Empty or blank text, stray letters and values past int's range all fail toInt; a leading "-"
    // is accepted, which the zone lines need.
    const int value = trimmed.toInt(&isNumber);
    // toInt takes a leading "+"; a saved reading never writes one.
    if (!isNumber || trimmed.startsWith(QLatin1Char('+'))) {
        return std::nullopt;
    }
    return value;
}

} // namespace

namespace SavedBirth {

std::optional<BirthData> birthOf(const BirFile::SavedTexts& texts, QString* problem)
{
    BirthData birth;
    if (texts.name.trimmed().isEmpty()) {
        *problem = lineProblem(1, QT_TRANSLATE_NOOP("SavedBirth", "name"), tr("the name is empty"));
        return std::nullopt;
    }
    birth.name = texts.name.trimmed().toStdString();
    for (const NumericLine& line : numericLines) {
        const QString& text = texts.*line.text;
        const std::optional<int> value = wholeNumber(text);
        if (!value) {
            *problem = lineProblem(line.line, line.what, tr("“%1” is not a whole number").arg(text.trimmed()));
            return std::nullopt;
        }
        if (*value < line.lowest || *value > line.highest) {
            *problem = lineProblem(line.line, line.what,
                                   tr("%1 is outside %2 to %3").arg(*value).arg(line.lowest).arg(line.highest));
            return std::nullopt;
        }
        // Every range lies within ±32767, so the cast to int16 never wraps.
        birth.*line.field = static_cast<std::int16_t>(*value);
    }
    // Runs after all numbers are in, since month and year decide the day's limit: 29 February 1901
    // fails and is reported against the day line as "February 1901 has no day 29", with English
    // month names from the C locale.
    if (!QDate(birth.year, birth.month, birth.day).isValid()) {
        *problem = lineProblem(3, QT_TRANSLATE_NOOP("SavedBirth", "day"),
                               tr("%1 %2 has no day %3")
                                   .arg(QLocale::c().monthName(birth.month), QString::number(birth.year))
                                   .arg(birth.day));
        return std::nullopt;
    }
    // Compares total minutes: 180° 1′ gives 10801 > 10800 and fails, while 180° 0′ passes; the
    // fault is pinned on the minutes line.
    const auto beyond = [](int degrees, int minutes, int limit) { return degrees * 60 + minutes > limit * 60; };
    if (beyond(birth.longitudeDegrees, birth.longitudeMinutes, 180)) {
        *problem = lineProblem(8, QT_TRANSLATE_NOOP("SavedBirth", "minutes of longitude"),
                               tr("a longitude is at most 180° 0′"));
        return std::nullopt;
    }
    if (beyond(birth.latitudeDegrees, birth.latitudeMinutes, 90)) {
        *problem = lineProblem(10, QT_TRANSLATE_NOOP("SavedBirth", "minutes of latitude"),
                               tr("a latitude is at most 90° 0′"));
        return std::nullopt;
    }
    birth.isEast = texts.isEast;
    birth.isSouth = texts.isSouth;
    birth.daylightSaving = texts.daylightSaving;
    return birth;
}

std::optional<BirthData> birthInFile(const QString& path, QString* problem)
{
    const QString shown = QDir::toNativeSeparators(path);
    // Existence is checked before the ending, so a missing file of any name reports "no such
    // file".
    if (!QFileInfo::exists(path)) {
        *problem = tr("%1: no such file").arg(shown);
        return std::nullopt;
    }
    if (!BirFile::hasBirEnding(path)) {
        *problem = tr("%1: not a saved reading (a “.bir” file)").arg(shown);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = tr("%1: cannot be read: %2").arg(shown, file.errorString());
        return std::nullopt;
    }
    QString reason;
    const std::optional<QStringList> lines = BirFile::read(&file, &reason);
    if (!lines) {
        *problem = tr("%1: not a saved reading: %2").arg(shown, reason);
        return std::nullopt;
    }
    QString wrong;
    // The parse problem already names the line; only the path is prefixed.
    std::optional<BirthData> birth = birthOf(BirFile::textsOf(*lines), &wrong);
    if (!birth) {
        *problem = QStringLiteral("%1: %2").arg(shown, wrong);
    }
    return birth;
}

} // namespace SavedBirth
