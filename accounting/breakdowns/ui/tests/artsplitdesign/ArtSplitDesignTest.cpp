// The voucher split's conditions page in the component editors of its
// three designers: the page follows the control's field (a column prefix
// enables it, any other field disables it and saves no condition); a
// condition saves only what differs from the defaults and reads back the
// same; each check refuses the save with its message; the page lists of the
// three dialogs; and a column designed on the page splits the report, two
// equal designs sharing one column.
#include "artsplit/ArtSplitFixture.h"
#include "accounting/balances/ui/tests/mlbal/MLBalRefusal.h"
#include "accounting/breakdowns/ui/ArtSplitDesign.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdFieldGrid.h"
#include "controls/ZfdLabel.h"
#include "controls/ZfdUtilCtrls.h"
#include "designer/forms/ui/ContentFrame.h"
#include "designer/forms/ui/DesignableClasses.h"
#include "designer/forms/ui/tests/CompEditSteps.h"
#include "designer/print/ui/ExprFrames.h"
#include "designer/print/ui/MDCellPages.h"
#include "designer/print/ui/PceContentFrame.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "report/ui/ZpdExpr.h"
#include "report/ui/ZpdExprVars.h"
#include "report/ui/ZpdFieldGrid.h"
#include "report/ui/ZpdLabel.h"
#include "report/ui/ZpdMemoVars.h"
#include "report/ui/ZpdMetaData.h"
#include "ui/framework/ParentMainForm.h"
#include "ui/main/DefKinds.h"

namespace {

using mlbaltest::refusal;
constexpr auto pick = compeditsteps::Pick;
constexpr auto itemOf = compeditsteps::ItemOf;

}  // namespace

class ArtSplitDesignTest : public ArtSplitTest {
 protected:
  static void SetUpTestSuite() {
    ArtSplitTest::SetUpTestSuite();
    RegisterDesignableClasses();
    RegisterCoreCeFrames();
    RegisterZpdMetaDataClasses();
    RegisterArtSplitCeFrames();
  }
  void SetUp() override {
    ArtSplitTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    dlg = Create<TArtSplitZfdDlg>(nullptr, static_cast<IAppServer*>(app->DCOMConn()));
    owner = Create<TZfdPanel>(nullptr);
    text = Create<TZfdDBText>(owner);
    text->SetDataSetDef(ArtSplitDD_DM->dsd_ArtSplit);
  }
  void TearDown() override {
    if (editor)
      editor->Free();
    if (owner)
      owner->Free();
    if (dlg)
      dlg->Free();
    ArtSplitTest::TearDown();
  }
  // The editor of the text bound to the field over the document; its
  // conditions page.
  TceArtSplitParamsFrame* edit(const char* field) {
    if (editor)
      editor->Free();
    text->SetFieldName(QString::fromLatin1(field));
    editor = Create<TCompEditDlg>(nullptr, dlg, 0, 0);
    editor->Setup(false, 3, &doc, text);
    return FindArtSplitParamsPage(editor);
  }
  QString save() {
    editor->SaveToComponent(&doc, text);
    return doc.documentElement().isNull() ? QString() : doc.documentElement().xml();
  }

  TArtSplitZfdDlg* dlg = nullptr;
  TZfdPanel* owner = nullptr;
  TZfdDBText* text = nullptr;
  TCompEditDlg* editor = nullptr;
  TDOMDocument doc;
};

// In the form designer the page is the text's second and follows the field
// the content page chooses; a control of another field saves no condition.
TEST_P(ArtSplitDesignTest, ThePageFollowsTheFieldTheContentPageChooses) {
  TceArtSplitParamsFrame* p = edit("art_Deb_");
  ASSERT_TRUE(p);
  ASSERT_GE(editor->GetPageCount(), 2);
  EXPECT_EQ(editor->GetPage(1), p);
  EXPECT_TRUE(p->CondsActive());
  EXPECT_TRUE(p->cb_ApplyToSum->Enabled());
  EXPECT_FALSE(p->cb_Depts->Enabled()) << "only for a single department";
  EXPECT_FALSE(p->cb_ChkStates->Visible()) << "no cleared states in this report";
  auto* content = static_cast<TceContentFrame*>(editor->FindPage(TceContentFrame::StaticClassInfo()));
  ASSERT_TRUE(content);
  struct Step {
    const char* field;
    bool conditions;
  } steps[] = {{"art_Num", false}, {"art_Count_", true}, {"art_SumDeb", false}, {"art_RemCrePos_", true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.field);
    const int item = itemOf(content->cb_FieldName, s.field);
    ASSERT_GE(item, 0);
    pick(content->cb_FieldName, item);
    EXPECT_EQ(p->CondsActive(), s.conditions);
    EXPECT_EQ(p->cb_ArtStates->Enabled(), s.conditions);
    EXPECT_EQ(p->StCodes[0]->Enabled(), s.conditions);
  }
  // A stored condition on a text moved to another field goes on save.
  doc.loadXML(vq(QStringLiteral("AccCodePat=\"5%\" ApplySum=\"1\"")));
  p = edit("art_Desc");
  ASSERT_TRUE(p);
  EXPECT_FALSE(p->CondsActive());
  EXPECT_EQ(save(), QString());
}

