// The context menu that repeats a screen's tool bars.
#include "controls/ZfdPopUpMenu.h"
#include "platform/ui/StdCtrls.h"

#include "ZfdFixture.h"

#include <QMenu>
#include <QTimer>

using namespace zfdtest;

namespace {

// Builds tool bars and checks the context menu made from them. AddToolBarButtons creates the
// items, while UpdateItems copies the buttons' current captions, short cuts and states into them,
// so a change to a button shows in the menu only after the next update. Clicks and short cuts go
// the other way, from the item to its button. Bar keeps the buttons in the order they were made,
// which is also the order of the menu items.
struct Bar {
  TToolBar* bar;
  std::vector<TToolButton*> buttons;
};

Bar MakeBar(TForm* form, const std::vector<std::pair<QString, QString>>& namesAndHints) {
  Bar b{Create<TToolBar>(form), {}};
  b.bar->SetParent(form);
  for (const auto& [name, hint] : namesAndHints) {
    auto* t = Create<TToolButton>(form);
    t->SetName(name);
    t->SetParent(b.bar);
    t->SetHint(hint);
    b.buttons.push_back(t);
  }
  return b;
}

}  // namespace

TEST(ZfdPopUpMenu, MirrorsVisibleButtonsOfEachBar) {
  Form f;
  Bar master = MakeBar(f.form, {{"tb_Add", "جديد (Ins)"}, {"tb_Edit", "اصلاح"}, {"tb_Delete", "حذف (Ctrl+Del)"}});
  // Hidden before the bar is added, so the button gets no item at all, and FindButtonItem returns
  // null for it below.
  master.buttons[2]->SetVisible(false);
  Bar detail = MakeBar(f.form, {{"btnPrint", "چاپ (Ctrl+P)"}});
  auto* menu = Create<TZfdPopUpMenu>(f.form);
  menu->AddToolBarButtons(master.bar);
  menu->AddToolBarButtons(detail.bar);
  QStringList names;
  for (int i = 0; i < menu->Items()->Count(); ++i) names << menu->Items()->Items(i)->Name();
  // The prefix "tb_" is replaced by "mi_", while a name without it is kept whole behind "mi_". The
  // unnamed third item separates the two bars.
  EXPECT_EQ(names, QStringList({"mi_Add", "mi_Edit", "", "mi_btnPrint"}));
  menu->UpdateItems();
  EXPECT_QEQ(menu->Items()->Items(2)->Caption(), "-");
  EXPECT_EQ(menu->FindButtonItem(master.buttons[1]), menu->Items()->Items(1));
  EXPECT_EQ(menu->FindButtonItem(master.buttons[2]), nullptr);

  // A missing or invisible bar adds nothing.
  const int count = menu->Items()->Count();
  menu->AddToolBarButtons(nullptr);
  detail.bar->SetVisible(false);
  menu->AddToolBarButtons(detail.bar);
  EXPECT_EQ(menu->Items()->Count(), count);
}

TEST(ZfdPopUpMenu, CaptionAndShortCutFromTheHint) {
  struct Case {
    QString hint, caption;
    TShortCut shortCut;
  } cases[] = {
      {"Save (Ctrl+S)", "Save ", TShortCut(scCtrl | 'S')},
      {"ذخيره(Ctrl+S) ) ", "ذخيره", TShortCut(scCtrl | 'S')},
      {"افزودن (+)", "افزودن ", 0x6B},
      {"كاستن (-)", "كاستن ", 0x6D},
      {"Save", "Save", 0},
      {"Save (later)", "Save (later)", 0},
      {"", "", 0},
  };
  for (const Case& c : cases) {
    QString caption;
    // Starts at 1 so that an expected 0 shows the function really wrote it.
    TShortCut sc = 1;
    // The hint is cut at the bracket only if that holds a short cut: "Save (Ctrl+S)" leaves "Save
    // " with its space, but "Save (later)" stays whole.
    ZfdHintToCaption(c.hint, caption, sc);
    EXPECT_QEQ(caption, c.caption) << c.hint.toStdString();
    EXPECT_EQ(sc, c.shortCut) << c.hint.toStdString();
  }
}

