/*
 * Checks the nakshatra profile table and its lookup by name. The lookup has two forms. One fills a
 * caller's NakshatraProfile and returns whether a row was found. The other writes the shared
 * currentProfile, which init() resets before every slot so that no slot sees another's result. The
 * remaining slots walk the raw NakshatraProfileRow table through member pointers and check its
 * prose for length, line breaks and wording, and for each row's facts: its ordinal, its span of
 * the zodiac, its ruler and deity, its dosha and its temperament.
 */
#include "core/knowledge/NakshatraProfiles.h"
#include "core/reading/CurrentReading.h"
#include "engine/Ephemeris.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

QString text(std::string_view utf8)
{
    // The table's UTF-8 string views need not end in a NUL, so the length is passed explicitly.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Ordinals in table order, indexed by row number.
constexpr const char* ordinals[] = {
    "first",         "second",       "third",         "fourth",       "fifth",        "sixth",         "seventh",
    "eighth",        "ninth",        "tenth",         "eleventh",     "twelfth",      "thirteenth",    "fourteenth",
    "fifteenth",     "sixteenth",    "seventeenth",   "eighteenth",   "nineteenth",   "twentieth",     "twenty-first",
    "twenty-second", "twenty-third", "twenty-fourth", "twenty-fifth", "twenty-sixth", "twenty-seventh"};

// Signs in zodiac order, indexed by arc minutes divided by 1800, since each sign spans 30 degrees.
constexpr const char* signs[] = {"Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
                                 "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

// "26°40′" for an angle within its sign given in arc minutes.
QString degreesAndMinutes(int arcMinutes)
{
    // For example, 1600 gives "26°40′". The minutes are padded to two digits, so 600 gives
    // "10°00′".
    return QStringLiteral("%1°%2′").arg(arcMinutes / 60).arg(arcMinutes % 60, 2, 10, QLatin1Char('0'));
}

// One prose column: its name for failure messages, a member pointer into NakshatraProfileRow, and
// inclusive bounds on its length in QString characters.
struct ProseColumn
{
    const char* name;
    std::string_view NakshatraProfileRow::*field;
    int shortest;
    int longest;
};

// A paragraph whose length falls outside its column's bounds fails proseLengthsAndLineBreaks, and
// the message gives the length.
constexpr ProseColumn proseColumns[] = {
    {"generalAndPhysicalFeatures", &NakshatraProfileRow::generalAndPhysicalFeatures, 253, 753},
    {"positiveHumanTraits", &NakshatraProfileRow::positiveHumanTraits, 254, 1200},
    {"negativeHumanTraits", &NakshatraProfileRow::negativeHumanTraits, 290, 862},
    {"bestCareerOptions", &NakshatraProfileRow::bestCareerOptions, 83, 387},
    {"domesticLife", &NakshatraProfileRow::domesticLife, 37, 343},
    {"health", &NakshatraProfileRow::health, 44, 291},
};

// Single-value attributes; each must be present and at most 38 characters long.
constexpr std::string_view NakshatraProfileRow::*shortColumns[] = {
    &NakshatraProfileRow::rulingDeva,   &NakshatraProfileRow::purposeOfTheDeva, &NakshatraProfileRow::rulingPlanet,
    &NakshatraProfileRow::animalSymbol, &NakshatraProfileRow::symbol,           &NakshatraProfileRow::astronomicalName,
    &NakshatraProfileRow::element,      &NakshatraProfileRow::partOfBody,       &NakshatraProfileRow::nature,
    &NakshatraProfileRow::gender,       &NakshatraProfileRow::purposeInLife,    &NakshatraProfileRow::dosha,
    &NakshatraProfileRow::temperaments, &NakshatraProfileRow::bestDirection,    &NakshatraProfileRow::luckyGemstone,
};

} // namespace

class ProfilesTest : public QObject
{
    Q_OBJECT

private slots:
    // The one-argument lookup writes currentProfile and leaves it untouched on a miss, so it is
    // cleared before each slot.
    void init() { currentProfile = {}; }
    void everyEngineNameFindsTheRowOfItsPlace();
    void firstAndLastRowAreReachable_data();
    void firstAndLastRowAreReachable();
    void lookupNeverWritesTheKey();
    void inexactNamesFindNothing_data();
    void inexactNamesFindNothing();
    void missKeepsTheLastProfile();
    void chitraHasCoralAndMars();
    void oddLiteralsAreKeptExactly();
    void vishakhaHasTwoParagraphsAndOneEmptyLine();
    void proseLengthsAndLineBreaks();
    void introductionNamesOrdinalSpanAndRulers();
    void noParagraphIsSharedOrMarkedUp();
    void phraseOccursAtMostItsLimit_data();
    void phraseOccursAtMostItsLimit();
    void everyParagraphNamesItsStarInItsFirstSentence();
    void proseFollowsTheRowsDoshaAndTemperament();
    void noParagraphOpensWithAPronoun();
    void healthDescribesWithoutDirectives();
    void shortAttributesAreShortAndPresent();
};

// That the table's keys are the engine's names in the same order is a static_assert where the table is defined.
// What only a run can show is that the lookup reaches each row by the name the engine gives: every name finds a
// profile, and it is the one of its place in the zodiac, whose ruler follows the planets' order of the dashas
// (Ketu, Venus, Sun, Moon, Mars, Rahu, Jupiter, Saturn, Mercury), three times round.
void ProfilesTest::everyEngineNameFindsTheRowOfItsPlace()
{
    const QStringList rulers = {"Ketu", "Venus", "Sun", "Moon", "Mars", "Rahu", "Jupiter", "Saturn", "Mercury"};
    QSet<QString> symbols;
    for (std::size_t i = 0; i < nakshatraNames.size(); ++i) {
        const QString name = text(nakshatraNames[i]);
        NakshatraProfile profile;
        QVERIFY2(findNakshatraProfile(name, profile), qPrintable(name));
        // The ruler is the one at i % 9: row 0 is Ketu, row 9 is Ketu again, and row 26 is
        // Mercury.
        QCOMPARE(profile.rulingPlanet, rulers.at(qsizetype(i % 9)));
        symbols.insert(profile.symbol);
    }
    // Distinct symbols show that distinct names reached distinct rows.
    QCOMPARE(symbols.size(), qsizetype(nakshatraNames.size())); // 27 different rows, none found twice
}

void ProfilesTest::firstAndLastRowAreReachable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("planet");
    QTest::addColumn<QString>("astronomicalName");
    QTest::newRow("row 1") << "Ashwini"
                           << "Ketu"
                           << "Beta Arietis";
    QTest::newRow("row 27") << "Revati"
                            << "Mercury"
                            << "Zeta Piscum";
}

