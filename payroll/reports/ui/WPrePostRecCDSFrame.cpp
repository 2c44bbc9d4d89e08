#include "payroll/reports/ui/WPrePostRecCDSFrame.h"

#include "client/BaseSettings.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "designer/forms/ui/DefDlg.h"
#include "payroll/reports/ui/WFixMainRepCDSFrame.h"
#include "payroll/reports/ui/WMainRecCDSFrame.h"
#include "payroll/reports/ui/WMainRepCDSFrame.h"
#include "payroll/reports/ui/WPayBillCDSFrame.h"
#include "payroll/reports/ui/WRepOpen_p.h"
#include "payroll/reports/ui/WWRRecCDSFrame.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/worksheets/ui/WFormatDefFrame.h"
#include "payroll/worksheets/ui/WKeyBatches.h"
#include "payroll/worksheets/ui/WRecDD_DM.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ToolButtonClick.h"
#include "ui/framework/VivURParams.h"
#include "ui/main/MainForm.h"

VIVUR_DEFINE_CLASS(TWPrePostRecBase, TWBaseRecCDSFrame, nullptr, [](TClassBuilder<TWPrePostRecBase>&) {})
VIVUR_DEFINE_CLASS(TWPrePostRecCDSFrame, TWPrePostRecBase, nullptr, [](TClassBuilder<TWPrePostRecCDSFrame>& b) {
  b.Method("btn_ViewClick", &TWPrePostRecCDSFrame::btn_ViewClick);
})
VIVUR_DEFINE_CLASS(TWPrePostFixRecCDSFrame, TWPrePostRecBase, nullptr, [](TClassBuilder<TWPrePostFixRecCDSFrame>& b) {
  b.Method("btn_ViewClick", &TWPrePostFixRecCDSFrame::btn_ViewClick);
})
VIVUR_DEFINE_CLASS(TWPrePostRecDlg, TReportDlg, nullptr, [](TClassBuilder<TWPrePostRecDlg>&) {})
VIVUR_DEFINE_CLASS(TWPrePostRecPrnTmpl, TWBaseRecPrnTmpl, nullptr, [](TClassBuilder<TWPrePostRecPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TWPrePostFixRecPrnTmpl, TWPrePostRecPrnTmpl, nullptr, [](TClassBuilder<TWPrePostFixRecPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TWPrePostRecPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TWPrePostRecPrnDlg>&) {})

namespace {

QString wpprText(const char* s) { return QString::fromUtf8(s); }
TAccCltApp& wpprApp() { return TVivURParams::App(); }

// The person's own department: he has no salary record of the month yet.
constexpr int kWpprDeptOfFix = 0;

// The report a view is opened from; raises the view's text for another.
TWMainRepCDSFrame* wpprSource(TComponent* c, const char* notMainRep) {
  auto* source = dynamic_cast<TWMainRepCDSFrame*>(c);
  if (!source)
    throw Exception(QString::fromLatin1(notMainRep));
  return source;
}

bool wpprEmpty(TWMainRepCDSFrame* source) { return !source->DynCDS->Active() || source->DynCDS->IsEmpty(); }

// The view shows only its person: no joins, no conditions of its own.
void wpprOnePerson(TDataSetDef* def, const TWBaseRecParams& p) {
  def->WhereClause = QStringLiteral("fi_Key = %1").arg(p.MstFix->MasterKey);
  def->OrderByClause.clear();
}

int wpprColumnSet(int formKind, int facility) {
  TAccCltApp& a = wpprApp();
  a.RequireRight(facility);
  a.RequireRight(WRepPrintFacility);
  return a.Settings ? a.Settings->GetMDDefNum(formKind) : 0;
}

}  // namespace

// ---- the report the views read ----

bool WPrePostLocate(TWMainRepCDSFrame* source, int fixKey) {
  if (!source || fixKey <= 0 || wpprEmpty(source))
    return false;
  if (WCurrentFixKey(*source->DynCDS) == fixKey)
    return true;
  return source->DynCDS->Locate(QStringLiteral("fi_Key"), fixKey);
}

int WPrePostStep(TWMainRepCDSFrame* source, int fixKey, bool forward) {
  auto refuse = [](const char* text) {
    ShowMessageDlg(wpprText(text), mtInformation, MsgBtn(mbOK));
    Abort();
  };
  if (!WPrePostLocate(source, fixKey))
    refuse(SWPrePostLost);
  TDataSet& ds = *source->DynCDS;
  const int at = ds.RecNo();
  if (forward ? at >= ds.RecordCount() : at <= 1)
    refuse(forward ? SWPrePostNoNext : SWPrePostNoPrior);
  ds.SetRecNo(at + (forward ? 1 : -1));
  return WCurrentFixKey(ds);
}

// ---- the parameters ----

TWPrePostRecParams::TWPrePostRecParams()
    : TWBaseRecParams(WRecDD().MakePrePostRecDDMngr(), wrvMain, -1, kWpprDeptOfFix, WPrePostRecFormKind,
                      WPrePostRecImageIndex, 0) {
  DeclareReportVariables(DDMngr->DataDef());
}

void TWPrePostRecParams::DeclareReportVariables(TDataDef* dd) {
  if (dd && !dd->VirtualFields()->FindByContentId(WPrePostRecMonthVar))
    TVivURParams::AddDataDefVirtualField(dd, wpprText("ماه (اطلاعات اصلي حقوق)"), WPrePostRecMonthVar, true, true, 0,
                                         dftWideString, ducFree);
}

void TWPrePostRecParams::ApplyMasterFilter(TDataSetDef*) {}

void TWPrePostRecParams::ApplyDetailFilter(TDataSetDef* def, bool) { wpprOnePerson(def, *this); }

void TWPrePostRecParams::GetReportVariable(int contentId, QVariant& value) {
  if (contentId == WPrePostRecMonthVar)
    value = Month > 0 ? wpprApp().GetWageMonthText(Month) : QString();
  else
    TWBaseRecParams::GetReportVariable(contentId, value);
}

TWPrePostFixRecParams::TWPrePostFixRecParams()
    : TWBaseRecParams(WRecDD().MakeFixRecDDMngr(), wrvFix, -1, kWpprDeptOfFix, WFixRecFormKind,
                      WPrePostFixRecImageIndex, 0) {}

void TWPrePostFixRecParams::ApplyMasterFilter(TDataSetDef*) {}

void TWPrePostFixRecParams::ApplyDetailFilter(TDataSetDef* def, bool) { wpprOnePerson(def, *this); }

// ---- what both views share ----

TWPrePostRecBase::TWPrePostRecBase(int actFlags, const TParamsFactory& makeParams, TWMainRepCDSFrame* source)
    : TWBaseRecCDSFrame(actFlags, makeParams), AMainRepFrame(source) {
  if (AMainRepFrame) {
    AMainRepFrame->FreeNotification(this);
    // In the window tree the view hangs under the report it reads.
    if (AMainRepFrame->Shown)
      ParentFrame = AMainRepFrame;
  }
  DynCDS->AfterOpen = [this](TDataSet* ds) { afterOpen(ds); };
}

TWPrePostRecBase::~TWPrePostRecBase() {
  if (AMainRepFrame)
    AMainRepFrame->RemoveFreeNotification(this);
}

void TWPrePostRecBase::AfterConstruction() {
  TWBaseRecCDSFrame::AfterConstruction();
  // The persons are the report's rows, in its order.
  if (btn_NextPage)
    btn_NextPage->OnClick = [this](TObject*) { StepPrePost(true); };
  if (btn_PrevPage)
    btn_PrevPage->OnClick = [this](TObject*) { StepPrePost(false); };
}

void TWPrePostRecBase::Notification(TComponent* c, TOperation op) {
  TWBaseRecCDSFrame::Notification(c, op);
  if (op == TOperation::opRemove && c == AMainRepFrame) {
    AMainRepFrame = nullptr;
    if (ParentFrame == c)
      ParentFrame = nullptr;
  }
}

int TWPrePostRecBase::FixKey() const { return RecParams()->MstFix->MasterKey; }

void TWPrePostRecBase::StepPrePost(bool forward) {
  RecParams()->MstFix->SetMasterKey(WPrePostStep(AMainRepFrame, FixKey(), forward));
  ApplyParams();
  DynCDS->MarkXMLStale();
  RefreshData(true);
}

void TWPrePostRecBase::RefreshData(bool closeOnFail) {
  if (!DesignInstance && !WPrePostLocate(AMainRepFrame, FixKey())) {
    if (closeOnFail && CanClose())
      Release();
    throw Exception(wpprText(SWPrePostLost));
  }
  TWBaseRecCDSFrame::RefreshData(closeOnFail);
}

void TWPrePostRecBase::WndProc(TMessage& m) {
  if (!WAnswerPersonMessage(m, *DynCDS))
    TWBaseRecCDSFrame::WndProc(m);
}

void TWPrePostRecBase::afterOpen(TDataSet* ds) {
  TWRepCDSFrame::DynCDSAfterOpen(ds);
  TOrvaCDS* lines = GetDetCDS();
  // Located on the person by whoever opened, stepped or refreshed the view.
  if (!lines || !AMainRepFrame || WCurrentFixKey(*AMainRepFrame->DynCDS) != FixKey())
    return;
  BuildLines();
  lines->First();
}

// ---- the salary record ----

TWPrePostRecCDSFrame::TWPrePostRecCDSFrame(TWMainRepCDSFrame* source)
    : TWPrePostRecBase(
          TWRecDD_DM::PrePostRecActFlags(), [] { return std::make_unique<TWPrePostRecParams>(); }, source) {}

void TWPrePostRecCDSFrame::AfterConstruction() {
  TWPrePostRecBase::AfterConstruction();
  SetCaption(wpprText(SWPrePostRecTitle));
  auto view = [this](TObject* s) { btn_ViewClick(s); };
  ViewMenu = Create<TPopupMenu>(this);
  ViewMenu->SetName(QStringLiteral("ViewMenu"));
  auto item = [&](const char* name, const char* caption, const char* shortCut) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(wpprText(caption));
    mi->SetShortCut(TextToShortCut(QString::fromLatin1(shortCut)));
    mi->OnClick = view;
    ViewMenu->Items()->Add(mi);
    return mi;
  };
  mi_ViewFixRec = item("mi_ViewFixRec", "رکورد کامل مشخصات پایه پرسنلی", "Alt+F9");
  mi_ViewWRRec = item("mi_ViewWRRec", "رکورد کامل اطلاعات متغیر ماهانه", "Ctrl+F9");
  mi_PayBill = item("mi_PayBill", "فيش حقوق", "F4");
  mi_WFixMain = item("mi_WFixMain", "گزارش ماهانه حقوق پرسنل", "Ctrl+F5");
  if (btn_View) {
    btn_View->SetVisible(true);
    btn_View->SetHint(wpprText(SWFixRecOfMainHint));
    btn_View->SetStyle(tbsDropDown);
    btn_View->SetDropdownMenu(ViewMenu);
    btn_View->OnClick = view;
  }
}

