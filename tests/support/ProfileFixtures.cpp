/*
 * Builds nakshatra profiles for tests: profileNamed scans the table row by row for a matching key,
 * and readingWithProfile sets the key itself before the lookup fills the rest.
 */
#include "tests/support/ProfileFixtures.h"

#include "core/knowledge/NakshatraProfiles.h"

#include <QTest>

NakshatraProfile profileNamed(const QString& name, CallSite where)
{
    for (const NakshatraProfileRow& row : nakshatraProfiles) {
        NakshatraProfile profile = toProfile(row);
        if (profile.nakshatraName == name) {
            return profile;
        }
    }
    // Reports the failure at the caller's file and line rather than here.
    QTest::qFail(qPrintable(QStringLiteral("no profile is keyed \"%1\"").arg(name)), where.file, where.line);
    return {};
}

Reading readingWithProfile(const QString& name, Reading reading)
{
    reading.profile = NakshatraProfile();
    reading.profile.nakshatraName = name;
    findNakshatraProfile(name, reading.profile);
    return reading;
}
