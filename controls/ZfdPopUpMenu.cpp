#include "controls/ZfdPopUpMenu.h"

#include "platform/ui/ActnList.h"

namespace {

constexpr quint16 VK_ADD = 0x6B, VK_SUBTRACT = 0x6D;

QString MirrorName(const QString& buttonName) {
  if (buttonName.contains(QLatin1String("tb_"))) return QString(buttonName).replace(QLatin1String("tb_"), "mi_");
  return QStringLiteral("mi_") + buttonName;
}

// Names are unique in their owner; a clash (two menus over one bar) gets a
// number rather than an error.
void NameItem(TComponent* item, const QString& wanted) {
  if (wanted.isEmpty()) return;
  QString name = wanted;
  TComponent* owner = item->Owner();
  for (int n = 2; owner && owner->FindComponent(name) && owner->FindComponent(name) != item; ++n)
    name = wanted + QString::number(n);
  item->SetName(name);
}

void AddMirrors(TComponent* owner, TMenuItem* into, TMenuItem* from) {
  for (int i = 0; i < from->Count(); ++i) into->Add(Create<TZfdMenuItemBasedMenuItem>(owner, from->Items(i)));
}

}  // namespace

void ZfdHintToCaption(const QString& hint, QString& caption, TShortCut& shortCut) {
  caption = hint;
  shortCut = 0;
  int end = int(hint.size());
  while (end > 0 && (hint[end - 1] == QLatin1Char(' ') || hint[end - 1] == QLatin1Char(')'))) --end;
  const int open = int(hint.lastIndexOf(QLatin1Char('('), end - 1));
  if (open < 0) return;
  const QString text = hint.mid(open + 1, end - open - 1);
  TShortCut sc = 0;
  if (text == QLatin1String("+"))
    sc = VK_ADD;
  else if (text == QLatin1String("-"))
    sc = VK_SUBTRACT;
  else
    sc = TextToShortCut(text);
  if (!sc) return;
  shortCut = sc;
  caption = hint.left(open);
}

// ---- TZfdMenuItem

VIVUR_DEFINE_CLASS(TZfdMenuItem, TMenuItem, nullptr, [](auto&) {})

void TZfdMenuItem::Update() { UpdateSubItems(); }

void TZfdMenuItem::UpdateSubItems() {
  for (int i = 0; i < Count(); ++i)
    if (auto* sub = dynamic_cast<TZfdMenuItem*>(Items(i))) sub->Update();
}

// ---- TZfdToolBtnBasedMenuItem

VIVUR_DEFINE_CLASS(TZfdToolBtnBasedMenuItem, TZfdMenuItem, nullptr, [](auto&) {})

TZfdToolBtnBasedMenuItem::TZfdToolBtnBasedMenuItem(TComponent* owner, TToolButton* button)
    : TZfdMenuItem(owner), button_(button) {
  if (!button) return;
  button->FreeNotification(this);
  NameItem(this, MirrorName(button->Name()));
  if (button->Style() == tbsDropDown && button->DropdownMenu()) AddMirrors(owner, this, button->DropdownMenu()->Items());
}

void TZfdToolBtnBasedMenuItem::Notification(TComponent* c, TOperation op) {
  TZfdMenuItem::Notification(c, op);
  if (op == TOperation::opRemove && c == button_) button_ = nullptr;
}

void TZfdToolBtnBasedMenuItem::Update() {
  if (!button_) return;
  SetImageIndex(button_->ImageIndex());
  SetEnabled(button_->Enabled());
  SetVisible(button_->Visible());
  if (button_->Style() == tbsSeparator || button_->Style() == tbsDivider) {
    SetCaption(QStringLiteral("-"));
  } else {
    QString caption;
    TShortCut sc = 0;
    ZfdHintToCaption(button_->Hint(), caption, sc);
    SetCaption(caption);
    if (button_->Style() == tbsDropDown) {
      SetShortCut(0);
      // Its menu's items become current before they are mirrored.
      if (TPopupMenu* m = button_->DropdownMenu())
        if (m->OnPopup) m->OnPopup(m);
    } else {
      SetShortCut(sc);
    }
  }
  UpdateSubItems();
}

