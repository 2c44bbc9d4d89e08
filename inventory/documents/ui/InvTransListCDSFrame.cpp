/*
 * Shows inventory transaction lines in a grid and serves three uses with one frame: the browsing
 * list, the modal picker and the specific-identification assistant. Constructor flags choose the
 * use, and DoCreate shapes the controls to it. Parameters pass from the dialog pages through
 * ListParams() into the dataset definition. Chosen rows come back through the callback given to
 * tlPick or, for the assistant, through AutoSpDetRefs into the editor's lines. The print template
 * and its dialog apply a parameter object of their own to the template's definition.
 */
#include "inventory/documents/ui/InvTransListCDSFrame.h"

#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/ModuleArtHooks.h"
#include "client/VQParams.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvArtsParams.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/InvArtMissingDlgs.h"
#include "inventory/documents/ui/InvArtParamsFrames.h"
#include "inventory/documents/ui/InvArtRights.h"
#include "inventory/documents/ui/InvDocListFrames.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/InvMonetaryPrint.h"
#include "inventory/documents/ui/InvTraceTreeHooks.h"
#include "inventory/documents/ui/InvTransParamsFrames.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"

// The strings are the names by which the form text reaches these fields and handlers, so a name
// changed here has to change there as well.
VIVUR_DEFINE_CLASS(TInvTransListCDSFrame, TPickListCDSFrame, nullptr, [](TClassBuilder<TInvTransListCDSFrame>& b) {
  using F = TInvTransListCDSFrame;
  b.MemberField("btn_DuplicateList", &F::btn_DuplicateList);
  b.MemberField("btn_MultiPrice", &F::btn_MultiPrice);
  b.MemberField("ViewMenu", &F::ViewMenu);
  b.MemberField("mi_View", &F::mi_View);
  b.MemberField("mi_ViewArt", &F::mi_ViewArt);
  b.Method("btn_ViewClick", &F::btn_ViewClick);
  b.Method("mi_ViewArtClick", &F::mi_ViewArtClick);
  b.Method("mi_InvTransTreeClick", &F::mi_InvTransTreeClick);
  b.Method("mi_DuplicateListClick", &F::mi_DuplicateListClick);
  b.Method("btn_MultiPriceClick", &F::btn_MultiPriceClick);
  b.Method("DynCDSCalcFields", &F::DynCDSCalcFields);
  b.Method("DynCDSAfterOpen", &F::DynCDSAfterOpen);
})
VIVUR_DEFINE_CLASS(TInvTransListDlg, TListDlgBase, nullptr, [](TClassBuilder<TInvTransListDlg>&) {})
VIVUR_DEFINE_CLASS(TInvTransListPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TInvTransListPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TInvTransListPrnDlg, TInvListPrnDlg, nullptr, [](TClassBuilder<TInvTransListPrnDlg>&) {})

namespace {

// Throws when there is no application object, so the callers below can use the result without a
// null test.
TAccCltApp& tlApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the inventory event list needs the application object"));
  return *a;
}

// The static is built on the first call, so SetInvTransMultiPricer can store a routine during
// start-up without depending on the order in which files initialise their globals.
TInvTransMultiPricer& tlPricer() {
  static TInvTransMultiPricer pricer;
  return pricer;
}

// A null dataset, an absent field and a null value all read as 0. That is why the key tests below
// ask for values from 1 up: an empty list needs no test of its own.
int tlInt(TDataSet* ds, const char* name) {
  TField* f = ds ? ds->FindField(QString::fromLatin1(name)) : nullptr;
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

// The dataset must not be null here. ApplyParams asks for the remainder only in the assistant, so
// for other lists a missing field simply counts as a zero amount.
Currency tlRemain(TDataSet* ds) {
  TField* f = ds->FindField(QStringLiteral("itr_SpDetRemain"));
  return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

// The department a row opens in: -1 over every department.
int tlDept(const TInvTransParams& f) { return f.AllDepts ? -1 : f.Dept; }

// Over all departments the row shows art_Num, within one department art_NumInDept. The frame and
// the print template both calculate through here, which keeps the screen and the paper on the same
// number.
void tlCalcNum(TDataSet* ds, const TInvTransParams& filter) {
  if (TField* calc = ds->FindField(QStringLiteral("art_CalcNum")))
    calc->SetAsInteger(tlInt(ds, filter.AllDepts ? "art_Num" : "art_NumInDept"));
}

template <class D>
D* tlDialog(const char* caption) {
  auto* dlg = Create<D>(nullptr);
  dlg->SetText(QString::fromUtf8(caption));
  return dlg;
}

}  // namespace

// ---- the frame ----

void SetInvTransMultiPricer(TInvTransMultiPricer pricer) { tlPricer() = std::move(pricer); }

// The flags in use are (false, true) for the browsing list, (true, multiSelect) for the pickers
// and (false, false, true) for the assistant. The assistant is thus not in pick mode, and spDet
// also goes to its parameter object.
TInvTransListCDSFrame::TInvTransListCDSFrame(bool pickMode, bool multiSelect, bool spDet)
    : TPickListCDSFrame(std::make_unique<TInvTransListParams>(spDet), pickMode),
      MultiSelect(multiSelect),
      SpDet(spDet) {}

TInvTransListCDSFrame::~TInvTransListCDSFrame() = default;

QStringList TInvTransListCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << InvArtFormText("TInvTransListCDSFrame");
}

