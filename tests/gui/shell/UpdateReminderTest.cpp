/*
 * Tests RemindOfUpdate, which reads the last reminder date from the INI settings file and asks
 * whether to check for an update when that date is more than 14 days from the seam clock's date,
 * in either direction. It stores today after asking, and also when the date is missing or
 * unreadable; otherwise the stored date stays. The date is kept in the default locale's short
 * format, scrambled, under a scrambled key, and the helpers write and read it the same way, so
 * tests can plant any value. Answers are queued on the recording seam before the call, and
 * tearDown sets the default locale back to C because several tests change it.
 */
#include "gui/shell/UpdateReminder.h"

#include "core/formats/Scrambling.h"
#include "gui/desktop/MessageBoxes.h"
#include "gui/desktop/WebAddresses.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/SeamFixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QTest>

namespace {

// The setting as the program keeps it: section "Settings", key and value passed through the text scrambling.
QString settingKey()
{
    return QStringLiteral("Settings/") + scrambleText(QStringLiteral("Duration"));
}

} // namespace

class UpdateReminderTest : public SeamFixture
{
    Q_OBJECT

private slots:
    void asksOnlyBeyondFourteenDays_data();
    void asksOnlyBeyondFourteenDays();
    void firstStartStoresTodayAndAsksNothing();
    void answerDecidesAboutTheDownloadPage_data();
    void answerDecidesAboutTheDownloadPage();
    void unreadableDateCountsAsFirstStart_data();
    void unreadableDateCountsAsFirstStart();
    void damagedSettingsFileDoesNotStopStartUp_data();
    void damagedSettingsFileDoesNotStopStartUp();
    void questionShowsOnTwoLines();

private:
    // storeRaw writes its value as given, so a row can plant unscrambled or non-date text;
    // storeDate formats and scrambles like the program; storedText unscrambles what is there.
    void storeRaw(const QString& value) const;
    void storeDate(QDate date) const;
    QString storedText() const;
    QDate today() const { return seams().clock.date; }
    void tearDown() override { QLocale::setDefault(QLocale::c()); }
};

void UpdateReminderTest::storeRaw(const QString& value) const
{
    QSettings settings(seams().settingsFile(), QSettings::IniFormat);
    settings.setValue(settingKey(), value);
}

void UpdateReminderTest::storeDate(QDate date) const
{
    storeRaw(scrambleText(QLocale().toString(date, QLocale::ShortFormat)));
}

QString UpdateReminderTest::storedText() const
{
    QSettings settings(seams().settingsFile(), QSettings::IniFormat);
    return unscrambleText(settings.value(settingKey()).toString());
}

// The edges are 14 days, which does not ask, and 15, which does, both back and ahead. Each case
// runs under three locales, because the stored text follows the default locale's short format.
void UpdateReminderTest::asksOnlyBeyondFourteenDays_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("daysFromToday");
    QTest::addColumn<bool>("asks");
    // "M/d/yy" and "dd.MM.yy" carry two-digit years, "d MMM yyyy" four.
    for (const char* locale : {"C", "en_US", "de_DE"}) {
        const auto row = [locale](const char* name, int days, bool asks) {
            QTest::addRow("%s, %s", locale, name) << QString::fromLatin1(locale) << days << asks;
        };
        row("today", 0, false);
        row("14 days ago", -14, false);
        row("15 days ago", -15, true);
        row("14 days ahead", 14, false);
        row("15 days ahead", 15, true);
        row("a year ago", -365, true);
    }
}

void UpdateReminderTest::asksOnlyBeyondFourteenDays()
{
    QFETCH(QString, locale);
    QFETCH(int, daysFromToday);
    QFETCH(bool, asks);
    QLocale::setDefault(QLocale(locale));
    storeDate(today().addDays(daysFromToday));
    if (asks) {
        // An answer is queued only when a question is expected; No keeps the update page from
        // opening.
        seams().messages.queueAnswer(QMessageBox::No);
    }

    RemindOfUpdate();

    QCOMPARE(seams().messages.shown.size(), asks ? 1 : 0);
    if (asks) {
        const MessageRequest& question = seams().messages.shown.constFirst();
        QCOMPARE(question.text,
                 QStringLiteral("There maybe an update to this software available\r"
                                "Do you want to check for an update?"));
        QCOMPARE(question.icon, QMessageBox::Information);
        QCOMPARE(question.title, QStringLiteral("Ondara"));
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    }
    // Asking moves the stored date to today; not asking leaves it as it was.
    const QDate expectedStored = asks ? today() : today().addDays(daysFromToday);
    QCOMPARE(storedText(), QLocale().toString(expectedStored, QLocale::ShortFormat));
    QVERIFY(seams().urls.opened.isEmpty());
}

