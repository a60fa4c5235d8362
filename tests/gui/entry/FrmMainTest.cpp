/*
 * Drives the main entry window, FrmMain, through FrmMainDriver and the seams of SeamFixture, whose
 * records of shown messages, opened addresses and file-dialog requests the tests read back instead
 * of real dialogs or a browser. setUp resets the globals currentBirthData and currentProfile to a
 * marker record and an empty profile, then builds a fresh window and shows it active; tearDown
 * drops the driver before deleting the window. Each test fills the fields by key clicks, setters
 * or the driver, runs one command by a click, a menu action or a direct call such as
 * cmdRashi_Click, and checks the captured messages, the focus, the signals and the globals. The
 * _data functions supply the rows for the table-driven tests.
 */
#include "gui/entry/FrmMain.h"

#include "core/formats/BirFile.h"
#include "core/knowledge/NakshatraProfile.h"
#include "core/reading/CurrentReading.h"
#include "gui/desktop/WebAddresses.h"
#include "gui/entry/EntryForm.h"
#include "tests/support/Deadline.h"
#include "tests/support/FrmMainDriver.h"
#include "tests/support/ProfileFixtures.h"
#include "tests/support/SampleBirths.h"
#include "tests/support/SavedReadings.h"
#include "tests/support/SeamFixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <memory>

namespace {

// The details of the Swati sample birth as the user types them, under the name "Asha Rao".
TypedEntry swatiEntry()
{
    // Built from swatiBirth().details, so a reading computed from these fields should compare
    // equal to those same details, as computesTheReadingFromTheFields checks.
    return TypedEntry::of(swatiBirth().details);
}

// A record no reading produces, so a test sees whether the command wrote anything.
BirthData untouchedRecord()
{
    BirthData birth;
    birth.name = "untouched";
    // A year of -1 lies outside the year list, which runs from 1901 to 2050, so no entry made
    // through the window can produce it.
    birth.year = -1;
    return birth;
}

} // namespace

// setUp and tearDown below override SeamFixture's hooks, so each test slot starts from a fresh
// window and cleared globals.
class FrmMainTest : public SeamFixture
{
    Q_OBJECT

private slots:
    // Initial state of the window: list contents, captions with their access keys, and menu
    // entries.
    void startsWithTheInitialValues();
    void controlsCarryTheirCaptions_data();
    void controlsCarryTheirCaptions();
    void menusHoldTheirEntriesInOrder();

    // The key filter on the numeric boxes, the length limits on the zone boxes, and the name box,
    // which has no filter.
    void numericBoxesRefuseEveryOtherCharacter_data();
    void numericBoxesRefuseEveryOtherCharacter();
    void editingKeysKeepWorking();
    void pasteShortcutIsRefused();
    void zoneBoxesTakeNoLongerText_data();
    void zoneBoxesTakeNoLongerText();
    void nameBoxHasNoFilter();

    // Computing a reading: from the fields, from the Calculate menu, with signed zone text, with
    // seconds, and with refused entries.
    void computesTheReadingFromTheFields();
    void calculateMenuRunsTheCommand();
    void pickerSignsAreStoredAsMagnitudes();
    void secondsDoNotChangeTheReading();
    void refusedEntryComputesNothing_data();
    void refusedEntryComputesNothing();

    // The latitude and longitude lookup: first its checks of the place boxes, then the search
    // address it opens.
    void lookupChecksThePlaceBoxesInOrder_data();
    void lookupChecksThePlaceBoxesInOrder();
    void lookupSearchesForThePlace_data();
    void lookupSearchesForThePlace();

    // Opening a saved reading: a cancelled dialog, refused files, a good file, and values the
    // lists do not offer.
    void openCancelledChangesNothing();
    void openRefusesWhatIsNotASavedReading_data();
    void openRefusesWhatIsNotASavedReading();
    void openPutsASavedReadingIntoTheFieldsAndComputesIt();
    void openLeavesListsAtValuesTheyDoNotOffer();

    // The Help menu pages, the About request and the closing signal.
    void helpMenuOpensItsPages_data();
    void helpMenuOpensItsPages();
    void aboutMenuAsksForTheAboutBox();
    void closingSaysSo();

private:
    void setUp() override;
    void tearDown() override;

    // A QPointer turns null once the window is deleted, which closingSaysSo relies on, since the
    // window deletes itself on close.
    QPointer<FrmMain> m_window;
    // Owned here; it is reset before the window is deleted, so it never outlives the window it
    // drives.
    std::unique_ptr<FrmMainDriver> m_entry;
};

void FrmMainTest::setUp()
{
    // Every test starts from the marker record and an empty profile, so a later comparison with
    // untouchedRecord() shows whether a command wrote anything.
    currentBirthData = untouchedRecord();
    currentProfile = NakshatraProfile();
    // Built without a parent; m_window does not own it, so tearDown deletes it unless it has
    // already deleted itself on close.
    m_window = new FrmMain;
    m_entry = std::make_unique<FrmMainDriver>(m_window);
    // The window must be shown and active before key clicks and focus checks can reach its boxes.
    QVERIFY(m_entry->showActive());
}

