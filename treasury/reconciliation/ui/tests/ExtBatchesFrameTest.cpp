// The statements' list on both backends, in process and over vivur-server:
// it reads the parameters' statements in number order; a new statement is
// proposed the next number, stored with the dialog's values and handed to
// the import only when it comes from a file; a range the server refuses
// stores and imports nothing; rows inserted by other means are refused;
// deleting a statement asks with its line count; deleting some lines sends
// request 144 with only the dates set.
#include "controls/ZfdBaseEdit.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/reconciliation/ui/ExtBatchesCDSFrame.h"
#include "treasury/reconciliation/ui/ReconDD_DM.h"
#include "treasury/reconciliation/ui/tests/StatementsFixture.h"
#include "ui/framework/ReconParams.h"
#include "ui/framework/tests/ModalSteps.h"

#include <gtest/gtest.h>

namespace {

QString eb(const char* s) { return QString::fromUtf8(s); }

class ExtBatchesFrame : public StatementsTest {
 protected:
  void SetUp() override {
    StatementsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(
        QStringLiteral("insert into _Dets (det_Num, det_Code, det_Level, det_Name) values (1, '10', 1, 'a')"));
    det = conn->scalar(QStringLiteral("select max(det_Key) from _Dets")).toInt();
    // The account's 5, 1 and 2 (5-10, 1-3, 20-25), a detail's 4 and one of
    // another account.
    statement(acc, 0, 5, 5, 10);
    statement(acc, 0, 1, 1, 3);
    statement(acc, 0, 2, 20, 25);
    statement(acc, det, 4, 12, 13);
    conn->execute(
        QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name) values (2, '2', 1, 'other')"));
    statement(conn->scalar(QStringLiteral("select max(acc_Key) from _Accs")).toInt(), 0, 7, 1, 30);
    params.AccKey = acc;
    params.StatementDate = farv(31);
  }
  void TearDown() override {
    if (frame)
      frame->Free();
    StatementsTest::TearDown();
  }
  TExtBatchesCDSFrame* open() {
    frame = Create<TExtBatchesCDSFrame>(nullptr, &params);
    frame->LoadStatements();
    return frame;
  }
  QList<int> listedNums() {
    QList<int> nums;
    for (int n : frame->ListedNums())
      nums << n;
    return nums;
  }
  // Runs the new-statement dialog with the range given, OK.
  static ModalSteps::Step fillDialog(int from, int to, const char* desc) {
    return [=](TCustomForm* f) {
      auto* d = dynamic_cast<TExtBatchDlg*>(f);
      ASSERT_TRUE(d);
      d->SetSourceKind(eskEmpty);
      d->edt_Desc->SetText(eb(desc));
      d->edt_StDate->SetDate(farv(from));
      d->edt_EndDate->SetDate(farv(to));
      d->btn_OK->Click();
    };
  }
  TReconParams params;
  TExtBatchesCDSFrame* frame = nullptr;
  int det = 0;
};

TEST_P(ExtBatchesFrame, ListsTheAccountsStatementsInNumberOrder) {
  const struct {
    bool detail;
    QList<int> nums;
  } cases[] = {{false, {1, 2, 4, 5}}, {true, {4}}};
  for (const auto& c : cases) {
    params.DetKey = c.detail ? det : 0;
    if (!frame)
      open();
    else
      frame->LoadStatements();
    EXPECT_EQ(listedNums(), c.nums) << c.detail;
  }
  // Only the description may be typed.
  EXPECT_FALSE(frame->DynCDS->FieldByName(QStringLiteral("eb_Desc"))->ReadOnly);
  EXPECT_TRUE(frame->DynCDS->FieldByName(QStringLiteral("eb_Num"))->ReadOnly);
  EXPECT_TRUE(frame->DynCDS->FieldByName(QStringLiteral("eb_StDate"))->ReadOnly);
}

TEST_P(ExtBatchesFrame, ANewStatementIsStoredWithTheDialogsValuesAndOtherInsertsAreRefused) {
  open();
  int imported = 0;
  frame->OnImportStatement = [&](int, const TExtBatchChoice&) { ++imported; };
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TExtBatchDlg*>(f);
      ASSERT_TRUE(d);
      EXPECT_EQ(d->edt_Order->GetText(), QStringLiteral("6")) << "after 1, 2, 4 and 5";
      fillDialog(26, 30, "فروردين")(f);
    });
    frame->AddStatement();
  }
  EXPECT_EQ(listedNums(), (QList<int>{1, 2, 4, 5, 6}));
  EXPECT_EQ(count(QStringLiteral("select count(*) from _ExtBatches where eb_Num = 6 and eb_AccKey = %1 and "
                                 "eb_DetKey is null and eb_CurrUnit is null and eb_ImpDefKey is null and "
                                 "eb_ImpDate is not null")
                      .arg(acc)),
            1);
  EXPECT_EQ(conn->scalar(QStringLiteral("select eb_Desc from _ExtBatches where eb_Num = 6")).toString(), eb("فروردين"));
  EXPECT_EQ(imported, 0) << "an empty statement takes typed lines";
  EXPECT_TRUE(frame->DynCDS->FieldByName(QStringLiteral("eb_Num"))->ReadOnly) << "read-only again";

  // An overlapping range is refused by the server: nothing is stored or
  // imported, and the list is as it was.
  {
    ModalSteps steps;
    steps.Then(fillDialog(8, 12, ""));
    steps.Answer(mrOk);  // the server's refusal
    EXPECT_THROW(frame->AddStatement(), EAbort);
    EXPECT_EQ(steps.Messages,
              QStringList{eb("محدوده تاريخ صورتحساب (بانكي) با ساير صورتحسابهاي همين حساب تداخل دارد.")});
  }
  EXPECT_EQ(count(QStringLiteral("select count(*) from _ExtBatches where eb_AccKey = %1").arg(acc)), 5);
  EXPECT_EQ(listedNums(), (QList<int>{1, 2, 4, 5, 6}));
  EXPECT_EQ(imported, 0);

  // Cancel stores nothing; an insert outside the dialog is refused.
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    frame->AddStatement();
  }
  EXPECT_THROW(frame->DynCDS->Append(), EAbort);
  EXPECT_EQ(count(QStringLiteral("select count(*) from _ExtBatches where eb_AccKey = %1").arg(acc)), 5);
}

