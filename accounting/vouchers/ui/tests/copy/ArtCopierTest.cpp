// Copying another voucher's lines into the voucher being edited, on both
// backends, in process and over vivur-server: on the client with reversed
// amounts after the last line, by the server (request 106 after a save)
// above 600 lines and only into a draft, lines bound to another
// department left out and counted, and the refusals before anything is
// copied.
#include "VoucherScreenFixture.h"

#include "accounting/vouchers/ui/ArtCopier.h"
#include "accounting/vouchers/ui/ArtSelectDlg.h"
#include "accounting/vouchers/ui/ConfirmArtCopyDlg.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"

#include "../save/EditorFixture.h"
#include "platform/rtl/Literal.h"

namespace {

class ArtCopier : public EditorTest {
 protected:
  void TearDown() override {
    TArtCopier::PickArt = nullptr;
    EditorTest::TearDown();
  }
  // The picker answers with this voucher.
  void pick(int key) {
    TArtCopier::PickArt = [key](TArtSelectArgs& a) {
      a.Key = key;
      a.Num = 7;
      return true;
    };
  }
  // The copy dialog confirmed, with reversed amounts or not.
  static ModalSteps::Step confirm(bool reverse) {
    return [reverse](TCustomForm* f) {
      auto* d = dynamic_cast<TConfirmArtCopyDlg*>(f);
      ASSERT_NE(d, nullptr);
      d->cb_Reverse->SetChecked(reverse);
      f->SetModalResult(mrOk);
    };
  }
  void editing(int art) {
    editor = make(userDept());
    QString desc = QStringLiteral("art_Desc");
    editor->DynCDS->GetDataSetDef(nullptr)->UseField(desc, nullptr, QString());
    editor->SetArtKey(art);
    press(editor, 120);
    ASSERT_TRUE(editor->Editing());
  }
  // count lines of 1 on the account, alternately debit and credit.
  void manyLines(int art, int account, int count) {
    conn->execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                 "INSERT INTO _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) "
                                 "SELECT ?, 1024 * i, ?, 10000, 0 FROM n"),
                  {DbValue(count), DbValue(art), DbValue(account)});
  }
  int stored(int art) {
    return number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ?"), {DbValue(art)});
  }
  Currency amount(const char* name) { return rows()->FieldByName(QString::fromLatin1(name))->AsCurrency(); }
};

TEST_P(ArtCopier, ClientCopyAppendsTheLinesAfterTheLastReversed) {
  const int source = artOf(1, userDept());
  lines(source, acc, 3);
  conn->execute(QStringLiteral("update _Transes set tr_Desc = ? where tr_ArtKey = ? and tr_Order = 1024"),
                {DbValue(QStringLiteral("a & <b> \"c\"")), DbValue(source)});
  const int art = artOf(0, userDept());
  linesWithOrders(art, {1024, 5000});
  editing(art);
  pick(source);
  TArtCopier copier(editor);
  {
    ModalSteps steps;
    steps.Then(confirm(true));
    copier.Execute();
  }
  EXPECT_EQ(copier.Copied(), 3);
  EXPECT_EQ(orders(), (std::vector<int>{1024, 5000, 6024, 7048, 8072}));
  rows()->SetRecNo(3);
  EXPECT_EQ(rows()->FieldByName(QStringLiteral("tr_Desc"))->AsString(), QStringLiteral("a & <b> \"c\""));
  EXPECT_EQ(amount("tr_Cre"), Currency::fromRaw(10000)) << "the source's debit becomes a credit";
  EXPECT_EQ(amount("tr_Deb"), Currency());
  EXPECT_EQ(rows()->FieldByName(QStringLiteral("tr_AccCode"))->AsString(),
            conn->scalar(QStringLiteral("select acc_Code from _Accs where acc_Key = ?"), {DbValue(acc)}).toString());
  rows()->SetRecNo(4);
  EXPECT_EQ(amount("tr_Deb"), Currency::fromRaw(10000));
  ASSERT_TRUE(editor->ApplyUpdates());
  EXPECT_EQ(stored(art), 5);
  EXPECT_EQ(
      number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ? and tr_Cre = 10000"), {DbValue(art)}),
      2);
}

TEST_P(ArtCopier, RefusesItselfAndAVoucherWithoutLines) {
  const int art = artOf(0, userDept());
  linesWithOrders(art, {1024});
  const int empty = artOf(0, userDept());
  editing(art);
  struct Case {
    int Source;
    const char* Message;
  };
  for (const Case& k : {Case{art, SCopyArtIntoItself}, Case{empty, SCopyArtNoLines}, Case{999999, SCopyArtNoLines}}) {
    pick(k.Source);
    try {
      TArtCopier(editor).Execute();
      ADD_FAILURE() << k.Message;
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), u(k.Message));
    }
  }
  EXPECT_EQ(orders(), (std::vector<int>{1024}));
}

