// The print-template definition dialog and the template choosers: every
// action leaves the rows a fresh read shows.
#include "designer/print/tests/ZpdDefFixture.h"

namespace {

// Each step compares treeShape(), which reads the tree control, with storedShape(), which queries
// the table again, so an action that changed only one of the two fails. The dialog is opened with
// kind 0, where roots can be created.
TEST_P(ZpdDefDialog, AnEmptyTableOffersOnlyAddAndGrowsARootAndAChild) {
  open(0);
  // The flags stand in the button order of enabled() in the fixture. Only the first, btn_Add, is
  // on, since every other button needs a selected row.
  EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false, false, false, false, false, false, false, false}));
  EXPECT_QEQ(dlg->Caption(), u8("تعريف فرمهاي چاپي - عمومي سيستم"));
  click(dlg->btn_Add);
  TTreeNode* root = dlg->TheTreeView->Selected();
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(dlg->TheTreeView->IsEditing()) << "a new node starts in-place editing";
  rename(root, u8("ريشه"));
  // btn_AddChild works on the selected node, which is still the root here. The new child becomes
  // the selection, hence the check that the selected node has changed.
  click(dlg->btn_AddChild);
  TTreeNode* child = dlg->TheTreeView->Selected();
  ASSERT_NE(child, root);
  rename(child, u8("فرزند"));
  EXPECT_QEQ(treeShape(), u8("ريشه[فرزند]"));
  EXPECT_QEQ(storedShape(0), treeShape());
  // A root may not lose its name.
  QString empty;
  // The handler is called directly with the child node and an empty text. shown() collects the
  // message whether a box or an exception delivers it, and the stored shape read afterwards proves
  // that no row was changed.
  EXPECT_EQ(shown([&] { dlg->TheTreeViewEdited(dlg->TheTreeView, child, empty); }, {}), QStringList{u8(SZpdNoName)});
  EXPECT_QEQ(storedShape(0), u8("ريشه[فرزند]"));
  EXPECT_QEQ(dlg->GetEditCaption(0), u8("تعريف يك فرم چاپي - عمومي سيستم - فرزند"));
}

// Kind 0 rows are general templates. A dialog opened for a report kind shows them as places to
// hang its own templates, but does not let them be edited or given siblings there.
TEST_P(ZpdDefDialog, AReportKindShowsTheGeneralTemplatesAndGrowsOnlyUnderThem) {
  // Kind 0 makes the row general, parent -1 is stored as null and so makes it a root, and 10 is
  // the maker id that the tree shows in brackets, as in "general - [10]".
  const int g = insert("general", 0, -1, 10, 1);
  open();
  EXPECT_QEQ(treeShape(), u8("general - [10]"));
  select(g);
  // With a general row selected only the second flag, btn_AddChild, is on.
  EXPECT_EQ(enabled(), (std::vector<bool>{false, true, false, false, false, false, false, false, false, false}));
  // click() calls the handler without looking at Enabled, so this checks that the handler itself
  // refuses, not just that the button is grey. The count stays at the one inserted row.
  click(dlg->btn_Add);
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _PrnTemplate")), 1) << "Add under a general template does nothing";
  click(dlg->btn_AddChild);
  TTreeNode* first = dlg->TheTreeView->Selected();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->ImageIndex(), ZpdKindImage);
  rename(first, u8("اول"));
  // The selected node is now of the report kind, so btn_Add works and makes a sibling. Both new
  // rows get g as parent, which gives the count of 2 below.
  click(dlg->btn_Add);
  rename(dlg->TheTreeView->Selected(), u8("دوم"));
  EXPECT_QEQ(treeShape(), u8("general - [10][اول,دوم]"));
  EXPECT_QEQ(storedShape(Kind), treeShape());
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _PrnTemplate where pt_Kind = ? and pt_ParentNum = ?"),
                   {DbValue(Kind), DbValue(g)}),
            2);
}

TEST_P(ZpdDefDialog, AReportKindWithoutGeneralTemplatesIsRefused) {
  // The exception leaves open() while the dialog is being created. Reaching the line after open()
  // is therefore itself a failure.
  try {
    open();
    ADD_FAILURE() << "opened";
  } catch (const Exception& e) {
    EXPECT_QEQ(e.message(), u8(SZpdNoGeneralTemplates));
  }
  // TearDown frees dlg whenever it is set, and a dialog whose creation failed must not be freed
  // there.
  dlg = nullptr;
}

