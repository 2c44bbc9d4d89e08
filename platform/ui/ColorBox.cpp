/*
 * Fills a combo box with named colours picked by style bits and lets the user choose one or mix
 * one in a dialog. Populate builds items_ and one combo row per item, so a row number is also an
 * index into items_. Selected reads the current row and falls back on pendingSelected_ when no row
 * is current. A user's choice comes through the activated signal to Activated, which may open the
 * dialog and then raises the events; SetSelected raises none. The list's delegate and the closed
 * box's paintEvent both draw through DrawItem.
 */
#include "platform/ui/ColorBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

// The names stand in the order of TColorBoxStyleFlag, whose values are the bit numbers; a new flag
// needs the same position in both.
const TEnumInfo kColorBoxStyle{QStringLiteral("TColorBoxStyles"),
                               {"cbStandardColors", "cbExtendedColors", "cbSystemColors", "cbIncludeNone",
                                "cbIncludeDefault", "cbCustomColor", "cbPrettyNames", "cbCustomColors"}};

const TClassInfo& C() { return TControl::PropertyPool(); }
const TClassInfo& W() { return TWinControl::PropertyPool(); }

struct NamedColor {
  TColor Color;
  const char* Name;
};
const NamedColor kStandard[] = {{clBlack, "clBlack"},   {clMaroon, "clMaroon"}, {clGreen, "clGreen"},
                                {clOlive, "clOlive"},   {clNavy, "clNavy"},     {clPurple, "clPurple"},
                                {clTeal, "clTeal"},     {clGray, "clGray"},     {clSilver, "clSilver"},
                                {clRed, "clRed"},       {clLime, "clLime"},     {clYellow, "clYellow"},
                                {clBlue, "clBlue"},     {clFuchsia, "clFuchsia"}, {clAqua, "clAqua"},
                                {clWhite, "clWhite"}};
// The literals have red in the low byte, as FromQ builds them: 0xF0CAA6 is red 0xA6, green 0xCA,
// blue 0xF0.
const NamedColor kExtended[] = {
    {0xC0DCC0, "clMoneyGreen"}, {0xF0CAA6, "clSkyBlue"}, {0xF0FBFF, "clCream"}, {0xA4A0A0, "clMedGray"}};
const NamedColor kSystem[] = {
    {clActiveBorder, "clActiveBorder"}, {clActiveCaption, "clActiveCaption"}, {clAppWorkSpace, "clAppWorkSpace"},
    {clBackground, "clBackground"},     {clBtnFace, "clBtnFace"},             {clBtnHighlight, "clBtnHighlight"},
    {clBtnShadow, "clBtnShadow"},       {clBtnText, "clBtnText"},             {clCaptionText, "clCaptionText"},
    {clGrayText, "clGrayText"},         {clHighlight, "clHighlight"},         {clHighlightText, "clHighlightText"},
    {clInactiveBorder, "clInactiveBorder"}, {clInactiveCaption, "clInactiveCaption"},
    {clInactiveCaptionText, "clInactiveCaptionText"}, {clInfoBk, "clInfoBk"}, {clInfoText, "clInfoText"},
    {clMenu, "clMenu"},                 {clMenuText, "clMenuText"},           {clScrollBar, "clScrollBar"},
    {cl3DDkShadow, "cl3DDkShadow"},     {cl3DLight, "cl3DLight"},             {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},   {clWindowText, "clWindowText"}};

class TColorBoxDelegate : public QStyledItemDelegate {
 public:
  explicit TColorBoxDelegate(TColorBox* box) : QStyledItemDelegate(box), box_(box) {}
  // The base paint is not called, so DrawItem draws the whole row. It changes the painter's pen,
  // hence the save and restore.
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    p->save();
    box_->DrawItem(p, index.row(), option.rect, option.state & QStyle::State_Selected);
    p->restore();
  }

 private:
  TColorBox* box_;
};

QColor ToQ(TColor c) { return ColorToQColor(c); }
// Red goes to the low byte and alpha is dropped: red 255, green 128, blue 0 gives 0x0080FF.
TColor FromQ(const QColor& q) { return TColor(q.red() | (q.green() << 8) | (q.blue() << 16)); }

}  // namespace

const TEnumInfo& ColorBoxStyleInfo() { return kColorBoxStyle; }

VIVUR_DEFINE_CLASS(TColorDialog, TComponent, CreatableFactory<TColorDialog>(), [](TClassBuilder<TColorDialog>& b) {
  b.Prop("Color", TPropKind::Color, &TColorDialog::Color, &TColorDialog::SetColor).Def(clBlack).Idents =
      &ColorIdents();
})

