// The statements' dialogs, offscreen. The delete-lines dialog shows the
// statement, opens with no dates, cleared lines only and both sides; an end
// before the start keeps it open with its message; OK hands the choices
// back, Cancel leaves them as they were. The free-range dialog offers the
// gaps the stored statements of the account leave of a file's range.
#include "client/tests/AccAppServerFixture.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/rtl/DateTime.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ValEdit.h"
#include "treasury/reconciliation/ui/AccExTrImpDef.h"
#include "treasury/reconciliation/ui/ExtBatchDlgs.h"
#include "ui/framework/ReconParams.h"
#include "ui/framework/tests/ModalSteps.h"

#include <gtest/gtest.h>
#include <QFile>

namespace {

// Drives the statement dialogs and the range arithmetic behind them through scripted modal runs
// and checks what comes back. Because a dialog call blocks until its form closes, each test queues
// its steps in a ModalSteps first: Then callbacks work on the form that is showing, and Answer
// closes a message box between them. The queue order must therefore match the order in which forms
// and messages appear. Range tests count days from the start of Farvardin 1403, so expectations
// read as day numbers. The database tests share one fixture whose stored statements determine
// which gaps and proposals are expected, so a change to those rows changes results in several
// tests.
QString xb(const char* s) { return QString::fromUtf8(s); }

TEST(DelExtBatchLinesDlg, TheChoicesComeBackOnlyOnOKAndAReversedRangeIsRefused) {
  // These are 1 and 31 Farvardin 1403, the solar dates the range label must show.
  const TDateTime start = EncodeDate(2024, 3, 20), end = EncodeDate(2024, 4, 19);
  int amountKind = dakBoth;
  bool checkedOnly = true;
  TDateTime from = 0, to = 0;
  {
    // The steps have to be queued before the Execute call below, which runs them while it blocks.
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TDelExtBatchLinesDlg*>(f);
      ASSERT_TRUE(d);
      EXPECT_EQ(d->GetText(), xb("حذف سطرهاي يك صورتحساب"));
      EXPECT_EQ(d->lbl_Desc->Caption(), xb("شرح صورتحساب: فروردين"));
      EXPECT_EQ(d->lbl_Count->Caption(), xb("تعداد سطرها: 12"));
      EXPECT_TRUE(d->lbl_Range->Caption().contains(QStringLiteral("1403/01/01")))
          << d->lbl_Range->Caption().toStdString();
      EXPECT_TRUE(d->lbl_Range->Caption().contains(QStringLiteral("1403/01/31")));
      EXPECT_TRUE(d->edt_StDate->GetCleanText().isEmpty());
      EXPECT_TRUE(d->cb_CheckedOnly->Checked());
      EXPECT_EQ(d->rg_AmountKind->ItemIndex(), int(dakBoth));
      // 10 April to 1 April is reversed, so this OK must raise the message and leave the form open
      // for the next step.
      d->edt_StDate->SetDate(EncodeDate(2024, 4, 10));
      d->edt_EndDate->SetDate(EncodeDate(2024, 4, 1));
      d->btn_OK->Click();
    });
    steps.Answer(mrOk);
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TDelExtBatchLinesDlg*>(f);
      ASSERT_TRUE(d) << "the dialog stays open after the message";
      // Start and end are now both 10 April. Equal dates are accepted, which gives a range of one
      // day, so only a start later than the end is refused.
      d->edt_EndDate->SetDate(EncodeDate(2024, 4, 10));
      d->cb_CheckedOnly->SetChecked(false);
      d->rg_AmountKind->SetItemIndex(dakCredit);
      d->btn_OK->Click();
    });
    EXPECT_TRUE(ExecuteDelExtBatchLinesDlg(xb("فروردين"), 12, start, end, amountKind, checkedOnly, from, to));
    // Comparing the whole list also proves that the second OK raised no further message.
    EXPECT_EQ(steps.Messages, QStringList{xb("تاريخ شروع بايد كوچكتر يا مساوي تاريخ خاتمه باشد.")});
  }
  EXPECT_EQ(amountKind, int(dakCredit));
  EXPECT_FALSE(checkedOnly);
  // The int casts compare whole days and ignore a time of day in the TDateTime.
  EXPECT_EQ(int(from), int(EncodeDate(2024, 4, 10)));
  EXPECT_EQ(int(to), int(EncodeDate(2024, 4, 10)));
  {
    // One date alone is a range open on the other side; Cancel gives back
    // nothing.
    ModalSteps steps;
    // This run starts from the values the first one handed back: credit side, 10 April to 10
    // April. The edits made here must be lost on Cancel, so the checks after it still expect
    // credit and 10 April.
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TDelExtBatchLinesDlg*>(f);
      ASSERT_TRUE(d);
      EXPECT_EQ(d->rg_AmountKind->ItemIndex(), int(dakCredit)) << "opens with the choices handed in";
      d->edt_StDate->SetText(QString());
      d->rg_AmountKind->SetItemIndex(dakDebit);
      d->btn_Cancel->Click();
    });
    EXPECT_FALSE(ExecuteDelExtBatchLinesDlg(xb("فروردين"), 12, start, end, amountKind, checkedOnly, from, to));
  }
  EXPECT_EQ(amountKind, int(dakCredit));
  EXPECT_EQ(int(from), int(EncodeDate(2024, 4, 10)));
}

}  // namespace