void TInvTransListCDSFrame::ApplyParams() {
  // Code reads these columns whatever layout the user has chosen: the keys open vouchers, trees
  // and reports, the series, number and serial number serve tlLocate, and the last two feed
  // art_CalcNum. A column left out would reach tlInt as 0, and its command would quietly do
  // nothing.
  for (const char* n :
       {"itr_Key", "iart_Key", "art_Key", "tr_Key", "iart_InvArtKindKey", "iart_InvArtKindClass", "iart_Series",
        "iart_Num", "itr_SerialNum", "itr_InvCenterKey", "itr_MatKey", "art_Num", "art_NumInDept"})
    MainDSD->UseFieldByName(QString::fromLatin1(n), true);
  if (SpDet)
    for (const char* n : {"itr_SpDetRemain", "itr_SpDetUserAmount"})
      MainDSD->UseFieldByName(QString::fromLatin1(n), true);
  ListParams().ApplyAll(MainDSD);
}

TReportDlg* TInvTransListCDSFrame::CreateReportDlg() { return tlDialog<TInvTransListDlg>(SInvTransListCaption); }

TPrnTemplate* TInvTransListCDSFrame::CreatePrnTemplate() { return Create<TInvTransListPrnTmpl>(nullptr); }

void TInvTransListCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  // The template holds a parameter object of its own, which starts from the settings the list has
  // at this moment.
  if (auto* t = dynamic_cast<TInvTransListPrnTmpl*>(tmpl))
    t->Params->Assign(ListParams());
}

TZpdPrintDlg* TInvTransListCDSFrame::CreatePrnDlg() { return tlDialog<TInvTransListPrnDlg>(SInvTransListPrintCaption); }

