// The dataset frame without a server: its tool bars' pictures, its key
// table, its creation rules and the go-to-row request.
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/OrvaCDS.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DB.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/BaseCDSFrame.h"
#include "ui/framework/RecNumLocateDlg.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// A frame over a local dataset of ten rows.
class TLocalFrame : public TBaseCDSFrame {
 public:
  TLocalFrame() : TBaseCDSFrame(nullptr, nullptr, 0, nullptr, nullptr, 0) {
    Data.FieldDefs().Add(QStringLiteral("n"), TFieldType::ftInteger);
    Data.CreateDataSet();
    for (int i = 1; i <= 10; ++i)
      Data.InsertRecord({i});
  }
  TOrvaCDS Data;
  int Closes = 0;
  TOrvaCDS* GetMstCDS() override { return &Data; }
};

struct FrameGuard {
  TLocalFrame* f = Create<TLocalFrame>();
  ~FrameGuard() { f->Free(); }
};

TEST(BaseCDSFrame, EveryButtonImageHasAPicture) {
  FrameGuard g;
  ASSERT_NE(g.f->imgl_CDSFrame, nullptr);
  for (TToolBar* bar : {g.f->tb_Master, g.f->tb_Detail})
    for (int i = 0; i < bar->ButtonCount(); ++i) {
      TToolButton* b = bar->Buttons(i);
      if (b->ImageIndex() < 0 || b->Style() == tbsSeparator)
        continue;
      const QImage img = g.f->imgl_CDSFrame->Image(b->ImageIndex()).toImage();
      bool drawn = false;
      for (int y = 0; y < img.height() && !drawn; ++y)
        for (int x = 0; x < img.width() && !drawn; ++x)
          drawn = qAlpha(img.pixel(x, y)) > 0;
      EXPECT_TRUE(drawn) << b->Name().toStdString() << " image " << b->ImageIndex();
    }
}

TEST(BaseCDSFrame, TheKeyTable) {
  FrameGuard g;
  TLocalFrame* f = g.f;
  auto press = [f](quint16 key, TShiftState shift) {
    f->FrameKeyDown(key, shift);
    return key;
  };
  const TShiftState ctrl = 1u << ssCtrl;
  // No detail dataset: its tool bar is hidden and Ctrl+Down moves the master.
  EXPECT_FALSE(f->tb_Detail->Visible());
  f->Data.First();
  EXPECT_EQ(press(40, ctrl), 0);
  EXPECT_EQ(f->Data.RecNo(), 2);
  // F5 with the refresh button hidden stays with the host.
  f->btn_Refresh->SetVisible(false);
  EXPECT_EQ(press(116, 0), 116);
  // Esc does not close while the master tool bar offers editing.
  f->btn_GridEdit->SetVisible(true);
  EXPECT_EQ(press(27, 0), 27);
  // Ctrl+F4 is always taken.
  f->btn_Close->SetVisible(false);
  EXPECT_EQ(press(115, ctrl), 0);
  // A disabled button leaves its key unhandled.
  f->btn_Print->SetEnabled(false);
  EXPECT_EQ(press('P', ctrl), 'P');
  // The filter button takes Ctrl+F3 only when there is one.
  EXPECT_EQ(f->FilterButton, nullptr);
  EXPECT_EQ(press(114, ctrl), 114);
}

// A frame with a master grid that presses its edit button after the base
// setup, as the frames do once they know the user's rights.
class TGridFrame : public TLocalFrame {
 public:
  explicit TGridFrame(bool pressAfterSetup) : press_(pressAfterSetup) { Grid = Create<TZfdDBGrid>(this); }
  TZfdDBGrid* Grid = nullptr;
  TZfdDBGrid* GetMstGrid() override { return Grid; }
  void DoCreate() override {
    TLocalFrame::DoCreate();
    btn_GridEdit->SetDown(press_);
  }

 private:
  bool press_;
};

bool editing(TZfdDBGrid* g) {
  return (g->Options() & (1u << dgEditing)) && !(g->Options() & (1u << dgRowSelect));
}
bool selectingRows(TZfdDBGrid* g) {
  return (g->Options() & (1u << dgRowSelect)) && !(g->Options() & (1u << dgEditing));
}

