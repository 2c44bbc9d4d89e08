// Voucher printing against a real server on both backends, in process and
// over vivur-server: the vouchers a request selects, the KDM layout's rows
// (one per main account and side, then the side's lines), the names of
// per-voucher files, the indentation of credit lines, and the printed PDF
// read back with pdftotext.
#include "ArtColumnSet.h"
#include "VoucherScreenFixture.h"
#include "accounting/vouchers/VouchersServer.h"
#include "admin/ShippedDefinitions.h"
#include "designer/print/PrnDefServer.h"
#include "server/tests/RegisteredShipped.h"

#include "accounting/vouchers/ui/ArtKDM.h"
#include "accounting/vouchers/ui/ArtPrnTmpl.h"
#include "client/AccHU.h"
#include "client/Settings.h"
#include "client/SysInf.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/DataSet.h"
#include "platform/ui/DfmStream.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/ZpdExportSupport.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/PageAnalyzer.h"

#include <QDir>
#include <QFileInfo>

namespace {

const TDateTime FY2024 = EncodeDate(2024, 1, 1);

class ArtPrint : public VoucherScreenTest {
 protected:
  static void SetUpTestSuite() {
    VoucherScreenTest::SetUpTestSuite();
    InitAccDDIds();
  }
  void TearDown() override {
    for (TPrnTemplate* t : made)
      if (t)
        t->Free();
    made.clear();
    VoucherScreenTest::TearDown();
  }

  int art(int num, int numInDept, int dept, const char* date, int state = 1, int kind = 0, int owner = 0,
          int opCenter = 0) {
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, art_Kind, "
                                 "art_OwnerSW, art_OpCenterKey, art_Desc) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {DbValue(num), DbValue(numInDept), DbValue(QString::fromLatin1(date)), DbValue(dept), DbValue(state),
                   DbValue(kind), DbValue(owner), opCenter ? DbValue(opCenter) : DbValue(),
                   DbValue(QStringLiteral("سند %1").arg(num))});
    return number(QStringLiteral("select max(art_Key) from _Arts"));
  }
  // A line of amount (whole rials) on the account; negative: credit.
  int line(int artKey, int order, int acc, int amount, const QString& desc, int owner = 0, int parent = 0) {
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_Desc, "
                                 "tr_OwnerSW, tr_ParentKey) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                  {DbValue(artKey), DbValue(order), DbValue(acc), DbValue(int64_t(std::max(amount, 0)) * 10000),
                   DbValue(int64_t(std::max(-amount, 0)) * 10000), DbValue(desc), DbValue(owner),
                   parent ? DbValue(parent) : DbValue()});
    return number(QStringLiteral("select max(tr_Key) from _Transes"));
  }
  // Accounts of the chart (main level 1): each main account's code, then
  // its leaves' codes; dash codes as converted charts have them.
  int mainAcc(const char* code, const char* name, bool withChildren) {
    static int num = 0;
    const int key = account({{"acc_num", ++num % 9 + 1},
                             {"acc_name", QString::fromUtf8(name)},
                             {"acc_childrendigitcount", withChildren ? 2 : 0}});
    recode(key, code);
    return key;
  }
  int leaf(int parent, int num, const char* code, const char* name) {
    const int key = account({{"acc_parentkey", parent}, {"acc_num", num}, {"acc_name", QString::fromUtf8(name)}});
    recode(key, code);
    return key;
  }
  void recode(int key, const char* code) {
    conn->execute(QStringLiteral("update _Accs set acc_Code = ? where acc_Key = ?"),
                  {DbValue(QString::fromLatin1(code)), DbValue(key)});
  }

  template <class T>
  T* keep(T* t) {
    made.push_back(t);
    t->DynCDS->AppServer = static_cast<IAppServer*>(app->DCOMConn());
    t->DynCDS->Host = app;
    return t;
  }
  // Opens the template's data as its print would, with the fields used.
  void open(TBaseArtPrnTmpl* t, const QStringList& headerFields, const QStringList& lineFields) {
    for (QString f : headerFields)
      t->HeaderDef()->UseField(f, nullptr, QString());
    for (QString f : lineFields)
      t->LinesDef()->UseField(f, nullptr, QString());
    t->DynCDS->OpenOrCreate();
  }
  TClientDataSet* linesOf(TBaseArtPrnTmpl* t) {
    auto* nested = dynamic_cast<TDataSetField*>(t->DynCDS->FindField(QStringLiteral("TransesDS")));
    return nested ? nested->NestedDataSet() : nullptr;
  }
  QList<int> numbers(TBaseArtPrnTmpl* t) {
    QList<int> out;
    for (t->DynCDS->First(); !t->DynCDS->Eof(); t->DynCDS->Next())
      out << t->DynCDS->FieldByName(QStringLiteral("art_Num"))->AsInteger();
    return out;
  }
  int columnSet(int kind, TDataSetDef* header, TDataSetDef* lines, const QStringList& lineFields) {
    return InsertArtColumnSet(*conn, kind, header, lines, lineFields);
  }
  // Prints the template to a file of the test's folder; answers its path.
  static QString printToPdf(TPrnTemplate* t, const QString& name) {
    const QString pdf = testkit::tempDir() + QLatin1Char('/') + name;
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    TPrnTemplate* run = t;
    RunPrnTemplate(run, PrnModePrint);
    return pdf;
  }
  static QString pdfText(const QString& pdf) {
    return cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n')).normalized(QString::NormalizationForm_KC);
  }
  static QString norm(const char* s) { return QString::fromUtf8(s).normalized(QString::NormalizationForm_KC); }

  std::vector<TPrnTemplate*> made;
};

