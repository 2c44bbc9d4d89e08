/*
 * Finds instruments whose grouped balances look wrong and shows or prints them. A parameters
 * object turns the chosen columns, range and order into a data set definition, which the frame or
 * the print template runs through its DynCDS. When that data set opens, its AfterOpen handler
 * passes the rows to the calculator, which writes the fault texts and deletes the rows not to be
 * shown. Screen and print share the parameters class and the calculator, but each holds a
 * parameters object of its own. The definition module behind them is made on first demand and
 * needs CommonDD_DM to exist before it.
 */
#include "treasury/receipts/ui/CFCDocsCtrl.h"

#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/LineListTools.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ToolBar.h"
#include "treasury/receipts/ui/CFCDocTransCDSFrame.h"
#include "treasury/receipts/ui/CFCDocsCtrlDlgs.h"
#include "treasury/receipts/ui/ReceiptsUiHelpers.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/WaitForm.h"

#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initCFCDocsCtrlDDResources() { Q_INIT_RESOURCE(receiptsdd); }

VIVUR_DEFINE_CLASS(TCFCDocsCtrlDD_DM, TDataModule, CreatableFactory<TCFCDocsCtrlDD_DM>(),
                   [](TClassBuilder<TCFCDocsCtrlDD_DM>& b) {
                     b.MemberField("dd_CFCDocCtrl", &TCFCDocsCtrlDD_DM::dd_CFCDocCtrl);
                     b.MemberField("dsd_CFCDocCtrl", &TCFCDocsCtrlDD_DM::dsd_CFCDocCtrl);
                     b.Method("DataModuleCreate", &TCFCDocsCtrlDD_DM::DataModuleCreate);
                   })
VIVUR_DEFINE_CLASS(TCFCDocsCtrlCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TCFCDocsCtrlCDSFrame>& b) {
  b.Method("btn_ViewClick", &TCFCDocsCtrlCDSFrame::btn_ViewClick);
})
VIVUR_DEFINE_CLASS(TCFCDocsCtrlPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TCFCDocsCtrlPrnTmpl>&) {})

TCFCDocsCtrlDD_DM* CFCDocsCtrlDD_DM = nullptr;

namespace {

// The effective columns of the combination and the line columns they take.
constexpr const char* kCtrlEffCols[6] = {"tr_EffAccKey",  "tr_EffDet1Key", "tr_EffDet2Key",
                                         "tr_EffDet3Key", "tr_EffDet4Key", "tr_EffDet5Key"};
// Index i means the same column here, in kCtrlEffCols and in the bits of AccDets: 0 is the
// account, 1 to 5 the detail levels. Reordering one list alone would group by the wrong column.
constexpr const char* kCtrlLineCols[6] = {"tr_AccKey",  "tr_Det1Key", "tr_Det2Key",
                                          "tr_Det3Key", "tr_Det4Key", "tr_Det5Key"};
constexpr int kCtrlImage = 3;

// Falls back to 0 when the application or its settings do not exist.
int ctrlColumnSet() {
  TAccCltApp* a = AccCltApp();
  return a && a->GetSettings() ? a->GetSettings()->GetMDDefNum(CFCDocsCtrlKind) : 0;
}

TDataDef* ctrlDataDef() { return RequireCFCDocsCtrlDD().dd_CFCDocCtrl; }

// Evaluated as an argument of the bound template's base constructor, so a refused right raises
// before any part of TSimpleTemplate is built.
TDataDef* ctrlRightedDataDef() {
  ReceiptsApp().RequireRight(FacCFCDocsCtrl);
  return ctrlDataDef();
}

TField* ctrlField(TDataSet* ds, const char* name) { return ds->FieldByName(QString::fromLatin1(name)); }

// Every fifth row the bar moves and the window's messages run; a confirmed
// stop aborts silently.
void ctrlStep(TWaitForm* wait, int total, int& done) {
  if (!wait)
    return;
  ++done;
  // Tested on each row, not just when the bar moves. Abort unwinds through Calc, whose session
  // object then restores the dataset.
  if (wait->Cancelled())
    Abort();
  // done counts from 1, so the bar moves at rows 1, 6, 11 and so on, and even a short run shows
  // progress at once.
  if (done % 5 == 1) {
    wait->SetProgress(total, done);
    ProcessMessages();
  }
}

// The dataset writable with its controls off and no change log for the
// calculator; put back as it was on every path.
class TCtrlCalcSession {
 public:
  // cds_ is null when the dataset is not a TClientDataSet; change logging is then left alone and
  // only the read-only flag and the controls are handled.
  explicit TCtrlCalcSession(TDataSet* ds) : ds_(ds), cds_(dynamic_cast<TClientDataSet*>(ds)) {
    readOnly_ = ds->ReadOnly;
    log_ = cds_ && cds_->LogChanges();
    if (cds_)
      cds_->SetLogChanges(false);
    ds->ReadOnly = false;
    ds->DisableControls();
  }
  ~TCtrlCalcSession() {
    if (cds_ && cds_->Active()) {
      // An exception between Edit and Post leaves the row in edit state; it is cancelled so that
      // no half-written row is kept.
      if (cds_->State() != TDataSetState::dsBrowse)
        cds_->Cancel();
      // Merging makes the deletions and fault texts part of the base data, so they do not remain
      // as pending changes once logging returns to its old setting.
      cds_->MergeChangeLog();
      cds_->SetLogChanges(log_);
    }
    ds_->ReadOnly = readOnly_;
    // Moved before the controls are enabled, so that they show the top row and not the place where
    // the walk ended.
    if (ds_->Active())
      ds_->First();
    ds_->EnableControls();
  }
  TCtrlCalcSession(const TCtrlCalcSession&) = delete;
  TCtrlCalcSession& operator=(const TCtrlCalcSession&) = delete;

