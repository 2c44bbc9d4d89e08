// The ledgers' prints on both backends, in process and over HTTP: a code
// range of accounts to PDF, each account on a page of its own with its page
// numbers restarted, headed by its name, its sum before the range first
// and its credit descriptions indented (read back with pdftotext); the sums
// before the range of the whole run read in one statement; the print
// dialog's pages. And the entity calculator, whose codes take the codes
// under them or match exactly.
#include "DetailPrintRig.h"
#include "LedgerReportFixture.h"
#include "ModalSteps.h"
#include "accounting/ledgers/LedgersServer.h"
#include "accounting/ledgers/ui/LedgerCalcer.h"
#include "accounting/ledgers/ui/LedgerMDRep.h"
#include "accounting/ledgers/ui/LedgerMDRepDlg.h"
#include "accounting/ledgers/ui/LedgerMDRepPrn.h"
#include "admin/ShippedDefinitions.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "designer/print/PrnDefServer.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "server/tests/RegisteredShipped.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/PageAnalyzer.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The right edge of a word pdftotext -bbox finds on a page (1-based).
double rightEdge(const QString& pdf, int page, const QString& word) {
  for (const cupsqueue::TPdfWord& w : cupsqueue::PdfWords(pdf, page))
    if (w.text == word)
      return w.xMax;
  return -1;
}

constexpr double kPointsPerMm = cupsqueue::PointsPerMm;

}  // namespace

class LedgerPrintTest : public LedgerReportTest {
 protected:
  void SetUp() override {
    LedgerReportTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    app->GetSettings()->LedgerKind = 0;
    app->GetSettings()->LedgerTillSumState = 0;
    // 101: L1 before the range, L3 a debit and C3 a credit in it; 1_1: L2
    // before the range only.
    struct Line {
      const char* label;
      qint64 deb, cre;
      const char* desc;
    };
    for (const Line& l :
         {Line{"L1", 1230000, 0, "OPENING"}, Line{"L3", 70000, 0, "DEBITLINE"}, Line{"L2", 90000, 0, "OLDLINE"}})
      conn->execute(QStringLiteral("update _Transes set tr_Deb = ?, tr_Cre = ?, tr_Desc = ? where tr_Key = ?"),
                    {DbValue(Currency::fromRaw(l.deb)), DbValue(Currency::fromRaw(l.cre)), QString::fromLatin1(l.desc),
                     key(l.label)});
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_OwnerSW, tr_TotalState, tr_Cre, "
                                 "tr_Desc) values (?, ?, 0, 0, ?, 'CREDITLINE')"),
                  {Arts.at("A3"), Accs.at(QStringLiteral("101")), DbValue(Currency::fromRaw(450000))});
  }
  void TearDown() override {
    for (TPrnTemplate* t : made)
      t->Free();
    SetPrnPageAnalyzer({});
    LedgerReportTest::TearDown();
  }
  int key(const char* label) const {
    for (const auto& [k, l] : Labels)
      if (l == QLatin1String(label))
        return k;
    return 0;
  }
  void setUpParams(TLedgerMDRepParams& p, const char* from, const char* to) {
    p.ArtParams().SetupForSW(0, true, 15, 15, D1, true, 0, 0, 0, 0);
    p.ArtParams().PeriodKind = 4;
    p.ArtParams().FromDate = EncodeDate(2024, 5, 1);
    p.ArtParams().ToDate = EncodeDate(2025, 3, 1);
    auto& m = static_cast<TMstAccParams&>(p.MasterParams());
    m.FromCode = QString::fromLatin1(from);
    m.ToCode = QString::fromLatin1(to);
    p.SetEachMasterInNewPage(true);
    p.SetResetPageNum(true);
    p.SetPrintEmptyMasters(false);
    p.SetCreLineIndent(12);
  }
  // The plain account ledger of 101 to 1_1 with its column set, its query
  // prepared; freed after the test.
  TAccLedgerMDRepPrnTmpl* rangeTemplate(bool newPages) {
    columnSet();
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
    auto* t = Create<TAccLedgerMDRepPrnTmpl>(nullptr);
    made.push_back(t);
    setUpParams(t->LedgerParams(), "101", "1_1");
    t->LedgerParams().SetEachMasterInNewPage(newPages);
    t->PrepareQuery();
    return t;
  }
  static QString printToPdf(TPrnTemplate* t, const char* name) {
    const QString pdf = testkit::tempDir() + QLatin1Char('/') + QString::fromLatin1(name);
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    TPrnTemplate* run = t;
    RunPrnTemplate(run, PrnModePrint);
    return pdf;
  }
  // A column set of the plain account ledger: the account's name heading
  // it, each row's description and running remainder under it.
  void columnSet() {
    TLedgerDD_DM& dd = LedgerDD(false, 0);
    StoreTwoColumnSet(*conn, *app, AccLedgerKind, dd.MasterDef, "acc_Name", "acc_Code", dd.dsd_Transes, "tr_Desc",
                      "tr_RemDebPos");
  }
  std::vector<TPrnTemplate*> made;
};