void TWPrePostRecCDSFrame::BuildLines() {
  // The salary values are the report's calculation of the person's row.
  TWBaseRecProcess::Run(*RecParams(), *AMainRepFrame->DynCDS, *GetDetCDS(), nullptr, AMainRepFrame->MainDSD, true);
}

void TWPrePostRecCDSFrame::btn_ViewClick(TObject* Sender) {
  const int fixKey = WCurrentFixKey(*DynCDS);
  if (fixKey <= 0)
    return;
  const int month = RecParams()->Month;
  if (Sender == mi_ViewWRRec)
    TWWRRecCDSFrame::ShowForFix(fixKey, nullptr, Floating);
  else if (Sender == mi_PayBill)
    TWPayBillCDSFrame::DoRepHot(fixKey, month, AMainRepFrame, true, Floating, nullptr, nullptr, nullptr);
  else if (Sender == mi_WFixMain)
    TWFixMainRepCDSFrame::ShowForFix(fixKey, nullptr, Floating, nullptr);
  else
    TWPrePostFixRecCDSFrame::DoRep(fixKey, Floating, AMainRepFrame);
}

void TWPrePostRecCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  constexpr quint16 kF4 = 115, kF5 = 116, kF9 = 120;
  const unsigned mods = shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt));
  const bool ctrl = mods == (1u << ssCtrl), alt = mods == (1u << ssAlt);
  TMenuItem* item = mods == 0 && key == kF4 ? mi_PayBill
                    : ctrl && key == kF5    ? mi_WFixMain
                    : ctrl && key == kF9    ? mi_ViewWRRec
                    : alt && key == kF9     ? mi_ViewFixRec
                                            : nullptr;
  if (item && ClickBarMenuItem(item, tb_Master, btn_View)) {
    key = 0;
    return;
  }
  TWPrePostRecBase::FrameKeyDown(key, shift);
}

