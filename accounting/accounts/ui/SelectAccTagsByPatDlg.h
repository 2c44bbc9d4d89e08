// The account tags of an operation pattern set at once for the accounts
// chosen in the tree: one assignment per enabled tag that the pattern
// names (optional or mandatory), the mandatory ones checked, the changes
// confirmed; the result is the 30 encoded values (hidden tags 0).
#pragma once

#include "platform/ui/Forms.h"

#include <array>
#include <vector>

class TBitBtn;
class TLabel;
class TPanel;
class TSingleTagColCondFrame;

using TAccTagValues = std::array<int, 30>;

class TSelectAccTagsFrame : public TFrame {
  VIVUR_CLASS(TSelectAccTagsFrame)
 public:
  explicit TSelectAccTagsFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TPanel* pnl_NoTags = nullptr;
  // By tag number less one; null for a tag not in use.
  std::array<TSingleTagColCondFrame*, 30> TagFrames{};

  // Shows the tags whose bit n-1 is in either mask, with their values.
  void LoadPattern(int optMask, int manMask, const TAccTagValues& values);
  void CheckMandatory();
  TAccTagValues Values() const;
  // "name: value" of every tag with a change, one a line.
  QString ChangesText() const;
  // The tab order of each visible tag frame, one a line.
  QString TabOrderText() const;

 private:
  int manMask_ = 0;
};

class TSelectAccTagsByPatDlg : public TForm {
  VIVUR_CLASS(TSelectAccTagsByPatDlg)
 public:
  explicit TSelectAccTagsByPatDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Count = nullptr, *lbl_Pat = nullptr;
  TSelectAccTagsFrame* TagsFrame = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void LoadPattern(int accCount, int patKey, const TAccTagValues& values);
  // The confirmation asked on OK.
  QString ConfirmText() const;
  void FormCloseQuery(TObject* Sender, bool& CanClose);

  static bool Execute(int accCount, int patKey, TAccTagValues& values);
};
