// The voucher editor through a test editor that maps the rights one to one
// onto the user's facilities, on both backends, in process and over
// vivur-server: starting to edit (rights before the lock, the lock of
// another session, the re-read of a changed voucher), a new voucher's date
// and state, the line order, the line post checks, delete-only mode and
// deleting marked lines.
#include "VoucherScreenFixture.h"

#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/UpdateArtFrame.h"
#include "client/SysInf.h"
#include "core/SolarDate.h"
#include "client/ui/ActMngr.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "platform/ui/Menus.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DB.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/GetDateDlg.h"
#include "ui/framework/ParentForm.h"

#include "EditorFixture.h"
#include "platform/rtl/Literal.h"

namespace {

class UpdateArtFrame : public EditorTest {};

TEST_P(UpdateArtFrame, StartingToEditChecksRightsLocksAndVersion) {
  const int foreign = artOf(0, userDept() + 1), own = artOf(0, userDept());
  // Without 128 another department's draft is refused before the lock.
  withoutFacilities({128});
  open(foreign, userDept() + 1);
  try {
    press(editor, 120);
    ADD_FAILURE() << "edited another department's voucher without 128";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), app->GetNoRightText(128));
  }
  EXPECT_FALSE(editor->Editing());
  EXPECT_FALSE(editor->btn_EditArt->Down());
  EXPECT_TRUE(lockFreeFor(second(), foreign)) << "no lock was taken";
  editor->Free();
  editor = nullptr;
  withoutFacilities({});

  // F9 takes the lock; a second session's F9 names the holder.
  open(own);
  press(editor, 120);
  ASSERT_TRUE(editor->Editing());
  EXPECT_TRUE(editor->btn_EditArt->Down());
  EXPECT_TRUE(editor->GetText().endsWith(u(" (اصلاح)")));
  {
    TActMngr::TUseApp use(*second());
    other = make(userDept());
    other->SetArtKey(own);
    try {
      press(other, 120);
      ADD_FAILURE() << "two sessions edit one voucher";
    } catch (const Exception& e) {
      EXPECT_TRUE(e.message().startsWith(u(SArtLocked)));
      EXPECT_TRUE(e.message().contains(app->GetUserInf().Name));
    }
    EXPECT_FALSE(other->Editing());
    EXPECT_FALSE(other->btn_EditArt->Down());
  }
  // F9 again ends editing without changes and frees the lock.
  press(editor, 120);
  EXPECT_FALSE(editor->Editing());
  EXPECT_TRUE(lockFreeFor(second(), own));

  // Saved meanwhile by someone else: the re-read question; No stays viewing.
  conn->execute(QStringLiteral("update _Arts set art_Version = 2 where art_Key = ?"), {DbValue(own)});
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_THROW(press(editor, 120), EAbort);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], u(SArtChangedReread));
  }
  EXPECT_FALSE(editor->Editing());
  EXPECT_TRUE(lockFreeFor(second(), own));
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    press(editor, 120);
  }
  EXPECT_TRUE(editor->Editing());
  EXPECT_EQ(editor->DynCDS->GetFieldInt(QStringLiteral("art_Version")), 2) << "the new version was read";
}