TReportDlg* TWPrePostRecCDSFrame::CreateReportDlg() { return Create<TWPrePostRecDlg>(nullptr); }

TPrnTemplate* TWPrePostRecCDSFrame::CreatePrnTemplate() {
  return TWPrePostRecPrnTmpl::CreateToRun(nullptr, AMainRepFrame);
}

void TWPrePostRecCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TWPrePostRecPrnTmpl*>(tmpl);
  if (!t || !t->RecParams())
    return;
  t->RecParams()->Assign(*RecParams());
  t->PrepareQuery();
}

TZpdPrintDlg* TWPrePostRecCDSFrame::CreatePrnDlg() { return Create<TWPrePostRecPrnDlg>(nullptr); }

TWPrePostRecCDSFrame* TWPrePostRecCDSFrame::DoRep(int fixKey, int month, bool floating, TComponent* mainRepFrame) {
  TWMainRepCDSFrame* source = wpprSource(mainRepFrame, SWPrePostRecNotMainRep);
  if (wpprEmpty(source))
    return nullptr;
  wpprApp().RequireRight(WMainRecFacility);
  if (!WPrePostLocate(source, fixKey))
    throw Exception(wpprText(SWPrePostLost));
  auto* f = Create<TWPrePostRecCDSFrame>(source);
  WPrepareReport<TWPrePostRecCDSFrame>(f, false, [&](TWPrePostRecCDSFrame& r) {
    r.RecParams()->Month = month;
    r.RecParams()->MstFix->SetMasterKey(fixKey);
  });
  return WShowReport(f, floating);
}