// The free ranges a file's statement may take: the gaps the stored
// statements leave, read through the server on both backends.
namespace {

// Day d of Farvardin 1403.
TDateTime farvardin(int d) { return EncodeDate(2024, 3, 19) + d; }

// Reverses farvardin() to turn ranges into day numbers: 20 to 23 March 2024 becomes "1-4". Ranges
// are joined with a space in the order given, so the comparison also checks their order, and an
// empty list gives an empty text.
std::string rangesText(const std::vector<TDateRange>& ranges) {
  QStringList out;
  for (const TDateRange& r : ranges)
    out << QStringLiteral("%1-%2").arg(int(r.first - farvardin(0))).arg(int(r.second - farvardin(0)));
  return out.join(QLatin1Char(' ')).toStdString();
}

TEST(FreeStatementRanges, TheGapsBetweenTheTakenRanges) {
  const auto f = [](int d) { return farvardin(d); };
  // Both ends of a range are inclusive: taking 5-10 frees up to 4 and again from 11, and taking
  // 2-2 leaves 1-1 and 3-30. Ranges that touch, such as 3-4 after -3 to 2, leave no gap. In the
  // nested case the end reached must stay at 20 after 5-10 is met; falling back to 10 would
  // wrongly free 11-20.
  const struct {
    std::vector<TDateRange> taken;
    const char* free;
  } cases[] = {
      {{}, "1-30"},
      {{{f(5), f(10)}, {f(20), f(25)}}, "1-4 11-19 26-30"},
      {{{f(-3), f(2)}, {f(3), f(4)}, {f(29), f(40)}}, "5-28"},  // beyond the file's ends, touching
      {{{f(1), f(20)}, {f(5), f(10)}, {f(21), f(30)}}, ""},     // one inside another
      {{{f(2), f(2)}}, "1-1 3-30"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(rangesText(FreeStatementRanges(f(1), f(30), c.taken)), c.free) << c.free;
}

// Gives the tests one account with two details, a dollar currency and four stored statements, and
// keeps their keys so that parameters can be built from them.
class ChooseFreeRangeTest : public AccAppServerTest {
 protected:
  void SetUp() override {
    AccAppServerTest::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that call, so it has to be
    // checked here before the connection is used.
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(
        QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name) values (1, '1', 1, 'bank')"));
    acc = conn->scalar(QStringLiteral("select max(acc_Key) from _Accs")).toInt();
    conn->execute(
        QStringLiteral("insert into _Dets (det_Num, det_Code, det_Level, det_Name) values (1, '10', 1, 'a'), "
                       "(2, '20', 1, 'b')"));
    // The keys are read back from the table instead of being assumed. Lowest and highest pick out
    // the two details only while these are the only rows in _Dets.
    det1 = conn->scalar(QStringLiteral("select min(det_Key) from _Dets")).toInt();
    det2 = conn->scalar(QStringLiteral("select max(det_Key) from _Dets")).toInt();
    conn->execute(QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name) values (1, 'usd')"));
    usd = conn->scalar(QStringLiteral("select max(cu_Num) from _CurrUnits")).toInt();
    // The whole account's 5-10 and 20-25, the second detail's 12-13, and
    // the whole month in dollars.
    statement(5, 10, 0, 0);
    statement(20, 25, 0, 0);
    statement(12, 13, det2, 0);
    statement(1, 30, 0, usd);
  }
  // Stores a statement for days from to to, both counted in Farvardin. A zero det or curr is
  // written as NULL, which stands for the whole account or the main currency. The values must stay
  // in the order of the column list, and eb_Num is 1 for each row.
  void statement(int from, int to, int det, int curr) {
    conn->execute(QStringLiteral("insert into _ExtBatches (eb_AccKey, eb_DetKey, eb_StDate, eb_EndDate, eb_Num, "
                                 "eb_CurrUnit) values (?, ?, ?, ?, 1, ?)"),
                  {DbValue(acc), det ? DbValue(det) : DbValue(), DbValue::fromDateTime(farvardin(from)),
                   DbValue::fromDateTime(farvardin(to)), curr ? DbValue(curr) : DbValue()});
  }
  int acc = 0, det1 = 0, det2 = 0, usd = 0;
};

TEST_P(ChooseFreeRangeTest, TheFileOffersTheDaysNoStatementOfTheAccountHolds) {
  // With no detail, 5-10, 12-13 and 20-25 are all taken, which leaves 11 alone and 14-19. For the
  // first detail, the second detail's 12-13 does not count, so 11-19 stays whole. The dollar
  // statement covers 1-30 and leaves nothing, yet it does not affect the two main-currency cases.
  const struct {
    const char* what;
    bool detail, dollars;
    const char* free;
  } cases[] = {
      {"the whole account meets every detail's statement", false, false, "1-4 11-11 14-19 26-30"},
      {"a detail meets the whole account's, not another detail's", true, false, "1-4 11-19 26-30"},
      {"another currency", true, true, ""},
  };
  for (const auto& c : cases) {
    TReconParams p;
    p.AccKey = acc;
    // A zero key asks for the whole account, matching the NULL that the fixture stores.
    p.DetKey = c.detail ? det1 : 0;
    p.MainCurr = !c.dollars;
    p.CurrUnit = c.dollars ? usd : 0;
    EXPECT_EQ(rangesText(FreeStatementRanges(farvardin(1), farvardin(30),
                                             TakenStatementRanges(farvardin(1), farvardin(30), p))),
              c.free)
        << c.what;
  }
  // The dialog lists the gaps in solar dates; OK takes the current one.
  TReconParams p;
  p.AccKey = acc;
  p.DetKey = det1;
  // These go in as the file's range and come back as the chosen gap.
  TDateTime from = farvardin(1), to = farvardin(30);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TValidDatesDlg*>(f);
      ASSERT_TRUE(d);
      EXPECT_EQ(d->GetText(), xb("محدودههاي زماني مجاز"));
      EXPECT_EQ(d->vle_Ranges->Cells(0, 0), xb("از تاريخ"));
      EXPECT_EQ(d->vle_Ranges->Cells(1, 0), xb("تا تاريخ"));
      // Row 0 holds the headings, so the gaps start at row 1: 1-4, 11-19, 26-30. Row 2 is
      // therefore 11-19.
      EXPECT_EQ(d->vle_Ranges->Cells(0, 2), QStringLiteral("1403/01/11"));
      EXPECT_EQ(d->vle_Ranges->Cells(1, 2), QStringLiteral("1403/01/19"));
      d->vle_Ranges->SetRow(2);
      d->btn_OK->Click();
    });
    EXPECT_TRUE(ChooseFreeRange(from, to, p));
  }
  EXPECT_EQ(int(from), int(farvardin(11)));
  EXPECT_EQ(int(to), int(farvardin(19)));
  // A file without dates, or wholly covered, has no range to offer.
  for (TDateTime a : {TDateTime(0), farvardin(5)}) {
    // The first pass has no dates at all; the second asks for 5-9, which lies wholly inside the
    // stored 5-10. Both must throw before a dialog opens, as no modal steps are queued here.
    TDateTime s = a, e = a == 0 ? 0 : farvardin(9);
    QString said;
    try {
      ChooseFreeRange(s, e, p);
    } catch (const Exception& ex) {
      said = ex.message();
    }
    EXPECT_EQ(said, QString::fromUtf8(SNoFreeStatementRange));
  }
}

