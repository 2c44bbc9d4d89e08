// The checks of an instrument written into a line while the selection is
// open, on both backends, in process and over vivur-server: a lines dataset
// as the voucher and routine screens hold it, the key written through the
// voucher module's hooks with the selection context open. The line takes
// the instrument's amount, due number and due date; the held instrument's
// history is checked over every line the server counts; a refused run
// leaves the line as it was.
#include "../ReceiptsFixture.h"

#include "accounting/vouchers/ui/ArtLineHandlers.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "core/ui/OrvaCDS.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/receipts/ui/CFCDocValidators.h"
#include "treasury/receipts/ui/CFCDocsDD_DM.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

class InstrumentChecks : public ReceiptsTest {
 protected:
  void SetUp() override {
    ReceiptsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RequireCFCDocsDD();
    InstallCFCDocValidators();
    acc = account({{"acc_num", 1}, {"acc_name", "a"}});
    QStringList ints = {"tr_AccKey", "tr_Order", "tr_CFCDocKey", "tr_DueNum", "tr_Curr"};
    for (int i = 1; i <= 5; ++i)
      ints << QStringLiteral("tr_Det%1Key").arg(i);
    for (const QString& n : ints)
      lines.FieldDefs().Add(n, TFieldType::ftInteger);
    for (const char* n : {"tr_Deb", "tr_Cre", "tr_CurrAmount", "tr_Amount"})
      lines.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftCurrency);
    lines.FieldDefs().Add(QStringLiteral("tr_DueDate"), TFieldType::ftDateTime);
    lines.FieldDefs().Add(QStringLiteral("tr_IsCreCalc"), TFieldType::ftBoolean);
    lines.CreateDataSet();
    // Writing the key runs the check, as the voucher module's definitions do.
    lines.FieldByName(QStringLiteral("tr_CFCDocKey"))->OnValidate = [this](TField* f) {
      const TArtLineHooks& h = ArtLineHooks();
      if (wizard)
        h.ValidateCFCDocInWizard(f);
      else
        h.ValidateCFCDocInArt(f);
    };
  }
  void TearDown() override {
    if (TArtMD_DD_DM::CFCDocSelectionInProgress())
      TArtMD_DD_DM::EndCFCDocSelection();
    ReceiptsTest::TearDown();
  }
  TDateTime day(int n) const { return app->SysInf().CurFYStart + n; }
  int doc(int type, int num, qint64 amount = 1000) {
    conn->execute(QStringLiteral("insert into _CFCDocs (cfcd_Type, cfcd_Kind, cfcd_Num, cfcd_Date, cfcd_Amount) "
                                 "values (?, ?, ?, ?, ?)"),
                  {DbValue(type), DbValue(type == CFCTypeReceivable ? CFCKindCheque : CFCKindNote), DbValue(num),
                   DbValue::fromDateTime(day(3)), DbValue(money(amount))});
    return number(QStringLiteral("select max(cfcd_Key) from _CFCDocs"));
  }
  static Currency money(qint64 units) { return Currency::fromRaw(units * 10000); }
  // A saved line of a voucher naming the instrument; kind 1 an opening
  // voucher.
  void saved(int docKey, int rel, qint64 deb, qint64 cre, TDateTime date, int dept = 1, int kind = 0, int det1 = 0) {
    ++vouchers;
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_Kind, "
                                 "art_OwnerSW, art_State) values (?, ?, ?, ?, ?, 1, 1)"),
                  {DbValue(vouchers), DbValue(vouchers), DbValue::fromDateTime(date), DbValue(dept), DbValue(kind)});
    const int art = number(QStringLiteral("select max(art_Key) from _Arts"));
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_OwnerSW, tr_Order, tr_Deb, tr_Cre, "
                                 "tr_DueDate, tr_CFCDocKey, tr_CFCDocRel, tr_Det1Key) values (?, ?, 1, 1, ?, ?, ?, ?, "
                                 "?, ?)"),
                  {DbValue(art), DbValue(acc), DbValue(money(deb)), DbValue(money(cre)),
                   rel == 2 ? DbValue::fromDateTime(date + 30) : DbValue(), DbValue(docKey), DbValue(rel),
                   det1 ? DbValue(det1) : DbValue()});
  }
  void newLine(int order) {
    lines.Append();
    lines.FieldByName(QStringLiteral("tr_Order"))->SetAsInteger(order);
  }
  // Writes the key with the selection open; the refusal's text, "<abort>"
  // for a silent one, empty when accepted.
  QString choose(int docKey, int mode, bool cash = false) {
    TArtMD_DD_DM::BeginCFCDocSelection(mode, cash, double(day(40)), QVariant());
    QString out;
    try {
      lines.FieldByName(QStringLiteral("tr_CFCDocKey"))->SetAsInteger(docKey);
    } catch (const EAbort&) {
      out = QStringLiteral("<abort>");
    } catch (const Exception& e) {
      out = e.message();
    }
    TArtMD_DD_DM::EndCFCDocSelection();
    return out;
  }
  QVariant value(const char* name) { return lines.FieldByName(QString::fromLatin1(name))->Value(); }
  Currency amount(const char* name) {
    TField* f = lines.FieldByName(QString::fromLatin1(name));
    return f->IsNull() ? Currency() : f->AsCurrency();
  }
  int acc = 0, vouchers = 0;
  bool wizard = false;
  TOrvaCDS lines;
};

}  // namespace

