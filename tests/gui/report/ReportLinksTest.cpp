/*
 * Tests ReportLinks, which is constructed with a QTextEdit and then finds web addresses in its
 * text, marks them with underlined layout formats in the palette's link colour, switches the
 * pointer over them and opens the address on a left press through the URL seam. The static
 * ReportLinks::linksIn is tested on plain strings, the rest through a shown editor made fresh by
 * showView and destroyed in tearDown. Helpers turn character indexes into viewport points, send
 * raw mouse events, and read back the ranges a block's layout marks as links.
 */
#include "gui/report/ReportLinks.h"

#include "tests/support/Deadline.h"
#include "tests/support/SeamFixture.h"
#include "tests/support/TextViewPoints.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <memory>

namespace {

// The middle of the character at `index` of the view's first line; for -1, a point on that line far right of its end.
QPoint pointOnLine(const QTextEdit& view, int index)
{
    // pointRightOfLine and pointOnCharacter work in viewport coordinates, where the editor takes
    // its mouse input.
    return index < 0 ? pointRightOfLine(&view, 0) : pointOnCharacter(&view, index);
}

void sendMouse(QTextEdit& view, QEvent::Type type, Qt::MouseButton button, const QPoint& point)
{
    // A release holds no buttons; any other event holds its own button, so a move with
    // Qt::NoButton holds none and a move with Qt::LeftButton counts as a drag.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    // The global position is mapped from the same viewport point, so both positions of the event
    // agree.
    QMouseEvent event(type, QPointF(point), QPointF(view.viewport()->mapToGlobal(point)), button, held, Qt::NoModifier);
    // Sent straight to the viewport and handled before this returns, so the checks after it see
    // the result.
    QApplication::sendEvent(view.viewport(), &event);
}

QStringList urlsOf(const QList<ReportLinks::Link>& links)
{
    QStringList urls;
    for (const ReportLinks::Link& link : links) {
        // Fully encoded, so the expected strings in the tables must be in that form.
        urls.append(link.url.toString(QUrl::FullyEncoded));
    }
    return urls;
}

// The layout formats that mark links in a block, as (start, length) of each underlined range.
QList<QPair<int, int>> markedRanges(const QTextBlock& block, const QColor& linkColour)
{
    QList<QPair<int, int>> ranges;
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        // Only ranges both underlined and in the link colour count, so other formatting in the
        // layout is ignored.
        if (range.format.fontUnderline() && range.format.foreground().color() == linkColour) {
            ranges.append({range.start, range.length});
        }
    }
    return ranges;
}

} // namespace

class ReportLinksTest : public SeamFixture
{
    Q_OBJECT

private slots:
    void findsOnlyWebAddresses_data();
    void findsOnlyWebAddresses();
    void linkEndsBeforeSentencePunctuation();
    void pressOnTheView_data();
    void pressOnTheView();
    void movesAndReleasesOpenNothing();
    void insertedAndTypedAddressesShowAsLinks();
    void markingLeavesTheDocumentAndItsHistoryAlone();

private:
    void tearDown() override { m_view.reset(); }
    void showView(const QString& text);

    std::unique_ptr<QTextEdit> m_view;
};

void ReportLinksTest::showView(const QString& text)
{
    m_view = std::make_unique<QTextEdit>();
    // A fixed size, so the text's lines are laid out the same way in each run.
    m_view->resize(600, 200);
    // ReportLinks is attached before the text is set, so the addresses in the initial text must be
    // found without any typing.
    new ReportLinks(m_view.get());
    m_view->setPlainText(text);
    m_view->show();
    // showView fails the test if the window is not exposed within Deadline::eventMs.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get(), Deadline::eventMs));
}

