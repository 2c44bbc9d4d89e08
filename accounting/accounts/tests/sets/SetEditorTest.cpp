// The set editor against the accounting server on both backends, in process
// and over vivur-server: lines added by conditions into a new set, saved
// with the request to send the rows back and read again in order; a large
// set reordered by the server after the save question; a line put between
// two others; the check of repeated and nested codes.
#include "SetsFixture.h"

#include "accounting/accounts/SetLineOrder.h"
#include "accounting/accounts/ui/AccSetDD_DM.h"
#include "accounting/accounts/ui/AccSetLinesCDSFrame.h"
#include "accounting/accounts/ui/SetMultiAddParams.h"
#include "client/ui/MessageDlg.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/RepeatedCodeDlg.h"

namespace {

// The tests change lines through the editor, save them with ApplyUpdates and compare what the
// database then holds as code:order pairs. The class adds a watch on the save request, which shows
// whether the editor asks for its rows back. The watch wraps a hook of the current editor's data
// set, so the editor must be created or opened before watchSaves is called, and earlier saves are
// not recorded.
class SetEditor : public SetEditorTest {
 protected:
  // Records whether each save asks for the rows back.
  void watchSaves() {
    // The editor's own handler is kept and run first, so that its changes to the request are still
    // made and are visible when the request is inspected.
    auto own = editor->DynCDS->OrvaBeforeApplyUpdates;
    editor->DynCDS->OrvaBeforeApplyUpdates = [this, own](TOrvaCDS* ds, TDOMDocument& req) {
      own(ds, req);
      TDOMNode dd = req.selectSingleNode(QStringLiteral("//DD"));
      // One entry is added for each save, so the list also counts the saves. A request without a
      // DD node, or with any CWRAU other than 1, is recorded as false.
      rowsBack << (!dd.isNull() && dd.getAttribute(QStringLiteral("CWRAU")) == QLatin1String("1"));
    };
  }
  QList<bool> rowsBack;
};

TEST_P(SetEditor, ANewSetOfAccountsAddedByConditionsIsSavedAndReadBackInOrder) {
  leaves(150);
  editor = Create<TAccSetLinesCDSFrame>(true);
  editor->OpenNewSet();
  EXPECT_EQ(editor->DynCDS->GetFieldStr(QStringLiteral("as_Name")), QString::fromUtf8(SNewAccSetName));
  watchSaves();
  TAccSetMultiAddParams p;
  p.AccMode = 2;  // the operational accounts
  p.AllDepts = true;
  ASSERT_EQ(editor->AppendLinesFromSQL(p.BuildSQL(), {}), 150);
  ASSERT_TRUE(editor->ApplyUpdates());
  EXPECT_FALSE(editor->IsNewSet());
  const int set = editor->SetKey();
  ASSERT_GT(set, 0);
  // A single true: the 150 lines went in one save, and that save asked for the rows.
  EXPECT_EQ(rowsBack, QList<bool>{true});
  const QStringList lines = stored(set);
  ASSERT_EQ(lines.size(), 150);
  EXPECT_EQ(lines.first(), QStringLiteral("90001:1024"));
  EXPECT_EQ(lines.last(), QStringLiteral("90150:%1").arg(150 * 1024));
  EXPECT_EQ(editor->LinesCDS()->RecordCount(), 150) << "read again";
  // The server gives a new set its own key as its place in the list of sets.
  EXPECT_EQ(number(QStringLiteral("select as_Order from _AccSets where as_Key = ?"), {DbValue(set)}), set);
}

TEST_P(SetEditor, AHundredInsertedLinesAreNotReadBack) {
  const std::vector<int> accs = leaves(100);
  const int source = makeSet(accs);
  const int target = makeSet({});
  open(target);
  watchSaves();
  ASSERT_EQ(editor->AppendAnotherSet(source), 100);
  ASSERT_TRUE(editor->ApplyUpdates());
  // A hundred inserted lines do not make the save ask for the rows, unlike the new set of 150
  // lines above.
  EXPECT_EQ(rowsBack, QList<bool>{false});
  // Both sets are numbered from 1024 in steps of 1024, so codes and numbers agree line by line.
  EXPECT_EQ(stored(target), stored(source));
}

TEST_P(SetEditor, ALineBetweenTwoMovesTheCloseOnesOnly) {
  const std::vector<int> accs = leaves(4);
  const int set = makeSet({accs[0], accs[1], accs[2]}, {1024, 1025, 4096});
  open(set);
  TClientDataSet* lines = editor->LinesCDS();
  lines->First();
  lines->Next();  // before 1025
  ASSERT_TRUE(editor->InsertLine(false));
  lines->FieldByName(QStringLiteral("asl_AccKey"))->SetAsInteger(accs[3]);
  lines->Post();
  ASSERT_TRUE(editor->ApplyUpdates());
  // No whole number fits between 1024 and 1025, so the new line takes 1024 + 32 = 1056 and the old
  // 1025 moves to 1088. 4096 is far enough above to stay.
  EXPECT_EQ(stored(set), QStringList({"90001:1024", "90004:1056", "90002:1088", "90003:4096"}));
}

TEST_P(SetEditor, MovingALineTakesItsNumberFromItsNewNeighbours) {
  const std::vector<int> accs = leaves(3);
  const int set = makeSet(accs);
  open(set);
  TClientDataSet* lines = editor->LinesCDS();
  lines->Last();
  // From 3072 the line goes between 1024 and 2048 and takes the midpoint 1536.
  editor->MoveLine(true);
  EXPECT_EQ(lines->FieldByName(QStringLiteral("acc_Code"))->AsString(), QStringLiteral("90003")) << "shown again";
  lines->First();
  // 90001 first lands between 1536 and 2048. The cursor follows the moved line, so the next call
  // moves it again, past 2048 to 3072.
  editor->MoveLine(false);
  editor->MoveLine(false);  // now the last: appended
  lines->First();
  editor->MoveLine(true);  // the first stays
  ASSERT_TRUE(editor->ApplyUpdates());
  EXPECT_EQ(stored(set), QStringList({"90003:1536", "90002:2048", "90001:3072"}));
}

TEST_P(SetEditor, ALargeSetIsReorderedByTheServerAfterTheSaveQuestion) {
  const std::vector<int> accs = leaves(1500);
  const int set = makeSet(accs);
  const int other = makeSet({accs[0]});
  open(set);
  editor->AppendAnotherSet(other);  // an unsaved change
  {
    ModalSteps steps;
    // Yes to the ordering, then no to saving first. Reordering on the server works on stored
    // lines, so the pending append must be saved or the command given up.
    steps.Answer(mrYes).Answer(mrNo);
    editor->ReorderLines(QStringLiteral("acc_Name;asl_Order"));
    EXPECT_EQ(steps.Messages,
              QStringList({QString::fromUtf8(SSetConfirmOrder), QString::fromUtf8(SSetSaveBeforeOrder)}));
  }
  EXPECT_EQ(stored(set).size(), 1500) << "declined: nothing saved";
  {
    ModalSteps steps;
    steps.Answer(mrYes).Answer(mrYes);
    editor->ReorderLines(QStringLiteral("acc_Name;asl_Order"));
  }
  // Names are read here instead of codes, because the order asked for is by name. The first
  // account is in the set twice, so n1500 stands at both 1500 and 1501, told apart by the old
  // numbers.
  const QStringList lines = column(
      QStringLiteral("select acc_Name || ':' || cast(asl_Order as varchar(12)) from _AccSetLines inner join _Accs on "
                     "asl_AccKey = acc_Key where asl_SetKey = ? order by asl_Order"),
      {DbValue(set)});
  ASSERT_EQ(lines.size(), 1501);
  EXPECT_EQ(lines[0], QStringLiteral("n0001:1024"));
  EXPECT_EQ(lines[1499], QStringLiteral("n1500:%1").arg(1500 * 1024));
  EXPECT_EQ(editor->LinesCDS()->RecordCount(), 1501) << "read again";
}

TEST_P(SetEditor, ASmallSetIsRenumberedInTheEditor) {
  const std::vector<int> accs = leaves(3);
  // The numbers rise with the codes, so the set counts as ordered by code although none of them is
  // a multiple of 1024: the sequence is compared, not the spacing.
  const int set = makeSet(accs, {5, 7, 9});
  open(set);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    editor->ReorderLines(QStringLiteral("acc_Code;asl_Order"));
    EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SSetAlreadyOrdered)});
  }
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    editor->ReorderLines(QStringLiteral("acc_Name;asl_Order"));
  }
  ASSERT_TRUE(editor->ApplyUpdates());
  // The names fall as the codes rise, so ordering by name reverses the lines and numbers them
  // afresh from 1024.
  EXPECT_EQ(stored(set), QStringList({"90003:1024", "90002:2048", "90001:3072"}));
}

