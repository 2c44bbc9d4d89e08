// Goods-request lines imported into a temporary receipt, on both backends,
// in process and over vivur-server: a request line of 100 with 60 received
// by an inventory line and 30 on an open temporary receipt line comes with
// 10; lines with nothing left, unconfirmed, closed, of a kind a receipt
// does not hold or of goods not linked to the warehouse are counted in the
// report. One request sheet through its dialog, or lines chosen in the
// request-lines list.
#include "QrtSheetsFixture.h"

#include "controls/ZfdBaseEdit.h"
#include "inventory/base/ui/InvPreArtsParams.h"
#include "inventory/requests/ui/InvPreArtListParams.h"
#include "inventory/requests/ui/InvPreTransListCDSFrame.h"
#include "inventory/tempreceipts/ui/InvQrtArtBaseCopier.h"
#include "inventory/tempreceipts/ui/InvQrtArtCDSFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "server/AccTreeProcs.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

const TDateTime kImportDay = EncodeDate(2022, 3, 2);

class InvQrtRequestImport : public QrtSheetsTest {
 protected:
  void SetUp() override {
    QrtSheetsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    me = app->GetUserInf().Num;
    const int acc = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 3}, {"acc_name", "stock"}});
    const int invKind = insertKey(
        "insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_TransKinds) values (900, 'receipt', 0, 63) "
        "returning iak_Key");
    const int preKind = insertKey(
        "insert into _InvPreArtKinds (ipak_Code, ipak_Name, ipak_TransKinds) values (9, 'purchase', 63) returning "
        "ipak_Key");
    request = insertKey(
        "insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Series, ipart_Num, ipart_Date, ipart_Dept, "
        "ipart_Desc, ipart_InvCenterKey) values (?, 1, 5, ?, ?, 'request', ?) returning ipart_Key",
        {DbValue(preKind), DbValue::fromDateTime(EncodeDate(2022, 2, 1)), DbValue(kUserDept), DbValue(center)});
    unlinked = insertKey(
        "insert into _Mats (mat_Code, mat_Name, mat_IsService, mat_Unit) values ('7', 'elsewhere', 1, ?) returning "
        "mat_Key",
        {DbValue(number(QStringLiteral("select ut_Num from _Units where ut_Code = 6")))});
    // 100 asked, 60 received, 30 on an open temporary receipt line; then
    // one line for each refusal.
    taken = requestLine(1024, 0, mat, 100, 1, 0, "wire");
    const int received = insertStoredLine(
        {invKind, EncodeDate(2022, 2, 5), int(kUserDept), stock, center, 1, 1, 1, 1, 0}, acc, 0, mat, Currency(60));
    conn->execute(QStringLiteral("update _InvTranses set itr_InvPreTransKey = ? where itr_Key = ?"),
                  {DbValue(taken), DbValue(received)});
    const int other = sheet(EncodeDate(2022, 2, 6), 9, 9);
    const int open = line(other, 1024, 300000);
    // A returned line takes nothing of the request.
    const int back = line(other, 2048, 50000);
    conn->execute(QStringLiteral("update _InvQrtTranses set iqtr_InvPreTransKey = ? where iqtr_Key in (?, ?)"),
                  {DbValue(taken), DbValue(open), DbValue(back)});
    conn->execute(QStringLiteral("update _InvQrtTranses set iqtr_Returned = 1, iqtr_Returner = ?, iqtr_ReturnDate = "
                                 "? where iqtr_Key = ?"),
                  {DbValue(me), DbValue::fromDateTime(kImportDay), DbValue(back)});
    requestLine(2048, 0, mat, 50, 1, 0, "");
    conn->execute(QStringLiteral("update _InvPreTranses set iptr_Amount = 0 where iptr_Order = 2048"));
    requestLine(3072, 0, mat, 5, 0, 0, "");       // not confirmed
    requestLine(4096, 0, mat, 5, 1, 1, "");       // finished
    requestLine(5120, 6, mat, 5, 1, 0, "");       // an issue
    requestLine(6144, 0, unlinked, 5, 1, 0, "");  // goods not in the warehouse
  }
  int requestLine(int order, int kind, int goods, int amount, int confirmed, int state, const char* desc) {
    return insertKey(
        "insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, iptr_MatKey, iptr_Amount, "
        "iptr_Inserter, iptr_Confirmed, iptr_Confirmer, iptr_State, iptr_Desc) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
        "returning iptr_Key",
        {DbValue(request), DbValue(kind), DbValue(order), DbValue(goods), DbValue(Currency(amount)), DbValue(me),
         DbValue(confirmed), confirmed ? DbValue(me) : DbValue(), DbValue(state), DbValue(QString::fromUtf8(desc))});
  }
  // The report as the mode words it.
  static QString report(bool chosen, int accepted) {
    const char* const lines[] = {
        "در %d سطر برگه درخواست، كالا فاقد ارتباط با انبار موردنظر ميباشد. سطرهاي حاوي اين كالاها فراخواني نشدند.",
        "%d سطر برگه درخواست هنوز تاييد نشدهاند. سطرهاي تاييد نشده فراخواني نشدند.",
        "%d سطر برگه درخواست خاتمه يافته يا لغو شدهاند. اين سطرها فراخواني نشدند.",
        "%d سطر برگه درخواست فاقد مانده ميباشند. اين سطرها فراخواني نشدند.",
        "نوع رخداد %d سطر برگه درخواست، از انواع رخداد قابل درج در برگه مقصد نميباشند. سطرهاي مزبور فراخواني نشدند."};
    const char* const chosenLines[] = {
        "در %d رخداد درخواست، كالا فاقد ارتباط با انبار موردنظر ميباشد. رخدادهاي حاوي اين كالاها فراخواني نشدند.",
        "%d رخداد درخواست تاييد نشدهاند. اين رخدادها فراخواني نشدند.",
        "%d رخداد درخواست خاتمه يافته يا لغو شدهاند. اين رخدادها فراخواني نشدند.",
        "%d رخداد درخواست فاقد مانده ميباشند. اين رخدادها فراخواني نشدند.",
        "نوع رخداد %d رخداد درخواست، از انواع رخداد قابل درج در برگه مقصد نميباشند. رخدادهاي مزبور فراخواني نشدند."};
    QString out;
    for (const char* l : chosen ? chosenLines : lines)
      out += FormatV(u8(l), 1) + QStringLiteral("\r\r");
    return out + FormatV(u8("%d رخداد فراخواني شدند."), accepted);
  }
  void expectImported(int s) {
    EXPECT_EQ(number(QStringLiteral("select count(*) from _InvQrtTranses where iqtr_InvQrtArtKey = ?"), {DbValue(s)}),
              1);
    EXPECT_EQ(number(QStringLiteral("select iqtr_Amount from _InvQrtTranses where iqtr_InvQrtArtKey = ? and "
                                    "iqtr_InvPreTransKey = ? and iqtr_StockKey = ? and iqtr_Desc = '<wire>' and "
                                    "iqtr_Order = 1024"),
                     {DbValue(s), DbValue(taken), DbValue(stock)}),
              100000)
        << "10 left of 100, in the header's warehouse";
  }

  int me = 0, request = 0, taken = 0, unlinked = 0;
};

