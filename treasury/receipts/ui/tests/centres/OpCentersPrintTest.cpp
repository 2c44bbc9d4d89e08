// The print of the centre list to PDF, read back with pdftotext: the kinds
// the print dialog keeps, the Persian names of the centres, and the
// template's facility.
#include "../ReceiptsFixture.h"

#include "admin/ShippedDefinitions.h"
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
#include "treasury/receipts/ReceiptsShippedForms.h"
#include "treasury/receipts/ui/CFCAccPacksCDSFrame.h"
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

// A new information system prints both lists through the shipped column
// sets that the settings preset for their print kinds.
TEST_P(OpCentersPrint, TheShippedColumnSetsPrintBothLists) {
  WriteShippedDefinitions(*conn, ReceiptsShippedForms());
  RequireCFCAccPacksDD();
  centre("11", OpKindBank, "بانك ملت");
  const int acc = account({{"acc_num", 1}, {"acc_name", "a"}});
  conn->execute(QStringLiteral("insert into _CFCAccPacks (cfcap_Code, cfcap_Name, cfcap_CenterKey, cfcap_AccKey, "
                               "cfcap_Type, cfcap_DocStates) select '11/1', ?, op_Key, ?, 0, 1 from _OpCenters"),
                {DbValue(t("جاري ملت")), DbValue(acc)});
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  auto print = [&](TReportCDSFrame* list, const char* file) {
    TPrnTemplate* run = list->CreatePrnTemplate();
    list->PreparePrnTemplate(run);
    EXPECT_LT(run->MDNum, 0) << "the preset of the kind";
    run->DynCDS->AppServer = static_cast<IAppServer*>(app->DCOMConn());
    run->DynCDS->Host = app;
    const QString pdf = testkit::tempDir() + QLatin1Char('/') + QString::fromLatin1(file);
    QFile::remove(pdf);
    run->Report->PrinterSettings()->PrintToFile = true;
    run->Report->PrinterSettings()->OutputFileName = pdf;
    run->Report->PreviewStandalone = true;
    RunPrnTemplate(run, PrnModePrint);
    if (run)
      run->Free();
    return QFileInfo::exists(pdf)
               ? cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n')).remove(QRegularExpression(QStringLiteral("\\s")))
               : QString();
  };
  const QString centres = print(this->centres(), "shipped-centres.pdf");
  for (const char* word : {"بانكملت", "كدمركز", "نوعمركز"})
    EXPECT_TRUE(centres.contains(kc(word))) << word << "\n" << centres.toStdString();
  TCFCAccPacksCDSFrame* packs = TCFCAccPacksCDSFrame::ShowForOpCenter(QStringLiteral("11"));
  frames.push_back(packs);
  const QString entities = print(packs, "shipped-entities.pdf");
  for (const char* word : {"جاريملت", "کدنهاد"})
    EXPECT_TRUE(entities.contains(kc(word))) << word << "\n" << entities.toStdString();
}
