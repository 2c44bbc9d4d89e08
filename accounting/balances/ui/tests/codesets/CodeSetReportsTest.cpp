// The code-set balances over both balance windows, on both backends, in
// process and over vivur-server: each line sums the operational codes its
// pattern matches (a code in several lines counts in each), the show modes
// drop or keep the lines, the lines dropped for a zero remainder go into
// one row, the view command opens the free report of the line's pattern,
// and the set buttons step through the sets by their order.
#include "accounting/balances/ui/tests/DetReportsFixture.h"

#include "accounting/accounts/ui/CSCalcer.h"
#include "accounting/accounts/ui/DetCSPrnTmpl.h"
#include "accounting/balances/ui/AccCSPrnTmpl.h"
#include "accounting/balances/ui/BalanceOpeners.h"
#include "core/DataDef.h"
#include "platform/ui/ToolBar.h"

namespace {

class CodeSets : public DetReportsBooks {
 protected:
  struct SetLine {
    const char* pattern;
    const char* desc;
  };
  // A code set of accounts (or details) with its lines in order.
  int codeSet(bool detail, const char* name, int order, const std::vector<SetLine>& lines) {
    const QString set = detail ? QStringLiteral("_DetCodeSets") : QStringLiteral("_AccCodeSets");
    const QString p = detail ? QStringLiteral("dcs") : QStringLiteral("acs");
    conn->execute(QStringLiteral("insert into %1 (%2_Name, %2_Order) values (?, ?)").arg(set, p),
                  {DbValue(u(name)), DbValue(order)});
    const int key = number(QStringLiteral("select max(%1_Key) from %2").arg(p, set));
    int n = 0;
    for (const SetLine& l : lines)
      conn->execute(QStringLiteral("insert into %1 (%2l_SetKey, %2l_SrchStr, %2l_Desc, %2l_Order) "
                                   "values (?, ?, ?, ?)")
                        .arg(detail ? QStringLiteral("_DetCodeSetLines") : QStringLiteral("_AccCodeSetLines"), p),
                    {DbValue(key), DbValue(QString::fromLatin1(l.pattern)), DbValue(u(l.desc)), DbValue(++n)});
    return key;
  }
  // The window's code-set report with the conditions dialog confirmed.
  TCodeSetRepFrame* report(TBalCenterFrame* w, int showMode, bool keepZeroed, int key) {
    TCodeSetRepFrame* f = nullptr;
    if (w->IsDetail())
      f = Create<TDetCSCDSFrame>(0, w, w->Cols8(), w);
    else
      f = Create<TAccCSCDSFrame>(0, w, w->Cols8(), w);
    frames.push_back(f);
    f->SetState(showMode, keepZeroed, key, QString());
    ModalSteps steps;
    steps.Then([](TCustomForm* d) { d->SetModalResult(mrOk); });
    EXPECT_TRUE(f->EditConditions());
    f->OpenData();
    f->Dock();
    return f;
  }
  // Lines by pattern, the zeroed row as "-2".
  static std::map<QString, DetSums> lines(TCodeSetRepFrame* f) {
    const bool det = f->IsDetail();
    return rows(f->DynCDS.get(), det ? "dcsl_Key" : "acsl_Key", det ? "dcsl_SrchStr" : "acsl_SrchStr",
                det ? "det_Deb" : "acc_Deb", det ? "det_Cre" : "acc_Cre");
  }
  // The operational accounts' sums of the books, by code.
  std::map<QString, DetSums> accountSums() const {
    const std::map<int, QString> accCodes{
        {cash, QStringLiteral("101")}, {bank, QStringLiteral("102")}, {other, QStringLiteral("201")}};
    std::map<QString, DetSums> out;
    for (const Line& l : books) {
      DetSums& s = out[accCodes.at(l.acc)];
      s.deb += l.deb;
      s.cre += l.cre;
    }
    return out;
  }
};

}  // namespace

