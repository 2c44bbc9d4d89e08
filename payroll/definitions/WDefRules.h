// What the server keeps of the event kinds and enumeration members beyond
// the schema's constraints, in the apply's transaction:
// - a new event kind gets its event table (_WTransInf followed by its key),
//   read by clients at once through the confinement of the event tables;
// - an event kind is deleted only while no event field names it and its
//   event table holds no event; its table goes with it;
// - an enumeration member keeps the group it was inserted in.
#pragma once

class TModuleSeam;

namespace WDefRules {

inline constexpr char SWTransKindHasFields[] = "%d فيلد با اين نوع رخداد تعريف شده است. نوع رخداد قابل حذف نيست.";
inline constexpr char SWTransKindHasEvents[] = "%d رخداد از اين نوع ثبت شده است. نوع رخداد قابل حذف نيست.";
inline constexpr char SWEnumGroupKeyReadOnly[] = "_WEnumGroupKeyReadOnly";

void Attach(TModuleSeam& seam);

}  // namespace WDefRules
