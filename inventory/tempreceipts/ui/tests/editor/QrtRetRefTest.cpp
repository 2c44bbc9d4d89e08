// The return reference of a temporary-receipt line, picked under its
// ellipsis in the inventory line list: a return of an issue (kind 20) is
// offered the issues (kind 8) of its goods up to the sheet date, and the
// chosen one gives the line its warehouse, centre and amount.
#include "client/SysInf.h"
#include "inventory/documents/tests/InvSheetServedFixture.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/InvTransListCDSFrame.h"
#include "inventory/documents/ui/tests/TransListPickStep.h"
#include "inventory/documents/ui/tests/sheeteditor/SheetEditorFixture.h"
#include "inventory/tempreceipts/ui/InvQrtArtCDSFrame.h"
#include "inventory/tempreceipts/ui/InvQrtArtsDD_DM.h"
#include "inventory/tempreceipts/ui/tests/QrtSheetsFixture.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "server/AccTreeProcs.h"

namespace {

// Drives one return line through the pick with stored data on one side and the editor's client
// dataset on the other. SetUp stores an account, a pricing pattern for the goods and an article
// kind, and issueLine uses the account and kind to store issues. The test then fills a sheet
// header and an unposted line, calls the reference button's handler directly, and compares the
// line with the issue picked. Queued modal steps answer the dialogs, so they must be set up before
// the call that opens one.
class QrtRetRef : public QrtSheetsTest {
 protected:
  void SetUp() override {
    QrtSheetsTest::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so without this
    // check the inserts below would still run on a fixture that is not ready.
    if (IsSkipped() || HasFatalFailure())
      return;
    acc = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 3}, {"acc_name", "stock"}});
    const int pat = insertKey(
        "insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (8, 'fifo', 3) returning mfp_Key");
    conn->execute(QStringLiteral("update _Mats set mat_FinPatKey = ? where mat_Key = ?"), {DbValue(pat), DbValue(mat)});
    issueKind = insertKey(
        "insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_TransKinds) values (900, 'issue', 1, 63) "
        "returning iak_Key");
  }
  // A stored issue line (kind 8) of the goods on a sheet of the date; its
  // itr_Key.
  int issueLine(TDateTime date, int amount) {
    // Incremented before use, so the first issue gets number 1; the "1/1" expected at the end of
    // the test relies on that.
    ++sheetNo;
    return insertStoredLine({issueKind, date, int(kUserDept), stock, center, 1, sheetNo, sheetNo, sheetNo, 0}, acc, 8,
                            mat, Currency(amount));
  }
  int acc = 0, issueKind = 0, sheetNo = 0;
};

TEST_P(QrtRetRef, AReturnOfAnIssueTakesThePickedIssuesPlaceAndAmount) {
  const int early = issueLine(EncodeDate(2022, 2, 10), 6);
  // Dated a month after the 1 March sheet, so it must be missing from the offered list; its amount
  // of 9 also differs from the 6 expected.
  issueLine(EncodeDate(2022, 4, 1), 9);
  TInvQrtArtCDSFrame* f = NewInvQrtArt(false, EncodeDate(2022, 3, 1));
  ASSERT_NE(f, nullptr);
  f->DynCDS->FieldByName(QStringLiteral("iqart_StockKey"))->SetAsInteger(stock);
  f->DynCDS->FieldByName(QStringLiteral("iqart_InvCenterKey"))->SetAsInteger(center);
  TClientDataSet* lines = f->LinesCDS();
  lines->Append();
  lines->FieldByName(QStringLiteral("iqtr_MatKey"))->SetAsInteger(mat);
  lines->FieldByName(QStringLiteral("iqtr_TransKind"))->SetAsInteger(20);
  // Starts at 1 so that the later check for 6 proves the pick replaced the amount.
  lines->FieldByName(QStringLiteral("iqtr_Amount"))->SetAsCurrency(Currency(1));
  QList<int> offered;
  {
    ModalSteps steps;
    PickInTransList(steps, offered);
    const QString raised = seRaised([&] {
      RequireInvQrtArtsDD().iqtr_ReturnRefEditBtnClick(lines->FieldByName(QStringLiteral("iqtr_ReturnRefSeriesNum")));
    });
    ASSERT_TRUE(raised.isEmpty()) << raised.toStdString();
  }
  EXPECT_EQ(offered, QList<int>({early}));
  EXPECT_EQ(SheetFieldInt(lines, "iqtr_ReturnRefKey"), early);
  EXPECT_EQ(SheetFieldInt(lines, "iqtr_StockKey"), stock);
  EXPECT_EQ(SheetFieldInt(lines, "iqtr_InvCenterKey"), center);
  EXPECT_EQ(lines->FieldByName(QStringLiteral("iqtr_Amount"))->AsCurrency(), Currency(6));
  EXPECT_EQ(lines->FieldByName(QStringLiteral("iqtr_ReturnRefSeriesNum"))->AsString(), QStringLiteral("1/1"))
      << "the reference's sheet shows on the line";
  // Kind 0 takes no return reference, so setting one directly must raise the error, even with a
  // valid issue key.
  lines->FieldByName(QStringLiteral("iqtr_TransKind"))->SetAsInteger(0);
  EXPECT_EQ(seRaised([&] { f->SetRetRefInvKey(early, Currency(1)); }),
            QStringLiteral("Sys Error: Wrong InvQrtTransKind in TInvQrtArtCDSFrame.SetRetRefInvKey"));
  ModalSteps steps;
  steps.Answer(mrYes);
  lines->Cancel();
}

VIVUR_ACC_ROADS(QrtRetRef);

}  // namespace
