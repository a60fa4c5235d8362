#pragma once

#include "core/knowledge/NakshatraProfile.h"
#include "core/reading/Reading.h"
#include "tests/support/CallSite.h"

#include <QString>

// The profile of the row keyed `name`, key included, as the windows and the report show it. Fails the running test
// and returns an empty profile when no row has that key.
NakshatraProfile profileNamed(const QString& name, CallSite where = CallSite());

// `reading` with the profile keyed `name`, filled the way the program fills one: the key from the caller, the
// attributes from the lookup, which leaves them empty when no row has that key.
Reading readingWithProfile(const QString& name, Reading reading = {});