void ProfilesTest::firstAndLastRowAreReachable()
{
    QFETCH(QString, name);
    QFETCH(QString, planet);
    QFETCH(QString, astronomicalName);
    // The one-argument form stores its result in currentProfile.
    findNakshatraProfile(name);
    QCOMPARE(currentProfile.rulingPlanet, planet);
    QCOMPARE(currentProfile.astronomicalName, astronomicalName);
    QVERIFY(!currentProfile.health.isEmpty());
}

void ProfilesTest::lookupNeverWritesTheKey()
{
    currentProfile.nakshatraName = QStringLiteral("set by the caller");
    findNakshatraProfile(QStringLiteral("Rohini"));
    // The lookup fills the attributes but leaves nakshatraName as the caller set it.
    QCOMPARE(currentProfile.nakshatraName, QStringLiteral("set by the caller"));
    QCOMPARE(currentProfile.rulingDeva, QStringLiteral("Brahma"));
}

void ProfilesTest::inexactNamesFindNothing_data()
{
    // Matching is exact: changes of case, surrounding blanks, other spellings, doubled spaces and
    // the empty name all miss.
    QTest::addColumn<QString>("name");
    QTest::newRow("lower case") << "ashwini";
    QTest::newRow("capitals") << "ASHWINI";
    QTest::newRow("space before") << " Ashwini";
    QTest::newRow("space after") << "Ashwini ";
    QTest::newRow("Jyeshta") << "Jyeshta";
    QTest::newRow("Dhanishta") << "Dhanishta";
    QTest::newRow("Purva Phalguni") << "Purva Phalguni";
    QTest::newRow("two spaces") << "Poorva  Phalguni";
    QTest::newRow("empty") << "";
}

void ProfilesTest::inexactNamesFindNothing()
{
    QFETCH(QString, name);
    NakshatraProfile profile;
    QVERIFY(!findNakshatraProfile(name, profile));
    // A miss leaves the passed profile default-constructed rather than partly filled.
    QCOMPARE(profile, NakshatraProfile());
    findNakshatraProfile(name);
    // init() cleared currentProfile, so it must still be default after a miss.
    QCOMPARE(currentProfile, NakshatraProfile());
}

