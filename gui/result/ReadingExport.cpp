/*
 * Builds the export dialog's request from the reading; exportReading then asks for a path, writes
 * the sheet under a wait cursor and reports a failed write with the path in native separators and
 * the writer's reason.
 */
#include "gui/result/ReadingExport.h"

#include "core/documents/ReadingSheet.h"
#include "core/reading/ReadingDescription.h"
#include "gui/desktop/FileDialogs.h"
#include "gui/desktop/MessageBoxes.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>

namespace {

// "Asha Rao - Rohini.pdf", without the characters a file name cannot hold on any common system.
QString suggestedFileName(const ReadingDescription& reading)
{
    QStringList parts;
    for (const QString& part : {reading.name, reading.profile.nakshatraName}) {
        if (!part.trimmed().isEmpty()) {
            parts.append(part.trimmed());
        }
    }
    // Backslash, slash, colon, star, question mark, double quote, angle brackets, pipe and control
    // characters 0 to 31 each become a space; simplified() then trims and collapses runs, so "A/B"
    // and "C" give "A B - C".
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    QString name = parts.join(QStringLiteral(" - ")).replace(unsafe, QStringLiteral(" ")).simplified();
    // A name never starts with a dot, so "..x" becomes "x".
    while (name.startsWith(QLatin1Char('.'))) {
        name.remove(0, 1);
    }
    // With no usable name, or one made only of dots, the file is Reading.pdf.
    return (name.isEmpty() ? QStringLiteral("Reading") : name) + QStringLiteral(".pdf");
}

// The wait cursor for as long as the sheet is being written.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

FileDialogRequest exportDialogRequest(const ReadingDescription& reading)
{
    return {QStringLiteral("Export Reading"),
            QStringLiteral("PDF (*.pdf)"),
            QStringLiteral("pdf"),
            {},
            inDocumentsFolder(suggestedFileName(reading))};
}

void exportReading(QWidget* parent, const ReadingDescription& reading)
{
    // An empty path means the dialog was cancelled.
    const QString path = FileDialogs::instance().getSaveFileName(parent, exportDialogRequest(reading));
    if (path.isEmpty()) {
        return;
    }
    QString reason;
    bool written = false;
    {
        const WaitCursor waiting;
        written = writeReadingSheet(reading, path, &reason);
    }
    if (!written) {
        MessageBoxes::error(parent,
                            QStringLiteral("The reading could not be exported to \"%1\". %2")
                                .arg(QDir::toNativeSeparators(path), reason));
    }
}
