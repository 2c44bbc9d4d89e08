// The location prints on both backends, in process and over vivur-server:
// the rows and captions each choice selects (read through the print's own
// dataset), an end code taking in its subtree, the content page's
// refusals, and the tree printed to PDF and read back with pdftotext: the
// Persian names, and each level's names further inside their cells.
#include "../GeoFixture.h"

#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "office/geo/ui/GeoLocPrn.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/sheet/XlsxEditor.h"
#include "platform/testkit/SheetCheck.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/tests/CupsQueue.h"
#include "ui/framework/PageAnalyzer.h"
#include "ui/framework/XLExport.h"

#include <QJsonArray>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace {

// Compatibility normalisation folds Arabic presentation forms into their base letters, so names
// compare by letter and not by the shape a glyph takes in the page.
QString n(const char* s) { return QString::fromUtf8(s).normalized(QString::NormalizationForm_KC); }

// A point is 1/72 inch and an inch is 25.4 mm, so 5 mm come to about 14.17 points.
constexpr double kPointsPerMm = 72.0 / 25.4;

// The fixture holds a three-level tree and the means to look at a print at two depths: rows opens
// the print's dataset without any report, while columnSet and printToPdf supply what a real run
// needs. The templates stay in made until TearDown.
class GeoPrint : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // 05 (with 0501 and 0502 below it, 0501 holding 050101), 06 an
    // operational first-level location, 07 with 0701.
    const int p5 = row(QVariant(), 5, "05", 1, 2, false, "فارس");
    // The returned keys serve as parents for the rows that follow, so a parent is inserted before
    // its children.
    const int c51 = row(p5, 1, "0501", 2, 2, false, "شيراز");
    row(c51, 1, "050101", 3, 0, false, "زرقان");
    row(p5, 2, "0502", 2, 0, false, "مرودشت");
    row(QVariant(), 6, "06", 1, 0, false, "قم");
    const int p7 = row(QVariant(), 7, "07", 1, 2, false, "يزد");
    row(p7, 1, "0701", 2, 0, false, "ميبد");
  }
  void TearDown() override {
    // The templates' datasets refer to the application, so they are freed before the base
    // TearDown.
    for (TPrnTemplate* t : made)
      t->Free();
    made.clear();
    // The page analyzer is set for the whole process, so one installed by a test must not reach
    // the next.
    SetPrnPageAnalyzer({});
    GeoTest::TearDown();
  }
  TGeoLocTreePrnTmpl* make(int kind) {
    auto* t = Create<TGeoLocTreePrnTmpl>(nullptr, kind);
    made.push_back(t);
    // The dataset is given its server and host by hand, so that it can be opened without a report
    // run.
    t->DynCDS->AppServer = static_cast<IAppServer*>(app->DCOMConn());
    t->DynCDS->Host = app;
    return t;
  }
  QStringList rows(TGeoLocTreePrnTmpl* t) {
    // Besides the query, this step fills RowsCaption and CodeRangeCaption in Params, so the
    // captions are valid only after it.
    t->PrepareQuery();
    // There is no column set here whose cells would ask for the field, so the code is requested by
    // name before the dataset opens.
    t->MainDSD()->UseFieldByName(QStringLiteral("gl_Code"), true);
    t->DynCDS->Close();
    t->DynCDS->OpenOrCreate();
    QStringList out;
    for (t->DynCDS->First(); !t->DynCDS->Eof(); t->DynCDS->Next())
      out << t->DynCDS->FieldByName(QStringLiteral("gl_Code"))->AsString();
    return out;
  }
  // A column set of report kind 9: the two captions above the rows, each
  // row's code and name.
  int columnSet() {
    // The classes are registered before their objects are streamed as text.
    RegisterZpdMetaDataClasses();
    TDataSetDef* dsd = RequireGeoLocsDD().dsd_GeoLocs;
    auto* md = Create<TZpdMetaData>(nullptr, false);
    md->SetName(QStringLiteral("MD"));
    md->AppendColumn()->SetWidth(90);
    md->AppendColumn()->SetWidth(80);
    // A row gets one cell for each column present at that moment, so the columns are appended
    // first.
    auto addRow = [&](const char* band, TZpdMetaDataBandType type) {
      TZpdRow* r = md->Rows()->Add();
      for (int i = 0; i < md->Cols()->Count(); ++i)
        r->Cells()->Add();
      r->SetBandName(QString::fromLatin1(band));
      r->SetBandType(type);
      r->SetHeight(7);
      return r;
    };
    TZpdRow* head = addRow("HdrBand", btHdr);
    for (int i = 0; i < 2; ++i) {
      head->Cell(i)->SetCellContentKind(ckVField);
      // Ids 300 and 301 are the captions of the rows and of the code range.
      head->Cell(i)->SetContentId(300 + i);
      head->Cell(i)->SetDataSetDef(dsd);
    }
    TZpdRow* body = addRow("DetailBand", btSubDet);
    const char* fields[] = {"gl_Code", "gl_Name"};
    for (int i = 0; i < 2; ++i) {
      body->Cell(i)->SetCellContentKind(ckField);
      body->Cell(i)->SetDataSetDef(dsd);
      body->Cell(i)->SetFieldName(QString::fromLatin1(fields[i]));
    }
    // The layout is kept as text, so the object itself can go as soon as it is written.
    const QString dfm = TDfmWriter().WriteRoot(md, nullptr);
    md->Free();
    // The template row comes first because the column set refers to its number. Both carry the
    // same report kind.
    DbCommand tmpl(*conn, QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind, pt_Order, pt_Dfm) "
                                         "values ('geo', ?, 1, ?) returning pt_Num"));
    tmpl.bindAll(
        {DbValue(GeoLocPrnReportKind), DbValue(QStringLiteral("inherited PrnTemplate: TSimpleTemplate\nend\n"))});
    const int templateNum = int(tmpl.executeReturningKey());
    DbCommand cmd(*conn, QStringLiteral("insert into _PrnMetaData (pmd_TemplateNum, pmd_Desc, pmd_Kind, pmd_Order, "
                                        "pmd_Dfm) values (?, 'geo', ?, 1, ?) returning pmd_Num"));
    cmd.bindAll({DbValue(templateNum), DbValue(GeoLocPrnReportKind), DbValue(dfm)});
    // This is the number of the column set, not of the template; SetMDNum takes it.
    return int(cmd.executeReturningKey());
  }
  QString printToPdf(TPrnTemplate* t, const char* name) {
    const QString pdf = testkit::tempDir() + QLatin1Char('/') + QString::fromLatin1(name);
    // A file left by an earlier run would satisfy the later check that the PDF exists.
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    TPrnTemplate* run = t;
    RunPrnTemplate(run, PrnModePrint);
    return pdf;
  }

  std::vector<TPrnTemplate*> made;
};

}  // namespace

