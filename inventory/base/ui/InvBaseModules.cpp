/*
 * Gives the inventory base screens their shared plumbing: one-time resource and module
 * registration, print dialog pages, free queries, and the handlers behind ellipsis buttons and
 * typed codes. The handlers start from the pressed control, find its field through ControlField,
 * and write the outcome as a key into the row, which is put in edit first. RequireInvApp is the
 * one way to the application object here, so the query helpers raise when it is missing. The
 * module texts can be read once PrepareInvBaseModule has set up their resources.
 */
#include "inventory/base/ui/InvBaseModules.h"

#include "core/ui/DynamicCDS.h"
#include "platform/ui/ComCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/ZpdPrintDlg.h"

#include "accounting/accounts/ui/DescMngr.h"
#include "accounting/accounts/ui/ParamedDescDlg.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "client/TextFilters.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBEdit.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/FreeQuery.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvArtDescRulesDD_DM.h"
#include "inventory/base/ui/InvArtKindsDD_DM.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/InvBatchesDD_DM.h"
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "inventory/base/ui/InvTransDescRulesDD_DM.h"
#include "inventory/base/ui/MatFinPatsDD_DM.h"
#include "inventory/base/ui/MatListDD_DM.h"
#include "inventory/base/ui/MatSetDD_DM.h"
#include "inventory/base/ui/MatsDD_DM.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/DataSet.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DBGrids.h"
#include "ui/framework/FrameworkForms.h"

#include <algorithm>
#include <mutex>

// Q_INIT_RESOURCE declares an external function, so it must be used outside any namespace; these
// two plain functions give it such a place and give call_once something to run.
static void initInvBaseDDResources() { Q_INIT_RESOURCE(invbasedd); }
static void initInvBaseFormResources() { Q_INIT_RESOURCE(invbaseforms); }

TAccCltApp& RequireInvApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No accounting application object"));
  return *a;
}

// The once flag covers the resources alone; the two class registrations run again at each call,
// once per module that prepares itself.
void PrepareInvBaseModule(const TClassInfo& moduleClass) {
  RegisterDataDefClasses();
  RegisterClass(moduleClass);
  static std::once_flag once;
  std::call_once(once, initInvBaseDDResources);
}

void InitInvBaseForms() {
  static std::once_flag once;
  std::call_once(once, initInvBaseFormResources);
}

// The two new pages land at the end, behind the dialog's own pages, so the print setup page is
// then moved to the last index: with four pages in all it goes to 3. The active page is set after
// that move.
TInvPrnPages AddInvPrnPages(TZpdPrintDlg* dlg, TTabSheet* first) {
  TInvPrnPages p;
  p.ts_Filter = AddPage(dlg, dlg->PageCtrl, "ts_Filter", "شرايط");
  p.FilterFrame = FillPage<TFilterCDSFrame>(dlg, p.ts_Filter, "FilterFrame");
  p.ts_SortOrder = AddPage(dlg, dlg->PageCtrl, "ts_SortOrder", "ترتيب");
  p.SortFrame = FillPage<TSortOrderFrame>(dlg, p.ts_SortOrder, "SortFrame");
  if (dlg->ts_PrintSetup)
    dlg->ts_PrintSetup->SetPageIndex(dlg->PageCtrl->PageCount() - 1);
  dlg->PageCtrl->SetActivePage(first ? first : p.ts_Filter);
  return p;
}

void LoadInvPrnPages(const TInvPrnPages& pages, TDataSetDef* dsd, TFilterDef* filter, TSortDef* sort) {
  pages.FilterFrame->LoadFilterDef(dsd, filter, true);
  pages.SortFrame->LoadFields(sort, dsd, true, true);
}

// Falls back to the design definition in two cases: no dataset at all, or a dataset that has no
// definition of its own for `design`.
TDataSetDef* PrintedDataSetDef(TDynamicCDS* cds, TDataSetDef* design) {
  TDataSetDef* run = cds ? cds->GetDataSetDef(design) : nullptr;
  return run ? run : design;
}

// TStocksDD_DM, for example, is read from :/invbasedd/TStocksDD_DM.dfm. Unlike InvBaseFormText
// this does not set up the resources itself, so PrepareInvBaseModule has to run first.
QString InvBaseModuleText(const char* className) {
  return DfmResourceText(QStringLiteral(":/invbasedd/%1.dfm").arg(QString::fromLatin1(className)));
}

QString InvBaseFormText(const char* className) {
  InitInvBaseForms();
  return DfmResourceText(QStringLiteral(":/invbaseforms/%1.dfm").arg(QString::fromLatin1(className)));
}

void RegisterInvBaseDDModules() {
  static std::once_flag once;
  std::call_once(once, [] {
    // The shared groups first: every module after it copies them.
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TInvCommonDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TStocksDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TInvArtKindsDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TMatFinPatsDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TMatsDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TInvCentersDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TInvBatchesDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TMatSetDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TMatListDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TInvArtDescRulesDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TInvTransDescRulesDD_DM>(owner); });
  });
}

// The list must be sorted by QString's own order, or the binary search lands on the wrong entry.
// With 1001, 1203, 2001 the code 12 stops at 1203 and gives true, while 13 stops at 2001 and gives
// false. An empty code is true for any list that has entries.
bool SortedCodesHoldPrefix(const QStringList& sortedCodes, const QString& code) {
  auto it = std::lower_bound(sortedCodes.begin(), sortedCodes.end(), code);
  return it != sortedCodes.end() && it->startsWith(code);
}

