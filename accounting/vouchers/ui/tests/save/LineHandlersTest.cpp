// A voucher line typed in the viewer's lines, on both backends, in process
// and over vivur-server: a new account drops the details it does not
// allow, typed detail codes are held to the allowed ones, one amount per
// line, the currency rules of the line's parties, the standard
// descriptions of the line's details and account.
#include "VoucherScreenFixture.h"

#include "accounting/vouchers/ui/ArtLineHandlers.h"
#include "accounting/vouchers/ui/StdDescDlg.h"
#include "client/ui/ATTagsDef.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace {

class LineHandlers : public VoucherScreenTest {
 protected:
  void SetUp() override {
    VoucherScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    group = account({{"acc_num", 1}, {"acc_name", "group"}, {"acc_childrendigitcount", 2}});
    cash = account({{"acc_parentkey", group}, {"acc_num", 1}, {"acc_name", "cash"}});
    bank = account({{"acc_parentkey", group}, {"acc_num", 2}, {"acc_name", "bank"}});
    people = detail({{"det_num", 10}, {"det_name", "people"}, {"det_childrendigitcount", 2}});
    ali = detail({{"det_parentkey", people}, {"det_num", 1}, {"det_name", "ali"}});
    other = detail({{"det_num", 11}, {"det_name", "other"}});
    // cash allows people's at levels 1 to 3, bank only at level 2.
    for (int level : {1, 2, 3})
      allow(cash, people, level);
    allow(bank, people, 2);
    art = voucher(1, 1, 1);
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Det1Key, tr_Det2Key, tr_Det3Key, "
                                 "tr_Deb, tr_Cre, tr_Desc) values (?, 1, ?, ?, ?, ?, 0, 5000000, 'first')"),
                  {DbValue(art), DbValue(cash), DbValue(ali), DbValue(ali), DbValue(ali)});
  }
  void allow(int acc, int det, int level) {
    conn->execute(QStringLiteral("insert into _AccDetRel (adr_AccKey, adr_DetKey, adr_Level) values (?, ?, ?)"),
                  {DbValue(acc), DbValue(det), DbValue(level)});
  }
  QString code(int det) {
    return conn->scalar(QStringLiteral("select det_Code from _Dets where det_Key = ?"), {DbValue(det)}).toString();
  }
  int currency(int code) {
    conn->execute(QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name) values (?, ?)"),
                  {DbValue(code), DbValue(QStringLiteral("currency %1").arg(code))});
    return number(QStringLiteral("select max(cu_Num) from _CurrUnits"));
  }
  // The text of the refusal a call raises (empty when it passes).
  template <class F>
  static QString refusal(F call) {
    try {
      call();
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  }

  int group = 0, cash = 0, bank = 0, people = 0, ali = 0, other = 0, art = 0;
};

}  // namespace

TEST_P(LineHandlers, NewAccountDropsTheDetailLevelsItDoesNotAllow) {
  open(true, 1, art);
  lines()->Edit();
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    line("tr_AccKey")->SetAsInteger(bank);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], QString::fromUtf8("تفصيليهاي 1 - 3 با اين حساب مطابقت نداشته و حذف شدند."));
  }
  EXPECT_TRUE(line("tr_Det1Key")->IsNull());
  EXPECT_EQ(line("tr_Det2Key")->AsInteger(), ali);
  EXPECT_TRUE(line("tr_Det3Key")->IsNull());
  EXPECT_TRUE(line("tr_Det1Code")->AsString().isEmpty()) << "the level's own fields follow";
  EXPECT_EQ(line("tr_AccName")->AsString(), QStringLiteral("bank"));
  EXPECT_EQ(line("tr_AccCode")->AsString(), QStringLiteral("102"));

  // Back to cash: every level is allowed, nothing to say.
  line("tr_AccKey")->SetAsInteger(cash);
  EXPECT_EQ(line("tr_Det2Key")->AsInteger(), ali);
  // A group account and another department's account are refused.
  EXPECT_EQ(refusal([&] { line("tr_AccKey")->SetAsInteger(group); }),
            QString::fromUtf8("حساب بايد \"عملياتي\" باشد (فاقد زيرگروه باشد)\r\rكد: 1"));
  const int far = account({{"acc_parentkey", group}, {"acc_num", 3}, {"acc_name", "far"}, {"acc_deptfree", 0}, {"acc_dept", 2}});
  EXPECT_EQ(refusal([&] { line("tr_AccKey")->SetAsInteger(far); }),
            QString::fromUtf8("حساب مربوط به \"بخش\" ديگري است.\r\rكد: 103"));
  EXPECT_EQ(line("tr_AccKey")->AsInteger(), cash);

  // Clearing the account clears what it brought and all five details.
  line("tr_AccKey")->Clear();
  EXPECT_TRUE(line("tr_AccName")->AsString().isEmpty());
  EXPECT_TRUE(line("tr_Det2Key")->IsNull());
  lines()->Cancel();
}

