#include "ui/framework/ChartSettingsDlgs.h"

#include "platform/chart/Chart.h"
#include "platform/ui/ColorBox.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ChartDlgKit_p.h"

#include <QFontDialog>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>

VIVUR_DEFINE_CLASS(TChartTextDlgBase, TForm, nullptr, [](TClassBuilder<TChartTextDlgBase>&) {})
VIVUR_DEFINE_CLASS(TTitlesDlg, TChartTextDlgBase, nullptr, [](TClassBuilder<TTitlesDlg>&) {})
VIVUR_DEFINE_CLASS(TLegendDlg, TChartTextDlgBase, nullptr, [](TClassBuilder<TLegendDlg>&) {})
VIVUR_DEFINE_CLASS(TThreeDDlg, TForm, nullptr, [](TClassBuilder<TThreeDDlg>&) {})

namespace {

constexpr int kWidth = 360;

TColor toTColor(const QColor& c) { return TColor(c.red() | (c.green() << 8) | (c.blue() << 16)); }

using chartdlg::Place;

TLabel* label(TForm* form, const QString& text, int top) { return chartdlg::Caption(form, text, 8, top, kWidth - 16); }

void addItems(TComboBox* box, std::initializer_list<const char*> items) {
  for (const char* i : items)
    box->Items()->Add(QString::fromUtf8(i));
}

}  // namespace

// ---- shared part

TChartTextDlgBase::TChartTextDlgBase(TComponent* owner, TChart* chart) : TForm(owner), chart_(chart) {}

bool TChartTextDlgBase::AskFont(TChartFont& font) {
  QFont q(font.Family, font.PointSize);
  q.setBold(font.Bold);
  q.setItalic(font.Italic);
  bool ok = false;
  q = QFontDialog::getFont(&ok, q, Widget());
  if (!ok)
    return false;
  font.Family = q.family();
  font.PointSize = std::max(1, q.pointSize());
  font.Bold = q.bold();
  font.Italic = q.italic();
  return true;
}

void TChartTextDlgBase::ControlChanged() {
  if (loading_)
    return;
  StoreControls();
  chart_->Changed();
  loading_ = true;
  LoadControls();
  loading_ = false;
}

void TChartTextDlgBase::ShowSample(const TChartFont& font, const QColor& back, bool transparent) {
  pnl_Sample->Font()->SetName(font.Family);
  pnl_Sample->Font()->SetSize(font.PointSize);
  pnl_Sample->Font()->SetColor(toTColor(font.Color));
  pnl_Sample->SetColor(transparent ? clBtnFace : toTColor(back));
}

void TChartTextDlgBase::EnableFrameControls(bool enable) {
  cb_DefaultPos->SetEnabled(enable);
  cb_Pos->SetEnabled(enable && cb_DefaultPos->Checked());
  cb_Transparent->SetEnabled(enable);
  clb_Color->SetEnabled(enable && !cb_Transparent->Checked());
}

// Lays out the shared controls from `top_` down and wires them.
static void buildShared(TChartTextDlgBase* d, int& top, std::initializer_list<const char*> positions) {
  d->cb_NonVisible = Place<TCheckBox>(d, 8, top, kWidth - 16, 20);
  d->cb_NonVisible->SetCaption(QStringLiteral("اصلا نمايش داده نشود"));
  top += 26;
  d->cb_DefaultPos = Place<TCheckBox>(d, 140, top, kWidth - 148, 20);
  d->cb_DefaultPos->SetCaption(QStringLiteral("نمايش در مكان(هاي) پيش فرض"));
  d->cb_Pos = Place<TComboBox>(d, 8, top, 120, 22);
  d->cb_Pos->SetStyle(csDropDownList);
  addItems(d->cb_Pos, positions);
  top += 28;
  d->cb_Transparent = Place<TCheckBox>(d, 8, top, kWidth - 16, 20);
  d->cb_Transparent->SetCaption(QStringLiteral("نمايش به صورت شيشه اي (ترنسپرنت)"));
  top += 26;
  d->clb_Color = Place<TColorBox>(d, 8, top, 160, 22);
  d->btn_Font = Place<TButton>(d, kWidth - 128, top, 120, 24);
  d->btn_Font->SetCaption(QStringLiteral("انتخاب قلم"));
  top += 30;
  d->pnl_Sample = Place<TPanel>(d, 8, top, kWidth - 16, 40);
  d->pnl_Sample->SetCaption(QStringLiteral("نمونه رنگ و قلم"));
  top += 48;
}