TEST_P(ZpdDefDialog, DuplicatesAndDeletesAsTheRowsAllow) {
  seed();
  open();
  // The general child comes first because it has kind 0. Then follow mine with order 2 and maker
  // with order 3.
  EXPECT_QEQ(treeShape(), u8("general - [10][general child,mine[mine child],maker - [20]]"));
  // A maker row's copy is the user's own, with its parent and text.
  select(maker);
  {
    // The queued answer is for the confirmation of the copy. The braces end this ModalSteps object
    // before the loop below lets shown() create its own.
    ModalSteps steps;
    steps.Answer(mrYes);
    click(dlg->btn_Copy);
  }
  // The copy keeps the parent and the text K-DFM, but not the maker id 20: pt_OrvaId must be null,
  // so the copy counts as a row of the user.
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _PrnTemplate where pt_Desc = ? and pt_OrvaId is null and "
                                  "pt_ParentNum = ? and pt_Dfm = 'K-DFM'"),
                   {DbValue(u8("تكرار maker")), DbValue(general)}),
            1);
  // The newest row has the highest number, so this must be read before anything else is inserted.
  const int copy = scalar(QStringLiteral("select max(pt_Num) from _PrnTemplate"));
  struct Case {
    const char* what;
    int num;
    std::vector<TModalResult> answers;
    QString message;
    bool deleted;
  };
  // The order of the cases matters. The copy is first declined and must survive, then confirmed
  // and removed, so the confirmed case has to stay last. The template with children gets no
  // answers queued, the maker row one OK for its box.
  const Case cases[] = {
      {"a template with children", mine, {}, u8(SZpdNoDeleteWithChildren), false},
      {"a maker row", maker, {mrOk}, u8(SFormDefNoDeleteBuiltIn), false},
      {"declined", copy, {mrNo}, u8(SZpdConfirmDelete), false},
      {"confirmed", copy, {mrYes}, u8(SZpdConfirmDelete), true},
  };
  for (const Case& c : cases) {
    select(c.num);
    // The list must equal exactly one message, so a second box or an additional error also fails
    // the case.
    EXPECT_EQ(shown([&] { dlg->btn_DeleteClick(nullptr); }, c.answers), QStringList{c.message}) << c.what;
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from _PrnTemplate where pt_Num = ?"), {DbValue(c.num)}),
              c.deleted ? 0 : 1)
        << c.what;
    // Table and tree are checked separately: a refused delete must keep both the row and its node,
    // a confirmed one must lose both.
    EXPECT_EQ(dlg->FindNode(c.num) == nullptr, c.deleted) << c.what;
  }
  EXPECT_QEQ(storedShape(Kind), treeShape());
}

// In the general dialog a general template whose children are all of
// report kinds looks childless; the database refuses it.
TEST_P(ZpdDefDialog, TheDatabaseKeepsAGeneralTemplateWithHiddenChildren) {
  seed();
  // Kind 0 shows general rows only, so mine, maker and mine child are not in this tree.
  open(0);
  EXPECT_QEQ(treeShape(), u8("general - [10][general child]"));
  // The row has the report kind and is inserted behind the open dialog. The dialog therefore still
  // takes the general child for a leaf and goes on to ask for confirmation.
  insert("hidden", Kind, generalChild, -1, 1);
  select(generalChild);
  {
    ModalSteps steps;
    // Two boxes are expected: Yes confirms the delete, OK closes the report of the refusal. The
    // refusal is the second message, index 1.
    steps.Answer(mrYes).Answer(mrOk);
    click(dlg->btn_Delete);
    EXPECT_QEQ(steps.Messages.value(1), u8("فرم گزارش چاپي داراي زيرگروه است و قابل حذف نيست."));
  }
  // The node may leave the tree only when the delete has succeeded, so after the refusal both it
  // and its row are still there.
  EXPECT_NE(dlg->FindNode(generalChild), nullptr);
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _PrnTemplate where pt_Num = ?"), {DbValue(generalChild)}), 1);
}

