/*
 * Lists the financial patterns of inventory with two nested lists under the current one, its main
 * accounts and its opposite-account rules, and lets a row be edited in its grid or in a dialog.
 * The list frame owns the data: the dialogs are built on the same dataset and the rule dialog
 * forwards its buttons to the list, so they share one cursor. Opening the dataset installs the
 * handlers of the nested lists, which ask for rights, confirm deletes and check rows before
 * posting. The same frame serves as a modal picker when it is made in select mode. Rights to view
 * are asked at the entry points, before a frame exists.
 */
#include "inventory/base/ui/MatFinPatsCDSFrame.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdPopUpMenu.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/MatFinPatsDD_DM.h"
#include "inventory/base/ui/MatFinPatsMDPrnTmpl.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/RecNumLocateDlg.h"
#include "ui/framework/SearchDlg.h"

// Strings are paired with member pointers here and matched at run time, so a misspelt name still
// compiles; a renamed member needs its string and the form text changed together.
VIVUR_DEFINE_CLASS(TMatFinPatsCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TMatFinPatsCDSFrame>& b) {
  using F = TMatFinPatsCDSFrame;
  b.MemberField("dbg_Pats", &F::dbg_Pats);
  b.MemberField("dbg_Stock", &F::dbg_Stock);
  b.MemberField("dbg_Rules", &F::dbg_Rules);
  b.MemberField("pc_Details", &F::pc_Details);
  b.MemberField("ts_Stock", &F::ts_Stock);
  b.MemberField("ts_Rules", &F::ts_Rules);
  b.MemberField("tb_Rules", &F::tb_Rules);
  b.MemberField("btn_Select", &F::btn_Select);
  b.MemberField("btn_ORMoveUp", &F::btn_ORMoveUp);
  b.MemberField("btn_ORMoveDown", &F::btn_ORMoveDown);
  b.MemberField("btn_ORFirst", &F::btn_ORFirst);
  b.MemberField("btn_ORPrev", &F::btn_ORPrev);
  b.MemberField("btn_ORNext", &F::btn_ORNext);
  b.MemberField("btn_ORLast", &F::btn_ORLast);
  b.MemberField("btn_ORJump", &F::btn_ORJump);
  b.MemberField("btn_ORInsert", &F::btn_ORInsert);
  b.MemberField("btn_ORDelete", &F::btn_ORDelete);
  b.MemberField("btn_ORGridEdit", &F::btn_ORGridEdit);
  b.MemberField("btn_OREditByDlg", &F::btn_OREditByDlg);
  b.Method("btn_SelectClick", &F::btn_SelectClick);
  b.Method("btn_EditByDlgClick", &F::btn_EditByDlgClick);
  b.Method("btn_DetEditByDlgClick", &F::btn_DetEditByDlgClick);
  b.Method("btn_OREditByDlgClick", &F::btn_OREditByDlgClick);
  b.Method("btn_ORFirstClick", &F::btn_ORFirstClick);
  b.Method("btn_ORPrevClick", &F::btn_ORPrevClick);
  b.Method("btn_ORNextClick", &F::btn_ORNextClick);
  b.Method("btn_ORLastClick", &F::btn_ORLastClick);
  b.Method("btn_ORJumpClick", &F::btn_ORJumpClick);
  b.Method("mi_ORFindClick", &F::mi_ORFindClick);
  b.Method("mi_ORFindNextClick", &F::mi_ORFindNextClick);
  b.Method("btn_ORInsertClick", &F::btn_ORInsertClick);
  b.Method("btn_ORDeleteClick", &F::btn_ORDeleteClick);
  b.Method("btn_ORGridEditClick", &F::btn_ORGridEditClick);
  b.Method("btn_ORMoveUpClick", &F::btn_ORMoveUpClick);
  b.Method("btn_ORMoveDownClick", &F::btn_ORMoveDownClick);
})
VIVUR_DEFINE_CLASS(TMatFinPatSlvCDSFrame, TInvDlgFrame, nullptr, [](TClassBuilder<TMatFinPatSlvCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TMatFinPatStockSlvCDSFrame, TDetDlgFrame, nullptr, [](TClassBuilder<TMatFinPatStockSlvCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TMatFinPatOppRulesSlvCDSFrame, TDetDlgFrame, nullptr,
                   [](TClassBuilder<TMatFinPatOppRulesSlvCDSFrame>&) {})

namespace {

// The numbers go to RequireRight: viewing is asked at the entry points, the others in the dataset
// events, so that grid, dialog and keyboard meet the same check.
enum : int {
  FacViewPats = 384,
  FacEditPat = 385,
  FacDeletePat = 386,
  FacNewPat = 387,
  FacMainAccounts = 388,
  FacRules = 389,
};
// Full use of this part decides whether the list is writable and whether the insert and delete
// buttons of the list and of the detail dialogs are enabled.
constexpr int MfpcfInventorySW = 2;

// An empty flag counts as off, so a row whose flag was never filled passes the checks before
// posting.
bool isOn(TDataSet* ds, const char* name) {
  TField* f = ds->FieldByName(QString::fromLatin1(name));
  return !f->IsNull() && f->AsBoolean();
}

// Empty and 0 both mean that no level was chosen; the checks before posting pair this with isOn.
bool noLevel(TDataSet* ds, const char* name) {
  TField* f = ds->FieldByName(QString::fromLatin1(name));
  return f->IsNull() || f->AsInteger() == 0;
}

// A free function, because its result is an argument of the base constructor and no member of the
// frame exists yet at that moment.
std::unique_ptr<TReportParams> makeParams() { return std::make_unique<TMatFinPatsParams>(); }

// Called from the dialogs' initializer lists, so the inventory application must be there before a
// dialog is constructed, even for a default form.
int formOf(int kind) { return RequireInvApp().GetSettings()->GetFormDefNum(kind); }

// A grid's rows edited in place or picked whole, its column kept.
void setGridEditing(TZfdDBGrid* grid, TToolButton* button, bool editing) {
  // A form may come without the grid; its button is then left as it was.
  if (!grid)
    return;
  const int column = grid->SelectedIndex();
  // Options are a bit set, one bit for each option number. Exactly one of dgRowSelect and
  // dgEditing is left set: with editing true the first is cleared and the second set, with false
  // the reverse.
  TDBGridOptions o = grid->Options() | (1u << dgAlwaysShowSelection);
  o = editing ? ((o & ~(1u << dgRowSelect)) | (1u << dgEditing)) : ((o & ~(1u << dgEditing)) | (1u << dgRowSelect));
  grid->SetOptions(o);
  grid->SetSelectedIndex(column);
  // Changes nothing when the button's own click led here, but brings the button in line when the
  // mode is set from code, as at creation.
  if (button)
    button->SetDown(editing);
}

// The dialog on a list of its own for the designers' default form; the
// list is freed when the dialog cannot be made.
template <class Dlg>
Dlg* onOwnList() {
  // Once the dialog is constructed it owns the list and frees it in its destructor. A constructor
  // that throws never gets a destructor call, which is why the catch has to free the list itself.
  auto* list = new TMatFinPatsCDSFrame(false);
  try {
    return new Dlg(list, true);
  } catch (...) {
    list->Free();
    throw;
  }
}

}  // namespace

TMatFinPatsCDSFrame::TMatFinPatsCDSFrame(bool selectMode) : TReportCDSFrame(makeParams()), selectMode_(selectMode) {
  InitInvBaseForms();
  // A new pattern starts with the next free code and plain defaults. The modified mark is cleared
  // last, after the assignments that would set it, so a row the user has not touched counts as
  // unchanged.
  DynCDS->AfterInsert = [this](TDataSet*) {
    DynCDS->FieldByName(QStringLiteral("mfp_Code"))->SetAsInteger(DynCDS->GetNextFieldNum(QStringLiteral("mfp_Code")));
    DynCDS->FieldByName(QStringLiteral("mfp_PriceMethod"))->SetAsInteger(0);
    DynCDS->FieldByName(QStringLiteral("mfp_HasStd"))->SetAsBoolean(false);
    DynCDS->ClearModified();
  };
  // The nested datasets are looked up once the data is open, so their indexes and handlers are set
  // at each opening and not here.
  DynCDS->AfterOpen = [this](TDataSet*) { DynCDSSetUpRunTime(); };
}

QStringList TMatFinPatsCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << InvBaseFormText("TMatFinPatsCDSFrame");
}

void TMatFinPatsCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(u("الگوهاي عمليات مالي كالاها (انبار)"));
}

