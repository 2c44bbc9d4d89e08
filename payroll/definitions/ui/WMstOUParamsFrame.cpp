#include "payroll/definitions/ui/WMstOUParamsFrame.h"

#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "payroll/definitions/ui/SelectWOrgUnitByTreeDlg.h"
#include "payroll/definitions/ui/WOrgUnitsDD_DM.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "ui/framework/DialogBuild.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TWMstOUParamsFrame, TFrame, CreatableFactory<TWMstOUParamsFrame>(),
                   [](TClassBuilder<TWMstOUParamsFrame>& b) {
                     b.Method("cb_LevelModeChange", &TWMstOUParamsFrame::cb_LevelModeChange);
                   })

namespace {

QString wmoText(const char* s) { return QString::fromUtf8(s); }

}  // namespace

void TWMstOUParamsFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  // Labels on the right of what they name, as the page is read.
  SetBounds(0, 0, 530, 110);
  lbl_OUCode = PlaceControl<TLabel>(this, this, "lbl_OUCode", 350, 12, 170, 20);
  lbl_OUCode->SetCaption(wmoText("گزارش واحد سازمانی - كد"));
  edt_OUCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_OUCode", 190, 10, 150, 24);
  WOrgUnitCodeButton(edt_OUCode, wmoText("انتخاب واحد سازمانی"));
  lbl_LevelMode = PlaceControl<TLabel>(this, this, "lbl_LevelMode", 350, 44, 170, 20);
  lbl_LevelMode->SetCaption(wmoText(" در حركت بين واحدهای سازمانی"));
  cb_LevelMode = PlaceControl<TComboBox>(this, this, "cb_LevelMode", 10, 42, 330, 24);
  cb_LevelMode->SetStyle(csDropDownList);
  cb_LevelMode->Items()->Add(wmoText("فقط واحدهای سازمانی عملياتي (سطح آخر) در نظر گرفته شوند"));
  cb_LevelMode->Items()->Add(wmoText("فقط واحدهای سازمانی يك سطح خاص درنظر گرفته شوند"));
  cb_LevelMode->SetItemIndex(WMstOULeaves);
  cb_LevelMode->OnChange = [this](TObject* s) { cb_LevelModeChange(s); };
  cb_WithEarlierLeaves = PlaceCaptioned<TCheckBox>(this, this, "cb_WithEarlierLeaves",
                                                   "به علاوه واحدهای سازمانی عملياتي سطوح قبل", 10, 74, 330);
  cb_LevelModeChange(cb_LevelMode);
}

void TWMstOUParamsFrame::cb_LevelModeChange(TObject*) {
  cb_WithEarlierLeaves->SetEnabled(cb_LevelMode->ItemIndex() == WMstOUByLevel);
}

void TWMstOUParamsFrame::SetParams(const TWMstOUParams& p) {
  cb_LevelMode->SetItemIndex(p.ByLevel ? WMstOUByLevel : WMstOULeaves);
  cb_WithEarlierLeaves->SetChecked(p.WithEarlierLeaves);
  edt_OUCode->SetCode(p.OUCodeFrom);
  // What GetParams answers until the code is resolved again.
  key_ = p.MasterKey;
  level_ = p.Level;
  cb_LevelModeChange(cb_LevelMode);
}

void TWMstOUParamsFrame::ResolveCode() {
  QString code = edt_OUCode->GetCode();
  const TWOrgUnitInf inf = TSelectWOrgUnitByTreeDlg::ResolveOrgUnitCode(WOUModeAny, code);
  edt_OUCode->SetCode(code);
  key_ = inf.Key;
  level_ = inf.Level;
  if (cb_LevelMode->ItemIndex() != WMstOUByLevel && inf.ChildDigitCount != 0) {
    if (ShowMessageDlg(FormatV(wmoText(SWOUNotOperationalAsk), inf.Code, inf.Name), mtConfirmation,
                       MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
      Abort();
    cb_LevelMode->SetItemIndex(WMstOUByLevel);
    cb_LevelModeChange(cb_LevelMode);
  }
}

void TWMstOUParamsFrame::GetParams(TWMstOUParams& p) const {
  p.ByLevel = cb_LevelMode->ItemIndex() == WMstOUByLevel;
  p.Level = std::max(1, level_);
  p.WithEarlierLeaves = cb_WithEarlierLeaves->Checked();
  p.OUCodeFrom = p.OUCodeTo = edt_OUCode->GetCode();
  p.MasterKey = key_;
}
