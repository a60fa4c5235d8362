/*
 * Writes a sheet into a QTextDocument with one cursor that only moves forward, using character
 * formats fixed once in the constructor. Text pieces go through insertTextLines and startBlock,
 * which make one block per line. The flag m_blockIsFree marks a block that is still empty. The
 * document's first block and the block a table leaves behind it are reused by the next piece
 * instead of being followed by a new block. Tables are built cell by cell through their own
 * cursors, then the main cursor is moved past them. The constructor must run first, since it
 * clears the document and places the cursor.
 */
#include "core/documents/SheetBuilder.h"

#include "core/documents/ReportComposer.h"

#include <QColor>
#include <QRegularExpression>
#include <QTextBlockFormat>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>
#include <QTextTableFormat>
#include <QUrl>

#include <algorithm>

namespace {

// The report's colours: purple headings, teal labels, black values.
const QColor headingColour(128, 0, 128);
const QColor labelColour(0, 128, 128);
const QColor valueColour(0, 0, 0);
// The warning and small print colours are used only by this builder, not by the plain report.
const QColor warningColour(160, 40, 20);
const QColor smallPrintColour(90, 90, 90);

// Text without a size of its own, such as labels, values and warnings, keeps the size of the
// document's default font.
constexpr double titlePoints = 18.0;
constexpr double headingPoints = 12.5;
constexpr double smallPrintPoints = 8.0;
constexpr int labelColumnPercent = 36; // of a table of label-and-value rows

// A `points` of zero or less leaves the size unset, so such text inherits the 9.75 points of
// reportFont.
QTextCharFormat textFormat(const QColor& colour, QFont::Weight weight = QFont::Normal, double points = 0.0)
{
    QTextCharFormat format;
    format.setForeground(colour);
    format.setFontWeight(weight);
    if (points > 0.0) {
        format.setFontPointSize(points);
    }
    return format;
}

// Margins above and below are set per block, so a piece of several lines repeats them on each
// line.
QTextBlockFormat blockFormat(double top, double bottom, Qt::Alignment alignment = Qt::AlignLeft)
{
    QTextBlockFormat format;
    format.setTopMargin(top);
    format.setBottomMargin(bottom);
    format.setAlignment(alignment);
    return format;
}

// CR LF is tried first, so it counts as one break, not two. An empty string still yields one empty
// line, so every text piece makes at least one block.
QStringList linesOf(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineBreak);
}

} // namespace

SheetBuilder::SheetBuilder(QTextDocument* document)
    : m_document(document)
    , m_title(textFormat(valueColour, QFont::Bold, titlePoints))
    , m_heading(textFormat(headingColour, QFont::Bold, headingPoints))
    , m_label(textFormat(labelColour))
    , m_value(textFormat(valueColour))
    , m_warning(textFormat(warningColour, QFont::Bold))
    , m_smallPrint(textFormat(smallPrintColour, QFont::Normal, smallPrintPoints))
{
    // A cleared document keeps one empty block, which m_blockIsFree, true at the start, lets the
    // first piece take over.
    m_document->clear();
    m_document->setUndoRedoEnabled(false);
    // Latin text needs no shaping; without it no letters are joined into ligatures, so the PDF's text reads back
    // letter for letter ("off", not "o\ufb00") and a reader's search finds every word.
    QFont font = reportFont();
    font.setStyleStrategy(QFont::PreferNoShaping);
    m_document->setDefaultFont(font);
    m_cursor = QTextCursor(m_document);
}

// A free block is given the piece's formats instead of getting a block inserted after it, so the
// sheet does not open with an empty line. Every later call inserts a new block.
void SheetBuilder::startBlock(const QTextBlockFormat& paragraph, const QTextCharFormat& characters)
{
    if (m_blockIsFree) {
        m_cursor.setBlockFormat(paragraph);
        m_cursor.setBlockCharFormat(characters);
        m_blockIsFree = false;
    } else {
        m_cursor.insertBlock(paragraph, characters);
    }
}

// Example: "a\nb" as a heading gives two heading blocks, each with 14 above and 4 below.
void SheetBuilder::insertTextLines(const QString& text, const QTextBlockFormat& paragraph,
                                   const QTextCharFormat& characters)
{
    for (const QString& line : linesOf(text)) {
        startBlock(paragraph, characters);
        m_cursor.insertText(line, characters);
    }
}

void SheetBuilder::addTitle(const QString& title)
{
    insertTextLines(title, blockFormat(0, 8), m_title);
}

void SheetBuilder::addHeading(const QString& heading)
{
    insertTextLines(heading, blockFormat(14, 4), m_heading);
}