void TInvTransListCDSFrame::DoCreate() {
  if (SpDet && !DesignInstance) {
    // The assistant's grid shows its own definition, with the remainder
    // and the amount to take, typed in the grid.
    TDataSetDef* def = RequireInvArtsDD().dsd_AutoSpDetPRK;
    dbg_List->SetDataSetDef(def);
    // The index of the newly added column leads to its entry in ZfdColumns, where the field name
    // is set. A field the definition lacks gets no column.
    for (const char* n : {"itr_SpDetRemain", "itr_SpDetUserAmount"})
      if (def->FindField(QString::fromLatin1(n)))
        dbg_List->ZfdColumns(dbg_List->Columns()->Add()->Index())->SetDesignFieldName(QString::fromLatin1(n));
    if (btn_GridEdit)
      btn_GridEdit->SetDown(true);
  }
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design instance stops after the base set-up, so it gets none of the handlers, menu items or
  // bottom panel that follow.
  if (DesignInstance)
    return;
  SetCaption(QString::fromUtf8(SInvTransListCaption));
  btn_EditByDlg->SetVisible(false);
  btn_Insert->SetVisible(false);
  btn_Select->SetVisible(SelectMode);
  if (pnl_Top)
    pnl_Top->SetVisible(!SelectMode);
  btn_View->OnClick = [this](TObject* s) { btn_ViewClick(s); };
  if (SelectMode)
    btn_View->SetHint(QString::fromUtf8(SInvTransListViewHint));
  // The routine is looked up once, here. A pricer registered after this frame was created does not
  // make its button appear.
  btn_MultiPrice->SetVisible(!SelectMode && bool(tlPricer()));
  if (SelectMode) {
    dbg_List->OnDblClick = [this](TObject* s) { btn_SelectClick(s); };
  } else {
    dbg_List->OnDblClick = [this](TObject* s) { btn_ViewClick(s); };
    GridDrag = std::make_unique<TOrvaDragDBGridObject>(InvTransListDragKind, dbg_List, -1, this);
  }
  if (MultiSelect) {
    // dgMultiSelect is a bit position, not a mask, hence the shift before it is merged into the
    // options.
    dbg_List->SetOptions(dbg_List->Options() | (1u << dgMultiSelect));
    dbg_List->OnMarksChange = [this](TObject*) { UpdateMultiPrice(); };
  }
  UpdateMultiPrice();
  if (ViewMenu && !SelectMode) {
    // Both items are created even when their routine is unbound; they are then only hidden. They
    // share one click handler, which tells them apart by the sender.
    auto item = [this](const char* name, const char* caption, bool bound) {
      auto* i = Create<TMenuItem>(this);
      i->SetName(QString::fromLatin1(name));
      i->SetCaption(QString::fromUtf8(caption));
      i->SetVisible(bound);
      i->OnClick = [this](TObject* s) { mi_InvTransTreeClick(s); };
      ViewMenu->Items()->Add(i);
      return i;
    };
    mi_InvTransTree =
        item("mi_InvTransTree", "ملاحظه درخت رخداد انبار تحت مكان نما", bool(TInvTraceTreeHooks::ShowInvTransTree));
    mi_SalesTransTree =
        item("mi_SalesTransTree", "ملاحظه درخت رخداد (از ديد فروش)", bool(TInvTraceTreeHooks::ShowSalesTransTree));
  }
  DynCDS->OnCalcFields = [this](TDataSet* ds) { DynCDSCalcFields(ds); };
  // The list and the picker end here as read-only grids. The return also keeps the insert and
  // after-open handlers below away from them.
  if (!SpDet) {
    DynCDS->ReadOnly = true;
    return;
  }
  // The assistant: the candidates with what is left of them and the
  // amount to take, which alone can be changed; no row is added.
  SetCaption(QString::fromUtf8(SSpDetCaption));
  for (TControl* c : std::initializer_list<TControl*>{btn_DuplicateList, btn_MultiPrice, btn_Print})
    if (c)
      c->SetVisible(false);
  pnl_Bottom = Create<TPanel>(this);
  pnl_Bottom->SetName(QStringLiteral("pnl_Bottom"));
  pnl_Bottom->SetCaption(QString());
  pnl_Bottom->SetHeight(40);
  pnl_Bottom->SetParent(this);
  pnl_Bottom->SetAlign(alBottom);
  const auto button = [this](const char* name, const char* caption, int left, TModalResult result) {
    auto* b = Create<TBitBtn>(this);
    b->SetName(QString::fromLatin1(name));
    b->SetCaption(QString::fromUtf8(caption));
    b->SetBounds(left, 8, 80, 25);
    b->SetParent(pnl_Bottom);
    b->OnClick = [this, result](TObject*) {
      // An amount still being typed is posted before the modal result is set; without this the
      // last entry could be missing from the rows AutoSpDetRefs reads.
      DynCDS->CheckBrowseMode();
      SetModalResult(result);
    };
    return b;
  };
  btn_Ok = button("btn_Ok", "تصويب", 8, mrOk);
  btn_Cancel = button("btn_Cancel", "لغو", 96, mrCancel);
  // Abort raises the silent exception, so an attempt to insert, such as moving down past the last
  // row, ends with neither a new row nor a message.
  DynCDS->BeforeInsert = [](TDataSet*) { Abort(); };
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
}

// Locks each field except itr_SpDetUserAmount, the one DynCDSAfterOpen fills and the user may
// correct. With the change log off, edits overwrite the values in place instead of being kept as
// pending changes.
void TInvTransListCDSFrame::makeSpDetEditable() {
  DynCDS->SetLogChanges(false);
  for (int i = 0; i < DynCDS->Fields().Count(); ++i) {
    TField* f = DynCDS->Fields()[i];
    f->ReadOnly = !SheetFieldIs(f, "itr_SpDetUserAmount");
  }
}

