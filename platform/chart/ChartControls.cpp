/*
 * Companion controls for a TChart: a check list of its series, a gallery of series kinds, a page
 * navigator and an editable value table. The list, navigator and table are given a chart with
 * SetChart, read it in Refresh and write user input back through Edit and Changed or SetPage. They
 * do not subscribe to the chart's events, so whoever changes the chart elsewhere must call their
 * Refresh. In the list and the table, filling_ marks changes made by code, which keeps their own
 * signal handlers from treating them as user input. The gallery needs no chart and only reports
 * the kind pressed.
 */
#include "platform/chart/ChartControls.h"

#include "platform/chart/Chart.h"
#include "platform/chart/ChartRender_p.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace {
const TClassInfo& ChartControlsC() { return TControl::PropertyPool(); }
const TClassInfo& ChartControlsW() { return TWinControl::PropertyPool(); }

QIcon swatch(const QColor& c) {
  QPixmap pm(12, 12);
  pm.fill(c);
  QPainter p(&pm);
  p.setPen(Qt::black);
  // With a one-pixel pen the outline reaches one pixel past the given width and height, so 11
  // frames the full 12 by 12 pixmap.
  p.drawRect(0, 0, 11, 11);
  return QIcon(pm);
}
}  // namespace

void RegisterChartClasses() {
  RegisterClasses({&TChart::StaticClassInfo(), &TChartListBox::StaticClassInfo(),
                   &TChartGalleryPanel::StaticClassInfo(), &TChartPageNavigator::StaticClassInfo(),
                   &TChartGrid::StaticClassInfo()});
}

// ---- TChartListBox

VIVUR_DEFINE_CLASS(TChartListBox, TWinControl, CreatableFactory<TChartListBox>(), [](TClassBuilder<TChartListBox>& b) {
  b.Publish({&ChartControlsC(), &ChartControlsW()},
            {"Align", "Anchors", "Enabled", "TabOrder", "TabStop", "Visible", "OnClick", "OnDblClick"});
})

TChartListBox::TChartListBox(TComponent* owner) : TWidgetControl<QListWidget, TWinControl>(owner) {
  QObject::connect(this, &QListWidget::currentRowChanged, [this](int) {
    if (!filling_ && OnClick)
      OnClick(this);
  });
  QObject::connect(this, &QListWidget::itemChanged, [this](QListWidgetItem* item) {
    if (filling_ || !chart_)
      return;
    const int i = row(item);
    // Rows stand for series by position, so a row beyond the present series list has nothing to
    // write to.
    if (i < 0 || i >= int(chart_->Data().Series.size()))
      return;
    chart_->Edit().Series[size_t(i)].Visible = item->checkState() == Qt::Checked;
    chart_->Changed();
  });
}

// The QListWidget base is destroyed after this class's own members, and a signal it emits then
// would run the lambdas on members that are gone.
TChartListBox::~TChartListBox() { QObject::disconnect(static_cast<QListWidget*>(this), nullptr, nullptr, nullptr); }

void TChartListBox::SetChart(TChart* chart) {
  chart_ = chart;
  Refresh();
}

void TChartListBox::Refresh() {
  const int keep = currentRow();
  // Set before clear, because clearing, adding items and setting check states all emit signals
  // that would otherwise raise OnClick or write visibility back to the chart.
  filling_ = true;
  clear();
  if (chart_)
    for (const TChartSeries& s : chart_->Data().Series) {
      auto* item = new QListWidgetItem(swatch(s.Color), s.DisplayTitle(), this);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(s.Visible ? Qt::Checked : Qt::Unchecked);
    }
  // Keeps the row number, not the series: row 4 with three series left becomes row 2, and an empty
  // list gives -1, no selection.
  setCurrentRow(std::min(keep, count() - 1));
  filling_ = false;
}

void TChartListBox::SetSelectedIndex(int index) {
  if (index == currentRow())
    return;
  setCurrentRow(index);
}

