// Voucher lines dropped from a report grid onto the voucher being edited,
// on both backends, in process and over vivur-server: the grid's marked
// rows (or its current row) appended after the last line with reversed or
// kept amounts, a row whose detail belongs to another department refused
// naming its level while the others go on, and a drop with no usable key.
#include "VoucherScreenFixture.h"

#include "accounting/vouchers/ui/ArtCopier.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DB.h"
#include "platform/ui/DBGrids.h"

#include "../save/EditorFixture.h"
#include "platform/rtl/Literal.h"

namespace {

class ArtTransDropper : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    keys.FieldDefs().Add(QStringLiteral("tr_Key"), TFieldType::ftInteger);
    keys.CreateDataSet();
    source = Create<TDataSource>(nullptr);
    source->SetDataSet(&keys);
    grid = Create<TDBGrid>(nullptr);
    grid->SetDataSource(source);
  }
  void TearDown() override {
    if (grid)
      grid->Free();
    if (source)
      source->Free();
    grid = nullptr;
    source = nullptr;
    EditorTest::TearDown();
  }
  // A ledger line of a voucher; its key.
  int ledgerLine(int art, int order, int deb, int cre, QVariant det2 = QVariant()) {
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_OrgArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, "
                                 "tr_Det2Key, tr_Desc) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                  {DbValue(art), DbValue(art), DbValue(order), DbValue(acc), DbValue(deb), DbValue(cre),
                   DbValue::fromVariant(det2), DbValue(QStringLiteral("line %1").arg(order))});
    return number(QStringLiteral("select max(tr_Key) from _Transes"));
  }
  // The grid's rows with these keys; the marked ones in the order given.
  void gridRows(const std::vector<int>& all, const std::vector<int>& marked) {
    for (int k : all)
      keys.AppendRecord({k});
    for (int k : marked) {
      ASSERT_TRUE(keys.Locate(QStringLiteral("tr_Key"), k));
      grid->SelectedRows()->Select(keys.GetBookmark(), true);
    }
  }
  Currency amount(const char* name) { return rows()->FieldByName(QString::fromLatin1(name))->AsCurrency(); }

  TClientDataSet keys;
  TDataSource* source = nullptr;
  TDBGrid* grid = nullptr;
};

TEST_P(ArtTransDropper, MarkedRowsAreAppendedReversedAndAnotherDepartmentsDetailIsRefused) {
  const int otherDept = userDept() == 1 ? 2 : 1;
  const int det = detail({{"det_num", 11}, {"det_name", "branch project"}});
  conn->execute(QStringLiteral("update _Dets set det_DeptFree = 0, det_Dept = ? where det_Key = ?"),
                {DbValue(otherDept), DbValue(det)});
  const QString detCode =
      conn->scalar(QStringLiteral("select det_Code from _Dets where det_Key = ?"), {DbValue(det)}).toString();
  const int ledger = artOf(1, userDept());
  const int a = ledgerLine(ledger, 1024, 10000, 0);
  const int b = ledgerLine(ledger, 2048, 0, 20000, det);
  const int c = ledgerLine(ledger, 3072, 0, 30000);
  gridRows({a, b, c}, {c, b, a});

  const int art = artOf(0, userDept());
  linesWithOrders(art, {1024});
  open(art);
  press(editor, 120);
  ASSERT_TRUE(editor->Editing());
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    DropLines(editor, grid, true);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], FormatV(u8(SLineAddFailed), FormatV(u8(SDropDetOtherDept), 2, detCode)));
  }
  // In the ledger's order, the refused row's order left unused.
  EXPECT_EQ(orders(), (std::vector<int>{1024, 2048, 4096}));
  rows()->SetRecNo(2);
  EXPECT_EQ(amount("tr_Cre"), Currency::fromRaw(10000));
  EXPECT_EQ(amount("tr_Deb"), Currency());
  EXPECT_EQ(rows()->FieldByName(QStringLiteral("tr_Desc"))->AsString(), QStringLiteral("line 1024"));
  rows()->SetRecNo(3);
  EXPECT_EQ(amount("tr_Deb"), Currency::fromRaw(30000));
  ASSERT_TRUE(editor->ApplyUpdates());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ?"), {DbValue(art)}), 3);

  // Declining the question stops the drop after the lines before it.
  press(editor, 120);
  ASSERT_TRUE(editor->Editing());
  std::vector<int> expected = orders();
  expected.push_back(expected.back() + 1024);
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_THROW(DropLines(editor, grid, false), EAbort);
  }
  EXPECT_EQ(orders(), expected);
  rows()->Last();
  EXPECT_EQ(amount("tr_Deb"), Currency::fromRaw(10000)) << "signs kept";
}

// Without marked rows the current row drops; computed rows carry no key.
TEST_P(ArtTransDropper, TheCurrentRowDropsAndRowsWithoutKeysDropNothing) {
  const int ledger = artOf(1, userDept());
  const int a = ledgerLine(ledger, 1024, 10000, 0);
  const int art = artOf(0, userDept());
  open(art);
  press(editor, 120);
  ASSERT_TRUE(editor->Editing());
  gridRows({-2, a, 0}, {});
  keys.SetRecNo(2);
  DropLines(editor, grid, false);
  EXPECT_EQ(orders(), (std::vector<int>{1024}));
  for (int recNo : {1, 3}) {
    keys.SetRecNo(recNo);
    try {
      DropLines(editor, grid, false);
      ADD_FAILURE() << recNo;
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), u8(SDropNothing));
    }
  }
  EXPECT_EQ(rows()->RecordCount(), 1);
}

VIVUR_ACC_ROADS(ArtTransDropper);

}  // namespace
