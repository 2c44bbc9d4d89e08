// Saving and deleting sheets from the editor: the numbers a new sheet
// gets, the version and modifier of a second save, the edit lock of
// another session, the checks before a save (nothing changed, a date
// before the department's last sheet, batches) and the delete's road.
#include <QPointer>
#include <ostream>
#include "client/AmountArith.h"
#include "core/SolarDate.h"
#include "inventory/documents/ui/tests/sheeteditor/SheetEditorFixture.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/QStringPrint.h"

// Texts in the failures as text.

namespace {

QString ssSolar(TDateTime date) { return SolarDateToStr(DateTimeToSolar(date)); }

class SheetSave : public SheetEditor {
 protected:
  void SetUp() override {
    SheetEditor::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    giveGoodsStockAccount();
    conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                  {DbValue(mat), DbValue(st12)});
    allowCenters();
  }
  // A new goods line on the sheet in edit: kind, amount, batch (0: none).
  static void addLine(TBaseInvArtCDSFrame* f, int kind, int amount, int stock, int goods, int centre, int batch = 0) {
    TOrvaCDS* lines = f->InHandTransesCDS();
    lines->Append();
    lines->FieldByName(QStringLiteral("itr_StockKey"))->SetAsInteger(stock);
    lines->FieldByName(QStringLiteral("itr_TransKind"))->SetAsInteger(kind);
    lines->FieldByName(QStringLiteral("itr_MatKey"))->SetAsInteger(goods);
    lines->FieldByName(QStringLiteral("itr_InvCenterKey"))->SetAsInteger(centre);
    lines->FieldByName(QStringLiteral("itr_OppKind"))->SetAsInteger(1);
    if (batch > 0)
      lines->FieldByName(QStringLiteral("itr_InvBatchKey"))->SetAsInteger(batch);
    lines->FieldByName(QStringLiteral("itr_Amount"))->SetAsInteger(amount);
    lines->Post();
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  int version(int sheetKey) {
    return number(QStringLiteral("select art_Version from _Arts where art_Key = ?"), {DbValue(artOf(sheetKey))});
  }
};

// A new issue sheet saved with a line reads back with the numbers the
// message showed; saved again after an edit it is at version 2 by the
// user, without the numbers message; a save with nothing changed says so.
TEST_P(SheetSave, ANewSheetIsSavedWithItsNumbersAndAgainAtItsNextVersion) {
  TBaseInvArtCDSFrame* f = NewInvArt(1, plain, false, EncodeDate(2024, 6, 1));
  ASSERT_NE(f, nullptr);
  f->DynCDS->FieldByName(QStringLiteral("iart_StockKey"))->SetAsInteger(st12);
  f->DynCDS->FieldByName(QStringLiteral("art_Desc"))->SetAsString(QStringLiteral("new"));
  addLine(f, 2, 3, st12, mat, center);
  QStringList shownMessages;
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    ASSERT_EQ(seRaised([&] { EXPECT_TRUE(f->ApplyUpdates()); }), QString());
    shownMessages = steps.Messages;
  }
  const int key = sheetKeyOf(f);
  ASSERT_GT(key, 0);
  EXPECT_FALSE(f->InvArtParams().IsNewArt());
  EXPECT_TRUE(f->IsReadOnly());
  auto cur = conn->query(QStringLiteral("select iart_Series, iart_Num, art_Num, art_NumInDept, art_Key, art_Version, "
                                        "art_InserterNum from _InvArts inner join _Arts on art_Key = iart_ArtKey "
                                        "where iart_Key = ?"),
                         {DbValue(key)});
  ASSERT_TRUE(cur->next());
  const int art = cur->value(4).toInt();
  EXPECT_EQ(shownMessages,
            QStringList{FormatV(u(SInvArtNumbers), cur->value(0).toInt(), cur->value(1).toInt(), cur->value(2).toInt(),
                                cur->value(3).toInt(), art, ArtKeyToBaseNum(art))});
  EXPECT_EQ(cur->value(5).toInt(), 1);
  EXPECT_EQ(cur->value(6).toInt(), user);
  cur.reset();
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses where itr_ArtKey = ? and itr_Amount = ?"),
                   {DbValue(art), DbValue(Currency(3))}),
            1);
  // Edited and saved again.
  f->ToggleEditMode();
  ASSERT_TRUE(f->IsEditing());
  f->DynCDS->Edit();
  f->DynCDS->FieldByName(QStringLiteral("art_Desc"))->SetAsString(QStringLiteral("again"));
  f->DynCDS->Post();
  ASSERT_EQ(seRaised([&] { EXPECT_TRUE(f->ApplyUpdates()); }), QString());
  EXPECT_FALSE(f->IsEditing());
  EXPECT_EQ(version(key), 2);
  EXPECT_EQ(number(QStringLiteral("select art_ModifierNum from _Arts where art_Key = ?"), {DbValue(art)}), user);
  EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("art_Version"))->AsInteger(), 2);
  // Nothing changed: said, nothing sent.
  f->ToggleEditMode();
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_EQ(seRaised([&] { f->ApplyUpdates(); }), QStringLiteral("<silent>"));
    EXPECT_EQ(steps.Messages, QStringList{u(SInvArtNoChange)});
  }
  EXPECT_EQ(version(key), 2);
  f->ToggleEditMode();
  EXPECT_FALSE(f->IsEditing());
  f->Free();
}

