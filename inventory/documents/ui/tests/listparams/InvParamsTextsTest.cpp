// What the sheet, line, request and temporary-receipt parameters write
// besides their rows: the print variables they declare and the captions
// they read back, under a Persian and an English locale (the captions are
// the system's own, whatever the locale), the range captions in their
// forms, and the conditions of the edge cases whose rows no fixture shows.
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/SolarDate.h"
#include "inventory/base/ui/InvArtsParams.h"
#include "inventory/base/ui/InvPreArtsParams.h"
#include "inventory/base/ui/InvQrtArtsParams.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/tests/InvSheetServedFixture.h"
#include "inventory/documents/ui/tests/sheetdefs/SheetDefModules.h"
#include "platform/rtl/FormatSettings.h"

#include <QLocale>

#include <map>

namespace {

// Compares the texts that the parameter objects produce, namely print variables, captions and
// conditions, with texts written out in the tests. For captions a test fills the fields, calls
// BuildCaptions and only then asks GetPrintVarValue, and it builds again after changing a field.
// Declarations are gathered by iptDeclared into a map by id. Conditions come from BuildWhere,
// GetMergedKindsCond and AddJoins and are checked as strings, without reading a list.
// IptScopedLocale changes settings of the whole process for the length of a block, so it has to go
// out of scope before other code relies on them.
QString iptText(const char* s) { return QString::fromUtf8(s); }

// Both old values are copied in the initializer list, before the constructor's body overwrites
// them, and the destructor puts them back on any way out of the block, a failed assertion
// included.
class IptScopedLocale {
 public:
  IptScopedLocale(QLocale::Language lang, QLocale::Territory territory, const char* shortDate, QChar sep)
      : settings_(FormatSettings()), locale_(QLocale()) {
    QLocale::setDefault(QLocale(lang, territory));
    FormatSettings().ShortDateFormat = QString::fromLatin1(shortDate);
    FormatSettings().DateSeparator = sep;
  }
  ~IptScopedLocale() {
    FormatSettings() = settings_;
    QLocale::setDefault(locale_);
  }

