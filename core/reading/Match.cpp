/*
 * Scores two birth-star sides by Ashtakoota and the ten poruthams. matchOf works out each side's
 * Moon sign from its star and pada and bundles both sides in Sides. It builds the eight koota
 * results first, because poruthamsOf takes the Maitri points from kootas[4] and notesOf reads
 * Bhakoot and Nadi from kootas[6] and kootas[7]. The result arrays follow the Koota and Porutham
 * enum order, so indexes and enums must change together. The name tables are marked for
 * translation under the "Match" context and are translated only when read.
 */
#include "core/reading/Match.h"

#include "core/reading/MatchTables.h"
#include "engine/Ephemeris.h"
#include "engine/StarPeriod.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

using namespace MatchTables;

namespace {

// Uses the "Match" context, the same one QT_TRANSLATE_NOOP marks the tables with, so the marked
// names find their translations.
QString tr(const char* text)
{
    return QCoreApplication::translate("Match", text);
}

// nameIn indexes this table by Yoni value, so its order must follow the Yoni enumerators; the
// varna, vashya, planet, gana, nadi and rajju tables below likewise follow the values that index
// them.
constexpr std::array<const char*, yoniCount> yoniNames = {
    QT_TRANSLATE_NOOP("Match", "Horse"),    QT_TRANSLATE_NOOP("Match", "Elephant"),
    QT_TRANSLATE_NOOP("Match", "Sheep"),    QT_TRANSLATE_NOOP("Match", "Serpent"),
    QT_TRANSLATE_NOOP("Match", "Dog"),      QT_TRANSLATE_NOOP("Match", "Cat"),
    QT_TRANSLATE_NOOP("Match", "Rat"),      QT_TRANSLATE_NOOP("Match", "Cow"),
    QT_TRANSLATE_NOOP("Match", "Buffalo"),  QT_TRANSLATE_NOOP("Match", "Tiger"),
    QT_TRANSLATE_NOOP("Match", "Deer"),     QT_TRANSLATE_NOOP("Match", "Monkey"),
    QT_TRANSLATE_NOOP("Match", "Mongoose"), QT_TRANSLATE_NOOP("Match", "Lion"),
};
constexpr std::array<const char*, 4> varnaNames
    = {QT_TRANSLATE_NOOP("Match", "Shudra"), QT_TRANSLATE_NOOP("Match", "Vaishya"),
       QT_TRANSLATE_NOOP("Match", "Kshatriya"), QT_TRANSLATE_NOOP("Match", "Brahmin")};
constexpr std::array<const char*, vashyaCount> vashyaNames
    = {QT_TRANSLATE_NOOP("Match", "Chatushpada"), QT_TRANSLATE_NOOP("Match", "Manava"),
       QT_TRANSLATE_NOOP("Match", "Jalachara"), QT_TRANSLATE_NOOP("Match", "Vanachara"),
       QT_TRANSLATE_NOOP("Match", "Keeta")};
constexpr std::array<const char*, planetCount> planetNames = {
    QT_TRANSLATE_NOOP("Match", "Sun"),     QT_TRANSLATE_NOOP("Match", "Moon"),    QT_TRANSLATE_NOOP("Match", "Mars"),
    QT_TRANSLATE_NOOP("Match", "Mercury"), QT_TRANSLATE_NOOP("Match", "Jupiter"), QT_TRANSLATE_NOOP("Match", "Venus"),
    QT_TRANSLATE_NOOP("Match", "Saturn")};
constexpr std::array<const char*, ganaCount> ganaNames = {
    QT_TRANSLATE_NOOP("Match", "Deva"), QT_TRANSLATE_NOOP("Match", "Manushya"), QT_TRANSLATE_NOOP("Match", "Rakshasa")};
constexpr std::array<const char*, 3> nadiNames
    = {QT_TRANSLATE_NOOP("Match", "Adi"), QT_TRANSLATE_NOOP("Match", "Madhya"), QT_TRANSLATE_NOOP("Match", "Antya")};
constexpr std::array<const char*, 5> rajjuNames
    = {QT_TRANSLATE_NOOP("Match", "Pada"), QT_TRANSLATE_NOOP("Match", "Kati"), QT_TRANSLATE_NOOP("Match", "Nabhi"),
       QT_TRANSLATE_NOOP("Match", "Kanta"), QT_TRANSLATE_NOOP("Match", "Siro")};
// English sign names for the koota and porutham values, indexed from 0 (Aries) to 11; signNameText
// gives the reading's own sign names.
constexpr std::array<const char*, signCount> signNames
    = {QT_TRANSLATE_NOOP("Match", "Aries"),       QT_TRANSLATE_NOOP("Match", "Taurus"),
       QT_TRANSLATE_NOOP("Match", "Gemini"),      QT_TRANSLATE_NOOP("Match", "Cancer"),
       QT_TRANSLATE_NOOP("Match", "Leo"),         QT_TRANSLATE_NOOP("Match", "Virgo"),
       QT_TRANSLATE_NOOP("Match", "Libra"),       QT_TRANSLATE_NOOP("Match", "Scorpio"),
       QT_TRANSLATE_NOOP("Match", "Sagittarius"), QT_TRANSLATE_NOOP("Match", "Capricorn"),
       QT_TRANSLATE_NOOP("Match", "Aquarius"),    QT_TRANSLATE_NOOP("Match", "Pisces")};

// The translated name at `index` of a table of names.
QString nameIn(const char* const* names, int index)
{
    // There is no range check, so index must lie inside the table passed.
    return tr(names[index]);
}

// "1st", "2nd", "3rd", "9th", "21st", "22nd", "23rd", "27th"
QString ordinal(int count)
{
    // Checking the last two digits keeps 11, 12 and 13 (and 111, 112, 113) on "th", while 21, 22
    // and 23 take "st", "nd" and "rd".
    const int lastTwo = count % 100;
    const int last = count % 10;
    if (last == 1 && lastTwo != 11) {
        return tr("%1st").arg(count);
    }
    if (last == 2 && lastTwo != 12) {
        return tr("%1nd").arg(count);
    }
    if (last == 3 && lastTwo != 13) {
        return tr("%1rd").arg(count);
    }
    return tr("%1th").arg(count);
}

// Sagittarius and Capricorn change group at their 15th degree; a pada belongs to the half it starts in.
Vashya vashyaOf(const MatchSide& side)
{
    const int sign = signOfPada(side.star, side.pada);
    // Numbers the padas from 0 to 107 from Ashwini's first; each pada starts at quarter × 10/3
    // degrees.
    const int quarter = side.star * 4 + side.pada - 1; // each 10/3 degrees
    // Comparing in thirds of a degree keeps the arithmetic in integers: quarter × 10 is the pada's
    // start, sign × 90 is the sign's start (30 degrees × 3), and 45 thirds is 15 degrees. In
    // Sagittarius (sign 8, padas 72 to 80), pada 76 starts 40 thirds in and stays in the first
    // half although it spans the 15th degree; pada 77 starts 50 thirds in.
    const bool secondHalf = quarter * 10 - sign * 90 >= 45; // start in thirds of a degree, against 15 degrees
    if (sign == 8 && secondHalf) {
        return Chatushpada;
    }
    if (sign == 9 && secondHalf) {
        return Jalachara;
    }
    return vashyaOfSign[static_cast<std::size_t>(sign)];
}

bool goodTara(int count)
{
    // count runs from 1 to 27. A remainder of 3, 5 or 7 after nines fails, as with 12 (remainder
    // 3) or 16 (remainder 7); 9 and 18 (remainder 0) pass.
    const int remainder = count % 9;
    return remainder != 3 && remainder != 5 && remainder != 7;
}

double maitriPoints(Planet bride, Planet groom)
{
    // Scores by how each lord regards the other: the same lord or mutual friends give 5; a friend
    // and a neither-friend-nor-enemy give 4; both neither give 3; a friend and an enemy give 1; an
    // enemy and a neither give ½; mutual enemies give 0.
    if (bride == groom) {
        return 5;
    }
    const Relation one = naturalRelation[bride][groom];
    const Relation other = naturalRelation[groom][bride];
    const int friends = (one == Friend) + (other == Friend);
    const int enemies = (one == Enemy) + (other == Enemy);
    if (friends == 2) {
        return 5;
    }
    if (enemies == 2) {
        return 0;
    }
    if (friends == 1) {
        return enemies == 1 ? 1 : 4;
    }
    return enemies == 1 ? 0.5 : 3;
}

bool badBhakoot(int count)
{
    // The count runs from bride to groom. For counts 2 to 12 the reverse count is 14 minus it, so
    // the pairs 2/12, 5/9 and 6/8 make the test answer the same either way.
    return count == 2 || count == 12 || count == 5 || count == 9 || count == 6 || count == 8;
}

// Holds references to the caller's sides, so it must not outlive them. matchOf builds it from its
// own parameters and uses it only within the call, which lets each Moon sign be worked out once.
struct Sides
{
    const MatchSide& bride;
    const MatchSide& groom;
    int brideSign;
    int groomSign;
};

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

std::array<KootaResult, kootaCount> kootasOf(const Sides& s)
{
    const int bv = varnaOfSign[at(s.brideSign)];
    const int gv = varnaOfSign[at(s.groomSign)];
    const Vashya bw = vashyaOf(s.bride);
    const Vashya gw = vashyaOf(s.groom);
    // Tara counts both ways. For different stars the two counts sum to 29 (for example 5 and 24);
    // for the same star both counts are 1.
    const int toGroom = starCountBetween(s.bride.star, s.groom.star);
    const int toBride = starCountBetween(s.groom.star, s.bride.star);
    const Yoni by = yoniOfStar[at(s.bride.star)];
    const Yoni gy = yoniOfStar[at(s.groom.star)];
    const Planet bl = lordOfSign[at(s.brideSign)];
    const Planet gl = lordOfSign[at(s.groomSign)];
    const Gana bg = ganaOfStar[at(s.bride.star)];
    const Gana gg = ganaOfStar[at(s.groom.star)];
    const Nadi bn = nadiOfStar[at(s.bride.star)];
    const Nadi gn = nadiOfStar[at(s.groom.star)];
    // The elements are in Koota order, with maxima 1 to 8 totalling 36. Vashya's table holds
    // doubled points so that half points stay integers. Tara gives 1.5 for each direction that
    // passes goodTara. ganaPoints is indexed groom first. Varna scores 1 only when the groom's
    // varna index is not below the bride's.
    return {{
        {Koota::Varna, gv >= bv ? 1.0 : 0.0, 1, nameIn(varnaNames.data(), bv), nameIn(varnaNames.data(), gv)},
        {Koota::Vashya, doubledVashyaPoints[bw][gw] / 2.0, 2, nameIn(vashyaNames.data(), bw),
         nameIn(vashyaNames.data(), gw)},
        {Koota::Tara, 1.5 * goodTara(toGroom) + 1.5 * goodTara(toBride), 3, ordinal(toGroom), ordinal(toBride)},
        {Koota::Yoni, double(yoniPoints[by][gy]), 4, nameIn(yoniNames.data(), by), nameIn(yoniNames.data(), gy)},
        {Koota::Maitri, maitriPoints(bl, gl), 5, nameIn(planetNames.data(), bl), nameIn(planetNames.data(), gl)},
        {Koota::Gana, double(ganaPoints[gg][bg]), 6, nameIn(ganaNames.data(), bg), nameIn(ganaNames.data(), gg)},
        {Koota::Bhakoot, badBhakoot(signCountBetween(s.brideSign, s.groomSign)) ? 0.0 : 7.0, 7,
         nameIn(signNames.data(), s.brideSign), nameIn(signNames.data(), s.groomSign)},
        {Koota::Nadi, bn == gn ? 0.0 : 8.0, 8, nameIn(nadiNames.data(), bn), nameIn(nadiNames.data(), gn)},
    }};
}

bool isVedha(int one, int other)
{
    for (const StarPair& pair : vedhaPairs) {
        if ((pair.first == one && pair.second == other) || (pair.first == other && pair.second == one)) {
            return true;
        }
    }
    // Any two different stars in mutualVedhaStars are also vedha to each other; through this list
    // a star is never vedha to itself.
    const auto mutual = [](int star) {
        return std::find(mutualVedhaStars.begin(), mutualVedhaStars.end(), star) != mutualVedhaStars.end();
    };
    return one != other && mutual(one) && mutual(other);
}

// Each vasyaSigns entry holds two signs.
bool holds(const std::array<int, 2>& signs, int sign)
{
    return signs[0] == sign || signs[1] == sign;
}

// The JSON keys in Koota and Porutham order, returned by kootaKey and poruthamKey.
constexpr std::array<const char*, kootaCount> kootaKeys
    = {"varna", "vashya", "tara", "yoni", "maitri", "gana", "bhakoot", "nadi"};
constexpr std::array<const char*, poruthamCount> poruthamKeys
    = {"dina", "gana", "mahendra", "stree_deergha", "yoni", "rasi", "rasi_adhipathi", "vasya", "rajju", "vedha"};

template <std::size_t size>
bool contains(const std::array<int, size>& counts, int count)
{
    return std::find(counts.begin(), counts.end(), count) != counts.end();
}

std::array<PoruthamResult, poruthamCount> poruthamsOf(const Sides& s, double maitri)
{
    // Every count-based porutham counts from the bride's star to the groom's, so swapping the two
    // sides can change Dina, Mahendra and Stree Deergha.
    const int count = starCountBetween(s.bride.star, s.groom.star);
    const QString fromBride = tr("the groom's star is the %1 from the bride's").arg(ordinal(count));
    const int signs = signCountBetween(s.brideSign, s.groomSign);
    const Gana bg = ganaOfStar[at(s.bride.star)];
    const Gana gg = ganaOfStar[at(s.groom.star)];
    // Gana agrees when the two ganas match or when neither is Rakshasa.
    const bool ganaAgrees = bg == gg || (bg != Rakshasa && gg != Rakshasa);
    const Yoni by = yoniOfStar[at(s.bride.star)];
    const Yoni gy = yoniOfStar[at(s.groom.star)];
    // signs runs from 1 to 12. The 7th to 12th signs agree. Within the same sign (count 1), Rasi
    // agrees only when the groom's star comes earlier, for example bride star 4 pada 1 and groom
    // star 3, both in sign 1.
    const bool rasiAgrees = signs >= 7 || (signs == 1 && s.groom.star < s.bride.star);
    const bool vasya
        = holds(vasyaSigns[at(s.brideSign)], s.groomSign) || holds(vasyaSigns[at(s.groomSign)], s.brideSign);
    const Rajju br = rajjuOfStar[at(s.bride.star)];
    const Rajju gr = rajjuOfStar[at(s.groom.star)];
    const bool vedha = isVedha(s.bride.star, s.groom.star);
    // Returned in Porutham order, so poruthamsAcceptable finds Rajju and Vedha at indexes 8 and 9.
    return {{
        {Porutham::Dina, contains(dinaCounts, count), fromBride},
        {Porutham::Gana, ganaAgrees, tr("%1 and %2").arg(nameIn(ganaNames.data(), bg), nameIn(ganaNames.data(), gg))},
        {Porutham::Mahendra, contains(mahendraCounts, count), fromBride},
        {Porutham::StreeDeergha, count >= 14, fromBride},
        {Porutham::Yoni, yoniPoints[by][gy] > 0,
         tr("%1 and %2").arg(nameIn(yoniNames.data(), by), nameIn(yoniNames.data(), gy))},
        {Porutham::Rasi, rasiAgrees, tr("the groom's sign is the %1 from the bride's").arg(ordinal(signs))},
        {Porutham::RasiAdhipathi, maitri >= 3,
         tr("%1 and %2, %3 of 5 in Graha Maitri")
             .arg(nameIn(planetNames.data(), lordOfSign[at(s.brideSign)]),
                  nameIn(planetNames.data(), lordOfSign[at(s.groomSign)]), pointsText(maitri))},
        {Porutham::Vasya, vasya,
         tr("%1 and %2").arg(nameIn(signNames.data(), s.brideSign), nameIn(signNames.data(), s.groomSign))},
        {Porutham::Rajju, br != gr,
         br == gr ? tr("both stars are of the %1 rajju").arg(nameIn(rajjuNames.data(), br))
                  : tr("%1 and %2 rajju").arg(nameIn(rajjuNames.data(), br), nameIn(rajjuNames.data(), gr))},
        {Porutham::Vedha, !vedha,
         vedha ? tr("%1 and %2 are a vedha pair").arg(starNameText(s.bride.star), starNameText(s.groom.star))
               : tr("%1 and %2 are not a vedha pair").arg(starNameText(s.bride.star), starNameText(s.groom.star))},
    }};
}

QStringList notesOf(const Sides& s, const std::array<KootaResult, kootaCount>& kootas)
{
    QStringList notes;
    const Planet bl = lordOfSign[at(s.brideSign)];
    const Planet gl = lordOfSign[at(s.groomSign)];
    // The lords agree when they are one planet or when each counts the other a friend, which is
    // the exception the Bhakoot note names.
    const bool lordsAgree = bl == gl || (naturalRelation[bl][gl] == Friend && naturalRelation[gl][bl] == Friend);
    // Zero points mark the dosha; in kootasOf's order, kootas[6] is Bhakoot and kootas[7] is Nadi.
    // The note gives the count both ways, for example 6th and 8th.
    if (kootas[6].points == 0.0) {
        notes.append(tr("Bhakoot dosha: the Moon signs stand %1 and %2 from each other. Traditions set it aside when "
                        "the two signs share a lord or their lords are friends%3.")
                         .arg(ordinal(signCountBetween(s.brideSign, s.groomSign)),
                              ordinal(signCountBetween(s.groomSign, s.brideSign)),
                              lordsAgree ? tr(", as they are here") : QString()));
    }
    if (kootas[7].points == 0.0) {
        QString exception;
        // At most one exception applies: the same star with different padas is checked first, then
        // the same sign with different stars.
        if (s.bride.star == s.groom.star && s.bride.pada != s.groom.pada) {
            exception = tr(" Here the star is the same and the padas differ.");
        } else if (s.brideSign == s.groomSign && s.bride.star != s.groom.star) {
            exception = tr(" Here the sign is the same and the stars differ.");
        }
        // Nadi dosha means both sides share one nadi, so the bride's value names it for both.
        notes.append(tr("Nadi dosha: both stars are of the %1 nadi. Traditions set it aside when the two share a "
                        "star but not a pada, or a sign but not a star.%2")
                         .arg(kootas[7].brideValue, exception));
    }
    return notes;
}

} // namespace

