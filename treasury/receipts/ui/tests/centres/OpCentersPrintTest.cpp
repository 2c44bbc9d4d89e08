// The print of the centre list to PDF, read back with pdftotext: the kinds
// the print dialog keeps, the Persian names of the centres, and the
// template's facility.
#include "../ReceiptsFixture.h"

#include "admin/ShippedDefinitions.h"
#include "controls/ZfdCheckListBox.h"
#include "designer/print/PrnDefServer.h"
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
#include <tuple>

namespace {

QString kc(const char* s) { return QString::fromUtf8(s).normalized(QString::NormalizationForm_KC); }
// A printed text with the letters a font may draw in either form (kaf and
// keheh, Arabic and Farsi yeh) in one of them: the same to a reader's eye.
QString oneLetterForm(QString text) {
  return text.replace(QChar(0x06A9), QChar(0x0643)).replace(QChar(0x06CC), QChar(0x064A));
}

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
  WriteShippedDefinitions(*conn, PrnDefShippedPrints());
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
    return oneLetterForm(printedText(run, file)).remove(QRegularExpression(QStringLiteral("\\s")));
  };
  const QString centres = print(this->centres(), "shipped-centres.pdf");
  // The general template's page around the rows: the print date and the page.
  for (const char* word : {"بانكملت", "كدمركز", "نوعمركز", "تاريخچاپ", "صفحه"})
    EXPECT_TRUE(centres.contains(oneLetterForm(kc(word)))) << word << "\n" << centres.toStdString();
  TCFCAccPacksCDSFrame* packs = TCFCAccPacksCDSFrame::ShowForOpCenter(QStringLiteral("11"));
  frames.push_back(packs);
  const QString entities = print(packs, "shipped-entities.pdf");
  for (const char* word : {"جاريملت", "کدنهاد"})
    EXPECT_TRUE(entities.contains(oneLetterForm(kc(word)))) << word << "\n" << entities.toStdString();
}

// A database made by an earlier build holds the lists' column sets on root
// templates of their own (maker ids 90219 and 90221), and a user's template
// and column set on the first. Bringing it up to this build puts the
// shipped column sets on templates under the general one, each keeping its
// number, and leaves the earlier templates and the user's rows as they are.
TEST_P(OpCentersPrint, AnUpgradeMovesTheShippedColumnSetsAndKeepsTheUsersRows) {
  WriteShippedDefinitions(*conn, PrnDefShippedPrints());
  const QString plain = QStringLiteral("inherited PrnTemplate: TSimpleTemplate\nend\n");
  auto addTemplate = [&](const DbValue& orvaId, int kind, const DbValue& parent, const char* desc) {
    DbCommand c(*conn, QStringLiteral("insert into _PrnTemplate (pt_OrvaId, pt_Desc, pt_Kind, pt_ParentNum, pt_Order, "
                                      "pt_Dfm) values (?, ?, ?, ?, 1, ?) returning pt_Num"));
    c.bindAll({orvaId, DbValue(QString::fromUtf8(desc)), DbValue(kind), parent, DbValue(plain)});
    return int(c.executeReturningKey());
  };
  auto addColumnSet = [&](const DbValue& orvaId, int templateNum, int kind, const char* desc) {
    DbCommand c(*conn, QStringLiteral("insert into _PrnMetaData (pmd_OrvaId, pmd_TemplateNum, pmd_Desc, pmd_Kind, "
                                      "pmd_Order, pmd_Dfm) values (?, ?, ?, ?, 1, 'object MD: TZpdMetaData\nend\n') "
                                      "returning pmd_Num"));
    c.bindAll({orvaId, DbValue(templateNum), DbValue(QString::fromUtf8(desc)), DbValue(kind)});
    return int(c.executeReturningKey());
  };
  const int oldCentres = addTemplate(DbValue(90219), 219, DbValue::null(), "فهرست مراکز عمليات مالي");
  const int oldPacks = addTemplate(DbValue(90221), 221, DbValue::null(), "فهرست نهادهاي دريافت و پرداخت");
  const int centresSet = addColumnSet(DbValue(101), oldCentres, 219, "فرم استاندارد");
  const int packsSet = addColumnSet(DbValue(102), oldPacks, 221, "فرم استاندارد");
  const int userTemplate = addTemplate(DbValue::null(), 219, DbValue(oldCentres), "قالب كاربر");
  const int userSet = addColumnSet(DbValue::null(), oldCentres, 219, "فرم كاربر");

  {
    DbTransaction tr(*conn);
    // The receipt and payment voucher (93), the cheque-book list (103),
    // the instruments' list (104), the receipt categories' and receipts'
    // lists (105, 106), a receipt and a payment (701, 702), the entity
    // balance (107), the due-date ledgers (108 to 110), the entity's
    // operations by instruments (113, 116), the events of one instrument
    // (117), the entity reports (118, 120 to 122, 127) and the operations
    // check (128) are new to that database: inserted.
    EXPECT_EQ(UpdateShippedPrints(*conn, ReceiptsShippedForms()),
              (QVector<int>{93,  101, 102, 103, 104, 105, 106, 701, 702, 107, 108, 109, 110, 113, 116, 117, 118, 120,
                            121, 122, 127, 128, 93,  101, 102, 103, 104, 105, 106, 701, 702, 107, 108, 109, 110, 113,
                            116, 117, 118, 120, 121, 122, 127, 128}));
    tr.commit();
  }
  const int general = conn->scalar(QStringLiteral("select pt_Num from _PrnTemplate where pt_OrvaId = 1")).toInt();
  for (const auto& [orvaId, kind, setNum] : {std::tuple{101, 219, centresSet}, std::tuple{102, 221, packsSet}}) {
    SCOPED_TRACE(orvaId);
    auto row = conn->query(QStringLiteral("select pmd_Num, pt_Kind, pt_ParentNum, pt_OrvaId, pmd_Dfm from _PrnMetaData "
                                          "join _PrnTemplate on pt_Num = pmd_TemplateNum where pmd_OrvaId = ?"),
                           {DbValue(orvaId)});
    ASSERT_TRUE(row->next());
    EXPECT_EQ(row->value(0).toInt(), setNum);
    EXPECT_EQ(row->value(1).toInt(), kind);
    EXPECT_EQ(row->value(2).toInt(), general);
    EXPECT_EQ(row->value(3).toInt(), orvaId);
    EXPECT_TRUE(row->value(4).toString().contains(QStringLiteral("TZpdMetaData")));
    EXPECT_NE(row->value(4).toString(), QStringLiteral("object MD: TZpdMetaData\nend\n"));
  }
  EXPECT_EQ(
      conn->scalar(QStringLiteral("select pt_ParentNum from _PrnTemplate where pt_Num = ?"), {DbValue(userTemplate)})
          .toInt(),
      oldCentres);
  EXPECT_EQ(
      conn->scalar(QStringLiteral("select pmd_TemplateNum from _PrnMetaData where pmd_Num = ?"), {DbValue(userSet)})
          .toInt(),
      oldCentres);
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _PrnTemplate where pt_Num in (?, ?)"),
                         {DbValue(oldCentres), DbValue(oldPacks)})
                .toInt(),
            2);
  // Brought up once: nothing is stale any more.
  EXPECT_TRUE(UpdateShippedPrints(*conn, ReceiptsShippedForms()).isEmpty());
}
