/*
 * Keeps the latest reading in two program-wide records: holdAsCurrent copies its birth details and
 * profile key, then the lookup fills the rest.
 */
#include "core/reading/CurrentReading.h"

#include "core/knowledge/NakshatraProfiles.h"
#include "core/reading/Reading.h"

BirthData currentBirthData;
NakshatraProfile currentProfile;

void findNakshatraProfile(const QString& name)
{
    findNakshatraProfile(name, currentProfile);
}

void holdAsCurrent(const Reading& reading)
{
    currentBirthData = reading.birth;
    currentProfile.nakshatraName = reading.profile.nakshatraName;
    findNakshatraProfile(currentProfile.nakshatraName);
}