// All ticked writes no set and reads back all ticked; a condition saves
// what differs from the defaults, the report reads it back the same, and a
// reopened editor shows it again.
TEST_P(ArtSplitDesignTest, AConditionSavesWhatDiffersAndReadsBackTheSame) {
  TceArtSplitParamsFrame* p = edit("art_Cre_");
  ASSERT_TRUE(p);
  EXPECT_FALSE(p->cb_ApplyToSum->Checked());
  EXPECT_EQ(save(), QStringLiteral("<_VQXML/>")) << "every list fully ticked, nothing else set";
  p = edit("art_Cre_");
  for (TCheckListBox* list : {p->cb_ArtStates, p->cb_ArtKinds, p->cb_ArtSWs})
    for (int i = 0; i < list->Items()->Count(); ++i)
      EXPECT_TRUE(list->Checked(i)) << list->Name().toStdString() << " " << i;

  // Operational vouchers of the accounting, accounts 51..52, detail 1001
  // or a second detail under 1002, counted in the row sum.
  p->cb_ArtStates->SetChecked(0, false);
  p->cb_ArtStates->SetChecked(2, false);
  p->cb_ArtStates->SetChecked(3, false);
  for (int i = 1; i < 5; ++i)
    p->cb_ArtSWs->SetChecked(i, false);
  p->StCodes[0]->SetCode(QStringLiteral("51"));
  p->EndCodes[0]->SetCode(QStringLiteral("52"));
  p->StCodes[1]->SetCode(QStringLiteral("1001"));
  p->EndCodes[1]->SetCode(QStringLiteral("1001"));
  p->CodePats[2]->SetCode(QStringLiteral("1002%"));
  p->cb_ApplyToSum->SetChecked(true);
  const QString saved = save();
  const QString expected = vq(QStringLiteral(
      "ArtStates=\"2\" ArtSWs=\"1\" AccStCode=\"51\" AccEndCode=\"52\" Det1StCode=\"1001\" Det1EndCode=\"1001\" "
      "Det2CodePat=\"1002%\" ApplySum=\"1\""));
  TASCond want(expected), got(saved);
  EXPECT_TRUE(want.SameAs(got)) << saved.toStdString();
  EXPECT_TRUE(got.ApplySum);
  EXPECT_FALSE(saved.contains(QStringLiteral("ArtKinds"))) << saved.toStdString();
  EXPECT_FALSE(saved.contains(QStringLiteral("ChkStates"))) << saved.toStdString();
  EXPECT_FALSE(saved.contains(QStringLiteral("DetCondAnd"))) << saved.toStdString();
  EXPECT_EQ(got.BuildWhere(), want.BuildWhere());

  // Reopened: the page shows it again; the operator turns to AND and back.
  p = edit("art_Cre_");
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->cb_ApplyToSum->Checked());
  EXPECT_TRUE(p->cb_ArtStates->Checked(1));
  EXPECT_FALSE(p->cb_ArtStates->Checked(0));
  EXPECT_EQ(p->EndCodes[0]->GetCode(), QStringLiteral("52"));
  EXPECT_EQ(p->CodePats[2]->GetCode(), QStringLiteral("1002%"));
  for (TLabel* l : p->lbl_DetOp)
    EXPECT_EQ(l->Caption(), u("<يا>"));
  p->btn_DetOp->Click();
  for (TLabel* l : p->lbl_DetOp)
    EXPECT_EQ(l->Caption(), u("<و>"));
  EXPECT_TRUE(save().contains(QStringLiteral("DetCondAnd=\"1\"")));
  p->btn_DetOp->Click();
  for (TLabel* l : p->lbl_DetOp)
    EXPECT_EQ(l->Caption(), u("<يا>"));
  p->cb_ApplyToSum->SetChecked(false);
  const QString plain = save();
  EXPECT_FALSE(plain.contains(QStringLiteral("DetCondAnd")));
  EXPECT_FALSE(plain.contains(QStringLiteral("ApplySum")));
}