// 101 and 1_1 each on a page of their own, both numbered 1; 101 opens with
// its sum before the range, its credit description stands 12 mm further in
// than its debit one; the bank, with nothing to show, prints nowhere. The
// sums before the range of the run come in one statement.
TEST_P(LedgerPrintTest, ACodeRangePrintsEachAccountOnItsOwnPages) {
  TAccLedgerMDRepPrnTmpl* t = rangeTemplate(true);
  QList<int> pageNumbers;
  t->Report->OnStartPage = [&pageNumbers](TCustomBandReport* r) { pageNumbers << r->SectionPageNumber; };
  const QString pdf = printToPdf(t, "ledger.pdf");
  ASSERT_TRUE(QFileInfo::exists(pdf));
  const QStringList pages = cupsqueue::PdfPageTexts(pdf, true);
  const QString all = pages.join(QStringLiteral("\n----\n"));
  ASSERT_GE(pages.size(), 2) << all.toStdString();
  const QString first = cupsqueue::BareText(pages[0]), second = cupsqueue::BareText(pages[1]);
  EXPECT_TRUE(first.contains(cupsqueue::BareText(u("صندوق")))) << pages[0].toStdString();
  EXPECT_TRUE(first.contains(cupsqueue::BareText(u(SLedgerBeforeRange)))) << pages[0].toStdString();
  for (const char* text : {"DEBITLINE", "CREDITLINE"})
    EXPECT_TRUE(first.contains(QLatin1String(text))) << text;
  EXPECT_FALSE(first.contains(QLatin1String("OPENING"))) << "a line before the range is only summed";
  EXPECT_FALSE(first.contains(cupsqueue::BareText(u("زير گروه ويژه"))));
  EXPECT_TRUE(second.contains(cupsqueue::BareText(u("زير گروه ويژه")))) << pages[1].toStdString();
  EXPECT_TRUE(second.contains(cupsqueue::BareText(u(SLedgerBeforeRange)))) << pages[1].toStdString();
  for (const QString& page : pages)
    EXPECT_FALSE(cupsqueue::BareText(page).contains(cupsqueue::BareText(u("بانك")))) << page.toStdString();
  const qsizetype printed = pages.size() - (pages.last().trimmed().isEmpty() ? 1 : 0);
  EXPECT_EQ(printed, 2) << all.toStdString();
  EXPECT_EQ(pageNumbers, (QList<int>{1, 1}));
  // Right to left: the credit description ends the indentation short of
  // the debit one's end.
  const double debit = rightEdge(pdf, 1, QStringLiteral("DEBITLINE")),
               credit = rightEdge(pdf, 1, QStringLiteral("CREDITLINE"));
  ASSERT_GT(debit, 0);
  ASSERT_GT(credit, 0);
  EXPECT_NEAR(debit - credit, 12 * kPointsPerMm, 2.0);
  EXPECT_EQ(t->OpeningStatements(), 1);
  EXPECT_EQ(t->AmountControls.size(), 1u);
  EXPECT_EQ(t->DescControls.size(), 1u);
}

// Without new pages the accounts follow each other on one page.
TEST_P(LedgerPrintTest, WithoutNewPagesTheAccountsShareAPage) {
  TAccLedgerMDRepPrnTmpl* t = rangeTemplate(false);
  const QString pdf = printToPdf(t, "ledger1.pdf");
  const QStringList pages = cupsqueue::PdfPageTexts(pdf, true);
  ASSERT_FALSE(pages.isEmpty());
  EXPECT_TRUE(cupsqueue::BareText(pages[0]).contains(cupsqueue::BareText(u("صندوق"))));
  EXPECT_TRUE(cupsqueue::BareText(pages[0]).contains(cupsqueue::BareText(u("زير گروه ويژه"))));
}

