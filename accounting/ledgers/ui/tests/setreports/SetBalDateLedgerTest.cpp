// The set date ledgers and the set balances on both backends, in process
// and over HTTP: the period rows of a set whose members overlap, read back
// against the set's sums by a query of their own; Enter on a period opening
// the set's operations of the period and the other item its members'
// balances, both without their dialogs; the members' row appearances; the
// detail twin's joins; the day count of the free periods.
#include "SetReportFixture.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/DateLedgerCalcer.h"
#include "accounting/ledgers/ui/SetBalMDRep.h"
#include "accounting/ledgers/ui/SetBalMDRepDlg.h"
#include "accounting/ledgers/ui/SetDateLedgerMDRep.h"
#include "accounting/ledgers/ui/SetDateLedgerMDRepDlg.h"
#include "accounting/ledgers/ui/SetTransMDRep.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/MstParams.h"

class SetBalDateLedgerTest : public SetReportTest {
 protected:
  // The set date ledger of the account set by solar months, every row
  // shown, through its dialog.
  TSetDateLedgerMDRepCDSFrame* openDateLedger(bool detail, int kind = dlkSolarMonths) {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* dlg = dynamic_cast<TSetDateLedgerMDRepDlg*>(form);
      ASSERT_TRUE(dlg);
      TComboBox* sets = dlg->ContentFrame->Set.cb_Set;
      sets->SetItemIndex(sets->Items()->Count() - 1);
      dlg->ContentFrame->Kind.cb_Kind->SetItemIndex(kind);
      dlg->ContentFrame->Kind.cb_AppCtrl->SetItemIndex(dlaAll);
      dlg->RangeFrame->LoadRange(*art);
      dlg->btn_OK->Click();
    });
    return detail ? ShowDetSetDateLedger(nullptr, -1) : ShowAccSetDateLedger(nullptr, -1);
  }
  // The members a set balance shows: key, debit and credit turnover.
  static std::vector<std::tuple<int, qint64, qint64>> members(TBaseSetBalCDSFrame* f) {
    std::vector<std::tuple<int, qint64, qint64>> out;
    TOrvaCDS* rows = f->LinesCDS();
    for (rows->First(); !rows->Eof(); rows->Next())
      out.emplace_back(f->CurrentMemberKey(), ServerSumAmount(rows->FieldByName(QStringLiteral("bal_Deb"))).raw(),
                       ServerSumAmount(rows->FieldByName(QStringLiteral("bal_Cre"))).raw());
    return out;
  }
  // The debits of a report's rows.
  static qint64 debits(TBaseTransMDRepCDSFrame* f) {
    qint64 total = 0;
    TOrvaCDS* rows = f->LinesCDS();
    for (rows->First(); !rows->Eof(); rows->Next())
      total += rows->FieldByName(QStringLiteral("bal_Deb"))->AsCurrency().raw();
    return total;
  }
  // The set's debit sum over the given lines, each once per member that
  // covers it (a member however often the set lists it), by a query of its
  // own.
  qint64 setSum(int setKey, const QStringList& labels) {
    return coveredSum(QStringLiteral("(select distinct asl_AccKey from _AccSetLines where asl_SetKey = ?)"), setKey,
                      labels);
  }
  // One member account's debit sum over the given lines.
  qint64 memberSum(int accKey, const QStringList& labels) {
    return coveredSum(QStringLiteral("(select acc_Key as asl_AccKey from _Accs where acc_Key = ?)"), accKey, labels);
  }
  // The lines' debits under each of the members the statement answers.
  qint64 coveredSum(const QString& members, int param, const QStringList& labels) {
    QString keys;
    for (const QString& l : labels)
      keys += (keys.isEmpty() ? QString() : QStringLiteral(", ")) + QString::number(key(l.toLatin1().constData()));
    return conn->scalar(conn->dialect().translate(QStringLiteral(
                            "select coalesce(sum(tr_Deb), 0) from _Transes inner join _Accs a on tr_AccKey = "
                            "a.acc_Key cross join %1 s inner join _Accs m on s.asl_AccKey = m.acc_Key where "
                            "substring(a.acc_Code, 1, len(m.acc_Code)) = m.acc_Code and tr_Key in (%2)")
                                                         .arg(members, keys)),
                        {param})
        .toInt64();
  }
};

