/*
 * Shows one person's salary rows over a range of months as a master and detail report, and prints
 * the same for a selection of persons. TWFixMainRepParams holds the choices, and its
 * PrepareDataSets turns them into joins, conditions, orders and captions on the two dataset
 * definitions. The frame calls it through ApplyParams and the print template through PrepareQuery,
 * the template on its own copy of the parameters. The dialogs move values between controls and
 * parameters. After a change the definitions must be prepared again before the data is read, since
 * the conditions and captions are fixed at that moment.
 */
#include "payroll/reports/ui/WFixMainRepCDSFrame.h"

#include "client/BaseSettings.h"
#include "client/VQParams.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdCheckListBox.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/definitions/ui/WDeptOUParamsFrame.h"
#include "payroll/reports/ui/WMainBPRepCDSFrame.h"
#include "payroll/reports/ui/WMainRecCDSFrame.h"
#include "payroll/reports/ui/WPayBillCDSFrame.h"
#include "payroll/reports/ui/WRepOpen_p.h"
#include "payroll/reports/ui/WWRRecCDSFrame.h"
#include "payroll/runtime/ui/WCltCPUEnv.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WFixHTMLFileMngr.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/screens/ui/WScreensQuery.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/worksheets/ui/WBaseRecViews.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/WFixRecCDSFrame.h"
#include "payroll/worksheets/ui/WKeyBatches.h"
#include "payroll/worksheets/ui/WMMParamsFrames.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/VivURParams.h"
#include "ui/main/MainForm.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TWFixMainRepCDSFrame, TWRepCDSFrame, nullptr, [](TClassBuilder<TWFixMainRepCDSFrame>& b) {
  b.Method("btn_NextPrevClick", &TWFixMainRepCDSFrame::btn_NextPrevClick);
  b.Method("btn_ViewClick", &TWFixMainRepCDSFrame::btn_ViewClick);
  b.Method("btn_DetViewClick", &TWFixMainRepCDSFrame::btn_DetViewClick);
})
VIVUR_DEFINE_CLASS(TWFixMainRepDlg, TReportDlg, nullptr, [](TClassBuilder<TWFixMainRepDlg>&) {})
VIVUR_DEFINE_CLASS(TWFixMainRepPrnTmpl, TWMDTmpl, nullptr, [](TClassBuilder<TWFixMainRepPrnTmpl>& b) {
  b.Method("MasterBndBeforePrint", &TWFixMainRepPrnTmpl::MasterBndBeforePrint);
})
VIVUR_DEFINE_CLASS(TWFixMainRepPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TWFixMainRepPrnDlg>&) {})

namespace {

QString wfmText(const char* s) { return QString::fromUtf8(s); }
TAccCltApp& wfmApp() { return TVivURParams::App(); }

constexpr int kWfmOtherDepts = 1071, kWfmMainFilterKind = 52, kWfmFixFilterKind = 53;

// An id that is already declared is left alone, so a repeated call makes no second variable.
void wfmVariable(TDataDef* dd, int id, const char* caption) {
  if (!dd->VirtualFields()->FindByContentId(id))
    TVivURParams::AddDataDefVirtualField(dd, wfmText(caption), id, true, true, 0, dftWideString, ducFree);
}

// Whether any calculation run lies in the months.
bool wfmLogsIn(int fromMonth, int toMonth) {
  // Both months are included in the range. The answer stays false if no row arrives, and a range
  // with its start after its end counts 0 and is false too.
  bool any = false;
  WFirstFreeRow(QStringLiteral("count(*) as ml_Count from _WMainLog where ml_Month >= ? and ml_Month <= ?"),
                {fromMonth, toMonth}, [&](TOrvaCDS& ds) { any = ds.Fields()[0]->AsInteger() > 0; });
  return any;
}

}  // namespace

// ---- the parameters ----

TWFixMainRepParams::TWFixMainRepParams()
    : TWRepParams(WDataPatDD().MakeFixMainRepDDMngr(), WFixMainRepFormKind, WFixMainRepImageIndex),
      MstFixParams(std::make_unique<TWMstFixParams>(kWfmFixFilterKind, kWfmOtherDepts, 0)),
      BPParams(std::make_unique<TWBPParams>(true)) {
  // The holder owns the two sort definitions and the filter definition, and the destructor frees
  // them through it. They must not be deleted one by one.
  holder_ = Create<TComponent>(nullptr);
  MainSortDef = Create<TSortDef>(holder_);
  FixSortDef = Create<TSortDef>(holder_);
  MainFilterDef = Create<TFilterDef>(holder_);
  MainFilterDef->Kind = kWfmMainFilterKind;
  // The twelve-month block of the last posted month, up to it.
  EndMonth = TWCltCPUEnv::ReadLastPostedMonth();
  // Goes back to the first month of the block of twelve that holds EndMonth. For 31 it is 31 - 30
  // % 12 = 25, for 36 it is 36 - 35 % 12 = 25, and 25 gives itself. Without a posted month the
  // start is 0.
  Month = EndMonth > 0 ? EndMonth - (EndMonth - 1) % 12 : 0;
  DeclareReportVariables(DDMngr->DataDef());
}

TWFixMainRepParams::~TWFixMainRepParams() { holder_->Free(); }

