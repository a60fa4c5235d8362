/*
 * Tests the save-report window through FrmSaveDriver and a seam fixture whose seams record
 * file-dialog requests, messages, print jobs and opened URLs, and supply the file name a save
 * dialog returns. setUp builds a window for a reading with a fixed profile and birth, wraps it in
 * the driver and shows it; tearDown destroys the driver before the window it points into. Each
 * test drives one action (save, print, a label click or a press in the report), then checks what
 * the seams recorded and, for saves, the bytes on disk against a stored .bir file.
 */
#include "gui/report/FrmSave.h"

#include "core/documents/ReportComposer.h"
#include "core/formats/BirFile.h"
#include "core/reading/CurrentReading.h"
#include "gui/desktop/LinkLabel.h"
#include "gui/desktop/WebAddresses.h"
#include "tests/support/FrmSaveDriver.h"
#include "tests/support/ProfileFixtures.h"
#include "tests/support/SampleBirths.h"
#include "tests/support/SeamFixture.h"

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <memory>

namespace {

// Returns the whole file, or an empty array when it cannot be opened, so a missing output simply
// compares unequal to the non-empty golden bytes.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Checks both that the file opens and that the write count equals the array size, so a short write
// fails here rather than in a later comparison.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class FrmSaveTest : public SeamFixture
{
    Q_OBJECT

private slots:
    void showsTheReportOfTheCurrentProfile();
    void opensAtTheTopOfTheReport();
    void savesTheReadingByteForByte();
    void replacesAnExistingFile();
    void cancelWritesNothing();
    void tellsWhichNameCharactersAreLost_data();
    void tellsWhichNameCharactersAreLost();
    void failedSaveKeepsTheExistingFileAndSaysSo_data();
    void failedSaveKeepsTheExistingFileAndSaysSo();
    void printsTheWholeReportWhenPartIsSelected();
    void printFailureShowsTheReason();
    void labelsOpenTheirPages_data();
    void labelsOpenTheirPages();
    void addressTypedIntoTheReportOpensOnPress();

private:
    void setUp() override;
    void tearDown() override;
    // The macro is pasted next to a string literal, so it must itself expand to one.
    QString goldenPath() const { return QStringLiteral(ONDARA_REPORT_TEST_DATA "/southern-dst.bir"); }

    // The reading the window was built from, kept so tests can compose the expected report or copy
    // it with one field changed.
    Reading m_reading;
    std::unique_ptr<FrmSave> m_window;
    // Holds a pointer into m_window, so it must not outlive it.
    std::unique_ptr<FrmSaveDriver> m_report;
};

void FrmSaveTest::setUp()
{
    // The profile is chosen by name first; the birth is then overwritten so the saved file matches
    // the golden one for that birth.
    m_reading = readingWithProfile(QStringLiteral("Vishakha"));
    m_reading.birth = southernGoldenBirth();
    m_window = std::make_unique<FrmSave>(m_reading);
    m_report = std::make_unique<FrmSaveDriver>(m_window.get());
    // setUp fails here if the driver cannot show the window, and the test body does not run.
    QVERIFY(m_report->show());
}

void FrmSaveTest::tearDown()
{
    // The driver goes first because it refers to the window.
    m_report.reset();
    m_window.reset();
}

void FrmSaveTest::showsTheReportOfTheCurrentProfile()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("frmSave"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Ondara v1.90"));
    QVERIFY(!m_window->windowIcon().isNull());
    QVERIFY(!m_window->findChild<QMenuBar*>());
    QCOMPARE(m_report->textOf("cmdSave"), QStringLiteral("&Save"));
    QCOMPARE(m_report->textOf("cmdPrint"), QStringLiteral("&Print"));
    QVERIFY(m_report->child<LinkLabel>("Label3")->text().contains(QLatin1String(WebAddresses::siteName)));
    QVERIFY(!m_report->child<LinkLabel>("Label14")->text().isEmpty());
    m_report->child<LinkLabel>("lblCobrand");
    m_report->child<LinkLabel>("lblFullBrand");

    // The expected text is composed separately from the same profile, so the view must show
    // exactly what composeReport makes and nothing else.
    QTextDocument expected;
    composeReport(&expected, m_reading.profile);
    QTextEdit* view = m_report->report();
    QCOMPARE(view->toPlainText(), expected.toPlainText());
    QVERIFY(view->toPlainText().startsWith(QStringLiteral("Common: \nNakshatra: Vishakha\n")));

    // Each opening composes the profile of that moment.
    FrmSave next(readingWithProfile(QStringLiteral("Ashwini")));
    QVERIFY(FrmSaveDriver(&next).report()->toPlainText().startsWith(QStringLiteral("Common: \nNakshatra: Ashwini\n")));
}

void FrmSaveTest::opensAtTheTopOfTheReport()
{
    QTextEdit* view = m_report->report();
    // Without a positive scroll maximum, a value of zero would hold whatever the window did.
    QCOMPARE(view->textCursor().position(), 0);
    QCOMPARE(view->verticalScrollBar()->value(), 0);
    QVERIFY(view->verticalScrollBar()->maximum() > 0); // the report is longer than the view
}

void FrmSaveTest::savesTheReadingByteForByte()
{
    const QString path = seams().pathInDir(QStringLiteral("reading.bir"));
    // The queued name is what the recorded save dialog hands back, so save() writes there without
    // any real dialog.
    seams().files.nextFileName = path;
    m_report->save();

    // Exactly one dialog request: the save asks once and writes without asking again.
    QCOMPARE(seams().files.saveRequests.size(), 1);
    const FileDialogRequest request = seams().files.saveRequests.constFirst();
    QCOMPARE(request.caption, QStringLiteral("Save Your Birth Star Details"));
    QCOMPARE(request.filter, QStringLiteral("Rich Text Format (*.bir)"));
    QCOMPARE(request.defaultSuffix, QStringLiteral("bir"));
    // Overwrite confirmation is left to the dialog, so replacing a file needs no extra prompt from
    // the window.
    QVERIFY(!request.options.testFlag(QFileDialog::DontConfirmOverwrite));
    QVERIFY(request.options.testFlag(QFileDialog::HideNameFilterDetails)); // "Rich Text Format", no pattern
    // Byte-for-byte equality with the golden .bir file for this birth and profile.
    QCOMPARE(fileBytes(path), fileBytes(goldenPath()));
    QVERIFY(seams().messages.shown.isEmpty());
    // Saving leaves the window open.
    QVERIFY(m_window->isVisible());
}

void FrmSaveTest::replacesAnExistingFile()
{
    const QString path = seams().pathInDir(QStringLiteral("reading.bir"));
    // The file starts as 300 copies of one byte, so any content left from it after the save makes
    // the comparison fail.
    writeFile(path, QByteArray(300, '\xB6'));
    seams().files.nextFileName = path;
    m_report->save();
    QCOMPARE(fileBytes(path), fileBytes(goldenPath()));
}

void FrmSaveTest::cancelWritesNothing()
{
    // No file name is queued, so the dialog counts as cancelled.
    m_report->save();
    QCOMPARE(seams().files.saveRequests.size(), 1);
    // Wildcards on both sides of bir, so a side file whose name only contains bir also counts as
    // written.
    QVERIFY(QDir(seams().dir.path()).entryList({QStringLiteral("*bir*")}, QDir::Files).isEmpty());
    QVERIFY(seams().messages.shown.isEmpty());
}

void FrmSaveTest::tellsWhichNameCharactersAreLost_data()
{
    // Each row gives a birth name, the characters the notice must list as lost, and the first line
    // the file must hold once they are removed.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("lost");
    QTest::addColumn<QString>("stored");

    QTest::newRow("accented letter") << QStringLiteral("Zo\u00EB Bront\u00EB") << QStringLiteral("\u00EB")
                                     << QStringLiteral("Zo Bront");
    QTest::newRow("outside the code page")
        << QStringLiteral("\u674E Wei \u00C5") << QStringLiteral("\u674E \u00C5") << QStringLiteral(" Wei ");
}

void FrmSaveTest::tellsWhichNameCharactersAreLost()
{
    QFETCH(QString, name);
    QFETCH(QString, lost);
    QFETCH(QString, stored);
    Reading named = m_reading;
    // The name is stored as UTF-8 in the birth data and converted again when the window saves it.
    named.birth.name = name.toStdString();
    // A window of its own, since the fixture's window was built before the name was changed.
    FrmSave window(named);
    const FrmSaveDriver report(&window);
    QVERIFY(report.show());
    const QString path = seams().pathInDir(QStringLiteral("reading.bir"));
    seams().files.nextFileName = path;
    report.save();

    QCOMPARE(seams().messages.shown.size(), 1);
    const MessageRequest notice = seams().messages.shown.constFirst();
    QCOMPARE(notice.icon, QMessageBox::Information);
    QCOMPARE(notice.title, QStringLiteral("Ondara"));
    // The notice ends with a colon, a space and the dropped characters; on failure the actual text
    // is printed.
    QVERIFY2(notice.text.endsWith(QStringLiteral(": ") + lost), qPrintable(notice.text));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString error;
    // The reader's result is tested as a boolean before use, with error passed for it to fill.
    const auto lines = BirFile::read(&file, &error);
    QVERIFY(lines);
    // The first line read back is the name with the lost characters removed, spaces kept.
    QCOMPARE(lines->constFirst(), stored);
}

void FrmSaveTest::failedSaveKeepsTheExistingFileAndSaysSo_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("existing");

