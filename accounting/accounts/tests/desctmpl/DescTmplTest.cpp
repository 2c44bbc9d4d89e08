// Description templates without a server: placeholders and their values,
// the amount texts, the inventory manager's look-ups through its own
// dataset (answered from local tables), the sales manager's values from a
// document held in local datasets, and the template dialog.
#include "LocalLookUps.h"
#include "LocalProvider.h"

#include "accounting/accounts/ui/DescMngr.h"
#include "accounting/accounts/ui/ParamedDescDlg.h"
#include "accounting/accounts/ui/SalesDescMngr.h"
#include "client/AccHU.h"
#include "client/AmountArith.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPixmap>
#include <QTextCursor>

namespace {

// Description templates are expanded by managers whose look-ups are answered from tables in
// memory, and the resulting text is compared whole. A test sets keys or values on a manager, or
// fills a provider's header and lines, and then calls expand; the manager loads what a placeholder
// needs and keeps it until it is cleared. Asked records each query with its parameter, so a test
// can also tell how often the manager went to its dataset. The last two tests drive the dialogs
// that write such templates.
const QString kMatSQL = QStringLiteral(
    "mat_Code, mat_Name, mat_PartNum, mat_Desc, ut_Name, mat_BarCode from _Mats inner join _Units on mat_Unit = "
    "ut_Num where mat_Key = ?");
// These texts are the keys of the look-up tables, so they must equal the manager's own query text
// to the letter. A column added there has to be added here too, in the same place.
const QString kStockSQL = QStringLiteral("st_Code, st_Name from _Stocks where st_Key = ?");

class TTestInvMngr : public TBaseInvDescMngr {
 public:
  // The dataset is bound in the constructor's body because query_ does not exist yet while the
  // base class is being constructed.
  TTestInvMngr(TInvDescMode mode, TLocalLookUps& lookUps) : TBaseInvDescMngr(mode) { lookUps.Bind(query_); }
  TClientDataSet* GetQuery() override { return &query_; }
  void SetQueryText(const QString& text) override {
    query_.CommandText = text;
    // The one dataset serves every look-up in turn, so the parameters of the previous query are
    // removed before the next one binds its own.
    query_.Params().Clear();
  }

 private:
  TClientDataSet query_;
};

// This does for the sales manager what TTestInvMngr does for the inventory one. The provider is
// only passed on to the base class; it belongs to the test and must outlive the manager.
class TTestSalesMngr : public TSTDRDescMngr {
 public:
  TTestSalesMngr(TSDDataProvider* provider, TLocalLookUps& lookUps) : TSTDRDescMngr(provider) { lookUps.Bind(query_); }
  TClientDataSet* GetQuery() override { return &query_; }
  void SetQueryText(const QString& text) override {
    query_.CommandText = text;
    query_.Params().Clear();
  }

 private:
  TClientDataSet query_;
};

// The text is taken by value because Expand rewrites it in place. The manager itself keeps the
// values it loads, so the order of the expand calls within a test matters.
QString expand(TBaseDescMngr& m, QString text) {
  m.Expand(text);
  return text;
}

struct ThousandSeparator {
  // The old separator is saved by the member's initializer, which runs before the constructor's
  // body changes the global setting. The destructor puts it back, so other tests do not see the
  // change.
  QChar saved = FormatSettings().ThousandSeparator;
  explicit ThousandSeparator(QChar c) { FormatSettings().ThousandSeparator = c; }
  ~ThousandSeparator() { FormatSettings().ThousandSeparator = saved; }
};

}  // namespace

