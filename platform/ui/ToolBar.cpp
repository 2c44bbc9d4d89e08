/*
 * Lays out tool buttons in rows on a bar and keeps each button's look, pressed state, action and
 * menu in step. The bar holds the shared settings (images, captions, sizes, flatness); a change to
 * images, captions or flatness runs UpdateLook on its buttons and then asks for a realign. A mouse
 * click goes from Qt's clicked signal to Click, which settles a check button through SetDown and
 * then runs the action or the inherited click. Images, menus and actions are held as plain
 * pointers, which Notification clears when those objects are removed.
 */
#include "platform/ui/ToolBar.h"

#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"

#include <QMenu>
#include <QPainter>
#include <algorithm>

namespace {
// The names stand in the order of TToolButtonStyle, so a name's position equals its enum value. A
// new style must be added at the same place in both.
const TEnumInfo kToolButtonStyle{QStringLiteral("TToolButtonStyle"),
                                 {"tbsButton", "tbsCheck", "tbsDropDown", "tbsSeparator", "tbsDivider"}};
constexpr int kSeparatorWidth = 8;
}  // namespace

const TEnumInfo& ToolButtonStyleInfo() { return kToolButtonStyle; }

// ---- TToolButton

VIVUR_DEFINE_CLASS(TToolButton, TGraphicControl, CreatableFactory<TToolButton>(), [](TClassBuilder<TToolButton>& b) {
  // Properties are registered alphabetically with the event last, which is why the inherited ones
  // come in small groups between the button's own. The values given to Def equal the field
  // initialisers in the header; keep the two in step.
  b.Ref("Action", &TToolButton::Action, &TToolButton::SetAction);
  b.Prop("AllowAllUp", TPropKind::Boolean, &TToolButton::AllowAllUp, &TToolButton::SetAllowAllUp).Def(0);
  b.Publish({&TControl::PropertyPool()}, {"Caption"});
  b.Prop("Down", TPropKind::Boolean, &TToolButton::Down, &TToolButton::SetDown).Def(0);
  b.Ref("DropdownMenu", &TToolButton::DropdownMenu, &TToolButton::SetDropdownMenu);
  b.Publish({&TControl::PropertyPool()}, {"Enabled"});
  b.Prop("Grouped", TPropKind::Boolean, &TToolButton::Grouped, &TToolButton::SetGrouped).Def(0);
  b.Publish({&TControl::PropertyPool()}, {"Hint"});
  b.Prop("ImageIndex", TPropKind::Integer, &TToolButton::ImageIndex, &TToolButton::SetImageIndex).Def(-1);
  b.Publish({&TControl::PropertyPool()}, {"ParentShowHint", "PopupMenu", "ShowHint"});
  b.Enum("Style", kToolButtonStyle, &TToolButton::Style, &TToolButton::SetStyle).Def(tbsButton);
  b.Publish({&TControl::PropertyPool()}, {"Visible"});
  b.Prop("Wrap", TPropKind::Boolean, &TToolButton::Wrap, &TToolButton::SetWrap).Def(0);
  b.Publish({&TControl::PropertyPool()}, {"OnClick"});
})

TToolButton::TToolButton(TComponent* owner) : TWidgetControl<QToolButton, TGraphicControl>(owner) {
  SetInitialSize(23, 22);
  setAutoRaise(true);
  setFocusPolicy(Qt::NoFocus);
  QObject::connect(static_cast<QToolButton*>(this), &QToolButton::clicked, static_cast<QToolButton*>(this),
                   [this] { Click(); });
  UpdateLook();
}

// The click handler captures this, so it is cut off before the members and the Qt base are torn
// down.
TToolButton::~TToolButton() { QObject::disconnect(static_cast<QToolButton*>(this), nullptr, nullptr, nullptr); }

void TToolButton::BeforeDestruction() {
  SetAction(nullptr);
  TWidgetControl::BeforeDestruction();
}

// Null when the button stands on something other than a tool bar; callers must check.
TToolBar* TToolButton::ToolBar() const { return dynamic_cast<TToolBar*>(Parent()); }

void TToolButton::SetStyle(TToolButtonStyle v) {
  style_ = v;
  if (v == tbsSeparator || v == tbsDivider) SetWidth(kSeparatorWidth);
  setCheckable(v == tbsCheck);
  setPopupMode(v == tbsDropDown ? QToolButton::MenuButtonPopup : QToolButton::DelayedPopup);
  // Qt unchecks a button that stops being checkable, so down_ is cleared to match.
  if (v != tbsCheck) down_ = false;
  UpdateLook();
  if (Parent()) Parent()->Realign();
}

