/*
 * Checks the star matching. matchOf takes the bride's side and then the groom's, each a 0-based
 * star with a pada from 1 to 4, and gives a StarMatch of koota scores, porutham agreements with
 * reasons, and dosha notes. The slots first test the MatchTables rules and the sign and count
 * helpers, then single kootas and poruthams on chosen pairs. After that they check every pair for
 * ranges and totals, then the text helpers, then neighbourOf for births near a pada change. The
 * helpers in the anonymous namespace turn the tables' 1-based stars into sides and pick one result
 * out by its enum, and no slot shares state with another.
 */
#include "core/reading/Match.h"

#include "core/reading/MatchDescription.h"
#include "core/reading/MatchTables.h"
#include "tests/support/SampleBirths.h"

#include <QTest>

namespace {

// Stars and padas as the tables name them: 1-based stars.
MatchSide side(int star, int pada = 1)
{
    // Only the star is shifted, so side(1) is Ashwini at index 0; the pada stays 1-based, and the
    // default pada 1 puts a side at the start of its star.
    return {star - 1, pada};
}

// Indexes the kootas array by the enum's value, so this reads the right score only while Koota's
// order is the array's order.
double points(const StarMatch& match, Koota koota)
{
    return match.kootas[static_cast<std::size_t>(koota)].points;
}

// Reads the agrees flag by the same enum-as-index rule as points.
bool agrees(const StarMatch& match, Porutham porutham)
{
    return match.poruthams[static_cast<std::size_t>(porutham)].agrees;
}

} // namespace

// QTest runs the slots in the order they are declared, each once per row of its _data slot, and a
// slot without one runs once.
class MatchTest : public QObject
{
    Q_OBJECT

private slots:
    void tablesHoldTheirRules();
    void signsAndCountsWrap_data();
    void signsAndCountsWrap();
    void theSameStarAndPada();
    void bhakootByTheSignsApart_data();
    void bhakootByTheSignsApart();
    void vashyaChangesAtTheMiddleOfSagittariusAndCapricorn_data();
    void vashyaChangesAtTheMiddleOfSagittariusAndCapricorn();
    void taraCountsBothWays_data();
    void taraCountsBothWays();
    void ganaAndVarnaDependOnWhoIsWho();
    void grahaMaitriByTheLordsRegard_data();
    void grahaMaitriByTheLordsRegard();
    void rajjuDisagreesWithinEachGroup();
    void everyVedhaPairDisagreesBothWays();
    void poruthamsCountFromTheBride();
    void doshasAreNotedWithTheirExceptions();
    void everyPairStaysWithinItsRanges();
    void wordsReadAsTheTablesWriteThem();
    void aBirthNearAChangeHasANeighbour_data();
    void aBirthNearAChangeHasANeighbour();
};

// Checks the tables apart from matchOf: yoni points are symmetric with 4 for a yoni with itself
// and 0 only at the sworn enemies, doubled vashya points are symmetric, and the gana and nadi
// tables each split the 27 stars evenly.
void MatchTest::tablesHoldTheirRules()
{
    using namespace MatchTables;
    for (int one = 0; one < yoniCount; ++one) {
        QCOMPARE(yoniPoints[one][one], 4);
        for (int other = 0; other < yoniCount; ++other) {
            QCOMPARE(yoniPoints[one][other], yoniPoints[other][one]);
        }
    }
    // Each pair is listed once; the zero count below sees both orders, so the seven pairs make 14.
    const std::pair<Yoni, Yoni> swornEnemies[] = {{Cow, Tiger}, {Elephant, Lion}, {Horse, Buffalo},   {Dog, Deer},
                                                  {Rat, Cat},   {Sheep, Monkey},  {Serpent, Mongoose}};
    int zeros = 0;
    for (const auto& row : yoniPoints) {
        zeros += static_cast<int>(std::count(row.begin(), row.end(), 0));
    }
    QCOMPARE(zeros, 14); // the seven pairs, both ways, and no other
    for (const auto& [one, other] : swornEnemies) {
        QCOMPARE(yoniPoints[one][other], 0);
    }
    // Two values off the diagonal are fixed, so a table of only 4s and 0s would not pass.
    QCOMPARE(yoniPoints[Horse][Deer], 3);
    QCOMPARE(yoniPoints[Buffalo][Lion], 1);
    for (int one = 0; one < vashyaCount; ++one) {
        for (int other = 0; other < vashyaCount; ++other) {
            QCOMPARE(doubledVashyaPoints[one][other], doubledVashyaPoints[other][one]);
        }
    }
    // Each group of nine.
    for (int gana = 0; gana < ganaCount; ++gana) {
        // The 27 stars fall into three groups of nine; the same loop bound, ganaCount, also runs
        // over the nadi values.
        QCOMPARE(std::count(ganaOfStar.begin(), ganaOfStar.end(), Gana(gana)), 9);
        QCOMPARE(std::count(nadiOfStar.begin(), nadiOfStar.end(), Nadi(gana)), 9);
    }
    QCOMPARE(ganaOfStar[21], Deva); // Shravana, as these tables count it
}

