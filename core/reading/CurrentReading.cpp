#include "core/reading/CurrentReading.h"

#include "core/knowledge/NakshatraProfiles.h"

BirthData currentBirthData;
BirthPlace currentBirthPlace;
NakshatraProfile currentProfile;
ReadingMargin currentMargin;
BirthStarGifts currentGifts;

void findNakshatraProfile(const QString& name)
{
    findNakshatraProfile(name, currentProfile);
}