TEST_P(ArtSplitDesignTest, EachCheckRefusesTheSaveWithItsMessage) {
  TceArtSplitParamsFrame* p = edit("art_RemDebPos_");
  ASSERT_TRUE(p);
  auto untick = [](TCheckListBox* list) {
    for (int i = 0; i < list->Items()->Count(); ++i)
      list->SetChecked(i, false);
  };
  const QString badRange = u(SArtSplitBadCodeRange);
  struct Case {
    std::function<void(TceArtSplitParamsFrame*)> spoil;
    QString message;
  } cases[] = {
      {[](TceArtSplitParamsFrame* f) {
         f->edt_StDate->SetDate(45000);
         f->edt_EndDate->SetDate(44999);
       },
       u(SMLBalBadDates)},
      {[&](TceArtSplitParamsFrame* f) { untick(f->cb_ArtStates); }, u(SMLBalNoStates)},
      {[&](TceArtSplitParamsFrame* f) { untick(f->cb_ArtKinds); }, u(SMLBalNoKinds)},
      {[&](TceArtSplitParamsFrame* f) { untick(f->cb_ArtSWs); }, u(SMLBalNoSWs)},
      {[](TceArtSplitParamsFrame* f) {
         f->rb_SingleDept->SetChecked(true);
         f->cb_Depts->SetItemIndex(-1);
       },
       u(SMLBalNoDept)},
      {[](TceArtSplitParamsFrame* f) {
         f->StCodes[0]->SetCode(QStringLiteral("52"));
         f->EndCodes[0]->SetCode(QStringLiteral("51"));
       },
       badRange.arg(u("حساب"))},
      {[](TceArtSplitParamsFrame* f) {
         f->StCodes[3]->SetCode(QStringLiteral("2"));
         f->EndCodes[3]->SetCode(QStringLiteral("10"));  // ordinal: "2" follows "10"
       },
       badRange.arg(u("تفصيلي 3"))},
      // The dates are checked before the codes.
      {[](TceArtSplitParamsFrame* f) {
         f->StCodes[0]->SetCode(QStringLiteral("52"));
         f->EndCodes[0]->SetCode(QStringLiteral("51"));
         f->edt_StDate->SetDate(45000);
         f->edt_EndDate->SetDate(44999);
       },
       u(SMLBalBadDates)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    doc.loadXML(QStringLiteral("<_VQXML ArtKinds=\"1\"/>"));
    p = edit("art_RemDebPos_");
    c.spoil(p);
    EXPECT_EQ(refusal([&] { save(); }), c.message);
    EXPECT_TRUE(doc.xml().contains(QStringLiteral("ArtKinds=\"1\""))) << "a refused save keeps the stored condition";
  }
  // Equal ends are a range of one code; an end alone is no range.
  doc.loadXML(QStringLiteral("<_VQXML/>"));
  p = edit("art_RemDebPos_");
  p->StCodes[4]->SetCode(QStringLiteral("1001"));
  p->EndCodes[4]->SetCode(QStringLiteral("1001"));
  p->EndCodes[5]->SetCode(QStringLiteral("1"));
  EXPECT_EQ(refusal([&] { save(); }), QString());
}

// The page comes second for the bound controls each dialog lists, and
// nowhere else; its class and caption; a column-set cell moved off the
// column prefixes disables it.
TEST_P(ArtSplitDesignTest, TheThreeDialogsListThePageForTheirBoundControls) {
  // The print dialogs need a general template to list.
  conn->execute(QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind, pt_ParentNum, pt_Order) values (?, 0, null, 1)"),
                {QStringLiteral("general")});
  auto* broker = static_cast<IAppServer*>(app->DCOMConn());
  auto* md = Create<TArtSplitMDDlg>(nullptr, app->SingleZpdCDS(), broker);
  auto* zpd = Create<TArtSplitZpdDlg>(nullptr, broker);
  EXPECT_EQ(md->GetKind(), ArtSplitKind);
  EXPECT_EQ(zpd->GetKind(), ArtSplitKind);
  EXPECT_EQ(dlg->GetKind(), ArtSplitKind);
  auto* holder = Create<TComponent>(nullptr);
  TZpdCells cells(nullptr);
  TZpdExprVars vars;
  TZpdMemoVars memoVars;
  auto* grid = Create<TZfdDBGrid>(owner);
  auto* fgrid = Create<TZfdFieldGrid>(owner);
  auto* pfgrid = Create<TZpdFieldGrid>(holder);
  struct Case {
    const char* what;
    TBaseDefDlg* dlg;
    TPersistent* c;
    std::vector<int> ids;
  } cases[] = {
      {"form column", dlg, grid->Columns()->Add(), {1, 204, 3, 7, 8}},
      {"form text", dlg, text, {1, 204, 2, 3, 4}},
      {"form edit", dlg, Create<TZfdDBEdit>(owner), {1, 204, 2, 3, 4, 11}},
      {"form field grid field", dlg, fgrid->Fields()->Add(), {1, 204, 3, 19}},
      {"form label", dlg, Create<TZfdLabel>(owner), {}},
      {"cell", md, cells.Add(), {44, 204, 45, 46, 47, 48}},
      {"column-set variable", md, vars.Add(), {29, 204}},
      {"column-set memo variable", md, memoVars.Add(), {21, 204}},
      {"print text", zpd, Create<TZpdDBText>(holder), {21, 204, 22, 23, 30}},
      {"print expression", zpd, Create<TZpdExpr>(holder), {28, 204, 21, 22, 23, 30}},
      {"print variable", zpd, vars.Add(), {29, 204}},
      {"print memo variable", zpd, memoVars.Add(), {21, 204}},
      {"print field grid field", zpd, pfgrid->Fields()->Add(), {21, 204, 23, 19}},
      {"print label", zpd, Create<TZpdLabel>(holder), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int> ids;
    c.dlg->GetFrameIds(false, 0, c.c, ids);
    if (c.ids.empty()) {
      EXPECT_EQ(std::count(ids.begin(), ids.end(), ArtSplitCondPage), 0);
      continue;
    }
    EXPECT_EQ(ids, c.ids);
    EXPECT_EQ(c.dlg->GetFrameClass(false, 0, ArtSplitCondPage, c.c), &TceArtSplitParamsFrame::StaticClassInfo());
    EXPECT_EQ(c.dlg->GetFrameCaption(ArtSplitCondPage), u("شرايط"));
  }
  EXPECT_NE(dlg->GetFrameCaption(1), u("شرايط")) << "other pages keep the base's captions";

  // The field chosen on a cell's, a print text's or a sum's page switches
  // the conditions page; a count sums no field.
  TZpdCell* cell = cells.Add();
  cell->SetCellContentKind(ckField);
  cell->SetDataSetDef(ArtSplitDD_DM->dsd_ArtSplit);
  cell->SetFieldName(QStringLiteral("art_Deb_"));
  auto* printText = Create<TZpdDBText>(holder);
  auto* sum = Create<TZpdExpr>(holder);
  sum->SetDesignKind(edkSum);
  struct Choice {
    const char* what;
    TBaseDefDlg* dlg;
    TPersistent* c;
    std::function<TComboBox*(TCompEditDlg*)> fields;
    std::vector<std::pair<const char*, bool>> steps;
  } choices[] = {
      {"cell", md, cell,
       [](TCompEditDlg* e) -> TComboBox* {
         auto* content = dynamic_cast<TmdceCellContentFrame*>(e->FindPage(TmdceCellContentFrame::StaticClassInfo()));
         return content ? content->cb_FieldName : nullptr;
       },
       {{"art_Desc", false}, {"art_Cre_", true}, {"art_SumCre", false}, {"art_Count_", true}}},
      {"print text", zpd, printText,
       [](TCompEditDlg* e) -> TComboBox* {
         auto* content = dynamic_cast<TpceContentFrame*>(e->FindPage(TpceContentFrame::StaticClassInfo()));
         return content ? content->cb_FieldName : nullptr;
       },
       {{"art_Deb_", true}, {"art_Desc", false}, {"art_RemCrePos_", true}}},
      {"sum", zpd, sum,
       [](TCompEditDlg* e) -> TComboBox* {
         auto* page = dynamic_cast<TpceExprFrame*>(e->FindPage(TpceExprFrame::StaticClassInfo()));
         return page ? page->cb_FieldName : nullptr;
       },
       {{"art_Deb_", true}, {"art_TransCount", false}, {"art_RemDebPos_", true}}},
  };
  for (const Choice& c : choices) {
    SCOPED_TRACE(c.what);
    TDOMDocument xml;
    auto* e = Create<TCompEditDlg>(nullptr, c.dlg, 0, 0);
    e->Setup(false, 0, &xml, c.c);
    TceArtSplitParamsFrame* p = FindArtSplitParamsPage(e);
    TComboBox* fields = c.fields(e);
    ASSERT_TRUE(p && fields);
    for (const auto& [field, conditions] : c.steps) {
      SCOPED_TRACE(field);
      const int item = itemOf(fields, field);
      ASSERT_GE(item, 0);
      pick(fields, item);
      EXPECT_EQ(p->CondsActive(), conditions);
    }
    if (auto* page = dynamic_cast<TpceExprFrame*>(e->FindPage(TpceExprFrame::StaticClassInfo()))) {
      pick(page->cb_DesignKind, edkCount);
      EXPECT_FALSE(p->CondsActive()) << "a count";
    }
    e->Free();
  }
  holder->Free();
  zpd->Free();
  md->Free();
}

// The main window's dispatchers open one dialog of each designer for kind
// 781 and bring it forward the second time.
TEST_P(ArtSplitDesignTest, TheKindsDefinitionDialogsOpenOnce) {
  conn->execute(QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind, pt_ParentNum, pt_Order) values (?, 0, null, 1)"),
                {QStringLiteral("general")});
  auto* main = Create<TParentMainForm>(nullptr);
  main->NoAppUtils = true;
  RegisterArtSplitDefKinds(main);
  for (TDefDispatcher d : {TDefDispatcher::FormDefs, TDefDispatcher::PrnTemplates, TDefDispatcher::MDDefs}) {
    const TDefKindRow* row = TDefKindHandlers::Find(d, ArtSplitKind);
    ASSERT_TRUE(row && row->Open);
    row->Open(ArtSplitKind, 0);
  }
  TZfdDefDlg* form = ShowArtSplitFormDefs(main);
  TZpdDefDlg* prn = ShowArtSplitPrnDefs(main);
  TMDDefDlg* columns = ShowArtSplitMDDefs(main);
  EXPECT_TRUE(dynamic_cast<TArtSplitZfdDlg*>(form));
  EXPECT_TRUE(dynamic_cast<TArtSplitZpdDlg*>(prn));
  EXPECT_TRUE(dynamic_cast<TArtSplitMDDlg*>(columns));
  EXPECT_EQ(main->ChildForms.size(), 3u) << "each came forward, none opened twice";
  for (TDefDispatcher d : {TDefDispatcher::FormDefs, TDefDispatcher::PrnTemplates, TDefDispatcher::MDDefs})
    TDefKindHandlers::Unregister(d, ArtSplitKind);
  main->Free();
}

