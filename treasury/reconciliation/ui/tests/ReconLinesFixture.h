// The ground of the workspace's tests: the statements' ground with a voucher
// of two lines on the bank account (100 debit, 100 credit, due number 7),
// one statement numbered 3 over Farvardin with two lines (100 debit of
// number 7 as line 1, 100 credit as line 2), and the two lists over them.
#pragma once

#include "treasury/reconciliation/ui/ExtTransesCDSFrame.h"
#include "treasury/reconciliation/ui/ReconTransesCDSFrame.h"
#include "treasury/reconciliation/ui/tests/StatementsFixture.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/ReconParams.h"

class ReconLinesTest : public StatementsTest {
 protected:
  void SetUp() override {
    StatementsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    batch = statement(acc, 0, 3, 1, 30);
    extLine(1, 2, 7, 100, 0);
    extLine(2, 3, 0, 0, 100);
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State) "
                                 "values (1, 1, ?, ?, 1)"),
                  {DbValue::fromDateTime(day(10)), DbValue(kUserDept)});
    art = count(QStringLiteral("select max(art_Key) from _Arts"));
    transLine(1, 100, 0, 7);
    transLine(2, 0, 100, 0);
    params.AccKey = acc;
    params.TransClearState = 1;
    params.ExtClearState = 1;
    // Accounting's vouchers of every state and kind of the user's
    // department, over the year of the statements.
    params.ArtParams().SetupForSW(0, false, 15, 15, kUserDept, true, day(-30), day(330), 0, 0);
  }
  void TearDown() override {
    closeLists();
    StatementsTest::TearDown();
  }
  static TDateTime day(int d) { return farv(d); }
  void extLine(int order, int d, int num, int deb, int cre) {
    conn->execute(QStringLiteral("insert into _ExtTranses (etr_BatchKey, etr_OrderNum, etr_Num, etr_Date, etr_Deb, "
                                 "etr_Cre, etr_Checked) values (?, ?, ?, ?, ?, ?, 0)"),
                  {DbValue(batch), DbValue(order), DbValue(num), DbValue::fromDateTime(day(d)),
                   DbValue(qint64(deb) * 10000), DbValue(qint64(cre) * 10000)});
  }
  void transLine(int order, int deb, int cre, int dueNum) {
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_EffArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, "
                                 "tr_DueNum, tr_CheckMarks, tr_OwnerSW) values (?, ?, ?, ?, ?, ?, ?, 0, 0)"),
                  {DbValue(art), DbValue(art), DbValue(order), DbValue(acc), DbValue(qint64(deb) * 10000),
                   DbValue(qint64(cre) * 10000), dueNum ? DbValue(dueNum) : DbValue()});
  }
  void openLists() {
    transes = Create<TReconTransesCDSFrame>(nullptr, &params);
    transes->ApplyReconParams();
    lines = Create<TExtTransesCDSFrame>(nullptr, &params);
    lines->CurrentBatch = [this] { return std::pair<int, int>{batch, 3}; };
    lines->LoadLines();
  }
  void closeLists() {
    for (TMasterCDSFrame** f :
         {reinterpret_cast<TMasterCDSFrame**>(&transes), reinterpret_cast<TMasterCDSFrame**>(&lines)})
      if (*f) {
        (*f)->Free();
        *f = nullptr;
      }
  }
  void resetMarks() {
    conn->execute(QStringLiteral("update _Transes set tr_CheckMarks = 0, tr_CheckRef = null"));
    conn->execute(QStringLiteral("update _ExtTranses set etr_Checked = 0"));
  }
  // Voucher lines cleared under clearing kind 0.
  int storedTransMarks() { return count(QStringLiteral("select count(*) from _Transes where tr_CheckMarks = 1")); }

  TReconParams params;
  TReconTransesCDSFrame* transes = nullptr;
  TExtTransesCDSFrame* lines = nullptr;
  int batch = 0, art = 0;
};
