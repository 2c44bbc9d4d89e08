// The print of the centre list to PDF, read back with pdftotext: the kinds
// the print dialog keeps, the Persian names of the centres, and the
// template's facility.
#include "../ReceiptsFixture.h"

#include "controls/ZfdCheckListBox.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/db/DbConnection.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DfmStream.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/tests/CupsQueue.h"
#include "treasury/receipts/ui/OpCentersDlgs.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString kc(const char* s) { return QString::fromUtf8(s).normalized(QString::NormalizationForm_KC); }

class OpCentersPrint : public ReceiptsTest {
 protected:
  void TearDown() override {
    SetPrnPageAnalyzer({});
    ReceiptsTest::TearDown();
  }
  // A column set of the list's kind: each row's code and name.
  int columnSet() {
    RegisterZpdMetaDataClasses();
    TDataSetDef* dsd = RequireOpCentersDD().dsd_OpCenters;
    auto* md = Create<TZpdMetaData>(nullptr, false);
    md->SetName(QStringLiteral("MD"));
    md->AppendColumn()->SetWidth(40);
    md->AppendColumn()->SetWidth(100);
    TZpdRow* body = md->Rows()->Add();
    for (int i = 0; i < 2; ++i)
      body->Cells()->Add();
    body->SetBandName(QStringLiteral("DetailBand"));
    body->SetBandType(btSubDet);
    body->SetHeight(7);
    const char* fields[] = {"op_Code", "op_Name"};
    for (int i = 0; i < 2; ++i) {
      body->Cell(i)->SetCellContentKind(ckField);
      body->Cell(i)->SetDataSetDef(dsd);
      body->Cell(i)->SetFieldName(QString::fromLatin1(fields[i]));
    }
    const QString dfm = TDfmWriter().WriteRoot(md, nullptr);
    md->Free();
    DbCommand tmpl(*conn, QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind, pt_Order, pt_Dfm) "
                                         "values ('op', ?, 1, ?) returning pt_Num"));
    tmpl.bindAll(
        {DbValue(OpCentersListKind), DbValue(QStringLiteral("inherited PrnTemplate: TSimpleTemplate\nend\n"))});
    const int templateNum = int(tmpl.executeReturningKey());
    DbCommand cmd(*conn, QStringLiteral("insert into _PrnMetaData (pmd_TemplateNum, pmd_Desc, pmd_Kind, pmd_Order, "
                                        "pmd_Dfm) values (?, 'op', ?, 1, ?) returning pmd_Num"));
    cmd.bindAll({DbValue(templateNum), DbValue(OpCentersListKind), DbValue(dfm)});
    return int(cmd.executeReturningKey());
  }
};

}  // namespace

TEST_P(OpCentersPrint, TheDialogsKindsGoToPdfWithThePersianNames) {
  centre("11", OpKindBank, "بانك ملت");
  centre("20", OpKindCashBox, "صندوق مركزي");
  TOpCentersCDSFrame* list = centres([](TOpCentersParams& p) { p.Kinds = 2 | 4; });
  auto* tmpl = static_cast<TOpCentersPrnTmpl*>(list->CreatePrnTemplate());
  TPrnTemplate* run = tmpl;
  struct FreeTmpl {
    TPrnTemplate*& t;
    ~FreeTmpl() {
      if (t)
        t->Free();
    }
  } guard{run};
  list->PreparePrnTemplate(tmpl);
  EXPECT_EQ(tmpl->Params->Kinds, 6);
  tmpl->SetMDNum(columnSet());
  // The print dialog offers the kinds alone; the banks alone go to print.
  auto* dlg = static_cast<TOpCentersPrnDlg*>(list->CreatePrnDlg());
  EXPECT_EQ(dlg->GetText(), t(SOpCentersPrintTitle));
  dlg->LoadSetup(list, tmpl);
  EXPECT_FALSE(dlg->ContentFrame->cb_Zfd->Visible());
  dlg->ContentFrame->ZfdClb_OpKinds->UncheckAll();
  EXPECT_THROW(dlg->CheckSetup(), Exception);
  dlg->ContentFrame->ZfdClb_OpKinds->SetCheckedBits(2);
  dlg->CheckSetup();
  dlg->ApplySetup(tmpl);
  dlg->Free();
  EXPECT_EQ(tmpl->DynCDS->GetDataSetDef()->WhereClause, QStringLiteral("(power(2,op_Kind) & 2 <> 0)"));

  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  tmpl->DynCDS->AppServer = static_cast<IAppServer*>(app->DCOMConn());
  tmpl->DynCDS->Host = app;
  const QString pdf = testkit::tempDir() + QStringLiteral("/centres.pdf");
  QFile::remove(pdf);
  tmpl->Report->PrinterSettings()->PrintToFile = true;
  tmpl->Report->PrinterSettings()->OutputFileName = pdf;
  tmpl->Report->PreviewStandalone = true;
  RunPrnTemplate(run, PrnModePrint);
  ASSERT_TRUE(QFileInfo::exists(pdf));
  const QString words =
      cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n')).remove(QRegularExpression(QStringLiteral("\\s")));
  EXPECT_TRUE(words.contains(kc("بانكملت"))) << words.toStdString();
  EXPECT_FALSE(words.contains(kc("صندوقمركزي"))) << words.toStdString();
}

TEST_P(OpCentersPrint, TheTemplateNeedsTheListsFacility) {
  withoutFacilities({324});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(Create<TOpCentersPrnTmpl>(nullptr), EAbort);
  EXPECT_EQ(steps.Messages.size(), 1);
  // The spreadsheet's path raises the refusal instead.
  auto* sheet = Create<TOpCentersPrnTmpl>(nullptr, nullptr);
  EXPECT_THROW(sheet->CreateParams(RequireOpCentersDD().dd_OpCenters), Exception);
  sheet->Free();
}

VIVUR_ACC_ROADS(OpCentersPrint);