void ProfilesTest::missKeepsTheLastProfile()
{
    findNakshatraProfile(QStringLiteral("Hasta"));
    const NakshatraProfile hasta = currentProfile;
    QCOMPARE(hasta.rulingDeva, QStringLiteral("Aditya"));
    findNakshatraProfile(QStringLiteral("Hastha"));
    // A misspelt name keeps the previous result instead of clearing it.
    QCOMPARE(currentProfile, hasta);
}

void ProfilesTest::chitraHasCoralAndMars()
{
    findNakshatraProfile(QStringLiteral("Chitra"));
    QCOMPARE(currentProfile.luckyGemstone, QStringLiteral("Coral"));
    QCOMPARE(currentProfile.rulingPlanet, QStringLiteral("Mars"));
}

void ProfilesTest::oddLiteralsAreKeptExactly()
{
    NakshatraProfile profile;
    QVERIFY(findNakshatraProfile(QStringLiteral("Bharani"), profile));
    // These values keep their irregular spacing and spelling exactly, so any tidying of the table
    // shows up here.
    QCOMPARE(profile.symbol, QStringLiteral("Yoni ( Female Sexual Organ)"));
    QVERIFY(findNakshatraProfile(QStringLiteral("Chitra"), profile));
    QCOMPARE(profile.astronomicalName, QStringLiteral("Spica Virginis -Vegus"));
    QVERIFY(findNakshatraProfile(QStringLiteral("Uttara Bhadrapada"), profile));
    QCOMPARE(profile.astronomicalName, QStringLiteral("Gama Pegasi"));
    QVERIFY(findNakshatraProfile(QStringLiteral("Shravana"), profile));
    QCOMPARE(profile.symbol, QStringLiteral("An Ear /An Arrow / Three Footprints"));
    QCOMPARE(profile.temperaments, QStringLiteral("Manushya (Human)"));
    QVERIFY(findNakshatraProfile(QStringLiteral("Ardra"), profile));
    QCOMPARE(profile.purposeOfTheDeva, QStringLiteral("Shiva, Lord of Destruction & Anger"));
}

void ProfilesTest::vishakhaHasTwoParagraphsAndOneEmptyLine()
{
    findNakshatraProfile(QStringLiteral("Vishakha"));
    const QString traits = currentProfile.positiveHumanTraits;
    // There is one blank line between the two paragraphs, and the counts of two CR and two LF
    // leave room for no other line break.
    QCOMPARE(traits.count(QStringLiteral("\r\n\r\n")), 1);
    QCOMPARE(traits.count(QLatin1Char('\n')), 2);
    QCOMPARE(traits.count(QLatin1Char('\r')), 2);
    const QStringList paragraphs = traits.split(QStringLiteral("\r\n\r\n"));
    QVERIFY(!paragraphs[0].trimmed().isEmpty() && !paragraphs[1].trimmed().isEmpty());
    // Neither paragraph has blanks at its start or end around the break.
    QCOMPARE(paragraphs[0], paragraphs[0].trimmed());
    QCOMPARE(paragraphs[1], paragraphs[1].trimmed());
}

void ProfilesTest::proseLengthsAndLineBreaks()
{
    for (const NakshatraProfileRow& row : nakshatraProfiles) {
        for (const ProseColumn& column : proseColumns) {
            const QString paragraph = text(row.*column.field);
            const QString where = text(row.nakshatraName) + QLatin1Char(' ') + QLatin1String(column.name);
            QVERIFY2(paragraph.size() >= column.shortest && paragraph.size() <= column.longest,
                     qPrintable(where + QStringLiteral(": %1 characters").arg(paragraph.size())));
            // This is the only paragraph allowed a line break.
            const bool twoParagraphs
                = row.nakshatraName == "Vishakha" && column.field == &NakshatraProfileRow::positiveHumanTraits;
            QVERIFY2(twoParagraphs
                         || (!paragraph.contains(QLatin1Char('\n')) && !paragraph.contains(QLatin1Char('\r'))),
                     qPrintable(where + QStringLiteral(" has a line break")));
            // No doubled blanks and no leading or trailing whitespace.
            QVERIFY2(!paragraph.contains(QStringLiteral("  ")) && paragraph == paragraph.trimmed(),
                     qPrintable(where + QStringLiteral(" has stray blanks")));
        }
    }
}