TEST(BaseCDSFrame, TheGridFollowsItsEditButtonWhoeverMovesIt) {
  for (bool pressed : {true, false}) {
    SCOPED_TRACE(pressed ? "pressed after the setup" : "left raised");
    TGridFrame* f = Create<TGridFrame>(pressed);
    struct Free {
      TGridFrame* f;
      ~Free() { f->Free(); }
    } free{f};
    ASSERT_EQ(f->btn_GridEdit->Down(), pressed);
    EXPECT_EQ(editing(f->Grid), pressed);
    EXPECT_EQ(selectingRows(f->Grid), !pressed);
    EXPECT_TRUE(f->Grid->Options() & (1u << dgAlwaysShowSelection));
    // Moved by code, by a click and back.
    f->btn_GridEdit->SetDown(!pressed);
    EXPECT_EQ(editing(f->Grid), !pressed);
    static_cast<QAbstractButton*>(f->btn_GridEdit)->click();  // as the mouse does
    EXPECT_EQ(f->btn_GridEdit->Down(), pressed);
    EXPECT_EQ(editing(f->Grid), pressed);
    f->LeaveGridEdit();
    EXPECT_FALSE(f->btn_GridEdit->Down());
    EXPECT_TRUE(selectingRows(f->Grid));
    f->EnterGridEdit();
    EXPECT_TRUE(f->btn_GridEdit->Down());
    EXPECT_TRUE(editing(f->Grid));
  }
}

TEST(BaseCDSFrame, TheNumberIsFixedOnceTheDefinitionWasRead) {
  FrameGuard g;
  g.f->FormDefLoaded = true;
  EXPECT_NO_THROW(g.f->SetZfdNum(0));
  EXPECT_THROW(g.f->SetZfdNum(3), Exception);
}

TEST(BaseCDSFrame, PageSizeItemsCarryTheFramesSizes) {
  FrameGuard g;
  for (TMenuItem* item : {g.f->mi_LowPacketRecords, g.f->mi_MediumPacketRecords, g.f->mi_HighPacketRecords}) {
    EXPECT_EQ(item->Tag, -1);
    EXPECT_EQ(item->Caption(), QStringLiteral("-1 سطر در هر صفحه"));
  }
  EXPECT_EQ(g.f->mi_NoPacketRecords->Tag, -1);
}

TEST(RecNumLocateDlg, TheRequestByPageAndChoice) {
  auto* d = Create<TRecNumLocateDlg>(nullptr);
  struct Case {
    bool Jump;
    int Value, Choice;
    bool WantRelative;
    int WantCount;
  } cases[] = {
      {false, 7, 0, false, 7},   // row 7 from the start
      {false, 1, 1, false, -1},  // the last row
      {false, 0, 0, false, 0},   // nothing
      {true, 5, 0, true, 5},     // five rows on
      {true, 5, 1, true, -5},    // five rows back
  };
  for (const Case& c : cases) {
    d->PageCtrl->SetActivePage(c.Jump ? d->ts_JumpRel : d->ts_JumpAbs);
    (c.Jump ? d->edt_Jump : d->edt_RecNum)->SetAsInteger(c.Value);
    (c.Jump ? d->rg_JumpType : d->rg_CountType)->SetItemIndex(c.Choice);
    bool relative = !c.WantRelative;
    int count = 99;
    d->GetLocateRequest(relative, count);
    EXPECT_EQ(relative, c.WantRelative);
    EXPECT_EQ(count, c.WantCount);
  }
  d->Fill(250, 12);
  EXPECT_EQ(d->lbl_RecCount->GetText(), QStringLiteral("تعداد سطرها: 250"));
  EXPECT_EQ(d->edt_RecNum->GetAsInteger(), 12);
  d->Free();
}

TEST(CountDeltaChanges, CountsByUpdateStatus) {
  TClientDataSet ds;
  ds.FieldDefs().Add(QStringLiteral("n"), TFieldType::ftInteger);
  ds.CreateDataSet();
  for (int i = 1; i <= 4; ++i)
    ds.InsertRecord({i});
  ds.MergeChangeLog();
  ds.First();
  ds.Edit();
  ds.Fields()[0]->SetAsInteger(10);
  ds.Post();
  ds.Next();
  ds.Delete();
  ds.InsertRecord({20});
  ds.InsertRecord({21});
  int modified = -1, inserted = -1, deleted = -1;
  TBaseCDSFrame::CountDeltaChanges(ds.Delta(), modified, inserted, deleted);
  EXPECT_EQ(modified, 1);
  EXPECT_EQ(inserted, 2);
  EXPECT_EQ(deleted, 1);
  TBaseCDSFrame::CountDeltaChanges(QByteArray(), modified, inserted, deleted);
  EXPECT_EQ(modified + inserted + deleted, 0);
}

}  // namespace
