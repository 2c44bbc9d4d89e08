// The detailed operations of a detail account, on both backends, in process
// and over HTTP: its dialog checks the chosen form before the detail, and
// its print sends each detail apart (one file per detail named by its code,
// the mail to the detail, the detail's name as a page's status text).
#include "DetailPrintRig.h"
#include "LedgerReportFixture.h"
#include "ModalSteps.h"
#include "accounting/accounts/ui/SelectByName.h"
#include "accounting/ledgers/ui/AccTransDD_DM.h"
#include "accounting/ledgers/ui/AccTransMDRep.h"
#include "accounting/ledgers/ui/AccTransMDRepDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/PageAnalyzer.h"

class DetTransPrintTest : public LedgerReportTest {
 protected:
  void SetUp() override {
    LedgerReportTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    art = std::make_unique<TArtParams>();
    art->SetupForSW(0, true, 15, 15, D1, true, FY1403(), FY1404() - 1, 0, 0);
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
  }
  void TearDown() override {
    SetPrnPageAnalyzer({});
    art.reset();
    LedgerReportTest::TearDown();
  }
  std::unique_ptr<TArtParams> art;
};

// With a stored form of the report's kind the dialog's first check is that
// one is chosen, before the detail; then the detail; then it passes.
TEST_P(DetTransPrintTest, TheDetailDialogChecksTheFormFirst) {
  conn->execute(QStringLiteral("insert into _FormDef (fd_Name, fd_Kind, fd_FormDfm) values (?, ?, ?)"),
                {QStringLiteral("stored"), DetTransKind, QStringLiteral("object F: TZfdFrame end")});
  auto* frame = Create<TDetTransMDRepCDSFrame>();
  struct Free {
    TDetTransMDRepCDSFrame* f;
    ~Free() { f->Free(); }
  } guard{frame};
  frame->DetParams().ArtParams().Assign(*art);
  auto* dlg = Create<TDetTransMDRepDlg>(nullptr);
  struct FreeDlg {
    TDetTransMDRepDlg* d;
    ~FreeDlg() { d->Free(); }
  } dguard{dlg};
  dlg->ParamsToControls(frame);
  ASSERT_EQ(dlg->cb_Zfd->Items()->Count(), 1);
  EXPECT_EQ(dlg->cb_Zfd->Parent(), static_cast<TWinControl*>(dlg->ts_Content));
  struct Case {
    int form;
    const char* code;
    const char* message;  // empty: accepted
  } cases[] = {
      {-1, "", SNoTransRepForm},
      {-1, "1001", SNoTransRepForm},
      {0, "", SDetNotSelected},
      {0, "1001", ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.form) + " " + k.code);
    dlg->cb_Zfd->SetItemIndex(k.form);
    dlg->ContentFrame->edt_DetCode->SetCode(QString::fromLatin1(k.code));
    QString got;
    try {
      dlg->CheckParams();
    } catch (const Exception& e) {
      got = e.Message;
    }
    EXPECT_EQ(got, u(k.message));
  }
  dlg->ControlsToParams(frame);
  EXPECT_GT(frame->GetParams().ZfdNum, 0);
  EXPECT_EQ(frame->DetParams().Det().MstKey, Dets.at(QStringLiteral("1001")));
}

// 1001 (علي) on L1, 1002 (رضا) on L3: each detail's lines go apart.
TEST_P(DetTransPrintTest, TheDetailPrintSendsEachDetailApart) {
  VIVUR_REQUIRE(exporttest::popplerReady(), "poppler-utils");
  TDataDef* dd = DetTransDD_DM->dd_DetTree;
  StoreTwoColumnSet(*conn, *app, DetTransKind, dd->_DataSetDef(), "det_Name", "det_Code", DetTransDD_DM->dsd_Transes,
                    "tr_Desc", "tr_Deb");
  auto* t = Create<TDetTransMDRepPrnTmpl>(nullptr);
  struct Free {
    TPrnTemplate* t;
    ~Free() { t->Free(); }
  } guard{t};
  TTransMDRepParams& p = t->DetParams();
  p.ArtParams().Assign(*art);
  auto& m = static_cast<TMstDetParams&>(p.MasterParams());
  m.FromCode = QStringLiteral("1001");
  m.ToCode = QStringLiteral("1002");
  p.SetEachMasterInNewPage(true);
  p.SetPrintEmptyMasters(false);
  t->PrepareQuery();
  ExpectEachDetailApart(t, testkit::tempDir() + QStringLiteral("/dt-per-detail"),
                        {{QStringLiteral("1001"), u("علي")}, {QStringLiteral("1002"), u("رضا")}});
}

VIVUR_CDSFRAME_ROADS(DetTransPrintTest);
