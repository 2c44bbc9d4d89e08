/*
 * Prints the inventory transaction reports: masters one after another, each over its lines, summed
 * rows or date ledger. A definition is first mapped to its family's facility and aggregation kind,
 * which pick the parameter object and the rows' definition. OpenData then writes the parameters
 * into the run-time definitions, and once the dataset has opened, the screen's calculators fill
 * the rows before the bands print. The print and the Excel export share the template, and both
 * hold back fields with the monetary tag from users without the right. The cached rows' dataset
 * must be dropped whenever the definitions or the parameters change.
 */
#include "inventory/reports/ui/InvTransMDRepPrnTmpl.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvMstParams.h"
#include "inventory/reports/ui/InvTransMDRepCDSFrame.h"
#include "inventory/reports/ui/InvTransRepDD_DM.h"
#include "inventory/reports/ui/MatTransReport.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/data/Provider.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/BandReport.h"
#include "ui/framework/WaitForm.h"
#include "ui/framework/XLExport.h"
#include "ui/main/DefKinds.h"

VIVUR_DEFINE_CLASS(TInvTransMDRepPrnTmpl, TMDTemplate, nullptr, [](TClassBuilder<TInvTransMDRepPrnTmpl>& b) {
  b.Method("DynCDSAfterOpen", &TInvTransMDRepPrnTmpl::DynCDSAfterOpen);
  b.Method("MasterBndBeforePrint", &TInvTransMDRepPrnTmpl::MasterBndBeforePrint);
  b.Method("DetailBndBeforePrint", &TInvTransMDRepPrnTmpl::DetailBndBeforePrint);
})
VIVUR_DEFINE_CLASS(TMatTransPrnTmpl, TInvTransMDRepPrnTmpl, nullptr, [](TClassBuilder<TMatTransPrnTmpl>&) {})

namespace {

// Throws instead of returning null, so the constructors' initializer lists can use the result
// directly.
TAccCltApp& itpApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the inventory transaction print needs the application object"));
  return *a;
}

// Gives column set 0 when there is no application object or it has no settings, so a template can
// still be described without them.
int itpColumnSet(int formIndex) {
  TAccCltApp* a = AccCltApp();
  return a && a->GetSettings() ? a->GetSettings()->GetMDDefNum(formIndex) : 0;
}

// The goods card's facilities, checked before anything is made.
TDataSetDef* itpMatLines() {
  // This runs while the base constructor's arguments are evaluated, so a refused right leaves no
  // half-built template behind.
  TAccCltApp& a = itpApp();
  a.RequireRight(FacPrintInvBooks);
  a.RequireRight(FacMatTrans);
  return RequireInvTransRepDD().dsd_MTTranses;
}

// The family's summed definition of a caption-only definition by centre,
// goods or batch; null for any other.
TDataDef* itpSummedOf(TDataDef* dd) {
  // Each row ties three definitions to the one that really holds the summed data: dd_MATIC,
  // dd_MATMat and dd_MATBatch all give dd_MatAggedTranses. A family added here must also be added
  // to InvTransPrnKindOf, which keeps its own table.
  TInvTransRepDD_DM& m = RequireInvTransRepDD();
  const struct {
    TDataDef* summed;
    TDataDef *byIC, *byMat, *byBatch;
  } families[] = {{m.dd_MatAggedTranses, m.dd_MATIC, m.dd_MATMat, m.dd_MATBatch},
                  {m.dd_MatSetAggedTranses, m.dd_MSATIC, m.dd_MSATMat, m.dd_MSATBatch},
                  {m.dd_InvCenterAggedTranses, m.dd_ICATIC, m.dd_ICATMat, m.dd_ICATBatch},
                  {m.dd_InvAccDetAggedTranses, m.dd_IADATIC, m.dd_IADATMat, m.dd_IADATBatch},
                  {m.dd_BatchAggedTranses, m.dd_BATIC, m.dd_BATMat, m.dd_BATBatch}};
  for (const auto& f : families)
    if (dd && (dd == f.byIC || dd == f.byMat || dd == f.byBatch))
      return f.summed;
  return nullptr;
}