// Removes the series from the chart first and then only its row, without a full Refresh. OnClick
// stays silent although the selection may move; OnRemovedSeries comes last, when chart and list
// agree again.
void TChartListBox::DeleteSelected() {
  const int i = currentRow();
  if (!chart_ || i < 0 || i >= int(chart_->Data().Series.size()))
    return;
  chart_->Edit().Series.erase(chart_->Edit().Series.begin() + i);
  chart_->Changed();
  filling_ = true;
  // takeItem hands the item over to the caller, so it must be deleted here.
  delete takeItem(i);
  // The series after the removed one takes its row and becomes current; after deleting the last of
  // three, row 2 falls back to row 1.
  setCurrentRow(std::min(i, count() - 1));
  filling_ = false;
  if (OnRemovedSeries)
    OnRemovedSeries(this);
}

// Swaps the current series with the one delta rows away; a target outside the list leaves
// everything as it is.
void TChartListBox::MoveSelected(int delta) {
  const int i = currentRow(), j = i + delta;
  if (!chart_ || i < 0 || j < 0 || j >= int(chart_->Data().Series.size()))
    return;
  std::swap(chart_->Edit().Series[size_t(i)], chart_->Edit().Series[size_t(j)]);
  chart_->Changed();
  Refresh();
  // Refresh leaves the old row number current, so the selection has to follow the moved series.
  // This runs with filling_ off, so the move to another row raises OnClick.
  setCurrentRow(j);
}

// ---- TChartGalleryPanel

VIVUR_DEFINE_CLASS(TChartGalleryPanel, TWinControl, CreatableFactory<TChartGalleryPanel>(),
                   [](TClassBuilder<TChartGalleryPanel>& b) {
                     b.Publish({&ChartControlsC(), &ChartControlsW()},
                               {"Align", "Anchors", "Enabled", "TabOrder", "TabStop", "Visible"});
                   })

TChartGalleryPanel::TChartGalleryPanel(TComponent* owner) : TWidgetControl<QWidget, TWinControl>(owner) {
  SetKinds(AllKinds());
}

std::vector<TSeriesKind> TChartGalleryPanel::AllKinds() {
  std::vector<TSeriesKind> all;
  // Relies on the gallery kinds being the first enumerators, numbered from 0 without gaps.
  for (int i = 0; i < GallerySeriesKindCount; ++i)
    all.push_back(TSeriesKind(i));
  return all;
}

void TChartGalleryPanel::SetKinds(const std::vector<TSeriesKind>& kinds) {
  kinds_ = kinds;
  // The selection is an index into kinds_ and means nothing for a new list.
  selected_ = -1;
  LayoutFor(width());
  update();
}

bool TChartGalleryPanel::HasKind(TSeriesKind kind) const {
  return std::find(kinds_.begin(), kinds_.end(), kind) != kinds_.end();
}

// Selects without raising OnSelectKind, which only a mouse press does. A kind not in the gallery
// clears the selection.
void TChartGalleryPanel::SelectKind(TSeriesKind kind) {
  const auto it = std::find(kinds_.begin(), kinds_.end(), kind);
  selected_ = it == kinds_.end() ? -1 : int(it - kinds_.begin());
  update();
}

void TChartGalleryPanel::LayoutFor(int w) {
  // The gallery sets its own height, which resizes it again.
  if (inLayout_)
    return;
  inLayout_ = true;
  // At least one column, as the divisions here and in ItemRect need. A width of 300 gives 5
  // columns; seven kinds then take (7 - 1) / 5 + 1 = 2 rows, each 60 / 1.25 = 48 high, so the
  // control becomes 96 high. An empty gallery keeps one row.
  columns_ = std::clamp(w / 60, 1, 5);
  rows_ = (std::max<int>(1, int(kinds_.size())) - 1) / columns_ + 1;
  itemHeight_ = int(std::lround((double(w) / columns_) / 1.25));
  SetBounds(Left(), Top(), w, rows_ * itemHeight_);
  inLayout_ = false;
}

QRect TChartGalleryPanel::ItemRect(int index) const {
  const double w = double(width()) / columns_;
  // Right to left: the first type stands at the right.
  const int col = index % columns_, row = index / columns_;
  // With width 300 and 5 columns, index 0 starts at x 240 and index 4 at x 0; index 5 starts the
  // second row at 240 again.
  const int x = int(std::lround(width() - (col + 1) * w));
  return QRect(x, row * itemHeight_, int(std::lround(w)), itemHeight_);
}

