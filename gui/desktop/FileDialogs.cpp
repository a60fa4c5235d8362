/*
 * Runs the real open and save dialogs behind the FileDialogs seam. Both overrides go through one
 * helper that builds a QFileDialog from the request, and the two differ only in accept mode.
 * inDocumentsFolder gives a save dialog a starting path.
 */
#include "gui/desktop/FileDialogs.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString runDialog(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.caption, QString(), request.filter);
    dialog.setAcceptMode(mode);
    // Open accepts only a file that already exists, while save accepts any name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setOptions(request.options);
    if (!request.selectedFile.isEmpty()) {
        dialog.selectFile(request.selectedFile);
    }
    // A cancel, or an accept with no file chosen, gives an empty string, which callers read as
    // cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

class RealFileDialogs : public FileDialogs
{
public:
    QString getOpenFileName(QWidget* parent, const FileDialogRequest& request) override
    {
        return runDialog(parent, request, QFileDialog::AcceptOpen);
    }
    QString getSaveFileName(QWidget* parent, const FileDialogRequest& request) override
    {
        return runDialog(parent, request, QFileDialog::AcceptSave);
    }
};

} // namespace

template <>
FileDialogs& Seam<FileDialogs>::real()
{
    static RealFileDialogs real;
    return real;
}

QString inDocumentsFolder(const QString& name)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the bare name when the documents location is unknown or missing, so
    // "report.txt" stays "report.txt".
    return !documents.isEmpty() && QDir(documents).exists() ? QDir(documents).filePath(name) : name;
}
