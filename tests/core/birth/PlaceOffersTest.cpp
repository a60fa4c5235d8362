/*
 * Checks what the atlas offers for text typed into the city box, against the built-in atlas read
 * once into the fixture. Row-driven slots cover which place comes first, whether a state or
 * country after a comma narrows every offer, when nothing is offered, and that near spellings
 * appear only when nothing matches. Further slots check the short-form tables against the atlas's
 * own states and countries. They also test NearSpelling directly: its tolerant forms, and its edit
 * count against a whole name or its start.
 */
#include "core/birth/NearSpelling.h"
#include "core/birth/PlaceAtlas.h"
#include "core/birth/PlaceShortForms.h"

#include <QSet>
#include <QTest>

// What the city box offers for a typed text: blanks, case and accents do not count, a state or country after a comma
// narrows the places, and a name the atlas lacks offers its near spellings.
class PlaceOffersTest : public QObject
{
    Q_OBJECT

private slots:
    void theFirstOfferIsThePlaceMeant_data();
    void theFirstOfferIsThePlaceMeant();
    void aStateOrCountryAfterACommaNarrowsEveryOffer_data();
    void aStateOrCountryAfterACommaNarrowsEveryOffer();
    void everyShortFormNamesAStateOrCountryOfTheAtlas();
    void aNameWithNothingNearOffersNothing_data();
    void aNameWithNothingNearOffersNothing();
    void nearSpellingsNeverDisplaceAMatch();
    void tolerantFormsMakeTheUsualVariantsAlike_data();
    void tolerantFormsMakeTheUsualVariantsAlike();
    void closenessCountsEditsToTheWholeNameOrItsStart_data();
    void closenessCountsEditsToTheWholeNameOrItsStart();

private:
    // errorString is shown when a row gets no offers, so a failed atlas load shows up in the
    // failure message.
    PlaceAtlas m_atlas; // the built-in atlas, read once for the whole fixture
};