void TMatFinPatsCDSFrame::ApplyParams() {
  DynCDS->SetOrderByStr(QStringLiteral("mfp_Code"));
  // The rows carry every column of the three lists: the dialogs and the
  // rules' order read them.
  TMatFinPatsDD_DM& m = RequireMatFinPatsDD();
  // The design definitions are mapped to the ones this dataset really uses; a list it does not
  // hold is skipped.
  for (TDataSetDef* design : {m.dsd_MatFinPats, m.dsd_MatFinPatStock, m.dsd_MatFinPatOppRules})
    if (TDataSetDef* def = DynCDS->GetDataSetDef(design))
      for (int i = 0; i < def->Fields()->Count(); ++i)
        def->UseFieldByName(def->Fields()->GetItem(i)->FieldName, true);
}

// The base's answer comes first. Failing that, the first grid found for the definition is taken,
// which is how the grid of a nested list can be reached.
TZfdDBGrid* TMatFinPatsCDSFrame::FindGrid(TDataSetDef* dataSetDef) {
  if (TZfdDBGrid* grid = TReportCDSFrame::FindGrid(dataSetDef))
    return grid;
  if (DesignInstance || !dataSetDef)
    return nullptr;
  std::vector<TComponent*> list;
  DynCDS->ExtractCompList(&TZfdDBGrid::StaticClassInfo(), QString(), dataSetDef, nullptr, nullptr, list);
  // The cast holds because the search asked for components of the TZfdDBGrid class.
  return list.empty() ? nullptr : static_cast<TZfdDBGrid*>(list.front());
}