void MatchTest::signsAndCountsWrap_data()
{
    QTest::addColumn<int>("star");
    QTest::addColumn<int>("pada");
    QTest::addColumn<int>("sign");
    // The rows fit nine padas to a sign: the pada's place is star index × 4 + pada − 1, and
    // dividing by 9 and rounding down gives the sign. Krittika 1 is place 8, sign 0; Krittika 2 is
    // place 9, sign 1; Revati 4 is place 107, sign 11.
    QTest::newRow("Ashwini 1, Aries") << 1 << 1 << 0;
    QTest::newRow("Krittika 1 closes Aries") << 3 << 1 << 0;
    QTest::newRow("Krittika 2 opens Taurus") << 3 << 2 << 1;
    QTest::newRow("Purva Ashadha 1, Sagittarius") << 20 << 1 << 8;
    QTest::newRow("Uttara Ashadha 2 opens Capricorn") << 21 << 2 << 9;
    QTest::newRow("Revati 4 closes Pisces") << 27 << 4 << 11;
}

void MatchTest::signsAndCountsWrap()
{
    QFETCH(int, star);
    QFETCH(int, pada);
    QFETCH(int, sign);
    QCOMPARE(signOfPada(star - 1, pada), sign);
    // Counts include both ends and wrap past the 27th star or the 12th sign. They do not depend on
    // the row, so they are checked again on each one; from 26 to 0 passes 26 and then 0, giving 2.
    QCOMPARE(starCountBetween(26, 0), 2); // from the 27th star, the 1st is the 2nd
    QCOMPARE(starCountBetween(0, 26), 27);
    QCOMPARE(starCountBetween(5, 5), 1);
    QCOMPARE(signCountBetween(11, 0), 2);
    QCOMPARE(signCountBetween(0, 11), 12);
}

void MatchTest::theSameStarAndPada()
{
    // With one star and pada on both sides, the kootas from Varna to Bhakoot score 1 to 7 in enum
    // order and Nadi scores 0, for 28.
    const StarMatch match = matchOf(side(4, 2), side(4, 2)); // Rohini 2 and Rohini 2
    QCOMPARE(points(match, Koota::Varna), 1.0);
    QCOMPARE(points(match, Koota::Vashya), 2.0);
    QCOMPARE(points(match, Koota::Tara), 3.0);
    QCOMPARE(points(match, Koota::Yoni), 4.0);
    QCOMPARE(points(match, Koota::Maitri), 5.0);
    QCOMPARE(points(match, Koota::Gana), 6.0);
    QCOMPARE(points(match, Koota::Bhakoot), 7.0);
    QCOMPARE(points(match, Koota::Nadi), 0.0);
    QCOMPARE(match.totalPoints(), 28.0);
    QVERIFY(!agrees(match, Porutham::Rajju));
    QVERIFY(!agrees(match, Porutham::Rasi)); // the same sign, and the groom's star not the lower
    QVERIFY(agrees(match, Porutham::Vedha));
    // The match is not acceptable because Rajju fails; everyPairStaysWithinItsRanges pins the rule
    // as at least six agreements with Rajju and Vedha both agreeing.
    QVERIFY(!match.poruthamsAcceptable());
}

