// The instances editor: each step's request, then the tree, compared with
// the table after every step; the instance file written, checked and
// brought back; select mode and the openers. Against a server on both
// backends, through the in-process broker and through HTTP.
#include "client/tests/InstancesFixture.h"
#include "client/tests/TreeLabelTyping.h"
#include "client/ui/ATTagsDef.h"
#include "client/ui/DfmViewForm.h"
#include "client/ui/InstancesTreeDlg.h"
#include "client/ui/SelectParentInsDlg.h"
#include "controls/ZfdTypes.h"
#include "core/XMLUtils.h"
#include "platform/testkit/ShotPath.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/DB.h"
#include "platform/ui/Screenshot.h"
#include "platform/xml/DOMDocument.h"
#include "server/DefinitionProviders.h"
#include "server/VivURSrvDM.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <map>

namespace {

// The editor of TTestInsDef, with the keyboard, the rights, the file
// dialog and the definition dialog as the test sets them.
class TTestInsTreeDlg : public TInstancesTreeDlg {
  VIVUR_CLASS(TTestInsTreeDlg)
 public:
  explicit TTestInsTreeDlg(TComponent* owner) : TInstancesTreeDlg(owner) {}
  // The overrides below read these at each call, so a test may change them while the dialog is
  // open.
  bool CtrlAlt = false, Ctrl = false, ModifyRight = true;
  // RightChecks counts the calls of CheckModifyRight, refused ones included; SetUps counts the
  // calls of SetUpDialog.
  int RightChecks = 0, SetUps = 0;
  QString NextFile;  // empty: the file dialog is cancelled
  // Plays the definition dialog. It changes instance, name and userData in place and returns true
  // to have them stored, false to cancel.
  std::function<bool(QString& name, int& userData, TTestInsDef* instance, TTestInsDef* ancestor)> Editor;

  TComponent* CreateInstanceObject() override { return Create<TTestInsDef>(nullptr); }
  bool EditInstance(QString& name, int& userData, TComponent* instance, TComponent* ancestor) override {
    // An unset Editor counts as cancelled; calling an empty std::function would throw instead. The
    // casts rely on CreateInstanceObject making TTestInsDef objects.
    return Editor && Editor(name, userData, static_cast<TTestInsDef*>(instance), static_cast<TTestInsDef*>(ancestor));
  }
  void CheckModifyRight() override {
    ++RightChecks;
    // EAbort ends the step without a message, so the test that lacks the right expects this type
    // and no text.
    if (!ModifyRight)
      throw EAbort(QString());
  }
  bool HasModifyRight() override { return ModifyRight; }
  void SetUpDialog() override { ++SetUps; }

 protected:
  bool CtrlAltHeld() const override { return CtrlAlt; }
  bool CtrlHeld() const override { return Ctrl; }
  bool ChooseXMLFile(QString& fileName, TXMLFileDlgKind) override {
    // Written on cancel as well, so the caller then gets an empty name together with false.
    fileName = NextFile;
    return !NextFile.isEmpty();
  }
};

const QString Cls = QStringLiteral("TTestInsDef");

// A step that answers a message dialog with `result`, noting its text.
ModalScript::Step reply(QStringList& texts, int result) {
  // texts is held by reference and filled while the dialog is open, so the caller's list has to
  // outlive the script. result is copied.
  return [&texts, result](QWidget* w) {
    auto* m = dynamic_cast<TMessageForm*>(w);
    // A dialog of another type leaves this marker, so the comparison of the texts fails with a
    // readable value instead of a null pointer being used.
    texts << (m ? m->Message->GetText() : QStringLiteral("<not a message>"));
    // The result is set on other forms too, so that an unexpected dialog also closes and does not
    // keep its modal loop waiting.
    if (auto* f = dynamic_cast<TCustomForm*>(w))
      f->SetModalResult(result);
  };
}


}  // namespace

// Gives the class a factory, so that the openers, which get only StaticClassInfo, can create this
// dialog. It stands outside the unnamed namespace that holds the class.
VIVUR_DEFINE_CLASS(TTestInsTreeDlg, TInstancesTreeDlg, CreatableFactory<TTestInsTreeDlg>(),
                   [](TClassBuilder<TTestInsTreeDlg>&) {})

class InstancesDlgTest : public InstancesTest {
 protected:
  void SetUp() override {
    InstancesTest::SetUp();
    // An error raised while a tree label is being accepted has no caller in the test that could
    // catch it. Its message is gathered in Shown instead.
    SetShowExceptionHandler([this](const Exception& e) { Shown << e.Message; });
  }
  void TearDown() override {
    // The handler captured this fixture, so it is taken out before the fixture goes away. The
    // dialog is then freed before the base class takes down what it set up.
    SetShowExceptionHandler(nullptr);
    if (tdlg)
      tdlg->Free();
    InstancesTest::TearDown();
  }
  TTestInsTreeDlg* openEditor(bool selectMode = false) {
    // A test may open the editor more than once. The earlier dialog is freed, so node pointers
    // taken from it must not be used afterwards.
    if (tdlg)
      tdlg->Free();
    tdlg = Create<TTestInsTreeDlg>(nullptr);
    tdlg->SetBounds(0, 0, 360, 420);
    tdlg->SetUp(Cls, Kind, selectMode);
    tdlg->Show();
    // Lets the events of showing and layout run, since the drag tests read the positions of nodes
    // on screen.
    QApplication::processEvents();
    // node, select and expectTreeIsTable work on cur, so a fixture with a dialog of its own sets
    // this pointer and can use them unchanged.
    cur = tdlg;
    return tdlg;
  }
  // Tests keep keys rather than node pointers across reloads and look the node up again. The
  // answer is null when the tree does not list the key.
  TInsNode* node(int key) { return cur->FindNodeByKey(key); }
  void select(int key) { cur->TheTreeView->SetSelected(node(key)); }

  // The rows of the class as the tree shows them: under the listed parent,
  // in ins_Order order.
  QString tableShape() {
    struct Row {
      int key, parent;
      QString name;
    };
    std::vector<Row> rows;
    // Only rows of the class under test are read. ins_Key settles the order of siblings that have
    // the same ins_Order.
    auto q = conn->query(QStringLiteral("select ins_Key, ins_ParentKey, ins_Name from _orva_Instances inner join _orva_Classes "
                                          "on ins_ClassKey = cls_Key where cls_Name = ? order by ins_Order, ins_Key"),
                           {DbValue(cls)});
    while (q->next())
      rows.push_back({q->value(0).toInt(), q->isNull(1) ? 0 : q->value(1).toInt(), q->value(2).toString()});
    // The keys that belong to the class. A row whose parent is missing here, being null or of
    // another class, counts as top level.
    std::map<int, bool> listed;
    for (const Row& r : rows)
      listed[r.key] = true;
    // A std::function, so that the lambda can call itself. A row A with children B and C gives
    // "A(B C)", the form in which shape writes the tree.
    std::function<QString(int)> level = [&](int parent) {
      QStringList out;
      for (const Row& r : rows)
        if ((parent == 0 && !listed.count(r.parent)) || (parent != 0 && r.parent == parent)) {
          const QString kids = level(r.key);
          out << (kids.isEmpty() ? r.name : r.name + QLatin1Char('(') + kids + QLatin1Char(')'));
        }
      return out.join(QLatin1Char(' '));
    };
    return level(0);
  }
  // The tree and every node's fields against the table.
  void expectTreeIsTable() {
    // Names and nesting are compared first; the loop below then compares the fields, which the
    // text does not show.
    EXPECT_EQ(shape(cur->FirstNode()), tableShape());
    // The query is not limited to one class. Rows that the tree does not list, such as those of
    // another class, find no node and are passed over.
    auto q = conn->query(QStringLiteral("select ins_Key, ins_ParentKey, ins_Order, ins_OrvaId, ins_UserData, ins_Name "
                                          "from _orva_Instances"));
    int rows = 0;
    while (q->next()) {
      TInsNode* n = node(q->value(0).toInt());
      if (!n)
        continue;
      ++rows;
      // A null parent, maker identifier or user data in the table is 0 in the node.
      EXPECT_EQ(n->InsParentKey, q->isNull(1) ? 0 : q->value(1).toInt()) << n->InsName.toStdString();
      EXPECT_EQ(n->InsOrder, q->value(2).toInt()) << n->InsName.toStdString();
      EXPECT_EQ(n->InsOrvaId, q->isNull(3) ? 0 : q->value(3).toInt()) << n->InsName.toStdString();
      EXPECT_EQ(n->InsUserData, q->isNull(4) ? 0 : q->value(4).toInt()) << n->InsName.toStdString();
      EXPECT_EQ(n->InsName, q->value(5).toString());
    }
    // The loop starts from the table and would miss a node that has no row; comparing the two
    // counts catches it.
    EXPECT_EQ(rows, cur->TheTreeView->Items()->Count());
  }
  void clearTable() {
    // The parent links are cleared first, so that no row refers to another while the rows are
    // deleted.
    conn->execute(QStringLiteral("update _orva_Instances set ins_ParentKey = null"));
    conn->execute(QStringLiteral("delete from _orva_Instances"));
  }
  int count() { return conn->scalar(QStringLiteral("select count(*) from _orva_Instances")).toInt(); }
  // A row without a text gives an empty string. QString treats null and empty as equal, so the
  // tests compare such a row with QString().
  QString storedText(int key) {
    return conn->scalar(QStringLiteral("select ins_Dfm from _orva_Instances where ins_Key = ?"), {DbValue(key)}).toString();
  }
  QString file(const QString& name) { return dir + QLatin1Char('/') + name + QStringLiteral(".xml"); }
  const QString dir = testkit::tempDir();

