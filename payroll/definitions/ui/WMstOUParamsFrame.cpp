/*
 * Two panels that carry a TWMstOUParams between a report's settings and its controls: one for a
 * report on a single unit, one for a print over a range of unit codes. SetParams fills the
 * controls and then runs the change handlers directly, so that what is enabled agrees with the
 * values shown; GetParams reads the controls back. The single-unit panel also holds a key and a
 * level that are not on screen, so ResolveCode has to run between an edit of the code and
 * GetParams. In the print panel Validate belongs before GetParams, which stores what it finds
 * unchecked.
 */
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
VIVUR_DEFINE_CLASS(TWMstOUParamsPrnFrame, TFrame, CreatableFactory<TWMstOUParamsPrnFrame>(),
                   [](TClassBuilder<TWMstOUParamsPrnFrame>& b) {
                     b.Method("cb_LedgerModeChange", &TWMstOUParamsPrnFrame::cb_LedgerModeChange);
                     b.Method("cb_NewPagePerOUClick", &TWMstOUParamsPrnFrame::cb_NewPagePerOUClick);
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
  // The items stand in the order of the enum, WMstOULeaves 0 and WMstOUByLevel 1, because the item
  // index is compared with these values directly. An item inserted before them would shift the
  // meaning of the choice.
  cb_LevelMode->Items()->Add(wmoText("فقط واحدهای سازمانی عملياتي (سطح آخر) در نظر گرفته شوند"));
  cb_LevelMode->Items()->Add(wmoText("فقط واحدهای سازمانی يك سطح خاص درنظر گرفته شوند"));
  cb_LevelMode->SetItemIndex(WMstOULeaves);
  cb_LevelMode->OnChange = [this](TObject* s) { cb_LevelModeChange(s); };
  cb_WithEarlierLeaves = PlaceCaptioned<TCheckBox>(this, this, "cb_WithEarlierLeaves",
                                                   "به علاوه واحدهای سازمانی عملياتي سطوح قبل", 10, 74, 330);
  // The combo starts on operational units, so this first call disables the check box, which
  // applies to the level mode.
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
  // A local copy, because the lookup may rewrite the code; the box then shows the code of the unit
  // that was found.
  QString code = edt_OUCode->GetCode();
  const TWOrgUnitInf inf = TSelectWOrgUnitByTreeDlg::ResolveOrgUnitCode(WOUModeAny, code);
  edt_OUCode->SetCode(code);
  key_ = inf.Key;
  level_ = inf.Level;
  // A ChildDigitCount other than 0 marks a unit with units below it. Level mode accepts such a
  // unit, so the question comes up for operational units alone. After Yes, GetParams answers
  // ByLevel with the level just found; after No the combo stays as it is and the exception raised
  // by Abort stops the caller's next step.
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
  // The level is at least 1: a kept level of 0 is stored as 1, while 3 stays 3.
  p.Level = std::max(1, level_);
  p.WithEarlierLeaves = cb_WithEarlierLeaves->Checked();
  // One unit is reported, so both ends of the code range get the same code.
  p.OUCodeFrom = p.OUCodeTo = edt_OUCode->GetCode();
  p.MasterKey = key_;
}

// ---- the print's units ----

void TWMstOUParamsPrnFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 530, 200);
  lbl_StOUCode = PlaceCaptioned<TLabel>(this, this, "lbl_StOUCode", " كد واحد سازمانی - از", 390, 12, 130);
  edt_StOUCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_StOUCode", 250, 10, 130, 24);
  lbl_EndOUCode = PlaceCaptioned<TLabel>(this, this, "lbl_EndOUCode", "تا", 210, 12, 30);
  edt_EndOUCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_EndOUCode", 70, 10, 130, 24);
  for (TZfdCodeEdit* e : {edt_StOUCode, edt_EndOUCode})
    WOrgUnitCodeButton(e, wmoText("انتخاب واحد سازمانی"));
  lbl_LedgerMode = PlaceCaptioned<TLabel>(this, this, "lbl_LedgerMode", "درحين چاپ واحدهای سازمانی", 350, 44, 170);
  cb_LedgerMode = PlaceControl<TComboBox>(this, this, "cb_LedgerMode", 10, 42, 330, 24);
  cb_LedgerMode->SetStyle(csDropDownList);
  cb_LedgerMode->Items()->Add(wmoText("فقط واحدهای سازمانی عملياتي (سطح آخر) چاپ شوند"));
  cb_LedgerMode->Items()->Add(wmoText("فقط واحدهای سازمانی يك سطح خاص چاپ شوند"));
  cb_LedgerMode->SetItemIndex(WMstOULeaves);
  cb_LedgerMode->OnChange = [this](TObject* s) { cb_LedgerModeChange(s); };
  lbl_Level = PlaceCaptioned<TLabel>(this, this, "lbl_Level", "چاپ واحدهای سطح ", 430, 76, 90);
  edt_Level = PlaceControl<TEdit>(this, this, "edt_Level", 370, 74, 50, 24);
  cb_WithEarlierLeaves = PlaceCaptioned<TCheckBox>(this, this, "cb_WithEarlierLeaves",
                                                   "به علاوه واحدهای سازمانی عملياتي سطوح قبل", 10, 76, 350);
  cb_NoEmptyMasters =
      PlaceCaptioned<TCheckBox>(this, this, "cb_NoEmptyMasters", "موارد فاقد جزييات چاپ نشوند", 10, 108, 510);
  cb_NewPagePerOU = PlaceCaptioned<TCheckBox>(this, this, "cb_NewPagePerOU",
                                              "هر واحد سازمانی در يك صفحه جداگانه چاپ شود", 10, 134, 510);
  cb_NewPagePerOU->OnClick = [this](TObject* s) { cb_NewPagePerOUClick(s); };
  cb_ResetPageNum = PlaceCaptioned<TCheckBox>(this, this, "cb_ResetPageNum",
                                              "شماره صفحه در هر واحد سازمانی از يك آغاز شود", 30, 160, 490);
  // Nothing has been clicked yet, so both handlers are run once to give the dependent controls
  // their first enabled state.
  cb_LedgerModeChange(cb_LedgerMode);
  cb_NewPagePerOUClick(cb_NewPagePerOU);
}

