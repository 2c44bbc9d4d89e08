/*
 * Modal dialogs that edit a series or a whole chart, or ask for the type of a new series. Each
 * editor fills its controls from the data it is given, and its Result lays the controls' values
 * over that data, so what has no control passes through unchanged. The functions at the end run a
 * dialog and write to the caller's variable on acceptance alone. Combo and list rows stand for
 * enum values by position, so their order has to follow the enums.
 */
#include "platform/chart/ChartEditors.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Connecting to QDialog::accept still reaches an override, since the slot is virtual; this is how
// TSeriesEditor's format check comes to run on the accept button.
QDialogButtonBox* okCancel(QDialog* d) {
  auto* b = new QDialogButtonBox(d);
  b->addButton(QStringLiteral("تصويب"), QDialogButtonBox::AcceptRole);
  b->addButton(QStringLiteral("لغو"), QDialogButtonBox::RejectRole);
  QObject::connect(b, &QDialogButtonBox::accepted, d, &QDialog::accept);
  QObject::connect(b, &QDialogButtonBox::rejected, d, &QDialog::reject);
  return b;
}

void paintButton(QPushButton* b, const QColor& c) {
  QPixmap pm(24, 12);
  pm.fill(c);
  b->setIcon(QIcon(pm));
}

// In the order of TChartTextPart: the row chosen in the combo becomes the index into Texts.
const char* const kTextParts[ChartTextPartCount] = {"عنوان اصلي",  "عنوان فرعي",      "پانويس اصلي",
                                                    "پانويس فرعي", "عنوان محور عمودي", "عنوان محور افقي"};
const char* const kLegendPos[] = {"راست", "چپ", "بالا", "پايين"};

}  // namespace

// ---- series

TSeriesEditor::TSeriesEditor(const TChartSeries& series, QWidget* parent)
    : QDialog(parent), series_(series), color_(series.Color) {
  setWindowTitle(QStringLiteral("تنظيمات سري داده"));
  setLayoutDirection(Qt::RightToLeft);
  auto* form = new QFormLayout;
  Title = new QLineEdit(series.Title, this);
  Kind = new QComboBox(this);
  // Runs over all 17 types, while the add dialog stops at the gallery's 16: a MyPoint series must
  // find its row here, or Result would change its type.
  for (int k = 0; k < KnownSeriesKindCount; ++k)
    Kind->addItem(SeriesKindCaption(TSeriesKind(k)));
  Kind->setCurrentIndex(int(series.Kind));
  ColorButton = new QPushButton(QStringLiteral("رنگ"), this);
  paintButton(ColorButton, color_);
  QObject::connect(ColorButton, &QPushButton::clicked, this, [this] {
    const QColor c = QColorDialog::getColor(color_, this);
    // A cancelled colour dialog returns an invalid colour; color_ then stays as it was.
    if (c.isValid()) {
      color_ = c;
      paintButton(ColorButton, c);
    }
  });
  Visible = new QCheckBox(QStringLiteral("نمايش سري"), this);
  Visible->setChecked(series.Visible);
  ColorEachPoint = new QCheckBox(QStringLiteral("رنگي کردن قطعات"), this);
  ColorEachPoint->setChecked(series.ColorEachPoint);
  MarksVisible = new QCheckBox(QStringLiteral("نمايش مارکها"), this);
  MarksVisible->setChecked(series.MarksVisible);
  ValueFormat = new QLineEdit(series.ValueFormat, this);
  MultiBar = new QComboBox(this);
  MultiBar->addItems({QStringLiteral("در کنار هم"), QStringLiteral("پشت سر هم")});
  MultiBar->setCurrentIndex(series.MultiBar == TMultiBar::Side ? 0 : 1);
  form->addRow(QStringLiteral("عنوان"), Title);
  form->addRow(QStringLiteral("نوع"), Kind);
  form->addRow(QString(), ColorButton);
  form->addRow(QString(), Visible);
  form->addRow(QString(), ColorEachPoint);
  form->addRow(QString(), MarksVisible);
  form->addRow(QStringLiteral("قالب مقادير"), ValueFormat);
  form->addRow(QStringLiteral("ستونها"), MultiBar);
  auto* box = new QVBoxLayout(this);
  box->addLayout(form);
  box->addWidget(okCancel(this));
}