// Proposes amounts by walking the candidates in row order and taking from each at most its
// remainder. With 10 required and remainders of 4, 5 and 3, the rows get 4, 5 and 1, after which
// left is 0 and the walk ends. Later rows keep the value they were opened with. If the remainders
// add up to less than required, every row is taken whole and the shortfall is not reported here.
void TInvTransListCDSFrame::DynCDSAfterOpen(TDataSet* ds) {
  if (!SpDet)
    return;
  makeSpDetEditable();
  if (ds->IsEmpty())
    throw Exception(QString::fromUtf8(SSpDetNoRemain));
  Currency left = RequiredAmount;
  // Without a positive requirement nothing is proposed, and the amounts are left for the user to
  // type.
  if (left <= Currency())
    return;
  TField* take = ds->FieldByName(QStringLiteral("itr_SpDetUserAmount"));
  ds->DisableControls();
  for (ds->First(); !ds->Eof() && left > Currency(); ds->Next()) {
    const Currency part = std::min(tlRemain(ds), left);
    ds->Edit();
    take->SetAsCurrency(part);
    ds->Post();
    left -= part;
  }
  ds->First();
  ds->EnableControls();
}

void TInvTransListCDSFrame::GetCloseAction(TCloseAction& action) {
  // The picker and the assistant are read and freed by their caller.
  if (SpDet && !DesignInstance)
    action = caHide;
  else
    TPickListCDSFrame::GetCloseAction(action);
}

int TInvTransListCDSFrame::MarkedCount() const { return dbg_List ? dbg_List->SelectedRows()->Count() : 0; }

// Has to run whenever the number of marks may have changed: DoCreate, the grid's mark event and
// RefreshData call it. The hint carries the count once at least one row is marked.
void TInvTransListCDSFrame::UpdateMultiPrice() {
  const int n = MarkedCount();
  btn_MultiPrice->SetHint(n == 0 ? QString::fromUtf8(SInvTransMultiPriceHint)
                                 : QString::fromUtf8(SInvTransMultiPriceCountHint).arg(n));
  btn_MultiPrice->SetEnabled(n > 0 && tlApp().IsSWFullUse(2));
}

void TInvTransListCDSFrame::btn_MultiPriceClick(TObject*) {
  if (tlPricer() && MarkedCount() > 0)
    tlPricer()(this);
}

void TInvTransListCDSFrame::DynCDSCalcFields(TDataSet* DataSet) { tlCalcNum(DataSet, *ListParams().Filter); }

void TInvTransListCDSFrame::btn_ViewClick(TObject*) {
  TDataSet* ds = DynCDS.get();
  const int key = tlInt(ds, "iart_Key");
  if (key < 1)
    return;
  // The voucher is opened on the current row's line. The department passed is the list's own, or
  // -1 when the list spans all departments.
  OpenInvArt(tlInt(ds, "iart_InvArtKindClass"), tlInt(ds, "iart_InvArtKindKey"), tlInt(ds, "tr_Key"), Floating, key,
             tlDept(*ListParams().Filter));
}

void TInvTransListCDSFrame::mi_InvTransTreeClick(TObject* Sender) {
  // Only mi_SalesTransTree asks for the sales view; other senders get the inventory tree. Sender
  // is tested for null first because the picker never creates that item, and two null pointers
  // would otherwise compare equal and select the sales view.
  TInvTraceTreeHooks::ShowLineTree(tlInt(DynCDS.get(), "itr_Key"),
                                   Sender && Sender == static_cast<TObject*>(mi_SalesTransTree));
}

void TInvTransListCDSFrame::mi_ViewArtClick(TObject*) {
  TDataSet* ds = DynCDS.get();
  const int art = tlInt(ds, "art_Key");
  // A row with no art_Key reads as 0 and has no voucher to show.
  if (art < 1)
    return;
  const TInvTransParams& f = *ListParams().Filter;
  TArtDispatcher::ShowArt(art, f.AllDepts, tlInt(ds, "tr_Key"), Floating, false, 2, f.AllDepts ? -1 : f.Dept);
}

void TInvTransListCDSFrame::mi_DuplicateListClick(TObject*) {
  TInvArtsDD_DM& dm = RequireInvArtsDD();
  // The list's joins and conditions go into a throwaway copy, so the shared dsd_InvTransList stays
  // free of them. Columns and sort order are not applied, since only the two clauses are wanted.
  // They are taken out as strings before the copy is released.
  std::unique_ptr<TDataSetDef> copy(dm.dsd_InvTransList->NewDataSetDef(nullptr));
  copy->CopyFrom(dm.dsd_InvTransList, false);
  ListParams().ApplyJoins(copy.get());
  ListParams().ApplyWhere(copy.get());
  const QString from = copy->GetFromClause(), where = copy->WhereClause;
  copy.reset();
  ShowSerialNumDuplicates(dm.dd_InvTransList, from, where, true);
}

void TInvTransListCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // The base class sees the key first; a key it has set to 0 matches none of the tests below.
  TReportCDSFrame::FrameKeyDown(key, shift);
  // Enter in the assistant ends the amount's entry, not the window; Esc
  // out of an entry leaves the window as the cancel button does.
  if (SpDet && key == 13)
    return;
  // Esc closes the assistant only when no row is marked and no edit is open. Setting the key to 0
  // afterwards tells the caller that it has been used up.
  if (SpDet && key == 27 && MarkedCount() == 0 && DynCDS->State() == TDataSetState::dsBrowse) {
    SetModalResult(mrCancel);
    key = 0;
    return;
  }
  // The list shortcuts are tried last, and a key is cleared only when InvListFrameKey reports that
  // it took it.
  if (key != 0 && onlyShift(shift, -1) && InvListFrameKey(this, key))
    key = 0;
}

void TInvTransListCDSFrame::RefreshData(bool closeOnFail) {
  // Marks are bookmarks into the rows about to be replaced, so they are dropped before the data is
  // fetched again. The button is updated afterwards to match.
  dbg_List->SelectedRows()->Clear();
  TReportCDSFrame::RefreshData(closeOnFail);
  UpdateMultiPrice();
}

// Lets other windows ask this frame about its current row by message: the two key queries answer
// in Result, with 0 for no key, and the report messages open a report on the row's goods or
// centre.
void TInvTransListCDSFrame::WndProc(TMessage& message) {
  TDataSet* ds = DynCDS.get();
  if (message.Msg == fmICKey) {
    message.Result = tlInt(ds, "itr_InvCenterKey");
    return;
  }
  if (message.Msg == fmMatKey) {
    message.Result = tlInt(ds, "itr_MatKey");
    return;
  }
  // The goods' and the centre's transaction reports (detail 0, summary 4)
  // on the row's voucher line, with the list's year and department choice.
  const unsigned msg = message.Msg;
  if (msg == fmMatTrans || msg == fmMatDateLedger || msg == fmICTrans || msg == fmICDateLedger) {
    const bool byGoods = msg == fmMatTrans || msg == fmMatDateLedger;
    const int key = tlInt(ds, byGoods ? "itr_MatKey" : "itr_InvCenterKey");
    const auto& open = byGoods ? TModuleArtHooks::OpenMatTransReport : TModuleArtHooks::OpenICTransReport;
    // With no key in the row or no routine bound, the message goes on to the base class; Result
    // becomes 1 only after a report was really opened.
    if (key > 0 && open) {
      const TInvTransParams& f = *ListParams().Filter;
      TInvTransRepParams params;
      // A start of 0 is passed when the list is not limited to a single fiscal year.
      params.FYStart = f.SingleFY ? f.FYDate : 0;
      params.AllDepts = f.AllDepts;
      params.Dept = f.Dept;
      open(key, msg == fmMatTrans || msg == fmICTrans ? 0 : 4, tlInt(ds, "tr_Key"), Floating, params);
      message.Result = 1;
      return;
    }
  }
  TReportCDSFrame::WndProc(message);
}

// Returns the marked rows in dataset order, not in the order they were marked. With no marks the
// current row stands for the choice, which is how the single-row case works, and an empty list
// gives an empty result.
QList<TTransInf> TInvTransListCDSFrame::ChosenLines() {
  TDataSet* ds = DynCDS.get();
  QList<TTransInf> out;
  if (MarkedCount() == 0) {
    if (!ds->IsEmpty())
      out << TTransInf{tlInt(ds, "itr_Key"), tlRemain(ds)};
    return out;
  }
  TBookmarkList* marks = dbg_List->SelectedRows();
  // The walk over all rows moves the cursor, so the position is kept and restored. The controls
  // are switched off meanwhile, which spares the grid from following each step.
  const TBookmark here = ds->GetBookmark();
  ds->DisableControls();
  for (ds->First(); !ds->Eof(); ds->Next())
    if (marks->Contains(ds->GetBookmark()))
      out << TTransInf{tlInt(ds, "itr_Key"), tlRemain(ds)};
  ds->GotoBookmark(here);
  ds->EnableControls();
  return out;
}

