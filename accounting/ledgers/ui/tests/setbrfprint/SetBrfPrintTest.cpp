// The prints of the set brief ledger and of the set due-date status ledger,
// on both backends, in process and over HTTP, read back from their PDFs with
// pdftotext: the brief ledger prints a block for each member with period
// rows and none for a member without; the due-date status prints a set's
// block even when the set has no rows.
#include "SetReportFixture.h"
#include "accounting/ledgers/ui/DateLedgerCalcer.h"
#include "accounting/ledgers/ui/DateLedgerDD_DM.h"
#include "accounting/ledgers/ui/DueDateLedgerDD_DM.h"
#include "accounting/ledgers/ui/SetBrfLedger.h"
#include "accounting/ledgers/ui/SetBrfLedgerDD_DM.h"
#include "accounting/ledgers/ui/SetDueDateLedger.h"
#include "accounting/ledgers/ui/SetDueDateLedgerDD_DM.h"
#include "client/Settings.h"
#include "platform/testkit/TestEnv.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/MasterDetailColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/PageAnalyzer.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString bare(const QString& s) { return cupsqueue::BareText(s); }

}  // namespace

class SetBrfPrintTest : public SetReportTest {
 protected:
  static void SetUpTestSuite() {
    RegisterDateLedgerDDModules();
    RegisterDueDateLedgerDDModules();
    RegisterSetBrfLedgerDDModules();
    RegisterSetDueDateLedgerDDModules();
    SetReportTest::SetUpTestSuite();
  }
  void SetUp() override {
    SetReportTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    // The member 2 has no lines at all.
    conn->execute(QStringLiteral("insert into _AccSetLines (asl_SetKey, asl_AccKey, asl_Order) values (?, ?, 3)"),
                  {AccSet, Accs.at(QStringLiteral("2"))});
    EmptySet = insertKey(QStringLiteral("insert into _AccSets (as_Name, as_Order) values (?, 40)"),
                         {u("مجموعه تهي")}, "as_Key", "_AccSets");
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
  }
  void TearDown() override {
    SetPrnPageAnalyzer({});
    SetReportTest::TearDown();
  }
  QString print(TBaseTransMDRepPrnTmpl* t, const char* file) {
    const QString pdf = testkit::tempDir() + QLatin1Char('/') + QLatin1String(file);
    QFile::remove(pdf);
    t->PrepareQuery();
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    TPrnTemplate* run = t;
    RunPrnTemplate(run, PrnModePrint);
    EXPECT_TRUE(QFileInfo::exists(pdf));
    return bare(cupsqueue::PdfPageTexts(pdf, true).join(QLatin1Char('\n')));
  }
  void columnSet(int kind, TDataSetDef* master, const char* masterField, TDataSetDef* lines, const char* f0,
                 const char* f1) {
    const QString dfm = MasterDetailColumnSetDfm({90, 40}, master, {masterField, masterField}, lines, {f0, f1});
    app->GetSettings()->SetUserMDDef(kind, StoreColumnSet(*conn, kind, "TMDTemplate", dfm), false);
  }
  int EmptySet = 0;
};

// One block per member with period rows, by fiscal year: the group 1 and
// the group 1_, not the member 2 without lines, whatever the user's option
// of printing empty masters.
TEST_P(SetBrfPrintTest, TheBriefLedgerPrintsTheMembersWithRows) {
  app->GetSettings()->MDPrnHideEmpty = false;
  columnSet(AccSetBrfLedgerKind, AccSetBrfLedgerDD_DM->dsd_AccInf, "acc_Name", AccSetBrfLedgerDD_DM->dsd_Ledger,
            "tr_Desc", "bal_Deb");
  auto* t = Create<TAccSetBrfLedgerPrnTmpl>(nullptr);
  TSetBrfLedgerCDSParams& p = t->BrfParams();
  p.ArtParams().Assign(*art);
  p.SetParams().SetKey = AccSet;
  p.SetParams().GroupKind = dlkFiscalYears;
  p.SetParams().RowsMode = dlaWithMovement;
  const QString text = print(t, "setbrf.pdf");
  EXPECT_TRUE(text.contains(bare(u("گروه ويژه")))) << text.toStdString();
  EXPECT_TRUE(text.contains(bare(u("سال مالي 1403")))) << text.toStdString();
  EXPECT_FALSE(text.contains(bare(u("بدهي")))) << text.toStdString();
  t->Free();
}

// The set's block heads with its name, rows or none.
TEST_P(SetBrfPrintTest, TheDueDateStatusPrintsASetWithoutRows) {
  app->GetSettings()->MDPrnHideEmpty = true;
  columnSet(AccSetDueDateLedgerKind, AccSetDueDateLedgerDD_DM->dsd_AccSetDueDateLedger, "as_Name",
            AccSetDueDateLedgerDD_DM->dsd_Ledger, "tr_Desc", "bal_Deb");
  for (int set : {AccSet, EmptySet}) {
    auto* t = Create<TAccSetDueDateLedgerPrnTmpl>(nullptr);
    t->SetParams().ArtParams().Assign(*art);
    t->SetParams().Set().SetSetKey(set);
    const QString text = print(t, "setdue.pdf");
    EXPECT_TRUE(text.contains(bare(set == AccSet ? u("مجموعه دارايي") : u("مجموعه تهي")))) << text.toStdString();
    t->Free();
  }
  // The user's option is left as it was.
  EXPECT_TRUE(app->GetSettings()->MDPrnHideEmpty);
}

VIVUR_CDSFRAME_ROADS(SetBrfPrintTest);
