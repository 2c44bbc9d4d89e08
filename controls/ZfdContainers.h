// The containers of the designable control set and the two roots stored
// screen definitions are read into: a stored screen part goes into a fresh
// TZfdFrame, a whole form definition into a TZfdForm. Every class keeps an
// XMLData text for the form designer and hands it back unchanged.
//
// A frame records the resolution it was designed at (DesignDPI always
// reads as the current screen's) and, when read from text carrying another
// resolution, rescales itself once at Loaded. Panels and scroll boxes show
// one of four frame styles drawn with the window-frame bevels, not the
// panel's own caption bevels.
#pragma once

#include "core/ui/DynamicCDS.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

#include <memory>

class QStyle;

enum TZfdPanelStyle { psNonVisible, psLowered, psRaised, psFrame };
const TEnumInfo& ZfdPanelStyleInfo();
// The window-frame bevel look: tile is the 3-D edge, flat a plain line.
enum TBevelKind { bkNone, bkTile, bkSoft, bkFlat };
enum TResizeStyle { rsNone, rsLine, rsUpdate, rsPattern };
const TEnumInfo& ResizeStyleInfo();

class TTreeView;
class TDDField;

// While designing, containers take what the designer drags from its
// palette (a tool button) or its data tree (a tree view with a selection);
// the drop goes to the form's OnDragDrop with the container as sender.
bool AcceptsDesignDrop(const TControl* container, TObject* source);
void DesignDrop(TControl* container, TObject* source, int x, int y);
// While designing, grids take a drag from the data tree with a selection
// when they have a dataset definition.
bool AcceptsFieldDrop(const TControl* target, TObject* source, TDataSetDef* def);
// The field definitions selected in the designer's data tree, last first,
// that belong to `def` and are neither blob nor binary.
std::vector<TDDField*> DroppedFields(TObject* source, TDataSetDef* def);
// The grids' answer when nothing dropped can be placed.
extern const char16_t SZfdNoSuitableDrop[];
// Tells the form's designer that the form changed.
void NotifyDesignerModified(TControl* control);

// Stored resolutions outside this range come from broken or hostile texts:
// the frame is then read as stored, never scaled.
constexpr int MinDesignDPI = 48;
constexpr int MaxDesignDPI = 480;

// The window-frame bevels that panel styles set.
struct TZfdFrameBevels {
  TBevelCut Outer = bvNone;
  TBevelCut Inner = bvNone;
  TBevelKind Kind = bkTile;
  // The bevels of a style (see the table of styles).
  static TZfdFrameBevels OfStyle(TZfdPanelStyle style, TBevelKind kind);
  int Width() const { return (Outer != bvNone ? 1 : 0) + (Inner != bvNone ? 1 : 0); }
};

class TZfdFrame : public TFrame {
  VIVUR_CLASS(TZfdFrame)
 public:
  explicit TZfdFrame(TComponent* owner);

  QString XMLData() const { return xmlData_; }
  virtual void SetXMLData(const QString& v) { xmlData_ = v; }
  // The current screen's pixels per inch, whatever was stored.
  int DesignDPI() const;
  void SetDesignDPI(int v) { designDPI_ = v; }
  // The value read from text, until Loaded has used it (0: none).
  int StoredDesignDPI() const { return designDPI_; }
  TWinControl* ZfdActiveControl() const { return activeControl_; }
  void SetZfdActiveControl(TWinControl* c);
  bool ZfdAutoScroll() const { return zfdAutoScroll_; }
  void SetZfdAutoScroll(bool v) { zfdAutoScroll_ = v; }
  bool HorzScrollBarVisible() const { return horzBar_; }
  bool VertScrollBarVisible() const { return vertBar_; }

  // Run when the frame becomes showing at run time: with AutoScroll, bars
  // where the children reach beyond the client area.
  virtual void ShowScrollBars();
  // Run when the frame is hidden; nothing to do here.
  virtual void EmptyHook() {}

  void Loaded() override;
  void Notification(TComponent* c, TOperation op) override;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  QString xmlData_;
  int designDPI_ = 0;
  TWinControl* activeControl_ = nullptr;
  bool zfdAutoScroll_ = false;
  bool horzBar_ = false, vertBar_ = false;
};

