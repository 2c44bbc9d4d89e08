// The single-list prints of the two trees on both backends, in process and
// over vivur-server: the rows and titles each choice selects (read through
// the print's own request), the detail tree printed to PDF and read back
// with pdftotext (names in code order, each level further indented), and
// the print dialogs' refusals in order.
#include "AccountsFixture.h"
#include "Nfkc.h"

#include "accounting/accounts/ui/AccBaseDD_DM.h"
#include "accounting/accounts/ui/DetBaseDD_DM.h"
#include "accounting/accounts/ui/DetListDlg.h"
#include "accounting/accounts/ui/TreePrnTmpl.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/tests/CupsQueue.h"
#include "ui/framework/PageAnalyzer.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace {

// The tests share one small tree of details. They make print templates as raw pointers that keep()
// registers in made, and they compare what a template reads or prints with codes read straight
// from the database.
class TreePrints : public AccountsTest {
 protected:
  // Rows go in parents before children, because each child names its parent's key. The codes
  // follow from the numbers: people is 03, staff 0301, ali 030101, reza 030102, banks 04, mellat
  // 0401 and lone 05.
  void SetUp() override {
    AccountsTest::SetUp();
    // Details: two level-1 groups, a level-2 group with two level-3 leaves,
    // a level-2 leaf, a department-free and a department row.
    people = detail({{"det_num", 3}, {"det_name", "اشخاص"}, {"det_childrendigitcount", 2}});
    staff = detail({{"det_parentkey", people}, {"det_num", 1}, {"det_name", "كاركنان"}, {"det_childrendigitcount", 2}});
    ali = detail({{"det_parentkey", staff}, {"det_num", 1}, {"det_name", "علي"}});
    // This leaf belongs to kUserDept while mellat belongs to kUserDept + 1. The department cases
    // need that difference: a print for one department keeps the first and drops the second.
    reza = detail(
        {{"det_parentkey", staff}, {"det_num", 2}, {"det_name", "رضا"}, {"det_deptfree", 0}, {"det_dept", kUserDept}});
    banks = detail({{"det_num", 4}, {"det_name", "بانكها"}, {"det_childrendigitcount", 2}});
    mellat = detail({{"det_parentkey", banks},
                     {"det_num", 1},
                     {"det_name", "ملت"},
                     {"det_childrendigitcount", 0},
                     {"det_deptfree", 0},
                     {"det_dept", kUserDept + 1}});
    lone = detail({{"det_num", 5}, {"det_name", "متفرقه"}, {"det_childrendigitcount", 0}});
  }
  // The templates are freed before the inherited TearDown, since keep() gave their data sets
  // pointers to app and its connection. The page analyzer is set outside the fixture object, so it
  // is emptied here to keep a test's analyzer from reaching the next one.
  void TearDown() override {
    for (TPrnTemplate* t : made)
      t->Free();
    made.clear();
    SetPrnPageAnalyzer({});
    AccountsTest::TearDown();
  }

  // Registers the template for TearDown and points its data set at this run's application and
  // connection. The template must already have a DynCDS, as it is used unchecked; the instances
  // from CreateUnbound have none and are freed by hand instead. The pointer comes back with its
  // own type, so a caller can go on to SetOptions.
  template <class T>
  T* keep(T* t) {
    made.push_back(t);
    t->DynCDS->AppServer = static_cast<IAppServer*>(app->DCOMConn());
    t->DynCDS->Host = app;
    return t;
  }
  // The rows the print reads, by code, in its order.
  QStringList rows(TTreeListPrnTmpl* t) {
    // The field name is asked of the template by its suffix, so the same helper serves the detail
    // and the account prints.
    const QString code = t->Field("_Code");
    // The code has to be marked as used before the data set opens, because these templates may
    // have no column set that would ask for it. Closing first makes a reopened template read again
    // with its present options.
    t->MainDSD()->UseFieldByName(code, true);
    t->DynCDS->Close();
    t->DynCDS->OpenOrCreate();
    QStringList out;
    for (t->DynCDS->First(); !t->DynCDS->Eof(); t->DynCDS->Next())
      out << t->DynCDS->FieldByName(code)->AsString();
    return out;
  }
  // The codes come back in the order of the keys given, not sorted. A caller that compares them
  // with rows() lists the keys in code order or sorts the result.
  QStringList codes(std::initializer_list<int> keys) {
    QStringList out;
    for (int k : keys)
      out << text(QStringLiteral("select det_Code from _Dets where det_Key = ?"), {DbValue(k)});
    return out;
  }
  QStringList accCodes(std::initializer_list<int> keys) {
    QStringList out;
    for (int k : keys)
      out << text(QStringLiteral("select acc_Code from _Accs where acc_Key = ?"), {DbValue(k)});
    return out;
  }