void ProfilesTest::introductionNamesOrdinalSpanAndRulers()
{
    for (std::size_t k = 0; k < nakshatraProfiles.size(); ++k) {
        const NakshatraProfileRow& row = nakshatraProfiles[k];
        const QString introduction = text(row.generalAndPhysicalFeatures);
        // Each nakshatra spans 800 arc minutes (13°20′) and each sign 1800 (30°). For row 2, start
        // is 1600 and end is 2400, which gives Aries 26°40′ to Taurus 10°00′.
        const int start = static_cast<int>(k) * 800; // arc minutes from 0 degrees sidereal
        const int end = start + 800;
        const int startSign = start / 1800;
        // Using end - 1 puts a span that ends on a sign boundary in the earlier sign. Row 8 ends
        // at 7200, 7199 / 1800 = 3, and its end reads Cancer 30°00′.
        const int endSign = (end - 1) / 1800;
        const QStringList expected = {QString::fromLatin1(ordinals[k]),
                                      degreesAndMinutes(start - startSign * 1800),
                                      degreesAndMinutes(end - endSign * 1800),
                                      QString::fromLatin1(signs[startSign]),
                                      QString::fromLatin1(signs[endSign]),
                                      text(row.rulingPlanet),
                                      text(row.rulingDeva)};
        for (const QString& part : expected) {
            QVERIFY2(
                introduction.contains(QRegularExpression(QStringLiteral("\\b%1").arg(QRegularExpression::escape(part)),
                                                         QRegularExpression::CaseInsensitiveOption)),
                qPrintable(text(row.nakshatraName) + QStringLiteral(" lacks ") + part));
        }
    }
}

void ProfilesTest::noParagraphIsSharedOrMarkedUp()
{
    QSet<QString> seen;
    for (const NakshatraProfileRow& row : nakshatraProfiles) {
        for (const ProseColumn& column : proseColumns) {
            const QString paragraph = text(row.*column.field);
            // The same paragraph text may not appear twice anywhere in the table, across rows or
            // columns.
            QVERIFY2(!seen.contains(paragraph), qPrintable(text(row.nakshatraName) + QLatin1String(column.name)));
            seen.insert(paragraph);
            // No links or markup characters.
            for (const char* forbidden : {"http", "www.", "<", ">", "://"}) {
                QVERIFY2(!paragraph.contains(QLatin1String(forbidden)), qPrintable(paragraph.left(40)));
            }
        }
    }
}

void ProfilesTest::phraseOccursAtMostItsLimit_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("most");
    // The paragraphs describe people in the third person; they neither address the reader nor diagnose anyone.
    QTest::newRow("second person") << QStringLiteral("\\byou(r|rs|rself)?\\b") << 0;
    QTest::newRow("organ or disease") << QStringLiteral(
        "\\b(kidneys?|liver|urinary|bladder|lungs?|spleen|intestines?|bowels?|sinus|diabetes|"
        "tumou?rs?|ulcers?|weight gain|fevers?|headaches?|acidity|rashes|arthritis|asthma)\\b")
                                      << 0;
    QTest::newRow("natives") << QStringLiteral("\\bnatives?\\b") << 0;
    // One writer's voice: a stock turn of phrase may recur, but only a few times in all the paragraphs.
    QTest::newRow("its emblem is") << QStringLiteral("\\bits emblem is\\b") << 3;
    QTest::newRow("their animal") << QStringLiteral("\\btheir animal\\b") << 3;
    QTest::newRow("planet gives them") << QStringLiteral(
        "\\b(Ketu|Venus|Sun|Moon|Mars|Rahu|Jupiter|Saturn|Mercury)('s \\w+)? (gives|lends|brings|adds) "
        "them\\b") << 3;
}

void ProfilesTest::phraseOccursAtMostItsLimit()
{
    QFETCH(QString, pattern);
    QFETCH(int, most);
    const QRegularExpression phrase(pattern, QRegularExpression::CaseInsensitiveOption);
    QVERIFY(phrase.isValid());
    int count = 0;
    QStringList where;
    for (const NakshatraProfileRow& row : nakshatraProfiles) {
        for (const ProseColumn& column : proseColumns) {
            // Every match counts, and each one is listed with its row and column in the failure
            // message.
            for (auto match = phrase.globalMatch(text(row.*column.field)); match.hasNext();) {
                ++count;
                where << text(row.nakshatraName) + QLatin1Char(' ') + QLatin1String(column.name) + QStringLiteral(": ")
                        + match.next().captured();
            }
        }
    }
    QVERIFY2(
        count <= most,
        qPrintable(QStringLiteral("%1 times, at most %2:\n").arg(count).arg(most) + where.join(QLatin1Char('\n'))));
}

