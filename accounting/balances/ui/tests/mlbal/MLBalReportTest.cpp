// The grouped multi-level balance's screen, dialogs and print against the
// books with details, on both backends, in process and over vivur-server:
// the screen's rows add up to the books, the filter menu shows one level,
// the header values come from the report's parameters, each drill-down
// road opens the row target with its conditions and the menu follows the
// row, the grouped statement is read through the report's definition (over
// HTTP a user without the report's facility is refused), the dialogs carry
// the parameters both ways, and the print shows a column set's pivot amount
// in its PDF. Columns and column-set cells given their conditions on the
// designers' conditions page are stored, read back the same and make the
// pivot columns of the screen and of the print.
#include "../BalancePrintKit.h"
#include "../DetBalanceFixture.h"
#include "../GridShown.h"

#include "accounting/balances/ui/MLBalCalcer.h"
#include "accounting/balances/ui/MLBalContentFrame.h"
#include "accounting/balances/ui/MLBalDesign.h"
#include "accounting/balances/ui/MLBalDlg.h"
#include "accounting/balances/ui/MLBalReport.h"
#include "accounting/balances/ui/Rep4CDSFrame.h"
#include "accounting/breakdowns/ui/CptsDefDlg.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/TransList.h"
#include "client/RequestEval.h"
#include "client/Settings.h"
#include "client/TBLCptDef.h"
#include "client/ui/ATTagsDef.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdTypes.h"
#include "core/DataDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "designer/forms/ui/CompEdit.h"
#include "designer/forms/ui/DesignableClasses.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/ZpdTemplateReader.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/BaseCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/tests/ConditionGrid.h"

#include "MLBalRefusal.h"
#include "platform/testkit/ChildrenOf.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>

