/*
 * Lists the persons who have no main record for a chosen month and runs the month's salary posting
 * for the rows the user picks. TWPostParams holds the choices and turns them into the list's join,
 * condition and order, while TWPostDlg carries them to and from its controls. TWPostCDSFrame shows
 * the list and starts the run: it asks for a description and a confirmation, creates a
 * TWPostRunner and walks the rows through TWKeyBatches, each batch becoming one runner call. A
 * local guard then brings back the controls and reads the list again, also when a batch throws.
 */
#include "payroll/worksheets/ui/WPostCDSFrame.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/definitions/ui/WDeptOUParamsFrame.h"
#include "payroll/logs/ui/WEditLogDescDlg.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/WFixRecCDSFrame.h"
#include "payroll/worksheets/ui/WKeyBatches.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/VivURParams.h"
#include "ui/framework/WaitForm.h"
#include "ui/main/MainForm.h"

VIVUR_DEFINE_CLASS(TWPostCDSFrame, TWRepCDSFrame, nullptr, [](TClassBuilder<TWPostCDSFrame>& b) {
  b.Method("btn_PostClick", &TWPostCDSFrame::btn_PostClick);
  b.Method("btn_ViewClick", &TWPostCDSFrame::btn_ViewClick);
})
VIVUR_DEFINE_CLASS(TWPostDlg, TReportDlg, CreatableFactory<TWPostDlg>(), [](TClassBuilder<TWPostDlg>&) {})

namespace {

constexpr int kWpsImage = 103;
constexpr int kWpsFilterKind = 46;
// The personnel record's department, the department source of the list.
constexpr int kWpsDeptOfFix = 0;

QString wps(const char* s) { return QString::fromUtf8(s); }

TAccCltApp& wpsApp() { return TVivURParams::App(); }

}  // namespace

// ---- the parameters ----

TWPostParams::TWPostParams() : TWRepParams(WDataPatDD().MakePostDDMngr(), WPostFormKind, kWpsImage) {
  // SortDef and FilterDef are created with holder_ as their owner, so freeing it in the destructor
  // takes them along. FixParams and DeptOUParams are held by unique_ptr and need no owner.
  holder_ = Create<TComponent>(nullptr);
  FixParams = std::make_unique<TWFixParams>();
  DeptOUParams = std::make_unique<TWDeptOUParams>(kWpsDeptOfFix, WPostAllDeptsFacility, false);
  SortDef = Create<TSortDef>(holder_);
  FilterDef = Create<TFilterDef>(holder_);
  FilterDef->Kind = kWpsFilterKind;
  // Replaced before every open by the month's condition.
  DDMngr->MstDSD()->AddJoin(QStringLiteral("_WMainInf"), QStringLiteral("Run time..."), QString(), QString(), true,
                            jkLeftOuter);
  DeclareReportVariables(DDMngr->DataDef());
}

TWPostParams::~TWPostParams() { holder_->Free(); }

// The base part is copied from any source, the rest just from another TWPostParams. Sort, filter
// and the other parameter objects are copied by content into this object's own, so the two share
// none of them. The texts come along, so report variables can be read from the copy before ApplyTo
// has run on it.
void TWPostParams::Assign(const TWRepParams& source) {
  TWRepParams::Assign(source);
  const auto* s = dynamic_cast<const TWPostParams*>(&source);
  if (!s)
    return;
  FixParams->Assign(*s->FixParams);
  DeptOUParams->Assign(*s->DeptOUParams);
  SortDef->Assign(s->SortDef);
  FilterDef->Assign(s->FilterDef);
  MonthText = s->MonthText;
  FilterText = s->FilterText;
  SortText = s->SortText;
}

