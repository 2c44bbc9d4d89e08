// The payroll form, print-template and column-set definition dialogs on
// both backends, in process and over vivur-server: each lists the rows of
// its event kind (templates with the general ones), refuses to open in the
// order of its checks, carries the event kind's code and the program's code
// in exchange files (another kind's file, or one without a kind, refused;
// the program found again by its code), binds master forms and templates to
// an other program whose variables the design offers, copies with the
// kind and program, and opens once per class, kind and event kind from the
// main window's definition commands.
#include "client/tests/AccAppServerFixture.h"
#include "client/ui/ActMngr.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/definitions/PayrollServer.h"
#include "payroll/definitions/ui/WDataTreeForm.h"
#include "payroll/definitions/ui/WEnumsDD_DM.h"
#include "payroll/definitions/ui/WZpdDefDlg.h"
#include "payroll/definitions/ui/tests/WDefsUiTestKit.h"
#include "payroll/language/WSymbols.h"
#include "payroll/programs/PayrollProgramsServer.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/runtime/ui/WFieldDefDD_DM.h"
#include "platform/data/Field.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/ParentMainForm.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/DefKinds.h"

#include <QFile>

namespace {

QString ddFa(const char* s) { return QString::fromUtf8(s); }

// The event worksheet's kind: forms, templates and column sets per event kind.
constexpr int kEventKind = 830;

// A master-form dialog whose design window is only looked at: what the
// definition offers when the area opens.
class TWatchedMstZfdDefDlg : public TWMstZfdDefDlg {
 public:
  using TWMstZfdDefDlg::TWMstZfdDefDlg;
  QStringList Offered;
  TCustomForm* CreateCmdForm(int, TBiDiMode, TColor, const TFont*, bool) override {
    auto* tree = CreateDataTree(nullptr, DataDef);
    Offered << QString::fromLatin1(tree->ClassInfo()->Name.toLatin1());
    for (TDataSetDef* def : {static_cast<TDataSetDef*>(W.Mngr->MstDSD())})
      for (int i = 0; i < def->Fields()->Count(); ++i)
        Offered << def->Fields()->GetItem(i)->FieldName;
    tree->Free();
    return nullptr;
  }
};

class WDefDlgsTest : public AccAppServerTest {
 protected:
  static void SetUpTestSuite() {
    ServerSchema::registerFunctions();
    RegisterWPrgsDDModules();
    RegisterWEnumsDDModules();
    RegisterWFieldDefDDModule();
    CreateDDModules(nullptr);
  }
  void SetUp() override {
    RegisterPayrollServer();
    RegisterPayrollProgramsServer();
    AccAppServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RegisterWDataSetDefClasses();
    conn->execute("update _Users set u_SWCtrl4 = 3");
    conn->execute("update _UsersVersion set uv_Value = uv_Value + 1");
    conn->executeBatch(
        "insert into _WTransKinds (trk_Code, trk_Name) values (4, 'mission'); "
        "insert into _WTransKinds (trk_Code, trk_Name) values (5, 'leave')");
    kindA = number("select trk_Key from _WTransKinds where trk_Code = 4");
    kindB = number("select trk_Key from _WTransKinds where trk_Code = 5");
    TWSymbols symbols;
    symbols.Add(wstVar, 23, true, QStringLiteral("total"));
    QString text;
    symbols.SaveToXMLText(text);
    conn->execute("insert into _WOtherPrgs (op_Code, op_Name, op_Symbols) values (7, 'p7', ?)", {DbValue(text)});
    prg7 = number("select op_Key from _WOtherPrgs where op_Code = 7");
    templateRow("general", 0, 0);
    general = number("select pt_Num from _PrnTemplate where pt_Desc = 'general'");
    WCltFieldMngrs().Clear();
    RegisterWCltFieldMngrTasks(*app);
    app->LogoutCurrent();
    app->LoginToServer(db->name());
    ASSERT_TRUE(app->IsLoggedIn());
  }
  void TearDown() override {
    for (TCustomForm* d : dialogs)
      d->Free();
    dialogs.clear();
    TActMngr::ClearFieldDefsInEdit(~0);
    WCltFieldMngrs().Clear();
    AccAppServerTest::TearDown();
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  DbValue kindValue(int key) { return key > 0 ? DbValue(key) : DbValue(); }
  void formRow(const char* name, int transKind, int prgKey = 0) {
    conn->execute("insert into _FormDef (fd_Name, fd_Kind, fd_Order, fd_WTransKindKey, fd_PrgKey) values (?, ?, ?, ?, ?)",
                  {DbValue(QString::fromLatin1(name)), DbValue(kEventKind), DbValue(++order), kindValue(transKind),
                   prgKey ? DbValue(prgKey) : DbValue()});
  }
  // A template of the kind refines the general one.
  void templateRow(const char* name, int kind, int transKind, int prgKey = 0) {
    conn->execute(
        "insert into _PrnTemplate (pt_Desc, pt_Kind, pt_Order, pt_WTransKindKey, pt_PrgKey, pt_ParentNum) "
        "values (?, ?, ?, ?, ?, ?)",
        {DbValue(QString::fromLatin1(name)), DbValue(kind), DbValue(++order), kindValue(transKind),
         prgKey ? DbValue(prgKey) : DbValue(), kind ? DbValue(general) : DbValue()});
  }
  TWDefDlgArgs args(int transKind, int depSet = 8) const {
    TWDefDlgArgs a;
    a.DepSet = depSet;
    a.Kind = kEventKind;
    a.TransKindKey = transKind;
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
  template <class D>
  D* keep(D* d) {
    dialogs.push_back(d);
    return d;
  }
  TWMstZfdDefDlg* forms(int transKind) { return keep(Create<TWMstZfdDefDlg>(nullptr, args(transKind), broker())); }
  TWZpdDefDlg* templates(int transKind) { return keep(Create<TWZpdDefDlg>(nullptr, args(transKind), broker())); }
  static QStringList column(TOrvaCDS* ds, const char* name) {
    QStringList out;
    for (ds->First(); !ds->Eof(); ds->Next())
      out << ds->FieldByName(QString::fromLatin1(name))->AsString();
    return out;
  }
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
  formRow("a1", kindA, prg7);
  formRow("g", 0);
  formRow("b", kindB);
  templateRow("ta", kEventKind, kindA);
  templateRow("tb", kEventKind, kindB);
  conn->execute(
      "insert into _PrnMetaData (pmd_Desc, pmd_Kind, pmd_Order, pmd_WTransKindKey, pmd_TemplateNum) "
      "values ('ma', ?, 1, ?, ?)",
      {DbValue(kEventKind), DbValue(kindA), DbValue(general)});
  conn->execute("insert into _PrnMetaData (pmd_Desc, pmd_Kind, pmd_Order, pmd_TemplateNum) values ('mg', ?, 2, ?)",
                {DbValue(kEventKind), DbValue(general)});

  TWMstZfdDefDlg* a = forms(kindA);
  EXPECT_EQ(column(a->FormDefCDS.get(), "fd_Name"), QStringList{"a1"});
  EXPECT_EQ(column(a->FormDefCDS.get(), "fd_PrgCodeName"), QStringList{"(7)  p7"});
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
  chooser->Free();
  EXPECT_TRUE(offered.contains("general") && offered.contains("ta")) << offered.join(' ').toStdString();
  EXPECT_FALSE(offered.contains("tb"));

  // A copy keeps the kind, the event kind and the program.
  ASSERT_TRUE(a->FormDefCDS->Locate(QStringLiteral("fd_Name"), QStringLiteral("a1")));
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    a->btn_Copy->OnClick(a->btn_Copy);
    ASSERT_EQ(steps.Messages, QStringList{ddFa(SFormDefConfirmCopy)});
  }
  const QString copy = ddFa(SFormDefCopyPrefix) + QStringLiteral("a1");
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
      EXPECT_EQ(refusal([&] { made = m.make(c.args); }), c.expected);
      TActMngr::ClearFieldDefsInEdit(~0);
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
  const QString formFile = file("wform.xml");
  a->SaveToXMLFile(formFile);
  TDOMDocument doc;
  ASSERT_TRUE(doc.load(formFile));
  TDOMNode zfd = doc.documentElement().selectSingleNode(QStringLiteral("_Zfd"));
  EXPECT_EQ(GetXMLAttrStr(zfd, QStringLiteral("TransKind")), QStringLiteral("4"));
  EXPECT_EQ(GetXMLAttrStr(zfd, QStringLiteral("PrgCode")), QStringLiteral("7"));

  // Another kind's dialog refuses the file, and one without a kind or with
  // a kind that is no number.
  const QString noKind = file("wform-nokind.xml"), badKind = file("wform-badkind.xml");
  zfd.removeAttribute(QStringLiteral("TransKind"));
  doc.save(noKind);
  zfd.setAttribute(QStringLiteral("TransKind"), QStringLiteral("4x"));
  doc.save(badKind);
  TWMstZfdDefDlg* b = forms(kindB);
  for (const QString& f : {formFile, noKind})
    EXPECT_EQ(refusal([&] { b->LoadFromXMLFile(f); }), ddFa(SWZfdOtherTransKind)) << f.toStdString();
  for (const QString& f : {noKind, badKind})
    EXPECT_EQ(refusal([&] { a->LoadFromXMLFile(f); }), ddFa(SWZfdOtherTransKind)) << f.toStdString();
  EXPECT_EQ(number("select count(*) from _FormDef"), 1);

  // Templates: the same attributes, the same refusal.
  TWZpdDefDlg* ta = templates(kindA);
  ASSERT_TRUE(ta->ZpdDefCDS->Locate(QStringLiteral("pt_Desc"), QStringLiteral("ta")));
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
  conn->execute("insert into _WOtherPrgs (op_Code, op_Name) values (7, 'seven')");
  const int other7 = number("select op_Key from _WOtherPrgs where op_Code = 7");
  ASSERT_NE(other7, prg7);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    a->LoadFromXMLFile(formFile);
  }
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
  page->cb_Prg->SetItemIndex(1);
  page->SaveToComponent(nullptr, form);
  EXPECT_EQ(form->PrgKey, prg7);
  EXPECT_EQ(a->GetFrameClass(false, 0, 10, form), &TceWFormVisualFrame::StaticClassInfo());
  page->Free();
  form->Free();

