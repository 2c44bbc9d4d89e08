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
#include "platform/data/Field.h"

namespace {

TCFCDocAnalysisDD_DM& dm() { return CFCDocAnalysisDD(); }

class TAccTransDocRep : public TTransDocAnalysisCDSFrame {
 public:
  TAccTransDocRep()
      : TTransDocAnalysisCDSFrame(std::make_unique<TProbeTransDocParams>(dm().dd_CFCAccTransDoc, dm().dsd_AccTranses)) {}
  void DoCreate() override {
    DynCDS->RegisterFrame(this);
    TTransDocAnalysisCDSFrame::DoCreate();
  }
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
  std::unique_ptr<TTransDocAnalysisParams> CreateDocParams() override {
    return std::make_unique<TProbeTransDocParams>(dm().dd_CFCAccTransDoc, dm().dsd_AccTranses);
  }
  void ShowDocTrans(TTransDocAnalysisParams& p) override { OnShow(p); }
  std::function<void(TTransDocAnalysisParams&)> OnShow = [](TTransDocAnalysisParams&) {};
};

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
    for (TComponent* f : frames)
      f->Free();
    DocAnalysisTest::TearDown();
  }
  template <class F>
  F* make() {
    auto* f = Create<F>();
    frames.push_back(f);
    return f;
  }
  std::vector<TComponent*> frames;
};

TEST_P(DocAnalysisFrameTest, TotalsOpenTheirInstrumentsLines) {
  auto* f = make<TAccDocRep>();
  for (QString name : {"cfccb_Desc", "cfcd_Num", "cfcd_Deb", "cfcd_Cre", "cfcd_DetCode", "cfcd_DetName"})
    f->DetDSD->UseField(name, nullptr, QString());
  TDocAnalysisParams& p = f->DocParams();
  chooseYear(p.ArtParams());
  p.MasterParams().MstKey = acc;
  p.NoRemState = p.NoDueState = p.OldDueState = p.WillDueState = dtSummed;
  p.GroupByDocDet = true;
  f->RunReport(false, false);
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
    const int key = intOf(docs, "cfcd_Key");
    EXPECT_EQ(key ? DocLabels.at(key) : std::string(), w.doc);
    EXPECT_EQ(unitsOf(docs, "cfcd_Deb"), w.deb);
    EXPECT_EQ(unitsOf(docs, "cfcd_Cre"), w.cre);
    if (!w.label.isEmpty())
      EXPECT_EQ(docs->FieldByName(QStringLiteral("cfccb_Desc"))->DisplayText(), w.label);
    bool exported = true;
    TColor color = TColor(0);
    f->GridToExcelRow(exported, color);
    EXPECT_EQ(unsigned(color), w.color);
    f->GridToExcelCell(0, exported, color);
    EXPECT_EQ(exported, w.kind != drkDetComp);
    deb += unitsOf(docs, "cfcd_Deb");
    cre += unitsOf(docs, "cfcd_Cre");
  }
  EXPECT_EQ(deb, 285);
  EXPECT_EQ(cre, 115);

  // Enter on a row of instruments without remainder: nothing opens.
  int shown = 0;
  f->OnShow = [&](TTransDocAnalysisParams&) { ++shown; };
  docs->First();
  docs->MoveBy(2);
  ASSERT_EQ(intOf(docs, "cfcd_LineKind"), drkNoRem);
  f->btn_DetViewClick(nullptr);
  EXPECT_EQ(shown, 0);
  // On A's row: its lines of due state 2, grouped.
  docs->First();
  docs->MoveBy(3);
  TAccTransDocRep* lines = nullptr;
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
  ASSERT_EQ(shown, 1);
  ASSERT_NE(lines, nullptr);
  TOrvaCDS* l = lines->LinesCDS();
  ASSERT_NE(l, nullptr);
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
  lines->GridToExcelCell(0, exported, color);
  EXPECT_FALSE(exported);
}

VIVUR_CDSFRAME_ROADS(DocAnalysisFrameTest);
