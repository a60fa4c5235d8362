/*
 * A Qt Test suite that drives the match window only through child widgets found by object name.
 * Each test builds a fresh window with open(), changes combo boxes, line edits and buttons by
 * code, mouse or keyboard, then compares the window's tables, labels, bride() and groom() against
 * results computed directly by readingOf and matchOf. File dialogs, message boxes and printing go
 * through seams(): a test presets the next file name or a print failure before clicking, then
 * checks the recorded requests, messages and jobs.
 */
#include "gui/match/FrmMatch.h"

#include "core/reading/Match.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PdfTools.h"
#include "tests/support/RequireChild.h"
#include "tests/support/SampleBirths.h"
#include "tests/support/SavedReadings.h"
#include "tests/support/SeamFixture.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

// Holds at most one window at a time in m_window; the helpers below all look inside that window,
// so open() must run before control() or cell().
class FrmMatchTest : public SeamFixture
{
    Q_OBJECT

private slots:
    void opensWithTheReadingOnScreenAsTheBride();
    void choosingAStarByKeyboardMatchesIt();
    void anUnknownPadaShowsTheRangeOfItsPadas();
    void aSavedReadingFillsASide();
    void aBadFileSaysSoAndChangesNothing_data();
    void aBadFileSaysSoAndChangesNothing();
    void exportWritesTheSheetOfWhatTheWindowShows();
    void aFailedExportSaysSoAndKeepsTheEarlierFile();
    void printsTheSameSheet();
    void fitsASmallScreen();

private:
    // Drops the window opened by open() so the next test starts without it.
    void tearDown() override { m_window.reset(); }

    // Replaces any earlier window. The default empty Reading opens a window with no reading behind
    // the bride's side.
    FrmMatch& open(const Reading& onScreen = Reading())
    {
        m_window = std::make_unique<FrmMatch>(onScreen);
        m_window->show();
        return *m_window;
    }
    // Any renamed object name in the form makes this lookup, and the test using it, fail.
    template <typename T>
    T* control(const char* name) const
    {
        return requireChild<T>(m_window.get(), name);
    }
    // An empty cell yields an empty string, so a missing item fails the comparison instead of
    // dereferencing null.
    QString cell(const char* table, int row, int column) const
    {
        const QTableWidgetItem* item = control<QTableWidget>(table)->item(row, column);
        return item ? item->text() : QString();
    }

    // Owned here so each test can reopen the window and tearDown can release it.
    std::unique_ptr<FrmMatch> m_window;
};

// The pada combo's index equals the pada number, with index 0 left for an unknown pada. The koota
// table has nine rows because row 8 holds the total.
void FrmMatchTest::opensWithTheReadingOnScreenAsTheBride()
{
    const Reading swati = readingOf(swatiBirth().details, BirthPlace());
    open(swati);
    QCOMPARE(m_window->objectName(), QStringLiteral("frmMatch"));
    QCOMPARE(control<QComboBox>("cboBrideStar")->currentText(), QStringLiteral("Swati"));
    QCOMPARE(control<QComboBox>("cboBridePada")->currentIndex(), swati.margin.pada);
    QCOMPARE(control<QLineEdit>("txtBrideName")->text(), QStringLiteral("Asha Rao"));
    QVERIFY(control<QLabel>("lblBride")->text().startsWith(QStringLiteral("Asha Rao: Swati, pada ")));
    QVERIFY(control<QPushButton>("cmdGroomReading")->isEnabled());
    QCOMPARE(control<QTableWidget>("tblKootas")->rowCount(), 9);
    QCOMPARE(control<QTableWidget>("tblPoruthams")->rowCount(), 10);

    // Built separately on the stack with no reading, to show that the reading button is disabled
    // when there is nothing to take it from.
    const FrmMatch empty(Reading {});
    QVERIFY(!requireChild<QPushButton>(&empty, "cmdBrideReading")->isEnabled());
}