TEST_P(LineHandlers, TypedAccountCodes) {
  open(true, 1, art);
  lines()->Edit();
  // The exact code keeps the text typed.
  {
    ModalSteps steps;
    steps.Answer(mrOk);  // details 1 and 3 dropped
    line("tr_AccCode")->SetAsString(QStringLiteral("102"));
  }
  EXPECT_EQ(line("tr_AccKey")->AsInteger(), bank);
  // A jump code: the key is set and the code shown is the account's own.
  EXPECT_THROW(line("tr_AccCode")->SetAsString(QStringLiteral("1/1")), EAbort);
  EXPECT_EQ(line("tr_AccKey")->AsInteger(), cash);
  EXPECT_EQ(line("tr_AccCode")->AsString(), QStringLiteral("101"));
  // An unknown code asks; No leaves the line as it was.
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_THROW(line("tr_AccCode")->SetAsString(QStringLiteral("999")), EAbort);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], QString::fromUtf8("حسابي با کد \"999\" وجود ندارد. \rآيا مايل به انتخاب حساب ميباشيد؟"));
  }
  EXPECT_EQ(line("tr_AccKey")->AsInteger(), cash);
  EXPECT_EQ(line("tr_AccCode")->AsString(), QStringLiteral("101"));
  lines()->Cancel();
}

TEST_P(LineHandlers, AnEmptiedNameClearsItsKeyButNotWhileTheSheetIsSuspended) {
  open(true, 1, art);
  lines()->Edit();
  // Suspended, the code and name handlers leave the line as it is written:
  // an unknown code does not ask, emptied names keep their keys.
  TArtMD_DD_DM::SuspendEvents();
  {
    ModalSteps steps;
    line("tr_AccCode")->SetAsString(QStringLiteral("999"));
    line("tr_AccName")->SetAsString(QString());
    line("tr_Det1Name")->SetAsString(QStringLiteral("  "));
    EXPECT_TRUE(steps.Messages.isEmpty());
  }
  TArtMD_DD_DM::ResumeEvents();
  EXPECT_EQ(line("tr_AccKey")->AsInteger(), cash);
  EXPECT_EQ(line("tr_Det1Key")->AsInteger(), ali);

  // A name with text keeps its key; an emptied one clears the key of its
  // own level only.
  line("tr_Det1Name")->SetAsString(QStringLiteral("someone"));
  EXPECT_EQ(line("tr_Det1Key")->AsInteger(), ali);
  line("tr_Det1Name")->SetAsString(QStringLiteral("  "));
  EXPECT_TRUE(line("tr_Det1Key")->IsNull());
  EXPECT_EQ(line("tr_Det2Key")->AsInteger(), ali);
  line("tr_AccName")->SetAsString(QString());
  EXPECT_TRUE(line("tr_AccKey")->IsNull());
  lines()->Cancel();
}

TEST_P(LineHandlers, TypedDetailCodesKeepToTheAllowedOnes) {
  open(true, 1, art);
  lines()->Edit();
  line("tr_Det1Key")->Clear();
  // A detail under an allowed one is accepted at that level.
  line("tr_Det1Code")->SetAsString(code(ali));
  EXPECT_EQ(line("tr_Det1Key")->AsInteger(), ali);
  EXPECT_EQ(line("tr_Det1Name")->AsString(), QStringLiteral("ali"));
  EXPECT_EQ(refusal([&] { line("tr_Det1Code")->SetAsString(code(other)); }),
            FormatV(QString::fromUtf8("تفصيلي انتخاب شده (%s) به عنوان تفصيلي %d براي اين حساب قابل قبول نيست."), code(other), 1));
  EXPECT_EQ(line("tr_Det1Key")->AsInteger(), ali);
  // The account allows nothing at level 4.
  EXPECT_EQ(refusal([&] { line("tr_Det4Code")->SetAsString(code(ali)); }),
            QString::fromUtf8("حساب، طبق تعريف فاقد تفصيلي 4 است."));
  // An unknown code asks first; No leaves the line as it was.
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_THROW(line("tr_Det2Code")->SetAsString(QStringLiteral("99")), EAbort);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], QString::fromUtf8("تفصيلي با کد \"99\" وجود ندارد. \rآيا مايل به انتخاب تفصيلي ميباشيد؟"));
  }
  EXPECT_EQ(line("tr_Det2Key")->AsInteger(), ali);
  // Services the other modules use.
  QStringList codes;
  TArtMD_DD_DM::ReadAccDetRelCodes(cash, 1, codes);
  EXPECT_EQ(codes, QStringList{code(people)});
  EXPECT_TRUE(TArtMD_DD_DM::IsDetAllowedForAcc(cash, ali, 1));
  EXPECT_FALSE(TArtMD_DD_DM::IsDetAllowedForAcc(cash, other, 1));
  EXPECT_FALSE(TArtMD_DD_DM::IsDetAllowedForAcc(bank, ali, 1));
  // Without an account no detail can be chosen.
  line("tr_AccKey")->Clear();
  EXPECT_EQ(refusal([&] { line("tr_Det1Code")->SetAsString(code(ali)); }),
            QString::fromUtf8("انتخاب تفصيلي پيش از انتخاب حساب ميسر نيست."));
  lines()->Cancel();
}

