/*
 * Prints master records with their lines beneath, through a band report fed by one dynamic
 * dataset. The bands are bound to the record manager's definitions, the chosen filters go onto the
 * master definition before the query, and once the data is open a separate process works on the
 * lines dataset. While printing, the master band decides whether a person appears and leaves the
 * answer in a flag which its child bands read.
 */
#include "payroll/worksheets/ui/WBaseRecPrnTmpl.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/worksheets/ui/WBaseRecViews.h"
#include "platform/data/ClientDataSet.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"

VIVUR_DEFINE_CLASS(TWBaseRecPrnTmpl, TWMDTmpl, nullptr, [](TClassBuilder<TWBaseRecPrnTmpl>& b) {
  b.Method("MasterBndBeforePrint", &TWBaseRecPrnTmpl::MasterBndBeforePrint);
})

TWBaseRecPrnTmpl::TWBaseRecPrnTmpl(TComponent* owner, int formKind, int mdDefNum, const TParamsFactory& makeParams)
    : TWMDTmpl(owner, formKind, mdDefNum, makeParams) {
  DynCDS->PacketRecords = FixesPerPacket;
  // This takes over the dataset's open event, so the handler has to call DynCDSAfterOpen itself.
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpenRec(ds); };
  // Stored texts name the lines "WDDDetDSD": the record manager keeps them
  // apart from the effective detail of the other payroll prints.
  TWDDMngr* mngr = DDMngr;
  // Null when the manager is of another class; stored names then all resolve through the manager.
  auto* rec = dynamic_cast<TWRecDDMngr*>(mngr);
  FindComponentInstance = [mngr, rec](const QString& name) -> TComponent* {
    if (rec && name.contains(QLatin1String("WDDDetDSD"), Qt::CaseInsensitive))
      return rec->LinesDSD();
    return mngr->ResolveStoredName(name);
  };
}

TWBaseRecParams* TWBaseRecPrnTmpl::RecParams() const { return static_cast<TWBaseRecParams*>(RepParams.get()); }

void TWBaseRecPrnTmpl::BindDataDef(TDataDef* dataDef) {
  auto* rec = dynamic_cast<TWRecDDMngr*>(DDMngr);
  if (rec) {
    MasterBnd->SetDataSetDef(rec->MstDSD());
    DetailBnd->SetDataSetDef(rec->LinesDSD());
  } else {
    TWMDTmpl::BindDataDef(dataDef);
  }
  MasterBnd->Desc = QString::fromUtf8(SWRecMasterBandDesc);
  DetailBnd->Desc = QString::fromUtf8(SWRecLinesBandDesc);
  if (DynCDS)
    MasterBnd->BeforePrint = [this](TBRCustomBand* band, bool& print) { MasterBndBeforePrint(band, print); };
}

TDataSetDef* TWBaseRecPrnTmpl::GetMasterDSD() { return boundMaster(); }

TDataSetDef* TWBaseRecPrnTmpl::LinesDSD() {
  auto* rec = dynamic_cast<TWRecDDMngr*>(DDMngr);
  // Maps the manager's lines definition to the dataset's own counterpart. Null without a record
  // manager or a dataset, so callers must check.
  return rec && DynCDS ? DynCDS->GetDataSetDef(rec->LinesDSD()) : nullptr;
}

TClientDataSet* TWBaseRecPrnTmpl::LinesDataSet() {
  TDataSetDef* lines = LinesDSD();
  return lines ? lines->BoundDataSet() : nullptr;
}

void TWBaseRecPrnTmpl::PrepareQuery() {
  TDataSetDef* master = GetMasterDSD();
  if (!master || !RecParams())
    return;
  RecParams()->ApplyFilters(master, true);
  DynCDS->MarkXMLStale();
}

void TWBaseRecPrnTmpl::DynCDSAfterOpenRec(TDataSet* DataSet) {
  // The attached program first: the lines show what it wrote.
  DynCDSAfterOpen(DataSet);
  TClientDataSet* lines = LinesDataSet();
  if (!lines || !RecParams())
    return;
  TDataSetDef* second = GetDetailDSD();
  // Stays null when the detail definition is missing or is the master itself, so the master's rows
  // are not passed as a second detail.
  TDataSet* secondDS = second && second != GetMasterDSD() ? second->BoundDataSet() : nullptr;
  TWBaseRecProcess::Run(*RecParams(), *DynCDS, *lines, secondDS, GetMasterDSD());
  DynCDS->First();
}

void WApplyMasterPrintOptions(TMDTemplate& t, const TBaseWageMstParams& m, const bool& masterPrinted) {
  t.DetailBnd->SetPrintIfEmpty(m.PrintEmptyMasters);
  t.MasterBnd->ForceNewPage = m.NewPagePerMaster;
  // Numbering restarts only along with a page break: with NewPagePerMaster off,
  // ResetPageNumPerMaster has no effect.
  const bool reset = m.NewPagePerMaster && m.ResetPageNumPerMaster;
  for (TBRCustomBand* b = t.DetailFtrBnd; b; b = b->GetChildBand()) {
    b->PageBreak = false;
    b->ZpdResetPageNum = reset;
  }
  // The engine prints a band's child bands whatever the band decided: a
  // person left out must leave out their rows of the column set too.
  for (TBRCustomBand* b = t.MasterBnd->GetChildBand(); b; b = b->GetChildBand()) {
    auto own = b->BeforePrint;
    // The flag is captured by reference because its value changes with each master during
    // printing, so it must outlive the bands. The band's earlier handler is kept by value and runs
    // only for a printed master; it can still refuse its own band.
    b->BeforePrint = [&masterPrinted, own](TBRCustomBand* band, bool& print) {
      print = masterPrinted;
      if (print && own)
        own(band, print);
    };
  }
}

void TWBaseRecPrnTmpl::PrepareTheReport(bool background) {
  TWMDTmpl::PrepareTheReport(background);
  WApplyMasterPrintOptions(*this, *RecParams()->MstFix, masterPrinted_);
}

void TWBaseRecPrnTmpl::DSNext(TDataSet* dataSet) {
  TWMDTmpl::DSNext(dataSet);
  // The lines' footer, which would restart the numbers, does not print
  // once a person's lines are done: the next person's page restarts them.
  const TWMstFixParams& m = *RecParams()->MstFix;
  // Only a step of the master dataset counts; moving through the lines leaves the numbering alone.
  if (dataSet == DynCDS.get() && m.NewPagePerMaster && m.ResetPageNumPerMaster && Report)
    Report->ResetPageNumPending = true;
}

void TWBaseRecPrnTmpl::MasterBndBeforePrint(TBRCustomBand*, bool& PrintIt) {
  if (!RecParams()->MstFix->PrintEmptyMasters) {
    TClientDataSet* lines = LinesDataSet();
    // Missing, closed or empty lines all suppress the master: with 0 rows PrintIt becomes false,
    // and the child bands follow. With PrintEmptyMasters on, the incoming PrintIt stands.
    PrintIt = lines && lines->Active() && lines->RecordCount() > 0;
  }
  // Stored last, so the child bands see the final decision.
  masterPrinted_ = PrintIt;
}
