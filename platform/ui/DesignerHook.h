// The hook through which a form designer takes over a form: every paint,
// key and mouse event of a control in the design state is offered to the
// designer first, and the form tells it of removals and renames.
#pragma once

#include <QString>

class QEvent;
class TComponent;
class TControl;
enum class TOperation;

class TDesignerHook {
 public:
  virtual ~TDesignerHook() = default;
  // True takes the event from the control.
  virtual bool IsDesignMsg(TControl* sender, QEvent* event) = 0;
  virtual void Notification(TComponent* component, TOperation operation) {}
  virtual void ValidateRename(TComponent* component, const QString& curName, const QString& newName) {}
  virtual QString UniqueName(const QString& baseName) = 0;
  virtual TComponent* GetRoot() = 0;
  virtual void Modified() {}
};
