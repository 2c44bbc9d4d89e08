/*
 * Shows and prints the complete record of one person, the person as master and the record's lines
 * as detail. The ways in check the right, set the person and run PrepareReport; once the dataset
 * is open, DynCDSAfterOpenRec hands the master and the lines to TWBaseRecProcess. Stepping to
 * another person changes the parameters, applies the filters again and refreshes. The screen
 * dialog and the print dialog each load one parameter object into their frames, check the frames
 * and store the values back. The last functions register the form kind and the menu command.
 */
#include "payroll/worksheets/ui/WFixRecCDSFrame.h"

#include "client/BaseSettings.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "designer/forms/ui/DefDlg.h"
#include "payroll/definitions/ui/WDeptOUParamsFrame.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/worksheets/ui/WFixInfCDSFrame.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/WFormatDefFrame.h"
#include "payroll/worksheets/ui/WRecDD_DM.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/VivURParams.h"
#include "ui/main/ClientModule.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"

#include <algorithm>
#include <cstring>

VIVUR_DEFINE_CLASS(TWBaseRecCDSFrame, TWRepCDSFrame, nullptr, [](TClassBuilder<TWBaseRecCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TWFixRecCDSFrame, TWBaseRecCDSFrame, nullptr, [](TClassBuilder<TWFixRecCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TWFixRecDlg, TReportDlg, nullptr, [](TClassBuilder<TWFixRecDlg>&) {})
VIVUR_DEFINE_CLASS(TWFixRecPrnTmpl, TWBaseRecPrnTmpl, nullptr, [](TClassBuilder<TWFixRecPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TWFixRecPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TWFixRecPrnDlg>&) {})

namespace {

QString wfrText(const char* s) { return QString::fromUtf8(s); }

// Turns a missing application object into an exception here, so callers can use the reference
// without a null test of their own.
TAccCltApp& wfrApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the personnel record without an application object"));
  return *a;
}

}  // namespace

TWBaseRecCDSFrame::TWBaseRecCDSFrame(int actFlags, const TParamsFactory& makeParams)
    : TWRepCDSFrame(actFlags, makeParams) {
  // Takes over the dataset's AfterOpen. The base handler still runs, because DynCDSAfterOpenRec
  // calls it first.
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpenRec(ds); };
}

void TWBaseRecCDSFrame::AfterConstruction() {
  TWRepCDSFrame::AfterConstruction();
  // One person at a time: the pages step between persons; the rest of the
  // navigation, the edits and the detail's buttons are not this screen's.
  TToolButton* hidden[] = {btn_Last,          btn_Next,         btn_Prev,         btn_First,      btn_Insert,
                           btn_Delete,        btn_GridEdit,     btn_EditByDlg,    btn_ClearField, btn_SaveAndNew,
                           btn_CancelUpdates, btn_ApplyUpdates, btn_LastPage,     btn_FirstPage,  btn_DetLast,
                           btn_DetNext,       btn_DetPrev,      btn_DetFirst,     btn_DetInsert,  btn_DetDelete,
                           btn_DetGridEdit,   btn_DetEditByDlg, btn_DetClearField};
  // The test for null lets a frame leave out some of these buttons.
  for (TToolButton* b : hidden)
    if (b)
      b->SetVisible(false);
  if (btn_NextPage) {
    btn_NextPage->SetVisible(true);
    btn_NextPage->SetHint(QString::fromUtf8(SWNextFixRecHint));
    btn_NextPage->OnClick = [this](TObject*) { StepFix(true); };
  }
  if (btn_PrevPage) {
    btn_PrevPage->SetVisible(true);
    btn_PrevPage->SetHint(QString::fromUtf8(SWPrevFixRecHint));
    btn_PrevPage->OnClick = [this](TObject*) { StepFix(false); };
  }
}