TEST_P(ExtBatchesFrame, DeletingAStatementAsksWithItsLineCount) {
  const int key = conn->scalar(QStringLiteral("select eb_Key from _ExtBatches where eb_Num = 1")).toInt();
  line(key, 1, 100, 0, false);
  line(key, 2, 0, 100, true);
  open();
  int refreshed = 0;
  frame->OnLinesChanged = [&] { ++refreshed; };
  ASSERT_TRUE(frame->DynCDS->Locate(QStringLiteral("eb_Num"), 1, {}));
  const struct {
    TModalResult answer;
    int left;
  } cases[] = {{mrNo, 3}, {mrYes, 2}};
  for (const auto& c : cases) {
    ModalSteps steps;
    steps.Answer(c.answer);
    try {
      frame->DeleteRecord();
    } catch (const EAbort&) {  // any answer but yes
    }
    EXPECT_EQ(steps.Messages, QStringList{eb("حذف صورتحساب منجر به حذف 2 سطر آن نيز خواهد شد. آيا تاييد ميكنيد؟")});
    EXPECT_EQ(
        count(QStringLiteral("select count(*) from _ExtBatches where eb_AccKey = %1 and eb_DetKey is null").arg(acc)),
        c.left);
  }
  EXPECT_EQ(count(QStringLiteral("select count(*) from _ExtTranses where etr_BatchKey = %1").arg(key)), 0);
  EXPECT_EQ(refreshed, 1);
  // A statement without lines asks the plain question.
  ModalSteps steps;
  steps.Answer(mrYes);
  frame->DeleteRecord();
  EXPECT_EQ(steps.Messages, QStringList{eb("تاييد حذف صورتحساب تحت مكاننما.")});
}

TEST_P(ExtBatchesFrame, SomeLinesAreDeletedUpToTheEndDateOnly) {
  const int key = conn->scalar(QStringLiteral("select eb_Key from _ExtBatches where eb_Num = 5")).toInt();
  open();
  ASSERT_TRUE(frame->DynCDS->Locate(QStringLiteral("eb_Num"), 5, {}));
  // No lines: the message and no dialog.
  QString said;
  try {
    frame->DeleteStatementLines();
  } catch (const Exception& e) {
    said = e.message();
  }
  EXPECT_EQ(said, eb("اين صورتحساب فاقد سطر است."));
  line(key, 5, 100, 0, false);
  line(key, 6, 0, 50, false);
  line(key, 9, 70, 0, false);
  int refreshed = 0;
  frame->OnLinesChanged = [&] { ++refreshed; };
  ModalSteps steps;
  steps.Then([](TCustomForm* f) {
    auto* d = dynamic_cast<TDelExtBatchLinesDlg*>(f);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->lbl_Count->Caption(), eb("تعداد سطرها: 3"));
    d->cb_CheckedOnly->SetChecked(false);
    d->edt_EndDate->SetDate(farv(6));
    d->btn_OK->Click();
  });
  frame->DeleteStatementLines();
  EXPECT_EQ(count(QStringLiteral("select count(*) from _ExtTranses where etr_BatchKey = %1").arg(key)), 1);
  EXPECT_EQ(refreshed, 1);
}

VIVUR_ACC_ROADS(ExtBatchesFrame);

}  // namespace