void ReportLinksTest::findsOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("urls");

    const QString longest
        = QStringLiteral("www.example.com/") + QString(ReportLinks::maximumLinkLength - 16, QLatin1Char('a'));
    QTest::newRow("www address") << QStringLiteral("Visit www.example.com today")
                                 << QStringList {QStringLiteral("http://www.example.com")};
    // The trailing full stop is left out, while query and fragment are kept.
    QTest::newRow("https with path") << QStringLiteral("See https://example.org/a/b?c=1#d.")
                                     << QStringList {QStringLiteral("https://example.org/a/b?c=1#d")};
    // Scheme and host come out in lower case.
    QTest::newRow("scheme in capitals") << QStringLiteral("HTTP://EXAMPLE.COM/x")
                                        << QStringList {QStringLiteral("http://example.com/x")};
    QTest::newRow("two links") << QStringLiteral("a http://a.example b www.b.example")
                               << QStringList {QStringLiteral("http://a.example"),
                                               QStringLiteral("http://www.b.example")};
    // Schemes other than http and https yield nothing, even when http or a www host appears inside
    // them.
    QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << QStringList {};
    QTest::newRow("javascript around http") << QStringLiteral("javascript:http://evil.example") << QStringList {};
    QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << QStringList {};
    QTest::newRow("file with a www host") << QStringLiteral("file://www.example.com/x") << QStringList {};
    QTest::newRow("ftp") << QStringLiteral("ftp://example.com") << QStringList {};
    QTest::newRow("mail address") << QStringLiteral("mailto:me@www.example.com") << QStringList {};
    // www must begin a word to count.
    QTest::newRow("www inside a word") << QStringLiteral("xwww.example.com") << QStringList {};
    // A scheme or www with nothing after it is not an address.
    QTest::newRow("scheme alone") << QStringLiteral("http:// and www.") << QStringList {};
    QTest::newRow("1024 characters") << longest << QStringList {QStringLiteral("http://") + longest};
    QTest::newRow("1025 characters ignored") << longest + QStringLiteral("a") << QStringList {};
}

void ReportLinksTest::findsOnlyWebAddresses()
{
    QFETCH(QString, text);
    QFETCH(QStringList, urls);
    QCOMPARE(urlsOf(ReportLinks::linksIn(text)), urls);
}

void ReportLinksTest::linkEndsBeforeSentencePunctuation()
{
    // "(" is index 0, "see" 1 to 3 and the blank 4, so the address starts at 5; its 15 characters
    // stop before the closing bracket and the full stop.
    const QList<ReportLinks::Link> links = ReportLinks::linksIn(QStringLiteral("(see www.example.com)."));
    QCOMPARE(links.size(), 1);
    QCOMPARE(links.constFirst().start, 5);
    QCOMPARE(links.constFirst().length, 15);
}

void ReportLinksTest::pressOnTheView_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QStringList>("opened");

    // "Visit " takes indexes 0 to 5, so the address covers 6 to 20, 21 is the blank after it and
    // 23 lies inside "today".
    const QString text = QStringLiteral("Visit www.example.com today");
    const QStringList site {QStringLiteral("http://www.example.com")};
    QTest::newRow("left on the middle") << text << 12 << Qt::LeftButton << site;
    QTest::newRow("left on the first character") << text << 6 << Qt::LeftButton << site;
    QTest::newRow("left on the last character") << text << 20 << Qt::LeftButton << site;
    // Index -1 presses right of the line's end, which must not count as a press on the link that
    // ends the line.
    QTest::newRow("left right of a line that ends in a link")
        << QStringLiteral("Visit www.example.com") << -1 << Qt::LeftButton << QStringList {};
    QTest::newRow("left on the blank after") << text << 21 << Qt::LeftButton << QStringList {};
    QTest::newRow("left on a plain word") << text << 23 << Qt::LeftButton << QStringList {};
    // Only the left button opens a link.
    QTest::newRow("right") << text << 12 << Qt::RightButton << QStringList {};
    QTest::newRow("middle") << text << 12 << Qt::MiddleButton << QStringList {};
    // Text with a refused scheme has no link to press.
    QTest::newRow("javascript text") << QStringLiteral("javascript:alert(1)") << 3 << Qt::LeftButton << QStringList {};
    QTest::newRow("file text") << QStringLiteral("file:///etc/passwd") << 8 << Qt::LeftButton << QStringList {};
}

void ReportLinksTest::pressOnTheView()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QStringList, opened);
    showView(text);
    // QTest::mousePress sends the press to the viewport at the point under that character.
    QTest::mousePress(m_view->viewport(), button, {}, pointOnLine(*m_view, index));
    QCOMPARE(seams().urls.openedStrings(), opened);
}