void TWBaseRecCDSFrame::DoCreate() {
  // Builds the grid only where none is present: not in a design instance, not when dbg_Lines
  // already exists, and not without a detail definition. All of it comes before the base DoCreate,
  // so the controls are already registered with the dataset when that runs.
  if (!DesignInstance && !dbg_Lines && Params->DetailDSD) {
    dbg_Lines = Create<TZfdDBGrid>(this);
    dbg_Lines->SetName(QStringLiteral("dbg_Lines"));
    dbg_Lines->SetParent(this);
    dbg_Lines->SetAlign(alClient);
    dbg_Lines->SetDataSetDef(Params->DetailDSD);
    for (const char* name : {"fr_Num", "fr_Name", "fr_DataType", "fr_NData", "fr_NAuxOName"}) {
      auto* c = static_cast<TZfdColumn*>(dbg_Lines->Columns()->Add());
      c->SetDesignFieldName(QString::fromLatin1(name));
      // The names are plain char pointers, so strcmp is needed to compare their text. The number
      // column gets 60 and the other four 150.
      c->SetWidth(std::strcmp(name, "fr_Num") == 0 ? 60 : 150);
    }
    // Above the lines, whose person they are: his number, surname and name (and the
    // month of a monthly record), read-only.
    if (TDataSetDef* person = DDMngr() ? DDMngr()->MstDSD() : nullptr) {
      pnl_Header = Create<TPanel>(this);
      pnl_Header->SetName(QStringLiteral("pnl_Header"));
      pnl_Header->SetCaption(QString());
      pnl_Header->SetParent(this);
      // Below the frame's own bars, which stand above it.
      pnl_Header->SetTop(Height());
      // Aligned only after Top is set, so that Top decides the panel's place among the controls
      // aligned to the same edge.
      pnl_Header->SetAlign(alTop);
      pnl_Header->SetHeight(32);
      // From the reading edge: the number at the right.
      int right = 8;
      // right is the space already used from the right edge, and a box adds its width plus 8. With
      // all four fields present the boxes lie 8, 96, 264 and 392 from that edge. A field the
      // definition lacks is skipped before right grows, so it leaves no gap.
      for (const auto& [name, width] : {std::pair{"fi_Num", 80}, std::pair{"fi_Surname", 160},
                                        std::pair{"fi_Name", 120}, std::pair{"mi_MonthStr", 120}}) {
        if (!person->FindField(QLatin1String(name)))
          continue;
        auto* e = Create<TZfdDBEdit>(this);
        e->SetName(QStringLiteral("edt_") + QLatin1String(name));
        e->SetParent(pnl_Header);
        e->SetBounds(pnl_Header->ClientWidth() - right - width, 5, width, 21);
        // The position was worked out from the panel's width at this moment; the right anchor
        // keeps the distance to that edge when the panel is resized later.
        e->SetAnchors(AnchorsOf({akTop, akRight}));
        e->SetDataSetDef(person);
        e->SetFieldName(QLatin1String(name));
        e->SetReadOnly(true);
        e->SetTabStop(false);
        right += width + 8;
      }
    }
    // The lines' grid and the header are the frame's own: the dataset binds
    // them as it binds a stored form's.
    DynCDS->RegisterFrame(this);
  }
  TWRepCDSFrame::DoCreate();
}

// The cast is unchecked, so a derived frame must hand its base constructor a factory that makes a
// TWBaseRecParams, as TWFixRecCDSFrame does with TWFixRecParams.
TWBaseRecParams* TWBaseRecCDSFrame::RecParams() const { return static_cast<TWBaseRecParams*>(GetRepParams()); }

void TWBaseRecCDSFrame::ApplyParams() { RecParams()->ApplyFilters(MainDSD, false); }

// The order matters. StepMaster changes the person in the parameters, ApplyParams carries that
// into the filters of the main definition, and only then is the data marked stale and refreshed. A
// refresh before the filters are set would ask for the former person again.
void TWBaseRecCDSFrame::StepFix(bool forward) {
  TWBaseRecParams* p = RecParams();
  p->MstFix->StepMaster(forward, p->Month);
  ApplyParams();
  DynCDS->MarkXMLStale();
  RefreshData(true);
}

// The base handler goes first, then the record's own processing. Without a detail dataset there
// are no lines to work on, and the method ends after the base part.
void TWBaseRecCDSFrame::DynCDSAfterOpenRec(TDataSet* DataSet) {
  TWRepCDSFrame::DynCDSAfterOpen(DataSet);
  TOrvaCDS* lines = GetDetCDS();
  if (!lines)
    return;
  TDataSetDef* second = GetDetailDSD();
  // A second dataset is passed on only when the detail definition differs from the master's;
  // otherwise Run gets null instead of the master's dataset a second time.
  TDataSet* secondDS = second && second != GetMasterDSD() ? second->BoundDataSet() : nullptr;
  TWBaseRecProcess::Run(*RecParams(), *DynCDS, *lines, secondDS, MainDSD);
  // Puts the cursor on the first line, wherever the processing left it.
  lines->First();
}

