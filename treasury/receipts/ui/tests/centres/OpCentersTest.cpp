// The financial operation centres on both backends, in process and over
// vivur-server: the kinds as the list's WHERE, the picker's positioning and
// its bank-only form, the code validators with their questions, the copy of
// the previous centre, the rights of each change (and the server's refusal
// when the client's checks are bypassed), the read-only list of a user
// without full use, and the report dialog's checks.
#include "../ReceiptsFixture.h"

#include "accounting/vouchers/ui/ArtLineHandlers.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdCheckListBox.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "treasury/receipts/ui/OpCentersDlgs.h"
#include "ui/framework/ChildFrame.h"

namespace {

// The modal picker's frame, as the step that answers it gets it.
TOpCentersCDSFrame* pickerOf(TCustomForm* form) {
  // Both casts are checked, so a form of another type, or one holding another frame, gives null
  // and not a wrong pointer. The steps that need the frame assert on it first.
  auto* f = dynamic_cast<TFloatChildForm*>(form);
  return f ? dynamic_cast<TOpCentersCDSFrame*>(f->Frame) : nullptr;
}

}  // namespace

TEST(OpCentersParams, KindsBecomeTheWhereOnlyWhenNotAll) {
  RequireOpCentersDD();
  // Bit n of the mask stands for op_Kind n, so 6 = 2 + 4 takes kinds 1 and 2. The full mask 15
  // gives an empty text and so no condition at all, while 0 still gives a condition, one that no
  // row meets.
  const struct {
    int kinds;
    const char* where;
  } cases[] = {
      {15, ""},
      {6, "(power(2,op_Kind) & 6 <> 0)"},
      {1, "(power(2,op_Kind) & 1 <> 0)"},
      {0, "(power(2,op_Kind) & 0 <> 0)"},
  };
  for (const auto& c : cases) {
    TOpCentersParams p;
    EXPECT_EQ(p.AllKinds, 15);
    p.Kinds = c.kinds;
    EXPECT_EQ(p.WhereText(), QString::fromLatin1(c.where)) << c.kinds;
  }
  // Fixing a kind sets the mask to its single bit: OpKindBank is 1, so Kinds becomes 2 to the
  // power 1 = 2. Assign has to carry the fixed kind along with the mask, or a copy would lose the
  // restriction to banks.
  TOpCentersParams fixed;
  fixed.SetFixedKind(OpKindBank);
  EXPECT_EQ(fixed.Kinds, 2);
  EXPECT_TRUE(fixed.KindFixed);
  TOpCentersParams copy;
  copy.Assign(fixed);
  EXPECT_EQ(copy.WhereText(), QStringLiteral("(power(2,op_Kind) & 2 <> 0)"));
  EXPECT_EQ(copy.FixedKind, OpKindBank);
}

TEST(OpCentersParams, KindNamesFollowThePickList) {
  const TOpCentersDD_DM& dm = RequireOpCentersDD();
  // Kind 0 is a real kind with a name of its own, so zero must not be read as "no kind". Values
  // outside 0 to 3 give an empty name and raise nothing.
  const struct {
    int kind;
    const char* name;
  } cases[] = {{1, "بانك"}, {2, "صندوق"}, {3, "تنخواهگردان"}, {0, "ساير"}, {4, ""}, {-1, ""}};
  for (const auto& c : cases)
    EXPECT_EQ(dm.GetOpKindName(c.kind), QString::fromUtf8(c.name)) << c.kind;
}

using OpCenters = ReceiptsTest;

// The centres are inserted out of code order, so a list that merely kept the order of insertion
// would fail here.
TEST_P(OpCenters, TheListShowsTheChosenKindsInCodeOrder) {
  centre("20", OpKindCashBox, "صندوق مركزي");
  centre("11", OpKindBank, "بانك ملي", {{"op_BankAccKind", t("قرض الحسنه")}});
  centre("30", OpKindPettyCash);
  centre("05", OpKindOther);
  EXPECT_EQ(shown(centres(), "op_Code"), (QStringList{"05", "11", "20", "30"}));
  // The mask 6 leaves out "30" (kind 3, bit 8) and "05" (kind 0, bit 1).
  TOpCentersCDSFrame* some = centres([](TOpCentersParams& p) { p.Kinds = 6; });
  EXPECT_EQ(shown(some, "op_Code"), (QStringList{"11", "20"}));
  EXPECT_EQ(shown(some, "op_Name"), (QStringList{t("بانك ملي"), t("صندوق مركزي")}));
  // The free text of the account kind reads back as typed.
  EXPECT_EQ(shown(some, "op_BankAccKind").value(0), t("قرض الحسنه"));
}