  TTestInsTreeDlg* tdlg = nullptr;
  // The dialog the helpers look at, and its class.
  TInstancesTreeDlg* cur = nullptr;
  // The class whose rows tableShape reads. TagsDlgTest changes it to its own.
  QString cls = Cls;
  QStringList Shown;
};

// Each step goes through a button and the label editor, as a user would do it, and is followed by
// expectTreeIsTable. The tree is patched after each request, so a field that is forgotten there
// shows up against the table.
TEST_P(InstancesDlgTest, AddAddChildRenameCopyAndDeleteKeepTheTreeAsTheTable) {
  openEditor();
  // An empty class: only adding is possible.
  EXPECT_TRUE(tdlg->btn_Add->Enabled());
  EXPECT_FALSE(tdlg->btn_AddChild->Enabled());
  EXPECT_FALSE(tdlg->btn_Select->Visible());
  tdlg->btn_Add->Click();
  TInsNode* first = tdlg->SelectedNode();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->InsName, Kind + QStringLiteral(" جديد"));
  // A new node's order is its own key, so one added later follows those that still have the order
  // they were given.
  EXPECT_EQ(first->InsOrder, first->InsKey);
  EXPECT_EQ(first->InsParentKey, 0);
  // The new label is open for its name.
  EXPECT_TRUE(tdlg->TheTreeView->IsEditing());
  TypeTreeLabel(tdlg->TheTreeView, QStringLiteral("اول"));
  EXPECT_EQ(first->InsName, "اول");
  EXPECT_EQ(first->Text(), "اول");
  expectTreeIsTable();

  // A child takes its parent's user data; a sibling of a child its parent.
  conn->execute(QStringLiteral("update _orva_Instances set ins_UserData = 6 where ins_Key = ?"), {DbValue(first->InsKey)});
  // Row and node are both changed, so the child gets 6 whichever of the two it is taken from, and
  // the next comparison still holds.
  first->InsUserData = 6;
  tdlg->btn_AddChild->Click();
  TypeTreeLabel(tdlg->TheTreeView, QStringLiteral("فرزند"));
  TInsNode* child = tdlg->SelectedNode();
  EXPECT_EQ(child->InsParentKey, first->InsKey);
  EXPECT_EQ(child->InsUserData, 6);
  tdlg->btn_Add->Click();
  TypeTreeLabel(tdlg->TheTreeView, QStringLiteral("خواهر"));
  EXPECT_EQ(tdlg->SelectedNode()->Parent(), first);
  expectTreeIsTable();
  // Three additions made three checks; typing the names of the new nodes added none.
  EXPECT_EQ(tdlg->RightChecks, 3);

  // Renaming to nothing is refused and the label stays; F2 starts it.
  select(child->InsKey);
  // 113 is the virtual key code of F2. The handler gets the key by reference and sets it to 0 to
  // show that it was used.
  quint16 key = 113;
  tdlg->TheTreeViewKeyDown(tdlg->TheTreeView, key, 0);
  EXPECT_EQ(key, 0);
  ASSERT_TRUE(tdlg->TheTreeView->IsEditing());
  TypeTreeLabel(tdlg->TheTreeView, QString());
  // The refusal is raised while the label editor closes, so it arrives through the exception
  // handler and not as an exception in the test.
  EXPECT_EQ(Shown, QStringList{Format(QString::fromUtf8(SInsNoName), {Kind})});
  EXPECT_EQ(child->Text(), "فرزند");
  expectTreeIsTable();

  // A copy stands beside its original, named "تكرار " and the name, with
  // its text and user data and no maker identifier.
  const int firstKey = first->InsKey, childKey = child->InsKey;
  conn->execute(QStringLiteral("update _orva_Instances set ins_Dfm = ?, ins_OrvaId = 31 where ins_Key = ?"),
                {DbValue(defText("  Width = 4\r\n")), DbValue(childKey)});
  // The identifier and the text were written past the dialog, so the tree is read again. That
  // builds new nodes, which is why both keys were saved beforehand and first and child are not
  // used after this.
  tdlg->LoadTree();
  select(childKey);
  tdlg->btn_Copy->Click();
  TInsNode* copy = tdlg->SelectedNode();
  TypeTreeLabel(tdlg->TheTreeView, copy->Text());  // accepted as it is
  EXPECT_EQ(copy->InsName, QStringLiteral("تكرار فرزند"));
  EXPECT_EQ(copy->InsOrvaId, 0);
  // The 6 has come down twice: from first to its child when that was added, and from the child to
  // the copy.
  EXPECT_EQ(copy->InsUserData, 6);
  EXPECT_EQ(copy->Parent(), node(childKey)->Parent());
  EXPECT_EQ(storedText(copy->InsKey), defText("  Width = 4\r\n"));
  expectTreeIsTable();

  // Delete: never a base definition, never one with children; else after Yes.
  struct Case {
    const char* what;
    // The keys are read while the table is built. The last row deletes the copy, after which its
    // node could no longer be asked.
    int key;
    int answer;  // 0: no question
    QString error;
    bool gone;
  } cases[] = {
      {"a base definition", childKey, 0, Format(QString::fromUtf8(SInsBaseDefNoDelete), {Kind}), false},
      {"one with children", firstKey, 0, Format(QString::fromUtf8(SInsHasChildren), {Kind}), false},
      {"No", copy->InsKey, mrNo, {}, false},
      {"Yes", copy->InsKey, mrYes, {}, true},
  };
  // The rows share one tree, so their order counts: the copy must survive the answer No before Yes
  // removes it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    select(c.key);
    QStringList texts;
    ModalScript script;
    if (c.answer)
      script.Then(reply(texts, c.answer));
    const int before = count();
    if (c.error.isEmpty()) {
      tdlg->btn_DeleteClick(tdlg->btn_Delete);
      EXPECT_EQ(texts, QStringList{Format(QString::fromUtf8(SInsDeleteConfirm), {Kind})});
    } else {
      try {
        tdlg->btn_DeleteClick(tdlg->btn_Delete);
        ADD_FAILURE() << "deleted";
      } catch (const Exception& e) {
        EXPECT_EQ(e.Message, c.error);
      }
    }
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(count(), before - (c.gone ? 1 : 0));
    EXPECT_EQ(node(c.key) == nullptr, c.gone);
    expectTreeIsTable();
  }
}