void FrmMainTest::tearDown()
{
    // The driver goes first, so it is never left holding a deleted window.
    m_entry.reset();
    // If the window already deleted itself on close, the QPointer is null and this delete does
    // nothing.
    delete m_window;
}

void FrmMainTest::startsWithTheInitialValues()
{
    // One list's expected size, its first and last entries, checked together with its starting
    // index of 0.
    struct ListContent
    {
        const char* name;
        int count;
        const char* first;
        const char* last;
    };
    // Each list holds its whole range, for example cboYear with 2050 - 1901 + 1 = 150 entries,
    // starts at its first entry and cannot be typed into.
    for (const ListContent& expected :
         {ListContent {"cboMonth", 12, "January", "December"}, ListContent {"cboDate", 31, "1", "31"},
          ListContent {"cboYear", 150, "1901", "2050"}, ListContent {"cboHH", 24, "0", "23"},
          ListContent {"cboMM", 60, "0", "59"}, ListContent {"cboSS", 60, "0", "59"}}) {
        QComboBox* combo = m_entry->list(expected.name);
        QCOMPARE(combo->count(), expected.count);
        QCOMPARE(combo->itemText(0), QLatin1String(expected.first));
        QCOMPARE(combo->itemText(combo->count() - 1), QLatin1String(expected.last));
        QCOMPARE(combo->currentIndex(), 0);
        QVERIFY(!combo->isEditable());
    }
    // Positions count from 0, so position 8 is September; calculateMenuRunsTheCommand relies on
    // this when position 6 becomes month 7.
    QCOMPARE(m_entry->list("cboMonth")->itemText(8), QStringLiteral("September"));
    QCOMPARE(m_entry->list("cboHH")->itemText(9), QStringLiteral("9")); // no leading zero

    // Every text box starts empty, including the place boxes and the name box.
    for (const QString& name : FrmMainDriver::textBoxes) {
        QVERIFY2(m_entry->box(qPrintable(name))->text().isEmpty(), qPrintable(name));
    }
    // The defaults are West and North with daylight saving off.
    QVERIFY(m_entry->option("optLongWest")->isChecked());
    QVERIFY(m_entry->option("optLatNorth")->isChecked());
    QVERIFY(!m_entry->dstBox()->isChecked());
    // The option pairs keep their element numbers: East and South are element 0.
    QCOMPARE(m_entry->child<QButtonGroup>("optLong")->id(m_entry->option("optLongEast")), 0);
    QCOMPARE(m_entry->child<QButtonGroup>("optLong")->id(m_entry->option("optLongWest")), 1);
    QCOMPARE(m_entry->child<QButtonGroup>("optLat")->id(m_entry->option("optLatSouth")), 0);
    QCOMPARE(m_entry->child<QButtonGroup>("optLat")->id(m_entry->option("optLatNorth")), 1);

    // The window's own identity: its object name, its title, its icon and picture, and that it is
    // deleted when it closes.
    QCOMPARE(m_window->objectName(), QStringLiteral("frmMain"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Ondara v1.90"));
    QVERIFY(!m_window->windowIcon().isNull());
    QVERIFY(!m_entry->child<QLabel>("picMain")->pixmap().isNull());
    QVERIFY(m_window->offerFrame());
    QVERIFY(m_window->testAttribute(Qt::WA_DeleteOnClose));
}

void FrmMainTest::controlsCarryTheirCaptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption"); // as the control holds it: "&&" for "&", "&" before the access key
    QTest::addColumn<QString>("shown"); // what the user reads, and a screen reader reads out
    QTest::addColumn<QString>("accessKey"); // empty: none

    // The doubled "&&" draws as a single "&" and gives the button no access key.
    QTest::newRow("cmdBrowser") << "cmdBrowser"
                                << "Click Here To Find Latitude && Longitude"
                                << "Click Here To Find Latitude & Longitude"
                                << "";
    QTest::newRow("cmdRashi") << "cmdRashi"
                              << "Find My Birth Star"
                              << "Find My Birth Star"
                              << "";
    // The "&" before O gives the button the access key Alt+O, which the caption as drawn does not
    // show.
    QTest::newRow("cmdOpen") << "cmdOpen"
                             << "&Open Previously Saved Reading"
                             << "Open Previously Saved Reading"
                             << "Alt+O";
    QTest::newRow("chkDST") << "chkDST"
                            << "DST"
                            << "DST"
                            << "";
    QTest::newRow("optLongEast") << "optLongEast"
                                 << "East"
                                 << "East"
                                 << "";
    QTest::newRow("optLongWest") << "optLongWest"
                                 << "West"
                                 << "West"
                                 << "";
    QTest::newRow("optLatSouth") << "optLatSouth"
                                 << "South"
                                 << "South"
                                 << "";
    QTest::newRow("optLatNorth") << "optLatNorth"
                                 << "North"
                                 << "North"
                                 << "";
    // The only row that is a label and not a button, so it takes the else branch below.
    QTest::newRow("lblTZHelp") << "lblTZHelp"
                               << "TZ Help"
                               << "TZ Help"
                               << "";
}

void FrmMainTest::controlsCarryTheirCaptions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QFETCH(QString, accessKey);

    QWidget* control = m_entry->child<QWidget>(qPrintable(name));
    // Qt takes a button's shortcut from the letter after "&" in its text, so both the raw caption
    // and the key it yields are compared.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->shortcut().toString(QKeySequence::PortableText), accessKey);
    } else {
        // A label is compared by the text the user reads, and it must be given no access key.
        QCOMPARE(qobject_cast<QLabel*>(control)->text(), shown);
        QVERIFY(accessKey.isEmpty());
    }
    // The window's own account of the control, as assistive technology reads it: the caption as drawn.
    QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(control);
    QVERIFY(reading != nullptr);
    // The accessible Name drops the "&" markers, so it equals the shown text, not the stored
    // caption.
    QCOMPARE(reading->text(QAccessible::Name), shown);
}