static void finishShared(TChartTextDlgBase* d, int top, const std::function<void()>& changed,
                         const std::function<void()>& font) {
  d->btn_Close = Place<TButton>(d, 8, top, 90, 26);
  d->btn_Close->SetCaption(QStringLiteral("خروج"));
  d->btn_Close->SetModalResult(mrOk);
  d->SetClientWidth(kWidth);
  d->SetClientHeight(top + 36);
  d->SetBiDiMode(bdRightToLeft);
  d->SetBorderStyle(bsDialog);
  d->SetPosition(poOwnerFormCenter);
  for (TCheckBox* c : {d->cb_NonVisible, d->cb_DefaultPos, d->cb_Transparent})
    c->OnClick = [changed](TObject*) { changed(); };
  d->cb_Pos->OnChange = [changed](TObject*) { changed(); };
  d->clb_Color->OnChange = [changed](TObject*) { changed(); };
  d->btn_Font->OnClick = [font](TObject*) { font(); };
}

// ---- texts

TTitlesDlg::TTitlesDlg(TComponent* owner, TChart* chart, TChartTextPart part)
    : TChartTextDlgBase(owner, chart), startPart_(part) {}

void TTitlesDlg::AfterConstruction() {
  TChartTextDlgBase::AfterConstruction();
  const TChartTextPart part = startPart_;
  SetCaption(QStringLiteral("تنظيم متنهاي نمودار"));
  int top = 8;
  cb_SelectTitle = Place<TComboBox>(this, 8, top, kWidth - 16, 22);
  cb_SelectTitle->SetStyle(csDropDownList);
  addItems(cb_SelectTitle,
           {"عنوان اصلي", "عنوان فرعي", "پانويس اصلي", "پانويس فرعي", "عنوان محور عمودي", "عنوان محور افقي"});
  cb_SelectTitle->SetItemIndex(int(part));
  top += 30;
  buildShared(this, top, {"راست", "وسط", "چپ"});
  mm_Editor = Place<TMemo>(this, 8, top, kWidth - 16, 70);
  top += 78;
  finishShared(this, top, [this] { ControlChanged(); },
               [this] {
                 TChartFont f = chart_->Data().Texts[Part()].Font;
                 if (AskFont(f)) {
                   chart_->Edit().Texts[Part()].Font = f;
                   chart_->Changed();
                   ShowSample(f, chart_->Data().Texts[Part()].Color, chart_->Data().Texts[Part()].Transparent);
                 }
               });
  mm_Editor->OnChange = [this](TObject*) { ControlChanged(); };
  cb_SelectTitle->OnChange = [this](TObject*) {
    loading_ = true;
    LoadControls();
    loading_ = false;
  };
  loading_ = true;
  LoadControls();
  loading_ = false;
}

TChartTextPart TTitlesDlg::Part() const { return TChartTextPart(std::max(0, cb_SelectTitle->ItemIndex())); }

void TTitlesDlg::LoadControls() {
  const TChartText& t = chart_->Data().Texts[Part()];
  cb_NonVisible->SetChecked(!t.Visible);
  cb_DefaultPos->SetChecked(!t.CustomPos);
  cb_Pos->SetItemIndex(int(t.Align));
  cb_Transparent->SetChecked(t.Transparent);
  clb_Color->SetSelected(toTColor(t.Color));
  const QString text = t.Lines.join(QLatin1Char('\n'));
  if (mm_Editor->Lines()->Text().trimmed().replace(QLatin1String("\r\n"), QLatin1String("\n")) != text)
    mm_Editor->Lines()->SetText(text);
  EnableFrameControls(IsFrameText(Part()));
  ShowSample(t.Font, t.Color, t.Transparent);
}