TEST_P(InstancesDlgTest, TheButtonsFollowWhatTheSelectedNodeAllows) {
  const int base = insert(0, QStringLiteral("پايه"), {}, 50);
  const int a = insert(base, QStringLiteral("الف"));
  const int b = insert(base, QStringLiteral("ب"));
  const int c = insert(b, QStringLiteral("ج"));
  openEditor();
  // A root of another class is put in by hand, with a key that no row has. It can only take
  // children, so adding a child is its one enabled button besides btn_Add.
  TInsNode* root = tdlg->AddInsNode(nullptr, 99999, true, QStringLiteral("ريشه"), 0, 0, 0, 99999);
  struct Case {
    const char* what;
    TTreeNode* node;
    // AddChild, ModifyName, Modify, Delete, Copy, MoveUp, MoveDown, SaveXML
    const char* enabled;
  } cases[] = {
      {"nothing", nullptr, "00000000"},
      {"a base definition with a child", node(base), "11101001"},
      {"the first sibling", node(a), "11111011"},
      {"the last sibling, with a child", node(b), "11101101"},
      {"an only child", node(c), "11111001"},
      {"a root of another class", root, "10000000"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    tdlg->TheTreeView->SetSelected(k.node);
    // Clearing a selection that is already empty need not raise a change event, so the handler is
    // called directly for this row.
    if (!k.node)
      tdlg->TheTreeViewChange(tdlg->TheTreeView, nullptr);
    QString got;
    // The buttons are read in the order of the digits. For the first sibling "11111011" has its
    // only 0 in sixth place, which is move up.
    for (TToolButton* btn : {tdlg->btn_AddChild, tdlg->btn_ModifyName, tdlg->btn_Modify, tdlg->btn_Delete, tdlg->btn_Copy,
                             tdlg->btn_MoveUp, tdlg->btn_MoveDown, tdlg->btn_SaveXML})
      got += btn->Enabled() ? QLatin1Char('1') : QLatin1Char('0');
    EXPECT_EQ(got, QString::fromLatin1(k.enabled));
    EXPECT_TRUE(tdlg->btn_Add->Enabled());
  }
  // This node has no row behind it, so expectTreeIsTable below would fail if it stayed.
  root->Delete();
  // A base definition is renamed only after Ctrl+Alt and Yes.
  select(base);
  ModalScript script;
  QStringList texts;
  // The first rename, without Ctrl+Alt, brings up only a message, and the label is not opened. The
  // step for the Yes answer is added after that.
  script.ThenMessage();
  tdlg->btn_ModifyNameClick(nullptr);
  EXPECT_FALSE(tdlg->TheTreeView->IsEditing());
  tdlg->CtrlAlt = true;
  script.Then(reply(texts, mrYes));
  tdlg->btn_ModifyNameClick(nullptr);
  EXPECT_TRUE(script.Done());
  ASSERT_TRUE(tdlg->TheTreeView->IsEditing());
  EXPECT_EQ(node(base)->Text(), QStringLiteral("پايه - [50]"));
  // The tree shows the maker identifier as " - [50]" behind the name. The typed label still
  // carries it, and the dialog takes it off again: InsName gets the name alone, while Text keeps
  // both.
  TypeTreeLabel(tdlg->TheTreeView, QStringLiteral("پايه نو - [50]"));
  EXPECT_EQ(node(base)->InsName, QStringLiteral("پايه نو"));
  EXPECT_EQ(node(base)->Text(), QStringLiteral("پايه نو - [50]"));
  expectTreeIsTable();
}

// The leaf inherits Caption and Width from the root and Height 20 from the middle, and sets Width
// 30 itself. After the edit its Width equals the inherited 10 and its Height is 25, so Height is
// the one property left in its stored text.
TEST_P(InstancesDlgTest, EditingStoresOnlyWhatDiffersFromTheChain) {
  const int root = insert(0, QStringLiteral("ريشه"), defText("  Caption = 'root'\r\n  Width = 10\r\n"));
  const int mid = insert(root, QStringLiteral("مياني"), defText("  Height = 20\r\n"));
  const int leaf = insert(mid, QStringLiteral("برگ"), defText("  Width = 30\r\n"), 0, 3);
  openEditor();
  select(leaf);
  QStringList seen;
  tdlg->Editor = [&](QString& name, int& userData, TTestInsDef* instance, TTestInsDef* ancestor) {
    // The ancestor holds the chain's state, the instance the whole.
    seen << QStringLiteral("%1 %2 %3 / %4 %5 %6")
                .arg(ancestor->Caption)
                .arg(ancestor->Width)
                .arg(ancestor->Height)
                .arg(instance->Caption)
                .arg(instance->Width)
                .arg(instance->Height);
    instance->Height = 25;
    instance->Width = 10;  // back to what the chain gives
    name = QStringLiteral("برگ نو");
    userData = 8;
    return true;
  };
  tdlg->btn_ModifyClick(nullptr);
  EXPECT_EQ(seen, QStringList{QStringLiteral("root 10 20 / root 30 20")});
  TInsNode* n = node(leaf);
  EXPECT_EQ(n->InsName, QStringLiteral("برگ نو"));
  EXPECT_EQ(n->InsUserData, 8);
  const QString text = storedText(leaf);
  EXPECT_TRUE(text.contains(QStringLiteral("Height = 25"))) << text.toStdString();
  // Width 10 is what the chain already gives. Written out here it would stay 10 even if the root's
  // value changed later.
  EXPECT_FALSE(text.contains(QStringLiteral("Width"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Caption"))) << text.toStdString();
  expectTreeIsTable();
  // Loading applies the chain from the root down: the stored state comes back.
  auto* def = Create<TTestInsDef>(nullptr);
  def->LoadInstance(leaf);
  EXPECT_EQ(def->Caption, "root");
  EXPECT_EQ(def->Width, 10);
  EXPECT_EQ(def->Height, 25);
  EXPECT_EQ(def->InstanceName, QStringLiteral("برگ نو"));
  // The object was created without an owner, so it is freed by hand.
  def->Free();

  // Cancelled: nothing stored. A stored text outside the class filter
  // stops the edit before the dialog.
  tdlg->Editor = [&](QString& name, int&, TTestInsDef*, TTestInsDef*) {
    name = QStringLiteral("x");
    return false;
  };
  // The editor wrote "x" into the name before it returned false; neither the node nor the row may
  // take it over.
  tdlg->btn_ModifyClick(nullptr);
  EXPECT_EQ(storedText(leaf), text);
  EXPECT_EQ(n->InsName, QStringLiteral("برگ نو"));
  conn->execute(QStringLiteral("update _orva_Instances set ins_Dfm = ? where ins_Key = ?"),
                {DbValue(QStringLiteral("object B: TButton\r\nend\r\n")), DbValue(mid)});
  tdlg->Editor = [&](QString&, int&, TTestInsDef*, TTestInsDef*) {
    ADD_FAILURE() << "edited";
    return true;
  };
  // The bad text is in the middle definition while the leaf's own is sound. The edit still stops,
  // because the chain above the leaf has to be read to build the ancestor.
  EXPECT_THROW(tdlg->btn_ModifyClick(nullptr), EInstanceText);
  EXPECT_EQ(storedText(leaf), text);
}

// Moving exchanges two ins_Order values. From 10, 20, 30, moving b up gives b 10 and a 20; moving
// a down then exchanges it with c, which gives c 20 and a 30.
TEST_P(InstancesDlgTest, MovingUpAndDownExchangesTheTwoOrdersInOneRequest) {
  const int a = insert(0, QStringLiteral("الف")), b = insert(0, QStringLiteral("ب")), c = insert(0, QStringLiteral("ج"));
  insert(b, QStringLiteral("ب۱"));
  setOrder(a, 10);
  setOrder(b, 20);
  setOrder(c, 30);
  openEditor();
  // The node is opened first so that the test can see its expanded state and the selection survive
  // the move.
  node(b)->Expand(false);
  select(b);
  // One handler serves both directions, and the button passed as sender says which is meant.
  tdlg->btn_MoveClick(tdlg->btn_MoveUp);
  EXPECT_EQ(shape(tdlg->FirstNode()), QStringLiteral("ب(ب۱) الف ج"));
  EXPECT_EQ(node(b)->InsOrder, 10);  // exchanged, not renumbered
  EXPECT_EQ(node(a)->InsOrder, 20);
  EXPECT_TRUE(node(b)->Expanded());
  EXPECT_EQ(tdlg->SelectedNode(), node(b));
  EXPECT_FALSE(tdlg->btn_MoveUp->Enabled());  // the first sibling
  expectTreeIsTable();
  select(a);
  tdlg->btn_MoveClick(tdlg->btn_MoveDown);
  EXPECT_EQ(shape(tdlg->FirstNode()), QStringLiteral("ب(ب۱) ج الف"));
  EXPECT_FALSE(tdlg->btn_MoveDown->Enabled());  // the last sibling
  expectTreeIsTable();

  // The other one deleted meanwhile: refused, and neither order changes.
  conn->execute(QStringLiteral("delete from _orva_Instances where ins_Key = ?"), {DbValue(c)});
  select(a);
  // The tree still shows c above a, so the request names a row that is gone. Both orders belong to
  // one request, so a keeps its 30 in the table and in the node.
  EXPECT_THROW(tdlg->btn_MoveClick(tdlg->btn_MoveUp), Exception);
  EXPECT_EQ(conn->scalar(QStringLiteral("select ins_Order from _orva_Instances where ins_Key = ?"), {DbValue(a)}).toInt(), 30);
  EXPECT_EQ(node(a)->InsOrder, 30);
  EXPECT_EQ(shape(tdlg->FirstNode()), QStringLiteral("ب(ب۱) ج الف"));
}

TEST_P(InstancesDlgTest, ADropIsTakenOutsideTheDraggedSubtreeAndAfterYes) {
  const int a = insert(0, QStringLiteral("الف"));
  const int a1 = insert(a, QStringLiteral("الف۱"));
  const int a11 = insert(a1, QStringLiteral("الف۱۱"));
  const int b = insert(0, QStringLiteral("ب"));
  const int base = insert(0, QStringLiteral("پايه"), {}, 70);
  openEditor();
  // Nodes inside closed branches have no place on screen, and the points below are taken from the
  // nodes' rectangles.
  tdlg->TheTreeView->FullExpand();
  TTreeView* tv = tdlg->TheTreeView;
  auto at = [&](int key) {
    // visualItemRect answers in coordinates of the viewport, while the drag handlers take those of
    // the tree view itself, hence the mapping.
    const QRect r = tv->visualItemRect(node(key));
    return tv->viewport()->mapTo(tv, r.center());
  };
  // Below the last node: empty space, near the left edge or not.
  const int emptyY = tv->viewport()->mapTo(tv, QPoint(0, tv->viewport()->height() - 4)).y();
  // Empty space counts as the top level only near the left edge. One point lies 2 pixels inside
  // the margin and the other 40 pixels beyond it.
  const QPoint nearEdge(InsTopLevelDropMargin - 2, emptyY), farFromEdge(InsTopLevelDropMargin + 40, emptyY);

  // A base definition is never dragged.
  select(base);
  TDragObject* obj = nullptr;
  tdlg->TheTreeViewStartDrag(tv, obj);
  EXPECT_EQ(tdlg->DragNode, nullptr);
  // Starts as true, so that a handler which leaves the value untouched fails the check.
  bool accept = true;
  tdlg->TheTreeViewDragOver(tv, tv, at(b).x(), at(b).y(), dsDragMove, accept);
  EXPECT_FALSE(accept);

  struct Case {
    const char* what;
    int dragged;
    QPoint point;
    bool accepted;
  } cases[] = {
      {"onto itself", a1, at(a1), false},
      {"onto its parent", a1, at(a), false},
      {"into its subtree", a, at(a11), false},
      {"a top-level one to the top level", b, nearEdge, false},
      {"empty space far from the edge", a1, farFromEdge, false},
      {"onto another node", a1, at(b), true},
      {"empty space near the edge", a1, nearEdge, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    select(c.dragged);
    tdlg->TheTreeViewStartDrag(tv, obj);
    EXPECT_EQ(tdlg->DragNode, node(c.dragged));
    // Starts as the opposite of the expected answer, so the handler has to set it in each row.
    accept = !c.accepted;
    tdlg->TheTreeViewDragOver(tv, tv, c.point.x(), c.point.y(), dsDragMove, accept);
    EXPECT_EQ(accept, c.accepted);
    tdlg->TheTreeViewEndDrag(tv, nullptr, 0, 0);
    EXPECT_EQ(tdlg->DragNode, nullptr);
  }

  // Dropped on another parent, then on the top level: asked, moved, last child.
  struct Drop {
    QPoint point;
    int answer;
    // The names that the question must show. The top level has no name, so newParent is empty in
    // the last row.
    QString oldParent, newParent, shape;
  } drops[] = {
      {at(b), mrNo, QStringLiteral("الف"), QStringLiteral("ب"), QStringLiteral("الف(الف۱(الف۱۱)) ب پايه")},
      {at(b), mrYes, QStringLiteral("الف"), QStringLiteral("ب"), QStringLiteral("الف ب(الف۱(الف۱۱)) پايه")},
      // Among its new siblings where its order puts it.
      {nearEdge, mrYes, QStringLiteral("ب"), QString(), QStringLiteral("الف الف۱(الف۱۱) ب پايه")},
  };
  // The drops run on one tree and build on each other. The point for b was measured before any
  // move and still fits the second drop, because No left the tree as it was.
  for (const Drop& d : drops) {
    select(a1);
    tdlg->TheTreeViewStartDrag(tv, obj);
    QStringList texts;
    ModalScript script;
    script.Then(reply(texts, d.answer));
    tdlg->TheTreeViewDragDrop(tv, tv, d.point.x(), d.point.y());
    tdlg->TheTreeViewEndDrag(tv, tv, 0, 0);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(texts, QStringList{Format(QString::fromUtf8(SInsMoveConfirm), {Kind, d.oldParent, d.newParent, Kind,
                                                                             QStringLiteral("الف۱")})});
    EXPECT_EQ(shape(tdlg->FirstNode()), d.shape);
    expectTreeIsTable();
  }
  // The top level is stored as a null parent and not as 0, though the node says 0.
  EXPECT_TRUE(conn->scalar(QStringLiteral("select ins_ParentKey from _orva_Instances where ins_Key = ?"), {DbValue(a1)}).isNull());
}

TEST_P(InstancesDlgTest, SavedFilesCarryTheInstanceAsTheTableSays) {
  // The characters <, & and > in the name check that it is escaped when written and comes back
  // unchanged when the file is parsed.
  const int base = insert(0, QStringLiteral("پايه <&>"), defText("  Width = 1\r\n"), 60, 2);
  const int own = insert(base, QStringLiteral("خودي"), {}, 0, 0);
  const int under = insert(own, QStringLiteral("زير"), defText("  Height = 2\r\n"), 61);
  openEditor();
  struct Case {
    const char* what;
    int key;
    // Compared in order. An attribute is written only when it has a value: the second row has no
    // NId or UData of its own, and its parent's maker identifier gives PNId. The third row's
    // parent has none, so only PName stands there.
    QStringList attrs;
    bool hasText;
  } cases[] = {
      {"a top-level base one", base, {"Class", "NId", "UData", "Name", "IsRoot"}, true},
      {"under a base one, without text", own, {"PNId", "PName", "Class", "Name"}, false},
      {"under a user's one", under, {"PName", "Class", "NId", "Name"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    select(c.key);
    tdlg->NextFile = file(QStringLiteral("saved"));
    tdlg->btn_SaveXMLClick(nullptr);
    QFile f(tdlg->NextFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The declaration is checked on the raw bytes, because the parsed document would no longer
    // show how the file began.
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    TDOMDocument doc;
    ASSERT_TRUE(doc.loadXML(QString::fromUtf8(bytes)));
    const TDOMNode root = doc.documentElement();
    EXPECT_EQ(root.nodeName(), "_VQXML");
    QStringList rootAttrs;
    for (const TDOMNode& at : root.attributes())
      rootAttrs << at.nodeName();
    EXPECT_EQ(rootAttrs, (QStringList{"AppId", "Ver", "Srv", "DBN", "CN", "CrtTime", "Desc"}));
    EXPECT_EQ(GetXMLAttrStr(root, QStringLiteral("Desc")),
              Format(QString::fromUtf8(SInsFileDesc), {Kind, node(c.key)->InsName}));
    const TDOMNode ins = root.selectSingleNode(QStringLiteral("_Ins"));
    QStringList attrs;
    for (const TDOMNode& at : ins.attributes())
      attrs << at.nodeName();
    EXPECT_EQ(attrs, c.attrs);
    EXPECT_EQ(GetXMLAttrStr(ins, QStringLiteral("Name")), node(c.key)->InsName);
    EXPECT_EQ(GetXMLAttrStr(ins, QStringLiteral("Class")), Cls);
    EXPECT_EQ(!ins.selectSingleNode(QStringLiteral("_Dfm")).isNull(), c.hasText);
    // Without a _Dfm element the text read is empty, which equals what storedText gives for a row
    // without a text.
    EXPECT_EQ(GetXMLNodeText(ins, QStringLiteral("_Dfm")), storedText(c.key));
  }
  // Cancelled: no file.
  QFile::remove(file(QStringLiteral("saved")));
  // An empty name means that the file dialog was cancelled. The earlier file was removed first, so
  // its presence below would prove a write.
  tdlg->NextFile.clear();
  tdlg->btn_SaveXMLClick(nullptr);
  EXPECT_FALSE(QFile::exists(file(QStringLiteral("saved"))));
}

// Files written here are brought back after the table was emptied and the
// base definitions stored again under new keys, as in another database:
// parents are found by maker identifier, or chosen; an existing base
// definition is replaced.
TEST_P(InstancesDlgTest, DefinitionsComeBackAsNewOrReplacingByMakerIdentifier) {
  // The maker identifiers 80 and 81 are the only link between the files and the rows stored again
  // later; keys and names both differ there.
  const int base = insert(0, QStringLiteral("پايه"), {}, 80);
  const int fromBase = insert(base, QStringLiteral("از پايه"), defText("  Width = 7\r\n"), 0, 4);
  const int fromOwn = insert(fromBase, QStringLiteral("از خودي"));
  const int baseChild = insert(base, QStringLiteral("پايه فرزند"), defText("  Height = 9\r\n"), 81);
  openEditor();
  for (auto [key, name] : {std::pair{fromBase, "fromBase"}, {fromOwn, "fromOwn"}, {baseChild, "baseChild"}, {base, "base"}}) {
    select(key);
    tdlg->NextFile = file(QString::fromLatin1(name));
    tdlg->btn_SaveXMLClick(nullptr);
  }
  // The files were written from the old rows. From here on they meet a table in which the same
  // identifiers belong to other keys.
  clearTable();
  // The same maker identifier under another name, so finding this parent proves that the
  // identifier is matched and not the name.
  const int newBase = insert(0, QStringLiteral("پايه ديگر"), {}, 80);
  const int newBaseChild = insert(newBase, QStringLiteral("قديمي"), {}, 81);
  const int other = insert(0, QStringLiteral("ديگر"));
  // The new rows were inserted past the dialog, so it is opened again to list them. This also
  // starts RightChecks from 0.
  openEditor();

  // As new under the parent of its maker identifier, asked first.
  QStringList texts;
  {
    ModalScript script;
    script.Then(reply(texts, mrYes));
    tdlg->NextFile = file(QStringLiteral("fromBase"));
    tdlg->btn_LoadXMLClick(nullptr);
    EXPECT_TRUE(script.Done());
  }
  EXPECT_EQ(texts, QStringList{Format(QString::fromUtf8(SInsImportConfirm), {Kind, QStringLiteral("از پايه")})});
  TInsNode* added = tdlg->SelectedNode();
  ASSERT_NE(added, nullptr);
  // The file names its parent by identifier 80, which now belongs to newBase, so no choice of a
  // parent was asked for.
  EXPECT_EQ(added->InsParentKey, newBase);
  EXPECT_EQ(added->InsUserData, 4);
  EXPECT_EQ(storedText(added->InsKey), defText("  Width = 7\r\n"));
  expectTreeIsTable();

  // Its parent a user's own: the user chooses one.
  {
    ModalScript script;
    texts.clear();
    // The steps answer the dialogs in the order they appear: first the question whether to bring
    // the file in, then the choice of a parent.
    script.Then(reply(texts, mrYes)).Then([&](QWidget* w) {
      auto* d = dynamic_cast<TSelectParentInsDlg*>(w);
      // A failed ASSERT leaves only this lambda, not the test. The checks after the load report
      // the rest.
      ASSERT_NE(d, nullptr);
      texts << d->lbl_ParentName->Caption();
      d->TheTreeView->SetSelected(d->FindNodeByKey(other));
      d->SetModalResult(mrOk);
    });
    tdlg->NextFile = file(QStringLiteral("fromOwn"));
    tdlg->btn_LoadXMLClick(nullptr);
    EXPECT_TRUE(script.Done());
  }
  // value(1) gives an empty string when there was no second dialog, so its absence is a failed
  // comparison and not an access past the end of the list.
  EXPECT_EQ(texts.value(1), Format(QString::fromUtf8(SSelParentParentName), {Kind, QStringLiteral("از پايه")}));
  EXPECT_EQ(tdlg->SelectedNode()->InsParentKey, other);
  expectTreeIsTable();

  // An existing base definition is replaced after the warning; No changes nothing.
  for (int answer : {mrNo, mrYes}) {
    ModalScript script;
    texts.clear();
    script.Then(reply(texts, answer));
    tdlg->NextFile = file(QStringLiteral("baseChild"));
    const int before = count();
    tdlg->btn_LoadXMLClick(nullptr);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(texts, QStringList{Format(QString::fromUtf8(SInsReplaceConfirm), {Kind, QStringLiteral("پايه فرزند")})});
    // The count stays the same even after Yes: the existing row is overwritten under its own key
    // instead of a second one being added.
    EXPECT_EQ(count(), before);
    EXPECT_EQ(node(newBaseChild)->InsName, answer == mrYes ? QStringLiteral("پايه فرزند") : QStringLiteral("قديمي"));
    EXPECT_EQ(storedText(newBaseChild), answer == mrYes ? defText("  Height = 9\r\n") : QString());
  }
  // A top-level base definition replaces the one of its identifier.
  {
    ModalScript script;
    script.Then(reply(texts, mrYes));
    tdlg->NextFile = file(QStringLiteral("base"));
    tdlg->btn_LoadXMLClick(nullptr);
  }
  EXPECT_EQ(node(newBase)->InsName, QStringLiteral("پايه"));
  EXPECT_EQ(node(newBase)->Text(), QStringLiteral("پايه - [80]"));
  expectTreeIsTable();
  // The five loads into this dialog were fromBase, fromOwn, baseChild twice and base. The answer
  // No still counts, as the right is checked before the question.
  EXPECT_EQ(tdlg->RightChecks, 5);
}

TEST_P(InstancesDlgTest, RefusedFilesChangeNothing) {
  const int base = insert(0, QStringLiteral("پايه"), {}, 90);
  insert(base, QStringLiteral("فرزند"));
  conn->execute(QStringLiteral("insert into _orva_Classes (cls_Name) values ('TOtherDef')"));
  // Identifier 91 is in use by another class, so a file of this class that carries it has to be
  // refused.
  insert(0, QStringLiteral("ديگر"), {}, 91, 0, QStringLiteral("TOtherDef"));
  openEditor();
  const QString appId = QString::number(app->AppId);
  // The arguments are filled in by one call, so a percent sign inside an inserted text is not
  // taken for a further placeholder.
  auto fileText = [&](const QString& rootAttrs, const QString& ins) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<_VQXML AppId=\"%1\" %2>%3</_VQXML>")
        .arg(appId, rootAttrs, ins);
  };
  // The form text is escaped so that it travels as the content of _Dfm. Thus "<b/>" arrives as
  // text that is no form description, and not as a child element.
  auto insText = [](const QString& attrs, const QString& dfm = {}) {
    return QStringLiteral("<_Ins Class=\"TTestInsDef\" %1>%2</_Ins>").arg(attrs, dfm.isEmpty() ? QString() : "<_Dfm>" + dfm.toHtmlEscaped() + "</_Dfm>");
  };
  const QString bad = QString::fromUtf8(SInsBadXMLFile);
  struct Case {
    const char* what;
    QString text;
    QString error;
  } cases[] = {
      {"not XML", QStringLiteral("not xml at all"), bad},
      {"another root", QStringLiteral("<Other AppId=\"%1\"><_Ins Class=\"TTestInsDef\" Name=\"x\"/></Other>").arg(appId), bad},
      {"without _Ins", fileText({}, QStringLiteral("<Other/>")), bad},
      {"another application", QStringLiteral("<_VQXML AppId=\"%1\">%2</_VQXML>").arg(app->AppId + 1).arg(insText("Name=\"x\" IsRoot=\"1\"")),
       QString::fromUtf8(SInsOtherAppFile)},
      {"another class", fileText({}, QStringLiteral("<_Ins Class=\"TOtherDef\" Name=\"x\" IsRoot=\"1\"/>")),
       Format(QString::fromUtf8(SInsOtherClassFile), {Kind})},
      {"no name", fileText({}, insText("IsRoot=\"1\"")), Format(QString::fromUtf8(SInsNoNameInFile), {Kind})},
      {"a text of another class", fileText({}, insText("Name=\"x\" IsRoot=\"1\"", "object B: TButton\r\nend\r\n")), bad},
      {"a text that creates an object",
       fileText({}, insText("Name=\"x\" IsRoot=\"1\"", defText("  object B: TButton\r\n  end\r\n"))), bad},
      {"a text that is no form description", fileText({}, insText("Name=\"x\" IsRoot=\"1\"", "<b/>")), bad},
      {"a maker identifier of another kind", fileText({}, insText("NId=\"91\" Name=\"x\" IsRoot=\"1\"")),
       Format(QString::fromUtf8(SInsOrvaIdOfOtherKind), {91, Kind})},
      {"a parent not found", fileText({}, insText("PNId=\"95\" PName=\"گمشده\" Name=\"x\"")),
       Format(QString::fromUtf8(SInsParentNotFound), {Kind, QStringLiteral("گمشده")})},
      {"a base one under no base one", fileText({}, insText("NId=\"90\" Name=\"x\"")), QString::fromUtf8(SInsParentWithoutOrvaId)},
  };
  // Taken once, before the loop: each refused file must leave the table as it was at the start,
  // not merely as the previous row left it.
  const QString before = tableShape();
  const int rows = count();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tdlg->NextFile = file(QStringLiteral("refused"));
    QFile f(tdlg->NextFile);
    // One file name serves all the rows. Truncating keeps the end of a longer earlier text from
    // remaining behind a shorter one.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.text.toUtf8());
    f.close();
    ModalScript script;  // no question is asked
    try {
      tdlg->btn_LoadXMLClick(nullptr);
      ADD_FAILURE() << "brought in";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, c.error);
    }
    // The row count covers rows of both classes, while tableShape sees only those of the class
    // under test, so the two checks complement each other.
    EXPECT_EQ(count(), rows);
    EXPECT_EQ(tableShape(), before);
  }
  // A base definition the server has but this tree does not list.
  const int hidden = insert(0, QStringLiteral("نهان"), {}, 92);
  tdlg->NextFile = file(QStringLiteral("refused"));
  QFile f(tdlg->NextFile);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(fileText({}, insText("NId=\"92\" Name=\"x\" IsRoot=\"1\"")).toUtf8());
  f.close();
  try {
    // The row was stored after the dialog had read its tree. The server knows identifier 92, but
    // there is no node here to replace.
    tdlg->btn_LoadXMLClick(nullptr);
    ADD_FAILURE() << "brought in";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, Format(QString::fromUtf8(SInsNotInList), {Kind}));
  }
  EXPECT_EQ(storedText(hidden), QString());
  // Without the right nothing is read at all.
  tdlg->ModifyRight = false;
  // The file named here is still the refused one. EAbort instead of its message shows that the
  // right is checked before the file is looked at.
  EXPECT_THROW(tdlg->btn_LoadXMLClick(nullptr), EAbort);
}

TEST_P(InstancesDlgTest, AnInstanceWithoutTextTravelsWithoutDfm) {
  const int bare = insert(0, QStringLiteral("خالي"), {}, 0, 0);
  openEditor();
  select(bare);
  tdlg->NextFile = file(QStringLiteral("bare"));
  tdlg->btn_SaveXMLClick(nullptr);
  clearTable();
  // The table was emptied past the dialog, so the tree is read again. The file then comes in as a
  // new top-level definition.
  tdlg->LoadTree();
  ModalScript script;
  QStringList texts;
  script.Then(reply(texts, mrYes));
  tdlg->btn_LoadXMLClick(nullptr);
  ASSERT_EQ(count(), 1);
  const int key = conn->scalar(QStringLiteral("select ins_Key from _orva_Instances")).toInt();
  // The missing _Dfm must come back as no text, and not as the description of an empty object.
  EXPECT_EQ(storedText(key), QString());
  EXPECT_EQ(node(key)->InsName, QStringLiteral("خالي"));
  expectTreeIsTable();
}

TEST_P(InstancesDlgTest, SelectModeChoosesOnlyTheClassesOwnNodes) {
  const int a = insert(0, QStringLiteral("الف"));
  const int b = insert(a, QStringLiteral("ب"));
  struct Case {
    const char* what;
    // The key given to the opener. Its node must be selected when the dialog appears, and the key
    // must keep this value if nothing is chosen.
    int start;
    std::function<void(TTestInsTreeDlg*)> act;
    bool chosen;
    int expected;
  } cases[] = {
      {"the select button", b, [](TTestInsTreeDlg* d) { d->btn_Select->Click(); }, true, b},
      {"a double click", a, [](TTestInsTreeDlg* d) { d->TheTreeViewDblClick(d->TheTreeView); }, true, a},
      {"Enter in the tree",
       a,
       [](TTestInsTreeDlg* d) {
         // 13 is the virtual key code of Enter; the handler sets it to 0 once it has used the key.
         quint16 key = 13;
         d->TheTreeViewKeyDown(d->TheTreeView, key, 0);
         EXPECT_EQ(key, 0);
       },
       true, a},
      {"a root of another class",
       a,
       [](TTestInsTreeDlg* d) {
         d->TheTreeView->SetSelected(d->AddInsNode(nullptr, 99999, true, QStringLiteral("ريشه"), 0, 0, 0, 1));
         EXPECT_FALSE(d->btn_Select->Enabled());
         // The handler is called directly, since the disabled button would not pass a click on. It
         // has to refuse by itself, so ModalResult stays mrNone.
         d->btn_SelectClick(nullptr);
         EXPECT_EQ(d->ModalResult(), mrNone);
         // Nothing was chosen and the dialog is still open, so the test closes it to end the modal
         // loop.
         d->SetModalResult(mrCancel);
       },
       false, a},
      {"exit", a, [](TTestInsTreeDlg* d) { d->btn_Exit->Click(); }, false, a},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ModalScript script;
    QString caption;
    // SelectInstanceByTree returns only when the dialog has closed, so what concerns the open
    // dialog is checked inside this step.
    script.Then([&](QWidget* w) {
      auto* d = dynamic_cast<TTestInsTreeDlg*>(w);
      ASSERT_NE(d, nullptr);
      caption = d->Caption();
      EXPECT_TRUE(d->btn_Select->Visible());
      EXPECT_EQ(d->SelectedNode(), d->FindNodeByKey(c.start));
      EXPECT_EQ(d->SetUps, 1);
      c.act(d);
    });
    int key = c.start;
    // key goes in as the start node and comes out as the choice.
    EXPECT_EQ(SelectInstanceByTree(TTestInsTreeDlg::StaticClassInfo(), Cls, Kind, key, QStringLiteral("انتخاب")), c.chosen);
    EXPECT_EQ(key, c.expected);
    EXPECT_EQ(caption, QStringLiteral("انتخاب"));
    EXPECT_TRUE(script.Done());
  }
}

TEST_P(InstancesDlgTest, TheOpenerKeepsOneDialogPerClassAndExitShowsTheTextWithCtrl) {
  const int a = insert(0, QStringLiteral("الف"), defText("  Width = 3\r\n"));
  const int b = insert(a, QStringLiteral("ب"));
  TInstancesTreeDlg* first = ShowInstancesTreeDlg(TTestInsTreeDlg::StaticClassInfo(), Cls, Kind, b);
  // A QPointer becomes null when its object is deleted, which lets the test ask later whether the
  // dialog still exists without touching freed memory.
  QPointer<QWidget> alive(first);
  EXPECT_TRUE(first->Visible());
  EXPECT_EQ(first->SelectedNode(), first->FindNodeByKey(b));
  EXPECT_FALSE(first->SelectMode);
  EXPECT_EQ(static_cast<TTestInsTreeDlg*>(first)->SetUps, 1);
  // A second call for the same class returns the open dialog and only moves its selection to the
  // new key.
  EXPECT_EQ(ShowInstancesTreeDlg(TTestInsTreeDlg::StaticClassInfo(), Cls, Kind, a), first);
  EXPECT_EQ(first->SelectedNode(), first->FindNodeByKey(a));

  // Ctrl on exit: the text in its own window, the dialog stays.
  auto* d = static_cast<TTestInsTreeDlg*>(first);
  d->Ctrl = true;
  d->btn_ExitClick(nullptr);
  TDfmViewForm* view = nullptr;
  // The exit handler returns nothing, so the text window is looked up among the open forms.
  for (TCustomForm* f : Screen::Forms())
    if (auto* v = dynamic_cast<TDfmViewForm*>(f))
      view = v;
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Caption(), "Dfm Form");
  // The text shown is that of a, the node selected by the second call above; b has none.
  EXPECT_EQ(view->mem_DFM->GetText(), defText("  Width = 3\r\n"));
  QPointer<QWidget> viewAlive(view);
  view->Close();
  // The window is gone only after the waiting events have run, so the pointer is checked after
  // them and not right after Close.
  QApplication::processEvents();
  EXPECT_TRUE(viewAlive.isNull());
  EXPECT_TRUE(first->Visible());
  // Without Ctrl the dialog closes and frees itself; the next call opens anew.
  d->Ctrl = false;
  d->btn_ExitClick(nullptr);
  QApplication::processEvents();
  EXPECT_TRUE(alive.isNull());
  TInstancesTreeDlg* second = ShowInstancesTreeDlg(TTestInsTreeDlg::StaticClassInfo(), Cls, Kind, 0);
  EXPECT_NE(second, nullptr);
  // This dialog has no owner in the fixture that would free it, so the test does it.
  second->Free();
}

VIVUR_CLTAPP_ROADS(InstancesDlgTest);

namespace {

// The transaction tags' tree, as the accounting module's dialog sets it
// up: its own object, guarded by facility 1240.
class TTagsTreeDlg : public TInstancesTreeDlg {
 public:
  explicit TTagsTreeDlg(TComponent* owner) : TInstancesTreeDlg(owner) {}
  std::function<bool(TATTagsDef* instance)> Editor;
  TComponent* CreateInstanceObject() override { return Create<TATTagsDef>(nullptr); }
  // Tags are edited only in the object. The name, the user data and the ancestor are left unnamed
  // because they are not used here.
  bool EditInstance(QString&, int&, TComponent* instance, TComponent*) override {
    return Editor && Editor(static_cast<TATTagsDef*>(instance));
  }
  // This is the client's own check, against the rights that came with the login. The server judges
  // the facility again for each request, and the end of the test relies on the two being separate.
  void CheckModifyRight() override { OrvaCltApp()->RequireRight(TagsFacility); }
  bool HasModifyRight() override { return OrvaCltApp()->HasRight(TagsFacility); }
  static constexpr int TagsFacility = 1240;
};

}  // namespace

// A real stored class on the accounting server, whose requests judge the
// class's facility.
class TagsDlgTest : public InstancesDlgTest {
 protected:
  std::unique_ptr<TOrvaVQSrvDM> newModule() override {
    return std::make_unique<TVivURSrvDM>(db->server(), db->name(), *sessions);
  }
  void SetUp() override {
    InstancesDlgTest::SetUp();
    // A skip or a failed ASSERT in the base SetUp leaves only that function. Without this test the
    // lines below would use a connection and an application that may not exist.
    if (IsSkipped() || HasFatalFailure())
      return;
    cls = QStringLiteral("TATTagsDef");
    setGrants(-1);
    // The rights the client holds come with the login.
    app->LogoutCurrent();
    app->LoginToServer(db->name());
    ASSERT_TRUE(app->IsLoggedIn());
  }
  void TearDown() override {
    // Freed before the base class takes down its part. tdlg stays null in this fixture, so the
    // base class has no dialog of its own to free.
    if (tags)
      tags->Free();
    InstancesDlgTest::TearDown();
  }
  // Every facility, but `withdrawn` (-1: none), for every user.
  void setGrants(int withdrawn) {
    // A fresh record serves only to build the set: it is filled, the withdrawn facility is taken
    // out, and the result is stored as hexadecimal text.
    TUserInf all;
    all.GrantSet.Fill();
    if (withdrawn >= 0)
      all.GrantSet.Exclude(withdrawn);
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(all.GrantSet.ToHex())});
    // The version goes up with the change of the rows, so that a reader holding earlier user
    // records can tell that they are out of date.
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  }
  void openTags() {
    tags = Create<TTagsTreeDlg>(nullptr);
    tags->SetCaption(QStringLiteral("برچسب هاي سند"));
    tags->SetBounds(0, 0, 360, 420);
    tags->SetUp(cls, QStringLiteral("برچسب"), false);
    tags->Show();
    QApplication::processEvents();
    cur = tags;
  }
  TTagsTreeDlg* tags = nullptr;
};