TEST_P(OpCenters, ThePickerStandsOnTheFirstCodeWithThePrefix) {
  // The picker goes to the first row sharing the longest start with the asked code. For "1234"
  // both "12" and "125" share "12", and "12" comes first; without it "125" is taken. When no code
  // starts with even "1", the first row is kept.
  const struct {
    QStringList codes;
    const char* asked;
    const char* standsOn;
  } cases[] = {
      {{"12", "125", "2"}, "1234", "12"},
      {{"125", "2"}, "1234", "125"},
      {{"3", "4"}, "1234", "3"},
  };
  for (const auto& c : cases) {
    // The cases share one table, so the rows of the case before must go or they would change where
    // the picker stands.
    conn->execute(QStringLiteral("delete from _OpCenters"));
    for (const QString& code : c.codes)
      centre(code, OpKindBank);
    // Key and code are passed by reference: code gives the starting position on the way in, and
    // both carry the chosen row on the way out.
    int key = 0;
    QString code = QString::fromLatin1(c.asked);
    // The steps must be queued before the call, because SelectOpCenter runs the modal form itself
    // and returns after the step has answered it.
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      TOpCentersCDSFrame* f = pickerOf(form);
      ASSERT_TRUE(f);
      EXPECT_TRUE(f->btn_Select->Visible());
      f->btn_SelectClick(nullptr);
    });
    // The shared code buttons' answer and the list's own entry point.
    if (c.codes.size() == 2)
      ASSERT_TRUE(CommonDDServices()->SelectOpCenter(key, code, -1)) << c.asked;
    else
      ASSERT_TRUE(TOpCentersCDSFrame::SelectOpCenter(key, code, -1)) << c.asked;
    EXPECT_EQ(code, QString::fromLatin1(c.standsOn)) << c.asked;
    // Reading the key back by the returned code shows that both outputs come from the same row.
    EXPECT_EQ(key, number(QStringLiteral("select op_Key from _OpCenters where op_Code = ?"), {DbValue(code)}));
  }
  // Esc while browsing closes the picker without a choice.
  int key = 0;
  // The code is one the last case left in the table, so the unchanged text after Esc must be read
  // together with the false result.
  QString code = QStringLiteral("3");
  ModalSteps steps;
  steps.Then([](TCustomForm* form) {
    quint16 esc = 27;
    // The frame sets the key to 0 to mark it as handled, which keeps it from being acted on again.
    pickerOf(form)->FrameKeyDown(esc, TShiftState(0));
    EXPECT_EQ(esc, 0);
  });
  EXPECT_FALSE(TOpCentersCDSFrame::SelectOpCenter(key, code, -1));
  EXPECT_EQ(code, QStringLiteral("3"));
}

TEST_P(OpCenters, ABankPickerShowsBanksAloneAndANewRowIsABank) {
  centre("11", OpKindBank);
  centre("12", OpKindCashBox);
  centre("13", OpKindBank);
  int key = 0;
  // "12" belongs to a cash box, so the asked code is not among the rows of a bank-only picker. It
  // still opens, and the step chooses another row.
  QString code = QStringLiteral("12");
  ModalSteps steps;
  steps.Then([&](TCustomForm* form) {
    TOpCentersCDSFrame* f = pickerOf(form);
    ASSERT_TRUE(f);
    EXPECT_EQ(shown(f, "op_Code"), (QStringList{"11", "13"}));
    // The report dialog of a bank-only list keeps its kinds.
    TReportDlg* dlg = f->CreateReportDlg();
    // The flag makes the dialog behave as it does for a list already open. It is set before
    // ParamsToControls, so that the controls are filled with it in force.
    dlg->SetReportCreated(true);
    dlg->ParamsToControls(f);
    auto* content = static_cast<TOpCentersReportDlg*>(dlg)->ContentFrame;
    EXPECT_FALSE(content->ZfdClb_OpKinds->Enabled());
    // The checked bits use the same mask as the parameters: 2 is the bit of kind 1, the bank.
    EXPECT_EQ(content->ZfdClb_OpKinds->GetCheckedBits(), 2u);
    EXPECT_FALSE(content->cb_Zfd->Enabled());
    dlg->Free();
    // A new centre is a bank without the user choosing it, and no change.
    f->DynCDS->Insert();
    EXPECT_EQ(f->DynCDS->GetFieldInt(QStringLiteral("op_Kind")), OpKindBank);
    // The preset kind must not count as the user's edit, or an untouched new row would look like
    // one with something to save.
    EXPECT_FALSE(f->DynCDS->Modified());
    // The insert is given up before moving, so that Last starts from a browsing list and the
    // choice falls on the stored row "13".
    f->DynCDS->Cancel();
    f->DynCDS->Last();
    f->btn_SelectClick(nullptr);
  });
  ASSERT_TRUE(TOpCentersCDSFrame::SelectOpCenter(key, code, OpKindBank));
  EXPECT_EQ(code, QStringLiteral("13"));
}

