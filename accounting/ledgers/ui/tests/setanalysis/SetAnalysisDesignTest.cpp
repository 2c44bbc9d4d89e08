// The conditions page of the set analyses in the form designer's component
// editor: switched on by the content page for a component field only; a
// range whose start follows its end refused; a column's conditions written
// as the "_VQXML" root and shown again when the editor reopens; the detail
// twin's line sum at the fifth item; the page lists of the three dialogs.
#include "SetReportFixture.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/accounts/ui/SingleTagColCondFrame.h"
#include "accounting/ledgers/ui/SetAnalysisDD_DM.h"
#include "accounting/ledgers/ui/SetAnalysisDesign.h"
#include "accounting/ledgers/ui/SetAnalysisMDRep.h"
#include "client/ui/ATTagsDef.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdLabel.h"
#include "designer/forms/ui/DesignableClasses.h"
#include "designer/forms/ui/tests/CompEditSteps.h"
#include "designer/print/ui/ExprFrames.h"
#include "designer/print/ui/MDCellPages.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/ZpdExpr.h"
#include "report/ui/ZpdExprVars.h"
#include "report/ui/ZpdLabel.h"
#include "report/ui/ZpdMetaData.h"
#include "ui/framework/ParentMainForm.h"
#include "ui/main/DefKinds.h"

// Drives the conditions page through a real component editor and judges it by the XML document the
// editor works on. The fixture holds one account-set dialog and one bound text; edit() names the
// text's field and opens an editor over a document the test owns, and conds() finds the conditions
// page in it. Tests then set the page's controls, call SaveToComponent and read the document back
// with TFieldParams or with a second editor. Tests of the detail twin, the print dialogs and the
// column-set dialogs create their own dialogs and free them before they end.
class SetAnalysisDesignTest : public SetReportTest {
 protected:
  // The data module is registered ahead of the base suite's set-up, the order SetAnalysisTest
  // keeps too; the designable classes and the editor's page classes follow it.
  static void SetUpTestSuite() {
    RegisterSetAnalysisDDModule();
    SetReportTest::SetUpTestSuite();
    RegisterDesignableClasses();
    RegisterCoreCeFrames();
    RegisterSetAnalysisCeFrames();
  }
  // A fatal failure or a skip inside the base SetUp only leaves that function, so it is asked for
  // here. Returning early leaves dlg, owner and text null.
  void SetUp() override {
    SetReportTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    TATTagsDef* tags = app->TagsDef();
    // Line tag 1 is the one whose condition the save test writes and reads back, at index 0 of the
    // line tag arrays.
    tags->TransTags()->GetTag(1)->Enabled = true;
    tags->TransTags()->GetTag(1)->IncludePickList = false;
    dlg = Create<TAccSetDetZfdDefDlg>(nullptr, static_cast<IAppServer*>(app->DCOMConn()), false);
    owner = Create<TZfdPanel>(nullptr);
    text = Create<TZfdDBText>(owner);
    text->SetDataSetDef(SetAnalysisDD().dsd_AccSetDet);
  }
  // Runs after an early return from SetUp as well, hence the null tests. The text is not freed by
  // itself because the panel was given to it as owner, and both objects go before the base class
  // tears down its own state.
  void TearDown() override {
    if (owner)
      owner->Free();
    if (dlg)
      dlg->Free();
    SetReportTest::TearDown();
  }
  // The editor of the text on the document; its conditions page.
  TCompEditDlg* edit(TDOMDocument& doc, const char* field) {
    // The text is shared by the editors of a test, so its field is set before Setup hands it over.
    // Calling edit() again with the same field and document is how a test reopens a column.
    text->SetFieldName(QString::fromLatin1(field));
    auto* e = Create<TCompEditDlg>(nullptr, dlg, 0, 0);
    e->Setup(false, 3, &doc, text);
    return e;
  }
  // The result can be null when the editor has no such page, so callers assert it before use.
  static TceSetAnalysisCodeFrame* conds(TCompEditDlg* e) { return FindSetAnalysisCodePage(e); }

  TAccSetDetZfdDefDlg* dlg = nullptr;
  TZfdPanel* owner = nullptr;
  // Made over the account set's lines definition; a test of the detail twin points it at
  // dsd_DetSetAcc, which lasts for that test only since SetUp builds a new text each time.
  TZfdDBText* text = nullptr;
};