// Siblings swap places only within the same kind, and after each step the stored order must match
// the tree. The second half covers dragging, which changes the parent instead of the order.
TEST_P(ZpdDefDialog, MovesSwapSiblingsAlsoNewOnesAndADragReparents) {
  seed();
  open();
  // Neither past the ends nor onto a general sibling.
  select(mine);
  // A fresh read sorts by pt_Kind before pt_Order, so no exchange of order values could bring mine
  // ahead of the general child.
  EXPECT_FALSE(dlg->btn_MoveUp->Enabled()) << "the general child before it";
  select(mineChild);
  // It is the only child of mine, so there is nothing to swap with in either direction.
  EXPECT_FALSE(dlg->btn_MoveUp->Enabled());
  EXPECT_FALSE(dlg->btn_MoveDown->Enabled());
  // Two new rows: the server orders them after their siblings.
  select(mineChild);
  click(dlg->btn_Add);
  rename(dlg->TheTreeView->Selected(), u8("n1"));
  click(dlg->btn_Add);
  // The rows are found again by number later, because the moves change the positions of the nodes.
  // Only n2 is moved by itself, so the number of n1 is not kept.
  const int n2 = TZpdDefDlg::NodeNum(dlg->TheTreeView->Selected());
  rename(dlg->TheTreeView->Selected(), u8("n2"));
  struct Case {
    int num;
    bool up;
    // The expected children of mine after the step. Empty skips that check: maker moves among the
    // children of general, which are compared after the loop.
    QString under;
  };
  // The children start as mine child, n1, n2. Moving n2 up twice gives "mine child,n2,n1" and then
  // "n2,mine child,n1", and moving mine child down gives "n2,n1,mine child". The last case swaps
  // maker with mine one level higher.
  const Case cases[] = {{n2, true, u8("mine child,n2,n1")},
                        {n2, true, u8("n2,mine child,n1")},
                        {mineChild, false, u8("n2,n1,mine child")},
                        {maker, true, QString()}};
  for (const Case& c : cases) {
    select(c.num);
    click(c.up ? dlg->btn_MoveUp : dlg->btn_MoveDown);
    EXPECT_EQ(TZpdDefDlg::NodeNum(dlg->TheTreeView->Selected()), c.num) << "the selection stays";
    if (!c.under.isEmpty()) {
      EXPECT_QEQ(shape(dlg->FindNode(mine)->GetFirstChild()), c.under);
    }
    // The table is read again after every move, so a swap that left the rows in another order than
    // the nodes shows at the step that caused it.
    EXPECT_QEQ(storedShape(Kind), treeShape());
  }
  EXPECT_QEQ(shape(dlg->FindNode(general)->GetFirstChild()), u8("general child,maker - [20],mine[n2,n1,mine child]"));

  // Dragging: maker rows and roots stay; never below itself.
  TTreeNode* nodeMine = dlg->FindNode(mine);
  EXPECT_FALSE(dlg->CanDrag(dlg->FindNode(maker)));
  EXPECT_FALSE(dlg->CanDrag(dlg->FindNode(general)));
  EXPECT_TRUE(dlg->CanDrag(nodeMine));
  // Dropping a template on its own child would close a parent cycle.
  EXPECT_FALSE(dlg->CanDrop(nodeMine, dlg->FindNode(mineChild)));
  // general is already the parent of mine, so this drop would change nothing.
  EXPECT_FALSE(dlg->CanDrop(nodeMine, dlg->FindNode(general)));
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    dlg->DropOn(nodeMine, dlg->FindNode(maker));
    // The arguments are the old parent, the new parent and the moved template, in this order. The
    // parents carry their maker ids because they are shown as node texts.
    EXPECT_QEQ(steps.Messages.value(0), u8(SZpdConfirmReparent).arg(u8("general - [10]"), u8("maker - [20]"), u8("mine")));
  }
  // pt_ParentNum holds the row number of the parent, not its maker id: the value is maker, not 20.
  EXPECT_EQ(scalar(QStringLiteral("select pt_ParentNum from _PrnTemplate where pt_Num = ?"), {DbValue(mine)}), maker);
  EXPECT_QEQ(storedShape(Kind), treeShape());
}