void TWFixMainRepParams::Assign(const TWRepParams& source) {
  const auto* s = dynamic_cast<const TWFixMainRepParams*>(&source);
  // The type is tested before anything is copied, so wrong parameters raise an error and leave
  // this object as it was.
  if (!s)
    throw Exception(QStringLiteral("Sys Error: not monthly salary report parameters in TWFixMainRepParams.Assign!"));
  TWRepParams::Assign(source);
  EndMonth = s->EndMonth;
  HideClearMains = s->HideClearMains;
  ArtStates = s->ArtStates;
  // The contents are copied into this object's own definitions, so two parameter sets share none
  // of them. The captions are not copied here, because PrepareDataSets builds them anew.
  MainSortDef->Assign(s->MainSortDef);
  FixSortDef->Assign(s->FixSortDef);
  MainFilterDef->Assign(s->MainFilterDef);
  MstFixParams->Assign(*s->MstFixParams);
  BPParams->Assign(*s->BPParams);
}

// Writes the parameters into the definitions. For the screen the master is the one person of
// MasterKey; for a print it is the persons the filters select, in their own order. A null detail
// ends the work after the master, and the captions then stay as they were.
void TWFixMainRepParams::PrepareDataSets(TDataSetDef* master, TDataSetDef* detail, bool print) {
  TWDeptOUParams* depts = MstFixParams->DeptOU();
  // 1, 2: the persons' joins and conditions.
  MstFixParams->MarkJoinTables(master);
  // With MasterKey 1234 the screen's condition is "(fi_Key = 1234)", and the print's comes from
  // the person filters. Both are assigned whole and replace the condition of an earlier call.
  if (print)
    MstFixParams->ApplyMasterWhere(master, true);
  else
    master->WhereClause = QStringLiteral("(fi_Key = %1)").arg(MstFixParams->MasterKey);
  // 3: their order.
  if (print) {
    // fi_Num is added to the chosen sort, so that persons who are equal in it, or a print with no
    // sort chosen, still get an order.
    QString order = FixSortDef->AsOrderStr(master, false, true);
    AddOrderByField(order, QStringLiteral("fi_Num"), false);
    master->OrderByClause = order;
  }
  if (!detail)
    return;
  // 4: the salary rows' unit and back-pay data.
  if (depts->HasOUCodes())
    if (TDSDJoinTable* jt = detail->FindJoinTable(QStringLiteral("_WOrgUnits OUMA")))
      jt->AlwaysJoint = true;
  // The back-pay parameters need the payroll type of definition. Another type raises an error
  // here, so the rows are not shown without the back-pay data that was asked for.
  auto* wdetail = dynamic_cast<TWDataSetDef*>(detail);
  if (!wdetail)
    throw Exception(QStringLiteral("Sys Error: no payroll dataset definition (TWFixMainRepParams)."));
  BPParams->ApplyToDataSetDef(Month, EndMonth, wdetail);
  // 5: their conditions.
  QString where = MainFilterDef->AsWhereStr(detail, false);
  // Both ends are included: months 25 to 36 give "mi_Month >= 25" and "mi_Month <= 36".
  TOrvaVQParams::AddAndCondition(where, QStringLiteral("mi_Month >= %1").arg(Month));
  TOrvaVQParams::AddAndCondition(where, QStringLiteral("mi_Month <= %1").arg(EndMonth));
  // When no calculation run lies in the months, the rows are also tied to run key -1. This costs
  // one small query on each preparation.
  if (!wfmLogsIn(Month, EndMonth))
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("mi_MainLogKey in (-1)"));
  // The condition may name the alias OUMA, which is why the join is forced above when unit codes
  // are chosen. Without the join the alias would be unknown to the server.
  depts->AddWhereFor(QStringLiteral("mi_Dept"), QStringLiteral("OUMA.ou_Code"), where);
  BPParams->AddWhere(where);
  if (HideClearMains)
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("mi_IsClear = 0"));
  // ArtStates holds the two check boxes as bits: 1 keeps rows with mi_ArtKey, 2 keeps rows without
  // it. With both (3) or neither (0) no condition is needed.
  if (ArtStates == 1)
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("mi_ArtKey is not null"));
  else if (ArtStates == 2)
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("mi_ArtKey is null"));
  // The text was built from the filter upwards and replaces the old one, so preparing the same
  // definition again does not pile up conditions.
  detail->WhereClause = where;
  // 6: their order.
  QString order = MainSortDef->AsOrderStr(detail, false, true);
  // Within the chosen sort the rows also go by month, which gives the plain report its order in
  // time.
  AddOrderByField(order, QStringLiteral("mi_Month"), false);
  detail->OrderByClause = order;
  // 7: the captions.
  TAccCltApp& a = wfmApp();
  // The captions are made here with the conditions, so the printed texts describe the prepared
  // data and not later edits of the parameters.
  MonthCaption = FormatV(wfmText("از %s تا %s"), a.GetWageMonthText(Month), a.GetWageMonthText(EndMonth));
  MainFilterCaption = MainFilterDef->AsCaptionStr();
  MainSortCaption = MainSortDef->AsCaptionStr(detail);
  FixFilterCaption = MstFixParams->Filter()->AsCaptionStr();
  FixSortCaption = FixSortDef->AsCaptionStr(master);
  MstFixParams->UpdateCaptions();
  BPParams->UpdateCaptions();
}

// The month variable serves as the mark that the definition was already handled. If it is there
// nothing is added, so a variable added to this list later does not reach a definition that
// already has the mark.
void TWFixMainRepParams::DeclareReportVariables(TDataDef* dd) {
  if (!dd || dd->VirtualFields()->FindByContentId(WFixMainRepMonthVar))
    return;
  wfmVariable(dd, WFixMainRepMonthVar, "محدوده ماه");
  // One id answers for a whole group: when 320 is present the back-pay variables are not added
  // again, and 350 does the same for the person parameters. The temporary objects serve only to
  // declare the variables.
  if (!dd->VirtualFields()->FindByContentId(320))
    TWBPParams(true).AddReportVariables(dd);
  if (!dd->VirtualFields()->FindByContentId(350))
    TWMstFixParams(kWfmFixFilterKind, kWfmOtherDepts, 0).AddReportVariables(dd);
  wfmVariable(dd, WFixMainRepMainFilterVar, "شرايط سطرها");
  wfmVariable(dd, WFixMainRepMainSortVar, "ترتيب سطرها");
  wfmVariable(dd, WFixMainRepFixFilterVar, "شرايط پرسنل");
  wfmVariable(dd, WFixMainRepFixSortVar, "ترتيب پرسنل");
}

