/*
 * Implements the base editor of one inventory sheet: a header dataset whose nested datasets hold
 * the goods lines and the voucher lines, with free-standing helpers for fields, buttons and menus
 * that work on any sheet. A sheet is opened through the functions near the end, which look the
 * class's frame up in a table, load the parameters, run the report and, for a new sheet, call
 * NewArt. The frame rests in view mode with all its datasets read-only; EnterEditMode checks the
 * sheet and takes an edit lock before lifting that, and LeaveEditMode saves or drops the changes
 * and gives the lock back. A new sheet is writable without a lock, has the key -1 until it is
 * saved, and falls back to the sheet shown before it when it is cancelled. Each read may replace
 * the nested datasets, so DynCDSAfterOpen hooks them again and code here asks for them by accessor
 * instead of keeping pointers to use later.
 */
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"

#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/ModuleArtHooks.h"
#include "accounting/vouchers/ui/ModuleUpdateArtFrame.h"
#include "accounting/vouchers/ui/OrderMngr.h"
#include "client/BaseSettings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/ActMngr.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvArtKindsRepCDSFrame.h"
#include "inventory/base/ui/InvPickers.h"
#include "inventory/base/ui/ProformaRefs.h"
#include "inventory/base/ui/StocksCDSFrame.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/InvArtStateRequests.h"
#include "inventory/documents/ui/InvArtListCDSFrame.h"
#include "inventory/documents/ui/InvArtCopier.h"
#include "inventory/documents/ui/InvArtEAR.h"
#include "inventory/documents/ui/InvArtMatSetCopier.h"
#include "inventory/documents/ui/InvArtRights.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/InvMMAdder.h"
#include "inventory/documents/ui/InvTraceTreeHooks.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/WaitForm.h"

#include <array>
#include <mutex>

// Kept at file level because Q_INIT_RESOURCE declares an external function and must not be used
// inside a namespace.
static void initInvArtFormsResources() { Q_INIT_RESOURCE(invartforms); }

VIVUR_DEFINE_CLASS(TBaseInvArtCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TBaseInvArtCDSFrame>& b) {
  using F = TBaseInvArtCDSFrame;
  b.Method("btn_PrintClick", &F::btn_PrintClick);
  // The element type of such a list comes from its first pair, so buttons, popup menus and menu
  // items each need a loop of their own; an entry with another member type would not compile.
  for (auto [name, member] : {std::pair{"btn_EditArt", &F::btn_EditArt},
                              {"btn_Select", &F::btn_Select},
                              {"btn_GenOpp", &F::btn_GenOpp},
                              {"btn_DedOpp", &F::btn_DedOpp},
                              {"btn_FreeOpp", &F::btn_FreeOpp},
                              {"sep_InvArtStates", &F::sep_InvArtStates},
                              {"btn_Operationalize", &F::btn_Operationalize},
                              {"btn_Deoperationalize", &F::btn_Deoperationalize},
                              {"btn_MoveUp", &F::btn_MoveUp},
                              {"btn_MoveDown", &F::btn_MoveDown},
                              {"btn_Order", &F::btn_Order}})
    b.MemberField(name, member);
  for (auto [name, member] : {std::pair{"SaveMenu", &F::SaveMenu},
                              {"DetInsertMenu", &F::DetInsertMenu},
                              {"ArtOpsMenu", &F::ArtOpsMenu},
                              {"OrderMenu", &F::OrderMenu}})
    b.MemberField(name, member);
  for (auto [name, member] : {std::pair{"mi_Save", &F::mi_Save},
                              {"mi_SaveAndNew", &F::mi_SaveAndNew},
                              {"mi_SaveEAR", &F::mi_SaveEAR},
                              {"mi_MultiEdit", &F::mi_MultiEdit},
                              {"mi_AutoBatch", &F::mi_AutoBatch},
                              {"mi_AutoSpDetPRK", &F::mi_AutoSpDetPRK},
                              {"mi_ImportVQEInvArt", &F::mi_ImportVQEInvArt},
                              {"mi_InvCostCross", &F::mi_InvCostCross},
                              {"mi_ImportProformaInvPreTrans", &F::mi_ImportProformaInvPreTrans},
                              {"mi_ReplaceOtherDesc", &F::mi_ReplaceOtherDesc},
                              {"mi_CopyArt", &F::mi_CopyArt},
                              {"mi_Append", &F::mi_Append},
                              {"mi_DetCopyLine", &F::mi_DetCopyLine},
                              {"mi_ImportMatSet", &F::mi_ImportMatSet},
                              {"mi_AddMultiMat", &F::mi_AddMultiMat},
                              {"mi_AddMultiRetCFY", &F::mi_AddMultiRetCFY},
                              {"mi_AddMultiRetPFY", &F::mi_AddMultiRetPFY},
                              {"mi_OrderByTransKind", &F::mi_OrderByTransKind},
                              {"mi_OrderByMat", &F::mi_OrderByMat},
                              {"mi_Order", &F::mi_Order},
                              {"mi_Reorder", &F::mi_Reorder},
                              {"mi_AutoDedOpp", &F::mi_AutoDedOpp},
                              {"mi_DelDedOpp", &F::mi_DelDedOpp}})
    b.MemberField(name, member);
})

TField* SheetSenderField(TObject* sender) {
  // A handler may be called by a grid column, a bound edit or the field itself, and this finds the
  // field for all three. Any other sender, or a null one, gives null, so callers must test the
  // result.
  if (auto* column = dynamic_cast<TColumn*>(sender))
    return column->Field();
  if (auto* edit = dynamic_cast<TZfdDBEdit*>(sender))
    return edit->Field();
  return dynamic_cast<TField*>(sender);
}

TField* SheetField(TDataSet* ds, const char* name) { return ds ? ds->FindField(QString::fromLatin1(name)) : nullptr; }