void TZfdToolBtnBasedMenuItem::Click() {
  TZfdMenuItem::Click();
  if (!button_) return;
  if (button_->Style() == tbsCheck) button_->SetDown(!button_->Down());
  if (button_->Style() == tbsButton || button_->Style() == tbsCheck) button_->Click();
}

// ---- TZfdMenuItemBasedMenuItem

VIVUR_DEFINE_CLASS(TZfdMenuItemBasedMenuItem, TZfdMenuItem, nullptr, [](auto&) {})

TZfdMenuItemBasedMenuItem::TZfdMenuItemBasedMenuItem(TComponent* owner, TMenuItem* mirrored)
    : TZfdMenuItem(owner), mirrored_(mirrored) {
  if (!mirrored) return;
  mirrored->FreeNotification(this);
  NameItem(this, mirrored->Name().isEmpty() ? QString() : QStringLiteral("Sub") + mirrored->Name());
  SetAutoCheck(mirrored->AutoCheck());
  SetDefault(mirrored->Default());
  SetGroupIndex(mirrored->GroupIndex());
  SetRadioItem(mirrored->RadioItem());
  AddMirrors(owner, this, mirrored);
}

void TZfdMenuItemBasedMenuItem::Notification(TComponent* c, TOperation op) {
  TZfdMenuItem::Notification(c, op);
  if (op == TOperation::opRemove && c == mirrored_) mirrored_ = nullptr;
}

void TZfdMenuItemBasedMenuItem::Update() {
  if (!mirrored_) return;
  SetCaption(mirrored_->Caption());
  SetChecked(mirrored_->Checked());
  SetEnabled(mirrored_->Enabled());
  SetImageIndex(mirrored_->ImageIndex());
  SetShortCut(mirrored_->ShortCut());
  SetVisible(mirrored_->Visible());
  UpdateSubItems();
}

void TZfdMenuItemBasedMenuItem::Click() {
  TZfdMenuItem::Click();
  if (mirrored_) mirrored_->Click();
}

// ---- TZfdPopUpMenu

VIVUR_DEFINE_CLASS(TZfdPopUpMenu, TPopupMenu, nullptr, [](auto&) {})

void TZfdPopUpMenu::AddToolBarButtons(TToolBar* toolBar) {
  if (!toolBar || !toolBar->Visible()) return;
  TComponent* owner = Owner() ? Owner() : this;
  if (Items()->Count() > 0) {
    auto* sep = Create<TZfdMenuItem>(owner);
    sep->SetCaption(QStringLiteral("-"));
    Items()->Add(sep);
  }
  if (!Images()) SetImages(toolBar->Images());
  for (int i = 0; i < toolBar->ButtonCount(); ++i) {
    TToolButton* b = toolBar->Buttons(i);
    if (b && b->Visible()) Items()->Add(Create<TZfdToolBtnBasedMenuItem>(owner, b));
  }
}

TZfdToolBtnBasedMenuItem* TZfdPopUpMenu::FindButtonItem(TToolButton* button) const {
  for (int i = 0; i < Items()->Count(); ++i)
    if (auto* item = dynamic_cast<TZfdToolBtnBasedMenuItem*>(Items()->Items(i)))
      if (item->ToolButton() == button) return item;
  return nullptr;
}

void TZfdPopUpMenu::UpdateItems() {
  for (int i = 0; i < Items()->Count(); ++i)
    if (auto* item = dynamic_cast<TZfdMenuItem*>(Items()->Items(i))) item->Update();
}

void TZfdPopUpMenu::Popup(int x, int y) {
  if (!PopupAllowed) return;
  UpdateItems();
  TPopupMenu::Popup(x, y);
}

bool TZfdPopUpMenu::IsShortCut(TShortCut s) { return !ShortCutsSuppressed && TPopupMenu::IsShortCut(s); }
