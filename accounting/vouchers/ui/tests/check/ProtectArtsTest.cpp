// Protection and final posting of the vouchers up to a date from the main
// window's commands, on both backends, in process (local mode) and over
// vivur-server: every dialog and question in its order, the dates the
// server keeps, the vouchers that block a final posting counted in the
// refusal, and the client's copy of a date changed only after the server
// took it.
#include "client/tests/AccAppServerFixture.h"

#include "accounting/vouchers/ui/ProtectArts.h"
#include "client/SysInf.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "ui/framework/GetDateDlg.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainCommands.h"

namespace {

class ProtectArts : public AccAppServerTest {
 protected:
  // The commands as the main window runs them.
  void SetUp() override {
    AccAppServerTest::SetUp();
    RegisterArtDateCommands();
  }
  TDateTime day(int n) { return app->SysInf().CurFYStart + n; }
  QString text(TDateTime d) { return app->SysInf().DateToText(d); }
  // The stored date of the column, 0 when empty.
  TDateTime stored(const char* column) {
    const DbValue v = conn->scalar(QStringLiteral("select %1 from _orva_SysInf").arg(QString::fromLatin1(column)));
    return v.isNull() ? 0 : int(v.toDateTime());
  }
  void voucher(int owner, int state, TDateTime date) {
    conn->execute(
        QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, art_OwnerSW) "
                       "values (?, ?, ?, 1, ?, ?)"),
        {DbValue(++nums), DbValue(nums), DbValue::fromDateTime(date), DbValue(state), DbValue(owner)});
  }
  // The date dialog: checks its texts and the date it starts from, then
  // takes the date (0: an empty entry) or is cancelled.
  static ModalSteps::Step pick(const char* caption, const char* prompt, TDateTime shown, TDateTime chosen,
                               bool cancel = false) {
    return [=](TCustomForm* f) {
      auto* dlg = dynamic_cast<TGetDateDlg*>(f);
      ASSERT_NE(dlg, nullptr);
      EXPECT_EQ(dlg->GetText(), u8(caption));
      EXPECT_EQ(dlg->lbl_Mes->GetText(), u8(prompt));
      EXPECT_EQ(int(dlg->edt_Date->GetDate()), int(shown));
      if (chosen)
        dlg->edt_Date->SetDate(chosen);
      else
        dlg->edt_Date->SetText(QString());
      f->SetModalResult(cancel ? mrCancel : mrOk);
    };
  }
  static ModalSteps::Step protectDlg(TDateTime shown, TDateTime chosen) {
    return pick(SProtectArtsCaption, SProtectArtsPrompt, shown, chosen);
  }
  static ModalSteps::Step postDlg(TDateTime shown, TDateTime chosen, bool cancel = false) {
    return pick(SFinalPostCaption, SFinalPostPrompt, shown, chosen, cancel);
  }
  // The server's grants change behind the client's back.
  void withdrawOnServerOnly(int facility) {
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(grantSet({facility}))});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  }
  int nums = 0;
};

TEST_P(ProtectArts, ProtectionIsSetMovedAndRemoved) {
  struct Step {
    const char* What;
    TDateTime Shown, Chosen;
    TModalResult Answer;  // to the confirmation; none when nothing is asked
    TDateTime After;
  };
  const Step steps[] = {
      {"set", 0, day(60), mrYes, day(60)},
      {"the same date again: nothing is asked or sent", day(60), day(60), mrNone, day(60)},
      {"moved back, not confirmed", day(60), day(30), mrNo, day(60)},
      {"moved back", day(60), day(30), mrYes, day(30)},
      {"moved forward", day(30), day(90), mrYes, day(90)},
      {"removed", day(90), 0, mrYes, 0},
  };
  // The voucher menu's item and the inventory menu's take turns.
  int turn = 0;
  for (const Step& s : steps) {
    ModalSteps modal;
    modal.Then(protectDlg(s.Shown, s.Chosen));
    QStringList expected;
    if (s.Answer != mrNone) {
      modal.Answer(s.Answer);
      expected << (s.Chosen ? FormatV(u8(SProtectArtsConfirm), text(s.Chosen)) : u8(SProtectArtsRemoveConfirm));
      if (s.Answer == mrYes) {
        modal.Answer(mrOk);
        expected << (s.Chosen ? FormatV(u8(SProtectArtsDone), text(s.Chosen)) : u8(SProtectArtsRemoved));
      }
    }
    const TMainCommand* command =
        FindMainCommand(turn++ % 2 ? QStringLiteral("mi_LockInvArts") : QStringLiteral("mi_LockArts"));
    ASSERT_NE(command, nullptr);
    (*command)();
    EXPECT_EQ(modal.Messages, expected) << s.What;
    EXPECT_EQ(stored("orvsys_LockedDate"), s.After) << s.What;
    EXPECT_EQ(app->SysInf().LockedDate, s.After) << s.What;
  }
}

