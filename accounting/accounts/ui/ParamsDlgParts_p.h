// The pieces the print and condition dialogs of this folder build their
// pages from (besides the placed controls of DialogBuild.h): a page of a
// page control, a frame filling a page.
#pragma once

#include "platform/ui/ComCtrls.h"
#include "ui/framework/DialogBuild.h"

inline TTabSheet* AddPage(TComponent* owner, TPageControl* pc, const char* name, const char* caption) {
  auto* ts = Create<TTabSheet>(owner);
  ts->SetName(QString::fromLatin1(name));
  ts->SetPageControl(pc);
  ts->SetCaption(QString::fromUtf8(caption));
  return ts;
}

template <class Frame>
Frame* FillPage(TComponent* owner, TTabSheet* sheet, const char* name) {
  auto* f = MakeControl<Frame>(owner, sheet, QString::fromLatin1(name));
  f->SetAlign(alClient);
  return f;
}
