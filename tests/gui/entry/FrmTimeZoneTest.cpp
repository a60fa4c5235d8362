/*
 * Drives the time-zone picker dialog from the entry window and checks what it writes into the zone
 * hour and minute boxes. Each test opens the picker through withPicker, which goes through
 * FrmMainDriver, checks that the dialog is up and modal over the entry window, and hands the
 * dialog and its driver to a test lambda. Once the picker has closed, expectZoneBoxes reads the
 * two boxes. setUp seeds the boxes with "1" and "2" and sets East and daylight saving. A test that
 * expects no write compares against those seeds, and tearDown checks that East and DST survived
 * and that no message was shown.
 */
#include "gui/entry/FrmTimeZone.h"

#include "gui/entry/EntryForm.h"
#include "gui/entry/FrmMain.h"
#include "tests/support/Deadline.h"
#include "tests/support/FrmMainDriver.h"
#include "tests/support/FrmTimeZoneDriver.h"
#include "tests/support/SeamFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

#include <functional>
#include <memory>

// setUp and tearDown override SeamFixture hooks, and seams() holds the messages the window raised
// during a test.
class FrmTimeZoneTest : public SeamFixture
{
    Q_OBJECT

private slots:
    // Supplies one row per list position; the test of the same name fetches the columns by name,
    // so their order and types must match.
    void doubleClickWritesTheZoneOfThatPosition_data();
    void doubleClickWritesTheZoneOfThatPosition();
    void opensFreshWithNothingSelected();
    void quitWritesNothing();
    void closeBoxWritesNothing();
    void doubleClickWithoutSelectionWritesNothing();
    void enterChoosesTheSelectedZone();
    void downFromTheOpeningChoosesTheFirstZone();

private:
    void setUp() override;
    void tearDown() override;

    // Clicks "TZ Help" and runs `act` on the picker once it is up, modal over the entry window; the picker is closed
    // afterwards in any case, so a failing test never hangs on it.
    void withPicker(const std::function<void(FrmTimeZone*, FrmTimeZoneDriver&)>& act);
    // Both boxes are compared as text, so a write of "-10" is not equal to an expected "10".
    void expectZoneBoxes(const QString& hours, const QString& minutes) const;

    // A QPointer reads as null once the window is deleted, which keeps the later delete and data()
    // calls from touching a freed window.
    QPointer<FrmMain> m_window;
    // Holds a pointer to the window and so must be released before the window is deleted (see
    // tearDown).
    std::unique_ptr<FrmMainDriver> m_entry;
};

void FrmTimeZoneTest::setUp()
{
    // The window has no parent, so the test owns it and tearDown frees it.
    m_window = new FrmMain;
    m_entry = std::make_unique<FrmMainDriver>(m_window);
    // If showing fails, QVERIFY returns from setUp here and the seeds below are never written.
    QVERIFY(m_entry->show());
    // Values the picker must leave alone, or overwrite.
    m_window->form()->setZoneHourText(QStringLiteral("1"));
    m_window->form()->setZoneMinuteText(QStringLiteral("2"));
    // The picker never touches East or DST, and tearDown checks that both are still set after
    // every test.
    m_window->form()->setEast(true);
    m_window->form()->setDaylightSaving(true);
}

void FrmTimeZoneTest::tearDown()
{
    // The guard runs when tearDown returns, including an early return from a failing QVERIFY
    // below, so the window is always freed. The driver goes first because it refers to the window.
    const auto closeWindow = qScopeGuard([this] {
        m_entry.reset();
        delete m_window;
    });
    QVERIFY(seams().messages.shown.isEmpty()); // the picker has no messages
    // The picker writes only the two zone boxes.
    QVERIFY(m_entry->option("optLongEast")->isChecked());
    QVERIFY(m_entry->dstBox()->isChecked());
}

void FrmTimeZoneTest::withPicker(const std::function<void(FrmTimeZone*, FrmTimeZoneDriver&)>& act)
{
    // Filled by the driver with a reason when the picker could not be driven to the end; it is
    // printed on failure below.
    QString problem;
    const bool finished = m_entry->withTimeZonePicker(
        [&](FrmTimeZoneDriver& picker) {
            // qobject_cast yields null when the driver's window is not a FrmTimeZone, and the next
            // check then fails.
            auto* dialog = qobject_cast<FrmTimeZone*>(picker.window());
            // A failing check inside the lambda returns only from the lambda, so act is skipped,
            // yet the driver still closes the picker and QTest keeps the failure.
            QVERIFY(dialog != nullptr);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Ondara v1.90"));
            QCOMPARE(dialog->parentWidget(), m_window.data());
            // The picker must be the modal widget, so the entry window cannot take input while it
            // is up.
            QCOMPARE(QApplication::activeModalWidget(), dialog);
            act(dialog, picker);
        },
        &problem);
    // A false result means the picker did not run to completion, for example when it never
    // appeared.
    QVERIFY2(finished, qPrintable(problem));
    // No modal widget may remain, which proves that the picker closed whatever act did.
    QVERIFY(!QApplication::activeModalWidget());
}