    // The replacement is written beside the file first, under a longer name than the file system allows here.
    QTest::newRow("replacement cannot be written") << QString(248, QLatin1Char('r')) + QStringLiteral(".bir") << true;
    // A path into a folder that does not exist, so no earlier file is written for this row.
    QTest::newRow("folder missing") << QStringLiteral("gone/reading.bir") << false;
}

void FrmSaveTest::failedSaveKeepsTheExistingFileAndSaysSo()
{
    QFETCH(QString, fileName);
    QFETCH(bool, existing);
    const QString path = seams().pathInDir(fileName);
    // Every occurrence of one byte value in the golden file is replaced with another, so the
    // earlier file differs from what a successful save would write.
    const QByteArray old = fileBytes(goldenPath()).replace('\x86', '\x87');
    if (existing) {
        writeFile(path, old);
    }
    seams().files.nextFileName = path;
    m_report->save();

    // Exactly one message for a failed save, and it is critical.
    QCOMPARE(seams().messages.shown.size(), 1);
    const MessageRequest error = seams().messages.shown.constFirst();
    QCOMPARE(error.icon, QMessageBox::Critical);
    QVERIFY2(error.text.startsWith(QStringLiteral("The reading could not be saved to \"%1\".").arg(path)),
             qPrintable(error.text));
    // The file exists afterwards only if it existed before, and then holds its old bytes
    // unchanged.
    QCOMPARE(QFile::exists(path), existing);
    if (existing) {
        QCOMPARE(fileBytes(path), old);
    }
    // The folder holds that one earlier file or nothing, so no side file is left behind.
    QCOMPARE(QDir(seams().dir.path()).entryList(QDir::Files).size(), existing ? 1 : 0);
    QVERIFY(m_window->isVisible());
}

