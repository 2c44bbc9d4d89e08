/*
 * Lets callers pick payroll fields and programs, and look a field up, without knowing the managers
 * behind them. Two switches translate a group constant: one into the filter values of the chooser
 * dialog, used by ChooseField, the other into the client manager holding the fields, used by
 * FieldInfo. A group unknown to them ends in false or an unset result, not in an exception. The
 * field key, number and name are written only on success.
 */
#include "payroll/definitions/ui/WWageFieldServices.h"

#include "core/DataDef.h"
#include "payroll/definitions/ui/WFieldSelDlg.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/language/WFieldMngr.h"
#include "payroll/programs/ui/WOtherPrgsCDSFrame.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"

namespace {

// The manager's base group, further group and the chooser's category of
// the defined fields of an export group; false for a group it has none of.
bool wwsGroupOf(int group, int& base, unsigned& groups, int& category) {
  // The groups on base 3 differ in the further bit and the category: wfgMainDiff gives groups 16
  // (bit 4) and category 5, wfgMain gives groups 0 and category 4.
  groups = 0;
  switch (group) {
    case wfgFix: base = 1, category = 1; return true;
    case wfgWR: base = 1, groups = 1u << 2, category = 2; return true;
    case wfgMain: base = 3, category = 4; return true;
    case wfgMainDiff: base = 3, groups = 1u << 4, category = 5; return true;
    case wfgMainBeforeBP: base = 3, groups = 1u << 5, category = 6; return true;
    case wfgTrans: base = 7, category = 9; return true;
    default: return false;
  }
}

TWFieldMngr* wwsMngrOf(int group) {
  TWCltFieldMngrs& m = WCltFieldMngrs();
  switch (group) {
    case wfgFix: return &m.Fix;
    case wfgWR: return &m.WR;
    case wfgMain:
    case wfgMainDiff:
    case wfgMainBeforeBP: return &m.Main;
    case wfgTrans: return &m.Trans;
    default: return nullptr;
  }
}

}  // namespace

bool ChooseWDefinedField(int baseGroup, unsigned groups, int category, int transKindKey, unsigned dataTypes,
                         const QString& caption, int& fieldKey) {
  TWDDParams p;
  p.MstBaseGroup = baseGroup;
  p.MstGroups = groups;
  p.TransKindKey = transKindKey;
  p.FieldsOnly = true;
  auto mngr = TWDDMngr::New(p);
  TWFSParams fs;
  fs.Mngr = mngr.get();
  // Categories is a bit set, so category 4 becomes 16.
  fs.Categories = 1u << category;
  fs.CategoriesLocked = true;
  if (dataTypes != 0) {
    fs.DataTypes = dataTypes;
    fs.DataTypesLocked = true;
  }
  QList<TDDField*> chosen;
  if (!TWFieldSelDlg::SelectFields(fs, chosen, caption) || chosen.isEmpty())
    return false;
  // A chosen field of another class, or one without a definition behind it, counts as no choice
  // and leaves fieldKey as it was.
  const auto* f = dynamic_cast<const TWDDField*>(chosen.first());
  if (!f || !f->FieldDef)
    return false;
  fieldKey = f->FieldDef->Key;
  return true;
}

bool TWWageFieldServices::ChooseField(int group, int transKindKey, const QString& caption, int& fieldKey) {
  int base = 0, category = 0;
  unsigned groups = 0;
  // The event group is refused without a positive event kind, before any manager is built.
  if (!wwsGroupOf(group, base, groups, category) || (group == wfgTrans && transKindKey <= 0))
    return false;
  return ChooseWDefinedField(base, groups, category, transKindKey, 0, caption, fieldKey);
}

TWExpFieldInfo TWWageFieldServices::FieldInfo(int group, int fieldKey, int& num, QString& name) {
  TWExpFieldInfo info;
  TWFieldMngr* m = wwsMngrOf(group);
  const TWFieldDef* d = m ? m->FindByKey(fieldKey) : nullptr;
  // No manager or no such key: IsSet is not raised here, and num and name keep the caller's
  // values.
  if (!d)
    return info;
  info.IsSet = true;
  info.DataType = d->DataType;
  info.HasPickList = d->GetIsPickList();
  num = d->Num;
  name = d->Name;
  return info;
}

bool TWWageFieldServices::ChooseProgram(const QString&, int& prgKey) {
  int code = 0;
  return TWOtherPrgsCDSFrame::SelectProgram(prgKey, code);
}

TWWageFieldServices& WWageFieldServices() {
  static TWWageFieldServices services;
  return services;
}
