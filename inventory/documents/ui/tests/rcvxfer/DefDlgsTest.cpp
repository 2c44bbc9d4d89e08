// The form-definition dialogs of the posting patterns and the receipt
// sheets: the dispatcher's rows of their kinds open them, each names the
// screen's parts, and a second ask of a kind brings the open dialog
// forward.
#include "inventory/base/ui/MatFinPatsCDSFrame.h"
#include "inventory/base/ui/MatFinPatsZfdDefDlg.h"
#include "inventory/documents/ui/ExtInvArtsDD_DM.h"
#include "inventory/documents/ui/InvArtDlgFrames.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/RcvInvArtsDD_DM.h"
#include "inventory/documents/ui/RcvInvArtsZfdDefDlg.h"
#include "inventory/documents/ui/tests/rcvxfer/RcvXferFixture.h"
#include "ui/framework/ParentMainForm.h"
#include "ui/main/DefKinds.h"

namespace {

class ZfdDefDlgs : public RcvXferEditor {};

TEST_P(ZfdDefDlgs, TheDispatcherOpensEachKindsDialogWithItsPartCaptions) {
  auto* main = Create<TParentMainForm>(nullptr);
  RegisterMatFinPatsZfdDefDlg(main);
  RegisterRcvInvArtsZfdDefDlg(main);
  const struct {
    int kind;
    const TClassInfo* dlgClass;
    QString part3, part4, part5;
  } cases[] = {
      {MatFinPatsFormKind, &TMatFinPatsZfdDefDlg::StaticClassInfo(), u(SMatFinPatsPart3), u(SMatFinPatsPart4),
       u(SMatFinPatsPart5)},
      {342, &TRcvInvArtsZfdDefDlg::StaticClassInfo(), u(SRcvInvArtsPart3), u("پاصفحه فرعي"), u(SRcvInvArtsPart5)},
      {RcvInvArtNFFormKind, &TRcvInvArtsZfdDefDlg::StaticClassInfo(), u(SRcvInvArtsPart3), u("پاصفحه فرعي"),
       u(SRcvInvArtsPart5)},
  };
  for (const auto& c : cases) {
    const TDefKindRow* row = TDefKindHandlers::Find(TDefDispatcher::FormDefs, c.kind);
    ASSERT_TRUE(row && row->Open) << c.kind;
    row->Open(c.kind, 0);
    TZfdDefDlg* open = nullptr;
    int count = 0;
    for (TCustomForm* f : main->ChildForms)
      if (auto* d = dynamic_cast<TZfdDefDlg*>(f); d && d->GetKind() == c.kind && d->ClassInfo() == c.dlgClass) {
        open = d;
        ++count;
      }
    ASSERT_NE(open, nullptr) << c.kind;
    EXPECT_EQ(open->GetPartCaption(3), c.part3) << c.kind;
    EXPECT_EQ(open->GetPartCaption(4), c.part4) << c.kind;
    EXPECT_EQ(open->GetPartCaption(5), c.part5) << c.kind;
    // Asked again: the open one, no second.
    row->Open(c.kind, 0);
    int again = 0;
    for (TCustomForm* f : main->ChildForms)
      if (auto* d = dynamic_cast<TZfdDefDlg*>(f); d && d->GetKind() == c.kind)
        ++again;
    EXPECT_EQ(again, count) << c.kind;
  }
  main->Free();
}

// The designable kinds of the receipt and issue header dialogs: each
// kind's row names its definition and frame, and the frame the
// designer's default form is made on is built over an editor of its own
// and goes with it.
TEST_P(ZfdDefDlgs, TheSheetDialogKindsGiveTheDesignerTheirFrames) {
  RegisterSheetDlgDefKinds();
  const struct {
    int kind;
    TDataDef* dataDef;
    const TClassInfo* frame;
  } cases[] = {
      {343, RequireRcvInvArtsDD().dd_InvArts, &TBaseInvArtDlgFrame::StaticClassInfo()},
      {354, RequireExtInvArtsDD().dd_InvArts, &TBaseInvArtDlgFrame::StaticClassInfo()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const TDefKindRow* row = TDefKindHandlers::Find(TDefDispatcher::FormDefs, c.kind);
    ASSERT_TRUE(row && row->DataDef && row->FrameClass.Construct);
    EXPECT_EQ(row->DataDef(), c.dataDef);
    EXPECT_EQ(row->FrameClass.Class, c.frame);
    EXPECT_FALSE(row->HasDetail);
    TBaseCDSFrame* frame = row->FrameClass.Construct();
    ASSERT_NE(frame, nullptr);
    frame->AfterConstruction();
    EXPECT_EQ(frame->ClassInfo(), c.frame);
    frame->Free();
  }
}

INSTANTIATE_TEST_SUITE_P(Local, ZfdDefDlgs, ::testing::Values(std::make_tuple(DbBackend::SQLite, AccRoad::Local)),
                         AccRoadName);

}  // namespace