  // A column set of the tree's kind, used by the user: the title and the
  // department caption above the rows, each row's code and name.
  int columnSet(bool accs = false) {
    RegisterZpdMetaDataClasses();
    TDataSetDef* dsd = accs ? AccBaseDD_DM->dsd_AccBase : DetBaseDD_DM->dsd_DetTree;
    const int kind = accs ? AccTreePrnKind : DetTreePrnKind;
    auto* md = Create<TZpdMetaData>(nullptr, false);
    md->SetName(QStringLiteral("MD"));
    // The columns are added before the rows because the row helper below gives each row as many
    // cells as there are columns at that moment.
    md->AppendColumn()->SetWidth(90);
    md->AppendColumn()->SetWidth(80);
    auto row = [&](const char* band, TZpdMetaDataBandType type) {
      TZpdRow* r = md->Rows()->Add();
      for (int i = 0; i < md->Cols()->Count(); ++i)
        r->Cells()->Add();
      r->SetBandName(QString::fromLatin1(band));
      r->SetBandType(type);
      r->SetHeight(7);
      return r;
    };
    TZpdRow* head = row("HdrBand", btHdr);
    // The content ids are the numbers of report variables: cell 0 shows variable 1 and cell 1
    // variable 2. Variable 1 is the title, which DetailPrintsSelectTheirRows also reads through
    // GetReportVariable.
    for (int i = 0; i < 2; ++i) {
      head->Cell(i)->SetCellContentKind(ckVField);
      head->Cell(i)->SetContentId(i + 1);
      head->Cell(i)->SetDataSetDef(dsd);
    }
    TZpdRow* body = row("DetailBand", btSubDet);
    const char* fields[] = {accs ? "acc_Code" : "det_Code", accs ? "acc_Name" : "det_Name"};
    for (int i = 0; i < 2; ++i) {
      body->Cell(i)->SetCellContentKind(ckField);
      body->Cell(i)->SetDataSetDef(dsd);
      body->Cell(i)->SetFieldName(QString::fromLatin1(fields[i]));
    }
    // The object is needed just for its text form, which goes into pmd_Dfm, so it can be freed
    // before anything is stored.
    const QString dfm = TDfmWriter().WriteRoot(md, nullptr);
    md->Free();
    // The template row is stored first because the column set's row refers to it by the number
    // returned here.
    DbCommand tmpl(*conn, QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind, pt_Order, pt_Dfm) "
                                         "values ('tree', ?, 1, ?) returning pt_Num"));
    tmpl.bindAll({DbValue(kind), DbValue(QStringLiteral("inherited PrnTemplate: TSimpleTemplate\nend\n"))});
    const int templateNum = int(tmpl.executeReturningKey());
    DbCommand cmd(*conn, QStringLiteral("insert into _PrnMetaData (pmd_TemplateNum, pmd_Desc, pmd_Kind, pmd_Order, "
                                        "pmd_Dfm) values (?, 'tree', ?, 1, ?) returning pmd_Num"));
    cmd.bindAll({DbValue(templateNum), DbValue(kind), DbValue(dfm)});
    const int num = int(cmd.executeReturningKey());
    app->GetSettings()->SetUserMDDef(kind, num, false);
    return num;
  }

  // Prints through the same run call for each template and returns the path of the PDF. The name
  // must differ between two prints of one test if both files are to be read afterwards.
  QString printToPdf(TPrnTemplate* t, const char* name) {
    const QString pdf = testkit::tempDir() + QLatin1Char('/') + QString::fromLatin1(name);
    // An older file of this name is removed, so that finding the file later shows that this print
    // wrote it.
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    // The call gets a separate pointer variable, so t keeps its value whatever happens to the
    // argument; t stays registered in made and is still read after the print.
    TPrnTemplate* run = t;
    RunPrnTemplate(run, PrnModePrint);
    return pdf;
  }

  int people = 0, staff = 0, ali = 0, reza = 0, banks = 0, mellat = 0, lone = 0;
  // Templates to free in TearDown, filled by keep().
  std::vector<TPrnTemplate*> made;
};