TEST_P(InvQrtRequestImport, ARequestSheetsLinesComeWithWhatIsLeft) {
  const int s = sheet(kImportDay, 1, 1);
  TInvQrtArtCDSFrame* f = editSheet(s);
  // The list's chooser answers with the request sheet and keeps the filter
  // it was given.
  static struct {
    TInvPreArtListParams Seen;
    int Key = 0;
  } pick;
  pick.Key = request;
  const auto savedPick = TInvQrtArtInvPreArtImportDlg::PickSheet;
  struct Restore {
    decltype(savedPick) saved;
    ~Restore() { TInvQrtArtInvPreArtImportDlg::PickSheet = saved; }
  } restore{savedPick};
  TInvQrtArtInvPreArtImportDlg::PickSheet = [](const TInvPreArtListParams& params, int& key, QString& text) {
    pick.Seen.Assign(params);
    key = pick.Key;
    text = QStringLiteral("1/5");
    return true;
  };
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TInvQrtArtInvPreArtImportDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->edt_StockCode->GetAsInteger(), 1) << "the header's warehouse";
      d->SetModalResult(mrOk);
    });
    steps.Answer(mrOk);  // no sheet chosen
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TInvQrtArtInvPreArtImportDlg*>(form);
      ASSERT_NE(d, nullptr);
      // The request sheet list, limited to the sheet's year, department
      // and header centre and to sheets with open lines, answers.
      d->btn_SelectSheet->Click();
      d->edt_Desc->SetText(QStringLiteral("<$>"));
      d->SetModalResult(mrOk);
    });
    steps.Answer(mrYes);
    steps.Answer(mrOk);
    f->mi_ImportInvPreArt->Click();
    ASSERT_EQ(steps.Messages.size(), 3);
    EXPECT_EQ(steps.Messages[0], u8(SQrtPreImportNoSheet));
    EXPECT_TRUE(steps.Messages[1].contains(u8("تعداد سطرهاي برگه: 6"))) << steps.Messages[1].toStdString();
    EXPECT_EQ(steps.Messages[2], report(false, 1));
  }
  const TInvPreArtsParams& filter = *pick.Seen.Filter;
  EXPECT_TRUE(filter.SingleFY);
  EXPECT_TRUE(filter.FYLocked);
  EXPECT_EQ(filter.FYDate, EncodeDate(2022, 1, 1)) << "the fiscal year of the sheet's date";
  EXPECT_FALSE(filter.AllDepts);
  EXPECT_EQ(filter.Dept, int(kUserDept));
  const QString centerCode =
      conn->scalar(QStringLiteral("select ic_Code from _InvCenters where ic_Key = ?"), {DbValue(center)}).toString();
  EXPECT_EQ(filter.ICStCode, centerCode);
  EXPECT_EQ(filter.ICEndCode, centerCode);
  EXPECT_TRUE(filter.HideClosedArts) << "only sheets with open lines";
  {
    ModalSteps none;
    ASSERT_TRUE(f->ApplyUpdates());
  }
  expectImported(s);
  f->Free();
}

