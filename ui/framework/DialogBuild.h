// Small dialogs built in code: a named control on its parent, the OK and
// Cancel buttons at the foot ("تصويب", "لغو"), and a modal run that frees
// the dialog whatever happens.
//
//   edt = MakeControl<TEdit>(this, this, "edt_Num");
//   AddOkCancel(this, 400, 250, btn_OK, btn_Cancel);
//   RunDialog<TMyDlg>([&](TMyDlg* d) { d->Prepare(x); }, [&](TMyDlg* d) { x = d->Value(); });
#pragma once

#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"

template <class T>
T* MakeControl(TComponent* owner, TWinControl* parent, const QString& name) {
  T* c = Create<T>(owner);
  c->SetName(name);
  c->SetParent(parent);
  return c;
}

// A named control at its place on its parent; PlaceCaptioned also gives it
// its caption, 20 pixels high.
template <class T>
T* PlaceControl(TComponent* owner, TWinControl* parent, const QString& name, int left, int top, int width,
                int height) {
  T* c = MakeControl<T>(owner, parent, name);
  c->SetBounds(left, top, width, height);
  return c;
}

template <class T>
T* PlaceControl(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width, int height) {
  return PlaceControl<T>(owner, parent, QString::fromLatin1(name), left, top, width, height);
}

template <class T>
T* PlaceCaptioned(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int left, int top,
                  int width) {
  T* c = PlaceControl<T>(owner, parent, name, left, top, width, 20);
  c->SetCaption(QString::fromUtf8(caption));
  return c;
}

// A right-to-left dialog of that client size, centred on the screen.
inline void SetDialogFrame(TForm* f, int width, int height) {
  f->SetBiDiMode(bdRightToLeft);
  f->SetBorderStyle(bsDialog);
  f->SetPosition(poScreenCenter);
  f->SetClientWidth(width);
  f->SetClientHeight(height);
}

// The two buttons at the right of the foot of a form whose client area is
// width by height; OK is the default, Cancel the cancel button.
inline void AddOkCancel(TForm* f, int width, int height, TBitBtn*& ok, TBitBtn*& cancel) {
  ok = MakeControl<TBitBtn>(f, f, QStringLiteral("btn_OK"));
  ok->SetBounds(width - 106, height - 38, 96, 28);
  ok->SetCaption(QString::fromUtf8("تصويب"));
  ok->SetModalResult(mrOk);
  ok->SetDefault(true);
  cancel = MakeControl<TBitBtn>(f, f, QStringLiteral("btn_Cancel"));
  cancel->SetBounds(width - 210, height - 38, 96, 28);
  cancel->SetCaption(QString::fromUtf8("لغو"));
  cancel->SetModalResult(mrCancel);
  cancel->SetCancel(true);
}

// A page of a page control, and a frame filling a page.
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

// Creates the dialog, lets `prepare` fill it, shows it modally and, on OK,
// lets `take` read it; true on OK. The dialog is freed in any case.
template <class D, class Prepare, class Take>
bool RunDialog(Prepare prepare, Take take) {
  auto* dlg = Create<D>(nullptr);
  struct Guard {
    D* d;
    ~Guard() { d->Free(); }
  } guard{dlg};
  prepare(dlg);
  if (dlg->ShowModal() != mrOk)
    return false;
  take(dlg);
  return true;
}
