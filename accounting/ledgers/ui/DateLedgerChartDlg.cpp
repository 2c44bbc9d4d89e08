/*
 * Lets the user choose which amount of the period rows a bar chart shows, and by what factor it is
 * divided. Setup finds the columns, enables the choices they can serve and selects the first,
 * which proposes a factor from the largest value. ApplyToChart and FillChart then read the chosen
 * content and the factor as it stands in the edit box. Amounts are taken as debit minus credit and
 * turned round or made absolute as the content asks; the turnover choice shows debit and credit
 * side by side instead.
 */
#include "accounting/ledgers/ui/DateLedgerChartDlg.h"

#include "controls/ZfdBaseEdit.h"
#include "core/NumberWords.h"
#include "platform/chart/ChartData.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TDateLedgerChartDlg, TVivURBaseChartDlg, nullptr, [](TClassBuilder<TDateLedgerChartDlg>& b) {
  b.Method("rb_AmntClick", &TDateLedgerChartDlg::rb_AmntClick);
})

namespace {

// One radio button: its component name, its caption and the words for it in the chart title. A
// row's index is the content number, so the order must match the dcc constants and buttons().
struct TContentText {
  const char* name;
  const char* caption;
  const char* title;
};
constexpr TContentText Contents[DateLedgerChartContentCount] = {
    {"rb_AbsRem", "مانده مطلق هر سطر", "مانده مطلق در هر محدوده"},
    {"rb_DebRem", "مانده بدهكار مثبت هر سطر", "مانده بدهكار مثبت در هر محدوده"},
    {"rb_CreRem", "مانده بستانكار مثبت هر سطر", "مانده بستانكار مثبت در هر محدوده"},
    {"rb_AbsRemSum", "مانده مطلق تا آخر هر سطر", "مانده مطلق در انتهاي هر محدوده"},
    {"rb_DebRemSum", "مانده بدهكار مثبت تا آخر هر سطر", "مانده بدهكار مثبت در انتهاي هر محدوده"},
    {"rb_CreRemSum", "مانده بستانكار مثبت تا آخر هر سطر", "مانده بستانكار مثبت در انتهاي هر محدوده"},
    {"rb_DebCre", "گردش عمليات", "گردش عمليات"},
};

// A missing column and an empty value both count as zero.
Currency value(const TField* f) { return f && !f->IsNull() ? f->AsCurrency() : Currency(); }

// Runs over the rows with the controls frozen.
template <class Visit>
void eachRow(TDataSet* ds, Visit visit) {
  if (!ds || !ds->Active())
    return;
  // Every way out must enable the controls again, or those bound to the rows would stay frozen;
  // hence the catch that rethrows.
  ds->DisableControls();
  try {
    for (ds->First(); !ds->Eof(); ds->Next())
      visit();
  } catch (...) {
    ds->EnableControls();
    throw;
  }
  ds->EnableControls();
}

}  // namespace

void TDateLedgerChartDlg::AfterConstruction() {
  TVivURBaseChartDlg::AfterConstruction();
  // Room for the group box: it starts at 6 and is 192 high, so it ends at 198, and 6 more are left
  // as a gap.
  constexpr int shift = 204;
  gb_ChartKind = PlaceCaptioned<TGroupBox>(this, this, "gb_ChartKind", "محتواي نمودار", 8, 6, 404);
  gb_ChartKind->SetHeight(192);
  TRadioButton** slots[DateLedgerChartContentCount] = {&rb_AbsRem,    &rb_DebRem,    &rb_CreRem, &rb_AbsRemSum,
                                                       &rb_DebRemSum, &rb_CreRemSum, &rb_DebCre};
  for (int i = 0; i < DateLedgerChartContentCount; ++i) {
    auto* rb =
        PlaceCaptioned<TRadioButton>(this, gb_ChartKind, Contents[i].name, Contents[i].caption, 12, 22 + 24 * i, 380);
    // The tag carries the content number to rb_AmntClick.
    rb->Tag = i;
    rb->OnClick = [this](TObject* s) { rb_AmntClick(s); };
    *slots[i] = rb;
  }
  // The inherited controls all move by the same amount, which keeps their layout; the form grows
  // by as much below.
  for (TControl* c : std::initializer_list<TControl*>{lbl_Factor, edt_Factor, cb_MultiPage, lbl_ValuesInPage,
                                                      edt_ValuesInPage, btn_OK, btn_Cancel})
    c->SetTop(c->Top() + shift);
  SetClientHeight(ClientHeight() + shift);
}

