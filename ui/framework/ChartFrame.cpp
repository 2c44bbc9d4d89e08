#include "ui/framework/ChartFrame.h"

#include "client/ui/MessageDlg.h"
#include "controls/ZfdContainers.h"
#include "platform/chart/Chart.h"
#include "platform/chart/ChartControls.h"
#include "platform/chart/ChartEditors.h"
#include "platform/chart/ChartFile.h"
#include "platform/chart/ChartPrint.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ChartSettingsDlgs.h"

#include <QFileDialog>

VIVUR_DEFINE_CLASS(TChartFrame, TChildFrame, nullptr, [](TClassBuilder<TChartFrame>&) {})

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
  SetDefaultChartPalette(ChartFramePalette());
  CreateMode = 1;
  HandlesKeys = true;
}

void TChartFrame::DoCreate() {
  TChildFrame::DoCreate();
  btn_Close->SetHint(QStringLiteral("خروج از اين صفحه (Ctrl+F4)"));
  build();
  sb_GalleryResize(nullptr);
  UpdateSeriesButtons();
  ChartPageNavigator1->Refresh();
  RefreshGallery();
}

TToolButton* TChartFrame::addButton(TToolBar* bar, const char* caption, const char* hint,
                                    void (TChartFrame::*handler)(TObject*), bool check) {
  auto* b = Create<TToolButton>(this);
  b->SetParent(bar);
  b->SetCaption(QString::fromUtf8(caption));
  b->SetHint(QString::fromUtf8(hint));
  b->SetShowHint(true);
  if (check)
    b->SetStyle(tbsCheck);
  b->OnClick = [this, handler](TObject* s) { (this->*handler)(s); };
  return b;
}

