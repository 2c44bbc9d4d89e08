// A report on a form, with printable controls of the tests' own that log
// every print (band, page, column, position, text) and draw their text on
// the page canvas, and a recording run on the page store.
#pragma once

#include "platform/data/ClientDataSet.h"
#include "platform/ui/Forms.h"
#include "report/BREvaluator.h"
#include "report/ui/BRController.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/BandReport.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <memory>
#include <vector>

struct PrintRecord {
  QString Band;  // the band's name, or "report" for a control on the report
  QString Text;
  int Page = 0, Column = 0;
  int X = 0, Y = 0;  // native units
};

// Prints its Caption, or the value of Expression over the run's data sets.
// With ResetOnGroup its aggregates start again when its controller's group
// changes; with Accumulate it takes every record its controller prints.
class TLogPrintable : public TBRPrintable {
 public:
  TLogPrintable(TComponent* owner, std::vector<PrintRecord>* log) : TBRPrintable(owner), log_(log) {}
  QString Caption;
  QString Expression;
  bool Accumulate = false;
  bool ResetOnGroup = false;
  TBRCustomController* NotifyFrom = nullptr;

  void Prepare() override {
    TBRPrintable::Prepare();
    if (Expression.isEmpty()) return;
    TCustomBandReport* r = ParentReport();
    eval_.AssignDataSets(&r->RunDataSets());
    eval_.LocalEnvironment = &r->Functions();
    eval_.OnDataSetByName = [r](const QString& n) { return r->BRDataSetByName(n); };
    eval_.Compile(Expression);
    if (Accumulate) (NotifyFrom ? NotifyFrom : r->Controller())->AddNotifyClient(this);
  }
  void Unprepare() override {
    eval_.Release();
    TBRPrintable::Unprepare();
  }
  void BRNotification(TObject* sender, int op) override {
    TBRPrintable::BRNotification(sender, op);
    if (op == brnRecord && Accumulate) eval_.Accumulate();
    if (op == brnGroupChanged && ResetOnGroup) eval_.ResetAggregates();
  }
  QString Text() {
    if (Expression.isEmpty()) return Caption;
    return BRResultText(eval_.Evaluate());
  }
  void Print(int x, int y) override {
    TBRPrintable::Print(x, y);
    const QString text = Text();
    TCustomBandReport* r = ParentReport();
    TBRCustomBand* band = ParentBand();
    log_->push_back({band ? band->Name() : QStringLiteral("report"), text, r->PageCount, r->ColumnNumber,
                     x + int(Size()->NativeValue(TBRPrintableSize::Left)),
                     y + int(Size()->NativeValue(TBRPrintableSize::Top))});
    if (r->DrawOnPrinter) {
      TBRPrinter* p = Printer();
      TCanvas* c = p->PageCanvas();
      c->Font()->SetName(QStringLiteral("DejaVu Sans"));
      c->Font()->SetSize(9);
      c->TextFlags = 0;
      c->TextOut(p->ToDeviceX(x + Size()->NativeValue(TBRPrintableSize::Left)),
                 p->ToDeviceY(y + Size()->NativeValue(TBRPrintableSize::Top)), text);
    }
  }

 private:
  std::vector<PrintRecord>* log_;
  TBREvaluator eval_;
};

// A text of Lines lines of LineHeight each that splits over pages: each
// print puts out the lines that fit below its top (possibly none) and
// grows its band for them.
class TLinesPrintable : public TBRPrintable {
 public:
  TLinesPrintable(TComponent* owner, std::vector<PrintRecord>* log) : TBRPrintable(owner), log_(log) {}
  int Lines = 10;
  double LineHeight = 50;
  void Prepare() override {
    TBRPrintable::Prepare();
    left_ = Lines;
  }
  void Print(int x, int y) override {
    TCustomBandReport* r = ParentReport();
    TBRCustomBand* band = ParentBand();
    const double top = Size()->NativeValue(TBRPrintableSize::Top);
    const double space = r->AvailableSpace() - top;
    const int n = std::min(left_, std::max(0, int(space / LineHeight)));
    left_ -= n;
    Finished = left_ == 0;
    Advanced = n > 0;
    const double grow = n * LineHeight - Size()->NativeValue(TBRPrintableSize::Height);
    if (grow > 0) {
      double expansion = 0;
      bool expanded = false;
      band->ExpandBand(grow, expansion, expanded);
    }
    log_->push_back({band->Name(), QStringLiteral("%1 lines").arg(n), r->PageCount, r->ColumnNumber, x, y});
    if (Finished) left_ = Lines;  // ready for the next record
  }