// The statement of the keys of every master the print's masters read, as
// the masters' definition selects them packet by packet; empty when the
// masters are not linked to their lines by key or the definition's
// condition takes values of its own.
QString itpMastersKeySet(const TInvTransMDRepParams& p, TDataSetDef* master) {
  QString column, field;
  if (!p.MasterParams || !master || !p.MasterParams->GetDetailKeyLink(column, field))
    return QString();
  // The leading keyword is cut because the condition is wrapped in parentheses again below: "where
  // a = 1" becomes "a = 1" and ends as " where (a = 1)". The parentheses keep an "or" inside the
  // condition together.
  QString where = master->WhereClause.trimmed();
  if (where.startsWith(QLatin1String("where "), Qt::CaseInsensitive))
    where = where.mid(6);
  // A colon is taken as the mark of a parameter, whose value this bare statement could not supply.
  // A prefix or postfix is refused too, as the select built below has no place for it. The empty
  // result means no key set is given.
  if (where.contains(QLatin1Char(':')) || master->TableSQL.contains(QLatin1Char(':')) || !master->SQLPrefix.isEmpty() ||
      !master->SQLPostfix.isEmpty())
    return QString();
  QString sql = QStringLiteral("select %1 %2").arg(field, master->GetFromClause());
  if (!where.isEmpty())
    sql += QStringLiteral(" where (%1)").arg(where);
  return sql;
}

}  // namespace

// Compares definition pointers, not names. On false both outputs keep the values they had, so a
// caller must test the result first. For example, dd_MatSetDateLedger gives facility 399 and kind
// 4.
bool InvTransPrnKindOf(TDataDef* dd, int& facility, int& aggKind) {
  if (!dd)
    return false;
  TInvTransRepDD_DM& m = RequireInvTransRepDD();
  // By family: the card, the date ledger, the summed rows by centre, goods
  // and batch (the goods family's summed definitions print by goods).
  const struct {
    int facility;
    TDataDef *card, *ledger, *byIC, *byMat, *byBatch;
  } families[] = {{FacMatTrans, m.dd_MatTranses, m.dd_MatDateLedger, m.dd_MATIC, m.dd_MATMat, m.dd_MATBatch},
                  {399, m.dd_MatSetTranses, m.dd_MatSetDateLedger, m.dd_MSATIC, m.dd_MSATMat, m.dd_MSATBatch},
                  {397, m.dd_InvCenterTranses, m.dd_InvCenterDateLedger, m.dd_ICATIC, m.dd_ICATMat, m.dd_ICATBatch},
                  {400, m.dd_InvAccDetTranses, m.dd_InvAccDetDateLedger, m.dd_IADATIC, m.dd_IADATMat, m.dd_IADATBatch},
                  {398, m.dd_BatchTranses, m.dd_BatchDateLedger, m.dd_BATIC, m.dd_BATMat, m.dd_BATBatch}};
  for (const auto& f : families) {
    // The kinds are 0 for the card's lines, 1 by centre, 2 by goods, 3 by batch and 4 for the date
    // ledger. Other code here relies on these numbers, as findDefs does on 4.
    const int kind = dd == f.card      ? 0
                     : dd == f.byIC    ? 1
                     : dd == f.byMat   ? 2
                     : dd == f.byBatch ? 3
                     : dd == f.ledger  ? 4
                                       : -1;
    if (kind >= 0) {
      facility = f.facility;
      aggKind = kind;
      return true;
    }
  }
  return false;
}

// ---- the template ----

TInvTransMDRepPrnTmpl::TInvTransMDRepPrnTmpl(TComponent* owner, TDataSetDef* detailDSD)
    : TMDTemplate(owner, true, InvTransPrnFormIndex, itpColumnSet(InvTransPrnFormIndex), itpApp().SingleMDCDS(),
                  itpApp().SingleZpdCDS(), static_cast<IAppServer*>(itpApp().DCOMConn()),
                  RequireInvTransRepDD().dd_MatTranses),
      DetailDSD(detailDSD) {
  // A print reads every master of its ranges: a packet holds five times as
  // many as the server reads the lines of in one statement, so that each
  // call costs one master page and five lines statements of one prepared
  // command (packets of ten made a print of 20,000 goods 2,000 calls). The
  // server ends a packet early where its lines would not fit the call's
  // answer, and the rest of it comes in further calls.
  DynCDS->PacketRecords = 5 * TProviderDataSet::BatchKeyCount;
}