void FrmMainTest::menusHoldTheirEntriesInOrder()
{
    // Only two titles appear on the bar, each with its access letter.
    QCOMPARE(m_entry->menuBarTitles(), QStringList({"&File", "&Help"}));

    // Each entry reads as its object name, then its text; "-" marks a separator, whose place in
    // the list is checked as well.
    QCOMPARE(m_entry->menuEntries("mnuFile", true),
             QStringList({"mnuCalculate &Calculate", "mnuMatch &Match With\u2026"}));
    QCOMPARE(m_entry->menuEntries("mnuHelp", true),
             QStringList({"mnuOnline &Online Help", "mnuVisit &Visit Us Online", "-",
                          "mnuUpdate Check for Software &Update", "-", "mnuAbout &About Software"}));

    // "Make Money &Online" can never be chosen, so it is not on the bar, where it would still claim Alt+O.
    QAction* makeMoney = m_entry->action("mnuMakeMoney");
    QCOMPARE(makeMoney->text(), QStringLiteral("Make Money &Online"));
    QVERIFY(!m_window->menuBar()->actions().contains(makeMoney));
    QVERIFY(!makeMoney->isEnabled());
    // The entry is disabled and off the bar, yet the test triggers it anyway and checks that no
    // address was opened.
    makeMoney->trigger();
    QVERIFY(seams().urls.opened.isEmpty());
}

void FrmMainTest::numericBoxesRefuseEveryOtherCharacter_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<int>("key");

    // Every numeric box is given both a minus sign and a decimal point, since neither may enter a
    // box that holds whole numbers.
    for (const QString& name : FrmMainDriver::numericBoxes) {
        QTest::addRow("%s minus", qPrintable(name)) << name << int(Qt::Key_Minus);
        QTest::addRow("%s point", qPrintable(name)) << name << int(Qt::Key_Period);
    }
    // Single rows for other refused keys, spread over several boxes: a blank, a letter, Enter and
    // Escape.
    QTest::newRow("blank") << "txtLonD" << int(Qt::Key_Space);
    QTest::newRow("letter") << "txtLatM" << int(Qt::Key_E);
    QTest::newRow("enter") << "txtZoneHour" << int(Qt::Key_Return);
    QTest::newRow("escape") << "txtZoneMinute" << int(Qt::Key_Escape);
}

void FrmMainTest::numericBoxesRefuseEveryOtherCharacter()
{
    QFETCH(QString, boxName);
    QFETCH(int, key);

    QLineEdit* numeric = m_entry->box(qPrintable(boxName));
    numeric->setFocus();
    // A digit, then the refused key, then another digit: "12" proves the refused key added nothing
    // and the box went on taking digits.
    QTest::keyClicks(numeric, QStringLiteral("1"));
    QTest::keyClick(numeric, Qt::Key(key));
    QTest::keyClick(numeric, Qt::Key_2); // the box goes on taking digits

    QCOMPARE(numeric->text(), QStringLiteral("12"));
    // Exactly one message per refused key, with the error icon and the application's title.
    QCOMPARE(seams().messages.shown.size(), 1);
    QCOMPARE(seams().messages.shown.constFirst().text, QStringLiteral("Only Numbers Are Accepted"));
    QCOMPARE(seams().messages.shown.constFirst().icon, QMessageBox::Critical);
    QCOMPARE(seams().messages.shown.constFirst().title, QStringLiteral("Ondara"));
}

void FrmMainTest::editingKeysKeepWorking()
{
    QLineEdit* degrees = m_entry->box("txtLonD");
    degrees->setFocus();
    // Traced: "1234" and Backspace give "123"; Home and Delete remove the "1", leaving "23";
    // Right, then "9", give "293".
    QTest::keyClicks(degrees, QStringLiteral("1234"));
    QTest::keyClick(degrees, Qt::Key_Backspace);
    QCOMPARE(degrees->text(), QStringLiteral("123"));
    QTest::keyClick(degrees, Qt::Key_Home);
    QTest::keyClick(degrees, Qt::Key_Delete);
    QTest::keyClick(degrees, Qt::Key_Right);
    QTest::keyClicks(degrees, QStringLiteral("9"));
    QCOMPARE(degrees->text(), QStringLiteral("293"));
    QTest::keyClick(degrees, Qt::Key_End);
    // Shift+Left from the end selects the "3", so typing "5" replaces it: "295".
    QTest::keyClick(degrees, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClicks(degrees, QStringLiteral("5"));
    QCOMPARE(degrees->text(), QStringLiteral("295"));
    // Tab still moves focus to the next box, and none of these editing keys raises a message.
    QTest::keyClick(degrees, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_entry->box("txtLonM"));
    QVERIFY(seams().messages.shown.isEmpty());
}

void FrmMainTest::pasteShortcutIsRefused()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));
    QLineEdit* minutes = m_entry->box("txtLatM");
    minutes->setFocus();
    QTest::keyClicks(minutes, QStringLiteral("4"));
    // Ctrl+V is refused even though the clipboard holds a digit, so the box keeps "4" and the one
    // error message appears.
    QTest::keyClick(minutes, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(minutes->text(), QStringLiteral("4"));
    QCOMPARE(seams().messages.texts(), QStringList({"Only Numbers Are Accepted"}));
}

