/*
 * Shows a chart in a child frame and lets the user restyle, open, save, print and copy it. Chart
 * owns the data: toggles and series commands change it through Edit() and then call Changed(),
 * while loading a file or using the full editor replaces it with SetData. The list, gallery, page
 * navigator, data grid and buttons are views of that data and are refreshed after a change. Series
 * commands act on the selection in ChartsListBox, which SelectedSeries checks against the chart
 * before it serves as an index. DoCreate must connect the controls before these views can follow
 * the chart.
 */
#include "ui/framework/ChartFrame.h"

#include "client/ui/MessageDlg.h"
#include "platform/chart/Chart.h"
#include "platform/chart/ChartControls.h"
#include "platform/chart/ChartEditors.h"
#include "platform/chart/ChartFile.h"
#include "platform/chart/ChartPrint.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ChartSettingsDlgs.h"
#include "ui/framework/FrameworkForms.h"

#include <QFileDialog>

VIVUR_DEFINE_CLASS(TChartFrame, TChildFrame, nullptr, [](TClassBuilder<TChartFrame>& b) {
  b.MemberField("tb_Main", &TChartFrame::tb_Main);
  b.MemberField("tb_Open", &TChartFrame::tb_Open);
  b.MemberField("tb_Save", &TChartFrame::tb_Save);
  b.MemberField("tb_Print", &TChartFrame::tb_Print);
  b.MemberField("tb_Copy", &TChartFrame::tb_Copy);
  b.MemberField("tb_3d", &TChartFrame::tb_3d);
  b.MemberField("tb_ColorEach", &TChartFrame::tb_ColorEach);
  b.MemberField("tb_Marks", &TChartFrame::tb_Marks);
  b.MemberField("tb_GrayScale", &TChartFrame::tb_GrayScale);
  b.MemberField("tb_Normal", &TChartFrame::tb_Normal);
  b.MemberField("tb_Rotate", &TChartFrame::tb_Rotate);
  b.MemberField("tb_Move", &TChartFrame::tb_Move);
  b.MemberField("tb_Title", &TChartFrame::tb_Title);
  b.MemberField("tb_Ledgend", &TChartFrame::tb_Ledgend);
  b.MemberField("tb_3DOptions", &TChartFrame::tb_3DOptions);
  b.MemberField("tb_ChartEdit", &TChartFrame::tb_ChartEdit);
  b.MemberField("ChartPageNavigator1", &TChartFrame::ChartPageNavigator1);
  b.MemberField("pn_left", &TChartFrame::pn_left);
  b.MemberField("spl_Left", &TChartFrame::spl_Left);
  b.MemberField("tb_ChartList", &TChartFrame::tb_ChartList);
  b.MemberField("tb_Add", &TChartFrame::tb_Add);
  b.MemberField("tb_delete", &TChartFrame::tb_delete);
  b.MemberField("tb_up", &TChartFrame::tb_up);
  b.MemberField("tb_down", &TChartFrame::tb_down);
  b.MemberField("tb_edit", &TChartFrame::tb_edit);
  b.MemberField("tb_SeriesTitle", &TChartFrame::tb_SeriesTitle);
  b.MemberField("ChartsListBox", &TChartFrame::ChartsListBox);
  b.MemberField("sb_Gallery", &TChartFrame::sb_Gallery);
  b.MemberField("ChartGalleryPanel", &TChartFrame::ChartGalleryPanel);
  b.MemberField("pc_ChartData", &TChartFrame::pc_ChartData);
  b.MemberField("ts_Chart", &TChartFrame::ts_Chart);
  b.MemberField("ts_Data", &TChartFrame::ts_Data);
  b.MemberField("Chart", &TChartFrame::Chart);
  b.MemberField("ChartGrid1", &TChartFrame::ChartGrid1);
  b.Method("tb_OpenClick", &TChartFrame::tb_OpenClick);
  b.Method("tb_SaveClick", &TChartFrame::tb_SaveClick);
  b.Method("tb_PrintClick", &TChartFrame::tb_PrintClick);
  b.Method("tb_CopyClick", &TChartFrame::tb_CopyClick);
  b.Method("tb_3dClick", &TChartFrame::tb_3dClick);
  b.Method("tb_ColorEachClick", &TChartFrame::tb_ColorEachClick);
  b.Method("tb_MarksClick", &TChartFrame::tb_MarksClick);
  b.Method("tb_GrayScaleClick", &TChartFrame::tb_GrayScaleClick);
  b.Method("tb_PointerModeClick", &TChartFrame::tb_PointerModeClick);
  b.Method("tb_TitleClick", &TChartFrame::tb_TitleClick);
  b.Method("tb_LedgendClick", &TChartFrame::tb_LedgendClick);
  b.Method("tb_3DOptionsClick", &TChartFrame::tb_3DOptionsClick);
  b.Method("tb_ChartEditClick", &TChartFrame::tb_ChartEditClick);
  b.Method("tb_AddClick", &TChartFrame::tb_AddClick);
  b.Method("tb_deleteClick", &TChartFrame::tb_deleteClick);
  b.Method("tb_upClick", &TChartFrame::tb_upClick);
  b.Method("tb_downClick", &TChartFrame::tb_downClick);
  b.Method("tb_editClick", &TChartFrame::tb_editClick);
  b.Method("tb_SeriesTitleClick", &TChartFrame::tb_SeriesTitleClick);
  b.Method("ChartsListBoxClick", &TChartFrame::ChartsListBoxClick);
  b.Method("sb_GalleryResize", &TChartFrame::sb_GalleryResize);
})

