// A colour picker combo box (each item a colour swatch and its name) and
// the colour dialog it opens for a custom colour.
//
// Items come from the style: the custom-colour entry first ("Custom..."),
// then the standard, extended and system colours and the none and default
// entries, each named as in DFM text ("clRed") or, with cbPrettyNames,
// without "cl". Descendants draw the items themselves (DrawItem) and name
// them (ColorDisplayName).
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"

#include <QComboBox>
#include <vector>

enum TColorBoxStyleFlag {
  cbStandardColors, cbExtendedColors, cbSystemColors, cbIncludeNone, cbIncludeDefault, cbCustomColor,
  cbPrettyNames, cbCustomColors
};
using TColorBoxStyle = quint32;  // bit (1 << TColorBoxStyleFlag)
const TEnumInfo& ColorBoxStyleInfo();
constexpr TColorBoxStyle DefaultColorBoxStyle =
    (1u << cbStandardColors) | (1u << cbExtendedColors) | (1u << cbSystemColors);

// The colour dialog: the chosen colour and the sixteen custom colours.
class TColorDialog : public TComponent {
  VIVUR_CLASS(TColorDialog)
 public:
  explicit TColorDialog(TComponent* owner) : TComponent(owner) {}
  TColor Color() const { return color_; }
  void SetColor(TColor v) { color_ = v; }
  // At most sixteen; the dialog's custom boxes in order.
  std::vector<TColor> CustomColors;
  // Modal; true when the user confirmed (Color and CustomColors are then
  // the dialog's).
  bool Execute(QWidget* parent = nullptr);

 private:
  TColor color_ = clBlack;
};

class TColorBox : public TWidgetControl<QComboBox, TWinControl> {
  VIVUR_CLASS(TColorBox)
 public:
  explicit TColorBox(TComponent* owner);
  ~TColorBox() override;

  TColorBoxStyle Style() const { return style_; }
  void SetStyle(TColorBoxStyle v);
  TColor Selected() const;
  void SetSelected(TColor v);
  TColor DefaultColorColor() const { return defaultColor_; }
  void SetDefaultColorColor(TColor v);
  TColor NoneColorColor() const { return noneColor_; }
  void SetNoneColorColor(TColor v);

  int ItemIndex() const { return currentIndex(); }
  void SetItemIndex(int v);
  int ItemCount() const { return int(items_.size()); }
  QString ColorName(int i) const { return items_.at(size_t(i)).Name; }
  TColor Colors(int i) const { return items_.at(size_t(i)).Color; }
  void SetItemColor(int i, TColor c);
  // The colour an item's swatch shows (none and default with the box's).
  TColor SwatchColor(int i) const;
  // The text an item shows.
  virtual QString ColorDisplayName(const QString& name) const { return name; }
  // The custom-colour request: true when the user chose a colour (the
  // first item then has it).
  virtual bool PickCustomColor();
  // Draws item `i` into `rect` (the closed box and the list).
  virtual void DrawItem(QPainter* p, int i, const QRect& rect, bool selected);
  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;

 protected:
  bool ColorIsBase() const override { return true; }
  void paintEvent(QPaintEvent* e) override;

 private:
  struct Item {
    QString Name;
    TColor Color;
  };
  void Populate();
  void Activated(int index);
  std::vector<Item> items_;
  TColorBoxStyle style_ = DefaultColorBoxStyle;
  TColor defaultColor_ = clBlack;
  TColor noneColor_ = clBlack;
  TColor pendingSelected_ = clBlack;
  bool populating_ = false;
};