void TWFixMainRepParams::GetReportVariable(int contentId, QVariant& value) const {
  // The two parts are asked first and this report's own ids last, so a caption set in the switch
  // wins. An id not listed there keeps what the parts gave.
  MstFixParams->GetReportVariable(contentId, value);
  BPParams->GetReportVariable(contentId, value);
  switch (contentId) {
    case WFixMainRepMonthVar: value = MonthCaption; break;
    case WFixMainRepMainFilterVar: value = MainFilterCaption; break;
    case WFixMainRepMainSortVar: value = MainSortCaption; break;
    case WFixMainRepFixFilterVar: value = FixFilterCaption; break;
    case WFixMainRepFixSortVar: value = FixSortCaption; break;
    default: break;
  }
}

// ---- the frame ----

TWFixMainRepCDSFrame::TWFixMainRepCDSFrame()
    : TWRepCDSFrame(TWActivity::FixMainRepActFlags(), [] { return std::make_unique<TWFixMainRepParams>(); }) {}

void TWFixMainRepCDSFrame::AfterConstruction() {
  TWRepCDSFrame::AfterConstruction();
  SetCaption(wfmText(SWFixMainRepCaption));
  // The report is read-only, so the editing buttons are hidden together with the plain record
  // navigation. Null entries stand for buttons this frame does not have and are skipped.
  for (TToolButton* b :
       {btn_Last,      btn_Next,      btn_Prev,        btn_First,        btn_Insert,        btn_Delete,
        btn_GridEdit,  btn_EditByDlg, btn_ClearField,  btn_SaveAndNew,   btn_CancelUpdates, btn_ApplyUpdates,
        btn_LastPage,  btn_FirstPage, btn_DetLast,     btn_DetNext,      btn_DetPrev,       btn_DetFirst,
        btn_DetInsert, btn_DetDelete, btn_DetGridEdit, btn_DetEditByDlg, btn_DetClearField})
    if (b)
      b->SetVisible(false);
  const struct {
    TToolButton* button;
    const char* hint;
  } pages[] = {{btn_NextPage, "گزارش ماهانه پرسنل بعدی"}, {btn_PrevPage, "گزارش ماهانه پرسنل قبلی"}};
  for (const auto& p : pages)
    if (p.button) {
      // The two page buttons are used here to step between persons. They share one handler, which
      // tells them apart by the sender that is passed on.
      p.button->SetVisible(true);
      p.button->SetHint(wfmText(p.hint));
      p.button->OnClick = [this](TObject* s) { btn_NextPrevClick(s); };
    }
  // Makes one menu item owned by the frame and returns it. The returned pointers are kept in
  // members because the click handlers and FrameKeyDown recognise the items by them.
  auto item = [this](TPopupMenu* menu, const char* name, const char* caption, const char* shortCut,
                     std::function<void(TObject*)> click) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(wfmText(caption));
    mi->SetShortCut(TextToShortCut(QString::fromLatin1(shortCut)));
    mi->OnClick = std::move(click);
    menu->Items()->Add(mi);
    return mi;
  };
  // One handler serves a button and its menu items, and the sender decides what opens. A click on
  // the button itself opens the first view: the personnel record for the master, the main salary
  // record for the detail.
  auto view = [this](TObject* s) { btn_ViewClick(s); };
  auto detView = [this](TObject* s) { btn_DetViewClick(s); };
  ViewMenu = Create<TPopupMenu>(this);
  ViewMenu->SetName(QStringLiteral("ViewMenu"));
  mi_ViewFixRec = item(ViewMenu, "mi_ViewFixRec", "رکورد کامل مشخصات پایه پرسنلی", "Alt+F9", view);
  mi_ViewWRRec = item(ViewMenu, "mi_ViewWRRec", "رکورد کامل اطلاعات متغیر ماهانه", "Ctrl+F9", view);
  DetViewMenu = Create<TPopupMenu>(this);
  DetViewMenu->SetName(QStringLiteral("DetViewMenu"));
  mi_ViewMainRec = item(DetViewMenu, "mi_ViewMainRec", "رکورد کامل اطلاعات اصلي حقوق", "F9", detView);
  mi_ViewBPRec = item(DetViewMenu, "mi_ViewBPRec", "رکورد کامل تفاوتهاي معوقه", "Shift+F9", detView);
  mi_MainBPRep = item(DetViewMenu, "mi_MainBPRep", "سوابق معوقه رکورد حقوق", "Shift+F5", detView);
  mi_PayBill = item(DetViewMenu, "mi_PayBill", "فيش حقوق", "F4", detView);
  if (btn_View) {
    btn_View->SetVisible(true);
    btn_View->SetHint(wfmText("رکورد کامل مشخصات پایه پرسنلی (Alt+F9)"));
    btn_View->SetStyle(tbsDropDown);
    btn_View->SetDropdownMenu(ViewMenu);
    btn_View->OnClick = view;
  }
  if (btn_DetView) {
    btn_DetView->SetVisible(true);
    btn_DetView->SetHint(wfmText("رکورد کامل اطلاعات اصلی حقوق (Enter)"));
    btn_DetView->SetStyle(tbsDropDown);
    btn_DetView->SetDropdownMenu(DetViewMenu);
    btn_DetView->OnClick = detView;
  }
}