// The handlers learn the pressed keys through KeysHeld, which returns the fixture's keys member,
// so each part sets keys before calling a handler.
TEST_P(ZpdDefDialog, TheMakerChordsAndTheHiddenKeys) {
  seed();
  open();
  // Renaming a maker row: refused without Ctrl+Alt, after a warning with them.
  struct Case {
    TShiftState keys;
    TModalResult answer;
    QString message;
    bool allowed;
  };
  // Without keys the box only informs, so it is answered with OK. With Ctrl+Alt it is a question,
  // where No still refuses the edit and only Yes permits it.
  const Case cases[] = {{0, mrOk, u8(SFormDefBuiltInNoModify), false},
                        {Ctrl | Alt, mrNo, u8(SFormDefBuiltInWarning), false},
                        {Ctrl | Alt, mrYes, u8(SFormDefBuiltInWarning), true}};
  for (const Case& c : cases) {
    keys = c.keys;
    // Starting from true means that a false afterwards can only come from the handler.
    bool allowed = true;
    ModalSteps steps;
    steps.Answer(c.answer);
    dlg->TheTreeViewEditing(dlg->TheTreeView, dlg->FindNode(maker), allowed);
    EXPECT_EQ(allowed, c.allowed);
    EXPECT_QEQ(steps.Messages.value(0), c.message);
  }
  // rename() calls the handler for the finished edit, which takes the bare name and puts the maker
  // id back, giving the new name followed by " - [20]".
  rename(dlg->FindNode(maker), u8("سازنده"));
  EXPECT_QEQ(dlg->FindNode(maker)->Text(), u8("سازنده - [20]"));
  // Ctrl on Exit shows the text and keeps the dialog.
  keys = Ctrl;
  select(maker);
  click(dlg->btn_Exit);
  // Shown is filled by the test dialog's ShowTemplateText, and K-DFM is the text seed() gave the
  // maker row.
  EXPECT_QEQ(dlg->Shown, QStringLiteral("K-DFM"));
  // The maker toggle: the row's own number, unless another row holds it.
  keys = Ctrl | Shift;
  select(mineChild);
  // The maker row now holds the number of mine child as its maker id, so giving mine child its own
  // number would store the same id twice.
  conn->execute(QStringLiteral("update _PrnTemplate set pt_OrvaId = ? where pt_Num = ?"), {DbValue(mineChild), DbValue(maker)});
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    click(dlg->btn_ModifyContent);
    ASSERT_EQ(steps.Messages.size(), 1);
    // The two roads refuse for different reasons: through the server the message names
    // Administrators, in process it says that the id is taken.
    EXPECT_TRUE(steps.Messages[0].contains(isHttp() ? u8("Administrators") : u8(STmplOrvaIdTaken)))
        << steps.Messages[0].toStdString();
  }
  // Exactly one row has the id, the maker row changed above, so nothing was written to mine child.
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _PrnTemplate where pt_OrvaId = ?"), {DbValue(mineChild)}), 1);
  if (!isHttp()) {
    // mine has no maker id and no other row uses its number, so the toggle stores pt_Num in
    // pt_OrvaId and the node text gains that number.
    select(mine);
    click(dlg->btn_ModifyContent);
    EXPECT_EQ(scalar(QStringLiteral("select pt_OrvaId from _PrnTemplate where pt_Num = ?"), {DbValue(mine)}), mine);
    EXPECT_QEQ(dlg->FindNode(mine)->Text(), u8("mine - [%1]").arg(mine));
  }
  EXPECT_EQ(dlg->DesignedBase, QString()) << "the chord opens no design";
}

// A parent cycle written by another road: the tree and the chain end at a
// template already met.
TEST_P(ZpdDefDialog, AParentCycleEndsTheChain) {
  seed();
  // mine child already has mine as its parent, so the two rows now point at each other and no root
  // leads to them.
  conn->execute(QStringLiteral("update _PrnTemplate set pt_ParentNum = ? where pt_Num = ?"), {DbValue(mineChild), DbValue(mine)});
  // The seeded texts are mere markers and not form text, so they are cleared before a form is
  // built from the chain of templates.
  conn->execute(QStringLiteral("update _PrnTemplate set pt_Dfm = null"));
  open();
  select(mineChild);
  QString dfm, desc;
  auto* form = Create<TForm>(nullptr);
  EXPECT_TRUE(dlg->GetSelectedTemplate(form, dfm, desc));
  form->Free();
  EXPECT_QEQ(desc, u8("mine child"));
  // All five seeded rows must have a node, including the two in the cycle.
  EXPECT_EQ(dlg->TheTreeView->Items()->Count(), 5);
}