std::array<TRadioButton*, DateLedgerChartContentCount> TDateLedgerChartDlg::buttons() const {
  return {rb_AbsRem, rb_DebRem, rb_CreRem, rb_AbsRemSum, rb_DebRemSum, rb_CreRemSum, rb_DebCre};
}

void TDateLedgerChartDlg::Setup(TDataSet* rows, bool floating, const QString& rangeText, const QString& kindCaption,
                                const QString& masterName, const QString& frameCaption) {
  DataSet = rows;
  OpenFloating = floating;
  SubTitle = masterName;
  FrameCaption = frameCaption;
  edt_ValuesInPage->SetAsInteger(DefaultValuesInPage());
  // Paging is proposed when the rows do not fit on one page of the default size.
  cb_MultiPage->SetChecked(rows && rows->Active() && rows->RecordCount() > DefaultValuesInPage());
  cb_MultiPageClick(nullptr);
  KindCaption = kindCaption;
  RangeText = rangeText;
  MasterName = masterName;
  auto find = [rows](const char* name) { return rows ? rows->FindField(QString::fromLatin1(name)) : nullptr; };
  fDeb_ = find("bal_Deb");
  fCre_ = find("bal_Cre");
  fAmountNeg_ = find("tr_AmountNeg");
  fAmount_ = find("tr_Amount");
  fRemDeb_ = find("tr_RemDeb");
  fRemCre_ = find("tr_RemCre");
  fRemDebPos_ = find("tr_RemDebPos");
  fRemCrePos_ = find("tr_RemCrePos");
  fDesc_ = find("tr_Desc");
  EnableContents();
  // Forgets the earlier choice; otherwise SelectContent would take the content as unchanged and
  // propose no factor for the new rows.
  content_ = dccNone;
  SelectContent(dccAbsRem);
}

void TDateLedgerChartDlg::EnableContents() {
  // Mirrors the sources netDebit can draw on. One running column is enough, as the other is its
  // negative, but the turnover needs both debit and credit.
  const bool own = (fDeb_ && fCre_) || fAmountNeg_ || fAmount_ || (fRemDeb_ && fRemCre_);
  const bool running = fRemDebPos_ || fRemCrePos_;
  const auto b = buttons();
  for (int i = dccAbsRem; i <= dccCreRem; ++i)
    b[size_t(i)]->SetEnabled(own);
  for (int i = dccAbsRemSum; i <= dccCreRemSum; ++i)
    b[size_t(i)]->SetEnabled(running);
  rb_DebCre->SetEnabled(fDeb_ && fCre_);
}

// Takes the first source the report has. tr_Amount is credit minus debit and so is negated. Of
// tr_RemDeb and tr_RemCre a row fills one at most, and the empty one counts as zero: a credit
// remainder of 80 gives -80.
Currency TDateLedgerChartDlg::netDebit() const {
  if (fAmountNeg_)
    return value(fAmountNeg_);
  if (fAmount_)
    return -value(fAmount_);
  if (fDeb_ && fCre_)
    return value(fDeb_) - value(fCre_);
  if (fRemDeb_ && fRemCre_)
    return value(fRemDeb_) - value(fRemCre_);
  return Currency();
}

Currency TDateLedgerChartDlg::runningNetDebit() const {
  if (fRemDebPos_)
    return value(fRemDebPos_);
  if (fRemCrePos_)
    return -value(fRemCrePos_);
  return Currency();
}

// With debit 100 and credit 250 the net debit is -150, so the absolute, debit and credit contents
// give 150, -150 and 150. For the turnover this is the debit alone; callers take the credit
// themselves.
Currency TDateLedgerChartDlg::RowValue(int content) const {
  switch (content) {
    case dccAbsRem: return netDebit().abs();
    case dccDebRem: return netDebit();
    case dccCreRem: return -netDebit();
    case dccAbsRemSum: return runningNetDebit().abs();
    case dccDebRemSum: return runningNetDebit();
    case dccCreRemSum: return -runningNetDebit();
    case dccDebCre: return value(fDeb_);
    default: return Currency();
  }
}

Currency TDateLedgerChartDlg::MaxValue(int content) {
  Currency m;
  eachRow(DataSet, [&] {
    // Compares sizes without sign, since a long bar below zero needs scaling as much as one above.
    m = std::max(m, RowValue(content).abs());
    if (content == dccDebCre)
      m = std::max(m, value(fCre_).abs());
  });
  return m;
}

