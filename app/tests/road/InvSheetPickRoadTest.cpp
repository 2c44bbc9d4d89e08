// The inventory sheets' kind entries on a fresh data folder and over
// vivur-server: the shipped issue kinds stand in the main window's menus
// above "ساير انواع خروج"; a kind's new-sheet entry opens a new sheet of
// that kind, its existing-sheet entry and "با نوع دلخواه..." open the sheet
// picker, which on a new system has no sheet to offer.
#include "app/tests/road/RoadKit.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/documents/ui/ExtInvArtCDSFrame.h"
#include "inventory/documents/ui/InvArtSelectDlg.h"
#include "inventory/documents/ui/InvMenuMngr.h"
#include "platform/data/Field.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "ui/main/MainForm.h"

namespace {

class InvSheetPickRoadTest : public road::TRoadBothWaysTest {
 protected:
  // The shipped kinds alone: over the server a system of its own, which no
  // other road has given kinds of its own.
  bool OwnServerSystem() const override { return true; }
  // The kind entries of a menu item, by caption.
  QStringList kindEntries(const char* item) const {
    QStringList out;
    if (TMenuItem* m = Window()->MenuItem(QString::fromLatin1(item)))
      for (int i = 0; i < m->Count(); ++i)
        if (dynamic_cast<TInvMenuItem*>(m->Items(i)))
          out << m->Items(i)->Caption();
    return out;
  }
  // The picker answered: what it showed, then cancelled.
  void answerEmptyPicker(bool& seen) {
    Answer([&seen](TCustomForm* f) {
      auto* d = dynamic_cast<TInvArtSelectDlg*>(f);
      if (!d) {
        ADD_FAILURE() << "not the sheet picker: " << f->ClassInfo()->Name.toStdString();
        return f->SetModalResult(mrCancel);
      }
      seen = d->Caption() == QString::fromUtf8(SInvArtSelectCaption) &&
             d->lbl_ArtRange->Caption() == QString::fromUtf8(SNoInvArtInRange) && !d->btn_OK->Enabled();
      f->SetModalResult(mrCancel);
    });
  }
};

TEST_P(InvSheetPickRoadTest, TheShippedKindsOpenNewSheetsAndThePicker) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();
  const QString issue = QString::fromUtf8("خروج كالا");
  const QStringList issueKinds = {issue, QString::fromUtf8("برگشت ورود (دوره جاري)"),
                                  QString::fromUtf8("برگشت ورود (دوره قبل)")};
  // The receipt kinds stand before the issue kinds, as their menu items do.
  const QStringList shippedKinds =
      QStringList{QString::fromUtf8("ورود كالا"), QString::fromUtf8("برگشت خروج (دوره جاري)"),
                  QString::fromUtf8("برگشت خروج (دوره قبل)")} +
      issueKinds;
  ROAD_STEP("kind menus: the shipped receipt and issue kinds in both menus");
  EXPECT_EQ(kindEntries("mi_NewInvArts"), shippedKinds);
  EXPECT_EQ(kindEntries("mi_InvArts"), shippedKinds);

  ROAD_STEP("kind menus: a new sheet of the kind's own entry");
  Choose(issue);
  auto* sheet = Screen<TExtInvArtCDSFrame>("TExtInvArtCDSFrame");
  ASSERT_NE(sheet, nullptr) << "the new issue sheet did not open";
  EXPECT_TRUE(sheet->InvArtParams().IsNewArt());
  const int kindKey = sheet->DynCDS->FieldByName(QStringLiteral("iart_InvArtKindKey"))->AsInteger();
  EXPECT_TRUE(sheet->CancelUpdates(true));
  EXPECT_TRUE(TakeSaid().isEmpty());

  ROAD_STEP("kind menus: the existing sheets of the kind in the picker");
  TMenuItem* existing = nullptr;
  TMenuItem* sheets = Window()->MenuItem(QStringLiteral("mi_InvArts"));
  ASSERT_NE(sheets, nullptr);
  for (int i = 0; i < sheets->Count() && !existing; ++i)
    if (auto* e = dynamic_cast<TInvMenuItem*>(sheets->Items(i)); e && e->Caption() == issue)
      existing = e;
  ASSERT_NE(existing, nullptr);
  EXPECT_EQ(dynamic_cast<TInvMenuItem*>(existing)->KindKey, kindKey) << "the same kind as the new sheet's";
  EXPECT_TRUE(existing->Visible() && existing->Enabled());
  bool empty = false;
  answerEmptyPicker(empty);
  existing->Click();
  Settle();
  EXPECT_TRUE(empty) << "the picker did not open on a system without sheets";

  ROAD_STEP("the existing sheets of a chosen kind");
  bool picked = false, emptyAgain = false;
  AnswerFirstInPicker(QStringLiteral("iak_Key"), picked);
  answerEmptyPicker(emptyAgain);
  Choose(QStringLiteral("mi_InvExtArt_Custom"));
  EXPECT_TRUE(picked) << "no kind picker";
  EXPECT_TRUE(emptyAgain) << "no sheet picker after the kind";
  EXPECT_TRUE(TakeSaid().isEmpty());
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(InvSheetPickRoadTest);