// The lines chosen in the request-lines list, whatever their number, are
// bound one by one; the report speaks of request lines.
TEST_P(InvQrtRequestImport, ChosenRequestLinesComeWithWhatIsLeft) {
  const int s = sheet(kImportDay, 1, 1);
  TInvQrtArtCDSFrame* f = editSheet(s);
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* host = dynamic_cast<TFloatChildForm*>(form);
      auto* l = host ? dynamic_cast<TInvPreTransListCDSFrame*>(host->Frame) : nullptr;
      ASSERT_NE(l, nullptr);
      TDataSet* ds = l->DynCDS.get();
      // The list offers only what may come: open, confirmed, with a
      // remainder; the test marks every request line there is.
      ASSERT_TRUE(ds->Locate(QStringLiteral("iptr_Key"), taken));
      l->dbg_List->SelectedRows()->Select(ds->GetBookmark(), true);
      l->btn_SelectClick(nullptr);
    });
    steps.Answer(mrYes);
    steps.Answer(mrOk);
    f->mi_ImportInvPreTranses->Click();
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_TRUE(steps.Messages[0].contains(FormatV(u8("تعداد رخدادهاي انتخاب شده: %d"), 1)));
    EXPECT_EQ(steps.Messages[1], FormatV(u8("%d رخداد فراخواني شدند."), 1)) << "nothing skipped";
  }
  {
    ModalSteps none;
    ASSERT_TRUE(f->ApplyUpdates());
  }
  EXPECT_EQ(number(QStringLiteral("select iqtr_Amount from _InvQrtTranses where iqtr_InvQrtArtKey = ? and "
                                  "iqtr_InvPreTransKey = ?"),
                   {DbValue(s), DbValue(taken)}),
            100000);
  f->Free();
}

// Every refusal counted, in the wording of chosen lines: the keys of all
// six lines handed to the run as the list hands them.
TEST_P(InvQrtRequestImport, EachRefusedLineIsCountedByItsReason) {
  const int s = sheet(kImportDay, 1, 1);
  TInvQrtArtCDSFrame* f = editSheet(s);
  // The run on the keys the list would hand over.
  struct TKeysImporter : TInvQrtArtPreArtImporter {
    using TInvQrtArtBaseCopier::Run;
    using TInvQrtArtPreArtImporter::TInvQrtArtPreArtImporter;
  } importer(f, 1);
  auto keys = conn->query(QStringLiteral("select iptr_Key from _InvPreTranses order by iptr_Order"));
  while (keys->next())
    importer.ChosenKeys << keys->value(0).toInt();
  importer.StockKey = stock;
  importer.DescTemplate = QStringLiteral("<$>");
  f->BulkMode = true;
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    steps.Answer(mrOk);
    ASSERT_TRUE(importer.Confirm());
    importer.Run();
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_EQ(steps.Messages[1], report(true, 1));
  }
  f->BulkMode = false;
  EXPECT_EQ(importer.Report(), report(true, 1));
  {
    ModalSteps none;
    ASSERT_TRUE(f->ApplyUpdates());
  }
  expectImported(s);
  f->Free();
}

VIVUR_ACC_ROADS(InvQrtRequestImport);

}  // namespace