namespace {

using mlbaltest::refusal;
using mlbaltest::u;

class MLBalReport : public balprint::PrintBooks<DetBalanceBooks> {
 protected:
  static void SetUpTestSuite() {
    RegisterMLBalDDModule();
    DetBalanceBooks::SetUpTestSuite();
    // The designers' component editor and its pages.
    RegisterDesignableClasses();
    RegisterCoreCeFrames();
    RegisterZpdMetaDataClasses();
    RegisterMLBalCeFrames();
  }
  void SetUp() override {
    balprint::PrintBooks<DetBalanceBooks>::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    // The main window the drill-downs dock in.
    host = ShowReportHost();
  }
  void TearDown() override {
    for (TMLBalCDSFrame* f : frames)
      f->Free();
    frames.clear();
    DropReportHost(host);
    balprint::PrintBooks<DetBalanceBooks>::TearDown();
  }
  void choose(TMLBalParams& p, QList<int> groups, int transTagCols = 0) {
    p.Art.PeriodKind = 0;
    p.Art.TransTagCols = transTagCols;
    chooseAll(p.Art);
    p.Art.Groups = std::move(groups);
    p.Art.AddNamePathTitle = false;
    p.Art.HideNoRems = false;
  }
  TMLBalCDSFrame* open(QList<int> groups, int transTagCols = 0) {
    auto* f = Create<TMLBalCDSFrame>();
    frames.push_back(f);
    choose(f->GetParams(), std::move(groups), transTagCols);
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  int64_t debits() const {
    int64_t s = 0;
    for (const Line& l : books)
      s += l.deb;
    return s;
  }
  static int64_t sumOf(TDataSet* ds, const char* field) {
    int64_t s = 0;
    for (ds->First(); !ds->Eof(); ds->Next())
      s += ds->FieldByName(QLatin1String(field))->AsCurrency().raw();
    return s;
  }
  static int intOf(TDataSet* ds, const char* field) { return ds->FieldByName(QLatin1String(field))->AsInteger(); }
  // Stands on the first row of that kind (and account, and further field
  // values); false when none.
  static bool locate(TDataSet* ds, int kind, int dataKey = -1, const std::map<const char*, int>& also = {}) {
    for (ds->First(); !ds->Eof(); ds->Next())
      if (intOf(ds, "mlb_Kind") == kind && (dataKey < 0 || intOf(ds, "mlb_DataKey") == dataKey) &&
          std::all_of(also.begin(), also.end(), [ds](const auto& f) { return intOf(ds, f.first) == f.second; }))
        return true;
    return false;
  }
  // An account's sum of `amount` over the lines meeting `cond`, read
  // without the report.
  int64_t linesSum(const char* amount, int acc, const QString& cond) {
    return conn
        ->scalar(QStringLiteral("select coalesce(sum(t.%1), 0) from _Transes t inner join _Arts r on t.tr_ArtKey = "
                                "r.art_Key left outer join _Dets e1 on t.tr_Det1Key = e1.det_Key where t.tr_AccKey = ? "
                                "and (%2)")
                     .arg(QLatin1String(amount), cond),
                 {DbValue(acc)})
        .toInt64();
  }
  std::vector<TMLBalCDSFrame*> frames;
  TParentForm* host = nullptr;
};

using CondStep = std::function<void(TceMLBalParamsFrame*)>;

// A stored control's conditions in the component editor of `dlg`, as the
// designers edit them: the document from the control's XML data, the
// pages loaded, `step` on the conditions page, every page saved and the
// document's root stored back in the control.
template <class Control>
void designConditions(TBaseDefDlg* dlg, int partKind, Control* control, const CondStep& step) {
  TDOMDocument document;
  if (!control->XMLData().isEmpty())
    document.loadXML(control->XMLData());
  auto* editor = Create<TCompEditDlg>(nullptr, dlg, 0, 0);
  struct Free {
    TCompEditDlg* e;
    ~Free() { e->Free(); }
  } free{editor};
  editor->Setup(false, partKind, &document, control);
  TceMLBalParamsFrame* page = FindMLBalParamsPage(editor);
  if (!page) {
    ADD_FAILURE() << "no conditions page";
    return;
  }
  step(page);
  editor->SaveToComponent(&document, control);
  control->SetXMLData(DocumentRootXML(document));
}

// The form designer on the detail part of the form `dlg` stands on: the
// stored part read, each grid column's step (none: left alone), the part
// written as the designer writes it.
QString designGridPart(TZfdDefDlg* dlg, const std::vector<CondStep>& steps) {
  auto* part = Create<TZfdFrame>(nullptr);
  struct Free {
    TZfdFrame* p;
    ~Free() { p->Free(); }
  } free{part};
  part->SetDesigning(true);
  ReadFormDefText(dlg->FormDefCDS->FieldByName(QStringLiteral("fd_DetDfm"))->AsString(), part,
                  dlg->FindComponentInstance);
  const QList<TZfdDBGrid*> grids = testkit::childrenOf<TZfdDBGrid>(part);
  EXPECT_EQ(grids.size(), 1);
  if (grids.size() != 1)
    return QString();
  TZfdDBGrid* grid = grids[0];
  EXPECT_EQ(grid->Columns()->Count(), int(steps.size()));
  for (int i = 0; i < grid->Columns()->Count() && i < int(steps.size()); ++i)
    if (steps[size_t(i)]) {
      SCOPED_TRACE(testing::Message() << "column " << i);
      designConditions(dlg, dpDet, grid->ZfdColumns(i), steps[size_t(i)]);
    }
  return ComponentToDfmText(part, nullptr);
}

// The column-set designer on the set `dlg` stands on: the stored text read
// into its model, the step on the cell showing `field`, the model written.
QString designColumnSet(TMDDefDlg* dlg, const char* field, const CondStep& step) {
  auto* model = Create<TZpdMetaData>(nullptr, false);
  struct Free {
    TZpdMetaData* m;
    ~Free() { m->Free(); }
  } free{model};
  ReadColumnSetText(dlg->MDDefCDS->FieldByName(QStringLiteral("pmd_Dfm"))->AsString(), model);
  TZpdCell* cell = nullptr;
  for (int r = 0; r < model->Rows()->Count(); ++r)
    for (int c = 0; c < model->Rows()->Items(r)->Cells()->Count(); ++c)
      if (model->Rows()->Items(r)->Cell(c)->FieldName() == QLatin1String(field))
        cell = model->Rows()->Items(r)->Cell(c);
  EXPECT_TRUE(cell != nullptr) << field;
  if (!cell)
    return QString();
  designConditions(dlg, 0, cell, step);
  return ComponentToDfmText(model, nullptr);
}

template <class T>
struct Owned {
  T* p;
  ~Owned() { p->Free(); }
  T* operator->() const { return p; }
};

}  // namespace

// Two levels, account level 1 then the operational account: the report
// ends as its top level closes, each group of level 1 with its subtotal and
// the separator holding it negated, the last group's last; together the
// top level's subtotals are the books' turnover. Read as the grid shows
// them: group 1 (cash and bank) 177 debit against 180 credit, group 2
// (other) 3 debit.
TEST_P(MLBalReport, TheRowsEndWithTheTopLevelsSubtotalsAsTheGridShowsThem) {
  TMLBalCDSFrame* f = open({1, 0});
  TDataSet* ds = f->DynCDS.get();
  ASSERT_GE(ds->RecordCount(), 4);
  // Code, debit, credit, debit and credit remainder, as the grid shows them.
  using Shown = std::tuple<QString, std::optional<Currency>, std::optional<Currency>, std::optional<Currency>,
                           std::optional<Currency>>;
  auto shown = [f] {
    auto in = [f](const char* field) { return balgrid::ShownAmountIn(f->dbg_Rep, field); };
    return Shown{balgrid::ShownIn(f->dbg_Rep, "mlb_Code"), in("mlb_Deb"), in("mlb_Cre"), in("mlb_RemDeb"),
                 in("mlb_RemCre")};
  };
  auto rials = [](int n) { return std::optional<Currency>(Currency::fromInt64(n)); };
  std::vector<Shown> subtotals;
  for (ds->First(); !ds->Eof(); ds->Next())
    if (intOf(ds, "mlb_Kind") == MLBalRowSubtotal + 1)
      subtotals.push_back(shown());
  EXPECT_TRUE(subtotals == (std::vector<Shown>{{QStringLiteral("1"), rials(177), rials(180), rials(0), rials(3)},
                                               {QStringLiteral("2"), rials(3), rials(0), rials(3), rials(0)}}))
      << subtotals.size();
  ds->Last();
  EXPECT_EQ(intOf(ds, "mlb_Kind"), MLBalRowSeparator + 1) << "the last group's separator ends the report";
  EXPECT_EQ(ds->FieldByName(QStringLiteral("mlb_Deb"))->AsCurrency(), -Currency::fromInt64(3));
  ds->Prior();
  EXPECT_EQ(std::get<0>(shown()), QStringLiteral("2"));
  EXPECT_EQ(intOf(ds, "mlb_Kind"), MLBalRowSubtotal + 1);
  ds->Prior();
  EXPECT_EQ(intOf(ds, "mlb_Kind"), 0) << "other's own row, before its group closes";
  EXPECT_EQ(intOf(ds, "mlb_DataKey"), other);
}

TEST_P(MLBalReport, TheScreenAddsUpToTheBooksAndItsFilterMenuShowsOneLevel) {
  TMLBalCDSFrame* f = open({1, 0});
  TDataSet* ds = f->DynCDS.get();
  ASSERT_GT(ds->RecordCount(), 0);
  EXPECT_EQ(sumOf(ds, "mlb_Deb"), debits()) << "subtotals and their separators cancel";
  EXPECT_TRUE(ds->ReadOnly) << "the rows are the calculator's";

  // Account level 1: groups 1 (cash, bank) and 2 (other) close with a
  // subtotal of kind 0x1000 + 1, each followed by its separator.
  int subtotals = 0;
  for (ds->First(); !ds->Eof(); ds->Next())
    if (intOf(ds, "mlb_Kind") == MLBalRowSubtotal + 1) {
      ++subtotals;
      const int64_t deb = ds->FieldByName(QStringLiteral("mlb_Deb"))->AsCurrency().raw();
      ds->Next();
      ASSERT_FALSE(ds->Eof());
      EXPECT_EQ(intOf(ds, "mlb_Kind"), MLBalRowSeparator + 1);
      EXPECT_EQ(ds->FieldByName(QStringLiteral("mlb_Deb"))->AsCurrency().raw(), -deb);
    }
  EXPECT_EQ(subtotals, 2);

  // The filter menu: its three fixed items, then one radio item per level.
  ASSERT_EQ(f->menu_Filter->Items()->Count(), 5);
  TMenuItem* top = f->menu_Filter->Items()->Items(3);
  EXPECT_EQ(top->Name(), QStringLiteral("mi_MLBLvl0"));
  EXPECT_EQ(top->Tag, 1);
  EXPECT_EQ(top->Caption(), TMLBalArtParams::MLBalColKindCaption(1));
  top->Click();
  EXPECT_EQ(f->LevelFilter(), 1);
  EXPECT_EQ(ds->RecordCount(), 2) << "only the top level's subtotal rows";
  for (ds->First(); !ds->Eof(); ds->Next())
    EXPECT_EQ(intOf(ds, "mlb_LevelNum"), 1);
  bool exported = true;
  TColor color = 0;
  ds->First();
  f->GridToExcelRow(exported, color);
  EXPECT_EQ(color, TColor(0)) << "no row colours under a level filter";
  f->mi_AllLevels->Click();
  EXPECT_EQ(f->LevelFilter(), 0);
  ASSERT_TRUE(locate(ds, MLBalRowSeparator + 1));
  f->GridToExcelRow(exported, color);
  EXPECT_FALSE(exported) << "separator rows are not exported";

  // A second run with other levels replaces the level items.
  choose(f->GetParams(), {0});
  f->ApplyParams();
  EXPECT_EQ(f->menu_Filter->Items()->Count(), 4);

  // Header values: the frame's grid asks and the frame's parameters answer.
  QVariant value;
  MLBalDD().dd_MLBal->OnGetVDataInFrame(nullptr, f->dbg_Rep, MLBalDD().dd_MLBal->VirtualFields()->FindByContentId(200), value);
  EXPECT_EQ(value.toString(), f->GetParams().Art.GetGroupsText());
  EXPECT_FALSE(value.toString().isEmpty());
}

// What a drill-down opened: the opener, the master, the voucher choice's
// account and detail levels, and the lines' conditions as "field op code".
struct Opened {
  QString by;
  int master = 0, acc = 0, detLevels = 0;
  QStringList conds;
};

QStringList condsOf(const TFilterDef* filter) {
  QStringList out;
  for (int i = 0; i < filter->Conds()->Count(); ++i) {
    const TFilterCond* c = filter->Conds()->Items(i);
    const QString op = c->Operator == foIsNull ? QStringLiteral("none")
                       : c->Operator == foEQ ? QStringLiteral("=")
                       : c->Operator == foStartsWith ? QStringLiteral("under")
                                                      : QStringLiteral("op%1").arg(int(c->Operator));
    const QString value = !c->CondStr.isEmpty() ? c->CondStr : c->CondInt ? QString::number(c->CondInt) : QString();
    out << QStringLiteral("%1 %2 %3").arg(c->FieldName, op, value).trimmed();
  }
  return out;
}

// Every opener the details menu can reach records what it was given.
class DrillRecorder {
 public:
  DrillRecorder() {
    for (unsigned m : kMessages) {
      const TTransMDRepOpener* before = FindTransMDRepOpener(m);
      messages_.emplace_back(m, before ? *before : TTransMDRepOpener());
      SetTransMDRepOpener(m, [this, m](const TTransMDRepDrill& d) {
        record(QStringLiteral("0x%1").arg(m, 0, 16), d.MasterKey, d.ArtParams, d.DetFilter);
      });
    }
    for (const char* name : kItems) {
      const QString item = QString::fromLatin1(name);
      const TBalAccountDrillOpener* before = FindBalanceAccountDrill(item);
      items_.emplace_back(item, before ? *before : TBalAccountDrillOpener());
      RegisterBalanceAccountDrill(item, [this, item](const TBalAccountDrill& d) {
        record(item, d.DetKey ? d.DetKey : d.AccKey, d.ArtParams, d.ArtConds);
      });
    }
  }
  ~DrillRecorder() {
    for (auto& [m, o] : messages_)
      SetTransMDRepOpener(m, o);
    for (auto& [i, o] : items_)
      RegisterBalanceAccountDrill(i, o);
  }
  std::vector<Opened> opened;