 private:
  TDataSet* ds_;
  TClientDataSet* cds_;
  bool readOnly_ = false, log_ = false;
};

}  // namespace

// ---- the definition module ----

TCFCDocsCtrlDD_DM::TCFCDocsCtrlDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  // The module can be constructed more than once in a process, while the resource behind
  // DfmResources needs registering only once.
  static std::once_flag once;
  std::call_once(once, initCFCDocsCtrlDDResources);
  // The first instance becomes the shared one. A later instance leaves the pointer alone, and the
  // destructor clears it only for the instance it points to.
  if (!CFCDocsCtrlDD_DM)
    CFCDocsCtrlDD_DM = this;
}

TCFCDocsCtrlDD_DM::~TCFCDocsCtrlDD_DM() {
  if (CFCDocsCtrlDD_DM == this)
    CFCDocsCtrlDD_DM = nullptr;
}

QStringList TCFCDocsCtrlDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/receiptsdd/TCFCDocsCtrlDD_DM.dfm"))};
}

void TCFCDocsCtrlDD_DM::DataModuleCreate(TObject*) {
  if (!CommonDD_DM)
    throw Exception(QStringLiteral("Sys Error: TCommonDD_DM is made before the operations check's definitions"));
  dsd_CFCDocCtrl->MergeGroup(CommonDD_DM->dsd_CFCDocInfComplete, true);
  // Calc reads the type and amount, Apply orders by date, type, kind and number, and btn_ViewClick
  // needs the key, whether or not the chosen columns show them. A name that is not found is passed
  // over.
  for (const char* name : {"cfcd_Key", "cfcd_Date", "cfcd_Type", "cfcd_Kind", "cfcd_Num", "cfcd_Amount"})
    if (TDDField* f = dsd_CFCDocCtrl->FindField(QString::fromLatin1(name)))
      f->AlwaysUsed = true;
  dd_CFCDocCtrl->OnGetVDataInFrame = CFCDocsCtrlGetVData;
  dd_CFCDocCtrl->OnGetVDataInTmpl = CFCDocsCtrlGetVData;
}

// The constructor fills the global pointer, which is why the result of Create is not used. The
// owner matters only on the call that makes the module.
TCFCDocsCtrlDD_DM& RequireCFCDocsCtrlDD(TComponent* owner) {
  if (!CFCDocsCtrlDD_DM)
    Create<TCFCDocsCtrlDD_DM>(owner);
  return *CFCDocsCtrlDD_DM;
}

// ---- the parameters ----

