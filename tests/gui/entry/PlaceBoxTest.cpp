/*
 * Checks the entry window's city box, whose QCompleter popup lists atlas places as "City, State,
 * Country". typeCity types real key events and returns the popup, offer reads a row's text from
 * the popup's model, and control and text find named children through requireChild. Each test then
 * keys or clicks in the popup and reads what the choice filled: lblPlaceNote, the place boxes, the
 * zone and the longitude. setUp fixes a birth date of 15 June 1990 and resets currentBirthData, so
 * a test can tell whether a command stored anything.
 */
#include "core/reading/CurrentReading.h"
#include "engine/BirthData.h"
#include "gui/entry/EntryForm.h"
#include "gui/entry/FrmMain.h"
#include "tests/support/Deadline.h"
#include "tests/support/RequireChild.h"
#include "tests/support/SeamFixture.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

// The city box applies what its list shows: the first offer is highlighted, Return, Enter and Tab apply the
// highlighted one, a click the clicked one; a place typed over is never read; a name the atlas lacks is said so.
class PlaceBoxTest : public SeamFixture
{
    Q_OBJECT

private slots:
    void aKeyAppliesTheFirstOfferShown_data();
    void aKeyAppliesTheFirstOfferShown();
    void downMovesToTheNextOfferAndReturnAppliesThatOne();
    void aClickAppliesTheClickedOffer();
    void typingOverAChosenPlaceUnchoosesIt();
    void whatTheUserTypedOverAPlaceStays();
    void aNameNotInTheAtlasIsSaidAndItsNearSpellingsOffered_data();
    void aNameNotInTheAtlasIsSaidAndItsNearSpellingsOffered();

private:
    void setUp() override;
    void tearDown() override;
    // Finds a child of the window by object name and type, passing the caller's CallSite on to
    // requireChild.
    template <typename T>
    T* control(const char* name, CallSite where = CallSite()) const
    {
        return requireChild<T>(m_window.data(), name, where);
    }
    // Only for QLineEdit children; another kind of control would fail the requireChild lookup.
    QString text(const char* name) const { return control<QLineEdit>(name)->text(); }
    QAbstractItemView* typeCity(const QString& typed);
    QString offer(int row) const;

    QPointer<FrmMain> m_window;
};

void PlaceBoxTest::setUp()
{
    m_window = new FrmMain;
    m_window->show();
    // The window must be active for key clicks on the box and its popup to reach them.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window, Deadline::eventMs));
    // Position 5 is June, because positions count from 0. A full date is set so that choosing a
    // place has a date to take its zone for.
    m_window->form()->setMonthPosition(5);
    m_window->form()->selectDay(QStringLiteral("15"));
    m_window->form()->selectYear(QStringLiteral("1990"));
    // currentBirthData is global and outlives each test, so it is reset to a default BirthData
    // that typingOverAChosenPlaceUnchoosesIt compares against.
    currentBirthData = BirthData();
}

void PlaceBoxTest::tearDown()
{
    delete m_window;
}

// Types into an empty city box as a user does and waits for the list of offers; the caller checks it is open.
QAbstractItemView* PlaceBoxTest::typeCity(const QString& typed)
{
    // The box must be empty for the caller's text to be the whole query; every test that calls
    // this starts from a fresh window.
    auto* box = control<QLineEdit>("txtMCity");
    box->setFocus();
    QTest::keyClicks(box, typed);
    QAbstractItemView* list = box->completer()->popup();
    // qWaitFor polls the event loop until the popup shows or the deadline passes; the result is
    // ignored because the caller checks.
    const bool opened = QTest::qWaitFor([list] { return list->isVisible(); }, Deadline::eventMs);
    Q_UNUSED(opened) // the caller checks, where QVERIFY can end the test
    return list;
}

QString PlaceBoxTest::offer(int row) const
{
    // For a row past the end, index() is invalid and the text read is an empty string, so a
    // comparison fails rather than crashing.
    return control<QLineEdit>("txtMCity")->completer()->popup()->model()->index(row, 0).data().toString();
}