TEST(DescTemplates, PlaceholdersExpandToTheirValuesAndTheRestStays) {
  TLocalLookUps lookUps;
  lookUps.Tables[kMatSQL] = {
      {{"mat_Code", TFieldType::ftWideString},
       {"mat_Name", TFieldType::ftWideString},
       {"mat_PartNum", TFieldType::ftWideString},
       {"mat_Desc", TFieldType::ftWideString},
       {"ut_Name", TFieldType::ftWideString},
       {"mat_BarCode", TFieldType::ftWideString}},
      {{7,
        {QStringLiteral("0801"), u("ميخ"), QStringLiteral("P-1"), u("شرح ((5))"), u("عدد"), QStringLiteral("6260")}}}};
  TTestInvMngr m(TInvDescMode::Line, lookUps);
  m.MatKey = 7;
  // Id 13 is given by hand rather than loaded, so it needs no row in the tables; it comes out as
  // "2/5", with a slash as the decimal mark.
  m.FindValue(13)->SetValue(QVariant::fromValue(Currency::fromDouble(2.5)));
  // Ids may carry a leading zero, and an extra opening bracket stays in front of the value. Ids
  // that are not supported in line mode, and a placeholder that is not closed, are left as
  // written. A supported id without a value is different: it disappears and only the blanks round
  // it remain.
  const struct {
    const char* Template;
    QString Expected;
  } cases[] = {
      {"((8))", QStringLiteral("0801")},
      {"((08))", QStringLiteral("0801")},
      {"(((8))", QStringLiteral("(0801")},
      {"((123))", QStringLiteral("((123))")},
      {"((99))", QStringLiteral("((99))")},
      {"((35)) ((0))", QStringLiteral("((35)) ((0))")},
      {"((8)", QStringLiteral("((8)")},
      {"((8))((9))", QStringLiteral("0801") + u("ميخ")},
      {"((29)) x ((12))", QStringLiteral("6260 x ") + u("عدد")},
      // The value holds a placeholder of a supported id: inserted as it is.
      {"a ((11)) b", u("a شرح ((5)) b")},
      // No stock key: the value cannot be loaded; the blanks stay.
      {"a ((03)) b", QStringLiteral("a  b")},
      {"((13))", QStringLiteral("2/5")},
  };
  for (const auto& c : cases)
    EXPECT_EQ(expand(m, QString::fromUtf8(c.Template)), c.Expected) << c.Template;
  // One look-up gave every goods value, by its key as a parameter.
  EXPECT_EQ(lookUps.Asked, QStringList{kMatSQL + QStringLiteral("|7")});
  // An unloadable value is tried once until the values are cleared.
  m.StockKey = 4;
  // The stock key is set now, but the loop above already tried id 3 without one, and that failure
  // is remembered. The result stays empty until ClearValues.
  EXPECT_EQ(expand(m, QStringLiteral("((3))")), QString());
  m.ClearValues();
  EXPECT_EQ(m.MatKey, 0);
  EXPECT_EQ(m.StockKey, 0);
  // ClearValues has also set the key back to 0, so it must be given again, and the table must be
  // filled before the next expand. Ids 2 and 3 then come from the same stock row.
  m.StockKey = 4;
  lookUps.Tables[kStockSQL] = {{{"st_Code", TFieldType::ftInteger}, {"st_Name", TFieldType::ftWideString}},
                               {{4, {12, u("مركزي")}}}};
  EXPECT_EQ(expand(m, QStringLiteral("((02))-((03))")), QStringLiteral("12-") + u("مركزي"));
}