// A missing dataset, a missing field and a null value all read 0, so a caller cannot tell them
// from a stored 0.
int SheetFieldInt(TDataSet* ds, const char* name) {
  TField* f = SheetField(ds, name);
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

// Writes a value the user may not type himself. The field's read-only flag is lifted for the one
// write and put back even when the write throws; a null or invalid value clears the field, and a
// null field is skipped.
void SheetWriteField(TField* f, const QVariant& value) {
  if (!f)
    return;
  const bool readOnly = f->ReadOnly;
  f->ReadOnly = false;
  Finally restore{[f, readOnly] { f->ReadOnly = readOnly; }};
  if (value.isNull() || !value.isValid())
    f->Clear();
  else
    f->SetValue(value);
}

// True when exactly the given modifiers are down. Ctrl, Shift and Alt are compared and other bits
// masked out, so {ssCtrl} matches Ctrl alone but not Ctrl+Shift, and an empty list asks for none
// of the three.
bool SheetShiftIs(unsigned shift, std::initializer_list<int> states) {
  unsigned want = 0;
  for (int s : states)
    want |= 1u << s;
  return (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) == want;
}

void SheetSetEnabled(std::initializer_list<TToolButton*> buttons, bool enabled) {
  for (TToolButton* b : buttons)
    if (b)
      b->SetEnabled(enabled);
}

void SheetSetEnabled(std::initializer_list<TMenuItem*> items, bool enabled) {
  for (TMenuItem* m : items)
    if (m)
      m->SetEnabled(enabled);
}

// Called after the button has already changed, so Down() is the mode the user asks for and
// editing() the mode in force. When the two agree there is nothing to do; otherwise enter or leave
// runs.
void SheetEditButtonClick(TToolButton* button, const std::function<bool()>& editing, const std::function<void()>& enter,
                          const std::function<void()>& leave) {
  const bool down = button->Down();
  if (down == editing())
    return;
  try {
    if (down)
      enter();
    else
      leave();
  } catch (...) {
    // A refused change comes through here, also the silent Abort of a cancelled question. The mode
    // is asked again rather than the button simply flipped: a user who cancels on leaving is still
    // editing, so the button goes down again.
    button->SetDown(editing());
    throw;
  }
}

void SheetLeaveEdit(bool nothingPending, const std::function<int()>& ask, const std::function<bool()>& save,
                    const std::function<bool()>& drop) {
  // With nothing pending the answer counts as "no" without a question, so control goes straight to
  // drop(). Cancel, a failed save and a failed drop each end in Abort, which keeps the caller from
  // going on to leave the mode.
  const int answer = nothingPending ? mrNo : ask();
  if (answer == mrCancel)
    Abort();
  if (answer == mrYes) {
    if (!save())
      Abort();
  } else if (!drop()) {
    Abort();
  }
}

void SheetToggleEdit(TToolButton* button, const std::function<void()>& click) {
  if (!button || !button->Visible() || !button->Enabled())
    return;
  // The button is flipped first because SheetEditButtonClick reads Down() as the wanted state;
  // without this the click would find both states equal and do nothing.
  button->SetDown(!button->Down());
  click();
}

// Runs a menu item for a shortcut under the conditions a mouse user would meet: the button that
// drops the menu and the item itself must both be visible and enabled. The result tells the key
// handler whether the item was clicked.
bool SheetClickMenu(TToolButton* button, TMenuItem* item) {
  if (!button || !item || !button->Visible() || !button->Enabled() || !item->Visible() || !item->Enabled())
    return false;
  // The bar is tested as well, so a shortcut does not reach a command whose whole toolbar is
  // hidden or disabled. A button whose parent is not a toolbar skips this test.
  if (auto* bar = dynamic_cast<TToolBar*>(button->Parent()); bar && (!bar->Visible() || !bar->Enabled()))
    return false;
  item->Click();
  return true;
}

void SheetEnableFieldEdits(TWinControl* frame, const char* field, bool enabled) {
  // findChildren goes through all levels below the frame, so edits inside nested panels are found
  // too, and several edits on the same field are all switched.
  for (QWidget* w : frame->Widget()->findChildren<QWidget*>())
    if (auto* e = dynamic_cast<TZfdDBEdit*>(w);
        e && e->FieldName().compare(QLatin1String(field), Qt::CaseInsensitive) == 0)
      e->SetEnabled(enabled);
}

QString InvArtFormText(const char* className) {
  static std::once_flag once;
  // The resources must be registered before the first form text is read; call_once does this a
  // single time however many classes ask for their text.
  std::call_once(once, initInvArtFormsResources);
  return DfmResourceText(QStringLiteral(":/invartforms/%1.dfm").arg(QString::fromLatin1(className)));
}

namespace {

// Throws instead of returning null, so the code using this reference needs no test of its own.
TAccCltApp& biaApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the sheet editor needs the application object"));
  return *a;
}

// The message by which Activate defers its refresh.
unsigned biaDeferredRefreshMsg() {
  // The static keeps the number from the first call, so Activate, which posts the message, and
  // WndProc, which compares it, work with the same value.
  static const unsigned msg = RegisterWindowMessage(QStringLiteral("TBaseInvArtCDSFrame.DeferredRefresh"));
  return msg;
}

void biaSetVisible(std::initializer_list<TToolButton*> buttons, bool visible) {
  for (TToolButton* b : buttons)
    if (b)
      b->SetVisible(visible);
}

// The fields the editor reads by name, fetched whatever the form shows.
const char* const kHeaderUsed[] = {"art_Key",           "iart_Key",
                                   "art_Num",           "art_NumInDept",
                                   "art_Date",          "art_Dept",
                                   "art_State",         "art_Version",
                                   "art_Desc",          "art_InserterNum",
                                   "art_Kind",          "iart_Series",
                                   "iart_Num",          "iart_StockKey",
                                   "iart_StockCode",    "iart_InvArtKindKey",
                                   "iart_InvCenterKey", "iart_InvCenterDetKey",
                                   "art_ModifierNum",   "iart_StockRestricted"};
const char* const kLineUsed[] = {"tr_Key",
                                 "itr_Key",
                                 "itr_Order",
                                 "itr_MatKey",
                                 "itr_StockKey",
                                 "itr_InvCenterKey",
                                 "itr_TransKind",
                                 "tr_ArtKey",
                                 "tr_Order",
                                 "tr_Deb",
                                 "tr_Cre",
                                 "tr_AccKey",
                                 "tr_Det1Key",
                                 "tr_Det2Key",
                                 "tr_Det3Key",
                                 "tr_Det4Key",
                                 "tr_Det5Key",
                                 "itr_Amount",
                                 "itr_Price",
                                 "itr_OppKind",
                                 "itr_EstimatedPrice",
                                 "itr_PriceRefKey",
                                 "itr_DiffRefKey",
                                 "itr_InvPreTransKey",
                                 "itr_InvQrtTransKey",
                                 "itr_InvBatchKey",
                                 "itr_InvBatchExpireDate",
                                 "itr_MatBatchBased",
                                 "itr_HasStd",
                                 "itr_PriceMethod",
                                 "itr_MatFinPatKey",
                                 "itr_IsSalesReverse",
                                 "itr_PriceRefTransKind",
                                 "itr_MatCode"};

// ApplyParams marks these as used in the definitions of the FreeOpp, GenOpp, DedOpp, InDev and
// OutDev voucher lines. A field the editor is to find by name on such a line must be listed here,
// or its presence depends on what the form shows.
const char* const kVoucherLineUsed[] = {"tr_Key",     "tr_AccKey",  "tr_Det1Key", "tr_Det2Key", "tr_Det3Key",
                                        "tr_Det4Key", "tr_Det5Key", "tr_Deb",     "tr_Cre",     "tr_Desc",
                                        "tr_OwnerSW", "tr_InvKind", "tr_Order"};

// A field of the current row; null reads 0.
int biaInt(TDataSet* ds, const char* name) {
  // Unlike SheetFieldInt, this needs a dataset that is not null; the callers here test it first.
  TField* f = ds->FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

// A code field that resolves into its key field: a typed code by its
// table's row, else (and from the ellipsis) through the picker; an
// abandoned pick aborts silently.
struct TBiaCodeLookup {
  // Both names are looked up in the same dataset. The struct is copied into long-lived handlers
  // but the pointers are not deep-copied, so they must point to string literals or other text that
  // lasts as long.
  const char* CodeField;
  const char* KeyField;
  // The key of a code, false when no row has it.
  std::function<bool(const QString& code, int& key)> Find;
  // The picker at a text; the chosen code and key.
  std::function<bool(QString& code, int& key)> Pick;
  // Run on a resolved code (the kind's warehouse range).
  std::function<void(const QString& code)> Check;
};

// The SQL text starts at the column list, with the key as its first column, and takes the code as
// its one bound parameter. Without a matching row the key is left as it was.
bool biaFindKey(const char* sql, const TQueryParam& code, int& key) {
  TReqQuery q(biaApp(), QString::fromLatin1(sql), {code});
  if (!q.HasRow())
    return false;
  key = q.Int(0);
  return true;
}

// Gives a code field its picker button and its validation. The picker only writes the code; the
// validation then turns the code into the key, so typed and picked codes go the same way.
// Definitions are optional: a null one, or one without the code field, is passed over.
void biaBindLookup(TDataSetDef* def, const TBiaCodeLookup& lookup) {
  TDDField* f = def ? def->FindField(QString::fromLatin1(lookup.CodeField)) : nullptr;
  if (!f)
    return;
  // Each half only where the definitions give none.
  if (!f->OnEditBtnClick)
    f->OnEditBtnClick = [lookup](TObject* sender) {
      TField* field = SheetSenderField(sender);
      if (!field || field->ReadOnly)
        return;
      QString code = field->AsString();
      int key = 0;
      if (!lookup.Pick(code, key))
        return;
      // The dataset must be in edit state before the field can be written. The key returned by the
      // picker is not stored here, because writing the code starts the validation that resolves
      // and stores it.
      if (field->DataSet()->State() == TDataSetState::dsBrowse)
        field->DataSet()->Edit();
      field->SetAsString(code);
    };
  if (f->OnValidate)
    return;
  // Held by shared pointer because a std::function may be copied; all copies of the handler then
  // see the same flag.
  auto guard = std::make_shared<bool>(false);
  f->OnValidate = [lookup, guard](TField* sender) {
    if (*guard)
      return;
    TDataSet* ds = sender->DataSet();
    TField* keyField = ds->FindField(QString::fromLatin1(lookup.KeyField));
    if (!keyField)
      return;
    const QString typed = sender->AsString().trimmed();
    // An emptied code also empties the key, so the row cannot keep the key of a code that is no
    // longer shown.
    if (typed.isEmpty()) {
      keyField->Clear();
      return;
    }
    // The picker may change this copy, while typed keeps the user's text for the comparison below.
    // The picker opens only when the code has no row; when it is abandoned too, Abort refuses the
    // value.
    QString code = typed;
    int key = 0;
    if (!lookup.Find(code, key) && !lookup.Pick(code, key))
      Abort();
    // Runs before the key is written, so a code refused by an exception leaves the old key in
    // place.
    if (lookup.Check)
      lookup.Check(code);
    keyField->SetAsInteger(key);
    // The field's text is corrected when the picker chose another code. If "12" was typed and
    // "120" picked, the key of "120" is already stored and the text is now set to "120"; the flag
    // makes the validation started by that write return at once instead of resolving again.
    if (code != typed) {
      *guard = true;
      Finally reset{[guard] { *guard = false; }};
      sender->SetAsString(code);
    }
  };
}

std::array<TInvArtFrameClass, InvArtClassCount>& frameClasses() {
  // A local static is built on its first use, so classes can register themselves during program
  // start whatever the order in which the source files are initialized.
  static std::array<TInvArtFrameClass, InvArtClassCount> table;
  return table;
}

}  // namespace

// ---- the goods-amount list ----

TDataSet* TInvMatAmntList::LocateMatLine(int matKey) {
  TClientDataSet* lines = lines_ ? lines_() : nullptr;
  if (!lines || !lines->Active())
    return nullptr;
  // Locate moves the cursor of the lines dataset itself, so on success the caller reads the found
  // line as the current row. Null means closed lines or no line with these goods, not an error.
  return lines->Locate(QStringLiteral("itr_MatKey"), matKey, {}) ? lines : nullptr;
}

// ---- construction ----

TBaseInvArtCDSFrame::TBaseInvArtCDSFrame(std::unique_ptr<TBaseInvArtParams> params, TDataSetDef* freeOppTransesDef)
    : TReportCDSFrame(std::move(params)), freeDesign_(freeOppTransesDef) {
  // Changes gather in the dataset until the sheet is saved; the pending-change checks and the undo
  // of this editor rely on that.
  DynCDS->AutoApply = false;
  DynCDS->OnPendingAnounceMsg = [this](TOrvaCDS* s, QString& m) { DynCDSPendingAnounceMsg(s, m); };
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
  DynCDS->BeforePost = [this](TDataSet* ds) { DynCDSBeforePost(ds); };
  DynCDS->OnAfterReconcile = [this](TOrvaCDS*, int) { DynCDSAfterReconcile(); };
  LinesSortDef = Create<TSortDef>(this);
  FreeLinesSortDef = Create<TSortDef>(this);
  // The list gets a function instead of a dataset pointer, since a read may bring new nested
  // datasets and a kept pointer would go stale.
  matAmnts_ = std::make_unique<TInvMatAmntList>([this]() -> TClientDataSet* { return InHandTransesCDS(); });
  // Puts the confirmed goods amounts into the update request just before it is applied, so they
  // travel with the lines they belong to.
  DynCDS->OrvaBeforeApplyUpdates = [this](TOrvaCDS*, TDOMDocument& req) {
    WriteMatAmntConfirm(matAmnts_->Confirmed(), req);
  };
}

TBaseInvArtCDSFrame::~TBaseInvArtCDSFrame() = default;

// The base class has no lines of its own to edit. The class table holds the function that makes
// the real editor, and landing here is a programming error.
TBaseInvArtCDSFrame* TBaseInvArtCDSFrame::CreateByClass() { throw Exception(QString::fromLatin1(SBaseCreateByClass)); }

QStringList TBaseInvArtCDSFrame::DfmResources() const {
  // The base texts come first and this class's text is appended, which lets a class editor extend
  // the list in the same way.
  return TReportCDSFrame::DfmResources() << InvArtFormText("TBaseInvArtCDSFrame");
}

void TBaseInvArtCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  // Nothing is set up on a design instance. An editor made without a free-lines definition stops
  // here too, so it gets neither the replacement below nor the code lookups.
  if (DesignInstance || !freeDesign_)
    return;
  // The class's free lines stand in for the template's wherever a
  // definition names the template.
  FreeOppTransesDSD = DynCDS->GetDataSetDef(freeDesign_);
  TDataSetDef* tmpl = InvArtsDD_DM ? InvArtsDD_DM->dsd_FreeOppTransesTmpl : nullptr;
  // The runtime definition is changed only when the template is asked for; for other definitions
  // it stays as the caller passed it.
  DynCDS->OnDsgnDSDToRuntime = [this, tmpl](TDynamicCDS*, TDataSetDef* design, TDataSetDef*& runtime) {
    if (design && design == tmpl)
      runtime = FreeOppTransesDSD;
  };
  bindLookups();
}