TCFCDocsCtrlParams::TCFCDocsCtrlParams()
    : TReportParams(ctrlDataDef(), CFCDocsCtrlKind, kCtrlImage, true, nullptr),
      art_(std::make_unique<TArtParams>(TArtParams::LimitToUsable)) {
  // Owns the sort and filter definitions made below, so freeing the holder in the destructor
  // releases both.
  holder_ = Create<TComponent>(nullptr);
  sort_ = Create<TSortDef>(holder_);
  // Stays empty: the report offers no field filter, but the caption capture in Apply takes one.
  noFilter_ = Create<TFilterDef>(holder_);
  TCFCDocTransParams::SetupArtParams(*art_);
  // Saved settings replace the member defaults; without them all five faults stay chosen. AccDets
  // is not among them and starts at the account alone.
  if (TAccCltApp* a = AccCltApp(); a && a->GetSettings()) {
    const TSettings& s = *a->GetSettings();
    MultiBalCtrl = s.CFCDocsCtrlMultiBal;
    BalInCashTypeCtrl = s.CFCDocsCtrlBalInCashType;
    BalTypeDifDocTypeCtrl = s.CFCDocsCtrlBalTypeDifDocType;
    BalAmntDifDocAmntCtrl = s.CFCDocsCtrlBalAmntDifDocAmnt;
    CashTransWithBalCtrl = s.CFCDocsCtrlCashTransWithBal;
    ZfdNum = s.GetFormDefNum(CFCDocsCtrlKind);
  }
}

TCFCDocsCtrlParams::~TCFCDocsCtrlParams() { holder_->Free(); }

bool TCFCDocsCtrlParams::FaultChosen(int bit) const {
  switch (bit) {
    case cdfMultiBal: return MultiBalCtrl;
    case cdfBalInCashType: return BalInCashTypeCtrl;
    case cdfBalTypeDifDocType: return BalTypeDifDocTypeCtrl;
    case cdfBalAmntDifDocAmnt: return BalAmntDifDocAmntCtrl;
    case cdfCashTransWithBal: return CashTransWithBalCtrl;
    default: return false;
  }
}

bool TCFCDocsCtrlParams::AnyFaultChosen() const {
  for (int bit = 0; bit < CFCDocFaultCount; ++bit)
    if (FaultChosen(bit))
      return true;
  return false;
}

// Copies the contents into the target's own range and sort objects instead of taking the pointers,
// since each object frees its own. ZfdNum stays as the target has it.
void TCFCDocsCtrlParams::Assign(const TCFCDocsCtrlParams& s) {
  AccDets = s.AccDets;
  MultiBalCtrl = s.MultiBalCtrl;
  BalInCashTypeCtrl = s.BalInCashTypeCtrl;
  BalTypeDifDocTypeCtrl = s.BalTypeDifDocTypeCtrl;
  BalAmntDifDocAmntCtrl = s.BalAmntDifDocAmntCtrl;
  CashTransWithBalCtrl = s.CashTransWithBalCtrl;
  art_->Assign(*s.art_);
  sort_->Assign(s.sort_);
  SortList = s.SortList;
  texts_ = s.texts_;
}

void TCFCDocsCtrlParams::ApplyGrouping(TDataSetDef* def) const {
  for (int i = 0; i < 6; ++i) {
    TDDField* f = def->FindField(QString::fromLatin1(kCtrlEffCols[i]));
    if (!f)
      continue;
    // With AccDets 5 (bits 0 and 2), tr_EffAccKey takes tr_AccKey and tr_EffDet2Key takes
    // tr_Det2Key, while the other four become null aggregates. Both properties are set for either
    // outcome, because the same definition is applied again after the choice changes.
    const bool grouped = AccDets & (1 << i);
    // A column left out is an aggregate of nothing: it stays out of the
    // grouping.
    f->SQLExpr = grouped ? QString::fromLatin1(kCtrlLineCols[i]) : QStringLiteral("cast(null as int)");
    f->IsAggregate = !grouped;
  }
  if (TDSDJoinTable* lines = def->FindJoinTable(QStringLiteral("_Transes")))
    lines->TableSQL = art_->GetTransesBySWSource();
}

