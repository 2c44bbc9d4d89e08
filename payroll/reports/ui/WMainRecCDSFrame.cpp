/*
 * Shows and prints the full salary record of one person and month, and in a second family of
 * classes the back-pay difference record. TWMainRecParams turns person, month and filters into the
 * dataset's condition; TWBPRecParams lets it do so first and then adds the back-pay filters.
 * Frames, dialogs and print templates are derived in the same pairs, and the shared dialog code
 * reaches the back-pay part through BPParamsOf and BPParamsFrame, either of which may be null.
 * Stepping changes the parameters, rewrites the definition, marks the XML stale and refreshes, in
 * that order. The last function registers the record views by form kind.
 */
#include "payroll/reports/ui/WMainRecCDSFrame.h"

#include "client/BaseSettings.h"
#include "client/Settings.h"
#include "client/VQParams.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "designer/forms/ui/DefDlg.h"
#include "payroll/definitions/ui/WDeptOUParamsFrame.h"
#include "payroll/reports/ui/WRepOpen_p.h"
#include "payroll/reports/ui/WWRRecCDSFrame.h"
#include "payroll/runtime/ui/WCltCPUEnv.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WMainParamsFrame.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/worksheets/ui/WFixInfCDSFrame.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/WFormatDefFrame.h"
#include "payroll/worksheets/ui/WKeyBatches.h"
#include "payroll/worksheets/ui/WMMParamsFrames.h"
#include "payroll/worksheets/ui/WRecDD_DM.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/VivURParams.h"
#include "ui/main/MainForm.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TWMainRecCDSFrame, TWBaseRecCDSFrame, nullptr, [](TClassBuilder<TWMainRecCDSFrame>& b) {
  b.Method("btn_ViewClick", &TWMainRecCDSFrame::btn_ViewClick);
})
VIVUR_DEFINE_CLASS(TWMainRecDlg, TReportDlg, nullptr, [](TClassBuilder<TWMainRecDlg>&) {})
VIVUR_DEFINE_CLASS(TWMainRecPrnTmpl, TWBaseRecPrnTmpl, nullptr, [](TClassBuilder<TWMainRecPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TWMainRecPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TWMainRecPrnDlg>&) {})

namespace {

QString wmrcText(const char* s) { return QString::fromUtf8(s); }

TAccCltApp& wmrcApp() { return TVivURParams::App(); }

// The salary record's department, else the person's.
constexpr int kWmrcDeptOfMain = 2;

}  // namespace

// ---- the parameters ----

TWMainRecParams::TWMainRecParams()
    : TWMainRecParams(WRecDD().MakeMainRecDDMngr(), wrvMain, WMainRecFormKind, WMainRecImageIndex) {}

// Shared with TWBPRecParams, which passes its own definition, record kind and image. The filter
// kind is fixed here, so both records use the same one.
TWMainRecParams::TWMainRecParams(std::unique_ptr<TWDDMngr> ddMngr, int recKind, int reportKind, int imageIndex)
    : TWBaseRecParams(std::move(ddMngr), recKind, -1, kWmrcDeptOfMain, reportKind, imageIndex, WMainRecFilterKind),
      MainParams(std::make_unique<TWMainParams>(false, true)) {
  // A record shows whatever the later back pay made of it.
  MainParams->HideBPedRecs = false;
}

TWMainRecParams::~TWMainRecParams() = default;

// Any report parameters are accepted as the source. Month range and salary filters are copied when
// the source has them; otherwise this object keeps its own. The filters are copied by content, so
// the two objects do not share them.
void TWMainRecParams::Assign(const TWRepParams& source) {
  TWBaseRecParams::Assign(source);
  if (const auto* s = dynamic_cast<const TWMainRecParams*>(&source)) {
    MainParams->Assign(*s->MainParams);
    EndMonth = s->EndMonth;
  }
}

void TWMainRecParams::ApplyDetailFilter(TDataSetDef* def, bool withOrder) {
  // The screen shows its month; the print the range from it.
  const int last = withOrder ? std::max(Month, EndMonth) : Month;
  // The person's condition is written into the definition first, then read back and extended, and
  // stored again at the end. Conditions added to the definition before this call are not to be
  // relied on.
  MstFix->ApplyMasterWhere(def, true);
  QString where = def->WhereClause;
  // On screen, month 7 gives "mi_Month = 7". A print with EndMonth 9 gives "(mi_Month >= 7) and
  // (mi_Month <= 9)". An EndMonth of 5 is raised to 7 and so ends as the single month again.
  if (last == Month)
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("mi_Month = %1").arg(Month));
  else
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("(mi_Month >= %1) and (mi_Month <= %2)").arg(Month).arg(last));
  MainParams->AddMainLogCond(Month, last, where);
  MainParams->AddArtStateCond(where);
  MainParams->AddWhere(where);
  def->WhereClause = where;
  // The screen keeps whatever order the definition has; the print goes on to set one.
  if (!withOrder)
    return;
  // The chosen person order leads, and the month is appended last, so that records which tie on
  // the order before it come by month.
  QString order = FixOrder->AsOrderStr(def, false, true);
  MstFix->AddOrderBy(order);
  AddOrderByField(order, QStringLiteral("mi_Month"), false);
  def->OrderByClause = order;
}

