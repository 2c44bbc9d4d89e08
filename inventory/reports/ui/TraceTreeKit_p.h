// What the two trace-tree windows share: the toolbar's images, the jump
// menu, the keys of the tree and the reports of a line the main window
// asks for.
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogBuild.h"

#include <QString>
#include <functional>
#include <initializer_list>

class TComponent;
class TImageList;
class TMenuItem;
class TObject;
class TPopupMenu;
class TToolButton;

namespace TraceTreeKit {

// Back, forward, refresh, view, (unused), jump, the other tree.
TImageList* MakeImages(TComponent* owner);

// menu_Jump with mi_Jump (Ctrl+Enter) and mi_JumpNewFrame (Shift+Enter).
void MakeJumpMenu(TComponent* owner, TPopupMenu*& menu, TMenuItem*& jump, TMenuItem*& jumpNewFrame,
                  const std::function<void(TObject*)>& onClick);

struct TKeys {
  TToolButton *View, *Refresh, *Forward, *Back, *Jump;
  TMenuItem* JumpNewFrame;
  std::function<void()> Close;
};

// Enter views, Esc closes, F5 refreshes, F6 and Shift+F6 go forward and
// back, Ctrl+Enter jumps, Shift+Enter jumps into a new window. A handled
// key becomes 0.
void HandleKey(quint16& key, TShiftState shift, const TKeys& keys);

// The goods (byGoods) or centre transaction report of kind aggKind (0
// lines, 4 date ledger) on the key, floating, standing on the voucher line
// transKey, for the fiscal year of the line's date, the line not merged
// into the line it changes; false when the key is below 1. The report's
// facility is required.
bool OpenLineReport(bool byGoods, int aggKind, int key, int transKey, TDateTime lineDate);

// A tool button of a tree window: its member, name, hint, image and click
// handler; no handler makes a separator.
template <class F>
struct TTool {
  TToolButton* F::*Button;
  const char* Name;
  const char* Hint;
  int Image;
  void (F::*Handler)(TObject*);
};

// The buttons on the bar in their order; the jump button drops its menu
// down, back and forward start disabled (members btn_Jump, btn_Back,
// btn_Forward of the frame).
template <class F>
void MakeTools(F* frame, TToolBar* bar, TPopupMenu* jumpMenu, std::initializer_list<TTool<F>> tools) {
  for (const TTool<F>& t : tools) {
    auto* b = MakeControl<TToolButton>(frame, bar, QString::fromLatin1(t.Name));
    frame->*t.Button = b;
    if (!t.Handler) {
      b->SetStyle(tbsSeparator);
      continue;
    }
    b->SetHint(QString::fromUtf8(t.Hint));
    b->SetImageIndex(t.Image);
    b->OnClick = [frame, h = t.Handler](TObject* s) { (frame->*h)(s); };
  }
  frame->btn_Jump->SetStyle(tbsDropDown);
  frame->btn_Jump->SetDropdownMenu(jumpMenu);
  frame->btn_Back->SetEnabled(false);
  frame->btn_Forward->SetEnabled(false);
}

}  // namespace TraceTreeKit