TField* ControlField(TObject* sender) {
  if (auto* column = dynamic_cast<TColumn*>(sender))
    return column->Field();
  if (auto* edit = dynamic_cast<TZfdDBEdit*>(sender))
    return edit->Field();
  return nullptr;
}

TEllipsisTarget::TEllipsisTarget(TObject* sender)
    : field_(ControlField(sender)),
      code_(dynamic_cast<TZfdCodeEdit*>(sender)),
      num_(dynamic_cast<TZfdNumEdit*>(sender)) {}

// The field is asked first and the bare edits after it; SetText asks in the opposite order. A
// sender of none of these kinds gives an empty text.
QString TEllipsisTarget::Text() const {
  if (field_)
    return field_->AsString();
  if (code_)
    return code_->GetCode();
  if (num_)
    return QString::number(num_->GetAsInteger());
  return QString();
}

// A number edit takes the text through TypedNumber, so signs and separators are dropped. A
// read-only field, or a sender of no known kind, is left unchanged without a message.
void TEllipsisTarget::SetText(const QString& text) {
  if (code_)
    code_->SetCode(text);
  else if (num_)
    num_->SetAsInteger(TypedNumber(text));
  else if (field_ && !field_->ReadOnly) {
    EnsureEditing(field_->DataSet());
    field_->SetAsString(text);
  }
}

// Persian and Arabic digits count too: digitValue maps them to 0 to 9 before they are joined as
// ASCII. Other characters fall out, so "-12/3" gives 123. The cut at nine digits keeps the result
// within int: 1234567890 becomes 123456789.
int TypedNumber(const QString& text) {
  QString digits;
  for (const QChar c : text)
    if (c.isDigit())
      digits += QChar(u'0' + c.digitValue());
  return digits.left(9).toInt();
}

void RunInvQuery(TOrvaCDS& ds, const QString& sql, const QVariantList& params,
                 const std::function<void(TOrvaCDS&)>& read) {
  ds.AppServer = RequireInvApp().DCOMConn();
  RunFreeQuery(ds, sql, params, read);
}

// Works on the application's request dataset, so a `read` that needs a further query should pass a
// dataset of its own to the other overload.
void RunInvQuery(const QString& sql, const QVariantList& params, const std::function<void(TOrvaCDS&)>& read) {
  RunInvQuery(*RequireInvApp().ReqCDS(), sql, params, read);
}

void SetRowKey(TDataSet* ds, const char* keyField, int key) {
  EnsureEditing(ds);
  ds->FieldByName(QString::fromLatin1(keyField))->SetAsInteger(key);
}

void ClearRowKey(TDataSet* ds, const char* keyField) {
  TField* f = ds->FieldByName(QString::fromLatin1(keyField));
  // The null test comes first so that a row whose key is already empty is not put in edit for
  // nothing.
  if (!f->IsNull()) {
    EnsureEditing(ds);
    f->Clear();
  }
}

// ResolveDetCode may replace the code as well as fill the key, and that difference tells a pick
// from a plain match. The comparison is with the trimmed text, so " 1203 " resolved to 1203
// returns normally. The key is written before Abort because Abort leaves by an exception.
void ValidateDetCode(TField* codeField, const char* keyField) {
  TDataSet* ds = codeField->DataSet();
  QString code = codeField->AsString().trimmed();
  if (code.isEmpty()) {
    ClearRowKey(ds, keyField);
    return;
  }
  const QString typed = code;
  int key = -1, level = 0;
  // An operational (last-level) detail only.
  TSelectDetByTreeDlg::ResolveDetCode(1, key, code, level);
  SetRowKey(ds, keyField, key);
  if (code != typed)
    Abort();
}

// Cancelling the picker changes nothing. For a field only the key is written, not the code text; a
// bare edit has no row, so it gets the chosen code and the key is dropped.
void PickDetByCode(TObject* sender, const char* keyField) {
  TEllipsisTarget target(sender);
  QString code = KeepCodeChars(target.Text(), false);
  int key = 0;
  if (!SelectDet(1, -1, code, key))
    return;
  if (target.Field())
    SetRowKey(target.Field()->DataSet(), keyField, key);
  else
    target.SetText(code);
}

// A bare edit has no row to hold the key, so nothing opens for it.
void PickDetByName(TObject* sender, const char* keyField) {
  TField* field = ControlField(sender);
  if (!field)
    return;
  QString code = QStringLiteral("//");
  int key = 0;
  if (SelectDet(1, -1, code, key))
    SetRowKey(field->DataSet(), keyField, key);
}

void ClearKeyOnEmpty(TField* field, const char* keyField) {
  if (field->AsString().trimmed().isEmpty())
    ClearRowKey(field->DataSet(), keyField);
}

// The dialog works on a local copy and the row goes into edit only after OK, so cancelling leaves
// both the text and the dataset state as they were.
void EditFieldDescTemplate(TObject* sender, TInvDescMode mode) {
  TField* field = ControlField(sender);
  if (!field)
    return;
  QString desc = field->AsString();
  if (!TInvDescGenDlg::Execute(mode, desc))
    return;
  EnsureEditing(field->DataSet());
  field->SetAsString(desc);
}

void EnsureEditing(TDataSet* ds) {
  if (ds->State() != TDataSetState::dsEdit && ds->State() != TDataSetState::dsInsert)
    ds->Edit();
}

// Bits other than the three modifiers, such as mouse buttons, are masked out first. With ssShift
// as `state`, Shift alone gives true and Ctrl+Shift gives false; with -1 the masked value has to
// be 0.
bool OnlyModifier(unsigned shift, int state) {
  return (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) == (state < 0 ? 0u : (1u << state));
}