 private:
  TFormatSettings settings_;
  QLocale locale_;
};

// The variables a parameter object declares, by id: caption, type, usage.
std::map<int, QString> iptDeclared(const std::function<void(TDataDef*)>& declare) {
  // The definition is only a vessel for the declarations. Each one is flattened to
  // "caption|type|usage", which lets a test compare it as one string. Two declarations with the
  // same ContentId would leave a single entry, so the tests also check the size of the map.
  TDataDef* dd = Create<TDataDef>(nullptr);
  declare(dd);
  std::map<int, QString> out;
  for (int i = 0; i < dd->VirtualFields()->Count(); ++i) {
    const TVirtualField* f = dd->VirtualFields()->GetItem(i);
    out[f->ContentId] = QStringLiteral("%1|%2|%3").arg(f->Desc).arg(int(f->DataType())).arg(int(f->UsageCtrl));
  }
  // f points into dd, so dd is freed only after the texts have been copied out.
  dd->Free();
  return out;
}

class InvParamsTexts : public InvSheetServedTest {
 protected:
  static void SetUpTestSuite() { MakeSheetDefModules(); }
  void SetUp() override {
    InvSheetServedTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // Caption 306 is expected to name this warehouse, so the name "central" here and the one in
    // the wanted text belong together.
    stock = insertKey("insert into _Stocks (st_Code, st_Name) values (12, 'central') returning st_Key");
    // The warehouses' cache of the process holds an earlier test's.
    RequireStocksDD().RefreshStocksCache();
    y1 = app->SysInf().GetFiscalYearStartOf(EncodeDate(2023, 6, 1));
    y2 = app->SysInf().NextFiscalYearStart(y1);
  }
  // The wanted captions get their dates from this same conversion, so those checks pin the wording
  // and the choice of the date, not the digits of the solar calendar.
  static QString solar(TDateTime d) { return SolarDateToStr(DateTimeToSolar(d)); }
  int stock = 0;
  TDateTime y1 = 0, y2 = 0;
};

TEST_P(InvParamsTexts, TheLineParametersDeclareAndReadBackTheirVariables) {
  const QString text = QString::number(int(dftWideString)), date = QString::number(int(dftDateTime)),
                free = QString::number(int(ducFree));
  const std::map<int, QString> declared = iptDeclared([](TDataDef* dd) { TInvTransParams().DeclarePrintVars(dd); });
  // The ids 135 and 136 are declared as dates and the others as text. A new print variable needs
  // its entry here, or the check of the sizes stops the test.
  const std::map<int, const char*> captions = {
      {300, "سال مالي اخذ گزارش"},       {301, "محدوده تاريخ گزارش"},     {135, "تاريخ شروع محدوده گزارش"},
      {136, "تاريخ خاتمه محدوده گزارش"}, {302, "محدوده شماره سند"},       {303, "محدوده شماره/سري برگهها"},
      {304, "وضعيت اسناد گزارش"},        {305, "بخش (شعبه) اسناد گزارش"}, {306, "انبار گزارش"},
      {307, "وضعيت واحد سنجش مقدار"}};
  ASSERT_EQ(declared.size(), captions.size());
  for (const auto& [id, caption] : captions)
    EXPECT_EQ(declared.at(id),
              QStringLiteral("%1|%2|%3").arg(iptText(caption), id == 135 || id == 136 ? date : text, free))
        << id;

  const int box = insertKey("insert into _Units (ut_Code, ut_Name) values (6, 'box') returning ut_Num");
  // The box was inserted after the session had started, so its units are read again before caption
  // 307 has to give the unit's name.
  app->RefreshUnits();
  struct Locale {
    const char* name;
    QLocale::Language lang;
    QLocale::Territory territory;
    const char* shortDate;
    char sep;
  } locales[] = {{"Persian", QLocale::Persian, QLocale::Iran, "yyyy/mm/dd", '/'},
                 {"English", QLocale::English, QLocale::UnitedStates, "m/d/yyyy", '-'}};
  for (const Locale& l : locales) {
    SCOPED_TRACE(l.name);
    // Made anew in each pass and undone at its end, so the English pass does not start from the
    // Persian settings.
    IptScopedLocale scope(l.lang, l.territory, l.shortDate, QLatin1Char(l.sep));
    TInvTransParams p;
    p.SingleFY = true;
    p.FYDate = y1;
    p.StDate = y1 + 10;
    // An end date of 0 leaves the range open: caption 301 then says "to the end" in words, and the
    // date variable 136 comes back as an empty QVariant.
    p.EndDate = 0;
    p.StArtNum = 3;
    p.EndArtNum = 9;
    p.StSeriesNum = QStringLiteral("1/2");
    p.EndSeriesNum = QStringLiteral("1/5");
    // Two states are chosen at once, and caption 304 joins their names with a plus sign.
    p.ArtStates = 3;
    p.AllDepts = false;
    p.Dept = 1;
    p.AllStocks = false;
    p.Stock = stock;
    p.SingleUnit = true;
    p.Unit = box;
    p.BuildCaptions(false);
    const std::map<int, QVariant> want = {
        {300, iptText("برگههاي سال مالي ") + app->SysInf().GetYearText(y1)},
        {301, iptText("از %1 تا انتها").arg(solar(y1 + 10))},
        {135, double(y1 + 10)},
        {136, QVariant()},
        {302, iptText("از 3 تا 9")},
        {303, iptText("از 1/2 تا 1/5")},
        {304, iptText("پيش نويس + عملياتي")},
        {305, iptText("برگههاي بخش \"one\"")},
        {306, iptText("عمليات انبار \"central\"")},
        {307, iptText("فقط عمليات قابل تبديل به واحد \"box\" بازنمايي شدهاند")},
    };
    for (const auto& [id, value] : want) {
      // Starts from a marker text because the wanted value of 136 is an empty QVariant. Had got
      // started empty, an id that GetPrintVarValue leaves alone would pass unnoticed.
      QVariant got = QStringLiteral("unset");
      p.GetPrintVarValue(id, got);
      EXPECT_EQ(got, value) << id;
    }
    // With the period before the range: its start, else the year's.
    p.PrePeriodStDate = y1 + 2;
    // With the start of the range taken away, both the caption and the variable 135 have to fall
    // back on the start of the period before, y1 + 2.
    p.StDate = 0;
    p.BuildCaptions(true);
    QVariant range, start;
    p.GetPrintVarValue(301, range);
    p.GetPrintVarValue(135, start);
    EXPECT_EQ(range.toString(), iptText("از ابتدا تا انتها (پيش از دوره، از %1)").arg(solar(y1 + 2)));
    EXPECT_EQ(start, QVariant(double(y1 + 2)));
    // Now neither start is given, and the caption takes y1 from FYDate.
    p.PrePeriodStDate = 0;
    p.BuildCaptions(true);
    p.GetPrintVarValue(301, range);
    EXPECT_EQ(range.toString(), iptText("از ابتدا تا انتها (پيش از دوره، از %1)").arg(solar(y1)));
  }
}

// The range caption in its four forms, the open end followed by the
// latest inventory voucher date.
TEST_P(InvParamsTexts, TheSheetRangeCaptionInItsFourForms) {
  const int kind =
      insertKey("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (900, 'issue', 1) returning iak_Key");
  const int center =
      insertKey("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('3', 3, 'shop') returning ic_Key");
  // The time of day must not show: the open end of the first year is written as y1 + 40. The sheet
  // at y2 + 7 is later, so the captions over several years end with that date instead.
  insertSheet({kind, y1 + 40 + 0.9, 1, stock, center, 1, 1, 1, 1, 0});
  insertSheet({kind, y2 + 7, 1, stock, center, 1, 2, 2, 2, 0});
  // A right-to-left mark stands before each date in these captions. It is invisible when printed,
  // but a wanted text without it would not compare equal.
  const QString rlm = QString(QChar(0x200F));
  auto d = [&](TDateTime t) { return rlm + solar(t); };
  const QString year = app->SysInf().GetYearText(y1);
  const QString sysStart = d(app->SysInf().StartDate);
  struct Case {
    const char* name;
    bool single, pre;
    QString want;
  } cases[] = {
      {"one year", true, false, iptText("عمليات سال مالي %1 از %2 تا انتها (%3)").arg(year, d(y1 + 5), d(y1 + 40))},
      {"one year, with the period before", true, true,
       iptText("عمليات سال مالي %1 از %2 - محدوده گزارش از %3 تا انتها (%4)")
           .arg(year, d(y1 + 1), d(y1 + 5), d(y1 + 40))},
      {"several years", false, false, iptText("برگههاي چند سال مالي از %1 تا انتها (%2)").arg(d(y1 + 5), d(y2 + 7))},
      {"several years, with the period before", false, true,
       iptText("برگههاي چند سال مالي از %1 - محدوده گزارش از %2 تا انتها (%3)").arg(d(y1 + 1), d(y1 + 5), d(y2 + 7))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TInvArtsParams p;
    p.AllDepts = true;
    p.SingleFY = c.single;
    p.FYDate = y1;
    p.StDate = y1 + 5;
    // Set in each case, also where pre is false. Those captions must leave y1 + 1 out, which shows
    // that the argument decides and not the field.
    p.PrePeriodStDate = y1 + 1;
    EXPECT_EQ(p.RangeCaption(c.pre), c.want);
  }
  // The reverse situation: no start is set, so the caption falls back on the system's StartDate,
  // while the given end y2 appears without a latest voucher date in brackets.
  TInvArtsParams open;
  open.AllDepts = true;
  open.SingleFY = false;
  open.EndDate = y2;
  EXPECT_EQ(open.RangeCaption(false), iptText("برگههاي چند سال مالي از ابتدا (%1) تا %2").arg(sysStart, d(y2)));
}

TEST_P(InvParamsTexts, TheRequestAndTemporaryReceiptCaptions) {
  TInvPreTransParams p;
  // Two states are joined with a plus sign; the two flags on the next line add one bracket to
  // them, with its parts separated by a comma.
  p.States = 3;
  p.HasRemain = p.NotInvoiced = true;
  p.AllDepts = true;
  p.BuildCaptions(false);
  QVariant states;
  p.GetPrintVarValue(304, states);
  EXPECT_EQ(states.toString(), iptText("جاري + خاتمه يافته (فقط رخدادهاي درخواست داراي مانده، فاكتور نشده)"));
  const std::map<int, QString> request = iptDeclared([](TDataDef* dd) { TInvPreTransParams().DeclarePrintVars(dd); });
  EXPECT_EQ(request.size(), 9u);
  // The ids have no common meaning over the classes. The department is 306 here, 304 for the
  // temporary receipts and 305 for the inventory lines, so an id must be read with the class that
  // declared it. The bar that ends the prefix makes sure that the whole caption is compared; type
  // and usage are left open.
  EXPECT_TRUE(request.at(306).startsWith(iptText("بخش (شعبه) برگههاي درخواست|")));
  EXPECT_TRUE(request.at(305).startsWith(iptText("وضعيت واحد سنجش مقدار|")));

  TInvQrtTransParams q;
  // 6 is 2 + 4, two states out of the set, and the caption names just those two.
  q.States = 6;
  q.AllDepts = false;
  q.Dept = 2;
  // With neither a single year nor a start date set, the variable 135 falls back on the system's
  // StartDate.
  q.SingleFY = false;
  q.BuildCaptions();
  QVariant qstates, dept, start;
  q.GetPrintVarValue(305, qstates);
  q.GetPrintVarValue(304, dept);
  q.GetPrintVarValue(135, start);
  EXPECT_EQ(qstates.toString(), iptText("تایید شده + رد شده"));
  EXPECT_EQ(dept.toString(), iptText("برگههاي بخش \"two\""));
  EXPECT_EQ(start, QVariant(double(app->SysInf().StartDate)));
  const std::map<int, QString> qrt = iptDeclared([](TDataDef* dd) { TInvQrtTransParams().DeclarePrintVars(dd); });
  EXPECT_EQ(qrt.size(), 9u);
  EXPECT_TRUE(qrt.at(304).startsWith(iptText("بخش (شعبه) برگههاي رسيد موقت|")));
}

// Conditions of the edge cases, as texts.
TEST_P(InvParamsTexts, TheConditionsOfTheEdgeCases) {
  {
    TInvArtsParams p;
    p.StDate = 0;
    p.StArtNum = 0;
    QString where = QStringLiteral("x = 1");
    // Without a start date there is no period before the range. BuildWhere says so by returning
    // false and must leave the caller's text as it was, which the preset "x = 1" shows.
    EXPECT_FALSE(p.BuildWhere(where, iapPrePeriod));
    EXPECT_EQ(where, QStringLiteral("x = 1"));
    TInvTransParams lines;
    lines.StDate = 0;
    EXPECT_FALSE(lines.BuildWhere(where, iapPrePeriod));
    EXPECT_EQ(where, QStringLiteral("x = 1"));
  }
  // Each row gives the switches and the exact text they must yield. No switch yields an empty
  // text, and the returns yield two bracketed parts joined by "or", so a caller that negates the
  // text has to put brackets round the whole.
  struct Merge {
    bool rets, amounts, prices, severalYears;
    const char* cond;
  } merges[] = {
      {false, false, false, false, ""},
      {true, false, false, false, "(itr_TransKind between 12 and 23) or (itr_TransKind in (48))"},
      {false, true, false, false, "(itr_TransKind in (49, 50, 51))"},
      {false, false, true, false, "(itr_TransKind in (40, 42, 43, 41))"},
      // Opening price corrections stay apart across years.
      {false, false, true, true, "(itr_TransKind in (40, 42, 43))"},
  };
  for (const Merge& m : merges) {
    TInvTransParams p;
    p.MergeRets = m.rets;
    p.MergeAdjAmounts = m.amounts;
    p.MergeAdjPrices = m.prices;
    // The last two rows differ only in this field. In a single year the price kinds include 41;
    // over several years, with ProcessOpenning on, 41 drops out and stays a line of its own.
    p.SingleFY = !m.severalYears;
    p.ProcessOpenning = true;
    EXPECT_EQ(p.GetMergedKindsCond(), QString::fromLatin1(m.cond));
  }
  {
    // Costs absorbed by issues only: no receipt kind is left.
    TInvTransParams p;
    p.AllDepts = true;
    p.SingleFY = false;
    p.ProcessOpenning = false;
    p.EstPriceCtrl = 15;
    p.MergeRets = p.MergeAdjAmounts = p.MergeAdjPrices = false;
    p.CostAbsorbCtrl = 3;
    // Both chosen kinds are taken out of the mask, which leaves 0. A bit test against 0 matches no
    // line, so an emptied choice lists nothing; leaving the test out would list all kinds instead.
    p.TransKinds = (uint64_t(1) << 6) | (uint64_t(1) << 7);
    QString where;
    ASSERT_TRUE(p.BuildWhere(where, iapRange));
    EXPECT_TRUE(where.contains(QStringLiteral("IsNull(SumACIPrice, 0) = 0"))) << where.toStdString();
    EXPECT_TRUE(where.contains(QStringLiteral("& cast(0 as bigint) <> 0"))) << where.toStdString();
  }
  {
    TInvPreArtsParams p;
    p.AllDepts = true;
    p.SingleFY = false;
    p.HideClosedArts = false;
    p.FactoredCtrl = 0;
    QString where;
    p.BuildWhere(where, false);
    // Parameters that restrict nothing must leave the text empty, without stray brackets. The same
    // string then serves the next call, which adds its single condition.
    EXPECT_EQ(where, QString());
    p.StockCtrl = 2;
    p.BuildWhere(where, false);
    EXPECT_EQ(where, QStringLiteral("((ipart_StockKey is null))"));
    TInvPreTransParams lines;
    lines.AllDepts = true;
    lines.SingleFY = false;
    // A full set of states or kinds counts as no restriction, so none of these fields may leave a
    // trace in the text.
    lines.States = InvPreAllStates;
    lines.ConfirmedCtrl = lines.ReservedCtrl = 3;
    lines.HasRemain = lines.NotInvoiced = false;
    lines.TransKinds = InvPreAllTransKinds;
    where.clear();
    lines.BuildWhere(where, false);
    EXPECT_EQ(where, QString());
  }
  {
    TInvQrtTransParams q;
    q.AllDepts = true;
    q.SingleFY = false;
    q.States = InvQrtAllStates;
    q.ReturnedCtrl = q.MovedCtrl = 3;
    // 0 and 3 must both mean that RctCtrl restricts nothing. The text is declared inside the loop,
    // so the second pass starts empty again.
    for (int rct : {0, 3}) {
      q.RctCtrl = rct;
      QString where;
      q.BuildWhere(where);
      EXPECT_EQ(where, QString()) << rct;
    }
  }
  // Not factored: _NFCSQ stays out, its text still names the kinds of a
  // not-invoiced sheet; a customer is judged only while ACICM is off.
  TDataSetDef* def = Create<TDataSetDef>(nullptr);
  // The new definition has no joins, so the table is added by hand under the name _NFCSQ for
  // AddJoins to fill in. nf stays usable until def is freed at the end.
  TDSDJoinTable* nf = def->JoinTables()->Add();
  nf->TableName = QStringLiteral("_NFCSQ");
  TInvArtsParams p;
  p.FactoredCtrl = 0;
  p.FactoredCustomer = 7;
  p.AddJoins(def, false);
  EXPECT_FALSE(nf->AlwaysJoint);
  EXPECT_TRUE(nf->TableSQL.contains(QStringLiteral("itr_TransKind in (6, 18, 30)"))) << nf->TableSQL.toStdString();
  EXPECT_TRUE(nf->TableSQL.contains(QStringLiteral("itr_InvCenterKey = 7"))) << nf->TableSQL.toStdString();
  p.FactoredCtrl = 2;
  // This switch sits in the application's SysInf and not in p, so it is put back to false right
  // after the call, before the checks. The first half of the test needs it off: only then does the
  // customer 7 enter the table's text.
  app->SysInf().AllowCustICMismatch = true;
  // A second call on the same definition replaces the table's text, so the customer's condition
  // from the first call must be gone.
  p.AddJoins(def, false);
  app->SysInf().AllowCustICMismatch = false;
  EXPECT_TRUE(nf->AlwaysJoint);
  EXPECT_FALSE(nf->TableSQL.contains(QStringLiteral("itr_InvCenterKey"))) << nf->TableSQL.toStdString();
  def->Free();
}

// Gives the suite its parameter values; without them the TEST_P bodies above would not run.
VIVUR_ACC_ROADS(InvParamsTexts);

}  // namespace
