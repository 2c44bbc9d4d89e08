// A list screen of 250 units on both backends, through the in-process server
// and through the HTTP endpoint: paging, keys, go-to-row, page sizes,
// saving and cancelling changes, the close question, a refused delete.
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "controls/ZfdBaseEdit.h"
#include "ui/framework/RecNumLocateDlg.h"
#include "ui/framework/tests/CDSFrameFixture.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

using MasterCDSFrame = CDSFrameTest;

constexpr quint16 VK_DOWN = 40, VK_F2 = 113, VK_G = 'G';
const TShiftState kCtrl = 1u << ssCtrl;

quint16 press(TBaseCDSFrame* f, quint16 key, TShiftState shift = 0) {
  f->FrameKeyDown(key, shift);
  return key;
}

TEST_P(MasterCDSFrame, AListScreenPagesSavesCancelsAndAsksBeforeClosing) {
  insertUnits(250);
  TUnitsListFrame* f = openUnits();
  EXPECT_TRUE(f->ReadBehindWaitForm);
  EXPECT_EQ(f->WaitText, QString::fromUtf8(SServerReading));
  EXPECT_EQ(f->WaitForm, nullptr) << "the wait form goes once the data is read";
  // The full first page is shown before its count, which follows at once.
  EXPECT_EQ(f->Status->Panels()->Items(0)->Text(), QString());
  EXPECT_EQ(f->Status->Panels()->Items(1)->Text(), QString());
  f->WaitForCount();
  EXPECT_EQ(f->Status->Panels()->Items(1)->Text(), QStringLiteral("صفحه 1 از 3"));
  EXPECT_EQ(f->Status->Panels()->Items(0)->Text(), QStringLiteral("تعداد: 250"));
  EXPECT_EQ(f->Grid, f->GetMstGrid());

  // Ctrl+Down crosses the page border.
  f->DynCDS->SetAbsRecNo(100);
  EXPECT_EQ(press(f, VK_DOWN, kCtrl), 0);
  EXPECT_EQ(f->DynCDS->GetAbsRecNo(), 101);
  EXPECT_EQ(f->DynCDS->Page, 2);
  EXPECT_EQ(f->Status->Panels()->Items(1)->Text(), QStringLiteral("صفحه 2 از 3"));

  // Ctrl+G with -1 (counted from the end) reaches the last row.
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TRecNumLocateDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->lbl_RecCount->GetText(), QStringLiteral("تعداد سطرها: 250"));
      EXPECT_EQ(d->edt_RecNum->GetAsInteger(), 101);
      d->edt_RecNum->SetAsInteger(1);
      d->rg_CountType->SetItemIndex(1);
      d->SetModalResult(mrOk);
    });
    EXPECT_EQ(press(f, VK_G, kCtrl), 0);
  }
  EXPECT_EQ(f->DynCDS->GetAbsRecNo(), 250);
  EXPECT_EQ(f->DynCDS->Page, 3);

  // All rows in one page: still on row 250.
  f->mi_NoPacketRecords->Click();
  EXPECT_EQ(f->DynCDS->PacketRecords, -1);
  EXPECT_EQ(f->DynCDS->RecordCount(), 250);
  EXPECT_EQ(f->DynCDS->GetAbsRecNo(), 250);
  EXPECT_EQ(f->DynCDS->GetFieldInt(QStringLiteral("ut_Code")), 250);

  // Changes wait for F2 with AutoApply off.
  f->mi_AutoApply->Click();
  EXPECT_FALSE(f->DynCDS->AutoApply);
  EXPECT_TRUE(f->btn_ApplyUpdates->Enabled());
  f->DynCDS->Insert();
  f->DynCDS->SetFieldInt(QStringLiteral("ut_Code"), 1000);
  f->DynCDS->SetFieldStr(QStringLiteral("ut_Name"), QStringLiteral("تازه"));
  f->DynCDS->SetFieldInt(QStringLiteral("ut_FracCount"), 1);
  f->DynCDS->Post();
  f->DynCDS->SetAbsRecNo(7);
  ASSERT_EQ(f->DynCDS->GetFieldInt(QStringLiteral("ut_Code")), 7);
  f->btn_Delete->Click();
  EXPECT_EQ(f->DynCDS->ChangeCount(), 2);
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _Units")), 250) << "nothing sent before F2";
  {
    ModalSteps steps;  // no message: the server takes both changes
    EXPECT_EQ(press(f, VK_F2), 0);
  }
  EXPECT_EQ(f->DynCDS->ChangeCount(), 0);
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _Units where ut_Code = 1000 and ut_Name = ?"),
                   {DbValue(QStringLiteral("تازه"))}),
            1);
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _Units where ut_Code = 7")), 0);

  // Cancel asks, and Yes drops the changes.
  f->DynCDS->SetAbsRecNo(3);
  f->DynCDS->Edit();
  f->DynCDS->SetFieldStr(QStringLiteral("ut_Name"), QStringLiteral("دگر"));
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    f->btn_CancelUpdates->Click();
    EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SCancelUpdatesQuestion)});
  }
  EXPECT_EQ(f->DynCDS->ChangeCount(), 0);
  EXPECT_EQ(f->DynCDS->GetFieldStr(QStringLiteral("ut_Name")), QStringLiteral("واحد 3"));

  // Three pending changes: the close question names 3; Cancel keeps the
  // frame, No lets it close without saving.
  for (int rec : {1, 2, 3}) {
    f->DynCDS->SetAbsRecNo(rec);
    f->DynCDS->Edit();
    f->DynCDS->SetFieldStr(QStringLiteral("ut_Name"), QStringLiteral("نام %1").arg(rec));
    f->DynCDS->Post();
  }
  {
    ModalSteps steps;
    steps.Answer(mrCancel).Answer(mrNo);
    EXPECT_FALSE(f->CanClose());
    EXPECT_TRUE(f->CanClose());
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_EQ(steps.Messages[0], QStringLiteral("تعداد 3 اصلاح اعمال نشده وجود دارد. آيا مايل به اعمال آنها ميباشيد؟"));
  }
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _Units where ut_Name like 'نام%'")), 0);
  f->Free();
}