constexpr double kPointsPerMm = 72.0 / 25.4;

// The whole tree with an indentation of 5 mm, printed to PDF: every name
// in code order under the title, level 1 at 1 mm from the cell's edge and
// each deeper level 5 mm further in; from level 3 on, level 3 stands where
// level 1 stood.
TEST_P(TreePrints, DetailTreeGoesToPdfIndentedByLevel) {
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  const int mdNum = columnSet();
  auto* t = keep(static_cast<TDetTreePrnTmpl*>(CreateTreeListPrnTmpl(false, 0, mdNum)));
  // Level 0 at either end leaves that end open, and the empty codes set no code range. The last
  // argument is the indentation in millimetres.
  t->SetOptions(0, 0, QString(), QString(), true, kUserDept, false, 5);
  const QString pdf = printToPdf(t, "tree.pdf");
  ASSERT_TRUE(QFileInfo::exists(pdf));
  // pdftotext breaks some words and moves the blanks around the dash.
  auto squeeze = [](QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); };
  const QString all = squeeze(cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n')));
  EXPECT_TRUE(all.contains(squeeze(nfkc("درخت تفصيليها -تمام سطوح")))) << all.toStdString();
  // Starting at -1 lets the first name stand at position 0. A missing name gives -1 from indexOf,
  // which is never greater than the position before it, so one comparison catches both a lost name
  // and a wrong order.
  int at = -1;
  for (const char* name : {"اشخاص", "كاركنان", "علي", "رضا", "بانكها", "ملت", "متفرقه"}) {
    const int next = all.indexOf(nfkc(name));
    EXPECT_GT(next, at) << name << "\n" << all.toStdString();
    at = next;
  }
  ASSERT_FALSE(t->IndentControls.empty());
  // The side the names are aligned to is taken from a control of the printed report, which is why
  // the list is checked for being non-empty first.
  const bool rtl = t->IndentControls.front()->UseRightToLeftAlignment();
  // Each row is located by its code, one for each of the levels 1, 2 and 3. The results may be
  // empty, so they are checked together before being dereferenced.
  const auto l1 = cupsqueue::PdfSpanLeftOf(pdf, codes({people})[0]),
             l2 = cupsqueue::PdfSpanLeftOf(pdf, codes({staff})[0]),
             l3 = cupsqueue::PdfSpanLeftOf(pdf, codes({reza})[0]);
  ASSERT_TRUE(l1 && l2 && l3);
  // Distance from the edge the names are aligned to.
  auto edge = [&](const std::pair<double, double>& s) { return rtl ? -s.second : s.first; };
  // The differences between rows are checked rather than absolute positions, so page margins and
  // column places cancel out. Half a point is allowed for rounding.
  EXPECT_NEAR(edge(*l2) - edge(*l1), 5 * kPointsPerMm, 0.5);
  EXPECT_NEAR(edge(*l3) - edge(*l1), 10 * kPointsPerMm, 0.5);

  auto* from3 = keep(static_cast<TDetTreePrnTmpl*>(CreateTreeListPrnTmpl(false, 0, mdNum)));
  // The same column set is printed again with level 3 as the start, so reza becomes the outermost
  // row and can be compared with where people stood in the first PDF.
  from3->SetOptions(3, 0, QString(), QString(), true, kUserDept, false, 5);
  const QString pdf3 = printToPdf(from3, "tree3.pdf");
  const auto reza3 = cupsqueue::PdfSpanLeftOf(pdf3, codes({reza})[0]);
  ASSERT_TRUE(reza3);
  // The level 1 row must be gone from this print, not merely moved.
  EXPECT_FALSE(cupsqueue::PdfSpanLeftOf(pdf3, codes({people})[0]));
  EXPECT_NEAR(edge(*reza3), edge(*l1), 0.5);
  EXPECT_EQ(from3->Title, nfkc("درخت تفصيليها - از سطح 3 به بعد"));
  // The margins the rows get: 1 mm at the first printed level.
  EXPECT_DOUBLE_EQ(from3->MarginOf(3), 1);
  // The margin is 1 mm plus the indentation for each level below the first printed one: starting
  // at 3, level 4 gets 1 + 1 * 5 = 6. In the whole tree level 2 gets the same 6.
  EXPECT_DOUBLE_EQ(from3->MarginOf(4), 6);
  EXPECT_DOUBLE_EQ(t->MarginOf(1), 1);
  EXPECT_DOUBLE_EQ(t->MarginOf(2), 6);
}

