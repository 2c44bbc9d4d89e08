// A column set of 12 columns with a group and a moving-sum footer over
// 200,000 records (about 5,000 pages) printed into the page store, against
// the same data printed in the same run by a template of plain expression
// controls, one per column. Reports pages/s of both; goal: the column set
// within 1.5 x the plain template. VIVUR_BENCH_ROWS scales the records.
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/ui/Forms.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdBandBuild.h"
#include "report/ui/ZpdExpr.h"
#include "report/ui/ZpdLabel.h"
#include "report/ui/ZpdMetaData.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <memory>

namespace {

constexpr int kColumns = 12, kGroupSize = 40;

std::unique_ptr<TClientDataSet> Lines(int rows) {
  auto ds = std::make_unique<TClientDataSet>();
  ds->Name = QStringLiteral("Lines");
  ds->FieldDefs().Add(QStringLiteral("Grp"), TFieldType::ftWideString, 20);
  ds->FieldDefs().Add(QStringLiteral("Name"), TFieldType::ftWideString, 40);
  ds->FieldDefs().Add(QStringLiteral("Amount"), TFieldType::ftCurrency);
  ds->CreateDataSet();
  for (int i = 0; i < rows; ++i)
    ds->AppendRecord({QStringLiteral("G%1").arg(i / kGroupSize), QStringLiteral("n%1").arg(i),
                      QVariant::fromValue(Currency(i % 1000))});
  ds->First();
  return ds;
}

QString ColumnExpr(int c) {
  return c == 0 ? QStringLiteral("Lines.Name") : c == 1 ? QStringLiteral("Lines.Grp") : QStringLiteral("Lines.Amount");
}

struct Template {
  TForm* form = Create<TForm>(nullptr);
  TBandReport* report = Create<TBandReport>(form);
  TBRSubDetail* sd = nullptr;
  std::unique_ptr<TClientDataSet> master, lines;
  explicit Template(int rows) {
    report->SetName(QStringLiteral("Report"));
    report->SetParent(form);
    master = std::make_unique<TClientDataSet>();
    master->Name = QStringLiteral("Rows");
    master->FieldDefs().Add(QStringLiteral("Id"), TFieldType::ftInteger);
    master->CreateDataSet();
    master->AppendRecord({1});
    master->First();
    lines = Lines(rows);
    report->SetDataSet(master.get());
    report->DataSetByNameHook = [this](const QString& n) { return n == QLatin1String("Lines") ? lines.get() : nullptr; };
    sd = Create<TBRSubDetail>(form);
    sd->SetName(QStringLiteral("SubDetail1"));
    sd->SetParent(report);
    sd->SetDataSet(lines.get());
    sd->Bands()->SetHasHeader(true);
    sd->Bands()->SetHasFooter(true);
    sd->HeaderBand()->SetName(QStringLiteral("Hdr1"));
    sd->FooterBand()->SetName(QStringLiteral("Ftr1"));
    auto* pf = report->CreateBand(rbPageFooter);
    pf->SetName(QStringLiteral("PageFooter1"));
  }
  ~Template() { form->Free(); }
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
  const auto row = [&](const QString& name, TZpdMetaDataBandType type, const QString& related = QString()) {
    TZpdRow* r = md->Rows()->Add();
    for (int c = 0; c < kColumns; ++c) r->Cells()->Add();
    r->SetBandName(name), r->SetBandType(type), r->SetRelatedBandName(related), r->SetHeight(5);
    return r;
  };
  TZpdRow* hdr = row(QStringLiteral("Hdr1"), btHdr);
  for (int c = 0; c < kColumns; ++c) hdr->Cell(c)->SetFixCap(QStringLiteral("C%1").arg(c));
  TZpdRow* grp = row(QStringLiteral("Grp1"), btGrp, QStringLiteral("SubDetail1"));
  grp->SetGrpFieldName(QStringLiteral("Grp"));
  grp->Cell(0)->SetCellContentKind(ckExpr);
  grp->Cell(0)->SetExpression(QStringLiteral("Lines.Grp"));
  TZpdRow* body = row(QStringLiteral("SubDetail1"), btSubDet);
  for (int c = 0; c < kColumns; ++c) {
    body->Cell(c)->SetCellContentKind(ckExpr);
    body->Cell(c)->SetExpression(ColumnExpr(c));
  }
  row(QStringLiteral("Grp1Ftr"), btGrpFtr, QStringLiteral("Grp1"));
  TZpdRow* ftr = row(QStringLiteral("Ftr1"), btFtr);
  ftr->Cell(0)->SetUseForMovingSumStr(true);
  ftr->Cell(0)->SetHdrMovingSumStr(QString::fromUtf16(u"جمع منقول از صفحه قبل"));
  ftr->Cell(0)->SetFtrMovingSumStr(QString::fromUtf16(u"جمع نقل به صفحه بعد"));
  ftr->Cell(2)->SetCellContentKind(ckExpr);
  ftr->Cell(2)->SetExpression(QStringLiteral("SUM(Lines.Amount)"));
  ftr->Cell(2)->SetUseInMovingSum(true);
  md->BuildBands(t.report);
  md->Free();
  // The binding the dynamic dataset does for these expressions.
  for (TBRCustomBand* b : t.report->BandList())
    for (TBRPrintable* p : b->Printables())
      if (auto* e = dynamic_cast<TZpdExpr*>(p)) {
        const bool carried = !e->UseInMovingSum() && e->Expression().startsWith(QLatin1String("MS_"));
        if (e->UseInMovingSum()) {
          t.report->RegisterExpression(e->MovingSumName(), e->Expression());
          e->SetExpression(e->MovingSumName());
        }
        if (!carried) e->SetMaster(static_cast<TComponent*>(t.sd));
      }
}

void Plain(Template& t) {
  t.sd->Size()->SetHeight(5);
  for (int c = 0; c < kColumns; ++c) {
    auto* e = Create<TZpdExpr>(t.form);
    e->SetParent(t.sd);
    e->Size()->SetLeft(c * 15);
    e->Size()->SetWidth(15);
    e->Size()->SetHeight(5);
    e->SetExpression(ColumnExpr(c));
    auto* h = Create<TZpdLabel>(t.form);
    h->SetParent(t.sd->HeaderBand());
    h->Size()->SetLeft(c * 15);
    h->SetFixCap(QStringLiteral("C%1").arg(c));
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  RegisterZpdComponentClasses();
  const int rows = qEnvironmentVariableIsSet("VIVUR_BENCH_ROWS") ? qEnvironmentVariableIntValue("VIVUR_BENCH_ROWS")
                                                                 : 200000;
  int plainPages = 0, setPages = 0;
  double plainSecs = 0, setSecs = 0;
  {
    Template t(rows);
    Plain(t);
    plainSecs = t.Run(plainPages);
  }
  {
    Template t(rows);
    ColumnSet(t);
    setSecs = t.Run(setPages);
  }
  if (plainSecs <= 0 || setSecs <= 0 || plainPages <= 0 || setPages <= 0) {
    std::printf("run failed\n");
    return 1;
  }
  const double plainRate = plainPages / plainSecs, setRate = setPages / setSecs;
  std::printf("records %d\nplain template: %d pages in %.2f s, %.1f pages/s\n", rows, plainPages, plainSecs, plainRate);
  std::printf("column set: %d pages in %.2f s, %.1f pages/s\nratio %.2f (goal <= 1.5)\n", setPages, setSecs, setRate,
              plainRate / setRate);
  return plainRate / setRate <= 1.5 ? 0 : 1;
}
