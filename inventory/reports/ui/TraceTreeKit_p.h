// What the two trace-tree windows share: the toolbar's images, the jump
// menu and the keys of the tree.
#pragma once

#include "platform/ui/Controls.h"

#include <functional>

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

}  // namespace TraceTreeKit