TEST_P(SetAnalysisDesignTest, AColumnsConditionsAreSavedAndShownAgain) {
  TDOMDocument doc;
  TCompEditDlg* e = edit(doc, "bal_Deb_D");
  std::vector<QString> captions;
  for (int i = 0; i < e->GetPageCount(); ++i)
    captions.push_back(e->GetPage(i)->ClassName());
  // Must be fatal: the next two checks index captions 0 and 1.
  ASSERT_GE(captions.size(), 2u);
  EXPECT_EQ(captions[0], QStringLiteral("TceAccSetDetContentFrame"));
  EXPECT_EQ(captions[1], QStringLiteral("TceAccSetDetCodeFrame"));
  TceSetAnalysisCodeFrame* p = conds(e);
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->cb_FieldKind->Enabled());
  // A range whose start follows its end is refused.
  p->cb_FieldKind->SetItemIndex(sfkCodeRange);
  // The item is set from code, so the change handler is called by hand; the enabled states checked
  // next are those it leaves for a code range.
  p->cb_FieldKindChange(nullptr);
  EXPECT_FALSE(p->edt_Code->Enabled());
  EXPECT_TRUE(p->edt_StCode->Enabled());
  // Start 20 and end 10 are in the wrong order whether compared as text or as numbers.
  p->edt_StCode->SetText(QStringLiteral("20"));
  p->edt_EndCode->SetText(QStringLiteral("10"));
  try {
    // The refusal arrives as an Exception with the message to show; reaching the line after the
    // save means that the range was accepted.
    p->SaveToComponent(&doc, text);
    ADD_FAILURE() << "no refusal";
  } catch (const Exception& ex) {
    EXPECT_EQ(ex.Message, u(SAccSetDetRangeOrder));
  }
  // Kind 0 with a user's pattern on accounts, the line sum and a tag.
  p->ResolveCode = [](const QString& c) { return c; };
  // In the account set's list the item index equals the kind, so the constant serves as the index.
  // The resolver set just above returns each code unchanged, which keeps the tree dialog out of
  // this save.
  p->cb_FieldKind->SetItemIndex(sfkOneCode);
  p->cb_FieldKindChange(nullptr);
  p->edt_Code->SetText(QStringLiteral("1001"));
  // The user's wildcard is translated on the way: "5*" is stored as "5%" and must come back to the
  // page as "5*".
  p->edt_OtherPattern->SetText(QStringLiteral("5*"));
  p->cb_SumLine->SetChecked(true);
  // Index 0 is line tag 1, so this is the condition "tag 1 is 7"; the other entries stay 0, which
  // stands for no condition.
  int trans[15] = {7}, acc[30] = {};
  p->TagsFrame->WriteConds(trans, acc);
  p->SaveToComponent(&doc, text);
  // With the first editor gone, the document is the only thing that can carry the settings to the
  // reopened one.
  e->Free();
  TFieldParams stored;
  // The second argument tells the reader which twin wrote the XML: false for the account set, true
  // for the detail set.
  ASSERT_TRUE(stored.ReadFromXML(doc.xml(), false)) << doc.xml().toStdString();
  EXPECT_EQ(doc.documentElement().nodeName(), QStringLiteral("_VQXML"));
  EXPECT_EQ(stored.FieldKind, sfkOneCode);
  EXPECT_EQ(stored.Code, QStringLiteral("1001"));
  EXPECT_EQ(stored.AccCodePattern, QStringLiteral("5%"));
  EXPECT_TRUE(stored.HasEffOnSumLine);
  EXPECT_EQ(stored.TransTags[0], 7);
  // Reopened: the page shows them again.
  e = edit(doc, "bal_Deb_D");
  p = conds(e);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->cb_FieldKind->ItemIndex(), sfkOneCode);
  EXPECT_EQ(p->edt_Code->GetText(), QStringLiteral("1001"));
  EXPECT_EQ(p->edt_OtherPattern->GetText(), QStringLiteral("5*"));
  EXPECT_TRUE(p->cb_SumLine->Checked());
  // Both arrays start at zero, so the 7 found below can only come from the reopened page.
  int back[15] = {}, backAcc[30] = {};
  p->TagsFrame->ReadConds(back, backAcc);
  EXPECT_EQ(back[0], 7);
  // The line sum writes its kind and the tags only.
  p->cb_FieldKind->SetItemIndex(sfkLineSum);
  p->cb_FieldKindChange(nullptr);
  EXPECT_FALSE(p->cb_SumLine->Enabled());
  p->SaveToComponent(&doc, text);
  // The two attributes are the kind and line tag 1. The document held the code, the pattern and
  // the line-sum flag from the earlier save, so this also proves that a save drops conditions the
  // new kind does not use, even though their controls were filled.
  EXPECT_EQ(doc.documentElement().attributes().size(), 2u) << doc.xml().toStdString();
  e->Free();
}

