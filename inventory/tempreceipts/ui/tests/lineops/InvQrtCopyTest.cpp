// Lines added to a temporary receipt in bulk, on both backends, in process
// and over vivur-server: another sheet's lines copied as pending lines
// after the last order value, with its description when asked; a sheet
// refused as its own source; a goods set's goods linked to the warehouse
// (a code holding "_" compared as it stands) at the number of sets; the
// line above copied into a new line without the inspection the user may
// not set.
#include "QrtSheetsFixture.h"

#include "controls/ZfdBaseEdit.h"
#include "inventory/base/ui/InvVQParams.h"
#include "inventory/tempreceipts/ui/InvQrtArtBaseCopier.h"
#include "inventory/tempreceipts/ui/InvQrtArtCDSFrame.h"
#include "inventory/tempreceipts/ui/InvQrtArtSelectDlg.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

const TDateTime kCopyDay = EncodeDate(2022, 3, 2);

class InvQrtCopies : public QrtSheetsTest {
 protected:
  void save(TInvQrtArtCDSFrame* f) {
    ModalSteps none;
    ASSERT_TRUE(f->ApplyUpdates());
  }
  // The picker answered with the sheet of that series and number.
  static void pick(ModalSteps& steps, int series, int num) {
    steps.Then([series, num](TCustomForm* form) {
      auto* dlg = dynamic_cast<TInvQrtArtSelectDlg*>(form);
      ASSERT_NE(dlg, nullptr);
      dlg->edt_ArtNum->SetText(TInvVQParams::FormatSeriesNum(series, num));
      dlg->edt_ArtNum->setModified(true);
      dlg->btn_OK->Click();
    });
  }
  // order, kind, amount (whole units), state, returned, description.
  using Row = std::tuple<int, int, qint64, int, int, QString>;
  std::vector<Row> stored(int sheetKey) {
    std::vector<Row> out;
    auto q = conn->query(QStringLiteral("select iqtr_Order, iqtr_TransKind, iqtr_Amount, iqtr_State, iqtr_Returned, "
                                        "iqtr_Desc from _InvQrtTranses where iqtr_InvQrtArtKey = ? order by "
                                        "iqtr_Order"),
                         {DbValue(sheetKey)});
    while (q->next())
      out.emplace_back(q->value(0).toInt(), q->value(1).toInt(), q->value(2).toInt64() / 10000, q->value(3).toInt(),
                       q->value(4).toInt(), q->value(5).toString());
    return out;
  }
};

// A sheet's confirmed, returned and plain lines come over as pending lines
// that are not returned, ordered from the target's last order value plus
// 1024; the ticked description goes into the header.
TEST_P(InvQrtCopies, AnotherSheetsLinesComeOverPending) {
  const int source = sheet(kCopyDay, 1, 1, kUserDept, "from the supplier");
  const int a = line(source, 1024, 30000, "bolts");
  line(source, 2048, 40000, "nuts");
  const int c = line(source, 3072, 50000);
  conn->execute(QStringLiteral("update _InvQrtTranses set iqtr_State = 1, iqtr_Inspector = iqtr_Inserter, "
                               "iqtr_InspectDate = ? where iqtr_Key = ?"),
                {DbValue::fromDateTime(kCopyDay), DbValue(a)});
  conn->execute(QStringLiteral("update _InvQrtTranses set iqtr_TransKind = 2, iqtr_Returned = 1, iqtr_Returner = "
                               "iqtr_Inserter, iqtr_ReturnDate = ? where iqtr_Key = ?"),
                {DbValue::fromDateTime(kCopyDay), DbValue(c)});
  const int target = sheet(kCopyDay, 1, 2);
  line(target, 5120, 10000, "own");
  TInvQrtArtCDSFrame* f = editSheet(target);
  {
    ModalSteps steps;
    pick(steps, 1, 1);
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TConfirmInvQrtArtCopyDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->lbl_LineCount->Caption(), u8("تعداد سطرهاي برگه: 3"));
      EXPECT_TRUE(d->cb_CopyDesc->Enabled()) << "the chosen sheet has a description";
      EXPECT_FALSE(d->cb_CopyDesc->Checked());
      d->cb_CopyDesc->SetChecked(true);
      d->btn_OK->Click();
    });
    f->mi_CopyArt->Click();
  }
  save(f);
  EXPECT_EQ(stored(target), (std::vector<Row>{{5120, 0, 1, 0, 0, QStringLiteral("own")},
                                              {6144, 0, 3, 0, 0, QStringLiteral("bolts")},
                                              {7168, 0, 4, 0, 0, QStringLiteral("nuts")},
                                              {8192, 2, 5, 0, 0, QString()}}));
  EXPECT_EQ(conn->scalar(QStringLiteral("select iqart_Desc from _InvQrtArts where iqart_Key = ?"), {DbValue(target)})
                .toString(),
            QStringLiteral("from the supplier"));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvQrtTranses where iqtr_InvQrtArtKey = ? and "
                                  "(iqtr_Inspector is not null or iqtr_InspectDate is not null or iqtr_ReturnDate is "
                                  "not null)"),
                   {DbValue(target)}),
            0)
      << "no inspection or return data comes along";
  f->Free();
}