TEST_P(OpCenters, TheValidatorsResolveAskAndRefuse) {
  const int bank = centre("12", OpKindBank);
  centre("125", OpKindBank);
  centre("20", OpKindCashBox);
  TOpCentersDD_DM& dm = RequireOpCentersDD();
  // Folds the three outcomes into one text: empty for success, "<abort>" for a silent stop,
  // otherwise the message. The EAbort handler stands before the broader Exception one so that a
  // silent stop is not reported as an error with a message.
  auto error = [](const std::function<void()>& call) {
    try {
      call();
    } catch (const EAbort&) {
      return QStringLiteral("<abort>");
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  };
  int key = 0;
  QString code = QStringLiteral("12");
  dm.ValidateOpCenterCode(code, key);
  EXPECT_EQ(key, bank);
  // A code of blanks counts as not entered. "20" does exist, but as a cash box, so the bank check
  // refuses it with the code in the message, whereas an unknown code would lead to a question.
  const struct {
    bool bank;
    const char* code;
    const char* message;
  } refusals[] = {
      {false, "", "کد مرکز عمليات وارد نشده است."},
      {true, " ", "کد بانك (مرکز عمليات مالي) وارد نشده است."},
      {true, "20", "مركز عمليات انتخاب شده (20) از نوع \"بانك\" نيست."},
  };
  for (const auto& r : refusals) {
    // A fresh copy for each row, since the validators take the code by reference and may rewrite
    // it.
    QString c = QString::fromUtf8(r.code);
    EXPECT_EQ(error([&] { r.bank ? dm.ValidateBankCode(c, key) : dm.ValidateOpCenterCode(c, key); }),
              QString::fromUtf8(r.message))
        << r.code;
  }
  // An unknown code asks; No ends the caller's check silently.
  {
    ModalSteps steps;
    // One No for each of the two calls below. The messages are collected in call order, which the
    // comparison relies on.
    steps.Answer(mrNo).Answer(mrNo);
    QString c = QStringLiteral("99");
    EXPECT_EQ(error([&] { dm.ValidateOpCenterCode(c, key); }), QStringLiteral("<abort>"));
    EXPECT_EQ(error([&] { dm.ValidateBankCode(c, key); }), QStringLiteral("<abort>"));
    EXPECT_EQ(steps.Messages,
              (QStringList{t("مرکز عمليات مالي با اين کد وجود ندارد.\rانتخاب از پنجره جستجو انجام شود؟"),
                           t("بانك (مرکز عمليات مالي) با اين کد وجود ندارد.\rانتخاب از پنجره جستجو انجام شود؟")}));
  }
  // Yes, or a code ending in "/", opens the bank picker at the typed code.
  for (const char* typed : {"999", "12/"}) {
    ModalSteps steps;
    // A trailing slash is itself the request to search, so no question comes up and no Yes may be
    // queued for it. "999" is simply unknown and is asked about first.
    if (QString::fromLatin1(typed).endsWith('/') == false)
      steps.Answer(mrYes);
    steps.Then([&](TCustomForm* form) {
      TOpCentersCDSFrame* f = pickerOf(form);
      ASSERT_TRUE(f);
      EXPECT_EQ(shown(f, "op_Code"), (QStringList{"12", "125"}));
      // Moving to the last row makes the choice differ from what was typed. The "125" checked
      // below can then come from nowhere but the selected row.
      f->LocateCodePrefix(QString::fromLatin1(typed).remove('/'));
      f->DynCDS->Last();
      f->btn_SelectClick(nullptr);
    });
    QString c = QString::fromLatin1(typed);
    dm.ValidateBankCode(c, key);
    EXPECT_EQ(c, QStringLiteral("125")) << typed;
  }
  // The voucher header's centre code answers through the same check.
  ASSERT_TRUE(ArtLineHooks().ResolveOpCenterCode);
  QString resolved;
  ModalSteps steps;
  steps.Then([](TCustomForm* form) {
    TOpCentersCDSFrame* f = pickerOf(form);
    ASSERT_TRUE(f);
    // The picker opens on "12", so the slash was taken off before the position was looked up.
    EXPECT_EQ(f->DynCDS->GetFieldStr(QStringLiteral("op_Code")), QStringLiteral("12"));
    f->btn_SelectClick(nullptr);
  });
  // The hook returns the code in a separate argument and leaves the typed text alone, unlike the
  // validators, which write into the code they are given.
  ASSERT_TRUE(ArtLineHooks().ResolveOpCenterCode(QStringLiteral("12/"), key, resolved));
  EXPECT_EQ(resolved, QStringLiteral("12"));
  EXPECT_EQ(key, bank);
}

TEST_P(OpCenters, ACopyTakesTheTextsAndANonZeroKindOfTheRowAbove) {
  // Kind 0 and the filled bank name are there to show what a copy leaves out; the account number
  // of the second row serves the same purpose.
  centre("10", OpKindOther, "ساير يك", {{"op_OName", "other"}, {"op_BankName", "b"}, {"op_Note", "n"}});
  centre("20", OpKindCashBox, "صندوق", {{"op_BankAccNum", "123"}});
  TOpCentersCDSFrame* f = centres();
  TOrvaCDS& ds = *f->DynCDS;
  // Standing on row 2 puts "10" above the new row. Its kind is 0, so the copy leaves op_Kind empty
  // for the user to choose. Past the end the row above is "20", whose kind is not zero and is
  // copied.
  const struct {
    int standOn;  // 0: past the last row
    const char* name;
    bool kindEmpty;
  } cases[] = {{2, "ساير يك", true}, {0, "صندوق", false}};
  for (const auto& c : cases) {
    if (c.standOn == 0) {
      ds.Last();
      // Next on the last row moves to the end of the data, so the new row is added after "20" and
      // takes it as the row above.
      ds.Next();
    } else {
      ds.First();
      for (int i = 1; i < c.standOn; ++i)
        ds.Next();
    }
    quint16 key = 13;  // Alt+Enter
    f->FrameKeyDown(key, TShiftState(1u << ssAlt));
    EXPECT_EQ(key, 0);
    ASSERT_EQ(ds.State(), TDataSetState::dsInsert);
    EXPECT_EQ(ds.GetFieldStr(QStringLiteral("op_Name")), t(c.name));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("op_Kind"))->IsNull(), c.kindEmpty) << c.name;
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("op_BankName"))->IsNull());
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("op_BankAccNum"))->IsNull());
    // Giving the row up keeps the table at two rows, on which the next case's position depends.
    ds.Cancel();
  }
  // The copy of a cash box saved under a code of its own.
  ds.Last();
  ds.Next();
  f->mi_CopyClick(nullptr);
  // The kind is not set here, so the value read from the database below must have come through the
  // copy.
  ds.FieldByName(QStringLiteral("op_Code"))->SetAsString(QStringLiteral("21"));
  ds.Post();
  EXPECT_EQ(number(QStringLiteral("select op_Kind from _OpCenters where op_Code = '21'")), OpKindCashBox);
}

