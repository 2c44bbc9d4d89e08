/*
 * Shows, steps through and prints one person's monthly variable record, leaving most of the work
 * to the shared record-view base. Both ways of opening check the right, create the frame, set the
 * person through WPrepareReport and then dock or float it. Printing copies the frame's parameters
 * into a template of the matching kind, which then prepares its own query.
 */
#include "payroll/reports/ui/WWRRecCDSFrame.h"

#include "client/BaseSettings.h"
#include "client/ui/AccCltApp.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/reports/ui/WRepOpen_p.h"
#include "payroll/worksheets/ui/WKeyBatches.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/VivURParams.h"
#include "ui/main/MainForm.h"

VIVUR_DEFINE_CLASS(TWWRRecCDSFrame, TWBaseRecCDSFrame, nullptr, [](TClassBuilder<TWWRRecCDSFrame>& b) {
  b.Method("btn_ViewClick", &TWWRRecCDSFrame::btn_ViewClick);
})
VIVUR_DEFINE_CLASS(TWWRRecDlg, TWFixRecDlg, nullptr, [](TClassBuilder<TWWRRecDlg>&) {})
VIVUR_DEFINE_CLASS(TWWRRecPrnTmpl, TWBaseRecPrnTmpl, nullptr, [](TClassBuilder<TWWRRecPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TWWRRecPrnDlg, TWFixRecPrnDlg, nullptr, [](TClassBuilder<TWWRRecPrnDlg>&) {})

namespace {

// The captions and hints are Persian UTF-8 literals, which a Latin-1 conversion would garble.
QString wwrText(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TWWRRecParams::TWWRRecParams()
    : TWBaseRecParams(WRecDD().MakeWRRecDDMngr(), wrvWR, -1, 0, WWRRecFormKind, WWRRecImageIndex, WWRRecFilterKind) {}

// The factory makes the base hold this record's own parameter class; the print template below uses
// the same one, so Assign copies between like objects.
TWWRRecCDSFrame::TWWRRecCDSFrame()
    : TWBaseRecCDSFrame(TWRecDD_DM::WRRecActFlags(), [] { return std::make_unique<TWWRRecParams>(); }) {}

void TWWRRecCDSFrame::AfterConstruction() {
  TWBaseRecCDSFrame::AfterConstruction();
  SetCaption(wwrText(SWWRRecDlgCaption));
  if (btn_View) {
    btn_View->SetVisible(true);
    btn_View->SetHint(wwrText("رکورد کامل مشخصات پایه پرسنلی (Alt+F9)"));
    btn_View->OnClick = [this](TObject* s) { btn_ViewClick(s); };
  }
}

void TWWRRecCDSFrame::btn_ViewClick(TObject*) {
  // Without a current person the key is not above 0 and the click does nothing.
  const int fixKey = WCurrentFixKey(*DynCDS);
  if (fixKey > 0)
    TWFixRecCDSFrame::ShowForFix(fixKey, RecParams()->MstFix->DeptOU(), Floating);
}

void TWWRRecCDSFrame::WndProc(TMessage& m) {
  // The base sees only messages the helper did not answer.
  if (!WAnswerPersonMessage(m, *DynCDS))
    TWBaseRecCDSFrame::WndProc(m);
}

void TWWRRecCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  constexpr quint16 kF9 = 120;
  // Masking drops other state bits, such as mouse buttons, yet the comparison stays exact: Alt+F9
  // matches, Ctrl+Alt+F9 goes to the base.
  const unsigned mods = shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt));
  if (mods == (1u << ssAlt) && key == kF9) {
    key = 0;
    ClickBarButton(tb_Master, btn_View);
    return;
  }
  TWBaseRecCDSFrame::FrameKeyDown(key, shift);
}

TReportDlg* TWWRRecCDSFrame::CreateReportDlg() { return Create<TWWRRecDlg>(nullptr); }

