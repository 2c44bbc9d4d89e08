#include "ui/framework/ChartSettingsDlgs.h"

#include "platform/chart/Chart.h"
#include "platform/ui/ColorBox.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ChartDlgKit_p.h"
#include "ui/framework/FrameworkForms.h"

#include <QFontDialog>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>

VIVUR_DEFINE_CLASS(TChartTextDlgBase, TForm, nullptr, [](TClassBuilder<TChartTextDlgBase>& b) {
  b.MemberField("cb_NonVisible", &TChartTextDlgBase::cb_NonVisible);
  b.MemberField("cb_DefaultPos", &TChartTextDlgBase::cb_DefaultPos);
  b.MemberField("cb_Pos", &TChartTextDlgBase::cb_Pos);
  b.MemberField("cb_Transparent", &TChartTextDlgBase::cb_Transparent);
  b.MemberField("clb_Color", &TChartTextDlgBase::clb_Color);
  b.MemberField("btn_Font", &TChartTextDlgBase::btn_Font);
  b.MemberField("pnl_Sample", &TChartTextDlgBase::pnl_Sample);
  b.MemberField("btn_Close", &TChartTextDlgBase::btn_Close);
  b.Method("ControlClick", &TChartTextDlgBase::ControlClick);
  b.Method("btn_FontClick", &TChartTextDlgBase::btn_FontClick);
})
VIVUR_DEFINE_CLASS(TTitlesDlg, TChartTextDlgBase, nullptr, [](TClassBuilder<TTitlesDlg>& b) {
  b.MemberField("cb_SelectTitle", &TTitlesDlg::cb_SelectTitle);
  b.MemberField("mm_Editor", &TTitlesDlg::mm_Editor);
  b.Method("cb_SelectTitleChange", &TTitlesDlg::cb_SelectTitleChange);
})
VIVUR_DEFINE_CLASS(TLegendDlg, TChartTextDlgBase, nullptr, [](TClassBuilder<TLegendDlg>& b) {
  b.MemberField("cb_OutOfChartRect", &TLegendDlg::cb_OutOfChartRect);
})
VIVUR_DEFINE_CLASS(TThreeDDlg, TForm, nullptr, [](TClassBuilder<TThreeDDlg>&) {})

namespace {

constexpr int kWidth = 360;

TColor toTColor(const QColor& c) { return TColor(c.red() | (c.green() << 8) | (c.blue() << 16)); }

using chartdlg::Place;

TLabel* label(TForm* form, const QString& text, int top) { return chartdlg::Caption(form, text, 8, top, kWidth - 16); }

}  // namespace

// ---- shared part

TChartTextDlgBase::TChartTextDlgBase(TComponent* owner, TChart* chart) : TForm(owner), chart_(chart) {}

QStringList TChartTextDlgBase::DfmResources() const { return {FrameworkFormText("TChartTextDlgBase")}; }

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

void TChartTextDlgBase::Reload() {
  loading_ = true;
  LoadControls();
  loading_ = false;
}

void TChartTextDlgBase::ControlClick(TObject*) {
  if (loading_)
    return;
  StoreControls();
  chart_->Changed();
  Reload();
}

void TChartTextDlgBase::btn_FontClick(TObject*) {
  TChartFont f = EditedFont();
  if (!AskFont(f))
    return;
  EditedFont() = f;
  chart_->Changed();
  Reload();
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

// ---- texts

TTitlesDlg::TTitlesDlg(TComponent* owner, TChart* chart, TChartTextPart part)
    : TChartTextDlgBase(owner, chart), startPart_(part) {}

QStringList TTitlesDlg::DfmResources() const {
  return TChartTextDlgBase::DfmResources() << FrameworkFormText("TTitlesDlg");
}

void TTitlesDlg::AfterConstruction() {
  TChartTextDlgBase::AfterConstruction();
  cb_SelectTitle->SetItemIndex(int(startPart_));
  Reload();
}

TChartTextPart TTitlesDlg::Part() const { return TChartTextPart(std::max(0, cb_SelectTitle->ItemIndex())); }

void TTitlesDlg::cb_SelectTitleChange(TObject*) { Reload(); }

TChartFont& TTitlesDlg::EditedFont() { return chart_->Edit().Texts[Part()].Font; }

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

QStringList TLegendDlg::DfmResources() const {
  return TChartTextDlgBase::DfmResources() << FrameworkFormText("TLegendDlg");
}

void TLegendDlg::AfterConstruction() {
  TChartTextDlgBase::AfterConstruction();
  Reload();
}

TChartFont& TLegendDlg::EditedFont() { return chart_->Edit().Legend.Font; }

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
