// The editor's server operations on a voucher being edited, on both
// backends, in process and over vivur-server: the server copy, adding more
// than 600 accounts and the server sort save a voucher whose only change is
// one edited line, run their request and leave the editor editing the same
// voucher with its lock; a new voucher is saved and then edited; a request
// refused after the save shows the stored voucher and loses nothing.
#include "VoucherScreenFixture.h"

#include "accounting/vouchers/ui/ArtCopier.h"
#include "accounting/vouchers/ui/ArtMultiAccDlg.h"
#include "accounting/vouchers/ui/ArtSelectDlg.h"
#include "accounting/vouchers/ui/ConfirmArtCopyDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include "../save/EditorFixture.h"
#include "platform/rtl/Literal.h"

#include <functional>

namespace {

class ServerOps : public EditorTest {
 protected:
  void TearDown() override {
    TArtCopier::PickArt = nullptr;
    TUpdateArtFrame::MarkArtListsStale = nullptr;
    EditorTest::TearDown();
  }
  void editing(int art) {
    open(art);
    press(editor, 120);
    ASSERT_TRUE(editor->Editing());
  }
  void setLineDesc(int recNo, const QString& text) {
    rows()->SetRecNo(recNo);
    rows()->Edit();
    rows()->FieldByName(QStringLiteral("tr_Desc"))->SetAsString(text);
    rows()->Post();
  }
  int storedWithDesc(int art, const QString& text) {
    return number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ? and tr_Desc = ?"),
                  {DbValue(art), DbValue(text)});
  }
  int stored(int art) {
    return number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ?"), {DbValue(art)});
  }

  // The three operations, each with the lines it adds.
  struct Op {
    const char* Name;
    std::function<void(ServerOps&)> Prepare;
    std::function<void(ServerOps&)> Run;
    int Added;
  };
  static std::vector<Op> ops() {
    return {
        {"copy",
         [](ServerOps& t) {
           const int source = t.artOf(1, t.userDept());
           t.creditsFirst(source, 601);
           TArtCopier::PickArt = [source](TArtSelectArgs& a) {
             a.Key = source;
             a.Num = 7;
             return true;
           };
         },
         [](ServerOps& t) {
           ModalSteps steps;
           steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); }).Answer(mrYes);
           TArtCopier(t.editor).Execute();
         },
         601},
        {"accounts",
         [](ServerOps& t) {
           t.conn->execute(
               QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 601) "
                              "INSERT INTO _Accs (acc_Num, acc_Code, acc_Name) SELECT 5000 + i, "
                              "'Z' || CAST(5000 + i AS VARCHAR(10)), 'many ' || CAST(i AS VARCHAR(10)) FROM n"));
         },
         [](ServerOps& t) {
           ModalSteps steps;
           steps
               .Then([](TCustomForm* f) {
                 auto* d = dynamic_cast<TArtMultiAccDlg*>(f);
                 ASSERT_NE(d, nullptr);
                 d->TheFrame->rg_Kind->SetItemIndex(makNameSearch);
                 d->TheFrame->edt_NameSrchStr->SetText(QStringLiteral("many"));
                 f->SetModalResult(mrOk);
               })
               .Answer(mrYes);
           t.editor->mi_AppendMultiAcc->Click();
         },
         601},
        {"sort", [](ServerOps&) {},
         [](ServerOps& t) {
           ModalSteps steps;
           steps.Answer(mrYes).Answer(mrYes);
           t.editor->mi_ArtOrderByIsCre->Click();
         },
         0},
    };
  }
};