void FrmMainTest::zoneBoxesTakeNoLongerText_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    // The zone hour box keeps the first 3 characters typed, so "1234" becomes "123".
    QTest::newRow("zone hour") << "txtZoneHour"
                               << "1234"
                               << "123";
    // The zone minute box keeps 2 characters, so "123" becomes "12".
    QTest::newRow("zone minute") << "txtZoneMinute"
                                 << "123"
                                 << "12";
    // Other numeric boxes take at least 6 digits, so the same test shows they have no such short
    // limit.
    QTest::newRow("longitude degrees") << "txtLonD"
                                       << "123456"
                                       << "123456";
    QTest::newRow("latitude minutes") << "txtLatM"
                                      << "123456"
                                      << "123456";
}

void FrmMainTest::zoneBoxesTakeNoLongerText()
{
    QFETCH(QString, boxName);
    QFETCH(QString, typed);
    QFETCH(QString, kept);

    QLineEdit* numeric = m_entry->box(qPrintable(boxName));
    numeric->setFocus();
    QTest::keyClicks(numeric, typed);
    QCOMPARE(numeric->text(), kept);
    // Keys past the limit are dropped without a message.
    QVERIFY(seams().messages.shown.isEmpty());

    // The limit also holds for pasted text (through the context menu, which the key filter never sees).
    numeric->clear();
    QGuiApplication::clipboard()->setText(typed);
    numeric->paste();
    // Only the length is checked, so a paste that is refused or cut short both pass.
    QVERIFY(numeric->text().size() <= kept.size());
}

void FrmMainTest::nameBoxHasNoFilter()
{
    // A minus sign, a point, a blank, a digit and a letter all stay in the name box, and none
    // raises a message.
    QTest::keyClicks(m_entry->box("txtName"), QStringLiteral("-. 1a"));
    QCOMPARE(m_entry->box("txtName")->text(), QStringLiteral("-. 1a"));
    QVERIFY(seams().messages.shown.isEmpty());
}

void FrmMainTest::computesTheReadingFromTheFields()
{
    TypedEntry details = swatiEntry();
    // Blanks around the name must be trimmed, since the stored record has to equal the Swati
    // details, whose name is "Asha Rao".
    details.name = QStringLiteral("  Asha Rao  ");
    m_entry->fill(details);
    QSignalSpy computed(m_window.data(), &FrmMain::readingComputed);

    m_entry->click("cmdRashi");

    // One click gives exactly one readingComputed signal.
    QCOMPARE(computed.size(), 1);
    QVERIFY(seams().messages.shown.isEmpty());
    QCOMPARE(currentBirthData, swatiBirth().details);
    QCOMPARE(currentProfile.nakshatraName, QStringLiteral("Swati"));
    // The whole profile must match the stored Swati profile, not just its name.
    QCOMPARE(currentProfile, profileNamed(QStringLiteral("Swati")));
    QVERIFY(!currentProfile.rulingPlanet.isEmpty());
}

void FrmMainTest::calculateMenuRunsTheCommand()
{
    TypedEntry details = swatiEntry();
    details.east = false;
    details.south = true;
    details.dst = true;
    // List position 6 is July, stored as month 7 below.
    details.monthPosition = 6;
    details.day = QStringLiteral("20");
    details.year = QStringLiteral("1969");
    details.hour = QStringLiteral("16");
    details.minute = QStringLiteral("17");
    details.zoneMinute = QStringLiteral("0");
    // With the name cleared, fill types nothing into the name box, so the setter's text is the
    // only name.
    details.name.clear();
    m_entry->fill(details);
    m_window->form()->setNameText(QStringLiteral("Zo\u00eb")); // key clicks carry Latin-1 only
    QSignalSpy computed(m_window.data(), &FrmMain::readingComputed);

    m_entry->action("mnuCalculate")->trigger();

    QCOMPARE(computed.size(), 1);
    // The name is stored as UTF-8 bytes: "ë" becomes the two bytes C3 AB.
    QCOMPARE(currentBirthData.name, std::string("Zo\xc3\xab")); // UTF-8
    QCOMPARE(currentBirthData.month, std::int16_t(7));
    QCOMPARE(currentBirthData.day, std::int16_t(20));
    QCOMPARE(currentBirthData.year, std::int16_t(1969));
    QCOMPARE(currentBirthData.hour, std::int16_t(16));
    QCOMPARE(currentBirthData.minute, std::int16_t(17));
    QVERIFY(!currentBirthData.isEast);
    QVERIFY(currentBirthData.isSouth);
    QVERIFY(currentBirthData.daylightSaving);
    // 20:17 Universal Time (zone 5 h less the hour of daylight saving, west): the Moon in Hasta, worked out
    // separately from the method's formulas.
    QCOMPARE(currentProfile.nakshatraName, QStringLiteral("Hasta"));
    QCOMPARE(currentProfile.rulingDeva, QStringLiteral("Aditya"));
}

