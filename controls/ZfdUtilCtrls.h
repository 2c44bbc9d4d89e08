// Small controls that each add one behaviour to a standard control: a
// string grid with size and drawing events, a string-list holder, list and
// combo boxes with incremental search, a memo that drags its selected text,
// a memo that keeps its keyboard setting, a colour box with Persian colour
// names and an image list read through a plain list while designing.
#pragma once

#include "controls/ZfdTypes.h"
#include "platform/ui/ColorBox.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"

#include <functional>
#include <memory>

using TZfdSizeEvent = Event<void(TObject* Sender, int Index)>;
using TZfdDrawCellEvent =
    Event<void(TObject* Sender, int ACol, int ARow, const QRect& Rect, TGridDrawState State, bool& DoDefault)>;
using TZfdIncSrchEvent = Event<void(TObject* Sender, QChar ACh, const QString& ACaption)>;

class TZfdStringGrid : public TStringGrid {
  VIVUR_CLASS(TZfdStringGrid)
 public:
  explicit TZfdStringGrid(TComponent* owner) : TStringGrid(owner) {}
  TNotifyEvent OnColWidthsChanged;
  TZfdSizeEvent OnColWidthChanged;
  TZfdSizeEvent OnRowHeightChanged;
  TZfdDrawCellEvent OnZfdDrawCell;

 protected:
  void ColWidthsChanged() override;
  void ColumnSized(int col) override;
  void RowSized(int row) override;
  bool DrawOwnCell(QPainter* p, int col, int row, const QRect& rect, TGridDrawState state) override;
};

// A string list kept with a form.
class TZfdStrList : public TComponent {
  VIVUR_CLASS(TZfdStrList)
 public:
  explicit TZfdStrList(TComponent* owner);
  ~TZfdStrList() override;
  TStrings* Data() const { return data_.get(); }
  void SetData(const TStrings* v) { data_->Assign(v); }

 private:
  std::unique_ptr<TStrings> data_;
};

// The incremental search dialog: opened over `items` with the first key
// typed; true with `index` set to the item found. The screen framework
// installs its dialog; the default selects the first item that starts with
// the key (without regard to case).
using TIncSearchDialogHook =
    std::function<bool(const QStringList& items, QChar firstKey, const QString& caption, int& index)>;
bool ShowIncSearchDialog(const QStringList& items, QChar firstKey, const QString& caption, int& index);
void SetIncSearchDialogHook(TIncSearchDialogHook hook);

class TListBox_Srch : public TListBox {
  VIVUR_CLASS(TListBox_Srch)
 public:
  explicit TListBox_Srch(TComponent* owner) : TListBox(owner) {}
  bool SrchEnabled = true;
  QString SrchCaption;
  TZfdIncSrchEvent OnIncSrch;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};

class TComboBox_Srch : public TComboBox {
  VIVUR_CLASS(TComboBox_Srch)
 public:
  explicit TComboBox_Srch(TComponent* owner) : TComboBox(owner) {}
  bool SrchEnabled = true;
  QString SrchCaption;
  TZfdIncSrchEvent OnIncSrch;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};

// A memo whose selected text is a drag source.
class TDragMemo : public TMemo {
  VIVUR_CLASS(TDragMemo)
 public:
  explicit TDragMemo(TComponent* owner) : TMemo(owner) {}
  // The selection's start column within its line and its length, taken at
  // the last left-button press over a selection.
  int LastSelStart = 0;
  int LastSelLength = 0;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
};

// Keyboard layouts are the desktop's here: the setting is kept in stored
// forms and has no effect.
class TZfdMemo : public TMemo {
  VIVUR_CLASS(TZfdMemo)
 public:
  explicit TZfdMemo(TComponent* owner) : TMemo(owner) {}
  bool RememberLastKeyboardLayout = false;
};

class TOrvaColorBox : public TColorBox {
  VIVUR_CLASS(TOrvaColorBox)
 public:
  explicit TOrvaColorBox(TComponent* owner) : TColorBox(owner) {}
  QString ColorDisplayName(const QString& name) const override;
  // The dialog starts with the custom colours of earlier picks in this run.
  bool PickCustomColor() override;
  void DrawItem(QPainter* p, int i, const QRect& rect, bool selected) override;
  // The swatch frame: black for a light colour, else white when selected
  // and the colour itself when not.
  static TColor SwatchFrameColor(TColor swatch, bool selected);
  // The custom colours every colour box of the process shares.
  static std::vector<TColor>& SharedCustomColors();
};

class TOrvaImageList : public TImageList {
  VIVUR_CLASS(TOrvaImageList)
 public:
  explicit TOrvaImageList(TComponent* owner) : TImageList(owner) {}
  void DefineProperties(TFiler& filer) override;
};

void RegisterZfdUtilCtrls();
