// The virtual fields of the account and detail records on designed forms
// (the group's code, name, level, digit count, class) are answered by the
// list frame that shows the form: the definition modules route the
// question to it.
#pragma once

#include <QVariant>

class TComponent;

class IVirtualValueFrame {
 public:
  virtual ~IVirtualValueFrame() = default;
  virtual void GetVirtualValue(int contentId, QVariant& value) = 0;
};

// Asks the frame that encloses comp, or the master frame of the dialog
// frame that does; leaves value as it is when none answers.
void AskVirtualValueFrame(TComponent* comp, int contentId, QVariant& value);