void TWMstOUParamsPrnFrame::cb_LedgerModeChange(TObject*) {
  const bool byLevel = cb_LedgerMode->ItemIndex() == WMstOUByLevel;
  // The element type is spelled out because the pointers are of different classes, from which a
  // plain braced list could not deduce one.
  for (TControl* c : std::initializer_list<TControl*>{lbl_Level, edt_Level, cb_WithEarlierLeaves})
    c->SetEnabled(byLevel);
}

void TWMstOUParamsPrnFrame::cb_NewPagePerOUClick(TObject*) {
  // Enabled is tested as well as Checked, so that after DisablePaging a later run of this handler
  // cannot enable the page number option again.
  cb_ResetPageNum->SetEnabled(cb_NewPagePerOU->Enabled() && cb_NewPagePerOU->Checked());
}

// The ticks are removed as well as the boxes disabled, since GetParams reads the ticks and not the
// enabled state. SetParams writes the ticks anew, so this has to come after it.
void TWMstOUParamsPrnFrame::DisablePaging() {
  cb_NewPagePerOU->SetChecked(false);
  cb_NewPagePerOU->SetEnabled(false);
  cb_ResetPageNum->SetChecked(false);
  cb_ResetPageNum->SetEnabled(false);
}

// Text that is no number, an empty box included, gives 0, which Validate turns down as below 1; "
// 5 " gives 5.
int TWMstOUParamsPrnFrame::level() const {
  bool ok = false;
  const int n = edt_Level->GetText().trimmed().toInt(&ok);
  return ok ? n : 0;
}

void TWMstOUParamsPrnFrame::SetParams(const TWMstOUParams& p) {
  edt_StOUCode->SetCode(p.OUCodeFrom);
  edt_EndOUCode->SetCode(p.OUCodeTo);
  cb_LedgerMode->SetItemIndex(p.ByLevel ? WMstOUByLevel : WMstOULeaves);
  edt_Level->SetText(QString::number(p.Level));
  cb_WithEarlierLeaves->SetChecked(p.WithEarlierLeaves);
  // The box is worded the other way round from the parameter: PrintEmptyMasters true shows it
  // unticked, and GetParams inverts it back.
  cb_NoEmptyMasters->SetChecked(!p.PrintEmptyMasters);
  cb_NewPagePerOU->SetChecked(p.NewPagePerMaster);
  cb_ResetPageNum->SetChecked(p.ResetPageNumPerMaster);
  cb_LedgerModeChange(cb_LedgerMode);
  cb_NewPagePerOUClick(cb_NewPagePerOU);
}

void TWMstOUParamsPrnFrame::GetParams(TWMstOUParams& p) const {
  p.OUCodeFrom = edt_StOUCode->GetCode();
  p.OUCodeTo = edt_EndOUCode->GetCode();
  p.ByLevel = cb_LedgerMode->ItemIndex() == WMstOUByLevel;
  // Outside level mode the Level already in p is left alone, whatever the disabled box contains.
  if (p.ByLevel)
    p.Level = level();
  p.WithEarlierLeaves = cb_WithEarlierLeaves->Checked();
  p.PrintEmptyMasters = !cb_NoEmptyMasters->Checked();
  p.NewPagePerMaster = cb_NewPagePerOU->Checked();
  // Unticking the new page option only disables the other box, whose tick may remain; that tick
  // counts only together with new pages.
  p.ResetPageNumPerMaster = p.NewPagePerMaster && cb_ResetPageNum->Checked();
}

void TWMstOUParamsPrnFrame::Validate() const {
  if (cb_LedgerMode->ItemIndex() == WMstOUByLevel) {
    const int n = level();
    if (n < 1 || n > WMstOUMaxLevel)
      throw Exception(wmoText(SWOULevelRange));
  }
  const QString from = edt_StOUCode->GetCode(), to = edt_EndOUCode->GetCode();
  // The order is checked only when both ends are filled in, and equal codes pass as a range of
  // one.
  if (!from.isEmpty() && !to.isEmpty() && from > to)
    throw Exception(FormatV(wmoText(SWOUCodeRange), wmoText("واحد سازمانی")));
}
