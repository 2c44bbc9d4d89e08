// The chart frame: a child frame that shows one chart with its tool bar, the
// series list and gallery at the side, the page navigator and, on a second
// tab, the chart's data grid. The report chart dialogs (ChartDlgs.h) create
// it, fill its chart and show it docked or floating.
#pragma once

#include "platform/chart/ChartData.h"
#include "ui/framework/ChildFrame.h"

class TChart;
class TChartGalleryPanel;
class TChartGrid;
class TChartListBox;
class TChartPageNavigator;
class TPageControl;
class TPanel;
class TScrollBox;
class TSplitter;
class TTabSheet;
class TToolBar;
class TToolButton;
enum class TChartPart;

inline constexpr char SUnnamedSeries[] = "سري بدون نام";
inline constexpr char SConfirmDeleteSeries[] = "تاييد حذف سري داده تحت مكان نما.";
inline constexpr char SSeriesTitleCaption[] = "تعيين نام سري داده";
inline constexpr char SSeriesTitlePrompt[] = "نام مورد نظر";

// The frame's 20 series colours (set as every chart's palette on creation).
QList<QColor> ChartFramePalette();

class TChartFrame : public TChildFrame {
  VIVUR_CLASS(TChartFrame)
 public:
  TChartFrame(TComponent* owner, TParentForm* parentForm, TChildFrame* parentFrame, int imageIndex);
  QStringList DfmResources() const override;
  void DoCreate() override;
  void GetCloseAction(TCloseAction& action) override { action = caFree; }
  void FrameKeyDown(quint16& key, TShiftState shift) override;

  TToolBar* tb_Main = nullptr;
  TToolButton *tb_Open = nullptr, *tb_Save = nullptr, *tb_Print = nullptr, *tb_Copy = nullptr, *tb_3d = nullptr,
              *tb_ColorEach = nullptr, *tb_Marks = nullptr, *tb_GrayScale = nullptr, *tb_Normal = nullptr,
              *tb_Rotate = nullptr, *tb_Move = nullptr, *tb_Title = nullptr, *tb_Ledgend = nullptr,
              *tb_3DOptions = nullptr, *tb_ChartEdit = nullptr;
  TChartPageNavigator* ChartPageNavigator1 = nullptr;
  TPanel* pn_left = nullptr;
  TSplitter* spl_Left = nullptr;
  TToolBar* tb_ChartList = nullptr;
  TToolButton *tb_Add = nullptr, *tb_delete = nullptr, *tb_up = nullptr, *tb_down = nullptr, *tb_edit = nullptr,
              *tb_SeriesTitle = nullptr;
  TChartListBox* ChartsListBox = nullptr;
  TScrollBox* sb_Gallery = nullptr;
  TChartGalleryPanel* ChartGalleryPanel = nullptr;
  TPageControl* pc_ChartData = nullptr;
  TTabSheet *ts_Chart = nullptr, *ts_Data = nullptr;
  TChart* Chart = nullptr;
  TChartGrid* ChartGrid1 = nullptr;

  // The selected series (the selector's mark), -1 when none.
  int SelectedSeries() const;
  void SelectSeries(int index);

  // After the chart was filled or loaded: list, gallery, buttons, pages, grid.
  void RefreshAll();
  void UpdateSeriesButtons();
  void RefreshGallery();
  // Opening replaces every series and setting; a refused file raises
  // EChartFileError and leaves a fresh chart. Saving raises it too.
  void OpenChartFile(const QString& path);
  void SaveChartFile(const QString& path);
  QString LastFileName;

  // The file dialogs (empty: cancelled); tests answer them.
  virtual QString AskOpenFileName();
  virtual QString AskSaveFileName();
  // The type of a new series (false: cancelled).
  virtual bool AskNewSeriesKind(TSeriesKind& kind);

  void tb_OpenClick(TObject* Sender);
  void tb_SaveClick(TObject* Sender);
  void tb_PrintClick(TObject* Sender);
  void tb_CopyClick(TObject* Sender);
  void tb_3dClick(TObject* Sender);
  void tb_ColorEachClick(TObject* Sender);
  void tb_MarksClick(TObject* Sender);
  void tb_GrayScaleClick(TObject* Sender);
  void tb_PointerModeClick(TObject* Sender);
  void tb_TitleClick(TObject* Sender);
  void tb_LedgendClick(TObject* Sender);
  void tb_3DOptionsClick(TObject* Sender);
  void tb_ChartEditClick(TObject* Sender);
  void tb_AddClick(TObject* Sender);
  void tb_deleteClick(TObject* Sender);
  void tb_upClick(TObject* Sender);
  void tb_downClick(TObject* Sender);
  void tb_editClick(TObject* Sender);
  void tb_SeriesTitleClick(TObject* Sender);
  void ChartsListBoxClick(TObject* Sender);
  void GalleryChosen(TSeriesKind kind);
  void ChartDblClickPart(TChartPart part);
  void sb_GalleryResize(TObject* Sender);

 private:
  void connectControls();
  bool galleryLayingOut_ = false;
};