void ReportLinksTest::movesAndReleasesOpenNothing()
{
    showView(QStringLiteral("Visit www.example.com today"));
    // Index 12 lies inside the address, which covers 6 to 20.
    const QPoint onLink = pointOnCharacter(m_view.get(), 12);
    sendMouse(*m_view, QEvent::MouseMove, Qt::NoButton, onLink);
    // Hovering over a link shows the pointing hand.
    QCOMPARE(m_view->viewport()->cursor().shape(), Qt::PointingHandCursor);
    // A release on the link with no press before it opens nothing.
    sendMouse(*m_view, QEvent::MouseButtonRelease, Qt::LeftButton, onLink);
    sendMouse(*m_view, QEvent::MouseMove, Qt::NoButton, pointOnCharacter(m_view.get(), 2));
    // Moving off the link back to index 2 restores the I-beam.
    QCOMPARE(m_view->viewport()->cursor().shape(), Qt::IBeamCursor);
    QVERIFY(seams().urls.opened.isEmpty());

    // The press on the link is what opens it: the drag to index 15 and the release after it add no
    // second open.
    sendMouse(*m_view, QEvent::MouseButtonPress, Qt::LeftButton, onLink);
    sendMouse(*m_view, QEvent::MouseMove, Qt::LeftButton, pointOnCharacter(m_view.get(), 15));
    sendMouse(*m_view, QEvent::MouseButtonRelease, Qt::LeftButton, pointOnCharacter(m_view.get(), 15));
    QCOMPARE(seams().urls.openedStrings(), QStringList {QStringLiteral("http://www.example.com")});
}

void ReportLinksTest::insertedAndTypedAddressesShowAsLinks()
{
    showView(QStringLiteral("Notes: "));
    // The colour marked ranges are matched against, taken from the same palette the marking uses.
    const QColor linkColour = m_view->palette().color(QPalette::Link);
    QVERIFY(markedRanges(m_view->document()->firstBlock(), linkColour).isEmpty());

    m_view->moveCursor(QTextCursor::End);
    QTest::keyClicks(m_view.get(), QStringLiteral("go to www.example.org now"));
    using Range = QPair<int, int>;
    // "Notes: " is 7 characters and "go to " 6 more, so the typed address starts at 13 and is 15
    // long.
    QCOMPARE(markedRanges(m_view->document()->firstBlock(), linkColour), QList<Range> {Range(13, 15)});

    // The newline starts a second block, where "and " is 4 characters and the https address with
    // its trailing slash is 20.
    m_view->textCursor().insertText(QStringLiteral("\nand https://example.net/"));
    QCOMPARE(markedRanges(m_view->document()->lastBlock(), linkColour), QList<Range> {Range(4, 20)});

    // Index 16 is inside the first block's link, which covers 13 to 27.
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, {}, pointOnCharacter(m_view.get(), 16));
    QCOMPARE(seams().urls.openedStrings(), QStringList {QStringLiteral("http://www.example.org")});

    // Breaking the address breaks the link.
    QTextCursor cursor(m_view->document());
    // A blank inside the address leaves two pieces, neither of which is an address.
    cursor.setPosition(16);
    cursor.insertText(QStringLiteral(" "));
    QVERIFY(markedRanges(m_view->document()->firstBlock(), linkColour).isEmpty());
}

// The marking lives in the layout, not in the text's character formats: none is underlined, no
// undo step is recorded and the document is not marked modified.
void ReportLinksTest::markingLeavesTheDocumentAndItsHistoryAlone()
{
    showView(QStringLiteral("www.example.com"));
    const QColor linkColour = m_view->palette().color(QPalette::Link);
    QCOMPARE(markedRanges(m_view->document()->firstBlock(), linkColour).size(), 1);
    QTextCursor cursor(m_view->document());
    cursor.setPosition(3);
    QVERIFY(!cursor.charFormat().fontUnderline());
    QVERIFY(!m_view->document()->isUndoAvailable());
    QVERIFY(!m_view->document()->isModified());
}

QTEST_MAIN(ReportLinksTest)
#include "ReportLinksTest.moc"