// ---- the complete personnel record ----

TWFixRecCDSFrame::TWFixRecCDSFrame()
    : TWBaseRecCDSFrame(TWRecDD_DM::FixRecActFlags(), [] { return std::make_unique<TWFixRecParams>(); }) {}

void TWFixRecCDSFrame::AfterConstruction() {
  TWBaseRecCDSFrame::AfterConstruction();
  // The view's own title, not the base screen's placeholder.
  SetCaption(wfrText(SWFixRecDlgCaption));
  if (btn_View) {
    // ShowWRRec is a link that may be unset. The button's visibility is settled here, when the
    // frame is built, and btn_ViewClick tests the link again before calling it.
    btn_View->SetVisible(bool(WFixInfLinks::ShowWRRec));
    btn_View->SetHint(wfrText(SWWRRecOfFixHint));
    btn_View->OnClick = [this](TObject* s) { btn_ViewClick(s); };
  }
}

void TWFixRecCDSFrame::btn_ViewClick(TObject*) {
  // The field is looked up only in an open dataset. A closed dataset, a missing field or a key of
  // 0 or less makes the click do nothing.
  TField* key = DynCDS->Active() ? DynCDS->FindField(QStringLiteral("fi_Key")) : nullptr;
  if (!key || key->AsInteger() <= 0 || !WFixInfLinks::ShowWRRec)
    return;
  WFixInfLinks::ShowWRRec(key->AsInteger(), RecParams()->Month, RecParams()->MstFix->DeptOU(), nullptr, Floating);
}

void TWFixRecCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  constexpr quint16 kF9 = 120;
  // ssCtrl and its like are bit positions, so each is shifted into a mask. Keeping just these
  // three lets the test demand Ctrl alone: Ctrl+F9 matches, while Ctrl+Shift+F9 goes on to the
  // base.
  const unsigned mods = shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt));
  if (mods == (1u << ssCtrl) && key == kF9) {
    // A zero key tells the caller the keystroke is used up. This happens even when the button is
    // hidden, so Ctrl+F9 does not reach the base from here.
    key = 0;
    if (btn_View && btn_View->Visible())
      ClickBarButton(tb_Master, btn_View);
    return;
  }
  TWBaseRecCDSFrame::FrameKeyDown(key, shift);
}

// Answers one of three key questions from the current row. True means the message was one of them,
// even when Result is 0 because the dataset is closed, the field is missing or the value is null.
// False leaves the message untouched, so the caller can pass it on.
bool WAnswerPersonQuery(TMessage& m, TDataSet& ds, const char* personColumn) {
  const char* column = m.Msg == fmPersonKey ? personColumn
                       : m.Msg == fmDetKey  ? "fi_DetKey"
                       : m.Msg == fmICKey   ? "fi_ICKey"
                                            : nullptr;
  if (!column)
    return false;
  TField* f = ds.Active() ? ds.FindField(QString::fromLatin1(column)) : nullptr;
  m.Result = f && !f->IsNull() ? f->AsInteger() : 0;
  return true;
}

// Answers the person question that ShowFromMenu puts to the active frame, so a record opened from
// the menu can start with the person shown here.
void TWFixRecCDSFrame::WndProc(TMessage& m) {
  if (!WAnswerPersonQuery(m, *DynCDS, "fi_Key"))
    TWBaseRecCDSFrame::WndProc(m);
}