void TBaseInvArtCDSFrame::bindLookups() {
  // The warehouse, goods and centre codes a sheet is typed with, where the
  // definitions give no handler of their own.
  auto findStock = [](const QString& code, int& key) {
    // Warehouse codes are numbers, so text that is not a number is looked up as 0. Goods and
    // centre codes are compared as text below, where leading zeros count.
    return biaFindKey("st_Key from _Stocks where st_Code = ?", qpInt(code.toInt()), key);
  };
  auto pickStock = [](QString& code, int& key) {
    int c = code.toInt();
    if (!SelectStockByDlg(key, c))
      return false;
    code = QString::number(c);
    return true;
  };
  // Used for the header's warehouse and for a line's, so both are held to the range that the
  // sheet's kind allows.
  auto checkStock = [this](const QString& code) { InvArtParams().CheckStockCode(code.toInt()); };
  auto findMat = [](const QString& code, int& key) {
    return biaFindKey("mat_Key from _Mats where mat_Code = ?", qpText(code), key);
  };
  auto pickMat = [](QString& code, int& key) { return InvPickers::Pick(InvPickers::TKind::Goods, 0, code, key); };
  auto findCenter = [](const QString& code, int& key) {
    return biaFindKey("ic_Key from _InvCenters where ic_Code = ?", qpText(code), key);
  };
  auto pickCenter = [](QString& code, int& key) { return InvPickers::Pick(InvPickers::TKind::Centre, 0, code, key); };
  biaBindLookup(MainDSD, {"iart_StockCode", "iart_StockKey", findStock, pickStock, checkStock});
  biaBindLookup(MainDSD, {"iart_InvCenterCode", "iart_InvCenterKey", findCenter, pickCenter, nullptr});
  biaBindLookup(DetDSD, {"itr_StockCode", "itr_StockKey", findStock, pickStock, checkStock});
  biaBindLookup(DetDSD, {"itr_MatCode", "itr_MatKey", findMat, pickMat, nullptr});
  biaBindLookup(DetDSD, {"itr_InvCenterCode", "itr_InvCenterKey", findCenter, pickCenter, nullptr});
  // Must follow the bindings above: a field still without a picker handler loses its ellipsis, so
  // done earlier this would strip the code fields that are served here.
  for (TDataSetDef* def : {MainDSD, DetDSD})
    DropUnservedEllipses(def);
}

void TBaseInvArtCDSFrame::DropUnservedEllipses(TDataSetDef* def) {
  // A field whose picker no module of this program gives shows no
  // ellipsis button on this screen rather than one that does nothing.
  if (!def)
    return;
  for (int i = 0; i < def->Fields()->Count(); ++i) {
    TDDField* f = def->Fields()->GetItem(i);
    const TDDFieldEditStyle style = f->GetEditStyle();
    if ((style == desEllipsis || style == desEllipsisOnly) && !f->OnEditBtnClick)
      f->SetEditStyle(desSimple);
  }
}

void TBaseInvArtCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  // The caption as the form gives it is kept as the plain title. Later titles are built from it
  // again, never from the caption in force, so number and mode texts do not pile up.
  BaseTitle = Caption();
  TitleFormat = BaseTitle + QString::fromLatin1(SInvArtTitleNum);
  // The frame's own record buttons give way to the sheet navigation.
  biaSetVisible({btn_Last, btn_Next, btn_Prev, btn_First, sep_RecNav, btn_GridEdit, btn_Filter, sep_FilterBtn,
                 btn_SaveAndNew, btn_DetRefresh},
                false);
  if (pnl_PageNum)
    pnl_PageNum->SetVisible(false);
  // The lines' search and replace (Ctrl+H), which the base frame hides.
  if (mi_DetReplace)
    mi_DetReplace->SetVisible(true);
  if (btn_ApplyUpdates && SaveMenu) {
    btn_ApplyUpdates->SetStyle(tbsDropDown);
    btn_ApplyUpdates->SetDropdownMenu(SaveMenu);
  }
  if (btn_DetInsert && DetInsertMenu) {
    btn_DetInsert->SetStyle(tbsDropDown);
    btn_DetInsert->SetDropdownMenu(DetInsertMenu);
  }
  if (btn_Options && ArtOpsMenu)
    btn_Options->SetDropdownMenu(ArtOpsMenu);
  // This button, btn_Select and the four page buttons are used without a null test, unlike most
  // controls here, so the form of a class editor has to contain them.
  btn_EditArt->OnClick = [this](TObject* s) { btn_EditArtClick(s); };
  if (btn_View)
    btn_View->OnClick = [this](TObject* s) { btn_ViewClick(s); };
  if (btn_Operationalize)
    btn_Operationalize->OnClick = [this](TObject* s) { btn_OperationalizeClick(s); };
  if (btn_Deoperationalize)
    btn_Deoperationalize->OnClick = [this](TObject* s) { btn_DeoperationalizeClick(s); };
  if (btn_Print)
    btn_Print->OnClick = [this](TObject* s) { btn_PrintClick(s); };
  if (btn_EditByDlg)
    btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  if (btn_DetEditByDlg)
    btn_DetEditByDlg->OnClick = [this](TObject* s) { btn_DetEditByDlgClick(s); };
  if (btn_FreeOpp)
    btn_FreeOpp->OnClick = [this](TObject* s) { btn_FreeOppClick(s); };
  if (btn_DetView) {
    // The trees live in the report screens; without them the button goes.
    DetViewMenu = Create<TPopupMenu>(this);
    DetViewMenu->SetName(QStringLiteral("DetViewMenu"));
    auto item = [this](const char* name, const char* caption) {
      auto* i = Create<TMenuItem>(this);
      i->SetName(QString::fromLatin1(name));
      i->SetCaption(QString::fromUtf8(caption));
      i->OnClick = [this](TObject* s) { btn_DetViewClick(s); };
      DetViewMenu->Items()->Add(i);
      return i;
    };
    mi_InvTransTree = item("mi_InvTransTree", "ملاحظه درخت رخداد انبار");
    mi_SalesTransTree = item("mi_SalesTransTree", "ملاحظه درخت رخداد (از ديد فروش)");
    // Visibility follows whether a hook is installed when the frame is created. The whole button
    // depends on the first tree's hook, so without it the sales tree is out of reach too.
    mi_SalesTransTree->SetVisible(bool(TInvTraceTreeHooks::ShowSalesTransTree));
    btn_DetView->SetVisible(bool(TInvTraceTreeHooks::ShowInvTransTree));
    btn_DetView->SetStyle(tbsDropDown);
    btn_DetView->SetDropdownMenu(DetViewMenu);
    btn_DetView->OnClick = [this](TObject* s) { btn_DetViewClick(s); };
  }
  if (mi_Save)
    mi_Save->OnClick = [this](TObject*) { ApplyUpdates(); };
  if (mi_SaveAndNew)
    mi_SaveAndNew->OnClick = [this](TObject* s) { btn_SaveAndNewClick(s); };
  if (mi_UndoLastChange)
    mi_UndoLastChange->OnClick = [this](TObject* s) { mi_UndoLastChangeClick(s); };
  if (mi_ImportMatSet)
    mi_ImportMatSet->OnClick = [this](TObject*) { TInvArtMatSetCopier(this).Execute(); };
  if (mi_AddMultiMat)
    mi_AddMultiMat->OnClick = [this](TObject*) {
      // Made at the first click and kept for later ones, whereas the copiers of the neighbouring
      // items live for a single run.
      if (!mmAdder_)
        mmAdder_ = std::make_unique<TInvMMAdder>(this);
      mmAdder_->Execute();
    };
  if (mi_CopyArt)
    mi_CopyArt->OnClick = [this](TObject*) { TInvArtCopier::CopyArt(this); };
  if (mi_SaveEAR)
    mi_SaveEAR->OnClick = [this](TObject*) { TInvArtEARSaver::Run(this); };
  if (mi_ImportVQEInvArt)
    mi_ImportVQEInvArt->OnClick = [this](TObject*) { TInvArtEARImporter::Run(this); };
  if (mi_ImportProformaInvPreTrans)
    mi_ImportProformaInvPreTrans->OnClick = [this](TObject*) {
      RunInvArtImport(this, TInvArtImportSource::Proformas, 0);
    };
  if (RefreshMenu) {
    // Undo stops at the new sheet's header as NewArt made it.
    RefreshMenu->OnPopup = [this](TObject* s) {
      // The base step sets the items' state first; the undo item is switched off after it, since
      // otherwise that step could enable it again.
      RefreshMenuPopup(s);
      if (mi_UndoLastChange && undoFloor_ >= 0 && DynCDS->Active() && DynCDS->SavePoint() == undoFloor_)
        mi_UndoLastChange->SetEnabled(false);
    };
  }
  if (btn_Refresh)
    btn_Refresh->OnClick = [this](TObject*) {
      // An unsaved sheet has no row on the server, so reading it again would replace what was
      // typed with nothing.
      if (InvArtParams().IsNewArt()) {
        ShowMessageDlg(u8(SNewInvArtNoRefresh), mtError, MsgBtn(mbOK));
        return;
      }
      RefreshData(true);
    };
  btn_Select->OnClick = [this](TObject* s) { btn_SelectClick(s); };
  btn_Select->SetVisible(false);
  auto firstLast = [this](bool last) {
    int key = 0;
    // When no sheet is found the frame stays where it is without a message; the next and previous
    // buttons do tell the user.
    if (InvArtParams().FindFirstLast(last, 0, key))
      GoToArt(key);
  };
  auto nextPrev = [this](bool next) {
    if (!DynCDS->Active() || DynCDS->IsEmpty())
      return;
    int key = 0;
    // The neighbour is sought from the shown sheet's warehouse code, number, series and date, so
    // these header fields must be loaded even when the form does not show them; kHeaderUsed sees
    // to the first three and the date.
    if (!InvArtParams().FindNextPrev(next, DynCDS->GetFieldInt(QStringLiteral("iart_StockCode")),
                                     DynCDS->GetFieldInt(QStringLiteral("iart_Num")),
                                     DynCDS->GetFieldInt(QStringLiteral("iart_Series")),
                                     DynCDS->FieldByName(QStringLiteral("art_Date"))->AsDateTime(), key)) {
      ShowMessageDlg(u8(next ? "برگه انبار \"بعدي\" وجود ندارد." : "برگه انبار \"قبلي\" وجود ندارد."), mtInformation,
                     MsgBtn(mbOK));
      Abort();
    }
    GoToArt(key);
  };
  btn_FirstPage->OnClick = [firstLast](TObject*) { firstLast(false); };
  btn_LastPage->OnClick = [firstLast](TObject*) { firstLast(true); };
  btn_NextPage->OnClick = [nextPrev](TObject*) { nextPrev(true); };
  btn_PrevPage->OnClick = [nextPrev](TObject*) { nextPrev(false); };
  btn_EditArt->SetDown(false);
  // The frame starts in view mode. The button states below are derived from this flag, so it is
  // set before they are.
  SetDataSetsReadOnly(true);
  SheetEnableFieldEdits(this, "art_DeptName", false);
  SheetEnableFieldEdits(this, "art_Date", false);
  UpdateEditButtons();
  UpdateReturnMenus();
  UpdateProformaImportMenu();
  if (InvArtParams().SelectMode)
    DisableSheetButtons();
  if (TZfdDBGrid* grid = GetDetGrid()) {
    grid->SetOptions(grid->Options() | (1u << dgMultiSelect));
    // While a sheet is being chosen, a double click must not open the line dialog, so no handler
    // is set then.
    if (!InvArtParams().SelectMode)
      grid->OnDblClick = [this](TObject*) { ClickBarButton(tb_Detail, btn_DetEditByDlg); };
    drag_ = std::make_unique<TOrvaDragDBGridObject>(InvArtDragKind, grid, 0, this);
  }
  if (mi_InvCostCross)
    mi_InvCostCross->SetVisible(true);
  bindLineCommands();
  // The dialogs last: their buttons take the editor's handlers as set.
  ArtDlgFrame();
  TransDlgFrame();
  FreeOppTransesFrame();
  FreeOppTransDlgFrame();
}

