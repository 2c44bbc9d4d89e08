// The goods card on a fresh data folder and over vivur-server: a unit and
// a goods item made through their screens, then the card from the main
// window's menu after its dialog, the goods code typed: the item's name
// over an empty grid with Persian column titles, printed from the card
// with its shipped column set; the goods summary from the menu is a card
// of its own. The centre card likewise, on a centre added in the centre
// tree.
#include "accounting/accounts/ui/UnitsCDSFrame.h"
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvCenterTreeCDSFrame.h"
#include "inventory/base/ui/MatListPrnTmpls.h"
#include "inventory/base/ui/MatTreeCDSFrame.h"
#include "inventory/reports/ui/ICTransReport.h"
#include "inventory/reports/ui/InvTransFamilyPrn.h"
#include "inventory/reports/ui/InvTransMDRepDlg.h"
#include "inventory/reports/ui/InvTransMDRepPrnDlg.h"
#include "inventory/reports/ui/MatTransReport.h"
#include "platform/data/Field.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/tests/InputSim.h"
#include "report/ui/tests/CupsQueue.h"
#include "ui/framework/PrinterSetupFrame.h"
#include "ui/framework/ZpdPrintDlg.h"
#include "ui/main/MainForm.h"

#include <QFileInfo>

namespace {

// Drives goods and centre cards through the main window as a user would, from base data to printed
// output. Each test first makes the records a card needs, reads the new code back from the grid,
// arms an answer for the coming dialog and only then triggers the menu or key that opens it. The
// handlers run while that dialog is up and report back through flags the test checks afterwards.
// Messages gather until TakeSaid empties them, so each step has to collect its own before the next
// one checks for silence.
class InvMatTransRoadTest : public road::TRoadBothWaysTest {
 protected:
  // Counts by frame class. The goods card, the goods summary and the card opened from the tree are
  // all TMatTransCDSFrame, so each adds one.
  size_t openCards() const {
    std::vector<TChildFrame*> open;
    Window()->FindFrames(open, &TMatTransCDSFrame::StaticClassInfo(), QVariant());
    return open.size();
  }
  // Ctrl+P on a card's rows: its print dialog (`Dlg`) lets the master
  // without lines print (`hideOf` its box that hides them) and prints to a
  // PDF that shows each of `shown`.
  template <class Dlg>
  void printsFromCtrlP(QWidget* rows, const char* file, const char* what, const std::function<TCheckBox*(Dlg*)>& hideOf,
                       const QStringList& shown) {
    // Without a print queue the step is skipped with a note on stderr, and the calling test
    // carries on and can still pass.
    if (!cupsqueue::Ready()) {
      std::fprintf(stderr, "[road] left out: the %s's print (no test print queue)\n", what);
      return;
    }
    const QString pdf = Folder() + QLatin1Char('/') + QLatin1String(file);
    // The chooser holds the local pdf by reference, so it must be cleared before this method
    // returns; that happens right after the key press below.
    SetPrintFileChooser([&](const QString&, const QString&, const QString&, const QString&) { return pdf; });
    bool printAsked = false;
    Answer([&](TCustomForm* f) {
      auto* d = dynamic_cast<Dlg*>(f);
      if (!d) {
        ADD_FAILURE() << "not the " << what << "'s print dialog: " << f->ClassInfo()->Name.toStdString();
        return f->SetModalResult(mrCancel);
      }
      printAsked = true;
      // The master has no lines yet: the user lets empty masters print.
      TCheckBox* box = hideOf(d);
      // A cross-cast to the widget that Focus needs. It also turns a null box into a null hide, so
      // the assertion stops before box is dereferenced.
      auto* hide = dynamic_cast<QWidget*>(box);
      ASSERT_NE(hide, nullptr);
      // Space toggles the box, so it is pressed only when the box is ticked; pressing it on a
      // clear box would hide the empty master and leave nothing to find in the PDF.
      if (box->Checked()) {
        Focus(hide);
        Press(Qt::Key_Space);
      }
      EXPECT_FALSE(box->Checked());
      PrintToFile(d->PrnSetupFrame, d->btn_Print);
    });
    // The shortcut goes to the focused widget, so the card's rows take the focus before Ctrl+P.
    Focus(rows);
    Press(Qt::Key_P, Qt::ControlModifier);
    SetPrintFileChooser({});
    EXPECT_TRUE(printAsked) << "Ctrl+P opened no print dialog";
    const QStringList printSaid = TakeSaid();
    EXPECT_TRUE(printSaid.isEmpty()) << printSaid.join(' ').toStdString();
    // A failed assertion leaves only this helper, before the missing file is read; the calling
    // test continues with its next step.
    ASSERT_TRUE(QFileInfo::exists(pdf)) << "no PDF was written";
    const QString text = cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n'));
    // Both sides go through SameLetters and lose their spaces, so spacing in the text extracted
    // from the PDF does not matter: "ab c" on the page matches "abc".
    const QString same = SameLetters(text).remove(QLatin1Char(' '));
    for (const QString& s : shown)
      EXPECT_TRUE(same.contains(SameLetters(s).remove(QLatin1Char(' ')))) << s.toStdString() << "\n"
                                                                          << text.toStdString();
  }
  // The card's dialog: the code typed into its goods code (or, with
  // `given`, found there already), confirmed.
  void answerCardDialog(const QString& code, bool& asked, bool given = false) {
    // The handler runs after this method has returned, so code is copied, while asked is a
    // reference and must be a variable of the caller that lives until the dialog has been
    // answered.
    Answer([this, code, given, &asked](TCustomForm* f) {
      auto* d = dynamic_cast<TMatTransDlg*>(f);
      if (!d) {
        ADD_FAILURE() << "not the goods card's dialog: " << f->ClassInfo()->Name.toStdString();
        return f->SetModalResult(mrCancel);
      }
      // Set only once the dialog has proved to be the right class; a wrong dialog is cancelled and
      // leaves the flag false.
      asked = true;
      auto* content = dynamic_cast<TMatMDRepContentFrame*>(d->ContentFrame);
      if (!content) {
        ADD_FAILURE() << "the dialog has no goods code";
        return f->SetModalResult(mrCancel);
      }
      if (given) {
        EXPECT_EQ(content->edt_MatCode->GetCode(), code) << "the goods under the cursor";
      } else {
        // This holds for the summary's dialog as well, which is answered after a card already
        // exists: the code typed earlier must not be carried over.
        EXPECT_TRUE(content->edt_MatCode->GetCode().isEmpty()) << "a new card starts without goods";
        Focus(content->edt_MatCode);
        Type(code);
      }
      auto* ok = dynamic_cast<QWidget*>(d->FindComponent(QStringLiteral("btn_OK")));
      if (!ok) {
        ADD_FAILURE() << "the goods card's dialog has no OK button";
        return f->SetModalResult(mrCancel);
      }
      inputsim::MouseClick(ok);
      Settle();
    });
  }
};

// The steps build on each other: the goods dialog picks the unit made first, the card needs the
// goods item's code, and the open cards are left open so that their number grows from 1 to 3.
TEST_P(InvMatTransRoadTest, TheGoodsCardOpensFromTheMenu) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  // Presses Tab until the wanted column is current, not at all if it already is. The limit of 10
  // ends the search with false when the grid lacks the column.
  const auto toColumn = [&](TZfdDBGrid* grid, const char* field) {
    for (int i = 0; i < 10 && (!grid->SelectedField() || grid->SelectedField()->FieldName != QLatin1String(field)); ++i)
      Press(Qt::Key_Tab);
    return grid->SelectedField() && grid->SelectedField()->FieldName == QLatin1String(field);
  };