void TWMainRecParams::UpdateCaptions(TDataSetDef* def) {
  TWBaseRecParams::UpdateCaptions(def);
  MainParams->UpdateCaptions();
}

// The chosen log keys belong to the month being left, so a month step puts "AA" in their place
// instead of carrying them over.
void TWMainRecParams::ResetMonthLogs() { MainParams->MainLogKeys = QStringLiteral("AA"); }

void TWMainRecParams::StepPerson(bool forward) {
  // Only a person with a record of the month has one to show.
  MstFix->StepMasterEx(forward, Month, false, std::max(1, MainParams->HasMainDataMode), QString(),
                       MainParams->MainLogKeys);
}

// ---- the frame ----

TWMainRecCDSFrame::TWMainRecCDSFrame()
    : TWMainRecCDSFrame(TWRecDD_DM::MainRecActFlags(), [] { return std::make_unique<TWMainRecParams>(); }) {}

// Lets a derived frame bring its own action flags and parameter maker; TWBPRecCDSFrame comes in
// this way.
TWMainRecCDSFrame::TWMainRecCDSFrame(int actFlags, const TParamsFactory& makeParams)
    : TWBaseRecCDSFrame(actFlags, makeParams) {}

// Gives the page buttons of the base frame their meaning here, first and last for the month, next
// and previous for the person, and builds the view menu. A button that is null is passed over.
void TWMainRecCDSFrame::AfterConstruction() {
  TWBaseRecCDSFrame::AfterConstruction();
  SetCaption(wmrcText(Title()));
  if (btn_FirstPage) {
    btn_FirstPage->SetVisible(true);
    btn_FirstPage->SetHint(wmrcText(SWPrevMonthRecHint));
    btn_FirstPage->OnClick = [this](TObject*) { StepMonth(false); };
  }
  if (btn_LastPage) {
    btn_LastPage->SetVisible(true);
    btn_LastPage->SetHint(wmrcText(SWNextMonthRecHint));
    btn_LastPage->OnClick = [this](TObject*) { StepMonth(true); };
  }
  // The persons step among those with a record of the month.
  if (btn_NextPage)
    btn_NextPage->OnClick = [this](TObject*) { StepMainFix(true); };
  if (btn_PrevPage)
    btn_PrevPage->OnClick = [this](TObject*) { StepMainFix(false); };
  // The button and the menu items share one handler, which tells them apart by Sender.
  auto view = [this](TObject* s) { btn_ViewClick(s); };
  ViewMenu = Create<TPopupMenu>(this);
  ViewMenu->SetName(QStringLiteral("ViewMenu"));
  // The shown flag is worked out once, while the frame is built. An opener set afterwards does not
  // make the item visible in a frame that already exists.
  auto item = [&](const char* name, const char* caption, const char* shortCut, bool shown) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(wmrcText(caption));
    mi->SetShortCut(TextToShortCut(QString::fromLatin1(shortCut)));
    mi->OnClick = view;
    mi->SetVisible(shown);
    ViewMenu->Items()->Add(mi);
    return mi;
  };
  mi_ViewFixRec = item("mi_ViewFixRec", "رکورد کامل مشخصات پایه پرسنلی", "Alt+F9", true);
  // The views other screens own show once their openers are set.
  mi_ViewWRRec = item("mi_ViewWRRec", "رکورد کامل اطلاعات متغیر ماهانه", "Ctrl+F9", bool(WFixInfLinks::ShowWRRec));
  mi_PayBill = item("mi_PayBill", "فيش حقوق", "F4", bool(WFixInfLinks::ShowPayBill));
  mi_WFixMain = item("mi_WFixMain", "گزارش ماهانه حقوق پرسنل", "Ctrl+F5", bool(WFixInfLinks::ShowFixMain));
  // A click on the button itself is none of the menu items btn_ViewClick tests for, so it opens
  // the base personnel record, as the hint says.
  if (btn_View) {
    btn_View->SetVisible(true);
    btn_View->SetHint(wmrcText(SWFixRecOfMainHint));
    btn_View->SetStyle(tbsDropDown);
    btn_View->SetDropdownMenu(ViewMenu);
    btn_View->OnClick = view;
  }
}

// Moves within month 1 to the last posted one. With 8 as the last posted month, a step forward
// from 8 shows the message, and Abort leaves by a silent exception before Month is touched, so the
// record on screen and the parameters still agree.
void TWMainRecCDSFrame::StepMonth(bool forward) {
  TWMainRecParams* p = MainRecParams();
  if (forward && p->Month >= TWCltCPUEnv::ReadLastPostedMonth()) {
    ShowMessageDlg(wmrcText(SWNoNextMonth), mtInformation, MsgBtn(mbOK));
    Abort();
  }
  if (!forward && p->Month <= 1) {
    ShowMessageDlg(wmrcText(SWNoPriorMonth), mtInformation, MsgBtn(mbOK));
    Abort();
  }
  p->Month += forward ? 1 : -1;
  // The log keys are reset before the condition is rebuilt; otherwise the new month would be
  // searched with the old month's keys.
  p->ResetMonthLogs();
  ApplyParams();
  // The XML has to be dropped after the definition has changed and before the refresh, or the
  // refresh would work from the old condition.
  DynCDS->MarkXMLStale();
  RefreshData(true);
}