// The new-statement dialog: what each source kind enables, the checks of
// OK with their messages (the dialog stays open after each), a free range
// read from a delimited file with the chosen definition, and the choice
// handed back.
TEST_P(ChooseFreeRangeTest, TheNewStatementDialogChecksAndHandsBackTheChoice) {
  // Created without an owner, so the test frees it itself once both instances have been written
  // from it.
  auto* def = Create<TAccExTrImpDef>(nullptr);
  def->SourceKind = iskDelimitedText;
  def->TextSep = QStringLiteral(";");
  def->KeepFieldsInShape();
  // The date is the first column of the test file, so source columns count from 1.
  def->Field(afnDate)->SrcIndex = 1;
  def->Field(afnDate)->LatinDate = def->Field(afnDate)->FourDigitYear = def->Field(afnDate)->DateHasSep = true;
  // Both stored definitions have the same content and differ in name and key. A dialog that
  // ignored the proposed key and took the first entry would thus be noticed.
  const int other = app->InsertInstance(0, xb("ديگر"), QString::fromLatin1(SAccExTrImpDefClassName),
                                        TDfmWriter().WriteRoot(def, nullptr), 0, 0);
  const int proposed = app->InsertInstance(0, xb("ملت"), QString::fromLatin1(SAccExTrImpDefClassName),
                                           TDfmWriter().WriteRoot(def, nullptr), 0, 0);
  def->Free();
  const QString file = testkit::tempDir() + QStringLiteral("/farvardin.txt");
  {
    // The inner block closes the file, and so flushes it, before the dialog reads it.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The dates are 1, 15 and 30 Farvardin, so the file spans 1-30 and the first detail's gaps are
    // 1-4, 11-19 and 26-30.
    f.write("2024/03/20;a\r\n2024/04/03;b\r\n2024/04/18;c\r\n");
  }
  TReconParams p;
  p.AccKey = acc;
  p.DetKey = det1;
  TExtBatchChoice choice;
  choice.Num = 6;
  choice.DefKey = proposed;
  // Only the end is proposed; the start stays unset, which is what the third refused OK relies on.
  choice.End = farvardin(30);
  ModalSteps steps;
  steps.Then([&](TCustomForm* f) {
    auto* d = dynamic_cast<TExtBatchDlg*>(f);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->GetText(), xb("افزودن صورت حساب جديد"));
    EXPECT_EQ(d->lbl_Curr->Caption(), xb("واحد پول(ارز): ريال"));
    EXPECT_EQ(d->edt_Order->GetText(), QStringLiteral("6"));
    EXPECT_EQ(d->ImpDefKey(), proposed) << "the proposed definition is chosen";
    EXPECT_TRUE(d->edt_StDate->GetCleanText().isEmpty());
    const struct {
      int kind;
      bool file, impDef;
    } kinds[] = {{eskEmpty, false, false}, {eskImpDef, true, true}};
    for (const auto& k : kinds) {
      d->SetSourceKind(k.kind);
      EXPECT_EQ(d->edt_FilePath->Enabled(), k.file) << k.kind;
      EXPECT_EQ(d->cb_ReverseAmounts->Enabled(), k.file) << k.kind;
      EXPECT_EQ(d->btn_AllowedRanges->Enabled(), k.file) << k.kind;
      EXPECT_EQ(d->cb_ImpDef->Enabled(), k.impDef) << k.kind;
    }
    // The loop has left the source kind at eskImpDef, so a file name is required later. The checks
    // run one at a time: number, then file name, then dates. Each step mends only the fault just
    // reported, so the next OK reaches the next check.
    d->edt_Order->SetText(QString());
    d->btn_OK->Click();
  });
  steps.Answer(mrOk);
  steps.Then([&](TCustomForm* f) {
    auto* d = dynamic_cast<TExtBatchDlg*>(f);
    ASSERT_TRUE(d);
    d->edt_Order->SetText(QStringLiteral("6"));
    d->btn_OK->Click();
  });
  steps.Answer(mrOk);
  steps.Then([&](TCustomForm* f) {
    auto* d = dynamic_cast<TExtBatchDlg*>(f);
    ASSERT_TRUE(d);
    d->edt_FilePath->SetText(file);
    d->btn_OK->Click();
  });
  steps.Answer(mrOk);
  steps.Then([&](TCustomForm* f) {
    auto* d = dynamic_cast<TExtBatchDlg*>(f);
    ASSERT_TRUE(d);
    // This click opens the range dialog on top of this one, so the next queued step receives that
    // form, and the one after it gets this dialog back.
    d->btn_AllowedRanges->Click();
  });
  steps.Then([&](TCustomForm* f) {
    auto* d = dynamic_cast<TValidDatesDlg*>(f);
    ASSERT_TRUE(d) << "the file's free ranges";
    EXPECT_EQ(d->vle_Ranges->Cells(0, 3), QStringLiteral("1403/01/26"));
    // Row 3 is the third gap, 26-30, which the dialog below must copy into its two date fields.
    d->vle_Ranges->SetRow(3);
    d->btn_OK->Click();
  });
  steps.Then([&](TCustomForm* f) {
    auto* d = dynamic_cast<TExtBatchDlg*>(f);
    ASSERT_TRUE(d);
    EXPECT_EQ(int(d->edt_StDate->GetDate()), int(farvardin(26)));
    EXPECT_EQ(int(d->edt_EndDate->GetDate()), int(farvardin(30)));
    // The spaces around the text are deliberate: the description must come back trimmed.
    d->edt_Desc->SetText(xb(" فروردين "));
    d->cb_ReverseAmounts->SetChecked(true);
    d->btn_OK->Click();
  });
  EXPECT_TRUE(ExecuteExtBatchDlg(xb("ريال"), p, choice));
  EXPECT_EQ(steps.Messages, (QStringList{xb("رديف صورتحساب تعيين نشده است."), xb("نام فايل تعيين نشده است."),
                                         xb("تاريخ شروع و خاتمه محدوده صورتحساب بايد تعيين شوند.")}));
  EXPECT_EQ(choice.Desc, xb("فروردين"));
  EXPECT_EQ(choice.Num, 6);
  EXPECT_EQ(choice.SourceKind, int(eskImpDef));
  EXPECT_TRUE(choice.Reverse);
  EXPECT_EQ(choice.FileName, file);
  EXPECT_EQ(choice.DefKey, proposed);
  EXPECT_NE(choice.DefKey, other);
  EXPECT_EQ(int(choice.Start), int(farvardin(26)));
}