TEST_P(UpdateArtFrame, NewVoucherDateAndState) {
  const int shown = artOf(1, userDept(), fyDay(40));
  lines(shown, acc, 250);
  artOf(1, userDept(), fyDay(60));  // the last voucher of the module and department
  conn->execute(QStringLiteral("update _Arts set art_OwnerSW = 2, art_Date = ? where art_Key = ?"),
                {DbValue::fromDateTime(fyDay(90)), DbValue(artOf(1, userDept()))});  // another module's is later
  app->SysInf().NewArtsOperational = true;
  withoutFacilities({102, 105});
  open(shown);
  ASSERT_TRUE(editor->LinesLimited());
  // An earlier date is refused naming the last date, and the dialog returns.
  const QString last = app->SysInf().DateToText(fyDay(60));
  {
    ModalSteps steps;
    int dialogs = 0;
    auto pick = [&](TDateTime d) {
      return [&, d](TCustomForm* f) {
        ++dialogs;
        auto* dlg = dynamic_cast<TGetDateDlg*>(f);
        ASSERT_NE(dlg, nullptr);
        dlg->edt_Date->SetDate(d);
        f->SetModalResult(mrOk);
      };
    };
    // The default date is the last one; vouchers are protected up to it,
    // so its refusal brings the dialog.
    app->LockArts(fyDay(60));
    steps.Answer(mrOk).Then(pick(fyDay(30))).Answer(mrOk).Then(pick(fyDay(70)));
    editor->NewArt(false, fyDay(20));
    ASSERT_EQ(steps.Messages.size(), 2) << steps.Messages.join(QStringLiteral("\n")).toStdString();
    EXPECT_EQ(steps.Messages[1], FormatV(u(SArtBeforeLastDate), last));
    EXPECT_EQ(dialogs, 2);
  }
  EXPECT_TRUE(editor->IsNewArt());
  EXPECT_EQ(int(editor->DynCDS->FieldByName(QStringLiteral("art_Date"))->AsDateTime()), int(fyDay(70)));
  EXPECT_EQ(editor->DynCDS->GetFieldInt(QStringLiteral("art_State")), 0) << "NAOp without 105";
  EXPECT_EQ(editor->DynCDS->GetFieldInt(QStringLiteral("art_Version")), 1);
  EXPECT_EQ(editor->DynCDS->GetFieldInt(QStringLiteral("art_Dept")), userDept());
  EXPECT_EQ(editor->BaselineChangeCount(), editor->DynCDS->ChangeCount());
  EXPECT_EQ(editor->Focused, 1);
  EXPECT_FALSE(editor->btn_EditArt->Enabled());
  editor->EndNew();
  editor->Free();
  editor = nullptr;

  // With 105 and NAOp the new voucher is operational; cancelling the
  // header dialog shows the previous voucher again with its line limit.
  withoutFacilities({});
  open(shown);
  editor->HeaderDlg()->OnShow = [this] {
    EXPECT_EQ(editor->DynCDS->GetFieldInt(QStringLiteral("art_State")), 1);
    return mrCancel;
  };
  EXPECT_THROW(editor->NewArt(false, fyDay(80)), EAbort);
  EXPECT_EQ(editor->HeaderDlg()->Shown, 1);
  EXPECT_EQ(editor->ArtKey, shown);
  EXPECT_FALSE(editor->Editing());
  EXPECT_EQ(rows()->RecordCount(), 200);
  EXPECT_TRUE(editor->LinesLimited());
}

// Every day of every year a holiday.
class TAllHolidays : public ICalenYearList {
 public:
  const std::vector<bool>* FindYear(int, bool) override { return &flags_; }
  void Clear() override {}

 private:
  std::vector<bool> flags_ = std::vector<bool>(400, true);
};

TEST_P(UpdateArtFrame, AHolidayIsRefusedWithoutItsRight) {
  const int shown = artOf(1, userDept(), fyDay(40));
  TAllHolidays holidays;
  app->CalenYearList = &holidays;
  struct Restore {
    TTestAccApp* a;
    ~Restore() { a->CalenYearList = nullptr; }
  } restore{app};
  auto text = [&](int day) { return FormatV(u(SHolidayRefused), app->SysInf().DateToText(fyDay(day))); };
  withoutFacilities({6});
  open(shown);
  {
    // The given day is refused and the date dialog comes; the day chosen
    // there is refused too and the dialog returns until it is cancelled.
    ModalSteps steps;
    int dialogs = 0;
    steps.Answer(mrOk)
        .Then([&](TCustomForm* f) {
          ++dialogs;
          auto* dlg = dynamic_cast<TGetDateDlg*>(f);
          ASSERT_NE(dlg, nullptr);
          dlg->edt_Date->SetDate(fyDay(50));
          f->SetModalResult(mrOk);
        })
        .Answer(mrOk)
        .Then([&](TCustomForm* f) {
          ++dialogs;
          f->SetModalResult(mrCancel);
        });
    EXPECT_THROW(editor->NewArt(false, fyDay(45)), EAbort);
    EXPECT_EQ(steps.Messages, QStringList({text(45), text(50)}));
    EXPECT_EQ(dialogs, 2);
  }
  EXPECT_FALSE(editor->IsNewArt());
  EXPECT_EQ(editor->ArtKey, shown);
  editor->Free();
  editor = nullptr;

  // With 6 the holiday stands, after the date field's own question.
  withoutFacilities({});
  open(shown);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    editor->NewArt(false, fyDay(45));
    EXPECT_EQ(steps.Messages,
              QStringList({FormatV(u(SHolidayQuestion), SolarDateToStr(DateTimeToSolar(fyDay(45))))}));
  }
  EXPECT_TRUE(editor->IsNewArt());
  EXPECT_EQ(int(editor->DynCDS->FieldByName(QStringLiteral("art_Date"))->AsDateTime()), int(fyDay(45)));
  editor->EndNew();
}