// The month stays, so the log keys are kept, unlike in StepMonth.
void TWMainRecCDSFrame::StepMainFix(bool forward) {
  MainRecParams()->StepPerson(forward);
  ApplyParams();
  DynCDS->MarkXMLStale();
  RefreshData(true);
}

// The person comes from the current row, the month from the parameters, which on screen stand for
// one month. Without a person nothing opens.
void TWMainRecCDSFrame::btn_ViewClick(TObject* Sender) {
  const int fixKey = WCurrentFixKey(*DynCDS);
  if (fixKey <= 0)
    return;
  TWMainRecParams* p = MainRecParams();
  const TWDeptOUParams* depts = p->MstFix->DeptOU();
  // An opener may be unset, so it is tested before the call. The parameters are lent to the opened
  // screen as plain pointers and stay owned by this frame.
  auto open = [&](const WFixInfLinks::TMonthScreen& show) {
    if (show)
      show(fixKey, p->Month, depts, p->MainParams.get(), Floating);
  };
  if (Sender == mi_ViewWRRec)
    open(WFixInfLinks::ShowWRRec);
  else if (Sender == mi_PayBill)
    open(WFixInfLinks::ShowPayBill);
  else if (Sender == mi_WFixMain)
    open(WFixInfLinks::ShowFixMain);
  else
    TWFixRecCDSFrame::ShowForFix(fixKey, depts, Floating);
}

// If the person question is answered from the current row, the base class does not see the
// message.
void TWMainRecCDSFrame::WndProc(TMessage& m) {
  if (!WAnswerPersonMessage(m, *DynCDS))
    TWBaseRecCDSFrame::WndProc(m);
}

// The keys of this frame are tried before those of the base class. A menu key is cleared only if
// the click was taken; a refused one goes on to the base class with its value intact.
void TWMainRecCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  constexpr quint16 kUp = 38, kDown = 40, kF4 = 115, kF5 = 116, kF9 = 120;
  // Masking leaves Ctrl, Shift and Alt, and the exact comparison means that Ctrl+Alt+F9 counts as
  // neither Ctrl+F9 nor Alt+F9.
  const unsigned mods = shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt));
  const bool ctrl = mods == (1u << ssCtrl), alt = mods == (1u << ssAlt);
  TToolButton* button = ctrl && key == kUp ? btn_FirstPage : ctrl && key == kDown ? btn_LastPage : nullptr;
  if (button) {
    key = 0;
    ClickBarButton(tb_Master, button);
    return;
  }
  // The same combinations as the shortcuts set in AfterConstruction; both lists have to be kept in
  // step.
  TMenuItem* item = mods == 0 && key == kF4 ? mi_PayBill
                    : ctrl && key == kF5    ? mi_WFixMain
                    : ctrl && key == kF9    ? mi_ViewWRRec
                    : alt && key == kF9     ? mi_ViewFixRec
                                            : nullptr;
  if (item && ClickBarMenuItem(item, tb_Master, btn_View)) {
    key = 0;
    return;
  }
  TWBaseRecCDSFrame::FrameKeyDown(key, shift);
}

TReportDlg* TWMainRecCDSFrame::CreateReportDlg() { return Create<TWMainRecDlg>(nullptr); }

TPrnTemplate* TWMainRecCDSFrame::CreatePrnTemplate() { return Create<TWMainRecPrnTmpl>(nullptr); }

void TWMainRecCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TWMainRecPrnTmpl*>(tmpl);
  if (!t || !t->RecParams())
    return;
  // The print starts as the screen: its one month.
  MainRecParams()->EndMonth = MainRecParams()->Month;
  // The copy comes before PrepareQuery so that the query is prepared with the screen's person,
  // month and filters. From then on changes in the print dialog affect the template's copy and not
  // the screen.
  t->RecParams()->Assign(*RecParams());
  t->PrepareQuery();
}

TZpdPrintDlg* TWMainRecCDSFrame::CreatePrnDlg() { return Create<TWMainRecPrnDlg>(nullptr); }

// Demands the right before the frame is created, so a refusal leaves no half-built frame behind.
TWMainRecCDSFrame* TWMainRecCDSFrame::Prepare(int fixKey, int month, const TWDeptOUParams* depts,
                                              const TWMainParams* main) {
  wmrcApp().RequireRight(WMainRecFacility);
  auto* f = Create<TWMainRecCDSFrame>();
  PrepareFor(f, fixKey, month, depts, main);
  return f;
}

