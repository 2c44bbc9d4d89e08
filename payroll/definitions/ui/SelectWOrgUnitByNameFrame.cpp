/*
 * Lets the user find an organisational unit by its name or code and hands back the code and key of
 * the chosen one. SelectByName() creates the frame in a mode and runs it; BuildWhere() and
 * BuildOrder() turn the search boxes into the query, and CheckRow() has the last word on the
 * chosen row. The searching itself is left to TSelectByNameFrame and the thread made by
 * NewThread(). The last search is held in one static object shared by these frames until
 * ClearWOrgUnitSearchMemory() empties it.
 */
#include "payroll/definitions/ui/SelectWOrgUnitByNameFrame.h"

#include "client/NameSearch.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/definitions/ui/SelectWOrgUnitByTreeDlg.h"
#include "payroll/definitions/ui/WOrgUnitInfoDlg.h"
#include "payroll/definitions/ui/WOrgUnitsDD_DM.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"

// The button and its handler are registered under the names by which the form's text refers to
// them, so a renaming must be made in both places.
VIVUR_DEFINE_CLASS(TSelectWOrgUnitByNameFrame, TSelectByNameFrame, nullptr,
                   [](TClassBuilder<TSelectWOrgUnitByNameFrame>& b) {
                     b.MemberField("btn_OUInfo", &TSelectWOrgUnitByNameFrame::btn_OUInfo);
                     b.Method("btn_OUInfoClick", &TSelectWOrgUnitByNameFrame::btn_OUInfoClick);
                   })

namespace {

QString sonu(const char* s) { return QString::fromUtf8(s); }

// The last texts searched and the user's choice of the immediate search,
// for the whole run of the program.
TNameSearchMemory& ouSearchMemory() {
  static TNameSearchMemory m;
  return m;
}

TDataDef* ouListDef() { return WOrgUnitsDD().dd_WOrgUnitList; }

}  // namespace

// The conditions are joined by AND. A leaf is a unit whose ou_CDC is 0, the same test that
// CheckRow() makes on the chosen row.
TSqlCond WOrgUnitSearchWhere(const QString& text, const QString& codePattern, bool leavesOnly) {
  TSqlCond where;
  AppendAndCond(where, NameWordsCond(QStringLiteral("ou_Name"), text));
  AppendAndCond(where, CodePatternCond(QStringLiteral("ou_Code"), codePattern));
  if (leavesOnly)
    AppendAndCond(where, TSqlCond{QStringLiteral("ou_CDC = 0"), {}});
  return where;
}

TSelectWOrgUnitByNameFrame::TSelectWOrgUnitByNameFrame(int mode)
    : TSelectByNameFrame(ouListDef(), WOrgUnitByNameFormKind), Mode(mode) {
  DownNeedsCurrentRows = true;
}

QStringList TSelectWOrgUnitByNameFrame::DfmResources() const {
  // Calls TMasterCDSFrame directly, so an override of the direct base wouldn't be taken into
  // account.
  return TMasterCDSFrame::DfmResources() << DfmResourceText(
             QStringLiteral(":/worgunits/TSelectWOrgUnitByNameFrame.dfm"));
}

void TSelectWOrgUnitByNameFrame::AfterConstruction() {
  if (TAccCltApp* a = AccCltApp())
    a->RequireRight(FacWOrgUnits);
  TSelectByNameFrame::AfterConstruction();
  SetCaption(sonu("انتخاب واحد سازماني با جستجو در نام"));
  if (DesignInstance)
    return;
  rememberSearch();
  OpenData();
}

TNameSearchMemory& TSelectWOrgUnitByNameFrame::Memory() { return ouSearchMemory(); }

void TSelectWOrgUnitByNameFrame::DoCreate() {
  TSelectByNameFrame::DoCreate();
  if (DesignInstance)
    return;
  // Mode 1 keeps the box set.
  cb_LeavesOnly->SetChecked(Mode == WOUModeLeaf);
  cb_LeavesOnly->SetEnabled(Mode != WOUModeLeaf);
  // Comes after the box is set, because BuildWhere() reads it.
  ApplyQuery();
  StartControl = edt_Name;
}

TSqlCond TSelectWOrgUnitByNameFrame::BuildWhere() {
  return WOrgUnitSearchWhere(edt_Name->GetText(), edt_Code->GetCleanText(), cb_LeavesOnly->Checked());
}

TSqlCond TSelectWOrgUnitByNameFrame::BuildOrder() {
  return NameRelevanceOrder(QStringLiteral("ou_Name"), QStringLiteral("ou_Code"), edt_Name->GetText());
}

// An empty string means that the row may be taken; otherwise the text tells the user why not.
QString TSelectWOrgUnitByNameFrame::CheckRow() {
  if (SelectedKey <= 0)
    return sonu(SWOUNotSelected);
  if (Mode == WOUModeLeaf && DynCDS->FieldByName(QStringLiteral("ou_CDC"))->AsInteger() > 0)
    return sonu(SWOUMustBeLeaf);
  return QString();
}

std::unique_ptr<TNameSrchThread> TSelectWOrgUnitByNameFrame::NewThread(std::unique_ptr<TDynamicCDS> ds,
                                                                       std::shared_ptr<IAppServer> connection,
                                                                       std::unique_ptr<IOrvaCDSHost> host) {
  return std::make_unique<TWOUNameSrchThread>(this, std::move(ds), std::move(connection), std::move(host));
}

void TSelectWOrgUnitByNameFrame::btn_OUInfoClick(TObject*) {
  // While a search runs, or without rows, there is no current unit to show.
  if (Searching || !DynCDS->Active() || DynCDS->IsEmpty())
    return;
  if (const int key = DynCDS->FieldByName(KeyField())->AsInteger(); key > 0)
    TWOrgUnitInfoDlg::ShowInfo(key);
}

bool TSelectWOrgUnitByNameFrame::SelectByName(int mode, QString& code, int& key) {
  return RunSelectByName(Create<TSelectWOrgUnitByNameFrame>(mode), code, key);
}

// Assigns to the static object in place, so references given out by Memory() stay valid.
void ClearWOrgUnitSearchMemory() { ouSearchMemory() = {}; }