void SheetBuilder::addTable(const QList<QStringList>& rows, const QStringList& header, bool labelled)
{
    QList<QStringList> cells = rows;
    if (!header.isEmpty()) {
        cells.prepend(header);
    }
    // The widest row sets the column count. With rows {"a","b"} and {"c"} there are two columns,
    // and the cell to the right of "c" stays empty.
    qsizetype columns = 0;
    for (const QStringList& row : std::as_const(cells)) {
        columns = std::max(columns, row.size());
    }
    // With no rows, or only empty rows, nothing is inserted and m_blockIsFree keeps its value.
    if (cells.isEmpty() || columns == 0) {
        return;
    }
    QTextTableFormat format;
    format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    format.setBorder(0);
    format.setCellPadding(2);
    format.setCellSpacing(0);
    format.setTopMargin(2);
    format.setBottomMargin(4);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // A header row is repeated at the top of each page the table spans.
    format.setHeaderRowCount(header.isEmpty() ? 0 : 1);
    // The 36/64 split applies only to a labelled table of exactly two columns; any other table is
    // left to Qt's own column widths.
    if (labelled && columns == 2) {
        format.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, labelColumnPercent),
                                          QTextLength(QTextLength::PercentageLength, 100 - labelColumnPercent)});
    }
    // A table goes after the block the cursor is in, or takes the place of a free one.
    if (m_blockIsFree) {
        // The free block is reset to zero margins, so margins from an earlier piece do not add
        // space at the table.
        m_cursor.setBlockFormat(blockFormat(0, 0));
    }
    QTextTable* table = m_cursor.insertTable(static_cast<int>(cells.size()), static_cast<int>(columns), format);
    QTextCharFormat headerFormat = m_value;
    headerFormat.setFontWeight(QFont::Bold);
    for (qsizetype row = 0; row < cells.size(); ++row) {
        for (qsizetype column = 0; column < cells.at(row).size(); ++column) {
            const bool isHeader = !header.isEmpty() && row == 0;
            // The header row takes precedence over the label column, so a header's first cell is
            // bold black, not teal.
            const QTextCharFormat& charFormat = isHeader ? headerFormat : labelled && column == 0 ? m_label : m_value;
            QTextCursor cell = table->cellAt(static_cast<int>(row), static_cast<int>(column)).firstCursorPosition();
            const QStringList lines = linesOf(cells.at(row).at(column));
            for (qsizetype line = 0; line < lines.size(); ++line) {
                if (line > 0) {
                    // Each further line of a cell becomes another block inside that cell.
                    cell.insertBlock();
                }
                cell.insertText(lines.at(line), charFormat);
            }
        }
    }
    // Past the table, in the empty block a document always keeps after one.
    m_cursor = table->lastCursorPosition();
    m_cursor.movePosition(QTextCursor::NextBlock);
    m_blockIsFree = true;
}

void SheetBuilder::addRows(const QList<Row>& rows)
{
    QList<QStringList> shown;
    // Only the value is checked: a row with an empty label but a value is kept, and if every value
    // is empty no table is added.
    for (const Row& row : rows) {
        if (!row.value.isEmpty()) {
            shown.append({row.label, row.value});
        }
    }
    addTable(shown, {}, true);
}

void SheetBuilder::addParagraph(const QString& text)
{
    insertTextLines(text, blockFormat(0, 4), m_value);
}

void SheetBuilder::addLabelledParagraph(const QString& label, const QString& text)
{
    // The label has 6 above and 1 below, and the paragraph 0 above, so the label sits close to its
    // text.
    insertTextLines(label, blockFormat(6, 1), m_label);
    addParagraph(text);
}

void SheetBuilder::addWarning(const QString& text)
{
    insertTextLines(text, blockFormat(4, 4), m_warning);
}

void SheetBuilder::addPictures(const QList<Picture>& pictures)
{
    // An empty list adds no block at all.
    if (pictures.isEmpty()) {
        return;
    }
    // All pictures share one centred block as inline images.
    startBlock(blockFormat(6, 6, Qt::AlignHCenter), m_value);
    for (qsizetype index = 0; index < pictures.size(); ++index) {
        const Picture& picture = pictures.at(index);
        const QUrl name(QStringLiteral("sheet-picture:%1").arg(picture.name));
        // Each picture's resource is keyed by its name, so pictures that share a name refer to one
        // resource.
        m_document->addResource(QTextDocument::ImageResource, name, picture.image);
        QTextImageFormat format;
        format.setName(name.toString());
        // The drawn size comes from `size`, not from the image's pixels, so an image at a high
        // device pixel ratio keeps its logical size.
        format.setWidth(picture.size.width());
        format.setHeight(picture.size.height());
        format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        if (index > 0) {
            m_cursor.insertText(QStringLiteral("\u2003\u2003"), m_value); // two em spaces between pictures
        }
        m_cursor.insertImage(format);
    }
}

void SheetBuilder::addSmallPrint(const QString& text)
{
    insertTextLines(text, blockFormat(10, 0), m_smallPrint);
}