// Looked up by name at each call and not stored, so no pointer is kept across a reopening. The
// result can be null, and callers must test it; the same goes for RulesCDS.
TClientDataSet* TMatFinPatsCDSFrame::StockCDS() const {
  return TOrvaCDS::FindNestedDataSet(DynCDS.get(), QStringLiteral("MatFinPatStockDS"));
}

TClientDataSet* TMatFinPatsCDSFrame::RulesCDS() const {
  return TOrvaCDS::FindNestedDataSet(DynCDS.get(), QStringLiteral("MatFinPatOppRulesDS"));
}

// The frame is registered with the dataset before the base sets itself up. A design instance stops
// right after the base, so it needs no running application and gets no dialogs.
void TMatFinPatsCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  const bool full = RequireInvApp().IsSWFullUse(MfpcfInventorySW);
  // Closes the dataset itself to changes; the disabled buttons below only show the same state to
  // the user.
  DynCDS->ReadOnly = !full;
  for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Delete, btn_DetInsert, btn_DetDelete, btn_ORInsert, btn_ORDelete,
                         btn_ORMoveUp, btn_ORMoveDown})
    if (b)
      b->SetEnabled(full);
  // A picker starts with grid edit off, so that Enter and double click choose a row instead of
  // editing it.
  btn_GridEdit->SetDown(full && !selectMode_);
  btn_Select->SetVisible(selectMode_);
  // The main accounts' tool bar stands on their tab.
  tb_Detail->SetParent(ts_Stock);
  tb_Detail->SetAlign(alTop);
  btn_Insert->SetHint(u("افزودن الگوي جديد (Ins)"));
  btn_Delete->SetHint(u("حذف الگوي تحت مكان نما (Ctrl+Del)"));
  btn_DetInsert->SetHint(u("افزودن حساب و تفصيليهاي جديد (Ins)"));
  btn_DetDelete->SetHint(u("حذف حساب و تفصيليهاي تحت مكان نما (Ctrl+Del)"));
  // Each grid's pop-up menu offers its own tool bar.
  for (auto [grid, bar] :
       {std::pair{dbg_Pats, tb_Master}, std::pair{dbg_Stock, tb_Detail}, std::pair{dbg_Rules, tb_Rules}})
    if (grid && bar) {
      // The frame is the menu's owner and frees it.
      auto* menu = new TZfdPopUpMenu(this);
      menu->AddToolBarButtons(bar);
      grid->SetPopupMenu(menu);
    }
  if (!dbg_Rules && btn_ORGridEdit)
    btn_ORGridEdit->SetVisible(false);
  btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  btn_DetEditByDlg->OnClick = [this](TObject* s) { btn_DetEditByDlgClick(s); };
  // The mode is read at the click: a picker returns the row, an ordinary list opens the dialog.
  dbg_Pats->OnDblClick = [this](TObject* s) {
    if (selectMode_)
      btn_SelectClick(s);
    else
      btn_EditByDlgClick(s);
  };
  dbg_Stock->OnDblClick = [this](TObject* s) { btn_DetEditByDlgClick(s); };
  dbg_Rules->OnDblClick = [this](TObject* s) { btn_OREditByDlgClick(s); };
  // The rules are picked whole until their grid edit is pressed.
  setGridEditing(dbg_Rules, btn_ORGridEdit, false);
  // The three dialogs are made once and reused. They work on this list's data and show whatever
  // row its cursor is on, so nothing is copied in or out when one opens.
  DlgFrame = Create<TMatFinPatSlvCDSFrame>(this);
  StockDlgFrame = Create<TMatFinPatStockSlvCDSFrame>(this);
  RulesDlgFrame = Create<TMatFinPatOppRulesSlvCDSFrame>(this);
}

// The main account the cursor was on, found again after the patterns were
// read (0: none).
int TMatFinPatsCDSFrame::currentStockKey() const {
  // A closed or empty list gives 0, which restoreStockRow takes as nothing to restore.
  TClientDataSet* stock = StockCDS();
  return stock && stock->Active() && !stock->IsEmpty() ? stock->FieldByName(QStringLiteral("mfpst_Key"))->AsInteger()
                                                       : 0;
}