TEST_P(LineHandlers, OneAmountPerLine) {
  open(true, 1, art);
  lines()->Edit();
  struct Case {
    const char* Field;
    const char* Text;
    double Deb, Cre;
  } cases[] = {
      {"tr_Cre", "-", 500, 0},      // the credit's 500 moves to the debit
      {"tr_Cre", "300", 0, 300},    // a credit clears the debit
      {"tr_Cre", "0", 300, 0},      // "0" moves it back
      {"tr_Cre", "", 300, 0},       // nothing to move
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.Field) + " " + k.Text);
    line(k.Field)->SetText(QString::fromLatin1(k.Text));
    EXPECT_EQ(line("tr_Deb")->AsCurrency(), Currency::fromDouble(k.Deb));
    EXPECT_EQ(line("tr_Cre")->AsCurrency(), Currency::fromDouble(k.Cre));
  }
  lines()->Cancel();
}

TEST_P(LineHandlers, CurrencyFollowsTheLinesParties) {
  std::vector<int> curr;
  for (int c = 1; c <= 5; ++c)
    curr.push_back(currency(c));
  const int euro = curr[1], pound = curr[4];
  conn->execute(QStringLiteral("update _Accs set acc_CurrState = 1, acc_DefaultCurr = ? where acc_Key = ?"),
                {DbValue(euro), DbValue(bank)});
  conn->execute(QStringLiteral("update _Dets set det_CurrState = 2, det_DefaultCurr = ? where det_Key = ?"),
                {DbValue(pound), DbValue(ali)});
  open(true, 1, art);
  lines()->Edit();
  // The account's only currency wins over the detail's proposal.
  {
    ModalSteps steps;
    steps.Answer(mrOk);  // details 1 and 3 dropped
    line("tr_AccKey")->SetAsInteger(bank);
  }
  EXPECT_EQ(line("tr_Curr")->AsInteger(), euro);
  int state = 0, value = 0;
  frame->GetCurrInfo(-1, state, value);
  EXPECT_EQ(state, 1);
  EXPECT_EQ(value, euro);
  // The detail held to its one currency of another default is refused,
  // naming both default fields.
  line("tr_Det2DefaultCurr")->SetAsInteger(pound);
  const QString mismatch = refusal([&] { line("tr_Det2CurrState")->SetAsInteger(1); });
  EXPECT_EQ(mismatch, FormatV(QString::fromUtf8("\"%s\" با \"%s\" مطابقت ندارد."), line("tr_Det2DefaultCurr")->DisplayLabel(),
                              line("tr_AccDefaultCurr")->DisplayLabel()));
  EXPECT_NE(line("tr_Det2DefaultCurr")->DisplayLabel(), line("tr_AccDefaultCurr")->DisplayLabel());
  // A line of 1,000 in currency moved to an account without currencies:
  // told, and both currency fields cleared.
  line("tr_CurrAmount")->SetAsCurrency(Currency::fromDouble(1000));
  line("tr_Det2Key")->Clear();
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    line("tr_AccKey")->SetAsInteger(cash);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_TRUE(steps.Messages[0].contains(QString::fromUtf8("نميتوانند عمليات ارزي داشته باشند")));
  }
  EXPECT_TRUE(line("tr_Curr")->IsNull());
  EXPECT_TRUE(line("tr_CurrAmount")->IsNull());
  lines()->Cancel();
}

