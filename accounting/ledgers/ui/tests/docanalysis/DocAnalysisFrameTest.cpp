// The screens of the analyses by receipt and payment instruments over the
// definitions of an account's analyses, in process and over HTTP: the totals
// of an account's instruments with their total rows, subtotals per
// instrument detail and row colours; Enter on an instrument row opens its
// lines grouped with sum, remainder and blank rows; Enter on a row of
// instruments without remainder does nothing.
#include "DocAnalysisFixture.h"

#include "accounting/ledgers/ui/DocAnalysisFrames.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "controls/ZfdDBGrid.h"
#include "platform/data/Field.h"
#include "platform/sheet/SheetCellRef.h"
#include "platform/testkit/SheetCheck.h"
#include "platform/ui/DB.h"
#include "platform/ui/DesktopServices.h"
#include "platform/ui/Forms.h"
#include "ui/framework/GridToExcel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <map>

namespace {

// Runs the totals screen and the lines screen over the fixture's account and compares their rows,
// colours and exported cells with amounts worked out from the stored lines. TAccDocRep shows the
// totals; a click on its detail button builds parameters for the chosen row and passes them to
// OnShow, where a test can open a TAccTransDocRep with them. Frames come from make() and are freed
// when the test ends. Fields and parameters have to be set before RunReport, since the report is
// read with them.
TCFCDocAnalysisDD_DM& dm() { return CFCDocAnalysisDD(); }

// The lines screen, bound to the definitions of an account's lines and to the fixture's
// parameters, whose master is an account.
class TAccTransDocRep : public TTransDocAnalysisCDSFrame {
 public:
  TAccTransDocRep()
      : TTransDocAnalysisCDSFrame(std::make_unique<TProbeTransDocParams>(dm().dd_CFCAccTransDoc, dm().dsd_AccTranses)) {}
  void DoCreate() override {
    // The frame registers itself before the inherited creation runs, and the totals frame below
    // keeps the same order.
    DynCDS->RegisterFrame(this);
    TTransDocAnalysisCDSFrame::DoCreate();
  }
  // The tests fill the parameters themselves, so any path that asks for the dialog fails with this
  // exception instead of waiting for input.
  TReportDlg* CreateReportDlg() override { throw Exception(QStringLiteral("no dialog in this test")); }
};

class TAccDocRep : public TDocAnalysisCDSFrame {
 public:
  TAccDocRep() : TDocAnalysisCDSFrame(std::make_unique<TProbeDocParams>(dm().dd_CFCAccDoc, dm().dsd_AccDocs)) {}
  void DoCreate() override {
    DynCDS->RegisterFrame(this);
    TDocAnalysisCDSFrame::DoCreate();
  }
  TReportDlg* CreateReportDlg() override { throw Exception(QStringLiteral("no dialog in this test")); }
  // These become the parameters of the lines opened from a row, so they have to name the
  // definitions of lines, not those of the totals.
  std::unique_ptr<TTransDocAnalysisParams> CreateDocParams() override {
    return std::make_unique<TProbeTransDocParams>(dm().dd_CFCAccTransDoc, dm().dsd_AccTranses);
  }
  void ShowDocTrans(TTransDocAnalysisParams& p) override { OnShow(p); }
  // Does nothing until a test replaces it, so a click opens no screen by itself.
  std::function<void(TTransDocAnalysisParams&)> OnShow = [](TTransDocAnalysisParams&) {};
};

// A missing field and a null one both read as 0. Where a 0 would be taken for a real answer, the
// test first asserts that the field exists.
int intOf(TDataSet* ds, const char* name) {
  const TField* f = ds->FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}
qint64 unitsOf(TDataSet* ds, const char* name) {
  const TField* f = ds->FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->AsCurrency().raw() / 10000 : 0;
}

}  // namespace

class DocAnalysisFrameTest : public DocAnalysisTest {
 protected:
  void TearDown() override {
    // The frames go first, while what the fixture set up for them is still there.
    for (TComponent* f : frames)
      f->Free();
    DocAnalysisTest::TearDown();
  }
  template <class F>
  F* make() {
    auto* f = Create<F>();
    // The list takes over the frame, so a test must not free it itself.
    frames.push_back(f);
    return f;
  }
  std::vector<TComponent*> frames;