void TBaseInvArtCDSFrame::DoDestroy() {
  // A frame closed while editing gives its lock back.
  if (editing_) {
    // Cleared first, so nothing called later in the teardown takes the frame for an editing one.
    // An unsaved or empty sheet gives the key 0 and has no lock to return.
    editing_ = false;
    const int key = DynCDS->Active() && !DynCDS->IsEmpty() ? DynCDS->GetFieldInt(QStringLiteral("art_Key")) : 0;
    if (key > 0) {
      try {
        TActMngr::EndInvArtEdit(key);
      } catch (const Exception&) {
        // The session's locks go with it anyway.
      }
    }
  }
  // The order managers and the drag object were built on this frame's datasets and grid, so they
  // go before the base class takes the frame apart.
  linesOrder_.reset();
  freeOrder_.reset();
  drag_.reset();
  TReportCDSFrame::DoDestroy();
}

// ---- datasets ----

TClientDataSet* TBaseInvArtCDSFrame::nested(TDataSet* owner, const char* field) const {
  // Gives null for a closed owner, a missing field and a field that is not a dataset field. The
  // accessors pass this on, so their callers must test the result.
  if (!owner || !owner->Active())
    return nullptr;
  auto* f = dynamic_cast<TDataSetField*>(owner->FindField(QString::fromLatin1(field)));
  return f ? f->NestedDataSet() : nullptr;
}

TClientDataSet* TBaseInvArtCDSFrame::GenOppTransCDS() const { return nested(DynCDS.get(), "GenOppTransDS"); }
TClientDataSet* TBaseInvArtCDSFrame::FreeOppTransesCDS() const { return nested(DynCDS.get(), "FreeOppTransesDS"); }

// This dataset and the two deviation ones sit two levels down, inside a line inside the header.
// They show the rows of the current line and change as the line cursor moves.
TClientDataSet* TBaseInvArtCDSFrame::DedOppTransCDS() const {
  return nested(const_cast<TBaseInvArtCDSFrame*>(this)->InHandTransesCDS(), "DedOppTransDS");
}
TClientDataSet* TBaseInvArtCDSFrame::InDevTransCDS() const {
  return nested(const_cast<TBaseInvArtCDSFrame*>(this)->InHandTransesCDS(), "InDevTransDS");
}
TClientDataSet* TBaseInvArtCDSFrame::OutDevTransCDS() const {
  return nested(const_cast<TBaseInvArtCDSFrame*>(this)->InHandTransesCDS(), "OutDevTransDS");
}

void TBaseInvArtCDSFrame::makeOrderMngrs() {
  TClientDataSet* lines = InHandTransesCDS();
  // The address last seen is kept for comparison, so a manager is rebuilt only when a read brought
  // a different dataset; otherwise the existing one stays.
  if (lines && lines != linesOrderOn_) {
    linesOrderOn_ = lines;
    // The rows are indexed by the same field the manager is given, so a line's place on screen
    // follows its order number.
    lines->SetIndexFieldNames(QStringLiteral("itr_Order"));
    linesOrder_ =
        std::make_unique<TOrderMngr>(lines, u8(SInvArtLinesMoving), 50, 600, 32, 1024, QStringLiteral("itr_Order"));
    linesOrder_->SetGrid(GetDetGrid());
  }
  TClientDataSet* free = FreeOppTransesCDS();
  if (free && free != freeOrderOn_) {
    freeOrderOn_ = free;
    free->SetIndexFieldNames(QStringLiteral("tr_Order"));
    freeOrder_ =
        std::make_unique<TOrderMngr>(free, u8(SInvArtFreeLinesMoving), 50, 600, 32, 1024, QStringLiteral("tr_Order"));
  }
}

TOrderMngr* TBaseInvArtCDSFrame::GetLineOrderMngr(TDataSet* dataSet) {
  auto* cds = dynamic_cast<TClientDataSet*>(dataSet);
  // A dataset nested below a line answers for its line.
  if (cds && cds->DataSetField() && cds->DataSetField()->DataSet() == InHandTransesCDS())
    cds = InHandTransesCDS();
  if (!cds)
    return nullptr;
  if (cds == InHandTransesCDS())
    return linesOrder_.get();
  if (cds == FreeOppTransesCDS())
    return freeOrder_.get();
  return nullptr;
}

void TBaseInvArtCDSFrame::DynCDSAfterOpen(TDataSet*) {
  // A read may bring new nested datasets: their order managers, events and
  // read-only flag follow.
  makeOrderMngrs();
  hookLineEvents();
  HookClassDataSets();
  SetLineKeyFieldsReadOnly();
  // The header's present flag is handed on to the nested datasets, so a read during editing leaves
  // the lines writable and one in view mode leaves them locked.
  SetDataSetsReadOnly(DynCDS->ReadOnly);
  // The sheet's own date check follows the one its definition gives; once
  // a field (a read may bring new fields).
  if (TField* date = DynCDS->FindField(QStringLiteral("art_Date")); date && date != hookedDate_) {
    // Remembering the field avoids hooking it twice. Without it a second read with the same field
    // would take this very handler as the prior one and run the sheet's date check twice.
    hookedDate_ = date;
    auto prior = date->OnValidate;
    date->OnValidate = [this, prior](TField* f) {
      if (prior)
        prior(f);
      DynCDSart_DateValidate(f);
    };
  }
  UpdateCaption();
  UpdateStateButtons();
}

// ---- modes ----

bool TBaseInvArtCDSFrame::IsReadOnly() const { return DynCDS->ReadOnly; }
bool TBaseInvArtCDSFrame::IsEditing() const { return editing_; }

bool TBaseInvArtCDSFrame::fullUse() const { return biaApp().IsSWFullUse(InvArtSWKind); }
bool TBaseInvArtCDSFrame::quantityOnly() const { return biaApp().IsNonFinInvArts(); }

void TBaseInvArtCDSFrame::SetDataSetsReadOnly(bool readOnly) {
  DynCDS->ReadOnly = readOnly;
  // Nested datasets that do not exist come as null and drop out at the cast, so the method can
  // also be called before the data is open.
  for (TClientDataSet* ds : {FreeOppTransesCDS(), static_cast<TClientDataSet*>(InHandTransesCDS()), GenOppTransCDS(),
                             DedOppTransCDS(), InDevTransCDS(), OutDevTransCDS()})
    if (auto* orva = dynamic_cast<TOrvaCDS*>(ds))
      orva->ReadOnly = readOnly;
}

// Posts whatever row is still being edited. The rows nested in a line come before the lines, and
// the header comes last, so an inner row is settled before the row that contains it.
void TBaseInvArtCDSFrame::CheckDataSetsBrowseMode() {
  for (TClientDataSet* ds :
       {FreeOppTransesCDS(), InDevTransCDS(), OutDevTransCDS(), DedOppTransCDS(),
        static_cast<TClientDataSet*>(InHandTransesCDS()), GenOppTransCDS(), static_cast<TClientDataSet*>(DynCDS.get())})
    if (ds && ds->Active())
      ds->CheckBrowseMode();
}

// Counts posted changes; a row still being typed is not among them. Callers therefore run
// CheckDataSetsBrowseMode first, or the last edit could be taken for no change at all.
bool TBaseInvArtCDSFrame::HasNoPendingChanges() {
  for (TClientDataSet* ds :
       {FreeOppTransesCDS(), InDevTransCDS(), OutDevTransCDS(), DedOppTransCDS(),
        static_cast<TClientDataSet*>(InHandTransesCDS()), GenOppTransCDS(), static_cast<TClientDataSet*>(DynCDS.get())})
    if (ds && ds->Active() && ds->ChangeCount() > 0)
      return false;
  return true;
}

void TBaseInvArtCDSFrame::RefreshDisplayFields() {
  for (TClientDataSet* ds :
       {FreeOppTransesCDS(), InDevTransCDS(), OutDevTransCDS(), DedOppTransCDS(),
        static_cast<TClientDataSet*>(InHandTransesCDS()), GenOppTransCDS(), static_cast<TClientDataSet*>(DynCDS.get())})
    if (ds && ds->Active() && !ds->IsEmpty() && ds->State() == TDataSetState::dsBrowse)
      ds->Resync();
}

// Shows the number within the department when the sheet was opened for one, else the overall
// number. A new sheet has no number yet and keeps the caption that NewArt gave it.
void TBaseInvArtCDSFrame::UpdateCaption() {
  if (InvArtParams().IsNewArt() || !DynCDS->Active() || DynCDS->IsEmpty())
    return;
  const int num =
      DynCDS->GetFieldInt(InvArtParams().Dept > 0 ? QStringLiteral("art_NumInDept") : QStringLiteral("art_Num"));
  SetCaption(FormatV(TitleFormat, num));
}

