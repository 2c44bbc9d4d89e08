// The field editor of the marked temporary receipt lines, on both
// backends, in process and over vivur-server: each edit kind on three
// marked lines, saved and read back as stored; the dialog's checks and the
// remembered choice; a goods item its warehouse does not hold, refused per
// line; nothing at all without marks.
#include "QrtSheetsFixture.h"

#include "client/AccHU.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "inventory/documents/ui/InvArtMultiTransEditor.h"
#include "inventory/tempreceipts/ui/InvQrtArtCDSFrame.h"
#include "inventory/tempreceipts/ui/InvQrtArtMultiEditor.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/tests/ModalSteps.h"

#include <functional>

namespace {

// One day serves as the sheet date, the batch date and the stored inspection and return dates. The
// tests only ask whether a stored date is null and never compare its value.
const TDateTime kMeDay = EncodeDate(2022, 4, 5);

// Fixture for the tests below. SetUp adds a second value for what the edits switch to: goods,
// warehouse, centre and batch. sheetMarked stores a sheet and opens it with marks, each test plays
// the user through ModalSteps, and save and count then check the rows in the database.
class InvQrtMultiEdit : public QrtSheetsTest {
 protected:
  void SetUp() override {
    QrtSheetsTest::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so this one has
    // to stop by itself before it uses the connection.
    if (IsSkipped() || HasFatalFailure())
      return;
    // The remembered choice outlives the dialog, so it is reset here. Otherwise a test could start
    // with the edit kind that an earlier one left behind.
    InvQrtMultiEditInf() = TIQAMultiEditInf();
    stock2 = insertKey("insert into _Stocks (st_Code, st_Name) values (2, 'yard') returning st_Key");
    // The second goods item takes its unit from the first through the subselect, so the goods case
    // changes the item but not the unit. That case types the code 02 and expects the key returned
    // here.
    mat2 = insertKey(
        "insert into _Mats (mat_Code, mat_Name, mat_IsService, mat_Unit) values ('02', 'brass rod', 1, "
        "(select mat_Unit from _Mats where mat_Key = ?)) returning mat_Key",
        {DbValue(mat)});
    // The goods case puts this item on lines of the main store, so it needs a relation to that
    // store or the lines would be refused.
    for (int s : {stock, stock2})
      conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                    {DbValue(mat2), DbValue(s)});
    // The warehouse case moves lines with the original goods to the second store, so those goods
    // are related to it as well.
    conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                  {DbValue(mat), DbValue(stock2)});
    // A goods item the main store does not hold.
    mat3 = insertKey(
        "insert into _Mats (mat_Code, mat_Name, mat_IsService, mat_Unit) values ('03', 'tin', 1, "
        "(select mat_Unit from _Mats where mat_Key = ?)) returning mat_Key",
        {DbValue(mat)});
    // Only the second store gets the relation. Code 03 therefore exists and can be typed in the
    // dialog, yet it fails on lines that stand in the main store.
    conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                  {DbValue(mat3), DbValue(stock2)});
    center2 = insertKey(
        "insert into _InvCenters (ic_Code, ic_Num, ic_Level, ic_CDC, ic_DCC, ic_Roles, ic_Name) values ('2', 2, 1, "
        "0, 0, 2, 'd') returning ic_Key");
    batch = insertKey("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (5, ?, 'spring') returning ib_Key",
                      {DbValue::fromDateTime(kMeDay)});
  }
  // No step is queued because a save should open no dialog. A failed assertion here returns only
  // from this helper, and the calling test goes on.
  void save(TInvQrtArtCDSFrame* f) {
    ModalSteps none;
    ASSERT_TRUE(f->ApplyUpdates());
  }
  // A sheet of four lines, the first three marked in the editor.
  TInvQrtArtCDSFrame* sheetMarked(int num, int& sheetKey, int state = 0, bool returned = false) {
    sheetKey = sheet(kMeDay, 7, num);
    // Amounts are stored with four decimals, so 100000 is 10 units. The amount case later writes
    // 7.5, stored as 75000, and the description cases replace the text "old".
    for (int order : {1024, 2048, 3072, 4096})
      line(sheetKey, order, 100000, "old");
    // The update covers all four lines, so the unmarked one is also inspected or returned and can
    // show that a cancel left it alone. State 1 without a return stores the user and the day for
    // the inspection and nulls for the return. It runs before the editor opens, so the editor
    // loads these values.
    if (state || returned)
      conn->execute(QStringLiteral("update _InvQrtTranses set iqtr_State = ?, iqtr_Inspector = ?, iqtr_InspectDate = "
                                   "?, iqtr_Returned = ?, iqtr_Returner = ?, iqtr_ReturnDate = ? where "
                                   "iqtr_InvQrtArtKey = ?"),
                    {DbValue(state), state ? DbValue(app->GetUserInf().Num) : DbValue(),
                     state ? DbValue::fromDateTime(kMeDay) : DbValue(), DbValue(returned ? 1 : 0),
                     returned ? DbValue(app->GetUserInf().Num) : DbValue(),
                     returned ? DbValue::fromDateTime(kMeDay) : DbValue(), DbValue(sheetKey)});
    TInvQrtArtCDSFrame* f = editSheet(sheetKey);
    TClientDataSet* lines = f->LinesCDS();
    lines->First();
    // Marks 1024, 2048 and 3072 and leaves the cursor on 4096, the line that the tests expect to
    // stay unchanged.
    for (int i = 0; i < 3; ++i, lines->Next())
      f->GetDetGrid()->SelectedRows()->Select(lines->GetBookmark(), true);
    // Menu items take their state from the marks on idle, so the edit item is brought up to date
    // here before a test clicks it.
    f->UpdateOnIdle();
    return f;
  }
  // How many stored lines of the sheet meet the condition.
  int count(int sheetKey, const QString& condition, const QVector<DbValue>& params = {}) {
    // The sheet key is bound first because its placeholder comes before those of the condition.
    // The condition is appended after a plain "and", so one containing "or" would need its own
    // brackets to stay within the sheet.
    QVector<DbValue> all{DbValue(sheetKey)};
    all += params;
    return number(QStringLiteral("select count(*) from _InvQrtTranses where iqtr_InvQrtArtKey = ? and ") + condition,
                  all);
  }
  int stock2 = 0, mat2 = 0, mat3 = 0, center2 = 0, batch = 0;
};