void MatchTest::bhakootByTheSignsApart_data()
{
    QTest::addColumn<int>("brideStar");
    QTest::addColumn<int>("groomStar");
    QTest::addColumn<double>("bhakoot");
    // Pada 1 of these stars lies in: Ashwini Aries, Rohini Taurus, Ardra Gemini, Magha Leo, Hasta Virgo,
    // Vishakha Libra, Anuradha Scorpio, Moola Sagittarius, Dhanishta Capricorn, Revati Pisces.
    QTest::newRow("the same sign") << 1 << 2 << 7.0;
    // Ashwini is in Aries and Rohini in Taurus: counted from the bride, the groom's sign is the
    // 2nd, and from the groom, the bride's is the 12th, a pairing that scores 0.
    QTest::newRow("2nd and 12th") << 1 << 4 << 0.0;
    QTest::newRow("12th and 2nd") << 4 << 1 << 0.0;
    QTest::newRow("3rd and 11th") << 1 << 6 << 7.0;
    QTest::newRow("5th and 9th") << 1 << 10 << 0.0;
    QTest::newRow("6th and 8th") << 1 << 13 << 0.0;
    QTest::newRow("8th and 6th") << 1 << 17 << 0.0;
    QTest::newRow("7th and 7th") << 1 << 16 << 7.0;
    QTest::newRow("9th and 5th") << 1 << 19 << 0.0;
    // Revati pada 1 is place 104 and so in Pisces, sign 11: counting from Aries wraps to the 12th
    // and back to the 2nd, like the 12th and 2nd row above.
    QTest::newRow("12th and 2nd across Pisces to Aries") << 1 << 27 << 0.0;
}

void MatchTest::bhakootByTheSignsApart()
{
    QFETCH(int, brideStar);
    QFETCH(int, groomStar);
    QFETCH(double, bhakoot);
    QCOMPARE(points(matchOf(side(brideStar), side(groomStar)), Koota::Bhakoot), bhakoot);
}

void MatchTest::vashyaChangesAtTheMiddleOfSagittariusAndCapricorn_data()
{
    QTest::addColumn<int>("star");
    QTest::addColumn<int>("pada");
    QTest::addColumn<QString>("group");
    // A pada spans a ninth of a sign, 3°20'. Purva Ashadha 1 runs from 13°20' to 16°40' of
    // Sagittarius, so a pada that straddles 15° keeps the group of where it starts.
    QTest::newRow("Moola 4, early Sagittarius") << 19 << 4 << "Manava";
    QTest::newRow("Purva Ashadha 1 straddles 15 degrees, starts before") << 20 << 1 << "Manava";
    QTest::newRow("Purva Ashadha 2, late Sagittarius") << 20 << 2 << "Chatushpada";
    QTest::newRow("Uttara Ashadha 1 closes Sagittarius") << 21 << 1 << "Chatushpada";
    QTest::newRow("Uttara Ashadha 2 opens Capricorn") << 21 << 2 << "Chatushpada";
    QTest::newRow("Shravana 2 straddles 15 degrees, starts before") << 22 << 2 << "Chatushpada";
    QTest::newRow("Shravana 3, late Capricorn") << 22 << 3 << "Jalachara";
    QTest::newRow("Dhanishta 2 closes Capricorn") << 23 << 2 << "Jalachara";
}

void MatchTest::vashyaChangesAtTheMiddleOfSagittariusAndCapricorn()
{
    QFETCH(int, star);
    QFETCH(int, pada);
    QFETCH(QString, group);
    // Only the bride's vashya group is read; the groom, Ashwini 1, just completes the pair.
    const StarMatch match = matchOf(side(star, pada), side(1));
    QCOMPARE(match.kootas[static_cast<std::size_t>(Koota::Vashya)].brideValue, group);
}