// Star combos index stars from 0, as matchOf does. End gives the last star, index 26. Two Down
// presses from index 0 on a pada combo give pada 2.
void FrmMatchTest::choosingAStarByKeyboardMatchesIt()
{
    open();
    QComboBox* star = control<QComboBox>("cboGroomStar");
    star->setFocus();
    QTest::keyClick(star, Qt::Key_End); // Revati
    QComboBox* pada = control<QComboBox>("cboGroomPada");
    pada->setFocus();
    QTest::keyClick(pada, Qt::Key_Down);
    QTest::keyClick(pada, Qt::Key_Down); // pada 2
    QComboBox* brideStar = control<QComboBox>("cboBrideStar");
    brideStar->setFocus();
    QTest::keyClick(brideStar, Qt::Key_Down); // Bharani
    QComboBox* bridePada = control<QComboBox>("cboBridePada");
    bridePada->setFocus();
    QTest::keyClick(bridePada, Qt::Key_End); // pada 4

    // The bride comes first. The expected result is computed by the core, so each table cell is
    // checked against it rather than against fixed numbers.
    const StarMatch expected = matchOf({1, 4}, {26, 2});
    QCOMPARE(m_window->bride(), (MatchPerson {QString(), 1, 4, std::nullopt}));
    QCOMPARE(m_window->groom(), (MatchPerson {QString(), 26, 2, std::nullopt}));
    // Column 3 of each koota row reads "points of maximum", for example "3 of 7".
    for (int row = 0; row < kootaCount; ++row) {
        QCOMPARE(
            cell("tblKootas", row, 3),
            QStringLiteral("%1 of %2").arg(pointsText(expected.kootas[row].points)).arg(expected.kootas[row].maximum));
    }
    // Row 8 holds the total, always out of 36.
    QCOMPARE(cell("tblKootas", 8, 3), QStringLiteral("%1 of 36").arg(pointsText(expected.totalPoints())));
    // Column 1 gives the verdict and column 2 gives the porutham's own reason text.
    for (int row = 0; row < poruthamCount; ++row) {
        QCOMPARE(cell("tblPoruthams", row, 1),
                 expected.poruthams[row].agrees ? QStringLiteral("Agrees") : QStringLiteral("Does not agree"));
        QCOMPARE(cell("tblPoruthams", row, 2), expected.poruthams[row].reason);
    }
    QVERIFY(control<QLabel>("lblPoruthamSummary")
                ->text()
                .startsWith(QStringLiteral("%1 of 10 agree").arg(expected.agreements())));
    QVERIFY(control<QLabel>("lblMatchNotes")->text().endsWith(QStringLiteral("not a verdict on two people.")));
}

// With pada index 0 the window cannot pick one pada, so the total is shown as the span of totals
// over pada 1 to 4.
void FrmMatchTest::anUnknownPadaShowsTheRangeOfItsPadas()
{
    open();
    control<QComboBox>("cboBrideStar")->setCurrentIndex(2); // Krittika: pada 1 in Aries, 2 to 4 in Taurus
    control<QComboBox>("cboBridePada")->setCurrentIndex(0);
    control<QComboBox>("cboGroomStar")->setCurrentIndex(9); // Magha 1
    control<QComboBox>("cboGroomPada")->setCurrentIndex(1);
    QList<double> totals;
    // Recomputes all four possible bride padas against the fixed groom to get the expected span.
    for (int pada = 1; pada <= 4; ++pada) {
        totals.append(matchOf({2, pada}, {9, 1}).totalPoints());
    }
    const auto [lowest, highest] = std::minmax_element(totals.begin(), totals.end());
    // Guards that the chosen pair really gives different totals, so the "to" form is exercised.
    QVERIFY(*lowest < *highest);
    QCOMPARE(cell("tblKootas", 8, 3), QStringLiteral("%1 to %2 of 36").arg(pointsText(*lowest), pointsText(*highest)));
    QCOMPARE(cell("tblKootas", 6, 1), QStringLiteral("Aries or Taurus")); // Bhakoot by the bride's sign
    QVERIFY(control<QLabel>("lblBride")->text().contains(QStringLiteral("pada not known")));
}