  // A master form's area opens over the program's variables in the payroll tree.
  formRow("a1", kindA, prg7);
  auto* watched = keep(Create<TWatchedMstZfdDefDlg>(nullptr, args(kindA), broker()));
  ASSERT_TRUE(watched->FormDefCDS->Locate(QStringLiteral("fd_Name"), QStringLiteral("a1")));
  EXPECT_EQ(refusal([&] { watched->btn_AreaClick(watched->btn_Det); }), QString::fromLatin1(SFormDefNoCmdWindow));
  EXPECT_TRUE(watched->Offered.contains(QStringLiteral("TWDataTreeForm"))) << watched->Offered.join(' ').toStdString();
  EXPECT_TRUE(watched->Offered.contains(QStringLiteral("var_VAR23"))) << watched->Offered.join(' ').toStdString();

  // A template's program: chosen, shown, kept by a copy and by a child, cleared.
  templateRow("ta", kEventKind, kindA);
  TWZpdDefDlg* t = templates(kindA);
  ASSERT_TRUE(t->ZpdDefCDS->Locate(QStringLiteral("pt_Desc"), QStringLiteral("ta")));
  const int ta = t->ZpdDefCDS->FieldByName(QStringLiteral("pt_Num"))->AsInteger();
  t->TheTreeView->SetSelected(t->FindNode(ta));
  ASSERT_TRUE(t->btn_Prg->Enabled());
  EXPECT_EQ(t->lbl_Prg->Caption(), ddFa(SWNoProgram));
  QString asked;
  int answer = prg7;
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
  t->TheTreeView->SetSelected(t->FindNode(ta));
  t->btn_AddChild->OnClick(t->btn_AddChild);
  EXPECT_EQ(number("select count(*) from _PrnTemplate where pt_PrgKey = ? and pt_WTransKindKey = ?",
                   {DbValue(prg7), DbValue(kindA)}),
            3);
  EXPECT_EQ(number("select count(*) from _PrnTemplate where pt_ParentNum = ? and pt_PrgKey = ?",
                   {DbValue(ta), DbValue(prg7)}),
            1);
  t->TheTreeView->SetSelected(t->FindNode(ta));
  answer = 0;
  t->btn_PrgClick(t->btn_Prg);
  EXPECT_EQ(t->lbl_Prg->Caption(), ddFa(SWNoProgram));
  EXPECT_EQ(number("select count(*) from _PrnTemplate where pt_Num = ? and pt_PrgKey is null", {DbValue(ta)}), 1);
}

TEST_P(WDefDlgsTest, TheMainWindowsCommandsOpenOneDialogPerClassKindAndEventKind) {
  auto* main = Create<TParentMainForm>(nullptr);
  main->NoAppUtils = true;
  main->Show();
  RegisterWDefKind(kEventKind, &TWMstZfdDefDlg::StaticClassInfo(), true, [this] { return args(0); });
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
  forms->Open(kEventKind, kindB);
  EXPECT_EQ(count(TWMstZfdDefDlg::StaticClassInfo()), 2);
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
  for (TDefDispatcher p : {TDefDispatcher::FormDefs, TDefDispatcher::PrnTemplates, TDefDispatcher::MDDefs})
    TDefKindHandlers::Unregister(p, kEventKind);
  main->Free();
}

}  // namespace

VIVUR_ACC_ROADS(WDefDlgsTest);
