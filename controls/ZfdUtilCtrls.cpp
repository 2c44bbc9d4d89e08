/*
 * Implements small controls that override hooks of the platform's controls and publish their extra
 * properties when the class is defined. The grid's overrides turn size changes and cell painting
 * into events. Both search controls send key presses through the shared template IncSearch, which
 * ends in the control's own handler or in ShowIncSearchDialog, and from there in a process-wide
 * hook if one is installed. The colour box keeps its custom colours in a static list, so a pick
 * made in one box is offered in the next. RegisterZfdUtilCtrls hands the classes to the platform's
 * registry.
 */
#include "controls/ZfdUtilCtrls.h"

#include "controls/ZfdDrawBox.h"
#include "platform/ui/DfmText.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>

// ---------------------------------------------------------------- string grid

VIVUR_DEFINE_CLASS(TZfdStringGrid, TStringGrid, CreatableFactory<TZfdStringGrid>(),
                   [](TClassBuilder<TZfdStringGrid>& b) {
                     b.EventProp("OnColWidthsChanged", &TZfdStringGrid::OnColWidthsChanged);
                     b.EventProp("OnColWidthChanged", &TZfdStringGrid::OnColWidthChanged);
                     b.EventProp("OnRowHeightChanged", &TZfdStringGrid::OnRowHeightChanged);
                     b.EventProp("OnZfdDrawCell", &TZfdStringGrid::OnZfdDrawCell);
                   })

void TZfdStringGrid::ColWidthsChanged() {
  // The three size overrides do nothing but raise their event; the inherited method is not called,
  // and an unassigned event is skipped.
  if (OnColWidthsChanged) OnColWidthsChanged(this);
}

void TZfdStringGrid::ColumnSized(int col) {
  if (OnColWidthChanged) OnColWidthChanged(this, col);
}

void TZfdStringGrid::RowSized(int row) {
  if (OnRowHeightChanged) OnRowHeightChanged(this, row);
}

// The result is the inverse of doDefault: true means the handler cleared the flag and has drawn
// the cell itself. The flag starts as true, so a handler that leaves it alone gives false, the
// same as having no handler.
bool TZfdStringGrid::DrawOwnCell(QPainter* p, int col, int row, const QRect& rect, TGridDrawState state) {
  if (!OnZfdDrawCell) return false;
  bool doDefault = true;
  // The handler draws left to right at the cell's place on the screen,
  // which in a right-to-left grid is the mirrored rectangle.
  const Qt::LayoutDirection saved = p->layoutDirection();
  p->setLayoutDirection(Qt::LeftToRight);
  // The painter is the caller's, so its layout direction is put back on both ways out; an
  // exception from the handler travels on after that.
  try {
    OnZfdDrawCell(this, col, row, rect, state, doDefault);
  } catch (...) {
    p->setLayoutDirection(saved);
    throw;
  }
  p->setLayoutDirection(saved);
  return !doDefault;
}

// ---------------------------------------------------------------- string list

VIVUR_DEFINE_CLASS(TZfdStrList, TComponent, CreatableFactory<TZfdStrList>(), [](TClassBuilder<TZfdStrList>& b) {
  b.Object("Data", &TZfdStrList::Data);
})

TZfdStrList::TZfdStrList(TComponent* owner) : TComponent(owner), data_(std::make_unique<TStrings>()) {}
TZfdStrList::~TZfdStrList() = default;

// ---------------------------------------------------------------- search lists