// The sheet being edited is no source of its own; a cancelled confirmation
// adds nothing.
TEST_P(InvQrtCopies, ASheetIsNotCopiedIntoItself) {
  const int s = sheet(kCopyDay, 1, 1);
  line(s, 1024, 10000);
  const int other = sheet(kCopyDay, 1, 2);
  line(other, 1024, 10000);
  TInvQrtArtCDSFrame* f = editSheet(s);
  {
    ModalSteps steps;
    pick(steps, 1, 1);
    EXPECT_EQ(seRaised([&] { f->mi_CopyArtClick(nullptr); }), u8(SQrtCopyIntoItself));
  }
  {
    ModalSteps steps;
    pick(steps, 1, 2);
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TConfirmInvQrtArtCopyDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_FALSE(d->cb_CopyDesc->Enabled()) << "no description to copy";
      d->btn_Cancel->Click();
    });
    f->mi_CopyArt->Click();
  }
  EXPECT_EQ(f->LinesCDS()->RecordCount(), 1);
  EXPECT_EQ(f->LinesCDS()->ChangeCount(), 0);
  f->Free();
}

// Five operational goods: three below the linked group "0_", two whose
// codes a pattern "0_%" would also take. 2.5 sets of 4 give three lines of
// 10, the template's "$" holding each set line's description, and the two
// others are reported skipped.
TEST_P(InvQrtCopies, AGoodsSetAddsItsLinkedGoodsAtTheNumberOfSets) {
  const int unit = number(QStringLiteral("select ut_Num from _Units where ut_Code = 6"));
  const int group = insertKey(
      "insert into _Mats (mat_Code, mat_Name, mat_IsService, mat_CDC, mat_Unit) values ('0_', 'fasteners', 1, 1, ?) "
      "returning mat_Key",
      {DbValue(unit)});
  conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                {DbValue(group), DbValue(stock)});
  const int set = insertKey("insert into _MatSets (ms_Order, ms_Name) values (1, 'kit') returning ms_Key");
  int order = 0;
  for (const char* code : {"0_1", "0a1", "0_2", "0b2", "0_3"}) {
    const int m = insertKey(
        "insert into _Mats (mat_Code, mat_Name, mat_IsService, mat_Unit) values (?, ?, 1, ?) returning mat_Key",
        {DbValue(QString::fromLatin1(code)), DbValue(QString::fromLatin1(code)), DbValue(unit)});
    conn->execute(QStringLiteral("insert into _MatSetLines (msl_SetKey, msl_MatKey, msl_Order, msl_Amount, msl_Desc) "
                                 "values (?, ?, ?, 40000, ?)"),
                  {DbValue(set), DbValue(m), DbValue(++order), DbValue(QStringLiteral("item ") + code)});
  }
  const int s = sheet(kCopyDay, 1, 1);
  TInvQrtArtCDSFrame* f = editSheet(s);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TInvQrtArtMatSetImportDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->cb_Set->GetText(), QStringLiteral("kit"));
      EXPECT_EQ(d->edt_StockCode->GetAsInteger(), 1) << "the header's warehouse";
      d->edt_Amount->SetAsCurrency(Currency::fromDouble(2.5));
      d->edt_Desc->SetText(QStringLiteral("[$]"));
      d->cb_TransKind->SetItemIndex(2);
      d->edt_CenterCode->SetText(QString());  // the fixture's centre plays no role
      d->btn_OK->Click();
    });
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TConfirmIQAMatSetCopyDlg*>(form);
      auto* m = dynamic_cast<TMessageForm*>(form);
      ASSERT_NE(d, nullptr) << (m ? m->Message->GetText().toStdString() : std::string());
      EXPECT_EQ(d->lbl_Count->Caption(), u8("تعداد کالاهاي مجموعه: 5"));
      d->btn_OK->Click();
    });
    steps.Answer(mrOk);
    f->mi_ImportMatSet->Click();
    EXPECT_EQ(steps.Messages, QStringList{FormatV(u8(SQrtMatSetUnrelated), 2)});
  }
  save(f);
  EXPECT_EQ(stored(s), (std::vector<Row>{{1024, 2, 10, 0, 0, QStringLiteral("[item 0_1]")},
                                         {2048, 2, 10, 0, 0, QStringLiteral("[item 0_2]")},
                                         {3072, 2, 10, 0, 0, QStringLiteral("[item 0_3]")}}));
  f->Free();
}

