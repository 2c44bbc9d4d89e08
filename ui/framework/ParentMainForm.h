// The base of every main window of the family: a TParentForm that owns the
// application utilities, closes the calendar and the reminder lists at
// logout, keeps one definition dialog per kind among its separate windows
// and tells an open settings dialog when stored definitions change.
//
// The windows it treats specially come with other parts of the program and
// are known here only by what they answer: a definition dialog its kind, the
// calendar window its month, a reminder list its re-reading.
#pragma once

#include "ui/framework/ParentForm.h"

#include <functional>

class TAppUtils;

// A definition dialog (form definitions, print column sets, print
// templates): at most one per definition kind is open.
class IDefinitionDlg {
 public:
  virtual ~IDefinitionDlg() = default;
  virtual int GetKind() const = 0;
};

// The calendar window.
class ICalendarWindow {
 public:
  virtual ~ICalendarWindow() = default;
  virtual void RereadMonth() = 0;
};

// A reminder list frame.
class IReminderListFrame {
 public:
  virtual ~IReminderListFrame() = default;
  // Its rows are read again when it is next shown.
  virtual void MarkForReread() = 0;
};

class TParentMainForm : public TParentForm {
  VIVUR_CLASS(TParentMainForm)
 public:
  explicit TParentMainForm(TComponent* owner);
  ~TParentMainForm() override;
  void AfterConstruction() override;

  // Owned by the form; none when NoAppUtils was set before construction
  // ended (a derived constructor sets it).
  TAppUtils* AppUtils = nullptr;
  bool NoAppUtils = false;
  TNotifyEvent OnFormsClosing;
  TNotifyEvent OnFormsClosed;

  // ---- virtual operations ----
  virtual void BeforeCloseForms() {}
  // At logout: the calendar window and the reminder lists go, and the
  // application's calendar years are forgotten.
  virtual void CloseForms();
  virtual int GeoLocTreeImageIndex() { return 3; }
  virtual int CoordSelImageIndex() { return 3; }
  virtual void FormDefsChanged() { NotifySettingsDlg(); }
  virtual void PrnTmplDefsChanged() {}
  virtual void MDDefsChanged() { NotifySettingsDlg(); }
  virtual void AddrBookChanged() {}

  // A definition dialog is brought up only for its own kind (params).
  bool ActivateChildForm(const TClassInfo* formClass, const QVariant& params) override;

  // The first open settings dialog reloads its definition lists when it is
  // next activated.
  void NotifySettingsDlg();
  // The reminder operations act only with a reminder service.
  void MarkZrdFramesStale(TFrameClass frameClass, const QString& caption);
  void RefreshCalendarForm();
  void FreeZrdFrames();

 private:
  bool hasReminderService() const;
  TCustomForm* calendarWindow() const;
  // Docked frames, then floating ones.
  std::vector<TChildFrame*> openFrames() const;
};