// A received cheque chosen as a new due-dated instrument on a line without
// an amount: a debit of its amount, its number and date, no question.
TEST_P(InstrumentChecks, ANewDueDatedChequeFillsTheLineSilently) {
  const int key = doc(CFCTypeReceivable, 55);
  newLine(1);
  ModalSteps steps;
  EXPECT_EQ(choose(key, CFCModeNewDue), QString());
  EXPECT_TRUE(steps.Messages.isEmpty());
  EXPECT_EQ(amount("tr_Deb"), money(1000));
  EXPECT_EQ(amount("tr_Cre"), Currency());
  EXPECT_EQ(value("tr_DueNum").toInt(), 55);
  EXPECT_EQ(int(lines.FieldByName(QStringLiteral("tr_DueDate"))->AsDateTime()), int(day(3)));
  EXPECT_EQ(value("tr_CFCDocKey").toInt(), key);
}

// A new instrument is new only when no line names it: a line of this
// voucher not yet saved, or a saved line of another department the user may
// not read, refuses it.
TEST_P(InstrumentChecks, AnInstrumentUsedElsewhereIsNotNew) {
  const int used = doc(CFCTypeReceivable, 1);
  newLine(1);
  ASSERT_EQ(choose(used, CFCModeNewCash, true), QString());
  lines.Post();
  newLine(2);
  EXPECT_EQ(choose(used, CFCModeNewCash, true), t(SCFCNotNewInArt));
  EXPECT_TRUE(value("tr_CFCDocKey").isNull());
  lines.Cancel();

  const int other = doc(CFCTypeReceivable, 2);
  saved(other, 2, 1000, 0, day(5), 2);
  withoutFacilities({216});
  newLine(3);
  EXPECT_EQ(choose(other, CFCModeNewDue), t(SCFCNotNew));
  EXPECT_TRUE(value("tr_CFCDocKey").isNull());
  EXPECT_TRUE(value("tr_Deb").isNull()) << "nothing of the refused run stays";
}

// A different due number asks: with facility 321 No keeps the line's
// number, without it No refuses the key and puts the amount back.
TEST_P(InstrumentChecks, ADifferentDueNumberAsks) {
  const int key = doc(CFCTypeReceivable, 7);
  const struct {
    bool facility;
    TModalResult answer;
    QString refusal;
    int wantNum;
  } cases[] = {
      {true, mrNo, QString(), 9},
      {true, mrYes, QString(), 7},
      {false, mrNo, QStringLiteral("<abort>"), 9},
  };
  for (const auto& c : cases) {
    if (!c.facility)
      withoutFacilities({FacCFCOtherDueNum});
    newLine(1);
    lines.FieldByName(QStringLiteral("tr_DueNum"))->SetAsInteger(9);
    ModalSteps steps;
    steps.Answer(c.answer);
    EXPECT_EQ(choose(key, CFCModeNewDue), c.refusal) << c.facility << c.answer;
    EXPECT_EQ(value("tr_DueNum").toInt(), c.wantNum);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], FormatV(t(SCFCDueNumAsk), 7, 9));
    EXPECT_EQ(amount("tr_Deb"), c.refusal.isEmpty() ? money(1000) : Currency());
    lines.Cancel();
  }
}

// A held receivable deposited by a routine line: a credit of its amount
// with the receiving line's account, detail and due date; one received in
// the first fiscal year's opening voucher is held, one in a later opening
// voucher is not.
TEST_P(InstrumentChecks, AHeldInstrumentTakesTheLastEventsAccountAndDetails) {
  wizard = true;
  const int det = detail({{"det_num", 1}, {"det_name", "d"}});
  const int received = doc(CFCTypeReceivable, 3);
  saved(received, 2, 1000, 0, day(10), 1, 0, det);
  newLine(1);
  ModalSteps steps;
  EXPECT_EQ(choose(received, CFCModeHeld), QString());
  EXPECT_TRUE(steps.Messages.isEmpty());
  EXPECT_EQ(amount("tr_Amount"), money(1000));
  EXPECT_EQ(value("tr_AccKey").toInt(), acc);
  EXPECT_EQ(value("tr_Det1Key").toInt(), det);
  EXPECT_EQ(int(lines.FieldByName(QStringLiteral("tr_DueDate"))->AsDateTime()), int(day(40)));
  lines.Cancel();

  const TSysInf& inf = app->SysInf();
  const int opening = doc(CFCTypeReceivable, 4);
  saved(opening, 2, 1000, 0, inf.StartDate, 1, 1);
  newLine(2);
  EXPECT_EQ(choose(opening, CFCModeHeld), QString());
  lines.Cancel();
  const int later = doc(CFCTypeReceivable, 5);
  saved(later, 2, 1000, 0, inf.NextFiscalYearStart(inf.GetFiscalYearStartOf(inf.StartDate)) + 1, 1, 1);
  newLine(3);
  EXPECT_EQ(choose(later, CFCModeHeld), t(SCFCHeldOut));
  lines.Cancel();
}