TInvTransMDRepPrnTmpl::TInvTransMDRepPrnTmpl(TComponent* owner, TDataSetDef* detailDSD, TDataDef* dataDef)
    : TMDTemplate(owner, dataDef), DetailDSD(detailDSD) {}

TInvTransMDRepPrnTmpl::~TInvTransMDRepPrnTmpl() = default;

// The bands are bound in both modes. The handlers and the run-time definitions follow only when
// the template has its own dataset, since a design-only template reads no rows.
void TInvTransMDRepPrnTmpl::BindDataDef(TDataDef* dataDef) {
  if (!dataDef)
    return;
  MasterBnd->SetDataSetDef(dataDef->_DataSetDef());
  if (DetailDSD)
    DetailBnd->SetDataSetDef(DetailDSD);
  if (!DynCDS)
    return;
  MasterBnd->BeforePrint = [this](TBRCustomBand* band, bool& print) { MasterBndBeforePrint(band, print); };
  DetailBnd->BeforePrint = [this](TBRCustomBand* band, bool& print) { DetailBndBeforePrint(band, print); };
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
  // Shows the current master's name as the progress text. When the family names no field, or the
  // dataset lacks it, update is false and the message is left alone.
  Report->ZpdGetStatMsg = [this](TDataSet* ds, bool& update, QString& msg) {
    const char* name = MasterNameField();
    const TField* f = name && ds ? ds->FindField(QString::fromLatin1(name)) : nullptr;
    update = f != nullptr;
    if (f)
      msg = f->AsString();
  };
  findDefs();
}

// Looks up the run-time copies of the definitions, because the query must be written into those
// and not into the shared design definitions. It can be repeated: both pointers are set afresh, so
// day totals of an earlier kind do not linger.
void TInvTransMDRepPrnTmpl::findDefs() {
  RunDetailDSD = DynCDS && DetailDSD ? DynCDS->GetDataSetDef(DetailDSD) : nullptr;
  DayTotalsDSD = nullptr;
  TDataSetDef* master = DynCDS ? DynCDS->GetDataSetDef(nullptr) : nullptr;
  // In kind 4 the master has a second detail beside the rows. The first one that is not the rows'
  // definition is taken as the day totals.
  if (master && Params && Params->TransParams.AggKind == 4)
    for (int i = 0; i < master->DetailCount(); ++i)
      if (TDataSetDef* d = master->GetDetailDef(i); d && d != RunDetailDSD) {
        DayTotalsDSD = d;
        break;
      }
  // Designed columns become conditional sums over the user's conditions.
  for (TDataSetDef* def : {RunDetailDSD, DayTotalsDSD})
    if (def)
      def->OnUseField = [this](QString& name, QString& sql, const TDDField*, TDataSetDef*, TObject*, const QString& xml,
                               bool& changed) {
        // Params is read when the field is used, not when the handler is set, so a parameter
        // object replaced in between still applies.
        if (Params)
          Params->TransParams.UseField(name, sql, changed, xml);
      };
}

// Needs a template made with data, as DynCDS is used unchecked. Params takes the index and DynCDS
// the definition before findDefs runs, because findDefs reads the kind from the one and the
// run-time copies from the other.
void TInvTransMDRepPrnTmpl::SetDataDefs(int formIndex, TDataDef* dataDef, TDataSetDef* detailDSD) {
  Kind = formIndex;
  MDNum = itpColumnSet(formIndex);
  if (Params)
    Params->SetFormIndex(formIndex);
  DetailDSD = detailDSD;
  DynCDS->SetDataDef(dataDef);
  MasterBnd->SetDataSetDef(dataDef ? dataDef->_DataSetDef() : nullptr);
  DetailBnd->SetDataSetDef(detailDSD);
  lines_ = nullptr;
  findDefs();
}