// Another session's lock refuses F9 with its user; a save by another user
// since the sheet was read asks to read it first (No stays in view mode).
TEST_P(SheetSave, EditingWaitsForAnotherSessionsLockAndReadsAnotherUsersSave) {
  TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s4, int(kUserDept));
  ASSERT_NE(f, nullptr);
  TTestAccApp* other = second();
  sessions->AddActLock(other->Sid, 3, QVariant(QString::number(artOf(s4))));
  const QString refused = seRaised([&] { f->ToggleEditMode(); });
  EXPECT_TRUE(refused.startsWith(u("کاربر ديگري در حال اصلاح اين برگه انبار"))) << refused.toStdString();
  EXPECT_TRUE(refused.contains(other->GetUserInf().Name)) << refused.toStdString();
  EXPECT_FALSE(f->IsEditing());
  EXPECT_FALSE(f->btn_EditArt->Down());
  sessions->ReleaseActLock(other->Sid, 3, QVariant(QString::number(artOf(s4))));

  conn->execute(QStringLiteral("update _Arts set art_Version = 5 where art_Key = ?"), {DbValue(artOf(s4))});
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_EQ(seRaised([&] { f->ToggleEditMode(); }), QStringLiteral("<silent>"));
    EXPECT_EQ(steps.Messages, QStringList{u(SInvArtChangedByOther)});
  }
  EXPECT_FALSE(f->IsEditing());
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    EXPECT_EQ(seRaised([&] { f->ToggleEditMode(); }), QString());
  }
  EXPECT_TRUE(f->IsEditing());
  EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("art_Version"))->AsInteger(), 5);
  f->ToggleEditMode();
  f->Free();
}

// Without facility 494 neither a new sheet nor a sheet moved back may lie
// before the department's last sheet of the year; with it the move is
// saved.
TEST_P(SheetSave, ADateBeforeTheDepartmentsLastSheetNeedsItsFacility) {
  // The department's last sheet of any kind: b12 and b15 of 1 May.
  const QString refusal = FormatV(u(SInvArtBeforeLast), ssSolar(EncodeDate(2024, 5, 1)));
  withoutFacilities({FacInvArtEarlierDate});
  TBaseInvArtCDSFrame* f = NewInvArt(1, plain, false, EncodeDate(2024, 3, 2));
  ASSERT_NE(f, nullptr);
  f->DynCDS->FieldByName(QStringLiteral("iart_StockKey"))->SetAsInteger(st12);
  addLine(f, 2, 1, st12, mat, center);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_EQ(seRaised([&] { f->ApplyUpdates(); }), QStringLiteral("<silent>"));
    EXPECT_EQ(steps.Messages, QStringList{refusal});
  }
  EXPECT_TRUE(f->InvArtParams().IsNewArt());
  f->CancelUpdates(true);
  f = OpenInvArt(1, plain, 0, false, s4, int(kUserDept));
  f->ToggleEditMode();
  f->DynCDS->Edit();
  f->DynCDS->FieldByName(QStringLiteral("art_Date"))->SetAsDateTime(EncodeDate(2024, 4, 1));
  f->DynCDS->Post();
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_EQ(seRaised([&] { f->ApplyUpdates(); }), QStringLiteral("<silent>"));
    EXPECT_EQ(steps.Messages, QStringList{refusal});
  }
  EXPECT_EQ(version(s4), 1);
  // With the facility the move is saved, and its numbers shown.
  withoutFacilities({});
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_EQ(seRaised([&] { f->ApplyUpdates(); }), QString());
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_TRUE(steps.Messages[0].startsWith(u("سري برگه: 2"))) << steps.Messages[0].toStdString();
  }
  EXPECT_EQ(version(s4), 2);
  f->Free();
}