void MatchTest::taraCountsBothWays_data()
{
    QTest::addColumn<int>("brideStar");
    QTest::addColumn<int>("groomStar");
    QTest::addColumn<double>("tara");
    // The bracketed figures are the counts reduced by nines, so 26 leaves 8. A row scores 3 when
    // neither reduced count is 3, 5 or 7, and 1.5 when one of them is.
    QTest::newRow("2nd and 27th: both good") << 1 << 2 << 3.0;
    QTest::newRow("3rd and 26th (8): one bad") << 1 << 3 << 1.5;
    QTest::newRow("5th and 24th (6): one bad") << 1 << 5 << 1.5;
    QTest::newRow("12th (3) and 17th (8): one bad") << 1 << 12 << 1.5;
    QTest::newRow("14th (5) and 15th (6): one bad") << 1 << 14 << 1.5;
    QTest::newRow("7th and 22nd (4): one bad") << 1 << 7 << 1.5;
    QTest::newRow("9th and 20th (2): both good") << 1 << 9 << 3.0;
    // Revati to Rohini: starCountBetween(26, 3) is 5, and starCountBetween(3, 26) is 24, which
    // reduces to 6.
    QTest::newRow("from the 27th: 5th and 24th (6): one bad") << 27 << 4 << 1.5;
    // The two counts add up to 29, so when one is bad (3, 5 or 7 after nines) the other is 8, 6 or 4: never both.
}

void MatchTest::taraCountsBothWays()
{
    QFETCH(int, brideStar);
    QFETCH(int, groomStar);
    QFETCH(double, tara);
    // Swapping bride and groom must leave Tara unchanged, since it is built from both counts.
    QCOMPARE(points(matchOf(side(brideStar), side(groomStar)), Koota::Tara), tara);
    QCOMPARE(points(matchOf(side(groomStar), side(brideStar)), Koota::Tara), tara);
}

void MatchTest::ganaAndVarnaDependOnWhoIsWho()
{
    // Krittika (3) is Rakshasa and Aries (Kshatriya); Rohini (4) Manushya and Taurus (Vaishya); Ashwini (1) Deva.
    QCOMPARE(points(matchOf(side(1), side(3)), Koota::Gana), 1.0); // groom Rakshasa, bride Deva
    QCOMPARE(points(matchOf(side(3), side(1)), Koota::Gana), 0.0); // groom Deva, bride Rakshasa
    QCOMPARE(points(matchOf(side(1), side(4)), Koota::Gana), 5.0); // groom Manushya, bride Deva
    // Groom Deva and bride Manushya score the full 6, while the reverse above scores 5.
    QCOMPARE(points(matchOf(side(4), side(1)), Koota::Gana), 6.0);
    QCOMPARE(points(matchOf(side(4), side(1)), Koota::Varna), 1.0); // groom Kshatriya, bride Vaishya
    QCOMPARE(points(matchOf(side(1), side(4)), Koota::Varna), 0.0);
    QVERIFY(agrees(matchOf(side(1), side(4)), Porutham::Gana)); // Deva and Manushya agree either way
    QVERIFY(!agrees(matchOf(side(1), side(3)), Porutham::Gana));
    // Stree Deergha counts from the bride only.
    QVERIFY(!agrees(matchOf(side(1), side(10)), Porutham::StreeDeergha)); // the 10th
    QVERIFY(agrees(matchOf(side(10), side(1)), Porutham::StreeDeergha)); // the 19th
}

void MatchTest::grahaMaitriByTheLordsRegard_data()
{
    QTest::addColumn<int>("brideStar");
    QTest::addColumn<int>("groomStar");
    QTest::addColumn<double>("maitri");
    // Aries (Mars) from Ashwini, Taurus (Venus) from Rohini, Gemini (Mercury) from Ardra, Cancer (Moon) from Pushya,
    // Leo (Sun) from Magha, Libra (Venus) from Swati, Sagittarius (Jupiter) from Moola, Capricorn (Saturn) from
    // Shravana.
    QTest::newRow("the same lord: Taurus and Libra, Venus") << 4 << 15 << 5.0;
    QTest::newRow("friends both ways: Mars and Sun") << 1 << 10 << 5.0;
    QTest::newRow("friend and neutral: Moon and Mars") << 8 << 1 << 4.0;
    QTest::newRow("neutral both ways: Mars and Venus") << 1 << 4 << 3.0;
    QTest::newRow("friend and enemy: Moon and Mercury") << 8 << 6 << 1.0;
    QTest::newRow("neutral and enemy: Mars and Saturn") << 1 << 22 << 0.5;
    QTest::newRow("enemies both ways: Sun and Saturn") << 10 << 22 << 0.0;
    QTest::newRow("enemies both ways: Sun and Venus") << 10 << 4 << 0.0;
}

