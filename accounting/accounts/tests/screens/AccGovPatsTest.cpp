// The accounts' operation patterns on both backends, in process and over
// vivur-server: the tags they need, the new pattern's code and the copy of
// the row above, the picker standing on a code, the database's refusals in
// Persian, the rights of each change and the server's refusal of an insert
// without its facility when the client's checks are bypassed.
#include "AccountsFixture.h"

#include "accounting/accounts/ui/AccGovPatsCDSFrame.h"
#include "accounting/accounts/ui/AccTreeDD_DM.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "client/ui/ATTagsDef.h"
#include "controls/ZfdDBEdit.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ChildFrame.h"

namespace {

// Both kinds of tags are switched on before each test, since neither the list nor the picker opens
// without them. Rows are prepared by direct SQL, so a list must be opened after them to show them.
class AccGovPats : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    enableTags(true, true);
  }
  void TearDown() override {
    // Some tests never open the list or have already freed it and cleared the pointer, hence the
    // check.
    if (list)
      list->Free();
    list = nullptr;
    SetCodePickers({});
    AccountsTest::TearDown();
  }
  // The first account tag and the first line tag in use, or not.
  void enableTags(bool acc, bool trans) {
    // Walks both tag sets with one body, switching tag 1 of each; the other tags are left as they
    // are.
    for (auto [tags, on] : {std::pair{app->TagsDef()->AccTags(), acc}, std::pair{app->TagsDef()->TransTags(), trans}}) {
      TATTag* t = tags->GetTag(1);
      t->Enabled = on;
      t->IncludeNum = true;
      t->Desc = QStringLiteral("t");
    }
    // Runs once, after both sets have changed, so that the rebuilt fields match the new state of
    // both.
    app->RebuildTagFields();
  }
  // The fixed values 'o', 2 and 'n' are looked for later, by the copy and dialog tests; changing
  // them here means changing those expectations. The key is left to the database.
  void pattern(int code, const char* name, int manDets = 0) {
    conn->execute(QStringLiteral("insert into _AccGovPats (ap_Code, ap_Name, ap_OName, ap_ManDets, ap_RemCtrl, ap_Note) "
                                 "values (?, ?, 'o', ?, 2, 'n')"),
                  {DbValue(code), DbValue(QString::fromUtf8(name)), DbValue(manDets)});
  }
  void openList() {
    list = ShowAccGovPats(0);
  }
  TAccGovPatsCDSFrame* list = nullptr;
};

}  // namespace

TEST_P(AccGovPats, NeitherTheListNorThePickerOpensWithoutBothKindsOfTags) {
  // The three combinations in which at least one kind is missing; one kind alone is not enough.
  for (auto [acc, trans] : {std::pair{true, false}, std::pair{false, true}, std::pair{false, false}}) {
    enableTags(acc, trans);
    try {
      ShowAccGovPats(0);
      ADD_FAILURE() << acc << trans;
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), QString::fromUtf8(SGovPatsNeedTags));
    }
    int key = 0, code = 1;
    // The picker has its own way in and must refuse as well, before it can show a window.
    EXPECT_THROW(SelectAccGovPat(key, code), Exception);
  }
}