// The print dialog of each kind: its caption, its pages, and a spreadsheet
// that has no pages to break or indent.
TEST_P(LedgerPrintTest, ThePrintDialogShowsTheKindAndThePages) {
  ModalSteps none;  // nothing asks: an unexpected question is cancelled and named
  for (int kind : {0, 1}) {
    TLedgerMDRepPrnTmpl* t = kind == 1 ? static_cast<TLedgerMDRepPrnTmpl*>(Create<TAccArtLedgerMDRepPrnTmpl>(nullptr))
                                       : Create<TAccLedgerMDRepPrnTmpl>(nullptr);
    EXPECT_EQ(t->LedgerParams().LedgerKind, kind);
    EXPECT_EQ(t->Kind, kind == 1 ? AccArtLedgerKind : AccLedgerKind);
    t->ForExcel = kind == 1;
    auto* dlg = Create<TAccLedgerMDRepPrnDlg>(nullptr);
    dlg->LoadSetup(nullptr, t);
    EXPECT_EQ(dlg->GetText(), u(kind == 1 ? SAccArtLedgerPrnCaption : SAccLedgerPrnCaption));
    EXPECT_EQ(dlg->ts_Masters->Caption(), u("حسابها"));
    EXPECT_EQ(dlg->ts_Range->Caption(), u("محدوده عمليات"));
    EXPECT_EQ(dlg->Content->edt_CreLineIndent->Enabled(), kind == 0);
    EXPECT_EQ(dlg->Content->cb_ForceNewPage->Enabled(), kind == 0);
    dlg->Free();
    t->Free();
  }
}

namespace {

// An entity's master row: account code and up to five detail codes.
struct TEntityData {
  TClientDataSet master, lines;
  TEntityData(const QString& accCode, const QString& det1Code) {
    master.FieldDefs().Add(QStringLiteral("cfcap_Key"), TFieldType::ftInteger);
    master.FieldDefs().Add(QStringLiteral("cfcap_Code"), TFieldType::ftString, 30);
    master.FieldDefs().Add(QStringLiteral("acc_Code"), TFieldType::ftString, 30);
    for (int i = 1; i <= 5; ++i)
      master.FieldDefs().Add(QStringLiteral("cfcap_Det%1Code").arg(i), TFieldType::ftString, 30);
    master.CreateDataSet();
    master.AppendRecord({1, QStringLiteral("E1"), accCode, det1Code, QString(), QString(), QString(), QString()});
    for (const char* n : {"tr_SortOrder", "tr_LineKind", "art_Num", "art_NumInDept"})
      lines.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftInteger);
    for (const char* n : {"bal_Deb", "bal_Cre"})
      lines.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftBCD);
    lines.CreateDataSet();
  }
};

}  // namespace

// The entity's codes as prefixes take the accounts and details under them;
// exact, only the codes themselves.
TEST_P(LedgerPrintTest, TheEntityCalculatorTakesCodesAsPrefixesOrExactly) {
  auto art = std::make_unique<TArtParams>();
  art->SetupForSW(0, true, 15, 15, D1, true, 0, 0, 0, 0);
  art->PeriodKind = 4;
  art->FromDate = EncodeDate(2024, 6, 1);
  art->ToDate = FY1404() - 1;
  auto sums = std::make_unique<TDynamicCDS>();
  sums->ProviderName = QString::fromLatin1(TheDSPName);
  sums->SetDataDef(LedgerDD(false, 0).DataDef);
  sums->AppServer = app->DCOMConn();
  // Before 1403/03/12: L1 (123) of 101, L2 (9) of 1_1, L3 (7) of 101.
  struct Case {
    const char *acc, *det1;
    bool group;
    qint64 opening;
  } cases[] = {
      {"1", "", true, 1230000 + 90000 + 70000},
      {"1", "", false, 0},
      {"101", "", false, 1230000 + 70000},
      {"10", "", true, 1230000 + 70000},
      // L1 names 1001 on the first level.
      {"1", "1001", true, 1230000},
      {"101", "100", true, 1230000},
      {"101", "100", false, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.acc) + (k.group ? " prefix" : " exact"));
    TEntityData d(QString::fromLatin1(k.acc), QString::fromLatin1(k.det1));
    TCFCAPLedgerCalcer c(nullptr, &d.lines, &d.master, *art, 0, lomAtStart);
    c.GroupMaster = k.group;
    c.SumsDataSet = sums.get();
    c.Run();
    EXPECT_EQ(c.OpeningDeb().raw(), k.opening);
  }
}