void PlaceBoxTest::aKeyAppliesTheFirstOfferShown_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    // Each tagged row names what was typed, the key that applies the offer and the first offer
    // expected.
    QTest::addColumn<QString>("first"); // the first offer's text, which the key must apply

    // Names where the completer's own marking chose a lower row, or none ("Hyderabad" marked the one in Pakistan).
    QTest::newRow("Hyderabad, Return") << "Hyderabad" << int(Qt::Key_Return) << "Hyderābād, Telangana, India";
    QTest::newRow("Kashi, Enter") << "Kashi" << int(Qt::Key_Enter) << "Varanasi (Kashi), Uttar Pradesh, India";
    QTest::newRow("Wien, Tab") << "Wien" << int(Qt::Key_Tab) << "Vienna (Wien), Vienna, Austria";
    // The trailing "(" makes this a prefix: any first offer beginning "Munich (" passes the check
    // in the test.
    QTest::newRow("Muenchen, Return") << "Muenchen" << int(Qt::Key_Return) << "Munich (";
    QTest::newRow("Calcu, Return") << "Calcu" << int(Qt::Key_Return) << "Kolkata (Calcutta), West Bengal, India";
    QTest::newRow("Vizag, Return") << "Vizag" << int(Qt::Key_Return) << "Visakhapatnam (Vizag), Andhra Pradesh, India";
    QTest::newRow("vienna, Return") << "vienna" << int(Qt::Key_Return) << "Vienna, Vienna, Austria";
    QTest::newRow("Allahabad, Tab") << "Allahabad" << int(Qt::Key_Tab) << "Allahābād, Uttar Pradesh, India";
    // A blank after the name changes nothing.
    QTest::newRow("Vienna and a blank") << "Vienna " << int(Qt::Key_Return) << "Vienna, Vienna, Austria";
    QTest::newRow("Delhi and a blank") << "Delhi " << int(Qt::Key_Return) << "Delhi, Delhi, India";
    QTest::newRow("Mumbai and a blank") << "Mumbai " << int(Qt::Key_Return) << "Mumbai, Maharashtra, India";
    QTest::newRow("Ooty and a blank") << "Ooty " << int(Qt::Key_Tab) << "Ooty, Tamil Nadu, India";
    // The state or country after a comma.
    QTest::newRow("Hyderabad, Pakistan") << "Hyderabad, Pakistan" << int(Qt::Key_Return)
                                         << "Hyderabad, Sindh, Pakistan";
    QTest::newRow("Paris, Texas") << "Paris, Texas" << int(Qt::Key_Return) << "Paris, Texas, United States";
}

void PlaceBoxTest::aKeyAppliesTheFirstOfferShown()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, first);
    QAbstractItemView* list = typeCity(typed);
    QVERIFY(list->isVisible());
    const QString shown = offer(0);
    // Passes on an exact match, or on a prefix match when the expected text ends in "(". The shown
    // text is printed on failure.
    QVERIFY2(shown == first || (first.endsWith(QLatin1Char('(')) && shown.startsWith(first)), qPrintable(shown));
    // Row 0 must be current when the list opens, so the key applies the first offer without any
    // Down.
    QCOMPARE(list->currentIndex().row(), 0);
    QVERIFY(list->selectionModel()->isSelected(list->currentIndex())); // highlighted, not only marked
    QCOMPARE(text("txtMCity"), typed); // the highlight writes nothing into the box

    // The column holds the key as int, so it is cast back to Qt::Key for keyClick.
    QTest::keyClick(list, Qt::Key(key));
    // The key closes the popup through the event loop, so the test polls until it hides.
    QTRY_VERIFY_WITH_TIMEOUT(!list->isVisible(), Deadline::eventMs);
    QCOMPARE(control<QLabel>("lblPlaceNote")->text(), QStringLiteral("Chosen from the atlas: ") + shown);
    // The boxes name the row: its city (before any other name in brackets), state and country.
    QVERIFY2(shown.startsWith(text("txtMCity") + QLatin1Char(',')) || shown.startsWith(text("txtMCity") + " ("),
             qPrintable(text("txtMCity")));
    QVERIFY2(shown.endsWith(QStringLiteral(", ") + text("txtMCountry")), qPrintable(text("txtMCountry")));
    // The state sits between two ", " separators, as in ", West Bengal, ".
    QVERIFY(shown.contains(QStringLiteral(", ") + text("txtMState") + QStringLiteral(", ")));
    QVERIFY(!text("txtZoneHour").isEmpty());
    QVERIFY(!text("txtLonD").isEmpty());
    // Tab also moves focus on to the state box, which comes next after the city.
    if (key == Qt::Key_Tab) {
        QTRY_VERIFY_WITH_TIMEOUT(control<QLineEdit>("txtMState")->hasFocus(), Deadline::eventMs);
    }
}

