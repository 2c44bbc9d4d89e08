/*
 * Shows the receipt categories in a grid, either for editing in place or for choosing one, and
 * prints them. The constructor ties the dataset's events to the frame, so that opening the list or
 * saving it also refreshes the categories cached in RctDD_DM. DoCreate then settles what the user
 * may do, from the module's licence of use and from SelectMode. Rights are tested again in the
 * dataset's before-events, and ShowAndLocate reuses an open editing list through a registry of
 * live frames.
 */
#include "treasury/receipts/ui/RctCatsCDSFrame.h"

#include "client/BaseSettings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ToolBar.h"
#include "treasury/receipts/ui/RctDD_DM.h"
#include "treasury/receipts/ui/RctPrn.h"
#include "treasury/receipts/ui/ReceiptsUiHelpers.h"
#include "ui/framework/CodeListFrames.h"
#include "ui/framework/ParentForm.h"

#include <algorithm>
#include <vector>

// Kept outside the namespace below, where Q_INIT_RESOURCE would not work.
static void initRctCatsFormResources() { Q_INIT_RESOURCE(receiptsforms); }

VIVUR_DEFINE_CLASS(TRctCatsCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TRctCatsCDSFrame>& b) {
  using F = TRctCatsCDSFrame;
  b.MemberField("dbg_List", &F::dbg_List);
  b.MemberField("btn_Select", &F::btn_Select);
  b.Method("btn_SelectClick", &F::btn_SelectClick);
})
VIVUR_DEFINE_CLASS(TRctCatsPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TRctCatsPrnTmpl>&) {})

namespace {

constexpr int kRccReceiptsSW = 1;

// Live frames, not owned: the constructor adds a frame and the destructor takes it out, so no
// entry outlives its frame.
std::vector<TRctCatsCDSFrame*>& rccLists() {
  static std::vector<TRctCatsCDSFrame*> lists;
  return lists;
}

// Reads the shared cache again; without the module there is no cache to bring up to date.
void rccRefreshCache() {
  if (RctDD_DM)
    RctDD_DM->RefreshCatsCache();
}

}  // namespace

TRctCatsCDSFrame::TRctCatsCDSFrame(bool selectMode)
    : TReportCDSFrame(std::make_unique<TReportParams>(RequireRctDD().dd_RctCats, RctCatsListKind, 0, false, nullptr)),
      SelectMode(selectMode) {
  initRctCatsFormResources();
  MstSearchField = QStringLiteral("rcc_Name");
  // The handlers hang on the dataset before it is first opened, so the first AfterOpen already
  // refreshes the cache.
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
  DynCDS->AfterOpen = [](TDataSet*) { rccRefreshCache(); };
  DynCDS->OrvaAfterApplyUpdates = [](TOrvaCDS*, int, TDOMDocument&) { rccRefreshCache(); };
  rccLists().push_back(this);
}

TRctCatsCDSFrame::~TRctCatsCDSFrame() {
  auto& lists = rccLists();
  lists.erase(std::remove(lists.begin(), lists.end(), this), lists.end());
}

QStringList TRctCatsCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/receiptsforms/TRctCatsCDSFrame.dfm"));
}

void TRctCatsCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(u(SRctCatsTitle));
}

void TRctCatsCDSFrame::ApplyParams() {
  if (TDataSetDef* def = DynCDS->GetDataSetDef(nullptr))
    for (const char* name : {"rcc_Key", "rcc_Code", "rcc_Name", "rcc_DDKind", "rcc_MDNum", "rcc_Series"})
      def->UseFieldByName(QString::fromLatin1(name), true);
  DynCDS->SetOrderByStr(QStringLiteral("rcc_Code"));
}

void TRctCatsCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design instance stops here, before the application is asked about rights and before the
  // buttons are set up.
  if (DesignInstance)
    return;
  SetCaption(u(SRctCatsTitle));
  const bool editable = ReceiptsApp().IsSWFullUse(kRccReceiptsSW);
  DynCDS->ReadOnly = !editable;
  btn_Insert->SetEnabled(editable);
  btn_Delete->SetEnabled(editable);
  // The grid edits in place unless the list chooses. The grids took their
  // options from the button before: they change with it, or the list has
  // no way to type a category (it has no dialog).
  if (editable && !SelectMode)
    EnterGridEdit();
  else
    LeaveGridEdit();
  // The mode was settled above, so the button that would switch it is hidden.
  btn_GridEdit->SetVisible(false);
  for (TToolButton* b : {btn_EditByDlg, btn_View})
    if (b)
      b->SetVisible(false);
  btn_Select->SetVisible(SelectMode);
  btn_Insert->SetHint(u("افزودن نوع جديد (Ins)"));
  btn_Delete->SetHint(u("حذف نوع تحت مكان نما (Ctrl+Del)"));
  // SelectMode is read at the moment of the click, so in an editing list a double click chooses
  // nothing.
  dbg_List->OnDblClick = [this](TObject* s) {
    if (SelectMode)
      btn_SelectClick(s);
  };
}