 private:
  void record(const QString& by, int master, const TArtParams* art, const TFilterDef* filter) {
    opened.push_back({by, master, art->HasAcc ? art->AccKey : 0, art->DetLevels, condsOf(filter)});
  }
  static constexpr unsigned kMessages[] = {tmmAccTrans, tmmDetTrans, tmmAccDateLedger, tmmDetDateLedger};
  static constexpr const char* kItems[] = {"mi_AccDueDateLedger", "mi_DetDueDateLedger", "mi_AccDoc", "mi_DetDoc",
                                           "mi_AccTransDoc", "mi_DetTransDoc"};
  std::vector<std::pair<unsigned, TTransMDRepOpener>> messages_;
  std::vector<std::pair<QString, TBalAccountDrillOpener>> items_;
};

// Each road of the details menu on the row it needs: the row target (the
// row's own source, else the account, else the first detail), the voucher
// choice restricted to the target's account and detail level, the row's
// other details as conditions (none without one, the code, the code and
// those under it for a group); a row without
// a target opens the voucher-line list of its conditions or is refused.
TEST_P(MLBalReport, EachDrillDownRoadOpensTheRowTargetWithItsConditions) {
  DrillRecorder rec;
  const QString accTrans = QStringLiteral("0x%1").arg(tmmAccTrans, 0, 16),
                detTrans = QStringLiteral("0x%1").arg(tmmDetTrans, 0, 16),
                accDate = QStringLiteral("0x%1").arg(tmmAccDateLedger, 0, 16),
                detDate = QStringLiteral("0x%1").arg(tmmDetDateLedger, 0, 16);
  const int all = -1 /* the report's own */, acc1 = 256, acc1L1 = 257, det2 = 512;
  struct Row {
    int kind, dataKey;
    std::map<const char*, int> also;  // further fields the row has
  };
  struct Case {
    const char* what;
    QList<int> groups;
    bool tags;
    Row row;
    TMenuItem* TMLBalCDSFrame::*item;
    QString by;
    int master, acc, detLevels;
    QStringList conds;
  };
  using F = TMLBalCDSFrame;
  const Case cases[] = {
      {"a detail under its account: the detail, within the account at its level", {0, acc1}, false,
       {acc1, p1, {}}, &F::mi_ViewTransList, detTrans, p1, cash, 1, {}},
      {"lines without detail 1: the account, with no detail 1", {0, acc1}, false,
       {acc1, 0, {}}, &F::mi_ViewTransList, accTrans, cash, 0, all, {QStringLiteral("tr_Det1Code none")}},
      {"an account's subtotal: the account alone", {0, acc1}, false,
       {MLBalRowSubtotal, cash, {}}, &F::mi_ViewTransList, accTrans, cash, 0, all, {}},
      {"the combination due-date ledger of a detail", {0, acc1}, false,
       {acc1, p1, {}}, &F::mi_AccDetDueDateLedger, QStringLiteral("mi_DetDueDateLedger"), p1, cash, 1, {}},
      {"an account under a group detail: the code and those under it", {acc1L1, 0}, false,
       {0, cash, {{"mlb_CondDet1Key", P}}}, &F::mi_AccDetDateLedger, accDate, cash, 0, all,
       {QStringLiteral("tr_Det1Code under 10")}},
      {"the same by documents", {acc1L1, 0}, false,
       {0, cash, {{"mlb_CondDet1Key", P}}}, &F::mi_AccDetDoc, QStringLiteral("mi_AccDoc"), cash, 0, all,
       {QStringLiteral("tr_Det1Code under 10")}},
      {"detail 2 under an operational detail 1: its code exactly", {acc1, det2}, false,
       {det2, q1, {{"mlb_CondDet1Key", p1}}}, &F::mi_ViewTransList, detTrans, q1, 0, 2,
       {QStringLiteral("tr_Det1Code = 1001")}},
      {"the account's own items take the report's choice", {0, acc1}, false,
       {MLBalRowSubtotal, cash, {}}, &F::mi_AccTrans, accTrans, cash, 0, all, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TMLBalCDSFrame* f = open(c.groups, c.tags ? 1 << 1 : 0);
    TDataSet* ds = f->DynCDS.get();
    ASSERT_TRUE(locate(ds, c.row.kind, c.row.dataKey, c.row.also));
    rec.opened.clear();
    EXPECT_TRUE(f->OpenDrill(f->*c.item));
    ASSERT_EQ(rec.opened.size(), 1u);
    const Opened& o = rec.opened[0];
    EXPECT_EQ(o.by, c.by);
    EXPECT_EQ(o.master, c.master);
    EXPECT_EQ(o.acc, c.acc);
    EXPECT_EQ(o.detLevels, c.detLevels < 0 ? f->GetParams().Art.DetLevels : c.detLevels);
    EXPECT_EQ(o.conds, c.conds) << o.conds.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(condsOf(f->GetParams().Filter()), QStringList()) << "the report's own filter stays";
    EXPECT_FALSE(f->GetParams().Art.HasAcc) << "the report's own choice stays";
  }

  // Detail 1 alone: the lines without detail 1 make a row with neither an
  // account nor a detail. The combination items refuse it; the details
  // command opens the voucher-line list of those lines.
  TMLBalCDSFrame* d = open({acc1});
  TDataSet* dd = d->DynCDS.get();
  ASSERT_TRUE(locate(dd, acc1, 0));
  EXPECT_EQ(dd->FieldByName(QStringLiteral("mlb_Name"))->AsString(), u("بدون ") + TMLBalArtParams::MLBalColKindCaption(acc1));
  for (TMenuItem* mi : {d->mi_AccDetDateLedger, d->mi_AccDetDueDateLedger, d->mi_AccDetDoc, d->mi_AccDetTransDoc})
    EXPECT_EQ(refusal([d, mi] { d->OpenDrill(mi); }), u(SMLBalNoRowTarget)) << mi->Name().toStdString();
  d->btn_ViewClick(nullptr);
  TTransListCDSFrame* list = nullptr;
  for (TChildFrame* c : host->Frames)
    if (auto* l = dynamic_cast<TTransListCDSFrame*>(c))
      list = l;
  ASSERT_NE(list, nullptr) << "the voucher-line list opened";
  EXPECT_EQ(condsOf(list->GetParams().Filter()), QStringList{QStringLiteral("tr_Det1Code none")});
  int without = 0;
  for (const Line& l : books)
    without += l.dets[0] == 0 ? 1 : 0;
  EXPECT_EQ(list->DynCDS->RecordCount(), without) << "the lines without detail 1";
  ASSERT_TRUE(locate(dd, acc1, p1));
  EXPECT_EQ(d->RowDetKey(), p1);
  EXPECT_EQ(d->RowAccKey(), 0);
}

// The menu on the current row: the account's items on an account row,
// recaptioned from the concepts of the account's code; the detail's on a
// detail row; the combination items always; the tag variants on a detail
// row when tags are chosen.
TEST_P(MLBalReport, TheDetailsMenuFollowsTheRow) {
  DrillRecorder rec;
  QStringList captioned;
  RegisterBalanceMenuCaptioner([&](const QString& code, TPopupMenu* menu) {
    captioned << code;
    for (int i = 0; i < menu->Items()->Count(); ++i)
      if (menu->Items()->Items(i)->Name() == QLatin1String("mi_AccDet_1"))
        menu->Items()->Items(i)->SetCaption(QStringLiteral("concept of ") + code);
  });
  struct Uncaption {
    ~Uncaption() { RegisterBalanceMenuCaptioner(nullptr); }
  } uncaption;
  TMLBalCDSFrame* f = open({0, 256}, 1 << 1);
  TDataSet* ds = f->DynCDS.get();
  auto shown = [f](TMenuItem* mi) {
    f->menu_DisplayPopup(nullptr);
    return mi->Visible();
  };
  ASSERT_TRUE(locate(ds, MLBalRowSubtotal, cash));
  EXPECT_TRUE(shown(f->mi_AccTrans));
  EXPECT_TRUE(shown(f->mi_AccDueDateLedger) == app->IsSWUsable(1)) << "the receipts-and-payments module";
  EXPECT_FALSE(shown(f->mi_DetTrans));
  EXPECT_TRUE(shown(f->mi_ViewTransList));
  EXPECT_TRUE(shown(f->mi_AccDetDateLedger));
  EXPECT_FALSE(shown(f->mi_AccDetTagDateLedger)) << "a subtotal row";
  ASSERT_FALSE(captioned.isEmpty());
  EXPECT_EQ(captioned.last(), QStringLiteral("101"));
  EXPECT_EQ(f->mi_AccDet[0]->Caption(), QStringLiteral("concept of 101"));
  captioned.clear();
  ASSERT_TRUE(locate(ds, 256, p1));
  EXPECT_FALSE(shown(f->mi_AccTrans));
  EXPECT_TRUE(shown(f->mi_DetTrans));
  EXPECT_TRUE(shown(f->mi_AccDetTagDateLedger));
  EXPECT_TRUE(captioned.isEmpty()) << "a detail row has no account's concepts";
}

// The program's own captioner on the screen's menu: on an account's row
// the breakdown items carry the concepts its code's pattern gives its
// detail levels, and another account's row leaves nothing of the first.
TEST_P(MLBalReport, TheBreakdownItemsOfAnAccountsRowCarryItsConcepts) {
  TTBLCptDef* def = app->TBLCptDef();
  struct Restore {
    TTBLCptDef* def;
    ~Restore() {
      def->Clear();
      RegisterBalanceMenuCaptioner(nullptr);
    }
  } restore{def};
  for (auto [num, desc] : {std::pair{7, "شخص"}, std::pair{8, "پروژه"}}) {
    TTBLCpt* c = def->DetCpts()->Add();
    c->Num = num;
    c->Desc = u(desc);
  }
  for (auto [pat, level, num] : {std::tuple{"10?", 1, 7}, std::tuple{"2*", 2, 8}}) {
    TTBLDetCptPat* p = def->DetCptPats()->Add();
    p->Pat = QString::fromLatin1(pat);
    p->SetCptNum(level, num);
  }
  RegisterBalanceMenuConcepts();
  TMLBalCDSFrame* f = open({0, 256});
  TDataSet* ds = f->DynCDS.get();
  struct Case {
    int acc;
    const char *det1, *transDet1, *det2, *transDet2;
  } cases[] = {
      {cash, "تفكيك حساب به شخص (تفصيلي 1 - سرجمع)", "تفكيك حساب به شخص (تفصيلي 1 - گروهبندي شده)",
       "تفكيك حساب به تفصيلي 2 (سرجمع)", "تفكيك حساب به تفصيلي 2 (گروهبندي شده)"},
      {other, "تفكيك حساب به تفصيلي 1 (سرجمع)", "تفكيك حساب به تفصيلي 1 (گروهبندي شده)",
       "تفكيك حساب به پروژه (تفصيلي 2 - سرجمع)", "تفكيك حساب به پروژه (تفصيلي 2 - گروهبندي شده)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acc);
    ASSERT_TRUE(locate(ds, MLBalRowSubtotal, c.acc));
    f->menu_DisplayPopup(nullptr);
    EXPECT_EQ(f->mi_AccDet[0]->Caption(), u(c.det1));
    EXPECT_EQ(f->mi_AccTransDet[0]->Caption(), u(c.transDet1));
    EXPECT_EQ(f->mi_AccDet[1]->Caption(), u(c.det2));
    EXPECT_EQ(f->mi_AccTransDet[1]->Caption(), u(c.transDet2));
  }
}

// The module rules the frame applied when it was made hold through every
// popup: with the receipts-and-payments module out of use its items stay
// hidden on every row and open nothing, while the row chooses among the
// others and leaves them enabled (their short cuts stay).
TEST_P(MLBalReport, AnItemAModuleRuleHidStaysHiddenOnEveryRow) {
  DrillRecorder rec;
  TSWInf& rcvPay = app->RequestEval()->GetSWInf(1);
  struct Restore {
    TSWInf& sw;
    unsigned char level;
    ~Restore() { sw.Level = level; }
  } restore{rcvPay, rcvPay.Level};
  rcvPay.Level = 0;
  TMLBalCDSFrame* f = open({0, 256});
  TDataSet* ds = f->DynCDS.get();
  auto shown = [f](TMenuItem* mi) {
    f->menu_DisplayPopup(nullptr);
    return mi->Visible();
  };
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    ASSERT_TRUE(locate(ds, MLBalRowSubtotal, cash));
    EXPECT_TRUE(shown(f->mi_AccTrans));
    EXPECT_FALSE(shown(f->mi_AccDoc)) << "the receipts-and-payments module";
    EXPECT_FALSE(shown(f->mi_AccDueDateLedger));
    ASSERT_TRUE(locate(ds, 256, p1));
    EXPECT_TRUE(shown(f->mi_DetTrans));
    EXPECT_FALSE(shown(f->mi_DetDoc));
    EXPECT_FALSE(shown(f->mi_AccDetDueDateLedger));
    EXPECT_TRUE(shown(f->mi_AccDetDateLedger));
    EXPECT_FALSE(shown(f->mi_AccTrans)) << "an account's item on a detail row";
    EXPECT_TRUE(f->mi_AccTrans->Enabled()) << "hidden by the row, not by a rule";
  }
  rec.opened.clear();
  EXPECT_FALSE(f->OpenDrill(f->mi_AccDetDueDateLedger));
  EXPECT_FALSE(f->OpenDrill(f->mi_DetDoc));
  EXPECT_TRUE(rec.opened.empty());
}

// With a line tag chosen, the rows carry the lines' tag values (read-only
// fields of the definition, which only the calculator writes), and each
// tag version of a combination item opens the row target with the row's
// other conditions and its tag.
TEST_P(MLBalReport, TheTagVersionsOfTheDetailsMenuReachTheirOpenersWithTheRowsTag) {
  DrillRecorder rec;
  TATTag* tag = app->TagsDef()->TransTags()->GetTag(1);
  tag->Enabled = true;
  conn->execute(QStringLiteral("update _Transes set tr_Tag1 = 9 where tr_AccKey = ? and tr_Det1Key = ?"),
                {DbValue(cash), DbValue(p1)});
  using F = TMLBalCDSFrame;
  const struct {
    TMenuItem* F::*item;
    QString by;
  } roads[] = {
      {&F::mi_AccDetTagDateLedger, QStringLiteral("0x%1").arg(tmmDetDateLedger, 0, 16)},
      {&F::mi_AccDetTagDueDateLedger, QStringLiteral("mi_DetDueDateLedger")},
      {&F::mi_AccDetTagDoc, QStringLiteral("mi_DetDoc")},
      {&F::mi_AccDetTagTransDoc, QStringLiteral("mi_DetTransDoc")},
  };
  // The row's column is the value itself, or its choice from the tag's list.
  for (const bool pickList : {false, true}) {
    SCOPED_TRACE(pickList ? "pick list" : "value");
    tag->IncludePickList = pickList;
    const char* column = pickList ? "tr_TagPL1" : "tr_Tag1";
    TMLBalCDSFrame* f = open({0, 256}, 1 << 1);
    TDataSet* ds = f->DynCDS.get();
    ASSERT_TRUE(locate(ds, 256, p1, {{column, 9}})) << "the cash lines of p1 apart";
    EXPECT_EQ(f->RowCondKey(0), cash);
    for (const auto& r : roads) {
      SCOPED_TRACE(r.by.toStdString());
      rec.opened.clear();
      EXPECT_TRUE(f->OpenDrill(f->*r.item));
      ASSERT_EQ(rec.opened.size(), 1u);
      const Opened& o = rec.opened[0];
      EXPECT_EQ(o.by, r.by);
      EXPECT_EQ(o.master, p1);
      EXPECT_EQ(o.acc, cash);
      EXPECT_EQ(o.detLevels, 1);
      EXPECT_EQ(o.conds, QStringList{QLatin1String(column) + QStringLiteral(" = 9")});
    }
  }
}

// The grouped statement goes to the server with the report's definition:
// over HTTP a user who lost the report's facility is refused, while the
// same statement as a free command would still be answered.
TEST_P(MLBalReport, TheGroupedStatementIsReadThroughTheReportsDefinition) {
  TMLBalCDSFrame* f = open({0});
  TDynamicCDS* ds = f->DynCDS.get();
  const int rows = ds->RecordCount();
  ASSERT_GT(rows, 0);
  if (!isHttp())
    return;  // in process the requests run as the administrator
  withoutRights({FacMLBal});
  EXPECT_FALSE(refusal([&] { TMLBalCDSFrame::RunCalculation(f->GetParams(), ds, nullptr); }).isEmpty());
  EXPECT_EQ(ds->RecordCount(), rows) << "nothing was written";
  EXPECT_TRUE(ds->ReadOnly);
  TClientDataSet plain;
  plain.FieldDefs().Add(QStringLiteral("mlb_Kind"), TFieldType::ftInteger);
  plain.CreateDataSet();
  EXPECT_EQ(refusal([&] { TMLBalCalcer::Run(f->GetParams().Art, f->GetParams().Filter(), &plain, nullptr); }),
            QString())
      << "the free command is confined by the reads only";
  withoutRights({});
  EXPECT_EQ(refusal([&] { TMLBalCDSFrame::RunCalculation(f->GetParams(), ds, nullptr); }), QString());
}

// The balance by operation patterns reads its definition with its own
// facility, 1226.
TEST_P(MLBalReport, TheOperationPatternDefinitionReadsOnlyWithItsFacility) {
  auto reads = [this] {
    TDynamicCDS ds;
    ds.ProviderName = QString::fromLatin1(TheDSPName);
    ds.SetDataDef(MLBalDD().dd_APBal);
    ds.AppServer = app->DCOMConn();
    return refusal([&ds] { ds.Open(); }).isEmpty();
  };
  EXPECT_TRUE(reads());
  if (!isHttp())
    return;
  withoutRights({1226});
  EXPECT_FALSE(reads());
  withoutRights({FacMLBal});
  EXPECT_TRUE(reads());
}

TEST_P(MLBalReport, TheDialogCarriesTheParametersBothWays) {
  TMLBalCDSFrame* f = open({1, 0});
  TMLBalParams& p = f->GetParams();
  p.Art.AccStCode = QStringLiteral("101");
  auto* dlg = Create<TMLBalDlg>(nullptr);
  struct Free {
    TForm* d;
    ~Free() { d->Free(); }
  } free{dlg};
  dlg->ParamsToControls(f);
  EXPECT_EQ(dlg->Pages.ContentFrame->Groups(), (QList<int>{1, 0}));
  EXPECT_EQ(dlg->Pages.ContentFrame->BaseLBalContentFrame->StCodes[0]->GetCode(), QStringLiteral("101"));
  dlg->Pages.ContentFrame->AddGroup(256);
  dlg->Pages.ContentFrame->BaseLBalContentFrame->EndCodes[0]->SetCode(QStringLiteral("1"));
  EXPECT_EQ(refusal([dlg] { dlg->CheckParams(); }), u(SMLBalBadCodeRange).arg(u("حساب")));
  dlg->Pages.ContentFrame->BaseLBalContentFrame->EndCodes[0]->SetCode(QStringLiteral("102"));
  EXPECT_EQ(refusal([dlg] { dlg->CheckParams(); }), QString());
  dlg->ControlsToParams(f);
  EXPECT_EQ(p.Art.Groups, (QList<int>{1, 0, 256}));
  EXPECT_EQ(p.Art.AccEndCode, QStringLiteral("102"));
  // No levels at all.
  auto* none = Create<TMLBalDlg>(nullptr);
  Free free2{none};
  p.Art.Groups.clear();
  none->ParamsToControls(f);
  EXPECT_EQ(refusal([none] { none->CheckParams(); }), u(SMLBalNoGroups));
}

TEST_P(MLBalReport, ThePrintShowsAColumnSetsPivotAmountInItsPdf) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  TDataSetDef* dsd = MLBalDD().dsd_MLBal;
  // The pivot: debits of lines whose detail 1 is p1 (cash: 100 + 25).
  QString dfm = balprint::columnSetDfm(dsd, {200}, {{"mlb_Name", 60}, {"mlb_Deb", 40}, {"mlb_Deb_", 40}});
  const QString field = QStringLiteral("FieldName = 'mlb_Deb_'");
  const int at = dfm.indexOf(field);
  ASSERT_GE(at, 0);
  const int lineStart = dfm.lastIndexOf(QLatin1Char('\n'), at) + 1;
  const QString indent = dfm.mid(lineStart, at - lineStart);
  dfm.insert(at + field.size(), QStringLiteral("\n%1XMLData = '<_VQXML Det1StCode=\"1001\" Det1EndCode=\"1001\"/>'").arg(indent));
  const int num = StoreColumnSet(*conn, MLBalKind, "TSimpleTemplate", dfm);
  app->GetSettings()->SetUserMDDef(MLBalKind, num, false);

  TMLBalCDSFrame* f = open({0});
  TPrnTemplate* run = f->CreatePrnTemplate();
  auto* t = static_cast<TMLBalPrnTmpl*>(run);
  f->PreparePrnTemplate(t);
  EXPECT_EQ(t->Params().Art.Groups, (QList<int>{0}));
  {
    auto* d = Create<TMLBalPrnDlg>(nullptr);
    d->LoadSetup(f, t);
    EXPECT_EQ(d->Pages.ContentFrame->Groups(), (QList<int>{0}));
    d->CheckSetup();
    d->ApplySetup(t);
    d->Free();
  }
  const QString pdf = balprint::pdfOf(t, "mlbal.pdf");
  RunPrnTemplate(run, PrnModePrint);
  ASSERT_NE(run, nullptr);
  TDataSet* rows = t->DynCDS.get();
  ASSERT_TRUE(rows->FindField(QStringLiteral("mlb_Deb_0"))) << "the cell's condition made a pivot column";
  ASSERT_TRUE(locate(rows, 0, cash));
  EXPECT_EQ(rows->FieldByName(QStringLiteral("mlb_Deb_0"))->AsCurrency(), Currency::fromInt64(125));
  const QString shown = rows->FieldByName(QStringLiteral("mlb_Deb_0"))->DisplayText();
  const QString text = balprint::bare(balprint::checkedText(pdf));
  EXPECT_TRUE(text.contains(balprint::bare(shown))) << shown.toStdString() << "\n" << text.toStdString();
  EXPECT_TRUE(text.contains(balprint::bare(f->GetParams().Art.GetGroupsText()))) << "the groups header";
  run->Free();
}

// Grid columns of a stored form given their conditions on the form
// designer's conditions page: a pivot column has the page active and a
// column of another field has it off; the form saved through the dialog
// and opened again shows each condition; the report's pivot columns hold
// each account's sums of exactly those lines, two debit conditions in two
// columns, a line meeting both under the first.
TEST_P(MLBalReport, GridColumnsDesignedOnTheConditionsPageAreStoredReopenedAndPivotTheScreen) {
  DbCommand insert(*conn, QStringLiteral("insert into _FormDef (fd_Name, fd_Kind, fd_FormDfm, fd_DetDfm) values (?, ?, "
                                         "?, ?) returning fd_Num"));
  insert.bindAll(
      {DbValue(QStringLiteral("pivots")), DbValue(MLBalKind), DbValue(QStringLiteral("object F: TZfdForm\nend\n")),
       DbValue(condgrid::gridArea("grd_Bal", QStringLiteral("MLBalDD_DM.dsd_MLBal"), 760,
                                  {{"mlb_Name", {}}, {"mlb_Deb_", {}}, {"mlb_Deb_", {}}, {"mlb_Cre_", {}}}))});
  const int form = int(insert.executeReturningKey());
  auto* broker = static_cast<IAppServer*>(app->DCOMConn());
  const TDateTime from = EncodeDate(2024, 2, 1), to = EncodeDate(2024, 3, 31);
  {
    Owned<TMLBalZfdDlg> dlg{Create<TMLBalZfdDlg>(nullptr, broker)};
    ASSERT_TRUE(dlg->FormDefCDS->Locate(QStringLiteral("fd_Num"), form));
    const QString part =
        designGridPart(dlg.p, {[](TceMLBalParamsFrame* p) { EXPECT_FALSE(p->CondsActive()) << "not a pivot field"; },
                               [](TceMLBalParamsFrame* p) {
                                 ASSERT_TRUE(p->CondsActive()) << "a stored pivot column";
                                 EXPECT_TRUE(p->StCodes[1]->Enabled());
                                 p->StCodes[1]->SetCode(QStringLiteral("1001"));
                                 p->EndCodes[1]->SetCode(QStringLiteral("1001"));
                               },
                               [&](TceMLBalParamsFrame* p) {
                                 ASSERT_TRUE(p->CondsActive());
                                 p->edt_StDate->SetDate(from);
                                 p->edt_EndDate->SetDate(to);
                               },
                               [](TceMLBalParamsFrame* p) {
                                 ASSERT_TRUE(p->CondsActive());
                                 p->CodePats[1]->SetCode(QStringLiteral("10%"));
                               }});
    ASSERT_FALSE(part.isEmpty());
    dlg->SavePart(dpDet, part);
  }
  const QString stored =
      conn->scalar(QStringLiteral("select fd_DetDfm from _FormDef where fd_Num = ?"), {DbValue(form)}).toString();
  EXPECT_TRUE(stored.contains(QStringLiteral("Det1StCode"))) << stored.toStdString();

  // Reopened: each column's page shows its condition again.
  {
    Owned<TMLBalZfdDlg> dlg{Create<TMLBalZfdDlg>(nullptr, broker)};
    ASSERT_TRUE(dlg->FormDefCDS->Locate(QStringLiteral("fd_Num"), form));
    designGridPart(dlg.p,
                   {[](TceMLBalParamsFrame* p) { EXPECT_FALSE(p->CondsActive()); },
                    [](TceMLBalParamsFrame* p) {
                      EXPECT_TRUE(p->CondsActive());
                      EXPECT_EQ(p->StCodes[1]->GetCode(), QStringLiteral("1001"));
                      EXPECT_EQ(p->EndCodes[1]->GetCode(), QStringLiteral("1001"));
                      EXPECT_EQ(double(p->edt_StDate->GetDate()), 0.0) << "no dates here";
                    },
                    [&](TceMLBalParamsFrame* p) {
                      EXPECT_EQ(double(p->edt_StDate->GetDate()), double(from));
                      EXPECT_EQ(double(p->edt_EndDate->GetDate()), double(to));
                      EXPECT_TRUE(p->StCodes[1]->GetCode().isEmpty());
                    },
                    [](TceMLBalParamsFrame* p) { EXPECT_EQ(p->CodePats[1]->GetCode(), QStringLiteral("10%")); }});
  }

  // The report on that form.
  auto* f = Create<TMLBalCDSFrame>();
  frames.push_back(f);
  choose(f->GetParams(), {0});
  f->GetParams().ZfdNum = form;
  ASSERT_TRUE(f->PrepareReport(false));
  EXPECT_EQ(f->GetParams().Art.ColCondLists(0).Count(), 2);
  EXPECT_EQ(f->GetParams().Art.ColCondLists(1).Count(), 1);
  TDataSet* ds = f->DynCDS.get();
  const struct {
    const char* field;
    const char* amount;
    QString cond;
  } pivots[] = {
      {"mlb_Deb_0", "tr_Deb", QStringLiteral("e1.det_Code = '1001'")},
      // A line meeting both debit conditions counts under the first.
      {"mlb_Deb_1", "tr_Deb",
       QStringLiteral(
           "r.art_Date >= '2024-02-01' and r.art_Date < '2024-04-01' and coalesce(e1.det_Code, '') <> '1001'")},
      {"mlb_Cre_0", "tr_Cre", QStringLiteral("e1.det_Code like '10%'")},
  };
  for (const auto& p : pivots)
    ASSERT_TRUE(ds->FindField(QLatin1String(p.field))) << p.field;
  int64_t shown = 0;
  for (int acc : {cash, bank, other}) {
    SCOPED_TRACE(acc);
    ASSERT_TRUE(locate(ds, 0, acc));
    for (const auto& p : pivots) {
      const int64_t value = ds->FieldByName(QLatin1String(p.field))->AsCurrency().raw();
      EXPECT_EQ(value, linesSum(p.amount, acc, p.cond)) << p.field;
      shown += value != 0;
    }
  }
  EXPECT_GE(shown, 5) << "the conditions pick lines of several accounts";
}

// A column-set cell given its condition on the column-set designer's
// conditions page: saved through the dialog, shown again when reopened,
// and printed: the print's pivot column holds each account's sums of the
// lines of the range, and the PDF's text shows them.
TEST_P(MLBalReport, AColumnSetCellDesignedOnTheConditionsPageIsStoredReopenedAndPrinted) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  const int num = StoreColumnSet(
      *conn, MLBalKind, "TSimpleTemplate",
      balprint::columnSetDfm(MLBalDD().dsd_MLBal, {200}, {{"mlb_Name", 60}, {"mlb_Deb", 40}, {"mlb_Deb_", 40}}));
  app->GetSettings()->SetUserMDDef(MLBalKind, num, false);
  auto* broker = static_cast<IAppServer*>(app->DCOMConn());
  const TDateTime from = EncodeDate(2024, 2, 1), to = EncodeDate(2024, 3, 31);
  {
    Owned<TMLBalMDDlg> dlg{Create<TMLBalMDDlg>(nullptr, app->SingleZpdCDS(), broker)};
    ASSERT_TRUE(dlg->MDDefCDS->Locate(QStringLiteral("pmd_Num"), num));
    const QString text = designColumnSet(dlg.p, "mlb_Deb_", [&](TceMLBalParamsFrame* p) {
      ASSERT_TRUE(p->CondsActive());
      p->edt_StDate->SetDate(from);
      p->edt_EndDate->SetDate(to);
    });
    ASSERT_FALSE(text.isEmpty());
    dlg->SaveContent(text);
  }
  {
    Owned<TMLBalMDDlg> dlg{Create<TMLBalMDDlg>(nullptr, app->SingleZpdCDS(), broker)};
    ASSERT_TRUE(dlg->MDDefCDS->Locate(QStringLiteral("pmd_Num"), num));
    designColumnSet(dlg.p, "mlb_Deb_", [&](TceMLBalParamsFrame* p) {
      EXPECT_TRUE(p->CondsActive());
      EXPECT_EQ(double(p->edt_StDate->GetDate()), double(from));
      EXPECT_EQ(double(p->edt_EndDate->GetDate()), double(to));
    });
  }