// Fills a frame made by the caller, without the dialog. It checks no right itself: both Prepare
// methods do so beforehand with their own facility. Null depts or main leave the frame's defaults.
void TWMainRecCDSFrame::PrepareFor(TWMainRecCDSFrame* f, int fixKey, int month, const TWDeptOUParams* depts,
                                   const TWMainParams* main) {
  WPrepareReport<TWMainRecCDSFrame>(f, false, [&](TWMainRecCDSFrame& r) {
    TWMainRecParams* p = r.MainRecParams();
    p->Month = p->EndMonth = month;
    p->MstFix->SetMasterKey(fixKey);
    if (depts)
      p->MstFix->DeptOU()->Assign(*depts);
    // Assign takes over the caller's HideBPedRecs as well, so the flag is cleared after the copy;
    // the other way round the record asked for might be filtered out.
    if (main) {
      p->MainParams->Assign(*main);
      p->MainParams->HideBPedRecs = false;
    }
  });
}

TWMainRecCDSFrame* TWMainRecCDSFrame::ShowForFix(int fixKey, int month, const TWDeptOUParams* depts,
                                                 const TWMainParams* main, bool floating) {
  return WShowReport(Prepare(fixKey, month, depts, main), floating);
}

// Null means the user cancelled the dialog.
TWMainRecCDSFrame* TWMainRecCDSFrame::ShowFromMenu() {
  wmrcApp().RequireRight(WMainRecFacility);
  auto* f = Create<TWMainRecCDSFrame>();
  return PrepareFromMenu(f) ? f : nullptr;
}

// Proposes the last posted month and, if the active window has a person, that person. The frame is
// docked after the dialog was accepted; on a cancel the method returns false and does not touch
// the frame again.
bool TWMainRecCDSFrame::PrepareFromMenu(TWMainRecCDSFrame* f) {
  const int fixKey = WActivePersonKey();
  if (!WPrepareReport<TWMainRecCDSFrame>(f, true, [&](TWMainRecCDSFrame& r) {
        TWMainRecParams* p = r.MainRecParams();
        p->Month = p->EndMonth = TWCltCPUEnv::ReadLastPostedMonth();
        if (fixKey > 0)
          p->MstFix->SetMasterKey(fixKey);
      }))
    return false;
  f->Dock();
  return true;
}

// ---- the dialog ----

void TWMainRecDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetText(wmrcText(SWMainRecDlgCaption));
  SetClientWidth(560);
  SetClientHeight(560);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, 548, 500);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  MstFixFrame = PlaceControl<TWMstFixParamsFrame>(this, ts_Content, "MstFixFrame", 4, 8, 520, 36);
  MstFixFrame->lbl_PNum->SetCaption(wmrcText(SWFixRecPNumCaption));
  MonthFrame = PlaceControl<TWMonthFrame>(this, ts_Content, "MonthFrame", 4, 48, 520, 40);
  MonthFrame->lbl_Month->SetCaption(wmrcText(SWMainRecMonthCaption));
  MainParamsFrame = PlaceControl<TWMainParamsFrame>(this, ts_Content, "MainParamsFrame", 4, 92, 520, 118);
  // The display form row starts at 218, just below the salary filters, which end at 92 + 118 =
  // 210. TWBPRecDlg moves this row down to make room for its own frame.
  lbl_Zfd = PlaceCaptioned<TLabel>(this, ts_Content, "lbl_Zfd", "فرم نمايش", 420, 220, 110);
  cb_Zfd = PlaceControl<TComboBox>(this, ts_Content, "cb_Zfd", 100, 218, 310, 24);
  cb_Zfd->SetStyle(csDropDownList);
  ts_Fields = AddPage(this, PageCtrl, "ts_Fields", "فیلدها");
  RecParamsFrame = FillPage<TWBaseRecParamsFrame>(this, ts_Fields, "RecParamsFrame");
  RecParamsFrame->ShowLists(false, true, false);
  ts_Format = AddPage(this, PageCtrl, "ts_Format", "فرمت");
  FormatDefFrame = FillPage<TWFormatDefFrame>(this, ts_Format, "FormatDefFrame");
  ts_Dept = AddPage(this, PageCtrl, "ts_Dept", "بخش");
  DeptOUParamsFrame = FillPage<TWDeptOUParamsFrame>(this, ts_Dept, "DeptOUParamsFrame");
  PageCtrl->SetActivePage(ts_Content);
}