void FrmMainTest::pickerSignsAreStoredAsMagnitudes()
{
    TypedEntry details = swatiEntry();
    details.zoneHour.clear();
    details.zoneMinute.clear();
    m_entry->fill(details);
    // The setters go around the key filter, so a minus sign gets into the boxes.
    m_window->form()->setZoneHourText(QStringLiteral("-5"));
    m_window->form()->setZoneMinuteText(QStringLiteral("-30"));
    // The text set here is not cut to the two characters that typing allows.
    QCOMPARE(m_entry->box("txtZoneMinute")->text(), QStringLiteral("-30"));

    // A direct call, since only the stored values are checked here.
    m_window->cmdRashi_Click();

    QVERIFY(seams().messages.shown.isEmpty());
    // The signs are dropped: -5 is stored as 5 and -30 as 30, and the record then equals the
    // unsigned Swati details.
    QCOMPARE(currentBirthData.zoneHours, std::int16_t(5));
    QCOMPARE(currentBirthData.zoneMinutes, std::int16_t(30));
    QCOMPARE(currentBirthData, swatiBirth().details);
    QCOMPARE(currentProfile.nakshatraName, QStringLiteral("Swati"));
}

void FrmMainTest::secondsDoNotChangeTheReading()
{
    m_entry->fill(swatiEntry());
    m_window->cmdRashi_Click();
    // The record and profile from a run with the seconds list at 0.
    const BirthData withoutSeconds = currentBirthData;
    const NakshatraProfile profileWithoutSeconds = currentProfile;

    // Cleared again, so the second run has to write them afresh to pass the comparisons.
    currentBirthData = untouchedRecord();
    currentProfile = NakshatraProfile();
    m_entry->list("cboSS")->setCurrentText(QStringLiteral("59"));
    // The seconds list runs from 0, so "59" sits at index 59.
    QCOMPARE(m_entry->list("cboSS")->currentIndex(), 59);
    m_window->cmdRashi_Click();

    // Changing only the seconds leaves both the record and the profile unchanged.
    QCOMPARE(currentBirthData, withoutSeconds);
    QCOMPARE(currentProfile, profileWithoutSeconds);
}

void FrmMainTest::refusedEntryComputesNothing_data()
{
    QTest::addColumn<QString>("boxName"); // the box given `text`
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("monthPosition");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("focus"); // empty: the focus stays where it was

    // The error icon, which most rows expect; only the bad date uses the information icon.
    const int error = QMessageBox::Critical;
    // A name of blanks counts as empty, and focus moves to the name box.
    QTest::newRow("name of blanks") << "txtName"
                                    << "   " << 0 << "Please Enter Name" << error << "txtName";
    // An empty zone minute moves focus to the zone hour box, not to the box that is empty.
    QTest::newRow("zone minute empty") << "txtZoneMinute"
                                       << "" << 0 << "Please Enter Degree and Minute of Time Zone" << error
                                       << "txtZoneHour";
    QTest::newRow("latitude minutes empty") << "txtLatM"
                                            << "" << 0 << "Please Enter Minute of Latitude" << error << "txtLatM";
    // Day 31 is set in every row, but only this row's month position 3 (April) makes it an invalid
    // date; the other rows use position 0, January, which has 31 days.
    QTest::newRow("31 April") << "txtName"
                              << "Asha" << 3 << "Please Enter Correct Date Or Month !" << int(QMessageBox::Information)
                              << "";
    // 99999 is beyond 32767, the largest value a 16-bit field holds, so it is refused with a
    // message naming that range.
    QTest::newRow("long run of digits") << "txtLonD"
                                        << "99999" << 0
                                        << "The degree of longitude must be a whole number from 0 to 32767." << error
                                        << "txtLonD";
    // A letter that got in by a paste is refused by the same range check.
    QTest::newRow("pasted letter") << "txtLatM"
                                   << "1a" << 0 << "The minute of latitude must be a whole number from 0 to 32767."
                                   << error << "txtLatM";
    // So is a blank between digits in the zone hour box.
    QTest::newRow("pasted blank") << "txtZoneHour"
                                  << "5 5" << 0 << "The hours of the time zone must be a whole number from 0 to 32767."
                                  << error << "txtZoneHour";
}