  ROAD_STEP("units: the unit goods are counted in");
  Choose(QStringLiteral("mi_Units"));
  auto* units = Screen<TAccUnitsCDSFrame>("TAccUnitsCDSFrame");
  ASSERT_NE(units, nullptr) << "the units did not open";
  Focus(units->dbg_List);
  Press(Qt::Key_Insert);
  toColumn(units->dbg_List, "ut_Name");
  // The first letter is sent alone because it opens the cell's editor; the rest then goes into
  // that editor.
  Type(QString::fromUtf8("ع"));
  Type(QString::fromUtf8("دد"));
  toColumn(units->dbg_List, "ut_FracCount");
  Press(Qt::Key_F2);
  Press(Qt::Key_Down);
  Press(Qt::Key_Return);
  // Saved first, then read again, so the row looked for below comes from the stored data and not
  // from the pending edit.
  Press(Qt::Key_S, Qt::ControlModifier);
  Press(Qt::Key_F5);
  TakeSaid();
  ASSERT_FALSE(RowShowing(units->dbg_List, QString::fromUtf8("عدد")).isEmpty()) << "the unit is not listed";
  units->window()->close();
  Settle();

  ROAD_STEP("goods tree: a goods item");
  Choose(QStringLiteral("mi_MatTree"));
  auto* tree = Screen<TMatTreeCDSFrame>("TMatTreeCDSFrame");
  ASSERT_NE(tree, nullptr) << "the goods tree did not open";
  const QString bolt = QString::fromUtf8("پيچ");
  Answer([&](TCustomForm* dlg) {
    EXPECT_TRUE(TypeIntoField(dlg, "mat_Name", bolt)) << ShownFields(dlg).join(' ').toStdString();
    EXPECT_TRUE(ChooseInField(dlg, "mat_CDC", QString::fromUtf8("فاقد زيرگروه")));
    EXPECT_TRUE(ChooseInField(dlg, "mat_UnitName", QString::fromUtf8("عدد")));
    for (const char* amount : {"mat_MinAmount", "mat_MinSAmount", "mat_CritAmount", "mat_OptAmount", "mat_MaxAmount"})
      EXPECT_TRUE(TypeIntoField(dlg, amount, QStringLiteral("0"))) << amount;
    ConfirmDialog(dlg);
  });
  Focus(tree->dbg_Mats);
  Press(Qt::Key_Insert);
  TakeSaid();
  const QStringList row = RowShowing(tree->dbg_Mats, bolt);
  ASSERT_FALSE(row.isEmpty()) << "the goods item is not listed";
  QString code;
  // Takes the longest cell that starts with a digit as the code. With cells "0", "0101" and a
  // name, "0" is replaced by "0101" and the name is passed over; on equal length the earlier cell
  // stays.
  for (const QString& cell : row)
    if (!cell.isEmpty() && cell.at(0).isDigit() && cell.size() > code.size())
      code = cell;
  ASSERT_FALSE(code.isEmpty());

