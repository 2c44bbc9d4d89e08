/*
 * Adds to the main window what happens at logout, one definition dialog per kind, and the upkeep
 * of the calendar and reminder lists. It finds these windows by casting the entries of ChildForms
 * and Frames to small interfaces, so it needs no knowledge of their classes. CloseForms runs the
 * logout steps in order, with a hook before them and events around the last ones.
 */
#include "ui/framework/ParentMainForm.h"

#include "client/ui/OrvaCltApp.h"
#include "client/ui/OrvaSettingsDlg.h"
#include "ui/framework/AppUtils.h"

VIVUR_DEFINE_CLASS(TParentMainForm, TParentForm, CreatableFactory<TParentMainForm>(),
                   [](TClassBuilder<TParentMainForm>&) {})

TParentMainForm::TParentMainForm(TComponent* owner) : TParentForm(owner) {}

TParentMainForm::~TParentMainForm() = default;

void TParentMainForm::AfterConstruction() {
  // Created before the base runs, because the base builds and docks the main frame, which may
  // already want the utilities.
  if (!NoAppUtils)
    AppUtils = Create<TAppUtils>(this);
  TParentForm::AfterConstruction();
}

void TParentMainForm::CloseForms() {
  BeforeCloseForms();
  if (TCustomForm* calendar = calendarWindow()) {
    // Taken off the list and the tree while the form is still alive, then freed.
    RemoveChildForm(calendar);
    calendar->Free();
  }
  FreeZrdFrames();
  if (OnFormsClosing)
    OnFormsClosing(this);
  if (TOrvaCltApp* app = OrvaCltApp(); app && app->CalenYearList)
    app->CalenYearList->Clear();
  if (OnFormsClosed)
    OnFormsClosed(this);
}

bool TParentMainForm::ActivateChildForm(const TClassInfo* formClass, const QVariant& params) {
  // With dialogs of kinds 1 and 2 open, params 2 passes over the first and shows the second;
  // params 3 gives false. A form that is no definition dialog follows the base rule.
  for (TCustomForm* form : ChildForms) {
    if (form->ClassInfo() != formClass)
      continue;
    auto* dlg = dynamic_cast<IDefinitionDlg*>(form);
    if (!dlg)
      return TParentForm::ActivateChildForm(formClass, params);
    if (dlg->GetKind() == params.toInt()) {
      ShowChildForm(form);
      return true;
    }
  }
  return false;
}

void TParentMainForm::NotifySettingsDlg() {
  for (TCustomForm* form : ChildForms)
    if (auto* dlg = dynamic_cast<TOrvaSettingsDlg*>(form)) {
      // On a hidden dialog the flag simply waits for its next activation.
      dlg->DefsChanged = true;
      // A dialog on the screen shows the new lists at once.
      if (dlg->isVisible()) dlg->FormActivate(dlg);
      return;
    }
}

bool TParentMainForm::hasReminderService() const {
  TOrvaCltApp* app = OrvaCltApp();
  return app && app->HasReminderService();
}

std::vector<TChildFrame*> TParentMainForm::openFrames() const {
  // A copy, so callers may free frames while walking the result.
  std::vector<TChildFrame*> frames = Frames;
  for (TCustomForm* form : ChildForms)
    if (auto* host = dynamic_cast<TFloatChildForm*>(form); host && host->Frame)
      frames.push_back(host->Frame);
  return frames;
}

TCustomForm* TParentMainForm::calendarWindow() const {
  for (TCustomForm* form : ChildForms)
    if (dynamic_cast<ICalendarWindow*>(form))
      return form;
  return nullptr;
}

void TParentMainForm::MarkZrdFramesStale(TFrameClass frameClass, const QString& caption) {
  if (!hasReminderService())
    return;
  for (TChildFrame* frame : openFrames())
    if (auto* list = dynamic_cast<IReminderListFrame*>(frame);
        list && frame->ClassInfo() == frameClass && frame->Caption() != caption)
      list->MarkForReread();
}

void TParentMainForm::RefreshCalendarForm() {
  if (!hasReminderService())
    return;
  // The cast cannot fail, as calendarWindow chose the form by the same cast.
  if (TCustomForm* calendar = calendarWindow())
    dynamic_cast<ICalendarWindow*>(calendar)->RereadMonth();
}

void TParentMainForm::FreeZrdFrames() {
  if (!hasReminderService())
    return;
  // Collected first: a freed frame leaves the lists it is walked from.
  for (TChildFrame* frame : openFrames())
    if (dynamic_cast<IReminderListFrame*>(frame))
      frame->Free();
}