// A kind-0 code goes through the tree dialog of the twin's kind before it
// is stored: a known code is stored as it is; an unknown one asks whether
// to choose one, and No stops the save with the document as it was.
TEST_P(SetAnalysisDesignTest, AKindZeroCodeIsResolvedBeforeItIsStored) {
  auto* twin = Create<TDetSetAccZfdDefDlg>(nullptr, static_cast<IAppServer*>(app->DCOMConn()));
  // Kind 3 differs from the kind 0 about to be saved, so a stopped save shows as 3 and a completed
  // one as 0.
  const QString before = QStringLiteral("<_VQXML XMLFieldKind=\"3\"/>");
  struct Case {
    bool detailSet;
    const char* typed;
    const char* asked;  // none: stored as typed
  } cases[] = {
      {false, "1001", nullptr},
      {false, "999", SDetCodeMissingAsk},
      {true, "999", SAccCodeMissingAsk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The definition and the dialog passed to the editor below must be of the same twin, since
    // each twin has its own conditions page.
    text->SetDataSetDef(c.detailSet ? SetAnalysisDD().dsd_DetSetAcc : SetAnalysisDD().dsd_AccSetDet);
    text->SetFieldName(QStringLiteral("bal_Deb_D"));
    TDOMDocument doc;
    doc.loadXML(before);
    auto* e = Create<TCompEditDlg>(nullptr, c.detailSet ? static_cast<TBaseDefDlg*>(twin) : dlg, 0, 0);
    e->Setup(false, 3, &doc, text);
    TceSetAnalysisCodeFrame* p = conds(e);
    ASSERT_TRUE(p);
    // The twins order their kinds differently, so the item is looked up by kind here instead of
    // using the constant as an index.
    p->cb_FieldKind->SetItemIndex(p->ItemOfKind(sfkOneCode));
    p->cb_FieldKindChange(nullptr);
    p->edt_Code->SetText(QString::fromLatin1(c.typed));
    // The question is shown inside SaveToComponent, so the answer has to be queued before the
    // call. For the known code nothing is queued and the message list must stay empty.
    ModalSteps steps;
    if (c.asked)
      steps.Answer(mrNo);
    bool aborted = false;
    try {
      p->SaveToComponent(&doc, text);
    } catch (const EAbort&) {
      // Only the silent abort counts as the user's No; another exception would leave the test body
      // and fail it.
      aborted = true;
    }
    e->Free();
    TFieldParams stored;
    ASSERT_TRUE(stored.ReadFromXML(doc.xml(), c.detailSet)) << doc.xml().toStdString();
    if (c.asked) {
      EXPECT_TRUE(aborted);
      EXPECT_EQ(steps.Messages, QStringList({FormatV(u(c.asked), QString::fromLatin1(c.typed))}));
      EXPECT_EQ(stored.FieldKind, sfkOthersWithDet) << "the document as it was";
    } else {
      EXPECT_FALSE(aborted);
      EXPECT_TRUE(steps.Messages.isEmpty());
      EXPECT_EQ(stored.FieldKind, sfkOneCode);
      EXPECT_EQ(stored.Code, QString::fromLatin1(c.typed));
    }
  }
  twin->Free();
}

TEST_P(SetAnalysisDesignTest, AFixedColumnHasNoConditions) {
  TDOMDocument doc;
  // A root other than "_VQXML" makes a write visible: a save that stored even empty conditions
  // would replace it.
  doc.loadXML(QStringLiteral("<x/>"));
  TCompEditDlg* e = edit(doc, "asd_Deb");
  TceSetAnalysisCodeFrame* p = conds(e);
  ASSERT_TRUE(p);
  EXPECT_FALSE(p->cb_FieldKind->Enabled());
  EXPECT_FALSE(p->edt_Code->Enabled());
  p->SaveToComponent(&doc, text);
  EXPECT_EQ(doc.xml().trimmed(), QStringLiteral("<x/>"));
  e->Free();
}

TEST_P(SetAnalysisDesignTest, TheDetailTwinsLineSumIsTheFifthItem) {
  auto* twin = Create<TDetSetAccZfdDefDlg>(nullptr, static_cast<IAppServer*>(app->DCOMConn()));
  text->SetDataSetDef(SetAnalysisDD().dsd_DetSetAcc);
  text->SetFieldName(QStringLiteral("bal_Cre_D"));
  TDOMDocument doc;
  // Kind 6 has to appear as item 4, counted from 0, so index and kind differ in this twin. A page
  // that used the stored number as the index would fail here.
  doc.loadXML(QStringLiteral("<_VQXML XMLFieldKind=\"6\" TRTag1=\"-2\"/>"));
  auto* e = Create<TCompEditDlg>(nullptr, twin, 0, 0);
  e->Setup(false, 3, &doc, text);
  TceSetAnalysisCodeFrame* p = conds(e);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->ClassName(), QStringLiteral("TceDetSetAccCodeFrame"));
  EXPECT_EQ(p->cb_FieldKind->ItemIndex(), 4);
  EXPECT_EQ(p->KindOfItem(4), int(sfkLineSum));
  e->Free();
  twin->Free();
}