// Only a line changed: it is saved first, the request runs, and the user
// goes on editing the voucher as the server keeps it; a later save of a
// line the server wrote reaches the database too.
TEST_P(ServerOps, AnEditedLineIsSavedAndTheEditGoesOn) {
  for (const Op& op : ops()) {
    SCOPED_TRACE(op.Name);
    const int art = artOf(0, userDept());
    creditsFirst(art, 602);
    op.Prepare(*this);
    editing(art);
    setLineDesc(1, QStringLiteral("edited"));
    op.Run(*this);
    EXPECT_EQ(storedWithDesc(art, QStringLiteral("edited")), 1);
    EXPECT_EQ(stored(art), 602 + op.Added);
    EXPECT_TRUE(editor->Editing());
    EXPECT_EQ(editor->ArtKey, art);
    EXPECT_FALSE(lockFreeFor(second(), art)) << "the lock stays with the editor";
    EXPECT_EQ(rows()->RecordCount(), 602 + op.Added) << "read again after the request";
    EXPECT_EQ(editor->DynCDS->ChangeCount(), 0);

    setLineDesc(rows()->RecordCount(), QStringLiteral("after"));
    EXPECT_TRUE(editor->ApplyUpdates());
    EXPECT_EQ(storedWithDesc(art, QStringLiteral("after")), 1);
    EXPECT_FALSE(editor->Editing()) << "an ordinary save ends editing";
    EXPECT_TRUE(lockFreeFor(second(), art));
    editor->Free();
    editor = nullptr;
  }
}

// A new voucher is saved, takes its key and its edit lock, and is edited
// on after the server copied into it.
TEST_P(ServerOps, ANewVoucherIsSavedThenEditedAfterTheCopy) {
  const Op copy = ops()[0];
  copy.Prepare(*this);
  app->SysInf().NewArtsOperational = false;
  editor = make(userDept());
  {
    ModalSteps steps;
    editor->NewArt(true, fyDay(20));
  }
  ASSERT_TRUE(editor->IsNewArt());
  rows()->Append();
  rows()->FieldByName(QStringLiteral("tr_AccKey"))->SetAsInteger(acc);
  rows()->FieldByName(QStringLiteral("tr_Deb"))->SetAsCurrency(Currency(1));
  rows()->FieldByName(QStringLiteral("tr_Desc"))->SetAsString(QStringLiteral("typed"));
  rows()->Post();
  {
    ModalSteps steps;
    // The copy dialog, the save question, the numbers of the new voucher.
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); }).Answer(mrYes).Answer(mrOk);
    TArtCopier(editor).Execute();
  }
  const int art = editor->ArtKey;
  ASSERT_GT(art, 0);
  EXPECT_FALSE(editor->IsNewArt());
  EXPECT_TRUE(editor->Editing());
  EXPECT_EQ(stored(art), 602);
  EXPECT_EQ(storedWithDesc(art, QStringLiteral("typed")), 1);
  EXPECT_FALSE(lockFreeFor(second(), art));
  EXPECT_EQ(rows()->RecordCount(), 602);
}

// The server refuses the copy after the save (the voucher turned
// operational meanwhile): the error comes through, the saved line stays
// saved, and the editor shows the stored voucher, still editing it.
TEST_P(ServerOps, ARequestRefusedAfterTheSaveShowsTheStoredVoucher) {
  const Op copy = ops()[0];
  const int art = artOf(0, userDept());
  creditsFirst(art, 4);
  copy.Prepare(*this);
  editing(art);
  setLineDesc(2, QStringLiteral("edited"));
  TUpdateArtFrame::MarkArtListsStale = [this, art] {
    conn->execute(QStringLiteral("update _Arts set art_State = 1 where art_Key = ?"), {DbValue(art)});
  };
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); }).Answer(mrYes);
    try {
      TArtCopier(editor).Execute();
      ADD_FAILURE() << "copied into an operational voucher";
    } catch (const Exception& e) {
      EXPECT_TRUE(e.message().contains(u("پيش نويس"))) << e.message().toStdString();
    }
  }
  EXPECT_EQ(stored(art), 4);
  EXPECT_EQ(storedWithDesc(art, QStringLiteral("edited")), 1);
  EXPECT_TRUE(editor->Editing());
  EXPECT_EQ(editor->DynCDS->FieldByName(QStringLiteral("art_State"))->AsInteger(), 1) << "read again";
  EXPECT_EQ(editor->DynCDS->ChangeCount(), 0);
  rows()->SetRecNo(2);
  EXPECT_EQ(rows()->FieldByName(QStringLiteral("tr_Desc"))->AsString(), QStringLiteral("edited"));
}

VIVUR_ACC_ROADS(ServerOps);

}  // namespace
