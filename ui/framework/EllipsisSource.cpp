/*
 * Turns the sender of an edit-button press into one TEllipsisSource, so handlers need not know
 * which control was pressed. The sender's type is tested in a fixed order, and a sender of none of
 * the tested types leaves the result empty.
 */
#include "ui/framework/EllipsisSource.h"

#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/data/Field.h"
#include "platform/ui/DBCtrls.h"

namespace {

// A plain code edit as the handlers read and set it.
class TCodeEditOfEdit : public IZfdCodeEditor {
 public:
  explicit TCodeEditOfEdit(TZfdCodeEdit* edit) : edit_(edit) {}
  QString GetCode() const override { return edit_->GetCode(); }
  void SetCode(const QString& code) override { edit_->SetCode(code); }

 private:
  TZfdCodeEdit* edit_;
};

}  // namespace

TEllipsisSource EllipsisSourceOf(TObject* sender) {
  TEllipsisSource s;
  if (auto* column = dynamic_cast<TZfdColumn*>(sender)) {
    s.Field = column->Field();
    TZfdDBGrid* grid = column->ZfdGrid();
    // An open in-place editor holds text the field may not have yet, so it wins over the field's
    // value.
    s.Text = grid && grid->EditorMode() ? grid->EditText() : (s.Field ? s.Field->AsString() : QString());
  } else if (auto* edit = dynamic_cast<TDBEdit*>(sender)) {
    s.Field = edit->Field();
    s.Text = edit->GetText();
  } else if (auto* code = dynamic_cast<IZfdCodeEditor*>(sender)) {
    s.CodeEdit = code;
    s.Text = code->GetCode();
  } else if (auto* edit = dynamic_cast<TZfdCodeEdit*>(sender)) {
    s.HeldCodeEdit = std::make_shared<TCodeEditOfEdit>(edit);
    // A raw pointer into HeldCodeEdit, valid while some copy of the source lives.
    s.CodeEdit = s.HeldCodeEdit.get();
    s.Text = edit->GetCode();
  }
  return s;
}