// A choosing list is hidden rather than closed the base class's way, so the frame and its current
// row are still there for the caller after the choice.
void TRctCatsCDSFrame::GetCloseAction(TCloseAction& action) {
  if (SelectMode)
    action = caHide;
  else
    TReportCDSFrame::GetCloseAction(action);
}

void TRctCatsCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (!HandleCodeListKey(*this, SelectMode, btn_Select, key, shift))
    TReportCDSFrame::FrameKeyDown(key, shift);
}

// The right is required in the dataset's events, not in the buttons, so rows typed straight into
// the grid pass the same test.
void TRctCatsCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeInsert(DataSet);
  ReceiptsApp().RequireRight(FacRctCats);
}

void TRctCatsCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeEdit(DataSet);
  ReceiptsApp().RequireRight(FacRctCats);
}

// The right comes before the question, so a user without it is not asked to confirm. Any answer
// but Yes aborts the deletion without a message.
void TRctCatsCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeDelete(DataSet);
  ReceiptsApp().RequireRight(FacRctCats);
  if (ShowMessageDlg(u(SRctCatDeleteConfirm), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

// ClearModified must stay last: the two assignments before it would otherwise mark the new row as
// changed.
void TRctCatsCDSFrame::DynCDSAfterInsert(TDataSet*) {
  DynCDS->FieldByName(QStringLiteral("rcc_Code"))->SetAsInteger(DynCDS->GetNextFieldNum(QStringLiteral("rcc_Code")));
  // The table's own default series.
  DynCDS->FieldByName(QStringLiteral("rcc_Series"))->SetAsInteger(1);
  // An untouched new row is no change.
  DynCDS->ClearModified();
}

// A closed or empty list has no category to hand over, so the window stays open.
void TRctCatsCDSFrame::btn_SelectClick(TObject*) {
  if (DynCDS->Active() && !DynCDS->IsEmpty())
    SetModalResult(mrOk);
}

// ---- print ----

TPrnTemplate* TRctCatsCDSFrame::CreatePrnTemplate() {
  auto* t = Create<TRctCatsPrnTmpl>(nullptr);
  // The category list's preview holds its caller.
  t->PreviewModal = true;
  return t;
}

// The print has a dataset of its own, so it is given the list's order by code here.
void TRctCatsCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (tmpl && tmpl->DynCDS)
    if (TDataSetDef* dsd = tmpl->DynCDS->GetDataSetDef(nullptr))
      dsd->OrderByClause = QStringLiteral("rcc_Code");
}

TZpdPrintDlg* TRctCatsCDSFrame::CreatePrnDlg() { return Create<TRctCatsPrnDlg>(nullptr); }

// ---- entry point ----

TRctCatsCDSFrame* TRctCatsCDSFrame::ShowAndLocate(int Key) {
  // The right is required before anything is searched or made, so bringing an open list forward
  // needs it too.
  ReceiptsApp().RequireRight(FacRctCats);
  TRctCatsCDSFrame* f = nullptr;
  // Choosing lists and lists whose dataset is not open are passed over; with several matches the
  // latest made wins.
  for (TRctCatsCDSFrame* open : rccLists())
    if (!open->SelectMode && open->DynCDS->Active())
      f = open;
  if (f) {
    f->Activate();
  } else {
    f = Create<TRctCatsCDSFrame>(false);
    try {
      f->RunReport(false, true);
    } catch (...) {
      // A list that fails to open is freed before the error goes on; its destructor also takes it
      // out of the registry, so the next call does not meet it.
      f->Free();
      throw;
    }
  }
  // Key 0 or below means no particular category, and the cursor stays where it is.
  if (Key > 0)
    f->DynCDS->Locate(QStringLiteral("rcc_Key"), Key);
  return f;
}

// ---- the print of the list ----

namespace {

// Called among the arguments of the base constructor, so a refused right stops the template before
// its base part is built.
TDataDef* rccViewForPrint() {
  ReceiptsApp().RequireRight(FacRctCats);
  return RequireRctDD().dd_RctCats;
}

// Form 0 when the application has no settings.
int rccPrintForm() {
  TAccCltApp& a = ReceiptsApp();
  return a.Settings ? a.Settings->GetMDDefNum(RctCatsListKind) : 0;
}

}  // namespace

TRctCatsPrnTmpl::TRctCatsPrnTmpl(TComponent* owner)
    : TSimpleTemplate(owner, true, RctCatsListKind, rccPrintForm(), ReceiptsApp().SingleMDCDS(),
                      ReceiptsApp().SingleZpdCDS(), static_cast<IAppServer*>(ReceiptsApp().DCOMConn()),
                      rccViewForPrint()) {}

// A null definition falls back to the category list's own.
TRctCatsPrnTmpl::TRctCatsPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TSimpleTemplate(owner, dataDef ? dataDef : RequireRctDD().dd_RctCats) {}

void TRctCatsPrnTmpl::CreateParams(TDataDef* dataDef) {
  // The workbook path raises the refusal.
  ReceiptsApp().CheckRight(FacRctCats);
  TSimpleTemplate::CreateParams(dataDef);
}