// ---- the dialog ----

void TInvTransListDlg::AfterConstruction() {
  TListDlgBase::AfterConstruction();
  ts_Content->SetCaption(QStringLiteral("برگهها"));
  RangeFrame = FillPage<TInvArtParamsFrame>(this, ts_Content, "RangeFrame");
  RangeFrame->SetAlign(alNone);
  ts_Lines = AddPage(this, PageCtrl, "ts_Lines", "رخدادها");
  ContentFrame = FillPage<TInvTransParamsFrame>(this, ts_Lines, "ContentFrame");
  InvListDlgAddFilterAndSort(this);
}

void TInvTransListDlg::ParamsToControls(TComponent* reportFrame) {
  // The cast is unchecked: this dialog may only be used with the frame whose CreateReportDlg makes
  // it.
  auto& p = static_cast<TInvTransListCDSFrame*>(reportFrame)->ListParams();
  RangeFrame->LoadFromParams(*p.Filter);
  ContentFrame->LoadFromParams(*p.Filter);
  loadZfd(TInvTransListParams::ReportKind(), p.ZfdNum);
  TDataSetDef* dsd = RequireInvArtsDD().dsd_InvTransList;
  FilterFrame->LoadFilterDef(dsd, p.FilterDef, false);
  SortFrame->LoadFields(p.SortDef, dsd, true, false);
}

void TInvTransListDlg::CheckParams() {
  TReportDlg::CheckParams();
  RangeFrame->ValidateInput();
  ContentFrame->ValidateInput();
  checkZfd();
}

void TInvTransListDlg::ControlsToParams(TComponent* reportFrame) {
  auto& p = static_cast<TInvTransListCDSFrame*>(reportFrame)->ListParams();
  RangeFrame->SaveToParams(*p.Filter);
  ContentFrame->SaveToParams(*p.Filter);
  // The layout is taken from the dialog only until the report has been created; later calls leave
  // ZfdNum alone. A negative selection is stored as 0.
  if (!ReportCreated)
    p.ZfdNum = std::max(0, selectedZfd());
  p.SortDef->SetSortList(SortFrame->GetSortList(), RequireInvArtsDD().dsd_InvTransList);
}

// ---- the print ----

namespace {

// Evaluated among the arguments for the TSimpleTemplate base, so the print right is required
// before any part of the template is constructed.
TDataDef* tlPrintDataDef() {
  tlApp().RequireRight(FacInvTransListPrint);
  return RequireInvArtsDD().dd_InvTransList;
}

}  // namespace

TInvTransListPrnTmpl::TInvTransListPrnTmpl(TComponent* owner)
    : TSimpleTemplate(owner, true, TInvTransListParams::ReportKind(),
                      tlApp().GetSettings()->GetMDDefNum(TInvTransListParams::ReportKind()), tlApp().SingleMDCDS(),
                      tlApp().SingleZpdCDS(), static_cast<IAppServer*>(tlApp().DCOMConn()), tlPrintDataDef()),
      Params(std::make_unique<TInvTransListParams>()) {
  DynCDS->OnCalcFields = [this](TDataSet* ds) {
    if (Params)
      tlCalcNum(ds, *Params->Filter);
  };
}

TInvTransListPrnTmpl::~TInvTransListPrnTmpl() = default;

void TInvTransListPrnTmpl::CreateParams(TDataDef*) {
  TAccCltApp& a = tlApp();
  a.CheckRight(FacInvTransList);
  a.CheckRight(FacInvTransListPrint);
  // This replaces the object made by the constructor, so no pointer or reference into the old
  // Params may be kept across the call.
  Params = std::make_unique<TInvTransListParams>();
}

bool TInvTransListPrnTmpl::CanPrint(TComponent* control, TComponent*) { return InvMonetaryControlPrints(control); }

void TInvTransListPrnTmpl::PrepareTheReport(bool background) {
  TSimpleTemplate::PrepareTheReport(background);
  DisableBarredInvPrintControls(this);
}

void TInvTransListPrnTmpl::PrepareForPrint() {
  TDataSetDef* def = DynCDS->GetDataSetDef();
  // art_CalcNum is made of the two numbers, printed or not.
  for (const char* n : {"art_Num", "art_NumInDept"})
    def->UseFieldByName(QString::fromLatin1(n), true);
  Params->ApplyAll(def);
}