// A new statement's proposals: the next number, and the definition of the
// latest-ending statement of the same account, detail and currency.
TEST_P(ChooseFreeRangeTest, ANewStatementIsProposedItsNumberAndDefinition) {
  // The whole account's 5-10 read with 101, its 20-25 with 102, the second
  // detail's with 103; a first detail's 1-3 with 104 ending before.
  conn->execute(QStringLiteral("update _ExtBatches set eb_ImpDefKey = case when eb_DetKey is not null then 103 when "
                               "eb_CurrUnit is not null then null when eb_StDate = ? then 101 else 102 end"),
                {DbValue::fromDateTime(farvardin(5))});
  statement(1, 3, det1, 0);
  conn->execute(QStringLiteral("update _ExtBatches set eb_ImpDefKey = 104 where eb_DetKey = ?"), {DbValue(det1)});
  // The number is one above the highest in use, so 1, 2, 5 gives 6 and does not fill the hole at
  // 3; an empty list gives 1. For the whole account, 102 wins over 101 because 20-25 ends later
  // than 5-10. The first detail gets 104 from its own 1-3, although the whole account's 20-25 ends
  // later.
  const struct {
    std::vector<int> nums;
    int det;
    bool dollars;
    int num, def;
  } cases[] = {
      {{}, 0, false, 1, 102},  {{1, 2, 5}, 0, false, 6, 102}, {{3}, 1, false, 4, 104},
      {{3}, 2, false, 4, 103}, {{3}, 0, true, 4, 0},
  };
  for (const auto& c : cases) {
    TReconParams p;
    p.AccKey = acc;
    p.DetKey = c.det == 1 ? det1 : c.det == 2 ? det2 : 0;
    p.MainCurr = !c.dollars;
    p.CurrUnit = c.dollars ? usd : 0;
    // The statement date becomes the proposed end, while the start stays 0 for the user to fill
    // in.
    p.StatementDate = farvardin(31);
    const TExtBatchChoice proposed = ProposedStatement(c.nums, p);
    EXPECT_EQ(proposed.Num, c.num) << c.det << c.dollars;
    EXPECT_EQ(proposed.DefKey, c.def) << c.det << c.dollars;
    EXPECT_EQ(int(proposed.End), int(farvardin(31)));
    EXPECT_EQ(proposed.SourceKind, int(eskEmpty));
    EXPECT_EQ(proposed.Start, 0);
  }
}

// A TEST_P body runs only when its suite is instantiated, and this line names the fixture that all
// three such tests above use.
VIVUR_ACC_ROADS(ChooseFreeRangeTest);

}  // namespace