void FrmSaveTest::printsTheWholeReportWhenPartIsSelected()
{
    QTextEdit* view = m_report->report();
    QTextCursor selection(view->document());
    // Characters 30 to 60 are selected, so printing must ignore the selection.
    selection.setPosition(30);
    selection.setPosition(60, QTextCursor::KeepAnchor);
    view->setTextCursor(selection);

    m_report->print();

    QCOMPARE(seams().printing.jobs, 1);
    // The printed text is the whole report, not the 30 selected characters.
    QCOMPARE(seams().printing.lastPlainText, view->toPlainText());
    QVERIFY(seams().printing.lastPlainText.startsWith(QStringLiteral("Common: \nNakshatra: Vishakha")));
    // The selection is cleared by printing.
    QVERIFY(!view->textCursor().hasSelection());
    // A non-empty output file shows that something was actually rendered for the job.
    QVERIFY(QFileInfo(seams().printing.outputFile).size() > 0);
    QVERIFY(seams().messages.shown.isEmpty());
}

void FrmSaveTest::printFailureShowsTheReason()
{
    // The next print attempt fails, so no job is counted and the reason is shown instead.
    seams().printing.failNext = true;
    m_report->print();

    QCOMPARE(seams().printing.jobs, 0);
    QCOMPARE(seams().messages.shown.size(), 1);
    QCOMPARE(seams().messages.shown.constFirst().icon, QMessageBox::Critical);
    QCOMPARE(seams().messages.lastText(),
             QStringLiteral("The report could not be printed. No printer is set up on this computer."));
}

void FrmSaveTest::labelsOpenTheirPages_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("page");

    // Two labels open the home page and the third opens the full-brand page.
    QTest::newRow("Label14") << QStringLiteral("Label14") << QString::fromLatin1(WebAddresses::homePage);
    QTest::newRow("Label3") << QStringLiteral("Label3") << QString::fromLatin1(WebAddresses::homePage);
    QTest::newRow("lblFullBrand") << QStringLiteral("lblFullBrand") << QString::fromLatin1(WebAddresses::fullBrandPage);
}

void FrmSaveTest::labelsOpenTheirPages()
{
    QFETCH(QString, label);
    QFETCH(QString, page);
    // The label is clicked by object name through the driver.
    m_report->click(qPrintable(label));
    QCOMPARE(seams().urls.openedStrings(), QStringList {page});
}

void FrmSaveTest::addressTypedIntoTheReportOpensOnPress()
{
    // At the end of the report, so the view has scrolled.
    QTextEdit* view = m_report->report();
    view->moveCursor(QTextCursor::End);
    QTest::keyClicks(view, QStringLiteral("See www.example.com "));
    view->ensureCursorVisible();
    QVERIFY(view->verticalScrollBar()->value() > 0);
    // Assumes the typed words open the last block: "See " is 4 characters, so the address starts 4
    // past the block's position p, and the press at p + 8 lands on its fifth character.
    const int linkStart = view->document()->lastBlock().position() + 4;
    m_report->pressOnCharacter(linkStart + 4);
    QCOMPARE(seams().urls.openedStrings(), QStringList {QStringLiteral("http://www.example.com")});
}

QTEST_MAIN(FrmSaveTest)
#include "FrmSaveTest.moc"