void TToolButton::SetDown(bool v) {
  // Only a check button can be down; for other styles a request to press becomes a release.
  if (style_ != tbsCheck) v = false;
  if (v == down_) return;
  down_ = v;
  // Neighbours are set to false, and SetDown(false) does not come back here, so releasing a group
  // cannot recurse.
  if (v) ReleaseGroup();
  syncing_ = true;
  setChecked(v);
  syncing_ = false;
  if (action_)
    if (auto* a = dynamic_cast<TAction*>(action_)) a->SetChecked(v);
}

void TToolButton::ReleaseGroup() {
  // The group: the grouped check buttons next to this one on the bar.
  TWinControl* p = Parent();
  if (!grouped_ || !p) return;
  const int me = p->IndexOfControl(this);
  // Walks left and then right until something that is not a grouped check button ends the run.
  // With A, B, C, a separator and D, pressing C releases B and A, while D keeps its state. The
  // break leaves only the inner loop, so the other side is still searched.
  for (int dir : {-1, 1})
    for (int i = me + dir; i >= 0 && i < p->ControlCount(); i += dir) {
      auto* b = dynamic_cast<TToolButton*>(p->Controls(i));
      if (!b || !b->grouped_ || b->style_ != tbsCheck) break;
      b->SetDown(false);
    }
}

void TToolButton::Click() {
  if (style_ == tbsSeparator || style_ == tbsDivider) return;
  if (style_ == tbsCheck && !syncing_) {
    // Qt has already toggled the button when clicked arrives, so isChecked gives the state the
    // user asked for.
    bool want = isChecked();
    // A grouped button stays down unless the group may be all up.
    if (!want && grouped_ && !allowAllUp_) want = true;
    // Setting down_ to the opposite stops SetDown from returning early. If a grouped button that
    // is down is clicked, Qt shows it raised and want is turned back to true; SetDown(true) then
    // has to run in full to check it again.
    down_ = !want;
    SetDown(want);
  }
  // A linked action replaces the inherited Click, which is not reached. The pressed state is
  // settled by then, so the action runs with the new state in place.
  if (action_) {
    action_->Execute();
    return;
  }
  TGraphicControl::Click();
}

void TToolButton::SetImageIndex(int v) {
  imageIndex_ = v;
  UpdateLook();
}

void TToolButton::SetWrap(bool v) {
  wrap_ = v;
  if (Parent()) Parent()->Realign();
}

void TToolButton::SetDropdownMenu(TPopupMenu* m) {
  if (dropdownMenu_) dropdownMenu_->RemoveFreeNotification(this);
  dropdownMenu_ = m;
  if (m) {
    m->FreeNotification(this);
    // The button shows the menu's own QMenu. Its aboutToShow signal comes before the menu appears,
    // so DoPopup runs first. The handler looks at dropdownMenu_ again because the menu may have
    // been detached since the connection was made.
    QMenu* qm = m->Items()->QtMenu();
    QObject::connect(qm, &QMenu::aboutToShow, static_cast<QToolButton*>(this), [this] {
      if (dropdownMenu_) {
        dropdownMenu_->SetPopupComponent(this);
        RunShowingException([&] { dropdownMenu_->DoPopup(); });
      }
    });
  }
  setMenu(m ? m->Items()->QtMenu() : nullptr);
}

void TToolButton::DropDown() {
  // Qt's showMenu returns only after the user has closed the menu.
  if (dropdownMenu_) showMenu();
}

void TToolButton::SetAction(TBasicAction* a) { LinkAction(this, this, action_, a); }

void TToolButton::ActionChanged(TBasicAction* action) {
  // Only a TAction carries the caption, image and checked state copied here; another kind of
  // action leaves the button as it is.
  auto* a = dynamic_cast<TAction*>(action);
  if (!a) return;
  SetCaption(a->Caption());
  SetEnabled(a->Enabled());
  SetVisible(a->Visible());
  SetHint(a->Hint());
  imageIndex_ = a->ImageIndex();
  if (style_ == tbsCheck) {
    // Writes the state directly instead of through SetDown, so the value just read from the action
    // is not sent back to it.
    down_ = a->Checked();
    syncing_ = true;
    setChecked(down_);
    syncing_ = false;
  }
  UpdateLook();
}

