// The field-list page of the print designer's component editor: the rows
// of a field grid in a list over a copy of them; each row is edited in a
// nested component editor with its own pages. The grid takes the copy only
// when the editor saves.
#pragma once

#include "designer/forms/ui/CompEdit.h"
#include "ui/framework/LocalCDSFrame.h"

#include <memory>

class TZPFGFields;

class TZPFGFieldsCDSFrame : public TLocalCDSFrame {
  VIVUR_CLASS(TZPFGFieldsCDSFrame)
 public:
  explicit TZPFGFieldsCDSFrame(TComponent* owner);
  void AfterConstruction() override;
  TCompEditDlg* Editor = nullptr;  // the editor holding the field-list page

  void LoadFields(TZPFGFields* fields, TCompEditDlg* editor);
  void ItemToRecord(TCollectionItem* item) override;
  int EditItem(TCollectionItem* item, int nextState, int prevState) override;
};

class TpceZPFGFieldsFrame : public TceFrame {
  VIVUR_CLASS(TpceZPFGFieldsFrame)
 public:
  TpceZPFGFieldsFrame(TComponent* owner, TCompEditDlg* editor);
  ~TpceZPFGFieldsFrame() override;

  TZPFGFieldsCDSFrame* FieldsCDSFrame = nullptr;
  std::unique_ptr<TZPFGFields> Fields;  // the page's copy of the rows

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
};

// Registers the print component editor pages (once).
void RegisterPrintCeFrames();
