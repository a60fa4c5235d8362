/*
 * Writes a birth to a file through BirFile, returning the open error when the file cannot be
 * opened.
 */
#include "tests/support/SavedReadings.h"

#include "core/formats/BirFile.h"

#include <QFile>

bool writeSavedReading(const QString& path, const BirthData& birth, QString* errorText)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *errorText = file.errorString();
        return false;
    }
    return BirFile::write(&file, birth, errorText);
}