TEST_P(UpdateArtFrame, InsertedLinesTakeGappedOrders) {
  struct Case {
    const char* Name;
    std::vector<int> Before;
    int At;  // 1-based line the insert goes before; 0 appends
    int Reserved;
    std::vector<int> After;  // the others' orders after the insert, empty: unchanged
  };
  const std::vector<Case> cases = {
      {"empty voucher", {}, 0, 1024, {}},
      {"before a first line of 1024", {1024, 2048}, 1, 512, {}},
      {"append", {1024, 3000}, 0, 4024, {}},
      {"midpoint", {1024, 2048}, 2, 1536, {}},
      {"between 5 and 6", {1, 2, 3, 4, 5, 6, 7, 8, 200}, 6, 37, {1, 2, 3, 4, 5, 69, 101, 133, 200}},
      {"no room before the end: the end steps by 1024", {1, 2, 3, 4, 5, 6, 7}, 6, 1029, {1, 2, 3, 4, 5, 2053, 3077}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const int art = artOf(0, userDept());
    linesWithOrders(art, c.Before);
    open(art);
    press(editor, 120);
    ASSERT_TRUE(editor->Editing());
    if (c.At == 0) {
      rows()->Append();
    } else {
      rows()->First();
      for (int i = 1; i < c.At; ++i)
        rows()->Next();
      rows()->Insert();
    }
    EXPECT_EQ(editor->PendingLineOrder(), c.Reserved);
    rows()->FieldByName(QStringLiteral("tr_AccKey"))->SetAsInteger(acc);
    rows()->FieldByName(QStringLiteral("tr_Deb"))->SetAsCurrency(Currency(1));
    rows()->Post();
    std::vector<int> want = c.After.empty() ? c.Before : c.After;
    want.push_back(c.Reserved);
    std::sort(want.begin(), want.end());
    EXPECT_EQ(orders(), want);
    EXPECT_EQ(rows()->FieldByName(QStringLiteral("tr_Order"))->AsInteger(), c.Reserved) << "on the new line";
    editor->EndEdit();
    editor->Free();
    editor = nullptr;
  }
  // 601 lines packed one apart leave no room within 600 lines.
  const int art = artOf(0, userDept());
  std::vector<int> packed;
  for (int i = 1; i <= 602; ++i)
    packed.push_back(i);
  linesWithOrders(art, packed);
  open(art);
  press(editor, 120);
  rows()->First();
  rows()->Next();
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(rows()->Insert(), EAbort);
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_EQ(steps.Messages[0], u(SArtNoRoomForLine));
  EXPECT_EQ(orders(), packed);
}

TEST_P(UpdateArtFrame, SortingRenumberingAndMovingLines) {
  const int art = artOf(0, userDept());
  const int acc2 = account({{"acc_num", 2}, {"acc_name", "bank"}});
  // Orders 10, 20, 30: a credit line on account 2 first.
  conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) values "
                               "(?, 10, ?, 0, 10000), (?, 20, ?, 10000, 0), (?, 30, ?, 10000, 0)"),
                {DbValue(art), DbValue(acc2), DbValue(art), DbValue(acc2), DbValue(art), DbValue(acc)});
  open(art);
  press(editor, 120);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    editor->mi_Reorder->Click();  // asks nothing before the rebuild's question
  }
  // The rebuild question was answered OK (not Yes): nothing changed.
  EXPECT_EQ(orders(), (std::vector<int>{10, 20, 30}));
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    editor->mi_Reorder->Click();
    EXPECT_EQ(steps.Messages, QStringList{u(SArtConfirmRebuild)});
  }
  EXPECT_EQ(orders(), (std::vector<int>{1024, 2048, 3072}));
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    editor->mi_ArtOrderByIsCre->Click();
    EXPECT_EQ(steps.Messages, QStringList{u(SArtConfirmSort)});
  }
  // Debit lines first, each group in its old order.
  std::vector<int> accs;
  for (rows()->First(); !rows()->Eof(); rows()->Next())
    accs.push_back(rows()->FieldByName(QStringLiteral("tr_Cre"))->AsCurrency() > Currency() ? -1 : 1);
  EXPECT_EQ(accs, (std::vector<int>{1, 1, -1}));
  EXPECT_EQ(orders(), (std::vector<int>{1024, 2048, 3072}));
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    editor->mi_ArtOrderByIsCre->Click();
    EXPECT_EQ(steps.Messages, QStringList{u(SArtAlreadySorted)});
  }
  // Moving the second line up exchanges the orders of the two lines.
  rows()->First();
  const int firstAcc = rows()->FieldByName(QStringLiteral("tr_AccKey"))->AsInteger();
  rows()->Next();
  const int secondAcc = rows()->FieldByName(QStringLiteral("tr_AccKey"))->AsInteger();
  editor->InitiateAction();
  EXPECT_TRUE(editor->btn_ArtLineUp->Enabled());
  editor->btn_ArtLineUp->Click();
  EXPECT_EQ(rows()->RecNo(), 1);
  EXPECT_EQ(rows()->FieldByName(QStringLiteral("tr_AccKey"))->AsInteger(), secondAcc);
  rows()->Next();
  EXPECT_EQ(rows()->FieldByName(QStringLiteral("tr_AccKey"))->AsInteger(), firstAcc);
  EXPECT_EQ(orders(), (std::vector<int>{1024, 2048, 3072}));
  rows()->Last();
  editor->InitiateAction();
  EXPECT_FALSE(editor->btn_ArtLineDown->Enabled()) << "the last line cannot go down";
}

