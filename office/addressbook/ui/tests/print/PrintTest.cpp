// The address book's print to PDF, read back with pdftotext: all the rows
// its parameters select with the Persian names, or the marked rows alone;
// the record view of one entry; the where-used dialog with its detail
// accounts (and its empty group).
#include "../ABFixture.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "office/addressbook/ui/ABUsageDlg.h"
#include "office/addressbook/ui/AddrBookPrn.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/tests/CupsQueue.h"
#include "ui/framework/PageAnalyzer.h"
#include "ui/framework/RecFGFrame.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Compatibility normalization (NFKC) folds Arabic presentation forms into the plain letters, so an
// expected word has a single spelling to search for in the extracted text.
QString n(const char* s) { return QString::fromUtf8(s).normalized(QString::NormalizationForm_KC); }

class Print : public ABTest {
 protected:
  // The templates point at the application and its connection, so they are freed before the base
  // class tears down. The page analyzer is set outside the test object and would otherwise outlast
  // the test.
  void TearDown() override {
    for (TPrnTemplate* t : made)
      t->Free();
    made.clear();
    SetPrnPageAnalyzer({});
    ABTest::TearDown();
  }
  // The template is created without an owner, so it is recorded in made for TearDown to free. Its
  // dataset gets the application's connection and host by hand, as there is no frame to supply
  // them.
  TAddrBookPrnTmpl* make() {
    auto* t = Create<TAddrBookPrnTmpl>(nullptr);
    made.push_back(t);
    t->DynCDS->AppServer = static_cast<IAppServer*>(app->DCOMConn());
    t->DynCDS->Host = app;
    return t;
  }
  // A column set of kind 12: the content caption above the rows, each
  // row's surname and name.
  int columnSet() {
    RegisterZpdMetaDataClasses();
    TDataSetDef* dsd = RequireAddrBookDD().dsd_AddrBook;
    // The metadata object is only a means to an end: it is built in memory, written out as text
    // for the table, and freed again.
    auto* md = Create<TZpdMetaData>(nullptr, false);
    md->SetName(QStringLiteral("MD"));
    md->AppendColumn()->SetWidth(90);
    md->AppendColumn()->SetWidth(80);
    // The helper adds one cell for each existing column, so both columns must be appended before
    // the first row; otherwise the Cell calls below would have no cell to fill.
    auto addRow = [&](const char* band, TZpdMetaDataBandType type) {
      TZpdRow* r = md->Rows()->Add();
      for (int i = 0; i < md->Cols()->Count(); ++i)
        r->Cells()->Add();
      r->SetBandName(QString::fromLatin1(band));
      r->SetBandType(type);
      r->SetHeight(7);
      return r;
    };
    TZpdRow* head = addRow("HdrBand", btHdr);
    head->Cell(0)->SetCellContentKind(ckVField);
    // Content 300 is the report variable that holds the list's caption, which puts the selected
    // kind of person on the page above the rows.
    head->Cell(0)->SetContentId(300);
    head->Cell(0)->SetDataSetDef(dsd);
    TZpdRow* body = addRow("DetailBand", btSubDet);
    const char* fields[] = {"ab_SurnameFirm", "ab_Name"};
    for (int i = 0; i < 2; ++i) {
      body->Cell(i)->SetCellContentKind(ckField);
      body->Cell(i)->SetDataSetDef(dsd);
      body->Cell(i)->SetFieldName(QString::fromLatin1(fields[i]));
    }
    const QString dfm = TDfmWriter().WriteRoot(md, nullptr);
    md->Free();
    // The template row goes in first because the column set refers to it by its generated number.
    // Both rows carry the address book list's kind.
    DbCommand tmpl(*conn, QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind, pt_Order, pt_Dfm) "
                                         "values ('ab', ?, 1, ?) returning pt_Num"));
    tmpl.bindAll({DbValue(AddrBookListKind), DbValue(QStringLiteral("inherited PrnTemplate: TSimpleTemplate\nend\n"))});
    const int templateNum = int(tmpl.executeReturningKey());
    DbCommand cmd(*conn, QStringLiteral("insert into _PrnMetaData (pmd_TemplateNum, pmd_Desc, pmd_Kind, pmd_Order, "
                                        "pmd_Dfm) values (?, 'ab', ?, 1, ?) returning pmd_Num"));
    cmd.bindAll({DbValue(templateNum), DbValue(AddrBookListKind), DbValue(dfm)});
    return int(cmd.executeReturningKey());
  }
  // The words of the template printed to PDF, blanks removed.
  QString printed(TAddrBookPrnTmpl* t, const char* name) {
    // An analyzer that does nothing is installed for the run; TearDown takes it away again.
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
    // The column set is chosen before the query is prepared, and the printer settings are made
    // last, just before the run.
    t->SetMDNum(columnSet());
    t->PrepareQuery();
    const QString pdf = testkit::tempDir() + QLatin1Char('/') + QString::fromLatin1(name);
    // A file left by an earlier run is removed first, so that the existence check after printing
    // proves this run wrote it.
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    TPrnTemplate* run = t;
    RunPrnTemplate(run, PrnModePrint);
    EXPECT_TRUE(QFileInfo::exists(pdf));
    // Every blank and line break is removed, so a match does not depend on how the extraction
    // splits the words. Expected texts of several words must be written without blanks too.
    return cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n')).remove(QRegularExpression(QStringLiteral("\\s")));
  }
  // Adds a detail account that refers to the entry through det_AddressBookKey. The returned key is
  // read as the highest in the table, which relies on keys rising with each insert.
  int det(const char* code, const char* name, int abKey) {
    conn->execute(QStringLiteral("insert into _Dets (det_Num, det_Code, det_Level, det_Name, det_AddressBookKey) "
                                 "values (1, ?, 1, ?, ?)"),
                  {DbValue(QString::fromLatin1(code)), DbValue(t(name)), DbValue(abKey)});
    return conn->scalar(QStringLiteral("select max(det_Key) from _Dets")).toInt();
  }
  std::vector<TPrnTemplate*> made;
};

}  // namespace