  TMLBalCDSFrame* f = open({0});
  TPrnTemplate* run = f->CreatePrnTemplate();
  auto* t = static_cast<TMLBalPrnTmpl*>(run);
  f->PreparePrnTemplate(t);
  const QString pdf = balprint::pdfOf(t, "mlbal-designed.pdf");
  RunPrnTemplate(run, PrnModePrint);
  ASSERT_NE(run, nullptr);
  struct FreeRun {
    TPrnTemplate* r;
    ~FreeRun() { r->Free(); }
  } freeRun{run};
  TDataSet* rows = t->DynCDS.get();
  ASSERT_TRUE(rows->FindField(QStringLiteral("mlb_Deb_0"))) << "the designed cell made a pivot column";
  const QString text = balprint::bare(balprint::checkedText(pdf));
  int printed = 0;
  for (int acc : {cash, bank, other}) {
    SCOPED_TRACE(acc);
    ASSERT_TRUE(locate(rows, 0, acc));
    TField* pivot = rows->FieldByName(QStringLiteral("mlb_Deb_0"));
    EXPECT_EQ(pivot->AsCurrency().raw(),
              linesSum("tr_Deb", acc, QStringLiteral("r.art_Date >= '2024-02-01' and r.art_Date < '2024-04-01'")));
    if (pivot->AsCurrency().raw() == 0)
      continue;
    ++printed;
    EXPECT_TRUE(text.contains(balprint::bare(pivot->DisplayText()))) << pivot->DisplayText().toStdString() << "\n"
                                                                     << text.toStdString();
  }
  EXPECT_EQ(printed, 2) << "cash and the other account have debits in the range";
}

VIVUR_ACC_ROADS(MLBalReport);