// What each choice selects, and its captions.
TEST_P(GeoPrint, ChoicesSelectTheirRows) {
  // Level and earlier belong to the list, st and end to the tree, where an end of 0 leaves the
  // range open. With earlier leaves, level 2 also takes 06, an operational location on level 1,
  // but not the groups 05 and 07. A start code cuts strictly: 0502 leaves out 05 and 0501.
  const struct {
    const char* what;
    int kind, mode, level;
    bool earlier;
    int st, end;
    const char* stCode;
    const char* endCode;
    QStringList codes;
    const char* rows;
    const char* range;
  } cases[] = {
      {"operational",
       GeoLocPrnList,
       0,
       0,
       false,
       0,
       0,
       "",
       "",
       {"050101", "0502", "06", "0701"},
       "فهرست محلهاي جغرافيايي عملياتي (سطح آخر)",
       "از ابتدا تا انتها"},
      {"level 2 with earlier leaves",
       GeoLocPrnList,
       1,
       2,
       true,
       0,
       0,
       "",
       "",
       {"0501", "0502", "06", "0701"},
       "فهرست محلهاي جغرافيايي سطح 2 (يا عملياتي سطوح قبل)",
       "از ابتدا تا انتها"},
      {"level 2 alone",
       GeoLocPrnList,
       1,
       2,
       false,
       0,
       0,
       "",
       "",
       {"0501", "0502", "0701"},
       "فهرست محلهاي جغرافيايي سطح 2",
       "از ابتدا تا انتها"},
      {"tree from level 2",
       GeoLocPrnTree,
       0,
       0,
       false,
       2,
       0,
       "",
       "",
       {"0501", "050101", "0502", "0701"},
       "درخت محلهاي جغرافيايي - از سطح 2 به بعد",
       "از ابتدا تا انتها"},
      {"tree levels 1 to 2",
       GeoLocPrnTree,
       0,
       0,
       false,
       1,
       2,
       "",
       "",
       {"05", "0501", "0502", "06", "07", "0701"},
       "درخت محلهاي جغرافيايي - از سطح 1 تا 2",
       "از ابتدا تا انتها"},
      // An end code takes in its subtree: 0501 and below stay with 05.
      {"end code 05",
       GeoLocPrnTree,
       0,
       0,
       false,
       0,
       0,
       "",
       "05",
       {"05", "0501", "050101", "0502"},
       "درخت محلهاي جغرافيايي - تمام سطوح",
       "از ابتدا تا 05"},
      {"codes 0502 to 06",
       GeoLocPrnTree,
       0,
       0,
       false,
       0,
       0,
       "0502",
       "06",
       {"0502", "06"},
       "درخت محلهاي جغرافيايي - تمام سطوح",
       "از 0502 تا 06"},
      {"a quote in the code",
       GeoLocPrnTree,
       0,
       0,
       false,
       0,
       0,
       "",
       "0'5",
       {},
       "درخت محلهاي جغرافيايي - تمام سطوح",
       "از ابتدا تا 0'5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new template for each case, so no parameter or prepared query carries over.
    TGeoLocTreePrnTmpl* tmpl = make(c.kind);
    TGeoLocPrnParams& p = *tmpl->Params;
    p.ListMode = c.mode;
    p.LevelNum = c.level;
    p.WithEarlierLeaves = c.earlier;
    p.StLevel = c.st;
    p.EndLevel = c.end;
    p.StCode = QString::fromLatin1(c.stCode);
    p.EndCode = QString::fromLatin1(c.endCode);
    // Opening the rows prepares the query, and the captions checked next are filled by that, so
    // the order matters.
    EXPECT_EQ(rows(tmpl), c.codes);
    EXPECT_EQ(p.RowsCaption, t(c.rows));
    EXPECT_EQ(p.CodeRangeCaption, t(c.range));
  }
}

// The content page's refusals, in order; the tree's sort page is hidden.
TEST_P(GeoPrint, TheContentPageRefusesBadEntries) {
  TGeoLocTreePrnTmpl* list = make(GeoLocPrnList);
  auto* dlg = Create<TGeoLocsTreePrnDlg>(nullptr, GeoLocPrnList);
  struct Free {
    TComponent* c;
    ~Free() { c->Free(); }
  } free{dlg};
  // The dialog takes its state from the template here; the panels are worth checking only
  // afterwards.
  dlg->LoadSetup(nullptr, list);
  TGeoLocPrnContentFrame* f = dlg->ContentFrame;
  EXPECT_TRUE(f->pnl_List->Visible());
  EXPECT_FALSE(f->pnl_Tree->Visible());
  EXPECT_FALSE(f->edt_LevelNum->Enabled()) << "mode 0";
  f->cb_TreeCtrl->SetItemIndex(1);
  // The change handler is called by hand because it is what enables the level field.
  f->cb_TreeCtrlChange(nullptr);
  EXPECT_TRUE(f->edt_LevelNum->Enabled());
  // Levels 1 to 20 are accepted, so 0 and 21 fall just outside and 20 is the last good one. A
  // start code after the end code is refused, while equal codes pass.
  const struct {
    int level;
    const char* st;
    const char* end;
    const char* message;
  } listCases[] = {
      {21, "", "", SBadTreePrnLevel},
      {0, "", "", SBadTreePrnLevel},
      {2, "06", "05", SBadGeoLocPrnCodes},
      {20, "05", "05", nullptr},
  };
  for (const auto& c : listCases) {
    SCOPED_TRACE(c.level);
    f->edt_LevelNum->SetAsInteger(c.level);
    f->edt_StCode->SetCode(QString::fromLatin1(c.st));
    f->edt_EndCode->SetCode(QString::fromLatin1(c.end));
    if (c.message) {
      try {
        f->Check();
        ADD_FAILURE() << "accepted";
      } catch (const Exception& e) {
        EXPECT_EQ(e.message(), t(c.message));
      }
    } else {
      EXPECT_NO_THROW(f->Check());
    }
  }
  // Puts in a level with matching rows and drops the codes left by the last case, so the caption
  // below speaks of level 2 alone.
  f->edt_LevelNum->SetAsInteger(2);
  f->edt_StCode->SetCode(QString());
  f->edt_EndCode->SetCode(QString());
  dlg->ApplySetup(list);
  EXPECT_EQ(list->Params->ListMode, 1);
  EXPECT_EQ(list->Params->LevelNum, 2);
  // The part in brackets shows that earlier leaves are included by default; nothing above touches
  // that choice.
  EXPECT_EQ(list->Params->RowsCaption, t("فهرست محلهاي جغرافيايي سطح 2 (يا عملياتي سطوح قبل)"))
      << "the query is prepared";

  TGeoLocTreePrnTmpl* tree = make(GeoLocPrnTree);
  auto* tdlg = Create<TGeoLocsTreePrnDlg>(nullptr, GeoLocPrnTree);
  Free freeTree{tdlg};
  tdlg->LoadSetup(nullptr, tree);
  TGeoLocPrnContentFrame* g = tdlg->ContentFrame;
  EXPECT_FALSE(g->pnl_List->Visible());
  EXPECT_TRUE(g->pnl_Tree->Visible());
  EXPECT_FALSE(tdlg->ts_SortOrder->TabVisible());
  // A null message stands for the indent's own text, and an empty one for acceptance. An end level
  // of 0 is an open end, so 2 to 0 passes the range check and only the indent of 51 is refused,
  // while 3 to 2 is refused for its order.
  const struct {
    int st, end;
    double indent;
    const char* message;
  } treeCases[] = {
      {3, 2, 5, SBadTreePrnLevelRange},
      {2, 0, 51, nullptr},  // the indent's own message (the edit takes no sign)
      {2, 3, 50, ""},
  };
  for (const auto& c : treeCases) {
    SCOPED_TRACE(c.indent);
    g->edt_StLevel->SetAsInteger(c.st);
    g->edt_EndLevel->SetAsInteger(c.end);
    g->edt_Indent->SetAsFloat(c.indent);
    const QString expected = !c.message ? Format(t(SBadTreePrnIndent), {0, 50}) : t(c.message);
    if (expected.isEmpty()) {
      EXPECT_NO_THROW(g->Check());
    } else {
      try {
        g->Check();
        ADD_FAILURE() << "accepted";
      } catch (const Exception& e) {
        EXPECT_EQ(e.message(), expected);
      }
    }
  }
}

// The tree from level 2 with an indent of 5 mm, to PDF: the Persian names
// under the captions, level-2 names 1 mm and level-3 names 6 mm inside
// their cells.
TEST_P(GeoPrint, TheTreeGoesToPdfIndentedByLevel) {
  // A page analyzer that does nothing is installed before the run.
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  const int mdNum = columnSet();
  TGeoLocTreePrnTmpl* t = make(GeoLocPrnTree);
  t->SetMDNum(mdNum);
  t->Params->StLevel = 2;
  t->Params->Indent = 5;
  // The parameters go into the query here, so they have to be set before this call.
  t->PrepareQuery();
  const QString pdf = printToPdf(t, "geotree.pdf");
  ASSERT_TRUE(QFileInfo::exists(pdf));
  // Spacing in text read back from a PDF is not dependable, so all white space is removed from
  // both sides before comparing.
  auto squeeze = [](QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); };
  const QString all = squeeze(cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n')));
  EXPECT_TRUE(all.contains(squeeze(n("درخت محلهاي جغرافيايي -از سطح 2 به بعد")))) << all.toStdString();
  // Each name must lie further on than the one before, which checks the order by code. A missing
  // name gives -1, which is never greater, so the same test catches it.
  int at = -1;
  for (const char* name : {"شيراز", "زرقان", "مرودشت", "ميبد"}) {
    const int next = all.indexOf(n(name));
    EXPECT_GT(next, at) << name << "\n" << all.toStdString();
    at = next;
  }
  EXPECT_EQ(all.indexOf(n("فارس")), -1) << "level 1 is not printed";
  // The next line takes the first control, so an empty list has to stop the test.
  ASSERT_FALSE(t->IndentControls.empty());
  const bool rtl = t->IndentControls.front()->UseRightToLeftAlignment();
  const auto l2 = cupsqueue::PdfSpanLeftOf(pdf, QStringLiteral("0501")),
             l3 = cupsqueue::PdfSpanLeftOf(pdf, QStringLiteral("050101"));
  ASSERT_TRUE(l2 && l3);
  // In right-to-left text the indent moves the right edge leftwards, so that edge is taken with
  // its sign turned. Either way a deeper indent gives a larger number, and the difference below is
  // positive.
  auto edge = [&](const std::pair<double, double>& s) { return rtl ? -s.second : s.first; };
  // One level deeper is 5 mm, about 14.17 points; half a point is allowed for rounding.
  EXPECT_NEAR(edge(*l3) - edge(*l2), 5 * kPointsPerMm, 0.5);
  // The first printed level keeps a margin of 1 mm, and each level adds the indent: level 3 gets 1
  // + 5 = 6.
  EXPECT_DOUBLE_EQ(t->Params->MarginOf(2), 1);
  EXPECT_DOUBLE_EQ(t->Params->MarginOf(3), 6);
}

// The spreadsheet export finds its tables by the definition's base name,
// whatever number the workbook put after it: the tree's rows go to
// "OrvaGeoLocTree", its two captions to the parameters' table named with "P"
// added; the list definition takes its own names and variables.
TEST_P(GeoPrint, TheExportFillsTheTablesNamedAfterTheDefinition) {
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  // The script takes the path and the base name as arguments. The rows table gets a 2 after the
  // name, which the export has to look past, and the parameters' table gets the P. Both begin with
  // a heading and one blank row, so whatever stands below the headings comes from the export.
  const char* prepared = R"PY(
import sys
import openpyxl
from openpyxl.worksheet.table import Table
base = sys.argv[2]
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Rows"
ws.append(["gl_Code", "gl_Name"])
ws.add_table(Table(displayName=base + "2", ref="A1:B2"))
ps = wb.create_sheet("Params")
ps.append(["ID", "DESC", "VALUE"])
ps.add_table(Table(displayName=base + "P", ref="A1:C2"))
wb.save(sys.argv[1])
)PY";
  const struct {
    TDataDef* def;
    const char* base;
    int kind;
    QStringList codes;
  } cases[] = {
      {RequireGeoLocsDD().dd_GeoLocs, "OrvaGeoLocTree", GeoLocPrnTree, {"05", "0501", "050101", "0502", "06", "07", "0701"}},
      {RequireGeoLocsDD().dd_GeoLocList, "OrvaGeoLocList", GeoLocPrnList, {"050101", "0502", "06", "0701"}},
  };
  // The parameters stay at their defaults: the tree then gives all seven locations, the list the
  // four operational ones.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.base);
    const QString path = testkit::tempDir() + QStringLiteral("/%1.xlsx").arg(QString::fromLatin1(c.base));
    // RunPython answers with an empty string when the script succeeds, and otherwise the text
    // shows in the failure.
    ASSERT_EQ(sheettest::RunPython(QString::fromUtf8(prepared), {path, QString::fromLatin1(c.base)}), QString());
    {
      // The editor lives only in this block, so the file is saved and let go before it is read
      // back.
      TXlsxEditor book;
      book.Open(path);
      auto x = CreateForExcel(
          [](IAppServer* broker, TDataDef* def) -> TPrnTemplate* {
            return Create<TGeoLocTreePrnTmpl>(nullptr, true, GeoLocPrnReportKind, 0, nullptr, nullptr, broker, def);
          },
          c.def, book.Tables());
      auto* t = static_cast<TGeoLocTreePrnTmpl*>(x->Template);
      // The factory passes only the definition and the report kind, so the choice between tree and
      // list must come from the definition.
      EXPECT_EQ(t->PrintKind, c.kind);
      // The captions exported as parameters come from the prepared query, so this goes before the
      // export.
      t->PrepareQuery();
      x->XL_Export({});
      book.Save();
    }
    const QJsonObject book = sheettest::ReadWorkbook(path);
    ASSERT_FALSE(book.contains(QStringLiteral("error"))) << book[QStringLiteral("error")].toString().toStdString();
    const QJsonArray sheets = book[QStringLiteral("sheets")].toArray();
    ASSERT_EQ(sheets.size(), 2);
    // A cell that is absent gives an undefined value at the end of the chain, and the loops below
    // use that to stop.
    auto cell = [&](int sheet, char column, int row) {
      return sheets[sheet]
          .toObject()[QStringLiteral("cells")]
          .toObject()
          .value(QStringLiteral("%1%2").arg(QLatin1Char(column)).arg(row))
          .toObject()
          .value(QStringLiteral("value"));
    };
    QStringList codes;
    // Row 1 is the heading. A value that is not text also reads as empty, so a code written as a
    // number would end the loop early and fail the comparison, as it should: 05 must keep its
    // zero.
    for (int r = 2; !cell(0, 'A', r).toString().isEmpty(); ++r)
      codes << cell(0, 'A', r).toString();
    EXPECT_EQ(codes, c.codes);
    std::map<int, QString> params;
    // The parameters are keyed by the ID column, with the text from the third column, so the order
    // in which the export writes them does not matter.
    for (int r = 2; !cell(1, 'A', r).isUndefined(); ++r)
      params[cell(1, 'A', r).toInt()] = cell(1, 'C', r).toString();
    if (c.kind == GeoLocPrnTree) {
      EXPECT_EQ(params[300], t("درخت محلهاي جغرافيايي - تمام سطوح"));
      EXPECT_EQ(params[301], t("از ابتدا تا انتها"));
    } else {
      EXPECT_TRUE(params.count(1)) << "the list's own variable has its row";
      // The tree's caption id must be missing from the list's table, which shows that each
      // definition brings its own variables.
      EXPECT_FALSE(params.count(300));
    }
  }
}

VIVUR_CLTAPP_ROADS(GeoPrint);