TEST_P(CodeSets, AccountLinesSumTheirMatchesAndOverlapsCountInEachLine) {
  openAcc(0);
  // "1%" and "10_" both hold 101 and 102; "%" holds every account and
  // turns over to zero; "9%" matches nothing.
  const int key = codeSet(false, "دارايي ها", 1,
                          {{"1%", "دارايي"}, {"10_", "نقد و بانك"}, {"201", "ساير"}, {"%", "همه"}, {"9%", "هيچ"}});
  const auto sums = accountSums();
  struct Case {
    int showMode;
    std::vector<const char*> kept;
    bool zeroedRow;
  } cases[] = {
      {0, {"1%", "10_", "201"}, true},
      {1, {"1%", "10_", "201", "%"}, false},
      {2, {"1%", "10_", "201", "%", "9%"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.showMode);
    TCodeSetRepFrame* f = report(accWindow, c.showMode, true, key);
    const auto got = lines(f);
    std::map<QString, DetSums> want;
    for (const char* p : c.kept)
      want[QString::fromLatin1(p)] = matching(sums, QString::fromLatin1(p));
    if (c.zeroedRow)
      want[QStringLiteral("-2")] = matching(sums, QStringLiteral("%"));
    EXPECT_EQ(got, want);
  }
  // The overlap: the lines' total exceeds the balance's.
  const DetSums all = matching(sums, QStringLiteral("%"));
  const DetSums one = matching(sums, QStringLiteral("1%")), two = matching(sums, QStringLiteral("10_"));
  EXPECT_GT(one.deb + two.deb, all.deb);
}

TEST_P(CodeSets, DetailLinesEqualTheIndependentSumOfTheirCodes) {
  openDet(0, 7);
  const int key = codeSet(true, "اشخاص", 1, {{"100_", "اشخاص"}, {"2001", "پروژه"}, {"%0%", "همه با صفر"}});
  const auto want = expected(7, [](const Line&) { return true; });
  TCodeSetRepFrame* f = report(detWindow, 2, true, key);
  std::map<QString, DetSums> expectedLines;
  for (const char* p : {"100_", "2001", "%0%"})
    expectedLines[QString::fromLatin1(p)] = matching(want, QString::fromLatin1(p));
  EXPECT_EQ(lines(f), expectedLines);
  EXPECT_EQ(f->SetName, u("اشخاص"));
  EXPECT_TRUE(f->lbl_SetName->Caption().contains(u("اشخاص")));
  QVariant v;
  f->GetVirtualValue(1, v);
  EXPECT_EQ(v.toString(), u("اشخاص"));
  EXPECT_EQ(CodeSetRepDef(true, 0)->DDId, DDIdDetCS4);
  EXPECT_EQ(detWindow->CodeSetKey, key);
  shoot(f, "DetCSCDSFrame.png");
}

TEST_P(CodeSets, ViewOpensTheFreeReportOfTheLinesPatternAndSkipsTheZeroedRow) {
  openAcc(0);
  const int key = codeSet(false, "نقد", 1, {{"10_", "نقد و بانك"}, {"%", "همه"}});
  TCodeSetRepFrame* f = report(accWindow, 0, true, key);
  // The zeroed row: nothing opens.
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("acsl_Key"), CSZeroedSumKey));
  f->btn_ViewClick(nullptr);
  EXPECT_EQ(lastOpened<TRep4CDSFrame>(), nullptr);
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("acsl_SrchStr"), QStringLiteral("10_")));
  f->btn_ViewClick(nullptr);
  auto* free = lastOpened<TRep4CDSFrame>();
  ASSERT_NE(free, nullptr);
  EXPECT_EQ(free->Kind(), brkFree);
  EXPECT_EQ(free->Conds().CodePattern, QStringLiteral("10_"));
  std::set<QString> codes;
  for (free->DynCDS->First(); !free->DynCDS->Eof(); free->DynCDS->Next())
    codes.insert(free->DynCDS->FieldByName(QStringLiteral("acc_Code"))->AsString());
  EXPECT_EQ(codes, (std::set<QString>{QStringLiteral("101"), QStringLiteral("102")}));
  // The zeroed-lines row is money green in the workbook's colour hook.
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("acsl_Key"), CSZeroedSumKey));
  bool exported = true;
  TColor colour = 0;
  f->GridToExcelRow(exported, colour);
  EXPECT_EQ(colour, BalSumRowColor);
  shoot(f, "AccCSCDSFrame.png");
}

TEST_P(CodeSets, TheSetButtonsStepByOrderAndADeletedSetIsRefused) {
  openDet(0, 7);
  const int first = codeSet(true, "اول", 1, {{"100_", "اشخاص"}});
  codeSet(true, "دوم", 2, {{"2001", "پروژه"}});
  TCodeSetRepFrame* f = report(detWindow, 2, true, first);
  f->btn_NextPrevSetClick(f->btn_NextPage);
  EXPECT_EQ(f->SetName, u("دوم"));
  EXPECT_EQ(lines(f).count(QStringLiteral("2001")), 1u);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(f->btn_NextPrevSetClick(f->btn_NextPage), EAbort);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], u(SBalNoNextSet));
  }
  EXPECT_EQ(f->SetName, u("دوم"));
  auto* g = Create<TDetCSCDSFrame>(0, detWindow, 0, detWindow);
  frames.push_back(g);
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(g->SetParams(0, true, 987654, QString()), EAbort);
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_EQ(steps.Messages[0], u(SDetCodeSetNotFound));
}

TEST_P(CodeSets, TheAccountPrintComputesItsLinesAndNeedsItsFacilities) {
  openAcc(0);
  const int key = codeSet(false, "نقد", 1, {{"10_", "نقد و بانك"}, {"201", "ساير"}});
  auto* t = Create<TAccCSPrnTmpl>(nullptr, accWindow, true);
  t->SetParams(2, true, QString(), key);
  t->OpenData(false);
  const auto sums = accountSums();
  std::map<QString, DetSums> want{{QStringLiteral("10_"), matching(sums, QStringLiteral("10_"))},
                                  {QStringLiteral("201"), matching(sums, QStringLiteral("201"))}};
  EXPECT_EQ(rows(t->DynCDS.get(), "acsl_Key", "acsl_SrchStr", "acc_Deb", "acc_Cre"), want);
  QVariant v;
  t->GetVirtualValue(1, v);
  EXPECT_EQ(v.toString(), u("نقد"));
  t->Free();
  for (int facility : {237, 231}) {
    withoutRights({facility});
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(Create<TAccCSPrnTmpl>(nullptr, accWindow, true), EAbort) << facility;
  }
}

TEST_P(CodeSets, BothWindowsOpenTheirCodeSetReport) {
  RegisterCodeSetReports();
  openDet(0, 7);
  openAcc(1);
  EXPECT_NE(FindBalanceOpener(detWindow, 4, false), nullptr);
  EXPECT_NE(FindBalanceOpener(accWindow, brkCodeSet, false), nullptr);
}

VIVUR_ACC_ROADS(CodeSets);