void FrmMainTest::refusedEntryComputesNothing()
{
    QFETCH(QString, boxName);
    QFETCH(QString, text);
    QFETCH(int, monthPosition);
    QFETCH(QString, message);
    QFETCH(int, icon);
    QFETCH(QString, focus);

    TypedEntry details = swatiEntry();
    details.day = QStringLiteral("31");
    details.monthPosition = monthPosition;
    m_entry->fill(details);
    m_entry->box(qPrintable(boxName))->setText(text); // as if pasted past the key filter
    // Focus is parked on the seconds list so that a refusal that moves no focus can be told apart
    // from one that does.
    m_entry->list("cboSS")->setFocus();
    // A snapshot of every field, compared after the refusal to show that nothing was cleared or
    // changed.
    const QStringList before = m_entry->fieldTexts();
    QSignalSpy computed(m_window.data(), &FrmMain::readingComputed);

    m_window->cmdRashi_Click();

    // Exactly one message, with the text this row expects.
    QCOMPARE(seams().messages.texts(), QStringList({message}));
    QCOMPARE(int(seams().messages.shown.constFirst().icon), icon);
    QCOMPARE(m_window->focusWidget(),
             focus.isEmpty() ? m_entry->list("cboSS") : m_entry->child<QWidget>(qPrintable(focus)));
    QCOMPARE(computed.size(), 0);
    // A refused entry writes neither the record nor the profile, and emits no readingComputed
    // signal.
    QCOMPARE(currentBirthData, untouchedRecord());
    QVERIFY(currentProfile.nakshatraName.isEmpty());
    QCOMPARE(m_entry->fieldTexts(), before);
}

void FrmMainTest::lookupChecksThePlaceBoxesInOrder_data()
{
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    // The boxes are checked in order city, state, country, and the first empty one wins, so with
    // all three empty only the city is named.
    QTest::newRow("all empty") << ""
                               << ""
                               << ""
                               << "Please Enter City"
                               << "txtMCity";
    QTest::newRow("state missing") << "Pune"
                                   << ""
                                   << "India"
                                   << "Please Enter State"
                                   << "txtMState";
    QTest::newRow("country missing") << "Pune"
                                     << "Maharashtra"
                                     << ""
                                     << "Please Enter Country"
                                     << "txtMCountry";
}

void FrmMainTest::lookupChecksThePlaceBoxesInOrder()
{
    QFETCH(QString, city);
    QFETCH(QString, state);
    QFETCH(QString, country);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    m_entry->box("txtMCity")->setText(city);
    m_entry->box("txtMState")->setText(state);
    m_entry->box("txtMCountry")->setText(country);
    m_entry->click("cmdBrowser");

    QCOMPARE(seams().messages.texts(), QStringList({message}));
    QCOMPARE(seams().messages.shown.constFirst().icon, QMessageBox::Information);
    QCOMPARE(m_window->focusWidget(), m_entry->child<QWidget>(qPrintable(focus)));
    // A refused lookup opens no address.
    QVERIFY(seams().urls.opened.isEmpty());
}

void FrmMainTest::lookupSearchesForThePlace_data()
{
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("searchText");
    QTest::addColumn<QString>("address");

    // The search text is the three boxes joined by single blanks, followed by "Latitude
    // Longitude".
    QTest::newRow("Pune") << "Pune"
                          << "Maharashtra"
                          << "India"
                          << "Pune Maharashtra India Latitude Longitude"
                          << "https://duckduckgo.com/?q=Pune%20Maharashtra%20India%20Latitude%20Longitude";
    // A city of one blank is not refused; with the joining blank it gives two leading blanks,
    // encoded as "%20%20".
    QTest::newRow("city of one blank") << " "
                                       << "Goa"
                                       << "India"
                                       << "  Goa India Latitude Longitude"
                                       << "https://duckduckgo.com/?q=%20%20Goa%20India%20Latitude%20Longitude";
    // "+", "&" and "=" are percent-encoded as %2B, %26 and %3D, so they stay in the search text
    // and do not split the query.
    QTest::newRow("signs stay in the text") << "A+B"
                                            << "S&T"
                                            << "C=D"
                                            << "A+B S&T C=D Latitude Longitude"
                                            << "https://duckduckgo.com/?q=A%2BB%20S%26T%20C%3DD%20Latitude%20Longitude";
    // Letters beyond ASCII are encoded from their UTF-8 bytes, "ü" as %C3%BC.
    QTest::newRow("letters beyond ASCII")
        << QStringLiteral("M\u00fcnchen") << "Bayern"
        << "Deutschland" << QStringLiteral("M\u00fcnchen Bayern Deutschland Latitude Longitude")
        << "https://duckduckgo.com/?"
           "q=M%C3%BCnchen%20Bayern%20Deutschland%20Latitude%20Longitude";
}