// On the column set and templates the system ships, as a new database has
// them: the account heading its rows under the period, the captions of the
// rows, the amounts as entered and their totals, the page's number, the
// fonts in the file.
TEST_P(LedgerPrintTest, TheShippedLayoutPrintsTheCaptionsAndTheAmountsAsEntered) {
  TRegisteredShipped shipped({{"print designer", PrnDefShippedPrints}, {"ledgers", LedgerShippedPrints}});
  {
    DbTransaction tr(*conn);
    EXPECT_FALSE(UpdateRegisteredShippedPrints(*conn).isEmpty());
    tr.commit();
  }
  conn->execute(QStringLiteral("update _Transes set tr_Deb = ? where tr_Desc = 'DEBITLINE'"),
                {DbValue(Currency::fromInt64(1234567))});
  conn->execute(QStringLiteral("update _Transes set tr_Cre = ? where tr_Desc = 'CREDITLINE'"),
                {DbValue(Currency::fromInt64(765432))});
  app->GetSettings()->SetUserMDDef(AccLedgerKind, 0, true);
  ASSERT_LT(app->GetSettings()->GetMDDefNum(AccLedgerKind), 0) << "the built-in default, a shipped column set";
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  auto* t = Create<TAccLedgerMDRepPrnTmpl>(nullptr);
  made.push_back(t);
  setUpParams(t->LedgerParams(), "101", "101");
  t->PrepareQuery();
  const QString pdf = printToPdf(t, "shipped-ledger.pdf");
  ASSERT_TRUE(QFileInfo::exists(pdf));
  EXPECT_FALSE(t->Report->ColumnSetDesc().isEmpty());
  const auto persian = [](const QString& s) { return cupsqueue::BareText(cupsqueue::PersianLetters(s)); };
  const QString text = persian(cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n')));
  TLedgerDD_DM& dd = LedgerDD(false, 0);
  for (const QString& s : {u("صندوق"), u("صفحه"), u("جمع"), dd.dsd_Transes->FindField(QStringLiteral("tr_Desc"))->Desc,
                           dd.dsd_Transes->FindField(QStringLiteral("bal_Deb"))->Desc,
                           dd.dsd_Transes->FindField(QStringLiteral("bal_Cre"))->Desc, QStringLiteral("DEBITLINE"),
                           QStringLiteral("CREDITLINE")})
    EXPECT_TRUE(text.contains(persian(s))) << s.toStdString() << "\n" << text.toStdString();
  QString digits;
  for (QChar c : text)
    if (c.isDigit())
      digits += QChar(u'0' + c.digitValue());
  for (const char* amount : {"1234567", "765432"})
    EXPECT_TRUE(digits.contains(QLatin1String(amount))) << amount << "\n" << text.toStdString();
  // One account, one page: its master row starts the first page.
  const QStringList pages = cupsqueue::PdfPageTexts(pdf, true);
  ASSERT_EQ(pages.size(), 1) << pages.join(QStringLiteral("\n----\n")).toStdString();
  // The total line sums the amounts; the running remainders are no
  // amounts to add up (their last row is the account's remainder).
  QStringList totals;
  for (const QString& line : pages[0].split(QLatin1Char('\n')))
    if (persian(line).contains(persian(u("جمع"))) && !persian(line).contains(persian(u(SLedgerBeforeRange))))
      totals << line;
  ASSERT_EQ(totals.size(), 1) << pages[0].toStdString();
  QStringList sums;
  for (const QString& word : totals[0].split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
    if (const QString n =
            cupsqueue::BareText(word).remove(QStringLiteral("/00")).remove(QRegularExpression(QStringLiteral("[()]")));
        QRegularExpression(QStringLiteral("^\\d{1,3}(,\\d{3})*$")).match(n).hasMatch())
      sums << n;
  sums.sort();
  // In the money format, with thousands separators.
  EXPECT_EQ(sums, (QStringList{QStringLiteral("1,234,690"), QStringLiteral("765,432")})) << totals[0].toStdString();
  const QStringList fonts = cupsqueue::Tool("pdffonts", {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_GT(fonts.size(), 2);
  for (int i = 2; i < fonts.size(); ++i)
    EXPECT_TRUE(fonts[i].contains(QLatin1String(" yes "))) << fonts[i].toStdString();
}

VIVUR_CDSFRAME_ROADS(LedgerPrintTest);