  ROAD_STEP("goods card: the dialog, the code typed, the card");
  bool asked = false;
  // Armed before the menu command, because the dialog opens and is answered while Choose runs.
  answerCardDialog(code, asked);
  Choose(QStringLiteral("mi_MatTrans"));
  Settle();
  EXPECT_TRUE(asked);
  {
    const QStringList said = TakeSaid();
    EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  }
  auto* card = Screen<TMatTransCDSFrame>("TMatTransCDSFrame");
  ASSERT_NE(card, nullptr) << "the goods card did not open";
  EXPECT_EQ(card->Caption(), QString::fromUtf8(SMatTransCaption));
  EXPECT_EQ(SameLetters(card->GetMasterCaption()), SameLetters(bolt));
  ASSERT_NE(card->RowsCDS(), nullptr);
  EXPECT_EQ(card->RowsCDS()->RecordCount(), 0) << "a new system has no inventory lines";
  const QStringList titles = GridTitles(card->GetDetGrid());
  ASSERT_FALSE(titles.isEmpty());
  // Field names here carry an underscore, as in mat_Name, so one in a title shows a column that
  // still bears its field's name.
  for (const QString& t : titles)
    EXPECT_FALSE(t.contains(QLatin1Char('_'))) << t.toStdString();

  ROAD_STEP("goods card: Ctrl+P prints the item with the shipped column set");
  printsFromCtrlP<TMatTransPrnDlg>(card->GetDetGrid(), "goodscard.pdf", "goods card",
                                   [](TMatTransPrnDlg* d) { return d->ContentFrame->cb_HideEmptyMats; }, {bolt, code});

  ROAD_STEP("goods summary: a card of its own");
  bool again = false;
  answerCardDialog(code, again);
  Choose(QStringLiteral("mi_MatDL"));
  Settle();
  EXPECT_TRUE(again);
  // The first card is still open, so the summary makes two; one would mean it had reused the
  // existing card.
  EXPECT_EQ(openCards(), 2u);

  ROAD_STEP("goods tree: Ctrl+F11 on the item, the card of the item under the cursor");
  Choose(QStringLiteral("mi_MatTree"));
  Settle();
  // Makes the item the current row, since the dialog opened by Ctrl+F11 is expected to hold its
  // code already; nothing is typed this time.
  ClickRow(tree->dbg_Mats, 0);
  bool fromTree = false;
  answerCardDialog(code, fromTree, true);
  Press(Qt::Key_F11, Qt::ControlModifier);
  Settle();
  EXPECT_TRUE(fromTree);
  EXPECT_EQ(openCards(), 3u);
  // Nothing has emptied the messages since the print step, or since the first card if printing was
  // skipped, so this covers both the summary and the card from the tree.
  const QStringList said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  // Lists windows that opened with no answer waiting for them, at any point in the test.
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

TEST_P(InvMatTransRoadTest, TheCentreCardOpensFromTheMenu) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  ROAD_STEP("centre tree: a new centre");
  Choose(QStringLiteral("mi_InvCenterTree"));
  auto* tree = Screen<TInvCenterTreeCDSFrame>("TInvCenterTreeCDSFrame");
  ASSERT_NE(tree, nullptr) << "the centre tree did not open";
  const QString name = QString::fromUtf8("انبار مرکزي");
  const QStringList row = AddByDialog(tree->dbg_Centers, "ic_Name", name);
  ASSERT_FALSE(row.isEmpty()) << "the new centre is not listed";
  QString code;
  // The same choice as in the goods test: the longest cell starting with a digit, the first one on
  // a tie.
  for (const QString& cell : row)
    if (!cell.isEmpty() && cell.at(0).isDigit() && cell.size() > code.size())
      code = cell;
  ASSERT_FALSE(code.isEmpty()) << row.join(' ').toStdString();
  TakeSaid();