// The conditions page comes second for the bound controls the report's
// dialogs list, and nowhere else.
TEST_P(SetAnalysisDesignTest, ThePrintDialogsListTheConditionsSecond) {
  // The print dialog needs a general template to list.
  conn->execute(QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind, pt_ParentNum, pt_Order) values (?, 0, null, 1)"),
                {QStringLiteral("general")});
  auto* zpd = Create<TAccSetDetZpdDefDlg>(nullptr, static_cast<IAppServer*>(app->DCOMConn()), false);
  auto* t = Create<TZpdDBText>(nullptr);
  auto* x = Create<TZpdExpr>(nullptr);
  auto* l = Create<TZpdLabel>(nullptr);
  // One vector serves the three calls and is compared whole each time, so GetFrameIds has to
  // replace its contents, not append. 101 is the conditions page: second for the text and the
  // expression, absent for the plain label.
  std::vector<int> ids;
  zpd->GetFrameIds(false, 0, t, ids);
  EXPECT_EQ(ids, std::vector<int>({21, 101, 22, 23, 30}));
  zpd->GetFrameIds(false, 0, x, ids);
  EXPECT_EQ(ids, std::vector<int>({28, 101, 21, 22, 23, 30}));
  zpd->GetFrameIds(false, 0, l, ids);
  EXPECT_EQ(ids, std::vector<int>({21, 22, 23, 30}));
  EXPECT_EQ(zpd->GetFrameClass(false, 0, 101, t), &TceAccSetDetCodeFrame::StaticClassInfo());
  EXPECT_EQ(zpd->GetFrameCaption(101), u("شرايط"));
  // The three were created without an owner, so they are freed by hand.
  for (TPersistent* c : std::initializer_list<TPersistent*>{t, x, l})
    static_cast<TComponent*>(c)->Free();
  zpd->Free();
}

// The main window's dispatcher opens one form-definition dialog of the
// report per kind and brings it forward the second time.
TEST_P(SetAnalysisDesignTest, TheKindsFormDefinitionsOpenOnce) {
  auto* main = Create<TParentMainForm>(nullptr);
  main->NoAppUtils = true;
  RegisterSetAnalysisDefKinds(main);
  const TDefKindRow* row = TDefKindHandlers::Find(TDefDispatcher::FormDefs, AccSetDetKind);
  ASSERT_TRUE(row && row->Open);
  // The first opening goes through the registered handler and the second through
  // ShowAccSetDetFormDefs; the count of one dialog among the child forms shows that both reached
  // the same one.
  row->Open(AccSetDetKind, 0);
  TZfdDefDlg* first = ShowAccSetDetFormDefs(main);
  ASSERT_TRUE(first);
  EXPECT_TRUE(dynamic_cast<TAccSetDetZfdDefDlg*>(first));
  EXPECT_EQ(first->Owner(), main);
  int dialogs = 0;
  for (TCustomForm* f : main->ChildForms)
    dialogs += dynamic_cast<TZfdDefDlg*>(f) ? 1 : 0;
  EXPECT_EQ(dialogs, 1);
  // The handlers are kept in a registry reached by static calls, not in the window, so they are
  // removed for each dispatcher and both kinds before the window goes; otherwise they would
  // outlast it into later tests.
  for (TDefDispatcher d : {TDefDispatcher::FormDefs, TDefDispatcher::PrnTemplates, TDefDispatcher::MDDefs})
    for (int kind : {AccSetDetKind, DetSetAccKind})
      TDefKindHandlers::Unregister(d, kind);
  main->Free();
}

