#pragma once

#include "core/knowledge/NakshatraProfile.h"
#include "engine/BirthData.h"

struct Reading;

// The program-wide records of the latest reading, as long-lived as the program: each "Find My Birth Star" overwrites
// both, from the reading it made (holdAsCurrent). The windows are handed the Reading itself; these stay for what
// reads the latest birth and profile by name.

// The birth details of the latest reading, as the entry window collected them.
extern BirthData currentBirthData;

// The profile of the latest reading: empty until the first successful lookup, then overwritten by each reading
// (key by the caller, attributes by findNakshatraProfile).
extern NakshatraProfile currentProfile;

// The program's lookup: fills currentProfile's attributes from the row keyed `name`.
void findNakshatraProfile(const QString& name);

// Writes both records from `reading`, in the program's order: the birth details, then the profile's key, then its
// attributes by the lookup.
void holdAsCurrent(const Reading& reading);