void TMatFinPatsCDSFrame::restoreStockRow(int key) {
  // The search covers the main accounts of the current pattern only. If the account was deleted
  // meanwhile or belongs to another pattern, it is simply not found.
  if (TClientDataSet* stock = StockCDS(); stock && key > 0 && stock->Active())
    stock->Locate(QStringLiteral("mfpst_Key"), key);
}

bool TMatFinPatsCDSFrame::PrepareReport(bool askParams) {
  // Read before the base call, because rereading replaces the nested rows and loses their cursor.
  // It is put back even when the base reports failure.
  const int key = currentStockKey();
  const bool ok = TReportCDSFrame::PrepareReport(askParams);
  restoreStockRow(key);
  return ok;
}

void TMatFinPatsCDSFrame::RefreshData(bool closeOnFail) {
  // The same order as in PrepareReport: remember the account, reread, find it again.
  const int key = currentStockKey();
  TReportCDSFrame::RefreshData(closeOnFail);
  restoreStockRow(key);
}

void TMatFinPatsCDSFrame::DynCDSSetUpRunTime() {
  TClientDataSet* stock = StockCDS();
  TClientDataSet* rules = RulesCDS();
  // A first pattern still being inserted counts as a master row, although the dataset may have no
  // posted row yet. The helper captures only the frame and is copied into the handlers, which
  // outlive this call.
  auto masterRow = [this] { return !DynCDS->IsEmpty() || DynCDS->State() == TDataSetState::dsInsert; };
  // Putting the pattern into edit after a row of it was deleted.
  auto editPattern = [this] {
    // A pattern already being edited or inserted is left in its state. The delete handlers call
    // this after the confirmation, so a refused delete does not put the pattern into edit.
    if (DynCDS->State() == TDataSetState::dsBrowse)
      DynCDS->Edit();
  };
  if (stock) {
    // Rows are kept sorted by kind, then by stock code, so posting a change to either field can
    // move the row.
    stock->SetIndexFieldNames(QStringLiteral("mfpst_Kind;mfpst_StockCode"));
    stock->BeforeInsert = [masterRow](TDataSet*) {
      // Without a pattern there is nothing to attach the row to; Abort stops the insert without a
      // message.
      if (!masterRow())
        Abort();
      RequireInvApp().RequireRight(FacMainAccounts);
    };
    stock->BeforeEdit = [](TDataSet*) { RequireInvApp().RequireRight(FacMainAccounts); };
    stock->BeforeDelete = [editPattern](TDataSet* ds) {
      // With no row there is nothing to ask about, so neither the right nor the confirmation comes
      // up.
      if (ds->IsEmpty())
        return;
      // The right comes before the question, so nobody confirms a delete that is then refused.
      RequireInvApp().RequireRight(FacMainAccounts);
      if (!ConfirmDeleteAtCursor(u("حساب و تفصيليهاي اصلي")))
        Abort();
      editPattern();
    };
    // A switched-on detail needs its level number. With mfpst_UseStockDet on, a mfpst_StockDetNum
    // of 0 or empty stops the post with a message while 2 passes; with the flag off the number is
    // not looked at.
    stock->BeforePost = [](TDataSet* ds) {
      if (isOn(ds, "mfpst_UseStockDet") && noLevel(ds, "mfpst_StockDetNum"))
        throw Exception(u(SUseStockDetNoLevel));
      if (isOn(ds, "mfpst_UseCenterDet") && noLevel(ds, "mfpst_CenterDetNum"))
        throw Exception(u(SUseCenterDetNoLevel));
    };
    // The flags are stored as false rather than left empty. Clearing the modified mark afterwards
    // keeps a row with nothing but defaults from counting as changed.
    stock->AfterInsert = [](TDataSet* ds) {
      for (const char* f :
           {"mfpst_UseStockDet", "mfpst_ErrorOnNoStockDet", "mfpst_UseCenterDet", "mfpst_ErrorOnNoCenterDet"})
        ds->FieldByName(QString::fromLatin1(f))->SetAsBoolean(false);
      ds->SetModified(false);
    };
  }
  if (rules) {
    // The rules are shown by their order number, so moving a rule comes down to changing this
    // field.
    rules->SetIndexFieldNames(QStringLiteral("mfpor_Order"));
    rules->BeforeInsert = [masterRow](TDataSet*) {
      if (!masterRow())
        Abort();
      RequireInvApp().RequireRight(FacRules);
    };
    rules->BeforeEdit = [](TDataSet*) { RequireInvApp().RequireRight(FacRules); };
    rules->BeforeDelete = [editPattern](TDataSet* ds) {
      if (ds->IsEmpty())
        return;
      // As with the main accounts: right, question, then the pattern into edit, so that the
      // pattern also counts as being changed.
      RequireInvApp().RequireRight(FacRules);
      if (!ConfirmDeleteAtCursor(u("قانون طرف حساب")))
        Abort();
      editPattern();
    };
    rules->BeforePost = [](TDataSet* ds) {
      if (isOn(ds, "mfpor_UseCenterDet") && noLevel(ds, "mfpor_CenterDetNum"))
        throw Exception(u(SUseCenterDetNoLevel));
      // A bound of 0 is an open side: stored empty.
      for (const char* f : {"mfpor_StStockCode", "mfpor_EndStockCode"}) {
        // Bounds of 0 and 500 are posted as an empty start and 500 as the end. A bound already
        // empty is left alone, so it is not marked as changed.
        TField* code = ds->FieldByName(QString::fromLatin1(f));
        if (!code->IsNull() && code->AsInteger() == 0)
          code->Clear();
      }
    };
    // While its order is 0 a new rule sorts ahead of rules with positive orders; it is seen in its
    // final place once the data has been reread.
    rules->AfterInsert = [](TDataSet* ds) {
      // Order 0: the server places the rule after the pattern's last.
      ds->FieldByName(QStringLiteral("mfpor_Order"))->SetAsInteger(0);
      for (const char* f : {"mfpor_Estimated", "mfpor_UseLastTrans", "mfpor_UseCenterDet", "mfpor_ErrorOnNoCenterDet"})
        ds->FieldByName(QString::fromLatin1(f))->SetAsBoolean(false);
      ds->SetModified(false);
    };
  }
}

