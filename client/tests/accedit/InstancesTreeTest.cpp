// Stored definition instances: loading with the parent chain, the class
// filter on stored texts, and the instances tree, against a server on both
// backends through the in-process broker and through HTTP.
#include "client/tests/InstancesFixture.h"
#include "client/ui/SelectParentInsDlg.h"

// Checks how stored rows become live definition objects and tree nodes. The small class defined
// here gives the stored texts three properties to set, so each test can tell which level of a
// parent chain supplied a value. The tests write rows with the fixture's insert, setParent and
// setOrder, then read them back through LoadInstance, ReadInstanceText, the tree in dlg or
// SelectParentInstance. Rows must be written before openTree or LoadTree runs, because the nodes
// show the table as it was at that moment.
VIVUR_DEFINE_CLASS(TTestInsDef, TOrvaInstance, CreatableFactory<TTestInsDef>(), [](TClassBuilder<TTestInsDef>& b) {
  b.Field("Caption", TPropKind::WideString, &TTestInsDef::Caption);
  b.Field("Width", TPropKind::Integer, &TTestInsDef::Width).Def(0);
  b.Field("Height", TPropKind::Integer, &TTestInsDef::Height).Def(0);
})

TEST_P(InstancesTest, LoadingAppliesTheChainFromTheRootDownAndTheLeafNamesTheObject) {
  // The three texts overlap on purpose. Caption is set by root and mid, so 'mid' must win; Height
  // is set by mid (20) and leaf (30), so 30 must win; Width comes from root alone and must survive
  // as 10.
  const int root = insert(0, QStringLiteral("ريشه"), defText("  Caption = 'root'\r\n  Width = 10\r\n"), 0, 5);
  const int mid = insert(root, QStringLiteral("مياني"), defText("  Caption = 'mid'\r\n  Height = 20\r\n"), 0, 6);
  const int leaf = insert(mid, QStringLiteral("برگ"), defText("  Height = 30\r\n"), 0, 7);
  // The row being loaded has no text of its own, so its properties come from its ancestors, while
  // its name and user data (8, not 5, 6 or 7) still come from the row itself.
  const int bare = insert(leaf, QStringLiteral("بي متن"), {}, 0, 8);

  auto* def = Create<TTestInsDef>(nullptr);
  def->LoadInstance(bare);
  EXPECT_EQ(def->InstanceName, "بي متن");
  EXPECT_EQ(def->UserData, 8);  // the levels above do not overwrite
  EXPECT_EQ(def->Caption, "mid");
  EXPECT_EQ(def->Width, 10);
  EXPECT_EQ(def->Height, 30);
  def->Free();

  // No row: nothing happens.
  def = Create<TTestInsDef>(nullptr);
  // leaf + 100 is a key that no insert in this test returned. The load must return without an
  // exception and leave the new object's fields empty.
  def->LoadInstance(leaf + 100);
  EXPECT_TRUE(def->InstanceName.isEmpty());
  EXPECT_TRUE(def->Caption.isEmpty());
  def->Free();
}

TEST_P(InstancesTest, AParentChainThatLoopsStopsLoadingAndStaysTopLevelInTheTree) {
  const int a = insert(0, QStringLiteral("الف"), defText("  Width = 1\r\n"));
  const int b = insert(a, QStringLiteral("ب"), defText("  Width = 2\r\n"));
  const int c = insert(b, QStringLiteral("ج"));
  // Closes the ring: a has parent b's child c, b has parent a, and c has parent b. The link can
  // only be set now, since c's key is not known when a is inserted.
  setParent(a, c);
  for (int k : {a, b, c})
    setOrder(k, k);
  auto* def = Create<TTestInsDef>(nullptr);
  // Walking up from c gives b, a and then c again. The load has to notice the repeat and throw, as
  // it would otherwise never reach a root.
  EXPECT_THROW(def->LoadInstance(c), EInstanceText);
  def->Free();

  openTree();
  // Every row is shown once; the loop is cut where it closes.
  EXPECT_EQ(dlg->TheTreeView->Items()->Count(), 3);
  TTreeNode* top = dlg->TheTreeView->Items()->GetFirstNode();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->GetNextSibling(), nullptr);
  // With the rows ordered a, b, c the link from c to b is the one dropped. So c stands at the top,
  // a hangs under c and b under a, and no row is lost or shown twice.
  EXPECT_EQ(shape(top), "ج(الف(ب))");
}