// Requires the right before anything is created. The frame passes to the caller only on a normal
// return; on a failure it is freed here and the exception goes on. With null depts the frame keeps
// its own department parameters.
TWFixRecCDSFrame* TWFixRecCDSFrame::Prepare(int fixKey, const TWDeptOUParams* depts) {
  TVivURParams::App().RequireRight(WFixRecFacility);
  auto* f = Create<TWFixRecCDSFrame>();
  try {
    TWBaseRecParams* p = f->RecParams();
    p->MstFix->SetMasterKey(fixKey);
    if (depts)
      p->MstFix->DeptOU()->Assign(*depts);
    // Abort throws, so a refusal also goes through the catch below and frees the frame.
    if (!f->PrepareReport(false))
      Abort();
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

TWFixRecCDSFrame* TWFixRecCDSFrame::ShowForFix(int fixKey, const TWDeptOUParams* depts, bool floating) {
  TWFixRecCDSFrame* f = Prepare(fixKey, depts);
  if (floating)
    f->Float();
  else
    f->Dock();
  return f;
}

TReportDlg* TWFixRecCDSFrame::CreateReportDlg() { return Create<TWFixRecDlg>(nullptr); }

TPrnTemplate* TWFixRecCDSFrame::CreatePrnTemplate() { return Create<TWFixRecPrnTmpl>(nullptr); }

// The screen's parameters are assigned first, so that PrepareQuery works from them. A template of
// another class, or one without parameters, is left alone.
void TWFixRecCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TWFixRecPrnTmpl*>(tmpl);
  if (!t || !t->RecParams())
    return;
  t->RecParams()->Assign(*RecParams());
  t->PrepareQuery();
}

TZpdPrintDlg* TWFixRecCDSFrame::CreatePrnDlg() { return Create<TWFixRecPrnDlg>(nullptr); }

// Starts with the active frame's person if there is one; otherwise the parameters keep the master
// they were made with. Unlike Prepare, it answers a refused report with null and does not abort.
TWFixRecCDSFrame* TWFixRecCDSFrame::ShowFromMenu() {
  TVivURParams::App().RequireRight(WFixRecFacility);
  TParentForm* w = TReportParams::MainWindow;
  // Asked before the new frame is docked, while the active frame is still the one the user was
  // working in.
  const int fixKey = w ? int(w->AskActiveFrameResult(fmPersonKey)) : 0;
  auto* f = Create<TWFixRecCDSFrame>();
  try {
    if (fixKey > 0)
      f->RecParams()->MstFix->SetMasterKey(fixKey);
    if (!f->PrepareReport(true)) {
      f->Free();
      return nullptr;
    }
  } catch (...) {
    f->Free();
    throw;
  }
  f->Dock();
  return f;
}

// ---- the dialog ----

void TWFixRecDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetText(wfrText(SWFixRecDlgCaption));
  SetClientWidth(560);
  SetClientHeight(560);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, 548, 500);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  lbl_Zfd = PlaceCaptioned<TLabel>(this, ts_Content, "lbl_Zfd", "فرم نمايش", 420, 10, 110);
  cb_Zfd = PlaceControl<TComboBox>(this, ts_Content, "cb_Zfd", 100, 8, 310, 24);
  // A drop-down list takes no typed text, so ItemIndex alone tells which form is chosen.
  cb_Zfd->SetStyle(csDropDownList);
  MstFixFrame = PlaceControl<TWMstFixParamsFrame>(this, ts_Content, "MstFixFrame", 4, 40, 520, 36);
  // Replaces the caption the frame gave itself when it was built.
  MstFixFrame->lbl_PNum->SetCaption(wfrText(SWFixRecPNumCaption));
  RecParamsFrame = PlaceControl<TWBaseRecParamsFrame>(this, ts_Content, "RecParamsFrame", 4, 80, 520, 390);
  // The personnel view lists its kinds; main kinds and back pay are the
  // other views'.
  RecParamsFrame->ShowLists(true, false, false);
  ts_Format = AddPage(this, PageCtrl, "ts_Format", "فرمت");
  FormatDefFrame = FillPage<TWFormatDefFrame>(this, ts_Format, "FormatDefFrame");
  ts_Dept = AddPage(this, PageCtrl, "ts_Dept", "بخش");
  DeptOUParamsFrame = FillPage<TWDeptOUParamsFrame>(this, ts_Dept, "DeptOUParamsFrame");
  PageCtrl->SetActivePage(ts_Content);
}