// The list is an anti-join: the month's main records are joined as an outer join, and the persons
// for whom none was found are kept. With Month 5, a person whose one record is of month 4 gets a
// null mi_Key and stays; a record of month 5 removes the person.
void TWPostParams::ApplyTo(TDataSetDef* def) {
  if (TDSDJoinTable* j = def->FindJoinTable(QStringLiteral("_WMainInf"))) {
    // The month belongs in the join condition. In the where clause it would be compared with the
    // null columns of persons without a record, and exactly those rows would be lost.
    j->JoinExp = FormatV(QStringLiteral("(mi_FixKey = fi_Key) and (mi_Month = %d)"), Month);
    // The null test below reads this table, so the join is needed whether or not a shown column
    // uses it.
    j->AlwaysJoint = true;
  }
  DeptOUParams->MarkJoinTables(def);
  QString where = FilterDef->AsWhereStr(def, false);
  // Only the persons without a main record of the month.
  TOrvaVQParams::AddAndCondition(where, FormatV(QStringLiteral("%s is null"), QStringLiteral("mi_Key")));
  FixParams->AddWhere(where);
  DeptOUParams->AddWhere(where);
  def->WhereClause = where;
  QString order = SortDef->AsOrderStr(def, false, true);
  AddOrderByField(order, QStringLiteral("fi_Num"), false);
  def->OrderByClause = order;
  // The texts are worked out together with the conditions, so a report prints the month, filter
  // and sort order the list was made with, not later changes.
  FixParams->UpdateCaptions();
  MonthText = wpsApp().GetWageMonthText(Month);
  FilterText = FilterDef->AsCaptionStr();
  SortText = SortDef->AsCaptionStr(def);
}

// FixParams gets the first chance at the id; an id that is none of the three here keeps whatever
// FixParams gave.
void TWPostParams::GetReportVariable(int contentId, QVariant& value) const {
  FixParams->GetReportVariable(contentId, value);
  switch (contentId) {
    case WPostMonthVar: value = MonthText; break;
    case WPostFilterVar: value = FilterText; break;
    case WPostSortVar: value = SortText; break;
    default: break;
  }
}

// The month variable doubles as the mark that the definition was already extended, so building
// further parameter objects over the same definition adds nothing twice.
void TWPostParams::DeclareReportVariables(TDataDef* dd) {
  if (!dd || dd->VirtualFields()->FindByContentId(WPostMonthVar))
    return;
  // A default object is enough to declare the variables; their values come from the FixParams
  // member in GetReportVariable.
  TWFixParams().AddReportVariables(dd);
  const std::pair<int, const char*> vars[] = {
      {WPostMonthVar, "ماه محاسبه و ثبت حقوق"}, {WPostFilterVar, "شرايط پرسنل"}, {WPostSortVar, "ترتيب پرسنل"}};
  for (const auto& [id, caption] : vars)
    TVivURParams::AddDataDefVirtualField(dd, wps(caption), id, true, true, 0, dftWideString, ducFree);
}

// ---- the frame ----

TWPostCDSFrame::TWPostCDSFrame()
    : TWRepCDSFrame(TWActivity::PostActFlags(), [] { return std::make_unique<TWPostParams>(); }) {
  MstSearchField = QStringLiteral("fi_Surname_Name");
}

TWPostCDSFrame::~TWPostCDSFrame() = default;

// The unchecked cast relies on the factory passed to the base constructor, which makes a
// TWPostParams.
TWPostParams* TWPostCDSFrame::PostParams() const { return static_cast<TWPostParams*>(GetRepParams()); }

