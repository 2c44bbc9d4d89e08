// The payroll form, print-template and column-set definition dialogs on
// both backends, in process and over vivur-server: each lists the rows of
// its event kind (templates with the general ones), refuses to open in the
// order of its checks, carries the event kind's code and the program's code
// in exchange files (another kind's file, or one without a kind, refused;
// the program found again by its code), binds master forms and templates to
// an other program whose variables the design offers, copies with the
// kind and program, and opens once per class, kind and event kind from the
// main window's definition commands.
#include "client/ui/ActMngr.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/definitions/PayrollServer.h"
#include "payroll/definitions/ui/WDataTreeForm.h"
#include "payroll/definitions/ui/WEnumsDD_DM.h"
#include "payroll/definitions/ui/WARDefDlgs.h"
#include "payroll/definitions/ui/WZpdDefDlg.h"
#include "payroll/definitions/ui/tests/WDefsFixture.h"
#include "payroll/definitions/ui/tests/WDefsUiTestKit.h"
#include "payroll/language/WSymbols.h"
#include "payroll/programs/PayrollProgramsServer.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/runtime/ui/WFieldDefDD_DM.h"
#include "platform/data/Field.h"
#include "platform/rtl/SysUtils.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "controls/ZfdDBEdit.h"
#include "report/ui/ZpdMemoVars.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/ParentMainForm.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/DefKinds.h"

#include <QFile>

namespace {

// Decodes the UTF-8 char arrays of the message constants, so that they compare equal to exception
// messages and captions.
QString ddFa(const char* s) { return QString::fromUtf8(s); }

// The event worksheet's kind: forms, templates and column sets per event kind.
constexpr int kEventKind = 830;

// A master-form dialog whose design window is only looked at: what the
// definition offers when the area opens.
class TWatchedMstZfdDefDlg : public TWMstZfdDefDlg {
 public:
  using TWMstZfdDefDlg::TWMstZfdDefDlg;
  // Holds the class name of the data tree first, then the field names of the master data set.
  QStringList Offered;
  // Stands in for the design window: it notes what the design would offer and returns null, which
  // the dialog answers with SFormDefNoCmdWindow. A caller must therefore expect that refusal even
  // when all went well, and read `Offered` afterwards.
  TCustomForm* CreateCmdForm(int, TBiDiMode, TColor, const TFont*, bool) override {
    // The tree is made without an owner, so it has to be freed here once its class name is noted.
    auto* tree = CreateDataTree(nullptr, DataDef);
    Offered << QString::fromLatin1(tree->ClassInfo()->Name.toLatin1());
    for (TDataSetDef* def : {static_cast<TDataSetDef*>(W.Mngr->MstDSD())})
      for (int i = 0; i < def->Fields()->Count(); ++i)
        Offered << def->Fields()->GetItem(i)->FieldName;
    tree->Free();
    return nullptr;
  }
};

// A column-set dialog whose editor is only looked at: what the definition
// offers when a column set's content is designed.
class TWatchedMDDefDlg : public TWMDDefDlg {
 public:
  using TWMDDefDlg::TWMDDefDlg;
  // Stays false when the editor is never reached, so true proves both that the design was started
  // and that the program's variable was there.
  bool Offered = false;

