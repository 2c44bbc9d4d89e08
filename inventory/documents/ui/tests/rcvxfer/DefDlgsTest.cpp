// The form-definition dialogs of the posting patterns and the receipt
// sheets: the dispatcher's rows of their kinds open them, each names the
// screen's parts, and a second ask of a kind brings the open dialog
// forward; the sheets' dialog kinds give the designer their frames.
#include "inventory/base/ui/MatFinPatsCDSFrame.h"
#include "inventory/base/ui/MatFinPatsZfdDefDlg.h"
#include "inventory/documents/ui/ExtInvArtCDSFrame.h"
#include "inventory/documents/ui/ExtInvArtsDD_DM.h"
#include "inventory/documents/ui/InvArtDlgFrames.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/RcvInvArtCDSFrame.h"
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

// The designable kinds of the receipt and issue header and line dialogs
// and of the free counterparty lines and their dialog: each kind's row
// names its definition and frame, and the frame the designer's default
// form is made on is built over an editor of its own (of the sheet class
// whose definition it shows; the free lines' template over a receipt's)
// and goes with it.
TEST_P(ZfdDefDlgs, TheSheetDialogKindsGiveTheDesignerTheirFrames) {
  RegisterSheetDlgDefKinds();
  const TClassInfo* rcv = &TRcvInvArtCDSFrame::StaticClassInfo();
  const TClassInfo* ext = &TExtInvArtCDSFrame::StaticClassInfo();
  const auto ownedEditor = [](TBaseCDSFrame* f) -> TMasterCDSFrame* {
    if (auto* h = dynamic_cast<TBaseInvArtDlgFrame*>(f))
      return h->OwnedEditor;
    if (auto* l = dynamic_cast<TBaseInvTransDlgFrame*>(f))
      return l->OwnedEditor;
    if (auto* fl = dynamic_cast<TFreeOppTransesCDSFrame*>(f))
      return fl->OwnedEditor;
    if (auto* d = dynamic_cast<TFreeOppTransDlgFrame*>(f))
      return d->OwnedEditor;
    return nullptr;
  };
  const struct {
    int kind;
    TDataDef* dataDef;
    const TClassInfo* frame;
    const TClassInfo* editor;
  } cases[] = {
      {343, RequireRcvInvArtsDD().dd_InvArts, &TBaseInvArtDlgFrame::StaticClassInfo(), rcv},
      {344, RequireRcvInvArtsDD().dd_InvArts, &TBaseInvTransDlgFrame::StaticClassInfo(), rcv},
      {354, RequireExtInvArtsDD().dd_InvArts, &TBaseInvArtDlgFrame::StaticClassInfo(), ext},
      {355, RequireExtInvArtsDD().dd_InvArts, &TBaseInvTransDlgFrame::StaticClassInfo(), ext},
      {FreeOppTransesFormKind, RequireInvArtsDD().dd_FreeOppTransesTmpl, &TFreeOppTransesCDSFrame::StaticClassInfo(),
       rcv},
      {FreeOppTransDlgFormKind, RequireInvArtsDD().dd_FreeOppTransesTmpl, &TFreeOppTransDlgFrame::StaticClassInfo(),
       rcv},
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
    TMasterCDSFrame* editor = ownedEditor(frame);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->ClassInfo(), c.editor);
    frame->Free();
  }
}

INSTANTIATE_TEST_SUITE_P(Local, ZfdDefDlgs, ::testing::Values(std::make_tuple(DbBackend::SQLite, AccRoad::Local)),
                         AccRoadName);

}  // namespace