TEST_P(ArtPrint, TheRequestSelectsItsVouchers) {
  art(1, 1, 1, "2024-03-01 00:00:00.000");
  art(2, 1, 2, "2024-03-02 00:00:00.000", 0);     // a draft of department 2
  art(3, 2, 1, "2024-03-03 00:00:00.000", 2, 1);  // verified, an opening voucher
  art(1, 1, 1, "2023-05-01 00:00:00.000");        // the year before
  conn->execute(QStringLiteral("insert into _OpCenters (op_Code, op_Name) values ('7', 'centre')"));
  const int centre = number(QStringLiteral("select max(op_Key) from _OpCenters"));
  art(4, 3, 1, "2024-03-04 00:00:00.000", 1, 0, 1, centre);  // receipts and payments
  auto req = [](auto change) {
    TArtPrnRequest r;
    r.FromNum = 1;
    r.ToNum = 9;
    r.FYStart = FY2024;
    change(r);
    return r;
  };
  struct Case {
    const char* what;
    TArtPrnRequest request;
    QList<int> printed;
  } cases[] = {
      {"one year's numbers, drafts left out", req([](TArtPrnRequest&) {}), {1, 3}},
      {"every state", req([](TArtPrnRequest& r) { r.States = 15; }), {1, 2, 3}},
      {"drafts only", req([](TArtPrnRequest& r) { r.States = 1; }), {2}},
      {"numbers within department 1",
       req([](TArtPrnRequest& r) {
         r.AllDepts = false;
         r.Dept = 1;
         r.ToNum = 1;
       }),
       {1}},
      {"opening vouchers", req([](TArtPrnRequest& r) { r.Kinds = 2; }), {3}},
      {"open ends across the years", req([](TArtPrnRequest& r) { r.ByNumber = false; }), {1, 1, 3}},
      {"dates across the years",
       req([](TArtPrnRequest& r) {
         r.ByNumber = false;
         r.FromDate = EncodeDate(2024, 3, 2);
         r.ToDate = EncodeDate(2024, 3, 3);
         r.States = 15;
       }),
       {2, 3}},
      {"the editor's draft of department 2", SingleArtPrnRequest(0, 1, false, 2, FY2024, 0), {2}},
      {"the editor's voucher", SingleArtPrnRequest(0, 3, true, 0, FY2024, 2), {3}},
      {"one operation centre",
       req([=](TArtPrnRequest& r) {
         r.SW = 1;
         r.AllOpCenters = false;
         r.OpCenterKey = centre;
       }),
       {4}},
      {"another operation centre",
       req([=](TArtPrnRequest& r) {
         r.SW = 1;
         r.AllOpCenters = false;
         r.OpCenterKey = centre + 1;
       }),
       {}},
      {"a centre is no condition of other modules",
       req([=](TArtPrnRequest& r) {
         r.AllOpCenters = false;
         r.OpCenterKey = centre;
       }),
       {1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TAccArtPrnTmpl* t = keep(TAccArtPrnTmpl::Make(nullptr));
    t->SetPrintParams(c.request);
    t->BuildWhere();
    t->ApplyOrder();
    open(t, {QStringLiteral("art_Num")}, {QStringLiteral("tr_Desc")});
    EXPECT_EQ(numbers(t), c.printed) << t->HeaderDef()->WhereClause.toStdString();
  }

  // The dialog's choice keeps the template's module and year and writes
  // the page options into the user's settings.
  TAccArtPrnTmpl* t = keep(TAccArtPrnTmpl::Make(nullptr));
  TArtPrnRequest r = req([](TArtPrnRequest& x) {
    x.SW = 3;
    x.FYStart = EncodeDate(2023, 1, 1);
  });
  t->PrnFYStart = FY2024;
  t->ApplyPrintSetup(r, {false, true, 7.5});
  EXPECT_EQ(t->PrnSW, 0);
  EXPECT_EQ(t->PrnFYStart, FY2024);
  EXPECT_FALSE(app->GetSettings()->ArtPrnForceNewPage);
  EXPECT_DOUBLE_EQ(app->GetSettings()->ArtPrnCreIndent, 7.5);
  EXPECT_FALSE(t->PrnNewPage);
  EXPECT_DOUBLE_EQ(t->PrnCreIndent, 7.5);
  open(t, {QStringLiteral("art_Num")}, {QStringLiteral("tr_Desc")});
  EXPECT_EQ(numbers(t), (QList<int>{1, 3}));

  // Without the print facility there is no template.
  withoutFacilities({FacPrintArts});
  EXPECT_THROW(TAccArtPrnTmpl::Make(nullptr), Exception);
  EXPECT_THROW(TArtKDMPrnTmpl::Make(nullptr), Exception);
}

// The first edge case of the layout, with lines of three modules under one
// main account, a line on a main account itself, a total whose parts are
// not printed, and dash codes.
TEST_P(ArtPrint, KDMRowsOnePerMainAccountAndSideThenItsLines) {
  const int assets = mainAcc("11-3", "دارايي جاري", true);
  const int cash = leaf(assets, 1, "11-301", "صندوق");
  const int bank = leaf(assets, 2, "11-302", "بانك ملت");
  const int debts = mainAcc("21-4", "بدهي جاري", true);
  const int supplier = leaf(debts, 1, "21-401", "فروشندگان");
  const int capital = mainAcc("31", "سرمايه", false);
  const int a = art(1, 1, 1, "2024-03-01 00:00:00.000");
  line(a, 1024, cash, 100, QStringLiteral("خريد اول"));
  line(a, 2048, bank, 200, QStringLiteral("خريد دوم"), 1);  // from receipts and payments
  line(a, 3072, cash, 300, QStringLiteral("خريد سوم"), 2);  // from inventory
  const int total = line(a, 4096, supplier, -500, QStringLiteral("سرجمع"));
  line(a, 0, supplier, -200, QStringLiteral("جزء اول"), 0, total);
  line(a, 0, supplier, -300, QStringLiteral("جزء دوم"), 0, total);
  line(a, 5120, capital, -100, QStringLiteral("سرمايه"));

  TArtKDMPrnTmpl* t = keep(TArtKDMPrnTmpl::Make(nullptr));
  t->SetPrintParams(SingleArtPrnRequest(0, 1, true, 0, FY2024, 1));
  t->ApplyKDMSetup(true, 4);
  t->BuildWhere();
  t->ApplyOrder();
  open(t, {QStringLiteral("art_Num")},
       {QStringLiteral("tr_AccCode"), QStringLiteral("tr_AccName"), QStringLiteral("tr_Desc"),
        QStringLiteral("tr_DetAmnt"), QStringLiteral("tr_OwnerSW")});
  TClientDataSet* rows = linesOf(t);
  ASSERT_NE(rows, nullptr);
  struct Row {
    int kind;  // 0 main account, 1 line
    QString code, name, desc;
    int deb, cre, amount;  // whole rials; -1: empty
    bool operator==(const Row&) const = default;
  };
  auto money = [&](const char* f) {
    TField* x = rows->FieldByName(QString::fromLatin1(f));
    return x->IsNull() ? -1 : int(x->AsCurrency().raw() / 10000);
  };
  QList<Row> got;
  for (rows->First(); !rows->Eof(); rows->Next()) {
    got << Row{rows->FieldByName(QStringLiteral("oa_IsCre"))->AsInteger(),
               rows->FieldByName(QStringLiteral("tr_AccCode"))->AsString(),
               rows->FieldByName(QStringLiteral("tr_AccName"))->AsString(),
               rows->FieldByName(QStringLiteral("tr_Desc"))->AsString(),
               money("tr_Deb"),
               money("tr_Cre"),
               money("tr_DetAmnt")};
    if (got.last().kind == 0) {
      EXPECT_TRUE(rows->FieldByName(QStringLiteral("tr_OwnerSW"))->IsNull()) << got.last().code.toStdString();
    }
  }
  auto u = [](const char* s) { return QString::fromUtf8(s); };
  const QList<Row> expected = {
      {0, "11-3", u("دارايي جاري"), {}, 600, 0, -1},
      {1, "11-301", u("صندوق"), u("خريد اول"), -1, -1, 100},
      {1, "11-302", u("بانك ملت"), u("خريد دوم"), -1, -1, 200},
      {1, "11-301", u("صندوق"), u("خريد سوم"), -1, -1, 300},
      {0, "21-4", u("بدهي جاري"), {}, 0, 500, -1},
      {1, "21-401", u("فروشندگان"), u("سرجمع"), -1, -1, 500},
      {0, "31", u("سرمايه"), {}, 0, 100, -1},
      {1, "31", u("سرمايه"), u("سرمايه"), -1, -1, 100},
  };
  ASSERT_EQ(got.size(), expected.size());
  for (int i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].kind, expected[i].kind);
    EXPECT_EQ(got[i].code, expected[i].code);
    EXPECT_EQ(got[i].name, expected[i].name);
    EXPECT_EQ(got[i].desc, expected[i].desc);
    EXPECT_EQ(got[i].deb, expected[i].deb);
    EXPECT_EQ(got[i].cre, expected[i].cre);
    EXPECT_EQ(got[i].amount, expected[i].amount);
  }
}