void TCFCDocsCtrlParams::Apply(TDataSetDef* def) {
  ApplyGrouping(def);
  sort_->SetSortList(SortList, def);
  QString where;
  art_->AddTransWhere(where);
  def->WhereClause = where;
  // The user's sort leads. tr_CFCDocKey then separates instruments equal in date, type, kind and
  // number; Calc recognises an instrument only by neighbouring rows, so its rows have to arrive
  // together.
  QString order = sort_->AsOrderStr(def, false, true);
  for (const char* f : {"cfcd_Date", "cfcd_Type", "cfcd_Kind", "cfcd_Num", "tr_CFCDocKey"})
    AddOrderByField(order, QString::fromLatin1(f), false);
  // The combination columns come last and order the rows within one instrument: AccDets 5 adds
  // tr_AccKey, then tr_Det2Key.
  for (int i = 0; i < 6; ++i)
    if (AccDets & (1 << i))
      AddOrderByField(order, QString::fromLatin1(kCtrlLineCols[i]), false);
  def->OrderByClause = order;
  // Taken last, once the range, the sort and the definition have their new state.
  texts_.Capture(*art_, *noFilter_, *sort_, def);
}

QString TCFCDocsCtrlParams::CombinationCaption() const {
  QStringList parts;
  if (AccDets & 1)
    parts << u("حساب");
  for (int level = 1; level <= 5; ++level)
    if (AccDets & (1 << level))
      parts << u("تفصيلي %1").arg(level);
  return parts.join(QStringLiteral(" + "));
}

// Id 120 is worked out from the current AccDets, the others come from the texts Apply last
// captured. An unlisted id leaves the value as the caller passed it.
void TCFCDocsCtrlParams::GetVirtualValue(int contentId, QVariant& value) const {
  switch (contentId) {
    case 120: value = CombinationCaption(); return;
    case 121: value = texts_.Sort; return;
    case 101:
    case 102:
    case 103:
    case 104:
    case 108:
    case 109:
    case 135:
    case 136: texts_.Value(contentId, value); return;
    default: return;
  }
}

void CFCDocsCtrlGetVData(TObject* Sender, TComponent* comp, TVirtualField* field, QVariant& value) {
  if (!field)
    return;
  // Climbs the owner chain from the asking component, or from Sender without one, to the nearest
  // holder, so one handler serves both frame and template. With no holder on the way the value
  // stays untouched.
  for (TComponent* c = comp ? comp : dynamic_cast<TComponent*>(Sender); c; c = c->Owner())
    if (auto* h = dynamic_cast<ICFCDocsCtrlHolder*>(c)) {
      h->CtrlParams().GetVirtualValue(field->ContentId, value);
      return;
    }
}

// ---- the calculator ----

QString TCFCDocsCtrlCalcer::FaultTexts(unsigned faults, const QString& separator) {
  QStringList texts;
  // The texts follow bit order: faults 9 (bits 0 and 3) gives the first and the fourth text, and 0
  // gives an empty string.
  for (int bit = 0; bit < CFCDocFaultCount; ++bit)
    if (faults & (1u << bit))
      texts << QString::fromUtf8(SCFCDocFaults[bit]);
  return texts.join(separator);
}