TEST_P(ProtectArts, TheDateChangesOnlyWhenTheServerTakesIt) {
  // The client believes it holds 120; the server knows better.
  withdrawOnServerOnly(ProtectArtsFacility);
  {
    ModalSteps modal;
    modal.Then(protectDlg(0, day(60))).Answer(mrYes);
    EXPECT_ANY_THROW(ProtectArtsUpToDate());
  }
  EXPECT_EQ(stored("orvsys_LockedDate"), 0);
  EXPECT_EQ(app->SysInf().LockedDate, 0);
  // Without the right on the client nothing is asked.
  withoutFacilities({ProtectArtsFacility, FinalPostArtsFacility});
  for (const auto& [command, facility] : {std::pair{&ProtectArtsUpToDate, ProtectArtsFacility},
                                          std::pair{&FinalPostArtsUpToDate, FinalPostArtsFacility}}) {
    try {
      command();
      ADD_FAILURE() << "ran without " << facility;
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), app->GetNoRightText(facility));
    }
  }
}

// A draft accounting voucher on the date and an inventory voucher in state
// 1 before it block the posting and are counted; a verified accounting
// voucher blocks too, a verified inventory voucher does not.
TEST_P(ProtectArts, FinalPostingWaitsForEveryVoucherInItsLastState) {
  voucher(0, 0, day(60));
  voucher(2, 1, day(50));
  voucher(0, 3, day(40));
  voucher(2, 2, day(40));
  voucher(0, 1, day(61));  // after the date
  const QString d60 = text(day(60));
  {
    ModalSteps modal;
    modal.Answer(mrYes).Then(postDlg(0, day(60))).Answer(mrYes).Answer(mrNo).Answer(mrOk);
    FinalPostArtsUpToDate();
    EXPECT_EQ(modal.Messages, QStringList({u8(SFinalPostWarning), FormatV(u8(SFinalPostConfirm), d60),
                                           u8(SFinalPostBackup), FormatV(u8(SFinalPostBlocked), d60, 2)}));
  }
  EXPECT_EQ(stored("orvsys_PostedDate"), 0);
  EXPECT_EQ(app->SysInf().PostedDate, 0);

  conn->execute(QStringLiteral("update _Arts set art_State = 3 where art_OwnerSW = 0 and art_Date <= ?"),
                {DbValue::fromDateTime(day(60))});
  conn->execute(QStringLiteral("update _Arts set art_State = 2 where art_OwnerSW = 2"));
  {
    // Yes to the backup question stops before anything is sent.
    ModalSteps modal;
    modal.Answer(mrYes).Then(postDlg(0, day(60))).Answer(mrYes).Answer(mrYes);
    FinalPostArtsUpToDate();
    EXPECT_EQ(stored("orvsys_PostedDate"), 0);
  }
  {
    ModalSteps modal;
    modal.Answer(mrYes).Then(postDlg(0, day(60))).Answer(mrYes).Answer(mrNo).Answer(mrOk);
    (*FindMainCommand(QStringLiteral("mi_PostArts")))();
    EXPECT_EQ(modal.Messages.last(), FormatV(u8(SFinalPostDone), d60));
  }
  EXPECT_EQ(stored("orvsys_PostedDate"), day(60));
  EXPECT_EQ(app->SysInf().PostedDate, day(60));

  // A later save on that day is refused.
  {
    ModalSteps modal;
    modal.Answer(mrOk);
    EXPECT_THROW(app->CheckArtDateAllowed(u8("ذخيره سند"), true, day(60)), EAbort);
    ASSERT_EQ(modal.Messages.size(), 1);
    EXPECT_TRUE(modal.Messages[0].contains(u8("ثبت قطعي شدهاند"))) << modal.Messages[0].toStdString();
  }
}

// The date only moves forward: an earlier date names the current one and
// the dialog returns, so does an empty one; the current date again ends
// silently; a warning answered No or a cancelled dialog ends the command.
TEST_P(ProtectArts, FinalPostingDateOnlyMovesForward) {
  {
    ModalSteps modal;
    modal.Answer(mrNo);
    FinalPostArtsUpToDate();
    EXPECT_EQ(modal.Messages, QStringList{u8(SFinalPostWarning)});
  }
  {
    ModalSteps modal;
    modal.Answer(mrYes).Then(postDlg(0, day(10), true));
    FinalPostArtsUpToDate();
  }
  // Posted by another client: the command starts from the stored date.
  app->FinalPostArts(day(30));
  ModalSteps modal;
  modal.Answer(mrYes)
      .Then(postDlg(day(30), day(20)))
      .Answer(mrOk)
      .Then(postDlg(day(20), 0))
      .Answer(mrOk)
      .Then(postDlg(0, day(30)));
  FinalPostArtsUpToDate();
  EXPECT_EQ(modal.Messages,
            QStringList({u8(SFinalPostWarning), FormatV(u8(SFinalPostBackwards), text(day(30))), u8(SFinalPostEmpty)}));
  EXPECT_EQ(stored("orvsys_PostedDate"), day(30));
  EXPECT_EQ(app->SysInf().PostedDate, day(30));
}

TEST_P(ProtectArts, AFinalPostingTheServerRefusesKeepsTheClientsDate) {
  withdrawOnServerOnly(FinalPostArtsFacility);
  ModalSteps modal;
  modal.Answer(mrYes).Then(postDlg(0, day(60))).Answer(mrYes).Answer(mrNo);
  EXPECT_ANY_THROW(FinalPostArtsUpToDate());
  EXPECT_EQ(stored("orvsys_PostedDate"), 0);
  EXPECT_EQ(app->SysInf().PostedDate, 0);
}

VIVUR_ACC_ROADS(ProtectArts);

}  // namespace