namespace {

constexpr auto pick = compeditsteps::Pick;
constexpr auto itemOf = compeditsteps::ItemOf;

}  // namespace

// In the print and column-set designers the conditions page follows the
// field that the component shows: a component field, aggregated or read as
// itself, enables it; a fixed column, a count, a free formula, a fixed
// value or a cell of another kind of content disables it.
TEST_P(SetAnalysisDesignTest, ThePrintPagesSwitchTheConditionsByTheirField) {
  conn->execute(QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind, pt_ParentNum, pt_Order) values (?, 0, null, 1)"),
                {QStringLiteral("general")});
  TDataSetDef* lines = SetAnalysisDD().dsd_AccSetDet;
  for (bool detail : {false, true}) {
    SCOPED_TRACE(detail ? "detail set" : "account set");
    if (detail)
      lines = SetAnalysisDD().dsd_DetSetAcc;
    // The cast gives both branches of the conditional a common type, as the twins' dialogs are
    // different classes.
    TBaseDefDlg* zpd = detail ? static_cast<TBaseDefDlg*>(Create<TDetSetAccZpdDefDlg>(nullptr, static_cast<IAppServer*>(app->DCOMConn())))
                              : Create<TAccSetDetZpdDefDlg>(nullptr, static_cast<IAppServer*>(app->DCOMConn()), false);
    TBaseDefDlg* md =
        detail ? static_cast<TBaseDefDlg*>(Create<TDetSetAccMDDefDlg>(nullptr, app->SingleZpdCDS(), static_cast<IAppServer*>(app->DCOMConn())))
               : Create<TAccSetDetMDDefDlg>(nullptr, app->SingleZpdCDS(), static_cast<IAppServer*>(app->DCOMConn()), false);
    const QString pageClass = detail ? QStringLiteral("TceDetSetAccCodeFrame") : QStringLiteral("TceAccSetDetCodeFrame");
    // The editor keeps a pointer to the document, so each block declares its document first and
    // frees the editor before the block ends.
    auto open = [&](TBaseDefDlg* dlg, TPersistent* c, TDOMDocument& doc) {
      auto* e = Create<TCompEditDlg>(nullptr, dlg, 0, 0);
      e->Setup(false, 0, &doc, c);
      return e;
    };
    // ASSERT_TRUE cannot be used in a lambda that returns a value, so a missing page is recorded
    // as a failure and then reported as disabled.
    auto enabled = [&](TCompEditDlg* e) {
      TceSetAnalysisCodeFrame* p = conds(e);
      EXPECT_TRUE(p);
      if (p) {
        EXPECT_EQ(p->ClassName(), pageClass);
      }
      return p && p->cb_FieldKind->Enabled();
    };
    // The user's choices in turn, each with the conditions page it leaves.
    struct Step {
      TComboBox* combo;
      int item;
      bool conditions;
    };
    // The picks add up on one open editor: each starts from what the one before it left, so their
    // order is part of the test.
    auto steps = [&](TCompEditDlg* e, std::initializer_list<Step> list) {
      for (const Step& st : list) {
        SCOPED_TRACE(st.item);
        pick(st.combo, st.item);
        EXPECT_EQ(enabled(e), st.conditions);
      }
    };
    const char* fixed = detail ? "dsd_Deb" : "asd_Deb";
    {
      SCOPED_TRACE("aggregate expression");
      auto* x = Create<TZpdExpr>(nullptr);
      x->SetDataSetDef(lines);
      x->SetDesignKind(edkSum);
      // An expression has no field of its own here; the conditions page has to follow the field of
      // its variable.
      TZpdExprVar* v = x->ExprVars()->Add();
      v->SetDataSetDef(lines);
      v->SetFieldName(QStringLiteral("bal_Deb_D"));
      TDOMDocument doc;
      TCompEditDlg* e = open(zpd, x, doc);
      auto* page = dynamic_cast<TpceExprFrame*>(e->GetPage(0));
      ASSERT_TRUE(page);
      EXPECT_EQ(page->ClassName(), detail ? QStringLiteral("TpceDetSetAccExprFrame") : QStringLiteral("TpceAccSetDetExprFrame"));
      EXPECT_TRUE(enabled(e));
      // Starting enabled as a sum of bal_Deb_D: count turns the page off, maximum turns it on
      // again, the fixed column turns it off under the same maximum, and bal_CreRemPos_D turns it
      // on. The last step keeps that component field, so the free formula alone must turn it off.
      steps(e, {{page->cb_DesignKind, edkCount, false},
                {page->cb_DesignKind, edkMax, true},
                {page->cb_FieldName, itemOf(page->cb_FieldName, fixed), false},
                {page->cb_FieldName, itemOf(page->cb_FieldName, "bal_CreRemPos_D"), true},
                {page->cb_DesignKind, edkFree, false}});
      e->Free();
      x->Free();
    }
    {
      SCOPED_TRACE("text");
      auto* t = Create<TZpdDBText>(nullptr);
      t->SetDataSetDef(lines);
      t->SetFieldName(QStringLiteral("bal_Cre_D"));
      TDOMDocument doc;
      TCompEditDlg* e = open(zpd, t, doc);
      auto* page = dynamic_cast<TpceContentFrame*>(e->GetPage(0));
      ASSERT_TRUE(page);
      EXPECT_EQ(page->ClassName(),
                detail ? QStringLiteral("TpceDetSetAccContentFrame") : QStringLiteral("TpceAccSetDetContentFrame"));
      EXPECT_TRUE(enabled(e));
      e->Free();
      // Here the field is changed on the component and a new editor is opened, so this checks the
      // state the page starts in, not its reaction to a pick.
      t->SetFieldName(QString::fromLatin1(fixed));
      TDOMDocument other;
      e = open(zpd, t, other);
      EXPECT_FALSE(enabled(e));
      e->Free();
      t->Free();
    }
    {
      SCOPED_TRACE("expression variable");
      // The variable is made by this local collection and is not freed by hand; the editor on it
      // is freed before the collection leaves scope.
      TZpdExprVars vars;
      TZpdExprVar* v = vars.Add();
      v->SetIdStr(QStringLiteral("A1"));
      v->SetDataSetDef(lines);
      v->SetFieldName(QStringLiteral("bal_DebRemPos_D"));
      TDOMDocument doc;
      TCompEditDlg* e = open(md, v, doc);
      auto* page = dynamic_cast<TpceExprVarFrame*>(e->GetPage(0));
      ASSERT_TRUE(page);
      EXPECT_EQ(page->ClassName(),
                detail ? QStringLiteral("TpceDetSetAccExprVarFrame") : QStringLiteral("TpceAccSetDetExprVarFrame"));
      EXPECT_TRUE(enabled(e));
      steps(e, {{page->cb_DataSetDef, 0, false}});  // a fixed value
      e->Free();
    }
    {
      SCOPED_TRACE("column-set cell");
      TZpdCells cells(nullptr);
      TZpdCell* cell = cells.Add();
      cell->SetCellContentKind(ckField);
      cell->SetDataSetDef(lines);
      cell->SetFieldName(QStringLiteral("bal_Deb_D"));
      TDOMDocument doc;
      TCompEditDlg* e = open(md, cell, doc);
      auto* page = dynamic_cast<TmdceCellContentFrame*>(e->GetPage(0));
      ASSERT_TRUE(page);
      EXPECT_EQ(page->ClassName(), detail ? QStringLiteral("TmdceDetSetAccCellContentFrame")
                                          : QStringLiteral("TmdceAccSetDetCellContentFrame"));
      EXPECT_TRUE(enabled(e));
      // The field is back on bal_Cre_D before the last pick, so the change to a fixed string is
      // the only reason left for the page to go off.
      steps(e, {{page->cb_FieldName, itemOf(page->cb_FieldName, fixed), false},
                {page->cb_FieldName, itemOf(page->cb_FieldName, "bal_Cre_D"), true},
                {page->cb_ContentKind, ckFixStr, false}});
      e->Free();
    }
    md->Free();
    zpd->Free();
  }
}

// A TEST_P suite runs only when it is instantiated; this one line covers every test of the
// fixture, so a new test needs no line of its own.
VIVUR_BOOKS_BACKENDS(SetAnalysisDesignTest);