int TChartGalleryPanel::ItemAt(QPoint pos) const {
  // Rounding can make neighbours share a pixel column: at width 200 with 3 columns, x 133 lies in
  // both items 0 and 1. The lower index wins.
  for (int i = 0; i < int(kinds_.size()); ++i)
    if (ItemRect(i).contains(pos))
      return i;
  return -1;
}

void TChartGalleryPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  for (int i = 0; i < int(kinds_.size()); ++i) {
    const QRect r = ItemRect(i).adjusted(2, 2, -2, -2);
    TChartData sample;
    sample.View3D.Enabled = false;
    sample.Legend.Visible = false;
    TChartSeries& s = sample.AddSeries(kinds_[size_t(i)]);
    s.Color = QColor(245, 27, 53);
    // Circular kinds show their points as parts of one figure, which a single colour would make
    // hard to tell apart.
    s.ColorEachPoint = IsCircularKind(s.Kind);
    for (double v : {3.0, 5.0, 2.0, 6.0, 4.0})
      s.Points.push_back({QString(), v, QColor()});
    TChartDrawOptions o;
    o.Sample = true;
    // The lowest 14 pixels are left for the caption.
    const QRect pic = r.adjusted(0, 0, 0, -14);
    DrawChartData(sample, p, pic, o, nullptr);
    p.setPen(Qt::black);
    p.setFont(QFont(QStringLiteral("Tahoma"), 7));
    p.drawText(QRect(r.left(), pic.bottom(), r.width(), 14), Qt::AlignCenter, SeriesKindCaption(s.Kind));
    if (i == selected_) {
      p.setPen(QPen(Qt::blue, 2));
      p.setBrush(Qt::NoBrush);
      p.drawRect(r);
    }
  }
}

void TChartGalleryPanel::mousePressEvent(QMouseEvent* e) {
  const int i = ItemAt(e->position().toPoint());
  if (i < 0 || !Enabled())
    return;
  selected_ = i;
  update();
  if (OnSelectKind)
    OnSelectKind(this, kinds_[size_t(i)]);
}

void TChartGalleryPanel::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  LayoutFor(width());
}

// ---- TChartPageNavigator

VIVUR_DEFINE_CLASS(TChartPageNavigator, TWinControl, CreatableFactory<TChartPageNavigator>(),
                   [](TClassBuilder<TChartPageNavigator>& b) {
                     b.Publish({&ChartControlsC(), &ChartControlsW()},
                               {"Align", "Anchors", "Enabled", "TabOrder", "TabStop", "Visible"});
                   })

TChartPageNavigator::TChartPageNavigator(TComponent* owner) : TWidgetControl<QWidget, TWinControl>(owner) {
  auto* box = new QHBoxLayout(this);
  box->setContentsMargins(2, 0, 2, 0);
  // Right to left: first page at the right.
  const char* glyphs[] = {"|<", "<", ">", ">|"};
  const char* hints[] = {"صفحه اول", "صفحه قبل", "صفحه بعد", "صفحه آخر"};
  for (int i = 0; i < 4; ++i) {
    buttons_[i] = new QToolButton(this);
    buttons_[i]->setText(QString::fromLatin1(glyphs[i]));
    buttons_[i]->setToolTip(QString::fromUtf8(hints[i]));
    box->addWidget(buttons_[i]);
    QObject::connect(buttons_[i], &QToolButton::clicked, [this, i] {
      if (!chart_)
        return;
      // The target may lie outside the pages, such as 0 from page 1; SetPage clamps it.
      const int target = i == 0 ? 1 : i == 1 ? chart_->Page() - 1 : i == 2 ? chart_->Page() + 1 : chart_->PageCount();
      chart_->SetPage(target);
      Refresh();
    });
  }
  label_ = new QLabel(this);
  box->addWidget(label_);
  box->addStretch();
  SetInitialSize(220, 26);
  // Needs the buttons and the label, so it comes after both are made. Without a chart it shows
  // page 1 of 1 with all four buttons disabled.
  Refresh();
}