TEST_P(AccGovPats, ANewPatternTakesTheNextCodeAndCopiesTheRowAbove) {
  openList();
  TOrvaCDS& ds = *list->DynCDS;
  // An empty list: code 1, and Alt+Enter has no row to copy but inserts.
  list->mi_CopyPrevLineClick(nullptr);
  ASSERT_EQ(ds.State(), TDataSetState::dsInsert);
  EXPECT_EQ(ds.GetFieldInt(QStringLiteral("ap_Code")), 1);
  EXPECT_TRUE(ds.GetFieldStr(QStringLiteral("ap_Name")).isEmpty());
  // The suggested code alone does not count as a change by the user.
  EXPECT_FALSE(ds.Modified());
  ds.Cancel();
  list->Free();
  list = nullptr;
  pattern(1, "يک", 5);
  pattern(2, "دو");
  // Leaves a gap after 2: the new code must be 8, one above the highest, and not the unused 3.
  pattern(7, "هفت", 3);
  openList();
  TOrvaCDS& ds2 = *list->DynCDS;
  ds2.Last();
  // At Eof the cursor has left the rows, yet the copy must still take the last one, code 7, as its
  // source.
  ds2.Next();  // past the end: the last row is the one above
  quint16 key = 13;  // Alt+Enter
  // The key is passed by reference and comes back as 0, which marks it as handled.
  list->FrameKeyDown(key, TShiftState(1u << ssAlt));
  EXPECT_EQ(key, 0);
  // The code is the one field checked here that is not copied: the source has 7, the new row 8.
  EXPECT_EQ(ds2.GetFieldInt(QStringLiteral("ap_Code")), 8);
  EXPECT_EQ(ds2.GetFieldStr(QStringLiteral("ap_Name")), QString::fromUtf8("هفت"));
  EXPECT_EQ(ds2.GetFieldInt(QStringLiteral("ap_ManDets")), 3);
  EXPECT_EQ(ds2.GetFieldInt(QStringLiteral("ap_RemCtrl")), 2);
  EXPECT_EQ(ds2.GetFieldStr(QStringLiteral("ap_Note")), QStringLiteral("n"));
  ds2.FieldByName(QStringLiteral("ap_Name"))->SetAsString(QStringLiteral("new"));
  ds2.Post();  // saved at once
  // Read with a separate query, so it proves that posting alone reached the database without a
  // further save.
  EXPECT_EQ(number(QStringLiteral("select ap_RemCtrl from _AccGovPats where ap_Code = 8")), 2);
  EXPECT_EQ(AccTreeDD_DM->GetRemCtrlText(2), QString::fromUtf8("بستانکار"));
  // A value with no text gives an empty string and no exception.
  EXPECT_TRUE(AccTreeDD_DM->GetRemCtrlText(7).isEmpty());
}

TEST_P(AccGovPats, ThePickerStandsOnTheCodeOrTheOneBefore) {
  pattern(3, "سه");
  pattern(8, "هشت");
  InstallAccountPickers();
  const struct {
    int asked, standsOn;
  } cases[] = {{8, 8}, {5, 3}, {1, 3}, {9, 8}};
  for (const auto& c : cases) {
    // The code goes in as the wish and comes back as the choice: asked for 5, it returns 3.
    int key = 0, code = c.asked;
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* frame = dynamic_cast<TAccGovPatsCDSFrame*>(static_cast<TFloatChildForm*>(form)->Frame);
      ASSERT_TRUE(frame);
      EXPECT_TRUE(frame->btn_Select->Visible());
      EXPECT_EQ(frame->DynCDS->GetFieldInt(QStringLiteral("ap_Code")), c.standsOn) << c.asked;
      frame->btn_SelectClick(nullptr);
    });
    // Through the code buttons' answer, and directly with the key.
    if (c.asked % 2) {
      ASSERT_TRUE(CommonDDServices()->SelectAccGovPat(code));
    } else {
      ASSERT_TRUE(SelectAccGovPat(key, code));
      EXPECT_EQ(key, number(QStringLiteral("select ap_Key from _AccGovPats where ap_Code = ?"), {DbValue(c.standsOn)}));
    }
    EXPECT_EQ(code, c.standsOn);
  }
}

TEST_P(AccGovPats, TheDatabasesRefusalsReadInPersian) {
  pattern(1, "يک");
  pattern(2, "دو");
  // An account using pattern 2 makes its deletion fail further down; pattern 1 serves for the
  // duplicate code.
  account({{"acc_num", 1}, {"acc_name", "a"},
           {"acc_govpatkey", number(QStringLiteral("select ap_Key from _AccGovPats where ap_Code = 2"))}});
  openList();
  TOrvaCDS& ds = *list->DynCDS;
  const struct {
    int code;
    const char* field;
    int value;
    const char* message;
  } refusals[] = {
      {1, "ap_RemCtrl", 0, "کد الگوي عمليات حساب تکراري است."},
      {9, "ap_RemCtrl", 5, "کنترل مانده نادرست است."},
      {9, "ap_ManDets", 32, "تفصيليهاي اجباري نادرست است."},
      {9, "ap_TransOpTags", 32768, "برچسبهاي اختياري رخدادهاي مالي نادرست است."},
  };
  for (const auto& r : refusals) {
    ModalSteps steps;
    steps.Answer(mrOk);
    ds.Append();
    ds.FieldByName(QStringLiteral("ap_Code"))->SetAsInteger(r.code);
    ds.FieldByName(QStringLiteral("ap_Name"))->SetAsString(QStringLiteral("x"));
    ds.FieldByName(QString::fromLatin1(r.field))->SetAsInteger(r.value);
    EXPECT_THROW(ds.Post(), EAbort);  // saved at once, refused
    EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(r.message)});
    // Cancel ends the failed edit and CancelUpdates drops what is still pending, so that the next
    // case does not carry the refused row along.
    ds.Cancel();
    ds.CancelUpdates();
  }
  ds.Locate(QStringLiteral("ap_Code"), 2);
  {
    ModalSteps steps;
    steps.Answer(mrYes).Answer(mrOk);
    // Unlike the refused posts this does not throw: the confirmation comes first, the refusal is
    // the second message, and both patterns remain.
    ds.Delete();
    EXPECT_EQ(steps.Messages.value(1), QStringLiteral("\"الگوي عمليات حساب\" در \"يك يا چند حساب\" درج شده و قابل حذف نيست."));
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _AccGovPats")), 2);
}

