#include "ui/framework/EllipsisSource.h"

#include "controls/ZfdDBGrid.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/data/Field.h"
#include "platform/ui/DBCtrls.h"

TEllipsisSource EllipsisSourceOf(TObject* sender) {
  TEllipsisSource s;
  if (auto* column = dynamic_cast<TZfdColumn*>(sender)) {
    s.Field = column->Field();
    TZfdDBGrid* grid = column->ZfdGrid();
    s.Text = grid && grid->EditorMode() ? grid->EditText() : (s.Field ? s.Field->AsString() : QString());
  } else if (auto* edit = dynamic_cast<TDBEdit*>(sender)) {
    s.Field = edit->Field();
    s.Text = edit->GetText();
  } else if (auto* code = dynamic_cast<IZfdCodeEditor*>(sender)) {
    s.CodeEdit = code;
    s.Text = code->GetCode();
  }
  return s;
}