void FrmTimeZoneTest::expectZoneBoxes(const QString& hours, const QString& minutes) const
{
    QCOMPARE(m_entry->box("txtZoneHour")->text(), hours);
    QCOMPARE(m_entry->box("txtZoneMinute")->text(), minutes);
}

void FrmTimeZoneTest::doubleClickWritesTheZoneOfThatPosition_data()
{
    // The int columns are compared through QString::number, so each sign must match exactly what
    // the picker writes.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");

    // A zone behind UTC writes positive hours and a zone ahead writes negative ones, with the half
    // hour carrying the same sign. For example, row 5 ("+10.5") writes -10 and -30, row 31
    // ("-9.5") writes 9 and 30, and row 29 ("0.0") writes 0 and 0.
    QTest::newRow("0") << 0 << "Alaska/Hawaii Daylight Time,AHDT,-9.0" << 9 << 0;
    QTest::newRow("1") << 1 << "Alaska/Hawaii Standard Time,AHST,-10.0" << 10 << 0;
    QTest::newRow("2") << 2 << "Alaska/Hawaii War Time,AHWT,-9.0" << 9 << 0;
    QTest::newRow("3") << 3 << "Atlantic Standard Time,AST,-4.0" << 4 << 0;
    QTest::newRow("4") << 4 << "Atlantic War Time,AWT,-3.0" << 3 << 0;
    QTest::newRow("5") << 5 << "Australian Central Daylight Time,ACDT,+10.5" << -10 << -30;
    QTest::newRow("6") << 6 << "Australian Central Standard Time,ACST,+9.5" << -9 << -30;
    QTest::newRow("7") << 7 << "Australian Eastern Daylight Time,AEDT,+11.0" << -11 << 0;
    QTest::newRow("8") << 8 << "Australian Eastern Standard Time,AEST,+10.0" << -10 << 0;
    QTest::newRow("9") << 9 << "Australian Western Daylight Time,AWDT,+9.0" << -9 << 0;
    QTest::newRow("10") << 10 << "Australian Western Standard Time,AWST,+8.0" << -8 << 0;
    QTest::newRow("11") << 11 << "Azores Time, AT, -2.0" << 2 << 0;
    QTest::newRow("12") << 12 << "Baghdad Time, BAT, +3.0" << -3 << 0;
    QTest::newRow("13") << 13 << "Bering Standard Time,BET,-11.0" << 11 << 0;
    QTest::newRow("14") << 14 << "Brazil Zone 2,BZT2,-3.0" << 3 << 0;
    QTest::newRow("15") << 15 << "British Double Summer Time,BDST,+2.0" << -2 << 0;
    QTest::newRow("16") << 16 << "British Summer Time,BST,+1.0" << -1 << 0;
    QTest::newRow("17") << 17 << "British War Time,BWT,+2.0" << -2 << 0;
    QTest::newRow("18") << 18 << "Central Daylight Time,CDT,-5.0" << 5 << 0;
    QTest::newRow("19") << 19 << "Central European Daylight,CED,+2.0" << -2 << 0;
    QTest::newRow("20") << 20 << "Central European Time,CET,+1.0" << -1 << 0;
    QTest::newRow("21") << 21 << "Central Standard Time,CST,-6.0" << 6 << 0;
    QTest::newRow("22") << 22 << "Central War Time,CWT,-5.0" << 5 << 0;
    QTest::newRow("23") << 23 << "China Coast Time,CCT,+8.0" << -8 << 0;
    QTest::newRow("24") << 24 << "Eastern Daylight Time,EDT,-4.0" << 4 << 0;
    QTest::newRow("25") << 25 << "Eastern European Daylight Time,EED,+3.0" << -3 << 0;
    QTest::newRow("26") << 26 << "Eastern European Time,EET,+2.0" << -2 << 0;
    QTest::newRow("27") << 27 << "Eastern Standard Time,EST,-5.0" << 5 << 0;
    QTest::newRow("28") << 28 << "Eastern War Time,EWT,-4.0" << 4 << 0;
    QTest::newRow("29") << 29 << "Greenwich Mean Time,GMT,0.0" << 0 << 0;
    QTest::newRow("30") << 30 << "Guam Standard Time,GST,+10.0" << -10 << 0;
    QTest::newRow("31") << 31 << "Hawaiian Daylight Time,HDT,-9.5" << 9 << 30;
    QTest::newRow("32") << 32 << "Hawaiian Standard Time,HST,-10.5" << 10 << 30;
    QTest::newRow("33") << 33 << "Hawaiian War Time,HWT,-9.5" << 9 << 30;
    QTest::newRow("34") << 34 << "Indian Time, IST, +5.3" << -5 << -30;
    QTest::newRow("35") << 35 << "Int'l Date Line East,IDLE,+12.0" << -12 << 0;
    QTest::newRow("36") << 36 << "Int'l Date Line West,IDLW,-12.0" << 12 << 0;
    QTest::newRow("37") << 37 << "Iran Time, IT, +3.5" << -3 << -30;
    QTest::newRow("38") << 38 << "Japan Standard Time,JST,+9.0" << -9 << 0;
    QTest::newRow("39") << 39 << "Java Time, JT, +7.5" << -7 << -30;
    QTest::newRow("40") << 40 << "Middle European Daylight Time,MED,+2.0" << -2 << 0;
    QTest::newRow("41") << 41 << "Middle European Time,MET,+1.0" << -1 << 0;
    QTest::newRow("42") << 42 << "Moluccas Time, MT, +8.5" << -8 << -30;
    QTest::newRow("43") << 43 << "Mountain Daylight Time,MDT,-6.0" << 6 << 0;
    QTest::newRow("44") << 44 << "Mountain Standard Time,MST,-7.0" << 7 << 0;
    QTest::newRow("45") << 45 << "Mountain War Time,MWT,-6.0" << 6 << 0;
    QTest::newRow("46") << 46 << "New Zealand Std Summer Time,NZST,+13.0" << -13 << 0;
    QTest::newRow("47") << 47 << "New Zealand Std Time,NZT,+12.0" << -12 << 0;
    QTest::newRow("48") << 48 << "New Zealand Summer Time,NZS,+12.5" << -12 << -30;
    QTest::newRow("49") << 49 << "New Zealand Time,NZ,+11.5" << -11 << -30;
    QTest::newRow("50") << 50 << "Newfoundland Standard Time,NST,-3.5" << 3 << 30;
    QTest::newRow("51") << 51 << "Nome Time, NT, -11.0" << 11 << 0;
    QTest::newRow("52") << 52 << "North Sumatra Time,NST,+6.5" << -6 << -30;
    QTest::newRow("53") << 53 << "Pacific Daylight Time,PDT,-7.0" << 7 << 0;
    QTest::newRow("54") << 54 << "Pacific Standard Time,PST,-8.0" << 8 << 0;
    QTest::newRow("55") << 55 << "Pacific War Time,PWT,-7.0" << 7 << 0;
    QTest::newRow("56") << 56 << "South Australia Daylight Time,SAD,+10.5" << -10 << -30;
    QTest::newRow("57") << 57 << "South Australia Daylight Time,SDT,+10.5" << -10 << -30;
    QTest::newRow("58") << 58 << "South Australia Standard Time,SAST,+9.5" << -9 << -30;
    QTest::newRow("59") << 59 << "South Australia Standard Time,SAT,+9.5" << -9 << -30;
    QTest::newRow("60") << 60 << "South Sumatra Time,SST,+7.0" << -7 << 0;
    QTest::newRow("61") << 61 << "Universal Time, UT, 0.0" << 0 << 0;
    QTest::newRow("62") << 62 << "USSR Zone 10,UZ10,+11.0" << -11 << 0;
    QTest::newRow("63") << 63 << "USSR Zone 3,USZ3,+4.0" << -4 << 0;
    QTest::newRow("64") << 64 << "USSR Zone 4,USZ4,+5.0" << -5 << 0;
    QTest::newRow("65") << 65 << "USSR Zone 5,USZ5,+6.0" << -6 << 0;
    QTest::newRow("66") << 66 << "USSR Zone 6,USZ6,+7.0" << -7 << 0;
    QTest::newRow("67") << 67 << "West Africa Time,WAT,-1.0" << 1 << 0;
    QTest::newRow("68") << 68 << "Yukon Daylight Time,YDT,-8.0" << 8 << 0;
    QTest::newRow("69") << 69 << "Yukon Standard Time,YST,-9.0" << 9 << 0;
    QTest::newRow("70") << 70 << "Yukon War Time,YWT,-8.0" << 8 << 0;
}