// ---- the patterns ----

void TMatFinPatsCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  // The base goes first and may stop the insert on its own; the right is asked only after that.
  TReportCDSFrame::DynCDSBeforeInsert(DataSet);
  RequireInvApp().RequireRight(FacNewPat);
}

void TMatFinPatsCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeEdit(DataSet);
  RequireInvApp().RequireRight(FacEditPat);
}

void TMatFinPatsCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeDelete(DataSet);
  // Right first, then the question; a refusal at either step ends the delete before the row is
  // touched.
  RequireInvApp().RequireRight(FacDeletePat);
  if (!ConfirmDeleteAtCursor(u("الگوي عمليات مالي")))
    Abort();
}

// Drops the last digit until a code is found: 1234 tries 1234, 123, 12 and 1. If none exists, or
// the code is 0 or negative, the cursor is not moved.
void TMatFinPatsCDSFrame::LocateNearestCode(int code) {
  for (; code > 0; code /= 10)
    if (DynCDS->Locate(QStringLiteral("mfp_Code"), code))
      return;
}

// ---- the dialogs ----

void TMatFinPatsCDSFrame::btn_EditByDlgClick(TObject*) {
  // An empty but open list still opens the dialog, so a first pattern can be entered there.
  if (DynCDS->Active() && DlgFrame)
    DlgFrame->ShowModalFrame();
}

void TMatFinPatsCDSFrame::btn_DetEditByDlgClick(TObject*) {
  if (DynCDS->Active() && StockDlgFrame && StockCDS())
    StockDlgFrame->ShowModalFrame();
}

void TMatFinPatsCDSFrame::btn_OREditByDlgClick(TObject*) {
  if (DynCDS->Active() && RulesDlgFrame && RulesCDS())
    RulesDlgFrame->ShowModalFrame();
}

// ---- the rules ----

bool TMatFinPatsCDSFrame::rulesEditable() const {
  TClientDataSet* rules = RulesCDS();
  // Tests the dataset and not the buttons, because the keyboard and the rule dialog reach the same
  // commands without the list's tool bar.
  return rules && rules->Active() && !rules->ReadOnly && rules->CanModify();
}

// The moves act on the shared rules dataset, so a step made in the rule dialog also moves the
// list's cursor. Before the data is open they do nothing.
void TMatFinPatsCDSFrame::btn_ORFirstClick(TObject*) {
  if (TClientDataSet* rules = RulesCDS())
    rules->First();
}

void TMatFinPatsCDSFrame::btn_ORPrevClick(TObject*) {
  if (TClientDataSet* rules = RulesCDS())
    rules->Prior();
}

void TMatFinPatsCDSFrame::btn_ORNextClick(TObject*) {
  if (TClientDataSet* rules = RulesCDS())
    rules->Next();
}

void TMatFinPatsCDSFrame::btn_ORLastClick(TObject*) {
  if (TClientDataSet* rules = RulesCDS())
    rules->Last();
}