void MatchTest::grahaMaitriByTheLordsRegard()
{
    QFETCH(int, brideStar);
    QFETCH(int, groomStar);
    QFETCH(double, maitri);
    QCOMPARE(points(matchOf(side(brideStar), side(groomStar)), Koota::Maitri), maitri);
    QCOMPARE(points(matchOf(side(groomStar), side(brideStar)), Koota::Maitri), maitri);
    // RasiAdhipathi agrees exactly when Maitri is 3 or more, so the neutral-both-ways row is the
    // lowest score that agrees.
    QCOMPARE(agrees(matchOf(side(brideStar), side(groomStar)), Porutham::RasiAdhipathi), maitri >= 3);
}

void MatchTest::rajjuDisagreesWithinEachGroup()
{
    // The five groups cover the 27 stars once each, 6 × 4 + 3. A star must disagree with every
    // member of its own group, itself included, and agree with every other star.
    const QList<QList<int>> groups
        = {{1, 9, 10, 18, 19, 27}, {2, 8, 11, 17, 20, 26}, {3, 7, 12, 16, 21, 25}, {4, 6, 13, 15, 22, 24}, {5, 14, 23}};
    for (const QList<int>& group : groups) {
        for (const int one : group) {
            for (int other = 1; other <= 27; ++other) {
                QCOMPARE(agrees(matchOf(side(one), side(other)), Porutham::Rajju), !group.contains(other));
            }
        }
    }
}

void MatchTest::everyVedhaPairDisagreesBothWays()
{
    // There are fifteen unordered pairs and none pairs a star with itself; the sweep over all 729
    // ordered pairs must find vedha on exactly these, in both orders.
    const QList<QPair<int, int>> pairs = {{1, 18},  {2, 17},  {3, 16},  {4, 15},  {6, 22}, {7, 21}, {8, 20}, {9, 19},
                                          {10, 27}, {11, 26}, {12, 25}, {13, 24}, {5, 14}, {5, 23}, {14, 23}};
    int vedhas = 0;
    for (int one = 1; one <= 27; ++one) {
        for (int other = 1; other <= 27; ++other) {
            const bool listed = pairs.contains({one, other}) || pairs.contains({other, one});
            const bool vedha = !agrees(matchOf(side(one), side(other)), Porutham::Vedha);
            QVERIFY2(vedha == listed, qPrintable(QStringLiteral("%1 and %2").arg(one).arg(other)));
            vedhas += vedha;
        }
    }
    // 15 pairs × 2 orders makes 30, which also rules out a same-star vedha, as theSameStarAndPada
    // expects.
    QCOMPARE(vedhas, 30);
}

void MatchTest::poruthamsCountFromTheBride()
{
    // From Ashwini: Bharani is the 2nd (Dina), Rohini the 4th (Dina and Mahendra), Krittika the 3rd (neither).
    QVERIFY(agrees(matchOf(side(1), side(2)), Porutham::Dina));
    QVERIFY(!agrees(matchOf(side(1), side(2)), Porutham::Mahendra));
    QVERIFY(agrees(matchOf(side(1), side(4)), Porutham::Dina));
    QVERIFY(agrees(matchOf(side(1), side(4)), Porutham::Mahendra));
    QVERIFY(!agrees(matchOf(side(1), side(3)), Porutham::Dina));
    // Reads poruthams[0] by raw index and checks only its reason, which names the count from the
    // bride's star.
    QCOMPARE(matchOf(side(1), side(9)).poruthams[0].reason,
             QStringLiteral("the groom's star is the 9th from the bride's"));
    // Rasi: the 7th sign on agrees; the same sign only with the groom's star the lower.
    QVERIFY(agrees(matchOf(side(1), side(16)), Porutham::Rasi)); // Libra, the 7th from Aries
    QVERIFY(!agrees(matchOf(side(1), side(10)), Porutham::Rasi)); // Leo, the 5th
    QVERIFY(agrees(matchOf(side(2), side(1)), Porutham::Rasi)); // both Aries, the groom's star first
    QVERIFY(!agrees(matchOf(side(1), side(2)), Porutham::Rasi));
    // Vasya: Aries holds Leo; Leo holds Libra only.
    QVERIFY(agrees(matchOf(side(1), side(10)), Porutham::Vasya));
    QVERIFY(agrees(matchOf(side(10), side(1)), Porutham::Vasya));
    // Taurus and Leo: neither sign holds the other.
    QVERIFY(!agrees(matchOf(side(4), side(10)), Porutham::Vasya)); // Taurus and Leo
}

