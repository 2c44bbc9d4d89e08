/*
 * Turns what the user types into a parameterised centre query and decides whether the row found
 * may be chosen. The frame gathers its edit boxes, check box and constructor arguments into one
 * options record, from which InvCenterSearchWhere builds the condition; TSelectByNameFrame takes
 * it through the BuildWhere and BuildOrder overrides. The list of allowed codes is fixed in the
 * constructor, so it does not change while the frame lives. The memory of the last search is
 * static and outlives each frame.
 */
#include "inventory/base/ui/SelectInvCenterByNameFrame.h"

#include "client/NameSearch.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/InvCenterTreeFrame.h"
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"

VIVUR_DEFINE_CLASS(TSelectInvCenterByNameFrame, TSelectByNameFrame, nullptr,
                   [](TClassBuilder<TSelectInvCenterByNameFrame>& b) {
                     b.MemberField("btn_ICTrans", &TSelectInvCenterByNameFrame::btn_ICTrans);
                     b.MemberField("btn_ICDL", &TSelectInvCenterByNameFrame::btn_ICDL);
                     b.MemberField("btn_ICInfo", &TSelectInvCenterByNameFrame::btn_ICInfo);
                   })

namespace {

QString icnu(const char* s) { return QString::fromUtf8(s); }

// The last texts searched and the user's choice of the immediate search,
// for the whole run of the program.
TNameSearchMemory& icMemory() {
  static TNameSearchMemory m;
  return m;
}

// Called from the constructor's initialiser list, so a module that was not made raises here before
// the base frame gets a null definition.
TDataDef* centreListDef() {
  if (!InvCentersDD_DM)
    throw Exception(QStringLiteral("Sys Error: TInvCentersDD_DM is not made"));
  return InvCentersDD_DM->dd_InvCenterList;
}

}  // namespace

// Joins the conditions with AND; a role outside 0 to 31 adds none. Role 3 gives (ic_Roles & 8) <>
// 0, and role 31 gives 2147483648, which is positive only because the shift is done in 64 bits.
TSqlCond InvCenterSearchWhere(const TInvCenterSearchOptions& o) {
  TSqlCond where;
  AppendAndCond(where, NameWordsCond(QStringLiteral("ic_Name"), o.Text));
  AppendAndCond(where, CodePatternCond(QStringLiteral("ic_Code"), o.CodePattern));
  if (o.LeavesOnly)
    AppendAndCond(where, TSqlCond{QStringLiteral("ic_CDC = 0"), {}});
  if (o.Restricted) {
    // No code allowed: nothing.
    TSqlCond allowed = CodePrefixListCond(QStringLiteral("ic_Code"), o.AllowedCodes);
    // An empty condition would leave the search unrestricted, so an empty list is replaced by a
    // test on negative keys.
    AppendAndCond(where, allowed.IsEmpty() ? TSqlCond{QStringLiteral("ic_Key < 0"), {}} : allowed);
  }
  // The role is this program's number, 0 to 31; its bit goes in whole.
  if (o.Role >= 0 && o.Role <= 31)
    AppendAndCond(where, TSqlCond{QStringLiteral("(ic_Roles & %1) <> 0").arg(qint64(1) << o.Role), {}});
  return where;
}

// A role out of range becomes -1, which means no role is asked for. UserCentreCodes both fills
// AllowedCodes and tells whether the user has every centre.
TSelectInvCenterByNameFrame::TSelectInvCenterByNameFrame(bool restrict, int role, int leafMode)
    : TSelectByNameFrame(centreListDef(), InvCenterByNameFormKind),
      LeafMode(leafMode),
      Role(role >= 0 && role <= 31 ? role : -1),
      Restricted(restrict) {
  // Read once: the list the user had when the window opened.
  if (Restricted)
    AllCentres = TInvCenterTreeFrame::UserCentreCodes(RequireInvApp().GetUserInf(), AllowedCodes);
  DownNeedsCurrentRows = true;
}

QStringList TSelectInvCenterByNameFrame::DfmResources() const {
  return TMasterCDSFrame::DfmResources() << InvBaseFormText("TSelectInvCenterByNameFrame");
}

// The right is required before the base builds anything; a design instance stops before data is
// opened.
void TSelectInvCenterByNameFrame::AfterConstruction() {
  RequireInvApp().RequireRight(FacViewInvCenterTree);
  TSelectByNameFrame::AfterConstruction();
  SetCaption(icnu("انتخاب مركز با جستجو در نام"));
  if (DesignInstance)
    return;
  rememberSearch();
  OpenData();
}

TNameSearchMemory& TSelectInvCenterByNameFrame::Memory() { return icMemory(); }

void TSelectInvCenterByNameFrame::DoCreate() {
  TSelectByNameFrame::DoCreate();
  if (DesignInstance)
    return;
  // Set before ApplyQuery, because options() reads the box. The user may still clear it to see
  // groups, which CheckRow goes on refusing in leaf mode.
  cb_LeavesOnly->SetChecked(LeafMode == ICPickLeaf);
  ApplyQuery();
  StartControl = edt_Name;
}

TInvCenterSearchOptions TSelectInvCenterByNameFrame::options() const {
  TInvCenterSearchOptions o;
  o.Text = edt_Name->GetText();
  o.CodePattern = edt_Code->GetCleanText();
  o.LeavesOnly = cb_LeavesOnly->Checked();
  // A user with every centre needs no code condition, even when the caller asked for the
  // restriction.
  o.Restricted = Restricted && !AllCentres;
  o.AllowedCodes = AllowedCodes;
  o.Role = Role;
  return o;
}

TSqlCond TSelectInvCenterByNameFrame::BuildWhere() { return InvCenterSearchWhere(options()); }

TSqlCond TSelectInvCenterByNameFrame::BuildOrder() {
  return NameRelevanceOrder(QStringLiteral("ic_Name"), QStringLiteral("ic_Code"), edt_Name->GetText());
}

// An empty text accepts the row; any other text is the reason for refusing it.
QString TSelectInvCenterByNameFrame::CheckRow() {
  if (SelectedKey <= 0)
    return icnu(SICNotSelected);
  if (LeafMode == ICPickLeaf && DynCDS->FieldByName(QStringLiteral("ic_CDC"))->AsInteger() > 0)
    return icnu(SICMustBeLeaf);
  return QString();
}

std::unique_ptr<TNameSrchThread> TSelectInvCenterByNameFrame::NewThread(std::unique_ptr<TDynamicCDS> ds,
                                                                        std::shared_ptr<IAppServer> connection,
                                                                        std::unique_ptr<IOrvaCDSHost> host) {
  return std::make_unique<TICNameSrchThread>(this, std::move(ds), std::move(connection), std::move(host));
}

// The frame's constructor takes restrict, role and leafMode in the reverse of their order here.
bool SelectInvCenterByName(int leafMode, QString& code, int& key, int role, bool restrict) {
  return RunSelectByName(Create<TSelectInvCenterByNameFrame>(restrict, role, leafMode), code, key);
}

// Assigns a fresh value to the same static object, so references given out by Memory() stay valid.
void ClearInvCenterSearchMemory() { icMemory() = {}; }