// The held instrument's refusals, in their order.
TEST_P(InstrumentChecks, AHeldInstrumentsHistoryIsChecked) {
  wizard = true;
  const int cash = doc(CFCTypeCashReceipt, 1);
  const int none = doc(CFCTypeReceivable, 2);
  const int payable = doc(CFCTypePayable, 3);
  saved(payable, 2, 0, 2000, day(5));
  saved(payable, 2, 1000, 0, day(6));
  const struct {
    int key;
    bool withAccount;
    const char* refusal;
  } cases[] = {
      {cash, false, SCFCHeldIsCash},
      {none, false, SCFCHeldNoEvent},
      // The payable's last event in the line's account is a debit.
      {payable, true, SCFCLastPayDeb},
  };
  for (const auto& c : cases) {
    newLine(1);
    if (c.withAccount)
      lines.FieldByName(QStringLiteral("tr_AccKey"))->SetAsInteger(acc);
    EXPECT_EQ(choose(c.key, CFCModeHeld), t(c.refusal)) << c.refusal;
    lines.Cancel();
  }
}

// A refused run leaves the line as it was: a routine line without an
// account, refused at the detail question, keeps neither the amount, the
// due number, the due date nor the account written before it.
TEST_P(InstrumentChecks, ARefusedRunLeavesTheLineAsItWas) {
  wizard = true;
  const int det = detail({{"det_num", 1}, {"det_name", "d"}});
  const int otherDet = detail({{"det_num", 2}, {"det_name", "e"}});
  const int received = doc(CFCTypeReceivable, 3);
  saved(received, 2, 1000, 0, day(10), 1, 0, det);
  withoutFacilities({FacCFCOtherDets});
  newLine(1);
  lines.FieldByName(QStringLiteral("tr_Det1Key"))->SetAsInteger(otherDet);
  ModalSteps steps;
  steps.Answer(mrNo);
  EXPECT_EQ(choose(received, CFCModeHeld), QStringLiteral("<abort>"));
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_TRUE(steps.Messages[0].startsWith(FormatV(t(SCFCDetAsk), 1, 1, 1, QString(), 1, QString()).left(20)));
  for (const char* name : {"tr_CFCDocKey", "tr_Amount", "tr_DueNum", "tr_DueDate", "tr_AccKey"})
    EXPECT_TRUE(value(name).isNull()) << name;
  EXPECT_EQ(value("tr_Det1Key").toInt(), otherDet);
}

// Any instrument on a line of another amount: the amount dialog opens with
// its second choice, the instrument's amount, selected; a cash line loses
// its due date only when the user agrees.
TEST_P(InstrumentChecks, AnyInstrumentOffersTheAmountChoice) {
  const int key = doc(CFCTypeReceivable, 8);
  newLine(1);
  lines.FieldByName(QStringLiteral("tr_Cre"))->SetAsCurrency(money(5));
  lines.FieldByName(QStringLiteral("tr_DueNum"))->SetAsInteger(8);
  lines.FieldByName(QStringLiteral("tr_DueDate"))->SetAsDateTime(day(9));
  ModalSteps steps;
  steps.Then([&](TCustomForm* form) {
    EXPECT_EQ(form->GetText(), t(SCFCAmntDlgTitle));
    auto* group = dynamic_cast<TRadioGroup*>(form->FindComponent(QStringLiteral("rg_Amount")));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_EQ(group->Items()->Count(), 3);
    form->SetModalResult(mrOk);
  });
  steps.Answer(mrYes);
  EXPECT_EQ(choose(key, CFCModeAny, true), QString());
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_EQ(steps.Messages[0], t(SCFCCashDueDateAsk));
  EXPECT_EQ(amount("tr_Deb"), money(1000));
  EXPECT_EQ(amount("tr_Cre"), Currency());
  EXPECT_TRUE(value("tr_DueDate").isNull());
}

VIVUR_ACC_ROADS(InstrumentChecks);