TEST(DescTemplates, AmountsReadWithSlashThousandsAndParentheses) {
  // The comma is fixed here so that the expected texts do not depend on the settings of the
  // machine.
  ThousandSeparator sep(QLatin1Char(','));
  const struct {
    double Amount;
    // A shifted amount is multiplied by 100 before it is written: 12.34 becomes 1,234 and 0.0001
    // becomes 0/01. Trailing zeros of the fraction are dropped, and a negative amount gets
    // brackets instead of a minus.
    bool Shift;
    const char* Expected;
  } cases[] = {
      {1234567, false, "1,234,567"},
      {12.5, false, "12/5"},
      {-5.25, false, "(5/25)"},
      {0.5, false, "0/5"},
      {0, false, "0"},
      {12.34, true, "1,234"},
      {0, true, "0"},
      {0.0001, true, "0/01"},
      {-1234.5, true, "(123,450)"},
      {123, false, "123"},
      {1000, false, "1,000"},
      {999999.9999, false, "999,999/9999"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TBaseDescMngr::FormatAmount(Currency::fromDouble(c.Amount), c.Shift), QString::fromLatin1(c.Expected))
        << c.Amount << (c.Shift ? " shifted" : "");
  // The second guard lies inside the first. They are destroyed in reverse order, so this one puts
  // the comma back and then sep restores the setting the test began with.
  ThousandSeparator other(QChar(0x066C));
  EXPECT_EQ(TBaseDescMngr::FormatAmount(Currency(1234567), false), QStringLiteral("1٬234٬567"));
}

TEST(DescTemplates, InventoryValuesReadByModeRemapAndReferenceLine) {
  TLocalLookUps lookUps;
  // Sheet mode: a sheet number of 0 shows its mark.
  TTestInvMngr sheet(TInvDescMode::Sheet, lookUps);
  // Id 10 does not belong to sheet mode, which is why its placeholder survives the expansion below
  // while 7 and 8 are replaced.
  EXPECT_FALSE(sheet.IsValueSupported(10));
  sheet.FindValue(7)->SetValue(0);
  sheet.FindValue(8)->SetValue(3);
  EXPECT_EQ(expand(sheet, QStringLiteral("((7))/((8)) ((10))")), QStringLiteral("<<0>>/3 ((10))"));
  // Without clearing, the 3 of id 8 would stay in the manager; after it only id 7 has a value, and
  // a number other than 0 is written plainly.
  sheet.ClearValues();
  sheet.FindValue(7)->SetValue(152);
  EXPECT_EQ(expand(sheet, QStringLiteral("((07))")), QStringLiteral("152"));

  // Line mode: the reference line in one query; 22 shows the voucher's
  // base number, 24 and 25 read shifted.
  const QString refSQL = QStringLiteral(
      "itr_TransKind, iart_Series, iart_Num, art_Date, art_Num, art_NumInDept, itr_ArtKey, itr_Amount, itr_Price, "
      "tr_Desc from _InvTranses inner join _Arts on itr_ArtKey = art_Key inner join _InvArts on itr_ArtKey = "
      "iart_ArtKey inner join _Transes on itr_TransKey = tr_Key where itr_Key = ?");
  // The fields stand in the order of the query's columns, and the row below is found by its key,
  // 31, which is the parameter the manager binds from RefLineKey.
  lookUps.Tables[refSQL] = {{{"itr_TransKind", TFieldType::ftInteger},
                             {"iart_Series", TFieldType::ftInteger},
                             {"iart_Num", TFieldType::ftInteger},
                             {"art_Date", TFieldType::ftDateTime},
                             {"art_Num", TFieldType::ftInteger},
                             {"art_NumInDept", TFieldType::ftInteger},
                             {"itr_ArtKey", TFieldType::ftInteger},
                             {"itr_Amount", TFieldType::ftCurrency},
                             {"itr_Price", TFieldType::ftCurrency},
                             {"tr_Desc", TFieldType::ftWideString}},
                            {{31,
                              {2, 1, 40, QVariant(), 17, 5, 900, QVariant::fromValue(Currency(3)),
                               QVariant::fromValue(Currency::fromDouble(-45.5)), u("خريد")}}}};
  TTestInvMngr line(TInvDescMode::Line, lookUps);
  line.RefLineKey = 31;
  // The price -45.5 is shifted to (4,550) for id 24. Id 25 is the price for one unit, 45.5 / 3 =
  // 15.1667, shifted to 1,516/67 and written without the sign. The empty place belongs to id 19,
  // as the row has no date.
  EXPECT_EQ(
      expand(line, QStringLiteral("((16))|((18))|((19))|((22))|((23))|((24))|((25))|((26))")),
      InvArtKindName(2, true) + QStringLiteral("|40||%1|3|(4,550)|1,516/67|").arg(ArtKeyToBaseNum(900)) + u("خريد"));
  // Eight placeholders cost a single query, because the first of them loads the whole reference
  // line.
  EXPECT_EQ(lookUps.Asked.size(), 1);
  // With the remap flag id 28 reads id 26; clearing drops the flag.
  line.FindValue(28)->SetValue(u("طرف"));
  // The flag wins over the value just set: id 28 shows the description from the reference line,
  // and the text given by hand stays hidden.
  line.RemapId28 = true;
  EXPECT_EQ(expand(line, QStringLiteral("((28))")), u("خريد"));
  line.ClearValues();
  EXPECT_FALSE(line.RemapId28);
  // ClearValues removed the value as well as the flag, so the same text is set again, and this
  // time it is the one that shows.
  line.FindValue(28)->SetValue(u("طرف"));
  line.FindValue(30)->SetValue(0);
  EXPECT_EQ(expand(line, QStringLiteral("((28)) ((30))")), u("طرف <<0>>"));
  EXPECT_EQ(TBaseInvDescMngr::GetValueCaption(TInvDescMode::Line, 8), u("كد كالا"));
  // An id that the mode does not have gives an empty caption, not an error.
  EXPECT_EQ(TBaseInvDescMngr::GetValueCaption(TInvDescMode::Sheet, 10), QString());
}

TEST(DescTemplates, TheTransDescRuleIsChosenByTheKindsBit) {
  TLocalLookUps lookUps;
  const QString sql = QStringLiteral(
      "itdr_TransDesc from _InvTransDescRules where (itdr_TransKinds & ?) <> 0 order by itdr_Code limit 1");
  // The local table does not work out the bit condition; it only compares the parameter with the
  // row's key. The rows are therefore stored under the mask itself: kind 5 asks with 1 << 5 = 32.
  lookUps.Tables[sql] = {{{"itdr_TransDesc", TFieldType::ftWideString}},
                         {{1 << 5, {u("رسيد ((08))")}}, {1 << 7, {QVariant()}}}};
  TTestInvMngr m(TInvDescMode::Line, lookUps);
  QString desc;
  EXPECT_TRUE(m.FindTransDescRule(5, desc));
  EXPECT_EQ(desc, u("رسيد ((08))"));
  desc.clear();
  EXPECT_FALSE(m.FindTransDescRule(6, desc));  // no rule
  EXPECT_FALSE(m.FindTransDescRule(7, desc));  // a rule without a template
  // A failed search leaves desc as it was. A rule whose template is null counts as not found, just
  // like a missing rule.
  EXPECT_EQ(desc, QString());
  EXPECT_EQ(lookUps.Asked,
            (QStringList{sql + QStringLiteral("|32"), sql + QStringLiteral("|64"), sql + QStringLiteral("|128")}));
}

TEST(DescTemplates, SalesContractValuesDependOnTheClassAndTheHeader) {
  const QString prSQL = QStringLiteral(
      "pr_Num, pr_Series, pr_Date, pr_PrepaymentPercent, pr_Desc, det_Code, det_Name from _Proformas left outer join "
      "_Dets on det_Key = pr_ContractDetKey where pr_Key = ?");
  const struct {
    const char* Name;
    int DocClass;
    // When the header has CRNum, id 6 reads 12 from it; otherwise it reads the contract's own
    // number, 44. Id 7 needs the contract in both cases, so the look-up count is 1 either way.
    bool HeaderHasCRNum;
    // A key of 0 means there is no contract: the three values are blank and nothing is asked. That
    // differs from a proforma or a contract, where the placeholders stay as written.
    int ContractKey;
    QString Expected;
    int LookUps;
  } cases[] = {
      {"proforma", sdcProforma, true, 3, QStringLiteral("((06))|((5))|((7))"), 0},
      {"contract", sdcContract, true, 3, QStringLiteral("((06))|((5))|((7))"), 0},
      {"invoice, the header's number", sdcInvoice, true, 3, u("12|قرارداد مرجع: |2"), 1},
      {"invoice, the contract's number", sdcInvoice, false, 3, u("44|قرارداد مرجع: |2"), 1},
      {"return without contract", sdcReturn, false, 0, QStringLiteral("||"), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TLocalLookUps lookUps;
    lookUps.Tables[prSQL] = {{{"pr_Num", TFieldType::ftInteger},
                              {"pr_Series", TFieldType::ftInteger},
                              {"pr_Date", TFieldType::ftDateTime},
                              {"pr_PrepaymentPercent", TFieldType::ftInteger},
                              {"pr_Desc", TFieldType::ftWideString},
                              {"det_Code", TFieldType::ftWideString},
                              {"det_Name", TFieldType::ftWideString}},
                             {{3, {44, 2, QVariant(), 10, u("قرارداد"), QStringLiteral("0501"), u("پروژه")}}}};
    TLocalProvider p;
    // The class must be set before the manager is made, because the constructor decides by it
    // which values to create.
    p.DocClass = c.DocClass;
    std::vector<TFieldValue> header = {{"Num", TFieldType::ftInteger, 5},
                                       {"Series", TFieldType::ftInteger, 1},
                                       {"Date", TFieldType::ftDateTime, QVariant()},
                                       {"ContractKey", TFieldType::ftInteger, c.ContractKey}};
    if (c.HeaderHasCRNum)
      header.push_back({"CRNum", TFieldType::ftInteger, 12});
    OpenWithRow(p.Header, header);
    OpenWithRow(p.Lines, {{"str_MatCode", TFieldType::ftWideString, QStringLiteral("M")}});
    TTestSalesMngr m(&p, lookUps);
    // The comparison relies on the order of the class constants: proforma and contract come first,
    // and the classes that can refer to a contract lie above them.
    EXPECT_EQ(m.HasContractValues(), c.DocClass > sdcContract);
    EXPECT_EQ(expand(m, QStringLiteral("((06))|((5))|((7))")), c.Expected);
    EXPECT_EQ(lookUps.Asked.size(), c.LookUps);
  }
}

TEST(DescTemplates, AHeaderFieldSetsOnlyItsOwnValueWithoutALookUp) {
  TLocalLookUps lookUps;
  TLocalProvider p;
  OpenWithRow(p.Header, {{"ContractKey", TFieldType::ftInteger, 3},
                         {"CRNum", TFieldType::ftInteger, 12},
                         {"SalesKindKey", TFieldType::ftInteger, 0},
                         {"SalesKindName", TFieldType::ftWideString, u("عمده")}});
  OpenWithRow(p.Lines, {{"str_MatCode", TFieldType::ftWideString, QStringLiteral("M")}});
  TTestSalesMngr m(&p, lookUps);
  // ContractKey is 3, so a look-up would be possible, but the number and the name of the sales
  // kind are both in the header. Id 13 is blank because SalesKindKey is 0, which leaves the
  // trailing space in the expected text.
  EXPECT_EQ(expand(m, QStringLiteral("((06)) ((14)) ((13))")), u("12 عمده "));
  EXPECT_TRUE(lookUps.Asked.isEmpty()) << lookUps.Asked.join(QLatin1Char('\n')).toStdString();
  // A supported id the manager made no value for reads as "ID" and its id:
  // the values were made while the document was a proforma.
  p.DocClass = sdcProforma;
  TTestSalesMngr proforma(&p, lookUps);
  // Whether an id is supported is judged by the class at the time of expanding, while the values
  // date from the construction. The change between the two is what brings out the "ID6" text.
  p.DocClass = sdcInvoice;
  EXPECT_EQ(expand(proforma, QStringLiteral("((06))")), QStringLiteral("ID6"));
}

TEST(DescTemplates, SalesValuesOfTheDocumentAndItsLines) {
  TLocalLookUps lookUps;
  TLocalProvider p;
  p.DocClass = sdcReturn;
  OpenWithRow(p.Header, {{"Num", TFieldType::ftInteger, 0},
                         {"Series", TFieldType::ftInteger, 3},
                         {"Date", TFieldType::ftDateTime, QVariant()},
                         {"OCSurnameFirm", TFieldType::ftWideString, u("حسن")},
                         {"CustName", TFieldType::ftWideString, u("مركز شرق")},
                         {"CustCode", TFieldType::ftWideString, QStringLiteral("0203")},
                         {"DebSide", TFieldType::ftInteger, 1},
                         {"SalesRepKey", TFieldType::ftInteger, 9},
                         {"SalesRepCode", TFieldType::ftWideString, QStringLiteral("0307")},
                         {"SalesRepName", TFieldType::ftWideString, u("نماينده")},
                         {"RefNum", TFieldType::ftInteger, 77}});
  OpenWithRow(p.Lines, {{"str_MatIsSrv", TFieldType::ftInteger, 2},
                        {"str_MatCode", TFieldType::ftWideString, QStringLiteral("A1")},
                        {"str_MatName", TFieldType::ftWideString, u("نصب")},
                        {"str_MatPartNum", TFieldType::ftWideString, QVariant()},
                        {"str_MatBarCode", TFieldType::ftWideString, QVariant()},
                        {"str_MatDesc", TFieldType::ftWideString, QVariant()},
                        {"str_PaymentMethodKey", TFieldType::ftInteger, 4},
                        {"str_PaymentMethodCode", TFieldType::ftInteger, 4},
                        {"str_PaymentMethodName", TFieldType::ftWideString, u("چك")},
                        {"str_PaymentMethodNonCash", TFieldType::ftBoolean, true},
                        {"str_UseMinorUnit", TFieldType::ftBoolean, false},
                        {"str_Amount", TFieldType::ftCurrency, QVariant::fromValue(Currency::fromDouble(1500.25))},
                        {"str_MinorAmount", TFieldType::ftCurrency, QVariant::fromValue(Currency(3))},
                        {"str_ServicerKey", TFieldType::ftInteger, 0}});
  // Only the fields that matter for the second line are given. It differs from the first in each
  // value the second template reads from a line: kind, code, payment method and unit.
  AddRow(p.Lines, {{"str_MatIsSrv", 1},
                   {"str_MatCode", QStringLiteral("B2")},
                   {"str_PaymentMethodKey", 5},
                   {"str_PaymentMethodCode", 5},
                   {"str_PaymentMethodNonCash", false},
                   {"str_UseMinorUnit", true},
                   {"str_MinorAmount", QVariant::fromValue(Currency(3))}});
  // The cursor must stand on the first line, because the line values are read from the current row
  // when the template is expanded.
  p.Lines.First();
  TTestSalesMngr m(&p, lookUps);
  // Num is 0 and shows its mark, while null fields such as the bar code give an empty place
  // between the bars. Id 43 follows str_UseMinorUnit: false here, so it reads str_Amount, 1500.25.
  const QString templ = QStringLiteral(
      "((1))|((2))|((4))|((22))|((26))((28))|((32))|((33))|((35))|((36))|((21))|"
      "((43))|((45))|((55))|((56))|((48))");
  // The occasional customer's name wins over the customer centre's; an id
  // the rule manager leaves to others stays as written.
  EXPECT_EQ(expand(m, templ), u("<<0>>|3|صورت حساب برگشت از فروش|حسن|نماينده فروش: نماينده|نماينده فروش|0307|خدمت|A1|"
                                "غيرنقدي (اعتباري)|1,500/25||77||((48))"));
  // The next line: its values are read again, the document's are kept.
  p.Header.Edit();
  // The series is changed to 8 behind the manager's back. The result below still says 3, which
  // proves that ResetLineValues keeps the values of the document.
  p.Header.FieldByName(QStringLiteral("Series"))->SetValue(8);
  p.Header.Post();
  p.Lines.Next();
  // The manager does not notice that the dataset has moved. Without this call the old line's
  // values would be written again; with it the next expand reads B2, and id 43 now takes the minor
  // amount, 3.
  m.ResetLineValues();
  EXPECT_EQ(expand(m, QStringLiteral("((2))|((35))|((36))|((19))|((21))|((43))")), u("3|كالا|B2|5|نقدي|3"));
  EXPECT_TRUE(lookUps.Asked.isEmpty()) << lookUps.Asked.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(TBaseSalesDescMngr::GetValueCaption(56), u("شماره پيگيري"));
  EXPECT_EQ(SalesADRKindCaption(6), u("پورسانت انجام دهنده خدمات"));
}

TEST(DescTemplates, TheCustomerNameFallsBackInItsOrder) {
  const QString abSQL = QStringLiteral(
      "ab_SurnameFirm from _Dets inner join _AddressBook on ab_Key = det_AddressBookKey where det_Key = ?");
  const QString icSQL = QStringLiteral("ic_Code, ic_Name from _InvCenters where ic_Key = ?");
  const struct {
    const char* Name;
    // The header gets only the fields listed in the case, so the manager must also manage when a
    // field does not exist at all, not just when it is empty.
    std::vector<TFieldValue> Header;
    QString Expected;
  } cases[] = {
      {"an empty occasional name, the header's address book name",
       {{"OCSurnameFirm", TFieldType::ftWideString, QString()},
        {"ab_SurnameFirm_Cust", TFieldType::ftWideString, u("شركت الف")},
        {"CustName", TFieldType::ftWideString, u("مركز")}},
       u("شركت الف")},
      {"the customer's detail by key", {{"CustDetKey", TFieldType::ftInteger, 6}}, u("دفتر")},
      {"the centre's name in the header", {{"CustName", TFieldType::ftWideString, u("مركز")}}, u("مركز")},
      {"the centre's name by key", {{"CustKey", TFieldType::ftInteger, 2}}, u("غرب")},
      {"nothing", {{"CustKey", TFieldType::ftInteger, 0}}, QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TLocalLookUps lookUps;
    // Both tables are filled for every case, so the header alone decides which source is used. In
    // the first case the empty occasional name is passed over, and the address book name wins over
    // the centre's name.
    lookUps.Tables[abSQL] = {{{"ab_SurnameFirm", TFieldType::ftWideString}}, {{6, {u("دفتر")}}}};
    lookUps.Tables[icSQL] = {{{"ic_Code", TFieldType::ftWideString}, {"ic_Name", TFieldType::ftWideString}},
                             {{2, {QStringLiteral("02"), u("غرب")}}}};
    TLocalProvider p;
    OpenWithRow(p.Header, c.Header);
    OpenWithRow(p.Lines, {{"str_MatCode", TFieldType::ftWideString, QStringLiteral("M")}});
    TTestSalesMngr m(&p, lookUps);
    EXPECT_EQ(expand(m, QStringLiteral("((22))")), c.Expected);
  }
}

TEST(DescTemplates, TheDialogOffersTheCodesAndInsertsAtTheCaret) {
  QString desc = QStringLiteral("AB");
  ModalSteps steps;
  // The step is queued before Execute and runs while the dialog is open. An ASSERT that fails in
  // it leaves only this function, not the whole test.
  steps.Then([](TCustomForm* f) {
    auto* d = dynamic_cast<TInvDescGenDlg*>(f);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetText(), u("تنظيم شرح"));
    // The line mode's order: the sheet's ids first, then the groups.
    TTreeView* tree = d->trv_Descs;
    QStringList top;
    for (TTreeNode* n = tree->Items()->GetFirstNode(); n; n = n->GetNextSibling())
      top << n->Text();
    ASSERT_EQ(top.size(), 23);
    // A caption ends in its code with two digits, which is also how the code is inserted. The two
    // groups at the end carry a bare name and hold their ids as children.
    EXPECT_EQ(top[0], u("شماره برگه - 30"));
    EXPECT_EQ(top[3], u("نوع رخداد - 01"));
    EXPECT_EQ(top[10], u("كد كالا - 08"));
    EXPECT_EQ(top[13], u("كد ميلهاي كالا - 29"));
    EXPECT_EQ(top[21], u("مرجع"));
    EXPECT_EQ(top[22], u("تاثيرات"));
    EXPECT_EQ(tree->Items()->GetFirstNode()->GetNextSibling()->Parent(), nullptr);
    TTreeNode* refs = tree->Items()->GetFirstNode();
    while (refs->Text() != u("مرجع"))
      refs = refs->GetNextSibling();
    // The eleven children begin with id 16 and end with id 26, the one picked by Item(10) further
    // down.
    EXPECT_EQ(refs->Count(), 11);
    EXPECT_EQ(refs->Item(0)->Text(), u("نوع رخداد مرجع - 16"));
    // The copy button puts the code over the selection.
    QTextCursor cursor = d->mem_Desc->textCursor();
    // Positions 1 to 2 select the "B" of "AB", so the inserted code takes its place and leaves
    // "A((01))".
    cursor.setPosition(1);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    d->mem_Desc->setTextCursor(cursor);
    // Three steps on from the first node is the entry with index 3 checked above, id 01.
    tree->SetSelected(tree->Items()->GetFirstNode()->GetNextSibling()->GetNextSibling()->GetNextSibling());
    d->btn_Copy->Click();
    EXPECT_EQ(d->GetDescText(), QStringLiteral("A((01))"));
    // A group inserts nothing; Enter on the tree inserts instead of closing.
    tree->SetSelected(refs);
    d->btn_Copy->Click();
    tree->SetSelected(refs->Item(10));
    tree->SetFocus();
    // The focus change has to be handled first: while the tree has the focus the Ok button gives
    // up being the default, so that Enter reaches the tree.
    ProcessMessages();
    EXPECT_FALSE(d->btn_Ok->Default());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(tree, &enter);
    ProcessMessages();
    // Nothing stands between the two codes, which also shows that the copy with the group selected
    // added no text. The second code went in at the caret, right behind the first.
    EXPECT_EQ(d->GetDescText(), QStringLiteral("A((01))((26))"));
    // The dialog is still open after Enter, and the Ok button is the default again, so another
    // Enter could close it.
    EXPECT_EQ(d->ModalResult(), mrNone);
    EXPECT_TRUE(d->btn_Ok->Default());
    // For the record: the dialog as the user sees it.
    const QString dir = QDir::temp().filePath(QStringLiteral("vivur-screens"));
    QDir().mkpath(dir);
    const QPixmap shot = d->grab();
    EXPECT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QDir(dir).filePath(QStringLiteral("desc-template-dialog.png"))));
    // This click ends the modal loop; only then does Execute return true and hand the text back in
    // desc.
    d->btn_Ok->Click();
  });
  EXPECT_TRUE(TInvDescGenDlg::Execute(TInvDescMode::Line, desc));
  EXPECT_EQ(desc, QStringLiteral("A((01))((26))"));
}

TEST(DescTemplates, TheOneLineDialogEditsItsOwnLine) {
  auto* d = Create<TParamedDescEdtDlg>(nullptr);
  // The dialog is created without an owner, so nothing else would free it. The guard does so at
  // the end of the test, whichever way it is left.
  struct Free {
    TParamedDescEdtDlg* d;
    ~Free() { d->Free(); }
  } free{d};
  EXPECT_EQ(d->GetText(), u("تعيين شرح"));
  EXPECT_EQ(d->lbl_ResultDesc->Caption(), u("شرح: "));
  d->SetDescText(QStringLiteral("xy"));
  // The caret stands between "x" and "y" with nothing selected, so InsertCode only adds. The code
  // goes in as given, without being filled up to two digits.
  d->edt_ResultDesc->SetSelStart(1);
  d->InsertCode(QStringLiteral("((5))"));
  EXPECT_EQ(d->GetResult(), QStringLiteral("x((5))y"));
}
