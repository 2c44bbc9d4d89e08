// The voucher selection dialog on both backends, in process and over
// vivur-server: the four lookups with their not-found texts, stepping over
// a number left by a deleted voucher, the department scope, the users held
// to their year and department, and the OK check of the modal run.
#include "VoucherScreenFixture.h"

#include "accounting/vouchers/ui/ArtSelectDlg.h"
#include "client/AmountArith.h"
#include "client/SysInf.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "server/AccUserSessions.h"

namespace {

// Works the voucher selection dialog mostly by filling its edits and calling its event handlers
// directly, and once through the real modal run. A test that needs vouchers calls vouchers()
// before open(), because Setup already picks the starting voucher of the scope. Answers to message
// boxes are queued in a ModalSteps before the call that shows them, and the collected texts are
// compared afterwards. The fixture owns dlg: a test that frees it early must also set it to null,
// or TearDown would free it again.
class ArtSelectDlg : public VoucherScreenTest {
 protected:
  // Users held to their department read that department's vouchers.
  std::unique_ptr<TUserSessions> createSessions() override {
    return std::make_unique<TAccUserSessions>(FacilitySetCount);
  }
  // The dialog goes before the base fixture is torn down, since it works with the application the
  // base provides.
  void TearDown() override {
    if (dlg)
      dlg->Free();
    dlg = nullptr;
    VoucherScreenTest::TearDown();
  }
  // Overall numbers 1, 2 and 4 of 2024 (3 was deleted); 1 and 2 on
  // March 1st, 4 on March 5th in department 2 as its first.
  void vouchers() {
    // The arguments are the overall number, the number within the department and the department,
    // so voucher(4, 1, 2) below is overall number 4 and the first of department 2.
    v1 = voucher(1, 1, 1);
    v2 = voucher(2, 2, 1);
    const int v3 = voucher(3, 3, 1);
    v4 = voucher(4, 1, 2);
    conn->execute(QStringLiteral("update _Arts set art_Date = '2024-03-05 00:00:00.000' where art_Key = ?"), {DbValue(v4)});
    conn->execute(QStringLiteral("delete from _Arts where art_Key = ?"), {DbValue(v3)});
  }
  // A second call overwrites dlg without freeing the first dialog, so the caller frees that one
  // beforehand. The arguments are taken by value; nothing Setup does to them reaches the caller.
  TArtSelectDlg* open(TArtSelectArgs args) {
    dlg = Create<TArtSelectDlg>(nullptr);
    dlg->Setup(args);
    return dlg;
  }
  // March 1st 2024 picks the fiscal year to search. With overall true the numbers run across
  // departments, otherwise within dept.
  static TArtSelectArgs of2024(bool overall, int dept) {
    TArtSelectArgs a;
    a.Date = EncodeDate(2024, 3, 1);
    a.Overall = overall;
    a.Dept = dept;
    return a;
  }
  QString dateText(TDateTime d) { return app->SysInf().DateToText(d); }

  TArtSelectDlg* dlg = nullptr;
  int v1 = 0, v2 = 0, v4 = 0;
};

}  // namespace