// The cast is unchecked: the caller has to pass a TWMainRecCDSFrame or a frame derived from it.
void TWMainRecDlg::ParamsToControls(TComponent* reportFrame) {
  TWMainRecParams& p = *static_cast<TWMainRecCDSFrame*>(reportFrame)->MainRecParams();
  // The month control is set up first, because the frames below take their month from it and not
  // from the parameters.
  MonthFrame->Setup(wmrPosted, p.Month, TWCltCPUEnv::ReadLastPostedMonth());
  MstFixFrame->SetMonth(MonthFrame->GetMonth());
  MstFixFrame->SetParams(*p.MstFix);
  MainParamsFrame->SetMonth(MonthFrame->GetMonth());
  MainParamsFrame->SetParams(*p.MainParams);
  // BPParamsFrame is made in TWBPRecDlg, and BPParamsOf gives null for a plain salary record, so
  // both are tested.
  if (BPParamsFrame) {
    BPParamsFrame->SetMonth(MonthFrame->GetMonth());
    if (const TWBPParams* bp = BPParamsOf(p))
      BPParamsFrame->SetParams(*bp);
  }
  RecParamsFrame->SetParams(p);
  FormatDefFrame->SetFormat(&p.Format);
  DeptOUParamsFrame->SetParams(*p.MstFix->DeptOU());
  wmrcApp().FillFormDefCombo(FormKind, cb_Zfd, p.ZfdNum);
  // The display form can be chosen until the report is created; from then on the combo is
  // disabled, and CheckParams and ControlsToParams leave it out.
  lbl_Zfd->SetEnabled(!ReportCreated);
  cb_Zfd->SetEnabled(!ReportCreated);
}

void TWMainRecDlg::CheckParams() {
  TReportDlg::CheckParams();
  MstFixFrame->Validate();
  MonthFrame->Validate();
  MainParamsFrame->Validate();
  if (BPParamsFrame)
    BPParamsFrame->Validate();
  RecParamsFrame->Validate();
  FormatDefFrame->Validate();
  DeptOUParamsFrame->Validate();
  // A choice is demanded when the combo is enabled and has something to choose from. An empty list
  // passes, and the form number then stays as it was.
  if (cb_Zfd->Enabled() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    throw Exception(wmrcText(SWRecNoDisplayForm));
}

void TWMainRecDlg::ControlsToParams(TComponent* reportFrame) {
  TWMainRecParams& p = *static_cast<TWMainRecCDSFrame*>(reportFrame)->MainRecParams();
  MstFixFrame->GetParams(*p.MstFix);
  // The dialog asks for one month, so both ends of the range are set to it; a wider range is
  // chosen in the print dialog.
  p.Month = p.EndMonth = MonthFrame->GetMonth();
  MainParamsFrame->GetParams(*p.MainParams);
  if (TWBPParams* bp = BPParamsOf(p); bp && BPParamsFrame)
    BPParamsFrame->GetParams(*bp);
  RecParamsFrame->GetParams(p);
  FormatDefFrame->GetFormat(&p.Format);
  DeptOUParamsFrame->GetParams(*p.MstFix->DeptOU());
  // The form number is stored in the item's object pointer itself, so it is cast back to an
  // integer and the pointer is not followed. A negative number becomes 0.
  if (!ReportCreated && cb_Zfd->ItemIndex() >= 0) {
    p.ZfdNum = std::max(0, int(reinterpret_cast<intptr_t>(cb_Zfd->Items()->Objects(cb_Zfd->ItemIndex()))));
    p.DisplayFormNum = p.ZfdNum;
  }
}

// ---- the print ----

namespace {

// Runs as an argument of the base constructor, so both rights are demanded before the template is
// built. Without settings the column set is 0.
int wmrcPrintColumnSet() {
  TAccCltApp& a = wmrcApp();
  a.RequireRight(WMainRecFacility);
  a.RequireRight(WRepPrintFacility);
  return a.Settings ? a.Settings->GetMDDefNum(WMainRecFormKind) : 0;
}

}  // namespace

TWMainRecPrnTmpl::TWMainRecPrnTmpl(TComponent* owner)
    : TWBaseRecPrnTmpl(owner, WMainRecFormKind, wmrcPrintColumnSet(),
                       [] { return std::make_unique<TWMainRecParams>(); }) {}

// Rights are checked before the base class creates anything. Facility() supplies the right to
// check, while the print right is the same for this whole family.
void TWMainRecPrnTmpl::CreateParams(TDataDef* dataDef) {
  TAccCltApp& a = wmrcApp();
  a.CheckRight(Facility());
  a.CheckRight(WRepPrintFacility);
  TWBaseRecPrnTmpl::CreateParams(dataDef);
}

// Builds its pages in code at fixed positions, after the base dialog has made PageCtrl.
// TWBPRecPrnDlg relies on ts_Content and on the space left below the salary filters.
void TWMainRecPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(wmrcText(SWMainRecPrnDlgCaption));
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  MstFixPrnFrame = PlaceControl<TWMstFixParamsPrnFrame>(this, ts_Content, "MstFixPrnFrame", 4, 4, 500, 120);
  StMonthFrame = PlaceControl<TWMonthFrame>(this, ts_Content, "StMonthFrame", 4, 128, 500, 40);
  StMonthFrame->lbl_Month->SetCaption(wmrcText(SWMainRecStMonthCaption));
  EndMonthFrame = PlaceControl<TWEndMonthFrame>(this, ts_Content, "EndMonthFrame", 4, 170, 500, 60);
  MainParamsFrame = PlaceControl<TWMMMainParamsFrame>(this, ts_Content, "MainParamsFrame", 4, 234, 500, 118);
  ts_Fields = AddPage(this, PageCtrl, "ts_Fields", "فیلدها");
  RecParamsFrame = FillPage<TWBaseRecParamsFrame>(this, ts_Fields, "RecParamsFrame");
  RecParamsFrame->ShowLists(false, true, false);
  ts_Format = AddPage(this, PageCtrl, "ts_Format", "فرمت");
  FormatDefFrame = FillPage<TWFormatDefFrame>(this, ts_Format, "FormatDefFrame");
  ts_DeptOU = AddPage(this, PageCtrl, "ts_DeptOU", "بخش و سازمان");
  DeptOUParamsFrame = FillPage<TWDeptOUParamsFrame>(this, ts_DeptOU, "DeptOUParamsFrame");
  ts_FixFilter = AddPage(this, PageCtrl, "ts_FixFilter", "شرايط");
  FixFilterFrame = FillPage<TFilterCDSFrame>(this, ts_FixFilter, "FixFilterFrame");
  ts_FixOrder = AddPage(this, PageCtrl, "ts_FixOrder", "ترتيب");
  FixOrderFrame = FillPage<TSortOrderFrame>(this, ts_FixOrder, "FixOrderFrame");
  // The print setup page comes from the base dialog and would stand before the pages added here.
  // Page numbers start at 0, so with seven pages it moves to index 6.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

// Loads from the template's parameters, not from the calling frame's; PreparePrnTemplate has
// copied the screen's values there. Another kind of target gets the base part alone.
void TWMainRecPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  auto* t = dynamic_cast<TWMainRecPrnTmpl*>(tpl);
  if (!t || !t->RecParams())
    return;
  TWMainRecParams& p = *t->MainRecParams();
  const int last = TWCltCPUEnv::ReadLastPostedMonth();
  StMonthFrame->Setup(wmrPosted, p.Month, last);
  // The end is kept from lying before the start. Month 8 with EndMonth 5 gives 8 and counts as a
  // single month; month 5 with EndMonth 8 shows a range ending at 8.
  const int end = std::max(p.Month, p.EndMonth);
  EndMonthFrame->SetRange(end == p.Month, wmrPosted, last, end);
  MainParamsFrame->SetParams(*p.MainParams);
  if (const TWBPParams* bp = BPParamsOf(p); bp && BPParamsFrame)
    BPParamsFrame->SetParams(*bp);
  // The frame is told its month before it receives the person parameters, the same order as in
  // TWMainRecDlg::ParamsToControls.
  MstFixPrnFrame->Month = p.Month;
  MstFixPrnFrame->SetParams(*p.MstFix);
  RecParamsFrame->SetParams(p);
  FormatDefFrame->SetFormat(&p.Format);
  DeptOUParamsFrame->SetParams(*p.MstFix->DeptOU());
  // Filter and sort fields are offered from the template's master definition. ApplySetup resolves
  // the chosen sort list against the same one.
  TDataSetDef* master = t->DDMngr->MstDSD();
  FixFilterFrame->LoadFilterDef(master, p.MstFix->Filter(), true);
  FixOrderFrame->LoadFields(p.FixOrder, master, true, true);
}