TEST_P(OpCenters, EachChangeNeedsItsRightAndTheServerChecksTheInsert) {
  centre("10", OpKindBank);
  TOpCentersCDSFrame* f = centres();
  TOrvaCDS& ds = *f->DynCDS;
  // Right 325 covers both inserting and editing, 326 deleting. Each refusal shows one message and
  // then aborts, before the user is asked anything else.
  for (auto [facility, change] : {std::pair<int, std::function<void()>>{325, [&] { ds.Insert(); }},
                                  {325, [&] { ds.Edit(); }},
                                  {326, [&] { ds.Delete(); }}}) {
    withoutFacilities({facility});
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(change(), EAbort) << facility;
    EXPECT_EQ(steps.Messages.size(), 1) << facility;
  }
  // An empty list takes no right away, so Delete now gets as far as its question. A No ends it
  // with the same silent abort, and the row stays.
  withoutFacilities({});
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_THROW(ds.Delete(), EAbort);
    EXPECT_EQ(steps.Messages, QStringList{t(SOpCenterDeleteConfirm)});
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _OpCenters")), 1);
  // Past the client's check the server refuses the insert.
  withoutFacilities({325});
  // Removing the handler takes the client's check out of the way, so that the refusal at Post can
  // be the server's alone.
  ds.BeforeInsert = nullptr;
  ModalSteps steps;
  steps.Answer(mrOk);
  ds.Append();
  ds.FieldByName(QStringLiteral("op_Code"))->SetAsString(QStringLiteral("11"));
  ds.FieldByName(QStringLiteral("op_Name"))->SetAsString(QStringLiteral("x"));
  ds.FieldByName(QStringLiteral("op_Kind"))->SetAsInteger(OpKindBank);
  EXPECT_THROW(ds.Post(), EAbort);  // saved at once, refused
  EXPECT_EQ(steps.Messages.size(), 1);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _OpCenters")), 1);
}

