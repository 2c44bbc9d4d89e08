/*
 * Prints the flat trial balances of accounts and of details, in four and eight columns. An entry
 * function checks rights while it makes a template, hands it the window's last conditions, shows
 * the print dialog and runs the report. SetConditions turns the conditions into fields, order and
 * WHERE; PrepareTheReport copies what is needed from the window; opening the dataset then triggers
 * the calculator, the client sort and the header texts, in that order. The four concrete templates
 * differ mainly in their calculator, while the shared base carries everything else. Header
 * controls reach the texts by walking up their owners to the template.
 */
#include "accounting/balances/ui/Rep4PrnTmpl.h"

#include "accounting/accounts/RepAmnt.h"
#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/balances/ui/Bal4BaseDD_DM.h"
#include "accounting/balances/ui/BalPrnDlg.h"
#include "accounting/balances/ui/BalanceCalcers.h"
#include "accounting/balances/ui/BalanceOpeners.h"
#include "accounting/balances/ui/BalanceRepFuncs.h"
#include "accounting/balances/ui/DBalCenterFrame.h"
#include "accounting/balances/ui/DetBalanceCalcers.h"
#include "accounting/balances/ui/Rep4CDSFrame.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/SortDef.h"

#include <mutex>

VIVUR_DEFINE_CLASS(TBalFlatPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TBalFlatPrnTmpl>& b) {
  // The handler's name is published on the shared base; PrepareTheReport also attaches it in code
  // to the detail band and its children.
  b.Method("DetailBandBeforePrint", &TBalFlatPrnTmpl::DetailBandBeforePrint);
})
VIVUR_DEFINE_CLASS(TRep4PrnTmpl, TBalFlatPrnTmpl, nullptr, [](TClassBuilder<TRep4PrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TRep8PrnTmpl, TBalFlatPrnTmpl, nullptr, [](TClassBuilder<TRep8PrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDRep4PrnTmpl, TBalFlatPrnTmpl, nullptr, [](TClassBuilder<TDRep4PrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDRep8PrnTmpl, TBalFlatPrnTmpl, nullptr, [](TClassBuilder<TDRep8PrnTmpl>&) {})

namespace {

// Condition-set groups of the filters.
constexpr int kR4ptAccConds = 1, kR4ptDetConds = 2, kR4ptAmount4Conds = 5, kR4ptAmount8Conds = 6,
              kR4ptDetAmount4Conds = 10, kR4ptDetAmount8Conds = 11;

// Throws instead of returning null, so callers, the base initialiser of the constructor among
// them, can use the reference without a check.
TAccCltApp& r4ptApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the balance prints need the application object"));
  return *a;
}

// The facility of a kind besides the prints' 237; 0 none.
int kindFacility(int kind, bool detail, int cols8) {
  switch (kind) {
    case brkFree: return FacBalFreeRep;
    case brkSet: return detail ? int(FacDBalSetRep) : int(FacBalSetRep);
    case brkCodeSet: return detail ? int(FacDBalCodeSetRep) : int(FacBalCodeSetRep);
    // Only the four-column account form has a right of its own here; with details or eight columns
    // the result is 0 and the print right alone decides.
    case brkSummaryVoucher: return !detail && !cols8 ? FacBalSummaryVoucher : 0;
    default: return 0;
  }
}

// Asked before anything is made: a refusal shows its message and aborts.
int r4ptRequireRights(int kind, bool detail, int cols8) {
  TAccCltApp& a = r4ptApp();
  a.RequireRight(FacBalPrint);
  if (const int f = kindFacility(kind, detail, cols8))
    a.RequireRight(f);
  return kind;
}

}  // namespace

// ---- the shared template ----

TBalFlatPrnTmpl::TBalFlatPrnTmpl(TComponent* owner, TDataDef* dataDef, int kind, int mdNum, int prnKind,
                                 TBalCenterFrame* window, bool detail, int cols8)
    : TSimpleTemplate(owner, true, (r4ptRequireRights(kind, detail, cols8), prnKind), mdNum, r4ptApp().SingleMDCDS(),
                      r4ptApp().SingleZpdCDS(), static_cast<IAppServer*>(r4ptApp().DCOMConn()), dataDef),
      kind_(kind),
      detail_(detail),
      cols8_(cols8 ? 1 : 0),
      window_(window) {
  // Owns the two filters and the sort definition, so the destructor releases all three by freeing
  // this one object. It has no owner itself.
  holder_ = ::Create<TComponent>(nullptr);
  accFilter_ = ::Create<TFilterDef>(holder_);
  accFilter_->Kind = detail ? kR4ptDetConds : kR4ptAccConds;
  amountFilter_ = ::Create<TFilterDef>(holder_);
  // The group depends on both side and width: eight-column details give 11, four-column accounts
  // give 5. It must match the columns, since the amount conditions are defined per column layout.
  amountFilter_->Kind = detail ? (cols8_ ? kR4ptDetAmount8Conds : kR4ptDetAmount4Conds)
                               : (cols8_ ? kR4ptAmount8Conds : kR4ptAmount4Conds);
  sort_ = ::Create<TSortDef>(holder_);
  // Starting values only: SetCaptions replaces the whole structure, so a field the caller leaves
  // unset there does not fall back to these.
  conds_.IncludePrevLeaves = true;
  conds_.TreeCtrl = 0;
  conds_.AppCtrl = 0;
  conds_.KeepZeroedSum = true;
  conds_.Level = detail ? 2 : r4ptApp().SysInf().AccMainLevel;
  conds_.SetKey = -1;
  conds_.RootDet = -2;
  DynCDS->SetAutoApply(false);
  DynCDS->SetAggregatesActive(true);
  // Each open recalculates and sorts again. The matching BeforeClose handler removes the index
  // first, so the next open can build it anew under the same name.
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
  DynCDS->BeforeClose = [this](TDataSet*) { DropSortIndex(); };
}

TBalFlatPrnTmpl::~TBalFlatPrnTmpl() {
  // The dataset's handlers reach the sort; they go first.
  if (DynCDS) {
    DynCDS->AfterOpen = nullptr;
    DynCDS->BeforeClose = nullptr;
  }
  DynCDS.reset();
  holder_->Free();
}

TDataSetDef* TBalFlatPrnTmpl::RunTimeDef() const { return DynCDS->GetDataSetDef(nullptr); }

QString TBalFlatPrnTmpl::codeField() const { return detail_ ? QStringLiteral("det_Code") : QStringLiteral("acc_Code"); }

// The sort list is read back from sort_, which holds the current order; conds_.SortList keeps only
// what SetCaptions was last given.
TBalRowConds TBalFlatPrnTmpl::Conds() const {
  TBalRowConds c = conds_;
  c.SortList = sort_->IndexList();
  return c;
}

// Only stores the conditions and loads the sort. It looks up no set, writes nothing to the window
// and leaves the query alone, which lets printFlat use it to prime the template before the dialog
// is confirmed.
void TBalFlatPrnTmpl::SetCaptions(const TBalRowConds& c) {
  conds_ = c;
  // The remainder controls belong to the four-column account template.
  if (detail_ || cols8_)
    conds_.RemCtrl = 0;
  sort_->SetSortList(c.SortList, RunTimeDef());
}

// The full way in, to be run before the data opens. ParentKey must already be set through
// SetParentAcc, because BuildWhere reads it at the end of this call.
void TBalFlatPrnTmpl::SetConditions(const TBalRowConds& c) {
  SetCaptions(c);
  if (kind_ == brkSet) {
    QString name;
    int order = 0;
    const bool found = detail_ ? r4ptApp().GetDetSetInf(conds_.SetKey, name, order)
                               : r4ptApp().GetAccSetInf(conds_.SetKey, name, order);
    // Abort leaves by exception before the window is touched, so a deleted set's key is not
    // remembered for the next report. The template itself has already taken the new conditions.
    if (!found) {
      ShowMessageDlg(u(detail_ ? SDetSetDeleted : SBalSetDeleted), mtWarning, MsgBtn(mbOK));
      Abort();
    }
    SetName = name;
    SetOrder = order;
  }
  // Passes Conds() and not c, so the window gets the sort list as sort_ accepted it and not as the
  // caller wrote it.
  if (window_)
    writeBack(Conds());
  PrepareFields();
  // This is the order in which rows are read; ApplySortIndex may rearrange them after calculation.
  // The summary voucher adds oa_IsCre to settle the order of rows that share one acc_Code.
  DynCDS->SetOrderByStr(!detail_ && !cols8_ && kind_ == brkSummaryVoucher ? QStringLiteral("acc_Code, oa_IsCre")
                                                                          : codeField());
  BuildWhere();
}

// Expects a window; SetConditions tests for it. The detail window is tried first because its
// version also takes the root detail and its caption, which the general call would drop. RemCtrl
// is passed to neither.
void TBalFlatPrnTmpl::writeBack(const TBalRowConds& c) {
  if (auto* d = dynamic_cast<TDBalCenterFrame*>(window_)) {
    d->StoreRepSettings(c.StartCode, c.EndCode, c.NameSearch, c.CodePattern, c.AppCtrl, c.KeepZeroedSum, c.TreeCtrl,
                        c.Level, c.IncludePrevLeaves, c.SetKey, c.SortList, c.RootDet, c.RootDetCaption);
    return;
  }
  window_->StoreRepSettings(c.StartCode, c.EndCode, c.NameSearch, c.CodePattern, c.AppCtrl, c.KeepZeroedSum, c.TreeCtrl,
                            c.Level, c.IncludePrevLeaves, c.SetKey, c.SortList);
}

// Call before SetConditions: the key goes into the WHERE built there, while the code and name are
// used later for the title.
void TBalFlatPrnTmpl::SetParentAcc(int key, const QString& code, const QString& name) {
  ParentKey = key;
  ParentCode = code;
  ParentName = name;
}

// Limits the print to the accounts or details found in another dataset, such as the rows a list
// shows. The keys are copied here, so later changes to that dataset have no effect. Null lifts the
// limit and all rows print again.
void TBalFlatPrnTmpl::SetRefDataSet(TDataSet* dataSet) {
  // Cleared before the checks, so the exception below leaves the template without a limit and not
  // with the previous one.
  refDataSet_ = nullptr;
  keys_.clear();
  if (!dataSet)
    return;
  // A client dataset that fetches in packets may hold only part of its rows, and a key set taken
  // from it would silently drop the rest from the print. Only -1, which loads everything at once,
  // is accepted.
  if (auto* cds = dynamic_cast<TClientDataSet*>(dataSet); cds && cds->PacketRecords != -1)
    throw Exception(QString::fromLatin1(SRefCDSPackets));
  refDataSet_ = dataSet;
  TField* key = dataSet->FindField(detail_ ? QStringLiteral("det_Key") : QStringLiteral("acc_Key"));
  // The limit is already in force at this point: with no key field or a closed dataset the key set
  // stays empty, and DetailBandBeforePrint then suppresses every row.
  if (!key || !dataSet->Active())
    return;
  const TBookmark at = dataSet->GetBookmark();
  dataSet->DisableControls();
  // Puts the cursor back and re-enables the controls even if the walk throws. It refers to the
  // bookmark by reference, so the bookmark must be declared before it.
  struct Restore {
    TDataSet* ds;
    const TBookmark& at;
    ~Restore() {
      if (ds->BookmarkValid(at))
        ds->GotoBookmark(at);
      ds->EnableControls();
    }
  } restore{dataSet, at};
  for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
    keys_.insert(key->AsInteger());
}

bool TBalFlatPrnTmpl::IsAllDepts() const { return copy_.IsAllDepts(window_); }

int TBalFlatPrnTmpl::ReportDept() const { return copy_.ReportDept(window_); }

TDataSet* TBalFlatPrnTmpl::balanceRows() const { return copy_.Balance.get(); }

void TBalFlatPrnTmpl::takeWindowCopy() { copy_.Take(window_, cols8_); }

// The values shared by the balance prints are tried first. The remaining ids depend on the side:
// 109 is the title for details but the sort text for accounts. An unknown id gives an empty value.
QVariant TBalFlatPrnTmpl::GetVirtualData(int contentId) const {
  QVariant shared;
  if (copy_.Value(contentId, cols8_, shared) || copy_.SideValue(contentId, detail_, shared))
    return shared;
  if (detail_) {
    switch (contentId) {
      case 109: return Title;
      case 110: return RangeText;
      case 111: return SortCaption;
      case 112: return FilterCaption;
      case 113: return ClassCaption;
      default: return QVariant();
    }
  }
  switch (contentId) {
    case 107: return Title;
    case 108: return RangeText;
    case 109: return SortCaption;
    case 110: return FilterCaption;
    default: return QVariant();
  }
}

// ---- virtual operations ----

void TBalFlatPrnTmpl::BuildWhere() {
  const TBalRowConds& c = conds_;
  DynCDS->SetWhereStr(
      detail_ ? BuildDetBalanceWhere(kind_, c.StartCode, c.EndCode, c.Level, c.IncludePrevLeaves, c.TreeCtrl, ParentKey,
                                     c.SetKey, c.RootDet, c.NameSearch, c.CodePattern, accFilter_, RunTimeDef())
              : BuildBalanceWhere(kind_, c.StartCode, c.EndCode, c.Level, c.IncludePrevLeaves, c.TreeCtrl, ParentKey,
                                  c.SetKey, c.NameSearch, c.CodePattern, accFilter_, RunTimeDef()));
  DynCDS->MarkXMLStale();
}

void TBalFlatPrnTmpl::PrepareFields() {
  if (detail_)
    UseDetBalanceFields(DynCDS.get(), sort_, kind_);
  else
    UseBalanceFields(DynCDS.get(), sort_, kind_);
  // What the calculator binds and the key list reads, whatever the column
  // set shows.
  const char* prefix = detail_ ? "det_" : "acc_";
  TDataSetDef* def = RunTimeDef();
  // Runs after the kind's own choice of fields, so these five stay in use whatever that choice
  // was. For details "Key" becomes det_Key, which DetailBandBeforePrint looks up for each row.
  for (const char* f : {"Key", "Code", "Name", "DeptFree", "Dept"})
    def->UseFieldByName(QLatin1String(prefix) + QLatin1String(f), true);
  DynCDS->MarkXMLStale();
}

void TBalFlatPrnTmpl::ApplySortIndex() {
  if (detail_)
    SetDetBalanceSortIndex(DynCDS.get(), RunTimeDef(), sort_, kind_);
  else
    SetBalanceSortIndex(DynCDS.get(), RunTimeDef(), sort_, kind_);
}

// Deletes the report's index only while it is the active one; a different active index is merely
// deselected.
void TBalFlatPrnTmpl::DropSortIndex() {
  if (DynCDS->IndexName() == QLatin1String(RepIndexName))
    DynCDS->DeleteIndex(QString::fromLatin1(RepIndexName));
  DynCDS->SetIndexName(QString());
}

void TBalFlatPrnTmpl::PrepareTheReport(bool background) {
  // Everything read of the window is read here, on the user-interface
  // thread, before a background run opens the data on its own.
  takeWindowCopy();
  const TBalRowConds& c = conds_;
  // Worked out here as well as after the open, because the report's title is assigned at the end
  // of this method and a background run may not have opened the data by then.
  Title = detail_ ? DetBalanceReportTitle(kind_, c.Level, c.IncludePrevLeaves, SetName, ParentName, ParentCode, -1, -1)
                  : BalanceReportTitle(kind_, c.Level, c.IncludePrevLeaves, SetName, ParentName, ParentCode, -1, -1, -1,
                                       -1);
  TSimpleTemplate::PrepareTheReport(background);
  // Follows the whole chain of child bands, so that a row left out by the reference keys loses all
  // its bands and not just the first.
  for (TBRCustomBand* b = DetailBand; b; b = b->GetChildBand())
    b->BeforePrint = [this](TBRCustomBand* s, bool& print) { DetailBandBeforePrint(s, print); };
  Report->ReportTitle = Title;
}

// The calculators receive this form through runCalcer, so it has to exist before the dataset
// opens.
void TBalFlatPrnTmpl::BeginWait() { WaitForm = ShowTemplateReadingWait(this); }

void TBalFlatPrnTmpl::DynCDSAfterOpen(TDataSet*) {
  // Amounts are written before the index is set. With an index on an amount already active, rows
  // would move while the calculator walks them, and the order must in any case rest on finished
  // values.
  Calculate();
  ApplySortIndex();
  const TBalRowConds& c = conds_;
  if (detail_) {
    Title = DetBalanceReportTitle(kind_, c.Level, c.IncludePrevLeaves, SetName, ParentName, ParentCode, -1, -1);
    RangeText = BalRangeText(kind_, c.StartCode, c.EndCode);
    SortCaption = DetBalanceSortCaption(RunTimeDef(), kind_, sort_);
    FilterCaption = DetBalanceFilterCaption(kind_, c.TreeCtrl, c.AppCtrl, c.Level, c.IncludePrevLeaves, c.NameSearch,
                                            c.CodePattern, accFilter_, amountFilter_);
    // Only kinds 1 to 3 carry a root detail. For the others the caption is asked with -2, the
    // constructor's initial RootDet, and an empty text, even if the conditions hold a leftover
    // root.
    const bool byClass = kind_ >= 1 && kind_ <= 3;
    ClassCaption = DetClassCaption(byClass ? c.RootDet : -2, byClass ? c.RootDetCaption : QString());
    return;
  }
  Title = BalanceReportTitle(kind_, c.Level, c.IncludePrevLeaves, SetName, ParentName, ParentCode, -1, -1, -1, -1);
  RangeText = BalRangeText(kind_, c.StartCode, c.EndCode);
  SortCaption = BalanceSortCaption(RunTimeDef(), kind_, sort_);
  FilterCaption = BalanceAccCondCaption(kind_, c.TreeCtrl, c.AppCtrl, c.Level, c.IncludePrevLeaves, c.NameSearch,
                                        c.CodePattern, accFilter_, amountFilter_);
}

void TBalFlatPrnTmpl::DetailBandBeforePrint(TBRCustomBand*, bool& PrintBand) {
  // Without a reference dataset PrintBand keeps the value it came with, so a decision made
  // elsewhere is respected. With one, the current row prints only if its key was collected by
  // SetRefDataSet.
  if (!refDataSet_)
    return;
  const TField* key = DynCDS->FindField(detail_ ? QStringLiteral("det_Key") : QStringLiteral("acc_Key"));
  PrintBand = key && keys_.count(key->AsInteger()) > 0;
}

// ---- the four members ----

namespace {

// The calculator over the template's rows and its copy of the window's
// balance rows; without a window nothing is computed.
template <class Calcer, class... Args>
void runCalcer(TBalFlatPrnTmpl* t, Args&&... args) {
  // The callers' arguments are evaluated before this test, so IsAllDepts, ReportDept and
  // balanceRows are also called when there is no window.
  if (!t->Window())
    return;
  t->RestoreCursor();
  Calcer calcer(std::forward<Args>(args)...);
  calcer.SetWaitForm(t->WaitForm);
  calcer.Calculate();
}

}  // namespace

// The presence of det_Deleted among the fields decides, not a condition of the report. The detail
// templates ask this in Calculate, once the dataset is open.
bool TBalFlatPrnTmpl::keepsMarked() const { return DynCDS->FindField(QStringLiteral("det_Deleted")) != nullptr; }

TRep4PrnTmpl::TRep4PrnTmpl(TComponent* owner, TDataDef* dataDef, int kind, int mdNum, int prnKind,
                           TBalCenterFrame* window)
    : TBalFlatPrnTmpl(owner, dataDef, kind, mdNum, prnKind, window, false, 0) {}

void TRep4PrnTmpl::Calculate() {
  const TBalRowConds c = Conds();
  runCalcer<TRep4Calcer>(this, DynCDS.get(), balanceRows(), c.AppCtrl, ReportKind(), IsAllDepts(), ReportDept(),
                         AmountFilter(), c.KeepZeroedSum, c.RemCtrl);
}

// SetConditions reaches this through the virtual call, so the summary voucher still prints with
// its conditions but the window keeps the ones it had.
void TRep4PrnTmpl::writeBack(const TBalRowConds& c) {
  // The summary voucher's fixed conditions are not the family's.
  if (ReportKind() != brkSummaryVoucher)
    TBalFlatPrnTmpl::writeBack(c);
}

TRep8PrnTmpl::TRep8PrnTmpl(TComponent* owner, TDataDef* dataDef, int kind, int mdNum, int prnKind,
                           TBalCenterFrame* window)
    : TBalFlatPrnTmpl(owner, dataDef, kind, mdNum, prnKind, window, false, 1) {}

void TRep8PrnTmpl::Calculate() {
  const TBalRowConds c = Conds();
  runCalcer<TRep8Calcer>(this, DynCDS.get(), balanceRows(), c.AppCtrl, ReportKind(), IsAllDepts(), ReportDept(),
                         AmountFilter(), c.KeepZeroedSum);
}

TDRep4PrnTmpl::TDRep4PrnTmpl(TComponent* owner, TDataDef* dataDef, int kind, int mdNum, int prnKind,
                             TBalCenterFrame* window)
    : TBalFlatPrnTmpl(owner, dataDef, kind, mdNum, prnKind, window, true, 0) {}

void TDRep4PrnTmpl::Calculate() {
  const TBalRowConds c = Conds();
  // RemCtrl is 0 here once SetCaptions has run, since that clears it for details.
  runCalcer<TDRep4Calcer>(this, DynCDS.get(), balanceRows(), c.AppCtrl, IsAllDepts(), ReportDept(), AmountFilter(),
                          keepsMarked(), c.KeepZeroedSum, ReportKind(), c.RemCtrl);
}

TDRep8PrnTmpl::TDRep8PrnTmpl(TComponent* owner, TDataDef* dataDef, int kind, int mdNum, int prnKind,
                             TBalCenterFrame* window)
    : TBalFlatPrnTmpl(owner, dataDef, kind, mdNum, prnKind, window, true, 1) {}

void TDRep8PrnTmpl::Calculate() {
  const TBalRowConds c = Conds();
  runCalcer<TDRep8Calcer>(this, DynCDS.get(), balanceRows(), c.AppCtrl, IsAllDepts(), ReportDept(), AmountFilter(),
                          keepsMarked(), c.KeepZeroedSum, ReportKind());
}

// ---- the header values ----

void BalFlatPrnGetVData(TObject* Sender, TComponent* comp, TVirtualField* field, QVariant& value) {
  if (!field)
    return;
  // The asking control, or the component it names, lies under the template.
  for (TComponent* start : {comp, dynamic_cast<TComponent*>(Sender)})
    for (TComponent* c = start; c; c = c->Owner())
      if (auto* t = dynamic_cast<TBalFlatPrnTmpl*>(c)) {
        // The first template met wins, so comp takes precedence over Sender. If neither lies under
        // a template, value stays as it was; an id the template does not know overwrites it with
        // an empty value.
        value = t->GetVirtualData(field->ContentId);
        return;
      }
}

// ---- the windows' prints ----

namespace {

// Column set configured for this print kind, or 0 when there are no settings.
int columnSetOf(int prnKind) {
  TAccCltApp& a = r4ptApp();
  return a.GetSettings() ? a.GetSettings()->GetMDDef(prnKind) : 0;
}

}  // namespace

// Takes over both the template and the dialog: the caller must not free or use either afterwards,
// whether the user cancels, the print runs or an exception passes through.
void RunBalancePrint(TBalCenterFrame* window, TPrnTemplate* tmpl, TZpdPrintDlg* dlg) {
  // The guard below refers to this variable and not to a copy of the pointer, so it frees nothing
  // if run has become null by the time the function ends.
  TPrnTemplate* run = tmpl;
  struct FreeTemplate {
    TPrnTemplate*& t;
    ~FreeTemplate() {
      if (t)
        t->Free();
    }
  } freeTemplate{run};
  int result = mrCancel;
  {
    // The inner block destroys the dialog before the report runs. ApplySetup must therefore stay
    // inside it, as it is the last chance to move the user's choices into the template. On cancel
    // the dialog goes first, then the template.
    std::unique_ptr<TZpdPrintDlg, void (*)(TZpdPrintDlg*)> d(dlg, [](TZpdPrintDlg* x) { x->Free(); });
    d->LoadSetup(window, tmpl);
    result = d->ShowModal();
    if (result == mrCancel)
      return;
    d->ApplySetup(tmpl);
  }
  // A main window chosen earlier is kept; only a template without one gets the window's form.
  if (!tmpl->MainWindow)
    tmpl->MainWindow = window->ParentForm;
  tmpl->Report->PreviewStandalone = false;
  tmpl->Report->PreviewParentFrame = window;
  RunPrnTemplate(run, result);
}

namespace {

template <class Tmpl>
void printFlat(TBalCenterFrame* window, int kind, TDataDef* dataDef, int prnKind) {
  // Made without an owner, so this function must free it until RunBalancePrint takes over. The
  // rights are checked in here, which means a refusal comes before any dialog is made.
  auto* t = Create<Tmpl>(nullptr, dataDef, kind, columnSetOf(prnKind), prnKind, window);
  TBalPrnDlg* dlg = nullptr;
  try {
    TBalRowConds c = window->FlatConds;
    t->SetCaptions(c);
    dlg = window->IsDetail() ? TDBalPrnDlg::Create(kind, window) : TBalPrnDlg::Create(kind, window);
  } catch (...) {
    // Only the template needs freeing: dlg is still null if making the dialog throws. The call to
    // RunBalancePrint stays outside the try because it frees the template itself, and a second
    // Free here would follow.
    t->Free();
    throw;
  }
  RunBalancePrint(window, t, dlg);
}

}  // namespace

void PrintFlat4(TBalCenterFrame* window, int kind) {
  if (kind == brkSummaryVoucher)
    window->CheckSummaryVoucherStates();
  // The summary voucher has its own print kind, and through columnSetOf its own configured column
  // set.
  printFlat<TRep4PrnTmpl>(window, kind, Bal4BaseDD().dd_AccBase,
                          kind == brkSummaryVoucher ? SummaryVoucherPrnKind : Rep4PrnKind);
}

void PrintFlat8(TBalCenterFrame* window, int kind) {
  printFlat<TRep8PrnTmpl>(window, kind, Bal8BaseDD().dd_AccBase, Rep8PrnKind);
}

// The window's width picks the template, so dataDef must be the definition for that same width.
// The openers registered below get it from defOf with the width they were registered for.
void PrintDetFlat(TBalCenterFrame* window, int kind, TDataDef* dataDef) {
  if (window->Cols8())
    printFlat<TDRep8PrnTmpl>(window, kind, dataDef, DRep8PrnKind);
  else
    printFlat<TDRep4PrnTmpl>(window, kind, dataDef, DRep4PrnKind);
}

void RegisterBalancePrints() {
  static std::once_flag once;
  // Repeated calls do nothing after the first one succeeds, so start-up code may call this more
  // than once.
  std::call_once(once, [] {
    for (int item : {brkGeneral, brkOperational, brkOneLevel, brkFree, brkSet}) {
      RegisterBalanceOpener(0, item, true, [](TBalCenterFrame* w, int kind) { PrintFlat4(w, kind); });
      RegisterBalanceOpener(1, item, true, [](TBalCenterFrame* w, int kind) { PrintFlat8(w, kind); });
    }
    // Registered for four columns only, unlike the five kinds above, which print in both widths.
    RegisterBalanceOpener(0, brkSummaryVoucher, true, [](TBalCenterFrame* w, int kind) { PrintFlat4(w, kind); });
  });
}

void RegisterDetBalancePrints(TDetBalancePrintDef defOf) {
  for (int cols8 : {0, 1})
    for (int kind : {brkOperational, brkOneLevel, brkFree, brkSet}) {
      // An empty source withdraws the openers, so the same function both adds and removes the
      // detail prints. It has no once-guard for that reason.
      if (!defOf) {
        UnregisterDetBalanceOpener(cols8, kind, true);
        continue;
      }
      // The source and the width are captured by value because the opener outlives this loop. The
      // definition itself is fetched at each print, not at registration.
      RegisterDetBalanceOpener(cols8, kind, true,
                               [defOf, cols8](TBalCenterFrame* w, int k) { PrintDetFlat(w, k, defOf(cols8)); });
    }
}