// One row per solar month; the months' debits and the running remainder
// equal the set's sums, 1_1's line counted under both members. Enter on
// the month of L2 and L3 opens their operations, L2 twice, without a
// dialog; the other item the members' balances of the month.
TEST_P(SetBalDateLedgerTest, TheMonthsSumTheSetAndDrillDownToThePeriod) {
  auto* f = openDateLedger(false);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Caption(), u(SAccSetDateLedgerCaption));
  EXPECT_EQ(f->MasterName(), u("مجموعه دارايي"));
  TOrvaCDS* rows = f->LinesCDS();
  ASSERT_TRUE(rows && rows->Active());
  EXPECT_EQ(rows->RecordCount(), 12);
  qint64 total = 0, last = 0;
  int l2Row = 0;
  for (rows->First(); !rows->Eof(); rows->Next()) {
    total += rows->FieldByName(QStringLiteral("bal_Deb"))->AsCurrency().raw();
    last = rows->FieldByName(QStringLiteral("tr_RemDebPos"))->AsCurrency().raw();
    const TDateTime st = rows->FieldByName(QStringLiteral("dl_StDate"))->AsDateTime();
    const TDateTime end = rows->FieldByName(QStringLiteral("dl_EndDate"))->AsDateTime();
    if (st <= EncodeDate(2024, 4, 25) && EncodeDate(2024, 4, 25) <= end)
      l2Row = rows->RecNo();
  }
  const qint64 want = setSum(AccSet, {"L1", "L2", "L3", "L6"});
  EXPECT_EQ(want, 5 * 10000);
  EXPECT_EQ(total, want);
  EXPECT_EQ(last, want);
  ASSERT_GT(l2Row, 0);
  rows->SetRecNo(l2Row);
  EXPECT_EQ(rows->FieldByName(QStringLiteral("bal_Deb"))->AsCurrency().raw(), setSum(AccSet, {"L2", "L3"}));

  const size_t frames = host->Frames.size();
  {
    ModalSteps none;  // no dialog: an unexpected one is cancelled and named
    quint16 enter = 13;
    f->FrameKeyDown(enter, 0);
  }
  ASSERT_EQ(host->Frames.size(), frames + 1);
  auto* trans = dynamic_cast<TAccSetTransMDRepCDSFrame*>(host->Frames.back());
  ASSERT_TRUE(trans);
  EXPECT_EQ(shown(trans), (QStringList{"L2", "L2", "L3"}));
  EXPECT_EQ(trans->SetParams().Set().MstKey, AccSet);

  rows->SetRecNo(l2Row);
  {
    ModalSteps none;
    f->mi_SetTransClick(f->mi_SetBal);
  }
  ASSERT_EQ(host->Frames.size(), frames + 2);
  auto* bal = dynamic_cast<TAccSetBalCDSFrame*>(host->Frames.back());
  ASSERT_TRUE(bal);
  EXPECT_EQ(bal->Caption(), u(SAccSetBalCaption));
  const auto got = members(bal);
  const decltype(got) want2{{Accs.at(QStringLiteral("1")), 2 * 10000, 0}, {Accs.at(QStringLiteral("1_")), 10000, 0}};
  EXPECT_EQ(got, want2);
}