void TWFixMainRepCDSFrame::DoCreate() {
  TWRepCDSFrame::DoCreate();
  // A double click passes btn_DetView as the sender, because the handler opens nothing for a
  // sender it does not know.
  if (TZfdDBGrid* g = GetDetGrid())
    g->OnDblClick = [this](TObject*) { btn_DetViewClick(btn_DetView); };
  DynCDS->ReadOnly = true;
}

// The value false asks for the screen's form of the master condition, one person by key.
void TWFixMainRepCDSFrame::ApplyParams() { FixMainRepParams()->PrepareDataSets(MainDSD, DetDSD, false); }

void TWFixMainRepCDSFrame::btn_NextPrevClick(TObject* Sender) {
  TWFixMainRepParams* p = FixMainRepParams();
  // Any sender other than btn_NextPage steps back. The end month goes along with the step as its
  // reference month.
  p->MstFixParams->StepMaster(Sender == btn_NextPage, p->EndMonth);
  // The step changes just the master key, so the conditions must be written again. Marking the
  // request stale before the refresh keeps the old person's request from being used again.
  ApplyParams();
  DynCDS->MarkXMLStale();
  RefreshData(true);
}

void TWFixMainRepCDSFrame::btn_ViewClick(TObject* Sender) {
  // Without a current person, as in an empty report, the key is not positive and nothing opens.
  const int fixKey = WCurrentFixKey(*DynCDS);
  if (fixKey <= 0)
    return;
  const TWDeptOUParams* depts = FixMainRepParams()->MstFixParams->DeptOU();
  if (Sender == mi_ViewWRRec)
    TWWRRecCDSFrame::ShowForFix(fixKey, depts, Floating);
  else
    TWFixRecCDSFrame::ShowForFix(fixKey, depts, Floating);
}

void TWFixMainRepCDSFrame::btn_DetViewClick(TObject* Sender) {
  const int fixKey = WCurrentFixKey(*DynCDS);
  TOrvaCDS* rows = GetDetCDS();
  // A closed detail, an absent field and a null month all give month 0, and the click is then
  // ignored. The detail views need both a person and a month.
  TField* monthField = rows && rows->Active() ? rows->FindField(QStringLiteral("mi_Month")) : nullptr;
  const int month = monthField && !monthField->IsNull() ? monthField->AsInteger() : 0;
  if (fixKey <= 0 || month <= 0)
    return;
  // The department and back-pay choices of this report go on to the opened views, so that they can
  // show the person under the same choices.
  TWFixMainRepParams* p = FixMainRepParams();
  TWDeptOUParams* depts = p->MstFixParams->DeptOU();
  if (Sender == mi_ViewBPRec)
    TWBPRecCDSFrame::ShowForFix(fixKey, month, depts, nullptr, p->BPParams.get(), Floating);
  else if (Sender == mi_PayBill)
    TWPayBillCDSFrame::DoRepHot(fixKey, month, Floating, depts, p->BPParams.get(), nullptr);
  else if (Sender == mi_MainBPRep)
    TWMainBPRepCDSFrame::ShowForMain(fixKey, month, Floating, depts, p->BPParams.get(), nullptr);
  else if (Sender == mi_ViewMainRec || Sender == btn_DetView)
    TWMainRecCDSFrame::ShowForFix(fixKey, month, depts, nullptr, Floating);
}

void TWFixMainRepCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  constexpr quint16 kEnter = 13, kF4 = 115, kF5 = 116, kF9 = 120;
  // Keeps the three modifier keys and drops other bits of the shift state. The comparisons are
  // exact, so Ctrl+Shift+F9 is neither Ctrl+F9 nor Shift+F9.
  const unsigned mods = shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt));
  const bool ctrl = mods == (1u << ssCtrl), alt = mods == (1u << ssAlt), sh = mods == (1u << ssShift);
  // The key is cleared only if the button took the click. Otherwise it goes on to the base frame
  // below.
  if (mods == 0 && key == kEnter && ClickBarButton(tb_Detail, btn_DetView)) {
    key = 0;
    return;
  }
  // These keys repeat the shortcuts given to the menu items in AfterConstruction. Change both
  // together, or the menu will show a key that does something else.
  TMenuItem* item = mods == 0 && key == kF4   ? mi_PayBill
                    : mods == 0 && key == kF9 ? mi_ViewMainRec
                    : ctrl && key == kF9      ? mi_ViewWRRec
                    : alt && key == kF9       ? mi_ViewFixRec
                    : sh && key == kF5        ? mi_MainBPRep
                    : sh && key == kF9        ? mi_ViewBPRec
                                              : nullptr;
  // The item is clicked through the bar and button it hangs from: the personnel and monthly
  // records belong to the master bar, the other four to the detail bar.
  const bool onMaster = item == mi_ViewWRRec || item == mi_ViewFixRec;
  if (item && ClickBarMenuItem(item, onMaster ? tb_Master : tb_Detail, onMaster ? btn_View : btn_DetView)) {
    key = 0;
    return;
  }
  TWRepCDSFrame::FrameKeyDown(key, shift);
}

void TWFixMainRepCDSFrame::WndProc(TMessage& m) {
  // Messages that ask for the current person are answered from the dataset first, and the rest go
  // to the base frame.
  if (!WAnswerPersonMessage(m, *DynCDS))
    TWRepCDSFrame::WndProc(m);
}

