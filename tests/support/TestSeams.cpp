/*
 * Implements the doubles for message boxes, file dialogs, URL opening, printing and the clock, and
 * the TestSeams object that owns them. Each double records what the program asked of it and
 * answers from values a test set beforehand. TestSeams's constructor installs them all and points
 * the settings store into its temporary directory, and looseEnds lists what a test arranged but
 * never used.
 */
#include "tests/support/TestSeams.h"

#include "gui/desktop/SettingsStore.h"

#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

QMessageBox::StandardButton RecordingMessageBoxes::ask(QWidget* parent, const MessageRequest& request)
{
    shown.append(request);
    parents.append(parent);
    // A queued answer wins even for an OK-only box. With nothing queued, an OK-only box answers
    // Ok, and any other box is recorded as unanswered and gets No.
    if (!m_answers.isEmpty()) {
        return m_answers.dequeue();
    }
    if (request.buttons == QMessageBox::Ok) {
        return QMessageBox::Ok;
    }
    missingAnswer = true;
    unanswered.append(request.text);
    return QMessageBox::No;
}

QStringList RecordingMessageBoxes::texts() const
{
    QStringList result;
    for (const MessageRequest& request : shown) {
        result.append(request.text);
    }
    return result;
}

QString ScriptedFileDialogs::getOpenFileName(QWidget*, const FileDialogRequest& request)
{
    openRequests.append(request);
    // exchange returns the scripted name and clears it, so a second dialog without a new name
    // returns empty, which reads as Cancel.
    return std::exchange(nextFileName, QString());
}

QString ScriptedFileDialogs::getSaveFileName(QWidget*, const FileDialogRequest& request)
{
    saveRequests.append(request);
    return std::exchange(nextFileName, QString());
}

QStringList RecordingUrlOpener::openedStrings() const
{
    QStringList result;
    for (const QUrl& url : opened) {
        result.append(url.toString(QUrl::FullyEncoded));
    }
    return result;
}

bool PdfPrinting::print(const QTextDocument& document, QString* errorText)
{
    // A scripted failure is used up by one call and leaves jobs and lastPlainText untouched.
    if (failNext) {
        failNext = false;
        *errorText = QStringLiteral("No printer is set up on this computer.");
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(outputFile);
    // When the pages cannot be rendered, the job is neither counted nor its text kept.
    if (!printDocumentPages(document, &printer, errorText)) {
        return false;
    }
    ++jobs;
    lastPlainText = document.toPlainText();
    return true;
}

double FixedClock::random()
{
    // Once the queue is empty, every call returns 0.0.
    return randomValues.isEmpty() ? 0.0 : randomValues.takeFirst();
}

TestSeams::TestSeams()
{
    MessageBoxes::setInstance(&messages);
    FileDialogs::setInstance(&files);
    UrlOpener::setInstance(&urls);
    Printing::setInstance(&printing);
    Clock::setInstance(&clock);
    SettingsStore::setFileForTesting(settingsFile());
    printing.outputFile = dir.filePath(QStringLiteral("printed.pdf"));
}

namespace {

template <typename Interface>
void uninstallIfOwn(Interface* own)
{
    if (Interface::installed() == own) {
        Interface::setInstance(nullptr);
    }
}

} // namespace

TestSeams::~TestSeams()
{
    uninstallIfOwn<MessageBoxes>(&messages);
    uninstallIfOwn<FileDialogs>(&files);
    uninstallIfOwn<UrlOpener>(&urls);
    uninstallIfOwn<Printing>(&printing);
    uninstallIfOwn<Clock>(&clock);
    // Both paths are cleaned first, so a differently written form of the same file still counts as
    // this object's.
    if (QDir::cleanPath(SettingsStore::filePath()) == QDir::cleanPath(settingsFile())) {
        SettingsStore::setFileForTesting(QString());
    }
}

QString TestSeams::settingsFile() const
{
    return dir.filePath(QStringLiteral("settings.ini"));
}

QStringList TestSeams::looseEnds() const
{
    QStringList found;
    for (const QString& text : messages.unanswered) {
        found.append(QStringLiteral("no answer was queued for the message \"%1\"").arg(text));
    }
    if (messages.unusedAnswers() > 0) {
        found.append(QStringLiteral("%1 queued message answer(s) were never asked for").arg(messages.unusedAnswers()));
    }
    if (!files.nextFileName.isEmpty()) {
        found.append(QStringLiteral("no file dialog asked for \"%1\"").arg(files.nextFileName));
    }
    if (printing.failNext) {
        found.append(QStringLiteral("the print failure that was set up never happened"));
    }
    return found;
}