// The rows and the title of each choice of the detail prints, and the
// department rules.
TEST_P(TreePrints, DetailPrintsSelectTheirRows) {
  // Both department settings are pinned here, and each case then passes its own department choice
  // to SetOptions.
  app->GetSettings()->DetPrnAllDepts = true;
  app->GetSettings()->DetPrnHideFree = false;
  // One choice of a print: printKind 0 makes a tree, 1 a level and 3 a leaves template. The casts
  // in set are unchecked, so a case must pair its printKind with the matching class. The keys may
  // stand in any order because the expected codes are sorted.
  struct Case {
    const char* what;
    int printKind;
    std::function<void(TTreeListPrnTmpl*)> set;
    std::vector<int> keys;
    const char* title;
  } cases[] = {
      {"the whole tree",
       0,
       [](TTreeListPrnTmpl* t) { static_cast<TTreePrnTmpl*>(t)->SetOptions(0, 0, {}, {}, true, 1, false, 5); },
       {people, staff, ali, reza, banks, mellat, lone},
       "درخت تفصيليها - تمام سطوح"},
      {"levels 2 to 2",
       0,
       [](TTreeListPrnTmpl* t) { static_cast<TTreePrnTmpl*>(t)->SetOptions(2, 2, {}, {}, true, 1, false, 5); },
       {staff, mellat},
       "درخت تفصيليها - از سطح 2 تا 2"},
      {"up to level 1",
       0,
       [](TTreeListPrnTmpl* t) { static_cast<TTreePrnTmpl*>(t)->SetOptions(0, 1, {}, {}, true, 1, false, 5); },
       {people, banks, lone},
       "درخت تفصيليها - تا سطح 1"},
      {"level 2",
       1,
       [](TTreeListPrnTmpl* t) { static_cast<TLevelPrnTmpl*>(t)->SetOptions(2, false, {}, {}, {}, true, 1, false); },
       {staff, mellat},
       "فهرست تفصيليهاي سطح 2"},
      {"level 2 and the leaves above",
       1,
       [](TTreeListPrnTmpl* t) { static_cast<TLevelPrnTmpl*>(t)->SetOptions(2, true, {}, {}, {}, true, 1, false); },
       {staff, mellat, lone},
       "فهرست تفصيليهاي سطح 2 (يا عملياتي سطوح قبل)"},
      {"the leaves",
       3,
       [](TTreeListPrnTmpl* t) { static_cast<TLeavesPrnTmpl*>(t)->SetOptions({}, {}, {}, true, 1, false); },
       {ali, reza, mellat, lone},
       "فهرست تفصيليهاي عملياتي (سطح آخر)"},
      {"one department with the free rows",
       0,
       [](TTreeListPrnTmpl* t) { static_cast<TTreePrnTmpl*>(t)->SetOptions(0, 0, {}, {}, false, 1, false, 5); },
       {people, staff, ali, reza, banks, lone},
       "درخت تفصيليها - تمام سطوح"},
      {"one department without them",
       3,
       [](TTreeListPrnTmpl* t) { static_cast<TLeavesPrnTmpl*>(t)->SetOptions({}, {}, {}, false, 1, true); },
       {reza},
       "فهرست تفصيليهاي عملياتي (سطح آخر)"},
      {"every department without the free rows",
       3,
       [](TTreeListPrnTmpl* t) { static_cast<TLeavesPrnTmpl*>(t)->SetOptions({}, {}, {}, true, 1, true); },
       {reza, mellat},
       "فهرست تفصيليهاي عملياتي (سطح آخر)"},
  };
  // Two cases show the rules best. Level 2 with the leaves above gives staff, mellat and also
  // lone, an operational row of level 1. One department with the free rows drops mellat, which
  // belongs to another department, yet keeps its free parent banks.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Column set number 0 is enough here because nothing is printed; rows() asks for the code
    // itself.
    auto* t = keep(static_cast<TTreeListPrnTmpl*>(CreateTreeListPrnTmpl(false, c.printKind, 0)));
    c.set(t);
    QStringList expected;
    for (int k : c.keys)
      expected << codes({k});
    // Plain text order is the tree's order for these codes, since a parent's code is the beginning
    // of its children's: 03, 0301, 030101, 030102, 04.
    expected.sort();
    EXPECT_EQ(rows(t), expected);
    EXPECT_EQ(t->Title, nfkc(c.title));
    QVariant v;
    // The report must show the same title as the template holds, and variable 1 is the one that
    // the header cell of columnSet() prints.
    t->GetReportVariable(1, v);
    EXPECT_EQ(v.toString(), t->Title);
  }
  // A code range keeps its texts quoted: a quote is a character of the code.
  auto* t = keep(static_cast<TDetLeavesPrnTmpl*>(CreateTreeListPrnTmpl(false, 3, 0)));
  // Taken as one text, the upper bound sorts after 0401 and before 05, so mellat is inside the
  // range and lone is not. If the quote ended the text, the added condition would hold for lone as
  // well and its code would appear.
  t->SetOptions({}, QStringLiteral("0"), QStringLiteral("0401' or '1'='1"), true, 1, false);
  EXPECT_EQ(rows(t), codes({ali, reza, mellat}));
}