void MatchTest::doshasAreNotedWithTheirExceptions()
{
    // Different nadis and the same sign give nothing to note.
    QVERIFY(matchOf(side(1), side(2)).notes.isEmpty()); // Adi and Madhya, the same sign
    // Same star and different padas: only the nadi note appears, and it ends by naming that
    // exception.
    const StarMatch samePadaless = matchOf(side(4, 1), side(4, 3));
    QCOMPARE(samePadaless.notes.size(), 1);
    QVERIFY(samePadaless.notes.first().startsWith(QStringLiteral("Nadi dosha: both stars are of the Antya nadi.")));
    QVERIFY(samePadaless.notes.first().endsWith(QStringLiteral("Here the star is the same and the padas differ.")));
    const StarMatch sixEight = matchOf(side(1), side(13)); // Aries and Virgo, Mars and Mercury
    QCOMPARE(points(sixEight, Koota::Bhakoot), 0.0);
    QVERIFY(sixEight.notes.first().startsWith(QStringLiteral("Bhakoot dosha: the Moon signs stand 6th and 8th")));
    // The 6/8 note for Mars and Mercury lacks the "as they are here" clause, which the 5/9 note
    // for Mars and Sun carries.
    QVERIFY(!sixEight.notes.first().contains(QStringLiteral("as they are here")));
    const StarMatch friendly = matchOf(side(1), side(10)); // Aries and Leo, 5th and 9th, Mars and Sun
    QVERIFY(friendly.notes.first().contains(QStringLiteral("as they are here")));
    // Every note from the three matches is checked against the listed harsh words, ignoring case.
    for (const QString& note : friendly.notes + sixEight.notes + samePadaless.notes) {
        for (const char* harsh : {"death", "divorce", "disaster", "must not", "never"}) {
            QVERIFY2(!note.contains(QLatin1String(harsh), Qt::CaseInsensitive), qPrintable(note));
        }
    }
}

void MatchTest::everyPairStaysWithinItsRanges()
{
    // Checks all 27 × 4 brides against all 27 × 4 grooms, 11664 pairs, each against the invariants
    // below.
    int pairs = 0;
    for (int brideStar = 0; brideStar < 27; ++brideStar) {
        for (int bridePada = 1; bridePada <= 4; ++bridePada) {
            for (int groomStar = 0; groomStar < 27; ++groomStar) {
                for (int groomPada = 1; groomPada <= 4; ++groomPada) {
                    const StarMatch match = matchOf({brideStar, bridePada}, {groomStar, groomPada});
                    double sum = 0.0;
                    for (const KootaResult& koota : match.kootas) {
                        QVERIFY(koota.points >= 0.0 && koota.points <= koota.maximum);
                        // Points come in halves, so twice the score must be whole: 1.5 gives 3.0.
                        QCOMPARE(std::fmod(koota.points * 2.0, 1.0), 0.0);
                        sum += koota.points;
                    }
                    // This is an exact compare of doubles; sums of halves this small are exact in
                    // binary, so the order of adding does not matter.
                    QCOMPARE(match.totalPoints(), sum);
                    int agreeing = 0;
                    for (const PoruthamResult& result : match.poruthams) {
                        agreeing += result.agrees;
                        QVERIFY(!result.reason.isEmpty());
                    }
                    QCOMPARE(match.agreements(), agreeing);
                    // Acceptable means at least six agreements, with Rajju and Vedha both among
                    // them.
                    QCOMPARE(match.poruthamsAcceptable(),
                             agreeing >= 6 && agrees(match, Porutham::Rajju) && agrees(match, Porutham::Vedha));
                    ++pairs;
                }
            }
        }
    }
    QCOMPARE(pairs, 11664);
}