// Writes a saved reading from a sample birth, presets it as the file the open dialog returns, and
// clicks Open. The groom's fields must then equal what readingOf gives for that birth.
void FrmMatchTest::aSavedReadingFillsASide()
{
    open();
    const QString path = seams().pathInDir(QStringLiteral("groom.bir"));
    QString reason;
    QVERIFY2(writeSavedReading(path, madridBirth().details, &reason), qPrintable(reason));
    seams().files.nextFileName = path;
    QTest::mouseClick(control<QPushButton>("cmdGroomOpen"), Qt::LeftButton);
    const Reading madrid = readingOf(madridBirth().details, BirthPlace());
    const MatchPerson groom = m_window->groom();
    QCOMPARE(groom.name, QStringLiteral("Asha Rao"));
    QCOMPARE(groom.star, madrid.margin.nakshatraNumber);
    QCOMPARE(groom.pada, madrid.margin.pada);
    // The Moon entered Ashwini four minutes before this birth: four minutes earlier, Revati's last pada.
    QVERIFY(groom.neighbour.has_value());
    QCOMPARE(groom.neighbour->star, 26);
    QCOMPARE(groom.neighbour->pada, 4);
    // The bounds leave room around the four minutes in the comment above, while the notes quote
    // the rounded figure of 5.
    QVERIFY2(groom.neighbour->minutes < -3.0 && groom.neighbour->minutes > -5.0,
             qPrintable(QString::number(groom.neighbour->minutes)));
    QVERIFY2(control<QLabel>("lblMatchNotes")
                 ->text()
                 .contains(QStringLiteral("Had the groom been born 5 minutes earlier (a clock 5 minutes fast), the "
                                          "star would be Revati, pada 4: ")),
             qPrintable(control<QLabel>("lblMatchNotes")->text()));
    // A star chosen by hand has no clock to be off.
    control<QComboBox>("cboGroomPada")->setCurrentIndex(2);
    // Changing the pada by hand clears the neighbour and its note.
    QVERIFY(!m_window->groom().neighbour);
    QVERIFY(!control<QLabel>("lblMatchNotes")->text().contains(QStringLiteral("Had the groom")));
    // Only the first open request is checked, for its file filter.
    QCOMPARE(seams().files.openRequests.constFirst().filter, QStringLiteral("Ondara Astrology (*.bir)"));
}

// An empty contents value selects the second case, which writes a well-formed saved reading with
// an out-of-range year. The first row's expected text is empty, so only the generic opening
// sentence is checked there.
void FrmMatchTest::aBadFileSaysSoAndChangesNothing_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("says");
    QTest::newRow("not a saved reading") << QByteArray("hello\r\n") << "";
    QTest::newRow("a year the window refuses") << QByteArray() << "line 4 (year): 1850 is outside 1901 to 2050";
}

void FrmMatchTest::aBadFileSaysSoAndChangesNothing()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, says);
    open(readingOf(swatiBirth().details, BirthPlace()));
    const QString path = seams().pathInDir(QStringLiteral("bad.bir"));
    if (contents.isEmpty()) {
        BirthData old = swatiBirth().details;
        old.year = 1850;
        QString reason;
        QVERIFY(writeSavedReading(path, old, &reason));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    // A snapshot taken before the click, so the final comparison proves the failed open left the
    // bride unchanged.
    const MatchPerson before = m_window->bride();
    seams().files.nextFileName = path;
    QTest::mouseClick(control<QPushButton>("cmdBrideOpen"), Qt::LeftButton);
    // Exactly one message, the error, is expected.
    QCOMPARE(seams().messages.shown.size(), 1);
    QVERIFY2(seams().messages.lastText().startsWith(QStringLiteral("The saved reading could not be opened.")),
             qPrintable(seams().messages.lastText()));
    QVERIFY2(seams().messages.lastText().contains(says), qPrintable(seams().messages.lastText()));
    QCOMPARE(m_window->bride(), before);
}