Currency TDateLedgerChartDlg::ProposeFactor(int content) {
  Currency m = MaxValue(content);
  const Currency limit = Currency::fromInt64(MaxChartValue());
  int64_t f = 1;
  // Finds the smallest power of ten that brings the largest value under the limit. Were the limit
  // 1,000, a value of 25,000 would go to 2,500 and then 250, giving 100. No rows give 1. The limit
  // must be above zero for the loop to end.
  while (m >= limit) {
    m = m / int64_t(10);
    f *= 10;
  }
  return Currency::fromInt64(f);
}

void TDateLedgerChartDlg::SelectContent(int content) {
  if (content < dccAbsRem || content > dccDebCre)
    return;
  TRadioButton* rb = buttons()[size_t(content)];
  // Should checking the button raise its click, the nested call does the work and this one stops
  // at the test below.
  if (!rb->Checked())
    rb->SetChecked(true);
  // Choosing the same content again keeps a factor the user has typed.
  if (content == content_)
    return;
  content_ = content;
  edt_Factor->SetAsInt64(ProposeFactor(content).trunc());
}

void TDateLedgerChartDlg::rb_AmntClick(TObject* Sender) {
  if (auto* rb = dynamic_cast<TRadioButton*>(static_cast<TComponent*>(Sender)))
    SelectContent(rb->Tag);
}

// Read from the edit box at each call, so a factor typed by the user counts for both the bars and
// the text.
Currency TDateLedgerChartDlg::Divisor() const { return edt_Factor->GetAsCurrency(); }

void TDateLedgerChartDlg::GetFactorText(QString& text) {
  // The divisor the bars use, an amount as shown; a factor typed with a
  // fraction is named with it.
  const long double shown = Divisor().toLongDouble();
  QString s = QString::fromUtf8(SChartFactorText);
  s.replace(QLatin1String("%s"), FloatToWords(true, 4, true, shown).trimmed());
  text = s + QLatin1Char(' ') + MainCurrName();
}

void TDateLedgerChartDlg::ApplyToChart(TChartData& chart) {
  TVivURBaseChartDlg::ApplyToChart(chart);
  // Falls back to the first content while none is chosen; FillChart does the same, so title and
  // bars agree.
  const int c = content_ < 0 ? dccAbsRem : content_;
  chart.Texts[ctpTitle].Lines << u("نوع نمودار: %1 - نحوه محاسبه: %2").arg(u(Contents[c].title), KindCaption)
                              << u(SChartRange).replace(QLatin1String("%s"), RangeText);
  // A legend is of use only with the two series of the turnover.
  chart.Legend.Visible = c == dccDebCre;
}

void TDateLedgerChartDlg::FillChart(TChartData& chart) {
  const int c = content_ < 0 ? dccAbsRem : content_;
  const bool turnover = c == dccDebCre;
  auto series = [&](const QString& title) {
    TChartSeries& s = chart.AddSeries(TSeriesKind::Bar);
    s.Title = title;
    s.MarksVisible = true;
    s.ValueFormat = QStringLiteral("#,##0");
    // Answers an index, which still holds after a further series is added, where a reference might
    // not.
    return chart.Series.size() - 1;
  };
  const size_t first = series(turnover ? u("بدهكار") : MasterName);
  const size_t second = turnover ? series(u("بستانكار")) : first;
  const Currency divisor = Divisor();
  // A factor of zero draws flat bars instead of dividing by zero; with a factor of 1,000, an
  // amount of 1,250,000 becomes 1,250.
  auto scaled = [&](Currency v) { return divisor.isZero() ? 0.0 : (v / divisor).toDouble(); };
  eachRow(DataSet, [&] {
    const QString label = fDesc_ ? fDesc_->AsString() : QString();
    // Both turnover series get a point from every row, zero or not, so their bars stay paired
    // under one label.
    chart.Series[first].Points.push_back({label, scaled(RowValue(c)), QColor()});
    if (turnover)
      chart.Series[second].Points.push_back({label, scaled(value(fCre_)), QColor()});
  });
}

bool TDateLedgerChartDlg::ShowChart(TDataSet* rows, bool floating, const QString& rangeText, const QString& kindCaption,
                                    const QString& masterName, const QString& frameCaption, TChildFrame* parentFrame) {
  auto* dlg = Create<TDateLedgerChartDlg>(nullptr);
  // The dialog has no owner, so the guard frees it, also when Setup or ShowModal throws.
  struct Guard {
    TDateLedgerChartDlg* d;
    ~Guard() { d->Free(); }
  } guard{dlg};
  dlg->ParentFrame = parentFrame;
  if (parentFrame)
    dlg->MainForm = parentFrame->ParentForm;
  dlg->Setup(rows, floating, rangeText, kindCaption, masterName, frameCaption);
  return dlg->ShowModal() == mrOk;
}