namespace {
constexpr quint16 kF4 = 0x73;
}

QList<QColor> ChartFramePalette() {
  return {QColor(245, 27, 53),  QColor(78, 157, 209), QColor(255, 246, 28), QColor(181, 221, 55),
          QColor(91, 19, 172),  QColor(247, 144, 27), QColor(22, 192, 184), QColor(183, 0, 22),
          QColor(127, 121, 0),  QColor(0, 96, 159),   QColor(198, 22, 158), QColor(77, 196, 49),
          QColor(122, 13, 26),  QColor(20, 49, 179),  QColor(247, 95, 27),  QColor(17, 88, 0),
          QColor(153, 82, 0),   QColor(0, 255, 255),  QColor(112, 0, 112),  QColor(223, 223, 0)};
}

TChartFrame::TChartFrame(TComponent* owner, TParentForm* parentForm, TChildFrame* parentFrame, int imageIndex)
    : TChildFrame(owner, parentForm, parentFrame, imageIndex) {
  // This and the class registration run again for each frame constructed, so both have to bear
  // repetition.
  SetDefaultChartPalette(ChartFramePalette());
  RegisterChartClasses();
  CreateMode = 1;
  HandlesKeys = true;
}

QStringList TChartFrame::DfmResources() const { return TChildFrame::DfmResources() << FrameworkFormText("TChartFrame"); }

void TChartFrame::DoCreate() {
  // The inherited call comes first, because everything after it uses the controls without checking
  // that they exist.
  TChildFrame::DoCreate();
  connectControls();
  sb_GalleryResize(nullptr);
  UpdateSeriesButtons();
  ChartPageNavigator1->Refresh();
  RefreshGallery();
}

void TChartFrame::connectControls() {
  // What the form text cannot say: the chart controls' own events and links.
  ChartsListBox->OnRemovedSeries = [this](TObject*) { UpdateSeriesButtons(); };
  ChartGalleryPanel->OnSelectKind = [this](TChartGalleryPanel*, TSeriesKind k) { GalleryChosen(k); };
  Chart->OnDblClickPart = [this](TChart*, TChartPart part) { ChartDblClickPart(part); };
  Chart->OnPageChange = [this](TObject*) { ChartPageNavigator1->Refresh(); };
  // This covers the navigator and the buttons only. Code that changes the series themselves
  // refreshes the list, the data grid and the gallery on its own.
  Chart->OnChange = [this](TObject*) {
    ChartPageNavigator1->Refresh();
    UpdateSeriesButtons();
  };
  ChartsListBox->SetChart(Chart);
  ChartPageNavigator1->SetChart(Chart);
  ChartGrid1->SetChart(Chart);
}

void TChartFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // ssCtrl is a bit position, hence the shift. Only the Ctrl bit is tested, so further modifiers
  // held down do not prevent closing.
  if (key == kF4 && (shift & (1u << ssCtrl))) {
    // The key is marked as used before the frame starts to close.
    key = 0;
    btn_CloseClick(this);
  }
}

// Returns -1 both for no selection and for an index past the end of the series, such as one left
// over after the data was replaced. Callers need only test for a negative value before indexing.
int TChartFrame::SelectedSeries() const {
  const int i = ChartsListBox->SelectedIndex();
  return i >= 0 && i < int(Chart->Data().Series.size()) ? i : -1;
}