TEST_P(LineHandlers, StandardDescriptionsListTheDetailsBeforeTheAccount) {
  conn->execute(QStringLiteral("update _Accs set acc_StdDescs = ? where acc_Key = ?"),
                {DbValue(QStringLiteral("rent\r\nwages")), DbValue(group)});
  conn->execute(QStringLiteral("update _Accs set acc_StdDescs = ? where acc_Key = ?"),
                {DbValue(QStringLiteral("cash sale\r\nrent")), DbValue(cash)});
  conn->execute(QStringLiteral("update _Dets set det_StdDescs = ? where det_Key = ?"), {DbValue(QStringLiteral("member")), DbValue(people)});
  conn->execute(QStringLiteral("update _Dets set det_StdDescs = ? where det_Key = ?"), {DbValue(QStringLiteral("ali's")), DbValue(ali)});
  conn->execute(QStringLiteral("update _Arts set art_Desc = 'the voucher' where art_Key = ?"), {DbValue(art)});
  conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_Desc) "
                               "values (?, 2, ?, 5000000, 0, 'second')"),
                {DbValue(art), DbValue(bank)});
  open(true, 1, art);
  lines()->First();
  QStringList std, others;
  QString desc = QStringLiteral("first");
  {
  ModalSteps steps;
  steps.Then([&](TCustomForm* f) {
    auto* dlg = dynamic_cast<TStdDescDlg*>(f);
    ASSERT_NE(dlg, nullptr);
    for (int i = 0; i < dlg->lb_StdDesc->Count(); ++i)
      std << dlg->lb_StdDesc->Items()->Strings(i);
    for (int i = 0; i < dlg->lb_OtherLinesDesc->Count(); ++i)
      others << dlg->lb_OtherLinesDesc->Items()->Strings(i);
    dlg->lb_StdDesc->SetItemIndex(2);
    dlg->btn_DescClick(dlg->btn_StdDesc);
    dlg->SetModalResult(mrOk);
  });
  ASSERT_TRUE(TStdDescDlg::Execute(lines(), desc));
  }
  // Levels 1 to 3 hold ali: his chain once, then the account's.
  EXPECT_EQ(std, (QStringList{QStringLiteral("ali's"), QStringLiteral("member"), QStringLiteral("cash sale"),
                              QStringLiteral("rent"), QStringLiteral("wages")}));
  EXPECT_EQ(others, (QStringList{QStringLiteral("first"), QStringLiteral("the voucher"), QStringLiteral("second")}));
  EXPECT_EQ(desc, QStringLiteral("cash sale"));
  EXPECT_EQ(lines()->RecNo(), 1) << "the lines' cursor stays";

  // The walk ends at a missing row; cancel leaves the text.
  TStdDescDlg* dlg = Create<TStdDescDlg>(nullptr);
  dlg->AddAccStdDescs(cash + 1000);
  EXPECT_EQ(dlg->lb_StdDesc->Count(), 0);
  dlg->lb_OtherLinesDesc->Items()->BeginUpdate();
  for (int i = 0; i < StdDescMaxCount + 5; ++i)
    dlg->AddOtherDesc(QString::number(i % (StdDescMaxCount + 2)));
  dlg->lb_OtherLinesDesc->Items()->EndUpdate();
  EXPECT_EQ(dlg->lb_OtherLinesDesc->Count(), StdDescMaxCount);
  dlg->Free();
  ModalSteps cancel;
  cancel.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
  QString kept = QStringLiteral("first");
  EXPECT_FALSE(TStdDescDlg::Execute(lines(), kept));
  EXPECT_EQ(kept, QStringLiteral("first"));
}

TEST_P(LineHandlers, NullLineTagTakesTheParallelAccountTag) {
  conn->execute(QStringLiteral("update _Accs set acc_Tag7 = 12 where acc_Key = ?"), {DbValue(cash)});
  TATTag* tag = app->TagsDef()->TransTags()->GetTag(3);
  ASSERT_NE(tag, nullptr);
  const int parallel = tag->ParallelTagNum;
  tag->ParallelTagNum = 7;
  frame = Create<TSingleArtFrame>(nullptr, ArtMD_DD_DM->dd_Art, ArtMD_DD_DM->dsd_Transes, EncodeDate(2024, 3, 1), true, 1, 0);
  for (QString name : {"tr_Tag3", "tr_TagPL3", "tr_AccTag7", "tr_Tag4"})
    frame->LinesDef()->UseField(name, nullptr, QString());
  frame->SetArtKey(art);
  int acc = 0;
  std::array<int, 5> dets{};
  std::array<int, 15> tags{};
  TArtMD_DD_DM::ReadTransAccDetsTags(lines(), acc, dets, tags);
  tag->ParallelTagNum = parallel;
  EXPECT_EQ(acc, cash);
  EXPECT_EQ(dets[0], ali);
  EXPECT_EQ(dets[3], -1) << "a null detail";
  EXPECT_EQ(tags[2], 12) << "tag 3 from the account's tag 7";
  EXPECT_EQ(tags[3], -1);
}

VIVUR_ACC_ROADS(LineHandlers);