// The account level prints: the general accounts are the accounts of the
// general level and the operational accounts above; a level print by the
// user's sort order keeps the code last.
TEST_P(TreePrints, GeneralAccountsPrintOpensAtTheGeneralLevel) {
  // The codes are 1 for assets, 111 for cash, 111001 for box, 2 for loose and 112 for bank. Bank
  // is made after loose but sorts before it, so the expected lists below test code order and not
  // the order of insertion.
  const int assets = account({{"acc_num", 1}, {"acc_name", "دارايي"}, {"acc_childrendigitcount", 2}});
  const int cash =
      account({{"acc_parentkey", assets}, {"acc_num", 11}, {"acc_name", "صندوق"}, {"acc_childrendigitcount", 3}});
  const int box = account({{"acc_parentkey", cash}, {"acc_num", 1}, {"acc_name", "صندوق اصلي"}});
  const int loose = account({{"acc_num", 2}, {"acc_name", "متفرقه"}, {"acc_childrendigitcount", 0}});
  const int bank =
      account({{"acc_parentkey", assets}, {"acc_num", 12}, {"acc_name", "بانك"}, {"acc_childrendigitcount", 0}});
  auto* main = keep(static_cast<TAccLevelPrnTmpl*>(CreateTreeListPrnTmpl(true, 1, columnSet(true))));
  EXPECT_TRUE(main->MainAccs);
  EXPECT_EQ(main->LevelNum, 2);
  EXPECT_TRUE(main->PrintPrevLeaves);
  // The template's own level and leaf choice are passed back unchanged, so the rows are those of
  // the general accounts: cash and bank at level 2, plus loose, which is operational at level 1.
  main->SetOptions(main->LevelNum, main->PrintPrevLeaves, {}, {}, {}, true, 1, false);
  EXPECT_EQ(rows(main), accCodes({cash, bank, loose}));
  EXPECT_EQ(main->Title, nfkc("فهرست حسابهاي كل"));
  auto* leaves = keep(static_cast<TAccLeavesPrnTmpl*>(CreateTreeListPrnTmpl(true, 3, 0)));
  leaves->SetOptions({}, {}, {}, true, 1, false);
  EXPECT_EQ(rows(leaves), accCodes({box, bank, loose}));
  auto* tree = keep(static_cast<TAccTreePrnTmpl*>(CreateTreeListPrnTmpl(true, 0, 0)));
  // Loose is operational but stands at level 1, outside 2 to 3. A tree print bounds the levels
  // strictly and does not add leaves from above as the level print can.
  tree->SetOptions(2, 3, {}, {}, true, 1, false, 3);
  EXPECT_EQ(rows(tree), accCodes({cash, box, bank}));
  EXPECT_EQ(tree->Title, nfkc("درخت حسابها - از سطح 2 تا 3"));

  // The dialog of the general accounts: the level is not the user's.
  auto* dlg = static_cast<TAccLevelPrnDlg*>(CreateTreeListPrnDlg(true, 1));
  dlg->LoadSetup(nullptr, main);
  EXPECT_FALSE(dlg->edt_LevelNum->Enabled());
  EXPECT_FALSE(dlg->cb_PrintPrevLeaves->Enabled());
  EXPECT_TRUE(dlg->lbl_Main->Visible());
  EXPECT_EQ(dlg->GetText(), nfkc("چاپ فهرست حسابهاي کل"));
  dlg->Free();
  // The names of the spreadsheet list objects, either case.
  EXPECT_TRUE(main->XL_IsLOName(QStringLiteral("orvaacclevelp")));
  EXPECT_TRUE(tree->XL_IsLOName(QStringLiteral("OrvaAccTree")));
  EXPECT_FALSE(tree->XL_IsLOName(QStringLiteral("OrvaAccLevel")));
}