// Every edit kind changes the three marked lines and leaves the fourth;
// the confirmation names the field and the count.
TEST_P(InvQrtMultiEdit, EachEditKindChangesTheMarkedLines) {
  using Setter = std::function<void(TInvQrtArtMultiEditDlg*)>;
  // Finds the kind by its displayed name, since a position in the list need not equal the kind's
  // number. If no name matches, the selection stays as it was.
  const auto kindIndex = [](TInvQrtArtMultiEditDlg* d, int kind) {
    for (int i = 0; i < d->cmb_TransKind->Items()->Count(); ++i)
      if (d->cmb_TransKind->Items()->Strings(i) == InvArtKindName(kind))
        d->cmb_TransKind->SetItemIndex(i);
  };
  const struct {
    // Used both as the position in the dialog's kind list and as the value expected in the
    // remembered choice, so the two numberings must agree.
    int kind;
    const char* caption;
    // The starting state and return flag give the two cancel kinds something to undo: kind 6
    // starts inspected and kind 7 starts returned.
    int state;
    bool returned;
    Setter set;
    bool asksInDialog;    // the empty batch question
    const char* changed;  // the condition the marked lines meet after
    // Supplies one value for each placeholder in the condition, in the same order, and an empty
    // list where there is none.
    std::function<QVector<DbValue>()> params;
  } cases[] = {
      {0, "کالا", 0, false, [](auto* d) { d->edt_MatCode->SetText(QStringLiteral("02")); }, false, "iqtr_MatKey = ?",
       [&] { return QVector<DbValue>{DbValue(mat2)}; }},
      {1, "نوع رخداد", 0, false, [&](auto* d) { kindIndex(d, 2); }, false, "iqtr_TransKind = 2",
       [] { return QVector<DbValue>{}; }},
      {2, "مقدار", 0, false, [](auto* d) { d->edt_Amount->SetAsCurrency(Currency::fromString("7.5")); }, false,
       "iqtr_Amount = 75000", [] { return QVector<DbValue>{}; }},
      {3, "انبار", 0, false, [](auto* d) { d->cmb_Stock->SetItemIndex(1); }, false, "iqtr_StockKey = ?",
       [&] { return QVector<DbValue>{DbValue(stock2)}; }},
      {4, "مرکز", 0, false, [](auto* d) { d->edt_CenterCode->SetText(QStringLiteral("2")); }, false,
       "iqtr_InvCenterKey = ?", [&] { return QVector<DbValue>{DbValue(center2)}; }},
      {5, "بچ", 0, false, [](auto* d) { d->edt_BatchCode->SetText(QStringLiteral("5")); }, false,
       "iqtr_InvBatchKey = ?", [&] { return QVector<DbValue>{DbValue(batch)}; }},
      {6, "انصراف از بازرسي", 1, false, [](auto*) {}, false, "iqtr_State = 0 and iqtr_InspectDate is null",
       [] { return QVector<DbValue>{}; }},
      {7, "انصراف از برگشت", 0, true, [](auto*) {}, false, "iqtr_Returned = 0 and iqtr_ReturnDate is null",
       [] { return QVector<DbValue>{}; }},
      {8, "شرح", 0, false, [](auto* d) { d->edt_Desc->SetText(QStringLiteral("new text")); }, false,
       "iqtr_Desc = 'new text'", [] { return QVector<DbValue>{}; }},
      {8, "شرح", 0, false, [](auto* d) { d->edt_Desc->SetText(QString()); }, true, "iqtr_Desc is null",
       [] { return QVector<DbValue>{}; }},
      {9, "شرح لاتين", 0, false, [](auto* d) { d->edt_OtherDesc->SetText(QStringLiteral("latin")); }, false,
       "iqtr_ODesc = 'latin'", [] { return QVector<DbValue>{}; }},
  };
  int num = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind);
    int s = 0;
    // The line rules keep a batch only on batch-based goods.
    conn->execute(QStringLiteral("update _Mats set mat_BatchBased = ? where mat_Key = ?"),
                  {DbValue(c.kind == TIQAMultiEditInf::ekBatch ? 1 : 0), DbValue(mat)});
    // The goods row lives on through the loop, so its batch flag is rewritten for every case, and
    // before the editor opens. Each case also gets a new sheet number.
    TInvQrtArtCDSFrame* f = sheetMarked(++num, s, c.state, c.returned);
    ASSERT_TRUE(f->mi_MultiEdit->Enabled());
    {
      ModalSteps steps;
      steps.Then([&](TCustomForm* form) {
        auto* d = dynamic_cast<TInvQrtArtMultiEditDlg*>(form);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->lbl_Count->Caption(), u8(SIAMultiEditMarked) + QStringLiteral("3"));
        d->cb_EditKind->SetItemIndex(c.kind);
        // The change handler is called by hand after the index is set, so the dialog has taken the
        // new kind before the case fills in its field.
        d->cb_EditKindChange(nullptr);
        c.set(d);
        d->SetModalResult(mrOk);
      });
      // Answers are queued in the order the questions come. An empty description is asked about
      // inside the dialog first, then the run is confirmed, so the confirmation is the last
      // message whether there are one or two.
      if (c.asksInDialog)
        steps.Answer(mrYes);
      steps.Answer(mrYes);
      f->mi_MultiEdit->Click();
      ASSERT_FALSE(steps.Messages.isEmpty());
      EXPECT_EQ(steps.Messages.last(), FormatV(u8(SIQAMultiEditConfirm), u8(c.caption), 3));
    }
    EXPECT_EQ(InvQrtMultiEditInf().EditKind, c.kind) << "the choice is kept";
    save(f);
    // Three matches in the whole sheet and none at 4096 together show that exactly the marked
    // lines changed.
    EXPECT_EQ(count(s, QString::fromLatin1(c.changed), c.params()), 3);
    EXPECT_EQ(count(s, QStringLiteral("iqtr_Order = 4096 and ") + QString::fromLatin1(c.changed), c.params()), 0)
        << "the unmarked line stays";
    EXPECT_EQ(f->MarkedLineCount(), 0);
    f->Free();
  }
}

