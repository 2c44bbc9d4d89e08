// The question both inventory trees ask when rows are dropped on a group:
// move them there, or copy them with the related data chosen in a column
// of check boxes, which are enabled only while the copy is chosen. The
// goods and centre dialogs name their boxes and texts.
#pragma once

#include "platform/ui/Forms.h"

#include <utility>
#include <vector>

class TBitBtn;
class TCheckBox;
class TRadioGroup;

class TInvDropDlg : public TForm {
  VIVUR_CLASS(TInvDropDlg)
 public:
  explicit TInvDropDlg(TComponent* owner) : TForm(owner) {}

  TRadioGroup* rg_OpKind = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;
  // The copy's check boxes, in the order they were built.
  std::vector<TCheckBox*> Boxes;

  void rg_OpKindClick(TObject* Sender);
  bool CopyChosen() const;
  std::vector<bool> BoxStates() const;

 protected:
  // The caption and the boxes (name, caption) of a dialog that wide.
  void build(const char* caption, std::initializer_list<std::pair<const char*, const char*>> boxes, int width);
  // moveText, copyText: "%d" for the count.
  void prepare(const char* moveText, const char* copyText, int count, bool copy, const std::vector<bool>& states);
};