  // The totals of the account with every treatment summed, grouped by the
  // instruments' detail accounts.
  TAccDocRep* openTotals() {
    auto* f = make<TAccDocRep>();
    // The reports are run without a grid, so the fields the tests read are requested by name here.
    for (QString name : {"cfccb_Desc", "cfcd_Num", "cfcd_Deb", "cfcd_Cre", "cfcd_DetCode", "cfcd_DetName"})
      f->DetDSD->UseField(name, nullptr, QString());
    TDocAnalysisParams& p = f->DocParams();
    chooseYear(p.ArtParams());
    p.MasterParams().MstKey = acc;
    // These four treatments collapse their rows into totals. The one for instruments already due
    // is not touched, and its instruments are still listed one by one.
    p.NoRemState = p.NoDueState = p.OldDueState = p.WillDueState = dtSummed;
    p.GroupByDocDet = true;
    f->RunReport(false, false);
    return f;
  }
};

TEST_P(DocAnalysisFrameTest, TotalsOpenTheirInstrumentsLines) {
  TAccDocRep* f = openTotals();
  TOrvaCDS* docs = f->LinesCDS();
  ASSERT_NE(docs, nullptr);
  struct R {
    int kind;
    std::string doc;
    qint64 deb, cre;
    QString label;
    unsigned color;  // the spreadsheet's row colour, 0: none
  };
  const QString det1001 = QStringLiteral("جمع مدارك سررسيد شده تفصيلي 1001  علي");
  const QString det1002 = QStringLiteral("جمع مدارك سررسيد شده تفصيلي 1002  رضا");
  // Lines without a due date give 5/15. B and E are balanced and merge into 50 + 10 = 60 on both
  // sides. A and D share detail 1001, so 100 + 30 = 130 against 40; C stands alone under 1002.
  const std::vector<R> want = {
      {drkStateSum, "", 5, 15, QStringLiteral("جمع عمليات فاقد سررسيد"), DocSumRowColor},
      {drkNoDoc, "", 20, 0, QStringLiteral("جمع عمليات سررسيد شده - فاقد مدرك"), DocSumRowColor},
      {drkNoRem, "", 60, 60, QStringLiteral("جمع عمليات سررسيد شده - فاقد مانده"), DocSumRowColor},
      {drkDoc, "A", 100, 40, QString(), 0},
      {drkDoc, "D", 30, 0, QString(), 0},
      {drkDetSum, "", 130, 40, det1001, DocDetSumRowColor},
      {drkDetComp, "", -130, -40, QString(), 0},
      {drkDoc, "C", 70, 0, QString(), 0},
      {drkDetSum, "", 70, 0, det1002, DocDetSumRowColor},
      {drkDetComp, "", -70, 0, QString(), 0},
  };
  ASSERT_EQ(docs->RecordCount(), int(want.size()));
  qint64 deb = 0, cre = 0;
  int i = 0;
  for (docs->First(); !docs->Eof(); docs->Next(), ++i) {
    SCOPED_TRACE(i);
    const R& w = want[size_t(i)];
    EXPECT_EQ(intOf(docs, "cfcd_LineKind"), w.kind);
    // A total row has no instrument key, which reads as 0 and is expected as an empty label.
    const int key = intOf(docs, "cfcd_Key");
    EXPECT_EQ(key ? DocLabels.at(key) : std::string(), w.doc);
    EXPECT_EQ(unitsOf(docs, "cfcd_Deb"), w.deb);
    EXPECT_EQ(unitsOf(docs, "cfcd_Cre"), w.cre);
    if (!w.label.isEmpty()) {
      EXPECT_EQ(docs->FieldByName(QStringLiteral("cfccb_Desc"))->DisplayText(), w.label);
    }
    // Both values are reset for each row, because the calls change them through references. Only
    // the cell call turns the export off, and only on a compensating row.
    bool exported = true;
    TColor color = TColor(0);
    f->GridToExcelRow(exported, color);
    EXPECT_EQ(unsigned(color), w.color);
    f->GridToExcelCell(0, exported, color);
    EXPECT_EQ(exported, w.kind != drkDetComp);
    deb += unitsOf(docs, "cfcd_Deb");
    cre += unitsOf(docs, "cfcd_Cre");
  }
  // The account's own lines: 100 + 5 + 50 + 10 + 70 + 30 + 20 = 285 debit and 40 + 50 + 10 + 15 =
  // 115 credit. The other account's 999 on instrument A must not get in.
  EXPECT_EQ(deb, 285);
  EXPECT_EQ(cre, 115);

  // Enter on a row of instruments without remainder: nothing opens.
  int shown = 0;
  f->OnShow = [&](TTransDocAnalysisParams&) { ++shown; };
  docs->First();
  // Two steps from the first row reach the third, the merged row of balanced instruments; the
  // assertion guards against a changed order.
  docs->MoveBy(2);
  ASSERT_EQ(intOf(docs, "cfcd_LineKind"), drkNoRem);
  f->btn_DetViewClick(nullptr);
  EXPECT_EQ(shown, 0);
  // On A's row: its lines of due state 2, grouped.
  docs->First();
  // The fourth row is A, the first single instrument.
  docs->MoveBy(3);
  TAccTransDocRep* lines = nullptr;
  // The handler checks the filter built from the row: one instrument, with every due state hidden
  // except the one the row belongs to. It then opens the lines screen with those parameters, as
  // the program's own screen would.
  f->OnShow = [&](TTransDocAnalysisParams& q) {
    ++shown;
    EXPECT_EQ(q.DocFilterKind, dfkOneDoc);
    EXPECT_EQ(q.DocKey, Docs.at("A"));
    EXPECT_TRUE(q.HideNoDues && q.HideOldDues && q.HideWillDues && q.HideNoDocs);
    EXPECT_FALSE(q.HideDues);
    EXPECT_EQ(q.DocTitle, QStringLiteral("عمليات مدرك شماره 101"));
    lines = make<TAccTransDocRep>();
    for (QString name : {"tr_Desc", "tr_OtherDesc"})
      lines->DetDSD->UseField(name, nullptr, QString());
    lines->GetParams().AssignParams(q);
    lines->RunReport(false, false);
  };
  f->btn_DetViewClick(nullptr);
  // The counter was 0 after the first click, so 1 means that this click alone opened the lines,
  // and opened them once.
  ASSERT_EQ(shown, 1);
  ASSERT_NE(lines, nullptr);
  TOrvaCDS* l = lines->LinesCDS();
  ASSERT_NE(l, nullptr);
  // A's debit of 5 has no due date and so belongs to another state; it must be absent. The
  // remaining 100 and 40 leave 60, and the compensating row takes back 100 + 60 = 160 and 40.
  const std::vector<std::tuple<int, qint64, qint64>> wantLines = {
      {0, 100, 0}, {0, 0, 40}, {tdlSum, 100, 40}, {tdlRemain, 60, 0}, {tdlComp, -160, -40}};
  std::vector<std::tuple<int, qint64, qint64>> got;
  for (l->First(); !l->Eof(); l->Next())
    got.emplace_back(intOf(l, "tr_LineKind"), unitsOf(l, "tr_Deb"), unitsOf(l, "tr_Cre"));
  EXPECT_EQ(got, wantLines);
  l->First();
  l->MoveBy(2);
  EXPECT_EQ(l->FieldByName(QStringLiteral("tr_Desc"))->AsString(),
            QStringLiteral("جمع عمليات سررسيد شده - مدرك شماره 101"));
  bool exported = true;
  TColor color = TColor(0);
  lines->GridToExcelRow(exported, color);
  EXPECT_EQ(unsigned(color), DocSumRowColor);
  l->Last();
  // The last row is the compensating one, whose cells are kept out of the spreadsheet.
  lines->GridToExcelCell(0, exported, color);
  EXPECT_FALSE(exported);
}