// The dialog stays open while its checks fail and opens again with the
// last choice; cancelling it changes nothing.
TEST_P(InvQrtMultiEdit, TheDialogChecksItsValue) {
  int s = 0;
  TInvQrtArtCDSFrame* f = sheetMarked(1, s);
  {
    ModalSteps steps;
    // The dialog stays open through all the refusals, so the pointer caught in the first step
    // serves the later ones until the click returns.
    TInvQrtArtMultiEditDlg* dlg = nullptr;
    steps.Then([&](TCustomForm* form) {
      dlg = dynamic_cast<TInvQrtArtMultiEditDlg*>(form);
      ASSERT_NE(dlg, nullptr);
      EXPECT_EQ(dlg->cb_EditKind->Items()->Count(), 10);
      EXPECT_EQ(dlg->cmb_TransKind->Items()->Count(), 12) << "receipt kinds and their returns";
      dlg->cb_EditKind->SetItemIndex(TIQAMultiEditInf::ekAmount);
      dlg->edt_Amount->SetAsCurrency(Currency());
      dlg->SetModalResult(mrOk);
    });
    steps.Answer(mrOk);
    steps.Then([&](TCustomForm*) {
      dlg->cb_EditKind->SetItemIndex(TIQAMultiEditInf::ekTransKind);
      dlg->cmb_TransKind->SetItemIndex(-1);
      dlg->SetModalResult(mrOk);
    });
    steps.Answer(mrOk);
    steps.Then([&](TCustomForm*) {
      dlg->cb_EditKind->SetItemIndex(TIQAMultiEditInf::ekStock);
      dlg->cmb_Stock->SetItemIndex(-1);
      dlg->SetModalResult(mrOk);
    });
    steps.Answer(mrOk);
    steps.Then([&](TCustomForm*) {
      dlg->cb_EditKind->SetItemIndex(TIQAMultiEditInf::ekBatch);
      dlg->edt_BatchCode->SetText(QString());
      dlg->SetModalResult(mrOk);
    });
    // An empty batch is a question, not an error. No returns to the dialog, while Yes would accept
    // the empty value, as the empty description case above does.
    steps.Answer(mrNo);
    steps.Then([&](TCustomForm*) {
      dlg->cb_EditKind->SetItemIndex(TIQAMultiEditInf::ekDesc);
      dlg->edt_Desc->SetText(QString());
      dlg->SetModalResult(mrOk);
    });
    steps.Answer(mrNo);
    // The dialog is still open after the last No, so the script has to cancel it for the click to
    // return.
    steps.Then([&](TCustomForm*) { dlg->SetModalResult(mrCancel); });
    f->mi_MultiEdit->Click();
    // Three errors and two questions. A sixth message would mean that the run's confirmation had
    // been reached.
    ASSERT_EQ(steps.Messages.size(), 5);
    EXPECT_EQ(steps.Messages, (QStringList{u8(SIAMultiEditNoAmount), u8(SIAMultiEditNoKind), u8(SIAMultiEditNoStock),
                                           u8(SIAMultiEditNoBatch), u8(SIAMultiEditNoDesc)}));
  }
  EXPECT_EQ(f->LinesCDS()->ChangeCount(), 0);
  EXPECT_EQ(f->MarkedLineCount(), 3) << "a cancel keeps the marks";
  f->Free();
}

