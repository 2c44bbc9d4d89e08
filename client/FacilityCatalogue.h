// The catalogue of facilities: every right of the system is a numbered
// facility (1..1248) with a Persian caption that the users screens, the rights
// messages and the global search show.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

constexpr int MaxFacilityNum = 1248;

// The caption as the users screens show it ("Unknown Fascility" for a number
// without one), with the department qualifiers of the numbers that have them.
QString GetFacilityName(int facility);
// The caption with the module or action it belongs to, for messages and search.
QString GetFacilityFullName(int facility);
// True when the number has a caption of its own.
bool FacilityExists(int facility);

// The tree in which the users screens show the facilities: groups and
// leaves in display order, depth first. Level 0 is the root; a leaf has no
// caption of its own (the catalogue gives it) and a group has facility -1.
struct TFacilityTreeRow {
  int Level;
  const char16_t* Caption;
  int Facility;
};
const std::vector<TFacilityTreeRow>& AccFacilityTree();
// Captions of the groups from the root down to the facility's leaf; empty
// for a number the tree does not show.
QStringList FacilityTreePath(int facility);