TPrnTemplate* TWWRRecCDSFrame::CreatePrnTemplate() { return Create<TWWRRecPrnTmpl>(nullptr); }

void TWWRRecCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TWWRRecPrnTmpl*>(tmpl);
  if (!t || !t->RecParams())
    return;
  // Copying comes first, because the query is prepared from the template's own parameters.
  t->RecParams()->Assign(*RecParams());
  t->PrepareQuery();
}

TZpdPrintDlg* TWWRRecCDSFrame::CreatePrnDlg() { return Create<TWWRRecPrnDlg>(nullptr); }

TWWRRecCDSFrame* TWWRRecCDSFrame::Prepare(int fixKey, const TWDeptOUParams* depts) {
  // Asked before the frame is created, so a refusal leaves nothing to free.
  TVivURParams::App().RequireRight(WWRRecFacility);
  auto* f = Create<TWWRRecCDSFrame>();
  WPrepareReport<TWWRRecCDSFrame>(f, false, [&](TWWRRecCDSFrame& r) {
    r.RecParams()->MstFix->SetMasterKey(fixKey);
    if (depts)
      r.RecParams()->MstFix->DeptOU()->Assign(*depts);
  });
  // Reached only after a successful read: without the dialog, WPrepareReport frees the frame and
  // throws instead of returning false, so its result needs no test.
  return f;
}

TWWRRecCDSFrame* TWWRRecCDSFrame::ShowForFix(int fixKey, const TWDeptOUParams* depts, bool floating) {
  return WShowReport(Prepare(fixKey, depts), floating);
}

TWWRRecCDSFrame* TWWRRecCDSFrame::ShowFromMenu() {
  TVivURParams::App().RequireRight(WWRRecFacility);
  // Read before the new frame exists, so the answer comes from the window the user was in. With 0
  // the dialog opens with no person proposed.
  const int fixKey = WActivePersonKey();
  auto* f = Create<TWWRRecCDSFrame>();
  if (!WPrepareReport<TWWRRecCDSFrame>(f, true, [&](TWWRRecCDSFrame& r) {
        if (fixKey > 0)
          r.RecParams()->MstFix->SetMasterKey(fixKey);
      }))
    return nullptr;
  return WShowReport(f, false);
}

void TWWRRecDlg::AfterConstruction() {
  TWFixRecDlg::AfterConstruction();
  SetText(wwrText(SWWRRecDlgCaption));
  FormKind = WWRRecFormKind;
  RecParamsFrame->ShowLists(false, false, false);
}

namespace {

// Called among the base constructor's arguments, so both rights are required before any of the
// template is built. Without settings the column set is 0.
int wwrPrintColumnSet() {
  TAccCltApp& a = TVivURParams::App();
  a.RequireRight(WWRRecFacility);
  a.RequireRight(WRepPrintFacility);
  return a.Settings ? a.Settings->GetMDDefNum(WWRRecFormKind) : 0;
}

}  // namespace

TWWRRecPrnTmpl::TWWRRecPrnTmpl(TComponent* owner)
    : TWBaseRecPrnTmpl(owner, WWRRecFormKind, wwrPrintColumnSet(), [] { return std::make_unique<TWWRRecParams>(); }) {}

// The constructor taking a data definition bypasses wwrPrintColumnSet, so the rights are checked
// here as well, ahead of the base's work.
void TWWRRecPrnTmpl::CreateParams(TDataDef* dataDef) {
  TAccCltApp& a = TVivURParams::App();
  a.CheckRight(WWRRecFacility);
  a.CheckRight(WRepPrintFacility);
  TWBaseRecPrnTmpl::CreateParams(dataDef);
}

void TWWRRecPrnDlg::AfterConstruction() {
  TWFixRecPrnDlg::AfterConstruction();
  SetText(wwrText(SWWRRecPrnDlgCaption));
  RecParamsFrame->ShowLists(false, false, false);
}