class TZfdForm : public TForm {
  VIVUR_CLASS(TZfdForm)
 public:
  explicit TZfdForm(TComponent* owner);
  QString XMLData() const { return xmlData_; }
  virtual void SetXMLData(const QString& v) { xmlData_ = v; }
  // The definition's name, kept apart from the caption (fd_Name).
  QString FormName;

 private:
  QString xmlData_;
};

class TZfdPanel : public TPanel {
  VIVUR_CLASS(TZfdPanel)
 public:
  explicit TZfdPanel(TComponent* owner);
  TZfdPanelStyle Style() const { return style_; }
  void SetStyle(TZfdPanelStyle v);
  QString XMLData() const { return xmlData_; }
  void SetXMLData(const QString& v) { xmlData_ = v; }
  bool HideOnNoMS() const { return hideOnNoMS_; }
  void SetHideOnNoMS(bool v) { hideOnNoMS_ = v; }
  // Ctl3D also picks the bevel kind: tile with it, flat without.
  void SetZfdCtl3D(bool v);
  const TZfdFrameBevels& FrameBevels() const { return bevels_; }
  void AdjustClientRect(QRect& rect) const override;
  void DragOver(TObject* source, int x, int y, TDragState state, bool& accept) override;
  void DragDrop(TObject* source, int x, int y) override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void ApplyStyle();
  TZfdPanelStyle style_ = psRaised;
  TZfdFrameBevels bevels_;
  QString xmlData_;
  bool hideOnNoMS_ = false;
};

class TZfdScrollBox : public TScrollBox {
  VIVUR_CLASS(TZfdScrollBox)
 public:
  explicit TZfdScrollBox(TComponent* owner);
  TZfdPanelStyle Style() const { return style_; }
  void SetStyle(TZfdPanelStyle v);
  QString XMLData() const { return xmlData_; }
  void SetXMLData(const QString& v) { xmlData_ = v; }
  void SetZfdCtl3D(bool v);
  const TZfdFrameBevels& FrameBevels() const { return bevels_; }
  void DragOver(TObject* source, int x, int y, TDragState state, bool& accept) override;
  void DragDrop(TObject* source, int x, int y) override;

 protected:
  void ApplyFrame() override;

 private:
  TZfdPanelStyle style_ = psRaised;
  TZfdFrameBevels bevels_;
  QString xmlData_;
};

class TZfdGroupBox : public TGroupBox {
  VIVUR_CLASS(TZfdGroupBox)
 public:
  explicit TZfdGroupBox(TComponent* owner);
  QString XMLData() const { return xmlData_; }
  void SetXMLData(const QString& v) { xmlData_ = v; }
  void DragOver(TObject* source, int x, int y, TDragState state, bool& accept) override;
  void DragDrop(TObject* source, int x, int y) override;

 private:
  QString xmlData_;
};

enum TTabPosition { tpTop, tpBottom, tpLeft, tpRight };
enum TTabStyle { tsTabs, tsButtons, tsFlatButtons };

class TZfdPageControl : public TPageControl {
  VIVUR_CLASS(TZfdPageControl)
 public:
  explicit TZfdPageControl(TComponent* owner);
  ~TZfdPageControl() override;
  QString XMLData() const { return xmlData_; }
  void SetXMLData(const QString& v) { xmlData_ = v; }
  // False: the tabs are drawn in a plain style; true: in the application's.
  bool ZfdThemed() const { return themed_; }
  void SetZfdThemed(bool v);
  // The side of the tab row.
  TTabPosition TabPosition() const { return tabPosition_; }
  void SetTabPosition(TTabPosition v);
  // Tabs, or buttons (raised or flat) without the tab frame.
  TTabStyle Style() const { return style_; }
  void SetStyle(TTabStyle v);
  // All tabs stay in view: the row never scrolls, long captions shorten.
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool v);
  // Tabs light up under the mouse.
  bool HotTrack() const { return hotTrack_; }
  void SetHotTrack(bool v);
  // The tab row's rectangle in the control.
  QRect TabRect() const;
  // While designed, the tabs keep switching pages (the design hit test).
  void WndProc(TMessage& message) override;

 protected:
  void AlignControls(TControl* control, QRect& rect) override;

 private:
  void ApplyTheme();
  void ApplyTabs();
  QString xmlData_;
  bool themed_ = false;
  TTabPosition tabPosition_ = tpTop;
  TTabStyle style_ = tsTabs;
  bool multiLine_ = false;
  bool hotTrack_ = false;
  std::unique_ptr<QStyle> plainStyle_;
};

