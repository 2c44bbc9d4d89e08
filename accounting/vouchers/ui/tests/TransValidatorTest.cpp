// The line validator over stored vouchers whose lines are edited in the
// voucher viewer, on both backends, in process and over vivur-server: which
// checks a draft runs, the remainder control with and without facility
// 1237, what the accounts require, the batched queries, the delete check
// and the receipt and payment document link.
#include "VoucherScreenFixture.h"

#include "accounting/vouchers/ui/TransValidator.h"
#include "accounting/vouchers/ui/VouchersUi_p.h"
#include "accounting/vouchers/ui/bench/ControlledAccounts.h"
#include "client/SysInf.h"
#include "core/XMLUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/WaitForm.h"

#include <optional>

namespace {

const QStringList kValidatorFields = {
    "tr_Order",   "tr_OwnerSW",   "tr_Det2Key",      "tr_Det3Key", "tr_Det4Key", "tr_Det5Key",     "tr_Tag1",
    "tr_Tag2",    "tr_Tag3",      "tr_Tag4",         "tr_Tag5",    "tr_Tag6",    "tr_Tag7",        "tr_Tag8",
    "tr_Tag9",    "tr_Tag10",     "tr_Tag11",        "tr_Tag12",   "tr_Tag13",   "tr_Tag14",       "tr_Tag15",
    "ap_ManDets", "ap_TransManTags", "ap_RemCtrl", "ap_RemDets", "ap_RemTransTags", "tr_Det1Key"};

class TransValidator : public VoucherScreenTest {
 protected:
  // A debit-controlled account with a remainder of 50, another with -30, a
  // credit-controlled one, an account that needs detail level 1 and a free
  // one, in voucher 1 (operational) of department 1; voucher 2 is a draft.
  void SetUp() override {
    VoucherScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    pattern(1, 1, 0);
    pattern(2, 2, 0);
    pattern(3, 0, 1);
    const int group = account({{"acc_num", 1}, {"acc_name", "group"}, {"acc_childrendigitcount", 2}});
    debtors = controlled(group, 1, "debtors", 1);
    overdrawn = controlled(group, 2, "overdrawn", 1);
    creditors = controlled(group, 3, "creditors", 2);
    loans = controlled(group, 4, "loans", 3);
    cash = account({{"acc_parentkey", group}, {"acc_num", 5}, {"acc_name", "cash"}});
    ali = detail({{"det_num", 10}, {"det_name", "ali"}});
    art = voucher(1, 1, 1);
    draft = voucher(2, 2, 1);
    conn->execute(QStringLiteral("update _Arts set art_State = 0 where art_Key = ?"), {DbValue(draft)});
    stored(art, 1, debtors, 50, 0);
    stored(art, 2, overdrawn, 0, 30);
    stored(art, 3, cash, 0, 20);
    // The vouchers' year is the current one.
    app->SysInf().SetCurrentFiscalYearOf(EncodeDate(2024, 3, 1));
  }
  void pattern(int code, int remCtrl, int manDets) {
    conn->execute(QStringLiteral("insert into _AccGovPats (ap_Code, ap_Name, ap_RemCtrl, ap_ManDets) values (?, ?, ?, ?)"),
                  {DbValue(code), DbValue(QStringLiteral("p%1").arg(code)), DbValue(remCtrl), DbValue(manDets)});
  }
  int controlled(int group, int num, const char* name, int patternCode) {
    const int k = account({{"acc_parentkey", group}, {"acc_num", num}, {"acc_name", name}});
    conn->execute(QStringLiteral("update _Accs set acc_GovPatKey = (select ap_Key from _AccGovPats where ap_Code = ?) where acc_Key = ?"),
                  {DbValue(patternCode), DbValue(k)});
    return k;
  }
  void stored(int a, int order, int acc, int deb, int cre) {
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) values (?, ?, ?, ?, ?)"),
                  {DbValue(a), DbValue(order * 1024), DbValue(acc), DbValue(Currency::fromInt64(deb)),
                   DbValue(Currency::fromInt64(cre))});
  }
  // A new line at the end of the shown voucher.
  void append(int acc, int deb, int cre, const QVariant& det1 = QVariant(), int currAmount = 0) {
    lines()->Last();
    const int order = lines()->IsEmpty() ? 1024 : line("tr_Order")->AsInteger() + 1024;
    lines()->Append();
    line("tr_ArtKey")->SetAsInteger(frame->ArtKey);
    line("tr_Order")->SetAsInteger(order);
    line("tr_AccKey")->SetAsInteger(acc);
    if (!det1.isNull())
      line("tr_Det1Key")->SetAsInteger(det1.toInt());
    if (deb)
      line("tr_Deb")->SetAsCurrency(Currency::fromInt64(deb));
    if (cre)
      line("tr_Cre")->SetAsCurrency(Currency::fromInt64(cre));
    if (currAmount) {
      // As an import would write it, past the line's currency handlers.
      ++frame->LineValidationCount;
      line("tr_CurrAmount")->SetAsCurrency(Currency::fromInt64(currAmount));
      --frame->LineValidationCount;
    }
    lines()->Post();
  }
  TSingleArtFrame* openArt(int key) { return open(true, 1, key, kValidatorFields); }

  int debtors = 0, overdrawn = 0, creditors = 0, loans = 0, cash = 0, ali = 0, art = 0, draft = 0;
};

}  // namespace