void PlaceBoxTest::downMovesToTheNextOfferAndReturnAppliesThatOne()
{
    // "Hyderabad" offers more than one row, so a second offer exists to move to.
    QAbstractItemView* list = typeCity(QStringLiteral("Hyderabad"));
    QVERIFY(list->isVisible());
    // Read before the key is pressed, while the popup still shows the same rows.
    const QString second = offer(1);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), 1);
    QCOMPARE(text("txtMCity"), QStringLiteral("Hyderabad")); // moving leaves what was typed
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(control<QLabel>("lblPlaceNote")->text(),
                              QStringLiteral("Chosen from the atlas: ") + second, Deadline::eventMs);
    QVERIFY(second.endsWith(QStringLiteral(", ") + text("txtMCountry")));
}

void PlaceBoxTest::aClickAppliesTheClickedOffer()
{
    QAbstractItemView* list = typeCity(QStringLiteral("Paris"));
    QVERIFY(list->isVisible());
    const QString third = offer(2);
    // The click lands on the centre of row 2's rectangle in viewport coordinates, which is where
    // the view expects mouse events.
    const QRect row = list->visualRect(list->model()->index(2, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QTRY_COMPARE_WITH_TIMEOUT(control<QLabel>("lblPlaceNote")->text(),
                              QStringLiteral("Chosen from the atlas: ") + third, Deadline::eventMs);
    // Only the start is checked, because a row found by another name shows the city followed by "
    // (".
    QVERIFY(third.startsWith(text("txtMCity")));
    QVERIFY(third.endsWith(QStringLiteral(", ") + text("txtMCountry")));
}

// Vienna chosen, then "Ooty" typed over it: nothing of Vienna stays, follows the date, or is read.
void PlaceBoxTest::typingOverAChosenPlaceUnchoosesIt()
{
    QAbstractItemView* list = typeCity(QStringLiteral("Vienna"));
    QVERIFY(list->isVisible());
    QTest::keyClick(list, Qt::Key_Return);
    // Waits for the choice to fill the country, which shows it has been applied.
    QTRY_COMPARE_WITH_TIMEOUT(text("txtMCountry"), QStringLiteral("Austria"), Deadline::eventMs);
    QVERIFY(!text("txtZoneHour").isEmpty());

    auto* box = control<QLineEdit>("txtMCity");
    box->setFocus();
    // With all selected, the typed text replaces the whole city, as a user typing over it would.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("Ooty"));
    // Every box that the Vienna choice filled must be cleared by typing over the city.
    for (const char* name :
         {"txtMState", "txtMCountry", "txtZoneHour", "txtZoneMinute", "txtLonD", "txtLonM", "txtLatD", "txtLatM"}) {
        QVERIFY2(text(name).isEmpty(), name);
    }
    QVERIFY(!control<QCheckBox>("chkDST")->isChecked());
    QVERIFY(control<QLabel>("lblZoneNote")->text().isEmpty());
    QVERIFY(!control<QLabel>("lblPlaceNote")->text().contains(QStringLiteral("Vienna")));

    // Closed without a choice: a later date writes no zone, and the command reads nothing.
    QTest::keyClick(box->completer()->popup(), Qt::Key_Escape);
    // Position 0 is January. Were a place still chosen, a date change would write its zone into
    // the box.
    m_window->form()->setMonthPosition(0);
    QVERIFY(text("txtZoneHour").isEmpty());
    control<QLineEdit>("txtName")->setText(QStringLiteral("Asha"));
    // The command stops at the empty zone with one message and must leave currentBirthData at the
    // default set in setUp.
    m_window->cmdRashi_Click();
    QCOMPARE(seams().messages.texts(), QStringList {QStringLiteral("Please Enter Degree and Minute of Time Zone")});
    QCOMPARE(currentBirthData, BirthData());
}

// Boxes the user changed after choosing are the user's: typing over the place clears only what it wrote.
void PlaceBoxTest::whatTheUserTypedOverAPlaceStays()
{
    QAbstractItemView* list = typeCity(QStringLiteral("Pune"));
    QVERIFY(list->isVisible());
    // Pune is chosen first, then its latitude degrees are retyped by the user before the city is
    // touched.
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(text("txtMCountry"), QStringLiteral("India"), Deadline::eventMs);
    auto* latitude = control<QLineEdit>("txtLatD");
    latitude->setFocus();
    latitude->selectAll();
    QTest::keyClicks(latitude, QStringLiteral("19"));

    auto* box = control<QLineEdit>("txtMCity");
    box->setFocus();
    // One Backspace in the city box edits the chosen place, which unchooses it.
    QTest::keyClick(box, Qt::Key_Backspace);
    // The latitude the user typed stays, while the longitude and country the choice wrote are
    // cleared.
    QCOMPARE(text("txtLatD"), QStringLiteral("19"));
    QVERIFY(text("txtLonD").isEmpty());
    QVERIFY(text("txtMCountry").isEmpty());
}

void PlaceBoxTest::aNameNotInTheAtlasIsSaidAndItsNearSpellingsOffered_data()
{
    QTest::addColumn<QString>("typed");
    // Each row gives a misspelt name and the first near spelling that should be offered, if any.
    QTest::addColumn<QString>("first"); // empty: nothing near either

    QTest::newRow("a doubled letter") << "Kolkatta"
                                      << "Kolkata, West Bengal, India";
    QTest::newRow("a letter short") << "Chenai"
                                    << "Chennai, Tamil Nadu, India";
    QTest::newRow("a former name misspelled") << "Conjeevaram"
                                              << "Kanchipuram (Conjeeveram), Tamil Nadu, India";
    QTest::newRow("nothing near") << "Qxzqxzvv"
                                  << "";
}

void PlaceBoxTest::aNameNotInTheAtlasIsSaidAndItsNearSpellingsOffered()
{
    QFETCH(QString, typed);
    QFETCH(QString, first);
    auto* box = control<QLineEdit>("txtMCity");
    box->setFocus();
    QTest::keyClicks(box, typed);
    QAbstractItemView* list = box->completer()->popup();
    // The note quotes the typed name in curly quotes (U+201C and U+201D).
    QTRY_COMPARE_WITH_TIMEOUT(control<QLabel>("lblPlaceNote")->text(),
                              QStringLiteral("No place called \u201c%1\u201d in the atlas").arg(typed),
                              Deadline::eventMs);
    // With nothing near, the popup must stay closed, and the test ends after the note check.
    if (first.isEmpty()) {
        QVERIFY(!list->isVisible());
        return;
    }
    // The near spellings arrive after the note, so the popup is polled until it opens.
    QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), Deadline::eventMs);
    QCOMPARE(offer(0), first);
    // Return applies the near spelling in row 0, just as for a name that was found.
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(control<QLabel>("lblPlaceNote")->text(),
                              QStringLiteral("Chosen from the atlas: ") + first, Deadline::eventMs);
}

QTEST_MAIN(PlaceBoxTest)
#include "PlaceBoxTest.moc"