void FrmMainTest::lookupSearchesForThePlace()
{
    QFETCH(QString, city);
    QFETCH(QString, state);
    QFETCH(QString, country);
    QFETCH(QString, searchText);
    QFETCH(QString, address);

    m_entry->box("txtMCity")->setText(city);
    m_entry->box("txtMState")->setText(state);
    m_entry->box("txtMCountry")->setText(country);
    const QStringList before = m_entry->fieldTexts();
    m_entry->click("cmdBrowser");

    QVERIFY(seams().messages.shown.isEmpty());
    // Exactly one address is opened, and it matches this encoded form character for character.
    QCOMPARE(seams().urls.openedStrings(), QStringList({address}));
    const QUrl opened = seams().urls.opened.constFirst();
    // Decoded, the q item gives back the search text, and without its query the address is the
    // configured search page.
    QCOMPARE(QUrlQuery(opened).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), searchText);
    QCOMPARE(opened.adjusted(QUrl::RemoveQuery), QUrl(QString::fromLatin1(WebAddresses::webSearch)));
    // The lookup changes no field and writes no record.
    QCOMPARE(m_entry->fieldTexts(), before);
    QCOMPARE(currentBirthData, untouchedRecord());
}

void FrmMainTest::openCancelledChangesNothing()
{
    // No nextFileName is set, and the test treats that as a dialog closed without a choice.
    const QStringList before = m_entry->fieldTexts();
    QSignalSpy opened(m_window.data(), &FrmMain::savedReadingOpened);

    m_entry->click("cmdOpen");

    // The dialog is requested exactly once, with this caption, filter and default suffix.
    QCOMPARE(seams().files.openRequests.size(), 1);
    const FileDialogRequest request = seams().files.openRequests.constFirst();
    QCOMPARE(request.caption, QStringLiteral("Select the source file"));
    QCOMPARE(request.filter, QStringLiteral("Ondara Astrology (*.bir)"));
    QCOMPARE(request.defaultSuffix, QStringLiteral("bir"));
    QVERIFY(request.options.testFlag(QFileDialog::HideNameFilterDetails)); // the type box shows the description
    QVERIFY(seams().messages.shown.isEmpty());
    QCOMPARE(m_entry->fieldTexts(), before);
    QCOMPARE(opened.size(), 0);
    QCOMPARE(currentBirthData, untouchedRecord());
}

void FrmMainTest::openRefusesWhatIsNotASavedReading_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content"); // null: no file at all

    // Valid content is still refused when the ending is in capitals.
    QTest::newRow("ending in capitals") << "reading.BIR"
                                        << BirFile::linesOf(swatiBirth().details).join("\r\n").toLatin1();
    QTest::newRow("other ending") << "reading.txt" << QByteArray("\x86\r\n");
    QTest::newRow("plain text") << "notes.bir" << QByteArray("1\r\n2\r\n3\r\n");
    // 10000 bytes with no line end.
    QTest::newRow("line without end") << "long.bir" << QByteArray(10000, '\x90');
    // A null array writes no file, so the path names a file that does not exist.
    QTest::newRow("missing file") << "missing.bir" << QByteArray();
}

void FrmMainTest::openRefusesWhatIsNotASavedReading()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);

    const QString path = seams().pathInDir(fileName);
    // Null and empty differ here: an empty array would still create an empty file.
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    m_entry->fill(swatiEntry());
    const QStringList before = m_entry->fieldTexts();
    QSignalSpy computed(m_window.data(), &FrmMain::readingComputed);
    QSignalSpy opened(m_window.data(), &FrmMain::savedReadingOpened);
    // The next file dialog returns this path.
    seams().files.nextFileName = path;

    m_window->cmdOpen_Click();

    // Each bad file gives the same single error message and leaves the fields, the signals and the
    // globals untouched.
    QCOMPARE(seams().messages.texts(), QStringList({"Please Check The File."}));
    QCOMPARE(seams().messages.shown.constFirst().icon, QMessageBox::Critical);
    QCOMPARE(m_entry->fieldTexts(), before);
    QCOMPARE(computed.size(), 0);
    QCOMPARE(opened.size(), 0);
    QCOMPARE(currentBirthData, untouchedRecord());
}

void FrmMainTest::openPutsASavedReadingIntoTheFieldsAndComputesIt()
{
    // Values that differ from the window's starting state, so each one the file sets can be seen
    // in the fields.
    BirthData saved;
    saved.name = "Ravi Kumar";
    saved.month = 3;
    saved.day = 15;
    saved.year = 1985;
    saved.hour = 6;
    saved.minute = 45;
    saved.zoneHours = 10;
    saved.zoneMinutes = 30;
    saved.longitudeDegrees = 138;
    saved.longitudeMinutes = 36;
    saved.latitudeDegrees = 34;
    saved.latitudeMinutes = 55;
    saved.isEast = true;
    saved.isSouth = true;
    saved.daylightSaving = true;
    const QString path = seams().pathInDir(QStringLiteral("ravi.bir"));
    QString errorText;
    // The file is written first, and its error text is shown if writing fails.
    QVERIFY2(writeSavedReading(path, saved, &errorText), qPrintable(errorText));
    seams().files.nextFileName = path;
    QStringList order;
    // The signals are recorded in the order they arrive: the reading must be computed before
    // savedReadingOpened is emitted.
    connect(m_window, &FrmMain::readingComputed, this, [&order] { order << QStringLiteral("computed"); });
    connect(m_window, &FrmMain::savedReadingOpened, this, [&order] { order << QStringLiteral("opened"); });

    m_entry->click("cmdOpen");

    QVERIFY(seams().messages.shown.isEmpty());
    QCOMPARE(order, QStringList({"computed", "opened"}));
    // The fields show the file's values as text, with the month as its name, "March".
    QCOMPARE(m_entry->fieldTexts(),
             QStringList({"Ravi Kumar", "10", "30", "138", "36", "34", "55", "", "", "", "March", "15", "1985", "6",
                          "45", "0", "1", "1", "1"}));
    // The computed record equals the saved one field for field.
    QCOMPARE(currentBirthData, saved);
    // 19:15 Universal Time the day before (zone 10 h 30 min and the hour of daylight saving, east): the Moon in
    // Purva Ashadha, worked out separately from the method's formulas.
    QCOMPARE(currentProfile, profileNamed(QStringLiteral("Purva Ashadha")));
}