void PlaceOffersTest::theFirstOfferIsThePlaceMeant_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("first"); // the first offer's text, or its start where the other name shown may vary
    QTest::addColumn<bool>("near"); // offered as a near spelling

    // "Bang" starts the former name Bangalore, and the offer shows that other name in brackets
    // after the current one; it is a match, not a near spelling.
    QTest::newRow("a name people use, not a spelling") << "Bang"
                                                       << "Bengaluru (Bangalore), Karnataka, India" << false;
    QTest::newRow("another name people use") << "Bomb"
                                             << "Mumbai (Bombay), Maharashtra, India" << false;
    // "Chena" starts only a spelling of Chennai and no other name, so no bracketed name is shown.
    QTest::newRow("only a spelling begins so: the own name alone") << "Chena"
                                                                   << "Chennai, Tamil Nadu, India" << false;
    QTest::newRow("a blank after the name") << "Vienna "
                                            << "Vienna, Vienna, Austria" << false;
    QTest::newRow("blanks all round, lower case") << "  vienna "
                                                  << "Vienna, Vienna, Austria" << false;
    // A run of blanks inside a name counts as one blank.
    QTest::newRow("blanks inside a name") << "New   York"
                                          << "New York City (New York), New York, United States" << false;
    QTest::newRow("another blank after a name") << "Delhi "
                                                << "Delhi, Delhi, India" << false;
    QTest::newRow("a blank after a short name") << "Ooty "
                                                << "Ooty, Tamil Nadu, India" << false;
    // Only the start "Munich (" is compared, since the bracketed name may be any of the variants;
    // the test accepts a prefix whenever the expected text ends with '('.
    QTest::newRow("an accent typed") << "München"
                                     << "Munich (" << false;
    QTest::newRow("the accent left out") << "Munchen"
                                         << "Munich (" << false;
    QTest::newRow("the accent spelled out") << "Muenchen"
                                            << "Munich (" << false;
    // From here the typed name matches nothing, so the offers come from near spellings and the
    // near flag is set.
    QTest::newRow("a doubled letter too many") << "Kolkatta"
                                               << "Kolkata, West Bengal, India" << true;
    QTest::newRow("a doubled letter too few") << "Chenai"
                                              << "Chennai, Tamil Nadu, India" << true;
    QTest::newRow("ee for e, through a former name") << "Conjeevaram"
                                                     << "Kanchipuram (Conjeeveram), Tamil Nadu, India" << true;
    QTest::newRow("a letter left out of a former name") << "Banglore"
                                                        << "Bengaluru (Bangalore), Karnataka, India" << true;
    // A near spelling is still narrowed by the country after the comma.
    QTest::newRow("the state named, a near spelling") << "Hyderbad, India"
                                                      << "Hyderābād, Telangana, India" << true;
    // With the right spelling, the country alone picks the Indian Hyderabad over the one in
    // Pakistan, and the offer shows the accented name.
    QTest::newRow("the country named") << "Hyderabad, India"
                                       << "Hyderābād, Telangana, India" << false;
    QTest::newRow("the other country named") << "Hyderabad, Pakistan"
                                             << "Hyderabad, Sindh, Pakistan" << false;
    QTest::newRow("the state named") << "Aurangabad, Maharashtra"
                                     << "Aurangabad, Maharashtra, India" << false;
    QTest::newRow("another state named") << "Aurangabad, Bihar"
                                         << "Aurangābād, Bihar, India" << false;
    QTest::newRow("a state of the United States") << "Paris, Texas"
                                                  << "Paris, Texas, United States" << false;
    // A postal code after the comma stands for its state, through the short-form tables checked
    // below.
    QTest::newRow("its postal code") << "Paris, TX"
                                     << "Paris, Texas, United States" << false;
    // A state typed only partly still narrows, as it would while the user is typing.
    QTest::newRow("the start of a state, as typed so far") << "Paris, Ten"
                                                           << "Paris, Tennessee, United States" << false;
    QTest::newRow("a short form of a country") << "Birmingham, UK"
                                               << "Birmingham, England, United Kingdom" << false;
    QTest::newRow("a former name of a country") << "Colombo, Ceylon"
                                                << "Colombo, Western, Sri Lanka" << false;
    QTest::newRow("state and country") << "Portland, Maine, USA"
                                       << "Portland, Maine, United States" << false;
    // A trailing comma with nothing after it narrows nothing.
    QTest::newRow("a comma with nothing after it") << "Pune,"
                                                   << "Pune, Maharashtra, India" << false;
    // The text after the comma is not taken only as a state or country: the atlas place whose own
    // name holds "Mianzhu, Deyang" comes first.
    QTest::newRow("a name that holds commas itself") << "Mianzhu, Deyang"
                                                     << "Mianzhu, Deyang, Sichuan, Sichuan, China" << false;
}

// A row passes when the first offer is right, the near flag is as expected and no place is offered
// twice.
void PlaceOffersTest::theFirstOfferIsThePlaceMeant()
{
    QFETCH(QString, typed);
    QFETCH(QString, first);
    QFETCH(bool, near);
    const PlaceAtlas::Offers offers = m_atlas.offers(typed);
    QVERIFY2(!offers.places.isEmpty(), qPrintable(m_atlas.errorString()));
    const QString shown = offers.places.first().displayText();
    QVERIFY2(shown == first || (first.endsWith(QLatin1Char('(')) && shown.startsWith(first)), qPrintable(shown));
    QCOMPARE(offers.nearSpellings, near);
    // Places are told apart by display text plus latitude, so two same-named places at different
    // latitudes may both be offered, but one place twice fails.
    QSet<qsizetype> rows; // each place once
    for (const Place& place : offers.places) {
        const QString key = place.displayText() + QString::number(place.latitude);
        QVERIFY2(!rows.contains(qHash(key)), qPrintable(place.displayText()));
        rows.insert(qHash(key));
    }
}