namespace {

// The hook lives in a function-local static, so it is constructed on first use, even when it is
// set during static initialisation elsewhere. It stays empty until SetIncSearchDialogHook fills
// it.
TIncSearchDialogHook& IncSearchHook() {
  static TIncSearchDialogHook hook;
  return hook;
}

// Accepts a key press that yields exactly one letter or digit while neither Ctrl nor Alt is held;
// Shift is allowed. Arrows, Enter and the space bar give false, and ch then keeps its old value.
bool IsSearchKey(const QKeyEvent* e, QChar& ch) {
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  const QString t = e->text();
  if (t.size() != 1 || !t[0].isLetterOrNumber()) return false;
  ch = t[0];
  return true;
}

QStringList ItemTexts(const TStrings* items) {
  QStringList out;
  for (int i = 0; i < items->Count(); ++i) out << items->Strings(i);
  return out;
}

// True means the key is used up; the callers pass it to their base class only on false. `fire` is
// the control's own way to report a new selection and runs after the index has been set.
template <class C, class Fire>
bool IncSearch(C* control, QKeyEvent* e, Fire fire) {
  QChar ch;
  if (!control->SrchEnabled || !IsSearchKey(e, ch)) return false;
  // A false result from DoKeyPress or a null character ends the key press here. It still counts as
  // used, so neither the search nor the base class acts on it.
  if (!control->DoKeyPress(ch) || ch.isNull()) return true;
  // An assigned handler replaces the built-in search: selecting an item and reporting it are then
  // its own business.
  if (control->OnIncSrch) {
    control->OnIncSrch(control, ch, control->SrchCaption);
    return true;
  }
  // The index is checked against the list even after a true result, because an installed hook is
  // foreign code and may leave it at -1 or point past the end.
  int index = -1;
  if (ShowIncSearchDialog(ItemTexts(control->Items()), ch, control->SrchCaption, index) && index >= 0 &&
      index < control->Items()->Count()) {
    control->SetItemIndex(index);
    fire();
  }
  return true;
}

}  // namespace

// An installed hook decides alone: its false is not followed by the default search. Without a
// hook, the items "Apple", "banana", "Blue" and the key B give index 1. When nothing matches,
// index keeps the caller's value.
bool ShowIncSearchDialog(const QStringList& items, QChar firstKey, const QString& caption, int& index) {
  if (IncSearchHook()) return IncSearchHook()(items, firstKey, caption, index);
  for (int i = 0; i < items.size(); ++i)
    if (items[i].startsWith(firstKey, Qt::CaseInsensitive)) {
      index = i;
      return true;
    }
  return false;
}

// Replaces the hook for the whole process; an empty function brings the default search back.
void SetIncSearchDialogHook(TIncSearchDialogHook hook) { IncSearchHook() = std::move(hook); }

VIVUR_DEFINE_CLASS(TListBox_Srch, TListBox, CreatableFactory<TListBox_Srch>(), [](TClassBuilder<TListBox_Srch>& b) {
  b.Field("SrchEnabled", TPropKind::Boolean, &TListBox_Srch::SrchEnabled).Def(1);
  b.Field("SrchCaption", TPropKind::String, &TListBox_Srch::SrchCaption);
  b.EventProp("OnIncSrch", &TListBox_Srch::OnIncSrch);
})

void TListBox_Srch::keyPressEvent(QKeyEvent* e) {
  // A hit is reported as a click, and keys that IncSearch refuses keep their normal list box
  // meaning.
  if (!IncSearch(this, e, [this] { Click(); })) TListBox::keyPressEvent(e);
}

VIVUR_DEFINE_CLASS(TComboBox_Srch, TComboBox, CreatableFactory<TComboBox_Srch>(),
                   [](TClassBuilder<TComboBox_Srch>& b) {
                     b.Field("SrchEnabled", TPropKind::Boolean, &TComboBox_Srch::SrchEnabled).Def(1);
                     b.Field("SrchCaption", TPropKind::String, &TComboBox_Srch::SrchCaption);
                     b.EventProp("OnIncSrch", &TComboBox_Srch::OnIncSrch);
                   })

void TComboBox_Srch::keyPressEvent(QKeyEvent* e) {
  // The combo box reports a hit through OnChange, where the list box uses Click.
  if (!IncSearch(this, e, [this] {
        if (OnChange) OnChange(this);
      }))
    TComboBox::keyPressEvent(e);
}

// ---------------------------------------------------------------- memos

VIVUR_DEFINE_CLASS(TDragMemo, TMemo, CreatableFactory<TDragMemo>(), [](TClassBuilder<TDragMemo>& b) {
  b.Field("LastSelStart", TPropKind::Integer, &TDragMemo::LastSelStart);
  b.Field("LastSelLength", TPropKind::Integer, &TDragMemo::LastSelLength);
})

