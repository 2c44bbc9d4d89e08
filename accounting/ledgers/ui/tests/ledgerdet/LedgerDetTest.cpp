// The ledgers of detail accounts and the code buttons of the ledgers'
// designed forms, on both backends, in process and over HTTP: the detail
// ledger's print sends each detail apart (one file per detail named by its
// code, the mail to the detail, the detail's name as a page's status text);
// the master code's button opens the picker of the master's kind and writes
// the chosen code back.
#include "DetailPrintRig.h"
#include "LedgerReportFixture.h"
#include "accounting/ledgers/ui/LedgerDD_DM.h"
#include "accounting/ledgers/ui/LedgerMDRep.h"
#include "accounting/ledgers/ui/LedgerMDRepPrn.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/rtl/Literal.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/PageAnalyzer.h"

namespace {

// The pickers a code button asks: each call recorded, the set answer given.
class TRecordingServices : public ICommonDDServices {
 public:
  QStringList Calls;
  bool Choose = true;
  QString Chosen = QStringLiteral("1001");
  bool SelectAcc(int mode, int key, QString& code, int& chosen) override {
    return pick(QStringLiteral("acc"), mode, key, code, chosen);
  }
  bool SelectDet(int mode, int key, QString& code, int& chosen) override {
    return pick(QStringLiteral("det"), mode, key, code, chosen);
  }
  bool SelectAccGovPat(int&) override { return false; }
  bool SelectChequeBook(int, QString&) override { return false; }
  bool SelectOpCenter(int&, QString&, int) override { return false; }
  void GeoLocCodeEditBtnClick(TObject*) override {}
  QString GetSWName(int) override { return QString(); }
  int ArtKeyToBaseNum(int key) override { return key; }

 private:
  bool pick(const QString& kind, int mode, int key, QString& code, int& chosen) {
    Calls << QStringLiteral("%1 %2 %3 %4").arg(kind).arg(mode).arg(key).arg(code);
    if (!Choose)
      return false;
    code = Chosen;
    chosen = 1;
    return true;
  }
};

// A code edit as a designed form's button hands it over.
class TCodeEditor : public TObject, public IZfdCodeEditor {
 public:
  QString Code;
  QString GetCode() const override { return Code; }
  void SetCode(const QString& c) override { Code = c; }
};

}  // namespace

class LedgerDetTest : public LedgerReportTest {
 protected:
  void SetUp() override {
    LedgerReportTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
  }
  void TearDown() override {
    SetPrnPageAnalyzer({});
    LedgerReportTest::TearDown();
  }
};

// 1001 (علي) on L1, 1002 (رضا) on L3 in 1403: each detail's ledger goes
// apart.
TEST_P(LedgerDetTest, TheDetailLedgerPrintSendsEachDetailApart) {
  VIVUR_REQUIRE(exporttest::popplerReady(), "poppler-utils");
  TLedgerDD_DM& dd = LedgerDD(true, 0);
  StoreTwoColumnSet(*conn, *app, LedgerFormKind(true, 0), dd.MasterDef, "det_Name", "det_Code", dd.dsd_Transes,
                    "tr_Desc", "tr_RemDebPos");
  auto* t = Create<TDetLedgerMDRepPrnTmpl>(nullptr);
  struct Free {
    TPrnTemplate* t;
    ~Free() { t->Free(); }
  } guard{t};
  TLedgerMDRepParams& p = t->LedgerParams();
  p.ArtParams().SetupForSW(0, true, 15, 15, D1, true, FY1403(), FY1404() - 1, 0, 0);
  auto& m = static_cast<TMstDetParams&>(p.MasterParams());
  m.FromCode = QStringLiteral("1001");
  m.ToCode = QStringLiteral("1002");
  p.SetEachMasterInNewPage(true);
  p.SetPrintEmptyMasters(false);
  t->PrepareQuery();
  ExpectEachDetailApart(t, testkit::tempDir() + QStringLiteral("/ledger-per-detail"),
                        {{QStringLiteral("1001"), u("علي")}, {QStringLiteral("1002"), u("رضا")}});
}

// Every ledger module's master code: the account ledgers ask the account
// picker, the detail ledgers the detail picker, from the code in the edit;
// the choice replaces it, a cancelled choice leaves it.
TEST_P(LedgerDetTest, TheMasterCodesButtonPicksACodeOfTheMastersKind) {
  TRecordingServices services;
  ICommonDDServices* saved = CommonDDServices();
  SetCommonDDServices(&services);
  struct Restore {
    ICommonDDServices* s;
    ~Restore() { SetCommonDDServices(s); }
  } restore{saved};
  for (bool detail : {false, true})
    for (int kind : {0, 1}) {
      SCOPED_TRACE(std::string(detail ? "detail" : "account") + (kind ? " per voucher" : " per line"));
      TLedgerDD_DM& dd = LedgerDD(detail, kind);
      const TDDField* code = dd.MasterDef->FindField(QString::fromLatin1(detail ? "det_Code" : "acc_Code"));
      ASSERT_NE(code, nullptr);
      ASSERT_TRUE(bool(code->OnEditBtnClick));
      services.Calls.clear();
      TCodeEditor edit;
      edit.Code = QStringLiteral("10");
      services.Choose = true;
      code->OnEditBtnClick(&edit);
      EXPECT_EQ(edit.Code, services.Chosen);
      services.Choose = false;
      edit.Code = QStringLiteral("9");
      code->OnEditBtnClick(&edit);
      EXPECT_EQ(edit.Code, QStringLiteral("9"));
      const QString picker = QString::fromLatin1(detail ? "det" : "acc");
      EXPECT_EQ(services.Calls, (QStringList{picker + QStringLiteral(" 0 -1 10"), picker + QStringLiteral(" 0 -1 9")}));
    }
}

VIVUR_CDSFRAME_ROADS(LedgerDetTest);