// ---- the personnel record ----

TWPrePostFixRecCDSFrame::TWPrePostFixRecCDSFrame(TWMainRepCDSFrame* source)
    : TWPrePostRecBase(
          TWRecDD_DM::FixRecActFlags(), [] { return std::make_unique<TWPrePostFixRecParams>(); }, source) {}

void TWPrePostFixRecCDSFrame::AfterConstruction() {
  TWPrePostRecBase::AfterConstruction();
  SetCaption(wpprText(SWFixRecDlgCaption) + wpprText(" (کنترلي قبل از ثبت)"));
  if (btn_View) {
    btn_View->SetVisible(true);
    btn_View->SetHint(wpprText(SWWRRecOfFixHint));
    btn_View->OnClick = [this](TObject* s) { btn_ViewClick(s); };
  }
}

void TWPrePostFixRecCDSFrame::BuildLines() {
  // The person's own row; the cumulative fields as the calculation of the
  // report's row leaves them.
  TWBaseRecProcess::Run(*RecParams(), *DynCDS, *GetDetCDS(), AMainRepFrame->DynCDS.get(), MainDSD);
}

void TWPrePostFixRecCDSFrame::btn_ViewClick(TObject*) {
  const int fixKey = WCurrentFixKey(*DynCDS);
  if (fixKey > 0)
    TWWRRecCDSFrame::ShowForFix(fixKey, nullptr, Floating);
}

void TWPrePostFixRecCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  constexpr quint16 kF9 = 120;
  const unsigned mods = shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt));
  if (mods == (1u << ssCtrl) && key == kF9) {
    key = 0;
    if (btn_View && btn_View->Visible())
      ClickBarButton(tb_Master, btn_View);
    return;
  }
  TWPrePostRecBase::FrameKeyDown(key, shift);
}

TReportDlg* TWPrePostFixRecCDSFrame::CreateReportDlg() {
  auto* d = Create<TWPrePostRecDlg>(nullptr);
  d->SetFixView();
  return d;
}

TPrnTemplate* TWPrePostFixRecCDSFrame::CreatePrnTemplate() {
  return TWPrePostFixRecPrnTmpl::CreateToRun(nullptr, AMainRepFrame);
}

void TWPrePostFixRecCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TWPrePostFixRecPrnTmpl*>(tmpl);
  if (!t || !t->RecParams())
    return;
  t->RecParams()->Assign(*RecParams());
  t->PrepareQuery();
}

TZpdPrintDlg* TWPrePostFixRecCDSFrame::CreatePrnDlg() {
  auto* d = Create<TWPrePostRecPrnDlg>(nullptr);
  d->SetFixView();
  return d;
}

TWPrePostFixRecCDSFrame* TWPrePostFixRecCDSFrame::DoRep(int fixKey, bool floating, TComponent* mainRepFrame) {
  TWMainRepCDSFrame* source = wpprSource(mainRepFrame, SWPrePostFixRecNotMainRep);
  if (wpprEmpty(source))
    return nullptr;
  wpprApp().RequireRight(WFixRecFacility);
  if (!WPrePostLocate(source, fixKey))
    throw Exception(wpprText(SWPrePostLost));
  auto* f = Create<TWPrePostFixRecCDSFrame>(source);
  WPrepareReport<TWPrePostFixRecCDSFrame>(f, false, [&](TWPrePostFixRecCDSFrame& r) {
    r.RecParams()->Month = source->GetMainRepParams()->Month;
    r.RecParams()->MstFix->SetMasterKey(fixKey);
  });
  return WShowReport(f, floating);
}