void TToolButton::ActionFreed(TBasicAction* action) {
  if (action == action_) action_ = nullptr;
}

void TToolButton::Notification(TComponent* c, TOperation op) {
  TWidgetControl::Notification(c, op);
  if (op != TOperation::opRemove) return;
  if (c == action_) action_ = nullptr;
  if (c == dropdownMenu_) {
    dropdownMenu_ = nullptr;
    // Qt does not take ownership of a button's menu, so the link to the departing one must be
    // dropped here.
    setMenu(nullptr);
  }
}

void TToolButton::UpdateLook() {
  TToolBar* bar = ToolBar();
  TImageList* images = bar ? bar->Images() : nullptr;
  QIcon icon;
  // An index outside the list, such as the default -1, gives no icon instead of a failed lookup.
  if (images && imageIndex_ >= 0 && imageIndex_ < images->Count()) icon = QIcon(images->Image(imageIndex_));
  setIcon(icon);
  setText(StripAccelChars(GetText()).isEmpty() ? QString() : GetText());
  const bool captions = bar && bar->ShowCaptions();
  // A button without an icon shows its text even when captions are off, so it is not left blank.
  setToolButtonStyle(captions ? (icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextUnderIcon)
                              : (icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly));
  if (bar) setAutoRaise(bar->Flat());
  update();
}

void TToolButton::TextChanged() { UpdateLook(); }

void TToolButton::ApplyBiDiMode() {
  TWidgetControl::ApplyBiDiMode();
  setLayoutDirection(UseRightToLeftReading() ? Qt::RightToLeft : Qt::LeftToRight);
}

void TToolButton::paintEvent(QPaintEvent* e) {
  if (style_ == tbsSeparator) return;
  if (style_ == tbsDivider) {
    QPainter p(this);
    // The divider is a groove of a dark line and a light one beside it: at width 8 they stand at x
    // 4 and 5.
    const int x = width() / 2;
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(x, 2, x, height() - 3);
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(x + 1, 2, x + 1, height() - 3);
    return;
  }
  QToolButton::paintEvent(e);
}

// ---- TToolBar

VIVUR_DEFINE_CLASS(TToolBar, TWinControl, CreatableFactory<TToolBar>(), [](TClassBuilder<TToolBar>& b) {
  b.Publish({&TControl::PropertyPool(), &TWinControl::PropertyPool()}, {"Align", "Anchors", "AutoSize", "BiDiMode"});
  b.Prop("ButtonHeight", TPropKind::Integer, &TToolBar::ButtonHeight, &TToolBar::SetButtonHeight).Def(22);
  b.Prop("ButtonWidth", TPropKind::Integer, &TToolBar::ButtonWidth, &TToolBar::SetButtonWidth).Def(23);
  b.Publish({&TControl::PropertyPool(), &TWinControl::PropertyPool()}, {"Caption", "Color", "Constraints", "Enabled"});
  b.Prop("Flat", TPropKind::Boolean, &TToolBar::Flat, &TToolBar::SetFlat).Def(0);
  b.Publish({&TControl::PropertyPool(), &TWinControl::PropertyPool()}, {"Font", "Hint"});
  b.Ref("Images", &TToolBar::Images, &TToolBar::SetImages);
  b.Publish({&TControl::PropertyPool(), &TWinControl::PropertyPool()},
            {"ParentBiDiMode", "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu"});
  b.Prop("ShowCaptions", TPropKind::Boolean, &TToolBar::ShowCaptions, &TToolBar::SetShowCaptions).Def(0);
  b.Publish({&TControl::PropertyPool(), &TWinControl::PropertyPool()}, {"ShowHint", "TabOrder", "TabStop", "Visible"});
  b.Prop("Wrapable", TPropKind::Boolean, &TToolBar::Wrapable, &TToolBar::SetWrapable).Def(1);
})

TToolBar::TToolBar(TComponent* owner) : TWidgetControl<QWidget, TWinControl>(owner) {
  SetInitialSize(150, 29);
  align_ = alTop;
}

TToolBar::~TToolBar() {
  // The list's change callback captures this bar, so it must not outlive it.
  if (images_) images_->UnRegisterChanges(this);
}