TChartSeries TSeriesEditor::Result() const {
  TChartSeries s = series_;
  s.Title = Title->text();
  s.Kind = TSeriesKind(Kind->currentIndex());
  s.Color = color_;
  s.Visible = Visible->isChecked();
  s.ColorEachPoint = ColorEachPoint->isChecked();
  s.MarksVisible = MarksVisible->isChecked();
  s.ValueFormat = ValueFormat->text().trimmed();
  s.MultiBar = MultiBar->currentIndex() == 0 ? TMultiBar::Side : TMultiBar::Behind;
  return s;
}

void TSeriesEditor::accept() {
  // Tests the same trimmed text that Result stores. An empty format is refused too, having no
  // placeholder, although FormatChartValue has a fallback for it. The dialog stays open with the
  // entries intact.
  if (!IsValidChartValueFormat(ValueFormat->text().trimmed())) {
    QMessageBox::warning(this, windowTitle(), QStringLiteral("قالب مقادير نادرست است."));
    return;
  }
  QDialog::accept();
}

// ---- chart

TChartEditor::TChartEditor(const TChartData& data, QWidget* parent) : QDialog(parent), data_(data) {
  setWindowTitle(QStringLiteral("تنظيمات دلخواه نمودار"));
  setLayoutDirection(Qt::RightToLeft);
  auto* tabs = new QTabWidget(this);

  auto* texts = new QWidget;
  auto* tf = new QFormLayout(texts);
  TextPart = new QComboBox(texts);
  for (const char* t : kTextParts)
    TextPart->addItem(QString::fromUtf8(t));
  TextLines = new QPlainTextEdit(texts);
  TextVisible = new QCheckBox(QStringLiteral("نمايش"), texts);
  tf->addRow(QStringLiteral("متن"), TextPart);
  tf->addRow(QString(), TextLines);
  tf->addRow(QString(), TextVisible);
  tabs->addTab(texts, QStringLiteral("عناوين"));
  showText();
  // Connected after the combo is filled, because adding the first row already changes the current
  // index, at a point when the text boxes do not exist yet. On a switch storeText must run first:
  // showText moves shownPart_ and overwrites the boxes, which would lose the edits to the part
  // being left.
  QObject::connect(TextPart, &QComboBox::currentIndexChanged, this, [this](int) {
    storeText();
    showText();
  });

  auto* legend = new QWidget;
  auto* lf = new QFormLayout(legend);
  LegendVisible = new QCheckBox(QStringLiteral("نمايش فهرست"), legend);
  LegendVisible->setChecked(data.Legend.Visible);
  LegendPos = new QComboBox(legend);
  for (const char* p : kLegendPos)
    LegendPos->addItem(QString::fromUtf8(p));
  LegendPos->setCurrentIndex(int(data.Legend.Pos));
  lf->addRow(QString(), LegendVisible);
  lf->addRow(QStringLiteral("مكان"), LegendPos);
  tabs->addTab(legend, QStringLiteral("فهرست"));

  auto* view = new QWidget;
  auto* vf = new QFormLayout(view);
  View3D = new QCheckBox(QStringLiteral("نمايش 3 بعدي"), view);
  View3D->setChecked(data.View3D.Enabled);
  Depth = new QSpinBox(view);
  // The range goes before the value: a QSpinBox starts with a maximum of 99 and would cut a depth
  // of 100 to 99. A stored value outside the range is clamped, and Result then returns the clamped
  // one.
  Depth->setRange(0, 100);
  Depth->setValue(data.View3D.DepthPercent);
  Monochrome = new QCheckBox(QStringLiteral("نمايش سياه و سفيد"), view);
  Monochrome->setChecked(data.Monochrome);
  ValuesPerPage = new QSpinBox(view);
  ValuesPerPage->setRange(0, 100000);
  ValuesPerPage->setValue(data.ValuesPerPage);
  LeftAxis = new QCheckBox(QStringLiteral("محور عمودي"), view);
  LeftAxis->setChecked(data.LeftAxisVisible);
  BottomAxis = new QCheckBox(QStringLiteral("محور افقي"), view);
  BottomAxis->setChecked(data.BottomAxisVisible);
  vf->addRow(QString(), View3D);
  vf->addRow(QStringLiteral("عمق 3 بعدي"), Depth);
  vf->addRow(QString(), Monochrome);
  vf->addRow(QStringLiteral("تعداد مقادير در هر صفحه"), ValuesPerPage);
  vf->addRow(QString(), LeftAxis);
  vf->addRow(QString(), BottomAxis);
  tabs->addTab(view, QStringLiteral("نما"));

  auto* box = new QVBoxLayout(this);
  box->addWidget(tabs);
  box->addWidget(okCancel(this));
}

