// The wage events on a fresh system, in local mode and over the server:
// after the login the user adds an event kind in the event kinds' list;
// the kind then stands in the event menus, and its item under the events
// worksheet opens the events dialog (titled in Persian, the kind shown by
// its code and name) and, confirmed, the worksheet; the item under the
// events list opens the list the same way.
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdDBGrid.h"
#include "payroll/definitions/ui/WTransKindsCDSFrame.h"
#include "payroll/definitions/ui/WTransMenuMngr.h"
#include "payroll/worksheets/ui/WTransListCDSFrame.h"
#include "payroll/worksheets/ui/WTransListDlgs.h"
#include "payroll/worksheets/ui/WTransParamsFrame.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/main/MainForm.h"

namespace {

class PayrollEventsRoadTest : public road::TRoadBothWaysTest {
 protected:
  // The item of the kind under the event menu of the menu kind, as the user
  // finds it there.
  TMenuItem* kindItem(int menuKind, const QString& caption) {
    auto* form = dynamic_cast<TMainForm*>(Window());
    TMenuItem* parent = form ? form->MenuItem(QString::fromLatin1(WTransMenuParentName(menuKind))) : nullptr;
    if (!parent || !parent->Visible() || !parent->Enabled())
      return nullptr;
    for (int i = 0; i < parent->Count(); ++i)
      if (parent->Items(i)->Caption() == caption && parent->Items(i)->Visible() && parent->Items(i)->Enabled())
        return parent->Items(i);
    return nullptr;
  }
  // Opens the kind's screen of the menu kind through its dialog, confirmed
  // as it stands; the dialog's title and kind caption.
  void openThroughDialog(int menuKind, const QString& kind, QString& title, QString& kindCaption) {
    TMenuItem* item = kindItem(menuKind, kind);
    ASSERT_NE(item, nullptr) << "the event menu has no item for the kind";
    Answer([&](TCustomForm* form) {
      auto* dlg = dynamic_cast<TWTransListDlg*>(form);
      ASSERT_NE(dlg, nullptr) << "not the events dialog";
      title = dlg->Caption();
      kindCaption = dlg->TransFrame->msg_TransKind->Caption();
      // Enter presses the dialog's default button, OK.
      Press(Qt::Key_Return);
    });
    item->Click();
    Settle();
  }
};

TEST_P(PayrollEventsRoadTest, AnEventKindsWorksheetAndListOpenFromTheEventMenus) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  const QString kind = QString::fromUtf8("مرخصي استحقاقي");
  ROAD_STEP("event kinds: a new kind");
  Choose(QStringLiteral("mi_WTransKinds"));
  auto* kinds = Screen<TWTransKindsCDSFrame>("TWTransKindsCDSFrame");
  ASSERT_NE(kinds, nullptr) << "the event kinds did not open";
  const QStringList row = AddByDialog(kinds->dbg_List, "trk_Name", kind);
  ASSERT_FALSE(row.isEmpty()) << "the kind typed is not in the list";

  ROAD_STEP("the kind's events worksheet from the event menu");
  QString title, kindCaption;
  openThroughDialog(wmkWorksheet, kind, title, kindCaption);
  EXPECT_EQ(title, QString::fromUtf8(SWTransWorksheetTitle));
  EXPECT_TRUE(kindCaption.startsWith(QStringLiteral("(1) "))) << kindCaption.toStdString();
  auto* worksheet = Screen<TWTransListCDSFrame>("TWTransListCDSFrame");
  ASSERT_NE(worksheet, nullptr) << "the worksheet did not open";
  EXPECT_FALSE(worksheet->ListMode());
  EXPECT_TRUE(worksheet->btn_Insert->Visible());

  ROAD_STEP("the kind's events list from the event menu");
  openThroughDialog(wmkList, kind, title, kindCaption);
  EXPECT_EQ(title, QString::fromUtf8(SWTransListTitle));
  bool listOpen = false;
  std::vector<TChildFrame*> open;
  dynamic_cast<TMainForm*>(Window())->FindFrames(open, &TWTransListCDSFrame::StaticClassInfo(), {});
  for (TChildFrame* f : open)
    listOpen = listOpen || static_cast<TWTransListCDSFrame*>(f)->ListMode();
  EXPECT_TRUE(listOpen) << "the list did not open";
  const QStringList said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(PayrollEventsRoadTest);