int TToolBar::ButtonCount() const {
  int n = 0;
  for (int i = 0; i < ControlCount(); ++i)
    if (dynamic_cast<TToolButton*>(Controls(i))) ++n;
  return n;
}

TToolButton* TToolBar::Buttons(int i) const {
  // The index counts tool buttons only, since i drops just when the cast succeeds. With a button,
  // a combo box and a button, Buttons(1) is the last one; an index past the end gives null.
  for (int k = 0; k < ControlCount(); ++k)
    if (auto* b = dynamic_cast<TToolButton*>(Controls(k)); b && i-- == 0) return b;
  return nullptr;
}

void TToolBar::UpdateButtons() {
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* b = dynamic_cast<TToolButton*>(Controls(i))) b->UpdateLook();
  // Captions and icons are settled before the realign, because showing captions can widen buttons.
  Realign();
}

void TToolBar::SetImages(TImageList* v) {
  if (images_ && images_ != v) images_->UnRegisterChanges(this);
  if (v) {
    v->FreeNotification(this);
    // A list filled after the buttons were made (a frame loads its
    // pictures as it is created) gives them their pictures then.
    v->RegisterChanges(this, [this] { UpdateButtons(); });
  }
  images_ = v;
  UpdateButtons();
}

void TToolBar::SetShowCaptions(bool v) {
  showCaptions_ = v;
  UpdateButtons();
}

void TToolBar::SetButtonWidth(int v) {
  buttonWidth_ = std::max(1, v);
  Realign();
}

void TToolBar::SetButtonHeight(int v) {
  buttonHeight_ = std::max(1, v);
  Realign();
}

void TToolBar::SetFlat(bool v) {
  flat_ = v;
  UpdateButtons();
}

void TToolBar::SetWrapable(bool v) {
  wrapable_ = v;
  Realign();
}

void TToolBar::Notification(TComponent* c, TOperation op) {
  TWinControl::Notification(c, op);
  // The list is going: nothing of it is asked any more.
  if (op == TOperation::opRemove && c == images_) {
    // Cleared before the refresh, because UpdateLook asks the bar for its images.
    images_ = nullptr;
    UpdateButtons();
  }
}

void TToolBar::AlignControls(TControl* control, QRect& rect) {
  // Buttons in their order, from the reading edge, in rows. Other controls
  // (a combo box, an edit) stand in the row with their own size, centred
  // on the row's height.
  const bool rtl = UseRightToLeftAlignment();
  const int width = ClientWidth();
  int x = 0, y = 0;
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    if (!c->Visible()) continue;
    auto* b = dynamic_cast<TToolButton*>(c);
    if (!b) {
      const int w = c->Width();
      // The test x > 0 keeps a control wider than the bar on the row it begins, instead of leaving
      // an empty row above it.
      if (wrapable_ && x > 0 && x + w > width) {
        x = 0;
        y += buttonHeight_;
      }
      // A control 16 high in a row of 22 sits 3 lower; one taller than the row starts at its top.
      // From right to left the position is mirrored: on a bar 100 wide, x 0 and width 23 give a
      // left edge of 77.
      c->SetBounds(rtl ? width - x - w : x, y + std::max(0, (buttonHeight_ - c->Height()) / 2), w, c->Height());
      x += w;
      continue;
    }
    const bool sep = b->Style() == tbsSeparator || b->Style() == tbsDivider;
    // Separators keep their own width, while other buttons take the bar's, widened to fit the
    // caption when captions are shown.
    int w = sep ? b->Width() : buttonWidth_;
    if (!sep && showCaptions_)
      w = std::max(w, QFontMetrics(b->font()).horizontalAdvance(StripAccelChars(b->Caption())) + 8);
    if (b->Style() == tbsDropDown) w += 14;
    // With a client width of 100 and buttons 23 wide, four fit, ending at 92. The fifth would
    // reach 115, so it starts the next row at y 22.
    if (wrapable_ && x > 0 && x + w > width) {
      x = 0;
      y += buttonHeight_;
    }
    b->SetBounds(rtl ? width - x - w : x, y, w, buttonHeight_);
    x += w;
    // Wrap breaks the row after this button even when Wrapable is off. A hidden button was skipped
    // above, so its Wrap has no effect.
    if (b->Wrap()) {
      x = 0;
      y += buttonHeight_;
    }
  }
}