TEST_P(Print, AllRowsGoToPdfWithTheirPersianNames) {
  entry(t("احمدي"), t("مريم"));
  entry(t("كريمي"), t("حسن"));
  TAddrBookPrnTmpl* tmpl = make();
  // The value 1 limits the print to natural persons, so the caption, its blank removed, is among
  // the words looked for.
  tmpl->Params->IsFirm = 1;
  const QString all = printed(tmpl, "ab-all.pdf");
  for (const char* word : {"احمدي", "مريم", "كريمي", "حسن", "اشخاصحقيقي"})
    EXPECT_TRUE(all.contains(n(word))) << word << "\n" << all.toStdString();
}

TEST_P(Print, MarkedRowsPrintAlone) {
  entry(t("احمدي"), t("مريم"));
  const int k = entry(t("كريمي"), t("حسن"));
  TAddrBookPrnTmpl* tmpl = make();
  // The key list alone narrows the rows; the absence of the other surname is what shows that it
  // took effect.
  tmpl->Params->KeyList = {k};
  const QString all = printed(tmpl, "ab-marked.pdf");
  EXPECT_TRUE(all.contains(n("كريمي"))) << all.toStdString();
  EXPECT_FALSE(all.contains(n("احمدي"))) << all.toStdString();
}

TEST_P(Print, WithNoRowMarkedTheCurrentRowIsTheMarkedOne) {
  entry(QStringLiteral("a"));
  const int b = entry(QStringLiteral("b"));
  TAddrBookCDSFrame* f = list();
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("ab_Key"), b));
  // Nothing has been marked, so the key list falls back on the row the cursor stands on, and the
  // subject name follows the same row.
  EXPECT_EQ(f->MarkedKeys(), QList<int>{b});
  EXPECT_EQ(f->SubjectName(), QStringLiteral("b"));
}

TEST_P(Print, TheRecordViewShowsOneEntry) {
  const int k = entry(t("كريمي"), t("حسن"), {{"ab_MainPhoneNum", QStringLiteral("021-5")}});
  auto* f = Create<TABInfoFrame>(nullptr);
  // The guard frees the frame on every way out, including the early return of the assertion on
  // Found.
  struct FreeFrame {
    TABInfoFrame* f;
    ~FreeFrame() { f->Free(); }
  } guard{f};
  // The same frame is loaded twice, first with a key that has no row, so the second load also
  // shows that an unsuccessful one leaves the frame usable.
  f->LoadRecord(RequireAddrBookDD().dsd_AddrBook, 0);
  EXPECT_FALSE(f->Found) << "key 0 reads nothing";
  f->LoadRecord(RequireAddrBookDD().dsd_AddrBook, k);
  ASSERT_TRUE(f->Found);
  EXPECT_EQ(f->KeyFieldName, QStringLiteral("ab_Key"));
  EXPECT_EQ(f->RecCDS->FieldByName(QStringLiteral("ab_SurnameFirm"))->AsString(), t("كريمي"));
  EXPECT_EQ(f->RecCDS->FieldByName(QStringLiteral("ab_MainPhoneNum"))->AsString(), QStringLiteral("021-5"));
}

TEST_P(Print, TheUsageDialogListsTheDetailAccounts) {
  const int used = entry(t("كريمي"), t("حسن"));
  const int unused = entry(QStringLiteral("x"));
  det("0101", "حساب كريمي", used);
  auto* dlg = Create<TABUsageDlg>(nullptr);
  dlg->FillUsage(used);
  EXPECT_EQ(dlg->lbl_SurnameFirmValue->Caption(), t("كريمي"));
  EXPECT_EQ(dlg->lbl_NameValue->Caption(), t("حسن"));
  // The count covers nodes of all levels: the group and the one account below it.
  ASSERT_EQ(dlg->trv_Usage->Items()->Count(), 2);
  TTreeNode* group = dlg->trv_Usage->Items()->GetFirstNode();
  EXPECT_EQ(group->Text(), t(SABUsageDets));
  ASSERT_EQ(group->Count(), 1);
  // The account's text is its name, a right-to-left mark (U+200F), then the dash and the code. The
  // mark is invisible but part of the string, so a comparison without it fails.
  EXPECT_EQ(group->Item(0)->Text(), t("حساب كريمي") + QChar(0x200F) + QStringLiteral(" - 0101"));
  dlg->Free();

  // A second dialog shows the entry without accounts. Its group node is still there, which makes
  // the total one and the child count zero.
  dlg = Create<TABUsageDlg>(nullptr);
  dlg->FillUsage(unused);
  ASSERT_EQ(dlg->trv_Usage->Items()->Count(), 1) << "an empty group";
  EXPECT_EQ(dlg->trv_Usage->Items()->GetFirstNode()->Count(), 0);
  dlg->Free();
}

VIVUR_CLTAPP_ROADS(Print);