TEST_P(AccGovPats, EachChangeNeedsItsRightAndTheServerChecksTheInsert) {
  pattern(1, "يک");
  openList();
  TOrvaCDS& ds = *list->DynCDS;
  // The pair type is spelled out because each lambda has a type of its own, and the list needs one
  // common element type.
  for (auto [facility, change] : {std::pair<int, std::function<void()>>{1218, [&] { ds.Insert(); }},
                                  {1216, [&] { ds.Edit(); }}}) {
    withoutFacilities({facility});
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(change(), EAbort) << facility;
    EXPECT_EQ(steps.Messages.size(), 1) << facility;
  }
  // Past the client's check the server refuses the insert.
  withoutFacilities({1218});
  // Takes the client's check away, so the row can be filled in and the refusal comes only when it
  // is posted.
  ds.BeforeInsert = nullptr;
  ModalSteps steps;
  steps.Answer(mrOk);
  ds.Append();
  ds.FieldByName(QStringLiteral("ap_Code"))->SetAsInteger(5);
  ds.FieldByName(QStringLiteral("ap_Name"))->SetAsString(QStringLiteral("x"));
  EXPECT_THROW(ds.Post(), EAbort);  // saved at once, refused
  EXPECT_EQ(steps.Messages.size(), 1);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _AccGovPats")), 1);
}

TEST_P(AccGovPats, ThePatternsDialogAndPrint) {
  pattern(1, "يک");
  openList();
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* dlg = dynamic_cast<TAccGovPatDlgFrame*>(static_cast<TFloatChildForm*>(form)->Frame);
      ASSERT_TRUE(dlg);
      EXPECT_EQ(dlg->GetMstCDS()->GetFieldStr(QStringLiteral("ap_Name")), QString::fromUtf8("يک"));
      // Its own edits show the row.
      for (const auto& [edit, text] : {std::pair{"edt_Name", "يک"}, std::pair{"edt_OName", "o"}}) {
        auto* e = dynamic_cast<TZfdDBEdit*>(dlg->FindComponent(QString::fromLatin1(edit)));
        ASSERT_TRUE(e) << edit;
        EXPECT_EQ(e->GetText(), QString::fromUtf8(text)) << edit;
      }
      // Closes the dialog without saving; the modal call below returns only after this.
      form->SetModalResult(mrCancel);
    });
    // Blocks until the step above has closed the dialog, so the step must be registered first.
    list->btn_EditByDlgClick(nullptr);
  }
  TZpdPrintDlg* dlg = list->CreatePrnDlg();
  EXPECT_EQ(dlg->GetText(), QString::fromUtf8(SGovPatsPrintTitle));
  EXPECT_FALSE(dlg->ts_PrintSetup->TabVisible());
  dlg->Free();
  TPrnTemplate* tmpl = list->CreatePrnTemplate();
  ASSERT_TRUE(dynamic_cast<TAccGovPatsPrnTmpl*>(tmpl));
  tmpl->Free();
  // The template was created with the right in place just before, so the abort here comes from the
  // missing right alone.
  withoutFacilities({1215});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(list->CreatePrnTemplate(), EAbort);
}

VIVUR_ACC_ROADS(AccGovPats);