// A template is designed over a form built from its ancestors, while its own text is handed over
// separately. The root text brings RootLbl and the child text ChildTitle, so the label names show
// which text went where.
TEST_P(ZpdDefDialog, ModifyContentDesignsOverTheAncestorsAndStoresTheOwnText) {
  const TTemplateTexts texts(app->dd_Units);
  const int root = insert("root", 0, -1, -1, 1, texts.Root);
  const int child = insert("child", Kind, root, -1, 1, texts.Child);
  const int shipped = insert("shipped", Kind, root, 30, 2);
  open();
  select(child);
  click(dlg->btn_ModifyContent);
  // The base form holds what the root made but not the child's own title, which must arrive only
  // in DesignedOwn.
  EXPECT_TRUE(dlg->DesignedBase.contains(QStringLiteral("RootLbl"))) << dlg->DesignedBase.toStdString();
  EXPECT_FALSE(dlg->DesignedBase.contains(QStringLiteral("ChildTitle")));
  EXPECT_QEQ(dlg->DesignedOwn, texts.Child);
  // The design window's save: a text written against the base form.
  dlg->StoreTemplateText(texts.Child + QStringLiteral("\n"));
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _PrnTemplate where pt_Num = ? and pt_Dfm = ?"),
                   {DbValue(child), DbValue(texts.Child + QStringLiteral("\n"))}),
            1);
  // A maker row of a report kind: only behind Ctrl+Alt and its warning.
  dlg->DesignedBase.clear();
  select(shipped);
  EXPECT_EQ(shown([&] { dlg->btn_ModifyContentClick(nullptr); }, {mrOk}), QStringList{u8(SFormDefBuiltInNoModify)});
  EXPECT_TRUE(dlg->DesignedBase.isEmpty());
  keys = Ctrl | Alt;
  EXPECT_EQ(shown([&] { dlg->btn_ModifyContentClick(nullptr); }, {mrYes}), QStringList{u8(SFormDefBuiltInWarning)});
  // shipped was inserted without a text, so its base comes from its parent, root.
  EXPECT_TRUE(dlg->DesignedBase.contains(QStringLiteral("RootLbl")));
}