TEST_P(InstancesTest, StoredTextsOutsideTheClassFilterAreRefusedAndChangeNothing) {
  // Each text breaks one rule of the filter. The nested object case sets Width = 5 before the
  // forbidden part, so a reader that applied lines as it went would be caught by the Width check.
  // The long case holds MaxInstanceDfmLength characters in the caption alone, so the text as a
  // whole is over the limit.
  struct Case {
    const char* what;
    QString text;
  } cases[] = {
      {"another class", QStringLiteral("object X: TButton\r\n  Caption = 'x'\r\nend\r\n")},
      {"a nested object", defText("  Width = 5\r\n  object B: TButton\r\n  end\r\n")},
      {"not DFM text", QStringLiteral("<xml/>")},
      {"too long", defText("  Caption = '" + QString(MaxInstanceDfmLength, QLatin1Char('x')) + "'\r\n")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* def = Create<TTestInsDef>(nullptr);
    // 99 is a marker that none of the texts contains: if it is still there after the refusal,
    // nothing was applied.
    def->Width = 99;
    try {
      // The third argument is the message the exception must carry, which lets the caller decide
      // how the refusal is worded.
      ReadInstanceText(c.text, def, QStringLiteral("refused"));
      ADD_FAILURE() << "accepted";
    } catch (const EInstanceText& e) {
      EXPECT_EQ(e.message(), "refused");
    }
    EXPECT_EQ(def->Width, 99);
    // No child component may be left behind on the object by a half-read nested object.
    EXPECT_EQ(def->ComponentCount(), 0);
    def->Free();
  }
  // From the database: the row's name in the refusal.
  const int key = insert(0, QStringLiteral("بد"), cases[0].text);
  auto* def = Create<TTestInsDef>(nullptr);
  try {
    def->LoadInstance(key);
    ADD_FAILURE() << "loaded";
  } catch (const EInstanceText& e) {
    EXPECT_EQ(e.message(), Format(QString::fromUtf8(SInstanceTextRefused), {QStringLiteral("بد")}));
  }
  def->Free();
}

TEST_P(InstancesTest, TheTreeHangsEachRowUnderItsParentInOrder) {
  openTree();
  EXPECT_EQ(dlg->FirstNode(), nullptr);  // empty class
  dlg->Free();
  // dlg belongs to the fixture, so the freed pointer is cleared before the next openTree sets it
  // again.
  dlg = nullptr;

  const int root = insert(0, QStringLiteral("ريشه"), {}, 812);
  const int second = insert(root, QStringLiteral("دوم"));
  const int first = insert(root, QStringLiteral("اول"), {}, 0, 4);
  const int grand = insert(first, QStringLiteral("نوه"));
  // A parent of another class is not listed: its child stays top-level.
  const int other = insert(0, QStringLiteral("ديگر"), {}, 0, 0, QStringLiteral("TAccExTrImpDef"));
  const int orphan = insert(other, QStringLiteral("يتيم"));
  // The order values differ from the insertion order: first gets 2 and second gets 9, so first
  // must be listed before second although it was inserted later.
  for (auto [key, order] : {std::pair{root, 1}, {second, 9}, {first, 2}, {grand, 3}, {orphan, 4}})
    setOrder(key, order);
  openTree();

  EXPECT_EQ(shape(dlg->FirstNode()), "ريشه(اول(نوه) دوم) يتيم");
  TInsNode* r = dlg->FindNodeByKey(root);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(dlg->FirstNode(), r);
  // A node with an id shows it in brackets after the name; first, which has id 0, shows its name
  // alone below.
  EXPECT_EQ(r->Text(), "ريشه - [812]");
  EXPECT_EQ(r->ImageIndex(), InsNodeImage);
  EXPECT_EQ(r->SelectedIndex(), InsNodeImage);
  EXPECT_EQ(dlg->TheTreeView->Selected(), r);
  EXPECT_FALSE(r->Expanded());
  EXPECT_EQ(dlg->FindNodeByOrvaId(812), r);
  // Several rows here have id 0, which means they have no id, so a search for 0 must not return
  // one of them.
  EXPECT_EQ(dlg->FindNodeByOrvaId(0), nullptr);
  EXPECT_EQ(dlg->FindNodeByOrvaId(813), nullptr);
  EXPECT_EQ(dlg->FindNodeByKey(0), nullptr);
  EXPECT_EQ(dlg->FindNodeByKey(other), nullptr);
  TInsNode* f = dlg->FindNodeByKey(first);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->InsParentKey, root);
  EXPECT_EQ(f->InsUserData, 4);
  EXPECT_EQ(f->Text(), "اول");
  EXPECT_FALSE(f->InsIsRoot);
  // The node keeps the parent key stored in the row even though that parent is not in the tree and
  // the node stands at the top level.
  EXPECT_EQ(dlg->FindNodeByKey(orphan)->InsParentKey, other);

  // A removed node leaves the index with it.
  dlg->FindNodeByKey(grand)->Delete();
  EXPECT_EQ(dlg->FindNodeByKey(grand), nullptr);
  // Loading again lists what the table holds now.
  app->DeleteInstance(grand);
  dlg->LoadTree();
  EXPECT_EQ(shape(dlg->FirstNode()), "ريشه(اول دوم) يتيم");
}

