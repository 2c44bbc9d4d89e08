/*
 * Supplies what is particular to centres in a shared tree-and-grid editor: the table's spec and
 * data definition, the defaults of a new row and the permission check on a row. The constructor
 * hands the definition and the spec to the base frame, which does the listing and editing and
 * reaches the rest through the overridden methods. A new row is shaped by Group, the group whose
 * children the grid shows, so Group must be current before a row is added.
 */
#include "inventory/base/ui/InvCenterTreeBaseCDSFrame.h"

#include "inventory/base/ui/InvCenterListCDSFrame.h"

#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/InvCenterTreeFrame.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ToolBar.h"

VIVUR_DEFINE_CLASS(TInvCenterTreeBaseCDSFrame, TInvTreeBaseCDSFrame, nullptr,
                   [](TClassBuilder<TInvCenterTreeBaseCDSFrame>& b) {
                     b.MemberField("dbg_Centers", &TInvCenterTreeBaseCDSFrame::dbg_Centers);
                   })
VIVUR_DEFINE_CLASS(TInvCenterTreeDlgFrame, TInvTreeDlgFrame, nullptr, [](TClassBuilder<TInvCenterTreeDlgFrame>&) {})

namespace {

// Filled by position, so the values must keep the field order of TInvTreeSpec; the mask comes to 4
// + 8 = 12.
const TInvTreeSpec kCenterSpec{
    "ic", 441, 442, 443, 445, 446, 447, 448, SInvCenterDeleteConfirm, WM_ASKINVCENTERKEY, (1u << 2) | (1u << 3),
    MarkInvCenterListsForRefresh};

// Runs while the base class is being constructed, so the data module must exist before any of
// these frames is made; the throw keeps a null module from being dereferenced.
TDataDef* centersDef() {
  if (!InvCentersDD_DM)
    throw Exception(QStringLiteral("Sys Error: TInvCentersDD_DM is not made"));
  return InvCentersDD_DM->dd_InvCenters;
}

}  // namespace

TInvCenterTreeBaseCDSFrame::TInvCenterTreeBaseCDSFrame(TParentForm* mainForm, int formDef)
    : TInvTreeBaseCDSFrame(mainForm, centersDef(), formDef, kCenterSpec) {}

QStringList TInvCenterTreeBaseCDSFrame::DfmResources() const {
  return TInvTreeBaseCDSFrame::DfmResources() << InvBaseFormText("TInvCenterTreeBaseCDSFrame");
}

TBaseTreeFrame* TInvCenterTreeBaseCDSFrame::TreePanel() { return GetTreeFrame(); }

void TInvCenterTreeBaseCDSFrame::GetInvCenterVData(const TDataDef*, int contentId, QVariant& value) {
  GetVirtualValue(contentId, value);
}

void TInvCenterTreeBaseCDSFrame::FillNewRow() {
  TAccCltApp& a = RequireInvApp();
  TOrvaCDS& ds = *DynCDS;
  // The defaults are those of the new centre's own level, one below its group: under a group of
  // level 2 they are read for level 3.
  const TLevelDefaults shape = a.SysInf().GetICLevelDefaults(Group.Level + 1);
  ds.ForceFieldInt(QStringLiteral("ic_CDC"), shape.DigitCount, false);
  ds.ForceFieldBool(QStringLiteral("ic_DCC"), shape.DashChildrenCode, false);
  if (Group.Key > 0)
    ds.ForceFieldStr(QStringLiteral("ic_Name"), Group.Name + QStringLiteral(" - "), false);
  ds.ForceFieldBool(QStringLiteral("ic_SalesDebSide"), false, false);
  // The root has no row to inherit from, so 3 (bits 0 and 1) stands there; under a group the value
  // is read afresh from the table.
  int roles = InvCenterRootRoles;
  if (Group.Key > 0) {
    bool found = false;
    RunInvQuery(QStringLiteral("ic_Roles from _InvCenters where ic_Key = ?"), {Group.Key}, [&](TOrvaCDS& q) {
      if (q.Eof())
        return;
      found = true;
      roles = q.Fields()[0]->AsInteger();
    });
    // found tells a group whose row no longer exists from one whose roles are 0.
    if (!found)
      throw Exception(FormatV(QString::fromUtf8(SInvCenterGroupNotFound), Group.Code));
  }
  ds.ForceFieldInt(QStringLiteral("ic_Roles"), roles, false);
}

// Checks the code of the dataset's current row, so the dataset must already stand on the centre
// concerned.
void TInvCenterTreeBaseCDSFrame::checkRow() {
  RequireInvApp().RequireInvCenterRight(DynCDS->GetFieldStr(QStringLiteral("ic_Code")));
}

// ---- the dialog ----

TInvCenterTreeDlgFrame::TInvCenterTreeDlgFrame(TInvCenterTreeBaseCDSFrame* list)
    : TInvTreeDlgFrame(list, InvCenterTreeDlgFormKind) {}