// ---- the dialog ----

void TWPrePostRecDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetText(wpprText(SWPrePostRecTitle));
  SetClientWidth(560);
  SetClientHeight(560);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, 548, 500);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  RecParamsFrame = PlaceControl<TWBaseRecParamsFrame>(this, ts_Content, "RecParamsFrame", 4, 4, 520, 420);
  RecParamsFrame->ShowLists(false, true, false);
  lbl_Zfd = PlaceCaptioned<TLabel>(this, ts_Content, "lbl_Zfd", "فرم نمايش", 420, 432, 110);
  cb_Zfd = PlaceControl<TComboBox>(this, ts_Content, "cb_Zfd", 100, 430, 310, 24);
  cb_Zfd->SetStyle(csDropDownList);
  ts_Format = AddPage(this, PageCtrl, "ts_Format", "فرمت");
  FormatDefFrame = FillPage<TWFormatDefFrame>(this, ts_Format, "FormatDefFrame");
  PageCtrl->SetActivePage(ts_Content);
}

void TWPrePostRecDlg::SetFixView() {
  SetText(wpprText(SWPrePostFixRecTitle));
  RecParamsFrame->ShowLists(true, false, false);
  FormKind = WFixRecFormKind;
}

void TWPrePostRecDlg::ParamsToControls(TComponent* reportFrame) {
  TWBaseRecParams& p = *static_cast<TWBaseRecCDSFrame*>(reportFrame)->RecParams();
  RecParamsFrame->SetParams(p);
  FormatDefFrame->SetFormat(&p.Format);
  wpprApp().FillFormDefCombo(FormKind, cb_Zfd, p.ZfdNum);
  lbl_Zfd->SetEnabled(!ReportCreated);
  cb_Zfd->SetEnabled(!ReportCreated);
}