void TWPostCDSFrame::AfterConstruction() {
  TWRepCDSFrame::AfterConstruction();
  SetCaption(wps(SWPostCaption));
  for (TToolButton* b :
       {btn_Delete, btn_Insert, btn_GridEdit, btn_EditByDlg, btn_CancelUpdates, btn_ApplyUpdates, btn_Print,
        btn_Options, sep_Options, btn_LastPage, btn_NextPage, btn_PrevPage, btn_FirstPage, sep_Page})
    if (b)
      b->SetVisible(false);
  if (pnl_PageNum)
    pnl_PageNum->SetVisible(false);
  auto item = [this](TPopupMenu* menu, const char* name, const QString& caption,
                     void (TWPostCDSFrame::*click)(TObject*)) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(caption);
    mi->OnClick = [this, click](TObject* s) { (this->*click)(s); };
    menu->Items()->Add(mi);
    return mi;
  };
  PostMenu = Create<TPopupMenu>(this);
  PostMenu->SetName(QStringLiteral("PostMenu"));
  // Both items share one handler, which tells them apart by comparing the sender with mi_PostAll.
  // The toolbar button counts as the first item.
  mi_Post = item(PostMenu, "mi_Post", wps(SWPostCurrentCaption), &TWPostCDSFrame::btn_PostClick);
  mi_PostAll = item(PostMenu, "mi_PostAll", wps(SWPostAllCaption), &TWPostCDSFrame::btn_PostClick);
  ViewMenu = Create<TPopupMenu>(this);
  ViewMenu->SetName(QStringLiteral("ViewMenu"));
  mi_WFixRec = item(ViewMenu, "mi_WFixRec", wps(SWPostFixRecCaption), &TWPostCDSFrame::btn_ViewClick);
  mi_WFixRec->SetShortCut(TextToShortCut(QStringLiteral("Alt+F9")));
  mi_WWRRec = item(ViewMenu, "mi_WWRRec", wps(SWPostWRRecCaption), &TWPostCDSFrame::btn_ViewClick);
  mi_WWRRec->SetShortCut(TextToShortCut(QStringLiteral("Ctrl+F9")));
  // The monthly-variable record is another screen's: hidden until it exists.
  mi_WWRRec->SetVisible(false);
  if (btn_View) {
    btn_View->SetVisible(true);
    btn_View->SetStyle(tbsDropDown);
    btn_View->SetDropdownMenu(ViewMenu);
    btn_View->SetHint(wps(SWPostFixRecCaption) + QStringLiteral(" (Alt+F9)"));
    btn_View->OnClick = [this](TObject* s) { btn_ViewClick(s); };
  }
  btn_Post = Create<TToolButton>(this);
  btn_Post->SetName(QStringLiteral("btn_Post"));
  btn_Post->SetParent(tb_Master);
  btn_Post->SetImageIndex(15);
  btn_Post->SetStyle(tbsDropDown);
  btn_Post->SetDropdownMenu(PostMenu);
  btn_Post->SetHint(wps(SWPostCaption));
  btn_Post->OnClick = [this](TObject* s) { btn_PostClick(s); };
}