TEST_P(TagsDlgTest, ATagsTreeIsEditedStepByStepAndTheServerJudgesTheFacility) {
  // Builds a stored text from descriptions. GetTag counts from 1, so the first description goes to
  // tag 1. Without an ancestor the text holds the full state.
  auto textOf = [](std::initializer_list<const char*> descs) {
    auto* def = Create<TATTagsDef>(nullptr);
    int n = 0;
    for (const char* d : descs)
      def->TransTags()->GetTag(++n)->Desc = QString::fromUtf8(d);
    const QString text = ComponentToDfmText(def, nullptr);
    def->Free();
    return text;
  };
  const int root = app->InsertInstance(0, QStringLiteral("همه"), cls, textOf({"پروژه"}), 0, 0);
  const int mid = app->InsertInstance(root, QStringLiteral("شعبه ها"), cls, textOf({"پروژه", "شعبه"}), 0, 0);
  // The leaf gets no text of its own, so the tags the editor sees for it can come only from the
  // two definitions above.
  const int leaf = app->InsertInstance(mid, QStringLiteral("تهران"), cls, QString(), 0, 0);
  openTags();
  tags->TheTreeView->FullExpand();
  select(leaf);
  SaveScreenshot(tags, shotPath(QStringLiteral("InstancesTreeDlg")));
  EXPECT_EQ(shape(tags->FirstNode()), QStringLiteral("همه(شعبه ها(تهران))"));
  expectTreeIsTable();

  // Edit: the whole chain is loaded root first; only the difference is stored.
  QStringList seen;
  tags->Editor = [&](TATTagsDef* def) {
    // Items counts from 0 while GetTag counts from 1, so the tag set below as number 3 is item 2.
    for (int i = 0; i < def->TransTags()->Count(); ++i)
      if (!def->TransTags()->Items(i)->Desc.isEmpty())
        seen << def->TransTags()->Items(i)->Desc;
    def->TransTags()->GetTag(3)->Desc = QStringLiteral("شهر");
    return true;
  };
  tags->btn_ModifyClick(nullptr);
  EXPECT_EQ(seen, (QStringList{QStringLiteral("پروژه"), QStringLiteral("شعبه")}));
  auto* loaded = Create<TATTagsDef>(nullptr);
  // Only the leaf's own text is read, without its chain, and tag 2 is still there. A tag list that
  // differs from the inherited one is therefore stored complete and not tag by tag.
  ReadInstanceText(storedText(leaf), loaded, QStringLiteral("refused"));
  EXPECT_EQ(loaded->TransTags()->GetTag(2)->Desc, QStringLiteral("شعبه"));
  EXPECT_EQ(loaded->TransTags()->GetTag(3)->Desc, QStringLiteral("شهر"));
  loaded->Free();
  expectTreeIsTable();

  // Add, add a child, rename, copy, move, drag, delete: the tree stays the table.
  select(mid);
  tags->btn_Add->Click();
  TypeTreeLabel(tags->TheTreeView, QStringLiteral("مشتريان"));
  // Keys are kept instead of nodes, since the steps below move and delete nodes.
  const int added = tags->SelectedNode()->InsKey;
  tags->btn_AddChild->Click();
  TypeTreeLabel(tags->TheTreeView, QStringLiteral("عمده"));
  const int child = tags->SelectedNode()->InsKey;
  expectTreeIsTable();
  select(leaf);
  tags->btn_CopyClick(nullptr);
  TypeTreeLabel(tags->TheTreeView, QStringLiteral("اصفهان"));
  const int copy = tags->SelectedNode()->InsKey;
  EXPECT_EQ(storedText(copy), storedText(leaf));
  expectTreeIsTable();
  select(copy);
  tags->btn_MoveClick(tags->btn_MoveUp);
  // The copy was placed behind its original, so one move up exchanges the two.
  EXPECT_EQ(shape(tags->FirstNode()), QStringLiteral("همه(شعبه ها(اصفهان تهران) مشتريان(عمده))"));
  expectTreeIsTable();
  TTreeView* tv = tags->TheTreeView;
  // Measured after the move, because the points have to fit the tree as it stands when the drop is
  // made.
  const QRect r = tv->visualItemRect(node(added));
  const QPoint onAdded = tv->viewport()->mapTo(tv, r.center());
  const QPoint topLevel(InsTopLevelDropMargin - 5, tv->viewport()->mapTo(tv, QPoint(0, tv->viewport()->height() - 4)).y());
  // The first drop puts the copy under the added node, the second takes it out to the top level,
  // which the null parent below confirms.
  for (QPoint p : {onAdded, topLevel}) {
    select(copy);
    TDragObject* obj = nullptr;
    tags->TheTreeViewStartDrag(tv, obj);
    ModalScript script;
    QStringList texts;
    script.Then(reply(texts, mrYes));
    tags->TheTreeViewDragDrop(tv, tv, p.x(), p.y());
    tags->TheTreeViewEndDrag(tv, tv, 0, 0);
    EXPECT_TRUE(script.Done());
    expectTreeIsTable();
  }
  EXPECT_EQ(node(copy)->Parent(), nullptr);
  select(child);
  {
    ModalScript script;
    QStringList texts;
    script.Then(reply(texts, mrYes));
    tags->btn_DeleteClick(nullptr);
  }
  EXPECT_EQ(node(child), nullptr);
  expectTreeIsTable();

  // The facility withdrawn on the server: refused there, the tree
  // unchanged. (Through the local broker the caller is the account running
  // the tests, an administrator when that is root.)
  if (!isHttp() && getuid() == 0)
    return;
  setGrants(TTagsTreeDlg::TagsFacility);
  select(leaf);
  // The client still holds the rights from its login, so the label opens as before and the refusal
  // has to come from the server.
  tags->TheTreeView->Selected()->EditText();
  TypeTreeLabel(tags->TheTreeView, QStringLiteral("نامجاز"));
  // The list holds just this message, so none of the earlier steps had raised an error through the
  // handler. The node must also go back to its old name.
  EXPECT_EQ(Shown, QStringList{QString::fromUtf8(SAccessLevelError)});
  EXPECT_EQ(node(leaf)->InsName, QStringLiteral("تهران"));
  expectTreeIsTable();
}