// Every position of the list, against the zone table: the text shown, and what a
// double-click writes (by position, never parsed from the text: "+5.3" writes "-5" and "-30").
void FrmTimeZoneTest::doubleClickWritesTheZoneOfThatPosition()
{
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(int, hours);
    QFETCH(int, minutes);

    withPicker([&](FrmTimeZone*, FrmTimeZoneDriver& picker) {
        // Pins the list length to the table, so a zone added to or removed from the list fails
        // here rather than shifting every row.
        QCOMPARE(picker.zoneList()->count(), 71);
        // Checked only after the count, because item() returns null beyond the last row and
        // QCOMPARE stops the lambda first.
        QCOMPARE(picker.zoneList()->item(position)->text(), text);
        // The double-click both writes the zone and closes the picker, so withPicker finds no
        // modal widget afterwards.
        picker.doubleClickRow(position);
    });

    // Shows how a data row becomes box text: row 8 gives QString::number(-10), which is "-10", and
    // QString::number(0), which is "0".
    expectZoneBoxes(QString::number(hours), QString::number(minutes));
}

void FrmTimeZoneTest::opensFreshWithNothingSelected()
{
    // Selects row 34 and leaves without choosing. The second opening must not show that selection,
    // and neither opening may write anything.
    withPicker([](FrmTimeZone*, FrmTimeZoneDriver& picker) {
        QVERIFY(picker.zoneList()->selectedItems().isEmpty());
        picker.zoneList()->setCurrentRow(34);
        QVERIFY(!picker.zoneList()->selectedItems().isEmpty());
    });
    withPicker([](FrmTimeZone*, FrmTimeZoneDriver& picker) {
        QCOMPARE(picker.zoneList()->count(), 71);
        QVERIFY(picker.zoneList()->selectedItems().isEmpty());
    });
    expectZoneBoxes(QStringLiteral("1"), QStringLiteral("2"));
}

