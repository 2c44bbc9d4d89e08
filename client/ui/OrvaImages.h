// Image lists shared by the screens of several kinds of definition, made
// once for the program: the instances tree's node pictures and its tool
// bar's buttons.
#pragma once

#include "platform/ui/Component.h"
#include "platform/ui/Registry.h"

class TImageList;

// Pictures of imgl_InstancesTree.
enum : int { InsRootImage = 0, InsOpenImage = 1, InsNodeImage = 2 };

// Pictures of imgl_InstancesToolBar, in the order of the tool bar's buttons.
enum TInsToolImage : int {
  tiAdd, tiAddChild, tiModifyName, tiModify, tiDelete, tiCopy, tiMoveUp, tiMoveDown, tiSaveXML, tiLoadXML, tiPreview,
  tiSelect, tiExit
};

class TOrvaImages : public TComponent {
  VIVUR_CLASS(TOrvaImages)
 public:
  explicit TOrvaImages(TComponent* owner);
  TImageList* imgl_InstancesTree = nullptr;
  TImageList* imgl_InstancesToolBar = nullptr;
  // The form designer's pictures of control kinds (ComponentImageCount
  // pictures: the palette's, the parts' at 21 to 25, tab sheets, columns
  // and rows) and of its editing commands (EditImageCount pictures, in the
  // order of the command bar).
  TImageList* imgl_Components = nullptr;
  TImageList* imgl_EditComponents = nullptr;
};

inline constexpr int ComponentImageCount = 50;
inline constexpr int EditImageCount = 19;

// The program's one set, made on first use (a GUI application must exist).
TOrvaImages* OrvaImages();