VIVUR_CLTAPP_ROADS(TagsDlgTest);

// The file dialogs: their titles and filter; cancelled, nothing.
TEST(XMLFileDlg, TitlesFilterAndChoice) {
  const QString path = testkit::tempDir() + QStringLiteral("/chosen.xml");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // A small file with a root and a Desc attribute, so that the dialog has something real to
  // select.
  f.write("<?xml version=\"1.0\"?><_VQXML AppId=\"1\" Desc=\"توضيح\"/>");
  f.close();
  struct Case {
    TXMLFileDlgKind kind;
    const char* title;
    bool accept;
  } cases[] = {{TXMLFileDlgKind::Open, SXMLOpenTitle, false}, {TXMLFileDlgKind::Save, SXMLSaveTitle, false}};
  for (const Case& c : cases) {
    ModalScript script;
    QStringList seen;
    script.Then([&](QWidget* w) {
      auto* fd = dynamic_cast<QFileDialog*>(w);
      ASSERT_NE(fd, nullptr);
      seen << fd->windowTitle() << fd->nameFilters().join(QLatin1Char(';'));
      // A file is picked before the dialog is rejected. The returned name must be empty even so,
      // and not the file that was marked.
      fd->selectFile(path);
      // QFileDialog declares done as protected, while it is public in QDialog. The cast gives
      // access, and being virtual the call still runs the file dialog's own version.
      static_cast<QDialog*>(fd)->done(c.accept ? QDialog::Accepted : QDialog::Rejected);
    });
    QString name;
    EXPECT_EQ(ExecuteXMLFileDlg(name, c.kind, [](const QString&) { return QStringLiteral("desc"); }), c.accept);
    EXPECT_EQ(name, c.accept ? path : QString()) << name.toStdString();
    EXPECT_EQ(seen, (QStringList{QString::fromUtf8(c.title), QString::fromLatin1(SXMLFilter)}));
  }
}