void TChartFrame::SelectSeries(int index) {
  ChartsListBox->SetSelectedIndex(index);
  // The click handler is called by hand so that the gallery and the buttons follow a selection
  // made in code.
  ChartsListBoxClick(ChartsListBox);
}

void TChartFrame::RefreshAll() {
  ChartsListBox->Refresh();
  // When no valid series is selected the first one is taken, so a freshly filled chart has its
  // series buttons ready. This has to precede RefreshGallery and UpdateSeriesButtons, which read
  // the selection.
  if (SelectedSeries() < 0 && !Chart->Data().Series.empty())
    ChartsListBox->SetSelectedIndex(0);
  ChartPageNavigator1->Refresh();
  ChartGrid1->Refresh();
  RefreshGallery();
  UpdateSeriesButtons();
}

// Derives enabled and pressed states from the chart's data and the selection, never from the
// buttons' earlier state, so it can be called at any time.
void TChartFrame::UpdateSeriesButtons() {
  const int i = SelectedSeries();
  const int n = int(Chart->Data().Series.size());
  tb_edit->SetEnabled(i >= 0);
  tb_delete->SetEnabled(i >= 0);
  tb_SeriesTitle->SetEnabled(i >= 0);
  tb_up->SetEnabled(i > 0);
  // With three series, index 2 can move up but not down, and index 0 down but not up.
  tb_down->SetEnabled(i >= 0 && i < n - 1);
  const TChartData& d = Chart->Data();
  tb_3d->SetDown(d.View3D.Enabled);
  tb_GrayScale->SetDown(d.Monochrome);
  tb_ColorEach->SetEnabled(i >= 0);
  tb_Marks->SetEnabled(i >= 0);
  // The test on i comes first so that -1 is never used as an index.
  tb_ColorEach->SetDown(i >= 0 && d.Series[size_t(i)].ColorEachPoint);
  tb_Marks->SetDown(i >= 0 && d.Series[size_t(i)].MarksVisible);
}

void TChartFrame::RefreshGallery() {
  const int i = SelectedSeries();
  // Without a selection the gallery keeps its last mark.
  if (i < 0)
    return;
  const TSeriesKind kind = Chart->Data().Series[size_t(i)].Kind;
  // Every type a chart can hold is a known one (files refuse others): the
  // gallery goes back to its sixteen, and a point type of no gallery place
  // marks none.
  if (!ChartGalleryPanel->HasKind(kind)) {
    ChartGalleryPanel->SetKinds(TChartGalleryPanel::AllKinds());
    // The panel now holds another set of kinds, so its layout is worked out again for the current
    // width.
    sb_GalleryResize(nullptr);
  }
  ChartGalleryPanel->SelectKind(kind);
}

void TChartFrame::ChartsListBoxClick(TObject*) {
  RefreshGallery();
  UpdateSeriesButtons();
}

// Gives the selected series the kind picked in the gallery. Choosing a donut turns 3D off for the
// whole chart, and a later change to another kind does not turn it back on.
void TChartFrame::GalleryChosen(TSeriesKind kind) {
  const int i = SelectedSeries();
  if (i < 0)
    return;
  TChartData& d = Chart->Edit();
  d.Series[size_t(i)].Kind = kind;
  // A donut reads only flat.
  if (kind == TSeriesKind::Donut)
    d.View3D.Enabled = false;
  Chart->Changed();
  ChartsListBox->Refresh();
  // The index is set again after the list refresh, so the same series stays selected for the two
  // calls below.
  ChartsListBox->SetSelectedIndex(i);
  RefreshGallery();
  UpdateSeriesButtons();
}

void TChartFrame::sb_GalleryResize(TObject*) {
  // Laying out the panel can resize it and lead back here, so the flag cuts off the nested call.
  // The null test covers a resize that comes before the panel exists.
  if (galleryLayingOut_ || !ChartGalleryPanel)
    return;
  galleryLayingOut_ = true;
  // A box without width yet still gives the layout at least 1 to work with.
  ChartGalleryPanel->LayoutFor(std::max(1, sb_Gallery->ClientRect().width()));
  galleryLayingOut_ = false;
}

// ---- files