class TZfdTabSheet : public TTabSheet {
  VIVUR_CLASS(TZfdTabSheet)
 public:
  using TTabSheet::TTabSheet;
  void DragOver(TObject* source, int x, int y, TDragState state, bool& accept) override;
  void DragDrop(TObject* source, int x, int y) override;
};

class TZfdSplitter : public TSplitter {
  VIVUR_CLASS(TZfdSplitter)
 public:
  explicit TZfdSplitter(TComponent* owner);
  QString XMLData() const { return xmlData_; }
  void SetXMLData(const QString& v) { xmlData_ = v; }
  // The splitter resizes its control as it is dragged in every style but
  // rsNone, which leaves the control as it is.
  TResizeStyle ResizeStyle() const { return resizeStyle_; }
  void SetResizeStyle(TResizeStyle v) { resizeStyle_ = v; }

 protected:
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  QString xmlData_;
  TResizeStyle resizeStyle_ = rsUpdate;
};

class TZfdBevel : public TBevel {
  VIVUR_CLASS(TZfdBevel)
 public:
  using TBevel::TBevel;
  QString XMLData() const { return xmlData_; }
  void SetXMLData(const QString& v) { xmlData_ = v; }

 private:
  QString xmlData_;
};

class TZfdImage : public TImage {
  VIVUR_CLASS(TZfdImage)
 public:
  using TImage::TImage;
  QString XMLData() const { return xmlData_; }
  void SetXMLData(const QString& v) { xmlData_ = v; }
  // At Loaded, outside design mode, the application object puts the
  // company's logo into the picture.
  bool UseCompanyLogo() const { return useCompanyLogo_; }
  void SetUseCompanyLogo(bool v) { useCompanyLogo_ = v; }
  void Loaded() override;

 private:
  QString xmlData_;
  bool useCompanyLogo_ = false;
};

// The panel class of the designable control grid.
class TZfdDBCtrlPanel : public TDBCtrlPanel {};

class TZfdDBCtrlGrid : public TDBCtrlGrid, public IZfdDefCtrl {
  VIVUR_CLASS(TZfdDBCtrlGrid)
 public:
  explicit TZfdDBCtrlGrid(TComponent* owner);
  TDataSetDef* DataSetDef() const { return dataSetDef_; }
  void SetDataSetDef(TDataSetDef* v) { dataSetDef_ = v; }
  QString XMLData() const { return xmlData_; }
  void SetXMLData(const QString& v) { xmlData_ = v; }
  // The controls on the grid's panel.
  int GetPanelControlCount() const { return ControlCount(); }
  TControl* GetPanelControl(int index) const { return Controls(index); }

  TZfdCtrlKind ZfdCtrlKind() const override { return TZfdCtrlKind::CtrlGrid; }
  TDataSetDef* DefDataSetDef() const override { return dataSetDef_; }
  void SetDefDataSetDef(TDataSetDef* d) override { dataSetDef_ = d; }
  QString DefXMLData() const override { return xmlData_; }
  void BindData(TDataSource* src, const QString&) override { SetDataSource(src); }
  void DragOver(TObject* source, int x, int y, TDragState state, bool& accept) override;
  void DragDrop(TObject* source, int x, int y) override;

 private:
  TDataSetDef* dataSetDef_ = nullptr;
  QString xmlData_;
};

// Keeps its size and the places inside it whatever the scaling.
class TNoScalePanel : public TPanel {
  VIVUR_CLASS(TNoScalePanel)
 public:
  using TPanel::TPanel;
  void ChangeScale(int m, int d) override {}
};

// The window shape a screen frame takes from its stored form definition
// and gives to its floating window.
class TFormSpec : public TComponent {
  VIVUR_CLASS(TFormSpec)
 public:
  using TComponent::TComponent;
  void CaptureFrom(const TCustomForm* form);
  void ApplyTo(TCustomForm* form) const;

  bool PosInfSet = false;
  TPosition Position = poDesigned;
  int Top = 0, Left = 0, Width = 600, Height = 400;
  TBorderStyle BorderStyle = bsSizeable;
  TWindowState WindowState = wsNormal;
  bool AutoScroll = false;
  TBorderIcons BorderIcons = (1u << biSystemMenu) | (1u << biMinimize) | (1u << biMaximize);
};
