// The journal's dialog on both backends, in process and over HTTP: reached
// from an open journal's filter button it keeps the kind and the form and
// gives the changed content back to the journal, which reads its rows
// again; a form list with nothing chosen is refused.
#include "JrnlFixture.h"
#include "ModalSteps.h"
#include "accounting/ledgers/ui/Jrnl.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"

class JrnlDlgTest : public JrnlReportTest {};

TEST_P(JrnlDlgTest, TheFilterButtonChangesTheContentOfTheOpenJournal) {
  open(jkAggArt, 0, 2);
  ASSERT_EQ(rows().front().acc, QStringLiteral("102"));
  bool seen = false;
  {
    ModalSteps modal;
    modal.Then([&](TCustomForm* f) {
      auto* dlg = dynamic_cast<TJrnlDlg*>(f);
      ASSERT_NE(dlg, nullptr);
      seen = true;
      TJrnlContentFrame* c = dlg->ContentFrame;
      // The open journal keeps its kind and form.
      EXPECT_FALSE(c->cb_Kind->Enabled());
      EXPECT_FALSE(c->cb_Zfd->Enabled());
      EXPECT_EQ(c->cb_Kind->ItemIndex(), jkAggArt);
      c->cb_Mode->SetItemIndex(1);
      c->cb_Kind->SetItemIndex(jkLines);
      c->rg_TillSumState->SetItemIndex(0);
      f->SetModalResult(mrOk);
    });
    ASSERT_NE(frame->btn_Filter, nullptr);
    frame->btn_Filter->Click();
  }
  EXPECT_TRUE(seen);
  EXPECT_EQ(frame->GetParams().Kind, jkAggArt);
  EXPECT_EQ(frame->GetParams().Rec.LevelKind, 1);
  // General accounts, the opening row at the top.
  EXPECT_EQ(rows(), (std::vector<TJrnlRow>{{"-2", 5300, 5300},
                                           {"-4", 0, 0},
                                           {"1", 50, 0},
                                           {"2", 0, 50},
                                           {"1", 70, 0},
                                           {"1", 0, 70},
                                           {"1", 25, 0},
                                           {"2", 0, 25}}));
}

TEST_P(JrnlDlgTest, AFormListWithNothingChosenIsRefused) {
  // A stored form of the journal by voucher: the list offers it.
  conn->execute(QStringLiteral("insert into _FormDef (fd_Order, fd_Name, fd_Kind, fd_FormDfm) values (1, ?, ?, "
                               "'object F: TZfdFrame end')"),
                {QStringLiteral("jrnl"), JrnlFormKind(jkAggArt)});
  auto* dlg = Create<TJrnlDlg>(nullptr);
  struct Free {
    TJrnlDlg* d;
    ~Free() { d->Free(); }
  } free{dlg};
  TArtParams p;
  rangeParams(p);
  dlg->Load(TJ_StatusRec{}, jkAggArt, -1, p);
  TComboBox* forms = dlg->ContentFrame->cb_Zfd;
  ASSERT_GT(forms->Items()->Count(), 0);
  EXPECT_NO_THROW(dlg->ContentFrame->Check());
  forms->SetItemIndex(-1);
  try {
    dlg->ContentFrame->Check();
    ADD_FAILURE() << "no form is chosen";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QString::fromUtf8(SJrnlNoForm));
  }
}

VIVUR_CDSFRAME_ROADS(JrnlDlgTest);