// The export must match the screen: groom star index 3 shows as Rohini, and the PDF's Title
// metadata and text are read back with PdfTools.
void FrmMatchTest::exportWritesTheSheetOfWhatTheWindowShows()
{
    open(readingOf(swatiBirth().details, BirthPlace()));
    control<QLineEdit>("txtGroomName")->setText(QStringLiteral("Ravi Rao"));
    control<QComboBox>("cboGroomStar")->setCurrentIndex(3);
    const QString path = seams().pathInDir(QStringLiteral("match.pdf"));
    seams().files.nextFileName = path;
    QTest::mouseClick(control<QPushButton>("cmdExportMatch"), Qt::LeftButton);
    QCOMPARE(seams().messages.shown.size(), 0);
    QCOMPARE(seams().files.saveRequests.constFirst().caption, QStringLiteral("Export Match"));
    QCOMPARE(PdfTools::info(path, QStringLiteral("Title")),
             QStringLiteral("Asha Rao and Ravi Rao: a match of birth stars"));
    const QString text = PdfTools::text(path);
    // The total row's column 3 and the porutham summary come from shown(), so the sheet is
    // compared with what the window displays.
    for (const QString& expected :
         {QStringLiteral("Asha Rao: Swati"), QStringLiteral("Ravi Rao: Rohini"), QStringLiteral("Ashtakoota"),
          QStringLiteral("The ten poruthams"), m_window->shown().kootas.constLast().value(3),
          m_window->shown().poruthamSummary, QStringLiteral("not a verdict on two people")}) {
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing from: ") + text));
    }
}

// A file already at the target path must keep its contents when the export fails partway.
void FrmMatchTest::aFailedExportSaysSoAndKeepsTheEarlierFile()
{
    open();
    const QString path = seams().pathInDir(QStringLiteral("kept.pdf"));
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    seams().files.nextFileName = path;
    {
        // Caps file size at 4096 bytes for this block only, so the limit is lifted before the
        // checks below read the file.
        const FileSizeLimit fullDisk(4 * 1024UL);
        // Without an active limit the export could succeed, and the test would prove nothing.
        QVERIFY(fullDisk.isActive());
        QTest::mouseClick(control<QPushButton>("cmdExportMatch"), Qt::LeftButton);
    }
    // One message: the export error.
    QCOMPARE(seams().messages.shown.size(), 1);
    QVERIFY(seams().messages.lastText().startsWith(QStringLiteral("The match could not be exported to")));
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("earlier"));
}

// The printing seam sends the job to outputFile and keeps the sheet's plain text for checking.
void FrmMatchTest::printsTheSameSheet()
{
    open();
    seams().printing.outputFile = seams().pathInDir(QStringLiteral("printed.pdf"));
    QTest::mouseClick(control<QPushButton>("cmdPrintMatch"), Qt::LeftButton);
    QCOMPARE(seams().printing.jobs, 1);
    QVERIFY(seams().printing.lastPlainText.contains(QStringLiteral("Ashtakoota")));
    QVERIFY(seams().printing.lastPlainText.contains(m_window->shown().poruthamSummary));

    // failNext makes the next job fail. The count of 1 holds because the first print showed no
    // message.
    seams().printing.failNext = true;
    QTest::mouseClick(control<QPushButton>("cmdPrintMatch"), Qt::LeftButton);
    QCOMPARE(seams().messages.shown.size(), 1);
    QVERIFY(seams().messages.lastText().startsWith(QStringLiteral("The match could not be printed.")));
}

// The window's minimum size hint must fit within 1024 by 740.
void FrmMatchTest::fitsASmallScreen()
{
    open();
    const QSize minimum = m_window->minimumSizeHint();
    QVERIFY2(minimum.width() <= 1024 && minimum.height() <= 740,
             qPrintable(QStringLiteral("%1 x %2").arg(minimum.width()).arg(minimum.height())));
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(FrmMatchTest)
#include "FrmMatchTest.moc"