// Without facility 1138 cancelling an inspection is refused in the dialog
// and the confirmed lines stay confirmed.
TEST_P(InvQrtMultiEdit, ACancelTheUserMayNotMakeChangesNothing) {
  int s = 0;
  TInvQrtArtCDSFrame* f = sheetMarked(1, s, 1);
  // The facility is withdrawn after the editor has opened, so the refusal depends on the user's
  // rights at the time of the edit.
  withoutFacilities({FacQrtInspected});
  {
    ModalSteps steps;
    TInvQrtArtMultiEditDlg* dlg = nullptr;
    steps.Then([&](TCustomForm* form) {
      dlg = dynamic_cast<TInvQrtArtMultiEditDlg*>(form);
      ASSERT_NE(dlg, nullptr);
      dlg->cb_EditKind->SetItemIndex(TIQAMultiEditInf::ekCancelInspect);
      dlg->SetModalResult(mrOk);
    });
    steps.Answer(mrOk);
    steps.Then([&](TCustomForm*) { dlg->SetModalResult(mrCancel); });
    f->mi_MultiEdit->Click();
    // A single message also shows that the run was never offered for confirmation.
    ASSERT_EQ(steps.Messages.size(), 1) << "the refusal";
  }
  EXPECT_EQ(f->LinesCDS()->ChangeCount(), 0);
  f->LinesCDS()->First();
  EXPECT_EQ(f->LinesCDS()->FieldByName(QStringLiteral("iqtr_State"))->AsInteger(), 1);
  f->Free();
}