TEST_P(ArtPrint, PerVoucherFileNamesStayInTheChosenFolder) {
  art(12, 5, 1, "2024-03-01 00:00:00.000");
  TAccArtPrnTmpl* t = keep(TAccArtPrnTmpl::Make(nullptr));
  t->SetPrintParams(SingleArtPrnRequest(0, 5, false, 1, FY2024, 1));
  t->BuildWhere();
  QStringList modes;
  t->ReportGetHTMLFileNameModes(modes);
  EXPECT_EQ(modes.size(), 4);
  open(
      t,
      {QStringLiteral("art_Num"), QStringLiteral("art_CalcNum"), QStringLiteral("art_Date"), QStringLiteral("art_Key")},
      {QStringLiteral("tr_Desc")});
  ASSERT_EQ(t->DynCDS->RecordCount(), 1);
  // The voucher's number within its department.
  EXPECT_EQ(t->DynCDS->FieldByName(QStringLiteral("art_CalcNum"))->AsInteger(), 5);
  // The base number is not printed: its mode is refused with the field's caption.
  EXPECT_THROW(t->ReportValidateHtmlFileMode(TBaseArtPrnTmpl::fnBaseNum), Exception);
  for (int mode : {TBaseArtPrnTmpl::fnKey, TBaseArtPrnTmpl::fnNumDate})
    t->ReportValidateHtmlFileMode(mode);

  QString name = QStringLiteral("اسناد");
  bool finalized = false;
  t->ReportGetHTMLFileName(name, finalized, TBaseArtPrnTmpl::fnNumDate);
  EXPECT_TRUE(finalized);
  EXPECT_EQ(name, QStringLiteral("اسناد - 5 - 1402-12-11"));
  const QString dir = testkit::tempDir() + QStringLiteral("/names");
  QDir().mkpath(dir);
  TZpdSubjectFiles files(dir + QStringLiteral("/اسناد.pdf"));
  const QString path = files.PathFor(name.mid(QStringLiteral("اسناد").size()), finalized, 1);
  EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(dir).absoluteFilePath());
  // Row number: the engine's own name.
  QString plain = QStringLiteral("x");
  finalized = false;
  t->ReportGetHTMLFileName(plain, finalized, TBaseArtPrnTmpl::fnRowNum);
  EXPECT_EQ(plain, QStringLiteral("x"));
  EXPECT_FALSE(finalized);
}

