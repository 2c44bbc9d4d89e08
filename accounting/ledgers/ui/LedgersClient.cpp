#include "accounting/ledgers/ui/LedgersClient.h"

#include "accounting/ledgers/ui/AccTransDD_DM.h"
#include "accounting/ledgers/ui/AccTransMDRep.h"
#include "accounting/ledgers/ui/CFCDocAnalysisDD_DM.h"
#include "accounting/ledgers/ui/DateLedgerDD_DM.h"
#include "accounting/ledgers/ui/DateLedgerMDRep.h"
#include "accounting/ledgers/ui/DocAnalysisReps.h"
#include "accounting/ledgers/ui/DueDateLedger.h"
#include "accounting/ledgers/ui/DueDateLedgerDD_DM.h"
#include "accounting/ledgers/ui/Jrnl.h"
#include "accounting/ledgers/ui/LedgerDD_DM.h"
#include "accounting/ledgers/ui/LedgerMDRep.h"
#include "accounting/ledgers/ui/MeanDateDD_DM.h"
#include "accounting/ledgers/ui/MeanDateDocListCDSFrame.h"
#include "accounting/ledgers/ui/SetAnalysisDD_DM.h"
#include "accounting/ledgers/ui/SetAnalysisDesign.h"
#include "accounting/ledgers/ui/SetAnalysisMDRep.h"
#include "accounting/ledgers/ui/SetBalDD_DM.h"
#include "accounting/ledgers/ui/SetBrfLedger.h"
#include "accounting/ledgers/ui/SetBrfLedgerDD_DM.h"
#include "accounting/ledgers/ui/SetDateLedgerDD_DM.h"
#include "accounting/ledgers/ui/SetDateLedgerMDRep.h"
#include "accounting/ledgers/ui/SetDueDateLedger.h"
#include "accounting/ledgers/ui/SetDueDateLedgerDD_DM.h"
#include "accounting/ledgers/ui/SetTransDD_DM.h"
#include "accounting/ledgers/ui/SetTransMDRep.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/TransSrch.h"
#include "ui/main/ClientModule.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"

namespace {

void registerDefinitions() {
  RegisterLedgersDDModules();
  RegisterLedgerDDModules();
  RegisterTransListDDModule();
  RegisterJrnlDDModules();
  RegisterTransSrchDDModule();
  RegisterDateLedgerDDModules();
  // The analyses by receipt and payment instruments.
  RegisterCFCDocAnalysisDDModule();
  // The mean-date worksheets.
  RegisterMeanDateDDModule();
  // The set reports.
  RegisterSetTransDDModule();
  RegisterSetBalDDModule();
  RegisterSetDateLedgerDDModules();
  // The due-date status ledgers.
  RegisterDueDateLedgerDDModules();
  // The set brief ledgers and the set due-date status ledgers.
  RegisterSetBrfLedgerDDModules();
  RegisterSetDueDateLedgerDDModules();
  RegisterSetAnalysisDDModule();
}

void registerCommands(TMainForm* mainForm) {
  RegisterAccTransReports();
  // The analyses by receipt and payment instruments.
  RegisterDocAnalysisReports();
  RegisterLedgerReports();
  RegisterDateLedgerReports();
  // The set reports.
  RegisterSetTransReports();
  RegisterSetDateLedgerReports();
  // The set analyses, their conditions pages and definition dialogs.
  RegisterSetAnalysisReports();
  RegisterSetAnalysisCeFrames();
  RegisterSetAnalysisDefKinds(mainForm);
  // The due-date status ledgers.
  RegisterDueDateLedgerReports();
  // The set brief ledgers and the set due-date status ledgers.
  RegisterSetBrfLedgerReports();
  RegisterSetDueDateLedgerReports();
  // The voucher summary: an open one comes forward.
  RegisterMainCommand(QStringLiteral("mi_TransList"), [] { ShowTransList(); });
  // The journal.
  RegisterJrnlCommands();
  // The description search: a new one each time, through its dialog.
  RegisterMainCommand(QStringLiteral("mi_TransSrch"), [] { ShowTransSrch(); });
  // The list of mean-date worksheets.
  RegisterMainCommand(QStringLiteral("mi_MeanDateDocs"), [] { ShowMeanDateDocList(-1); });
}

}  // namespace

void RegisterLedgersClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("ledgers");
  d.Requires = {QStringLiteral("accounts"), QStringLiteral("vouchers")};
  d.Definitions = registerDefinitions;
  d.Commands = registerCommands;
  AddClientModule(std::move(d));
}