bool TColorDialog::Execute(QWidget* parent) {
  // Qt keeps the custom colours in static slots shared by its colour dialogs, so all sixteen are
  // written before each run; with two entries in CustomColors, slots 2 to 15 become white.
  for (size_t i = 0; i < 16; ++i)
    QColorDialog::setCustomColor(int(i), i < CustomColors.size() ? ToQ(CustomColors[i]) : QColor(Qt::white));
  QColorDialog dialog(ToQ(color_), parent);
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  // Neither member has been touched yet, so cancelling leaves both as they were.
  if (dialog.exec() != QDialog::Accepted) return false;
  color_ = FromQ(dialog.selectedColor());
  CustomColors.clear();
  for (int i = 0; i < QColorDialog::customCount(); ++i) CustomColors.push_back(FromQ(QColorDialog::customColor(i)));
  return true;
}

VIVUR_DEFINE_CLASS(TColorBox, TWinControl, CreatableFactory<TColorBox>(), [](TClassBuilder<TColorBox>& b) {
  b.Publish({&C(), &W()}, {"Align", "Anchors", "BiDiMode", "Color", "Constraints", "Ctl3D"});
  b.Prop("DefaultColorColor", TPropKind::Color, &TColorBox::DefaultColorColor, &TColorBox::SetDefaultColorColor)
      .Def(clBlack)
      .Idents = &ColorIdents();
  b.Publish({&C(), &W()}, {"Enabled", "Font"});
  b.Prop("NoneColorColor", TPropKind::Color, &TColorBox::NoneColorColor, &TColorBox::SetNoneColorColor)
      .Def(clBlack)
      .Idents = &ColorIdents();
  b.Publish({&C(), &W()}, {"ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint",
                           "PopupMenu"});
  b.Prop("Selected", TPropKind::Color, &TColorBox::Selected, &TColorBox::SetSelected).Def(clBlack).Idents =
      &ColorIdents();
  b.Set("Style", kColorBoxStyle, &TColorBox::Style, &TColorBox::SetStyle).Def(DefaultColorBoxStyle);
  b.Publish({&C(), &W()}, {"ShowHint", "TabOrder", "TabStop", "Visible", "OnEnter", "OnExit"});
  b.EventProp("OnChange", &TColorBox::OnChange);
  b.EventProp("OnSelect", &TColorBox::OnSelect);
  // These defaults repeat what the constructor sets; change the two places together.
  b.Republish("Color").Def(clWindow);
  b.Republish("TabStop").Def(1);
})

TColorBox::TColorBox(TComponent* owner) : TWidgetControl<QComboBox, TWinControl>(owner) {
  tabStop_ = true;
  ApplyTabStop();
  SetDefaultColor(clWindow, false);
  SetInitialSize(145, 22);
  setItemDelegate(new TColorBoxDelegate(this));
  // Runs before the signal is connected. With the default style and clBlack pending, a new box
  // ends up with row 0 selected.
  Populate();
  QComboBox* self = this;
  // The choice comes from the drop-down list, a widget of its own.
  QObject::connect(self, QOverload<int>::of(&QComboBox::activated), self,
                   [this](int i) { RunShowingException([&] { Activated(i); }); });
}

// Signals sent while the base widget is torn down must not reach Activated, whose members are gone
// by then.
TColorBox::~TColorBox() { QObject::disconnect(static_cast<QComboBox*>(this), nullptr, nullptr, nullptr); }

// Rebuilds items and rows for the current style and keeps the selection by colour, not by row:
// clRed is row 9 among the standard colours and row 10 once the custom entry stands in front.
void TColorBox::Populate() {
  // Must be read before items_ is cleared, because Selected looks the colour up there.
  const TColor keep = currentIndex() >= 0 ? Selected() : pendingSelected_;
  populating_ = true;
  items_.clear();
  const bool pretty = style_ & (1u << cbPrettyNames);
  const auto add = [&](TColor c, const QString& name) {
    // With cbPrettyNames "clRed" is stored as "Red".
    items_.push_back({pretty && name.startsWith(QLatin1String("cl")) ? name.mid(2) : name, c});
  };
  // Has to stay first: SetSelected, PickCustomColor and Activated take index 0 for the custom
  // entry.
  if (style_ & (1u << cbCustomColor)) items_.push_back({QStringLiteral("Custom..."), clBlack});
  if (style_ & (1u << cbStandardColors))
    for (const NamedColor& n : kStandard) add(n.Color, QString::fromLatin1(n.Name));
  if (style_ & (1u << cbExtendedColors))
    for (const NamedColor& n : kExtended) add(n.Color, QString::fromLatin1(n.Name));
  if (style_ & (1u << cbSystemColors))
    for (const NamedColor& n : kSystem) add(n.Color, QString::fromLatin1(n.Name));
  if (style_ & (1u << cbIncludeNone)) add(clNone, QStringLiteral("clNone"));
  if (style_ & (1u << cbIncludeDefault)) add(clDefault, QStringLiteral("clDefault"));
  clear();
  // In the constructor this virtual call reaches TColorBox's own version; DrawItem asks for the
  // name again at each paint.
  for (const Item& it : items_) addItem(ColorDisplayName(it.Name));
  populating_ = false;
  // Comes last because Qt makes the first row added to an empty box current. A colour the new
  // style lacks stays in pendingSelected_ and is selected again when a later style brings it back.
  SetSelected(keep);
}