// Expects the definition the user asked for, before AdjustDataDef swaps it: the common summed
// definitions are not in the table of InvTransPrnKindOf and would abort. Any earlier parameter
// object is replaced.
void TInvTransMDRepPrnTmpl::CreateParams(TDataDef* dataDef) {
  TAccCltApp& a = itpApp();
  a.CheckRight(FacPrintInvBooks);
  int facility = 0, aggKind = 0;
  if (!InvTransPrnKindOf(dataDef, facility, aggKind))
    Abort();
  a.CheckRight(facility);
  Params = NewReportParams();
  Params->TransParams.AggKind = aggKind;
  lines_ = nullptr;
}

// Replaces a definition by centre, goods or batch with its family's summed one, and returns any
// other unchanged. The Excel name is taken first, because after the swap the name asked for would
// be lost. CreateParams must have run for the rows to follow the kind.
TDataDef* TInvTransMDRepPrnTmpl::AdjustDataDef(TDataDef* dataDef) {
  ExcelBaseName = dataDef ? dataDef->XL_BaseLOName : QString();
  TDataDef* summed = itpSummedOf(dataDef);
  TDataDef* used = summed ? summed : dataDef;
  if (Params)
    if (TDataSetDef* rows = RowsDSDOfKind(Params->TransParams.AggKind)) {
      DetailDSD = rows;
      if (MasterBnd && used)
        MasterBnd->SetDataSetDef(used->_DataSetDef());
      if (DetailBnd)
        DetailBnd->SetDataSetDef(rows);
    }
  lines_ = nullptr;
  // With the copy cleared, the next LinesDataSet call runs findDefs again instead of using rows of
  // the previous definition.
  RunDetailDSD = nullptr;
  return used;
}

// Controls that are not bound to a field, or whose field is not found, print for everyone. For a
// monetary field a missing application object counts as a missing right.
bool TInvTransMDRepPrnTmpl::CanPrint(TComponent* control, TComponent*) {
  auto* bound = dynamic_cast<IZfdDefCtrl*>(control);
  TDataSetDef* def = bound ? bound->DefDataSetDef() : nullptr;
  const TDDField* f = def && !bound->DefFieldName().isEmpty() ? def->FindField(bound->DefFieldName()) : nullptr;
  if (!f || !(f->Tag & InvMonetaryFieldTag))
    return true;
  TAccCltApp* a = AccCltApp();
  return a && a->HasRight(FacInvMonetaryReps);
}

// Caches the dataset on first use. A null result is not kept as an answer: the next call looks
// again, so asking before the data is open does no harm.
TDataSet* TInvTransMDRepPrnTmpl::LinesDataSet() {
  if (!lines_) {
    if (!RunDetailDSD)
      findDefs();
    lines_ = RunDetailDSD ? RunDetailDSD->BoundDataSet() : nullptr;
  }
  return lines_;
}

int TInvTransMDRepPrnTmpl::GetCurrentArtNum() {
  TDataSet* lines = LinesDataSet();
  if (!lines || !Params || !lines->Active() || lines->IsEmpty())
    return 0;
  const TField* num = lines->FindField(Params->TransParams.NumCol());
  return num && !num->IsNull() ? num->AsInteger() : 0;
}

void TInvTransMDRepPrnTmpl::PrepareQuery() {
  if (!Params)
    throw Exception(QStringLiteral("Sys Error: the inventory transaction print has no parameters"));
  // Looked up again here because the kind in Params may have changed since the definitions were
  // bound.
  findDefs();
  TDataSetDef* master = DynCDS->GetDataSetDef(nullptr);
  if (!master || !RunDetailDSD)
    throw Exception(QStringLiteral("Sys Error: the inventory transaction print has no master or rows definition"));
  UseInvTransRepMasterFields(master);
  UseInvTransRepCalcFields(RunDetailDSD);
  // In kind 4 the query is prepared on the day totals' definition, in the other kinds on the rows'
  // own.
  Params->PrepareQuery(master, DayTotalsDSD ? DayTotalsDSD : RunDetailDSD, true);
  DynCDS->MarkXMLStale();
}

// The order matters: the background flag and the new before-range rows must be in place before the
// base opens the data, as DynCDSAfterOpen reads both. New before-range rows are made for each run,
// so none from other ranges are reused.
void TInvTransMDRepPrnTmpl::OpenData(bool inThread) {
  background_ = inThread;
  PrepareQuery();
  beforeRows_ = std::make_unique<TInvBeforeRangeRows>();
  TMDTemplate::OpenData(inThread);
}