void ProfilesTest::everyParagraphNamesItsStarInItsFirstSentence()
{
    // Each paragraph is shown alone in its own box, so its opening says which star it describes.
    for (const NakshatraProfileRow& row : nakshatraProfiles) {
        const QString name = text(row.nakshatraName);
        for (const ProseColumn& column : proseColumns) {
            const QString paragraph = text(row.*column.field);
            // The first sentence is the text before the first ". ". If there is none, indexOf
            // gives -1 and left(-1) returns the whole paragraph.
            const QString firstSentence = paragraph.left(paragraph.indexOf(QStringLiteral(". ")));
            QVERIFY2(firstSentence.contains(name),
                     qPrintable(name + QLatin1Char(' ') + QLatin1String(column.name) + QStringLiteral(": ")
                                + firstSentence));
        }
    }
}

void ProfilesTest::proseFollowsTheRowsDoshaAndTemperament()
{
    const QStringList doshas = {QStringLiteral("Vata"), QStringLiteral("Pitta"), QStringLiteral("Kapha")};
    for (const NakshatraProfileRow& row : nakshatraProfiles) {
        const QString name = text(row.nakshatraName);
        const QString dosha = text(row.dosha);
        const QString health = text(row.health);
        for (const QString& each : doshas) {
            // The health paragraph must name the row's own dosha and neither of the other two. The
            // match is case-sensitive.
            QVERIFY2(health.contains(each) == (each == dosha), qPrintable(name + QStringLiteral(" health: ") + health));
        }
        // A Rakshasa temperament is a trait of character like any other, so the good qualities speak of it too.
        if (text(row.temperaments).startsWith(QStringLiteral("Rakshasa"))) {
            // The check applies only to temperaments that begin with "Rakshasa".
            QVERIFY2(text(row.positiveHumanTraits).contains(QStringLiteral("Rakshasa")), qPrintable(name));
        }
    }
}

void ProfilesTest::noParagraphOpensWithAPronoun()
{
    // Each paragraph is shown alone in its own box, so an opening pronoun would have nothing to refer to.
    const QRegularExpression pronoun(
        QStringLiteral(
            "^(I|We|You|He|She|It|They|Them|Their|Theirs|His|Her|Hers|Its|Our|Your|This|These|Those|That)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // The anchored, whole-word alternatives catch only a pronoun as the opening word, so openings
    // such as "Heavy" or "Itself" pass.
    for (const NakshatraProfileRow& row : nakshatraProfiles) {
        for (const ProseColumn& column : proseColumns) {
            // Splitting at the blank line means the second paragraph of Vishakha's traits is
            // checked too.
            const QStringList paragraphs = text(row.*column.field).split(QStringLiteral("\r\n\r\n"));
            for (const QString& paragraph : paragraphs) {
                QVERIFY2(!paragraph.contains(pronoun),
                         qPrintable(text(row.nakshatraName) + QLatin1Char(' ') + QLatin1String(column.name)
                                    + QStringLiteral(": ") + paragraph.left(40)));
            }
        }
    }
}

void ProfilesTest::healthDescribesWithoutDirectives()
{
    // Whole words only and case-insensitive, so "Should" at the start of a sentence also counts.
    const QRegularExpression directive(QStringLiteral("\\b(should|must|advised)\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
    for (const NakshatraProfileRow& row : nakshatraProfiles) {
        const QString health = text(row.health);
        QVERIFY2(!health.contains(directive), qPrintable(text(row.nakshatraName) + QStringLiteral(": ") + health));
    }
}

void ProfilesTest::shortAttributesAreShortAndPresent()
{
    for (const NakshatraProfileRow& row : nakshatraProfiles) {
        for (const auto field : shortColumns) {
            const QString value = text(row.*field);
            // Each value must be between 1 and 38 characters long.
            QVERIFY2(!value.isEmpty() && value.size() <= 38, qPrintable(text(row.nakshatraName) + ": " + value));
        }
    }
}

QTEST_GUILESS_MAIN(ProfilesTest)
#include "ProfilesTest.moc"