 protected:
  // Takes the place of the real editor, so nothing is shown or stored. By the time it runs, the
  // manager must already hold the variables of the template's program, and var_VAR23 is the field
  // made of variable 23 in that program's symbols.
  void EditContent(int, const QString&, const QString&) override {
    Offered = W.Mngr->MstDSD()->FindField(QStringLiteral("var_VAR23")) != nullptr;
  }
};

// Rows go into the tables by plain SQL, and the dialogs then read them through the broker, so a
// test inserts its rows before it creates the dialog that should list them. Results are mostly
// checked in the tables again, which proves that a change was stored and not just shown.
class WDefDlgsTest : public wdefstest::TPayrollDefsTest {
 protected:
  // Two event kinds, a program and the general print template.
  void prepareUsers() override {
    TPayrollDefsTest::prepareUsers();
    // Codes 4 and 5 are given here, while the keys come from the database and are read back below.
    // Tests use the keys for rows and dialogs, and the codes for what an exchange file must
    // contain.
    conn->executeBatch(
        "insert into _WTransKinds (trk_Code, trk_Name) values (4, 'mission'); "
        "insert into _WTransKinds (trk_Code, trk_Name) values (5, 'leave')");
    kindA = number("select trk_Key from _WTransKinds where trk_Code = 4");
    kindB = number("select trk_Key from _WTransKinds where trk_Code = 5");
    // The program's symbols are stored as XML text in op_Symbols. Variable 23 entered here is what
    // the designs later offer under the field name var_VAR23.
    TWSymbols symbols;
    symbols.Add(wstVar, 23, true, QStringLiteral("total"));
    QString text;
    symbols.SaveToXMLText(text);
    conn->execute("insert into _WOtherPrgs (op_Code, op_Name, op_Symbols) values (7, 'p7', ?)", {DbValue(text)});
    prg7 = number("select op_Key from _WOtherPrgs where op_Code = 7");
    // Kind 0 gives the general template a null parent, so it can be inserted while `general` is
    // still 0. Its number must be read back before a template of another kind is added, because
    // templateRow uses it as the parent.
    templateRow("general", 0, 0);
    general = number("select pt_Num from _PrnTemplate where pt_Desc = 'general'");
  }
  // The dialogs go first, while the connection they were given still stands; the base class ends
  // the application last.
  void TearDown() override {
    for (TCustomForm* d : dialogs)
      d->Free();
    dialogs.clear();
    // The flags of definitions in edit and the client's field managers are shared by the whole
    // process. Left as they are, they could make the next test's dialogs refuse to open or show
    // fields of a database that is gone.
    TActMngr::ClearFieldDefsInEdit(~0);
    WCltFieldMngrs().Clear();
    AccAppServerTest::TearDown();
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  // Zero or less becomes NULL, which is how a row without an event kind is stored.
  DbValue kindValue(int key) { return key > 0 ? DbValue(key) : DbValue(); }
  // A program key of 0 is stored as NULL. The order number comes from a counter shared with
  // templateRow, so no two rows of a test get the same one.
  void formRow(const char* name, int transKind, int prgKey = 0) {
    conn->execute("insert into _FormDef (fd_Name, fd_Kind, fd_Order, fd_WTransKindKey, fd_PrgKey) values (?, ?, ?, ?, ?)",
                  {DbValue(QString::fromLatin1(name)), DbValue(kEventKind), DbValue(++order), kindValue(transKind),
                   prgKey ? DbValue(prgKey) : DbValue()});
  }
  // A template of the kind refines the general one.
  void templateRow(const char* name, int kind, int transKind, int prgKey = 0) {
    // Any kind other than 0 hangs the row below the general template; kind 0 makes a root. For
    // example templateRow("ta", 830, kindA) gets `general` as its parent and a NULL program.
    conn->execute(
        "insert into _PrnTemplate (pt_Desc, pt_Kind, pt_Order, pt_WTransKindKey, pt_PrgKey, pt_ParentNum) "
        "values (?, ?, ?, ?, ?, ?)",
        {DbValue(QString::fromLatin1(name)), DbValue(kind), DbValue(++order), kindValue(transKind),
         prgKey ? DbValue(prgKey) : DbValue(), kind ? DbValue(general) : DbValue()});
  }
  // The dependency set defaults to 8, the flag the opening checks compare with the definitions in
  // edit.
  TWDefDlgArgs args(int transKind, int depSet = 8) const {
    TWDefDlgArgs a;
    a.DepSet = depSet;
    a.Kind = kEventKind;
    a.TransKindKey = transKind;
    // The manager is made for the event kind passed to the factory, not for the one in the
    // arguments. So the same arguments serve the main window's commands, which bring their own
    // kind.
    a.CreateWDDMngr = [](int tk) {
      TWDDParams p;
      p.MstBaseGroup = 1;
      p.FieldsOnly = true;
      p.TransKindKey = tk;
      return TWDDMngr::New(p);
    };
    return a;
  }
  IAppServer* broker() const { return static_cast<IAppServer*>(app->DCOMConn()); }
  // Hands the dialog to TearDown, which frees it. These dialogs have no owner, so one that is kept
  // must not be freed by the test as well, and one that isn't kept must be.
  template <class D>
  D* keep(D* d) {
    dialogs.push_back(d);
    return d;
  }
  TWMstZfdDefDlg* forms(int transKind) { return keep(Create<TWMstZfdDefDlg>(nullptr, args(transKind), broker())); }
  TWZpdDefDlg* templates(int transKind) { return keep(Create<TWZpdDefDlg>(nullptr, args(transKind), broker())); }
  // Walks the data set to its end and leaves the cursor there, so a test that needs a certain row
  // afterwards has to locate it again.
  static QStringList column(TOrvaCDS* ds, const char* name) {
    QStringList out;
    for (ds->First(); !ds->Eof(); ds->Next())
      out << ds->FieldByName(QString::fromLatin1(name))->AsString();
    return out;
  }
  // Lists a node, then its subtree, then its next sibling: general with the child ta gives
  // "general", "ta". A null node ends the walk, so an empty tree gives an empty list.
  static void addNodes(const TTreeNode* n, QStringList& out) {
    for (; n; n = n->GetNextSibling()) {
      out << n->Text();
      if (n->Count())
        addNodes(n->Item(0), out);
    }
  }
  static QStringList nodes(TTreeView* tree) {
    QStringList out;
    addNodes(tree->Items()->GetFirstNode(), out);
    return out;
  }
  // Returns the message of the exception, or an empty string when the call went through.
  // Exceptions of other types are not caught and fail the test.
  static QString refusal(const std::function<void()>& run) {
    try {
      run();
    } catch (const Exception& e) {
      return e.Message;
    }
    return QString();
  }
  QString file(const char* name) const { return testkit::tempDir() + QLatin1Char('/') + QString::fromLatin1(name); }

  std::vector<TCustomForm*> dialogs;
  int kindA = 0, kindB = 0, prg7 = 0, order = 0, general = 0;
};

TEST_P(WDefDlgsTest, TheListsHoldTheirEventKindsRowsWithTheGeneralTemplates) {
  // One form per case: of the event kind with a program, without an event kind, and of the other
  // event kind. A dialog must list exactly one of them.
  formRow("a1", kindA, prg7);
  formRow("g", 0);
  formRow("b", kindB);
  templateRow("ta", kEventKind, kindA);
  templateRow("tb", kEventKind, kindB);
  // Unlike the templates, column sets without an event kind are not listed beside those of the
  // kind: of "ma" and "mg" the dialog for kindA shows just "ma".
  conn->execute(
      "insert into _PrnMetaData (pmd_Desc, pmd_Kind, pmd_Order, pmd_WTransKindKey, pmd_TemplateNum) "
      "values ('ma', ?, 1, ?, ?)",
      {DbValue(kEventKind), DbValue(kindA), DbValue(general)});
  conn->execute("insert into _PrnMetaData (pmd_Desc, pmd_Kind, pmd_Order, pmd_TemplateNum) values ('mg', ?, 2, ?)",
                {DbValue(kEventKind), DbValue(general)});

  TWMstZfdDefDlg* a = forms(kindA);
  EXPECT_EQ(column(a->FormDefCDS.get(), "fd_Name"), QStringList{"a1"});
  // The column joins the program's code and name with two spaces, and is derived from the key
  // stored in fd_PrgKey.
  EXPECT_EQ(column(a->FormDefCDS.get(), "fd_PrgCodeName"), QStringList{"(7)  p7"});
  // An event kind of 0 lists the forms whose kind is NULL, not the forms of every kind.
  EXPECT_EQ(column(forms(0)->FormDefCDS.get(), "fd_Name"), QStringList{"g"});
  EXPECT_EQ(a->WActFlags(), 8);

  const QStringList shown = nodes(templates(kindA)->TheTreeView);
  EXPECT_TRUE(shown.contains("general")) << shown.join(' ').toStdString();
  EXPECT_TRUE(shown.contains("ta"));
  EXPECT_FALSE(shown.contains("tb"));

  auto* sets = keep(Create<TWMDDefDlg>(nullptr, args(kindA), app->SingleZpdCDS(), broker()));
  EXPECT_EQ(column(sets->MDDefCDS.get(), "pmd_Desc"), QStringList{"ma"});
  // The column set's template chooser: the general templates and the kind's.
  TMDEditDlg* chooser = sets->CreateEditDlg();
  const QStringList offered = nodes(chooser->TheTreeView);
  // The chooser was not passed to keep(), so it is freed here, after its nodes have been copied
  // into `offered`.
  chooser->Free();
  EXPECT_TRUE(offered.contains("general") && offered.contains("ta")) << offered.join(' ').toStdString();
  EXPECT_FALSE(offered.contains("tb"));

  // A copy keeps the kind, the event kind and the program.
  ASSERT_TRUE(a->FormDefCDS->Locate(QStringLiteral("fd_Name"), QStringLiteral("a1")));
  {
    // The answer has to be queued before the click, because the confirmation is modal and would
    // otherwise wait. The block ends the steps together with the copy.
    ModalSteps steps;
    steps.Answer(mrYes);
    a->btn_Copy->OnClick(a->btn_Copy);
    ASSERT_EQ(steps.Messages, QStringList{ddFa(SFormDefConfirmCopy)});
  }
  const QString copy = ddFa(SFormDefCopyPrefix) + QStringLiteral("a1");
  // All four values are part of the condition, so a copy that lost its kind, event kind or program
  // would give 0 instead of 1.
  EXPECT_EQ(number("select count(*) from _FormDef where fd_Name = ? and fd_Kind = ? and fd_WTransKindKey = ? and "
                   "fd_PrgKey = ?",
                   {DbValue(copy), DbValue(kEventKind), DbValue(kindA), DbValue(prg7)}),
            1);
}

TEST_P(WDefDlgsTest, OpeningIsRefusedInTheOrderOfItsChecks) {
  struct Make {
    const char* dlg;
    const char* noFactory;
    std::function<TCustomForm*(const TWDefDlgArgs&)> make;
  };
  // The three dialogs go through the same cases; they differ in their constructor and in the
  // message for a missing factory.
  const Make makes[] = {
      {"forms", SWNoCreateWDDMngrZfd, [&](const TWDefDlgArgs& a) { return Create<TWZfdDefDlg>(nullptr, a, broker()); }},
      {"templates", SWNoCreateWDDMngrZpd,
       [&](const TWDefDlgArgs& a) { return Create<TWZpdDefDlg>(nullptr, a, broker()); }},
      {"column sets", SWNoCreateWDDMngrMD,
       [&](const TWDefDlgArgs& a) { return Create<TWMDDefDlg>(nullptr, a, app->SingleZpdCDS(), broker()); }}};
  for (const Make& m : makes) {
    SCOPED_TRACE(m.dlg);
    TWDefDlgArgs noFactory = args(kindA);
    noFactory.CreateWDDMngr = nullptr;
    // An empty `expected` means the dialog opens. The arguments have dependency set 8: flag 8 in
    // edit refuses, flag 1 doesn't touch it, and flag 32 refuses although it isn't part of 8. The
    // first case breaks two rules at once, no factory and flag 8, and expects the factory's
    // message, which fixes the order of these two checks.
    const struct {
      const char* what;
      TWDefDlgArgs args;
      int inEdit;
      QString expected;
    } cases[] = {
        {"no factory, before the definitions in edit", noFactory, 8, QString::fromLatin1(m.noFactory)},
        {"event fields in edit", args(kindA), 8, ddFa(SFieldDefsInEdit)},
        {"personnel fields in edit for a set of event fields", args(kindA), 1, QString()},
        {"enumeration groups in edit count for event fields", args(kindA), 32, ddFa(SFieldDefsInEdit)},
        {"a deleted event kind", args(kindB + 100), 0, ddFa(SWDefTransKindNotFound)},
        {"the kind of the dialog", args(kindA), 0, QString()},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      TActMngr::SetFieldDefsInEdit(c.inEdit);
      TCustomForm* made = nullptr;
      // `made` is assigned only when the constructor returns, so after a refusal it is still null.
      EXPECT_EQ(refusal([&] { made = m.make(c.args); }), c.expected);
      // Cleared before anything is checked further, so that the flag of one case can't decide the
      // outcome of the next.
      TActMngr::ClearFieldDefsInEdit(~0);
      // Ties both results together: a message must come without a dialog, and a dialog without a
      // message.
      EXPECT_EQ(made != nullptr, c.expected.isEmpty());
      if (made)
        made->Free();
    }
  }
}

TEST_P(WDefDlgsTest, ExchangeFilesCarryTheEventKindAndTheProgramByItsCode) {
  formRow("a1", kindA, prg7);
  templateRow("ta", kEventKind, kindA, prg7);
  TWMstZfdDefDlg* a = forms(kindA);
  ASSERT_TRUE(a->FormDefCDS->Locate(QStringLiteral("fd_Name"), QStringLiteral("a1")));
  // The file is written from the row located just above.
  const QString formFile = file("wform.xml");
  a->SaveToXMLFile(formFile);
  TDOMDocument doc;
  ASSERT_TRUE(doc.load(formFile));
  TDOMNode zfd = doc.documentElement().selectSingleNode(QStringLiteral("_Zfd"));
  // The file holds the event kind's code 4 and not its key, since keys differ from one database to
  // another. The program is written by its code 7 for the same reason.
  EXPECT_EQ(GetXMLAttrStr(zfd, QStringLiteral("TransKind")), QStringLiteral("4"));
  EXPECT_EQ(GetXMLAttrStr(zfd, QStringLiteral("PrgCode")), QStringLiteral("7"));

  // Another kind's dialog refuses the file, and one without a kind or with
  // a kind that is no number.
  const QString noKind = file("wform-nokind.xml"), badKind = file("wform-badkind.xml");
  // The node belongs to `doc`, so changing its attribute changes what the next save writes. The
  // file without a kind must be saved before the attribute is set again for the second one.
  zfd.removeAttribute(QStringLiteral("TransKind"));
  doc.save(noKind);
  // "4x" starts with the right code, so a reader that took the leading digits would accept it for
  // kindA. The whole text has to be a number.
  zfd.setAttribute(QStringLiteral("TransKind"), QStringLiteral("4x"));
  doc.save(badKind);
  TWMstZfdDefDlg* b = forms(kindB);
  for (const QString& f : {formFile, noKind})
    EXPECT_EQ(refusal([&] { b->LoadFromXMLFile(f); }), ddFa(SWZfdOtherTransKind)) << f.toStdString();
  // Dialog `a` is of the very kind the file came from, so what it refuses here is the missing or
  // unreadable code and not a mismatch.
  for (const QString& f : {noKind, badKind})
    EXPECT_EQ(refusal([&] { a->LoadFromXMLFile(f); }), ddFa(SWZfdOtherTransKind)) << f.toStdString();
  // Only the row inserted at the start is there: a refused file has added nothing.
  EXPECT_EQ(number("select count(*) from _FormDef"), 1);

  // Templates: the same attributes, the same refusal.
  TWZpdDefDlg* ta = templates(kindA);
  ASSERT_TRUE(ta->ZpdDefCDS->Locate(QStringLiteral("pt_Desc"), QStringLiteral("ta")));
  // The export goes by the node selected in the tree, so locating the row in the data set is
  // followed by selecting its node.
  ta->TheTreeView->SetSelected(ta->FindNode(ta->ZpdDefCDS->FieldByName(QStringLiteral("pt_Num"))->AsInteger()));
  const QString tmplFile = file("wtmpl.xml");
  ta->SaveToXMLFile(tmplFile);
  TDOMDocument tdoc;
  ASSERT_TRUE(tdoc.load(tmplFile));
  TDOMNode zpd = tdoc.documentElement().selectSingleNode(QStringLiteral("_Zpd"));
  EXPECT_EQ(GetXMLAttrStr(zpd, QStringLiteral("TransKind")), QStringLiteral("4"));
  EXPECT_EQ(GetXMLAttrStr(zpd, QStringLiteral("PrgCode")), QStringLiteral("7"));
  EXPECT_EQ(refusal([&] { templates(kindB)->LoadFromXMLFile(tmplFile); }), ddFa(SWZpdOtherTransKind));

  // In a system where program 7 has another key, the import binds that one.
  conn->execute("delete from _WOtherPrgs");
  // The same code 7 now stands under a new key and another name, as in a second installation. The
  // name "seven" lets the list show which program was bound.
  conn->execute("insert into _WOtherPrgs (op_Code, op_Name) values (7, 'seven')");
  const int other7 = number("select op_Key from _WOtherPrgs where op_Code = 7");
  // Were the keys equal, the import could pass by the old key and the check below would prove
  // nothing.
  ASSERT_NE(other7, prg7);
  {
    // The import asks for a confirmation, as the list already holds a form named a1.
    ModalSteps steps;
    steps.Answer(mrYes);
    a->LoadFromXMLFile(formFile);
  }
  // The condition names the new key, so a row still bound to the old program isn't counted.
  EXPECT_EQ(number("select count(*) from _FormDef where fd_Name = 'a1' and fd_PrgKey = ? and fd_WTransKindKey = ?",
                   {DbValue(other7), DbValue(kindA)}),
            1);
  EXPECT_TRUE(column(a->FormDefCDS.get(), "fd_PrgCodeName").contains(QStringLiteral("(7)  seven")));

}

TEST_P(WDefDlgsTest, FormsAndTemplatesAreBoundToAProgramWhoseVariablesTheDesignOffers) {
  // The visual page: the form's program selected; a deleted one shows none.
  TWMstZfdDefDlg* a = forms(kindA);
  TWZfdForm* form = Create<TWZfdForm>(nullptr);
  auto* page = Create<TceWFormVisualFrame>(nullptr, nullptr);
  // Key prg7 + 50 belongs to no program and must look the same as key 0: no program, rather than
  // an error or a bare number.
  const struct {
    int key;
    QString shown;
  } cases[] = {{prg7, QStringLiteral("(7)  p7")}, {prg7 + 50, ddFa(SWNoProgram)}, {0, ddFa(SWNoProgram)}};
  form->FormName = QStringLiteral("f");
  for (const auto& c : cases) {
    form->PrgKey = c.key;
    page->LoadFromComponent(nullptr, form);
    EXPECT_EQ(page->cb_Prg->GetText(), c.shown) << c.key;
  }
  // The fixture has a single program and it stands at index 1. Saving must turn the position back
  // into the program's key.
  page->cb_Prg->SetItemIndex(1);
  page->SaveToComponent(nullptr, form);
  EXPECT_EQ(form->PrgKey, prg7);
  EXPECT_EQ(a->GetFrameClass(false, 0, 10, form), &TceWFormVisualFrame::StaticClassInfo());
  EXPECT_FALSE(wdefstest::SavePicture(page, QStringLiteral("WFormProgramPage.png")).isEmpty());
  page->Free();
  form->Free();

  // A master form's area opens over the program's variables in the payroll tree.
  formRow("a1", kindA, prg7);
  auto* watched = keep(Create<TWatchedMstZfdDefDlg>(nullptr, args(kindA), broker()));
  ASSERT_TRUE(watched->FormDefCDS->Locate(QStringLiteral("fd_Name"), QStringLiteral("a1")));
  // The refusal is the expected end here, because the watched dialog returns no design window.
  // What counts is in `Offered`, filled before that.
  EXPECT_EQ(refusal([&] { watched->btn_AreaClick(watched->btn_Det); }), QString::fromLatin1(SFormDefNoCmdWindow));
  EXPECT_TRUE(watched->Offered.contains(QStringLiteral("TWDataTreeForm"))) << watched->Offered.join(' ').toStdString();
  EXPECT_TRUE(watched->Offered.contains(QStringLiteral("var_VAR23"))) << watched->Offered.join(' ').toStdString();

  // A column set designs on its template's program.
  templateRow("tp", kEventKind, kindA, prg7);
  // The column set gets no program of its own, just the number of template tp. If the design finds
  // variable 23, it can have come only through that template.
  conn->execute(
      "insert into _PrnMetaData (pmd_Desc, pmd_Kind, pmd_Order, pmd_WTransKindKey, pmd_TemplateNum) "
      "select 'mp', ?, 1, ?, pt_Num from _PrnTemplate where pt_Desc = 'tp'",
      {DbValue(kEventKind), DbValue(kindA)});
  // A factory that makes nothing is enough, since the watched dialog replaces the editor.
  TWDefDlgArgs withTemplates = args(kindA);
  withTemplates.TemplateClass = [](TComponent*, TDataDef*) -> TPrnTemplate* { return nullptr; };
  auto* sets = keep(Create<TWatchedMDDefDlg>(nullptr, withTemplates, app->SingleZpdCDS(), broker()));
  ASSERT_TRUE(sets->MDDefCDS->Locate(QStringLiteral("pmd_Desc"), QStringLiteral("mp")));
  sets->btn_ModifyContent->OnClick(sets->btn_ModifyContent);
  EXPECT_TRUE(sets->Offered);

  // A template's program: chosen, shown, kept by a copy and by a child, cleared.
  templateRow("ta", kEventKind, kindA);
  TWZpdDefDlg* t = templates(kindA);
  ASSERT_TRUE(t->ZpdDefCDS->Locate(QStringLiteral("pt_Desc"), QStringLiteral("ta")));
  const int ta = t->ZpdDefCDS->FieldByName(QStringLiteral("pt_Num"))->AsInteger();
  t->TheTreeView->SetSelected(t->FindNode(ta));
  ASSERT_TRUE(t->btn_Prg->Enabled());
  EXPECT_EQ(t->lbl_Prg->Caption(), ddFa(SWNoProgram));
  QString asked;
  // Captured by reference in the chooser below, so setting it to 0 later changes what the next
  // click chooses.
  int answer = prg7;
  // Returning true stands for OK. Key 0 is then a choice of its own, "no program", and differs
  // from Cancel, which returns false.
  t->SelectOtherPrg = [&](const QString& message, int& key) {
    asked = message;
    key = answer;
    return true;
  };
  t->btn_PrgClick(t->btn_Prg);
  EXPECT_EQ(asked, ddFa(SWZpdSelectPrg));
  EXPECT_EQ(t->lbl_Prg->Caption(), ddFa(SWZpdPrgLabel) + QStringLiteral("(7)  p7"));
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    EXPECT_TRUE(t->DuplicateTemplate());
  }
  // Selected again so that the new child hangs below ta itself and not below whatever the copy
  // left selected.
  t->TheTreeView->SetSelected(t->FindNode(ta));
  t->btn_AddChild->OnClick(t->btn_AddChild);
  // The three are ta, its copy and its child. Template tp has the same program and event kind and
  // is therefore left out by name.
  EXPECT_EQ(number("select count(*) from _PrnTemplate where pt_PrgKey = ? and pt_WTransKindKey = ? and pt_Desc <> 'tp'",
                   {DbValue(prg7), DbValue(kindA)}),
            3);
  // Exactly one row has ta as its parent: the child. The copy took the program along but doesn't
  // hang below ta.
  EXPECT_EQ(number("select count(*) from _PrnTemplate where pt_ParentNum = ? and pt_PrgKey = ?",
                   {DbValue(ta), DbValue(prg7)}),
            1);
  t->TheTreeView->SetSelected(t->FindNode(ta));
  answer = 0;
  t->btn_PrgClick(t->btn_Prg);
  EXPECT_EQ(t->lbl_Prg->Caption(), ddFa(SWNoProgram));
  // Clearing stores NULL and not 0, the same as a template that never had a program.
  EXPECT_EQ(number("select count(*) from _PrnTemplate where pt_Num = ? and pt_PrgKey is null", {DbValue(ta)}), 1);
}

TEST_P(WDefDlgsTest, TheMainWindowsCommandsOpenOneDialogPerClassKindAndEventKind) {
  auto* main = Create<TParentMainForm>(nullptr);
  main->NoAppUtils = true;
  main->Show();
  // The arguments are made for event kind 0, while the commands below pass kindA and kindB, so the
  // kind of an opened dialog must come from the command. The stored function captures this test,
  // which is why the rows are unregistered at the end.
  RegisterWDefKind(kEventKind, &TWMstZfdDefDlg::StaticClassInfo(), true, [this] { return args(0); });
  // Compares class descriptions by address, so a dialog of a derived class is not counted as one
  // of its base.
  auto count = [main](const TClassInfo& cls) {
    int n = 0;
    for (TCustomForm* f : main->ChildForms)
      n += f->ClassInfo() == &cls;
    return n;
  };
  const TDefKindRow* forms = TDefKindHandlers::Find(TDefDispatcher::FormDefs, kEventKind);
  ASSERT_TRUE(forms && forms->Open);
  forms->Open(kEventKind, kindA);
  forms->Open(kEventKind, kindA);
  EXPECT_EQ(count(TWMstZfdDefDlg::StaticClassInfo()), 1) << "a second opening brings the first forward";
  // The event kind is part of what identifies an open dialog: another one opens a second window
  // beside the first.
  forms->Open(kEventKind, kindB);
  EXPECT_EQ(count(TWMstZfdDefDlg::StaticClassInfo()), 2);
  // The caption ends with the event kind's name from the table, which tells the two windows apart.
  for (TCustomForm* f : main->ChildForms)
    if (auto* d = dynamic_cast<TWZfdDefDlg*>(f); d && d->TransKindKey() == kindA)
      EXPECT_TRUE(d->Caption().endsWith(QStringLiteral(" (mission)"))) << d->Caption().toStdString();
  for (TDefDispatcher p : {TDefDispatcher::PrnTemplates, TDefDispatcher::MDDefs}) {
    const TDefKindRow* row = TDefKindHandlers::Find(p, kEventKind);
    ASSERT_TRUE(row && row->Open);
    row->Open(kEventKind, kindA);
    row->Open(kEventKind, kindA);
  }
  EXPECT_EQ(count(TWZpdDefDlg::StaticClassInfo()), 1);
  EXPECT_EQ(count(TWMDDefDlg::StaticClassInfo()), 1);
  // The handlers live in a table shared by the process and hold a pointer to this test, so they
  // must not outlast it.
  for (TDefDispatcher p : {TDefDispatcher::FormDefs, TDefDispatcher::PrnTemplates, TDefDispatcher::MDDefs})
    TDefKindHandlers::Unregister(p, kEventKind);
  main->Free();
}


// ---- the aggregated reports' conditions

class WARParamsTest : public WDefDlgsTest {
 protected:
  void SetUp() override {
    WDefDlgsTest::SetUp();
    // A skip or a fatal failure in the base set-up returns from that function alone, so it has to
    // be asked for here before the client's fields are used.
    if (IsSkipped() || HasFatalFailure())
      return;
    // Field 12 must already be among the client's fixed fields; the tests choose it by number, so
    // its absence is reported here and not as a puzzling refusal later.
    ASSERT_NE(WCltFieldMngrs().Fix.FindByNum(12), nullptr);
  }
  // An enumerated and a days field of the personnel, and the dollar (the
  // client reads the currencies at the login).
  void prepareUsers() override {
    WDefDlgsTest::prepareUsers();
    conn->execute("insert into _WEnumGroups (eg_Code, eg_Name) values (1, 'grades')");
    // The group's key is taken from the one group just inserted. Field 12 is the enumerated field
    // the conditions accept; field 13 has no group and serves as the field of a wrong type.
    conn->execute(
        "insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType, fd_EnumGroupKey) "
        "select 1, 12, 'grade', 6, eg_Key from _WEnumGroups");
    conn->execute("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (2, 13, 'days', 5)");
    conn->execute("insert into _CurrUnits (cu_Code, cu_Name) values (2, 'usd')");
  }
  // A page for a column of the data type, of report 857 or an event kind's 859.
  TceWARParamsFrame* page(int dataType, int transKind = 0) {
    // The event kind is set before the data is loaded, and the data type and the enabling follow.
    // The page loads whatever `doc` holds at that moment, so a page made after a save starts with
    // the saved conditions.
    auto* p = Create<TceWARParamsFrame>(nullptr, nullptr);
    pages.push_back(p);
    p->SetTransKind(transKind);
    p->LoadFromComponent(&doc, nullptr);
    p->SetDataType(dataType);
    p->SetPageEnabled(true);
    return p;
  }
  // The root's attributes in their order, "name=value".
  QStringList written() const {
    // A document without a root gives "<no root>" and an empty root gives an empty list, since "no
    // data" and "no conditions" are different results.
    QStringList out;
    const TDOMNode root = doc.documentElement();
    if (root.isNull())
      return {QStringLiteral("<no root>")};
    for (const TDOMNode& a : root.attributes())
      out << a.nodeName() + QLatin1Char('=') + a.text();
    return out;
  }
  // Sets the picker to answer with the given number and then clicks, so the page takes the same
  // path as with a user's choice. Blocks count from 0 while the attributes count from 1: block 1
  // is written as HasEnum2 and Enum2Num.
  void chooseEnum(TceWARParamsFrame* p, int block, int num) {
    p->Enums[size_t(block)].cb_Has->SetChecked(true);
    p->PickEnumField = [num](int, int, int& n) {
      n = num;
      return true;
    };
    p->btn_EnumFieldClick(block);
  }
  // The column's data, shared by the pages of a test: each save and load in it works on this one
  // document.
  TDOMDocument doc;
  void TearDown() override {
    for (TComponent* c : pages)
      c->Free();
    WDefDlgsTest::TearDown();
  }
  std::vector<TComponent*> pages;
};

TEST_P(WARParamsTest, TheConditionsAreWrittenInTheirOrderOnlyWhenSet) {
  // A sum column without conditions stores only the empty root.
  TceWARParamsFrame* plain = page(0);
  plain->SaveToComponent(&doc, nullptr);
  EXPECT_EQ(written(), QStringList());
  EXPECT_FALSE(doc.documentElement().isNull());

  TceWARParamsFrame* p = page(1);
  p->cb_AggOp->SetItemIndex(2);
  p->cb_DontUseInRecSum->SetChecked(true);
  p->rb_SingleDept->SetChecked(true);
  p->cb_Depts->SetItemIndex(1);
  p->edt_OUStCode->SetText(QStringLiteral("1"));
  // The user's wildcards are stored in SQL form, * as % and ? as _, so this text is written as
  // 1%2_ and turned back when it is loaded.
  p->edt_OUCodePat->SetText(QStringLiteral("1*2?"));
  chooseEnum(p, 1, 12);
  EXPECT_EQ(p->Enums[1].edt_Field->GetText(), QStringLiteral("(12) grade"));
  p->Enums[1].edt_StCode->SetText(QStringLiteral("3"));
  p->cb_SingleCurr->SetChecked(true);
  // Brings the enabled states in line with values that were set by code.
  p->UpdateStates();
  EXPECT_TRUE(p->cb_Currs->Enabled());
  EXPECT_FALSE(p->cb_SingleUnit->Enabled()) << "a unit only for a quantity";
  p->SaveToComponent(&doc, nullptr);
  // The lists are chosen by position but the file must carry keys, so the expected keys are looked
  // up from the same positions.
  const int dept = LookupKeyOf(p->cb_Depts->Items(), 1), curr = LookupKeyOf(p->cb_Currs->Items(), 0);
  // The list fixes the order as well as the values. Conditions left empty, such as the end codes
  // and the unit, have no attribute at all.
  EXPECT_EQ(written(), (QStringList{"AggOp=2", "DontUseInRecSum=1", "SingleDept=1", QStringLiteral("DeptNum=%1").arg(dept),
                                    "OUStCode=1", "OUCodePat=1%2_", "HasEnum2=1", "Enum2StCode=3", "Enum2WFC=1",
                                    "Enum2Num=12", "SingleCurr=1", QStringLiteral("CurrNum=%1").arg(curr)}));

  EXPECT_FALSE(wdefstest::SavePicture(p, QStringLiteral("WARParamsPage.png")).isEmpty());
  // Read back as it was written; the pattern shows its wildcards again.
  TceWARParamsFrame* back = page(1);
  // Loads a second time, now with the data type and the enabling already set, so the values must
  // survive in that order too.
  back->LoadFromComponent(&doc, nullptr);
  EXPECT_EQ(back->cb_AggOp->ItemIndex(), 2);
  EXPECT_TRUE(back->rb_SingleDept->Checked());
  EXPECT_EQ(back->edt_OUCodePat->GetCleanText(), QStringLiteral("1*2?"));
  EXPECT_TRUE(back->Enums[1].cb_Has->Checked());
  EXPECT_EQ(back->Enums[1].edt_Field->GetText(), QStringLiteral("(12) grade"));
  // Nothing in the document mentions this box; checked is its state when the attribute is absent.
  EXPECT_TRUE(back->cb_FromFirstMonth->Checked());

  // The column's field becomes a plain amount: the currency condition goes.
  back->SetDataType(0);
  // Data type 0 takes no currency, so the condition is switched off and left out of the next save,
  // while the determinant field, which doesn't depend on the type, stays.
  EXPECT_FALSE(back->cb_SingleCurr->Enabled());
  back->SaveToComponent(&doc, nullptr);
  EXPECT_FALSE(written().join(' ').contains(QStringLiteral("SingleCurr"))) << written().join(' ').toStdString();
  EXPECT_TRUE(written().contains(QStringLiteral("Enum2Num=12")));

  // A column bound to no payroll field: the page is off and the data cleared.
  back->FollowField(nullptr);
  EXPECT_FALSE(back->PageEnabled());
  EXPECT_FALSE(back->cb_AggOp->Enabled());
  back->SaveToComponent(&doc, nullptr);
  // With the page off, saving removes the root itself, unlike a sum column without conditions,
  // which keeps an empty one.
  EXPECT_TRUE(doc.documentElement().isNull());
}

TEST_P(WARParamsTest, ARefusedConditionKeepsTheColumnsData) {
  // Data from before the refused save. Its one attribute differs from what the pages would write,
  // so a partial write would show.
  const QString kept = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<_VQXML AggOp=\"1\"/>");
  const struct {
    const char* what;
    int dataType, transKind;
    std::function<void(TceWARParamsFrame*)> set;
    QString refusal;
  } cases[] = {
      {"a department not chosen", 0, 0,
       [](TceWARParamsFrame* p) {
         p->rb_SingleDept->SetChecked(true);
         // With no entry left in the list, the condition is set but has nothing chosen.
         p->cb_Depts->Items()->Clear();
       },
       ddFa(SWARDeptNotSet)},
      {"unit codes the wrong way round", 0, 0,
       [](TceWARParamsFrame* p) {
         p->edt_OUStCode->SetText(QStringLiteral("5"));
         p->edt_OUEndCode->SetText(QStringLiteral("3"));
       },
       ddFa(SWAROUCodeRange)},
      {"a currency not chosen", 1, 0,
       [](TceWARParamsFrame* p) {
         p->cb_SingleCurr->SetChecked(true);
         p->cb_Currs->Items()->Clear();
       },
       ddFa(SWARCurrNotSet)},
      {"no determinant field", 0, 0, [](TceWARParamsFrame* p) { p->Enums[0].cb_Has->SetChecked(true); },
       ddFa(SWAREnumFieldNotSet)},
      {"a deleted determinant field", 0, 0, [this](TceWARParamsFrame* p) { chooseEnum(p, 0, 99); },
       ddFa(SWAREnumFieldNotFound)},
      {"a field of another type", 0, 0, [this](TceWARParamsFrame* p) { chooseEnum(p, 0, 13); },
       ddFa(SWAREnumFieldNotEnum).arg(QStringLiteral("days"))},
      {"member codes the wrong way round", 0, 0,
       [this](TceWARParamsFrame* p) {
         chooseEnum(p, 0, 12);
         p->Enums[0].edt_StCode->SetText(QStringLiteral("5"));
         p->Enums[0].edt_EndCode->SetText(QStringLiteral("3"));
       },
       ddFa(SWAREnumCodeRange)},
      {"event dates the wrong way round", 0, kindA,
       [](TceWARParamsFrame* p) {
         p->edt_StDate->SetDate(EncodeDate(2024, 3, 2));
         p->edt_EndDate->SetDate(EncodeDate(2024, 3, 1));
       },
       ddFa(SWARDateRange)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TceWARParamsFrame* p = page(c.dataType, c.transKind);
    c.set(p);
    p->UpdateStates();
    // Loaded after the page has been filled, so that each case starts from the same column data
    // whatever the one before did.
    ASSERT_TRUE(doc.loadXML(kept));
    EXPECT_EQ(refusal([&] { p->SaveToComponent(&doc, nullptr); }), c.refusal);
    // The refusal has to come before anything is written: the old attribute is still there, alone.
    EXPECT_EQ(written(), QStringList{"AggOp=1"});
  }
  // An event report's page shows the event dates instead of the months.
  doc.loadXML(QString());
  TceWARParamsFrame* events = page(0, kindA);
  EXPECT_TRUE(events->pnl_Dates->Visible());
  EXPECT_FALSE(events->pnl_Months->Visible());
  events->edt_StDate->SetDate(EncodeDate(2024, 3, 1));
  events->SaveToComponent(&doc, nullptr);
  // The end date was left empty and is not written, so the start date is the only attribute.
  ASSERT_EQ(written().size(), 1);
  EXPECT_EQ(GetXMLAttrFloat(doc.documentElement(), QStringLiteral("StDate")), EncodeDate(2024, 3, 1));
  // The kinds a determinant comes from: 1, 2 and the event.
  EXPECT_EQ(events->Enums[0].cb_WFC->Items()->Count(), 3);
  // Without an event kind the list has four entries, against three on the event report's page.
  EXPECT_EQ(page(0)->Enums[0].cb_WFC->Items()->Count(), 4);
}

TEST_P(WARParamsTest, TheReportsDialogsGiveTheirColumnsTheConditionsPage) {
  // The event kind decides which report the dialog serves: 0 gives the personnel kind and its
  // dependency set, a real one gives the events kind and its own.
  auto* forms857 = keep(Create<TWARZfdDefDlg>(nullptr, 0, broker()));
  EXPECT_EQ(forms857->GetKind(), WARPersonnelKind);
  EXPECT_EQ(forms857->WActFlags(), WARPersonnelDepSet);
  auto* forms859 = keep(Create<TWARZfdDefDlg>(nullptr, kindA, broker()));
  EXPECT_EQ(forms859->GetKind(), WAREventsKind);
  EXPECT_EQ(forms859->WActFlags(), WAREventsDepSet);
  auto* sets = keep(Create<TWARMDDefDlg>(nullptr, 0, app->SingleZpdCDS(), broker()));
  auto* edit = Create<TZfdDBEdit>(nullptr);
  TZpdMemoVars variables;
  auto* variable = static_cast<TZpdMemoVar*>(variables.Add());
  std::vector<int> ids;
  forms857->GetFrameIds(false, 3, edit, ids);
  // The conditions page, 204, comes right after the first page of an edit control; the others keep
  // their order.
  EXPECT_EQ(ids, (std::vector<int>{1, 204, 2, 3, 4, 11}));
  sets->GetFrameIds(false, 0, variable, ids);
  EXPECT_EQ(ids, (std::vector<int>{21, 204}));
  // Another control keeps the base dialog's pages.
  std::vector<int> base;
  // The qualified call skips the override and gives the pages of the base dialog to compare with.
  forms857->TWMstZfdDefDlg::GetFrameIds(false, 3, variable, base);
  forms857->GetFrameIds(false, 3, variable, ids);
  EXPECT_EQ(ids, base);
  EXPECT_EQ(forms857->GetFrameClass(false, 3, 204, edit), &TceWARParamsFrame::StaticClassInfo());
  EXPECT_EQ(forms857->GetFrameCaption(204), ddFa(SWARParamsCaption));
  edit->Free();
  // The payroll field of a column turns the page on; a program variable
  // counts as a decimal.
  auto* p = Create<TceWARParamsFrame>(nullptr, nullptr);
  pages.push_back(p);
  p->FollowField(WARFieldOf(forms857->W.Mngr.get(), QStringLiteral("fi_FI12")));
  EXPECT_TRUE(p->PageEnabled());
  // Must come before the lookup: var_VAR23 isn't a field of the manager until the program's
  // symbols are loaded.
  forms857->W.LoadProgramVars(prg7);
  p->FollowField(WARFieldOf(forms857->W.Mngr.get(), QStringLiteral("var_VAR23")));
  EXPECT_TRUE(p->PageEnabled());
}

}  // namespace

VIVUR_ACC_ROADS(WDefDlgsTest);
// The derived fixture is a suite of its own, so it needs its own line here; the roads given to its
// base don't carry over to its tests.
VIVUR_ACC_ROADS(WARParamsTest);