// Prepares the freshly read data for printing: drops the cached lines, attaches the row numbering
// and runs the calculators over masters and rows.
void TInvTransMDRepPrnTmpl::DynCDSAfterOpen(TDataSet*) {
  lines_ = nullptr;
  TDataSet* rows = LinesDataSet();
  if (!rows || !Params)
    return;
  EndWait();
  // The calculators write into the rows. With the change log on, the client dataset would keep a
  // record of each of those edits, which a print never sends back.
  for (TDataSet* ds : {static_cast<TDataSet*>(DynCDS.get()), rows})
    if (auto* cds = dynamic_cast<TClientDataSet*>(ds))
      cds->SetLogChanges(false);
  rows->OnCalcFields = [this](TDataSet* ds) {
    if (Params)
      calcNum_.Apply(ds, Params->TransParams.NumCol());
  };
  // Controls are disabled so that bound controls do not follow each cursor move. The Restore
  // object enables them again and frees the progress window even when the calculation ends by an
  // exception.
  DynCDS->DisableControls();
  rows->DisableControls();
  struct Restore {
    TDataSet *a, *b;
    TWaitForm* w;
    ~Restore() {
      b->EnableControls();
      a->EnableControls();
      if (w)
        w->Free();
    }
  } restore{DynCDS.get(), rows, nullptr};
  // A background print has no window to show its progress in.
  if (!background_) {
    restore.w = ShowStoppableProgressForm(this);
    if (restore.w && restore.w->lbl_Mes1)
      restore.w->lbl_Mes1->SetCaption(QString::fromUtf8(SInvTransRepWait));
  }
  TDataSet* days = DayTotalsDSD ? DayTotalsDSD->BoundDataSet() : nullptr;
  // The key set matters only until the before-range rows have been read, so it is not built again
  // afterwards.
  if (beforeRows_ && !beforeRows_->Read)
    beforeRows_->KeySet = itpMastersKeySet(*Params, DynCDS->GetDataSetDef(nullptr));
  TInvTransMDRepCDSFrame::CalcRows(*Params, DynCDS.get(), rows, days, restore.w, beforeRows_.get());
  // The calculation may leave the cursor elsewhere; printing has to start at the first master.
  DynCDS->First();
}

bool TInvTransMDRepPrnTmpl::CheckHasData() {
  if (!Params || Params->PrintEmptyMasters())
    return true;
  TDataSet* lines = LinesDataSet();
  return lines && lines->Active() && lines->RecordCount() > 0;
}

void TInvTransMDRepPrnTmpl::hidePrintBarred() {
  // The column set's controls of monetary fields, for a user without 378.
  std::vector<TComponent*> pending{this};
  // Walks the whole ownership tree with its own stack. Every component is pushed, printable or
  // not, because a plain container may own printable controls.
  while (!pending.empty()) {
    TComponent* owner = pending.back();
    pending.pop_back();
    for (int i = 0; i < owner->ComponentCount(); ++i) {
      TComponent* c = owner->Components(i);
      pending.push_back(c);
      if (auto* printable = dynamic_cast<TBRPrintable*>(c); printable && !CanPrint(c, nullptr))
        printable->SetEnabled(false);
    }
  }
}

