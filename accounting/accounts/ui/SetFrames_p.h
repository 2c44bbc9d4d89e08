// What the editors of sets and of code-pattern sets share: the stoppable
// progress window of their long commands, and the stored form that may
// replace an editor's built-in one.
#pragma once

#include "accounting/accounts/ui/AccountsModules_p.h"
#include "client/ui/AccCltApp.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/WaitForm.h"

#include <QString>

// A stoppable progress window over `owner` with a first line, freed with
// its holder. Step shows the progress and ends the command silently when
// the user stopped it.
struct TSetProgress {
  TWaitForm* Form = nullptr;
  TSetProgress(TComponent* owner, const QString& text, const QString& caption = QString()) {
    Form = ShowStoppableProgressForm(owner);
    if (!caption.isEmpty())
      Form->SetCaption(caption);
    Form->lbl_Mes1->SetCaption(text);
    ProcessMessages();
  }
  ~TSetProgress() {
    if (Form)
      Form->Free();
  }
  TSetProgress(const TSetProgress&) = delete;
  TSetProgress& operator=(const TSetProgress&) = delete;
  void SetText(const QString& text) {
    Form->lbl_Mes1->SetCaption(text);
    ProcessMessages();
  }
  void Step(int total, int done) {
    ProcessMessages();
    if (Form->Cancelled())
      Abort();
    Form->SetProgress(total, done);
  }
};

// A message of the progress window with its count put in.
inline QString SetCountText(const char* text, int count) {
  return QString::fromUtf8(text).replace(QLatin1String("%d"), QString::number(count));
}

// The stored form definition the user chose for a screen kind; 0: the
// built-in form.
inline int SetEditorFormDef(int kind) {
  TAccCltApp& a = RequireAccApp();
  return a.Settings ? a.Settings->GetFormDefNum(kind) : 0;
}