// Within a due state the lines without an instrument come before the
// instruments' lines on both backends (PostgreSQL puts empty values last
// unless told).
TEST_P(DocAnalysisFrameTest, LinesWithoutAnInstrumentComeFirstInTheirDueState) {
  auto* lines = make<TAccTransDocRep>();
  QString desc = QStringLiteral("tr_Desc");
  lines->DetDSD->UseField(desc, nullptr, QString());
  TTransDocAnalysisParams& p = lines->DocParams();
  chooseYear(p.ArtParams());
  p.MstParams().MstKey = acc;
  lines->RunReport(false, false);
  TOrvaCDS* l = lines->LinesCDS();
  ASSERT_NE(l, nullptr);
  // Without these two checks a missing column would read as 0 everywhere, and all lines would pass
  // as having no due state or no instrument.
  ASSERT_NE(l->FindField(QStringLiteral("tr_DueState")), nullptr);
  ASSERT_NE(l->FindField(QStringLiteral("tr_CFCDocKey")), nullptr);
  // Per due state: the lines in order, "" for one without an instrument.
  std::map<int, std::vector<std::string>> byState;
  // Only kind 0 is a stored line; sum, remainder and compensating rows are skipped.
  for (l->First(); !l->Eof(); l->Next())
    if (intOf(l, "tr_LineKind") == 0) {
      const int doc = intOf(l, "tr_CFCDocKey");
      byState[intOf(l, "tr_DueState")].push_back(doc ? DocLabels.at(doc) : std::string());
    }
  // The fixture has lines without a due date and lines already due, hence two states.
  ASSERT_EQ(byState.size(), size_t(2));
  for (const auto& [state, docs] : byState) {
    SCOPED_TRACE(state);
    ASSERT_GE(docs.size(), size_t(2));
    EXPECT_EQ(docs.front(), std::string()) << "a line without an instrument opens the state";
    // Looking at the first line alone would miss another one without an instrument further down;
    // this requires all of them to come before the rest.
    EXPECT_TRUE(std::is_partitioned(docs.begin(), docs.end(), [](const std::string& d) { return d.empty(); }));
  }
}