// Writes the boxes into the part named by shownPart_, not the combo's row, which has already moved
// on when a switch calls this.
void TChartEditor::storeText() {
  TChartText& t = data_.Texts[shownPart_];
  t.Lines = TextLines->toPlainText().split(QLatin1Char('\n'));
  // Splitting an empty text gives one empty string; clearing the list keeps an empty text at zero
  // lines.
  if (t.Lines == QStringList{QString()})
    t.Lines.clear();
  t.Visible = TextVisible->isChecked();
}

void TChartEditor::showText() {
  // Without a current row the index is -1, which max turns into 0, the main title.
  shownPart_ = std::max(0, TextPart->currentIndex());
  const TChartText& t = data_.Texts[shownPart_];
  TextLines->setPlainText(t.Lines.join(QLatin1Char('\n')));
  TextVisible->setChecked(t.Visible);
}

TChartData TChartEditor::Result() const {
  // A part is otherwise stored only when the combo switches, so the one on view has to be stored
  // here or its last edits would be missing. Repeated calls write the same values again.
  auto* self = const_cast<TChartEditor*>(this);
  self->storeText();
  TChartData d = data_;
  d.Legend.Visible = LegendVisible->isChecked();
  d.Legend.Pos = TLegendPos(LegendPos->currentIndex());
  d.View3D.Enabled = View3D->isChecked();
  d.View3D.DepthPercent = Depth->value();
  d.Monochrome = Monochrome->isChecked();
  d.ValuesPerPage = ValuesPerPage->value();
  d.LeftAxisVisible = LeftAxis->isChecked();
  d.BottomAxisVisible = BottomAxis->isChecked();
  return d;
}

// ---- new series

TAddSeriesDlg::TAddSeriesDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("افزودن يک سري داده جديد"));
  setLayoutDirection(Qt::RightToLeft);
  Kinds = new QListWidget(this);
  for (int k = 0; k < GallerySeriesKindCount; ++k)
    Kinds->addItem(SeriesKindCaption(TSeriesKind(k)));
  Kinds->setCurrentRow(int(TSeriesKind::Bar));
  QObject::connect(Kinds, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  auto* box = new QVBoxLayout(this);
  box->addWidget(Kinds);
  box->addWidget(okCancel(this));
}

// Without a current row this gives Line, the enum's value 0.
TSeriesKind TAddSeriesDlg::Kind() const { return TSeriesKind(std::max(0, Kinds->currentRow())); }

bool EditSeries(QWidget* parent, TChartSeries& series) {
  TSeriesEditor e(series, parent);
  if (e.exec() != QDialog::Accepted)
    return false;
  // Reading after exec works because closing only hides the dialog; its controls live until e goes
  // out of scope.
  series = e.Result();
  return true;
}

bool EditChart(QWidget* parent, TChartData& data) {
  TChartEditor e(data, parent);
  if (e.exec() != QDialog::Accepted)
    return false;
  data = e.Result();
  return true;
}

bool AskSeriesKind(QWidget* parent, TSeriesKind& kind) {
  TAddSeriesDlg d(parent);
  if (d.exec() != QDialog::Accepted)
    return false;
  kind = d.Kind();
  return true;
}