TWRepPrgRunnerClass TWFixMainRepCDSFrame::PrgRunnerClass() { return &TWRepPrgRunner::New<TWMMRepPrgRunner>; }

void TWFixMainRepCDSFrame::GetWPatReportVariable(int contentId, QVariant& value) {
  FixMainRepParams()->GetReportVariable(contentId, value);
}

TReportDlg* TWFixMainRepCDSFrame::CreateReportDlg() { return Create<TWFixMainRepDlg>(nullptr); }

TPrnTemplate* TWFixMainRepCDSFrame::CreatePrnTemplate() { return Create<TWFixMainRepPrnTmpl>(nullptr); }

void TWFixMainRepCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TWFixMainRepPrnTmpl*>(tmpl);
  if (!t || !t->FixMainRepParams())
    return;
  // The template gets a copy, so edits in the print dialog leave the open report's parameters as
  // they are. PrepareQuery must follow, because copying does not touch the template's definitions.
  t->FixMainRepParams()->Assign(*FixMainRepParams());
  t->PrepareQuery();
}

TZpdPrintDlg* TWFixMainRepCDSFrame::CreatePrnDlg() { return Create<TWFixMainRepPrnDlg>(nullptr); }

TWFixMainRepCDSFrame* TWFixMainRepCDSFrame::ShowFromMenu() {
  wfmApp().RequireRight(WFixMainRepFacility);
  // The active person is read before the frame is made. A key that is not positive leaves the
  // master key as the parameters have it.
  const int fixKey = WActivePersonKey();
  auto* f = Create<TWFixMainRepCDSFrame>();
  // A null result of the preparation means there is no report to show, and null goes back to the
  // caller.
  if (!WPrepareReport<TWFixMainRepCDSFrame>(f, true, [&](TWFixMainRepCDSFrame& r) {
        if (fixKey > 0)
          r.FixMainRepParams()->MstFixParams->SetMasterKey(fixKey);
      }))
    return nullptr;
  return WShowReport(f, false);
}

// Opens the report for a given person from another view. The department and back-pay parameters
// may be null, which keeps the defaults. They are copied, so the caller's objects need not outlive
// the call.
TWFixMainRepCDSFrame* TWFixMainRepCDSFrame::ShowForFix(int fixKey, const TWBPParams* bp, bool floating,
                                                       const TWDeptOUParams* depts) {
  wfmApp().RequireRight(WFixMainRepFacility);
  auto* f = Create<TWFixMainRepCDSFrame>();
  WPrepareReport<TWFixMainRepCDSFrame>(f, false, [&](TWFixMainRepCDSFrame& r) {
    TWFixMainRepParams* p = r.FixMainRepParams();
    p->MstFixParams->SetMasterKey(fixKey);
    if (depts)
      p->MstFixParams->DeptOU()->Assign(*depts);
    if (bp)
      p->BPParams->Assign(*bp);
  });
  return WShowReport(f, floating);
}

// ---- the dialog ----

void TWFixMainRepDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetText(wfmText(SWFixMainRepDlgCaption));
  SetClientWidth(560);
  SetClientHeight(520);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, 548, 460);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  MstFixParamsFrame = PlaceControl<TWMstFixParamsFrame>(this, ts_Content, "MstFixParamsFrame", 4, 8, 520, 36);
  StMonthFrame = PlaceControl<TWMonthFrame>(this, ts_Content, "StMonthFrame", 4, 48, 520, 40);
  StMonthFrame->lbl_Month->SetCaption(wfmText(SWMainRecStMonthCaption));
  EndMonthFrame = PlaceControl<TWEndMonthFrame>(this, ts_Content, "EndMonthFrame", 4, 90, 520, 60);
  pnl_HideClearMains = PlaceControl<TPanel>(this, ts_Content, "pnl_HideClearMains", 4, 154, 520, 80);
  // This check box and the list below it lie on the panel, so their positions count from the
  // panel's corner and not from the page's.
  cb_HideClearMains = PlaceCaptioned<TCheckBox>(this, pnl_HideClearMains, "cb_HideClearMains",
                                                "فقط رکوردهای دارای اطلاعات حقوق بازنمایی شوند", 10, 6, 500);
  clb_HasArtCtrl = PlaceControl<TZfdCheckListBox>(this, pnl_HideClearMains, "clb_HasArtCtrl", 10, 32, 200, 40);
  clb_HasArtCtrl->SetColumns(2);
  // The order of the items carries meaning: the first is bit 1 of ArtStates (mi_ArtKey present),
  // the second bit 2 (absent). Swapping them would turn the condition around.
  for (const char* i : {"سند شده", "سند نشده"})
    clb_HasArtCtrl->Items()->Add(wfmText(i));
  MMBPParamsFrame = PlaceControl<TWMMBPParamsFrame>(this, ts_Content, "MMBPParamsFrame", 4, 238, 520, 90);
  lbl_Zfd = PlaceCaptioned<TLabel>(this, ts_Content, "lbl_Zfd", "فرم نمايش", 420, 338, 110);
  cb_Zfd = PlaceControl<TComboBox>(this, ts_Content, "cb_Zfd", 100, 336, 310, 24);
  cb_Zfd->SetStyle(csDropDownList);
  ts_DeptOU = AddPage(this, PageCtrl, "ts_DeptOU", "بخش و سازمان");
  DeptOUParamsFrame = FillPage<TWDeptOUParamsFrame>(this, ts_DeptOU, "DeptOUParamsFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Order = AddPage(this, PageCtrl, "ts_Order", "ترتيب");
  OrderFrame = FillPage<TSortOrderFrame>(this, ts_Order, "OrderFrame");
  PageCtrl->SetActivePage(ts_Content);
}

