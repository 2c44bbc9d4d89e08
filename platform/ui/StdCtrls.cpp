/*
 * Joins Qt widgets to the program's control classes: labels, edits, buttons, check and radio
 * boxes, group boxes, combo and list boxes. A class publishes its properties in a
 * VIVUR_DEFINE_CLASS block; its setters keep the value in a field and pass it to the widget, and
 * lambdas connected in the constructor bring the widget's signals back as events. Flags such as
 * syncing_ and settingText_ mark a change made by code, so that its signal is not taken for the
 * user's. Memo, radio group, combo and list box hold their text in a TStrings whose OnChange
 * refreshes the widget. During csLoading most events are held back, and an index that arrives
 * before its items waits for Loaded.
 */
#include "platform/ui/StdCtrls.h"

#include "platform/ui/TextLines.h"

#include <QScrollBar>

#include "platform/ui/Forms.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QListView>
#include <QPainter>
#include <QStyle>
#include <QResizeEvent>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QKeyEvent>
#include <QTextDocument>
#include <algorithm>

namespace {

const TEnumInfo kLayout{QStringLiteral("TTextLayout"), {"tlTop", "tlCenter", "tlBottom"}};
const TEnumInfo kCharCase{QStringLiteral("TEditCharCase"), {"ecNormal", "ecUpperCase", "ecLowerCase"}};
const TEnumInfo kScrollStyle{QStringLiteral("TScrollStyle"), {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"}};
const TEnumInfo kCheckState{QStringLiteral("TCheckBoxState"), {"cbUnchecked", "cbChecked", "cbGrayed"}};
const TEnumInfo kComboStyle{QStringLiteral("TComboBoxStyle"),
                            {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable"}};
// Check boxes and radio buttons keep their side in a TAlignment, but this table offers two names
// only: taCenter has no meaning for a box beside its caption.
const TEnumInfo kLeftRight{QStringLiteral("TLeftRight"), {"taLeftJustify", "taRightJustify"}};

// The pools hold the properties that controls have in common; the Publish calls below pick from
// them by name, so a class defines only what is its own.
const TClassInfo& StdCtrlsC() { return TControl::PropertyPool(); }
const TClassInfo& StdCtrlsW() { return TWinControl::PropertyPool(); }

}  // namespace

// The tables are local to this file; these functions give other units the same objects, so that a
// type's names stay written down once.
const TEnumInfo& ScrollStyleInfo() { return kScrollStyle; }

const TEnumInfo& TextLayoutInfo() { return kLayout; }
const TEnumInfo& CheckBoxStateInfo() { return kCheckState; }

// Turns a control's alignment into Qt's flags, horizontal part only; callers add the vertical one.
// For taRightJustify, bdRightToLeft gives plain AlignRight, which Qt swaps to the left under a
// right-to-left layout, while bdRightToLeftReadingOnly gives AlignRight with AlignAbsolute, which
// stays on the right. A centred text has no side to swap and goes without the flag.
Qt::Alignment VisualAlignment(TAlignment a, const TControl* c) {
  // Qt mirrors left and right under a right-to-left layout by itself;
  // bdRightToLeftNoAlign keeps the alignment as set.
  Qt::Alignment h = a == taCenter ? Qt::AlignHCenter : a == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
  if (c->BiDiMode() == bdRightToLeftNoAlign && a != taCenter) h |= Qt::AlignAbsolute;
  if (c->BiDiMode() == bdRightToLeftReadingOnly && a != taCenter) h |= Qt::AlignAbsolute;
  return h;
}

// ---- TLabel

VIVUR_DEFINE_CLASS(TLabel, TGraphicControl, CreatableFactory<TLabel>(), [](TClassBuilder<TLabel>& b) {
  // Names from the pool are published in pieces between the label's own properties, so that the
  // whole list runs in alphabetical order with the events last. Put a new property at its place in
  // that order.
  b.Publish({&StdCtrlsC()}, {"Align"});
  b.Enum("Alignment", AlignmentInfo(), &TLabel::Alignment, &TLabel::SetAlignment).Def(taLeftJustify);
  b.Publish({&StdCtrlsC()},
            {"Anchors", "AutoSize", "BiDiMode", "Caption", "Color", "Constraints", "Cursor", "Enabled"});
  b.Ref("FocusControl", &TLabel::FocusControl, &TLabel::SetFocusControl);
  b.Publish({&StdCtrlsC()}, {"Font", "Hint"});
  b.Enum("Layout", kLayout, &TLabel::Layout, &TLabel::SetLayout).Def(tlTop);
  b.Publish({&StdCtrlsC()}, {"ParentBiDiMode", "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu"});
  b.Prop("ShowAccelChar", TPropKind::Boolean, &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar).Def(1);
  b.Publish({&StdCtrlsC()}, {"ShowHint"});
  b.Prop("Transparent", TPropKind::Boolean, &TLabel::Transparent, &TLabel::SetTransparent).Def(0);
  b.Publish({&StdCtrlsC()}, {"Visible"});
  b.Prop("WordWrap", TPropKind::Boolean, &TLabel::WordWrap, &TLabel::SetWordWrap).Def(0);
  b.Publish({&StdCtrlsC()}, {"OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
  // These defaults repeat what the constructor sets (autoSize_ and the colour taken from the
  // parent). Change the two places together, or a fresh label will differ from its declared
  // defaults.
  b.Republish("AutoSize").Def(1);
  b.Republish("ParentColor").Def(1);
})

TLabel::TLabel(TComponent* owner) : TWidgetControl<QLabel, TGraphicControl>(owner) {
  autoSize_ = true;
  // paintEvent calls PaintBackground itself, which this flag announces to the base.
  paintsOwnBackground_ = true;
  SetDefaultColor(clBtnFace, true);
  SetInitialSize(65, 13);
  // Gives the new label its plain-text format and alignment at once, before a setter has run.
  TextChanged();
}

// TextChanged works out the text and both alignments afresh, so it serves here too. The size does
// not depend on the alignment, hence no AdjustSize.
void TLabel::SetAlignment(TAlignment v) {
  alignment_ = v;
  TextChanged();
}
void TLabel::SetLayout(TTextLayout v) {
  layout_ = v;
  TextChanged();
}
// Wrapping decides which side is measured: with it the width stays and the height follows, without
// it both follow the text. So the label is measured again after the switch.
void TLabel::SetWordWrap(bool v) {
  wordWrap_ = v;
  TextChanged();
  AdjustSize();
}
void TLabel::SetTransparent(bool v) {
  transparent_ = v;
  ApplyColor();
}
void TLabel::SetShowAccelChar(bool v) {
  showAccelChar_ = v;
  TextChanged();
  AdjustSize();
}

// FreeNotification asks the other control to report its end to this label; Notification then
// clears the pointer. Null is allowed and takes the buddy away.
void TLabel::SetFocusControl(TWinControl* c) {
  focusControl_ = c;
  if (c) c->FreeNotification(this);
  setBuddy(c ? c->Widget() : nullptr);
}

void TLabel::Notification(TComponent* c, TOperation op) {
  TComponent::Notification(c, op);
  // The field and Qt's buddy name the same control, so both are cleared before it is gone;
  // otherwise the label would go on pointing at a freed object.
  if (op == TOperation::opRemove && c == focusControl_) {
    focusControl_ = nullptr;
    setBuddy(nullptr);
  }
}

// What is drawn and measured: text_ itself stays as it was set, with its accelerator marks, and
// with ShowAccelChar on the marks are taken out of this copy, not underlined.
QString TLabel::DisplayText() const { return QtLineBreaks(showAccelChar_ ? StripAccelChars(text_) : text_); }

// Brings the QLabel in line with the fields: text, wrapping and alignment. It does nothing until
// the widget is ready, and can be called again at will since it reads only the fields. The format
// is set to plain before the text, so a caption such as "<b>x</b>" shows its brackets and is not
// read as markup.
void TLabel::TextChanged() {
  if (!WidgetReady()) return;
  setTextFormat(Qt::PlainText);
  setText(DisplayText());
  setWordWrap(wordWrap_);
  const Qt::Alignment v = layout_ == tlCenter ? Qt::AlignVCenter : layout_ == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
  // The label's reading order decides where its text goes, not the text:
  // left to right by itself, Qt would put "root" or "1403" at the left of
  // a right-to-left label.
  const Qt::LayoutDirection dir = UseRightToLeftAlignment() ? Qt::RightToLeft : Qt::LeftToRight;
  // visualAlignment settles the side here and marks it absolute, so that it is not mirrored again
  // later. In a right-to-left label taLeftJustify becomes AlignRight with AlignAbsolute; under
  // bdRightToLeftNoAlign the flag is there already and the side stays left.
  setAlignment(QStyle::visualAlignment(dir, VisualAlignment(alignment_, this)) | v);
}

// A transparent label stops filling its background and skips the base's colouring; when
// Transparent is switched off, the same call reaches the base again and the colour comes back.
void TLabel::ApplyColor() {
  if (transparent_) {
    SetFillsBackground(false);
    return;
  }
  TGraphicControl::ApplyColor();
}

// True when the label's own drawing gives the same picture as QLabel's, so that paintEvent may
// take the short way. Frame, margin, indent or a smaller contents rectangle would move the text; a
// style sheet, selectable text or a buddy's shortcut mark needs Qt's own painting. An indent of -1
// is Qt's default and adds nothing without a frame. A new feature that only QLabel draws needs a
// condition here.
bool TLabel::CaptionFillsWidget() const {
  constexpr Qt::TextInteractionFlags selectable = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
  // A label shows a picture or a movie only without text: setting either
  // clears the text, and setting text clears them.
  return !text().isEmpty() && textFormat() == Qt::PlainText && !(textInteractionFlags() & selectable) &&
         frameShape() == QFrame::NoFrame && margin() == 0 && indent() <= 0 && contentsRect() == rect() &&
         !testAttribute(Qt::WA_StyleSheet) && !(buddy() && text().contains(QLatin1Char('&')));
}

// Paints the background, then the caption by one of three ways: QLabel's own painting when the
// label has something special, the kept layout for a single line, or the style's drawItemText for
// wrapped or multi-line text.
void TLabel::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  PaintBackground(p);
  const QStyle* s = style();
  // Disabled text some styles draw twice, the second time offset.
  const bool plainDisabled = isEnabled() || (!s->styleHint(QStyle::SH_EtchDisabledText, nullptr, this) &&
                                             !s->styleHint(QStyle::SH_DitherDisabledText, nullptr, this));
  if (!CaptionFillsWidget() || !plainDisabled) {
    // QLabel::paintEvent opens a painter of its own, and a widget takes one active painter at a
    // time, so this one is ended first. The background painted so far stays.
    p.end();
    QLabel::paintEvent(e);
    return;
  }
  // Drawn as Qt's label draws plain text, but for the clip: the caption
  // rectangle is the whole widget, to which the painter is clipped already,
  // while for text wider than the rectangle Qt would set up a clip of its
  // own on every paint, which the raster engine may build over every row
  // of the window (a form of a thousand overflowing labels feels it).
  const QString shown = text();
  // The direction found here orders the letters and does not place the text: TextChanged has made
  // a left or right alignment absolute, so visualAlignment leaves it alone even when the text runs
  // the other way than the label.
  const Qt::LayoutDirection dir = shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  const Qt::Alignment a = QStyle::visualAlignment(dir, alignment());
  p.setPen(QPen(palette().brush(foregroundRole()), p.pen().widthF()));
  // False means nothing was drawn, and the general way below takes over. The pen is set before
  // this call because both ways use it.
  if (DrawLaidOutCaption(p, a, dir)) return;
  const int flags = int(a) | Qt::TextExpandTabs |
                    (wordWrap() ? Qt::TextWordWrap : 0) |
                    (dir == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft) | Qt::TextDontClip;
  s->drawItemText(&p, rect(), flags, palette(), isEnabled(), shown, foregroundRole());
}

// Draws a one-line caption from a QStaticText kept between paints. It leaves wrapped text, line
// breaks and tabs to the caller, as those need the flags of drawItemText.
bool TLabel::DrawLaidOutCaption(QPainter& p, Qt::Alignment a, Qt::LayoutDirection dir) {
  const QString shown = text();
  if (wordWrap() || shown.contains(QLatin1Char('\n')) || shown.contains(QLatin1Char('\t'))) return false;
  // Shaping the caption is most of a label's paint; the glyphs are kept
  // until the caption, font, reading order or device changes.
  const qreal ratio = devicePixelRatioF();
  // The kept layout holds while these four values match; something new that affects the glyphs
  // must join both the check and the assignments below. Colour is not among them, since the caller
  // sets the pen for each paint.
  if (laidOut_.text() != shown || laidOutFont_ != font() || laidOutDir_ != dir || laidOutRatio_ != ratio) {
    QTextOption o;
    o.setTextDirection(dir);
    o.setWrapMode(QTextOption::NoWrap);
    laidOut_ = QStaticText(shown);
    laidOut_.setTextFormat(Qt::PlainText);
    laidOut_.setTextOption(o);
    laidOut_.setPerformanceHint(QStaticText::AggressiveCaching);
    // Lays the text out now for an unscaled painter and this font. Drawing with another font would
    // make Qt lay it out again, which is why p.setFont(font()) comes before drawStaticText below.
    laidOut_.prepare(QTransform(), font());
    laidOutFont_ = font();
    laidOutDir_ = dir;
    laidOutRatio_ = ratio;
  }
  // Placed as the painter places a line of text in a rectangle.
  const QSizeF size = laidOut_.size();
  const QRect r = rect();
  // Left and top are the zero defaults; the other sides are worked out from the free space. A text
  // of 40 by 13 in a label of 100 by 21, right and centred, goes to x = 60, y = 4. When the text
  // is wider than the label the space is negative: 40 in 30 aligned right starts at -10, so the
  // overflow runs out on the left.
  qreal x = 0, y = 0;
  if (a & Qt::AlignBottom)
    y = r.height() - size.height();
  else if (a & Qt::AlignVCenter)
    y = (r.height() - size.height()) / 2;
  if (a & Qt::AlignRight)
    x = r.width() - size.width();
  else if (a & Qt::AlignHCenter)
    x = (r.width() - size.width()) / 2;
  p.setFont(font());
  p.drawStaticText(QPointF(r.x() + x, r.y() + y), laidOut_);
  return true;
}

// Measures the displayed text into w and h. With word wrap w is left as it came and the height is
// that of the text folded into the present width, taken as at least 1. Without it w is the widest
// line and h the line count times the font height: three lines at 13 give 39.
bool TLabel::CanAutoSize(int& w, int& h) {
  const QFontMetrics fm(font_->ToQFont());
  // An empty caption is measured as one blank, so the label keeps the height of a line and does
  // not shrink to nothing.
  const QString t = DisplayText().isEmpty() ? QStringLiteral(" ") : DisplayText();
  if (wordWrap_) {
    const QRect r = fm.boundingRect(QRect(0, 0, std::max(1, width_), 100000), Qt::TextWordWrap, t);
    h = r.height();
  } else {
    int lines = 0;
    w = 0;
    for (const QString& line : t.split(QLatin1Char('\n'))) {
      w = std::max(w, fm.horizontalAdvance(line));
      ++lines;
    }
    h = fm.height() * lines;
  }
  return true;
}

// Fits the label to its caption after a change, unless AutoSize is off or the form is still
// loading, when the stored bounds stand.
void TLabel::AdjustSize() {
  if (!autoSize_ || HasState(csLoading)) return;
  int w = width_, h = height_;
  if (!CanAutoSize(w, h)) return;
  // A label aligned to the right (as it shows right to left) keeps its right
  // edge, as on the platform.
  TAlignment a = alignment_;
  // Swaps the sides for a label shown right to left, so that the test below asks where the text is
  // seen and not how the property is set.
  if (UseRightToLeftAlignment() && a != taCenter) a = a == taLeftJustify ? taRightJustify : taLeftJustify;
  int x = left_;
  // Moves the left edge by the change in width: a label at 100, 65 wide, that shrinks to 40 goes
  // to 125, and its right edge stays at 165.
  if (a == taRightJustify) x += width_ - w;
  // Both assignments belong to the condition, joined by the comma. A label aligned to a side or to
  // the whole client area gets its place from that alignment, so the shift above is taken back.
  if (align_ == alLeft || align_ == alRight || align_ == alClient) x = left_, w = wordWrap_ ? width_ : w;
  SetBounds(x, top_, w, h);
}

// ---- TEdit

VIVUR_DEFINE_CLASS(TEdit, TWinControl, CreatableFactory<TEdit>(), [](TClassBuilder<TEdit>& b) {
  b.Enum("Alignment", AlignmentInfo(), &TEdit::Alignment, &TEdit::SetAlignment).Def(taLeftJustify);
  b.Publish({&StdCtrlsC(), &StdCtrlsW()}, {"Anchors"});
  b.Prop("AutoSelect", TPropKind::Boolean, &TEdit::AutoSelect, &TEdit::SetAutoSelect).Def(1);
  b.Publish({&StdCtrlsC(), &StdCtrlsW()}, {"AutoSize", "BiDiMode"});
  b.Enum("CharCase", kCharCase, &TEdit::CharCase, &TEdit::SetCharCase).Def(ecNormal);
  b.Publish({&StdCtrlsC(), &StdCtrlsW()},
            {"BorderStyle", "Color", "Constraints", "Ctl3D", "Cursor", "Enabled", "Font", "Hint"});
  b.Prop("MaxLength", TPropKind::Integer, &TEdit::MaxLength, &TEdit::SetMaxLength).Def(0);
  b.Publish({&StdCtrlsC(), &StdCtrlsW()},
            {"ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu"});
  b.Prop("PasswordChar", TPropKind::Char, &TEdit::PasswordChar, &TEdit::SetPasswordChar).Def(0);
  b.Prop("ReadOnly", TPropKind::Boolean, &TEdit::ReadOnly, &TEdit::SetReadOnly).Def(0);
  b.Publish({&StdCtrlsC(), &StdCtrlsW()}, {"ShowHint", "TabOrder", "TabStop", "Text", "Visible"});
  b.EventProp("OnChange", &TEdit::OnChange);
  b.Publish({&StdCtrlsC(), &StdCtrlsW()}, {"OnClick", "OnDblClick", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress",
                                           "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
  // As for the label, these defaults match the constructor: autoSize_, the window colour and
  // tabStop_.
  b.Republish("AutoSize").Def(1);
  b.Republish("Color").Def(clWindow);
  b.Republish("TabStop").Def(1);
})

TEdit::TEdit(TComponent* owner) : TWidgetControl<QLineEdit, TWinControl>(owner) {
  autoSize_ = true;
  tabStop_ = true;
  ApplyTabStop();
  SetDefaultColor(clWindow, false);
  SetInitialSize(121, 21);
  setMaxLength(32767);
  // Follows each change of the edit's text, typed or set. For typed text under CharCase the
  // handler puts the recased text in, which fires the signal again; that inner call finds nothing
  // left to recase, stores text_ and raises OnChange, and the outer one returns. So typing "b"
  // after "A" in upper case gives one OnChange, with "AB".
  QObject::connect(static_cast<QLineEdit*>(this), &QLineEdit::textChanged, static_cast<QLineEdit*>(this),
                   [this](const QString& t) {
                     if (charCase_ != ecNormal && !settingText_) {
                       const QString c = charCase_ == ecUpperCase ? t.toUpper() : t.toLower();
                       if (c != t) {
                         // setText sends the cursor to the end, so its position is kept and put
                         // back; otherwise a letter typed in the middle would throw the user to
                         // the end of the text.
                         const int pos = cursorPosition();
                         setText(c);
                         setCursorPosition(pos);
                         return;
                       }
                     }
                     text_ = t;
                     if (!HasState(csLoading) && OnChange) OnChange(this);
                   });
}

QString TEdit::GetText() const { return text(); }

// The text is recased before the comparison: "abc" given to an upper-case edit that shows "ABC"
// changes nothing and raises no event. text_ is not written here; the textChanged handler does
// that when setText takes effect.
void TEdit::SetText(const QString& v) {
  QString t = charCase_ == ecUpperCase ? v.toUpper() : charCase_ == ecLowerCase ? v.toLower() : v;
  if (t == text()) return;
  // Tells the handler that the text has its final case already, so it goes straight on to text_
  // and OnChange.
  settingText_ = true;
  setText(t);
  settingText_ = false;
}

// The widget only learns whether there is a character: a null one shows the text, another one
// hides it, and Qt's style picks the mask that is drawn.
void TEdit::SetPasswordChar(QChar c) {
  passwordChar_ = c;
  setEchoMode(c.isNull() ? QLineEdit::Normal : QLineEdit::Password);
}

// Runs the present text through SetText to give it the new case. Going back to ecNormal leaves it
// as it is; the case it had before is not remembered.
void TEdit::SetCharCase(TEditCharCase v) {
  charCase_ = v;
  SetText(text());
}

void TEdit::SetAlignment(TAlignment v) {
  alignment_ = v;
  TextChanged();
}

// The text itself goes through SetText, so only the alignment is left to renew here, for instance
// when the reading order changes what left and right mean.
void TEdit::TextChanged() {
  if (WidgetReady()) setAlignment(VisualAlignment(alignment_, this) | Qt::AlignVCenter);
}

// An edit fits its height only; w stays as the caller gave it. The 8 pixels are room around the
// line: a font 13 high gives 21, the height the constructor starts with.
bool TEdit::CanAutoSize(int& w, int& h) {
  h = QFontMetrics(font_->ToQFont()).height() + 8;
  return true;
}

void TEdit::focusInEvent(QFocusEvent* e) {
  TWidgetControl<QLineEdit, TWinControl>::focusInEvent(e);
  // Comes after the base's handling, so that the selection made here is the one that stays. A
  // read-only edit keeps the selection it had.
  if (autoSelect_ && !isReadOnly()) selectAll();
}

// ---- TMemo

VIVUR_DEFINE_CLASS(TMemo, TWinControl, CreatableFactory<TMemo>(), [](TClassBuilder<TMemo>& b) {
  b.Publish({&StdCtrlsC(), &StdCtrlsW()}, {"Align"});
  b.Enum("Alignment", AlignmentInfo(), &TMemo::Alignment, &TMemo::SetAlignment).Def(taLeftJustify);
  b.Publish({&StdCtrlsC(), &StdCtrlsW()}, {"Anchors", "BiDiMode", "BorderStyle", "Color", "Constraints", "Ctl3D",
                                           "Cursor", "Enabled", "Font", "Hint"});
  b.Object("Lines", &TMemo::Lines);
  b.Prop("MaxLength", TPropKind::Integer, &TMemo::MaxLength, &TMemo::SetMaxLength).Def(0);
  b.Publish({&StdCtrlsC(), &StdCtrlsW()},
            {"ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu"});
  b.Prop("ReadOnly", TPropKind::Boolean, &TMemo::ReadOnly, &TMemo::SetReadOnly).Def(0);
  b.Enum("ScrollBars", kScrollStyle, &TMemo::ScrollBars, &TMemo::SetScrollBars).Def(ssNone);
  b.Publish({&StdCtrlsC(), &StdCtrlsW()}, {"ShowHint", "TabOrder", "TabStop", "Visible"});
  b.Prop("WantReturns", TPropKind::Boolean, &TMemo::WantReturns, &TMemo::SetWantReturns).Def(1);
  b.Prop("WantTabs", TPropKind::Boolean, &TMemo::WantTabs, &TMemo::SetWantTabs).Def(0);
  b.Prop("WordWrap", TPropKind::Boolean, &TMemo::WordWrap, &TMemo::SetWordWrap).Def(1);
  b.EventProp("OnChange", &TMemo::OnChange);
  b.Publish({&StdCtrlsC(), &StdCtrlsW()}, {"OnClick", "OnDblClick", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress",
                                           "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
  b.Republish("Color").Def(clWindow);
  b.Republish("TabStop").Def(1);
})

TMemo::TMemo(TComponent* owner) : TWidgetControl<QPlainTextEdit, TWinControl>(owner), lines_(new TStrings) {
  tabStop_ = true;
  ApplyTabStop();
  SetDefaultColor(clWindow, false);
  SetInitialSize(185, 89);
  // The setters are used here so that the fields and the widget start out agreeing.
  // SetWantTabs(false) matters most: by itself the Qt editor takes the Tab key as text and keeps
  // the focus.
  SetWordWrap(true);
  SetWantTabs(false);
  // The base's widget set-up ran before this class's direction rule existed.
  ApplyBiDiMode();
  lines_->OnChange = [this] { LinesChanged(); };
  // Carries typed text into lines_. Setting lines_ calls LinesChanged in turn, and syncing_ makes
  // that return at once; without it setPlainText would replace the text being typed, and with it
  // the cursor and the undo history. OnChange comes after the flag is cleared, so a handler may
  // change Lines itself.
  QObject::connect(static_cast<QPlainTextEdit*>(this), &QPlainTextEdit::textChanged,
                   static_cast<QPlainTextEdit*>(this), [this] {
                     if (syncing_) return;
                     syncing_ = true;
                     lines_->SetText(toPlainText());
                     syncing_ = false;
                     if (!HasState(csLoading) && OnChange) OnChange(this);
                   });
}

TMemo::~TMemo() {
  // The Qt base is torn down after this body and may still signal, and the lambda uses lines_. So
  // the signals are cut and the hook is emptied before lines_ is deleted.
  QObject::disconnect(static_cast<QPlainTextEdit*>(this), nullptr, nullptr, nullptr);
  lines_->OnChange = nullptr;
  delete lines_;
}

// The other direction: a change made through Lines or SetText replaces the widget's text. The
// textChanged signal that follows is ignored under syncing_, so OnChange is raised once, from
// here.
void TMemo::LinesChanged() {
  if (syncing_) return;
  syncing_ = true;
  QStringList l = lines_->ToStringList();
  setPlainText(l.join(QLatin1Char('\n')));
  syncing_ = false;
  if (!HasState(csLoading) && OnChange) OnChange(this);
}

// The text is read from and written to lines_, not the widget; the two handlers above keep them
// equal.
QString TMemo::GetText() const { return lines_->Text(); }
void TMemo::SetText(const QString& v) { lines_->SetText(v); }

void TMemo::SetWordWrap(bool v) {
  wordWrap_ = v;
  setLineWrapMode(v ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::SetScrollBars(TScrollStyle v) {
  scrollBars_ = v;
  // A bar that is not chosen is off for good, not shown when needed; the text can still be
  // scrolled by moving the cursor. A chosen one shows even when everything fits.
  setHorizontalScrollBarPolicy(v == ssHorizontal || v == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(v == ssVertical || v == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TMemo::SetWantTabs(bool v) {
  wantTabs_ = v;
  // Qt's switch means the opposite: on, Tab leaves the memo; off, it is typed into the text.
  setTabChangesFocus(!v);
}

void TMemo::SetAlignment(TAlignment v) {
  alignment_ = v;
  // The present option is read, changed and written back, so that the direction and other settings
  // in it are kept.
  QTextOption o = document()->defaultTextOption();
  o.setAlignment(VisualAlignment(v, this));
  document()->setDefaultTextOption(o);
}

// Every line reads in the memo's own order, as on the platform: left to
// right by itself, Qt would lay a line out right to left when it begins
// with a right-to-left letter or mark (the calculator's roll showed
// "125 * 3" as "3 * 125").
void TMemo::ApplyBiDiMode() {
  TWinControl::ApplyBiDiMode();
  // What left and right mean depends on BiDiMode, so the alignment is worked out again as well.
  // Both this call and the lines below change the same text option, each only its own part.
  SetAlignment(alignment_);
  QTextOption o = document()->defaultTextOption();
  o.setTextDirection(UseRightToLeftReading() ? Qt::RightToLeft : Qt::LeftToRight);
  document()->setDefaultTextOption(o);
}

void TMemo::keyPressEvent(QKeyEvent* e) {
  // With WantReturns off a plain Enter makes no new line, while Ctrl+Enter still goes the normal
  // way.
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !wantReturns_ &&
      !(e->modifiers() & Qt::ControlModifier)) {
    // The key's events still run; no new line.
    QString replacement;
    WidgetKeyPress(e, replacement);
    // An ignored key is offered by Qt to the parent widget, so the form can still act on it.
    e->ignore();
    return;
  }
  // A full memo drops a printable key. With MaxLength 10 and ten characters, "a" is lost but
  // Backspace works, its text not being printable; with a selection the letter is let in, because
  // it replaces text.
  if (maxLength_ > 0 && !e->text().isEmpty() && e->text()[0].isPrint() &&
      toPlainText().size() >= maxLength_ && !textCursor().hasSelection())
    return;
  TWidgetControl<QPlainTextEdit, TWinControl>::keyPressEvent(e);
}

// ---- TButton

VIVUR_DEFINE_CLASS(TButton, TWinControl, CreatableFactory<TButton>(), [](TClassBuilder<TButton>& b) {
  b.Publish({&StdCtrlsC()}, {"Anchors", "BiDiMode"});
  b.Prop("Cancel", TPropKind::Boolean, &TButton::Cancel, &TButton::SetCancel).Def(0);
  b.Publish({&StdCtrlsC()}, {"Caption", "Constraints", "Cursor"});
  b.Prop("Default", TPropKind::Boolean, &TButton::Default, &TButton::SetDefault).Def(0);
  b.Publish({&StdCtrlsC()}, {"Enabled", "Font", "Hint"});
  // An integer property that also carries a table of names for its values, set on the entry that
  // Prop returns.
  b.Prop("ModalResult", TPropKind::Integer, &TButton::ModalResult, &TButton::SetModalResult).Def(0).Idents =
      &ModalResultIdents();
  b.Publish({&StdCtrlsC(), &StdCtrlsW()},
            {"ParentBiDiMode", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop",
             "Visible", "OnClick", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown",
             "OnMouseMove", "OnMouseUp"});
  b.Republish("TabStop").Def(1);
})

TButton::TButton(TComponent* owner) : TWidgetControl<QPushButton, TWinControl>(owner) {
  tabStop_ = true;
  ApplyTabStop();
  SetInitialSize(75, 25);
  // In a dialog Qt would let a push button that has the focus act as the default one. That is
  // switched off, as DialogKey decides here who answers.
  setAutoDefault(false);
  // A press by mouse or keyboard ends up in the same Click that code may call directly, so the
  // modal result works for both.
  QObject::connect(static_cast<QPushButton*>(this), &QPushButton::clicked, static_cast<QPushButton*>(this),
                   [this] { Click(); });
}

void TButton::Click() {
  // A button with a modal result ends its modal form.
  if (modalResult_ != mrNone)
    if (TCustomForm* f = ParentForm()) f->SetModalResult(modalResult_);
  TWinControl::Click();
}

// Asks whether this button answers key 13 or 27; true means the key is used up. For 13 it is the
// focused button, or the default one when no other TButton has the focus: with the focus in an
// edit the default button clicks, with the focus on a second button that one does. Key 27 goes to
// the Cancel button wherever the focus is. A button that cannot take the focus declines both.
bool TButton::DialogKey(quint16 key, TShiftState, TWinControl* focused) {
  const bool active = focused == this || (isDefault() && !dynamic_cast<TButton*>(focused));
  if (!((key == 13 && active) || (key == 27 && cancel_)) || !CanFocus()) return false;
  Click();
  return true;
}

void TButton::TextChanged() {
  if (WidgetReady()) setText(text_);
}

// ---- TCheckBox

VIVUR_DEFINE_CLASS(TCheckBox, TWinControl, CreatableFactory<TCheckBox>(), [](TClassBuilder<TCheckBox>& b) {
  b.Enum("Alignment", kLeftRight, &TCheckBox::Alignment, &TCheckBox::SetAlignment).Def(taRightJustify);
  b.Prop("AllowGrayed", TPropKind::Boolean, &TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed).Def(0);
  b.Publish({&StdCtrlsC(), &StdCtrlsW()}, {"Anchors", "BiDiMode", "Caption"});
  b.Prop("Checked", TPropKind::Boolean, &TCheckBox::Checked, &TCheckBox::SetChecked).Def(0);
  b.Publish({&StdCtrlsC(), &StdCtrlsW()},
            {"Color", "Constraints", "Ctl3D", "Cursor", "Enabled", "Font", "Hint", "ParentBiDiMode", "ParentColor",
             "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint"});
  b.Enum("State", kCheckState, &TCheckBox::State, &TCheckBox::SetState).Def(cbUnchecked).NotStored();
  b.Publish({&StdCtrlsC(), &StdCtrlsW()},
            {"TabOrder", "TabStop", "Visible", "OnClick", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp",
             "OnMouseDown", "OnMouseMove", "OnMouseUp"});
  b.Republish("TabStop").Def(1);
  b.Republish("ParentColor").Def(1);
  // A grayed box stores its state; the others store Checked.
  b.Republish("State").StoredIf([](const TPersistent* o) {
    return static_cast<const TCheckBox*>(o)->State() == cbGrayed;
  });
})

TCheckBox::TCheckBox(TComponent* owner) : TWidgetControl<QCheckBox, TWinControl>(owner) {
  tabStop_ = true;
  ApplyTabStop();
  SetDefaultColor(clBtnFace, true);
  SetInitialSize(97, 17);
  // The widget has changed already when the user clicks; SetState then brings the field up to
  // date. Changes that SetState makes in the widget itself are skipped through syncing_.
  QObject::connect(static_cast<QCheckBox*>(this), &QCheckBox::stateChanged, static_cast<QCheckBox*>(this),
                   [this](int s) {
                     if (syncing_) return;
                     SetState(s == Qt::Checked ? cbChecked : s == Qt::PartiallyChecked ? cbGrayed : cbUnchecked);
                   });
}

// The one way to a new state, from the user, from code or from stored text. Gray turns into
// unchecked unless AllowGrayed is on, but is taken as it comes during loading.
void TCheckBox::SetState(TCheckBoxState v) {
  if (v == cbGrayed && !allowGrayed_ && !HasState(csLoading)) v = cbUnchecked;
  if (v == cbGrayed) setTristate(true);
  // Setting the state it already has makes no click, so a handler that sets the same value again
  // does not start a loop.
  if (v == state_) return;
  state_ = v;
  syncing_ = true;
  setCheckState(v == cbChecked ? Qt::Checked : v == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
  // Cleared before Click, so that a handler may set the state once more and have it reach the
  // widget.
  syncing_ = false;
  // The platform clicks a check box whenever its state changes.
  if (!HasState(csLoading)) Click();
}

void TCheckBox::SetAllowGrayed(bool v) {
  allowGrayed_ = v;
  setTristate(v);
}

void TCheckBox::SetAlignment(TAlignment v) {
  alignment_ = v;
  // The side of the box is made with the layout direction, so that is what has to be renewed.
  ApplyBiDiMode();
}

void TCheckBox::TextChanged() {
  if (WidgetReady()) setText(text_);
}

void TCheckBox::ApplyBiDiMode() {
  // taRightJustify puts the caption after the box in reading order.
  TWinControl::ApplyBiDiMode();
  if (!WidgetReady()) return;
  const bool rtl = UseRightToLeftAlignment();
  const bool boxFirst = alignment_ == taRightJustify;
  // Qt draws the box at the start of the layout direction, so swapping the direction swaps the
  // sides. Left to right, taRightJustify gives LeftToRight with the box on the left, and
  // taLeftJustify gives RightToLeft with the box on the right; in a right-to-left control both
  // come out the other way round. It has to follow the base's call to have the last word.
  setLayoutDirection((rtl == boxFirst) ? Qt::RightToLeft : Qt::LeftToRight);
}

// ---- TRadioButton

VIVUR_DEFINE_CLASS(TRadioButton, TWinControl, CreatableFactory<TRadioButton>(), [](TClassBuilder<TRadioButton>& b) {
  b.Enum("Alignment", kLeftRight, &TRadioButton::Alignment, &TRadioButton::SetAlignment).Def(taRightJustify);
  b.Publish({&StdCtrlsC(), &StdCtrlsW()}, {"Anchors", "BiDiMode", "Caption"});
  b.Prop("Checked", TPropKind::Boolean, &TRadioButton::Checked, &TRadioButton::SetChecked).Def(0);
  b.Publish({&StdCtrlsC(), &StdCtrlsW()},
            {"Color",          "Constraints", "Ctl3D",       "Cursor",      "Enabled",        "Font",      "Hint",
             "ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentFont",  "ParentShowHint", "PopupMenu", "ShowHint",
             "TabOrder",       "TabStop",     "Visible",     "OnClick",     "OnDblClick",     "OnEnter",   "OnExit",
             "OnKeyDown",      "OnKeyPress",  "OnKeyUp",     "OnMouseDown", "OnMouseMove",    "OnMouseUp"});
  b.Republish("ParentColor").Def(1);
})

TRadioButton::TRadioButton(TComponent* owner) : TWidgetControl<QRadioButton, TWinControl>(owner) {
  SetDefaultColor(clBtnFace, true);
  SetInitialSize(113, 17);
  // Qt's own grouping is off because SetChecked unchecks the siblings itself, which keeps their
  // checked_ fields right.
  setAutoExclusive(false);
  QObject::connect(static_cast<QRadioButton*>(this), &QRadioButton::toggled, static_cast<QRadioButton*>(this),
                   [this](bool on) {
                     if (!syncing_) SetChecked(on);
                   });
}

// Checks or unchecks the button and, when checking, the rest of its group: the radio buttons that
// share its parent. Put two groups in two parents to keep them apart. Unchecking ends early,
// without a click and without touching the others; so the calls made for the siblings in the loop
// below go no deeper.
void TRadioButton::SetChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  syncing_ = true;
  setChecked(v);
  syncing_ = false;
  if (!v) return;
  // Checking one radio button unchecks its siblings and makes it the one
  // the Tab key reaches.
  if (parent_)
    for (int i = 0; i < parent_->ControlCount(); ++i)
      if (auto* r = dynamic_cast<TRadioButton*>(parent_->Controls(i)); r && r != this) r->SetChecked(false);
  SetTabStop(true);
  // During loading the siblings and the tab stop are still brought in line; just the click is left
  // out.
  if (!HasState(csLoading)) Click();
}

void TRadioButton::SetAlignment(TAlignment v) {
  alignment_ = v;
  ApplyBiDiMode();
}

void TRadioButton::TextChanged() {
  if (WidgetReady()) setText(text_);
}

void TRadioButton::ApplyBiDiMode() {
  TWinControl::ApplyBiDiMode();
  if (!WidgetReady()) return;
  const bool rtl = UseRightToLeftAlignment();
  const bool boxFirst = alignment_ == taRightJustify;
  // The same rule as for the check box: the circle stands at the start of the layout direction,
  // and taLeftJustify turns that direction round.
  setLayoutDirection((rtl == boxFirst) ? Qt::RightToLeft : Qt::LeftToRight);
}

// ---- TGroupBox

VIVUR_DEFINE_CLASS(TGroupBox, TWinControl, CreatableFactory<TGroupBox>(), [](TClassBuilder<TGroupBox>& b) {
  b.Publish({&StdCtrlsC(), &StdCtrlsW()},
            {"Align",      "Anchors",        "BiDiMode",  "Caption",  "Color",          "Constraints", "Ctl3D",
             "Cursor",     "Enabled",        "Font",      "Hint",     "ParentBiDiMode", "ParentColor", "ParentCtl3D",
             "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder",       "TabStop",     "Visible",
             "OnClick",    "OnDblClick",     "OnEnter",   "OnExit",   "OnMouseDown",    "OnMouseMove", "OnMouseUp"});
  b.Republish("ParentColor").Def(1);
})

TGroupBox::TGroupBox(TComponent* owner) : TWidgetControl<QGroupBox, TWinControl>(owner) {
  SetDefaultColor(clBtnFace, true);
  SetInitialSize(185, 105);
}

// Leaves room for the title line and the frame. With a font 13 high, a box of 185 by 105 gives its
// children a rectangle at 2, 15, 181 wide and 88 high.
void TGroupBox::AdjustClientRect(QRect& rect) const {
  const int th = QFontMetrics(font_->ToQFont()).height();
  rect.adjust(2, th + 2, -2, -2);
}

void TGroupBox::TextChanged() {
  // The marks are taken out since a QGroupBox would make a shortcut of one.
  if (WidgetReady()) setTitle(StripAccelChars(text_));
}

// ---- TRadioGroup

VIVUR_DEFINE_CLASS(TRadioGroup, TWinControl, CreatableFactory<TRadioGroup>(), [](TClassBuilder<TRadioGroup>& b) {
  b.Publish({&StdCtrlsC(), &StdCtrlsW()}, {"Align", "Anchors", "BiDiMode", "Caption", "Color"});
  b.Prop("Columns", TPropKind::Integer, &TRadioGroup::Columns, &TRadioGroup::SetColumns).Def(1);
  b.Publish({&StdCtrlsC(), &StdCtrlsW()}, {"Constraints", "Ctl3D", "Enabled", "Font", "Hint"});
  b.Prop("ItemIndex", TPropKind::Integer, &TRadioGroup::ItemIndex, &TRadioGroup::SetItemIndex).Def(-1);
  b.Object("Items", &TRadioGroup::Items);
  b.Publish({&StdCtrlsC(), &StdCtrlsW()},
            {"ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint",
             "TabOrder", "TabStop", "Visible", "OnClick", "OnEnter", "OnExit"});
  b.Republish("ParentColor").Def(1);
})

TRadioGroup::TRadioGroup(TComponent* owner) : TWidgetControl<QGroupBox, TWinControl>(owner), items_(new TStrings) {
  SetDefaultColor(clBtnFace, true);
  SetInitialSize(185, 105);
  // A change of the items builds the buttons anew; they are never edited one by one.
  items_->OnChange = [this] { BuildButtons(); };
}

TRadioGroup::~TRadioGroup() {
  // Emptied first so that nothing rebuilds buttons during the deletion. The buttons are children
  // of this widget and go with it.
  items_->OnChange = nullptr;
  delete items_;
}

// Makes one button per item, so that an index into items_ is also good for buttons_; SetItemIndex
// relies on that. The chosen index is carried over by number.
void TRadioGroup::BuildButtons() {
  for (QRadioButton* b : buttons_) delete b;
  buttons_.clear();
  for (int i = 0; i < items_->Count(); ++i) {
    auto* b = new QRadioButton(StripAccelChars(items_->Strings(i)), this);
    b->setAutoExclusive(false);
    b->setChecked(i == itemIndex_);
    // clicked comes from the user and not from setChecked, so the buttons can be set by code
    // without a guard flag. The lambda keeps the index the button was made for, which holds
    // because a change of the items replaces the buttons.
    QObject::connect(b, &QRadioButton::clicked, b, [this, i] { RunShowingException([&] { SetItemIndex(i); }); });
    // A child added to a parent that is already on screen stays hidden until it is shown.
    b->show();
    buttons_.push_back(b);
  }
  // The choice is dropped when its item is gone. During loading the index may be ahead of its
  // items, so it is left for Loaded to check.
  if (itemIndex_ >= items_->Count() && !HasState(csLoading)) itemIndex_ = -1;
  ArrangeButtons();
}

// Places the buttons in a grid that is filled down the columns. Five buttons in 2 columns need (5
// + 2 - 1) / 2 = 3 rows; button 3 is then at the top of the second column and button 4 under it.
void TRadioGroup::ArrangeButtons() {
  if (buttons_.empty()) return;
  QRect r = ClientRect();
  const int th = QFontMetrics(font_->ToQFont()).height();
  r.adjust(8, th + 2, -8, -4);
  const int cols = std::max(1, columns_);
  const int rows = int((buttons_.size() + size_t(cols) - 1) / size_t(cols));
  const int colW = r.width() / cols;
  // Kept at 1 or more, so that a group too low for its rows still gets them one below the other.
  const int rowH = std::max(1, r.height() / std::max(1, rows));
  const bool rtl = UseRightToLeftAlignment();
  for (size_t i = 0; i < buttons_.size(); ++i) {
    const int col = int(i) / rows, row = int(i) % rows;
    int x = r.left() + col * colW;
    // Counted from the right edge for right-to-left reading: column 0 ends at the right side and
    // the next ones go left.
    if (rtl) x = r.left() + r.width() - (col + 1) * colW;
    // The button is 4 pixels higher than the font and centred in its row: in a row of 20 with a
    // font of 13 it starts 1 pixel down.
    buttons_[i]->setGeometry(x, r.top() + row * rowH + (rowH - th - 4) / 2, colW, th + 4);
    buttons_[i]->setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
  }
}

void TRadioGroup::SetItemIndex(int v) {
  if (HasState(csLoading)) {
    // Stored text holds ItemIndex before Items.
    itemIndex_ = v;
    return;
  }
  // An index outside the list means no choice: with three items, 3 and -5 both become -1.
  if (v < -1 || v >= items_->Count()) v = -1;
  if (v == itemIndex_ && !HasState(csLoading)) {
    // A click on the chosen button switches it off, as Qt's grouping is not in use, so it is
    // checked again here. The index is the same and no click is reported.
    if (v >= 0) buttons_[size_t(v)]->setChecked(true);
    return;
  }
  itemIndex_ = v;
  for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setChecked(int(i) == v);
  // A new index clicks the group whether the user or code set it.
  if (!HasState(csLoading)) Click();
}

void TRadioGroup::SetColumns(int v) {
  // Values outside 1..16 are pulled in: 0 becomes 1 and 20 becomes 16.
  columns_ = std::clamp(v, 1, 16);
  ArrangeButtons();
}

// Now the items are there, so the stored index can be judged. The buttons are set directly and not
// through SetItemIndex, so that loading a form does not click the group.
void TRadioGroup::Loaded() {
  TWinControl::Loaded();
  if (itemIndex_ >= items_->Count()) itemIndex_ = -1;
  for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setChecked(int(i) == itemIndex_);
  ArrangeButtons();
}

void TRadioGroup::TextChanged() {
  if (WidgetReady()) setTitle(StripAccelChars(text_));
}

// The buttons have fixed places, so a new size means placing them again.
void TRadioGroup::Resized() {
  TWinControl::Resized();
  ArrangeButtons();
}

// ---- TComboBox

VIVUR_DEFINE_CLASS(TComboBox, TWinControl, CreatableFactory<TComboBox>(), [](TClassBuilder<TComboBox>& b) {
  b.Publish({&StdCtrlsC(), &StdCtrlsW()}, {"Anchors", "BiDiMode", "Color", "Constraints", "Ctl3D", "Cursor"});
  b.Prop("DropDownCount", TPropKind::Integer, &TComboBox::DropDownCount, &TComboBox::SetDropDownCount).Def(8);
  b.Publish({&StdCtrlsC(), &StdCtrlsW()}, {"Enabled", "Font", "Hint"});
  b.Prop("ItemIndex", TPropKind::Integer, &TComboBox::ItemIndex, &TComboBox::SetItemIndex).Def(-1);
  b.Object("Items", &TComboBox::Items);
  b.Prop("MaxLength", TPropKind::Integer, &TComboBox::MaxLength, &TComboBox::SetMaxLength).Def(0);
  b.Publish({&StdCtrlsC(), &StdCtrlsW()},
            {"ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint"});
  b.Prop("Sorted", TPropKind::Boolean, &TComboBox::Sorted, &TComboBox::SetSorted).Def(0);
  b.Enum("Style", kComboStyle, &TComboBox::Style, &TComboBox::SetStyle).Def(csDropDown);
  b.Publish({&StdCtrlsC(), &StdCtrlsW()}, {"TabOrder", "TabStop", "Text", "Visible"});
  b.EventProp("OnChange", &TComboBox::OnChange);
  b.Publish({&StdCtrlsC(), &StdCtrlsW()}, {"OnClick"});
  b.EventProp("OnCloseUp", &TComboBox::OnCloseUp);
  b.Publish({&StdCtrlsC(), &StdCtrlsW()}, {"OnDblClick"});
  b.EventProp("OnDropDown", &TComboBox::OnDropDown);
  b.Publish({&StdCtrlsW()}, {"OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp"});
  b.EventProp("OnSelect", &TComboBox::OnSelect);
  b.Republish("Color").Def(clWindow);
  b.Republish("TabStop").Def(1);
  // The text of a list-only combo follows ItemIndex.
  b.Republish("Text").StoredIf([](const TPersistent* o) {
    return static_cast<const TComboBox*>(o)->Style() != csDropDownList;
  });
})

TComboBox::TComboBox(TComponent* owner) : TWidgetControl<QComboBox, TWinControl>(owner), items_(new TStrings) {
  tabStop_ = true;
  ApplyTabStop();
  SetDefaultColor(clWindow, false);
  SetInitialSize(145, 21);
  // Qt's own limit is 10; this matches the declared default of DropDownCount.
  setMaxVisibleItems(8);
  // A QComboBox starts as a list without an edit, while the default style has one. It runs before
  // the handlers below are connected, so it raises no events.
  SetStyle(csDropDown);
  items_->OnChange = [this] { ItemsChanged(); };
  // The choice comes from the drop-down list, a widget of its own.
  QObject::connect(static_cast<QComboBox*>(this), QOverload<int>::of(&QComboBox::activated),
                   static_cast<QComboBox*>(this), [this](int) {
                     // activated reports a choice by the user, also one in the simple style's
                     // list, which emits it by hand. The events come in a fixed order: OnSelect,
                     // Click, OnChange; an exception in one skips the rest and is shown.
                     if (syncing_) return;
                     RunShowingException([&] {
                       if (OnSelect) OnSelect(this);
                       Click();
                       if (OnChange) OnChange(this);
                     });
                   });
  QObject::connect(static_cast<QComboBox*>(this), &QComboBox::editTextChanged, static_cast<QComboBox*>(this),
                   [this](const QString&) {
                     // Covers typed text, which activated does not report.
                     if (!syncing_ && !HasState(csLoading) && OnChange) OnChange(this);
                   });
}

TComboBox::~TComboBox() {
  // Signals and the event filter are cut while the object is still whole, as both lead into
  // members that are about to go. The simple list shows this box's model and so is deleted before
  // the box.
  QObject::disconnect(static_cast<QComboBox*>(this), nullptr, nullptr, nullptr);
  if (lineEdit()) lineEdit()->removeEventFilter(this);
  delete simpleList_;
  simpleList_ = nullptr;
  items_->OnChange = nullptr;
  delete items_;
}

// Fills the widget's list anew under syncing_, so that none of the steps raises an event. The
// typed text is saved first because clear() empties the edit too.
void TComboBox::ItemsChanged() {
  syncing_ = true;
  const QString text = GetText();
  clear();
  QStringList l = items_->ToStringList();
  if (sorted_) l.sort(Qt::CaseInsensitive);
  addItems(l);
  // Qt chooses the first item by itself when an empty box is filled; this undoes it, so that a
  // change of the items leaves no choice.
  setCurrentIndex(-1);
  if (isEditable()) setEditText(text);
  syncing_ = false;
}

void TComboBox::SetItemIndex(int v) {
  // Stored text holds ItemIndex before Items.
  if (HasState(csLoading)) pendingIndex_ = v;
  // A choice made by code is silent: in an editable box setCurrentIndex changes the text as well,
  // and the flag keeps OnChange quiet. An index outside the list clears the choice.
  syncing_ = true;
  setCurrentIndex(v >= 0 && v < count() ? v : -1);
  syncing_ = false;
}

void TComboBox::Loaded() {
  TWinControl::Loaded();
  // Set again now that the items are in; the first attempt, made on an empty list, came to -1. The
  // waiting index is then cleared, as it is good for one load.
  if (pendingIndex_ >= 0) SetItemIndex(pendingIndex_);
  pendingIndex_ = -1;
}

void TComboBox::SetStyle(TComboBoxStyle v) {
  style_ = v;
  const QString text = isEditable() ? currentText() : QString();
  // The drop-down and simple styles have an edit; the list and owner-drawn ones do not.
  setEditable(v == csDropDown || v == csSimple);
  if (isEditable()) {
    // Otherwise Qt would add typed text to the list when Enter is pressed.
    setInsertPolicy(QComboBox::NoInsert);
    setEditText(text);
    // Installing the same filter again just moves it, so going from one editable style to the
    // other does not double the events.
    lineEdit()->installEventFilter(this);  // a new edit with each change of editability
  }
  UpdateSimpleList();
}

// The simple style keeps its list open under the edit: the same items, the
// current one selected; a click chooses as a drop-down choice would.
void TComboBox::UpdateSimpleList() {
  if (style_ != csSimple) {
    if (!simpleList_) return;
    delete simpleList_;
    simpleList_ = nullptr;
    QResizeEvent re(size(), size());
    QComboBox::resizeEvent(&re);  // the edit takes the whole box again
    update();
    return;
  }
  // Safe to call repeatedly, as a list that is there already is kept.
  if (simpleList_) return;
  simpleList_ = new QListView(this);
  // Shares the box's model, so new items show up without copying.
  simpleList_->setModel(model());
  simpleList_->setFocusPolicy(Qt::NoFocus);  // the keys stay with the edit
  simpleList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The list is the context of both connections, so they end when it is deleted and the lambdas do
  // not meet a null simpleList_.
  QObject::connect(static_cast<QComboBox*>(this), &QComboBox::currentIndexChanged, simpleList_,
                   [this](int i) { simpleList_->setCurrentIndex(model()->index(i, modelColumn())); });
  QObject::connect(simpleList_, &QAbstractItemView::clicked, simpleList_, [this](const QModelIndex& idx) {
    if (!idx.isValid() || !isEnabled()) return;
    RunShowingException([&] {
      setCurrentIndex(idx.row());
      // setCurrentIndex alone is silent about who chose, so the signals of a user's choice are
      // sent by hand; the handler in the constructor then raises OnSelect, the click and OnChange.
      Q_EMIT activated(idx.row());
      Q_EMIT textActivated(itemText(idx.row()));
    });
  });
  simpleList_->setCurrentIndex(model()->index(currentIndex(), modelColumn()));
  LayoutSimpleList();
  simpleList_->show();
  update();
}

QRect TComboBox::SimpleEditRect() const {
  QStyleOptionComboBox opt;
  initStyleOption(&opt);
  // Asks the style how high a box with one line of text would be. The result is cut to the
  // control's own height, so the strip does not reach outside a very low box.
  const int h = style()->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(0, fontMetrics().height()), this).height();
  return QRect(0, 0, width(), std::min(h, height()));
}

void TComboBox::LayoutSimpleList() {
  if (!simpleList_) return;
  const QRect edit = SimpleEditRect();
  const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  const QRect inner = edit.adjusted(frame, frame, -frame, -frame);
  // The comparison ends a loop: setGeometry sends the edit a Move or Resize, eventFilter calls
  // this method again, and the second time the place is right.
  if (lineEdit() && lineEdit()->geometry() != inner) lineEdit()->setGeometry(inner);
  // QRect::bottom() is the last row inside, hence the + 1. With a strip of 22 in a box 100 high
  // the list starts at 22 and gets 78; if the strip takes everything it gets 0.
  simpleList_->setGeometry(0, edit.bottom() + 1, width(), std::max(0, height() - edit.height()));
}

void TComboBox::resizeEvent(QResizeEvent* e) {
  // The base places the edit over the whole box; the layout has to come after it to put the edit
  // back in the strip.
  QComboBox::resizeEvent(e);
  LayoutSimpleList();
}

bool TComboBox::eventFilter(QObject* o, QEvent* e) {
  if (o == lineEdit()) {
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        // A key given to the inner edit takes the box's key order (short
        // cuts, dialog keys, key down, key press) before the edit sees it:
        // the box hands it on to the edit itself. A key nobody took has
        // gone up the box's parents already; accepted here, Qt does not
        // hand it from the edit to the box a second time.
        QApplication::sendEvent(this, e);
        e->accept();
        return true;
      case QEvent::ShortcutOverride:
        // Accepting this event makes Qt send the key as an ordinary key press, which arrives in
        // the case above, in place of firing a shortcut.
        if (WantsShortCut(static_cast<QKeyEvent*>(e))) {
          e->accept();
          return true;
        }
        break;
      case QEvent::Resize:
      case QEvent::Move:
        // Qt places the edit across the whole box again on its own changes
        // (style, font, direction); the simple style keeps it on top.
        LayoutSimpleList();
        break;
      default:
        break;
    }
  }
  // The base watches objects of its own through this same method, so what is not handled here has
  // to go on to it.
  return QComboBox::eventFilter(o, e);
}

void TComboBox::paintEvent(QPaintEvent* e) {
  if (!simpleList_) {
    QComboBox::paintEvent(e);
    return;
  }
  // An edit's frame over the top strip; no drop-down button.
  QPainter p(this);
  QStyleOptionFrame opt;
  opt.initFrom(this);
  // The frame covers the strip of the edit alone; the list below is a widget that paints itself.
  opt.rect = SimpleEditRect();
  opt.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, this);
  opt.midLineWidth = 0;
  opt.state |= QStyle::State_Sunken;
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, this);
}

QString TComboBox::GetText() const { return isEditable() ? currentText() : currentIndex() >= 0 ? currentText() : QString(); }

void TComboBox::SetText(const QString& v) {
  syncing_ = true;
  if (isEditable()) {
    // The list's selection follows the text: an item of that text or none.
    setCurrentIndex(findText(v, Qt::MatchExactly));
    // Comes after setCurrentIndex, which writes the item's text into the edit or empties it for
    // -1. A text that is not in the list would be lost in the other order.
    setEditText(v);
  } else {
    const int i = findText(v);
    // Without an edit only a text from the list can be shown; another one gives -1 and an empty
    // box.
    setCurrentIndex(i);
  }
  syncing_ = false;
}

void TComboBox::SetSorted(bool v) {
  sorted_ = v;
  ItemsChanged();
}

void TComboBox::SetMaxLength(int v) {
  maxLength_ = v;
  // No limit is written as 0 and given to Qt as 32767, the default of a QLineEdit. A box without
  // an edit just keeps the number.
  if (lineEdit()) lineEdit()->setMaxLength(v > 0 ? v : 32767);
}

bool TComboBox::DroppedDown() const { return popupShown_; }

void TComboBox::showPopup() {
  if (style_ == csSimple) return;  // the simple style has no drop-down
  // Raised before the list opens, so that a handler can still fill Items for it.
  if (OnDropDown) OnDropDown(this);
  popupShown_ = true;
  QComboBox::showPopup();
}

void TComboBox::hidePopup() {
  QComboBox::hidePopup();
  // Qt may call this when no list is open; the flag pairs one OnCloseUp with one opening. It is
  // cleared before the event, so a nested call does not raise it twice.
  if (popupShown_) {
    popupShown_ = false;
    if (OnCloseUp) OnCloseUp(this);
  }
}

// ---- TListBox

VIVUR_DEFINE_CLASS(TListBox, TWinControl, CreatableFactory<TListBox>(), [](TClassBuilder<TListBox>& b) {
  b.Publish({&StdCtrlsC(), &StdCtrlsW()}, {"Align", "Anchors", "BiDiMode", "BorderStyle", "Color"});
  b.Prop("Columns", TPropKind::Integer, &TListBox::Columns, &TListBox::SetColumns).Def(0);
  b.Publish({&StdCtrlsC(), &StdCtrlsW()}, {"Constraints", "Ctl3D", "Cursor", "Enabled", "Font", "Hint"});
  b.Prop("ItemHeight", TPropKind::Integer, &TListBox::ItemHeight, &TListBox::SetItemHeight).Def(13);
  b.Object("Items", &TListBox::Items);
  b.Prop("MultiSelect", TPropKind::Boolean, &TListBox::MultiSelect, &TListBox::SetMultiSelect).Def(0);
  b.Publish({&StdCtrlsC(), &StdCtrlsW()},
            {"ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu"});
  b.Prop("ScrollWidth", TPropKind::Integer, &TListBox::ScrollWidth, &TListBox::SetScrollWidth).Def(0);
  b.Publish({&StdCtrlsC(), &StdCtrlsW()}, {"ShowHint"});
  b.Prop("Sorted", TPropKind::Boolean, &TListBox::Sorted, &TListBox::SetSorted).Def(0);
  b.Publish({&StdCtrlsC(), &StdCtrlsW()},
            {"TabOrder", "TabStop", "Visible", "OnClick", "OnDblClick", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress",
             "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
  b.Republish("Color").Def(clWindow);
  b.Republish("TabStop").Def(1);
})

TListBox::TListBox(TComponent* owner) : TWidgetControl<QListWidget, TWinControl>(owner), items_(new TStrings) {
  tabStop_ = true;
  ApplyTabStop();
  SetDefaultColor(clWindow, false);
  SetInitialSize(121, 97);
  items_->OnChange = [this] { ItemsChanged(); };
  QObject::connect(static_cast<QListWidget*>(this), &QListWidget::currentRowChanged, static_cast<QListWidget*>(this),
                   [this](int) {
                     // A move of the current row counts as a click, by mouse or by keys. Rows
                     // moved by code are set under syncing_ and stay silent.
                     if (!syncing_ && !HasState(csLoading)) Click();
                   });
}

TListBox::~TListBox() {
  // The same order as in the memo: signals, hook, then the strings they use.
  QObject::disconnect(static_cast<QListWidget*>(this), nullptr, nullptr, nullptr);
  items_->OnChange = nullptr;
  delete items_;
}

// Refills the widget from items_. A sorted box first writes the sorted lines back to items_, whose
// OnChange runs this method again: "b", "a" becomes "a", "b", and the inner call finds the order
// right and fills the list. The comparison is what stops the recursion.
void TListBox::ItemsChanged() {
  syncing_ = true;
  if (sorted_) {
    QStringList l = items_->ToStringList();
    l.sort(Qt::CaseInsensitive);
    if (l != items_->ToStringList()) {
      items_->SetStrings(l);  // re-enters with the sorted list
      syncing_ = false;
      return;
    }
  }
  clear();
  addItems(items_->ToStringList());
  syncing_ = false;
}

void TListBox::SetItemIndex(int v) {
  // Kept for Loaded, since the items may not be there yet; the call below then finds no such row
  // and sets -1.
  if (HasState(csLoading)) pendingIndex_ = v;
  syncing_ = true;
  setCurrentRow(v >= 0 && v < count() ? v : -1);
  syncing_ = false;
}

void TListBox::Loaded() {
  TWinControl::Loaded();
  if (pendingIndex_ >= 0) SetItemIndex(pendingIndex_);
  pendingIndex_ = -1;
}

void TListBox::SetMultiSelect(bool v) {
  multiSelect_ = v;
  // ExtendedSelection is Qt's mode where Ctrl and Shift add to the selection.
  setSelectionMode(v ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void TListBox::SetScrollWidth(int v) {
  scrollWidth_ = std::max(0, v);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Called directly so that the new width shows at once and not at the next layout.
  updateGeometries();
}

// The view sizes its horizontal range to the items; a scroll width wider
// than that widens the range.
void TListBox::updateGeometries() {
  QListWidget::updateGeometries();
  // The range is what does not fit: a scroll width of 300 in a view of 120 gives 180, which
  // replaces a smaller maximum. A width of 0 gives a negative number and changes nothing. The base
  // works its range out afresh, so this is repeated after it.
  const int extra = scrollWidth_ - viewport()->width();
  if (extra > horizontalScrollBar()->maximum())
    horizontalScrollBar()->setRange(0, extra);
}

void TListBox::SetSorted(bool v) {
  sorted_ = v;
  // Switching it off leaves the lines as they are, since sorting has rewritten items_ and the
  // earlier order is gone.
  if (v) ItemsChanged();
}

bool TListBox::Selected(int i) const {
  const QListWidgetItem* it = item(i);
  // QListWidget answers null for a row outside the list; that becomes an exception here, as in the
  // other methods that take a row.
  if (!it) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
  return it->isSelected();
}

void TListBox::SetSelected(int i, bool v) {
  QListWidgetItem* it = item(i);
  if (!it) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
  it->setSelected(v);
}

// -1 says that counting does not apply to a box with a single selection; 0 means several may be
// selected and none is.
int TListBox::SelCount() const { return multiSelect_ ? int(selectedItems().size()) : -1; }


// ---- TCheckListBox

VIVUR_DEFINE_CLASS(TCheckListBox, TListBox, CreatableFactory<TCheckListBox>(), [](TClassBuilder<TCheckListBox>& b) {
  b.Prop("AllowGrayed", TPropKind::Boolean, &TCheckListBox::AllowGrayed, &TCheckListBox::SetAllowGrayed).Def(0);
  b.EventProp("OnClickCheck", &TCheckListBox::OnClickCheck);
})

TCheckListBox::TCheckListBox(TComponent* owner) : TListBox(owner) {
  // itemChanged does not say what has changed: a font or a colour sends it as well as a check
  // mark. Edits made by code therefore run under syncing_, so as not to pass for a click.
  QObject::connect(static_cast<QListWidget*>(this), &QListWidget::itemChanged, static_cast<QListWidget*>(this),
                   [this](QListWidgetItem*) {
                     if (!syncing_ && !HasState(csLoading) && OnClickCheck) OnClickCheck(this);
                   });
}

void TCheckListBox::ItemsChanged() {
  // Keep the check marks of the items that stay, and which of them are
  // disabled.
  std::vector<Qt::CheckState> states;
  std::vector<bool> enabled;
  for (int i = 0; i < count(); ++i) {
    states.push_back(item(i)->checkState());
    enabled.push_back(item(i)->flags() & Qt::ItemIsEnabled);
  }
  TListBox::ItemsChanged();
  // The base's method clears the flag when it returns, so it is set again for the marks restored
  // below.
  syncing_ = true;
  for (int i = 0; i < count(); ++i) {
    Qt::ItemFlags flags = item(i)->flags() | Qt::ItemIsUserCheckable;
    if (size_t(i) < enabled.size() && !enabled[size_t(i)])
      flags &= ~Qt::ItemIsEnabled;
    item(i)->setFlags(flags);
    // Set even when unchecked, because Qt draws a box only for an item that has a check state. A
    // row beyond the saved ones starts unchecked and enabled.
    item(i)->setCheckState(size_t(i) < states.size() ? states[size_t(i)] : Qt::Unchecked);
  }
  syncing_ = false;
}

TCheckBoxState TCheckListBox::State(int i) const {
  const QListWidgetItem* it = item(i);
  if (!it) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
  return it->checkState() == Qt::Checked ? cbChecked : it->checkState() == Qt::PartiallyChecked ? cbGrayed
                                                                                               : cbUnchecked;
}

void TCheckListBox::SetState(int i, TCheckBoxState v) {
  QListWidgetItem* it = item(i);
  if (!it) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
  // Giving a header a check state would make a box appear on it, so the call is dropped without an
  // error.
  if (!(it->flags() & Qt::ItemIsUserCheckable)) return;  // a header
  syncing_ = true;
  it->setCheckState(v == cbChecked ? Qt::Checked : v == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
  syncing_ = false;
}

bool TCheckListBox::Header(int i) const {
  const QListWidgetItem* it = item(i);
  if (!it) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
  // There is no field for headers: an item is one when it cannot be checked, which is what
  // SetHeader arranges.
  return !(it->flags() & Qt::ItemIsUserCheckable);
}

// A header is bold, on the button colour and has no box. Turning it back into an item gives a new,
// unchecked box; the mark it had before is not kept.
void TCheckListBox::SetHeader(int i, bool v) {
  QListWidgetItem* it = item(i);
  if (!it) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
  syncing_ = true;
  QFont f = it->font();
  f.setBold(v);
  it->setFont(f);
  if (v) {
    it->setFlags(it->flags() & ~Qt::ItemIsUserCheckable);
    it->setData(Qt::CheckStateRole, QVariant());  // no box is drawn
    it->setBackground(palette().color(QPalette::Button));
  } else {
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(Qt::Unchecked);
    // An empty brush takes the item's own background away, so the list's colour shows again.
    it->setBackground(QBrush());
  }
  syncing_ = false;
}

bool TCheckListBox::ItemEnabled(int i) const {
  const QListWidgetItem* it = item(i);
  if (!it) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
  return it->flags() & Qt::ItemIsEnabled;
}

void TCheckListBox::SetItemEnabled(int i, bool v) {
  QListWidgetItem* it = item(i);
  if (!it) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
  it->setFlags(v ? it->flags() | Qt::ItemIsEnabled : it->flags() & ~Qt::ItemIsEnabled);
}