TEST_P(InstancesTest, OnlyUsersOwnNodesAreModifiedFreelyAndBaseOnesAfterCtrlAltAndYes) {
  insert(0, QStringLiteral("پايه"), {}, 40);
  insert(0, QStringLiteral("كاربر"));
  openTree();
  TInsNode* base = dlg->FindNodeByOrvaId(40);
  // The user's row has id 0 and cannot be found by id, so it is reached as the sibling after the
  // base row.
  TInsNode* own = dynamic_cast<TInsNode*>(base->GetNextSibling());
  ASSERT_NE(own, nullptr);
  // A node added by hand with the root flag set stands for a class heading, which must never count
  // as modifiable.
  TInsNode* root = dlg->AddInsNode(nullptr, 9999, true, QStringLiteral("ريشه"), 0, 0, 0, 9999);
  EXPECT_EQ(root->ImageIndex(), InsRootImage);
  const QString refused = Format(QString::fromUtf8(SInsBaseDefRefused), {Kind});
  const QString confirm = Format(QString::fromUtf8(SInsBaseDefConfirm), {Kind});
  EXPECT_TRUE(refused.startsWith(QStringLiteral("اين ") + Kind));
  EXPECT_TRUE(refused.contains(Kind + QStringLiteral(" جديد")));

  struct Case {
    const char* what;
    TTreeNode* node;
    bool forEditing, ctrlAlt;
    int answer;  // the question's button, 0 for none
    bool expected;
    QString message;
  } cases[] = {
      {"no node", nullptr, false, false, 0, false, {}},
      {"a root of another class", root, false, false, 0, false, {}},
      {"a user's own, to edit", own, true, false, 0, true, {}},
      {"a base one, not to edit", base, false, false, 0, true, {}},
      {"a base one, to edit", base, true, false, 0, false, refused},
      {"a base one with Ctrl+Alt, Yes", base, true, true, mrYes, true, confirm},
      {"a base one with Ctrl+Alt, No", base, true, true, mrNo, false, confirm},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The dialog keeps the key state in a field, so the test sets it directly instead of pressing
    // keys.
    dlg->CtrlAlt = c.ctrlAlt;
    // A new script for each case keeps a dialog step left over from one case from answering the
    // next.
    ModalScript script;
    if (!c.message.isEmpty())
      script.Then([&script, answer = c.answer](QWidget* w) {
        // If another kind of window appears, an empty text is recorded and the comparison with the
        // expected message fails.
        auto* m = dynamic_cast<TMessageForm*>(w);
        script.Messages << (m ? m->Message->GetText() : QString());
        if (auto* f = dynamic_cast<TCustomForm*>(w))
          f->SetModalResult(answer ? answer : mrOk);
      });
    EXPECT_EQ(dlg->CanModifyNode(c.node, c.forEditing), c.expected);
    EXPECT_TRUE(script.Done());
    // Cases with an empty message must show no dialog at all, so the list of recorded texts has to
    // be empty.
    EXPECT_EQ(script.Messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
  }
}

TEST_P(InstancesTest, TheParentIsChosenFromTheTreeOpenedAtTheGivenOne) {
  const int first = insert(0, QStringLiteral("اول"));
  const int second = insert(first, QStringLiteral("دوم"));
  // start is the key passed in and expected the key afterwards. In the cancelled case the second
  // node is selected before cancelling, so a key written on selection rather than on OK would show
  // up as second instead of first.
  struct Case {
    const char* what;
    int start;
    bool pickSecond;
    TModalResult button;
    bool chosen;
    int expected;
  } cases[] = {
      {"OK on the node it opened at", first, false, mrOk, true, first},
      {"OK on another node", first, true, mrOk, true, second},
      {"cancelled", first, true, mrCancel, false, first},
      {"a key not listed opens at the first node", 999, false, mrOk, true, first},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ModalScript script;
    QStringList seen;
    script.Then([&](QWidget* w) {
      auto* d = dynamic_cast<TSelectParentInsDlg*>(w);
      ASSERT_NE(d, nullptr);
      seen << d->Caption() << d->lbl_Msg->Caption() << d->lbl_Name->Caption() << d->lbl_ParentName->Caption();
      EXPECT_TRUE(d->btn_OK->Enabled());
      if (c.pickSecond)
        d->TheTreeView->SetSelected(d->FindNodeByKey(second));
      d->SetModalResult(c.button);
    });
    // The key is both input and output: it chooses the node the tree opens at and receives the
    // choice, so each case works on its own copy.
    int key = c.start;
    EXPECT_EQ(SelectParentInstance(QStringLiteral("تازه"), QStringLiteral("پدر"), nullptr, key, Kind,
                                   QStringLiteral("TTestInsDef")),
              c.chosen);
    EXPECT_EQ(key, c.expected);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(seen, (QStringList{QStringLiteral("انتخاب سرگروه براي يك ") + Kind,
                                 Kind + QStringLiteral(" سرگروه (پدر) را از درخت زير انتخاب كنيد"),
                                 QStringLiteral("نام ") + Kind + QStringLiteral(": تازه"),
                                 QStringLiteral("نام ") + Kind + QStringLiteral(" سرگروه (پدر): پدر")}));
  }
  // Nothing listed: nothing to confirm.
  app->DeleteInstance(second);
  app->DeleteInstance(first);
  ModalScript script;
  script.Then([](QWidget* w) {
    auto* d = dynamic_cast<TSelectParentInsDlg*>(w);
    ASSERT_NE(d, nullptr);
    // With an empty tree there is no node to return, so OK must be disabled, and the key passed in
    // as 0 stays 0.
    EXPECT_FALSE(d->btn_OK->Enabled());
    d->SetModalResult(mrCancel);
  });
  int key = 0;
  EXPECT_FALSE(SelectParentInstance(QStringLiteral("تازه"), {}, nullptr, key, Kind, QStringLiteral("TTestInsDef")));
  EXPECT_EQ(key, 0);
}

VIVUR_CLTAPP_ROADS(InstancesTest);