// The base prepares the report first; the options below are then set on its bands. It must run
// after the parameters are final, since they are read once here and not again for the page and
// footer settings.
void TInvTransMDRepPrnTmpl::PrepareTheReport(bool background) {
  TMDTemplate::PrepareTheReport(background);
  if (!Params)
    throw Exception(QStringLiteral("Sys Error: the inventory transaction print has no parameters"));
  IndentControls =
      FieldPrintables(this, {"tr_Desc", "tr_OtherDesc", "art_Desc", "art_OtherDesc", "itr_AggName", "itr_AggOName"});
  hidePrintBarred();
  const TInvTransMDRepParams& p = *Params;
  DetailBnd->SetPrintIfEmpty(p.PrintEmptyMasters());
  MasterBnd->ForceNewPage = p.EachMasterInNewPage();
  // Restarting page numbers makes sense only when each master begins a page. With ResetPageNum on
  // and EachMasterInNewPage off, the result is false and numbering runs on.
  const bool reset = p.ResetPageNum() && p.EachMasterInNewPage();
  for (TBRCustomBand* b = DetailFtrBnd; b; b = b->GetChildBand()) {
    b->PageBreak = false;
    b->ZpdResetPageNum = reset;
  }
  // The engine prints a band's child bands whatever the band decided: a
  // master left out takes its column-set rows with it.
  masterPrinted_ = true;
  for (TBRCustomBand* b = MasterBnd ? MasterBnd->GetChildBand() : nullptr; b; b = b->GetChildBand()) {
    // The band's existing handler is kept and still called, but only when the master prints, so a
    // column set's own logic survives the wrapping.
    auto own = b->BeforePrint;
    b->BeforePrint = [this, own](TBRCustomBand* band, bool& print) {
      print = masterPrinted_;
      if (print && own)
        own(band, print);
    };
  }
}

// Also called for other datasets than the masters', hence the comparison: a move within the lines
// must not restart the page numbers.
void TInvTransMDRepPrnTmpl::DSNext(TDataSet* dataSet) {
  TMDTemplate::DSNext(dataSet);
  // A master left out does not print the lines' footer that restarts the
  // numbers: the next master's new page restarts them.
  if (dataSet == DynCDS.get() && Params && Params->ResetPageNum() && Params->EachMasterInNewPage() && Report)
    Report->ResetPageNumPending = true;
}

// The decision is stored for the child bands' handlers set in PrepareTheReport. A band without a
// dataset keeps the decision passed in.
void TInvTransMDRepPrnTmpl::MasterBndBeforePrint(TBRCustomBand*, bool& printIt) {
  if (MasterBnd->DataSet())
    printIt = CheckHasData();
  masterPrinted_ = printIt;
}

// Sets the indent on every row, so a decreasing row's indent does not carry over to the next. The
// base is 1: with CreLineIndent 20, a row with a negative itr_DebPosPrice gets 21 and any other
// gets 1.
void TInvTransMDRepPrnTmpl::DetailBndBeforePrint(TBRCustomBand*, bool&) {
  TDataSet* rows = DetailBnd->DataSet();
  const TField* price = rows ? rows->FindField(QStringLiteral("itr_DebPosPrice")) : nullptr;
  const bool decreases = price && !price->IsNull() && price->AsCurrency() < Currency();
  const double indent = (decreases && Params ? double(Params->CreLineIndent()) : 0) + 1;
  for (TBRPrintable* c : IndentControls)
    SetTextIndent(c, indent);
}

// ---- the goods card ----

TMatTransPrnTmpl::TMatTransPrnTmpl(TComponent* owner) : TInvTransMDRepPrnTmpl(owner, itpMatLines()) {
  // Made here and not in the base constructor, where this class's NewReportParams could not yet be
  // reached by a virtual call.
  Params = NewReportParams();
  Params->SetFormIndex(InvTransPrnFormIndex);
}

namespace {

// The rows' definition of a goods report definition (the card's lines by
// default).
TDataSetDef* itpMatRowsOf(TDataDef* dd) {
  // Only the kind is used; the facility is ignored. A date ledger gives the rows of kind 4, while
  // a null or unknown definition falls back to kind 0.
  int facility = 0, aggKind = 0;
  return TMatTransCDSFrame::DetailOfKind(InvTransPrnKindOf(dd, facility, aggKind) ? aggKind : 0);
}

}  // namespace

TMatTransPrnTmpl::TMatTransPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TInvTransMDRepPrnTmpl(owner, itpMatRowsOf(dataDef), dataDef) {}

TDataSetDef* TMatTransPrnTmpl::RowsDSDOfKind(int aggKind) const { return TMatTransCDSFrame::DetailOfKind(aggKind); }

std::unique_ptr<TInvTransMDRepParams> TMatTransPrnTmpl::NewReportParams() {
  return std::make_unique<TMatTransParams>();
}