// Row appearance 0 hides a member whose debit and credit turnovers are
// equal; 1 hides only a member without turnover; any other keeps both. A
// member that covers another includes its lines.
TEST_P(SetBalDateLedgerTest, TheRowAppearanceHidesMembersByRemainderOrTurnover) {
  // A credit line on 1_1 balances L2: the member 1_ has equal turnovers;
  // the member 2 has none.
  conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_OwnerSW, tr_TotalState, tr_Deb, tr_Cre, "
                               "tr_Desc) values (?, ?, 0, 0, 0, ?, 'L2c')"),
                {Arts.at("A2"), Accs.at(QStringLiteral("1_1")), DbValue(Currency::fromRaw(10000))});
  conn->execute(QStringLiteral("insert into _AccSetLines (asl_SetKey, asl_AccKey, asl_Order) values (?, ?, 3)"),
                {AccSet, Accs.at(QStringLiteral("2"))});
  const int one = Accs.at(QStringLiteral("1")), under = Accs.at(QStringLiteral("1_"));
  struct Case {
    int appCtrl;
    std::vector<int> keys;
  };
  // Rows come from the lines: a member without a line has none to show.
  for (const Case& c : {Case{0, {one}}, Case{1, {one, under}}, Case{2, {one, under}}}) {
    SCOPED_TRACE(c.appCtrl);
    auto* f = Create<TAccSetBalCDSFrame>();
    f->SetParams().AppCtrl = c.appCtrl;
    f = static_cast<TAccSetBalCDSFrame*>(
        ShowAccSetBal([f] { return f; }, art.get(), nullptr, false, AccSet));
    std::vector<int> keys;
    for (const auto& [k, deb, cre] : members(f))
      keys.push_back(k);
    EXPECT_EQ(keys, c.keys);
    if (c.appCtrl == 2) {
      // The member 1 holds 1_1's line as well: 4 debits, 1 credit.
      EXPECT_EQ(members(f).front(), std::make_tuple(one, qint64(4 * 10000), qint64(10000)));
    }
    f->Free();
  }
  // A set deleted meanwhile: the twin's message, no frame left.
  const size_t frames = host->Frames.size();
  conn->execute(QStringLiteral("delete from _AccSetLines where asl_SetKey = ?"), {AccSets[2]});
  conn->execute(QStringLiteral("delete from _AccSets where as_Key = ?"), {AccSets[2]});
  try {
    ShowAccSetBal(nullptr, art.get(), nullptr, false, AccSets[2]);
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, u(SAccSetDeleted));
  }
  EXPECT_EQ(host->Frames.size(), frames);
}

// A set that lists the group 1 a second time, and the group 1_ twice at
// its place: the set balance shows the group 1 on each of its rows and 1_
// on its one row, each with the member's own sums; the set's sums (its date
// ledger by fiscal year, its operations) count a member's lines once, as
// for any member, 1_1's line under both members. The detail set likewise.
TEST_P(SetBalDateLedgerTest, AMemberListedTwiceIsCountedOnce) {
  const int one = Accs.at(QStringLiteral("1")), under = Accs.at(QStringLiteral("1_"));
  for (const auto& [acc, order] : {std::pair{one, 3}, std::pair{under, 2}})
    conn->execute(QStringLiteral("insert into _AccSetLines (asl_SetKey, asl_AccKey, asl_Order) values (?, ?, ?)"),
                  {AccSet, acc, order});
  const QStringList year{"L1", "L2", "L3", "L6"};
  const qint64 group = memberSum(one, year), sub = memberSum(under, year);
  EXPECT_EQ(group, 4 * 10000);
  EXPECT_EQ(sub, 10000);
  auto* bal = ShowAccSetBal(nullptr, art.get(), nullptr, false, AccSet);
  ASSERT_TRUE(bal);
  const std::vector<std::tuple<int, qint64, qint64>> rows{{one, group, 0}, {under, sub, 0}, {one, group, 0}};
  EXPECT_EQ(members(bal), rows);

  const qint64 set = setSum(AccSet, year);
  EXPECT_EQ(set, group + sub);
  auto* d = openDateLedger(false, dlkFiscalYears);
  ASSERT_TRUE(d);
  EXPECT_EQ(debits(d), set);

  auto* trans = ShowAccSetTrans(nullptr, art.get(), nullptr, false, AccSet);
  ASSERT_TRUE(trans);
  EXPECT_EQ(shown(trans), (QStringList{"L1", "L2", "L2", "L3", "L6"}));

  // The detail group 10 listed again at a place of its own and at its place.
  const int ten = Dets.at(QStringLiteral("10"));
  for (int order : {2, 1})
    conn->execute(QStringLiteral("insert into _DetSetLines (dsl_SetKey, dsl_DetKey, dsl_Order) values (?, ?, ?)"),
                  {DetSet, ten, order});
  TArtParams levels;
  levels.Assign(*art);
  levels.DetLevels = 3;
  auto* dbal = ShowDetSetBal(nullptr, &levels, nullptr, false, DetSet);
  ASSERT_TRUE(dbal);
  const std::vector<std::tuple<int, qint64, qint64>> drows{{ten, 2 * 10000, 0}, {ten, 2 * 10000, 0}};
  EXPECT_EQ(members(dbal), drows);
  auto* dd = openDateLedger(true, dlkFiscalYears);
  ASSERT_TRUE(dd);
  EXPECT_EQ(debits(dd), 2 * 10000);
  auto* dtrans = ShowDetSetTrans(nullptr, &levels, nullptr, false, DetSet);
  ASSERT_TRUE(dtrans);
  EXPECT_EQ(shown(dtrans).size(), 2);
}