void TColorBox::SetStyle(TColorBoxStyle v) {
  if (v == style_) return;
  style_ = v;
  Populate();
}

TColor TColorBox::Selected() const {
  const int i = currentIndex();
  return i >= 0 && i < int(items_.size()) ? items_[size_t(i)].Color : pendingSelected_;
}

void TColorBox::SetSelected(TColor v) {
  pendingSelected_ = v;
  // The search skips the custom entry, so a listed colour selects its named row even if the custom
  // entry has the same value.
  const int first = (style_ & (1u << cbCustomColor)) ? 1 : 0;
  for (int i = first; i < int(items_.size()); ++i)
    if (items_[size_t(i)].Color == v) {
      setCurrentIndex(i);
      return;
    }
  if (first == 1) {
    // A colour not in the list is the custom entry's.
    items_[0].Color = v;
    setCurrentIndex(0);
    // If row 0 was current already, setCurrentIndex changes nothing, yet the swatch has a new
    // colour.
    update();
    return;
  }
  setCurrentIndex(-1);
}

// Changes only how a clDefault item is drawn; Selected still returns clDefault for it.
void TColorBox::SetDefaultColorColor(TColor v) {
  defaultColor_ = v;
  update();
}

void TColorBox::SetNoneColorColor(TColor v) {
  noneColor_ = v;
  update();
}

// An index past the end selects nothing. pendingSelected_ is left alone, so Selected then returns
// the colour remembered before.
void TColorBox::SetItemIndex(int v) { setCurrentIndex(v < int(items_.size()) ? v : -1); }

void TColorBox::SetItemColor(int i, TColor c) {
  items_.at(size_t(i)).Color = c;
  update();
}

TColor TColorBox::SwatchColor(int i) const {
  const TColor c = items_.at(size_t(i)).Color;
  if (c == clDefault) return defaultColor_;
  if (c == clNone) return noneColor_;
  return c;
}

// Returns false without a custom entry or when the dialog is cancelled; the entry then keeps its
// colour.
bool TColorBox::PickCustomColor() {
  if (!(style_ & (1u << cbCustomColor)) || items_.empty()) return false;
  TColorDialog dialog(nullptr);
  dialog.SetColor(items_[0].Color);
  if (!dialog.Execute(this)) return false;
  items_[0].Color = dialog.Color();
  update();
  return true;
}

void TColorBox::Activated(int index) {
  if (populating_) return;
  if (index == 0 && (style_ & (1u << cbCustomColor))) PickCustomColor();
  // The result of PickCustomColor is not looked at: after a cancel the custom row stays selected
  // with its old colour, and both events still come. The pending colour is set first so that
  // handlers find it up to date.
  pendingSelected_ = Selected();
  if (OnSelect) OnSelect(this);
  if (OnChange) OnChange(this);
}

void TColorBox::DrawItem(QPainter* p, int i, const QRect& rect, bool selected) {
  p->fillRect(rect, selected ? palette().highlight() : palette().base());
  // With no current row (-1) only the background is painted.
  if (i < 0 || i >= int(items_.size())) return;
  const int h = rect.height();
  const bool rtl = layoutDirection() == Qt::RightToLeft;
  // The swatch is twice as wide as the row is high. In a rect 100 wide and 20 high it covers x 0
  // to 39, or 60 to 99 from right to left; the +1 is there because QRect::right() is left + width
  // - 1.
  QRect swatch(rtl ? rect.right() - 2 * h + 1 : rect.left(), rect.top(), 2 * h, h);
  swatch.adjust(1, 1, -1, -1);
  p->fillRect(swatch, ColorToQColor(SwatchColor(i)));
  p->setPen(selected ? palette().highlightedText().color() : palette().text().color());
  const QRect text = rtl ? QRect(rect.left(), rect.top(), rect.width() - 2 * h - 5, h)
                         : QRect(swatch.right() + 6, rect.top(), rect.width() - 2 * h - 5, h);
  p->drawText(text, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft), ColorDisplayName(items_[size_t(i)].Name));
}

void TColorBox::paintEvent(QPaintEvent* e) {
  // Qt draws the frame and the arrow first; DrawItem then covers the text area and leaves 18
  // pixels for the arrow. A box 145 wide gives an item area from x 2, or 20 from right to left,
  // 123 wide.
  QComboBox::paintEvent(e);
  QPainter p(this);
  const int arrow = 18;
  const QRect inner = rect().adjusted(2, 2, -2, -2);
  const QRect item = layoutDirection() == Qt::RightToLeft ? inner.adjusted(arrow, 0, 0, 0) : inner.adjusted(0, 0, -arrow, 0);
  DrawItem(&p, currentIndex(), item, hasFocus());
}