void TMatFinPatsCDSFrame::btn_ORJumpClick(TObject*) {
  TClientDataSet* rules = RulesCDS();
  if (!rules || !rules->Active())
    return;
  // Made at the first jump and kept; the count and the position are filled in again each time.
  if (!rulesLocateDlg_)
    rulesLocateDlg_ = Create<TRecNumLocateDlg>(this);
  const int count = rules->RecordCount();
  rulesLocateDlg_->Fill(count, rules->RecNo());
  if (rulesLocateDlg_->ShowModal() != mrOk)
    return;
  bool relative = false;
  int n = 0;
  rulesLocateDlg_->GetLocateRequest(relative, n);
  if (n == 0)
    return;
  // With 10 rules and the cursor on 4, a relative 3 leads to 7. An absolute number counts from the
  // end when negative: -1 gives 10 and -10 gives 1. A target outside 1 to 10, such as 15, is
  // ignored.
  const int target = relative ? rules->RecNo() + n : n < 0 ? n + count + 1 : n;
  if (target >= 1 && target <= count)
    rules->SetRecNo(target);
}

void TMatFinPatsCDSFrame::mi_ORFindClick(TObject*) {
  // The search belongs to TOrvaCDS, so a nested dataset of another class, or none, ends the
  // command.
  auto* rules = dynamic_cast<TOrvaCDS*>(RulesCDS());
  if (!rules || !rules->Active())
    return;
  if (!rulesSearchDlg_) {
    // The definition is sought before the dialog is made, so a failed lookup leaves no half-filled
    // dialog behind and the next call tries again.
    TDataSetDef* def = DynCDS->FindDataSetDef(rules);
    if (!def)
      return;
    rulesSearchDlg_ = Create<TSearchDlg>(this);
    rulesSearchDlg_->LoadFields(def, QString());
  }
  if (rulesSearchDlg_->ShowModal() != mrOk)
    return;
  // The request is kept in the frame so that find next can repeat it without the dialog.
  rulesLocateInf_ = rulesSearchDlg_->LocateInf;
  rules->SearchAndTell(false, rulesLocateInf_);
}

void TMatFinPatsCDSFrame::mi_ORFindNextClick(TObject*) {
  // Nothing happens until a search has left an active request.
  if (auto* rules = dynamic_cast<TOrvaCDS*>(RulesCDS()); rules && rulesLocateInf_.Active)
    rules->SearchAndTell(true, rulesLocateInf_);
}

void TMatFinPatsCDSFrame::btn_ORInsertClick(TObject* Sender) {
  if (!rulesEditable())
    return;
  RulesCDS()->Insert();
  // The dialog opens only for the list's own button with grid edit off. The Ins key passes a null
  // Sender, and the rule dialog passes its own button, so an insert made inside that dialog does
  // not open it a second time.
  if (Sender == btn_ORInsert && !btn_ORGridEdit->Down())
    btn_OREditByDlgClick(Sender);
}

void TMatFinPatsCDSFrame::btn_ORDeleteClick(TObject*) {
  // The right and the confirmation are left to the dataset's BeforeDelete, which also covers
  // deletes that start elsewhere.
  if (rulesEditable() && !RulesCDS()->IsEmpty())
    RulesCDS()->Delete();
}

void TMatFinPatsCDSFrame::btn_ORGridEditClick(TObject*) {
  // The button's own click has toggled it already.
  setGridEditing(dbg_Rules, btn_ORGridEdit, btn_ORGridEdit->Down());
}

void TMatFinPatsCDSFrame::btn_ORMoveUpClick(TObject*) { MoveOppRule(RulesCDS(), true); }

void TMatFinPatsCDSFrame::btn_ORMoveDownClick(TObject*) { MoveOppRule(RulesCDS(), false); }

// ---- choosing and keys ----

void TMatFinPatsCDSFrame::btn_SelectClick(TObject*) {
  // Double click and Enter come here too, so the conditions are tested again: an empty list must
  // not close as if a row had been picked.
  if (selectMode_ && DynCDS->Active() && !DynCDS->IsEmpty())
    SetModalResult(mrOk);
}

