// Applies a print template's chain onto a template form: the root's text
// first, then each refining template's text over it, so that a child
// template stores only what it changes. The rows come from the
// single-template dataset (the `_PrnTemplate` row whose pt_Num is the
// parameter ANum: pt_Dfm, pt_Desc, pt_ParentNum).
//
// The texts are user data from the database: only report classes are
// created (the report, its bands and printable controls, the print
// components, the column-set model), handler names
// stay unbound, the DFM reader's size and nesting limits apply, and a
// chain that comes back to a template already read ends there.
#pragma once

#include <QString>
#include "platform/ui/Event.h"

class TComponent;
class TClientDataSet;
class TClassInfo;
class TZpdMetaData;
class TDfmReader;

using TZpdFindInstanceEvent = Event<void(TDfmReader* Reader, const QString& Name, TComponent*& Instance)>;

class TZpdTemplateReader {
 public:
  explicit TZpdTemplateReader(TClientDataSet* templates) : templates_(templates) {}
  // Resolves the names of components outside the target that the texts
  // reference (a template's own dataset definitions).
  TZpdFindInstanceEvent OnFindInstance;
  // Reads the chain ending at `number` onto `target`; 0 reads nothing.
  void Apply(TComponent* target, int number);
  // The requested template's description (its first non-empty one up the
  // chain when its own is empty).
  const QString& Description() const { return description_; }

 private:
  TClientDataSet* templates_;
  QString description_;
};

// The classes a stored template or column set may create: the report, its
// bands, printable controls (the print components among them) and the
// column-set model.
bool ZpdTemplateClassAllowed(const TClassInfo& cls);

// Applies the chain ending at `number` onto `target` and answers the
// requested template's description. Errors of the DFM reader pass on.
QString ReadTemplateText(TComponent* target, TClientDataSet* templates, int number,
                         const TZpdFindInstanceEvent& onFindInstance = {});

// Reads one template text onto `target` under the same class filter and
// limits; `onFindInstance` resolves references the text makes to
// components outside it. Errors of the DFM reader pass on.
void ReadTemplateDfmText(const QString& text, TComponent* target,
                         const Event<void(TDfmReader* Reader, const QString& Name, TComponent*& Instance)>&
                             onFindInstance = {});

// Reads a stored column set (`pmd_Dfm`) onto a model under the same class
// filter and limits; `onFindInstance` resolves the dataset definitions its
// cells name that no module holds (a template's own). Errors of the DFM
// reader pass on.
void ReadColumnSetText(const QString& text, TZpdMetaData* model, const TZpdFindInstanceEvent& onFindInstance = {});
