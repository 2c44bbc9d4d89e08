// The form-definition dialogs of the posting patterns and the receipt
// sheets, asked for by the main window's dispatcher as the settings' form
// pages ask for a kind: each kind opens its module's dialog naming the
// screen's parts, and a second ask brings the open dialog forward.
#include "app/tests/commands/ProgramWindowFixture.h"
#include "designer/forms/ui/DefDlg.h"
#include "inventory/base/ui/MatFinPatsZfdDefDlg.h"
#include "inventory/documents/ui/RcvInvArtsZfdDefDlg.h"
#include "platform/rtl/Literal.h"

namespace {

class InvFormDefDlgsTest : public ProgramWindowFixture {
 protected:
  InvFormDefDlgsTest() : ProgramWindowFixture(QStringLiteral("vivur-invdefdlgs")) {}
  // The open definition dialogs of the kind.
  std::vector<TZfdDefDlg*> openOf(int kind) const {
    std::vector<TZfdDefDlg*> out;
    for (TCustomForm* f : form->ChildForms)
      if (auto* d = dynamic_cast<TZfdDefDlg*>(f); d && d->GetKind() == kind)
        out.push_back(d);
    return out;
  }
};

// Posting patterns (306), full receipt sheets (342) and receipt sheets in
// quantities only (387).
TEST_F(InvFormDefDlgsTest, TheMainWindowOpensEachKindsDialogWithItsPartCaptions) {
  const struct {
    int kind;
    const TClassInfo* dlgClass;
    QString part3, part5;
  } cases[] = {
      {306, &TMatFinPatsZfdDefDlg::StaticClassInfo(), u(SMatFinPatsPart3), u(SMatFinPatsPart5)},
      {342, &TRcvInvArtsZfdDefDlg::StaticClassInfo(), u(SRcvInvArtsPart3), u(SRcvInvArtsPart5)},
      {387, &TRcvInvArtsZfdDefDlg::StaticClassInfo(), u(SRcvInvArtsPart3), u(SRcvInvArtsPart5)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    form->ShowFormDefsOfKind(c.kind, 0);
    ProcessMessages();
    const std::vector<TZfdDefDlg*> open = openOf(c.kind);
    ASSERT_EQ(open.size(), 1u) << "the dispatcher opened no dialog of the kind";
    EXPECT_EQ(open[0]->ClassInfo(), c.dlgClass) << open[0]->ClassInfo()->Name.toStdString();
    EXPECT_EQ(open[0]->GetPartCaption(3), c.part3);
    EXPECT_EQ(open[0]->GetPartCaption(5), c.part5);
    form->ShowFormDefsOfKind(c.kind, 0);
    ProcessMessages();
    EXPECT_EQ(openOf(c.kind), open) << "a second dialog of the kind";
    open[0]->Close();
    ProcessMessages();
  }
}

}  // namespace