void TInvTransListPrnTmpl::GetInvListVData(int contentId, QVariant& value) {
  // Without parameters the value is left as the caller passed it.
  if (Params)
    Params->GetPrintVarValue(contentId, value);
}

void TInvTransListPrnDlg::AfterConstruction() {
  TInvListPrnDlg::AfterConstruction();
  RangeFrame = FillPage<TInvArtParamsFrame>(this, AddContentPage("برگهها"), "RangeFrame");
  ts_Lines = AddPage(this, PageCtrl, "ts_Lines", "رخدادها");
  ContentFrame = FillPage<TInvTransParamsFrame>(this, ts_Lines, "ContentFrame");
  AddFilterAndOrderPages();
}

void TInvTransListPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TInvListPrnDlg::LoadSetup(callingFrame, tpl);
  auto* t = dynamic_cast<TInvTransListPrnTmpl*>(tpl);
  // A target of another class has no parameters to show, so the pages stay as they were built.
  if (!t)
    return;
  RangeFrame->LoadFromParams(*t->Params->Filter);
  ContentFrame->LoadFromParams(*t->Params->Filter);
  LoadFilterAndOrder(t->DynCDS->GetDataSetDef(), t->Params->FilterDef, t->Params->SortDef);
}

void TInvTransListPrnDlg::CheckSetup() {
  TInvListPrnDlg::CheckSetup();
  RangeFrame->ValidateInput();
  ContentFrame->ValidateInput();
}

void TInvTransListPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TInvListPrnDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TInvTransListPrnTmpl*>(tpl);
  if (!t)
    return;
  RangeFrame->SaveToParams(*t->Params->Filter);
  ContentFrame->SaveToParams(*t->Params->Filter);
  t->Params->SortDef->SetSortList(OrderFrame->GetSortList(), t->DynCDS->GetDataSetDef());
  // This must come last: it carries the filter and sort order just stored into the definition.
  // Called any earlier, it would apply the previous choices.
  t->PrepareForPrint();
}

// ---- entry points ----

TInvTransListCDSFrame* OpenInvTransList() {
  tlApp().RequireRight(FacInvTransList);
  return RunListFrame(Create<TInvTransListCDSFrame>(false, true));
}

namespace {

// The picker's position after the report ran: the line of the series,
// number and serial number, else of the series and number, else of the
// serial number alone.
void tlLocate(TDataSet* ds, const TInvTransListParams& p) {
  if (ds->IsEmpty())
    return;
  bool found = false;
  if (!p.LocateSeriesNum.isEmpty()) {
    int series = 0, num = 0;
    TOrvaVQParams::ParseSeriesNum(p.LocateSeriesNum, series, num);
    // The looser search runs only if the full one fails. With loPartialKey a text value matches by
    // its beginning, so a serial number typed as "AB" finds "AB12".
    found = ds->Locate(QStringLiteral("iart_Series;iart_Num;itr_SerialNum"),
                       QVariant(QVariantList{series, num, p.LocateSerialNum}), loPartialKey) ||
            ds->Locate(QStringLiteral("iart_Series;iart_Num"), QVariant(QVariantList{series, num}), loPartialKey);
  }
  if (!found && !p.LocateSerialNum.isEmpty())
    ds->Locate(QStringLiteral("itr_SerialNum"), p.LocateSerialNum, loPartialKey);
}

// A picker run modally over a copy of the caller's parameters: true when a
// row was chosen; the frame is freed after `take` read it.
template <class Take>
bool tlPick(bool multiSelect, const TInvTransListParams* params, bool showDlg, Take take) {
  tlApp().RequireRight(FacInvTransList);
  auto* list = Create<TInvTransListCDSFrame>(true, multiSelect);
  // The local guard frees the frame on every way out, early returns and exceptions included, and
  // not before the callback has read it.
  struct Free {
    TInvTransListCDSFrame* f;
    ~Free() { f->Free(); }
  } free{list};
  if (params)
    list->ListParams().Assign(*params);
  if (!list->PrepareReport(showDlg))
    return false;
  if (params)
    tlLocate(list->DynCDS.get(), *params);
  // OK on an empty list counts as no choice, so the callback can rely on there being a current
  // row.
  if (list->ShowModalFrame() != mrOk || list->DynCDS->IsEmpty())
    return false;
  take(*list);
  return true;
}

}  // namespace