void TWFixRecDlg::ParamsToControls(TComponent* reportFrame) {
  auto* f = static_cast<TWBaseRecCDSFrame*>(reportFrame);
  TWBaseRecParams& p = *f->RecParams();
  // The person frame resolves a typed number for this month, so it has to know the month before
  // its Validate or its chooser runs.
  MstFixFrame->SetMonth(p.Month);
  MstFixFrame->SetParams(*p.MstFix);
  RecParamsFrame->SetParams(p);
  FormatDefFrame->SetFormat(&p.Format);
  DeptOUParamsFrame->SetParams(*p.MstFix->DeptOU());
  wfrApp().FillFormDefCombo(FormKind, cb_Zfd, p.ZfdNum);
  // A frame that has read its stored form keeps it.
  lbl_Zfd->SetEnabled(!ReportCreated);
  cb_Zfd->SetEnabled(!ReportCreated);
}

// The first check that raises or aborts ends the rest. MstFixFrame's check cannot be left out: it
// finds the person's key, which ControlsToParams then stores.
void TWFixRecDlg::CheckParams() {
  TReportDlg::CheckParams();
  MstFixFrame->Validate();
  RecParamsFrame->Validate();
  FormatDefFrame->Validate();
  DeptOUParamsFrame->Validate();
  // Without a form of the kind the record shows in its own grid.
  if (cb_Zfd->Enabled() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    throw Exception(wfrText(SWRecNoDisplayForm));
}

void TWFixRecDlg::ControlsToParams(TComponent* reportFrame) {
  auto* f = static_cast<TWBaseRecCDSFrame*>(reportFrame);
  TWBaseRecParams& p = *f->RecParams();
  MstFixFrame->GetParams(*p.MstFix);
  RecParamsFrame->GetParams(p);
  FormatDefFrame->GetFormat(&p.Format);
  DeptOUParamsFrame->GetParams(*p.MstFix->DeptOU());
  // Once the report is created the choice of form is fixed, and with nothing selected there is no
  // item to read; in both cases the parameters keep their form number.
  if (!ReportCreated && cb_Zfd->ItemIndex() >= 0) {
    // The form number is kept in the item's object pointer itself, hence the cast to an integer.
    // Negative values become 0: 12 stays 12, and -1 gives 0.
    p.ZfdNum = std::max(0, int(reinterpret_cast<intptr_t>(cb_Zfd->Items()->Objects(cb_Zfd->ItemIndex()))));
    p.DisplayFormNum = p.ZfdNum;
  }
}

// ---- the print ----

namespace {

// Called while the base constructor's arguments are worked out, so both rights are required before
// the template's base is built. Without settings the column set is 0.
int wfrPrintColumnSet() {
  TAccCltApp& a = wfrApp();
  a.RequireRight(WFixRecFacility);
  a.RequireRight(WRepPrintFacility);
  return a.Settings ? a.Settings->GetMDDefNum(WFixRecFormKind) : 0;
}

}  // namespace

TWFixRecPrnTmpl::TWFixRecPrnTmpl(TComponent* owner)
    : TWBaseRecPrnTmpl(owner, WFixRecFormKind, wfrPrintColumnSet(), [] { return std::make_unique<TWFixRecParams>(); }) {
}

void TWFixRecPrnTmpl::CreateParams(TDataDef* dataDef) {
  // The spreadsheet's path: the refusal as an error.
  TAccCltApp& a = wfrApp();
  // Both rights are checked before the base makes the parameters, so a refusal stops the work at
  // its start.
  a.CheckRight(WFixRecFacility);
  a.CheckRight(WRepPrintFacility);
  TWBaseRecPrnTmpl::CreateParams(dataDef);
}

void TWFixRecPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(wfrText(SWFixRecPrnDlgCaption));
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  MstFixPrnFrame = PlaceControl<TWMstFixParamsPrnFrame>(this, ts_Content, "MstFixPrnFrame", 4, 4, 500, 120);
  ts_Fields = AddPage(this, PageCtrl, "ts_Fields", "فیلدها");
  RecParamsFrame = FillPage<TWBaseRecParamsFrame>(this, ts_Fields, "RecParamsFrame");
  RecParamsFrame->ShowLists(true, false, false);
  ts_Format = AddPage(this, PageCtrl, "ts_Format", "فرمت");
  FormatDefFrame = FillPage<TWFormatDefFrame>(this, ts_Format, "FormatDefFrame");
  ts_DeptOU = AddPage(this, PageCtrl, "ts_DeptOU", "بخش و سازمان");
  DeptOUParamsFrame = FillPage<TWDeptOUParamsFrame>(this, ts_DeptOU, "DeptOUParamsFrame");
  ts_FixFilter = AddPage(this, PageCtrl, "ts_FixFilter", "شرايط پرسنل");
  FixFilterFrame = FillPage<TFilterCDSFrame>(this, ts_FixFilter, "FixFilterFrame");
  ts_FixOrder = AddPage(this, PageCtrl, "ts_FixOrder", "ترتيب");
  FixOrderFrame = FillPage<TSortOrderFrame>(this, ts_FixOrder, "FixOrderFrame");
  // Moves the setup page, where there is one, behind the pages added above. Page indexes start at
  // 0, so with seven pages it gets index 6.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

// The target comes in as an interface, and only a TWBaseRecPrnTmpl with parameters can fill these
// pages. For another target the base part is all that is loaded.
void TWFixRecPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  auto* t = dynamic_cast<TWBaseRecPrnTmpl*>(tpl);
  if (!t || !t->RecParams())
    return;
  TWBaseRecParams& p = *t->RecParams();
  MstFixPrnFrame->Month = p.Month;
  MstFixPrnFrame->SetParams(*p.MstFix);
  RecParamsFrame->SetParams(p);
  FormatDefFrame->SetFormat(&p.Format);
  DeptOUParamsFrame->SetParams(*p.MstFix->DeptOU());
  // The filter and the order both offer the fields of this master definition; ApplySetup passes
  // the same one when it stores the sort list.
  TDataSetDef* master = t->DDMngr->MstDSD();
  FixFilterFrame->LoadFilterDef(master, p.MstFix->Filter(), true);
  FixOrderFrame->LoadFields(p.FixOrder, master, true, true);
}