void TTitlesDlg::StoreControls() {
  TChartText& t = chart_->Edit().Texts[Part()];
  t.Visible = !cb_NonVisible->Checked();
  QStringList lines = mm_Editor->Lines()->Text().split(QRegularExpression(QStringLiteral("\r?\n")));
  while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
    lines.removeLast();
  t.Lines = lines;
  if (!IsFrameText(Part()))
    return;
  // The default position forgets the user's own.
  if (cb_DefaultPos->Checked())
    t.CustomPos = false;
  t.Align = TTextAlign(std::max(0, cb_Pos->ItemIndex()));
  t.Transparent = cb_Transparent->Checked();
  t.Color = ColorToQColor(clb_Color->Selected());
}

// ---- legend

TLegendDlg::TLegendDlg(TComponent* owner, TChart* chart) : TChartTextDlgBase(owner, chart) {}

void TLegendDlg::AfterConstruction() {
  TChartTextDlgBase::AfterConstruction();
  SetCaption(QStringLiteral("تنظيمات مربوط به فهرست مقادير"));
  int top = 8;
  buildShared(this, top, {"راست", "چپ", "بالا", "پايين"});
  cb_OutOfChartRect = Place<TCheckBox>(this, 8, top, kWidth - 16, 20);
  cb_OutOfChartRect->SetCaption(QStringLiteral("نمايش در خارج از محدوده نمودار"));
  top += 28;
  finishShared(this, top, [this] { ControlChanged(); },
               [this] {
                 TChartFont f = chart_->Data().Legend.Font;
                 if (AskFont(f)) {
                   chart_->Edit().Legend.Font = f;
                   chart_->Changed();
                   ShowSample(f, chart_->Data().Legend.Color, chart_->Data().Legend.Transparent);
                 }
               });
  cb_OutOfChartRect->OnClick = [this](TObject*) { ControlChanged(); };
  loading_ = true;
  LoadControls();
  loading_ = false;
}

void TLegendDlg::LoadControls() {
  const TChartLegend& l = chart_->Data().Legend;
  cb_NonVisible->SetChecked(!l.Visible);
  cb_DefaultPos->SetChecked(!l.CustomPos);
  cb_Pos->SetItemIndex(int(l.Pos));
  cb_Transparent->SetChecked(l.Transparent);
  clb_Color->SetSelected(toTColor(l.Color));
  cb_OutOfChartRect->SetChecked(l.ResizeChart);
  EnableFrameControls(true);
  ShowSample(l.Font, l.Color, l.Transparent);
}

void TLegendDlg::StoreControls() {
  TChartLegend& l = chart_->Edit().Legend;
  l.Visible = !cb_NonVisible->Checked();
  if (cb_DefaultPos->Checked())
    l.CustomPos = false;
  l.Pos = TLegendPos(std::max(0, cb_Pos->ItemIndex()));
  l.Transparent = cb_Transparent->Checked();
  l.Color = ColorToQColor(clb_Color->Selected());
  l.ResizeChart = cb_OutOfChartRect->Checked();
}

// ---- 3-D

TThreeDDlg::TThreeDDlg(TComponent* owner, TChart* chart) : TForm(owner), chart_(chart) {}

void TThreeDDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetCaption(QStringLiteral("تنظيمات 3 بعدي"));
  SetBiDiMode(bdRightToLeft);
  SetBorderStyle(bsDialog);
  SetPosition(poOwnerFormCenter);
  QWidget* host = ClientWidget();
  int top = 8;
  auto pair = [&](const char* caption, int hi, QSlider*& slider, QSpinBox*& spin) {
    label(this, QString::fromUtf8(caption), top);
    top += 22;
    slider = new QSlider(Qt::Horizontal, host);
    slider->setRange(0, hi);
    slider->setGeometry(80, top, kWidth - 88, 22);
    slider->show();
    spin = new QSpinBox(host);
    spin->setRange(0, hi);
    spin->setGeometry(8, top, 64, 22);
    spin->show();
    QObject::connect(slider, &QSlider::valueChanged, spin, &QSpinBox::setValue);
    QObject::connect(spin, &QSpinBox::valueChanged, slider, &QSlider::setValue);
    QObject::connect(spin, &QSpinBox::valueChanged, [this](int) { store(); });
    top += 30;
  };
  auto spin = [&](const char* caption, int hi, int step) {
    label(this, QString::fromUtf8(caption), top);
    auto* s = new QSpinBox(host);
    s->setRange(0, hi);
    s->setSingleStep(step);
    s->setGeometry(8, top, 64, 22);
    s->show();
    QObject::connect(s, &QSpinBox::valueChanged, [this](int) { store(); });
    top += 30;
    return s;
  };
  pair("بزرگ نمايي", 700, tb_Zoom, se_Zoom);
  pair("چرخش حول محور عمودي", 90, tb_Rotation, se_Rotation);
  pair("چرخش حول محور افقي", 90, tb_Elevation, se_Elevation);
  pair("پرسپکتيو", 100, tb_Perspective, se_Perspective);
  chb_Ortogonal = Place<TCheckBox>(this, 8, top, kWidth - 16, 20);
  chb_Ortogonal->SetCaption(QStringLiteral("نمايش بصورت متعامد"));
  chb_Ortogonal->OnClick = [this](TObject*) { store(); };
  top += 28;
  se_OrthDegree = spin("درجه نمايش: ", 180, 5);
  se_Depth = spin("عمق 3 بعدي: ", 100, 1);
  se_TextZoom = spin("درصد بزرگ نمايي متن: ", 700, 10);
  auto* close = Place<TButton>(this, 8, top, 90, 26);
  close->SetCaption(QStringLiteral("خروج"));
  close->SetModalResult(mrOk);
  SetClientWidth(kWidth);
  SetClientHeight(top + 36);

  const TChartView3D& v = chart_->Data().View3D;
  loading_ = true;
  se_Zoom->setValue(v.Zoom);
  se_Rotation->setValue(360 - v.Rotation);
  se_Elevation->setValue(360 - v.Elevation);
  se_Perspective->setValue(v.Perspective);
  chb_Ortogonal->SetChecked(v.Orthogonal);
  se_OrthDegree->setValue(v.OrthoAngle);
  se_Depth->setValue(v.DepthPercent);
  se_TextZoom->setValue(v.TextZoom);
  loading_ = false;
  enableAngles();
}

void TThreeDDlg::enableAngles() {
  const bool free = !chb_Ortogonal->Checked();
  for (QWidget* w : std::initializer_list<QWidget*>{tb_Rotation, se_Rotation, tb_Elevation, se_Elevation,
                                                    tb_Perspective, se_Perspective})
    w->setEnabled(free);
  se_OrthDegree->setEnabled(!free);
}

void TThreeDDlg::store() {
  if (loading_)
    return;
  TChartView3D& v = chart_->Edit().View3D;
  v.Zoom = se_Zoom->value();
  v.Rotation = 360 - se_Rotation->value();
  v.Elevation = 360 - se_Elevation->value();
  v.Perspective = se_Perspective->value();
  v.Orthogonal = chb_Ortogonal->Checked();
  v.OrthoAngle = se_OrthDegree->value();
  v.DepthPercent = se_Depth->value();
  if (v.TextZoom != se_TextZoom->value())
    v.ZoomText = true;
  v.TextZoom = se_TextZoom->value();
  enableAngles();
  chart_->Changed();
}

// ---- running them

namespace {
template <class D, class... A>
void runModal(TComponent* owner, A... args) {
  D* d = Create<D>(owner, args...);
  struct Guard {
    D* d;
    ~Guard() { d->Free(); }
  } guard{d};
  d->ShowModal();
}
}  // namespace

void ExecuteTitlesDlg(TComponent* owner, TChart* chart, TChartTextPart part) { runModal<TTitlesDlg>(owner, chart, part); }
void ExecuteLegendDlg(TComponent* owner, TChart* chart) { runModal<TLegendDlg>(owner, chart); }
void ExecuteThreeDDlg(TComponent* owner, TChart* chart) { runModal<TThreeDDlg>(owner, chart); }