void TDragMemo::mousePressEvent(QMouseEvent* e) {
  const QTextCursor sel = textCursor();
  if (e->button() == Qt::LeftButton && sel.hasSelection()) {
    const int start = sel.selectionStart(), end = sel.selectionEnd();
    // The start is counted from its text block, the length over the whole selection. With a
    // selection from 25 to 31 in a block that begins at 20, LastSelStart is 5 and LastSelLength is
    // 6. Both are set before the hit test below.
    LastSelStart = start - document()->findBlock(start).position();
    LastSelLength = end - start;
    const int at = cursorForPosition(e->position().toPoint()).position();
    // The end is exclusive: for a selection from 25 to 31, position 30 starts a drag and 31 goes
    // to the base class. The return skips the base class, whose normal press handling would move
    // the cursor and drop the selection.
    if (at >= start && at < end) {
      // Dragging starts at once and the selection stays.
      BeginDrag(true);
      return;
    }
  }
  TMemo::mousePressEvent(e);
}

VIVUR_DEFINE_CLASS(TZfdMemo, TMemo, CreatableFactory<TZfdMemo>(), [](TClassBuilder<TZfdMemo>& b) {
  b.Field("RememberLastKeyboardLayout", TPropKind::Boolean, &TZfdMemo::RememberLastKeyboardLayout).Def(0);
})

// ---------------------------------------------------------------- colour box

VIVUR_DEFINE_CLASS(TOrvaColorBox, TColorBox, CreatableFactory<TOrvaColorBox>(), [](auto&) {})

QString TOrvaColorBox::ColorDisplayName(const QString& name) const {
  if (name == QLatin1String("Custom...")) return QStringLiteral("...رنگ تركيبي");
  static const struct {
    const char* Name;
    const char16_t* Persian;
  } names[] = {{"Black", u"سياه"},        {"Maroon", u"زرشكي"},        {"Green", u"سبز"},
               {"Olive", u"زيتوني"},      {"Navy", u"سورمهاي"},        {"Purple", u"ارغواني"},
               {"Teal", u"سبزآبي"},       {"Gray", u"خاكستري"},        {"Silver", u"نقرهاي"},
               {"Red", u"قرمز"},          {"Lime", u"سبز فسفري"},      {"Yellow", u"زرد"},
               {"Blue", u"آبي"},          {"Fuchsia", u"صورتي"},       {"Aqua", u"فيروزهاي"},
               {"White", u"سفيد"},        {"MoneyGreen", u"مغز پستهاي"}, {"SkyBlue", u"آبي آسماني"},
               {"Cream", u"كرم"},         {"MedGray", u"فيلي"},        {"BtnFace", u"زمينه تكمهها"},
               {"BtnText", u"متن تكمهها"}, {"Default", u"پيش فرض"},     {"None", u"هيچكدام"}};
  // The key loses its spaces and a leading "cl" in either case, so "clMoneyGreen" and "Money
  // Green" find the same entry. The result then starts with the table's spelling, not the
  // caller's.
  QString key = name;
  key.remove(QLatin1Char(' '));
  if (key.startsWith(QLatin1String("cl"), Qt::CaseInsensitive)) key = key.mid(2);
  for (const auto& n : names)
    if (key.compare(QLatin1String(n.Name), Qt::CaseInsensitive) == 0)
      return QLatin1String(n.Name) + QStringLiteral(" - ") + QString::fromUtf16(n.Persian);
  // A name outside the table is returned as it came, with its spaces and prefix.
  return name;
}

std::vector<TColor>& TOrvaColorBox::SharedCustomColors() {
  static std::vector<TColor> colors;
  return colors;
}

// Entry 0 is the custom colour's place: it seeds the dialog and takes the picked colour, so an
// empty list gives false. A cancelled dialog changes neither the entry nor the shared list, which
// is written back only after Execute succeeds.
bool TOrvaColorBox::PickCustomColor() {
  if (ItemCount() == 0) return false;
  TColorDialog dialog(nullptr);
  dialog.SetColor(Colors(0));
  dialog.CustomColors = SharedCustomColors();
  if (!dialog.Execute(this)) return false;
  SharedCustomColors() = dialog.CustomColors;
  SetItemColor(0, dialog.Color());
  return true;
}

TColor TOrvaColorBox::SwatchFrameColor(TColor swatch, bool selected) {
  const QColor c = ColorToQColor(swatch);
  // One channel above 192 is enough for a black frame: (255, 0, 0) gets one, (192, 192, 192) does
  // not, since the test is strict.
  if (c.red() > 192 || c.green() > 192 || c.blue() > 192) return clBlack;
  return selected ? clWhite : swatch;
}