QString TChartFrame::AskOpenFileName() {
  return QFileDialog::getOpenFileName(Widget(), QString(), LastFileName, QStringLiteral("TeeChart files (*.tee)"));
}

QString TChartFrame::AskSaveFileName() {
  QFileDialog dlg(Widget(), QString(), LastFileName, QStringLiteral("TeeChart files (*.tee)"));
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without an extension gets the chart file extension.
  dlg.setDefaultSuffix(QString::fromLatin1(ChartFileExtension));
  if (!LastFileName.isEmpty())
    dlg.selectFile(LastFileName);
  // Cancelling yields an empty path, which tb_SaveClick takes as nothing to do.
  return dlg.exec() == QDialog::Accepted ? dlg.selectedFiles().value(0) : QString();
}

void TChartFrame::OpenChartFile(const QString& path) {
  // Remembered before loading, so the next dialog starts from this name even if the file is
  // refused.
  LastFileName = path;
  // The destructor does the refresh, so it runs after a successful load and also when loading
  // throws; in the second case the views show the empty chart.
  struct Refresh {
    TChartFrame* f;
    ~Refresh() {
      // An empty chart gets index -1, meaning no selection.
      f->ChartsListBox->SetSelectedIndex(f->Chart->Data().Series.empty() ? -1 : 0);
      f->RefreshAll();
    }
  } refresh{this};
  // A fresh chart first, so that a refused file leaves nothing half read.
  Chart->SetData(TChartData());
  Chart->SetPointerMode(TChartPointerMode::Normal);
  Chart->SetData(LoadChartFromFile(path));
}

void TChartFrame::SaveChartFile(const QString& path) {
  SaveChartToFile(Chart->Data(), path);
  // Stored after the write, so a failed save does not change the remembered name.
  LastFileName = path;
}

void TChartFrame::tb_OpenClick(TObject*) {
  const QString path = AskOpenFileName();
  if (!path.isEmpty())
    OpenChartFile(path);
}

void TChartFrame::tb_SaveClick(TObject*) {
  const QString path = AskSaveFileName();
  if (!path.isEmpty())
    SaveChartFile(path);
}

void TChartFrame::tb_PrintClick(TObject*) {
  TChartPreviewer previewer(*Chart, Widget());
  previewer.exec();
}

void TChartFrame::tb_CopyClick(TObject*) { CopyChartToClipboard(*Chart); }

// ---- switches

void TChartFrame::tb_3dClick(TObject*) {
  // The flag in the data is flipped, not the button; UpdateSeriesButtons sets the button from the
  // data.
  Chart->Edit().View3D.Enabled = !Chart->Data().View3D.Enabled;
  Chart->Changed();
}

void TChartFrame::tb_GrayScaleClick(TObject*) {
  Chart->Edit().Monochrome = !Chart->Data().Monochrome;
  Chart->Changed();
}

void TChartFrame::tb_ColorEachClick(TObject*) {
  const int i = SelectedSeries();
  if (i < 0)
    return;
  TChartSeries& s = Chart->Edit().Series[size_t(i)];
  // Belongs to the selected series alone; the others keep their setting.
  s.ColorEachPoint = !s.ColorEachPoint;
  Chart->Changed();
}

void TChartFrame::tb_MarksClick(TObject*) {
  const int i = SelectedSeries();
  if (i < 0)
    return;
  TChartSeries& s = Chart->Edit().Series[size_t(i)];
  s.MarksVisible = !s.MarksVisible;
  Chart->Changed();
}

void TChartFrame::tb_PointerModeClick(TObject* Sender) {
  // Any sender other than the rotate and move buttons, null included, means normal mode.
  TToolButton* down = Sender == tb_Rotate ? tb_Rotate : Sender == tb_Move ? tb_Move : tb_Normal;
  // The three buttons act as one group: exactly one ends up pressed.
  for (TToolButton* b : {tb_Normal, tb_Rotate, tb_Move})
    b->SetDown(b == down);
  Chart->SetPointerMode(down == tb_Rotate ? TChartPointerMode::Rotate
                        : down == tb_Move ? TChartPointerMode::Move
                                          : TChartPointerMode::Normal);
}

// ---- dialogs

void TChartFrame::tb_TitleClick(TObject*) { ExecuteTitlesDlg(this, Chart, ctpTitle); }
void TChartFrame::tb_LedgendClick(TObject*) { ExecuteLegendDlg(this, Chart); }
void TChartFrame::tb_3DOptionsClick(TObject*) {
  ExecuteThreeDDlg(this, Chart);
  // The dialog can change the 3D setting, so the pressed state of tb_3d is read again.
  UpdateSeriesButtons();
}