void FrmTimeZoneTest::quitWritesNothing()
{
    withPicker([](FrmTimeZone* dialog, FrmTimeZoneDriver& picker) {
        // A row is selected first, which shows that Quit ignores the selection rather than finding
        // none.
        picker.zoneList()->setCurrentRow(34);
        // The ampersand marks Q as the button's Alt shortcut.
        QCOMPARE(picker.quitButton()->text(), QStringLiteral("&Quit"));
        picker.click("cmdQuit");
        QVERIFY(!dialog->isVisible());
    });
    expectZoneBoxes(QStringLiteral("1"), QStringLiteral("2"));
}

void FrmTimeZoneTest::closeBoxWritesNothing()
{
    withPicker([](FrmTimeZone* dialog, FrmTimeZoneDriver& picker) {
        picker.zoneList()->setCurrentRow(50);
        // close() returns true only when the close event was accepted, so the close box is not
        // refused.
        QVERIFY(dialog->close());
    });
    expectZoneBoxes(QStringLiteral("1"), QStringLiteral("2"));
}

void FrmTimeZoneTest::doubleClickWithoutSelectionWritesNothing()
{
    withPicker([](FrmTimeZone* dialog, FrmTimeZoneDriver& picker) {
        QVERIFY(picker.zoneList()->selectedItems().isEmpty());
        // Calls the double-click slot directly with no row selected. The picker must still hide,
        // and the boxes keep their seeds.
        dialog->lstTimeZone_DblClick();
        QVERIFY(!dialog->isVisible());
    });
    expectZoneBoxes(QStringLiteral("1"), QStringLiteral("2"));
}

void FrmTimeZoneTest::enterChoosesTheSelectedZone()
{
    withPicker([](FrmTimeZone* dialog, FrmTimeZoneDriver& picker) {
        // Row 46 is "New Zealand Std Summer Time,NZST,+13.0", which writes -13 and 0 as the table
        // predicts.
        picker.chooseWithEnter(46);
        QVERIFY(!dialog->isVisible());
    });
    expectZoneBoxes(QStringLiteral("-13"), QStringLiteral("0"));
}

// At opening no row is current, so nothing looks chosen: the focus outline shows on no row, and the first Down
// selects the first zone, which Enter then writes.
void FrmTimeZoneTest::downFromTheOpeningChoosesTheFirstZone()
{
    withPicker([](FrmTimeZone* picker, FrmTimeZoneDriver& driver) {
        QListWidget* list = driver.zoneList();
        // Key clicks go to the focused widget, so the picker has to be the active window before
        // focus is set inside it.
        picker->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(picker, Deadline::eventMs));
        list->setFocus(Qt::TabFocusReason);
        // Focus arrives through the event loop, so QTRY_VERIFY polls until it lands or times out.
        QTRY_VERIFY(list->hasFocus());
        // currentRow() is -1 when no row is current at all, not merely when none is selected.
        QCOMPARE(list->currentRow(), -1);
        // With no current row, Down moves to row 0 rather than to row 1.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 0);
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(!picker->isVisible());
    });
    expectZoneBoxes(QStringLiteral("9"), QStringLiteral("0")); // "Alaska/Hawaii Daylight Time,AHDT,-9.0"
}

QTEST_MAIN(FrmTimeZoneTest)
#include "FrmTimeZoneTest.moc"