void TWFixMainRepDlg::ParamsToControls(TComponent* reportFrame) {
  // The cast is unchecked, so this dialog must be used with a TWFixMainRepCDSFrame alone.
  TWFixMainRepParams& p = *static_cast<TWFixMainRepCDSFrame*>(reportFrame)->FixMainRepParams();
  const int last = TWCltCPUEnv::ReadLastPostedMonth();
  StMonthFrame->Setup(wmrPosted, p.Month, last);
  EndMonthFrame->SetRange(false, wmrPosted, last, p.EndMonth);
  // The person frame takes its month from the start month control, so that control is set up
  // first. The month goes in before the parameters.
  MstFixParamsFrame->SetMonth(StMonthFrame->GetMonth());
  MstFixParamsFrame->SetParams(*p.MstFixParams);
  cb_HideClearMains->SetChecked(p.HideClearMains);
  clb_HasArtCtrl->SetCheckedBits(quint32(p.ArtStates) & 3u);
  MMBPParamsFrame->SetParams(*p.BPParams);
  DeptOUParamsFrame->SetParams(*p.MstFixParams->DeptOU());
  wfmApp().FillFormDefCombo(WFixMainRepFormKind, cb_Zfd, p.ZfdNum);
  // The display form can be chosen only until the report is created. Later the combo is disabled,
  // and CheckParams and ControlsToParams pass over it by testing Enabled.
  lbl_Zfd->SetEnabled(!ReportCreated);
  cb_Zfd->SetEnabled(!ReportCreated);
  TDataSetDef* detail = p.DDMngr->EffDetDSD();
  // The filter and the sort here concern the salary rows only, since the screen shows one person.
  // The print dialog also offers those of the persons.
  FilterFrame->LoadFilterDef(detail, p.MainFilterDef, true);
  OrderFrame->LoadFields(p.MainSortDef, detail, true, true);
}

void TWFixMainRepDlg::CheckParams() {
  TReportDlg::CheckParams();
  MstFixParamsFrame->Validate();
  StMonthFrame->Validate();
  EndMonthFrame->Validate();
  MMBPParamsFrame->Validate();
  DeptOUParamsFrame->Validate();
  TWageVQParams::CheckStatesChecked(clb_HasArtCtrl);
  // An index below 0 means that nothing is selected. Without this test ControlsToParams would
  // silently keep the old form number.
  if (cb_Zfd->Enabled() && cb_Zfd->ItemIndex() < 0)
    throw Exception(wfmText(SWRecNoDisplayForm));
}

void TWFixMainRepDlg::ControlsToParams(TComponent* reportFrame) {
  TWFixMainRepParams& p = *static_cast<TWFixMainRepCDSFrame*>(reportFrame)->FixMainRepParams();
  MstFixParamsFrame->GetParams(*p.MstFixParams);
  p.Month = StMonthFrame->GetMonth();
  // A single month makes both ends equal: start 25 gives the range 25 to 25, whatever the end
  // control still holds.
  p.EndMonth = EndMonthFrame->IsSingleMonth() ? p.Month : EndMonthFrame->GetMonth();
  p.HideClearMains = cb_HideClearMains->Checked();
  p.ArtStates = int(clb_HasArtCtrl->GetCheckedBits() & 3u);
  MMBPParamsFrame->GetParams(*p.BPParams);
  DeptOUParamsFrame->GetParams(*p.MstFixParams->DeptOU());
  // The combo keeps the form number in the item's object pointer, so it is cast back to a number
  // here. A negative one becomes 0.
  if (cb_Zfd->Enabled() && cb_Zfd->ItemIndex() >= 0)
    p.ZfdNum = std::max(0, int(reinterpret_cast<intptr_t>(cb_Zfd->Items()->Objects(cb_Zfd->ItemIndex()))));
  // The sort list is stored against the same detail definition that filled the order frame in
  // ParamsToControls, so its fields are found again.
  p.MainSortDef->SetSortList(OrderFrame->GetSortList(), p.DDMngr->EffDetDSD());
}

// ---- the print ----

namespace {

// Runs while the base arguments of the template's constructor are worked out, so both rights are
// asked for before the template is built. Without settings the column set is 0.
int wfmColumnSet() {
  TAccCltApp& a = wfmApp();
  a.RequireRight(WFixMainRepFacility);
  a.RequireRight(WRepPrintFacility);
  return a.Settings ? a.Settings->GetMDDefNum(WFixMainRepFormKind) : 0;
}

}  // namespace

TWFixMainRepPrnTmpl::TWFixMainRepPrnTmpl(TComponent* owner)
    : TWMDTmpl(owner, WFixMainRepFormKind, wfmColumnSet(), [] { return std::make_unique<TWFixMainRepParams>(); }) {
  // A print can cover many persons, so they are fetched in packets of this size and not in one
  // read.
  DynCDS->PacketRecords = FixesPerPacket;
}

void TWFixMainRepPrnTmpl::CreateParams(TDataDef* dataDef) {
  TAccCltApp& a = wfmApp();
  a.CheckRight(WFixMainRepFacility);
  a.CheckRight(WRepPrintFacility);
  TWMDTmpl::CreateParams(dataDef);
  // New parameters replace those of the base step. DDMngr and the name resolver point into them
  // without owning anything, so they have to be set again right after.
  RepParams = std::make_unique<TWFixMainRepParams>();
  TWDDMngr* m = DDMngr = RepParams->DDMngr.get();
  FindComponentInstance = [m](const QString& name) { return m->ResolveStoredName(name); };
}

void TWFixMainRepPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TWMDTmpl::BindDataDef(dataDef);
  MasterBnd->Desc = wfmText("اطلاعات پرسنل");
  DetailBnd->Desc = wfmText("اطلاعات حقوق");
  // The handler needs the detail rows, so it is set only when the template has a dataset. A
  // template without data shows its master band unconditionally.
  if (DynCDS)
    MasterBnd->BeforePrint = [this](TBRCustomBand* band, bool& print) { MasterBndBeforePrint(band, print); };
  if (!Report)
    return;
  // The definition is looked up when the callback runs, and null is the answer while there is no
  // dataset.
  TWFixHTMLFileMngr::BindReport(Report, [this] { return DynCDS ? DynCDS->GetDataSetDef() : nullptr; });
}

TWRepPrgRunnerClass TWFixMainRepPrnTmpl::PrgRunnerClass() { return &TWRepPrgRunner::New<TWMMRepPrgRunner>; }

int TWFixMainRepPrnTmpl::GetEndMonth() { return FixMainRepParams() ? FixMainRepParams()->EndMonth : 0; }

// The month is only stored. PrepareQuery has to run before the read for it to enter the
// conditions.
void TWFixMainRepPrnTmpl::SetEndMonth(int month) {
  if (FixMainRepParams())
    FixMainRepParams()->EndMonth = month;
}

void TWFixMainRepPrnTmpl::PrepareQuery() {
  TWFixMainRepParams* p = FixMainRepParams();
  if (!DynCDS || !p)
    return;
  TDataSetDef* master = DynCDS->GetDataSetDef();
  // The manager's detail serves as the key to the dataset's own definition of it, and that one is
  // changed. With no detail, null is passed on and only the master is prepared.
  TDataSetDef* detail = DDMngr->EffDetDSD() ? DynCDS->GetDataSetDef(DDMngr->EffDetDSD()) : nullptr;
  p->PrepareDataSets(master, detail, true);
  // The conditions have changed, so a request built earlier must not be sent again at the next
  // open.
  DynCDS->MarkXMLStale();
}

TDataSet* TWFixMainRepPrnTmpl::detailRows() {
  // Each link may be null in a template without data, and the result is then null. The caller
  // treats that as no rows.
  TDataSetDef* detail = DDMngr && DDMngr->EffDetDSD() && DynCDS ? DynCDS->GetDataSetDef(DDMngr->EffDetDSD()) : nullptr;
  return detail ? detail->BoundDataSet() : nullptr;
}

void TWFixMainRepPrnTmpl::PrepareTheReport(bool background) {
  TWMDTmpl::PrepareTheReport(background);
  // The parameters are used without a test, so they must exist before the report is prepared.
  const TWMstFixParams& m = *FixMainRepParams()->MstFixParams;
  DetailBnd->SetPrintIfEmpty(m.PrintEmptyMasters);
  MasterBnd->ForceNewPage = m.NewPagePerMaster;
  // Page numbers start again only when each person also begins a new page. Otherwise the count
  // would restart in the middle of a sheet.
  const bool reset = m.NewPagePerMaster && m.ResetPageNumPerMaster;
  // The whole footer chain gets the same settings. The new page is asked for by the master band,
  // so a break on a footer as well could add another one.
  for (TBRCustomBand* b = DetailFtrBnd; b; b = b->GetChildBand()) {
    b->PageBreak = false;
    b->ZpdResetPageNum = reset;
  }
  // A person left out leaves out his rows of the column set too.
  for (TBRCustomBand* b = MasterBnd->GetChildBand(); b; b = b->GetChildBand()) {
    // The band's earlier handler is copied into the new one, which takes its place. It still runs,
    // but only for a person who is printed.
    auto own = b->BeforePrint;
    b->BeforePrint = [this, own](TBRCustomBand* band, bool& print) {
      print = masterPrinted_;
      if (print && own)
        own(band, print);
    };
  }
}

void TWFixMainRepPrnTmpl::MasterBndBeforePrint(TBRCustomBand*, bool& PrintIt) {
  // When persons without rows are wanted, the value passed in stands. Otherwise a person is
  // printed only if the detail is open and has a row, which requires the detail to stand on this
  // person already.
  if (!FixMainRepParams()->MstFixParams->PrintEmptyMasters) {
    TDataSet* rows = detailRows();
    PrintIt = rows && rows->Active() && !rows->IsEmpty();
  }
  // The child bands read this flag in their own handlers, so the master's handler must run before
  // theirs for each person.
  masterPrinted_ = PrintIt;
}

void TWFixMainRepPrnTmpl::GetWPatReportVariable(int contentId, QVariant& value) {
  if (FixMainRepParams())
    FixMainRepParams()->GetReportVariable(contentId, value);
}

void TWFixMainRepPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(wfmText(SWFixMainRepPrnDlgCaption));
  ts_ContentFrame = AddPage(this, PageCtrl, "ts_ContentFrame", "محتوي");
  MstFixParamsFrame = PlaceControl<TWMstFixParamsPrnFrame>(this, ts_ContentFrame, "MstFixParamsFrame", 4, 4, 500, 120);
  StMonthFrame = PlaceControl<TWMonthFrame>(this, ts_ContentFrame, "StMonthFrame", 4, 128, 500, 40);
  StMonthFrame->lbl_Month->SetCaption(wfmText(SWMainRecStMonthCaption));
  EndMonthFrame = PlaceControl<TWEndMonthFrame>(this, ts_ContentFrame, "EndMonthFrame", 4, 170, 500, 60);
  cb_HideClearMains = PlaceCaptioned<TCheckBox>(this, ts_ContentFrame, "cb_HideClearMains",
                                                "فقط رکوردهای دارای اطلاعات حقوق بازنمایی شوند", 10, 234, 490);
  clb_HasArtCtrl = PlaceControl<TZfdCheckListBox>(this, ts_ContentFrame, "clb_HasArtCtrl", 10, 258, 200, 40);
  clb_HasArtCtrl->SetColumns(2);
  // The same order as in the report dialog is needed, because both store the checks as the same
  // two bits of ArtStates.
  for (const char* i : {"سند شده", "سند نشده"})
    clb_HasArtCtrl->Items()->Add(wfmText(i));
  MMBPParamsFrame = PlaceControl<TWMMBPParamsFrame>(this, ts_ContentFrame, "MMBPParamsFrame", 4, 302, 500, 90);
  ts_DeptOU = AddPage(this, PageCtrl, "ts_DeptOU", "بخش و سازمان");
  DeptOUParamsFrame = FillPage<TWDeptOUParamsFrame>(this, ts_DeptOU, "DeptOUParamsFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  // The filter and order pages each hold an inner page control, one page for the persons and one
  // for the salary rows, since a print selects and sorts both.
  pc_Filter = PlaceControl<TPageControl>(this, ts_Filter, "pc_Filter", 0, 0, 500, 380);
  pc_Filter->SetAlign(alClient);
  FixFilterFrame = FillPage<TFilterCDSFrame>(this, AddPage(this, pc_Filter, "ts_FixFilter", "پرسنل"), "FixFilterFrame");
  MainFilterFrame =
      FillPage<TFilterCDSFrame>(this, AddPage(this, pc_Filter, "ts_MainFilter", "اطلاعات حقوق"), "MainFilterFrame");
  ts_Order = AddPage(this, PageCtrl, "ts_Order", "ترتيب");
  pc_Order = PlaceControl<TPageControl>(this, ts_Order, "pc_Order", 0, 0, 500, 380);
  pc_Order->SetAlign(alClient);
  FixOrderFrame = FillPage<TSortOrderFrame>(this, AddPage(this, pc_Order, "ts_FixOrder", "پرسنل"), "FixOrderFrame");
  MainOrderFrame =
      FillPage<TSortOrderFrame>(this, AddPage(this, pc_Order, "ts_MainOrder", "اطلاعات حقوق"), "MainOrderFrame");
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_ContentFrame);
}

void TWFixMainRepPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  // With another kind of target the controls stay unfilled, and ApplySetup leaves by the same test
  // without storing them.
  auto* t = dynamic_cast<TWFixMainRepPrnTmpl*>(tpl);
  if (!t || !t->FixMainRepParams())
    return;
  TWFixMainRepParams& p = *t->FixMainRepParams();
  const int last = TWCltCPUEnv::ReadLastPostedMonth();
  StMonthFrame->Setup(wmrPosted, p.Month, last);
  EndMonthFrame->SetRange(false, wmrPosted, last, p.EndMonth);
  // The person frame must know its month before it gets the parameters. Here it is the end month,
  // while the report dialog passes the start month.
  MstFixParamsFrame->Month = p.EndMonth;
  MstFixParamsFrame->SetParams(*p.MstFixParams);
  cb_HideClearMains->SetChecked(p.HideClearMains);
  clb_HasArtCtrl->SetCheckedBits(quint32(p.ArtStates) & 3u);
  MMBPParamsFrame->SetParams(*p.BPParams);
  DeptOUParamsFrame->SetParams(*p.MstFixParams->DeptOU());
  TDataSetDef* master = t->DDMngr->MstDSD();
  TDataSetDef* detail = t->DDMngr->EffDetDSD();
  // The persons' filter belongs to MstFixParams and the rows' filter to the report parameters.
  // Each goes with its own definition, because the fields offered come from that definition.
  FixFilterFrame->LoadFilterDef(master, p.MstFixParams->Filter(), true);
  MainFilterFrame->LoadFilterDef(detail, p.MainFilterDef, true);
  FixOrderFrame->LoadFields(p.FixSortDef, master, true, true);
  MainOrderFrame->LoadFields(p.MainSortDef, detail, true, true);
}

void TWFixMainRepPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  MstFixParamsFrame->Validate();
  StMonthFrame->Validate();
  EndMonthFrame->Validate();
  MMBPParamsFrame->Validate();
  DeptOUParamsFrame->Validate();
  TWageVQParams::CheckStatesChecked(clb_HasArtCtrl);
}

void TWFixMainRepPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TWFixMainRepPrnTmpl*>(tpl);
  if (!t || !t->FixMainRepParams())
    return;
  TWFixMainRepParams& p = *t->FixMainRepParams();
  MstFixParamsFrame->GetParams(*p.MstFixParams);
  p.Month = StMonthFrame->GetMonth();
  // A single month takes the start as the end, so start 30 prints the range 30 to 30.
  p.EndMonth = EndMonthFrame->IsSingleMonth() ? p.Month : EndMonthFrame->GetMonth();
  p.HideClearMains = cb_HideClearMains->Checked();
  p.ArtStates = int(clb_HasArtCtrl->GetCheckedBits() & 3u);
  MMBPParamsFrame->GetParams(*p.BPParams);
  DeptOUParamsFrame->GetParams(*p.MstFixParams->DeptOU());
  // Each sort list is stored against the definition that filled its frame in LoadSetup. Exchanging
  // the two would look for the fields in the wrong dataset.
  p.FixSortDef->SetSortList(FixOrderFrame->GetSortList(), t->DDMngr->MstDSD());
  p.MainSortDef->SetSortList(MainOrderFrame->GetSortList(), t->DDMngr->EffDetDSD());
  // This comes last, so that the conditions, orders and captions are built from the values just
  // stored.
  t->PrepareQuery();
}