void TChartFrame::tb_ChartEditClick(TObject*) {
  // The editor works on a copy, so cancelling leaves the chart as it was. An accepted copy may
  // hold other series, hence the full refresh.
  TChartData d = Chart->Data();
  if (EditChart(Widget(), d)) {
    Chart->SetData(d);
    RefreshAll();
  }
}

void TChartFrame::ChartDblClickPart(TChartPart part) {
  // Rotate or move mode is left before a dialog opens. This also happens for a double click on no
  // particular part.
  tb_PointerModeClick(tb_Normal);
  switch (part) {
    case TChartPart::Legend:
      ExecuteLegendDlg(this, Chart);
      break;
    case TChartPart::Title:
      ExecuteTitlesDlg(this, Chart, ctpTitle);
      break;
    case TChartPart::SubTitle:
      ExecuteTitlesDlg(this, Chart, ctpSubTitle);
      break;
    case TChartPart::Foot:
      ExecuteTitlesDlg(this, Chart, ctpFoot);
      break;
    case TChartPart::SubFoot:
      ExecuteTitlesDlg(this, Chart, ctpSubFoot);
      break;
    case TChartPart::None:
      break;
  }
}

// ---- series

bool TChartFrame::AskNewSeriesKind(TSeriesKind& kind) { return AskSeriesKind(Widget(), kind); }

void TChartFrame::tb_AddClick(TObject*) {
  TSeriesKind kind;
  // kind has no starting value, so an override of AskNewSeriesKind must set it whenever it returns
  // true.
  if (!AskNewSeriesKind(kind))
    return;
  TChartSeries& s = Chart->Edit().AddSeries(kind);
  s.Title = QString::fromUtf8(SUnnamedSeries);
  Chart->Changed();
  ChartsListBox->Refresh();
  // AddSeries put the new series last, so its index is the count less one. The list is refreshed
  // first so that the row exists when it is selected.
  SelectSeries(int(Chart->Data().Series.size()) - 1);
  ChartGrid1->Refresh();
}

void TChartFrame::tb_deleteClick(TObject*) {
  if (SelectedSeries() < 0)
    return;
  if (ShowMessageDlg(QString::fromUtf8(SConfirmDeleteSeries), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  ChartsListBox->DeleteSelected();
  ChartGrid1->Refresh();
  // Another series may be selected after the deletion, so the gallery mark and the buttons are
  // read again.
  RefreshGallery();
  UpdateSeriesButtons();
}

void TChartFrame::tb_upClick(TObject*) {
  // No index is checked here; UpdateSeriesButtons keeps the button disabled unless a series above
  // the first is selected.
  ChartsListBox->MoveSelected(-1);
  ChartGrid1->Refresh();
  UpdateSeriesButtons();
}

void TChartFrame::tb_downClick(TObject*) {
  // The same holds here: the button is enabled only while a series follows the selected one.
  ChartsListBox->MoveSelected(1);
  ChartGrid1->Refresh();
  UpdateSeriesButtons();
}

void TChartFrame::tb_editClick(TObject*) {
  const int i = SelectedSeries();
  if (i < 0)
    return;
  // Edited as a copy and written back to the same index only on acceptance, so a cancelled dialog
  // changes nothing.
  TChartSeries s = Chart->Data().Series[size_t(i)];
  if (!EditSeries(Widget(), s))
    return;
  Chart->Edit().Series[size_t(i)] = s;
  Chart->Changed();
  ChartsListBox->Refresh();
  RefreshGallery();
  UpdateSeriesButtons();
}

void TChartFrame::tb_SeriesTitleClick(TObject*) {
  const int i = SelectedSeries();
  if (i < 0)
    return;
  // The prompt starts from the title as displayed, and accepting it stores that text as Title even
  // when nothing was typed.
  QString title = Chart->Data().Series[size_t(i)].DisplayTitle();
  if (!InputQueryDlg(QString::fromUtf8(SSeriesTitleCaption), QString::fromUtf8(SSeriesTitlePrompt), title, 1))
    return;
  Chart->Edit().Series[size_t(i)].Title = title;
  Chart->Changed();
  ChartsListBox->Refresh();
  ChartGrid1->Refresh();
}