void FrmMainTest::openLeavesListsAtValuesTheyDoNotOffer()
{
    // Lines a list does not offer (month 13, day 32, a year outside the list, hour 24, minute "x") leave those
    // lists as they were; a file of 14 lines ticks no DST box; the flags take only "1" as true.
    QStringList lines = BirFile::linesOf(swatiBirth().details);
    // Indexes 1 to 5 are the month, day, year, hour and minute lines; each gets a value its list
    // does not hold.
    lines[1] = QStringLiteral("13");
    lines[2] = QStringLiteral("32");
    lines[3] = QStringLiteral("1900");
    lines[4] = QStringLiteral("24");
    lines[5] = QStringLiteral("x");
    // With a trailing blank, this flag is not "1", so it reads as false and West gets checked,
    // though East was clicked beforehand.
    lines[12] = QStringLiteral("1 ");
    // Dropping the last line leaves 14 lines, so the DST box is unticked even though it was ticked
    // beforehand.
    lines.removeLast();
    // Position 4 is May; these values differ from the file's lines, so it can be seen that the
    // lists kept them.
    m_entry->list("cboMonth")->setCurrentIndex(4);
    m_entry->list("cboDate")->setCurrentText(QStringLiteral("9"));
    m_entry->list("cboYear")->setCurrentText(QStringLiteral("1950"));
    m_entry->list("cboHH")->setCurrentText(QStringLiteral("7"));
    m_entry->list("cboMM")->setCurrentText(QStringLiteral("8"));
    m_entry->click("chkDST");
    m_entry->click("optLongEast");

    // Called directly, without a file or a dialog.
    m_window->applySavedLines(lines);

    QCOMPARE(m_entry->list("cboMonth")->currentText(), QStringLiteral("May"));
    QCOMPARE(m_entry->list("cboDate")->currentText(), QStringLiteral("9"));
    QCOMPARE(m_entry->list("cboYear")->currentText(), QStringLiteral("1950"));
    QCOMPARE(m_entry->list("cboHH")->currentText(), QStringLiteral("7"));
    QCOMPARE(m_entry->list("cboMM")->currentText(), QStringLiteral("8"));
    QVERIFY(m_entry->option("optLongWest")->isChecked());
    QVERIFY(!m_entry->dstBox()->isChecked());
    // Lines that are accepted are still applied: the name box was empty and now holds the file's
    // name.
    QCOMPARE(m_entry->box("txtName")->text(), QStringLiteral("Asha Rao"));
}

void FrmMainTest::helpMenuOpensItsPages_data()
{
    QTest::addColumn<QString>("actionName");
    QTest::addColumn<QString>("address");

    // Each Help entry opens its page from WebAddresses.
    QTest::newRow("mnuOnline") << "mnuOnline" << QString::fromLatin1(WebAddresses::helpPage);
    QTest::newRow("mnuVisit") << "mnuVisit" << QString::fromLatin1(WebAddresses::homePage);
    QTest::newRow("mnuUpdate") << "mnuUpdate" << QString::fromLatin1(WebAddresses::updatePage);
}

void FrmMainTest::helpMenuOpensItsPages()
{
    QFETCH(QString, actionName);
    QFETCH(QString, address);

    m_entry->action(qPrintable(actionName))->trigger();

    // Exactly that one address is opened.
    QCOMPARE(seams().urls.opened, QList<QUrl>({QUrl(address)}));
}

void FrmMainTest::aboutMenuAsksForTheAboutBox()
{
    // About only emits aboutRequested; it opens no address.
    QSignalSpy about(m_window.data(), &FrmMain::aboutRequested);
    m_entry->action("mnuAbout")->trigger();
    QCOMPARE(about.size(), 1);
    QVERIFY(seams().urls.opened.isEmpty());
}

void FrmMainTest::closingSaysSo()
{
    QSignalSpy closed(m_window.data(), &FrmMain::closed);
    // close() must succeed, emit closed exactly once, and then let the window delete itself.
    QVERIFY(m_window->close());
    QCOMPARE(closed.size(), 1);
    // The deletion is not immediate, so the test waits up to Deadline::eventMs for the QPointer to
    // turn null; tearDown then has nothing left to delete.
    QTRY_VERIFY_WITH_TIMEOUT(m_window.isNull(), Deadline::eventMs); // deleted on close
}

// The class is declared in this .cpp, so moc output is included here for its Q_OBJECT.
QTEST_MAIN(FrmMainTest)
#include "FrmMainTest.moc"
