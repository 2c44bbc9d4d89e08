// The instrument list's prints to PDF through the shipped column set, read
// back with pdftotext: the list as its parameters choose, and the marked
// instruments alone; the print dialog shows the parameters without the
// form choices.
#include "../ReceiptsFixture.h"

#include "admin/ShippedDefinitions.h"
#include "designer/print/PrnDefServer.h"
#include "controls/ZfdCheckListBox.h"
#include "controls/ZfdDBGrid.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/DBGrids.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "treasury/receipts/ReceiptsShippedForms.h"
#include "treasury/receipts/ui/CFCDocsCDSFrame.h"
#include "treasury/receipts/ui/CFCDocsDlgs.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The letters as pdftotext reads them (the font draws either form of kaf
// and yeh): compared so on both sides.
QString kcDocs(const char* s) { return cupsqueue::PersianLetters(QString::fromUtf8(s)); }

class InstrumentListPrint : public ReceiptsTest {
 protected:
  void SetUp() override {
    ReceiptsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RequireCFCDocsDD();
    // The general page template the lists' column sets hang under.
    WriteShippedDefinitions(*conn, PrnDefShippedPrints());
    WriteShippedDefinitions(*conn, ReceiptsShippedForms());
  }
  void TearDown() override {
    SetPrnPageAnalyzer({});
    ReceiptsTest::TearDown();
  }
  int note(int num, const char* payee) {
    conn->execute(QStringLiteral("insert into _CFCDocs (cfcd_Type, cfcd_Kind, cfcd_Num, cfcd_Date, cfcd_Amount, "
                                 "cfcd_DueTo) values (0, 3, ?, ?, ?, ?)"),
                  {DbValue(num), DbValue::fromDateTime(EncodeDate(2024, 3, num)), DbValue(Currency::fromRaw(10000)),
                   DbValue(t(payee))});
    return number(QStringLiteral("select max(cfcd_Key) from _CFCDocs"));
  }
  TCFCDocsCDSFrame* list() {
    auto* f = Create<TCFCDocsCDSFrame>();
    frames.push_back(f);
    f->DocParams().States = CFCAllStates;
    f->DocParams().AllDepts = f->DocParams().AllFYs = true;
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
};

}  // namespace

// The list's print follows the dialog's kinds; the marked print reads the
// marked instruments only.
TEST_P(InstrumentListPrint, TheListAndTheMarkedInstrumentsGoToPdf) {
  note(1, "حسن");
  const int second = note(2, "مريم");
  TCFCDocsCDSFrame* f = list();
  TPrnTemplate* run = f->CreatePrnTemplate();
  f->PreparePrnTemplate(run);
  EXPECT_LT(run->MDNum, 0) << "the preset of the kind";
  auto* dlg = static_cast<TCFCDocsPrnDlg*>(f->CreatePrnDlg());
  EXPECT_EQ(dlg->GetText(), t(SCFCDocsPrintTitle));
  dlg->LoadSetup(f, static_cast<TCFCDocsPrnTmpl*>(run));
  EXPECT_FALSE(dlg->ContentFrame->cb_Zfd->Visible());
  dlg->ContentFrame->clb_Kinds->SetCheckedBits(0);
  EXPECT_THROW(dlg->CheckSetup(), Exception);
  dlg->ContentFrame->clb_Kinds->SetCheckedBits(1 << CFCKindNote);
  dlg->CheckSetup();
  dlg->ApplySetup(static_cast<TCFCDocsPrnTmpl*>(run));
  dlg->Free();
  const QString all = printed(run, "instruments.pdf");
  for (const char* word : {"حسن", "مريم", "دريافتني"})
    EXPECT_TRUE(all.contains(kcDocs(word))) << word << "\n" << all.toStdString();

  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("cfcd_Key"), second));
  f->dbg_List->SelectedRows()->SetCurrentRowSelected(true);
  auto* marked = static_cast<TCFCDocsPrnTmpl*>(f->CreatePrnTemplate());
  marked->Params->Assign(f->DocParams());
  marked->MarkedMode = true;
  marked->MarkedKeys = f->MarkedKeys();
  marked->ApplyParams();
  const QString one = printed(marked, "marked-instruments.pdf");
  EXPECT_TRUE(one.contains(kcDocs("مريم"))) << one.toStdString();
  EXPECT_FALSE(one.contains(kcDocs("حسن"))) << one.toStdString();
}

// Making the print needs the list's facility.
TEST_P(InstrumentListPrint, TheTemplateNeedsTheListsFacility) {
  withoutFacilities({340});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(Create<TCFCDocsPrnTmpl>(nullptr), EAbort);
  EXPECT_EQ(steps.Messages.size(), 1);
}

VIVUR_ACC_ROADS(InstrumentListPrint);