// Validation reads the controls and writes nothing into the parameters, so a refused value leaves
// the template as it was.
void TWMainRecPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  MstFixPrnFrame->Validate();
  StMonthFrame->Validate();
  EndMonthFrame->Validate();
  MainParamsFrame->Validate();
  if (BPParamsFrame)
    BPParamsFrame->Validate();
  RecParamsFrame->Validate();
  FormatDefFrame->Validate();
  DeptOUParamsFrame->Validate();
}

void TWMainRecPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TWMainRecPrnTmpl*>(tpl);
  if (!t || !t->RecParams())
    return;
  TWMainRecParams& p = *t->MainRecParams();
  MstFixPrnFrame->GetParams(*p.MstFix);
  p.Month = StMonthFrame->GetMonth();
  // With the single-month choice the end follows the start just read, so Month has to be assigned
  // first. An end month before the start is not corrected here; ApplyDetailFilter raises it to
  // Month.
  p.EndMonth = EndMonthFrame->IsSingleMonth() ? p.Month : EndMonthFrame->GetMonth();
  MainParamsFrame->GetParams(*p.MainParams);
  if (TWBPParams* bp = BPParamsOf(p); bp && BPParamsFrame)
    BPParamsFrame->GetParams(*bp);
  DeptOUParamsFrame->GetParams(*p.MstFix->DeptOU());
  RecParamsFrame->GetParams(p);
  FormatDefFrame->GetFormat(&p.Format);
  p.FixOrder->SetSortList(FixOrderFrame->GetSortList(), t->DDMngr->MstDSD());
  // Comes last, since the query is prepared from the parameters written above.
  t->PrepareQuery();
}

// ---- the back-pay difference record ----

