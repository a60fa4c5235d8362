/*
 * Checks the text and character formats that composeReport writes into a QTextDocument for a
 * NakshatraProfile. The headings list and the labelledFields table give the report's skeleton in
 * order. Helpers turn a composed document into lines split on "\r\n", filter those lines down to
 * heading and label lines, or break the document into formatted fragments. The tests compare an
 * all-empty profile with the literal emptyReport and check that every profile in nakshatraProfiles
 * keeps the same 28 heading and label lines in the same order. They also check that headings are
 * bold purple, labels teal and values black, and they check the default font and what happens when
 * a document is composed twice.
 */
#include "core/documents/ReportComposer.h"

#include "core/knowledge/NakshatraProfiles.h"
#include "tests/support/ProfileFixtures.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// The six bold section headings in report order. Three of them have the same text as a label,
// which is why emptyReport shows "General & Physical Features: " and the two trait lines twice:
// once as the heading and once as the label.
const QStringList headings {
    QStringLiteral("Common: "),
    QStringLiteral("More about Nakshatra Name: "),
    QStringLiteral("General & Physical Features: "),
    QStringLiteral("Positive Human Traits: "),
    QStringLiteral("Negative Human Traits: "),
    QStringLiteral("Career And Health And Domestic: "),
};

// Pairs a label with a pointer to a NakshatraProfile member, so a test can read any field
// generically as profile.*field.
struct LabelledField
{
    const char* label;
    QString NakshatraProfile::*field;
};

// 22 labels in report order. Together with the 6 headings they make the 28 heading and label lines
// counted below.
const LabelledField labelledFields[] = {
    {"Nakshatra: ", &NakshatraProfile::nakshatraName},
    {"Ruling Planet: ", &NakshatraProfile::rulingPlanet},
    {"Animal Symbol: ", &NakshatraProfile::animalSymbol},
    {"Symbol: ", &NakshatraProfile::symbol},
    {"Astronomical Name: ", &NakshatraProfile::astronomicalName},
    {"Nature of Nakshatra: ", &NakshatraProfile::nature},
    {"Name of Ruling Deva /Demi God: ", &NakshatraProfile::rulingDeva},
    {"Purpose of the Deva: ", &NakshatraProfile::purposeOfTheDeva},
    {"Element / Tatthwa: ", &NakshatraProfile::element},
    {"Part of Body: ", &NakshatraProfile::partOfBody},
    {"Dosha: ", &NakshatraProfile::dosha},
    {"Gender: ", &NakshatraProfile::gender},
    {"Purpose in Life: ", &NakshatraProfile::purposeInLife},
    {"Temperaments: ", &NakshatraProfile::temperaments},
    {"Best Direction: ", &NakshatraProfile::bestDirection},
    {"Lucky Gemstone: ", &NakshatraProfile::luckyGemstone},
    {"General & Physical Features: ", &NakshatraProfile::generalAndPhysicalFeatures},
    {"Positive Human Traits: ", &NakshatraProfile::positiveHumanTraits},
    {"Negative Human Traits: ", &NakshatraProfile::negativeHumanTraits},
    {"Best Career Options: ", &NakshatraProfile::bestCareerOptions},
    {"Domestic Life: ", &NakshatraProfile::domesticLife},
    {"Health: ", &NakshatraProfile::health},
};

// The report of a profile whose fields are all empty, line by line.
const QString emptyReport = QStringLiteral("Common: \r\n"
                                           "Nakshatra: \r\n"
                                           "Ruling Planet: \r\n"
                                           "Animal Symbol: \r\n"
                                           "Symbol: \r\n"
                                           "Astronomical Name: \r\n"
                                           "\r\n"
                                           "\r\n"
                                           "More about Nakshatra Name: \r\n"
                                           "Nature of Nakshatra: \r\n"
                                           "Name of Ruling Deva /Demi God: \r\n"
                                           "Purpose of the Deva: \r\n"
                                           "Element / Tatthwa: \r\n"
                                           "Part of Body: \r\n"
                                           "Dosha: \r\n"
                                           "Gender: \r\n"
                                           "Purpose in Life: \r\n"
                                           "Temperaments: \r\n"
                                           "Best Direction: \r\n"
                                           "Lucky Gemstone: \r\n"
                                           "\r\n"
                                           "\r\n"
                                           "General & Physical Features: \r\n"
                                           "General & Physical Features: \r\n"
                                           "\r\n"
                                           "\r\n"
                                           "Positive Human Traits: \r\n"
                                           "Positive Human Traits: \r\n"
                                           "\r\n"
                                           "\r\n"
                                           "Negative Human Traits: \r\n"
                                           "Negative Human Traits: \r\n"
                                           "\r\n"
                                           "\r\n"
                                           "Career And Health And Domestic: \r\n"
                                           "Best Career Options: \r\n"
                                           "Domestic Life: \r\n"
                                           "Health: \r\n"
                                           "\r\n"
                                           "\r\n");

