// A column set of 12 columns with a group and a moving-sum footer over
// 200,000 lines (about 5,000 pages) printed into the page store, against
// the same data printed in the same run by a template of plain data-field
// controls, one per column. Both are bound to their data by the dynamic
// dataset, as a print template is. Reports pages/s of both; goal: the
// column set within 1.5 x the plain template. VIVUR_BENCH_ROWS scales the
// lines.
#include "core/ui/DynamicCDS.h"
#include "platform/ui/Forms.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdLabel.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/tests/LedgerDD.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <memory>

namespace {

constexpr int kColumns = 12, kGroupSize = 40;

// Both templates take their fields from here, so they print the same values: two text columns,
// then l_Qty in the other ten.
const char* ColumnField(int c) { return c == 0 ? "l_Desc" : c == 1 ? "l_Grp" : "l_Qty"; }

// One report with its form and data. The order of use is construct, add the columns with ColumnSet
// or Plain, Bind, then Run. `form` is declared before `report` because it is passed to the
// report's creation; `dd` is borrowed and must outlive the template.
struct Template {
  TTstLedgerDD* dd;
  TForm* form = Create<TForm>(nullptr);
  TBandReport* report = Create<TBandReport>(form);
  TBRSubDetail* sd = nullptr;
  std::unique_ptr<TDynamicCDS> cds;
  explicit Template(TTstLedgerDD* d) : dd(d) {
    report->SetName(QStringLiteral("Report"));
    report->SetParent(form);
    report->SetDataSetDef(dd->mst());
    sd = Create<TBRSubDetail>(form);
    sd->SetName(QStringLiteral("SubDetail1"));
    sd->SetParent(report);
    sd->SetDataSetDef(dd->lines());
    sd->Bands()->SetHasHeader(true);
    sd->Bands()->SetHasFooter(true);
    // ColumnSet gives its rows these same band names, and SubDetail1 for the body.
    sd->HeaderBand()->SetName(QStringLiteral("Hdr1"));
    sd->FooterBand()->SetName(QStringLiteral("Ftr1"));
    auto* pf = report->CreateBand(rbPageFooter);
    pf->SetName(QStringLiteral("PageFooter1"));
  }
  // The dataset goes first, while the report registered with it still exists.
  ~Template() {
    cds.reset();
    form->Free();
  }
  // The dynamic dataset binds the report and holds one ledger of `rows`
  // lines in groups of kGroupSize.
  void Bind(int rows) {
    cds = std::make_unique<TDynamicCDS>();
    cds->SetDataDef(dd->dd());
    cds->RegisterReport(report);
    cds->OpenOrCreate();
    // The ledger record is posted before its lines are added.
    cds->Append();
    cds->Post();
    TDataSet* lines = sd->DefDataSetDef()->BoundDataSet();
    for (int i = 0; i < rows; ++i) {
      lines->Append();
      lines->FieldByName(QStringLiteral("l_Grp"))->SetAsString(QStringLiteral("G%1").arg(i / kGroupSize));
      lines->FieldByName(QStringLiteral("l_Desc"))->SetAsString(QStringLiteral("n%1").arg(i));
      lines->FieldByName(QStringLiteral("l_Qty"))->SetAsInteger(i % 1000);
      lines->Post();
    }
    // Appending leaves the cursors at the end, so both go back before the run.
    cds->First();
    lines->First();
  }
  // Times the creation of the printer and the run, not the filling of the data. Without a printer
  // it answers -1 and leaves `pages` alone, which main reports as a failure.
  double Run(int& pages) {
    QElapsedTimer t;
    t.start();
    if (!report->NewPrinter()) return -1;
    report->CreateReport(false);
    pages = report->BRPrinter()->PageCount();
    return t.elapsed() / 1000.0;
  }
};

void ColumnSet(Template& t) {
  auto* md = Create<TZpdMetaData>(t.form, false);
  for (int c = 0; c < kColumns; ++c) md->AppendColumn()->SetWidth(15);
  // Adds a row with one cell for each column; cells not filled in afterwards stay empty.
  const auto row = [&](const QString& name, TZpdMetaDataBandType type, const QString& related = QString()) {
    TZpdRow* r = md->Rows()->Add();
    for (int c = 0; c < kColumns; ++c) r->Cells()->Add();
    r->SetBandName(name), r->SetBandType(type), r->SetRelatedBandName(related), r->SetHeight(5);
    return r;
  };
  const auto field = [&](TZpdCell* cell, const char* name) {
    cell->SetCellContentKind(ckField);
    cell->SetDataSetDef(t.dd->lines());
    cell->SetFieldName(QString::fromLatin1(name));
    return cell;
  };
  TZpdRow* hdr = row(QStringLiteral("Hdr1"), btHdr);
  for (int c = 0; c < kColumns; ++c) hdr->Cell(c)->SetFixCap(QStringLiteral("C%1").arg(c));
  // Rows refer to each other by band name: the group to SubDetail1, its footer to Grp1.
  TZpdRow* grp = row(QStringLiteral("Grp1"), btGrp, QStringLiteral("SubDetail1"));
  grp->SetGrpFieldName(QStringLiteral("l_Grp"));
  field(grp->Cell(0), "l_Grp");
  TZpdRow* body = row(QStringLiteral("SubDetail1"), btSubDet);
  for (int c = 0; c < kColumns; ++c) field(body->Cell(c), ColumnField(c));
  row(QStringLiteral("Grp1Ftr"), btGrpFtr, QStringLiteral("Grp1"));
  TZpdRow* ftr = row(QStringLiteral("Ftr1"), btFtr);
  // Cell 0 carries the captions, "sum brought from the previous page" and "sum carried to the next
  // page"; cell 2 holds the moving sum itself.
  ftr->Cell(0)->SetUseForMovingSumStr(true);
  ftr->Cell(0)->SetHdrMovingSumStr(QString::fromUtf16(u"جمع منقول از صفحه قبل"));
  ftr->Cell(0)->SetFtrMovingSumStr(QString::fromUtf16(u"جمع نقل به صفحه بعد"));
  field(ftr->Cell(2), "l_Qty")->SetAggOp(paoMovingSum);
  // The model has done its work once the bands exist, so it is freed before the report runs.
  md->BuildBands(t.report);
  md->Free();
}

// Uses the column set's measures, 15 wide and 5 high, so that a line takes the same room in both;
// the last column runs from 165 to 180. There is no group and no sum here.
void Plain(Template& t) {
  t.sd->Size()->SetHeight(5);
  for (int c = 0; c < kColumns; ++c) {
    auto* e = Create<TZpdDBText>(t.form);
    e->SetParent(t.sd);
    e->Size()->SetLeft(c * 15);
    e->Size()->SetWidth(15);
    e->Size()->SetHeight(5);
    e->SetDataSetDef(t.dd->lines());
    e->SetFieldName(QString::fromLatin1(ColumnField(c)));
    auto* h = Create<TZpdLabel>(t.form);
    h->SetParent(t.sd->HeaderBand());
    h->Size()->SetLeft(c * 15);
    h->SetFixCap(QStringLiteral("C%1").arg(c));
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  RegisterDataDefClasses();
  RegisterZpdComponentClasses();
  // A value that is not a number counts as 0 lines.
  const int rows = qEnvironmentVariableIsSet("VIVUR_BENCH_ROWS") ? qEnvironmentVariableIntValue("VIVUR_BENCH_ROWS")
                                                                 : 200000;
  auto* dd = Create<TTstLedgerDD>(nullptr);
  int plainPages = 0, setPages = 0;
  double plainSecs = 0, setSecs = 0;
  {
    // The block ends the first template before the second is bound to the same definitions in
    // `dd`.
    Template t(dd);
    Plain(t);
    t.Bind(rows);
    plainSecs = t.Run(plainPages);
  }
  {
    Template t(dd);
    ColumnSet(t);
    t.Bind(rows);
    setSecs = t.Run(setPages);
  }
  dd->Free();
  // Also keeps the divisions below from meeting a zero.
  if (plainSecs <= 0 || setSecs <= 0 || plainPages <= 0 || setPages <= 0) {
    std::printf("run failed\n");
    return 1;
  }
  const double plainRate = plainPages / plainSecs, setRate = setPages / setSecs;
  std::printf("lines %d\nplain template: %d pages in %.2f s, %.1f pages/s\n", rows, plainPages, plainSecs, plainRate);
  std::printf("column set: %d pages in %.2f s, %.1f pages/s\nratio %.2f (goal <= 1.5)\n", setPages, setSecs, setRate,
              plainRate / setRate);
  // Rates are per page, so differing page counts do not distort the ratio: 1000 pages/s against
  // 800 is 1.25 and passes. The exit code is 1 for a missed goal as well as for a failed run.
  return plainRate / setRate <= 1.5 ? 0 : 1;
}
