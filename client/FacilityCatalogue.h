// The catalogue of facilities: every right of the system is a numbered
// facility (1..1248) with a Persian caption that the users screens, the rights
// messages and the global search show.
#pragma once

#include <QString>

constexpr int MaxFacilityNum = 1248;

// The caption as the users screens show it ("Unknown Fascility" for a number
// without one), with the department qualifiers of the numbers that have them.
QString GetFacilityName(int facility);
// The caption with the module or action it belongs to, for messages and search.
QString GetFacilityFullName(int facility);
// True when the number has a caption of its own.
bool FacilityExists(int facility);