void MatchTest::wordsReadAsTheTablesWriteThem()
{
    const StarMatch match = matchOf(side(4), side(2)); // Rohini (Serpent) and Bharani (Elephant)
    // The yoni text names the bride's yoni first, then the groom's, then the score out of 4.
    QCOMPARE(kootaText(match.kootas[static_cast<std::size_t>(Koota::Yoni)]),
             QStringLiteral("Yoni: Serpent and Elephant: 3 of 4"));
    // Halves print as ½ after the whole part, with no leading 0 for a lone half and no fraction
    // for whole numbers.
    QCOMPARE(pointsText(26.5), QStringLiteral("26½"));
    QCOMPARE(pointsText(0.5), QStringLiteral("½"));
    QCOMPARE(pointsText(0.0), QStringLiteral("0"));
    // Keys are lower case, with words joined by underscores.
    QCOMPARE(QString::fromLatin1(kootaKey(Koota::Maitri)), QStringLiteral("maitri"));
    QCOMPARE(QString::fromLatin1(poruthamKey(Porutham::StreeDeergha)), QStringLiteral("stree_deergha"));
}

void MatchTest::aBirthNearAChangeHasANeighbour_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    // 1 January 2000 in Delhi's zone: the Moon leaves Swati for Vishakha at about 18:34; its padas change between.
    QTest::newRow("6 minutes before Vishakha") << 18 << 28;
    QTest::newRow("noon") << 12 << 0;
    for (int minute = 0; minute < 60; minute += 4) {
        QTest::addRow("11:%02d", minute) << 11 << minute;
        QTest::addRow("05:%02d", minute) << 5 << minute;
    }
}

// The neighbour is the pada the engine itself names a little before or after the birth, and the minutes to it agree
// with the engine's own to within a minute.
void MatchTest::aBirthNearAChangeHasANeighbour()
{
    QFETCH(int, hour);
    QFETCH(int, minute);
    // Gives the place of the Moon's pada, 0 to 107, from the reading's margin for that clock time
    // on 1 January 2000 at a default BirthPlace.
    const auto quarterAt = [](int hour, int minute) {
        const Reading reading = readingOf(newYear2000(hour, minute), BirthPlace());
        return reading.margin.nakshatraNumber * 4 + reading.margin.pada - 1;
    };
    const int birthQuarter = quarterAt(hour, minute);
    // The engine, a minute at a time, up to 16 minutes either side.
    int before = 0;
    while (before < 16 && quarterAt(hour, minute - before - 1) == birthQuarter) {
        ++before;
    }
    int after = 0;
    while (after < 16 && quarterAt(hour, minute + after + 1) == birthQuarter) {
        ++after;
    }
    const std::optional<MatchNeighbour> neighbour = neighbourOf(readingOf(newYear2000(hour, minute), BirthPlace()));
    // If the pada holds for at least 15 minutes on both sides, no neighbour may be given.
    if (before >= 15 && after >= 15) {
        QVERIFY(!neighbour);
        return;
    }
    // A change within 14 minutes on either side must yield a neighbour; a change at exactly 15
    // minutes may go either way.
    if (before + 1 <= 14 || after + 1 <= 14) {
        QVERIFY(neighbour.has_value());
    }
    if (!neighbour) {
        return; // within a minute of the caution's edge, either answer is fair
    }
    const bool earlier = neighbour->minutes < 0;
    // Negative minutes put the neighbour before the birth, so the pada just past the earlier edge
    // is expected; otherwise it is the one past the later edge.
    const int expectedQuarter = earlier ? quarterAt(hour, minute - before - 1) : quarterAt(hour, minute + after + 1);
    QCOMPARE(neighbour->star * 4 + neighbour->pada - 1, expectedQuarter);
    // The engine's change lies between two whole minutes and is taken as their middle. A change
    // first seen 3 minutes later gives after = 2 and 2.5 minutes, and neighbourOf must land within
    // a minute of that.
    const double engineMinutes = earlier ? -(before + 0.5) : after + 0.5;
    QVERIFY2(std::abs(neighbour->minutes - engineMinutes) <= 1.0,
             qPrintable(QStringLiteral("%1 against %2").arg(neighbour->minutes).arg(engineMinutes)));
}

// Runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(MatchTest)
#include "MatchTest.moc"
