// The definition dialogs of the aggregated, balance, request-balance and
// transfer screens reached as the main window's design commands reach
// them, on both backends, in process and over vivur-server, offscreen: a
// kind of the tables opens its own dialog once, a kind outside them opens
// nothing of these; a bound cell's component editor shows "شرايط" second
// among the base's pages and switches it with the cell's field; the
// transfer screen's designer names its two parts.
#include "inventory/reports/ui/tests/invbal/InvBalFixture.h"

#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdFieldGrid.h"
#include "controls/ZfdLabel.h"
#include "controls/ZfdUtilCtrls.h"
#include "core/DataSetDef.h"
#include "designer/forms/ui/CompEdit.h"
#include "inventory/documents/ui/XferInvArtsDD_DM.h"
#include "inventory/documents/ui/XferInvArtsZfdDefDlg.h"
#include "inventory/reports/ui/InvBalCDSFrame.h"
#include "inventory/reports/ui/InvBalPrnTmpl.h"
#include "inventory/reports/ui/InvRepDefDlgs.h"
#include "inventory/reports/ui/InvTransMDRepPrnTmpl.h"
#include "inventory/reports/ui/MatTransReport.h"
#include "platform/xml/DOMDocument.h"
#include "report/ui/ZpdExpr.h"
#include "report/ui/ZpdExprVars.h"
#include "report/ui/ZpdFieldGrid.h"
#include "report/ui/ZpdLabel.h"
#include "report/ui/ZpdMemoVars.h"
#include "report/ui/ZpdMetaData.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/DefKinds.h"
#include "ui/main/MainForm.h"

#include <mutex>

namespace {

// Decodes the UTF-8 literals, so Persian captions can be compared with the dialogs' QString texts.
QString cdFa(const char* s) { return QString::fromUtf8(s); }

template <class TDlg>
std::vector<TDlg*> cdDialogs(TMainForm* main) {
  // Collects the main window's child forms of one class, in the order the window lists them. The
  // cast also accepts derived classes, so asking for a general dialog class finds the reports' own
  // dialogs as well.
  std::vector<TDlg*> found;
  for (TCustomForm* f : main->ChildForms)
    if (auto* d = dynamic_cast<TDlg*>(f))
      found.push_back(d);
  return found;
}

// Gives each test a main window with the reports' and the transfer screen's dialogs registered on
// it. Kind 782 starts without a report, and the tests that need one call
// registerRequestBalanceRows first.
class CondDefDlgs : public InvBalServed {
 protected:
  static void SetUpTestSuite() {
    InvBalServed::SetUpTestSuite();
    // The transfer sheets' module, made after the sheets' own.
    static std::once_flag once;
    // The definition modules last for the whole process, so a repeated run of the suite must not
    // register this one again.
    std::call_once(once, [] {
      RegisterXferInvArtsDDModule();
      CreateDDModules(nullptr);
    });
  }
  void SetUp() override {
    InvBalServed::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // The general templates a kind's templates hang under.
    conn->execute(
        QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind, pt_OrvaId, pt_Order) values (?, 0, 10, 1)"),
        {DbValue(cdFa("عمومي"))});
    // The reports' own rows, as their module registers them.
    RegisterMatTransFormKinds();
    // The form and print rows of the reports are registered before RegisterInvRepDefDlgs below,
    // which sets up dialogs for the kinds those rows describe.
    RegisterMatTransPrintKinds();
    RegisterInvBalFormKinds();
    RegisterInvBalPrintKinds();
    // The handler tables are static and outlive a test, so kind 782 is cleared from all three here
    // and again in TearDown. The first test relies on finding nothing registered for it.
    for (TDefDispatcher d : {TDefDispatcher::FormDefs, TDefDispatcher::PrnTemplates, TDefDispatcher::MDDefs})
      TDefKindHandlers::Unregister(d, 782);
    main = Create<TMainForm>(nullptr);
    main->SetApp(app);
    RegisterInvRepDefDlgs(main);
    RegisterXferInvArtsZfdDefDlg(main);
  }
  void TearDown() override {
    // TearDown also runs after a skipped SetUp, when no window was made. The window is freed
    // before the base's TearDown, because it was given the fixture's app.
    if (main)
      main->Free();
    main = nullptr;
    for (TDefDispatcher d : {TDefDispatcher::FormDefs, TDefDispatcher::PrnTemplates, TDefDispatcher::MDDefs})
      TDefKindHandlers::Unregister(d, 782);
    InvBalServed::TearDown();
  }
  // Counts the open definition dialogs of the three general classes, derived ones included, so a
  // general dialog opened beside a report's own one shows in the total.
  size_t dialogCount() const {
    return cdDialogs<TZfdDefDlg>(main).size() + cdDialogs<TZpdDefDlg>(main).size() + cdDialogs<TMDDefDlg>(main).size();
  }
  // A stand-in for the request balance's report rows (its own module
  // registers them): the goods balance's definition and classes.
  void registerRequestBalanceRows() {
    TDefKindRow form;
    form.DataDef = [] { return TInvBalRepParams::DataDefOfKind(ibkMat); };
    form.FrameClass.Class = &TInvBalCDSFrame::StaticClassInfo();
    // Construct builds the goods balance's frame, so the screen row matches the data definition it
    // is registered with.
    form.FrameClass.Construct = []() -> TBaseCDSFrame* { return new TInvBalCDSFrame(ibkMat); };
    TDefKindHandlers::Register(TDefDispatcher::FormDefs, 782, form);
    TDefKindRow print;
    print.DataDef = form.DataDef;
    print.TemplateClass = [](TComponent* owner, TDataDef* dd) -> TPrnTemplate* {
      return Create<TInvBalPrnTmpl>(owner, dd);
    };
    // This one call serves both the print templates and the column sets: the tests open both for
    // 782 with no other print row registered.
    TDefKindHandlers::RegisterPrint(782, print);
    // Run again because SetUp's call was made while kind 782 had no rows.
    RegisterInvRepDefDlgs(main);
  }
  // Created in SetUp without an owner and freed in TearDown; the dialogs a test opens are found
  // among its ChildForms.
  TMainForm* main = nullptr;
};

}  // namespace