TEST_P(ArtSelectDlg, LookupsByNumberBaseNumberKeyAndDate) {
  vouchers();
  open(of2024(true, 1));
  EXPECT_EQ(dlg->ArtKey, v1) << "the scope's first number to start with";
  // The range shows the first and last existing numbers with their dates, 1 and 4; the missing 3
  // in between does not matter to it.
  EXPECT_EQ(dlg->lbl_ArtRange->Caption(),
            FormatV(u8(SArtRangeFmt), 1, dateText(EncodeDate(2024, 3, 1)), 4, dateText(EncodeDate(2024, 3, 5))));
  EXPECT_EQ(dlg->lbl_ArtDesc->Caption(), QStringLiteral("voucher 1"));
  const TDateTime march1 = EncodeDate(2024, 3, 1), march2 = EncodeDate(2024, 3, 2);
  struct Case {
    const char* Name;
    TWinControl* Edit;
    int Value;          // a number edit's
    TDateTime Date;     // the date edit's
    int DateKind;       // first or last of the date
    int Key;            // found, else 0
    QString Message;    // not found
  } cases[] = {
      {"number", dlg->edt_ArtNum, 2, 0, 0, v2, {}},
      {"missing number", dlg->edt_ArtNum, 3, 0, 0, 0, FormatV(u8(SArtNotFoundByNum), 3)},
      {"base number", dlg->edt_ArtKey, ArtKeyToBaseNum(v4), 0, 0, v4, {}},
      {"missing base number", dlg->edt_ArtKey, 99999, 0, 0, 0, FormatV(u8(SArtNotFoundByBaseNum), 99999)},
      {"key", dlg->edt_ArtKey_X, v1, 0, 0, v1, {}},
      {"missing key", dlg->edt_ArtKey_X, 777777, 0, 0, 0, FormatV(u8(SArtNotFoundByKey), 777777)},
      {"first of the date", dlg->edt_ArtDate, 0, march1, 0, v1, {}},
      {"last of the date", dlg->edt_ArtDate, 0, march1, 1, v2, {}},
      {"empty date", dlg->edt_ArtDate, 0, march2, 0, 0, FormatV(u8(SArtNotFoundByDate), dateText(march2))},
      {"date of another year", dlg->edt_ArtDate, 0, EncodeDate(2023, 5, 1), 0, 0,
       FormatV(u8(SArtDateOutsideChosenFY), dateText(EncodeDate(2024, 1, 1)), dateText(EncodeDate(2024, 12, 31)))},
  };
  // The cases share one dialog, so each starts from the state the one before it left. March 1st is
  // entered twice in a row with only the kind differing, 0 and then 1, and IsChanged must hold
  // both times.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ModalSteps steps;
    // An answer is queued only for the cases that are expected to show a message.
    if (!c.Message.isEmpty())
      steps.Answer(mrOk);
    // The kind is set before EditExit, because the lookup by date has to know whether the first or
    // the last voucher of the day is wanted.
    dlg->cb_DateSrchKind->SetItemIndex(c.DateKind);
    // A zero Date marks a number case. The static_cast in the other branch checks nothing, so a
    // case on the date edit must carry a nonzero date.
    if (c.Date)
      dlg->edt_ArtDate->SetDate(c.Date);
    else
      static_cast<TZfdNumEdit*>(c.Edit)->SetAsInteger(c.Value);
    EXPECT_TRUE(dlg->IsChanged(c.Edit));
    dlg->EditExit(c.Edit);
    EXPECT_FALSE(dlg->IsChanged(c.Edit));
    EXPECT_EQ(dlg->LookupFailed, c.Key == 0);
    if (c.Key) {
      // Whichever edit was used, a found voucher fills the others too: typing number 2 must leave
      // v2 in the key edit and its base number in edt_ArtKey.
      EXPECT_EQ(dlg->ArtKey, c.Key);
      EXPECT_EQ(dlg->edt_ArtKey_X->GetAsInteger(), c.Key);
      EXPECT_EQ(dlg->edt_ArtKey->GetAsInteger(), ArtKeyToBaseNum(c.Key));
      EXPECT_EQ(dlg->edt_ArtNum->GetAsInteger(), dlg->ArtNum);
    } else {
      EXPECT_EQ(steps.Messages, QStringList{c.Message});
    }
  }
}

TEST_P(ArtSelectDlg, NextAndPreviousStepOverAGap) {
  vouchers();
  open(of2024(true, 1));
  ModalSteps steps;
  // Six clicks follow, and two of them run into an end: 1 to 2, 2 to 4, no next, 4 to 2, 2 to 1,
  // no previous. That makes one answer for each message.
  steps.Answer(mrOk).Answer(mrOk);
  dlg->btn_NextPrevClick(dlg->btn_Next);
  EXPECT_EQ(dlg->ArtNum, 2);
  dlg->btn_NextPrevClick(dlg->btn_Next);
  EXPECT_EQ(dlg->ArtKey, v4) << "number 3 was deleted";
  EXPECT_EQ(dlg->edt_ArtNum->GetAsInteger(), 4);
  dlg->btn_NextPrevClick(dlg->btn_Next);
  EXPECT_EQ(dlg->ArtKey, v4) << "the choice stays";
  dlg->btn_NextPrevClick(dlg->btn_Prev);
  EXPECT_EQ(dlg->ArtKey, v2);
  dlg->btn_NextPrevClick(dlg->btn_Prev);
  dlg->btn_NextPrevClick(dlg->btn_Prev);
  EXPECT_EQ(dlg->ArtKey, v1);
  EXPECT_EQ(steps.Messages, QStringList({u8(SArtNoNext), u8(SArtNoPrev)}));
}