void TBaseInvArtCDSFrame::UpdateEditButtons() {
  if (DesignInstance || !btn_EditArt)
    return;
  const bool ro = IsReadOnly();
  const bool full = fullUse();
  const bool qo = quantityOnly();
  const int cls = InvArtParams().Class;
  // Starting or deleting a sheet belongs to view mode and saving or cancelling to a writable one,
  // so a sheet in work cannot be left through these buttons.
  SheetSetEnabled({btn_Insert, btn_Delete}, ro && full);
  SheetSetEnabled({btn_ApplyUpdates, btn_CancelUpdates}, !ro);
  SheetSetEnabled({mi_Save, mi_SaveAndNew}, !ro);
  if (mi_SaveEAR)
    mi_SaveEAR->SetVisible(cls < 5);
  SheetSetEnabled({btn_GenOpp, btn_DedOpp}, !ro && !qo);
  SheetSetEnabled({btn_DetDelete, btn_DetInsert, btn_MoveUp, btn_MoveDown, btn_DetGridEdit, btn_Order}, !ro);
  SheetSetEnabled({mi_DetReplace, mi_ReplaceOtherDesc, mi_ImportProformaInvPreTrans, mi_MultiEdit, mi_AutoBatch,
                   mi_AutoSpDetPRK, mi_ImportVQEInvArt, mi_Append, mi_DetCopyLine, mi_ImportMatSet, mi_AddMultiMat,
                   mi_CopyArt},
                  !ro);
  if (mi_MultiEdit)
    mi_MultiEdit->SetVisible(cls != 6 && cls != 7);
  for (TMenuItem* m : {mi_AutoBatch, mi_AutoSpDetPRK})
    if (m)
      m->SetVisible(cls == 1 || cls == 4 || cls == 5);
  if (mi_ImportVQEInvArt)
    mi_ImportVQEInvArt->SetVisible(cls == 0 || cls == 1 || cls == 2 || cls == 4);
  if (btn_Refresh) {
    // In view mode this is a plain refresh button; while the sheet is writable it also drops the
    // menu that holds undo.
    btn_Refresh->SetStyle(ro ? tbsButton : tbsDropDown);
    btn_Refresh->SetDropdownMenu(ro ? nullptr : RefreshMenu);
  }
  // Stays enabled during editing because the same button also leaves the mode. UpdateNavButtons
  // narrows this for a new sheet.
  btn_EditArt->SetEnabled(full);
  if (btn_FreeOpp)
    btn_FreeOpp->SetVisible(!qo);
  if (mi_InvCostCross)
    mi_InvCostCross->SetEnabled(ro);
  UpdateStateButtons();
  // Comes after the settings above, which would otherwise enable again what the selection mode
  // forbids. The dialogs' buttons follow last and find the final states.
  if (InvArtParams().SelectMode)
    DisableSheetButtons();
  UpdateDlgFrameButtons();
}

void TBaseInvArtCDSFrame::UpdateStateButtons() {
  if (DesignInstance)
    return;
  const bool shown = InvArtParams().Class != 3 && !quantityOnly() && !InvArtParams().SelectMode;
  biaSetVisible({sep_InvArtStates, btn_Operationalize, btn_Deoperationalize}, shown);
  // The state is read only for a saved sheet in view mode with full use; otherwise -1 stands in
  // and disables both buttons. State 0 enables the first button, 1 the second, and any other value
  // neither.
  const bool open =
      shown && fullUse() && IsReadOnly() && !InvArtParams().IsNewArt() && DynCDS->Active() && !DynCDS->IsEmpty();
  const int state = open ? DynCDS->GetFieldInt(QStringLiteral("art_State")) : -1;
  SheetSetEnabled({btn_Operationalize}, state == 0);
  SheetSetEnabled({btn_Deoperationalize}, state == 1);
}

void TBaseInvArtCDSFrame::btn_ViewClick(TObject*) {
  if (!IsReadOnly() || InvArtParams().IsNewArt() || !DynCDS->Active() || DynCDS->IsEmpty())
    return;
  // A department below 1 means the sheet is shown across departments; the voucher viewer is told
  // so by the flag and gets -1 in place of a department.
  const int dept = InvArtParams().Dept;
  TArtDispatcher::ShowArt(DynCDS->GetFieldInt(QStringLiteral("art_Key")), dept < 1, GetCurrentLineKey(), Floating,
                          false, InvArtSWKind, dept < 1 ? -1 : dept);
}

void TBaseInvArtCDSFrame::btn_DetViewClick(TObject* Sender) {
  TClientDataSet* lines = InHandTransesCDS();
  const int line = lines && lines->Active() && !lines->IsEmpty() ? biaInt(lines, "itr_Key") : 0;
  // Without a current line the key 0 is passed. A click on the button itself shows the same tree
  // as the first item, since only the sales item makes the second argument true.
  TInvTraceTreeHooks::ShowLineTree(line, Sender && Sender == static_cast<TObject*>(mi_SalesTransTree));
}