TEST_P(OpCenters, WithoutFullUseTheListIsReadOnlyAndStillPicks) {
  centre("10", OpKindBank);
  // The level of use is set before the list is opened, so that the list is built under it.
  setReceiptsUse(2);
  TOpCentersCDSFrame* f = centres();
  EXPECT_TRUE(f->DynCDS->ReadOnly);
  for (TToolButton* b : {f->btn_GridEdit, f->btn_Insert, f->btn_Delete})
    EXPECT_FALSE(b->Enabled());
  EXPECT_FALSE(f->DlgFrame->btn_Insert->Enabled());
  // The server refuses a write of the list's data definition as well.
  f->DynCDS->ReadOnly = false;
  f->DynCDS->BeforeEdit = nullptr;
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    f->DynCDS->Edit();
    f->DynCDS->FieldByName(QStringLiteral("op_Name"))->SetAsString(QStringLiteral("changed"));
    EXPECT_THROW(f->DynCDS->Post(), EAbort);
  }
  // "c" is the name the centre was created with, so the refused text did not reach the table.
  EXPECT_EQ(text(QStringLiteral("select op_Name from _OpCenters")), QStringLiteral("c"));
  int key = 0;
  QString code = QStringLiteral("1");
  ModalSteps steps;
  steps.Then([](TCustomForm* form) { pickerOf(form)->btn_SelectClick(nullptr); });
  ASSERT_TRUE(TOpCentersCDSFrame::SelectOpCenter(key, code, -1));
  EXPECT_EQ(code, QStringLiteral("10"));
}

TEST_P(OpCenters, TheReportDialogChecksInOrder) {
  TOpCentersCDSFrame* f = centres();
  auto* dlg = static_cast<TOpCentersReportDlg*>(f->CreateReportDlg());
  // Frees the dialog when the test ends, on whatever path; a plain pointer would leave it behind.
  struct FreeDlg {
    TReportDlg* d;
    ~FreeDlg() { d->Free(); }
  } guard{dlg};
  dlg->ParamsToControls(f);
  TOpCentersContentFrame* c = dlg->ContentFrame;
  EXPECT_TRUE(c->ZfdClb_OpKinds->AllChecked());
  EXPECT_TRUE(c->cb_Zfd->Enabled());
  c->ZfdClb_OpKinds->UncheckAll();
  // Turns the check into a text that can be compared: empty when the choices are accepted,
  // otherwise the message raised.
  auto message = [&] {
    try {
      dlg->CheckParams();
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  };
  EXPECT_EQ(message(), t(SOpCentersNoKind));
  c->ZfdClb_OpKinds->SetCheckedBits(2 | 4);
  EXPECT_EQ(message(), QString());
  // The choice travels in two steps: ControlsToParams writes the boxes into the list's parameters,
  // then ApplyParams turns them into the WHERE. Without the second the data definition would keep
  // its former condition.
  dlg->ControlsToParams(f);
  EXPECT_EQ(f->OpParams().Kinds, 6);
  f->ApplyParams();
  EXPECT_EQ(f->MainDSD->WhereClause, QStringLiteral("(power(2,op_Kind) & 6 <> 0)"));
  // An open list's forms cannot change.
  dlg->SetReportCreated(true);
  dlg->ParamsToControls(f);
  EXPECT_FALSE(c->cb_Zfd->Enabled());
  EXPECT_FALSE(c->cb_DlgZfd->Enabled());
}

// TEST_P bodies run only once they are given parameters, which this line does for the fixture. The
// two parameter tests at the top are plain TESTs and do not depend on it.
VIVUR_ACC_ROADS(OpCenters);