TEST_P(TransValidator, SaveCheckCases) {
  struct NewLine {
    int* Acc;
    int Deb, Cre;
    bool Det1;
    int CurrAmount;
  };
  struct Case {
    const char* Name;
    bool Draft;
    std::vector<NewLine> Lines;
    bool Without1237;
    std::vector<TModalResult> Answers;  // the dialogs, in order
    std::vector<const char*> Texts;     // what each dialog begins with
    bool Stops;
    bool RemConfirmed;
  };
  const char* remText = "ذخيره سند منجر به بروز مغايرت در مانده حساب";
  const char* lineError = "يکي از سطرهاي سند داراي خطا است.";
  const Case cases[] = {
      {"a draft: no amounts, details or remainders checked", true, {{&loans, 0, 0, false, 0}, {&debtors, 0, 80, false, 0}}, false, {}, {}, false, false},
      {"a draft still checks the currency", true, {{&cash, 5, 0, false, 7}}, false, {mrYes}, {lineError}, true, false},
      {"credit 30 within the remainder of 50", false, {{&debtors, 0, 30, false, 0}}, true, {}, {}, false, false},
      {"credit 80 on a remainder of 50, confirmed with 1237", false, {{&debtors, 0, 80, false, 0}}, false, {mrYes}, {remText}, false, true},
      {"the same refused by the user", false, {{&debtors, 0, 80, false, 0}}, false, {mrNo, mrYes}, {remText, "سند داراي خطا است"}, true, false},
      {"the same without 1237", false, {{&debtors, 0, 80, false, 0}}, true, {mrYes}, {remText}, true, false},
      {"debit 10 on a remainder of -30", false, {{&overdrawn, 10, 0, false, 0}}, false, {}, {}, false, false},
      {"debit and credit 100 on a credit-controlled account", false, {{&creditors, 100, 0, false, 0}, {&creditors, 0, 100, false, 0}}, false, {}, {}, false, false},
      {"a missing mandatory detail and a missing amount", false, {{&loans, 5, 0, false, 0}, {&cash, 0, 0, false, 0}}, true,
       {mrYes, mrYes}, {lineError, lineError}, true, false},
      {"a missing detail refused, and No to going on stops at once", false, {{&loans, 5, 0, false, 0}}, false, {mrNo, mrNo},
       {"تفصيليها و برچسبهاي زير در سطر سند درج نشدهاند", "سند داراي خطا است"}, true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    if (k.Without1237)
      withoutFacilities({1237, 850});
    openArt(k.Draft ? draft : art);
    for (const NewLine& l : k.Lines)
      append(*l.Acc, l.Deb, l.Cre, l.Det1 ? QVariant(ali) : QVariant(), l.CurrAmount);
    ModalSteps steps;
    for (TModalResult r : k.Answers)
      steps.Answer(r);
    bool stopped = false;
    TTransValidator::TResult r;
    try {
      r = TTransValidator::CheckLines<TTransValidator>(*frame, false);
    } catch (const EAbort&) {
      stopped = true;
    }
    EXPECT_EQ(stopped, k.Stops);
    ASSERT_EQ(steps.Messages.size(), k.Texts.size());
    for (size_t i = 0; i < k.Texts.size(); ++i)
      EXPECT_TRUE(steps.Messages[int(i)].startsWith(QString::fromUtf8(k.Texts[i]))) << steps.Messages[int(i)].toStdString();
    if (!stopped) {
      EXPECT_EQ(r.InsertedCount, int(k.Lines.size()));
      EXPECT_EQ(r.Confirmations.Rem, k.RemConfirmed);
    }
    EXPECT_EQ(frame->BusyForm(), nullptr) << "the busy window closes";
    EXPECT_EQ(lines()->RecordCount(), 3 * !k.Draft + int(k.Lines.size())) << "the editor's lines stay";
    frame->Free();
    frame = nullptr;
    if (k.Without1237)
      withoutFacilities({});
  }
}

// The remainder names the account; two lines of one account are one
// requirement; the currency of nothing goes; lines out of order are told.
TEST_P(TransValidator, WhatTheWalkCollects) {
  openArt(art);
  append(loans, 5, 0, ali);
  append(loans, 0, 5, ali);
  append(cash, 3, 0, QVariant(), 0);
  lines()->Edit();
  line("tr_CurrAmount")->SetAsCurrency(Currency());
  line("tr_Curr")->SetAsInteger(1);
  line("tr_Order")->SetAsInteger(10);
  lines()->Post();
  TTransValidator v(*frame, true);
  v.Validate();
  EXPECT_EQ(v.ManInfs.size(), 1u);
  EXPECT_EQ(v.ManInfs[loans].ManDets, 1);
  EXPECT_TRUE(v.OrderBroken);
  EXPECT_EQ(v.InsertedCount, 3);
  EXPECT_EQ(v.RemCtrlMode, 1);
  EXPECT_TRUE(v.Lines == nullptr) << "the clone goes with the check";
  lines()->Locate(QStringLiteral("tr_Order"), 10);
  EXPECT_TRUE(line("tr_Curr")->IsNull()) << "a zero currency amount keeps no currency";
  EXPECT_TRUE(line("tr_CurrAmount")->IsNull());
}

// 600 lines on 501 controlled accounts: two remainder queries, of 500 keys
// and of 1 (the benchmark runs 1,200 lines on 700 accounts).
TEST_P(TransValidator, RemaindersAreReadInBatchesOf500Accounts) {
  const int group = account({{"acc_num", 2}, {"acc_name", "many"}, {"acc_childrendigitcount", 3}});
  const std::vector<int> accs =
      InsertPatternAccounts(*conn, group, 3, 501, number(QStringLiteral("select ap_Key from _AccGovPats where ap_Code = 1")));
  ASSERT_EQ(accs.size(), 501u);
  openArt(art);
  // Written as an import fills them, past the line handlers.
  lines()->DisableControls();
  lines()->SetAggregatesActive(false);
  frame->BeginLineFill();
  // The account lookups are left out too: the accounts' patterns are
  // written here, and a lookup per line costs a server request each.
  struct Suspended {
    Suspended() { TArtMD_DD_DM::SuspendEvents(); }
    ~Suspended() { TArtMD_DD_DM::ResumeEvents(); }
  };
  std::optional<Suspended> suspended(std::in_place);
  for (int i = 0; i < 600; ++i) {
    lines()->Append();
    line("tr_ArtKey")->SetAsInteger(art);
    line("tr_Order")->SetAsInteger(10000 + i);
    line("tr_AccKey")->SetAsInteger(accs[size_t(i % 501)]);
    line("tr_Deb")->SetAsCurrency(Currency::fromInt64(1));
    ForceFieldValue(line("ap_RemCtrl"), 1);
    lines()->Post();
  }
  suspended.reset();
  frame->EndLineFill();
  lines()->EnableControls();
  const auto r = TTransValidator::CheckLines<TTransValidator>(*frame, false);
  EXPECT_EQ(TTransValidator::LastQueryCount(), 2);
  EXPECT_EQ(r.InsertedCount, 600);
  EXPECT_EQ(lines()->RecordCount(), 603);
}

// Deleting a voucher that is not a draft takes its lines out of the
// remainders; a draft is not checked.
TEST_P(TransValidator, DeleteCheck) {
  stored(draft, 1, debtors, 0, 40);
  conn->execute(QStringLiteral("update _Arts set art_State = 1 where art_Key = ?"), {DbValue(draft)});
  openArt(art);
  {
    ModalSteps steps;
    steps.Answer(mrNo).Answer(mrNo);
    EXPECT_THROW(TTransValidator::CheckDelete<TTransValidator>(*frame, art), EAbort);
    // Only the debtors: the overdrawn account's credit goes, which helps it.
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_TRUE(steps.Messages[0].startsWith(QString::fromUtf8("حذف سند منجر به بروز مغايرت در مانده حساب"))) << steps.Messages[0].toStdString();
    EXPECT_TRUE(steps.Messages[0].contains(QStringLiteral("debtors"))) << steps.Messages[0].toStdString();
    EXPECT_EQ(steps.Messages[1], QString::fromUtf8("سند داراي خطا است و قابل حذف نميباشد. بررسي درستي ساير سطرها ادامه يابد؟"));
  }
  frame->Free();
  frame = nullptr;
  conn->execute(QStringLiteral("update _Arts set art_State = 0 where art_Key = ?"), {DbValue(art)});
  openArt(art);
  EXPECT_NO_THROW(TTransValidator::CheckDelete<TTransValidator>(*frame, art)) << "a draft";
}

namespace {

// A receipt and payment editor's datasets, made in memory: an operational
// voucher whose lines each link a document in their own way.
class CFCHost : public IArtValidationHost {
 public:
  CFCHost() {
    head.FieldDefs().Add(QStringLiteral("art_Key"), TFieldType::ftInteger);
    head.FieldDefs().Add(QStringLiteral("art_State"), TFieldType::ftInteger);
    head.FieldDefs().Add(QStringLiteral("art_Dept"), TFieldType::ftInteger);
    head.CreateDataSet();
    head.Append();
    head.FieldByName(QStringLiteral("art_State"))->SetAsInteger(1);
    head.FieldByName(QStringLiteral("art_Dept"))->SetAsInteger(1);
    head.Post();
    QStringList ints = {"tr_AccKey", "tr_Order", "tr_OwnerSW", "tr_Curr", "tr_Unit", "ap_ManDets", "ap_TransManTags",
                        "tr_CFCDocKey", "tr_CFCDocRel", "cfcd_Type", "ap_RemCtrl", "ap_RemDets", "ap_RemTransTags"};
    for (int i = 1; i <= 5; ++i)
      ints << QStringLiteral("tr_Det%1Key").arg(i);
    for (int j = 1; j <= 15; ++j)
      ints << QStringLiteral("tr_Tag%1").arg(j);
    for (const QString& n : ints)
      lines.FieldDefs().Add(n, TFieldType::ftInteger);
    for (const char* n : {"tr_Deb", "tr_Cre", "tr_CurrAmount", "tr_UnitAmount"})
      lines.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftCurrency);
    lines.FieldDefs().Add(QStringLiteral("tr_DueDate"), TFieldType::ftDateTime);
    lines.CreateDataSet();
  }
  void add(int order, const QVariant& rel, const QVariant& doc, const QVariant& type, const QVariant& due) {
    lines.Append();
    lines.FieldByName(QStringLiteral("tr_Order"))->SetAsInteger(order);
    lines.FieldByName(QStringLiteral("tr_AccKey"))->SetAsInteger(1);
    lines.FieldByName(QStringLiteral("tr_OwnerSW"))->SetAsInteger(1);
    lines.FieldByName(QStringLiteral("tr_Deb"))->SetAsCurrency(Currency::fromInt64(1));
    lines.FieldByName(QStringLiteral("tr_CFCDocRel"))->SetValue(rel);
    lines.FieldByName(QStringLiteral("tr_CFCDocKey"))->SetValue(doc);
    lines.FieldByName(QStringLiteral("cfcd_Type"))->SetValue(type);
    lines.FieldByName(QStringLiteral("tr_DueDate"))->SetValue(due);
    lines.Post();
  }
  TOrvaCDS* ValidationHeadCDS() override { return &head; }
  TOrvaCDS* ValidationLinesCDS() override { return &lines; }
  int ValidationOwnerSW() const override { return 1; }
  void BeginBusy(bool) override {}
  void EndBusy() override {}
  void SetBusyText(const QString&) override {}
  void StepBusyGauge(int, int) override {}
  void HideBusy() override {}
  void ShowBusy() override {}
  TOrvaCDS head, lines;
};

}  // namespace

