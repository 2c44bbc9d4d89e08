// The kinds the main window's three definition dispatchers know: for each
// dispatcher (form definitions, print templates, column sets) a row per
// kind. A plain row names what the generic opener of its dispatcher is
// given (data definition, template or frame class, captions); a module row
// hands the kind to the module's own opener, for report families whose
// dialogs are subclasses. Each module registers its kinds when its library
// starts; a kind nobody registered opens nothing.
//
//   TDefKindRow row;
//   row.DataDef = [] { return AccBaseDD_DM->dd_AccList; };
//   row.TemplateClass = [](TComponent* o, TDataDef*) { return Create<TAccListPrnTmpl>(o); };
//   TDefKindHandlers::RegisterPrint(940, row);          // templates and column sets
//   TDefKindHandlers::Find(TDefDispatcher::MDDefs, 940);
#pragma once

#include "designer/forms/ui/DefDlg.h"

#include <QString>
#include <functional>
#include <vector>

class TComponent;
class TDataDef;
class TPrnTemplate;

enum class TDefDispatcher { FormDefs, PrnTemplates, MDDefs };

struct TDefKindRow {
  // ---- a plain row
  // The data definition the dialog works on (made when the row is used:
  // the definition modules may not exist yet at registration).
  std::function<TDataDef*()> DataDef;
  // Templates and column sets: the class the kind's report prints with.
  std::function<TPrnTemplate*(TComponent* owner, TDataDef* dataDef)> TemplateClass;
  // Form definitions: the screen's frame class and whether the form has
  // detail parts.
  TFormDefFrameClass FrameClass;
  bool HasDetail = false;
  // A dialog on one row of the data definition's first detail dataset (a
  // line dialog), its form generated over that dataset's fields.
  bool DetailDialog = false;
  // Empty: the data definition's description.
  QString FormCaption, GroupName;
  // Run before the dialog opens (a module refreshing its pick lists).
  std::function<void()> BeforeOpen;

  // ---- a module row: the module's opener, given the kind and the payroll
  // event-kind key (which an opener that does not use it ignores).
  std::function<void(int kind, int wEventKind)> Open;
};

class TDefKindHandlers {
 public:
  // A later registration of a kind replaces the earlier one.
  static void Register(TDefDispatcher dispatcher, int kind, TDefKindRow row);
  // A screen kind's form-definition row: its data definition and the frame
  // the form is laid out on, and the captions of the designed form and of
  // its group when the kind has its own.
  static void RegisterForm(int kind, std::function<TDataDef*()> dataDef, const TClassInfo* frameClass,
                           std::function<TBaseCDSFrame*()> construct, const QString& formCaption = QString(),
                           const QString& groupName = QString());
  // A report kind's row for both templates and column sets; `mdGroupName`,
  // when given, is the column-set dialog's group name alone.
  static void RegisterPrint(int kind, const TDefKindRow& row, const QString& mdGroupName = QString());
  static void Unregister(TDefDispatcher dispatcher, int kind);
  // Null for a kind the dispatcher does not know.
  static const TDefKindRow* Find(TDefDispatcher dispatcher, int kind);
  // The registered kinds of a dispatcher, in kind order.
  static std::vector<int> Kinds(TDefDispatcher dispatcher);
};
