// The inventory roads' closing-stock steps: the generator's header dialog
// and its confirmation, answered as a clerk does.
#pragma once

#include "app/tests/road/RoadKit.h"
#include "inventory/documents/ui/ClosingInvArtCDSFrame.h"
#include "inventory/documents/ui/ClosingInvArtGenerator.h"
#include "inventory/documents/ui/InvArtDlgFrames.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/tests/InputSim.h"
#include "ui/framework/ChildFrame.h"

#include <gtest/gtest.h>
#include <QString>

namespace road {

class TClosingRoadTest : public TRoadBothWaysTest {
 protected:
  // The header dialog of a new closing sheet.
  static bool ClosingHeader(TCustomForm* f) {
    auto* window = dynamic_cast<TFloatChildForm*>(f);
    auto* d = window ? dynamic_cast<TBaseInvArtDlgFrame*>(window->Frame) : nullptr;
    return d && dynamic_cast<TClosingInvArtCDSFrame*>(d->MasterFrame);
  }
  // The generator's two first questions, for the next `mi_NewInvClosing`:
  // the header typed (warehouse 1, the description, the general
  // counterparty's account) and confirmed, then the confirmation's OK.
  // `typed` tells the header was typed, `summary` what the confirmation
  // showed (empty until it came).
  void AnswerClosingHeader(const QString& desc, const QString& account, bool& typed, QString& summary) {
    Answer([&typed, desc, account, this](TCustomForm* f) {
      if (!ClosingHeader(f)) {
        ADD_FAILURE() << "not the closing sheet's header: " << f->ClassInfo()->Name.toStdString();
        return f->SetModalResult(mrCancel);
      }
      typed = TypeIntoField(f, "iart_StockCode", QStringLiteral("1")) && TypeIntoField(f, "art_Desc", desc) &&
              TypeIntoField(f, "tr_AccCode", account);
      EXPECT_TRUE(typed) << ShownFields(f).join(' ').toStdString();
      ConfirmDialog(f);
    });
    Answer([&summary, this](TCustomForm* f) {
      auto* d = dynamic_cast<TClosingInvArtConfirmDlg*>(f);
      if (!d) {
        ADD_FAILURE() << "not the generator's confirmation: " << f->ClassInfo()->Name.toStdString();
        return f->SetModalResult(mrCancel);
      }
      summary = d->mm_Summary->GetText();
      Action(QStringLiteral("the confirmation's OK"));
      inputsim::MouseClick(d->btn_OK);
      Settle();
    });
  }
};

}  // namespace road