bool SelectInvTrans(int& key, Currency& remain, const TInvTransListParams* params, bool showDlg) {
  // Both results are cleared before anything can fail, so a cancelled picker leaves zeros and not
  // the caller's earlier values.
  key = 0;
  remain = Currency();
  return tlPick(false, params, showDlg, [&](TInvTransListCDSFrame& list) {
    key = tlInt(list.DynCDS.get(), "itr_Key");
    remain = tlRemain(list.DynCDS.get());
  });
}

// Chosen keys are appended, so whatever the list already holds stays. A null list is refused
// before the picker opens.
bool DoSimpleMultiSelect(QList<int>* keys, const TInvTransListParams* params, bool showDlg) {
  if (!keys)
    throw Exception(QString::fromLatin1(SInvTransNoKeyList));
  return tlPick(true, params, showDlg, [&](TInvTransListCDSFrame& list) {
    for (const TTransInf& line : list.ChosenLines())
      *keys << line.Key;
  });
}

bool DoMultiSelect(QList<TTransInf>* lines, const TInvTransListParams* params, bool showDlg) {
  if (!lines)
    throw Exception(QString::fromLatin1(SInvTransNoInfList));
  return tlPick(true, params, showDlg, [&](TInvTransListCDSFrame& list) { *lines += list.ChosenLines(); });
}

// ---- the specific-identification assistant ----

void AutoSpDetRefs(TBaseInvArtCDSFrame* editor) {
  TClientDataSet* lines = editor ? editor->InHandTransesCDS() : nullptr;
  if (!lines || editor->IsReadOnly())
    return;
  // Closes an edit in progress first, so that the price method, kind and amount read below are the
  // line's settled values.
  lines->CheckBrowseMode();
  if (lines->IsEmpty() || tlInt(lines, "itr_PriceMethod") != 4)
    throw Exception(QString::fromUtf8(SSpDetNotSpDet));
  TField* kindField = lines->FindField(QStringLiteral("itr_TransKind"));
  // A missing kind becomes -1, which lies outside every range tested below and is therefore
  // refused. Kinds 9 and 38, for example, pass, while 12 and 39 do not.
  const int kind = kindField && !kindField->IsNull() ? kindField->AsInteger() : -1;
  // Issues, earlier periods' returns of receipts, count shortages and
  // transfers take their price from the receipts they name.
  if (!((kind >= 6 && kind <= 11) || (kind >= 24 && kind <= 29) || kind == 38 || kind == 44 || kind == 45))
    throw Exception(QString::fromUtf8(SSpDetWrongKind));
  tlApp().RequireRight(FacInvTransList);
  auto* list = Create<TInvTransListCDSFrame>(false, false, true);
  Finally freeList{[list] { list->Free(); }};
  bool isDiff = false;
  editor->PreparePriceDiffRefTransParams(list->ListParams(), isDiff);
  // Must be set before PrepareReport, because opening the data runs DynCDSAfterOpen, which spreads
  // this amount over the candidates.
  list->RequiredAmount = lines->FieldByName(QStringLiteral("itr_Amount"))->AsCurrency();
  if (!list->PrepareReport(false))
    return;
  if (list->ShowModalFrame() != mrOk)
    return;
  // One line per reference with an amount to take, each naming it.
  const bool done = editor->AddLinesOfRows(
      list->DynCDS.get(), "itr_SpDetUserAmount", editor->mi_AutoSpDetPRK, SSpDetProgress, SSpDetNothingSet,
      [editor](TDataSet* row, Currency take) { editor->LinkRefTrans(tlInt(row, "itr_Key"), take); });
  // An unfinished run leaves through the silent exception, which also stops the command that
  // called this function.
  if (!done)
    Abort();
}

// Rights are required before the line marks are cleared, so a refusal by exception leaves the
// marks in place. The conditions on the line itself are tested in AutoSpDetRefs.
void TBaseInvArtCDSFrame::mi_AutoSpDetPRKClick(TObject*) {
  TAccCltApp& a = tlApp();
  a.RequireRight(FacInvArtAutoSpDet);
  a.RequireRight(FacInvArtGoodsAmounts);
  ClearLineMarks();
  AutoSpDetRefs(this);
}

void RegisterInvTransListCommands() {
  RegisterMainCommand(QStringLiteral("mi_InvTransList"), [] { OpenInvTransList(); });
}