void TBaseInvArtCDSFrame::ChangeSheetState(bool toOperational) {
  // The buttons are brought up to date first because their enabled state is the gate below: it
  // carries the checks of view mode, full use and current state, also when the call does not come
  // from a click.
  UpdateStateButtons();
  TToolButton* button = toOperational ? btn_Operationalize : btn_Deoperationalize;
  if (!button || !button->Visible() || !button->Enabled())
    return;
  RequireInvArtStateRight(toOperational, DynCDS->GetFieldInt(QStringLiteral("art_Dept")));
  if (ShowMessageDlg(u8(toOperational ? SInvArtToOperational : SInvArtToDraft), mtConfirmation,
                     MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  TAccCltApp& app = biaApp();
  {
    TWaitForm* wait = ShowServerSaveForm(this);
    // The wait form goes away on every way out, including a failed request.
    Finally hide{[wait] { wait->Free(); }};
    QString note;
    app.SendKeyRequestNote(toOperational ? InvArtStateRequests::InvArtOperationalizeReqNo
                                         : InvArtStateRequests::InvArtDeoperationalizeReqNo,
                           DynCDS->GetFieldInt(QStringLiteral("art_Key")), note);
    if (!note.isEmpty())
      ShowMessageDlg(note, mtInformation, MsgBtn(mbOK));
  }
  // The server has changed the sheet, so it is read again before anything relies on its state or
  // version. With false the frame stays open even if the sheet is no longer found.
  RefreshData(false);
  MarkInvArtListsStale();
}

void TBaseInvArtCDSFrame::UpdateNavButtons() {
  UpdateEditButtons();
  if (DesignInstance || !btn_EditArt)
    return;
  const bool ro = IsReadOnly();
  // A new sheet is writable but holds no edit lock, so its edit button is switched off here.
  // EnterEditMode calls UpdateEditButtons instead of this method, which leaves the button usable
  // for going back.
  btn_EditArt->SetEnabled(btn_EditArt->Enabled() && ro);
  SheetSetEnabled({btn_View, btn_NextPage, btn_PrevPage, btn_FirstPage, btn_LastPage, btn_Jump}, ro);
  // The department can be changed only by a user who may create sheets for other departments, and
  // both fields only while the sheet is writable.
  SheetEnableFieldEdits(this, "art_DeptName", !ro && biaApp().HasRight(FacInvArtOtherDeptNew));
  SheetEnableFieldEdits(this, "art_Date", !ro);
  if (InvArtParams().SelectMode)
    DisableSheetButtons();
  UpdateDlgFrameButtons();
}

void TBaseInvArtCDSFrame::DisableSheetButtons() {
  if (btn_Select)
    btn_Select->SetVisible(true);
  SheetSetEnabled({btn_Jump, btn_Print, btn_Delete, btn_Insert, btn_EditArt}, false);
  if (pnl_Top)
    pnl_Top->SetVisible(false);
}

void TBaseInvArtCDSFrame::UpdateReturnMenus() {
  // The two items that add many returns at once follow the line-kind
  // choices: returns of this period (12..23), of an earlier one (24..35).
  bool current = false, earlier = false;
  // Reads the pick list as it stands at the call, so the openers call this again after
  // FillKindPickLists has cut the list to the sheet's kind.
  if (DetDSD)
    if (TDDField* f = DetDSD->FindField(QStringLiteral("itr_TransKind")))
      for (int i = 0; i < f->ValueList()->Count(); ++i) {
        // The whole list entry must be a number; other text reads 0 and matches neither range. A
        // list of 6 and 14 shows the first item alone, and one of 14 and 26 shows both.
        const int kind = f->ValueList()->Strings(i).toInt();
        current = current || (kind >= 12 && kind <= 23);
        earlier = earlier || (kind >= 24 && kind <= 35);
      }
  if (mi_AddMultiRetCFY)
    mi_AddMultiRetCFY->SetVisible(current);
  if (mi_AddMultiRetPFY)
    mi_AddMultiRetPFY->SetVisible(earlier);
}

void TBaseInvArtCDSFrame::UpdateProformaImportMenu() {
  // The proforma requests come with the proformas' module, for the sheets
  // whose line kinds offer a sale (6) or a consumption (7).
  if (!mi_ImportProformaInvPreTrans)
    return;
  bool offered = false;
  if (ProformaRefs::Kept && HasInvArtImport(TInvArtImportSource::Proformas) && DetDSD)
    if (TDDField* f = DetDSD->FindField(QStringLiteral("itr_TransKind")))
      for (int i = 0; i < f->ValueList()->Count() && !offered; ++i) {
        const int kind = f->ValueList()->Strings(i).toInt();
        offered = kind == 6 || kind == 7;
      }
  mi_ImportProformaInvPreTrans->SetVisible(offered);
}

void TBaseInvArtCDSFrame::CheckSheetEditable() {
  TAccCltApp& a = biaApp();
  if (DynCDS->Active() && !DynCDS->IsEmpty()) {
    // Another user's save since the read is read first.
    int version = 0, state = 0;
    // Asks the server for the version and state at this moment, since the loaded copy may be old;
    // the state -1 means that the sheet no longer exists.
    a.GetArtVersionState(DynCDS->GetFieldInt(QStringLiteral("art_Key")), version, state);
    if (state == -1)
      throw Exception(u8(SInvArtGone));
    const int loaded = DynCDS->GetFieldInt(QStringLiteral("art_Version"));
    // Either difference counts, because the state can have moved while the sheet was open. A user
    // who declines the new read does not get to edit the old copy.
    if (version != loaded || state != DynCDS->GetFieldInt(QStringLiteral("art_State"))) {
      if (ShowMessageDlg(u8(SInvArtChangedByOther), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
        Abort();
      RefreshData(true);
    }
  }
  // Tested again because the read above may have come back empty. The checks from here on use the
  // header as it now stands, not the copy the user first saw.
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    throw Exception(u8(SNoInvArtToEdit));
  if (DynCDS->GetFieldInt(QStringLiteral("art_State")) != 0)
    throw Exception(u8(SOnlyDraftInvArtEditable));
  RequireInvArtEditRight(InvArtParams().Class, DynCDS->GetFieldInt(QStringLiteral("art_Dept")));
  // Another user's sheet needs a further right besides the one for the class and department.
  if (!IsInserter())
    a.RequireRight(FacInvArtOtherUserEdit);
  const TDateTime date = DynCDS->FieldByName(QStringLiteral("art_Date"))->AsDateTime();
  if (!inCurrentFY(date))
    refuseOutsideFY();
  a.CheckArtDateAllowed(u8(SInvArtOpEdit), true, date);
  // The warehouse right is asked for only when the header marks the warehouse as restricted.
  if (DynCDS->GetFieldInt(QStringLiteral("iart_StockRestricted")) != 0)
    a.RequireStockRight(DynCDS->GetFieldInt(QStringLiteral("iart_StockKey")));
}

void TBaseInvArtCDSFrame::EnterEditMode() {
  CheckSheetEditable();
  const int key = DynCDS->GetFieldInt(QStringLiteral("art_Key"));
  // The lock is taken after the checks and before any flag changes. If either step throws, the
  // frame is still fully in view mode and SheetEditButtonClick lifts the button again.
  TActMngr::StartInvArtEdit(key);
  editing_ = true;
  SetDataSetsReadOnly(false);
  btn_EditArt->SetDown(true);
  TitleFormat = BaseTitle + QString::fromLatin1(SInvArtTitleNum) + u8(SInvArtTitleEdit);
  UpdateCaption();
  UpdateEditButtons();
  RefreshKeepPosition();
}

void TBaseInvArtCDSFrame::LeaveEditMode() {
  // Posts the row being typed, so the pending test that follows counts it and the user is asked
  // about it.
  CheckDataSetsBrowseMode();
  SheetLeaveEdit(
      HasNoPendingChanges(), [this] { return askPendings(); }, [this] { return ApplyUpdates(); },
      [this] { return CancelUpdates(true); });
  // Dropping the changes has already gone through EnterViewMode inside CancelUpdates, so this runs
  // only when the mode is still on, for instance after a save that left it so.
  if (editing_)
    EnterViewMode();
}

void TBaseInvArtCDSFrame::EnterViewMode() {
  if (editing_) {
    // Cleared before the lock is returned, so DoDestroy does not return it a second time. A sheet
    // that was never in edit mode skips the release but still gets the view-mode settings.
    editing_ = false;
    if (DynCDS->Active() && !DynCDS->IsEmpty())
      TActMngr::EndInvArtEdit(DynCDS->GetFieldInt(QStringLiteral("art_Key")));
  }
  SetDataSetsReadOnly(true);
  btn_EditArt->SetDown(false);
  TitleFormat = BaseTitle + QString::fromLatin1(SInvArtTitleNum);
  UpdateCaption();
  UpdateEditButtons();
}

// Ends the writable state of a new sheet. No lock is returned because NewArt takes none.
void TBaseInvArtCDSFrame::EndNewSheet() {
  undoFloor_ = -1;
  SetDataSetsReadOnly(true);
  TitleFormat = BaseTitle + QString::fromLatin1(SInvArtTitleNum);
  // UpdateCaption does nothing for an unsaved sheet, so the plain title has to be set here to
  // remove the text for a new one.
  if (InvArtParams().IsNewArt())
    SetCaption(BaseTitle);
  UpdateCaption();
  UpdateNavButtons();
}

void TBaseInvArtCDSFrame::ToggleEditMode() {
  SheetToggleEdit(btn_EditArt, [this] { btn_EditArtClick(btn_EditArt); });
}

void TBaseInvArtCDSFrame::btn_EditArtClick(TObject*) {
  SheetEditButtonClick(
      btn_EditArt, [this] { return editing_; }, [this] { EnterEditMode(); }, [this] { LeaveEditMode(); });
}

void TBaseInvArtCDSFrame::SetArtKey(int key) {
  InvArtParams().ArtKey = key;
  // The key alone does not change what is read: the header's condition is built from it, and the
  // request text made earlier is marked stale so that the next read uses the new condition.
  if (MainDSD)
    InvArtParams().SetArtWhere(MainDSD);
  DynCDS->MarkXMLStale();
}

void TBaseInvArtCDSFrame::GoToArt(int key) {
  // A user who cancels the question aborts here, before the key changes, so the frame keeps the
  // sheet it shows.
  if (editing_)
    LeaveEditMode();
  SetArtKey(key);
  RefreshData(false);
}

void TBaseInvArtCDSFrame::NewArt(TDateTime date) {
  TBaseInvArtParams& p = InvArtParams();
  RequireInvArtInsertRight(p.Class);
  const bool shown = DynCDS->Active() && !DynCDS->IsEmpty();
  // A date of 0 means that the caller has no wish; the shown sheet's date is then taken, and it
  // must be read now, before the new key empties the dataset.
  if (date == 0 && shown)
    date = DynCDS->FieldByName(QStringLiteral("art_Date"))->AsDateTime();
  // A writable frame already has a sheet in work, whether edited or new, and a second one would
  // wipe it out.
  if (!IsReadOnly())
    Abort();
  PrevArtKey = shown ? DynCDS->GetFieldInt(QStringLiteral("iart_Key")) : 0;
  // The key -1 matches no saved sheet, so the read brings the structure of the datasets without
  // rows, ready for the insert below.
  SetArtKey(-1);
  if (!DynCDS->Active())
    OpenData();
  else
    RefreshData(false);
  SetDataSetsReadOnly(false);
  SetCaption(BaseTitle + u8(SInvArtTitleNew));
  UpdateNavButtons();
  try {
    TAccCltApp& a = biaApp();
    DynCDS->Insert();
    // The server's own columns too: a new sheet carries -1 until saved.
    auto set = [this](const char* name, int value) {
      if (TField* f = DynCDS->FindField(QString::fromLatin1(name))) {
        const bool readOnly = f->ReadOnly;
        f->ReadOnly = false;
        // The flag goes back even when the write throws, so a column of the server does not stay
        // open to typing.
        Finally restore{[f, readOnly] { f->ReadOnly = readOnly; }};
        f->SetAsInteger(value);
      }
    };
    for (const char* name : {"art_Key", "iart_Key", "art_Num", "art_NumInDept"})
      set(name, -1);
    set("art_Kind", p.Class == 2 ? 1 : 0);
    set("art_State", 0);
    set("art_Version", 1);
    set("iart_InvArtKindKey", p.KindKey);
    set("art_Dept", p.Dept > 0 && a.HasRight(FacInvArtOtherDeptNew) ? p.Dept : a.GetUserInf().Dept);
    set("art_InserterNum", a.GetUserInf().Num);
    set("iart_Series", p.DefaultSeries);
    if (p.DefaultStockKey > 0)
      set("iart_StockKey", p.DefaultStockKey);
    try {
      TDateTime d = date;
      // With an FYStart of 100 and an FYEnd of 465, a date of 90 is replaced by the last sheet
      // date of the department, or by 100 when it has none. A date still 0, because no sheet was
      // shown, takes the same way. art_Dept has to be set before this point, as the search uses
      // it.
      if (d < p.FYStart || d > p.FYEnd) {
        d = p.LastArtDate(DynCDS->GetFieldInt(QStringLiteral("art_Dept")));
        if (d == 0)
          d = p.FYStart;
      }
      DynCDS->FieldByName(QStringLiteral("art_Date"))->SetAsDateTime(d);
    } catch (const Exception&) {
      // The user types the date himself.
    }
    // Either way the header has to be complete before the sheet is handed to the user; a refusal
    // leaves through the handler below, which undoes the insert.
    if (HasArtDlg())
      RunNewHeaderDlg();
    else if (!ValidateNewHeader())
      Abort();
    // Taken once the header is complete, so that undo can go back through the user's later changes
    // but not remove the header itself.
    undoFloor_ = DynCDS->SavePoint();
  } catch (...) {
    // Cancel drops a row still being typed and CancelUpdates one already posted; the failure can
    // come at either stage, so both are needed.
    DynCDS->Cancel();
    DynCDS->CancelUpdates();
    EndNewSheet();
    if (PrevArtKey > 0) {
      // The sheet shown before comes back (the new one emptied the
      // editor's datasets); the failure that ended the new sheet passes.
      SetArtKey(PrevArtKey);
      try {
        RefreshData(false);
      } catch (const Exception&) {
      }
    }
    RefreshDisplayFields();
    throw;
  }
}

bool TBaseInvArtCDSFrame::CancelUpdates(bool noAsk) {
  // False means that nothing was cancelled, which SheetLeaveEdit turns into an Abort; a read-only
  // sheet has nothing to give up.
  if (IsReadOnly())
    return false;
  // A header never posted is dropped as it stands: posting it first would
  // refuse what the user has not typed yet.
  if (DynCDS->Active() && DynCDS->State() == TDataSetState::dsInsert && DynCDS->ChangeCount() == 0)
    DynCDS->Cancel();
  // The base class asks the user unless noAsk is set, and a refusal keeps the sheet in work with
  // its mode unchanged.
  if (!TReportCDSFrame::CancelUpdates(noAsk))
    return false;
  if (InvArtParams().IsNewArt()) {
    if (PrevArtKey > 0) {
      // The key is set before EndNewSheet, which then no longer takes the sheet for a new one and
      // leaves the caption to UpdateCaption.
      SetArtKey(PrevArtKey);
      EndNewSheet();
      RefreshData(false);
    } else {
      // With no earlier sheet to go back to, the frame would be empty, so it closes.
      Release();
    }
  } else {
    EnterViewMode();
  }
  RefreshDisplayFields();
  return true;
}

void TBaseInvArtCDSFrame::DeleteArtOnServer() {
  DynCDS->ReadOnly = false;
  // Deleting needs the header writable for a moment; the flag returns on every way out, also
  // through the Abort below.
  Finally readOnly{[&] { DynCDS->ReadOnly = true; }};
  DynCDS->Delete();
  // ApplyUpdates returns the number of errors. If the server refuses, CancelUpdates brings the
  // deleted row back, so the screen again shows the sheet that still exists.
  if (DynCDS->ApplyUpdates(0) != 0) {
    DynCDS->CancelUpdates();
    Abort();
  }
}

void TBaseInvArtCDSFrame::InitGeneratedVoucherLine(TDataSet* dataSet, int lineKind) {
  const std::pair<const char*, int> values[] = {
      {"tr_Order", 0}, {"tr_OwnerSW", 2}, {"tr_InvKind", lineKind}, {"tr_Deb", 0}, {"tr_Cre", 0}};
  // Forced: the amounts of a generated line are read-only to the user.
  for (const auto& [name, value] : values)
    SheetWriteField(SheetField(dataSet, name), value);
  // Default values alone should not count as an edit, so the mark they leave on the row is taken
  // away again.
  dataSet->SetModified(false);
}

void TBaseInvArtCDSFrame::RefreshKeepPosition() {
  TClientDataSet* lines = InHandTransesCDS();
  TClientDataSet* free = FreeOppTransesCDS();
  const int lineRec = lines && lines->Active() ? lines->RecNo() : 0;
  const int freeRec = free && free->Active() ? free->RecNo() : 0;
  // Switching the controls off and on again makes the bound controls redraw from the datasets;
  // this can move the cursors, which is why both positions are saved first.
  DynCDS->DisableControls();
  DynCDS->EnableControls();
  if (lines && lines->Active() && lineRec > 0 && lineRec <= lines->RecordCount())
    lines->SetRecNo(lineRec);
  if (free && free->Active() && freeRec > 0 && freeRec <= free->RecordCount())
    free->SetRecNo(freeRec);
}

int TBaseInvArtCDSFrame::GetCurrentMatKey() {
  TClientDataSet* lines = InHandTransesCDS();
  return lines && lines->Active() && !lines->IsEmpty() ? biaInt(lines, "itr_MatKey") : 0;
}

int TBaseInvArtCDSFrame::GetCurrentCenterKey() {
  TClientDataSet* lines = InHandTransesCDS();
  return lines && lines->Active() && !lines->IsEmpty() ? biaInt(lines, "itr_InvCenterKey") : 0;
}

// Returns the voucher line's key (tr_Key), while btn_DetViewClick uses the inventory line's
// itr_Key; the two must not be exchanged. Without a current line it gives 0, like the two methods
// above.
int TBaseInvArtCDSFrame::GetCurrentLineKey() {
  TClientDataSet* lines = InHandTransesCDS();
  return lines && lines->Active() && !lines->IsEmpty() ? biaInt(lines, "tr_Key") : 0;
}

void TBaseInvArtCDSFrame::DeleteFreeOppLine() {
  TClientDataSet* free = FreeOppTransesCDS();
  auto* orva = dynamic_cast<TOrvaCDS*>(free);
  // A read-only or empty dataset is passed over without a message, so the call does nothing in
  // view mode.
  if (free && free->Active() && !free->IsEmpty() && !(orva && orva->ReadOnly))
    free->Delete();
}

// ---- the report frame's steps ----

void TBaseInvArtCDSFrame::ApplyParams() {
  // The kind's own forms take the settings' place.
  TBaseInvArtParams& p = InvArtParams();
  // A quantity-only installation uses the second set of form numbers. A number above 0 replaces
  // the one from the settings: with KindZfd 40 the form 40 is used, with 0 the settings' number
  // stays.
  const bool qo = quantityOnly();
  const std::pair<int, int*> kindForms[] = {{qo ? p.KindNFZfd : p.KindZfd, &p.ZfdNum},
                                            {qo ? p.KindNFZfdArtDlg : p.KindZfdArtDlg, &p.ArtDlgZfdNum},
                                            {qo ? p.KindNFZfdTransDlg : p.KindZfdTransDlg, &p.TransDlgZfdNum},
                                            {qo ? p.KindNFMD : p.KindMD, &p.MDNum}};
  for (const auto& [own, used] : kindForms)
    if (own > 0)
      *used = own;
  if (MainDSD) {
    // The condition is built again from the current key at each run, so the header read matches
    // the sheet the parameters name.
    InvArtParams().SetArtWhere(MainDSD);
    for (const char* name : kHeaderUsed)
      MainDSD->UseFieldByName(QString::fromLatin1(name), true);
  }
  if (DetDSD)
    for (const char* name : kLineUsed)
      DetDSD->UseFieldByName(QString::fromLatin1(name), true);
  // The voucher lines' accounts and amounts, which the editor writes.
  for (TDataSetDef* def : {FreeOppTransesDSD, GenOppTransDSD, DedOppTransDSD, InDevTransDSD, OutDevTransDSD})
    if (def)
      for (const char* name : kVoucherLineUsed)
        def->UseFieldByName(QString::fromLatin1(name), true);
}

bool TBaseInvArtCDSFrame::PrepareReport(bool askParams) {
  if (!TReportCDSFrame::PrepareReport(askParams))
    return false;
  RefreshKeepPosition();
  return true;
}

void TBaseInvArtCDSFrame::RefreshData(bool closeOnFail) {
  TReportCDSFrame::RefreshData(closeOnFail);
  // An empty result is normal for a new sheet; for any other it means that the sheet is gone, and
  // the caller's flag decides whether the frame closes.
  if (!InvArtParams().IsNewArt() && (!DynCDS->Active() || DynCDS->IsEmpty())) {
    ShowMessageDlg(u8(SInvArtNotFound), mtError, MsgBtn(mbOK));
    if (closeOnFail)
      Release();
    return;
  }
  RefreshKeepPosition();
  UpdateStateButtons();
}

bool TBaseInvArtCDSFrame::CanClose() {
  if (!TReportCDSFrame::CanClose())
    return false;
  // Reached once the base class has agreed to close, so the lock is not given back while the user
  // may still choose to stay. A new sheet has the button up and holds no lock.
  if (btn_EditArt && btn_EditArt->Down())
    EnterViewMode();
  return true;
}

// In selection mode the frame is only hidden, because ShowInvArtForSelect still reads the chosen
// sheet from it after it closes and then frees it itself.
void TBaseInvArtCDSFrame::GetCloseAction(TCloseAction& action) { action = InvArtParams().SelectMode ? caHide : caFree; }

void TBaseInvArtCDSFrame::Activate() {
  TReportCDSFrame::Activate();
  if (RefreshPending && AccCltApp() && AccCltApp()->IsLoggedIn()) {
    // Cleared before the message is posted, so another activation does not ask for the same
    // refresh again. Posting lets the activation finish before the data is read.
    RefreshPending = false;
    PostMessage(this, biaDeferredRefreshMsg());
  }
}

bool TBaseInvArtCDSFrame::CanBeginDrag(TObject*) { return !DesignInstance && IsReadOnly(); }

void TBaseInvArtCDSFrame::WndProc(TMessage& message) {
  if (message.Msg == WM_ART_ASKMATKEY) {
    // Other windows ask for the goods or centre of the current line by message and receive the key
    // as the result; 0 means that there is no line.
    message.Result = GetCurrentMatKey();
  } else if (message.Msg == WM_ART_ASKPARTYKEY) {
    message.Result = GetCurrentCenterKey();
  } else if (message.Msg == biaDeferredRefreshMsg()) {
    // Activate's refresh, keeping the position.
    RefreshData(false);
  } else {
    TReportCDSFrame::WndProc(message);
  }
}

void TBaseInvArtCDSFrame::DynCDSPendingAnounceMsg(TOrvaCDS*, QString& AMsg) { AMsg = u8(SInvArtPending); }

void TBaseInvArtCDSFrame::btn_SelectClick(TObject*) {
  if (InvArtParams().SelectMode)
    SetModalResult(mrOk);
}

void TBaseInvArtCDSFrame::btn_InsertClick(TObject*) { NewArt(0); }

bool TBaseInvArtCDSFrame::clickMenu(TToolButton* button, TMenuItem* item) { return SheetClickMenu(button, item); }

void TBaseInvArtCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  constexpr quint16 kDel = 46, kEnter = 13, kEsc = 27, kIns = 45, kF2 = 113, kF3 = 114, kF6 = 117, kF9 = 120;
  // The order of the tests below matters: Enter and Esc in selection mode are caught before their
  // ordinary meanings further down.
  const bool select = InvArtParams().SelectMode;
  bool done = false;
  if (key == kDel && SheetShiftIs(shift, {ssCtrl})) {
    ClickBarButton(tb_Detail, btn_DetDelete);
    done = true;
  } else if (key == kEnter && SheetShiftIs(shift, {}) && select) {
    // The key counts as handled even when the button could not be clicked, so Enter never reaches
    // the line dialog in selection mode.
    done = ClickBarButton(tb_Master, btn_Select) || true;
  } else if (key == kEsc && SheetShiftIs(shift, {}) && select) {
    if (btn_Close)
      btn_Close->Click();
    done = true;
  } else if (key == kEnter && SheetShiftIs(shift, {})) {
    // While the grid itself is being edited, Enter is left to the base class instead of opening
    // the line dialog.
    done = (btn_DetGridEdit && btn_DetGridEdit->Down()) ? false : ClickBarButton(tb_Detail, btn_DetEditByDlg);
  } else if (key == kEsc && SheetShiftIs(shift, {})) {
    // Esc closes the frame only in view mode, and not while a focused grid has marked rows. In a
    // writable sheet it is swallowed, so a stray press does not start closing.
    if (IsReadOnly()) {
      TZfdDBGrid* grid = GetDetGrid();
      const bool marked = grid && grid->SelectedRows() && grid->SelectedRows()->Count() > 0;
      if (!(marked && grid->Focused()) && btn_Close)
        btn_Close->Click();
    }
    done = true;
  } else if (key == kIns && SheetShiftIs(shift, {})) {
    done = ClickBarButton(tb_Detail, btn_DetInsert);
  } else if (key == kF9 && SheetShiftIs(shift, {})) {
    ToggleEditMode();
    done = true;
  } else if (key == kF3 && SheetShiftIs(shift, {ssCtrl})) {
    done = ClickBarButton(tb_Master, btn_Jump);
  } else if (key == kF9 && SheetShiftIs(shift, {ssCtrl})) {
    // One shortcut serves both directions: the first button when it can be used, else the second,
    // and UpdateStateButtons enables at most one of them.
    done = (btn_Operationalize && btn_Operationalize->Visible() && btn_Operationalize->Enabled())
               ? ClickBarButton(tb_Master, btn_Operationalize)
               : ClickBarButton(tb_Master, btn_Deoperationalize);
  } else if (key == 'I' && SheetShiftIs(shift, {ssCtrl})) {
    done = clickMenu(btn_Options, mi_CopyArt);
  } else if (key == kIns && SheetShiftIs(shift, {ssCtrl})) {
    done = clickMenu(btn_DetInsert, mi_Append);
  } else if (key == 'H' && SheetShiftIs(shift, {ssCtrl})) {
    done = clickMenu(btn_DetJump, mi_DetReplace);
  } else if (key == kEnter && SheetShiftIs(shift, {ssAlt})) {
    done = clickMenu(btn_DetInsert, mi_DetCopyLine);
  } else if (key == kIns && SheetShiftIs(shift, {ssAlt})) {
    done = clickMenu(btn_DetInsert, mi_ImportMatSet);
  } else if (key == kF6 && SheetShiftIs(shift, {ssAlt})) {
    done = ClickBarButton(tb_Master, btn_EditByDlg);
  } else if (key == kF9 && SheetShiftIs(shift, {ssAlt})) {
    done = ClickBarButton(tb_Master, btn_Insert);
  } else if (key == kEnter && SheetShiftIs(shift, {ssShift})) {
    done = ClickBarButton(tb_Detail, btn_DetEditByDlg);
  } else if (key == kF2 && SheetShiftIs(shift, {ssShift})) {
    done = clickMenu(btn_ApplyUpdates, mi_SaveAndNew);
  } else if (key == 'I' && SheetShiftIs(shift, {ssCtrl, ssAlt})) {
    done = clickMenu(btn_DetInsert, mi_AddMultiMat);
  }
  if (done) {
    // A zero key tells the callers up the chain that it has been used; an unhandled key goes on to
    // the base class unchanged.
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

// ---- the class table and routines ----

void RegisterInvArtFrameClass(int cls, TInvArtFrameClass entry) {
  if (cls < 0 || cls >= InvArtClassCount)
    throw Exception(QString::fromLatin1(SInvArtClassNotImplemented));
  // Registering a class again replaces its earlier entry.
  frameClasses()[size_t(cls)] = std::move(entry);
}

bool HasInvArtFrameClass(int cls) {
  // An entry without a CreateByClass function counts as not registered, which is also the state of
  // a slot that was never filled.
  return cls >= 0 && cls < InvArtClassCount && frameClasses()[size_t(cls)].CreateByClass;
}

const TInvArtFrameClass& GetInvArtFrameClass(int cls) {
  if (!HasInvArtFrameClass(cls))
    throw Exception(QString::fromLatin1(SInvArtClassNotImplemented));
  return frameClasses()[size_t(cls)];
}

namespace {

// The editor made, prepared by `prepare` and freed when that fails.
template <class Prepare>
TBaseInvArtCDSFrame* biaPrepared(int cls, Prepare prepare) {
  TBaseInvArtCDSFrame* f = GetInvArtFrameClass(cls).CreateByClass();
  try {
    // The frame has no other owner to rely on during preparation, so a failure frees it here and
    // the exception goes on to the caller.
    prepare(*f);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

}  // namespace

TBaseInvArtCDSFrame* NewInvArt(int cls, int kindKey, bool floating, TDateTime date) {
  if (cls == 3)
    throw Exception(QString::fromLatin1(SCantInsertClosingArt));
  TAccCltApp& a = biaApp();
  RequireInvArtViewRight(cls, a.GetUserInf().Dept);
  RequireInvArtInsertRight(cls);
  return biaPrepared(cls, [&](TBaseInvArtCDSFrame& f) {
    TBaseInvArtParams& p = f.InvArtParams();
    // The kind comes first because what follows builds on it. The key -1 makes the run read an
    // empty sheet, and the date range must be known before NewArt compares its date with it.
    p.LoadKind(kindKey);
    p.ArtKey = -1;
    // A user without the right for other departments is held to his own, whatever the loaded kind
    // brought.
    if (!a.HasRight(FacInvArtOtherDeptNew))
      p.Dept = a.GetUserInf().Dept;
    p.SetFYRange(date);
    p.FillKindPickLists(f.DetDSD);
    f.UpdateReturnMenus();
    f.RunReport(false, floating);
    f.NewArt(date);
  });
}

TBaseInvArtCDSFrame* NewInvArtOfPickedKind(int cls) {
  int code = 0, key = 0;
  // A null result means that the user left the picker, so callers must expect it.
  if (!SelectInvArtKindByDlg(cls, code, true, key))
    return nullptr;
  return NewInvArt(cls, key, false, 0);
}

TBaseInvArtCDSFrame* OpenInvArt(int cls, int kindKey, int lineKey, bool floating, int sheetKey, int dept) {
  RequireInvArtViewRight(cls, dept);
  return biaPrepared(cls, [&](TBaseInvArtCDSFrame& f) {
    TBaseInvArtParams& p = f.InvArtParams();
    p.LoadKind(kindKey);
    p.Dept = dept;
    p.ArtKey = sheetKey;
    // Reads the date of the sheet named by ArtKey, so the key has to be set before this call.
    p.ReadArtDate();
    p.FillKindPickLists(f.DetDSD);
    f.UpdateReturnMenus();
    f.RunReport(false, floating);
    // The key is a voucher line's (tr_Key). A value of 0 or less asks for no particular line, and
    // a line that is not found leaves the cursor where it was, without an error.
    if (lineKey > 0)
      if (TOrvaCDS* lines = f.InHandTransesCDS(); lines && lines->Active())
        lines->Locate(QStringLiteral("tr_Key"), lineKey, {});
  });
}

TBaseInvArtCDSFrame* OpenInvArtOfTrans(int lineKey, bool floating) {
  int cls = 0, kind = 0, dept = 0, sheet = 0, trans = 0;
  {
    // The inner block ends the query before OpenInvArt starts its own reads. The query also turns
    // the inventory line's key into the voucher line's key, which is what OpenInvArt searches by.
    TReqQuery q(biaApp(),
                QStringLiteral("iak_Class, iart_InvArtKindKey, art_Dept, iart_Key, itr_TransKey from _InvTranses "
                               "inner join _InvArts on iart_ArtKey = itr_ArtKey inner join _Arts on art_Key = "
                               "itr_ArtKey inner join _InvArtKinds on iart_InvArtKindKey = iak_Key where itr_Key = ?"),
                {qpInt(lineKey)});
    if (!q.HasRow())
      throw Exception(u8(SInvTransNotFound));
    cls = q.Int(0);
    kind = q.Int(1);
    dept = q.Int(2);
    sheet = q.Int(3);
    trans = q.Int(4);
  }
  return OpenInvArt(cls, kind, trans, floating, sheet, dept);
}

TBaseInvArtCDSFrame* OpenInvArtByKey(int sheetKey, bool floating) {
  int cls = 0, kind = 0, dept = 0;
  {
    TReqQuery q(
        biaApp(),
        QStringLiteral("iak_Class, iart_InvArtKindKey, art_Dept from _InvArts inner join _Arts on art_Key = "
                       "iart_ArtKey inner join _InvArtKinds on iart_InvArtKindKey = iak_Key where iart_Key = ?"),
        {qpInt(sheetKey)});
    if (!q.HasRow())
      throw Exception(u8(SInvTransNotFound));
    cls = q.Int(0);
    kind = q.Int(1);
    dept = q.Int(2);
  }
  // The -1 asks for no particular line.
  return OpenInvArt(cls, kind, -1, floating, sheetKey, dept);
}

bool ShowInvArtForSelect(int cls, int kindKey, int dept, int stockKey, TInvArtSelection& sel) {
  RequireInvArtViewRight(cls, dept);
  TBaseInvArtCDSFrame* f = biaPrepared(cls, [&](TBaseInvArtCDSFrame& f) {
    TBaseInvArtParams& p = f.InvArtParams();
    // Set before the report is prepared, because the button updates during creation and reading
    // look at it.
    p.SelectMode = true;
    p.LoadKind(kindKey);
    p.Dept = dept;
    // The selection is input as well as output: its series, number and date say which sheet is
    // shown first.
    p.GoToSeriesNum(stockKey, sel.Series, sel.Num, sel.Date);
    p.FillKindPickLists(f.DetDSD);
    f.PrepareReport(false);
    if (!f.DynCDS->Active() || f.DynCDS->IsEmpty())
      throw Exception(u8(SInvArtNotFound));
  });
  // Closing merely hides the frame in this mode, so it is freed here on every way out, after the
  // fields below have been read.
  Finally free{[f] { f->Free(); }};
  if (f->ShowModalFrame() != mrOk)
    return false;
  TDynamicCDS& h = *f->DynCDS;
  if (!h.Active() || h.IsEmpty())
    return false;
  // The values come from the sheet shown at the end, since the user may have moved on from the
  // first one. The selection keeps its old contents when the user does not confirm.
  sel.Date = h.FieldByName(QStringLiteral("art_Date"))->AsDateTime();
  sel.Series = h.GetFieldInt(QStringLiteral("iart_Series"));
  sel.Num = h.GetFieldInt(QStringLiteral("iart_Num"));
  sel.InvArtKey = h.GetFieldInt(QStringLiteral("iart_Key"));
  sel.ArtNum = h.GetFieldInt(dept < 1 ? QStringLiteral("art_Num") : QStringLiteral("art_NumInDept"));
  sel.ArtKey = h.GetFieldInt(QStringLiteral("art_Key"));
  sel.StockCode = h.GetFieldInt(QStringLiteral("iart_StockCode"));
  TField* desc = h.FindField(QStringLiteral("art_Desc"));
  sel.Desc = desc && !desc->IsNull() ? desc->AsString() : QString();
  return true;
}

void RegisterInvArtOpeners() {
  // Lets the accounting side open a sheet through a hook without depending on this editor; the
  // returned frame is not needed there.
  TModuleArtHooks::OpenInvArt = [](int cls, int kindKey, int lineKey, bool floating, int sheetKey, int dept) {
    OpenInvArt(cls, kindKey, lineKey, floating, sheetKey, dept);
  };
}

// ---- what the class editors of the later sheet classes share ----

std::unique_ptr<TBaseInvArtParams> MakeClassSheetParams(TDataDef* dd, TDataSetDef* lines, TSheetScreenKinds full,
                                                        TSheetScreenKinds nf) {
  TAccCltApp* app = AccCltApp();
  // The quantity-only set of screens is taken when the application says so. Without an application
  // object the full set is used and the numbers from the settings are left out.
  const TSheetScreenKinds k = app && app->IsNonFinInvArts() ? nf : full;
  auto p = std::make_unique<TBaseInvArtParams>(dd, k.Form, 1, true, lines);
  if (TBaseSettings* s = app ? app->GetSettings() : nullptr) {
    p->ArtDlgZfdNum = s->GetFormDefNum(k.ArtDlg);
    p->TransDlgZfdNum = s->GetFormDefNum(k.TransDlg);
    p->MDNum = s->GetMDDefNum(k.Form);
  }
  return p;
}

void DisableRefTakenLineCtrls(TBaseInvArtCDSFrame* editor, TDataSetDef* lines) {
  // The caller passes the design definition, while the controls are bound to the running one, so
  // it is translated first.
  TDataSetDef* shown = editor->DynCDS->GetDataSetDef(lines);
  for (const char* name :
       {"itr_MatCode", "itr_MatName", "itr_StockCode", "itr_InvCenterCode", "itr_InvCenterName", "itr_InvBatchCode"})
    editor->DynCDS->EnableFieldCtrls(QString::fromLatin1(name), false, shown, false);
}

void SheetRefuseStockChangeWithLines(TField* stock) {
  // The lines are reached through the header's nested field, so the check works from a field
  // handler that knows no frame. Closed or empty lines let the change pass.
  auto* nested = dynamic_cast<TDataSetField*>(stock->DataSet()->FindField(QStringLiteral("InHandTransesDS")));
  TClientDataSet* lines = nested ? nested->NestedDataSet() : nullptr;
  if (lines && lines->Active() && !lines->IsEmpty())
    throw Exception(QString::fromUtf8(SInvArtStockFixed));
}

void SheetSaveBeforeImport(TBaseInvArtCDSFrame* editor, int facility) {
  if (TAccCltApp* app = AccCltApp())
    app->RequireRight(facility);
  // Posts the row being typed before the count is taken; otherwise an import could start with that
  // row unsaved.
  editor->CheckDataSetsBrowseMode();
  if (editor->HasNoPendingChanges())
    return;
  if (ShowMessageDlg(QString::fromUtf8(SInvArtSaveFirst), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
  // Returning normally means that nothing is pending; a declined question and a failed save both
  // abort the import.
  if (!editor->ApplyUpdates())
    Abort();
}
