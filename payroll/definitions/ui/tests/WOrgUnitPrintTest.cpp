// The organisation units' prints on both backends, in process and over
// vivur-server: the parameters' WHERE text and captions by mode, the
// content page's refusals, the tree printed from level 2 with an indent of
// 5 mm (pdftotext -bbox), the list of level 3 with the operational units
// above it, and the shipped column set on a fresh system.
#include "WOrgUnitsFixture.h"
#include "admin/ShippedDefinitions.h"
#include "client/Settings.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "designer/print/PrnDefServer.h"
#include "payroll/definitions/WDefsShippedForms.h"
#include "payroll/definitions/ui/WOrgUnitTreeCDSFrame.h"
#include "payroll/definitions/ui/WOrgUnitTreePrnTmpl.h"
#include "payroll/definitions/ui/tests/WDefsUiTestKit.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/SimpleColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QFile>
#include <QFileInfo>

#include <map>

namespace {

// The expected Persian texts are UTF-8 literals, so they must be decoded as UTF-8 before they are
// compared with a QString.
QString wouprnu(const char* s) { return QString::fromUtf8(s); }

// Extends the base fixture's units by a branch that reaches level 4, so that there are rows below
// the level the list asks for. A test gets a configured template from prepared() and hands it to
// print(), which uses it up.
class WOrgUnitPrint : public WOrgUnitsTest {
 protected:
  void SetUp() override {
    WOrgUnitsTest::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // checked here before conn is used.
    if (IsSkipped() || HasFatalFailure())
      return;
    // 2 > 201 > 2011 > 20111: levels 1 to 4 with one-word names.
    conn->execute(QStringLiteral("update _WOrgUnits set ou_CDC = 1 where ou_Code = '201'"));
    // 201 has just been given one child digit, so it no longer counts as operational (ou_CDC = 0)
    // and stays out of a list of level 3 with the earlier operational units. 2011 is in that list
    // for its level alone, and 20111 at level 4 is not, although its ou_CDC is 0.
    const int u2011 = unit(keyOf("201"), "2011", 1, 3, 1, false, "بسته");
    unit(u2011, "20111", 1, 4, 0, false, "جعبه");
  }
  // Prepared through the dialog as the screen does; the dialog's values set
  // by `fill`.
  TWOrgUnitTreePrnTmpl* prepared(int mode, const std::function<void(TWOrgUnitPrnContentFrame*)>& fill) {
    auto* t = Create<TWOrgUnitTreePrnTmpl>(nullptr, mode);
    auto* dlg = Create<TWOrgUnitsTreePrnDlg>(nullptr, mode);
    // LoadSetup fills the dialog from the template, so `fill` has to run after it or its values
    // would be overwritten. CheckSetup comes before ApplySetup, which carries the values back to
    // the template. The dialog is freed here, the template passes to the caller.
    dlg->LoadSetup(nullptr, t);
    fill(dlg->ContentFrame);
    dlg->CheckSetup();
    dlg->ApplySetup(t);
    dlg->Free();
    return t;
  }
  // The PDF's path; the template goes.
  QString print(TWOrgUnitTreePrnTmpl* t, const char* name) {
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
    const QString pdf = testkit::tempDir() + QLatin1Char('/') + QString::fromLatin1(name);
    // A PDF left from an earlier run would satisfy the callers' check that the file exists.
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    // Only what this variable still holds after the run is freed. Callers must not touch their
    // template once print() has returned.
    TPrnTemplate* run = t;
    RunPrnTemplate(run, PrnModePrint);
    if (run)
      run->Free();
    SetPrnPageAnalyzer({});
    return pdf;
  }
  // A column set of the code and the name, the header showing variable 301.
  void codeAndName() {
    // StoreColumnSet returns the number under which the set was stored. Making it the user's
    // choice for this report kind is what puts it to use, so the tree test calls this before it
    // prepares its template.
    const int num = StoreColumnSet(
        *conn, WOUPrnReportKind, "TSimpleTemplate",
        SimpleColumnSetDfm(WOrgUnitsDD().dsd_WOrgUnits, WOUPrnCodeRangeVar, {{"ou_Code", 30}, {"ou_Name", 70}}));
    app->GetSettings()->SetUserMDDef(WOUPrnReportKind, num, false);
  }
};

TEST_P(WOrgUnitPrint, TheParametersBuildTheWhereTextAndCaptions) {
  // A level of 0 and an empty code leave that end of the range open. List cases use listKind,
  // level and earlier, tree cases use st and end.
  struct Case {
    const char* name;
    int mode, listKind, level;
    bool earlier;
    int st, end;
    const char *stCode, *endCode;
    const char *where, *rows, *range;
  } cases[] = {
      {"operational", WOUPrnList, 0, 0, false, 0, 0, "", "", "(ou_CDC = 0)", "فهرست واحدهاي سازماني عملياتي (سطح آخر)",
       "از ابتدا تا انتها"},
      {"level 3 and earlier", WOUPrnList, 1, 3, true, 0, 0, "", "",
       "((ou_Level = 3) or ((ou_Level < 3) and (ou_CDC = 0)))", "فهرست واحدهاي سازماني سطح 3 (يا عملياتي سطوح قبل)",
       "از ابتدا تا انتها"},
      {"level 3 alone", WOUPrnList, 1, 3, false, 0, 0, "1", "", "(ou_Level = 3) AND (ou_Code >= '1')",
       "فهرست واحدهاي سازماني سطح 3", "از 1 تا انتها"},
      {"up to level 4", WOUPrnTree, 0, 0, false, 0, 4, "", "2'", "(ou_Level <= 4) AND (ou_Code <= '2''')",
       "درخت واحدهاي سازماني - تا سطح 4", "از ابتدا تا 2'"},
      {"from level 2", WOUPrnTree, 0, 0, false, 2, 0, "", "", "(ou_Level >= 2)",
       "درخت واحدهاي سازماني - از سطح 2 به بعد", "از ابتدا تا انتها"},
      {"all levels", WOUPrnTree, 0, 0, false, 0, 0, "", "", "", "درخت واحدهاي سازماني - تمام سطوح",
       "از ابتدا تا انتها"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TWOrgUnitPrnParams p(nullptr, c.mode);
    p.ListMode = c.listKind;
    p.LevelNum = c.level;
    p.WithEarlierLeaves = c.earlier;
    p.StLevel = c.st;
    p.EndLevel = c.end;
    p.StCode = QString::fromUtf8(c.stCode);
    p.EndCode = QString::fromUtf8(c.endCode);
    p.BuildCaptions();
    // The code 2' shows the quoting: the SQL text doubles the quote to '2''', while the caption
    // keeps it single.
    EXPECT_EQ(p.BuildWhere(nullptr).toStdString(), c.where);
    EXPECT_EQ(p.GetVariable(WOUPrnRowDescVar).toString(), wouprnu(c.rows));
    EXPECT_EQ(p.GetVariable(WOUPrnCodeRangeVar).toString(), wouprnu(c.range));
    // The parameters live on the stack, and their filter and sort definitions are freed by hand in
    // each pass.
    p.FilterDef->Free();
    p.SortDef->Free();
  }
  TWOrgUnitPrnParams p(nullptr, WOUPrnTree);
  p.Indent = 5;
  p.StLevel = 2;
  // The margin is 1 plus Indent for each level below the first one printed: from level 2 with an
  // indent of 5, level 4 gives 1 + 2 * 5 = 11.
  EXPECT_DOUBLE_EQ(p.MarginOf(2), 1);
  EXPECT_DOUBLE_EQ(p.MarginOf(3), 6);
  EXPECT_DOUBLE_EQ(p.MarginOf(4), 11);
  // A start level of 0 means no lower bound and counts as level 1. Taken literally it would give
  // level 1 a margin of 6.
  p.StLevel = 0;
  EXPECT_DOUBLE_EQ(p.MarginOf(1), 1);
  p.FilterDef->Free();
  p.SortDef->Free();
}

TEST_P(WOrgUnitPrint, TheContentPageRefusesWhatCannotPrint) {
  // The rows stand on both sides of the limits: levels 3 to 3 pass and 4 to 3 do not, a list level
  // of 20 passes and 0 or 21 do not, and an indent of 51 is just over 50.
  struct Case {
    int mode;
    int listKind, level, st, end;
    double indent;
    const char *stCode, *endCode;
    const char* refusal;  // nullptr: accepted
  } cases[] = {
      {WOUPrnTree, 0, 0, 3, 3, 5, "", "", nullptr},
      {WOUPrnTree, 0, 0, 4, 3, 5, "", "", SBadTreePrnLevelRange},
      {WOUPrnTree, 0, 0, 0, 0, 51, "", "", "ميزان فرورفتگي بايد بين 0 و 50 ميليمتر باشد."},
      {WOUPrnList, 1, 0, 0, 0, 0, "", "", SBadTreePrnLevel},
      {WOUPrnList, 1, 21, 0, 0, 0, "", "", SBadTreePrnLevel},
      {WOUPrnList, 0, 0, 0, 0, 0, "2", "1", SBadWOUPrnCodes},
      {WOUPrnList, 1, 20, 0, 0, 0, "1", "2", nullptr},
  };
  for (const Case& c : cases) {
    auto* t = Create<TWOrgUnitTreePrnTmpl>(nullptr, c.mode);
    auto* dlg = Create<TWOrgUnitsTreePrnDlg>(nullptr, c.mode);
    dlg->LoadSetup(nullptr, t);
    TWOrgUnitPrnContentFrame* f = dlg->ContentFrame;
    EXPECT_EQ(f->pnl_Tree->Visible(), c.mode == WOUPrnTree);
    f->cb_TreeCtrl->SetItemIndex(c.listKind);
    f->edt_LevelNum->SetAsInteger(c.level);
    f->edt_StLevel->SetAsInteger(c.st);
    f->edt_EndLevel->SetAsInteger(c.end);
    f->edt_Indent->SetAsFloat(c.indent);
    f->edt_StCode->SetCode(QString::fromLatin1(c.stCode));
    f->edt_EndCode->SetCode(QString::fromLatin1(c.endCode));
    QString error;
    try {
      // The page is asked directly, not through the dialog's CheckSetup, so the message is the
      // page's own. An accepted case leaves error empty.
      f->CheckParams();
    } catch (const Exception& e) {
      error = e.Message;
    }
    EXPECT_EQ(error, c.refusal ? wouprnu(c.refusal) : QString()) << c.st << "/" << c.end << "/" << c.level;
    dlg->Free();
    t->Free();
  }
}

// Levels 2, 3 and 4 of the tree from level 2 with 5 mm stand 0, 5 and 10 mm
// further in; the header's code range reads "ابتدا" and "انتها".
TEST_P(WOrgUnitPrint, TheTreeFromLevelTwoIndentsEachLevel) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  codeAndName();
  TWOrgUnitTreePrnTmpl* t = prepared(WOUPrnTree, [](TWOrgUnitPrnContentFrame* f) {
    f->edt_StLevel->SetAsInteger(2);
    f->edt_Indent->SetAsFloat(5);
  });
  const QString pdf = print(t, "worgunittree.pdf");
  ASSERT_TRUE(QFileInfo::exists(pdf));
  const QString text = cupsqueue::BareText(cupsqueue::PdfPageTexts(pdf).join(QString()));
  EXPECT_TRUE(text.contains(wdefstest::Printed(wouprnu("از ابتدا تا انتها")))) << text.toStdString();
  EXPECT_FALSE(text.contains(wdefstest::Printed(wouprnu("كارخانه")))) << "level 1 is left out";
  // Per row, the right edge of the words left of the code: the name's.
  std::map<int, std::vector<cupsqueue::TPdfWord>> rows;
  // Words whose tops round to the same whole point are taken as one printed row.
  for (const cupsqueue::TPdfWord& w : cupsqueue::PdfWords(pdf))
    rows[int(std::lround(w.yMin))].push_back(w);
  std::map<QString, double> nameEdge;
  for (auto& [y, words] : rows)
    for (const cupsqueue::TPdfWord& code : words) {
      const QString c = cupsqueue::BareText(code.text);
      if (c != QStringLiteral("201") && c != QStringLiteral("2011") && c != QStringLiteral("20111"))
        continue;
      // The code column stands to the right of the name, so the largest xMax among the words
      // wholly left of the code is the name's right edge. It stays 0 if the row has no such word.
      double edge = 0;
      for (const cupsqueue::TPdfWord& w : words)
        if (w.xMax < code.xMin)
          edge = std::max(edge, w.xMax);
      nameEdge[c] = edge;
    }
  // Without this check, operator[] below would add a missing code with an edge of 0 and compare
  // that.
  ASSERT_EQ(nameEdge.size(), 3u) << text.toStdString();
  const double mm = cupsqueue::PointsPerMm;
  // The rows read from right to left, so a deeper level moves its right edge left and the
  // difference is positive. 5 mm is about 14.2 points, and the tolerance of 1.5 points is about
  // half a millimetre.
  EXPECT_NEAR(nameEdge["201"] - nameEdge["2011"], 5 * mm, 1.5);
  EXPECT_NEAR(nameEdge["201"] - nameEdge["20111"], 10 * mm, 1.5);
}

// The list of level 3 with the operational units above it, through the
// shipped column set of a fresh system, opened from the screen's print.
TEST_P(WOrgUnitPrint, TheListOfALevelTakesTheEarlierOperationalUnits) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  // This test does not call codeAndName(), so the column set has to come from these shipped
  // definitions. The negative MDNum checked below shows that a preset was taken.
  WriteShippedDefinitions(*conn, PrnDefShippedPrints());
  WriteShippedDefinitions(*conn, WDefsShippedForms());
  auto* screen = TWOrgUnitTreeCDSFrame::OpenWOrgUnitTree(nullptr);
  {
    // The list's command opens the list's dialog.
    ModalSteps steps;
    // The step is queued before the click, because the dialog runs modally inside Click.
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TWOrgUnitsTreePrnDlg*>(f);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->PrintKind, WOUPrnList);
      EXPECT_TRUE(d->ts_SortOrder->TabVisible());
      d->SetModalResult(mrCancel);
    });
    screen->mi_PrintList->Click();
  }
  // The print kind chosen by the menu command outlasts the cancelled dialog, and the template and
  // dialog created next are expected to be the list's.
  EXPECT_EQ(screen->PrintKind, WOUPrnList);
  auto* t = static_cast<TWOrgUnitTreePrnTmpl*>(screen->CreatePrnTemplate());
  screen->PreparePrnTemplate(t);
  EXPECT_LT(t->MDNum, 0) << "the preset of the kind";
  auto* dlg = static_cast<TWOrgUnitsTreePrnDlg*>(screen->CreatePrnDlg());
  dlg->LoadSetup(screen, t);
  EXPECT_EQ(dlg->GetText(), wouprnu("چاپ فهرست واحدهاي سازماني"));
  // Index 1 lists by level, and cb_IPL adds the operational units of the levels before it. This is
  // the "level 3 and earlier" case of the parameters' test.
  dlg->ContentFrame->cb_TreeCtrl->SetItemIndex(1);
  dlg->ContentFrame->edt_LevelNum->SetAsInteger(3);
  dlg->ContentFrame->cb_IPL->SetChecked(true);
  dlg->CheckSetup();
  dlg->ApplySetup(t);
  dlg->Free();
  const QString pdf = print(t, "worgunitlist.pdf");
  screen->Free();
  ASSERT_TRUE(QFileInfo::exists(pdf));
  const QString text = wdefstest::Printed(cupsqueue::PdfPageTexts(pdf).join(QString()));
  // Level 3: كارگزيني and بسته; operational above it: مالي, انبار, فروش.
  for (const char* name : {"كارگزيني", "بسته", "مالي", "انبار", "فروش"})
    EXPECT_TRUE(text.contains(wdefstest::Printed(wouprnu(name)))) << name << "\n" << text.toStdString();
  // These are units above level 3 that have children, such as اداري (1/05), and جعبه (20111) at
  // level 4.
  for (const char* name : {"اداري", "توليد", "جعبه", "كارخانه"})
    EXPECT_FALSE(text.contains(wdefstest::Printed(wouprnu(name)))) << name;
}

VIVUR_ACC_ROADS(WOrgUnitPrint);

}  // namespace