// Composes into a fresh document and splits on "\r\n". A value that holds line breaks therefore
// spans several entries, and a trailing separator yields a final empty string.
QStringList reportLines(const NakshatraProfile& profile)
{
    QTextDocument document;
    composeReport(&document, profile);
    return reportPlainText(document).split(QStringLiteral("\r\n"));
}

// Lines that begin with a heading or a label, in report order.
QStringList headingAndLabelLines(const QStringList& lines)
{
    // Headings come before labels here, but each line is added at most once because of the break
    // below. So the empty report yields exactly 6 + 22 = 28 lines even where a heading and a label
    // share text.
    QStringList starts;
    for (const QString& heading : headings) {
        starts.append(heading);
    }
    for (const LabelledField& entry : labelledFields) {
        starts.append(QString::fromUtf8(entry.label));
    }
    QStringList found;
    for (const QString& line : lines) {
        for (const QString& start : starts) {
            if (line.startsWith(start)) {
                found.append(line);
                break;
            }
        }
    }
    return found;
}

// One run of text with a single character format, as QTextDocument stores it.
struct Fragment
{
    QString text;
    QTextCharFormat format;
};

// Walks every block and every fragment in document order. Text with one format is a single
// fragment, so a label and its differently formatted value come out as two fragments.
QList<Fragment> fragmentsOf(const QTextDocument& document)
{
    QList<Fragment> fragments;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            fragments.append({it.fragment().text(), it.fragment().charFormat()});
        }
    }
    return fragments;
}

// The expected colours: purple for headings, teal for labels and black for values.
const QColor purple(128, 0, 128);
const QColor teal(0, 128, 128);
const QColor black(0, 0, 0);

} // namespace

// Needed so that QTest::addColumn and QFETCH can carry a NakshatraProfile in data rows.
Q_DECLARE_METATYPE(NakshatraProfile)

class ReportComposerTest : public QObject
{
    Q_OBJECT

private slots:
    void allEmptyProfileKeepsHeadingsAndLabels();
    void sectionOneOfAshwiniReadsLineByLine();
    void everyProfileHasTheReportShape_data();
    void everyProfileHasTheReportShape();
    void vishakhaPositiveTraitsSpanThreeLines();
    void headingsAreTheOnlyBoldText_data();
    void headingsAreTheOnlyBoldText();
    void nakshatraLabelIsTealAndNameBlack();
    void usesTheReportFont();
    void composingAgainReplacesTheReportAndCannotBeUndone();
};

void ReportComposerTest::allEmptyProfileKeepsHeadingsAndLabels()
{
    QTextDocument document;
    composeReport(&document, NakshatraProfile {});
    QCOMPARE(reportPlainText(document), emptyReport);
    // 28 is the 6 headings plus the 22 labels, all present even when every field is empty.
    QCOMPARE(headingAndLabelLines(reportLines(NakshatraProfile {})).size(), 28);
}

void ReportComposerTest::sectionOneOfAshwiniReadsLineByLine()
{
    const QStringList lines = reportLines(profileNamed(QStringLiteral("Ashwini")));
    const QStringList expected {
        QStringLiteral("Common: "),
        QStringLiteral("Nakshatra: Ashwini"),
        QStringLiteral("Ruling Planet: Ketu"),
        QStringLiteral("Animal Symbol: Horse"),
        QStringLiteral("Symbol: Head of a Horse"),
        QStringLiteral("Astronomical Name: Beta Arietis"),
        QString(),
        QString(),
        QStringLiteral("More about Nakshatra Name: "),
    };
    // Only the first section is compared. The two empty strings are the blank lines that separate
    // each section from the next heading.
    QCOMPARE(lines.mid(0, expected.size()), expected);
}