void PlaceOffersTest::aStateOrCountryAfterACommaNarrowsEveryOffer_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("named"); // every offer has one of these as its state or country

    QTest::newRow("a state") << "Aurangabad, Maharashtra" << QStringList {"Maharashtra"};
    QTest::newRow("a country") << "Hyderabad, Pakistan" << QStringList {"Pakistan"};
    // A country can be narrowed by its start: every offer for "San, Phil" must lie in the
    // Philippines.
    QTest::newRow("the start of a country") << "San, Phil" << QStringList {"Philippines"};
    QTest::newRow("a postal code") << "Springfield, IL" << QStringList {"Illinois"};
    // A code that stands for two states narrows to either; every offer must lie in Oregon or
    // Odisha.
    QTest::newRow("a code two states share") << "Salem, OR" << QStringList {"Oregon", "Odisha"};
    // A near spelling may not bring in places outside the named state.
    QTest::newRow("a near spelling keeps to the state") << "Aurangabaad, Bihar" << QStringList {"Bihar"};
}

void PlaceOffersTest::aStateOrCountryAfterACommaNarrowsEveryOffer()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, named);
    const PlaceAtlas::Offers offers = m_atlas.offers(typed);
    QVERIFY(!offers.places.isEmpty());
    for (const Place& place : offers.places) {
        // Each offer passes if either its state or its country is in the list, so one list serves
        // both.
        QVERIFY2(named.contains(place.state) || named.contains(place.country), qPrintable(place.displayText()));
    }
}

// Gathers every state and country the atlas holds, then requires each short form's full name to be
// among them. Otherwise a short form could narrow to a name no place carries and leave nothing to
// offer.
void PlaceOffersTest::everyShortFormNamesAStateOrCountryOfTheAtlas()
{
    QSet<QString> states;
    QSet<QString> countries;
    for (qsizetype row = 0; row < m_atlas.placeCount(); ++row) {
        const Place place = m_atlas.place(row);
        states.insert(place.state);
        countries.insert(place.country);
    }
    for (const PlaceShortForm& form : countryShortForms) {
        // The full name is converted with its explicit size, so it need not end in a nul byte.
        QVERIFY2(countries.contains(QString::fromUtf8(form.fullName.data(), qsizetype(form.fullName.size()))),
                 form.fullName.data());
    }
    for (const PlaceShortForm& form : stateShortForms) {
        QVERIFY2(states.contains(QString::fromUtf8(form.fullName.data(), qsizetype(form.fullName.size()))),
                 form.fullName.data());
    }
}

void PlaceOffersTest::aNameWithNothingNearOffersNothing_data()
{
    QTest::addColumn<QString>("typed");

    // None of these may offer anything, not even near spellings.
    QTest::newRow("letters no name is near") << "Qxzqxzvv";
    QTest::newRow("too short to guess at") << "Xq";
    // Kolkata is in the atlas, but once narrowed to Peru neither a match nor a near spelling
    // remains.
    QTest::newRow("a real name in a country that lacks it") << "Kolkata, Peru";
    // A lone comma leaves an empty name before it.
    QTest::newRow("only a comma") << ",";
}

void PlaceOffersTest::aNameWithNothingNearOffersNothing()
{
    QFETCH(QString, typed);
    const PlaceAtlas::Offers offers = m_atlas.offers(typed);
    // value(0) gives a default Place when the list is empty, so the message can be built whether
    // or not the check fails.
    QVERIFY2(offers.places.isEmpty(), qPrintable(offers.places.value(0).displayText()));
    QVERIFY(!offers.nearSpellings);
}

void PlaceOffersTest::nearSpellingsNeverDisplaceAMatch()
{
    // "Pune" matches; "Puna" and "Pone" lie one letter away but stay out while anything matches.
    const PlaceAtlas::Offers offers = m_atlas.offers(u"Pune");
    QVERIFY(!offers.nearSpellings);
    for (const Place& place : offers.places) {
        // Each offer must begin with "pune" in its folded matched name, or in its folded city when
        // no other name matched, or in its folded ASCII name.
        QVERIFY2(PlaceAtlas::foldForMatching(place.matchedName.isEmpty() ? place.city : place.matchedName)
                         .startsWith(QStringLiteral("pune"))
                     || PlaceAtlas::foldForMatching(place.asciiName).startsWith(QStringLiteral("pune")),
                 qPrintable(place.displayText()));
    }
}