void TChartFrame::build() {
  tb_Main = Create<TToolBar>(this);
  tb_Main->SetParent(this);
  // Below the title bar: top-aligned controls stand in the order of their tops.
  tb_Main->SetTop(pnl_Top->Top() + pnl_Top->Height() + 1);
  tb_Main->SetAlign(alTop);
  tb_Main->SetShowCaptions(true);
  tb_Open = addButton(tb_Main, "باز", "فراخواني نمودار ذخيره شده قبلي", &TChartFrame::tb_OpenClick);
  tb_Save = addButton(tb_Main, "ذخيره", "ذخيره كردن نمودار", &TChartFrame::tb_SaveClick);
  tb_Print = addButton(tb_Main, "چاپ", "چاپ نمودار", &TChartFrame::tb_PrintClick);
  tb_Copy = addButton(tb_Main, "کپي", "کپي کردن نمودار در Clipboard", &TChartFrame::tb_CopyClick);
  tb_3d = addButton(tb_Main, "3D", "نمايش 3 بعدي نمودار", &TChartFrame::tb_3dClick, true);
  tb_ColorEach = addButton(tb_Main, "رنگي", "رنگي کردن قطعات در نمودار", &TChartFrame::tb_ColorEachClick, true);
  tb_Marks = addButton(tb_Main, "مارک", "نمايش مارکها", &TChartFrame::tb_MarksClick, true);
  tb_GrayScale = addButton(tb_Main, "سياه", "نمايش سياه و سفيد", &TChartFrame::tb_GrayScaleClick, true);
  tb_Normal = addButton(tb_Main, "عادي", "حالت عادي نشانگر", &TChartFrame::tb_PointerModeClick, true);
  tb_Rotate = addButton(tb_Main, "چرخش", "حالت چرخاندن نمودار", &TChartFrame::tb_PointerModeClick, true);
  tb_Move = addButton(tb_Main, "حرکت", "حالت حرکت نمودار", &TChartFrame::tb_PointerModeClick, true);
  for (TToolButton* b : {tb_Normal, tb_Rotate, tb_Move})
    b->SetGrouped(true);
  tb_Normal->SetDown(true);
  tb_Title = addButton(tb_Main, "عناوين", "تنظيمات مربوط به عناوين", &TChartFrame::tb_TitleClick);
  tb_Ledgend = addButton(tb_Main, "فهرست", "تنظيمات مربوط به فهرست نمودار", &TChartFrame::tb_LedgendClick);
  tb_3DOptions = addButton(tb_Main, "3 بعدي", "تنظيمات مربوط به 3 بعدي", &TChartFrame::tb_3DOptionsClick);
  tb_ChartEdit = addButton(tb_Main, "تنظيمات", "تنظيمات دلخواه نمودار", &TChartFrame::tb_ChartEditClick);

  ChartPageNavigator1 = Create<TChartPageNavigator>(this);
  ChartPageNavigator1->SetParent(this);
  ChartPageNavigator1->SetTop(tb_Main->Top() + tb_Main->Height() + 1);
  ChartPageNavigator1->SetAlign(alTop);

  pn_left = Create<TPanel>(this);
  pn_left->SetParent(this);
  pn_left->SetAlign(alRight);
  pn_left->SetWidth(180);
  pn_left->Constraints()->SetMinWidth(150);
  pn_left->Constraints()->SetMaxWidth(450);
  spl_Left = Create<TSplitter>(this);
  spl_Left->SetParent(this);
  spl_Left->SetAlign(alRight);

  tb_ChartList = Create<TToolBar>(this);
  tb_ChartList->SetParent(pn_left);
  tb_ChartList->SetAlign(alTop);
  tb_ChartList->SetShowCaptions(true);
  tb_Add = addButton(tb_ChartList, "+", "افزودن يک سري داده جديد", &TChartFrame::tb_AddClick);
  tb_delete = addButton(tb_ChartList, "-", "حذف سري داده تحت مکان نما", &TChartFrame::tb_deleteClick);
  tb_up = addButton(tb_ChartList, "▲", "انتقال سري داده به بالا", &TChartFrame::tb_upClick);
  tb_down = addButton(tb_ChartList, "▼", "انتقال سري داده به پايين", &TChartFrame::tb_downClick);
  tb_edit = addButton(tb_ChartList, "...", "تنظيمات سري داده تحت مکان نما", &TChartFrame::tb_editClick);
  tb_SeriesTitle = addButton(tb_ChartList, "نام", "اصلاح نام سري داده تحت مکان نما", &TChartFrame::tb_SeriesTitleClick);

  for (TToolBar* bar : {tb_Main, tb_ChartList})
    bar->Realign();

  ChartsListBox = Create<TChartListBox>(this);
  ChartsListBox->SetParent(pn_left);
  ChartsListBox->SetTop(tb_ChartList->Top() + tb_ChartList->Height() + 1);
  ChartsListBox->SetAlign(alTop);
  ChartsListBox->SetHeight(140);
  ChartsListBox->OnClick = [this](TObject* s) { ChartsListBoxClick(s); };
  ChartsListBox->OnRemovedSeries = [this](TObject*) { UpdateSeriesButtons(); };

  sb_Gallery = Create<TScrollBox>(this);
  sb_Gallery->SetParent(pn_left);
  sb_Gallery->SetAlign(alClient);
  sb_Gallery->OnResize = [this](TObject* s) { sb_GalleryResize(s); };
  ChartGalleryPanel = Create<TChartGalleryPanel>(this);
  ChartGalleryPanel->SetParent(sb_Gallery);
  ChartGalleryPanel->OnSelectKind = [this](TChartGalleryPanel*, TSeriesKind k) { GalleryChosen(k); };

  pc_ChartData = Create<TPageControl>(this);
  pc_ChartData->SetParent(this);
  pc_ChartData->SetAlign(alClient);
  ts_Chart = Create<TTabSheet>(this);
  ts_Chart->SetPageControl(pc_ChartData);
  ts_Chart->SetCaption(QStringLiteral("نمايش نمودار"));
  ts_Data = Create<TTabSheet>(this);
  ts_Data->SetPageControl(pc_ChartData);
  ts_Data->SetCaption(QStringLiteral("نمايش اطلاعات"));
  pc_ChartData->SetActivePage(ts_Chart);

  Chart = Create<TChart>(this);
  Chart->SetParent(ts_Chart);
  Chart->SetAlign(alClient);
  Chart->OnDblClickPart = [this](TChart*, TChartPart part) { ChartDblClickPart(part); };
  Chart->OnPageChange = [this](TObject*) { ChartPageNavigator1->Refresh(); };
  ChartGrid1 = Create<TChartGrid>(this);
  ChartGrid1->SetParent(ts_Data);
  ChartGrid1->SetAlign(alClient);

  ChartsListBox->SetChart(Chart);
  ChartPageNavigator1->SetChart(Chart);
  ChartGrid1->SetChart(Chart);
  // Edits in the grid show in the chart; other changes refresh the grid.
  Chart->OnChange = [this](TObject*) {
    ChartPageNavigator1->Refresh();
    UpdateSeriesButtons();
  };
}

void TChartFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (key == kF4 && (shift & (1u << ssCtrl))) {
    key = 0;
    btn_CloseClick(this);
  }
}

int TChartFrame::SelectedSeries() const {
  const int i = ChartsListBox->SelectedIndex();
  return i >= 0 && i < int(Chart->Data().Series.size()) ? i : -1;
}