void TChartPageNavigator::SetChart(TChart* chart) {
  chart_ = chart;
  Refresh();
}

void TChartPageNavigator::Refresh() {
  const int page = chart_ ? chart_->Page() : 1, count = chart_ ? chart_->PageCount() : 1;
  buttons_[0]->setEnabled(page > 1);
  buttons_[1]->setEnabled(page > 1);
  buttons_[2]->setEnabled(page < count);
  buttons_[3]->setEnabled(page < count);
  label_->setText(PageText());
}

QString TChartPageNavigator::PageText() const {
  const int page = chart_ ? chart_->Page() : 1, count = chart_ ? chart_->PageCount() : 1;
  return QStringLiteral("صفحه %1 از %2").arg(page).arg(count);
}

// ---- TChartGrid

VIVUR_DEFINE_CLASS(TChartGrid, TWinControl, CreatableFactory<TChartGrid>(), [](TClassBuilder<TChartGrid>& b) {
  b.Publish({&ChartControlsC(), &ChartControlsW()}, {"Align", "Anchors", "Enabled", "TabOrder", "TabStop", "Visible"});
})

TChartGrid::TChartGrid(TComponent* owner) : TWidgetControl<QTableWidget, TWinControl>(owner) {
  QObject::connect(this, &QTableWidget::cellChanged, [this](int r, int c) { cellEdited(r, c); });
}

// As in the list box, the table base outlives this class's members and must no longer reach the
// lambda.
TChartGrid::~TChartGrid() { QObject::disconnect(static_cast<QTableWidget*>(this), nullptr, nullptr, nullptr); }

void TChartGrid::SetChart(TChart* chart) {
  chart_ = chart;
  Refresh();
}

// Builds one row per point index, as many as the longest series has, with labels in column 0 and
// series c in column c + 1. cellEdited relies on this mapping.
void TChartGrid::Refresh() {
  filling_ = true;
  clear();
  const TChartData empty;
  const TChartData& d = chart_ ? chart_->Data() : empty;
  int rows = 0;
  for (const TChartSeries& s : d.Series)
    rows = std::max(rows, int(s.Points.size()));
  setColumnCount(int(d.Series.size()) + 1);
  setRowCount(rows);
  QStringList heads{QStringLiteral("عنوان")};
  for (const TChartSeries& s : d.Series)
    heads << s.DisplayTitle();
  setHorizontalHeaderLabels(heads);
  for (int r = 0; r < rows; ++r) {
    QString label;
    // Series may carry different labels for the same row; the first one that is not empty is
    // shown.
    for (const TChartSeries& s : d.Series)
      if (r < int(s.Points.size()) && !s.Points[size_t(r)].Label.isEmpty()) {
        label = s.Points[size_t(r)].Label;
        break;
      }
    setItem(r, 0, new QTableWidgetItem(label));
    for (int c = 0; c < int(d.Series.size()); ++c) {
      const TChartSeries& s = d.Series[size_t(c)];
      auto* item = new QTableWidgetItem(r < int(s.Points.size()) ? QString::number(s.Points[size_t(r)].Value, 'g', 15)
                                                                  : QString());
      // A shorter series has no point here to take a value, so the cell cannot be edited.
      if (r >= int(s.Points.size()))
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      setItem(r, c + 1, item);
    }
  }
  filling_ = false;
}

void TChartGrid::cellEdited(int row, int column) {
  if (filling_ || !chart_)
    return;
  TChartData& d = chart_->Edit();
  const QString text = item(row, column)->text().trimmed();
  if (column == 0) {
    // The one label column stands for every series, so an edit overwrites the label in each series
    // that has this row, including labels that differed before.
    for (TChartSeries& s : d.Series)
      if (row < int(s.Points.size()))
        s.Points[size_t(row)].Label = text;
  } else {
    TChartSeries& s = d.Series[size_t(column - 1)];
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (ok && std::isfinite(v) && row < int(s.Points.size()))
      s.Points[size_t(row)].Value = v;
    else
      // Not a number: the cell shows the value it keeps.
      QMetaObject::invokeMethod(this, [this] { Refresh(); }, Qt::QueuedConnection);
  }
  chart_->Changed();
}