VIVUR_DEFINE_CLASS(TWBPRecCDSFrame, TWMainRecCDSFrame, nullptr, [](TClassBuilder<TWBPRecCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TWBPRecDlg, TWMainRecDlg, nullptr, [](TClassBuilder<TWBPRecDlg>&) {})
VIVUR_DEFINE_CLASS(TWBPRecPrnTmpl, TWMainRecPrnTmpl, nullptr, [](TClassBuilder<TWBPRecPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TWBPRecPrnDlg, TWMainRecPrnDlg, nullptr, [](TClassBuilder<TWBPRecPrnDlg>&) {})

TWBPRecParams::TWBPRecParams()
    : TWMainRecParams(WRecDD().MakeBPRecDDMngr(), wrvBP, WBPRecFormKind, WBPRecImageIndex),
      BPParams(std::make_unique<TWBPParams>(true)) {
  // The default comes from the settings if there are any; otherwise TWBPParams keeps its own.
  if (TAccCltApp* a = AccCltApp(); a && a->GetSettings())
    BPParams->BPDataOnly = a->GetSettings()->WHasBPData;
}

TWBPRecParams::~TWBPRecParams() = default;

// Gives the back-pay filters of a difference record and null for other record parameters. This
// lets the salary dialogs handle both records without knowing the derived class. The object stays
// owned by the parameters.
TWBPParams* BPParamsOf(TWBaseRecParams& p) {
  auto* bp = dynamic_cast<TWBPRecParams*>(&p);
  return bp ? bp->BPParams.get() : nullptr;
}

// A plain salary record is a valid source as well: its shared part is copied and the back-pay
// filters here stay as they are.
void TWBPRecParams::Assign(const TWRepParams& source) {
  TWMainRecParams::Assign(source);
  if (const auto* s = dynamic_cast<const TWBPRecParams*>(&source))
    BPParams->Assign(*s->BPParams);
}

// The base method replaces the whole condition, so it has to run first; the back-pay condition
// added before it would be lost.
void TWBPRecParams::ApplyDetailFilter(TDataSetDef* def, bool withOrder) {
  TWMainRecParams::ApplyDetailFilter(def, withOrder);
  QString where = def->WhereClause;
  BPParams->AddWhere(where);
  def->WhereClause = where;
  // The back-pay filters also have to be applied to the definition itself, which takes a
  // TWDataSetDef. Another type raises an exception, so no query runs with half of the filters.
  auto* wdef = dynamic_cast<TWDataSetDef*>(def);
  if (!wdef)
    throw Exception(QStringLiteral("Sys Error: no payroll dataset definition (TWBPRecParams)."));
  // The same range as in the base method: with Month 7 and EndMonth 9 the print passes 7 and 9,
  // the screen 7 and 7.
  BPParams->ApplyToDataSetDef(Month, withOrder ? std::max(Month, EndMonth) : Month, wdef);
}

void TWBPRecParams::UpdateCaptions(TDataSetDef* def) {
  TWMainRecParams::UpdateCaptions(def);
  BPParams->UpdateCaptions();
}

// A month step drops the chosen back-pay runs together with the salary log keys, as both were
// picked for the month being left.
void TWBPRecParams::ResetMonthLogs() {
  TWMainRecParams::ResetMonthLogs();
  BPParams->BPLogKeys = QStringLiteral("AA");
}

// Replaces the base step instead of extending it, since a second call would move two persons on.
// The back-pay flag and the run keys take the places the base method fills with false and an empty
// list.
void TWBPRecParams::StepPerson(bool forward) {
  MstFix->StepMasterEx(forward, Month, BPParams->BPDataOnly, std::max(1, MainParams->HasMainDataMode),
                       BPParams->BPLogKeys, MainParams->MainLogKeys);
}

TWBPRecCDSFrame::TWBPRecCDSFrame()
    : TWMainRecCDSFrame(TWRecDD_DM::BPRecActFlags(), [] { return std::make_unique<TWBPRecParams>(); }) {}

void TWBPRecCDSFrame::DoCreate() {
  TWMainRecCDSFrame::DoCreate();
  // Beside the latest value, the old one and the difference.
  if (!dbg_Lines || dbg_Lines->Columns()->Count() != 5)
    return;
  // Reached when the line grid has exactly five columns, which become seven. A grid with another
  // number of columns, including one already extended, is left alone.
  for (const char* name : {"fr_OData", "fr_DData"}) {
    auto* c = static_cast<TZfdColumn*>(dbg_Lines->Columns()->Add());
    c->SetDesignFieldName(QString::fromLatin1(name));
    c->SetWidth(150);
  }
}

TReportDlg* TWBPRecCDSFrame::CreateReportDlg() { return Create<TWBPRecDlg>(nullptr); }

TPrnTemplate* TWBPRecCDSFrame::CreatePrnTemplate() { return Create<TWBPRecPrnTmpl>(nullptr); }

TZpdPrintDlg* TWBPRecCDSFrame::CreatePrnDlg() { return Create<TWBPRecPrnDlg>(nullptr); }

// Needs the right of the difference record, not that of the salary record, and so does not go
// through the base Prepare.
TWBPRecCDSFrame* TWBPRecCDSFrame::Prepare(int fixKey, int month, const TWDeptOUParams* depts, const TWMainParams* main,
                                          const TWBPParams* bp) {
  wmrcApp().RequireRight(WBPRecFacility);
  auto* f = Create<TWBPRecCDSFrame>();
  // The back-pay filters are set before PrepareFor, so they are in place when the report is
  // prepared. They are copied, so the caller may pass a local object.
  if (bp)
    f->BPRecParams()->BPParams->Assign(*bp);
  PrepareFor(f, fixKey, month, depts, main);
  return f;
}

TWBPRecCDSFrame* TWBPRecCDSFrame::ShowForFix(int fixKey, int month, const TWDeptOUParams* depts,
                                             const TWMainParams* main, const TWBPParams* bp, bool floating) {
  return WShowReport(Prepare(fixKey, month, depts, main, bp), floating);
}

TWBPRecCDSFrame* TWBPRecCDSFrame::ShowFromMenu() {
  wmrcApp().RequireRight(WBPRecFacility);
  auto* f = Create<TWBPRecCDSFrame>();
  return PrepareFromMenu(f) ? f : nullptr;
}

void TWBPRecDlg::AfterConstruction() {
  TWMainRecDlg::AfterConstruction();
  SetText(wmrcText(SWBPRecDlgCaption));
  FormKind = WBPRecFormKind;
  // The new frame takes 214 to 324 on the content page, where the display form row stood, so that
  // row moves to 328. The base construction has to come first, as it makes both the page and the
  // row.
  lbl_Zfd->SetTop(330);
  cb_Zfd->SetTop(328);
  BPParamsFrame = PlaceControl<TWBPParamsFrame>(this, ts_Content, "BPParamsFrame", 4, 214, 520, 110);
  // Called again after the base dialog to switch on the third list too.
  RecParamsFrame->ShowLists(false, true, true);
}

TWBPRecPrnTmpl::TWBPRecPrnTmpl(TComponent* owner)
    : TWMainRecPrnTmpl(
          owner, WBPRecFormKind,
          [] {
            // This lambda is called on the spot to supply the column set, so the rights for the
            // difference record and for printing are demanded before the base constructor runs.
            TAccCltApp& a = wmrcApp();
            a.RequireRight(WBPRecFacility);
            a.RequireRight(WRepPrintFacility);
            return a.Settings ? a.Settings->GetMDDefNum(WBPRecFormKind) : 0;
          }(),
          [] { return std::make_unique<TWBPRecParams>(); }) {}

void TWBPRecPrnDlg::AfterConstruction() {
  TWMainRecPrnDlg::AfterConstruction();
  SetText(wmrcText(SWBPRecPrnDlgCaption));
  // Fits below the salary filters, which end at 234 + 118 = 352. Once this pointer is set, the
  // load, check and apply methods of the base dialog include the back-pay filters.
  BPParamsFrame = PlaceControl<TWMMBPParamsFrame>(this, ts_Content, "BPParamsFrame", 4, 356, 500, 90);
  RecParamsFrame->ShowLists(false, true, true);
}

// ---- registration ----

void RegisterWRecViewDefKinds() {
  // Three record views are registered in the same pattern: a frame class with its maker, the
  // action flags, a maker of the data definition, and a print template built on a given TDataDef.
  // The parts of one call have to belong to the same view, since forms and templates of a kind
  // share its fields.
  TFormDefFrameClass wrRec;
  wrRec.Class = &TWWRRecCDSFrame::StaticClassInfo();
  wrRec.Construct = []() -> TBaseCDSFrame* { return new TWWRRecCDSFrame(); };
  RegisterWRecDefKind(
      WWRRecFormKind, TWRecDD_DM::WRRecActFlags(),
      [](int) -> std::unique_ptr<TWDDMngr> { return WRecDD().MakeWRRecDDMngr(); }, wrRec,
      [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* { return Create<TWWRRecPrnTmpl>(owner, dataDef); });
  TFormDefFrameClass mainRec;
  mainRec.Class = &TWMainRecCDSFrame::StaticClassInfo();
  mainRec.Construct = []() -> TBaseCDSFrame* { return new TWMainRecCDSFrame(); };
  RegisterWRecDefKind(
      WMainRecFormKind, TWRecDD_DM::MainRecActFlags(),
      [](int) -> std::unique_ptr<TWDDMngr> { return WRecDD().MakeMainRecDDMngr(); }, mainRec,
      [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* { return Create<TWMainRecPrnTmpl>(owner, dataDef); });
  // The difference record has its own kind and definition, so its forms and templates are kept
  // apart from those of the salary record, although its classes derive from them.
  TFormDefFrameClass bpRec;
  bpRec.Class = &TWBPRecCDSFrame::StaticClassInfo();
  bpRec.Construct = []() -> TBaseCDSFrame* { return new TWBPRecCDSFrame(); };
  RegisterWRecDefKind(
      WBPRecFormKind, TWRecDD_DM::BPRecActFlags(),
      [](int) -> std::unique_ptr<TWDDMngr> { return WRecDD().MakeBPRecDDMngr(); }, bpRec,
      [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* { return Create<TWBPRecPrnTmpl>(owner, dataDef); });
}