void ReportComposerTest::everyProfileHasTheReportShape_data()
{
    QTest::addColumn<NakshatraProfile>("profile");
    // One row per entry of nakshatraProfiles, named after the converted profile's nakshatraName.
    for (const NakshatraProfileRow& row : nakshatraProfiles) {
        const NakshatraProfile profile = toProfile(row);
        QTest::newRow(qPrintable(profile.nakshatraName)) << profile;
    }
}

void ReportComposerTest::everyProfileHasTheReportShape()
{
    QFETCH(NakshatraProfile, profile);
    QTextDocument document;
    composeReport(&document, profile);
    const QString text = reportPlainText(document);

    QVERIFY(text.startsWith(QStringLiteral("Common: \r\nNakshatra: ")));
    // The report ends with the Health value followed by exactly three "\r\n": one ends the Health
    // line and two make blank lines. The next check rules out a fourth.
    QVERIFY(text.endsWith(profile.health + QStringLiteral("\r\n\r\n\r\n")));
    QVERIFY(!text.endsWith(QStringLiteral("\r\n\r\n\r\n\r\n")));

    // The labels in the order of the empty report, each with its field unaltered behind it.
    const QStringList skeleton = headingAndLabelLines(emptyReport.split(QStringLiteral("\r\n")));
    // found.at(i) must begin with skeleton.at(i), so the labels and headings keep the empty
    // report's order, with the same count in both.
    const QStringList found = headingAndLabelLines(text.split(QStringLiteral("\r\n")));
    QCOMPARE(found.size(), 28);
    for (qsizetype i = 0; i < found.size(); ++i) {
        QVERIFY2(found.at(i).startsWith(skeleton.at(i)), qPrintable(found.at(i)));
    }
    for (const LabelledField& entry : labelledFields) {
        // Label, value and line end must appear as one substring, which proves the value is
        // written unaltered right after its label.
        const QString line = QString::fromUtf8(entry.label) + profile.*entry.field + QStringLiteral("\r\n");
        QVERIFY2(text.contains(line), entry.label);
    }
    // "Common: " is skipped because it opens the text with nothing before it. Every later heading
    // must follow the end of a line plus two blank lines and stand alone on its line.
    for (const QString& heading : headings.mid(1)) {
        QVERIFY2(text.contains(QStringLiteral("\r\n\r\n\r\n") + heading + QStringLiteral("\r\n")), qPrintable(heading));
    }
}

void ReportComposerTest::vishakhaPositiveTraitsSpanThreeLines()
{
    const NakshatraProfile vishakha = profileNamed(QStringLiteral("Vishakha"));
    // Vishakha's positive traits hold one "\r\n\r\n", so they split into two paragraphs.
    const QStringList paragraphs = vishakha.positiveHumanTraits.split(QStringLiteral("\r\n\r\n"));
    QCOMPARE(paragraphs.size(), 2);

    const QStringList lines = reportLines(vishakha);
    const qsizetype heading = lines.indexOf(QStringLiteral("Positive Human Traits: "));
    // Both rules out -1 (heading not found) and confirms the heading is not the report's first
    // line.
    QVERIFY(heading > 0);
    // The value keeps its blank line: label plus the first paragraph, an empty line, then the
    // second paragraph, followed by the two section-separating blank lines.
    const QStringList expected {
        QStringLiteral("Positive Human Traits: "),
        QStringLiteral("Positive Human Traits: ") + paragraphs.at(0),
        QString(),
        paragraphs.at(1),
        QString(),
        QString(),
        QStringLiteral("Negative Human Traits: "),
    };
    QCOMPARE(lines.mid(heading, expected.size()), expected);
}