// Runs before the values are stored: a page that raises here stops the checks after it.
void TWFixRecPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  MstFixPrnFrame->Validate();
  RecParamsFrame->Validate();
  FormatDefFrame->Validate();
  DeptOUParamsFrame->Validate();
}

// The counterpart of LoadSetup, with the same test of the target. PrepareQuery comes last, because
// the query must be prepared from the parameters written just above it, the sort order included.
void TWFixRecPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TWBaseRecPrnTmpl*>(tpl);
  if (!t || !t->RecParams())
    return;
  TWBaseRecParams& p = *t->RecParams();
  MstFixPrnFrame->GetParams(*p.MstFix);
  RecParamsFrame->GetParams(p);
  FormatDefFrame->GetFormat(&p.Format);
  DeptOUParamsFrame->GetParams(*p.MstFix->DeptOU());
  p.FixOrder->SetSortList(FixOrderFrame->GetSortList(), t->DDMngr->MstDSD());
  t->PrepareQuery();
}

// ---- registration ----

void RegisterWFixRecDefKinds() {
  TFormDefFrameClass frame;
  frame.Class = &TWFixRecCDSFrame::StaticClassInfo();
  frame.Construct = []() -> TBaseCDSFrame* { return new TWFixRecCDSFrame(); };
  // Ties the form kind to its action flags, its data definitions, its frame and its print
  // template. The number handed to the first function is ignored, so this kind gets the same
  // definitions whatever it is.
  RegisterWRecDefKind(
      WFixRecFormKind, TWRecDD_DM::FixRecActFlags(),
      [](int) -> std::unique_ptr<TWDDMngr> { return WRecDD().MakeFixRecDDMngr(); }, frame,
      [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* { return Create<TWFixRecPrnTmpl>(owner, dataDef); });
}

// Describes the module and hands it over. Definitions and Commands are only stored here as
// functions, so nothing is registered by assigning them, and d is moved from at the end and must
// not be used after that.
void RegisterWFixRecScreens() {
  TClientModuleDef d;
  d.Name = QStringLiteral("payroll/worksheets/record");
  d.Requires = {QStringLiteral("payroll/worksheets")};
  // The view's forms, prints and column sets (842).
  d.Definitions = [] { RegisterWFixRecDefKinds(); };

  // The frame ShowFromMenu returns is dropped on purpose: it is already docked, or null after a
  // refusal.
  d.Commands = [](TMainForm*) {
    RegisterMainCommand(QStringLiteral("mi_WFixRec"), [] { TWFixRecCDSFrame::ShowFromMenu(); });
  };
  AddClientModule(std::move(d));
}
