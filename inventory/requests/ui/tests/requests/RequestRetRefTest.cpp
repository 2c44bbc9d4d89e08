// The return reference of a request line, picked under its ellipsis in the
// inventory line list: the picker offers the lines of the returned kind of
// the line's goods up to the sheet date, and the chosen line gives the
// request line its warehouse, centre, batch and amount.
#include "client/RequestEval.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/InvTransListCDSFrame.h"
#include "inventory/documents/ui/tests/TransListPickStep.h"
#include "inventory/requests/ui/tests/RequestFixture.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "server/AccTreeProcs.h"

namespace {

class RequestRetRef : public RequestScreens {
 protected:
  void SetUp() override {
    RequestScreens::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    int st15 = 0;
    insertSheetPlaces(st12, st15, center);
    acc = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 3}, {"acc_name", "stock"}});
    invKind = insertKey(
        "insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_TransKinds) values (800, 'purchase', 0, "
        "63) returning iak_Key");
    // The user may see every centre's lines.
    app->GetUserInf().AuxList.Add(std::make_unique<TUserAuxInf>(false, auxInvCenters, 0, QString()));
    // The line list shows the goods' unit and posting pattern.
    const int unit =
        insertKey("insert into _Units (ut_Code, ut_Name, ut_OtherName) values (5, 'kilo', 'kg') returning ut_Num");
    const int pat = insertKey(
        "insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (8, 'fifo', 3) returning mfp_Key");
    conn->execute(QStringLiteral("update _Mats set mat_Unit = ?, mat_FinPatKey = ? where mat_Key = ?"),
                  {DbValue(unit), DbValue(pat), DbValue(mat)});
    batch = insertKey("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (4, ?, 'b') returning ib_Key",
                      {DbValue::fromDateTime(EncodeDate(2024, 1, 2))});
  }
  // A stored receipt line (kind 0) of the goods on a sheet of the date;
  // its itr_Key.
  int receiptLine(TDateTime date, int amount) {
    ++sheetNo;
    return insertStoredLine({invKind, date, int(kUserDept), st12, center, 1, sheetNo, sheetNo, sheetNo, 0}, acc, 0, mat,
                            Currency(amount), batch);
  }
  int st12 = 0, center = 0, acc = 0, invKind = 0, batch = 0, sheetNo = 0;
};

// A return of a receipt (kind 12) picks among the receipts of its goods up
// to the sheet date: the earlier one is offered, the later is not, and the
// chosen one gives its place and amount. A line of a kind without a
// reference is a fault of the caller.
TEST_P(RequestRetRef, AReturnRequestTakesThePickedReceiptsPlaceAndAmount) {
  const int early = receiptLine(EncodeDate(2024, 5, 2), 7);
  receiptLine(EncodeDate(2024, 7, 1), 9);
  TInvPreArtCDSFrame* f = fresh(EncodeDate(2024, 6, 1));
  ASSERT_NE(f, nullptr);
  TOrvaCDS* lines = f->TransCDS();
  lines->Append();
  lines->FieldByName(QStringLiteral("iptr_MatKey"))->SetAsInteger(mat);
  lines->FieldByName(QStringLiteral("iptr_TransKind"))->SetAsInteger(12);
  lines->FieldByName(QStringLiteral("iptr_Amount"))->SetAsCurrency(Currency(1));
  lines->Post();
  QList<int> offered;
  {
    ModalSteps steps;
    PickInTransList(steps, offered);
    ASSERT_EQ(
        rqRaised([&] {
          RequireInvArtsDD().iptr_ReturnRefEditBtnClick(lines->FieldByName(QStringLiteral("iptr_ReturnRefSeriesNum")));
        }),
        QString());
  }
  EXPECT_EQ(offered, QList<int>({early}));
  EXPECT_EQ(SheetFieldInt(lines, "iptr_ReturnRefKey"), early);
  EXPECT_EQ(SheetFieldInt(lines, "iptr_StockKey"), st12);
  EXPECT_EQ(SheetFieldInt(lines, "iptr_InvCenterKey"), center);
  EXPECT_EQ(SheetFieldInt(lines, "iptr_InvBatchKey"), batch);
  EXPECT_EQ(lines->FieldByName(QStringLiteral("iptr_Amount"))->AsCurrency(), Currency(7));
  lines->Post();
  lines->Append();
  lines->FieldByName(QStringLiteral("iptr_MatKey"))->SetAsInteger(mat);
  lines->FieldByName(QStringLiteral("iptr_TransKind"))->SetAsInteger(0);
  EXPECT_EQ(rqRaised([&] { f->SetRetRefInvKey(early, Currency(1)); }),
            QStringLiteral("Sys Error: Wrong InvPreTransKind in TInvPreArtCDSFrame.SetRetRefInvKey"));
  ModalSteps steps;
  steps.Answer(mrYes);
  lines->Cancel();
}

VIVUR_ACC_ROADS(RequestRetRef);

}  // namespace