// The lines of an issue sheet at its save: a batch-based goods item needs
// its batch; an expired batch on an issue is refused without 868 and 869,
// asked with 868 (No keeps the sheet unsaved), passed unasked with 869.
TEST_P(SheetSave, BatchesOfTheLinesAreCheckedBeforeTheSave) {
  conn->execute(QStringLiteral("update _Mats set mat_BatchBased = 1"));
  const int batch =
      key("insert into _InvBatches (ib_Code, ib_Date, ib_Name, ib_ExpireDate) values (1, ?, 'b1', ?) returning ib_Key",
          {DbValue::fromDateTime(EncodeDate(2024, 1, 1)), DbValue::fromDateTime(EncodeDate(2024, 5, 1))});
  // Ten of the batch in stock before the sheet.
  const int receipt = goodsLine(s4, 9, 2, 0, Currency(10));
  conn->execute(QStringLiteral("update _InvTranses set itr_InvBatchKey = ? where itr_TransKey = ?"),
                {DbValue(batch), DbValue(receipt)});
  const QString expired = FormatV(u(SInvLineBatchExpired), ssSolar(EncodeDate(2024, 5, 1)));
  struct TCase {
    std::initializer_list<int> Without;
    int Batch;
    TModalResult Answer;  // mrNone: not asked
    QString Refusal;      // the start of the error; empty: saved
  };
  const TCase cases[] = {
      {{}, 0, mrNone, u(SInvLineNeedsBatch)},
      {{FacInvLineExpiredBatch, FacInvLineExpiredBatchUnasked},
       batch,
       mrNone,
       expired + QLatin1Char('\r') + u(SInvLineNoExpiredBatchRight)},
      {{FacInvLineExpiredBatchUnasked}, batch, mrNo, QStringLiteral("<silent>")},
      {{FacInvLineExpiredBatchUnasked}, batch, mrYes, QString()},
      {{FacInvLineExpiredBatch}, batch, mrNone, QString()},
  };
  for (const TCase& c : cases) {
    withoutFacilities(c.Without);
    const int before = number(QStringLiteral("select count(*) from _InvArts"));
    TBaseInvArtCDSFrame* f = NewInvArt(1, plain, false, EncodeDate(2024, 6, 1));
    ASSERT_NE(f, nullptr);
    f->DynCDS->FieldByName(QStringLiteral("iart_StockKey"))->SetAsInteger(st12);
    addLine(f, 7, 1, st12, mat, center, c.Batch);
    QString got;
    {
      ModalSteps steps;
      if (c.Answer != mrNone)
        steps.Answer(c.Answer);
      if (c.Refusal.isEmpty())
        steps.Answer(mrOk);  // the numbers
      got = seRaised([&] { f->ApplyUpdates(); });
      if (c.Answer != mrNone && !steps.Messages.isEmpty())
        EXPECT_EQ(steps.Messages[0], expired + QStringLiteral("\r\r") + u(SInvLineConfirmExpiredBatch));
    }
    EXPECT_TRUE(got.startsWith(c.Refusal) && (c.Refusal.isEmpty() == got.isEmpty()))
        << got.toStdString() << " for " << c.Refusal.toStdString();
    EXPECT_EQ(number(QStringLiteral("select count(*) from _InvArts")), before + (c.Refusal.isEmpty() ? 1 : 0));
    if (f->InvArtParams().IsNewArt())
      f->CancelUpdates(true);
    else
      f->Free();
  }
}

