/*
 * Edits a chart's texts, legend and 3-D view through modal forms that write straight into the
 * chart's own data. In the text and legend forms a control event runs StoreControls, tells the
 * chart it changed and reloads the controls, so the enabled states and the sample follow the new
 * data. The 3-D form stores in one routine and keeps its track bars and spin edits equal. Both
 * kinds block storing with a loading flag while controls are filled from the chart. The first
 * filling happens in AfterConstruction, before runModal shows the form.
 */
#include "ui/framework/ChartSettingsDlgs.h"

#include "platform/chart/Chart.h"
#include "platform/ui/ColorBox.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Spin.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/TrackBar.h"
#include "ui/framework/FrameworkForms.h"

#include <QFontDialog>
#include <QRegularExpression>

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
VIVUR_DEFINE_CLASS(TThreeDDlg, TForm, nullptr, [](TClassBuilder<TThreeDDlg>& b) {
  b.MemberField("tb_Zoom", &TThreeDDlg::tb_Zoom);
  b.MemberField("tb_Rotation", &TThreeDDlg::tb_Rotation);
  b.MemberField("tb_Elevation", &TThreeDDlg::tb_Elevation);
  b.MemberField("tb_Perspective", &TThreeDDlg::tb_Perspective);
  b.MemberField("se_Zoom", &TThreeDDlg::se_Zoom);
  b.MemberField("se_Rotation", &TThreeDDlg::se_Rotation);
  b.MemberField("se_Elevation", &TThreeDDlg::se_Elevation);
  b.MemberField("se_Perspective", &TThreeDDlg::se_Perspective);
  b.MemberField("chb_Ortogonal", &TThreeDDlg::chb_Ortogonal);
  b.MemberField("se_OrthDegree", &TThreeDDlg::se_OrthDegree);
  b.MemberField("se_Depth", &TThreeDDlg::se_Depth);
  b.MemberField("se_TextZoom", &TThreeDDlg::se_TextZoom);
  b.Method("TrackChange", &TThreeDDlg::TrackChange);
  b.Method("SpinChange", &TThreeDDlg::SpinChange);
})

namespace {

// TColor keeps red in the low byte and blue in the third, the reverse of the usual RGB order:
// (255, 128, 0) gives 255 + 128 * 256 = 33023. Alpha is dropped.
TColor toTColor(const QColor& c) { return TColor(c.red() | (c.green() << 8) | (c.blue() << 16)); }

}  // namespace

// ---- shared part

TChartTextDlgBase::TChartTextDlgBase(TComponent* owner, TChart* chart) : TForm(owner), chart_(chart) {}

QStringList TChartTextDlgBase::DfmResources() const { return {FrameworkFormText("TChartTextDlgBase")}; }

// Writes to font only after OK, so a cancel leaves it as it was. The colour is not part of the
// exchange and keeps its value.
bool TChartTextDlgBase::AskFont(TChartFont& font) {
  QFont q(font.Family, font.PointSize);
  q.setBold(font.Bold);
  q.setItalic(font.Italic);
  bool ok = false;
  q = QFontDialog::getFont(&ok, q, Widget());
  if (!ok)
    return false;
  font.Family = q.family();
  // Qt answers -1 for a font sized in pixels, so the size is held at 1 or more.
  font.PointSize = std::max(1, q.pointSize());
  font.Bold = q.bold();
  font.Italic = q.italic();
  return true;
}

// Setting a control can raise its click handler. The flag makes ControlClick ignore that;
// otherwise half-loaded controls would be stored over the part being read.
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
  // Reading back refreshes what depends on the stored values: ticking cb_Transparent, for example,
  // greys the colour box and changes the sample.
  Reload();
}

// Works on a copy of the font, so the chart is written and told of a change only after OK.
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
  // With a transparent background the sample shows the button face, not the stored colour.
  pnl_Sample->SetColor(transparent ? clBtnFace : toTColor(back));
}

// Reads cb_DefaultPos and cb_Transparent, so LoadControls must set both before calling it. The
// alignment list is open only with the default position, the colour only without transparency.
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

// The list entry has to be chosen before Reload, because Part() takes the edited text from it. The
// entries must therefore stand in the order of TChartTextPart.
void TTitlesDlg::AfterConstruction() {
  TChartTextDlgBase::AfterConstruction();
  cb_SelectTitle->SetItemIndex(int(startPart_));
  Reload();
}

// With nothing selected the index is -1, which is raised to 0, the first part.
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
  // Reload also runs after each store, so the memo is rewritten only if its text really differs,
  // not under the user's caret. Line ends are unified and outer blanks trimmed first: "Sales\r\n"
  // equals the stored "Sales" and stays.
  if (mm_Editor->Lines()->Text().trimmed().replace(QLatin1String("\r\n"), QLatin1String("\n")) != text)
    mm_Editor->Lines()->SetText(text);
  EnableFrameControls(IsFrameText(Part()));
  ShowSample(t.Font, t.Color, t.Transparent);
}