// Printed to a PDF file, read back with pdftotext: the ordinary print
// (Ctrl+P) and the KDM layout (Ctrl+Q) of the same voucher.
TEST_P(ArtPrint, BothLayoutsPrintThePersianRows) {
  const int assets = mainAcc("11", "دارايي جاري", true);
  const int cash = leaf(assets, 1, "1101", "صندوق");
  const int bank = leaf(assets, 2, "1102", "بانك ملت");
  const int capital = mainAcc("31", "سرمايه", false);
  const int a = art(1, 1, 1, "2024-03-01 00:00:00.000");
  line(a, 1024, cash, 100, QStringLiteral("خريد اول"));
  line(a, 2048, bank, 200, QStringLiteral("خريد دوم"));
  const int total = line(a, 3072, capital, -300, QStringLiteral("سرجمع"));
  line(a, 0, capital, -120, QStringLiteral("جزء پنهان"), 0, total);
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  app->GetSettings()->ArtPrnCreIndent = 3;
  app->GetSettings()->ArtPrnDetCreIndent = 6;
  const QStringList lineFields = {QStringLiteral("tr_AccCode"), QStringLiteral("tr_AccName"), QStringLiteral("tr_Desc"),
                                  QStringLiteral("tr_Deb"), QStringLiteral("tr_Cre")};
  for (const bool kdm : {false, true}) {
    SCOPED_TRACE(kdm ? "KDM" : "ordinary");
    TBaseArtPrnTmpl* t;
    if (kdm) {
      app->GetSettings()->SetUserMDDef(
          AccDDId(ArtKDMPrnTmplDDIdSlot),
          columnSet(AccDDId(ArtKDMPrnTmplDDIdSlot), ArtKDM_DD_DM->dsd_Art, ArtKDM_DD_DM->dsd_Transes,
                    lineFields + QStringList{QStringLiteral("tr_DetAmnt")}),
          false);
      auto* k = TArtKDMPrnTmpl::Make(nullptr);
      k->SetPrintParams(SingleArtPrnRequest(0, 1, true, 0, FY2024, 1));
      k->LoadKDMOptions();
      t = k;
    } else {
      app->GetSettings()->SetUserMDDef(
          AccDDId(ArtPrnTmplDDIdSlot),
          columnSet(AccDDId(ArtPrnTmplDDIdSlot), ArtMD_DD_DM->dsd_Art, ArtMD_DD_DM->dsd_Transes, lineFields), false);
      t = TAccArtPrnTmpl::Make(nullptr);
      t->SetPrintParams(SingleArtPrnRequest(0, 1, true, 0, FY2024, 1));
    }
    keep(t);
    t->BuildWhere();
    t->ApplyOrder();
    const QString pdf = printToPdf(t, kdm ? QStringLiteral("kdm.pdf") : QStringLiteral("art.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_EQ(t->Report->ColumnSetDesc(), QStringLiteral("test"));
    const QString text = pdfText(pdf);
    for (const char* s : {"صندوق", "بانك ملت", "خريد اول", "خريد دوم", "سرجمع", "سرمايه"})
      EXPECT_TRUE(text.contains(norm(s))) << s << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(norm("جزء پنهان")));
    if (kdm) {
      // The main account's row with its debit total above its lines.
      EXPECT_TRUE(text.contains(norm("دارايي جاري")));
      EXPECT_LT(text.indexOf(norm("دارايي جاري")), text.indexOf(norm("خريد اول")));
      EXPECT_LT(text.indexOf(norm("خريد دوم")), text.lastIndexOf(norm("سرمايه")));
    } else {
      EXPECT_FALSE(text.contains(norm("دارايي جاري")));
    }
    // Credit lines stand indented under the debit ones; the last row
    // printed is a credit line (in the KDM layout a credit detail row).
    ASSERT_FALSE(t->AccNameCtrls.empty());
    const TBRPrintable* c = t->AccNameCtrls.front();
    EXPECT_DOUBLE_EQ(c->UseRightToLeftAlignment() ? c->CellRightMargin() : c->CellLeftMargin(), kdm ? 7.0 : 4.0);
  }
  SetPrnPageAnalyzer({});
}

// pdftotext gives the Persian letters where the captions hold the Arabic
// yeh and kaf: texts are compared on the Persian ones.
QString persian(QString s) {
  return s.normalized(QString::NormalizationForm_KC)
      .replace(QChar(0x064A), QChar(0x06CC))
      .replace(QChar(0x0643), QChar(0x06A9));
}

// An amount's text in the money format the shipped prints use: its whole
// part in groups of three digits.
QString inGroups(QString s) {
  qsizetype end = 0;
  while (end < s.size() && s[end].isDigit())
    ++end;
  for (qsizetype at = end - 3; at > 0; at -= 3)
    s.insert(at, QLatin1Char(','));
  return s;
}

// A digit's value whatever script prints it (Persian, Arabic-Indic or
// Latin); the amounts of a line are compared on their digits alone.
QString digitsOf(const QString& s) {
  QString out;
  for (QChar c : s)
    if (c.isDigit())
      out += QChar(u'0' + c.digitValue());
  return out;
}

// On the column sets and templates the system ships, as a new database has
// them: both layouts print the page header, the captions of the header and
// the lines, the lines and their totals as entered, with the fonts embedded.
TEST_P(ArtPrint, TheShippedLayoutsPrintTheCaptionsAndTheAmountsAsEntered) {
  TRegisteredShipped shipped({{"print designer", PrnDefShippedPrints}, {"vouchers", VoucherShippedPrints}});
  {
    DbTransaction tr(*conn);
    EXPECT_FALSE(UpdateRegisteredShippedPrints(*conn).isEmpty());
    tr.commit();
  }
  const int assets = mainAcc("11", "دارايي جاري", true);
  const int cash = leaf(assets, 1, "1101", "صندوق");
  const int capital = mainAcc("31", "سرمايه", false);
  const int a = art(1, 1, 1, "2024-03-01 00:00:00.000");
  line(a, 1024, cash, 1250000, QStringLiteral("واريز نقدي"));
  line(a, 2048, cash, 750000, QStringLiteral("واريز دوم"));
  line(a, 3072, capital, -2000000, QStringLiteral("آورده شركا"));
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  for (const bool kdm : {false, true}) {
    SCOPED_TRACE(kdm ? "KDM" : "ordinary");
    const int kind = AccDDId(kdm ? ArtKDMPrnTmplDDIdSlot : ArtPrnTmplDDIdSlot);
    app->GetSettings()->SetUserMDDef(kind, 0, true);
    ASSERT_LT(app->GetSettings()->GetMDDefNum(kind), 0) << "the built-in default, a shipped column set";
    TBaseArtPrnTmpl* t =
        kdm ? static_cast<TBaseArtPrnTmpl*>(TArtKDMPrnTmpl::Make(nullptr)) : TAccArtPrnTmpl::Make(nullptr);
    keep(t);
    t->SetPrintParams(SingleArtPrnRequest(0, 1, true, 0, FY2024, 1));
    if (kdm)
      static_cast<TArtKDMPrnTmpl*>(t)->LoadKDMOptions();
    t->BuildWhere();
    t->ApplyOrder();
    const QString pdf = printToPdf(t, kdm ? QStringLiteral("shipped-kdm.pdf") : QStringLiteral("shipped.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_FALSE(t->Report->ColumnSetDesc().isEmpty());
    const QString text = persian(pdfText(pdf));
    QStringList captions = {QStringLiteral("صفحه"),
                            QStringLiteral("جمع"),
                            t->HeaderDef()->FindField(QStringLiteral("art_Date"))->Desc,
                            t->LinesDef()->FindField(QStringLiteral("tr_Desc"))->Desc,
                            t->LinesDef()->FindField(QStringLiteral("tr_Deb"))->Desc,
                            t->LinesDef()->FindField(QStringLiteral("tr_Cre"))->Desc};
    for (const QString& s :
         captions + QStringList{QStringLiteral("صندوق"), QStringLiteral("واريز نقدي"), QStringLiteral("آورده شركا")})
      EXPECT_TRUE(text.contains(persian(s))) << s.toStdString() << "\n" << text.toStdString();
    // Each line's amounts as the voucher's own fields show them, with
    // thousands separators, and the totals of the sides.
    TClientDataSet* lines = linesOf(t);
    ASSERT_NE(lines, nullptr);
    QStringList amounts;
    for (lines->First(); !lines->Eof(); lines->Next())
      for (const char* f : {"tr_Deb", "tr_Cre"})
        if (lines->FieldByName(QLatin1String(f))->AsCurrency().raw() != 0)
          amounts << inGroups(lines->FieldByName(QLatin1String(f))->DisplayText());
    // The KDM rows group the lines by main account and side.
    ASSERT_GE(amounts.size(), 2);
    for (const QString& a : amounts)
      EXPECT_TRUE(text.contains(persian(a))) << a.toStdString() << "\n" << text.toStdString();
    EXPECT_GE(text.count(persian(amounts.last())), 3) << "the credit line and the totals of both sides";
    const QString digits = digitsOf(text);
    for (const char* amount : {"1250000", "750000", "2000000"})
      EXPECT_TRUE(digits.contains(QLatin1String(amount))) << amount;
    // The first page as an image, kept with the tests' screenshots.
    const QString shot = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) +
                         (kdm ? QStringLiteral("/shipped-kdm-page") : QStringLiteral("/shipped-voucher-page"));
    QDir().mkpath(QFileInfo(shot).path());
    cupsqueue::Tool("pdftoppm", {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                                 QStringLiteral("-singlefile"), pdf, shot});
    EXPECT_TRUE(QFileInfo::exists(shot + QStringLiteral(".png")));
    // The fonts are in the file.
    const QStringList fonts = cupsqueue::Tool("pdffonts", {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GT(fonts.size(), 2);
    for (int i = 2; i < fonts.size(); ++i)
      EXPECT_TRUE(fonts[i].contains(QLatin1String(" yes "))) << fonts[i].toStdString();
  }
  SetPrnPageAnalyzer({});
}

}  // namespace

VIVUR_ACC_ROADS(ArtPrint);