// The detail set's balance reaches its members through the chosen levels;
// the accounts are joined only for a group-account restriction.
TEST_P(SetBalDateLedgerTest, TheDetailTwinsJoinTheAccountsOnlyForAGroupRestriction) {
  const int group = Dets.at(QStringLiteral("10"));
  struct Case {
    const char* what;
    int levels;
    const char* acc;
    qint64 deb;  // the member's turnover
    bool joinsAccounts;
  };
  const Case cases[] = {{"levels 1 and 2", 3, "", 2 * 10000, false},
                        {"level 2", 2, "", 10000, false},
                        {"the group 1", 3, "1", 2 * 10000, true},
                        {"the account 1_1", 3, "1_1", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TArtParams a;
    a.Assign(*art);
    a.DetLevels = c.levels;
    if (*c.acc)
      a.SetAccKey(Accs.at(QString::fromLatin1(c.acc)));
    auto* f = ShowDetSetBal(nullptr, &a, nullptr, false, DetSet);
    const auto got = members(f);
    if (c.deb)
      EXPECT_EQ(got, (std::vector<std::tuple<int, qint64, qint64>>{{group, c.deb, 0}}));
    else
      EXPECT_TRUE(got.empty());
    for (const QString& from : linesFrom(f, "DetSetBalDS")) {
      EXPECT_EQ(from.contains(QStringLiteral("_Accs ac")), c.joinsAccounts) << from.toStdString();
      EXPECT_FALSE(from.contains(QStringLiteral(" like "))) << from.toStdString();
    }
    f->Free();
  }
  // The detail set's date ledger: its two lines, once each.
  auto* d = openDateLedger(true, dlkFiscalYears);
  ASSERT_TRUE(d);
  qint64 total = 0;
  for (TOrvaCDS* rows = d->LinesCDS(); !rows->Eof(); rows->Next())
    total += rows->FieldByName(QStringLiteral("bal_Deb"))->AsCurrency().raw();
  EXPECT_EQ(total, 2 * 10000);
  for (const QString& from : linesFrom(d, "DayLedgerDS"))
    EXPECT_FALSE(from.contains(QStringLiteral("_Accs ac"))) << from.toStdString();
}

// Kind 8 needs a day count of 1 or more: an empty one, 0 and -5 are refused
// with the page's message; the other kinds take none.
TEST_P(SetBalDateLedgerTest, TheFreePeriodsNeedAPositiveDayCount) {
  auto* page = Create<TSetDateLedgerMDRepContentFrame>(nullptr);
  struct Free {
    TComponent* c;
    ~Free() { c->Free(); }
  } guard{page};
  page->Build(false, true);
  TAccSetDateLedgerMDRepParams p;
  p.Set().SetSetKey(AccSet);
  page->Load(p, true);
  page->Kind.cb_Kind->SetItemIndex(dlkDayRuns);
  page->Kind.UpdateControls();
  EXPECT_TRUE(page->Kind.edt_DayCount->Enabled());
  EXPECT_FALSE(page->Kind.cb_ShowDates->Enabled());
  for (const char* text : {"", "0", "-5"}) {
    SCOPED_TRACE(text);
    page->Kind.edt_DayCount->SetText(QString::fromLatin1(text));
    try {
      page->Check();
      ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, u(SDateLedgerNoDayCount));
    }
  }
  page->Kind.edt_DayCount->SetAsInteger(10);
  EXPECT_NO_THROW(page->Check());
  page->Save(p, true);
  EXPECT_EQ(p.DateLedgerDayCount, 10);
  page->Kind.cb_Kind->SetItemIndex(dlkSolarMonths);
  page->Kind.UpdateControls();
  EXPECT_FALSE(page->Kind.edt_DayCount->Enabled());
  EXPECT_TRUE(page->Kind.cb_ShowDates->Enabled());
  page->Save(p, true);
  EXPECT_EQ(p.DateLedgerDayCount, 0);
  EXPECT_EQ(p.Set().MstKey, AccSet);
}

VIVUR_CDSFRAME_ROADS(SetBalDateLedgerTest);