void TCFCDocsCtrlCalcer::Calc(TWaitForm* wait, TDataSet* ds, const TCFCDocsCtrlParams& p) {
  if (!ds || !ds->Active() || ds->IsEmpty())
    return;
  TCtrlCalcSession session(ds);
  // The fields are looked up once and follow the cursor, so each later read is of the current row.
  TField* fDoc = ctrlField(ds, "tr_CFCDocKey");
  TField* fBal = ctrlField(ds, "cfcd_Bal");
  TField* fCash = ctrlField(ds, "cfcd_CashCnt");
  TField* fType = ctrlField(ds, "cfcd_Type");
  TField* fAmount = ctrlField(ds, "cfcd_Amount");
  TField* fStr = ctrlField(ds, "cfcd_ErrorStr");
  TField* fMemo = ctrlField(ds, "cfcd_ErrorMemo");
  // Taken before any deletion, so the bar's maximum stays fixed while RecordCount shrinks.
  const int total = ds->RecordCount();
  if (wait)
    StartWaitCalc(wait, SCalcFinalProcessing, total);
  int done = 0;

  // First pass. The instrument and the faults carried to the next row are
  // those of the row just walked, kept or deleted: a deleted row is never
  // the "previous row" of another instrument's, and a fault-free first
  // combination still makes the instrument's second one a second balance.
  bool hasPrev = false;
  int prevDoc = 0;
  unsigned prevFaults = 0;
  // The limit is read again on each turn because deletions lower it. rec advances only past a kept
  // row: after a deletion the next row has moved into the same position.
  for (int rec = 1; rec <= ds->RecordCount();) {
    ctrlStep(wait, total, done);
    ds->SetRecNo(rec);
    const int doc = fDoc->AsInteger();
    const bool sameDoc = hasPrev && prevDoc == doc;
    const Currency bal = fBal->IsNull() ? Currency() : fBal->AsCurrency();
    const qint64 raw = bal.raw();
    // Faults add up over an instrument's rows, so after the first fault none of its later rows is
    // deleted, and its last row holds them all.
    unsigned faults = sameDoc ? prevFaults : 0;
    const int type = fType->AsInteger();
    if (p.MultiBalCtrl && sameDoc)
      faults |= 1u << cdfMultiBal;
    if (p.BalInCashTypeCtrl && (type == 2 || type == 3))
      faults |= 1u << cdfBalInCashType;
    // A negative balance is a fault on type 0 and a positive one on type 1; a zero balance is a
    // fault on neither.
    if (p.BalTypeDifDocTypeCtrl && ((raw < 0 && type == 0) || (raw > 0 && type == 1)))
      faults |= 1u << cdfBalTypeDifDocType;
    // Compares sizes without the sign: a balance of -500 matches an amount of 500, while 300 does
    // not. A null amount counts as zero, so a nonzero balance then differs from it.
    if (p.BalAmntDifDocAmntCtrl) {
      const qint64 amount = fAmount->IsNull() ? 0 : fAmount->AsCurrency().raw();
      if (amount != (raw < 0 ? -raw : raw))
        faults |= 1u << cdfBalAmntDifDocAmnt;
    }
    if (p.CashTransWithBalCtrl && !fCash->IsNull() && fCash->AsInteger() != 0)
      faults |= 1u << cdfCashTransWithBal;
    hasPrev = true;
    prevDoc = doc;
    prevFaults = faults;
    if (!faults) {
      ds->Delete();
      continue;
    }
    ds->Edit();
    fStr->SetAsString(FaultTexts(faults, QStringLiteral(" - ")));
    fMemo->SetAsString(FaultTexts(faults, QStringLiteral("\r\n")));
    ds->Post();
    ++rec;
  }

  // Second pass, from the last row back: each instrument keeps its last
  // row, which carries the faults of all its combinations.
  if (wait)
    StartWaitCalc(wait, SCalcFinalProcessing, ds->RecordCount());
  done = 0;
  const int kept = ds->RecordCount();
  // Going backwards, a deletion shifts only rows already handled. For keys 7, 7, 9, row 2 differs
  // from row 3 and stays, then row 1 equals row 2 and goes, leaving 7, 9. With fewer than two rows
  // the loop does not run.
  for (int rec = kept - 1; rec >= 1; --rec) {
    ctrlStep(wait, kept, done);
    // The later row's key is read first, so that the cursor ends on rec, the row Delete removes.
    ds->SetRecNo(rec + 1);
    const int after = fDoc->AsInteger();
    ds->SetRecNo(rec);
    if (fDoc->AsInteger() == after)
      ds->Delete();
  }
}

// ---- the frame ----

TCFCDocsCtrlCDSFrame::TCFCDocsCtrlCDSFrame() : TReportCDSFrame(std::make_unique<TCFCDocsCtrlParams>()) {}

TCFCDocsCtrlCDSFrame::~TCFCDocsCtrlCDSFrame() = default;

void TCFCDocsCtrlCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  if (DesignInstance)
    return;
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
}