// The dialog's checks, in order, each keeping the dialog open; the bounds
// themselves are accepted.
TEST_P(TreePrints, DialogsRefuseBadEntriesInOrder) {
  const int mdNum = columnSet();
  auto* t = keep(static_cast<TDetTreePrnTmpl*>(CreateTreeListPrnTmpl(false, 0, mdNum)));
  auto* dlg = static_cast<TTreePrnDlg*>(CreateTreeListPrnDlg(false, 0));
  // Frees the dialog on each way out of the test, including an early return from a failed ASSERT.
  // Dialogs are not templates, so keep() cannot own them.
  struct Free {
    TForm* d;
    ~Free() { d->Free(); }
  } free{dlg};
  dlg->LoadSetup(nullptr, t);
  // Each step mends the fault reported by the step before and may plant a later one, so two faults
  // are usually present and the message shows which check comes first. Step 1 leaves no department
  // and levels 3 to 2; step 2 chooses a department but enters codes 04 to 03; step 3 mends the
  // levels and sets an indentation of 50.1; step 4 mends the codes.
  const struct {
    const char* message;
    std::function<void()> spoil;
  } steps[] = {
      {SNoTreePrnDept,
       [&] {
         dlg->DeptBox->rb_SingleDept->SetChecked(true);
         dlg->DeptBox->cb_Depts->SetItemIndex(-1);
         dlg->edt_StLevel->SetAsInteger(3);
         dlg->edt_EndLevel->SetAsInteger(2);
       }},
      {SBadTreePrnLevelRange,
       [&] {
         dlg->DeptBox->cb_Depts->SetItemIndex(0);
         dlg->edt_StCode->SetCode(QStringLiteral("04"));
         dlg->edt_EndCode->SetCode(QStringLiteral("03"));
       }},
      {SBadTreePrnDetCodes,
       [&] {
         dlg->edt_EndLevel->SetAsInteger(3);
         dlg->edt_Indent->SetAsFloat(50.1);
       }},
      {SBadTreePrnIndent, [&] { dlg->edt_EndCode->SetCode(QStringLiteral("05")); }},
  };
  for (const auto& s : steps) {
    s.spoil();
    try {
      dlg->CheckSetup();
      // An accepted entry is recorded as a failure without leaving the loop, since the later steps
      // build on the entries of the earlier ones.
      ADD_FAILURE() << "accepted before " << s.message;
    } catch (const Exception& e) {
      // The indentation message reaches the user with its bounds filled in, so its full text is
      // written out; the other messages are compared as they stand. The test on s.message compares
      // pointers, to see which constant the step holds.
      EXPECT_EQ(e.message(), s.message == SBadTreePrnIndent
                                 ? QStringLiteral("ميزان فرورفتگي بايد بين 0 و 50 ميليمتر باشد.")
                                 : QString::fromUtf8(s.message));
    }
  }
  // The bound itself passes where 50.1 was refused, and with it the last planted fault is gone.
  dlg->edt_Indent->SetAsFloat(50);
  EXPECT_NO_THROW(dlg->CheckSetup());
  // The applied levels come from two different steps: start 3 from the first and end 3 from the
  // third.
  dlg->ApplySetup(t);
  EXPECT_EQ(t->StLevel, 3);
  EXPECT_EQ(t->EndLevel, 3);
  EXPECT_DOUBLE_EQ(t->Indent, 50);
  EXPECT_EQ(t->Title, nfkc("درخت تفصيليها - از سطح 3 تا 3"));

  // The level dialog: 1 to 20.
  auto* lt = keep(static_cast<TDetLevelPrnTmpl*>(CreateTreeListPrnTmpl(false, 1, mdNum)));
  auto* ld = static_cast<TLevelPrnDlg*>(CreateTreeListPrnDlg(false, 1));
  Free freeLevel{ld};
  ld->LoadSetup(nullptr, lt);
  // Both bounds are tried together with the values just outside them, on one dialog whose level is
  // overwritten each time.
  for (const auto& [level, ok] : {std::pair{0, false}, {1, true}, {20, true}, {21, false}}) {
    ld->edt_LevelNum->SetAsInteger(level);
    if (ok)
      EXPECT_NO_THROW(ld->CheckSetup()) << level;
    else
      EXPECT_THROW(ld->CheckSetup(), Exception) << level;
  }
}