TEST_P(UpdateArtFrame, LongVoucherIsSortedByTheServer) {
  const int art = artOf(0, userDept());
  const int acc2 = account({{"acc_num", 2}, {"acc_name", "bank"}});
  // 601 lines, credit lines of account 2 before debit lines of account 1.
  conn->execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 601) "
                               "INSERT INTO _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) "
                               "SELECT ?, 1024 * i, CASE WHEN i <= 300 THEN cast(? as integer) ELSE cast(? as integer) END, CASE WHEN i <= 300 THEN 0 ELSE 10000 END, "
                               "CASE WHEN i <= 300 THEN 10000 ELSE 0 END FROM n"),
                {DbValue(art), DbValue(acc2), DbValue(acc)});
  open(art);
  press(editor, 120);
  ASSERT_EQ(rows()->RecordCount(), 601);
  {
    ModalSteps steps;
    steps.Answer(mrYes).Answer(mrYes);
    editor->mi_ArtOrderByAcc->Click();
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_EQ(steps.Messages[1], FormatV(u(SArtServerSortQuestion), 600));
  }
  EXPECT_TRUE(editor->Editing());
  EXPECT_EQ(rows()->RecordCount(), 601);
  rows()->First();
  EXPECT_EQ(rows()->FieldByName(QStringLiteral("tr_AccKey"))->AsInteger(), acc) << "debit lines first";
  // Read back from the database in the new order.
  EXPECT_EQ(number(QStringLiteral("select tr_AccKey from _Transes where tr_ArtKey = ? and tr_Order = 1"), {DbValue(art)}), acc);
  EXPECT_EQ(number(QStringLiteral("select min(tr_Order) from _Transes where tr_ArtKey = ? and tr_Cre > 0"), {DbValue(art)}), 302);
  // The server takes columns of the lines' joins by their aliases, and
  // nothing else.
  struct Order {
    const char* Text;
    bool Taken;
  };
  for (const Order& o : {Order{"d1.det_Code, ac.acc_Name desc", true}, Order{"(ac.acc_Code),tr_Order", true},
                         Order{"acc_Name", true}, Order{"det_Code", false}, Order{"zz.acc_Code", false},
                         Order{"ac.acc_Code; delete from _Transes", false}, Order{"ac.nothing", false}}) {
    SCOPED_TRACE(o.Text);
    if (o.Taken)
      EXPECT_NO_THROW(app->ReorderArt(art, QString::fromLatin1(o.Text), 0));
    else
      EXPECT_THROW(app->ReorderArt(art, QString::fromLatin1(o.Text), 0), Exception);
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ?"), {DbValue(art)}), 601);
}

