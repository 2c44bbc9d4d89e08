// The instrument list's parameters on both backends: the remainder call,
// the conditions and the order they write, run by the server's translation
// against instruments and voucher lines written for the purpose, whatever
// date format and decimal separator the client's locale has.
#include "../ReceiptsFixture.h"

#include "platform/rtl/FormatSettings.h"
#include "server/TransesBySW.h"
#include "treasury/receipts/ui/CFCDocsDD_DM.h"
#include "treasury/receipts/ui/CFCDocsParams.h"

#include <map>

namespace {

// The locale of a Persian desktop: its own decimal separator and a day
// first date format; put back afterwards.
struct TPersianLocale {
  TFormatSettings saved = FormatSettings();
  TPersianLocale() {
    FormatSettings().DecimalSeparator = QChar(0x066B);
    FormatSettings().ShortDateFormat = QStringLiteral("dd/mm/yyyy");
  }
  ~TPersianLocale() { FormatSettings() = saved; }
};

}  // namespace

class InstrumentListParams : public ReceiptsTest {
 protected:
  void SetUp() override {
    ReceiptsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RequireCFCDocsDD();
    acc = account({{"acc_num", 1}, {"acc_name", "a"}});
  }
  int doc(int type, int kind, int num, qint64 amount = 100) {
    conn->execute(QStringLiteral("insert into _CFCDocs (cfcd_Type, cfcd_Kind, cfcd_Num, cfcd_Date, cfcd_Amount) "
                                 "values (?, ?, ?, ?, ?)"),
                  {DbValue(type), DbValue(kind), DbValue(num), DbValue::fromDateTime(EncodeDate(2024, 3, num)),
                   DbValue(Currency::fromRaw(amount))});
    return number(QStringLiteral("select max(cfcd_Key) from _CFCDocs"));
  }
  void line(TDateTime date, int docKey, int rel, qint64 deb, qint64 cre, int kind = 0) {
    ++vouchers;
    conn->execute(
        QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_Kind, art_OwnerSW) "
                       "values (?, ?, ?, 1, ?, 1)"),
        {DbValue(vouchers), DbValue(vouchers), DbValue::fromDateTime(date), DbValue(kind)});
    const int art = number(QStringLiteral("select max(art_Key) from _Arts"));
    conn->execute(
        QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_OwnerSW, tr_Order, tr_Deb, tr_Cre, "
                       "tr_DueDate, tr_CFCDocKey, tr_CFCDocRel) values (?, ?, 1, 1, ?, ?, ?, ?, ?)"),
        {DbValue(art), DbValue(acc), DbValue(Currency::fromRaw(deb * 10000)), DbValue(Currency::fromRaw(cre * 10000)),
         rel == 2 ? DbValue::fromDateTime(date) : DbValue(), DbValue(docKey), DbValue(rel)});
  }
  // The numbers and states of the instruments the parameters list, as
  // the list's statement reads them on the server.
  std::map<int, int> listed(const TCFCDocsParams& p) {
    QString where;
    p.BuildWhere(RequireCFCDocsDD().dsd_CFCDocs, false, where);
    const QString sql =
        QStringLiteral(
            "select cfcd_Num, (case when cfcd_Void = 1 then 3 when cfcdr_Rem <> 0 then 1 when cfcdr_Rem = 0 then 2 "
            "else 0 end) as st from _CFCDocs left outer join _CFCChequeBooks on cfcd_ChequeBookKey = cfccb_Key left "
            "outer join _OpCenters on cfccb_CenterKey = op_Key left outer join %1 on cfcd_Key = cfcdr_Key left outer "
            "join _Dets cfcdd on cfcd_DetKey = cfcdd.det_Key%2")
            .arg(p.RemainderSource(), where.isEmpty() ? QString() : QStringLiteral(" where ") + where);
    std::map<int, int> out;
    auto cur = conn->query(conn->dialect().translate(sql, {}, TransesBySWFunctions(*conn)));
    while (cur->next())
      out[cur->value(0).toInt()] = cur->value(1).toInt();
    return out;
  }
  std::unique_ptr<TCFCDocsParams> params() {
    auto p = std::make_unique<TCFCDocsParams>(RequireCFCDocsDD().dd_CFCDocs);
    p->States = CFCAllStates;
    p->AllDepts = true;
    p->FYStDate = EncodeDate(2024, 1, 1);
    p->FYEndDate = EncodeDate(2024, 12, 31);
    return p;
  }
  int acc = 0, vouchers = 0;
};