// Two controls given the same condition on the page share one column of
// the report, which holds each voucher's own sum.
TEST_P(ArtSplitDesignTest, ColumnsDesignedOnThePageSplitTheReport) {
  TceArtSplitParamsFrame* p = edit("art_Deb_");
  ASSERT_TRUE(p);
  p->CodePats[0]->SetCode(QStringLiteral("5%"));
  p->cb_ApplyToSum->SetChecked(true);
  const QString fives = save();
  doc.loadXML(QStringLiteral("<_VQXML/>"));  // the defaults
  p = edit("art_Deb_");
  p->StCodes[0]->SetCode(QStringLiteral("101"));
  p->EndCodes[0]->SetCode(QStringLiteral("101"));
  const QString cash = save();
  doc.loadXML(QStringLiteral("<_VQXML/>"));  // the defaults
  p = edit("art_Deb_");
  p->CodePats[0]->SetCode(QStringLiteral("5%"));
  p->cb_ApplyToSum->SetChecked(true);
  ASSERT_EQ(save(), fives);
  auto* f = open(formOf({{"art_Num", {}},
                         {"art_Deb_", fives},
                         {"art_Deb_", cash},
                         {"art_Deb_", fives},
                         {"art_SumDeb", {}}}),
                 EncodeDate(2024, 6, 1));
  ASSERT_TRUE(f);
  EXPECT_EQ(f->GetParams().ColCondList(0).Count(), 2) << "equal designs share a column";
  const QString one = QStringLiteral("t.tr_ArtKey = ?");
  int vouchers = 0;
  for (const Row& r : rows(f, {"art_Deb_0", "art_Deb_1", "art_SumDeb"})) {
    if (r.kind != aslVoucher)
      continue;
    ++vouchers;
    SCOPED_TRACE(r.key);
    const qint64 five = expected(QStringLiteral("sum(t.tr_Deb)"), QStringLiteral("a.acc_Code like '5%'"), one, {r.key});
    EXPECT_EQ(r.v.at(QStringLiteral("art_Deb_0")), five);
    EXPECT_EQ(r.v.at(QStringLiteral("art_Deb_1")),
              expected(QStringLiteral("sum(t.tr_Deb)"), QStringLiteral("a.acc_Code = '101'"), one, {r.key}));
    EXPECT_EQ(r.v.at(QStringLiteral("art_SumDeb")), five) << "only the first design counts in the row sum";
  }
  EXPECT_GT(vouchers, 0);
}

VIVUR_CDSFRAME_ROADS(ArtSplitDesignTest);