TEST_P(UpdateArtFrame, LinePostChecks) {
  const int debitOnly = account({{"acc_num", 3}, {"acc_name", "debit only"}, {"acc_transctrl", 3}});
  struct Case {
    const char* Name;
    int State;
    QVariant Acc;
    int Deb, Cre;
    const char* Refusal;  // null: accepted
  };
  const std::vector<Case> cases = {
      {"both amounts", 0, acc, 1, 1, SArtBothAmounts},
      {"no account", 0, QVariant(), 1, 0, SArtNoAccount},
      {"zero line in a draft", 0, acc, 0, 0, nullptr},
      {"zero line in an operational voucher", 1, acc, 0, 0, SArtNoAmount},
      {"credit on a debit-only account", 0, debitOnly, 0, 5, SArtAccDebOnly},
      {"debit on a debit-only account", 0, debitOnly, 5, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    open(artOf(c.State, userDept()));
    press(editor, 120);
    rows()->Append();
    if (!c.Acc.isNull())
      rows()->FieldByName(QStringLiteral("tr_AccKey"))->SetAsInteger(c.Acc.toInt());
    if (c.Deb)
      rows()->FieldByName(QStringLiteral("tr_Deb"))->SetAsCurrency(Currency(c.Deb));
    if (c.Cre)
      rows()->FieldByName(QStringLiteral("tr_Cre"))->SetAsCurrency(Currency(c.Cre));
    if (c.Refusal) {
      try {
        rows()->Post();
        ADD_FAILURE() << "posted";
      } catch (const Exception& e) {
        EXPECT_EQ(e.message(), u(c.Refusal));
      }
      ModalSteps steps;
      steps.Answer(mrYes);
      rows()->Cancel();
      EXPECT_EQ(steps.Messages, QStringList{u(SArtDeleteLine)});
    } else {
      rows()->Post();
      EXPECT_EQ(rows()->FieldByName(QStringLiteral("tr_Order"))->AsInteger(), 1024);
      EXPECT_FALSE(rows()->FieldByName(QStringLiteral("tr_Cre"))->IsNull()) << "a null amount becomes 0";
    }
    editor->EndEdit();
    editor->Free();
    editor = nullptr;
  }
}

TEST_P(UpdateArtFrame, DeleteOnlyModeAndMarkedLines) {
  const int art = artOf(0, userDept());
  linesWithOrders(art, {1024, 2048, 3072, 4096});
  open(art);
  editor->EnterDeleteMode();
  EXPECT_TRUE(editor->GetText().endsWith(u(" (حذف)")));
  // Of the delete button and every editing control, only the delete
  // button is shown.
  std::vector<QString> shown;
  for (const char* name : {"btn_Delete", "btn_ClearField", "btn_Insert", "btn_GridEdit", "btn_EditByDlg",
                           "btn_ApplyUpdates", "btn_CancelUpdates", "btn_EditArt", "sep_ArtState", "btn_ArtState",
                           "btn_DetClearField", "btn_DetDelete", "btn_DetInsert", "btn_ArtLineUp", "btn_ArtLineDown",
                           "btn_DetGridEdit", "btn_DetEditByDlg", "sep_Order", "btn_ArtOrder"}) {
    auto* b = dynamic_cast<TToolButton*>(editor->FindComponent(QString::fromLatin1(name)));
    ASSERT_NE(b, nullptr) << name;
    if (b->Visible())
      shown.push_back(QString::fromLatin1(name));
  }
  EXPECT_EQ(shown, std::vector<QString>{QStringLiteral("btn_Delete")});
  // Ctrl+Del is swallowed: no question, no line gone.
  quint16 key = 46;
  editor->FrameKeyDown(key, 1u << ssCtrl);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(rows()->RecordCount(), 4);
  editor->Free();
  editor = nullptr;

  // Three marked lines go with one question.
  open(art);
  press(editor, 120);
  TZfdDBGrid* grid = editor->GetDetGrid();
  ASSERT_NE(grid, nullptr);
  for (int recNo : {1, 2, 4})
    grid->SelectedRows()->Select(rows()->BookmarkAt(recNo), true);
  editor->InitiateAction();
  EXPECT_EQ(editor->btn_DetDelete->Hint(), FormatV(u(SArtDeleteMarkedHint), 3));
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    editor->btn_DetDeleteClick(nullptr);
    EXPECT_EQ(steps.Messages, QStringList{FormatV(u(SArtDeleteMarked), 3)});
  }
  EXPECT_EQ(orders(), std::vector<int>{3072});
  EXPECT_EQ(grid->SelectedRows()->Count(), 0);
}

}  // namespace

VIVUR_ACC_ROADS(UpdateArtFrame);