// New, held, out and voided as the list reads them; this year's window
// counts this year's lines only, and opening vouchers only in it.
TEST_P(InstrumentListParams, TheStatesFollowTheLinesOfTheWindow) {
  TPersianLocale persian;
  doc(0, 1, 1);                      // no line: new
  const int cash = doc(2, 1, 2);     // cash events only: out
  const int voided = doc(0, 1, 3);   // voided
  const int carried = doc(0, 1, 4);  // received last year, deposited this year
  const int opened = doc(0, 1, 5);   // an opening voucher in the window, one after it
  line(EncodeDate(2024, 2, 1), cash, 1, 100, 0);
  conn->execute(QStringLiteral("update _CFCDocs set cfcd_Void = 1 where cfcd_Key = ?"), {DbValue(voided)});
  line(EncodeDate(2023, 11, 1), carried, 2, 100, 0);
  line(EncodeDate(2024, 2, 1), carried, 2, 0, 100);
  line(EncodeDate(2024, 1, 1), opened, 2, 70, 0, 1);
  line(EncodeDate(2025, 1, 1), opened, 2, 0, 70, 1);
  auto p = params();
  p->AllFYs = false;
  EXPECT_EQ(listed(*p), (std::map<int, int>{{1, 0}, {2, 2}, {3, 3}, {4, 1}, {5, 1}}));
  // Every year: the receipt and its deposit cancel out; the opening
  // vouchers count in the system's first year only.
  p->AllFYs = true;
  EXPECT_EQ(listed(*p)[4], 2);
  // The states chosen, each alone.
  const struct {
    int states;
    std::map<int, int> want;
  } cases[] = {
      {1 << CFCStateNew, {{1, 0}}},
      {1 << CFCStateOut, {{2, 2}, {4, 2}}},
      {1 << CFCStateVoid, {{3, 3}}},
  };
  for (const auto& c : cases) {
    p->States = c.states;
    EXPECT_EQ(listed(*p), c.want) << c.states;
  }
}

// The conditions of dates, kinds, types, amount and keys, with the
// client's locale a Persian one.
TEST_P(InstrumentListParams, TheConditionsHoldWhateverTheLocale) {
  TPersianLocale persian;
  doc(0, 1, 1, 12345000);
  doc(1, 3, 2, 12340000);
  doc(2, 5, 3, 12345000);
  const int last = doc(0, 2, 4, 5000);
  const struct {
    const char* what;
    std::function<void(TCFCDocsParams&)> set;
    std::vector<int> want;
  } cases[] = {
      {"dates",
       [](TCFCDocsParams& p) { p.StDate = EncodeDate(2024, 3, 2), p.EndDate = EncodeDate(2024, 3, 3); },
       {2, 3}},
      {"kinds", [](TCFCDocsParams& p) { p.Kinds = 1 << CFCKindNote | 1 << CFCKindBankCheque; }, {2, 4}},
      {"types", [](TCFCDocsParams& p) { p.Types = 1 << CFCTypeReceivable; }, {1, 4}},
      {"an amount with decimals", [](TCFCDocsParams& p) { p.AmountFilter = Currency::fromRaw(12345000); }, {1, 3}},
      {"keys left out", [&](TCFCDocsParams& p) { p.ExcludedKeys = {last}; }, {1, 2, 3}},
      {"keys of a voucher", [&](TCFCDocsParams& p) { p.IncludedKeys = {last}; }, {4}},
  };
  for (const auto& c : cases) {
    auto p = params();
    c.set(*p);
    std::vector<int> got;
    for (const auto& [num, state] : listed(*p))
      got.push_back(num);
    EXPECT_EQ(got, c.want) << c.what;
  }
  auto p = params();
  p->StDate = EncodeDate(2024, 3, 2);
  p->AmountFilter = Currency::fromRaw(12345000);
  QString where;
  p->BuildWhere(RequireCFCDocsDD().dsd_CFCDocs, false, where);
  EXPECT_TRUE(where.contains(QStringLiteral("cfcd_Date >= '2024-03-02 00:00:00.000'"))) << where.toStdString();
  EXPECT_TRUE(where.contains(QStringLiteral("cfcd_Amount = cast(1234.5000 as money)"))) << where.toStdString();
}

// The scope of one entity reads its codes; a code with a quote stays a
// text; a missing entity refuses.
TEST_P(InstrumentListParams, TheRemaindersCountTheScopeOfTheList) {
  const int d1 = detail({{"det_num", 7}, {"det_name", "d"}});
  const int other = account({{"acc_num", 2}, {"acc_name", "b"}});
  const int held = doc(0, 1, 1);
  line(EncodeDate(2024, 2, 1), held, 2, 100, 0);
  conn->execute(QStringLiteral("update _Transes set tr_Det1Key = ?"), {DbValue(d1)});
  const int bank = centre(QStringLiteral("10"), 1, "bank");
  conn->execute(QStringLiteral("insert into _CFCAccPacks (cfcap_Code, cfcap_Name, cfcap_CenterKey, cfcap_AccKey, "
                               "cfcap_Det1Key) values ('10/1', 'p', ?, ?, ?), ('10/2', 'q', ?, ?, null)"),
                {DbValue(bank), DbValue(acc), DbValue(d1), DbValue(bank), DbValue(other)});
  auto p = params();
  p->Scope = 1;
  p->AccPackKey = number(QStringLiteral("select cfcap_Key from _CFCAccPacks where cfcap_Code = '10/1'"));
  EXPECT_EQ(listed(*p)[1], 1);
  p->AccPackKey = number(QStringLiteral("select cfcap_Key from _CFCAccPacks where cfcap_Code = '10/2'"));
  EXPECT_EQ(listed(*p)[1], 0) << "another account's entity counts no line: the instrument reads new";
  p->Scope = 2;
  p->AccCode = QStringLiteral("1' or 1=1 --");
  EXPECT_EQ(listed(*p)[1], 0);
  p->Scope = 1;
  p->AccPackKey = 999;
  EXPECT_THROW(p->RemainderSource(), Exception);
}

VIVUR_ACC_ROADS(InstrumentListParams);