void ReportComposerTest::headingsAreTheOnlyBoldText_data()
{
    QTest::addColumn<NakshatraProfile>("profile");
    QTest::newRow("Ashwini") << profileNamed(QStringLiteral("Ashwini"));
    QTest::newRow("Vishakha") << profileNamed(QStringLiteral("Vishakha"));
    // The all-empty row checks formats when only headings and labels carry text.
    QTest::newRow("all empty") << NakshatraProfile {};
}

void ReportComposerTest::headingsAreTheOnlyBoldText()
{
    QFETCH(NakshatraProfile, profile);
    QTextDocument document;
    composeReport(&document, profile);

    QStringList boldTexts;
    QStringList tealTexts;
    QString blackText;
    // Every fragment falls into exactly one bucket: bold ones must be purple, teal ones are
    // labels, and all others must be black.
    for (const Fragment& fragment : fragmentsOf(document)) {
        const QColor colour = fragment.format.foreground().color();
        if (fragment.format.fontWeight() == QFont::Bold) {
            QCOMPARE(colour, purple);
            boldTexts.append(fragment.text);
        } else if (colour == teal) {
            tealTexts.append(fragment.text);
        } else {
            QCOMPARE(colour, black);
            blackText += fragment.text;
        }
    }
    // An exact match means each heading is one bold fragment, in order, and no other text is bold.
    QCOMPARE(boldTexts, headings);
    QStringList labels;
    for (const LabelledField& entry : labelledFields) {
        labels.append(QString::fromUtf8(entry.label));
    }
    QCOMPARE(tealTexts, labels);
    for (const LabelledField& entry : labelledFields) {
        // Line breaks are removed before the search because a multi-line value is split across
        // blocks, so its breaks are not part of any fragment's text. For an empty field the search
        // string is empty and always found.
        QVERIFY(blackText.contains(QString(profile.*entry.field).remove(QStringLiteral("\r\n"))));
    }
    // The breaks and empty lines carry the value format.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The block's own character format must also be normal weight, not bold.
        QCOMPARE(block.charFormat().fontWeight(), int(QFont::Normal));
    }
}

void ReportComposerTest::nakshatraLabelIsTealAndNameBlack()
{
    QTextDocument document;
    composeReport(&document, profileNamed(QStringLiteral("Ashwini")));
    // Block 0 holds "Common: ", so block 1 is the first labelled line.
    const QTextBlock line = document.findBlockByNumber(1);
    QList<Fragment> fragments;
    for (auto it = line.begin(); !it.atEnd(); ++it) {
        fragments.append({it.fragment().text(), it.fragment().charFormat()});
    }
    // Exactly two fragments: the teal label, then the black value.
    QCOMPARE(fragments.size(), 2);
    QCOMPARE(fragments.at(0).text, QStringLiteral("Nakshatra: "));
    QCOMPARE(fragments.at(0).format.foreground().color(), teal);
    QCOMPARE(fragments.at(0).format.fontWeight(), int(QFont::Normal));
    QCOMPARE(fragments.at(1).text, QStringLiteral("Ashwini"));
    QCOMPARE(fragments.at(1).format.foreground().color(), black);
    QCOMPARE(fragments.at(1).format.fontWeight(), int(QFont::Normal));
}

void ReportComposerTest::usesTheReportFont()
{
    QTextDocument document;
    composeReport(&document, NakshatraProfile {});
    QCOMPARE(document.defaultFont().family(), QStringLiteral("Verdana"));
    // The default font must be 9.75 pt Verdana at normal weight after composing.
    QCOMPARE(document.defaultFont().pointSizeF(), 9.75);
    QCOMPARE(document.defaultFont().weight(), QFont::Normal);
}

void ReportComposerTest::composingAgainReplacesTheReportAndCannotBeUndone()
{
    QTextDocument document;
    composeReport(&document, profileNamed(QStringLiteral("Revati")));
    // Composing the empty profile after Revati must leave only the empty report, so the second
    // call replaces the content rather than appending to it.
    composeReport(&document, NakshatraProfile {});
    QCOMPARE(reportPlainText(document), emptyReport);
    // The replacement must also leave nothing to undo.
    QVERIFY(!document.isUndoAvailable());
}

QTEST_MAIN(ReportComposerTest)
#include "ReportComposerTest.moc"
