/*
 * Shows a read-only summary of one organisation unit in a modal window. ShowInfo checks the right,
 * lets the user pick a unit when no key is given, then builds the dialog, has LoadInfo fill it,
 * and only then shows it. LoadInfo reads the unit's row once; the code found there drives both the
 * tree branch and the two record counts, so all three cover the same part of the tree.
 */
#include "payroll/definitions/ui/WOrgUnitInfoDlg.h"

#include "client/NameSearch.h"
#include "client/ui/AccCltApp.h"
#include "payroll/definitions/ui/SelectWOrgUnitByTreeDlg.h"
#include "payroll/definitions/ui/WOrgUnitTreeFrame.h"
#include "payroll/definitions/ui/WOrgUnitsDD_DM.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/BaseInfoDlg.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/DialogRun_p.h"

VIVUR_DEFINE_CLASS(TWOrgUnitInfoDlg, TForm, CreatableFactory<TWOrgUnitInfoDlg>(),
                   [](TClassBuilder<TWOrgUnitInfoDlg>&) {})

namespace {

QString oiu(const char* s) { return QString::fromUtf8(s); }

TAccCltApp& oiApp() { return WOrgUnitsApp(); }

// The records of the unit and of every unit below it: its code as a
// prefix, matched by its characters.
int oiCountBelow(const char* sql, const QString& code) {
  // The statement must hold exactly one ? and declare its escape character, because the code is
  // escaped before the wildcard is added. Code 1/05 becomes 1/05%, which matches 1/05 itself as
  // well as 1/0512.
  return WOrgUnitsScalar(QString::fromLatin1(sql), {EscapeLikeText(code) + QLatin1Char('%')});
}

}  // namespace

void TWOrgUnitInfoDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 460, 440);
  SetCaption(oiu("خلاصه اطلاعات واحد سازماني"));
  int top = 10;
  // Each call places a label at the running top and moves it down 24: the first four stand at 10,
  // 34, 58 and 82, which puts the tree at 106 and the two counts at 332 and 356.
  auto line = [&](const char* name) {
    auto* l = PlaceControl<TLabel>(this, this, name, 10, top, 440, 20);
    top += 24;
    return l;
  };
  lbl_Code_Name = line("lbl_Code_Name");
  lbl_OName = line("lbl_OName");
  lbl_TreeState = line("lbl_TreeState");
  lbl_Dept = line("lbl_Dept");
  Tree = Create<TSingleWOrgUnitTreeFrame>(this);
  Tree->SetName(QStringLiteral("Tree"));
  Tree->SetParent(this);
  Tree->SetBounds(10, top, 440, 220);
  top += 226;
  lbl_FixCount = line("lbl_FixCount");
  lbl_MainCount = line("lbl_MainCount");
  btn_Close = MakeControl<TBitBtn>(this, this, QStringLiteral("btn_Close"));
  btn_Close->SetBounds(460 - 106, 440 - 38, 96, 28);
  btn_Close->SetCaption(oiu("خروج"));
  btn_Close->SetModalResult(mrCancel);
  btn_Close->SetCancel(true);
}

void TWOrgUnitInfoDlg::LoadInfo(int key) {
  TAccCltApp& a = oiApp();
  a.OpenReqSQL(
      QStringLiteral("ou_Code, ou_Name, ou_OName, ou_Level, ou_CDC, ou_DefDept from _WOrgUnits where ou_Key = ?"),
      {key});
  TOrvaCDS* ds = a.ReqCDS();
  if (ds->IsEmpty())
    throw Exception(oiu(SWOUNotFound));
  TFields& f = ds->Fields();
  // Code, digit count and department are copied out here because they are still needed after the
  // data set is closed.
  const QString code = f[0]->AsString();
  const int cdc = f[4]->AsInteger();
  const int dept = f[5]->IsNull() ? 0 : f[5]->AsInteger();
  lbl_Code_Name->SetCaption(code + QStringLiteral("  ") + f[1]->AsString());
  lbl_OName->SetCaption(f[2]->AsString());
  QString state = FormatV(oiu(SInfoLevel), f[3]->AsInteger());
  if (cdc == 0)
    state += QStringLiteral(" - ") + oiu(SInfoOperational);
  state += QStringLiteral(" - ") + WOrgUnitsDD().GetCDCCaption(cdc);
  lbl_TreeState->SetCaption(state);
  ds->Close();
  lbl_Dept->SetCaption(dept > 0 ? a.GetDeptName(dept) : QString());
  Tree->ShowBranch(code);
  // The outer join is narrowed by the test on ou_Code: a record without a unit has a null code
  // there and is not counted.
  lbl_FixCount->SetCaption(FormatV(
      oiu(SWOUInfoFixCount),
      oiCountBelow("count(fi_Key) from _WFixInf left outer join _WOrgUnits on fi_OrgUnitKey = ou_Key where ou_Code "
                   "like ? escape '!'",
                   code)));
  lbl_MainCount->SetCaption(FormatV(
      oiu(SWOUInfoMainCount),
      oiCountBelow("count(mi_Key) from _WMainInf left outer join _WOrgUnits on mi_OrgUnitKey = ou_Key where ou_Code "
                   "like ? escape '!'",
                   code)));
}

void TWOrgUnitInfoDlg::ShowInfo(int key) {
  oiApp().RequireRight(FacWOrgUnits);
  if (key <= 0) {
    QString code;
    if (!TSelectWOrgUnitByTreeDlg::SelectByTree(WOUModeAny, code, key))
      return;
  }
  auto* dlg = Create<TWOrgUnitInfoDlg>(nullptr);
  TFreeOnExit<TWOrgUnitInfoDlg> guard(dlg);
  {
    // The busy cursor lasts only for the reading; its block ends before the modal window opens. If
    // LoadInfo raises, the guard frees the dialog and nothing is shown.
    TWOUBusyCursor busy;
    dlg->LoadInfo(key);
  }
  dlg->ShowModal();
}