// The line above a new one is copied into it; a confirmed line copied by a
// user without facility 1138 gives a pending line, with it a confirmed
// one. A line added at the top has nothing above it.
TEST_P(InvQrtCopies, TheLineAboveIsCopiedAsTheUserMay) {
  const struct {
    std::vector<int> without;
    int state;
  } cases[] = {{{1138}, 0}, {{}, 1}};
  int num = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    const int s = sheet(kCopyDay, 2, ++num);
    const int l = line(s, 1024, 70000, "copied");
    conn->execute(QStringLiteral("update _InvQrtTranses set iqtr_State = 1, iqtr_Inspector = iqtr_Inserter, "
                                 "iqtr_InspectDate = ? where iqtr_Key = ?"),
                  {DbValue::fromDateTime(kCopyDay), DbValue(l)});
    withoutFacilities(c.without);
    TInvQrtArtCDSFrame* f = editSheet(s);
    f->btn_DetGridEdit->SetDown(true);  // typing in the grid: no line dialog
    TClientDataSet* lines = f->LinesCDS();
    lines->Last();
    lines->Next();
    f->mi_DetCopyLine->Click();
    ASSERT_EQ(lines->State(), TDataSetState::dsInsert);
    EXPECT_EQ(lines->FieldByName(QStringLiteral("iqtr_Desc"))->AsString(), QStringLiteral("copied"));
    EXPECT_EQ(lines->FieldByName(QStringLiteral("iqtr_Amount"))->AsCurrency(), Currency(7));
    EXPECT_EQ(lines->FieldByName(QStringLiteral("iqtr_State"))->AsInteger(), c.state);
    lines->Post();
    save(f);
    EXPECT_EQ(number(QStringLiteral("select count(*) from _InvQrtTranses where iqtr_InvQrtArtKey = ? and iqtr_State "
                                    "= ? and iqtr_Desc = 'copied' and iqtr_Order > 1024"),
                     {DbValue(s), DbValue(c.state)}),
              1);
    f->ToggleEditMode();
    lines = f->LinesCDS();
    lines->First();
    f->mi_DetCopyLine->Click();
    ASSERT_EQ(lines->State(), TDataSetState::dsInsert);
    EXPECT_TRUE(lines->FieldByName(QStringLiteral("iqtr_Desc"))->IsNull()) << "nothing above the top line";
    lines->Cancel();
    f->Free();
  }
  withoutFacilities({});
}

VIVUR_ACC_ROADS(InvQrtCopies);

}  // namespace