// A delete the server refuses (a detail account uses the unit) brings the
// row back with the translated text.
TEST_P(MasterCDSFrame, ARefusedDeleteBringsTheRowBack) {
  insertUnits(5);
  const int unit = scalar(QStringLiteral("select ut_Num from _Units where ut_Code = 2"));
  conn->execute(QStringLiteral("insert into _Dets (det_Num, det_Name, det_UnitState, det_DefaultUnit) values (1, 'x', 1, ?)"),
                {DbValue(unit)});
  TUnitsListFrame* f = openUnits();
  f->DynCDS->SetAbsRecNo(2);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    f->btn_Delete->Click();
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_FALSE(steps.Messages[0].contains(QLatin1String("FK__"))) << steps.Messages[0].toStdString();
    EXPECT_TRUE(steps.Messages[0].contains(QStringLiteral("واحد"))) << steps.Messages[0].toStdString();
  }
  EXPECT_EQ(f->DynCDS->RecordCount(), 5);
  EXPECT_EQ(f->DynCDS->ChangeCount(), 0);
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _Units")), 5);
  QList<int> codes;
  for (f->DynCDS->First(); !f->DynCDS->Eof(); f->DynCDS->Next())
    codes << f->DynCDS->GetFieldInt(QStringLiteral("ut_Code"));
  EXPECT_EQ(codes, (QList<int>{1, 2, 3, 4, 5})) << "the refused row is back in its place";
  f->Free();
}

// No to the pending question before a page change or a refresh keeps the
// changes and stays where it was; a refresh with CloseOnFail does not close
// a frame whose user kept his changes.
TEST_P(MasterCDSFrame, NoToThePendingQuestionKeepsTheChangesAndTheFrame) {
  insertUnits(150);
  TUnitsListFrame* f = openUnits();
  f->mi_AutoApply->Click();
  f->DynCDS->Edit();
  f->DynCDS->SetFieldStr(QStringLiteral("ut_Name"), QStringLiteral("كنار"));
  f->DynCDS->Post();
  {
    ModalSteps steps;
    steps.Answer(mrNo).Answer(mrNo).Answer(mrCancel);
    EXPECT_THROW(f->btn_NextPage->Click(), EAbort);
    EXPECT_EQ(f->DynCDS->Page, 1);
    EXPECT_THROW(f->RefreshData(true), EAbort);
    EXPECT_THROW(f->RefreshData(true), EAbort);
    EXPECT_EQ(steps.Messages.size(), 3);
  }
  EXPECT_EQ(f->DynCDS->ChangeCount(), 1);
  EXPECT_EQ(f->DynCDS->GetFieldStr(QStringLiteral("ut_Name")), QStringLiteral("كنار"));
  ProcessMessages();
  EXPECT_FALSE(f->HasState(csDestroying)) << "the frame was not released";
  // Yes applies, then reloads.
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    f->RefreshData(true);
  }
  EXPECT_EQ(f->DynCDS->ChangeCount(), 0);
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _Units where ut_Name = ?"), {DbValue(QStringLiteral("كنار"))}),
            1);
  f->Free();
}

VIVUR_CDSFRAME_ROADS(MasterCDSFrame);

}  // namespace