void TTitlesDlg::StoreControls() {
  TChartText& t = chart_->Edit().Texts[Part()];
  t.Visible = !cb_NonVisible->Checked();
  // Accepts both line endings and drops blank lines at the end: "Sales\r\n\r\n" splits into three
  // entries and is stored as one. An empty memo gives an empty list.
  QStringList lines = mm_Editor->Lines()->Text().split(QRegularExpression(QStringLiteral("\r?\n")));
  while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
    lines.removeLast();
  t.Lines = lines;
  // For other texts the frame controls are disabled, so what they show is not stored and the text
  // keeps its position, transparency and colour.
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

// Refers into the chart's data, so btn_FontClick's assignment changes the legend itself.
TChartFont& TLegendDlg::EditedFont() { return chart_->Edit().Legend.Font; }

void TLegendDlg::LoadControls() {
  const TChartLegend& l = chart_->Data().Legend;
  cb_NonVisible->SetChecked(!l.Visible);
  cb_DefaultPos->SetChecked(!l.CustomPos);
  cb_Pos->SetItemIndex(int(l.Pos));
  cb_Transparent->SetChecked(l.Transparent);
  clb_Color->SetSelected(toTColor(l.Color));
  cb_OutOfChartRect->SetChecked(l.ResizeChart);
  // Unlike the texts, the legend has these settings in every case.
  EnableFrameControls(true);
  ShowSample(l.Font, l.Color, l.Transparent);
}

void TLegendDlg::StoreControls() {
  TChartLegend& l = chart_->Edit().Legend;
  l.Visible = !cb_NonVisible->Checked();
  // Ticking the box can only clear an own position; unticking sets none. If the legend has no own
  // position, the reload after the store ticks the box again.
  if (cb_DefaultPos->Checked())
    l.CustomPos = false;
  l.Pos = TLegendPos(std::max(0, cb_Pos->ItemIndex()));
  l.Transparent = cb_Transparent->Checked();
  l.Color = ColorToQColor(clb_Color->Selected());
  l.ResizeChart = cb_OutOfChartRect->Checked();
}

// ---- 3-D

TThreeDDlg::TThreeDDlg(TComponent* owner, TChart* chart) : TForm(owner), chart_(chart) {}

QStringList TThreeDDlg::DfmResources() const { return {FrameworkFormText("TThreeDDlg")}; }

// Fills the spin edits first, since the track bars take their positions from them. enableAngles is
// called separately because store(), which normally calls it, returns early while loading.
void TThreeDDlg::AfterConstruction() {
  TForm::AfterConstruction();
  const TChartView3D& v = chart_->Data().View3D;
  loading_ = true;
  se_Zoom->SetValue(v.Zoom);
  // Both angles are shown mirrored and store() turns them back: a rotation of 345 appears as 15
  // and is stored as 360 - 15 = 345.
  se_Rotation->SetValue(360 - v.Rotation);
  se_Elevation->SetValue(360 - v.Elevation);
  se_Perspective->SetValue(v.Perspective);
  chb_Ortogonal->SetChecked(v.Orthogonal);
  se_OrthDegree->SetValue(v.OrthoAngle);
  se_Depth->SetValue(v.DepthPercent);
  se_TextZoom->SetValue(v.TextZoom);
  for (auto [track, spin] : pairs())
    track->SetPosition(spin->Value());
  loading_ = false;
  enableAngles();
}

// Built anew on each call from the current member pointers. The remaining spin edits have no track
// bar and are left out.
std::vector<std::pair<TTrackBar*, TSpinEdit*>> TThreeDDlg::pairs() const {
  return {{tb_Zoom, se_Zoom}, {tb_Rotation, se_Rotation}, {tb_Elevation, se_Elevation},
          {tb_Perspective, se_Perspective}};
}

// Passes the position on to the spin edit only; the chart is written from SpinChange. The
// comparison ends the echo: once both show 40, neither sets the other again.
void TThreeDDlg::TrackChange(TObject* Sender) {
  for (auto [track, spin] : pairs())
    if (Sender == track && spin->Value() != track->Position())
      spin->SetValue(track->Position());
}

// A sender without a track bar, such as se_Depth, matches no pair and goes straight to store().
void TThreeDDlg::SpinChange(TObject* Sender) {
  for (auto [track, spin] : pairs())
    if (Sender == spin && track->Position() != spin->Value())
      track->SetPosition(spin->Value());
  store();
}

// The orthogonal view uses its own angle, so either that field is enabled or the rotation,
// elevation and perspective controls are, never both.
void TThreeDDlg::enableAngles() {
  const bool free = !chb_Ortogonal->Checked();
  for (TWinControl* c : std::initializer_list<TWinControl*>{tb_Rotation, se_Rotation, tb_Elevation, se_Elevation,
                                                            tb_Perspective, se_Perspective})
    c->SetEnabled(free);
  se_OrthDegree->SetEnabled(!free);
}

void TThreeDDlg::store() {
  // While loading, the other controls may not be filled yet, and storing would overwrite chart
  // values still to be read.
  if (loading_)
    return;
  TChartView3D& v = chart_->Edit().View3D;
  v.Zoom = se_Zoom->Value();
  v.Rotation = 360 - se_Rotation->Value();
  v.Elevation = 360 - se_Elevation->Value();
  v.Perspective = se_Perspective->Value();
  v.Orthogonal = chb_Ortogonal->Checked();
  v.OrthoAngle = se_OrthDegree->Value();
  v.DepthPercent = se_Depth->Value();
  // Zooming the text turns text zooming on.
  if (v.TextZoom != se_TextZoom->Value())
    v.ZoomText = true;
  // Assigned after the comparison above, which needs the old value to notice a change. An equal
  // value leaves ZoomText as it is, and nothing here turns it off.
  v.TextZoom = se_TextZoom->Value();
  enableAngles();
  chart_->Changed();
}

// ---- running them

namespace {
template <class D, class... A>
void runModal(TComponent* owner, A... args) {
  D* d = Create<D>(owner, args...);
  // Frees the form on leaving, also when ShowModal throws. The modal result is ignored because the
  // edits are already in the chart.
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