// A draft's delete asks with its number and series and moves to the next
// sheet; an operational sheet is refused; the only sheet of its kind in
// the year closes the editor.
TEST_P(SheetSave, ADeletedDraftGivesWayToTheNextSheetOrClosesTheEditor) {
  TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s1, int(kUserDept));
  ASSERT_NE(f, nullptr);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    EXPECT_EQ(seRaised([&] { EXPECT_TRUE(f->DeleteRecord()); }), QString());
    EXPECT_EQ(steps.Messages, QStringList{FormatV(u(SInvArtConfirmDelete), 1, 1)});
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvArts where iart_Key = ?"), {DbValue(s1)}), 0);
  EXPECT_GT(sheetKeyOf(f), 0);
  EXPECT_NE(sheetKeyOf(f), s1);
  // Operational: refused, kept.
  const int shownKey = sheetKeyOf(f);
  conn->execute(QStringLiteral("update _Arts set art_State = 1 where art_Key = ?"), {DbValue(artOf(shownKey))});
  f->RefreshData(false);
  EXPECT_EQ(seRaised([&] { f->DeleteRecord(); }), u(SInvArtDeleteDraftOnly));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvArts where iart_Key = ?"), {DbValue(shownKey)}), 1);
  f->Free();
  // The only sheet of a kind.
  const int lone = kind(902, false);
  const int only = sheet(lone, EncodeDate(2024, 7, 1), 1, st12, 1, 1);
  QPointer<QWidget> editor = OpenInvArt(1, lone, 0, false, only, int(kUserDept))->Widget();
  ASSERT_FALSE(editor.isNull());
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    EXPECT_EQ(seRaised([&] { shown().back()->DeleteRecord(); }), QString());
  }
  QCoreApplication::sendPostedEvents();
  EXPECT_TRUE(editor.isNull());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvArts where iart_Key = ?"), {DbValue(only)}), 0);
}

// A line the server refuses (facility 1161 taken away after the line was
// posted) fails the save: the refusal is wrapped with the lines' caption,
// the line is current again, the sheet stays new and nothing is stored.
TEST_P(SheetSave, ARefusedLineShowsTheWrappedTextAndLeavesNothing) {
  const int sheets = number(QStringLiteral("select count(*) from _InvArts"));
  TBaseInvArtCDSFrame* f = NewInvArt(1, plain, false, EncodeDate(2024, 6, 1));
  ASSERT_NE(f, nullptr);
  f->DynCDS->FieldByName(QStringLiteral("iart_StockKey"))->SetAsInteger(st12);
  addLine(f, 2, 1, st12, mat, center);
  addLine(f, 0, 2, st12, mat, center);
  addLine(f, 2, 4, st12, mat, center);
  f->InHandTransesCDS()->First();
  withoutFacilities({FacInvLineReceiptNoQrt});
  QStringList shownMessages;
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_EQ(seRaised([&] { EXPECT_FALSE(f->ApplyUpdates()); }), QString());
    shownMessages = steps.Messages;
  }
  ASSERT_EQ(shownMessages.size(), 1);
  const QString prefix = FormatV(u(SInvArtSaveFailed), f->DetDSD->Desc, QString()).section(u("\r\r"), 0, 0);
  EXPECT_TRUE(shownMessages[0].startsWith(prefix)) << shownMessages[0].toStdString();
  EXPECT_TRUE(shownMessages[0].contains(u(SInvLineNoRight))) << shownMessages[0].toStdString();
  EXPECT_EQ(f->InHandTransesCDS()->FieldByName(QStringLiteral("itr_TransKind"))->AsInteger(), 0);
  EXPECT_TRUE(f->InvArtParams().IsNewArt());
  EXPECT_FALSE(f->IsReadOnly());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvArts")), sheets);
  withoutFacilities({});
  f->CancelUpdates(true);
}

// A new sheet's date outside the fiscal year is refused as it is typed; a
// header without a warehouse is not saved.
TEST_P(SheetSave, TheHeaderNeedsADateOfTheYearAndAWarehouse) {
  TBaseInvArtCDSFrame* f = NewInvArt(1, plain, false, EncodeDate(2024, 6, 1));
  ASSERT_NE(f, nullptr);
  const TSysInf& inf = app->SysInf();
  const QString outside =
      FormatV(u(SInvArtDateOutsideFY), inf.DateToText(inf.CurFYStart), inf.DateToText(inf.GetFiscalYearEnd()));
  TField* date = f->DynCDS->FieldByName(QStringLiteral("art_Date"));
  EXPECT_EQ(seRaised([&] { date->SetAsDateTime(EncodeDate(2025, 2, 1)); }), outside);
  EXPECT_EQ(date->AsDateTime(), EncodeDate(2024, 6, 1));
  EXPECT_EQ(seRaised([&] { date->SetAsDateTime(EncodeDate(2024, 6, 2)); }), QString());
  f->DynCDS->FieldByName(QStringLiteral("iart_StockKey"))->Clear();
  const int sheets = number(QStringLiteral("select count(*) from _InvArts"));
  EXPECT_EQ(seRaised([&] { f->ApplyUpdates(); }), u(SInvArtNoStock));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvArts")), sheets);
  EXPECT_TRUE(f->InvArtParams().IsNewArt());
  f->CancelUpdates(true);
}

VIVUR_ACC_ROADS(SheetSave);

}  // namespace