void TOrvaColorBox::DrawItem(QPainter* p, int i, const QRect& rect, bool selected) {
  p->fillRect(rect, selected ? palette().highlight() : palette().base());
  // The background is filled before this test, so a row without a valid item, such as index -1, is
  // still painted.
  if (i < 0 || i >= ItemCount()) return;
  const int h = rect.height();
  const bool rtl = layoutDirection() == Qt::RightToLeft;
  // The swatch area is two row heights wide. In a row 200 wide and 16 high starting at 0 it covers
  // x 0 to 31, or 168 to 199 from right to left. The + 1 is needed because QRect::right() is left
  // + width - 1.
  const QRect item(rtl ? rect.right() - 2 * h + 1 : rect.left(), rect.top(), 2 * h, h);
  const QRect swatch = item.adjusted(1, 1, -1, -1);
  const TColor color = SwatchColor(i);
  p->fillRect(swatch, ColorToQColor(color));
  p->setPen(ColorToQColor(SwatchFrameColor(color, selected)));
  p->setBrush(Qt::NoBrush);
  // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and height, so
  // it is shrunk by one to keep the frame on the swatch's outer pixels.
  p->drawRect(swatch.adjusted(0, 0, -1, -1));
  QColor text = selected ? palette().highlightedText().color() : palette().text().color();
  // Tested after the selection colour is chosen, so a disabled box shows grey text on a selected
  // row too.
  if (!isEnabled()) text = ColorToQColor(clGrayText);
  p->setPen(text);
  // The text keeps five pixels from the swatch area. In the same 200 by 16 row it spans x 37 to
  // 199, or 0 to 162 from right to left, 163 pixels either way.
  const QRect textRect = rtl ? QRect(rect.left(), rect.top(), item.left() - 5 - rect.left(), h)
                             : QRect(item.right() + 1 + 5, rect.top(), rect.right() - item.right() - 5, h);
  p->drawText(textRect, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft), ColorDisplayName(ColorName(i)));
}

// ---------------------------------------------------------------- image list

VIVUR_DEFINE_CLASS(TOrvaImageList, TImageList, CreatableFactory<TOrvaImageList>(), [](auto&) {})

void TOrvaImageList::DefineProperties(TFiler& filer) {
  // The detour below needs both state tests to hold; in every other case the inherited properties
  // are defined unchanged.
  if (!HasState(csDesigning) || !HasState(csReading | csLoading)) {
    TImageList::DefineProperties(filer);
    return;
  }
  // While designing, the stored images go through a plain list first.
  struct Capture : TFiler {
    std::function<void(const TDfmValue&)> Read;
    void DefineProperty(const QString&, const std::function<void(const TDfmValue&)>& read,
                        const std::function<TDfmValue()>&, bool) override {
      Read = read;
    }
  };
  filer.DefineProperty(
      QStringLiteral("Bitmap"),
      [this](const TDfmValue& v) {
        TImageList plain(nullptr);
        plain.SetWidth(Width());
        plain.SetHeight(Height());
        Capture capture;
        plain.DefineProperties(capture);
        if (capture.Read) capture.Read(v);
        // Clearing first makes the images read replace those already held. If the plain list read
        // nothing, this list ends up empty.
        Clear();
        for (int i = 0; i < plain.Count(); ++i) Add(plain.Image(i));
      },
      [this] { return TDfmValue::binary(QByteArray()); }, false);
}

// A new control in this file has to be added to this list as well. TZfdDrawBox is registered here
// too, although it is defined elsewhere.
void RegisterZfdUtilCtrls() {
  RegisterClasses({&TZfdStringGrid::StaticClassInfo(), &TZfdStrList::StaticClassInfo(),
                   &TListBox_Srch::StaticClassInfo(), &TComboBox_Srch::StaticClassInfo(),
                   &TDragMemo::StaticClassInfo(), &TZfdMemo::StaticClassInfo(), &TOrvaColorBox::StaticClassInfo(),
                   &TOrvaImageList::StaticClassInfo(), &TZfdDrawBox::StaticClassInfo()});
}