// The focused grid decides first, and a key nobody takes goes to the base. With the rules focused
// the picker's branches are not reached, so Enter opens the rule even in select mode.
void TMatFinPatsCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // The values are the virtual key codes of Windows.
  enum : quint16 { kEnter = 13, kEsc = 27, kUp = 38, kDown = 40, kIns = 45, kDel = 46, kF = 70, kG = 71, kF3 = 114 };
  const bool browsing = DynCDS->State() == TDataSetState::dsBrowse;
  const bool plain = OnlyModifier(shift, -1), ctrl = OnlyModifier(shift, ssCtrl),
             shifted = OnlyModifier(shift, ssShift);
  // Starts as true, so a branch only has to clear it when it did not handle the key.
  bool done = true;
  if (dbg_Rules && dbg_Rules->Focused()) {
    // The rules' own keys.
    if (ctrl && key == kUp)
      btn_ORPrevClick(nullptr);
    else if (ctrl && key == kDown)
      btn_ORNextClick(nullptr);
    else if (ctrl && key == kDel)
      btn_ORDeleteClick(nullptr);
    else if (ctrl && key == kF)
      mi_ORFindClick(nullptr);
    else if (ctrl && key == kG)
      btn_ORJumpClick(nullptr);
    else if (plain && key == kF3)
      mi_ORFindNextClick(nullptr);
    else if ((plain || shifted) && key == kEnter)
      btn_OREditByDlgClick(nullptr);
    else if (plain && key == kIns)
      btn_ORInsertClick(nullptr);
    else
      done = false;
  } else if (dbg_Stock && dbg_Stock->Focused() && (plain || shifted) && key == kEnter) {
    btn_DetEditByDlgClick(nullptr);
  } else if (dbg_Stock && dbg_Stock->Focused() && plain && key == kIns) {
    // As the tool bar's button: outside grid edit the new main account
    // opens in its dialog; without full use the button is grey.
    done = ClickBarButton(tb_Detail, btn_DetInsert);
  } else if (selectMode_ && key == kEnter && plain) {
    // Plain Enter picks the pattern here, which is why its dialog is on Shift+Enter.
    btn_SelectClick(btn_Select);
  } else if (key == kEnter && shifted) {
    btn_EditByDlgClick(nullptr);
  } else if (selectMode_ && browsing && key == kEsc) {
    // Esc cancels the picker only while browsing; during an edit it goes on to the base instead of
    // closing the list over unsaved input.
    SetModalResult(mrCancel);
  } else {
    done = false;
  }
  if (done) {
    // A zero key tells the form that the key is used up, so the focused control does not act on it
    // again.
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

// A picker is hidden rather than freed, so the chosen row can still be read from it after the
// modal loop ends.
void TMatFinPatsCDSFrame::GetCloseAction(TCloseAction& action) {
  if (selectMode_)
    action = caHide;
  else
    TReportCDSFrame::GetCloseAction(action);
}

TPrnTemplate* TMatFinPatsCDSFrame::CreatePrnTemplate() {
  // The list is also a modal picker: its preview holds it until closed.
  TPrnTemplate* t = CreateMatFinPatsPrnTmpl();
  t->PreviewModal = true;
  return t;
}

TZpdPrintDlg* TMatFinPatsCDSFrame::CreatePrnDlg() { return Create<TMatFinPatPrnDlg>(nullptr); }

// ---- the dialogs of a pattern, a main account and a rule ----

TMatFinPatSlvCDSFrame::TMatFinPatSlvCDSFrame(TMatFinPatsCDSFrame* list)
    : TInvDlgFrame(list, list->ZfdCDS, formOf(MatFinPatDlgFormKind), nullptr, nullptr, 3) {
  InitInvBaseForms();
}

QStringList TMatFinPatSlvCDSFrame::DfmResources() const {
  return TInvDlgFrame::DfmResources() << InvBaseFormText("TMatFinPatSlvCDSFrame");
}

TMatFinPatSlvCDSFrame* TMatFinPatSlvCDSFrame::CreateForDefinitions() {
  // This helper takes a ready list, while onOwnList above, which differs only in case, makes the
  // list itself and hands it to a detail dialog as its owner.
  return OnOwnList<TMatFinPatSlvCDSFrame>(new TMatFinPatsCDSFrame(false));
}

// The edits of a detail dialog show the list's current detail row; its
// insert and delete need full use of inventory.
static void prepareDetailDialog(TSlaveCDSFrame* dlg) {
  // Must run before the base's DoCreate, the same order the list keeps for itself.
  if (TDynamicCDS* cds = dlg->GetFrameCDS())
    cds->RegisterFrame(dlg);
}

static void enableDetailEdits(TSlaveCDSFrame* dlg) {
  // Runs after the base's DoCreate, so that its result stands whatever state the base gave the two
  // buttons.
  const bool full = RequireInvApp().IsSWFullUse(MfpcfInventorySW);
  dlg->btn_DetInsert->SetEnabled(full);
  dlg->btn_DetDelete->SetEnabled(full);
}

TMatFinPatStockSlvCDSFrame::TMatFinPatStockSlvCDSFrame(TMatFinPatsCDSFrame* list, bool ownsList)
    : TDetDlgFrame(list, list->ZfdCDS, formOf(MatFinPatStockDlgFormKind), nullptr, nullptr, 3),
      ownedList_(ownsList ? list : nullptr) {
  InitInvBaseForms();
}

TMatFinPatStockSlvCDSFrame::~TMatFinPatStockSlvCDSFrame() {
  // Set only for a dialog made on a list of its own. With a dialog the list made, freeing here
  // would destroy a list still in use.
  if (ownedList_)
    ownedList_->Free();
}

QStringList TMatFinPatStockSlvCDSFrame::DfmResources() const {
  return TDetDlgFrame::DfmResources() << InvBaseFormText("TMatFinPatStockSlvCDSFrame");
}

void TMatFinPatStockSlvCDSFrame::DoCreate() {
  if (!DesignInstance)
    prepareDetailDialog(this);
  TDetDlgFrame::DoCreate();
  if (!DesignInstance)
    enableDetailEdits(this);
}

TMatFinPatStockSlvCDSFrame* TMatFinPatStockSlvCDSFrame::CreateForDefinitions() {
  return onOwnList<TMatFinPatStockSlvCDSFrame>();
}

TMatFinPatOppRulesSlvCDSFrame::TMatFinPatOppRulesSlvCDSFrame(TMatFinPatsCDSFrame* list, bool ownsList)
    : TDetDlgFrame(list, list->ZfdCDS, formOf(MatFinPatRuleDlgFormKind), nullptr, nullptr, 3),
      list_(list),
      ownedList_(ownsList ? list : nullptr) {
  InitInvBaseForms();
}

TMatFinPatOppRulesSlvCDSFrame::~TMatFinPatOppRulesSlvCDSFrame() {
  if (ownedList_)
    ownedList_->Free();
}

QStringList TMatFinPatOppRulesSlvCDSFrame::DfmResources() const {
  return TDetDlgFrame::DfmResources() << InvBaseFormText("TMatFinPatOppRulesSlvCDSFrame");
}

// Points the base at the rules instead of the main accounts, so its work on the current detail row
// falls on the rule. Together with GetDetDSD it must name the same list.
TOrvaCDS* TMatFinPatOppRulesSlvCDSFrame::GetDetCDS() { return dynamic_cast<TOrvaCDS*>(list_->RulesCDS()); }

TDataSetDef* TMatFinPatOppRulesSlvCDSFrame::GetDetDSD() { return RequireMatFinPatsDD().dsd_MatFinPatOppRules; }

void TMatFinPatOppRulesSlvCDSFrame::DoCreate() {
  if (!DesignInstance)
    prepareDetailDialog(this);
  TDetDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  enableDetailEdits(this);
  // The dialog's rows are the list's rules: its commands are the list's.
  TMatFinPatsCDSFrame* l = list_;
  // Buttons missing from the form are skipped. The handlers are set after the base's DoCreate and
  // so replace any it installed. They hold a plain pointer, which stays valid because the list
  // either made this dialog or is freed by its destructor.
  auto wire = [](TToolButton* b, std::function<void(TObject*)> f) {
    if (b)
      b->OnClick = std::move(f);
  };
  wire(btn_DetFirst, [l](TObject* s) { l->btn_ORFirstClick(s); });
  wire(btn_DetPrev, [l](TObject* s) { l->btn_ORPrevClick(s); });
  wire(btn_DetNext, [l](TObject* s) { l->btn_ORNextClick(s); });
  wire(btn_DetLast, [l](TObject* s) { l->btn_ORLastClick(s); });
  wire(btn_DetJump, [l](TObject* s) { l->btn_ORJumpClick(s); });
  wire(btn_DetInsert, [l](TObject* s) { l->btn_ORInsertClick(s); });
  wire(btn_DetDelete, [l](TObject* s) { l->btn_ORDeleteClick(s); });
  wire(btn_DetGridEdit, [l](TObject* s) { l->btn_ORGridEditClick(s); });
  wire(btn_DetEditByDlg, [l](TObject* s) { l->btn_OREditByDlgClick(s); });
  if (mi_DetFind)
    mi_DetFind->OnClick = [l](TObject* s) { l->mi_ORFindClick(s); };
  if (mi_DetFindNext)
    mi_DetFindNext->OnClick = [l](TObject* s) { l->mi_ORFindNextClick(s); };
}

bool TMatFinPatOppRulesSlvCDSFrame::CanClose() {
  // The base settles the row of GetDetCDS: the current rule.
  return TDetDlgFrame::CanClose();
}

TMatFinPatOppRulesSlvCDSFrame* TMatFinPatOppRulesSlvCDSFrame::CreateForDefinitions() {
  return onOwnList<TMatFinPatOppRulesSlvCDSFrame>();
}

// ---- entry points ----

TMatFinPatsCDSFrame* OpenMatFinPatsList(int key) {
  // Asked before the frame is created, so a refusal leaves nothing to free.
  RequireInvApp().RequireRight(FacViewPats);
  return ShowListFrame(Create<TMatFinPatsCDSFrame>(false), "mfp_Key", key);
}

bool SelectMatFinPatByDlg(int& key, int& code) {
  RequireInvApp().RequireRight(FacViewPats);
  // Select mode makes Enter, double click and the select button close the list with mrOk; the
  // chosen row's mfp_Key and mfp_Code are what the caller asks for through key and code.
  return PickFromList(Create<TMatFinPatsCDSFrame>(true), "mfp_Key", "mfp_Code", key, code);
}