// Above 600 lines the server copies: refused outright into an operational
// voucher; into a draft after the question, with the save, and the lines
// read back from the database.
TEST_P(ArtCopier, LargeVouchersAreCopiedByTheServerIntoADraftOnly) {
  const int source = artOf(1, userDept());
  manyLines(source, acc, 601);
  const int operational = artOf(1, userDept());
  linesWithOrders(operational, {1024});
  editing(operational);
  pick(source);
  try {
    TArtCopier(editor).Execute();
    ADD_FAILURE() << "copied into an operational voucher";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), FormatV(u(SCopyBigArtNeedsDraft), 600));
  }
  EXPECT_EQ(stored(operational), 1);
  editor->EndEdit();
  editor->Free();
  editor = nullptr;

  const int draft = artOf(0, userDept());
  linesWithOrders(draft, {1024});
  editing(draft);
  // Pending changes of the header and of a line go to the server first.
  editor->DynCDS->Edit();
  editor->DynCDS->FieldByName(QStringLiteral("art_Desc"))->SetAsString(QStringLiteral("saved first"));
  editor->DynCDS->Post();
  rows()->First();
  rows()->Edit();
  rows()->FieldByName(QStringLiteral("tr_Desc"))->SetAsString(QStringLiteral("line saved first"));
  rows()->Post();
  TArtCopier copier(editor);
  {
    ModalSteps steps;
    steps.Then(confirm(false)).Answer(mrYes);
    copier.Execute();
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], FormatV(u(SCopyServerQuestion), 600));
  }
  EXPECT_EQ(copier.Copied(), 601);
  EXPECT_EQ(stored(draft), 602);
  EXPECT_EQ(conn->scalar(QStringLiteral("select art_Desc from _Arts where art_Key = ?"), {DbValue(draft)}).toString(),
            QStringLiteral("saved first"));
  EXPECT_EQ(conn->scalar(QStringLiteral("select tr_Desc from _Transes where tr_ArtKey = ? and tr_Order = 1024"),
                         {DbValue(draft)})
                .toString(),
            QStringLiteral("line saved first"));
  // The voucher shows as the server keeps it, still being edited.
  EXPECT_TRUE(editor->Editing());
  EXPECT_EQ(editor->DynCDS->FieldByName(QStringLiteral("art_Desc"))->AsString(), QStringLiteral("saved first"));
}

// From another department: after the question, the lines whose account is
// bound to a department are left out and counted.
TEST_P(ArtCopier, LinesOfAnotherDepartmentAreLeftOutAndCounted) {
  const int otherDept = userDept() == 1 ? 2 : 1;
  const int bound = account({{"acc_num", 3}, {"acc_name", "branch"}});
  conn->execute(QStringLiteral("update _Accs set acc_DeptFree = 0, acc_Dept = ? where acc_Key = ?"),
                {DbValue(otherDept), DbValue(bound)});
  const int source = artOf(1, otherDept);
  lines(source, acc, 2);
  conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) values "
                               "(?, 5000, ?, 10000, 0), (?, 6000, ?, 10000, 0), (?, 7000, ?, 0, 20000)"),
                {DbValue(source), DbValue(bound), DbValue(source), DbValue(bound), DbValue(source), DbValue(bound)});
  const int art = artOf(0, userDept());
  editing(art);
  pick(source);
  TArtCopier copier(editor);
  {
    ModalSteps steps;
    steps.Answer(mrYes).Then(confirm(false)).Answer(mrOk);
    copier.Execute();
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_EQ(steps.Messages[0], u(SCopyOtherDeptQuestion));
    EXPECT_EQ(steps.Messages[1], FormatV(u(SCopyOtherDeptSkipped), 3));
  }
  EXPECT_EQ(rows()->RecordCount(), 2);
  // Declining the question copies nothing.
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    TArtCopier(editor).Execute();
  }
  EXPECT_EQ(rows()->RecordCount(), 2);
}

// Above 600 lines from another department the server leaves the bound
// lines out likewise (an account of another department, a detail of one)
// and the editor reports them.
TEST_P(ArtCopier, TheServerCopyLeavesOutLinesOfAnotherDepartment) {
  const int otherDept = userDept() == 1 ? 2 : 1;
  const int bound = account({{"acc_num", 3}, {"acc_name", "branch"}});
  conn->execute(QStringLiteral("update _Accs set acc_DeptFree = 0, acc_Dept = ? where acc_Key = ?"),
                {DbValue(otherDept), DbValue(bound)});
  const int branchDet = detail({{"det_num", 11}, {"det_name", "branch person"}});
  conn->execute(QStringLiteral("update _Dets set det_DeptFree = 0, det_Dept = ? where det_Key = ?"),
                {DbValue(otherDept), DbValue(branchDet)});
  const int source = artOf(1, otherDept);
  manyLines(source, acc, 601);
  conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Det2Key, tr_Deb, tr_Cre) "
                               "values (?, 700000, ?, null, 10000, 0), (?, 701000, ?, null, 0, 10000), "
                               "(?, 702000, ?, ?, 10000, 0)"),
                {DbValue(source), DbValue(bound), DbValue(source), DbValue(bound), DbValue(source), DbValue(acc),
                 DbValue(branchDet)});
  const int draft = artOf(0, userDept());
  linesWithOrders(draft, {1024});
  editing(draft);
  pick(source);
  TArtCopier copier(editor);
  {
    ModalSteps steps;
    steps.Answer(mrYes).Then(confirm(false)).Answer(mrYes).Answer(mrOk);
    copier.Execute();
    ASSERT_EQ(steps.Messages.size(), 3);
    EXPECT_EQ(steps.Messages[0], u(SCopyOtherDeptQuestion));
    EXPECT_EQ(steps.Messages[1], FormatV(u(SCopyServerQuestion), 600));
    EXPECT_EQ(steps.Messages[2], FormatV(u(SCopyOtherDeptSkipped), 3));
  }
  EXPECT_EQ(copier.Copied(), 601);
  EXPECT_EQ(stored(draft), 602);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ? and (tr_AccKey = ? or "
                                  "tr_Det2Key = ?)"),
                   {DbValue(draft), DbValue(bound), DbValue(branchDet)}),
            0);
  EXPECT_EQ(rows()->RecordCount(), 602);
}

VIVUR_ACC_ROADS(ArtCopier);

}  // namespace