void TWPrePostRecDlg::CheckParams() {
  TReportDlg::CheckParams();
  RecParamsFrame->Validate();
  FormatDefFrame->Validate();
  if (cb_Zfd->Enabled() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    throw Exception(wpprText(SWRecNoDisplayForm));
}

void TWPrePostRecDlg::ControlsToParams(TComponent* reportFrame) {
  TWBaseRecParams& p = *static_cast<TWBaseRecCDSFrame*>(reportFrame)->RecParams();
  RecParamsFrame->GetParams(p);
  FormatDefFrame->GetFormat(&p.Format);
  if (!ReportCreated && cb_Zfd->ItemIndex() >= 0) {
    p.ZfdNum = std::max(0, int(reinterpret_cast<intptr_t>(cb_Zfd->Items()->Objects(cb_Zfd->ItemIndex()))));
    p.DisplayFormNum = p.ZfdNum;
  }
}

// ---- the print ----

TWPrePostRecPrnTmpl::TWPrePostRecPrnTmpl(TComponent* owner, int formKind, int mdDefNum,
                                         const TParamsFactory& makeParams, TWMainRepCDSFrame* source)
    : TWBaseRecPrnTmpl(owner, formKind, mdDefNum, makeParams), AMainRepFrame(source) {
  if (AMainRepFrame)
    AMainRepFrame->FreeNotification(this);
  DynCDS->AfterOpen = [this](TDataSet* ds) {
    // The attached program first: the lines show what it wrote.
    DynCDSAfterOpen(ds);
    TClientDataSet* lines = LinesDataSet();
    if (lines && RecParams() && AMainRepFrame &&
        WCurrentFixKey(*AMainRepFrame->DynCDS) == RecParams()->MstFix->MasterKey)
      BuildLines();
    DynCDS->First();
  };
}

TWPrePostRecPrnTmpl::~TWPrePostRecPrnTmpl() {
  if (AMainRepFrame)
    AMainRepFrame->RemoveFreeNotification(this);
}

void TWPrePostRecPrnTmpl::Notification(TComponent* c, TOperation op) {
  TWBaseRecPrnTmpl::Notification(c, op);
  if (op == TOperation::opRemove && c == AMainRepFrame)
    AMainRepFrame = nullptr;
}

TWPrePostRecPrnTmpl* TWPrePostRecPrnTmpl::CreateToRun(TComponent* owner, TComponent* mainRepFrame) {
  TWMainRepCDSFrame* source = wpprSource(mainRepFrame, SWPrePostRecTmplNotMainRep);
  return Create<TWPrePostRecPrnTmpl>(
      owner, WPrePostRecFormKind, wpprColumnSet(WPrePostRecFormKind, WMainRecFacility),
      [] { return std::make_unique<TWPrePostRecParams>(); }, source);
}

void TWPrePostRecPrnTmpl::CreateParams(TDataDef* dataDef) {
  TAccCltApp& a = wpprApp();
  a.CheckRight(WMainRecFacility);
  a.CheckRight(WRepPrintFacility);
  TWBaseRecPrnTmpl::CreateParams(dataDef);
}

void TWPrePostRecPrnTmpl::BuildLines() {
  TWBaseRecProcess::Run(*RecParams(), *AMainRepFrame->DynCDS, *LinesDataSet(), nullptr, AMainRepFrame->MainDSD, true);
}

TWPrePostFixRecPrnTmpl* TWPrePostFixRecPrnTmpl::CreateToRun(TComponent* owner, TComponent* mainRepFrame) {
  TWMainRepCDSFrame* source = wpprSource(mainRepFrame, SWPrePostFixRecTmplNotMainRep);
  return Create<TWPrePostFixRecPrnTmpl>(
      owner, WFixRecFormKind, wpprColumnSet(WFixRecFormKind, WFixRecFacility),
      [] { return std::make_unique<TWPrePostFixRecParams>(); }, source);
}

void TWPrePostFixRecPrnTmpl::CreateParams(TDataDef* dataDef) {
  TAccCltApp& a = wpprApp();
  a.CheckRight(WFixRecFacility);
  a.CheckRight(WRepPrintFacility);
  TWBaseRecPrnTmpl::CreateParams(dataDef);
}

void TWPrePostFixRecPrnTmpl::BuildLines() {
  TWBaseRecProcess::Run(*RecParams(), *DynCDS, *LinesDataSet(), AMainRepFrame->DynCDS.get(), GetMasterDSD());
}

void TWPrePostRecPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(wpprText("چاپ") + QLatin1Char(' ') + wpprText(SWPrePostRecTitle));
  ts_Fields = AddPage(this, PageCtrl, "ts_Fields", "فیلدها");
  RecParamsFrame = FillPage<TWBaseRecParamsFrame>(this, ts_Fields, "RecParamsFrame");
  RecParamsFrame->ShowLists(false, true, false);
  ts_Format = AddPage(this, PageCtrl, "ts_Format", "فرمت");
  FormatDefFrame = FillPage<TWFormatDefFrame>(this, ts_Format, "FormatDefFrame");
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Fields);
}

void TWPrePostRecPrnDlg::SetFixView() {
  SetText(wpprText("چاپ") + QLatin1Char(' ') + wpprText(SWPrePostFixRecTitle));
  RecParamsFrame->ShowLists(true, false, false);
}

void TWPrePostRecPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  auto* t = dynamic_cast<TWPrePostRecPrnTmpl*>(tpl);
  if (!t || !t->RecParams())
    return;
  RecParamsFrame->SetParams(*t->RecParams());
  FormatDefFrame->SetFormat(&t->RecParams()->Format);
}

void TWPrePostRecPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  RecParamsFrame->Validate();
  FormatDefFrame->Validate();
}

void TWPrePostRecPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TWPrePostRecPrnTmpl*>(tpl);
  if (!t || !t->RecParams())
    return;
  RecParamsFrame->GetParams(*t->RecParams());
  FormatDefFrame->GetFormat(&t->RecParams()->Format);
  t->PrepareQuery();
}

void RegisterWPrePostRecDefKind() {
  TFormDefFrameClass frame;
  frame.Class = &TWPrePostRecCDSFrame::StaticClassInfo();
  frame.Construct = []() -> TBaseCDSFrame* { return new TWPrePostRecCDSFrame(); };
  RegisterWRecDefKind(
      WPrePostRecFormKind, TWRecDD_DM::PrePostRecActFlags(),
      [](int) -> std::unique_ptr<TWDDMngr> { return WRecDD().MakePrePostRecDDMngr(); }, frame,
      [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
        return Create<TWPrePostRecPrnTmpl>(owner, dataDef);
      });
}