TEST_P(CondDefDlgs, AKindOfTheTablesOpensItsDialogOnceAndAnotherNoneOfThem) {
  const struct {
    const char* what;
    int kind;
    std::function<void(TMainForm*, int)> show;
    std::function<size_t(TMainForm*)> ours;
  } cases[] = {
      {"goods aggregated screen", 413, [](TMainForm* m, int k) { m->ShowFormDefsOfKind(k, 0); },
       [](TMainForm* m) { return cdDialogs<TInvAggedTransZfdDefDlg>(m).size(); }},
      {"goods date-range template", 426, [](TMainForm* m, int k) { m->ShowPrnTemplatesOfKind(k, 0); },
       [](TMainForm* m) { return cdDialogs<TInvAggedTransZpdDefDlg>(m).size(); }},
      {"goods aggregated column set", 425, [](TMainForm* m, int k) { m->ShowMDDefsOfKind(k, 0); },
       [](TMainForm* m) { return cdDialogs<TInvAggedTransMDDefDlg>(m).size(); }},
      {"goods balance screen", 448, [](TMainForm* m, int k) { m->ShowFormDefsOfKind(k, 0); },
       [](TMainForm* m) { return cdDialogs<TInvBalZfdDefDlg>(m).size(); }},
      {"batch balance template", 455, [](TMainForm* m, int k) { m->ShowPrnTemplatesOfKind(k, 0); },
       [](TMainForm* m) { return cdDialogs<TInvBalZpdDefDlg>(m).size(); }},
      {"centre balance column set", 450, [](TMainForm* m, int k) { m->ShowMDDefsOfKind(k, 0); },
       [](TMainForm* m) { return cdDialogs<TInvBalMDDefDlg>(m).size(); }},
      {"transfer sheet screen", 361, [](TMainForm* m, int k) { m->ShowFormDefsOfKind(k, 0); },
       [](TMainForm* m) { return cdDialogs<TXferInvArtsZfdDefDlg>(m).size(); }},
      {"quantity-only transfer screen", 396, [](TMainForm* m, int k) { m->ShowFormDefsOfKind(k, 0); },
       [](TMainForm* m) { return cdDialogs<TXferInvArtsZfdDefDlg>(m).size(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The counts are taken anew for each case, since dialogs opened by earlier cases stay open;
    // the two transfer kinds, for instance, share one dialog class.
    const size_t before = dialogCount(), mine = c.ours(main);
    c.show(main, c.kind);
    c.show(main, c.kind);
    EXPECT_EQ(c.ours(main), mine + 1);
    EXPECT_EQ(dialogCount(), before + 1) << "the second command brings the first forward";
  }
  // The balance's dialogs work on the kind's report; the aggregated on the
  // report the screen module gave the kind.
  EXPECT_EQ(cdDialogs<TInvBalZfdDefDlg>(main)[0]->GetKind(), 448);
  // The loop opened one dialog of each class asked for here, so index 0 is the one of the kind
  // named in the table: 455 for this line and 450 for the next.
  EXPECT_EQ(cdDialogs<TInvBalZpdDefDlg>(main)[0]->DataDef->Name(), QStringLiteral("dd_BatchBal"));
  EXPECT_EQ(cdDialogs<TInvBalMDDefDlg>(main)[0]->DataDef->Name(), QStringLiteral("dd_InvCenterBal"));
  EXPECT_EQ(cdDialogs<TInvAggedTransZfdDefDlg>(main)[0]->DataDef, TMatTransCDSFrame::DataDefOfKind(1));

  // Outside the tables: none of these dialogs.
  const size_t before = dialogCount();
  // OpenForKind answers null for a kind outside its own table, even when the kind belongs to
  // another report: 448 opens a balance screen above but is refused by the aggregated templates
  // below.
  EXPECT_EQ(TInvBalZfdDefDlg::OpenForKind(main, 456), nullptr);
  EXPECT_EQ(TInvBalMDDefDlg::OpenForKind(main, 447), nullptr);
  EXPECT_EQ(TInvAggedTransZfdDefDlg::OpenForKind(main, 412), nullptr);
  EXPECT_EQ(TInvAggedTransZpdDefDlg::OpenForKind(main, 448), nullptr);
  EXPECT_EQ(OpenXferInvArtsZfdDefDlg(main, 362), nullptr);
  EXPECT_EQ(TInvPreBalZfdDefDlg::OpenForKind(main, 785), nullptr);
  // A request-balance kind whose report is not registered opens nothing.
  EXPECT_EQ(TInvPreBalZpdDefDlg::OpenForKind(main, 782), nullptr);
  main->ShowFormDefsOfKind(456, 0);
  EXPECT_EQ(dialogCount(), before);
  // A plain list kind among the aggregated keeps the general dialog.
  main->ShowFormDefsOfKind(412, 0);
  // The one aggregated dialog is still that of kind 413, so kind 412 did not get one.
  EXPECT_TRUE(cdDialogs<TInvAggedTransZfdDefDlg>(main).size() == 1u);
}

TEST_P(CondDefDlgs, TheTransferScreensDesignerNamesItsParts) {
  TZfdDefDlg* dlg = OpenXferInvArtsZfdDefDlg(main, 361);
  ASSERT_NE(dlg, nullptr);
  // A general dialog for the same kind and definition serves as the reference for the captions the
  // transfer designer must leave alone. It has no owner, so the guard below frees it, also when an
  // assertion returns early.
  auto* plain = Create<TZfdDefDlg>(nullptr, static_cast<IAppServer*>(app->DCOMConn()),
                                   RequireXferInvArtsDD().dd_InvArts, 361, true, TFormDefFrameClass{});
  struct Free {
    TComponent* c;
    ~Free() { c->Free(); }
  } freePlain{plain};
  const struct {
    int part;
    QString caption;  // empty: the general dialog's
  } cases[] = {{3, cdFa(SXferInvArtsPart3)}, {5, cdFa(SXferInvArtsPart5)}, {0, {}}, {1, {}}, {2, {}}, {4, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    EXPECT_EQ(dlg->GetPartCaption(c.part), c.caption.isEmpty() ? plain->GetPartCaption(c.part) : c.caption);
  }
  // The caption is also compared with its literal text, so a change of the constant itself is
  // noticed.
  EXPECT_EQ(dlg->GetPartCaption(5), cdFa("طرف(هاي) نقل و انتقال"));
  // Shows that the general captions differ between parts; were they the same everywhere, the
  // comparisons above would prove little.
  EXPECT_NE(plain->GetPartCaption(1), plain->GetPartCaption(3));
}

TEST_P(CondDefDlgs, ABoundCellsEditorShowsTheConditionsSecondAndFollowsItsField) {
  registerRequestBalanceRows();
  RegisterZpdMetaDataClasses();
  std::unique_ptr<TZpdMetaData> md(Create<TZpdMetaData>(nullptr, false));
  md->AppendColumn();
  // The cell is a real member of the grid md, so the pages offered for a cell can be compared with
  // those offered for the grid. The three cases share it and set its field name in turn.
  TZpdCell* cell = md->Rows()->Add()->Cells()->Add();
  std::unique_ptr<TDataSetDef> fields(Create<TDataSetDef>(nullptr));
  // Makes a definition field that carries nothing but a name, as that is what the conditions page
  // decides by here. The fields belong to the definition above and outlast the editors.
  auto field = [&fields](const char* name) {
    TDDField* f = fields->Fields()->Add();
    f->FieldName = QString::fromLatin1(name);
    return f;
  };
  // The refused names come close to the accepted ones: itr_DebAmount lacks just the trailing
  // underscore, while bal_PatAmount and ipb_Patterned contain "Pat" without ending in it. A loose
  // match on the name would fail.
  const struct {
    const char* what;
    std::function<TMDDefDlg*()> open;
    int page;
    const TClassInfo* pageClass;
    const char *takes, *refuses;
  } cases[] = {
      {"aggregated", [this] { return TInvAggedTransMDDefDlg::OpenForKind(main, 413); }, AggedInvCondPage,
       &TceAggedInvParamsFrame::StaticClassInfo(), "itr_DebAmount_", "itr_DebAmount"},
      {"balance", [this] { return TInvBalMDDefDlg::OpenForKind(main, 452); }, InvBalCondPage,
       &TceInvBalParamsFrame::StaticClassInfo(), "bal_RemAmountPat", "bal_PatAmount"},
      {"request balance", [this] { return TInvPreBalMDDefDlg::OpenForKind(main, 782); }, InvPreBalCondPage,
       &TceInvPreBalParamsFrame::StaticClassInfo(), "ipb_AmountPat", "ipb_Patterned"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TMDDefDlg* dlg = c.open();
    ASSERT_NE(dlg, nullptr);
    // The base's pages with the conditions put second.
    auto* plain = Create<TMDDefDlg>(
        nullptr, [](TComponent* o, TDataDef* dd) -> TPrnTemplate* { return Create<TInvBalPrnTmpl>(o, dd); },
        app->SingleZpdCDS(), dlg->GetKind(), dlg->DataDef, static_cast<IAppServer*>(app->DCOMConn()));
    std::vector<int> base, ids;
    plain->GetFrameIds(false, 0, cell, base);
    plain->Free();
    // In the first case the cell has no field name yet, so the page is offered whatever the field;
    // the field decides only whether it is active.
    dlg->GetFrameIds(false, 0, cell, ids);
    ASSERT_GE(base.size(), 1u);
    std::vector<int> want = base;
    // Inserting after the first page needs at least one, which the assertion above makes sure of.
    // A base of 44, 45, 46 becomes 44, the conditions page, 45, 46.
    want.insert(want.begin() + 1, c.page);
    EXPECT_EQ(ids, want);
    std::vector<int> other;
    dlg->GetFrameIds(false, 0, md.get(), other);
    EXPECT_EQ(std::count(other.begin(), other.end(), c.page), 0) << "the grid itself has no conditions";

    // An accepted field is set before Setup, so the page has to start active without any change of
    // field.
    cell->SetFieldName(QString::fromLatin1(c.takes));
    auto* editor = Create<TCompEditDlg>(nullptr, dlg, 0, 0);
    // Frees the editor at the end of each case and also when an assertion leaves the test early.
    struct Free {
      TComponent* c;
      ~Free() { c->Free(); }
    } freeEditor{editor};
    TDOMDocument doc;
    editor->Setup(false, 0, &doc, cell);
    ASSERT_GE(editor->GetPageCount(), 2);
    TceFrame* page = editor->GetPage(1);
    EXPECT_EQ(page->ClassInfo(), c.pageClass);
    EXPECT_EQ(page->Caption, cdFa("شرايط"));
    auto active = [page] {
      // The balance's page has no branch of its own, so its class has to derive from one of the
      // two named here; otherwise the last cast gives null and the call on it crashes.
      if (auto* p = dynamic_cast<TceAggedInvParamsFrame*>(page))
        return p->Active();
      return dynamic_cast<TceInvPreBalParamsFrame*>(page)->Active();
    };
    EXPECT_TRUE(active());
    // The steps alternate between a refused and an accepted field, so each expectation differs
    // from the state before it. The null field comes last, after an accepted one, to show that it
    // switches the page off itself.
    editor->CellFieldChanged(field(c.refuses));
    EXPECT_FALSE(active());
    editor->CellFieldChanged(field(c.takes));
    EXPECT_TRUE(active());
    editor->CellFieldChanged(nullptr);
    EXPECT_FALSE(active()) << "no field, no conditions";
  }
}

// The page lists of the three dialogs of each report by component, X the
// report's conditions page.
TEST_P(CondDefDlgs, EachDialogPutsItsConditionsPageSecondForTheBoundComponents) {
  registerRequestBalanceRows();
  auto* owner = Create<TZfdPanel>(nullptr);
  auto* holder = Create<TComponent>(nullptr);
  // The controls and print components are created under these two owners, so freeing the pair ends
  // them all.
  struct Free {
    TComponent *a, *b;
    ~Free() {
      a->Free();
      b->Free();
    }
  } free{owner, holder};
  TZpdCells cells(nullptr);
  TZpdExprVars vars;
  TZpdMemoVars memoVars;
  auto* grid = Create<TZfdDBGrid>(owner);
  auto* fgrid = Create<TZfdFieldGrid>(owner);
  auto* pfgrid = Create<TZpdFieldGrid>(holder);
  // These values index the dialogs array of each report below, so its three entries have to be
  // listed in the same order: screen, column set, template.
  enum { Zfd, MD, Zpd };
  // The variable and memo variable appear under both MD and Zpd with the same pages, because the
  // column-set and the template dialogs have to agree on them.
  const struct {
    const char* what;
    int dialog;
    TPersistent* c;
    std::vector<int> ids;  // 0 stands for the conditions page; empty: none
  } components[] = {
      {"form column", Zfd, grid->Columns()->Add(), {1, 0, 3, 7, 8}},
      {"form text", Zfd, Create<TZfdDBText>(owner), {1, 0, 2, 3, 4}},
      {"form edit", Zfd, Create<TZfdDBEdit>(owner), {1, 0, 2, 3, 4, 11}},
      {"form field grid field", Zfd, fgrid->Fields()->Add(), {1, 0, 3, 19}},
      {"form label", Zfd, Create<TZfdLabel>(owner), {}},
      {"cell", MD, cells.Add(), {44, 0, 45, 46, 47, 48}},
      {"column-set variable", MD, vars.Add(), {29, 0}},
      {"column-set memo variable", MD, memoVars.Add(), {21, 0}},
      {"print text", Zpd, Create<TZpdDBText>(holder), {21, 0, 22, 23, 30}},
      {"print expression", Zpd, Create<TZpdExpr>(holder), {28, 0, 21, 22, 23, 30}},
      {"print variable", Zpd, vars.Add(), {29, 0}},
      {"print memo variable", Zpd, memoVars.Add(), {21, 0}},
      {"print field grid field", Zpd, pfgrid->Fields()->Add(), {21, 0, 23, 19}},
      {"print label", Zpd, Create<TZpdLabel>(holder), {}},
  };
  // Each report's three dialogs are opened once, while this table is built, and then serve all
  // fourteen components.
  const struct {
    const char* what;
    int page;
    const TClassInfo* pageClass;
    std::array<TBaseDefDlg*, 3> dialogs;
  } reports[] = {
      {"aggregated",
       AggedInvCondPage,
       &TceAggedInvParamsFrame::StaticClassInfo(),
       {TInvAggedTransZfdDefDlg::OpenForKind(main, 413), TInvAggedTransMDDefDlg::OpenForKind(main, 425),
        TInvAggedTransZpdDefDlg::OpenForKind(main, 414)}},
      {"balance",
       InvBalCondPage,
       &TceInvBalParamsFrame::StaticClassInfo(),
       {TInvBalZfdDefDlg::OpenForKind(main, 449), TInvBalMDDefDlg::OpenForKind(main, 453),
        TInvBalZpdDefDlg::OpenForKind(main, 454)}},
      {"request balance",
       InvPreBalCondPage,
       &TceInvPreBalParamsFrame::StaticClassInfo(),
       {TInvPreBalZfdDefDlg::OpenForKind(main, 782), TInvPreBalMDDefDlg::OpenForKind(main, 782),
        TInvPreBalZpdDefDlg::OpenForKind(main, 782)}},
  };
  for (const auto& r : reports)
    for (const auto& c : components) {
      SCOPED_TRACE(std::string(r.what) + ", " + c.what);
      TBaseDefDlg* dlg = r.dialogs[size_t(c.dialog)];
      // A dialog is null when its kind has no report, which is why registerRequestBalanceRows
      // comes first for kind 782.
      ASSERT_NE(dlg, nullptr);
      std::vector<int> ids, want = c.ids;
      // No real page in the table has the number 0, so it can stand for the report's page: the
      // form text's list becomes 1, the conditions page, 2, 3, 4.
      std::replace(want.begin(), want.end(), 0, r.page);
      dlg->GetFrameIds(false, 0, c.c, ids);
      // An empty list marks a label, which is bound to no field. Just the lack of the conditions
      // page is checked there, not the label's own pages.
      if (want.empty()) {
        EXPECT_EQ(std::count(ids.begin(), ids.end(), r.page), 0);
        continue;
      }
      EXPECT_EQ(ids, want);
      // The number alone does not make a page, so the dialog also has to give this report's frame
      // class and caption for it.
      EXPECT_EQ(dlg->GetFrameClass(false, 0, r.page, c.c), r.pageClass);
      EXPECT_EQ(dlg->GetFrameCaption(r.page), cdFa("شرايط"));
      // The first page must keep a caption of its own, which shows that the dialog renames the
      // conditions page alone and not whatever it is asked for.
      EXPECT_NE(dlg->GetFrameCaption(want[0]), cdFa("شرايط"));
    }
}

// Supplies the parameters for the suite's tests, which run once for each of them.
VIVUR_ACC_ROADS(CondDefDlgs);