TEST_P(SetEditor, TheCheckFindsANestedAndARepeatedCode) {
  const int top = account({{"acc_num", 1}, {"acc_name", "a"}, {"acc_childrendigitcount", 2}});
  const int child = account({{"acc_parentkey", top}, {"acc_num", 1}, {"acc_name", "b"}});
  const int loose = account({{"acc_num", 2}, {"acc_name", "c"}, {"acc_childrendigitcount", 2}});
  // The codes are 1, 101, 101 and 2. Group 1 contains 101 and 101 is repeated, which gives two
  // findings; 2 is related to none of the others.
  const int set = makeSet({top, child, child, loose});
  open(set);
  QStringList shown;
  ModalSteps steps;
  for (int i = 0; i < 2; ++i)
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TRepeatedCodeDlg*>(f);
      ASSERT_TRUE(d);
      shown << d->lbl_Code1->Caption() + QLatin1Char('|') + d->lbl_Code2->Caption();
      // Yes goes on to the next finding, so the second queued step is reached.
      d->btn_Yes->Click();
    });
  // The result tells that dependent codes were found, even though the user went on past each of
  // them.
  EXPECT_FALSE(editor->CheckDependancy());
  EXPECT_EQ(shown.size(), 2);
  EXPECT_TRUE(shown[0].startsWith(QLatin1String("1|")) || shown[0].contains(QLatin1String("101")))
      << shown[0].toStdString();
}

}  // namespace

VIVUR_ACC_ROADS(SetEditor);
