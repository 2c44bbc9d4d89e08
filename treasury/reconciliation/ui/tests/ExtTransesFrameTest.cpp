// The statement lines on both backends, in process and over vivur-server:
// typed lines take one amount side on the statement under the list's
// cursor (none: refused before the row opens); marked lines change their
// clearing state together only when their sums agree, and the state is
// stored.
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "treasury/reconciliation/ui/ExtTransesCDSFrame.h"
#include "treasury/reconciliation/ui/tests/StatementsFixture.h"
#include "ui/framework/ReconParams.h"

#include <gtest/gtest.h>

namespace {

// Runs the statement lines' frame against one stored statement, numbered 3 and covering days 1 to
// 30 of the fixture's account. open() gives the frame the shared parameters and a CurrentBatch
// callback before it loads the lines. A typed line learns its statement from that callback, so a
// test can replace it to move from no statement to a real one. Outcomes are read from the frame's
// dataset and, through stored(), from the database.
QString et(const char* s) { return QString::fromUtf8(s); }

class ExtTransesFrame : public StatementsTest {
 protected:
  void SetUp() override {
    StatementsTest::SetUp();
    // A skip or fatal failure in the base set-up only returns from that method, so it is checked
    // before the database is used here.
    if (IsSkipped() || HasFatalFailure())
      return;
    batch = statement(acc, 0, 3, 1, 30);
    params.AccKey = acc;
    params.ExtClearState = 1;
  }
  void TearDown() override {
    // Tear-down runs even when set-up stopped early, so the frame may still be null. It is freed
    // while params, whose address it was given, still exists.
    if (frame)
      frame->Free();
    StatementsTest::TearDown();
  }
  TExtTransesCDSFrame* open(int currentBatch) {
    frame = Create<TExtTransesCDSFrame>(nullptr, &params);
    // The pair holds the statement's key and its number; key 0 stands for no statement.
    frame->CurrentBatch = [=] { return std::pair<int, int>{currentBatch, 3}; };
    frame->LoadLines();
    return frame;
  }
  int stored(const QString& where) {
    return conn->scalar(QStringLiteral("select count(*) from _ExtTranses where ") + where).toInt();
  }
  TReconParams params;
  TExtTransesCDSFrame* frame = nullptr;
  int batch = 0;
};

TEST_P(ExtTransesFrame, ATypedLineTakesOneAmountSide) {
  open(0);
  QString said;
  try {
    frame->DynCDS->Append();
  } catch (const Exception& e) {
    said = e.message();
  }
  EXPECT_EQ(said, QString::fromUtf8(SExtLineNoBatch)) << "no statement under the list's cursor";
  frame->CurrentBatch = [this] { return std::pair<int, int>{batch, 3}; };
  const struct {
    int deb, cre;
    const char* said;
  } cases[] = {{500, 500, SExtLineBothAmounts}, {0, 0, SExtLineNoAmount}, {0, 700, ""}};
  for (const auto& c : cases) {
    frame->DynCDS->Append();
    frame->DynCDS->FieldByName(QStringLiteral("etr_Date"))->SetAsDateTime(farv(4));
    frame->DynCDS->FieldByName(QStringLiteral("etr_OrderNum"))->SetAsInteger(1);
    frame->DynCDS->FieldByName(QStringLiteral("etr_Num"))->SetAsInteger(0);
    frame->DynCDS->FieldByName(QStringLiteral("etr_Deb"))->SetAsCurrency(Currency(c.deb));
    frame->DynCDS->FieldByName(QStringLiteral("etr_Cre"))->SetAsCurrency(Currency(c.cre));
    // Otherwise the refusal text of the round before would still be here when the 0/700 row posts
    // and an empty text is expected.
    said.clear();
    try {
      frame->DynCDS->Post();
    } catch (const Exception& e) {
      said = e.message();
    }
    EXPECT_EQ(said.toStdString(), c.said) << c.deb << " " << c.cre;
    // A refused Post leaves the row open, so it is dropped and the next round's Append starts from
    // browsing.
    if (frame->DynCDS->State() != TDataSetState::dsBrowse)
      frame->DynCDS->Cancel();
  }
  EXPECT_EQ(stored(QStringLiteral("etr_BatchKey = %1").arg(batch)), 1);
  EXPECT_EQ(stored(QStringLiteral("etr_BatchKey = %1 and etr_Deb = 0 and etr_Cre > 0 and etr_Checked = 0").arg(batch)),
            1);
  EXPECT_EQ(frame->DynCDS->FieldByName(QStringLiteral("etr_Amount"))->AsCurrency(), Currency(700));
  EXPECT_EQ(frame->DynCDS->FieldByName(QStringLiteral("etr_UnCheckedCre"))->AsCurrency(), Currency(700));
}

TEST_P(ExtTransesFrame, MarkedLinesClearTogetherOnlyWhenTheirSumsAgree) {
  // Record 1 is a debit of 500, record 2 a credit of 400 and record 3 a credit of 500. So {1, 2}
  // is refused, 500 against 400, and {1, 3} passes, 500 against 500.
  line(batch, 2, 500, 0, false);
  line(batch, 3, 0, 400, false);
  line(batch, 4, 0, 500, false);
  open(batch);
  EXPECT_EQ(int(frame->LastLineDate()), int(farv(4)));
  QString said;
  try {
    frame->CheckSelected(true, {1, 2});
  } catch (const Exception& e) {
    said = e.message();
  }
  EXPECT_EQ(said, QString::fromUtf8(SExtLinesSumsDiffer));
  EXPECT_EQ(stored(QStringLiteral("etr_Checked = 1")), 0) << "neither changes";
  EXPECT_FALSE(frame->CheckSelected(true, {}));
  EXPECT_TRUE(frame->CheckSelected(true, {1, 3}));
  EXPECT_EQ(stored(QStringLiteral("etr_Checked = 1 and (etr_Deb = 500 or etr_Cre = 500)")), 2);
  EXPECT_EQ(stored(QStringLiteral("etr_Checked = 1")), 2);
  frame->DynCDS->SetRecNo(3);
  const Currency cre = frame->DynCDS->FieldByName(QStringLiteral("etr_Cre"))->AsCurrency();
  // Makes sure a credit line is current; on a debit line the two checks below would only compare
  // zero with zero.
  EXPECT_NE(cre, Currency(0));
  EXPECT_EQ(frame->DynCDS->FieldByName(QStringLiteral("etr_CheckedCrePos"))->AsCurrency(), cre);
  EXPECT_EQ(frame->DynCDS->FieldByName(QStringLiteral("etr_UnCheckedCre"))->AsCurrency(), Currency(0));
  // One line alone changes back.
  frame->SetLineChecked(false);
  EXPECT_EQ(stored(QStringLiteral("etr_Checked = 1")), 1);
}

VIVUR_ACC_ROADS(ExtTransesFrame);

}  // namespace