namespace {

// The workbook side of the transaction prints: the day totals have no
// table, monetary columns stay empty for a user without 378, and the
// parameters' table is named after the definition asked for.
class TInvTransXLExport : public TXLTemplateExport {
 public:
  TInvTransXLExport(TPrnTemplate* tmpl, TDataDef* dataDef, const TXLListObjects& listObjects)
      : TXLTemplateExport(tmpl, dataDef, listObjects) {}
  // The cast is unchecked, so the function that makes the template must return a
  // TInvTransMDRepPrnTmpl or a descendant.
  TInvTransMDRepPrnTmpl* tmpl() const { return static_cast<TInvTransMDRepPrnTmpl*>(Template); }
  // The template's stored name goes first, because DataDef may already be the summed definition
  // with another name.
  QString baseName() const {
    return !tmpl()->ExcelBaseName.isEmpty() ? tmpl()->ExcelBaseName : DataDef ? DataDef->XL_BaseLOName : QString();
  }
  // With the base name "X", the master's table is "X", the rows' table "XDet" and the parameters'
  // table "XP". An empty name means no table.
  QString XL_GetLOName(TDataSetDef* dataSetDef) override {
    if (dataSetDef && dataSetDef->Name().endsWith(QLatin1String("DayLedger")))
      return QString();
    QString name = baseName();
    if (dataSetDef && dataSetDef->MasterDataSetDef())
      name += QStringLiteral("Det");
    return name;
  }
  TXlsxTable* XL_GetParamsLO() override {
    const QString base = baseName();
    return base.isEmpty() ? nullptr : XL_FindLO(base + QStringLiteral("P"));
  }
  void AddExtraDataSets(std::vector<TObject*>& list) override {
    // The list gets a plain pointer; the object stays owned by the template's Params.
    if (tmpl()->Params)
      list.push_back(&tmpl()->Params->TransParams);
  }
  bool CanPrint(TDDField* field, TDataSetDef*) override {
    if (!field || !(field->Tag & InvMonetaryFieldTag))
      return true;
    TAccCltApp* a = AccCltApp();
    return a && a->HasRight(FacInvMonetaryReps);
  }
};

}  // namespace

// Wraps `make` so that the general export can call it; the server and definition it passes are
// ignored. `make` is copied into the wrapper and so may be a temporary.
std::unique_ptr<TXLTemplateExport> CreateInvTransForExcel(const std::function<TPrnTemplate*()>& make, TDataDef* dataDef,
                                                          const std::vector<TXlsxTable*>& listObjects) {
  return ::CreateForExcel(
      [make](IAppServer*, TDataDef*) { return make(); }, dataDef, listObjects,
      [](TPrnTemplate* t, TDataDef* dd, const TXLListObjects& los) -> std::unique_ptr<TXLTemplateExport> {
        return std::make_unique<TInvTransXLExport>(t, dd, los);
      });
}

std::unique_ptr<TXLTemplateExport> TMatTransPrnTmpl::CreateForExcel(TDataDef* dataDef,
                                                                    const std::vector<TXlsxTable*>& listObjects) {
  // Uses the constructor with data, so the checks of facilities 224 and 396 run when the template
  // is made.
  return CreateInvTransForExcel([]() -> TPrnTemplate* { return Create<TMatTransPrnTmpl>(nullptr); }, dataDef,
                                listObjects);
}

void RegisterMatTransPrintKinds() {
  // Each full form and its quantity-only twin share a kind: 413 and 425 are both kind 1. Kinds 2
  // and 3 have no entry here.
  const struct { int kind, aggKind; } kinds[] = {{412, 0}, {413, 1}, {414, 4}, {424, 0}, {425, 1}, {426, 4}};
  for (const auto& k : kinds) {
    TDefKindRow row;
    // Copied into a local so the stored function holds the number itself and not a reference into
    // this table, which is gone after the call.
    const int aggKind = k.aggKind;
    row.DataDef = [aggKind] { return TMatTransCDSFrame::DataDefOfKind(aggKind); };
    // Passing a definition picks the design-only constructor, which makes no check of rights
    // itself.
    row.TemplateClass = [](TComponent* owner, TDataDef* dd) -> TPrnTemplate* {
      return Create<TMatTransPrnTmpl>(owner, dd);
    };
    TDefKindHandlers::RegisterPrint(k.kind, row);
  }
}