  // The centre card's dialog: the code typed into its centre code.
  const auto answerDialog = [&](bool& asked) {
    Answer([this, code, &asked](TCustomForm* f) {
      auto* d = dynamic_cast<TICTransDlg*>(f);
      // A wrong dialog makes d null, and with it content and ok, so the single check below covers
      // a wrong class, a missing code field and a missing button.
      auto* content = d ? dynamic_cast<TICMDRepContentFrame*>(d->ContentFrame) : nullptr;
      auto* ok = d ? dynamic_cast<QWidget*>(d->FindComponent(QStringLiteral("btn_OK"))) : nullptr;
      if (!content || !ok) {
        ADD_FAILURE() << "not the centre card's dialog: " << f->ClassInfo()->Name.toStdString();
        return f->SetModalResult(mrCancel);
      }
      asked = true;
      EXPECT_TRUE(content->edt_ICCode->GetCode().isEmpty()) << "a new card starts without a centre";
      Focus(content->edt_ICCode);
      Type(code);
      inputsim::MouseClick(ok);
      Settle();
    });
  };

  ROAD_STEP("centre card: the dialog, the code typed, the card");
  bool asked = false;
  answerDialog(asked);
  // A centre added at the tree's first level is a group: the dialog asks
  // before it reports on a group's centres, and the user agrees.
  const auto saidLevelQuestion = [&] {
    // Taking the messages also clears them, so this is called once after each card. The size is
    // asserted first because said[0] is read next.
    const QStringList said = TakeSaid();
    ASSERT_EQ(said.size(), 1) << said.join(' ').toStdString();
    EXPECT_TRUE(SameLetters(said[0]).contains(SameLetters(QString::fromUtf8("يك مركز عملياتي (سطح آخر) نيست"))))
        << said[0].toStdString();
  };
  Choose(QStringLiteral("mi_ICTrans"));
  Settle();
  EXPECT_TRUE(asked);
  // Has to come before the print step, which expects no messages and would otherwise find this
  // question.
  saidLevelQuestion();
  auto* card = Screen<TICTransCDSFrame>("TICTransCDSFrame");
  ASSERT_NE(card, nullptr) << "the centre card did not open";
  EXPECT_EQ(card->Caption(), QString::fromUtf8(SICTransCaption));
  EXPECT_EQ(SameLetters(card->GetMasterCaption()), SameLetters(name));
  ASSERT_NE(card->RowsCDS(), nullptr);
  EXPECT_EQ(card->RowsCDS()->RecordCount(), 0) << "a new system has no inventory lines";
  const QStringList titles = GridTitles(card->GetDetGrid());
  ASSERT_FALSE(titles.isEmpty());
  for (const QString& t : titles)
    EXPECT_FALSE(t.contains(QLatin1Char('_'))) << t.toStdString();

  ROAD_STEP("centre card: Ctrl+P prints the centre with the shipped column set");
  printsFromCtrlP<TICTransPrnDlg>(card->GetDetGrid(), "centrecard.pdf", "centre card",
                                  [](TICTransPrnDlg* d) { return d->ContentFrame->cb_HideEmptyICs; }, {name, code});

  ROAD_STEP("centre summary: a card of its own");
  bool again = false;
  answerDialog(again);
  Choose(QStringLiteral("mi_ICDL"));
  Settle();
  EXPECT_TRUE(again);
  // Counted here directly because openCards looks for goods cards only. The centre card and the
  // centre summary share one class, hence two.
  std::vector<TChildFrame*> open;
  Window()->FindFrames(open, &TICTransCDSFrame::StaticClassInfo(), QVariant());
  EXPECT_EQ(open.size(), 2u);
  saidLevelQuestion();
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

// Supplies the parameter values for the TEST_P bodies above; without an instantiation they would
// not run.
ROAD_BOTH_WAYS(InvMatTransRoadTest);