TEST(ZfdPopUpMenu, StatesAreTakenAtEachPopupAndClicksPassedOn) {
  Form f;
  Bar b = MakeBar(f.form, {{"tb_Save", "ذخيره (Ctrl+S)"}, {"tb_Filter", "فيلتر"}, {"tb_More", "بيشتر"}});
  b.buttons[1]->SetStyle(tbsCheck);
  b.buttons[2]->SetStyle(tbsDropDown);
  auto* drop = Create<TPopupMenu>(f.form);
  auto* sub = Create<TMenuItem>(f.form);
  sub->SetName("mi_Excel");
  sub->SetCaption("اكسل");
  drop->Items()->Add(sub);
  int popups = 0;
  drop->OnPopup = [&](TObject*) {
    ++popups;
    // Done in the popup handler, so the item below is disabled only if the handler runs before the
    // state is copied.
    sub->SetEnabled(false);
  };
  b.buttons[2]->SetDropdownMenu(drop);
  int saves = 0, excels = 0;
  b.buttons[0]->OnClick = [&](TObject*) { ++saves; };
  sub->OnClick = [&](TObject*) { ++excels; };

  auto* menu = Create<TZfdPopUpMenu>(f.form);
  menu->AddToolBarButtons(b.bar);
  TMenuItem* save = menu->Items()->Items(0);
  TMenuItem* more = menu->Items()->Items(2);
  ASSERT_EQ(more->Count(), 1);
  EXPECT_QEQ(more->Items(0)->Name(), "Submi_Excel");

  menu->UpdateItems();
  EXPECT_QEQ(save->Caption(), QStringLiteral("ذخيره "));
  EXPECT_EQ(save->ShortCut(), TShortCut(scCtrl | 'S'));
  EXPECT_EQ(more->ShortCut(), 0) << "a drop-down button's item has no short cut";
  EXPECT_EQ(popups, 1) << "its menu was told it pops up";
  EXPECT_FALSE(more->Items(0)->Enabled());

  b.buttons[0]->SetEnabled(false);
  EXPECT_TRUE(save->Enabled()) << "no state of its own between popups";
  menu->UpdateItems();
  EXPECT_FALSE(save->Enabled());
  b.buttons[0]->SetEnabled(true);
  menu->UpdateItems();

  save->Click();
  EXPECT_EQ(saves, 1);
  menu->Items()->Items(1)->Click();
  EXPECT_TRUE(b.buttons[1]->Down()) << "a check button toggles";
  // With the handler still set, the next update would disable the sub-item again and its click
  // would not arrive.
  drop->OnPopup = nullptr;
  sub->SetEnabled(true);
  menu->UpdateItems();
  more->Items(0)->Click();
  EXPECT_EQ(excels, 1);

  // The menu opens only while allowed; its short cuts answer only while not suppressed.
  menu->PopupAllowed = false;
  b.buttons[0]->SetEnabled(false);
  menu->Popup(10, 10);
  EXPECT_TRUE(save->Enabled()) << "not opened, not updated";
  menu->PopupAllowed = true;
  // Popup returns only when the menu is closed, so a timer closes it.
  QTimer::singleShot(50, [menu] { menu->Items()->QtMenu()->close(); });
  menu->Popup(10, 10);
  EXPECT_FALSE(save->Enabled());
  b.buttons[0]->SetEnabled(true);
  menu->UpdateItems();
  // IsShortCut also performs the click, which brings saves from 1 to 2; the button had to be
  // enabled again first.
  EXPECT_TRUE(menu->IsShortCut(TShortCut(scCtrl | 'S')));
  EXPECT_EQ(saves, 2);
  menu->ShortCutsSuppressed = true;
  EXPECT_FALSE(menu->IsShortCut(TShortCut(scCtrl | 'S')));
  EXPECT_EQ(saves, 2);
}
