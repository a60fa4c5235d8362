/*
 * Composes the reading sheet into a QTextDocument with SheetBuilder and writes it as a PDF through
 * SheetPdfWriter. composeReadingSheet calls the section helpers in sheet order: whose reading, the
 * birth star with its two pictures, the name syllable and periods, the profile, then the credits.
 * It then sets the document's title and clears its modified flag. The profile's labels and their
 * order come from ProfileSections, the same table the report uses, so the two stay in step.
 */
#include "core/documents/ReadingSheet.h"

#include "assets/NakshatraPictures.h"
#include "core/documents/ProfileSections.h"
#include "core/documents/SheetBuilder.h"
#include "core/documents/SheetPdfWriter.h"
#include "core/documents/SkyPainter.h"

#include <QPixmap>
#include <QTextDocument>

#include <optional>

namespace {

// The star's picture on the sheet, 79 x 128 pixels drawn a little larger.
constexpr double starPictureScale = 1.5;
// The sky picture's side on the sheet, in the document's pixels (1/96 inch, so about 6.6 cm), and how much finer
// than that it is drawn: about 380 dots per inch on paper.
constexpr double sheetSkySide = 250.0;
// At ratio 4 the 250-pixel side is drawn from 1000 image pixels; 250 pixels at 96 per inch is
// about 2.6 inches, and 1000 / 2.6 gives about 384 dots per inch.
constexpr double sheetSkyPixelRatio = 4.0;

// A label of the report without its closing ": ".
QString sheetLabel(const char* reportLabel)
{
    // For "Nature of Nakshatra: ", trimming drops the trailing space and chop removes the colon,
    // giving "Nature of Nakshatra"; a label with no colon comes back only trimmed.
    QString label = QString::fromUtf8(reportLabel).trimmed();
    if (label.endsWith(QLatin1Char(':'))) {
        label.chop(1);
    }
    return label;
}

// The picture the result window shows for the name: the star's own, or the first of the set for a name without one.
QImage starPicture(const QString& name)
{
    // When find returns nothing, the set's first picture stands in for the star's own.
    const std::optional<QPixmap> found = NakshatraPictureSet::find(name);
    return (found ? *found : NakshatraPictureSet::firstPicture()).toImage();
}

void addWhoseReading(SheetBuilder& sheet, const ReadingDescription& reading)
{
    // Only the sheet's heading gets the fallback; composeReadingSheet still stores reading.title()
    // as it is, possibly empty, as the document's title.
    sheet.addTitle(reading.title().isEmpty() ? QStringLiteral("Birth star reading") : reading.title());
    sheet.addRows({
        {QStringLiteral("Name"), reading.name},
        {QStringLiteral("Born"), reading.born},
        {QStringLiteral("Place"), reading.place},
        {QStringLiteral("Time zone"), reading.zone},
        {QStringLiteral("Coordinates"), reading.coordinates},
    });
}

void addBirthStar(SheetBuilder& sheet, const ReadingDescription& reading)
{
    sheet.addHeading(QStringLiteral("Birth Star"));
    const QImage star = starPicture(reading.profile.nakshatraName);
    // The star picture is shown at its own pixel size times 1.5 (79 x 128 becomes 118.5 x 192);
    // the sky is rendered for 250 x 250 at ratio 4 and shown at 250 x 250.
    sheet.addPictures({
        {star, QSizeF(star.size()) * starPictureScale, QStringLiteral("star")},
        {skyImage(reading.margin, QSizeF(sheetSkySide, sheetSkySide), sheetSkyPixelRatio),
         QSizeF(sheetSkySide, sheetSkySide), QStringLiteral("sky")},
    });
    sheet.addRows({
        {QStringLiteral("Nakshatra"), reading.profile.nakshatraName},
        {QStringLiteral("Pada"), reading.pada},
        {QStringLiteral("Moon Sign"), reading.moonSign},
        {QStringLiteral("Moon"), reading.moonPosition},
        {QStringLiteral("Moon In This Nakshatra"), reading.starPeriod},
    });
    if (!reading.caution.isEmpty()) {
        sheet.addWarning(reading.caution);
    }
}

void addProfile(SheetBuilder& sheet, const NakshatraProfile& profile)
{
    // With an empty name, trimming removes the trailing space and leaves "Profile of".
    sheet.addHeading(QStringLiteral("Profile of %1").arg(profile.nakshatraName).trimmed());
    QList<SheetBuilder::Row> attributes;
    for (const ProfileSections::Line& line : ProfileSections::lines) {
        // The attributes are the lines of sections 0 and 1; the nakshatra's name is left out
        // because the Birth Star rows and this heading already show it.
        if (line.section < ProfileSections::firstProseSection && line.field != &NakshatraProfile::nakshatraName) {
            attributes.append({sheetLabel(line.label), profile.*line.field});
        }
    }
    sheet.addRows(attributes);
    // Each line of sections 2 to 5 becomes its own labelled paragraph, in table order.
    for (const ProfileSections::Line& line : ProfileSections::lines) {
        if (line.section >= ProfileSections::firstProseSection) {
            sheet.addLabelledParagraph(sheetLabel(line.label), profile.*line.field);
        }
    }
}

// The birth pada's syllable among the star's four, the balance at birth and the major periods.
void addNameAndPeriods(SheetBuilder& sheet, const BirthStarGifts& gifts)
{
    // An empty star name leaves the whole section out.
    if (gifts.nakshatraName.isEmpty()) {
        return;
    }
    sheet.addHeading(QStringLiteral("Name Syllable And Periods"));
    QStringList starSyllables;
    for (qsizetype pada = 0; pada < gifts.starSyllables.size(); ++pada) {
        const QString text = syllableText(gifts.starSyllables[pada]);
        // Pada numbers start at 1 and the index at 0: with birthPada 3, the syllable at index 2 is
        // marked "(birth pada)".
        starSyllables.append(pada + 1 == gifts.birthPada ? QStringLiteral("%1 (birth pada)").arg(text) : text);
    }
    sheet.addRows({
        {QStringLiteral("Name syllable"), syllableText(gifts.syllable)},
        {QStringLiteral("Syllables of %1").arg(gifts.nakshatraName), starSyllables.join(QStringLiteral(", "))},
        {QStringLiteral("Period at birth"), gifts.balanceText},
    });
    QList<QStringList> rows;
    for (const PeriodRow& period : gifts.majorPeriods) {
        rows.append({period.planet, periodDateText(period.start), periodDateText(period.end)});
    }
    sheet.addTable(rows, {QStringLiteral("Period"), QStringLiteral("From"), QStringLiteral("To")});
}

void addCredits(SheetBuilder& sheet, const ReadingDescription& reading)
{
    QString credits = QStringLiteral("Reading made with Ondara.");
    if (!reading.placeCredit.isEmpty()) {
        credits += QLatin1Char(' ') + reading.placeCredit;
    }
    sheet.addSmallPrint(credits);
}

} // namespace

void composeReadingSheet(QTextDocument* document, const ReadingDescription& reading)
{
    SheetBuilder sheet(document);
    addWhoseReading(sheet, reading);
    addBirthStar(sheet, reading);
    addNameAndPeriods(sheet, reading.gifts);
    addProfile(sheet, reading.profile);
    addCredits(sheet, reading);
    document->setMetaInformation(QTextDocument::DocumentTitle, reading.title());
    document->setModified(false);
}

bool writeReadingSheet(const ReadingDescription& reading, const QString& path, QString* errorText)
{
    QTextDocument sheet;
    composeReadingSheet(&sheet, reading);
    return SheetPdfWriter(paperSizeFor(paperLocale()), reading.title()).writeFile(sheet, path, errorText);
}
