/*
 * Prints ledgers one master at a time: whenever the master dataset moves, a fresh calculator works
 * out that master's lines, and a band handler then formats each row by its computed kind. The sums
 * before the range are read at the first master of a run and shared by the later ones;
 * PrepareQuery and PrepareTheReport both drop them. The account and detail branches differ in the
 * rights, definitions and parameters they use, and their leaf classes only fix the ledger kind.
 */
#include "accounting/ledgers/ui/LedgerMDRepPrn.h"

#include "accounting/ledgers/ui/AccTransMDRep.h"
#include "accounting/ledgers/ui/LedgerDD_DM.h"
#include "accounting/ledgers/ui/LedgerMDRep.h"
#include "accounting/ledgers/ui/TransMDReps_p.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Graphics.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/BandReport.h"
#include "ui/framework/MstParams.h"

VIVUR_DEFINE_CLASS(TLedgerMDRepPrnTmpl, TBaseTransMDRepPrnTmpl, nullptr, [](TClassBuilder<TLedgerMDRepPrnTmpl>& b) {
  b.Method("LinesBndBeforePrint", &TLedgerMDRepPrnTmpl::LinesBndBeforePrint);
})
VIVUR_DEFINE_CLASS(TBaseAccLedgerMDRepPrnTmpl, TLedgerMDRepPrnTmpl, nullptr,
                   [](TClassBuilder<TBaseAccLedgerMDRepPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TBaseDetLedgerMDRepPrnTmpl, TLedgerMDRepPrnTmpl, nullptr,
                   [](TClassBuilder<TBaseDetLedgerMDRepPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TAccLedgerMDRepPrnTmpl, TBaseAccLedgerMDRepPrnTmpl, nullptr,
                   [](TClassBuilder<TAccLedgerMDRepPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TAccArtLedgerMDRepPrnTmpl, TBaseAccLedgerMDRepPrnTmpl, nullptr,
                   [](TClassBuilder<TAccArtLedgerMDRepPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetLedgerMDRepPrnTmpl, TBaseDetLedgerMDRepPrnTmpl, nullptr,
                   [](TClassBuilder<TDetLedgerMDRepPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetArtLedgerMDRepPrnTmpl, TBaseDetLedgerMDRepPrnTmpl, nullptr,
                   [](TClassBuilder<TDetArtLedgerMDRepPrnTmpl>&) {})

namespace {

using namespace transmdreps;

// The row's integer, 0 when empty.
int lmrpIntOf(TDataSet* ds, const char* name) {
  // A column missing from the dataset also gives 0, so callers cannot tell it from a null or a
  // stored 0.
  const TField* f = ds->FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

// The module of the report, its rights asked first (the refusal message
// and a silent abort).
TLedgerDD_DM& ddWithRights(bool detail, int ledgerKind) {
  TAccCltApp& a = app();
  a.RequireRight(detail ? FacDetLedger : FacAccLedger);
  a.RequireRight(FacPrintLedgers);
  return LedgerDD(detail, ledgerKind);
}

// The same pair of rights as ddWithRights, for CreateParams(TDataDef*), since a template built by
// its design constructor has asked for none.
void checkRights(bool detail) {
  TAccCltApp& a = app();
  a.CheckRight(detail ? FacDetLedger : FacAccLedger);
  a.CheckRight(FacPrintLedgers);
}

}  // namespace

// ---- the base ----

TLedgerMDRepPrnTmpl::TLedgerMDRepPrnTmpl(TComponent* owner, int formIndex, TDataSetDef* linesDSD, TDataDef* dataDef)
    : TBaseTransMDRepPrnTmpl(owner, formIndex, linesDSD, dataDef) {}

TLedgerMDRepPrnTmpl::TLedgerMDRepPrnTmpl(TComponent* owner, TDataSetDef* linesDSD, TDataDef* dataDef)
    : TBaseTransMDRepPrnTmpl(owner, linesDSD, dataDef) {}

// The cast is unchecked: Params must be set, and an override of CreateParams must keep making a
// TLedgerMDRepParams.
TLedgerMDRepParams& TLedgerMDRepPrnTmpl::LedgerParams() const { return static_cast<TLedgerMDRepParams&>(*Params); }

std::unique_ptr<TBaseLedgerCalcer> TLedgerMDRepPrnTmpl::CreateCalcer(TDataSet* lines) {
  return MakeLedgerCalcer(LedgerParams(), WaitForm, lines, DynCDS.get());
}

void TLedgerMDRepPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TBaseTransMDRepPrnTmpl::BindDataDef(dataDef);
  if (!DynCDS || !dataDef)
    return;
  // The handler captures this, so the band must not call it once the template is gone.
  DetailBnd->BeforePrint = [this](TBRCustomBand* band, bool& print) { LinesBndBeforePrint(band, print); };
  bindPrint(this, MasterNameField(dataDef));
}

// The table of the definition decides, whatever its case: "_DETS" gives det_Name, any other table
// or no dataset definition gives acc_Name.
const char* TLedgerMDRepPrnTmpl::MasterNameField(TDataDef* dataDef) const {
  return dataDef->_DataSetDef() &&
                 dataDef->_DataSetDef()->TableName.compare(QLatin1String("_Dets"), Qt::CaseInsensitive) == 0
             ? "det_Name"
             : "acc_Name";
}

QString TLedgerMDRepPrnTmpl::OpeningMastersSelect() {
  // Every master the range and the mode admit; the user's conditions on
  // the masters only leave some of them out.
  TLedgerMDRepParams& p = LedgerParams();
  QString range;
  p.MasterParams().AddMasterWhere(range, true);
  QString masters =
      p.Detail ? QStringLiteral("select det_Key from _Dets") : QStringLiteral("select acc_Key from _Accs");
  // Without a range the select stays unfiltered and covers the whole table. The result here is
  // never empty, so only an override can choose reading the sums master by master.
  if (!range.isEmpty())
    masters += QStringLiteral(" where ") + range;
  return masters;
}

void TLedgerMDRepPrnTmpl::PrepareQuery() {
  TBaseTransMDRepPrnTmpl::PrepareQuery();
  UseLedgerFields(MasterDef, LinesDef, LedgerParams().Detail);
  // Sums kept from an earlier run belong to that run's range and mode; dropping them makes the
  // next calculated master read them anew.
  openings_.reset();
  openingsByMaster_ = false;
}

// Walks the ownership tree to any depth and keeps the controls that are both printable and bound
// to one of the amount columns. The pointers are borrowed, not owned.
void TLedgerMDRepPrnTmpl::collectAmountControls(TComponent* owner) {
  for (int i = 0; i < owner->ComponentCount(); ++i) {
    TComponent* c = owner->Components(i);
    auto* printable = dynamic_cast<TBRPrintable*>(c);
    auto* bound = dynamic_cast<IZfdDefCtrl*>(c);
    if (printable && bound) {
      const QString name = bound->DefFieldName();
      for (const char* f : {"bal_Deb", "bal_Cre", "tr_Amount", "tr_AmountNeg", "tr_RemDebPos", "tr_RemCrePos"})
        if (name.compare(QLatin1String(f), Qt::CaseInsensitive) == 0)
          AmountControls.push_back(printable);
    }
    collectAmountControls(c);
  }
}

void TLedgerMDRepPrnTmpl::PrepareTheReport(bool background) {
  TBaseTransMDRepPrnTmpl::PrepareTheReport(background);
  // Emptied first, or a second preparation would list each control twice.
  AmountControls.clear();
  collectAmountControls(this);
  openings_.reset();
  openingsByMaster_ = false;
}

// The base moves the cursor first, because the calculation works on the lines of the master it
// lands on.
void TLedgerMDRepPrnTmpl::DSFirst(TDataSet* dataSet) {
  TBaseTransMDRepPrnTmpl::DSFirst(dataSet);
  calcCurrentMaster(dataSet);
}

void TLedgerMDRepPrnTmpl::DSNext(TDataSet* dataSet) {
  TBaseTransMDRepPrnTmpl::DSNext(dataSet);
  calcCurrentMaster(dataSet);
}

void TLedgerMDRepPrnTmpl::calcCurrentMaster(TDataSet* dataSet) {
  // Moves of any other dataset are ignored, or stepping through the lines would calculate them
  // again; past the last master there is nothing to calculate.
  if (dataSet != DynCDS.get() || DSEof(dataSet))
    return;
  TDataSet* lines = LinesDataSet();
  if (!lines || !lines->Active())
    return;
  std::unique_ptr<TBaseLedgerCalcer> c = CreateCalcer(lines);
  // openingsByMaster_ remembers an empty select, so it is not asked for again at each master. With
  // three masters and a grouped read, the first fills openings_ and the other two reuse it.
  if (!openings_ && !openingsByMaster_) {
    const QString masters = OpeningMastersSelect();
    if (masters.isEmpty())
      openingsByMaster_ = true;
    else
      openings_ = c->ReadOpenings(masters);
  }
  // The calculator only borrows the sums; openings_ keeps them for the next master.
  c->RunOpenings = openings_ ? &*openings_ : nullptr;
  c->RunCurrent();
  openingStatements_ += c->OpeningStatements();
  c.reset();
  // The rows are put in tr_SortOrder before printing, then the cursor goes back to the first, so
  // the band starts at the top of the new order.
  if (auto* cds = dynamic_cast<TClientDataSet*>(lines))
    cds->SetIndexFieldNames(QStringLiteral("tr_SortOrder"));
  lines->First();
}

void TLedgerMDRepPrnTmpl::LinesBndBeforePrint(TBRCustomBand*, bool&) {
  TDataSet* lines = DetailBnd->DataSet();
  if (!lines)
    return;
  const int kind = lmrpIntOf(lines, "tr_LineKind");
  // Set on every row, since the same controls print them all: a row after a blank one must get its
  // amounts back.
  for (TBRPrintable* c : AmountControls)
    c->SetEnabled(kind != llkBalancing);
  const bool sumRow = kind == llkBeforeRange || kind == llkInRange;
  const TField* cre = lines->FindField(QStringLiteral("bal_Cre"));
  // Sum rows are never treated as credit, even with a credit balance, so their descriptions stay
  // unindented.
  const bool credit = !sumRow && cre && !cre->IsNull() && cre->AsCurrency() > Currency();
  // With an indentation of 12 a credit row gets a margin of 13 and other rows 1; without Params it
  // is 1 for all.
  const double margin = (credit && Params ? Params->CreLineIndent() : 0) + 1;
  for (TBRPrintable* c : DescControls) {
    const TFontStyles style = c->Font()->Style();
    // Only the bold bit changes, so italic or underline set in the design survives, and the next
    // ordinary row loses the bold again.
    c->Font()->SetStyle(sumRow ? style | (1u << fsBold) : style & ~(1u << fsBold));
    // Right-to-left text starts at the right edge, so its indentation belongs in the right margin.
    if (c->UseRightToLeftAlignment())
      c->SetCellRightMargin(margin);
    else
      c->SetCellLeftMargin(margin);
  }
}

// ---- accounts ----

TBaseAccLedgerMDRepPrnTmpl::TBaseAccLedgerMDRepPrnTmpl(TComponent* owner, int ledgerKind)
    : TLedgerMDRepPrnTmpl(owner, LedgerFormKind(false, ledgerKind), ddWithRights(false, ledgerKind).dsd_Transes,
                          LedgerDD(false, ledgerKind).DataDef),
      kind_(ledgerKind) {
  // Called here and not in the base constructor, because kind_ must be set first and a virtual
  // call there would not reach this class's override.
  Params = CreateParams();
}

TBaseAccLedgerMDRepPrnTmpl::TBaseAccLedgerMDRepPrnTmpl(TComponent* owner, int ledgerKind, TDataDef* dataDef)
    : TLedgerMDRepPrnTmpl(owner, LedgerDD(false, ledgerKind).dsd_Transes, dataDef), kind_(ledgerKind) {}

void TBaseAccLedgerMDRepPrnTmpl::CreateParams(TDataDef* dataDef) {
  // Checked before the base call, so a refusal leaves no parameters made.
  checkRights(false);
  TLedgerMDRepPrnTmpl::CreateParams(dataDef);
}

std::unique_ptr<TBaseTransMDRepParams> TBaseAccLedgerMDRepPrnTmpl::CreateParams() {
  return std::make_unique<TLedgerMDRepParams>(false, kind_);
}

// ---- detail accounts ----

TBaseDetLedgerMDRepPrnTmpl::TBaseDetLedgerMDRepPrnTmpl(TComponent* owner, int ledgerKind)
    : TLedgerMDRepPrnTmpl(owner, LedgerFormKind(true, ledgerKind), ddWithRights(true, ledgerKind).dsd_Transes,
                          LedgerDD(true, ledgerKind).DataDef),
      kind_(ledgerKind) {
  // As with the accounts, this has to wait until kind_ is set.
  Params = CreateParams();
}

TBaseDetLedgerMDRepPrnTmpl::TBaseDetLedgerMDRepPrnTmpl(TComponent* owner, int ledgerKind, TDataDef* dataDef)
    : TLedgerMDRepPrnTmpl(owner, LedgerDD(true, ledgerKind).dsd_Transes, dataDef), kind_(ledgerKind) {}

void TBaseDetLedgerMDRepPrnTmpl::CreateParams(TDataDef* dataDef) {
  checkRights(true);
  TLedgerMDRepPrnTmpl::CreateParams(dataDef);
}

std::unique_ptr<TBaseTransMDRepParams> TBaseDetLedgerMDRepPrnTmpl::CreateParams() {
  return std::make_unique<TLedgerMDRepParams>(true, kind_);
}

void TBaseDetLedgerMDRepPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TLedgerMDRepPrnTmpl::BindDataDef(dataDef);
  if (DynCDS && dataDef)
    bindDetFiles(this);
}