TCFCDocsCtrlCDSFrame* TCFCDocsCtrlCDSFrame::ShowReport() {
  ReceiptsApp().RequireRight(FacCFCDocsCtrl);
  auto* f = Create<TCFCDocsCtrlCDSFrame>();
  // On an exception the caller never receives the pointer, so the frame has to be freed here.
  try {
    f->RunReport(true, false);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

void TCFCDocsCtrlCDSFrame::DoCreate() {
  TReportCDSFrame::DoCreate();
  SetUpLineListTools(
      this, true, "تغيير پارامترهاي گزارش", [this](TObject* s) { btn_ViewClick(s); },
      [this](TObject*) { ChangeParams(); });
  if (btn_View)
    btn_View->SetHint(u(SCFCDocsCtrlViewHint));
}

void TCFCDocsCtrlCDSFrame::ApplyParams() {
  TCFCDocsCtrlParams& p = CtrlParams();
  p.Apply(MainDSD);
  DynCDS->SetWhereStr(MainDSD->WhereClause);
  DynCDS->SetOrderByStr(MainDSD->OrderByClause);
  // Apply also rewrites column expressions and the line source, which the two strings above do not
  // carry, so the definition's XML is marked stale as well.
  DynCDS->MarkXMLStale();
}

TReportDlg* TCFCDocsCtrlCDSFrame::CreateReportDlg() { return Create<TCFCDocsCtrlDlg>(this); }

void TCFCDocsCtrlCDSFrame::DynCDSAfterOpen(TDataSet* ds) { TCFCDocsCtrlCalcer::Calc(WaitForm, ds, CtrlParams()); }

void TCFCDocsCtrlCDSFrame::btn_ViewClick(TObject*) {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  // A missing or null key ends the click quietly, as there is no instrument to open.
  const TField* key = DynCDS->FindField(QStringLiteral("cfcd_Key"));
  if (!key || key->IsNull())
    return;
  TCFCDocTransCDSFrame::ShowForDoc(key->AsInteger(), Floating, false, nullptr, &CtrlParams().ArtParams());
}

void TCFCDocsCtrlCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // Only plain Enter opens the events; with Ctrl, Shift or Alt held the key goes to the base
  // class. Zeroing the key marks it as handled.
  if (key == 13 && !(shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt)))) {
    btn_ViewClick(this);
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

TPrnTemplate* TCFCDocsCtrlCDSFrame::CreatePrnTemplate() { return Create<TCFCDocsCtrlPrnTmpl>(nullptr); }

void TCFCDocsCtrlCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TCFCDocsCtrlPrnTmpl*>(tmpl)) {
    // The template works on its own copy, so choices changed in the print dialog do not reach the
    // screen report.
    t->Params->Assign(CtrlParams());
    t->ApplyParams();
  }
}

TZpdPrintDlg* TCFCDocsCtrlCDSFrame::CreatePrnDlg() { return Create<TCFCDocsCtrlPrnDlg>(nullptr); }

// ---- the print ----

TCFCDocsCtrlPrnTmpl::TCFCDocsCtrlPrnTmpl(TComponent* owner)
    : TSimpleTemplate(owner, true, CFCDocsCtrlKind, ctrlColumnSet(), ReceiptsApp().SingleMDCDS(),
                      ReceiptsApp().SingleZpdCDS(), static_cast<IAppServer*>(ReceiptsApp().DCOMConn()),
                      ctrlRightedDataDef()) {
  // While the base constructor runs, a virtual call cannot reach this class's CreateParams, so the
  // setup is done here.
  init();
}

TCFCDocsCtrlPrnTmpl::TCFCDocsCtrlPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TSimpleTemplate(owner, dataDef ? dataDef : ctrlDataDef()) {}

TCFCDocsCtrlPrnTmpl::~TCFCDocsCtrlPrnTmpl() = default;

void TCFCDocsCtrlPrnTmpl::init() {
  // init runs from both the constructor and CreateParams; existing parameters are kept so that a
  // second run does not discard the choices.
  if (!Params)
    Params = std::make_unique<TCFCDocsCtrlParams>();
  if (DynCDS)
    DynCDS->AfterOpen = [this](TDataSet* ds) { TCFCDocsCtrlCalcer::Calc(WaitForm, ds, *Params); };
}

void TCFCDocsCtrlPrnTmpl::CreateParams(TDataDef* dataDef) {
  ReceiptsApp().CheckRight(FacCFCDocsCtrl);
  TSimpleTemplate::CreateParams(dataDef);
  init();
}

void TCFCDocsCtrlPrnTmpl::ApplyParams() {
  // An unbound template may have no dataset or parameters, and then there is nothing to apply.
  if (!DynCDS || !Params)
    return;
  Params->Apply(DynCDS->GetDataSetDef());
}