TEST_P(ArtSelectDlg, DepartmentScopeAndTheUsersHeldToIt) {
  vouchers();
  open(of2024(true, 2));
  // Department 2 was asked for, but with overall numbering the start is still the first voucher of
  // all departments.
  EXPECT_EQ(dlg->ArtKey, v1);
  dlg->rb_SingleDept->SetChecked(true);
  dlg->ScopeChange(dlg->rb_SingleDept);
  EXPECT_EQ(dlg->ArtKey, v4) << "department 2's first by art_NumInDept";
  // The edit now shows the number within the department, 1, and not the voucher's overall number
  // 4.
  EXPECT_EQ(dlg->edt_ArtNum->GetAsInteger(), 1);
  EXPECT_TRUE(dlg->cb_FY->Enabled());
  EXPECT_TRUE(dlg->rb_AllDepts->Enabled());
  dlg->Free();
  dlg = nullptr;

  // Without 216 the user's own department, without 215 the current year
  // (the last voucher's, 2024, after a new login) whatever was asked.
  conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, art_OwnerSW) "
                               "values (1, 1, '2023-06-01 00:00:00.000', 1, 1, 0)"));
  withoutFacilities({215, 216});
  app->LogoutCurrent();
  app->LoginToServer(db->name());
  TArtSelectArgs a = of2024(true, 2);
  // Asks for 2023, all departments and department 2, each of which must be overruled. The 2023
  // voucher inserted above makes sure that year is not empty, so landing in 2024 is not a mere
  // lack of vouchers.
  a.Date = EncodeDate(2023, 6, 1);
  open(a);
  EXPECT_FALSE(dlg->Overall());
  EXPECT_EQ(dlg->Dept(), kUserDept);
  for (TControl* c : std::initializer_list<TControl*>{dlg->rb_AllDepts, dlg->rb_SingleDept, dlg->cb_Depts, dlg->cb_FY})
    EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
  // Comparing as int takes whole days and leaves out a time of day.
  EXPECT_EQ(int(dlg->FYStart), int(EncodeDate(2024, 1, 1)));
  EXPECT_EQ(dlg->ArtKey, v1) << "department 1 by its own numbers";
  // Department 1 ends at its number 2, dated March 1st: its third voucher was deleted and voucher
  // 4 belongs to department 2.
  EXPECT_EQ(dlg->lbl_ArtRange->Caption(),
            FormatV(u8(SArtRangeFmt), 1, dateText(EncodeDate(2024, 3, 1)), 2, dateText(EncodeDate(2024, 3, 1))));
}

TEST_P(ArtSelectDlg, EmptyScope) {
  TArtSelectArgs a = of2024(true, 1);
  a.Module = 2;
  open(a);
  // The modules the session may use, in order; inventory is not among
  // them, so the first stands for it.
  QList<int> usable;
  for (int k = 0; k < 5; ++k)
    if (app->IsSWUsable(k))
      usable << k;
  ASSERT_FALSE(usable.contains(2));
  // The counts have to agree before the loop below reads the items by index.
  ASSERT_EQ(dlg->cb_SWs->Items()->Count(), usable.size());
  for (int i = 0; i < usable.size(); ++i)
    EXPECT_EQ(dlg->cb_SWs->Items()->Objects(i), LookupKeyObject(usable[i]));
  // value(0) gives 0 for an empty list instead of reading past its end.
  EXPECT_EQ(dlg->Module(), usable.value(0));
  EXPECT_TRUE(dlg->EmptyScope);
  EXPECT_EQ(dlg->lbl_ArtRange->Caption(), u8(SArtNoneInFY));
  EXPECT_FALSE(dlg->btn_OK->Enabled());
  EXPECT_FALSE(dlg->edt_ArtNum->Enabled());
  ModalSteps steps;
  steps.Answer(mrOk);
  // With no voucher to display, the click answers with the same text as the range label.
  dlg->btn_DisplayArtClick(dlg->btn_DisplayArt);
  EXPECT_EQ(steps.Messages, QStringList{u8(SArtNoneInFY)});
}

TEST_P(ArtSelectDlg, OkChecksTheTypedNumber) {
  vouchers();
  TArtSelectArgs a = of2024(true, 1);
  a.StartAtLast = true;
  ModalSteps steps;
  // The steps run in order: the first types the deleted number 3 and clicks OK, the answer closes
  // the not-found message, and the last finds the dialog still open, types 2 and clicks OK again.
  // The test calls no EditExit, so the OK click has to lead to the lookup itself.
  steps
      .Then([](TCustomForm* f) {
        auto* d = static_cast<TArtSelectDlg*>(f);
        EXPECT_EQ(d->edt_ArtNum->GetAsInteger(), 4) << "started at the last";
        d->edt_ArtNum->SetAsInteger(3);
        d->btn_OK->Click();
      })
      .Answer(mrOk)
      .Then([](TCustomForm* f) {
        auto* d = static_cast<TArtSelectDlg*>(f);
        d->edt_ArtNum->SetAsInteger(2);
        d->btn_OK->Click();
      });
  // The choice comes back in the same structure that carried the request, so the checks below read
  // a.
  ASSERT_TRUE(TArtSelectDlg::ExecArtSelectDlg(a));
  EXPECT_EQ(steps.Messages, QStringList{FormatV(u8(SArtNotFoundByNum), 3)});
  EXPECT_EQ(a.Key, v2);
  EXPECT_EQ(a.Num, 2);
  EXPECT_EQ(a.Desc, QStringLiteral("voucher 2"));
  EXPECT_TRUE(a.Overall);
  EXPECT_EQ(a.Module, 0);
}

VIVUR_ACC_ROADS(ArtSelectDlg);