 private:
  std::vector<PrintRecord>* log_;
  int left_ = 0;
};

// Runs a test's code when it prints.
class TCallPrintable : public TBRPrintable {
 public:
  using TBRPrintable::TBRPrintable;
  std::function<void()> OnPrint;
  void Print(int, int) override {
    if (OnPrint) OnPrint();
  }
};

struct ReportRig {
  TForm* form;
  TBandReport* report;
  std::vector<PrintRecord> log;

  ReportRig() {
    RegisterBandReportClasses();
    form = Create<TForm>(nullptr);
    report = Create<TBandReport>(form);
    report->SetName(QStringLiteral("Report"));
    report->SetParent(form);
    report->SetBiDiMode(bdLeftToRight);
  }
  ~ReportRig() { form->Free(); }
  ReportRig(const ReportRig&) = delete;
  ReportRig& operator=(const ReportRig&) = delete;

  TBRCustomBand* band(TBRBandType type, double heightMM = 10) {
    TBRCustomBand* b = report->CreateBand(type);
    b->Size()->SetHeight(heightMM);
    return b;
  }
  template <class B>
  B* add(const QString& name, double heightMM = 10) {
    auto* b = Create<B>(form);
    b->SetName(name);
    b->SetParent(report);
    b->Size()->SetHeight(heightMM);
    return b;
  }
  TLogPrintable* text(TBRCustomBand* on, const QString& caption = QString(), const QString& expression = QString()) {
    auto* p = Create<TLogPrintable>(form, &log);
    p->SetParent(on);
    p->Caption = caption;
    p->Expression = expression;
    p->Size()->SetHeight(5);
    p->Size()->SetWidth(30);
    return p;
  }
  // One generation on the page store.
  void run() {
    log.clear();
    ASSERT_TRUE(report->NewPrinter());
    report->CreateReport(false);
  }
  QStringList bands() const {
    QStringList out;
    for (const PrintRecord& r : log) out << (r.Text.isEmpty() ? r.Band : r.Band + QLatin1Char(' ') + r.Text);
    return out;
  }
  QStringList bandsWithPages() const {
    QStringList out;
    for (const PrintRecord& r : log) out << QStringLiteral("%1@%2").arg(r.Band).arg(r.Page);
    return out;
  }
  int pages() const { return report->BRPrinter() ? report->BRPrinter()->PageCount() : 0; }
};

// A client dataset "Rows" with Grp (string), Name (string), Amount (currency).
inline std::unique_ptr<TClientDataSet> MakeRows(const std::vector<std::pair<QString, int>>& rows,
                                                const QString& name = QStringLiteral("Rows")) {
  auto ds = std::make_unique<TClientDataSet>();
  ds->Name = name;
  ds->FieldDefs().Add(QStringLiteral("Grp"), TFieldType::ftWideString, 20);
  ds->FieldDefs().Add(QStringLiteral("Name"), TFieldType::ftWideString, 40);
  ds->FieldDefs().Add(QStringLiteral("Amount"), TFieldType::ftCurrency);
  ds->CreateDataSet();
  int n = 0;
  for (const auto& [grp, amount] : rows)
    ds->AppendRecord({grp, QStringLiteral("n%1").arg(++n), QVariant::fromValue(Currency(amount))});
  ds->First();
  return ds;
}