QString starNameText(int star)
{
    // There is no bounds check, so star must be 0 to 26. The size is passed because a string_view
    // need not end in a null.
    const std::string_view name = nakshatraNames[static_cast<std::size_t>(star)];
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QString signNameText(int sign)
{
    const std::string_view name = moonSignNames[static_cast<std::size_t>(sign)];
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

int signOfPada(int star, int pada)
{
    // Each sign holds nine padas. Star 3 pada 2 is pada 13 from the start, so sign 1; star 26 pada
    // 4 is pada 107, so sign 11.
    return (star * 4 + pada - 1) / 9;
}

int starCountBetween(int from, int to)
{
    // In C++ the inner % can give a negative result, so starCount is added before the second % to
    // wrap it. From 5 to 2 this gives -3, then 24, then a count of 25; from a star to itself it
    // gives 1.
    return ((to - from) % starCount + starCount) % starCount + 1;
}

int signCountBetween(int from, int to)
{
    return ((to - from) % signCount + signCount) % signCount + 1;
}

double StarMatch::totalPoints() const
{
    double total = 0.0;
    for (const KootaResult& koota : kootas) {
        total += koota.points;
    }
    return total;
}

int StarMatch::agreements() const
{
    return static_cast<int>(
        std::count_if(poruthams.begin(), poruthams.end(), [](const PoruthamResult& result) { return result.agrees; }));
}

bool StarMatch::poruthamsAcceptable() const
{
    // Indexes 8 and 9 are Rajju and Vedha in Porutham order.
    return poruthams[8].agrees && poruthams[9].agrees && agreements() >= 6;
}

StarMatch matchOf(const MatchSide& bride, const MatchSide& groom)
{
    // The order of steps matters: the poruthams take the Maitri points from kootas[4] and the
    // notes read kootas[6] and kootas[7], so the kootas are built first.
    const Sides sides {bride, groom, signOfPada(bride.star, bride.pada), signOfPada(groom.star, groom.pada)};
    StarMatch match;
    match.bride = bride;
    match.groom = groom;
    match.kootas = kootasOf(sides);
    match.poruthams = poruthamsOf(sides, match.kootas[4].points);
    match.notes = notesOf(sides, match.kootas);
    return match;
}

QString kootaName(Koota koota)
{
    static constexpr std::array<const char*, kootaCount> names
        = {QT_TRANSLATE_NOOP("Match", "Varna"),        QT_TRANSLATE_NOOP("Match", "Vashya"),
           QT_TRANSLATE_NOOP("Match", "Tara"),         QT_TRANSLATE_NOOP("Match", "Yoni"),
           QT_TRANSLATE_NOOP("Match", "Graha Maitri"), QT_TRANSLATE_NOOP("Match", "Gana"),
           QT_TRANSLATE_NOOP("Match", "Bhakoot"),      QT_TRANSLATE_NOOP("Match", "Nadi")};
    return tr(names[static_cast<std::size_t>(koota)]);
}

QString poruthamName(Porutham porutham)
{
    static constexpr std::array<const char*, poruthamCount> names
        = {QT_TRANSLATE_NOOP("Match", "Dina"),           QT_TRANSLATE_NOOP("Match", "Gana"),
           QT_TRANSLATE_NOOP("Match", "Mahendra"),       QT_TRANSLATE_NOOP("Match", "Stree Deergha"),
           QT_TRANSLATE_NOOP("Match", "Yoni"),           QT_TRANSLATE_NOOP("Match", "Rasi"),
           QT_TRANSLATE_NOOP("Match", "Rasi Adhipathi"), QT_TRANSLATE_NOOP("Match", "Vasya"),
           QT_TRANSLATE_NOOP("Match", "Rajju"),          QT_TRANSLATE_NOOP("Match", "Vedha")};
    return tr(names[static_cast<std::size_t>(porutham)]);
}

// Returns a pointer to a string literal, which lasts for the whole program; the table follows
// Koota order and is not range-checked.
const char* kootaKey(Koota koota)
{
    // cppcheck takes an element of this table of texts for an integer; it is a pointer to a literal.
    // cppcheck-suppress CastIntegerToAddressAtReturn
    return kootaKeys[static_cast<int>(koota)];
}

const char* poruthamKey(Porutham porutham)
{
    // cppcheck takes an element of this table of texts for an integer; it is a pointer to a literal.
    // cppcheck-suppress CastIntegerToAddressAtReturn
    return poruthamKeys[static_cast<int>(porutham)];
}

QString pointsText(double points)
{
    // Handles whole and half points: 0 gives "0", 0.5 gives "½" rather than "0½", 1.5 gives "1½"
    // and 36 gives "36".
    const double whole = std::floor(points);
    const QString wholeText = whole == 0.0 && points > 0.0 ? QString() : QString::number(whole);
    return points - whole >= 0.5 ? wholeText + QStringLiteral("½") : wholeText;
}

QString kootaText(const KootaResult& result)
{
    // The multi-string arg fills %1 to %4; the second arg fills %5 with the integer maximum.
    return tr("%1: %2 and %3: %4 of %5")
        .arg(kootaName(result.koota), result.brideValue, result.groomValue, pointsText(result.points))
        .arg(result.maximum);
}