// The spreadsheet leaves the compensating rows' cells out, so its columns
// add up to the account's lines, and colours the total rows.
TEST_P(DocAnalysisFrameTest, SpreadsheetLeavesTheCompensatingRowsOut) {
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  TAccDocRep* f = openTotals();
  QStringList files;
  SetExcelExportFolder(testkit::tempDir());
  // Stands in for opening the finished file: it notes the path and reports success, so no outside
  // program starts.
  SetOpenUrlHook([&files](const QUrl& url) {
    files << url.toLocalFile();
    return true;
  });
  auto* form = Create<TForm>(nullptr);
  auto* src = Create<TDataSource>(form);
  src->SetDataSet(f->LinesCDS());
  auto* grid = Create<TZfdDBGrid>(form);
  grid->SetParent(form);
  grid->SetDataSetDef(f->DetDSD);
  // The order of the columns decides their letters in the sheet: the label lands in B, debit in C
  // and credit in D, which the reading below relies on.
  for (const char* name : {"cfccb_Desc", "cfcd_Deb", "cfcd_Cre"}) {
    auto* c = static_cast<TZfdColumn*>(grid->Columns()->Add());
    c->SetFieldName(QString::fromLatin1(name));
    c->SetDefFieldDef(f->DetDSD->FindField(QString::fromLatin1(name)));
  }
  grid->SetDataSource(src);
  ExportGridToExcel(f, grid);
  form->Free();
  // The hook refers to a local list, and both settings outlive the test, so they are reset before
  // the first assertion that could return early.
  SetOpenUrlHook(nullptr);
  SetExcelExportFolder(QString());
  ASSERT_EQ(files.size(), 1);
  const QJsonObject book = sheettest::ReadWorkbook(files[0]);
  ASSERT_FALSE(book.contains(QStringLiteral("error"))) << book[QStringLiteral("error")].toString().toStdString();
  const QJsonObject cells = book[QStringLiteral("sheets")].toArray()[0].toObject()[QStringLiteral("cells")].toObject();
  // Per row: the label column's fill, the debit and credit.
  std::map<int, std::tuple<QString, double, double, bool>> rows;
  for (auto it = cells.begin(); it != cells.end(); ++it) {
    const QJsonObject cell = it.value().toObject();
    // Keys are cell addresses such as C5; dropping the single column letter leaves the row number.
    const int row = it.key().mid(1).toInt();
    auto& r = rows[row];
    if (it.key().startsWith(QLatin1Char('B')))
      std::get<0>(r) = cell[QStringLiteral("fill")].toString();
    // Amounts are the numeric cells. The fill was read just above because a label is text and
    // would be skipped here.
    if (cell[QStringLiteral("type")].toString() != QLatin1String("n"))
      continue;
    if (it.key().startsWith(QLatin1Char('C'))) {
      std::get<1>(r) = cell[QStringLiteral("value")].toDouble();
      std::get<3>(r) = true;
    }
    if (it.key().startsWith(QLatin1Char('D')))
      std::get<2>(r) = cell[QStringLiteral("value")].toDouble();
  }
  double deb = 0, cre = 0, subDeb = 0, subCre = 0;
  int green = 0, yellow = 0, negative = 0;
  for (const auto& [row, r] : rows) {
    const auto& [fill, d, c, hasAmount] = r;
    green += fill == QLatin1String("C0DCC0");
    const bool sub = fill == QLatin1String("FFFFAA");
    yellow += sub;
    // An exported compensating row would show up as a negative amount, since no other row has one.
    negative += d < 0 || c < 0;
    (sub ? subDeb : deb) += d;
    (sub ? subCre : cre) += c;
  }
  // The three green rows are the totals without a due date, without an instrument and without a
  // remainder; the two yellow ones are the subtotals of details 1001 and 1002.
  EXPECT_EQ(green, 3);
  EXPECT_EQ(yellow, 2);
  EXPECT_EQ(negative, 0);
  // The rows other than subtotals add up to the account's lines, and the
  // subtotals to its instruments with a detail account (amounts as the
  // screen shows them, as stored).
  EXPECT_DOUBLE_EQ(deb, 285);
  EXPECT_DOUBLE_EQ(cre, 115);
  // The subtotals are 130 + 70 = 200 debit and 40 + 0 = 40 credit. They are summed apart because
  // they repeat rows already counted, and the rows that would cancel them are left out.
  EXPECT_DOUBLE_EQ(subDeb, 200);
  EXPECT_DOUBLE_EQ(subCre, 40);
}

VIVUR_CDSFRAME_ROADS(DocAnalysisFrameTest);