// Without the print right the spreadsheet path raises; the designer's
// instance has no data, its rows bound to the tree's definition.
TEST_P(TreePrints, SpreadsheetPathNeedsThePrintRightAndTheDesignerNoData) {
  auto* t = keep(static_cast<TDetTreePrnTmpl*>(CreateTreeListPrnTmpl(false, 0, 0)));
  withoutFacilities({196});
  EXPECT_THROW(t->CreateParams(nullptr), Exception);
  // Each factory is paired with the data set definition its rows must be bound to, so one body
  // checks the detail and the account template.
  for (auto [make, dsd] : {std::pair{&TDetTreePrnTmpl::CreateUnbound, DetBaseDD_DM->dsd_DetTree},
                           std::pair{&TAccTreePrnTmpl::CreateUnbound, AccBaseDD_DM->dsd_AccBase}}) {
    // These instances do not go through keep(), which would dereference the DynCDS they lack, so
    // each is freed at the end of its pass.
    TPrnTemplate* d = make(nullptr, dsd == DetBaseDD_DM->dsd_DetTree ? DetBaseDD_DM->dd_DetTree : AccBaseDD_DM->dd_AccBase);
    EXPECT_FALSE(d->DynCDS);
    EXPECT_EQ(static_cast<TSimpleTemplate*>(d)->DetailBand->DataSetDef(), dsd);
    d->Free();
  }
}

}  // namespace

VIVUR_ACC_ROADS(TreePrints);