// Decodes the file as UTF-8. A file that cannot be opened reads as an empty text.
QString readFile(const QString& path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return QString::fromUtf8(f.readAll());
}
// in.xml is written again for each import case, so the old content is dropped first.
void writeFile(const QString& path, const QString& text) {
  QFile f(path);
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(text.toUtf8());
}
// The attribute names of the root and of its first child, as an
// independent reader sees them.
QString attributeOrder(const QString& path) {
  // Prints three parts joined by "|": the attribute names of the root element, those of its first
  // child, and the child's IsRoot value. An absent IsRoot prints as None, which is how the export
  // of a non-root is recognised below.
  QProcess p;
  p.start(QStringLiteral("python3"),
          {QStringLiteral("-c"), QStringLiteral("import sys, xml.etree.ElementTree as E; r = E.parse(sys.argv[1]).getroot(); "
                                                "print(','.join(r.keys()) + '|' + ','.join(r[0].keys()) + '|' + str(r[0].get('IsRoot')))"),
           path});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Exports a root and a child, then imports altered copies of the child's file. Refused files must
// leave the number of rows as it was, accepted ones either add a maker row or replace one.
TEST_P(ZpdDefDialog, ExchangeFilesCarryTheTreeAndImportWithTheirChecks) {
  seed();
  // Without a text the exported _Zpd element has no content and closes itself. The pattern in the
  // case with other classes matches only that form.
  conn->execute(QStringLiteral("update _PrnTemplate set pt_Dfm = null"));
  // This is a prefix for file names, different for each road, so that one run does not overwrite
  // the files of the other.
  const QString dir = testkit::tempDir() + (isHttp() ? QStringLiteral("/zpd-http-") : QStringLiteral("/zpd-local-"));
  open(0);
  select(general);
  dlg->SaveToXMLFile(dir + QStringLiteral("root.xml"));
  EXPECT_QEQ(attributeOrder(dir + QStringLiteral("root.xml")),
             QStringLiteral("AppId,Ver,Srv,DBN,CN,CrtTime,Desc|IsRoot,NId,Name,Kind|-1"));
  // open() overwrites dlg and TearDown frees only the last dialog, so the first one is freed here.
  dlg->Free();
  open();
  select(general);
  // A general root can be exported only from the general dialog. Here, in the dialog of a report
  // kind, the attempt ends with a message.
  EXPECT_EQ(shown([&] { dlg->SaveToXMLFile(dir + QStringLiteral("x.xml")); }, {}),
            QStringList{QString::fromLatin1(SZpdRootWithKind)});
  select(mine);
  const QString child = dir + QStringLiteral("child.xml");
  dlg->SaveToXMLFile(child);
  // mine has no maker id, so there is no NId. It names its parent through ParentNId and ParentName
  // where the root had IsRoot.
  EXPECT_QEQ(attributeOrder(child), QStringLiteral("AppId,Ver,Srv,DBN,CN,CrtTime,Desc|ParentNId,ParentName,Name,Kind|None"));
  const QString text = readFile(child);
  struct Case {
    const char* what;
    QString file;
    std::vector<TModalResult> answers;
    QString message;
  };
  const QString appId = QStringLiteral("AppId=\"%1\"").arg(app->AppId);
  // Each case alters one thing in the valid file, so its message can be pinned to that change. In
  // the last one ParentNId is removed and the parent has to be chosen. ChosenParent is still 0,
  // which cancels, so nothing is imported even though the first question got a Yes.
  const Case refused[] = {
      {"no template", QStringLiteral("<?xml version=\"1.0\"?><_VQXML/>"), {}, u8(SFormDefFileInvalid)},
      {"another program's", QString(text).replace(appId, QStringLiteral("AppId=\"%1\"").arg(app->AppId + 1)), {},
       u8(SFormDefFileOtherApp)},
      {"another kind", QString(text).replace(QStringLiteral("Kind=\"205\""), QStringLiteral("Kind=\"50\"")), {},
       u8(SZpdFileOtherKind).arg(dlg->GroupName())},
      {"nameless", QString(text).replace(QStringLiteral("Name=\"mine\""), QStringLiteral("Name=\"\"")), {},
       u8(SZpdFileNoName)},
      {"a text making other classes",
       QString(text).replace(QRegularExpression(QStringLiteral("<_Zpd([^>]*?)\\s*/>")),
                             QStringLiteral("<_Zpd\\1><_Dfm>object X: TForm\n  object D: TDataSetDef\n  end\nend</_Dfm></_Zpd>")),
       {}, u8(SFormDefFileInvalid)},
      {"no maker parent, chooser cancelled", QString(text).replace(QStringLiteral("ParentNId=\"10\" "), QString()), {mrYes},
       u8(SZpdFileImport) + u8(SZpdFileTemplateName).arg(QStringLiteral("mine"))},
  };
  // Taken once before the loop, since none of the refused files may change it.
  const int before = scalar(QStringLiteral("select count(*) from _PrnTemplate"));
  for (const Case& c : refused) {
    writeFile(dir + QStringLiteral("in.xml"), c.file);
    EXPECT_EQ(shown([&] { dlg->LoadFromXMLFile(dir + QStringLiteral("in.xml")); }, c.answers), QStringList{c.message})
        << c.what << "\n" << c.file.toStdString();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from _PrnTemplate")), before) << c.what;
  }
  // An unknown maker id arrives as a maker row under the maker parent.
  writeFile(dir + QStringLiteral("in.xml"), QString(text).replace(QStringLiteral("Name=\"mine\""),
                                                                    QStringLiteral("NId=\"77\" Name=\"shipped\"")));
  // No row has maker id 77, so the import inserts one. ParentNId 10 leads to general, whose row
  // number becomes the parent.
  shown([&] { dlg->LoadFromXMLFile(dir + QStringLiteral("in.xml")); }, {mrYes});
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _PrnTemplate where pt_OrvaId = 77 and pt_Kind = ? and pt_ParentNum = ?"),
                   {DbValue(Kind), DbValue(general)}),
            1);
  // A known one replaces its row, which keeps its number.
  writeFile(dir + QStringLiteral("in.xml"), QString(text).replace(QStringLiteral("Name=\"mine\""),
                                                                    QStringLiteral("NId=\"20\" Name=\"renewed\"")));
  // Maker id 20 belongs to the seeded maker row. The question is therefore about replacing, and
  // the check on pt_Num shows that the row was updated in place, not deleted and inserted anew.
  EXPECT_EQ(shown([&] { dlg->LoadFromXMLFile(dir + QStringLiteral("in.xml")); }, {mrYes}),
            QStringList{u8(SZpdFileReplace) + u8(SZpdFileTemplateName).arg(QStringLiteral("renewed"))});
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _PrnTemplate where pt_Num = ? and pt_Desc = 'renewed' and pt_OrvaId = 20"),
                   {DbValue(maker)}),
            1);
  EXPECT_QEQ(storedShape(Kind), treeShape());
}

VIVUR_CDSFRAME_ROADS(ZpdDefDialog);

}  // namespace
