// The repeating control grid: one panel of data-aware controls shown once
// per record, in rows and columns. The current record's panel holds the
// live controls; the other panels are pictures of the same controls showing
// their records, read through record scopes without moving the cursor.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/DB.h"

#include <QPixmap>
#include <QWidget>
#include <memory>
#include <vector>

class QScrollBar;
class TDBCtrlGrid;

enum TDBCtrlGridOrientation { goVertical, goHorizontal };
enum TDBCtrlGridBorder { gbNone, gbRaised };
const TEnumInfo& DBCtrlGridOrientationInfo();

using TPaintPanelEvent = Event<void(class TDBCtrlGrid* DBCtrlGrid, int Index)>;

// The panel of the current record: the surface the grid's child controls
// live on. A grid of another kind gives its own panel class.
class TDBCtrlPanel : public QWidget {
 public:
  TDBCtrlPanel() = default;
  TDBCtrlGrid* DBCtrlGrid() const { return grid_; }

 private:
  friend class TDBCtrlGrid;
  TDBCtrlGrid* grid_ = nullptr;
};

class TDBCtrlGrid : public TWidgetControl<QWidget, TWinControl> {
  VIVUR_CLASS(TDBCtrlGrid)
 public:
  explicit TDBCtrlGrid(TComponent* owner);
  ~TDBCtrlGrid() override;
  TDBCtrlPanel* Panel() const { return panel_; }

  TDataSource* DataSource() const;
  void SetDataSource(TDataSource* ds);
  int RowCount() const { return rowCount_; }
  void SetRowCount(int v);
  int ColCount() const { return colCount_; }
  void SetColCount(int v);
  int PanelWidth() const { return panelWidth_; }
  void SetPanelWidth(int v);
  int PanelHeight() const { return panelHeight_; }
  void SetPanelHeight(int v);
  TDBCtrlGridOrientation Orientation() const { return orientation_; }
  void SetOrientation(TDBCtrlGridOrientation v);
  bool AllowInsert() const { return allowInsert_; }
  void SetAllowInsert(bool v) { allowInsert_ = v; }
  bool AllowDelete() const { return allowDelete_; }
  void SetAllowDelete(bool v) { allowDelete_ = v; }
  TColor SelectedColor() const { return selectedColor_; }
  void SetSelectedColor(TColor v);
  // Raised panels are drawn with a light and a dark edge; flat ones with
  // none.
  TDBCtrlGridBorder PanelBorder() const { return panelBorder_; }
  void SetPanelBorder(TDBCtrlGridBorder v);
  // Panels shown at once, and the panel of the current record.
  int PanelCount() const { return rowCount_ * colCount_; }
  int PanelIndex() const;
  void SetPanelIndex(int v);
  // Where a panel stands in the grid's client area.
  QRect PanelRect(int index) const;
  // The picture a panel other than the current one shows.
  QPixmap PanelPicture(int index) const;
  // Runs for each panel as it is drawn; fields give the panel's record.
  TPaintPanelEvent OnPaintPanel;

  // Child controls live on the current record's panel.
  QWidget* ClientWidget() const override { return panel_; }
  void Notification(TComponent* c, TOperation op) override;
  void Loaded() override;

  // Called by the grid's data link.
  void LinkChanged();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void Resized() override;
  bool ClickOnMouseUp() const override { return false; }
  // For grids with a panel class of their own; the grid takes the panel.
  TDBCtrlGrid(TComponent* owner, TDBCtrlPanel* panel);

 private:
  void Layout();
  void RefreshPictures();
  void ShowRecord(const std::vector<TFieldLinkHolder*>& controls);
  std::vector<TFieldLinkHolder*> DataControls() const;
  void MoveTo(int recNo);

  std::unique_ptr<TDataLink> link_;
  TDBCtrlPanel* panel_;
  QScrollBar* scroll_;
  int rowCount_ = 3;
  int colCount_ = 1;
  int panelWidth_ = 200;
  int panelHeight_ = 72;
  TDBCtrlGridOrientation orientation_ = goVertical;
  bool allowInsert_ = true;
  bool allowDelete_ = true;
  TColor selectedColor_ = clWindow;
  TDBCtrlGridBorder panelBorder_ = gbRaised;
  std::vector<QPixmap> pictures_;
  bool refreshing_ = false;
  int syncing_ = 0;
};
