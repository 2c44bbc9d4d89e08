/*
 * Stores the rows of the definition dispatchers in one map per dispatcher, keyed by kind. The
 * registering functions all end in Register, and Find and Kinds read the same maps.
 */
#include "ui/main/DefKinds.h"

#include <map>

namespace {

std::map<int, TDefKindRow>& rows(TDefDispatcher dispatcher) {
  // Indexed by the enum's value, so a further dispatcher needs a larger array.
  static std::map<int, TDefKindRow> m[3];
  return m[int(dispatcher)];
}

}  // namespace

void TDefKindHandlers::Register(TDefDispatcher dispatcher, int kind, TDefKindRow row) {
  rows(dispatcher)[kind] = std::move(row);
}

void TDefKindHandlers::RegisterForm(int kind, std::function<TDataDef*()> dataDef, const TClassInfo* frameClass,
                                    std::function<TBaseCDSFrame*()> construct, const QString& formCaption,
                                    const QString& groupName) {
  TDefKindRow row;
  row.DataDef = std::move(dataDef);
  row.FrameClass.Class = frameClass;
  row.FrameClass.Construct = std::move(construct);
  row.FormCaption = formCaption;
  row.GroupName = groupName;
  Register(TDefDispatcher::FormDefs, kind, std::move(row));
}

void TDefKindHandlers::RegisterPrint(int kind, const TDefKindRow& row, const QString& mdGroupName) {
  Register(TDefDispatcher::PrnTemplates, kind, row);
  // The column sets get their own copy, so a group name given for them leaves the print template's
  // row as it was.
  TDefKindRow md = row;
  if (!mdGroupName.isEmpty())
    md.GroupName = mdGroupName;
  Register(TDefDispatcher::MDDefs, kind, std::move(md));
}

void TDefKindHandlers::Unregister(TDefDispatcher dispatcher, int kind) { rows(dispatcher).erase(kind); }

// The pointer leads into the map: it stays valid while other kinds are added, but not after this
// kind is unregistered.
const TDefKindRow* TDefKindHandlers::Find(TDefDispatcher dispatcher, int kind) {
  auto& m = rows(dispatcher);
  auto it = m.find(kind);
  return it == m.end() ? nullptr : &it->second;
}

std::vector<int> TDefKindHandlers::Kinds(TDefDispatcher dispatcher) {
  std::vector<int> kinds;
  for (const auto& [kind, row] : rows(dispatcher))
    kinds.push_back(kind);
  return kinds;
}