// A goods item the line's warehouse does not hold is refused on the line,
// with the offer to go on; No ends the run and the lines stay as they were.
TEST_P(InvQrtMultiEdit, GoodsTheWarehouseDoesNotHoldAreRefusedPerLine) {
  int s = 0;
  TInvQrtArtCDSFrame* f = sheetMarked(1, s);
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TInvQrtArtMultiEditDlg*>(form);
      ASSERT_NE(d, nullptr);
      d->cb_EditKind->SetItemIndex(TIQAMultiEditInf::ekMat);
      d->edt_MatCode->SetText(QStringLiteral("03"));
      d->SetModalResult(mrOk);
    });
    // Yes confirms the run, and No answers the offer to go on after the first marked line fails.
    steps.Answer(mrYes);
    steps.Answer(mrNo);
    EXPECT_THROW(f->mi_MultiEdit->Click(), EAbort) << "No ends the run";
    // Three lines are marked, so only two messages prove that the run stopped at the first
    // refusal.
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_EQ(steps.Messages[1], FormatV(u8(SQrtMultiEditError), u8(SIAMultiEditMatNotInStock)));
  }
  EXPECT_EQ(f->LinesCDS()->ChangeCount(), 0) << "the refused line was cancelled, none after it visited";
  f->LinesCDS()->First();
  EXPECT_EQ(f->LinesCDS()->FieldByName(QStringLiteral("iqtr_MatKey"))->AsInteger(), mat);
  f->Free();
}

// Without marks the item is disabled and the run does nothing, silently.
TEST_P(InvQrtMultiEdit, WithoutMarksNothingHappens) {
  const int s = sheet(kMeDay, 8, 1);
  line(s, 1024, 100000);
  TInvQrtArtCDSFrame* f = editSheet(s);
  f->UpdateOnIdle();
  EXPECT_FALSE(f->mi_MultiEdit->Enabled());
  {
    ModalSteps none;
    // The handler is called directly, past the disabled menu item, so that the run itself meets
    // the empty selection.
    f->mi_MultiEditClick(nullptr);
  }
  EXPECT_EQ(f->LinesCDS()->ChangeCount(), 0);
  f->Free();
}

// TEST_P bodies run only for parameters that are instantiated, so this line must name the fixture
// used above.
VIVUR_ACC_ROADS(InvQrtMultiEdit);

}  // namespace