// Each row gives two spellings that must reduce to the same tolerant form.
void PlaceOffersTest::tolerantFormsMakeTheUsualVariantsAlike_data()
{
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("other");

    QTest::newRow("doubled letters") << "kolkatta"
                                     << "kolkata";
    QTest::newRow("aa and a") << "baaramati"
                              << "baramati";
    QTest::newRow("ee and i") << "meerut"
                              << "mirut";
    QTest::newRow("oo and u") << "ooty"
                              << "uty";
    QTest::newRow("th and t") << "thane"
                              << "tane";
    QTest::newRow("dh and d") << "dhanbad"
                              << "danbad";
    QTest::newRow("bh and b") << "bhopal"
                              << "bopal";
    QTest::newRow("w and v") << "warangal"
                             << "varangal";
    // Here two rules act together: ph becomes f and w becomes v.
    QTest::newRow("ph and f") << "phagwara"
                              << "fagvara";
    // Here w becomes v and the -pore ending becomes -pur.
    QTest::newRow("-pore and -pur") << "cawnpore"
                                    << "cavnpur";
    QTest::newRow("-abad and -bad") << "ahmedabad"
                                    << "ahmedbad";
    QTest::newRow("ue and u") << "muenchen"
                              << "munchen";
    // The rules apply to each word of a name on its own.
    QTest::newRow("word by word") << "bhiwandi thane"
                                  << "bivandi tane";
}

void PlaceOffersTest::tolerantFormsMakeTheUsualVariantsAlike()
{
    QFETCH(QString, one);
    QFETCH(QString, other);
    // The inputs are ASCII and lower case, so the UTF-8 bytes from toStdString are the letters
    // themselves.
    QCOMPARE(NearSpelling::tolerantForm(one.toStdString()), NearSpelling::tolerantForm(other.toStdString()));
}

// Each row gives a typed text, a name, the most edits allowed, the edits expected and whether the
// match is to the whole name rather than to its start.
void PlaceOffersTest::closenessCountsEditsToTheWholeNameOrItsStart_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("edits"); // -1: beyond the limit
    QTest::addColumn<bool>("whole");

    QTest::newRow("the same") << "chenai"
                              << "chenai" << 1 << 0 << true;
    QTest::newRow("a letter left out") << "banglore"
                                       << "bangalore" << 1 << 1 << true;
    // Two neighbouring letters swapped count as one edit, not two.
    QTest::newRow("two letters swapped") << "bnagalore"
                                         << "bangalore" << 1 << 1 << true;
    QTest::newRow("a changed letter") << "conjivaram"
                                      << "conjiveram" << 1 << 1 << true;
    // "kolkat" matches the start of "kolkata" with no edits, so wholeName is false.
    QTest::newRow("the start of a name") << "kolkat"
                                         << "kolkata" << 1 << 0 << false;
    // "banglo" is one letter short of "bangalo", the start of "bangalore", so one edit to the
    // start.
    QTest::newRow("near the start of a name") << "banglo"
                                              << "bangalore" << 1 << 1 << false;
    QTest::newRow("too far") << "kanpur"
                             << "kolkata" << 2 << -1 << false;
    // "punecity" is four letters longer than "pune", beyond the limit of two, so no closeness is
    // given.
    QTest::newRow("longer than the name by too much") << "punecity"
                                                      << "pune" << 2 << -1 << false;
}

void PlaceOffersTest::closenessCountsEditsToTheWholeNameOrItsStart()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(int, limit);
    QFETCH(int, edits);
    QFETCH(bool, whole);
    const std::optional<NearSpelling::Closeness> close
        = NearSpelling::closeness(typed.toStdString(), name.toStdString(), limit);
    // Closeness is absent exactly when the row expects -1, beyond the limit.
    QCOMPARE(close.has_value(), edits >= 0);
    if (close) {
        QCOMPARE(close->edits, edits);
        QCOMPARE(close->wholeName, whole);
    }
}

QTEST_GUILESS_MAIN(PlaceOffersTest)
#include "PlaceOffersTest.moc"