void TChartFrame::SelectSeries(int index) {
  ChartsListBox->SetSelectedIndex(index);
  ChartsListBoxClick(ChartsListBox);
}

void TChartFrame::RefreshAll() {
  ChartsListBox->Refresh();
  if (SelectedSeries() < 0 && !Chart->Data().Series.empty())
    ChartsListBox->SetSelectedIndex(0);
  ChartPageNavigator1->Refresh();
  ChartGrid1->Refresh();
  RefreshGallery();
  UpdateSeriesButtons();
}

void TChartFrame::UpdateSeriesButtons() {
  const int i = SelectedSeries();
  const int n = int(Chart->Data().Series.size());
  tb_edit->SetEnabled(i >= 0);
  tb_delete->SetEnabled(i >= 0);
  tb_SeriesTitle->SetEnabled(i >= 0);
  tb_up->SetEnabled(i > 0);
  tb_down->SetEnabled(i >= 0 && i < n - 1);
  const TChartData& d = Chart->Data();
  tb_3d->SetDown(d.View3D.Enabled);
  tb_GrayScale->SetDown(d.Monochrome);
  tb_ColorEach->SetEnabled(i >= 0);
  tb_Marks->SetEnabled(i >= 0);
  tb_ColorEach->SetDown(i >= 0 && d.Series[size_t(i)].ColorEachPoint);
  tb_Marks->SetDown(i >= 0 && d.Series[size_t(i)].MarksVisible);
}

void TChartFrame::RefreshGallery() {
  const int i = SelectedSeries();
  if (i < 0)
    return;
  const TSeriesKind kind = Chart->Data().Series[size_t(i)].Kind;
  // Every type a chart can hold is a known one (files refuse others): the
  // gallery goes back to its sixteen, and a point type of no gallery place
  // marks none.
  if (!ChartGalleryPanel->HasKind(kind)) {
    ChartGalleryPanel->SetKinds(TChartGalleryPanel::AllKinds());
    sb_GalleryResize(nullptr);
  }
  ChartGalleryPanel->SelectKind(kind);
}

void TChartFrame::ChartsListBoxClick(TObject*) {
  RefreshGallery();
  UpdateSeriesButtons();
}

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
  ChartsListBox->SetSelectedIndex(i);
  RefreshGallery();
  UpdateSeriesButtons();
}

void TChartFrame::sb_GalleryResize(TObject*) {
  if (galleryLayingOut_ || !ChartGalleryPanel)
    return;
  galleryLayingOut_ = true;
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
  dlg.setDefaultSuffix(QString::fromLatin1(ChartFileExtension));
  if (!LastFileName.isEmpty())
    dlg.selectFile(LastFileName);
  return dlg.exec() == QDialog::Accepted ? dlg.selectedFiles().value(0) : QString();
}

void TChartFrame::OpenChartFile(const QString& path) {
  LastFileName = path;
  struct Refresh {
    TChartFrame* f;
    ~Refresh() {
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
  TToolButton* down = Sender == tb_Rotate ? tb_Rotate : Sender == tb_Move ? tb_Move : tb_Normal;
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
  UpdateSeriesButtons();
}

void TChartFrame::tb_ChartEditClick(TObject*) {
  TChartData d = Chart->Data();
  if (EditChart(Widget(), d)) {
    Chart->SetData(d);
    RefreshAll();
  }
}

void TChartFrame::ChartDblClickPart(TChartPart part) {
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
  if (!AskNewSeriesKind(kind))
    return;
  TChartSeries& s = Chart->Edit().AddSeries(kind);
  s.Title = QString::fromUtf8(SUnnamedSeries);
  Chart->Changed();
  ChartsListBox->Refresh();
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
  RefreshGallery();
  UpdateSeriesButtons();
}

void TChartFrame::tb_upClick(TObject*) {
  ChartsListBox->MoveSelected(-1);
  ChartGrid1->Refresh();
  UpdateSeriesButtons();
}

void TChartFrame::tb_downClick(TObject*) {
  ChartsListBox->MoveSelected(1);
  ChartGrid1->Refresh();
  UpdateSeriesButtons();
}

void TChartFrame::tb_editClick(TObject*) {
  const int i = SelectedSeries();
  if (i < 0)
    return;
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
  QString title = Chart->Data().Series[size_t(i)].DisplayTitle();
  if (!InputQueryDlg(QString::fromUtf8(SSeriesTitleCaption), QString::fromUtf8(SSeriesTitlePrompt), title, 1))
    return;
  Chart->Edit().Series[size_t(i)].Title = title;
  Chart->Changed();
  ChartsListBox->Refresh();
  ChartGrid1->Refresh();
}