// The rights are checked before the frame is created, so a refusal leaves nothing to free. A false
// from PrepareReport is turned into an exception inside the try block; the frame is freed on that
// path too, and the caller gets either a prepared frame or an exception.
TWPostCDSFrame* TWPostCDSFrame::PreparePost() {
  TAccCltApp& a = wpsApp();
  a.RequireRight(WPostFacility);
  // The run writes the user's own number into its log.
  a.RequireIndependentUser(WPostFacility);
  auto* f = Create<TWPostCDSFrame>();
  try {
    if (!f->PrepareReport(true))
      Abort();
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

TWPostCDSFrame* TWPostCDSFrame::ShowPost() {
  TWPostCDSFrame* f = PreparePost();
  // Until Dock has succeeded the frame is still this method's to free.
  try {
    f->Dock();
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

void TWPostCDSFrame::ApplyParams() { PostParams()->ApplyTo(MainDSD); }

TReportDlg* TWPostCDSFrame::CreateReportDlg() { return Create<TWPostDlg>(nullptr); }

void TWPostCDSFrame::DoCreate() {
  TWRepCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  // Options is a bit set; the multi-select bit is added to those already there. Without it the
  // user could not mark several rows for a run.
  if (TZfdDBGrid* g = GetMstGrid())
    g->SetOptions(g->Options() | (1u << dgMultiSelect));
  DynCDS->ReadOnly = true;
}

int TWPostCDSFrame::markedCount() {
  TZfdDBGrid* g = GetMstGrid();
  return g ? g->SelectedRows()->Count() : 0;
}

void TWPostCDSFrame::UpdateOnIdle() {
  TWRepCDSFrame::UpdateOnIdle();
  if (!DesignInstance && btn_Post)
    refreshCaptions();
}

// Runs from the idle update, so the texts follow the marks without an event of their own. They
// name the current row when nothing is marked and give the number otherwise, the same choice
// btn_PostClick makes.
void TWPostCDSFrame::refreshCaptions() {
  const int n = markedCount();
  const QString caption = n == 0 ? wps(SWPostCurrentCaption) : FormatV(wps(SWPostSelectedCaption), n);
  btn_Post->SetHint(caption);
  mi_Post->SetCaption(caption);
}

void TWPostCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  constexpr quint16 kF9 = 120;
  const bool alt = shift & (1u << ssAlt), ctrl = shift & (1u << ssCtrl), sh = shift & (1u << ssShift);
  // Exactly one of Alt and Ctrl must be down: with both or neither, alt != ctrl is false. The key
  // is set to 0 as used up when the menu item was clicked; otherwise it goes on to the base class.
  if (key == kF9 && !sh && alt != ctrl) {
    if (ClickBarMenuItem(alt ? mi_WFixRec : mi_WWRRec, tb_Master, btn_View)) {
      key = 0;
      return;
    }
  }
  TWRepCDSFrame::FrameKeyDown(key, shift);
}

void TWPostCDSFrame::WndProc(TMessage& m) {
  if (!WAnswerPersonMessage(m, *DynCDS))
    TWRepCDSFrame::WndProc(m);
}

void TWPostCDSFrame::GetWPatReportVariable(int contentId, QVariant& value) {
  PostParams()->GetReportVariable(contentId, value);
}

void TWPostCDSFrame::btn_ViewClick(TObject* Sender) {
  const int fixKey = WCurrentFixKey(*DynCDS);
  // The monthly-variable record is not offered yet (its item is hidden).
  if (fixKey <= 0 || Sender == mi_WWRRec)
    return;
  TWFixRecCDSFrame::ShowForFix(fixKey, PostParams()->DeptOUParams.get(), false);
}

// "Post all" takes each row, any other sender the marked rows, and with no marks the current row.
// The count serves the texts and the progress, while the walk below finds the rows itself. With
// 450 rows and "post all", count is 450 and the batches hold 200, 200 and 50 keys.
void TWPostCDSFrame::btn_PostClick(TObject* Sender) {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  const bool allRows = Sender == mi_PostAll;
  const int marked = markedCount();
  int count = allRows ? DynCDS->RecordCount() : marked;
  const bool single = !allRows && count == 0;
  if (single)
    count = 1;
  TWPostParams* p = PostParams();
  const QString monthText = wpsApp().GetWageMonthText(p->Month);
  QString desc, odesc;
  // Leaving either dialog without agreement returns before the runner exists and before the grid's
  // state is touched.
  if (!TWEditLogDescDlg::EditLogDesc(FormatV(wps(SWPostLogDescCaption), monthText, count), desc, odesc))
    return;
  if (ShowMessageDlg(FormatV(wps(SWPostConfirm), monthText, count, desc), mtConfirmation,
                     MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  // Loads and checks the month's program: its refusal posts nothing.
  auto runner = std::make_unique<TWPostRunner>(p->Month, desc, odesc);
  // Cleared once the runner has been built, so a refusal by its constructor keeps the sizes of the
  // run before.
  LastRunBatches.clear();
  // Does the clean-up on each way out once it is constructed, an exception from a batch included.
  // The order counts: controls and cursor come back first, the runner is released, and the marks,
  // which belong to the rows as read before, are cleared ahead of the refresh.
  struct End {
    TWPostCDSFrame* f;
    std::unique_ptr<TWPostRunner>& runner;
    ~End() {
      f->DynCDS->EnableControls();
      f->RestoreCursor();
      runner.reset();
      if (TZfdDBGrid* g = f->GetMstGrid())
        g->SelectedRows()->Clear();
      f->RefreshData(false);
    }
  };
  DynCDS->DisableControls();
  End end{this, runner};
  // Freed before the list is read again: the read's own wait form and this
  // one would each take the activation from the other.
  std::unique_ptr<TWaitForm, void (*)(TWaitForm*)> wait(nullptr, [](TWaitForm* w) {
    if (w)
      w->Free();
  });
  // Declared outside the handler, so that all batch calls of the run are given the same variable.
  int done = 0;
  if (single) {
    // A single row gets no progress form; wait stays empty and the runner is handed a null
    // pointer.
    SetTempCursor(crHourGlass);
  } else {
    wait.reset(ShowStoppableProgressForm(nullptr));
    wait->lbl_Mes1->SetCaption(FormatV(wps(SWPostWait), count));
  }
  TWKeyBatches batches([&](const QString& keys) {
    // The keys are counted by their separators: "12,15,17" has two commas and so three keys. This
    // holds because an empty list is not handed over.
    LastRunBatches << int(keys.count(QLatin1Char(',')) + 1);
    runner->RunPostForPersons(keys, wait.get(), count, done);
  });
  // The walk is chosen by the same flags as the count. A missing grid gives a null mark list, but
  // then markedCount is 0 and the marked walk is not chosen.
  WWalkRowKeys(*DynCDS, GetMstGrid() ? GetMstGrid()->SelectedRows() : nullptr,
               allRows  ? TWRowWalk::All
               : single ? TWRowWalk::Current
                        : TWRowWalk::Marked,
               QStringLiteral("fi_Key"), batches);
}

// ---- the dialog ----

void TWPostDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetText(wps(SWPostCaption));
  SetClientWidth(540);
  SetClientHeight(440);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, 528, 380);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  MonthFrame = PlaceControl<TWMonthFrame>(this, ts_Content, "MonthFrame", 10, 10, 480, 40);
  MonthFrame->lbl_Month->SetCaption(wps(SWPostMonthLabel));
  FixParamsFrame = PlaceControl<TWFixParamsFrame>(this, ts_Content, "FixParamsFrame", 10, 60, 480, 110);
  lbl_Zfd = PlaceCaptioned<TLabel>(this, ts_Content, "lbl_Zfd", "فرم نمايش فهرست", 360, 190, 120);
  cb_Zfd = PlaceControl<TComboBox>(this, ts_Content, "cb_Zfd", 60, 188, 290, 24);
  cb_Zfd->SetStyle(csDropDownList);
  ts_DeptOU = AddPage(this, PageCtrl, "ts_DeptOU", "بخش و سازمان");
  DeptOUParamsFrame = FillPage<TWDeptOUParamsFrame>(this, ts_DeptOU, "DeptOUParamsFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Order = AddPage(this, PageCtrl, "ts_Order", "ترتيب");
  OrderFrame = FillPage<TSortOrderFrame>(this, ts_Order, "OrderFrame");
  PageCtrl->SetActivePage(ts_Content);
}

// The form can be chosen until the report is created. After that the combo is disabled, and
// CheckParams and ControlsToParams both look at its enabled state, so ZfdNum stays as it was.
void TWPostDlg::ParamsToControls(TComponent* reportFrame) {
  TWPostParams& p = *static_cast<TWPostCDSFrame*>(reportFrame)->PostParams();
  MonthFrame->Setup(wmrAny, p.Month, TWMonthDlg::ReadLastPostedMonth());
  FixParamsFrame->SetParams(*p.FixParams);
  wpsApp().FillFormDefCombo(WPostFormKind, cb_Zfd, p.ZfdNum);
  lbl_Zfd->SetEnabled(!ReportCreated);
  cb_Zfd->SetEnabled(!ReportCreated);
  DeptOUParamsFrame->SetParams(*p.DeptOUParams);
  TDataSetDef* dsd = p.DDMngr->MstDSD();
  FilterFrame->LoadFilterDef(dsd, p.FilterDef, false);
  OrderFrame->LoadFields(p.SortDef, dsd, true, false);
}

void TWPostDlg::CheckParams() {
  TReportDlg::CheckParams();
  FixParamsFrame->Validate();
  DeptOUParamsFrame->Validate();
  MonthFrame->Validate();
  // An index of -1 means that no form is chosen, which matters just while the combo can still be
  // used.
  if (cb_Zfd->Enabled() && cb_Zfd->ItemIndex() < 0)
    throw Exception(wps(SWPostNoForm));
}

void TWPostDlg::ControlsToParams(TComponent* reportFrame) {
  // The cast is unchecked, so the caller has to pass a TWPostCDSFrame.
  TWPostParams& p = *static_cast<TWPostCDSFrame*>(reportFrame)->PostParams();
  FixParamsFrame->GetParams(*p.FixParams);
  DeptOUParamsFrame->GetParams(*p.DeptOUParams);
  p.Month = MonthFrame->GetMonth();
  // The form's number is kept in the item's object slot as a pointer-sized value, not as a real
  // object, so it is cast back and must not be dereferenced. A negative number becomes 0.
  if (cb_Zfd->Enabled() && cb_Zfd->ItemIndex() >= 0)
    p.ZfdNum = std::max(0, int(reinterpret_cast<intptr_t>(cb_Zfd->Items()->Objects(cb_Zfd->ItemIndex()))));
  p.SortDef->SetSortList(OrderFrame->GetSortList(), p.DDMngr->MstDSD());
}