void UpdateReminderTest::firstStartStoresTodayAndAsksNothing()
{
    RemindOfUpdate();
    QVERIFY(seams().messages.shown.isEmpty());
    QCOMPARE(storedText(), QLocale().toString(today(), QLocale::ShortFormat));
    // readReminderDate reads the stored text back to today's date, so what is written can be read
    // again.
    QCOMPARE(readReminderDate(storedText(), today()), today());

    // The next start on the same day asks nothing either.
    RemindOfUpdate();
    QVERIFY(seams().messages.shown.isEmpty());
}

void UpdateReminderTest::answerDecidesAboutTheDownloadPage_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("Yes") << int(QMessageBox::Yes) << QStringList {QString::fromLatin1(WebAddresses::updatePage)};
    QTest::newRow("No") << int(QMessageBox::No) << QStringList();
}

void UpdateReminderTest::answerDecidesAboutTheDownloadPage()
{
    QFETCH(int, answer);
    QFETCH(QStringList, opened);
    // Thirty days back is beyond the limit, so the question comes.
    storeDate(today().addDays(-30));
    seams().messages.queueAnswer(static_cast<QMessageBox::StandardButton>(answer));

    RemindOfUpdate();

    QCOMPARE(seams().urls.openedStrings(), opened);
    QCOMPARE(storedText(), QLocale().toString(today(), QLocale::ShortFormat));
    // Either answer puts the next question 15 days off.
    seams().clock.date = today().addDays(14);
    RemindOfUpdate();
    // Still only the earlier question: 14 days after the newly stored today is not enough to ask
    // again.
    QCOMPARE(seams().messages.shown.size(), 1);
}

void UpdateReminderTest::unreadableDateCountsAsFirstStart_data()
{
    QTest::addColumn<QString>("storedValue");
    QTest::addColumn<QString>("readingLocale");
    const QDate longAgo(2025, 3, 1);
    // The same day written in another locale's format cannot be read under en_US.
    QTest::newRow("date format changed since")
        << scrambleText(QLocale(QStringLiteral("de_DE")).toString(longAgo, QLocale::ShortFormat)) << "en_US";
    QTest::newRow("no date at all") << scrambleText(QStringLiteral("yesterday")) << "C";
    QTest::newRow("stored unscrambled") << QLocale::c().toString(longAgo, QLocale::ShortFormat) << "C";
}

void UpdateReminderTest::unreadableDateCountsAsFirstStart()
{
    QFETCH(QString, storedValue);
    QFETCH(QString, readingLocale);
    storeRaw(storedValue);
    QLocale::setDefault(QLocale(readingLocale));

    RemindOfUpdate();

    QVERIFY(seams().messages.shown.isEmpty());
    // An unreadable date is treated like a first start: no question, and today is stored.
    QCOMPARE(storedText(), QLocale().toString(today(), QLocale::ShortFormat));
    // From now on the reminder counts from today again.
    seams().clock.date = today().addDays(15);
    seams().messages.queueAnswer(QMessageBox::No);
    RemindOfUpdate();
    QCOMPARE(seams().messages.shown.size(), 1);
}

void UpdateReminderTest::damagedSettingsFileDoesNotStopStartUp_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: a folder stands where the file should be
    QTest::newRow("binary junk") << QByteArray("\x00\xff\x13[Settings\n=\x80\x81===\n\xfe", 15);
    QTest::newRow("section without end") << QByteArray("[Settings\nDuration=1/2/3\n");
    QTest::newRow("folder in its place") << QByteArray();
}

void UpdateReminderTest::damagedSettingsFileDoesNotStopStartUp()
{
    QFETCH(QByteArray, content);
    // An empty row means a directory is made at the settings file's path, so the file cannot be
    // opened at all.
    if (content.isEmpty()) {
        QVERIFY(QDir().mkpath(seams().settingsFile()));
    } else {
        QFile file(seams().settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    RemindOfUpdate();
    // Run twice so the second call meets whatever the first one left behind; neither may ask.
    RemindOfUpdate();

    QVERIFY(seams().messages.shown.isEmpty());
}

// The real message box: the question's carriage return must break the line on screen.
void UpdateReminderTest::questionShowsOnTwoLines()
{
    // Twenty days back, so the question is shown.
    storeDate(today().addDays(-20));
    // With the recording instance cleared, a real QMessageBox appears; ModalDriver reads its text
    // and answers No.
    MessageBoxes::setInstance(nullptr);
    QString shownText;
    const auto question = ModalDriver::whenShown<QMessageBox>(QString(), [&shownText](QMessageBox* box) {
        shownText = box->text();
        box->button(QMessageBox::No)->click();
    });

    RemindOfUpdate();

    QVERIFY2(question->finish(), qPrintable(question->problem()));
    // The recorded request text holds "\r", while the real box shows "\n": the carriage return is
    // turned into a line break before display.
    QCOMPARE(shownText,
             QStringLiteral("There maybe an update to this software available\n"
                            "Do you want to check for an update?"));
    QVERIFY(seams().urls.opened.isEmpty());
}

QTEST_MAIN(UpdateReminderTest)
#include "UpdateReminderTest.moc"