// The first line whose document link is wrong ends the check with its
// message, as an ordinary error, without asking to go on.
TEST_P(TransValidator, DocumentLinksOfReceiptAndPaymentLines) {
  const QVariant none, doc(7), date(double(EncodeDate(2024, 3, 1)));
  struct Case {
    const char* Name;
    QVariant Rel, Doc, Type, Due;
    const char* Message;  // null: passes
  } cases[] = {
      {"cash document on a due-dated link", 2, doc, 2, date, SValDocCashOnly},
      {"no document link with a document", 0, doc, none, none, SValDocNoneWithDoc},
      {"cash link with a due date", 1, doc, 3, date, SValDocCashWithDue},
      {"cash link without a document", 1, none, none, none, SValDocCashNoDoc},
      {"due-dated link without a date", 2, doc, 4, none, SValDocDueNoDate},
      {"due-dated link without a document", 2, none, none, date, SValDocDueNoDoc},
      {"cash link with its document", 1, doc, 2, none, nullptr},
      {"due-dated link with both", 2, doc, 4, date, nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    CFCHost host;
    host.add(1024, 0, none, none, none);  // a line without a document passes
    host.add(2048, k.Rel, k.Doc, k.Type, k.Due);
    host.add(3072, 1, none, none, none);   // would fail too, but the check has ended
    if (!k.Message)
      host.lines.Delete();
    ModalSteps steps;
    try {
      TTransValidator::CheckLines<TCFCTransValidator>(host, false);
      EXPECT_EQ(k.Message, nullptr);
    } catch (const EAbort&) {
      ADD_FAILURE() << "a silent abort";
    } catch (const Exception& e) {
      ASSERT_NE(k.Message, nullptr) << e.message().toStdString();
      EXPECT_EQ(e.message(), QString::fromUtf8(k.Message));
    }
    EXPECT_TRUE(steps.Messages.isEmpty());
  }
}

// The confirmations travel with the apply's request.
TEST(TransValidatorRequest, ConfirmationsGoIntoTheApplyRequest) {
  TDOMDocument req;
  req.loadXML(QStringLiteral("<RQST><DD/></RQST>"));
  TTransValidator::WriteConfirmations({true, false}, req);
  ASSERT_EQ(req.documentElement().selectNodes(QStringLiteral("ArtConfirm")).size(), 1u);
  EXPECT_EQ(GetXMLAttrInt(req.documentElement().selectNodes(QStringLiteral("ArtConfirm")).front(), QStringLiteral("Rem")), 1);
  TTransValidator::WriteConfirmations({}, req);
  EXPECT_TRUE(req.documentElement().selectNodes(QStringLiteral("ArtConfirm")).empty());
}

VIVUR_ACC_ROADS(TransValidator);
