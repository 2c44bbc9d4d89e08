// What the server keeps of the event kinds and enumeration members beyond
// the schema's constraints, in the apply's transaction:
// - a new event kind gets its event table (_WTransInf followed by its key),
//   read by clients at once through the confinement of the event tables;
// - a new event kind gets its own copy of each column set the system ships
//   for the event screens' prints (kind-less rows with a maker id): those
//   screens list only the column sets of their event kind, so a fresh kind
//   prints at once; a deleted kind's column sets go with it;
// - likewise a new event kind gets its own copy of each screen form the
//   system ships for the events' aggregated reports (kind-less rows with a
//   maker id): their dialogs list only the forms of their event kind and
//   refuse to run without one; a deleted kind's forms go with it;
// - an event kind is deleted only while no event field names it and its
//   event table holds no event; its table goes with it;
// - an enumeration member keeps the group it was inserted in.
#pragma once

class TModuleSeam;

namespace WDefRules {

inline constexpr char SWTransKindHasFields[] = "%d فيلد با اين نوع رخداد تعريف شده است. نوع رخداد قابل حذف نيست.";
inline constexpr char SWTransKindHasEvents[] = "%d رخداد از اين نوع ثبت شده است. نوع رخداد قابل حذف نيست.";
inline constexpr char SWEnumGroupKeyReadOnly[] = "_WEnumGroupKeyReadOnly";

// The print kinds whose column sets belong to one event kind: the events
// worksheet, the events of one person, the events list and the events'
// aggregated reports.
inline constexpr int WTransKindPrintKinds[] = {830, 832, 858, 859, 892};
// The screen form kinds whose forms belong to one event kind and that the
// system ships: the events' aggregated report and the events report of
// organisation units.
inline constexpr int WTransKindFormKinds[] = {859, 892};

void Attach(TModuleSeam& seam);

}  // namespace WDefRules
