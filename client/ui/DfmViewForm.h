// A window that shows a form-description text as it is stored (the stored
// instances dialog shows an instance's text in it, with Ctrl on its exit
// button). It frees itself when closed.
#pragma once

#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

class TDfmViewForm : public TForm {
  VIVUR_CLASS(TDfmViewForm)
 public:
  explicit TDfmViewForm(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TMemo* mem_DFM = nullptr;

  void FormClose(TObject* Sender, TCloseAction& Action);
};

// Shows `text` in a new window, not waiting for it.
TDfmViewForm* ShowDfmText(const QString& text);
